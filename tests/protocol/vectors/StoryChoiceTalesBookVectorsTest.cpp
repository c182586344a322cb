// Byte vectors of the story choice and tales book records, on both sides: cells, boxes and tales
// write every field on every call, the book's label starts as the empty string.

#include <gtest/gtest.h>

#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace story_choice_tales_book_vectors {

// Pins the exact bytes of the tales book, story choice and claim records, both when written and
// when read back. Small builders make cells, boxes and tales, FillBook joins them into one book,
// and the macros after it spell the same elements as hex, so a builder value and its macro have to
// change together. The tables then pair a fill function with hex text: VECTORS for the bytes a
// record is written as, READS for input that comes with its own rewritten form, and the last two
// for the error expected when a write or a read fails.
std::shared_ptr<PBTGird> Cell(uint32_t x, uint32_t y, uint32_t id = 0, uint32_t active = 0) {
    return New<PBTGird>([&](PBTGird& r) {
        r.x = x;
        r.y = y;
        r.id = id;
        r.active = active;
    });
}

// Has the same four fields in the same order as a cell, so box_fresh and cell_fresh expect
// identical bytes. Inside a book only the tag tells them apart: 1A (field 3) for a box, 12 (field
// 2) for a cell.
std::shared_ptr<PBTReward> Box(uint32_t x, uint32_t y, uint32_t id = 0, uint32_t active = 0) {
    return New<PBTReward>([&](PBTReward& r) {
        r.x = x;
        r.y = y;
        r.id = id;
        r.active = active;
    });
}

// The defaults are all zero, yet a tale is still written with its five fields, 10 bytes when each
// value is below 128. That is the length 0A in TALE.
std::shared_ptr<PBTales> Tale(uint32_t id, uint32_t icon = 0, uint32_t curr = 0, uint32_t group = 0,
                              uint32_t active = 0) {
    return New<PBTales>([&](PBTales& r) {
        r.id = id;
        r.icon = icon;
        r.curr = curr;
        r.group = group;
        r.active = active;
    });
}

// cells (1, 0, 10, 1) and (2, 0, 11, 0), the box (0, 1, 20, 2) and the tale 5 of the character 6
void FillBook(PBTBook& r) {
    // Label and timestamp stay unset, so the expected bytes hold only the id and the three lists.
    // The same fill serves as the source in VECTORS and as the expected result of
    // lists_interleaved in READS.
    r.id = 3;
    r.gird_list = {Cell(1, 0, 10, 1), Cell(2, 0, 11)};
    r.reward_list = {Box(0, 1, 20, 2)};
    r.tales_list = {Tale(5, 6, 1, 2, 3)};
}
// A tag is the field number times 8 plus the wire type: 12 is field 2, length-delimited. The
// length 08 covers four tag and value pairs: x 1, y 0, id 0A (10) and active 1.
#define CELL_1 "12 08 08 01 10 00 18 0A 20 01"
// The second cell leaves active at its default, and the closing 20 00 shows that the zero is still
// written.
#define CELL_2 "12 08 08 02 10 00 18 0B 20 00"
// Tag 1A is field 3; 14 is the id 20 in hex.
#define BOX "1A 08 08 00 10 01 18 14 20 02"
// Tag 22 is field 4. The macros carry no outer spaces, so a table entry puts " " between them to
// keep the byte pairs apart when the literals are joined.
#define TALE "22 0A 08 05 10 06 18 01 20 02 28 03"

