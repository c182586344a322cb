/*
 * Shows one VIP level at a time as a page with its privileges, its rewards and the money still
 * needed, and lets the player turn pages, collect a reward or go to the shop. ViewVIPlevel holds
 * the page shown, and RefreshView sets it and redraws the four parts. The arrow buttons and the
 * horizontal drag in Update both end there, while model events redraw the same page through
 * VIPRefresh. The reward part also fills mListRewardDis, from which a click on a reward node later
 * takes its record.
 */
#include "features/player/VIPPriorityView.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "features/player/VIPModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/ItemTipManager.h"

namespace client {

namespace {

constexpr uint32_t kTextCollect = 455, kTextCollected = 456, kTextMoneyNeeded = 469;
constexpr uint32_t kShopSubCategory = 101;

std::string VipText(uint32_t key) { return TextManager::GetInstance()->GetLocalizationString(key, true); }

// Replaces each "{0}" and resumes the search behind the inserted value, so a value that itself
// contains "{0}" cannot loop forever. In "Need {0} more" with "120" the match is at 5 and the
// search goes on at 8.
std::string FormatPriority(std::string format, const std::string& value) {
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size()))
        format.replace(at, 3, value);
    return format;
}

// Gives null when the node, its "ItemNode" child or the component is absent, so callers need just
// one test.
ItemNode* ItemNodeUnder(UIDialog& view, engine::GameObject* node) {
    engine::GameObject* item = node ? view.GetItem(node, "ItemNode") : nullptr;
    return item ? item->GetComponent<ItemNode>() : nullptr;
}

// The primary pointer: the first touch, else mouse button 0.
bool PrimaryPointer(float& x) {
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        // A lifted or cancelled first touch counts as no pointer. The mouse is not consulted while
        // a touch is present, so the drag ends in this frame.
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) return false;
        x = touch.position.x;
        return true;
    }
    if (!engine::Input::GetMouseButton(0)) return false;
    x = engine::Input::mousePosition().x;
    return true;
}

}  // namespace

HOTFIX_EXPOSE(VIPPriorityView, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable, ViewVIPlevel,
              IsButtonDown, ButtonDownStartPosX, ButtonDownEndPosX, MaxDragX, MaxScreenX);

// The screen width is read once here; Update multiplies it by MaxDragX to get the drag distance
// that turns a page.
VIPPriorityView::VIPPriorityView() : MaxScreenX(static_cast<float>(engine::Screen::width())) {
    HOTFIX_CTOR(VIPPriorityView, 0);
}

void VIPPriorityView::Init(std::any param) {
    HOTFIX_VOID(VIPPriorityView, Init, 0, param);
    UIDialog::Init(param);
    mModel = ModelManager::GetRequired<VIPModel>();
    mButtonBack = GetItem("AllBg");
    mButtonBuy = GetItem("ButtonBuy");
    mButtonReward = GetItem("ButtonCollection");
    // Looked up under the reward button, so that button must have been fetched first.
    mRedDot = GetItem(mButtonReward.get(), "Red");
    mButtonLeft = GetItem("ButtonLeft");
    mButtonRight = GetItem("ButtonRight");
    mHintText = GetItem("HintText");
    mProgressText = GetItem("ProgressText");
    mProgressSlider = GetItem("TaskProgress");
    mDescriptionPrivilegeText = GetItem("PrivilegeText");
    mDescriptionRewardText = GetItem("RewardText");
    mPrivilegeRoot = GetItem("ScrollViewInfo");
    mPrivilegeNodeProto = GetItem(mPrivilegeRoot.get(), "Item");
    mRewardRoot = GetItem("RewardNode");
    mRewardMain = GetItem(mRewardRoot.get(), "MainReward");
    mRewardViceNodeProto = GetItem(mRewardRoot.get(), "Item");
    // The privilege copies must exist before the RefreshView below, which fills them.
    InitProtoNodes();
    const uint32_t top = static_cast<uint32_t>(std::max(0, TemplateManager::GetInstance()->GetMAXVIPLevel()));
    // Opens on the next level to reach: with a top level of 10, VIP 2 opens page 3 and VIP 10
    // stays on page 10. The clamp above keeps a negative top level from becoming a huge unsigned
    // page number.
    RefreshView(mModel->VIPLevel < top ? mModel->VIPLevel + 1 : top);
    RegisterButtonClick(mButtonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &VIPPriorityView::OnButtonBack));
    RegisterButtonClick(mButtonBuy.get(), DelegateUtils::GameObjectDelegate::Method(this, &VIPPriorityView::OnButtonBuy));
    RegisterButtonClick(mButtonReward.get(), DelegateUtils::GameObjectDelegate::Method(this, &VIPPriorityView::OnButtonReward));
    RegisterButtonClick(mButtonLeft.get(), DelegateUtils::GameObjectDelegate::Method(this, &VIPPriorityView::OnButtonPrev));
    RegisterButtonClick(mButtonRight.get(), DelegateUtils::GameObjectDelegate::Method(this, &VIPPriorityView::OnButtonNext));
}

