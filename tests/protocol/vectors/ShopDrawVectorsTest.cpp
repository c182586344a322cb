// Byte vectors of the shop purchase and card draw records, on both sides, with the draw type's
// refusals of numbers that name no member.

#include <gtest/gtest.h>

#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace shop_draw_vectors {

// Pins the wire bytes of the purchase and draw records by pairing records built in code with hex
// strings. The builders and FillDraw make the records; VECTORS holds what they write, READS holds
// other input along with the record and bytes it leads to, and the two failure tables name the
// error expected. FillDraw and the CARD_A, CARD_B and EXTRA_C macros describe the same reply, so
// they have to change together. The closing test hands its own record to Deserialize to see what
// an error leaves in it.
std::shared_ptr<PBItemDis> Item(uint32_t category, uint32_t id, uint32_t num, bool isNew = false) {
    return New<PBItemDis>([&](PBItemDis& r) {
        r.category = category;
        r.id = id;
        r.num = num;
        // The flag is field 4 and goes out only when true: Item(2, 5, 3, true) ends in 20 01,
        // while Item(1, 10, 1) stops after 18 01.
        r.new_item = isNew;
    });
}

std::shared_ptr<PBShopBuyData> Bought(uint32_t category, uint32_t id, uint32_t num, uint32_t timestamp) {
    return New<PBShopBuyData>([&](PBShopBuyData& r) {
        r.category = category;
        r.id = id;
        r.num = num;
        // A zero timestamp is left off the wire, so Bought(1, 2, 3, 0) takes six bytes and
        // Bought(4, 5, 6, 7) takes eight, ending in 20 07.
        r.timestamp = timestamp;
    });
}

// cards: (1, 10, 1) and (1, 11, 2); extra: (2, 5, 3, new)
void FillDraw(PBShopDrawACK& r) {
    // ret is not set here, which is why the expected bytes go from the type in field 2 (10 02)
    // straight to the cards in field 4, with no 18 between them.
    r.id = 3;
    r.draw_type = PBE_DrawType::MULTIPLE;
    r.cards = {Item(1, 10, 1), Item(1, 11, 2)};
    r.extra = {Item(2, 5, 3, true)};
}
// These are macros because the tables join them to neighbouring text, which the language does only
// for string literals. 22 is field 4 with a length (4 * 8 + 2), 06 is that length, and then come
// category 1, id 10 and num 1.
#define CARD_A "22 06 08 01 10 0A 18 01"
#define CARD_B "22 06 08 01 10 0B 18 02"
// 2A is field 5 with a length. The length is 8 rather than 6 because the new flag adds 20 01.
#define EXTRA_C "2A 08 08 02 10 05 18 03 20 01"

