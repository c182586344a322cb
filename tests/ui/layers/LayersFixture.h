#pragma once
// The view framework's client with the three persistent layers packaged: "ui_loading" (its four
// elements, the bar's slider and text, the circle's filled image), "uidock" (a probe dialog, the
// lobby's class being above this layer) and "uibubbletips" (the tips area "Animator" and its
// inactive "ItemProto"), the shared gray material 147 and a game state that a test picks.
#include <memory>
#include <string>

#include "core/GameStateManager.h"
#include "ui/framework/ViewFixture.h"
#include "ui/layers/MainUI.h"

namespace uitest {

class LayersTest : public ViewTest {
protected:
    static constexpr int kLoadingAsset = 601;
    static constexpr int kDockAsset = 602;
    static constexpr int kTipsAsset = 603;

    void SetUp() override;
    void TearDown() override;
    // Writes the layers' rows and templates, then starts the client.
    void StartLayers();
    // Requests the state as the current one (a state without work of its own).
    void SetState(client::EGAMESTATE state);
    client::MainUI* main() { return ui()->GetMainUI(); }
    // GameLoginStateEnter with a completion that counts; steps until the three layers are built.
    bool BuildLayers(int maxFrames = 20);
    int completions = 0;
};

}  // namespace uitest
