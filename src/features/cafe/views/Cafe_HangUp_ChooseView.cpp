/*
 * Runs the dialog that puts one dish into a cabinet position. Init binds the nodes once, then
 * stores the position and refreshes the list, where cell 0 selects itself if nothing is selected
 * yet. A selection sets up the counter and passes a first amount to NumChangeCallback, which keeps
 * the pending choice in capBoardAddItemDic under the dish's index in the model's list. The confirm
 * reads that map, checks the room and sends the request through the message proxy; CloseAndBack
 * then closes the window and enters the model again. While enabled, the view also listens to the
 * model.
 */
#include "features/cafe/views/Cafe_HangUp_ChooseView.h"

#include <vector>

#include "config/TextManager.h"
#include "core/DBItemDataBase.h"
#include "core/ModelManager.h"
#include "engine/ui/Button.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/proxy/Cafe_HangUpMsgProxy.h"
#include "features/cafe/views/Cafe_HangUp_Choose_UIRoot.h"
#include "features/cafe/views/HangUpViewSupport.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/dialogs/AddAndSubtract.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/RecycledCellList.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

constexpr uint32_t kChooseNothingTip = 1115;
constexpr uint32_t kChooseDoneTip = 1108;
constexpr uint32_t kChooseStoreLimitTip = 1123;
constexpr uint32_t kChooseRoomLimitTip = 1124;

void ChooseViewTip(uint32_t textId) {
    BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(textId, true), {});
}

// Tolerates a dead or empty cell, which SelectItem relies on: on the first selection there is no
// previous cell to unmark.
void ChooseCheckmark(engine::GameObject* cell, bool shown) {
    if (engine::IsAlive(cell)) hangupview::Show(Global::GetGameObjectNoErrorLog(cell, "Checkmark"), shown);
}

}  // namespace

Cafe_HangUp_ChooseView::Cafe_HangUp_ChooseView() { HOTFIX_CTOR(Cafe_HangUp_ChooseView, 0); }

Cafe_HangUp_ChooseView::~Cafe_HangUp_ChooseView() = default;

ClientOrientation Cafe_HangUp_ChooseView::GetRequireOrientation() {
    HOTFIX_FN(Cafe_HangUp_ChooseView, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

// The block under isInitData runs once per view object, so a repeated Init does not build the root
// or register the clicks again. The position and the selection are set anew on each call.
void Cafe_HangUp_ChooseView::Init(std::any param) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, Init, 0, param);
    UIDialog::Init(param);
    if (!isInitData) {
        isInitData = true;
        mCafe_HangUp_Choose_UIRoot = std::make_unique<Cafe_HangUp_Choose_UIRoot>(gameObject());
        auto* nodes = mCafe_HangUp_Choose_UIRoot->GetCafe_HangUp_Choose_UI_GameObjects();
        // The counter stays hidden and the confirm greyed out until SelectItem turns both on.
        hangupview::Show(nodes->Num.get(), false);
        if (auto* button = nodes->ButtonYes ? nodes->ButtonYes->GetComponent<engine::Button>() : nullptr) button->SetInteractable(false);
        RegisterButtonClick(nodes->BlackBg.get(), DelegateUtils::GameObjectDelegate::Method(this, &Cafe_HangUp_ChooseView::OnBlackBgCallBack));
        RegisterButtonClick(nodes->ButtonYes.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &Cafe_HangUp_ChooseView::OnButtonYesCallBack));
        // The confirm answers while greyed out: with nothing chosen it says so.
        if (auto* click = nodes->ButtonYes ? nodes->ButtonYes->GetComponent<EventTriggerClick>() : nullptr) click->IgnoreInteractable = true;
        // The cell callbacks must be in place before RefreshShowUI below refreshes the list,
        // because that refresh fills the cells and makes the first selection.
        if (auto& list = mCafe_HangUp_Choose_UIRoot->normalCircleList) {
            list->RegisterCellRefresh(RecycledCellList::ListCellCallback::Method(this, &Cafe_HangUp_ChooseView::ItemRefreshCallback));
            list->RegisterInitListCellCallback(
                RecycledCellList::ListCellInitCallback::Method(this, &Cafe_HangUp_ChooseView::ItemInitCallback));
        }
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and the type
    // must match exactly: a uint32_t 3 gives position 3, while an int 3 gives position 0.
    const auto* position = std::any_cast<uint32_t>(&param);
    mPosition = position ? *position : 0;
    // Must come before the refresh: ItemRefreshCallback selects cell 0 only while this reference
    // is empty.
    preSelectObj.reset();
    RefreshShowUI();
}

