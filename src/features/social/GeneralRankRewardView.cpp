/*
 * Shows the reward tiers of one ranking group as a list of rows, where each row holds an inner
 * list of item cells. Init receives the group id, takes the tiers from GeneralRankModel, registers
 * the callbacks and then refreshes the outer list. Filling an outer row writes its rank range and
 * refreshes the inner list, whose cells find their tier again through the name of the row object.
 * The tier list is the model's shared cache, so it is read here and must not be changed.
 */
#include "features/social/GeneralRankRewardView.h"

#include <charconv>

#include "config/TemplateManager.h"
#include "config/tables/rows/RankingTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/social/GeneralRankModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

// Gives null for a missing or destroyed object as well as for one without the list component, so
// callers need a single check.
NormalCircleList* GeneralRankRewardListOn(engine::GameObject* go) { return engine::IsAlive(go) ? go->GetComponent<NormalCircleList>() : nullptr; }

}  // namespace

// Built on the stack whenever a row is set up or filled, so the nodes are looked up by name each
// time and nothing is kept between calls. A dead root leaves the references empty.
GeneralRankRewardView::GeneralRankReward_ItemNode::GeneralRankReward_ItemNode(engine::GameObject* root) : BaseComponent(root) {
    if (!engine::IsAlive(root)) return;
    ScrollView = Global::GetGameObjectNoErrorLog(root, "ScrollView");
    RankText = Global::GetGameObjectNoErrorLog(root, "RankText");
    CanReceiveImage = Global::GetGameObjectNoErrorLog(root, "CanReceiveImage");
}

void GeneralRankRewardView::GeneralRankReward_ItemNode::Set(std::any) {}
void GeneralRankRewardView::GeneralRankReward_ItemNode::Set(const std::vector<std::any>&) {}

GeneralRankRewardView::GeneralRankRewardView() { HOTFIX_CTOR(GeneralRankRewardView, 0); }

// {1} gives "1", {4, 10} gives "4-10" and {101, 0} gives "101~", a second value of 0 standing for
// an open end. The caller writes no text when there is no result.
std::optional<std::string> GeneralRankRewardView::RangeText(const std::vector<uint32_t>& range) {
    HOTFIX_STATIC_FN(GeneralRankRewardView, RangeText, 0, range);
    if (range.size() == 1) return std::to_string(range[0]);
    if (range.size() == 2) return range[1] == 0 ? std::to_string(range[0]) + "~" : std::to_string(range[0]) + "-" + std::to_string(range[1]);
    return std::nullopt;
}

// Only finds the nodes; rows have to wait for Init, which brings the group id.
void GeneralRankRewardView::Awake() {
    HOTFIX_VOID(GeneralRankRewardView, Awake, 0);
    UIDialog::Awake();
    mScrollView = GetItem("ScrollViewPointItems");
    mButtonBack = GetItem("Bg");
    mCircleListRankData = GeneralRankRewardListOn(mScrollView.get());
}

void GeneralRankRewardView::Update() {
    HOTFIX_VOID(GeneralRankRewardView, Update, 0);
    UIDialog::Update();
}

void GeneralRankRewardView::Init(std::any param) {
    HOTFIX_VOID(GeneralRankRewardView, Init, 0, param);
    UIDialog::Init(param);
    // The any_cast matches exactly uint32_t, the type GeneralRankModel::EnterReward passes. Any
    // other parameter ends here, before callbacks are registered or rows drawn.
    const auto* group = std::any_cast<uint32_t>(&param);
    if (!group) return;
    mRankingGroupID = *group;
    // Must be set before RefreshShowUI, which takes the row count from it. It is null for a group
    // without a table row, and the list then gets zero rows.
    mBonusListTemplate = ModelManager::GetRequired<GeneralRankModel>()->GetRankGroupItemList(mRankingGroupID);
    RegisterEvent();
    RefreshShowUI();
}

// Runs before the first refresh so that the cells created by that refresh already reach these
// callbacks.
void GeneralRankRewardView::RegisterEvent() {
    HOTFIX_VOID(GeneralRankRewardView, RegisterEvent, 0);
    if (mButtonBack) RegisterButtonClick(mButtonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &GeneralRankRewardView::OnBgCallBack));
    if (!mCircleListRankData) return;
    mCircleListRankData->RegisterCellRefresh(
        NormalCircleList::ListCellCallback::Method(this, &GeneralRankRewardView::OnRefreshRankCellCallback));
    mCircleListRankData->RegisterInitListCellCallback(
        NormalCircleList::ListCellInitCallback::Method(this, &GeneralRankRewardView::OnInitRankCellCallback));
}

void GeneralRankRewardView::RefreshShowUI() {
    HOTFIX_VOID(GeneralRankRewardView, RefreshShowUI, 0);
    const int32_t count = mBonusListTemplate ? static_cast<int32_t>(mBonusListTemplate->size()) : 0;
    if (mCircleListRankData) mCircleListRankData->RefreshListByCellCount(count, false, true);
}

