// Patches on the network code: those met on the connect threads do not run there (the body
// does, and the log says so once), those that fail on the main thread or in a destructor are
// logged and survived, and the secrets of the login stay out of scripts.
#include <gtest/gtest.h>

#include <string>

#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/scene/GameObject.h"
#include "net/NetFixture.h"
#include "net/RecordHotfix.h"
#include "script/LuaEnv.h"

namespace {

using client::ENetState;

class NetPatchGuard : public nettest::NetTest {
protected:
    void TearDown() override {
        hotfix::Registry::ClearAll();
        NetTest::TearDown();
    }
    lua::LuaEnv mEnv;
};

TEST_F(NetPatchGuard, PatchesThatRaiseOnTheConnectThreadDoNotEndTheProcess) {
    mEnv.DoString(R"(
        hotfix.install(client.ClientSocket, { ConnectThread = function() error("connect thread") end,
                                              OnConnectResult = function() error("connect result") end })
        hotfix.install(client.Log, "LogException", function() error("the log too") end)
    )");
    ASSERT_NO_FATAL_FAILURE(LoginToRun());  // the client goes on: both connects ran their own bodies
    EXPECT_EQ(mNet->GetNetState(), ENetState::Run);
    client::Log::Update();
    for (const char* method : {"ConnectThread", "OnConnectResult"})
        EXPECT_EQ(ConsoleCount(engine::LogType::Warning, std::string("hotfix: client.ClientSocket.") + method +
                                                             " is patched but was called off the main thread"),
                  1)
            << method;  // once, for the authentication connect and the game connect together
    EXPECT_FALSE(ConsoleHas("connect thread"));
}

TEST_F(NetPatchGuard, APatchThatRaisesInShutdownWhileTheManagerIsDestroyedIsSurvived) {
    mServer.OnAuthRequest([](const std::string&) { return std::vector<testsupport::AuthReply>{}; });  // no reply
    mNet->Login();
    ASSERT_TRUE(StepUntilEvent([&] { return !mServer.AuthRequests().empty(); }));  // the read waits for a reply
    mEnv.DoString(R"(hotfix.install(client.ClientSocket, "Shutdown", function(self) error("shutdown") end))");
    ClearConsole();
    engine::DestroyImmediate(mNet->gameObject());  // ~NetManager shuts the waiting read down
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "hotfix: the patch of client.ClientSocket.Shutdown failed, so its own body runs: "
                           "[string \"chunk\"]:1: shutdown"),
              1);
    mNet = nullptr;
}

TEST_F(NetPatchGuard, TheLoginsSecretsReachNoScript) {
    // A patch on the sending of every request sees the handshake, but not the session id in it.
    mEnv.DoString(R"(
        seen = {}
        hotfix.install(client.NetManager, "_SendMsg", function(self, msg, lineUp)
            if msg:WireName() == "PBHandshakeREQ" then
                seen.content = msg.content
                seen.refused = not pcall(function() msg.content = "x" end)
            end
            error("and the body sends it")
        end)
    )");
    tvrprotocol::ExposeRecordsToScripts();
    ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
    EXPECT_EQ(client::GameCore::GetSID(), "sid-secret");
    auto seen = mEnv.Global().Get("seen");
    ASSERT_NE(seen.AsTable(), nullptr);
    EXPECT_EQ(seen.AsTable()->Field("content"), nullptr);  // nil: not readable
    EXPECT_TRUE(seen.AsTable()->Field("refused")->AsBool());
    // The authentication text and the reply were made and read with nothing patched in between.
    for (const char* method : {"DoConnectAuth", "MakeAuthContent"})
        EXPECT_EQ(hotfix::Registry::Find("client.NetManager", std::string("__Hotfix0_") + method), nullptr) << method;
    EXPECT_EQ(hotfix::Registry::Find("client.ClientSocket", "__Hotfix0_ReceiveLine"), nullptr);
    EXPECT_NE(hotfix::Registry::Find("client.ClientSocket", "__Hotfix0_Send"), nullptr);  // the queued send
    EXPECT_EQ(hotfix::Registry::Find("client.ClientSocket", "__Hotfix1_Send"), nullptr);  // the raw ones
    EXPECT_EQ(hotfix::Registry::Find("client.ClientSocket", "__Hotfix2_Send"), nullptr);
}

}  // namespace
