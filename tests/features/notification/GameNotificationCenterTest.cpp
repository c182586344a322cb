// The local-notification scheduler on a fake clock (the game's calendar at UTC+8): which kinds a
// pause hands to the platform under which switches, when a table reminder first fires and
// whether it repeats, the stamina, cafe-money and cabinet records, the stored lists and whose
// they are, and the one live component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/global/Constant.h"
#include "support/Journal.h"
#include "engine/Engine.h"
#include "engine/base/Thread.h"
#include "engine/device/PlayerPrefs.h"
#include "features/FeatureHooks.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CafeMoneyPrediction.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/notification/GameNotificationCenter.h"
#include "features/player/UserDataModel.h"
#include "platform/notify/LocalNotifier.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"
#include "support/ModuleLocks.h"

namespace {

using namespace client;
using Center = GameNotificationCenter;
using GameNotificationType = GameNotificationCenter::NotificationType;
using testsupport::UInt32s;

// A day of March 2024 at an hour of UTC+8, as a UTC instant.
int64_t E8(int32_t day, int32_t hour) {
    // The fields are filled in as if they were UTC and the eight hours are then taken off, which
    // gives the real instant. E8(6, 8), for example, is 00:00 UTC on 6 March.
    return TimeUtil::DateTimeToUnixTimestamp(DateTime::FromParts(2024, 3, day, hour, 0, 0, DateTime::Kind::Utc)) - 8 * 3600;
}
// 2024-03-05 10:00:00 at UTC+8 (02:00 UTC).
const int64_t kNotificationNow = E8(5, 10);

// A game state that does nothing on entry or exit, so a test can move the state manager to LAUNCH,
// LOGIN or LOBBY without starting what a real state would start.
class NoState : public IGameState {
public:
    void Enter() override {}
    void Leave() override {}
};

// One PUSHMESSAGE row. `timer` is the id of the Window that bounds the reminder, and title and
// body are text ids whose defaults are the "Evening tea" pair. Limit type 0 sets no condition; the
// tests use 1 for the player's level, 2 for the cafe's level and 3 for an open module, each with
// its number in limitParameter.
struct Push {
    uint32_t id;
    std::string time;
    uint32_t timer;
    uint32_t limitType = 0;
    uint32_t limitParameter = 0;
    uint32_t title = 501;
    uint32_t body = 502;
};

// One TIMER row, with year, month, day, hour, minute and second at UTC+8. The bounds stay plain
// number lists so that a test can also pass a list of five numbers or a 30 February.
struct Window {
    uint32_t id;
    UInt32s start;
    UInt32s end;
};

// Puts the scheduler on a clock the test can move. The usual path is LoadTables, then player and
// cafe data through SetRole and SetCafe, then Create, then Pause, which returns what reached the
// platform. The log, models, tables, state manager and notifier are reached through static calls
// and outlive a test, so SetUp and TearDown both reset much of that state.
class GameNotificationCenterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        Log::Init(engine::CurrentThreadId(), "", "", std::string(Constant::TrimChars), Log::EClientLogType::Log,
                  Log::EClientLogType::Log);
        FeatureHooks::Install();
        testsupport::Journal::Clear();
        // User, models and notifier are emptied at the start as well as in TearDown, so a test
        // does not depend on what ran before it in the same process.
        GameCore::ClearUser();
        ModelManager::ClearAll();
        platform::LocalNotifier::Reset();
        // The lambda reads mNow at each call, so a test moves time simply by changing that member.
        // It holds `this`, which is why TearDown has to replace it before the fixture is
        // destroyed.
        TimeUtil::SetDeviceClock([this] { return mNow; });
        TimeUtil::SetServerTimestamp(static_cast<uint32_t>(kNotificationNow));  // no server correction
        // The old manager goes before the factory is set, so the manager that SetState fetches
        // next is a new one and builds its states from NoState.
        GameStateManager::DeleteSelf();
        GameStateManager::SetStateFactory([](EGAMESTATE) { return std::make_shared<NoState>(); });
        // From LOGIN on, a pause builds the table reminders from the tables. In LAUNCH the stored
        // list is used instead, so the tests of that path change the state themselves.
        SetState(EGAMESTATE::LOGIN);
    }
    void TearDown() override {
        // The engine is reset first, while the models, tables, state manager and clock its
        // components may use still exist. The base class comes last, the reverse of SetUp.
        engine::Engine::Reset();
        platform::LocalNotifier::Reset();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        GameStateManager::DeleteSelf();
        GameStateManager::SetStateFactory({});
        TemplateManager::DeleteSelf();
        TextManager::DeleteSelf();
        // An empty function replaces the lambda that captured this fixture; left in place, it
        // would read mNow of a destroyed object.
        TimeUtil::SetDeviceClock({});
        testsupport::Journal::Clear();
        Log::Final();
        EngineTest::TearDown();
    }

    static void SetState(EGAMESTATE state) { GameStateManager::GetInstance()->ChangeState(state); }

    // The rows and texts every test has, plus the given reminders and windows.
    void LoadTables(const std::vector<Push>& rows = {}, const std::vector<Window>& windows = {}) {
        testsupport::TableFixture tables(mPackaged);
        // Module 40 starts out locked, which the limit of type 3 relies on. A test opens it with
        // LockModule(40, false).
        testsupport::AddModuleRow(tables, 40, testsupport::kLockedModuleLevel);
        // Columns by number: 2 is the id, 3 and 4 the title and body texts, 5 the time of day, 6
        // the TIMER row, 7 and 8 the limit and its parameter. Rows 1 and 2 have no time or window,
        // because stamina and cafe money get their moment from a calculation.
        auto& push = tables.Table("pushmessage.bytes");
        push.AddRow().UInt32(2, 1).UInt32(3, 601).UInt32(4, 602);  // stamina
        push.AddRow().UInt32(2, 2).UInt32(3, 701).UInt32(4, 702);  // cafe money
        for (const Push& p : rows)
            push.AddRow().UInt32(2, p.id).UInt32(3, p.title).UInt32(4, p.body).String(5, p.time).UInt32(6, p.timer)
                .UInt32(7, p.limitType).UInt32(8, p.limitParameter);
        auto& timer = tables.Table("timer.bytes");
        for (const Window& w : windows)
            timer.AddRow().UInt32(2, w.id).UInt32List(3, {1, 2, 3, 4, 5, 6, 7}).UInt32List(4, w.start).UInt32List(5, w.end);
        // GLOBAL row 10 holds the seconds one stamina point takes, 360.
        tables.Table("global.bytes").AddRow().UInt32(2, 10).UInt32(3, 360);
        // Level 12 caps stamina at 100. With 90 points the bar is full after (100 - 90) x 360 =
        // 3600 s.
        tables.Table("playerlv.bytes").AddRow().UInt32(2, 12).UInt32(3, 12).UInt32(6, 100);
        AddPredictionRows(tables);
        tables.Text(501, "Evening tea").Text(502, "The tea room opens").Text(601, "Stamina").Text(602, "Full again");
        tables.Text(701, "Cafe").Text(702, "The till is full").Text(1125, "Cabinet").Text(1122, "Sold out");
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        // ASSERT_TRUE needs a function that returns void, so this helper has to stay one. On
        // failure it leaves the helper, not the calling test.
        ASSERT_TRUE(tables.Load());
        // Drops whatever loading wrote to the console, so that ConsoleCount later counts only
        // messages the test itself caused.
        ClearConsole();
    }

    // Sends the role through the model's own message handler, as a server notice would. The
    // default level matches the one PLAYERLV row, and resource id 1 is the stamina that later
    // updates refer to.
    static void SetRole(uint32_t stamina, uint32_t level = 12) {
        auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
        role->level = level;
        role->stamina = std::make_shared<tvrprotocol::PBResourceData>();
        role->stamina->id = 1;
        role->stamina->value = stamina;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }
    // The rows of the gold prediction: at cafe level 5 one guest type arrives every 10 s x 3 and
    // orders the menu's main course (price 100) at 0.5, 50 gold a visit; the box holds 1,000, so
    // an empty box fills in 20 visits, 600 s.
    static void AddPredictionRows(testsupport::TableFixture& tables) {
        // The rows hang together by their keys: CAFELV names guest group 40, CGROUP 40 names guest
        // 7001, and FGROUP 10 contains food 101, which SetCafe puts on the menu. Changing one key
        // means changing its partner, or the 600 s no longer come out.
        tables.Table("popularity.bytes").AddRow().UInt32(2, 1).UInt32(3, 3).Float(5, 3.0f);
        tables.Table("deluxe.bytes").AddRow().UInt32(2, 1);
        tables.Table("cafelv.bytes").AddRow().UInt32(2, 1).UInt32(3, 5).UInt32(8, 1000).UInt32(9, 40);
        tables.Table("cgroup.bytes").AddRow().UInt32(2, 40).Float(3, 10.0f).UInt32List(4, {7001}).UInt32List(5, {1});
        tables.Table("guest.bytes").AddRow().UInt32(2, 7001).FloatList(4, {0, 0, 0.5f}).UInt32List(5, {0, 0, 1});
        tables.Table("food.bytes").AddRow().UInt32(2, 101).UInt32(5, 1).UInt32(7, 100);
        tables.Table("fgroup.bytes").AddRow().UInt32(2, 10).UInt32List(3, {101}).UInt32(4, 2);
    }
    // The cafe record; with a menu, the main course of the prediction rows is on it.
    static void SetCafe(int32_t level, int32_t popularityLevel = 3, int32_t gold = 0, bool menu = false) {
        if (menu) {
            // The menu goes in before the cafe data, because setting the cafe data refreshes the
            // gold reminder and the prediction needs the dish by then. Group 10, food 101 and type
            // 2 repeat the FGROUP row.
            auto init = std::make_shared<tvrprotocol::PBFoodInitNOTIFY>();
            auto dish = std::make_shared<tvrprotocol::PBCafeFood>();
            dish->fGroupId = 10;
            dish->foodId = 101;
            init->foods.push_back(dish);
            auto slot = std::make_shared<tvrprotocol::PBCafeMenuFood>();
            slot->type = 2;
            slot->fGroupId = 10;
            init->menu.push_back(slot);
            ModelManager::GetRequired<UserDataModel>()->OnPBFoodInitNOTIFY(init);
        }
        auto cafe = std::make_shared<tvrprotocol::PBCafeData>();
        cafe->level = level;
        cafe->popularityLevel = popularityLevel;
        // Gold already in the box shortens the wait; at 1000 the box of level 5 is full and there
        // is nothing left to predict.
        cafe->current_gold = gold;
        ModelManager::GetRequired<CoffeeBuildModule>()->SetPBCafeData(cafe);
    }

    // AddComponent runs Awake at once, so its effects, such as withdrawn notifications or the
    // complaint about a repeated instance, can be checked right after Create without stepping the
    // engine.
    Center* Create(const std::string& name = "notifications") {
        return engine::GameObject::Create(name)->AddComponent<Center>();
    }
    // The application goes to the background; what it registered.
    static std::vector<platform::LocalNotificationRequest> Pause() {
        // Earlier calls are dropped first, so the result holds the registrations of this pause
        // alone. Tests may pause several times in a row without resuming in between.
        platform::LocalNotifier::ClearCalls();
        engine::Engine::Pause(true);
        return platform::LocalNotifier::Registrations();
    }
    // Keeps the order of registration, so a comparison with a list of titles also checks that
    // table reminders come before stamina.
    static std::vector<std::string> Titles(const std::vector<platform::LocalNotificationRequest>& sent) {
        std::vector<std::string> out;
        for (const auto& r : sent) out.push_back(r.title);
        return out;
    }

    // The device time in UTC seconds. googletest builds a new fixture for each test, so a change
    // made by one test does not reach the next.
    int64_t mNow = kNotificationNow;
};

