// The player-wide pushes on the real road: every record comes from a game server on 127.0.0.1
// through the socket, the network manager and the handlers the proxy registered; the two
// requests leave through the proxy and the record codec. Model events are written into the
// test journal, so one sequence shows in which order the models were told; the dating
// model's recomputation shows in its states.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "support/Journal.h"
#include "features/FeatureHooks.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/model/FoodUpgradeSuccessUIParamData.h"
#include "features/dating/AccompanyModule.h"
#include "features/dating/DateModel.h"
#include "features/globalpush/GlobalMsgProxy.h"
#include "features/makeup/MakeUpModel.h"
#include "features/player/ProtagonistModel.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "net/NetFixture.h"
#include "net/login/LoginModel.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/TableFixture.h"
#include "support/TutorialRows.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace client;
namespace pb = tvrprotocol;

// The ornament recycle push queues this view. One test expects it in the queue, another expects it
// to stay out.
const char* kRecycleView = "UICafe_Recycle";

// The sid is the key by which the tests find an entry again; the id names the template and may
// repeat. A second record with the same sid stands for the same entry, as when sid 1 comes back
// with num 4.
std::shared_ptr<pb::PBItem> GlobalMsgProxyItem(uint32_t sid, uint32_t type, uint32_t id, uint32_t num = 1) {
    auto item = std::make_shared<pb::PBItem>();
    item->sid = sid;
    item->itemType = type;
    item->id = id;
    item->num = num;
    return item;
}

// The group is what identifies a dish line to the player data, while foodId changes with an
// upgrade: group 10 goes from 100 to 101 below.
std::shared_ptr<pb::PBCafeFood> Food(int32_t group, int32_t foodId) {
    auto food = std::make_shared<pb::PBCafeFood>();
    food->fGroupId = group;
    food->foodId = foodId;
    return food;
}

// The journal's entries of the models a global push may reach, in order.
std::vector<std::string> ModelCalls() {
    // An entry whose prefix is not listed here drops out of the comparison unnoticed, so a new
    // journal tag needs its prefix added. "CoffeeBuild" also covers "CoffeeBuildModule 1".
    static const std::vector<std::string> prefixes = {"UserDataModel", "CoffeeBuild",  "MakeUpModel",
                                                      "DateModel",     "AccompanyModule", "TutorialModel",
                                                      "LoginModel",    "CertRewardModel", "FundModel"};
    std::vector<std::string> out;
    // Searching backwards from position 0 can match at the start of the entry and nowhere else,
    // which makes rfind a starts-with test.
    for (const std::string& call : testsupport::Journal::Calls())
        for (const std::string& prefix : prefixes)
            if (call.rfind(prefix, 0) == 0) {
                out.push_back(call);
                // An entry is taken once, even if a further prefix would fit it too.
                break;
            }
    return out;
}

