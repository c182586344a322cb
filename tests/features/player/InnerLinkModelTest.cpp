// Inner links: their text form, the test before a jump, where each type leads, and the list of
// every type for the developer console. Where a target is a model, its probe records the call.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameStateManager.h"
#include "core/ModelManager.h"
#include "support/Journal.h"
#include "features/activity/AchievementModel.h"
#include "features/drawcard/DrawCardModel.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/PlayerFixture.h"
#include "features/stage/TollgateModel.h"
#include "features/shop/ShopOpened.h"
#include "support/ModuleLocks.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace client;

using Link = std::shared_ptr<InnerLinkAtomItem>;

// Flattens links to their "type,param" text, so a whole list, with its order and repeats, compares
// against plain strings. Each entry is dereferenced, so the list must hold no null link.
std::vector<std::string> Texts(const std::vector<Link>& links) {
    std::vector<std::string> out;
    for (const auto& link : links) out.push_back(link->ToString());
    return out;
}

class InnerLinkTest : public playertest::PlayerTest {
protected:
    // Rows and texts are collected first and loaded together by Load(). The journal is cleared
    // last, so a test sees only the calls it causes itself.
    void SetUp() override {
        PlayerTest::SetUp();
        auto tables = Tables();
        // Each refusal has its own wording, so the text of the OK box tells which check turned a
        // link down.
        tables.Text(302, "Chapter closed").Text(303, "Stage closed").Text(304, "Pool closed").Text(566, "Activity over");
        tables.Text(49, "OK");
        // Chapter 3 (CHAPTER: 2 id, 3 order, 4 type, 7 stages, 9 level) with stages 31 and 32 is
        // open; chapter 4 with stage 41 needs level 99. BATTLE: 2 id, 3 order, 4 predecessor.
        tables.Table("chapter.bytes").AddRow({{2, 3u}, {3, 1u}, {4, 1u}, {7, testsupport::UInt32s{31, 32}}});
        tables.Table("chapter.bytes").AddRow({{2, 4u}, {3, 2u}, {4, 1u}, {7, testsupport::UInt32s{41}}, {9, 99u}});
        // The order is the last digit of the id: 31 gives 1, 32 gives 2 and 41 gives 1 again, as
        // the first stage of its own chapter. Column 4 is left out, so no stage waits for a
        // predecessor.
        for (uint32_t id : {31u, 32u, 41u}) tables.Table("battle.bytes").AddRow({{2, id}, {3, id % 10}});
        // Card pool 5 (SHOP: 2 id, 20 listed) is open; pool 6 is not listed.
        tables.Table("shop.bytes").AddRow({{2, 5u}, {20, 1u}});
        tables.Table("shop.bytes").AddRow({{2, 6u}});
        // Activity 7 (ACTIVITY: 2 id) runs without a timer: always open.
        tables.Table("activity.bytes").AddRow({{2, 7u}});
        // The gated targets' modules, open until a test locks one; a locked one tips its level.
        for (uint32_t module : {1u, 2u, 4u, 5u, 10u, 11u}) testsupport::AddModuleRow(tables, module);
        tables.Text(ModuleOpenModel::kTextLevelLocked, "Opens at level {0}");
        Load(tables);
        testsupport::Journal::Clear();
    }

    static std::shared_ptr<InnerLinkModel> Model() { return ModelManager::GetRequired<InnerLinkModel>(); }