TEST_F(GameNotificationCenterTest, TheSwitchesChooseTheKinds) {
    LoadTables({{10, "20:00:00", 7}}, {{7, {2024, 3, 1, 0, 0, 0}, {2024, 3, 20, 0, 0, 0}}});
    SetRole(90);
    Center* center = Create();
    // The stamina record has to be stored before the pause, which only reads it. The table
    // reminder needs no such step, as the pause builds it.
    center->RefreshStaminaFullNotificationData();

    // This switch takes away the table reminder and leaves stamina alone; each switch governs its
    // own kind.
    engine::PlayerPrefs::SetInt("PREFS_SYS_NOTIFY_ENABLED", 0);
    EXPECT_EQ(Titles(Pause()), (std::vector<std::string>{"Stamina"}));

    // The spelling STANIMA is part of the stored key. Correcting it here would set a key that the
    // scheduler does not read.
    engine::PlayerPrefs::SetInt("PREFS_STANIMA_NOTIFY_ENABLED", 0);
    EXPECT_TRUE(Pause().empty());

    // A switch that was never stored counts as on, so with both keys deleted both kinds come back.
    engine::PlayerPrefs::DeleteKey("PREFS_SYS_NOTIFY_ENABLED");
    engine::PlayerPrefs::DeleteKey("PREFS_STANIMA_NOTIFY_ENABLED");
    EXPECT_EQ(Titles(Pause()), (std::vector<std::string>{"Evening tea", "Stamina"}));
}

