// Byte vectors of another player's profile, with its avatar and prayer card.

#include <gtest/gtest.h>

#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace friend_profile_vectors {

// Fields at their default are left out of a profile, so a fresh one is empty. The exceptions are
// strings and nested records: once set they are written even when empty, as 0A 00 for the uid and
// 3A 00 for the avatar.
const std::vector<RecordCase> WRITES = {
    Vector<PBFriend>("fresh_profile_writes_nothing", Fresh, ""),
    Vector<PBFriend>("empty_uid_is_written", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<PBFriend>("uid_level_online", [](auto& r) {
        r.uid = "u1";
        r.level = 30;
        r.online = true;
    }, "0A 02 75 31 18 1E 30 01"),
    Vector<PBFriend>("avatar_type_only", [](auto& r) {
        r.uid = "u1";
        r.avatar = New<PBAvatar>([](auto& a) { a.type = 1; });
    }, "0A 02 75 31 3A 02 08 01"),
    Vector<PBFriend>("fresh_avatar_is_an_empty_body", [](auto& r) { r.avatar = New<PBAvatar>(); }, "3A 00"),
    Vector<PBFriend>("avatar_negative_numbers_take_ten_bytes", [](auto& r) {
        // The id of -1 is widened to 64 bits and takes ten value bytes. With its tag that makes
        // 11, and the two short fields add 4, hence the length 0F.
        r.avatar = New<PBAvatar>([](auto& a) {
            a.id = -1;
            a.cgId = 2;
            a.frameId = 3;
        });
    }, "3A 0F 10 FF FF FF FF FF FF FF FF FF 01 18 02 20 03"),
    Vector<PBFriend>("fresh_prayer_card_writes_four_zeros", [](auto& r) { r.prayCard = New<PBItem>(); },
                     "7A 08 08 00 10 00 18 00 20 00"),
    Vector<PBFriend>("prayer_card_with_a_fresh_card", [](auto& r) {
        // The inner card writes five zeros, ten bytes. With its tag and length and the eight bytes
        // of the item itself the body is 20 bytes, which is 14 in hex.
        r.prayCard = New<PBItem>([](auto& i) { i.itemCard = New<PBItemCard>(); });
    }, "7A 14 08 00 10 00 18 00 20 00 2A 0A 08 00 10 00 18 00 20 00 28 00"),
    Vector<PBFriend>("every_plain_field", [](auto& r) {
        // No uid is set, so the bytes start at field 2.
        r.name = "n";
        r.sign = "s";
        r.last_logout_time = 1700000000;
        r.unreadChatMsgNum = 1;
        r.cafeLv = 2;
        r.popularityLv = 3;
        r.luxuryLv = 4;
        r.interviewTimes = 5;
        r.rank_assist = 6;
        r.rank_value = 7;
    }, "12 01 6E 22 01 73 28 80 E2 CF AA 06 40 01 48 02 50 03 58 04 60 05 68 06 70 07"),
};

const std::vector<RecordCase> READS = {
    Read<PBFriend>("empty_profile_leaves_uid_absent", "", Fresh, ""),
    Read<PBFriend>("second_avatar_merges_into_the_first", "3A 02 08 01 3A 02 10 02", [](auto& r) {
        // The type comes from the first body and the id from the second; a reader that replaced
        // the avatar would lose the type.
        r.avatar = New<PBAvatar>([](auto& a) {
            a.type = 1;
            a.id = 2;
        });
    }, "3A 04 08 01 10 02"),
    Read<PBFriend>("second_prayer_card_merges_into_the_first", "7A 02 08 05 7A 02 20 03", [](auto& r) {
        r.prayCard = New<PBItem>([](auto& i) {
            // sid 5 arrives first and num 3 second. Writing again fills in fields 2 and 3 as
            // zeros, so four input bytes become eight.
            i.sid = 5;
            i.num = 3;
        });
    }, "7A 08 08 05 10 00 18 00 20 03"),
    Read<PBFriend>("empty_prayer_card_is_present", "7A 00", [](auto& r) { r.prayCard = New<PBItem>(); },
                   "7A 08 08 00 10 00 18 00 20 00"),
    Read<PBFriend>("avatar_keeps_its_unknown_field", "3A 02 28 01", [](auto& r) {
        // Field 5 is kept on the avatar and not on the profile, so it is written back inside the
        // 3A body.
        r.avatar = New<PBAvatar>([](auto& a) { Retain(a, "28 01"); });
    }, "3A 02 28 01"),
};

RECORD_CASES(Vectors, FriendProfileWrites, WRITES);

RECORD_CASES(Vectors, FriendProfileReads, READS);

}  // namespace friend_profile_vectors
