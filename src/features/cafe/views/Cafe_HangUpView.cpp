/*
 * Runs the cafe's cooking and cabinet screen: the dishes in the bag, the cabinet's positions page
 * by page, its upgrade and the batch being cooked. Init wires the buttons and lists once and then
 * draws everything through RefreshShowUI. Taps send requests or open windows; the answers arrive
 * as model events while the view is enabled and redraw it. The list cells read mMenuFoods,
 * nowCapBoardPageIndex and isSetItem, so these must be set before a list is refreshed. While a
 * batch cooks, a tween moves the bar and a self-renewing timer keeps the countdown and the
 * speed-up price current.
 */
#include "features/cafe/views/Cafe_HangUpView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/DBItemDataBase.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "engine/base/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/proxy/Cafe_HangUpMsgProxy.h"
#include "features/cafe/views/Cafe_HangUp_UIRoot.h"
#include "features/cafe/views/HangUpViewSupport.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/AddAndSubtract.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/RecycledCellList.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

using HangUpFoodType = CoffeeBuildConfig::FoodType;
using HangUpOp = Cafe_HangUpMsgProxy::REQEnum;

constexpr uint32_t kHangUpResourceType = 6;
constexpr uint32_t kHangUpCashId = 3;
constexpr uint32_t kHangUpCoinId = 4;
// Keys into the global table, both read by GetQuickCost: the seconds one paid step covers and the
// cash a step costs.
constexpr uint32_t kQuickSecondsGlobal = 178;
constexpr uint32_t kQuickCashGlobal = 179;

// Text ids, looked up through CabinetText or handed to the SetText overload that takes an id.
constexpr uint32_t kCabinetCoinsShortText = 77;
constexpr uint32_t kCabinetCashShortText = 194;
constexpr uint32_t kCabinetLockText = 660;
constexpr uint32_t kCabinetCafeLevelText = 661;
constexpr uint32_t kCabinetUpgradedText = 662;
constexpr uint32_t kCabinetArrangeText = 780;
constexpr uint32_t kCabinetCookingTitle = 785;
constexpr uint32_t kCabinetCookedTitle = 787;
constexpr uint32_t kCabinetQuickAsk = 1085;
constexpr uint32_t kCabinetArrangeDoneText = 1086;
constexpr uint32_t kCabinetNoDishText = 1107;
constexpr uint32_t kCabinetSoldOutText = 1122;

std::string CabinetText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

void CabinetTip(const std::string& text) { BubbleTipsModel::Show(text, {}); }

std::shared_ptr<Cafe_HangUpModel> CabinetModel() { return ModelManager::GetRequired<Cafe_HangUpModel>(); }

// Whole hours (beyond 23 too), minutes and seconds, two digits at least each.
std::string CabinetClock(int64_t seconds) {
    // A time already past counts as zero: -5 gives 00:00:00, while 90061 seconds give 25:01:01.
    // Even the largest int64 has only 16 hour digits, so 48 characters are enough.
    seconds = std::max<int64_t>(0, seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

tvrtemplate::CAFELV* CabinetCafeLevelRow() {
    auto manage = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleManage>();
    return manage ? TemplateManager::GetInstance()->GetCafeLvByLevel(static_cast<uint32_t>(manage->GetCafeLevel())) : nullptr;
}

// The row follows the cabinet's present id, so it is looked up anew for each use and must not be
// kept across an upgrade. It can be null, and the callers test for that.
tvrtemplate::CABINET* CabinetNowRow() { return TemplateManager::GetInstance()->GetCABINET(CabinetModel()->GetNowCapBoardId()); }

engine::GameObject* CabinetCellNode(engine::GameObject* cell, const char* name) {
    return engine::IsAlive(cell) ? Global::GetGameObjectNoErrorLog(cell, name) : nullptr;
}

uint32_t CabinetOwned(uint32_t id) { return ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(kHangUpResourceType, id); }

}  // namespace

Cafe_HangUpView::Cafe_HangUpView() {
    // The tick is built once and kept, so that RemoveTimer is given the same delegate as AddTimer.
    mCostTick = DelegateUtils::VoidDelegate::Method(this, &Cafe_HangUpView::RefreshCostSlider);
    HOTFIX_CTOR(Cafe_HangUpView, 0);
}

Cafe_HangUpView::~Cafe_HangUpView() {
    // The tween and the timer would otherwise go on running after the view is gone. HasInstance
    // keeps a late teardown from asking for a timer manager that no longer exists.
    KillTween();
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mCostTick);
}

