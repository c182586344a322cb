/*
 * Joins the player's role record with the level table and texts of one attribute, so that widgets
 * can show its level, experience and effect without knowing which of the five tables it comes
 * from. InfoOf, RowOf and MaxLevelOf hide that choice behind the type, and the constructor runs
 * them and stores what they give. Later calls mostly return the stored values, while GetLevel goes
 * back to the shared role record. The GetOld methods work backwards from the present level and
 * experience to the state before a gain, rereading the table through GetExpByLevel.
 */
#include "features/player/ProtagonistAttributeItem.h"

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/RecordBounds.h"
#include "core/global/Constant.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// What one attribute reads: its record fields, its table and its texts.
struct AttributeInfo {
    // Pointers to members let one code path read the fields of whichever attribute is asked for,
    // as in (*roleInfo).*(info->level).
    uint32_t tvrprotocol::PBRoleInfoNOTIFY::*value;
    uint32_t tvrprotocol::PBRoleInfoNOTIFY::*level;
    // Passed along as the field's name when GetOldLevelExp caps the level.
    const char* levelField;
    uint32_t nameKey;
    uint32_t descriptionKey;
    const char* missingRow;
};

// The result points at a function-level static, so callers may keep it. It is null for a number
// outside the five, such as 83, which the enum's fixed underlying type can still hold; callers
// test for that.
const AttributeInfo* InfoOf(ProtagonistAttributeType type) {
    using R = tvrprotocol::PBRoleInfoNOTIFY;
    // The initializers are positional, experience member before level member. Both have the same
    // type, so swapping them would compile and show the level as experience.
    static const AttributeInfo operate{&R::operation, &R::operationLevel, "operationLevel", Constant::Protagonist_Language_Name_Operate,
                                       Constant::Protagonist_Language_Description_Operate,
                                       "@@@ProtagonistAttributeItem err: operateTemplate == null"};
    static const AttributeInfo affinity{&R::affinity, &R::affinityLevel, "affinityLevel", Constant::Protagonist_Language_Name_Affinity,
                                        Constant::Protagonist_Language_Description_Affinity,
                                        "@@@ProtagonistAttributeItem err: affinityTemplate == null"};
    static const AttributeInfo cooking{&R::cooking, &R::cookingLevel, "cookingLevel", Constant::Protagonist_Language_Name_Cooking,
                                       Constant::Protagonist_Language_Description_Cooking,
                                       "@@@ProtagonistAttributeItem err: cookingTemplate == null"};
    static const AttributeInfo eloquence{&R::eloquence, &R::eloquenceLevel, "eloquenceLevel",
                                         Constant::Protagonist_Language_Name_Eloquence,
                                         Constant::Protagonist_Language_Description_Eloquence,
                                         "@@@ProtagonistAttributeItem err: eloquenceTemplate == null"};
    static const AttributeInfo charm{&R::charm, &R::charmLevel, "charmLevel", Constant::Protagonist_Language_Name_Charm,
                                     Constant::Protagonist_Language_Description_Charm,
                                     "@@@ProtagonistAttributeItem err: charmTemplate == null"};
    // There is no default case, so a compiler can warn when the enum gains a value that has no
    // case here.
    switch (type) {
        case ProtagonistAttributeType::Operate: return &operate;
        case ProtagonistAttributeType::Affinity: return &affinity;
        case ProtagonistAttributeType::Cooking: return &cooking;
        case ProtagonistAttributeType::Eloquence: return &eloquence;
        case ProtagonistAttributeType::Charm: return &charm;
    }
    return nullptr;
}

// The row fields an item reads, from whichever of the five tables the attribute has.
struct LevelRow {
    uint32_t exp = 0;
    uint32_t txt_info = 0;
};

// Copies the two fields out so that callers need not name a table's row type. On false, for an
// unknown type or a missing row, out is left untouched.
bool RowOf(ProtagonistAttributeType type, uint32_t level, LevelRow& out) {
    TemplateManager* tables = TemplateManager::GetInstance();
    // Generic so that the five lookups may return different row types; a row needs just exp and
    // txt_info.
    auto take = [&out](const auto* row) {
        if (row == nullptr) return false;
        out.exp = row->exp;
        out.txt_info = row->txt_info;
        return true;
    };
    switch (type) {
        case ProtagonistAttributeType::Operate: return take(tables->GetOperateByLevel(level));
        case ProtagonistAttributeType::Affinity: return take(tables->GetAffinityByLevel(level));
        case ProtagonistAttributeType::Cooking: return take(tables->GetCookingByLevel(level));
        case ProtagonistAttributeType::Eloquence: return take(tables->GetEloquenceByLevel(level));
        case ProtagonistAttributeType::Charm: return take(tables->GetCharmByLevel(level));
    }
    return false;
}

