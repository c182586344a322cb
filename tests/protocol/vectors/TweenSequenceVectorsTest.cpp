// Byte vectors of the stored tween sequences: lists of steps, their easing keyframes and the
// four tween kinds of a step.

#include <gtest/gtest.h>

#include <limits>

#include "protocol/messages/TweenData.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;
namespace tween_sequence_vectors {

using namespace DoTween::Battle;

// Checks how stored tween sequences are written and read, from a single step up to a whole list.
// WRITES and READS are tables of byte cases run through RECORD_CASES. Tween kinds outside the
// known set have their own table, KIND_FAILURES, whose rows go through two parameterised tests:
// one looks at the bytes left in a raw WireWriter, the other at the result of decoding. A last
// test shows that one bad step nested two levels down makes the whole list fail.
const std::vector<RecordCase> WRITES = {
    Vector<DoTweenCell>("fresh_cell_writes_nothing", Fresh, ""),
    Vector<DoTweenCell>("move_to_writes_a_zero_coordinate", [](auto& r) {
        // Floats are four bytes, low byte first, so 0.5 (3F000000) appears as 00 00 00 3F. The
        // delay stays at zero and is left out.
        r.time = 0.5f;
        r.move = TweenType::To;
        // The list has one key 4D per coordinate, and the zero at the end is kept; dropping it
        // would leave two coordinates instead of three.
        r.posVec3 = {1.0f, 2.0f, 0.0f};
    }, "0D 00 00 00 3F 28 02 4D 00 00 80 3F 4D 00 00 00 40 4D 00 00 00 00"),
    // A NaN does not compare equal to 0 and is written; a list writes every element, a
    // negative zero too.
    Vector<DoTweenCell>("nan_delay_is_written", [](auto& r) { r.delayTime = std::numeric_limits<float>::quiet_NaN(); },
                        "15 00 00 C0 7F"),
    Vector<DoTweenCell>("negative_zero_in_a_list_is_written", [](auto& r) { r.rotateVec3 = {-0.0f}; },
                        "65 00 00 00 80"),
    Vector<DoTweenCell>("one_keyframe", [](auto& r) {
        // The length 0A covers two float members of five bytes each, one for the key and four for
        // the value.
        r.animationCurve.push_back(New<AnimationCurveKeyframe>([](auto& k) {
            k.time = 0.25f;
            k.value = 1.0f;
        }));
    }, "1A 0A 0D 00 00 80 3E 15 00 00 80 3F"),
    Vector<DoTweenCell>("fresh_keyframe_is_an_empty_element",
                        [](auto& r) { r.animationCurve.push_back(New<AnimationCurveKeyframe>()); }, "1A 00"),
    // Each kind has its own field: alpha 4, move 5, scale 6, rotate 7.
    Vector<DoTweenCell>("four_tween_kinds", [](auto& r) {
        // To is written as 2 and Form as 3. Alternating them gives neighbouring fields different
        // values.
        r.alpha = TweenType::To;
        r.move = TweenType::Form;
        r.scale = TweenType::To;
        r.rotate = TweenType::Form;
    }, "20 02 28 03 30 02 38 03"),
    Vector<DoTweenCell>("one_kind_none_among_others", [](auto& r) {
        // The move and scale kinds keep the value of a fresh cell, None, and are not written. None
        // is 1 on the wire, not 0, as the read case with 20 01 shows.
        r.alpha = TweenType::Form;
        r.rotate = TweenType::To;
    }, "20 03 38 02"),
    Vector<DoTweenCell>("every_field", [](auto& r) {
        r.time = 1.0f;
        r.delayTime = 2.0f;
        // With its time left at zero the keyframe writes just the value, five bytes under the key
        // 15.
        r.animationCurve.push_back(New<AnimationCurveKeyframe>([](auto& k) { k.value = 0.5f; }));
        r.alpha = TweenType::To;
        r.alphaVal = 255.0f;
        r.posVec3 = {1.0f};
        // True is written as 50 01, between the position (field 9) and the scale (field 11).
        r.isLocalPosition = true;
        r.scaleVec3 = {2.0f};
        r.rotateVec3 = {0.5f};
        r.audioClip = "a";
    }, "0D 00 00 80 3F 15 00 00 00 40 1A 05 15 00 00 00 3F 20 02 45 00 00 7F 43 4D 00 00 80 3F 50 01"
       " 5D 00 00 00 40 65 00 00 00 3F 6A 01 61"),
    Vector<DoTweenData>("sequence_flags_and_one_fresh_step", [](auto& r) {
        // The name is not set, so field 1 is missing and the bytes begin with the two flags. The
        // fresh step still counts as an element, 22 00.
        r.isLoops = true;
        r.isStartPlay = true;
        r.doTweenCell.push_back(New<DoTweenCell>());
    }, "10 01 18 01 22 00"),
    Vector<BattleDoTweenDataList>("one_sequence_named_x",
                                  [](auto& r) { r.doTweenData.push_back(New<DoTweenData>([](auto& d) { d.name = "x"; })); },
                                  "0A 03 0A 01 78"),
    Vector<BattleDoTweenDataList>("steps_keep_their_order", [](auto& r) {
        r.doTweenData.push_back(New<DoTweenData>([](auto& d) {
            // Each step takes seven bytes, 22 05 and a five-byte float field, so the sequence has
            // length 0E (14).
            d.doTweenCell.push_back(New<DoTweenCell>([](auto& c) { c.time = 1.0f; }));
            d.doTweenCell.push_back(New<DoTweenCell>([](auto& c) { c.time = 2.0f; }));
        }));
    }, "0A 0E 22 05 0D 00 00 80 3F 22 05 0D 00 00 00 40"),
};

// Packed floats have no keys of their own, so the length fixes the count: 0C is three floats of
// four bytes. They are written back with one key each.
const std::vector<RecordCase> READS = {
    Read<DoTweenCell>("packed_position", "4A 0C 00 00 80 3F 00 00 00 40 00 00 00 00",
                      [](auto& r) { r.posVec3 = {1.0f, 2.0f, 0.0f}; },
                      "4D 00 00 80 3F 4D 00 00 00 40 4D 00 00 00 00"),
    Read<DoTweenCell>("packed_scale_and_rotation", "5A 04 00 00 80 3F 62 04 00 00 00 40", [](auto& r) {
        r.scaleVec3 = {1.0f};
        r.rotateVec3 = {2.0f};
    }, "5D 00 00 80 3F 65 00 00 00 40"),
    Read<DoTweenCell>("alpha_none_on_the_wire", "20 01", Fresh, ""),
    Read<DoTweenCell>("empty_body", "", Fresh, ""),
};

RECORD_CASES(Vectors, TweenSequenceWrites, WRITES);

RECORD_CASES(Vectors, TweenSequenceReads, READS);

// A tween kind outside None, To and Form: the write stops after the field's key, the read
// gives no record.
struct KindFailure {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*set)(DoTweenCell&);
    // Bytes expected in the writer at the moment it fails, ending with the key of the bad field.
    const char* written;
    // A complete message that carries the same bad value, for the decoding test.
    const char* input;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindFailure; without it a failing case would be printed as raw bytes.
void PrintTo(const KindFailure& c, std::ostream* os) { *os << c.name; }

// The values lie on both sides of the valid range 1 to 3. As a negative number, -1 is
// sign-extended and takes ten bytes on the wire.
const KindFailure KIND_FAILURES[] = {
    {"alpha_four", [](DoTweenCell& r) { r.alpha = TweenType{4}; }, "20", "20 04"},
    {"move_zero", [](DoTweenCell& r) { r.move = TweenType{0}; }, "28", "28 00"},
    {"rotate_minus_one", [](DoTweenCell& r) { r.rotate = TweenType{-1}; }, "38",
     "38 FF FF FF FF FF FF FF FF FF 01"},
    {"after_written_fields", [](DoTweenCell& r) {
         // The time is a lower field and is already written when the scale fails, so its five
         // bytes stay in front of the key 30.
         r.time = 1.0f;
         r.scale = TweenType{5};
     }, "0D 00 00 80 3F 30", "0D 00 00 80 3F 30 05"},
};

class TweenSequenceBadKinds : public ::testing::TestWithParam<KindFailure> {};

// Uses the codec directly because the partial bytes are visible in the writer, whereas a failed
// Encode hands back none.
TEST_P(TweenSequenceBadKinds, WriteStopsAfterTheKey) {
    DoTweenCell cell;
    GetParam().set(cell);
    WireWriter writer;
    Codec<DoTweenCell>::Write(cell, writer);
    ASSERT_FALSE(writer.Ok());
    EXPECT_EQ(writer.Error().Code(), WireErrorCode::Enumeration);
    // Both sides pass through ToHex, so the spacing used in the table does not affect the
    // comparison.
    EXPECT_EQ(ToHex(writer.Buffer()), ToHex(FromHex(GetParam().written)));
    EXPECT_FALSE(TovarinProtoSerializer().Encode(cell).Ok());
}

TEST_P(TweenSequenceBadKinds, ReadGivesNoRecord) {
    WireError error;
    // Even where a valid time came before the bad kind, the caller gets a null pointer and not a
    // half-filled record.
    EXPECT_EQ(DecodeHex<DoTweenCell>(GetParam().input, &error), nullptr);
    EXPECT_EQ(error.Code(), WireErrorCode::Enumeration);
}

// The four rows run through both TEST_P bodies, which makes eight tests.
INSTANTIATE_TEST_SUITE_P(Vectors, TweenSequenceBadKinds, ::testing::ValuesIn(KIND_FAILURES), CaseName());

TEST(TweenSequenceBadKinds, ABadStepFailsTheWholeList) {
    BattleDoTweenDataList list;
    list.doTweenData.push_back(New<DoTweenData>([](auto& d) {
        d.doTweenCell.push_back(New<DoTweenCell>([](auto& c) { c.alpha = TweenType{9}; }));
    }));
    const auto result = TovarinProtoSerializer().Encode(list);
    EXPECT_FALSE(result.Ok());
    // The caller must not receive the keys and lengths of the outer levels as if they were a
    // message.
    EXPECT_TRUE(result.bytes.empty());
    WireError error;
    // The nesting reads as list field 1 (0A 04), sequence field 4 (22 02) and the step's alpha
    // kind with the value 9 (20 09).
    EXPECT_EQ(DecodeHex<BattleDoTweenDataList>("0A 04 22 02 20 09", &error), nullptr);
    EXPECT_EQ(error.Code(), WireErrorCode::Enumeration);
}

}  // namespace tween_sequence_vectors