// A row gives a name, a function that fills the record (nullptr fills nothing) and the hex
// written. A tag byte is the field number times 8 plus the wire type, 0 for a varint and 2 for a
// length, so 08, 10, 18 and 20 start the numbers in fields 1 to 4.
const RecordCase VECTORS[] = {
    // Purchases: the first three numbers go out on every call, the price only when not 0.
    Vector<PBShopBuyREQ>("buy_price_zero", [](auto& r) {
        r.category = 2;
        r.id = 15;
        r.num = 1;
    }, "08 02 10 0F 18 01"),
    Vector<PBShopBuyREQ>("buy_price_300", [](auto& r) {
        r.category = 2;
        r.id = 15;
        r.num = 1;
        // 300 takes two varint bytes, low seven bits first: 300 = 2 * 128 + 44, so AC (44 with the
        // continuation bit set) and then 02.
        r.price = 300;
    }, "08 02 10 0F 18 01 20 AC 02"),
    Vector<PBShopBuyREQ>("buy_all_zero", nullptr, "08 00 10 00 18 00"),
    Vector<PBShopBuyData>("bought_timestamp_zero", [](auto& r) {
        r.category = 1;
        r.id = 2;
        r.num = 3;
    }, "08 01 10 02 18 03"),
    Vector<PBShopBuyData>("bought_fresh", nullptr, "08 00 10 00 18 00"),
    Vector<PBShopBuyData>("bought_with_timestamp", [](auto& r) {
        r.category = 1;
        r.id = 2;
        r.num = 3;
        // This value needs 31 bits, so it takes five varint bytes. Its low seven bits are zero,
        // yet the first byte is 80 because the continuation bit must still be set.
        r.timestamp = 1700000000;
    }, "08 01 10 02 18 03 20 80 E2 CF AA 06"),
    Vector<PBShopBuyRecordNOTIFY>("buy_records_none", nullptr, ""),
    Vector<PBShopBuyRecordNOTIFY>("buy_records_in_list_order", [](auto& r) {
        // Each element gets its own 0A tag and length, in list order. The cleared record still
        // takes an entry of six bytes, because its first three numbers are written at zero.
        r.list = {Bought(1, 2, 3, 0), Bought(4, 5, 6, 7), MakeCleared<PBShopBuyData>()};
    }, "0A 06 08 01 10 02 18 03 0A 08 08 04 10 05 18 06 20 07 0A 06 08 00 10 00 18 00"),
    // Draws.
    Vector<PBShopDrawREQ>("draw_multiple", [](auto& r) {
        r.id = 5;
        // The type goes out as its number: SINGLE is 1, MULTIPLE 2, TICKET 3 and FREE 4. The id is
        // written even at zero, as the next row shows.
        r.draw_type = PBE_DrawType::MULTIPLE;
    }, "08 05 10 02"),
    Vector<PBShopDrawREQ>("draw_single_id_zero", [](auto& r) { r.draw_type = PBE_DrawType::SINGLE; }, "08 00 10 01"),
    Vector<PBShopDrawREQ>("draw_ticket", [](auto& r) {
        r.id = 300;
        r.draw_type = PBE_DrawType::TICKET;
    }, "08 AC 02 10 03"),
    Vector<PBShopDrawREQ>("draw_free", [](auto& r) {
        r.id = 1;
        r.draw_type = PBE_DrawType::FREE;
    }, "08 01 10 04"),
    Vector<PBShopDrawACK>("drawn_nothing", [](auto& r) {
        r.id = 3;
        r.draw_type = PBE_DrawType::SINGLE;
    }, "08 03 10 01"),
    Vector<PBShopDrawACK>("drawn_failed", [](auto& r) {
        r.id = 3;
        r.draw_type = PBE_DrawType::SINGLE;
        // ret is field 3 and appears only when it is not zero; the row before has the same id and
        // type and ends without it.
        r.ret = 7;
    }, "08 03 10 01 18 07"),
    Vector<PBShopDrawACK>("drawn_cards_before_extra", FillDraw, "08 03 10 02 " CARD_A " " CARD_B " " EXTRA_C),
    Vector<PBShopDrawACK>("drawn_empty_card", [](auto& r) {
        r.draw_type = PBE_DrawType::FREE;
        // A card with nothing set is still a card: it keeps its place in the list as 22 06
        // followed by three zero numbers.
        r.cards = {MakeCleared<PBItemDis>()};
    }, "08 00 10 04 22 06 08 00 10 00 18 00"),
    Vector<PBShopDrawRewardREQ>("reward_claim", [](auto& r) { r.id = 2; }, "08 02 10 00"),
    Vector<PBShopDrawRewardREQ>("reward_claim_card", [](auto& r) {
        r.id = 2;
        // cid goes out at zero too, as 10 00 in the row above. Here 1001 = 7 * 128 + 105, which
        // gives E9 07.
        r.cid = 1001;
    }, "08 02 10 E9 07"),
    Vector<PBShopDrawRewardACK>("reward_without_item", [](auto& r) { r.id = 4; }, "08 04"),
    Vector<PBShopDrawRewardACK>("reward_with_item", [](auto& r) {
        r.id = 4;
        r.item = Item(1, 2, 3);
    }, "08 04 12 06 08 01 10 02 18 03"),
    Vector<PBShopDrawRewardACK>("reward_with_empty_item", [](auto& r) {
        r.id = 4;
        // Presence decides whether field 2 is written, not content. A null item leaves nothing
        // after the id, while this cleared one writes 12 06 and its three zeros.
        r.item = MakeCleared<PBItemDis>();
    }, "08 04 12 06 08 00 10 00 18 00"),
    Vector<PBShopDrawData>("draw_state_only_id", [](auto& r) { r.id = 5; }, "08 05"),
    Vector<PBShopDrawData>("draw_state_fresh", nullptr, "08 00"),
    Vector<PBShopDrawData>("draw_state_every_field", [](auto& r) {
        // The values equal the field numbers, so two swapped fields would show up in the bytes. Of
        // these fields only id is written at zero.
        r.id = 1;
        r.total_num = 2;
        r.free_time = 3;
        r.bad_num = 4;
        r.num = 5;
        r.times = 6;
        r.shop_id = 7;
        r.timestamp = 8;
    }, "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08"),
    Vector<PBShopDrawData>("draw_state_free_time_only", [](auto& r) { r.free_time = 1700000000; },
     "08 00 18 80 E2 CF AA 06"),
    Vector<PBShopDrawDataNOTIFY>("draw_states_none", nullptr, ""),
    Vector<PBShopDrawDataNOTIFY>("draw_states", [](auto& r) {
        r.list.push_back(New<PBShopDrawData>([](PBShopDrawData& d) { d.id = 5; }));
        r.list.push_back(New<PBShopDrawData>([](PBShopDrawData& d) {
            d.id = 6;
            // times is field 6, so the entry jumps from 08 06 to 30 02; the zero fields between
            // them are skipped and the entry's length is 4.
            d.times = 2;
        }));
    }, "0A 02 08 05 0A 04 08 06 30 02"),
};

