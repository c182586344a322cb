// The console's executor over its table of commands, with every call into the rest of the client
// recorded instead of made: lookup, argument conversion, the server orders, the messages, and the
// commands whose work is only a sequence of such calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/PointerDriver.h"
#include "engine/UIFixture.h"
#include "engine/base/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/base/LogSwitch.h"
#include "engine/input/Input.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/debug/DebugCommands.h"
#include "features/debug/MemoryLooker.h"
#include "ui/framework/Bundle.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/layers/BubbleTipsView.h"
#include "ui/layers/LayersFixture.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using client::DebugCommands;
using Journal = std::vector<std::string>;

// Each service call is replaced by a recorder that appends one line of text to mJournal. A test
// runs a console line through Execute and compares the whole journal, so a missing call, an extra
// call or a changed order all fail.
class DebugCommandsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The services are shared by the whole process, not owned by the fixture, so they are put
        // back to the real ones first. The recorders below then replace those the tests watch; any
        // service not assigned here stays real.
        client::debugconsole::ResetServices();
        auto& s = client::debugconsole::services();
        s.sendGMOrder = [this](const std::string& order) { mJournal.push_back("order " + order); };
        s.changeState = [this](client::EGAMESTATE state) {
            mJournal.push_back("state " + std::to_string(static_cast<int>(state)));
        };
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so both
        // kinds of parameter can be tried in turn. A string is written after the view's name, a
        // bundle as " bundle", with " list_pbitem" added when it holds that key. Any other
        // parameter leaves the name alone, so a test cannot tell it from no parameter.
        s.showView = [this](const std::string& view, std::any param) {
            const auto* text = std::any_cast<std::string>(&param);
            const auto* bag = std::any_cast<std::shared_ptr<client::Bundle>>(&param);
            std::string with = text ? " " + *text : "";
            if (bag && *bag) with = (*bag)->Contains("list_pbitem") ? " bundle list_pbitem" : " bundle";
            mJournal.push_back("view " + view + with);
        };
        s.showViewOnTop = [this](const std::string& view, std::any) { mJournal.push_back("view on top " + view); };
        s.msgBoxOk = [this](const std::string& text) { mJournal.push_back("ok " + text); };
        s.msgBoxYesNo = [this](const std::string& text) { mJournal.push_back("yesno " + text); };
        s.bubbleTip = [this](const std::string& text, uint32_t duration) {
            mJournal.push_back("tip " + text + " " + std::to_string(duration));
        };
        s.pushAchievementTip = [this](const std::string& content) { mJournal.push_back("dock " + content); };
        s.testVip = [this](uint32_t level, uint32_t money) {
            mJournal.push_back("vip " + std::to_string(level) + " " + std::to_string(money));
        };
        // The pattern's numbers come first and the repeat after its own word, so the two cannot be
        // confused: pattern 0 300 with repeat 0 is written "vibrate 0 300 repeat 0".
        s.vibrate = [this](const std::vector<int64_t>& pattern, int32_t repeat) {
            std::string text = "vibrate";
            for (int64_t v : pattern) text += " " + std::to_string(v);
            mJournal.push_back(text + " repeat " + std::to_string(repeat));
        };
        // The number is written only for "order". For "done", "none" or "trigger" the journal
        // shows the word alone, and whatever number came along goes unchecked.
        s.tutorial = [this](const std::string& what, uint32_t order) {
            mJournal.push_back("tutorial " + what + (what == "order" ? " " + std::to_string(order) : ""));
        };
        // Rows are read from mRows at the time of the call, so a test may change a table between
        // two commands. A table that was given no rows is empty, and the client's real tables are
        // not read.
        s.tableRows = [this](DebugCommands::GrantTable table) { return mRows[static_cast<int>(table)]; };
        mGo = engine::GameObject::Create("console");
        mCommands = mGo->AddComponent<DebugCommands>();
        mCommands->Init();
    }
    void TearDown() override {
        // The recorders hold this fixture's address, and the services outlive it. Without this
        // reset a later call would write into a journal that has been destroyed.
        client::debugconsole::ResetServices();
        EngineTest::TearDown();
    }

    // Replaces the table's rows rather than adding to them, so passing an empty list clears a
    // table set earlier in the same test.
    void Rows(DebugCommands::GrantTable table, std::vector<DebugCommands::GrantRow> rows) {
        mRows[static_cast<int>(table)] = std::move(rows);
    }
    int ClientCommandLines() { return ConsoleCount(engine::LogType::Log, "client command="); }

    Journal mJournal;
    // One slot for each grant table, indexed by the enumerator's number. The size has to stay
    // above the highest number used, since neither Rows nor the tableRows recorder checks the
    // index.
    std::vector<DebugCommands::GrantRow> mRows[7];
    engine::GameObject* mGo = nullptr;
    DebugCommands* mCommands = nullptr;
};

