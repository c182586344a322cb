// Byte vectors of backdrops and of entering, leaving and scoring a stage battle.

#include <gtest/gtest.h>

#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/messages/SocialMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace backdrop_stage_battle_vectors {

// Whether a zero is written depends on the record type, not on what the field is called: a
// tollgate of zero disappears from BattleExit but goes out as 08 00 in BattleRequestACK. An
// expectation can't be carried over from one type to another. Zero elements of a list are written
// in any case, as the list {0} shows with 08 00.
const std::vector<RecordCase> WRITES = {
    Vector<BattleExit>("exit_tollgate_300", [](auto& r) { r.tollgate_id = 300; }, "08 AC 02"),
    Vector<BattleExit>("exit_tollgate_zero_writes_nothing", Fresh, ""),
    Vector<BattleExitACK>("exit_reply_tollgate_zero_writes_nothing", Fresh, ""),
    Vector<BattleEliteTimesBuy>("elite_buy_tollgate_zero_writes_nothing", Fresh, ""),
    Vector<BattleEliteTimesBuyACK>("elite_buy_reply_success_only", [](auto& r) { r.success = true; }, "10 01"),
    Vector<BattleRequestACK>("fresh_request_reply_writes_its_tollgate", Fresh, "08 00"),
    Vector<BattleRequestACK>("request_reply_other_fields", [](auto& r) {
        // The tollgate is left at zero and still leads the output. The star is field 3 with two
        // pairs inside, hence 1A 04, and is_pvp follows as field 4.
        r.blade_soul_delta = 3;
        r.stars.push_back(New<BattleStarEvent>([](auto& s) {
            s.star_condition_id = 1;
            s.event_value = 2;
        }));
        r.is_pvp = true;
    }, "08 00 10 03 1A 04 08 01 10 02 20 01"),
    Vector<BackdropBuy>("buy_id_zero", Fresh, "08 00"),
    Vector<BackdropExchange>("exchange_id_zero", Fresh, "08 00"),
    Vector<BackdropExchangeACK>("exchange_reply_id_zero", Fresh, "08 00"),
    Vector<BattleDialogue>("dialogue_id_zero", Fresh, "08 00"),
    Vector<BackdropBuyACK>("buy_reply_ret_zero", [](auto& r) {
        // The first pair, 08 00, comes from a field this row doesn't set; 150 then takes two
        // bytes, 96 01.
        r.start_time = 150;
        r.exist_day = 7;
    }, "08 00 10 96 01 18 07"),
    Vector<BackdropDataACK>("backdrop_list", [](auto& r) { r.list = {1, 300}; }, "08 01 08 AC 02"),
    Vector<BackdropDataACK>("backdrop_list_zero_element", [](auto& r) { r.list = {0}; }, "08 00"),
    Vector<BackdropData>("record_without_fields_writes_nothing", Fresh, ""),
    Vector<BattleRequest>("request_with_one_team_entry", [](auto& r) {
        // The friend is set but empty, so no key 12 stands between the tollgate and the team entry
        // in field 3.
        r.tollgate_id = 5;
        r.friend_uid = "";
        r.team_list.push_back(New<BattleRequest::TeamInfo>([](auto& t) {
            t.card_id = 9;
            t.is_bench = true;
        }));
    }, "08 05 1A 04 08 09 10 01"),
    Vector<BattleRequest>("request_friend_and_flags", [](auto& r) {
        // With the tollgate unset the output starts at field 2. The fresh team entry still counts
        // as an element and gives 1A 00, unlike an unset number, which leaves no trace.
        r.friend_uid = "f";
        r.team_list.push_back(New<BattleRequest::TeamInfo>());
        r.friend_index = 2;
        r.friend_is_bench = true;
        r.is_active = true;
        r.public_boss_guid = 150;
    }, "12 01 66 1A 00 20 02 28 01 30 01 38 96 01"),
};

// Both list forms must end in the same record: the packed 0A 03 01 AC 02 holds 1 and 300 in three
// bytes and is written back as two separate fields.
const std::vector<RecordCase> READS = {
    Read<BackdropDataACK>("packed_backdrop_list", "0A 03 01 AC 02", [](auto& r) { r.list = {1, 300}; },
                          "08 01 08 AC 02"),
    Read<BattleRequestACK>("two_empty_stars", "1A 00 1A 00", [](auto& r) {
        // An element with no content is still an element, so two times 1A 00 must give two stars.
        // The 08 00 in front is the tollgate, written at zero though it did not arrive.
        r.stars.push_back(New<BattleStarEvent>());
        r.stars.push_back(New<BattleStarEvent>());
    }, "08 00 1A 00 1A 00"),
    Read<BattleRequest>("empty_request", "", Fresh, ""),
};

RECORD_CASES(Vectors, BackdropStageBattleWrites, WRITES);

// The three rows above reach the test run through this line alone.
RECORD_CASES(Vectors, BackdropStageBattleReads, READS);

}  // namespace backdrop_stage_battle_vectors
