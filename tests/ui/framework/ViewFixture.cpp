/*
 * Builds a small running client around the view framework for a test and takes it down again.
 * SetUp clears the state that outlives a test and registers the probe dialogs; the test may then
 * add its own rows and templates; Start writes the package, waits for the asset manager, makes the
 * scene roots and initialises the view manager. From then on a ticker object drives both managers
 * once a frame, and StepUntil runs frames until a condition holds. Probe dialogs and the recording
 * seam append to one shared journal, so a test can check the order of calls across views.
 */
#include "ui/framework/ViewFixture.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/assets/ResourceManager.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "support/Journal.h"
#include "engine/base/Thread.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/RectTransform.h"
#include "ui/UIHooks.h"
#include "ui/effects/UICameraBlur.h"
#include "ui/framework/UIPaths.h"
#include "ui/framework/UIWidgetSeam.h"
#include "ui/tween/ScreenManager.h"

namespace uitest {

using namespace client;

// A function-local static: one list for the whole program, which keeps its entries from test to
// test until SetUp clears it. The reference lets callers append and clear in place.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

namespace {

// The game's frame update, as far as the views go: the asset manager's queue, then the tick.
class Ticker : public engine::Behaviour {
protected:
    void Update() override {
        // The queue goes first, so an asset it delivers is there for the view tick of the same
        // frame.
        if (ResourceManager* resources = ResourceManager::GetInstance()) resources->UpdateProcess();
        UIManager::GetInstance()->_UpdateTick();
    }
};

}  // namespace

// The controls are static and outlive the dialogs, so SetUp and TearDown both call this. A
// leftover onInit could hold references to locals of a finished test.
void ProbeDialog::ResetControls() {
    onInit = nullptr;
    throwInInit = false;
    preloads.clear();
    throwInPreloads = false;
    orientation = ClientOrientation::Portrait;
}

// An entry ends with the name of the game object, which tells views apart: LoadDialogFinish on
// uihelp gives "LoadDialogFinish uihelp".
void ProbeDialog::Note(const std::string& what) { Journal().push_back(what + " " + gameObject()->name()); }

std::vector<LoadAssetDesc> ProbeDialog::GetPreloadList(std::any) {
    // The throw wins over a filled list, so a test that sets both gets the exception.
    if (throwInPreloads) throw std::runtime_error("no list");
    return preloads;
}

ClientOrientation ProbeDialog::GetRequireOrientation() { return orientation; }

void ProbeDialog::OnLoadSceneFinished(const std::string& path, bool flag) {
    Note("OnLoadSceneFinished(" + path + ", " + (flag ? "true" : "false") + ", holder " +
         (GetViewLogic() ? "set" : "unset") + ")");
}

// The base runs before the note here and in the overrides below, so an entry means the base step
// has returned; if the base throws, there is no entry.
void ProbeDialog::LoadDialogFinish() {
    UIDialog::LoadDialogFinish();
    Note("LoadDialogFinish");
}

void ProbeDialog::Init(std::any param) {
    UIDialog::Init(param);
    // Noted before the throw and the hook: a broken Init still leaves its entry, and with
    // throwInInit set onInit does not run.
    Note("Init(holder " + std::string(GetViewLogic() ? "set" : "unset") + ", name " + GetWindowName() + ")");
    if (throwInInit) throw std::runtime_error("broken view");
    if (onInit) onInit(this);
}

void ProbeDialog::_OnClose() {
    UIDialog::_OnClose();
    Note("_OnClose");
}

void ProbeDialog::Awake() {
    UIDialog::Awake();
    Note("Awake");
}

void ProbeDialog::Start() {
    UIDialog::Start();
    Note("Start");
}

void ProbeDialog::OnEnable() {
    UIDialog::OnEnable();
    Note("OnEnable");
}

void RecordingSeam::PrepareViewCanvas(engine::GameObject* view) { Journal().push_back("canvas " + view->name()); }

// Records the request, for example "sort uihelp 300", and answers true without touching the
// object.
bool RecordingSeam::SetCanvasSortingOrder(engine::GameObject* go, int32_t order) {
    Journal().push_back("sort " + go->name() + " " + std::to_string(order));
    return true;
}

// SetUp registers a factory for each of these names and TearDown clears it from the same list, so
// a name added here is covered at both ends. uicheckin_main is left out on purpose of the table in
// the header: it has a row and a template but no dialog class.
const std::vector<std::string>& ViewTest::ProbeViews() {
    static const std::vector<std::string> names = {
        "uimall_main", "uisetting", "ui_lobby",         "uihelp",    "uirolename",     "uitutorial",  "ui_waiting",
        "uiitemtip",   "uigiftcode", "uicafe_mainbar", "uimailbox", "uiphone",        "uiweibo_mainpage",
        "uimyfriends", "uiachievement"};
    return names;
}

void ViewTest::SetUp() {
    EngineTest::SetUp();
    UIHooks::Install();  // sound ids become asset ids through the sound table
    GameCore::SetMainThreadID(engine::CurrentThreadId());
    Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", Log::EClientLogType::Log, Log::EClientLogType::Log);
    testsupport::Journal::Clear();
    Journal().clear();
    ProbeDialog::ResetControls();
    // Dropped here as well as in TearDown, so the test starts with fresh managers whatever ran
    // before it.
    UIManager::DeleteSelf();
    ScreenManager::DeleteSelf();
    for (const std::string& name : ProbeViews())
        UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<ProbeDialog>(); });
    // Both write below mPackaged. They exist from here on so that a test can add rows and
    // templates before it calls Start.
    mTables = std::make_unique<testsupport::TableFixture>(mPackaged);
    mViews = std::make_unique<testsupport::ViewPackage>(mPackaged);
}

