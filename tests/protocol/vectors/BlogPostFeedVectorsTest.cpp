// Byte vectors of the blog's post and name records and their pushes, on both sides, and the
// post type written and read as a value of its own.

#include <gtest/gtest.h>

#include "protocol/messages/PhoneMessages.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace blog_post_feed_vectors {

// Builds a post with just its id and type set, which is the least that can be written, since type
// 0 has no wire value. The type is a parameter so that a failure row can pass PBWeiBoType{} on
// purpose.
std::shared_ptr<PBWeiBo> Post(int32_t weiboId, PBWeiBoType type) {
    // References to the two parameters are captured, so the lambda must not be kept beyond this
    // call.
    return New<PBWeiBo>([&](PBWeiBo& r) {
        r.weiboId = weiboId;
        r.type = type;
    });
}
// Id 0, type PLAYER as 1 and the refreshed flag at zero: six bytes, which is the 06 in front of it
// in the push rows. Being a macro for a string literal, it joins with the literals next to it, as
// in PLAYER_POST_0 " 78 03 78 05".
#define PLAYER_POST_0 "08 00 10 01 18 00"

// Passing nullptr for the name and passing "" give different records: the first holds no name, the
// second holds an empty one.
std::shared_ptr<PBWeiBoName> Name(int32_t peopleID, const char* peopleName) {
    return New<PBWeiBoName>([&](PBWeiBoName& r) {
        r.peopleID = peopleID;
        // Skipping the assignment is what keeps the name absent. Name(5, nullptr) is written as 08
        // 05, Name(5, "") as 08 05 12 00.
        if (peopleName != nullptr) r.peopleName = peopleName;
    });
}