// Logs a client in against the local server and turns model events into journal lines of the form
// "tag number". A test sends a record with ServerSend, lets it arrive with Settle, and then
// compares ModelCalls and the models' own state.
class GlobalMsgProxyTest : public nettest::NetTest {
protected:
    // The order matters: the tables and the proxy's handlers are in place before the login, the
    // delegates are added after it, and the journal is emptied last.
    void SetUp() override {
        NetTest::SetUp();
        client::FeatureHooks::InstallFloorHooks();  // the hand-offs between feature floors
        testsupport::TableFixture tables(mPackaged);
        tables.Text(386, "Guest");
        // Weak tutorial trigger 3, for the role's saved tutorial progress.
        testsupport::AddTutorialTrigger(tables.Table("trigger.bytes"), {.id = 3, .begin = 30, .end = 30});
        // One dating character whose conditions are all met, for the recomputation of its state.
        tables.Table("global.bytes").AddRow({{2, 14u}, {5, testsupport::UInt32s{10, 30, 60}}});
        // The rows form a chain by id: date row 1 names instance 2, instance 2 names section 21.
        // The push test later walks the same chain from the character to its first instance and
        // section.
        tables.Table("date.bytes").AddRow({{2, 1u}, {10, testsupport::UInt32s{2}}});
        tables.Table("instance.bytes").AddRow({{2, 2u}, {7, testsupport::UInt32s{21}}});
        tables.Table("section.bytes").AddRow({{2, 21u}, {5, testsupport::UInt32s{0}}, {6, testsupport::UInt32s{0}}});
        // MAKEUP: 2 id, 5 desc_type (a lip colour, a necklace).
        tables.Table("makeup.bytes").AddRow({{2, 5001u}, {5, 6u}, {7, 1u}, {9, "002"}});
        // 5001 arrives with the whole bag and 5002 with the later add push; both need a row here
        // to be found as make-up in the storage.
        tables.Table("makeup.bytes").AddRow({{2, 5002u}, {5, 9u}, {7, 1u}, {9, "002"}});
        ASSERT_TRUE(tables.Load());
        // Registered ahead of the login, so that no push can arrive before its handler is known.
        MsgProxyManager::GetRequired<GlobalMsgProxy>()->Register();
        // The login model's saves of the role show in the journal when it asks for the role.
        LoginModel::sRoleHook.Install([]() -> std::optional<std::pair<std::string, uint32_t>> {
            // Recorded before the name is looked at. The role push in the test carries no name,
            // and its save request still has to appear in the journal.
            testsupport::Journal::Record("LoginModel.SaveRoleInfoInServer");
            auto user = ModelManager::GetRequired<UserDataModel>();
            if (!user->HasRoleName()) return std::nullopt;
            return std::make_pair(user->GetRoleName(), user->GetRoleLevel());
        });
        // The arrivals offered to the tutorial's HaveGoods triggers show in the journal.
        UserDataModel::sHaveGoodsHook.Install([](std::shared_ptr<Bundle> goods) {
            // The type is part of the entry, so the tests can tell which item raised the trigger.
            // A missing bundle is written as type 0.
            testsupport::Journal::Record("UserDataModel.HaveGoods " + std::to_string(goods ? goods->GetValue<uint32_t>("type") : 0));
        });
        // A fatal failure inside a helper only returns from that helper; the macro makes SetUp
        // stop too, instead of going on without a login.
        ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
        for (const char* tag : {"UserDataModel", "CoffeeBuildModule"}) {
            // The tag is a character pointer, so it is compared through a std::string to compare
            // the text and not the address. Both branches are cast to IModel because the
            // conditional needs one common type.
            std::shared_ptr<IModel> model = tag == std::string("UserDataModel")
                                                ? std::static_pointer_cast<IModel>(ModelManager::GetRequired<UserDataModel>())
                                                : std::static_pointer_cast<IModel>(ModelManager::GetRequired<CoffeeBuildModule>());
            model->AddDelegate("test", [tag = std::string(tag)](int32_t type, std::any) {
                testsupport::Journal::Record(tag + " " + std::to_string(type));
            });
        }
        ModelManager::GetRequired<MakeUpModel>()->AddDelegate(
            "test", [](int32_t type, std::any) { testsupport::Journal::Record("MakeUpModel " + std::to_string(type)); });
        // Whatever the login itself wrote is dropped, so a test starts with an empty record of
        // calls.
        testsupport::Journal::Clear();
    }
    // The static hooks outlive a single test. The recording ones are replaced and the proxy's
    // handlers removed before the base fixture takes down what they work on.
    void TearDown() override {
        LoginModel::sRoleHook.Install({});
        client::FeatureHooks::InstallFloorHooks();  // the real HaveGoods hand-off again
        MsgProxyManager::UnRegister();
        NetTest::TearDown();
    }

public:
    // The cases' checks read the player data through these.
    std::shared_ptr<UserDataModel> UserData() { return ModelManager::GetRequired<UserDataModel>(); }
    std::shared_ptr<CoffeeBuildModuleFood> CafeFood() {
        return ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleFood>();
    }
    // Looks an entry up by its sid, not by its template id.
    bool Held(uint32_t sid) { return UserData()->GetPBItemBySID(sid) != nullptr; }
    std::shared_ptr<MakeUpModel> MakeUp() { return ModelManager::GetRequired<MakeUpModel>(); }
};

// One row of the push table. The rows share one logged-in client and run in the order written, so
// a row may rely on what earlier ones left behind, and moving one can break those after it.
struct PushCase {
    const char* name;
    // A factory rather than a finished record: the message is built when its turn comes, and
    // lambdas returning different message types fit the same field.
    std::function<std::shared_ptr<pb::Message>()> record;
    // The exact sequence expected, not a subset. An empty list demands that the push writes no
    // entry of the watched models.
    std::vector<std::string> calls;
    // What the player data (or another model) holds afterwards; empty when the calls show it.
    std::function<void(GlobalMsgProxyTest&)> check;
};

