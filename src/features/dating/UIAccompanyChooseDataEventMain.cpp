/*
 * Shows the board on which the player picks an outing event: bubbles pinned to sites, a strip of
 * characters, schedule markers and a refresh button. Init stores the shared parameter, and SetData
 * then either hands the whole offer to the date list dialog or places the bubbles itself through
 * SetEventList. A bubble click goes to the board, which opens the detail dialog for that event
 * type. Results from those dialogs come back through callbacks and leave through Report to whoever
 * supplied the parameter. Between OnEnable and OnDisable the module's notifications redraw the
 * remaining times and replace the offer after a refresh.
 */
#include "features/dating/UIAccompanyChooseDataEventMain.h"

#include <cmath>
#include <string>

#include "config/tables/rows/CharacterTables.h"
#include "core/DBItemDataBase.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/RectTransform.h"
#include "features/dating/AccompanyConfig.h"
#include "features/dating/AccompanyModule.h"
#include "features/dating/AccompanyText.h"
#include "features/dating/AccompanyViewParts.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

HOTFIX_EXPOSE(UIAccompanyChooseDataSingleItem, BaseProxy_Destory);
HOTFIX_EXPOSE(UIAccompanyCharacterItem, BaseProxy_Destory);
HOTFIX_EXPOSE(UIAccompanyChooseDataNodeItem, BaseProxy_Destory);

namespace {

// Awake looks up Single_0 to Single_6, so the layout needs that many markers.
constexpr size_t kAccompanyBoardMarkers = 7;

// Fetched again at each use, so the board keeps no reference to the module between calls.
std::shared_ptr<AccompanyModule> AccompanyBoardModule() { return ModelManager::GetRequired<AccompanyModule>(); }

// An asset id of 0 leaves the sprite that is already on the object, as does an object that is
// gone.
void AccompanyBoardSprite(engine::GameObject* go, int32_t assetId) {
    if (engine::IsAlive(go) && assetId != 0) UIAssetSpecify::LoadAndSetSprite(go, assetId, false, {});
}

// A dead object or one without a RectTransform counts as zero size, so the placement arithmetic of
// a bubble still runs without a special case.
engine::Vector2 AccompanyBoardSize(engine::GameObject* go) {
    auto* rect = engine::IsAlive(go) ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    return rect ? rect->sizeDelta() : engine::Vector2{0, 0};
}

}  // namespace

// ---- a schedule marker

UIAccompanyChooseDataSingleItem::UIAccompanyChooseDataSingleItem(engine::GameObject* element) : GameActor(element) {
    mBright = accompanyview::Child(element, "Bright");
    HOTFIX_CTOR(UIAccompanyChooseDataSingleItem, 0, element);
}

// The flag is inverted: true hides the bright overlay, false shows it.
void UIAccompanyChooseDataSingleItem::SetData(bool isDark) {
    HOTFIX_VOID(UIAccompanyChooseDataSingleItem, SetData, 0, isDark);
    Global::ShowItem(mBright.get(), !isDark);
}

void UIAccompanyChooseDataSingleItem::Destory() {
    HOTFIX_VOID(UIAccompanyChooseDataSingleItem, Destory, 0);
    GameActor::Destory();
}

// ---- a character of the date strip

UIAccompanyCharacterItem::UIAccompanyCharacterItem(engine::GameObject* element) : GameActor(element) {
    mIcon = accompanyview::Child(element, "Icon");
    HOTFIX_CTOR(UIAccompanyCharacterItem, 0, element);
}

// Goes from the event to its person and from there to the icon. If either row is missing, the icon
// copied from the template stays.
void UIAccompanyCharacterItem::SetData(uint32_t eventId) {
    HOTFIX_VOID(UIAccompanyCharacterItem, SetData, 0, eventId);
    const tvrtemplate::COMPANYEVENT* row = accompanyview::EventRow(eventId);
    if (!row) return;
    if (const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(row->people))
        AccompanyBoardSprite(mIcon.get(), static_cast<int32_t>(people->icon));
}

void UIAccompanyCharacterItem::Destory() {
    HOTFIX_VOID(UIAccompanyCharacterItem, Destory, 0);
    GameActor::Destory();
}

// ---- an event bubble

