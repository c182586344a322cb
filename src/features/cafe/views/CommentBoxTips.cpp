/*
 * Shows a customer's payment as a bubble that grows in, stays for a while and fades out. SetData
 * picks one of two layouts, binds the widgets to it and fills them from the payment and the config
 * tables. UpdateDelta advances the clock behind scale and alpha and raises the todie flag at the
 * end, but removes nothing itself. OnFinished is the step that runs the stored callback and
 * destroys the object.
 */
#include "features/cafe/views/CommentBoxTips.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/GuestTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/cafe/views/CommentBoxTipsGridItem.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/widgets/GameActor.h"

namespace client {

namespace {

// Tests the node itself before searching its children, so a name carried by the starting node is
// found too.
engine::GameObject* AtOrBelow(engine::GameObject* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->name() == name) return node;
    engine::Transform* found = GameActor::FindChildTransform(node->transform(), name);
    return found ? found->gameObject() : nullptr;
}

template <class T>
T* ComponentAt(engine::GameObject* node, const std::string& name) {
    engine::GameObject* go = AtOrBelow(node, name);
    return go ? go->GetComponent<T>() : nullptr;
}

std::string CommentBoxText(uint32_t key) { return TextManager::GetInstance()->GetLocalizationString(key, true); }

}  // namespace

CommentBoxTips::CommentBoxTips() { HOTFIX_CTOR(CommentBoxTips, 0); }

CommentBoxTips::~CommentBoxTips() = default;

void CommentBoxTips::RegisterComponent() {
    HOTFIX_STATIC_VOID(CommentBoxTips, RegisterComponent, 0);
    engine::ComponentFactory::Register<CommentBoxTips>("CommentBoxTips");
}

void CommentBoxTips::Awake() {
    HOTFIX_VOID(CommentBoxTips, Awake, 0);
    mCanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    // Keeps the bubble invisible until UpdateDelta first runs. The text is not bound yet, so only
    // the canvas group is affected.
    UpdateAlpha(0);
    rectTrans = engine::Ref<engine::RectTransform>(transform()->asRect());
    if (rectTrans) rectTrans->SetAnchoredPosition({0, 0});
}

void CommentBoxTips::SetData(std::shared_ptr<CommentBoxTipsModel::CommentBoxTipsData> data) {
    HOTFIX_VOID(CommentBoxTips, SetData, 0, data);
    // Null data is replaced by a default object, so the cached data and the duration below are set
    // in every case.
    if (!data) data = std::make_shared<CommentBoxTipsModel::CommentBoxTipsData>();
    if (const auto& pay = data->pBCafeCustomerPayNotify) {
        TemplateManager* tables = TemplateManager::GetInstance();
        // Ids of zero or less are not looked up; the cast would turn -1 into 4294967295.
        const tvrtemplate::GUEST* guest = pay->customerId > 0 ? tables->GetGuestById(static_cast<uint32_t>(pay->customerId)) : nullptr;
        engine::GameObject* portraitNode = AtOrBelow(gameObject(), "CommentPortraitNode");
        engine::GameObject* commentNode = AtOrBelow(gameObject(), "CommentNode");
        // Without a guest row the bubble falls back to the plain comment layout.
        const bool portrait = guest && guest->portrait_type == 1;
        if (commentNode) commentNode->SetActive(!portrait);
        if (portraitNode) portraitNode->SetActive(portrait);
        // Has to precede the writes below: the widget fields must point into the chosen layout,
        // and both layouts are searched for the same child names.
        ReinitComponent(portrait ? portraitNode : commentNode);
        if (guest) {
            // The defaults are txt_comment_1 with the feels_great picture. When customer_evaluate
            // is set, the picture becomes feels_bad and an even draw picks txt_comment_2 or
            // txt_comment_0.
            uint32_t comment = guest->txt_comment_1;
            uint32_t picture = guest->feels_great;
            if (pay->customer_evaluate) {
                std::mt19937 fresh{std::random_device{}()};
                comment = std::uniform_int_distribution<int>(0, 1)(fresh) == 1 ? guest->txt_comment_2 : guest->txt_comment_0;
                picture = guest->feels_bad;
            }
            if (tipContent) tipContent->SetText(CommentBoxText(comment));
            if (portraitImage)
                UIAssetSpecify::LoadAndSetSprite(portraitImage->gameObject(), static_cast<int32_t>(picture), false, nullptr);
            if (guestNameText) guestNameText->SetText(CommentBoxText(guest->txt_customer_name));
        }
        // Money and experience come from the payment alone, so they appear even if the guest is
        // unknown; 120 gold reads "+120".
        if (moneyText) moneyText->SetText("+" + std::to_string(pay->customer_gold));
        if (eXPText) eXPText->SetText("+" + std::to_string(pay->customer_exp));
        for (size_t p = 0; p < commentBoxTipsGridItemList.size(); ++p) {
            CommentBoxTipsGridItem* slot = commentBoxTipsGridItemList[p].get();
            const int32_t type = slot->GetIndex();
            std::shared_ptr<tvrprotocol::PBCafeOrder> line;
            // Takes the first order whose dish group has the slot's food type and stops there.
            // Null orders, groups of zero or less and groups without a table row are passed over.
            for (const auto& o : pay->order) {
                const tvrtemplate::FGROUP* group = o && o->group > 0 ? tables->GetFoodGroupById(static_cast<uint32_t>(o->group)) : nullptr;
                if (group && static_cast<int32_t>(group->food_type) == type) {
                    line = o;
                    break;
                }
            }
            if (line)
                slot->SetData(line);
            else
                slot->SetData(pay->customerId);
            // A slot is shown only if the guest's order_prob at its list position is not zero:
            // 0.25 shows it, 0 hides it. Positions beyond the end of order_prob leave visibility
            // untouched.
            if (guest && p < guest->order_prob.size())
                slot->SetActive(std::fabs(guest->order_prob[p]) > std::numeric_limits<float>::denorm_min());
        }
    }
    cachedData = data;
    // The clock never runs for less than 1: a duration of 0.2 becomes 1, while 4 stays 4.
    duration = std::max(1.0f, data->duration);
}