// Hides both prototypes, which serve only as sources for copies. The privilege rows have a fixed
// number and are created here; the reward nodes vary by level and are created in
// RefreshView_Reward.
void VIPPriorityView::InitProtoNodes() {
    HOTFIX_VOID(VIPPriorityView, InitProtoNodes, 0);
    if (mPrivilegeNodeProto) mPrivilegeNodeProto->SetActive(false);
    if (mRewardViceNodeProto) mRewardViceNodeProto->SetActive(false);
    // Without a prototype the list stays empty, and the loop in RefreshView_Privilege then has
    // nothing to fill.
    if (!mPrivilegeNodeProto) return;
    for (int32_t i = 0; i < MaxPrivilegeShowNum; ++i) {
        engine::GameObject* copy = InstantiateGameObject(mPrivilegeNodeProto.get(), mPrivilegeNodeProto->transform()->parent());
        copy->SetName(mPrivilegeNodeProto->name() + std::to_string(i));
        copy->SetActive(false);
        mListPrivilegeGobj.emplace_back(copy);
    }
}

void VIPPriorityView::OnEnable() {
    HOTFIX_VOID(VIPPriorityView, OnEnable, 0);
    UIDialog::OnEnable();
    // Covers an enable that comes before Init has fetched the model.
    if (!mModel) mModel = ModelManager::GetRequired<VIPModel>();
    // The GUID is the key under which OnDisable removes this delegate again, so both calls must
    // use the same one.
    mModel->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &VIPPriorityView::VIPRefresh));
}

void VIPPriorityView::OnDisable() {
    HOTFIX_VOID(VIPPriorityView, OnDisable, 0);
    UIDialog::OnDisable();
    if (mModel) mModel->RemoveDelegate(GetGUID());
}

// The event type is not examined: each event redraws the whole page and leaves the player on it. A
// push that changes both level and money therefore redraws twice.
void VIPPriorityView::VIPRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(VIPPriorityView, VIPRefresh, 0, ty, param);
    RefreshView(ViewVIPlevel);
}

// Does not check the level itself; Init and the two paging methods keep it in range before they
// call.
void VIPPriorityView::RefreshView(uint32_t level) {
    HOTFIX_VOID(VIPPriorityView, RefreshView, 0, level);
    ViewVIPlevel = level;
    RefreshView_Privilege(level);
    RefreshView_Reward(level);
    RefreshView_Purchase(level);
    RefreshView_Common(level);
}

void VIPPriorityView::RefreshView_Privilege(uint32_t level) {
    HOTFIX_VOID(VIPPriorityView, RefreshView_Privilege, 0, level);
    const tvrtemplate::VIP* row = TemplateManager::GetInstance()->GetVIPByID(level);
    SetItemText(mDescriptionPrivilegeText.get(), row ? VipText(row->txt_desc) : std::string());
    const VIPModel::PrivilegeDataMap& digests = mModel->DicPrivilegeData();
    const auto found = digests.find(level);
    // Stands in for a level without a digest. Its four values are 0, so all privilege rows end up
    // hidden.
    const VIPModel::PrivilegeData none;
    const VIPModel::PrivilegeData& digest = found != digests.end() ? found->second : none;
    // The order here decides which node shows which privilege. The descriptions are references
    // into the digest, so the model's map must not be rebuilt while this array is in use.
    const struct {
        uint32_t value;
        const std::optional<std::string>& desc;
    } rows[MaxPrivilegeShowNum] = {
        {digest.Privilege_Saodang, digest.Privilege_Saodang_desc},
        {digest.Privilege_StaminaExtraBuy, digest.Privilege_StaminaExtraBuy_desc},
        {digest.Privilege_StaminaExtraMax, digest.Privilege_StaminaExtraMax_desc},
        {digest.Privilege_MaxShopBagPrivilegeID, digest.Privilege_MaxShopBagPrivilege_desc},
    };
    for (size_t i = 0; i < mListPrivilegeGobj.size() && i < std::size(rows); ++i) {
        engine::GameObject* node = mListPrivilegeGobj[i].get();
        if (!node) continue;
        // A value of 0 means the level lacks this privilege. Values of 0, 2, 0 and 31 leave the
        // second and fourth nodes visible.
        if (rows[i].value == 0) {
            node->SetActive(false);
            continue;
        }
        SetItemText(GetItem(node, "Text"), rows[i].desc.value_or(""));
        node->SetActive(true);
    }
}