// Each case pairs one reminder with one window, at 10:00 on 5 March. The reminder takes the first
// occurrence of its time of day that is still ahead and inside the window. For 20:00 with the
// window open that is ten hours away, a delay of 36,000,000 ms.
TEST_F(GameNotificationCenterTest, FirstOccurrenceOfATableReminder) {
    struct Case {
        const char* what;
        UInt32s start, end;
        const char* time;
        int64_t fire;  // UTC
        // 86,400,000 ms is one day. 0 means a single firing: with a window that closes on 6 March
        // at 09:00, 08:00 that day fits, but 08:00 on the 7th is already outside.
        int64_t repeatMs;
    } cases[] = {
        {"opens tomorrow 00:00, 20:00 is tomorrow 12:00 UTC", {2024, 3, 6, 0, 0, 0}, {2024, 3, 20, 0, 0, 0}, "20:00:00",
         TimeUtil::DateTimeToUnixTimestamp(DateTime::FromParts(2024, 3, 6, 12, 0, 0, DateTime::Kind::Utc)), 86400000},
        {"opens tomorrow 21:00: a day later", {2024, 3, 6, 21, 0, 0}, {2024, 3, 20, 0, 0, 0}, "20:00:00", E8(7, 20),
         86400000},
        {"open, later today", {2024, 3, 1, 0, 0, 0}, {2024, 3, 20, 0, 0, 0}, "20:00", E8(5, 20), 86400000},
        {"open, today's time passed: tomorrow", {2024, 3, 1, 0, 0, 0}, {2024, 3, 20, 0, 0, 0}, "8:00:00", E8(6, 8),
         86400000},
        {"tomorrow is the last day: once", {2024, 3, 1, 0, 0, 0}, {2024, 3, 6, 9, 0, 0}, "08:00:00", E8(6, 8), 0},
        {"a whole date: its time of day", {2024, 3, 6, 0, 0, 0}, {2024, 3, 20, 0, 0, 0}, "2019-01-01 20:00:00",
         E8(6, 20), 86400000},
    };
    // Each round loads its own tables and creates its own component. The trace names the case in
    // any failure message, as the line number is the same for all of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadTables({{10, c.time, 7}}, {{7, c.start, c.end}});
        Center* center = Create();
        auto sent = Pause();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].title, "Evening tea");
        EXPECT_EQ(sent[0].body, "The tea room opens");
        // The clock stands still at kNotificationNow, so the delay can be compared exactly, in
        // milliseconds.
        EXPECT_EQ(sent[0].delayMs, (c.fire - kNotificationNow) * 1000);
        EXPECT_EQ(sent[0].repeatIntervalMs, c.repeatMs);
        // Stored in the device's local time, to the second.
        auto stored = Center::GetNotificationListFromPrefsByType(GameNotificationType::Template);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].FireDate().ticks, TimeUtil::UnixTimestampToDateTimeLocal(c.fire).ticks);
        // The component must be gone before the next round, since a second one beside a live one
        // stays inert and would register nothing.
        engine::DestroyImmediate(center->gameObject());
    }
}