UIAccompanyChooseDataNodeItem::UIAccompanyChooseDataNodeItem(engine::GameObject* element, UIAccompanyChooseDataEventMain* board)
    : GameActor(element), uIAccompanyChooseDataEventMain(board) {
    mTitle = accompanyview::Child(element, "Title");
    mRarityFrame = accompanyview::Child(element, "RarityFrame");
    mCostText = accompanyview::Child(element, "CostText");
    mPhoto = accompanyview::Child(element, "Photo");
    mPhotoFrame = accompanyview::Child(element, "PhotoFrame");
    mPhotoImage = accompanyview::Child(element, "PhotoImage");
    mArrow = accompanyview::Child(element, "Arrow");
    // The root of the bubble is itself the button, so a click anywhere the button covers counts.
    // The handler is bound to this item, which must therefore live as long as the button can fire.
    if (engine::IsAlive(element))
        RegisterButtonClick(element, DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyChooseDataNodeItem::OnClick), false);
    HOTFIX_CTOR(UIAccompanyChooseDataNodeItem, 0, element, board);
}

// Hangs the bubble on its site, chooses the side it opens to and then fills it from the event row.
// The id is stored before the checks, so GetEventId answers even when placing stops early.
void UIAccompanyChooseDataNodeItem::SetData(uint32_t id, engine::GameObject* site) {
    HOTFIX_VOID(UIAccompanyChooseDataNodeItem, SetData, 0, id, site);
    eventId = id;
    if (!parent || !engine::IsAlive(site)) return;
    engine::Transform* self = parent->transform();
    self->SetParent(site->transform(), false);
    // The site on screen decides the side the bubble opens to, so that it stays on the screen.
    engine::Vector3 screen{0, 0, 0};
    // The site's position is measured, not the bubble's, because the bubble has not been placed
    // yet. Without a main camera x stays 0, which makes the bubble open to the right unless it is
    // wider than the screen allows.
    if (engine::Camera* camera = engine::Camera::main()) screen = camera->WorldToScreenPoint(site->transform()->position());
    const engine::Vector2 size = AccompanyBoardSize(parent.get());
    const engine::Vector2 arrowSize = AccompanyBoardSize(mArrow.get());
    engine::Vector3 arrowPos = mArrow ? mArrow->transform()->localPosition() : engine::Vector3{0, 0, 0};
    // Only the distance is taken from the arrow, because its sign is rewritten below. Running
    // SetData again on the same bubble therefore gives the same result.
    const float a = std::fabs(arrowPos.x);
    // Tests the right edge of a bubble opened to the right: site, plus offset, plus half the
    // width. With a screen of 1920, a width of 400 and an offset of 20, a site at 1700 gives
    // exactly 1920 and still opens right, while 1701 opens left.
    mOpenLeft = screen.x + size.x / 2 + a > static_cast<float>(engine::Screen::width());
    self->SetLocalScale({1, 1, 1});
    self->SetLocalRotation(engine::Quaternion::identity());
    // Lifts the bubble by half its height plus the arrow's height. A bubble 100 high with an arrow
    // 20 high gets y = 70.
    const float y = size.y / 2 + arrowSize.y;
    // Arrow and bubble get equal and opposite offsets. With a = 20 and opening left, the bubble
    // moves to -20 and the arrow to +20, so the arrow stays on the side facing the site.
    arrowPos.x = mOpenLeft ? a : -a;
    if (mArrow) mArrow->transform()->SetLocalPosition(arrowPos);
    self->SetLocalPosition({mOpenLeft ? -a : a, y, 0});

    // An unknown event keeps its place on the board but shows the template's texts and frames.
    const tvrtemplate::COMPANYEVENT* row = accompanyview::EventRow(id);
    if (!row) return;
    SetItemText(mTitle.get(), accompanytext::Localized(row->txt_event_name));
    AccompanyBoardSprite(mRarityFrame.get(), AccompanyConfig::GetRarityFrame(row->quality));
    Global::ShowItem(mRarityFrame.get(), true);
    AccompanyBoardSprite(mArrow.get(), AccompanyConfig::GetArrowFrame(row->quality));
    Global::ShowItem(mArrow.get(), true);
    SetItemText(mCostText.get(), std::to_string(row->cost_vigour));
    // Normal events have no photo, and for them the person is not looked up at all. For the other
    // types the photo node is shown even if the person row is missing; its images then stay as in
    // the template.
    const bool withPhoto = row->event_type != static_cast<uint32_t>(AccompanyEventType::NormalEvent);
    Global::ShowItem(mPhoto.get(), withPhoto);
    if (!withPhoto) return;
    if (const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(row->people)) {
        AccompanyBoardSprite(mPhotoImage.get(), static_cast<int32_t>(people->icon));
        AccompanyBoardSprite(mPhotoFrame.get(), AccompanyConfig::GetRarityPhotoFrame(row->quality));
    }
}