void ViewTest::TearDown() {
    // Final comes while the tables and models still exist, because closing views may use them. A
    // test that made no view manager skips it.
    if (UIManager::HasInstance()) UIManager::GetInstance()->Final();
    // A closing view's OnDisable may have fetched, and so made again, a model its test had already
    // dropped; built on this test's tables, it must not outlive them into the next test of the
    // program (its rows would be freed memory there).
    ModelManager::ClearAll();
    UIManager::DeleteSelf();
    ScreenManager::DeleteSelf();
    TemplateManager::DeleteSelf();
    TextManager::DeleteSelf();
    for (const std::string& name : ProbeViews()) UIPaths::SetDialogFactory(name, nullptr);
    // The installed seam and the services may belong to the finished test, so neither may stay
    // registered.
    UIWidgetSeam::Install(nullptr);
    UIDialog::SetServices({});
    ProbeDialog::ResetControls();
    testsupport::Journal::Clear();
    EngineTest::TearDown();
    Log::Final();
}

// Call it once, after the test has added its rows. A failed ASSERT in here leaves only this
// method, not the test that called it.
void ViewTest::Start() {
    using testsupport::AddViewRow;
    testsupport::TableEncoder& rows = mTables->Table("uiconfig.bytes");
    // A probe whose name a test's own dialog took keeps neither its row nor its template.
    auto probeRow = [&](const testsupport::ViewRow& row) {
        if (!mOwnViews.count(row.name)) AddViewRow(rows, row);
    };
    probeRow({.id = 1, .name = "uimall_main", .sortBase = 100, .type = 2, .orientation = 1, .asset = 501});
    probeRow({.id = 2, .name = "uisetting", .sortBase = 100, .type = 2, .orientation = 1, .asset = 502});
    probeRow({.id = 3, .name = "ui_lobby", .sortBase = 100, .type = 1, .orientation = 1, .asset = 505});
    probeRow({.id = 4, .name = "uicheckin_main", .sortBase = 100, .type = 2, .asset = 511});
    probeRow({.id = 5, .name = "uihelp", .sortBase = 300, .type = 4, .asset = 508, .loadingType = "UILoading_Help"});
    probeRow({.id = 6, .name = "uirolename", .sortBase = 300, .type = 3, .asset = 509});
    probeRow({.id = 7, .name = "uitutorial", .sortBase = 800, .type = 3, .asset = 504});
    probeRow({.id = 8, .name = "ui_waiting", .sortBase = 900, .type = 4, .asset = 506});
    probeRow({.id = 9, .name = "uiitemtip", .property = 1, .sortBase = 300, .type = 4, .asset = 507});
    probeRow({.id = 10, .name = "uigiftcode", .sortBase = 300, .type = 4, .asset = 510, .blur = 1});
    probeRow({.id = 11, .name = "uimailbox", .sortBase = 10, .type = 4, .asset = 512});
    probeRow({.id = 12, .name = "uiphone", .sortBase = 10, .type = 4, .asset = 513});
    probeRow({.id = 13, .name = "uiweibo_mainpage", .sortBase = 10, .type = 4, .asset = 514});
    // The numbers must match the asset fields of the rows above: uisetting names asset 502 in its
    // row, and its template is stored as 502.
    for (const auto& [asset, name] : std::initializer_list<std::pair<int, const char*>>{
             {501, "uimall_main"},
             {502, "uisetting"},
             {504, "uitutorial"},
             {505, "ui_lobby"},
             {506, "ui_waiting"},
             {507, "uiitemtip"},
             {508, "uihelp"},
             {509, "uirolename"},
             {510, "uigiftcode"},
             {511, "uicheckin_main"},
             {512, "uimailbox"},
             {513, "uiphone"},
             {514, "uiweibo_mainpage"}})
        if (!mOwnViews.count(name)) mViews->Template(asset, name);
    mViews->Scene(UILogicView::LOBBY_SCENE_ID, "lobby_scene")
        .Scene(UILogicView::CAFE_MAINBAR_SCENE_ID, "cafe_scene")
        .Write();
    testsupport::TableFixture::SetLanguage(mPackaged, "English");
    ASSERT_TRUE(mTables->Load());

    bool inited = false;
    ResourceManager* resources = ResourceManager::GetInstance();
    // The callback writes to a local of this method, so it is taken off again below before Start
    // returns.
    resources->SetInitFinishCallback(ResultDelegate([&inited](bool) { inited = true; }));
    resources->Init();
    ASSERT_TRUE(StepUntil([&] { return inited; }));
    resources->SetInitFinishCallback({});

    UICameraBlur::RegisterComponent();
    mUIRoot = engine::GameObject::Create("UI");
    mUIRoot->AddComponent<engine::RectTransform>();
    engine::GameObject* camera = engine::GameObject::Create("MainCamera");
    camera->transform()->SetParent(mUIRoot->transform(), false);
    camera->AddComponent<engine::Camera>();
    // The blur starts switched off, so a test can tell when a view such as uigiftcode, whose row
    // sets blur, turns it on.
    camera->AddComponent<UICameraBlur>()->SetEnabled(false);
    mTutorialRoot = engine::GameObject::Create("UITutorial");
    mTutorialRoot->AddComponent<engine::RectTransform>();
    UIManager::GetInstance()->Init();
    // Made after Init and with no frame in between, so no tick reaches a view manager that is not
    // initialised.
    engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    // Drops what the start itself recorded. This is the support library's journal; the probe
    // journal was cleared in SetUp.
    testsupport::Journal::Clear();
    ClearConsole();
}

// Tests the condition before each frame and once more after the last: with a limit of 20 it runs
// at most 20 frames and asks at most 21 times. A limit of 0 asks once and runs none.
bool ViewTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

// Relies on Dialog, so a view with no dialog, or with one of another class, runs to the limit and
// gives false even when it is loaded.
bool ViewTest::Built(const std::string& name, int maxFrames) {
    return StepUntil([&] { return Dialog(name) != nullptr; }, maxFrames);
}

ProbeDialog* ViewTest::Dialog(const std::string& name) {
    UILogicView* view = View(name);
    // Null covers three cases: no such view, a view whose dialog is not attached yet, and a dialog
    // that is not a ProbeDialog.
    return view ? dynamic_cast<ProbeDialog*>(view->uiDialog()) : nullptr;
}

UILogicView* ViewTest::View(const std::string& name) { return ui()->FindView(name); }

// Returns copies of the names, so the result can still be compared after views have closed.
std::vector<std::string> ViewTest::Order() {
    std::vector<std::string> names;
    for (UILogicView* view : ui()->GetViewList()) names.push_back(view->dlgName());
    return names;
}

UIManager* ViewTest::ui() { return UIManager::GetInstance(); }

}  // namespace uitest