// Rows that assign *Post(...) or *Name(...) copy the built record over the one they are handed.
// Each post row sets a type, because a post left at type 0 fails to write; that case is in
// WRITE_FAILURES.
const RecordCase VECTORS[] = {
    // A post: id, type and the refreshed flag on every call, the rest when set.
    Vector<PBWeiBo>("post_of_zeros", [](auto& r) { r.type = PBWeiBoType::PLAYER; }, PLAYER_POST_0),
    Vector<PBWeiBo>("post_by_a_character", [](auto& r) { r = *Post(12, PBWeiBoType::NPC); }, "08 0C 10 02 18 00"),
    Vector<PBWeiBo>("post_negative_id", [](auto& r) { r = *Post(-1, PBWeiBoType::PLAYER); },
     "08 FF FF FF FF FF FF FF FF FF 01 10 01 18 00"),
    Vector<PBWeiBo>("post_options_one_field_each", [](auto& r) {
        // Two options give key 78 twice, once per value, not a packed block under 7A.
        r.type = PBWeiBoType::PLAYER;
        r.optionList = {3, 5};
    }, PLAYER_POST_0 " 78 03 78 05"),
    Vector<PBWeiBo>("post_like_count_two_byte_key", [](auto& r) {
        // Field 16 is the first whose key needs a second byte: 16 * 8 = 128 is written as 80 01,
        // and the count 07 follows.
        r.type = PBWeiBoType::PLAYER;
        r.likeCounts = 7;
    }, PLAYER_POST_0 " 80 01 07"),
    Vector<PBWeiBo>("post_every_field", [](auto& r) {
        // The keys rise from field 1 to field 16 without a gap, whatever order the members are
        // assigned in.
        r.weiboId = 7;
        r.type = PBWeiBoType::NPC;
        r.isRefreshed = true;
        r.timestamp = 1;
        // Negative, so it takes ten bytes: FE, eight times FF, then 01.
        r.option = -2;
        r.isLike = true;
        r.isLook_At = true;
        r.isLook_Comment = true;
        r.isLook_Like = true;
        r.isLiked = true;
        r.timestamp_Comment = 2;
        r.timestamp_Like = 3;
        r.isRefreshed_Like = true;
        r.isLook_At_Like = true;
        // A zero inside the list is written as 78 00, although the posts above leave out an option
        // list that is empty.
        r.optionList = {0};
        r.likeCounts = 300;
    }, "08 07 10 02 18 01 20 01 28 FE FF FF FF FF FF FF FF FF 01 30 01 38 01 40 01 48 01 50 01 58 02 60 03 68 01 "
       "70 01 78 00 80 01 AC 02"),
    // A name: the name whenever it is held, also empty.
    Vector<PBWeiBoName>("name_empty", [](auto& r) { r = *Name(5, ""); }, "08 05 12 00"),
    Vector<PBWeiBoName>("name_absent", [](auto& r) { r = *Name(5, nullptr); }, "08 05"),
    Vector<PBWeiBoName>("name_new", nullptr, "08 00"),
    Vector<PBWeiBoName>("name_given", [](auto& r) { r = *Name(-3, "Al"); }, "08 FD FF FF FF FF FF FF FF FF 01 12 02 41 6C"),
    // Pushes.
    Vector<PBWeiBoNOTIFY>("posts_none", nullptr, ""),
    Vector<PBWeiBoNOTIFY>("posts_one", [](auto& r) { r.weibo = {Post(0, PBWeiBoType::PLAYER)}; }, "0A 06 " PLAYER_POST_0),
    Vector<PBWeiBoNOTIFY>("posts_in_list_order", [](auto& r) {
        // The ids fall from 2 to 1 so that a list sorted by id would show. The expected bytes keep
        // the order of the list.
        r.weibo = {Post(2, PBWeiBoType::NPC), Post(1, PBWeiBoType::PLAYER)};
    }, "0A 06 08 02 10 02 18 00 0A 06 08 01 10 01 18 00"),
    Vector<PBWeiBoAddNOTIFY>("posts_added_none", nullptr, ""),
    Vector<PBWeiBoAddNOTIFY>("posts_added", [](auto& r) { r.weibo = {Post(0, PBWeiBoType::PLAYER)}; }, "0A 06 " PLAYER_POST_0),
    Vector<PBWeiBoModifyNOTIFY>("posts_modified_none", nullptr, ""),
    Vector<PBWeiBoModifyNOTIFY>("posts_modified", [](auto& r) { r.weibo = {Post(9, PBWeiBoType::NPC)}; },
     "0A 06 08 09 10 02 18 00"),
    Vector<PBWeiBoNameNOTIFY>("names_none", nullptr, ""),
    Vector<PBWeiBoNameNOTIFY>("names", [](auto& r) { r.nameList = {Name(1, "A"), Name(2, nullptr), Name(3, "")}; },
     "0A 05 08 01 12 01 41 0A 02 08 02 0A 04 08 03 12 00"),
    // Requests and replies.
    Vector<PBWeiBoEnterSystemREQ>("enter", nullptr, ""),
    Vector<PBWeiBoEnterSystemREQ>("enter_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01"); }, "08 01"),
    Vector<PBWeiBoEnterSystemACK>("entered", nullptr, ""),
    Vector<PBWeiBoEnterSystemACK>("entered_with_kept_fields", [](auto& r) { SetUnknown(r, "12 01 61"); }, "12 01 61"),
    Vector<PBWeiBoRefreshREQ>("refresh", nullptr, ""),
    Vector<PBWeiBoRefreshREQ>("refresh_with_kept_fields", [](auto& r) { SetUnknown(r, "18 00"); }, "18 00"),
    Vector<PBWeiBoRefreshACK>("refreshed", nullptr, ""),
    Vector<PBWeiBoRefreshACK>("refreshed_with_kept_fields", [](auto& r) { SetUnknown(r, "08 01 08 02"); }, "08 01 08 02"),
    Vector<PBWeiBoResetREQ>("reset_zero", nullptr, "08 00"),
    Vector<PBWeiBoResetREQ>("reset", [](auto& r) { r.weiboId = 5; }, "08 05"),
    Vector<PBWeiBoResetACK>("was_reset_zero", nullptr, "08 00"),
    Vector<PBWeiBoResetACK>("was_reset", [](auto& r) { r.weiboId = 5; }, "08 05"),
    Vector<PBWeiBoRenamePeopleREQ>("rename_without_name", nullptr, ""),
    Vector<PBWeiBoRenamePeopleREQ>("rename", [](auto& r) { r.weiboName = Name(5, "Al"); }, "0A 06 08 05 12 02 41 6C"),
    Vector<PBWeiBoRenamePeopleACK>("renamed_without_name", nullptr, ""),
    Vector<PBWeiBoRenamePeopleACK>("renamed_empty", [](auto& r) { r.weiboName = Name(5, ""); }, "0A 04 08 05 12 00"),
};

