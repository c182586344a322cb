#pragma once
// What every card screen shares, without state: names, colours and images of the five
// properties, the images that follow a card's quality, a template's picture, initial star and
// main property, and the comparisons that rank cards by their property values.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "features/player/CardProperty.h"

namespace tvrtemplate {
struct CHARACTER;
}

namespace client {

class CCardData;
class ICardFilterable;
struct BattleCardData;

class CardUtility {
public:
    // A serving-contest entry's card and its score on the required attributes; the contest above
    // installs them.
    using BattleEntryCardHook = Hook<std::shared_ptr<CCardData>(const BattleCardData&)>;
    static inline BattleEntryCardHook sBattleEntryCardHook{"CardUtility:BattleEntryCard"};
    using BattleCardScoreHook = Hook<uint32_t(const BattleCardData&, const std::vector<uint32_t>&)>;
    static inline BattleCardScoreHook sBattleCardScoreHook{"CardUtility:CalculateBattleCardScore"};

    CardUtility();

    static std::string GetCardAttributeText(CardProperty pro);
    // Eight hex digits red, green, blue, alpha; empty outside Color to Shape.
    static std::string GetCardAttributeTextColor(CardProperty pro);
    // The property's big or small badge; 0 outside Color to Shape.
    static uint32_t GetCardAttributeImage(CardProperty pro, bool isBig);
    // Qualities 2 to 5; any other is logged and gives 3170.
    static uint32_t GetCardSmallQualityIcon(uint32_t qua);
    // Qualities 2 to 5; any other is logged and gives 3170.
    static uint32_t GetCardBG_Quality(uint32_t qua);
    // The quality images below: qualities 2 to 5; any other is logged and gives 0.
    static uint32_t GetCardFrame(uint32_t qua, bool isBig);
    static uint32_t GetCardFrame1(uint32_t qua);
    static uint32_t GetCardFrame2(uint32_t qua);
    static uint32_t GetCardQualityBg(uint32_t qua);
    static uint32_t GetCardQualityIcon(uint32_t qua);
    static uint32_t GetCardCG(const tvrtemplate::CHARACTER* character, bool isAwake);
    static uint32_t GetCardOriginalStarLevel(uint32_t id);
    // The main property of the row's base values; Color without a row.
    static CardProperty GetCardProperty(const tvrtemplate::CHARACTER* character);

    static uint32_t GetPropertyValueByType(CardProperty type, ICardFilterable* card);
    // The sum of the card's values of the listed properties (one listed twice counts twice).
    static uint32_t GetPropertyValueByPropertyList(const std::vector<int32_t>& propertyList, ICardFilterable* card);

    // Negative when the first card ranks first; every key high first, the template id last.
    static int32_t SortCardByProperty(ICardFilterable* x, ICardFilterable* y, const std::vector<int32_t>& propertyList);
    static int32_t SortCardByProperty(CCardData* x, CCardData* y, const std::vector<int32_t>& propertyList);
    static int32_t SortCardByProperty(CCardData* x, CCardData* y, CardProperty property);
    static int32_t SortCardByColor(CCardData* x, CCardData* y);
    static int32_t SortCardBySmell(CCardData* x, CCardData* y);
    static int32_t SortCardByTaste(CCardData* x, CCardData* y);
    static int32_t SortCardBySense(CCardData* x, CCardData* y);
    static int32_t SortCardByShape(CCardData* x, CCardData* y);
    static int32_t SortCardByAllProperty(CCardData* x, CCardData* y);
    static int32_t SortCardByReqProperty(const BattleCardData& x, const BattleCardData& y,
                                         const std::vector<uint32_t>& reqAttributes);
};

}  // namespace client