// The bubble decides nothing itself: it passes its id on, and the board picks the dialog.
void UIAccompanyChooseDataNodeItem::OnClick(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyChooseDataNodeItem, OnClick, 0, go);
    if (uIAccompanyChooseDataEventMain) uIAccompanyChooseDataEventMain->OnNodeItemClick(eventId);
}

uint32_t UIAccompanyChooseDataNodeItem::GetEventId() {
    HOTFIX_FN(UIAccompanyChooseDataNodeItem, GetEventId, 0);
    return eventId;
}

// Holds the side chosen by the last SetData that got as far as placing the bubble.
bool UIAccompanyChooseDataNodeItem::IsOpenLeft() {
    HOTFIX_FN(UIAccompanyChooseDataNodeItem, IsOpenLeft, 0);
    return mOpenLeft;
}

void UIAccompanyChooseDataNodeItem::Destory() {
    HOTFIX_VOID(UIAccompanyChooseDataNodeItem, Destory, 0);
    GameActor::Destory();
}

// ---- the board

HOTFIX_EXPOSE(UIAccompanyChooseDataEventMain, BaseProxy_Init, BaseProxy_Awake, BaseProxy_Close, BaseProxy_OnEnable,
              BaseProxy_OnDisable, BaseProxy_OnDestroy);

UIAccompanyChooseDataEventMain::UIAccompanyChooseDataEventMain() { HOTFIX_CTOR(UIAccompanyChooseDataEventMain, 0); }

// Runs the one-time setup. The markers are created here and only relit later, while bubbles and
// characters are rebuilt from the data.
void UIAccompanyChooseDataEventMain::Awake() {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, Awake, 0);
    UIDialog::Awake();
    Global::ShowItem(GetItem("Mask"), false);
    for (size_t i = 0; i < kAccompanyBoardMarkers; ++i)
        singleItemList.push_back(std::make_unique<UIAccompanyChooseDataSingleItem>(GetItem("Single_" + std::to_string(i))));
    // The template serves only as the source for copies, and SetEventList switches each copy on
    // separately.
    Global::ShowItem(GetItem("EventTemplate"), false);
    RegisterButtonClick("BtnBack", DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyChooseDataEventMain::OnClickBack));
    RegisterButtonClick("BtnRefresh", DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyChooseDataEventMain::OnClickRefresh));
    RegisterButtonClick("BtnAddTimes",
                        DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyChooseDataEventMain::OnClickButtonAddTimes));
}

// The board keeps ownership. The result is null before Init and after an Init whose parameter was
// of another type.
AccompanyViewParam* UIAccompanyChooseDataEventMain::Param() {
    HOTFIX_FN(UIAccompanyChooseDataEventMain, Param, 0);
    return mParam.get();
}

// The parameter must be stored first, since SetData and Report both read it. Resetting the flag
// afterwards lets a reopened board send a refresh even if an earlier request was never answered.
void UIAccompanyChooseDataEventMain::Init(std::any param) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, Init, 0, param);
    UIDialog::Init(param);
    auto* shared = std::any_cast<std::shared_ptr<AccompanyViewParam>>(&param);
    mParam = shared ? *shared : nullptr;
    SetData();
    isSendRefreshing = false;
    RefreshCampanyTimes();
}