// Widgets missing from the node become null refs, which the writers test for. Missing FoodNode
// children are skipped, so there can be fewer than five slots.
void CommentBoxTips::ReinitComponent(engine::GameObject* node) {
    HOTFIX_VOID(CommentBoxTips, ReinitComponent, 0, node);
    tipContent = engine::Ref<engine::Text>(ComponentAt<engine::Text>(node, "m_text_words"));
    guestNameText = engine::Ref<engine::Text>(ComponentAt<engine::Text>(node, "GuestNameText"));
    moneyText = engine::Ref<engine::Text>(ComponentAt<engine::Text>(node, "MoneyText"));
    eXPText = engine::Ref<engine::Text>(ComponentAt<engine::Text>(node, "EXPText"));
    portraitImage = engine::Ref<engine::Image>(ComponentAt<engine::Image>(node, "PortraitImage"));
    for (int32_t i = 1; i <= 5; ++i)
        if (engine::GameObject* slot = AtOrBelow(node, "FoodNode_" + std::to_string(i)))
            commentBoxTipsGridItemList.push_back(std::make_unique<CommentBoxTipsGridItem>(slot, i));
}

void CommentBoxTips::UpdateDelta(float delta) {
    HOTFIX_VOID(CommentBoxTips, UpdateDelta, 0, delta);
    current += delta;
    // The entry phase is tested first, so the fade-out below can start only once current has
    // passed enterTime + 1.
    if (current <= enterTime + 1.0f) {
        const float v = current / enterTime;
        if (v > 1) ready = true;
        const float c = std::clamp(v, 0.0f, 1.0f);
        transform()->SetLocalScale({c, c, 1});
        UpdateAlpha(v);
    } else if (current > duration - outerTime) {
        // Falls from 1 to 0 over the last outerTime: with duration 4 and outerTime 1, a current of
        // 3.5 gives 0.5.
        UpdateAlpha((duration - current) / outerTime);
    }
    if (current > duration) todie = true;
}

// The text's own alpha is the square of the value: at 0.5 the group gets 0.5 and the text 0.25.
void CommentBoxTips::UpdateAlpha(float value) {
    HOTFIX_VOID(CommentBoxTips, UpdateAlpha, 0, value);
    if (mCanvasGroup) mCanvasGroup->SetAlpha(value);
    if (tipContent) {
        engine::Color c = tipContent->color();
        c.a = value * value;
        tipContent->SetColor(c);
    }
}

void CommentBoxTips::MarkToDie() {
    HOTFIX_VOID(CommentBoxTips, MarkToDie, 0);
    ready = true;
    // Puts the clock past the end without setting todie; the next UpdateDelta with a non-negative
    // delta does that.
    current = duration + 1;
}

void CommentBoxTips::OnFinished() {
    HOTFIX_VOID(CommentBoxTips, OnFinished, 0);
    if (cachedData) {
        // The loop works on a copy, so a callback that replaces the cached data does not disturb
        // it. Destruction follows afterwards, when the callbacks have finished with the bubble.
        const DelegateUtils::VoidDelegate callback = cachedData->callback;
        for (const auto& c : callback.callables())
            if (c.IsCallable()) c.fn();
    }
    engine::Destroy(gameObject());
}

bool CommentBoxTips::GetTodie() {
    HOTFIX_FN(CommentBoxTips, GetTodie, 0);
    return todie;
}

void CommentBoxTips::SetTodie(bool value) {
    HOTFIX_VOID(CommentBoxTips, SetTodie, 0, value);
    todie = value;
}

bool CommentBoxTips::IsReady() {
    HOTFIX_FN(CommentBoxTips, IsReady, 0);
    return ready;
}

float CommentBoxTips::GetCurrent() {
    HOTFIX_FN(CommentBoxTips, GetCurrent, 0);
    return current;
}

std::shared_ptr<CommentBoxTipsModel::CommentBoxTipsData> CommentBoxTips::GetCachedData() {
    HOTFIX_FN(CommentBoxTips, GetCachedData, 0);
    return cachedData;
}

// The pointers are borrowed: the component keeps ownership of the slots, so callers must not
// delete them or hold them beyond its lifetime.
std::vector<CommentBoxTipsGridItem*> CommentBoxTips::GetGridItems() {
    HOTFIX_FN(CommentBoxTips, GetGridItems, 0);
    std::vector<CommentBoxTipsGridItem*> out;
    for (const auto& item : commentBoxTipsGridItemList) out.push_back(item.get());
    return out;
}

}  // namespace client