TEST_F(DebugCommandsTest, TheTableHoldsTheEightyFourCommandsInDeclarationOrderThenThoseOfStandardInput) {
    const auto& table = client::debugconsole::Table();
    // The size is asserted, not merely expected, because the indexing below would run past the end
    // of a shorter table. The 98 entries are indices 0 to 83 in declaration order, then the 14 of
    // standard input from 84 to 97.
    ASSERT_EQ(table.size(), 98u);
    EXPECT_STREQ(table[0].name, "test");
    EXPECT_STREQ(table[1].name, "test_param");
    EXPECT_STREQ(table[19].name, "whosyourdaddy");
    EXPECT_STREQ(table[83].name, "skinrcyc");
    EXPECT_STREQ(table[84].name, "uishow");
    EXPECT_STREQ(table[87].name, "cafedebug");
    EXPECT_STREQ(table[90].name, "uinames");
    EXPECT_STREQ(table[91].name, "drawcheck");
    EXPECT_STREQ(table[92].name, "snapshot");
    EXPECT_STREQ(table[93].name, "uiplant");
    EXPECT_STREQ(table[94].name, "font14");
    EXPECT_STREQ(table[95].name, "console");
    EXPECT_STREQ(table[96].name, "uitype");
    EXPECT_STREQ(table[97].name, "uiopened");
    using P = DebugCommands::ParamType;
    EXPECT_EQ(table[1].params, (std::vector<P>{P::Int, P::String}));
    // The entry's name is a C string, so it is wrapped in std::string to compare characters
    // instead of pointers. The assertion after it guards the dereference of the iterator.
    const auto testvip = std::find_if(table.begin(), table.end(), [](const auto& e) { return std::string(e.name) == "testvip"; });
    ASSERT_NE(testvip, table.end());
    EXPECT_EQ(testvip->params, (std::vector<P>{P::UInt, P::UInt}));
    // Every name is its own once lower-cased: no entry is dropped as a duplicate.
    EXPECT_EQ(mCommands->CommandNames().size(), 98u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    // Keys must hold no capitals because the typed name is matched without regard to case: "CST"
    // and "cst" both run the same command.
    for (const std::string& key : mCommands->CommandNames())
        EXPECT_TRUE(std::none_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << key;
}

struct ExecutorCase {
    const char* line;
    // Compared whole and in order. An empty journal states that the line reached none of the
    // recorded services.
    Journal journal;
    std::vector<std::string> errors;  // each logged once, and no other error
    // In these cases a command that takes no argument or two logs one "client command=" line once
    // it runs, while one that takes a single argument logs none. Lines that are refused or go to
    // the server also count 0.
    int clientCommandLines;
};

// A line's name ends at the first blank and is looked up in lower case. A name in the table runs
// that command, and other names go to the server behind a colon. Empty and blank lines give two
// different errors and send nothing.
TEST_F(DebugCommandsTest, LinesRunTheirCommandsConvertTheirArgumentsOrGoToTheServer) {
    // A single string parameter takes the rest of the line, commas included, while two parameters
    // are split at the comma. All parts are converted before the command runs, so "x,y" logs two
    // errors; a wrong number of parts is dropped without an error. In a server order each
    // occurrence of the name is lower-cased, as "AddItem 1 AddItem" shows. "log,2" is one name,
    // since a comma does not end it. In Vibrate five numbers give four of pattern and a repeat,
    // two give a pattern with repeat 0, and a double blank makes an empty part that refuses the
    // line.
    const std::vector<ExecutorCase> cases = {
        {"CST", {"state 1"}, {}, 1},
        {"cst extra words", {"state 1"}, {}, 1},
        {"  csl  ", {"state 3"}, {}, 1},
        {"tasktips 3", {"dock hellow ", "dock hellow ", "dock hellow "}, {}, 0},
        {"tasktips", {}, {"can not change \"\" to type=int"}, 0},
        {"tasktips 2,5", {}, {"can not change \"2,5\" to type=int"}, 0},
        {"testvip 3, 100", {"vip 3 100"}, {}, 1},
        {"testvip 3", {}, {}, 0},
        {"testvip 3,100,5", {}, {}, 0},
        {"testvip x,y", {}, {"can not change \"x\" to type=uint", "can not change \"y\" to type=uint"}, 0},
        {"testvip -1,5", {}, {"can not change \"-1\" to type=uint"}, 0},
        {"msgbox hello, world", {"yesno hello, world"}, {}, 0},
        {"msgbox_n hi,3", {"yesno hi0", "yesno hi1", "yesno hi2"}, {}, 1},
        {"Nosuchcmd A b", {"order :nosuchcmd A b"}, {}, 0},
        {"AddItem 9 301 1", {"order :additem 9 301 1"}, {}, 0},
        {"AddItem 1 AddItem", {"order :additem 1 additem"}, {}, 0},
        {"log,2", {"order :log,2"}, {}, 0},
        {"init", {"order :init"}, {}, 0},
        {"Execute cst", {"order :execute cst"}, {}, 0},
        {"ServerMark 5", {}, {}, 0},
        {"tstp anything at all", {}, {}, 0},
        {"   ", {}, {"can not find funcname with ch start."}, 0},
        {"", {}, {"debug input is null or empty."}, 0},
        {"set", {"view uisetting"}, {}, 1},
        {"ShowWeb http://a/b?c=1,2", {"view uilogin_board http://a/b?c=1,2"}, {}, 0},
        {"lua_a", {"view UILuaDialog CardLottery/CardLottery"}, {}, 1},
        {"ChannelVipLevel 4294967296", {}, {"can not change \"4294967296\" to type=uint"}, 0},
        {"TutorialOrder 12", {"tutorial order 12"}, {}, 0},
        {"TutorialOrder x", {}, {"TutorialOrder: \"x\" is no order number"}, 0},
        {"TEnd", {"tutorial done"}, {}, 1},
        {"TStart", {"tutorial none"}, {}, 1},
        {"tt", {"tutorial trigger"}, {}, 1},
        {"Vibrate 0 300 200 300 1", {"vibrate 0 300 200 300 repeat 1", "ok Vibrate Success!!!!!!!!!!!"}, {}, 0},
        {"Vibrate 0 300", {"vibrate 0 300 repeat 0", "ok Vibrate Success!!!!!!!!!!!"}, {}, 0},
        {"Vibrate 0  300", {}, {}, 0},
        {"Vibrate 0 x", {}, {}, 0},
        {"ShowGain", {"view uicommon_collectionconfirm bundle list_pbitem"}, {}, 1},
        {"uishow uimailbox", {"view on top uimailbox"}, {}, 0},
    };
    for (const ExecutorCase& c : cases) {
        SCOPED_TRACE(std::string("line \"") + c.line + "\"");
        // One fixture serves all cases, so the journal and the console are both emptied first.
        // Otherwise the exact counts below would include what earlier lines left.
        mJournal.clear();
        ClearConsole();
        mCommands->Execute(c.line);
        EXPECT_EQ(mJournal, c.journal);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), static_cast<int>(c.errors.size()));
        for (const std::string& error : c.errors) EXPECT_EQ(ConsoleCount(engine::LogType::Error, error), 1) << error;
        EXPECT_EQ(ClientCommandLines(), c.clientCommandLines);
    }
}