// The write rows come first; reads and both kinds of failure are registered below, each after its
// own table.
RECORD_CASES(BlogPostFeed, BlogPostFeedVectors, VECTORS);

// The third argument is the record expected, the last the bytes it is written back as. For
// type_missing_stays_zero the last is nullptr: a post may arrive without its type and keep 0, but
// such a post can't be written. An explicit zero type is another matter and is refused, see
// post_type_zero in READ_FAILURES.
const RecordCase READS[] = {
    Read<PBWeiBo>("options_packed", "08 00 10 01 18 00 7A 02 03 05", [](auto& r) {
        // The packed block 7A 02 03 05 holds the same two options that go out as 78 03 78 05.
        r.type = PBWeiBoType::PLAYER;
        r.optionList = {3, 5};
    }, PLAYER_POST_0 " 78 03 78 05"),
    Read<PBWeiBo>("options_in_both_forms", "78 01 7A 02 03 05 10 02 78 07", [](auto& r) {
        // Options are added in the order they arrive, whichever form they use: 1 singly, 3 and 5
        // packed, then 7 after the type has come in between. On writing, the type returns to its
        // place as field 2.
        r.type = PBWeiBoType::NPC;
        r.optionList = {1, 3, 5, 7};
    }, "08 00 10 02 18 00 78 01 78 03 78 05 78 07"),
    Read<PBWeiBo>("type_missing_stays_zero", "08 05", [](auto& r) { r.weiboId = 5; }, nullptr),
    Read<PBWeiBoNOTIFY>("posts_from_nothing", "", [](auto&) {}, ""),
    Read<PBWeiBoName>("name_missing_stays_absent", "08 05", [](auto& r) { r = *Name(5, nullptr); }, "08 05"),
    Read<PBWeiBoName>("name_empty_arrives", "12 00", [](auto& r) { r = *Name(0, ""); }, "08 00 12 00"),
    Read<PBWeiBoEnterSystemREQ>("enter_keeps_every_field", "08 01 10 02", [](auto& r) { SetUnknown(r, "08 01 10 02"); },
     "08 01 10 02"),
    Read<PBWeiBoRefreshACK>("refreshed_keeps_every_field", "0A 01 61", [](auto& r) { SetUnknown(r, "0A 01 61"); },
     "0A 01 61"),
    Read<PBWeiBoRenamePeopleACK>("name_twice_merges", "0A 02 08 05 0A 03 12 01 42", [](auto& r) {
        // The first part brings the id 5, the second the name "B". They end up in one name record
        // of five bytes, so the second occurrence must not start a new one.
        r.weiboName = Name(5, "B");
    }, "0A 05 08 05 12 01 42"),
};

RECORD_CASES(BlogPostFeed, BlogPostFeedReads, READS);

