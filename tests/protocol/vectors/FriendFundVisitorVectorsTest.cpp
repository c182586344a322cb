// Byte vectors of the friend operation and ranking records, the growth funds and the familiar
// visitors of the cafe, and of the bare friend operation value.

#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "protocol/vectors/GainedItems.h"
#include "protocol/vectors/RecordVectors.h"

using namespace tvrprotocol;
using namespace protocoltest;

namespace friend_fund_visitor_vectors {

// Fields 1 to 3 are written even at zero; the empty story list adds nothing. The same six bytes
// form the body of a nested fresh visitor, after 0A 06.
constexpr const char* FRESH_VISITOR = "08 00 10 00 18 00";

// Field 3 is not set here and stays 0, which is why 18 00 stands in each visitor body. Visitor(2,
// 0, {7}) gives 08 02 10 00 18 00 20 07. The stories are taken by value so that they can be moved
// into the record.
std::shared_ptr<FVisitor> Visitor(uint32_t id, uint32_t familiarity, std::vector<uint32_t> storys) {
    auto visitor = MakeCleared<FVisitor>();
    visitor->id = id;
    visitor->familiarity = familiarity;
    visitor->storys = std::move(storys);
    return visitor;
}

// The timestamp stays 0 but is still written, while days and daytime are left out at 0: Fund(2,
// {1}) gives 08 02 10 00 20 01.
std::shared_ptr<PBFundData> Fund(uint32_t id, std::vector<uint32_t> rewards) {
    auto fund = MakeCleared<PBFundData>();
    fund->id = id;
    fund->rewards = std::move(rewards);
    return fund;
}

// Records that carry an operation type need it set in the lambda, because a cleared one holds 0,
// which is no member and cannot be written; the failure cases further down cover that. Funds and
// visitors have no such field and can be written fresh.
const RecordCase VECTORS[] = {
    // Friend operations: the type is always written and must be a member.
    Vector<PBFriendOperateREQ>("operate_all_accept", [](auto& r) { r.type = PBFriendOperateType::ALLACCEPT; },
                               "08 0B"),
    Vector<PBFriendOperateREQ>("operate_friends_each_a_field", [](auto& r) {
        // Every name gets its own field 2, and the empty one is kept as 12 00 rather than dropped,
        // so the number of entries survives. The system type follows as 18 01.
        r.type = PBFriendOperateType::DELETE;
        r.friends = {"a", ""};
        r.system_type = 1;
    }, "08 03 12 01 61 12 00 18 01"),
    Vector<PBFriendOperateACK>("operate_ack_search", [](auto& r) { r.type = PBFriendOperateType::SEARCH; },
                               "08 01 18 00"),
    Vector<PBFriendOperateACK>("operate_ack_full", [](auto& r) {
        // The reply numbers its fields differently from the request: error_code is field 3 and is
        // written even at 0, as the search case shows with 18 00, while system_type moves to field
        // 4 and is left out at 0.
        r.type = PBFriendOperateType::APPLY;
        r.friends = {MakeCleared<PBFriend>()};
        // back() needs the entry added on the line above. With only the uid set, that friend is 0A
        // 01 61, three bytes after 12 03.
        r.friends.back()->uid = "a";
        r.error_code = 5;
        r.system_type = 1;
    }, "08 09 12 03 0A 01 61 18 05 20 01"),
    Vector<PBFriendApplyListNOTIFY>("apply_list_zero_writes_nothing", ""),
    Vector<PBFriendApplyListNOTIFY>("apply_list", [](auto& r) { r.num = 2; }, "08 02"),
    Vector<PBFriendGetCafeDataREQ>("get_cafe_null_uid", ""),
    Vector<PBFriendGetCafeDataREQ>("get_cafe_empty_uid", [](auto& r) { r.uid = ""; }, "0A 00"),
    Vector<PBFriendGetCafeACK>("get_cafe_ack_without_cafe", ""),
    // Rankings.
    Vector<PBRoleRank>("rank_without_user", "10 00 18 00"),
    Vector<PBRoleRank>("rank_full", [](auto& r) {
        // The user is present with an empty uid, so 0A 00 is nested inside 0A 02; without a user
        // field 1 is missing altogether. A score of 300 becomes AC 02, that is 44 plus 2 times
        // 128. The assist is written only because it is not 0.
        r.user = MakeCleared<PBFriend>();
        r.user->uid = "";
        r.rank = 1;
        r.score = 300;
        r.assist = 2;
    }, "0A 02 0A 00 10 01 18 AC 02 20 02"),
    Vector<PBFriendRankACK>("rank_ack_one_entry", [](auto& r) { r.list = {MakeCleared<PBRoleRank>()}; },
                            "08 00 12 04 10 00 18 00"),
    Vector<PBFriendRankREQ>("rank_req_zero", "08 00"),
    // Growth funds.
    Vector<PBFundData>("fund_fresh", "08 00 10 00"),
    Vector<PBFundData>("fund_rewards_unpacked", [](auto& r) { r.rewards = {1, 2}; }, "08 00 10 00 20 01 20 02")
        .AlsoReads("08 00 10 00 22 02 01 02")
        .AlsoReads("22 02 01 02"),
    Vector<PBFundData>("fund_full", [](auto& r) {
        // All five fields are set, so days and daytime appear too. The timestamp 1700000000 is
        // split into groups of 7 bits, lowest first, and takes five bytes: 80 E2 CF AA 06.
        r.id = 3;
        r.timestamp = 1700000000;
        r.days = 4;
        r.rewards = {1};
        r.daytime = 5;
    }, "08 03 10 80 E2 CF AA 06 18 04 20 01 28 05"),
    Vector<PBFundInfoACK>("fund_info_two", [](auto& r) { r.list = {Fund(1, {}), Fund(2, {1})}; },
                          "0A 04 08 01 10 00 0A 06 08 02 10 00 20 01"),
    Vector<PBFundInfoNotify>("fund_info_notify", [](auto& r) { r.data = Fund(0, {}); }, "0A 04 08 00 10 00"),
    Vector<PBFundAddNotify>("fund_add_with_items", [](auto& r) {
        // The fund body is four bytes and the item body six. The item's new flag is false by
        // default and adds no bytes.
        r.data = Fund(1, {});
        r.items = {GainedItem(1, 2, 3)};
    }, "0A 04 08 01 10 00 12 06 08 01 10 02 18 03"),
    Vector<PBFundInfoREQ>("fund_info_req_fresh", ""),
    Vector<PBFundRewardREQ>("fund_reward_req_zeros", "08 00 10 00"),
    Vector<PBFundRewardACK>("fund_reward_ack", [](auto& r) {
        // An item made of zeros still writes its three numbers, so the length is 06 and not 00.
        r.id = 1;
        r.rid = 2;
        r.items = {GainedItem(0, 0, 0)};
    }, "08 01 10 02 1A 06 08 00 10 00 18 00"),
    // Familiar visitors: one list, three single-visitor pushes that merge a repeated field.
    Vector<FVisitor>("visitor_fresh", FRESH_VISITOR),
    Vector<PBFVisitorInfoListNotify>("visitor_list_each_a_new_record", [](auto& r) {
        // Here field 1 is a list, so each occurrence adds a visitor: six bytes for the first,
        // eight for the second with its story 7. In the unlock, create and update pushes the
        // member is also called visitors but holds a single record. There a repeated field 1
        // overwrites the numbers and appends the stories: id 1 then 2 leaves 2, and stories 1 then
        // 2 leave {1, 2}.
        r.visitors = {Visitor(1, 0, {}), Visitor(2, 0, {7})};
    }, "0A 06 08 01 10 00 18 00 0A 08 08 02 10 00 18 00 20 07"),
    Vector<PBFVisitorUnlockNotify>("unlock_visitor_twice_merges", [](auto& r) { r.visitors = Visitor(2, 5, {1, 2}); },
                                   "0A 0A 08 02 10 05 18 00 20 01 20 02")
        .AlsoReads("0A 06 08 01 10 03 20 01 0A 06 08 02 10 05 20 02"),
    Vector<PBFVisitorCreateNewNotify>("create_visitor_twice_merges", [](auto& r) { r.visitors = Visitor(1, 0, {3, 4}); },
                                      "0A 0A 08 01 10 00 18 00 20 03 20 04")
        .AlsoReads("0A 04 08 01 20 03 0A 02 20 04"),
    Vector<PBFVisitorUpdateFamNotify>("update_visitor_twice_merges", [](auto& r) { r.visitors = Visitor(1, 9, {}); },
                                      "0A 06 08 01 10 09 18 00")
        .AlsoReads("0A 02 10 01 0A 04 08 01 10 09"),
    Vector<PBFVisitorMakeOrderREQ>("make_order_req_zero", "08 00"),
    Vector<PBFVisitorMakeOrderACK>("make_order_ack", [](auto& r) { r.visitor = Visitor(0, 0, {}); },
                                   "0A 06 08 00 10 00 18 00"),
    Vector<PBFVisitorCompleteOrderREQ>("complete_order_req", [](auto& r) { r.id = 4; }, "08 04"),
    Vector<PBFVisitorCompleteOrderACK>("complete_order_ack_without_visitor", ""),
    Vector<PBFVisitorCompleteStoryREQ>("complete_story_req_zeros", "08 00 10 00"),
    Vector<PBFVisitorCompleteStoryACK>("complete_story_ack", [](auto& r) { r.visitor = Visitor(3, 1, {5}); },
                                       "0A 08 08 03 10 01 18 00 20 05"),
};

RECORD_CASES(FriendFundVisitor, FriendFundVisitorVectors, VECTORS);

// Reading adds to what the record holds. Rewards {9} take the packed 1 and 2 and then the single
// 3, in wire order. For the unlock push, familiarity 3 is replaced by 4 and story 2 joins story 1,
// while the id, not sent, stays 1. An empty friend name is appended like any other.
const RecordCase MERGES[] = {
    Into<PBFundData>("rewards_append", [](auto& r) { r.rewards = {9}; }, "22 02 01 02 20 03",
                     [](auto& r) { r.rewards = {9, 1, 2, 3}; }),
    Into<PBFVisitorInfoListNotify>("visitors_append", [](auto& r) { r.visitors = {Visitor(1, 0, {})}; },
                                   "0A 02 08 02", [](auto& r) { r.visitors = {Visitor(1, 0, {}), Visitor(2, 0, {})}; }),
    Into<PBFVisitorUnlockNotify>("visitor_into_the_one_held", [](auto& r) { r.visitors = Visitor(1, 3, {1}); },
                                 "0A 04 10 04 20 02", [](auto& r) { r.visitors = Visitor(1, 4, {1, 2}); }),
    Into<PBFriendOperateREQ>("friends_append", [](auto& r) { r.friends = {"x"}; }, "12 01 61 12 00",
                             [](auto& r) { r.friends = {"x", "a", ""}; }),
};

RECORD_CASES(FriendFundVisitor, FriendFundVisitorMerges, MERGES);

// The expected bytes are what is already out when the write stops. The tag 08 goes first and the
// value is checked after it, so one byte remains and the message says position 1.
const RecordCase WRITE_FAILURES[] = {
    WriteFails<PBFriendOperateREQ>("operate_req_fresh_type_zero", [](auto&) {}, "08", WireErrorCode::Enumeration,
                                   "No wire-value is mapped to the enum tvrprotocol.PBFriendOperateType.0 at position 1"),
    WriteFails<PBFriendOperateREQ>("operate_req_type_ten", [](auto& r) { r.type = PBFriendOperateType{10}; }, "08",
                                   WireErrorCode::Enumeration,
                                   "No wire-value is mapped to the enum tvrprotocol.PBFriendOperateType.10 at position 1"),
    WriteFails<PBFriendOperateACK>("operate_ack_fresh_type_zero", [](auto&) {}, "08", WireErrorCode::Enumeration,
                                   "No wire-value is mapped to the enum tvrprotocol.PBFriendOperateType.0 at position 1"),
    WriteFails<PBFriendOperateACK>("operate_ack_type_twelve", [](auto& r) {
        // The cast builds a value outside the enum. The error code set next to it must not show up
        // in the output, because writing ends at field 1.
        r.type = PBFriendOperateType{12};
        r.error_code = 1;
    }, "08", WireErrorCode::Enumeration),
};

RECORD_CASES(FriendFundVisitor, FriendFundVisitorWriteFailures, WRITE_FAILURES);

// The reader refuses the same three values as the writer: 0, 10 and 12. Its message puts the enum
// name first and the wire value last, unlike that of the writer.
const RecordCase READ_FAILURES[] = {
    ReadFails<PBFriendOperateREQ>("operate_req_ten", "08 0A", WireErrorCode::Enumeration,
                                  "No tvrprotocol.PBFriendOperateType enum is mapped to the wire-value 10"),
    ReadFails<PBFriendOperateREQ>("operate_req_zero", "08 00", WireErrorCode::Enumeration,
                                  "No tvrprotocol.PBFriendOperateType enum is mapped to the wire-value 0"),
    ReadFails<PBFriendOperateACK>("operate_ack_twelve", "08 0C", WireErrorCode::Enumeration,
                                  "No tvrprotocol.PBFriendOperateType enum is mapped to the wire-value 12"),
};

RECORD_CASES(FriendFundVisitor, FriendFundVisitorReadFailures, READ_FAILURES);

// The members run from 1 to 9 and then 11, so ALLACCEPT is 08 0B. The three values of no member
// lie below the range, in the gap at 10 and above the end. A new member needs a pair here, and if
// it takes 10 or 12 the failure cases above must change as well.
const RecordCase ENUM_PAIRS[] = {
    Member("search", PBFriendOperateType::SEARCH, "08 01"),
    Member("request", PBFriendOperateType::REQUEST, "08 02"),
    Member("delete", PBFriendOperateType::DELETE, "08 03"),
    Member("forge", PBFriendOperateType::FORGE, "08 04"),
    Member("accept", PBFriendOperateType::ACCEPT, "08 05"),
    Member("refuse", PBFriendOperateType::REFUSE, "08 06"),
    Member("refresh", PBFriendOperateType::REFRESH, "08 07"),
    Member("recommend", PBFriendOperateType::RECOMMEND, "08 08"),
    Member("apply", PBFriendOperateType::APPLY, "08 09"),
    Member("all_accept", PBFriendOperateType::ALLACCEPT, "08 0B"),
    NoMember<PBFriendOperateType>("zero", 0),
    NoMember<PBFriendOperateType>("ten", 10),
    NoMember<PBFriendOperateType>("twelve", 12),
};

RECORD_CASES(FriendFundVisitor, FriendFundVisitorEnumPairs, ENUM_PAIRS);

}  // namespace friend_fund_visitor_vectors