// Drops the pending choice and rebuilds the display. With an empty list no cell selects itself, so
// the map stays empty and the confirm answers with the tip for nothing chosen.
void Cafe_HangUp_ChooseView::RefreshShowUI() {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, RefreshShowUI, 0);
    auto* nodes = mCafe_HangUp_Choose_UIRoot->GetCafe_HangUp_Choose_UI_GameObjects();
    capBoardAddItemDic.clear();
    // Reset before the list refresh, so that a dish the refresh selects at once keeps its labels.
    hangupview::Show(nodes->ImageIcon.get(), false);
    SetText(nodes->PriceNode_CountValueText.get(), std::string());
    SetText(nodes->AmountNode_CountValueText.get(), std::string());
    // Counts the same model list that EntryAt reads, so a cell's index is also the position of its
    // dish in that list.
    const size_t count = ModelManager::GetRequired<Cafe_HangUpModel>()->GetCafeCapBoardFoodSelectList().size();
    if (auto& list = mCafe_HangUp_Choose_UIRoot->normalCircleList) list->RefreshListByCellCount(static_cast<uint32_t>(count), false, true);
    RefreshCabineAmount();
}

// Writes the model's two counts as one text: 12 and 40 give "12/40". It also runs alone on a store
// change, without touching the dish list.
void Cafe_HangUp_ChooseView::RefreshCabineAmount() {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, RefreshCabineAmount, 0);
    auto model = ModelManager::GetRequired<Cafe_HangUpModel>();
    SetText(mCafe_HangUp_Choose_UIRoot->GetCafe_HangUp_Choose_UI_GameObjects()->CabineAmountNode_CountValueText.get(),
            std::to_string(model->GetAllCapBoardItemCount()) + "/" + std::to_string(model->GetCapBoardPosTotalCount()));
}

// Only attaches the click; the dish and the checkmark of a cell are set in ItemRefreshCallback.
void Cafe_HangUp_ChooseView::ItemInitCallback(engine::GameObject* cell) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, ItemInitCallback, 0, cell);
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate::Method(this, &Cafe_HangUp_ChooseView::OnItemClick));
}

void Cafe_HangUp_ChooseView::ItemRefreshCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, ItemRefreshCallback, 0, cell, index);
    if (!engine::IsAlive(cell)) return;
    // Selects the first dish once. Later refreshes of cell 0 find preSelectObj set and leave the
    // player's choice alone. SelectItem reads the index from the cell's name, so the list must
    // have named the cell before this callback runs.
    if (index == 0 && !preSelectObj) SelectItem(cell);
    if (auto entry = EntryAt(index)) {
        engine::GameObject* dishNode = Global::GetGameObjectNoErrorLog(cell, "DishItemNode");
        if (auto* itemNode = dishNode ? dishNode->GetComponent<ItemNode>() : nullptr)
            if (auto record = ModelManager::GetRequired<Cafe_HangUpModel>()->GetCafeCapBoardFoodDBItemDataBaseByCapBoardItem(entry))
                itemNode->SetItemData(record);
    }
    // A reused cell may still carry the mark of its earlier dish, so it is cleared first. This
    // also clears the mark SelectItem may just have set above; the comparison below puts it back
    // when the selected cell's name yields this index.
    ChooseCheckmark(cell, false);
    int32_t selected = -1;
    if (preSelectObj && RecycledCellList::ReadIndex(preSelectObj->name(), selected) && selected == index) ChooseCheckmark(cell, true);
}

void Cafe_HangUp_ChooseView::OnItemClick(engine::GameObject* cell) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, OnItemClick, 0, cell);
    SelectItem(cell);
}