// Sends the records one after another through the socket and checks three things for each: the
// order of the model events, the data held afterwards, and whether the dating states were
// recomputed.
TEST_F(GlobalMsgProxyTest, EveryPushReachesItsModelsInOrderWithTheBagUpdatedFirst) {
    // Built from the enum, so the expected text follows if the enumerators are renumbered. The
    // cafe and make-up events below are written as plain numbers and would have to be changed by
    // hand.
    const std::string bag = std::to_string(static_cast<int32_t>(UserDataModelType::UpdatePBItem));
    const std::string ornamentGoods = "UserDataModel.HaveGoods " + std::to_string(TemplateConst::ORNAMENT);
    const std::string haveGoods = "UserDataModel.HaveGoods " + std::to_string(TemplateConst::MAKEUPITEM);
    const std::vector<PushCase> cases = {
        {"PBItemBagNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBItemBagNOTIFY>();
             // Two different types, so that the journal shows the interleaving: bag event,
             // ornament trigger, bag event, make-up trigger. With equal types a swapped order of
             // the items would not be seen.
             r->items = {GlobalMsgProxyItem(1, TemplateConst::ORNAMENT, 901), GlobalMsgProxyItem(2, TemplateConst::MAKEUPITEM, 5001)};
             return r;
         },
         // each item goes into the bag and raises its tutorial trigger before the next
         {"UserDataModel " + bag, ornamentGoods, "UserDataModel " + bag, haveGoods,
          "CoffeeBuildModule 1"},
         [](GlobalMsgProxyTest& t) {
             EXPECT_TRUE(t.Held(1) && t.Held(2));
             // the whole bag at login: the make-up is owned, nothing new
             auto owned = t.MakeUp()->UserStorage().GetAddonNodeInStorageByID(5001);
             ASSERT_NE(owned, nullptr);
             EXPECT_FALSE(owned->isNew);
             EXPECT_FALSE(t.MakeUp()->HasNewItemLobby());
         }},
        {"PBItemAddNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBItemAddNOTIFY>();
             r->items = {GlobalMsgProxyItem(3, TemplateConst::MAKEUPITEM, 5002)};
             return r;
         },
         {"UserDataModel " + bag, haveGoods, "CoffeeBuildModule 2", "MakeUpModel 3"},
         [](GlobalMsgProxyTest& t) {
             EXPECT_TRUE(t.Held(3));
             auto gained = t.MakeUp()->UserStorage().GetAddonNodeInStorageByID(5002);
             ASSERT_NE(gained, nullptr);
             // The same kind of item as in the bag, but arriving singly: here it is marked as new
             // and the lobby flag goes up, where the login bag left both off.
             EXPECT_TRUE(gained->isNew);
             EXPECT_TRUE(t.MakeUp()->HasNewItemLobby());
         }},
        {"PBItemModifyNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBItemModifyNOTIFY>();
             // Sid 1 again, with its number raised from 1 to 4. A change to an entry already held
             // is not an arrival, so no tutorial trigger is expected, unlike in the two cases
             // before.
             r->items = {GlobalMsgProxyItem(1, TemplateConst::ORNAMENT, 901, 4)};
             return r;
         },
         {"UserDataModel " + bag, "CoffeeBuildModule 3"},
         [](GlobalMsgProxyTest& t) { EXPECT_EQ(t.UserData()->GetPBItemBySID(1)->num, 4u); }},
        {"PBItemRemoveNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBItemRemoveNOTIFY>();
             // Sids 1, 2 and 3 are held by now, two from the bag and one from the add. That is why
             // three bag events are expected although a single sid is removed.
             r->sids = {2};
             return r;
         },
         // one bag event per entry held before the removal
         {"UserDataModel " + bag, "UserDataModel " + bag, "UserDataModel " + bag,
          "CoffeeBuildModule 4"},
         [](GlobalMsgProxyTest& t) { EXPECT_TRUE(t.Held(1) && !t.Held(2) && t.Held(3)); }},
        {"PBRoleInfoNOTIFY",
         [] {
             // Supplies the role record that later rows read through GetPBRoleInfo for the charm
             // and the screen orientation. It is absent until such a push has come, so this row
             // has to stay ahead of them.
             auto r = std::make_shared<pb::PBRoleInfoNOTIFY>();
             r->uid = "r-1";
             r->level = 4;
             r->coin = 10;
             r->tutorial_cur_order = 7;
             auto state = std::make_shared<pb::TutorialTriggerState>();
             state->trigger_id = 3;
             state->trigger_state = 1;
             // The trigger id is the one given a row in SetUp, and the check finds it among the
             // waiting triggers.
             r->tutorial_trigger_state_list = {state};
             return r;
         },
         {"LoginModel.SaveRoleInfoInServer"},
         [](GlobalMsgProxyTest& t) {
             // The saved progress reached the tutorial: the started trigger waits again.
             EXPECT_EQ(ModelManager::GetRequired<TutorialModel>()->GetWaitingTriggerIDs(), (std::vector<uint32_t>{3}));
             EXPECT_EQ(t.UserData()->GetRoleLevel(), 4u);
             EXPECT_EQ(t.UserData()->GetRoleCoin(), 10u);
         }},
        {"PBItemSetAttrACK",
         [] {
             auto r = std::make_shared<pb::PBItemSetAttrACK>();
             r->operType = pb::PBE_CardOperation::UNLOCK;
             // Sid 1 is still in the bag at this point. The row has no check, because the unlock
             // event in the journal is the whole result looked for.
             r->sid = 1;
             return r;
         },
         {"UserDataModel " + std::to_string(static_cast<int32_t>(UserDataModelType::UpdateCardUnLock))},
         {}},
        {"PBUpdateResourceNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBUpdateResourceNOTIFY>();
             auto coin = std::make_shared<pb::PBResourceData>();
             // A coin update is told twice, first as the coin's own event and then as the general
             // resource event. The value replaces the 10 of the role record: 55 is expected, not
             // 65.
             coin->id = TemplateConst::RESOURCE_COIN_ID;
             coin->value = 55;
             r->resource = {coin};
             return r;
         },
         {"UserDataModel " + std::to_string(static_cast<int32_t>(UserDataModelType::UpdateResource_Coin)),
          "UserDataModel " + std::to_string(static_cast<int32_t>(UserDataModelType::UpdateResource_Any))},
         [](GlobalMsgProxyTest& t) { EXPECT_EQ(t.UserData()->GetRoleCoin(), 55u); }},
        {"PBPlayerLevelNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBPlayerLevelNOTIFY>();
             // The level repeats the 4 from the role record, so the experience is the value that
             // changes here.
             r->level = 4;
             r->exp = 70;
             return r;
         },
         {"UserDataModel " + std::to_string(static_cast<int32_t>(UserDataModelType::UpdateLevelAndExp))},
         [](GlobalMsgProxyTest& t) { EXPECT_EQ(t.UserData()->GetRoleExp(), 70u); }},
        {"PBAccompanyStatusNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBAccompanyStatusNOTIFY>();
             r->status = 2;
             r->left_time = 30;
             return r;
         },
         {},
         [](GlobalMsgProxyTest&) {
             auto accompany = ModelManager::GetRequired<AccompanyModule>();
             EXPECT_EQ(accompany->GetCurStatus(), 2u);
             // The push starts the outing's countdown, which may have ticked once since.
             EXPECT_GE(accompany->GetLeftTime(), 29u);
             EXPECT_LE(accompany->GetLeftTime(), 30u);
         }},
        {"PBCafeOpenNotify",
         [] {
             auto r = std::make_shared<pb::PBCafeOpenNotify>();
             r->is_open = true;
             return r;
         },
         {"CoffeeBuildModule 17"},
         [](GlobalMsgProxyTest&) {
             auto business = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleBusiness>();
             // Has to stop the check when the record is missing, because the next line reads
             // through it.
             ASSERT_TRUE(business->GetPBCafeOpenNotify());
             EXPECT_TRUE(business->GetPBCafeOpenNotify()->is_open);
         }},
        {"PBPropertyNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBPropertyNOTIFY>();
             auto charm = std::make_shared<pb::PBPropertyNOTIFY::Property>();
             charm->type = 87;
             // This number is read back in two places, as the role's charm and as the experience
             // of the protagonist's charm item, so one push must update both models.
             charm->exp = 12;
             charm->level = 2;
             r->property = {charm};
             return r;
         },
         {},
         [](GlobalMsgProxyTest& t) {
             EXPECT_EQ(t.UserData()->GetPBRoleInfo()->charm, 12u);
             auto item = ModelManager::GetRequired<ProtagonistModel>()->GetCharmItem();
             ASSERT_NE(item, nullptr) << "the protagonist keeps the new charm item";
             EXPECT_EQ(item->GetCurrentLevelEXP(), 12u);
         }},
        {"PBHistoryCardsNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBHistoryCardsNOTIFY>();
             r->ids = {1001, 1002};
             // A subset of the ids above. With true as second argument IsHistoryCard goes by this
             // list: 1001 is in both and passes, 1002 is a history card but fails.
             r->starIds = {1001};
             return r;
         },
         {},
         [](GlobalMsgProxyTest& t) {
             EXPECT_EQ(t.UserData()->GetHistoryCardList(), (std::vector<uint32_t>{1001, 1002}));
             EXPECT_TRUE(t.UserData()->IsHistoryCard(1001, true));
             EXPECT_FALSE(t.UserData()->IsHistoryCard(1002, true));
         }},
        {"PBFoodInitNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBFoodInitNOTIFY>();
             // Group 10 with dish 100 is the starting point of the next rows: one adds group 20
             // beside it, another upgrades it to dish 101.
             r->foods = {Food(10, 100)};
             r->recipes = {7};
             return r;
         },
         {},  // the dish records are rebuilt without a notification
         [](GlobalMsgProxyTest& t) {
             // The player data and the cafe's food module keep separate lists, and the push has to
             // fill both.
             EXPECT_EQ(t.UserData()->GetPBCafeFoodDataList().size(), 1u);
             EXPECT_EQ(t.CafeFood()->GetFoodDataList().size(), 1u);
             EXPECT_EQ(t.CafeFood()->GetFoodRecipeDataList().size(), 1u);
             EXPECT_EQ(t.UserData()->GetPBFoodRecipesDataList(), (std::vector<uint32_t>{7}));
         }},
        {"PBFoodAddNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBFoodAddNOTIFY>();
             r->food = Food(20, 200);
             return r;
         },
         {"CoffeeBuildModule 14"},
         [](GlobalMsgProxyTest& t) {
             EXPECT_TRUE(t.UserData()->IsFoodUnlock(20));
             // Fatal, because the next line indexes the second element. The added dish comes after
             // the one from the init push.
             ASSERT_EQ(t.CafeFood()->GetFoodDataList().size(), 2u);
             EXPECT_EQ(t.CafeFood()->GetFoodDataList()[1]->GetPBCafeFood()->fGroupId, 20);
         }},
        {"PBFoodModifyNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBFoodModifyNOTIFY>();
             r->food = Food(10, 101);  // an upgraded dish: its pop-up is queued first
             return r;
         },
         // No FGROUP rows here: the dish records know no line, so only the player data's pop-up shows.
         {"CoffeeBuildModule 22"},
         [](GlobalMsgProxyTest& t) {
             EXPECT_EQ(t.UserData()->GetPBCafeFoodDataByGroupID(10)->foodId, 101);
             auto cafe = ModelManager::GetRequired<CoffeeBuildModule>();
             // Kept in a local variable because the next line takes its address. The pointer form
             // of any_cast gives null for an empty or differently typed value, so a wrong pop-up
             // fails the check instead of throwing.
             const std::any popup = cafe->DequeueCafeGlobalPopQueue();
             EXPECT_NE(std::any_cast<FoodUpgradeSuccessUIParamData>(&popup), nullptr);
         }},
        {"PBRecipeAddNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBRecipeAddNOTIFY>();
             r->id = 8;
             return r;
         },
         {"CoffeeBuildModule 35"},
         [](GlobalMsgProxyTest& t) { EXPECT_EQ(t.UserData()->GetPBFoodRecipesDataList(), (std::vector<uint32_t>{7, 8})); }},
        {"PBRecipeRemoveNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBRecipeRemoveNOTIFY>();
             // Takes out the recipe of the init push and leaves 8 from the add push, so the list
             // goes from 7, to 7 and 8, to 8 alone.
             r->id = 7;
             return r;
         },
         {},  // the recipe record knows no line without its row
         [](GlobalMsgProxyTest& t) { EXPECT_EQ(t.UserData()->GetPBFoodRecipesDataList(), (std::vector<uint32_t>{8})); }},
        {"PBCafeMainStatusNotify",
         [] {
             auto r = std::make_shared<pb::PBCafeMainStatusNotify>();
             r->ret = 3;
             return r;
         },
         {"CoffeeBuildModule 24"},
         [](GlobalMsgProxyTest&) {
             auto business = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleBusiness>();
             ASSERT_TRUE(business->GetPBCafeMainStatusNotify());
             EXPECT_EQ(business->GetPBCafeMainStatusNotify()->ret, 3u);
         }},
        {"PBCafeOrnamentRecycleNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBCafeOrnamentRecycleNOTIFY>();
             r->ornamentId = {901, 902};
             return r;
         },
         {},
         [](GlobalMsgProxyTest&) {
             // Checked first, because the result of FindView is dereferenced on the next line.
             ASSERT_TRUE(UIManager::GetInstance()->IsInQueue(kRecycleView));
             // A local copy, so that the pointer taken from it below stays valid for the remaining
             // checks.
             std::any param = UIManager::GetInstance()->FindView(kRecycleView)->externParam;
             auto* record = std::any_cast<std::shared_ptr<pb::PBCafeOrnamentRecycleNOTIFY>>(&param);
             ASSERT_TRUE(record && *record) << "the record itself is the view's parameter";
             EXPECT_EQ((*record)->ornamentId, (std::vector<int32_t>{901, 902}));
         }},
        {"PBScreenOrientationACK",
         [] {
             auto r = std::make_shared<pb::PBScreenOrientationACK>();
             r->orientation = 2;
             return r;
         },
         {"UserDataModel " + std::to_string(static_cast<int32_t>(UserDataModelType::UpdateScreenOrientation))},
         [](GlobalMsgProxyTest& t) { EXPECT_EQ(t.UserData()->GetPBRoleInfo()->screenOrientation, 2); }},
        {"PBCafeDataNOTIFY",
         [] {
             auto r = std::make_shared<pb::PBCafeDataNOTIFY>();
             // The cafe data is a nested record held by pointer and has to be created before its
             // level can be set.
             r->cafe = std::make_shared<pb::PBCafeData>();
             r->cafe->level = 3;
             return r;
         },
         {"CoffeeBuildModule 0"},
         [](GlobalMsgProxyTest&) {
             auto cafe = ModelManager::GetRequired<CoffeeBuildModule>()->GetPBCafeData();
             ASSERT_TRUE(cafe);
             EXPECT_EQ(cafe->level, 3);
         }},
    };
    // Guards against a row being lost or added unnoticed. The handler table of the next test has
    // the same count, and the two should change together.
    ASSERT_EQ(cases.size(), 21u);

    // The item pushes, and only they, recompute the dating states after the other models.
    const std::vector<std::string> recomputing = {"PBItemBagNOTIFY", "PBItemAddNOTIFY", "PBItemModifyNOTIFY",
                                                  "PBItemRemoveNOTIFY"};
    // The list is held by reference and its entries by pointer, so the states set in the loop are
    // written into the model itself.
    const auto& dating = ModelManager::GetRequired<DateModel>()->CharacterList();
    ASSERT_EQ(dating.size(), 1u);
    // The player data is not reset between rows. A fatal failure ends the whole test, as the rows
    // after it would build on data that never arrived.
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the entries of the push about to be sent may be compared with its row.
        testsupport::Journal::Clear();
        // Stale states, which only a recomputation mends.
        dating[0]->state = DateModel::CharacterState::LOCKED;
        dating[0]->instanceList[0]->sectionList[0]->state = DateModel::SectionState::None;
        auto record = c.record();
        // The name also decides below whether a recomputation is expected, so a row labelled with
        // another message's name would be judged by the wrong rule.
        ASSERT_EQ(record->WireName(), c.name);
        ASSERT_TRUE(ServerSend(*record));
        // The record crosses a real socket, so nothing can be expected of the models until it has
        // been received and handled.
        ASSERT_TRUE(Settle());
        EXPECT_EQ(ModelCalls(), c.calls);
        if (c.check) c.check(*this);
        const bool recomputes = std::find(recomputing.begin(), recomputing.end(), c.name) != recomputing.end();
        // After an item push the stale LOCKED has become CLICKABLE. After the others it must still
        // be LOCKED, which shows that no recomputation took place.
        EXPECT_EQ(dating[0]->state, recomputes ? DateModel::CharacterState::CLICKABLE : DateModel::CharacterState::LOCKED);
        EXPECT_EQ(dating[0]->instanceList[0]->sectionList[0]->state,
                  recomputes ? DateModel::SectionState::Unlocked : DateModel::SectionState::None);
    }
    // The console is not cleared in the loop, so this one check speaks for all the rows.
    EXPECT_FALSE(ConsoleHas("Assert"));
}

