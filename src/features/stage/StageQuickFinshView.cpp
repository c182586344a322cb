/*
 * Shows a quick battle reply as a list within a list: one outer cell per run, each with an inner
 * list of that run's items. Init binds the nodes and registers the callbacks once, stores the
 * reply and refreshes the outer list. The outer refresh callback fills a row and sizes its inner
 * list; the inner one finds its run again through the outer cell's name. The list callbacks reach
 * the view through a shared holder of its address, which the destructor nulls. Row and item
 * indexes are checked against the stored reply before use.
 */
#include "features/stage/StageQuickFinshView.h"

#include <charconv>
#include <string>

#include "config/TextManager.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/stage/SingleQuickFinishData.h"
#include "features/stage/StageQuickFinshModel.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/PrivilegeType.h"

namespace client {

namespace {

// A parent that is not alive gives an empty reference without any lookup, so users of the bound
// nodes test them first.
engine::Ref<engine::GameObject> QuickFinshNode(engine::GameObject* under, const char* name) {
    return engine::Ref<engine::GameObject>(engine::IsAlive(under) ? Global::GetGameObjectNoErrorLog(under, name) : nullptr);
}

// The row binding lives only for this call; what comes back is a raw pointer to the list
// component. A row without a RewardNode gives null.
NormalCircleList* QuickFinshRunItems(engine::GameObject* runCell) {
    SingleQuickFinishData run(runCell);
    return run.RewardNode ? run.RewardNode->GetComponent<NormalCircleList>() : nullptr;
}

}  // namespace

StageQuickFinsh_UI_GameObjects::StageQuickFinsh_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Scroll_View = QuickFinshNode(root, "Scroll View");
    SweepResult = QuickFinshNode(root, "SweepResult");
    fullScreenBg = QuickFinshNode(root, "fullScreenBg");
    HOTFIX_CTOR(StageQuickFinsh_UI_GameObjects, 0, root);
}

void StageQuickFinsh_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(StageQuickFinsh_UI_GameObjects, Set, 0, obj); }

void StageQuickFinsh_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(StageQuickFinsh_UI_GameObjects, Set, 1, objs);
}

// The node binding is built in the initializer list because the body already reads Scroll_View
// from it.
StageQuickFinsh_UIRoot::StageQuickFinsh_UIRoot(engine::GameObject* root)
    : mStageQuickFinsh_UI_GameObjects(std::make_unique<StageQuickFinsh_UI_GameObjects>(root)) {
    engine::GameObject* list = mStageQuickFinsh_UI_GameObjects->Scroll_View.get();
    // Without a Scroll View node the list reference stays empty; RegisterEvent and RefreshShowUI
    // test for that and skip the list.
    normalCircleList_RewardNode = engine::Ref<NormalCircleList>(list ? list->GetComponent<NormalCircleList>() : nullptr);
    HOTFIX_CTOR(StageQuickFinsh_UIRoot, 0, root);
}

StageQuickFinsh_UI_GameObjects* StageQuickFinsh_UIRoot::GetStageQuickFinsh_UI_GameObjects() {
    HOTFIX_FN(StageQuickFinsh_UIRoot, GetStageQuickFinsh_UI_GameObjects, 0);
    return mStageQuickFinsh_UI_GameObjects.get();
}

NormalCircleList* StageQuickFinsh_UIRoot::GetNormalCircleList_RewardNode() {
    HOTFIX_FN(StageQuickFinsh_UIRoot, GetNormalCircleList_RewardNode, 0);
    return normalCircleList_RewardNode.get();
}

// The holder contains the view's own address. List callbacks keep only weak pointers to it, so
// they do not prolong its life.
StageQuickFinshView::StageQuickFinshView() : mAlive(std::make_shared<StageQuickFinshView*>(this)) { HOTFIX_CTOR(StageQuickFinshView, 0); }

// Nulling the address covers a callback that still has the holder locked: its weak pointer would
// not have expired, but the address test then fails.
StageQuickFinshView::~StageQuickFinshView() { *mAlive = nullptr; }

