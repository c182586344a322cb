/*
 * Turns queued customer reports into cards shown one after another. SetHangUpPop finds the player
 * under a root and Add queues the report; Update, when no card is playing, takes a card from
 * GetHangUpNode, fills it through a short-lived CafeBuild_HangUpPopNode and starts its tween. The
 * tween's callback, OnTweenFinish, puts the card into the pool and clears isDoing, which lets the
 * next report through. Start has to run before the first card is placed, because it records the
 * template's parent and position.
 */
#include "features/cafe/views/CafeBuild_HangUpPop.h"

#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/GuestTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/DBItemDataBase.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentFactory.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/views/HangUpViewSupport.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/tween/DoTweenClass.h"

namespace client {

namespace {

std::string PopText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

// Looks the parts up by child name and leaves a reference empty when a part is missing; a null
// node gives an entirely empty face. Array index 0 maps to the child "Reward_1", index 2 to
// "Reward_3". With rewards false the three arrays stay empty.
CafeBuild_HangUpPopNode::Face BindPopFace(engine::GameObject* node, bool rewards) {
    CafeBuild_HangUpPopNode::Face face;
    if (!node) return face;
    face.CardFrame = engine::Ref<engine::GameObject>(Global::GetGameObject(node, "CardFrame"));
    face.Card = engine::Ref<engine::GameObject>(Global::GetGameObject(node, "Card"));
    face.TextComment = engine::Ref<engine::GameObject>(Global::GetGameObject(node, "TextComment"));
    for (int i = 0; rewards && i < 3; ++i) {
        engine::GameObject* reward = Global::GetGameObject(node, "Reward_" + std::to_string(i + 1));
        face.Reward[i] = engine::Ref<engine::GameObject>(reward);
        face.RewardIcon[i] = engine::Ref<engine::GameObject>(reward ? Global::GetGameObject(reward, "Icon") : nullptr);
        face.RewardText[i] = engine::Ref<engine::GameObject>(reward ? Global::GetGameObject(reward, "Text") : nullptr);
    }
    return face;
}

}  // namespace

// ---- one card

CafeBuild_HangUpPopNode::CafeBuild_HangUpPopNode(engine::GameObject* card) : BaseComponent(card) {
    if (engine::IsAlive(card)) {
        Fail = engine::Ref<engine::GameObject>(Global::GetGameObject(card, "Fail"));
        DisLike = engine::Ref<engine::GameObject>(Global::GetGameObject(card, "DisLike"));
        Like = engine::Ref<engine::GameObject>(Global::GetGameObject(card, "Like"));
        Reward = engine::Ref<engine::GameObject>(Global::GetGameObject(card, "Reward"));
        // These calls read the references set just above, so they must come after them. The failed
        // face has no rewards to bind.
        like = BindPopFace(Like.get(), true);
        dislike = BindPopFace(DisLike.get(), true);
        fail = BindPopFace(Fail.get(), false);
    }
    HOTFIX_CTOR(CafeBuild_HangUpPopNode, 0, card);
}

// Chooses one of three faces from the report and fills only that one. Without a report, a live
// card or a row for the guest it returns early and leaves the card as it was.
void CafeBuild_HangUpPopNode::Set(std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify> report) {
    HOTFIX_VOID(CafeBuild_HangUpPopNode, Set, 0, report);
    if (!report || !gameObject) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::GUEST* guest = tables->GetGuestById(static_cast<uint32_t>(report->customerId));
    if (!guest) return;
    // Stays empty when the guest has no preference or the tag has no row; the comment is then
    // formatted with an empty second value.
    std::string taste;
    if (guest->prefer != 0)
        if (const tvrtemplate::FOODTAG* tag = tables->GetFoodTagById(guest->prefer)) taste = PopText(tag->txt_tag_name);
    // An order counts only if the list has a first entry and that entry is not null. Otherwise the
    // customer is shown as failed, whatever customer_evaluate says.
    const bool ordered = !report->order.empty() && report->order.front();
    if (ordered) {
        // Only the first order is named on the card. If its group has no food data, the dish name
        // is empty and the rest is still filled.
        auto dish = Cafe_HangUpModel::CapBoardItem(static_cast<uint32_t>(report->order.front()->group)).GetCoffeeBuildFoodData();
        const std::string dishName = dish ? PopText(dish->GetName()) : std::string();
        const bool liked = report->customer_evaluate;
        const Face& face = liked ? like : dislike;
        uint32_t comment = guest->txt_comment_1;
        // A liked dish draws between two comments: 0 picks txt_comment_2, anything else
        // txt_comment_0. A disliked one keeps txt_comment_1.
        if (liked) comment = engine::Random::Range(0, 2) == 0 ? guest->txt_comment_2 : guest->txt_comment_0;
        SetText(face.TextComment.get(), hangupview::Format(PopText(comment), {dishName, taste}));
        SetSprite(face.Card.get(), liked ? guest->guest_icon_great : guest->guest_icon_normal);
        SetText(face.RewardText[0].get(), "+" + std::to_string(report->customer_gold));
        const auto& items = report->items;
        // Slot 0 holds the gold, so item n goes to slot n + 1. With one item, slot 1 is shown and
        // slot 2 hidden; with three, the third is not displayed. Both slots are set either way,
        // because a reused card may still show those of its previous customer.
        hangupview::Show(face.Reward[1].get(), !items.empty());
        if (!items.empty() && items[0]) FillItem(face, 1, items[0]->category, items[0]->id, items[0]->num);
        hangupview::Show(face.Reward[2].get(), items.size() > 1);
        if (items.size() > 1 && items[1]) FillItem(face, 2, items[1]->category, items[1]->id, items[1]->num);
        hangupview::Show(Reward.get(), true);
    } else {
        SetText(fail.TextComment.get(), guest->txt_failed);
        SetSprite(fail.Card.get(), guest->guest_icon_bad);
        // Hidden for a customer without an order. The other branch has to switch it on again,
        // since the same card may serve a paying customer next.
        hangupview::Show(Reward.get(), false);
    }
    // All three faces are set on each fill, so exactly one is visible and none is left over from
    // the card's last use. For example, an order with customer_evaluate false shows DisLike and
    // hides Like and Fail.
    hangupview::Show(Like.get(), ordered && report->customer_evaluate);
    hangupview::Show(DisLike.get(), ordered && !report->customer_evaluate);
    hangupview::Show(Fail.get(), !ordered);
}

void CafeBuild_HangUpPopNode::Set(const std::vector<std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify>>& reports) {
    // The 1 tells this overload from the single-report Set, which passes 0.
    HOTFIX_VOID(CafeBuild_HangUpPopNode, Set, 1, reports);
}

// slot indexes the arrays of the face and must be 0 to 2; Set passes 1 and 2. The number shown is
// the record's count, not num directly.
void CafeBuild_HangUpPopNode::FillItem(const Face& face, int slot, uint32_t category, uint32_t id, uint32_t num) {
    HOTFIX_VOID(CafeBuild_HangUpPopNode, FillItem, 0, face, slot, category, id, num);
    auto record = ItemDataManager::GetInstance()->GetItem(category, id, num);
    // An item without its row: the reward keeps what it showed.
    if (!record || (record->icon == 0 && record->NameKey == 0)) return;
    SetSprite(face.RewardIcon[slot].get(), record->icon);
    SetText(face.RewardText[slot].get(), "+" + std::to_string(record->count));
}

// ---- the queue

CafeBuild_HangUpPop::CafeBuild_HangUpPop() { HOTFIX_CTOR(CafeBuild_HangUpPop, 0); }

void CafeBuild_HangUpPop::RegisterComponent() {
    HOTFIX_STATIC_VOID(CafeBuild_HangUpPop, RegisterComponent, 0);
    engine::ComponentFactory::Register<CafeBuild_HangUpPop>("CafeBuild_HangUpPop").Field("HangupNode", &CafeBuild_HangUpPop::HangupNode);
}

void CafeBuild_HangUpPop::SetHangUpPop(engine::GameObject* root, std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify> notify) {
    HOTFIX_STATIC_VOID(CafeBuild_HangUpPop, SetHangUpPop, 0, root, notify);
    if (!engine::IsAlive(root)) return;
    if (auto* pop = root->GetComponentInChildren<CafeBuild_HangUpPop>(true)) pop->Add(std::move(notify));
}

void CafeBuild_HangUpPop::Add(std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify> notify) {
    HOTFIX_VOID(CafeBuild_HangUpPop, Add, 0, notify);
    mCafeBuild_HangUpPopList.push_back(std::move(notify));
}

// The report whose card is playing is not counted, because Update removes it as soon as the card
// has started.
size_t CafeBuild_HangUpPop::GetQueueCount() {
    HOTFIX_FN(CafeBuild_HangUpPop, GetQueueCount, 0);
    return mCafeBuild_HangUpPopList.size();
}

// The template is only a pattern: it is hidden here and its place kept, so that each card can be
// put exactly there. Without a template the recorded values keep their defaults.
void CafeBuild_HangUpPop::Start() {
    HOTFIX_VOID(CafeBuild_HangUpPop, Start, 0);
    isDoing = false;
    if (!HangupNode) return;
    HangupNode->SetActive(false);
    engine::Transform* t = HangupNode->transform();
    parent = engine::Ref<engine::Transform>(t->parent());
    localPosition = t->localPosition();
    localScale = t->localScale();
    localEulerAngles = t->localEulerAngles();
}

void CafeBuild_HangUpPop::Update() {
    HOTFIX_VOID(CafeBuild_HangUpPop, Update, 0);
    if (isDoing || mCafeBuild_HangUpPopList.empty()) return;
    engine::GameObject* card = GetHangUpNode();
    // The report stays at the front of the queue and is tried again on the next update.
    if (!card) return;
    // The wrapper is temporary: it finds the card's parts, fills them and is gone, while the card
    // itself stays in the scene.
    CafeBuild_HangUpPopNode(card).Set(mCafeBuild_HangUpPopList.front());
    if (auto* tween = card->GetComponent<DoTweenClass>()) {
        // Has to be set before Play. If the tween completes inside Play, OnTweenFinish clears the
        // flag at once; setting it afterwards would leave it true with nothing left to clear it.
        isDoing = true;
        // The callback goes first: a sequence without steps completes inside Play, and the
        // queue would wait for it forever.
        engine::Ref<CafeBuild_HangUpPop> self(this);
        // The callback may run when this component no longer exists, which is why it holds a Ref
        // and tests it instead of using this.
        tween->callbackGameObject = [self](engine::GameObject* done) {
            if (self) self->OnTweenFinish(done);
        };
        tween->Play(0, false);
    }
    // Still the report just shown, even if the tween has already finished: Add appends at the back
    // and OnTweenFinish does not touch the queue.
    mCafeBuild_HangUpPopList.erase(mCafeBuild_HangUpPopList.begin());
}

engine::GameObject* CafeBuild_HangUpPop::GetHangUpNode() {
    HOTFIX_FN(CafeBuild_HangUpPop, GetHangUpNode, 0);
    engine::GameObject* card = nullptr;
    // A pooled card may have been destroyed in the meantime, so empty references are dropped until
    // a live one turns up. From a pool of one dead and one live card, the first is discarded and
    // the second returned; a clone is made only once the pool is used up.
    while (!card && !mPool.empty()) {
        card = mPool.front().get();
        mPool.erase(mPool.begin());
    }
    if (!card && HangupNode) card = engine::Instantiate(HangupNode.get());
    if (!card) return nullptr;
    engine::Transform* t = card->transform();
    // The parent comes first because the local values that follow are relative to it. They are
    // written for reused cards too, which undoes whatever the last tween did to position, scale or
    // rotation.
    t->SetParent(parent.get(), false);
    t->SetLocalPosition(localPosition);
    t->SetLocalScale(localScale);
    t->SetLocalEulerAngles(localEulerAngles);
    // Start has switched the template off, so a card must be switched on before it is handed out.
    card->SetActive(true);
    return card;
}

// Clears isDoing even when no card is passed, so the queue moves on in that case as well; only a
// real card goes into the pool.
void CafeBuild_HangUpPop::OnTweenFinish(engine::GameObject* card) {
    HOTFIX_VOID(CafeBuild_HangUpPop, OnTweenFinish, 0, card);
    if (card) mPool.emplace_back(card);
    isDoing = false;
}

}  // namespace client