ClientOrientation Cafe_HangUpView::GetRequireOrientation() {
    HOTFIX_FN(Cafe_HangUpView, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void Cafe_HangUpView::Init(std::any param) {
    HOTFIX_VOID(Cafe_HangUpView, Init, 0, param);
    UIDialog::Init(param);
    // Init can run more than once on the same view; the guard keeps it from building the root and
    // registering the callbacks a second time.
    if (!isInitData) {
        isInitData = true;
        mCafe_HangUp_UIRoot = std::make_unique<Cafe_HangUp_UIRoot>(gameObject());
        auto* n = mCafe_HangUp_UIRoot->GetCafe_HangUp_UI_GameObjects();
        using D = DelegateUtils::GameObjectDelegate;
        RegisterButtonClick(n->Doing_button_now.get(), D::Method(this, &Cafe_HangUpView::OnDoing_Button_NowCallBack));
        RegisterButtonClick(n->button_finish.get(), D::Method(this, &Cafe_HangUpView::OnDoing_button_finish_NowCallBack));
        RegisterButtonClick(n->ButtonBack.get(), D::Method(this, &Cafe_HangUpView::OnButtonBackCallBack));
        RegisterButtonClick(n->button_noupdate.get(), D::Method(this, &Cafe_HangUpView::Onbutton_noupdateCallBack));
        RegisterButtonClick(n->button_cantupdate.get(), D::Method(this, &Cafe_HangUpView::Onbutton_cantupdateCallBack));
        RegisterButtonClick(n->button_update.get(), D::Method(this, &Cafe_HangUpView::Onbutton_updateCallBack));
        RegisterButtonClick(n->ButtonArrange.get(), D::Method(this, &Cafe_HangUpView::OnButtonArrangeCallBack));
        RegisterButtonClick(n->Arrow_1.get(), D::Method(this, &Cafe_HangUpView::OnRightButtonCallBack));
        RegisterButtonClick(n->Arrow.get(), D::Method(this, &Cafe_HangUpView::OnLeftButtonCallBack));
        // The place in this array is the food type the toggle filters by, so the order must follow
        // the FoodType values from 0 to 5.
        const engine::Ref<engine::GameObject>* toggles[] = {&n->Toggle_0, &n->Toggle_1, &n->Toggle_2, &n->Toggle_3, &n->Toggle_4, &n->Toggle_5};
        for (int32_t k = 0; k < 6; ++k) {
            engine::GameObject* go = toggles[k]->get();
            auto* toggle = go ? go->GetComponent<engine::Toggle>() : nullptr;
            if (!toggle) continue;
            const auto type = static_cast<HangUpFoodType>(k);
            // The listener is told of a toggle going off as well; only one turned on redraws the
            // menu.
            toggle->onValueChanged.AddListener(go, [this, type](bool isOn) {
                if (isOn) MenuToggleCallback(type);
            });
        }
        // Cells are wired in the init callbacks and filled in the refresh callbacks, so a cell
        // used again for another index keeps its click handler.
        if (auto& list = mCafe_HangUp_UIRoot->mMenuNormalCircleList) {
            list->RegisterCellRefresh(RecycledCellList::ListCellCallback::Method(this, &Cafe_HangUpView::MenuItemRefreshCallback));
            list->RegisterInitListCellCallback(RecycledCellList::ListCellInitCallback::Method(this, &Cafe_HangUpView::MenuItemInitCallback));
        }
        if (auto& list = mCafe_HangUp_UIRoot->mCapBoardNormalCircleList) {
            list->RegisterCellRefresh(RecycledCellList::ListCellCallback::Method(this, &Cafe_HangUpView::CapBoardItemRefreshCallback));
            list->RegisterInitListCellCallback(
                RecycledCellList::ListCellInitCallback::Method(this, &Cafe_HangUpView::CapBoardItemInitCallback));
        }
    }
    // Each showing starts at the first cabinet page. The page is set before RefreshShowUI, since
    // the board's cell count and slots depend on it.
    nowCapBoardPageIndex = 0;
    RefreshShowUI();
    // A uint32_t is the group id that OnMenuItemCallBack stores before it opens the cooking view;
    // another parameter, or none, ends here. The pointer refers to this call's own copy of param,
    // so clearing the stored one below doesn't touch it.
    const auto* group = std::any_cast<uint32_t>(&param);
    if (!group) return;
    SetInitParam(std::any{});
    auto model = CabinetModel();
    auto dish = model->GetPBCafeFoodByFGroupId(*group);
    if (!dish) return;
    // With nothing cooking, the cooking view is opened again for the dish. While a batch cooks,
    // that step is left out and only the list is moved.
    if (!model->IsCooking()) UIManager::GetInstance()->Show("UICafe_HangUp_Make", std::make_shared<Cafe_HangUpModel::CapBoardItem>(dish));
    const int32_t index = model->GetCapBoardBagSingleItemIndex(*group);
    if (index >= 1)
        if (auto& list = mCafe_HangUp_UIRoot->mMenuNormalCircleList) list->SetContentPos(index, false);
}

// Besides redrawing, this puts the menu back on the full list, because SetDefaultMenuToggle picks
// the first toggle. To redraw the bag and keep the filter, call MenuToggleCallback(foodType)
// instead.
void Cafe_HangUpView::RefreshShowUI() {
    HOTFIX_VOID(Cafe_HangUpView, RefreshShowUI, 0);
    RefreshCapBoardUI();
    SetDefaultMenuToggle();
    RefreshCookingUI();
}

void Cafe_HangUpView::SetDefaultMenuToggle() {
    HOTFIX_VOID(Cafe_HangUpView, SetDefaultMenuToggle, 0);
    auto& first = mCafe_HangUp_UIRoot->GetCafe_HangUp_UI_GameObjects()->Toggle_0;
    // Set without a notification and followed by a direct call, so the menu is redrawn whether or
    // not the toggle was on before.
    if (auto* toggle = first ? first->GetComponent<engine::Toggle>() : nullptr) toggle->SetIsOnWithoutNotify(true);
    MenuToggleCallback(HangUpFoodType::All);
}

void Cafe_HangUpView::MenuToggleCallback(CoffeeBuildConfig::FoodType type) {
    HOTFIX_VOID(Cafe_HangUpView, MenuToggleCallback, 0, type);
    // Remembered so that a stock change can redraw the menu under the same filter.
    foodType = type;
    RefreshMenuUI(type);
}

void Cafe_HangUpView::RefreshMenuUI(CoffeeBuildConfig::FoodType type) {
    HOTFIX_VOID(Cafe_HangUpView, RefreshMenuUI, 0, type);
    auto* n = mCafe_HangUp_UIRoot->GetCafe_HangUp_UI_GameObjects();
    auto model = CabinetModel();
    hangupview::Show(n->Bag.get(), !model->IsCooking());
    // Stored before the list refresh, as the cell callbacks look up their dish here by index.
    mMenuFoods = model->GetPBCafeFoodDataList(type);
    auto& list = mCafe_HangUp_UIRoot->mMenuNormalCircleList;
    if (mMenuFoods.empty()) {
        hangupview::Show(n->MenuScrollView.get(), false);
        hangupview::Show(n->text_empty.get(), true);
        return;
    }
    if (list) list->RefreshListByCellCount(static_cast<uint32_t>(mMenuFoods.size()), false, true);
    hangupview::Show(n->MenuScrollView.get(), true);
    hangupview::Show(n->text_empty.get(), false);
}

void Cafe_HangUpView::MenuItemRefreshCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Cafe_HangUpView, MenuItemRefreshCallback, 0, cell, index);
    if (!engine::IsAlive(cell) || index < 0 || static_cast<size_t>(index) >= mMenuFoods.size() || !mMenuFoods[index]) return;
    auto model = CabinetModel();
    auto item = std::make_shared<Cafe_HangUpModel::CapBoardItem>(mMenuFoods[index]);
    engine::GameObject* dishNode = CabinetCellNode(cell, "DishItemNode");
    if (auto* itemNode = dishNode ? dishNode->GetComponent<ItemNode>() : nullptr)
        if (auto record = model->GetCafeCapBoardFoodDBItemDataBaseByCapBoardItem(item)) {
            // The record's count is replaced with the portions in the bag before the item node
            // draws it.
            record->count = model->GetCapBoardBagSingleItemNum(mMenuFoods[index]->fGroupId);
            itemNode->SetItemData(record);
        }
    auto dish = item->GetCoffeeBuildFoodData();
    const std::vector<uint32_t> tags = dish ? dish->GetFoodTag() : std::vector<uint32_t>{};
    engine::GameObject* labels = CabinetCellNode(cell, "LabelsNode");
    // Tags 1 to 8 match the children Property_1 to Property_8: a dish with the tags 2 and 5 shows
    // those two. The others are hidden explicitly, because a reused cell may still show the last
    // dish's.
    for (uint32_t k = 1; k <= 8 && labels; ++k)
        hangupview::Show(Global::GetGameObjectNoErrorLog(labels, "Property_" + std::to_string(k)),
                         std::find(tags.begin(), tags.end(), k) != tags.end());
}

