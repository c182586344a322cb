/*
 * Reads one step of a fund out of the parallel lists of its configuration row. The same index
 * picks the gear, the item and the count, and a place missing from a list reads as 0.
 */
#include "features/shop/FundRewardData.h"

#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"

namespace client {

namespace {

uint32_t FundListAt(const std::vector<uint32_t>& list, int32_t index) {
    // The sign is checked before the cast, because -1 would turn into a huge unsigned index.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

}  // namespace

HOTFIX_EXPOSE(FundRewardData, fundType, Index, ItemData, Template, Status);

// The row is kept as a plain pointer and must outlive the step. Without a row, ItemData stays
// null.
FundRewardData::FundRewardData(FundType type, int32_t index, const tvrtemplate::FUNDS* row) : fundType(type), Index(index), Template(row) {
    if (row)
        ItemData = ItemDataManager::GetInstance()->GetItem(FundListAt(row->product_type, index), FundListAt(row->product_item, index), 0);
    HOTFIX_CTOR(FundRewardData, 0, type, index, row);
}

uint32_t FundRewardData::Gear() {
    HOTFIX_FN(FundRewardData, get_Gear, 0);
    return Template ? FundListAt(Template->gear, Index) : 0;
}

uint32_t FundRewardData::LevelRequired() {
    HOTFIX_FN(FundRewardData, get_LevelRequired, 0);
    return Gear();
}

uint32_t FundRewardData::LoginTimesRequired() {
    HOTFIX_FN(FundRewardData, get_LoginTimesRequired, 0);
    return Gear();
}

uint32_t FundRewardData::Count() {
    HOTFIX_FN(FundRewardData, get_Count, 0);
    return Template ? FundListAt(Template->product_count, Index) : 0;
}

}  // namespace client