RECORD_CASES(ShopDraw, ShopDrawVectors, VECTORS);

// The columns are the input, the record it must give and the bytes that record then writes. The
// one null in the last column belongs to a draw reply read from no bytes: its type stays 0, which
// the writer refuses.
const RecordCase READS[] = {
    Read<PBShopBuyREQ>("unknown_field_kept_after_the_known", "08 02 48 05", [](auto& r) {
        r.category = 2;
        // 48 is the tag of field 9, which this record does not know. Its bytes are kept as they
        // came and written last, after id and num, which go out as zeros although the input had
        // neither.
        SetUnknown(r, "48 05");
    }, "08 02 10 00 18 00 48 05"),
    Read<PBShopBuyREQ>("fields_in_any_order", "20 AC 02 18 01 08 02 10 0F", [](auto& r) {
        r.category = 2;
        r.id = 15;
        r.num = 1;
        r.price = 300;
    }, "08 02 10 0F 18 01 20 AC 02"),
    Read<PBShopBuyREQ>("later_value_replaces", "08 01 08 02 20 05 20 00", [](auto& r) { r.category = 2; },
     "08 02 10 00 18 00"),
    Read<PBShopDrawACK>("extra_before_cards", "08 03 10 02 " EXTRA_C " " CARD_A " " CARD_B, FillDraw,
     "08 03 10 02 " CARD_A " " CARD_B " " EXTRA_C),
    Read<PBShopDrawACK>("cards_and_extra_alternate", CARD_A " " EXTRA_C " 10 02 " CARD_B " 08 03", FillDraw,
     "08 03 10 02 " CARD_A " " CARD_B " " EXTRA_C),
    Read<PBShopDrawACK>("nothing_gives_a_draw_of_no_type", "", [](auto&) {}, nullptr),
    Read<PBShopDrawRewardACK>("no_item_stays_absent", "08 04", [](auto& r) { r.id = 4; }, "08 04"),
    Read<PBShopDrawRewardACK>("item_twice_merges", "12 04 08 01 10 02 12 02 18 09", [](auto& r) {
        // The first occurrence brings category 1 and id 2, the second only num 9. If the second
        // replaced the first instead of merging, category and id would be lost.
        r.item = Item(1, 2, 9);
    }, "08 00 12 06 08 01 10 02 18 09"),
    Into<PBShopDrawRewardACK>("item_merges_into_the_one_held", [](auto& r) {
        r.id = 4;
        r.item = Item(1, 2, 3, true);
    }, "12 02 18 09", [](auto& r) {
        r.id = 4;
        // Only num is in the input, so 9 replaces 3 while the category, the id and the new flag
        // keep the values held before the read.
        r.item = Item(1, 2, 9, true);
    }, "08 04 12 08 08 01 10 02 18 09 20 01"),
    Into<PBShopDrawDataNOTIFY>("states_append_to_the_list_held", [](auto& r) {
        r.list.push_back(New<PBShopDrawData>([](PBShopDrawData& d) { d.id = 1; }));
    }, "0A 02 08 02", [](auto& r) {
        r.list.push_back(New<PBShopDrawData>([](PBShopDrawData& d) { d.id = 1; }));
        r.list.push_back(New<PBShopDrawData>([](PBShopDrawData& d) { d.id = 2; }));
    }, "0A 02 08 01 0A 02 08 02"),
    Read<PBShopBuyRecordNOTIFY>("record_of_nothing_is_a_fresh_record", "0A 00", [](auto& r) {
        // An entry of length zero still adds an element. It holds zeros, so writing it back gives
        // six bytes where none were read.
        r.list = {MakeCleared<PBShopBuyData>()};
    }, "0A 06 08 00 10 00 18 00"),
    Read<PBShopBuyRecordNOTIFY>("unknown_field_inside_a_record", "0A 04 08 01 48 03", [](auto& r) {
        r.list = {Bought(1, 0, 0, 0)};
        // The unknown field stays with the nested record it came in, not with the outer one. The
        // entry's length grows from 4 to 8, since id and num are written at zero ahead of 48 03.
        SetUnknown(*r.list[0], "48 03");
    }, "0A 08 08 01 10 00 18 00 48 03"),
};

