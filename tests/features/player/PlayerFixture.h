#pragma once
// The player data's models on a fresh engine: the log goes to the captured console, the stand-ins'
// journal starts empty, every model is new. Model events can be written into the journal, so
// that one sequence shows events and the stand-ins' calls in the order they happened.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IModel.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"

namespace tvrprotocol {
struct PBRoleInfoNOTIFY;
}

namespace playertest {

class PlayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the tables and texts written into `tables` (English).
    void Load(testsupport::TableFixture& tables);
    // The rows every test may lean on: texts 386 ("Guest") and 602 ("Bonus +{0}%").
    testsupport::TableFixture Tables();

    // Each event of the model goes into the journal as "<tag> <event>".
    static void Journal(client::IModel& model, const std::string& tag);
    // The journal's entries that start with one of the prefixes, in order.
    static std::vector<std::string> Calls(const std::vector<std::string>& prefixes);
    int Errors(const std::string& part);
    // Each time the login model asks for the role to keep it for the server, the journal gets
    // "LoginModel.SaveRoleInfoInServer", in order with the rest; the role is then the player data's.
    static void RecordRoleSaves();

    // A role record with the given stamina, level and resources.
    static std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> Role(uint32_t level = 4, uint32_t stamina = 30);
};

}  // namespace playertest
