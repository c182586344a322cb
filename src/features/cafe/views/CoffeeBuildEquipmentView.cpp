/*
 * Shows the cafe's equipment as a scrolling list and sends the unlock and upgrade requests. When
 * the view becomes visible it sorts the module's own equipment list, and the circle list then asks
 * for cells by index into that same list. Each cell object gets one EquipmentItem, kept in a map
 * and redrawn for whatever equipment its index names. Model events redraw and re-sort while the
 * view is visible, and each item also redraws itself when the coin amount changes. Callbacks that
 * may arrive late hold a weak reference to a shared self pointer, which the destructors set to
 * null.
 */
#include "features/cafe/views/CoffeeBuildEquipmentView.h"

#include <algorithm>
#include <string>

#include "config/tables/rows/CafeLevelTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/CanvasGroup.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildEquipmentData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/DishViewNodes.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/lobbystate/RedDotModel.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {
using EquipListState = CoffeeBuildEquipmentData::State;

// Takes a path below root, with slashes for deeper levels, such as "ButtonDisable/Text". A null
// root or an unmatched path gives null, which callers have to expect.
engine::GameObject* EquipListAt(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The two escaped bytes are the UTF-8 multiplication sign, so 250 becomes "×250". With red set,
// that whole text is placed into kRedFormat.
std::string EquipListPrice(uint32_t amount, bool red) {
    const std::string price = "\xC3\x97" + std::to_string(amount);
    return red ? cafetext::Format(CoffeeBuildEquipmentView::kRedFormat, {price}) : price;
}
}  // namespace

// ---- the cell

CoffeeBuildEquipmentView::EquipmentItem::EquipmentItem(engine::GameObject* cell)
    : GameActor(cell), root(cell), mAlive(std::make_shared<EquipmentItem*>(this)) {
    name = EquipListAt(cell, "TitleText");
    titleBg = EquipListAt(cell, "TitleBg");
    icon = EquipListAt(cell, "Icon");
    desc = EquipListAt(cell, "CommonText");
    levelTitle = EquipListAt(cell, "LevelText");
    level = EquipListAt(cell, "LevelTextValue");
    buttonDisable = EquipListAt(cell, "ButtonDisable");
    buttonDisableLock = EquipListAt(cell, "ButtonDisableLock");
    unlockButton = EquipListAt(cell, "ButtonUnlock");
    upgradeButton = EquipListAt(cell, "ButtonUpgrade");
    costTitle = EquipListAt(cell, "CostText");
    cost = EquipListAt(cell, "CostText/CostTextValue");
    unlockCondition = EquipListAt(cell, "ButtonDisable/Text");
    unlockDisableCondition = EquipListAt(cell, "ButtonDisableLock/Text");
    // These texts and the two images below are what SetItemGray changes; buttons, level and cost
    // keep their look.
    grayText = {name, desc};
    // Only nodes that exist and carry an Image are collected.
    for (engine::GameObject* go : {icon.get(), titleBg.get()})
        if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) grayImage.emplace_back(image);
    userDataModel = ModelManager::GetRequired<UserDataModel>();
    // Removing first leaves a single registration under this GUID.
    userDataModel->RemoveDelegate(GetGUID());
    userDataModel->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &EquipmentItem::UserDataRefresh));
}

// Clearing the shared self pointer tells an icon callback that the item is gone, even if that
// callback already holds a strong reference. The delegate is dropped here as well, for an item
// destroyed without a Destory call.
CoffeeBuildEquipmentView::EquipmentItem::~EquipmentItem() {
    *mAlive = nullptr;
    if (userDataModel) userDataModel->RemoveDelegate(GetGUID());
}