void Cafe_HangUpView::MenuItemInitCallback(engine::GameObject* cell) {
    HOTFIX_VOID(Cafe_HangUpView, MenuItemInitCallback, 0, cell);
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate::Method(this, &Cafe_HangUpView::OnMenuItemCallBack));
}

void Cafe_HangUpView::OnMenuItemCallBack(engine::GameObject* cell) {
    HOTFIX_VOID(Cafe_HangUpView, OnMenuItemCallBack, 0, cell);
    // The index is read from the cell's name at the moment of the tap, so one handler serves a
    // cell whatever dish it shows by then.
    int32_t index = 0;
    if (!engine::IsAlive(cell) || !RecycledCellList::ReadIndex(cell->name(), index)) return;
    if (index < 0 || static_cast<size_t>(index) >= mMenuFoods.size() || !mMenuFoods[index]) return;
    auto item = std::make_shared<Cafe_HangUpModel::CapBoardItem>(mMenuFoods[index]);
    // Shown again after the cooking view, the view comes back to this dish.
    SetInitParam(std::any(static_cast<uint32_t>(mMenuFoods[index]->fGroupId)));
    UIManager::GetInstance()->Show("UICafe_HangUp_Make", item);
}

// Counts the cells of one page; a negative page means the present one. The total is the open
// positions plus one locked position for each level above the present one. With place_amount 4, lv
// 2, a board count of 10 and pages of 6, that is 4 + 10 - 2 = 12: pages 0 and 1 get 6 cells each
// and page 2 gets 0. Further on the result is negative, so callers clamp it or test for more than
// 0.
int32_t Cafe_HangUpView::GetNowPageCapBoardItemNodeCount(int32_t page) {
    HOTFIX_FN(Cafe_HangUpView, GetNowPageCapBoardItemNodeCount, 0, page);
    if (page < 0) page = nowCapBoardPageIndex;
    tvrtemplate::CABINET* row = CabinetNowRow();
    if (!row) return 0;
    // Worked out in signed 64 bits, so that a page past the end goes below zero instead of
    // wrapping round.
    const int64_t count = static_cast<int64_t>(row->place_amount) + CabinetModel()->GetCapBoardCount() - static_cast<int64_t>(row->lv) -
                          static_cast<int64_t>(page) * capBoardPageItemCount;
    return static_cast<int32_t>(std::min<int64_t>(capBoardPageItemCount, count));
}

void Cafe_HangUpView::RefreshCapBoardUI() {
    HOTFIX_VOID(Cafe_HangUpView, RefreshCapBoardUI, 0);
    auto* n = mCafe_HangUp_UIRoot->GetCafe_HangUp_UI_GameObjects();
    auto model = CabinetModel();
    // Counts not yet sent are dropped here, so OnButtonArrangeCallBack has to send its requests
    // before it calls this.
    capBoardAddItemDic.clear();
    if (auto& list = mCafe_HangUp_UIRoot->mCapBoardNormalCircleList)
        list->RefreshListByCellCount(std::max(0, GetNowPageCapBoardItemNodeCount(-1)), false, true);
    SetText(n->text_button_arrange.get(), isSetItem ? kCabinetArrangeDoneText : kCabinetArrangeText);
    if (tvrtemplate::CABINET* row = CabinetNowRow()) SetSprite(n->Upper_Bg.get(), static_cast<int32_t>(row->pic));
    SetText(n->text_capacity.get(), std::to_string(model->GetAllCapBoardItemCount()) + "/" + std::to_string(model->GetCapBoardPosTotalCount()));
    SetText(n->TextLV.get(), std::to_string(model->GetNowCapBoardLevel()));
    RefreshLeftAndRightButtonStatus();
    RefreshCapBoardUpLevelUI();
}