// Chooses between two modes by the first event of the offer. A date offer is handed to the list
// dialog; otherwise the strip and the bubbles are built here and LoadCallBack is reported once
// they are in place.
void UIAccompanyChooseDataEventMain::SetData() {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, SetData, 0);
    AccompanyViewParam* param = Param();
    if (!param) return;
    if (!param->isFirstIn) Global::ShowItem(GetItem("Mask"), true);
    // Schedules count from 1 and markers from 0. Schedule 3 lights Single_2 and darkens the rest;
    // 0 or a value above 7 lights none.
    for (size_t i = 0; i < singleItemList.size(); ++i) singleItemList[i]->SetData(param->schedule != i + 1);
    // An empty offer shows an empty board: nothing to place, nothing to start.
    if (param->initEventList.empty()) return;
    // The first event stands for the whole offer. If its row is unknown, nothing is placed and no
    // LoadCallBack is sent.
    const tvrtemplate::COMPANYEVENT* first = accompanyview::EventRow(param->initEventList.front());
    if (!first) return;
    Global::ShowItem(GetItem("AlbumEntry"), true);
    if (first->event_type == static_cast<uint32_t>(AccompanyEventType::DataEvent)) {
        // The list dialog takes over the selection, so the board's own controls are hidden.
        // SetEventList shows the refresh button, its cost and the event root again when bubbles
        // are needed.
        for (const char* name : {"AlbumEntry", "BtnRefresh", "RefreshCost", "EventTemplate", "EventRoot", "WeekendBg"})
            Global::ShowItem(GetItem(name), false);
        // The list gets a parameter of its own, because its callback has to lead to this board and
        // not straight to the board's caller. OnSelectEventCallBack relays the results.
        auto listParam = std::make_shared<AccompanyViewParam>();
        listParam->isFirstIn = param->isFirstIn;
        listParam->initEventList = param->initEventList;
        listParam->accompanyViewCallBackEvent =
            AccompanyViewCallBack::Method(this, &UIAccompanyChooseDataEventMain::OnSelectEventCallBack);
        UIManager::GetInstance()->Show(UIPaths::UICompany_DateList, std::any(listParam));
        // LoadCallBack is not reported on this path; it is passed on when the list reports its
        // own.
        return;
    }
    auto info = AccompanyBoardModule()->GetPBGetAccompanyInfoACK();
    if (info && !info->date_events.empty()) {
        // Without this a second Init would add its characters after those of the first.
        ClearUIAccompanyCharacterItemList();
        Global::ShowItem(GetItem("WeekendBg"), true);
        engine::GameObject* tmpl = GetItem("CharacterTemplate");
        // The loop indexes date_events up to this count, so it must not exceed the size passed in.
        const size_t shown = accompanyview::EventsShown(info->date_events.size(), "PBGetAccompanyInfoACK", "date_events");
        for (size_t i = 0; i < shown; ++i) {
            const uint32_t id = info->date_events[i];
            if (!engine::IsAlive(tmpl)) break;
            engine::GameObject* copy = Global::Instantiate(tmpl);
            if (!copy) continue;
            copy->SetName(std::to_string(id));
            engine::Transform* t = copy->transform();
            // The copy goes under the template's parent without keeping its world position, and
            // its local transform is then set explicitly, with the rotation taken from the
            // template.
            t->SetParent(tmpl->transform()->parent(), false);
            t->SetLocalScale({1, 1, 1});
            t->SetLocalPosition({0, 0, 0});
            t->SetLocalRotation(tmpl->transform()->localRotation());
            // Switched on explicitly, whatever the state of the template it was copied from.
            copy->SetActive(true);
            auto item = std::make_unique<UIAccompanyCharacterItem>(copy);
            item->SetData(id);
            uIAccompanyCharacterItemList.push_back(std::move(item));
        }
    }
    SetEventList(param->initEventList);
    Report(AccompanyViewCallBackType::LoadCallBack, {});
}

