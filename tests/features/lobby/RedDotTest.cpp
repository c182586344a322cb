// The red dots: the server's counters through the game server and the codec, the client kinds
// answered by their models with their parameters and module gates, and the badge that sums them,
// listens to the models of its kinds and shows its dot and number.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/lobbystate/RedDotModel.h"
#include "features/phone/FaceTimeModel.h"
#include "features/reddot/RedDotComp.h"
#include "features/social/SocialFixture.h"
#include "support/ModuleLocks.h"
#include "ui/framework/Bundle.h"

namespace socialtest {
namespace {

// Server counters enter through real messages, client kinds through the feature hooks or the
// models, and both are read back from the red dot model. The helpers count its events, so a test
// can tell a stored value from one that was also announced. The badge tests further down build on
// this fixture.
class RedDotTest : public SocialTest {
protected:
    void AddRows() override {
        // Rows for the three modules the tests lock and unlock; the gate treats a module without a
        // row as open.
        for (uint32_t module : {1u, 2u, 3u}) testsupport::AddModuleRow(*mTables, module);
    }
    void TearDown() override {
        FeatureHooks::Install();  // the recording hooks some tests put in
        SocialTest::TearDown();
    }
    // Looks the model up on each call and keeps no pointer, because one test drops all models and
    // continues with the new one.
    std::shared_ptr<RedDotModel> Dots() { return ModelManager::GetRequired<RedDotModel>(); }
    // Counts the red-dot model's events 100.
    void CountServerEvents() {
        // The pointer form of any_cast gives null for another type instead of throwing, so events
        // of a different shape are passed over.
        Dots()->AddDelegate("reddot-test", [this](const std::any& ty, const std::any&) {
            if (const auto* v = std::any_cast<int32_t>(&ty); v && *v == RedDotModel::kServerRedDotChanged) ++mServerEvents;
        });
    }
    // Sends one server counter through the whole message path. Callers assert the result before
    // they look at the model.
    bool Push(uint32_t id, uint32_t num) {
        pb::PBServerEventNOTIFY notify;
        notify.id = id;
        notify.num = num;
        return Deliver(notify);
    }
    static std::any RedDotBundle(std::initializer_list<std::pair<const char*, uint32_t>> values) {
        // The values are stored as uint32_t, the type the model expects for its parameters. The
        // any holds a shared_ptr to the bundle, not the bundle itself.
        auto bundle = std::make_shared<Bundle>();
        for (const auto& [key, value] : values) bundle->SetValue(key, value);
        return bundle;
    }
    int mServerEvents = 0;
};

TEST_F(RedDotTest, ServerPushesReplaceTheirIdsCounterAndEachRaisesEvent100) {
    CountServerEvents();
    ASSERT_TRUE(Push(102, 3));
    EXPECT_EQ(Dots()->GetServerRedDot(102), 3);
    // A push replaces the counter and does not add to it: 3 followed by 0 reads 0. The zero raises
    // the event as well, hence two events.
    ASSERT_TRUE(Push(102, 0));
    EXPECT_EQ(Dots()->GetServerRedDot(102), 0);
    EXPECT_EQ(mServerEvents, 2);
    ASSERT_TRUE(Push(777, 5)) << "an id no client code names is kept the same way";
    EXPECT_EQ(Dots()->GetServerRedDot(777), 5);
    EXPECT_EQ(Dots()->GetServerRedDot(101), 0) << "never pushed";
    Dots()->OnServerEventNOTIFY(nullptr);
    // The three events are the two pushes of 102 and the one of 777; the null record adds none.
    EXPECT_EQ(mServerEvents, 3) << "a missing record is ignored";
}

TEST_F(RedDotTest, OnlyACounterTheServerPushedCanBeSetAndResetEmptiesThem) {
    CountServerEvents();
    // The server has not pushed 103 yet, so the call must neither create a counter nor raise an
    // event.
    Dots()->SetServerRedDot(103, 5);
    EXPECT_EQ(Dots()->GetServerRedDot(103), 0);
    EXPECT_EQ(mServerEvents, 0) << "no counter is made on the client";
    ASSERT_TRUE(Push(103, 2));
    // This overload takes the named type, which addresses the same counter as id 103.
    Dots()->SetServerRedDot(ServerRedDotType::ORDER_REWARD_NOTIFY, 0);
    EXPECT_EQ(Dots()->GetServerRedDot(103), 0);
    // A counter at zero still exists and can be set again, unlike one that Reset has removed.
    Dots()->SetServerRedDot(103, 4);
    EXPECT_EQ(Dots()->GetServerRedDot(103), 4);
    // One event from the push and one from each of the two accepted sets.
    EXPECT_EQ(mServerEvents, 3);
    Dots()->Reset();
    EXPECT_EQ(Dots()->GetServerRedDot(103), 0);
    Dots()->SetServerRedDot(103, 1);
    EXPECT_EQ(Dots()->GetServerRedDot(103), 0) << "reset: the counter is gone";
}

TEST_F(RedDotTest, AfterTheModelsAreDroppedAtLoginPushesReachTheNewModel) {
    ASSERT_TRUE(Push(100, 1));
    // Drops the model that received the first push. The next lookup creates a fresh one, which has
    // to be reached by later messages.
    ModelManager::ClearAll();
    CountServerEvents();  // on the new model
    pb::PBServerEventNOTIFY notify;
    notify.id = 100;
    notify.num = 6;
    // The frame is sent directly and the wait is for the new model's event, so the test ends only
    // when the push has arrived at that model or the time is up.
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(notify)));
    ASSERT_TRUE(Wait([this] { return mServerEvents == 1; }, 10));
    EXPECT_EQ(Dots()->GetServerRedDot(100), 6);
}

