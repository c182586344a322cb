// The lobby model through the game server: the dinner windows of GLOBAL 147 against the UTC+8
// hour, the flags the server sends and the claim, the background drift values, the item-lack
// notice's message box, and the gyroscope switches.
#include <gtest/gtest.h>

#include "config/TemplateManager.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "features/lobbystate/GyroscopeCom.h"
#include "features/lobbystate/LobbyModel.h"
#include "features/lobbystate/LobbyMsgProxy.h"
#include "features/social/SocialFixture.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "config/TemplateManager.h"
#include "config/launch/ConfigManager.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "support/RowFields.h"

namespace socialtest {
namespace {

// 2025-12-31 00:00:00 UTC+8, as Unix seconds.
constexpr int64_t kLobbyMidnightE8 = 1767110400;
// Matched against field 3 of the error_code row, not field 2, which holds 9: the notice test sends
// 7100 and gets this row's text.
constexpr uint32_t kLobbyLackCode = 7100;
constexpr uint32_t kLobbyLackText = 7101;
constexpr uint32_t kLobbyCoinName = 7102;

// Drives the shared model from outside: the tables come from AddRows, the hour from mNow, and
// server messages go in through Deliver. The tests then read the model's answers and count the
// calls to its delegate.
class LobbyModelTest : public SocialTest {
protected:
    void AddRows() override {
        using tvrtemplate::GLOBAL;
        using tvrtemplate::RESOURCEITEM;
        const uint32_t idField = testsupport::FieldNumber<GLOBAL>("id");
        const uint32_t floatField = testsupport::FieldNumber<GLOBAL>("floatvalue");
        // The values pair up as start and end hours: 11-13 is window 0 and 17-19 is window 1. The
        // server's flags use the same indices.
        mTables->Table("global.bytes").AddRow({{idField, 147u}, {testsupport::FieldNumber<GLOBAL>("repeatedvalue"),
                                                                 UInt32s{11, 13, 17, 19}}});
        mTables->Table("global.bytes").AddRow({{idField, 3536u}, {floatField, 2.5f}});
        // The zero is deliberate: the move time has a row but no usable value, while the reverse
        // time gets no row at all. The background test needs both cases.
        mTables->Table("global.bytes").AddRow({{idField, 3537u}, {floatField, 0.0f}});
        mTables->Table("global.bytes").AddRow({{idField, 3538u}, {floatField, 0.75f}});
        // The questionnaire test overwrites this value for each of its cases and dereferences the
        // row unchecked, so the row must exist.
        mTables->Table("global.bytes").AddRow({{idField, 101u}, {testsupport::FieldNumber<GLOBAL>("value"), 5u}});
        mTables->Table("error_code.bytes").AddRow({{2, 9u}, {3, kLobbyLackCode}, {5, kLobbyLackText}});
        // Type 6 and id 2 are the key that the lack notice repeats as category and id; the item's
        // name replaces {0} in the error text.
        mTables->Table("resourceitem.bytes")
            .AddRow({{testsupport::FieldNumber<RESOURCEITEM>("type"), 6u}, {testsupport::FieldNumber<RESOURCEITEM>("id"), 2u},
                     {testsupport::FieldNumber<RESOURCEITEM>("txt_name"), kLobbyCoinName}});
        mTables->Text(kLobbyLackText, "Not enough {0}").Text(kLobbyCoinName, "Coins");
    }
    std::shared_ptr<LobbyModel> Lobby() { return ModelManager::GetRequired<LobbyModel>(); }
    // The device clock at hh:mm on the UTC+8 clock (the server offset is 0 here).
    void LobbyAt(int hour, int minute) { mNow = kLobbyMidnightE8 + hour * 3600 + minute * 60; }
    // One flag per dinner window, in window order; true means already claimed. A shorter list
    // leaves the later windows without a flag.
    bool LobbyFlags(std::vector<bool> flags) {
        pb::PBDinnerBonusInitNotify notice;
        notice.getFlag = std::move(flags);
        return Deliver(notice);
    }
};

TEST_F(LobbyModelTest, DinnerWindowsHoldTheirStartHourButNotTheirEnd) {
    int32_t refreshed = 0;
    Lobby()->AddDelegate("lobby-test", [&](const std::any& ty, const std::any&) {
        // The pointer form of any_cast yields null for another type instead of throwing, so only a
        // refresh of int32 type 0 is counted.
        if (const auto* v = std::any_cast<int32_t>(&ty); v && *v == 0) ++refreshed;
    });
    ASSERT_TRUE(LobbyFlags({false, true}));
    EXPECT_EQ(refreshed, 1);
    struct Case {
        int hour, minute;
        int32_t index;
    };
    // With flags {false, true}, 17:10 lies inside window 1 but is refused because that one is
    // claimed. 11:00 counts as inside and 13:00 as outside: start <= hour < end.
    const Case cases[] = {{12, 30, 0}, {11, 0, 0}, {17, 10, -1}, {13, 0, -1}, {10, 59, -1}, {23, 0, -1}};
    for (const Case& c : cases) {
        LobbyAt(c.hour, c.minute);
        EXPECT_EQ(Lobby()->GetCanAcquireStaminaIndex(), c.index) << c.hour << ":" << c.minute;
        EXPECT_EQ(Lobby()->IsCanAcquireStamina(), c.index >= 0) << c.hour << ":" << c.minute;
    }
}

TEST_F(LobbyModelTest, AWindowWithoutAFlagOrAFlagWithoutAWindowIsNeverClaimable) {
    ASSERT_TRUE(LobbyFlags({true}));
    LobbyAt(18, 0);
    EXPECT_FALSE(Lobby()->IsCanAcquireStamina()) << "the second window has no flag";

    // Three values: only the window 11-13; the trailing 17 opens nothing.
    auto* row = TemplateManager::GetInstance()->GetGlobal(147);
    ASSERT_NE(row, nullptr);
    // Edits the loaded row in place, so the model has to work from the table's present values. 17
    // is now a start without an end.
    row->repeatedvalue = {11, 13, 17};
    // Two open flags, so that at 18:00 only the missing window can be the reason for -1, not a
    // missing flag as above.
    ASSERT_TRUE(LobbyFlags({false, false}));
    LobbyAt(18, 0);
    EXPECT_EQ(Lobby()->GetCanAcquireStaminaIndex(), -1);
    // Noon still gives 0: an odd number of values costs only the unpaired one, not the complete
    // windows before it.
    LobbyAt(12, 0);
    EXPECT_EQ(Lobby()->GetCanAcquireStaminaIndex(), 0);
}

TEST_F(LobbyModelTest, AClaimSendsItsIndexAndTheReplySetsOnlyAFlagInRange) {
    ASSERT_TRUE(LobbyFlags({false, false}));
    LobbyAt(12, 30);
    const int32_t index = Lobby()->GetCanAcquireStaminaIndex();
    ASSERT_EQ(index, 0);
    MsgProxyManager::GetRequired<LobbyMsgProxy>()->SendAcquireStaminaREQ(index);
    Wait([&] { return !Sent<pb::PBDinnerBonusGetREQ>("PBDinnerBonusGetREQ").empty(); }, 10);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // The result of the wait above is not checked, so a request that never came is reported here,
    // before front() would be called on an empty vector.
    ASSERT_FALSE(Sent<pb::PBDinnerBonusGetREQ>("PBDinnerBonusGetREQ").empty());
    EXPECT_EQ(Sent<pb::PBDinnerBonusGetREQ>("PBDinnerBonusGetREQ").front()->idx, 0);

    int32_t refreshed = 0;
    // Added after the flags were delivered, so the count starts with the replies below. Unlike in
    // the first test, every refresh counts, whatever its type.
    Lobby()->AddDelegate("lobby-test", [&](const std::any&, const std::any&) { ++refreshed; });
    pb::PBDinnerBonusGetACK outside;
    // Two flags exist, so index 5 must neither write past the list nor lengthen it; the comparison
    // below would show a longer list.
    outside.idx = 5;
    ASSERT_TRUE(Deliver(outside));
    EXPECT_EQ(refreshed, 1) << "refreshed also for a window outside the list";
    EXPECT_EQ(Lobby()->GetDinnerBonusFlags(), (std::vector<bool>{false, false}));
    pb::PBDinnerBonusGetACK claimed;
    claimed.idx = 0;
    ASSERT_TRUE(Deliver(claimed));
    EXPECT_EQ(Lobby()->GetDinnerBonusFlags(), (std::vector<bool>{true, false}));
    // The clock still stands at 12:30, inside window 0, so only the flag just set can close it.
    EXPECT_FALSE(Lobby()->IsCanAcquireStamina());

    // A record of another type changes nothing and refreshes nobody.
    Lobby()->OnPBDinnerBonusGetACK(std::make_shared<pb::PBDinnerBonusInitNotify>());
    // An any that holds an int instead of a message must be ignored too. The count stays at 2: one
    // refresh for the reply out of range, one for the claim.
    Lobby()->OnPBDinnerBonusInitNotifyACK(std::any(7));
    EXPECT_EQ(refreshed, 2);
}

TEST_F(LobbyModelTest, BackgroundValuesComeFromTheTableAndAZeroOrMissingTimeReadsOne) {
    // The error counts below are exact, so earlier output has to go first; each getter is then
    // called just once.
    ClearConsole();
    EXPECT_FLOAT_EQ(Lobby()->GetBGMoveSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(Lobby()->GetBGMoveAdjustSpeed(), 0.75f);
    EXPECT_FLOAT_EQ(Lobby()->GetBGMoveTime(), 1.0f);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "BACKGROUND_MOVE_TIME is Zero!!"), 1);
    EXPECT_FLOAT_EQ(Lobby()->GetBGTimeReverse(), 1.0f);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "GLOBAL NO BACKGROUND_MOVE_TIME_REVERSE!!"), 1);
}