void Cafe_HangUpView::RefreshLeftAndRightButtonStatus() {
    HOTFIX_VOID(Cafe_HangUpView, RefreshLeftAndRightButtonStatus, 0);
    auto* n = mCafe_HangUp_UIRoot->GetCafe_HangUp_UI_GameObjects();
    hangupview::Show(n->Arrow.get(), nowCapBoardPageIndex > 0);
    // Asks for the cells of the next page, the same test OnRightButtonCallBack makes before it
    // turns the page.
    hangupview::Show(n->Arrow_1.get(), GetNowPageCapBoardItemNodeCount(nowCapBoardPageIndex + 1) > 0);
}

// Draws one position in one of three states: holding a dish, open and empty, or locked. A dish
// shows a counter in arrange mode and its name with the portions otherwise.
void Cafe_HangUpView::CapBoardItemRefreshCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Cafe_HangUpView, CapBoardItemRefreshCallback, 0, cell, index);
    if (!engine::IsAlive(cell)) return;
    auto model = CabinetModel();
    tvrtemplate::CABINET* row = CabinetNowRow();
    // The index counts within the page and slot counts over all pages, both from 0, while the
    // model's positions start at 1. With pages of 6, index 2 on page 1 is slot 8 and position 9.
    const int32_t slot = index + nowCapBoardPageIndex * capBoardPageItemCount;
    auto item = model->GetCafeCapBoardFoodByPos(static_cast<uint32_t>(slot + 1));
    const uint32_t open = row ? row->place_amount : 0u;
    // A dish in the position decides first; after that, slots below place_amount are open. With
    // place_amount 4, slots 0 to 3 are open and slot 4 is the first locked one.
    const CapBoardStatus status = item ? CapBoardStatus::Item
                                       : (slot < static_cast<int64_t>(open) ? CapBoardStatus::Empty : CapBoardStatus::Lock);
    engine::GameObject* num = CabinetCellNode(cell, "Num");
    engine::GameObject* nameBg = CabinetCellNode(cell, "image_name");
    hangupview::Show(CabinetCellNode(cell, "ImageInvalid"), status == CapBoardStatus::Lock);
    hangupview::Show(CabinetCellNode(cell, "DishItemNode"), status == CapBoardStatus::Item);
    hangupview::Show(CabinetCellNode(cell, "ImageNone"), status == CapBoardStatus::Empty);
    // The counter and the name plate belong to a placed dish and are hidden here, because the cell
    // may have shown one before.
    if (status != CapBoardStatus::Item) {
        hangupview::Show(num, false);
        hangupview::Show(nameBg, false);
        // Each level opens one more position: at level 2 with place_amount 4, slot 4 opens at
        // level 4 + 2 + 1 - 4 = 3 and slot 5 at level 4.
        if (status == CapBoardStatus::Lock) {
            // The cabinet level at which this position opens.
            const int64_t level = static_cast<int64_t>(slot) + model->GetNowCapBoardLevel() + 1 - open;
            SetText(CabinetCellNode(cell, "TextInvalid"),
                    hangupview::Format(CabinetText(kCabinetLockText), {std::to_string(static_cast<uint32_t>(level))}));
        }
        return;
    }
    hangupview::Show(num, isSetItem);
    engine::GameObject* dishNode = CabinetCellNode(cell, "DishItemNode");
    auto* itemNode = dishNode ? dishNode->GetComponent<ItemNode>() : nullptr;
    if (!itemNode) return;
    auto record = model->GetCafeCapBoardFoodDBItemDataBaseByCapBoardItem(item);
    if (record) itemNode->SetItemData(record);
    hangupview::Show(nameBg, !isSetItem);
    if (!isSetItem && record) {
        engine::GameObject* name = CabinetCellNode(cell, "text_name");
        SetText(name, CabinetText(record->NameKey) + "x" + std::to_string(item->pbFood->num));
        // The name's plate grows with a name longer than the template's.
        auto* text = name ? name->GetComponent<engine::Text>() : nullptr;
        auto* nameRect = name ? name->rectTransform() : nullptr;
        auto* bgRect = nameBg ? nameBg->rectTransform() : nullptr;
        // These are the cell's first widths, saved by CapBoardItemInitCallback; the present ones
        // may already be stretched for an earlier dish.
        auto widths = mNameWidths.find(cell);
        if (text && nameRect && bgRect && widths != mNameWidths.end()) {
            // Name and plate grow by the same amount, so the margin stays. With a name 100 wide on
            // a plate of 120, a text of 150 gives 150 and 170, and a text of 60 gives 100 and 120
            // again.
            const auto [nameWidth, bgWidth] = widths->second;
            const float width = std::max(text->preferredWidth(), nameWidth);
            nameRect->SetSizeDelta({width, nameRect->sizeDelta().y});
            bgRect->SetSizeDelta({width + (bgWidth - nameWidth), bgRect->sizeDelta().y});
        }
    }
    uint32_t value = item->pbFood->num;
    // In arrange mode the counter keeps its own value, limited to what there is of the dish: with
    // 5 placed and 4 in the bag, a counter of 12 is cut to 9. Outside it the placed count is
    // written, which is what arrange mode then starts from.
    if (isSetItem)
        value = std::min<uint32_t>(AddAndSubtract::GetValue(num), model->GetCapBoardBagSingleItemNum(item->pbFood->fGroupID) + item->pbFood->num);
    // The bundle carries the slot, counted from 0, back to CapBoardIitemNumChangeCallback, which
    // files the new count under it.
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue<int32_t>("index", slot);
    // The limit is unsigned and the counter takes a signed one, so a larger value is cut to
    // INT32_MAX instead of turning negative.
    const uint32_t max = model->GetMaxAddNum(item, -1);
    AddAndSubtract::Set(num, static_cast<float>(value), static_cast<int32_t>(std::min<uint32_t>(max, INT32_MAX)), 0, -1,
                        AddAndSubtract::BundleCallback::Method(this, &Cafe_HangUpView::CapBoardIitemNumChangeCallback), bundle);
}