TEST_F(RedDotTest, KindsAreAnsweredByTheirModels) {
    EXPECT_EQ(Dots()->GetRedDot(ERedDotType::Mail_Unread, {}), 0) << "no unread mail";
    // Four mails are unread, yet the kind answers 1: it only says that something is waiting.
    ModelManager::GetRequired<MailModel>()->OnLoginMailUnreadNOTIFY(4);
    EXPECT_EQ(Dots()->GetRedDot(ERedDotType::Mail_Unread, {}), 1) << "a flag, not the number of mails";
    EXPECT_EQ(Dots()->GetRedDot(static_cast<ERedDotType>(999), {}), 0) << "an unknown kind";
}

TEST_F(RedDotTest, TheTalesBoxAndTaskKindsNeverShowWhateverTheBookHolds) {
    std::vector<ERedDotType> asked;
    // The hook would answer 1 to anything, so a 0 can only mean that the model did not ask it. The
    // recorded list confirms that.
    RedDotModel::sFeatureRedDotHook.Install([&](ERedDotType type, uint32_t, uint32_t) {
        asked.push_back(type);
        return 1;
    });
    EXPECT_EQ(Dots()->GetRedDot(ERedDotType::Tales_BoxReward, {}), 0);
    EXPECT_EQ(Dots()->GetRedDot(ERedDotType::Tales_TaskReward, {}), 0);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Dots()->GetRedDot(ERedDotType::Tales_Reward, {}), 1) << "the book's own kind asks";
}

TEST_F(RedDotTest, TheCafesUnlockCountWaitsForTheCafeModule) {
    // Answers 3 for this single kind, so the check after unlocking shows that the number passes
    // through and is not cut down to a flag.
    RedDotModel::sFeatureRedDotHook.Install([](ERedDotType type, uint32_t, uint32_t) {
        return type == ERedDotType::CAFE_DISHANDEQUIPMENT ? 3 : 0;
    });
    testsupport::LockModule(RedDotModel::kCafeModule, true);
    EXPECT_EQ(Dots()->GetRedDot(ERedDotType::CAFE_DISHANDEQUIPMENT, {}), 0);
    testsupport::LockModule(RedDotModel::kCafeModule, false);
    EXPECT_EQ(Dots()->GetRedDot(ERedDotType::CAFE_DISHANDEQUIPMENT, {}), 3) << "a count";
}

