/*
 * Draws the tales book dialog and turns clicks into claims or jumps to other screens. Init builds
 * the node binding once and registers the cell callbacks; after that a refresh runs through
 * TalesSystem_UIRoot to the lists, which call back here for their cells, and the cells read their
 * state from TalesSystemModel by index or position. A click finds its cell through the object's
 * name, asks the model for the present status and may send a claim through TalesSystemMsgProxy.
 * Replies return as model notifications to TalesSystemModelRefresh, subscribed from OnEnable to
 * OnDisable.
 */
#include "features/activity/TalesSystemView.h"

#include <charconv>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/TalesTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/activity/ActivityText.h"
#include "features/activity/TalesSystemModel.h"
#include "features/activity/TalesSystemMsgProxy.h"
#include "features/activity/ThreeStatusButton.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/PlayerAvatar.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

using BoxKind = TalesSystem_UIRoot::BoxRewardType;

std::shared_ptr<TalesSystemModel> TalesViewModel() { return ModelManager::GetRequired<TalesSystemModel>(); }

// A cell's index from its name; false when the name is no unsigned decimal number.
bool TalesIndexOf(engine::GameObject* go, uint32_t& index) {
    if (!engine::IsAlive(go)) return false;
    const std::string& name = go->name();
    // The whole name must be digits: "12" gives 12, while "12a" stops early and fails, and a
    // number too large for 32 bits is reported in ec. On "12a" index has already been set to 12,
    // so callers must test the result before using it.
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    return !name.empty() && ec == std::errc() && end == name.data() + name.size();
}

// The box position of strip cell i: the reward of row i + 1, or of column i + 1.
std::pair<uint32_t, uint32_t> TalesBoxPos(uint32_t i, BoxKind kind) {
    // Cell 2 of the row strip becomes (3, 0) and cell 2 of the column strip (0, 3). Rows and
    // columns count from 1, which leaves 0 free to mark the axis that does not apply.
    return kind == BoxKind::Horizontal ? std::make_pair(i + 1, 0u) : std::make_pair(0u, i + 1);
}

const tvrtemplate::PEOPLE* TalesPeople(uint32_t id) {
    // Find yields a pointer to the table's holder of the row, not to the row itself, hence the
    // second step; an unknown id ends as null.
    const auto* row = TemplateManager::GetInstance()->GetAllPeople().Find(id);
    return row ? row->get() : nullptr;
}

void TalesShow(const engine::Ref<engine::GameObject>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

TalesSystemView::TalesSystemView() { HOTFIX_CTOR(TalesSystemView, 0); }

TalesSystemView::~TalesSystemView() = default;

void TalesSystemView::Update() {
    HOTFIX_VOID(TalesSystemView, Update, 0);
    UIDialog::Update();
}

void TalesSystemView::OnEnable() {
    HOTFIX_VOID(TalesSystemView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key under which OnDisable removes this delegate again, so both must use the
    // same one. A book that arrives while the dialog is disabled does not redraw it; the next
    // refresh reads whatever the model holds by then.
    TalesViewModel()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &TalesSystemView::TalesSystemModelRefresh));
}

void TalesSystemView::OnDisable() {
    HOTFIX_VOID(TalesSystemView, OnDisable, 0);
    UIDialog::OnDisable();
    TalesViewModel()->RemoveDelegate(GetGUID());
}

void TalesSystemView::Init(std::any param) {
    HOTFIX_VOID(TalesSystemView, Init, 0, param);
    UIDialog::Init(param);
    // Init may run again on the same dialog. The flag keeps the binding and the click and cell
    // callbacks from being set up twice, while the refresh below runs on each call. RegisterEvent
    // reads the root without a check, so the root has to be created first.
    if (!isInitData) {
        isInitData = true;
        mTalesSystem_UIRoot = std::make_unique<TalesSystem_UIRoot>(gameObject());
        RegisterEvent();
    }
    RefreshShowUI();
}

void TalesSystemView::RefreshShowUI() {
    HOTFIX_VOID(TalesSystemView, RefreshShowUI, 0);
    // Passing the actual count rebuilds the task list, whereas the -1 used for a newly arrived
    // book only redraws the cells on screen.
    if (mTalesSystem_UIRoot) mTalesSystem_UIRoot->Refresh(static_cast<int32_t>(TalesViewModel()->GetTaskCount()));
}

