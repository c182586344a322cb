/*
 * Turns a card's property or quality into text, colour and image ids through fixed tables, and
 * ranks cards for sorting. Property lookups go through Look and quality lookups through ByQuality,
 * so the range checks sit in those two places. The comparisons build a list of key pairs and hand
 * it to HighFirst, which decides on the first pair that differs. Star levels come from the
 * character template table, and the contest comparison works through the two hooks declared in the
 * header, which must be installed before it can rank entries.
 */
#include "features/player/CardUtility.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/player/CCardData.h"
#include "features/player/ICardFilterable.h"

namespace client {

namespace {

// The table below fills this by position, so the member order must match its rows. The text member
// is a localization id, resolved at each call rather than stored as words.
struct PropertyLook {
    uint32_t text;
    const char* color;
    uint32_t small, big;
};
// Color, smell, taste, sense, shape.
constexpr PropertyLook kProperties[] = {{15, "840044FF", 181, 3559},
                                        {16, "440084FF", 183, 3560},
                                        {17, "10336eFF", 200, 3558},
                                        {18, "075a25FF", 185, 3562},
                                        {19, "674207FF", 203, 3561}};

// The enum counts properties from 1 and the table from 0, hence the subtraction. Color (1) gives
// row 0 and Shape (5) row 4, while ALL (0) gives -1 and Num (6) gives 5, both of which return
// null. The pointer refers to the constant table, so callers never free it.
const PropertyLook* Look(CardProperty pro) {
    const auto index = static_cast<int32_t>(pro) - 1;
    return index >= 0 && index < 5 ? &kProperties[index] : nullptr;
}

// Qualities 2 to 5, in that order.
using QualityImages = uint32_t[4];
// The ids in these tables do not rise with quality, so they have to be listed and cannot be
// computed. Quality 3 sits at index 1 and gives 3168 here.
constexpr QualityImages kSmallQualityIcons = {3170, 3168, 3171, 3169};
constexpr QualityImages kBGQuality = {10217, 10214, 10216, 10215};
constexpr QualityImages kFrameBig = {193, 191, 194, 178};
constexpr QualityImages kFrameSmall = {187, 197, 202, 201};
constexpr QualityImages kFrame1 = {308, 305, 310, 309};
constexpr QualityImages kFrame2 = {306, 311, 307, 312};
constexpr QualityImages kQualityBg = {189, 190, 180, 205};
constexpr QualityImages kQualityIcons = {177, 199, 196, 188};

// Shared lookup of all the quality tables. The range test must come before the subtraction,
// because qua is unsigned and 0 or 1 would wrap to a huge index. With kFrame1, quality 4 reads
// index 2 and gives 310. The name only labels the log line, so that an unknown quality can be
// traced to the getter that was asked.
uint32_t ByQuality(const QualityImages& images, uint32_t qua, const char* name, uint32_t fallback) {
    if (qua >= 2 && qua <= 5) return images[qua - 2];
    Log::LogError(std::string(name) + ":Unknown quality " + std::to_string(qua));
    return fallback;
}

// Key by key, high first: -1 when the first card's key is greater, +1 when smaller.
int32_t HighFirst(std::initializer_list<std::pair<uint32_t, uint32_t>> keys) {
    // Later pairs matter only while the earlier ones tie: {10, 10}, {4, 3}, {1, 2} passes over the
    // first pair and returns -1 at the second. The keys are compared rather than subtracted, since
    // they are unsigned and 3 - 5 would wrap. The callers compute every key before this loop
    // starts.
    for (const auto& [x, y] : keys) {
        if (x > y) return -1;
        if (x < y) return 1;
    }
    // Reached when every pair ties, so two cards with the same id and equal keys rank as equal.
    return 0;
}

}  // namespace

CardUtility::CardUtility() { HOTFIX_CTOR(CardUtility, 0); }

std::string CardUtility::GetCardAttributeText(CardProperty pro) {
    HOTFIX_STATIC_FN(CardUtility, GetCardAttributeText, 0, pro);
    const PropertyLook* look = Look(pro);
    return look ? TextManager::GetInstance()->GetLocalizationString(look->text, true) : std::string();
}

std::string CardUtility::GetCardAttributeTextColor(CardProperty pro) {
    HOTFIX_STATIC_FN(CardUtility, GetCardAttributeTextColor, 0, pro);
    const PropertyLook* look = Look(pro);
    return look ? look->color : std::string();
}

uint32_t CardUtility::GetCardAttributeImage(CardProperty pro, bool isBig) {
    HOTFIX_STATIC_FN(CardUtility, GetCardAttributeImage, 0, pro, isBig);
    const PropertyLook* look = Look(pro);
    if (!look) return 0;
    return isBig ? look->big : look->small;
}

uint32_t CardUtility::GetCardSmallQualityIcon(uint32_t qua) {
    HOTFIX_STATIC_FN(CardUtility, GetCardSmallQualityIcon, 0, qua);
    // The fallback is also the id of quality 2, so an unknown quality shows the same icon as
    // quality 2.
    return ByQuality(kSmallQualityIcons, qua, "GetCardSmallQualityIcon", 3170);
}

uint32_t CardUtility::GetCardBG_Quality(uint32_t qua) {
    HOTFIX_STATIC_FN(CardUtility, GetCardBG_Quality, 0, qua);
    return ByQuality(kBGQuality, qua, "GetCardBG_Quality", 3170);
}

uint32_t CardUtility::GetCardFrame(uint32_t qua, bool isBig) {
    HOTFIX_STATIC_FN(CardUtility, GetCardFrame, 0, qua, isBig);
    // The size only picks the table. Both sizes log under the same name when the quality is
    // unknown.
    return ByQuality(isBig ? kFrameBig : kFrameSmall, qua, "GetCardFrame", 0);
}

uint32_t CardUtility::GetCardFrame1(uint32_t qua) {
    HOTFIX_STATIC_FN(CardUtility, GetCardFrame1, 0, qua);
    return ByQuality(kFrame1, qua, "GetCardFrame1", 0);
}

uint32_t CardUtility::GetCardFrame2(uint32_t qua) {
    HOTFIX_STATIC_FN(CardUtility, GetCardFrame2, 0, qua);
    return ByQuality(kFrame2, qua, "GetCardFrame2", 0);
}

uint32_t CardUtility::GetCardQualityBg(uint32_t qua) {
    HOTFIX_STATIC_FN(CardUtility, GetCardQualityBg, 0, qua);
    return ByQuality(kQualityBg, qua, "GetCardQualityBg", 0);
}

uint32_t CardUtility::GetCardQualityIcon(uint32_t qua) {
    HOTFIX_STATIC_FN(CardUtility, GetCardQualityIcon, 0, qua);
    return ByQuality(kQualityIcons, qua, "GetCardQualityIcon", 0);
}

uint32_t CardUtility::GetCardCG(const tvrtemplate::CHARACTER* character, bool isAwake) {
    HOTFIX_STATIC_FN(CardUtility, GetCardCG, 0, character, isAwake);
    if (!character) return 0;
    return isAwake ? character->cg2 : character->cg1;
}

uint32_t CardUtility::GetCardOriginalStarLevel(uint32_t id) {
    HOTFIX_STATIC_FN(CardUtility, GetCardOriginalStarLevel, 0, id);
    // Id 0 is turned away before the table is asked, with its own message, so the log tells an
    // unset id from an id that has no row. The caller gets 0 in both cases.
    if (id == 0) {
        Log::LogError("@@@GetCardOriginalStarLevel err: id == 0");
        return 0;
    }
    tvrtemplate::CHARACTER* row = TemplateManager::GetInstance()->GetCharacterByID(id);
    if (!row) {
        Log::LogError("@@@GetCardOriginalStarLevel err: character is null");
        return 0;
    }
    return row->star;
}

CardProperty CardUtility::GetCardProperty(const tvrtemplate::CHARACTER* character) {
    HOTFIX_STATIC_FN(CardUtility, GetCardProperty, 0, character);
    if (!character) return CardProperty::Color;
    // The order must follow CardProperty from Color to Shape, because the position found below is
    // cast back to the enum.
    const uint32_t values[] = {character->se, character->xiang, character->wei, character->yi, character->xing};
    for (size_t i = 0; i < 5; ++i) {
        bool highest = true;
        // A value wins when no other is greater, and the first such value is taken, so ties go to
        // the earlier property. For 3, 7, 7, 1, 2 the first entry fails against 7 and the second
        // passes, which gives Smell. A strict comparison would find no winner in a tie.
        for (uint32_t other : values) highest = highest && values[i] >= other;
        if (highest) return static_cast<CardProperty>(i + 1);
    }
    // Five numbers always have a highest one, so the loop has already returned; this only
    // completes the function.
    return CardProperty::Color;
}

uint32_t CardUtility::GetPropertyValueByType(CardProperty type, ICardFilterable* card) {
    HOTFIX_STATIC_FN(CardUtility, GetPropertyValueByType, 0, type, card);
    if (!card) return 0;
    // ALL is not a sum here: it falls to the default and gives 0, as do Num and any number outside
    // the enum.
    switch (type) {
        case CardProperty::Color: return card->GetColor();
        case CardProperty::Smell: return card->GetSmell();
        case CardProperty::Taste: return card->GetTaste();
        case CardProperty::Sense: return card->GetSense();
        case CardProperty::Shape: return card->GetShape();
        default: return 0;
    }
}

uint32_t CardUtility::GetPropertyValueByPropertyList(const std::vector<int32_t>& propertyList, ICardFilterable* card) {
    HOTFIX_STATIC_FN(CardUtility, GetPropertyValueByPropertyList, 0, propertyList, card);
    uint32_t sum = 0;
    // The numbers are cast without a check, and one outside 1 to 5 adds 0. The list 1, 3 gives
    // color plus taste; an empty list gives 0.
    for (int32_t property : propertyList) sum += GetPropertyValueByType(static_cast<CardProperty>(property), card);
    return sum;
}

// Ranks by the sum of the listed properties, then quality, then id. With an empty list both sums
// are 0 and quality decides. A missing card compares equal to every other, so the order is
// consistent only among cards that are present.
int32_t CardUtility::SortCardByProperty(ICardFilterable* x, ICardFilterable* y, const std::vector<int32_t>& propertyList) {
    HOTFIX_STATIC_FN(CardUtility, SortCardByProperty, 0, x, y, propertyList);
    if (!x || !y) return 0;
    return HighFirst({{GetPropertyValueByPropertyList(propertyList, x), GetPropertyValueByPropertyList(propertyList, y)},
                      {x->GetCardQuality(), y->GetCardQuality()},
                      {x->GetID(), y->GetID()}});
}

// Same ranking for player cards, except that the card itself supplies the sum and rarity takes the
// place of quality.
int32_t CardUtility::SortCardByProperty(CCardData* x, CCardData* y, const std::vector<int32_t>& propertyList) {
    HOTFIX_STATIC_FN(CardUtility, SortCardByProperty, 1, x, y, propertyList);
    if (!x || !y) return 0;
    return HighFirst({{x->GetPropertyValueByPropertyList(propertyList), y->GetPropertyValueByPropertyList(propertyList)},
                      {x->GetRarity(), y->GetRarity()},
                      {x->GetID(), y->GetID()}});
}

// The five single-property comparisons below all end here, so a change to the tie-breaking reaches
// each of them. With Color at 120 on both cards, rarity 4 ranks before rarity 3.
int32_t CardUtility::SortCardByProperty(CCardData* x, CCardData* y, CardProperty property) {
    HOTFIX_STATIC_FN(CardUtility, SortCardByProperty, 2, x, y, property);
    if (!x || !y) return 0;
    return HighFirst({{x->GetPropertyValueByType(property), y->GetPropertyValueByType(property)},
                      {x->GetRarity(), y->GetRarity()},
                      {x->GetID(), y->GetID()}});
}

int32_t CardUtility::SortCardByColor(CCardData* x, CCardData* y) {
    HOTFIX_STATIC_FN(CardUtility, SortCardByColor, 0, x, y);
    return SortCardByProperty(x, y, CardProperty::Color);
}

int32_t CardUtility::SortCardBySmell(CCardData* x, CCardData* y) {
    HOTFIX_STATIC_FN(CardUtility, SortCardBySmell, 0, x, y);
    return SortCardByProperty(x, y, CardProperty::Smell);
}

int32_t CardUtility::SortCardByTaste(CCardData* x, CCardData* y) {
    HOTFIX_STATIC_FN(CardUtility, SortCardByTaste, 0, x, y);
    return SortCardByProperty(x, y, CardProperty::Taste);
}

int32_t CardUtility::SortCardBySense(CCardData* x, CCardData* y) {
    HOTFIX_STATIC_FN(CardUtility, SortCardBySense, 0, x, y);
    return SortCardByProperty(x, y, CardProperty::Sense);
}

int32_t CardUtility::SortCardByShape(CCardData* x, CCardData* y) {
    HOTFIX_STATIC_FN(CardUtility, SortCardByShape, 0, x, y);
    return SortCardByProperty(x, y, CardProperty::Shape);
}

// Uses the card's own total instead of passing CardProperty::ALL to the comparison above; rarity
// and id break ties as they do there.
int32_t CardUtility::SortCardByAllProperty(CCardData* x, CCardData* y) {
    HOTFIX_STATIC_FN(CardUtility, SortCardByAllProperty, 0, x, y);
    if (!x || !y) return 0;
    return HighFirst({{x->GetAllPropertyValue(), y->GetAllPropertyValue()},
                      {x->GetRarity(), y->GetRarity()},
                      {x->GetID(), y->GetID()}});
}

int32_t CardUtility::SortCardByReqProperty(const BattleCardData& x, const BattleCardData& y,
                                           const std::vector<uint32_t>& reqAttributes) {
    HOTFIX_STATIC_FN(CardUtility, SortCardByReqProperty, 0, x, y, reqAttributes);
    // The shared pointers keep both cards alive until the comparison is done.
    std::shared_ptr<CCardData> xCard = sBattleEntryCardHook(x);
    std::shared_ptr<CCardData> yCard = sBattleEntryCardHook(y);
    // Tested before the scores are requested, so an entry without a card is never scored here and
    // compares equal.
    if (!xCard || !yCard) return 0;
    // The score on the required attributes leads; rarity and id are read from the resolved cards,
    // not from the entries.
    return HighFirst({{sBattleCardScoreHook(x, reqAttributes), sBattleCardScoreHook(y, reqAttributes)},
                      {xCard->GetRarity(), yCard->GetRarity()},
                      {xCard->GetID(), yCard->GetID()}});
}

}  // namespace client