// The two logs differ on purpose: the server line shows the name already lower-cased, as it is
// sent but without its colon, while the client line shows the typed capitals with only the outer
// blanks trimmed.
TEST_F(DebugCommandsTest, TheLogShowsWhatWasTypedAndWhatTheServerGets) {
    mCommands->Execute("Nosuchcmd A b");
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "server command='nosuchcmd A b'"), 1);
    mCommands->Execute("  CST now ");
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "client command='CST now'"), 1);
    // A string part keeps its blanks; the number parts accept them.
    mCommands->Execute("test_param  7 , abc");
    // The two blanks before abc are the message's own separator and the blank that followed the
    // comma, which the string part keeps. The number part had blanks on both sides and still
    // became 7.
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "test_param: 7  abc"), 1);
}

TEST_F(DebugCommandsTest, ArgumentsConvertOnlyWhenTheyAreWholeNumbersOfTheTypeOrPlainDecimals) {
    using P = DebugCommands::ParamType;
    struct Conversion {
        const char* text;
        P type;
        bool ok;
        // Compared only when the conversion is expected to succeed, so the empty values in the
        // refused rows are placeholders.
        DebugCommands::Arg value;
    };
    // The rows sit on the edges of each type: -2147483648 is the lowest 32-bit int and 2147483648
    // is one past the highest, while 4294967295 is the highest unsigned value. A sign is allowed
    // for Int, but "-1" is refused for UInt rather than wrapped round. The lowest int is written
    // as a subtraction because 2147483648 does not fit an int before the minus is applied.
    const std::vector<Conversion> cases = {
        {" 42 ", P::Int, true, int32_t{42}},
        {"-2147483648", P::Int, true, int32_t{-2147483647 - 1}},
        {"2147483648", P::Int, false, {}},
        {"+7", P::Int, true, int32_t{7}},
        {"1.5", P::Int, false, {}},
        {"", P::Int, false, {}},
        {"-", P::Int, false, {}},
        {"4294967295", P::UInt, true, uint32_t{4294967295u}},
        {"-1", P::UInt, false, {}},
        {"99999999999999999999", P::UInt, false, {}},
        {"1e3", P::Float, true, 1000.0f},
        {" -0.25 ", P::Float, true, -0.25f},
        {"abc", P::Float, false, {}},
        {"inf", P::Float, false, {}},
        {" keep blanks ", P::String, true, std::string(" keep blanks ")},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.text);
        DebugCommands::Arg out;
        EXPECT_EQ(client::debugconsole::Convert(c.text, c.type, out), c.ok);
        if (c.ok) {
            EXPECT_EQ(out, c.value);
        }
    }
}

// Each grant command turns every row of its table into one additem or unlockfood order, except
// that a character row may be skipped by its name. The tables are filled with ids that differ from
// each other, so each order in the journal points back to the row that made it.
TEST_F(DebugCommandsTest, BulkGrantsSendOneOrderPerTableRowInTableOrder) {
    using G = DebugCommands::GrantTable;
    auto row = [](uint32_t id, uint32_t type, uint32_t maxcount, std::string name) {
        return DebugCommands::GrantRow{id, type, maxcount, std::move(name)};
    };
    Rows(G::Ornament, {row(301, 0, 5, ""), row(302, 0, 2, "")});
    // The middle row carries the name that marks a reserved character. It must yield no order, so
    // the journal goes from character 60 straight to 62.
    Rows(G::Character, {row(60, 0, 0, "Lin"), row(61, 0, 0, "预留角色"), row(62, 0, 0, "Mo")});
    Rows(G::FoodGroup, {row(7, 0, 0, "")});
    Rows(G::CharacterPiece, {row(900, 0, 0, "")});
    Rows(G::MakeUp, {row(11, 51, 0, "")});
    Rows(G::ResourceItem, {row(2, 0, 0, "")});
    Rows(G::Item, {row(40, 0, 0, "")});

    mCommands->Execute("whosyourdaddy");
    // The tutorial is finished first and the grants follow in a fixed order of tables. Ornaments
    // are granted one each here, whatever their maximum, and make-up uses the row's type, 51, as
    // the order's first number. The piece and item tables are filled too but give no orders from
    // this command.
    EXPECT_EQ(mJournal, (Journal{"tutorial done", "order :additem 9 301 1", "order :additem 9 302 1",
                                 "order :additem 1 60 1", "order :additem 1 62 1", "order :unlockfood  7",
                                 "order :additem 51 11 1", "order :additem 6 2 100000000"}));

    mJournal.clear();
    mCommands->Execute("AddOrnaments");
    mCommands->Execute("AddAllPieces");
    mCommands->Execute("AddAllItem");
    // Run by itself, AddOrnaments takes the amount from maxcount, hence 5 and 2 where the combined
    // command above granted 1 of each. Pieces and items use fixed amounts, 1 and 10000.
    EXPECT_EQ(mJournal, (Journal{"order :additem 9 301 5", "order :additem 9 302 2", "order :additem 71 900 1",
                                 "order :additem 74 40 10000"}));

    mJournal.clear();
    // With no rows left the command must send nothing at all, not an order with an empty id.
    Rows(G::MakeUp, {});
    mCommands->Execute("AddAllMakeUp");
    EXPECT_TRUE(mJournal.empty());
}