// Draws the whole cell from the equipment's current state. The pointer is taken by value, so a
// caller may pass the item's own data member to redraw it, as UserDataRefresh and RefreshEquipment
// do. With null data the cell is left as it was.
void CoffeeBuildEquipmentView::EquipmentItem::ShowData(std::shared_ptr<CoffeeBuildEquipmentData> equipment) {
    data = std::move(equipment);
    if (!data || !root) return;
    // Alpha 0 hides the cell while its object stays active.
    auto* group = AddComponentIfNotExist<engine::CanvasGroup>(root.get());
    group->SetAlpha(0.0f);
    tvrtemplate::EQUIPMENT* row = data->equip();
    tvrtemplate::EGROUP* line = data->group();
    // The cell shows once its icon is there; an icon that never loads leaves it transparent.
    std::weak_ptr<EquipmentItem*> weak = mAlive;
    // Lives on the heap because copies of the callback must share one flag; only the first call of
    // this load turns the cell visible.
    auto shown = std::make_shared<bool>(false);
    UIAssetSpecify::LoadAndSetSprite(icon.get(), row ? static_cast<int32_t>(row->icon_id) : 0, false,
                                     LoadAssetByIDCallBack([weak, shown](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
                                         auto p = weak.lock();
                                         // Checks in order that the item still exists, that this
                                         // load has not shown the cell yet, and that the cell
                                         // object is still there.
                                         if (!p || !*p || *shown || !(*p)->root) return;
                                         *shown = true;
                                         if (auto* g = (*p)->root->GetComponent<engine::CanvasGroup>()) g->SetAlpha(1.0f);
                                     }));
    auto text = [this](const engine::Ref<engine::GameObject>& node, const std::string& value) {
        if (node) SetItemText(node.get(), value);
    };
    text(name, dishnodes::Text(row ? row->txt_name : 0));
    text(desc, dishnodes::Text(row ? row->txt_equipment_info : 0));
    text(level, std::to_string(row ? row->level : 0));
    const EquipListState state = data->state();
    if (state == EquipListState::InUse) return;  // drawn as it last was: unlocked, its buttons untouched
    // Exactly one of the four button nodes is left on, so a reused cell cannot keep the button of
    // its previous state.
    auto only = [this](engine::GameObject* button) {
        for (engine::GameObject* go : {buttonDisable.get(), buttonDisableLock.get(), unlockButton.get(), upgradeButton.get()})
            dishnodes::Show(go, go == button);
    };
    auto levelShown = [this](bool show) {
        dishnodes::Show(levelTitle.get(), show);
        dishnodes::Show(level.get(), show);
    };
    const std::string levelFormat = dishnodes::Text(kCafeLevelText);
    // A missing table row or group line counts as 0 for prices and levels.
    const uint32_t levelUp = row ? row->levelup_cash : 0;
    const uint32_t unlockCash = line ? line->unlock_cash : 0;
    std::string condition;
    switch (state) {
        // The condition comes from the group line: with an unlock_level of 12, the text shows 12
        // in the level format. The level is hidden and the cost emptied.
        case EquipListState::Locked:
            levelShown(false);
            dishnodes::Show(costTitle.get(), false);
            text(cost, std::string());
            only(buttonDisableLock.get());
            condition = cafetext::Format(levelFormat, {std::to_string(line ? line->unlock_level : 0)});
            break;
        // The price shown is for the next level, red only when coins are short as well. The
        // condition here is the row's unlock_cafe_lv, not the group's unlock_level.
        case EquipListState::NoCafeLvUnlocked:
        case EquipListState::NoCoinAndCafeLvUnlocked:
            levelShown(true);
            dishnodes::Show(costTitle.get(), true);
            text(cost, EquipListPrice(levelUp, state == EquipListState::NoCoinAndCafeLvUnlocked));
            only(buttonDisable.get());
            condition = cafetext::Format(levelFormat, {std::to_string(row ? row->unlock_cafe_lv : 0)});
            break;
        // The cost text needs no clearing, as its node is a child of the cost title and disappears
        // with it.
        case EquipListState::MaxLevel:
            levelShown(true);
            dishnodes::Show(costTitle.get(), false);
            only(buttonDisable.get());
            condition = dishnodes::Text(kMaxLevelText);
            break;
        // The price is the group's unlock_cash, since there is no level yet to upgrade from; the
        // level stays hidden.
        case EquipListState::NoCoinCanUnlock:
        case EquipListState::CanUnlock:
            levelShown(false);
            dishnodes::Show(costTitle.get(), true);
            text(cost, EquipListPrice(unlockCash, state == EquipListState::NoCoinCanUnlock));
            only(unlockButton.get());
            break;
        case EquipListState::NoCoinUnlocked:
        case EquipListState::Unlocked:
            levelShown(true);
            dishnodes::Show(costTitle.get(), true);
            text(cost, EquipListPrice(levelUp, state == EquipListState::NoCoinUnlocked));
            only(upgradeButton.get());
            break;
        case EquipListState::InUse: break;
    }
    // The locked state has its own caption node. For the states with an active button the
    // condition is empty, which wipes the reason left by an earlier drawing.
    text(state == EquipListState::Locked ? unlockDisableCondition : unlockCondition, condition);
    // Called with false as well, to take the grey off a cell that last showed locked equipment.
    SetItemGray(state == EquipListState::Locked);
}

