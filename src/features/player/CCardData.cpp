/*
 * Turns an item record or a template id into a card's level, star and upgrade, then folds these
 * with the CHARACTER growth columns into five property values. Both constructors fill that state
 * before calling ComputeProperties, which reads it. The later answers build on this snapshot:
 * level caps follow from the star, experience costs from the curve row through a running curve
 * number, and star-up and upgrade costs from global value lists. No method here changes the
 * members afterwards, so a card whose item has changed needs a new object. A missing CHARACTER row
 * is tolerated, and the card then answers as a common item of quality 0.
 */
#include "features/player/CCardData.h"

#include <cmath>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/ColumnLookup.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/RecordBounds.h"
#include "features/player/CardUtility.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// From star 6 on a card shows its second picture.
constexpr uint32_t kSecondPictureStar = 6;
// What a missing curve makes the next level cost: out of reach rather than free.
constexpr uint32_t kUnreachableExp = 99999999;
// Ids in the global value table. The first three are read as lists, while
// kGlobalCommonItemQuality2 starts a run of four single values, one for each quality from 2 to 5.
constexpr uint32_t kGlobalMaxStarByQuality = 111;
constexpr uint32_t kGlobalUpStarCost = 12;
constexpr uint32_t kGlobalUpgradeCost = 13;
constexpr uint32_t kGlobalCommonItemQuality2 = 15;
// Stands in when the star list does not have exactly four entries or the quality lies outside 2 to
// 5.
constexpr uint32_t kDefaultMaxStar = 6;
constexpr uint32_t kMaxUpgrade = 6;
// The CHARACTER row's columns: growth per star se_up1 .. se_up6 (and of the other properties), and
// the upgrade bonuses break1 .. break6.
constexpr uint32_t kRowStars = 6;
constexpr uint32_t kRowUpgrades = 6;
constexpr const char* kMissingColumn = "@@@CCardData err! GetCardMaxExp() err: can not find template item";

// Builds the column name at run time, so prefix "se_up" with star 3 reads se_up3. Callers must
// test the pointer, as a name without a matching float column gives none.
const float* GrowthColumn(const tvrtemplate::CHARACTER& row, const char* prefix, uint32_t star) {
    return tvrtemplate::FindColumnAs<float>(row, std::string(prefix) + std::to_string(star));
}

// A float sum stored as the game stores it: truncated toward zero, nothing below 0.
uint32_t ToStoredValue(float value) {
    // Written as a negated test so that NaN, which fails every comparison, also ends as 0.
    if (!(value > 0.0f)) return 0;
    // As a float this limit rounds up to 4294967296, and the next float below it still fits in 32
    // bits. Casting a larger value to uint32_t would be undefined, so it is capped first: 12.9
    // becomes 12, and 5e9 becomes 4294967295.
    if (value >= 4294967295.0f) return 4294967295u;
    return static_cast<uint32_t>(value);
}

std::string CCardDataLocalized(uint32_t key) { return TextManager::GetInstance()->GetLocalizationString(key, true); }

}  // namespace

CCardData::CCardData(std::shared_ptr<tvrprotocol::PBItem> itemData) {
    if (!itemData) {
        Log::LogError("@@@CCardData constructor err .");
    } else {
        mSID = itemData->sid;
        mID = itemData->id;
        // An item without a card part keeps level, star, upgrade and experience at 0.
        if (const auto& card = itemData->itemCard) {
            mLevel = card->level;
            mExp = card->exp;
            // Each star and each upgrade past the first has its columns in the CHARACTER row; the
            // properties add them one by one, so a star past the last column would only count on.
            mStarLevel = records::AtMost(card->star, kRowStars, "PBItemCard", "star");
            mUpgradeLevel = records::AtMost(card->upgrade, kRowUpgrades, "PBItemCard", "upgrade");
            mIsLock = card->locked;
        }
        // The record is shared, whereas level, star and the rest were copied out above. A later
        // change to the record shows through GetPBItem but not in those members.
        mPBItem = itemData;
        TemplateManager* tables = TemplateManager::GetInstance();
        mTemplateCharacter = tables->GetCharacterByID(mID);
        if (!mTemplateCharacter) {
            Log::LogError("@@@CCardData get templateCharacter is null!!! id is: " + std::to_string(mID));
        } else {
            // A level_curve of 0 marks a common item, which has no curve row to fetch.
            if (mTemplateCharacter->level_curve != 0)
                mTemplateCharacterLevelCurve = tables->GetCharacterLVCurveByID(mTemplateCharacter->level_curve);
            mTemplateFGroup = tables->GetFoodGroupById(mTemplateCharacter->unlock_food);
            // Must come after level, star, upgrade and the row are set, since the property sums
            // read all of them.
            ComputeProperties();
        }
    }
    HOTFIX_CTOR(CCardData, 0, itemData);
}

