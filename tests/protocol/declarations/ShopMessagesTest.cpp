// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/ShopMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Holds the shop, payment, gift and reward records to fixed expectations, each in a block of its
// own. Every block builds a const default record, compares the field count, and then takes the
// fields in order of position: FieldIs for number, member, kind and mark, followed by the value
// found in the fresh record. Results reach ExpectDeclared with a dotted label. Several records
// contain others through shared pointers, but a block looks only at the pointer or list itself, so
// a contained record's own fields are covered where that record has its own block. No state passes
// between blocks.
TEST(RecordDeclarations, ShopMessages) {
    {
        const PBShopBuyREQ fresh;
        ExpectDeclared(PBShopBuyREQ::Fields::kCount == 4, "PBShopBuyREQ", "field count");
        // Four uint32_t members follow one another here, and each starts at 0. If id and num were
        // swapped in the field list, every value check would still compare 0 with 0, and only the
        // member pointers at positions 1 and 2 would show the change.
        ExpectDeclared(FieldIs<PBShopBuyREQ, 0, 1, &PBShopBuyREQ::category, uint32_t, Required>(), "PBShopBuyREQ.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBShopBuyREQ.category", "initial value");
        ExpectDeclared(FieldIs<PBShopBuyREQ, 1, 2, &PBShopBuyREQ::id, uint32_t, Required>(), "PBShopBuyREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBShopBuyREQ.id", "initial value");
        ExpectDeclared(FieldIs<PBShopBuyREQ, 2, 3, &PBShopBuyREQ::num, uint32_t, Required>(), "PBShopBuyREQ.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBShopBuyREQ.num", "initial value");
        // The price is Plain while the three fields before it are Required. Since both marks give
        // a number the initial value 0, the difference shows up only in this check.
        ExpectDeclared(FieldIs<PBShopBuyREQ, 3, 4, &PBShopBuyREQ::price, uint32_t, Plain>(), "PBShopBuyREQ.price", "number, member, kind or mark");
        ExpectDeclared(fresh.price == 0, "PBShopBuyREQ.price", "initial value");
    }
    {
        const PBShopBuyACK fresh;
        ExpectDeclared(PBShopBuyACK::Fields::kCount == 7, "PBShopBuyACK", "field count");
        ExpectDeclared(FieldIs<PBShopBuyACK, 0, 1, &PBShopBuyACK::ret, uint32_t, Required>(), "PBShopBuyACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PBShopBuyACK.ret", "initial value");
        // The leading ret moves the echoed fields up by one: category is number 1 in the request
        // but 2 here, id goes from 2 to 3 and num from 3 to 4. Numbers belong to one record and
        // cannot be carried over from its partner.
        ExpectDeclared(FieldIs<PBShopBuyACK, 1, 2, &PBShopBuyACK::category, uint32_t, Required>(), "PBShopBuyACK.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBShopBuyACK.category", "initial value");
        ExpectDeclared(FieldIs<PBShopBuyACK, 2, 3, &PBShopBuyACK::id, uint32_t, Required>(), "PBShopBuyACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBShopBuyACK.id", "initial value");
        ExpectDeclared(FieldIs<PBShopBuyACK, 3, 4, &PBShopBuyACK::num, uint32_t, Required>(), "PBShopBuyACK.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBShopBuyACK.num", "initial value");
        // A repeated field is a vector of shared pointers. The check fixes the element type as
        // PBItemDis but says nothing about the fields inside that record.
        ExpectDeclared(FieldIs<PBShopBuyACK, 4, 5, &PBShopBuyACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBShopBuyACK.items", "number, member, kind or mark");
        // A list starts as an empty vector, not as a null pointer, so it can be looped over in a
        // fresh record without a test first.
        ExpectDeclared(fresh.items.empty(), "PBShopBuyACK.items", "initial value");
        ExpectDeclared(FieldIs<PBShopBuyACK, 5, 6, &PBShopBuyACK::deluxe, uint32_t, Plain>(), "PBShopBuyACK.deluxe", "number, member, kind or mark");
        ExpectDeclared(fresh.deluxe == 0, "PBShopBuyACK.deluxe", "initial value");
        // The price has number 7 here and number 4 in PBShopBuyREQ, although member name, kind and
        // mark are the same in both.
        ExpectDeclared(FieldIs<PBShopBuyACK, 6, 7, &PBShopBuyACK::price, uint32_t, Plain>(), "PBShopBuyACK.price", "number, member, kind or mark");
        ExpectDeclared(fresh.price == 0, "PBShopBuyACK.price", "initial value");
    }
    {
        const PBShopBuyData fresh;
        ExpectDeclared(PBShopBuyData::Fields::kCount == 4, "PBShopBuyData", "field count");
        ExpectDeclared(FieldIs<PBShopBuyData, 0, 1, &PBShopBuyData::category, uint32_t, Required>(), "PBShopBuyData.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBShopBuyData.category", "initial value");
        ExpectDeclared(FieldIs<PBShopBuyData, 1, 2, &PBShopBuyData::id, uint32_t, Required>(), "PBShopBuyData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBShopBuyData.id", "initial value");
        ExpectDeclared(FieldIs<PBShopBuyData, 2, 3, &PBShopBuyData::num, uint32_t, Required>(), "PBShopBuyData.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBShopBuyData.num", "initial value");
        // The first three fields equal those of PBShopBuyREQ in number, kind and mark. The fourth
        // differs only in its member: number 4 is a Plain uint32_t in both records, but it is
        // timestamp here and price there. Code that copies one record into the other must not
        // treat the fourth fields as the same thing.
        ExpectDeclared(FieldIs<PBShopBuyData, 3, 4, &PBShopBuyData::timestamp, uint32_t, Plain>(), "PBShopBuyData.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBShopBuyData.timestamp", "initial value");
    }
    {
        const PBShopBuyRecordNOTIFY fresh;
        ExpectDeclared(PBShopBuyRecordNOTIFY::Fields::kCount == 1, "PBShopBuyRecordNOTIFY", "field count");
        // The list holds PBShopBuyData records, whose own fields are checked in the block above.
        // Changing that record affects this one without altering its count of 1.
        ExpectDeclared(FieldIs<PBShopBuyRecordNOTIFY, 0, 1, &PBShopBuyRecordNOTIFY::list, std::vector<std::shared_ptr<PBShopBuyData>>, Plain>(), "PBShopBuyRecordNOTIFY.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBShopBuyRecordNOTIFY.list", "initial value");
    }
    {
        const PBAllowPayREQ fresh;
        ExpectDeclared(PBAllowPayREQ::Fields::kCount == 3, "PBAllowPayREQ", "field count");
        // The Required string comes first and starts as std::nullopt, so a request whose channel
        // was never filled in can be recognised before it is used.
        ExpectDeclared(FieldIs<PBAllowPayREQ, 0, 1, &PBAllowPayREQ::channel_name, NullableString, Required>(), "PBAllowPayREQ.channel_name", "number, member, kind or mark");
        ExpectDeclared(fresh.channel_name == std::nullopt, "PBAllowPayREQ.channel_name", "initial value");
        // Here category and id are Plain, whereas PBShopBuyREQ marks the same two names Required.
        // The mark is set per record, so it has to be looked up for each one.
        ExpectDeclared(FieldIs<PBAllowPayREQ, 1, 2, &PBAllowPayREQ::category, uint32_t, Plain>(), "PBAllowPayREQ.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBAllowPayREQ.category", "initial value");
        ExpectDeclared(FieldIs<PBAllowPayREQ, 2, 3, &PBAllowPayREQ::id, uint32_t, Plain>(), "PBAllowPayREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBAllowPayREQ.id", "initial value");
    }
    {
        const PBAllowPayACK fresh;
        ExpectDeclared(PBAllowPayACK::Fields::kCount == 3, "PBAllowPayACK", "field count");
        // In the answer, ret takes number 1 in place of channel_name, and category and id keep
        // numbers 2 and 3. This pair therefore lines up from the second field on, unlike the buy
        // request and its answer.
        ExpectDeclared(FieldIs<PBAllowPayACK, 0, 1, &PBAllowPayACK::ret, uint32_t, Required>(), "PBAllowPayACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PBAllowPayACK.ret", "initial value");
        ExpectDeclared(FieldIs<PBAllowPayACK, 1, 2, &PBAllowPayACK::category, uint32_t, Plain>(), "PBAllowPayACK.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBAllowPayACK.category", "initial value");
        ExpectDeclared(FieldIs<PBAllowPayACK, 2, 3, &PBAllowPayACK::id, uint32_t, Plain>(), "PBAllowPayACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBAllowPayACK.id", "initial value");
    }
    {
        const PBVelMoOrderNOTIFY fresh;
        ExpectDeclared(PBVelMoOrderNOTIFY::Fields::kCount == 2, "PBVelMoOrderNOTIFY", "field count");
        // The flag is Required yet starts as false, so a fresh notification reads the same as one
        // that reports no success. Whoever fills the record has to set the flag on purpose.
        ExpectDeclared(FieldIs<PBVelMoOrderNOTIFY, 0, 1, &PBVelMoOrderNOTIFY::success, bool, Required>(), "PBVelMoOrderNOTIFY.success", "number, member, kind or mark");
        ExpectDeclared(fresh.success == false, "PBVelMoOrderNOTIFY.success", "initial value");
        ExpectDeclared(FieldIs<PBVelMoOrderNOTIFY, 1, 2, &PBVelMoOrderNOTIFY::cash, uint32_t, Plain>(), "PBVelMoOrderNOTIFY.cash", "number, member, kind or mark");
        ExpectDeclared(fresh.cash == 0, "PBVelMoOrderNOTIFY.cash", "initial value");
    }
    {
        const PBPayGiftNotify fresh;
        ExpectDeclared(PBPayGiftNotify::Fields::kCount == 2, "PBPayGiftNotify", "field count");
        ExpectDeclared(FieldIs<PBPayGiftNotify, 0, 1, &PBPayGiftNotify::id, uint32_t, Required>(), "PBPayGiftNotify.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBPayGiftNotify.id", "initial value");
        // The item list has the same kind as the one in PBShopBuyACK but sits at number 2 here and
        // at number 5 there.
        ExpectDeclared(FieldIs<PBPayGiftNotify, 1, 2, &PBPayGiftNotify::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBPayGiftNotify.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBPayGiftNotify.items", "initial value");
    }
    {
        const PBFirstPurchase fresh;
        ExpectDeclared(PBFirstPurchase::Fields::kCount == 2, "PBFirstPurchase", "field count");
        // The spelling reward_avalible is the member's own. The pointer compiles with no other
        // spelling, and the label repeats it so that a report can be searched for in the code.
        ExpectDeclared(FieldIs<PBFirstPurchase, 0, 1, &PBFirstPurchase::reward_avalible, bool, Plain>(), "PBFirstPurchase.reward_avalible", "number, member, kind or mark");
        ExpectDeclared(fresh.reward_avalible == false, "PBFirstPurchase.reward_avalible", "initial value");
        // Both flags are Plain bools that start as false, so exchanging them would not disturb the
        // value checks. Position 1 and number 2 are what bind this one to reward_get.
        ExpectDeclared(FieldIs<PBFirstPurchase, 1, 2, &PBFirstPurchase::reward_get, bool, Plain>(), "PBFirstPurchase.reward_get", "number, member, kind or mark");
        ExpectDeclared(fresh.reward_get == false, "PBFirstPurchase.reward_get", "initial value");
    }
    {
        const PBFirstPurchaseNOTIFY fresh;
        ExpectDeclared(PBFirstPurchaseNOTIFY::Fields::kCount == 1, "PBFirstPurchaseNOTIFY", "field count");
        // The member begins with a capital letter, unlike the other members checked in this test,
        // and C++ names are case-sensitive. It points to a single PBFirstPurchase and is null
        // until one is assigned, so both flags of that record are out of reach in a fresh
        // notification.
        ExpectDeclared(FieldIs<PBFirstPurchaseNOTIFY, 0, 1, &PBFirstPurchaseNOTIFY::FirstPurchaseInfo, std::shared_ptr<PBFirstPurchase>, Plain>(), "PBFirstPurchaseNOTIFY.FirstPurchaseInfo", "number, member, kind or mark");
        ExpectDeclared(fresh.FirstPurchaseInfo == nullptr, "PBFirstPurchaseNOTIFY.FirstPurchaseInfo", "initial value");
    }
    {
        const PBGetFirstPurchaseRewardREQ fresh;
        // Neither this request nor its acknowledgement has any fields, so the type of the message
        // is all that it can convey. Adding a field to either makes its count 1 and calls for a
        // changed count and a pair of field checks in that block.
        ExpectDeclared(PBGetFirstPurchaseRewardREQ::Fields::kCount == 0, "PBGetFirstPurchaseRewardREQ", "field count");
    }
    {
        const PBGetFirstPurchaseRewardACK fresh;
        ExpectDeclared(PBGetFirstPurchaseRewardACK::Fields::kCount == 0, "PBGetFirstPurchaseRewardACK", "field count");
    }
    {
        const PBRebateDataNOTIFY fresh;
        ExpectDeclared(PBRebateDataNOTIFY::Fields::kCount == 1, "PBRebateDataNOTIFY", "field count");
        // The amount is an unsigned Required number. Being unsigned, it cannot hold a negative
        // amount; subtracting past zero would wrap round to a large value.
        ExpectDeclared(FieldIs<PBRebateDataNOTIFY, 0, 1, &PBRebateDataNOTIFY::paid_yuanbao, uint32_t, Required>(), "PBRebateDataNOTIFY.paid_yuanbao", "number, member, kind or mark");
        ExpectDeclared(fresh.paid_yuanbao == 0, "PBRebateDataNOTIFY.paid_yuanbao", "initial value");
    }
    {
        const PBGetRebateREQ fresh;
        // The request is empty while its acknowledgement has one field, so the two counts, 0 and
        // 1, must not be made equal for the sake of symmetry.
        ExpectDeclared(PBGetRebateREQ::Fields::kCount == 0, "PBGetRebateREQ", "field count");
    }
    {
        const PBGetRebateACK fresh;
        ExpectDeclared(PBGetRebateACK::Fields::kCount == 1, "PBGetRebateACK", "field count");
        ExpectDeclared(FieldIs<PBGetRebateACK, 0, 1, &PBGetRebateACK::get_yuanbao, uint32_t, Required>(), "PBGetRebateACK.get_yuanbao", "number, member, kind or mark");
        ExpectDeclared(fresh.get_yuanbao == 0, "PBGetRebateACK.get_yuanbao", "initial value");
    }
    {
        const PBMonthCard fresh;
        ExpectDeclared(PBMonthCard::Fields::kCount == 4, "PBMonthCard", "field count");
        // All four fields of this record are Required uint32_t members. With kind, mark and
        // initial value the same throughout, the order is held only by position, number and member
        // pointer: id is 1, timestamp 2, last_reward 3 and end_time 4.
        ExpectDeclared(FieldIs<PBMonthCard, 0, 1, &PBMonthCard::id, uint32_t, Required>(), "PBMonthCard.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBMonthCard.id", "initial value");
        ExpectDeclared(FieldIs<PBMonthCard, 1, 2, &PBMonthCard::timestamp, uint32_t, Required>(), "PBMonthCard.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBMonthCard.timestamp", "initial value");
        ExpectDeclared(FieldIs<PBMonthCard, 2, 3, &PBMonthCard::last_reward, uint32_t, Required>(), "PBMonthCard.last_reward", "number, member, kind or mark");
        ExpectDeclared(fresh.last_reward == 0, "PBMonthCard.last_reward", "initial value");
        // Together with timestamp and last_reward this makes three neighbouring numbers that a
        // slip could easily mix up without any type error, since each is a uint32_t that starts at
        // 0.
        ExpectDeclared(FieldIs<PBMonthCard, 3, 4, &PBMonthCard::end_time, uint32_t, Required>(), "PBMonthCard.end_time", "number, member, kind or mark");
        ExpectDeclared(fresh.end_time == 0, "PBMonthCard.end_time", "initial value");
    }
    {
        const PBMonthCardNotify fresh;
        ExpectDeclared(PBMonthCardNotify::Fields::kCount == 1, "PBMonthCardNotify", "field count");
        // The notification carries a list, so it can hold several cards or none. An empty list and
        // an untouched record look the same, because the initial value is an empty vector.
        ExpectDeclared(FieldIs<PBMonthCardNotify, 0, 1, &PBMonthCardNotify::cards, std::vector<std::shared_ptr<PBMonthCard>>, Plain>(), "PBMonthCardNotify.cards", "number, member, kind or mark");
        ExpectDeclared(fresh.cards.empty(), "PBMonthCardNotify.cards", "initial value");
    }
    {
        const PBFundData fresh;
        ExpectDeclared(PBFundData::Fields::kCount == 5, "PBFundData", "field count");
        // Only id and timestamp are Required in this record. The three fields after them are
        // Plain, so the marks change between number 2 and number 3.
        ExpectDeclared(FieldIs<PBFundData, 0, 1, &PBFundData::id, uint32_t, Required>(), "PBFundData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFundData.id", "initial value");
        ExpectDeclared(FieldIs<PBFundData, 1, 2, &PBFundData::timestamp, uint32_t, Required>(), "PBFundData.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBFundData.timestamp", "initial value");
        ExpectDeclared(FieldIs<PBFundData, 2, 3, &PBFundData::days, uint32_t, Plain>(), "PBFundData.days", "number, member, kind or mark");
        ExpectDeclared(fresh.days == 0, "PBFundData.days", "initial value");
        // This list holds the numbers themselves, not shared pointers to records as the other
        // lists in this test do. Its elements therefore cannot be null.
        ExpectDeclared(FieldIs<PBFundData, 3, 4, &PBFundData::rewards, std::vector<uint32_t>, Plain>(), "PBFundData.rewards", "number, member, kind or mark");
        ExpectDeclared(fresh.rewards.empty(), "PBFundData.rewards", "initial value");
        // The names days and daytime are close, and both are Plain uint32_t members that start at
        // 0. They are kept apart by number, 3 for days and 5 for daytime, with rewards between
        // them.
        ExpectDeclared(FieldIs<PBFundData, 4, 5, &PBFundData::daytime, uint32_t, Plain>(), "PBFundData.daytime", "number, member, kind or mark");
        ExpectDeclared(fresh.daytime == 0, "PBFundData.daytime", "initial value");
    }
    {
        const PBFundInfoREQ fresh;
        // An empty request has no position 0, so there is nothing for FieldIs to be pointed at,
        // and the count is the whole check.
        ExpectDeclared(PBFundInfoREQ::Fields::kCount == 0, "PBFundInfoREQ", "field count");
    }
    {
        const PBFundInfoACK fresh;
        ExpectDeclared(PBFundInfoACK::Fields::kCount == 1, "PBFundInfoACK", "field count");
        // The answer holds PBFundData in a vector, while the two notifications below hold a single
        // shared pointer to the same type. Code shared between them has to deal with both shapes:
        // an empty list here and a null pointer there.
        ExpectDeclared(FieldIs<PBFundInfoACK, 0, 1, &PBFundInfoACK::list, std::vector<std::shared_ptr<PBFundData>>, Plain>(), "PBFundInfoACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBFundInfoACK.list", "initial value");
    }
    {
        const PBFundInfoNotify fresh;
        ExpectDeclared(PBFundInfoNotify::Fields::kCount == 1, "PBFundInfoNotify", "field count");
        ExpectDeclared(FieldIs<PBFundInfoNotify, 0, 1, &PBFundInfoNotify::data, std::shared_ptr<PBFundData>, Plain>(), "PBFundInfoNotify.data", "number, member, kind or mark");
        // The pointer is null in a fresh notification, so a reader has to test it before using
        // fields such as id or rewards.
        ExpectDeclared(fresh.data == nullptr, "PBFundInfoNotify.data", "initial value");
    }
    {
        const PBFundAddNotify fresh;
        ExpectDeclared(PBFundAddNotify::Fields::kCount == 2, "PBFundAddNotify", "field count");
        // The first field is declared just as in PBFundInfoNotify, and this record then adds items
        // as number 2. The counts, 1 and 2, are what set the two declarations apart at the first
        // check of each block.
        ExpectDeclared(FieldIs<PBFundAddNotify, 0, 1, &PBFundAddNotify::data, std::shared_ptr<PBFundData>, Plain>(), "PBFundAddNotify.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "PBFundAddNotify.data", "initial value");
        ExpectDeclared(FieldIs<PBFundAddNotify, 1, 2, &PBFundAddNotify::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBFundAddNotify.items", "number, member, kind or mark");
        // The two members of this record are unset in different ways: data is a null pointer,
        // while items is a list that exists and has no elements.
        ExpectDeclared(fresh.items.empty(), "PBFundAddNotify.items", "initial value");
    }
    {
        const PBFundRewardREQ fresh;
        ExpectDeclared(PBFundRewardREQ::Fields::kCount == 2, "PBFundRewardREQ", "field count");
        ExpectDeclared(FieldIs<PBFundRewardREQ, 0, 1, &PBFundRewardREQ::id, uint32_t, Required>(), "PBFundRewardREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFundRewardREQ.id", "initial value");
        // The names id and rid differ by one letter and share kind, mark and initial value.
        // Passing the wrong member pointer here would compile, and it is the FieldIs result that
        // would show the mistake.
        ExpectDeclared(FieldIs<PBFundRewardREQ, 1, 2, &PBFundRewardREQ::rid, uint32_t, Required>(), "PBFundRewardREQ.rid", "number, member, kind or mark");
        ExpectDeclared(fresh.rid == 0, "PBFundRewardREQ.rid", "initial value");
    }
    {
        const PBFundRewardACK fresh;
        ExpectDeclared(PBFundRewardACK::Fields::kCount == 3, "PBFundRewardACK", "field count");
        // The acknowledgement keeps id and rid at the numbers 1 and 2 they have in the request and
        // adds the items behind them as number 3. It has no ret field in front, so nothing is
        // shifted as it is in PBShopBuyACK.
        ExpectDeclared(FieldIs<PBFundRewardACK, 0, 1, &PBFundRewardACK::id, uint32_t, Required>(), "PBFundRewardACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFundRewardACK.id", "initial value");
        ExpectDeclared(FieldIs<PBFundRewardACK, 1, 2, &PBFundRewardACK::rid, uint32_t, Required>(), "PBFundRewardACK.rid", "number, member, kind or mark");
        ExpectDeclared(fresh.rid == 0, "PBFundRewardACK.rid", "initial value");
        ExpectDeclared(FieldIs<PBFundRewardACK, 2, 3, &PBFundRewardACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBFundRewardACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBFundRewardACK.items", "initial value");
    }
    {
        const PBGiftBag fresh;
        ExpectDeclared(PBGiftBag::Fields::kCount == 3, "PBGiftBag", "field count");
        // The record is identified by two Required numbers, groupId and giftId, and the request
        // further down sends only the first of them.
        ExpectDeclared(FieldIs<PBGiftBag, 0, 1, &PBGiftBag::groupId, uint32_t, Required>(), "PBGiftBag.groupId", "number, member, kind or mark");
        ExpectDeclared(fresh.groupId == 0, "PBGiftBag.groupId", "initial value");
        ExpectDeclared(FieldIs<PBGiftBag, 1, 2, &PBGiftBag::giftId, uint32_t, Required>(), "PBGiftBag.giftId", "number, member, kind or mark");
        ExpectDeclared(fresh.giftId == 0, "PBGiftBag.giftId", "initial value");
        // The start time is the only Plain field of the three. It begins at 0 as the Required ones
        // do, so a zero by itself does not show whether a time was supplied.
        ExpectDeclared(FieldIs<PBGiftBag, 2, 3, &PBGiftBag::startTime, uint32_t, Plain>(), "PBGiftBag.startTime", "number, member, kind or mark");
        ExpectDeclared(fresh.startTime == 0, "PBGiftBag.startTime", "initial value");
    }
    {
        const PBGiftBagNOTIFY fresh;
        ExpectDeclared(PBGiftBagNOTIFY::Fields::kCount == 1, "PBGiftBagNOTIFY", "field count");
        // Although its name is singular, giftBag is a vector here. In PBGiftBagGetACK a member of
        // the same name is a single shared pointer, so the same expression on both records, such
        // as giftBag.empty(), compiles for only one of them.
        ExpectDeclared(FieldIs<PBGiftBagNOTIFY, 0, 1, &PBGiftBagNOTIFY::giftBag, std::vector<std::shared_ptr<PBGiftBag>>, Plain>(), "PBGiftBagNOTIFY.giftBag", "number, member, kind or mark");
        ExpectDeclared(fresh.giftBag.empty(), "PBGiftBagNOTIFY.giftBag", "initial value");
    }
    {
        const PBGiftBagGetREQ fresh;
        ExpectDeclared(PBGiftBagGetREQ::Fields::kCount == 1, "PBGiftBagGetREQ", "field count");
        // The request has one Required number, under the same member name and number as groupId in
        // PBGiftBag.
        ExpectDeclared(FieldIs<PBGiftBagGetREQ, 0, 1, &PBGiftBagGetREQ::groupId, uint32_t, Required>(), "PBGiftBagGetREQ.groupId", "number, member, kind or mark");
        ExpectDeclared(fresh.groupId == 0, "PBGiftBagGetREQ.groupId", "initial value");
    }
    {
        const PBGiftBagGetACK fresh;
        ExpectDeclared(PBGiftBagGetACK::Fields::kCount == 4, "PBGiftBagGetACK", "field count");
        // The first field is called res in this record, where other answers in this test call
        // theirs ret. The member pointer has to use the name that this record declares.
        ExpectDeclared(FieldIs<PBGiftBagGetACK, 0, 1, &PBGiftBagGetACK::res, uint32_t, Required>(), "PBGiftBagGetACK.res", "number, member, kind or mark");
        ExpectDeclared(fresh.res == 0, "PBGiftBagGetACK.res", "initial value");
        // This is a pointer to one PBGiftBag and starts as null, so it has to be tested before
        // groupId or giftId is read through it.
        ExpectDeclared(FieldIs<PBGiftBagGetACK, 1, 2, &PBGiftBagGetACK::giftBag, std::shared_ptr<PBGiftBag>, Plain>(), "PBGiftBagGetACK.giftBag", "number, member, kind or mark");
        ExpectDeclared(fresh.giftBag == nullptr, "PBGiftBagGetACK.giftBag", "initial value");
        // The mark changes within the record: res is Required, while giftBag, curId and items are
        // Plain.
        ExpectDeclared(FieldIs<PBGiftBagGetACK, 2, 3, &PBGiftBagGetACK::curId, uint32_t, Plain>(), "PBGiftBagGetACK.curId", "number, member, kind or mark");
        ExpectDeclared(fresh.curId == 0, "PBGiftBagGetACK.curId", "initial value");
        ExpectDeclared(FieldIs<PBGiftBagGetACK, 3, 4, &PBGiftBagGetACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBGiftBagGetACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBGiftBagGetACK.items", "initial value");
    }
    {
        const PBTriggerGiftBag fresh;
        ExpectDeclared(PBTriggerGiftBag::Fields::kCount == 2, "PBTriggerGiftBag", "field count");
        // Both fields are Plain here, although PBGiftBag marks its two identifiers Required. The
        // two records are separate types with a startTime each, at number 3 there and at number 2
        // here.
        ExpectDeclared(FieldIs<PBTriggerGiftBag, 0, 1, &PBTriggerGiftBag::id, uint32_t, Plain>(), "PBTriggerGiftBag.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBTriggerGiftBag.id", "initial value");
        ExpectDeclared(FieldIs<PBTriggerGiftBag, 1, 2, &PBTriggerGiftBag::startTime, uint32_t, Plain>(), "PBTriggerGiftBag.startTime", "number, member, kind or mark");
        ExpectDeclared(fresh.startTime == 0, "PBTriggerGiftBag.startTime", "initial value");
    }
    {
        const PBTriggerGiftBagNOTIFY fresh;
        ExpectDeclared(PBTriggerGiftBagNOTIFY::Fields::kCount == 6, "PBTriggerGiftBagNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBTriggerGiftBagNOTIFY, 0, 1, &PBTriggerGiftBagNOTIFY::giftBag, std::vector<std::shared_ptr<PBTriggerGiftBag>>, Plain>(), "PBTriggerGiftBagNOTIFY.giftBag", "number, member, kind or mark");
        ExpectDeclared(fresh.giftBag.empty(), "PBTriggerGiftBagNOTIFY.giftBag", "initial value");
        // From here on five Plain bool fields follow one another at positions 1 to 5, with numbers
        // 2 to 6. They all start as false, so the value checks cannot notice a changed order. If
        // firstCoinLimited and firstCashLimited were exchanged, for example, only the FieldIs
        // checks at positions 3 and 4 would turn false.
        ExpectDeclared(FieldIs<PBTriggerGiftBagNOTIFY, 1, 2, &PBTriggerGiftBagNOTIFY::firstStaminaLimited, bool, Plain>(), "PBTriggerGiftBagNOTIFY.firstStaminaLimited", "number, member, kind or mark");
        ExpectDeclared(fresh.firstStaminaLimited == false, "PBTriggerGiftBagNOTIFY.firstStaminaLimited", "initial value");
        ExpectDeclared(FieldIs<PBTriggerGiftBagNOTIFY, 2, 3, &PBTriggerGiftBagNOTIFY::firstSpiritLimited, bool, Plain>(), "PBTriggerGiftBagNOTIFY.firstSpiritLimited", "number, member, kind or mark");
        ExpectDeclared(fresh.firstSpiritLimited == false, "PBTriggerGiftBagNOTIFY.firstSpiritLimited", "initial value");
        ExpectDeclared(FieldIs<PBTriggerGiftBagNOTIFY, 3, 4, &PBTriggerGiftBagNOTIFY::firstCoinLimited, bool, Plain>(), "PBTriggerGiftBagNOTIFY.firstCoinLimited", "number, member, kind or mark");
        ExpectDeclared(fresh.firstCoinLimited == false, "PBTriggerGiftBagNOTIFY.firstCoinLimited", "initial value");
        ExpectDeclared(FieldIs<PBTriggerGiftBagNOTIFY, 4, 5, &PBTriggerGiftBagNOTIFY::firstCashLimited, bool, Plain>(), "PBTriggerGiftBagNOTIFY.firstCashLimited", "number, member, kind or mark");
        ExpectDeclared(fresh.firstCashLimited == false, "PBTriggerGiftBagNOTIFY.firstCashLimited", "initial value");
        // The last position is 5 because counting starts at 0, which agrees with the field count
        // of 6 at the top of the block. A further flag would take position 6 and raise the count
        // to 7.
        ExpectDeclared(FieldIs<PBTriggerGiftBagNOTIFY, 5, 6, &PBTriggerGiftBagNOTIFY::firstExpLimited, bool, Plain>(), "PBTriggerGiftBagNOTIFY.firstExpLimited", "number, member, kind or mark");
        ExpectDeclared(fresh.firstExpLimited == false, "PBTriggerGiftBagNOTIFY.firstExpLimited", "initial value");
    }
    {
        const PBTriggerGiftBagAddNOTIFY fresh;
        ExpectDeclared(PBTriggerGiftBagAddNOTIFY::Fields::kCount == 1, "PBTriggerGiftBagAddNOTIFY", "field count");
        // The list has the same kind and number as the one in PBTriggerGiftBagNOTIFY, but this
        // record has none of the flags. Sharing the element type PBTriggerGiftBag does not make
        // the two notifications interchangeable.
        ExpectDeclared(FieldIs<PBTriggerGiftBagAddNOTIFY, 0, 1, &PBTriggerGiftBagAddNOTIFY::giftBag, std::vector<std::shared_ptr<PBTriggerGiftBag>>, Plain>(), "PBTriggerGiftBagAddNOTIFY.giftBag", "number, member, kind or mark");
        ExpectDeclared(fresh.giftBag.empty(), "PBTriggerGiftBagAddNOTIFY.giftBag", "initial value");
    }
    {
        const PBTriggerGiftBagBuyREQ fresh;
        ExpectDeclared(PBTriggerGiftBagBuyREQ::Fields::kCount == 1, "PBTriggerGiftBagBuyREQ", "field count");
        // The id is Plain, so the Required mark cannot be relied on to flag a request whose id was
        // never set. Such a request simply reads as id 0.
        ExpectDeclared(FieldIs<PBTriggerGiftBagBuyREQ, 0, 1, &PBTriggerGiftBagBuyREQ::id, uint32_t, Plain>(), "PBTriggerGiftBagBuyREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBTriggerGiftBagBuyREQ.id", "initial value");
    }
    {
        const PBTriggerGiftBagBuyACK fresh;
        ExpectDeclared(PBTriggerGiftBagBuyACK::Fields::kCount == 3, "PBTriggerGiftBagBuyACK", "field count");
        ExpectDeclared(FieldIs<PBTriggerGiftBagBuyACK, 0, 1, &PBTriggerGiftBagBuyACK::id, uint32_t, Plain>(), "PBTriggerGiftBagBuyACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBTriggerGiftBagBuyACK.id", "initial value");
        ExpectDeclared(FieldIs<PBTriggerGiftBagBuyACK, 1, 2, &PBTriggerGiftBagBuyACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBTriggerGiftBagBuyACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBTriggerGiftBagBuyACK.items", "initial value");
        // The result stands last, at number 3, and is the one Required field of the record, which
        // shows that a Required field may follow Plain ones. It is also a signed int32_t, while
        // the ret fields of the other answers in this test are uint32_t.
        ExpectDeclared(FieldIs<PBTriggerGiftBagBuyACK, 2, 3, &PBTriggerGiftBagBuyACK::ret, int32_t, Required>(), "PBTriggerGiftBagBuyACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PBTriggerGiftBagBuyACK.ret", "initial value");
    }
    {
        const PBCheckInRecord fresh;
        ExpectDeclared(PBCheckInRecord::Fields::kCount == 2, "PBCheckInRecord", "field count");
        // The order is times first and id second, the reverse of records that open with their id.
        // Both are Plain int32_t members starting at 0, so a swap made out of habit would pass the
        // value checks and be seen only by position.
        ExpectDeclared(FieldIs<PBCheckInRecord, 0, 1, &PBCheckInRecord::times, int32_t, Plain>(), "PBCheckInRecord.times", "number, member, kind or mark");
        ExpectDeclared(fresh.times == 0, "PBCheckInRecord.times", "initial value");
        ExpectDeclared(FieldIs<PBCheckInRecord, 1, 2, &PBCheckInRecord::id, int32_t, Plain>(), "PBCheckInRecord.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBCheckInRecord.id", "initial value");
    }
    {
        const PBCheckInNOTIFY fresh;
        ExpectDeclared(PBCheckInNOTIFY::Fields::kCount == 1, "PBCheckInNOTIFY", "field count");
        // The full notification carries a vector of PBCheckInRecord, and the answer for a single
        // bonus below carries one pointer. The member names follow suit, records here and record
        // there.
        ExpectDeclared(FieldIs<PBCheckInNOTIFY, 0, 1, &PBCheckInNOTIFY::records, std::vector<std::shared_ptr<PBCheckInRecord>>, Plain>(), "PBCheckInNOTIFY.records", "number, member, kind or mark");
        ExpectDeclared(fresh.records.empty(), "PBCheckInNOTIFY.records", "initial value");
    }
    {
        const PBCheckInGetBonusREQ fresh;
        ExpectDeclared(PBCheckInGetBonusREQ::Fields::kCount == 1, "PBCheckInGetBonusREQ", "field count");
        // The number is a signed int32_t like the id in PBCheckInRecord, whereas most other ids in
        // this test are uint32_t. Comparing the two sorts directly would mix signed and unsigned
        // values.
        ExpectDeclared(FieldIs<PBCheckInGetBonusREQ, 0, 1, &PBCheckInGetBonusREQ::checkActivityId, int32_t, Plain>(), "PBCheckInGetBonusREQ.checkActivityId", "number, member, kind or mark");
        ExpectDeclared(fresh.checkActivityId == 0, "PBCheckInGetBonusREQ.checkActivityId", "initial value");
    }
    {
        const PBCheckInGetBonusACK fresh;
        ExpectDeclared(PBCheckInGetBonusACK::Fields::kCount == 1, "PBCheckInGetBonusACK", "field count");
        ExpectDeclared(FieldIs<PBCheckInGetBonusACK, 0, 1, &PBCheckInGetBonusACK::record, std::shared_ptr<PBCheckInRecord>, Plain>(), "PBCheckInGetBonusACK.record", "number, member, kind or mark");
        // The record starts as a null pointer, so neither times nor id can be read from a fresh
        // answer.
        ExpectDeclared(fresh.record == nullptr, "PBCheckInGetBonusACK.record", "initial value");
    }
    {
        const PBGiftCodeExchangeREQ fresh;
        ExpectDeclared(PBGiftCodeExchangeREQ::Fields::kCount == 1, "PBGiftCodeExchangeREQ", "field count");
        // The code is text and Required, so it starts as std::nullopt. An empty string put there
        // by a caller is a different state from a code that was never given.
        ExpectDeclared(FieldIs<PBGiftCodeExchangeREQ, 0, 1, &PBGiftCodeExchangeREQ::code, NullableString, Required>(), "PBGiftCodeExchangeREQ.code", "number, member, kind or mark");
        ExpectDeclared(fresh.code == std::nullopt, "PBGiftCodeExchangeREQ.code", "initial value");
    }
    {
        const PBGiftCodeExchangeACK fresh;
        ExpectDeclared(PBGiftCodeExchangeACK::Fields::kCount == 2, "PBGiftCodeExchangeACK", "field count");
        ExpectDeclared(FieldIs<PBGiftCodeExchangeACK, 0, 1, &PBGiftCodeExchangeACK::ret, uint32_t, Required>(), "PBGiftCodeExchangeACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PBGiftCodeExchangeACK.ret", "initial value");
        // The items follow ret directly as number 2. As the list is Plain and starts empty, an
        // answer without any items needs no special value.
        ExpectDeclared(FieldIs<PBGiftCodeExchangeACK, 1, 2, &PBGiftCodeExchangeACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBGiftCodeExchangeACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBGiftCodeExchangeACK.items", "initial value");
    }
    {
        const PBShareAwardREQ fresh;
        ExpectDeclared(PBShareAwardREQ::Fields::kCount == 1, "PBShareAwardREQ", "field count");
        ExpectDeclared(FieldIs<PBShareAwardREQ, 0, 1, &PBShareAwardREQ::id, uint32_t, Required>(), "PBShareAwardREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBShareAwardREQ.id", "initial value");
    }
    {
        const PBShareAwardACK fresh;
        ExpectDeclared(PBShareAwardACK::Fields::kCount == 3, "PBShareAwardACK", "field count");
        ExpectDeclared(FieldIs<PBShareAwardACK, 0, 1, &PBShareAwardACK::ret, uint32_t, Required>(), "PBShareAwardACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PBShareAwardACK.ret", "initial value");
        // The request has id at number 1, but here ret takes that number and id moves to 2, with
        // the items at 3. Both are Required uint32_t fields, so mixing up the numbers would cause
        // no type error.
        ExpectDeclared(FieldIs<PBShareAwardACK, 1, 2, &PBShareAwardACK::id, uint32_t, Required>(), "PBShareAwardACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBShareAwardACK.id", "initial value");
        ExpectDeclared(FieldIs<PBShareAwardACK, 2, 3, &PBShareAwardACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBShareAwardACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBShareAwardACK.items", "initial value");
    }
    {
        const PBHardCore fresh;
        // The count covers fields only. PBHardCore also encloses the types GiftBag, Oppo and
        // MeiZu, which have blocks of their own below, so the count is 2 although there are three
        // nested types.
        ExpectDeclared(PBHardCore::Fields::kCount == 2, "PBHardCore", "field count");
        // The field's type is nested in the record that holds it, so it must be written with its
        // full scope, PBHardCore::Oppo. The labels use a dot where C++ uses the double colon.
        ExpectDeclared(FieldIs<PBHardCore, 0, 1, &PBHardCore::oppo, std::shared_ptr<PBHardCore::Oppo>, Plain>(), "PBHardCore.oppo", "number, member, kind or mark");
        ExpectDeclared(fresh.oppo == nullptr, "PBHardCore.oppo", "initial value");
        ExpectDeclared(FieldIs<PBHardCore, 1, 2, &PBHardCore::meizu, std::shared_ptr<PBHardCore::MeiZu>, Plain>(), "PBHardCore.meizu", "number, member, kind or mark");
        ExpectDeclared(fresh.meizu == nullptr, "PBHardCore.meizu", "initial value");
    }
    {
        const PBHardCore::GiftBag fresh;
        ExpectDeclared(PBHardCore::GiftBag::Fields::kCount == 1, "PBHardCore.GiftBag", "field count");
        // This nested GiftBag is a different type from PBGiftBag above and shares no fields with
        // it. It has one Required timestamp, and a fresh one reads 0.
        ExpectDeclared(FieldIs<PBHardCore::GiftBag, 0, 1, &PBHardCore::GiftBag::timestamp, uint32_t, Required>(), "PBHardCore.GiftBag.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBHardCore.GiftBag.timestamp", "initial value");
    }
    {
        const PBHardCore::Oppo fresh;
        ExpectDeclared(PBHardCore::Oppo::Fields::kCount == 3, "PBHardCore.Oppo", "field count");
        // The record mixes a list and single pointers to the same GiftBag type. The list comes
        // first, at number 1, and can hold several entries, while launch and vip can each refer to
        // one.
        ExpectDeclared(FieldIs<PBHardCore::Oppo, 0, 1, &PBHardCore::Oppo::sevenDay, std::vector<std::shared_ptr<PBHardCore::GiftBag>>, Plain>(), "PBHardCore.Oppo.sevenDay", "number, member, kind or mark");
        ExpectDeclared(fresh.sevenDay.empty(), "PBHardCore.Oppo.sevenDay", "initial value");
        ExpectDeclared(FieldIs<PBHardCore::Oppo, 1, 2, &PBHardCore::Oppo::launch, std::shared_ptr<PBHardCore::GiftBag>, Plain>(), "PBHardCore.Oppo.launch", "number, member, kind or mark");
        ExpectDeclared(fresh.launch == nullptr, "PBHardCore.Oppo.launch", "initial value");
        ExpectDeclared(FieldIs<PBHardCore::Oppo, 2, 3, &PBHardCore::Oppo::vip, std::shared_ptr<PBHardCore::GiftBag>, Plain>(), "PBHardCore.Oppo.vip", "number, member, kind or mark");
        // Both launch and vip start as null, unlike sevenDay, which starts as an empty list. Code
        // that walks the whole record has to test the two pointers but can loop over the list
        // directly.
        ExpectDeclared(fresh.vip == nullptr, "PBHardCore.Oppo.vip", "initial value");
    }
    {
        const PBHardCore::MeiZu fresh;
        ExpectDeclared(PBHardCore::MeiZu::Fields::kCount == 3, "PBHardCore.MeiZu", "field count");
        ExpectDeclared(FieldIs<PBHardCore::MeiZu, 0, 1, &PBHardCore::MeiZu::day, std::shared_ptr<PBHardCore::GiftBag>, Plain>(), "PBHardCore.MeiZu.day", "number, member, kind or mark");
        ExpectDeclared(fresh.day == nullptr, "PBHardCore.MeiZu.day", "initial value");
        ExpectDeclared(FieldIs<PBHardCore::MeiZu, 1, 2, &PBHardCore::MeiZu::week, std::shared_ptr<PBHardCore::GiftBag>, Plain>(), "PBHardCore.MeiZu.week", "number, member, kind or mark");
        ExpectDeclared(fresh.week == nullptr, "PBHardCore.MeiZu.week", "initial value");
        // The list stands last in this record, at number 3, whereas in PBHardCore::Oppo it stands
        // first. The two records have the same count of 3 and the same element type, so the count
        // alone would not notice if one layout were used for the other.
        ExpectDeclared(FieldIs<PBHardCore::MeiZu, 2, 3, &PBHardCore::MeiZu::deposit, std::vector<std::shared_ptr<PBHardCore::GiftBag>>, Plain>(), "PBHardCore.MeiZu.deposit", "number, member, kind or mark");
        ExpectDeclared(fresh.deposit.empty(), "PBHardCore.MeiZu.deposit", "initial value");
    }
    {
        const PBHardCoreGetREQ fresh;
        ExpectDeclared(PBHardCoreGetREQ::Fields::kCount == 0, "PBHardCoreGetREQ", "field count");
    }
    {
        const PBHardCoreGetACK fresh;
        ExpectDeclared(PBHardCoreGetACK::Fields::kCount == 1, "PBHardCoreGetACK", "field count");
        // One pointer leads to the whole tree: PBHardCore, then its Oppo or MeiZu part, then a
        // GiftBag. Each of these steps starts as null or as an empty list, so every pointer on the
        // way needs its own test.
        ExpectDeclared(FieldIs<PBHardCoreGetACK, 0, 1, &PBHardCoreGetACK::hardcore, std::shared_ptr<PBHardCore>, Plain>(), "PBHardCoreGetACK.hardcore", "number, member, kind or mark");
        ExpectDeclared(fresh.hardcore == nullptr, "PBHardCoreGetACK.hardcore", "initial value");
    }
    {
        const PBOppoSevenDayBonusGetREQ fresh;
        ExpectDeclared(PBOppoSevenDayBonusGetREQ::Fields::kCount == 1, "PBOppoSevenDayBonusGetREQ", "field count");
        // The day is a signed Required number. Its kind admits zero and negative values, so any
        // narrower range is a matter for the code that uses the record and is not part of the
        // declaration.
        ExpectDeclared(FieldIs<PBOppoSevenDayBonusGetREQ, 0, 1, &PBOppoSevenDayBonusGetREQ::day, int32_t, Required>(), "PBOppoSevenDayBonusGetREQ.day", "number, member, kind or mark");
        ExpectDeclared(fresh.day == 0, "PBOppoSevenDayBonusGetREQ.day", "initial value");
    }
    {
        const PBOppoLaunchBonusGetREQ fresh;
        // This is the only one of the six bonus requests from here on that has no field, while its
        // neighbours each have one Required int32_t. The count of 0 is therefore intended to
        // differ from the 1 in the blocks around it.
        ExpectDeclared(PBOppoLaunchBonusGetREQ::Fields::kCount == 0, "PBOppoLaunchBonusGetREQ", "field count");
    }
    {
        const PBOppoVIPBonusGetREQ fresh;
        ExpectDeclared(PBOppoVIPBonusGetREQ::Fields::kCount == 1, "PBOppoVIPBonusGetREQ", "field count");
        // The same declaration, vipLv at number 1 as a Required int32_t, appears in this request
        // and in the day and week requests that follow. They stay separate types, so each has its
        // own field list and its own block.
        ExpectDeclared(FieldIs<PBOppoVIPBonusGetREQ, 0, 1, &PBOppoVIPBonusGetREQ::vipLv, int32_t, Required>(), "PBOppoVIPBonusGetREQ.vipLv", "number, member, kind or mark");
        ExpectDeclared(fresh.vipLv == 0, "PBOppoVIPBonusGetREQ.vipLv", "initial value");
    }
    {
        const PBMeiZuDayBonusGetREQ fresh;
        ExpectDeclared(PBMeiZuDayBonusGetREQ::Fields::kCount == 1, "PBMeiZuDayBonusGetREQ", "field count");
        ExpectDeclared(FieldIs<PBMeiZuDayBonusGetREQ, 0, 1, &PBMeiZuDayBonusGetREQ::vipLv, int32_t, Required>(), "PBMeiZuDayBonusGetREQ.vipLv", "number, member, kind or mark");
        ExpectDeclared(fresh.vipLv == 0, "PBMeiZuDayBonusGetREQ.vipLv", "initial value");
    }
    {
        const PBMeiZuWeekBonusGetREQ fresh;
        ExpectDeclared(PBMeiZuWeekBonusGetREQ::Fields::kCount == 1, "PBMeiZuWeekBonusGetREQ", "field count");
        ExpectDeclared(FieldIs<PBMeiZuWeekBonusGetREQ, 0, 1, &PBMeiZuWeekBonusGetREQ::vipLv, int32_t, Required>(), "PBMeiZuWeekBonusGetREQ.vipLv", "number, member, kind or mark");
        ExpectDeclared(fresh.vipLv == 0, "PBMeiZuWeekBonusGetREQ.vipLv", "initial value");
    }
    {
        const PBMeiZuDepositBonusGetREQ fresh;
        ExpectDeclared(PBMeiZuDepositBonusGetREQ::Fields::kCount == 1, "PBMeiZuDepositBonusGetREQ", "field count");
        // The amount is a signed int32_t, unlike price or cash earlier in this test, which are
        // uint32_t. Values above 2147483647 do not fit in it.
        ExpectDeclared(FieldIs<PBMeiZuDepositBonusGetREQ, 0, 1, &PBMeiZuDepositBonusGetREQ::amount, int32_t, Required>(), "PBMeiZuDepositBonusGetREQ.amount", "number, member, kind or mark");
        ExpectDeclared(fresh.amount == 0, "PBMeiZuDepositBonusGetREQ.amount", "initial value");
    }
    {
        const PBOppoSevenDayBonusGetACK fresh;
        ExpectDeclared(PBOppoSevenDayBonusGetACK::Fields::kCount == 1, "PBOppoSevenDayBonusGetACK", "field count");
        // The acknowledgements from here on come in the same order as the requests above, and each
        // repeats its request's field: same member name, number, kind and mark. For this pair that
        // is day, so a change to one side should be compared with the other.
        ExpectDeclared(FieldIs<PBOppoSevenDayBonusGetACK, 0, 1, &PBOppoSevenDayBonusGetACK::day, int32_t, Required>(), "PBOppoSevenDayBonusGetACK.day", "number, member, kind or mark");
        ExpectDeclared(fresh.day == 0, "PBOppoSevenDayBonusGetACK.day", "initial value");
    }
    {
        const PBOppoLaunchBonusGetACK fresh;
        // As with its request, the expected count is 0, and the pair remains symmetrical.
        ExpectDeclared(PBOppoLaunchBonusGetACK::Fields::kCount == 0, "PBOppoLaunchBonusGetACK", "field count");
    }
    {
        const PBOppoVIPBonusGetACK fresh;
        ExpectDeclared(PBOppoVIPBonusGetACK::Fields::kCount == 1, "PBOppoVIPBonusGetACK", "field count");
        // The level returned is Required, but it starts at 0 like any number, so a zero in the
        // answer may be either a real value or one that was never filled in.
        ExpectDeclared(FieldIs<PBOppoVIPBonusGetACK, 0, 1, &PBOppoVIPBonusGetACK::vipLv, int32_t, Required>(), "PBOppoVIPBonusGetACK.vipLv", "number, member, kind or mark");
        ExpectDeclared(fresh.vipLv == 0, "PBOppoVIPBonusGetACK.vipLv", "initial value");
    }
    {
        const PBMeiZuDayBonusGetACK fresh;
        ExpectDeclared(PBMeiZuDayBonusGetACK::Fields::kCount == 1, "PBMeiZuDayBonusGetACK", "field count");
        ExpectDeclared(FieldIs<PBMeiZuDayBonusGetACK, 0, 1, &PBMeiZuDayBonusGetACK::vipLv, int32_t, Required>(), "PBMeiZuDayBonusGetACK.vipLv", "number, member, kind or mark");
        ExpectDeclared(fresh.vipLv == 0, "PBMeiZuDayBonusGetACK.vipLv", "initial value");
    }
    {
        const PBMeiZuWeekBonusGetACK fresh;
        ExpectDeclared(PBMeiZuWeekBonusGetACK::Fields::kCount == 1, "PBMeiZuWeekBonusGetACK", "field count");
        ExpectDeclared(FieldIs<PBMeiZuWeekBonusGetACK, 0, 1, &PBMeiZuWeekBonusGetACK::vipLv, int32_t, Required>(), "PBMeiZuWeekBonusGetACK.vipLv", "number, member, kind or mark");
        ExpectDeclared(fresh.vipLv == 0, "PBMeiZuWeekBonusGetACK.vipLv", "initial value");
    }
    {
        const PBMeiZuDepositBonusGetACK fresh;
        ExpectDeclared(PBMeiZuDepositBonusGetACK::Fields::kCount == 1, "PBMeiZuDepositBonusGetACK", "field count");
        // This closes the last of the pairs: amount is declared here as it is in
        // PBMeiZuDepositBonusGetREQ, including the signed kind. Widening only one side would break
        // the match between them, and the block for that side would report the new kind.
        ExpectDeclared(FieldIs<PBMeiZuDepositBonusGetACK, 0, 1, &PBMeiZuDepositBonusGetACK::amount, int32_t, Required>(), "PBMeiZuDepositBonusGetACK.amount", "number, member, kind or mark");
        ExpectDeclared(fresh.amount == 0, "PBMeiZuDepositBonusGetACK.amount", "initial value");
    }
}

}  // namespace