// Copes with repeated calls on one instance: binding and registration happen the first time only,
// while each call may bring a new reply and redraws the list.
void StageQuickFinshView::Init(std::any param) {
    HOTFIX_VOID(StageQuickFinshView, Init, 0, param);
    // The reply is read below from mInitParam, not from param, so the base call has to stay ahead
    // of that read.
    UIDialog::Init(param);
    if (!isInitData) {
        isInitData = true;
        // RegisterEvent dereferences the UI root without a test, so the root must be built before
        // it is called.
        mStageQuickFinsh_UIRoot = std::make_unique<StageQuickFinsh_UIRoot>(gameObject());
        RegisterEvent();
    }
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. With
    // another parameter type or an empty pointer, the earlier reply stays and is shown again.
    if (const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBQuickBattleACK>>(&mInitParam); ack && *ack) mPBQuickBattleACK = *ack;
    RefreshShowUI();
}

void StageQuickFinshView::RegisterEvent() {
    HOTFIX_VOID(StageQuickFinshView, RegisterEvent, 0);
    if (engine::GameObject* panel = mStageQuickFinsh_UIRoot->GetStageQuickFinsh_UI_GameObjects()->fullScreenBg.get())
        RegisterButtonClick(panel, DelegateUtils::GameObjectDelegate::Bind(
                                       this, [this](engine::GameObject*) { UIManager::GetInstance()->Close(GetWindowName()); }));
    if (NormalCircleList* list = mStageQuickFinsh_UIRoot->GetNormalCircleList_RewardNode()) {
        // The list callbacks capture this weak pointer instead of the view, so a list that calls
        // after the view's destruction does nothing.
        std::weak_ptr<StageQuickFinshView*> alive = mAlive;
        list->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
            if (auto p = alive.lock(); p && *p) (*p)->OnRefreshRewardNodeListCellCallback(cell, index);
        }));
        list->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([alive](engine::GameObject* cell) {
            if (auto p = alive.lock(); p && *p) (*p)->OnInitRewardNodeListCellCallback(cell);
        }));
    }
}

void StageQuickFinshView::RefreshShowUI() {
    HOTFIX_VOID(StageQuickFinshView, RefreshShowUI, 0);
    if (!mPBQuickBattleACK) return;
    // One cell per run: a reply with three runs asks for three cells, an empty one for none.
    if (NormalCircleList* list = mStageQuickFinsh_UIRoot->GetNormalCircleList_RewardNode())
        list->RefreshListByCellCount(static_cast<int32_t>(mPBQuickBattleACK->list.size()), false, true);
}

// Wires the inner item list of an outer cell. The cell can later be reused for another run, so the
// callbacks capture the cell and not a run index.
void StageQuickFinshView::OnInitRewardNodeListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(StageQuickFinshView, OnInitRewardNodeListCellCallback, 0, cell);
    NormalCircleList* items = QuickFinshRunItems(cell);
    if (!items) return;
    std::weak_ptr<StageQuickFinshView*> alive = mAlive;
    // Kept as an engine reference rather than a raw pointer, so the callback can test the cell
    // before passing it on.
    engine::Ref<engine::GameObject> run(cell);
    items->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive, run](engine::GameObject* item, int32_t index) {
        if (auto p = alive.lock(); p && *p && run) (*p)->OnRefreshSingleRewardNodeListCellCallback(run.get(), item, index);
    }));
    items->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([alive](engine::GameObject* item) {
        if (auto p = alive.lock(); p && *p) (*p)->OnInitSingleRewardNodeListCellCallback(item);
    }));
}

// Writes the run's number and experience and sets the size of its item list; the items themselves
// are drawn by the callback that OnInitRewardNodeListCellCallback registered.
void StageQuickFinshView::OnRefreshRewardNodeListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(StageQuickFinshView, OnRefreshRewardNodeListCellCallback, 0, cell, index);
    if (index < 0 || !mPBQuickBattleACK || static_cast<size_t>(index) >= mPBQuickBattleACK->list.size() || !cell) return;
    const auto& run = mPBQuickBattleACK->list[static_cast<size_t>(index)];
    // The stage data serves only as a condition here: if the reply's stage is not found, the row
    // keeps its previous content.
    if (!ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot()->GetSingleTollgateData(mPBQuickBattleACK->tollgate_id)) return;
    SingleQuickFinishData row(cell);
    // Indexes start at 0 but the shown run numbers at 1, so index 2 reads "3".
    SetText(row.TimeText.get(), std::to_string(index + 1));
    // A null run entry still gets its row, with "+0" and an empty item list; a run with 120
    // experience reads "+120".
    SetText(row.ExpText.get(), "+" + std::to_string(run ? run->exp : 0));
    if (NormalCircleList* items = row.RewardNode ? row.RewardNode->GetComponent<NormalCircleList>() : nullptr)
        items->RefreshListByCellCount(static_cast<int32_t>(run ? run->items.size() : 0), false, true);
}