// The count is stepped through in threes and each step shows a whole group. So 4 starts two blocks
// and makes 6 tips, 3 starts one and makes 3, and zero or a negative count starts none and logs no
// tip.
TEST_F(DebugCommandsTest, BubbleTipsComeInGroupsOfThreeOnePerStartedBlock) {
    // The number at the end of each line is the duration the recorder wrote after the text, so the
    // long tip asks for 3, the short one for 1 and the middle one for 2.
    const std::string longTip = "tip test long 3", shortTip = "tip test short 1", midTip = "tip test mid 2";
    mCommands->Execute("btips 4");
    EXPECT_EQ(mJournal, (Journal{longTip, shortTip, midTip, longTip, shortTip, midTip}));
    mJournal.clear();
    mCommands->Execute("btips 3");
    EXPECT_EQ(mJournal.size(), 3u);
    mJournal.clear();
    mCommands->Execute("btips 0");
    mCommands->Execute("btips -2");
    EXPECT_TRUE(mJournal.empty());
}

// The cap is inclusive and applies to the number typed, before any work: 1000 runs and 1001 is
// refused outright, not cut down to 1000. That is why btips 1000 may make 1002 tips, being 334
// groups of three. The value 2147483647 still converts to an int, so it is the cap that stops it
// and not the conversion.
TEST_F(DebugCommandsTest, EveryCountIsHeldToTheOneCap) {
    struct Case {
        const char* line;
        size_t made;  // journal entries the line makes
        int refused;  // its log lines
    };
    const Case cases[] = {
        {"tasktips 100000", 0, 1},       {"tasktips 1000", 1000, 0},      {"btips 300000", 0, 1},
        {"btips 1000", 1002, 0},         {"msgbox_n x,100000", 0, 1},     {"msgbox_n x,1000", 1000, 0},
        {"tasktips 2147483647", 0, 1},   {"skinrcyc 1001", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        mJournal.clear();
        ClearConsole();
        mCommands->Execute(c.line);
        EXPECT_EQ(mJournal.size(), c.made);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "is more than 1000"), c.refused);
    }
}

TEST_F(DebugCommandsTest, AGmOrderWithoutAConnectionIsLoggedAsNotSent) {
    // Drops the recorders set in SetUp, so that the order meets the real service and its check for
    // a connection instead of the journal.
    client::debugconsole::ResetServices();  // the real order service
    mCommands->Execute("Nosuchcmd A b");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "GM order \":nosuchcmd A b\" not sent"), 1);
    EXPECT_FALSE(DebugCommands::IsConnected());
    // Asks only where a line would go, without running it. Leading blanks and capitals do not
    // matter: a name missing from the table is a server order, a known one is not, and an empty
    // line is not either.
    EXPECT_TRUE(DebugCommands::IsServerOrder("  Nosuchcmd A b"));
    EXPECT_FALSE(DebugCommands::IsServerOrder("TASKTIPS 3"));
    EXPECT_FALSE(DebugCommands::IsServerOrder(""));
}

// "tasktips" without its argument is the probe here, because it is known to log exactly one error.
// It must log nothing while the switch is off and its one error once the switch is back on. The
// switch is global, so the test ends with it on.
TEST_F(DebugCommandsTest, TheLogSwitchSilencesEveryMessageUntilSwitchedOnAgain) {
    mCommands->Execute("enablelog 0");
    EXPECT_FALSE(engine::LogSwitch::enabled());
    // Emptied after the switch has gone off, so anything logged up to that point does not count
    // and the console must then stay empty.
    ClearConsole();
    mCommands->Execute("Nosuchcmd");
    mCommands->Execute("tasktips");
    EXPECT_TRUE(Console().empty());
    EXPECT_EQ(mJournal, (Journal{"order :nosuchcmd"})) << "the order still goes out";
    mCommands->Execute("enablelog 1");
    EXPECT_TRUE(engine::LogSwitch::enabled());
    mCommands->Execute("tasktips");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
}

// The requests add up over the runs: the second run, typed in lower case to reach the same
// command, takes the count from 70 to 140 instead of starting again.
TEST_F(DebugCommandsTest, EachTemplateTestKeepsSeventyMoreRequests) {
    mCommands->Execute("TplTest");
    EXPECT_EQ(mCommands->TestRequestCount(), 70);
    mCommands->Execute("tpltest");
    EXPECT_EQ(mCommands->TestRequestCount(), 140);
}