// Replaces all bubbles, for the first offer as well as for a refreshed one. An empty list
// therefore leaves an empty board with the refresh button showing.
void UIAccompanyChooseDataEventMain::SetEventList(const std::vector<uint32_t>& eventList) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, SetEventList, 0, eventList);
    // Destory has to run before clear, because clear drops the last handle to the items.
    for (auto& item : accompanyChossDataNodeItemList) item->Destory();
    accompanyChossDataNodeItemList.clear();
    Global::ShowItem(GetItem("BtnRefresh"), true);
    Global::ShowItem(GetItem("RefreshCost"), true);
    Global::ShowItem(GetItem("EventRoot"), true);
    Global::ShowItem(GetItem("EventTemplate"), false);
    if (auto info = AccompanyBoardModule()->GetPBGetAccompanyInfoACK()) {
        auto price = AccompanyConfig::GetCostItemDataByTimes(info->refresh_times);
        auto item = price->GetValue<std::shared_ptr<DBItemDataBase>>("itemData");
        const uint32_t amount = price->GetValue<uint32_t>("itemNum");
        // The price depends on how often the player has refreshed. Without an item or with an
        // amount of 0 the cost is hidden, and OnClickRefresh skips its funds check under the same
        // condition.
        if (item && amount != 0) {
            AccompanyBoardSprite(GetItem("RefreshCostIcon"), static_cast<int32_t>(item->icon));
            Global::SetItemText(GetItem("RefreshCostNum"), std::to_string(amount));
        } else {
            Global::ShowItem(GetItem("RefreshCost"), false);
        }
    }
    TemplateManager* tables = TemplateManager::GetInstance();
    const size_t shown = accompanyview::EventsShown(eventList.size(), VIEW_NAME, "event_list");
    for (size_t i = 0; i < shown; ++i) {
        const uint32_t id = eventList[i];
        const uint32_t site = tables->GetCompanyEventSiteById(id);
        // Site 0 means that the event has no place on the board. It is logged and skipped, so one
        // bad row does not take the other bubbles with it.
        if (site == 0) {
            Log::LogError("--------------@策划------site == 0-------------");
            continue;
        }
        engine::GameObject* siteNode = GetItem("EventRoot_" + std::to_string(site));
        // An event with site 5 needs a node named EventRoot_5. A missing node and a failed copy
        // both end in the null check below, with the same log line.
        engine::GameObject* copy = engine::IsAlive(siteNode) ? Global::Instantiate(GetItem("EventTemplate")) : nullptr;
        if (!copy) {
            Log::LogError("@@@UIAccompanyChooseDataEventMain SetEventList err! no site EventRoot_" + std::to_string(site));
            continue;
        }
        auto item = std::make_unique<UIAccompanyChooseDataNodeItem>(copy, this);
        item->SetData(id, siteNode);
        // Switched on only after SetData has attached, placed and filled the copy, so it does not
        // appear at the template's position first.
        copy->SetActive(true);
        accompanyChossDataNodeItemList.push_back(std::move(item));
    }
}

// Written as available over maximum: 2 left of 5 reads "2/5".
void UIAccompanyChooseDataEventMain::RefreshCampanyTimes() {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, RefreshCampanyTimes, 0);
    auto module = AccompanyBoardModule();
    Global::SetItemText(GetItem("TimesText"), accompanytext::Format("{0}/{1}", {std::to_string(module->GetAvailableTimes()),
                                                                                 std::to_string(module->GetMaxCampanyTimes())}));
}

// Opens the detail dialog matching the event's type. Each dialog gets a separate callback, since
// the callback arguments do not say which dialog is reporting. An unknown event or type opens
// nothing.
void UIAccompanyChooseDataEventMain::OnNodeItemClick(uint32_t eventId) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, OnNodeItemClick, 0, eventId);
    const tvrtemplate::COMPANYEVENT* row = accompanyview::EventRow(eventId);
    if (!row) return;
    auto dialogParam = std::make_shared<AccompanyViewParam>();
    dialogParam->eventId = eventId;
    const char* dialog = nullptr;
    switch (row->event_type) {
        case 0:
            dialog = UIPaths::UICompany_ChooseEvent;
            dialogParam->accompanyViewCallBackEvent =
                AccompanyViewCallBack::Method(this, &UIAccompanyChooseDataEventMain::OnNormalEventCallBack);
            break;
        case 1:
            dialog = UIPaths::UICompany_ChooseSpecialEvent;
            dialogParam->accompanyViewCallBackEvent =
                AccompanyViewCallBack::Method(this, &UIAccompanyChooseDataEventMain::OnSpecialEventCallBack);
            break;
        case 2:
            dialog = UIPaths::UICompany_ChooseDateEvent;
            dialogParam->accompanyViewCallBackEvent =
                AccompanyViewCallBack::Method(this, &UIAccompanyChooseDataEventMain::OnDataEventCallBack);
            break;
        default: return;
    }
    UIManager::GetInstance()->Show(dialog, std::any(dialogParam));
}