void TalesSystemView::RegisterEvent() {
    HOTFIX_VOID(TalesSystemView, RegisterEvent, 0);
    TalesSystem_UIRoot* root = mTalesSystem_UIRoot.get();
    RegisterButtonClick(root->GetTalesSystem_UI_GameObjects()->ButtonBack.get(),
                        DelegateUtils::GameObjectDelegate::Method(this, &TalesSystemView::OnButtonBackCallBack));
    // The lambdas below hold this reference and test it before use, so a callback that comes after
    // the view is gone does nothing.
    engine::Ref<TalesSystemView> self(this);
    if (NormalCircleList* grid = root->GetRewardNode_NormalList()) {
        grid->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback::Method(this, &TalesSystemView::GirdNodeInitListCellCallback));
        grid->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &TalesSystemView::GirdNodeRefreshListCellCallback));
    }
    // The strip across the grid holds the column rewards, the strip down it the row rewards.
    const std::pair<NormalCircleList*, BoxKind> strips[] = {{root->GetHorizontal_NormalList(), BoxKind::Vertical},
                                                            {root->GetVertical_NormalList(), BoxKind::Horizontal}};
    // Both strips share the same two cell methods, so each lambda carries its own kind by value. A
    // strip whose list is missing is skipped without affecting the other.
    for (const auto& strip : strips) {
        NormalCircleList* list = strip.first;
        const BoxKind kind = strip.second;
        if (!list) continue;
        list->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([self, kind](engine::GameObject* cell) {
            if (self) self->BoxRewardNodeInitListCellCallback(cell, kind);
        }));
        list->RegisterCellRefresh(NormalCircleList::ListCellCallback([self, kind](engine::GameObject* cell, int32_t index) {
            if (self) self->BoxRewardNodeRefreshListCellCallback(cell, index, kind);
        }));
    }
    if (NormalCircleList* tasks = root->GetTask_NormalList()) {
        tasks->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback::Method(this, &TalesSystemView::TaskNodeInitListCellCallback));
        tasks->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &TalesSystemView::TaskNodeRefreshListCellCallback));
    }
}

void TalesSystemView::OnButtonBackCallBack(engine::GameObject* obj) {
    HOTFIX_VOID(TalesSystemView, OnButtonBackCallBack, 0, obj);
    UIManager::GetInstance()->Close(GetWindowName());
}

void TalesSystemView::GirdNodeInitListCellCallback(engine::GameObject* obj) { HOTFIX_VOID(TalesSystemView, GirdNodeInitListCellCallback, 0, obj); }

void TalesSystemView::GirdNodeRefreshListCellCallback(engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(TalesSystemView, GirdNodeRefreshListCellCallback, 0, obj, index);
    auto model = TalesViewModel();
    // The list index leads to the book's cell, and the cell's id to its stamp row. If either is
    // missing the node is left untouched.
    auto cell = model->GetPBTGirdByIndex(index);
    const tvrtemplate::TALESSTAMP* stamp = cell ? TemplateManager::GetInstance()->GetTALESSTAMP(cell->id) : nullptr;
    if (!stamp) return;
    TalesRewardsPoolNode_ItemNode node(obj);
    SetSprite(node.InactiveNode.get(), stamp->gray_icon);
    SetSprite(node.ActiveNode.get(), stamp->icon);
    const auto status = static_cast<RewardStatusType>(static_cast<int32_t>(cell->active));
    // Received and receivable cells both show the coloured icon, and status 0 shows the gray one.
    // None and TimeLimit match neither test, so both icons are hidden.
    TalesShow(node.ActiveNode, status == RewardStatusType::CanReceive || status == RewardStatusType::AlreadyReceive);
    TalesShow(node.InactiveNode, status == RewardStatusType::CanNotReceive);
    // The effect depends on the box rewards the model links to this cell, not on the cell's own
    // status.
    TalesShow(node.FX_UI_libao_tips_01, model->IsCanReceiveBoxRewardByGirdPos(index));
}

