// The role side of the player data: the role record and its getters, resources, level, the
// protagonist's attributes, name, introduction, orientation and the stamina cap.
#include <gtest/gtest.h>

#include <any>
#include <optional>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "support/Journal.h"
#include "features/shop/CertRewardModel.h"
#include "features/player/PlayerFixture.h"
#include "features/player/ProtagonistModel.h"
#include "features/player/UserDataModel.h"
#include "features/shop/FundModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/player/VIPModel.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "ui/framework/Bundle.h"

namespace {

using namespace client;
using playertest::PlayerTest;
using DataModelType = UserDataModelType;

// The views queued on the main UI, caught in its patch slot: the catch keeps the parameter bag,
// and no view opens from the queue.
struct WaitQueueCatcher : hotfix::Bridge {
    // Caught pushes in call order, each as view name and parameter bag. The bag is null when the
    // argument held no Bundle pointer. The copied shared_ptr lets a test read the bag after the
    // call has returned.
    std::vector<std::pair<std::string, std::shared_ptr<Bundle>>> pushes;
    // Stands in for the main UI's push: argument 1 is the view name and argument 2 the parameter.
    // Argument 0 is not read here. The empty result hands no value back to the caller.
    std::vector<hotfix::Value> Call(const std::vector<hotfix::Value>& args) override {
        const std::string name = args.at(1).AsString();
        std::shared_ptr<Bundle> bundle;
        // The parameter arrives as a reference to a std::any, so the type tag is compared before
        // the raw pointer is cast. The pointer form of any_cast then yields null, not an
        // exception, when something other than a Bundle pointer is inside.
        if (const hotfix::ObjectRef* param = args.at(2).AsObject())
            if (param->ptr && param->type == &hotfix::TypeOf<std::any>())
                if (auto* held = std::any_cast<std::shared_ptr<Bundle>>(static_cast<std::any*>(param->ptr))) bundle = *held;
        // The push goes into the same journal as the model events, so a test can check where it
        // falls among the UserData and LoginModel lines.
        testsupport::Journal::Record("MainUI.PushWaitForShow(" + name + ")");
        pushes.emplace_back(name, bundle);
        return {};
    }
};

// Drives UserDataModel by handing it server notices directly and watches what comes out. Events go
// to mEvents and mParams, views queued for later go to mWaitQueue, and both also leave a line in
// the journal, which is where the order between them can be checked. A test normally calls
// LoadLevels first and then pushes a role record.
class UserDataModelTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        mWaitSlot = hotfix::Registry::Find("client.MainUI", "__Hotfix0_PushWaitForShow");
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs, which
        // is why it checks the slot for null.
        ASSERT_NE(mWaitSlot, nullptr);
        mWaitSlot->Set(&mWaitQueue);
        mUser = ModelManager::GetRequired<UserDataModel>();
        // Type and parameter are stored at the same index. Tests that clear mEvents leave mParams
        // alone, so the two line up only as long as neither has been cleared.
        mUser->AddDelegate("events", [this](int32_t type, std::any param) {
            mEvents.push_back(type);
            mParams.push_back(std::move(param));
            testsupport::Journal::Record("UserData " + std::to_string(type));
        });
    }
    void TearDown() override {
        // The slot was given the address of mWaitQueue, a member of this fixture, and the registry
        // is reached statically. Emptying the slot keeps it from pointing at a destroyed catcher
        // once the test object is gone.
        if (mWaitSlot) mWaitSlot->Set(nullptr);
        PlayerTest::TearDown();
    }
    // PLAYERLV rows of levels 4 (no stamina cap) and 5 (100); VIP level 1 adds 5 to the cap.
    void LoadLevels() {
        testsupport::TableFixture tables = Tables();
        tables.Table("playerlv.bytes").AddRow().UInt32(2, 4).UInt32(3, 4);
        tables.Table("playerlv.bytes").AddRow().UInt32(2, 5).UInt32(3, 5).UInt32(6, 100);
        // VIP level 1 refers to privilege 7, which the next row defines. The extra 5 needs both
        // rows.
        tables.Table("vip.bytes").AddRow().UInt32(2, 1).UInt32List(8, {7});
        tables.Table("privilege.bytes").AddRow().UInt32(2, 7).UInt32(4, 3).UInt32(5, 5).UInt32(6, 1);
        Load(tables);
    }
    // The VIP level is delivered to VIPModel by its own notice, not through the role record. A
    // test can therefore change the cap's VIP share without touching the role.
    static void SetVip(uint32_t level) {
        auto data = std::make_shared<tvrprotocol::PBVipDataNOTIFY>();
        data->level = level;
        ModelManager::GetRequired<VIPModel>()->OnPBVipDataNOTIFY(data);
    }
    // Builds one resource record. The type is the same for every id, and a test that cares about
    // timestamp or today_buy_times sets them on the result.
    static std::shared_ptr<tvrprotocol::PBResourceData> Resource(uint32_t id, uint32_t value) {
        auto r = std::make_shared<tvrprotocol::PBResourceData>();
        r->type = 6;
        r->id = id;
        r->value = value;
        return r;
    }
    // Builds a notice with a single entry. The entry's exp becomes the attribute's value on the
    // role and its level the attribute's level: type 82 with 55 and 3 gives GetRoleOperation 55
    // and GetRoleOperationLevel 3.
    static std::shared_ptr<tvrprotocol::PBPropertyNOTIFY> Property(int32_t type, int32_t exp, int32_t level) {
        auto notice = std::make_shared<tvrprotocol::PBPropertyNOTIFY>();
        auto entry = std::make_shared<tvrprotocol::PBPropertyNOTIFY::Property>();
        entry->type = type;
        entry->exp = exp;
        entry->level = level;
        notice->property.push_back(entry);
        return notice;
    }
    static std::shared_ptr<tvrprotocol::PBPlayerLevelNOTIFY> Level(uint32_t level, uint32_t exp) {
        auto notice = std::make_shared<tvrprotocol::PBPlayerLevelNOTIFY>();
        notice->level = level;
        notice->exp = exp;
        return notice;
    }

    // Not owned. It stays null until SetUp has found the slot.
    hotfix::Slot* mWaitSlot = nullptr;
    WaitQueueCatcher mWaitQueue;
    std::shared_ptr<UserDataModel> mUser;
    std::vector<int32_t> mEvents;
    std::vector<std::any> mParams;
};