TEST_F(RedDotTest, KindsWithAParameterAnswerZeroUntilItHasTheRightShape) {
    std::vector<std::tuple<ERedDotType, uint32_t, uint32_t>> asked;
    // Records every question with its two parameters and always answers 1. An answer of 0 in the
    // table therefore comes from the model's own check of the parameter.
    RedDotModel::sFeatureRedDotHook.Install([&](ERedDotType type, uint32_t a, uint32_t b) {
        asked.emplace_back(type, a, b);
        return 1;
    });
    // One row gives the kind, the parameter passed in and the expected answer; a and b are what
    // the hook should receive, and they are not looked at when the answer is 0.
    struct Case {
        ERedDotType type;
        std::any param;
        int32_t answer;
        uint32_t a, b;
    };
    using T = ERedDotType;
    // A single parameter must be a uint32_t: 4u passes, while the int 4 and the string "305" do
    // not. Kinds with two parameters need a bundle with both of their own keys, so a missing key,
    // other key names, a bare number or a null bundle all give 0.
    const Case cases[] = {
        {T::ACTIVITY_TOGGLE, {}, 0, 0, 0},
        {T::ACTIVITY_TOGGLE, std::any(4), 0, 0, 0},  // signed: the wrong shape
        {T::ACTIVITY_TOGGLE, std::any(4u), 1, 4, 0},
        {T::BONUSSHOP, std::any(305u), 1, 305, 0},
        {T::ACTIVITY_BANNER, std::any(std::string("305")), 0, 0, 0},
        {T::STAGE_ENTRY_Toggle, std::any(9u), 1, 9, 0},
        {T::BONUSSHOP_TOGGLE, RedDotBundle({{"activityId", 305}, {"bonusMainId", 2}}), 1, 305, 2},
        {T::BONUSSHOP_TOGGLE, RedDotBundle({{"activityId", 305}}), 0, 0, 0},
        {T::BONUSSHOP_TOGGLE, std::any(305u), 0, 0, 0},
        {T::STAGE_ENTRY_SingleBoxReward, RedDotBundle({{"sceId", 3}, {"index", 1}}), 1, 3, 1},
        {T::STAGE_ENTRY_SingleBoxReward, RedDotBundle({{"ccPeopleId", 3}, {"ccPlaceId", 1}}), 0, 0, 0},
        {T::STAGE_ENTRY_SingleBoxReward, std::any(std::shared_ptr<Bundle>()), 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The record is emptied for each case, so the size check below counts only the question of
        // this one.
        asked.clear();
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Dots()->GetRedDot(c.type, c.param), c.answer);
        if (c.answer == 0) {
            EXPECT_TRUE(asked.empty()) << "the owner is not asked without a parameter";
        } else {
            ASSERT_EQ(asked.size(), 1u);
            // Kind and parameters are compared together, which would also catch two values passed
            // in the wrong order.
            EXPECT_EQ(asked[0], std::make_tuple(c.type, c.a, c.b));
        }
    }
}

TEST_F(RedDotTest, ABadgeAsksTheOwningModelAndRefreshesOnItsEvents) {
    engine::GameObject* button = engine::GameObject::Create("button_mail");
    // The badge is set up while its object is inactive, so its activation already finds the
    // settings and the dot.
    button->SetActive(false);
    engine::GameObject* dot = engine::GameObject::Create("RedDot");
    dot->transform()->SetParent(button->transform());
    auto* badge = button->AddComponent<RedDotComp>();
    badge->settings = {{ERedDotType::Mail_Unread, {}, false}};
    badge->m_RedDotGobj = dot;
    button->SetActive(true);
    EXPECT_FALSE(dot->activeSelf());
    // No refresh is called by the test. The dot can appear only because the badge listens to the
    // mail model and asks for the count again.
    ModelManager::GetRequired<MailModel>()->OnLoginMailUnreadNOTIFY(2);  // the mail model tells its listeners
    EXPECT_TRUE(dot->activeSelf());
}

// ---- the badge