// Common end of the three detail dialogs. Setout closes the dialog and then passes the choice up;
// Back closes it and leaves the player on the board. Other types are ignored.
void UIAccompanyChooseDataEventMain::DetailCallBack(const char* dialog, AccompanyViewCallBackType type, std::any param) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, DetailCallBack, 0, dialog, type, param);
    if (type == AccompanyViewCallBackType::Setout) {
        UIManager::GetInstance()->Close(dialog);
        Report(AccompanyViewCallBackType::Setout, std::move(param));
    } else if (type == AccompanyViewCallBackType::Back) {
        UIManager::GetInstance()->Close(dialog);
    }
}

// This and the next two callbacks only add the path of the dialog that DetailCallBack has to
// close, so each must name the dialog it was handed to in OnNodeItemClick.
void UIAccompanyChooseDataEventMain::OnNormalEventCallBack(AccompanyViewCallBackType type, std::any param) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, OnNormalEventCallBack, 0, type, param);
    DetailCallBack(UIPaths::UICompany_ChooseEvent, type, std::move(param));
}

void UIAccompanyChooseDataEventMain::OnSpecialEventCallBack(AccompanyViewCallBackType type, std::any param) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, OnSpecialEventCallBack, 0, type, param);
    DetailCallBack(UIPaths::UICompany_ChooseSpecialEvent, type, std::move(param));
}

void UIAccompanyChooseDataEventMain::OnDataEventCallBack(AccompanyViewCallBackType type, std::any param) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, OnDataEventCallBack, 0, type, param);
    DetailCallBack(UIPaths::UICompany_ChooseDateEvent, type, std::move(param));
}

// Relays the date list's results to the board's caller.
void UIAccompanyChooseDataEventMain::OnSelectEventCallBack(AccompanyViewCallBackType type, std::any param) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, OnSelectEventCallBack, 0, type, param);
    switch (type) {
        case AccompanyViewCallBackType::Back:
            UIManager::GetInstance()->Close(UIPaths::UICompany_DateList);
            // Back from the list also leaves the board, whose own controls are hidden in this
            // mode. OnClickBack does not use its argument, so null will do.
            OnClickBack(nullptr);
            break;
        case AccompanyViewCallBackType::LoadCallBack: Report(AccompanyViewCallBackType::LoadCallBack, {}); break;
        // The list is not closed here; the board's Close takes it down.
        case AccompanyViewCallBackType::Setout: Report(AccompanyViewCallBackType::Setout, std::move(param)); break;
        default: break;
    }
}

// Receives the module's notifications while the board is enabled. The number is an
// AccompanyModuleRefreshType.
void UIAccompanyChooseDataEventMain::AccompanyModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, AccompanyModelRefresh, 0, ty, param);
    switch (static_cast<AccompanyModuleRefreshType>(ty)) {
        case AccompanyModuleRefreshType::UpdateAccompanyTimes: RefreshCampanyTimes(); break;
        case AccompanyModuleRefreshType::GetEventList:
            // Cleared before the payload is examined, so a notification without a usable list
            // still frees the refresh button. The old bubbles then stay.
            isSendRefreshing = false;
            if (const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBRefreshEventACK>>(&param))
                if (*ack) SetEventList((*ack)->event_list);
            break;
        default: break;
    }
}

// The text is not changed here; it is redrawn when UpdateAccompanyTimes arrives.
void UIAccompanyChooseDataEventMain::OnClickButtonAddTimes(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, OnClickButtonAddTimes, 0, go);
    AccompanyBoardModule()->TryBuyAccompanyTimes();
}

// The board does not close itself: it reports Back and leaves the next step to the receiver of the
// callback.
void UIAccompanyChooseDataEventMain::OnClickBack(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, OnClickBack, 0, go);
    Report(AccompanyViewCallBackType::Back, {});
}

