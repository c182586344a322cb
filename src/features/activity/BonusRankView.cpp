/*
 * Shows the ranking held by the bonus model in a circular list, with the player's own row kept
 * apart from it. Init builds the nodes once, stores the activity id and refreshes; the list then
 * asks back for each cell, which is filled from the model by index. The own row shares the fill
 * helper with the cells when the player is ranked and falls back to the user data otherwise. No
 * ranking data is stored here, so a cell shows what the model holds at the moment it is refreshed.
 */
#include "features/activity/BonusRankView.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/activity/ActivityText.h"
#include "features/activity/BonusRank_UIRoot.h"
#include "features/activity/BonusSystemModel.h"
#include "features/player/PlayerAvatar.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/FriendMessages.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// A row's four values from one ranking entry.
void BonusRankFillRow(BonusRank_ItemNode& row, const std::shared_ptr<tvrprotocol::PBRoleRank>& entry) {
    // Without an entry the row keeps whatever it showed before.
    if (!entry) return;
    auto set = [](const engine::Ref<engine::GameObject>& node, const std::string& text) {
        if (node) Global::SetItemText(node.get(), text);
    };
    set(row.RankText, std::to_string(entry->rank));
    set(row.NameText, entry->user ? entry->user->name.value_or("") : std::string());
    set(row.PointText, std::to_string(entry->score));
    if (auto* avatar = row.PlayerHeadNode ? row.PlayerHeadNode->GetComponent<PlayerAvatar>() : nullptr)
        avatar->SetAvatar(entry->user ? entry->user->avatar : nullptr);
}

}  // namespace

BonusRankView::BonusRankView() { HOTFIX_CTOR(BonusRankView, 0); }

BonusRankView::~BonusRankView() = default;

void BonusRankView::Update() {
    HOTFIX_VOID(BonusRankView, Update, 0);
    UIDialog::Update();
}

void BonusRankView::OnEnable() {
    HOTFIX_VOID(BonusRankView, OnEnable, 0);
    UIDialog::OnEnable();
    // Registered under the view's GUID, the same key OnDisable uses to remove it, so the model
    // does not keep calling a disabled view.
    ModelManager::GetRequired<BonusSystemModel>()->AddDelegate(GetGUID(),
                                                               ModelUtils::TypeDelegate::Method(this, &BonusRankView::BonusRankModelRefresh));
}

void BonusRankView::OnDisable() {
    HOTFIX_VOID(BonusRankView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<BonusSystemModel>()->RemoveDelegate(GetGUID());
}

void BonusRankView::Init(std::any param) {
    HOTFIX_VOID(BonusRankView, Init, 0, param);
    UIDialog::Init(param);
    // Init can run again on the same view. Nodes and callbacks are set up the first time only,
    // while the activity id and the list are renewed on each run that brings an id.
    if (!isInitData) {
        isInitData = true;
        mBonusRank_UIRoot = std::make_unique<BonusRank_UIRoot>(gameObject());
        RegisterEvent();
    }
    // The cast needs exactly a uint32_t: an int or a bundle gives null, and the view then keeps
    // its former id and is not refreshed.
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id) return;
    activityId = *id;
    RefreshShowUI();
}

void BonusRankView::RegisterEvent() {
    HOTFIX_VOID(BonusRankView, RegisterEvent, 0);
    BonusRank_UI_GameObjects* nodes = mBonusRank_UIRoot->GetBonusRank_UI_GameObjects();
    using D = DelegateUtils::GameObjectDelegate;
    RegisterButtonClick(nodes->MineNode.get(), D::Method(this, &BonusRankView::OnMineNodeCallBack));
    RegisterButtonClick(nodes->Button.get(), D::Method(this, &BonusRankView::OnButtonCallBack));
    RegisterButtonClick(nodes->ButtonBack.get(), D::Method(this, &BonusRankView::OnButtonBackCallBack));
    // The list is optional, as the root may not have found it; the three buttons above are
    // registered regardless.
    if (NormalCircleList* list = mBonusRank_UIRoot->GetNormalCircleList()) {
        list->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &BonusRankView::OnRefreshRankCellCallback));
        list->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback::Method(this, &BonusRankView::OnInitRankCellCallback));
    }
}

void BonusRankView::RefreshShowUI() {
    HOTFIX_VOID(BonusRankView, RefreshShowUI, 0);
    // Passes just the count; the list calls OnRefreshRankCellCallback for its cells, and that
    // reads the entries from the model.
    if (NormalCircleList* list = mBonusRank_UIRoot ? mBonusRank_UIRoot->GetNormalCircleList() : nullptr)
        list->RefreshListByCellCount(ModelManager::GetRequired<BonusSystemModel>()->GetPBRoleRankCount(), false, true);
    SetSelfData();
}

