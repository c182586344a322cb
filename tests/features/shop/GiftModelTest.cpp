// The reward gift records read from RGIFT rows: the names and icon, and the slots whose kind, id
// and amount are all set, in slot order through slot 10.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "core/ModelManager.h"
#include "features/player/PlayerFixture.h"
#include "features/shop/GiftModel.h"
#include "config/TemplateManager.h"
#include "config/tables/rows/GiftTables.h"
#include "support/TableFixture.h"
#include "protocol/messages/RoleMessages.h"

namespace shoptest {
namespace {

using namespace client;
using Items = std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>;

// Checks how the gift model turns an RGIFT row into a record. Each test encodes a table, loads it
// with Load, then asks the model for a whole record or for one column by name, so loading has to
// come first. Slot gives the number of one of a slot's three columns: the amount of slot 10 is 5 *
// 10 + 5 + 2 = 57. ItemsOf flattens the record's list into tuples, which lets a test compare
// contents and order at once.
class GiftModelTest : public playertest::PlayerTest {
protected:
    static Items ItemsOf(const DBRGIFT& gift) {
        Items out;
        for (const auto& dis : gift.list) out.emplace_back(dis->category, dis->id, dis->num);
        return out;
    }
    // RGIFT: 2 id, 3 txt_gift_name, 4 item_icon, 60 txt_des_info; slot N at 5N+5 (type), 5N+6 (id), 5N+7 (amount).
    static uint32_t Slot(uint32_t n, uint32_t column) { return 5 * n + 5 + column; }
};

// Slots 1, 3 and 10 are complete. Slot 4 has a kind and an id but no amount, and the rest are
// absent, so three items remain and the reading must go on past the gaps.
TEST_F(GiftModelTest, FilledSlotsComeInOrderAndGapsOrZeroAmountsAreSkipped) {
    testsupport::TableFixture tables = Tables();
    tables.Table("rgift.bytes")
        .AddRow({{2, 5u}, {3, 801u}, {4, 2182u}, {60, 802u},
                 {Slot(1, 0), 6u}, {Slot(1, 1), 4u}, {Slot(1, 2), 100u},
                 {Slot(3, 0), 1u}, {Slot(3, 1), 2001u}, {Slot(3, 2), 2u},
                 {Slot(4, 0), 1u}, {Slot(4, 1), 2002u},
                 {Slot(10, 0), 6u}, {Slot(10, 1), 5u}, {Slot(10, 2), 30u}});
    Load(tables);
    auto gift = ModelManager::GetRequired<GiftModel>()->GetDBRGIFT(5);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->id, 5u);
    EXPECT_EQ(gift->text_gift_name, 801u);
    EXPECT_EQ(gift->icon, 2182u);
    EXPECT_EQ(gift->text_desc, 802u);
    EXPECT_EQ(ItemsOf(*gift), (Items{{6, 4, 100}, {1, 2001, 2}, {6, 5, 30}})) << "slot 4 has no amount; slot 10 is read";
}

// A missing row gives a record with zero fields and an empty list, not null, so a caller tells it
// by id 0.
TEST_F(GiftModelTest, AnIdWithoutARowGivesAnEmptyRecord) {
    testsupport::TableFixture tables = Tables();
    Load(tables);
    auto gift = ModelManager::GetRequired<GiftModel>()->GetDBRGIFT(99);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(std::make_tuple(gift->id, gift->text_gift_name, gift->icon, gift->text_desc), std::make_tuple(0u, 0u, 0u, 0u));
    EXPECT_TRUE(gift->list.empty());
}

// Column 57 is the one amount set, read as item_amount_10. An unknown name, a float column and a
// null row give zero as well, so zero does not tell a missing column from an empty one.
TEST_F(GiftModelTest, ColumnsAreReadByNameAndUnknownOnesGiveZero) {
    testsupport::TableFixture tables = Tables();
    tables.Table("rgift.bytes").AddRow({{2, 6u}, {Slot(10, 2), 9u}});
    Load(tables);
    auto model = ModelManager::GetRequired<GiftModel>();
    const auto* row = TemplateManager::GetInstance()->GetRGift(6);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(model->GetUintValue(row, "item_amount_10"), 9u);
    EXPECT_EQ(model->GetUintValue(row, "item_amount_11"), 0u);
    EXPECT_EQ(model->GetUintValue(row, "item_rate_1"), 0u) << "a float column is not read";
    EXPECT_EQ(model->GetUintValue(nullptr, "id"), 0u);
}

}  // namespace
}  // namespace shoptest