void CoffeeBuildEquipmentView::EquipmentItem::SetItemGray(bool gray) {
    for (const auto& t : grayText)
        if (t) SetTextGray(t.get(), gray);
    for (const auto& image : grayImage)
        if (image) SetGray(image.get(), gray);
}

// A change in coins can alter both the state and the colour of the price, so the cell is drawn
// again in full. An item that has no data yet ignores the event, since ShowData returns at once.
void CoffeeBuildEquipmentView::EquipmentItem::UserDataRefresh(int32_t type, std::any) {
    if (type == static_cast<int32_t>(UserDataModelType::UpdateResource_Coin)) ShowData(data);
}

// Only ends the subscription; the cell object is left alone, and the item itself goes when the map
// is cleared.
void CoffeeBuildEquipmentView::EquipmentItem::Destory() {
    if (userDataModel) userDataModel->RemoveDelegate(GetGUID());
}

// ---- the view

CoffeeBuildEquipmentView::CoffeeBuildEquipmentView(engine::GameObject* node, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(node, id), uICoffeeBuild(root), mAlive(std::make_shared<CoffeeBuildEquipmentView*>(this)) {
    model = ModelManager::GetRequired<CoffeeBuildModule>();
    shopLevel = EquipListAt(node, "LevelTextValue");
    if (engine::GameObject* list = EquipListAt(node, "ScrollViewEquip")) {
        deviceCircleList = list->GetComponent<NormalCircleList>();
        // The list may call back after the view is gone, so the callback holds a weak reference
        // and not this.
        std::weak_ptr<CoffeeBuildEquipmentView*> weak = mAlive;
        if (deviceCircleList)
            deviceCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([weak](engine::GameObject* cell, int32_t index) {
                if (auto p = weak.lock(); p && *p) (*p)->OnCircleListRefreshCellCallback(cell, index);
            }));
    }
    buttonBack = FindChildObject(node, ButtonBack);
    if (buttonBack)
        RegisterButtonClick(buttonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildEquipmentView::OnButtonBackClick),
                            true);
    HOTFIX_CTOR(CoffeeBuildEquipmentView, 0, node, root, id);
}

// Destory and hiding the view drop the same delegate; this covers a view destroyed without either.
CoffeeBuildEquipmentView::~CoffeeBuildEquipmentView() {
    *mAlive = nullptr;
    if (model) model->RemoveDelegate(GetGUID());
}

// Sorts the module's list in place, not a copy, because OnCircleListRefreshCellCallback reads that
// list by cell index. Other readers of EquipmentList see the new order too.
void CoffeeBuildEquipmentView::SortModelList() {
    HOTFIX_VOID(CoffeeBuildEquipmentView, SortModelList, 0);
    auto equipment = model->GetModuleComponent<CoffeeBuildModuleEquipment>();
    if (!equipment) return;
    auto& list = const_cast<std::vector<std::shared_ptr<CoffeeBuildEquipmentData>>&>(equipment->EquipmentList());
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return SortEquipList(a, b) < 0; });
}

