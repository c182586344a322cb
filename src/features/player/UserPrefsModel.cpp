/*
 * Keeps a player's settings and read marks in PlayerPrefs. The typed helpers add the role's uid to
 * the key, so roles on one device have separate values, and the named getters and setters are
 * mostly thin pairs over them, with the getter's default standing in for a value never stored.
 * Since the key is built from UserDataModel on each call, that model must exist and know its role
 * first. Int lists are packed into one string, and a changed menu read mark is also announced to
 * the delegates.
 */
#include "features/player/UserPrefsModel.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <system_error>

#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/device/PlayerPrefs.h"
#include "features/player/UserDataModel.h"

namespace client {

HOTFIX_EXPOSE(UserPrefsModel, GetUserInt, SetUserInt, GetUserFloat, SetUserFloat, GetUserString, SetUserString,
              GetUserBool, SetUserBool, SetUserIntArray);

namespace {

// These strings are part of what is saved on the device. Changing one leaves the old value behind
// unread, and the setting falls back to its default.
constexpr const char* kActivityBonusShop = "PrefsKeyRedDot_ActivityBonusShop";
constexpr const char* kDrawCard = "PrefsKeyRedDot_DrawCard";
constexpr const char* kActivity = "PrefsKeyRedDot_Activity";
constexpr const char* kBattleQuickFinishUseItemTips = "PrefsKeyBattleQuickFinishUseItemTips";
constexpr const char* kFirstBattleQuickFinishUseItemTips = "PrefsKeyFirstBattleQuickFinishUseItemTips";
constexpr const char* kFirstRecordConfirmTips = "PrefsKeyFirstRecordConfirmTips";
constexpr const char* kHtmlActivityVersion = "PREFS_KEY_HTML_ACTIVITY_VERSION";
constexpr const char* kBlogMessageFilterParam = "PrefsKeyBlogMessageFilterParam";
constexpr const char* kBlogFansCount = "PrefsKeyBlogFansCount";
constexpr const char* kBlogConcernCount = "PrefsKeyBlogConcernCount";
constexpr const char* kCardUpLevelOneTips = "PrefsKeyCardUpLevelOneTips";
constexpr const char* kCardUpLevelAllTips = "PrefsKeyCardUpLevelAllTips";
constexpr const char* kMakeUpInstant = "PrefsKeyMakeUpInstantBool";
constexpr const char* kEnableFaceTracking = "PrefsKeyEnableFaceTracking";
// The tag and type keys hold packed int lists, the sort key a single int, so they must be read
// with the matching helper.
constexpr const char* kFoodTag = "PrefsKeyFoodFilterFoodTag";
constexpr const char* kFoodType = "PrefsKeyFoodFilterFoodType";
constexpr const char* kFoodSortType = "PrefsKeyFoodFilterFoodSortType";

// The base key of a food type's read mark: the name of its enumerator.
const char* UserPrefsFoodTypeName(CafeFoodType type) {
    // The names end up in stored keys, so renaming one loses that type's read marks. A value
    // outside the enumerators falls through to null, which callers have to check.
    switch (type) {
        case CafeFoodType::All: return "All";
        case CafeFoodType::Antipasto: return "Antipasto";
        case CafeFoodType::MainCourse: return "MainCourse";
        case CafeFoodType::RefreshMents: return "RefreshMents";
        case CafeFoodType::Dessert: return "Dessert";
        case CafeFoodType::Drink: return "Drink";
        case CafeFoodType::Num: return "Num";
    }
    return nullptr;
}

}  // namespace

UserPrefsModel::UserPrefsModel() { HOTFIX_CTOR(UserPrefsModel, 0); }

std::string UserPrefsModel::UserKey(const std::string& key) {
    HOTFIX_STATIC_FN(UserPrefsModel, UserKey, 0, key);
    // With uid 1001, "PrefsKeyDrawCard" would become "PrefsKeyDrawCard_1001". The uid is read each
    // time, so the key follows a change of role without any reset here.
    return key + "_" + ModelManager::GetRequired<UserDataModel>()->GetRoleUID();
}

int32_t UserPrefsModel::GetUserInt(const std::string& key, int32_t defaultValue) {
    HOTFIX_FN(UserPrefsModel, GetUserInt, 0, key, defaultValue);
    return engine::PlayerPrefs::GetInt(UserKey(key), defaultValue);
}

void UserPrefsModel::SetUserInt(const std::string& key, int32_t value) {
    HOTFIX_VOID(UserPrefsModel, SetUserInt, 0, key, value);
    engine::PlayerPrefs::SetInt(UserKey(key), value);
}

float UserPrefsModel::GetUserFloat(const std::string& key, float defaultValue) {
    HOTFIX_FN(UserPrefsModel, GetUserFloat, 0, key, defaultValue);
    return engine::PlayerPrefs::GetFloat(UserKey(key), defaultValue);
}

void UserPrefsModel::SetUserFloat(const std::string& key, float value) {
    HOTFIX_VOID(UserPrefsModel, SetUserFloat, 0, key, value);
    engine::PlayerPrefs::SetFloat(UserKey(key), value);
}

std::string UserPrefsModel::GetUserString(const std::string& key, const std::string& defaultValue) {
    HOTFIX_FN(UserPrefsModel, GetUserString, 0, key, defaultValue);
    return engine::PlayerPrefs::GetString(UserKey(key), defaultValue);
}

void UserPrefsModel::SetUserString(const std::string& key, const std::string& value) {
    HOTFIX_VOID(UserPrefsModel, SetUserString, 0, key, value);
    engine::PlayerPrefs::SetString(UserKey(key), value);
}

bool UserPrefsModel::GetUserBool(const std::string& key, bool defaultValue) {
    HOTFIX_FN(UserPrefsModel, GetUserBool, 0, key, defaultValue);
    // Booleans are stored as ints, so the default is turned into 1 or 0 as well; a stored number
    // other than 0 reads as true.
    return engine::PlayerPrefs::GetInt(UserKey(key), defaultValue ? 1 : 0) != 0;
}

void UserPrefsModel::SetUserBool(const std::string& key, bool value) {
    HOTFIX_VOID(UserPrefsModel, SetUserBool, 0, key, value);
    engine::PlayerPrefs::SetInt(UserKey(key), value ? 1 : 0);
}

std::string UserPrefsModel::PrefsKeyShopSubCategoryRedPoint() {
    HOTFIX_STATIC_FN(UserPrefsModel, get_PrefsKeyShopSubCategoryRedPoint, 0);
    // Returns a key, not a value. It ends in the user name without an underscore, and passing it
    // to the GetUser helpers would add the uid on top.
    return "PrefsKeyShopSubCategoryRedPoint" + GameCore::GetUserName();
}

std::string UserPrefsModel::KeyPrefsKeyRedDot_ActivityBonusShop() {
    HOTFIX_FN(UserPrefsModel, get_KeyPrefsKeyRedDot_ActivityBonusShop, 0);
    return GetUserString(kActivityBonusShop, "");
}

void UserPrefsModel::SetKeyPrefsKeyRedDot_ActivityBonusShop(const std::string& value) {
    HOTFIX_VOID(UserPrefsModel, set_KeyPrefsKeyRedDot_ActivityBonusShop, 0, value);
    SetUserString(kActivityBonusShop, value);
}

float UserPrefsModel::KeyRedDot_DrawCard() {
    HOTFIX_FN(UserPrefsModel, get_KeyRedDot_DrawCard, 0);
    // The default of -1 lets callers tell a value never stored from a stored 0.
    return GetUserFloat(kDrawCard, -1.0f);
}

void UserPrefsModel::SetKeyRedDot_DrawCard(float value) {
    HOTFIX_VOID(UserPrefsModel, set_KeyRedDot_DrawCard, 0, value);
    SetUserFloat(kDrawCard, value);
}

float UserPrefsModel::KeyRedDot_Activity() {
    HOTFIX_FN(UserPrefsModel, get_KeyRedDot_Activity, 0);
    return GetUserFloat(kActivity, -1.0f);
}

void UserPrefsModel::SetKeyRedDot_Activity(float value) {
    HOTFIX_VOID(UserPrefsModel, set_KeyRedDot_Activity, 0, value);
    SetUserFloat(kActivity, value);
}

int32_t UserPrefsModel::BattleQuickFinishUseItemTips() {
    HOTFIX_FN(UserPrefsModel, get_BattleQuickFinishUseItemTips, 0);
    // Uses the plain key, without the uid, so all roles on the device share this value. The setter
    // has to do the same, or the two would miss each other.
    return engine::PlayerPrefs::GetInt(kBattleQuickFinishUseItemTips, -1);
}

void UserPrefsModel::SetBattleQuickFinishUseItemTips(int32_t value) {
    HOTFIX_VOID(UserPrefsModel, set_BattleQuickFinishUseItemTips, 0, value);
    engine::PlayerPrefs::SetInt(kBattleQuickFinishUseItemTips, value);
}

int32_t UserPrefsModel::FirstBattleQuickFinishUseItemTips() {
    HOTFIX_FN(UserPrefsModel, get_FirstBattleQuickFinishUseItemTips, 0);
    // Unlike the value above, this one is kept for each role.
    return GetUserInt(kFirstBattleQuickFinishUseItemTips, -1);
}

void UserPrefsModel::SetFirstBattleQuickFinishUseItemTips(int32_t value) {
    HOTFIX_VOID(UserPrefsModel, set_FirstBattleQuickFinishUseItemTips, 0, value);
    SetUserInt(kFirstBattleQuickFinishUseItemTips, value);
}

int32_t UserPrefsModel::FirstRecordConfirmTips() {
    HOTFIX_FN(UserPrefsModel, get_FirstRecordConfirmTips, 0);
    return GetUserInt(kFirstRecordConfirmTips, -1);
}

void UserPrefsModel::SetFirstRecordConfirmTips(int32_t value) {
    HOTFIX_VOID(UserPrefsModel, set_FirstRecordConfirmTips, 0, value);
    SetUserInt(kFirstRecordConfirmTips, value);
}

int32_t UserPrefsModel::HtmlActivityVersion() {
    HOTFIX_FN(UserPrefsModel, get_HtmlActivityVersion, 0);
    // With 0 as the default, a version never stored and a stored 0 look the same.
    return GetUserInt(kHtmlActivityVersion, 0);
}

void UserPrefsModel::SetHtmlActivityVersion(int32_t value) {
    HOTFIX_VOID(UserPrefsModel, set_HtmlActivityVersion, 0, value);
    SetUserInt(kHtmlActivityVersion, value);
}

int32_t UserPrefsModel::BlogMessageFilterParam() {
    HOTFIX_FN(UserPrefsModel, get_BlogMessageFilterParam, 0);
    return GetUserInt(kBlogMessageFilterParam, 0);
}

void UserPrefsModel::SetBlogMessageFilterParam(int32_t value) {
    HOTFIX_VOID(UserPrefsModel, set_BlogMessageFilterParam, 0, value);
    SetUserInt(kBlogMessageFilterParam, value);
}

int32_t UserPrefsModel::BlogFansCount() {
    HOTFIX_FN(UserPrefsModel, get_BlogFansCount, 0);
    return GetUserInt(kBlogFansCount, 0);
}

void UserPrefsModel::SetBlogFansCount(int32_t value) {
    HOTFIX_VOID(UserPrefsModel, set_BlogFansCount, 0, value);
    SetUserInt(kBlogFansCount, value);
}

int32_t UserPrefsModel::BlogConcernCount() {
    HOTFIX_FN(UserPrefsModel, get_BlogConcernCount, 0);
    return GetUserInt(kBlogConcernCount, 0);
}

void UserPrefsModel::SetBlogConcernCount(int32_t value) {
    HOTFIX_VOID(UserPrefsModel, set_BlogConcernCount, 0, value);
    SetUserInt(kBlogConcernCount, value);
}

bool UserPrefsModel::CardUpLevelOneTips() {
    HOTFIX_FN(UserPrefsModel, get_CardUpLevelOneTips, 0);
    // On until the player's choice is stored, as with the tip for all cards below.
    return GetUserBool(kCardUpLevelOneTips, true);
}

void UserPrefsModel::SetCardUpLevelOneTips(bool value) {
    HOTFIX_VOID(UserPrefsModel, set_CardUpLevelOneTips, 0, value);
    SetUserBool(kCardUpLevelOneTips, value);
}

bool UserPrefsModel::CardUpLevelAllTips() {
    HOTFIX_FN(UserPrefsModel, get_CardUpLevelAllTips, 0);
    return GetUserBool(kCardUpLevelAllTips, true);
}

void UserPrefsModel::SetCardUpLevelAllTips(bool value) {
    HOTFIX_VOID(UserPrefsModel, set_CardUpLevelAllTips, 0, value);
    SetUserBool(kCardUpLevelAllTips, value);
}

bool UserPrefsModel::MakeUpIsInstant() {
    HOTFIX_FN(UserPrefsModel, get_MakeUpIsInstant, 0);
    // Off until stored, unlike the tips and face tracking, which start as on.
    return GetUserBool(kMakeUpInstant, false);
}

void UserPrefsModel::SetMakeUpIsInstant(bool value) {
    HOTFIX_VOID(UserPrefsModel, set_MakeUpIsInstant, 0, value);
    SetUserBool(kMakeUpInstant, value);
}

bool UserPrefsModel::EnableFaceTracking() {
    HOTFIX_FN(UserPrefsModel, get_EnableFaceTracking, 0);
    return GetUserBool(kEnableFaceTracking, true);
}

void UserPrefsModel::SetEnableFaceTracking(bool value) {
    HOTFIX_VOID(UserPrefsModel, set_EnableFaceTracking, 0, value);
    SetUserBool(kEnableFaceTracking, value);
}

std::vector<int32_t> UserPrefsModel::FoodTagFilterInstant() {
    HOTFIX_FN(UserPrefsModel, get_FoodTagFilterInstant, 0);
    // Empty when nothing has been stored for this role.
    return GetUserIntArray(kFoodTag);
}

void UserPrefsModel::SetFoodTagFilterInstant(const std::vector<int32_t>& value) {
    HOTFIX_VOID(UserPrefsModel, set_FoodTagFilterInstant, 0, value);
    SetUserIntArray(kFoodTag, value);
}

std::vector<int32_t> UserPrefsModel::FoodTypeFilterInstant() {
    HOTFIX_FN(UserPrefsModel, get_FoodTypeFilterInstant, 0);
    return GetUserIntArray(kFoodType);
}

void UserPrefsModel::SetFoodTypeFilterInstant(const std::vector<int32_t>& value) {
    HOTFIX_VOID(UserPrefsModel, set_FoodTypeFilterInstant, 0, value);
    SetUserIntArray(kFoodType, value);
}

int32_t UserPrefsModel::FoodSortTypeInstant() {
    HOTFIX_FN(UserPrefsModel, get_FoodSortTypeInstant, 0);
    // Starts at 1, not 0, for a role that has not chosen an order.
    return GetUserInt(kFoodSortType, 1);
}

void UserPrefsModel::SetFoodSortTypeInstant(int32_t value) {
    HOTFIX_VOID(UserPrefsModel, set_FoodSortTypeInstant, 0, value);
    SetUserInt(kFoodSortType, value);
}

bool UserPrefsModel::SetUserIntArray(const std::string& key, const std::vector<int32_t>& value) {
    HOTFIX_STATIC_FN(UserPrefsModel, SetUserIntArray, 0, key, value);
    // Built outside the try block because the error message in the handler needs it.
    const std::string userKey = UserKey(key);
    // An empty list writes nothing, so a list stored earlier stays in place; the false result is
    // the only sign of it.
    if (value.empty()) return false;
    try {
        std::string text;
        for (size_t i = 0; i < value.size(); ++i) {
            // The bar goes between numbers only, so {3, -1, 12} becomes "3|-1|12". A bar at the
            // end would make GetUserIntArray find an empty piece and log it.
            if (i > 0) text += '|';
            text += std::to_string(value[i]);
        }
        engine::PlayerPrefs::SetString(userKey, text);
        return true;
    } catch (const std::exception& e) {
        Log::LogError("UserPrefsModel.SetUserIntArray: " + userKey + " was not stored: " + e.what());
        return false;
    }
}

std::vector<int32_t> UserPrefsModel::GetUserIntArray(const std::string& key) {
    HOTFIX_STATIC_FN(UserPrefsModel, GetUserIntArray, 0, key);
    const std::string userKey = UserKey(key);
    std::vector<int32_t> result;
    // A missing key and an empty text both give an empty list without a log entry.
    if (!engine::PlayerPrefs::HasKey(userKey)) return result;
    const std::string text = engine::PlayerPrefs::GetString(userKey, "");
    if (text.empty()) return result;
    size_t begin = 0;
    while (true) {
        // Walks the text piece by piece. For "3|x|12" the first bar is at 1, giving "3" and a new
        // begin of 2; "x" is logged and skipped; the last search finds no bar, so the rest, "12",
        // is taken and the result is {3, 12}.
        size_t end = text.find('|', begin);
        const std::string piece = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        // A sign is taken as int parsing takes it; anything else (blanks, fractions, letters, out
        // of range) is not one of the numbers this model writes.
        const char* first = piece.data() + (piece.size() > 1 && piece[0] == '+' ? 1 : 0);
        const char* last = piece.data() + piece.size();
        int32_t number = 0;
        // from_chars accepts a minus but not a plus, which is why first steps over one. It stops
        // at the first character that does not fit, so ptr has to be compared with last: "12a"
        // parses as 12 but is refused.
        auto [ptr, ec] = std::from_chars(first, last, number);
        if (piece.empty() || ec != std::errc() || ptr != last)
            Log::LogError("UserPrefsModel.GetUserIntArray: \"" + piece + "\" in the value of " + userKey +
                          " is not a decimal number, skipped");
        else
            result.push_back(number);
        // Tested after the piece is handled, because the last number has no bar behind it and
        // would otherwise be lost.
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return result;
}

std::vector<int32_t> UserPrefsModel::GetUserIntArray(const std::string& key, int32_t defaultValue, int32_t defaultSize) {
    HOTFIX_STATIC_FN(UserPrefsModel, GetUserIntArray, 1, key, defaultValue, defaultSize);
    // The defaults apply only when the key is missing. A stored list is returned as it is,
    // whatever its length, so callers cannot count on defaultSize entries.
    if (engine::PlayerPrefs::HasKey(UserKey(key))) return GetUserIntArray(key);
    // A value of 1 and a size of 3 give {1, 1, 1}. The size is raised to at least 0 because a
    // negative one would turn into a huge size_t.
    return std::vector<int32_t>(static_cast<size_t>(std::max(defaultSize, 0)), defaultValue);
}

bool UserPrefsModel::GetMenuReadState(CafeFoodType type) {
    HOTFIX_FN(UserPrefsModel, GetMenuReadState, 0, type);
    const char* name = UserPrefsFoodTypeName(type);
    // A type without a name reads as unread, and so does a mark never stored.
    return name && GetUserBool(name, false);
}

void UserPrefsModel::SetMenuReadState(CafeFoodType type, bool value) {
    HOTFIX_VOID(UserPrefsModel, SetMenuReadState, 0, type, value);
    const char* name = UserPrefsFoodTypeName(type);
    if (!name) {
        Log::LogError("UserPrefsModel.SetMenuReadState: no food type " + std::to_string(static_cast<int32_t>(type)));
        return;
    }
    // Has to be read before the write, or the comparison below would always find the two equal.
    bool before = GetMenuReadState(type);
    SetUserBool(name, value);
    // Delegates hear only of real changes. Setting false on a mark never stored still writes it
    // but stays silent, as it already read as false.
    if (value != before) InvokeDelegates(0, value);
}

void UserPrefsModel::ClearMenuReadState() {
    HOTFIX_VOID(UserPrefsModel, ClearMenuReadState, 0);
    // Counts through the enumerators as numbers, so the types to clear must lie between these two
    // without gaps. Going through SetMenuReadState means the delegates are called once for each
    // type that was marked read.
    for (int32_t type = static_cast<int32_t>(CafeFoodType::Antipasto);
         type <= static_cast<int32_t>(CafeFoodType::Drink); ++type)
        SetMenuReadState(static_cast<CafeFoodType>(type), false);
}

}  // namespace client
