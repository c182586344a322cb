// Byte vectors of the shop gift and soul exchange records, on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/SocialMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace shop_gift_soul_exchange_vectors {

// Checks the bytes of the gift and soul exchange records against records made by three small
// builders. The tables feed RECORD_CASES: VECTORS pairs a record with its bytes, READS starts from
// input in another form, and the failure tables name the error a bad record or bad input must
// give. Much of it turns on which zeros reach the wire, since some numbers are written on every
// call and others only when set, and on telling an absent nested record from an empty one.
std::shared_ptr<ShopGiftItem> Gift(uint32_t sid, uint32_t id, uint32_t num = 0, uint32_t created = 0) {
    return New<ShopGiftItem>([&](ShopGiftItem& r) {
        r.sid = sid;
        r.id = id;
        r.num = num;
        // A zero here and in num is left off: Gift(1, 2) writes 08 01 10 02, and Gift(1, 2, 0, 5)
        // goes from the id straight to 20 05.
        r.create_timestamp = created;
    });
}

std::shared_ptr<SoulExchangeCard> Soul(uint32_t id, uint32_t num = 0) {
    return New<SoulExchangeCard>([&](SoulExchangeCard& r) {
        r.id = id;
        // The count is skipped at zero but the id is not, so Soul(4) writes 08 04 and Soul(5, 1)
        // writes 08 05 10 01.
        r.num = num;
    });
}

std::shared_ptr<ItemDis> Item(uint32_t id, uint32_t category = 0, bool isNew = false, uint32_t num = 0) {
    // The arguments follow the field order on the wire, with id before category and the flag
    // before num: Item(1, 2, true, 3) writes 08 01 10 02 18 01 20 03. Swapping two of the numbers
    // would still compile.
    return New<ItemDis>([&](ItemDis& r) {
        r.id = id;
        r.category = category;
        r.new_item = isNew;
        r.num = num;
    });
}