// Fills one reward node and adds its record to mListRewardDis. Without an ItemNode it returns
// false before anything is stored or shown.
bool VIPPriorityView::ShowReward(engine::GameObject* node, uint32_t type, uint32_t id, uint32_t num, int32_t disIndex) {
    HOTFIX_FN(VIPPriorityView, ShowReward, 0, node, type, id, num, disIndex);
    ItemNode* itemNode = ItemNodeUnder(*this, node);
    if (!itemNode) return false;
    auto dis = std::make_shared<tvrprotocol::PBItemDis>();
    dis->category = type;
    dis->id = id;
    dis->num = num;
    mListRewardDis.push_back(dis);
    itemNode->SetPBItemDis(dis);
    // The handler captures the index, not the record, so a click reads the list as it is filled at
    // that moment.
    RegisterButtonClick(node, DelegateUtils::GameObjectDelegate([this, disIndex](engine::GameObject*) { OnClickNode(disIndex); }));
    node->SetActive(true);
    return true;
}

void VIPPriorityView::RefreshView_Reward(uint32_t level) {
    HOTFIX_VOID(VIPPriorityView, RefreshView_Reward, 0, level);
    const tvrtemplate::VIP* row = TemplateManager::GetInstance()->GetVIPByID(level);
    SetItemText(mDescriptionRewardText.get(), row ? VipText(row->txt_desc2) : std::string());
    // Everything is hidden first, so a page with fewer rewards, or with none, shows no nodes from
    // the page before.
    if (mRewardMain) mRewardMain->SetActive(false);
    for (auto& node : mListRewardViceGobj)
        if (node) node->SetActive(false);
    // A missing row, an empty type list or a first type of 0 means the level has no reward to
    // show.
    if (!row || row->reward_type.empty() || row->reward_type[0] == 0) return;
    mListRewardDis.clear();
    // The three lists are parallel; a shorter id or count list gives 0 rather than a read past its end.
    auto at = [](const std::vector<uint32_t>& list, size_t i) { return i < list.size() ? list[i] : 0u; };
    if (mRewardMain) ShowReward(mRewardMain.get(), row->reward_type[0], at(row->reward_id, 0), at(row->reward_num, 0), 0);
    const size_t count = row->reward_type.size();
    if (count < 2 || !mRewardViceNodeProto) return;
    // Copies are kept and reused from page to page, so the list only grows. Those the current
    // level does not need stay hidden by the loop above.
    while (mListRewardViceGobj.size() < count) {
        engine::GameObject* copy =
            InstantiateGameObject(mRewardViceNodeProto.get(), mRewardViceNodeProto->transform()->parent());
        copy->SetActive(false);
        mListRewardViceGobj.emplace_back(copy);
    }
    // Entry 0 belongs to the main node, so entry i goes to copy i - 1: with three rewards, entries
    // 1 and 2 use copies 0 and 1.
    for (size_t i = 1; i < count; ++i) {
        engine::GameObject* node = mListRewardViceGobj[i - 1].get();
        if (node) ShowReward(node, row->reward_type[i], at(row->reward_id, i), at(row->reward_num, i), static_cast<int32_t>(i));
    }
}

void VIPPriorityView::RefreshView_Purchase(uint32_t level) {
    HOTFIX_VOID(VIPPriorityView, RefreshView_Purchase, 0, level);
    const auto data = mModel->CurrentVipData();
    const uint32_t have = data ? data->money : 0;
    const tvrtemplate::VIP* row = TemplateManager::GetInstance()->GetVIPByID(level);
    const uint32_t need = row ? row->money : 0;
    // The comparison keeps the unsigned subtraction from wrapping once the player has more than
    // needed. Money 300 of 500 leaves 200 and a bar at 0.6; money 700 of 500 leaves 0, and the
    // ratio 1.4 is cut to 1 below, while the text still reads "700/500".
    const uint32_t remaining = have <= need ? need - have : 0;
    SetItemText(mHintText.get(), FormatPriority(VipText(kTextMoneyNeeded), std::to_string(remaining)));
    SetItemText(mProgressText.get(), std::to_string(have) + "/" + std::to_string(need));
    // A level that needs nothing counts as reached rather than dividing by zero.
    float ratio = need == 0 ? 1.0f : static_cast<float>(static_cast<double>(have) / static_cast<double>(need));
    if (ratio > 1) ratio = 1;
    if (ratio <= 0) ratio = 0;
    SetItemSlider(mProgressSlider.get(), ratio);
}

