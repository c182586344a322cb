/*
 * Runs the activity screen: a list of tabs and, for the chosen tab, a list of banners. Init
 * rebuilds the model's tabs, decides which activity and tab to preselect and refreshes the tab
 * list; the preselected tab cell is then clicked by code, and that click sets tabId and fills the
 * banner list. preTabId and preActivityId hold the preselection, tabId the tab in view, and the
 * cell callbacks turn a cell's index into an id through the model. The zero-hour timer runs Init
 * again, or closes the screen when no tab is left.
 */
#include "features/activity/ActivitySystemView.h"

#include <charconv>

#include "config/TemplateManager.h"
#include "config/tables/rows/ActivityTables.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/activity/ActivitySingleSystem_RootUIView.h"
#include "features/activity/ActivitySystemModel.h"
#include "features/activity/ActivityText.h"
#include "features/player/UserPrefsModel.h"
#include "features/reddot/RedDotComp.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

namespace {

std::shared_ptr<ActivitySystemModel> ActivityScreenModel() { return ModelManager::GetRequired<ActivitySystemModel>(); }

// A cell's index from its decimal name; none for any other name.
bool ActivityScreenCellIndex(engine::GameObject* cell, int32_t& index) {
    if (!engine::IsAlive(cell)) return false;
    const std::string& name = cell->name();
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name has to be the number: "3" gives index 3, while "3a" and an empty name are
    // refused. Callers use index only on true.
    return ec == std::errc() && end == name.data() + name.size() && !name.empty();
}

// The if_web_evnt value of an activity shown by a script dialog.
constexpr uint32_t kActivityScriptPage = 2;

}  // namespace

ActivitySystemView::ActivitySystemView() { HOTFIX_CTOR(ActivitySystemView, 0); }

ActivitySystemView::~ActivitySystemView() = default;

// Asks for the banner sprites of the first tab only. It does not rebuild the tabs, so it works
// from the last ResetData and returns an empty list when that left no tab.
std::vector<LoadAssetDesc> ActivitySystemView::GetPreloadList(std::any param) {
    HOTFIX_FN(ActivitySystemView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list;
    auto model = ActivityScreenModel();
    if (model->GetTabCount() < 1) return list;
    const uint32_t firstTab = model->GetTabIdByTabIndex(0);
    const int32_t count = model->GetActivityCountByTabId(firstTab);
    for (int32_t i = 0; i < count; ++i) {
        tvrtemplate::ACTIVITY* row = TemplateManager::GetInstance()->GetACTIVITY(model->GetActivityIdByTabIdAndIndex(firstTab, i));
        if (row) list.emplace_back(static_cast<int32_t>(row->pic), engine::AssetKind::Sprite);
    }
    return list;
}

void ActivitySystemView::Init(std::any param) {
    HOTFIX_VOID(ActivitySystemView, Init, 0, param);
    UIDialog::Init(param);
    // Init runs again at the zero hour, so the node binding and the event registration are guarded
    // to happen once.
    if (!isInitData) {
        isInitData = true;
        mActivitySystem_UIRoot = std::make_unique<ActivitySystem_UIRoot>(gameObject());
        RegisterEvent();
    }
    auto model = ActivityScreenModel();
    // The rebuild has to come before the choice below, since IsExistActivity and GetDefaultId both
    // read the tabs.
    model->ResetData();
    // The cast succeeds only for an exact uint32_t. An empty param, a plain int or an id that is
    // in no tab falls back to the default activity.
    const auto* asked = std::any_cast<uint32_t>(&param);
    const uint32_t chosen = asked && model->IsExistActivity(*asked) ? *asked : model->GetDefaultId();
    // Both fields are set together and before the refresh, because the tab cells compare
    // themselves with preTabId. If no row is found, the earlier pair stays.
    if (tvrtemplate::ACTIVITY* row = TemplateManager::GetInstance()->GetACTIVITY(chosen)) {
        preActivityId = chosen;
        preTabId = row->type_order;
    }
    RefreshShowUI();
    // The visit time is what the model's IsShowRedPoint compares with the activities' starts, so
    // opening the screen ends the dot for newly started ones.
    ModelManager::GetRequired<UserPrefsModel>()->SetKeyRedDot_Activity(static_cast<float>(TimeUtil::GetUtcNowTimestamp()));
    AddCountDownTimerByMornimgZeroHour(
        DelegateUtils::ObjectDelegate::Method(this, &ActivitySystemView::CountDownTimerByMornimgZeroHourCallback), param);
}

void ActivitySystemView::RegisterEvent() {
    HOTFIX_VOID(ActivitySystemView, RegisterEvent, 0);
    // Each list gets two callbacks: one fills a cell for an index, the other prepares the cell
    // object and its click handler. They are registered before RefreshShowUI first asks for cells.
    if (NormalCircleList* tabs = mActivitySystem_UIRoot->GetTabNormalCircleList()) {
        tabs->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &ActivitySystemView::OnRefreshTabCellCallback));
        tabs->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback::Method(this, &ActivitySystemView::OnInitTabCellCallback));
    }
    if (NormalCircleList* list = mActivitySystem_UIRoot->GetActivityNormalCircleList()) {
        list->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &ActivitySystemView::OnRefreshActivityCellCallback));
        list->RegisterInitListCellCallback(
            NormalCircleList::ListCellInitCallback::Method(this, &ActivitySystemView::OnInitActivityCellCallback));
    }
    engine::GameObject* back = mActivitySystem_UIRoot->GetActivitySystem_UI_GameObjects()->ButtonBack.get();
    RegisterButtonClick(back, DelegateUtils::GameObjectDelegate([](engine::GameObject*) { UIManager::GetInstance()->Close(VIEW_NAME); }));
}