// The two request records, ShopGift and SoulExchangeData, have nothing of their own to write, so
// their output is empty unless they hold unknown fields. For ShopGiftItemDataACK an absent entry
// writes nothing, while a new one writes 0A 04 and its two zeros.
const RecordCase VECTORS[] = {
    // Gift entries: sid and id on every call.
    Vector<ShopGiftItem>("gift_count_and_time_zero", [](auto& r) { r = *Gift(5, 9); }, "08 05 10 09"),
    Vector<ShopGiftItem>("gift_new", nullptr, "08 00 10 00"),
    Vector<ShopGiftItem>("gift_every_field", [](auto& r) { r = *Gift(5, 9, 2, 300); }, "08 05 10 09 18 02 20 AC 02"),
    Vector<ShopGift>("gifts_request", nullptr, ""),
    Vector<ShopGift>("gifts_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    Vector<ShopGiftACK>("gifts_none", nullptr, ""),
    Vector<ShopGiftACK>("gifts_one", [](auto& r) { r.items = {Gift(1, 2)}; }, "0A 04 08 01 10 02"),
    Vector<ShopGiftACK>("gifts_in_list_order", [](auto& r) { r.items = {Gift(3, 4), Gift(1, 2, 5)}; },
     "0A 04 08 03 10 04 0A 06 08 01 10 02 18 05"),
    Vector<ShopGiftUse>("use_count_zero", [](auto& r) { r.sid = 7; }, "08 07"),
    Vector<ShopGiftUse>("use", [](auto& r) {
        r.sid = 7;
        // num is field 2 and is dropped at zero, as in the row above, where only the sid goes out.
        r.num = 2;
    }, "08 07 10 02"),
    Vector<ShopGiftUseACK>("used_ret_zero", [](auto& r) { r.sid = 7; }, "08 07"),
    Vector<ShopGiftUseACK>("used_with_items", [](auto& r) {
        r.sid = 7;
        r.ret = 3;
        // Item(0) still takes an entry, 1A 02 08 00, because an item's id is written even at zero;
        // its other fields are skipped.
        r.items = {Item(4), Item(0)};
    }, "08 07 10 03 1A 02 08 04 1A 02 08 00"),
    Vector<ShopGiftItemDataACK>("gift_entry_absent", nullptr, ""),
    Vector<ShopGiftItemDataACK>("gift_entry_new", [](auto& r) { r.item = MakeCleared<ShopGiftItem>(); },
     "0A 04 08 00 10 00"),
    Vector<ShopGiftItemDataACK>("gift_entry", [](auto& r) { r.item = Gift(1, 2, 0, 5); }, "0A 06 08 01 10 02 20 05"),
    Vector<ShopGiftRemoveItemACK>("gift_removed_zero", nullptr, "08 00"),
    Vector<ShopGiftRemoveItemACK>("gift_removed", [](auto& r) { r.sid = 300; }, "08 AC 02"),
    // Soul exchange.
    Vector<SoulExchangeCard>("soul_count_zero", [](auto& r) { r = *Soul(4); }, "08 04"),
    Vector<SoulExchangeCard>("soul", [](auto& r) { r = *Soul(4, 2); }, "08 04 10 02"),
    Vector<SoulExchangeData>("souls_request", nullptr, ""),
    Vector<SoulExchangeData>("souls_request_with_kept_fields", [](auto& r) { SetUnknown(r, "10 01"); }, "10 01"),
    Vector<SoulExchangeDataACK>("souls_none", nullptr, ""),
    Vector<SoulExchangeDataACK>("souls", [](auto& r) { r.card_list = {Soul(4), Soul(5, 1)}; },
     "0A 02 08 04 0A 04 08 05 10 01"),
    Vector<SoulExchange>("exchange_count_zero", [](auto& r) { r.id = 7; }, "08 07"),
    Vector<SoulExchange>("exchange", [](auto& r) {
        r.id = 7;
        r.num = 3;
    }, "08 07 10 03"),
    Vector<SoulExchangeACK>("exchanged_ret_zero", [](auto& r) { r.id = 7; }, "08 07 10 00"),
    Vector<SoulExchangeACK>("exchanged_item", [](auto& r) {
        // ret is not set but appears as 10 00. This reply writes it on every call, unlike
        // ShopGiftUseACK, which drops a zero ret.
        r.id = 7;
        r.itemdis = Item(1, 2, true, 3);
    }, "08 07 10 00 1A 08 08 01 10 02 18 01 20 03"),
    Vector<SoulExchangeACK>("exchanged_new_item", [](auto& r) { r.itemdis = MakeCleared<ItemDis>(); },
     "08 00 10 00 1A 02 08 00"),
};

RECORD_CASES(ShopGiftSoulExchange, ShopGiftSoulExchangeVectors, VECTORS);

// Several rows show input that is not repeated as it came: a zero-length gift entry comes back
// with its sid and id written out. A request without fields of its own does return its input
// unchanged, duplicates included (08 01 08 02).
const RecordCase READS[] = {
    Read<ShopGiftACK>("gifts_around_another_field", "0A 04 08 01 10 02 48 05 0A 04 08 03 10 04", [](auto& r) {
        r.items = {Gift(1, 2), Gift(3, 4)};
        // Field 9 stood between the two gifts. Both gifts still land in one list in input order,
        // and the unknown bytes move to the end when the record is written.
        SetUnknown(r, "48 05");
    }, "0A 04 08 01 10 02 0A 04 08 03 10 04 48 05"),
    Read<ShopGiftItemDataACK>("gift_entry_from_nothing_is_absent", "", [](auto&) {}, ""),
    Read<ShopGiftItemDataACK>("gift_entry_of_nothing_is_a_new_entry", "0A 00",
     [](auto& r) { r.item = MakeCleared<ShopGiftItem>(); }, "0A 04 08 00 10 00"),
    Read<SoulExchangeDataACK>("soul_without_count", "0A 02 08 04", [](auto& r) { r.card_list = {Soul(4)}; },
     "0A 02 08 04"),
    Read<ShopGift>("gifts_request_from_nothing", "", [](auto&) {}, ""),
    Read<SoulExchangeData>("souls_request_from_nothing", "", [](auto&) {}, ""),
    Read<SoulExchangeData>("souls_request_keeps_every_field", "08 01 08 02", [](auto& r) { SetUnknown(r, "08 01 08 02"); },
     "08 01 08 02"),
    Read<SoulExchangeACK>("item_twice_merges", "1A 02 08 01 1A 02 20 03", [](auto& r) { r.itemdis = Item(1, 0, false, 3); },
     "08 00 10 00 1A 04 08 01 20 03"),
};

RECORD_CASES(ShopGiftSoulExchange, ShopGiftSoulExchangeReads, READS);

const RecordCase WRITE_FAILURES[] = {
    WriteFails<ShopGiftUseACK>("absent_item", [](auto& r) {
        r.sid = 7;
        // The sid goes out, the zero ret is skipped, and the tag 1A of the list is written before
        // the null element is met, which leaves 08 07 1A.
        r.items = {nullptr};
    }, "08 07 1A", WireErrorCode::NullReference),
};

RECORD_CASES(ShopGiftSoulExchange, ShopGiftSoulExchangeWriteFailures, WRITE_FAILURES);

// A flag accepts 0 or 1, so 18 02 inside an item is refused. 18 01 has the number of the exchanged
// item's field but the form of a plain number. 0A 04 promises four bytes where two remain.
const RecordCase READ_FAILURES[] = {
    ReadFails<ShopGiftUseACK>("item_flag_two", "1A 04 08 01 18 02", WireErrorCode::InvalidBoolean),
    ReadFails<SoulExchangeACK>("item_as_a_number", "18 01", WireErrorCode::WrongWireType),
    ReadFails<ShopGiftACK>("gift_past_the_end", "0A 04 08 01", WireErrorCode::LengthPastEnd),
};

RECORD_CASES(ShopGiftSoulExchange, ShopGiftSoulExchangeReadFailures, READ_FAILURES);

}  // namespace shop_gift_soul_exchange_vectors