// Showing the view rebuilds it from the start, and model events are received only until it is
// hidden again.
void CoffeeBuildEquipmentView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildEquipmentView, OnSelfVisible, 0, isActive);
    CoffeeBuildBaseView::OnSelfVisible(isActive);
    const bool camera = CoffeeBuildCameraManager::HasInstance();
    if (isActive) {
        ModelManager::GetRequired<RedDotModel>()->SetServerRedDot(ServerRedDotType::CAFE_EQUIPMENT, 0);
        // Old items go first and the sort comes before the list refresh, so that new cells are
        // bound in the final order.
        ClearEquipItem();
        SortModelList();
        auto equipment = model->GetModuleComponent<CoffeeBuildModuleEquipment>();
        const size_t count = equipment ? equipment->EquipmentList().size() : 0;
        if (deviceCircleList) deviceCircleList->RefreshListByCellCount(static_cast<int32_t>(count), false, true);
        model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &CoffeeBuildEquipmentView::OnDataRefresh));
        auto manage = model->GetModuleComponent<CoffeeBuildModuleManage>();
        if (shopLevel) SetItemText(shopLevel.get(), std::to_string(manage ? manage->GetShopAttrLevel(CoffeeShopAttrType::Level) : 0));
        if (camera) CoffeeBuildCameraManager::GetInstance()->SetCurrentCameraShow(false);
    } else {
        if (camera) CoffeeBuildCameraManager::GetInstance()->SetCurrentCameraShow(true);
        model->RemoveDelegate(GetGUID());
    }
}

// Only an unlock or an upgrade matters here. When param holds no uint32_t id, the single cell is
// skipped, but the list is still sorted and refreshed.
void CoffeeBuildEquipmentView::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildEquipmentView, OnDataRefresh, 0, type, param);
    if (type != static_cast<int32_t>(CoffeeBuildRefreshType::OnEquipmentUnlocked) &&
        type != static_cast<int32_t>(CoffeeBuildRefreshType::OnEquipmentUpgrade))
        return;
    if (const auto* id = std::any_cast<uint32_t>(&param)) RefreshEquipment(*id);
    // The event may have changed the equipment's sort index, so the order is renewed before the
    // visible cells are read again by index.
    SortModelList();
    if (deviceCircleList) deviceCircleList->RefreshNowShowList();
}

// Looks through the existing cells for the one showing this group and stops at the first match. If
// no cell shows it, nothing is drawn; its data is read when a cell is next bound to it.
void CoffeeBuildEquipmentView::RefreshEquipment(uint32_t eGroupId) {
    HOTFIX_VOID(CoffeeBuildEquipmentView, RefreshEquipment, 0, eGroupId);
    for (const auto& [cell, item] : equipmentItemList)
        if (item->data && item->data->GetGroupId() == eGroupId) {
            item->ShowData(item->data);
            return;
        }
}

// Leaves closing to the parent: switching all its menu toggles off takes the place of hiding this
// view directly.
void CoffeeBuildEquipmentView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildEquipmentView, OnButtonBackClick, 0, go);
    if (uICoffeeBuild) uICoffeeBuild->SetAllMenuToggleOff();
}

void CoffeeBuildEquipmentView::OnEquipmentClick(EquipmentItem* item) { HOTFIX_VOID(CoffeeBuildEquipmentView, OnEquipmentClick, 0, item); }

// The state is read at the click, not remembered from the last drawing. Both NoCoin states send
// the same request as their counterparts with enough coins, and states without an active button
// send nothing.
void CoffeeBuildEquipmentView::OnButtonClick(EquipmentItem* item) {
    HOTFIX_VOID(CoffeeBuildEquipmentView, OnButtonClick, 0, item);
    if (!item || !item->data) return;
    const uint32_t groupId = item->data->GetGroupId();
    switch (item->data->state()) {
        case EquipListState::CanUnlock:
        case EquipListState::NoCoinCanUnlock: MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendEquipmentUnlock(groupId); break;
        case EquipListState::Unlocked:
        case EquipListState::NoCoinUnlocked: MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendEquipmentUpgrade(groupId); break;
        default: break;
    }
}