void TalesSystemView::BoxRewardNodeInitListCellCallback(engine::GameObject* obj, TalesSystem_UIRoot::BoxRewardType kind) {
    HOTFIX_VOID(TalesSystemView, BoxRewardNodeInitListCellCallback, 0, obj, kind);
    engine::Ref<TalesSystemView> self(this);
    // The handler is attached once, when the cell is created, and works out the index from the
    // cell's name at click time. It therefore needs no renewal when the cell is reused, as long as
    // the name is the current index.
    RegisterButtonClick(obj, DelegateUtils::GameObjectDelegate([self, kind](engine::GameObject* clicked) {
                            if (self) self->OnBoxRewardButtonCallback(clicked, kind);
                        }));
}

void TalesSystemView::BoxRewardNodeRefreshListCellCallback(engine::GameObject* obj, int32_t index,
                                                           TalesSystem_UIRoot::BoxRewardType kind) {
    HOTFIX_VOID(TalesSystemView, BoxRewardNodeRefreshListCellCallback, 0, obj, index, kind);
    // Needed before the cast to unsigned: -1 would become 4294967295, and adding 1 would wrap it
    // to 0, giving the position (0, 0).
    if (index < 0) return;
    auto model = TalesViewModel();
    const auto [x, y] = TalesBoxPos(static_cast<uint32_t>(index), kind);
    // The status number is passed on unchanged, so RewardStatusType and ThreeStatusType have to
    // agree on what each value means. It is set before the reward lookup, so a box without a
    // reward row still shows its status.
    ThreeStatusButton::SetButtonStatus(obj, static_cast<ThreeStatusButton::ThreeStatusType>(model->GetBoxRewardStatusByPos(x, y)));
    const tvrtemplate::TALESREWARDS* reward = TemplateManager::GetInstance()->GetTALESREWARDS(model->GetBoxRewardIdByPos(x, y));
    if (!reward) return;
    auto item = ItemDataManager::GetInstance()->GetItem(reward->item_type, reward->item_id, 0);
    // An unknown item gives icon 0, and the count is still written.
    ThreeStatusButton::SetIcon(obj, item ? item->icon : 0);
    ThreeStatusButton::SetCount(obj, reward->item_num);
}

void TalesSystemView::OnBoxRewardButtonCallback(engine::GameObject* obj, TalesSystem_UIRoot::BoxRewardType kind) {
    HOTFIX_VOID(TalesSystemView, OnBoxRewardButtonCallback, 0, obj, kind);
    uint32_t i = 0;
    if (!TalesIndexOf(obj, i)) return;
    auto model = TalesViewModel();
    const auto [x, y] = TalesBoxPos(i, kind);
    // The status comes from the model at the moment of the click, not from what the cell last
    // drew. An unearned box shows a tip worded for its row or column, a receivable one sends the
    // claim, and other statuses do nothing.
    switch (model->GetBoxRewardStatusByPos(x, y)) {
        case RewardStatusType::CanNotReceive:
            BubbleTipsModel::Show(activitytext::Localized(kind == BoxKind::Horizontal ? kTextRowNotEarned : kTextColumnNotEarned), {});
            break;
        case RewardStatusType::CanReceive:
            MsgProxyManager::GetRequired<TalesSystemMsgProxy>()->SendBoxRewardGet(model->GetTalesId(), x, y);
            break;
        default: break;
    }
}

void TalesSystemView::TaskNodeInitListCellCallback(engine::GameObject* obj) {
    HOTFIX_VOID(TalesSystemView, TaskNodeInitListCellCallback, 0, obj);
    TalesTaskListNode_ItemNode node(obj);
    engine::Ref<TalesSystemView> self(this);
    // The click arrives on a child button, but the index is in the name of the cell's root, so the
    // root is captured and handed on in place of the clicked object.
    engine::Ref<engine::GameObject> root(obj);
    auto onChest = [self, root](engine::GameObject*) {
        if (self && root) self->OnTaskButtonCallback(root.get());
    };
    // The chest and the three status buttons share one handler, which decides by the task's
    // status; buttons absent from the node are skipped.
    for (const auto* button : {&node.ChestIcon, &node.CanReceive_Button, &node.CanNotReceive_Button, &node.AlreadyReceive_Button})
        if (*button) RegisterButtonClick(button->get(), DelegateUtils::GameObjectDelegate(onChest));
}