// Passing nullptr instead of a fill function leaves the record as it was created, which is how the
// fresh cases show what is written for untouched fields. Values from 128 up take more than one
// byte, low seven bits first: 300 is AC 02, since 2C is 44 and 2 * 128 is 256.
const RecordCase VECTORS[] = {
    // Cells, boxes and tales: every field on every call.
    Vector<PBTGird>("cell_at_1_2", [](auto& r) { r = *Cell(1, 2); }, "08 01 10 02 18 00 20 00"),
    Vector<PBTGird>("cell_fresh", nullptr, "08 00 10 00 18 00 20 00"),
    Vector<PBTGird>("cell_claimable", [](auto& r) { r = *Cell(3, 4, 300, 1); }, "08 03 10 04 18 AC 02 20 01"),
    Vector<PBTReward>("box_fresh", nullptr, "08 00 10 00 18 00 20 00"),
    Vector<PBTReward>("box_on_the_top_edge", [](auto& r) { r = *Box(3, 0, 5, 1); }, "08 03 10 00 18 05 20 01"),
    Vector<PBTales>("tale_fresh", nullptr, "08 00 10 00 18 00 20 00 28 00"),
    Vector<PBTales>("tale_claimed", [](auto& r) { r = *Tale(1, 2, 3, 4, 2); }, "08 01 10 02 18 03 20 04 28 02"),
    // The book: lists in table order, the label and the time only when set.
    Vector<PBTBook>("book_bare", [](auto& r) { r.id = 3; }, "08 03"),
    Vector<PBTBook>("book_fresh", nullptr, "08 00"),
    Vector<PBTBook>("book_label_absent", [](auto& r) {
        r.id = 3;
        // An absent label gives the same bytes as book_bare, so reading can't bring the absence
        // back. ReadsAs therefore names a different expected record, one whose label keeps its
        // initial value.
        r.label.reset();
    }, "08 03").ReadsAs([](auto& r) { r.id = 3; }),
    Vector<PBTBook>("book_label_and_time", [](auto& r) {
        r.id = 3;
        // The label is field 5 (tag 2A) and the time field 6 (tag 30), so both follow the three
        // lists, whatever order they are set in.
        r.label = "ab";
        r.timestamp = 300;
    }, "08 03 2A 02 61 62 30 AC 02"),
    Vector<PBTBook>("book_lists_in_table_order", FillBook, "08 03 " CELL_1 " " CELL_2 " " BOX " " TALE),
    Vector<PBTBookInfoREQ>("book_request", nullptr, ""),
    Vector<PBTBookInfoREQ>("book_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    Vector<PBTBookInfoACK>("book_reply_without_book", nullptr, ""),
    Vector<PBTBookInfoACK>("book_reply_fresh_book", [](auto& r) { r.tbook = MakeCleared<PBTBook>(); }, "0A 02 08 00"),
    Vector<PBTBookInfoACK>("book_reply", [](auto& r) { r.tbook = New<PBTBook>(FillBook); },
     "0A 2C 08 03 " CELL_1 " " CELL_2 " " BOX " " TALE),
    // Story choice.
    Vector<PBStorySelectREQ>("choice_first_option", [](auto& r) { r.choice_id = 5; }, "08 05 10 00"),
    Vector<PBStorySelectREQ>("choice_fresh", nullptr, "08 00 10 00"),
    Vector<PBStorySelectREQ>("choice_second_option", [](auto& r) {
        // 1001 is E9 07: 69 hex is 105, plus 7 * 128, with the top bit of the first byte saying
        // that another byte follows.
        r.choice_id = 1001;
        r.choice_value = 1;
    }, "08 E9 07 10 01"),
    Vector<PBStorySelectACK>("choice_not_taken", nullptr, ""),
    Vector<PBStorySelectACK>("choice_taken", [](auto& r) { r.is_success = true; }, "08 01"),
    // Claims.
    Vector<PBTRewardGetREQ>("tale_claim", [](auto& r) {
        r.tbook_id = 1;
        r.tales_id = 2;
    }, "08 01 10 02"),
    Vector<PBTRewardGetREQ>("tale_claim_fresh", nullptr, "08 00 10 00"),
    Vector<PBTRewardGetACK>("tale_claimed_without_extras", [](auto& r) {
        // Only the two ids are set, but ret is still written as 18 00, while x, y, icon and love
        // are left out at zero.
        r.tbook_id = 1;
        r.tales_id = 2;
    }, "08 01 10 02 18 00"),
    Vector<PBTRewardGetACK>("tale_claimed_with_affection", [](auto& r) {
        r.tbook_id = 1;
        r.tales_id = 2;
        r.ret = 3;
        r.x = 4;
        r.y = 5;
        r.icon = 6;
        r.love = 300;
    }, "08 01 10 02 18 03 20 04 28 05 30 06 38 AC 02"),
    Vector<PBTBookRewardREQ>("box_claim_fresh", nullptr, "08 00 10 00 18 00"),
    Vector<PBTBookRewardREQ>("box_claim", [](auto& r) {
        r.tbook_id = 1;
        // y is left at zero and still appears as 18 00; the claim writes its three fields on each
        // of these calls.
        r.x = 2;
    }, "08 01 10 02 18 00"),
    Vector<PBTBookRewardACK>("box_claimed", [](auto& r) {
        r.tbook_id = 1;
        r.x = 2;
        // ret is the last field here (tag 20) and is written even when zero, unlike is_success of
        // PBStorySelectACK, which vanishes when false.
        r.y = 3;
    }, "08 01 10 02 18 03 20 00"),
    Vector<PBTBookRewardACK>("box_claim_refused", [](auto& r) { r.ret = 7; }, "08 00 10 00 18 00 20 07"),
};

RECORD_CASES(StoryChoiceTalesBook, StoryChoiceTalesBookVectors, VECTORS);

// Input and rewritten bytes are given separately because they may differ: fields can arrive in
// another order, be missing, or hold values that are left out on writing. Read starts from a new
// record, Into from one that already holds values.
const RecordCase READS[] = {
    Read<PBTBook>("book_from_nothing_has_an_empty_label", "", [](auto&) {}, "08 00"),
    Read<PBTBook>("lists_interleaved", TALE " " CELL_1 " " BOX " 08 03 " CELL_2, FillBook,
     "08 03 " CELL_1 " " CELL_2 " " BOX " " TALE),
    Read<PBTBook>("empty_label_arrives", "2A 00", [](auto&) {}, "08 00"),
    Read<PBTBook>("later_label_replaces", "2A 01 61 2A 01 62", [](auto& r) { r.label = "b"; }, "08 00 2A 01 62"),
    Read<PBTBookInfoACK>("book_in_two_occurrences_merges", "0A 06 08 03 12 02 08 01 0A 08 12 02 08 02 22 02 08 05",
     [](auto& r) {
         // A single nested record that arrives twice is merged, not replaced: the first part
         // brings the id and cell 1, the second brings cell 2 and the tale. The result is 34 bytes
         // (22 hex): 2 for the id, 10 for each cell and 12 for the tale.
         r.tbook = New<PBTBook>([](PBTBook& b) {
             b.id = 3;
             b.gird_list = {Cell(1, 0), Cell(2, 0)};
             b.tales_list = {Tale(5)};
         });
     }, "0A 22 08 03 12 08 08 01 10 00 18 00 20 00 12 08 08 02 10 00 18 00 20 00 22 0A 08 05 10 00 18 00 20 00 28 00"),
    Into<PBTBookInfoACK>("book_merges_into_the_one_held", [](auto& r) {
        // This is the state held before reading. The input has neither id nor label, so both must
        // survive.
        r.tbook = New<PBTBook>([](PBTBook& b) {
            b.id = 3;
            b.label = "old";
            b.gird_list = {Cell(1, 0)};
        });
    }, "0A 06 12 02 08 02 30 07", [](auto& r) {
        r.tbook = New<PBTBook>([](PBTBook& b) {
            b.id = 3;
            b.label = "old";
            // The arriving cell is appended after the one held; the list is not started anew.
            b.gird_list = {Cell(1, 0), Cell(2, 0)};
            b.timestamp = 7;
        });
    }, "0A 1D 08 03 12 08 08 01 10 00 18 00 20 00 12 08 08 02 10 00 18 00 20 00 2A 03 6F 6C 64 30 07"),
    Read<PBStorySelectACK>("not_taken_written_out", "08 00", [](auto&) {}, ""),
    Read<PBTGird>("cell_missing_fields_stay_zero", "10 02", [](auto& r) { r.y = 2; }, "08 00 10 02 18 00 20 00"),
    Read<PBTBookInfoREQ>("book_request_keeps_every_field", "08 01 10 02", [](auto& r) { SetUnknown(r, "08 01 10 02"); },
     "08 01 10 02"),
};

RECORD_CASES(StoryChoiceTalesBook, StoryChoiceTalesBookReads, READS);

// The expected hex is what has already been written when the failure is found.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<PBTBook>("absent_box", [](auto& r) {
        r.id = 3;
        // The tag 1A goes out before the null element is noticed, so the output ends right after
        // it.
        r.reward_list = {nullptr};
        // Set to show that writing stops at the null: the time, tag 30, never reaches the output.
        r.timestamp = 5;
    }, "08 03 1A", WireErrorCode::NullReference),
};

RECORD_CASES(StoryChoiceTalesBook, StoryChoiceTalesBookWriteFailures, WRITE_FAILURES);

// A boolean may only be 0 or 1, and a tag with the wrong wire type is refused, not skipped. In the
// last case the book has 4 bytes, of which the cell's tag and length take 2; the cell claims 4
// more where only 2 are left.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBStorySelectACK>("taken_two", "08 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBTBook>("label_as_a_number", "28 01", WireErrorCode::WrongWireType),
    ReadFails<PBTBook>("cell_as_a_number", "10 01", WireErrorCode::WrongWireType),
    ReadFails<PBTBookInfoACK>("cell_past_the_end_of_the_book", "0A 04 12 04 08 01", WireErrorCode::LengthPastEnd),
};

RECORD_CASES(StoryChoiceTalesBook, StoryChoiceTalesBookReadFailures, READ_FAILURES);

}  // namespace story_choice_tales_book_vectors