TEST_F(GameNotificationCenterTest, RowsThatYieldNoReminder) {
    LoadTables(
        {
            {10, "20:00:00", 7},         // the last day's 20:00 is after the close: window holds nothing
            {11, "20:00:00", 8},         // closed already
            {12, "25:00", 9},            // no time of day
            {13, "20:00:00", 99},        // no TIMER row
            {14, "20:00:00", 9, 4, 0},   // unknown limit
            {15, "20:00:00", 10},        // a start that is no calendar time
            {16, "20:00:00", 11},        // start of five numbers
            {17, "20:00:00", 9, 1, 13},  // level 12 < 13
            {18, "20:00:00", 9, 3, 40},  // module 40 not open
            {19, "20:00:00", 9, 2, 6},   // cafe level 5 < 6
        },
        {{7, {2024, 3, 6, 0, 0, 0}, {2024, 3, 7, 19, 0, 0}},
         {8, {2024, 2, 1, 0, 0, 0}, {2024, 3, 4, 0, 0, 0}},
         {9, {2024, 3, 1, 0, 0, 0}, {2024, 3, 20, 0, 0, 0}},
         {10, {2024, 2, 30, 0, 0, 0}, {2024, 3, 20, 0, 0, 0}},
         {11, {2024, 3, 1, 0, 0}, {2024, 3, 20, 0, 0, 0}}});
    // The stamina bar is full and the cafe has no menu, so neither of those kinds adds a reminder
    // and the empty result speaks for the table rows alone.
    SetRole(100);
    SetCafe(5);
    Create();
    EXPECT_TRUE(Pause().empty());
    // When no row yields a reminder, the stored list becomes the empty string.
    EXPECT_EQ(Center::GetNotificationPrefs(GameNotificationType::Template), "");
    // The messages are counted after exactly one pause. The later pause goes through the rows
    // again, so these checks have to stay before it.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PUSHMESSAGE limit_type == 4 ???????"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "no calendar time: 2024;2;30;0;0;0"), 1);

    // The limits lifted: level reached, module open, cafe grown.
    SetRole(100, 13);
    testsupport::LockModule(40, false);
    SetCafe(6);
    // Rows 17, 18 and 19 now pass. Level 13 meets a limit of 13 and cafe level 6 a limit of 6, so
    // reaching the number is enough. The limits are tested anew at each pause, with no need to
    // recreate the component.
    EXPECT_EQ(Pause().size(), 3u);
}