int32_t MaxLevelOf(ProtagonistAttributeType type) {
    TemplateManager* tables = TemplateManager::GetInstance();
    switch (type) {
        case ProtagonistAttributeType::Operate: return tables->GetOperateMaxLevel();
        case ProtagonistAttributeType::Affinity: return tables->GetAffinityMaxLevel();
        case ProtagonistAttributeType::Cooking: return tables->GetCookingMaxLevel();
        case ProtagonistAttributeType::Eloquence: return tables->GetEloquenceMaxLevel();
        case ProtagonistAttributeType::Charm: return tables->GetCharmMaxLevel();
    }
    return 0;
}

std::string AttributeItemTextOf(uint32_t key) { return TextManager::GetInstance()->GetLocalizationString(key, true); }

}  // namespace

// Without a role record, or with an unknown type, the fields keep their header defaults: level and
// experience 0, texts empty. The record stays shared so that GetLevel can follow it, while
// experience, maximum and texts are fixed here.
ProtagonistAttributeItem::ProtagonistAttributeItem(ProtagonistAttributeType type) : mType(type) {
    roleInfo = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    if (!roleInfo) {
        Log::LogError("@@@ProtagonistAttributeItem err: roleInfo is null");
    } else if (const AttributeInfo* info = InfoOf(type)) {
        mStringDescription = AttributeItemTextOf(info->descriptionKey);
        mStringName = AttributeItemTextOf(info->nameKey);
        mLevel = (*roleInfo).*(info->level);
        mCurrentLevelEXP = (*roleInfo).*(info->value);
        mEXP = mCurrentLevelEXP;
        mMaxLevel = MaxLevelOf(type);
        LevelRow row;
        // With no row for the level, the name, level and experience stay set but the full
        // experience remains 0, a case the widget's SetItemData handles before dividing.
        if (!RowOf(type, mLevel, row)) {
            Log::LogError(info->missingRow);
        } else {
            mStringCurrentLevel = AttributeItemTextOf(row.txt_info);
            // The text key also carries the number shown: unsigned division drops its last five
            // digits before the conversion to float, so 1234567 gives 12.0.
            mAdditionValue = static_cast<float>(row.txt_info / 100000u);
            mFullEXP = row.exp;
            LevelRow next;
            // Compared in 64 bits because in a mixed 32-bit comparison a maximum of -1 would turn
            // into 4294967295. At or past the maximum, or with a negative one, no next row is
            // looked up, so none is logged as missing.
            if (mMaxLevel < 0 || static_cast<int64_t>(mLevel) >= static_cast<int64_t>(mMaxLevel)) {
                mStringNextLevel.clear();
            } else if (RowOf(type, mLevel + 1, next)) {
                mStringNextLevel = AttributeItemTextOf(next.txt_info);
            } else {
                Log::LogError(info->missingRow);
                mStringNextLevel.clear();
            }
        }
    }
    HOTFIX_CTOR(ProtagonistAttributeItem, 0, type);
}

ProtagonistAttributeType ProtagonistAttributeItem::GetItemType() {
    HOTFIX_FN(ProtagonistAttributeItem, GetItemType, 0);
    return mType;
}

uint32_t ProtagonistAttributeItem::GetLevel() {
    HOTFIX_FN(ProtagonistAttributeItem, GetLevel, 0);
    const AttributeInfo* info = InfoOf(mType);
    // Falls back to the level copied at construction when there is no record to read.
    if (info == nullptr || !roleInfo) return mLevel;
    return (*roleInfo).*(info->level);
}

uint32_t ProtagonistAttributeItem::GetExp() {
    HOTFIX_FN(ProtagonistAttributeItem, GetExp, 0);
    return GetCurrentLevelEXP();
}

uint32_t ProtagonistAttributeItem::GetCurrentLevelEXP() {
    HOTFIX_FN(ProtagonistAttributeItem, GetCurrentLevelEXP, 0);
    return mCurrentLevelEXP;
}

uint32_t ProtagonistAttributeItem::GetFullEXP() {
    HOTFIX_FN(ProtagonistAttributeItem, GetFullEXP, 0);
    return mFullEXP;
}

int32_t ProtagonistAttributeItem::GetMaxLevel() {
    HOTFIX_FN(ProtagonistAttributeItem, GetMaxLevel, 0);
    return mMaxLevel;
}

// Reads the table on each call and leaves the item's state alone, so it serves levels other than
// the current one. The 0 for a missing row adds and subtracts nothing in the loops of
// GetOldLevelExp.
int32_t ProtagonistAttributeItem::GetExpByLevel(uint32_t level) {
    HOTFIX_FN(ProtagonistAttributeItem, GetExpByLevel, 0, level);
    const AttributeInfo* info = InfoOf(mType);
    if (info == nullptr) return 0;
    LevelRow row;
    if (!RowOf(mType, level, row)) {
        Log::LogError(info->missingRow);
        return 0;
    }
    return static_cast<int32_t>(row.exp);
}

bool ProtagonistAttributeItem::IsCurrentLevelMax() {
    HOTFIX_FN(ProtagonistAttributeItem, IsCurrentLevelMax, 0);
    return mMaxLevel >= 0 && static_cast<int64_t>(mLevel) == static_cast<int64_t>(mMaxLevel);
}

