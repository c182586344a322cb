/*
 * Opens an activity in the form its row asks for and, for native ones, hosts the page in a dialog.
 * Show passes the activity id as the dialog parameter; GetPreloadList and Init both turn it into
 * the same page bundle id, and OnLoadCallback instantiates the loaded page and gives it an
 * ActivitySingleSystemView with that parameter. While enabled, the dialog also listens to
 * BonusSystemModel, and a timer callback closes it once the redeem timer is no longer valid.
 */
#include "features/activity/ActivitySingleSystem_RootUIView.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/ActivityTables.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "engine/scene/RectTransform.h"
#include "features/activity/ActivitySingleSystemView.h"
#include "features/activity/ActivitySystemModel.h"
#include "features/activity/ActivityText.h"
#include "features/activity/BonusSystemModel.h"
#include "features/activity/WebURLModel.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

namespace {

// The values are matched against the row's if_web_evnt column, so they must stay in step with the
// table data.
enum class ActivityPageKind : uint32_t { Native = 0, Web = 1, Lua = 2 };

}  // namespace

ActivitySingleSystem_RootUIView::ActivitySingleSystem_RootUIView() { HOTFIX_CTOR(ActivitySingleSystem_RootUIView, 0); }

void ActivitySingleSystem_RootUIView::Show(uint32_t activityId) {
    HOTFIX_STATIC_VOID(ActivitySingleSystem_RootUIView, Show, 0, activityId);
    tvrtemplate::ACTIVITY* row = TemplateManager::GetInstance()->GetACTIVITY(activityId);
    if (!row) return;
    switch (static_cast<ActivityPageKind>(row->if_web_evnt)) {
        // The any holds a uint32_t, exactly the type that GetPreloadList and Init cast to; another
        // integer type would make both return early.
        case ActivityPageKind::Native: UIManager::GetInstance()->Show(VIEW_NAME, std::any(activityId)); break;
        case ActivityPageKind::Web: ModelManager::GetRequired<WebURLModel>()->ShowActivityPage(row->web_evnt_link, ""); break;
        case ActivityPageKind::Lua: UIManager::GetInstance()->Show(UIPaths::UI_LuaDialog, std::any(row->lua_path)); break;
        // An unknown kind opens nothing.
        default: break;
    }
}

std::vector<LoadAssetDesc> ActivitySingleSystem_RootUIView::GetPreloadList(std::any param) {
    HOTFIX_FN(ActivitySingleSystem_RootUIView, GetPreloadList, 0, param);
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id) return {};
    const uint32_t page = ModelManager::GetRequired<ActivitySystemModel>()->GetActivityBundleIdByActivityId(*id);
    // Bundle id 0 stands for no page, here as in Init, so nothing is requested for it.
    if (page == 0) return {};
    return {LoadAssetDesc(static_cast<int32_t>(page), engine::AssetKind::Template)};
}

void ActivitySingleSystem_RootUIView::Init(std::any param) {
    HOTFIX_VOID(ActivitySingleSystem_RootUIView, Init, 0, param);
    UIDialog::Init(param);
    if (!isInitData) {
        isInitData = true;
        RegisterEvent();
    }
    const auto* id = std::any_cast<uint32_t>(&param);
    // Without an id neither the page load nor the timer is started, and the previous activityId
    // stays.
    if (!id) return;
    activityId = *id;
    const uint32_t page = ModelManager::GetRequired<ActivitySystemModel>()->GetActivityBundleIdByActivityId(activityId);
    if (page != 0)
        LoadAssetAsync(static_cast<int32_t>(page),
                       AssetLoader::LoadAssetCallback::Method(this, &ActivitySingleSystem_RootUIView::OnLoadCallback),
                       engine::AssetKind::Template, param);
    // The timer is set even when there is no page to load. Its callback reads activityId, which is
    // why the id is stored first.
    AddCountDownTimerByMornimgZeroHour(
        DelegateUtils::ObjectDelegate::Method(this, &ActivitySingleSystem_RootUIView::CountDownTimerByMornimgZeroHourCallback),
        param);
}

void ActivitySingleSystem_RootUIView::RegisterEvent() { HOTFIX_VOID(ActivitySingleSystem_RootUIView, RegisterEvent, 0); }

void ActivitySingleSystem_RootUIView::RefreshShowUI() { HOTFIX_VOID(ActivitySingleSystem_RootUIView, RefreshShowUI, 0); }