// While the cafe data has not arrived, a cafe limit is ignored, even one of 50. Once there is data
// the level is compared as a signed number: -1 is below 50, whereas read as unsigned it would be
// 4,294,967,295 and pass. A null row counts as limited.
TEST_F(GameNotificationCenterTest, CafeLimitBeforeTheCafeDataDoesNotLimit) {
    LoadTables({{10, "20:00:00", 9, 2, 50}}, {{9, {2024, 3, 1, 0, 0, 0}, {2024, 3, 20, 0, 0, 0}}});
    Create();
    EXPECT_EQ(Pause().size(), 1u);
    SetCafe(-1);  // a negative level is below every limit
    EXPECT_TRUE(Pause().empty());
    EXPECT_TRUE(Center::IsLimited(nullptr));
}

TEST_F(GameNotificationCenterTest, BeforeLoginTheStoredTemplateListIsUsedUnchanged) {
    LoadTables({{10, "20:00:00", 9}}, {{9, {2024, 3, 1, 0, 0, 0}, {2024, 3, 20, 0, 0, 0}}});
    const std::string earlier = LocalNotification::NotificationData("Earlier", "Run", 600u, true).ToString();
    // Written before the component exists, as if left by an earlier session. In LAUNCH the pause
    // registers exactly this list and must not rewrite it.
    Center::SetNotificationPrefs(GameNotificationType::Template, earlier);
    SetState(EGAMESTATE::LAUNCH);
    Create();
    EXPECT_EQ(Titles(Pause()), (std::vector<std::string>{"Earlier"}));
    EXPECT_EQ(Center::GetNotificationPrefs(GameNotificationType::Template), earlier);

    // In LOBBY the list is built from the tables again, and the result takes the place of
    // "Earlier".
    SetState(EGAMESTATE::LOBBY);
    EXPECT_EQ(Titles(Pause()), (std::vector<std::string>{"Evening tea"}));
}