    // The text of the OK box, none when no box was asked for.
    static std::optional<std::string> OkBox() {
        // Three outcomes are kept apart: no view gives nullopt, a view with the expected data
        // gives its message, and a view with data of another type gives "?". No case expects "?",
        // so a wrong parameter cannot pass for a missing box.
        UILogicView* view = UIManager::GetInstance()->FindView(MsgBoxOkView::VIEW_NAME);
        if (!view) return std::nullopt;
        const auto* data = std::any_cast<MsgBoxOkView::ParamData>(&view->externParam);
        if (!data) return std::string("?");
        // These are EXPECTs because an ASSERT cannot be used in a function that returns a value. A
        // wrong button or animation flag fails the test, yet the message is still returned.
        EXPECT_EQ(data->buttonTextId, 49u);
        EXPECT_TRUE(data->mPlayAnimation);
        return data->mMsg;
    }
    // The names of the views the view manager holds, in its order: where links led.
    static std::vector<std::string> OpenViews() {
        std::vector<std::string> out;
        for (UILogicView* view : UIManager::GetInstance()->GetViewList()) out.push_back(view->dlgName());
        return out;
    }
    // Null means that no such view was found, while a pointer to an empty any means that the view
    // was opened without a parameter. The pointer leads into the view itself, so it must not be
    // used after the view is gone.
    static const std::any* ViewParam(const std::string& name) {
        UILogicView* view = UIManager::GetInstance()->FindView(name);
        return view ? &view->externParam : nullptr;
    }
};

