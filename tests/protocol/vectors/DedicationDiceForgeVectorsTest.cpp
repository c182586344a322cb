// Byte vectors of dedication, dice points, completed events, the first login and the forge
// with its helpers, logs and resources.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/ActivityBattleMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/messages/SocialMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace dedication_dice_forge_vectors {

// Two tables check these records from both directions. A write case builds a record, often from
// New with a nested record inside, and gives the exact bytes expected from it. A read case starts
// from bytes, describes the record they must produce and ends with the bytes that record writes,
// which may differ from the input. Together they pin down which fields go out even at zero, which
// are left out until set, and how an absent string differs from an empty one.
const std::vector<RecordCase> WRITES = {
    Vector<FirstLoginACK>("first_login_false", Fresh, "08 00"),
    Vector<FirstLoginACK>("first_login_true", [](auto& r) { r.month_first = true; }, "08 01"),
    Vector<ForgeResourceACK>("fresh_forge_resource_reply", Fresh, "08 00 10 00 18 00 20 00"),
    Vector<ForgeResourceACK>("forge_resource_reply", [](auto& r) {
        // Values 1 to 4 follow the field numbers, so two exchanged fields would change the bytes.
        r.A = 1;
        r.B = 2;
        r.C = 3;
        r.ret = 4;
    }, "08 01 10 02 18 03 20 04"),
    Vector<DedicationBase>("fresh_dedication", Fresh, "08 00 10 00 18 00"),
    Vector<ForgeLogListACK>("log_list_one_fresh_level",
                            [](auto& r) { r.list.push_back(New<ForgeLogListACK::ForgeList>()); },
                            "0A 02 08 00 10 00"),
    Vector<ForgeLogListACK::ForgeList>("level_with_a_fresh_log",
                                       [](auto& r) { r.list.push_back(New<ForgeLog>()); }, "08 00 12 00"),
    Vector<ForgeLog>("log_collected_with_material", [](auto& r) {
        // Set first but written last: the bytes follow the field numbers, with material as field 6
        // (key 32) and collect as field 7 (key 38), whatever the order of the assignments.
        r.collect = true;
        // Only energy differs from zero, so the nested body is 10 05 and its length 2; essence and
        // spirit are left out.
        r.material = New<Material>([](auto& m) { m.energy = 5; });
    }, "32 02 10 05 38 01"),
    Vector<ForgeLog>("log_not_collected_with_material",
                     [](auto& r) { r.material = New<Material>([](auto& m) { m.energy = 5; }); }, "32 02 10 05"),
    Vector<ForgeLog>("fresh_log_writes_nothing", Fresh, ""),
    Vector<ForgeLog>("log_empty_id", [](auto& r) { r.id = ""; }, "0A 00"),
    Vector<ForgeLog>("log_every_field", [](auto& r) {
        // The numbers run from 1 to 6 and the three strings have different letters, so no two
        // fields of the same type can trade places unnoticed.
        r.id = "i";
        r.start_time = 1;
        r.item_id = 2;
        r.like_num = 3;
        r.name = "n";
        // A fresh material writes no fields of its own, yet being present it still appears as 32
        // 00. Left null, it would not appear at all, as in fresh_log_writes_nothing.
        r.material = New<Material>();
        r.collect = true;
        r.uid = "u";
        r.activity_id = 4;
        r.category = 5;
        r.item_num = 6;
    }, "0A 01 69 10 01 18 02 20 03 2A 01 6E 32 00 38 01 42 01 75 48 04 50 05 58 06"),
    Vector<Material>("material_every_field", [](auto& r) {
        // In this record essence is field 1; in Forge below it is field 2. The same three values
        // therefore get different keys: 08 01 here and 10 01 there.
        r.essence = 1;
        r.energy = 2;
        r.spirit = 3;
    }, "08 01 10 02 18 03"),
    Vector<Forge>("fresh_forge", Fresh, "08 00"),
    Vector<Forge>("forge_resources", [](auto& r) {
        // Field 1 is left untouched and still goes out as 08 00 ahead of the three resources.
        r.essence = 1;
        r.energy = 2;
        r.spirit = 3;
    }, "08 00 10 01 18 02 20 03"),
    Vector<ForgeACK>("forge_reply_fresh_activity", [](auto& r) { r.activity = New<ForgeActivity>(); },
                     "08 00 12 02 08 00"),
    Vector<ForgeActivity>("forge_activity_times", [](auto& r) {
        // As in the fresh record, the leading 08 00 is a field nobody set.
        r.start_time = 1;
        r.base_time = 2;
    }, "08 00 10 01 18 02"),
    Vector<ForgeInfo>("forge_info_one_fresh_activity", [](auto& r) { r.activitys.push_back(New<ForgeActivity>()); },
                      "0A 02 08 00"),
    Vector<ForgeCanHelpUserListACK>("fresh_helper_list", Fresh, "10 00"),
    Vector<ForgeCanHelpUserListACK>("helper_list_one_fresh_friend",
                                    [](auto& r) { r.user_list.push_back(New<PBFriend>()); }, "0A 00 10 00"),
    Vector<ForgeCompleted>("completed_id_zero", Fresh, "08 00"),
    Vector<ForgeCompletedACK>("completed_reply_fresh_item", [](auto& r) { r.itemdis = New<ItemDis>(); },
                              "08 00 12 02 08 00"),
    Vector<ForgeFriendList>("fresh_friend_list_request", Fresh, ""),
    Vector<ForgeFriendList>("friend_list_request_empty_uid", [](auto& r) {
        // In the request an empty uid is written as 0A 00, because it is told apart from an absent
        // one. The reply treats the two alike and leaves an empty uid out, as
        // friend_list_empty_uid_not_written checks.
        r.uid = "";
        r.id = 2;
    }, "0A 00 10 02"),
    Vector<ForgeFriendListACK>("friend_list_every_field", [](auto& r) {
        // A fresh user writes nothing of its own, so the element is just 0A 00; it must still be
        // there to keep the list's length.
        r.forge_list.push_back(New<ForgeFriendListACK::ForgeUser>());
        r.gm_time = 1;
        r.uid = "u";
        r.id = 2;
    }, "0A 00 10 01 1A 01 75 20 02"),
    Vector<ForgeFriendListACK>("friend_list_empty_uid_not_written", [](auto& r) { r.uid = ""; }, ""),
    Vector<ForgeFriendListACK::ForgeUser>("forge_user_every_field", [](auto& r) {
        // Empty but present, so it opens the record as 0A 00 while the remaining fields hold
        // distinct values.
        r.uid = "";
        r.name = "n";
        r.level = 1;
        r.captain_id = 2;
        r.help_time = 3;
        r.start_time = 4;
        r.cur_draw = 5;
        r.verse_level = 6;
    }, "0A 00 12 01 6E 18 01 20 02 28 03 30 04 38 05 40 06"),
    Vector<ForgeHelp>("help_absent_friend", Fresh, ""),
    Vector<ForgeHelp>("help_empty_friend", [](auto& r) { r.friend_uid = ""; }, "0A 00"),
    Vector<ForgeHelpACK>("help_reply_zero", Fresh, "08 00"),
    Vector<ForgeLogCollectACK>("fresh_collect_reply", Fresh, "10 00"),
    Vector<ForgeLogCollectACK>("collect_reply_one_fresh_log", [](auto& r) { r.list.push_back(New<ForgeLog>()); },
                               "0A 00 10 00"),
    Vector<ForgeLogLike>("fresh_like", Fresh, "10 00"),
    Vector<ForgeLogLike>("like_empty_id", [](auto& r) { r.id = ""; }, "0A 00 10 00"),
    Vector<ForgeLogLikeACK>("fresh_like_reply", Fresh, "08 00"),
    Vector<ForgeLogLikeACK>("like_reply", [](auto& r) {
        // Both fields are left out when unset: the fresh reply is only 08 00.
        r.id = "a";
        r.type = 1;
    }, "08 00 12 01 61 18 01"),
    Vector<ForgeResource>("resource_id_zero", Fresh, "08 00"),
    Vector<DicePointsACK>("dice_points", [](auto& r) { r.points = {1, 2, 6}; }, "08 01 08 02 08 06"),
    Vector<EventCompletedACK>("completed_events", [](auto& r) { r.ids = {0, 300}; }, "08 00 08 AC 02"),
    Vector<DicePoints>("record_without_fields_writes_nothing", Fresh, ""),
};

