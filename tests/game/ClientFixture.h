#pragma once
// A fresh client for each test: every manager singleton dropped, the test journal empty, a
// package with a core version in the packaged folder, the platform SDK stand-in reset. StartGame
// puts the UI roots, the audio manager, the entry component, the SDK agent and the file loader
// into the scene as the start scene does, after writing the package's tables. The package has
// the views of the login road ("ui_login", "ui_lobby", "uitutorial") with empty templates.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/IGameState.h"
#include "game/Game.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"
#include "support/ViewPackage.h"

namespace testsupport {

class ClientTest : public EngineTest {
protected:
    void SetUp() override;
    // A patch script that counts its runs (write it after the package check of StartGame).
    void WriteHotfixScript();
    // How often the login state ran the patch script.
    int HotfixRuns();
    void TearDown() override;

    static void ResetClient();
    // The whole sample package of the source tree (data/) copied into the packaged folder, in
    // place of the fixture's own (for a test that starts from EngineTest::SetUp): the source's
    // data folder, or empty (a failure reported) when the source tree is not known.
    std::filesystem::path CopySamplePackage();
    client::Game* StartGame(bool withHotfixScript = true);
    // Steps frames until the current state is `state`; false when it is not reached.
    // (A launch takes about 30 frames: the copy's pauses and the remote server list's request.)
    bool RunUntil(client::EGAMESTATE state);
    static client::EGAMESTATE Current();
    // The test journal (what the tests' probes recorded), in order.
    static std::vector<std::string> Calls();
    // Lets plain log lines (the state switches) reach the console.
    void LogEverything();
    // The "[Enter] !" and "[Leave] !" lines on the console, in order.
    std::vector<std::string> StateLines();
    std::string LogFilePath() const;

    // More views of a test's own, packaged with the login road's (SetUp calls it once).
    virtual void AddViews(ViewPackage& package, TableEncoder& views) {
        (void)package;
        (void)views;
    }

    // The package's table and text files, written by StartGame.
    std::unique_ptr<TableFixture> mTables;
};

}  // namespace testsupport