// Has to run before the cell is first refreshed, because the widths saved here are the layout's
// own and a refresh may change them.
void Cafe_HangUpView::CapBoardItemInitCallback(engine::GameObject* cell) {
    HOTFIX_VOID(Cafe_HangUpView, CapBoardItemInitCallback, 0, cell);
    engine::GameObject* name = CabinetCellNode(cell, "text_name");
    engine::GameObject* nameBg = CabinetCellNode(cell, "image_name");
    if (name && nameBg && name->rectTransform() && nameBg->rectTransform())
        mNameWidths[cell] = {name->rectTransform()->sizeDelta().x, nameBg->rectTransform()->sizeDelta().x};
    // The index is in the cell's name, not in that of the child tapped, so the handlers get the
    // cell through a captured ref. Both callbacks test IsAlive, which catches a cell destroyed in
    // the meantime.
    engine::Ref<engine::GameObject> ref(cell);
    RegisterButtonClick(CabinetCellNode(cell, "ImageNone"), DelegateUtils::GameObjectDelegate::Bind(this, [this, ref](engine::GameObject*) {
                            ImageNoneCallback(ref.get());
                        }));
    RegisterButtonClick(CabinetCellNode(cell, "DishItemNode"), DelegateUtils::GameObjectDelegate::Bind(this, [this, ref](engine::GameObject*) {
                            DishItemNodeCallback(ref.get());
                        }));
}

void Cafe_HangUpView::ImageNoneCallback(engine::GameObject* cell) {
    HOTFIX_VOID(Cafe_HangUpView, ImageNoneCallback, 0, cell);
    int32_t index = 0;
    if (!engine::IsAlive(cell) || !RecycledCellList::ReadIndex(cell->name(), index)) return;
    const int32_t slot = nowCapBoardPageIndex * capBoardPageItemCount + index;
    // With no dish to place there would be nothing to choose from, so a tip takes the place of the
    // window.
    if (CabinetModel()->GetCafeCapBoardFoodSelectList().empty()) {
        CabinetTip(CabinetText(kCabinetNoDishText));
        return;
    }
    UIManager::GetInstance()->Show("UICafe_HangUp_Choose", static_cast<uint32_t>(slot + 1));
}

void Cafe_HangUpView::DishItemNodeCallback(engine::GameObject* cell) {
    HOTFIX_VOID(Cafe_HangUpView, DishItemNodeCallback, 0, cell);
    int32_t index = 0;
    if (!engine::IsAlive(cell) || !RecycledCellList::ReadIndex(cell->name(), index)) return;
    const int32_t slot = nowCapBoardPageIndex * capBoardPageItemCount + index;
    // Looked up at the moment of the tap, so nothing opens if the dish has gone since the cell was
    // drawn.
    if (auto item = CabinetModel()->GetCafeCapBoardFoodByPos(static_cast<uint32_t>(slot + 1)))
        UIManager::GetInstance()->Show("UICafe_HangUp_Amount", item);
}

void Cafe_HangUpView::CapBoardIitemNumChangeCallback(std::shared_ptr<Bundle> bundle) {
    HOTFIX_VOID(Cafe_HangUpView, CapBoardIitemNumChangeCallback, 0, bundle);
    if (!bundle) return;
    const int32_t index = bundle->GetValue<int32_t>("index");
    const int32_t value = bundle->GetValue<int32_t>("value");
    // A slot keeps one entry and the last count wins: 3 and then 4 for slot 2 leaves (2, 4).
    // OnButtonArrangeCallBack then has one final count to compare for each slot.
    for (auto& entry : capBoardAddItemDic)
        if (entry.first == index) {
            entry.second = value;
            return;
        }
    capBoardAddItemDic.emplace_back(index, value);
}

void Cafe_HangUpView::OnButtonArrangeCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUpView, OnButtonArrangeCallBack, 0, go);
    // The button switches arrange mode on and off; counts changed in between are sent only when it
    // is switched off.
    isSetItem = !isSetItem;
    SetText(mCafe_HangUp_UIRoot->GetCafe_HangUp_UI_GameObjects()->text_button_arrange.get(),
            isSetItem ? kCabinetArrangeDoneText : kCabinetArrangeText);
    if (!isSetItem && !capBoardAddItemDic.empty()) {
        auto model = CabinetModel();
        auto proxy = MsgProxyManager::GetRequired<Cafe_HangUpMsgProxy>();
        // Portions taken out first, so that the ones put in find their room.
        for (bool down : {true, false})
            for (const auto& [index, value] : capBoardAddItemDic) {
                // The dish is read from the model again, and a position that has been emptied
                // since is skipped.
                auto item = model->GetCafeCapBoardFoodByPos(static_cast<uint32_t>(index + 1));
                if (!item || !item->pbFood || value < 0) continue;
                const uint32_t now = item->pbFood->num;
                const uint32_t next = static_cast<uint32_t>(value);
                // Only the difference is sent: with 5 placed, a count of 2 takes out 3 in the
                // first pass, a count of 8 puts in 3 in the second, and a count of 5 sends
                // nothing.
                if (down && next < now)
                    proxy->SendPBFoodOperateREQ(static_cast<uint32_t>(HangUpOp::DOWN), item->pbFood->fGroupID, now - next, item->pbFood->position);
                else if (!down && next > now)
                    proxy->SendPBFoodOperateREQ(static_cast<uint32_t>(HangUpOp::UP), item->pbFood->fGroupID, next - now, item->pbFood->position);
            }
    }
    RefreshCapBoardUI();
}

void Cafe_HangUpView::OnRightButtonCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUpView, OnRightButtonCallBack, 0, go);
    if (GetNowPageCapBoardItemNodeCount(nowCapBoardPageIndex + 1) <= 0) return;
    ++nowCapBoardPageIndex;
    RefreshCapBoardUI();
}

void Cafe_HangUpView::OnLeftButtonCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUpView, OnLeftButtonCallBack, 0, go);
    if (nowCapBoardPageIndex <= 0) return;
    --nowCapBoardPageIndex;
    RefreshCapBoardUI();
}