// Here mID is set only once the row is found, so an unknown id leaves it 0, while the item
// constructor keeps the item's id either way. No dish group is fetched, so the dish getters give 0
// or nothing for such a card.
CCardData::CCardData(uint32_t charactorId) {
    TemplateManager* tables = TemplateManager::GetInstance();
    mTemplateCharacter = tables->GetCharacterByID(charactorId);
    if (!mTemplateCharacter) {
        Log::log("@@@CCardData get templateCharacter is null!!! id is " + std::to_string(charactorId));
    } else {
        mID = charactorId;
        mLevel = 1;
        mStarLevel = mTemplateCharacter->star;
        mTemplateCharacterLevelCurve = tables->GetCharacterLVCurveByID(mTemplateCharacter->level_curve);
        ComputeProperties();
    }
    // The number tells overloads apart for the hook: 0 is the item constructor, 1 this one.
    HOTFIX_CTOR(CCardData, 1, charactorId);
}

void CCardData::ComputeProperties() {
    HOTFIX_VOID(CCardData, ComputeProperties, 0);
    if (!mTemplateCharacter) {
        Log::log("@@@templateCharacter == null");
        return;
    }
    // The last argument is the property's place inside each break list, so it must stay paired
    // with its column names. The same order is used by GetPropertyValueList.
    mColor = ComputeProperty("se", "se_up", 0);
    mSmell = ComputeProperty("xiang", "xiang_up", 1);
    mTaste = ComputeProperty("wei", "wei_up", 2);
    mSense = ComputeProperty("yi", "yi_up", 3);
    mShape = ComputeProperty("xing", "xing_up", 4);
}

// Sums the base, the growth of each finished star over its full level range, the growth of the
// current star up to the current level, and the upgrade bonuses. With base 100, growths 2, 3 and
// 4, star 3, level 25 and no upgrade, that is 100 + 2*10 + 3*20 + 4*25 - 2 = 278. A missing column
// is logged and adds nothing.
uint32_t CCardData::ComputeProperty(const char* base, const char* growth, size_t k) {
    HOTFIX_FN(CCardData, ComputeProperty, 0, base, growth, k);
    const tvrtemplate::CHARACTER& row = *mTemplateCharacter;
    const uint32_t* baseValue = tvrtemplate::FindColumnAs<uint32_t>(row, base);
    float value = baseValue ? static_cast<float>(*baseValue) : 0.0f;
    // Compared as s + 1 because mStarLevel - 1 would wrap round at star 0 and run the loop almost
    // without end.
    for (uint32_t s = 1; s + 1 <= mStarLevel; ++s) {
        if (const float* up = GrowthColumn(row, growth, s))
            value += *up * static_cast<float>(GetCardMaxLevel(s));
        else
            Log::log(kMissingColumn);
    }
    if (const float* up = GrowthColumn(row, growth, mStarLevel))
        value += *up * static_cast<float>(mLevel);
    else
        Log::log(kMissingColumn);
    // Level 1 of star 1 has to equal the base, yet the line above has already counted one step of
    // growth for it, so one step of the first star comes off again.
    if (const float* up = GrowthColumn(row, growth, 1))
        value -= *up;
    else
        Log::log(kMissingColumn);
    // Bonuses add up rather than replace each other: upgrade 3 takes entry k of break1, break2 and
    // break3.
    if (!IsCardCommonItem() && mUpgradeLevel > 0) {
        for (uint32_t u = 1; u <= mUpgradeLevel; ++u) {
            const auto* bonus = tvrtemplate::FindColumnAs<std::vector<float>>(row, "break" + std::to_string(u));
            // A short list is a missing entry, not a read past its end.
            if (bonus && k < bonus->size())
                value += (*bonus)[k];
            else
                Log::log(kMissingColumn);
        }
    }
    return ToStoredValue(value);
}

