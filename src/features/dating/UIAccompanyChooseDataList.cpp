/*
 * Builds date cards from the event ids in its parameter and relays taps between the cards, the
 * detail dialog and whoever opened the list. Init stores the parameter, makes the cards and writes
 * the outings counter. A card tap reaches OnNodeItemClick, which opens the dialog with a callback
 * into this list; a Setout answer closes the dialog and goes up through Report, as the back button
 * does. Module notices redraw the counter too, but they are subscribed to only between OnEnable
 * and OnDisable.
 */
#include "features/dating/UIAccompanyChooseDataList.h"

#include <string>

#include "config/tables/rows/CharacterTables.h"
#include "core/ModelManager.h"
#include "features/dating/AccompanyConfig.h"
#include "features/dating/AccompanyModule.h"
#include "features/dating/AccompanyText.h"
#include "features/dating/AccompanyViewParts.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

HOTFIX_EXPOSE(UIAccompanyChooseDataEventNodeItem, BaseProxy_Destory);

// ---- a date card

UIAccompanyChooseDataEventNodeItem::UIAccompanyChooseDataEventNodeItem(engine::GameObject* element, UIAccompanyChooseDataList* list)
    : GameActor(element), uIAccompanyChooseDataList(list) {
    // Bg carries the click for the whole card. It is tested below because the handler is
    // registered on it right here, while the other children are first used when SetData fills the
    // card.
    mBg = accompanyview::Child(element, "Bg");
    mPhotoFrame = accompanyview::Child(element, "PhotoFrame");
    mPhoto = accompanyview::Child(element, "Photo");
    mTitle = accompanyview::Child(element, "Title");
    mDesc = accompanyview::Child(element, "Desc");
    mCost = accompanyview::Child(element, "CostText");
    if (mBg) RegisterButtonClick(mBg.get(), DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyChooseDataEventNodeItem::OnClickBg), false);
    HOTFIX_CTOR(UIAccompanyChooseDataEventNodeItem, 0, element, list);
}

// The id is stored before the row lookup, so a card whose event has no row keeps the template's
// look but still passes its own id on when tapped.
void UIAccompanyChooseDataEventNodeItem::SetData(uint32_t id) {
    HOTFIX_VOID(UIAccompanyChooseDataEventNodeItem, SetData, 0, id);
    eventId = id;
    const tvrtemplate::COMPANYEVENT* row = accompanyview::EventRow(id);
    if (!row) return;
    SetItemText(mTitle.get(), accompanytext::Localized(row->txt_event_name));
    SetItemText(mCost.get(), std::to_string(row->cost_vigour));
    SetItemText(mDesc.get(), accompanytext::Localized(row->txt_date_desc));
    // Frame 0 means there is no picture for this quality: nothing loads and the node stays as it
    // is. Otherwise the node is shown from the load callback, not at once, so this code does not
    // reveal it ahead of its picture.
    if (const int32_t frame = AccompanyConfig::GetRarityPhotoFrame(row->quality); frame != 0 && mPhotoFrame) {
        engine::Ref<engine::GameObject> node = mPhotoFrame;
        // Bound to the frame: the loader calls back receivers only, and none once the frame is gone.
        UIAssetSpecify::LoadAndSetSprite(mPhotoFrame.get(), frame, false,
                                         LoadAssetByIDCallBack::Bind(mPhotoFrame.get(), [node](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
                                             if (node) Global::ShowItem(node.get(), true);
                                         }));
    }
    // The portrait belongs to the character's row, which the event only points to. Without that
    // row, or with icon 0, the picture from the template stays.
    if (const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(row->people))
        if (mPhoto && people->icon != 0) UIAssetSpecify::LoadAndSetSprite(mPhoto.get(), static_cast<int32_t>(people->icon), false, {});
}

void UIAccompanyChooseDataEventNodeItem::OnClickBg(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyChooseDataEventNodeItem, OnClickBg, 0, go);
    if (uIAccompanyChooseDataList) uIAccompanyChooseDataList->OnNodeItemClick(eventId);
}

uint32_t UIAccompanyChooseDataEventNodeItem::GetEventId() {
    HOTFIX_FN(UIAccompanyChooseDataEventNodeItem, GetEventId, 0);
    return eventId;
}