// Shows one of four states: highest level reached, upgrade affordable, too few coins, or held back
// by the cafe level. Without either table row the nodes stay as they are.
void Cafe_HangUpView::RefreshCapBoardUpLevelUI() {
    HOTFIX_VOID(Cafe_HangUpView, RefreshCapBoardUpLevelUI, 0);
    tvrtemplate::CAFELV* cafeLv = CabinetCafeLevelRow();
    tvrtemplate::CABINET* row = CabinetNowRow();
    if (!cafeLv || !row) return;
    auto* n = mCafe_HangUp_UIRoot->GetCafe_HangUp_UI_GameObjects();
    auto model = CabinetModel();
    if (model->IsMaxCapBoardLevel()) {
        for (auto* node : {n->Update.get(), n->CantUpdate.get(), n->NoUpdate.get()}) hangupview::Show(node, false);
        hangupview::Show(n->MaxLevel.get(), true);
        return;
    }
    hangupview::Show(n->Update.get(), false);
    hangupview::Show(n->CantUpdate.get(), false);
    const uint32_t allowed = cafeLv->cabinet_lv;
    // cabinet_lv is the cabinet level the present cafe level allows. At 2 of 3 the coins decide;
    // at 3 of 3 the NoUpdate node is shown, with the cafe level taken from the row for cabinet
    // level 4.
    if (model->GetNowCapBoardLevel() != allowed) {
        const bool affordable = CabinetOwned(kHangUpCoinId) >= row->upgrade_cost;
        auto icon = ItemDataManager::GetInstance()->GetItem(kHangUpResourceType, kHangUpCoinId, 0);
        // Without item data the icon id is 0, and SetSprite then keeps the picture already there.
        const int32_t iconId = icon ? static_cast<int32_t>(icon->icon) : 0;
        if (affordable) {
            hangupview::Show(n->Update.get(), true);
            SetSprite(n->Update_image_cost_type.get(), iconId);
            SetText(n->Update_text_cost.get(), std::to_string(row->upgrade_cost));
        } else {
            hangupview::Show(n->CantUpdate.get(), true);
            SetSprite(n->image_cant_cost_type.get(), iconId);
            SetText(n->text_cant_cost.get(), std::to_string(row->upgrade_cost));
        }
        hangupview::Show(n->NoUpdate.get(), false);
        hangupview::Show(n->MaxLevel.get(), false);
        return;
    }
    hangupview::Show(n->NoUpdate.get(), true);
    hangupview::Show(n->MaxLevel.get(), false);
    if (tvrtemplate::CAFELV* next = TemplateManager::GetInstance()->GetCafeLvByCapBoardLevel(allowed + 1))
        SetText(n->text_button_noupdate.get(), hangupview::Format(CabinetText(kCabinetCafeLevelText), {std::to_string(next->cafe_level)}));
}

// Shows why an upgrade can't be made now, and returns true when it has shown a tip. The cafe level
// is tested before the coins, so a player short of both is told about the level.
bool Cafe_HangUpView::CheckTips() {
    HOTFIX_FN(Cafe_HangUpView, CheckTips, 0);
    tvrtemplate::CAFELV* cafeLv = CabinetCafeLevelRow();
    tvrtemplate::CABINET* row = CabinetNowRow();
    auto model = CabinetModel();
    if (!cafeLv || !row || model->IsMaxCapBoardLevel()) return false;
    if (model->GetNowCapBoardLevel() == cafeLv->cabinet_lv) {
        tvrtemplate::CAFELV* next = TemplateManager::GetInstance()->GetCafeLvByCapBoardLevel(cafeLv->cabinet_lv + 1);
        if (!next) return false;
        CabinetTip(hangupview::Format(CabinetText(kCabinetCafeLevelText), {std::to_string(next->cafe_level)}));
        return true;
    }
    if (CabinetOwned(kHangUpCoinId) < row->upgrade_cost) {
        CabinetTip(CabinetText(kCabinetCoinsShortText));
        return true;
    }
    return false;
}

void Cafe_HangUpView::Onbutton_updateCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUpView, Onbutton_updateCallBack, 0, go);
    // The request goes out only when CheckTips had no tip to show; the PBFoodShopUpgradeACK event
    // then brings the success tip.
    if (!CheckTips()) MsgProxyManager::GetRequired<Cafe_HangUpMsgProxy>()->SendPBFoodShopUpgradeREQ();
}

void Cafe_HangUpView::Onbutton_noupdateCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUpView, Onbutton_noupdateCallBack, 0, go);
    // The result is dropped, as this button is there for the tip alone.
    CheckTips();
}

void Cafe_HangUpView::Onbutton_cantupdateCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUpView, Onbutton_cantupdateCallBack, 0, go);
    CabinetTip(CabinetText(kCabinetCoinsShortText));
}

// The panel is filled before it is shown. RefreshCostSlider also starts the countdown's timer, so
// a new batch gets its ticks from here.
void Cafe_HangUpView::RefreshCookingUI() {
    HOTFIX_VOID(Cafe_HangUpView, RefreshCookingUI, 0);
    auto* n = mCafe_HangUp_UIRoot->GetCafe_HangUp_UI_GameObjects();
    auto model = CabinetModel();
    const bool cooking = model->IsCooking();
    if (cooking) {
        RefreshSlider();
        RefreshCostSlider();
        auto batch = model->GetPBFoodCooking();
        auto item = std::make_shared<Cafe_HangUpModel::CapBoardItem>(batch->fGroupID);
        auto* itemNode = n->Doing_itemNode ? n->Doing_itemNode->GetComponent<ItemNode>() : nullptr;
        if (auto record = itemNode ? model->GetCafeCapBoardFoodDBItemDataBaseByCapBoardItem(item) : nullptr) itemNode->SetItemData(record);
        SetText(n->Doing_make_count.get(), std::to_string(batch->curr) + "/" + std::to_string(batch->count));
    }
    hangupview::Show(n->Doing.get(), cooking);
}

