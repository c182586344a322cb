// Bytes of the phone conversation, blog, outing, dating, dress-up and music player records.

#include "protocol/vectors/RecordVectors.h"

#include "protocol/messages/PhoneMessages.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace recordcases {
namespace phone_blog_records {

// A name of std::nullopt leaves field 2 out altogether, while an empty string is still written
// with a length of zero. So NameOf(3, std::nullopt) encodes to 08 03, and NameOf(3, "Jo") to 08 03
// 12 02 4A 6F.
std::shared_ptr<PBWeiBoName> NameOf(int32_t people, NullableString name) {
    auto nickname = MakeCleared<PBWeiBoName>();
    nickname->peopleID = people;
    nickname->peopleName = std::move(name);
    return nickname;
}

// Leaves every member but the id and type as MakeCleared gives it, so PostOf(7, PBWeiBoType::NPC)
// encodes to the six bytes 08 07 10 02 18 00. The type has to be given because a post still
// holding its cleared type cannot be written, as fresh_post_in_the_list expects. It is not checked
// here, which lets writer_three pass a value outside the enumeration.
std::shared_ptr<PBWeiBo> PostOf(int32_t id, PBWeiBoType type) {
    auto post = MakeCleared<PBWeiBo>();
    post->weiboId = id;
    post->type = type;
    return post;
}

// An empty list still gives a record that is present, so the parent writes 0A 00, a tag and a
// length of zero, instead of leaving the field out. Entries are written with one tag each: {3101,
// 0} becomes 08 9D 18 08 00.
std::shared_ptr<PBMakeUpData> LookOf(std::vector<int32_t> entries) {
    auto look = MakeCleared<PBMakeUpData>();
    look->userData = std::move(entries);
    return look;
}

// Field 1 with the value 0, ten times over, because a list element is written even when it is
// zero. That makes 20 bytes, which is the length 14 (hex) that save_look puts in front; a change
// to the number of entries must change that prefix and the ten-element vectors too.
constexpr const char* TEN_DEFAULT_ENTRIES = "08 00 08 00 08 00 08 00 08 00 08 00 08 00 08 00 08 00 08 00";

// A tag is the field number times 8 plus the wire type, 0 for a varint and 2 for a length followed
// by that many bytes: 08 34 10 03 is field 1 = 52 and field 2 = 3. Varints carry seven bits a
// byte, lowest first, with the top bit set on all but the last. Required fields are written even
// at zero, so many fresh records are not empty. An entry without a fill function stands for a
// fresh record.
const RecordCase PHONE_BLOG_VECTORS[] = {
    // Phone conversations: the pair of category and id is required, everything else optional.
    Vector<PBFMRecordData>("fresh_conversation_writes_its_pair", "08 00 10 00"),
    Vector<PBFMRecordData>("conversation_not_started", [](auto& r) { r.category = 52; r.id = 3; }, "08 34 10 03"),
    Vector<PBFMRecordData>("conversation_played_through",
                           [](auto& r) {
                               r.category = 55;
                               r.id = 3;
                               // An optional field shows up only once it is set: this gives 18 07,
                               // while conversation_not_started stops after its category and id.
                               r.pid = 7;
                               // Field 4 of the answer, accept, stays unset, so the nested bytes
                               // go from 18 05 straight to 28 01. The nested record is eight bytes
                               // long, hence 22 08 in front of it.
                               auto answer = MakeCleared<PBFMChoiceData>();
                               answer->qid = 10;
                               answer->aid = 2;
                               answer->val = 5;
                               answer->current = 1;
                               r.records = {answer};
                               r.completed = true;
                               // Takes five varint bytes, 80 E2 CF AA 06. Its lowest seven bits
                               // are all zero, so the first byte holds nothing but the
                               // continuation bit.
                               r.time = 1700000000;
                               r.current = 12;
                               // Lists of numbers are written unpacked, with the tag repeated for
                               // each element: 40 0A 40 0B.
                               r.views = {10, 11};
                               r.times = 1;
                           },
                           "08 37 10 03 18 07 22 08 08 0A 10 02 18 05 28 01 28 01 30 80 E2 CF AA 06 38 0C "
                           "40 0A 40 0B 48 01"),
    Vector<PBFMChoiceData>("fresh_answer", "08 00 10 00"),
    Vector<PBFMChoiceData>("accepted_answer", [](auto& r) { r.qid = 1; r.aid = 4; r.accept = 1; }, "08 01 10 04 20 01"),
    Vector<PBFMRecordsNOTIFY>("one_fresh_conversation",
                              [](auto& r) { r.list = {MakeCleared<PBFMRecordData>()}; }, "0A 04 08 00 10 00"),
    Vector<PBFMAddNOTIFY>("added_conversation", [](auto& r) { r.data = MakeCleared<PBFMRecordData>(); },
                          "0A 04 08 00 10 00"),
    Vector<PBFMModifyNOTIFY>("modify_without_data", ""),
    Vector<PBFMViewREQ>("fresh_view", "08 00 10 00 18 00"),
    Vector<PBFMViewACK>("viewed_line", [](auto& r) { r.category = 52; r.id = 3; r.qid = 10; }, "08 34 10 03 18 0A"),
    Vector<PBFMChoiceREQ>("fresh_choice", "08 00 10 00 18 00 20 00"),
    Vector<PBFMChoiceACK>("chosen", [](auto& r) { r.category = 55; r.id = 1; r.qid = 2; r.aid = 3; },
                          "08 37 10 01 18 02 20 03"),
    Vector<PBFMCompletedREQ>("fresh_completion", "08 00 10 00"),
    Vector<PBFMCompletedACK>("completed", [](auto& r) { r.category = 52; r.id = 3; }, "08 34 10 03"),
    Vector<PBFMResetREQ>("fresh_reset", "08 00 10 00"),
    Vector<PBFMResetACK>("reset_done", [](auto& r) { r.id = 3; }, "08 00 10 03"),
    Vector<PBFMHungupREQ>("hang_up_zero", "08 00"),
    Vector<PBFMHungupACK>("hung_up", [](auto& r) { r.peopleId = 7; }, "08 07"),

    // The blog: a post's id, writer and reveal flag are required.
    Vector<PBWeiBo>("post_of_a_character", [](auto& r) { r.type = PBWeiBoType::NPC; }, "08 00 10 02 18 00"),
    Vector<PBWeiBo>("post_with_every_field",
                    [](auto& r) {
                        // Each member gets a value that makes the encoder write it, so the bytes
                        // run through field numbers 1 to 16 without a gap. A field added to the
                        // post needs a value here and its bytes at the matching place.
                        r.weiboId = 7;
                        r.type = PBWeiBoType::PLAYER;
                        r.isRefreshed = true;
                        r.timestamp = 1700000000;
                        r.option = 2;
                        r.isLike = true;
                        r.isLook_At = true;
                        r.isLook_Comment = true;
                        r.isLook_Like = true;
                        r.isLiked = true;
                        // The three times differ, so that mixing up their fields would show in the
                        // bytes. This one is 600 = 4 * 128 + 88 above the first, which changes
                        // only the two lowest varint bytes, from 80 E2 to D8 E6.
                        r.timestamp_Comment = 1700000600;
                        r.timestamp_Like = 1700003600;
                        r.isRefreshed_Like = true;
                        r.isLook_At_Like = true;
                        r.optionList = {1, 2};
                        // Field 16 is the first whose tag no longer fits in one byte: 16 * 8 = 128
                        // is written as 80 01. The value 300 = 2 * 128 + 44 follows as AC 02.
                        r.likeCounts = 300;
                    },
                    "08 07 10 01 18 01 20 80 E2 CF AA 06 28 02 30 01 38 01 40 01 48 01 50 01 58 D8 E6 CF AA 06 "
                    "60 90 FE CF AA 06 68 01 70 01 78 01 78 02 80 01 AC 02"),
    Vector<PBWeiBoName>("nickname_not_set_writes_only_the_character", "08 00"),
    Vector<PBWeiBoName>("empty_nickname_is_written", [](auto& r) { r.peopleName = ""; }, "08 00 12 00"),
    Vector<PBWeiBoName>("nickname", [](auto& r) { r.peopleID = 5; r.peopleName = "J"; }, "08 05 12 01 4A"),
    Vector<PBWeiBoEnterSystemREQ>("enter_blog", ""),
    Vector<PBWeiBoEnterSystemACK>("blog_entered", ""),
    Vector<PBWeiBoNOTIFY>("posts_with_a_broken_one",
                          [](auto& r) { r.weibo = {PostOf(0, PBWeiBoType::NPC), PostOf(7, PBWeiBoType::PLAYER)}; },
                          "0A 06 08 00 10 02 18 00 0A 06 08 07 10 01 18 00"),
    Vector<PBWeiBoAddNOTIFY>("empty_add", ""),
    Vector<PBWeiBoModifyNOTIFY>("modified_post", [](auto& r) { r.weibo = {PostOf(7, PBWeiBoType::NPC)}; },
                                "0A 06 08 07 10 02 18 00"),
    Vector<PBWeiBoNameNOTIFY>("nicknames", [](auto& r) { r.nameList = {NameOf(3, "Jo")}; },
                              "0A 06 08 03 12 02 4A 6F"),
    Vector<PBWeiBoRefreshREQ>("refresh", ""),
    Vector<PBWeiBoRefreshACK>("refreshed", ""),
    Vector<PBWeiBoPostREQ>("publish_zero", "08 00"),
    Vector<PBWeiBoPostACK>("published", [](auto& r) { r.weiboId = 7; r.addPopularity = 5; }, "08 07 10 05"),
    Vector<PBWeiBoPostACK>("popularity_lost", [](auto& r) { r.addPopularity = -1; },
                           "08 00 10 FF FF FF FF FF FF FF FF FF 01"),
    Vector<PBWeiBoCommentPostREQ>("comment_choice",
                                  [](auto& r) {
                                      // The post must be in place before the next line reaches
                                      // through the pointer. Setting option adds 28 02 to the six
                                      // bytes of PostOf, so the nested length is 8.
                                      r.comment = PostOf(7, PBWeiBoType::NPC);
                                      r.comment->option = 2;
                                  },
                                  "0A 08 08 07 10 02 18 00 28 02"),
    Vector<PBWeiBoCommentPostACK>("comment_reply_without_post", ""),
    Vector<PBWeiBoLikeREQ>("fresh_like", "08 00 10 00"),
    Vector<PBWeiBoLikeACK>("liked", [](auto& r) { r.weiboID = 7; r.result = true; }, "08 07 10 01"),
    Vector<PBWeiBoLikeCountsUploadREQ>("fresh_like_count", "08 00 10 00"),
    Vector<PBWeiBoLikeCountsUploadACK>("like_count", [](auto& r) { r.weiboId = 7; r.likeCounts = 300; },
                                       "08 07 10 AC 02"),
    Vector<PBWeiBoLookAtREQ>("look_at", ""),
    Vector<PBWeiBoLookCommentREQ>("look_comment", ""),
    Vector<PBWeiBoLookLikeREQ>("look_like", ""),
    Vector<PBWeiBoLookAtACK>("looked_at", ""),
    Vector<PBWeiBoLookCommentACK>("looked_comment", ""),
    Vector<PBWeiBoLookLikeACK>("looked_like", ""),
    Vector<PBWeiBoRenamePeopleREQ>("rename", [](auto& r) { r.weiboName = NameOf(3, "Jo"); },
                                   "0A 06 08 03 12 02 4A 6F"),
    Vector<PBWeiBoRenamePeopleACK>("renamed_without_name", [](auto& r) { r.weiboName = NameOf(3, std::nullopt); },
                                   "0A 02 08 03"),
    Vector<PBWeiBoResetREQ>("reset_post_zero", "08 00"),
    Vector<PBWeiBoResetACK>("post_reset", [](auto& r) { r.weiboId = 7; }, "08 07"),
    Vector<PBWeiBoRemoveREQ>("remove_posts", [](auto& r) { r.weiboIds = {7, 8}; }, "08 07 08 08"),
    Vector<PBWeiBoRemoveACK>("nothing_removed", ""),

    // Outings.
    Vector<PBGetAccompanyInfoREQ>("outing_from_the_lobby", "08 00"),
    Vector<PBGetAccompanyInfoREQ>("outing_from_a_link", [](auto& r) { r.reqfrom = 1; }, "08 01"),
    Vector<PBGetAccompanyInfoACK>("fresh_outing_writes_five_required", "08 00 30 00 40 00 58 00 60 00"),
    Vector<PBGetAccompanyInfoACK>("running_outing",
                                  [](auto& r) {
                                      // Sets all twelve fields, against the fresh reply above,
                                      // which writes only the required fields 1, 6, 8, 11 and 12.
                                      // Fields go out in order of their numbers, whatever the
                                      // order of the assignments.
                                      r.status = 4;
                                      auto choice = MakeCleared<PBChoice>();
                                      choice->id = 1;
                                      choice->value = 2;
                                      // A list of records repeats the parent's tag and a length
                                      // for each element; the single answer gives 12 04 followed
                                      // by its four bytes 08 01 10 02.
                                      r.story_choice = {choice};
                                      r.event_id = 5;
                                      // 600 = 4 * 128 + 88, so the varint is D8 04, the same as in
                                      // ten_minutes_left.
                                      r.left_time = 600;
                                      r.schedule = 2;
                                      r.refresh_times = 1;
                                      // Written as 38 05 38 06. The packed form of the same list
                                      // is accepted on reading, which packed_event_lists covers.
                                      r.event_list = {5, 6};
                                      r.reqfrom = 1;
                                      r.in_history = true;
                                      r.date_events = {9};
                                      r.available_times = 3;
                                      r.buy_times = 1;
                                  },
                                  "08 04 12 04 08 01 10 02 18 05 20 D8 04 28 02 30 01 38 05 38 06 40 01 48 01 50 09 "
                                  "58 03 60 01"),
    Vector<PBChoice>("fresh_story_answer", "08 00 10 00"),
    Vector<PBAccompanySetoutREQ>("fresh_setout", "08 00"),
    Vector<PBAccompanySetoutREQ>("setout_with_a_doubling_item", [](auto& r) { r.event_id = 5; r.multiple_sid = 1001; },
                                 "08 05 10 E9 07"),
    Vector<PBAccompanySetoutACK>("fresh_setout_reply", "08 00 10 00"),
    Vector<PBEndMakeupREQ>("dressed_up", ""),
    Vector<PBEndMakeupACK>("dress_up_reply_without_status", ""),
    Vector<PBEndMakeupACK>("to_the_opening_story", [](auto& r) { r.status = 3; }, "08 03"),
    Vector<PBEnterAccompanyREQ>("start_outing", ""),
    Vector<PBEnterAccompanyACK>("ten_minutes_left", [](auto& r) { r.left_time = 600; }, "08 D8 04"),
    Vector<PBAccompanyStatusNOTIFY>("outing_ran_out", [](auto& r) { r.status = 4; r.event_id = 5; }, "08 04 10 05"),
    Vector<PBEndAccompanyREQ>("fresh_end", "08 00"),
    Vector<PBEndAccompanyACK>("fresh_end_reply", "08 00 10 00"),
    Vector<PBEndAccompanyACK>("clocks_disagree",
                              [](auto& r) {
                                  // The first two fields are required and appear in
                                  // fresh_end_reply as zeros. The other two are optional and add
                                  // 18 AC 02 and 20 04 only because they are set here.
                                  r.result = 2;
                                  r.finish_way = 2;
                                  r.left_time = 300;
                                  r.status = 4;
                              },
                              "08 02 10 02 18 AC 02 20 04"),
    Vector<PBAccompanyBuyTimesREQ>("buy_zero_outings", "08 00"),
    Vector<PBAccompanyBuyTimesACK>("fresh_bought_outings", "08 00 10 00"),
    Vector<PBAccompanyMakeUpGetREQ>("ask_outing_look", ""),
    Vector<PBAccompanyMakeUpGetACK>("outing_look", [](auto& r) { r.data = LookOf({3101, 0}); }, "0A 05 08 9D 18 08 00"),
    Vector<PBAccompanyMakeUpSaveREQ>("save_outing_look", [](auto& r) { r.data = LookOf({}); }, "0A 00"),
    Vector<PBAccompanyMakeUpSaveACK>("outing_look_saved", ""),

    // Dating chapters.
    Vector<PBDateEnterSysREQ>("enter_dating", ""),
    Vector<PBDateEnterSysACK>("chapter_set_at_its_start",
                              [](auto& r) {
                                  auto copy = MakeCleared<PBDateCopy>();
                                  // Only the id is set, yet the nested record is four bytes long,
                                  // because its second field is required and goes out as 10 00.
                                  copy->id = 3;
                                  r.copies = {copy};
                              },
                              "0A 04 08 03 10 00"),
    Vector<PBDateCopy>("fresh_progress", "08 00 10 00"),
    Vector<PBDateOpenChapterREQ>("first_chapter_of_the_first_set", "08 00 10 00 18 00"),
    Vector<PBDateOpenChapterACK>("chapter_opened", [](auto& r) { r.heroId = 2; r.copyIndex = 1; r.chapterIndex = 3; },
                                 "08 02 10 01 18 03"),

    // Dress-up: a look is a list of ten entries, zeros written one by one.
    Vector<PBMakeUpData>("fresh_look", ""),
    Vector<PBMakeUpData>("regular_save_of_a_default_look",
                         [](auto& r) { r.userData = std::vector<int32_t>(10, 0); }, TEN_DEFAULT_ENTRIES),
    Vector<PBMakeUpGetREQ>("ask_look", ""),
    Vector<PBMakeUpGetACK>("empty_look", [](auto& r) { r.data = LookOf({}); }, "0A 00"),
    Vector<PBMakeUpSaveREQ>("save_look", [](auto& r) { r.data = LookOf(std::vector<int32_t>(10, 0)); },
                            std::string("0A 14 ") + TEN_DEFAULT_ENTRIES),
    Vector<PBMakeUpSaveACK>("look_saved", ""),
    Vector<PBMakeUpBagNOTIFY>("bag_of_looks", [](auto& r) { r.bagData = {LookOf({1}), LookOf({})}; },
                              "0A 02 08 01 0A 00"),
    Vector<PBMakeUpBagAddNOTIFY>("no_looks_added", ""),
    Vector<PBMakeUpRecycleNOTIFY>("recycled_items",
                                  [](auto& r) {
                                      // The three item fields take two bytes each, which gives the
                                      // nested length 6 in 0A 06.
                                      auto item = MakeCleared<PBItemDis>();
                                      item->category = 6;
                                      item->id = 4;
                                      item->num = 10;
                                      r.items = {item};
                                      // 3101 = 24 * 128 + 29, so it is written as 9D 18, and 3102
                                      // as 9E 18, each behind its own tag 10.
                                      r.makeUpIds = {3101, 3102};
                                  },
                                  "0A 06 08 06 10 04 18 0A 10 9D 18 10 9E 18"),

    // Music player: the push's mode starts at ORDER and is written only when it differs.
    Vector<PBMediaPlayerNOTIFY>("fresh_player_writes_nothing", ""),
    Vector<PBMediaPlayerNOTIFY>("shuffled_songs",
                                [](auto& r) {
                                    r.ids = {1, 2};
                                    r.currentId = 2;
                                    // SHUFFLE is 2 and differs from the starting ORDER, so 18 02
                                    // is written. In the set-mode records the mode is required
                                    // instead, and there even ORDER goes out, as 08 01.
                                    r.mode = PBPlayMode::SHUFFLE;
                                },
                                "08 01 08 02 10 02 18 02"),
    Vector<PBMediaPlayerSongsSyncREQ>("sync_songs", [](auto& r) { r.ids = {5}; }, "08 05"),
    Vector<PBMediaPlayerSongsSyncACK>("no_songs", ""),
    Vector<PBMediaPlayerSetCurrentREQ>("current_song_zero", "08 00"),
    Vector<PBMediaPlayerSetCurrentACK>("current_song", [](auto& r) { r.id = 3; }, "08 03"),
    Vector<PBMediaPlayerSetPlayModeREQ>("shuffle", [](auto& r) { r.mode = PBPlayMode::SHUFFLE; }, "08 02"),
    Vector<PBMediaPlayerSetPlayModeACK>("required_mode_order_is_written", [](auto& r) { r.mode = PBPlayMode::ORDER; },
                                        "08 01"),
};
// Each entry runs through both RecordVectors tests, so its bytes must be exactly what the encoder
// writes and must also decode to an equal record without unknown fields.
RECORD_CASES(PhoneBlogRecords, RecordVectors, PHONE_BLOG_VECTORS);

// Inputs that mostly differ from what the encoder writes. The hex after the fill function is the
// record written again, and KeepsUnknown gives the unknown fields expected to survive. Missing
// required fields do not fail a read: they keep their cleared value and are then written, as the
// 10 00 in a_field_after_the_last_is_kept. That case also shows unknown bytes moving behind the
// known fields, wherever they stood in the input.
const RecordCase PHONE_BLOG_READS[] = {
    Read<PBMediaPlayerNOTIFY>("absent_mode_reads_order", "08 04", [](auto& r) { r.ids = {4}; }, "08 04")
        .KeepsUnknown(""),
    Read<PBMediaPlayerNOTIFY>("order_sent_is_not_written_again", "18 01", [](auto&) {}, "").KeepsUnknown(""),
    Read<PBMediaPlayerNOTIFY>("packed_songs", "0A 02 01 02 10 02",
                              [](auto& r) {
                                  // 0A is field 1 with wire type 2, so 0A 02 01 02 holds both
                                  // numbers in one block. Writing again turns it into 08 01 08 02.
                                  r.ids = {1, 2};
                                  r.currentId = 2;
                              }, "08 01 08 02 10 02").KeepsUnknown(""),
    Read<PBWeiBoName>("absent_nickname_stays_null", "08 03", [](auto& r) { r.peopleID = 3; }, "08 03").KeepsUnknown(""),
    Read<PBWeiBo>("packed_answers", "10 01 7A 02 01 02",
                  [](auto& r) {
                      // The input has neither id nor reveal flag, so both come back as zeros, 08
                      // 00 and 18 00. The packed tag 7A is 15 * 8 + 2, and the unpacked one
                      // written in its place is 78.
                      r.type = PBWeiBoType::PLAYER;
                      r.optionList = {1, 2};
                  }, "08 00 10 01 18 00 78 01 78 02").KeepsUnknown(""),
    Read<PBMakeUpData>("packed_look_of_ten", "0A 0A 00 00 00 00 00 00 00 00 00 00",
                       [](auto& r) { r.userData = std::vector<int32_t>(10, 0); }, TEN_DEFAULT_ENTRIES).KeepsUnknown(""),
    Read<PBFMRecordData>("a_field_after_the_last_is_kept", "50 01 08 34", [](auto& r) { r.category = 52; },
                         "08 34 10 00 50 01").KeepsUnknown("50 01"),
    Read<PBGetAccompanyInfoACK>("packed_event_lists", "3A 02 05 06 52 01 09",
                                [](auto& r) {
                                    // 3A and 52 are the packed tags of fields 7 and 10. On
                                    // writing, the five required zeros are interleaved with the
                                    // two lists by field number.
                                    r.event_list = {5, 6};
                                    r.date_events = {9};
                                }, "08 00 30 00 38 05 38 06 40 00 50 09 58 00 60 00").KeepsUnknown(""),
};
// RecordReads compares the decoded members, the unknown bytes and the bytes written again, so a
// field dropped on either way shows up.
RECORD_CASES(PhoneBlogRecords, RecordReads, PHONE_BLOG_READS);

// Enumeration values outside the defined ones stop the whole record, also when they sit in a
// nested post. A cleared mode or post type is such a value, so the required ones must be set
// before encoding. The player push is the exception, since its mode starts at ORDER and fails only
// when forced to zero.
const RecordCase PHONE_BLOG_WRITE_FAILURES[] = {
    WriteFails<PBMediaPlayerSetPlayModeACK>("fresh_mode_reply", [](auto&) {}, WireErrorCode::Enumeration),
    WriteFails<PBMediaPlayerNOTIFY>("mode_zero", [](auto& r) { r.mode = PBPlayMode{0}; }, WireErrorCode::Enumeration),
    WriteFails<PBWeiBoNOTIFY>("fresh_post_in_the_list", [](auto& r) { r.weibo = {MakeCleared<PBWeiBo>()}; },
                              WireErrorCode::Enumeration),
    WriteFails<PBWeiBoCommentPostREQ>("writer_three", [](auto& r) { r.comment = PostOf(7, PBWeiBoType{3}); },
                                      WireErrorCode::Enumeration),
};
// RecordWriteFailures also checks that no bytes are handed out, not even those of fields ahead of
// the bad one.
RECORD_CASES(PhoneBlogRecords, RecordWriteFailures, PHONE_BLOG_WRITE_FAILURES);

// The reader applies the same limits to incoming values: 10 00 is a post type of 0 and 08 03 a
// mode of 3, both undefined. Booleans are strict as well, so 10 02 is rejected instead of being
// taken as true.
const RecordCase PHONE_BLOG_READ_FAILURES[] = {
    ReadFails<PBWeiBo>("writer_zero", "08 07 10 00", WireErrorCode::Enumeration),
    ReadFails<PBWeiBoNOTIFY>("nested_writer_three", "0A 02 10 03", WireErrorCode::Enumeration),
    ReadFails<PBMediaPlayerNOTIFY>("mode_zero", "18 00", WireErrorCode::Enumeration),
    ReadFails<PBMediaPlayerSetPlayModeREQ>("mode_three", "08 03", WireErrorCode::Enumeration),
    ReadFails<PBAccompanySetoutACK>("history_flag_of_two", "10 02", WireErrorCode::InvalidBoolean),
};
// RecordReadFailures expects a null record along with the code, so the valid 08 07 at the start of
// writer_zero must not yield a partly filled post.
RECORD_CASES(PhoneBlogRecords, RecordReadFailures, PHONE_BLOG_READ_FAILURES);

}  // namespace phone_blog_records
}  // namespace recordcases
