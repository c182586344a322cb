// Byte vectors of the story completion and review records, on both sides; the nested group of
// stories and the top-level review request share a short name and nothing else.

#include <gtest/gtest.h>

#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/NodeBattleMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace story_completion_review_vectors {

using Group = StoryCompletedACK::StoryReview;
using Story = StoryCompletedACK::StoryReview::Story;

// Pins the bytes of completed stories, grouped into a main and a sub part, and of the review and
// reward messages. Done builds one story and GroupOf wraps stories with a reward id, and the
// tables use both to state the record that belongs to a piece of hex. VECTORS covers what is
// written, READS how repeated or partial input is merged, READ_FAILURES which error bad input
// gives. A last test keeps the nested group and the top-level request of the same short name
// apart.
std::shared_ptr<Story> Done(uint32_t id, bool review) {
    return New<Story>([&](Story& r) {
        r.id = id;
        r.review = review;
    });
}

// A reward id of 0 is not written, so GroupOf({}, 0) is an empty record and group_one_story ends
// after its story. The id and flag of a story, in contrast, are written even when zero or false.
std::shared_ptr<Group> GroupOf(std::vector<std::shared_ptr<Story>> stories, uint32_t rewardId) {
    return New<Group>([&](Group& r) {
        r.stories = stories;
        r.reward_id = rewardId;
    });
}