// Checks the funds, then whether a request is pending, and then asks the caller to refresh. The
// new list arrives later through AccompanyModelRefresh.
void UIAccompanyChooseDataEventMain::OnClickRefresh(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, OnClickRefresh, 0, go);
    if (auto info = AccompanyBoardModule()->GetPBGetAccompanyInfoACK()) {
        auto price = AccompanyConfig::GetCostItemDataByTimes(info->refresh_times);
        auto item = price->GetValue<std::shared_ptr<DBItemDataBase>>("itemData");
        const uint32_t amount = price->GetValue<uint32_t>("itemNum");
        // Having exactly the price is enough: at a price of 50, 49 brings up the tip and 50 goes
        // on. Without outing info the check is skipped.
        if (item && amount != 0 && ModelManager::GetRequired<UserDataModel>()->GetRoleResourceValue(item->ID) < amount) {
            BubbleTipsModel::ShowExtern(accompanytext::Localized(kShortOfRefreshText), EBTipsDuration::SHORT);
            return;
        }
    }
    if (isSendRefreshing) return;
    // Must come before the flag is set. With nobody to receive the request no answer would clear
    // the flag, and further clicks would be blocked until the next Init.
    if (!mParam || !mParam->accompanyViewCallBackEvent) return;
    // Set before reporting, so that an answer arriving during the call can clear it without being
    // overwritten afterwards.
    isSendRefreshing = true;
    Report(AccompanyViewCallBackType::ClickRefresh, {});
}

// The board's results all leave through here. Without a parameter or callback they are dropped
// silently.
void UIAccompanyChooseDataEventMain::Report(AccompanyViewCallBackType type, std::any value) {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, Report, 0, type, value);
    if (mParam && mParam->accompanyViewCallBackEvent) Global::SafelyInvoke(mParam->accompanyViewCallBackEvent, type, std::move(value));
}

void UIAccompanyChooseDataEventMain::ClearUIAccompanyCharacterItemList() {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, ClearUIAccompanyCharacterItemList, 0);
    for (auto& item : uIAccompanyCharacterItemList) item->Destory();
    uIAccompanyCharacterItemList.clear();
}

// Counts the bubbles actually placed, which can be fewer than the events offered, since those
// without a site are skipped.
size_t UIAccompanyChooseDataEventMain::GetNodeItemCount() {
    HOTFIX_FN(UIAccompanyChooseDataEventMain, GetNodeItemCount, 0);
    return accompanyChossDataNodeItemList.size();
}

// The index runs over placed bubbles, not over the offer, and out of range gives null. The board
// owns the item, and the pointer is valid only until the next SetEventList or OnDestroy.
UIAccompanyChooseDataNodeItem* UIAccompanyChooseDataEventMain::GetNodeItem(size_t index) {
    HOTFIX_FN(UIAccompanyChooseDataEventMain, GetNodeItem, 0, index);
    return index < accompanyChossDataNodeItemList.size() ? accompanyChossDataNodeItemList[index].get() : nullptr;
}

size_t UIAccompanyChooseDataEventMain::GetCharacterItemCount() {
    HOTFIX_FN(UIAccompanyChooseDataEventMain, GetCharacterItemCount, 0);
    return uIAccompanyCharacterItemList.size();
}

// True from an accepted refresh click until the GetEventList notification or the next Init.
bool UIAccompanyChooseDataEventMain::IsSendRefreshing() {
    HOTFIX_FN(UIAccompanyChooseDataEventMain, IsSendRefreshing, 0);
    return isSendRefreshing;
}

// The date list's callback is bound to this board, so the list is closed along with it.
void UIAccompanyChooseDataEventMain::Close() {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, Close, 0);
    UIDialog::Close();
    UIManager::GetInstance()->Close(UIPaths::UICompany_DateList);
}

// The GUID is the key under which OnDisable removes the delegate again. The two must stay paired,
// or the module would keep calling a disabled board.
void UIAccompanyChooseDataEventMain::OnEnable() {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, OnEnable, 0);
    UIDialog::OnEnable();
    AccompanyBoardModule()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &UIAccompanyChooseDataEventMain::AccompanyModelRefresh));
}

void UIAccompanyChooseDataEventMain::OnDisable() {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, OnDisable, 0);
    AccompanyBoardModule()->RemoveDelegate(GetGUID());
    UIDialog::OnDisable();
}

// Releases the markers, bubbles and characters before the base class tears the dialog down.
// Clearing the lists leaves nothing to release twice.
void UIAccompanyChooseDataEventMain::OnDestroy() {
    HOTFIX_VOID(UIAccompanyChooseDataEventMain, OnDestroy, 0);
    for (auto& item : singleItemList) item->Destory();
    singleItemList.clear();
    for (auto& item : accompanyChossDataNodeItemList) item->Destory();
    accompanyChossDataNodeItemList.clear();
    ClearUIAccompanyCharacterItemList();
    UIDialog::OnDestroy();
}

}  // namespace client
