#include <gtest/gtest.h>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "engine/device/PlayerPrefs.h"
#include "net/NetHooks.h"
#include "net/login/LoginModel.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;

using GameCoreLoginTest = testsupport::EngineTest;

// The name typed at login is what the login model keys the player's role records by, per server,
// and what the next launch offers again; another name replaces both.
TEST_F(GameCoreLoginTest, UserNameKeysTheRoleRecordsAndIsStoredForTheNextLaunch) {
    ModelManager::ClearAll();
    NetHooks::Install();
    struct Case {
        const char* name;
        int32_t server;
        const char* key;
    } cases[] = {
        {"alice", 7, "PrefsKey_LoginName_alice_Server_7"},
        {"bob", 12, "PrefsKey_LoginName_bob_Server_12"},
        {"bob", 0, ""},  // no server chosen: no record
        {"", 7, ""},     // no name: no record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameCore::SetUserName(c.name);
        EXPECT_EQ(ModelManager::GetRequired<LoginModel>()->GetPrefsKey(c.server), c.key);
        EXPECT_EQ(engine::PlayerPrefs::GetString("LoginName"), c.name);
    }
    GameCore::ClearUser();
    ModelManager::ClearAll();
}

}  // namespace