// Higher sort index first, and equal indexes by lower group id. Index and group pairs (5, 20), (5,
// 10) and (7, 30) end up as groups 30, 10, 20. A negative result puts a first, which is what
// SortModelList tests for; comparing instead of subtracting avoids overflow.
int32_t CoffeeBuildEquipmentView::SortEquipList(const std::shared_ptr<CoffeeBuildEquipmentData>& a,
                                                const std::shared_ptr<CoffeeBuildEquipmentData>& b) {
    HOTFIX_STATIC_FN(CoffeeBuildEquipmentView, SortEquipList, 0, a, b);
    const int32_t ia = a->GetSortIndex(), ib = b->GetSortIndex();
    if (ia > ib) return -1;
    if (ia < ib) return 1;
    const uint32_t ga = a->GetGroupId(), gb = b->GetGroupId();
    if (ga > gb) return 1;
    if (ga < gb) return -1;
    return 0;
}

// Binds a cell to the equipment at index. The index must refer to the module's list as it is
// sorted now.
void CoffeeBuildEquipmentView::OnCircleListRefreshCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(CoffeeBuildEquipmentView, OnCircleListRefreshCellCallback, 0, cell, index);
    auto equipment = model->GetModuleComponent<CoffeeBuildModuleEquipment>();
    // The negative test has to stand before the cast, which would turn -1 into a huge size_t.
    if (!equipment || index < 0 || static_cast<size_t>(index) >= equipment->EquipmentList().size()) {
        Log::LogError("CoffeeBuildManageDevice.OnCircleListRefreshCellCallback: index out of range");
        return;
    }
    // Keyed by the cell object and not by index, because the list reuses a cell for different
    // indexes. Click handlers are registered only when the item is created, so scrolling does not
    // add more.
    auto it = equipmentItemList.find(cell);
    if (it == equipmentItemList.end()) {
        auto item = std::make_unique<EquipmentItem>(cell);
        // The item's address stays the same when its unique_ptr moves into the map, so the
        // handlers can keep this pointer. They read the item's data at the click and so act on the
        // equipment shown then.
        EquipmentItem* raw = item.get();
        std::weak_ptr<CoffeeBuildEquipmentView*> weak = mAlive;
        auto onIcon = DelegateUtils::GameObjectDelegate([weak, raw](engine::GameObject*) {
            if (auto p = weak.lock(); p && *p) (*p)->OnEquipmentClick(raw);
        });
        auto onButton = DelegateUtils::GameObjectDelegate([weak, raw](engine::GameObject*) {
            if (auto p = weak.lock(); p && *p) (*p)->OnButtonClick(raw);
        });
        if (raw->icon) Global::RegisterButtonClick(raw->icon.get(), onIcon, true);
        if (raw->upgradeButton) Global::RegisterButtonClick(raw->upgradeButton.get(), onButton, true);
        if (raw->unlockButton) Global::RegisterButtonClick(raw->unlockButton.get(), onButton, true);
        it = equipmentItemList.emplace(cell, std::move(item)).first;
    }
    it->second->ShowData(equipment->EquipmentList()[static_cast<size_t>(index)]);
}

// Each item ends its coin subscription through Destory before the map deletes it.
void CoffeeBuildEquipmentView::ClearEquipItem() {
    HOTFIX_VOID(CoffeeBuildEquipmentView, ClearEquipItem, 0);
    for (const auto& [cell, item] : equipmentItemList) item->Destory();
    equipmentItemList.clear();
}

// The items and the model delegate go before the base class cleans up.
void CoffeeBuildEquipmentView::Destory() {
    HOTFIX_VOID(CoffeeBuildEquipmentView, Destory, 0);
    ClearEquipItem();
    model->RemoveDelegate(GetGUID());
    CoffeeBuildBaseView::Destory();
}

// Null means that no equipment has been bound to this cell since the last clear. The map keeps
// ownership, so the pointer is good only until ClearEquipItem.
CoffeeBuildEquipmentView::EquipmentItem* CoffeeBuildEquipmentView::GetEquipmentItem(engine::GameObject* cell) {
    HOTFIX_FN(CoffeeBuildEquipmentView, GetEquipmentItem, 0, cell);
    auto it = equipmentItemList.find(cell);
    return it == equipmentItemList.end() ? nullptr : it->second.get();
}

HOTFIX_EXPOSE(CoffeeBuildEquipmentView, BaseProxy_OnSelfVisible, BaseProxy_Destory);

}  // namespace client