uint32_t CCardData::GetSID() {
    HOTFIX_FN(CCardData, GetSID, 0);
    return mSID;
}

uint32_t CCardData::GetID() {
    HOTFIX_FN(CCardData, GetID, 0);
    return mID;
}

bool CCardData::IsLocked() {
    HOTFIX_FN(CCardData, IsLocked, 0);
    return mIsLock;
}

uint32_t CCardData::GetCardLevel() {
    HOTFIX_FN(CCardData, GetCardLevel, 0);
    return mLevel;
}

uint32_t CCardData::GetCardStarLevel() {
    HOTFIX_FN(CCardData, GetCardStarLevel, 0);
    return mStarLevel;
}

uint32_t CCardData::GetCardUpgradeLevel() {
    HOTFIX_FN(CCardData, GetCardUpgradeLevel, 0);
    return mUpgradeLevel;
}

uint32_t CCardData::GetCardExp() {
    HOTFIX_FN(CCardData, GetCardExp, 0);
    return mExp;
}

std::shared_ptr<tvrprotocol::PBItem> CCardData::GetPBItem() {
    HOTFIX_FN(CCardData, GetPBItem, 0);
    return mPBItem;
}

// A card without a row counts as common too, so callers that pass this test with false may rely on
// mTemplateCharacter.
bool CCardData::IsCardCommonItem() {
    HOTFIX_FN(CCardData, IsCardCommonItem, 0);
    return !mTemplateCharacter || mTemplateCharacter->level_curve == 0;
}

uint32_t CCardData::GetCardQuality() {
    HOTFIX_FN(CCardData, GetCardQuality, 0);
    return mTemplateCharacter ? mTemplateCharacter->quality : 0;
}

uint32_t CCardData::GetCardGroupID() {
    HOTFIX_FN(CCardData, GetCardGroupID, 0);
    return mTemplateCharacter ? mTemplateCharacter->people : 0;
}

// Picks the largest value, and >= lets the earliest win a tie: 30, 50, 50, 10, 0 gives the second
// property. The cast relies on CardProperty counting from 1 in the order of GetPropertyValueList.
// When all five are 0 the first one wins.
CardProperty CCardData::GetCardProperty() {
    HOTFIX_FN(CCardData, GetCardProperty, 0);
    const std::vector<uint32_t> values = GetPropertyValueList();
    for (size_t i = 0; i < values.size(); ++i) {
        bool highest = true;
        for (uint32_t other : values) highest = highest && values[i] >= other;
        if (highest) return static_cast<CardProperty>(i + 1);
    }
    Log::log("@@@???GetCardProperty() err");
    return CardProperty::Color;
}

std::vector<CardProperty> CCardData::GetCardPropertyList() {
    HOTFIX_FN(CCardData, GetCardPropertyList, 0);
    std::vector<CardProperty> list;
    const std::vector<uint32_t> values = GetPropertyValueList();
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] != 0) list.push_back(static_cast<CardProperty>(i + 1));
    return list;
}

uint32_t CCardData::GetColor() {
    HOTFIX_FN(CCardData, GetColor, 0);
    return mColor;
}

uint32_t CCardData::GetSmell() {
    HOTFIX_FN(CCardData, GetSmell, 0);
    return mSmell;
}

uint32_t CCardData::GetTaste() {
    HOTFIX_FN(CCardData, GetTaste, 0);
    return mTaste;
}

uint32_t CCardData::GetSense() {
    HOTFIX_FN(CCardData, GetSense, 0);
    return mSense;
}

uint32_t CCardData::GetShape() {
    HOTFIX_FN(CCardData, GetShape, 0);
    return mShape;
}

// A property listed twice counts twice, and a number outside the five adds 0.
uint32_t CCardData::GetPropertyValueByPropertyList(const std::vector<int32_t>& propertyList) {
    HOTFIX_FN(CCardData, GetPropertyValueByPropertyList, 0, propertyList);
    uint32_t sum = 0;
    for (int32_t property : propertyList) sum += GetPropertyValueByType(static_cast<CardProperty>(property));
    return sum;
}