TEST_F(UserDataModelTest, BeforeTheRoleRecordEveryGetterGivesItsEmptyAnswer) {
    LoadLevels();
    UserDataModel& u = *mUser;
    EXPECT_EQ(u.GetPBRoleInfo(), nullptr);
    EXPECT_EQ(u.GetRoleUID(), "");
    EXPECT_FALSE(u.HasRoleName());
    EXPECT_EQ(u.GetRoleName(), "Guest");
    EXPECT_EQ(u.GetRoleIntro(), "");
    EXPECT_EQ(u.GetRoleAvatar(), nullptr);
    for (uint32_t value : {u.GetRoleLevel(), u.GetRoleExp(), u.GetRoleStamina(), u.GetRoleSpirit(), u.GetRoleCash(),
                           u.GetRoleCoin(), u.GetRoleYuanbao(), u.GetRoleJiban(), u.GetRoleOperation(),
                           u.GetRoleOperationLevel(), u.GetRoleResourceValue(5)})
        EXPECT_EQ(value, 0u);
    EXPECT_FALSE(u.IsMaxStamina());
    EXPECT_EQ(u.GetServerOrientation(), ClientOrientation::Portrait);
    EXPECT_EQ(u.GetHtml5Key(), "");

    // Both lookups miss. GetResourceData still returns a record that can be dereferenced, with
    // value 0. Each miss logs its own line, hence two; a placeholder kept by the first lookup
    // would have silenced the second.
    EXPECT_EQ(u.GetResourceCount(1), 0u);
    EXPECT_EQ(u.GetResourceData(1)->value, 0u);
    EXPECT_EQ(Errors("can not find the resource data by id: 1"), 2) << "the empty answer is not stored";
}

