// The per-player preferences: keys made of the base key and the role's uid, the defaults, the
// int-array text, and the sell menu's read marks with their notices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Constant.h"
#include "engine/Engine.h"
#include "engine/base/Thread.h"
#include "engine/device/PlayerPrefs.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "protocol/messages/RoleMessages.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
using engine::PlayerPrefs;
using Ints = std::vector<int32_t>;
using UserPrefsFoodType = CafeFoodType;

// Checks the preferences both through the model and directly in PlayerPrefs, so the stored key
// names are pinned as well as the values. SetRole decides which player's keys are used, and a
// later call switches the player. A change to a key name would lose what players have already
// stored.
class UserPrefsModelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        Log::Init(engine::CurrentThreadId(), "", "", std::string(Constant::TrimChars), Log::EClientLogType::Log,
                  Log::EClientLogType::Log);
    }
    void TearDown() override {
        // The models are dropped while the log and the engine are still up. ClearUser then removes
        // the user name that one of the tests sets, so it cannot leak into the next.
        ModelManager::ClearAll();
        GameCore::ClearUser();
        Log::Final();
        EngineTest::TearDown();
    }
    // The role the server pushed.
    static void SetRole(const std::string& uid) {
        auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
        // Only the uid is filled in, as it is what the per-player keys are built from.
        role->uid = uid;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }
    // Looks the model up on every call. After ModelManager::ClearAll a pointer kept from before
    // would still refer to the old model.
    static std::shared_ptr<UserPrefsModel> Prefs() { return ModelManager::GetRequired<UserPrefsModel>(); }
};