const tvrtemplate::CHARACTER* CCardData::GetTemplateCharacter() {
    HOTFIX_FN(CCardData, GetTemplateCharacter, 0);
    return mTemplateCharacter;
}

uint32_t CCardData::GetRarity() {
    HOTFIX_FN(CCardData, GetRarity, 0);
    return GetCardQuality();
}

// Empty means there is no row, while "NONAME" means the row is there but its text is not.
std::string CCardData::GetCardName() {
    HOTFIX_FN(CCardData, GetCardName, 0);
    if (!mTemplateCharacter) return std::string();
    std::string name = CCardDataLocalized(mTemplateCharacter->txt_name);
    return name.empty() ? "NONAME" : name;
}

uint32_t CCardData::GetCardPictureID() {
    HOTFIX_FN(CCardData, GetCardPictureID, 0);
    if (!mTemplateCharacter) return 0;
    return mStarLevel < kSecondPictureStar ? mTemplateCharacter->cg1 : mTemplateCharacter->cg2;
}

uint32_t CCardData::GetCardImage() {
    HOTFIX_FN(CCardData, GetCardImage, 0);
    if (!mTemplateCharacter) return 0;
    // The picture id depends on the star, so image and icon both change when the card reaches star
    // 6.
    tvrtemplate::PICTURE* row = TemplateManager::GetInstance()->GetPictureByID(GetCardPictureID());
    return row ? row->cg : 0;
}

uint32_t CCardData::GetCardIcon() {
    HOTFIX_FN(CCardData, GetCardIcon, 0);
    if (!mTemplateCharacter) return 0;
    tvrtemplate::PICTURE* row = TemplateManager::GetInstance()->GetPictureByID(GetCardPictureID());
    return row ? row->icon : 0;
}

const tvrtemplate::FOOD* CCardData::FirstFood() {
    HOTFIX_FN(CCardData, FirstFood, 0);
    if (!mTemplateFGroup || mTemplateFGroup->food_id.empty()) return nullptr;
    return TemplateManager::GetInstance()->GetFoodById(mTemplateFGroup->food_id.front());
}

uint32_t CCardData::GetCardDishIcon() {
    HOTFIX_FN(CCardData, GetCardDishIcon, 0);
    const tvrtemplate::FOOD* food = FirstFood();
    return food ? food->icon : 0;
}

std::string CCardData::GetCardDishesName() {
    HOTFIX_FN(CCardData, GetCardDishesName, 0);
    // Tested here as well as in FirstFood to keep two cases apart: a card without dishes gets an
    // empty name, but a listed dish with no row or no text gets "NONAME".
    if (!mTemplateFGroup || mTemplateFGroup->food_id.empty()) return std::string();
    const tvrtemplate::FOOD* food = FirstFood();
    std::string name = food ? CCardDataLocalized(food->txt_name) : std::string();
    return name.empty() ? "NONAME" : name;
}

std::vector<const tvrtemplate::FOOD*> CCardData::GetCardFoodList() {
    HOTFIX_FN(CCardData, GetCardFoodList, 0);
    std::vector<const tvrtemplate::FOOD*> list;
    if (!mTemplateFGroup) return list;
    for (uint32_t id : mTemplateFGroup->food_id) list.push_back(TemplateManager::GetInstance()->GetFoodById(id));
    return list;
}

std::string CCardData::GetCardLevelString() {
    HOTFIX_FN(CCardData, GetCardLevelString, 0);
    return "Lv." + std::to_string(mLevel);
}

std::string CCardData::GetCardUpgradeLevelString() {
    HOTFIX_FN(CCardData, GetCardUpgradeLevelString, 0);
    return "+" + std::to_string(mUpgradeLevel);
}

uint32_t CCardData::GetPropertyValueByType(CardProperty type) {
    HOTFIX_FN(CCardData, GetPropertyValueByType, 0, type);
    switch (type) {
        case CardProperty::Color: return mColor;
        case CardProperty::Smell: return mSmell;
        case CardProperty::Taste: return mTaste;
        case CardProperty::Sense: return mSense;
        case CardProperty::Shape: return mShape;
        default: return 0;
    }
}

uint32_t CCardData::GetAllPropertyValue() {
    HOTFIX_FN(CCardData, GetAllPropertyValue, 0);
    return mColor + mSmell + mTaste + mSense + mShape;
}

