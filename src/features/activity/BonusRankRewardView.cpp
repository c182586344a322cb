/*
 * Shows the tiers of a rank group as a list of rows, each holding an inner list of reward items,
 * and lets a row be tapped to claim. Init finds the group and RefreshShowUI sizes the outer list;
 * refreshing a row then fills its text and markers and sizes its inner list. A row's object name
 * carries its tier index, which taps and inner cells read back, so those names must stay plain
 * decimal numbers. The reply arrives through a model delegate held between OnEnable and OnDisable,
 * and redraws the rows in view.
 */
#include "features/activity/BonusRankRewardView.h"

#include <charconv>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/RankingTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/activity/ActivityText.h"
#include "features/activity/BonusRankReward_UIRoot.h"
#include "features/activity/BonusSystemModel.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

// Null covers a dead object as well as one without a list.
NormalCircleList* RankRewardListOn(engine::GameObject* go) { return engine::IsAlive(go) ? go->GetComponent<NormalCircleList>() : nullptr; }

// A cell's index from its name; -1 when the name is no decimal number.
int32_t RankRewardIndexOf(engine::GameObject* go) {
    if (!engine::IsAlive(go)) return -1;
    const std::string& name = go->name();
    int32_t index = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name has to be used up: "12" gives 12, while "12a" stops early and gives -1. "-3"
    // parses but is turned down by the sign test, and an empty name fails in from_chars.
    return ec == std::errc() && end == name.data() + name.size() && index >= 0 ? index : -1;
}

// A tier's range: "a", "a-b", or "a~" for every rank from a on; none for another count.
bool RankRewardRangeText(const std::vector<uint32_t>& range, std::string& out) {
    if (range.size() == 1) {
        out = std::to_string(range[0]);
        return true;
    }
    if (range.size() != 2) return false;
    // A zero upper end marks an open range: {4, 10} becomes "4-10" and {101, 0} becomes "101~".
    out = range[1] == 0 ? std::to_string(range[0]) + "~" : std::to_string(range[0]) + "-" + std::to_string(range[1]);
    return true;
}

}  // namespace

BonusRankRewardView::BonusRankRewardView() { HOTFIX_CTOR(BonusRankRewardView, 0); }

BonusRankRewardView::~BonusRankRewardView() = default;

void BonusRankRewardView::Update() {
    HOTFIX_VOID(BonusRankRewardView, Update, 0);
    UIDialog::Update();
}

void BonusRankRewardView::OnEnable() {
    HOTFIX_VOID(BonusRankRewardView, OnEnable, 0);
    UIDialog::OnEnable();
    // Registered under the view's GUID, which OnDisable uses to remove it.
    ModelManager::GetRequired<BonusSystemModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &BonusRankRewardView::BonusRankRewardModelRefresh));
}

void BonusRankRewardView::OnDisable() {
    HOTFIX_VOID(BonusRankRewardView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<BonusSystemModel>()->RemoveDelegate(GetGUID());
}

void BonusRankRewardView::Init(std::any param) {
    HOTFIX_VOID(BonusRankRewardView, Init, 0, param);
    UIDialog::Init(param);
    // Nodes and callbacks are set up on the first run only; a later Init just switches the
    // activity.
    if (!isInitData) {
        isInitData = true;
        mBonusRankReward_UIRoot = std::make_unique<BonusRankReward_UIRoot>(gameObject());
        RegisterEvent();
    }
    // The parameter is a bare uint32_t here, not a bundle. any_cast needs the exact type, so an
    // int32_t would be ignored.
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id) return;
    activityId = *id;
    if (!TemplateManager::GetInstance()->GetACTIVITYDic().Find(activityId)) return;
    // The group comes from the model, not from the activity's row; activityId is kept for the
    // claim checks. If no such group exists, the list isn't refreshed.
    rankId = ModelManager::GetRequired<BonusSystemModel>()->GetRankGroupId();
    templateRANKING_GROUP = TemplateManager::GetInstance()->GetRANKING_GROUPById(rankId);
    if (templateRANKING_GROUP) RefreshShowUI();
}

