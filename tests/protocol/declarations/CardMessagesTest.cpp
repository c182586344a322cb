// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/CardMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Pins the record types one block at a time. A block default-constructs a record, compares the
// size of its field table, then handles each field in two steps: FieldIs looks at the declared
// table entry, and a read of the fresh object looks at what construction really left in the
// member. The two steps are needed because an entry can be right while the member starts with
// another value, or the reverse. Blocks share no state, so their order is free. In each block the
// expected count equals the number of FieldIs checks, so a field added to a record needs both a
// new count and a new pair of checks here.
TEST(RecordDeclarations, CardMessages) {
    {
        // The braces around each block let the name fresh be reused for another type. Because the
        // object is const and has no initializer, the compiler also demands that the class has a
        // constructor or initializes its own members; a bare uint32_t in a class without a
        // constructor would stop the build here.
        const PBCardUpLevelREQ fresh;
        // The count catches what the checks by position cannot. If a third entry were appended,
        // positions 0 and 1 would still match and their checks would pass; only this comparison,
        // now 3 against 2, would fail.
        ExpectDeclared(PBCardUpLevelREQ::Fields::kCount == 2, "PBCardUpLevelREQ", "field count");
        // The template arguments are the record, the position in the field table counted from 0,
        // the field number, the member, its type and its mark. Here position 0 carries number 1.
        // The member pointer is resolved by the compiler, so renaming or removing sid breaks the
        // build instead of failing the check. One false result covers all the parts, which is why
        // the text lists them together.
        ExpectDeclared(FieldIs<PBCardUpLevelREQ, 0, 1, &PBCardUpLevelREQ::sid, uint32_t, Required>(), "PBCardUpLevelREQ.sid", "number, member, kind or mark");
        // Required does not change what the member holds after construction: it is still 0. Code
        // that looks only at the value therefore cannot tell a sid that was never set from one set
        // to 0.
        ExpectDeclared(fresh.sid == 0, "PBCardUpLevelREQ.sid", "initial value");
        // A list of nested records is declared as a vector of shared_ptr, so copying the vector
        // copies the pointers and both copies refer to the same PBSubItem objects. The list is
        // marked Plain although sid beside it is Required.
        ExpectDeclared(FieldIs<PBCardUpLevelREQ, 1, 2, &PBCardUpLevelREQ::itemList, std::vector<std::shared_ptr<PBSubItem>>, Plain>(), "PBCardUpLevelREQ.itemList", "number, member, kind or mark");
        ExpectDeclared(fresh.itemList.empty(), "PBCardUpLevelREQ.itemList", "initial value");
    }
    {
        const PBCardUpLevelACK fresh;
        ExpectDeclared(PBCardUpLevelACK::Fields::kCount == 1, "PBCardUpLevelACK", "field count");
        // Request and reply are unrelated types that happen to use the same name and number for
        // sid. Changing one does not change the other, so each needs its own check.
        ExpectDeclared(FieldIs<PBCardUpLevelACK, 0, 1, &PBCardUpLevelACK::sid, uint32_t, Required>(), "PBCardUpLevelACK.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBCardUpLevelACK.sid", "initial value");
    }
    {
        // This record has the same shape as PBCardUpLevelREQ but is declared separately. When a
        // block is copied for a new record, the type has to be changed in the template argument,
        // in the member pointer and in the text; the compiler does not compare the text with the
        // type, so a stale label would point to the wrong record.
        const PBCardUpStarREQ fresh;
        ExpectDeclared(PBCardUpStarREQ::Fields::kCount == 2, "PBCardUpStarREQ", "field count");
        ExpectDeclared(FieldIs<PBCardUpStarREQ, 0, 1, &PBCardUpStarREQ::sid, uint32_t, Required>(), "PBCardUpStarREQ.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBCardUpStarREQ.sid", "initial value");
        // The position is one less than the number here, 1 and 2, but the two are separate
        // arguments and must both be given. PBQuickBattleItem below shows a record where they
        // differ by more.
        ExpectDeclared(FieldIs<PBCardUpStarREQ, 1, 2, &PBCardUpStarREQ::itemList, std::vector<std::shared_ptr<PBSubItem>>, Plain>(), "PBCardUpStarREQ.itemList", "number, member, kind or mark");
        ExpectDeclared(fresh.itemList.empty(), "PBCardUpStarREQ.itemList", "initial value");
    }
    {
        const PBCardUpStarACK fresh;
        ExpectDeclared(PBCardUpStarACK::Fields::kCount == 1, "PBCardUpStarACK", "field count");
        ExpectDeclared(FieldIs<PBCardUpStarACK, 0, 1, &PBCardUpStarACK::sid, uint32_t, Required>(), "PBCardUpStarACK.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBCardUpStarACK.sid", "initial value");
    }
    {
        const PBCardUpgradeREQ fresh;
        // The count is 2, as for the level and star requests, so the count alone would not show
        // that the second field here is of another kind. The checks by position do that.
        ExpectDeclared(PBCardUpgradeREQ::Fields::kCount == 2, "PBCardUpgradeREQ", "field count");
        ExpectDeclared(FieldIs<PBCardUpgradeREQ, 0, 1, &PBCardUpgradeREQ::sid, uint32_t, Required>(), "PBCardUpgradeREQ.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBCardUpgradeREQ.sid", "initial value");
        // Number 2 is a single required uint32_t here, while in PBCardUpLevelREQ and
        // PBCardUpStarREQ number 2 is a list. A field number has meaning only inside its own
        // record, so the same number may stand for different kinds.
        ExpectDeclared(FieldIs<PBCardUpgradeREQ, 1, 2, &PBCardUpgradeREQ::consumeSid, uint32_t, Required>(), "PBCardUpgradeREQ.consumeSid", "number, member, kind or mark");
        ExpectDeclared(fresh.consumeSid == 0, "PBCardUpgradeREQ.consumeSid", "initial value");
    }
    {
        const PBCardUpgradeACK fresh;
        ExpectDeclared(PBCardUpgradeACK::Fields::kCount == 1, "PBCardUpgradeACK", "field count");
        ExpectDeclared(FieldIs<PBCardUpgradeACK, 0, 1, &PBCardUpgradeACK::sid, uint32_t, Required>(), "PBCardUpgradeACK.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBCardUpgradeACK.sid", "initial value");
    }
    {
        const PBCardChipCompoundREQ fresh;
        // This request has only the sid, while its reply has only a nested record. The pair shares
        // no field, so nothing in the reply repeats the sid that was sent.
        ExpectDeclared(PBCardChipCompoundREQ::Fields::kCount == 1, "PBCardChipCompoundREQ", "field count");
        ExpectDeclared(FieldIs<PBCardChipCompoundREQ, 0, 1, &PBCardChipCompoundREQ::sid, uint32_t, Required>(), "PBCardChipCompoundREQ.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBCardChipCompoundREQ.sid", "initial value");
    }
    {
        const PBCardChipCompoundACK fresh;
        ExpectDeclared(PBCardChipCompoundACK::Fields::kCount == 1, "PBCardChipCompoundACK", "field count");
        // A single nested record is held through a shared_ptr, where a repeated one is a vector of
        // them. Turning this field into a list would change the type argument and also the form of
        // the initial value check, from a null test to empty().
        ExpectDeclared(FieldIs<PBCardChipCompoundACK, 0, 1, &PBCardChipCompoundACK::item, std::shared_ptr<PBItemDis>, Plain>(), "PBCardChipCompoundACK.item", "number, member, kind or mark");
        // Construction does not create the nested PBItemDis. Code that reads item from a record
        // that was not filled must test for null first, and code that fills it must supply the
        // object itself.
        ExpectDeclared(fresh.item == nullptr, "PBCardChipCompoundACK.item", "initial value");
    }
    {
        const PBShopDrawREQ fresh;
        ExpectDeclared(PBShopDrawREQ::Fields::kCount == 2, "PBShopDrawREQ", "field count");
        ExpectDeclared(FieldIs<PBShopDrawREQ, 0, 1, &PBShopDrawREQ::id, uint32_t, Required>(), "PBShopDrawREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBShopDrawREQ.id", "initial value");
        // An enumeration is checked by its own type, not as uint32_t, so replacing PBE_DrawType by
        // a plain integer in the record would no longer match this declaration.
        ExpectDeclared(FieldIs<PBShopDrawREQ, 1, 2, &PBShopDrawREQ::draw_type, PBE_DrawType, Required>(), "PBShopDrawREQ.draw_type", "number, member, kind or mark");
        // PBE_DrawType{} is the enumeration value whose number is 0, whether or not an enumerator
        // has that value. Writing it this way works for scoped enumerations too, which do not
        // compare directly with the literal 0.
        ExpectDeclared(fresh.draw_type == PBE_DrawType{}, "PBShopDrawREQ.draw_type", "initial value");
    }
    {
        const PBShopDrawACK fresh;
        // The first two fields repeat those of the request with the same numbers and marks; the
        // three that follow are Plain. Inserting a field before them would shift their positions
        // and make the later checks fail, even if their numbers were kept.
        ExpectDeclared(PBShopDrawACK::Fields::kCount == 5, "PBShopDrawACK", "field count");
        ExpectDeclared(FieldIs<PBShopDrawACK, 0, 1, &PBShopDrawACK::id, uint32_t, Required>(), "PBShopDrawACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBShopDrawACK.id", "initial value");
        ExpectDeclared(FieldIs<PBShopDrawACK, 1, 2, &PBShopDrawACK::draw_type, PBE_DrawType, Required>(), "PBShopDrawACK.draw_type", "number, member, kind or mark");
        ExpectDeclared(fresh.draw_type == PBE_DrawType{}, "PBShopDrawACK.draw_type", "initial value");
        // ret is Plain at number 3 here, but Required at number 1 in PBBattleServingACK. The
        // shared name does not imply a shared declaration.
        ExpectDeclared(FieldIs<PBShopDrawACK, 2, 3, &PBShopDrawACK::ret, uint32_t, Plain>(), "PBShopDrawACK.ret", "number, member, kind or mark");
        // Since ret starts at 0, a reply in which it was never assigned reads the same as one that
        // carries 0.
        ExpectDeclared(fresh.ret == 0, "PBShopDrawACK.ret", "initial value");
        // cards and extra have the same type and the same mark, so only the member pointer and the
        // number tell them apart. If the two entries changed places, the record would still
        // compile, but the checks at positions 3 and 4 would both fail.
        ExpectDeclared(FieldIs<PBShopDrawACK, 3, 4, &PBShopDrawACK::cards, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBShopDrawACK.cards", "number, member, kind or mark");
        ExpectDeclared(fresh.cards.empty(), "PBShopDrawACK.cards", "initial value");
        ExpectDeclared(FieldIs<PBShopDrawACK, 4, 5, &PBShopDrawACK::extra, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBShopDrawACK.extra", "number, member, kind or mark");
        ExpectDeclared(fresh.extra.empty(), "PBShopDrawACK.extra", "initial value");
    }
    {
        const PBShopDrawData fresh;
        // The eight fields are all uint32_t, so the type cannot reveal a mix-up between them. If
        // total_num and free_time were exchanged in the table, position 1 would name free_time and
        // position 2 would name total_num, and both checks would fail while this count stayed 8.
        ExpectDeclared(PBShopDrawData::Fields::kCount == 8, "PBShopDrawData", "field count");
        ExpectDeclared(FieldIs<PBShopDrawData, 0, 1, &PBShopDrawData::id, uint32_t, Required>(), "PBShopDrawData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBShopDrawData.id", "initial value");
        // From here on the fields are Plain; id is the one Required field of this record. Marking
        // another as Required would fail its check although number, member and type still matched.
        ExpectDeclared(FieldIs<PBShopDrawData, 1, 2, &PBShopDrawData::total_num, uint32_t, Plain>(), "PBShopDrawData.total_num", "number, member, kind or mark");
        ExpectDeclared(fresh.total_num == 0, "PBShopDrawData.total_num", "initial value");
        ExpectDeclared(FieldIs<PBShopDrawData, 2, 3, &PBShopDrawData::free_time, uint32_t, Plain>(), "PBShopDrawData.free_time", "number, member, kind or mark");
        ExpectDeclared(fresh.free_time == 0, "PBShopDrawData.free_time", "initial value");
        ExpectDeclared(FieldIs<PBShopDrawData, 3, 4, &PBShopDrawData::bad_num, uint32_t, Plain>(), "PBShopDrawData.bad_num", "number, member, kind or mark");
        ExpectDeclared(fresh.bad_num == 0, "PBShopDrawData.bad_num", "initial value");
        ExpectDeclared(FieldIs<PBShopDrawData, 4, 5, &PBShopDrawData::num, uint32_t, Plain>(), "PBShopDrawData.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBShopDrawData.num", "initial value");
        ExpectDeclared(FieldIs<PBShopDrawData, 5, 6, &PBShopDrawData::times, uint32_t, Plain>(), "PBShopDrawData.times", "number, member, kind or mark");
        ExpectDeclared(fresh.times == 0, "PBShopDrawData.times", "initial value");
        ExpectDeclared(FieldIs<PBShopDrawData, 6, 7, &PBShopDrawData::shop_id, uint32_t, Plain>(), "PBShopDrawData.shop_id", "number, member, kind or mark");
        ExpectDeclared(fresh.shop_id == 0, "PBShopDrawData.shop_id", "initial value");
        // The type is part of what is checked, so widening this member to 64 bits would fail here.
        // As a uint32_t it can hold at most 4294967295.
        ExpectDeclared(FieldIs<PBShopDrawData, 7, 8, &PBShopDrawData::timestamp, uint32_t, Plain>(), "PBShopDrawData.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBShopDrawData.timestamp", "initial value");
    }
    {
        const PBShopDrawDataNOTIFY fresh;
        ExpectDeclared(PBShopDrawDataNOTIFY::Fields::kCount == 1, "PBShopDrawDataNOTIFY", "field count");
        // Only the link to the element type is checked at this point. The layout of PBShopDrawData
        // has its own block above, so a change inside that record is reported there and not here.
        ExpectDeclared(FieldIs<PBShopDrawDataNOTIFY, 0, 1, &PBShopDrawDataNOTIFY::list, std::vector<std::shared_ptr<PBShopDrawData>>, Plain>(), "PBShopDrawDataNOTIFY.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBShopDrawDataNOTIFY.list", "initial value");
    }
    {
        const PBShopDrawRewardREQ fresh;
        ExpectDeclared(PBShopDrawRewardREQ::Fields::kCount == 2, "PBShopDrawRewardREQ", "field count");
        ExpectDeclared(FieldIs<PBShopDrawRewardREQ, 0, 1, &PBShopDrawRewardREQ::id, uint32_t, Required>(), "PBShopDrawRewardREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBShopDrawRewardREQ.id", "initial value");
        // id and cid have the same type and mark, so their numbers, 1 and 2, are what keeps the
        // two values apart. Swapping the numbers would still compile, and this check would catch
        // it.
        ExpectDeclared(FieldIs<PBShopDrawRewardREQ, 1, 2, &PBShopDrawRewardREQ::cid, uint32_t, Required>(), "PBShopDrawRewardREQ.cid", "number, member, kind or mark");
        ExpectDeclared(fresh.cid == 0, "PBShopDrawRewardREQ.cid", "initial value");
    }
    {
        const PBShopDrawRewardACK fresh;
        ExpectDeclared(PBShopDrawRewardACK::Fields::kCount == 2, "PBShopDrawRewardACK", "field count");
        ExpectDeclared(FieldIs<PBShopDrawRewardACK, 0, 1, &PBShopDrawRewardACK::id, uint32_t, Required>(), "PBShopDrawRewardACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBShopDrawRewardACK.id", "initial value");
        // The nested item is Plain and starts null while id is Required, so a reply with id alone
        // is a state that readers have to expect.
        ExpectDeclared(FieldIs<PBShopDrawRewardACK, 1, 2, &PBShopDrawRewardACK::item, std::shared_ptr<PBItemDis>, Plain>(), "PBShopDrawRewardACK.item", "number, member, kind or mark");
        ExpectDeclared(fresh.item == nullptr, "PBShopDrawRewardACK.item", "initial value");
    }
    {
        const PBTollgateRecordREQ fresh;
        // With no fields there is nothing to check by position, so the zero is the whole
        // expectation. The fresh object is not read afterwards, but declaring it still requires
        // that the record can be default-constructed.
        ExpectDeclared(PBTollgateRecordREQ::Fields::kCount == 0, "PBTollgateRecordREQ", "field count");
    }
    {
        const PBTollgateRecordACK fresh;
        ExpectDeclared(PBTollgateRecordACK::Fields::kCount == 1, "PBTollgateRecordACK", "field count");
        // The element type is checked in the next block. The order does not matter, because all
        // the records are already declared by the included header before the test begins.
        ExpectDeclared(FieldIs<PBTollgateRecordACK, 0, 1, &PBTollgateRecordACK::tollgates, std::vector<std::shared_ptr<PBTollgateRecordData>>, Plain>(), "PBTollgateRecordACK.tollgates", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgates.empty(), "PBTollgateRecordACK.tollgates", "initial value");
    }
    {
        const PBTollgateRecordData fresh;
        // None of the six fields is Required, not even id, unlike the id in PBShopDrawData and in
        // PBChapterRecordData. A record of this type that has no id set reads as id 0.
        ExpectDeclared(PBTollgateRecordData::Fields::kCount == 6, "PBTollgateRecordData", "field count");
        ExpectDeclared(FieldIs<PBTollgateRecordData, 0, 1, &PBTollgateRecordData::id, uint32_t, Plain>(), "PBTollgateRecordData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBTollgateRecordData.id", "initial value");
        ExpectDeclared(FieldIs<PBTollgateRecordData, 1, 2, &PBTollgateRecordData::score, uint32_t, Plain>(), "PBTollgateRecordData.score", "number, member, kind or mark");
        ExpectDeclared(fresh.score == 0, "PBTollgateRecordData.score", "initial value");
        ExpectDeclared(FieldIs<PBTollgateRecordData, 2, 3, &PBTollgateRecordData::times, uint32_t, Plain>(), "PBTollgateRecordData.times", "number, member, kind or mark");
        ExpectDeclared(fresh.times == 0, "PBTollgateRecordData.times", "initial value");
        // These elements are integers held directly in the vector, not shared_ptr to records as in
        // PBShopDrawACK.cards. The elements cannot be null, and copying the list gives independent
        // values.
        ExpectDeclared(FieldIs<PBTollgateRecordData, 3, 4, &PBTollgateRecordData::cards, std::vector<uint32_t>, Plain>(), "PBTollgateRecordData.cards", "number, member, kind or mark");
        ExpectDeclared(fresh.cards.empty(), "PBTollgateRecordData.cards", "initial value");
        // This field comes after the list and is followed by star, so its place is fixed by both
        // position 4 and number 5. Moving it next to times in the table would shift cards as well
        // and fail both checks.
        ExpectDeclared(FieldIs<PBTollgateRecordData, 4, 5, &PBTollgateRecordData::buy_times, uint32_t, Plain>(), "PBTollgateRecordData.buy_times", "number, member, kind or mark");
        ExpectDeclared(fresh.buy_times == 0, "PBTollgateRecordData.buy_times", "initial value");
        ExpectDeclared(FieldIs<PBTollgateRecordData, 5, 6, &PBTollgateRecordData::star, uint32_t, Plain>(), "PBTollgateRecordData.star", "number, member, kind or mark");
        ExpectDeclared(fresh.star == 0, "PBTollgateRecordData.star", "initial value");
    }
    {
        const PBTollgateRecordModifyNOTIFY fresh;
        ExpectDeclared(PBTollgateRecordModifyNOTIFY::Fields::kCount == 1, "PBTollgateRecordModifyNOTIFY", "field count");
        // The notification carries one PBTollgateRecordData behind a pointer, while
        // PBTollgateRecordACK carries a list of them. Code that handles both has to test a pointer
        // in one case and walk a vector in the other.
        ExpectDeclared(FieldIs<PBTollgateRecordModifyNOTIFY, 0, 1, &PBTollgateRecordModifyNOTIFY::tollgate, std::shared_ptr<PBTollgateRecordData>, Plain>(), "PBTollgateRecordModifyNOTIFY.tollgate", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate == nullptr, "PBTollgateRecordModifyNOTIFY.tollgate", "initial value");
    }
    {
        const PBTollgateRequestREQ fresh;
        ExpectDeclared(PBTollgateRequestREQ::Fields::kCount == 1, "PBTollgateRequestREQ", "field count");
        // The field is called tollgate_id here but id in PBTollgateRecordData, and it is Required
        // here but Plain there. The member pointer makes the check depend on the exact name in
        // this record.
        ExpectDeclared(FieldIs<PBTollgateRequestREQ, 0, 1, &PBTollgateRequestREQ::tollgate_id, uint32_t, Required>(), "PBTollgateRequestREQ.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "PBTollgateRequestREQ.tollgate_id", "initial value");
    }
    {
        const PBTollgateRequestACK fresh;
        ExpectDeclared(PBTollgateRequestACK::Fields::kCount == 1, "PBTollgateRequestACK", "field count");
        ExpectDeclared(FieldIs<PBTollgateRequestACK, 0, 1, &PBTollgateRequestACK::tollgate_id, uint32_t, Required>(), "PBTollgateRequestACK.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "PBTollgateRequestACK.tollgate_id", "initial value");
    }
    {
        const PBTollgateResetREQ fresh;
        ExpectDeclared(PBTollgateResetREQ::Fields::kCount == 1, "PBTollgateResetREQ", "field count");
        // The reset pair has the same shape as the request pair above: one required tollgate_id at
        // number 1. The types can be told apart only by name, so the record named in the template
        // argument decides which one is really tested.
        ExpectDeclared(FieldIs<PBTollgateResetREQ, 0, 1, &PBTollgateResetREQ::tollgate_id, uint32_t, Required>(), "PBTollgateResetREQ.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "PBTollgateResetREQ.tollgate_id", "initial value");
    }
    {
        const PBTollgateResetACK fresh;
        ExpectDeclared(PBTollgateResetACK::Fields::kCount == 1, "PBTollgateResetACK", "field count");
        ExpectDeclared(FieldIs<PBTollgateResetACK, 0, 1, &PBTollgateResetACK::tollgate_id, uint32_t, Required>(), "PBTollgateResetACK.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "PBTollgateResetACK.tollgate_id", "initial value");
    }
    {
        const PBQuickBattleREQ fresh;
        ExpectDeclared(PBQuickBattleREQ::Fields::kCount == 2, "PBQuickBattleREQ", "field count");
        ExpectDeclared(FieldIs<PBQuickBattleREQ, 0, 1, &PBQuickBattleREQ::tollgate_id, uint32_t, Required>(), "PBQuickBattleREQ.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "PBQuickBattleREQ.tollgate_id", "initial value");
        // Both fields of this request are Required, and the reply repeats them with the same
        // numbers before adding its list. Starting from 0, a num that nobody assigned cannot be
        // distinguished by value from a requested count of 0.
        ExpectDeclared(FieldIs<PBQuickBattleREQ, 1, 2, &PBQuickBattleREQ::num, uint32_t, Required>(), "PBQuickBattleREQ.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBQuickBattleREQ.num", "initial value");
    }
    {
        const PBQuickBattleACK fresh;
        ExpectDeclared(PBQuickBattleACK::Fields::kCount == 3, "PBQuickBattleACK", "field count");
        ExpectDeclared(FieldIs<PBQuickBattleACK, 0, 1, &PBQuickBattleACK::tollgate_id, uint32_t, Required>(), "PBQuickBattleACK.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "PBQuickBattleACK.tollgate_id", "initial value");
        ExpectDeclared(FieldIs<PBQuickBattleACK, 1, 2, &PBQuickBattleACK::num, uint32_t, Required>(), "PBQuickBattleACK.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBQuickBattleACK.num", "initial value");
        // Number 3 in the reply holds the list of PBQuickBattleItem. The numbers inside those
        // elements are counted separately, so number 3 being used again in the next record is no
        // conflict.
        ExpectDeclared(FieldIs<PBQuickBattleACK, 2, 3, &PBQuickBattleACK::list, std::vector<std::shared_ptr<PBQuickBattleItem>>, Plain>(), "PBQuickBattleACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBQuickBattleACK.list", "initial value");
    }
    {
        const PBQuickBattleItem fresh;
        // The count is the number of table entries, not the highest field number: this record has
        // 2 entries although its numbers go up to 4.
        ExpectDeclared(PBQuickBattleItem::Fields::kCount == 2, "PBQuickBattleItem", "field count");
        // Here position and number part ways: the first entry, position 0, has number 3.
        // Renumbering it to 1 to match its position would change the declared number and fail this
        // check.
        ExpectDeclared(FieldIs<PBQuickBattleItem, 0, 3, &PBQuickBattleItem::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBQuickBattleItem.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBQuickBattleItem.items", "initial value");
        // The second entry follows the same pattern, position 1 with number 4. Numbers 1 and 2 do
        // not occur in this record, which is why the number cannot be worked out as position plus
        // one.
        ExpectDeclared(FieldIs<PBQuickBattleItem, 1, 4, &PBQuickBattleItem::exp, uint32_t, Plain>(), "PBQuickBattleItem.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "PBQuickBattleItem.exp", "initial value");
    }
    {
        const PBBattleStoryREQ fresh;
        ExpectDeclared(PBBattleStoryREQ::Fields::kCount == 1, "PBBattleStoryREQ", "field count");
        ExpectDeclared(FieldIs<PBBattleStoryREQ, 0, 1, &PBBattleStoryREQ::tollgate_id, uint32_t, Required>(), "PBBattleStoryREQ.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "PBBattleStoryREQ.tollgate_id", "initial value");
    }
    {
        const PBBattleStoryACK fresh;
        ExpectDeclared(PBBattleStoryACK::Fields::kCount == 2, "PBBattleStoryACK", "field count");
        ExpectDeclared(FieldIs<PBBattleStoryACK, 0, 1, &PBBattleStoryACK::tollgate_id, uint32_t, Required>(), "PBBattleStoryACK.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "PBBattleStoryACK.tollgate_id", "initial value");
        // The reply repeats the required tollgate_id and adds a Plain list. An empty items is the
        // starting state, so a reader cannot conclude from it alone that the list was deliberately
        // sent empty.
        ExpectDeclared(FieldIs<PBBattleStoryACK, 1, 2, &PBBattleStoryACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBBattleStoryACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBBattleStoryACK.items", "initial value");
    }
    {
        const PBChapterRecordREQ fresh;
        ExpectDeclared(PBChapterRecordREQ::Fields::kCount == 0, "PBChapterRecordREQ", "field count");
    }
    {
        const PBChapterRecordACK fresh;
        ExpectDeclared(PBChapterRecordACK::Fields::kCount == 1, "PBChapterRecordACK", "field count");
        // The wrapper only holds pointers to PBChapterRecordData. A new vector has no elements, so
        // no chapter record exists until code adds one.
        ExpectDeclared(FieldIs<PBChapterRecordACK, 0, 1, &PBChapterRecordACK::list, std::vector<std::shared_ptr<PBChapterRecordData>>, Plain>(), "PBChapterRecordACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBChapterRecordACK.list", "initial value");
    }
    {
        const PBChapterRecordData fresh;
        ExpectDeclared(PBChapterRecordData::Fields::kCount == 3, "PBChapterRecordData", "field count");
        ExpectDeclared(FieldIs<PBChapterRecordData, 0, 1, &PBChapterRecordData::id, uint32_t, Required>(), "PBChapterRecordData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBChapterRecordData.id", "initial value");
        ExpectDeclared(FieldIs<PBChapterRecordData, 1, 2, &PBChapterRecordData::total_star, uint32_t, Plain>(), "PBChapterRecordData.total_star", "number, member, kind or mark");
        ExpectDeclared(fresh.total_star == 0, "PBChapterRecordData.total_star", "initial value");
        // Several indexes can be held here as plain integers, while PBChapterRewardREQ.index
        // carries a single one. The vector type sets no upper limit and does not prevent
        // duplicates; code that adds to it has to see to that if it matters.
        ExpectDeclared(FieldIs<PBChapterRecordData, 2, 3, &PBChapterRecordData::award_index, std::vector<uint32_t>, Plain>(), "PBChapterRecordData.award_index", "number, member, kind or mark");
        ExpectDeclared(fresh.award_index.empty(), "PBChapterRecordData.award_index", "initial value");
    }
    {
        const PBChapterRecordModifyNOTIFY fresh;
        ExpectDeclared(PBChapterRecordModifyNOTIFY::Fields::kCount == 1, "PBChapterRecordModifyNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBChapterRecordModifyNOTIFY, 0, 1, &PBChapterRecordModifyNOTIFY::data, std::shared_ptr<PBChapterRecordData>, Plain>(), "PBChapterRecordModifyNOTIFY.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "PBChapterRecordModifyNOTIFY.data", "initial value");
    }
    {
        const PBChapterRewardREQ fresh;
        ExpectDeclared(PBChapterRewardREQ::Fields::kCount == 2, "PBChapterRewardREQ", "field count");
        ExpectDeclared(FieldIs<PBChapterRewardREQ, 0, 1, &PBChapterRewardREQ::id, uint32_t, Required>(), "PBChapterRewardREQ.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBChapterRewardREQ.id", "initial value");
        // An index of 0 is also the value the member has before anything is assigned, so
        // forgetting to set it cannot be noticed from the value.
        ExpectDeclared(FieldIs<PBChapterRewardREQ, 1, 2, &PBChapterRewardREQ::index, uint32_t, Required>(), "PBChapterRewardREQ.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "PBChapterRewardREQ.index", "initial value");
    }
    {
        const PBChapterRewardACK fresh;
        ExpectDeclared(PBChapterRewardACK::Fields::kCount == 3, "PBChapterRewardACK", "field count");
        ExpectDeclared(FieldIs<PBChapterRewardACK, 0, 1, &PBChapterRewardACK::id, uint32_t, Required>(), "PBChapterRewardACK.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBChapterRewardACK.id", "initial value");
        ExpectDeclared(FieldIs<PBChapterRewardACK, 1, 2, &PBChapterRewardACK::index, uint32_t, Required>(), "PBChapterRewardACK.index", "number, member, kind or mark");
        ExpectDeclared(fresh.index == 0, "PBChapterRewardACK.index", "initial value");
        // id and index come back with the numbers they have in the request, and the items are
        // added at number 3. Because items is Plain and starts empty, the reply is usable without
        // any items in it.
        ExpectDeclared(FieldIs<PBChapterRewardACK, 2, 3, &PBChapterRewardACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBChapterRewardACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBChapterRewardACK.items", "initial value");
    }
    {
        const PBBattleServingREQ fresh;
        ExpectDeclared(PBBattleServingREQ::Fields::kCount == 2, "PBBattleServingREQ", "field count");
        ExpectDeclared(FieldIs<PBBattleServingREQ, 0, 1, &PBBattleServingREQ::tollgate_id, uint32_t, Required>(), "PBBattleServingREQ.tollgate_id", "number, member, kind or mark");
        ExpectDeclared(fresh.tollgate_id == 0, "PBBattleServingREQ.tollgate_id", "initial value");
        // The sids are plain integers in a vector, so their order and any duplicates are kept as
        // they were added. Changing the element type to a nested record would fail this check.
        ExpectDeclared(FieldIs<PBBattleServingREQ, 1, 2, &PBBattleServingREQ::sids, std::vector<uint32_t>, Plain>(), "PBBattleServingREQ.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "PBBattleServingREQ.sids", "initial value");
    }
    {
        const PBBattleServingACK fresh;
        ExpectDeclared(PBBattleServingACK::Fields::kCount == 7, "PBBattleServingACK", "field count");
        ExpectDeclared(FieldIs<PBBattleServingACK, 0, 1, &PBBattleServingACK::ret, uint32_t, Required>(), "PBBattleServingACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PBBattleServingACK.ret", "initial value");
        ExpectDeclared(FieldIs<PBBattleServingACK, 1, 2, &PBBattleServingACK::star, uint32_t, Plain>(), "PBBattleServingACK.star", "number, member, kind or mark");
        ExpectDeclared(fresh.star == 0, "PBBattleServingACK.star", "initial value");
        // The elements are PBBattleServingData, which has its own score and exp. Those are
        // Required there, while the fields of the same name in this reply are Plain, so the marks
        // must not be carried over from one record to the other.
        ExpectDeclared(FieldIs<PBBattleServingACK, 2, 3, &PBBattleServingACK::servingDataList, std::vector<std::shared_ptr<PBBattleServingData>>, Plain>(), "PBBattleServingACK.servingDataList", "number, member, kind or mark");
        ExpectDeclared(fresh.servingDataList.empty(), "PBBattleServingACK.servingDataList", "initial value");
        ExpectDeclared(FieldIs<PBBattleServingACK, 3, 4, &PBBattleServingACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBBattleServingACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBBattleServingACK.items", "initial value");
        // This is the one field in the test whose mark carries a value. Default<true> states in
        // the declaration that the field counts as true when nothing else is given, so changing it
        // to Plain or Default<false> fails here.
        ExpectDeclared(FieldIs<PBBattleServingACK, 4, 5, &PBBattleServingACK::succeed, bool, Default<true>>(), "PBBattleServingACK.succeed", "number, member, kind or mark");
        // The member has to agree with its mark, and this is a separate check because the two are
        // stated in different places. As a result, a reply that nobody filled has succeed set to
        // true together with ret at 0, so true alone is no proof that a result was received.
        ExpectDeclared(fresh.succeed == true, "PBBattleServingACK.succeed", "initial value");
        ExpectDeclared(FieldIs<PBBattleServingACK, 5, 6, &PBBattleServingACK::score, uint32_t, Plain>(), "PBBattleServingACK.score", "number, member, kind or mark");
        ExpectDeclared(fresh.score == 0, "PBBattleServingACK.score", "initial value");
        ExpectDeclared(FieldIs<PBBattleServingACK, 6, 7, &PBBattleServingACK::exp, uint32_t, Plain>(), "PBBattleServingACK.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "PBBattleServingACK.exp", "initial value");
    }
    {
        const PBBattleServingData fresh;
        // All three fields are Required here, so an entry of the list is declared with a complete
        // set of sid, score and exp, even though a fresh one holds three zeros.
        ExpectDeclared(PBBattleServingData::Fields::kCount == 3, "PBBattleServingData", "field count");
        ExpectDeclared(FieldIs<PBBattleServingData, 0, 1, &PBBattleServingData::sid, uint32_t, Required>(), "PBBattleServingData.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBBattleServingData.sid", "initial value");
        ExpectDeclared(FieldIs<PBBattleServingData, 1, 2, &PBBattleServingData::score, uint32_t, Required>(), "PBBattleServingData.score", "number, member, kind or mark");
        ExpectDeclared(fresh.score == 0, "PBBattleServingData.score", "initial value");
        ExpectDeclared(FieldIs<PBBattleServingData, 2, 3, &PBBattleServingData::exp, uint32_t, Required>(), "PBBattleServingData.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "PBBattleServingData.exp", "initial value");
    }
    {
        const PBStorySelectREQ fresh;
        ExpectDeclared(PBStorySelectREQ::Fields::kCount == 2, "PBStorySelectREQ", "field count");
        ExpectDeclared(FieldIs<PBStorySelectREQ, 0, 1, &PBStorySelectREQ::choice_id, uint32_t, Required>(), "PBStorySelectREQ.choice_id", "number, member, kind or mark");
        ExpectDeclared(fresh.choice_id == 0, "PBStorySelectREQ.choice_id", "initial value");
        // The chosen value is an unsigned integer with no enumeration behind it, so the type
        // accepts any 32-bit value and limits nothing. Checking it against choice_id is left to
        // the code that uses the record.
        ExpectDeclared(FieldIs<PBStorySelectREQ, 1, 2, &PBStorySelectREQ::choice_value, uint32_t, Required>(), "PBStorySelectREQ.choice_value", "number, member, kind or mark");
        ExpectDeclared(fresh.choice_value == 0, "PBStorySelectREQ.choice_value", "initial value");
    }
    {
        const PBStorySelectACK fresh;
        ExpectDeclared(PBStorySelectACK::Fields::kCount == 1, "PBStorySelectACK", "field count");
        ExpectDeclared(FieldIs<PBStorySelectACK, 0, 1, &PBStorySelectACK::is_success, bool, Plain>(), "PBStorySelectACK.is_success", "number, member, kind or mark");
        // This flag is Plain and starts false, the opposite of PBBattleServingACK.succeed. An
        // unfilled reply therefore reads as not successful here but as successful there.
        ExpectDeclared(fresh.is_success == false, "PBStorySelectACK.is_success", "initial value");
    }
    {
        const PBEndStoryFinishREQ fresh;
        ExpectDeclared(PBEndStoryFinishREQ::Fields::kCount == 0, "PBEndStoryFinishREQ", "field count");
    }
    {
        const PBEndStoryFinishACK fresh;
        // The eight fields mix nested lists, integers, floats and a list of integers, and all are
        // Plain. With no Required field, any part of this reply may be left at its starting value,
        // so readers must cope with empty lists and zeros.
        ExpectDeclared(PBEndStoryFinishACK::Fields::kCount == 8, "PBEndStoryFinishACK", "field count");
        ExpectDeclared(FieldIs<PBEndStoryFinishACK, 0, 1, &PBEndStoryFinishACK::property_award, std::vector<std::shared_ptr<PBPropertyAward>>, Plain>(), "PBEndStoryFinishACK.property_award", "number, member, kind or mark");
        ExpectDeclared(fresh.property_award.empty(), "PBEndStoryFinishACK.property_award", "initial value");
        ExpectDeclared(FieldIs<PBEndStoryFinishACK, 1, 2, &PBEndStoryFinishACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBEndStoryFinishACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBEndStoryFinishACK.items", "initial value");
        ExpectDeclared(FieldIs<PBEndStoryFinishACK, 2, 3, &PBEndStoryFinishACK::role_id, uint32_t, Plain>(), "PBEndStoryFinishACK.role_id", "number, member, kind or mark");
        ExpectDeclared(fresh.role_id == 0, "PBEndStoryFinishACK.role_id", "initial value");
        ExpectDeclared(FieldIs<PBEndStoryFinishACK, 3, 4, &PBEndStoryFinishACK::favor, uint32_t, Plain>(), "PBEndStoryFinishACK.favor", "number, member, kind or mark");
        ExpectDeclared(fresh.favor == 0, "PBEndStoryFinishACK.favor", "initial value");
        ExpectDeclared(FieldIs<PBEndStoryFinishACK, 4, 5, &PBEndStoryFinishACK::makeup_multiple, float, Plain>(), "PBEndStoryFinishACK.makeup_multiple", "number, member, kind or mark");
        // Comparing a float with 0 is exact here, since zero is represented without rounding. Note
        // that the start is 0 and not 1: code that multiplies by this field before it is set gets
        // 0, not the unchanged amount.
        ExpectDeclared(fresh.makeup_multiple == 0, "PBEndStoryFinishACK.makeup_multiple", "initial value");
        ExpectDeclared(FieldIs<PBEndStoryFinishACK, 5, 6, &PBEndStoryFinishACK::charm_multiple, float, Plain>(), "PBEndStoryFinishACK.charm_multiple", "number, member, kind or mark");
        ExpectDeclared(fresh.charm_multiple == 0, "PBEndStoryFinishACK.charm_multiple", "initial value");
        ExpectDeclared(FieldIs<PBEndStoryFinishACK, 6, 7, &PBEndStoryFinishACK::schedule, uint32_t, Plain>(), "PBEndStoryFinishACK.schedule", "number, member, kind or mark");
        ExpectDeclared(fresh.schedule == 0, "PBEndStoryFinishACK.schedule", "initial value");
        // event_list has number 8 here and number 2 in PBRefreshEventACK, with the same type and
        // mark in both. Code shared between the two replies can use the vector but not the field
        // number.
        ExpectDeclared(FieldIs<PBEndStoryFinishACK, 7, 8, &PBEndStoryFinishACK::event_list, std::vector<uint32_t>, Plain>(), "PBEndStoryFinishACK.event_list", "number, member, kind or mark");
        ExpectDeclared(fresh.event_list.empty(), "PBEndStoryFinishACK.event_list", "initial value");
    }
    {
        const PBRefreshEventREQ fresh;
        ExpectDeclared(PBRefreshEventREQ::Fields::kCount == 0, "PBRefreshEventREQ", "field count");
    }
    {
        const PBRefreshEventACK fresh;
        ExpectDeclared(PBRefreshEventACK::Fields::kCount == 2, "PBRefreshEventACK", "field count");
        // refresh_times is Required while the list after it is Plain, so the counter is the part
        // the declaration insists on and an empty event_list is allowed.
        ExpectDeclared(FieldIs<PBRefreshEventACK, 0, 1, &PBRefreshEventACK::refresh_times, uint32_t, Required>(), "PBRefreshEventACK.refresh_times", "number, member, kind or mark");
        ExpectDeclared(fresh.refresh_times == 0, "PBRefreshEventACK.refresh_times", "initial value");
        ExpectDeclared(FieldIs<PBRefreshEventACK, 1, 2, &PBRefreshEventACK::event_list, std::vector<uint32_t>, Plain>(), "PBRefreshEventACK.event_list", "number, member, kind or mark");
        ExpectDeclared(fresh.event_list.empty(), "PBRefreshEventACK.event_list", "initial value");
    }
    {
        const PBTutorialTriggerState fresh;
        ExpectDeclared(PBTutorialTriggerState::Fields::kCount == 2, "PBTutorialTriggerState", "field count");
        ExpectDeclared(FieldIs<PBTutorialTriggerState, 0, 1, &PBTutorialTriggerState::trigger_id, uint32_t, Required>(), "PBTutorialTriggerState.trigger_id", "number, member, kind or mark");
        ExpectDeclared(fresh.trigger_id == 0, "PBTutorialTriggerState.trigger_id", "initial value");
        // The state is declared as uint32_t, not as an enumeration, so the record itself does not
        // restrict which values it may take.
        ExpectDeclared(FieldIs<PBTutorialTriggerState, 1, 2, &PBTutorialTriggerState::trigger_state, uint32_t, Required>(), "PBTutorialTriggerState.trigger_state", "number, member, kind or mark");
        ExpectDeclared(fresh.trigger_state == 0, "PBTutorialTriggerState.trigger_state", "initial value");
    }
    {
        const PBSetTutorialTriggerStateREQ fresh;
        ExpectDeclared(PBSetTutorialTriggerStateREQ::Fields::kCount == 1, "PBSetTutorialTriggerStateREQ", "field count");
        // The request wraps the whole PBTutorialTriggerState instead of repeating its two fields.
        // Those are Required inside the nested record, but the pointer to it is Plain and starts
        // null, so a sender has to create the nested object before setting either value.
        ExpectDeclared(FieldIs<PBSetTutorialTriggerStateREQ, 0, 1, &PBSetTutorialTriggerStateREQ::data, std::shared_ptr<PBTutorialTriggerState>, Plain>(), "PBSetTutorialTriggerStateREQ.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "PBSetTutorialTriggerStateREQ.data", "initial value");
    }
    {
        const PBSetTutorialTriggerStateACK fresh;
        ExpectDeclared(PBSetTutorialTriggerStateACK::Fields::kCount == 1, "PBSetTutorialTriggerStateACK", "field count");
        // The reply has the same wrapper, so it can be null as well. Readers should test data
        // before using trigger_id or trigger_state.
        ExpectDeclared(FieldIs<PBSetTutorialTriggerStateACK, 0, 1, &PBSetTutorialTriggerStateACK::data, std::shared_ptr<PBTutorialTriggerState>, Plain>(), "PBSetTutorialTriggerStateACK.data", "number, member, kind or mark");
        ExpectDeclared(fresh.data == nullptr, "PBSetTutorialTriggerStateACK.data", "initial value");
    }
    {
        const PBSetTutorialOrderREQ fresh;
        ExpectDeclared(PBSetTutorialOrderREQ::Fields::kCount == 1, "PBSetTutorialOrderREQ", "field count");
        // cur_order is signed, whereas the other integer members checked in this test are
        // uint32_t. It can hold negative values, and changing it to uint32_t would fail here; a
        // stored -1 would otherwise turn into 4294967295.
        ExpectDeclared(FieldIs<PBSetTutorialOrderREQ, 0, 1, &PBSetTutorialOrderREQ::cur_order, int32_t, Required>(), "PBSetTutorialOrderREQ.cur_order", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_order == 0, "PBSetTutorialOrderREQ.cur_order", "initial value");
    }
    {
        const PBSetTutorialOrderACK fresh;
        ExpectDeclared(PBSetTutorialOrderACK::Fields::kCount == 1, "PBSetTutorialOrderACK", "field count");
        // The reply must keep the same signed type as the request, since a negative order sent in
        // one and returned in an unsigned field would no longer compare as the same number in a
        // wider type.
        ExpectDeclared(FieldIs<PBSetTutorialOrderACK, 0, 1, &PBSetTutorialOrderACK::cur_order, int32_t, Required>(), "PBSetTutorialOrderACK.cur_order", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_order == 0, "PBSetTutorialOrderACK.cur_order", "initial value");
    }
}

}  // namespace