// Lists of numbers are accepted packed but written back unpacked. 0A 03 01 02 06 is one block of
// three values and returns as 08 01 08 02 08 06, one key per value. A string missing from the
// input must stay absent and not turn into an empty one.
const std::vector<RecordCase> READS = {
    Read<DicePointsACK>("packed_dice_points", "0A 03 01 02 06", [](auto& r) { r.points = {1, 2, 6}; },
                        "08 01 08 02 08 06"),
    Read<EventCompletedACK>("packed_events", "0A 02 00 05", [](auto& r) { r.ids = {0, 5}; }, "08 00 08 05"),
    Read<ForgeLog>("empty_log_leaves_id_absent", "", Fresh, ""),
    Read<ForgeLogLike>("empty_like_leaves_id_absent", "", Fresh, "10 00"),
    Read<ForgeLogListACK>("empty_level_list", "0A 00", [](auto& r) {
        // An element of length zero still counts as an element. It is read as a fresh level, whose
        // two numbers are then written at zero, so 0A 00 comes back as 0A 02 08 00 10 00.
        r.list.push_back(New<ForgeLogListACK::ForgeList>());
    }, "0A 02 08 00 10 00"),
};

RECORD_CASES(Vectors, DedicationDiceForgeWrites, WRITES);

RECORD_CASES(Vectors, DedicationDiceForgeReads, READS);

}  // namespace dedication_dice_forge_vectors
