// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/FriendMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Pins down the shape of the friend, chat, mail and rank messages, so that a changed declaration
// disagrees with a literal written here. Each block default-constructs one message, compares the
// length of its field list with a number, then checks each field twice: its description through
// FieldIs, and the value that the untouched object holds. The blocks share no state, so their
// order is free. A change to a declaration needs the matching count, FieldIs line and initial
// value line to change with it. The string labels tie an expectation to its type or member.
TEST(RecordDeclarations, FriendMessages) {
    {
        // A const object with no initializer compiles only if the type has its own default
        // constructor or its members have defaults. A plain integer member added without either
        // would therefore stop this file from compiling, before any check runs. The inner braces
        // let each block reuse the name fresh.
        const PBFriend fresh;
        // The count covers what the field lines can't: they look only at the positions they name.
        // If a sixteenth field were appended to PBFriend, positions 0 to 14 would still match and
        // only this comparison would fail.
        ExpectDeclared(PBFriend::Fields::kCount == 15, "PBFriend", "field count");
        // The second argument is the position in the field list, counted from 0, and the third is
        // the field number, so uid sits at position 0 with number 1. The remaining arguments are
        // the member pointer, the C++ type and the mark. ExpectDeclared has to stay a function:
        // the bare commas between the template arguments would be split into separate arguments by
        // a macro such as EXPECT_TRUE.
        ExpectDeclared(FieldIs<PBFriend, 0, 1, &PBFriend::uid, NullableString, Required>(), "PBFriend.uid", "number, member, kind or mark");
        // A Required string starts out absent, not empty, so a sender that never set it can be
        // told apart from one that set an empty text. Comparing with std::nullopt holds only for
        // the absent state; an empty string would fail here.
        ExpectDeclared(fresh.uid == std::nullopt, "PBFriend.uid", "initial value");
        ExpectDeclared(FieldIs<PBFriend, 1, 2, &PBFriend::name, NullableString, Plain>(), "PBFriend.name", "number, member, kind or mark");
        // A Plain string has the same type as a Required one but starts as a present, empty text.
        // An absent value doesn't compare equal to "", so this line also fails if the default is
        // dropped. Moving a string between Required and Plain therefore means changing both of its
        // lines.
        ExpectDeclared(fresh.name == "", "PBFriend.name", "initial value");
        // For numbers the mark leaves no trace in the initial value: Required and Plain integers
        // both start at 0 in these checks. Only the FieldIs line notices when the mark of a number
        // changes.
        ExpectDeclared(FieldIs<PBFriend, 2, 3, &PBFriend::level, uint32_t, Plain>(), "PBFriend.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "PBFriend.level", "initial value");
        ExpectDeclared(FieldIs<PBFriend, 3, 4, &PBFriend::sign, NullableString, Plain>(), "PBFriend.sign", "number, member, kind or mark");
        ExpectDeclared(fresh.sign == "", "PBFriend.sign", "initial value");
        ExpectDeclared(FieldIs<PBFriend, 4, 5, &PBFriend::last_logout_time, uint32_t, Plain>(), "PBFriend.last_logout_time", "number, member, kind or mark");
        ExpectDeclared(fresh.last_logout_time == 0, "PBFriend.last_logout_time", "initial value");
        ExpectDeclared(FieldIs<PBFriend, 5, 6, &PBFriend::online, bool, Plain>(), "PBFriend.online", "number, member, kind or mark");
        ExpectDeclared(fresh.online == false, "PBFriend.online", "initial value");
        // Nested messages are held through shared_ptr and start as null, so a fresh PBFriend owns
        // no PBAvatar. Code that reads the member has to test the pointer first; a default-built
        // PBAvatar here would fail the next check.
        ExpectDeclared(FieldIs<PBFriend, 6, 7, &PBFriend::avatar, std::shared_ptr<PBAvatar>, Plain>(), "PBFriend.avatar", "number, member, kind or mark");
        ExpectDeclared(fresh.avatar == nullptr, "PBFriend.avatar", "initial value");
        // From here to rank_value, numbers 8 to 14, seven neighbouring fields share the type
        // uint32_t and the initial value 0. If two of them swapped numbers, the count, types and
        // initial values would all still agree. The member pointer in each FieldIs line is what
        // exposes the swap.
        ExpectDeclared(FieldIs<PBFriend, 7, 8, &PBFriend::unreadChatMsgNum, uint32_t, Plain>(), "PBFriend.unreadChatMsgNum", "number, member, kind or mark");
        ExpectDeclared(fresh.unreadChatMsgNum == 0, "PBFriend.unreadChatMsgNum", "initial value");
        ExpectDeclared(FieldIs<PBFriend, 8, 9, &PBFriend::cafeLv, uint32_t, Plain>(), "PBFriend.cafeLv", "number, member, kind or mark");
        ExpectDeclared(fresh.cafeLv == 0, "PBFriend.cafeLv", "initial value");
        ExpectDeclared(FieldIs<PBFriend, 9, 10, &PBFriend::popularityLv, uint32_t, Plain>(), "PBFriend.popularityLv", "number, member, kind or mark");
        ExpectDeclared(fresh.popularityLv == 0, "PBFriend.popularityLv", "initial value");
        ExpectDeclared(FieldIs<PBFriend, 10, 11, &PBFriend::luxuryLv, uint32_t, Plain>(), "PBFriend.luxuryLv", "number, member, kind or mark");
        ExpectDeclared(fresh.luxuryLv == 0, "PBFriend.luxuryLv", "initial value");
        ExpectDeclared(FieldIs<PBFriend, 11, 12, &PBFriend::interviewTimes, uint32_t, Plain>(), "PBFriend.interviewTimes", "number, member, kind or mark");
        ExpectDeclared(fresh.interviewTimes == 0, "PBFriend.interviewTimes", "initial value");
        ExpectDeclared(FieldIs<PBFriend, 12, 13, &PBFriend::rank_assist, uint32_t, Plain>(), "PBFriend.rank_assist", "number, member, kind or mark");
        ExpectDeclared(fresh.rank_assist == 0, "PBFriend.rank_assist", "initial value");
        ExpectDeclared(FieldIs<PBFriend, 13, 14, &PBFriend::rank_value, uint32_t, Plain>(), "PBFriend.rank_value", "number, member, kind or mark");
        ExpectDeclared(fresh.rank_value == 0, "PBFriend.rank_value", "initial value");
        // Position 14 is the last one for a count of 15, since positions start at 0. A field added
        // after prayCard would take position 15 and raise the count to 16.
        ExpectDeclared(FieldIs<PBFriend, 14, 15, &PBFriend::prayCard, std::shared_ptr<PBItem>, Plain>(), "PBFriend.prayCard", "number, member, kind or mark");
        ExpectDeclared(fresh.prayCard == nullptr, "PBFriend.prayCard", "initial value");
    }
    {
        // With no fields there is no member to read, but declaring the object still makes the
        // compiler prove that the message can be default-constructed.
        const PBRequestFriendDataREQ fresh;
        // An empty message still carries a field list, of length 0. The first field given to this
        // request would turn the count to 1 and fail here, as a reminder to add its two field
        // lines.
        ExpectDeclared(PBRequestFriendDataREQ::Fields::kCount == 0, "PBRequestFriendDataREQ", "field count");
    }
    {
        const PBRequestFriendDataACK fresh;
        ExpectDeclared(PBRequestFriendDataACK::Fields::kCount == 2, "PBRequestFriendDataACK", "field count");
        // friendList and applyList have the same element type, mark and empty start. Only number
        // and member distinguish them, 1 for friendList and 2 for applyList, so exchanging the
        // numbers would put entries into the wrong list without any type error.
        ExpectDeclared(FieldIs<PBRequestFriendDataACK, 0, 1, &PBRequestFriendDataACK::friendList, std::vector<std::shared_ptr<PBFriend>>, Plain>(), "PBRequestFriendDataACK.friendList", "number, member, kind or mark");
        // An unset list is an empty vector, so there is no separate absent state as there is for
        // strings and nested messages. A reader can loop over it without a test, but the
        // individual elements are pointers.
        ExpectDeclared(fresh.friendList.empty(), "PBRequestFriendDataACK.friendList", "initial value");
        ExpectDeclared(FieldIs<PBRequestFriendDataACK, 1, 2, &PBRequestFriendDataACK::applyList, std::vector<std::shared_ptr<PBFriend>>, Plain>(), "PBRequestFriendDataACK.applyList", "number, member, kind or mark");
        ExpectDeclared(fresh.applyList.empty(), "PBRequestFriendDataACK.applyList", "initial value");
    }
    {
        const PBFriendOperateREQ fresh;
        ExpectDeclared(PBFriendOperateREQ::Fields::kCount == 3, "PBFriendOperateREQ", "field count");
        ExpectDeclared(FieldIs<PBFriendOperateREQ, 0, 1, &PBFriendOperateREQ::type, PBFriendOperateType, Required>(), "PBFriendOperateREQ.type", "number, member, kind or mark");
        // PBFriendOperateType{} is value-initialized, which for an enum means the value 0 whether
        // or not an enumerator has it. Writing it this way keeps the check free of any enumerator
        // name, so renaming or reordering enumerators doesn't touch this line.
        ExpectDeclared(fresh.type == PBFriendOperateType{}, "PBFriendOperateREQ.type", "initial value");
        // The request names friends by plain std::string, while the reply's member of the same
        // name holds PBFriend objects. The elements are std::string rather than NullableString, so
        // a list entry can be empty but not absent.
        ExpectDeclared(FieldIs<PBFriendOperateREQ, 1, 2, &PBFriendOperateREQ::friends, std::vector<std::string>, Plain>(), "PBFriendOperateREQ.friends", "number, member, kind or mark");
        ExpectDeclared(fresh.friends.empty(), "PBFriendOperateREQ.friends", "initial value");
        ExpectDeclared(FieldIs<PBFriendOperateREQ, 2, 3, &PBFriendOperateREQ::system_type, uint32_t, Plain>(), "PBFriendOperateREQ.system_type", "number, member, kind or mark");
        ExpectDeclared(fresh.system_type == 0, "PBFriendOperateREQ.system_type", "initial value");
    }
    {
        const PBFriendOperateACK fresh;
        ExpectDeclared(PBFriendOperateACK::Fields::kCount == 4, "PBFriendOperateACK", "field count");
        ExpectDeclared(FieldIs<PBFriendOperateACK, 0, 1, &PBFriendOperateACK::type, PBFriendOperateType, Required>(), "PBFriendOperateACK.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == PBFriendOperateType{}, "PBFriendOperateACK.type", "initial value");
        ExpectDeclared(FieldIs<PBFriendOperateACK, 1, 2, &PBFriendOperateACK::friends, std::vector<std::shared_ptr<PBFriend>>, Plain>(), "PBFriendOperateACK.friends", "number, member, kind or mark");
        ExpectDeclared(fresh.friends.empty(), "PBFriendOperateACK.friends", "initial value");
        // error_code takes number 3 in the reply, which pushes system_type to 4, while the request
        // has system_type at 3. The same member name thus has different numbers in the two
        // directions, so the request's numbering can't be copied to the reply. Being Required
        // doesn't change its starting value of 0.
        ExpectDeclared(FieldIs<PBFriendOperateACK, 2, 3, &PBFriendOperateACK::error_code, uint32_t, Required>(), "PBFriendOperateACK.error_code", "number, member, kind or mark");
        ExpectDeclared(fresh.error_code == 0, "PBFriendOperateACK.error_code", "initial value");
        ExpectDeclared(FieldIs<PBFriendOperateACK, 3, 4, &PBFriendOperateACK::system_type, uint32_t, Plain>(), "PBFriendOperateACK.system_type", "number, member, kind or mark");
        ExpectDeclared(fresh.system_type == 0, "PBFriendOperateACK.system_type", "initial value");
    }
    {
        const PBFriendApplyListNOTIFY fresh;
        ExpectDeclared(PBFriendApplyListNOTIFY::Fields::kCount == 1, "PBFriendApplyListNOTIFY", "field count");
        // This count is signed, unlike most numbers in this family. The initial value check can't
        // see the difference, because 0 compares equal in both types; the int32_t argument here is
        // what holds the type in place.
        ExpectDeclared(FieldIs<PBFriendApplyListNOTIFY, 0, 1, &PBFriendApplyListNOTIFY::num, int32_t, Plain>(), "PBFriendApplyListNOTIFY.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBFriendApplyListNOTIFY.num", "initial value");
    }
    {
        const PBFriendGetCafeDataREQ fresh;
        ExpectDeclared(PBFriendGetCafeDataREQ::Fields::kCount == 1, "PBFriendGetCafeDataREQ", "field count");
        // The request's single field is a Required string, so a freshly built request is
        // incomplete until uid is assigned: its starting state is absent, as the next line
        // confirms.
        ExpectDeclared(FieldIs<PBFriendGetCafeDataREQ, 0, 1, &PBFriendGetCafeDataREQ::uid, NullableString, Required>(), "PBFriendGetCafeDataREQ.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "PBFriendGetCafeDataREQ.uid", "initial value");
    }
    {
        const PBFriendGetCafeACK fresh;
        ExpectDeclared(PBFriendGetCafeACK::Fields::kCount == 1, "PBFriendGetCafeACK", "field count");
        // The reply's only field is Plain and starts as null, so a reply without cafe data is a
        // valid state of the object. Whoever handles it must check cafe before following the
        // pointer.
        ExpectDeclared(FieldIs<PBFriendGetCafeACK, 0, 1, &PBFriendGetCafeACK::cafe, std::shared_ptr<PBCafeData>, Plain>(), "PBFriendGetCafeACK.cafe", "number, member, kind or mark");
        ExpectDeclared(fresh.cafe == nullptr, "PBFriendGetCafeACK.cafe", "initial value");
    }
    {
        const PBChatMsg fresh;
        ExpectDeclared(PBChatMsg::Fields::kCount == 4, "PBChatMsg", "field count");
        // Only the uid of a chat message is Required. The text, time and read flag are Plain and
        // start as empty, 0 and false, so a message with nothing but its uid set holds definite
        // values throughout.
        ExpectDeclared(FieldIs<PBChatMsg, 0, 1, &PBChatMsg::uid, NullableString, Required>(), "PBChatMsg.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "PBChatMsg.uid", "initial value");
        ExpectDeclared(FieldIs<PBChatMsg, 1, 2, &PBChatMsg::content, NullableString, Plain>(), "PBChatMsg.content", "number, member, kind or mark");
        ExpectDeclared(fresh.content == "", "PBChatMsg.content", "initial value");
        ExpectDeclared(FieldIs<PBChatMsg, 2, 3, &PBChatMsg::timestamp, uint32_t, Plain>(), "PBChatMsg.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBChatMsg.timestamp", "initial value");
        ExpectDeclared(FieldIs<PBChatMsg, 3, 4, &PBChatMsg::isRead, bool, Plain>(), "PBChatMsg.isRead", "number, member, kind or mark");
        ExpectDeclared(fresh.isRead == false, "PBChatMsg.isRead", "initial value");
    }
    {
        const PBChatGetRecordREQ fresh;
        ExpectDeclared(PBChatGetRecordREQ::Fields::kCount == 1, "PBChatGetRecordREQ", "field count");
        ExpectDeclared(FieldIs<PBChatGetRecordREQ, 0, 1, &PBChatGetRecordREQ::friendUid, NullableString, Required>(), "PBChatGetRecordREQ.friendUid", "number, member, kind or mark");
        ExpectDeclared(fresh.friendUid == std::nullopt, "PBChatGetRecordREQ.friendUid", "initial value");
    }
    {
        const PBChatGetRecordACK fresh;
        ExpectDeclared(PBChatGetRecordACK::Fields::kCount == 2, "PBChatGetRecordACK", "field count");
        // friendUid is Required in the reply as well as in the request, with the same number 1, so
        // a reply can be matched to the conversation it belongs to even when its records list is
        // empty.
        ExpectDeclared(FieldIs<PBChatGetRecordACK, 0, 1, &PBChatGetRecordACK::friendUid, NullableString, Required>(), "PBChatGetRecordACK.friendUid", "number, member, kind or mark");
        ExpectDeclared(fresh.friendUid == std::nullopt, "PBChatGetRecordACK.friendUid", "initial value");
        ExpectDeclared(FieldIs<PBChatGetRecordACK, 1, 2, &PBChatGetRecordACK::records, std::vector<std::shared_ptr<PBChatMsg>>, Plain>(), "PBChatGetRecordACK.records", "number, member, kind or mark");
        ExpectDeclared(fresh.records.empty(), "PBChatGetRecordACK.records", "initial value");
    }
    {
        const PBChatSendREQ fresh;
        ExpectDeclared(PBChatSendREQ::Fields::kCount == 2, "PBChatSendREQ", "field count");
        // Numbering starts at 2 here: position 0 carries number 2 and position 1 carries number 3,
        // with a count of 2. Position and number are separate arguments for this reason.
        // Renumbering the fields to 1 and 2 to look tidy would change what the numbers mean to the
        // other side and fail both FieldIs lines.
        ExpectDeclared(FieldIs<PBChatSendREQ, 0, 2, &PBChatSendREQ::content, NullableString, Required>(), "PBChatSendREQ.content", "number, member, kind or mark");
        // The same member name behaves differently in PBChatMsg: there content is Plain and starts
        // as an empty text, here it is Required and starts absent. Copying an unset content from
        // this request into a PBChatMsg would carry over an absent string.
        ExpectDeclared(fresh.content == std::nullopt, "PBChatSendREQ.content", "initial value");
        ExpectDeclared(FieldIs<PBChatSendREQ, 1, 3, &PBChatSendREQ::receiverId, NullableString, Plain>(), "PBChatSendREQ.receiverId", "number, member, kind or mark");
        ExpectDeclared(fresh.receiverId == "", "PBChatSendREQ.receiverId", "initial value");
    }
    {
        const PBChatSendACK fresh;
        ExpectDeclared(PBChatSendACK::Fields::kCount == 3, "PBChatSendACK", "field count");
        ExpectDeclared(FieldIs<PBChatSendACK, 0, 1, &PBChatSendACK::code, uint32_t, Required>(), "PBChatSendACK.code", "number, member, kind or mark");
        ExpectDeclared(fresh.code == 0, "PBChatSendACK.code", "initial value");
        ExpectDeclared(FieldIs<PBChatSendACK, 1, 2, &PBChatSendACK::msg, std::shared_ptr<PBChatMsg>, Plain>(), "PBChatSendACK.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "PBChatSendACK.msg", "initial value");
        // msg and banInfo are separate Plain pointers that both start as null, and nothing in the
        // declaration ties them to code. Neither may be assumed present from the other being null.
        ExpectDeclared(FieldIs<PBChatSendACK, 2, 3, &PBChatSendACK::banInfo, std::shared_ptr<PBChatBanInfo>, Plain>(), "PBChatSendACK.banInfo", "number, member, kind or mark");
        ExpectDeclared(fresh.banInfo == nullptr, "PBChatSendACK.banInfo", "initial value");
    }
    {
        const PBChatBanInfo fresh;
        ExpectDeclared(PBChatBanInfo::Fields::kCount == 2, "PBChatBanInfo", "field count");
        ExpectDeclared(FieldIs<PBChatBanInfo, 0, 1, &PBChatBanInfo::reason, NullableString, Plain>(), "PBChatBanInfo.reason", "number, member, kind or mark");
        ExpectDeclared(fresh.reason == "", "PBChatBanInfo.reason", "initial value");
        // time is signed, while the timestamps in the chat messages are uint32_t. Moving a value
        // between the two needs a conversion, and one above 2147483647 doesn't fit here.
        ExpectDeclared(FieldIs<PBChatBanInfo, 1, 2, &PBChatBanInfo::time, int32_t, Plain>(), "PBChatBanInfo.time", "number, member, kind or mark");
        ExpectDeclared(fresh.time == 0, "PBChatBanInfo.time", "initial value");
    }
    {
        const PBChatMsgNOTIFY fresh;
        ExpectDeclared(PBChatMsgNOTIFY::Fields::kCount == 1, "PBChatMsgNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBChatMsgNOTIFY, 0, 1, &PBChatMsgNOTIFY::msg, std::shared_ptr<PBChatMsg>, Plain>(), "PBChatMsgNOTIFY.msg", "number, member, kind or mark");
        ExpectDeclared(fresh.msg == nullptr, "PBChatMsgNOTIFY.msg", "initial value");
    }
    {
        const PBChatMsgReadREQ fresh;
        ExpectDeclared(PBChatMsgReadREQ::Fields::kCount == 1, "PBChatMsgReadREQ", "field count");
        // Request and reply have the same single field, number 1 and Required. They remain
        // separate types, so each gets its own block; a change made to one of them alone fails
        // only in that block.
        ExpectDeclared(FieldIs<PBChatMsgReadREQ, 0, 1, &PBChatMsgReadREQ::friendUid, NullableString, Required>(), "PBChatMsgReadREQ.friendUid", "number, member, kind or mark");
        ExpectDeclared(fresh.friendUid == std::nullopt, "PBChatMsgReadREQ.friendUid", "initial value");
    }
    {
        const PBChatMsgReadACK fresh;
        ExpectDeclared(PBChatMsgReadACK::Fields::kCount == 1, "PBChatMsgReadACK", "field count");
        ExpectDeclared(FieldIs<PBChatMsgReadACK, 0, 1, &PBChatMsgReadACK::friendUid, NullableString, Required>(), "PBChatMsgReadACK.friendUid", "number, member, kind or mark");
        ExpectDeclared(fresh.friendUid == std::nullopt, "PBChatMsgReadACK.friendUid", "initial value");
    }
    {
        const PBChatUnreadNONIFY fresh;
        ExpectDeclared(PBChatUnreadNONIFY::Fields::kCount == 1, "PBChatUnreadNONIFY", "field count");
        ExpectDeclared(FieldIs<PBChatUnreadNONIFY, 0, 1, &PBChatUnreadNONIFY::hasUnreadChatMsg, bool, Plain>(), "PBChatUnreadNONIFY.hasUnreadChatMsg", "number, member, kind or mark");
        ExpectDeclared(fresh.hasUnreadChatMsg == false, "PBChatUnreadNONIFY.hasUnreadChatMsg", "initial value");
    }
    {
        const PBChatTime fresh;
        ExpectDeclared(PBChatTime::Fields::kCount == 2, "PBChatTime", "field count");
        ExpectDeclared(FieldIs<PBChatTime, 0, 1, &PBChatTime::uid, NullableString, Required>(), "PBChatTime.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == std::nullopt, "PBChatTime.uid", "initial value");
        // timestamp is Required here but Plain in PBChatMsg, with the same number 2 against 3
        // there. As both start at 0, the default can't reveal which mark is in force.
        ExpectDeclared(FieldIs<PBChatTime, 1, 2, &PBChatTime::timestamp, uint32_t, Required>(), "PBChatTime.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBChatTime.timestamp", "initial value");
    }
    {
        const PBChatGetTimeREQ fresh;
        ExpectDeclared(PBChatGetTimeREQ::Fields::kCount == 0, "PBChatGetTimeREQ", "field count");
    }
    {
        const PBChatGetTimeACK fresh;
        ExpectDeclared(PBChatGetTimeACK::Fields::kCount == 1, "PBChatGetTimeACK", "field count");
        // Times arrive as a list of PBChatTime entries rather than as a map, so the declaration
        // itself doesn't rule out two entries with the same uid.
        ExpectDeclared(FieldIs<PBChatGetTimeACK, 0, 1, &PBChatGetTimeACK::chatTimestamps, std::vector<std::shared_ptr<PBChatTime>>, Plain>(), "PBChatGetTimeACK.chatTimestamps", "number, member, kind or mark");
        ExpectDeclared(fresh.chatTimestamps.empty(), "PBChatGetTimeACK.chatTimestamps", "initial value");
    }
    {
        const PBMailData fresh;
        ExpectDeclared(PBMailData::Fields::kCount == 8, "PBMailData", "field count");
        // sid is 64 bits wide while id is 32. The mail requests and replies below carry lists of
        // uint64_t, so narrowing sid here would cut off values above 4294967295 when they are
        // compared with those lists.
        ExpectDeclared(FieldIs<PBMailData, 0, 1, &PBMailData::sid, uint64_t, Required>(), "PBMailData.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBMailData.sid", "initial value");
        ExpectDeclared(FieldIs<PBMailData, 1, 2, &PBMailData::id, uint32_t, Required>(), "PBMailData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBMailData.id", "initial value");
        ExpectDeclared(FieldIs<PBMailData, 2, 3, &PBMailData::timestamp, uint32_t, Required>(), "PBMailData.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBMailData.timestamp", "initial value");
        // The Required run ends at number 3; from deadline on the fields are Plain. An unset
        // deadline reads as 0, the same as one explicitly set to 0, so the member alone can't tell
        // the two cases apart.
        ExpectDeclared(FieldIs<PBMailData, 3, 4, &PBMailData::deadline, uint32_t, Plain>(), "PBMailData.deadline", "number, member, kind or mark");
        ExpectDeclared(fresh.deadline == 0, "PBMailData.deadline", "initial value");
        ExpectDeclared(FieldIs<PBMailData, 4, 5, &PBMailData::title, NullableString, Plain>(), "PBMailData.title", "number, member, kind or mark");
        ExpectDeclared(fresh.title == "", "PBMailData.title", "initial value");
        ExpectDeclared(FieldIs<PBMailData, 5, 6, &PBMailData::content, NullableString, Plain>(), "PBMailData.content", "number, member, kind or mark");
        ExpectDeclared(fresh.content == "", "PBMailData.content", "initial value");
        // The element type is declared inside PBMailData, so it has to be named with its outer
        // type. FieldIs checks only that the list holds this type; the fields of an element are
        // covered by the block that follows.
        ExpectDeclared(FieldIs<PBMailData, 6, 7, &PBMailData::items, std::vector<std::shared_ptr<PBMailData::PBMailItemData>>, Plain>(), "PBMailData.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBMailData.items", "initial value");
        ExpectDeclared(FieldIs<PBMailData, 7, 8, &PBMailData::status, uint32_t, Plain>(), "PBMailData.status", "number, member, kind or mark");
        ExpectDeclared(fresh.status == 0, "PBMailData.status", "initial value");
    }
    {
        // The nested type is a message of its own with its own field list, so its count and
        // numbers start afresh and don't add to the 8 of PBMailData. Its label joins the two names
        // with a dot.
        const PBMailData::PBMailItemData fresh;
        ExpectDeclared(PBMailData::PBMailItemData::Fields::kCount == 3, "PBMailData.PBMailItemData", "field count");
        ExpectDeclared(FieldIs<PBMailData::PBMailItemData, 0, 1, &PBMailData::PBMailItemData::category, uint32_t, Required>(), "PBMailData.PBMailItemData.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBMailData.PBMailItemData.category", "initial value");
        ExpectDeclared(FieldIs<PBMailData::PBMailItemData, 1, 2, &PBMailData::PBMailItemData::id, uint32_t, Plain>(), "PBMailData.PBMailItemData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBMailData.PBMailItemData.id", "initial value");
        ExpectDeclared(FieldIs<PBMailData::PBMailItemData, 2, 3, &PBMailData::PBMailItemData::num, uint32_t, Plain>(), "PBMailData.PBMailItemData.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBMailData.PBMailItemData.num", "initial value");
    }
    {
        const PBMailInitREQ fresh;
        ExpectDeclared(PBMailInitREQ::Fields::kCount == 0, "PBMailInitREQ", "field count");
    }
    {
        const PBMailInitACK fresh;
        ExpectDeclared(PBMailInitACK::Fields::kCount == 1, "PBMailInitACK", "field count");
        // This list has the same number, type and mark in PBMailInitACK, PBMailInitNOTIFY and
        // PBMailAddNOTIFY. The three can't be told apart by their content, so a receiver has to go
        // by the message type.
        ExpectDeclared(FieldIs<PBMailInitACK, 0, 1, &PBMailInitACK::mails, std::vector<std::shared_ptr<PBMailData>>, Plain>(), "PBMailInitACK.mails", "number, member, kind or mark");
        ExpectDeclared(fresh.mails.empty(), "PBMailInitACK.mails", "initial value");
    }
    {
        const PBMailInitNOTIFY fresh;
        ExpectDeclared(PBMailInitNOTIFY::Fields::kCount == 1, "PBMailInitNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBMailInitNOTIFY, 0, 1, &PBMailInitNOTIFY::mails, std::vector<std::shared_ptr<PBMailData>>, Plain>(), "PBMailInitNOTIFY.mails", "number, member, kind or mark");
        ExpectDeclared(fresh.mails.empty(), "PBMailInitNOTIFY.mails", "initial value");
    }
    {
        const PBMailAddNOTIFY fresh;
        ExpectDeclared(PBMailAddNOTIFY::Fields::kCount == 1, "PBMailAddNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBMailAddNOTIFY, 0, 1, &PBMailAddNOTIFY::mails, std::vector<std::shared_ptr<PBMailData>>, Plain>(), "PBMailAddNOTIFY.mails", "number, member, kind or mark");
        ExpectDeclared(fresh.mails.empty(), "PBMailAddNOTIFY.mails", "initial value");
    }
    {
        const PBMailModifyNOTIFY fresh;
        ExpectDeclared(PBMailModifyNOTIFY::Fields::kCount == 1, "PBMailModifyNOTIFY", "field count");
        // Here a single PBMailData pointer replaces the list used by the neighbouring mail
        // messages. Its unset state is therefore null rather than an empty vector, and it needs a
        // null test instead of a loop.
        ExpectDeclared(FieldIs<PBMailModifyNOTIFY, 0, 1, &PBMailModifyNOTIFY::mail, std::shared_ptr<PBMailData>, Plain>(), "PBMailModifyNOTIFY.mail", "number, member, kind or mark");
        ExpectDeclared(fresh.mail == nullptr, "PBMailModifyNOTIFY.mail", "initial value");
    }
    {
        const PBMailUnreadNOTIFY fresh;
        ExpectDeclared(PBMailUnreadNOTIFY::Fields::kCount == 1, "PBMailUnreadNOTIFY", "field count");
        // Signed like the num of PBFriendApplyListNOTIFY, but Required where that one is Plain.
        // Both begin at 0, so the mark is guarded by this line alone.
        ExpectDeclared(FieldIs<PBMailUnreadNOTIFY, 0, 1, &PBMailUnreadNOTIFY::num, int32_t, Required>(), "PBMailUnreadNOTIFY.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBMailUnreadNOTIFY.num", "initial value");
    }
    {
        const PBMailReadREQ fresh;
        ExpectDeclared(PBMailReadREQ::Fields::kCount == 1, "PBMailReadREQ", "field count");
        ExpectDeclared(FieldIs<PBMailReadREQ, 0, 1, &PBMailReadREQ::sids, std::vector<uint64_t>, Plain>(), "PBMailReadREQ.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "PBMailReadREQ.sids", "initial value");
    }
    {
        const PBMailReadACK fresh;
        ExpectDeclared(PBMailReadACK::Fields::kCount == 1, "PBMailReadACK", "field count");
        // The only field of this reply has number 2 at position 0; number 1 isn't used. A count of
        // 1 therefore doesn't imply number 1, and the request above does use 1 for its sids.
        ExpectDeclared(FieldIs<PBMailReadACK, 0, 2, &PBMailReadACK::succeed, std::vector<uint64_t>, Plain>(), "PBMailReadACK.succeed", "number, member, kind or mark");
        ExpectDeclared(fresh.succeed.empty(), "PBMailReadACK.succeed", "initial value");
    }
    {
        const PBMailRemoveREQ fresh;
        ExpectDeclared(PBMailRemoveREQ::Fields::kCount == 1, "PBMailRemoveREQ", "field count");
        ExpectDeclared(FieldIs<PBMailRemoveREQ, 0, 1, &PBMailRemoveREQ::sids, std::vector<uint64_t>, Plain>(), "PBMailRemoveREQ.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "PBMailRemoveREQ.sids", "initial value");
    }
    {
        const PBMailRemoveACK fresh;
        ExpectDeclared(PBMailRemoveACK::Fields::kCount == 1, "PBMailRemoveACK", "field count");
        // Same layout as PBMailReadACK: one field, number 2. In the three mail replies with a
        // succeed list the number is 2 each time, and only PBMailRewardACK also fills number 1,
        // with ret.
        ExpectDeclared(FieldIs<PBMailRemoveACK, 0, 2, &PBMailRemoveACK::succeed, std::vector<uint64_t>, Plain>(), "PBMailRemoveACK.succeed", "number, member, kind or mark");
        ExpectDeclared(fresh.succeed.empty(), "PBMailRemoveACK.succeed", "initial value");
    }
    {
        const PBMailRewardREQ fresh;
        ExpectDeclared(PBMailRewardREQ::Fields::kCount == 1, "PBMailRewardREQ", "field count");
        ExpectDeclared(FieldIs<PBMailRewardREQ, 0, 1, &PBMailRewardREQ::sids, std::vector<uint64_t>, Plain>(), "PBMailRewardREQ.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "PBMailRewardREQ.sids", "initial value");
    }
    {
        const PBMailRewardACK fresh;
        ExpectDeclared(PBMailRewardACK::Fields::kCount == 2, "PBMailRewardACK", "field count");
        ExpectDeclared(FieldIs<PBMailRewardACK, 0, 1, &PBMailRewardACK::ret, uint32_t, Plain>(), "PBMailRewardACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PBMailRewardACK.ret", "initial value");
        // With ret before it, succeed moves to position 1 but keeps number 2. The shift shows why
        // the two values are checked separately: adding a field in front changes the position
        // without changing the number.
        ExpectDeclared(FieldIs<PBMailRewardACK, 1, 2, &PBMailRewardACK::succeed, std::vector<uint64_t>, Plain>(), "PBMailRewardACK.succeed", "number, member, kind or mark");
        ExpectDeclared(fresh.succeed.empty(), "PBMailRewardACK.succeed", "initial value");
    }
    {
        const PBMailRewardNOTIFY fresh;
        ExpectDeclared(PBMailRewardNOTIFY::Fields::kCount == 2, "PBMailRewardNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBMailRewardNOTIFY, 0, 1, &PBMailRewardNOTIFY::sid, uint64_t, Required>(), "PBMailRewardNOTIFY.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBMailRewardNOTIFY.sid", "initial value");
        // The elements are PBItemDis, not the PBItem that PBFriend uses for prayCard. The two are
        // distinct types, so the lists of rewards can't take a prayCard pointer as it stands.
        ExpectDeclared(FieldIs<PBMailRewardNOTIFY, 1, 2, &PBMailRewardNOTIFY::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBMailRewardNOTIFY.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBMailRewardNOTIFY.items", "initial value");
    }
    {
        const PBRoleRank fresh;
        ExpectDeclared(PBRoleRank::Fields::kCount == 4, "PBRoleRank", "field count");
        // user is a Plain pointer to the same PBFriend type that the friend lists hold, so a rank
        // entry may exist without one. rank and score are Required and, sharing a type, are kept
        // apart only by their member pointers and the numbers 2 and 3.
        ExpectDeclared(FieldIs<PBRoleRank, 0, 1, &PBRoleRank::user, std::shared_ptr<PBFriend>, Plain>(), "PBRoleRank.user", "number, member, kind or mark");
        ExpectDeclared(fresh.user == nullptr, "PBRoleRank.user", "initial value");
        ExpectDeclared(FieldIs<PBRoleRank, 1, 2, &PBRoleRank::rank, uint32_t, Required>(), "PBRoleRank.rank", "number, member, kind or mark");
        ExpectDeclared(fresh.rank == 0, "PBRoleRank.rank", "initial value");
        ExpectDeclared(FieldIs<PBRoleRank, 2, 3, &PBRoleRank::score, uint32_t, Required>(), "PBRoleRank.score", "number, member, kind or mark");
        ExpectDeclared(fresh.score == 0, "PBRoleRank.score", "initial value");
        ExpectDeclared(FieldIs<PBRoleRank, 3, 4, &PBRoleRank::assist, uint32_t, Plain>(), "PBRoleRank.assist", "number, member, kind or mark");
        ExpectDeclared(fresh.assist == 0, "PBRoleRank.assist", "initial value");
    }
    {
        const PBRankInfoREQ fresh;
        ExpectDeclared(PBRankInfoREQ::Fields::kCount == 1, "PBRankInfoREQ", "field count");
        ExpectDeclared(FieldIs<PBRankInfoREQ, 0, 1, &PBRankInfoREQ::id, uint32_t, Required>(), "PBRankInfoREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBRankInfoREQ.id", "initial value");
    }
    {
        const PBRankInfoACK fresh;
        ExpectDeclared(PBRankInfoACK::Fields::kCount == 5, "PBRankInfoACK", "field count");
        ExpectDeclared(FieldIs<PBRankInfoACK, 0, 1, &PBRankInfoACK::id, uint32_t, Required>(), "PBRankInfoACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBRankInfoACK.id", "initial value");
        ExpectDeclared(FieldIs<PBRankInfoACK, 1, 2, &PBRankInfoACK::top, std::vector<std::shared_ptr<PBRoleRank>>, Plain>(), "PBRankInfoACK.top", "number, member, kind or mark");
        ExpectDeclared(fresh.top.empty(), "PBRankInfoACK.top", "initial value");
        // top and side repeat one type, so their numbers 2 and 3 are all that separates them in a
        // message. Both start empty, which gives no hint if they are exchanged.
        ExpectDeclared(FieldIs<PBRankInfoACK, 2, 3, &PBRankInfoACK::side, std::vector<std::shared_ptr<PBRoleRank>>, Plain>(), "PBRankInfoACK.side", "number, member, kind or mark");
        ExpectDeclared(fresh.side.empty(), "PBRankInfoACK.side", "initial value");
        ExpectDeclared(FieldIs<PBRankInfoACK, 3, 4, &PBRankInfoACK::reward, bool, Plain>(), "PBRankInfoACK.reward", "number, member, kind or mark");
        ExpectDeclared(fresh.reward == false, "PBRankInfoACK.reward", "initial value");
        // my_rank is a single entry and starts as null, unlike the two lists. A caller has to
        // handle its absence even when top or side contains entries.
        ExpectDeclared(FieldIs<PBRankInfoACK, 4, 5, &PBRankInfoACK::my_rank, std::shared_ptr<PBRoleRank>, Plain>(), "PBRankInfoACK.my_rank", "number, member, kind or mark");
        ExpectDeclared(fresh.my_rank == nullptr, "PBRankInfoACK.my_rank", "initial value");
    }
    {
        const PBFriendRankREQ fresh;
        ExpectDeclared(PBFriendRankREQ::Fields::kCount == 1, "PBFriendRankREQ", "field count");
        ExpectDeclared(FieldIs<PBFriendRankREQ, 0, 1, &PBFriendRankREQ::id, uint32_t, Required>(), "PBFriendRankREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFriendRankREQ.id", "initial value");
    }
    {
        const PBFriendRankACK fresh;
        ExpectDeclared(PBFriendRankACK::Fields::kCount == 2, "PBFriendRankACK", "field count");
        ExpectDeclared(FieldIs<PBFriendRankACK, 0, 1, &PBFriendRankACK::id, uint32_t, Required>(), "PBFriendRankACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFriendRankACK.id", "initial value");
        // The id has the same number 1 and mark as in the request, while the entries use the
        // PBRoleRank type of PBRankInfoACK. A change to PBRoleRank therefore reaches both replies.
        ExpectDeclared(FieldIs<PBFriendRankACK, 1, 2, &PBFriendRankACK::list, std::vector<std::shared_ptr<PBRoleRank>>, Plain>(), "PBFriendRankACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBFriendRankACK.list", "initial value");
    }
    {
        const PBRankRewardREQ fresh;
        ExpectDeclared(PBRankRewardREQ::Fields::kCount == 1, "PBRankRewardREQ", "field count");
        ExpectDeclared(FieldIs<PBRankRewardREQ, 0, 1, &PBRankRewardREQ::id, uint32_t, Required>(), "PBRankRewardREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBRankRewardREQ.id", "initial value");
    }
    {
        const PBRankRewardACK fresh;
        ExpectDeclared(PBRankRewardACK::Fields::kCount == 2, "PBRankRewardACK", "field count");
        ExpectDeclared(FieldIs<PBRankRewardACK, 0, 1, &PBRankRewardACK::id, uint32_t, Required>(), "PBRankRewardACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBRankRewardACK.id", "initial value");
        // An empty items list is the starting state and is distinct from any failure sign, since
        // this reply has no status field: it declares only id and items.
        ExpectDeclared(FieldIs<PBRankRewardACK, 1, 2, &PBRankRewardACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBRankRewardACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBRankRewardACK.items", "initial value");
    }
}

}  // namespace