TEST_F(UserPrefsModelTest, EachPlayerOfTheDeviceKeepsHisOwnValuesUnderKeyUnderscoreUid) {
    // Without a role there is no uid, so the key ends right after the underscore. Once a role
    // arrives the key is a different one, and this value is out of sight.
    Prefs()->SetMakeUpIsInstant(true);  // before the role information
    EXPECT_EQ(PlayerPrefs::GetInt("PrefsKeyMakeUpInstantBool_", -1), 1);
    SetRole("42");
    EXPECT_FALSE(Prefs()->MakeUpIsInstant()) << "what was written before the role is not seen";
    Prefs()->SetMakeUpIsInstant(true);
    Prefs()->SetBlogFansCount(120);
    // Floats of this size are 128 apart, and 1700000000 is exactly 13281250 times 128. It is
    // stored without rounding, so the equality check below holds.
    Prefs()->SetKeyRedDot_DrawCard(1700000000.0f);
    Prefs()->SetKeyPrefsKeyRedDot_ActivityBonusShop("3;7");
    EXPECT_EQ(PlayerPrefs::GetInt("PrefsKeyMakeUpInstantBool_42", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PrefsKeyBlogFansCount_42", -1), 120);
    EXPECT_EQ(PlayerPrefs::GetFloat("PrefsKeyRedDot_DrawCard_42", -1), 1700000000.0f);
    EXPECT_EQ(PlayerPrefs::GetString("PrefsKeyRedDot_ActivityBonusShop_42"), "3;7");
    EXPECT_TRUE(Prefs()->MakeUpIsInstant());

    SetRole("7");
    EXPECT_FALSE(Prefs()->MakeUpIsInstant());
    EXPECT_EQ(Prefs()->BlogFansCount(), 0);
    // Written while player 7 is active and read back as player 42, which works only because this
    // key carries no uid.
    Prefs()->SetBattleQuickFinishUseItemTips(1);
    SetRole("42");
    EXPECT_EQ(Prefs()->BattleQuickFinishUseItemTips(), 1) << "shared by every player, under the plain key";
    EXPECT_EQ(PlayerPrefs::GetInt("PrefsKeyBattleQuickFinishUseItemTips", -1), 1);

    // This key is built from the user name instead of the role's uid, and no underscore is put in
    // between.
    GameCore::SetUserName("bob");
    EXPECT_EQ(UserPrefsModel::PrefsKeyShopSubCategoryRedPoint(), "PrefsKeyShopSubCategoryRedPointbob");
}

TEST_F(UserPrefsModelTest, AbsentKeysGiveTheirDefaults) {
    SetRole("42");
    auto p = Prefs();
    EXPECT_EQ(p->KeyPrefsKeyRedDot_ActivityBonusShop(), "");
    // For these keys -1 stands for never written, while the counters further down start at 0. The
    // tips and face tracking are on until switched off.
    EXPECT_EQ(p->KeyRedDot_DrawCard(), -1);
    EXPECT_EQ(p->KeyRedDot_Activity(), -1);
    EXPECT_EQ(p->BattleQuickFinishUseItemTips(), -1);
    EXPECT_EQ(p->FirstBattleQuickFinishUseItemTips(), -1);
    EXPECT_EQ(p->FirstRecordConfirmTips(), -1);
    EXPECT_EQ(p->HtmlActivityVersion(), 0);
    EXPECT_EQ(p->BlogMessageFilterParam(), 0);
    EXPECT_EQ(p->BlogFansCount(), 0);
    EXPECT_EQ(p->BlogConcernCount(), 0);
    EXPECT_TRUE(p->CardUpLevelOneTips());
    EXPECT_TRUE(p->CardUpLevelAllTips());
    EXPECT_FALSE(p->MakeUpIsInstant());
    EXPECT_TRUE(p->EnableFaceTracking());
    EXPECT_EQ(p->FoodTagFilterInstant(), Ints{});
    EXPECT_EQ(p->FoodTypeFilterInstant(), Ints{});
    EXPECT_EQ(p->FoodSortTypeInstant(), 1);
    for (UserPrefsFoodType type : {UserPrefsFoodType::Antipasto, UserPrefsFoodType::MainCourse, UserPrefsFoodType::RefreshMents, UserPrefsFoodType::Dessert, UserPrefsFoodType::Drink})
        EXPECT_FALSE(p->GetMenuReadState(type));
}

TEST_F(UserPrefsModelTest, AnIntArrayIsStoredAsItsNumbersJoinedByABar) {
    SetRole("42");
    const std::string key = "PrefsKeyFoodFilterFoodTag";
    EXPECT_EQ(UserPrefsModel::GetUserIntArray(key), Ints{});
    // With nothing stored, the second argument is repeated as often as the third says: 7 three
    // times. A count of 0 gives an empty array, as does leaving both out.
    EXPECT_EQ(UserPrefsModel::GetUserIntArray(key, 7, 3), (Ints{7, 7, 7}));
    EXPECT_EQ(UserPrefsModel::GetUserIntArray(key, 7, 0), Ints{});

    EXPECT_TRUE(UserPrefsModel::SetUserIntArray(key, {3, 5, 12}));
    EXPECT_EQ(PlayerPrefs::GetString(key + "_42"), "3|5|12");
    EXPECT_EQ(UserPrefsModel::GetUserIntArray(key), (Ints{3, 5, 12}));
    // A stored array wins over the default arguments.
    EXPECT_EQ(UserPrefsModel::GetUserIntArray(key, 7, 3), (Ints{3, 5, 12}));
    EXPECT_EQ(Prefs()->FoodTagFilterInstant(), (Ints{3, 5, 12}));

    Prefs()->SetFoodTypeFilterInstant({3, 5});
    // The refusal is reported by the return value. The setter on the next line gives no such sign,
    // so a caller cannot clear the filter by passing an empty array.
    EXPECT_FALSE(UserPrefsModel::SetUserIntArray("PrefsKeyFoodFilterFoodType", {})) << "an empty array is refused";
    Prefs()->SetFoodTypeFilterInstant({});
    EXPECT_EQ(Prefs()->FoodTypeFilterInstant(), (Ints{3, 5})) << "and the previous choice stays";
    // A negative number, zero and the largest int32_t must all survive the way through text and
    // back.
    EXPECT_TRUE(UserPrefsModel::SetUserIntArray(key, {-4, 0, 2147483647}));
    EXPECT_EQ(UserPrefsModel::GetUserIntArray(key), (Ints{-4, 0, 2147483647}));
}

TEST_F(UserPrefsModelTest, APieceOfAStoredArrayThatIsNotADecimalIntIsSkippedWithAnError) {
    SetRole("42");
    // Eight pieces, of which 3, 12 and -7 are kept. The other five each log an error: a letter, a
    // leading space, an empty piece, a fraction and a number too large for int32_t.
    PlayerPrefs::SetString("PrefsKeyFoodFilterFoodTag_42", "3|x|12| 4||2.5|99999999999|-7");
    EXPECT_EQ(UserPrefsModel::GetUserIntArray("PrefsKeyFoodFilterFoodTag"), (Ints{3, 12, -7}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "is not a decimal number, skipped"), 5);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "\"x\" in the value of PrefsKeyFoodFilterFoodTag_42"), 1);
    ClearConsole();
    // The key exists, so the default of three sevens does not apply. An entirely empty text is an
    // empty array without an error, unlike an empty piece between two bars.
    PlayerPrefs::SetString("PrefsKeyFoodFilterFoodTag_42", "");
    EXPECT_EQ(UserPrefsModel::GetUserIntArray("PrefsKeyFoodFilterFoodTag", 7, 3), Ints{}) << "stored, and empty";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(UserPrefsModelTest, AReadMarkNotifiesWhenItChangesAndClearingNotifiesOncePerMarkThatWasSet) {
    SetRole("42");
    auto p = Prefs();
    std::vector<std::pair<int32_t, bool>> heard;
    p->AddDelegate("menu", ModelUtils::TypeDelegate([&](int32_t ty, std::any param) {
                       heard.emplace_back(ty, std::any_cast<bool>(param));
                   }));
    p->SetMenuReadState(UserPrefsFoodType::Dessert, true);
    // Setting the same mark again changes nothing, so only the first call is heard. The notice's
    // type is the food type's number, 0 for Dessert, and its parameter is the new state as a bool.
    p->SetMenuReadState(UserPrefsFoodType::Dessert, true);
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, bool>>{{0, true}}));
    EXPECT_TRUE(p->GetMenuReadState(UserPrefsFoodType::Dessert));
    EXPECT_EQ(PlayerPrefs::GetInt("Dessert_42", -1), 1);
    EXPECT_FALSE(p->GetMenuReadState(UserPrefsFoodType::Drink));

    heard.clear();
    // Only Dessert was set, so there is one notice. All five keys are written as 0 all the same,
    // which the -1 default below tells apart from a missing key.
    p->ClearMenuReadState();
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, bool>>{{0, false}}));
    EXPECT_FALSE(p->GetMenuReadState(UserPrefsFoodType::Dessert));
    for (const char* name : {"Antipasto_42", "MainCourse_42", "RefreshMents_42", "Dessert_42", "Drink_42"})
        EXPECT_EQ(PlayerPrefs::GetInt(name, -1), 0) << name;
}

TEST_F(UserPrefsModelTest, ValuesOutliveTheModelAndTheEngine) {
    SetRole("42");
    // Each value differs from its default, so a lost write would be noticed: 1 against -1, false
    // against true, a filled array against an empty one, a set mark against an unset one.
    Prefs()->SetFirstRecordConfirmTips(1);
    Prefs()->SetCardUpLevelAllTips(false);
    Prefs()->SetFoodTagFilterInstant({2, 4});
    Prefs()->SetMenuReadState(UserPrefsFoodType::Drink, true);
    engine::Engine::Quit();
    engine::Engine::Reset(engine::ClockMode::Manual);
    // Reading the preferences again and dropping the models leaves only what was really saved. The
    // role has to be set once more, because its uid went with the cleared user model.
    PlayerPrefs::Reload();
    ModelManager::ClearAll();
    SetRole("42");
    EXPECT_EQ(Prefs()->FirstRecordConfirmTips(), 1);
    EXPECT_FALSE(Prefs()->CardUpLevelAllTips());
    EXPECT_EQ(Prefs()->FoodTagFilterInstant(), (Ints{2, 4}));
    EXPECT_TRUE(Prefs()->GetMenuReadState(UserPrefsFoodType::Drink));
}

}  // namespace