void TalesSystemView::TaskNodeRefreshListCellCallback(engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(TalesSystemView, TaskNodeRefreshListCellCallback, 0, obj, index);
    if (index < 0) return;
    auto model = TalesViewModel();
    TemplateManager* tables = TemplateManager::GetInstance();
    const uint32_t taskId = model->GetTaskIdByIndex(static_cast<uint32_t>(index));
    // The book supplies the task, whose group and icon fields select the group and people rows;
    // the TALES row is found by the task id. All four must exist before anything is drawn, so a
    // cell is never half filled from incomplete data.
    auto task = model->GetPBTalesByTaskId(taskId);
    const tvrtemplate::TALES* row = tables->GetTALES(taskId);
    const tvrtemplate::TALESGROUP* group = task ? tables->GetTALESGROUP(task->group) : nullptr;
    const tvrtemplate::PEOPLE* people = task ? TalesPeople(task->icon) : nullptr;
    if (!task || !row || !group || !people) return;
    TalesTaskListNode_ItemNode node(obj);
    ThreeStatusButton::SetButtonStatus(obj, static_cast<ThreeStatusButton::ThreeStatusType>(model->GetRewardStatusByTaskId(taskId)));
    SetText(node.TaskNameNode.get(), row->txt_tales_des);
    // Progress comes from the server's task and the target from the table: 2 of 5 reads "2/5".
    SetText(node.NumberNode.get(), std::to_string(task->curr) + "/" + std::to_string(row->tales_require_num));
    SetText(node.Favor.get(), std::to_string(group->addlove));
    // The portrait is set on the "PortraitImage" child, and only if the head node carries a
    // PlayerAvatar.
    if (node.PlayerHeadNode && node.PlayerHeadNode->GetComponent<PlayerAvatar>())
        SetSprite(Global::GetGameObjectNoErrorLog(node.PlayerHeadNode.get(), "PortraitImage"), people->icon);
    NormalCircleList* stamps = node.TalesIconNode ? node.TalesIconNode->GetComponent<NormalCircleList>() : nullptr;
    if (!stamps) return;
    engine::Ref<TalesSystemView> self(this);
    // Registered on each refresh because a reused cell may now show a different task. It has to
    // precede the list refresh below, or the stamps would be drawn with the task id captured
    // earlier.
    stamps->RegisterCellRefresh(NormalCircleList::ListCellCallback([self, taskId](engine::GameObject* cell, int32_t j) {
        if (self) self->TaskNodeGirdNnodeRefreshListCellCallback(taskId, cell, j);
    }));
    stamps->RefreshListByCellCount(static_cast<int32_t>(group->stampid.size()), false, true);
}

void TalesSystemView::TaskNodeGirdNnodeRefreshListCellCallback(uint32_t taskId, engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(TalesSystemView, TaskNodeGirdNnodeRefreshListCellCallback, 0, taskId, obj, index);
    // Task and group are looked up afresh by id instead of being captured, so a stamp redrawn
    // after a new book uses the current data, and a task no longer in the book draws nothing.
    auto task = TalesViewModel()->GetPBTalesByTaskId(taskId);
    const tvrtemplate::TALESGROUP* group = task ? TemplateManager::GetInstance()->GetTALESGROUP(task->group) : nullptr;
    // The index is checked against the group's own stamps: with 3 stamps, 0 to 2 pass.
    if (!group || index < 0 || static_cast<size_t>(index) >= group->stampid.size()) return;
    const tvrtemplate::TALESSTAMP* stamp = TemplateManager::GetInstance()->GetTALESSTAMP(group->stampid[static_cast<size_t>(index)]);
    engine::GameObject* active = engine::IsAlive(obj) ? Global::GetGameObjectNoErrorLog(obj, "ActiveNode") : nullptr;
    if (stamp && active) SetSprite(active, stamp->icon);
}