void ActivitySystemView::RefreshShowUI() {
    HOTFIX_VOID(ActivitySystemView, RefreshShowUI, 0);
    // The root is missing until Init has run once; a refresh before that does nothing.
    if (NormalCircleList* tabs = mActivitySystem_UIRoot ? mActivitySystem_UIRoot->GetTabNormalCircleList() : nullptr)
        tabs->RefreshListByCellCount(ActivityScreenModel()->GetTabCount(), false, true);
}

void ActivitySystemView::CountDownTimerByMornimgZeroHourCallback(std::any param) {
    HOTFIX_VOID(ActivitySystemView, CountDownTimerByMornimgZeroHourCallback, 0, param);
    auto model = ActivityScreenModel();
    // Rebuilt first, so that the default is judged by the timers as they stand now and not by the
    // tabs of the day before.
    model->ResetData();
    if (model->GetDefaultId() == 0) {
        UIManager::GetInstance()->Close(VIEW_NAME);
        return;
    }
    // The preselected activity is kept if it is still in a tab, otherwise Init takes the default.
    // Init also adds this timer callback again. The id is passed as uint32_t, the type Init casts
    // to.
    Init(std::any(preActivityId));
}

void ActivitySystemView::OnRefreshTabCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(ActivitySystemView, OnRefreshTabCellCallback, 0, cell, index);
    if (!engine::IsAlive(cell)) return;
    auto model = ActivityScreenModel();
    const uint32_t id = model->GetTabIdByTabIndex(index);
    // A cell without a "Label" child is left without text but still gets its red dot.
    if (engine::GameObject* label = Global::GetGameObjectNoErrorLog(cell, "Label")) SetText(label, model->GetTabLanguageIdByTabId(id));
    RedDotComp::SetRedDot(cell, ERedDotType::ACTIVITY_TOGGLE, std::any(id));
}