// Builds one renderer whose shared material bears the font's name, then takes a snapshot with the
// object present and another with it gone. The looker is a singleton that outlives the test, so
// the same SwitchOpen call is made at the start and at the end.
TEST_F(DebugCommandsTest, Font14TakesTheSnapshotAndLogsEachPathSeen) {
    auto font = engine::Material::Create(std::shared_ptr<engine::Shader>());
    font->SetName("14yhp1");
    engine::GameObject* root = engine::GameObject::Create("Hud");
    engine::GameObject* label = engine::GameObject::Create("Gold");
    label->transform()->SetParent(root->transform(), false);
    label->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(font);
    client::MemoryLooker::GetInstance()->SwitchOpen(false, true);
    mCommands->Execute("font14");
    // The line gives the path from the root, then how many were seen in this snapshot, then a
    // figure in brackets that stays with the path. After the label is destroyed the first number
    // falls to 0 while the bracket still says 1.
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Font_14 Hud/Gold 1 [1]"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Font_14 snapshot: 1 paths"), 1);
    // Destroyed at once, because no frame runs before the next snapshot in which a deferred
    // destruction could take effect.
    engine::DestroyImmediate(label);
    mCommands->Execute("font14");
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Font_14 Hud/Gold 0 [1]"), 1) << "gone: cleared, its change kept";
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Font_14 snapshot: 0 paths"), 1);
    client::MemoryLooker::GetInstance()->SwitchOpen(false, true);
}

// Only a number above zero turns the flag on, so 5 counts like 1, and -1 counts like 0. The values
// alternate so that every step has to change the flag, and the last one leaves it off.
TEST_F(DebugCommandsTest, CafeDebugSetsTheCafesDebugFlagFromTheSignOfItsNumber) {
    mCommands->Execute("cafedebug 1");
    EXPECT_TRUE(client::CoffeeBuildConfig::IsDebug);
    mCommands->Execute("cafedebug 0");
    EXPECT_FALSE(client::CoffeeBuildConfig::IsDebug);
    mCommands->Execute("cafedebug 5");
    EXPECT_TRUE(client::CoffeeBuildConfig::IsDebug);
    mCommands->Execute("cafedebug -1");
    EXPECT_FALSE(client::CoffeeBuildConfig::IsDebug);
}

TEST_F(DebugCommandsTest, UiPressTouchesTheCentreOfAnActiveObjectAndRefusesAnyOther) {
    engine::GameObject* button = engine::GameObject::Create("Button");
    button->AddComponent<engine::RectTransform>();
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->AddComponent<engine::RectTransform>();
    hidden->SetActive(false);

    // A scene object without a rectangle, which no camera shows: found, yet nothing to press through.
    engine::GameObject::Create("Prop");

    // Holds both the reason expected and the other possible one, so a path that is refused for the
    // right reason but also logs the wrong one fails.
    struct Refusal {
        const char* path;
        const char* said;
        const char* notSaid;
    };
    const Refusal refusals[] = {
        {"Nowhere/at/all", "uipress: no active object at Nowhere/at/all", "uipress: no camera shows the object at Nowhere/at/all"},
        {"Hidden", "uipress: no active object at Hidden", "uipress: no camera shows the object at Hidden"},
        {"Prop", "uipress: no camera shows the object at Prop", "uipress: no active object at Prop"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.path);
        mCommands->Execute(std::string("uipress ") + r.path);
        // The console is not cleared between the cases. The counts still hold at 1 because every
        // message carries its own path.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, r.said), 1);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, r.notSaid), 0);
        // A refusal must come before anything is queued; a press left here would be taken in by
        // the frames run further down.
        EXPECT_EQ(engine::Input::pendingCount(), 0);
    }

    mCommands->Execute("uipress Button");
    // Both events are queued by the one command, and each frame takes in one of them: the touch is
    // Began in the first frame and Ended in the second.
    EXPECT_EQ(engine::Input::pendingCount(), 2) << "a press, and its release for the frame after";
    Frames(1);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    Frames(1);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
}

TEST_F(DebugCommandsTest, UiTypeTypesTheWholeLineIntoTheComingFrame) {
    // With no comma in the line there is no path, so nothing is touched and all of the text,
    // blanks included, goes in as a single pending entry.
    mCommands->Execute("uitype role-3 and more");
    EXPECT_EQ(engine::Input::pendingCount(), 1);
    EXPECT_EQ(engine::Input::inputString(), "") << "nothing before the frame takes it in";
    Frames(1);
    EXPECT_EQ(engine::Input::inputString(), "role-3 and more");
    Frames(1);
    EXPECT_EQ(engine::Input::inputString(), "") << "typed text counts for one frame";
}