// A finished batch gets a full bar, a zero clock and the finish button. A running one gets a bar
// for its present portion and a tween to the end of that portion.
void Cafe_HangUpView::RefreshSlider() {
    HOTFIX_VOID(Cafe_HangUpView, RefreshSlider, 0);
    auto batch = CabinetModel()->GetPBFoodCooking();
    if (!batch) return;
    auto* n = mCafe_HangUp_UIRoot->GetCafe_HangUp_UI_GameObjects();
    auto* slider = n->Doing_Slider ? n->Doing_Slider->GetComponent<engine::Slider>() : nullptr;
    const bool done = batch->curr == batch->count;
    if (done) {
        // The tween is stopped first, or it would go on writing its own values over the full bar.
        KillTween();
        if (slider) slider->SetValue(slider->maxValue());
        SetText(n->Doing_TextSlider.get(), std::to_string(batch->count) + "/" + std::to_string(batch->count));
        SetText(n->Doing_text_cost.get(), std::string("0"));
        hangupview::Show(n->Doing_text_cost.get(), false);
        SetText(n->Doing_TextTitle.get(), kCabinetCookedTitle);
        SetText(n->text_countdown_time.get(), std::string("00:00:00"));
    } else {
        // A batch without an interval has no progress to show.
        const int64_t interval = batch->interval;
        // The seconds spent on the present portion: with an interval of 60 and a start 150 seconds
        // ago, 150 % 60 = 30. The test for an interval above 0 also keeps the modulo from dividing
        // by zero.
        const int64_t elapsed = interval > 0 ? (TimeUtil::GetUtcNowTimestamp() - static_cast<int64_t>(batch->createTime)) % interval : 0;
        if (slider) {
            slider->SetMaxValue(static_cast<float>(interval));
            slider->SetValue(static_cast<float>(elapsed));
            // The old tween has to end before a new one starts, or both would write to the same
            // slider.
            KillTween();
            engine::Ref<engine::Slider> ref(slider);
            // Runs from the slider's value to the interval in the time that is left, such as from
            // 30 to 60 in 30 seconds, so linear easing keeps it level with the clock. It covers
            // this portion only; a later refresh starts the next. The functions hold a ref because
            // the slider may be destroyed while the tween runs.
            tempTweener = engine::Tweens::Float([ref] { return ref ? ref->value() : 0.0f; },
                                                [ref](float v) {
                                                    if (ref) ref->SetValue(v);
                                                },
                                                static_cast<float>(interval), static_cast<float>(interval - elapsed));
            tempTweener->SetEase(engine::Ease::Linear);
            tempTweener->SetTarget(this);
        }
        SetText(n->Doing_TextSlider.get(), std::to_string(batch->curr) + "/" + std::to_string(batch->count));
        SetText(n->Doing_TextTitle.get(), kCabinetCookingTitle);
    }
    // Just one of the two buttons is shown: collecting needs the whole batch done, speeding up
    // needs some of it left.
    hangupview::Show(n->button_finish.get(), done);
    hangupview::Show(n->Doing_button_now.get(), !done);
}

// A step that has been started is charged in full: with steps of 60 seconds at 2 cash, 125 seconds
// left make ceil(125 / 60) = 3 steps and cost 6, while 0 seconds cost nothing.
uint32_t Cafe_HangUpView::GetQuickCost(int64_t remaining) {
    HOTFIX_STATIC_FN(Cafe_HangUpView, GetQuickCost, 0, remaining);
    TemplateManager* tables = TemplateManager::GetInstance();
    const uint32_t step = tables->GetGlobalValueUint(kQuickSecondsGlobal);
    const uint32_t price = tables->GetGlobalValueUint(kQuickCashGlobal);
    // A missing step would divide by zero: the speed-up then costs its price once.
    const double steps = step ? std::ceil(static_cast<double>(std::max<int64_t>(0, remaining)) / step) : 1.0;
    // A cooking end far ahead (the server's time, up to 2^32 s) may cost more than a count holds:
    // the most it holds, as no purse has that much.
    return static_cast<uint32_t>(std::min(price * steps, 4294967295.0));
}

// Redraws the price and the countdown, then sets a timer that calls it again. With no batch or a
// finished one it removes the timer, which ends the chain.
void Cafe_HangUpView::RefreshCostSlider() {
    HOTFIX_VOID(Cafe_HangUpView, RefreshCostSlider, 0);
    auto batch = CabinetModel()->GetPBFoodCooking();
    TimerManager* timers = TimerManager::GetInstance();
    if (!batch || batch->curr == batch->count) {
        timers->RemoveTimer(mCostTick);
        return;
    }
    auto* n = mCafe_HangUp_UIRoot->GetCafe_HangUp_UI_GameObjects();
    // The end can pass before the model reports the batch as done, so the time left is held at 0.
    const int64_t remaining = std::max<int64_t>(0, static_cast<int64_t>(batch->endTime) - TimeUtil::GetUtcNowTimestamp());
    const uint32_t cost = GetQuickCost(remaining);
    SetText(n->Doing_text_cost.get(), std::to_string(cost));
    hangupview::Show(n->Doing_text_cost.get(), cost != 0);
    SetText(n->text_countdown_time.get(), CabinetClock(remaining));
    // Removed before it is added, because a refresh can call this while a tick is still waiting,
    // and two chains would then run at once. The delay is the last frame's length, so the next
    // tick comes about a frame later.
    timers->RemoveTimer(mCostTick);
    timers->AddTimer(engine::Time::deltaTime(), mCostTick, {});
}

