// Columns reached by names built as text, as the features that read numbered families of
// columns build them.

#include <gtest/gtest.h>

#include "config/tables/ColumnLookup.h"
#include "config/tables/TableTestUtil.h"

namespace tablestest {
namespace {

using namespace tvrtemplate;

TEST(ColumnLookup, CurveStepsByName) {
    // C0 09 is the varint 1216, which is 152 * 8 + 0: field 152 as a varint. In the same way 98 0D
    // is 1688, field 211. Step n is field n + 2, so the values belong to steps 150 and 209.
    auto curve = ReadHex<CHARALVCURVE>("C0 09 2A 98 0D 05");  // field 152 = 42, field 211 = 5
    const uint32_t* step150 = FindColumnAs<uint32_t>(*curve, "character_exp_level_" + std::to_string(150));
    ASSERT_NE(step150, nullptr);
    EXPECT_EQ(*step150, 42u);
    EXPECT_EQ(*FindColumnAs<uint32_t>(*curve, "character_exp_level_209"), 5u);
    // The steps run from 1 to 209; a name just outside either end gives null, not a neighbouring
    // column.
    EXPECT_EQ(FindColumnAs<uint32_t>(*curve, "character_exp_level_210"), nullptr);
    EXPECT_EQ(FindColumnAs<uint32_t>(*curve, "character_exp_level_0"), nullptr);
}

TEST(ColumnLookup, CardGrowthByName) {
    // 9D 01 is 157, or 19 * 8 + 5: field 19 in four fixed bytes, where 00 00 C0 3F is 1.5. 52 is
    // field 10 with a length of 4, a packed list holding the single float 1.0.
    auto card = ReadHex<CHARACTER>("9D 01 00 00 C0 3F 52 04 00 00 80 3F");  // field 19 = 1.5, break1 = [1]
    const float* colour3 = FindColumnAs<float>(*card, "se_up3");
    ASSERT_NE(colour3, nullptr);
    EXPECT_EQ(*colour3, 1.5f);
    // Five families with six columns each, and nothing at 7, so a loop over the stars can stop at
    // the first null.
    for (const char* family : {"se_up", "xiang_up", "wei_up", "yi_up", "xing_up"}) {
        for (int star = 1; star <= 6; ++star) {
            EXPECT_NE(FindColumnAs<float>(*card, family + std::to_string(star)), nullptr) << family << star;
        }
        EXPECT_EQ(FindColumnAs<float>(*card, family + std::string("7")), nullptr);
    }
    const auto* break1 = FindColumnAs<std::vector<float>>(*card, "break1");
    ASSERT_NE(break1, nullptr);
    EXPECT_EQ(*break1, (std::vector<float>{1.0f}));
    EXPECT_NE(FindColumnAs<std::vector<float>>(*card, "break6"), nullptr);
    EXPECT_EQ(FindColumnAs<std::vector<float>>(*card, "break7"), nullptr);
    // A name of another kind reaches nothing of the kind asked for.
    EXPECT_EQ(FindColumnAs<uint32_t>(*card, "se_up3"), nullptr);
}

TEST(ColumnLookup, NumberedFamiliesOfOtherTables) {
    TRIGGER trigger;
    // Here the value is set through the member and read back by name, which ties the text to the
    // right member.
    trigger.type_4 = 9;
    EXPECT_EQ(*FindColumnAs<uint32_t>(trigger, "type_4"), 9u);
    EXPECT_EQ(FindColumnAs<uint32_t>(trigger, "type_6"), nullptr);

    CHOOSE choose;
    choose.option_love_4 = 3;
    for (int n = 1; n <= 4; ++n) {
        for (const char* p : {"txt_option_", "txt_option_general_", "option_love_", "option_event_"}) {
            EXPECT_NE(FindColumnAs<uint32_t>(choose, p + std::to_string(n)), nullptr) << p << n;
        }
    }
    EXPECT_EQ(*FindColumnAs<uint32_t>(choose, "option_love_4"), 3u);

    RGIFT gift;
    // Slot 10 checks that a number of two digits is matched whole and not taken for slot 1.
    gift.item_amount_10 = 4;
    for (int slot = 1; slot <= 10; ++slot) {
        for (const char* p : {"item_type_", "item_id_", "item_amount_"}) {
            EXPECT_NE(FindColumnAs<uint32_t>(gift, p + std::to_string(slot)), nullptr) << p << slot;
        }
    }
    EXPECT_EQ(*FindColumnAs<uint32_t>(gift, "item_amount_10"), 4u);
    EXPECT_EQ(FindColumnAs<uint32_t>(gift, "item_type_11"), nullptr);
}

TEST(ColumnLookup, KeywordColumnsKeepTheirSchemaNames) {
    TEXT text;
    text.delete_ = 2;
    // Comparing addresses proves that the lookup returns the member itself, not a copy. The member
    // has a trailing underscore because delete is a C++ keyword; only the schema's name is found.
    EXPECT_EQ(FindColumnAs<uint32_t>(text, "delete"), &text.delete_);
    EXPECT_EQ(FindColumnAs<uint32_t>(text, "delete_"), nullptr);
    TYPESTATUS status;
    EXPECT_EQ(FindColumnAs<uint32_t>(status, "typeid"), &status.typeid_);
    // The list counts from zero, so index 2 is the third column, and it too shows the name without
    // the underscore.
    EXPECT_EQ(ColumnNames<TYPESTATUS>()[2], "typeid");
}

TEST(ColumnLookup, ConstRowsAndListsInPlace) {
    // 18 is field 3 as a varint, which is step 1 by the same offset of two.
    const auto curve = ReadHex<CHARALVCURVE>("18 07");
    const CHARALVCURVE& row = *curve;
    EXPECT_EQ(*FindColumnAs<uint32_t>(row, "character_exp_level_1"), 7u);
    auto shop = std::make_shared<SHOP>();
    auto* pool = FindColumnAs<std::vector<uint32_t>>(*shop, "shop_exh_id");
    ASSERT_NE(pool, nullptr);
    // The pointer leads into the row, so the element added through it must appear in the member.
    pool->push_back(5);
    EXPECT_EQ(shop->shop_exh_id, (std::vector<uint32_t>{5}));
}

}  // namespace
}  // namespace tablestest
