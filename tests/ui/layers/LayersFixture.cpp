#include "ui/layers/LayersFixture.h"

#include "core/ModelManager.h"
#include "ui/UIHooks.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsView.h"
#include "ui/layers/LoadingMainViewV2.h"

namespace uitest {

using namespace client;

namespace {

class PlainState : public IGameState {
public:
    void Enter() override {}
    void Leave() override {}
};

const char* kLoadingTemplate = R"({"name": "ui_loading", "layer": "UI", "children": [
  {"name": "UILoading_Connect", "rect": {}},
  {"name": "UILoading_Bar_Level", "rect": {}, "children": [
    {"name": "Slider_Loading", "rect": {}, "components": [{"type": "Slider"}]},
    {"name": "text_experience_number_loading", "rect": {}, "components": [{"type": "Text"}]}]},
  {"name": "UILoading_Circle", "rect": {}, "children": [
    {"name": "Scrollbar_Loading", "rect": {}, "components": [{"type": "Image", "fields": {"fillAmount": 0}}]}]},
  {"name": "UILoading_None", "rect": {}}]})";

const char* kTipsTemplate = R"({"name": "uibubbletips", "layer": "UI", "rect": {}, "children": [
  {"name": "Animator", "rect": {}, "children": [
    {"name": "ItemProto", "active": false, "rect": {"sizeDelta": [400, 80]}, "components": [{"type": "CanvasGroup"}],
     "children": [{"name": "tip_content", "rect": {}, "components": [{"type": "Text"}]}]}]}]})";

}  // namespace

void LayersTest::SetUp() {
    ViewTest::SetUp();
    UIHooks::RegisterComponents();
    ModelManager::ClearAll();
    GameStateManager::DeleteSelf();
    GameStateManager::SetStateFactory([](EGAMESTATE) -> std::shared_ptr<IGameState> { return std::make_shared<PlainState>(); });
    UIPaths::SetDialogFactory(UIPaths::UI_DOCK, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<ProbeDialog>(); });
}

void LayersTest::TearDown() {
    UIPaths::SetDialogFactory(UIPaths::UI_DOCK, nullptr);
    ViewTest::TearDown();
    GameStateManager::DeleteSelf();
    GameStateManager::SetStateFactory({});
    ModelManager::ClearAll();
}

void LayersTest::StartLayers() {
    testsupport::TableEncoder& rows = mTables->Table("uiconfig.bytes");
    testsupport::AddViewRow(rows, {.id = 30, .name = "ui_loading", .sortBase = 0, .type = 3, .asset = kLoadingAsset});
    testsupport::AddViewRow(rows, {.id = 31, .name = "uidock", .type = 3, .asset = kDockAsset});
    testsupport::AddViewRow(rows, {.id = 32, .name = "uibubbletips", .type = 3, .asset = kTipsAsset});
    mViews->Template(kLoadingAsset, "ui_loading", kLoadingTemplate)
        .Template(kDockAsset, "uidock")
        .Template(kTipsAsset, "uibubbletips", kTipsTemplate)
        .Template(MainUI::GRAY_MATERIAL_ASSET_ID, "gray_material");
    Start();
}

void LayersTest::SetState(EGAMESTATE state) { GameStateManager::GetInstance()->ChangeState(state); }

bool LayersTest::BuildLayers(int maxFrames) {
    int before = completions;
    main()->GameLoginStateEnter(DelegateUtils::VoidDelegate([this] { ++completions; }));
    return StepUntil([&] { return completions > before; }, maxFrames);
}

}  // namespace uitest
