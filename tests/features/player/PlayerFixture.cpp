/*
 * Prepares engine, log, hooks, models and UI for each player data test and takes them down again.
 * A test fills the fixture from Tables() and hands it to Load(), which clears the console so that
 * Errors() counts only what follows. Model events and role saves go into one shared journal, which
 * Calls() filters by prefix without changing the order. Role() supplies a login record with known
 * values.
 */
#include "features/player/PlayerFixture.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Constant.h"
#include "support/Journal.h"
#include "engine/base/Thread.h"
#include "features/FeatureHooks.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "net/login/LoginModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"

namespace playertest {

using namespace client;

void PlayerTest::SetUp() {
    EngineTest::SetUp();
    GameCore::SetMainThreadID(engine::CurrentThreadId());
    Log::Init(engine::CurrentThreadId(), "", "", std::string(Constant::TrimChars), Log::EClientLogType::Log,
              Log::EClientLogType::Log);
    FeatureHooks::Install();
    // Must follow the general hooks, which install the real role hook that this call replaces.
    RecordRoleSaves();
    testsupport::Journal::Clear();
    ModelManager::ClearAll();
    UIManager::GetInstance()->Init();
}

void PlayerTest::RecordRoleSaves() {
    // Reads the player data at each call, so a save shows the name and level of that moment. The
    // journal entry comes first and is written even when there is no name and nothing is returned.
    LoginModel::sRoleHook.Install([]() -> std::optional<std::pair<std::string, uint32_t>> {
        testsupport::Journal::Record("LoginModel.SaveRoleInfoInServer");
        auto user = ModelManager::GetRequired<UserDataModel>();
        if (!user->HasRoleName()) return std::nullopt;
        return std::make_pair(user->GetRoleName(), user->GetRoleLevel());
    });
}

void PlayerTest::TearDown() {
    FeatureHooks::Install();  // the real role hook again
    UIManager::GetInstance()->Final();
    ModelManager::ClearAll();
    TemplateManager::DeleteSelf();
    TextManager::DeleteSelf();
    EngineTest::TearDown();
    Log::Final();
    testsupport::Journal::Clear();
}

testsupport::TableFixture PlayerTest::Tables() {
    // Built on the packaged data, so a test only adds the rows it cares about.
    testsupport::TableFixture tables(mPackaged);
    tables.Text(386, "Guest").Text(602, "Bonus +{0}%");
    return tables;
}

void PlayerTest::Load(testsupport::TableFixture& tables) {
    testsupport::TableFixture::SetLanguage(mPackaged, "English");
    ASSERT_TRUE(tables.Load());
    // Messages from loading are dropped here. An error count in a test therefore starts at zero
    // after Load.
    ClearConsole();
}

void PlayerTest::Journal(IModel& model, const std::string& tag) {
    // The delegate's key contains the tag, so models journaled under different tags stay apart.
    // The event's argument is ignored and only its number is written.
    model.AddDelegate("journal-" + tag, [tag](int32_t type, std::any) { testsupport::Journal::Record(tag + " " + std::to_string(type)); });
}

std::vector<std::string> PlayerTest::Calls(const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the start, which makes it a prefix test. A call that
    // matches several prefixes is still listed once.
    for (const std::string& call : testsupport::Journal::Calls())
        if (std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return call.rfind(p, 0) == 0; }))
            out.push_back(call);
    return out;
}

int PlayerTest::Errors(const std::string& part) { return ConsoleCount(engine::LogType::Error, part); }

// Cash, coin, yuanbao and jiban get different amounts, so a mix-up between them shows in a test.
// Stamina and spirit share type 6 and differ by id, 1 and 2.
std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> PlayerTest::Role(uint32_t level, uint32_t stamina) {
    auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
    role->uid = "42";
    role->name = "Mia";
    role->level = level;
    role->exp = 10;
    role->cash = 300;
    role->coin = 400;
    role->yuanbao = 500;
    role->jiban = 600;
    role->stamina = std::make_shared<tvrprotocol::PBResourceData>();
    role->stamina->type = 6;
    role->stamina->id = 1;
    role->stamina->value = stamina;
    role->stamina->timestamp = 1000;
    role->spirit = std::make_shared<tvrprotocol::PBResourceData>();
    role->spirit->type = 6;
    role->spirit->id = 2;
    role->spirit->value = 20;
    role->avatar = std::make_shared<tvrprotocol::PBAvatar>();
    role->setting = std::make_shared<tvrprotocol::PBSettingInfo>();
    role->setting->nameIdentification = true;
    return role;
}

}  // namespace playertest
