// The server lists, a row of the server list view, and the role kept per server.
#include <gtest/gtest.h>

#include <memory>

#include "config/launch/RoleInfoInServer.h"
#include "config/launch/ServerListConfig.h"
#include "config/launch/UIServerItem.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;

// Follows a server from XML to the screen. ServerListConfig turns list texts into nodes and picks
// between the local and the remote list, UIServerItem shows one node as a badge, a mark and a
// label, and RoleInfoInServer is written to a string and read back. The list tests build their
// input with List, while the row tests make their nodes directly. The row learns the selected
// server through a static hook, which its fixture installs and takes out again.
class ServerListConfigTest : public testsupport::EngineTest {};

// Wraps the given servers in a complete document. With "" the Content element is still there but
// has no server in it.
std::string List(const std::string& content) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ServerList><UpdateAddress><CDN addr=\"http://127.0.0.1/cdn\"/>"
           "</UpdateAddress><Content>" + content + "</Content></ServerList>";
}

TEST_F(ServerListConfigTest, ServersInFileOrderWithEveryField) {
    ServerListConfig config;
    // The odd spellings are deliberate input: " 9001 " and "+9002" have to read as 9001 and 9002,
    // and " TRUE " as true. The XML comment between the servers must not become a third node.
    config.InitLocalServerData(List(
        "<ServerNode id=\"7\" server_mark=\"-2\" server_name=\"Cafe\" server_tag=\"t7\" server_ip=\"127.0.0.1\""
        " auth_port=\" 9001 \" game_port=\"+9002\" pay_id=\"3\" state=\"3\" server_group=\"1\" auto_sel=\" TRUE \""
        " icon_asset=\"2967\"/>"
        "<!-- between servers -->\n"
        "<Server id=\"8\"/>"));
    const ServerNodeList& list = config.GetLocalServerList();
    ASSERT_EQ(list.size(), 2u);
    const ServerNode& a = *list[0];
    EXPECT_EQ(a.mServerID, 7);
    EXPECT_EQ(a.mServerMark, -2);
    EXPECT_EQ(a.mServerName, "Cafe");
    EXPECT_EQ(a.mServerTag, "t7");
    EXPECT_EQ(a.mIP, "127.0.0.1");
    EXPECT_EQ(a.mAuthPort, 9001);
    EXPECT_EQ(a.mGamePort, 9002);
    EXPECT_EQ(a.mPayID, 3);
    EXPECT_EQ(a.mState, EServerState::Hot);
    EXPECT_EQ(a.mGroup, EServerGroup::Both);
    EXPECT_TRUE(a.mIsAutoSel);
    EXPECT_EQ(a.mIconAsset, 2967);
    // An element of another name is read all the same; what it lacks reads 0, "" or false.
    const ServerNode& b = *list[1];
    EXPECT_EQ(b.mServerID, 8);
    EXPECT_EQ(b.mPayID, 0) << "not the -1 of a fresh node";
    EXPECT_EQ(b.mAuthPort, 0);
    EXPECT_EQ(b.mServerName, "");
    EXPECT_FALSE(b.mIsAutoSel);
    // A new node starts at -1, so the zeros above can only come from parsing.
    ServerNode fresh;
    EXPECT_EQ(fresh.mServerID, -1);
    EXPECT_EQ(fresh.mPayID, -1);
    EXPECT_EQ(fresh.mAuthPort, -1);
    EXPECT_EQ(fresh.mGamePort, -1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(ServerListConfigTest, NumbersAndSwitches) {
    ServerListConfig config;
    // The node taken from it below is only a handle into this document, which must therefore live
    // as long as the node is used.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<n a=\"12\" b=\" -3 \" c=\"1.5\" d=\"x\" e=\"\" f=\"99999999999\" g=\"+-1\" h=\"0x10\"/>"));
    pugi::xml_node n = doc.first_child();
    struct Case {
        const char* key;
        int32_t value;
    } cases[] = {{"a", 12}, {"b", -3}, {"c", 0}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0}, {"h", 0}, {"missing", 0}};
    // The whole text has to be a decimal number that fits in 32 bits, or the result is 0: 1.5 is
    // not cut to 1, 0x10 is not read as 16, and 99999999999 is not clamped to the largest value.
    for (const auto& c : cases) EXPECT_EQ(config.GetIntValue(n, c.key, 0), c.value) << c.key;
    // An empty node handle gives no server at all, not one filled with defaults.
    EXPECT_EQ(config.ParseXmlElement(pugi::xml_node()), nullptr);
    for (const char* autoSel : {"false", "yes", "1", ""}) {
        // Each call replaces the remote list, which is why its size stays 1 through all four
        // rounds. Only the word true switches auto_sel on, so "1" and "yes" do not. State 9 is
        // kept as the number it is.
        config.InitRemoteServerData(List(std::string("<S id=\"1\" auto_sel=\"") + autoSel + "\" state=\"9\"/>"));
        ASSERT_EQ(config.GetRemoteServerList().size(), 1u);
        EXPECT_FALSE(config.GetRemoteServerList()[0]->mIsAutoSel) << autoSel;
        EXPECT_EQ(static_cast<int>(config.GetRemoteServerList()[0]->mState), 9);
    }
}

TEST_F(ServerListConfigTest, FailuresLeaveTheListEmpty) {
    struct Case {
        std::string bytes;
        const char* logged;
    } cases[] = {
        {"", "@ ServerListConfig:InitServerConfig error, arrBytes is null!"},
        // Bytes that came but are no XML: no missing file.
        {"<ServerList><Content>", "@ ServerListConfig:InitServerConfig error, the server list cannot be read as XML!"},
        {"<ServerList/>", "@ ServerListConfig:InitServerConfig error, cannot find node: [/ServerList/Content/ServerNode]! in xml"},
    };
    for (const Case& c : cases) {
        ClearConsole();
        ServerListConfig config;
        // A good list is loaded first, so that the empty list afterwards shows that the failed
        // load cleared it.
        config.InitLocalServerData(List("<S id=\"1\"/>"));
        ASSERT_EQ(config.GetLocalServerList().size(), 1u);
        config.InitLocalServerData(c.bytes);
        EXPECT_TRUE(config.GetLocalServerList().empty()) << c.logged;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.logged), 1) << c.logged;
    }
}

