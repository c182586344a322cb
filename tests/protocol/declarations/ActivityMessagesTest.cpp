// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/ActivityMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Pins down what a maintainer could change by accident in these records: for each record type, one
// scoped block builds a default object and passes a series of yes-or-no results to ExpectDeclared.
// A block first compares the record's field count with a literal, then takes the fields in index
// order, testing the declaration with FieldIs and the value in the untouched object right after
// it. The blocks share no state, since each has its own object, so their order does not matter.
// The expected side is written out by hand, so a deliberate change to a record needs the matching
// edit here. Records that hold other records are tested only for the type of that link; the
// contents of the inner record are tested in its own block, where this test has one.
TEST(RecordDeclarations, ActivityMessages) {
    {
        // Being const, the object can never be assigned to before it is compared, so what is read
        // below is what construction left there. Default-initialising a const object also makes
        // the compiler insist on a user-provided constructor or on initialisers for the plain
        // members, so a uint32_t left without a starting value would normally stop the build here.
        const PBActivity fresh;
        // The count closes the gap that the per-field lines leave open: they test only the fields
        // they name, so a field added to the record would go unnoticed without it. With 3 here and
        // indexes 0, 1 and 2 below, the whole list is covered. Adding a fourth field means
        // changing this to 4 and adding a pair of lines for index 3.
        ExpectDeclared(PBActivity::Fields::kCount == 3, "PBActivity", "field count");
        // The first number is the position in the record's Fields list, counted from 0, and the
        // second is the field number, counted from 1; here 0 goes with 1. Everything tested is a
        // template argument, so the call takes no values. ExpectDeclared is a function, brought in
        // by a using-declaration, so the commas between the angle brackets do not split its
        // arguments as they would inside a macro such as EXPECT_TRUE.
        ExpectDeclared(FieldIs<PBActivity, 0, 1, &PBActivity::activity_id, uint32_t, Required>(), "PBActivity.activity_id", "number, member, kind or mark");
        // The two strings only label the result. Nothing ties them to the expression in front, so
        // a line copied for another field must have its label changed by hand or a failure will
        // point at the wrong member.
        ExpectDeclared(fresh.activity_id == 0, "PBActivity.activity_id", "initial value");
        // A repeated record is a vector of shared pointers, so copying a PBActivity copies the
        // pointers and both copies then share the same PBBonusRecord objects.
        ExpectDeclared(FieldIs<PBActivity, 1, 2, &PBActivity::bonuses, std::vector<std::shared_ptr<PBBonusRecord>>, Plain>(), "PBActivity.bonuses", "number, member, kind or mark");
        // Vectors are tested with empty() instead of a comparison with a value, which works
        // whatever the element type is.
        ExpectDeclared(fresh.bonuses.empty(), "PBActivity.bonuses", "initial value");
        // This timestamp is Plain, while the member of the same name in PBBonusRecord is Required.
        // The mark belongs to the field of one record and cannot be carried over by name.
        ExpectDeclared(FieldIs<PBActivity, 2, 3, &PBActivity::timestamp, uint32_t, Plain>(), "PBActivity.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBActivity.timestamp", "initial value");
    }
    {
        const PBBonusRecord fresh;
        ExpectDeclared(PBBonusRecord::Fields::kCount == 4, "PBBonusRecord", "field count");
        // main_id, bonus_id, amount and timestamp share one type and one mark, so the member
        // pointer is what tells them apart. If main_id and bonus_id changed places in the Fields
        // list, their types and marks would still agree with these lines, and only the member
        // would not.
        ExpectDeclared(FieldIs<PBBonusRecord, 0, 1, &PBBonusRecord::main_id, uint32_t, Required>(), "PBBonusRecord.main_id", "number, member, kind or mark");
        ExpectDeclared(fresh.main_id == 0, "PBBonusRecord.main_id", "initial value");
        ExpectDeclared(FieldIs<PBBonusRecord, 1, 2, &PBBonusRecord::bonus_id, uint32_t, Required>(), "PBBonusRecord.bonus_id", "number, member, kind or mark");
        ExpectDeclared(fresh.bonus_id == 0, "PBBonusRecord.bonus_id", "initial value");
        ExpectDeclared(FieldIs<PBBonusRecord, 2, 3, &PBBonusRecord::amount, uint32_t, Required>(), "PBBonusRecord.amount", "number, member, kind or mark");
        ExpectDeclared(fresh.amount == 0, "PBBonusRecord.amount", "initial value");
        // Last index 3 with field number 4, which agrees with the count of 4 tested above.
        ExpectDeclared(FieldIs<PBBonusRecord, 3, 4, &PBBonusRecord::timestamp, uint32_t, Required>(), "PBBonusRecord.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBBonusRecord.timestamp", "initial value");
    }
    {
        const PBActivityInfoNOTIFY fresh;
        ExpectDeclared(PBActivityInfoNOTIFY::Fields::kCount == 1, "PBActivityInfoNOTIFY", "field count");
        // The outer level of a three-level structure: this list holds PBActivity objects, and each
        // of those holds its own list of PBBonusRecord.
        ExpectDeclared(FieldIs<PBActivityInfoNOTIFY, 0, 1, &PBActivityInfoNOTIFY::list, std::vector<std::shared_ptr<PBActivity>>, Plain>(), "PBActivityInfoNOTIFY.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBActivityInfoNOTIFY.list", "initial value");
    }
    {
        const PBBonusRecordNOTIFY fresh;
        ExpectDeclared(PBBonusRecordNOTIFY::Fields::kCount == 2, "PBBonusRecordNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBBonusRecordNOTIFY, 0, 1, &PBBonusRecordNOTIFY::activity_id, uint32_t, Required>(), "PBBonusRecordNOTIFY.activity_id", "number, member, kind or mark");
        ExpectDeclared(fresh.activity_id == 0, "PBBonusRecordNOTIFY.activity_id", "initial value");
        // A single nested record is held by one shared pointer, where PBActivity.bonuses holds a
        // vector of the same record type. The field is Plain although the activity_id before it is
        // Required.
        ExpectDeclared(FieldIs<PBBonusRecordNOTIFY, 1, 2, &PBBonusRecordNOTIFY::bonus, std::shared_ptr<PBBonusRecord>, Plain>(), "PBBonusRecordNOTIFY.bonus", "number, member, kind or mark");
        // An untouched message has no bonus object at all, not a bonus filled with zeros. Code
        // that reads the member has to test it for null before following it.
        ExpectDeclared(fresh.bonus == nullptr, "PBBonusRecordNOTIFY.bonus", "initial value");
    }
    {
        const PBBonusMainREQ fresh;
        ExpectDeclared(PBBonusMainREQ::Fields::kCount == 4, "PBBonusMainREQ", "field count");
        // activity_id comes first here, which moves the members shared with PBBonusRecord up by
        // one: main_id is number 1 there and 2 here, bonus_id 2 and 3, amount 3 and 4. Lines
        // copied between the two blocks need both numbers changed.
        ExpectDeclared(FieldIs<PBBonusMainREQ, 0, 1, &PBBonusMainREQ::activity_id, uint32_t, Required>(), "PBBonusMainREQ.activity_id", "number, member, kind or mark");
        ExpectDeclared(fresh.activity_id == 0, "PBBonusMainREQ.activity_id", "initial value");
        ExpectDeclared(FieldIs<PBBonusMainREQ, 1, 2, &PBBonusMainREQ::main_id, uint32_t, Required>(), "PBBonusMainREQ.main_id", "number, member, kind or mark");
        ExpectDeclared(fresh.main_id == 0, "PBBonusMainREQ.main_id", "initial value");
        ExpectDeclared(FieldIs<PBBonusMainREQ, 2, 3, &PBBonusMainREQ::bonus_id, uint32_t, Required>(), "PBBonusMainREQ.bonus_id", "number, member, kind or mark");
        ExpectDeclared(fresh.bonus_id == 0, "PBBonusMainREQ.bonus_id", "initial value");
        ExpectDeclared(FieldIs<PBBonusMainREQ, 3, 4, &PBBonusMainREQ::amount, uint32_t, Required>(), "PBBonusMainREQ.amount", "number, member, kind or mark");
        ExpectDeclared(fresh.amount == 0, "PBBonusMainREQ.amount", "initial value");
    }
    {
        const PBBonusMainACK fresh;
        ExpectDeclared(PBBonusMainACK::Fields::kCount == 5, "PBBonusMainACK", "field count");
        // Numbers 1 to 4 repeat those of PBBonusMainREQ with the same members, types and marks.
        // The two records are still declared separately, so a change to one has to be made and
        // tested in the other by itself.
        ExpectDeclared(FieldIs<PBBonusMainACK, 0, 1, &PBBonusMainACK::activity_id, uint32_t, Required>(), "PBBonusMainACK.activity_id", "number, member, kind or mark");
        ExpectDeclared(fresh.activity_id == 0, "PBBonusMainACK.activity_id", "initial value");
        ExpectDeclared(FieldIs<PBBonusMainACK, 1, 2, &PBBonusMainACK::main_id, uint32_t, Required>(), "PBBonusMainACK.main_id", "number, member, kind or mark");
        ExpectDeclared(fresh.main_id == 0, "PBBonusMainACK.main_id", "initial value");
        ExpectDeclared(FieldIs<PBBonusMainACK, 2, 3, &PBBonusMainACK::bonus_id, uint32_t, Required>(), "PBBonusMainACK.bonus_id", "number, member, kind or mark");
        ExpectDeclared(fresh.bonus_id == 0, "PBBonusMainACK.bonus_id", "initial value");
        ExpectDeclared(FieldIs<PBBonusMainACK, 3, 4, &PBBonusMainACK::amount, uint32_t, Required>(), "PBBonusMainACK.amount", "number, member, kind or mark");
        ExpectDeclared(fresh.amount == 0, "PBBonusMainACK.amount", "initial value");
        // This is what the ACK adds to the request's fields. PBItemDis has no block in this test,
        // so only the use of that type as the element is tested here, not its fields.
        ExpectDeclared(FieldIs<PBBonusMainACK, 4, 5, &PBBonusMainACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBBonusMainACK.items", "number, member, kind or mark");
        // An empty list is the starting state, so a reader must be ready for no elements and
        // should not take the first one unchecked.
        ExpectDeclared(fresh.items.empty(), "PBBonusMainACK.items", "initial value");
    }
    {
        const PBTaskItem fresh;
        ExpectDeclared(PBTaskItem::Fields::kCount == 5, "PBTaskItem", "field count");
        ExpectDeclared(FieldIs<PBTaskItem, 0, 1, &PBTaskItem::id, uint32_t, Required>(), "PBTaskItem.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBTaskItem.id", "initial value");
        // The mark is independent of the type: this bool and the one at number 3 are Required,
        // while the bool at number 5 is Plain.
        ExpectDeclared(FieldIs<PBTaskItem, 1, 2, &PBTaskItem::completed, bool, Required>(), "PBTaskItem.completed", "number, member, kind or mark");
        ExpectDeclared(fresh.completed == false, "PBTaskItem.completed", "initial value");
        ExpectDeclared(FieldIs<PBTaskItem, 2, 3, &PBTaskItem::rewarded, bool, Required>(), "PBTaskItem.rewarded", "number, member, kind or mark");
        ExpectDeclared(fresh.rewarded == false, "PBTaskItem.rewarded", "initial value");
        // The Required fields end at number 3; this one and the next are Plain. Changing a mark
        // leaves the member's type and starting value as they were, so the initial-value lines
        // could not reveal it and this line has to.
        ExpectDeclared(FieldIs<PBTaskItem, 3, 4, &PBTaskItem::num, uint32_t, Plain>(), "PBTaskItem.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBTaskItem.num", "initial value");
        ExpectDeclared(FieldIs<PBTaskItem, 4, 5, &PBTaskItem::activated, bool, Plain>(), "PBTaskItem.activated", "number, member, kind or mark");
        // By value alone, a flag explicitly set to false looks the same as one that was never
        // touched.
        ExpectDeclared(fresh.activated == false, "PBTaskItem.activated", "initial value");
    }
    {
        // The record has no fields, so there is nothing to compare in the object. Declaring it
        // still makes the compiler prove that the type can be built without arguments.
        const PBTaskListREQ fresh;
        // Zero is a real expectation: as soon as the request gains a field this comparison is
        // false, which is the signal to add the pair of lines for index 0.
        ExpectDeclared(PBTaskListREQ::Fields::kCount == 0, "PBTaskListREQ", "field count");
    }
    {
        const PBTaskListACK fresh;
        ExpectDeclared(PBTaskListACK::Fields::kCount == 2, "PBTaskListACK", "field count");
        ExpectDeclared(FieldIs<PBTaskListACK, 0, 1, &PBTaskListACK::list, std::vector<std::shared_ptr<PBTaskItem>>, Plain>(), "PBTaskListACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBTaskListACK.list", "initial value");
        // Numbers are stored directly in the vector, unlike the shared pointers of the list before
        // it, so its elements cannot be null and a copy of the record has its own values.
        ExpectDeclared(FieldIs<PBTaskListACK, 1, 2, &PBTaskListACK::rewarded_levels, std::vector<uint32_t>, Plain>(), "PBTaskListACK.rewarded_levels", "number, member, kind or mark");
        ExpectDeclared(fresh.rewarded_levels.empty(), "PBTaskListACK.rewarded_levels", "initial value");
    }
    {
        // The field layout is the same as in PBTaskListACK, yet the type is separate, and so are
        // its Fields list and member pointers. Both blocks are needed, because an edit to one
        // record would not show up in the test of the other.
        const PBTaskListNotify fresh;
        ExpectDeclared(PBTaskListNotify::Fields::kCount == 2, "PBTaskListNotify", "field count");
        ExpectDeclared(FieldIs<PBTaskListNotify, 0, 1, &PBTaskListNotify::list, std::vector<std::shared_ptr<PBTaskItem>>, Plain>(), "PBTaskListNotify.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBTaskListNotify.list", "initial value");
        ExpectDeclared(FieldIs<PBTaskListNotify, 1, 2, &PBTaskListNotify::rewarded_levels, std::vector<uint32_t>, Plain>(), "PBTaskListNotify.rewarded_levels", "number, member, kind or mark");
        ExpectDeclared(fresh.rewarded_levels.empty(), "PBTaskListNotify.rewarded_levels", "initial value");
    }
    {
        const PBTaskAddNOTIFY fresh;
        ExpectDeclared(PBTaskAddNOTIFY::Fields::kCount == 1, "PBTaskAddNOTIFY", "field count");
        // The add and modify messages both carry whole PBTaskItem objects under number 1, so the
        // two layouts are equal and only the message type separates them.
        ExpectDeclared(FieldIs<PBTaskAddNOTIFY, 0, 1, &PBTaskAddNOTIFY::list, std::vector<std::shared_ptr<PBTaskItem>>, Plain>(), "PBTaskAddNOTIFY.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBTaskAddNOTIFY.list", "initial value");
    }
    {
        const PBTaskModifyNOTIFY fresh;
        ExpectDeclared(PBTaskModifyNOTIFY::Fields::kCount == 1, "PBTaskModifyNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBTaskModifyNOTIFY, 0, 1, &PBTaskModifyNOTIFY::list, std::vector<std::shared_ptr<PBTaskItem>>, Plain>(), "PBTaskModifyNOTIFY.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBTaskModifyNOTIFY.list", "initial value");
    }
    {
        const PBTaskRemoveNOTIFY fresh;
        ExpectDeclared(PBTaskRemoveNOTIFY::Fields::kCount == 1, "PBTaskRemoveNOTIFY", "field count");
        // Removal carries bare numbers instead of PBTaskItem objects, so the element type differs
        // from the add and modify messages even though the index and field number are the same.
        ExpectDeclared(FieldIs<PBTaskRemoveNOTIFY, 0, 1, &PBTaskRemoveNOTIFY::ids, std::vector<uint32_t>, Plain>(), "PBTaskRemoveNOTIFY.ids", "number, member, kind or mark");
        ExpectDeclared(fresh.ids.empty(), "PBTaskRemoveNOTIFY.ids", "initial value");
    }
    {
        const PBTaskRewardREQ fresh;
        ExpectDeclared(PBTaskRewardREQ::Fields::kCount == 1, "PBTaskRewardREQ", "field count");
        // The only field of the request is Required, and its starting value is 0, so an untouched
        // request cannot be told by value from one whose id was set to 0.
        ExpectDeclared(FieldIs<PBTaskRewardREQ, 0, 1, &PBTaskRewardREQ::id, uint32_t, Required>(), "PBTaskRewardREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBTaskRewardREQ.id", "initial value");
    }
    {
        const PBTaskRewardACK fresh;
        ExpectDeclared(PBTaskRewardACK::Fields::kCount == 2, "PBTaskRewardACK", "field count");
        ExpectDeclared(FieldIs<PBTaskRewardACK, 0, 1, &PBTaskRewardACK::id, uint32_t, Required>(), "PBTaskRewardACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBTaskRewardACK.id", "initial value");
        // One shared pointer to PBItemDis, where PBBonusMainACK.items holds a vector of them.
        // Turning this into a list would change the declared type and also the comparison with
        // nullptr on the next line.
        ExpectDeclared(FieldIs<PBTaskRewardACK, 1, 2, &PBTaskRewardACK::award, std::shared_ptr<PBItemDis>, Plain>(), "PBTaskRewardACK.award", "number, member, kind or mark");
        // Null is the starting state, so the award may be missing even when the Required id has
        // been filled in.
        ExpectDeclared(fresh.award == nullptr, "PBTaskRewardACK.award", "initial value");
    }
    {
        const PBTaskPointsRewardREQ fresh;
        ExpectDeclared(PBTaskPointsRewardREQ::Fields::kCount == 1, "PBTaskPointsRewardREQ", "field count");
        // The request is identified by level, not by id as in PBTaskRewardREQ. Both are Required
        // uint32_t fields with number 1, so the member pointer is what keeps the two declarations
        // distinct.
        ExpectDeclared(FieldIs<PBTaskPointsRewardREQ, 0, 1, &PBTaskPointsRewardREQ::level, uint32_t, Required>(), "PBTaskPointsRewardREQ.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "PBTaskPointsRewardREQ.level", "initial value");
    }
    {
        const PBTaskPointsRewardACK fresh;
        ExpectDeclared(PBTaskPointsRewardACK::Fields::kCount == 2, "PBTaskPointsRewardACK", "field count");
        ExpectDeclared(FieldIs<PBTaskPointsRewardACK, 0, 1, &PBTaskPointsRewardACK::level, uint32_t, Required>(), "PBTaskPointsRewardACK.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "PBTaskPointsRewardACK.level", "initial value");
        // The same element type and number as rewarded_levels in PBTaskListACK and
        // PBTaskListNotify, so the member can be copied between these records as it is.
        ExpectDeclared(FieldIs<PBTaskPointsRewardACK, 1, 2, &PBTaskPointsRewardACK::rewarded_levels, std::vector<uint32_t>, Plain>(), "PBTaskPointsRewardACK.rewarded_levels", "number, member, kind or mark");
        ExpectDeclared(fresh.rewarded_levels.empty(), "PBTaskPointsRewardACK.rewarded_levels", "initial value");
    }
    {
        const PBTBook fresh;
        // Six fields give thirteen calls in this block: one for the count and two for each field.
        // The same sum, one plus twice the count, is a quick way to see whether a block is
        // complete after an edit.
        ExpectDeclared(PBTBook::Fields::kCount == 6, "PBTBook", "field count");
        ExpectDeclared(FieldIs<PBTBook, 0, 1, &PBTBook::id, uint32_t, Required>(), "PBTBook.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBTBook.id", "initial value");
        // The spelling gird is part of the member and type names used in the code. Renaming the
        // member in the record stops this line from compiling, since it takes the member's
        // address, while the text label would have to be changed separately.
        ExpectDeclared(FieldIs<PBTBook, 1, 2, &PBTBook::gird_list, std::vector<std::shared_ptr<PBTGird>>, Plain>(), "PBTBook.gird_list", "number, member, kind or mark");
        ExpectDeclared(fresh.gird_list.empty(), "PBTBook.gird_list", "initial value");
        // Three lists of different record types follow one another at numbers 2, 3 and 4. Their
        // element types differ, so exchanging two of them changes the expected type as well as the
        // member.
        ExpectDeclared(FieldIs<PBTBook, 2, 3, &PBTBook::reward_list, std::vector<std::shared_ptr<PBTReward>>, Plain>(), "PBTBook.reward_list", "number, member, kind or mark");
        ExpectDeclared(fresh.reward_list.empty(), "PBTBook.reward_list", "initial value");
        ExpectDeclared(FieldIs<PBTBook, 3, 4, &PBTBook::tales_list, std::vector<std::shared_ptr<PBTales>>, Plain>(), "PBTBook.tales_list", "number, member, kind or mark");
        ExpectDeclared(fresh.tales_list.empty(), "PBTBook.tales_list", "initial value");
        // The expected type is NullableString, not std::string, so replacing one with the other is
        // a change of declaration even where both compare equal to the same text.
        ExpectDeclared(FieldIs<PBTBook, 4, 5, &PBTBook::label, NullableString, Plain>(), "PBTBook.label", "number, member, kind or mark");
        ExpectDeclared(fresh.label == "", "PBTBook.label", "initial value");
        // Plain, as in PBActivity, and last in the record with index 5 and field number 6.
        ExpectDeclared(FieldIs<PBTBook, 5, 6, &PBTBook::timestamp, uint32_t, Plain>(), "PBTBook.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBTBook.timestamp", "initial value");
    }
    {
        const PBTGird fresh;
        ExpectDeclared(PBTGird::Fields::kCount == 4, "PBTGird", "field count");
        ExpectDeclared(FieldIs<PBTGird, 0, 1, &PBTGird::x, uint32_t, Required>(), "PBTGird.x", "number, member, kind or mark");
        ExpectDeclared(fresh.x == 0, "PBTGird.x", "initial value");
        ExpectDeclared(FieldIs<PBTGird, 1, 2, &PBTGird::y, uint32_t, Required>(), "PBTGird.y", "number, member, kind or mark");
        ExpectDeclared(fresh.y == 0, "PBTGird.y", "initial value");
        ExpectDeclared(FieldIs<PBTGird, 2, 3, &PBTGird::id, uint32_t, Required>(), "PBTGird.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBTGird.id", "initial value");
        // active is a uint32_t here and in PBTReward and PBTales, whereas PBTaskItem.activated is
        // a bool. The comparison with 0 on the next line would compile for either type, so the
        // type is held by this line.
        ExpectDeclared(FieldIs<PBTGird, 3, 4, &PBTGird::active, uint32_t, Required>(), "PBTGird.active", "number, member, kind or mark");
        ExpectDeclared(fresh.active == 0, "PBTGird.active", "initial value");
    }
    {
        // This block mirrors the one for PBTGird field by field. The records are separate types
        // held in separate lists of PBTBook, so neither block can stand in for the other.
        const PBTReward fresh;
        ExpectDeclared(PBTReward::Fields::kCount == 4, "PBTReward", "field count");
        ExpectDeclared(FieldIs<PBTReward, 0, 1, &PBTReward::x, uint32_t, Required>(), "PBTReward.x", "number, member, kind or mark");
        ExpectDeclared(fresh.x == 0, "PBTReward.x", "initial value");
        ExpectDeclared(FieldIs<PBTReward, 1, 2, &PBTReward::y, uint32_t, Required>(), "PBTReward.y", "number, member, kind or mark");
        ExpectDeclared(fresh.y == 0, "PBTReward.y", "initial value");
        ExpectDeclared(FieldIs<PBTReward, 2, 3, &PBTReward::id, uint32_t, Required>(), "PBTReward.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBTReward.id", "initial value");
        ExpectDeclared(FieldIs<PBTReward, 3, 4, &PBTReward::active, uint32_t, Required>(), "PBTReward.active", "number, member, kind or mark");
        ExpectDeclared(fresh.active == 0, "PBTReward.active", "initial value");
    }
    {
        const PBTales fresh;
        ExpectDeclared(PBTales::Fields::kCount == 5, "PBTales", "field count");
        ExpectDeclared(FieldIs<PBTales, 0, 1, &PBTales::id, uint32_t, Required>(), "PBTales.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBTales.id", "initial value");
        ExpectDeclared(FieldIs<PBTales, 1, 2, &PBTales::icon, uint32_t, Required>(), "PBTales.icon", "number, member, kind or mark");
        ExpectDeclared(fresh.icon == 0, "PBTales.icon", "initial value");
        ExpectDeclared(FieldIs<PBTales, 2, 3, &PBTales::curr, uint32_t, Required>(), "PBTales.curr", "number, member, kind or mark");
        ExpectDeclared(fresh.curr == 0, "PBTales.curr", "initial value");
        // With five neighbouring fields that are all Required uint32_t, a mistake in order leaves
        // type and mark unchanged. Here index 3 must name group, and curr belongs to index 2.
        ExpectDeclared(FieldIs<PBTales, 3, 4, &PBTales::group, uint32_t, Required>(), "PBTales.group", "number, member, kind or mark");
        ExpectDeclared(fresh.group == 0, "PBTales.group", "initial value");
        ExpectDeclared(FieldIs<PBTales, 4, 5, &PBTales::active, uint32_t, Required>(), "PBTales.active", "number, member, kind or mark");
        ExpectDeclared(fresh.active == 0, "PBTales.active", "initial value");
    }
    {
        const PBTBookInfoREQ fresh;
        // Another request without fields; the ACK that follows carries the book as its single
        // field.
        ExpectDeclared(PBTBookInfoREQ::Fields::kCount == 0, "PBTBookInfoREQ", "field count");
    }
    {
        const PBTBookInfoACK fresh;
        ExpectDeclared(PBTBookInfoACK::Fields::kCount == 1, "PBTBookInfoACK", "field count");
        ExpectDeclared(FieldIs<PBTBookInfoACK, 0, 1, &PBTBookInfoACK::tbook, std::shared_ptr<PBTBook>, Plain>(), "PBTBookInfoACK.tbook", "number, member, kind or mark");
        // The book starts out null, so its lists may be reached only after the pointer has been
        // tested. An untouched ACK is therefore different from one holding an empty PBTBook.
        ExpectDeclared(fresh.tbook == nullptr, "PBTBookInfoACK.tbook", "initial value");
    }
    {
        const PBTRewardGetREQ fresh;
        ExpectDeclared(PBTRewardGetREQ::Fields::kCount == 2, "PBTRewardGetREQ", "field count");
        ExpectDeclared(FieldIs<PBTRewardGetREQ, 0, 1, &PBTRewardGetREQ::tbook_id, uint32_t, Required>(), "PBTRewardGetREQ.tbook_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tbook_id == 0, "PBTRewardGetREQ.tbook_id", "initial value");
        ExpectDeclared(FieldIs<PBTRewardGetREQ, 1, 2, &PBTRewardGetREQ::tales_id, uint32_t, Required>(), "PBTRewardGetREQ.tales_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tales_id == 0, "PBTRewardGetREQ.tales_id", "initial value");
    }
    {
        const PBTRewardGetACK fresh;
        ExpectDeclared(PBTRewardGetACK::Fields::kCount == 7, "PBTRewardGetACK", "field count");
        ExpectDeclared(FieldIs<PBTRewardGetACK, 0, 1, &PBTRewardGetACK::tbook_id, uint32_t, Required>(), "PBTRewardGetACK.tbook_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tbook_id == 0, "PBTRewardGetACK.tbook_id", "initial value");
        ExpectDeclared(FieldIs<PBTRewardGetACK, 1, 2, &PBTRewardGetACK::tales_id, uint32_t, Required>(), "PBTRewardGetACK.tales_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tales_id == 0, "PBTRewardGetACK.tales_id", "initial value");
        // The Required part ends here at number 3, after the two numbers repeated from the
        // request; the four fields that follow are Plain.
        ExpectDeclared(FieldIs<PBTRewardGetACK, 2, 3, &PBTRewardGetACK::ret, uint32_t, Required>(), "PBTRewardGetACK.ret", "number, member, kind or mark");
        // The starting value is 0, so reading 0 from ret does not by itself show that the field
        // was ever filled in.
        ExpectDeclared(fresh.ret == 0, "PBTRewardGetACK.ret", "initial value");
        // x and y are Plain with numbers 4 and 5 in this record, but Required with numbers 2 and 3
        // in PBTBookRewardREQ and PBTBookRewardACK. Neither the marks nor the numbers may be
        // copied across.
        ExpectDeclared(FieldIs<PBTRewardGetACK, 3, 4, &PBTRewardGetACK::x, uint32_t, Plain>(), "PBTRewardGetACK.x", "number, member, kind or mark");
        ExpectDeclared(fresh.x == 0, "PBTRewardGetACK.x", "initial value");
        ExpectDeclared(FieldIs<PBTRewardGetACK, 4, 5, &PBTRewardGetACK::y, uint32_t, Plain>(), "PBTRewardGetACK.y", "number, member, kind or mark");
        ExpectDeclared(fresh.y == 0, "PBTRewardGetACK.y", "initial value");
        ExpectDeclared(FieldIs<PBTRewardGetACK, 5, 6, &PBTRewardGetACK::icon, uint32_t, Plain>(), "PBTRewardGetACK.icon", "number, member, kind or mark");
        ExpectDeclared(fresh.icon == 0, "PBTRewardGetACK.icon", "initial value");
        ExpectDeclared(FieldIs<PBTRewardGetACK, 6, 7, &PBTRewardGetACK::love, uint32_t, Plain>(), "PBTRewardGetACK.love", "number, member, kind or mark");
        ExpectDeclared(fresh.love == 0, "PBTRewardGetACK.love", "initial value");
    }
    {
        const PBTBookRewardREQ fresh;
        ExpectDeclared(PBTBookRewardREQ::Fields::kCount == 3, "PBTBookRewardREQ", "field count");
        // tbook_id keeps number 1 in both reward requests; what follows differs, with tales_id at
        // number 2 in PBTRewardGetREQ and x and y at 2 and 3 here.
        ExpectDeclared(FieldIs<PBTBookRewardREQ, 0, 1, &PBTBookRewardREQ::tbook_id, uint32_t, Required>(), "PBTBookRewardREQ.tbook_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tbook_id == 0, "PBTBookRewardREQ.tbook_id", "initial value");
        ExpectDeclared(FieldIs<PBTBookRewardREQ, 1, 2, &PBTBookRewardREQ::x, uint32_t, Required>(), "PBTBookRewardREQ.x", "number, member, kind or mark");
        ExpectDeclared(fresh.x == 0, "PBTBookRewardREQ.x", "initial value");
        ExpectDeclared(FieldIs<PBTBookRewardREQ, 2, 3, &PBTBookRewardREQ::y, uint32_t, Required>(), "PBTBookRewardREQ.y", "number, member, kind or mark");
        ExpectDeclared(fresh.y == 0, "PBTBookRewardREQ.y", "initial value");
    }
    {
        const PBTBookRewardACK fresh;
        ExpectDeclared(PBTBookRewardACK::Fields::kCount == 4, "PBTBookRewardACK", "field count");
        ExpectDeclared(FieldIs<PBTBookRewardACK, 0, 1, &PBTBookRewardACK::tbook_id, uint32_t, Required>(), "PBTBookRewardACK.tbook_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tbook_id == 0, "PBTBookRewardACK.tbook_id", "initial value");
        ExpectDeclared(FieldIs<PBTBookRewardACK, 1, 2, &PBTBookRewardACK::x, uint32_t, Required>(), "PBTBookRewardACK.x", "number, member, kind or mark");
        ExpectDeclared(fresh.x == 0, "PBTBookRewardACK.x", "initial value");
        ExpectDeclared(FieldIs<PBTBookRewardACK, 2, 3, &PBTBookRewardACK::y, uint32_t, Required>(), "PBTBookRewardACK.y", "number, member, kind or mark");
        ExpectDeclared(fresh.y == 0, "PBTBookRewardACK.y", "initial value");
        // ret comes after the three members repeated from the request, which makes it number 4; in
        // PBTRewardGetACK it is number 3. It is Required in both.
        ExpectDeclared(FieldIs<PBTBookRewardACK, 3, 4, &PBTBookRewardACK::ret, uint32_t, Required>(), "PBTBookRewardACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PBTBookRewardACK.ret", "initial value");
    }
    {
        const PBCcAllDataNOTIFY fresh;
        ExpectDeclared(PBCcAllDataNOTIFY::Fields::kCount == 1, "PBCcAllDataNOTIFY", "field count");
        // The element type is nested inside the message, so it has to be written with its outer
        // class. From here the data goes down through PBCcInfo to its place rewards and events,
        // and each of these levels has its own block below.
        ExpectDeclared(FieldIs<PBCcAllDataNOTIFY, 0, 1, &PBCcAllDataNOTIFY::cc_info, std::vector<std::shared_ptr<PBCcAllDataNOTIFY::PBCcInfo>>, Plain>(), "PBCcAllDataNOTIFY.cc_info", "number, member, kind or mark");
        ExpectDeclared(fresh.cc_info.empty(), "PBCcAllDataNOTIFY.cc_info", "initial value");
    }
    {
        const PBCcAllDataNOTIFY::PBCcInfo fresh;
        // The label joins the outer and inner names with a dot, while the code uses the scope
        // operator. Only the code side is seen by the compiler.
        ExpectDeclared(PBCcAllDataNOTIFY::PBCcInfo::Fields::kCount == 4, "PBCcAllDataNOTIFY.PBCcInfo", "field count");
        ExpectDeclared(FieldIs<PBCcAllDataNOTIFY::PBCcInfo, 0, 1, &PBCcAllDataNOTIFY::PBCcInfo::people, uint32_t, Required>(), "PBCcAllDataNOTIFY.PBCcInfo.people", "number, member, kind or mark");
        ExpectDeclared(fresh.people == 0, "PBCcAllDataNOTIFY.PBCcInfo.people", "initial value");
        ExpectDeclared(FieldIs<PBCcAllDataNOTIFY::PBCcInfo, 1, 2, &PBCcAllDataNOTIFY::PBCcInfo::award_step, uint32_t, Required>(), "PBCcAllDataNOTIFY.PBCcInfo.award_step", "number, member, kind or mark");
        ExpectDeclared(fresh.award_step == 0, "PBCcAllDataNOTIFY.PBCcInfo.award_step", "initial value");
        // PBCcPlaceRewardInfo is nested in PBCcAllDataNOTIFY beside PBCcInfo, not inside PBCcInfo,
        // although it is used as an element here. The same holds for PBCcEventInfo on the next
        // field.
        ExpectDeclared(FieldIs<PBCcAllDataNOTIFY::PBCcInfo, 2, 3, &PBCcAllDataNOTIFY::PBCcInfo::place_rewards, std::vector<std::shared_ptr<PBCcAllDataNOTIFY::PBCcPlaceRewardInfo>>, Plain>(), "PBCcAllDataNOTIFY.PBCcInfo.place_rewards", "number, member, kind or mark");
        ExpectDeclared(fresh.place_rewards.empty(), "PBCcAllDataNOTIFY.PBCcInfo.place_rewards", "initial value");
        ExpectDeclared(FieldIs<PBCcAllDataNOTIFY::PBCcInfo, 3, 4, &PBCcAllDataNOTIFY::PBCcInfo::event_list, std::vector<std::shared_ptr<PBCcAllDataNOTIFY::PBCcEventInfo>>, Plain>(), "PBCcAllDataNOTIFY.PBCcInfo.event_list", "number, member, kind or mark");
        ExpectDeclared(fresh.event_list.empty(), "PBCcAllDataNOTIFY.PBCcInfo.event_list", "initial value");
    }
    {
        const PBCcAllDataNOTIFY::PBCcPlaceRewardInfo fresh;
        ExpectDeclared(PBCcAllDataNOTIFY::PBCcPlaceRewardInfo::Fields::kCount == 3, "PBCcAllDataNOTIFY.PBCcPlaceRewardInfo", "field count");
        ExpectDeclared(FieldIs<PBCcAllDataNOTIFY::PBCcPlaceRewardInfo, 0, 1, &PBCcAllDataNOTIFY::PBCcPlaceRewardInfo::place, uint32_t, Required>(), "PBCcAllDataNOTIFY.PBCcPlaceRewardInfo.place", "number, member, kind or mark");
        ExpectDeclared(fresh.place == 0, "PBCcAllDataNOTIFY.PBCcPlaceRewardInfo.place", "initial value");
        // The two flags have the same type, mark and starting value, so exchanging event_flag and
        // choice_flag would be visible only through the member named for index 1 and index 2.
        ExpectDeclared(FieldIs<PBCcAllDataNOTIFY::PBCcPlaceRewardInfo, 1, 2, &PBCcAllDataNOTIFY::PBCcPlaceRewardInfo::event_flag, bool, Required>(), "PBCcAllDataNOTIFY.PBCcPlaceRewardInfo.event_flag", "number, member, kind or mark");
        ExpectDeclared(fresh.event_flag == false, "PBCcAllDataNOTIFY.PBCcPlaceRewardInfo.event_flag", "initial value");
        ExpectDeclared(FieldIs<PBCcAllDataNOTIFY::PBCcPlaceRewardInfo, 2, 3, &PBCcAllDataNOTIFY::PBCcPlaceRewardInfo::choice_flag, bool, Required>(), "PBCcAllDataNOTIFY.PBCcPlaceRewardInfo.choice_flag", "number, member, kind or mark");
        ExpectDeclared(fresh.choice_flag == false, "PBCcAllDataNOTIFY.PBCcPlaceRewardInfo.choice_flag", "initial value");
    }
    {
        const PBCcAllDataNOTIFY::PBCcEventInfo fresh;
        ExpectDeclared(PBCcAllDataNOTIFY::PBCcEventInfo::Fields::kCount == 2, "PBCcAllDataNOTIFY.PBCcEventInfo", "field count");
        ExpectDeclared(FieldIs<PBCcAllDataNOTIFY::PBCcEventInfo, 0, 1, &PBCcAllDataNOTIFY::PBCcEventInfo::event_id, uint32_t, Required>(), "PBCcAllDataNOTIFY.PBCcEventInfo.event_id", "number, member, kind or mark");
        ExpectDeclared(fresh.event_id == 0, "PBCcAllDataNOTIFY.PBCcEventInfo.event_id", "initial value");
        // The lowest level of the structure holds plain numbers by value, so no null test is
        // needed for its elements.
        ExpectDeclared(FieldIs<PBCcAllDataNOTIFY::PBCcEventInfo, 1, 2, &PBCcAllDataNOTIFY::PBCcEventInfo::choice_list, std::vector<uint32_t>, Plain>(), "PBCcAllDataNOTIFY.PBCcEventInfo.choice_list", "number, member, kind or mark");
        ExpectDeclared(fresh.choice_list.empty(), "PBCcAllDataNOTIFY.PBCcEventInfo.choice_list", "initial value");
    }
    {
        const PBCcUpdateNOTIFY fresh;
        ExpectDeclared(PBCcUpdateNOTIFY::Fields::kCount == 3, "PBCcUpdateNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBCcUpdateNOTIFY, 0, 1, &PBCcUpdateNOTIFY::people, uint32_t, Required>(), "PBCcUpdateNOTIFY.people", "number, member, kind or mark");
        ExpectDeclared(fresh.people == 0, "PBCcUpdateNOTIFY.people", "initial value");
        // The update is flat: people sits next to event_id and choice_list instead of enclosing
        // them as PBCcInfo does. This moves both up by one against PBCcEventInfo, event_id from 1
        // to 2 and choice_list from 2 to 3.
        ExpectDeclared(FieldIs<PBCcUpdateNOTIFY, 1, 2, &PBCcUpdateNOTIFY::event_id, uint32_t, Required>(), "PBCcUpdateNOTIFY.event_id", "number, member, kind or mark");
        ExpectDeclared(fresh.event_id == 0, "PBCcUpdateNOTIFY.event_id", "initial value");
        ExpectDeclared(FieldIs<PBCcUpdateNOTIFY, 2, 3, &PBCcUpdateNOTIFY::choice_list, std::vector<uint32_t>, Plain>(), "PBCcUpdateNOTIFY.choice_list", "number, member, kind or mark");
        ExpectDeclared(fresh.choice_list.empty(), "PBCcUpdateNOTIFY.choice_list", "initial value");
    }
    {
        const PBCcRewardREQ fresh;
        ExpectDeclared(PBCcRewardREQ::Fields::kCount == 3, "PBCcRewardREQ", "field count");
        ExpectDeclared(FieldIs<PBCcRewardREQ, 0, 1, &PBCcRewardREQ::people, uint32_t, Required>(), "PBCcRewardREQ.people", "number, member, kind or mark");
        ExpectDeclared(fresh.people == 0, "PBCcRewardREQ.people", "initial value");
        ExpectDeclared(FieldIs<PBCcRewardREQ, 1, 2, &PBCcRewardREQ::type, uint32_t, Required>(), "PBCcRewardREQ.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "PBCcRewardREQ.type", "initial value");
        // type and type_param are both Required uint32_t fields, so an untouched request already
        // holds 0 in each and its values alone cannot show that a caller forgot to set them.
        ExpectDeclared(FieldIs<PBCcRewardREQ, 2, 3, &PBCcRewardREQ::type_param, uint32_t, Required>(), "PBCcRewardREQ.type_param", "number, member, kind or mark");
        ExpectDeclared(fresh.type_param == 0, "PBCcRewardREQ.type_param", "initial value");
    }
    {
        const PBCcRewardACK fresh;
        ExpectDeclared(PBCcRewardACK::Fields::kCount == 3, "PBCcRewardACK", "field count");
        // The ACK repeats the request's three fields with equal numbers, types and marks and adds
        // none, unlike PBTBookRewardACK, which has an extra ret. Adding a result field here would
        // make the count 4 and need a pair of lines for index 3.
        ExpectDeclared(FieldIs<PBCcRewardACK, 0, 1, &PBCcRewardACK::people, uint32_t, Required>(), "PBCcRewardACK.people", "number, member, kind or mark");
        ExpectDeclared(fresh.people == 0, "PBCcRewardACK.people", "initial value");
        ExpectDeclared(FieldIs<PBCcRewardACK, 1, 2, &PBCcRewardACK::type, uint32_t, Required>(), "PBCcRewardACK.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "PBCcRewardACK.type", "initial value");
        ExpectDeclared(FieldIs<PBCcRewardACK, 2, 3, &PBCcRewardACK::type_param, uint32_t, Required>(), "PBCcRewardACK.type_param", "number, member, kind or mark");
        ExpectDeclared(fresh.type_param == 0, "PBCcRewardACK.type_param", "initial value");
    }
}

}  // namespace
