#pragma once
// Small per-player memories kept on the device: red-dot times, tips shown once, filter and sort
// choices, blog counters and the read marks of the cafe sell menu. Each property reads and writes
// the stored preferences under its base key, "_" and the role's uid (asked for on every access),
// so players sharing a device keep their own values; before the role information has arrived the
// key ends in "_" alone. Bools are stored as 1 or 0, int arrays as their numbers joined by "|".
#include <cstdint>
#include <string>
#include <vector>

#include "core/IModel.h"
#include "features/player/CafeFoodTypes.h"

namespace client {

class UserPrefsModel : public IModel {
public:
    UserPrefsModel();

    // The key under which the shop keeps its sub-category red dots: the base text followed by
    // the account user name (not the role uid).
    static std::string PrefsKeyShopSubCategoryRedPoint();

    std::string KeyPrefsKeyRedDot_ActivityBonusShop();
    void SetKeyPrefsKeyRedDot_ActivityBonusShop(const std::string& value);
    // The UTC seconds at which the card draw and the activity views were last opened; -1: never.
    float KeyRedDot_DrawCard();
    void SetKeyRedDot_DrawCard(float value);
    float KeyRedDot_Activity();
    void SetKeyRedDot_Activity(float value);
    // Under the plain key: shared by every player of the device.
    int32_t BattleQuickFinishUseItemTips();
    void SetBattleQuickFinishUseItemTips(int32_t value);
    // -1 while the question is still to be asked; 1 once the player declined further asking.
    int32_t FirstBattleQuickFinishUseItemTips();
    void SetFirstBattleQuickFinishUseItemTips(int32_t value);
    int32_t FirstRecordConfirmTips();
    void SetFirstRecordConfirmTips(int32_t value);
    int32_t HtmlActivityVersion();
    void SetHtmlActivityVersion(int32_t value);
    int32_t BlogMessageFilterParam();
    void SetBlogMessageFilterParam(int32_t value);
    int32_t BlogFansCount();
    void SetBlogFansCount(int32_t value);
    int32_t BlogConcernCount();
    void SetBlogConcernCount(int32_t value);
    bool CardUpLevelOneTips();
    void SetCardUpLevelOneTips(bool value);
    bool CardUpLevelAllTips();
    void SetCardUpLevelAllTips(bool value);
    bool MakeUpIsInstant();
    void SetMakeUpIsInstant(bool value);
    bool EnableFaceTracking();
    void SetEnableFaceTracking(bool value);
    // The cafe food filter; an empty array is not stored (the previous choice stays).
    std::vector<int32_t> FoodTagFilterInstant();
    void SetFoodTagFilterInstant(const std::vector<int32_t>& value);
    std::vector<int32_t> FoodTypeFilterInstant();
    void SetFoodTypeFilterInstant(const std::vector<int32_t>& value);
    int32_t FoodSortTypeInstant();
    void SetFoodSortTypeInstant(int32_t value);

    // Stores the numbers joined by "|" under the per-user key; false, storing nothing, for an
    // empty array or when the store refuses.
    static bool SetUserIntArray(const std::string& key, const std::vector<int32_t>& value);
    // The stored numbers in order; empty when nothing is stored. A piece that is not a decimal
    // int is skipped with an error.
    static std::vector<int32_t> GetUserIntArray(const std::string& key);
    // As above when something is stored; else `defaultSize` copies of `defaultValue`.
    static std::vector<int32_t> GetUserIntArray(const std::string& key, int32_t defaultValue, int32_t defaultSize);

    // Whether the player has looked at the sell menu's page of the food type since the marks
    // were last cleared; false when never set.
    bool GetMenuReadState(CafeFoodType type);
    // A change tells the listeners (type 0, the new value as a bool); the same value does not.
    void SetMenuReadState(CafeFoodType type, bool value);
    // Clears the marks of the five dish types in order, one notice per mark that was set.
    void ClearMenuReadState();

private:
    // The per-user key of a base key.
    static std::string UserKey(const std::string& key);
    int32_t GetUserInt(const std::string& key, int32_t defaultValue);
    void SetUserInt(const std::string& key, int32_t value);
    float GetUserFloat(const std::string& key, float defaultValue);
    void SetUserFloat(const std::string& key, float value);
    std::string GetUserString(const std::string& key, const std::string& defaultValue);
    void SetUserString(const std::string& key, const std::string& value);
    bool GetUserBool(const std::string& key, bool defaultValue);
    void SetUserBool(const std::string& key, bool value);

    HOTFIX_EXPOSED(UserPrefsModel);
};

}  // namespace client