TEST_F(UserDataModelTest, TheRoleNoticeIsKeptAsReceivedAndFillsTheResourceTable) {
    LoadLevels();
    auto role = Role(4, 30);
    mUser->OnPBRoleInfoNOTIFY(role);
    EXPECT_EQ(mUser->GetPBRoleInfo(), role) << "the record itself, not a copy";
    EXPECT_EQ(mUser->GetRoleUID(), "42");
    EXPECT_EQ(mUser->GetRoleName(), "Mia");
    EXPECT_EQ(mUser->GetRoleAvatar(), role->avatar);
    EXPECT_EQ(mUser->GetRoleStamina(), 30u);
    EXPECT_EQ(mUser->GetResourceCount(1), 30u);
    EXPECT_EQ(mUser->GetResourceData(2), role->spirit) << "spirit goes in as the role's own record";
    // Indexed by id - 1, so id 1 is the stamina of 30 passed to Role above. Each id is read twice,
    // once from the resource table and once from the role record, and the two must agree after a
    // role notice.
    const uint32_t expected[] = {30, 20, 300, 400, 500, 600};
    for (uint32_t id = 1; id <= 6; ++id) {
        EXPECT_EQ(mUser->GetResourceCount(id), expected[id - 1]) << id;
        EXPECT_EQ(mUser->GetRoleResourceValue(id), expected[id - 1]) << id;
    }
    EXPECT_TRUE(mEvents.empty()) << "the role notice fires nothing";
    EXPECT_EQ(Calls({"LoginModel"}), (std::vector<std::string>{"LoginModel.SaveRoleInfoInServer"}))
        << "the role kept for the server";
    auto cert = ModelManager::GetRequired<CertRewardModel>();
    EXPECT_TRUE(cert->m_IsCertRewardGained) << "the settings flags reach the certification reward";
    EXPECT_FALSE(cert->m_IsBindRewardGained);

    role->stamina->value = 31;
    EXPECT_EQ(mUser->GetRoleStamina(), 31u) << "changes of the record show through";

    // A second notice replaces the first record. An empty name counts as no name, so the getter
    // falls back to the same "Guest" as before any role was received.
    auto nameless = Role();
    nameless->name = "";
    mUser->OnPBRoleInfoNOTIFY(nameless);
    EXPECT_FALSE(mUser->HasRoleName());
    EXPECT_EQ(mUser->GetRoleName(), "Guest");
}

TEST_F(UserDataModelTest, AResourceUpdateTellsEachEntryAndTheUnknownIdIsLogged) {
    LoadLevels();
    auto role = Role(4, 30);
    mUser->OnPBRoleInfoNOTIFY(role);
    // Each event with the number of unknown-id lines logged by then, and the stamina it reads.
    std::vector<std::tuple<int32_t, int, uint32_t>> seen;
    // A second listener samples the state inside the callback. Reading after the call would show
    // only the final state and could not tell whether the value was written before its event
    // fired.
    mUser->AddDelegate("reader", [&](int32_t type, std::any) {
        seen.emplace_back(type, Errors("UserDataModel.OnPBUpdateResourceNOTIFY: Unknown RESOURCEITEM id 9"),
                          mUser->GetRoleStamina());
    });
    auto update = std::make_shared<tvrprotocol::PBUpdateResourceNOTIFY>();
    auto stamina = Resource(1, 35);
    stamina->timestamp = 77;
    stamina->today_buy_times = 3;
    // One known id and one unknown. Id 1 fires its own event 1 and then the general event 7; id 9
    // logs its error and fires only 7.
    update->resource = {stamina, Resource(9, 12)};
    mUser->OnPBUpdateResourceNOTIFY(update);

    EXPECT_EQ(seen, (std::vector<std::tuple<int32_t, int, uint32_t>>{{1, 0, 35}, {7, 0, 35}, {7, 1, 35}}))
        << "stamina, any, the unknown id's line, any; the role already holds the value when its event fires";
    EXPECT_EQ(mUser->GetResourceData(1), stamina) << "the table holds the update's record";
    EXPECT_EQ(mUser->GetResourceData(1)->timestamp, 77u);
    EXPECT_EQ(mUser->GetResourceCount(9), 12u) << "an unknown id still has its entry";
    // The table swaps in the update's record, but the role keeps its own stamina object and takes
    // over value and today_buy_times. From here on the two are separate records, so their
    // timestamps differ: 77 in the table, 1000 on the role.
    EXPECT_EQ(role->stamina->value, 35u);
    EXPECT_EQ(role->stamina->today_buy_times, 3u);
    EXPECT_EQ(role->stamina->timestamp, 1000u) << "the role keeps its own timestamp";

    struct Case {
        // The resource id, the event that belongs to it, and the role getter that must show the
        // new value. Id 1 is covered above, where the extra fields are checked too.
        uint32_t id;
        DataModelType event;
        uint32_t (UserDataModel::*getter)();
    } cases[] = {{2, DataModelType::UpdateResource_Spirit, &UserDataModel::GetRoleSpirit},
                 {3, DataModelType::UpdateResource_Cash, &UserDataModel::GetRoleCash},
                 {4, DataModelType::UpdateResource_Coin, &UserDataModel::GetRoleCoin},
                 {5, DataModelType::UpdateResource_Yuanbao, &UserDataModel::GetRoleYuanbao},
                 {6, DataModelType::UpdateResource_JiBan, &UserDataModel::GetRoleJiban}};
    for (const Case& c : cases) {
        mEvents.clear();
        auto one = std::make_shared<tvrprotocol::PBUpdateResourceNOTIFY>();
        // The amount differs for each id, 1002 for id 2 up to 1006 for id 6, so a value written to
        // the wrong resource cannot pass.
        one->resource = {Resource(c.id, 1000 + c.id)};
        mUser->OnPBUpdateResourceNOTIFY(one);
        EXPECT_EQ(mEvents, (std::vector<int32_t>{static_cast<int32_t>(c.event), 7})) << c.id;
        EXPECT_EQ(((*mUser).*c.getter)(), 1000 + c.id) << c.id;
        EXPECT_EQ(mUser->GetResourceCount(c.id), 1000 + c.id) << c.id;
    }

    mEvents.clear();
    auto broken = std::make_shared<tvrprotocol::PBUpdateResourceNOTIFY>();
    // A null entry inside the list and a null notice are separate cases with separate error lines.
    // Neither fires an event, not even the general 7.
    broken->resource = {nullptr};
    mUser->OnPBUpdateResourceNOTIFY(broken);
    mUser->OnPBUpdateResourceNOTIFY(nullptr);
    EXPECT_TRUE(mEvents.empty());
    EXPECT_EQ(Errors("Server PBUpdateResourceNOTIFY.resource has null value."), 1);
    EXPECT_EQ(Errors("@@@OnPBUpdateResourceNOTIFY PBUpdateResourceNOTIFY is null"), 1);
}

