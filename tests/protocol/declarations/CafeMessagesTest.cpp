// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/CafeMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Checks the shape of each record in turn, one brace block per record, with nothing carried from
// block to block. A block default-constructs a const instance, compares the record's field count
// with a literal, then makes two checks per field: a compile-time description of its slot through
// FieldIs, and the value the new instance holds. Results go to ExpectDeclared as a bool, a dotted
// name and the aspect checked, so a report can be traced to one field. Blocks are independent and
// could run in any order, but inside a block the indices follow the record's own field list from
// zero.
TEST(RecordDeclarations, CafeMessages) {
    {
        // The braces give each record its own scope, which is why the same name can be declared
        // again in every block. Declaring it const without an initializer also makes the compiler
        // take part: a record whose plain int or bool member had no default, and which had no
        // constructor of its own, would not compile here.
        const PBCafeGetREQ fresh;
        // A record with no fields still gets a count check. It has no per-field lines that could
        // notice a change, so this comparison with zero is what reports a field being added to it.
        ExpectDeclared(PBCafeGetREQ::Fields::kCount == 0, "PBCafeGetREQ", "field count");
    }
    {
        const PBCafeGetACK fresh;
        // The count closes a gap the field lines leave open. They inspect just the slots they
        // name, so a third field at index 2 would pass them unnoticed; comparing with 2 makes that
        // addition show up. When a field is added, raise this literal and add its pair of checks
        // together.
        ExpectDeclared(PBCafeGetACK::Fields::kCount == 2, "PBCafeGetACK", "field count");
        // The template arguments read as record, zero-based slot, schema number, member pointer,
        // value type and mark. Here slot 0 must carry number 1, point at cafe, hold a shared_ptr
        // to PBCafeData and be Plain. The four properties come back as one bool, so the message
        // names all of them and cannot say which one differs.
        ExpectDeclared(FieldIs<PBCafeGetACK, 0, 1, &PBCafeGetACK::cafe, std::shared_ptr<PBCafeData>, Plain>(), "PBCafeGetACK.cafe", "number, member, kind or mark");
        // Sub-records are held through shared_ptr and start out null, not as an empty object. Code
        // that takes a newly built record must test the pointer before following it.
        ExpectDeclared(fresh.cafe == nullptr, "PBCafeGetACK.cafe", "initial value");
        ExpectDeclared(FieldIs<PBCafeGetACK, 1, 2, &PBCafeGetACK::business, std::shared_ptr<PBCafeBusiness>, Plain>(), "PBCafeGetACK.business", "number, member, kind or mark");
        ExpectDeclared(fresh.business == nullptr, "PBCafeGetACK.business", "initial value");
    }
    {
        const PBCafeDataNOTIFY fresh;
        ExpectDeclared(PBCafeDataNOTIFY::Fields::kCount == 1, "PBCafeDataNOTIFY", "field count");
        // The payload is the same PBCafeData type that PBCafeGetACK carries, also under number 1.
        // A change to PBCafeData therefore reaches both records, while its own fields are checked
        // once, in its own block.
        ExpectDeclared(FieldIs<PBCafeDataNOTIFY, 0, 1, &PBCafeDataNOTIFY::cafe, std::shared_ptr<PBCafeData>, Plain>(), "PBCafeDataNOTIFY.cafe", "number, member, kind or mark");
        ExpectDeclared(fresh.cafe == nullptr, "PBCafeDataNOTIFY.cafe", "initial value");
    }
    {
        const PBCafeData fresh;
        // Slots 0 to 17 are checked below, which is exactly 18 entries. Inserting a field in the
        // middle shifts each later slot by one, so the indices after it have to be moved here as
        // well, even where the schema numbers stay the same.
        ExpectDeclared(PBCafeData::Fields::kCount == 18, "PBCafeData", "field count");
        // The Required mark and the initial value are separate facts. A new record already reads 0
        // here, so a zero in memory does not tell whether a Required number was ever set.
        ExpectDeclared(FieldIs<PBCafeData, 0, 1, &PBCafeData::experience, int32_t, Required>(), "PBCafeData.experience", "number, member, kind or mark");
        ExpectDeclared(fresh.experience == 0, "PBCafeData.experience", "initial value");
        ExpectDeclared(FieldIs<PBCafeData, 1, 2, &PBCafeData::level, int32_t, Required>(), "PBCafeData.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "PBCafeData.level", "initial value");
        // Repeated numbers are stored by value in the vector, unlike repeated records, which are
        // stored as shared_ptr elements. An element here can never be null.
        ExpectDeclared(FieldIs<PBCafeData, 2, 3, &PBCafeData::ownedOrnaments, std::vector<int32_t>, Plain>(), "PBCafeData.ownedOrnaments", "number, member, kind or mark");
        // Repeated fields have no null state. A vector member always exists, and having no
        // elements is its starting condition, so loops over it need no check beforehand.
        ExpectDeclared(fresh.ownedOrnaments.empty(), "PBCafeData.ownedOrnaments", "initial value");
        ExpectDeclared(FieldIs<PBCafeData, 3, 4, &PBCafeData::luxuryExp, int32_t, Required>(), "PBCafeData.luxuryExp", "number, member, kind or mark");
        ExpectDeclared(fresh.luxuryExp == 0, "PBCafeData.luxuryExp", "initial value");
        ExpectDeclared(FieldIs<PBCafeData, 4, 5, &PBCafeData::luxuryLevel, int32_t, Required>(), "PBCafeData.luxuryLevel", "number, member, kind or mark");
        ExpectDeclared(fresh.luxuryLevel == 0, "PBCafeData.luxuryLevel", "initial value");
        // Area is nested inside PBCafeData, and its elements are shared_ptr. Copying the outer
        // record copies the pointers, so both copies then refer to the same Area objects and an
        // edit through one is seen through the other.
        ExpectDeclared(FieldIs<PBCafeData, 5, 6, &PBCafeData::areas, std::vector<std::shared_ptr<PBCafeData::Area>>, Plain>(), "PBCafeData.areas", "number, member, kind or mark");
        ExpectDeclared(fresh.areas.empty(), "PBCafeData.areas", "initial value");
        // Text uses NullableString, which can be compared with std::nullopt as well as with text.
        // It therefore has a state for no string at all, which the numeric fields lack.
        ExpectDeclared(FieldIs<PBCafeData, 6, 7, &PBCafeData::name, NullableString, Required>(), "PBCafeData.name", "number, member, kind or mark");
        // A Required string starts as std::nullopt. That sets it apart from the Required numbers
        // around it, which start at a usable 0: here an unset value can be recognised in memory.
        ExpectDeclared(fresh.name == std::nullopt, "PBCafeData.name", "initial value");
        ExpectDeclared(FieldIs<PBCafeData, 7, 8, &PBCafeData::delicacyExp, int32_t, Required>(), "PBCafeData.delicacyExp", "number, member, kind or mark");
        ExpectDeclared(fresh.delicacyExp == 0, "PBCafeData.delicacyExp", "initial value");
        ExpectDeclared(FieldIs<PBCafeData, 8, 9, &PBCafeData::delicacyLevel, int32_t, Required>(), "PBCafeData.delicacyLevel", "number, member, kind or mark");
        ExpectDeclared(fresh.delicacyLevel == 0, "PBCafeData.delicacyLevel", "initial value");
        ExpectDeclared(FieldIs<PBCafeData, 9, 10, &PBCafeData::popularity, int32_t, Required>(), "PBCafeData.popularity", "number, member, kind or mark");
        ExpectDeclared(fresh.popularity == 0, "PBCafeData.popularity", "initial value");
        ExpectDeclared(FieldIs<PBCafeData, 10, 11, &PBCafeData::popularityLevel, int32_t, Required>(), "PBCafeData.popularityLevel", "number, member, kind or mark");
        ExpectDeclared(fresh.popularityLevel == 0, "PBCafeData.popularityLevel", "initial value");
        // The next three slots, 11 to 13, each hold a list of a different record type. The member
        // pointer and the element type are both spelled out, so swapping two of these lists in the
        // declaration would be reported even though all three are empty vectors at the start.
        ExpectDeclared(FieldIs<PBCafeData, 11, 12, &PBCafeData::foods, std::vector<std::shared_ptr<PBCafeFood>>, Plain>(), "PBCafeData.foods", "number, member, kind or mark");
        ExpectDeclared(fresh.foods.empty(), "PBCafeData.foods", "initial value");
        ExpectDeclared(FieldIs<PBCafeData, 12, 13, &PBCafeData::equipments, std::vector<std::shared_ptr<PBCafeEquipment>>, Plain>(), "PBCafeData.equipments", "number, member, kind or mark");
        ExpectDeclared(fresh.equipments.empty(), "PBCafeData.equipments", "initial value");
        ExpectDeclared(FieldIs<PBCafeData, 13, 14, &PBCafeData::menu, std::vector<std::shared_ptr<PBCafeMenuFood>>, Plain>(), "PBCafeData.menu", "number, member, kind or mark");
        ExpectDeclared(fresh.menu.empty(), "PBCafeData.menu", "initial value");
        // Slots 14 and 15 are the only numeric fields of this record marked Plain; the other
        // numbers are Required. They start at 0 just like those, so the initial-value line alone
        // could not reveal a wrong mark.
        ExpectDeclared(FieldIs<PBCafeData, 14, 15, &PBCafeData::current_gold, int32_t, Plain>(), "PBCafeData.current_gold", "number, member, kind or mark");
        ExpectDeclared(fresh.current_gold == 0, "PBCafeData.current_gold", "initial value");
        ExpectDeclared(FieldIs<PBCafeData, 15, 16, &PBCafeData::current_exp, int32_t, Plain>(), "PBCafeData.current_exp", "number, member, kind or mark");
        ExpectDeclared(fresh.current_exp == 0, "PBCafeData.current_exp", "initial value");
        ExpectDeclared(FieldIs<PBCafeData, 16, 17, &PBCafeData::peopleUpperBound, int32_t, Required>(), "PBCafeData.peopleUpperBound", "number, member, kind or mark");
        ExpectDeclared(fresh.peopleUpperBound == 0, "PBCafeData.peopleUpperBound", "initial value");
        // This is the last slot: index 17 with number 18, in step with the count of 18. A field
        // appended after it would take index 18, and the count check above would report it until
        // the literal is raised.
        ExpectDeclared(FieldIs<PBCafeData, 17, 18, &PBCafeData::operationOccupied, int32_t, Required>(), "PBCafeData.operationOccupied", "number, member, kind or mark");
        ExpectDeclared(fresh.operationOccupied == 0, "PBCafeData.operationOccupied", "initial value");
    }
    {
        const PBCafeData::Area fresh;
        // Nested records have a field list and count of their own. The 18 fields counted for
        // PBCafeData do not include these two, so a change inside Area is noticed only in this
        // block.
        ExpectDeclared(PBCafeData::Area::Fields::kCount == 2, "PBCafeData.Area", "field count");
        ExpectDeclared(FieldIs<PBCafeData::Area, 0, 1, &PBCafeData::Area::id, int32_t, Required>(), "PBCafeData.Area.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBCafeData.Area.id", "initial value");
        // The nesting goes one level deeper: areas holds Area objects, and places holds Place
        // objects. A reader walking the layout passes through two vectors and two pointers before
        // reaching an ornamentId.
        ExpectDeclared(FieldIs<PBCafeData::Area, 1, 2, &PBCafeData::Area::places, std::vector<std::shared_ptr<PBCafeData::Area::Place>>, Plain>(), "PBCafeData.Area.places", "number, member, kind or mark");
        ExpectDeclared(fresh.places.empty(), "PBCafeData.Area.places", "initial value");
    }
    {
        const PBCafeData::Area::Place fresh;
        ExpectDeclared(PBCafeData::Area::Place::Fields::kCount == 2, "PBCafeData.Area.Place", "field count");
        // Place and Area both begin with a Required int32_t named id at number 1. The record type
        // given first, together with the member pointer, keeps the two checks from standing in for
        // each other.
        ExpectDeclared(FieldIs<PBCafeData::Area::Place, 0, 1, &PBCafeData::Area::Place::id, int32_t, Required>(), "PBCafeData.Area.Place.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBCafeData.Area.Place.id", "initial value");
        // The fresh value is 0, the same as for any other number in the record. Nothing in the
        // declaration marks an empty place separately, so 0 is also what a newly built Place shows
        // before an ornament is assigned.
        ExpectDeclared(FieldIs<PBCafeData::Area::Place, 1, 2, &PBCafeData::Area::Place::ornamentId, int32_t, Required>(), "PBCafeData.Area.Place.ornamentId", "number, member, kind or mark");
        ExpectDeclared(fresh.ornamentId == 0, "PBCafeData.Area.Place.ornamentId", "initial value");
    }
    {
        const PBCafePropertyUpdateNOTIFY fresh;
        ExpectDeclared(PBCafePropertyUpdateNOTIFY::Fields::kCount == 2, "PBCafePropertyUpdateNOTIFY", "field count");
        // An update is an id paired with a value. The id is Required while val beside it is Plain,
        // so the two must not be given the same mark when this pair is copied to another record.
        ExpectDeclared(FieldIs<PBCafePropertyUpdateNOTIFY, 0, 1, &PBCafePropertyUpdateNOTIFY::id, int32_t, Required>(), "PBCafePropertyUpdateNOTIFY.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBCafePropertyUpdateNOTIFY.id", "initial value");
        ExpectDeclared(FieldIs<PBCafePropertyUpdateNOTIFY, 1, 2, &PBCafePropertyUpdateNOTIFY::val, int32_t, Plain>(), "PBCafePropertyUpdateNOTIFY.val", "number, member, kind or mark");
        ExpectDeclared(fresh.val == 0, "PBCafePropertyUpdateNOTIFY.val", "initial value");
    }
    {
        const PBLeaveCafeREQ fresh;
        ExpectDeclared(PBLeaveCafeREQ::Fields::kCount == 0, "PBLeaveCafeREQ", "field count");
    }
    {
        const PBLeaveCafeACK fresh;
        // The acknowledgement has no content of its own. Adding a result code or similar to it
        // changes the count from 0 to 1 and needs a new pair of field checks here.
        ExpectDeclared(PBLeaveCafeACK::Fields::kCount == 0, "PBLeaveCafeACK", "field count");
    }
    {
        const PBCafeBusinessStatusREQ fresh;
        ExpectDeclared(PBCafeBusinessStatusREQ::Fields::kCount == 0, "PBCafeBusinessStatusREQ", "field count");
    }
    {
        const PBCafeBusinessStatusACK fresh;
        // The marks fall into two runs: the first four slots are Required and the remaining five
        // are Plain. Together they make the nine counted here.
        ExpectDeclared(PBCafeBusinessStatusACK::Fields::kCount == 9, "PBCafeBusinessStatusACK", "field count");
        ExpectDeclared(FieldIs<PBCafeBusinessStatusACK, 0, 1, &PBCafeBusinessStatusACK::opening_time, int32_t, Required>(), "PBCafeBusinessStatusACK.opening_time", "number, member, kind or mark");
        ExpectDeclared(fresh.opening_time == 0, "PBCafeBusinessStatusACK.opening_time", "initial value");
        // The member name current_gold occurs in other records too, but neither number nor mark
        // carries over. Here it is number 2 and Required, while in PBCafeData it is number 15 and
        // Plain, so fields cannot be matched between records by number.
        ExpectDeclared(FieldIs<PBCafeBusinessStatusACK, 1, 2, &PBCafeBusinessStatusACK::current_gold, int32_t, Required>(), "PBCafeBusinessStatusACK.current_gold", "number, member, kind or mark");
        ExpectDeclared(fresh.current_gold == 0, "PBCafeBusinessStatusACK.current_gold", "initial value");
        ExpectDeclared(FieldIs<PBCafeBusinessStatusACK, 2, 3, &PBCafeBusinessStatusACK::average_revenue, int32_t, Required>(), "PBCafeBusinessStatusACK.average_revenue", "number, member, kind or mark");
        ExpectDeclared(fresh.average_revenue == 0, "PBCafeBusinessStatusACK.average_revenue", "initial value");
        ExpectDeclared(FieldIs<PBCafeBusinessStatusACK, 3, 4, &PBCafeBusinessStatusACK::average_customer, int32_t, Required>(), "PBCafeBusinessStatusACK.average_customer", "number, member, kind or mark");
        ExpectDeclared(fresh.average_customer == 0, "PBCafeBusinessStatusACK.average_customer", "initial value");
        // Plain fields begin at this slot. The switch happens in the middle of a row of int32_t
        // members that all start at 0, so the mark given here is the sole sign of it.
        ExpectDeclared(FieldIs<PBCafeBusinessStatusACK, 4, 5, &PBCafeBusinessStatusACK::popular_ia, int32_t, Plain>(), "PBCafeBusinessStatusACK.popular_ia", "number, member, kind or mark");
        ExpectDeclared(fresh.popular_ia == 0, "PBCafeBusinessStatusACK.popular_ia", "initial value");
        ExpectDeclared(FieldIs<PBCafeBusinessStatusACK, 5, 6, &PBCafeBusinessStatusACK::active, bool, Plain>(), "PBCafeBusinessStatusACK.active", "number, member, kind or mark");
        // Comparing with false explicitly keeps this line in the same form as the others. A new
        // record reads as not active, which cannot be told apart from a record in which false was
        // set on purpose.
        ExpectDeclared(fresh.active == false, "PBCafeBusinessStatusACK.active", "initial value");
        // This member shares its name and its Plain mark with the one in PBCafeData, but it is
        // number 7 here and 16 there.
        ExpectDeclared(FieldIs<PBCafeBusinessStatusACK, 6, 7, &PBCafeBusinessStatusACK::current_exp, int32_t, Plain>(), "PBCafeBusinessStatusACK.current_exp", "number, member, kind or mark");
        ExpectDeclared(fresh.current_exp == 0, "PBCafeBusinessStatusACK.current_exp", "initial value");
        ExpectDeclared(FieldIs<PBCafeBusinessStatusACK, 7, 8, &PBCafeBusinessStatusACK::cur_popular, int32_t, Plain>(), "PBCafeBusinessStatusACK.cur_popular", "number, member, kind or mark");
        ExpectDeclared(fresh.cur_popular == 0, "PBCafeBusinessStatusACK.cur_popular", "initial value");
        ExpectDeclared(FieldIs<PBCafeBusinessStatusACK, 8, 9, &PBCafeBusinessStatusACK::popular_time, int32_t, Plain>(), "PBCafeBusinessStatusACK.popular_time", "number, member, kind or mark");
        ExpectDeclared(fresh.popular_time == 0, "PBCafeBusinessStatusACK.popular_time", "initial value");
    }
    {
        const PBCafeBusinessStatusNotify fresh;
        // The notify form is not a prefix of PBCafeBusinessStatusACK, although it shares two
        // member names with it. Here current_gold and current_exp are numbers 1 and 2; in the
        // acknowledgement they are 2 and 7. Values have to be copied by member, never by position.
        ExpectDeclared(PBCafeBusinessStatusNotify::Fields::kCount == 3, "PBCafeBusinessStatusNotify", "field count");
        ExpectDeclared(FieldIs<PBCafeBusinessStatusNotify, 0, 1, &PBCafeBusinessStatusNotify::current_gold, int32_t, Required>(), "PBCafeBusinessStatusNotify.current_gold", "number, member, kind or mark");
        ExpectDeclared(fresh.current_gold == 0, "PBCafeBusinessStatusNotify.current_gold", "initial value");
        ExpectDeclared(FieldIs<PBCafeBusinessStatusNotify, 1, 2, &PBCafeBusinessStatusNotify::current_exp, int32_t, Plain>(), "PBCafeBusinessStatusNotify.current_exp", "number, member, kind or mark");
        ExpectDeclared(fresh.current_exp == 0, "PBCafeBusinessStatusNotify.current_exp", "initial value");
        // PBItemDis is also the element type of the items lists in PBCafeCustomerPayNotify and
        // PBCafeBusiness. The field number differs each time, 3 here and 6 in the other two.
        ExpectDeclared(FieldIs<PBCafeBusinessStatusNotify, 2, 3, &PBCafeBusinessStatusNotify::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBCafeBusinessStatusNotify.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBCafeBusinessStatusNotify.items", "initial value");
    }
    {
        const PBCafeOpenNotify fresh;
        ExpectDeclared(PBCafeOpenNotify::Fields::kCount == 1, "PBCafeOpenNotify", "field count");
        // A Required bool still starts at false. Setting it deliberately matters, because a
        // forgotten assignment looks like a valid closed state.
        ExpectDeclared(FieldIs<PBCafeOpenNotify, 0, 1, &PBCafeOpenNotify::is_open, bool, Required>(), "PBCafeOpenNotify.is_open", "number, member, kind or mark");
        ExpectDeclared(fresh.is_open == false, "PBCafeOpenNotify.is_open", "initial value");
    }
    {
        const PBCafeMainStatusNotify fresh;
        ExpectDeclared(PBCafeMainStatusNotify::Fields::kCount == 1, "PBCafeMainStatusNotify", "field count");
        // The unsigned type is part of what is checked. The comparison with 0 below would hold for
        // int32_t as well, so it is the uint32_t argument here that would catch a change of
        // signedness.
        ExpectDeclared(FieldIs<PBCafeMainStatusNotify, 0, 1, &PBCafeMainStatusNotify::ret, uint32_t, Required>(), "PBCafeMainStatusNotify.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PBCafeMainStatusNotify.ret", "initial value");
    }
    {
        const PBCafeGetGoldREQ fresh;
        // This record and the three after it carry no fields. Each has its own block and its own
        // name in the message, so a field added to one is reported for that record and not for the
        // group.
        ExpectDeclared(PBCafeGetGoldREQ::Fields::kCount == 0, "PBCafeGetGoldREQ", "field count");
    }
    {
        const PBCafeGetGoldACK fresh;
        ExpectDeclared(PBCafeGetGoldACK::Fields::kCount == 0, "PBCafeGetGoldACK", "field count");
    }
    {
        const PBCafePopularEQR fresh;
        ExpectDeclared(PBCafePopularEQR::Fields::kCount == 0, "PBCafePopularEQR", "field count");
    }
    {
        const PBCafePopularACK fresh;
        ExpectDeclared(PBCafePopularACK::Fields::kCount == 0, "PBCafePopularACK", "field count");
    }
    {
        const PBCafeCustomerPayNotify fresh;
        // The six fields are four Required single values followed by two Plain lists. In this
        // record, as throughout the test, lists are never marked Required; an empty list is an
        // ordinary state.
        ExpectDeclared(PBCafeCustomerPayNotify::Fields::kCount == 6, "PBCafeCustomerPayNotify", "field count");
        ExpectDeclared(FieldIs<PBCafeCustomerPayNotify, 0, 1, &PBCafeCustomerPayNotify::customerId, int32_t, Required>(), "PBCafeCustomerPayNotify.customerId", "number, member, kind or mark");
        ExpectDeclared(fresh.customerId == 0, "PBCafeCustomerPayNotify.customerId", "initial value");
        // The bool sits between int32_t members that convert to and from it implicitly. Naming the
        // type bool here guards against a change that assignments elsewhere would accept without
        // complaint.
        ExpectDeclared(FieldIs<PBCafeCustomerPayNotify, 1, 2, &PBCafeCustomerPayNotify::customer_evaluate, bool, Required>(), "PBCafeCustomerPayNotify.customer_evaluate", "number, member, kind or mark");
        ExpectDeclared(fresh.customer_evaluate == false, "PBCafeCustomerPayNotify.customer_evaluate", "initial value");
        ExpectDeclared(FieldIs<PBCafeCustomerPayNotify, 2, 3, &PBCafeCustomerPayNotify::customer_gold, int32_t, Required>(), "PBCafeCustomerPayNotify.customer_gold", "number, member, kind or mark");
        ExpectDeclared(fresh.customer_gold == 0, "PBCafeCustomerPayNotify.customer_gold", "initial value");
        ExpectDeclared(FieldIs<PBCafeCustomerPayNotify, 3, 4, &PBCafeCustomerPayNotify::customer_exp, int32_t, Required>(), "PBCafeCustomerPayNotify.customer_exp", "number, member, kind or mark");
        ExpectDeclared(fresh.customer_exp == 0, "PBCafeCustomerPayNotify.customer_exp", "initial value");
        // Each element is a PBCafeOrder, whose layout is checked in the next block. One payment
        // can thus refer to several order lines, or to none, which is how a new record starts.
        ExpectDeclared(FieldIs<PBCafeCustomerPayNotify, 4, 5, &PBCafeCustomerPayNotify::order, std::vector<std::shared_ptr<PBCafeOrder>>, Plain>(), "PBCafeCustomerPayNotify.order", "number, member, kind or mark");
        ExpectDeclared(fresh.order.empty(), "PBCafeCustomerPayNotify.order", "initial value");
        ExpectDeclared(FieldIs<PBCafeCustomerPayNotify, 5, 6, &PBCafeCustomerPayNotify::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBCafeCustomerPayNotify.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBCafeCustomerPayNotify.items", "initial value");
    }
    {
        const PBCafeOrder fresh;
        // The four fields are all Required int32_t with a starting value of 0. Type, mark and
        // initial value are the same for each, so only the member pointer and number can show that
        // two of them, such as num and price, were exchanged.
        ExpectDeclared(PBCafeOrder::Fields::kCount == 4, "PBCafeOrder", "field count");
        ExpectDeclared(FieldIs<PBCafeOrder, 0, 1, &PBCafeOrder::group, int32_t, Required>(), "PBCafeOrder.group", "number, member, kind or mark");
        ExpectDeclared(fresh.group == 0, "PBCafeOrder.group", "initial value");
        ExpectDeclared(FieldIs<PBCafeOrder, 1, 2, &PBCafeOrder::id, int32_t, Required>(), "PBCafeOrder.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBCafeOrder.id", "initial value");
        ExpectDeclared(FieldIs<PBCafeOrder, 2, 3, &PBCafeOrder::num, int32_t, Required>(), "PBCafeOrder.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBCafeOrder.num", "initial value");
        ExpectDeclared(FieldIs<PBCafeOrder, 3, 4, &PBCafeOrder::price, int32_t, Required>(), "PBCafeOrder.price", "number, member, kind or mark");
        ExpectDeclared(fresh.price == 0, "PBCafeOrder.price", "initial value");
    }
    {
        const PBCafeBusiness fresh;
        ExpectDeclared(PBCafeBusiness::Fields::kCount == 6, "PBCafeBusiness", "field count");
        // The single-value fields of this record are uint32_t, unlike the int32_t used in
        // PBCafeOrder. Subtracting one from another wraps instead of going negative: 5 minus 7
        // gives 4294967294. Compare invalid_time and valid_time before taking their difference.
        ExpectDeclared(FieldIs<PBCafeBusiness, 0, 1, &PBCafeBusiness::valid_time, uint32_t, Required>(), "PBCafeBusiness.valid_time", "number, member, kind or mark");
        ExpectDeclared(fresh.valid_time == 0, "PBCafeBusiness.valid_time", "initial value");
        ExpectDeclared(FieldIs<PBCafeBusiness, 1, 2, &PBCafeBusiness::invalid_time, uint32_t, Required>(), "PBCafeBusiness.invalid_time", "number, member, kind or mark");
        ExpectDeclared(fresh.invalid_time == 0, "PBCafeBusiness.invalid_time", "initial value");
        ExpectDeclared(FieldIs<PBCafeBusiness, 2, 3, &PBCafeBusiness::income, uint32_t, Required>(), "PBCafeBusiness.income", "number, member, kind or mark");
        ExpectDeclared(fresh.income == 0, "PBCafeBusiness.income", "initial value");
        // This list starts a three-level structure: customer holds PBCustomerRecord elements, and
        // each of those has a record list of PBCustomerFood. The two inner types are checked in
        // the two blocks that follow.
        ExpectDeclared(FieldIs<PBCafeBusiness, 3, 4, &PBCafeBusiness::customer, std::vector<std::shared_ptr<PBCustomerRecord>>, Plain>(), "PBCafeBusiness.customer", "number, member, kind or mark");
        ExpectDeclared(fresh.customer.empty(), "PBCafeBusiness.customer", "initial value");
        // A Plain number follows the Required ones after a list, so marks here cannot be inferred
        // from the type: income and exp are both uint32_t but marked differently.
        ExpectDeclared(FieldIs<PBCafeBusiness, 4, 5, &PBCafeBusiness::exp, uint32_t, Plain>(), "PBCafeBusiness.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "PBCafeBusiness.exp", "initial value");
        ExpectDeclared(FieldIs<PBCafeBusiness, 5, 6, &PBCafeBusiness::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBCafeBusiness.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBCafeBusiness.items", "initial value");
    }
    {
        const PBCustomerRecord fresh;
        ExpectDeclared(PBCustomerRecord::Fields::kCount == 4, "PBCustomerRecord", "field count");
        ExpectDeclared(FieldIs<PBCustomerRecord, 0, 1, &PBCustomerRecord::id, uint32_t, Required>(), "PBCustomerRecord.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBCustomerRecord.id", "initial value");
        ExpectDeclared(FieldIs<PBCustomerRecord, 1, 2, &PBCustomerRecord::amount, uint32_t, Required>(), "PBCustomerRecord.amount", "number, member, kind or mark");
        ExpectDeclared(fresh.amount == 0, "PBCustomerRecord.amount", "initial value");
        // The mark is Plain although the neighbouring amount is Required. Both read 0 in a new
        // record, so code looking only at the value sees no difference between them.
        ExpectDeclared(FieldIs<PBCustomerRecord, 2, 3, &PBCustomerRecord::bad_amount, uint32_t, Plain>(), "PBCustomerRecord.bad_amount", "number, member, kind or mark");
        ExpectDeclared(fresh.bad_amount == 0, "PBCustomerRecord.bad_amount", "initial value");
        // The member is called record but is a list, as the vector type shows. It starts empty, so
        // a PBCustomerRecord can hold an amount while listing no foods.
        ExpectDeclared(FieldIs<PBCustomerRecord, 3, 4, &PBCustomerRecord::record, std::vector<std::shared_ptr<PBCustomerFood>>, Plain>(), "PBCustomerRecord.record", "number, member, kind or mark");
        ExpectDeclared(fresh.record.empty(), "PBCustomerRecord.record", "initial value");
    }
    {
        const PBCustomerFood fresh;
        ExpectDeclared(PBCustomerFood::Fields::kCount == 3, "PBCustomerFood", "field count");
        // PBCafeOrder also has a Required group at number 1, but there it is int32_t. Comparing
        // the two directly mixes signedness: an int32_t of -1 converts to 4294967295 before the
        // comparison.
        ExpectDeclared(FieldIs<PBCustomerFood, 0, 1, &PBCustomerFood::group, uint32_t, Required>(), "PBCustomerFood.group", "number, member, kind or mark");
        ExpectDeclared(fresh.group == 0, "PBCustomerFood.group", "initial value");
        ExpectDeclared(FieldIs<PBCustomerFood, 1, 2, &PBCustomerFood::amount, uint32_t, Required>(), "PBCustomerFood.amount", "number, member, kind or mark");
        ExpectDeclared(fresh.amount == 0, "PBCustomerFood.amount", "initial value");
        ExpectDeclared(FieldIs<PBCustomerFood, 2, 3, &PBCustomerFood::money, uint32_t, Required>(), "PBCustomerFood.money", "number, member, kind or mark");
        ExpectDeclared(fresh.money == 0, "PBCustomerFood.money", "initial value");
    }
    {
        const PBCafeDecorSaveREQ fresh;
        // Request and acknowledgement use the same three members with the same numbers, types and
        // marks, yet they are separate C++ types with separate field lists. A change to one does
        // not follow into the other, so both blocks need editing when the layout changes.
        ExpectDeclared(PBCafeDecorSaveREQ::Fields::kCount == 3, "PBCafeDecorSaveREQ", "field count");
        ExpectDeclared(FieldIs<PBCafeDecorSaveREQ, 0, 1, &PBCafeDecorSaveREQ::areaId, int32_t, Required>(), "PBCafeDecorSaveREQ.areaId", "number, member, kind or mark");
        ExpectDeclared(fresh.areaId == 0, "PBCafeDecorSaveREQ.areaId", "initial value");
        ExpectDeclared(FieldIs<PBCafeDecorSaveREQ, 1, 2, &PBCafeDecorSaveREQ::placeId, int32_t, Required>(), "PBCafeDecorSaveREQ.placeId", "number, member, kind or mark");
        ExpectDeclared(fresh.placeId == 0, "PBCafeDecorSaveREQ.placeId", "initial value");
        ExpectDeclared(FieldIs<PBCafeDecorSaveREQ, 2, 3, &PBCafeDecorSaveREQ::ornamentId, int32_t, Required>(), "PBCafeDecorSaveREQ.ornamentId", "number, member, kind or mark");
        ExpectDeclared(fresh.ornamentId == 0, "PBCafeDecorSaveREQ.ornamentId", "initial value");
    }
    {
        const PBCafeDecorSaveACK fresh;
        ExpectDeclared(PBCafeDecorSaveACK::Fields::kCount == 3, "PBCafeDecorSaveACK", "field count");
        ExpectDeclared(FieldIs<PBCafeDecorSaveACK, 0, 1, &PBCafeDecorSaveACK::areaId, int32_t, Required>(), "PBCafeDecorSaveACK.areaId", "number, member, kind or mark");
        ExpectDeclared(fresh.areaId == 0, "PBCafeDecorSaveACK.areaId", "initial value");
        ExpectDeclared(FieldIs<PBCafeDecorSaveACK, 1, 2, &PBCafeDecorSaveACK::placeId, int32_t, Required>(), "PBCafeDecorSaveACK.placeId", "number, member, kind or mark");
        ExpectDeclared(fresh.placeId == 0, "PBCafeDecorSaveACK.placeId", "initial value");
        // The last of the three values repeated from the request layout. Since all of them are
        // Required int32_t, the member pointer is what ties number 3 to ornamentId and not to
        // placeId.
        ExpectDeclared(FieldIs<PBCafeDecorSaveACK, 2, 3, &PBCafeDecorSaveACK::ornamentId, int32_t, Required>(), "PBCafeDecorSaveACK.ornamentId", "number, member, kind or mark");
        ExpectDeclared(fresh.ornamentId == 0, "PBCafeDecorSaveACK.ornamentId", "initial value");
    }
    {
        const PBCafeReplaceDecorREQ fresh;
        // The six fields are two triples in the same order: area, place and ornament at numbers 1
        // to 3, then the replaced counterparts at 4 to 6. The counterpart of a field is always
        // three numbers further on, as with placeId at 2 and replacedPlaceId at 5.
        ExpectDeclared(PBCafeReplaceDecorREQ::Fields::kCount == 6, "PBCafeReplaceDecorREQ", "field count");
        ExpectDeclared(FieldIs<PBCafeReplaceDecorREQ, 0, 1, &PBCafeReplaceDecorREQ::areaId, int32_t, Required>(), "PBCafeReplaceDecorREQ.areaId", "number, member, kind or mark");
        ExpectDeclared(fresh.areaId == 0, "PBCafeReplaceDecorREQ.areaId", "initial value");
        ExpectDeclared(FieldIs<PBCafeReplaceDecorREQ, 1, 2, &PBCafeReplaceDecorREQ::placeId, int32_t, Required>(), "PBCafeReplaceDecorREQ.placeId", "number, member, kind or mark");
        ExpectDeclared(fresh.placeId == 0, "PBCafeReplaceDecorREQ.placeId", "initial value");
        ExpectDeclared(FieldIs<PBCafeReplaceDecorREQ, 2, 3, &PBCafeReplaceDecorREQ::ornamentId, int32_t, Required>(), "PBCafeReplaceDecorREQ.ornamentId", "number, member, kind or mark");
        ExpectDeclared(fresh.ornamentId == 0, "PBCafeReplaceDecorREQ.ornamentId", "initial value");
        // The second triple begins here. Its members have the same type, mark and starting value
        // as the first, so mixing the two up would be visible only through the member pointer and
        // the number.
        ExpectDeclared(FieldIs<PBCafeReplaceDecorREQ, 3, 4, &PBCafeReplaceDecorREQ::replacedAreaId, int32_t, Required>(), "PBCafeReplaceDecorREQ.replacedAreaId", "number, member, kind or mark");
        ExpectDeclared(fresh.replacedAreaId == 0, "PBCafeReplaceDecorREQ.replacedAreaId", "initial value");
        ExpectDeclared(FieldIs<PBCafeReplaceDecorREQ, 4, 5, &PBCafeReplaceDecorREQ::replacedPlaceId, int32_t, Required>(), "PBCafeReplaceDecorREQ.replacedPlaceId", "number, member, kind or mark");
        ExpectDeclared(fresh.replacedPlaceId == 0, "PBCafeReplaceDecorREQ.replacedPlaceId", "initial value");
        ExpectDeclared(FieldIs<PBCafeReplaceDecorREQ, 5, 6, &PBCafeReplaceDecorREQ::replacedOrnamentId, int32_t, Required>(), "PBCafeReplaceDecorREQ.replacedOrnamentId", "number, member, kind or mark");
        ExpectDeclared(fresh.replacedOrnamentId == 0, "PBCafeReplaceDecorREQ.replacedOrnamentId", "initial value");
    }
    {
        const PBCafeReplaceDecorACK fresh;
        // The acknowledgement mirrors the six-field request exactly, again as a type of its own.
        // Its checks are written out in full so that a divergence between the two is attributed to
        // the right side.
        ExpectDeclared(PBCafeReplaceDecorACK::Fields::kCount == 6, "PBCafeReplaceDecorACK", "field count");
        ExpectDeclared(FieldIs<PBCafeReplaceDecorACK, 0, 1, &PBCafeReplaceDecorACK::areaId, int32_t, Required>(), "PBCafeReplaceDecorACK.areaId", "number, member, kind or mark");
        ExpectDeclared(fresh.areaId == 0, "PBCafeReplaceDecorACK.areaId", "initial value");
        ExpectDeclared(FieldIs<PBCafeReplaceDecorACK, 1, 2, &PBCafeReplaceDecorACK::placeId, int32_t, Required>(), "PBCafeReplaceDecorACK.placeId", "number, member, kind or mark");
        ExpectDeclared(fresh.placeId == 0, "PBCafeReplaceDecorACK.placeId", "initial value");
        ExpectDeclared(FieldIs<PBCafeReplaceDecorACK, 2, 3, &PBCafeReplaceDecorACK::ornamentId, int32_t, Required>(), "PBCafeReplaceDecorACK.ornamentId", "number, member, kind or mark");
        ExpectDeclared(fresh.ornamentId == 0, "PBCafeReplaceDecorACK.ornamentId", "initial value");
        ExpectDeclared(FieldIs<PBCafeReplaceDecorACK, 3, 4, &PBCafeReplaceDecorACK::replacedAreaId, int32_t, Required>(), "PBCafeReplaceDecorACK.replacedAreaId", "number, member, kind or mark");
        ExpectDeclared(fresh.replacedAreaId == 0, "PBCafeReplaceDecorACK.replacedAreaId", "initial value");
        ExpectDeclared(FieldIs<PBCafeReplaceDecorACK, 4, 5, &PBCafeReplaceDecorACK::replacedPlaceId, int32_t, Required>(), "PBCafeReplaceDecorACK.replacedPlaceId", "number, member, kind or mark");
        ExpectDeclared(fresh.replacedPlaceId == 0, "PBCafeReplaceDecorACK.replacedPlaceId", "initial value");
        ExpectDeclared(FieldIs<PBCafeReplaceDecorACK, 5, 6, &PBCafeReplaceDecorACK::replacedOrnamentId, int32_t, Required>(), "PBCafeReplaceDecorACK.replacedOrnamentId", "number, member, kind or mark");
        ExpectDeclared(fresh.replacedOrnamentId == 0, "PBCafeReplaceDecorACK.replacedOrnamentId", "initial value");
    }
    {
        const PBCafeDecorUnlockAreaREQ fresh;
        ExpectDeclared(PBCafeDecorUnlockAreaREQ::Fields::kCount == 1, "PBCafeDecorUnlockAreaREQ", "field count");
        ExpectDeclared(FieldIs<PBCafeDecorUnlockAreaREQ, 0, 1, &PBCafeDecorUnlockAreaREQ::areaId, int32_t, Required>(), "PBCafeDecorUnlockAreaREQ.areaId", "number, member, kind or mark");
        ExpectDeclared(fresh.areaId == 0, "PBCafeDecorUnlockAreaREQ.areaId", "initial value");
    }
    {
        const PBCafeDecorUnlockAreaACK fresh;
        // The acknowledgement does not echo the areaId from the request, unlike the decor save
        // pair, whose acknowledgement repeats every member. Code handling it cannot read from it
        // which area was meant.
        ExpectDeclared(PBCafeDecorUnlockAreaACK::Fields::kCount == 0, "PBCafeDecorUnlockAreaACK", "field count");
    }
    {
        const PBCafeDecorUnlockPlaceREQ fresh;
        // Unlocking a place takes two keys where unlocking an area takes one. A place id is
        // accompanied by its areaId, matching the way Place objects are nested inside an Area.
        ExpectDeclared(PBCafeDecorUnlockPlaceREQ::Fields::kCount == 2, "PBCafeDecorUnlockPlaceREQ", "field count");
        ExpectDeclared(FieldIs<PBCafeDecorUnlockPlaceREQ, 0, 1, &PBCafeDecorUnlockPlaceREQ::areaId, int32_t, Required>(), "PBCafeDecorUnlockPlaceREQ.areaId", "number, member, kind or mark");
        ExpectDeclared(fresh.areaId == 0, "PBCafeDecorUnlockPlaceREQ.areaId", "initial value");
        ExpectDeclared(FieldIs<PBCafeDecorUnlockPlaceREQ, 1, 2, &PBCafeDecorUnlockPlaceREQ::placeId, int32_t, Required>(), "PBCafeDecorUnlockPlaceREQ.placeId", "number, member, kind or mark");
        ExpectDeclared(fresh.placeId == 0, "PBCafeDecorUnlockPlaceREQ.placeId", "initial value");
    }
    {
        const PBCafeDecorUnlockPlaceACK fresh;
        ExpectDeclared(PBCafeDecorUnlockPlaceACK::Fields::kCount == 0, "PBCafeDecorUnlockPlaceACK", "field count");
    }
    {
        const PBCafeDecorUnlockNOTIFY fresh;
        ExpectDeclared(PBCafeDecorUnlockNOTIFY::Fields::kCount == 2, "PBCafeDecorUnlockNOTIFY", "field count");
        // The flag is an int32_t and not a bool, so the declaration allows more than two values.
        // It is Required, and a new record shows 0.
        ExpectDeclared(FieldIs<PBCafeDecorUnlockNOTIFY, 0, 1, &PBCafeDecorUnlockNOTIFY::flag, int32_t, Required>(), "PBCafeDecorUnlockNOTIFY.flag", "number, member, kind or mark");
        ExpectDeclared(fresh.flag == 0, "PBCafeDecorUnlockNOTIFY.flag", "initial value");
        // This reuses the Area type nested in PBCafeData, held as one pointer instead of a list.
        // Its places come along with it, so changes to Area or Place affect this record too.
        ExpectDeclared(FieldIs<PBCafeDecorUnlockNOTIFY, 1, 2, &PBCafeDecorUnlockNOTIFY::area, std::shared_ptr<PBCafeData::Area>, Plain>(), "PBCafeDecorUnlockNOTIFY.area", "number, member, kind or mark");
        // The pointer starts null and its mark is Plain, so a receiver should be prepared for the
        // flag arriving without an area to follow.
        ExpectDeclared(fresh.area == nullptr, "PBCafeDecorUnlockNOTIFY.area", "initial value");
    }
    {
        const PBCafeOrnamentRecycleNOTIFY fresh;
        ExpectDeclared(PBCafeOrnamentRecycleNOTIFY::Fields::kCount == 1, "PBCafeOrnamentRecycleNOTIFY", "field count");
        // The name is singular but the field is a list of int32_t, so one notification can carry
        // several ids. A new record carries none.
        ExpectDeclared(FieldIs<PBCafeOrnamentRecycleNOTIFY, 0, 1, &PBCafeOrnamentRecycleNOTIFY::ornamentId, std::vector<int32_t>, Plain>(), "PBCafeOrnamentRecycleNOTIFY.ornamentId", "number, member, kind or mark");
        ExpectDeclared(fresh.ornamentId.empty(), "PBCafeOrnamentRecycleNOTIFY.ornamentId", "initial value");
    }
    {
        const PBCafeEquipment fresh;
        ExpectDeclared(PBCafeEquipment::Fields::kCount == 4, "PBCafeEquipment", "field count");
        // This member name comes back in the equipment requests further down, each time as a
        // Required int32_t at number 1. It is a different value from equipmentId in the next slot,
        // which has the same type, mark and starting value and is easily confused with it.
        ExpectDeclared(FieldIs<PBCafeEquipment, 0, 1, &PBCafeEquipment::eGroupId, int32_t, Required>(), "PBCafeEquipment.eGroupId", "number, member, kind or mark");
        ExpectDeclared(fresh.eGroupId == 0, "PBCafeEquipment.eGroupId", "initial value");
        ExpectDeclared(FieldIs<PBCafeEquipment, 1, 2, &PBCafeEquipment::equipmentId, int32_t, Required>(), "PBCafeEquipment.equipmentId", "number, member, kind or mark");
        ExpectDeclared(fresh.equipmentId == 0, "PBCafeEquipment.equipmentId", "initial value");
        // The two remaining fields are Plain, while both ids before them are Required. A new
        // record has recipeId 0, and the type offers no separate null state for having no recipe.
        ExpectDeclared(FieldIs<PBCafeEquipment, 2, 3, &PBCafeEquipment::recipeId, int32_t, Plain>(), "PBCafeEquipment.recipeId", "number, member, kind or mark");
        ExpectDeclared(fresh.recipeId == 0, "PBCafeEquipment.recipeId", "initial value");
        // The timestamp is unsigned while the ids in this record are signed. As with other
        // uint32_t values, subtracting a later time from an earlier one wraps to a large positive
        // number.
        ExpectDeclared(FieldIs<PBCafeEquipment, 3, 4, &PBCafeEquipment::endTimestamp, uint32_t, Plain>(), "PBCafeEquipment.endTimestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.endTimestamp == 0, "PBCafeEquipment.endTimestamp", "initial value");
    }
    {
        const PBCafeUnlockEquipmentREQ fresh;
        ExpectDeclared(PBCafeUnlockEquipmentREQ::Fields::kCount == 1, "PBCafeUnlockEquipmentREQ", "field count");
        ExpectDeclared(FieldIs<PBCafeUnlockEquipmentREQ, 0, 1, &PBCafeUnlockEquipmentREQ::eGroupId, int32_t, Required>(), "PBCafeUnlockEquipmentREQ.eGroupId", "number, member, kind or mark");
        ExpectDeclared(fresh.eGroupId == 0, "PBCafeUnlockEquipmentREQ.eGroupId", "initial value");
    }
    {
        const PBCafeUnlockEquipmentACK fresh;
        ExpectDeclared(PBCafeUnlockEquipmentACK::Fields::kCount == 1, "PBCafeUnlockEquipmentACK", "field count");
        // The result is a whole PBCafeEquipment, not single changed values. The acknowledgements
        // for upgrading, researching, accelerating and fetching a result have this same single
        // field, so common handling is possible, though the types are unrelated in C++ as far as
        // these checks go.
        ExpectDeclared(FieldIs<PBCafeUnlockEquipmentACK, 0, 1, &PBCafeUnlockEquipmentACK::equipment, std::shared_ptr<PBCafeEquipment>, Plain>(), "PBCafeUnlockEquipmentACK.equipment", "number, member, kind or mark");
        ExpectDeclared(fresh.equipment == nullptr, "PBCafeUnlockEquipmentACK.equipment", "initial value");
    }
    {
        const PBCafeUpgradeEquipmentREQ fresh;
        // The upgrade request has the same layout as the unlock request: one Required eGroupId.
        // Two records with equal fields remain distinct types, so the check has to be repeated and
        // cannot be shared between them.
        ExpectDeclared(PBCafeUpgradeEquipmentREQ::Fields::kCount == 1, "PBCafeUpgradeEquipmentREQ", "field count");
        ExpectDeclared(FieldIs<PBCafeUpgradeEquipmentREQ, 0, 1, &PBCafeUpgradeEquipmentREQ::eGroupId, int32_t, Required>(), "PBCafeUpgradeEquipmentREQ.eGroupId", "number, member, kind or mark");
        ExpectDeclared(fresh.eGroupId == 0, "PBCafeUpgradeEquipmentREQ.eGroupId", "initial value");
    }
    {
        const PBCafeUpgradeEquipmentACK fresh;
        ExpectDeclared(PBCafeUpgradeEquipmentACK::Fields::kCount == 1, "PBCafeUpgradeEquipmentACK", "field count");
        ExpectDeclared(FieldIs<PBCafeUpgradeEquipmentACK, 0, 1, &PBCafeUpgradeEquipmentACK::equipment, std::shared_ptr<PBCafeEquipment>, Plain>(), "PBCafeUpgradeEquipmentACK.equipment", "number, member, kind or mark");
        ExpectDeclared(fresh.equipment == nullptr, "PBCafeUpgradeEquipmentACK.equipment", "initial value");
    }
    {
        const PBCafeRecipeResearchREQ fresh;
        ExpectDeclared(PBCafeRecipeResearchREQ::Fields::kCount == 2, "PBCafeRecipeResearchREQ", "field count");
        ExpectDeclared(FieldIs<PBCafeRecipeResearchREQ, 0, 1, &PBCafeRecipeResearchREQ::eGroupId, int32_t, Required>(), "PBCafeRecipeResearchREQ.eGroupId", "number, member, kind or mark");
        ExpectDeclared(fresh.eGroupId == 0, "PBCafeRecipeResearchREQ.eGroupId", "initial value");
        // Among the equipment requests this one alone names a recipe. It is Required here, while
        // the recipeId stored in PBCafeEquipment is Plain, so the two fields have different marks
        // despite their common name.
        ExpectDeclared(FieldIs<PBCafeRecipeResearchREQ, 1, 2, &PBCafeRecipeResearchREQ::recipeId, int32_t, Required>(), "PBCafeRecipeResearchREQ.recipeId", "number, member, kind or mark");
        ExpectDeclared(fresh.recipeId == 0, "PBCafeRecipeResearchREQ.recipeId", "initial value");
    }
    {
        const PBCafeRecipeResearchACK fresh;
        ExpectDeclared(PBCafeRecipeResearchACK::Fields::kCount == 1, "PBCafeRecipeResearchACK", "field count");
        ExpectDeclared(FieldIs<PBCafeRecipeResearchACK, 0, 1, &PBCafeRecipeResearchACK::equipment, std::shared_ptr<PBCafeEquipment>, Plain>(), "PBCafeRecipeResearchACK.equipment", "number, member, kind or mark");
        ExpectDeclared(fresh.equipment == nullptr, "PBCafeRecipeResearchACK.equipment", "initial value");
    }
    {
        const PBCafeAccelerateResearchREQ fresh;
        ExpectDeclared(PBCafeAccelerateResearchREQ::Fields::kCount == 1, "PBCafeAccelerateResearchREQ", "field count");
        // Accelerating names just the equipment group, without repeating the recipeId that the
        // research request carried.
        ExpectDeclared(FieldIs<PBCafeAccelerateResearchREQ, 0, 1, &PBCafeAccelerateResearchREQ::eGroupId, int32_t, Required>(), "PBCafeAccelerateResearchREQ.eGroupId", "number, member, kind or mark");
        ExpectDeclared(fresh.eGroupId == 0, "PBCafeAccelerateResearchREQ.eGroupId", "initial value");
    }
    {
        const PBCafeAccelerateResearchACK fresh;
        ExpectDeclared(PBCafeAccelerateResearchACK::Fields::kCount == 1, "PBCafeAccelerateResearchACK", "field count");
        ExpectDeclared(FieldIs<PBCafeAccelerateResearchACK, 0, 1, &PBCafeAccelerateResearchACK::equipment, std::shared_ptr<PBCafeEquipment>, Plain>(), "PBCafeAccelerateResearchACK.equipment", "number, member, kind or mark");
        ExpectDeclared(fresh.equipment == nullptr, "PBCafeAccelerateResearchACK.equipment", "initial value");
    }
    {
        const PBCafeGetResearchResultREQ fresh;
        ExpectDeclared(PBCafeGetResearchResultREQ::Fields::kCount == 1, "PBCafeGetResearchResultREQ", "field count");
        ExpectDeclared(FieldIs<PBCafeGetResearchResultREQ, 0, 1, &PBCafeGetResearchResultREQ::eGroupId, int32_t, Required>(), "PBCafeGetResearchResultREQ.eGroupId", "number, member, kind or mark");
        ExpectDeclared(fresh.eGroupId == 0, "PBCafeGetResearchResultREQ.eGroupId", "initial value");
    }
    {
        const PBCafeGetResearchResultACK fresh;
        ExpectDeclared(PBCafeGetResearchResultACK::Fields::kCount == 1, "PBCafeGetResearchResultACK", "field count");
        ExpectDeclared(FieldIs<PBCafeGetResearchResultACK, 0, 1, &PBCafeGetResearchResultACK::equipment, std::shared_ptr<PBCafeEquipment>, Plain>(), "PBCafeGetResearchResultACK.equipment", "number, member, kind or mark");
        // A null pointer is the starting state in this acknowledgement as in the other equipment
        // ones. Shared handling code has to cover null once for all five.
        ExpectDeclared(fresh.equipment == nullptr, "PBCafeGetResearchResultACK.equipment", "initial value");
    }
    {
        const PBCafeFood fresh;
        // The five fields use three different marks: two Required, two Plain and one with an
        // explicit default. The marks have to be kept in that order when the list is edited.
        ExpectDeclared(PBCafeFood::Fields::kCount == 5, "PBCafeFood", "field count");
        ExpectDeclared(FieldIs<PBCafeFood, 0, 1, &PBCafeFood::fGroupId, int32_t, Required>(), "PBCafeFood.fGroupId", "number, member, kind or mark");
        ExpectDeclared(fresh.fGroupId == 0, "PBCafeFood.fGroupId", "initial value");
        ExpectDeclared(FieldIs<PBCafeFood, 1, 2, &PBCafeFood::foodId, int32_t, Required>(), "PBCafeFood.foodId", "number, member, kind or mark");
        ExpectDeclared(fresh.foodId == 0, "PBCafeFood.foodId", "initial value");
        // From here on the counters are Plain. A new food shows proficiency 0 and madeTimes 0, the
        // same values that would be there if zero had been assigned.
        ExpectDeclared(FieldIs<PBCafeFood, 2, 3, &PBCafeFood::proficiency, int32_t, Plain>(), "PBCafeFood.proficiency", "number, member, kind or mark");
        ExpectDeclared(fresh.proficiency == 0, "PBCafeFood.proficiency", "initial value");
        ExpectDeclared(FieldIs<PBCafeFood, 3, 4, &PBCafeFood::madeTimes, int32_t, Plain>(), "PBCafeFood.madeTimes", "number, member, kind or mark");
        ExpectDeclared(fresh.madeTimes == 0, "PBCafeFood.madeTimes", "initial value");
        // This field alone in the test uses the Default mark, which carries its value as a
        // template argument. The enum value is thus part of the declaration being compared, and
        // changing the default means updating this argument as well as the comparison below.
        ExpectDeclared(FieldIs<PBCafeFood, 4, 5, &PBCafeFood::status, PBEFoodStatus, Default<PBEFoodStatus::NEW>>(), "PBCafeFood.status", "number, member, kind or mark");
        // The default is written in two places, as the mark's argument and as the member's
        // initializer. This line checks the second, so a declaration saying NEW while the member
        // starts with another status would be noticed.
        ExpectDeclared(fresh.status == PBEFoodStatus::NEW, "PBCafeFood.status", "initial value");
    }
    {
        const PBCafeFoodReadREQ fresh;
        ExpectDeclared(PBCafeFoodReadREQ::Fields::kCount == 1, "PBCafeFoodReadREQ", "field count");
        // The request sends complete PBCafeFood objects, not a list of ids. Each element therefore
        // brings the Required foodId and fGroupId with it, and its status starts at NEW unless it
        // is assigned.
        ExpectDeclared(FieldIs<PBCafeFoodReadREQ, 0, 1, &PBCafeFoodReadREQ::foods, std::vector<std::shared_ptr<PBCafeFood>>, Plain>(), "PBCafeFoodReadREQ.foods", "number, member, kind or mark");
        ExpectDeclared(fresh.foods.empty(), "PBCafeFoodReadREQ.foods", "initial value");
    }
    {
        const PBCafeFoodReadACK fresh;
        ExpectDeclared(PBCafeFoodReadACK::Fields::kCount == 0, "PBCafeFoodReadACK", "field count");
    }
    {
        const PBCafeMenuFood fresh;
        ExpectDeclared(PBCafeMenuFood::Fields::kCount == 2, "PBCafeMenuFood", "field count");
        // A menu entry refers to a food through fGroupId, the member name that PBCafeFood also has
        // at number 1. It does not carry a foodId, so the specific food has to come from
        // elsewhere.
        ExpectDeclared(FieldIs<PBCafeMenuFood, 0, 1, &PBCafeMenuFood::fGroupId, int32_t, Required>(), "PBCafeMenuFood.fGroupId", "number, member, kind or mark");
        ExpectDeclared(fresh.fGroupId == 0, "PBCafeMenuFood.fGroupId", "initial value");
        ExpectDeclared(FieldIs<PBCafeMenuFood, 1, 2, &PBCafeMenuFood::type, int32_t, Plain>(), "PBCafeMenuFood.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "PBCafeMenuFood.type", "initial value");
    }
    {
        const PBCafeSaveMenuREQ fresh;
        ExpectDeclared(PBCafeSaveMenuREQ::Fields::kCount == 1, "PBCafeSaveMenuREQ", "field count");
        // The menu is sent as a list of the same element type that PBCafeData holds under number
        // 14; here the list is number 1. An empty list is what a new request contains, and it is
        // not distinguishable from a menu left unset.
        ExpectDeclared(FieldIs<PBCafeSaveMenuREQ, 0, 1, &PBCafeSaveMenuREQ::menu, std::vector<std::shared_ptr<PBCafeMenuFood>>, Plain>(), "PBCafeSaveMenuREQ.menu", "number, member, kind or mark");
        ExpectDeclared(fresh.menu.empty(), "PBCafeSaveMenuREQ.menu", "initial value");
    }
    {
        const PBCafeSaveMenuACK fresh;
        ExpectDeclared(PBCafeSaveMenuACK::Fields::kCount == 2, "PBCafeSaveMenuACK", "field count");
        // The two lists have the same type, mark and empty start, so exchanging them would change
        // the meaning without any type error. The member pointers fix the order: failed is number
        // 1 and succeed is number 2.
        ExpectDeclared(FieldIs<PBCafeSaveMenuACK, 0, 1, &PBCafeSaveMenuACK::failed, std::vector<std::shared_ptr<PBCafeMenuFood>>, Plain>(), "PBCafeSaveMenuACK.failed", "number, member, kind or mark");
        ExpectDeclared(fresh.failed.empty(), "PBCafeSaveMenuACK.failed", "initial value");
        ExpectDeclared(FieldIs<PBCafeSaveMenuACK, 1, 2, &PBCafeSaveMenuACK::succeed, std::vector<std::shared_ptr<PBCafeMenuFood>>, Plain>(), "PBCafeSaveMenuACK.succeed", "number, member, kind or mark");
        ExpectDeclared(fresh.succeed.empty(), "PBCafeSaveMenuACK.succeed", "initial value");
    }
    {
        const PBRecipeAddNOTIFY fresh;
        ExpectDeclared(PBRecipeAddNOTIFY::Fields::kCount == 2, "PBRecipeAddNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBRecipeAddNOTIFY, 0, 1, &PBRecipeAddNOTIFY::id, int32_t, Required>(), "PBRecipeAddNOTIFY.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBRecipeAddNOTIFY.id", "initial value");
        // The bool is Plain and starts at false, so an added recipe whose tipFlag was never set
        // reads the same as one where it was turned off.
        ExpectDeclared(FieldIs<PBRecipeAddNOTIFY, 1, 2, &PBRecipeAddNOTIFY::tipFlag, bool, Plain>(), "PBRecipeAddNOTIFY.tipFlag", "number, member, kind or mark");
        ExpectDeclared(fresh.tipFlag == false, "PBRecipeAddNOTIFY.tipFlag", "initial value");
    }
    {
        const PBRecipeRemoveNOTIFY fresh;
        ExpectDeclared(PBRecipeRemoveNOTIFY::Fields::kCount == 1, "PBRecipeRemoveNOTIFY", "field count");
        // Slot and number part ways here: the record's only field is at index 0 but has number 2,
        // where the other records use index plus one. The count stays 1, because it counts entries
        // and not the highest number. Do not tidy this to 1, and do not derive a number from an
        // index in shared code.
        ExpectDeclared(FieldIs<PBRecipeRemoveNOTIFY, 0, 2, &PBRecipeRemoveNOTIFY::id, int32_t, Required>(), "PBRecipeRemoveNOTIFY.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBRecipeRemoveNOTIFY.id", "initial value");
    }
    {
        const PBCafeVisitGetREQ fresh;
        ExpectDeclared(PBCafeVisitGetREQ::Fields::kCount == 2, "PBCafeVisitGetREQ", "field count");
        // In this request uid is Required, while the acknowledgement below has a Plain uid under
        // the same number. Both are NullableString, so the mark is the difference to preserve.
        ExpectDeclared(FieldIs<PBCafeVisitGetREQ, 0, 1, &PBCafeVisitGetREQ::uid, NullableString, Required>(), "PBCafeVisitGetREQ.uid", "number, member, kind or mark");
        // Being Required, uid starts at std::nullopt, as PBCafeData.name does. A request built
        // without setting it holds no string, which code can test for before sending.
        ExpectDeclared(fresh.uid == std::nullopt, "PBCafeVisitGetREQ.uid", "initial value");
        ExpectDeclared(FieldIs<PBCafeVisitGetREQ, 1, 2, &PBCafeVisitGetREQ::sceneFrom, NullableString, Plain>(), "PBCafeVisitGetREQ.sceneFrom", "number, member, kind or mark");
        // A Plain string starts holding a string, where a Required one starts at std::nullopt.
        // Testing this member for std::nullopt would therefore not reveal that it was left
        // unassigned.
        ExpectDeclared(fresh.sceneFrom == "", "PBCafeVisitGetREQ.sceneFrom", "initial value");
    }
    {
        const PBCafeVisitGetACK fresh;
        ExpectDeclared(PBCafeVisitGetACK::Fields::kCount == 3, "PBCafeVisitGetACK", "field count");
        ExpectDeclared(FieldIs<PBCafeVisitGetACK, 0, 1, &PBCafeVisitGetACK::uid, NullableString, Plain>(), "PBCafeVisitGetACK.uid", "number, member, kind or mark");
        // The start value follows the Plain mark and differs from that of uid in the request.
        // Moving this field to Required without reconsidering its initializer would break the
        // pairing that the string fields in this test keep.
        ExpectDeclared(fresh.uid == "", "PBCafeVisitGetACK.uid", "initial value");
        // A visit carries PBCafeVisitData and not the PBCafeData used by PBCafeGetACK, although
        // both members are named cafe. The pointers are not interchangeable, and this one is
        // number 2 instead of 1.
        ExpectDeclared(FieldIs<PBCafeVisitGetACK, 1, 2, &PBCafeVisitGetACK::cafe, std::shared_ptr<PBCafeVisitData>, Plain>(), "PBCafeVisitGetACK.cafe", "number, member, kind or mark");
        ExpectDeclared(fresh.cafe == nullptr, "PBCafeVisitGetACK.cafe", "initial value");
        ExpectDeclared(FieldIs<PBCafeVisitGetACK, 2, 3, &PBCafeVisitGetACK::sceneFrom, NullableString, Plain>(), "PBCafeVisitGetACK.sceneFrom", "number, member, kind or mark");
        ExpectDeclared(fresh.sceneFrom == "", "PBCafeVisitGetACK.sceneFrom", "initial value");
    }
    {
        const PBCafeVisitData fresh;
        // All eleven fields are Plain, whereas PBCafeData marks most of its fields Required. A
        // record in its starting state is thus entirely made of empty, zero, false or null values
        // and one string.
        ExpectDeclared(PBCafeVisitData::Fields::kCount == 11, "PBCafeVisitData", "field count");
        // The visit view reuses the Area type nested in PBCafeData, so both views describe
        // decoration in the same form. The list is number 1 here and number 6 there.
        ExpectDeclared(FieldIs<PBCafeVisitData, 0, 1, &PBCafeVisitData::areas, std::vector<std::shared_ptr<PBCafeData::Area>>, Plain>(), "PBCafeVisitData.areas", "number, member, kind or mark");
        ExpectDeclared(fresh.areas.empty(), "PBCafeVisitData.areas", "initial value");
        // The level members in this record are named with Lv, and their counterparts in PBCafeData
        // with Level. They also differ in number and mark: delicacyLv is 2 and Plain,
        // delicacyLevel is 9 and Required.
        ExpectDeclared(FieldIs<PBCafeVisitData, 1, 2, &PBCafeVisitData::delicacyLv, int32_t, Plain>(), "PBCafeVisitData.delicacyLv", "number, member, kind or mark");
        ExpectDeclared(fresh.delicacyLv == 0, "PBCafeVisitData.delicacyLv", "initial value");
        ExpectDeclared(FieldIs<PBCafeVisitData, 2, 3, &PBCafeVisitData::popularityLv, int32_t, Plain>(), "PBCafeVisitData.popularityLv", "number, member, kind or mark");
        ExpectDeclared(fresh.popularityLv == 0, "PBCafeVisitData.popularityLv", "initial value");
        ExpectDeclared(FieldIs<PBCafeVisitData, 3, 4, &PBCafeVisitData::luxuryLv, int32_t, Plain>(), "PBCafeVisitData.luxuryLv", "number, member, kind or mark");
        ExpectDeclared(fresh.luxuryLv == 0, "PBCafeVisitData.luxuryLv", "initial value");
        ExpectDeclared(FieldIs<PBCafeVisitData, 4, 5, &PBCafeVisitData::cafeLv, int32_t, Plain>(), "PBCafeVisitData.cafeLv", "number, member, kind or mark");
        ExpectDeclared(fresh.cafeLv == 0, "PBCafeVisitData.cafeLv", "initial value");
        ExpectDeclared(FieldIs<PBCafeVisitData, 5, 6, &PBCafeVisitData::liked, bool, Plain>(), "PBCafeVisitData.liked", "number, member, kind or mark");
        ExpectDeclared(fresh.liked == false, "PBCafeVisitData.liked", "initial value");
        ExpectDeclared(FieldIs<PBCafeVisitData, 6, 7, &PBCafeVisitData::userName, NullableString, Plain>(), "PBCafeVisitData.userName", "number, member, kind or mark");
        ExpectDeclared(fresh.userName == "", "PBCafeVisitData.userName", "initial value");
        // This is the one pointer field of the record, between a string and a bool that both hold
        // a value from the start. It begins null and has to be tested before use, even when the
        // rest of the record can be read directly.
        ExpectDeclared(FieldIs<PBCafeVisitData, 7, 8, &PBCafeVisitData::prayCard, std::shared_ptr<PBItem>, Plain>(), "PBCafeVisitData.prayCard", "number, member, kind or mark");
        ExpectDeclared(fresh.prayCard == nullptr, "PBCafeVisitData.prayCard", "initial value");
        ExpectDeclared(FieldIs<PBCafeVisitData, 8, 9, &PBCafeVisitData::isPrayForFree, bool, Plain>(), "PBCafeVisitData.isPrayForFree", "number, member, kind or mark");
        ExpectDeclared(fresh.isPrayForFree == false, "PBCafeVisitData.isPrayForFree", "initial value");
        // The two counters at the end are int32_t and separate from the bools liked and
        // isPrayForFree. Setting one of those bools does not touch a counter, since these are
        // independent members.
        ExpectDeclared(FieldIs<PBCafeVisitData, 9, 10, &PBCafeVisitData::likeAndPrayTimes, int32_t, Plain>(), "PBCafeVisitData.likeAndPrayTimes", "number, member, kind or mark");
        ExpectDeclared(fresh.likeAndPrayTimes == 0, "PBCafeVisitData.likeAndPrayTimes", "initial value");
        ExpectDeclared(FieldIs<PBCafeVisitData, 10, 11, &PBCafeVisitData::prayForFreeTimes, int32_t, Plain>(), "PBCafeVisitData.prayForFreeTimes", "number, member, kind or mark");
        ExpectDeclared(fresh.prayForFreeTimes == 0, "PBCafeVisitData.prayForFreeTimes", "initial value");
    }
    {
        const PBInterview fresh;
        ExpectDeclared(PBInterview::Fields::kCount == 2, "PBInterview", "field count");
        // Even the id is Plain here, in contrast to the Required id of PBRecipeAddNOTIFY and
        // PBCafePropertyUpdateNOTIFY. The habit of treating an id as Required does not hold for
        // this record.
        ExpectDeclared(FieldIs<PBInterview, 0, 1, &PBInterview::id, int32_t, Plain>(), "PBInterview.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBInterview.id", "initial value");
        ExpectDeclared(FieldIs<PBInterview, 1, 2, &PBInterview::interviewVal, int32_t, Plain>(), "PBInterview.interviewVal", "number, member, kind or mark");
        ExpectDeclared(fresh.interviewVal == 0, "PBInterview.interviewVal", "initial value");
    }
    {
        const PBInterviewUpdateNOTIFY fresh;
        ExpectDeclared(PBInterviewUpdateNOTIFY::Fields::kCount == 1, "PBInterviewUpdateNOTIFY", "field count");
        // The member name is singular, but several PBInterview entries can travel in one update. A
        // new notification has none, and its elements are pointers, so each may in principle be
        // null.
        ExpectDeclared(FieldIs<PBInterviewUpdateNOTIFY, 0, 1, &PBInterviewUpdateNOTIFY::interview, std::vector<std::shared_ptr<PBInterview>>, Plain>(), "PBInterviewUpdateNOTIFY.interview", "number, member, kind or mark");
        ExpectDeclared(fresh.interview.empty(), "PBInterviewUpdateNOTIFY.interview", "initial value");
    }
}

}  // namespace
