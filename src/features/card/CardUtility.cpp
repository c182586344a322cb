/*
 * Maps properties and qualities to asset ids through small constant tables, and sums a card's
 * property values for filtering and sorting. The tables are indexed by position, so their order
 * must follow the enum and the quality numbers.
 */
#include "features/card/CardUtility.h"

#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "features/card/ICardFilterable.h"

namespace client {

namespace {

struct PropertyImages {
    uint32_t small, big;
};
// Color, smell, taste, sense, shape.
constexpr PropertyImages kPropertyImages[] = {{181, 3559}, {183, 3560}, {200, 3558}, {185, 3562}, {203, 3561}};
// Qualities 2 to 5.
constexpr uint32_t kSmallQualityIcons[] = {3170, 3168, 3171, 3169};
// Indexed by quality minus 2, as is the small set: quality 2 gives 177 and quality 5 gives 188.
constexpr uint32_t kQualityIcons[] = {177, 199, 196, 188};

bool KnownQuality(uint32_t qua) { return qua >= 2 && qua <= 5; }

}  // namespace

uint32_t CardUtility::GetCardAttributeImage(CardProperty pro, bool isBig) {
    HOTFIX_STATIC_FN(CardUtility, GetCardAttributeImage, 0, pro, isBig);
    // The cast to a signed type matters: ALL is 0 and becomes -1, which the range check turns
    // away. Taste is 3, so index 2 gives 200 small or 3558 big.
    const auto index = static_cast<int32_t>(pro) - 1;
    if (index < 0 || index >= 5) return 0;
    return isBig ? kPropertyImages[index].big : kPropertyImages[index].small;
}

uint32_t CardUtility::GetCardSmallQualityIcon(uint32_t qua) {
    HOTFIX_STATIC_FN(CardUtility, GetCardSmallQualityIcon, 0, qua);
    if (KnownQuality(qua)) return kSmallQualityIcons[qua - 2];
    Log::LogError("GetCardSmallQualityIcon:Unknown quality " + std::to_string(qua));
    // The same icon as quality 2, so an unknown quality still has a picture here, unlike in
    // GetCardQualityIcon.
    return 3170;
}

uint32_t CardUtility::GetCardQualityIcon(uint32_t qua) {
    HOTFIX_STATIC_FN(CardUtility, GetCardQualityIcon, 0, qua);
    if (KnownQuality(qua)) return kQualityIcons[qua - 2];
    Log::LogError("GetCardFrame2:Unknown quality " + std::to_string(qua));
    return 0;
}

// Entries are added as they come, so repeats count again. With values 10, 20, 30, 40 and 50, a
// list of ALL gives 150, and ALL with Color gives 160. An empty list or a null card gives 0.
uint32_t CardUtility::GetPropertyValueByPropertyList(const std::vector<int32_t>& propertyList, ICardFilterable* card) {
    HOTFIX_STATIC_FN(CardUtility, GetPropertyValueByPropertyList, 0, propertyList, card);
    if (!card) return 0;
    uint32_t sum = 0;
    for (int32_t property : propertyList) {
        switch (static_cast<CardProperty>(property)) {
        case CardProperty::ALL:
            sum += card->GetColor() + card->GetSmell() + card->GetTaste() + card->GetSense() + card->GetShape();
            break;
        case CardProperty::Color: sum += card->GetColor(); break;
        case CardProperty::Smell: sum += card->GetSmell(); break;
        case CardProperty::Taste: sum += card->GetTaste(); break;
        case CardProperty::Sense: sum += card->GetSense(); break;
        case CardProperty::Shape: sum += card->GetShape(); break;
        default: break;
        }
    }
    return sum;
}

}  // namespace client