TEST_F(UserDataModelTest, WithoutARoleRecordResourcesStillGoToTheTableButLevelAndPropertiesAreDropped) {
    LoadLevels();
    auto update = std::make_shared<tvrprotocol::PBUpdateResourceNOTIFY>();
    update->resource = {Resource(5, 70), Resource(1, 9)};
    mUser->OnPBUpdateResourceNOTIFY(update);
    // Entries are handled in list order, and the general event follows each entry instead of
    // coming once at the end: 5, 7 for the first, 1, 7 for the second.
    EXPECT_EQ(mEvents, (std::vector<int32_t>{5, 7, 1, 7}));
    EXPECT_EQ(mUser->GetResourceCount(5), 70u);
    // The role getter reads the role record, not the table, so it stays at 0 while the table
    // already holds 70.
    EXPECT_EQ(mUser->GetRoleYuanbao(), 0u);

    mEvents.clear();
    mUser->OnPBPlayerLevelNOTIFY(Level(6, 5));
    mUser->OnPBPropertyNOTIFY(Property(82, 10, 2));
    EXPECT_TRUE(mEvents.empty());
    EXPECT_EQ(mUser->GetPBRoleInfo(), nullptr);
    // The notices are dropped before they have any side effect: no view is queued, nothing is
    // saved for the server and the menu marks are not touched. The protagonist gets no item for
    // attribute 82 either.
    EXPECT_TRUE(Calls({"MainUI.PushWaitForShow", "LoginModel", "UserPrefsModel"}).empty());
    EXPECT_EQ(ModelManager::GetRequired<ProtagonistModel>()->GetOperateItem(), nullptr);
    EXPECT_EQ(Errors("@@@OnPBPlayerLevelNOTIFY no role record yet"), 1);
    EXPECT_EQ(Errors("@@@OnPBPropertyNOTIFY no role record yet"), 1);
}