void VIPPriorityView::RefreshView_Common(uint32_t level) {
    HOTFIX_VOID(VIPPriorityView, RefreshView_Common, 0, level);
    TemplateManager* tables = TemplateManager::GetInstance();
    // The row of the player's own level decides how far ahead the pages go; a player at level 0
    // uses the row of level 1.
    const tvrtemplate::VIP* limit = tables->GetVIPByID(mModel->VIPLevel == 0 ? 1 : mModel->VIPLevel);
    if (mButtonLeft) mButtonLeft->SetActive(level > 1);
    // With a view value of 5 the arrow shows up to page 4, which makes page 5 the last. Update
    // tests the same active state, so hiding an arrow also blocks the drag in that direction.
    if (mButtonRight) mButtonRight->SetActive(limit && level < limit->view);
    const bool collected = mModel->HasCollectedReward(level);
    // Gives three button states: collectable is active with a red dot, collected is gray with its
    // own text, and a level not yet reached is gray with the normal collect text.
    const bool collectable = mModel->CanCollectReward(level) && !collected;
    SetButtonInteractable(mButtonReward.get(), collectable);
    Global::SetImageGray(!collectable, mButtonReward.get());
    if (mRedDot) mRedDot->SetActive(collectable);
    SetItemText(GetItem(mButtonReward.get(), "Text"), VipText(collected ? kTextCollected : kTextCollect));
}

void VIPPriorityView::OnButtonPrev(engine::GameObject* go) {
    HOTFIX_VOID(VIPPriorityView, OnButtonPrev, 0, go);
    if (ViewVIPlevel > 1) RefreshView(ViewVIPlevel - 1);
}

// Checks only the top of the table. The nearer limit from the row's view value works through the
// hidden arrow, so a new caller must test the arrow first, as Update does.
void VIPPriorityView::OnButtonNext(engine::GameObject* go) {
    HOTFIX_VOID(VIPPriorityView, OnButtonNext, 0, go);
    if (static_cast<int64_t>(ViewVIPlevel) < TemplateManager::GetInstance()->GetMAXVIPLevel()) RefreshView(ViewVIPlevel + 1);
}

void VIPPriorityView::OnButtonBack(engine::GameObject* go) {
    HOTFIX_VOID(VIPPriorityView, OnButtonBack, 0, go);
    CloseViewInstance();
}

void VIPPriorityView::OnButtonBuy(engine::GameObject* go) {
    HOTFIX_VOID(VIPPriorityView, OnButtonBuy, 0, go);
    sEnterCashShopHook(kShopSubCategory);
}

// Nothing changes on the page yet. The model drops a level above the player's own, and a
// successful reply comes back as rewardGet, which redraws the page through VIPRefresh.
void VIPPriorityView::OnButtonReward(engine::GameObject* go) {
    HOTFIX_VOID(VIPPriorityView, OnButtonReward, 0, go);
    mModel->SendPBVipRewardREQ(ViewVIPlevel);
}

void VIPPriorityView::OnClickNode(int32_t disIndex) {
    HOTFIX_VOID(VIPPriorityView, OnClickNode, 0, disIndex);
    // The list is refilled when a page with rewards is drawn and may be shorter than when the
    // handler was registered, so the index is checked on each click.
    if (disIndex < 0 || static_cast<size_t>(disIndex) >= mListRewardDis.size()) return;
    const auto& dis = mListRewardDis[static_cast<size_t>(disIndex)];
    ItemTipManager::Show(ItemDataManager::GetInstance()->GetItem(dis->category, dis->id, 0));
}

// Turns a horizontal drag into page changes. The first frame of a press only records the start,
// and later frames measure the distance from it. If MaxDragX were 0.2 on a screen 1000 wide, 200
// to the right would go to the previous page and 200 to the left to the next.
void VIPPriorityView::Update() {
    HOTFIX_VOID(VIPPriorityView, Update, 0);
    UIDialog::Update();
    float x = 0;
    if (!PrimaryPointer(x)) {
        // Releasing the pointer makes the next press record a fresh start, so the distance between
        // two presses is not taken for a drag.
        IsButtonDown = false;
        return;
    }
    ButtonDownEndPosX = x;
    if (!IsButtonDown) {
        ButtonDownStartPosX = x;
    } else {
        const float delta = x - ButtonDownStartPosX;
        const float threshold = MaxDragX * MaxScreenX;
        if (delta >= threshold) {
            if (mButtonLeft && mButtonLeft->activeSelf()) {
                OnButtonPrev(mButtonLeft.get());
                // The start moves to the current position after a page turn. Otherwise the next
                // frame would still be past the threshold and turn another page; this way a long
                // drag turns one page per threshold distance.
                ButtonDownStartPosX = x;
            }
        } else if (delta <= -threshold) {
            // With the arrow hidden the start stays where it was, so the pointer must travel back
            // past that point before it counts as a drag the other way.
            if (mButtonRight && mButtonRight->activeSelf()) {
                OnButtonNext(mButtonRight.get());
                ButtonDownStartPosX = x;
            }
        }
    }
    IsButtonDown = true;
}

}  // namespace client