bool ProtagonistAttributeItem::IsCurrentExpMax() {
    HOTFIX_FN(ProtagonistAttributeItem, IsCurrentExpMax, 0);
    // Both sides were copied at construction, so a later change in the role record does not show
    // here.
    return mEXP == mFullEXP;
}

std::string ProtagonistAttributeItem::GetStringName() {
    HOTFIX_FN(ProtagonistAttributeItem, GetStringName, 0);
    return mStringName;
}

std::string ProtagonistAttributeItem::GetStringDescription() {
    HOTFIX_FN(ProtagonistAttributeItem, GetStringDescription, 0);
    return mStringDescription;
}

std::string ProtagonistAttributeItem::GetStringCurrentLevel() {
    HOTFIX_FN(ProtagonistAttributeItem, GetStringCurrentLevel, 0);
    return mStringCurrentLevel;
}

std::string ProtagonistAttributeItem::GetStringNextLevel() {
    HOTFIX_FN(ProtagonistAttributeItem, GetStringNextLevel, 0);
    return mStringNextLevel;
}

float ProtagonistAttributeItem::GetValue() {
    HOTFIX_FN(ProtagonistAttributeItem, GetValue, 0);
    return mAdditionValue;
}

// Signed 32-bit arithmetic throughout, wrapping as the server's numbers would; computed in 64 bits
// and narrowed so that no overflow is undefined.
int32_t ProtagonistAttributeItem::GetOldExp(int32_t addedExp) {
    HOTFIX_FN(ProtagonistAttributeItem, GetOldExp, 0, addedExp);
    const int32_t level = static_cast<int32_t>(GetLevel());
    const int32_t before = static_cast<int32_t>(static_cast<int64_t>(static_cast<int32_t>(GetExp())) - addedExp);
    // A positive remainder means the gain stayed within the current level: 80 after a gain of 50
    // was 30. Level 1 has no level below to fall back to, so its remainder is returned as it is,
    // even when negative. At level 3 with 30, the same gain leaves -20 and the lower levels must
    // be counted.
    if (level == 1 || before > 0) return before;
    return GetOldLevelExp(addedExp);
}

int32_t ProtagonistAttributeItem::GetOldLevelExp(int32_t addedExp) {
    HOTFIX_FN(ProtagonistAttributeItem, GetOldLevelExp, 0, addedExp);
    // The levels below are read row by row: a level past the table's last row would walk up to
    // billions of missing rows, each logged.
    const AttributeInfo* info = InfoOf(mType);
    // At least 1, so a zero or negative maximum ends in the plain subtraction below instead of a
    // walk through rows.
    const uint32_t most = mMaxLevel > 1 ? static_cast<uint32_t>(mMaxLevel) : 1u;
    const int32_t level =
        static_cast<int32_t>(records::AtMost(GetLevel(), most, "PBRoleInfoNOTIFY", info ? info->levelField : "level"));
    const int32_t exp = static_cast<int32_t>(GetExp());
    // The step through uint32_t reduces modulo 2^32, so a sum out of range wraps: 2147483648
    // becomes -2147483648.
    auto wrap = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); };
    if (level <= 1) return wrap(static_cast<int64_t>(exp) - addedExp);
    int32_t total = 0;
    // Turns level and experience into one running total and takes the gain off. With rows of 100
    // and 200, level 3, 30 experience and a gain of 50, that is 100 + 200 + 30 - 50 = 280.
    for (int32_t l = 1; l < level; ++l) total = wrap(static_cast<int64_t>(total) + GetExpByLevel(static_cast<uint32_t>(l)));
    total = wrap(static_cast<int64_t>(total) + exp - addedExp);
    // Climbs again from level 1, paying for levels until one costs more than is left; the rest is
    // the experience within that level. In the example 280 - 100 = 180, and 180 - 200 is negative,
    // so the result is 180 within level 2. A rest of exactly 0 still passes the level.
    for (int32_t l = 1; l < level; ++l) {
        const int32_t rest = wrap(static_cast<int64_t>(total) - GetExpByLevel(static_cast<uint32_t>(l)));
        if (rest < 0) break;
        total = rest;
    }
    return total;
}

int32_t ProtagonistAttributeItem::GetOldFullExp(int32_t addedExp) {
    HOTFIX_FN(ProtagonistAttributeItem, GetOldFullExp, 0, addedExp);
    const int32_t level = static_cast<int32_t>(GetLevel());
    const int32_t before = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(static_cast<int32_t>(GetExp())) - addedExp));
    // Same test as in GetOldExp: a positive remainder keeps the current level's full value. At
    // level 3 with 30 experience and a gain of 50 it is -20, so the full value comes from the row
    // of level 2.
    if (level == 1 || before >= 1) return static_cast<int32_t>(GetFullEXP());
    return GetExpByLevel(mLevel - 1);
}

}  // namespace client