TEST_F(UserDataModelTest, ALevelRiseQueuesTheNoticeAndTellsTheFunds) {
    LoadLevels();
    // The cases build on each other, because each one starts from the level the previous one
    // stored. Event 8 comes with every notice and event 9 only when the new level is above the
    // stored one. The last case is therefore a rise from 3 to 4, although the role began at 4.
    struct Case {
        const char* what;
        uint32_t level, exp;
        std::vector<int32_t> events;
    } cases[] = {
        {"more experience only", 4, 50, {8}},
        {"a lower level is stored", 3, 0, {8}},
        {"back up to 4", 4, 0, {8, 9}},
    };
    mUser->OnPBRoleInfoNOTIFY(Role(4));
    // The role notice has already saved the role for the server once. Without this clear, that
    // line would be counted together with the one from the rise.
    testsupport::Journal::Clear();
    for (const Case& c : cases) {
        mEvents.clear();
        mUser->OnPBPlayerLevelNOTIFY(Level(c.level, c.exp));
        EXPECT_EQ(mEvents, c.events) << c.what;
        EXPECT_EQ(mUser->GetRoleLevel(), c.level) << c.what;
        EXPECT_EQ(mUser->GetRoleExp(), c.exp) << c.what;
    }
    // Three notices but one push, from the step back up from 3 to 4.
    ASSERT_EQ(mWaitQueue.pushes.size(), 1u);
    EXPECT_EQ(Calls({"LoginModel"}), std::vector<std::string>{"LoginModel.SaveRoleInfoInServer"})
        << "only the rise keeps the new level for the server";
    testsupport::Journal::Clear();
    mWaitQueue.pushes.clear();

    // The growth funds hear each rise (their views get kind 0), after the level is stored.
    std::vector<uint32_t> fundHeard;
    ModelManager::GetRequired<FundModel>()->AddDelegate("user-data-test", [&](int32_t, std::any) { fundHeard.push_back(mUser->GetRoleLevel()); });
    // Going from 4 to 6 in a single notice is one rise: one push and one save, with nothing
    // separate for level 5.
    mUser->OnPBPlayerLevelNOTIFY(Level(6, 7));
    mUser->OnPBPlayerLevelNOTIFY(Level(7, 0));
    // The fixed order for one rise: the general level event, the rise event, the queued view, then
    // the save for the server.
    EXPECT_EQ(Calls({"UserData", "MainUI.PushWaitForShow", "LoginModel"}),
              (std::vector<std::string>{"UserData 8", "UserData 9", "MainUI.PushWaitForShow(uiuserlevelup)",
                                        "LoginModel.SaveRoleInfoInServer", "UserData 8", "UserData 9",
                                        "MainUI.PushWaitForShow(uiuserlevelup)", "LoginModel.SaveRoleInfoInServer"}));
    EXPECT_EQ(fundHeard, (std::vector<uint32_t>{6, 7}));
    // The second rise goes to the same queue entry name; the queue keeps one entry and takes
    // the newer "new level" from it.
    ASSERT_EQ(mWaitQueue.pushes.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(mWaitQueue.pushes[i].first, "uiuserlevelup");
        ASSERT_TRUE(mWaitQueue.pushes[i].second) << i;
    }
    // The old level has to be taken before the new one is stored, otherwise both entries would
    // read 6. The second rise starts where the first ended, so its bag says 6 and 7.
    EXPECT_EQ(mWaitQueue.pushes[0].second->GetValue<uint32_t>("old level"), 4u);
    EXPECT_EQ(mWaitQueue.pushes[0].second->GetValue<uint32_t>("new level"), 6u);
    EXPECT_EQ(mWaitQueue.pushes[1].second->GetValue<uint32_t>("old level"), 6u);
    EXPECT_EQ(mWaitQueue.pushes[1].second->GetValue<uint32_t>("new level"), 7u);
}