using Handler = float (*)(const std::shared_ptr<pb::Message>&, bool, const std::any&);

// One handler to be called directly, without server or network.
struct HandlerCase {
    const char* name;
    // A plain function pointer suffices because the handlers are static members.
    Handler handler;
    // Whether a record of another type is logged as an assertion.
    bool asserts;
};

// Calls each handler twice, with a null record and with one of a foreign type. Both must return 0
// and leave the models alone; the handlers differ only in whether the foreign type is logged as an
// assertion.
TEST_F(GlobalMsgProxyTest, AHandlerGivenNoRecordOrAnotherTypeCallsNothing) {
    const std::vector<HandlerCase> cases = {
        {"OnPBItemAllAdd", &GlobalMsgProxy::OnPBItemAllAdd, true},
        {"OnPBItemAdd", &GlobalMsgProxy::OnPBItemAdd, true},
        {"OnPBItemModify", &GlobalMsgProxy::OnPBItemModify, true},
        {"OnPBItemRemove", &GlobalMsgProxy::OnPBItemRemove, true},
        {"OnPBRoleInfoNOTIFY", &GlobalMsgProxy::OnPBRoleInfoNOTIFY, true},
        {"OnPBItemAttrACK", &GlobalMsgProxy::OnPBItemAttrACK, true},
        {"OnPBUpdateResourceNOTIFY", &GlobalMsgProxy::OnPBUpdateResourceNOTIFY, true},
        {"OnPBPlayerLevelNOTIFY", &GlobalMsgProxy::OnPBPlayerLevelNOTIFY, true},
        {"OnPBAccompanyStatusNOTIFY", &GlobalMsgProxy::OnPBAccompanyStatusNOTIFY, true},
        {"OnPBCafeOpenNotify", &GlobalMsgProxy::OnPBCafeOpenNotify, true},
        {"OnPBPropertyNOTIFY", &GlobalMsgProxy::OnPBPropertyNOTIFY, true},
        {"OnHistoryCardsNotify", &GlobalMsgProxy::OnHistoryCardsNotify, true},
        {"OnPBFoodInitNOTIFY", &GlobalMsgProxy::OnPBFoodInitNOTIFY, false},
        {"OnPBFoodAddNOTIFY", &GlobalMsgProxy::OnPBFoodAddNOTIFY, false},
        {"OnPBFoodModifyNOTIFY", &GlobalMsgProxy::OnPBFoodModifyNOTIFY, true},
        {"OnPBRecipeAddNOTIFY", &GlobalMsgProxy::OnPBRecipeAddNOTIFY, false},
        {"OnPBRecipeRemoveNOTIFY", &GlobalMsgProxy::OnPBRecipeRemoveNOTIFY, false},
        {"OnPBCafeMainStatusNotify", &GlobalMsgProxy::OnPBCafeMainStatusNotify, true},
        {"OnPBCafeOrnamentRecycleNOTIFY", &GlobalMsgProxy::OnPBCafeOrnamentRecycleNOTIFY, false},
        {"OnPBScreenOrientationACK", &GlobalMsgProxy::OnPBScreenOrientationACK, false},
        {"OnPBCafeDataNOTIFY", &GlobalMsgProxy::OnPBCafeDataNOTIFY, false},
    };
    ASSERT_EQ(cases.size(), 21u);
    // A record no handler of this proxy takes.
    auto other = std::make_shared<pb::PBHeartBeatREQ>();
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Journal::Clear();
        // An assertion left over from the row before would otherwise fail the null check here, or
        // hide that a handler no longer logs its own.
        ClearConsole();
        // The null call comes first, so that an assertion found after the second call can only
        // stem from the foreign record.
        EXPECT_EQ(c.handler(nullptr, false, {}), 0.0f);
        EXPECT_FALSE(ConsoleHas("Assert")) << "no record is no fault";
        EXPECT_EQ(c.handler(other, false, {}), 0.0f);
        // Compared both ways: a handler that stops logging fails just like one that starts to.
        EXPECT_EQ(ConsoleHas("Assert"), c.asserts);
        EXPECT_TRUE(ModelCalls().empty());
    }
    // Some pushes, such as the history cards and the ornament recycling, write no journal entry
    // even when they work, so the data and the view queue are looked at directly.
    EXPECT_TRUE(UserData()->GetHistoryCardList().empty());
    EXPECT_FALSE(UserData()->GetPBRoleInfo());
    EXPECT_FALSE(ModelManager::GetRequired<CoffeeBuildModule>()->GetPBCafeData());
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(kRecycleView));
}