class RedDotBadgeTest : public RedDotTest {
protected:
    void SetUp() override {
        RedDotTest::SetUp();
        // Replaces the real lookup with a table, so badge tests choose the answers freely. Each
        // question is counted: a refresh asks once per setting that is not locked, which lets the
        // tests measure refreshes through mAsked.
        RedDotComp::sGetRedDotHook.Install([this](ERedDotType type, const std::any&) {
            ++mAsked;
            auto it = mAnswers.find(type);
            // A kind without an entry answers 0, so clearing the table switches all client kinds
            // off.
            return it == mAnswers.end() ? 0 : it->second;
        });
    }
    // A badge with a dot "RedDot" and a number "Num", made active once its lists are set.
    RedDotComp* Badge(std::vector<RedDotSetting> settings, std::vector<ServerRedDot> server = {}) {
        engine::GameObject* button = engine::GameObject::Create("button_badge");
        // Inactive until the lists, dot and text are assigned; the activation at the end then does
        // the first refresh with everything in place.
        button->SetActive(false);
        engine::GameObject* dot = engine::GameObject::Create("RedDot");
        dot->transform()->SetParent(button->transform());
        engine::GameObject* num = engine::GameObject::Create("Num");
        num->transform()->SetParent(button->transform());
        auto* badge = button->AddComponent<RedDotComp>();
        badge->settings = std::move(settings);
        badge->serverRedDot = std::move(server);
        badge->m_RedDotGobj = dot;
        badge->m_Text = num->AddComponent<engine::Text>();
        button->SetActive(true);
        return badge;
    }
    static bool DotShown(RedDotComp* badge) { return badge->m_RedDotGobj->activeSelf(); }
    // Tells a hidden number apart from any shown text, because the label may keep an old string
    // while it is inactive.
    static std::string Number(RedDotComp* badge) {
        return badge->m_Text->gameObject()->activeSelf() ? badge->m_Text->text() : "<hidden>";
    }
    static RedDotSetting Kind(ERedDotType type, bool showCount = false) { return {type, {}, showCount}; }

    // Read only when a badge refreshes, so changing it has no visible effect until something
    // triggers a refresh.
    std::map<ERedDotType, int32_t> mAnswers;
    int mAsked = 0;
};

TEST_F(RedDotBadgeTest, TheNumberIsTheLastCountingKindPlusTheCountingServerIds) {
    mAnswers = {{ERedDotType::TASK_DAILY, 3}, {ERedDotType::TASK_ACHIEVEMENT, 2}};
    RedDotComp* tasks = Badge({Kind(ERedDotType::TASK_DAILY, true), Kind(ERedDotType::TASK_ACHIEVEMENT, true)});
    EXPECT_TRUE(DotShown(tasks));
    // The counting kinds are not added up: 3 and then 2 gives 2, not 5.
    EXPECT_EQ(Number(tasks), "2");

    ASSERT_TRUE(Push(555, 4));
    // Server ids are added on top: 2 from the last kind plus 4 from id 555 gives 6. The entry with
    // id 0 has no counter and adds nothing.
    RedDotComp* withServer = Badge({Kind(ERedDotType::TASK_DAILY, true), Kind(ERedDotType::TASK_ACHIEVEMENT, true)},
                                   {{0, true}, {555, true}});
    EXPECT_EQ(Number(withServer), "6");

    // With the achievement kind skipped, the daily kind becomes the last one that counts, so the
    // number is 3 + 4 = 7. The refresh is called by hand after the lock changes.
    testsupport::LockModule(3, true);  // achievements
    withServer->RefreshContent();
    EXPECT_EQ(Number(withServer), "7") << "the locked achievement kind is skipped";

    // The answers are cleared before the push, so the refresh it causes finds neither a client
    // kind nor a server counter above zero.
    mAnswers.clear();
    ASSERT_TRUE(Push(555, 0));
    EXPECT_FALSE(DotShown(withServer)) << "a server push refreshes a badge with server entries";
    EXPECT_EQ(Number(withServer), "<hidden>");
}

