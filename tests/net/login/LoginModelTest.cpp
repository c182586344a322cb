/*
 * Checks which servers the login model shows and picks, how it keeps role text in the preferences,
 * and what it tells its delegates. A test loads server nodes as XML into the configuration, sets a
 * channel name or a stored server id, and asks the model for the result. The channel and the role
 * reach the model through hooks that read fixture fields at call time, so assigning a field is
 * enough to change the answer. Preferences are shared state: tests write them directly to play an
 * earlier session and read them to see what was saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/launch/ConfigManager.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/device/PlayerPrefs.h"
#include "net/NetHooks.h"
#include "net/login/LoginModel.h"
#include "support/EngineFixture.h"

namespace logintest {
namespace {

using namespace client;

// The group decides the list a node lands in: group 0 ends up in the single list and group 1 in
// the both list.
std::string Node(int id, int mark, int group, bool autoSel) {
    return "<ServerNode id=\"" + std::to_string(id) + "\" server_mark=\"" + std::to_string(mark) +
           "\" server_name=\"S" + std::to_string(id) + "\" server_group=\"" + std::to_string(group) +
           "\" auto_sel=\"" + (autoSel ? "true" : "false") + "\"/>";
}

std::string List(const std::vector<std::string>& nodes) {
    std::string xml = "<ServerList><Content>";
    for (const auto& n : nodes) xml += n;
    return xml + "</Content></ServerList>";
}

// Ids keep the order of the list, so a comparison checks the sorting as well as the membership.
std::vector<int> Ids(const ServerNodeList& list) {
    std::vector<int> ids;
    for (const auto& n : list) ids.push_back(n->mServerID);
    return ids;
}

class LoginModelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NetHooks::Install();
        // Goes in after NetHooks::Install so that the fixture's answer is the one in force. It
        // reads mChannel at call time, which lets a test switch channels without a new model.
        Global::sPackageChannelNameHook.Install([this] { return mChannel; });
        ConfigManager::GetInstance()->ClearAll();
        // Channel win maps to mark 5 and ios to mark 6; another name matches no entry.
        ConfigManager::GetInstance()->InitPackageCfg(std::string(
            R"(<uinfo_list><uinfo channel_name="win" server_mark="5"/><uinfo channel_name="ios" server_mark="6"/></uinfo_list>)"));
        LoginModel::sRoleHook.Install([this]() -> std::optional<std::pair<std::string, uint32_t>> {
            ++mRoleAsked;
            if (mRoleName.empty()) return std::nullopt;
            return std::make_pair(mRoleName, mRoleLevel);
        });
        // A model left by an earlier test could still remember a login name or a saved role, so
        // the model is fetched after a clear.
        ModelManager::ClearAll();
        mModel = ModelManager::GetRequired<LoginModel>();
    }
    void TearDown() override {
        // The installed lambda captures the fixture, so it must be gone before the fixture is.
        LoginModel::sRoleHook.Install({});
        ModelManager::ClearAll();
        ConfigManager::GetInstance()->ClearAll();
        NetHooks::Install();
        EngineTest::TearDown();
    }
    void Local(const std::vector<std::string>& nodes) {
        ConfigManager::GetInstance()->GetServerListConfig()->InitLocalServerData(List(nodes));
    }
    void Remote(const std::vector<std::string>& nodes) {
        ConfigManager::GetInstance()->GetServerListConfig()->InitRemoteServerData(List(nodes));
    }
    // Writes the preference without the model, so an id that no list shows can be stored too.
    static void Select(int id) { engine::PlayerPrefs::SetInt("PREFS_SELECT_SERVER_ID", id); }

    std::string mChannel = "win";
    std::string mRoleName;
    uint32_t mRoleLevel = 0;
    int mRoleAsked = 0;
    std::shared_ptr<LoginModel> mModel;
};

TEST_F(LoginModelTest, TheShownListIsTheRemoteOrLocalListOfThePackagesMark) {
    Local({Node(1, 5, 0, false), Node(2, 6, 1, false), Node(3, 5, 1, false), Node(4, -1, 0, false)});
    EXPECT_EQ(Ids(mModel->GetSortListServerNode()), (std::vector<int>{1, 3})) << "mark 5, in file order";
    EXPECT_EQ(Ids(mModel->GetSingleSortListServerNode()), (std::vector<int>{1}));
    EXPECT_EQ(Ids(mModel->GetBothSortListServerNode()), (std::vector<int>{3}));
    mChannel = "ios";
    EXPECT_EQ(Ids(mModel->GetSortListServerNode()), (std::vector<int>{2}));
    mChannel = "";  // a channel without a configured mark shows the servers of mark -1
    EXPECT_EQ(Ids(mModel->GetSortListServerNode()), (std::vector<int>{4}));
    mChannel = "win";

    Remote({});
    EXPECT_EQ(Ids(mModel->GetSortListServerNode()), (std::vector<int>{1, 3})) << "an empty remote list falls back";
    Remote({Node(7, 5, 0, false)});
    EXPECT_EQ(Ids(mModel->GetSortListServerNode()), (std::vector<int>{7})) << "a remote list hides the local one";
    // The lookup by id follows the shown list: server 1 is still in the local list but is hidden
    // by the remote one.
    EXPECT_EQ(mModel->GetServerNodeByID(1), nullptr);
    ASSERT_NE(mModel->GetServerNodeByID(7), nullptr);
    EXPECT_EQ(mModel->GetServerNodeByID(7)->mServerName, "S7");
}

TEST_F(LoginModelTest, AutomaticChoice) {
    struct Case {
        const char* what;
        int stored;  // -2: nothing stored
        std::vector<std::string> nodes;
        int expected;  // 0: none
    };
    // In the third case server 2 has mark 6 while channel win shows mark 5, so the stored 2 is
    // passed over and the auto_sel server 1 is taken.
    const Case cases[] = {
        {"nothing stored, the first auto_sel", -2, {Node(1, 5, 0, false), Node(2, 5, 0, true), Node(3, 5, 0, true)}, 2},
        {"a shown stored choice wins", 3, {Node(1, 5, 0, true), Node(3, 5, 0, false)}, 3},
        {"a stored choice of another mark", 2, {Node(1, 5, 0, true), Node(2, 6, 0, false)}, 1},
        {"a removed server", 9, {Node(1, 5, 0, false), Node(4, 5, 1, true)}, 4},
        {"no auto_sel", -1, {Node(1, 5, 0, false)}, 0},
        {"no servers", 1, {}, 0},
    };
    for (const Case& c : cases) {
        Local(c.nodes);
        if (c.stored == -2) engine::PlayerPrefs::DeleteKey("PREFS_SELECT_SERVER_ID");
        else Select(c.stored);
        std::shared_ptr<ServerNode> chosen = mModel->GetAutoSelectServer();
        EXPECT_EQ(chosen ? chosen->mServerID : 0, c.expected) << c.what;
        // Asked after the automatic choice: in the first case server 2 was just chosen, yet no
        // last selection may appear, so choosing must not store the id.
        std::shared_ptr<ServerNode> last = mModel->GetServerNodeLastSelected();
        bool storedShown = c.stored >= 0 && mModel->GetServerNodeByID(c.stored) != nullptr;
        EXPECT_EQ(last != nullptr, storedShown) << c.what << ": the last selection is only a shown one";
    }
}

TEST_F(LoginModelTest, RoleInfoKeysAndReading) {
    EXPECT_EQ(mModel->GetPrefsKey(3), "") << "no login name";
    mModel->SetLoginName("acc");
    EXPECT_EQ(mModel->GetPrefsKey(3), "PrefsKey_LoginName_acc_Server_3");
    EXPECT_EQ(mModel->GetPrefsKey(0), "");
    EXPECT_EQ(mModel->GetPrefsKey(-1), "");

    // The blanks around the parts must be trimmed on reading, or the name would come back as " Mia
    // ".
    engine::PlayerPrefs::SetString("PrefsKey_LoginName_acc_Server_3", " acc , Mia , 12 ");
    engine::PlayerPrefs::DeleteKey("PREFS_SELECT_SERVER_ID");
    // Server 3 has stored text, yet the result is an empty record rather than null, because the
    // read needs a selected server.
    auto none = mModel->GetRoleInfoByServerId(3);
    EXPECT_EQ(none->serverId, 0) << "nothing is read while no server is selected";
    EXPECT_EQ(none->roleName, "");

    Select(3);
    auto role = mModel->GetRoleInfoInServerSelected();
    EXPECT_EQ(role->serverId, 3);
    EXPECT_EQ(role->loginname, "acc");
    EXPECT_EQ(role->roleName, "Mia");
    EXPECT_EQ(role->roleLevel, 12u);
    EXPECT_TRUE(role->IsValid());

    for (const char* bad : {"acc,Mia", "", "acc,Mia,x"}) {
        engine::PlayerPrefs::SetString("PrefsKey_LoginName_acc_Server_3", bad);
        EXPECT_FALSE(mModel->GetRoleInfoInServerSelected()->IsValid()) << bad;
    }
}

TEST_F(LoginModelTest, SavingTheRoleWritesOncePerChangeAndAgainAfterTheModelsAreCleared) {
    const char* key = "PrefsKey_LoginName_acc_Server_2";
    mModel->SetLoginName("acc");
    Select(2);
    mModel->SaveRoleInfoInServer();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << "no role name yet";

    mRoleName = "Mia, the 2nd";  // a comma in the name
    mRoleLevel = 4;
    mModel->SaveRoleInfoInServer();
    EXPECT_EQ(engine::PlayerPrefs::GetString(key, ""), "acc,Mia, the 2nd,4");
    // Splitting the text at its commas gives four parts, so the reader must treat whatever lies
    // between the first and the last comma as the name, blank included.
    auto back = mModel->GetRoleInfoInServerSelected();
    EXPECT_EQ(back->roleName, "Mia, the 2nd") << "the name reads back";
    EXPECT_TRUE(back->IsValid());

    // A foreign text makes a write visible: if it survives the save, the model did not write.
    engine::PlayerPrefs::SetString(key, "changed elsewhere");
    mModel->SaveRoleInfoInServer();
    EXPECT_EQ(engine::PlayerPrefs::GetString(key, ""), "changed elsewhere") << "the same role is written once";
    mRoleLevel = 5;
    mModel->SaveRoleInfoInServer();
    EXPECT_EQ(engine::PlayerPrefs::GetString(key, ""), "acc,Mia, the 2nd,5");

    engine::PlayerPrefs::SetString(key, "changed elsewhere");
    // Clearing drops the model and its memory of the last write. The selected server 2 stays in
    // the preferences, but the login name has to be set again.
    ModelManager::ClearAll();
    auto fresh = ModelManager::GetRequired<LoginModel>();
    fresh->SetLoginName("acc");
    fresh->SaveRoleInfoInServer();
    EXPECT_EQ(engine::PlayerPrefs::GetString(key, ""), "acc,Mia, the 2nd,5") << "a new model writes again";

    struct Case {
        const char* what;
        std::string login;
        int selected;
        uint32_t level;
    };
    // The role name is still set here, so the named cause alone stops the save in each case. The
    // login is other, not acc, because the acc key already holds text.
    const Case skipped[] = {
        {"empty login name", "", 2, 9},
        {"no server selected", "other", -1, 9},
        {"level 0", "other", 2, 0},
    };
    for (const Case& c : skipped) {
        ModelManager::ClearAll();
        auto m = ModelManager::GetRequired<LoginModel>();
        m->SetLoginName(c.login);
        Select(c.selected);
        mRoleLevel = c.level;
        m->SaveRoleInfoInServer();
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("PrefsKey_LoginName__Server_2")) << c.what;
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("PrefsKey_LoginName_other_Server_2")) << c.what;
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("PrefsKey_LoginName_other_Server_-1")) << c.what;
    }
}

TEST_F(LoginModelTest, QueueFiguresAndSdkLoginNotify) {
    std::vector<int> notices;
    // The checks inside the delegate run during SetQueueInfo, so they fail if the notice goes out
    // before the figures are stored. Notice 0 comes from the queue figures and 1 from the SDK
    // login.
    mModel->AddDelegate("t", [&](int32_t ty, std::any) {
        notices.push_back(ty);
        if (ty == 0) {
            EXPECT_EQ(mModel->GetQueueNum(), 5) << "stored before the notice";
            EXPECT_EQ(mModel->GetMSecOne(), 120);
        }
    });
    EXPECT_EQ(mModel->GetQueueNum(), 0);
    mModel->SetQueueInfo(5, 120);
    mModel->SdkLoginSuccess();
    EXPECT_EQ(notices, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace logintest