RECORD_CASES(ShopDraw, ShopDrawReads, READS);

// The hex column is what the writer holds when it stops. The type's tag goes out before its number
// is checked, so 10 is the last byte left; the three bytes of 08 05 10 are the position 3 in the
// message.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<PBShopDrawREQ>("draw_type_never_assigned", [](auto& r) { r.id = 5; }, "08 05 10", WireErrorCode::Enumeration,
                              "No wire-value is mapped to the enum tvrprotocol.PBE_DrawType.0 at position 3"),
    WriteFails<PBShopDrawREQ>("draw_type_five", [](auto& r) { r.draw_type = PBE_DrawType{5}; }, "08 00 10",
                              WireErrorCode::Enumeration,
                              "No wire-value is mapped to the enum tvrprotocol.PBE_DrawType.5 at position 3"),
    WriteFails<PBShopDrawREQ>("draw_type_negative", [](auto& r) { r.draw_type = PBE_DrawType{-1}; }, "08 00 10",
                              WireErrorCode::Enumeration),
    WriteFails<PBShopDrawACK>("drawn_type_zero_writes_no_card", [](auto& r) {
        // The reply is filled completely so that the short output proves something: with cards, an
        // extra item and an unknown field all present, nothing after the type's tag is written.
        FillDraw(r);
        r.draw_type = PBE_DrawType{};
        SetUnknown(r, "48 05");
    }, "08 03 10", WireErrorCode::Enumeration),
    WriteFails<PBShopDrawACK>("drawn_absent_card", [](auto& r) {
        // A valid type is needed here, since type 0 would stop the writer before it reached the
        // cards. The first card then goes out whole, and the second leaves just its tag 22.
        r.draw_type = PBE_DrawType::SINGLE;
        r.cards = {Item(1, 10, 1), nullptr};
    }, "08 00 10 01 " CARD_A " 22", WireErrorCode::NullReference),
    WriteFails<PBShopBuyRecordNOTIFY>("absent_purchase_record", [](auto& r) { r.list = {nullptr}; }, "0A",
                                      WireErrorCode::NullReference),
};