// Watch which zeros are written: StoryCompletedAdd drops an id of 0, while StoryReview and
// StoryReviewACK write it as 08 00.
const RecordCase VECTORS[] = {
    Vector<Story>("story_not_reviewed", [](auto& r) { r = *Done(1, false); }, "08 01 10 00"),
    Vector<Story>("story_reviewed", [](auto& r) { r = *Done(1, true); }, "08 01 10 01"),
    Vector<Story>("story_new", nullptr, "08 00 10 00"),
    Vector<Group>("group_empty", nullptr, ""),
    Vector<Group>("group_one_story", [](auto& r) { r = *GroupOf({Done(5, false)}, 0); }, "0A 04 08 05 10 00"),
    Vector<Group>("group_stories_then_reward", [](auto& r) { r = *GroupOf({Done(1, true), Done(2, false)}, 9); },
     "0A 04 08 01 10 01 0A 04 08 02 10 00 10 09"),
    Vector<StoryCompleted>("completed_request", nullptr, ""),
    Vector<StoryCompleted>("completed_request_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    Vector<StoryCompletedACK>("completed_none", nullptr, ""),
    Vector<StoryCompletedACK>("completed_main_empty", [](auto& r) { r.story_main = GroupOf({}, 0); }, "0A 00"),
    Vector<StoryCompletedACK>("completed_main_and_sub", [](auto& r) {
        // Lengths nest here: the story has 4 bytes, its tag and length add 2, so the main group is
        // 0A 06.
        r.story_main = GroupOf({Done(1, true)}, 0);
        // A group without stories still carries its reward id: 12 02 10 03.
        r.story_sub = GroupOf({}, 3);
    }, "0A 06 0A 04 08 01 10 01 12 02 10 03"),
    Vector<StoryCompletedACK>("completed_sub_only", [](auto& r) { r.story_sub = GroupOf({}, 0); }, "12 00"),
    Vector<StoryCompletedAdd>("completed_add_zero", nullptr, ""),
    Vector<StoryCompletedAdd>("completed_add", [](auto& r) { r.id = 3; }, "08 03"),
    Vector<StoryReview>("review", [](auto& r) { r.id = 5; }, "08 05"),
    Vector<StoryReview>("review_zero", nullptr, "08 00"),
    Vector<StoryReviewACK>("reviewed", [](auto& r) { r.id = 5; }, "08 05"),
    Vector<StoryReviewACK>("reviewed_zero", nullptr, "08 00"),
    Vector<StoryReviewReward>("review_reward_zero", nullptr, "08 00"),
    Vector<StoryReviewReward>("review_reward", [](auto& r) { r.type = 2; }, "08 02"),
    Vector<StoryReviewRewardACK>("review_rewarded_nothing", nullptr, "08 00"),
    Vector<StoryReviewRewardACK>("review_rewarded", [](auto& r) {
        // The type is left at 0 and still written as 08 00 ahead of the reward.
        r.reward = New<Reward>([](Reward& w) {
            w.essence = 5;
            // Tag 58 is 88, or 11 * 8, so cash is field 11. With essence (2 bytes) and 300 as AC
            // 02 (3 bytes with its tag) the reward is 5 bytes long.
            w.cash = 300;
        });
    }, "08 00 12 05 08 05 58 AC 02"),
    Vector<StoryReviewRewardACK>("review_rewarded_empty", [](auto& r) {
        r.type = 1;
        // A reward that is present but empty is written as 12 00, whereas an absent one leaves no
        // trace, as in review_rewarded_nothing.
        r.reward = MakeCleared<Reward>();
    }, "08 01 12 00"),
};

RECORD_CASES(StoryCompletionReview, StoryCompletionReviewVectors, VECTORS);

// Merging follows the kind of field: stories from a later group are appended, a later reward id
// replaces the earlier one, and whatever the input lacks keeps its value. In main_twice_merges two
// stories of 6 bytes and a reward id of 2 make 14, the 0E of the rewritten form.
const RecordCase READS[] = {
    Read<StoryCompletedACK>("main_of_nothing", "0A 00", [](auto& r) { r.story_main = GroupOf({}, 0); }, "0A 00"),
    Read<StoryCompletedACK>("main_twice_merges", "0A 06 0A 04 08 01 10 01 0A 08 0A 04 08 02 10 00 10 07",
     [](auto& r) { r.story_main = GroupOf({Done(1, true), Done(2, false)}, 7); },
     "0A 0E 0A 04 08 01 10 01 0A 04 08 02 10 00 10 07"),
    Read<StoryCompletedACK>("later_reward_replaces", "0A 02 10 03 0A 02 10 04", [](auto& r) {
        // Both occurrences carry only a reward id, first 3 and then 4; the last one wins.
        r.story_main = GroupOf({}, 4);
    }, "0A 02 10 04"),
    Into<StoryCompletedACK>("sub_merges_into_the_one_held", [](auto& r) { r.story_sub = GroupOf({Done(1, false)}, 2); },
     "12 04 0A 02 08 03", [](auto& r) { r.story_sub = GroupOf({Done(1, false), Done(3, false)}, 2); },
     "12 0E 0A 04 08 01 10 00 0A 04 08 03 10 00 10 02"),
    Read<Story>("story_missing_flag_stays_false", "08 04", [](auto& r) { r = *Done(4, false); }, "08 04 10 00"),
    Read<StoryCompleted>("completed_request_from_nothing", "", [](auto&) {}, ""),
    Read<StoryCompletedAdd>("completed_add_zero_written_out", "08 00", [](auto&) {}, ""),
    Read<StoryReviewRewardACK>("reward_twice_merges", "12 02 08 05 12 02 10 06", [](auto& r) {
        // The first occurrence holds only essence and the second only energy, so finding both
        // proves that the second did not replace the whole reward.
        r.reward = New<Reward>([](Reward& w) {
            w.essence = 5;
            w.energy = 6;
        });
    }, "08 00 12 04 08 05 10 06"),
};

RECORD_CASES(StoryCompletionReview, StoryCompletionReviewReads, READS);

// The flag is checked at any depth tried here: in the second case the value 2 sits in a story,
// inside a group, inside the reply, and the error still reaches the caller unchanged.
const RecordCase READ_FAILURES[] = {
    ReadFails<Story>("review_two", "08 01 10 02", WireErrorCode::InvalidBoolean),
    ReadFails<StoryCompletedACK>("review_two_two_levels_down", "0A 04 0A 02 10 02", WireErrorCode::InvalidBoolean),
    ReadFails<StoryCompletedACK>("group_as_a_number", "10 01", WireErrorCode::WrongWireType),
};

RECORD_CASES(StoryCompletionReview, StoryCompletionReviewReadFailures, READ_FAILURES);

// Guards against identifying a record by its short name alone, since both types are declared as
// StoryReview.
TEST(StoryCompletionReview, TheGroupAndTheReviewRequestAreTwoTypes) {
    EXPECT_NE(GetKey<Group>(), GetKey<StoryReview>());
    // The wire name of a nested type carries its outer type, joined by a plus sign; the top-level
    // one is the bare name.
    EXPECT_EQ(Group().WireName(), "StoryCompletedACK+StoryReview");
    EXPECT_EQ(StoryReview().WireName(), "StoryReview");
}

}  // namespace story_completion_review_vectors
