// Byte vectors of the friend chat records and times and of the friend and application counts.

#include <gtest/gtest.h>

#include "protocol/messages/SocialMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace friend_chat_count_vectors {

// Absent and empty strings are different here: an untouched uid writes nothing, while "" writes 0A
// 00. The counts and the timestamp are written even when 0, so zero friends and three applications
// give 08 00 10 03.
const std::vector<RecordCase> WRITES = {
    Vector<FriendUpdateNumACK>("counts_zero_friends_three_applications", [](auto& r) { r.applyNum = 3; },
                               "08 00 10 03"),
    Vector<FriendUpdateNumACK>("fresh_counts", Fresh, "08 00 10 00"),
    Vector<FriendUpdateNum>("update_type_zero", Fresh, "08 00"),
    Vector<FriendChatTimeBase>("time_with_uid_and_zero_timestamp", [](auto& r) { r.uid = "ab"; }, "0A 02 61 62 10 00"),
    Vector<FriendChatTimeBase>("time_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00 10 00"),
    Vector<FriendChatTimeACK>("times_one_fresh_entry", [](auto& r) { r.list.push_back(New<FriendChatTimeBase>()); },
                              "0A 02 10 00"),
    Vector<FriendChatRecord>("record_request_absent_friend", Fresh, ""),
    Vector<FriendChatRecord>("record_request_empty_friend", [](auto& r) { r.friend_uid = ""; }, "0A 00"),
    Vector<FriendChatRecordACK>("records_empty_friend_one_fresh_record", [](auto& r) {
        // Setting the empty string makes field 1 appear as 0A 00. The fresh record after it has a
        // body of its own, 18 00, hence the length 02.
        r.friend_uid = "";
        r.list.push_back(New<ChatRecordData>());
    }, "0A 00 12 02 18 00"),
    Vector<FriendChatTime>("record_without_fields_writes_nothing", Fresh, ""),
};

// Each case gives the input, the expected record and the bytes of writing it again. These can
// differ from the input: empty input becomes 10 00 for a time.
const std::vector<RecordCase> READS = {
    Read<FriendChatTimeBase>("empty_time_leaves_uid_absent", "", Fresh, "10 00"),
    Read<FriendChatRecordACK>("empty_records_leave_friend_absent", "", Fresh, ""),
    Read<FriendChatRecordACK>("records_friend_after_the_list", "12 00 0A 01 78", [](auto& r) {
        // The list arrives before the friend, but writing puts field 1 first, and the empty
        // element 12 00 comes back as 12 02 18 00.
        r.friend_uid = "x";
        r.list.push_back(New<ChatRecordData>());
    }, "0A 01 78 12 02 18 00"),
};

RECORD_CASES(Vectors, FriendChatCountWrites, WRITES);

RECORD_CASES(Vectors, FriendChatCountReads, READS);

}  // namespace friend_chat_count_vectors
