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

TEST_F(GameCoreLoginTest, UserNameReachesTheLoginModelAndTheStoredPreference) {
    ModelManager::ClearAll();
    NetHooks::Install();
    GameCore::SetUserName("alice");
    EXPECT_EQ(GameCore::GetUserName(), "alice");
    EXPECT_EQ(ModelManager::GetRequired<LoginModel>()->GetLoginName(), "alice");
    EXPECT_EQ(engine::PlayerPrefs::GetString("LoginName"), "alice");
    GameCore::ClearUser();
    ModelManager::ClearAll();
}

}  // namespace