// Makes a cell the current choice, for a click as well as for the automatic first selection. A
// cell that is dead or whose name holds no index changes nothing, and the earlier choice stays.
void Cafe_HangUp_ChooseView::SelectItem(engine::GameObject* cell) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, SelectItem, 0, cell);
    int32_t index = 0;
    if (!engine::IsAlive(cell) || !RecycledCellList::ReadIndex(cell->name(), index)) return;
    // The old mark goes before the new one is set. When the selected cell is clicked again both
    // are the same object, and the reverse order would leave it unmarked.
    ChooseCheckmark(preSelectObj.get(), false);
    ChooseCheckmark(cell, true);
    preSelectObj = engine::Ref<engine::GameObject>(cell);
    auto* nodes = mCafe_HangUp_Choose_UIRoot->GetCafe_HangUp_Choose_UI_GameObjects();
    hangupview::Show(nodes->Num.get(), true);
    if (auto* button = nodes->ButtonYes ? nodes->ButtonYes->GetComponent<engine::Button>() : nullptr) button->SetInteractable(true);
    auto entry = EntryAt(index);
    // A missing entry gives a maximum of 0, the same value the confirm treats as no room.
    const uint32_t max = entry ? ModelManager::GetRequired<Cafe_HangUpModel>()->GetMaxAddNum(entry, 0) : 0u;
    auto bundle = std::make_shared<Bundle>();
    // The index travels with the counter's callback, so NumChangeCallback knows which dish an
    // amount belongs to.
    bundle->SetValue<int32_t>("index", index);
    AddAndSubtract::Set(nodes->Num.get(), 1.0f, static_cast<int32_t>(max), 1, -1,
                        AddAndSubtract::BundleCallback::Method(this, &Cafe_HangUp_ChooseView::NumChangeCallback), bundle);
    if (AddAndSubtract* counter = AddAndSubtract::GetAddAndSubtract(nodes->Num.get())) {
        auto min = AddAndSubtract::BundleCallback::Method(this, &Cafe_HangUp_ChooseView::MinButtonCallback);
        auto atMax = AddAndSubtract::BundleCallback::Method(this, &Cafe_HangUp_ChooseView::MaxButtonCallback);
        counter->RegisterEvent(min, atMax, min, atMax);
    }
    // Reports the first amount by hand, so the map and the labels are filled before the player
    // touches the counter. Confirming right after a selection thus asks for one portion.
    auto first = std::make_shared<Bundle>();
    first->SetValue<int32_t>("index", index);
    first->SetValue<int32_t>("value", 1);
    NumChangeCallback(first);
}

// Stores the amount for its dish and updates the labels. It serves both the counter and the direct
// call from SelectItem, so both must supply "index" and "value".
void Cafe_HangUp_ChooseView::NumChangeCallback(std::shared_ptr<Bundle> bundle) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, NumChangeCallback, 0, bundle);
    if (!bundle) return;
    const int32_t index = bundle->GetValue<int32_t>("index");
    const int32_t value = bundle->GetValue<int32_t>("value");
    // Keeps the map at one entry. With {2: 5} stored, index 2 and value 6 give {2: 6}, while index
    // 4 and value 1 empty the map first and give {4: 1}.
    if (!capBoardAddItemDic.count(index)) capBoardAddItemDic.clear();
    capBoardAddItemDic[index] = value;
    auto* nodes = mCafe_HangUp_Choose_UIRoot->GetCafe_HangUp_Choose_UI_GameObjects();
    auto entry = EntryAt(index);
    auto dish = entry ? entry->GetCoffeeBuildFoodData() : nullptr;
    if (dish) SetText(nodes->PriceNode_CountValueText.get(), std::to_string(dish->GetFoodPrice()));
    if (entry) SetText(nodes->AmountNode_CountValueText.get(), std::to_string(entry->pbFood->num));
    hangupview::Show(nodes->ImageIcon.get(), true);
}

// Explains why the amount will not rise further. With 5 portions in store and room for 3, a step
// from 2 to 3 shows nothing; another press at 3 leaves value and preValue equal and shows the room
// tip. With 3 in store, the same press shows the store tip, because that limit is tested first.
void Cafe_HangUp_ChooseView::MaxButtonCallback(std::shared_ptr<Bundle> bundle) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, MaxButtonCallback, 0, bundle);
    int32_t index = 0;
    if (!bundle || !preSelectObj || !RecycledCellList::ReadIndex(preSelectObj->name(), index)) return;
    auto entry = EntryAt(index);
    if (!entry) return;
    // Widened to 64 bits, so the comparisons below also hold against an unsigned 32-bit count
    // without a signed value turning into a large unsigned one.
    const int64_t value = bundle->GetValue<int32_t>("value");
    if (value != bundle->GetValue<int32_t>("preValue")) return;
    if (value == entry->pbFood->num) ChooseViewTip(kChooseStoreLimitTip);
    else if (value == ModelManager::GetRequired<Cafe_HangUpModel>()->GetMaxAddNum(entry, 0)) ChooseViewTip(kChooseRoomLimitTip);
}

void Cafe_HangUp_ChooseView::MinButtonCallback(std::shared_ptr<Bundle> bundle) { HOTFIX_VOID(Cafe_HangUp_ChooseView, MinButtonCallback, 0, bundle); }