TEST_F(LobbyModelTest, AnItemLackNoticeShowsItsErrorTextWithTheItemName) {
    pb::PBItemLackNotify unknown;
    unknown.code = 4242;
    ASSERT_TRUE(Deliver(unknown));
    EXPECT_FALSE(ui()->IsInQueue(MsgBoxOkView::VIEW_NAME)) << "no ERROR_CODE row: nothing shows";

    // Traced through the tables: code 7100 finds text 7101, "Not enough {0}"; category 6 with id 2
    // finds name 7102, "Coins"; together they give "Not enough Coins".
    pb::PBItemLackNotify lack;
    lack.code = kLobbyLackCode;
    lack.category = 6;
    lack.id = 2;
    ASSERT_TRUE(Deliver(lack));
    UILogicView* box = UIManager::GetInstance()->FindView(MsgBoxOkView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    // The cast succeeds only if the view's parameter holds exactly this type; otherwise it gives
    // null, which the assert catches before the fields are read.
    const auto* data = std::any_cast<MsgBoxOkView::ParamData>(&box->externParam);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->mMsg, "Not enough Coins");
    EXPECT_EQ(data->buttonTextId, 49u);
    EXPECT_TRUE(data->mPlayAnimation);
}

TEST_F(LobbyModelTest, TheTiltStartsOnlyPastTheTutorialWithoutAnEnterAnimation) {
    Lobby()->StartGyro();
    Lobby()->StopGyro();  // no component: nothing to switch

    engine::Input::SetGyroscopePresent(true);
    engine::GameObject* camera = engine::GameObject::Create("LobbyCamera");
    // Adding the component is enough to register it: the lobby returns it with no other call in
    // between.
    auto* gyro = camera->AddComponent<GyroscopeCom>();
    ASSERT_EQ(Lobby()->GetGyro(), gyro);
    Lobby()->SetEnterState("New Animation_Phone");
    Lobby()->StartGyro();
    EXPECT_FALSE(gyro->IsCanControl()) << "under the phone's enter animation";
    // Entering clears the enter state that held the tilt back, so the same StartGyro call succeeds
    // afterwards.
    Lobby()->Enter();
    EXPECT_EQ(Lobby()->GetEnterState(), "");
    Lobby()->StartGyro();
    EXPECT_TRUE(gyro->IsCanControl());
    Lobby()->StopGyro();
    EXPECT_FALSE(gyro->IsCanControl());

    engine::DestroyImmediate(camera);
    EXPECT_EQ(Lobby()->GetGyro(), nullptr) << "gone with its scene";
    // The lobby has known a component by now, unlike at the top of the test; stopping must also
    // cope with one that has been destroyed.
    Lobby()->StopGyro();
}

