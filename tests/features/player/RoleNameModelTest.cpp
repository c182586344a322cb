// The naming rules: which names are accepted and the notice each refusal shows, random names from
// the name table, and the rename cost.
#include <gtest/gtest.h>

#include "config/launch/ConfigManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/DBItemDataBase.h"
#include "core/ModelManager.h"
#include "features/player/PlayerFixture.h"
#include "features/player/RoleNameModel.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "support/RowFields.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace {

using namespace client;
using playertest::PlayerTest;

// A row of the name table. Kind 1 marks a first part and other kinds a second part; `text` is the
// id of the fragment in the text table.
struct NameRow {
    uint32_t id, kind, text;
};

// LoadNames must come first, as it supplies the limit, the notices, the fragments, the rename cost
// and the bad-word list. LogIn sets the name that a new one is compared with. A refusal is then
// read back from the open message box through Notice, and CloseNotices clears that box before the
// next case.
class RoleNameModelTest : public PlayerTest {
protected:
    void LoadNames(uint32_t maxLength, const std::vector<std::pair<uint32_t, std::string>>& fragments,
                   const std::vector<NameRow>& names, const std::vector<uint32_t>& cost = {74, 7, 50}) {
        testsupport::TableFixture tables = Tables();
        tables.Text(292, "At most {0} characters").Text(318, "Not allowed").Text(321, "Unchanged").Text(322, "Bad character");
        for (const auto& [key, text] : fragments) tables.Text(key, text);
        auto& global = tables.Table("global.bytes");
        // Row 67 is the length limit and row 66 the rename cost, a list of item type, item id and
        // count.
        global.AddRow().UInt32(2, 67).UInt32(3, maxLength);
        global.AddRow().UInt32(2, 66).UInt32List(5, cost);
        auto& rows = tables.Table("username.bytes");
        for (const NameRow& n : names) rows.AddRow().UInt32(1, 1).UInt32(2, n.id).UInt32(3, n.kind).UInt32(4, n.text);
        using tvrtemplate::ITEM;
        // The item that the default cost points at, type 74 and id 7. Its icon 900 lets the cost
        // test see that the data came from this row.
        tables.Table("item.bytes").AddRow({{testsupport::FieldNumber<ITEM>("type"), 74u},
                                           {testsupport::FieldNumber<ITEM>("id"), 7u},
                                           {testsupport::FieldNumber<ITEM>("icon"), 900u}});
        Load(tables);
        // A list of one word with a line end, which must not become part of the word: "xdamnx" is
        // refused although nothing follows "damn" but an x.
        ConfigManager::GetInstance()->InitBadWord(std::string("damn\r\n"));
    }
    void LogIn(const std::string& name) {
        auto role = Role();
        role->name = name;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }
    // The text of the open notice, "" when none.
    static std::string Notice() {
        UIManager* ui = UIManager::GetInstance();
        if (!ui->IsInQueue(MsgBoxOkView::VIEW_NAME)) return "";
        // The pointer form of any_cast gives null for another type instead of throwing, which the
        // next line turns into a readable failure.
        auto* data = std::any_cast<MsgBoxOkView::ParamData>(&ui->FindView(MsgBoxOkView::VIEW_NAME)->externParam);
        if (!data) return "<no parameter>";
        // Checked here so that each notice a test reads is also held to the same button text and
        // animation.
        EXPECT_EQ(data->buttonTextId, 49u);
        EXPECT_TRUE(data->mPlayAnimation);
        return data->mMsg;
    }
    static void CloseNotices() {
        UIManager::GetInstance()->Final();
        UIManager::GetInstance()->Init();
    }
    static std::shared_ptr<RoleNameModel> Model() { return ModelManager::GetRequired<RoleNameModel>(); }
};