std::vector<uint32_t> CCardData::GetPropertyValueList() {
    HOTFIX_FN(CCardData, GetPropertyValueList, 0);
    return {mColor, mSmell, mTaste, mSense, mShape};
}

uint32_t CCardData::GetCardMainProperty() {
    HOTFIX_FN(CCardData, GetCardMainProperty, 0);
    return GetPropertyValueByType(GetCardProperty());
}

// Ten levels for each star, so star 3 ends at 30. For a common item the answer is the card's own
// level whatever star is asked for, and without a row it is 0.
uint32_t CCardData::GetCardMaxLevel(uint32_t starLevel) {
    HOTFIX_FN(CCardData, GetCardMaxLevel, 0, starLevel);
    if (!mTemplateCharacter) {
        Log::log("@@@GetCardMaxLevel err! templateCharacter == null");
        return 0;
    }
    // A common item cannot be raised: it is always at its top level.
    return mTemplateCharacter->level_curve != 0 ? 10 * starLevel : mLevel;
}

// Without a row the cap is 0, so any level counts as the top one.
bool CCardData::IsCardLevelMax(uint32_t starLevel, uint32_t level) {
    HOTFIX_FN(CCardData, IsCardLevelMax, 0, starLevel, level);
    return level >= GetCardMaxLevel(starLevel);
}

// Numbers the levels in one run across the stars. The stars below star n hold 10 + 20 + ...
// levels, which is 5 * n * (n - 1), so star 2 level 1 gives 11 and star 3 level 5 gives 35. Stars
// 0 and 1 have nothing below them.
uint32_t CCardData::GetCurveNumByStarAndLevel(uint32_t starLevel, uint32_t level) {
    HOTFIX_FN(CCardData, GetCurveNumByStarAndLevel, 0, starLevel, level);
    if (starLevel < 2) return level;
    return level + 5 * starLevel * (starLevel - 1);
}

uint32_t CCardData::GetCardFullExpByStarAndLevel(uint32_t starLevel, uint32_t level) {
    HOTFIX_FN(CCardData, GetCardFullExpByStarAndLevel, 0, starLevel, level);
    // Tested before the curve, so a common item at its own level answers 0 and not the unreachable
    // cost.
    if (IsCardLevelMax(starLevel, level)) return 0;
    if (!mTemplateCharacterLevelCurve) {
        Log::log("@@CCardData GetCardMaxExp err! templateCharacterLevelCurve is null");
        return kUnreachableExp;
    }
    // The curve row has one column per running number: star 3 level 5 reads
    // character_exp_level_35.
    const uint32_t* need = tvrtemplate::FindColumnAs<uint32_t>(
        *mTemplateCharacterLevelCurve, "character_exp_level_" + std::to_string(GetCurveNumByStarAndLevel(starLevel, level)));
    if (!need) {
        Log::log("@@@CCardData err!GetCardMaxExp() err: can not find template item");
        return kUnreachableExp;
    }
    return *need;
}

// Adds the cost of each level up to the cap and takes off the experience already held. At star 2
// level 18 with costs 300 and 320 and 100 held, 520 is lacking. The amount held is the card's own
// mExp whatever level is passed, so the result fits only the card's current level.
uint32_t CCardData::GetCardLackExpOfMaxLevelByStarAndLevel(uint32_t starLevel, uint32_t level) {
    HOTFIX_FN(CCardData, GetCardLackExpOfMaxLevelByStarAndLevel, 0, starLevel, level);
    // 64 bits are needed: a star 5 card at level 1 without a curve sums 49 unreachable costs to
    // 4899999951, past what 32 bits hold. The result is capped on return.
    uint64_t sum = 0;
    const uint32_t max = GetCardMaxLevel(starLevel);
    for (uint32_t l = level; l < max; ++l) sum += GetCardFullExpByStarAndLevel(starLevel, l);
    if (sum < mExp) {
        Log::log("@@@GetCardLackExpOfMaxLevelByStarAndLevel err! allEXP<current level");
        return 0;
    }
    const uint64_t lack = sum - mExp;
    return lack > 4294967295u ? 4294967295u : static_cast<uint32_t>(lack);
}

