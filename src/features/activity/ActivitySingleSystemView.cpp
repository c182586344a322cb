/*
 * Fills an activity page from its ACTIVITY row and turns the row's link text into working buttons.
 * Init builds the UI root once, takes the activity id and calls RefreshShowUI, which can run again
 * for another id. Each link is handed to an ActivityInnerLink on its button, whose resulting type
 * then decides the red dot and whether the button is offered.
 */
#include "features/activity/ActivitySingleSystemView.h"

#include <algorithm>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/ActivityTables.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "features/activity/ActivityInnerLink.h"
#include "features/activity/ActivityInnerLinkButtonStatus.h"
#include "features/activity/ActivitySingleSystem_RootUIView.h"
#include "features/activity/ActivityText.h"
#include "features/player/InnerLinkType.h"
#include "features/reddot/RedDotComp.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/GameActor.h"

namespace client {

namespace {

// Empty pieces are kept, so positions stay meaningful: "a;;b" gives "a", "" and "b", and an empty
// text gives one empty piece. RefreshShowUI depends on this to match links with captions by index.
std::vector<std::string> ActivityPageSplit(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t found = text.find(at); found != std::string::npos; found = text.find(at, start)) {
        parts.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

ActivitySingleSystemView::ActivitySingleSystemView() { HOTFIX_CTOR(ActivitySingleSystemView, 0); }

ActivitySingleSystemView::~ActivitySingleSystemView() = default;

void ActivitySingleSystemView::Init(std::any param) {
    HOTFIX_VOID(ActivitySingleSystemView, Init, 0, param);
    // The root has to exist before RegisterEvent, which reads the back button through it. Later
    // calls skip both, so the button is registered just once.
    if (!isInitData) {
        isInitData = true;
        mActivitySingleSystem_UIRoot = std::make_unique<ActivitySingleSystem_UIRoot>(gameObject());
        RegisterEvent();
    }
    // The cast matches only an exact uint32_t; a parameter of another type, even int32_t, leaves
    // the id as it was and the page is refreshed for that one.
    if (const auto* id = std::any_cast<uint32_t>(&param)) activityId = *id;
    RefreshShowUI();
}

void ActivitySingleSystemView::RegisterEvent() {
    HOTFIX_VOID(ActivitySingleSystemView, RegisterEvent, 0);
    engine::GameObject* back = mActivitySingleSystem_UIRoot->GetActivitySingleSystem_UI_GameObjects()->ButtonBack.get();
    if (back)
        Global::RegisterButtonClick(back, DelegateUtils::GameObjectDelegate::Method(this, &ActivitySingleSystemView::OnButtonBackCallBack),
                                    true);
}

void ActivitySingleSystemView::RefreshShowUI() {
    HOTFIX_VOID(ActivitySingleSystemView, RefreshShowUI, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    tvrtemplate::ACTIVITY* row = tables->GetACTIVITY(activityId);
    // An id without a row leaves the page showing what it had.
    if (!row || !mActivitySingleSystem_UIRoot) return;
    ActivitySingleSystem_UI_GameObjects* ui = mActivitySingleSystem_UIRoot->GetActivitySingleSystem_UI_GameObjects();
    SetSprite(ui->BannerNode.get(), row->pic);
    SetText(ui->TitleName.get(), row->txt_activity_title);
    SetText(ui->Description.get(), row->txt_event_des);

    const std::vector<std::string> links = ActivityPageSplit(row->link_all, ';');
    const std::vector<uint32_t> periodBound = tables->GetGlobalValueUintList(kPeriodBoundLinkTypesGlobal);
    const std::vector<std::string> captions = ActivityPageSplit(activitytext::Localized(row->txt_button_name), ';');
    const bool mainPeriod = TimeUtil::IsTimerValid(row->timer_id_standard);
    // Link, caption and button share one index, and the shortest list sets the limit: three links
    // with two captions bind two buttons at most.
    for (size_t i = 0; i < links.size() && i < captions.size(); ++i) {
        if (i >= ui->innerLinkObjList.size()) return;
        // An empty link or caption skips its own button, which stays as it is, without shifting
        // those after it.
        if (links[i].empty() || captions[i].empty()) continue;
        engine::GameObject* button = ui->innerLinkObjList[i].get();
        if (!button) return;
        if (engine::Transform* text = GameActor::FindChildTransform(button->transform(), "Text"))
            SetText(text->gameObject(), captions[i]);
        ActivityInnerLink* link = button->GetComponent<ActivityInnerLink>();
        // A button whose prefab carries no link component gets one here; on later refreshes the
        // same component is found and reused.
        if (!link) link = button->AddComponent<ActivityInnerLink>();
        if (!link) return;
        std::string linkText = links[i];
        std::vector<std::string> parts = ActivityPageSplit(linkText, ',');
        // Only a text of exactly two parts is taken apart and joined again. For activity 12, a
        // bonus shop link "T,5" becomes "T,12", while a text with one or three parts goes on
        // unchanged.
        if (parts.size() == 2) {
            // The bonus shop's link names this very activity, whatever its text says.
            if (Global::ToUInt(parts[0]) == static_cast<uint32_t>(InnerLinkType::BONUS_SHOP)) parts[1] = std::to_string(activityId);
            linkText = parts[0] + "," + parts[1];
        }
        // This has to come before the type is read, since parsing the text is what updates the
        // type that GetInnerLinkType returns.
        link->SetInnerLinkAtomItem(linkText);
        const InnerLinkType type = link->GetInnerLinkType();
        if (type == InnerLinkType::BONUS_SHOP) RedDotComp::SetRedDot(button, ERedDotType::BONUSSHOP, std::any(activityId));
        // In the main period every type is offered. Afterwards only types missing from the
        // period-bound list are: with a list of 3 and 5, a link of type 3 is withheld and one of
        // type 7 stays.
        const bool offered = mainPeriod || std::find(periodBound.begin(), periodBound.end(), static_cast<uint32_t>(type)) ==
                                               periodBound.end();
        button->SetActive(offered);
        ActivityInnerLinkButtonStatus* status = button->GetComponent<ActivityInnerLinkButtonStatus>();
        if (!status) return;
        status->SetStatus(offered);
    }
}

void ActivitySingleSystemView::OnButtonBackCallBack(engine::GameObject* obj) {
    HOTFIX_VOID(ActivitySingleSystemView, OnButtonBackCallBack, 0, obj);
    UIManager::GetInstance()->Close(ActivitySingleSystem_RootUIView::VIEW_NAME);
}

void ActivitySingleSystemView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(ActivitySingleSystemView, SetText, 0, obj, languageId);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, activitytext::Localized(languageId));
}

void ActivitySingleSystemView::SetText(engine::GameObject* obj, const std::string& des) {
    HOTFIX_VOID(ActivitySingleSystemView, SetText, 1, obj, des);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, des);
}

void ActivitySingleSystemView::SetSprite(engine::GameObject* obj, uint32_t assistId) {
    HOTFIX_VOID(ActivitySingleSystemView, SetSprite, 0, obj, assistId);
    // The cast selects the int32_t overload; without it this method would call itself endlessly.
    SetSprite(obj, static_cast<int32_t>(assistId));
}

void ActivitySingleSystemView::SetSprite(engine::GameObject* obj, int32_t assistId) {
    HOTFIX_VOID(ActivitySingleSystemView, SetSprite, 1, obj, assistId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assistId, false, {});
}

ActivitySingleSystem_UIRoot* ActivitySingleSystemView::GetUIRoot() {
    HOTFIX_FN(ActivitySingleSystemView, GetUIRoot, 0);
    return mActivitySingleSystem_UIRoot.get();
}

uint32_t ActivitySingleSystemView::GetActivityId() {
    HOTFIX_FN(ActivitySingleSystemView, GetActivityId, 0);
    return activityId;
}

}  // namespace client