// Where bytes are given, they are what has gone out by the time the write fails. The key of the
// failing field is already among them: 08 00 10 ends with the key of the type, and its length is
// the position 3 in the message. The row with an absent post stops the same way, after 0A.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<PBWeiBo>("post_type_never_assigned", [](auto&) {}, "08 00 10", WireErrorCode::Enumeration,
                        "No wire-value is mapped to the enum tvrprotocol.PBWeiBoType.0 at position 3"),
    WriteFails<PBWeiBo>("post_type_three_writes_nothing_further", [](auto& r) {
        // The id is written before the type and so stays in the output: 08 07, then the key 10,
        // and nothing more.
        r.weiboId = 7;
        r.type = PBWeiBoType{3};
        // This and the two lines below set content that belongs after the type. None of it may
        // appear in the expected bytes, which shows that writing stops at the first error.
        r.isRefreshed = true;
        r.optionList = {1};
        // Decoded, the key A8 01 is 40 + 128 = 168, field 21 as a plain number. The post has no
        // such field, so it stands for kept bytes.
        SetUnknown(r, "A8 01 01");
    }, "08 07 10", WireErrorCode::Enumeration,
                        "No wire-value is mapped to the enum tvrprotocol.PBWeiBoType.3 at position 3"),
    WriteFails<PBWeiBoNOTIFY>("posts_one_of_no_type", [](auto& r) {
        // The first post can be written and the second holds type 0, so the failure comes in the
        // middle of the list.
        r.weibo = {Post(1, PBWeiBoType::PLAYER), Post(2, PBWeiBoType{})};
    }, nullptr, WireErrorCode::Enumeration),
    WriteFails<PBWeiBoAddNOTIFY>("posts_added_absent", [](auto& r) { r.weibo = {nullptr}; }, "0A", WireErrorCode::NullReference),
};

RECORD_CASES(BlogPostFeed, BlogPostFeedWriteFailures, WRITE_FAILURES);

// Both numbers next to the valid types, 0 and 3, are refused with the number in the message. In
// posts_one_of_type_three a good post comes first and doesn't save the push. The lone 80 in the
// last row announces another byte of the key that never comes, which is Truncated.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBWeiBo>("post_type_zero", "08 00 10 00", WireErrorCode::Enumeration,
                       "No tvrprotocol.PBWeiBoType enum is mapped to the wire-value 0"),
    ReadFails<PBWeiBo>("post_type_three", "10 03", WireErrorCode::Enumeration,
                       "No tvrprotocol.PBWeiBoType enum is mapped to the wire-value 3"),
    ReadFails<PBWeiBoNOTIFY>("posts_one_of_type_three", "0A 06 08 00 10 01 18 00 0A 02 10 03", WireErrorCode::Enumeration),
    ReadFails<PBWeiBoModifyNOTIFY>("posts_modified_type_three", "0A 02 10 03", WireErrorCode::Enumeration),
    ReadFails<PBWeiBo>("refreshed_two", "18 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBWeiBo>("look_at_like_two", "70 02", WireErrorCode::InvalidBoolean),
    ReadFails<PBWeiBoName>("name_as_a_number", "10 01", WireErrorCode::WrongWireType),
    ReadFails<PBWeiBo>("like_count_key_cut", "80", WireErrorCode::Truncated),
};

RECORD_CASES(BlogPostFeed, BlogPostFeedReadFailures, READ_FAILURES);

// The post type on its own: field 1, then the number; read as the number alone.
struct PostTypeCase {
    const char* name;
    // A plain number, not the enum, so that rows can hold values that belong to no member.
    int32_t number;
    const char* bytes;  // written: field 1 and the number; read: the number, after the key
    // Chooses the branch in both tests: true expects a clean pass, false an Enumeration error.
    bool member;
};

// GoogleTest finds this through the namespace of its argument and prints the case name on a
// failure, where it would otherwise dump the raw bytes of the struct.
void PrintTo(const PostTypeCase& c, std::ostream* os) { *os << c.name; }