// Works in two passes over the map: the first only checks for room, the second sends. A refusal
// therefore returns before any request has gone out and leaves the window and the choice as they
// were.
void Cafe_HangUp_ChooseView::OnButtonYesCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, OnButtonYesCallBack, 0, go);
    if (capBoardAddItemDic.empty()) {
        ChooseViewTip(kChooseNothingTip);
        return;
    }
    auto model = ModelManager::GetRequired<Cafe_HangUpModel>();
    // A full cabinet has no room even for the one portion the counter starts at.
    for (const auto& [index, value] : capBoardAddItemDic) {
        auto entry = EntryAt(index);
        if (entry && value >= 1 && model->GetMaxAddNum(entry, 0) == 0) {
            ChooseViewTip(kChooseRoomLimitTip);
            return;
        }
    }
    auto proxy = MsgProxyManager::GetRequired<Cafe_HangUpMsgProxy>();
    for (const auto& [index, value] : capBoardAddItemDic) {
        auto entry = EntryAt(index);
        // EntryAt returns only entries that have a pbFood, so the group id below can be read
        // without another check.
        if (!entry || value < 1) continue;
        proxy->SendPBFoodOperateREQ(static_cast<uint32_t>(Cafe_HangUpMsgProxy::REQEnum::UP), entry->pbFood->fGroupID,
                                    static_cast<uint32_t>(value), mPosition);
    }
    ChooseViewTip(kChooseDoneTip);
    // The view does not wait for the answer before it closes. With the map emptied first, a
    // further press would meet the tip for nothing chosen instead of sending the request twice.
    capBoardAddItemDic.clear();
    CloseAndBack();
}

void Cafe_HangUp_ChooseView::OnBlackBgCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, OnBlackBgCallBack, 0, go);
    CloseAndBack();
}

// A store change updates the cabinet count only and leaves the list, the selection and the counter
// alone. An operation answer closes the view, and other types are ignored.
void Cafe_HangUp_ChooseView::Cafe_HangUpModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, Cafe_HangUpModelRefresh, 0, type, param);
    if (type == static_cast<int32_t>(Cafe_HangUpModelType::PBFoodStoreNotify)) RefreshCabineAmount();
    else if (type == static_cast<int32_t>(Cafe_HangUpModelType::PBFoodOperateACK)) CloseAndBack();
}

// Reads the model's list afresh on each call, so an index refers to the list as it is now. With 4
// entries, -1 and 4 both give null, and so does an entry without pbFood; callers must test the
// result but may then use pbFood directly.
Cafe_HangUpModel::CapBoardItemPtr Cafe_HangUp_ChooseView::EntryAt(int32_t index) {
    HOTFIX_FN(Cafe_HangUp_ChooseView, EntryAt, 0, index);
    auto list = ModelManager::GetRequired<Cafe_HangUpModel>()->GetCafeCapBoardFoodSelectList();
    if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[index] || !list[index]->pbFood) return nullptr;
    return list[index];
}

// The common way out for the confirm, the background and an operation answer. The window is closed
// before the model's Enter is called with an empty parameter.
void Cafe_HangUp_ChooseView::CloseAndBack() {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, CloseAndBack, 0);
    UIManager::GetInstance()->Close(mWindowName);
    ModelManager::GetRequired<Cafe_HangUpModel>()->Enter(std::any{});
}

void Cafe_HangUp_ChooseView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, SetText, 0, obj, text);
    hangupview::SetText(obj, text);
}

// An integer argument lands here and is taken as a text id; to show a number as digits, callers
// convert it with std::to_string first. The hotfix line carries 1 where the string overload has 0,
// which keeps the two apart under one name.
void Cafe_HangUp_ChooseView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, SetText, 1, obj, languageId);
    hangupview::SetText(obj, languageId);
}

void Cafe_HangUp_ChooseView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, SetSprite, 0, obj, assetId);
    hangupview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void Cafe_HangUp_ChooseView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, SetSprite, 1, obj, assetId);
    hangupview::SetSprite(obj, assetId);
}

// Registers under the view's GUID, the key OnDisable uses to remove the delegate. The two must
// stay paired, because the delegate is bound to this object.
void Cafe_HangUp_ChooseView::OnEnable() {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<Cafe_HangUpModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &Cafe_HangUp_ChooseView::Cafe_HangUpModelRefresh));
}

// After this the model no longer calls the view, so a disabled window neither updates its count
// nor closes itself on an answer.
void Cafe_HangUp_ChooseView::OnDisable() {
    HOTFIX_VOID(Cafe_HangUp_ChooseView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<Cafe_HangUpModel>()->RemoveDelegate(GetGUID());
}

HOTFIX_EXPOSE(Cafe_HangUp_ChooseView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, isInitData,
              BaseProxy_GetRequireOrientation);

}  // namespace client