// A relogin brings the whole bag again: it is what the player holds, not a second copy beside the
// first, and an entry the server no longer has is gone (a later sid of the same number is the new one).
TEST_F(GlobalMsgProxyTest, ASecondWholeBagTakesThePlaceOfTheFirst) {
    auto first = std::make_shared<pb::PBItemBagNOTIFY>();
    // Sid 300 comes back unchanged in the second bag, while 301 returns as another item: type 6
    // here, type 1 there.
    first->items = {GlobalMsgProxyItem(300, 1, 1001), GlobalMsgProxyItem(301, 6, 3)};
    ASSERT_TRUE(ServerSend(*first));
    ASSERT_TRUE(Settle());
    auto again = std::make_shared<pb::PBItemBagNOTIFY>();
    again->items = {GlobalMsgProxyItem(300, 1, 1001), GlobalMsgProxyItem(301, 1, 1701)};
    ASSERT_TRUE(ServerSend(*again));
    ASSERT_TRUE(Settle());
    // Sids 300 and 301. Adding the second bag to the first would count 300 twice and give three.
    EXPECT_EQ(UserData()->GetPBItemByType(1).size(), 2u);
    EXPECT_TRUE(UserData()->GetPBItemByType(6).empty());
    // The lookup by sid has to agree with the lists by type: 301 must lead to the new card and not
    // to the entry it replaced.
    auto card = UserData()->GetPBItemBySID(301);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->itemType, 1u);
    EXPECT_EQ(card->id, 1701u);
}