void UIAccompanyChooseDataEventNodeItem::Destory() {
    HOTFIX_VOID(UIAccompanyChooseDataEventNodeItem, Destory, 0);
    GameActor::Destory();
}

// ---- the list

HOTFIX_EXPOSE(UIAccompanyChooseDataList, BaseProxy_Init, BaseProxy_Awake, BaseProxy_Close, BaseProxy_OnDestroy, BaseProxy_OnEnable,
              BaseProxy_OnDisable);

UIAccompanyChooseDataList::UIAccompanyChooseDataList() { HOTFIX_CTOR(UIAccompanyChooseDataList, 0); }

// CardTemplate is hidden because it serves only as the source for copies. Mask starts hidden as
// well, and SetData decides whether to show it.
void UIAccompanyChooseDataList::Awake() {
    HOTFIX_VOID(UIAccompanyChooseDataList, Awake, 0);
    UIDialog::Awake();
    Global::ShowItem(GetItem("Mask"), false);
    Global::ShowItem(GetItem("CardTemplate"), false);
    RegisterButtonClick("BtnBack", DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyChooseDataList::OnClickBack));
    RegisterButtonClick("BtnAddTimes", DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyChooseDataList::OnClickButtonAddTimes));
}

void UIAccompanyChooseDataList::Init(std::any param) {
    HOTFIX_VOID(UIAccompanyChooseDataList, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. mParam is then null, which leaves the list without cards and turns Report into a
    // no-op; the counter is still written, as it needs only the module.
    auto* shared = std::any_cast<std::shared_ptr<AccompanyViewParam>>(&param);
    mParam = shared ? *shared : nullptr;
    SetData();
    RefreshCampanyTimes();
}

// Destory runs on each card while the object still exists; clear then frees the cards, so any
// pointer taken from GetCard ends here.
void UIAccompanyChooseDataList::ClearCards() {
    HOTFIX_VOID(UIAccompanyChooseDataList, ClearCards, 0);
    for (auto& card : accompanyChossEventNodeItemList) card->Destory();
    accompanyChossEventNodeItemList.clear();
}

// Old cards go before the parameter is checked, so a repeated call never adds to the earlier set
// and a null parameter leaves an empty list with no LoadCallBack sent.
void UIAccompanyChooseDataList::SetData() {
    HOTFIX_VOID(UIAccompanyChooseDataList, SetData, 0);
    ClearCards();
    if (!mParam) return;
    if (!mParam->isFirstIn) Global::ShowItem(GetItem("Mask"), true);
    // The result is used directly as the bound for indexing initEventList, so it must not exceed
    // the size passed in.
    const size_t shown = accompanyview::EventsShown(mParam->initEventList.size(), VIEW_NAME, "event_list");
    for (size_t i = 0; i < shown; ++i) {
        const uint32_t id = mParam->initEventList[i];
        engine::GameObject* copy = accompanyview::CopyTemplate(GetItem("CardTemplate"));
        // Stopping at the first failed copy, not skipping it, keeps card i matched to
        // initEventList[i].
        if (!copy) break;
        auto card = std::make_unique<UIAccompanyChooseDataEventNodeItem>(copy, this);
        card->SetData(id);
        accompanyChossEventNodeItemList.push_back(std::move(card));
    }
    // Sent after the loop, so the opener hears of loading once the cards stand, even when there
    // are none.
    Report(AccompanyViewCallBackType::LoadCallBack, {});
}

// Writes available over maximum, so 2 outings left of 5 reads "2/5". Both numbers are read afresh
// from the module and nothing is cached here.
void UIAccompanyChooseDataList::RefreshCampanyTimes() {
    HOTFIX_VOID(UIAccompanyChooseDataList, RefreshCampanyTimes, 0);
    auto module = ModelManager::GetRequired<AccompanyModule>();
    Global::SetItemText(GetItem("TimesText"), accompanytext::Format("{0}/{1}", {std::to_string(module->GetAvailableTimes()),
                                                                                 std::to_string(module->GetMaxCampanyTimes())}));
}

void UIAccompanyChooseDataList::OnNodeItemClick(uint32_t eventId) {
    HOTFIX_VOID(UIAccompanyChooseDataList, OnNodeItemClick, 0, eventId);
    // Each tap gets a fresh parameter, so the dialog's callback leads to this list and not
    // straight to the opener, whose own callback stays in mParam.
    auto dialogParam = std::make_shared<AccompanyViewParam>();
    dialogParam->eventId = eventId;
    dialogParam->accompanyViewCallBackEvent = AccompanyViewCallBack::Method(this, &UIAccompanyChooseDataList::OnDataEventCallBack);
    UIManager::GetInstance()->Show(UIPaths::UICompany_ChooseDateEvent, std::any(dialogParam));
}

// On Setout the dialog is closed first and the payload then moves on unopened, so its type is a
// matter between the dialog and the final receiver. Back closes only the dialog and leaves the
// list up; other types are ignored.
void UIAccompanyChooseDataList::OnDataEventCallBack(AccompanyViewCallBackType type, std::any param) {
    HOTFIX_VOID(UIAccompanyChooseDataList, OnDataEventCallBack, 0, type, param);
    if (type == AccompanyViewCallBackType::Setout) {
        UIManager::GetInstance()->Close(UIPaths::UICompany_ChooseDateEvent);
        Report(AccompanyViewCallBackType::Setout, std::move(param));
    } else if (type == AccompanyViewCallBackType::Back) {
        UIManager::GetInstance()->Close(UIPaths::UICompany_ChooseDateEvent);
    }
}

void UIAccompanyChooseDataList::AccompanyModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(UIAccompanyChooseDataList, AccompanyModelRefresh, 0, ty, param);
    if (static_cast<AccompanyModuleRefreshType>(ty) == AccompanyModuleRefreshType::UpdateAccompanyTimes) RefreshCampanyTimes();
}