// Replays the level-ups on local values, so this card's members stay as they are. From level 8 at
// star 1 with 50 held, costs of 100 and 120 and 100 gained, the pool of 150 pays one level and
// leaves level 9 with 50. With 300 gained it reaches level 10, and the remaining 130 is dropped.
std::shared_ptr<tvrprotocol::PBItem> CCardData::GetCardNewPBItemByAddExp(uint32_t AllEXP) {
    HOTFIX_FN(CCardData, GetCardNewPBItemByAddExp, 0, AllEXP);
    if (!mPBItem || !mPBItem->itemCard) {
        Log::LogError("@@@GetCardNewPBItemByAddExp err: the card has no item record");
        return nullptr;
    }
    uint32_t newLevel = mPBItem->itemCard->level;
    uint64_t pool = static_cast<uint64_t>(AllEXP) + mPBItem->itemCard->exp;
    const uint32_t max = GetCardMaxLevel(mStarLevel);
    while (newLevel <= max) {
        // At the cap no experience is carried, so the rest of the pool is discarded. This also
        // ends the loop, since newLevel otherwise rises by one each round.
        if (newLevel == max) {
            pool = 0;
            break;
        }
        const uint32_t need = GetCardFullExpByStarAndLevel(mStarLevel, newLevel);
        if (pool < need) break;
        pool -= need;
        ++newLevel;
    }
    std::shared_ptr<tvrprotocol::PBItem> copy = ModelManager::GetRequired<UserDataModel>()->GetSamePBItem(mPBItem);
    // The forecast is written only if the copy came back with a card part; a null copy is passed
    // on to the caller.
    if (copy && copy->itemCard) {
        copy->itemCard->level = newLevel;
        // A level already above the cap skips the loop and keeps the whole pool, which may be
        // wider than 32 bits. After the loop has run, the pool is 0 or less than one level's cost.
        copy->itemCard->exp = pool > 4294967295u ? 4294967295u : static_cast<uint32_t>(pool);
    }
    return copy;
}

bool CCardData::IsShowUpLevelPlus() {
    HOTFIX_FN(CCardData, IsShowUpLevelPlus, 0);
    if (!mTemplateCharacter) {
        Log::log("@@@GetCardMaxLevel err! templateCharacter == null");
        return false;
    }
    // True only for a card raised past the star its row starts with.
    return mTemplateCharacter->level_curve != 0 && mStarLevel > mTemplateCharacter->star;
}

std::string CCardData::GetCardPlusLevel() {
    HOTFIX_FN(CCardData, GetCardPlusLevel, 0);
    if (!IsShowUpLevelPlus()) return "(+0)";
    // The levels gained beyond star 1, so star 3 shows "(+20)". The test above guarantees a star
    // of at least 1, which keeps the subtraction from wrapping.
    return "(+" + std::to_string(10 * mStarLevel - 10) + ")";
}

uint32_t CCardData::GetCardMaxStarLevel() {
    HOTFIX_FN(CCardData, GetCardMaxStarLevel, 0);
    const std::vector<uint32_t>& list = TemplateManager::GetInstance()->GetGlobalValueUintList(kGlobalMaxStarByQuality);
    // The list must hold exactly one entry for each quality from 2 to 5; quality 4 reads entry 2.
    if (list.size() != 4) return kDefaultMaxStar;
    const uint32_t quality = GetCardQuality();
    if (quality < 2 || quality > 5) {
        Log::log("@@@GetCardMaxStarLevel err: quality not in 2 3 4 5");
        return kDefaultMaxStar;
    }
    return list[quality - 2];
}

bool CCardData::IsCardStarMax() {
    HOTFIX_FN(CCardData, IsCardStarMax, 0);
    return mStarLevel >= GetCardMaxStarLevel();
}

uint32_t CCardData::GetUpStarCost() {
    HOTFIX_FN(CCardData, GetUpStarCost, 0);
    const std::vector<uint32_t>& list = TemplateManager::GetInstance()->GetGlobalValueUintList(kGlobalUpStarCost);
    // Entry 0 is the price of leaving star 1, so star 3 reads entry 2. Star 0 is ruled out before
    // the subtraction.
    if (mStarLevel == 0 || mStarLevel - 1 >= list.size()) {
        Log::log("@@@CCardData err! GetUpStarCost() err: costList count err!!");
        return 0;
    }
    return list[mStarLevel - 1];
}