void BonusRankRewardView::RegisterEvent() {
    HOTFIX_VOID(BonusRankRewardView, RegisterEvent, 0);
    BonusRankReward_UI_GameObjects* nodes = mBonusRankReward_UIRoot->GetBonusRankReward_UI_GameObjects();
    RegisterButtonClick(nodes->Bg.get(), DelegateUtils::GameObjectDelegate::Method(this, &BonusRankRewardView::OnBgCallBack));
    if (NormalCircleList* list = mBonusRankReward_UIRoot->GetNormalCircleList()) {
        list->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &BonusRankRewardView::OnRefreshRankCellCallback));
        // The two callbacks split the work: this one wires a row's handlers and inner list, while
        // the refresh callback above fills in the tier it is to show.
        list->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback::Method(this, &BonusRankRewardView::OnInitRankCellCallback));
    }
}

// One row for each entry of ranking_member, so a row index is also a position in that array.
void BonusRankRewardView::RefreshShowUI() {
    HOTFIX_VOID(BonusRankRewardView, RefreshShowUI, 0);
    if (!templateRANKING_GROUP || !mBonusRankReward_UIRoot) return;
    if (NormalCircleList* list = mBonusRankReward_UIRoot->GetNormalCircleList())
        list->RefreshListByCellCount(static_cast<int32_t>(templateRANKING_GROUP->ranking_member.size()), false, true);
}

void BonusRankRewardView::OnInitRankCellCallback(engine::GameObject* obj) {
    HOTFIX_VOID(BonusRankRewardView, OnInitRankCellCallback, 0, obj);
    BonusRankReward_ItemNode row(obj);
    if (NormalCircleList* inner = RankRewardListOn(row.ScrollView.get())) {
        // Held as a Ref and tested inside the callback, so a refresh that comes after the view is
        // gone does nothing.
        engine::Ref<BonusRankRewardView> self(this);
        engine::Ref<engine::GameObject> parent(obj);
        // The inner list passes only its own cell and index. The row is captured too, because its
        // name is what tells which tier the item belongs to.
        inner->RegisterCellRefresh(NormalCircleList::ListCellCallback([self, parent](engine::GameObject* cell, int32_t index) {
            if (self) self->OnRefreshRewardCellCallback(parent.get(), cell, index);
        }));
        inner->RegisterInitListCellCallback(
            NormalCircleList::ListCellInitCallback::Method(this, &BonusRankRewardView::OnInitRewardCellCallback));
    }
    // The whole row acts as the claim button.
    RegisterButtonClick(obj, DelegateUtils::GameObjectDelegate::Method(this, &BonusRankRewardView::ReceiveRewardCallback));
}

void BonusRankRewardView::OnRefreshRankCellCallback(engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(BonusRankRewardView, OnRefreshRankCellCallback, 0, obj, index);
    // Guards the array access below, for instance when the group has changed to one with fewer
    // tiers.
    if (!templateRANKING_GROUP || index < 0 || static_cast<size_t>(index) >= templateRANKING_GROUP->ranking_member.size()) return;
    BonusRankReward_ItemNode row(obj);
    NormalCircleList* inner = RankRewardListOn(row.ScrollView.get());
    if (!inner) return;
    const tvrtemplate::RANKING* tier =
        TemplateManager::GetInstance()->GetRANKINGById(templateRANKING_GROUP->ranking_member[static_cast<size_t>(index)]);
    if (!tier) return;
    std::string range;
    // A range with neither one nor two numbers leaves the old text in place.
    if (RankRewardRangeText(tier->range, range)) SetText(row.RankText.get(), range);
    auto model = ModelManager::GetRequired<BonusSystemModel>();
    // Both markers ask by the tier's position in the group, the same index that
    // ReceiveRewardCallback later checks for a tap.
    if (row.CanReceiveImage) row.CanReceiveImage->SetActive(model->IsCanReceiveRankReward(index, activityId));
    if (row.AlreadyReceive) row.AlreadyReceive->SetActive(model->IsAlreadyReceiveRankReward(index, activityId));
    // Sized by disp_bonus_type alone; the cell callback checks the other two arrays itself.
    inner->RefreshListByCellCount(static_cast<int32_t>(tier->disp_bonus_type.size()), false, true);
}

void BonusRankRewardView::OnInitRewardCellCallback(engine::GameObject* obj) {
    HOTFIX_VOID(BonusRankRewardView, OnInitRewardCellCallback, 0, obj);
    RegisterButtonClick(obj, DelegateUtils::GameObjectDelegate::Method(this, &BonusRankRewardView::GetReward));
}