// Only starts the purchase. The counter changes later, when the module announces
// UpdateAccompanyTimes and AccompanyModelRefresh redraws it.
void UIAccompanyChooseDataList::OnClickButtonAddTimes(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyChooseDataList, OnClickButtonAddTimes, 0, go);
    ModelManager::GetRequired<AccompanyModule>()->TryBuyAccompanyTimes();
}

// The list does not close itself here; it reports Back and leaves the closing to the receiver.
void UIAccompanyChooseDataList::OnClickBack(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyChooseDataList, OnClickBack, 0, go);
    Report(AccompanyViewCallBackType::Back, {});
}

void UIAccompanyChooseDataList::Report(AccompanyViewCallBackType type, std::any value) {
    HOTFIX_VOID(UIAccompanyChooseDataList, Report, 0, type, value);
    if (mParam && mParam->accompanyViewCallBackEvent) Global::SafelyInvoke(mParam->accompanyViewCallBackEvent, type, std::move(value));
}

size_t UIAccompanyChooseDataList::GetCardCount() {
    HOTFIX_FN(UIAccompanyChooseDataList, GetCardCount, 0);
    return accompanyChossEventNodeItemList.size();
}

UIAccompanyChooseDataEventNodeItem* UIAccompanyChooseDataList::GetCard(size_t index) {
    HOTFIX_FN(UIAccompanyChooseDataList, GetCard, 0, index);
    return index < accompanyChossEventNodeItemList.size() ? accompanyChossEventNodeItemList[index].get() : nullptr;
}

void UIAccompanyChooseDataList::Close() {
    HOTFIX_VOID(UIAccompanyChooseDataList, Close, 0);
    UIDialog::Close();
}

void UIAccompanyChooseDataList::OnEnable() {
    HOTFIX_VOID(UIAccompanyChooseDataList, OnEnable, 0);
    UIDialog::OnEnable();
    // The subscription is keyed by this dialog's GUID, and OnDisable must remove it with the same
    // key, since the delegate is bound to this object.
    ModelManager::GetRequired<AccompanyModule>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &UIAccompanyChooseDataList::AccompanyModelRefresh));
}

void UIAccompanyChooseDataList::OnDisable() {
    HOTFIX_VOID(UIAccompanyChooseDataList, OnDisable, 0);
    ModelManager::GetRequired<AccompanyModule>()->RemoveDelegate(GetGUID());
    UIDialog::OnDisable();
}

void UIAccompanyChooseDataList::OnDestroy() {
    HOTFIX_VOID(UIAccompanyChooseDataList, OnDestroy, 0);
    ClearCards();
    UIDialog::OnDestroy();
}

}  // namespace client