void Cafe_HangUpView::OnDoing_Button_NowCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUpView, OnDoing_Button_NowCallBack, 0, go);
    auto model = CabinetModel();
    auto batch = model->GetPBFoodCooking();
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    // Past the end time there is nothing left to speed up, even if the batch hasn't been reported
    // as finished yet.
    if (!model->IsCooking() || !batch || now >= static_cast<int64_t>(batch->endTime)) return;
    // Kept for the answer, so that a yes refers to the batch the player was asked about and not to
    // one the model has taken up since.
    mQuickCooking = batch;
    const uint32_t cost = GetQuickCost(static_cast<int64_t>(batch->endTime) - now);
    if (CabinetOwned(kHangUpCashId) < cost) {
        CabinetTip(CabinetText(kCabinetCashShortText));
        return;
    }
    // The box names the price at the moment of the tap; the request itself carries no price, only
    // the dish's group.
    MsgBoxView::Show(hangupview::Format(CabinetText(kCabinetQuickAsk), {std::to_string(cost)}),
                     DelegateUtils::BoolDelegate::Bind(this,
                                                       [this](bool yes) {
                                                           if (!yes || !mQuickCooking) return;
                                                           MsgProxyManager::GetRequired<Cafe_HangUpMsgProxy>()->SendPBFoodOperateREQ(
                                                               static_cast<uint32_t>(HangUpOp::QUICK), mQuickCooking->fGroupID, 0, 0);
                                                       }),
                     true, "", "");
}

void Cafe_HangUpView::OnDoing_button_finish_NowCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUpView, OnDoing_button_finish_NowCallBack, 0, go);
    auto model = CabinetModel();
    if (!model->IsCooking()) return;
    auto batch = model->GetPBFoodCooking();
    // RefreshSlider shows the finish button once curr equals count, so the whole count is asked
    // for.
    MsgProxyManager::GetRequired<Cafe_HangUpMsgProxy>()->SendPBFoodOperateREQ(static_cast<uint32_t>(HangUpOp::RECEIVE), batch->fGroupID,
                                                                             batch->count, 0);
}

void Cafe_HangUpView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUpView, OnButtonBackCallBack, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

void Cafe_HangUpView::Cafe_HangUpModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(Cafe_HangUpView, Cafe_HangUpModelRefresh, 0, type, param);
    switch (static_cast<Cafe_HangUpModelType>(type)) {
        case Cafe_HangUpModelType::PBFoodStoreNotify:
            // Redraws the bag under the filter the player has chosen, where RefreshShowUI would
            // reset it to the full list.
            MenuToggleCallback(foodType);
            RefreshSlider();
            break;
        case Cafe_HangUpModelType::PBFoodShopNotify:
            RefreshCapBoardUI();
            // Tested after the redraw, so the board already shows the empty cabinet when the tip
            // appears.
            if (CabinetModel()->IsEmpty()) CabinetTip(CabinetText(kCabinetSoldOutText));
            break;
        case Cafe_HangUpModelType::PBFoodOperateACK:
            // An operation can move portions between the batch, the bag and the cabinet, so all
            // three parts are redrawn.
            RefreshShowUI();
            break;
        case Cafe_HangUpModelType::PBFoodRewardNotify:
            RefreshCookingUI();
            UIManager::GetInstance()->Show("UICafe_HangUp_Finish", std::any{});
            break;
        case Cafe_HangUpModelType::PBFoodShopUpgradeACK:
            // Only the tip is shown here; the cabinet itself is redrawn by the PBFoodShopNotify
            // case.
            CabinetTip(CabinetText(kCabinetUpgradedText));
            break;
        default:
            break;
    }
}

void Cafe_HangUpView::UserDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(Cafe_HangUpView, UserDataRefresh, 0, type, param);
    // The coins owned decide which upgrade node is shown, so a change in resources has to redraw
    // the view.
    if (type == static_cast<int32_t>(UserDataModelType::UpdateResource_Any) || type == static_cast<int32_t>(UserDataModelType::UpdateLevelAndExp))
        RefreshShowUI();
}

void Cafe_HangUpView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(Cafe_HangUpView, SetText, 0, obj, text);
    hangupview::SetText(obj, text);
}

void Cafe_HangUpView::SetText(engine::GameObject* obj, uint32_t languageId) {
    // The index 1 tells this overload from the std::string one, which has 0.
    HOTFIX_VOID(Cafe_HangUpView, SetText, 1, obj, languageId);
    hangupview::SetText(obj, languageId);
}

void Cafe_HangUpView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(Cafe_HangUpView, SetSprite, 0, obj, assetId);
    // An id of 0 stands for no picture and leaves the one already shown.
    if (assetId != 0) hangupview::SetSprite(obj, assetId);
}

void Cafe_HangUpView::KillTween() {
    HOTFIX_VOID(Cafe_HangUpView, KillTween, 0);
    // May be called with no tween running; the reset drops the handle, so a tween isn't killed a
    // second time.
    if (tempTweener) tempTweener->Kill();
    tempTweener.reset();
}

// Listens only while enabled. OnDisable takes both listeners off under the same GUID, so the two
// must stay a pair.
void Cafe_HangUpView::OnEnable() {
    HOTFIX_VOID(Cafe_HangUpView, OnEnable, 0);
    UIDialog::OnEnable();
    CabinetModel()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &Cafe_HangUpView::Cafe_HangUpModelRefresh));
    ModelManager::GetRequired<UserDataModel>()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &Cafe_HangUpView::UserDataRefresh));
}

void Cafe_HangUpView::OnDisable() {
    HOTFIX_VOID(Cafe_HangUpView, OnDisable, 0);
    UIDialog::OnDisable();
    CabinetModel()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<UserDataModel>()->RemoveDelegate(GetGUID());
    // The countdown's timer would go on renewing itself for a disabled view, so it ends here;
    // RefreshCookingUI starts it again while a batch is cooking.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mCostTick);
}

HOTFIX_EXPOSE(Cafe_HangUpView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, isInitData,
              BaseProxy_GetRequireOrientation);

}  // namespace client