TEST_F(GameNotificationCenterTest, StaminaRecord) {
    LoadTables();
    SetRole(90);  // of 100, 360 s a point
    Center* center = Create();
    center->RefreshStaminaFullNotificationData();
    engine::PlayerPrefs::Reload();  // on disk, for a run that starts after the process was ended
    auto stored = Center::GetNotificationListFromPrefsByType(GameNotificationType::StaminaFull);
    ASSERT_EQ(stored.size(), 1u);
    // Ten points are missing, at 360 s each.
    EXPECT_EQ(stored[0].FireDelaySeconds(), 3600u);

    // 5400 s have gone by against a delay of 3600 s, so the reminder is 1800 s late. It is still
    // sent, with the delay held at 0 instead of turning negative.
    mNow += 5400;  // half an hour past its fire time when the player leaves
    auto sent = Pause();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].title, "Stamina");
    EXPECT_EQ(sent[0].delayMs, 0);
    EXPECT_EQ(sent[0].repeatIntervalMs, 0);

    // With a full bar the refresh empties the stored record, which also keeps the next pause from
    // sending the old one.
    SetRole(100);
    center->RefreshStaminaFullNotificationData();
    EXPECT_EQ(Center::GetNotificationPrefs(GameNotificationType::StaminaFull), "");
    EXPECT_TRUE(Pause().empty());
}

TEST_F(GameNotificationCenterTest, AStaminaUpdateOfThePlayersDataReschedulesTheRecord) {
    LoadTables();
    SetRole(90);  // of 100, 360 s a point
    Create();
    auto update = [](uint32_t stamina) {
        auto notice = std::make_shared<tvrprotocol::PBUpdateResourceNOTIFY>();
        auto entry = std::make_shared<tvrprotocol::PBResourceData>();
        // Type 6 with id 1 marks the entry as the player's stamina. The test never calls the
        // refresh itself; the model's update has to set it off.
        entry->type = 6;
        entry->id = 1;
        entry->value = stamina;
        notice->resource.push_back(entry);
        ModelManager::GetRequired<UserDataModel>()->OnPBUpdateResourceNOTIFY(notice);
    };
    update(95);
    auto stored = Center::GetNotificationListFromPrefsByType(GameNotificationType::StaminaFull);
    ASSERT_EQ(stored.size(), 1u);
    // (100 - 95) x 360 = 1800.
    EXPECT_EQ(stored[0].FireDelaySeconds(), 1800u) << "five points short";
    update(100);
    EXPECT_EQ(Center::GetNotificationPrefs(GameNotificationType::StaminaFull), "") << "full: nothing to remind of";
}