// First brings a card into the bag by a push, then sends the requests and compares the bytes that
// reach the server, so a field sent in excess would show.
TEST_F(GlobalMsgProxyTest, TheLockAndOrientationRequestsCarryOnlyTheirFields) {
    auto bag = std::make_shared<pb::PBItemBagNOTIFY>();
    auto card = GlobalMsgProxyItem(300, 1, 1001);
    card->itemCard = std::make_shared<pb::PBItemCard>();
    // A value that the requests do not carry; the end of the test reads it again to see that the
    // held card was left as it was.
    card->itemCard->level = 9;
    bag->items = {card};
    ASSERT_TRUE(ServerSend(*bag));
    ASSERT_TRUE(Settle());
    // The client's own decoded entry. The card built above stays on the server's side and serves
    // later as the record of what was sent.
    auto held = UserData()->GetPBItemBySID(300);
    ASSERT_TRUE(held);

    auto proxy = MsgProxyManager::GetRequired<GlobalMsgProxy>();
    proxy->SendPBItemSetAttrREQ(pb::PBE_CardOperation::UNLOCK, held);
    proxy->SendPBItemSetAttrREQ(pb::PBE_CardOperation::LOCK, nullptr);  // nothing to lock: nothing sent
    proxy->SendPBScreenOrientationREQ(2);
    // The orientation request is sent last, so once it has arrived the lock request before it can
    // be expected as well.
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBScreenOrientationREQ").empty(); }));
    // Gives a request that should not have been sent, such as one for the null item, time to turn
    // up before the requests are counted.
    StepFor(0.2f);

    auto lock = SentOf("PBItemSetAttrREQ");
    ASSERT_EQ(lock.size(), 1u);
    // A key byte is the field number times 8 plus the wire type, 0 for a varint: 0x08 for field 1,
    // 0x10 for field 2. A varint stores seven bits a byte, lowest first, with the top bit set
    // while more follow: 300 is 2 * 128 + 44, so 44 becomes 0xAC and 0x02 follows.
    ASSERT_TRUE(lock[0].env->payload);
    // field 1 (operType) varint 1, field 2 (sid) varint 300
    EXPECT_EQ(*lock[0].env->payload, (std::vector<uint8_t>{0x08, 0x01, 0x10, 0xAC, 0x02}));
    auto orientation = SentOf("PBScreenOrientationREQ");
    // One request for one call; a repeated send would fail here.
    ASSERT_EQ(orientation.size(), 1u);
    ASSERT_TRUE(orientation[0].env->payload);
    EXPECT_EQ(*orientation[0].env->payload, (std::vector<uint8_t>{0x08, 0x02}));

    // The item is not changed by the request; only a modify push changes it.
    EXPECT_EQ(UserData()->GetPBItemBySID(300), held);
    // The lock state is compared with the card the server sent, since the unlock request must not
    // be applied locally ahead of the server's answer.
    EXPECT_EQ(held->itemCard->locked, card->itemCard->locked);
    EXPECT_EQ(held->itemCard->level, 9u);
}

}  // namespace
