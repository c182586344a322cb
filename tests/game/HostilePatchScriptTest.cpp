// The launch with a patch script that never ends, or one whose patches fail every frame: the
// client still reaches the login state and goes on running, with the error in its log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "game/ClientFixture.h"
#include "script/LuaEnv.h"
#include "script/LuaManager.h"
#include "support/TempDir.h"

namespace {

using namespace client;

class HostilePatchScript : public testsupport::ClientTest {
protected:
    void TearDown() override {
        LuaManager::SetBudgets(300, 5, 5000, 500);
        hotfix::Registry::ClearAll();
        ClientTest::TearDown();
    }
    void WritePatchScript(const std::string& text) {
        testsupport::WriteFile(std::filesystem::path(mPersistent) / "qvn_scripts" / "hotfix.lua", text);
    }
};

TEST_F(HostilePatchScript, AnEndlessPatchScriptNoLongerStopsTheLaunchBeforeTheLogin) {
    LuaManager::SetBudgets(50, -1, -1, -1);  // the setting, kept short for the test
    StartGame(false);
    WritePatchScript("hotfix_runs = (hotfix_runs or 0) + 1\nwhile true do end\n");
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    Frames(10);
    EXPECT_EQ(Current(), EGAMESTATE::LOGIN);
    EXPECT_EQ(HotfixRuns(), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "qvn_scripts/hotfix.lua:2: the script ran past its time budget of 50 ms"), 1);
}

TEST_F(HostilePatchScript, AStartUpScriptLoopingOverProgramCallsEndsAtItsTotalAndTheLaunchGoesOn) {
    // Its own time grows by little: the time goes into the helper, which is the program's. The
    // total of the run ends it (the setting, kept short for the test).
    LuaManager::SetBudgets(-1, -1, 200, -1);
    StartGame(false);
    WritePatchScript("hotfix_runs = (hotfix_runs or 0) + 1\nlocal s = string.rep('x', 1000000)\n"
                     "while true do LuaStringHelper.StringUnicodeLength(s) end\n");
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    Frames(10);
    EXPECT_EQ(Current(), EGAMESTATE::LOGIN);
    EXPECT_EQ(HotfixRuns(), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "qvn_scripts/hotfix.lua:3: the script ran past its total time of 200 ms (its program calls included)"),
              1);
}

TEST_F(HostilePatchScript, APatchThatLoopsInAPerFrameMethodIsRemovedAndTheFramesGoOn) {
    StartGame(false);
    WritePatchScript(R"(hotfix.install(client.Game, "LateUpdate", function(self) while true do end end))");
    ASSERT_TRUE(RunUntil(EGAMESTATE::LOGIN));
    Frames(10);
    EXPECT_EQ(hotfix::Registry::Find("client.Game", "__Hotfix0_LateUpdate")->Get(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "client.Game.LateUpdate failed, so its own body runs"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "the patch is removed"), 1);
}

// The game's libraries, as the client links them, offer the string helper to scripts (no code of
// the program calls it, so only the script host's reference keeps it in the binary).
TEST(ClientScripts, TheStringHelperIsThere) {
    lua::LuaEnv env;
    env.DoString("n = LuaStringHelper.StringUnicodeLength('\\xF0\\x9F\\x98\\x80')");
    EXPECT_EQ(env.Global().Get("n").AsInt(), 2);
}

}  // namespace
