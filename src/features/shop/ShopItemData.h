#pragma once
// One sellable row of the shop's six goods tables, as every shop screen and buyer sees it: what
// the cells show, and the buy checks. Built once from its row and never changed; counts bought
// come from the server's buy records that ShopModel keeps.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tvrtemplate {
class TableRecord;
}

namespace client {

// The period of a purchase limit (a row's `limit_cycle`); the server resets the counts.
enum class SaleLimitType : int32_t { None = -1, Life = 0, Day = 1, Week = 2, Month = 3, ExtraGiveCash = 4 };
// The badge of a goods (a row's `recommend_type`).
enum class SaleHotStatusType : int32_t { Normal = 0, NewAdd = 1, Hot = 2 };
// Where a record came from; no rule reads it.
enum class ChangeType : int32_t { Normal = 0, IrrigationDitch = 1, IrrigationDitchSubscribe = 2 };

struct ShopItemData {
    // One product of a purchase.
    struct Item {
        uint32_t count = 0;
        uint32_t id = 0;
        uint32_t type = 0;
    };

    static constexpr uint32_t UNLIMITED = 4294967295u;

    uint32_t bulk = 0;
    ChangeType changeType = ChangeType::Normal;
    uint32_t costIcon = 0;
    uint32_t costName = 0;
    uint32_t costIcon2 = 0;
    uint32_t costName2 = 0;
    uint32_t count = 1;
    std::string description;
    int64_t existEndTime = 0;
    int64_t existStartTime = 0;
    uint32_t icon = 0;  // asset id of the entry's own picture, 0 for none
    uint32_t id = 0;
    std::vector<Item> itemList;
    uint32_t limitParam = 0;  // limit count; a MARKET row's first-purchase bonus
    std::string name;
    uint32_t nameKey = 0;
    uint32_t priceCount = 0;
    uint32_t priceId = 0;
    uint32_t priceType = 0;
    uint32_t priceCount2 = 0;
    uint32_t priceId2 = 0;
    uint32_t priceType2 = 0;
    int64_t redPointEndTime = 0;
    int64_t redPointStartTime = 0;
    int64_t saleEndTime = 0;
    SaleHotStatusType saleHotStatusType = SaleHotStatusType::Normal;
    SaleLimitType saleLimitType = SaleLimitType::None;
    int64_t saleStartTime = 0;
    uint32_t templateClassType = 0;  // the row kind, a template type number
    uint32_t templateType = 0;

    // The record of one goods row; none for a row of any other table.
    static std::shared_ptr<ShopItemData> Create(const tvrtemplate::TableRecord* row);

    bool IsLimitBuy();
    bool IsRequireLimitCount();
    bool IsMultiPrice();
    uint32_t GetLimitBuyTimes();
    uint32_t GetTotalLimitedCount();
    bool IsInExistTime();
    bool IsInSaleTime();
    bool IsInNewTimer();
    std::string GetLimitText();
    std::string GetTimeStr();
    static std::string GetBeginSaleCountDown(int64_t startTime);
    std::string GetFirstDiscountText();
    std::string GetExtraText();
    bool CanBuy(uint32_t num, bool checkLimitTimes, bool secondPrice);
    void Buy(uint32_t num, bool secondPrice);
};

}  // namespace client