TEST_F(LobbyModelTest, TheQuestionnaireButtonShowsWhenEnabledFromTheLevelOfGlobal101) {
    struct QuestionnaireCase {
        bool enabled;
        uint32_t global101;  // its value; 0 means at least level 1
        uint32_t level;
        bool shows;
    };
    auto user = ModelManager::GetRequired<UserDataModel>();
    // The level bound is inclusive: with 5 in the table, level 4 is refused and level 5 passes. A
    // 0 in the table acts as 1, so level 1 passes and level 0 does not. The first case has level
    // enough and fails on the switch alone.
    for (const QuestionnaireCase& c : {QuestionnaireCase{false, 5, 9, false}, QuestionnaireCase{true, 5, 4, false},
                                       QuestionnaireCase{true, 5, 5, true}, QuestionnaireCase{true, 0, 1, true},
                                       QuestionnaireCase{true, 0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.enabled) + " " + std::to_string(c.global101) + " " + std::to_string(c.level));
        ConfigManager::GetInstance()->InitGlobalConfig(std::string("<INITIAL><QUEST_ENABLE val=\"") +
                                                        (c.enabled ? "true" : "false") + "\"/></INITIAL>");
        TemplateManager::GetInstance()->GetGlobal(LobbyModel::kGlobalQuestionnaireLevel)->value = c.global101;
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->level = c.level;
        // Hands the role record straight to the model's handler, without the server, so the new
        // level is in place before the check.
        user->OnPBRoleInfoNOTIFY(role);
        EXPECT_EQ(Lobby()->IsShowQuestionnaire(), c.shows);
    }
    // The configuration is a singleton that outlives this test, and the last case leaves the
    // questionnaire enabled; without clearing, later tests in the same process would start with it
    // on.
    ConfigManager::GetInstance()->ClearAll();
}

}  // namespace
}  // namespace socialtest