TEST_F(InnerLinkTest, OneLinkIsReadFromItsTextWithBadFieldsCountingAsZero) {
    struct Case {
        const char* text;
        uint32_t type, param;
        int errors;
    };
    // A third field is ignored and spaces around a number are dropped. An absent or empty field is
    // zero without an error ("4," gives 4 and 0), but text that is no number, or lies outside the
    // 32-bit range, is zero with one error: 4294967295 still fits, 4294967296 does not.
    const Case cases[] = {
        {"3,5,9", 3, 5, 0},       {" 4 , 2 ", 4, 2, 0}, {"12", 12, 0, 0},    {"4,x", 4, 0, 1},
        {"x,4", 0, 4, 1},         {"", 0, 0, 0},        {"   ", 0, 0, 0},    {"4,", 4, 0, 0},
        {"-1,2", 0, 2, 1},        {"4294967296,1", 0, 1, 1},                 {"4294967295,7", 4294967295u, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // Emptied for each case, so the error count below belongs to this text alone.
        ClearConsole();
        InnerLinkAtomItem link{std::string(c.text)};
        EXPECT_EQ(link.LinkType, c.type);
        EXPECT_EQ(link.Param, c.param);
        EXPECT_TRUE(link.IsValid);
        // The text is built from the numbers that were read, not from the input: "12" comes back
        // as "12,0" and "3,5,9" as "3,5".
        EXPECT_EQ(link.ToString(), std::to_string(c.type) + "," + std::to_string(c.param));
        EXPECT_EQ(Errors("Failed to convert to int: "), c.errors);
    }
    EXPECT_EQ(InnerLinkAtomItem(InnerLinkType::SHOP_MARKET, 2).ToString(), "6,2");
}

TEST_F(InnerLinkTest, APathKeepsItsLinksInTextOrderAndDropsTypeZero) {
    struct Case {
        const char* path;
        std::vector<std::string> links;
    };
    // A piece is dropped by the type it reads as, not by how it is written: in "x,4;3" the x
    // counts as zero, so that link goes although its parameter is 4. Repeats stay, as "5;5,1;5"
    // shows.
    const Case cases[] = {
        {"4,2;;0,7; 9", {"4,2", "9,0"}},
        {"", {}},
        {"  ;  ; ", {}},
        {"x,4;3", {"3,0"}},
        {"5;5,1;5", {"5,0", "5,1", "5,0"}},
        {" 1,0 ;14,7;13 ", {"1,0", "14,7", "13,0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.path + "\"");
        EXPECT_EQ(Texts(InnerLinkAtomItem::Parse(c.path)), c.links);
        // This quick test must agree with the parser: it is true exactly when at least one link is
        // left.
        EXPECT_EQ(Model()->HasPathDropFrom(c.path), !c.links.empty());
        auto datas = Model()->GetInnerLinkDatas(c.path);
        // Blank means nothing but spaces. "  ;  ; " contains separators, so it takes the other
        // branch and gives a list that exists but is empty; a caller has to handle both results.
        if (std::string(c.path).find_first_not_of(" ") == std::string::npos) {
            EXPECT_FALSE(datas.has_value()) << "a blank path gives none";
        } else {
            ASSERT_TRUE(datas.has_value());
            EXPECT_EQ(Texts(*datas), c.links) << "every link is valid: text order";
        }
    }
    // A null link is answered with false.
    EXPECT_FALSE(Model()->SetInnerLinkAtomItemStatus(nullptr));
}

TEST_F(InnerLinkTest, TheLinkListOpensOnlyForAPathWithALink) {
    // The third path is not blank, but both of its links have type 0, so nothing would be listed
    // and the view must not open.
    for (const char* path : {"", "   ", "0,3;0"}) Model()->TryShowInnerLinkView(path);
    EXPECT_EQ(ViewParam(InnerLinkModel::LINK_VIEW), nullptr);
    // One usable link is enough. The text is handed over unparsed, with its type-0 piece still in
    // it, so the list view has to drop that piece itself.
    Model()->TryShowInnerLinkView("0;9");
    const std::any* param = ViewParam(InnerLinkModel::LINK_VIEW);
    ASSERT_NE(param, nullptr);
    // The pointer form of any_cast gives null for another type, where the form used on the next
    // line would throw. Checking it first turns a wrong type into a plain failure.
    ASSERT_NE(std::any_cast<std::string>(param), nullptr) << "the path itself is the parameter";
    EXPECT_EQ(std::any_cast<std::string>(*param), "0;9");
}

TEST_F(InnerLinkTest, TheDeveloperListNamesEveryTypeAndSixAlbums) {
    Model()->DebugTest();
    const std::any* param = ViewParam(InnerLinkModel::LINK_VIEW);
    ASSERT_NE(param, nullptr);
    // The comparison is exact, so a type added to the list has to be added here as well. Type 13
    // is absent, and 14 comes once alone and then with 2 to 7 for the six albums. The leading 0
    // and the empty piece after the last ";" yield no link when such a path is parsed.
    EXPECT_EQ(std::any_cast<std::string>(*param),
              "0;1;2;3;4;5;6;7;8;9;10;11;12;14;14,2;14,3;14,4;14,5;14,6;14,7;15;16;17;18;19;20;21;22;23;24;25;26;"
              "1000;1001;");
}

// One link's test before a jump, on a fresh client each.
struct CheckCase {
    // Becomes part of the generated test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    uint32_t type, param;
    // The state of module 10 and of module 11 before the check.
    bool drawCardOpen, idleOpen;
    bool allowed;
    const char* box;  // the OK box's text, "" for none
    const char* scenarioChecked;  // the chapter whose conditions decide, "" for none
    const char* featureAsked;     // the feature whose opening is asked (its lock tip shows when closed), "" for none
};

class InnerLinkCheckTest : public InnerLinkTest, public ::testing::WithParamInterface<CheckCase> {};

// A refusal can show in two ways, as an OK box with a text or as a lock tip among the bubble tips.
// The result, the box and the tips are compared in every case, so a link refused in silence or
// announced twice is noticed.
TEST_P(InnerLinkCheckTest, ALinkMayBeFollowedOnlyWhenItsTargetIsOpen) {
    const CheckCase& c = GetParam();
    // The second argument says whether the module is locked, hence the negation. Both modules are
    // set in each case, also where the link's type has nothing to do with them.
    testsupport::LockModule(10, !c.drawCardOpen);
    testsupport::LockModule(11, !c.idleOpen);
    auto link = std::make_shared<InnerLinkAtomItem>(static_cast<InnerLinkType>(c.type), c.param);
    EXPECT_EQ(Model()->CheckParam(link), c.allowed);
    const auto box = OkBox();
    if (*c.box)
        EXPECT_EQ(box, std::optional<std::string>(c.box));
    else
        EXPECT_EQ(box, std::nullopt);
    const std::string asked = c.featureAsked;
    // A tip is due only if the case names a feature and that feature is locked. Unsupported13
    // locks both modules but names none, so a tip there would mean that the check asks for a
    // feature it has no business with.
    const bool lockTip = (asked == "10" && !c.drawCardOpen) || (asked == "11" && !c.idleOpen);
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(),
              lockTip ? std::vector<std::string>{"Opens at level 999"} : std::vector<std::string>{});
}

// Parameter 0 means no particular target: types 1 and 21 then pass without a box, while type 3
// still depends on its feature. A locked feature is refused by the tip alone, even for the listed
// pool 5. Types without a target, such as 13 and 2000, pass this check; it is the jump that
// reports them.
INSTANTIATE_TEST_SUITE_P(
    Types, InnerLinkCheckTest,
    ::testing::Values(CheckCase{"MainStageNone", 1, 0, true, true, true, "", "", ""},
                      CheckCase{"MainStageOpen", 1, 31, true, true, true, "", "3", ""},
                      CheckCase{"MainStageClosed", 1, 41, true, true, false, "Stage closed", "4", ""},
                      CheckCase{"PersonalStageOpen", 2, 32, true, true, true, "", "3", ""},
                      CheckCase{"PersonalStageMissing", 2, 99, true, true, false, "Stage closed", "", ""},
                      CheckCase{"AnyPool", 3, 0, true, true, true, "", "", "10"},
                      CheckCase{"OpenPool", 3, 5, true, true, true, "", "", "10"},
                      CheckCase{"ClosedPool", 3, 6, true, true, false, "Pool closed", "", "10"},
                      CheckCase{"DrawCardFeatureClosed", 3, 5, false, true, false, "", "", "10"},
                      CheckCase{"ScenarioOpen", 18, 3, true, true, true, "", "3", ""},
                      CheckCase{"ScenarioClosed", 18, 4, true, true, false, "Chapter closed", "4", ""},
                      CheckCase{"ScenarioMissing", 18, 9, true, true, false, "Chapter closed", "", ""},
                      CheckCase{"ActivityNone", 21, 0, true, true, true, "", "", ""},
                      CheckCase{"ActivityValid", 21, 7, true, true, true, "", "", ""},
                      CheckCase{"ActivityOver", 21, 8, true, true, false, "Activity over", "", ""},
                      CheckCase{"IdleOpen", 1001, 2, true, true, true, "", "", "11"},
                      CheckCase{"IdleFeatureClosed", 1001, 2, true, false, false, "", "", "11"},
                      CheckCase{"Unsupported13", 13, 0, false, false, true, "", "", ""},
                      CheckCase{"Unsupported2000", 2000, 4, false, false, true, "", "", ""},
                      CheckCase{"None", 0, 0, false, false, true, "", "", ""},
                      CheckCase{"ShopAlways", 4, 2, false, false, true, "", "", ""}),
    [](const ::testing::TestParamInfo<CheckCase>& p) { return std::string(p.param.name); });

TEST_F(InnerLinkTest, AMissingLinkIsNeitherTestedNorFollowed) {
    EXPECT_FALSE(Model()->CheckParam(nullptr));
    // The call returns nothing, so the proof is what stays away: no box, no view and no journal
    // entry.
    Model()->TryJumpTo(nullptr);
    EXPECT_EQ(OkBox(), std::nullopt);
    EXPECT_TRUE(OpenViews().empty());
    EXPECT_TRUE(testsupport::Journal::Calls().empty()) << "no model was told";
}

// Where one link leads: the journal entry of its target, or the view it opens.
struct JumpCase {
    const char* text;
    const char* call;  // the target's journal entry, "" when the link opens a view
    const char* view;  // the view opened, "" for none
    const char* viewParam;  // "none", "uint 3" or "link 19,4"
};

class InnerLinkJumpTest : public InnerLinkTest, public ::testing::WithParamInterface<JumpCase> {};

// Every trace a jump can leave besides a view is gathered into one list: journal entries, the task
// view's key, tips and the opened shop. A case that leads to a view expects this list to be empty,
// so a link cannot do both unnoticed.
TEST_P(InnerLinkJumpTest, EachTypeLeadsToItsTarget) {
    const JumpCase& c = GetParam();
    // The cafe, the blog, the dress-up, the outings and the idle business locked: a target that
    // asks its module tips its level.
    for (uint32_t module : {1u, 2u, 4u, 5u, 11u}) testsupport::LockModule(module, true);
    Model()->TryJumpTo(std::make_shared<InnerLinkAtomItem>(std::string(c.text)));
    auto calls = Calls({"TollgateModel.", "DrawCardModel.", "AccompanyModule."});
    // An empty key means that no task page was chosen, and nothing is added to the list.
    if (const std::string key = ModelManager::GetRequired<AchievementModel>()->GetViewKey(); !key.empty())
        calls.push_back("task view " + key);
    for (const std::string& tip : ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents()) calls.push_back("tip " + tip);
    if (const std::string shop = shoptest::OpenedShop(); !shop.empty()) calls.push_back(shop);
    // A target's entries, "; " between two.
    std::vector<std::string> expected;
    // Cuts the text at each "; ". For "a; b" the separator is found at 1, "a" is stored and "b" is
    // left; the next search finds none, so "b" is stored whole and the loop ends. An empty text
    // never enters the loop.
    for (std::string rest = c.call; !rest.empty();) {
        const size_t at = rest.find("; ");
        expected.push_back(rest.substr(0, at));
        rest = at == std::string::npos ? "" : rest.substr(at + 2);
    }
    // The message with calls.front() is evaluated only when the expectation fails, that is, when
    // the list has a first entry, so an empty list is not read.
    if (*c.call)
        EXPECT_EQ(calls, expected);
    else
        EXPECT_TRUE(calls.empty()) << calls.front();
    if (!*c.view) return;
    const std::any* param = ViewParam(c.view);
    ASSERT_NE(param, nullptr) << c.view << " not shown";
    // Stays "other" for a parameter of any type not tried below, so the failure says so instead of
    // passing as "none". any_cast wants the exact type: a signed int would not count as "uint".
    std::string seen = "other";
    if (!param->has_value()) seen = "none";
    if (const auto* n = std::any_cast<uint32_t>(param)) seen = "uint " + std::to_string(*n);
    if (const auto* l = std::any_cast<Link>(param); l && *l) seen = "link " + (*l)->ToString();
    EXPECT_EQ(seen, c.viewParam);
}

// The shop types 4, 5, 6 and 22 lead to the first argument 1, 2, 3 and 4, with the link's
// parameter as the second. Some views get the whole link, some only the number, and others
// nothing: "9,4" and "24,9" lose their parameter on the way. Type 14 opens a different view for 0
// than for 3.
INSTANTIATE_TEST_SUITE_P(
    Types, InnerLinkJumpTest,
    ::testing::Values(JumpCase{"1,0", "", "UILevel_3DMap", "link 1,0"},
                      JumpCase{"1,31", "", "UILevel_3DMap", "link 1,31"},
                      JumpCase{"2,32", "", "UILevel_3DMap", "link 2,32"},
                      JumpCase{"18,3", "", "UILevel_3DMap", "link 18,3"},
                      JumpCase{"3,5", "", "uiluckydraw", "link 3,5"},
                      JumpCase{"24,9", "", "uiluckydraw", "none"},
                      JumpCase{"4,2", "ShopModel.Enter(1, 2)", "", ""},
                      JumpCase{"5,3", "ShopModel.Enter(2, 3)", "", ""},
                      JumpCase{"6,2", "ShopModel.Enter(3, 2)", "", ""},
                      JumpCase{"22,6", "ShopModel.Enter(4, 6)", "", ""},
                      JumpCase{"7,9", "tip Opens at level 999", "", ""},
                      JumpCase{"8,9", "tip Opens at level 999", "", ""},
                      JumpCase{"9,4", "", "uicard_inventory", "none"},
                      JumpCase{"10", "task view uitask_daily", "", ""},
                      JumpCase{"11", "task view uiachievement", "", ""},
                      JumpCase{"12", "tip Opens at level 999", "", ""},
                      JumpCase{"14,0", "", "album_character", "none"},
                      JumpCase{"14,3", "", "album_photoset", "uint 3"},
                      JumpCase{"15", "", "uifacetime_recordList", "none"},
                      JumpCase{"16", "", "uiimessage_recordlist", "none"},
                      JumpCase{"17", "tip Opens at level 999", "", ""},
                      JumpCase{"19,4", "", "uievent_pointsitemlist", "link 19,4"},
                      JumpCase{"21,7", "", "activitysinglesystem_rootui", "uint 7"},
                      JumpCase{"23", "", "UITales", "none"},
                      JumpCase{"25", "", "UICompany_Album_CharacterList", "none"},
                      JumpCase{"26", "", "UICharge_SpecialList", "none"},
                      JumpCase{"1000,8", "", "uievent_main", "link 1000,8"},
                      JumpCase{"1001,2", "tip Opens at level 999", "", ""}));

TEST_F(InnerLinkTest, TypesWithoutATargetAreLoggedAndLeadNowhere) {
    for (const Link& link : {std::make_shared<InnerLinkAtomItem>(InnerLinkType::NONE, 5),
                             std::make_shared<InnerLinkAtomItem>(std::string("13,1")),
                             std::make_shared<InnerLinkAtomItem>(std::string("27")),
                             std::make_shared<InnerLinkAtomItem>(std::string("2000,4"))}) {
        SCOPED_TRACE(link->ToString());
        ClearConsole();
        Model()->TryJumpTo(link);
        // Exactly one error per jump, naming the type without the parameter: "2000,4" is logged as
        // 2000.
        EXPECT_EQ(Errors("unsupport inner link type : " + std::to_string(link->LinkType)), 1);
    }
    EXPECT_TRUE(OpenViews().empty()) << "they lead nowhere";
}

TEST_F(InnerLinkTest, ALinkThatFailsItsTestIsNotFollowed) {
    // Stage 41 exists, but its chapter needs level 99. Both jumps are refused, and the box read at
    // the end carries the text of the later one.
    Model()->TryJumpTo(std::make_shared<InnerLinkAtomItem>(std::string("2,41")));
    Model()->TryJumpTo(std::make_shared<InnerLinkAtomItem>(std::string("21,8")));
    EXPECT_TRUE(Calls({"TollgateModel."}).empty());
    EXPECT_EQ(ViewParam("activitysinglesystem_rootui"), nullptr) << "the activity's page stays shut";
    EXPECT_EQ(OkBox(), std::optional<std::string>("Activity over"));
}

// Does nothing on entering or leaving, so the test can switch to the lobby without the lobby's own
// work, which might open views or log.
class PlainState : public IGameState {
public:
    void Enter() override {}
    void Leave() override {}
};

// The two conditions are tested in a fixed order, the game state before the connection, and each
// has its own warning. The first call is stopped by the state, the second gets past it and is
// stopped by the connection.
TEST_F(InnerLinkTest, AWebLinkNeedsTheLobbyOrTutorialAndARunningConnection) {
    ClearConsole();
    Model()->WebViewLinkJumpTo("type=4&param=2");
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "current state is invalid."), 1);

    GameStateManager::DeleteSelf();
    // The state asked for is ignored and a plain one is returned for each, so the manager counts
    // as being in the lobby.
    GameStateManager::SetStateFactory([](EGAMESTATE) -> std::shared_ptr<IGameState> { return std::make_shared<PlainState>(); });
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::LOBBY);
    ClearConsole();
    Model()->WebViewLinkJumpTo("type=4&param=2");
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "current net state is invalid."), 1) << "never logged in";
    // Manager and factory are static and outlive the test, so both are reset here; otherwise later
    // tests would run with the plain state.
    GameStateManager::DeleteSelf();
    GameStateManager::SetStateFactory({});
    EXPECT_TRUE(OpenViews().empty()) << "the shop stays shut";
}

}  // namespace