TEST_F(ServerListConfigTest, TheRemoteListWinsOnceItHasAServer) {
    ServerListConfig config;
    EXPECT_TRUE(config.GetServerListAuto().empty());
    config.InitLocalServerData(List("<S id=\"1\"/><S id=\"2\"/>"));
    // Compares addresses, not contents: the call returns the chosen list itself and not a copy.
    EXPECT_EQ(&config.GetServerListAuto(), &config.GetLocalServerList());
    // The remote list has now been read but holds no server, so the local one stays in use.
    config.InitRemoteServerData(List(""));
    EXPECT_EQ(&config.GetServerListAuto(), &config.GetLocalServerList()) << "an empty remote list";
    config.InitRemoteServerData(List("<S id=\"5\"/>"));
    EXPECT_EQ(&config.GetServerListAuto(), &config.GetRemoteServerList());
    EXPECT_EQ(config.GetServerListAuto()[0]->mServerID, 5);
}

// Gives each test a row with five badge objects and a selection that it can change. The hook reads
// sSelected each time it is called, so setting that variable is enough to alter the answer for the
// next SetServerNode.
class UIServerItemTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The player's preferences, as the features would answer.
        UIServerItem::sSelectServerIDHook.Install([] { return std::optional<int32_t>(sSelected); });
        engine::GameObject* row = engine::GameObject::Create("ServerItem");
        mItem = row->AddComponent<UIServerItem>();
        // Goes through the addresses of the row's members, so the loop can store a new object in
        // each of them. The label is left unset.
        for (auto* badge : {&mItem->m_StateNone, &mItem->m_StateRecommend, &mItem->m_StateNew, &mItem->m_StateHot,
                            &mItem->m_SelectedMark}) {
            engine::GameObject* go = engine::GameObject::Create("badge");
            go->transform()->SetParent(row->transform());
            *badge = go;
        }
    }
    // Lists the badges in the order of states 0, 1, 2 and 3, with the selected mark last. It looks
    // into all five pointers, so it must not be called once a test has set one to null.
    std::vector<bool> Shown() {
        std::vector<bool> out;
        for (auto* badge : {&mItem->m_StateNone, &mItem->m_StateRecommend, &mItem->m_StateNew, &mItem->m_StateHot,
                            &mItem->m_SelectedMark})
            out.push_back((*badge)->activeSelf());
        return out;
    }
    // The cast lets a test pass any number as the state, such as 7, for which there is no badge.
    static std::shared_ptr<ServerNode> Node(int32_t id, int32_t state) {
        auto node = std::make_shared<ServerNode>();
        node->mServerID = id;
        node->mState = static_cast<EServerState>(state);
        return node;
    }
    void TearDown() override {
        // The hook and sSelected are static and outlive this test, so both are put back for the
        // next one.
        UIServerItem::sSelectServerIDHook.Install({});
        sSelected = -1;
        testsupport::EngineTest::TearDown();
    }
    // -1 stands for no selection and matches none of the ids used in the tests.
    static inline int32_t sSelected = -1;
    UIServerItem* mItem = nullptr;
};

TEST_F(UIServerItemTest, OneBadgeAndTheSelectedMark) {
    // No server was ever selected: no mark.
    mItem->SetServerNode(Node(4, 3));
    EXPECT_EQ(mItem->ServerID(), 4);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true, false}));
    mItem->SetServerNode(Node(5, 0));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false}));
    mItem->SetServerNode(Node(6, 7));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, false})) << "a state outside 0 to 3";
    // Nothing on the row changes yet: the selection is asked for when the next node is set. Node 6
    // then gets the mark, and node 2 after it loses the mark again.
    sSelected = 6;
    mItem->SetServerNode(Node(6, 1));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false, true}));
    mItem->SetServerNode(Node(2, 2));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false, false}));
    // None changes nothing; a badge that is not set is skipped.
    mItem->SetServerNode(nullptr);
    EXPECT_EQ(mItem->ServerID(), 2);
    mItem->m_StateNew = nullptr;
    // State 2 belongs to the badge just set to null. The row must still take the new id.
    mItem->SetServerNode(Node(3, 2));
    EXPECT_EQ(mItem->ServerID(), 3);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    // Without the preferences no row is marked (and the missing hook is logged).
    UIServerItem::sSelectServerIDHook.Install({});
    // The id equals sSelected, which is still 6, so the row would be marked if the hook were there
    // to answer.
    mItem->SetServerNode(Node(6, 1));
    EXPECT_FALSE(mItem->m_SelectedMark->activeSelf());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== UIServerItem:SelectServerID error, its hook is not installed!"), 1);
}

