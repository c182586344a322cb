// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/SessionMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Compares each session message record with fixed expectations, one braced block per record. A
// block default-constructs a const record named fresh, checks the record's field count, and then
// gives each field two checks. FieldIs looks at the declaration: zero-based position, field
// number, member, kind and mark. The line after it looks at the value the member holds in fresh.
// Each outcome goes to ExpectDeclared together with a label for the record or field and a note of
// what was compared. The blocks share no state and can stand in any order, since the braces limit
// each fresh to its own block.
TEST(RecordDeclarations, SessionMessages) {
    {
        const PBNetMsg fresh;
        // The count closes a gap that the field checks leave open. They cover positions 0 to 3 and
        // would still hold if a fifth field were added, but then kCount would be 5 and this
        // comparison would be false. A new field therefore needs the count raised here and its own
        // pair of checks, starting with position 4.
        ExpectDeclared(PBNetMsg::Fields::kCount == 4, "PBNetMsg", "field count");
        // The first number is the position in the record's field list, counted from 0, and the
        // second is the schema's field number, here 0 and 1. They are given separately because a
        // schema may leave gaps in its numbers, although in this test each number is the position
        // plus one. The member is passed as a pointer, so renaming it stops this line from
        // compiling, while the label is a plain string and has to be changed by hand.
        ExpectDeclared(FieldIs<PBNetMsg, 0, 1, &PBNetMsg::head, std::shared_ptr<PBHeader>, Plain>(), "PBNetMsg.head", "number, member, kind or mark");
        ExpectDeclared(fresh.head == nullptr, "PBNetMsg.head", "initial value");
        ExpectDeclared(FieldIs<PBNetMsg, 1, 2, &PBNetMsg::proto, NullableString, Plain>(), "PBNetMsg.proto", "number, member, kind or mark");
        // A Plain string is expected to start as an empty string and not as std::nullopt.
        ExpectDeclared(fresh.proto == "", "PBNetMsg.proto", "initial value");
        ExpectDeclared(FieldIs<PBNetMsg, 2, 3, &PBNetMsg::payload, NullableBytes, Plain>(), "PBNetMsg.payload", "number, member, kind or mark");
        // A Plain bytes field starts as std::nullopt, unlike the Plain string above it. The mark
        // alone does not settle the initial value; the kind counts too.
        ExpectDeclared(fresh.payload == std::nullopt, "PBNetMsg.payload", "initial value");
        ExpectDeclared(FieldIs<PBNetMsg, 3, 4, &PBNetMsg::errmsg, std::shared_ptr<PBErrMsg>, Plain>(), "PBNetMsg.errmsg", "number, member, kind or mark");
        // A nested record starts as a null pointer, so code that reads errmsg or head from a fresh
        // message must test the pointer before following it.
        ExpectDeclared(fresh.errmsg == nullptr, "PBNetMsg.errmsg", "initial value");
    }
    {
        const PBHeader fresh;
        ExpectDeclared(PBHeader::Fields::kCount == 3, "PBHeader", "field count");
        ExpectDeclared(FieldIs<PBHeader, 0, 1, &PBHeader::uid, NullableString, Plain>(), "PBHeader.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == "", "PBHeader.uid", "initial value");
        // Both index fields are uint32_t, Plain and zero at the start, so the value checks would
        // still pass if the two changed places. The member pointer tied to position 1 and number 2
        // is what tells this one from server_msg_index at position 2 and number 3.
        ExpectDeclared(FieldIs<PBHeader, 1, 2, &PBHeader::client_msg_index, uint32_t, Plain>(), "PBHeader.client_msg_index", "number, member, kind or mark");
        ExpectDeclared(fresh.client_msg_index == 0, "PBHeader.client_msg_index", "initial value");
        ExpectDeclared(FieldIs<PBHeader, 2, 3, &PBHeader::server_msg_index, uint32_t, Plain>(), "PBHeader.server_msg_index", "number, member, kind or mark");
        ExpectDeclared(fresh.server_msg_index == 0, "PBHeader.server_msg_index", "initial value");
    }
    {
        const PBErrMsg fresh;
        ExpectDeclared(PBErrMsg::Fields::kCount == 2, "PBErrMsg", "field count");
        // The kind is the signed int32_t. Comparing the fresh value with 0 would hold for uint32_t
        // as well, so this line is the one that fixes the signedness.
        ExpectDeclared(FieldIs<PBErrMsg, 0, 1, &PBErrMsg::code, int32_t, Plain>(), "PBErrMsg.code", "number, member, kind or mark");
        ExpectDeclared(fresh.code == 0, "PBErrMsg.code", "initial value");
        ExpectDeclared(FieldIs<PBErrMsg, 1, 2, &PBErrMsg::desc, NullableString, Plain>(), "PBErrMsg.desc", "number, member, kind or mark");
        ExpectDeclared(fresh.desc == "", "PBErrMsg.desc", "initial value");
    }
    {
        const PBHandshakeREQ fresh;
        ExpectDeclared(PBHandshakeREQ::Fields::kCount == 1, "PBHandshakeREQ", "field count");
        // This string is Plain and so starts empty, while the Required strings further down start
        // as std::nullopt.
        ExpectDeclared(FieldIs<PBHandshakeREQ, 0, 1, &PBHandshakeREQ::content, NullableString, Plain>(), "PBHandshakeREQ.content", "number, member, kind or mark");
        ExpectDeclared(fresh.content == "", "PBHandshakeREQ.content", "initial value");
    }
    {
        const PBHandshakeACK fresh;
        ExpectDeclared(PBHandshakeACK::Fields::kCount == 1, "PBHandshakeACK", "field count");
        ExpectDeclared(FieldIs<PBHandshakeACK, 0, 1, &PBHandshakeACK::ret, int32_t, Required>(), "PBHandshakeACK.ret", "number, member, kind or mark");
        // A Required number still starts at 0. Reading 0 from the member therefore does not show
        // whether anyone has set it, and the Required mark can be seen only through the FieldIs
        // check.
        ExpectDeclared(fresh.ret == 0, "PBHandshakeACK.ret", "initial value");
    }
    {
        const PBHeartBeatREQ fresh;
        // With no fields to compare, the block checks only that the count is zero. Declaring fresh
        // still makes the compiler prove that the record can be default-constructed as a const
        // object.
        ExpectDeclared(PBHeartBeatREQ::Fields::kCount == 0, "PBHeartBeatREQ", "field count");
    }
    {
        const PBHeartBeatACK fresh;
        ExpectDeclared(PBHeartBeatACK::Fields::kCount == 1, "PBHeartBeatACK", "field count");
        // The time is held as uint32_t, so it ends at 4294967295. Widening the member to 64 bits
        // would leave the check against 0 true but would no longer match the kind stated here.
        ExpectDeclared(FieldIs<PBHeartBeatACK, 0, 1, &PBHeartBeatACK::now_time, uint32_t, Required>(), "PBHeartBeatACK.now_time", "number, member, kind or mark");
        ExpectDeclared(fresh.now_time == 0, "PBHeartBeatACK.now_time", "initial value");
    }
    {
        const PBServerTimeREQ fresh;
        ExpectDeclared(PBServerTimeREQ::Fields::kCount == 0, "PBServerTimeREQ", "field count");
    }
    {
        const PBServerTimeACK fresh;
        ExpectDeclared(PBServerTimeACK::Fields::kCount == 1, "PBServerTimeACK", "field count");
        ExpectDeclared(FieldIs<PBServerTimeACK, 0, 1, &PBServerTimeACK::server_timestamp, uint32_t, Required>(), "PBServerTimeACK.server_timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.server_timestamp == 0, "PBServerTimeACK.server_timestamp", "initial value");
    }
    {
        const PBInitEndNOTIFY fresh;
        ExpectDeclared(PBInitEndNOTIFY::Fields::kCount == 0, "PBInitEndNOTIFY", "field count");
    }
    {
        const PBSessionPostREQ fresh;
        ExpectDeclared(PBSessionPostREQ::Fields::kCount == 1, "PBSessionPostREQ", "field count");
        ExpectDeclared(FieldIs<PBSessionPostREQ, 0, 1, &PBSessionPostREQ::channelSession, NullableString, Required>(), "PBSessionPostREQ.channelSession", "number, member, kind or mark");
        // A Required string starts as std::nullopt, so a value that was never set can be told from
        // one set to an empty string. A Plain string such as PBNetMsg.proto gives no such sign,
        // because it begins as the empty string.
        ExpectDeclared(fresh.channelSession == std::nullopt, "PBSessionPostREQ.channelSession", "initial value");
    }
    {
        const PBSessionPostACK fresh;
        ExpectDeclared(PBSessionPostACK::Fields::kCount == 1, "PBSessionPostACK", "field count");
        // The acknowledgement declares the same single field as the request, but it is a separate
        // type with its own field list. A change to one has to be repeated in the other, and in
        // both blocks, if they are to stay alike.
        ExpectDeclared(FieldIs<PBSessionPostACK, 0, 1, &PBSessionPostACK::channelSession, NullableString, Required>(), "PBSessionPostACK.channelSession", "number, member, kind or mark");
        ExpectDeclared(fresh.channelSession == std::nullopt, "PBSessionPostACK.channelSession", "initial value");
    }
    {
        const logout fresh;
        ExpectDeclared(logout::Fields::kCount == 1, "logout", "field count");
        // Comparing a member with false also holds for an integer zero, so the bool kind is fixed
        // by this line and not by the value check.
        ExpectDeclared(FieldIs<logout, 0, 1, &logout::result, bool, Required>(), "logout.result", "number, member, kind or mark");
        ExpectDeclared(fresh.result == false, "logout.result", "initial value");
    }
    {
        const PBServiceCloseNOTIFY fresh;
        ExpectDeclared(PBServiceCloseNOTIFY::Fields::kCount == 1, "PBServiceCloseNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBServiceCloseNOTIFY, 0, 1, &PBServiceCloseNOTIFY::ret, uint32_t, Required>(), "PBServiceCloseNOTIFY.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PBServiceCloseNOTIFY.ret", "initial value");
    }
    {
        const PBServiceCloseTimeNOTIFY fresh;
        ExpectDeclared(PBServiceCloseTimeNOTIFY::Fields::kCount == 2, "PBServiceCloseTimeNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBServiceCloseTimeNOTIFY, 0, 1, &PBServiceCloseTimeNOTIFY::ret, uint32_t, Required>(), "PBServiceCloseTimeNOTIFY.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PBServiceCloseTimeNOTIFY.ret", "initial value");
        // This record repeats ret from PBServiceCloseNOTIFY under number 1 and adds sec under
        // number 2. The two members match in kind, mark and initial value, so only position,
        // number and member pointer tell them apart.
        ExpectDeclared(FieldIs<PBServiceCloseTimeNOTIFY, 1, 2, &PBServiceCloseTimeNOTIFY::sec, uint32_t, Required>(), "PBServiceCloseTimeNOTIFY.sec", "number, member, kind or mark");
        ExpectDeclared(fresh.sec == 0, "PBServiceCloseTimeNOTIFY.sec", "initial value");
    }
    {
        const PBGMOrderREQ fresh;
        ExpectDeclared(PBGMOrderREQ::Fields::kCount == 1, "PBGMOrderREQ", "field count");
        ExpectDeclared(FieldIs<PBGMOrderREQ, 0, 1, &PBGMOrderREQ::order, NullableString, Required>(), "PBGMOrderREQ.order", "number, member, kind or mark");
        ExpectDeclared(fresh.order == std::nullopt, "PBGMOrderREQ.order", "initial value");
    }
    {
        const PBGMOrderACK fresh;
        ExpectDeclared(PBGMOrderACK::Fields::kCount == 1, "PBGMOrderACK", "field count");
        ExpectDeclared(FieldIs<PBGMOrderACK, 0, 1, &PBGMOrderACK::text, NullableString, Required>(), "PBGMOrderACK.text", "number, member, kind or mark");
        ExpectDeclared(fresh.text == std::nullopt, "PBGMOrderACK.text", "initial value");
    }
    {
        const PBDevNOTIFY fresh;
        ExpectDeclared(PBDevNOTIFY::Fields::kCount == 0, "PBDevNOTIFY", "field count");
    }
    {
        const PBScreenOrientationREQ fresh;
        ExpectDeclared(PBScreenOrientationREQ::Fields::kCount == 1, "PBScreenOrientationREQ", "field count");
        // Default<1> is a third kind of mark next to Plain and Required. The value 1 stands in the
        // mark here and again in the initial value check, so a new default means changing both
        // lines, in this block and in the one for the acknowledgement.
        ExpectDeclared(FieldIs<PBScreenOrientationREQ, 0, 1, &PBScreenOrientationREQ::orientation, int32_t, Default<1>>(), "PBScreenOrientationREQ.orientation", "number, member, kind or mark");
        ExpectDeclared(fresh.orientation == 1, "PBScreenOrientationREQ.orientation", "initial value");
    }
    {
        const PBScreenOrientationACK fresh;
        ExpectDeclared(PBScreenOrientationACK::Fields::kCount == 1, "PBScreenOrientationACK", "field count");
        ExpectDeclared(FieldIs<PBScreenOrientationACK, 0, 1, &PBScreenOrientationACK::orientation, int32_t, Default<1>>(), "PBScreenOrientationACK.orientation", "number, member, kind or mark");
        // Numbers elsewhere in this test start at 0, but here a zeroed member would make the
        // comparison 0 == 1 and be reported.
        ExpectDeclared(fresh.orientation == 1, "PBScreenOrientationACK.orientation", "initial value");
    }
    {
        const PBServerEventNOTIFY fresh;
        ExpectDeclared(PBServerEventNOTIFY::Fields::kCount == 2, "PBServerEventNOTIFY", "field count");
        // Both fields of this record are Plain, so neither carries the Required mark that most of
        // the numeric fields above have.
        ExpectDeclared(FieldIs<PBServerEventNOTIFY, 0, 1, &PBServerEventNOTIFY::id, uint32_t, Plain>(), "PBServerEventNOTIFY.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBServerEventNOTIFY.id", "initial value");
        ExpectDeclared(FieldIs<PBServerEventNOTIFY, 1, 2, &PBServerEventNOTIFY::num, uint32_t, Plain>(), "PBServerEventNOTIFY.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBServerEventNOTIFY.num", "initial value");
    }
    {
        const PBLimitedInfoREQ fresh;
        ExpectDeclared(PBLimitedInfoREQ::Fields::kCount == 1, "PBLimitedInfoREQ", "field count");
        ExpectDeclared(FieldIs<PBLimitedInfoREQ, 0, 1, &PBLimitedInfoREQ::type, int32_t, Required>(), "PBLimitedInfoREQ.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "PBLimitedInfoREQ.type", "initial value");
    }
    {
        const PBLimitedInfoACK fresh;
        ExpectDeclared(PBLimitedInfoACK::Fields::kCount == 1, "PBLimitedInfoACK", "field count");
        ExpectDeclared(FieldIs<PBLimitedInfoACK, 0, 1, &PBLimitedInfoACK::type, int32_t, Required>(), "PBLimitedInfoACK.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "PBLimitedInfoACK.type", "initial value");
    }
    {
        const PBLuaJsonREQ fresh;
        ExpectDeclared(PBLuaJsonREQ::Fields::kCount == 1, "PBLuaJsonREQ", "field count");
        // The JSON is declared as one Required string. Nothing here looks at its contents; the
        // test covers only how the member is declared and that it starts as std::nullopt.
        ExpectDeclared(FieldIs<PBLuaJsonREQ, 0, 1, &PBLuaJsonREQ::json, NullableString, Required>(), "PBLuaJsonREQ.json", "number, member, kind or mark");
        ExpectDeclared(fresh.json == std::nullopt, "PBLuaJsonREQ.json", "initial value");
    }
    {
        const PBLuaJsonACK fresh;
        ExpectDeclared(PBLuaJsonACK::Fields::kCount == 1, "PBLuaJsonACK", "field count");
        ExpectDeclared(FieldIs<PBLuaJsonACK, 0, 1, &PBLuaJsonACK::json, NullableString, Required>(), "PBLuaJsonACK.json", "number, member, kind or mark");
        ExpectDeclared(fresh.json == std::nullopt, "PBLuaJsonACK.json", "initial value");
    }
}

}  // namespace