TEST_F(RoleNameModelTest, EachRefusalShowsTheNoticeOfTheFirstFailingCheck) {
    struct Case {
        std::string role;  // "" for no name yet
        uint32_t maxLength;
        std::string name;
        bool accepted;
        std::string notice;
    };
    const std::string smile = "\xF0\x9F\x98\x80";  // outside the basic plane: two units
    // The notice tells which check stopped the name. A space or underscore is a bad character. The
    // emoji passes that check but is not allowed, and the length is looked at before that: "A"
    // with it is 1 + 2 = 3 units and gets "Not allowed", while "Ab" with it is 4 units, over the
    // limit of 3, and gets the length notice.
    for (const Case& c : {
             Case{"Mia", 12, "Mia", false, "Unchanged"},
             Case{"", 12, "Guest", false, "Unchanged"},  // the default name while there is none
             Case{"Mia", 12, "Mi a", false, "Bad character"},
             Case{"Mia", 12, "Mi_a", false, "Bad character"},
             Case{"Mia", 12, "Mi\xC3\xA9", false, "Not allowed"},      // e-acute is a letter
             Case{"Mia", 12, "Mi\xE3\x81\x82", false, "Not allowed"},  // a kana passes the first check
             Case{"Mia", 5, "Abcdef", false, "At most 5 characters"},
             Case{"Mia", 20, "Abcdefghijklm", false, "Not allowed"},  // 13: the configuration's 12 hold
             Case{"Mia", 3, "A" + smile, false, "Not allowed"},       // 3 units: within the limit
             Case{"Mia", 3, "Ab" + smile, false, "At most 3 characters"},
             Case{"Mia", 12, "xdamnx", false, "Not allowed"},
             Case{"Mia", 12, "Anna42", true, ""},
         }) {
        // Reloaded for each case because the limit differs; the login then sets the current name.
        LoadNames(c.maxLength, {}, {});
        LogIn(c.role);
        EXPECT_EQ(Model()->TrySetRoleName(c.name), c.accepted) << c.name;
        EXPECT_EQ(Notice(), c.notice) << c.name;
        CloseNotices();
    }
}

TEST_F(RoleNameModelTest, TheTipsFormatTheLimitAndABrokenFormatGivesNone) {
    LoadNames(8, {}, {});
    EXPECT_EQ(Model()->RoleNameMaxLenLimit(), 8);
    EXPECT_EQ(Model()->GetRoleNameTips(), "At most 8 characters");

    testsupport::TableFixture tables = Tables();
    // The tip is formatted with one argument, number 0, so {1} refers to nothing and the
    // formatting fails with one logged error.
    tables.Text(292, "At most {1} characters");
    // A limit of 2 makes the three letters of "Abc" too long, so the refusal below is the one
    // whose notice uses the broken text.
    tables.Table("global.bytes").AddRow().UInt32(2, 67).UInt32(3, 2);
    Load(tables);
    ClearConsole();
    EXPECT_EQ(Model()->GetRoleNameTips(), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, ""), 1);
    // Another name than "Abc", or the refusal would come from the unchanged check.
    LogIn("Mia");
    EXPECT_FALSE(Model()->TrySetRoleName("Abc"));
    EXPECT_EQ(Notice(), "") << "an empty notice does not open";
}

TEST_F(RoleNameModelTest, RandomNamesJoinAFirstAndASecondFragment) {
    struct Case {
        std::vector<NameRow> rows;
        std::string name;
    };
    // No case has more than one fragment of each part, so the random pick has a single outcome.
    // "Ann" with "_x" fails on the underscore each time, and after the tries the fixed "RoleName"
    // comes back; an empty table gives the same.
    for (const Case& c : {Case{{{1, 1, 501}, {2, 2, 502}}, "AnnLee"},
                          Case{{{1, 2, 502}, {2, 1, 501}}, "AnnLee"},  // the kind decides, not the order
                          Case{{{1, 1, 501}, {2, 3, 502}}, "AnnLee"},  // every other kind is a second part
                          Case{{{1, 1, 501}}, "Ann"},                  // no second parts
                          Case{{{1, 1, 501}, {2, 2, 503}}, "RoleName"},  // never valid: 10 tries
                          Case{{}, "RoleName"}}) {
        LoadNames(12, {{501, "Ann"}, {502, "Lee"}, {503, "_x"}}, c.rows);
        // Comes after the new rows are loaded and before the draw, since the same model instance
        // serves all the cases.
        Model()->Reset();
        EXPECT_EQ(Model()->GetRandomRoleName(), c.name) << c.rows.size() << " rows";
    }
}

TEST_F(RoleNameModelTest, TheRenameCostNeedsTypeIdAndCount) {
    struct Case {
        std::vector<uint32_t> cost;
        bool item;
        uint32_t count;
    };
    // Exactly three numbers are accepted: two, four and none give no item.
    for (const Case& c : {Case{{74, 7, 50}, true, 50}, Case{{74, 7}, false, 0}, Case{{74, 7, 50, 1}, false, 0},
                          Case{{}, false, 0}}) {
        LoadNames(12, {}, {}, c.cost);
        // Starts at a value no case expects, so the 0 after a refusal shows that the model writes
        // the count even when it returns no item.
        uint32_t count = 99;
        std::shared_ptr<DBItemDataBase> item = Model()->GetItemData(count);
        EXPECT_EQ(item != nullptr, c.item) << c.cost.size() << " numbers";
        EXPECT_EQ(count, c.count) << c.cost.size() << " numbers";
        // A failed expectation does not end the test, so the null result of the refused cases has
        // to be kept away from these reads.
        if (item) {
            EXPECT_EQ(item->itemType, 74u);
            EXPECT_EQ(item->ID, 7u);
            EXPECT_EQ(item->icon, 900u);
        }
    }
}

}  // namespace