// uipress aims at the centre of the object, but if something foreign covers that point it looks
// for another point where the object itself would take the touch. The cases check both where the
// touch lands and which object hears the click.
TEST_F(DebugCommandsTest, UiPressTouchesTheObjectBesideWhatCoversItsCentre) {
    // A pop-up: its background over the whole canvas, its panel drawn over the background's centre.
    engine::GameObject* popup = engine::GameObject::Create("Popup");
    popup->AddComponent<engine::RectTransform>();
    popup->AddComponent<engine::Canvas>();
    popup->AddComponent<engine::GraphicRaycaster>();
    // Later siblings are drawn over earlier ones, so creating Bg before Panel is what puts the
    // panel on top. The Image makes each child something a raycast can hit.
    auto child = [popup](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>()->SetParent(popup->transform(), false);
        go->AddComponent<engine::Image>();
        return go;
    };
    engine::GameObject* bg = child("Bg");
    engine::GameObject* panel = child("Panel");
    bg->rectTransform()->SetSizeDelta({400, 400});
    bg->AddComponent<uitest::Recorder>();
    panel->AddComponent<uitest::Recorder>();
    engine::GameObject* label = engine::GameObject::Create("Label");  // inside the panel, not a target
    label->AddComponent<engine::RectTransform>()->SetParent(panel->transform(), false);
    label->AddComponent<engine::Image>();
    struct Case {
        const char* what;
        engine::Vector2 panelSize;
        const char* path;
        const char* clicked;
        // True when the touch is at exactly the computed centre of the object, false when it had
        // to move aside.
        bool atCentre;
    };
    // A 200 panel on a 400 background leaves a rim, so the press moves there and Bg is clicked. A
    // 400 panel leaves no free point, so the press stays at the centre and the panel takes the
    // click. The label on top of the panel is part of it, so it does not push the touch aside, and
    // having no recorder it passes the click up to Panel.
    const Case cases[] = {
        {"a panel over the centre", {200, 200}, "Popup/Bg", "Bg:Click", false},
        {"a panel over all of it", {400, 400}, "Popup/Bg", "Panel:Click", true},
        {"an uncovered centre", {200, 200}, "Popup/Panel", "Panel:Click", true},
        {"a child over the centre, part of the object", {200, 200}, "Popup/Panel", "Panel:Click", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->rectTransform()->SetSizeDelta(c.panelSize);
        // The label gets a size only in the case whose description contains "child"; in the others
        // it is zero and covers nothing. Rewording that description would quietly change what the
        // case tests.
        label->rectTransform()->SetSizeDelta(std::string(c.what).find("child") != std::string::npos ? engine::Vector2{50, 50}
                                                                                                     : engine::Vector2{0, 0});
        uitest::Recorder::Log().clear();
        mCommands->Execute(std::string("uipress ") + c.path);
        // The first frame takes in the press, so the position is read here. The click is looked
        // for only after the next frame, which brings the release.
        Frames(1);
        ASSERT_EQ(engine::Input::touchCount(), 1);
        const engine::Vector2 at = engine::Input::GetTouch(0).position;
        const engine::Vector2 centre = engine::PointerDriver::ScreenPointOf(engine::GameObject::Find(c.path)->rectTransform());
        EXPECT_EQ(at.x == centre.x && at.y == centre.y, c.atCentre) << at.x << "," << at.y;
        Frames(1);
        EXPECT_NE(std::find(uitest::Recorder::Log().begin(), uitest::Recorder::Log().end(), c.clicked), uitest::Recorder::Log().end())
            << ::testing::PrintToString(uitest::Recorder::Log());
    }
}

TEST_F(DebugCommandsTest, UiPressWithANumberTouchesThatOneOfSeveralNamesakes) {
    engine::GameObject* list = engine::GameObject::Create("List");
    list->AddComponent<engine::RectTransform>();
    std::vector<engine::GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* row = engine::GameObject::Create("Row");
        auto* rect = row->AddComponent<engine::RectTransform>();
        row->transform()->SetParent(list->transform(), false);
        rect->SetSizeDelta({100, 40});
        // Rows 40 high stand 60 apart, so their centres are at 0, -60 and -120 and do not overlap.
        // The position of the touch therefore tells which row was pressed.
        rect->SetAnchoredPosition({0, -60.0f * static_cast<float>(i)});
        rows.push_back(row);
        engine::GameObject* label = engine::GameObject::Create("Label");
        label->AddComponent<engine::RectTransform>()->SetSizeDelta({80, 30});
        label->transform()->SetParent(row->transform(), false);
    }
    rows[0]->SetActive(false);  // an inactive namesake is not counted
    auto labelOf = [&](int i) { return rows[static_cast<size_t>(i)]->transform()->GetChild(0)->gameObject(); };
    struct Case {
        const char* path;
        engine::GameObject* pressed;  // none: refused
    };
    // Counting starts at 1 and runs over active namesakes only, so #1 is rows[1], #2 is rows[2],
    // and #0 and #3 match nothing. A path without a number stops at the first Row, which is
    // inactive, and is refused along with the Label below it.
    const Case cases[] = {
        {"List/Row#1", rows[1]}, {"List/Row#2", rows[2]}, {"List/Row", nullptr},
        {"List/Row#3", nullptr}, {"List/Row#0", nullptr}, {"Nowhere/Row#1", nullptr},
        // A counted step below the root: the path goes on under that namesake.
        {"List/Row#2/Label", labelOf(2)}, {"List/Row/Label", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        mCommands->Execute(std::string("uipress ") + c.path);
        if (!c.pressed) {
            EXPECT_EQ(engine::Input::pendingCount(), 0);
            continue;
        }
        ASSERT_EQ(engine::Input::pendingCount(), 2);
        Frames(1);
        ASSERT_EQ(engine::Input::touchCount(), 1);
        const engine::Vector2 at = engine::PointerDriver::ScreenPointOf(c.pressed->rectTransform());
        EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.x, at.x);
        EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.y, at.y);
        // Takes in the release as well, so that the next case starts with an empty queue and its
        // count of pending input is its own.
        Frames(1);
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "uipress: no active object at List/Row#3"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "uipress: no active object at List/Row#0"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "uipress: no active object at Nowhere/Row#1"), 1);
}

