// Byte vectors of the blog's action requests and replies, on both sides.

#include <gtest/gtest.h>

#include "protocol/messages/PhoneMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace blog_action_vectors {

// The comment the blog sends: the post, the option chosen, written by a character.
std::shared_ptr<PBWeiBo> Comment(int32_t weiboId, int32_t option) {
    // The lambda captures both parameters by reference, so it is good only while Comment is
    // running.
    return New<PBWeiBo>([&](PBWeiBo& r) {
        r.weiboId = weiboId;
        r.option = option;
        // A type has to be chosen here: a new post holds type 0, which can't be written, as the
        // row comment_of_no_type shows.
        r.type = PBWeiBoType::NPC;
    });
}
// What Comment(7, 2) is written as: length 08, the id 7, the type NPC as 2, the refreshed flag at
// zero, then the option 2 in field 5. The bytes are fixed text, so they must change together with
// Comment.
#define COMMENT_7_2 "0A 08 08 07 10 02 18 00 28 02"

// Passing nullptr in place of a lambda leaves the record as it was created. Three habits of
// writing show up: the like records send both fields even at zero, PBWeiBoPostACK drops a
// popularity of zero, and a comment that is not held leaves no bytes at all.
const RecordCase VECTORS[] = {
    // Comments.
    Vector<PBWeiBoCommentPostREQ>("comment_absent", nullptr, ""),
    Vector<PBWeiBoCommentPostREQ>("comment_option_two", [](auto& r) { r.comment = Comment(7, 2); }, COMMENT_7_2),
    Vector<PBWeiBoCommentPostACK>("commented_absent", nullptr, ""),
    Vector<PBWeiBoCommentPostACK>("commented", [](auto& r) { r.comment = Comment(7, 2); }, COMMENT_7_2),
    // Likes: both fields on every call.
    Vector<PBWeiBoLikeREQ>("like_off", [](auto& r) { r.weiboID = 12; }, "08 0C 10 00"),
    Vector<PBWeiBoLikeREQ>("like_on", [](auto& r) {
        // The flag changes one byte, 10 00 to 10 01; it is not left out when false.
        r.weiboID = 12;
        r.result = true;
    }, "08 0C 10 01"),
    Vector<PBWeiBoLikeREQ>("like_negative_id", [](auto& r) { r.weiboID = -1; }, "08 FF FF FF FF FF FF FF FF FF 01 10 00"),
    Vector<PBWeiBoLikeREQ>("like_new", nullptr, "08 00 10 00"),
    Vector<PBWeiBoLikeACK>("liked_off", [](auto& r) { r.weiboID = 12; }, "08 0C 10 00"),
    Vector<PBWeiBoLikeACK>("liked_on", [](auto& r) {
        r.weiboID = 12;
        r.result = true;
    }, "08 0C 10 01"),
    Vector<PBWeiBoLikeCountsUploadREQ>("like_count_zero", [](auto& r) { r.weiboId = 3; }, "08 03 10 00"),
    Vector<PBWeiBoLikeCountsUploadREQ>("like_count", [](auto& r) {
        // 300 needs two bytes, AC 02, while a count of zero still goes out as 10 00.
        r.weiboId = 3;
        r.likeCounts = 300;
    }, "08 03 10 AC 02"),
    Vector<PBWeiBoLikeCountsUploadACK>("like_count_stored_zero", nullptr, "08 00 10 00"),
    Vector<PBWeiBoLikeCountsUploadACK>("like_count_stored", [](auto& r) {
        r.weiboId = 3;
        r.likeCounts = 7;
    }, "08 03 10 07"),
    // Message pages.
    Vector<PBWeiBoLookAtREQ>("look_at", nullptr, ""),
    Vector<PBWeiBoLookAtREQ>("look_at_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    Vector<PBWeiBoLookCommentREQ>("look_comments", nullptr, ""),
    Vector<PBWeiBoLookCommentREQ>("look_comments_with_kept_fields", [](auto& r) { SetUnknown(r, "10 02"); }, "10 02"),
    Vector<PBWeiBoLookLikeREQ>("look_likes", nullptr, ""),
    Vector<PBWeiBoLookLikeREQ>("look_likes_with_kept_fields", [](auto& r) { SetUnknown(r, "1A 00"); }, "1A 00"),
    Vector<PBWeiBoLookAtACK>("looked_at", nullptr, ""),
    Vector<PBWeiBoLookAtACK>("looked_at_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    Vector<PBWeiBoLookCommentACK>("looked_at_comments", nullptr, ""),
    Vector<PBWeiBoLookCommentACK>("looked_at_comments_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    Vector<PBWeiBoLookLikeACK>("looked_at_likes", nullptr, ""),
    Vector<PBWeiBoLookLikeACK>("looked_at_likes_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    // Posting and removal.
    Vector<PBWeiBoPostREQ>("post_zero", nullptr, "08 00"),
    Vector<PBWeiBoPostREQ>("post", [](auto& r) { r.weiboId = 3; }, "08 03"),
    Vector<PBWeiBoPostACK>("posted_no_popularity", [](auto& r) { r.weiboId = 3; }, "08 03"),
    Vector<PBWeiBoPostACK>("posted_popularity", [](auto& r) {
        // The last byte, 0A, is the value ten and not a key. With no popularity set, the row above
        // ends after the id.
        r.weiboId = 3;
        r.addPopularity = 10;
    }, "08 03 10 0A"),
    Vector<PBWeiBoPostACK>("posted_negative_popularity", [](auto& r) {
        // A loss of popularity must keep its sign: -5 is widened to 64 bits and takes ten bytes,
        // beginning with FB.
        r.weiboId = 3;
        r.addPopularity = -5;
    }, "08 03 10 FB FF FF FF FF FF FF FF FF 01"),
    Vector<PBWeiBoRemoveREQ>("remove_4_and_9", [](auto& r) { r.weiboIds = {4, 9}; }, "08 04 08 09"),
    Vector<PBWeiBoRemoveREQ>("remove_none", nullptr, ""),
    Vector<PBWeiBoRemoveREQ>("remove_negative_and_zero", [](auto& r) { r.weiboIds = {-1, 0}; },
     "08 FF FF FF FF FF FF FF FF FF 01 08 00"),
    Vector<PBWeiBoRemoveACK>("removed_none", nullptr, ""),
    Vector<PBWeiBoRemoveACK>("removed", [](auto& r) { r.succeed = {1, 0}; }, "08 01 08 00"),
};

// The four tables share the first name and differ in the second, which keeps the suites apart.
RECORD_CASES(BlogAction, BlogActionVectors, VECTORS);

// Lists may arrive packed, single or mixed, and are written back with one key per element. In
// remove_packed_negative the length 0B is ten bytes for -1 and one for 5. The Into row differs
// from the Read rows by starting from a record that already holds a comment. The last row reads an
// explicit zero popularity, which is then dropped on writing.
const RecordCase READS[] = {
    Read<PBWeiBoRemoveREQ>("remove_packed", "0A 02 04 09", [](auto& r) { r.weiboIds = {4, 9}; }, "08 04 08 09"),
    Read<PBWeiBoRemoveREQ>("remove_packed_negative", "0A 0B FF FF FF FF FF FF FF FF FF 01 05",
     [](auto& r) { r.weiboIds = {-1, 5}; }, "08 FF FF FF FF FF FF FF FF FF 01 08 05"),
    Read<PBWeiBoRemoveACK>("removed_packed_then_single", "0A 02 01 02 08 03", [](auto& r) { r.succeed = {1, 2, 3}; },
     "08 01 08 02 08 03"),
    Read<PBWeiBoCommentPostACK>("comment_twice_merges", "0A 04 08 07 10 02 0A 02 28 02",
     [](auto& r) { r.comment = Comment(7, 2); }, COMMENT_7_2),
    Into<PBWeiBoCommentPostACK>("comment_merges_into_the_one_held", [](auto& r) { r.comment = Comment(7, 2); },
     "0A 04 30 01 78 03", [](auto& r) {
         // The incoming 30 01 78 03 carries just fields 6 and 15. The id, type and option already
         // held must survive it, so the expected record is the old comment plus the two changes
         // below, and its length grows from 8 to 12 (0C).
         r.comment = Comment(7, 2);
         r.comment->isLike = true;
         r.comment->optionList = {3};
     }, "0A 0C 08 07 10 02 18 00 28 02 30 01 78 03"),
    Read<PBWeiBoLikeREQ>("like_missing_fields_stay_zero", "", [](auto&) {}, "08 00 10 00"),
    Read<PBWeiBoLookLikeACK>("looked_at_likes_keeps_every_field", "08 01 12 00",
     [](auto& r) { SetUnknown(r, "08 01 12 00"); }, "08 01 12 00"),
    Read<PBWeiBoPostACK>("posted_zero_popularity_written_out", "10 00 08 03", [](auto& r) { r.weiboId = 3; }, "08 03"),
};

RECORD_CASES(BlogAction, BlogActionReads, READS);

// In both rows the outer record is fine and the fault sits in the comment it holds, so the error
// has to come up through the nested write. They give nullptr where the expected bytes would stand
// and name the error code.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<PBWeiBoCommentPostREQ>("comment_of_no_type", [](auto& r) { r.comment = MakeCleared<PBWeiBo>(); }, nullptr,
                                      WireErrorCode::Enumeration),
    WriteFails<PBWeiBoCommentPostACK>("commented_type_three", [](auto& r) {
        // Starting from a comment that can be written and changing nothing but the type leaves the
        // type as the one reason for the failure.
        r.comment = Comment(7, 2);
        r.comment->type = PBWeiBoType{3};
    }, nullptr, WireErrorCode::Enumeration),
};

RECORD_CASES(BlogAction, BlogActionWriteFailures, WRITE_FAILURES);

// Bad input must end in a named error, not in a guessed value. A flag of 2 is refused, not taken
// as true. The length in 0A 03 04 09 promises three bytes where two follow, and 08 07 sends field
// 1 as a plain number where a record is due. The first row also fixes the message text.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBWeiBoCommentPostACK>("commented_type_three", "0A 02 10 03", WireErrorCode::Enumeration,
                                     "No tvrprotocol.PBWeiBoType enum is mapped to the wire-value 3"),
    ReadFails<PBWeiBoCommentPostREQ>("comment_type_zero", "0A 04 08 07 10 00", WireErrorCode::Enumeration),
    ReadFails<PBWeiBoLikeREQ>("like_result_two", "08 0C 10 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBWeiBoLikeACK>("liked_result_two", "10 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBWeiBoRemoveREQ>("remove_packed_past_the_end", "0A 03 04 09", WireErrorCode::LengthPastEnd),
    ReadFails<PBWeiBoCommentPostREQ>("comment_as_a_number", "08 07", WireErrorCode::WrongWireType),
};

// Adding a row to the table above is enough to have it run; the order of rows carries no meaning.
RECORD_CASES(BlogAction, BlogActionReadFailures, READ_FAILURES);

}  // namespace blog_action_vectors
