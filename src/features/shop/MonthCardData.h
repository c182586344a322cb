#pragma once
// One month card as the client knows it: its MCARD row, the yuanbao-shop good that sells it,
// the whole days it still runs (counted when a notice arrives) and its privilege rows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"

namespace tvrprotocol {
struct PBMonthCard;
}
namespace tvrtemplate {
struct MCARD;
struct PRIVILEGE;
struct SHOP_YUANBAO;
}  // namespace tvrtemplate

namespace client {

class MonthCardData {
public:
    MonthCardData(uint32_t days, const tvrtemplate::MCARD* templ, const tvrtemplate::SHOP_YUANBAO* yuanbaoTemplate);
    explicit MonthCardData(const tvrprotocol::PBMonthCard& card);

    // Whole spans of 86,400 s from now to the end, a started span counting; 0 at or past the end.
    static uint32_t DaysUntil(uint32_t endTimeStamp);
    // The first yuanbao-shop good, in load order, whose first product is the card.
    static const tvrtemplate::SHOP_YUANBAO* GetShopTemplate(uint32_t mcardId);

    void BuildPrivileges();
    void CalculateDaysLeft(uint32_t endTimeStamp);
    uint32_t CardId();
    std::string Name();
    // 0 without a good that sells the card.
    uint32_t Price();
    uint32_t OldPriceKey();
    bool HasBought();

    const tvrtemplate::MCARD* Template = nullptr;
    const tvrtemplate::SHOP_YUANBAO* YuanBaoTemplate = nullptr;
    uint32_t DaysLeft = 0;
    std::vector<tvrtemplate::PRIVILEGE*> Privileges;

    HOTFIX_EXPOSED(MonthCardData);
};

}  // namespace client