TEST_F(RedDotBadgeTest, ALockedModuleHidesItsKindsAndId102WaitsForTheCafe) {
    mAnswers = {{ERedDotType::BLOG, 5}};
    // Locked before the badge is made, so the first refresh on activation already has to respect
    // the gate.
    testsupport::LockModule(2, true);
    RedDotComp* blog = Badge({Kind(ERedDotType::BLOG, true)});
    EXPECT_FALSE(DotShown(blog));
    EXPECT_EQ(Number(blog), "<hidden>");
    testsupport::LockModule(2, false);
    blog->RefreshContent();
    EXPECT_EQ(Number(blog), "5");

    // Both counters are pushed before their badges exist. The badges read them from the model when
    // they become active.
    ASSERT_TRUE(Push(102, 1));
    ASSERT_TRUE(Push(101, 1));
    // Locks the cafe module, which gates server id 102 but not 101, although both counters stand
    // at 1.
    testsupport::LockModule(1, true);
    RedDotComp* coins = Badge({}, {{102, true}});
    RedDotComp* popular = Badge({}, {{101, true}});
    EXPECT_FALSE(DotShown(coins));
    EXPECT_TRUE(DotShown(popular)) << "other ids are never gated";
    testsupport::LockModule(1, false);
    coins->RefreshContent();
    EXPECT_TRUE(DotShown(coins));
}

TEST_F(RedDotBadgeTest, DuringATutorialTheDotHidesButTheNumberFollowsItsOwnRule) {
    mAnswers = {{ERedDotType::BLOG, 2}};
    // Makes the client look as if a tutorial were running. TearDown puts the standard hook back.
    RedDotComp::sIsNewPlayerHook.Install([] { return true; });
    RedDotComp* blog = Badge({Kind(ERedDotType::BLOG, true)});
    EXPECT_FALSE(DotShown(blog));
    EXPECT_EQ(Number(blog), "2");
    // The answer is still 2, but this setting does not ask for a number, so none is shown.
    RedDotComp* plain = Badge({Kind(ERedDotType::BLOG)});
    EXPECT_EQ(Number(plain), "<hidden>") << "no counting kind";
}

TEST_F(RedDotBadgeTest, SetRedDotKeepsTheParameterInTheFirstMatchingSettingAndAlwaysRefreshes) {
    // Two settings of the same kind show which one receives the parameter. They also mean that
    // each refresh asks twice.
    RedDotComp* tab = Badge({Kind(ERedDotType::ACTIVITY_TOGGLE), Kind(ERedDotType::ACTIVITY_TOGGLE)});
    const int before = mAsked;
    // The static form finds the badge on the given object and passes the parameter on to it.
    RedDotComp::SetRedDot(tab->gameObject(), ERedDotType::ACTIVITY_TOGGLE, std::any(7u));
    // The stored type is checked first, because the cast by value on the next line throws when the
    // type differs.
    ASSERT_NE(std::any_cast<uint32_t>(&tab->settings[0].param), nullptr);
    EXPECT_EQ(std::any_cast<uint32_t>(tab->settings[0].param), 7u);
    EXPECT_FALSE(tab->settings[1].param.has_value()) << "only the first";
    EXPECT_EQ(mAsked, before + 2) << "refreshed";
    // No setting lists this kind, so nothing is stored, but two more questions show that the
    // refresh still ran.
    tab->SetRedDot(ERedDotType::BLOG, std::any(1u));
    EXPECT_EQ(mAsked, before + 4) << "an unmatched kind still refreshes";

    RedDotComp* empty = Badge({});
    // The dot is switched on by hand. A refresh of a badge without settings or server ids would
    // turn it off, so a dot that stays on proves that none took place.
    empty->m_RedDotGobj->SetActive(true);
    mAnswers = {{ERedDotType::BLOG, 1}};
    empty->SetRedDot(ERedDotType::BLOG, {});
    EXPECT_TRUE(DotShown(empty)) << "no settings: nothing is done, not even a refresh";
    // Has no expectation of its own; the call only has to return without touching the null object.
    RedDotComp::SetRedDot(nullptr, ERedDotType::BLOG, {});
}