// The two members are surrounded by the nearest numbers outside, 0 and 3. The -1 adds a number of
// ten bytes, so that it must be read in full before it can be refused.
const PostTypeCase POST_TYPES[] = {
    {"npc", 2, "08 02", true},
    {"player", 1, "08 01", true},
    {"three", 3, "08 03", false},
    {"zero", 0, "08 00", false},
    {"negative", -1, "08 FF FF FF FF FF FF FF FF FF 01", false},
};

// Holds no state of its own; it ties the rows to the two tests below, each of which runs once per
// row.
class BlogPostType : public ::testing::TestWithParam<PostTypeCase> {};

// Writes the type by itself, outside a post. A member must give exactly the row's bytes; any other
// number must fail with the key already in the buffer.
TEST_P(BlogPostType, Writes) {
    const auto& c = GetParam();
    WireWriter writer;
    // The type is named by a key at run time, once for the call and once inside the value, and the
    // two agree here.
    Serializer().Serialize(GetKey<PBWeiBoType>(), EnumValue{GetKey<PBWeiBoType>(), c.number}, writer);
    if (c.member) {
        ASSERT_TRUE(writer.Ok()) << writer.Error().Message();
        // The row's text goes through FromHex and ToHex, so both sides of the comparison have the
        // same spelling.
        EXPECT_EQ(ToHex(writer.Buffer()), ToHex(FromHex(c.bytes)));
    } else {
        EXPECT_EQ(writer.Error().Code(), WireErrorCode::Enumeration);
        // Position 1 is the one key byte written so far. In a post the same failure reports
        // position 3, because the id comes first.
        EXPECT_EQ(writer.Error().Message(), "No wire-value is mapped to the enum tvrprotocol.PBWeiBoType." +
                                                std::to_string(c.number) + " at position 1");
        EXPECT_EQ(ToHex(writer.Buffer()), "08") << "the key goes out before the test";
    }
}

// The input is cut and extended before reading: for npc, 08 02 becomes 02 10 05. The read must
// take the 02 and stop there.
TEST_P(BlogPostType, ReadsTheNumberAloneAndNothingAfterIt) {
    const auto& c = GetParam();
    // The key has been read by the caller; a field that follows is left to it.
    auto bytes = FromHex(c.bytes);
    // Drops the key, which is a single byte for field 1.
    bytes.erase(bytes.begin());
    // With the 05 below this forms a further field, number 2 with value 5, to catch a read that
    // goes too far.
    bytes.push_back(0x10);
    bytes.push_back(0x05);
    WireReader reader(bytes);
    // The value handed in is not used.
    const auto read = Serializer().Deserialize(GetKey<PBWeiBoType>(), EnumValue{GetKey<PBWeiBoType>(), 1}, reader);
    if (c.member) {
        ASSERT_TRUE(reader.Ok()) << reader.Error().Message();
        // get_if gives a null pointer when another kind of value came back, and the ASSERT then
        // ends the test before the pointer is used.
        const auto* value = std::get_if<EnumValue>(&read);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->typeKey, GetKey<PBWeiBoType>());
        EXPECT_EQ(value->number, c.number);
        // The header byte 10 is 2 * 8, so field number 2 is expected. Had the read taken one byte
        // too many, 05 would be met here instead.
        EXPECT_EQ(reader.ReadFieldHeader(), 2u) << "the next field is still there";
    } else {
        // A refused number leaves no value behind, not even the 1 that was handed in.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(read));
        EXPECT_EQ(reader.Error().Code(), WireErrorCode::Enumeration);
        EXPECT_EQ(reader.Error().Message(),
                  "No tvrprotocol.PBWeiBoType enum is mapped to the wire-value " + std::to_string(c.number));
    }
}

// Without this line neither of the two tests would run for any row. It gives five rows times two
// tests, ten in all.
INSTANTIATE_TEST_SUITE_P(BlogPostFeed, BlogPostType, ::testing::ValuesIn(POST_TYPES), CaseName());

}  // namespace blog_post_feed_vectors
