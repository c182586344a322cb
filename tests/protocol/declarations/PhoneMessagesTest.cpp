// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/PhoneMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Pins down how each record of this family is declared, one brace block per record type. A block
// builds a default-constructed record, compares the length of the record's field table with a
// literal, then takes the fields in table order with two checks apiece: one on the table entry,
// through template arguments, and one on the value the member starts with. The blocks share no
// state, so their order is free and a record can be added or dropped without touching its
// neighbours. A deliberate schema change has to be made here as well as in the declaration,
// because the expected values are spelled out by hand.
TEST(RecordDeclarations, PhoneMessages) {
    {
        // The object is const and has no initializer, which the language accepts only if the type
        // supplies its own starting values, through a constructor or member initializers. A plain
        // integer member left without one can therefore stop this line from compiling. The
        // enclosing braces let each block reuse the name `fresh`.
        const PBFMRecordData fresh;
        // The per-field checks below look only at the positions they name, 0 to 8 here, so a tenth
        // field appended to the table would pass them all. Comparing the count with 9 is what
        // catches it. Adding a field means raising this number and adding a pair of checks.
        ExpectDeclared(PBFMRecordData::Fields::kCount == 9, "PBFMRecordData", "field count");
        // The template arguments are the record, the zero-based position in its table, the
        // protocol field number, the member, its C++ kind and its mark. Position 0 carries number
        // 1 here. The member is a compile-time pointer, so renaming or removing it breaks the
        // build rather than the test. The commas between the angle brackets are harmless because
        // ExpectDeclared is a function; a macro such as EXPECT_TRUE would split its argument at
        // them.
        ExpectDeclared(FieldIs<PBFMRecordData, 0, 1, &PBFMRecordData::category, uint32_t, Required>(), "PBFMRecordData.category", "number, member, kind or mark");
        // Being Required does not give a field a special starting value: a fresh record holds 0
        // here just as it does in its Plain fields. Code that fills in a record cannot tell from
        // the 0 alone whether the field was set.
        ExpectDeclared(fresh.category == 0, "PBFMRecordData.category", "initial value");
        // The label string is typed by hand and not derived from the member pointer. When a pair
        // of checks is copied for a new field, both labels must be changed too, or a failure will
        // be reported under the wrong field.
        ExpectDeclared(FieldIs<PBFMRecordData, 1, 2, &PBFMRecordData::id, uint32_t, Required>(), "PBFMRecordData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFMRecordData.id", "initial value");
        // The first Plain field of this record. Changing a mark from Plain to Required or back
        // leaves the member's type and its starting value as they were, so this check would notice
        // and the initial value check would not.
        ExpectDeclared(FieldIs<PBFMRecordData, 2, 3, &PBFMRecordData::pid, uint32_t, Plain>(), "PBFMRecordData.pid", "number, member, kind or mark");
        ExpectDeclared(fresh.pid == 0, "PBFMRecordData.pid", "initial value");
        // A list of nested records, held as shared pointers, so copying the vector copies pointers
        // and both copies refer to the same PBFMChoiceData objects. List fields carry the Plain
        // mark throughout this test.
        ExpectDeclared(FieldIs<PBFMRecordData, 3, 4, &PBFMRecordData::records, std::vector<std::shared_ptr<PBFMChoiceData>>, Plain>(), "PBFMRecordData.records", "number, member, kind or mark");
        // For a list, the starting state is "no elements", so the check uses empty() instead of
        // comparing with a value. A default element slipped in by the declaration would fail here.
        ExpectDeclared(fresh.records.empty(), "PBFMRecordData.records", "initial value");
        ExpectDeclared(FieldIs<PBFMRecordData, 4, 5, &PBFMRecordData::completed, bool, Plain>(), "PBFMRecordData.completed", "number, member, kind or mark");
        ExpectDeclared(fresh.completed == false, "PBFMRecordData.completed", "initial value");
        // `time` has number 6 and `times` has number 9, with the same kind and mark. Only the
        // number and the member pointer tell them apart, so a mix-up between the two would get
        // past any check on type or starting value.
        ExpectDeclared(FieldIs<PBFMRecordData, 5, 6, &PBFMRecordData::time, uint32_t, Plain>(), "PBFMRecordData.time", "number, member, kind or mark");
        ExpectDeclared(fresh.time == 0, "PBFMRecordData.time", "initial value");
        ExpectDeclared(FieldIs<PBFMRecordData, 6, 7, &PBFMRecordData::current, uint32_t, Plain>(), "PBFMRecordData.current", "number, member, kind or mark");
        ExpectDeclared(fresh.current == 0, "PBFMRecordData.current", "initial value");
        // Unlike `records`, this list stores its numbers by value, so there are no pointers to
        // test for null and copying the vector gives an independent list.
        ExpectDeclared(FieldIs<PBFMRecordData, 7, 8, &PBFMRecordData::views, std::vector<uint32_t>, Plain>(), "PBFMRecordData.views", "number, member, kind or mark");
        ExpectDeclared(fresh.views.empty(), "PBFMRecordData.views", "initial value");
        // The last entry: position 8, number 9, which agrees with the count of 9 above, since
        // positions run from 0 to count minus 1.
        ExpectDeclared(FieldIs<PBFMRecordData, 8, 9, &PBFMRecordData::times, uint32_t, Plain>(), "PBFMRecordData.times", "number, member, kind or mark");
        ExpectDeclared(fresh.times == 0, "PBFMRecordData.times", "initial value");
    }
    {
        // This is the element type of PBFMRecordData.records. It is checked after the record that
        // uses it, which is fine because both types come complete from the included header.
        const PBFMChoiceData fresh;
        ExpectDeclared(PBFMChoiceData::Fields::kCount == 5, "PBFMChoiceData", "field count");
        // Both `qid` and `aid` are Required while the three fields after them are Plain. All five
        // are uint32_t, so swapping two declarations would leave every initial value check
        // passing; the position, number and member checks are what hold the order.
        ExpectDeclared(FieldIs<PBFMChoiceData, 0, 1, &PBFMChoiceData::qid, uint32_t, Required>(), "PBFMChoiceData.qid", "number, member, kind or mark");
        ExpectDeclared(fresh.qid == 0, "PBFMChoiceData.qid", "initial value");
        ExpectDeclared(FieldIs<PBFMChoiceData, 1, 2, &PBFMChoiceData::aid, uint32_t, Required>(), "PBFMChoiceData.aid", "number, member, kind or mark");
        ExpectDeclared(fresh.aid == 0, "PBFMChoiceData.aid", "initial value");
        ExpectDeclared(FieldIs<PBFMChoiceData, 2, 3, &PBFMChoiceData::val, uint32_t, Plain>(), "PBFMChoiceData.val", "number, member, kind or mark");
        ExpectDeclared(fresh.val == 0, "PBFMChoiceData.val", "initial value");
        ExpectDeclared(FieldIs<PBFMChoiceData, 3, 4, &PBFMChoiceData::accept, uint32_t, Plain>(), "PBFMChoiceData.accept", "number, member, kind or mark");
        ExpectDeclared(fresh.accept == 0, "PBFMChoiceData.accept", "initial value");
        // A member called `current` also exists in PBFMRecordData, where its number is 7. Here it
        // is 5. Field numbers belong to one record, so equal names in two records say nothing
        // about equal numbers.
        ExpectDeclared(FieldIs<PBFMChoiceData, 4, 5, &PBFMChoiceData::current, uint32_t, Plain>(), "PBFMChoiceData.current", "number, member, kind or mark");
        ExpectDeclared(fresh.current == 0, "PBFMChoiceData.current", "initial value");
    }
    {
        const PBFMRecordsNOTIFY fresh;
        ExpectDeclared(PBFMRecordsNOTIFY::Fields::kCount == 1, "PBFMRecordsNOTIFY", "field count");
        // The record is just a wrapper around one list of whole PBFMRecordData entries. Each of
        // those in turn holds its own list of PBFMChoiceData, so the nesting goes two lists deep.
        ExpectDeclared(FieldIs<PBFMRecordsNOTIFY, 0, 1, &PBFMRecordsNOTIFY::list, std::vector<std::shared_ptr<PBFMRecordData>>, Plain>(), "PBFMRecordsNOTIFY.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBFMRecordsNOTIFY.list", "initial value");
    }
    {
        const PBFMAddNOTIFY fresh;
        ExpectDeclared(PBFMAddNOTIFY::Fields::kCount == 1, "PBFMAddNOTIFY", "field count");
        // Carries one record through a single pointer, where PBFMRecordsNOTIFY carries a list. The
        // two messages are therefore not interchangeable even though both have one field with
        // number 1.
        ExpectDeclared(FieldIs<PBFMAddNOTIFY, 0, 1, &PBFMAddNOTIFY::data, std::shared_ptr<PBFMRecordData>, Plain>(), "PBFMAddNOTIFY.data", "number, member, kind or mark");
        // An unset nested record is a null pointer, not an empty record. Code that reads `data`
        // has to test it before dereferencing, because a default-constructed message has nothing
        // behind it.
        ExpectDeclared(fresh.data == nullptr, "PBFMAddNOTIFY.data", "initial value");
    }
    {
        const PBFMModifyNOTIFY fresh;
        ExpectDeclared(PBFMModifyNOTIFY::Fields::kCount == 1, "PBFMModifyNOTIFY", "field count");
        // The table entry matches that of PBFMAddNOTIFY in position, number, member name, kind and
        // mark. The contents cannot tell the two messages apart, so the C++ type has to, and each
        // type needs its own block.
        ExpectDeclared(FieldIs<PBFMModifyNOTIFY, 0, 1, &PBFMModifyNOTIFY::data, std::shared_ptr<PBFMRecordData>, Plain>(), "PBFMModifyNOTIFY.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "PBFMModifyNOTIFY.data", "initial value");
    }
    {
        const PBFMViewREQ fresh;
        // The request holds three fields, all Required, so there is no optional part that a sender
        // could leave to its default.
        ExpectDeclared(PBFMViewREQ::Fields::kCount == 3, "PBFMViewREQ", "field count");
        ExpectDeclared(FieldIs<PBFMViewREQ, 0, 1, &PBFMViewREQ::category, uint32_t, Required>(), "PBFMViewREQ.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBFMViewREQ.category", "initial value");
        ExpectDeclared(FieldIs<PBFMViewREQ, 1, 2, &PBFMViewREQ::id, uint32_t, Required>(), "PBFMViewREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFMViewREQ.id", "initial value");
        // `qid` has number 3 here but number 1 in PBFMChoiceData. Values must be copied between
        // the two records member by member, never by matching field numbers.
        ExpectDeclared(FieldIs<PBFMViewREQ, 2, 3, &PBFMViewREQ::qid, uint32_t, Required>(), "PBFMViewREQ.qid", "number, member, kind or mark");
        ExpectDeclared(fresh.qid == 0, "PBFMViewREQ.qid", "initial value");
    }
    {
        const PBFMViewACK fresh;
        // The reply repeats the request's layout: same three members, same numbers, same kinds and
        // marks. A change to one side that is not made on the other shows up as a failure in just
        // one of the two blocks.
        ExpectDeclared(PBFMViewACK::Fields::kCount == 3, "PBFMViewACK", "field count");
        ExpectDeclared(FieldIs<PBFMViewACK, 0, 1, &PBFMViewACK::category, uint32_t, Required>(), "PBFMViewACK.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBFMViewACK.category", "initial value");
        ExpectDeclared(FieldIs<PBFMViewACK, 1, 2, &PBFMViewACK::id, uint32_t, Required>(), "PBFMViewACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFMViewACK.id", "initial value");
        ExpectDeclared(FieldIs<PBFMViewACK, 2, 3, &PBFMViewACK::qid, uint32_t, Required>(), "PBFMViewACK.qid", "number, member, kind or mark");
        ExpectDeclared(fresh.qid == 0, "PBFMViewACK.qid", "initial value");
    }
    {
        const PBFMChoiceREQ fresh;
        // The same first three fields as PBFMViewREQ plus `aid`, hence 4. The two tables are
        // independent, so a field added to the view request does not appear here by itself.
        ExpectDeclared(PBFMChoiceREQ::Fields::kCount == 4, "PBFMChoiceREQ", "field count");
        ExpectDeclared(FieldIs<PBFMChoiceREQ, 0, 1, &PBFMChoiceREQ::category, uint32_t, Required>(), "PBFMChoiceREQ.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBFMChoiceREQ.category", "initial value");
        ExpectDeclared(FieldIs<PBFMChoiceREQ, 1, 2, &PBFMChoiceREQ::id, uint32_t, Required>(), "PBFMChoiceREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFMChoiceREQ.id", "initial value");
        ExpectDeclared(FieldIs<PBFMChoiceREQ, 2, 3, &PBFMChoiceREQ::qid, uint32_t, Required>(), "PBFMChoiceREQ.qid", "number, member, kind or mark");
        ExpectDeclared(fresh.qid == 0, "PBFMChoiceREQ.qid", "initial value");
        // `aid` comes last with number 4, while PBFMChoiceData gives it number 2. It is Required
        // in both, with kind uint32_t.
        ExpectDeclared(FieldIs<PBFMChoiceREQ, 3, 4, &PBFMChoiceREQ::aid, uint32_t, Required>(), "PBFMChoiceREQ.aid", "number, member, kind or mark");
        ExpectDeclared(fresh.aid == 0, "PBFMChoiceREQ.aid", "initial value");
    }
    {
        const PBFMChoiceACK fresh;
        // Again the reply mirrors its request field for field. The count is checked separately for
        // the reply because the request's check says nothing about this table.
        ExpectDeclared(PBFMChoiceACK::Fields::kCount == 4, "PBFMChoiceACK", "field count");
        ExpectDeclared(FieldIs<PBFMChoiceACK, 0, 1, &PBFMChoiceACK::category, uint32_t, Required>(), "PBFMChoiceACK.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBFMChoiceACK.category", "initial value");
        ExpectDeclared(FieldIs<PBFMChoiceACK, 1, 2, &PBFMChoiceACK::id, uint32_t, Required>(), "PBFMChoiceACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFMChoiceACK.id", "initial value");
        ExpectDeclared(FieldIs<PBFMChoiceACK, 2, 3, &PBFMChoiceACK::qid, uint32_t, Required>(), "PBFMChoiceACK.qid", "number, member, kind or mark");
        ExpectDeclared(fresh.qid == 0, "PBFMChoiceACK.qid", "initial value");
        // With four uint32_t fields in a row, a slip between `qid` and `aid` would compile and
        // still start at 0. Naming the member next to its number is what exposes it: 3 goes with
        // `qid`, 4 with `aid`.
        ExpectDeclared(FieldIs<PBFMChoiceACK, 3, 4, &PBFMChoiceACK::aid, uint32_t, Required>(), "PBFMChoiceACK.aid", "number, member, kind or mark");
        ExpectDeclared(fresh.aid == 0, "PBFMChoiceACK.aid", "initial value");
    }
    {
        const PBFMCompletedREQ fresh;
        // Only `category` and `id` are present; there is no `qid` as in the view and choice
        // requests, so the message addresses a record as a whole by those two values.
        ExpectDeclared(PBFMCompletedREQ::Fields::kCount == 2, "PBFMCompletedREQ", "field count");
        ExpectDeclared(FieldIs<PBFMCompletedREQ, 0, 1, &PBFMCompletedREQ::category, uint32_t, Required>(), "PBFMCompletedREQ.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBFMCompletedREQ.category", "initial value");
        ExpectDeclared(FieldIs<PBFMCompletedREQ, 1, 2, &PBFMCompletedREQ::id, uint32_t, Required>(), "PBFMCompletedREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFMCompletedREQ.id", "initial value");
    }
    {
        const PBFMCompletedACK fresh;
        // The reply carries back the same two Required fields and nothing more. In particular it
        // holds no result or status field.
        ExpectDeclared(PBFMCompletedACK::Fields::kCount == 2, "PBFMCompletedACK", "field count");
        ExpectDeclared(FieldIs<PBFMCompletedACK, 0, 1, &PBFMCompletedACK::category, uint32_t, Required>(), "PBFMCompletedACK.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBFMCompletedACK.category", "initial value");
        ExpectDeclared(FieldIs<PBFMCompletedACK, 1, 2, &PBFMCompletedACK::id, uint32_t, Required>(), "PBFMCompletedACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFMCompletedACK.id", "initial value");
    }
    {
        const PBFMResetREQ fresh;
        // The layout equals that of PBFMCompletedREQ, so reading one message as the other would
        // yield plausible values without an error. Keeping a separate type and block for each
        // guards against treating them as one.
        ExpectDeclared(PBFMResetREQ::Fields::kCount == 2, "PBFMResetREQ", "field count");
        ExpectDeclared(FieldIs<PBFMResetREQ, 0, 1, &PBFMResetREQ::category, uint32_t, Required>(), "PBFMResetREQ.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBFMResetREQ.category", "initial value");
        ExpectDeclared(FieldIs<PBFMResetREQ, 1, 2, &PBFMResetREQ::id, uint32_t, Required>(), "PBFMResetREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFMResetREQ.id", "initial value");
    }
    {
        const PBFMResetACK fresh;
        // If a status or similar field is ever added to this reply, the count fails first; the two
        // entry checks below would still pass as long as the new field goes after them.
        ExpectDeclared(PBFMResetACK::Fields::kCount == 2, "PBFMResetACK", "field count");
        ExpectDeclared(FieldIs<PBFMResetACK, 0, 1, &PBFMResetACK::category, uint32_t, Required>(), "PBFMResetACK.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBFMResetACK.category", "initial value");
        ExpectDeclared(FieldIs<PBFMResetACK, 1, 2, &PBFMResetACK::id, uint32_t, Required>(), "PBFMResetACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFMResetACK.id", "initial value");
    }
    {
        const PBFMHungupREQ fresh;
        ExpectDeclared(PBFMHungupREQ::Fields::kCount == 1, "PBFMHungupREQ", "field count");
        // The kind here is uint32_t, while PBWeiBoName.peopleID below is int32_t. The spelling of
        // the last two letters differs as well. Code that passes a value from one to the other
        // goes through a signedness conversion.
        ExpectDeclared(FieldIs<PBFMHungupREQ, 0, 1, &PBFMHungupREQ::peopleId, uint32_t, Required>(), "PBFMHungupREQ.peopleId", "number, member, kind or mark");
        ExpectDeclared(fresh.peopleId == 0, "PBFMHungupREQ.peopleId", "initial value");
    }
    {
        const PBFMHungupACK fresh;
        ExpectDeclared(PBFMHungupACK::Fields::kCount == 1, "PBFMHungupACK", "field count");
        // The kind is stated again for the reply because the starting value cannot reveal it: 0
        // compares equal for signed and unsigned integers alike.
        ExpectDeclared(FieldIs<PBFMHungupACK, 0, 1, &PBFMHungupACK::peopleId, uint32_t, Required>(), "PBFMHungupACK.peopleId", "number, member, kind or mark");
        ExpectDeclared(fresh.peopleId == 0, "PBFMHungupACK.peopleId", "initial value");
    }
    {
        const PBWeiBo fresh;
        // The largest table in this test. Its entries take positions 0 to 15 and numbers 1 to 16,
        // with no gaps, so a field inserted in the middle would shift positions and make several
        // of the checks below fail at once.
        ExpectDeclared(PBWeiBo::Fields::kCount == 16, "PBWeiBo", "field count");
        // Signed, unlike the uint32_t ids of the PBFM records above. An int32_t ends at
        // 2147483647, so a value such as 3000000000 fits there but not here.
        ExpectDeclared(FieldIs<PBWeiBo, 0, 1, &PBWeiBo::weiboId, int32_t, Required>(), "PBWeiBo.weiboId", "number, member, kind or mark");
        ExpectDeclared(fresh.weiboId == 0, "PBWeiBo.weiboId", "initial value");
        ExpectDeclared(FieldIs<PBWeiBo, 1, 2, &PBWeiBo::type, PBWeiBoType, Required>(), "PBWeiBo.type", "number, member, kind or mark");
        // `PBWeiBoType{}` is the enum's zero value, whichever enumerator has that number, if one
        // does. The check thus does not depend on enumerator names, but it also means a fresh
        // `type` is not proof that a kind was chosen.
        ExpectDeclared(fresh.type == PBWeiBoType{}, "PBWeiBo.type", "initial value");
        // One of three Required fields in this record, all at the front. The related-sounding
        // `isRefreshed_Like` has number 13 and is Plain, so the two differ in mark as well as
        // number.
        ExpectDeclared(FieldIs<PBWeiBo, 2, 3, &PBWeiBo::isRefreshed, bool, Required>(), "PBWeiBo.isRefreshed", "number, member, kind or mark");
        ExpectDeclared(fresh.isRefreshed == false, "PBWeiBo.isRefreshed", "initial value");
        // The record has three uint32_t times: this one with number 4, `timestamp_Comment` with 11
        // and `timestamp_Like` with 12. Each starts at 0, so zero has to be read as "not set" or
        // as a real time by agreement, not from the type.
        ExpectDeclared(FieldIs<PBWeiBo, 3, 4, &PBWeiBo::timestamp, uint32_t, Plain>(), "PBWeiBo.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBWeiBo.timestamp", "initial value");
        // `option` is one signed number and separate from `optionList`, which is a list of
        // unsigned ones with number 15. Neither is declared in terms of the other, so setting one
        // leaves the other unchanged.
        ExpectDeclared(FieldIs<PBWeiBo, 4, 5, &PBWeiBo::option, int32_t, Plain>(), "PBWeiBo.option", "number, member, kind or mark");
        ExpectDeclared(fresh.option == 0, "PBWeiBo.option", "initial value");
        // `isLike` with number 6 and `isLiked` with number 10 are different fields, one letter
        // apart, with the same kind and mark. Pick by number when checking against the schema.
        ExpectDeclared(FieldIs<PBWeiBo, 5, 6, &PBWeiBo::isLike, bool, Plain>(), "PBWeiBo.isLike", "number, member, kind or mark");
        ExpectDeclared(fresh.isLike == false, "PBWeiBo.isLike", "initial value");
        // The first of the three `isLook_` flags numbered 7, 8 and 9. A fourth, `isLook_At_Like`,
        // stands apart with number 14. All are independent bools, so any combination can be
        // represented.
        ExpectDeclared(FieldIs<PBWeiBo, 6, 7, &PBWeiBo::isLook_At, bool, Plain>(), "PBWeiBo.isLook_At", "number, member, kind or mark");
        ExpectDeclared(fresh.isLook_At == false, "PBWeiBo.isLook_At", "initial value");
        ExpectDeclared(FieldIs<PBWeiBo, 7, 8, &PBWeiBo::isLook_Comment, bool, Plain>(), "PBWeiBo.isLook_Comment", "number, member, kind or mark");
        ExpectDeclared(fresh.isLook_Comment == false, "PBWeiBo.isLook_Comment", "initial value");
        ExpectDeclared(FieldIs<PBWeiBo, 8, 9, &PBWeiBo::isLook_Like, bool, Plain>(), "PBWeiBo.isLook_Like", "number, member, kind or mark");
        ExpectDeclared(fresh.isLook_Like == false, "PBWeiBo.isLook_Like", "initial value");
        ExpectDeclared(FieldIs<PBWeiBo, 9, 10, &PBWeiBo::isLiked, bool, Plain>(), "PBWeiBo.isLiked", "number, member, kind or mark");
        ExpectDeclared(fresh.isLiked == false, "PBWeiBo.isLiked", "initial value");
        // Position 10 gets number 11. The suffix ties this field by name to comments, yet it sits
        // among the flags and is not grouped with `timestamp`; the table follows number order.
        ExpectDeclared(FieldIs<PBWeiBo, 10, 11, &PBWeiBo::timestamp_Comment, uint32_t, Plain>(), "PBWeiBo.timestamp_Comment", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp_Comment == 0, "PBWeiBo.timestamp_Comment", "initial value");
        ExpectDeclared(FieldIs<PBWeiBo, 11, 12, &PBWeiBo::timestamp_Like, uint32_t, Plain>(), "PBWeiBo.timestamp_Like", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp_Like == 0, "PBWeiBo.timestamp_Like", "initial value");
        ExpectDeclared(FieldIs<PBWeiBo, 12, 13, &PBWeiBo::isRefreshed_Like, bool, Plain>(), "PBWeiBo.isRefreshed_Like", "number, member, kind or mark");
        ExpectDeclared(fresh.isRefreshed_Like == false, "PBWeiBo.isRefreshed_Like", "initial value");
        // The name extends `isLook_At` by a suffix, and both are Plain bools that start false.
        // Pointing at the wrong one would compile, so the number 14 matters here.
        ExpectDeclared(FieldIs<PBWeiBo, 13, 14, &PBWeiBo::isLook_At_Like, bool, Plain>(), "PBWeiBo.isLook_At_Like", "number, member, kind or mark");
        ExpectDeclared(fresh.isLook_At_Like == false, "PBWeiBo.isLook_At_Like", "initial value");
        // The elements are uint32_t whereas `option` is int32_t. A negative `option` copied into
        // this list would turn into a large positive number: -1 becomes 4294967295.
        ExpectDeclared(FieldIs<PBWeiBo, 14, 15, &PBWeiBo::optionList, std::vector<uint32_t>, Plain>(), "PBWeiBo.optionList", "number, member, kind or mark");
        ExpectDeclared(fresh.optionList.empty(), "PBWeiBo.optionList", "initial value");
        // Last entry, position 15, number 16. The field is Plain here but Required in the like
        // count upload messages further down, where it has number 2.
        ExpectDeclared(FieldIs<PBWeiBo, 15, 16, &PBWeiBo::likeCounts, uint32_t, Plain>(), "PBWeiBo.likeCounts", "number, member, kind or mark");
        ExpectDeclared(fresh.likeCounts == 0, "PBWeiBo.likeCounts", "initial value");
    }
    {
        const PBWeiBoName fresh;
        ExpectDeclared(PBWeiBoName::Fields::kCount == 2, "PBWeiBoName", "field count");
        // Pairs a signed id with a name. The id is an int32_t, in line with the `weiboId` fields
        // and not with the unsigned `peopleId` of the PBFM hang-up messages.
        ExpectDeclared(FieldIs<PBWeiBoName, 0, 1, &PBWeiBoName::peopleID, int32_t, Required>(), "PBWeiBoName.peopleID", "number, member, kind or mark");
        ExpectDeclared(fresh.peopleID == 0, "PBWeiBoName.peopleID", "initial value");
        // A text field that can also be absent. It is Required even so: the mark and the ability
        // to hold no value are two separate properties, and this entry has both.
        ExpectDeclared(FieldIs<PBWeiBoName, 1, 2, &PBWeiBoName::peopleName, NullableString, Required>(), "PBWeiBoName.peopleName", "number, member, kind or mark");
        // The starting state is "no string", compared through std::nullopt. An empty string would
        // be a value and would fail this check, so readers have to tell "absent" from "present but
        // empty".
        ExpectDeclared(fresh.peopleName == std::nullopt, "PBWeiBoName.peopleName", "initial value");
    }
    {
        const PBWeiBoEnterSystemREQ fresh;
        // A record with no fields has a table of length 0, so the count is the whole check and
        // there is no entry or starting value to compare. Giving the message a first field fails
        // here and calls for a pair of checks as in the other blocks.
        ExpectDeclared(PBWeiBoEnterSystemREQ::Fields::kCount == 0, "PBWeiBoEnterSystemREQ", "field count");
    }
    {
        const PBWeiBoEnterSystemACK fresh;
        // The reply is empty too. Its content tells a receiver nothing; all the information lies
        // in which message type came.
        ExpectDeclared(PBWeiBoEnterSystemACK::Fields::kCount == 0, "PBWeiBoEnterSystemACK", "field count");
    }
    {
        const PBWeiBoNOTIFY fresh;
        ExpectDeclared(PBWeiBoNOTIFY::Fields::kCount == 1, "PBWeiBoNOTIFY", "field count");
        // The list elements are shared pointers to PBWeiBo, so a receiver that keeps an element
        // shares the same object with the message and sees later changes made through either.
        ExpectDeclared(FieldIs<PBWeiBoNOTIFY, 0, 1, &PBWeiBoNOTIFY::weibo, std::vector<std::shared_ptr<PBWeiBo>>, Plain>(), "PBWeiBoNOTIFY.weibo", "number, member, kind or mark");
        ExpectDeclared(fresh.weibo.empty(), "PBWeiBoNOTIFY.weibo", "initial value");
    }
    {
        const PBWeiBoAddNOTIFY fresh;
        ExpectDeclared(PBWeiBoAddNOTIFY::Fields::kCount == 1, "PBWeiBoAddNOTIFY", "field count");
        // Even for additions this is a list, so one message can carry several entries.
        // PBFMAddNOTIFY, by contrast, holds a single record.
        ExpectDeclared(FieldIs<PBWeiBoAddNOTIFY, 0, 1, &PBWeiBoAddNOTIFY::weibo, std::vector<std::shared_ptr<PBWeiBo>>, Plain>(), "PBWeiBoAddNOTIFY.weibo", "number, member, kind or mark");
        ExpectDeclared(fresh.weibo.empty(), "PBWeiBoAddNOTIFY.weibo", "initial value");
    }
    {
        const PBWeiBoModifyNOTIFY fresh;
        ExpectDeclared(PBWeiBoModifyNOTIFY::Fields::kCount == 1, "PBWeiBoModifyNOTIFY", "field count");
        // Same member, number and kind as in PBWeiBoNOTIFY and PBWeiBoAddNOTIFY. How the entries
        // are to be applied depends on the message type, not on anything in the list.
        ExpectDeclared(FieldIs<PBWeiBoModifyNOTIFY, 0, 1, &PBWeiBoModifyNOTIFY::weibo, std::vector<std::shared_ptr<PBWeiBo>>, Plain>(), "PBWeiBoModifyNOTIFY.weibo", "number, member, kind or mark");
        ExpectDeclared(fresh.weibo.empty(), "PBWeiBoModifyNOTIFY.weibo", "initial value");
    }
    {
        const PBWeiBoNameNOTIFY fresh;
        ExpectDeclared(PBWeiBoNameNOTIFY::Fields::kCount == 1, "PBWeiBoNameNOTIFY", "field count");
        // The elements are id and name pairs of type PBWeiBoName, not PBWeiBo entries. Each
        // element's name may itself be absent, so a non-empty list does not guarantee usable text.
        ExpectDeclared(FieldIs<PBWeiBoNameNOTIFY, 0, 1, &PBWeiBoNameNOTIFY::nameList, std::vector<std::shared_ptr<PBWeiBoName>>, Plain>(), "PBWeiBoNameNOTIFY.nameList", "number, member, kind or mark");
        ExpectDeclared(fresh.nameList.empty(), "PBWeiBoNameNOTIFY.nameList", "initial value");
    }
    {
        const PBWeiBoRefreshREQ fresh;
        // No fields, so the request cannot say which entries it concerns; anything it would need
        // to name one must come as a new field and raise this count.
        ExpectDeclared(PBWeiBoRefreshREQ::Fields::kCount == 0, "PBWeiBoRefreshREQ", "field count");
    }
    {
        const PBWeiBoRefreshACK fresh;
        // An empty reply again: refreshed entries cannot travel in it, since it has nowhere to
        // hold them.
        ExpectDeclared(PBWeiBoRefreshACK::Fields::kCount == 0, "PBWeiBoRefreshACK", "field count");
    }
    {
        const PBWeiBoPostREQ fresh;
        ExpectDeclared(PBWeiBoPostREQ::Fields::kCount == 1, "PBWeiBoPostREQ", "field count");
        // Names one entry by its signed id. The kind is int32_t, the same as PBWeiBo.weiboId, so
        // the id passes between the two without conversion.
        ExpectDeclared(FieldIs<PBWeiBoPostREQ, 0, 1, &PBWeiBoPostREQ::weiboId, int32_t, Required>(), "PBWeiBoPostREQ.weiboId", "number, member, kind or mark");
        ExpectDeclared(fresh.weiboId == 0, "PBWeiBoPostREQ.weiboId", "initial value");
    }
    {
        const PBWeiBoPostACK fresh;
        // The reply is one field longer than the request. Counts are therefore not equal across
        // each request and reply pair and must be looked up for each type.
        ExpectDeclared(PBWeiBoPostACK::Fields::kCount == 2, "PBWeiBoPostACK", "field count");
        ExpectDeclared(FieldIs<PBWeiBoPostACK, 0, 1, &PBWeiBoPostACK::weiboId, int32_t, Required>(), "PBWeiBoPostACK.weiboId", "number, member, kind or mark");
        ExpectDeclared(fresh.weiboId == 0, "PBWeiBoPostACK.weiboId", "initial value");
        // Plain, unlike the Required `weiboId` before it, and signed, so the type allows a
        // negative amount. The starting 0 stands for no change when the value is added to a total.
        ExpectDeclared(FieldIs<PBWeiBoPostACK, 1, 2, &PBWeiBoPostACK::addPopularity, int32_t, Plain>(), "PBWeiBoPostACK.addPopularity", "number, member, kind or mark");
        ExpectDeclared(fresh.addPopularity == 0, "PBWeiBoPostACK.addPopularity", "initial value");
    }
    {
        const PBWeiBoCommentPostREQ fresh;
        ExpectDeclared(PBWeiBoCommentPostREQ::Fields::kCount == 1, "PBWeiBoCommentPostREQ", "field count");
        // The whole PBWeiBo record is nested, not just its id. When it is filled in, the nested
        // record brings its own Required fields with it: `weiboId`, `type` and `isRefreshed`.
        ExpectDeclared(FieldIs<PBWeiBoCommentPostREQ, 0, 1, &PBWeiBoCommentPostREQ::comment, std::shared_ptr<PBWeiBo>, Plain>(), "PBWeiBoCommentPostREQ.comment", "number, member, kind or mark");
        // The pointer field is Plain and starts null, so a message built without a comment is
        // representable. That state differs from a comment whose fields are all zero.
        ExpectDeclared(fresh.comment == nullptr, "PBWeiBoCommentPostREQ.comment", "initial value");
    }
    {
        const PBWeiBoCommentPostACK fresh;
        ExpectDeclared(PBWeiBoCommentPostACK::Fields::kCount == 1, "PBWeiBoCommentPostACK", "field count");
        // Comes back in the same shape as the request, in a separate message object with its own
        // pointer. Null remains possible, so a reader needs the same test here.
        ExpectDeclared(FieldIs<PBWeiBoCommentPostACK, 0, 1, &PBWeiBoCommentPostACK::comment, std::shared_ptr<PBWeiBo>, Plain>(), "PBWeiBoCommentPostACK.comment", "number, member, kind or mark");
        ExpectDeclared(fresh.comment == nullptr, "PBWeiBoCommentPostACK.comment", "initial value");
    }
    {
        const PBWeiBoLikeREQ fresh;
        ExpectDeclared(PBWeiBoLikeREQ::Fields::kCount == 2, "PBWeiBoLikeREQ", "field count");
        // The member is spelled `weiboID`, with a capital D, whereas the post, upload and reset
        // messages use `weiboId`. The label follows the member's exact spelling so that a failure
        // can be searched for.
        ExpectDeclared(FieldIs<PBWeiBoLikeREQ, 0, 1, &PBWeiBoLikeREQ::weiboID, int32_t, Required>(), "PBWeiBoLikeREQ.weiboID", "number, member, kind or mark");
        ExpectDeclared(fresh.weiboID == 0, "PBWeiBoLikeREQ.weiboID", "initial value");
        // A bool in the request as well as in the reply. Since it is Required and starts false, a
        // false value alone does not show whether the sender set it.
        ExpectDeclared(FieldIs<PBWeiBoLikeREQ, 1, 2, &PBWeiBoLikeREQ::result, bool, Required>(), "PBWeiBoLikeREQ.result", "number, member, kind or mark");
        ExpectDeclared(fresh.result == false, "PBWeiBoLikeREQ.result", "initial value");
    }
    {
        const PBWeiBoLikeACK fresh;
        // Same two fields as the request. Both sides are checked against literals and not against
        // each other, so a joint change to both declarations still has to be entered twice here.
        ExpectDeclared(PBWeiBoLikeACK::Fields::kCount == 2, "PBWeiBoLikeACK", "field count");
        ExpectDeclared(FieldIs<PBWeiBoLikeACK, 0, 1, &PBWeiBoLikeACK::weiboID, int32_t, Required>(), "PBWeiBoLikeACK.weiboID", "number, member, kind or mark");
        ExpectDeclared(fresh.weiboID == 0, "PBWeiBoLikeACK.weiboID", "initial value");
        ExpectDeclared(FieldIs<PBWeiBoLikeACK, 1, 2, &PBWeiBoLikeACK::result, bool, Required>(), "PBWeiBoLikeACK.result", "number, member, kind or mark");
        ExpectDeclared(fresh.result == false, "PBWeiBoLikeACK.result", "initial value");
    }
    {
        const PBWeiBoLikeCountsUploadREQ fresh;
        // This message uses `weiboId` again, with a lower-case d, unlike the two like messages
        // just above.
        ExpectDeclared(PBWeiBoLikeCountsUploadREQ::Fields::kCount == 2, "PBWeiBoLikeCountsUploadREQ", "field count");
        ExpectDeclared(FieldIs<PBWeiBoLikeCountsUploadREQ, 0, 1, &PBWeiBoLikeCountsUploadREQ::weiboId, int32_t, Required>(), "PBWeiBoLikeCountsUploadREQ.weiboId", "number, member, kind or mark");
        ExpectDeclared(fresh.weiboId == 0, "PBWeiBoLikeCountsUploadREQ.weiboId", "initial value");
        // Number 2 and Required, while the field of the same name in PBWeiBo has number 16 and is
        // Plain. The kinds agree, both uint32_t, so the value itself can be copied over unchanged.
        ExpectDeclared(FieldIs<PBWeiBoLikeCountsUploadREQ, 1, 2, &PBWeiBoLikeCountsUploadREQ::likeCounts, uint32_t, Required>(), "PBWeiBoLikeCountsUploadREQ.likeCounts", "number, member, kind or mark");
        ExpectDeclared(fresh.likeCounts == 0, "PBWeiBoLikeCountsUploadREQ.likeCounts", "initial value");
    }
    {
        const PBWeiBoLikeCountsUploadACK fresh;
        ExpectDeclared(PBWeiBoLikeCountsUploadACK::Fields::kCount == 2, "PBWeiBoLikeCountsUploadACK", "field count");
        ExpectDeclared(FieldIs<PBWeiBoLikeCountsUploadACK, 0, 1, &PBWeiBoLikeCountsUploadACK::weiboId, int32_t, Required>(), "PBWeiBoLikeCountsUploadACK.weiboId", "number, member, kind or mark");
        ExpectDeclared(fresh.weiboId == 0, "PBWeiBoLikeCountsUploadACK.weiboId", "initial value");
        // Returns a count in the same kind as the request. Unsigned means there is no negative
        // value left over to signal a failure through this field.
        ExpectDeclared(FieldIs<PBWeiBoLikeCountsUploadACK, 1, 2, &PBWeiBoLikeCountsUploadACK::likeCounts, uint32_t, Required>(), "PBWeiBoLikeCountsUploadACK.likeCounts", "number, member, kind or mark");
        ExpectDeclared(fresh.likeCounts == 0, "PBWeiBoLikeCountsUploadACK.likeCounts", "initial value");
    }
    {
        const PBWeiBoLookAtREQ fresh;
        // The first of six empty messages in a row, three requests followed by their three
        // replies. They are equal in content, so each relies on its type alone to be told apart.
        ExpectDeclared(PBWeiBoLookAtREQ::Fields::kCount == 0, "PBWeiBoLookAtREQ", "field count");
    }
    {
        const PBWeiBoLookCommentREQ fresh;
        ExpectDeclared(PBWeiBoLookCommentREQ::Fields::kCount == 0, "PBWeiBoLookCommentREQ", "field count");
    }
    {
        const PBWeiBoLookLikeREQ fresh;
        ExpectDeclared(PBWeiBoLookLikeREQ::Fields::kCount == 0, "PBWeiBoLookLikeREQ", "field count");
    }
    {
        const PBWeiBoLookAtACK fresh;
        // The replies come after all three requests here, not next to their partners. Match them
        // by name: LookAt, LookComment, LookLike.
        ExpectDeclared(PBWeiBoLookAtACK::Fields::kCount == 0, "PBWeiBoLookAtACK", "field count");
    }
    {
        const PBWeiBoLookCommentACK fresh;
        ExpectDeclared(PBWeiBoLookCommentACK::Fields::kCount == 0, "PBWeiBoLookCommentACK", "field count");
    }
    {
        const PBWeiBoLookLikeACK fresh;
        ExpectDeclared(PBWeiBoLookLikeACK::Fields::kCount == 0, "PBWeiBoLookLikeACK", "field count");
    }
    {
        const PBWeiBoRenamePeopleREQ fresh;
        ExpectDeclared(PBWeiBoRenamePeopleREQ::Fields::kCount == 1, "PBWeiBoRenamePeopleREQ", "field count");
        // Sends the id and the new name together as one nested PBWeiBoName, so both travel or
        // neither does. There is no separate id field in the outer message.
        ExpectDeclared(FieldIs<PBWeiBoRenamePeopleREQ, 0, 1, &PBWeiBoRenamePeopleREQ::weiboName, std::shared_ptr<PBWeiBoName>, Plain>(), "PBWeiBoRenamePeopleREQ.weiboName", "number, member, kind or mark");
        // Two levels can be missing: this pointer may be null, and behind a non-null one
        // `peopleName` may still hold no value. Code that reads the name has to test both.
        ExpectDeclared(fresh.weiboName == nullptr, "PBWeiBoRenamePeopleREQ.weiboName", "initial value");
    }
    {
        const PBWeiBoRenamePeopleACK fresh;
        ExpectDeclared(PBWeiBoRenamePeopleACK::Fields::kCount == 1, "PBWeiBoRenamePeopleACK", "field count");
        // The reply returns the same nested type under the same number. Copying the pointer from
        // the request would make both messages share one record.
        ExpectDeclared(FieldIs<PBWeiBoRenamePeopleACK, 0, 1, &PBWeiBoRenamePeopleACK::weiboName, std::shared_ptr<PBWeiBoName>, Plain>(), "PBWeiBoRenamePeopleACK.weiboName", "number, member, kind or mark");
        ExpectDeclared(fresh.weiboName == nullptr, "PBWeiBoRenamePeopleACK.weiboName", "initial value");
    }
    {
        const PBWeiBoResetREQ fresh;
        ExpectDeclared(PBWeiBoResetREQ::Fields::kCount == 1, "PBWeiBoResetREQ", "field count");
        // Takes a single id. The remove request below takes a list, so the two cannot share code
        // that expects one shape for both.
        ExpectDeclared(FieldIs<PBWeiBoResetREQ, 0, 1, &PBWeiBoResetREQ::weiboId, int32_t, Required>(), "PBWeiBoResetREQ.weiboId", "number, member, kind or mark");
        ExpectDeclared(fresh.weiboId == 0, "PBWeiBoResetREQ.weiboId", "initial value");
    }
    {
        const PBWeiBoResetACK fresh;
        ExpectDeclared(PBWeiBoResetACK::Fields::kCount == 1, "PBWeiBoResetACK", "field count");
        ExpectDeclared(FieldIs<PBWeiBoResetACK, 0, 1, &PBWeiBoResetACK::weiboId, int32_t, Required>(), "PBWeiBoResetACK.weiboId", "number, member, kind or mark");
        ExpectDeclared(fresh.weiboId == 0, "PBWeiBoResetACK.weiboId", "initial value");
    }
    {
        const PBWeiBoRemoveREQ fresh;
        ExpectDeclared(PBWeiBoRemoveREQ::Fields::kCount == 1, "PBWeiBoRemoveREQ", "field count");
        // The ids are stored by value as int32_t, the kind of PBWeiBo.weiboId. Nothing in the
        // declaration prevents repeats or limits the length, so that is left to the code that
        // fills or reads it.
        ExpectDeclared(FieldIs<PBWeiBoRemoveREQ, 0, 1, &PBWeiBoRemoveREQ::weiboIds, std::vector<int32_t>, Plain>(), "PBWeiBoRemoveREQ.weiboIds", "number, member, kind or mark");
        ExpectDeclared(fresh.weiboIds.empty(), "PBWeiBoRemoveREQ.weiboIds", "initial value");
    }
    {
        const PBWeiBoRemoveACK fresh;
        ExpectDeclared(PBWeiBoRemoveACK::Fields::kCount == 1, "PBWeiBoRemoveACK", "field count");
        // The member is named `succeed`, yet it is a list of numbers and not a flag. Testing
        // whether it is empty is not the same as testing a bool, and a list can be non-empty with
        // fewer entries than the request had.
        ExpectDeclared(FieldIs<PBWeiBoRemoveACK, 0, 1, &PBWeiBoRemoveACK::succeed, std::vector<int32_t>, Plain>(), "PBWeiBoRemoveACK.succeed", "number, member, kind or mark");
        ExpectDeclared(fresh.succeed.empty(), "PBWeiBoRemoveACK.succeed", "initial value");
    }
    {
        const PBGetAccompanyInfoREQ fresh;
        ExpectDeclared(PBGetAccompanyInfoREQ::Fields::kCount == 1, "PBGetAccompanyInfoREQ", "field count");
        // The request has one Required number. The same member returns in the reply, but there
        // with number 8, since numbers are assigned within each record.
        ExpectDeclared(FieldIs<PBGetAccompanyInfoREQ, 0, 1, &PBGetAccompanyInfoREQ::reqfrom, uint32_t, Required>(), "PBGetAccompanyInfoREQ.reqfrom", "number, member, kind or mark");
        ExpectDeclared(fresh.reqfrom == 0, "PBGetAccompanyInfoREQ.reqfrom", "initial value");
    }
    {
        const PBGetAccompanyInfoACK fresh;
        // Twelve fields with mixed marks: `status`, `refresh_times`, `reqfrom`, `available_times`
        // and `buy_times` are Required, the other seven Plain. The Required ones are spread
        // through the table, so the mark cannot be judged from a field's position.
        ExpectDeclared(PBGetAccompanyInfoACK::Fields::kCount == 12, "PBGetAccompanyInfoACK", "field count");
        ExpectDeclared(FieldIs<PBGetAccompanyInfoACK, 0, 1, &PBGetAccompanyInfoACK::status, uint32_t, Required>(), "PBGetAccompanyInfoACK.status", "number, member, kind or mark");
        ExpectDeclared(fresh.status == 0, "PBGetAccompanyInfoACK.status", "initial value");
        // The elements are PBChoice, checked in the next block, and not PBFMChoiceData from the
        // top of the test. Those are unrelated C++ types with different members, and a pointer to
        // one does not convert to the other.
        ExpectDeclared(FieldIs<PBGetAccompanyInfoACK, 1, 2, &PBGetAccompanyInfoACK::story_choice, std::vector<std::shared_ptr<PBChoice>>, Plain>(), "PBGetAccompanyInfoACK.story_choice", "number, member, kind or mark");
        ExpectDeclared(fresh.story_choice.empty(), "PBGetAccompanyInfoACK.story_choice", "initial value");
        ExpectDeclared(FieldIs<PBGetAccompanyInfoACK, 2, 3, &PBGetAccompanyInfoACK::event_id, uint32_t, Plain>(), "PBGetAccompanyInfoACK.event_id", "number, member, kind or mark");
        ExpectDeclared(fresh.event_id == 0, "PBGetAccompanyInfoACK.event_id", "initial value");
        // `left_time` occurs in four records of this test under differing numbers: 4 here, 1 in
        // PBEnterAccompanyACK, and 3 in both PBAccompanyStatusNOTIFY and PBEndAccompanyACK. It is
        // Plain in all of them.
        ExpectDeclared(FieldIs<PBGetAccompanyInfoACK, 3, 4, &PBGetAccompanyInfoACK::left_time, uint32_t, Plain>(), "PBGetAccompanyInfoACK.left_time", "number, member, kind or mark");
        ExpectDeclared(fresh.left_time == 0, "PBGetAccompanyInfoACK.left_time", "initial value");
        ExpectDeclared(FieldIs<PBGetAccompanyInfoACK, 4, 5, &PBGetAccompanyInfoACK::schedule, uint32_t, Plain>(), "PBGetAccompanyInfoACK.schedule", "number, member, kind or mark");
        ExpectDeclared(fresh.schedule == 0, "PBGetAccompanyInfoACK.schedule", "initial value");
        ExpectDeclared(FieldIs<PBGetAccompanyInfoACK, 5, 6, &PBGetAccompanyInfoACK::refresh_times, uint32_t, Required>(), "PBGetAccompanyInfoACK.refresh_times", "number, member, kind or mark");
        ExpectDeclared(fresh.refresh_times == 0, "PBGetAccompanyInfoACK.refresh_times", "initial value");
        // Lists plain ids, as `date_events` with number 10 also does. Both are vectors of
        // uint32_t, so swapping them would compile; number 7 belongs to this one.
        ExpectDeclared(FieldIs<PBGetAccompanyInfoACK, 6, 7, &PBGetAccompanyInfoACK::event_list, std::vector<uint32_t>, Plain>(), "PBGetAccompanyInfoACK.event_list", "number, member, kind or mark");
        ExpectDeclared(fresh.event_list.empty(), "PBGetAccompanyInfoACK.event_list", "initial value");
        ExpectDeclared(FieldIs<PBGetAccompanyInfoACK, 7, 8, &PBGetAccompanyInfoACK::reqfrom, uint32_t, Required>(), "PBGetAccompanyInfoACK.reqfrom", "number, member, kind or mark");
        ExpectDeclared(fresh.reqfrom == 0, "PBGetAccompanyInfoACK.reqfrom", "initial value");
        // Plain here, but Required in PBAccompanySetoutACK, where it has number 2. In both it
        // starts false.
        ExpectDeclared(FieldIs<PBGetAccompanyInfoACK, 8, 9, &PBGetAccompanyInfoACK::in_history, bool, Plain>(), "PBGetAccompanyInfoACK.in_history", "number, member, kind or mark");
        ExpectDeclared(fresh.in_history == false, "PBGetAccompanyInfoACK.in_history", "initial value");
        ExpectDeclared(FieldIs<PBGetAccompanyInfoACK, 9, 10, &PBGetAccompanyInfoACK::date_events, std::vector<uint32_t>, Plain>(), "PBGetAccompanyInfoACK.date_events", "number, member, kind or mark");
        ExpectDeclared(fresh.date_events.empty(), "PBGetAccompanyInfoACK.date_events", "initial value");
        // This field and `buy_times` reappear as numbers 1 and 2 in PBAccompanyBuyTimesACK, again
        // Required and uint32_t, so a cached value can be replaced from either reply by member.
        ExpectDeclared(FieldIs<PBGetAccompanyInfoACK, 10, 11, &PBGetAccompanyInfoACK::available_times, uint32_t, Required>(), "PBGetAccompanyInfoACK.available_times", "number, member, kind or mark");
        ExpectDeclared(fresh.available_times == 0, "PBGetAccompanyInfoACK.available_times", "initial value");
        ExpectDeclared(FieldIs<PBGetAccompanyInfoACK, 11, 12, &PBGetAccompanyInfoACK::buy_times, uint32_t, Required>(), "PBGetAccompanyInfoACK.buy_times", "number, member, kind or mark");
        ExpectDeclared(fresh.buy_times == 0, "PBGetAccompanyInfoACK.buy_times", "initial value");
    }
    {
        const PBChoice fresh;
        ExpectDeclared(PBChoice::Fields::kCount == 2, "PBChoice", "field count");
        // An id and a value, both Required. Two neighbouring fields of one kind are easy to swap
        // unnoticed, so the pair of numbers, 1 for `id` and 2 for `value`, is the part that
        // matters.
        ExpectDeclared(FieldIs<PBChoice, 0, 1, &PBChoice::id, uint32_t, Required>(), "PBChoice.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBChoice.id", "initial value");
        ExpectDeclared(FieldIs<PBChoice, 1, 2, &PBChoice::value, uint32_t, Required>(), "PBChoice.value", "number, member, kind or mark");
        ExpectDeclared(fresh.value == 0, "PBChoice.value", "initial value");
    }
    {
        const PBAccompanySetoutREQ fresh;
        ExpectDeclared(PBAccompanySetoutREQ::Fields::kCount == 2, "PBAccompanySetoutREQ", "field count");
        // `event_id` is Required in this request but Plain in PBGetAccompanyInfoACK, where it has
        // number 3. A 0 read from that reply may simply mean that no event was given.
        ExpectDeclared(FieldIs<PBAccompanySetoutREQ, 0, 1, &PBAccompanySetoutREQ::event_id, uint32_t, Required>(), "PBAccompanySetoutREQ.event_id", "number, member, kind or mark");
        ExpectDeclared(fresh.event_id == 0, "PBAccompanySetoutREQ.event_id", "initial value");
        // The optional part of the request: Plain, and 0 when left alone. A caller that does not
        // use it can skip it without breaking the Required rule of the first field.
        ExpectDeclared(FieldIs<PBAccompanySetoutREQ, 1, 2, &PBAccompanySetoutREQ::multiple_sid, uint32_t, Plain>(), "PBAccompanySetoutREQ.multiple_sid", "number, member, kind or mark");
        ExpectDeclared(fresh.multiple_sid == 0, "PBAccompanySetoutREQ.multiple_sid", "initial value");
    }
    {
        const PBAccompanySetoutACK fresh;
        ExpectDeclared(PBAccompanySetoutACK::Fields::kCount == 2, "PBAccompanySetoutACK", "field count");
        ExpectDeclared(FieldIs<PBAccompanySetoutACK, 0, 1, &PBAccompanySetoutACK::event_id, uint32_t, Required>(), "PBAccompanySetoutACK.event_id", "number, member, kind or mark");
        ExpectDeclared(fresh.event_id == 0, "PBAccompanySetoutACK.event_id", "initial value");
        // Number 2 means a different field in each direction: `multiple_sid`, a Plain uint32_t, in
        // the request and this Required bool in the reply. The two messages cannot share one
        // layout.
        ExpectDeclared(FieldIs<PBAccompanySetoutACK, 1, 2, &PBAccompanySetoutACK::in_history, bool, Required>(), "PBAccompanySetoutACK.in_history", "number, member, kind or mark");
        ExpectDeclared(fresh.in_history == false, "PBAccompanySetoutACK.in_history", "initial value");
    }
    {
        const PBEndMakeupREQ fresh;
        // Empty request, answered by a reply with one field. Its partner's check therefore has an
        // entry to verify although this one has none.
        ExpectDeclared(PBEndMakeupREQ::Fields::kCount == 0, "PBEndMakeupREQ", "field count");
    }
    {
        const PBEndMakeupACK fresh;
        ExpectDeclared(PBEndMakeupACK::Fields::kCount == 1, "PBEndMakeupACK", "field count");
        // `status` is Plain here and Required in PBGetAccompanyInfoACK. A 0 in this reply can be a
        // field that was never filled in, which a reader should keep in mind before acting on it.
        ExpectDeclared(FieldIs<PBEndMakeupACK, 0, 1, &PBEndMakeupACK::status, uint32_t, Plain>(), "PBEndMakeupACK.status", "number, member, kind or mark");
        ExpectDeclared(fresh.status == 0, "PBEndMakeupACK.status", "initial value");
    }
    {
        const PBEnterAccompanyREQ fresh;
        ExpectDeclared(PBEnterAccompanyREQ::Fields::kCount == 0, "PBEnterAccompanyREQ", "field count");
    }
    {
        const PBEnterAccompanyACK fresh;
        ExpectDeclared(PBEnterAccompanyACK::Fields::kCount == 1, "PBEnterAccompanyACK", "field count");
        // The only content of this reply is a number that starts at 0. Because it is Plain, a
        // reader cannot separate "nothing left" from "not given" by the value alone.
        ExpectDeclared(FieldIs<PBEnterAccompanyACK, 0, 1, &PBEnterAccompanyACK::left_time, uint32_t, Plain>(), "PBEnterAccompanyACK.left_time", "number, member, kind or mark");
        ExpectDeclared(fresh.left_time == 0, "PBEnterAccompanyACK.left_time", "initial value");
    }
    {
        const PBAccompanyStatusNOTIFY fresh;
        ExpectDeclared(PBAccompanyStatusNOTIFY::Fields::kCount == 3, "PBAccompanyStatusNOTIFY", "field count");
        // All three fields of this record are Plain, so unlike many messages here it has no
        // Required part, and a fresh record is already complete as far as the marks go.
        ExpectDeclared(FieldIs<PBAccompanyStatusNOTIFY, 0, 1, &PBAccompanyStatusNOTIFY::status, uint32_t, Plain>(), "PBAccompanyStatusNOTIFY.status", "number, member, kind or mark");
        ExpectDeclared(fresh.status == 0, "PBAccompanyStatusNOTIFY.status", "initial value");
        ExpectDeclared(FieldIs<PBAccompanyStatusNOTIFY, 1, 2, &PBAccompanyStatusNOTIFY::event_id, uint32_t, Plain>(), "PBAccompanyStatusNOTIFY.event_id", "number, member, kind or mark");
        ExpectDeclared(fresh.event_id == 0, "PBAccompanyStatusNOTIFY.event_id", "initial value");
        ExpectDeclared(FieldIs<PBAccompanyStatusNOTIFY, 2, 3, &PBAccompanyStatusNOTIFY::left_time, uint32_t, Plain>(), "PBAccompanyStatusNOTIFY.left_time", "number, member, kind or mark");
        ExpectDeclared(fresh.left_time == 0, "PBAccompanyStatusNOTIFY.left_time", "initial value");
    }
    {
        const PBEndAccompanyREQ fresh;
        ExpectDeclared(PBEndAccompanyREQ::Fields::kCount == 1, "PBEndAccompanyREQ", "field count");
        // Number 1 in the request. The reply also holds `finish_way`, but moves it to number 2
        // because `result` takes the first place.
        ExpectDeclared(FieldIs<PBEndAccompanyREQ, 0, 1, &PBEndAccompanyREQ::finish_way, uint32_t, Required>(), "PBEndAccompanyREQ.finish_way", "number, member, kind or mark");
        ExpectDeclared(fresh.finish_way == 0, "PBEndAccompanyREQ.finish_way", "initial value");
    }
    {
        const PBEndAccompanyACK fresh;
        ExpectDeclared(PBEndAccompanyACK::Fields::kCount == 4, "PBEndAccompanyACK", "field count");
        // A uint32_t and not a bool, unlike `result` in the PBWeiBo like messages. It can hold
        // more than two outcomes, so testing it as true or false may merge distinct values.
        ExpectDeclared(FieldIs<PBEndAccompanyACK, 0, 1, &PBEndAccompanyACK::result, uint32_t, Required>(), "PBEndAccompanyACK.result", "number, member, kind or mark");
        ExpectDeclared(fresh.result == 0, "PBEndAccompanyACK.result", "initial value");
        ExpectDeclared(FieldIs<PBEndAccompanyACK, 1, 2, &PBEndAccompanyACK::finish_way, uint32_t, Required>(), "PBEndAccompanyACK.finish_way", "number, member, kind or mark");
        ExpectDeclared(fresh.finish_way == 0, "PBEndAccompanyACK.finish_way", "initial value");
        ExpectDeclared(FieldIs<PBEndAccompanyACK, 2, 3, &PBEndAccompanyACK::left_time, uint32_t, Plain>(), "PBEndAccompanyACK.left_time", "number, member, kind or mark");
        ExpectDeclared(fresh.left_time == 0, "PBEndAccompanyACK.left_time", "initial value");
        // Follows `left_time` here, whereas in PBAccompanyStatusNOTIFY `status` comes first with
        // number 1 and `left_time` third. Code that handles both messages has to read by member.
        ExpectDeclared(FieldIs<PBEndAccompanyACK, 3, 4, &PBEndAccompanyACK::status, uint32_t, Plain>(), "PBEndAccompanyACK.status", "number, member, kind or mark");
        ExpectDeclared(fresh.status == 0, "PBEndAccompanyACK.status", "initial value");
    }
    {
        const PBAccompanyBuyTimesREQ fresh;
        ExpectDeclared(PBAccompanyBuyTimesREQ::Fields::kCount == 1, "PBAccompanyBuyTimesREQ", "field count");
        // Unsigned and Required. A fresh request holds 0, so the sender has to fill in the amount
        // before the message asks for anything.
        ExpectDeclared(FieldIs<PBAccompanyBuyTimesREQ, 0, 1, &PBAccompanyBuyTimesREQ::buy_amount, uint32_t, Required>(), "PBAccompanyBuyTimesREQ.buy_amount", "number, member, kind or mark");
        ExpectDeclared(fresh.buy_amount == 0, "PBAccompanyBuyTimesREQ.buy_amount", "initial value");
    }
    {
        const PBAccompanyBuyTimesACK fresh;
        ExpectDeclared(PBAccompanyBuyTimesACK::Fields::kCount == 2, "PBAccompanyBuyTimesACK", "field count");
        // Reports two separate counters, `available_times` and `buy_times`. The amount from the
        // request is not repeated, so a receiver that needs it has to remember what it sent.
        ExpectDeclared(FieldIs<PBAccompanyBuyTimesACK, 0, 1, &PBAccompanyBuyTimesACK::available_times, uint32_t, Required>(), "PBAccompanyBuyTimesACK.available_times", "number, member, kind or mark");
        ExpectDeclared(fresh.available_times == 0, "PBAccompanyBuyTimesACK.available_times", "initial value");
        ExpectDeclared(FieldIs<PBAccompanyBuyTimesACK, 1, 2, &PBAccompanyBuyTimesACK::buy_times, uint32_t, Required>(), "PBAccompanyBuyTimesACK.buy_times", "number, member, kind or mark");
        ExpectDeclared(fresh.buy_times == 0, "PBAccompanyBuyTimesACK.buy_times", "initial value");
    }
    {
        const PBAccompanyMakeUpGetREQ fresh;
        ExpectDeclared(PBAccompanyMakeUpGetREQ::Fields::kCount == 0, "PBAccompanyMakeUpGetREQ", "field count");
    }
    {
        const PBAccompanyMakeUpGetACK fresh;
        ExpectDeclared(PBAccompanyMakeUpGetACK::Fields::kCount == 1, "PBAccompanyMakeUpGetACK", "field count");
        // Points to PBMakeUpData, whose own block stands further down. PBMakeUpGetACK has an
        // identical entry, but the two are distinct types belonging to different requests.
        ExpectDeclared(FieldIs<PBAccompanyMakeUpGetACK, 0, 1, &PBAccompanyMakeUpGetACK::data, std::shared_ptr<PBMakeUpData>, Plain>(), "PBAccompanyMakeUpGetACK.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "PBAccompanyMakeUpGetACK.data", "initial value");
    }
    {
        const PBAccompanyMakeUpSaveREQ fresh;
        ExpectDeclared(PBAccompanyMakeUpSaveREQ::Fields::kCount == 1, "PBAccompanyMakeUpSaveREQ", "field count");
        // The payload is a pointer that starts null, so a save request can be built with nothing
        // to save. The Plain mark does not forbid that state; the code that builds or reads the
        // message has to deal with it.
        ExpectDeclared(FieldIs<PBAccompanyMakeUpSaveREQ, 0, 1, &PBAccompanyMakeUpSaveREQ::data, std::shared_ptr<PBMakeUpData>, Plain>(), "PBAccompanyMakeUpSaveREQ.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "PBAccompanyMakeUpSaveREQ.data", "initial value");
    }
    {
        const PBAccompanyMakeUpSaveACK fresh;
        // An empty reply: the stored data is not echoed, so a sender that wants to keep what it
        // saved has to hold on to its own copy.
        ExpectDeclared(PBAccompanyMakeUpSaveACK::Fields::kCount == 0, "PBAccompanyMakeUpSaveACK", "field count");
    }
    {
        const PBDateEnterSysREQ fresh;
        ExpectDeclared(PBDateEnterSysREQ::Fields::kCount == 0, "PBDateEnterSysREQ", "field count");
    }
    {
        const PBDateEnterSysACK fresh;
        ExpectDeclared(PBDateEnterSysACK::Fields::kCount == 1, "PBDateEnterSysACK", "field count");
        // The list is built from PBDateCopy records, each a pair of signed numbers. An empty list
        // is the starting state and so a legal content for this reply.
        ExpectDeclared(FieldIs<PBDateEnterSysACK, 0, 1, &PBDateEnterSysACK::copies, std::vector<std::shared_ptr<PBDateCopy>>, Plain>(), "PBDateEnterSysACK.copies", "number, member, kind or mark");
        ExpectDeclared(fresh.copies.empty(), "PBDateEnterSysACK.copies", "initial value");
    }
    {
        const PBDateCopy fresh;
        ExpectDeclared(PBDateCopy::Fields::kCount == 2, "PBDateCopy", "field count");
        // The ids in the PBDate records are int32_t, whereas those of the PBFM and accompany
        // messages are uint32_t. Comparing across the two groups mixes signed and unsigned values.
        ExpectDeclared(FieldIs<PBDateCopy, 0, 1, &PBDateCopy::id, int32_t, Required>(), "PBDateCopy.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBDateCopy.id", "initial value");
        ExpectDeclared(FieldIs<PBDateCopy, 1, 2, &PBDateCopy::index, int32_t, Required>(), "PBDateCopy.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "PBDateCopy.index", "initial value");
    }
    {
        const PBDateOpenChapterREQ fresh;
        // Three Required int32_t fields side by side. Because kind, mark and starting value are
        // alike, the numbers are the one thing that tells them apart in the table: 1 `heroId`, 2
        // `copyIndex`, 3 `chapterIndex`.
        ExpectDeclared(PBDateOpenChapterREQ::Fields::kCount == 3, "PBDateOpenChapterREQ", "field count");
        ExpectDeclared(FieldIs<PBDateOpenChapterREQ, 0, 1, &PBDateOpenChapterREQ::heroId, int32_t, Required>(), "PBDateOpenChapterREQ.heroId", "number, member, kind or mark");
        ExpectDeclared(fresh.heroId == 0, "PBDateOpenChapterREQ.heroId", "initial value");
        // Starts at 0, and 0 can also be a real index in code that counts from zero. An index that
        // was never set is therefore not recognisable from its value.
        ExpectDeclared(FieldIs<PBDateOpenChapterREQ, 1, 2, &PBDateOpenChapterREQ::copyIndex, int32_t, Required>(), "PBDateOpenChapterREQ.copyIndex", "number, member, kind or mark");
        ExpectDeclared(fresh.copyIndex == 0, "PBDateOpenChapterREQ.copyIndex", "initial value");
        ExpectDeclared(FieldIs<PBDateOpenChapterREQ, 2, 3, &PBDateOpenChapterREQ::chapterIndex, int32_t, Required>(), "PBDateOpenChapterREQ.chapterIndex", "number, member, kind or mark");
        ExpectDeclared(fresh.chapterIndex == 0, "PBDateOpenChapterREQ.chapterIndex", "initial value");
    }
    {
        const PBDateOpenChapterACK fresh;
        // The same three fields come back under the same numbers, so a receiver can tell from the
        // reply alone which hero, copy and chapter it refers to, without keeping the request.
        ExpectDeclared(PBDateOpenChapterACK::Fields::kCount == 3, "PBDateOpenChapterACK", "field count");
        ExpectDeclared(FieldIs<PBDateOpenChapterACK, 0, 1, &PBDateOpenChapterACK::heroId, int32_t, Required>(), "PBDateOpenChapterACK.heroId", "number, member, kind or mark");
        ExpectDeclared(fresh.heroId == 0, "PBDateOpenChapterACK.heroId", "initial value");
        ExpectDeclared(FieldIs<PBDateOpenChapterACK, 1, 2, &PBDateOpenChapterACK::copyIndex, int32_t, Required>(), "PBDateOpenChapterACK.copyIndex", "number, member, kind or mark");
        ExpectDeclared(fresh.copyIndex == 0, "PBDateOpenChapterACK.copyIndex", "initial value");
        ExpectDeclared(FieldIs<PBDateOpenChapterACK, 2, 3, &PBDateOpenChapterACK::chapterIndex, int32_t, Required>(), "PBDateOpenChapterACK.chapterIndex", "number, member, kind or mark");
        ExpectDeclared(fresh.chapterIndex == 0, "PBDateOpenChapterACK.chapterIndex", "initial value");
    }
    {
        const PBMakeUpData fresh;
        ExpectDeclared(PBMakeUpData::Fields::kCount == 1, "PBMakeUpData", "field count");
        // A flat list of signed numbers with no length or meaning fixed by the declaration.
        // Whoever reads it has to check the size before indexing, since a fresh record has zero
        // elements.
        ExpectDeclared(FieldIs<PBMakeUpData, 0, 1, &PBMakeUpData::userData, std::vector<int32_t>, Plain>(), "PBMakeUpData.userData", "number, member, kind or mark");
        ExpectDeclared(fresh.userData.empty(), "PBMakeUpData.userData", "initial value");
    }
    {
        const PBMakeUpGetREQ fresh;
        ExpectDeclared(PBMakeUpGetREQ::Fields::kCount == 0, "PBMakeUpGetREQ", "field count");
    }
    {
        const PBMakeUpGetACK fresh;
        ExpectDeclared(PBMakeUpGetACK::Fields::kCount == 1, "PBMakeUpGetACK", "field count");
        // The record is reached through a pointer and may be null, while a non-null record may
        // hold an empty `userData`. Those are two different ways of having no data.
        ExpectDeclared(FieldIs<PBMakeUpGetACK, 0, 1, &PBMakeUpGetACK::data, std::shared_ptr<PBMakeUpData>, Plain>(), "PBMakeUpGetACK.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "PBMakeUpGetACK.data", "initial value");
    }
    {
        const PBMakeUpSaveREQ fresh;
        ExpectDeclared(PBMakeUpSaveREQ::Fields::kCount == 1, "PBMakeUpSaveREQ", "field count");
        // Matches the accompany save request in member name, number and kind. The payload type is
        // shared, so one PBMakeUpData object can be put into either message.
        ExpectDeclared(FieldIs<PBMakeUpSaveREQ, 0, 1, &PBMakeUpSaveREQ::data, std::shared_ptr<PBMakeUpData>, Plain>(), "PBMakeUpSaveREQ.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "PBMakeUpSaveREQ.data", "initial value");
    }
    {
        const PBMakeUpSaveACK fresh;
        ExpectDeclared(PBMakeUpSaveACK::Fields::kCount == 0, "PBMakeUpSaveACK", "field count");
    }
    {
        const PBMakeUpBagNOTIFY fresh;
        ExpectDeclared(PBMakeUpBagNOTIFY::Fields::kCount == 1, "PBMakeUpBagNOTIFY", "field count");
        // A list of PBMakeUpData, each of which holds its own list of numbers. The extra record
        // layer keeps the inner lists apart; a single flat vector would lose where one ends and
        // the next begins.
        ExpectDeclared(FieldIs<PBMakeUpBagNOTIFY, 0, 1, &PBMakeUpBagNOTIFY::bagData, std::vector<std::shared_ptr<PBMakeUpData>>, Plain>(), "PBMakeUpBagNOTIFY.bagData", "number, member, kind or mark");
        ExpectDeclared(fresh.bagData.empty(), "PBMakeUpBagNOTIFY.bagData", "initial value");
    }
    {
        const PBMakeUpBagAddNOTIFY fresh;
        ExpectDeclared(PBMakeUpBagAddNOTIFY::Fields::kCount == 1, "PBMakeUpBagAddNOTIFY", "field count");
        // Same shape as the bag message above but under another member name, `bagAddData`. Code
        // written against `bagData` will not compile for this type.
        ExpectDeclared(FieldIs<PBMakeUpBagAddNOTIFY, 0, 1, &PBMakeUpBagAddNOTIFY::bagAddData, std::vector<std::shared_ptr<PBMakeUpData>>, Plain>(), "PBMakeUpBagAddNOTIFY.bagAddData", "number, member, kind or mark");
        ExpectDeclared(fresh.bagAddData.empty(), "PBMakeUpBagAddNOTIFY.bagAddData", "initial value");
    }
    {
        const PBMakeUpRecycleNOTIFY fresh;
        // Two lists in one message, of different element kinds. Nothing in the declaration ties
        // their lengths together, so they must not be walked with one shared index unless the
        // sizes have been compared.
        ExpectDeclared(PBMakeUpRecycleNOTIFY::Fields::kCount == 2, "PBMakeUpRecycleNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBMakeUpRecycleNOTIFY, 0, 1, &PBMakeUpRecycleNOTIFY::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBMakeUpRecycleNOTIFY.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBMakeUpRecycleNOTIFY.items", "initial value");
        // Holds bare int32_t ids by value, whereas `items` next to it holds pointers to records.
        // Only the first list needs its elements tested for null.
        ExpectDeclared(FieldIs<PBMakeUpRecycleNOTIFY, 1, 2, &PBMakeUpRecycleNOTIFY::makeUpIds, std::vector<int32_t>, Plain>(), "PBMakeUpRecycleNOTIFY.makeUpIds", "number, member, kind or mark");
        ExpectDeclared(fresh.makeUpIds.empty(), "PBMakeUpRecycleNOTIFY.makeUpIds", "initial value");
    }
    {
        const PBMediaPlayerNOTIFY fresh;
        ExpectDeclared(PBMediaPlayerNOTIFY::Fields::kCount == 3, "PBMediaPlayerNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBMediaPlayerNOTIFY, 0, 1, &PBMediaPlayerNOTIFY::ids, std::vector<int32_t>, Plain>(), "PBMediaPlayerNOTIFY.ids", "number, member, kind or mark");
        ExpectDeclared(fresh.ids.empty(), "PBMediaPlayerNOTIFY.ids", "initial value");
        // A single Plain id beside the list `ids`. It starts at 0 while the list starts empty, so
        // on a fresh message `currentId` does not name any element of the list.
        ExpectDeclared(FieldIs<PBMediaPlayerNOTIFY, 1, 2, &PBMediaPlayerNOTIFY::currentId, int32_t, Plain>(), "PBMediaPlayerNOTIFY.currentId", "number, member, kind or mark");
        ExpectDeclared(fresh.currentId == 0, "PBMediaPlayerNOTIFY.currentId", "initial value");
        // The one field in this test with a Default mark. The mark carries the value as a template
        // argument, so changing the declared default to another enumerator changes the type and
        // fails this check.
        ExpectDeclared(FieldIs<PBMediaPlayerNOTIFY, 2, 3, &PBMediaPlayerNOTIFY::mode, PBPlayMode, Default<PBPlayMode::ORDER>>(), "PBMediaPlayerNOTIFY.mode", "number, member, kind or mark");
        // Compares with the named enumerator and not with `PBPlayMode{}`, because the member must
        // start at the declared default, whatever number that has. The mark above and this value
        // have to be changed together.
        ExpectDeclared(fresh.mode == PBPlayMode::ORDER, "PBMediaPlayerNOTIFY.mode", "initial value");
    }
    {
        const PBMediaPlayerSongsSyncREQ fresh;
        ExpectDeclared(PBMediaPlayerSongsSyncREQ::Fields::kCount == 1, "PBMediaPlayerSongsSyncREQ", "field count");
        // Number 1 and a signed id list, as in PBMediaPlayerNOTIFY, but without the current id and
        // the mode. A song list sent this way says nothing about either.
        ExpectDeclared(FieldIs<PBMediaPlayerSongsSyncREQ, 0, 1, &PBMediaPlayerSongsSyncREQ::ids, std::vector<int32_t>, Plain>(), "PBMediaPlayerSongsSyncREQ.ids", "number, member, kind or mark");
        ExpectDeclared(fresh.ids.empty(), "PBMediaPlayerSongsSyncREQ.ids", "initial value");
    }
    {
        const PBMediaPlayerSongsSyncACK fresh;
        ExpectDeclared(PBMediaPlayerSongsSyncACK::Fields::kCount == 1, "PBMediaPlayerSongsSyncACK", "field count");
        // The reply has room for a full list, which need not equal the one sent as far as the
        // types go. A receiver that cares has to compare the two.
        ExpectDeclared(FieldIs<PBMediaPlayerSongsSyncACK, 0, 1, &PBMediaPlayerSongsSyncACK::ids, std::vector<int32_t>, Plain>(), "PBMediaPlayerSongsSyncACK.ids", "number, member, kind or mark");
        ExpectDeclared(fresh.ids.empty(), "PBMediaPlayerSongsSyncACK.ids", "initial value");
    }
    {
        const PBMediaPlayerSetCurrentREQ fresh;
        ExpectDeclared(PBMediaPlayerSetCurrentREQ::Fields::kCount == 1, "PBMediaPlayerSetCurrentREQ", "field count");
        // Required, whereas PBMediaPlayerNOTIFY.currentId is Plain. The member is called plain
        // `id` here, so the link between the two is not visible from the names.
        ExpectDeclared(FieldIs<PBMediaPlayerSetCurrentREQ, 0, 1, &PBMediaPlayerSetCurrentREQ::id, int32_t, Required>(), "PBMediaPlayerSetCurrentREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBMediaPlayerSetCurrentREQ.id", "initial value");
    }
    {
        const PBMediaPlayerSetCurrentACK fresh;
        ExpectDeclared(PBMediaPlayerSetCurrentACK::Fields::kCount == 1, "PBMediaPlayerSetCurrentACK", "field count");
        // Returns an id of the same kind and mark as the request, with no separate error field.
        ExpectDeclared(FieldIs<PBMediaPlayerSetCurrentACK, 0, 1, &PBMediaPlayerSetCurrentACK::id, int32_t, Required>(), "PBMediaPlayerSetCurrentACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBMediaPlayerSetCurrentACK.id", "initial value");
    }
    {
        const PBMediaPlayerSetPlayModeREQ fresh;
        ExpectDeclared(PBMediaPlayerSetPlayModeREQ::Fields::kCount == 1, "PBMediaPlayerSetPlayModeREQ", "field count");
        // The same enum as PBMediaPlayerNOTIFY.mode, but marked Required and without a declared
        // default. The mark belongs to the field, not to the enum type.
        ExpectDeclared(FieldIs<PBMediaPlayerSetPlayModeREQ, 0, 1, &PBMediaPlayerSetPlayModeREQ::mode, PBPlayMode, Required>(), "PBMediaPlayerSetPlayModeREQ.mode", "number, member, kind or mark");
        // With no default to name, the expected start is the enum's zero value. This check and the
        // one on PBMediaPlayerNOTIFY.mode are written differently on purpose of meaning: one
        // follows a declared enumerator, the other plain zero initialisation.
        ExpectDeclared(fresh.mode == PBPlayMode{}, "PBMediaPlayerSetPlayModeREQ.mode", "initial value");
    }
    {
        const PBMediaPlayerSetPlayModeACK fresh;
        ExpectDeclared(PBMediaPlayerSetPlayModeACK::Fields::kCount == 1, "PBMediaPlayerSetPlayModeACK", "field count");
        // The mode is Required in the reply too, so it follows the request and not the
        // notification, where the field has number 3 and a default.
        ExpectDeclared(FieldIs<PBMediaPlayerSetPlayModeACK, 0, 1, &PBMediaPlayerSetPlayModeACK::mode, PBPlayMode, Required>(), "PBMediaPlayerSetPlayModeACK.mode", "number, member, kind or mark");
        ExpectDeclared(fresh.mode == PBPlayMode{}, "PBMediaPlayerSetPlayModeACK.mode", "initial value");
    }
}

}  // namespace