void GeneralRankRewardView::OnBgCallBack(engine::GameObject* obj) {
    HOTFIX_VOID(GeneralRankRewardView, OnBgCallBack, 0, obj);
    UIManager::GetInstance()->Close(GetWindowName());
}

void GeneralRankRewardView::OnInitRankCellCallback(engine::GameObject* obj) {
    HOTFIX_VOID(GeneralRankRewardView, OnInitRankCellCallback, 0, obj);
    GeneralRankReward_ItemNode row(obj);
    NormalCircleList* inner = GeneralRankRewardListOn(row.ScrollView.get());
    if (!inner) return;
    // The inner list reports just its own cell and index, so the outer row is captured to tell
    // which tier the cell belongs to. Both are held as engine references because the callback may
    // outlive them: self is tested here, parent in OnRefreshRewardCellCallback.
    engine::Ref<GeneralRankRewardView> self(this);
    engine::Ref<engine::GameObject> parent(obj);
    inner->RegisterCellRefresh(NormalCircleList::ListCellCallback([self, parent](engine::GameObject* cell, int32_t index) {
        if (self) self->OnRefreshRewardCellCallback(parent.get(), cell, index);
    }));
    inner->RegisterInitListCellCallback(
        NormalCircleList::ListCellInitCallback::Method(this, &GeneralRankRewardView::OnInitRewardCellCallback));
}

// Fills one tier row. The index comes from the list and is checked against the tiers before use,
// since it addresses the vector directly.
void GeneralRankRewardView::OnRefreshRankCellCallback(engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(GeneralRankRewardView, OnRefreshRankCellCallback, 0, obj, index);
    if (!mBonusListTemplate || index < 0 || static_cast<size_t>(index) >= mBonusListTemplate->size()) return;
    GeneralRankReward_ItemNode row(obj);
    NormalCircleList* inner = GeneralRankRewardListOn(row.ScrollView.get());
    if (!inner) return;
    const tvrtemplate::RANKING* listed = (*mBonusListTemplate)[static_cast<size_t>(index)];
    // The cached pointer supplies just the id; the values shown come from a new table lookup, and
    // a tier no longer found leaves the row as it is.
    const tvrtemplate::RANKING* tier = listed ? TemplateManager::GetInstance()->GetRANKINGById(listed->id) : nullptr;
    if (!tier) return;
    if (auto text = RangeText(tier->range)) Global::SetItemText(row.RankText.get(), *text);
    // disp_bonus_type sets the number of item cells: three types make cells 0 to 2, which
    // OnRefreshRewardCellCallback then fills.
    inner->RefreshListByCellCount(static_cast<int32_t>(tier->disp_bonus_type.size()), false, true);
}

void GeneralRankRewardView::OnInitRewardCellCallback(engine::GameObject* obj) { HOTFIX_VOID(GeneralRankRewardView, OnInitRewardCellCallback, 0, obj); }

void GeneralRankRewardView::OnRefreshRewardCellCallback(engine::GameObject* parent, engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(GeneralRankRewardView, OnRefreshRewardCellCallback, 0, parent, obj, index);
    if (!engine::IsAlive(parent) || !engine::IsAlive(obj) || !mBonusListTemplate || index < 0) return;
    // The tier index is read back from the row object's name, so this depends on the list naming
    // its rows with the bare index. "3" selects tier 3, while "3x", "Row3" or an empty name is
    // rejected because the whole name must parse as a number. Renaming the rows would leave the
    // item cells unfilled.
    const std::string& name = parent->name();
    int32_t tierIndex = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), tierIndex);
    if (ec != std::errc() || end != name.data() + name.size() || tierIndex < 0 ||
        static_cast<size_t>(tierIndex) >= mBonusListTemplate->size())
        return;
    const tvrtemplate::RANKING* listed = (*mBonusListTemplate)[static_cast<size_t>(tierIndex)];
    const tvrtemplate::RANKING* tier = listed ? TemplateManager::GetInstance()->GetRANKINGById(listed->id) : nullptr;
    const auto i = static_cast<size_t>(index);
    // Type, parameter and amount are parallel arrays read at the same index, but the cell count
    // comes from the types alone. With three types and two amounts, cell 2 stops here instead of
    // reading past the end.
    if (!tier || i >= tier->disp_bonus_type.size() || i >= tier->disp_bonus_parameter.size() || i >= tier->disp_amount.size()) return;
    auto* node = obj->GetComponent<ItemNode>();
    if (!node) return;
    auto item = std::make_shared<tvrprotocol::PBItemDis>();
    item->category = tier->disp_bonus_type[i];
    item->id = tier->disp_bonus_parameter[i];
    item->num = tier->disp_amount[i];
    node->SetPBItemDis(item);
}

HOTFIX_EXPOSE(GeneralRankRewardView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_Update, mRankingGroupID);

}  // namespace client