// Typing goes through the field's own keyboard path: the touch focuses the field, the text comes
// as the keyboard's in the frame after, the field's validation and limit take each character, and
// its change event hears the typing; a second field, not touched, gets nothing. A line with no
// path types into the field the last touch focused.
TEST_F(DebugCommandsTest, UiTypeTypesIntoTheFieldItTouchesAndRefusesWhatTakesNoTyping) {
    engine::GameObject* form = engine::GameObject::Create("Form");
    form->AddComponent<engine::RectTransform>();
    form->AddComponent<engine::Canvas>();
    form->AddComponent<engine::GraphicRaycaster>();
    // Builds a field that can be touched and typed into: the image gives the raycast something to
    // hit, and the child text is where the field shows what it holds. The y offsets keep the
    // fields apart, so a touch on one cannot reach another.
    auto field = [form](const char* name, float y) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetParent(form->transform(), false);
        rect->SetSizeDelta({300, 60});
        rect->SetAnchoredPosition({0, y});
        go->AddComponent<engine::Image>();
        engine::GameObject* label = engine::GameObject::Create("Typed");
        label->AddComponent<engine::RectTransform>()->SetParent(rect, false);
        auto* input = go->AddComponent<engine::InputField>();
        input->SetTextComponent(label->AddComponent<engine::Text>());
        return input;
    };
    engine::InputField* name = field("Name", 100);
    engine::InputField* code = field("Code", -100);
    // Six is exactly the length of "walker": the first line fills the field, and a later one finds
    // no room.
    name->SetCharacterLimit(6);
    code->SetContentType(engine::InputField::ContentType::IntegerNumber);
    std::vector<std::string> heard;
    name->onValueChanged.AddListener(name, [&heard](std::string text) { heard.push_back(text); });
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    plain->AddComponent<engine::RectTransform>()->SetParent(form->transform(), false);
    engine::GameObject* locked = field("Locked", 0)->gameObject();
    // Locked does have an input field, unlike Plain, but one that is not interactable. Both must
    // be refused with the same message.
    locked->GetComponent<engine::InputField>()->SetInteractable(false);

    struct Case {
        const char* line;
        const char* nameText;  // after the line and its frames
        const char* codeText;
        const char* error;     // the refusal logged, "" for none
    };
    // The lines build on each other, so their order matters. Code keeps only digits: "12ab3"
    // leaves 123, "4x5" adds 45 and "6,7" adds 67, its second comma being refused by the field.
    // The last three are refused by the command and leave both texts as they were.
    const Case cases[] = {
        {"uitype Form/Name,walker", "walker", "", ""},
        {"uitype Form/Code,12ab3", "walker", "123", ""},
        {"uitype 4x5", "walker", "12345", ""},  // into the field focused last
        {"uitype Form/Code,6,7", "walker", "1234567", ""},  // the first comma ends the path
        {"uitype Form/Name,s and more", "walker", "1234567", ""},  // at its limit already
        {"uitype Form/Missing,x", "walker", "1234567", "uitype: no active object at Form/Missing"},
        {"uitype Form/Plain,x", "walker", "1234567", "uitype: no input field that takes typing at Form/Plain"},
        {"uitype Form/Locked,x", "walker", "1234567", "uitype: no input field that takes typing at Form/Locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        mCommands->Execute(c.line);
        if (*c.error) {
            EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1);
            EXPECT_EQ(engine::Input::pendingCount(), 0);
        }
        // Enough frames for the press, the release and the typed text to be taken in before the
        // texts are compared. Fewer could leave input pending for the next line.
        Frames(3);
        EXPECT_EQ(name->text(), c.nameText);
        EXPECT_EQ(code->text(), c.codeText);
    }
    EXPECT_EQ(name->textComponent()->text(), "walker");
    // The six characters of "walker" raise one event together, and the later attempt on the full
    // field raises none, since its text did not change.
    EXPECT_EQ(heard, (std::vector<std::string>{"walker"})) << "one change for the frame's typing";
}

TEST_F(DebugCommandsTest, UiDumpWritesTheSceneBetweenItsMarkersToStandardOutput) {
    engine::GameObject* root = engine::GameObject::Create("DumpRoot");
    engine::GameObject::Create("Other");
    root->transform();
    // The dump goes to standard output and not to the log, so it has to be captured. Only one
    // capture may be open at a time, so each is closed by reading it before the next begins.
    testing::internal::CaptureStdout();
    mCommands->Execute("uidump DumpRoot");
    const std::string one = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the opening marker is the first thing printed.
    EXPECT_EQ(one.rfind("=== scene dump\n", 0), 0u) << one;
    EXPECT_NE(one.find("DumpRoot"), std::string::npos);
    EXPECT_EQ(one.find("Other"), std::string::npos);
    EXPECT_NE(one.find("\n=== end of scene dump\n"), std::string::npos);

    testing::internal::CaptureStdout();
    mCommands->Execute("uidump");
    const std::string all = testing::internal::GetCapturedStdout();
    EXPECT_NE(all.find("Other"), std::string::npos) << "no path: every root";

    testing::internal::CaptureStdout();
    mCommands->Execute("uidump Missing");
    // For a path that is not found not even the markers are printed, so a reader of the output
    // never sees an empty dump; the reason goes to the log alone.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "uidump: no object at Missing"), 1);
}

// The console's snapshot names why a picture could not be written, in the system's words: a full
// disk, a missing folder, a folder, a name too long each say what they are; a writable name gets
// the picture and no error.
TEST_F(DebugCommandsTest, SnapshotSaysWhyAPictureCannotBeWritten) {
    testsupport::TempDir dir;
    struct Case {
        std::string file;
        const char* cause;
    };
    // Each row fails in its own way. /dev/full is a Linux device that can be opened but refuses
    // every write for lack of space, so its error arises while writing and not on opening. The
    // folder "missing" is never created, and the last name is 304 characters long, over the usual
    // limit of 255.
    const Case cases[] = {
        {"/dev/full", "No space left on device"},
        {(dir.path() / "missing" / "shot.png").string(), "No such file or directory"},
        {dir.path().string(), "Is a directory"},
        {(dir.path() / (std::string(300, 'a') + ".png")).string(), "File name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        ClearConsole();
        mCommands->snapshot(c.file);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "snapshot: " + c.file + ": the file cannot be written: " + c.cause), 1);
    }
    EXPECT_TRUE(std::filesystem::exists("/dev/full")) << "a device given as the file is left alone";
    ClearConsole();
    const auto good = dir.path() / "shot.png";
    mCommands->snapshot(good.string());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    std::ifstream png(good, std::ios::binary);
    // Zeroed first, so a file that is too short compares unequal instead of leaving stray bytes in
    // the buffer. The eight bytes are the signature that opens every PNG file.
    char signature[8] = {};
    png.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

