/*
 * Prepares the client for tests of the persistent layers and resets the shared managers before and
 * after each one. Package rows and templates go in first, then the client starts, and BuildLayers
 * enters the login state and steps until its completion runs.
 */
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

}  // namespace

void LayersTest::SetUp() {
    ViewTest::SetUp();
    UIHooks::RegisterComponents();
    ModelManager::ClearAll();
    GameStateManager::DeleteSelf();
    // Whatever state is asked for, the factory hands back one that does nothing, so changing state
    // has no side effects.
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
    testsupport::AddMainUILayerRows(mTables->Table("uiconfig.bytes"), kLoadingAsset, kDockAsset, kTipsAsset);
    mViews->MainUILayers(kLoadingAsset, kDockAsset, kTipsAsset).Template(MainUI::GRAY_MATERIAL_ASSET_ID, "gray_material");
    Start();
}

void LayersTest::SetState(EGAMESTATE state) { GameStateManager::GetInstance()->ChangeState(state); }

bool LayersTest::BuildLayers(int maxFrames) {
    // The count is compared with its value before the call, so a second build waits for its own
    // completion and not an earlier one.
    int before = completions;
    main()->GameLoginStateEnter(DelegateUtils::VoidDelegate([this] { ++completions; }));
    return StepUntil([&] { return completions > before; }, maxFrames);
}

}  // namespace uitest
