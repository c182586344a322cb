// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Default-constructs the cafe's order, food, visitor and visit records and compares their
// compile-time field tables and starting values with literals written out here. The test runs one
// brace block per record type: it builds a const object named fresh, checks the size of the type's
// table, then takes the fields in table order, first the table entry through FieldIs and then the
// value found in fresh. Results go to ExpectDeclared as a bool with two labels, the record or
// field and the aspect checked. The blocks share no state, so their order carries no meaning. A
// change to a record has to be matched in its block: the count, the entry and the starting value.
TEST(RecordDeclarations, CafeOrderMessages) {
    {
        // Building the object as const with no initializer is itself a compile-time check. For a
        // type without a constructor of its own, a plain uint32_t member lacking an initial value
        // makes this line ill-formed, so an uninitialised number cannot slip through to the
        // comparisons below. The braces limit the name fresh to this block, which lets every other
        // block reuse it for a different type.
        const PBOrderData fresh;
        // The count closes the gap the entry checks leave open. Those look only at the indexes
        // they name, here 0 to 9, so an eleventh field would pass all of them unnoticed; the
        // comparison 11 == 10 is what fails. Adding a field therefore means changing this number
        // and writing a pair of checks with index 10 for it.
        ExpectDeclared(PBOrderData::Fields::kCount == 10, "PBOrderData", "field count");
        // The template arguments are the record, the zero-based position in its table, the field
        // number, the pointer to member, the C++ type and the mark. Position and number are
        // separate arguments: here 0 and 1, and throughout this test the number is the position
        // plus one. The member pointer ties the entry to a real member, so renaming or removing id
        // stops compilation instead of failing at run time. ExpectDeclared is named in a using
        // declaration, so it is no macro and the commas between the arguments need no extra
        // parentheses.
        ExpectDeclared(FieldIs<PBOrderData, 0, 1, &PBOrderData::id, NullableString, Required>(), "PBOrderData.id", "number, member, kind or mark");
        // A Required string starts as std::nullopt, which keeps "never assigned" apart from any
        // assigned text. The numeric fields have no such state: a Required uint32_t starts at 0
        // and looks the same as one that was set to 0.
        ExpectDeclared(fresh.id == std::nullopt, "PBOrderData.id", "initial value");
        ExpectDeclared(FieldIs<PBOrderData, 1, 2, &PBOrderData::level, uint32_t, Required>(), "PBOrderData.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "PBOrderData.level", "initial value");
        // Repeated records are held as a vector of shared_ptr, so copying the vector copies
        // pointers and both copies refer to the same PBFoodGroup objects. Code that changes a
        // group through one copy changes it for the other as well. The mark is Plain, as it is for
        // every vector and shared_ptr field in this test.
        ExpectDeclared(FieldIs<PBOrderData, 2, 3, &PBOrderData::fGroups, std::vector<std::shared_ptr<PBFoodGroup>>, Plain>(), "PBOrderData.fGroups", "number, member, kind or mark");
        ExpectDeclared(fresh.fGroups.empty(), "PBOrderData.fGroups", "initial value");
        ExpectDeclared(FieldIs<PBOrderData, 3, 4, &PBOrderData::customerId, uint32_t, Required>(), "PBOrderData.customerId", "number, member, kind or mark");
        ExpectDeclared(fresh.customerId == 0, "PBOrderData.customerId", "initial value");
        // genTime and endTime have the same type and the same mark, so only the member pointer
        // tells them apart. If the two table entries were swapped, position 4 would lead to
        // endTime and position 5 to genTime: both FieldIs checks would fail, while the count of 10
        // and the two zero starting values would still pass.
        ExpectDeclared(FieldIs<PBOrderData, 4, 5, &PBOrderData::genTime, uint32_t, Required>(), "PBOrderData.genTime", "number, member, kind or mark");
        ExpectDeclared(fresh.genTime == 0, "PBOrderData.genTime", "initial value");
        ExpectDeclared(FieldIs<PBOrderData, 5, 6, &PBOrderData::endTime, uint32_t, Required>(), "PBOrderData.endTime", "number, member, kind or mark");
        ExpectDeclared(fresh.endTime == 0, "PBOrderData.endTime", "initial value");
        ExpectDeclared(FieldIs<PBOrderData, 6, 7, &PBOrderData::coin, uint32_t, Required>(), "PBOrderData.coin", "number, member, kind or mark");
        ExpectDeclared(fresh.coin == 0, "PBOrderData.coin", "initial value");
        // The type has to be checked here because the starting value cannot reveal it. A bool
        // holding false also compares equal to 0, so the next check would pass for either type.
        // The distinction matters since PBOrderStateREQ and PBOrderStateACK do declare a field
        // named state as bool, while this one is uint32_t.
        ExpectDeclared(FieldIs<PBOrderData, 7, 8, &PBOrderData::state, uint32_t, Required>(), "PBOrderData.state", "number, member, kind or mark");
        ExpectDeclared(fresh.state == 0, "PBOrderData.state", "initial value");
        // The underscore spelling of order_type and res_id belongs to the member names and differs
        // from customerId or genTime in the same record. The label strings repeat the spelling by
        // hand, and the compiler does not compare them with the member, so a rename has to be
        // carried into the text as well.
        ExpectDeclared(FieldIs<PBOrderData, 8, 9, &PBOrderData::order_type, uint32_t, Required>(), "PBOrderData.order_type", "number, member, kind or mark");
        ExpectDeclared(fresh.order_type == 0, "PBOrderData.order_type", "initial value");
        ExpectDeclared(FieldIs<PBOrderData, 9, 10, &PBOrderData::res_id, uint32_t, Required>(), "PBOrderData.res_id", "number, member, kind or mark");
        ExpectDeclared(fresh.res_id == 0, "PBOrderData.res_id", "initial value");
    }
    {
        // This is the element type of PBOrderData.fGroups. It has its own table whose numbers
        // start again at 1, so number 1 means fGroupId here and id in the order that contains it.
        const PBFoodGroup fresh;
        ExpectDeclared(PBFoodGroup::Fields::kCount == 2, "PBFoodGroup", "field count");
        // The group identifier is unsigned here and ends in a lower-case d. PBFoodUnlockREQ and
        // PBFoodUpgradeREQ use the same name with int32_t, and PBFood, PBFoodCooking and the
        // operate messages spell it fGroupID with uint32_t. Copying a check from one record to
        // another therefore needs both the name and the type adjusted.
        ExpectDeclared(FieldIs<PBFoodGroup, 0, 1, &PBFoodGroup::fGroupId, uint32_t, Required>(), "PBFoodGroup.fGroupId", "number, member, kind or mark");
        ExpectDeclared(fresh.fGroupId == 0, "PBFoodGroup.fGroupId", "initial value");
        ExpectDeclared(FieldIs<PBFoodGroup, 1, 2, &PBFoodGroup::fNum, uint32_t, Required>(), "PBFoodGroup.fNum", "number, member, kind or mark");
        ExpectDeclared(fresh.fNum == 0, "PBFoodGroup.fNum", "initial value");
    }
    {
        const PBEnterOrderSysREQ fresh;
        // A count of 0 is the whole expectation for a message with no fields. Constructing fresh
        // above still requires the type to exist and to be default-constructible, and the first
        // field anyone adds turns this into 1 == 0 and fails.
        ExpectDeclared(PBEnterOrderSysREQ::Fields::kCount == 0, "PBEnterOrderSysREQ", "field count");
    }
    {
        const PBEnterOrderSysACK fresh;
        ExpectDeclared(PBEnterOrderSysACK::Fields::kCount == 5, "PBEnterOrderSysACK", "field count");
        // Only this first field is Required; the four after it are Plain. The mark does not show
        // in the starting value, since a Required bool begins as false just as a Plain one does,
        // so FieldIs is the one check that notices when a mark changes.
        ExpectDeclared(FieldIs<PBEnterOrderSysACK, 0, 1, &PBEnterOrderSysACK::business, bool, Required>(), "PBEnterOrderSysACK.business", "number, member, kind or mark");
        ExpectDeclared(fresh.business == false, "PBEnterOrderSysACK.business", "initial value");
        ExpectDeclared(FieldIs<PBEnterOrderSysACK, 1, 2, &PBEnterOrderSysACK::order, std::shared_ptr<PBOrderData>, Plain>(), "PBEnterOrderSysACK.order", "number, member, kind or mark");
        // The nested order starts as a null pointer and not as an empty PBOrderData. That lets a
        // reader tell "no order set" from an order whose numbers are all 0, and it also means
        // order has to be tested before it is dereferenced.
        ExpectDeclared(fresh.order == nullptr, "PBEnterOrderSysACK.order", "initial value");
        // buy_times, refresh_count and refresh_time share type, mark and starting value. As with
        // the two times in PBOrderData, exchanging any two of them in the table would be caught
        // only by the member pointer, so each entry has to name exactly the member that owns its
        // number.
        ExpectDeclared(FieldIs<PBEnterOrderSysACK, 2, 3, &PBEnterOrderSysACK::buy_times, uint32_t, Plain>(), "PBEnterOrderSysACK.buy_times", "number, member, kind or mark");
        ExpectDeclared(fresh.buy_times == 0, "PBEnterOrderSysACK.buy_times", "initial value");
        ExpectDeclared(FieldIs<PBEnterOrderSysACK, 3, 4, &PBEnterOrderSysACK::refresh_count, uint32_t, Plain>(), "PBEnterOrderSysACK.refresh_count", "number, member, kind or mark");
        ExpectDeclared(fresh.refresh_count == 0, "PBEnterOrderSysACK.refresh_count", "initial value");
        ExpectDeclared(FieldIs<PBEnterOrderSysACK, 4, 5, &PBEnterOrderSysACK::refresh_time, uint32_t, Plain>(), "PBEnterOrderSysACK.refresh_time", "number, member, kind or mark");
        ExpectDeclared(fresh.refresh_time == 0, "PBEnterOrderSysACK.refresh_time", "initial value");
    }
    {
        // The five fields match PBEnterOrderSysACK in name, number, type and mark, yet the two are
        // separate C++ types with separate tables. A change to one does not reach the other, and
        // this block would go on passing if only the acknowledgement changed, so a change meant
        // for both has to be made and checked twice.
        const PBOrderInfoNotify fresh;
        ExpectDeclared(PBOrderInfoNotify::Fields::kCount == 5, "PBOrderInfoNotify", "field count");
        ExpectDeclared(FieldIs<PBOrderInfoNotify, 0, 1, &PBOrderInfoNotify::business, bool, Required>(), "PBOrderInfoNotify.business", "number, member, kind or mark");
        ExpectDeclared(fresh.business == false, "PBOrderInfoNotify.business", "initial value");
        ExpectDeclared(FieldIs<PBOrderInfoNotify, 1, 2, &PBOrderInfoNotify::order, std::shared_ptr<PBOrderData>, Plain>(), "PBOrderInfoNotify.order", "number, member, kind or mark");
        ExpectDeclared(fresh.order == nullptr, "PBOrderInfoNotify.order", "initial value");
        ExpectDeclared(FieldIs<PBOrderInfoNotify, 2, 3, &PBOrderInfoNotify::buy_times, uint32_t, Plain>(), "PBOrderInfoNotify.buy_times", "number, member, kind or mark");
        ExpectDeclared(fresh.buy_times == 0, "PBOrderInfoNotify.buy_times", "initial value");
        ExpectDeclared(FieldIs<PBOrderInfoNotify, 3, 4, &PBOrderInfoNotify::refresh_count, uint32_t, Plain>(), "PBOrderInfoNotify.refresh_count", "number, member, kind or mark");
        ExpectDeclared(fresh.refresh_count == 0, "PBOrderInfoNotify.refresh_count", "initial value");
        ExpectDeclared(FieldIs<PBOrderInfoNotify, 4, 5, &PBOrderInfoNotify::refresh_time, uint32_t, Plain>(), "PBOrderInfoNotify.refresh_time", "number, member, kind or mark");
        ExpectDeclared(fresh.refresh_time == 0, "PBOrderInfoNotify.refresh_time", "initial value");
    }
    {
        const PBLeaveOrderSysREQ fresh;
        // The leave request and its acknowledgement are both empty, unlike the enter pair, where
        // the acknowledgement has five fields.
        ExpectDeclared(PBLeaveOrderSysREQ::Fields::kCount == 0, "PBLeaveOrderSysREQ", "field count");
    }
    {
        const PBLeaveOrderSysACK fresh;
        ExpectDeclared(PBLeaveOrderSysACK::Fields::kCount == 0, "PBLeaveOrderSysACK", "field count");
    }
    {
        const PBOrderAddNotify fresh;
        ExpectDeclared(PBOrderAddNotify::Fields::kCount == 1, "PBOrderAddNotify", "field count");
        // The order is number 1 in this message but number 2 in PBEnterOrderSysACK and
        // PBOrderInfoNotify. Numbers have meaning only inside their own message, so they cannot be
        // carried over by field name.
        ExpectDeclared(FieldIs<PBOrderAddNotify, 0, 1, &PBOrderAddNotify::order, std::shared_ptr<PBOrderData>, Plain>(), "PBOrderAddNotify.order", "number, member, kind or mark");
        ExpectDeclared(fresh.order == nullptr, "PBOrderAddNotify.order", "initial value");
    }
    {
        const PBOrderRemoveNotify fresh;
        ExpectDeclared(PBOrderRemoveNotify::Fields::kCount == 1, "PBOrderRemoveNotify", "field count");
        // Adding and removing are declared differently: PBOrderAddNotify holds a whole
        // PBOrderData, whereas removal has only the id. Its type and mark are those of
        // PBOrderData.id, NullableString and Required, so the two values can be compared directly,
        // with std::nullopt on either side when no id was set.
        ExpectDeclared(FieldIs<PBOrderRemoveNotify, 0, 1, &PBOrderRemoveNotify::id, NullableString, Required>(), "PBOrderRemoveNotify.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == std::nullopt, "PBOrderRemoveNotify.id", "initial value");
    }
    {
        // The capital O in the type name is part of the declared identifier, and the labels below
        // follow it. Writing the name in the pattern of the other Notify types would not compile.
        const PBOrderNumNOtify fresh;
        ExpectDeclared(PBOrderNumNOtify::Fields::kCount == 1, "PBOrderNumNOtify", "field count");
        ExpectDeclared(FieldIs<PBOrderNumNOtify, 0, 1, &PBOrderNumNOtify::num, uint32_t, Required>(), "PBOrderNumNOtify.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBOrderNumNOtify.num", "initial value");
    }
    {
        const PBOrderRefreshREQ fresh;
        ExpectDeclared(PBOrderRefreshREQ::Fields::kCount == 1, "PBOrderRefreshREQ", "field count");
        ExpectDeclared(FieldIs<PBOrderRefreshREQ, 0, 1, &PBOrderRefreshREQ::id, NullableString, Required>(), "PBOrderRefreshREQ.id", "number, member, kind or mark");
        // Starting from std::nullopt makes a request whose id was never filled in recognisable
        // before it is used. Reading the value out of the optional without such a test has no
        // valid result in that state.
        ExpectDeclared(fresh.id == std::nullopt, "PBOrderRefreshREQ.id", "initial value");
    }
    {
        const PBOrderRefreshACK fresh;
        // Three fields named like ones in PBEnterOrderSysACK appear here under other numbers:
        // order moves from 2 to 1, refresh_count from 4 to 2 and refresh_time from 5 to 3. The
        // types and marks stay the same, so the number argument and the position are what separate
        // the two layouts.
        ExpectDeclared(PBOrderRefreshACK::Fields::kCount == 3, "PBOrderRefreshACK", "field count");
        ExpectDeclared(FieldIs<PBOrderRefreshACK, 0, 1, &PBOrderRefreshACK::order, std::shared_ptr<PBOrderData>, Plain>(), "PBOrderRefreshACK.order", "number, member, kind or mark");
        ExpectDeclared(fresh.order == nullptr, "PBOrderRefreshACK.order", "initial value");
        ExpectDeclared(FieldIs<PBOrderRefreshACK, 1, 2, &PBOrderRefreshACK::refresh_count, uint32_t, Plain>(), "PBOrderRefreshACK.refresh_count", "number, member, kind or mark");
        ExpectDeclared(fresh.refresh_count == 0, "PBOrderRefreshACK.refresh_count", "initial value");
        ExpectDeclared(FieldIs<PBOrderRefreshACK, 2, 3, &PBOrderRefreshACK::refresh_time, uint32_t, Plain>(), "PBOrderRefreshACK.refresh_time", "number, member, kind or mark");
        ExpectDeclared(fresh.refresh_time == 0, "PBOrderRefreshACK.refresh_time", "initial value");
    }
    {
        const PBOrderRewardREQ fresh;
        ExpectDeclared(PBOrderRewardREQ::Fields::kCount == 1, "PBOrderRewardREQ", "field count");
        // This has the same shape as PBOrderRefreshREQ: one Required id at number 1. The record
        // type is the first argument of FieldIs and also part of the member pointer, so a block
        // copied from the refresh request has to change in both places, besides the labels.
        ExpectDeclared(FieldIs<PBOrderRewardREQ, 0, 1, &PBOrderRewardREQ::id, NullableString, Required>(), "PBOrderRewardREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == std::nullopt, "PBOrderRewardREQ.id", "initial value");
    }
    {
        const PBOrderRewardACK fresh;
        ExpectDeclared(PBOrderRewardACK::Fields::kCount == 1, "PBOrderRewardACK", "field count");
        // The reward acknowledgement returns an order through a Plain pointer that may be null.
        // Unlike PBOrderRefreshACK, it has no refresh_count or refresh_time beside it.
        ExpectDeclared(FieldIs<PBOrderRewardACK, 0, 1, &PBOrderRewardACK::order, std::shared_ptr<PBOrderData>, Plain>(), "PBOrderRewardACK.order", "number, member, kind or mark");
        ExpectDeclared(fresh.order == nullptr, "PBOrderRewardACK.order", "initial value");
    }
    {
        const PBOrderStateREQ fresh;
        ExpectDeclared(PBOrderStateREQ::Fields::kCount == 1, "PBOrderStateREQ", "field count");
        // state is a bool in this request and in its acknowledgement, not the uint32_t of
        // PBOrderData.state. Assigning the order's number to it would compile and turn every
        // nonzero value into true, so 2 and 3 would become indistinguishable.
        ExpectDeclared(FieldIs<PBOrderStateREQ, 0, 1, &PBOrderStateREQ::state, bool, Required>(), "PBOrderStateREQ.state", "number, member, kind or mark");
        ExpectDeclared(fresh.state == false, "PBOrderStateREQ.state", "initial value");
    }
    {
        const PBOrderStateACK fresh;
        ExpectDeclared(PBOrderStateACK::Fields::kCount == 1, "PBOrderStateACK", "field count");
        ExpectDeclared(FieldIs<PBOrderStateACK, 0, 1, &PBOrderStateACK::state, bool, Required>(), "PBOrderStateACK.state", "number, member, kind or mark");
        ExpectDeclared(fresh.state == false, "PBOrderStateACK.state", "initial value");
    }
    {
        const PBOrderBuyTimesREQ fresh;
        ExpectDeclared(PBOrderBuyTimesREQ::Fields::kCount == 1, "PBOrderBuyTimesREQ", "field count");
        ExpectDeclared(FieldIs<PBOrderBuyTimesREQ, 0, 1, &PBOrderBuyTimesREQ::count, uint32_t, Required>(), "PBOrderBuyTimesREQ.count", "number, member, kind or mark");
        ExpectDeclared(fresh.count == 0, "PBOrderBuyTimesREQ.count", "initial value");
    }
    {
        const PBOrderBuyTimesACK fresh;
        // count is number 1 in the request but number 2 here, because times comes first. Both
        // fields are Required uint32_t values starting at 0, so reading one in place of the other
        // gives no type error; the member pointers in the two entries below fix which is which.
        ExpectDeclared(PBOrderBuyTimesACK::Fields::kCount == 2, "PBOrderBuyTimesACK", "field count");
        ExpectDeclared(FieldIs<PBOrderBuyTimesACK, 0, 1, &PBOrderBuyTimesACK::times, uint32_t, Required>(), "PBOrderBuyTimesACK.times", "number, member, kind or mark");
        ExpectDeclared(fresh.times == 0, "PBOrderBuyTimesACK.times", "initial value");
        ExpectDeclared(FieldIs<PBOrderBuyTimesACK, 1, 2, &PBOrderBuyTimesACK::count, uint32_t, Required>(), "PBOrderBuyTimesACK.count", "number, member, kind or mark");
        ExpectDeclared(fresh.count == 0, "PBOrderBuyTimesACK.count", "initial value");
    }
    {
        const PBFoodInitNOTIFY fresh;
        ExpectDeclared(PBFoodInitNOTIFY::Fields::kCount == 3, "PBFoodInitNOTIFY", "field count");
        // PBCafeFood and PBCafeMenuFood serve in this test only as types that pointers refer to.
        // The check fixes that foods is a vector of shared pointers to PBCafeFood, but says
        // nothing about the fields inside that record.
        ExpectDeclared(FieldIs<PBFoodInitNOTIFY, 0, 1, &PBFoodInitNOTIFY::foods, std::vector<std::shared_ptr<PBCafeFood>>, Plain>(), "PBFoodInitNOTIFY.foods", "number, member, kind or mark");
        ExpectDeclared(fresh.foods.empty(), "PBFoodInitNOTIFY.foods", "initial value");
        // recipes holds its numbers directly, while foods and menu hold pointers to records.
        // Copying this vector gives independent values, and its elements need no null check. They
        // are signed, in contrast to the uint32_t list FVisitor.storys.
        ExpectDeclared(FieldIs<PBFoodInitNOTIFY, 1, 2, &PBFoodInitNOTIFY::recipes, std::vector<int32_t>, Plain>(), "PBFoodInitNOTIFY.recipes", "number, member, kind or mark");
        ExpectDeclared(fresh.recipes.empty(), "PBFoodInitNOTIFY.recipes", "initial value");
        ExpectDeclared(FieldIs<PBFoodInitNOTIFY, 2, 3, &PBFoodInitNOTIFY::menu, std::vector<std::shared_ptr<PBCafeMenuFood>>, Plain>(), "PBFoodInitNOTIFY.menu", "number, member, kind or mark");
        ExpectDeclared(fresh.menu.empty(), "PBFoodInitNOTIFY.menu", "initial value");
    }
    {
        // One PBCafeFood is held here where PBFoodInitNOTIFY has a vector of them, so the field is
        // a single pointer that starts null instead of a list that starts empty. The flag beside
        // it is Plain and starts as false, which means an unset flag and one set to false read the
        // same.
        const PBFoodAddNOTIFY fresh;
        ExpectDeclared(PBFoodAddNOTIFY::Fields::kCount == 2, "PBFoodAddNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBFoodAddNOTIFY, 0, 1, &PBFoodAddNOTIFY::food, std::shared_ptr<PBCafeFood>, Plain>(), "PBFoodAddNOTIFY.food", "number, member, kind or mark");
        ExpectDeclared(fresh.food == nullptr, "PBFoodAddNOTIFY.food", "initial value");
        ExpectDeclared(FieldIs<PBFoodAddNOTIFY, 1, 2, &PBFoodAddNOTIFY::tipFlag, bool, Plain>(), "PBFoodAddNOTIFY.tipFlag", "number, member, kind or mark");
        ExpectDeclared(fresh.tipFlag == false, "PBFoodAddNOTIFY.tipFlag", "initial value");
    }
    {
        const PBFoodModifyNOTIFY fresh;
        ExpectDeclared(PBFoodModifyNOTIFY::Fields::kCount == 1, "PBFoodModifyNOTIFY", "field count");
        // The layout equals the first field of PBFoodAddNOTIFY, but there is no tipFlag here. Code
        // handling both messages can share the treatment of food, including the null case, and has
        // to take the flag from the add message alone.
        ExpectDeclared(FieldIs<PBFoodModifyNOTIFY, 0, 1, &PBFoodModifyNOTIFY::food, std::shared_ptr<PBCafeFood>, Plain>(), "PBFoodModifyNOTIFY.food", "number, member, kind or mark");
        ExpectDeclared(fresh.food == nullptr, "PBFoodModifyNOTIFY.food", "initial value");
    }
    {
        const PBFoodUnlockREQ fresh;
        ExpectDeclared(PBFoodUnlockREQ::Fields::kCount == 1, "PBFoodUnlockREQ", "field count");
        // The identifier is signed in this request although PBFoodGroup.fGroupId is unsigned. The
        // zero check that follows passes for both types, so this entry is what pins the
        // signedness. A uint32_t above 2147483647 does not fit in int32_t, which matters when a
        // value is passed from one to the other.
        ExpectDeclared(FieldIs<PBFoodUnlockREQ, 0, 1, &PBFoodUnlockREQ::fGroupId, int32_t, Required>(), "PBFoodUnlockREQ.fGroupId", "number, member, kind or mark");
        ExpectDeclared(fresh.fGroupId == 0, "PBFoodUnlockREQ.fGroupId", "initial value");
    }
    {
        const PBFoodUnlockACK fresh;
        ExpectDeclared(PBFoodUnlockACK::Fields::kCount == 1, "PBFoodUnlockACK", "field count");
        // The request has only a group number, while the acknowledgement has a whole food record
        // behind a pointer. The upgrade pair below is declared the same way, down to the numbers
        // and marks.
        ExpectDeclared(FieldIs<PBFoodUnlockACK, 0, 1, &PBFoodUnlockACK::food, std::shared_ptr<PBCafeFood>, Plain>(), "PBFoodUnlockACK.food", "number, member, kind or mark");
        ExpectDeclared(fresh.food == nullptr, "PBFoodUnlockACK.food", "initial value");
    }
    {
        const PBFoodUpgradeREQ fresh;
        ExpectDeclared(PBFoodUpgradeREQ::Fields::kCount == 1, "PBFoodUpgradeREQ", "field count");
        // The field repeats PBFoodUnlockREQ.fGroupId in name, type and mark, so nothing but the
        // record type tells the two requests apart in code that looks at the field alone.
        ExpectDeclared(FieldIs<PBFoodUpgradeREQ, 0, 1, &PBFoodUpgradeREQ::fGroupId, int32_t, Required>(), "PBFoodUpgradeREQ.fGroupId", "number, member, kind or mark");
        ExpectDeclared(fresh.fGroupId == 0, "PBFoodUpgradeREQ.fGroupId", "initial value");
    }
    {
        const PBFoodUpgradeACK fresh;
        ExpectDeclared(PBFoodUpgradeACK::Fields::kCount == 1, "PBFoodUpgradeACK", "field count");
        ExpectDeclared(FieldIs<PBFoodUpgradeACK, 0, 1, &PBFoodUpgradeACK::food, std::shared_ptr<PBCafeFood>, Plain>(), "PBFoodUpgradeACK.food", "number, member, kind or mark");
        ExpectDeclared(fresh.food == nullptr, "PBFoodUpgradeACK.food", "initial value");
    }
    {
        // This small record is the element type of the foods lists in PBFoodStoreNotify and
        // PBFoodShopNotify. It is a different type from PBCafeFood, which the food lists and
        // single foods of the init, add, modify, unlock and upgrade messages use, so pointers to
        // one cannot be stored in the other's fields.
        const PBFood fresh;
        ExpectDeclared(PBFood::Fields::kCount == 3, "PBFood", "field count");
        ExpectDeclared(FieldIs<PBFood, 0, 1, &PBFood::fGroupID, uint32_t, Required>(), "PBFood.fGroupID", "number, member, kind or mark");
        ExpectDeclared(fresh.fGroupID == 0, "PBFood.fGroupID", "initial value");
        ExpectDeclared(FieldIs<PBFood, 1, 2, &PBFood::num, uint32_t, Required>(), "PBFood.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBFood.num", "initial value");
        // position is Plain while the two fields before it are Required. It starts at 0, so an
        // unset position cannot be told from position 0 by the value.
        ExpectDeclared(FieldIs<PBFood, 2, 3, &PBFood::position, uint32_t, Plain>(), "PBFood.position", "number, member, kind or mark");
        ExpectDeclared(fresh.position == 0, "PBFood.position", "initial value");
    }
    {
        // The first five fields are Required and the last three Plain. All eight are uint32_t and
        // start at 0, so the starting values would stay correct under any reordering. The order of
        // the table is held in place only by the position, number and member given in each entry.
        const PBFoodCooking fresh;
        ExpectDeclared(PBFoodCooking::Fields::kCount == 8, "PBFoodCooking", "field count");
        ExpectDeclared(FieldIs<PBFoodCooking, 0, 1, &PBFoodCooking::fGroupID, uint32_t, Required>(), "PBFoodCooking.fGroupID", "number, member, kind or mark");
        ExpectDeclared(fresh.fGroupID == 0, "PBFoodCooking.fGroupID", "initial value");
        ExpectDeclared(FieldIs<PBFoodCooking, 1, 2, &PBFoodCooking::count, uint32_t, Required>(), "PBFoodCooking.count", "number, member, kind or mark");
        ExpectDeclared(fresh.count == 0, "PBFoodCooking.count", "initial value");
        ExpectDeclared(FieldIs<PBFoodCooking, 2, 3, &PBFoodCooking::createTime, uint32_t, Required>(), "PBFoodCooking.createTime", "number, member, kind or mark");
        ExpectDeclared(fresh.createTime == 0, "PBFoodCooking.createTime", "initial value");
        ExpectDeclared(FieldIs<PBFoodCooking, 3, 4, &PBFoodCooking::endTime, uint32_t, Required>(), "PBFoodCooking.endTime", "number, member, kind or mark");
        ExpectDeclared(fresh.endTime == 0, "PBFoodCooking.endTime", "initial value");
        ExpectDeclared(FieldIs<PBFoodCooking, 4, 5, &PBFoodCooking::interval, uint32_t, Required>(), "PBFoodCooking.interval", "number, member, kind or mark");
        ExpectDeclared(fresh.interval == 0, "PBFoodCooking.interval", "initial value");
        // exp is Plain at number 6 here but Required at number 3 in PBFoodRewardNotify. The shared
        // name does not imply a shared declaration, so each record needs its own entry checked.
        ExpectDeclared(FieldIs<PBFoodCooking, 5, 6, &PBFoodCooking::exp, uint32_t, Plain>(), "PBFoodCooking.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "PBFoodCooking.exp", "initial value");
        ExpectDeclared(FieldIs<PBFoodCooking, 6, 7, &PBFoodCooking::curr, uint32_t, Plain>(), "PBFoodCooking.curr", "number, member, kind or mark");
        ExpectDeclared(fresh.curr == 0, "PBFoodCooking.curr", "initial value");
        ExpectDeclared(FieldIs<PBFoodCooking, 7, 8, &PBFoodCooking::lastTime, uint32_t, Plain>(), "PBFoodCooking.lastTime", "number, member, kind or mark");
        ExpectDeclared(fresh.lastTime == 0, "PBFoodCooking.lastTime", "initial value");
    }
    {
        const PBFoodStoreNotify fresh;
        ExpectDeclared(PBFoodStoreNotify::Fields::kCount == 2, "PBFoodStoreNotify", "field count");
        ExpectDeclared(FieldIs<PBFoodStoreNotify, 0, 1, &PBFoodStoreNotify::foods, std::vector<std::shared_ptr<PBFood>>, Plain>(), "PBFoodStoreNotify.foods", "number, member, kind or mark");
        ExpectDeclared(fresh.foods.empty(), "PBFoodStoreNotify.foods", "initial value");
        // cooking is a single pointer beside a list, and the two express "nothing" differently:
        // foods is an empty vector that can be looped over as it is, while cooking is null and has
        // to be tested before its fields are read.
        ExpectDeclared(FieldIs<PBFoodStoreNotify, 1, 2, &PBFoodStoreNotify::cooking, std::shared_ptr<PBFoodCooking>, Plain>(), "PBFoodStoreNotify.cooking", "number, member, kind or mark");
        ExpectDeclared(fresh.cooking == nullptr, "PBFoodStoreNotify.cooking", "initial value");
    }
    {
        const PBFoodShopNotify fresh;
        ExpectDeclared(PBFoodShopNotify::Fields::kCount == 3, "PBFoodShopNotify", "field count");
        ExpectDeclared(FieldIs<PBFoodShopNotify, 0, 1, &PBFoodShopNotify::level, uint32_t, Required>(), "PBFoodShopNotify.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "PBFoodShopNotify.level", "initial value");
        // The list has the same type as PBFoodStoreNotify.foods but sits at number 2, because
        // level takes number 1. Code written against the store message's numbers would reach level
        // here, whose type is uint32_t and not a vector.
        ExpectDeclared(FieldIs<PBFoodShopNotify, 1, 2, &PBFoodShopNotify::foods, std::vector<std::shared_ptr<PBFood>>, Plain>(), "PBFoodShopNotify.foods", "number, member, kind or mark");
        ExpectDeclared(fresh.foods.empty(), "PBFoodShopNotify.foods", "initial value");
        ExpectDeclared(FieldIs<PBFoodShopNotify, 2, 3, &PBFoodShopNotify::reason, uint32_t, Plain>(), "PBFoodShopNotify.reason", "number, member, kind or mark");
        ExpectDeclared(fresh.reason == 0, "PBFoodShopNotify.reason", "initial value");
    }
    {
        const PBFoodOperateREQ fresh;
        ExpectDeclared(PBFoodOperateREQ::Fields::kCount == 4, "PBFoodOperateREQ", "field count");
        // A request that was never filled in has operateType 0, as the next check shows. If 0 is
        // ever given a meaning of its own, that operation will look the same as an untouched
        // message.
        ExpectDeclared(FieldIs<PBFoodOperateREQ, 0, 1, &PBFoodOperateREQ::operateType, uint32_t, Required>(), "PBFoodOperateREQ.operateType", "number, member, kind or mark");
        ExpectDeclared(fresh.operateType == 0, "PBFoodOperateREQ.operateType", "initial value");
        ExpectDeclared(FieldIs<PBFoodOperateREQ, 1, 2, &PBFoodOperateREQ::fGroupID, uint32_t, Required>(), "PBFoodOperateREQ.fGroupID", "number, member, kind or mark");
        ExpectDeclared(fresh.fGroupID == 0, "PBFoodOperateREQ.fGroupID", "initial value");
        ExpectDeclared(FieldIs<PBFoodOperateREQ, 2, 3, &PBFoodOperateREQ::num, uint32_t, Required>(), "PBFoodOperateREQ.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBFoodOperateREQ.num", "initial value");
        // position has number 4 here and number 3 in PBFood, since operateType takes the first
        // number and moves the group, count and position along by one. The marks move with them:
        // two Required fields, then the Plain position.
        ExpectDeclared(FieldIs<PBFoodOperateREQ, 3, 4, &PBFoodOperateREQ::position, uint32_t, Plain>(), "PBFoodOperateREQ.position", "number, member, kind or mark");
        ExpectDeclared(fresh.position == 0, "PBFoodOperateREQ.position", "initial value");
    }
    {
        // The acknowledgement repeats the four fields of PBFoodOperateREQ with the same numbers,
        // types and marks. As they are separate types, a field added to the request leaves this
        // block passing; the acknowledgement has to be extended in its own right.
        const PBFoodOperateACK fresh;
        ExpectDeclared(PBFoodOperateACK::Fields::kCount == 4, "PBFoodOperateACK", "field count");
        ExpectDeclared(FieldIs<PBFoodOperateACK, 0, 1, &PBFoodOperateACK::operateType, uint32_t, Required>(), "PBFoodOperateACK.operateType", "number, member, kind or mark");
        ExpectDeclared(fresh.operateType == 0, "PBFoodOperateACK.operateType", "initial value");
        ExpectDeclared(FieldIs<PBFoodOperateACK, 1, 2, &PBFoodOperateACK::fGroupID, uint32_t, Required>(), "PBFoodOperateACK.fGroupID", "number, member, kind or mark");
        ExpectDeclared(fresh.fGroupID == 0, "PBFoodOperateACK.fGroupID", "initial value");
        ExpectDeclared(FieldIs<PBFoodOperateACK, 2, 3, &PBFoodOperateACK::num, uint32_t, Required>(), "PBFoodOperateACK.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBFoodOperateACK.num", "initial value");
        ExpectDeclared(FieldIs<PBFoodOperateACK, 3, 4, &PBFoodOperateACK::position, uint32_t, Plain>(), "PBFoodOperateACK.position", "number, member, kind or mark");
        ExpectDeclared(fresh.position == 0, "PBFoodOperateACK.position", "initial value");
    }
    {
        const PBFoodRewardNotify fresh;
        ExpectDeclared(PBFoodRewardNotify::Fields::kCount == 3, "PBFoodRewardNotify", "field count");
        ExpectDeclared(FieldIs<PBFoodRewardNotify, 0, 1, &PBFoodRewardNotify::fGroupID, uint32_t, Required>(), "PBFoodRewardNotify.fGroupID", "number, member, kind or mark");
        ExpectDeclared(fresh.fGroupID == 0, "PBFoodRewardNotify.fGroupID", "initial value");
        ExpectDeclared(FieldIs<PBFoodRewardNotify, 1, 2, &PBFoodRewardNotify::num, uint32_t, Required>(), "PBFoodRewardNotify.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBFoodRewardNotify.num", "initial value");
        // exp is Required in this message, which leaves it with no Plain fields at all. In the
        // operate messages the field after num is the Plain position, so a block copied from there
        // needs its mark changed as well as its name.
        ExpectDeclared(FieldIs<PBFoodRewardNotify, 2, 3, &PBFoodRewardNotify::exp, uint32_t, Required>(), "PBFoodRewardNotify.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "PBFoodRewardNotify.exp", "initial value");
    }
    {
        const PBFoodShopUpgradeREQ fresh;
        // Neither side of the shop upgrade exchange has fields, so the acknowledgement itself
        // holds no level. Among the food messages in this test, the one with a level field is
        // PBFoodShopNotify.
        ExpectDeclared(PBFoodShopUpgradeREQ::Fields::kCount == 0, "PBFoodShopUpgradeREQ", "field count");
    }
    {
        const PBFoodShopUpgradeACK fresh;
        ExpectDeclared(PBFoodShopUpgradeACK::Fields::kCount == 0, "PBFoodShopUpgradeACK", "field count");
    }
    {
        // The visitor record is shared by the visitor messages that follow, either as a list or as
        // a single pointer. It also reaches back into the order types: orderinfo points to a
        // PBOrderData, which in turn holds PBFoodGroup pointers, so a change to the order record
        // affects what is reachable from a visitor.
        const FVisitor fresh;
        ExpectDeclared(FVisitor::Fields::kCount == 6, "FVisitor", "field count");
        ExpectDeclared(FieldIs<FVisitor, 0, 1, &FVisitor::id, uint32_t, Required>(), "FVisitor.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "FVisitor.id", "initial value");
        ExpectDeclared(FieldIs<FVisitor, 1, 2, &FVisitor::familiarity, uint32_t, Required>(), "FVisitor.familiarity", "number, member, kind or mark");
        ExpectDeclared(fresh.familiarity == 0, "FVisitor.familiarity", "initial value");
        ExpectDeclared(FieldIs<FVisitor, 2, 3, &FVisitor::step, uint32_t, Required>(), "FVisitor.step", "number, member, kind or mark");
        ExpectDeclared(fresh.step == 0, "FVisitor.step", "initial value");
        // storys is the declared spelling and is repeated in the labels. The elements are plain
        // uint32_t numbers, the same type as PBFVisitorCompleteStoryREQ.storyid, so the two can be
        // compared without conversion.
        ExpectDeclared(FieldIs<FVisitor, 3, 4, &FVisitor::storys, std::vector<uint32_t>, Plain>(), "FVisitor.storys", "number, member, kind or mark");
        ExpectDeclared(fresh.storys.empty(), "FVisitor.storys", "initial value");
        // A visitor has the order in two forms, an id string and a pointer to the full record, and
        // they start out empty in different ways: std::nullopt for the Required string, null for
        // the Plain pointer. Nothing in the declaration ties them together, so one being set does
        // not prove that the other is.
        ExpectDeclared(FieldIs<FVisitor, 4, 5, &FVisitor::orderid, NullableString, Required>(), "FVisitor.orderid", "number, member, kind or mark");
        ExpectDeclared(fresh.orderid == std::nullopt, "FVisitor.orderid", "initial value");
        ExpectDeclared(FieldIs<FVisitor, 5, 6, &FVisitor::orderinfo, std::shared_ptr<PBOrderData>, Plain>(), "FVisitor.orderinfo", "number, member, kind or mark");
        ExpectDeclared(fresh.orderinfo == nullptr, "FVisitor.orderinfo", "initial value");
    }
    {
        const PBFVisitorInfoListNotify fresh;
        ExpectDeclared(PBFVisitorInfoListNotify::Fields::kCount == 1, "PBFVisitorInfoListNotify", "field count");
        ExpectDeclared(FieldIs<PBFVisitorInfoListNotify, 0, 1, &PBFVisitorInfoListNotify::visitors, std::vector<std::shared_ptr<FVisitor>>, Plain>(), "PBFVisitorInfoListNotify.visitors", "number, member, kind or mark");
        ExpectDeclared(fresh.visitors.empty(), "PBFVisitorInfoListNotify.visitors", "initial value");
    }
    {
        const PBFVisitorUnlockNotify fresh;
        ExpectDeclared(PBFVisitorUnlockNotify::Fields::kCount == 1, "PBFVisitorUnlockNotify", "field count");
        // Despite the plural name, visitors is one pointer here and in the create and update
        // messages below; only PBFVisitorInfoListNotify declares it as a vector. The starting
        // value follows the type, so the check is against nullptr and not a call to empty(), and a
        // loop over the field would not compile.
        ExpectDeclared(FieldIs<PBFVisitorUnlockNotify, 0, 1, &PBFVisitorUnlockNotify::visitors, std::shared_ptr<FVisitor>, Plain>(), "PBFVisitorUnlockNotify.visitors", "number, member, kind or mark");
        ExpectDeclared(fresh.visitors == nullptr, "PBFVisitorUnlockNotify.visitors", "initial value");
    }
    {
        const PBFVisitorCreateNewNotify fresh;
        ExpectDeclared(PBFVisitorCreateNewNotify::Fields::kCount == 1, "PBFVisitorCreateNewNotify", "field count");
        ExpectDeclared(FieldIs<PBFVisitorCreateNewNotify, 0, 1, &PBFVisitorCreateNewNotify::visitors, std::shared_ptr<FVisitor>, Plain>(), "PBFVisitorCreateNewNotify.visitors", "number, member, kind or mark");
        ExpectDeclared(fresh.visitors == nullptr, "PBFVisitorCreateNewNotify.visitors", "initial value");
    }
    {
        const PBFVisitorUpdateFamNotify fresh;
        ExpectDeclared(PBFVisitorUpdateFamNotify::Fields::kCount == 1, "PBFVisitorUpdateFamNotify", "field count");
        // This message has the full FVisitor, not just a familiarity number. Its single entry has
        // the same shape as in the unlock and create messages, which leaves the message type as
        // the only thing that separates the three.
        ExpectDeclared(FieldIs<PBFVisitorUpdateFamNotify, 0, 1, &PBFVisitorUpdateFamNotify::visitors, std::shared_ptr<FVisitor>, Plain>(), "PBFVisitorUpdateFamNotify.visitors", "number, member, kind or mark");
        ExpectDeclared(fresh.visitors == nullptr, "PBFVisitorUpdateFamNotify.visitors", "initial value");
    }
    {
        const PBFVisitorMakeOrderREQ fresh;
        ExpectDeclared(PBFVisitorMakeOrderREQ::Fields::kCount == 1, "PBFVisitorMakeOrderREQ", "field count");
        // The visitor is identified by a uint32_t, matching FVisitor.id, whereas the order
        // requests above use a NullableString for a field also named id. An unset visitor id is 0
        // and has no separate "missing" state.
        ExpectDeclared(FieldIs<PBFVisitorMakeOrderREQ, 0, 1, &PBFVisitorMakeOrderREQ::id, uint32_t, Required>(), "PBFVisitorMakeOrderREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFVisitorMakeOrderREQ.id", "initial value");
    }
    {
        const PBFVisitorMakeOrderACK fresh;
        ExpectDeclared(PBFVisitorMakeOrderACK::Fields::kCount == 1, "PBFVisitorMakeOrderACK", "field count");
        // The acknowledgements name this field visitor, in the singular, while the notifications
        // use visitors for the same pointer type. Because the member pointer is spelled out,
        // mixing up the two names is a compile error and not a failed check.
        ExpectDeclared(FieldIs<PBFVisitorMakeOrderACK, 0, 1, &PBFVisitorMakeOrderACK::visitor, std::shared_ptr<FVisitor>, Plain>(), "PBFVisitorMakeOrderACK.visitor", "number, member, kind or mark");
        ExpectDeclared(fresh.visitor == nullptr, "PBFVisitorMakeOrderACK.visitor", "initial value");
    }
    {
        const PBFVisitorCompleteOrderREQ fresh;
        ExpectDeclared(PBFVisitorCompleteOrderREQ::Fields::kCount == 1, "PBFVisitorCompleteOrderREQ", "field count");
        ExpectDeclared(FieldIs<PBFVisitorCompleteOrderREQ, 0, 1, &PBFVisitorCompleteOrderREQ::id, uint32_t, Required>(), "PBFVisitorCompleteOrderREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFVisitorCompleteOrderREQ.id", "initial value");
    }
    {
        const PBFVisitorCompleteOrderACK fresh;
        ExpectDeclared(PBFVisitorCompleteOrderACK::Fields::kCount == 1, "PBFVisitorCompleteOrderACK", "field count");
        ExpectDeclared(FieldIs<PBFVisitorCompleteOrderACK, 0, 1, &PBFVisitorCompleteOrderACK::visitor, std::shared_ptr<FVisitor>, Plain>(), "PBFVisitorCompleteOrderACK.visitor", "number, member, kind or mark");
        ExpectDeclared(fresh.visitor == nullptr, "PBFVisitorCompleteOrderACK.visitor", "initial value");
    }
    {
        const PBFVisitorCompleteStoryREQ fresh;
        ExpectDeclared(PBFVisitorCompleteStoryREQ::Fields::kCount == 2, "PBFVisitorCompleteStoryREQ", "field count");
        ExpectDeclared(FieldIs<PBFVisitorCompleteStoryREQ, 0, 1, &PBFVisitorCompleteStoryREQ::id, uint32_t, Required>(), "PBFVisitorCompleteStoryREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFVisitorCompleteStoryREQ.id", "initial value");
        // Two Required uint32_t fields stand side by side, so exchanging the visitor's id and the
        // story's id when filling the message raises no type error. The numbers fixed here, 1 for
        // id and 2 for storyid, decide which value is which.
        ExpectDeclared(FieldIs<PBFVisitorCompleteStoryREQ, 1, 2, &PBFVisitorCompleteStoryREQ::storyid, uint32_t, Required>(), "PBFVisitorCompleteStoryREQ.storyid", "number, member, kind or mark");
        ExpectDeclared(fresh.storyid == 0, "PBFVisitorCompleteStoryREQ.storyid", "initial value");
    }
    {
        const PBFVisitorCompleteStoryACK fresh;
        ExpectDeclared(PBFVisitorCompleteStoryACK::Fields::kCount == 1, "PBFVisitorCompleteStoryACK", "field count");
        ExpectDeclared(FieldIs<PBFVisitorCompleteStoryACK, 0, 1, &PBFVisitorCompleteStoryACK::visitor, std::shared_ptr<FVisitor>, Plain>(), "PBFVisitorCompleteStoryACK.visitor", "number, member, kind or mark");
        ExpectDeclared(fresh.visitor == nullptr, "PBFVisitorCompleteStoryACK.visitor", "initial value");
    }
    {
        // From here to PBVisitPrayOtherACK every field is Plain, strings included. A Required mark
        // brought over from the order or visitor blocks would make the FieldIs check fail.
        const PBVisitInitNOTIFY fresh;
        ExpectDeclared(PBVisitInitNOTIFY::Fields::kCount == 5, "PBVisitInitNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBVisitInitNOTIFY, 0, 1, &PBVisitInitNOTIFY::interview, std::vector<std::shared_ptr<PBInterview>>, Plain>(), "PBVisitInitNOTIFY.interview", "number, member, kind or mark");
        ExpectDeclared(fresh.interview.empty(), "PBVisitInitNOTIFY.interview", "initial value");
        ExpectDeclared(FieldIs<PBVisitInitNOTIFY, 1, 2, &PBVisitInitNOTIFY::recs, std::vector<std::shared_ptr<PBVisitRec>>, Plain>(), "PBVisitInitNOTIFY.recs", "number, member, kind or mark");
        ExpectDeclared(fresh.recs.empty(), "PBVisitInitNOTIFY.recs", "initial value");
        // std::vector<bool> is a special case in the standard library: its elements are reached
        // through proxy objects and not as bool references. Generic code that works on the other
        // vector fields by binding a reference to an element does not compile for this one, so it
        // needs handling of its own.
        ExpectDeclared(FieldIs<PBVisitInitNOTIFY, 2, 3, &PBVisitInitNOTIFY::interactionBonusFlag, std::vector<bool>, Plain>(), "PBVisitInitNOTIFY.interactionBonusFlag", "number, member, kind or mark");
        ExpectDeclared(fresh.interactionBonusFlag.empty(), "PBVisitInitNOTIFY.interactionBonusFlag", "initial value");
        // The card is an optional nested record: null until it is set. It is declared apart from
        // the prayed flag, which starts as false, so the flag says nothing by itself about whether
        // the pointer may be dereferenced.
        ExpectDeclared(FieldIs<PBVisitInitNOTIFY, 3, 4, &PBVisitInitNOTIFY::prayCard, std::shared_ptr<PBItem>, Plain>(), "PBVisitInitNOTIFY.prayCard", "number, member, kind or mark");
        ExpectDeclared(fresh.prayCard == nullptr, "PBVisitInitNOTIFY.prayCard", "initial value");
        ExpectDeclared(FieldIs<PBVisitInitNOTIFY, 4, 5, &PBVisitInitNOTIFY::prayed, bool, Plain>(), "PBVisitInitNOTIFY.prayed", "number, member, kind or mark");
        ExpectDeclared(fresh.prayed == false, "PBVisitInitNOTIFY.prayed", "initial value");
    }
    {
        const PBVisitRec fresh;
        ExpectDeclared(PBVisitRec::Fields::kCount == 6, "PBVisitRec", "field count");
        ExpectDeclared(FieldIs<PBVisitRec, 0, 1, &PBVisitRec::uid, NullableString, Plain>(), "PBVisitRec.uid", "number, member, kind or mark");
        // A Plain NullableString starts out holding a string, unlike the Required ids above, which
        // start as std::nullopt. An optional without a value compares unequal to every string, so
        // this check would fail if the field began as std::nullopt. Testing for std::nullopt is
        // therefore no way to find out whether uid was filled in.
        ExpectDeclared(fresh.uid == "", "PBVisitRec.uid", "initial value");
        ExpectDeclared(FieldIs<PBVisitRec, 1, 2, &PBVisitRec::val, int32_t, Plain>(), "PBVisitRec.val", "number, member, kind or mark");
        ExpectDeclared(fresh.val == 0, "PBVisitRec.val", "initial value");
        ExpectDeclared(FieldIs<PBVisitRec, 2, 3, &PBVisitRec::name, NullableString, Plain>(), "PBVisitRec.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "PBVisitRec.name", "initial value");
        ExpectDeclared(FieldIs<PBVisitRec, 3, 4, &PBVisitRec::avatar, std::shared_ptr<PBAvatar>, Plain>(), "PBVisitRec.avatar", "number, member, kind or mark");
        ExpectDeclared(fresh.avatar == nullptr, "PBVisitRec.avatar", "initial value");
        // This is the only 64-bit field in the test; the time fields of the order and cooking
        // records are uint32_t. Comparing with 0 works for either width, so only the type argument
        // guards against narrowing. A value above 4294967295 would lose its upper bits if stored
        // in one of the 32-bit fields.
        ExpectDeclared(FieldIs<PBVisitRec, 4, 5, &PBVisitRec::timestamp, uint64_t, Plain>(), "PBVisitRec.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBVisitRec.timestamp", "initial value");
        ExpectDeclared(FieldIs<PBVisitRec, 5, 6, &PBVisitRec::type, int32_t, Plain>(), "PBVisitRec.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "PBVisitRec.type", "initial value");
    }
    {
        const PBVisitRecAddNOTIFY fresh;
        ExpectDeclared(PBVisitRecAddNOTIFY::Fields::kCount == 1, "PBVisitRecAddNOTIFY", "field count");
        // The list has the same element type as PBVisitInitNOTIFY.recs but is number 1 here and
        // number 2 there. It is a vector even though the message is about adding, so a reader has
        // to allow for no records or several, not just one.
        ExpectDeclared(FieldIs<PBVisitRecAddNOTIFY, 0, 1, &PBVisitRecAddNOTIFY::recs, std::vector<std::shared_ptr<PBVisitRec>>, Plain>(), "PBVisitRecAddNOTIFY.recs", "number, member, kind or mark");
        ExpectDeclared(fresh.recs.empty(), "PBVisitRecAddNOTIFY.recs", "initial value");
    }
    {
        const PBVisitLikeOtherREQ fresh;
        ExpectDeclared(PBVisitLikeOtherREQ::Fields::kCount == 1, "PBVisitLikeOtherREQ", "field count");
        ExpectDeclared(FieldIs<PBVisitLikeOtherREQ, 0, 1, &PBVisitLikeOtherREQ::uid, NullableString, Plain>(), "PBVisitLikeOtherREQ.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == "", "PBVisitLikeOtherREQ.uid", "initial value");
    }
    {
        const PBVisitLikeOtherACK fresh;
        ExpectDeclared(PBVisitLikeOtherACK::Fields::kCount == 1, "PBVisitLikeOtherACK", "field count");
        // Request and acknowledgement both have a Plain uid with the same number and the same
        // starting string. Each gets its own block because they are distinct types whose
        // declarations could drift apart.
        ExpectDeclared(FieldIs<PBVisitLikeOtherACK, 0, 1, &PBVisitLikeOtherACK::uid, NullableString, Plain>(), "PBVisitLikeOtherACK.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == "", "PBVisitLikeOtherACK.uid", "initial value");
    }
    {
        const PBVisitGetBonusREQ fresh;
        ExpectDeclared(PBVisitGetBonusREQ::Fields::kCount == 1, "PBVisitGetBonusREQ", "field count");
        // id is a signed number in the bonus messages, not the string used by the order messages
        // nor the uint32_t used for visitors. Three types thus share one field name across this
        // family, and the type argument is what keeps them distinct.
        ExpectDeclared(FieldIs<PBVisitGetBonusREQ, 0, 1, &PBVisitGetBonusREQ::id, int32_t, Plain>(), "PBVisitGetBonusREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBVisitGetBonusREQ.id", "initial value");
    }
    {
        const PBVisitGetBonusACK fresh;
        ExpectDeclared(PBVisitGetBonusACK::Fields::kCount == 1, "PBVisitGetBonusACK", "field count");
        ExpectDeclared(FieldIs<PBVisitGetBonusACK, 0, 1, &PBVisitGetBonusACK::id, int32_t, Plain>(), "PBVisitGetBonusACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBVisitGetBonusACK.id", "initial value");
    }
    {
        const PBVisitPrayCardSetREQ fresh;
        ExpectDeclared(PBVisitPrayCardSetREQ::Fields::kCount == 1, "PBVisitPrayCardSetREQ", "field count");
        // Only a number is sent to set the card, whereas PBVisitInitNOTIFY.prayCard and
        // PBVisitPrayOtherREQ.card hold a PBItem pointer. The starting value 0 is also what an
        // unset sid looks like.
        ExpectDeclared(FieldIs<PBVisitPrayCardSetREQ, 0, 1, &PBVisitPrayCardSetREQ::sid, int32_t, Plain>(), "PBVisitPrayCardSetREQ.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBVisitPrayCardSetREQ.sid", "initial value");
    }
    {
        const PBVisitPrayCardSetACK fresh;
        ExpectDeclared(PBVisitPrayCardSetACK::Fields::kCount == 1, "PBVisitPrayCardSetACK", "field count");
        ExpectDeclared(FieldIs<PBVisitPrayCardSetACK, 0, 1, &PBVisitPrayCardSetACK::sid, int32_t, Plain>(), "PBVisitPrayCardSetACK.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBVisitPrayCardSetACK.sid", "initial value");
    }
    {
        const PBVisitPrayOtherREQ fresh;
        ExpectDeclared(PBVisitPrayOtherREQ::Fields::kCount == 3, "PBVisitPrayOtherREQ", "field count");
        ExpectDeclared(FieldIs<PBVisitPrayOtherREQ, 0, 1, &PBVisitPrayOtherREQ::uid, NullableString, Plain>(), "PBVisitPrayOtherREQ.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == "", "PBVisitPrayOtherREQ.uid", "initial value");
        ExpectDeclared(FieldIs<PBVisitPrayOtherREQ, 1, 2, &PBVisitPrayOtherREQ::card, std::shared_ptr<PBItem>, Plain>(), "PBVisitPrayOtherREQ.card", "number, member, kind or mark");
        ExpectDeclared(fresh.card == nullptr, "PBVisitPrayOtherREQ.card", "initial value");
        // isFree is number 3 in this request but number 2 in the acknowledgement, because the card
        // lies between it and uid here and is absent there. The name and type are equal in both,
        // so the number and position arguments are what catch a mix-up.
        ExpectDeclared(FieldIs<PBVisitPrayOtherREQ, 2, 3, &PBVisitPrayOtherREQ::isFree, bool, Plain>(), "PBVisitPrayOtherREQ.isFree", "number, member, kind or mark");
        ExpectDeclared(fresh.isFree == false, "PBVisitPrayOtherREQ.isFree", "initial value");
    }
    {
        const PBVisitPrayOtherACK fresh;
        ExpectDeclared(PBVisitPrayOtherACK::Fields::kCount == 2, "PBVisitPrayOtherACK", "field count");
        ExpectDeclared(FieldIs<PBVisitPrayOtherACK, 0, 1, &PBVisitPrayOtherACK::uid, NullableString, Plain>(), "PBVisitPrayOtherACK.uid", "number, member, kind or mark");
        ExpectDeclared(fresh.uid == "", "PBVisitPrayOtherACK.uid", "initial value");
        ExpectDeclared(FieldIs<PBVisitPrayOtherACK, 1, 2, &PBVisitPrayOtherACK::isFree, bool, Plain>(), "PBVisitPrayOtherACK.isFree", "number, member, kind or mark");
        ExpectDeclared(fresh.isFree == false, "PBVisitPrayOtherACK.isFree", "initial value");
    }
    {
        const PBDinnerBonusInitNotify fresh;
        ExpectDeclared(PBDinnerBonusInitNotify::Fields::kCount == 1, "PBDinnerBonusInitNotify", "field count");
        // This is the second vector of bool in the test, with the same proxy elements as
        // PBVisitInitNOTIFY.interactionBonusFlag. It starts empty, not filled with false, so its
        // size has to be checked before an element is read by index.
        ExpectDeclared(FieldIs<PBDinnerBonusInitNotify, 0, 1, &PBDinnerBonusInitNotify::getFlag, std::vector<bool>, Plain>(), "PBDinnerBonusInitNotify.getFlag", "number, member, kind or mark");
        ExpectDeclared(fresh.getFlag.empty(), "PBDinnerBonusInitNotify.getFlag", "initial value");
    }
    {
        const PBDinnerBonusGetREQ fresh;
        ExpectDeclared(PBDinnerBonusGetREQ::Fields::kCount == 1, "PBDinnerBonusGetREQ", "field count");
        // The mark returns to Required here after the run of Plain visit fields. idx is signed, so
        // negative values can be represented and a range check has to cover both ends. It starts
        // at 0, which is also a valid first index for a vector, so an unset request cannot be told
        // from one for the first element.
        ExpectDeclared(FieldIs<PBDinnerBonusGetREQ, 0, 1, &PBDinnerBonusGetREQ::idx, int32_t, Required>(), "PBDinnerBonusGetREQ.idx", "number, member, kind or mark");
        ExpectDeclared(fresh.idx == 0, "PBDinnerBonusGetREQ.idx", "initial value");
    }
    {
        const PBDinnerBonusGetACK fresh;
        ExpectDeclared(PBDinnerBonusGetACK::Fields::kCount == 1, "PBDinnerBonusGetACK", "field count");
        // The acknowledgement mirrors the request's single field exactly. A change to the type or
        // mark of idx has to be made in both records, and both blocks, for the pair to stay alike.
        ExpectDeclared(FieldIs<PBDinnerBonusGetACK, 0, 1, &PBDinnerBonusGetACK::idx, int32_t, Required>(), "PBDinnerBonusGetACK.idx", "number, member, kind or mark");
        ExpectDeclared(fresh.idx == 0, "PBDinnerBonusGetACK.idx", "initial value");
    }
}

}  // namespace