// Prepares a tab cell once: click handler, toggle group and, for the preselected tab, the first
// click. The index is read from the cell's name, which has to be set by then.
void ActivitySystemView::OnInitTabCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(ActivitySystemView, OnInitTabCellCallback, 0, cell);
    if (!engine::IsAlive(cell)) return;
    Global::RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate::Method(this, &ActivitySystemView::OnTabCellCallback), true);
    if (auto* toggle = cell->GetComponent<engine::Toggle>()) {
        engine::ToggleGroup* group = nullptr;
        // Climbs from the parent to the nearest ancestor that holds a group, so the tabs below it
        // switch each other off. If there is none, the toggle keeps the group it has.
        for (engine::Transform* t = cell->transform()->parent(); t && !group; t = t->parent())
            group = t->gameObject()->GetComponent<engine::ToggleGroup>();
        if (group) toggle->SetGroup(group);
    }
    int32_t index = 0;
    if (!ActivityScreenCellIndex(cell, index)) return;
    // With tabs 30 and 10 and preTabId 10, the cell named "1" is the initial one. Without a
    // preselection it is the cell named "0".
    const bool initial = preTabId != 0 ? ActivityScreenModel()->GetTabIdByTabIndex(index) == preTabId : index == 0;
    if (!initial) return;
    // A click sent by code takes the same path as a tap, so the initial tab needs no separate code
    // to fill the banner list. The handler registered above must already be in place.
    engine::PointerEventData data;
    engine::ExecuteEvents::Execute(cell, data, &engine::IPointerClickHandler::OnPointerClick);
}

void ActivitySystemView::OnTabCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(ActivitySystemView, OnTabCellCallback, 0, cell);
    int32_t index = 0;
    if (!ActivityScreenCellIndex(cell, index)) return;
    auto model = ActivityScreenModel();
    const uint32_t id = model->GetTabIdByTabIndex(index);
    // An index past the last tab gives 0; the tab in view and its banners then stay as they are.
    if (id == 0) return;
    // Set before the refresh below, because OnRefreshActivityCellCallback finds its rows through
    // tabId.
    tabId = id;
    const int32_t count = model->GetActivityCountByTabId(tabId);
    if (count < 1) return;
    NormalCircleList* list = mActivitySystem_UIRoot->GetActivityNormalCircleList();
    if (!list) return;
    list->RefreshListByCellCount(count, false, true);
    // Only the preselected tab scrolls, to the position of the preselected activity: one that is
    // third in the tab gives index 2. This comes after the refresh, once the list has its cell
    // count.
    if (tabId == preTabId && preActivityId != 0)
        list->SetContentPos(model->GetActivityIndexByTabIdAndActivityId(preTabId, preActivityId), true);
}

void ActivitySystemView::OnRefreshActivityCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(ActivitySystemView, OnRefreshActivityCellCallback, 0, cell, index);
    if (!engine::IsAlive(cell)) return;
    const uint32_t id = ActivityScreenModel()->GetActivityIdByTabIdAndIndex(tabId, index);
    tvrtemplate::ACTIVITY* row = TemplateManager::GetInstance()->GetACTIVITY(id);
    // An index the tab no longer has gives id 0 and normally no row, and the cell is left
    // untouched.
    if (!row) return;
    if (engine::GameObject* banner = Global::GetGameObjectNoErrorLog(cell, "Banner")) SetSprite(banner, row->pic);
    // Banner dots carry the activity id, where the tab dots carry the tab id.
    RedDotComp::SetRedDot(cell, ERedDotType::ACTIVITY_BANNER, std::any(id));
}

void ActivitySystemView::OnInitActivityCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(ActivitySystemView, OnInitActivityCellCallback, 0, cell);
    if (engine::IsAlive(cell))
        Global::RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate::Method(this, &ActivitySystemView::OnActivityCellCallback), true);
}