// Finds an item in two steps: the outer cell's name selects the run, index the item within it.
// Name "2" with index 0 shows the first item of the third run.
void StageQuickFinshView::OnRefreshSingleRewardNodeListCellCallback(engine::GameObject* runCell, engine::GameObject* itemCell,
                                                                     int32_t index) {
    HOTFIX_VOID(StageQuickFinshView, OnRefreshSingleRewardNodeListCellCallback, 0, runCell, itemCell, index);
    if (!runCell || !itemCell) return;
    // The run list names each row by the run it shows now, also after recycling.
    const std::string& name = runCell->name();
    int32_t a = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), a);
    // The whole name must be a number. "2" passes; "2x" is dropped because parsing stops before
    // the x, and an empty name because it gives an error code.
    if (ec != std::errc() || end != name.data() + name.size()) return;
    // from_chars accepts a minus sign, so a name like "-1" parses and is stopped only by the test
    // on a.
    if (!mPBQuickBattleACK || a < 0 || index < 0 || static_cast<size_t>(a) >= mPBQuickBattleACK->list.size()) return;
    const auto& run = mPBQuickBattleACK->list[static_cast<size_t>(a)];
    if (!run || static_cast<size_t>(index) >= run->items.size()) return;
    const auto& item = run->items[static_cast<size_t>(index)];
    auto* node = itemCell->GetComponent<ItemNode>();
    // Both the cell's component and the reply's item entry may be null; either one leaves the cell
    // unchanged.
    if (!node || !item) return;
    node->SetPBItemDis(item);
    node->SetPrivilegeType(item->category, item->id, PrivilegeType::BattleCoin);
}

void StageQuickFinshView::OnInitSingleRewardNodeListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(StageQuickFinshView, OnInitSingleRewardNodeListCellCallback, 0, cell);
}

void StageQuickFinshView::SetText(engine::GameObject* node, const std::string& text) {
    HOTFIX_VOID(StageQuickFinshView, SetText, 0, node, text);
    if (engine::IsAlive(node)) SetItemText(node, text);
}

// The localized text is looked up only once the node is known to be alive.
void StageQuickFinshView::SetText(engine::GameObject* node, uint32_t textId) {
    HOTFIX_VOID(StageQuickFinshView, SetText, 1, node, textId);
    if (engine::IsAlive(node)) SetItemText(node, TextManager::GetInstance()->GetLocalizationString(textId, true));
}

void StageQuickFinshView::SetSprite(engine::GameObject* node, uint32_t pictureId) {
    HOTFIX_VOID(StageQuickFinshView, SetSprite, 0, node, pictureId);
    // The image loader is given a signed id, so an unsigned id above 2147483647 would not keep its
    // value in this cast.
    if (engine::IsAlive(node)) LoadAndSetImage(static_cast<int32_t>(pictureId), {}, node, false);
}

void StageQuickFinshView::SetSprite(engine::GameObject* node, int32_t pictureId) {
    HOTFIX_VOID(StageQuickFinshView, SetSprite, 1, node, pictureId);
    if (engine::IsAlive(node)) LoadAndSetImage(pictureId, {}, node, false);
}

// Target of the delegate added in OnEnable; its parameters must keep matching what that delegate
// type expects.
void StageQuickFinshView::StageQuickFinshModelRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(StageQuickFinshView, StageQuickFinshModelRefresh, 0, kind, param);
}

// The caller shares ownership, so its copy stays valid after a later Init replaces the reply. Null
// until an Init has brought one.
std::shared_ptr<tvrprotocol::PBQuickBattleACK> StageQuickFinshView::GetReply() {
    HOTFIX_FN(StageQuickFinshView, GetReply, 0);
    return mPBQuickBattleACK;
}

// Pairs with OnDisable: both use GetGUID() as the key, so the delegate added here is the one
// removed there.
void StageQuickFinshView::OnEnable() {
    HOTFIX_VOID(StageQuickFinshView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<StageQuickFinshModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &StageQuickFinshView::StageQuickFinshModelRefresh));
}

void StageQuickFinshView::OnDisable() {
    HOTFIX_VOID(StageQuickFinshView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<StageQuickFinshModel>()->RemoveDelegate(GetGUID());
}

void StageQuickFinshView::Update() {
    HOTFIX_VOID(StageQuickFinshView, Update, 0);
    UIDialog::Update();
}

HOTFIX_EXPOSE(StageQuickFinshView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_Update, isInitData);

}  // namespace client
