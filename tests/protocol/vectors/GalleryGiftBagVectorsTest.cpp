// Byte vectors of the gallery, a stranger's data, the tutorial order, gift bags and the GM
// commands.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/messages/SocialMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace gallery_gift_bag_vectors {

// Many of these records write their numbers even at 0, but optional parts stay out. Lists of ids
// are written unpacked, one tag per element, so {1, 300} gives 08 01 08 AC 02, and a list holding
// a single 0 still gives 08 00.
const std::vector<RecordCase> WRITES = {
    Vector<GiftBagGet>("fresh_gift_bag_get", Fresh, "08 00"),
    Vector<GMAddAttribute>("fresh_add_attribute", Fresh, "08 00 10 00 18 00"),
    Vector<GMAddAttribute>("add_attribute", [](auto& r) {
        r.essence_num = 1;
        r.energy_num = 2;
        r.spirit_num = 300;
    }, "08 01 10 02 18 AC 02"),
    Vector<GiftBag>("fresh_gift_bag_writes_its_id", Fresh, "08 00"),
    Vector<GiftBag>("gift_bag_state_zero_start_300", [](auto& r) {
        // The state is 0 and therefore skipped, so the bytes go from field 1 straight to field 3.
        // The next case sets only the state and still gets the id as 08 00.
        r.id = 7;
        r.start_time = 300;
    }, "08 07 18 AC 02"),
    Vector<GiftBag>("gift_bag_state", [](auto& r) { r.state = 1; }, "08 00 10 01"),
    Vector<GetTutorialOrderACK>("tutorial_order_minus_one", [](auto& r) { r.cur_order = -1; },
                                "08 FF FF FF FF FF FF FF FF FF 01"),
    Vector<GetTutorialOrderACK>("tutorial_order_zero", Fresh, "08 00"),
    Vector<GetStrangerData>("stranger_absent_uid", Fresh, ""),
    Vector<GetStrangerData>("stranger_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<GetStrangerDataACK>("stranger_reply_fresh_profile", [](auto& r) { r.data = New<PBFriend>(); }, "0A 00"),
    Vector<GalleryACK>("gallery_ids", [](auto& r) { r.ids = {1, 300}; }, "08 01 08 AC 02"),
    Vector<GiftBagACK>("gift_list_and_time", [](auto& r) {
        // The fresh gift bag is not empty, because its id is written: 0A 02 08 00.
        r.gift_list.push_back(New<GiftBag>());
        r.gm_time = 5;
    }, "0A 02 08 00 10 05"),
    Vector<GiftBagGetACK>("gift_get_reply_every_field", [](auto& r) {
        // res is not set but still leads as 08 00. The tags 20 and 32 show that curid is field 4
        // and itemdis field 6; numbers 3 and 5 belong to no member, which the read cases below
        // rely on.
        r.gift = New<GiftBag>();
        r.curid = 2;
        r.itemdis = New<ItemDis>();
    }, "08 00 12 02 08 00 20 02 32 02 08 00"),
    Vector<GiftGMACK>("gift_gm_zero", Fresh, "08 00"),
    Vector<GMAddEvent>("add_event_zero_element", [](auto& r) { r.id = {0}; }, "08 00"),
    Vector<GMCardAdd>("card_add_ids", [](auto& r) { r.ids = {4, 5}; }, "08 04 08 05"),
    Vector<GMCardBagExtend>("bag_extend_zero", Fresh, "08 00"),
    Vector<GMSetCharacterLevel>("fresh_character_level", Fresh, "08 00 10 00"),
    Vector<GMSetPlayerLevel>("player_level_zero", Fresh, "08 00"),
    Vector<GMSetPlayerLevelACK>("player_level_reply_zero", Fresh, "08 00"),
    Vector<GMTriggerEvent>("fresh_trigger_event", Fresh, "08 00 10 00"),
    Vector<Gallery>("record_without_fields_writes_nothing", Fresh, ""),
};

// The last argument is the record written again after reading. Packed ids come back unpacked: the
// three bytes 01 AC 02 hold two ids, and each then gets its own tag.
const std::vector<RecordCase> READS = {
    Read<GetStrangerData>("empty_stranger_leaves_uid_absent", "", Fresh, ""),
    Read<GalleryACK>("packed_gallery_ids", "0A 03 01 AC 02", [](auto& r) { r.ids = {1, 300}; }, "08 01 08 AC 02"),
    Read<GiftBagGetACK>("field_three_is_kept", "08 00 18 09 20 02", [](auto& r) {
        // Field 3 is unknown to this record and is retained as raw bytes. It came before curid but
        // is written after the known fields, so 18 09 moves to the end.
        r.curid = 2;
        Retain(r, "18 09");
    }, "08 00 20 02 18 09"),
    Read<GiftBagGetACK>("field_five_is_kept", "2A 01 61 08 01", [](auto& r) {
        // An unknown field with a length is kept whole, tag, length and content. Although it came
        // first, res is written ahead of it.
        r.res = 1;
        Retain(r, "2A 01 61");
    }, "08 01 2A 01 61"),
    Read<GetTutorialOrderACK>("negative_tutorial_order", "08 FF FF FF FF FF FF FF FF FF 01",
                              [](auto& r) { r.cur_order = -1; }, "08 FF FF FF FF FF FF FF FF FF 01"),
};

RECORD_CASES(Vectors, GalleryGiftBagWrites, WRITES);

RECORD_CASES(Vectors, GalleryGiftBagReads, READS);

}  // namespace gallery_gift_bag_vectors