// Opens the clicked banner's activity. The id is looked up at click time from the cell's name and
// tabId, so a reused cell opens what it stands for now.
void ActivitySystemView::OnActivityCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(ActivitySystemView, OnActivityCellCallback, 0, cell);
    int32_t index = 0;
    if (!ActivityScreenCellIndex(cell, index)) return;
    const uint32_t id = ActivityScreenModel()->GetActivityIdByTabIdAndIndex(tabId, index);
    tvrtemplate::ACTIVITY* row = TemplateManager::GetInstance()->GetACTIVITY(id);
    if (!row) return;
    // Script pages are opened here with the row's own lua_path and return early, so SetInitParam
    // is reached only by the other kinds.
    if (row->if_web_evnt == kActivityScriptPage) {
        UIManager::GetInstance()->Show(UIPaths::UI_LuaDialog, std::any(row->lua_path));
        return;
    }
    ActivitySingleSystem_RootUIView::Show(id);
    SetInitParam(std::any(id));
}

// Model notices change nothing on the screen; the method is there as the target for the delegate
// added in OnEnable.
void ActivitySystemView::ActivitySystemModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(ActivitySystemView, ActivitySystemModelRefresh, 0, ty, param);
}

void ActivitySystemView::Update() {
    HOTFIX_VOID(ActivitySystemView, Update, 0);
    UIDialog::Update();
}

void ActivitySystemView::OnEnable() {
    HOTFIX_VOID(ActivitySystemView, OnEnable, 0);
    UIDialog::OnEnable();
    // The delegate points at this view and is keyed by its GUID. OnDisable removes it by the same
    // key, so the model does not call a view that is switched off.
    ActivityScreenModel()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &ActivitySystemView::ActivitySystemModelRefresh));
}

void ActivitySystemView::OnDisable() {
    HOTFIX_VOID(ActivitySystemView, OnDisable, 0);
    UIDialog::OnDisable();
    ActivityScreenModel()->RemoveDelegate(GetGUID());
}

// Dead or null objects are skipped quietly, so callers may pass a node they did not find. The
// overload below does the same for a text id.
void ActivitySystemView::SetText(engine::GameObject* obj, const std::string& des) {
    HOTFIX_VOID(ActivitySystemView, SetText, 0, obj, des);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, des);
}

void ActivitySystemView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(ActivitySystemView, SetText, 1, obj, languageId);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, activitytext::Localized(languageId));
}

// Table columns hold unsigned asset ids while the loader takes a signed one; this overload
// converts and leaves the liveness check to the other.
void ActivitySystemView::SetSprite(engine::GameObject* obj, uint32_t assistId) {
    HOTFIX_VOID(ActivitySystemView, SetSprite, 0, obj, assistId);
    SetSprite(obj, static_cast<int32_t>(assistId));
}

void ActivitySystemView::SetSprite(engine::GameObject* obj, int32_t assistId) {
    HOTFIX_VOID(ActivitySystemView, SetSprite, 1, obj, assistId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assistId, false, {});
}

// The tab last clicked, which can differ from preTabId as soon as the player changes tabs.
uint32_t ActivitySystemView::GetTabId() {
    HOTFIX_FN(ActivitySystemView, GetTabId, 0);
    return tabId;
}

uint32_t ActivitySystemView::GetPreActivityId() {
    HOTFIX_FN(ActivitySystemView, GetPreActivityId, 0);
    return preActivityId;
}

uint32_t ActivitySystemView::GetPreTabId() {
    HOTFIX_FN(ActivitySystemView, GetPreTabId, 0);
    return preTabId;
}

// Null until the first Init; the view keeps ownership, so callers must not delete it or hold it
// longer than the view.
ActivitySystem_UIRoot* ActivitySystemView::GetUIRoot() {
    HOTFIX_FN(ActivitySystemView, GetUIRoot, 0);
    return mActivitySystem_UIRoot.get();
}

HOTFIX_EXPOSE(ActivitySystemView, BaseProxy_GetPreloadList, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable,
              isInitData, tabId, preActivityId, preTabId);

}  // namespace client