TEST_F(UserDataModelTest, PropertyNoticesWriteTheAttributesAndTellTheProtagonist) {
    LoadLevels();
    auto role = Role();
    // Starting at value 40 and level 2 lets the first notice below change the level alone.
    role->operation = 40;
    role->operationLevel = 2;
    mUser->OnPBRoleInfoNOTIFY(role);
    testsupport::Journal::Clear();
    const std::vector<std::string> watched = {"UserData"};
    auto protagonist = ModelManager::GetRequired<ProtagonistModel>();
    // The item the protagonist model keeps for the attribute, with the numbers it was built from.
    auto stored = [&protagonist](int32_t type) -> std::pair<uint32_t, uint32_t> {
        const auto t = static_cast<ProtagonistAttributeType>(type);
        auto item = protagonist->GetProtagonistAttributeItemByType(t);
        // Two lookups that return different objects mean the model keeps no item for this type.
        // The answer is then 0 and 0, whatever numbers those objects carry.
        if (item != protagonist->GetProtagonistAttributeItemByType(t)) return {0u, 0u};
        return {item->GetCurrentLevelEXP(), item->GetLevel()};
    };
    auto prefs = ModelManager::GetRequired<UserPrefsModel>();
    // Set beforehand so that the clearing done by a property notice can be seen; an unset mark
    // would read false anyway.
    prefs->SetMenuReadState(CafeFoodType::Drink, true);

    // The value is still 40 and only the level moves from 2 to 3. Event 11 depends on the value,
    // so it stays silent, while the new level is written and the protagonist and the menu marks
    // are updated all the same.
    mUser->OnPBPropertyNOTIFY(Property(82, 40, 3));
    EXPECT_TRUE(Calls(watched).empty()) << "an unchanged value fires nothing";
    EXPECT_EQ(stored(82), (std::pair<uint32_t, uint32_t>{40u, 3u})) << "but the protagonist rebuilds its item";
    EXPECT_FALSE(prefs->GetMenuReadState(CafeFoodType::Drink)) << "the menu marks are cleared";
    EXPECT_EQ(mUser->GetRoleOperationLevel(), 3u);

    testsupport::Journal::Clear();
    // Now the value moves from 40 to 55 at an unchanged level, which is what fires event 11.
    mUser->OnPBPropertyNOTIFY(Property(82, 55, 3));
    EXPECT_EQ(Calls(watched), (std::vector<std::string>{"UserData 11"}));
    EXPECT_EQ(stored(82), (std::pair<uint32_t, uint32_t>{55u, 3u}));
    EXPECT_EQ(mUser->GetRoleOperation(), 55u);

    // The remaining attributes, each with pointers to the two role fields it must land in. Type 82
    // was covered above, and 83 is left out because it is not an attribute.
    struct Case {
        int32_t type;
        uint32_t tvrprotocol::PBRoleInfoNOTIFY::*value;
        uint32_t tvrprotocol::PBRoleInfoNOTIFY::*level;
    } cases[] = {{84, &tvrprotocol::PBRoleInfoNOTIFY::affinity, &tvrprotocol::PBRoleInfoNOTIFY::affinityLevel},
                 {85, &tvrprotocol::PBRoleInfoNOTIFY::cooking, &tvrprotocol::PBRoleInfoNOTIFY::cookingLevel},
                 {86, &tvrprotocol::PBRoleInfoNOTIFY::eloquence, &tvrprotocol::PBRoleInfoNOTIFY::eloquenceLevel},
                 {87, &tvrprotocol::PBRoleInfoNOTIFY::charm, &tvrprotocol::PBRoleInfoNOTIFY::charmLevel}};
    for (const Case& c : cases) {
        EXPECT_EQ(stored(c.type), (std::pair<uint32_t, uint32_t>{0u, 0u})) << c.type << " has had no notice yet";
        // The value depends on the type, for example 184 for type 84, so two attributes writing to
        // the same field would be noticed. The role is read directly, since the model holds this
        // very record.
        mUser->OnPBPropertyNOTIFY(Property(c.type, 100 + c.type, 4));
        EXPECT_EQ((*role).*c.value, static_cast<uint32_t>(100 + c.type)) << c.type;
        EXPECT_EQ((*role).*c.level, 4u) << c.type;
        EXPECT_EQ(stored(c.type), (std::pair<uint32_t, uint32_t>{static_cast<uint32_t>(100 + c.type), 4u})) << c.type;
    }

    testsupport::Journal::Clear();
    mUser->OnPBPropertyNOTIFY(Property(83, 1, 1));
    EXPECT_TRUE(Calls(watched).empty()) << "83 is no attribute";
}

TEST_F(UserDataModelTest, TheServersOrientationReadsAsPortraitUnlessItIsLandscape) {
    LoadLevels();
    auto role = Role();
    mUser->OnPBRoleInfoNOTIFY(role);
    for (auto [stored, expected] : {std::pair{0, ClientOrientation::Portrait}, std::pair{1, ClientOrientation::Portrait},
                                    std::pair{2, ClientOrientation::Landscape}, std::pair{3, ClientOrientation::Portrait}}) {
        // The getter reads the shared record on every call, so changing the field is enough and no
        // new notice is needed. Only 2 reads as landscape; 3 shows that other numbers fall back to
        // portrait.
        role->screenOrientation = stored;
        EXPECT_EQ(mUser->GetServerOrientation(), expected) << stored;
    }
    auto ack = std::make_shared<tvrprotocol::PBScreenOrientationACK>();
    // The loop left 3 in the record, which reads as portrait. A landscape answer afterwards can
    // therefore come only from this reply.
    ack->orientation = 2;
    mUser->SetRoleOrientation(ack);
    EXPECT_EQ(mEvents, (std::vector<int32_t>{19}));
    // The event carries a plain int32_t, not the enum. The pointer form checks that first, because
    // the value form on the next line throws on any other type.
    ASSERT_TRUE(std::any_cast<int32_t>(&mParams.at(0)));
    EXPECT_EQ(static_cast<ClientOrientation>(std::any_cast<int32_t>(mParams.at(0))), ClientOrientation::Landscape);
    EXPECT_EQ(mUser->GetServerOrientation(), ClientOrientation::Landscape);
}