void BonusRankView::OnRefreshRankCellCallback(engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(BonusRankView, OnRefreshRankCellCallback, 0, obj, index);
    auto entry = ModelManager::GetRequired<BonusSystemModel>()->GetPBRoleRankByIndex(index);
    if (!entry) return;
    // The binding is made anew on each refresh, so the row's nodes are looked up by name every
    // time and nothing is cached per cell.
    BonusRank_ItemNode row(obj);
    BonusRankFillRow(row, entry);
}

void BonusRankView::OnInitRankCellCallback(engine::GameObject* obj) { HOTFIX_VOID(BonusRankView, OnInitRankCellCallback, 0, obj); }

void BonusRankView::SetSelfData() {
    HOTFIX_VOID(BonusRankView, SetSelfData, 0);
    if (!mBonusRank_UIRoot) return;
    BonusRank_ItemNode row(mBonusRank_UIRoot->GetBonusRank_UI_GameObjects()->MineNode.get());
    auto* avatar = row.PlayerHeadNode ? row.PlayerHeadNode->GetComponent<PlayerAvatar>() : nullptr;
    // The avatar component is required here: without it the own row is left as it is, texts
    // included.
    if (!avatar) return;
    auto model = ModelManager::GetRequired<BonusSystemModel>();
    const int32_t self = model->GetSelfIndexInRankList();
    // An index of -1 means the player is not in the received ranking. The row then shows an empty
    // rank, the name and avatar from the user data and a score of 0.
    if (self == -1) {
        auto user = ModelManager::GetRequired<UserDataModel>();
        SetText(row.RankText.get(), std::string());
        SetText(row.NameText.get(), user->GetRoleName());
        SetText(row.PointText.get(), std::string("0"));
        avatar->SetAvatar(user->GetRoleAvatar());
        return;
    }
    BonusRankFillRow(row, model->GetPBRoleRankByIndex(self));
}

void BonusRankView::OnMineNodeCallBack(engine::GameObject* obj) {
    HOTFIX_VOID(BonusRankView, OnMineNodeCallBack, 0, obj);
    const int32_t self = ModelManager::GetRequired<BonusSystemModel>()->GetSelfIndexInRankList();
    if (self == -1) return;
    // Scrolls so that rows above the player stay in view, clamped at the top: index 10 gives
    // position 4, while index 3 would give -3 and becomes 0.
    if (NormalCircleList* list = mBonusRank_UIRoot ? mBonusRank_UIRoot->GetNormalCircleList() : nullptr)
        list->SetContentPos(std::max(0, self - kRowsAboveSelf), false);
}

void BonusRankView::OnButtonCallBack(engine::GameObject* obj) {
    HOTFIX_VOID(BonusRankView, OnButtonCallBack, 0, obj);
    // The id travels as a plain uint32_t, the same form this view expects in its own Init.
    UIManager::GetInstance()->Show(REWARD_VIEW_NAME, activityId);
}

void BonusRankView::OnButtonBackCallBack(engine::GameObject* obj) {
    HOTFIX_VOID(BonusRankView, OnButtonBackCallBack, 0, obj);
    // The reward dialog is opened from this view, so it is closed along with it.
    UIManager::GetInstance()->Close(REWARD_VIEW_NAME);
    UIManager::GetInstance()->Close(GetWindowName());
}

void BonusRankView::BonusRankModelRefresh(int32_t ty, std::any param) { HOTFIX_VOID(BonusRankView, BonusRankModelRefresh, 0, ty, param); }

void BonusRankView::SetText(engine::GameObject* obj, const std::string& des) {
    HOTFIX_VOID(BonusRankView, SetText, 0, obj, des);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, des);
}

void BonusRankView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(BonusRankView, SetText, 1, obj, languageId);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, activitytext::Localized(languageId));
}

void BonusRankView::SetSprite(engine::GameObject* obj, uint32_t assistId) {
    HOTFIX_VOID(BonusRankView, SetSprite, 0, obj, assistId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, static_cast<int32_t>(assistId), false, {});
}

void BonusRankView::SetSprite(engine::GameObject* obj, int32_t assistId) {
    HOTFIX_VOID(BonusRankView, SetSprite, 1, obj, assistId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assistId, false, {});
}

HOTFIX_EXPOSE(BonusRankView, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable, activityId, isInitData);

}  // namespace client