uint32_t CCardData::GetUpgradeCost() {
    HOTFIX_FN(CCardData, GetUpgradeCost, 0);
    const std::vector<uint32_t>& list = TemplateManager::GetInstance()->GetGlobalValueUintList(kGlobalUpgradeCost);
    // Upgrades count from 0, so the current upgrade is the index itself, without the shift by one
    // that stars need.
    if (mUpgradeLevel >= list.size()) {
        Log::log("@@@CCardData err! GetUpgradeCost() err: costList count err!!");
        return 0;
    }
    return list[mUpgradeLevel];
}

uint32_t CCardData::GetCardUpgradeCommonItemID() {
    HOTFIX_FN(CCardData, GetCardUpgradeCommonItemID, 0);
    const uint32_t quality = GetCardQuality();
    if (quality < 2 || quality > 5) {
        Log::log("@@@GetCardUpgradeCommonItemID err: quality not in 2 3 4 5");
        return 0;
    }
    // Qualities 2 to 5 map to global values 15 to 18, so quality 4 reads 17.
    return TemplateManager::GetInstance()->GetGlobalValueUint(kGlobalCommonItemQuality2 + quality - 2);
}

uint32_t CCardData::GetCardMaxUpgradeLevel() {
    HOTFIX_FN(CCardData, GetCardMaxUpgradeLevel, 0);
    // The upgrade may reach the star level only once the card is at its top level.
    if (IsCardLevelMax(mStarLevel, mLevel)) return mStarLevel;
    // At star 3 this gives 2 at level 29, and level 30 opens the third upgrade above. Star 0 is
    // handled apart so that the subtraction cannot wrap.
    return mStarLevel == 0 ? 0 : mStarLevel - 1;
}

// Measures against the fixed ceiling of 6, whereas IsCardCurrentUpgradeLevelMax measures against
// the card's present star.
bool CCardData::IsCardUpgradeLevelMax() {
    HOTFIX_FN(CCardData, IsCardUpgradeLevelMax, 0);
    return mUpgradeLevel >= kMaxUpgrade;
}

bool CCardData::IsCardCurrentUpgradeLevelMax() {
    HOTFIX_FN(CCardData, IsCardCurrentUpgradeLevelMax, 0);
    return mUpgradeLevel >= mStarLevel;
}

std::vector<CardRewardItem> CCardData::GetCardRewardList() {
    HOTFIX_FN(CCardData, GetCardRewardList, 0);
    std::vector<CardRewardItem> list;
    if (!mTemplateCharacter) return list;
    const tvrtemplate::CHARACTER& row = *mTemplateCharacter;
    const size_t n = row.reward_param.size();
    // The four reward columns are read in parallel by index, so if another one is shorter than
    // reward_param the whole list is given up.
    if (row.reward_num.size() < n || row.reward_type.size() < n || row.reward_id.size() < n) return list;
    for (size_t i = 0; i < n; ++i) {
        // A zero param, type or id marks an unused slot, but a zero number does not. The slot
        // index goes into the entry, so params 2, 0, 4 give entries 0 and 2, not 0 and 1.
        if (row.reward_param[i] == 0 || row.reward_type[i] == 0 || row.reward_id[i] == 0) continue;
        list.push_back(CardRewardItem{static_cast<uint32_t>(i), mID, row.reward_param[i], row.reward_num[i],
                                      row.reward_type[i], row.reward_id[i]});
    }
    return list;
}

// Shows the dot only when each condition for a star-up holds: not a common item, below the highest
// star, at the level cap, enough material cards and enough coin.
bool CCardData::IsCardCanUpStarRedDot() {
    HOTFIX_FN(CCardData, IsCardCanUpStarRedDot, 0);
    if (IsCardCommonItem() || IsCardStarMax()) return false;
    if (!IsCardLevelMax(mStarLevel, mLevel)) return false;
    // The number of material cards needed equals the current star, so a star 3 card needs three.
    if (sUpStarMaterialCountHook(this) < mStarLevel) return false;
    return ModelManager::GetRequired<UserDataModel>()->GetRoleCoin() >= GetUpStarCost();
}

bool CCardData::IsCardCanUpgradeRedDot() {
    HOTFIX_FN(CCardData, IsCardCanUpgradeRedDot, 0);
    return false;
}

}  // namespace client