TEST_F(UserDataModelTest, TheStaminaCapIsTheLevelsAtLeastOnePlusTheVipExtra) {
    LoadLevels();
    // The cap is the row's maximum, raised to at least 1, plus the VIP extra. Level 5 with VIP 1
    // gives 100 + 5 = 105, and level 4 gives 1 + 5 = 6. A level without a row answers 1 and gets
    // no VIP extra.
    struct Case {
        uint32_t level, vip, cap;
        bool missingRow;
    } cases[] = {
        {4, 0, 1, false},   // stamina_max 0 reads 1
        {4, 1, 6, false},   // 1 plus the VIP level's 5
        {5, 1, 105, false},
        {9, 1, 1, true},    // no PLAYERLV row
    };
    for (const Case& c : cases) {
        // The error count below is for one case, so lines from the previous one must go first.
        ClearConsole();
        SetVip(c.vip);
        // The role gets exactly the cap as its stamina, which makes the IsMaxStamina check below
        // test equality.
        mUser->OnPBRoleInfoNOTIFY(Role(c.level, c.cap));
        EXPECT_EQ(mUser->GetMaxStamina(), c.cap) << c.level << "/" << c.vip;
        EXPECT_TRUE(mUser->IsMaxStamina()) << c.level << "/" << c.vip;
        // The missing row is logged twice, once by the GetMaxStamina call and once by
        // IsMaxStamina, which asks for the cap as well. The count is taken here because the
        // IsMaxStamina call further down would add another line.
        EXPECT_EQ(Errors("UserDataModel:GetMaxStamina error, PLAYERLV is null!"), c.missingRow ? 2 : 0);
        // One point below the cap is no longer full. For a cap of 1 this means a stamina of 0.
        mUser->GetPBRoleInfo()->stamina->value = c.cap - 1;
        EXPECT_FALSE(mUser->IsMaxStamina()) << c.level << "/" << c.vip;
    }
}

TEST_F(UserDataModelTest, NameAndIntroductionReplies) {
    LoadLevels();
    auto name = std::make_shared<tvrprotocol::PBSetRoleNameACK>();
    name->name = "Noa";
    mUser->SetRoleName(name);  // no role record yet: nothing
    EXPECT_TRUE(mEvents.empty());
    EXPECT_TRUE(Calls({"LoginModel"}).empty());

    mUser->OnPBRoleInfoNOTIFY(Role());
    // Drops the save made by the role notice, so the list below holds only what the name reply
    // causes.
    testsupport::Journal::Clear();
    mUser->SetRoleName(name);
    EXPECT_EQ(mUser->GetRoleName(), "Noa");
    EXPECT_EQ(Calls({"UserData", "LoginModel"}),
              (std::vector<std::string>{"LoginModel.SaveRoleInfoInServer", "UserData 100"}))
        << "the new name is kept for the server before the views hear of it";
    auto intro = std::make_shared<tvrprotocol::PBSetSignatureACK>();
    intro->ret = 0;
    intro->signature = "Tea first.";
    mUser->SetRoleIntro(intro);
    EXPECT_EQ(mUser->GetRoleIntro(), "Tea first.");
    // The refused reply carries a different text, so storing it by mistake would show in the
    // getter.
    auto refused = std::make_shared<tvrprotocol::PBSetSignatureACK>();
    refused->ret = 326;
    refused->signature = "Coffee first.";
    mUser->SetRoleIntro(refused);
    EXPECT_EQ(mUser->GetRoleIntro(), "Tea first.") << "a failed result changes nothing";
    // The list was never cleared in this test. It therefore also shows that the name reply before
    // the role and the refused introduction fired nothing.
    EXPECT_EQ(mEvents, (std::vector<int32_t>{100, 101}));
}

}  // namespace
