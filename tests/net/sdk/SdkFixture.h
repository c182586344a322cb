#pragma once
// A fresh bridge for each test: the SDK stand-in reset, an agent started on its object, the
// callback slots empty, models, views and table rows dropped. The hooks of this layer and those
// below are installed; the feature models behind the agent's hooks are played by the fixture:
// it gives the role and the vibration preference, and notes what is handed on to them. Helpers
// put in the role, the last server, the pay settings and the texts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/launch/ServerNode.h"
#include "protocol/messages/RoleMessages.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"

namespace testsupport {

class SdkTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void ResetBridge();
    // A new agent on a new object (the old one destroyed), after its first frame.
    client::KestrelSDKAgent* CreateAgent();
    // The same, then its start point is flushed and the SDK's calls so far are forgotten.
    client::KestrelSDKAgent* StartAgent();
    static client::KestrelSDKAgent* Agent();

    // The role the player's data gives the agent (none after ClearRole).
    static std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> SetRole(const std::string& uid, const std::string& name,
                                                                  uint32_t level = 12, uint32_t yuanbao = 300,
                                                                  const std::string& registerTime = "2020-01-02");
    static void ClearRole();
    // The player's vibration preference (on until set).
    static void SetVibrateOn(bool on);
    static std::shared_ptr<client::ServerNode> SetServer(int32_t id, const std::string& name, int32_t payID);
    // Puts the texts in and loads them (they arrive on a later frame).
    // Loads the given tables with these texts added, the client's language English.
    void LoadTables(TableFixture& tables, const std::vector<std::pair<uint32_t, std::string>>& texts);

    // The texts of the SDK calls of one method, in order.
    static std::vector<std::string> SDKCalls(const std::string& method);
    // Plain log lines reach the console too (until the test ends).
    void LogEverything();
    std::string LogPath() const;
    // Whether any console line holds the text.
    bool ConsoleHas(const std::string& text);
    // What the agent and its callbacks handed on to the feature models, in order, by hook:
    // "DidGetVipLevel(5)", "DidWebviewClose", "Logout", "RefreshStatus".
    static std::vector<std::string> HandedOn();
};

}  // namespace testsupport