RECORD_CASES(ShopDraw, ShopDrawWriteFailures, WRITE_FAILURES);

// LengthPastEnd means a stated length is larger than what is left: 22 06 with four bytes behind
// it. Truncated means the input ends within a varint: 82 has its continuation bit set and nothing
// follows. The ten bytes ending in 01 are the varint form of -1. Fields with the right number but
// the wrong form, such as 20 01 for cards or 22 00 for the price, give WrongWireType.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBShopDrawREQ>("draw_type_zero", "08 05 10 00", WireErrorCode::Enumeration,
                             "No tvrprotocol.PBE_DrawType enum is mapped to the wire-value 0"),
    ReadFails<PBShopDrawACK>("drawn_type_five", "10 05", WireErrorCode::Enumeration,
                             "No tvrprotocol.PBE_DrawType enum is mapped to the wire-value 5"),
    ReadFails<PBShopDrawACK>("drawn_type_negative", "10 FF FF FF FF FF FF FF FF FF 01", WireErrorCode::Enumeration,
                             "No tvrprotocol.PBE_DrawType enum is mapped to the wire-value -1"),
    ReadFails<PBShopDrawACK>("card_flag_two", "08 03 10 01 22 02 20 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBShopDrawACK>("card_past_the_end", "22 06 08 01 10 0A", WireErrorCode::LengthPastEnd),
    ReadFails<PBShopDrawACK>("cards_as_a_number", "20 01", WireErrorCode::WrongWireType),
    ReadFails<PBShopBuyREQ>("price_length_delimited", "22 00", WireErrorCode::WrongWireType),
    ReadFails<PBShopBuyREQ>("field_number_zero", "08 02 00 01", WireErrorCode::InvalidField),
    ReadFails<PBShopBuyREQ>("ends_inside_a_value", "08 82", WireErrorCode::Truncated),
    ReadFails<PBShopDrawDataNOTIFY>("state_ends_inside", "0A 04 08 05 30", WireErrorCode::LengthPastEnd),
};

RECORD_CASES(ShopDraw, ShopDrawReadFailures, READ_FAILURES);

TEST(ShopDrawReadFailure, TheRecordGivenKeepsWhatWasReadBeforeTheError) {
    auto given = MakeCleared<PBShopDrawACK>();
    // One card is held beforehand, so a card read from the input shows up as a second element.
    given->cards = {Item(1, 10, 1)};
    // In order: id 7, ret 2, a card, type 9, which names no member, and then ret 5, which lies
    // behind the error.
    const auto bytes = FromHex("08 07 18 02 " CARD_B " 10 09 18 05");
    WireReader reader(bytes);
    const auto read = Serializer().Deserialize(GetKey<PBShopDrawACK>(), ProtoObject(given), reader);
    EXPECT_EQ(reader.Error().Code(), WireErrorCode::Enumeration);
    // No record is returned after the error, although the one passed in has already been changed.
    EXPECT_EQ(RecordOf(read), nullptr);
    EXPECT_EQ(given->id, 7u);
    // Still 2 and not 5, because reading stops at the refused type before the second ret.
    EXPECT_EQ(given->ret, 2u);
    EXPECT_EQ(given->cards.size(), 2u);
    EXPECT_EQ(given->draw_type, PBE_DrawType{}) << "the refused number is not assigned";
}

}  // namespace shop_draw_vectors