TEST_F(RedDotBadgeTest, TheFirstSettingOfAModelDecidesWhichOfItsEventsRefresh) {
    // Both kinds listen to the user data model, each with its own set of events. The badge
    // subscribes to a model once, with the filter of the first setting that needs it.
    RedDotComp* badge = Badge({Kind(ERedDotType::CARD_UPSTAR_UPGRADE), Kind(ERedDotType::CAFE_NEW_EQUIPMENT)});
    auto player = ModelManager::GetRequired<UserDataModel>();
    int before = mAsked;
    // Event 99 passes the card kind's filter, and one refresh asks for both settings.
    player->InvokeDelegates(99);
    EXPECT_EQ(mAsked, before + 2);
    before = mAsked;
    player->InvokeDelegates(5);  // in the cafe filter, but the card kind came first
    EXPECT_EQ(mAsked, before);
    // The cafe model is reached only through the second setting, so that setting's filter applies:
    // 5 passes and 1 does not.
    ModelManager::GetRequired<CoffeeBuildModule>()->InvokeDelegates(5);
    EXPECT_EQ(mAsked, before + 2) << "the cafe model passes its filter";
    before = mAsked;
    ModelManager::GetRequired<CoffeeBuildModule>()->InvokeDelegates(1);
    EXPECT_EQ(mAsked, before) << "outside the filter";

    // Destroy takes effect later, so frames have to pass before the badge is gone and its
    // subscriptions with it.
    engine::Destroy(badge->gameObject());
    Wait([] { return false; }, 0.1f);
    before = mAsked;
    // Both events passed their filters above, so an unchanged count shows that the badge has left
    // both models.
    player->InvokeDelegates(99);
    ModelManager::GetRequired<CoffeeBuildModule>()->InvokeDelegates(5);
    EXPECT_EQ(mAsked, before) << "a destroyed badge has left the models";
}

TEST_F(RedDotBadgeTest, ThePhonesKindsListenToNoModelAndRefreshWhenTheBadgeIsAskedTo) {
    // As designed: a badge of the phone's kinds follows the phone only when it is refreshed
    // (SetRedDot, another listed kind, its next activation), not on the phone model's events.
    RedDotComp* phone = Badge({Kind(ERedDotType::FACETIME_TELEPHONE, true), Kind(ERedDotType::FACETIME_MESSAGE, true)});
    EXPECT_FALSE(DotShown(phone));
    // The answer changes after the badge was activated, so the dot stays wrong on purpose until
    // something asks for a refresh.
    mAnswers = {{ERedDotType::FACETIME_MESSAGE, 2}};
    const int before = mAsked;
    for (int32_t event : {0, 1, 2, 3, 4}) ModelManager::GetRequired<FaceTimeModel>()->InvokeDelegates(event);
    EXPECT_EQ(mAsked, before) << "no refresh on the phone model's events";
    EXPECT_FALSE(DotShown(phone));
    // The parameter is empty; the call serves only to trigger the refresh. The message kind is the
    // last counting one, so its 2 becomes the number.
    phone->SetRedDot(ERedDotType::FACETIME_MESSAGE, {});
    EXPECT_TRUE(DotShown(phone));
    EXPECT_EQ(Number(phone), "2");
}

TEST_F(RedDotBadgeTest, ABadgeWithoutADotOrNumberStillRefreshes) {
    mAnswers = {{ERedDotType::BLOG, 1}};
    engine::GameObject* go = engine::GameObject::Create("bare");
    auto* badge = go->AddComponent<RedDotComp>();
    // Neither the dot nor the text is assigned, so the refresh has to check both before using
    // them.
    badge->settings = {Kind(ERedDotType::BLOG, true)};
    // The count is taken after the component was added, so a question asked on activation is not
    // mistaken for the refresh.
    const int before = mAsked;
    badge->RefreshContent();
    EXPECT_EQ(mAsked, before + 1);
}

}  // namespace
}  // namespace socialtest