void BonusRankRewardView::OnRefreshRewardCellCallback(engine::GameObject* parent, engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(BonusRankRewardView, OnRefreshRewardCellCallback, 0, parent, obj, index);
    // Read at each refresh instead of being captured when the row was set up, so a row that later
    // shows another tier still gets that tier's items.
    const int32_t tierIndex = RankRewardIndexOf(parent);
    if (!templateRANKING_GROUP || tierIndex < 0 || static_cast<size_t>(tierIndex) >= templateRANKING_GROUP->ranking_member.size() ||
        index < 0 || !engine::IsAlive(obj))
        return;
    const tvrtemplate::RANKING* tier =
        TemplateManager::GetInstance()->GetRANKINGById(templateRANKING_GROUP->ranking_member[static_cast<size_t>(tierIndex)]);
    const auto i = static_cast<size_t>(index);
    // Three parallel arrays describe one item. With 3 types but only 2 amounts, the cell at index
    // 2 is skipped rather than read past the end.
    if (!tier || i >= tier->disp_bonus_type.size() || i >= tier->disp_bonus_parameter.size() || i >= tier->disp_amount.size()) return;
    auto* node = obj->GetComponent<ItemNode>();
    if (!node) return;
    // The configured reward is put into the message type that ItemNode displays. Each refresh
    // makes a new object, so cells don't share one.
    auto item = std::make_shared<tvrprotocol::PBItemDis>();
    item->category = tier->disp_bonus_type[i];
    item->id = tier->disp_bonus_parameter[i];
    item->num = tier->disp_amount[i];
    node->SetPBItemDis(item);
}

void BonusRankRewardView::ReceiveRewardCallback(engine::GameObject* obj) {
    HOTFIX_VOID(BonusRankRewardView, ReceiveRewardCallback, 0, obj);
    const int32_t index = RankRewardIndexOf(obj);
    if (index < 0) return;
    // The tapped tier only decides whether to send. The request carries rankId, which names the
    // group and not the single tier.
    if (ModelManager::GetRequired<BonusSystemModel>()->IsCanReceiveRankReward(index, activityId)) sSendRankRewardHook(rankId);
}

void BonusRankRewardView::GetReward(engine::GameObject* obj) { HOTFIX_VOID(BonusRankRewardView, GetReward, 0, obj); }

void BonusRankRewardView::OnBgCallBack(engine::GameObject* obj) {
    HOTFIX_VOID(BonusRankRewardView, OnBgCallBack, 0, obj);
    UIManager::GetInstance()->Close(GetWindowName());
}

void BonusRankRewardView::BonusRankRewardModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(BonusRankRewardView, BonusRankRewardModelRefresh, 0, ty, param);
    if (ty != static_cast<int32_t>(BonusSystemModelType::PBRankRewardACK)) return;
    const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBRankRewardACK>>(&param);
    if (!ack || !*ack) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", (*ack)->items);
    UICommonCollectionConfirm::Show(bundle, true);
    // The view stays open after a claim, so the visible rows are refreshed to read their markers
    // from the model again.
    if (NormalCircleList* list = mBonusRankReward_UIRoot ? mBonusRankReward_UIRoot->GetNormalCircleList() : nullptr)
        list->RefreshNowShowList();
}

void BonusRankRewardView::SetText(engine::GameObject* obj, const std::string& des) {
    HOTFIX_VOID(BonusRankRewardView, SetText, 0, obj, des);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, des);
}

void BonusRankRewardView::SetText(engine::GameObject* obj, uint32_t languageId) {
    // Overload 1 of SetText takes a language id and resolves it to text first; overload 0 above
    // takes finished text.
    HOTFIX_VOID(BonusRankRewardView, SetText, 1, obj, languageId);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, activitytext::Localized(languageId));
}

void BonusRankRewardView::SetSprite(engine::GameObject* obj, uint32_t assistId) {
    HOTFIX_VOID(BonusRankRewardView, SetSprite, 0, obj, assistId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, static_cast<int32_t>(assistId), false, {});
}

void BonusRankRewardView::SetSprite(engine::GameObject* obj, int32_t assistId) {
    HOTFIX_VOID(BonusRankRewardView, SetSprite, 1, obj, assistId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assistId, false, {});
}

// The members are listed by name, so a renamed field or proxy has to be changed here as well.
HOTFIX_EXPOSE(BonusRankRewardView, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable, rankId, activityId,
              isInitData);

}  // namespace client
