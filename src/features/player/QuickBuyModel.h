#pragma once
// What the stamina and spirit purchase dialogs ask: today's purchase counts (kept in the role
// record, not here), the price and amount of a purchase, the daily maxima and whether the player
// has the cash. Main thread only.
#include <cstdint>

#include "core/IModel.h"

namespace client {

class QuickBuyModel : public IModel {
public:
    static constexpr int32_t GlobalIdStaminaCount = 20;
    static constexpr int32_t GlobalIdStaminaPrice = 21;
    static constexpr int32_t GlobalIdItemAddStaminaCount = 65;
    static constexpr int32_t GlobalIdBuyStaminaBaseTimes = 122;
    static constexpr int32_t StaminaItemId = 12;
    static constexpr int32_t GlobalIdSpiritCount = 22;
    static constexpr int32_t GlobalIdSpiritPrice = 23;
    static constexpr int32_t GlobalIdItemAddSpiritCount = 65;
    static constexpr int32_t SpiritItemId = 12;

    QuickBuyModel();

    // 0 while there is no role record; a write then does nothing.
    uint32_t AlreadyBuyTimesStamina();
    void SetAlreadyBuyTimesStamina(uint32_t value);
    uint32_t AlreadyBuyTimesSpirit();
    void SetAlreadyBuyTimesSpirit(uint32_t value);

    // Store the count and tell the listeners (key 0).
    void SetBuyTimesStamina(uint32_t buyTimes);
    void SetBuyTimesSpirit(uint32_t buyTimes);

    // Cash only; the caller tests the daily maximum first.
    bool CanBuyStamina();
    bool CanBuySpirit();

    // Price of purchase number `index` of the day, from 0; 0 past the list or without the row.
    static uint32_t GetStaminaPrice(int32_t index);
    static uint32_t GetSpiritPrice(int32_t index);
    static uint32_t GetStaminaCountPerTime();
    static uint32_t GetSpiritCountPerTime();
    static uint32_t GetMaxBuyStaminaTimes();
    // The length of the spirit price list.
    static int32_t GetMaxBuySpiritTimes();
    static uint32_t GetItemAddStaminaCount();
    static uint32_t GetItemAddSpiritCount();
};

}  // namespace client