TEST_F(GameNotificationCenterTest, MissingRowsKeepTheStoredEntry) {
    // The tables are built by hand because LoadTables would add the very rows whose absence is
    // tested. The level and prediction rows stay, so the refreshes fail on the missing rows and
    // not earlier.
    testsupport::TableFixture tables(mPackaged);  // no GLOBAL row 10, no PUSHMESSAGE rows
    tables.Table("playerlv.bytes").AddRow().UInt32(2, 12).UInt32(3, 12).UInt32(6, 100);
    AddPredictionRows(tables);
    ASSERT_TRUE(tables.Load());
    SetRole(50);
    // Plain words instead of real records are enough here, as the point is that a refresh which
    // cannot finish leaves the stored string untouched and does not clear it.
    Center::SetNotificationPrefs(GameNotificationType::StaminaFull, "kept");
    Center::SetNotificationPrefs(GameNotificationType::CafeMoneyFull, "kept too");
    Center::SetNotificationPrefs(GameNotificationType::HangUpCapboard, "kept three");
    Center* center = Create();
    ClearConsole();
    center->RefreshStaminaFullNotificationData();
    // Has to run before SetCafe, as the missing cafe data is what ends this refresh and logs the
    // second message counted below.
    center->RefreshHangUpCapboardNotificationData();  // before the cafe record
    SetCafe(5, 3, 0, true);  // the cafe record refreshes the gold reminder: the prediction gives 600 s
    EXPECT_EQ(Center::GetNotificationPrefs(GameNotificationType::StaminaFull), "kept");
    EXPECT_EQ(Center::GetNotificationPrefs(GameNotificationType::CafeMoneyFull), "kept too");
    EXPECT_EQ(Center::GetNotificationPrefs(GameNotificationType::HangUpCapboard), "kept three");
    // Exactly one message shows that setting the cafe data refreshed the gold reminder once,
    // without a direct call in the test.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PUSHMESSAGE 2 is null!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "the cafe data is null!"), 1);
}

TEST_F(GameNotificationCenterTest, CafeMoneyAndCabinetRecords) {
    LoadTables();
    SetCafe(5, 3, 0, true);
    Center* center = Create();
    center->RefreshCafeMoneyFullNotificationData();
    center->RefreshHangUpCapboardNotificationData();
    // The raw string is parsed here because the lookup by type returns an empty list for the
    // cabinet, although a record is stored.
    auto cabinet = LocalNotification::NotificationData::ListFromString(Center::GetNotificationPrefs(GameNotificationType::HangUpCapboard));
    ASSERT_EQ(cabinet.size(), 1u);
    EXPECT_EQ(cabinet[0].Title(), "Cabinet");
    // The cabinet follows the same prediction as the till: 1000 gold at 50 a visit is 20 visits,
    // 30 s apart.
    EXPECT_EQ(cabinet[0].FireDelaySeconds(), 600u);
    EXPECT_TRUE(Center::GetNotificationListFromPrefsByType(GameNotificationType::HangUpCapboard).empty());  // stored, never registered

    auto sent = Pause();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].title, "Cafe");
    EXPECT_EQ(sent[0].body, "The till is full");
    EXPECT_EQ(sent[0].delayMs, 600000);

    // Setting the cafe data refreshes the gold record by itself, so the reminder is gone before
    // the explicit refreshes below.
    SetCafe(5, 3, 1000, true);  // the box is full
    EXPECT_TRUE(Pause().empty());

    center->RefreshCafeMoneyFullNotificationData();
    center->RefreshHangUpCapboardNotificationData();
    EXPECT_EQ(Center::GetNotificationPrefs(GameNotificationType::CafeMoneyFull), "");
    EXPECT_EQ(Center::GetNotificationPrefs(GameNotificationType::HangUpCapboard), "");
}

TEST_F(GameNotificationCenterTest, ResumeAndStartWithdrawEverything) {
    LoadTables();
    // An empty request is enough to leave something pending. Creating the component has to
    // withdraw it.
    platform::LocalNotifier::Register({});  // left by an earlier run
    Create();
    EXPECT_TRUE(platform::LocalNotifier::Pending().empty());

    SetRole(10);
    Center::Instance()->RefreshStaminaFullNotificationData();
    EXPECT_EQ(Pause().size(), 1u);
    EXPECT_EQ(platform::LocalNotifier::Pending().size(), 1u);
    // Coming back to the foreground withdraws what the pause had registered, so no reminder
    // appears while the player is in the game.
    engine::Engine::Pause(false);
    EXPECT_TRUE(platform::LocalNotifier::Pending().empty());
    EXPECT_EQ(platform::LocalNotifier::Calls().back().method, "ClearAll");
}