void ActivitySingleSystem_RootUIView::OnLoadCallback(int32_t bundleId, engine::Object* asset, std::any param) {
    HOTFIX_VOID(ActivitySingleSystem_RootUIView, OnLoadCallback, 0, bundleId, asset, param);
    auto* prefab = dynamic_cast<engine::GameObject*>(asset);
    // This check comes before the old page is cleared, so a failed load or an asset that is not a
    // GameObject leaves the current page standing.
    if (!prefab) return;
    // Init can run more than once on the same dialog, and each run may load a page; clearing the
    // earlier one keeps two from lying on top of each other.
    if (mPage) ClearSingleInstantiateGameObject(mPage.get());
    engine::GameObject* page = InstantiateGameObject(prefab, transform());
    if (!page) return;
    mPage = page;
    page->transform()->SetLocalPosition({0, 0, 0});
    page->transform()->SetLocalScale({1, 1, 1});
    // Zero offsets put the page's edges right on its anchors, so a page with stretched anchors
    // fills the dialog whatever offsets it had before.
    if (auto* rect = page->GetComponent<engine::RectTransform>()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // The component is new on every page, so its one-time setup runs again and binds the back
    // button of this instance. The parameter is the one Init received, carried through the load,
    // and still holds the activity id.
    page->AddComponent<ActivitySingleSystemView>()->Init(param);
}

void ActivitySingleSystem_RootUIView::CountDownTimerByMornimgZeroHourCallback(std::any obj) {
    HOTFIX_VOID(ActivitySingleSystem_RootUIView, CountDownTimerByMornimgZeroHourCallback, 0, obj);
    tvrtemplate::ACTIVITY* row = TemplateManager::GetInstance()->GetACTIVITY(activityId);
    // The dialog stays open while the redeem timer is valid, which is a different timer from the
    // standard one that governs the page's links. A missing row also leaves it open.
    if (!row || TimeUtil::IsTimerValid(row->timer_id_redeem)) return;
    auto activities = ModelManager::GetRequired<ActivitySystemModel>();
    activities->ResetData();
    // The default id is asked for after the reset, so it reflects the renewed data. If it is 0 the
    // lobby is shown before this dialog closes; otherwise the dialog just closes.
    if (activities->GetDefaultId() == 0) UIManager::GetInstance()->Show(UIPaths::UI_LOBBY, {});
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void ActivitySingleSystem_RootUIView::BonusSystemModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(ActivitySingleSystem_RootUIView, BonusSystemModelRefresh, 0, ty, param);
    // Other events of the model are ignored. The leaderboard is opened for this dialog's own
    // activity, not for anything in the event's parameter.
    if (ty == kBonusRankInfoEvent) UIManager::GetInstance()->Show(LEADERBOARD_VIEW_NAME, std::any(activityId));
}

void ActivitySingleSystem_RootUIView::Update() {
    HOTFIX_VOID(ActivitySingleSystem_RootUIView, Update, 0);
    UIDialog::Update();
}

void ActivitySingleSystem_RootUIView::OnEnable() {
    HOTFIX_VOID(ActivitySingleSystem_RootUIView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key under which OnDisable removes the delegate again, so the rank event
    // opens the leaderboard only while this dialog is enabled.
    ModelManager::GetRequired<BonusSystemModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &ActivitySingleSystem_RootUIView::BonusSystemModelRefresh));
}

void ActivitySingleSystem_RootUIView::OnDisable() {
    HOTFIX_VOID(ActivitySingleSystem_RootUIView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<BonusSystemModel>()->RemoveDelegate(GetGUID());
}

void ActivitySingleSystem_RootUIView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(ActivitySingleSystem_RootUIView, SetText, 0, obj, languageId);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, activitytext::Localized(languageId));
}

void ActivitySingleSystem_RootUIView::SetText(engine::GameObject* obj, const std::string& des) {
    HOTFIX_VOID(ActivitySingleSystem_RootUIView, SetText, 1, obj, des);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, des);
}

void ActivitySingleSystem_RootUIView::SetSprite(engine::GameObject* obj, uint32_t assistId) {
    HOTFIX_VOID(ActivitySingleSystem_RootUIView, SetSprite, 0, obj, assistId);
    // The cast leads to the int32_t overload, which does the loading; passing the unsigned id on
    // would recurse without end.
    SetSprite(obj, static_cast<int32_t>(assistId));
}

void ActivitySingleSystem_RootUIView::SetSprite(engine::GameObject* obj, int32_t assistId) {
    HOTFIX_VOID(ActivitySingleSystem_RootUIView, SetSprite, 1, obj, assistId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assistId, false, {});
}

uint32_t ActivitySingleSystem_RootUIView::GetActivityId() {
    HOTFIX_FN(ActivitySingleSystem_RootUIView, GetActivityId, 0);
    return activityId;
}

HOTFIX_EXPOSE(ActivitySingleSystem_RootUIView, BaseProxy_GetPreloadList, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable,
              BaseProxy_OnDisable, isInitData, activityId);

}  // namespace client