void TalesSystemView::OnTaskButtonCallback(engine::GameObject* root) {
    HOTFIX_VOID(TalesSystemView, OnTaskButtonCallback, 0, root);
    uint32_t i = 0;
    if (!TalesIndexOf(root, i)) return;
    auto model = TalesViewModel();
    const uint32_t taskId = model->GetTaskIdByIndex(i);
    // An unfinished task leads to the place named by its tales_path, if it has one; a receivable
    // one sends the claim. Other statuses ignore the click.
    switch (model->GetRewardStatusByTaskId(taskId)) {
        case RewardStatusType::CanNotReceive: {
            const tvrtemplate::TALES* row = TemplateManager::GetInstance()->GetTALES(taskId);
            if (row && !row->tales_path.empty()) ModelManager::GetRequired<InnerLinkModel>()->TryShowInnerLinkView(row->tales_path);
            break;
        }
        case RewardStatusType::CanReceive:
            MsgProxyManager::GetRequired<TalesSystemMsgProxy>()->SendTaskRewardGet(model->GetTalesId(), taskId);
            break;
        default: break;
    }
}

void TalesSystemView::TalesSystemModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(TalesSystemView, TalesSystemModelRefresh, 0, type, param);
    if (!mTalesSystem_UIRoot) return;
    switch (static_cast<TalesSystemModelType>(type)) {
        // A new book redraws the grid, both strips and the visible task cells, leaving the task
        // list's cell count as it was.
        case TalesSystemModelType::PBTBookInfoACK: mTalesSystem_UIRoot->Refresh(-1); break;
        case TalesSystemModelType::PBTRewardGetACK: {
            // The pointer form of any_cast returns null when param holds another type, where the
            // reference form would throw. The type must match exactly, shared_ptr included.
            const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBTRewardGetACK>>(&param);
            // A nonzero ret ends here without a popup. No list is redrawn for this reply in either
            // case; the task's chest changes when the next book comes.
            if (!ack || !*ack || (*ack)->ret != 0) break;
            auto task = TalesViewModel()->GetPBTalesByTaskId((*ack)->tales_id);
            const tvrtemplate::PEOPLE* people = task ? TalesPeople(task->icon) : nullptr;
            if (!people) break;
            auto bundle = std::make_shared<Bundle>();
            bundle->SetValue("value", (*ack)->love).SetValue("peopleId", people->id);
            UIManager::GetInstance()->Show(LOVE_ADD_VIEW_NAME, bundle);
            break;
        }
        case TalesSystemModelType::PBTBookRewardACK: {
            // Runs before the reply is examined, so the grid and strips are redrawn even when the
            // claim failed. The task list is not touched.
            mTalesSystem_UIRoot->RefreshTales();
            const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBTBookRewardACK>>(&param);
            if (!ack || !*ack || (*ack)->ret != 0) break;
            const tvrtemplate::TALESREWARDS* reward =
                TemplateManager::GetInstance()->GetTALESREWARDS(TalesViewModel()->GetGirdRewardId((*ack)->x, (*ack)->y));
            if (!reward) break;
            auto item = std::make_shared<tvrprotocol::PBItemDis>();
            item->category = reward->item_type;
            item->id = reward->item_id;
            item->num = reward->item_num;
            auto bundle = std::make_shared<Bundle>();
            bundle->SetValue("list_pbitemdis", std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>{item});
            UICommonCollectionConfirm::Show(bundle, true);
            break;
        }
        default: break;
    }
}

void TalesSystemView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(TalesSystemView, SetSprite, 0, obj, assetId);
    // Null or destroyed objects are skipped here, which lets callers pass optional nodes without
    // testing them first.
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, static_cast<int32_t>(assetId), false, {});
}

void TalesSystemView::SetText(engine::GameObject* obj, uint32_t key) {
    HOTFIX_VOID(TalesSystemView, SetText, 0, obj, key);
    // This overload takes a text key and localizes it; the string overload below writes its text
    // as given.
    if (engine::IsAlive(obj)) Global::SetItemText(obj, activitytext::Localized(key));
}

void TalesSystemView::SetText(engine::GameObject* obj, const std::string& text) {
    // The 1 tells this overload apart from the one above, which uses 0 under the same name.
    HOTFIX_VOID(TalesSystemView, SetText, 1, obj, text);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, text);
}

HOTFIX_EXPOSE(TalesSystemView, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable, isInitData);

}  // namespace client
