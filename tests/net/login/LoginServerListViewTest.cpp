/*
 * Opens the server list view over the login model and checks its rows, badges, headings, role
 * panel and the effect of a pick. Servers come from a local XML list, and channel win shows those
 * of mark 0. The model's write hook and the rows' read hook use one preference key, so a picked id
 * shows up as the mark at the next opening. Helpers read the panels' children by name and press
 * rows through their click component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/launch/ConfigManager.h"
#include "config/launch/UIServerItem.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/RectTransform.h"
#include "net/NetHooks.h"
#include "net/login/LoginModel.h"
#include "net/login/LoginServerListView.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"

namespace logintest {
namespace {

using namespace client;

class LoginServerListViewTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        NetHooks::Install();
        Global::sPackageChannelNameHook.Install([] { return std::string("win"); });
        ConfigManager::GetInstance()->ClearAll();
        ConfigManager::GetInstance()->InitPackageCfg(
            std::string(R"(<uinfo_list><uinfo channel_name="win" server_mark="0"/></uinfo_list>)"));
        LoginModel::sSetSelectServerIDHook.Install(
            [](int32_t id) { engine::PlayerPrefs::SetInt(LoginModel::PREFS_SELECT_SERVER_ID, id); });
        // Answers -1 while nothing is stored, which matches no server here, so no row gets the
        // mark.
        UIServerItem::sSelectServerIDHook.Install(
            [] { return std::optional<int32_t>(engine::PlayerPrefs::GetInt(LoginModel::PREFS_SELECT_SERVER_ID, -1)); });
        LoginServerListView::RegisterComponentTypes();
        UIPaths::SetDialogFactory(UIPaths::UI_LOGIN_SERVERLIST, [](engine::GameObject* go) -> UIDialog* {
            return go->AddComponent<LoginServerListView>();
        });
        AddDialog(9, UIPaths::UI_LOGIN_SERVERLIST);
        mTables->Text(561, "iOS").Text(562, "Android");
    }
    void TearDown() override {
        // Emptied so that a later test does not inherit these hooks.
        LoginModel::sSetSelectServerIDHook.Install({});
        UIServerItem::sSelectServerIDHook.Install({});
        ConfigManager::GetInstance()->ClearAll();
        NetHooks::Install();
        DialogTest::TearDown();
    }
    void Servers(const std::string& nodes) {
        ConfigManager::GetInstance()->GetServerListConfig()->InitLocalServerData("<ServerList><Content>" + nodes +
                                                                                 "</Content></ServerList>");
    }
    LoginServerListView* OpenList() {
        ui()->Show(UIPaths::UI_LOGIN_SERVERLIST, std::any());
        LoginServerListView* view = Open<LoginServerListView>(UIPaths::UI_LOGIN_SERVERLIST);
        StepUntil([] { return false; }, 2);
        return view;
    }
    void CloseList() {
        ui()->Close(UIPaths::UI_LOGIN_SERVERLIST);
        // Waiting for the close matters, because the next opening must give a new view and not
        // find this one.
        StepUntil([&] { return !IsOpen(UIPaths::UI_LOGIN_SERVERLIST); });
    }
    // The shown rows of a panel: name, and "*" for the selected mark.
    static std::vector<std::string> Rows(UIDialog* view, const std::string& panel) {
        std::vector<std::string> rows;
        // Inactive children are left out, so an index into this result can differ from an index
        // into the panel's children.
        for (engine::GameObject* row : view->GetChilds(view->GetItem(panel))) {
            if (!row->activeSelf()) continue;
            auto* label = view->GetItem(row, "text_server_name")->GetComponent<engine::Text>();
            rows.push_back(label->text() + (view->GetItem(row, "selected_mark")->activeSelf() ? "*" : ""));
        }
        return rows;
    }
    void PressRow(UIDialog* view, const std::string& panel, size_t index) {
        // Twenty steps are about 0.67 s at thirty a second.
        StepUntil([] { return false; }, 20);  // past the click interval
        // The index counts inactive children too, unlike Rows; an index past the end throws.
        engine::GameObject* row = view->GetChilds(view->GetItem(panel)).at(index);
        auto* click = view->GetItem(row, "button_server_list")->GetComponent<EventTriggerClick>();
        // A failed assertion leaves just this helper; the calling test goes on.
        ASSERT_NE(click, nullptr);
        engine::PointerEventData press;
        click->OnPointerClick(press);
    }
    static bool Shown(UIDialog* view, const std::string& name) { return view->GetItem(name)->activeSelf(); }
    static float Height(UIDialog* view, const std::string& name) {
        return view->GetItem(name)->GetComponent<engine::RectTransform>()->sizeDelta().y;
    }
};

// Servers 1 and 3 are of group 0 and server 2 is of group 1. Server 4 has mark 7, so channel win
// must not show it.
const char* kServers =
    R"(<ServerNode id="1" server_mark="0" server_name="Harbour" server_group="0" state="1"/>)"
    R"(<ServerNode id="2" server_mark="0" server_name="Garden" server_group="1" state="2"/>)"
    R"(<ServerNode id="3" server_mark="0" server_name="Pier" server_group="0" state="3"/>)"
    R"(<ServerNode id="4" server_mark="7" server_name="Elsewhere" server_group="0"/>)";

TEST_F(LoginServerListViewTest, TheGroupsListTheShownServersWithTheSelectedMarkAndAPickMovesIt) {
    Servers(kServers);
    engine::PlayerPrefs::SetInt(LoginModel::PREFS_SELECT_SERVER_ID, 3);
    Start();
    LoginServerListView* view = OpenList();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(view, "Content_Single"), (std::vector<std::string>{"Harbour", "Pier*"}));
    EXPECT_EQ(Rows(view, "Content_Both"), (std::vector<std::string>{"Garden"}));
    EXPECT_EQ(TextOf(view, "CommonTextSingle"), "Android");
    EXPECT_TRUE(Shown(view, "Icon_Android"));
    EXPECT_FALSE(Shown(view, "Icon_iOS"));
    EXPECT_TRUE(Shown(view, "Single_Root"));
    EXPECT_TRUE(Shown(view, "Both_Root"));
    EXPECT_FLOAT_EQ(Height(view, "Both_Root"), 360) << "both groups keep their heights";
    // The state badges: one per row.
    engine::GameObject* pier = view->GetChilds(view->GetItem("Content_Single"))[1];
    // Pier has state 3, which must light the hot badge and leave the recommend badge dark.
    EXPECT_TRUE(view->GetItem(pier, "state_hot")->activeSelf());
    EXPECT_FALSE(view->GetItem(pier, "state_recommend")->activeSelf());

    // A pick of Garden: stored, the view closes; at the next opening the mark is there.
    PressRow(view, "Content_Both", 0);
    // The row's press reaches the preferences through the hook installed in SetUp.
    EXPECT_EQ(LoginModel::SelectServerID(), 2);
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(UIPaths::UI_LOGIN_SERVERLIST); }));
    view = OpenList();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(view, "Content_Single"), (std::vector<std::string>{"Harbour", "Pier"}));
    EXPECT_EQ(Rows(view, "Content_Both"), (std::vector<std::string>{"Garden*"}));
}

TEST_F(LoginServerListViewTest, OnlySharedServersFillTheHeightAndTheRoleShowsForTheSelectedServer) {
    Servers(R"(<ServerNode id="2" server_mark="0" server_name="Garden" server_group="1"/>)");
    engine::PlayerPrefs::SetInt(LoginModel::PREFS_SELECT_SERVER_ID, 2);
    ModelManager::GetRequired<LoginModel>()->SetLoginName("acc");
    // The key joins the login name and the server id, so it must match both lines above.
    engine::PlayerPrefs::SetString("PrefsKey_LoginName_acc_Server_2", "acc,Mia,12");
    Start();
    LoginServerListView* view = OpenList();
    ASSERT_NE(view, nullptr);
    // No server of group 0 exists, so that half hides and the other grows from 360 to 780.
    EXPECT_FALSE(Shown(view, "Single_Root"));
    EXPECT_TRUE(Shown(view, "Both_Root"));
    EXPECT_FLOAT_EQ(Height(view, "Both_Root"), 780) << "the parent's height";
    EXPECT_EQ(TextOf(view, "CommonTextSingle"), "") << "no heading without servers of the platform";
    EXPECT_TRUE(Shown(view, "Mine"));
    EXPECT_EQ(TextOf(view, "ServerText"), "Garden");
    EXPECT_EQ(TextOf(view, "NameText"), "Mia");
    EXPECT_EQ(TextOf(view, "LevelText"), "12");
    CloseList();

    // The server leaves the list: the role still shows, the server line keeps the template's text
    // (the view is built anew at each opening).
    Servers(R"(<ServerNode id="5" server_mark="0" server_name="Pier" server_group="0"/>)");
    // Server 2 is still the stored choice. The role is read by that id and needs no node, while
    // the server name does, so the template's dash remains.
    view = OpenList();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(view, "Content_Single"), (std::vector<std::string>{"Pier"})) << "rebuilt at every opening";
    EXPECT_TRUE(Shown(view, "Mine"));
    EXPECT_EQ(TextOf(view, "ServerText"), "-");
    EXPECT_EQ(TextOf(view, "NameText"), "Mia");
    CloseList();

    // Level 0 alone makes the role invalid; the login name and the role name are unchanged.
    engine::PlayerPrefs::SetString("PrefsKey_LoginName_acc_Server_2", "acc,Mia,0");
    view = OpenList();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view, "Mine")) << "no valid role";
}

TEST_F(LoginServerListViewTest, APressOnARowOfNoShownServerIsLoggedAndKeepsTheViewOpen) {
    Servers(R"(<ServerNode id="1" server_mark="0" server_name="Harbour" server_group="0"/>)");
    Start();
    LoginServerListView* view = OpenList();
    ASSERT_NE(view, nullptr);
    // The row for server 1 is already built, so it can still be pressed although the lookup of its
    // id now fails.
    Servers("");  // the list changed under the open view
    // Cleared here so that the count covers the press alone.
    ClearConsole();
    PressRow(view, "Content_Single", 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== LoginView:OnClickServerToHide error, canot find ServerNode by ID: 1"), 1);
    // Three steps give a close that was wrongly started time to show.
    StepUntil([] { return false; }, 3);
    EXPECT_TRUE(IsOpen(UIPaths::UI_LOGIN_SERVERLIST));
    EXPECT_EQ(LoginModel::SelectServerID(), -1);
}

}  // namespace
}  // namespace logintest