// The first component alone owns the instance and reacts to pauses. A second one logs an error and
// does nothing further: it neither withdraws what is pending nor doubles the registrations.
TEST_F(GameNotificationCenterTest, ASecondComponentStaysInert) {
    LoadTables();
    SetRole(10);
    Center* first = Create();
    first->RefreshStaminaFullNotificationData();
    // Empties the record of calls, so that any call found after the second Create could only come
    // from the second component.
    platform::LocalNotifier::ClearCalls();
    Center* second = Create("again");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "GameNotificationCenter.Awake: Repeated instance!"), 1);
    EXPECT_EQ(Center::Instance(), first);
    EXPECT_TRUE(platform::LocalNotifier::Calls().empty());  // it cleared nothing
    EXPECT_EQ(Pause().size(), 1u);                          // nor does it register twice
    (void)second;

    // Destroying the owner leaves no instance at all; the second component is still there but does
    // not move up.
    engine::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Center::Instance(), nullptr);
}

TEST_F(GameNotificationCenterTest, ListsOfAnotherAccountAreForgottenAtItsLogin) {
    LoadTables({{10, "20:00:00", 9}}, {{9, {2024, 3, 1, 0, 0, 0}, {2024, 3, 20, 0, 0, 0}}});
    // The account is set before anything is stored, so the lists belong to "alice".
    GameCore::SetUID("alice");
    SetRole(10);
    Center* center = Create();
    center->RefreshStaminaFullNotificationData();
    EXPECT_EQ(Titles(Pause()), (std::vector<std::string>{"Evening tea", "Stamina"}));

    GameCore::ClearUser();  // logged out: the lists stay
    // In LAUNCH the table list is read back and not rebuilt, so this pause and the next show what
    // happens to the stored lists themselves.
    SetState(EGAMESTATE::LAUNCH);
    EXPECT_EQ(Titles(Pause()), (std::vector<std::string>{"Evening tea", "Stamina"}));

    GameCore::SetUID("bob");  // another account logs in
    // With a different account the next pause sends nothing and all four lists end up empty, the
    // cabinet's included. Otherwise "bob" would get reminders about the stamina of "alice".
    EXPECT_TRUE(Pause().empty());
    for (GameNotificationType type : {GameNotificationType::Template, GameNotificationType::StaminaFull, GameNotificationType::CafeMoneyFull, GameNotificationType::HangUpCapboard})
        EXPECT_EQ(Center::GetNotificationPrefs(type), "");

    // From LOGIN on, the new account gets lists of its own: the table reminder from the pause,
    // stamina from the refresh.
    SetState(EGAMESTATE::LOGIN);
    center->RefreshStaminaFullNotificationData();
    EXPECT_EQ(Titles(Pause()), (std::vector<std::string>{"Evening tea", "Stamina"}));
}

// A list converts only if it has exactly six numbers that form a real date and time. 29 February
// passes in 2024, a leap year, and fails in 2023; hour 24 and month 0 fail too.
TEST_F(GameNotificationCenterTest, ToDateTimeTakesSixCalendarNumbers) {
    DateTime dt;
    const UInt32s good{2024, 2, 29, 23, 59, 58};
    ASSERT_TRUE(Center::ToDateTime(&good, dt));
    EXPECT_EQ(TimeUtil::FormatDateTime(dt), "2024-02-29 23:59:58");
    const UInt32s five{2024, 2, 29, 23, 59};
    const UInt32s badDay{2023, 2, 29, 0, 0, 0};
    const UInt32s badHour{2024, 1, 1, 24, 0, 0};
    const UInt32s zeroMonth{2024, 0, 1, 0, 0, 0};
    // The cast gives the null entry the same type as the addresses beside it, without which the
    // type of the braced list could not be deduced.
    for (const UInt32s* list : {static_cast<const UInt32s*>(nullptr), &five, &badDay, &badHour, &zeroMonth}) {
        // A value other than zero is put in first, so the check below proves that a failed
        // conversion resets the result.
        dt.ticks = 5;
        EXPECT_FALSE(Center::ToDateTime(list, dt));
        EXPECT_EQ(dt.ticks, 0);
    }
}

}  // namespace