// The console's draw check over the views on the screen and the main UI's layers above them: a
// bubble tip over a view is a pop-up over it (what it lies over is under it, not a text too faint
// to read), and the tip's own text is checked as any view's.
class DrawCheckCommandTest : public uitest::LayersTest {
protected:
    // The asset id under which the project's own uibubbletips.json is registered. The layer rows
    // name this id for the tips, so the check runs on the real layout of a tip.
    static constexpr int kCommittedTipsAsset = 604;
    // The order counts: the layer rows and templates are in place before BuildLayers needs them,
    // and the page and label are added only once the view is built, because its root object does
    // not exist earlier. A failed assertion here ends SetUp and the test body is not run.
    void SetUp() override {
        LayersTest::SetUp();
        testsupport::AddMainUILayerRows(mTables->Table("uiconfig.bytes"), kLoadingAsset, kDockAsset, kCommittedTipsAsset);
        mViews->MainUILayers(kLoadingAsset, kDockAsset, kTipsAsset)
            .Template(client::MainUI::GRAY_MATERIAL_ASSET_ID, "gray_material")
            .Template(kCommittedTipsAsset, "uibubbletips", testsupport::SourceFile("data/Assets/ui/uibubbletips.json"));
        engine::Screen::SetResolution(1080, 1920);  // a phone's portrait screen, which holds the tips area
        Start();
        ASSERT_TRUE(BuildLayers());
        main()->RegisterUIModel();
        ui()->Show("uimall_main", std::any());
        ASSERT_TRUE(Built("uimall_main"));
        // The view: a cream page with a dark label on it.
        engine::GameObject* root = View("uimall_main")->uiDialog()->gameObject();
        auto part = [root](const char* name) {
            engine::GameObject* go = engine::GameObject::Create(name);
            go->AddComponent<engine::RectTransform>()->SetParent(root->transform(), false);
            return go;
        };
        auto* page = part("Page")->AddComponent<engine::Image>();
        // Anchors at opposite corners with no extra size stretch the page over its whole parent,
        // whatever the resolution, so the dark label always has the cream colour behind it.
        page->rectTransform()->SetAnchorMin({0, 0});
        page->rectTransform()->SetAnchorMax({1, 1});
        page->rectTransform()->SetSizeDelta({0, 0});
        page->SetColor(engine::Color{0.95f, 0.92f, 0.85f, 1});
        label = part("Label")->AddComponent<engine::Text>();
        label->rectTransform()->SetSizeDelta({300, 60});
        label->SetFontSize(30);
        label->SetColor(engine::Color{0.15f, 0.1f, 0.08f, 1});
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->SetText("Lenses");
        commands = engine::GameObject::Create("console")->AddComponent<DebugCommands>();
        commands->Init();
    }
    // Runs one frame first, so that colours and positions a test has just changed have gone
    // through a frame before the command looks at them. The report is returned as text because the
    // command prints it to standard output.
    std::string DrawCheck() {
        Frames(1);
        testing::internal::CaptureStdout();
        commands->Execute("drawcheck");
        return testing::internal::GetCapturedStdout();
    }
    engine::Text* label = nullptr;
    DebugCommands* commands = nullptr;
};

TEST_F(DrawCheckCommandTest, ABubbleTipIsAPopUpOverTheViewAndItsTextIsChecked) {
    // The starting point: the label is readable with nothing over it, so a fault in the later
    // reports must come from the tip.
    const std::string alone = DrawCheck();
    EXPECT_NE(alone.find("drawcheck: view uimall_main not-shown=0\n"), std::string::npos) << "the label alone:\n" << alone;
    client::BubbleTipsModel::Show("Your look is saved", {});
    // Fifteen frames of a thirtieth of a second make half a second, by when the tip has reached
    // its size.
    Frames(15, 1.0f / 30.0f);  // grown in
    const std::vector<client::BubbleTips*> tips = main()->GetBubbleView()->shownTips();
    ASSERT_EQ(tips.size(), 1u);
    // Puts the label right beneath the tip. It is now covered, yet the view must still report
    // not-shown=0, and the tip must count it among the views under it.
    label->transform()->SetPosition(tips[0]->transform()->position());
    const std::string under = DrawCheck();
    EXPECT_NE(under.find("drawcheck: uimall_main frame="), std::string::npos) << "the top view heads the report:\n" << under;
    EXPECT_NE(under.find(" under-views=1 "), std::string::npos) << under;
    EXPECT_NE(under.find("drawcheck: view uimall_main not-shown=0\n"), std::string::npos) << under;
    EXPECT_NE(under.find("drawcheck: view uibubbletips not-shown=0\n"), std::string::npos) << under;
    // The tip's own text, too faint to read on its box, is the layer's fault.
    for (engine::Text* text : tips[0]->gameObject()->GetComponentsInChildren<engine::Text>()) text->SetColor(engine::Color{0.3f, 0.3f, 0.3f, 1});
    const std::string faint = DrawCheck();
    EXPECT_NE(faint.find("drawcheck: view uibubbletips not-shown=1\n"), std::string::npos) << faint;
    // The report names the text object, quotes its words and gives the reason, so this match shows
    // that the single fault counted is the tip's own text and its contrast.
    EXPECT_NE(faint.find("tip_content: \"Your look is saved\": too little contrast"), std::string::npos) << faint;
}

}  // namespace