TEST_F(UIServerItemTest, TheRowWritesItsServersNameIntoItsLabel) {
    auto node = Node(4, 3);
    node->mServerName = "Cafe Street";
    mItem->SetServerNode(node);  // no label: nothing to write
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    engine::GameObject* label = engine::GameObject::Create("text_server_name");
    label->transform()->SetParent(mItem->transform());
    mItem->m_TextServerName = label->AddComponent<engine::Text>();
    // Setting the node the row already has still writes the name, so a label attached later gets
    // filled.
    mItem->SetServerNode(node);
    EXPECT_EQ(mItem->m_TextServerName->text(), "Cafe Street");
    mItem->SetServerNode(nullptr);
    EXPECT_EQ(mItem->m_TextServerName->text(), "Cafe Street");
}

TEST(RoleInfoInServerTest, StoredFormAndReadBack) {
    RoleInfoInServer role;
    role.loginname = "a";
    role.roleName = "b";
    role.roleLevel = 7;
    // Login name, role name and level are joined by commas. The server id is left out, so whoever
    // reads the string back has to set it separately.
    EXPECT_EQ(role.ExToString(), "a,b,7");
    auto back = std::make_shared<RoleInfoInServer>();
    back->TryParse(role.ExToString());
    EXPECT_EQ(back->serverId, 0) << "the server id is not part of the string";
    // The three parts were read back, but a server id of 0 is enough to make the role invalid.
    EXPECT_FALSE(back->IsValid());
    role.serverId = back->serverId = 3;
    EXPECT_TRUE(role.Equal(back));
    EXPECT_TRUE(back->IsValid());
    EXPECT_FALSE(role.Equal(nullptr));

    // The first comma ends the login name and the last one starts the level; what lies between is
    // the role name, and the parts are trimmed. So "acc,Mia, Lee,12" gives "Mia, Lee" and 12. A
    // level that is no number or is negative becomes 0, while both names are still taken.
    struct Case {
        const char* input;
        const char* login;
        const char* name;
        uint32_t level;
    } cases[] = {
        {" acc , Mia , 12 ", "acc", "Mia", 12},
        {"acc,Mia, Lee,12", "acc", "Mia, Lee", 12},  // a comma in the role name
        {"acc,,5", "acc", "", 5},
        {"acc,Mia,x", "acc", "Mia", 0},
        {"acc,Mia,-1", "acc", "Mia", 0},
        {"acc,Mia", "keep", "keep", 9},  // one comma: nothing changes
        {"", "keep", "keep", 9},
    };
    for (const auto& c : cases) {
        RoleInfoInServer r;
        // Starting values that no input contains tell an untouched field from an emptied one:
        // "acc,,5" must clear the role name, and "acc,Mia" must leave all three alone.
        r.loginname = "keep";
        r.roleName = "keep";
        r.roleLevel = 9;
        r.TryParse(c.input);
        EXPECT_EQ(r.loginname, c.login) << c.input;
        EXPECT_EQ(r.roleName, c.name) << c.input;
        EXPECT_EQ(r.roleLevel, c.level) << c.input;
    }
    // A role name with a comma is stored and read back whole.
    RoleInfoInServer comma;
    comma.serverId = 1;
    comma.loginname = "acc";
    // Stored as "acc,Mia, the 2nd,30". Only the first and the last comma separate parts, so the
    // one inside the name needs no escaping.
    comma.roleName = "Mia, the 2nd";
    comma.roleLevel = 30;
    auto read = std::make_shared<RoleInfoInServer>();
    read->serverId = 1;
    read->TryParse(comma.ExToString());
    EXPECT_TRUE(comma.Equal(read));
    EXPECT_TRUE(read->IsValid());

    // The first row is valid, and each of the others spoils one field of it: server 0, no login
    // name, no role name or level 0. Each of these alone must be enough to make the role invalid.
    struct Validity {
        int32_t server;
        const char* login;
        const char* name;
        uint32_t level;
        bool valid;
    } validity[] = {{1, "a", "b", 1, true},  {0, "a", "b", 1, false}, {1, "", "b", 1, false},
                    {1, "a", "", 1, false}, {1, "a", "b", 0, false}};
    for (const auto& v : validity) {
        RoleInfoInServer r;
        r.serverId = v.server;
        r.loginname = v.login;
        r.roleName = v.name;
        r.roleLevel = v.level;
        EXPECT_EQ(r.IsValid(), v.valid) << v.server << v.login << v.name << v.level;
    }
}

}  // namespace
