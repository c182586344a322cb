// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/RoleMessages.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Default-constructs records of the role message family one after another and holds their compiled
// field tables against values written out by hand. Every block works alone on its own fresh
// object: it checks the field count first, then usually takes the fields in table order, pairing a
// FieldIs check of the table entry with a check of what the untouched member holds. Results go
// through ExpectDeclared, whose two strings name the record or field and the aspect checked. No
// block depends on another, so blocks can be reordered, but a change to a record's declaration
// must be matched in its own block.
TEST(RecordDeclarations, RoleMessages) {
    {
        // Nothing is assigned to this object, so the value checks see exactly what construction
        // left. Being const, it also makes the compiler reject a record whose plain numeric member
        // has neither an initializer nor a constructor that sets it.
        const PBRoleInfoNOTIFY fresh;
        // The total comes from three runs of numbers: 1 to 18 gives 18 fields, 100 to 109 gives 10
        // and 200 to 202 gives 3, so 18 + 10 + 3 = 31. The field checks below touch only the
        // entries they name; this count is what notices an extra entry appended after index 30.
        ExpectDeclared(PBRoleInfoNOTIFY::Fields::kCount == 31, "PBRoleInfoNOTIFY", "field count");
        // The arguments after the record are the zero-based position in the table, the field
        // number, the member, its kind and its mark. Here position 0 carries number 1. Renaming
        // the member stops this line from compiling, while the label string is plain text and has
        // to be changed by hand. The four aspects share one message, so a failure does not say
        // which of them differs.
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 0, 1, &PBRoleInfoNOTIFY::uid, NullableString, Plain>(), "PBRoleInfoNOTIFY.uid", "number, member, kind or mark");
        // A Plain string starts as present but empty. That is a different state from an absent
        // string, which this test compares with std::nullopt for the required signature of
        // PBSetSignatureREQ.
        ExpectDeclared(fresh.uid == "", "PBRoleInfoNOTIFY.uid", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 1, 2, &PBRoleInfoNOTIFY::name, NullableString, Plain>(), "PBRoleInfoNOTIFY.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "PBRoleInfoNOTIFY.name", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 2, 3, &PBRoleInfoNOTIFY::signature, NullableString, Plain>(), "PBRoleInfoNOTIFY.signature", "number, member, kind or mark");
        ExpectDeclared(fresh.signature == "", "PBRoleInfoNOTIFY.signature", "initial value");
        // Default<1> carries the initial value inside the mark, so the number 1 is stated twice:
        // here for the table entry and in the next check for the member itself. Changing one side
        // of the declaration without the other makes one of the two checks fail.
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 3, 4, &PBRoleInfoNOTIFY::level, uint32_t, Default<1>>(), "PBRoleInfoNOTIFY.level", "number, member, kind or mark");
        // The only starting value other than zero, empty or null among the first 18 fields. Code
        // that reads level from a record nobody filled in sees 1, not 0.
        ExpectDeclared(fresh.level == 1, "PBRoleInfoNOTIFY.level", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 4, 5, &PBRoleInfoNOTIFY::exp, uint32_t, Plain>(), "PBRoleInfoNOTIFY.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "PBRoleInfoNOTIFY.exp", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 5, 6, &PBRoleInfoNOTIFY::yuanbao, uint32_t, Plain>(), "PBRoleInfoNOTIFY.yuanbao", "number, member, kind or mark");
        ExpectDeclared(fresh.yuanbao == 0, "PBRoleInfoNOTIFY.yuanbao", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 6, 7, &PBRoleInfoNOTIFY::cash, uint32_t, Plain>(), "PBRoleInfoNOTIFY.cash", "number, member, kind or mark");
        ExpectDeclared(fresh.cash == 0, "PBRoleInfoNOTIFY.cash", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 7, 8, &PBRoleInfoNOTIFY::coin, uint32_t, Plain>(), "PBRoleInfoNOTIFY.coin", "number, member, kind or mark");
        ExpectDeclared(fresh.coin == 0, "PBRoleInfoNOTIFY.coin", "initial value");
        // A nested record is held through a shared_ptr, so copying the outer record shares the
        // same PBResourceData instead of duplicating it. A change made through one copy is then
        // visible through the other.
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 8, 9, &PBRoleInfoNOTIFY::stamina, std::shared_ptr<PBResourceData>, Plain>(), "PBRoleInfoNOTIFY.stamina", "number, member, kind or mark");
        // Construction allocates no nested record. Code reading stamina has to test the pointer
        // before using it, because a default-built role info has nothing behind it.
        ExpectDeclared(fresh.stamina == nullptr, "PBRoleInfoNOTIFY.stamina", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 9, 10, &PBRoleInfoNOTIFY::spirit, std::shared_ptr<PBResourceData>, Plain>(), "PBRoleInfoNOTIFY.spirit", "number, member, kind or mark");
        ExpectDeclared(fresh.spirit == nullptr, "PBRoleInfoNOTIFY.spirit", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 10, 11, &PBRoleInfoNOTIFY::area, NullableString, Plain>(), "PBRoleInfoNOTIFY.area", "number, member, kind or mark");
        ExpectDeclared(fresh.area == "", "PBRoleInfoNOTIFY.area", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 11, 12, &PBRoleInfoNOTIFY::register_time, NullableString, Plain>(), "PBRoleInfoNOTIFY.register_time", "number, member, kind or mark");
        ExpectDeclared(fresh.register_time == "", "PBRoleInfoNOTIFY.register_time", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 12, 13, &PBRoleInfoNOTIFY::first_login, bool, Plain>(), "PBRoleInfoNOTIFY.first_login", "number, member, kind or mark");
        // A fresh false cannot be told apart from a false that was assigned, since a bool member
        // has no third state.
        ExpectDeclared(fresh.first_login == false, "PBRoleInfoNOTIFY.first_login", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 13, 14, &PBRoleInfoNOTIFY::jiban, uint32_t, Plain>(), "PBRoleInfoNOTIFY.jiban", "number, member, kind or mark");
        ExpectDeclared(fresh.jiban == 0, "PBRoleInfoNOTIFY.jiban", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 14, 15, &PBRoleInfoNOTIFY::avatar, std::shared_ptr<PBAvatar>, Plain>(), "PBRoleInfoNOTIFY.avatar", "number, member, kind or mark");
        ExpectDeclared(fresh.avatar == nullptr, "PBRoleInfoNOTIFY.avatar", "initial value");
        // The elements are std::string and not NullableString, so an entry in this list can be
        // empty but cannot be absent.
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 15, 16, &PBRoleInfoNOTIFY::handbook_setting, std::vector<std::string>, Plain>(), "PBRoleInfoNOTIFY.handbook_setting", "number, member, kind or mark");
        // Lists are checked with empty() because they have no null state: a list nobody filled and
        // a list filled with zero entries look the same to the reader.
        ExpectDeclared(fresh.handbook_setting.empty(), "PBRoleInfoNOTIFY.handbook_setting", "initial value");
        // This pointer leads to the PBSettingInfo record checked further down. Until one is
        // attached, a role info says nothing about those two flags, which differs from having both
        // of them false.
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 16, 17, &PBRoleInfoNOTIFY::setting, std::shared_ptr<PBSettingInfo>, Plain>(), "PBRoleInfoNOTIFY.setting", "number, member, kind or mark");
        ExpectDeclared(fresh.setting == nullptr, "PBRoleInfoNOTIFY.setting", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 17, 18, &PBRoleInfoNOTIFY::wallpaper, uint32_t, Plain>(), "PBRoleInfoNOTIFY.wallpaper", "number, member, kind or mark");
        ExpectDeclared(fresh.wallpaper == 0, "PBRoleInfoNOTIFY.wallpaper", "initial value");
        // The field number stops following the position here. Positions 0 to 17 carry numbers 1 to
        // 18, then position 18 carries 100. Inserting a field numbered 19 before this one would
        // leave the number 100 alone but move it to position 19, so the 13 position arguments from
        // here to the end of the block would each go up by one and the count would become 32.
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 18, 100, &PBRoleInfoNOTIFY::affinity, uint32_t, Plain>(), "PBRoleInfoNOTIFY.affinity", "number, member, kind or mark");
        ExpectDeclared(fresh.affinity == 0, "PBRoleInfoNOTIFY.affinity", "initial value");
        // From number 100 to 109 the fields come in pairs, a Plain amount starting at 0 followed
        // by a level marked Default<1>. The even number holds the amount and the odd one the
        // level, for example 100 for affinity and 101 for affinityLevel.
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 19, 101, &PBRoleInfoNOTIFY::affinityLevel, uint32_t, Default<1>>(), "PBRoleInfoNOTIFY.affinityLevel", "number, member, kind or mark");
        ExpectDeclared(fresh.affinityLevel == 1, "PBRoleInfoNOTIFY.affinityLevel", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 20, 102, &PBRoleInfoNOTIFY::operation, uint32_t, Plain>(), "PBRoleInfoNOTIFY.operation", "number, member, kind or mark");
        ExpectDeclared(fresh.operation == 0, "PBRoleInfoNOTIFY.operation", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 21, 103, &PBRoleInfoNOTIFY::operationLevel, uint32_t, Default<1>>(), "PBRoleInfoNOTIFY.operationLevel", "number, member, kind or mark");
        ExpectDeclared(fresh.operationLevel == 1, "PBRoleInfoNOTIFY.operationLevel", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 22, 104, &PBRoleInfoNOTIFY::charm, uint32_t, Plain>(), "PBRoleInfoNOTIFY.charm", "number, member, kind or mark");
        ExpectDeclared(fresh.charm == 0, "PBRoleInfoNOTIFY.charm", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 23, 105, &PBRoleInfoNOTIFY::charmLevel, uint32_t, Default<1>>(), "PBRoleInfoNOTIFY.charmLevel", "number, member, kind or mark");
        // Together with the next two pairs this keeps the rule that a level beside an amount
        // starts at 1 while the amount starts at 0. Declaring such a level as Plain would fail the
        // mark check, and dropping its initializer would fail this one.
        ExpectDeclared(fresh.charmLevel == 1, "PBRoleInfoNOTIFY.charmLevel", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 24, 106, &PBRoleInfoNOTIFY::cooking, uint32_t, Plain>(), "PBRoleInfoNOTIFY.cooking", "number, member, kind or mark");
        ExpectDeclared(fresh.cooking == 0, "PBRoleInfoNOTIFY.cooking", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 25, 107, &PBRoleInfoNOTIFY::cookingLevel, uint32_t, Default<1>>(), "PBRoleInfoNOTIFY.cookingLevel", "number, member, kind or mark");
        ExpectDeclared(fresh.cookingLevel == 1, "PBRoleInfoNOTIFY.cookingLevel", "initial value");
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 26, 108, &PBRoleInfoNOTIFY::eloquence, uint32_t, Plain>(), "PBRoleInfoNOTIFY.eloquence", "number, member, kind or mark");
        ExpectDeclared(fresh.eloquence == 0, "PBRoleInfoNOTIFY.eloquence", "initial value");
        // Last entry of the run that began at 100. Within the run the number is the position plus
        // 82, so 27 + 82 = 109.
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 27, 109, &PBRoleInfoNOTIFY::eloquenceLevel, uint32_t, Default<1>>(), "PBRoleInfoNOTIFY.eloquenceLevel", "number, member, kind or mark");
        ExpectDeclared(fresh.eloquenceLevel == 1, "PBRoleInfoNOTIFY.eloquenceLevel", "initial value");
        // Second jump in the numbering, from 109 to 200, while the position moves on by one to 28.
        // Position and number must therefore be read separately and never derived from each other
        // in this record.
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 28, 200, &PBRoleInfoNOTIFY::tutorial_cur_order, uint32_t, Plain>(), "PBRoleInfoNOTIFY.tutorial_cur_order", "number, member, kind or mark");
        ExpectDeclared(fresh.tutorial_cur_order == 0, "PBRoleInfoNOTIFY.tutorial_cur_order", "initial value");
        // The list holds shared pointers, so its elements are shared when the list is copied, and
        // the vector type itself does not stop an element from being null.
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 29, 201, &PBRoleInfoNOTIFY::tutorial_trigger_state_list, std::vector<std::shared_ptr<TutorialTriggerState>>, Plain>(), "PBRoleInfoNOTIFY.tutorial_trigger_state_list", "number, member, kind or mark");
        ExpectDeclared(fresh.tutorial_trigger_state_list.empty(), "PBRoleInfoNOTIFY.tutorial_trigger_state_list", "initial value");
        // The one signed number in this record; the other numeric fields are uint32_t. Changing it
        // to unsigned would keep the initial value check passing, since 0 is the same in both, and
        // only the kind given here would show the difference.
        ExpectDeclared(FieldIs<PBRoleInfoNOTIFY, 30, 202, &PBRoleInfoNOTIFY::screenOrientation, int32_t, Plain>(), "PBRoleInfoNOTIFY.screenOrientation", "number, member, kind or mark");
        ExpectDeclared(fresh.screenOrientation == 0, "PBRoleInfoNOTIFY.screenOrientation", "initial value");
    }
    {
        const PBResourceData fresh;
        // With five fields the positions run from 0 to 4 and the numbers from 1 to 5, without the
        // gaps seen in PBRoleInfoNOTIFY.
        ExpectDeclared(PBResourceData::Fields::kCount == 5, "PBResourceData", "field count");
        // Required belongs to the table entry and leaves no trace in a uint32_t member. The next
        // check finds the same 0 that a Plain number would hold, so only this line tells the two
        // marks apart.
        ExpectDeclared(FieldIs<PBResourceData, 0, 1, &PBResourceData::type, uint32_t, Required>(), "PBResourceData.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "PBResourceData.type", "initial value");
        ExpectDeclared(FieldIs<PBResourceData, 1, 2, &PBResourceData::id, uint32_t, Required>(), "PBResourceData.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBResourceData.id", "initial value");
        ExpectDeclared(FieldIs<PBResourceData, 2, 3, &PBResourceData::value, uint32_t, Required>(), "PBResourceData.value", "number, member, kind or mark");
        ExpectDeclared(fresh.value == 0, "PBResourceData.value", "initial value");
        // The marks change here: the first three fields are Required, this one and the next are
        // Plain. Moving a field across that boundary alters the mark without altering its starting
        // value.
        ExpectDeclared(FieldIs<PBResourceData, 3, 4, &PBResourceData::timestamp, uint32_t, Plain>(), "PBResourceData.timestamp", "number, member, kind or mark");
        ExpectDeclared(fresh.timestamp == 0, "PBResourceData.timestamp", "initial value");
        ExpectDeclared(FieldIs<PBResourceData, 4, 5, &PBResourceData::today_buy_times, uint32_t, Plain>(), "PBResourceData.today_buy_times", "number, member, kind or mark");
        ExpectDeclared(fresh.today_buy_times == 0, "PBResourceData.today_buy_times", "initial value");
    }
    {
        const PBUpdateResourceNOTIFY fresh;
        ExpectDeclared(PBUpdateResourceNOTIFY::Fields::kCount == 1, "PBUpdateResourceNOTIFY", "field count");
        // The same PBResourceData that PBRoleInfoNOTIFY holds singly for stamina and spirit
        // appears here as a list, so one message can carry several of them or none.
        ExpectDeclared(FieldIs<PBUpdateResourceNOTIFY, 0, 1, &PBUpdateResourceNOTIFY::resource, std::vector<std::shared_ptr<PBResourceData>>, Plain>(), "PBUpdateResourceNOTIFY.resource", "number, member, kind or mark");
        ExpectDeclared(fresh.resource.empty(), "PBUpdateResourceNOTIFY.resource", "initial value");
    }
    {
        const PBPlayerLevelNOTIFY fresh;
        ExpectDeclared(PBPlayerLevelNOTIFY::Fields::kCount == 2, "PBPlayerLevelNOTIFY", "field count");
        // This level is Plain, whereas the field of the same name in PBRoleInfoNOTIFY is
        // Default<1>. The two declarations are independent and should not be aligned just because
        // the names match.
        ExpectDeclared(FieldIs<PBPlayerLevelNOTIFY, 0, 1, &PBPlayerLevelNOTIFY::level, uint32_t, Plain>(), "PBPlayerLevelNOTIFY.level", "number, member, kind or mark");
        // A fresh object gives 0 here but 1 for PBRoleInfoNOTIFY.level, so the two cannot be
        // compared as equal starting states.
        ExpectDeclared(fresh.level == 0, "PBPlayerLevelNOTIFY.level", "initial value");
        ExpectDeclared(FieldIs<PBPlayerLevelNOTIFY, 1, 2, &PBPlayerLevelNOTIFY::exp, uint32_t, Plain>(), "PBPlayerLevelNOTIFY.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "PBPlayerLevelNOTIFY.exp", "initial value");
    }
    {
        const PBPropertyNOTIFY fresh;
        ExpectDeclared(PBPropertyNOTIFY::Fields::kCount == 1, "PBPropertyNOTIFY", "field count");
        // The element type is nested inside the message class, so it has to be written with its
        // outer name. Its own fields are checked in the following block, because this line only
        // fixes the type of the list.
        ExpectDeclared(FieldIs<PBPropertyNOTIFY, 0, 1, &PBPropertyNOTIFY::property, std::vector<std::shared_ptr<PBPropertyNOTIFY::Property>>, Plain>(), "PBPropertyNOTIFY.property", "number, member, kind or mark");
        ExpectDeclared(fresh.property.empty(), "PBPropertyNOTIFY.property", "initial value");
    }
    {
        // The nested record has a field table of its own, separate from that of the enclosing
        // message: the outer count is 1 and this one is 3.
        const PBPropertyNOTIFY::Property fresh;
        ExpectDeclared(PBPropertyNOTIFY::Property::Fields::kCount == 3, "PBPropertyNOTIFY.Property", "field count");
        // The three numbers in this record are signed, unlike the uint32_t fields of
        // PBPropertyAward below. Copying type from one to the other converts between signed and
        // unsigned, which turns a negative value into a large positive one.
        ExpectDeclared(FieldIs<PBPropertyNOTIFY::Property, 0, 1, &PBPropertyNOTIFY::Property::type, int32_t, Required>(), "PBPropertyNOTIFY.Property.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "PBPropertyNOTIFY.Property.type", "initial value");
        ExpectDeclared(FieldIs<PBPropertyNOTIFY::Property, 1, 2, &PBPropertyNOTIFY::Property::exp, int32_t, Required>(), "PBPropertyNOTIFY.Property.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "PBPropertyNOTIFY.Property.exp", "initial value");
        ExpectDeclared(FieldIs<PBPropertyNOTIFY::Property, 2, 3, &PBPropertyNOTIFY::Property::level, int32_t, Required>(), "PBPropertyNOTIFY.Property.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "PBPropertyNOTIFY.Property.level", "initial value");
    }
    {
        const PBPropertyAward fresh;
        ExpectDeclared(PBPropertyAward::Fields::kCount == 3, "PBPropertyAward", "field count");
        // The label and the first field resemble PBPropertyNOTIFY.Property, but the kind is
        // unsigned and the second and third members are others, so a table entry cannot be carried
        // over from one record to the other.
        ExpectDeclared(FieldIs<PBPropertyAward, 0, 1, &PBPropertyAward::type, uint32_t, Required>(), "PBPropertyAward.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "PBPropertyAward.type", "initial value");
        ExpectDeclared(FieldIs<PBPropertyAward, 1, 2, &PBPropertyAward::value, uint32_t, Required>(), "PBPropertyAward.value", "number, member, kind or mark");
        ExpectDeclared(fresh.value == 0, "PBPropertyAward.value", "initial value");
        ExpectDeclared(FieldIs<PBPropertyAward, 2, 3, &PBPropertyAward::up_level, uint32_t, Required>(), "PBPropertyAward.up_level", "number, member, kind or mark");
        ExpectDeclared(fresh.up_level == 0, "PBPropertyAward.up_level", "initial value");
    }
    {
        const PBSettingInfo fresh;
        ExpectDeclared(PBSettingInfo::Fields::kCount == 2, "PBSettingInfo", "field count");
        // Both flags are Plain and start false, so a default-built PBSettingInfo is equal to one
        // where both flags were switched off on purpose.
        ExpectDeclared(FieldIs<PBSettingInfo, 0, 1, &PBSettingInfo::nameIdentification, bool, Plain>(), "PBSettingInfo.nameIdentification", "number, member, kind or mark");
        ExpectDeclared(fresh.nameIdentification == false, "PBSettingInfo.nameIdentification", "initial value");
        ExpectDeclared(FieldIs<PBSettingInfo, 1, 2, &PBSettingInfo::phoneIdentification, bool, Plain>(), "PBSettingInfo.phoneIdentification", "number, member, kind or mark");
        ExpectDeclared(fresh.phoneIdentification == false, "PBSettingInfo.phoneIdentification", "initial value");
    }
    {
        const TutorialTriggerState fresh;
        ExpectDeclared(TutorialTriggerState::Fields::kCount == 2, "TutorialTriggerState", "field count");
        // Both fields of this list element are Required, while the list holding the elements in
        // PBRoleInfoNOTIFY is Plain. The list may thus stay empty, and the requirement applies to
        // an element once there is one.
        ExpectDeclared(FieldIs<TutorialTriggerState, 0, 1, &TutorialTriggerState::trigger_id, uint32_t, Required>(), "TutorialTriggerState.trigger_id", "number, member, kind or mark");
        ExpectDeclared(fresh.trigger_id == 0, "TutorialTriggerState.trigger_id", "initial value");
        ExpectDeclared(FieldIs<TutorialTriggerState, 1, 2, &TutorialTriggerState::trigger_state, uint32_t, Required>(), "TutorialTriggerState.trigger_state", "number, member, kind or mark");
        ExpectDeclared(fresh.trigger_state == 0, "TutorialTriggerState.trigger_state", "initial value");
    }
    {
        const PBSetRoleNameREQ fresh;
        ExpectDeclared(PBSetRoleNameREQ::Fields::kCount == 1, "PBSetRoleNameREQ", "field count");
        // The name is Plain here, so it starts as an empty string. The signature request below has
        // the same shape of one string but is marked Required, and that changes the starting value
        // too.
        ExpectDeclared(FieldIs<PBSetRoleNameREQ, 0, 1, &PBSetRoleNameREQ::name, NullableString, Plain>(), "PBSetRoleNameREQ.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "PBSetRoleNameREQ.name", "initial value");
    }
    {
        const PBSetRoleNameACK fresh;
        ExpectDeclared(PBSetRoleNameACK::Fields::kCount == 1, "PBSetRoleNameACK", "field count");
        // The reply repeats the field of the request with the same number, kind and mark, but it
        // is a separate type with a separate table, so a change to one leaves the other as it was.
        ExpectDeclared(FieldIs<PBSetRoleNameACK, 0, 1, &PBSetRoleNameACK::name, NullableString, Plain>(), "PBSetRoleNameACK.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "PBSetRoleNameACK.name", "initial value");
    }
    {
        const PBSetSignatureREQ fresh;
        ExpectDeclared(PBSetSignatureREQ::Fields::kCount == 1, "PBSetSignatureREQ", "field count");
        // The only string in this test marked Required. For strings the mark goes together with a
        // different starting state, as the next check shows, which is not the case for required
        // numbers.
        ExpectDeclared(FieldIs<PBSetSignatureREQ, 0, 1, &PBSetSignatureREQ::signature, NullableString, Required>(), "PBSetSignatureREQ.signature", "number, member, kind or mark");
        // The string starts absent and not empty, so a signature that was never set can be told
        // from one deliberately set to "". Giving the member an empty string as its initializer
        // would remove that difference and fail this check.
        ExpectDeclared(fresh.signature == std::nullopt, "PBSetSignatureREQ.signature", "initial value");
    }
    {
        const PBSetSignatureACK fresh;
        ExpectDeclared(PBSetSignatureACK::Fields::kCount == 2, "PBSetSignatureACK", "field count");
        // Being a required number, ret starts at 0 all the same. Reading 0 from an object built
        // locally therefore does not show that a value was ever stored.
        ExpectDeclared(FieldIs<PBSetSignatureACK, 0, 1, &PBSetSignatureACK::ret, uint32_t, Required>(), "PBSetSignatureACK.ret", "number, member, kind or mark");
        ExpectDeclared(fresh.ret == 0, "PBSetSignatureACK.ret", "initial value");
        ExpectDeclared(FieldIs<PBSetSignatureACK, 1, 2, &PBSetSignatureACK::signature, NullableString, Plain>(), "PBSetSignatureACK.signature", "number, member, kind or mark");
        // Here the signature is Plain and starts as "", in contrast to std::nullopt in the
        // request. Code that moves a signature between the two types has to allow for the absent
        // state on the request side only.
        ExpectDeclared(fresh.signature == "", "PBSetSignatureACK.signature", "initial value");
    }
    {
        const PBAvatar fresh;
        ExpectDeclared(PBAvatar::Fields::kCount == 4, "PBAvatar", "field count");
        // The four numbers in this record are int32_t, while wallpaper in PBRoleInfoNOTIFY and
        // many other numbers in this test are uint32_t. The zero checks pass for either kind, so
        // the signedness is fixed by the FieldIs lines alone.
        ExpectDeclared(FieldIs<PBAvatar, 0, 1, &PBAvatar::type, int32_t, Plain>(), "PBAvatar.type", "number, member, kind or mark");
        ExpectDeclared(fresh.type == 0, "PBAvatar.type", "initial value");
        ExpectDeclared(FieldIs<PBAvatar, 1, 2, &PBAvatar::id, int32_t, Plain>(), "PBAvatar.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBAvatar.id", "initial value");
        ExpectDeclared(FieldIs<PBAvatar, 2, 3, &PBAvatar::cgId, int32_t, Plain>(), "PBAvatar.cgId", "number, member, kind or mark");
        ExpectDeclared(fresh.cgId == 0, "PBAvatar.cgId", "initial value");
        ExpectDeclared(FieldIs<PBAvatar, 3, 4, &PBAvatar::frameId, int32_t, Plain>(), "PBAvatar.frameId", "number, member, kind or mark");
        ExpectDeclared(fresh.frameId == 0, "PBAvatar.frameId", "initial value");
    }
    {
        const PBAvatarSetREQ fresh;
        ExpectDeclared(PBAvatarSetREQ::Fields::kCount == 1, "PBAvatarSetREQ", "field count");
        // The avatar travels as a nested record and not as four loose fields, so the message has
        // one entry and its count stays 1 even if PBAvatar grows.
        ExpectDeclared(FieldIs<PBAvatarSetREQ, 0, 1, &PBAvatarSetREQ::avatar, std::shared_ptr<PBAvatar>, Plain>(), "PBAvatarSetREQ.avatar", "number, member, kind or mark");
        // A request built without attaching an avatar holds a null pointer, not a PBAvatar full of
        // zeros.
        ExpectDeclared(fresh.avatar == nullptr, "PBAvatarSetREQ.avatar", "initial value");
    }
    {
        const PBAvatarSetACK fresh;
        ExpectDeclared(PBAvatarSetACK::Fields::kCount == 1, "PBAvatarSetACK", "field count");
        ExpectDeclared(FieldIs<PBAvatarSetACK, 0, 1, &PBAvatarSetACK::avatar, std::shared_ptr<PBAvatar>, Plain>(), "PBAvatarSetACK.avatar", "number, member, kind or mark");
        ExpectDeclared(fresh.avatar == nullptr, "PBAvatarSetACK.avatar", "initial value");
    }
    {
        const PBSetWallPaperREQ fresh;
        ExpectDeclared(PBSetWallPaperREQ::Fields::kCount == 1, "PBSetWallPaperREQ", "field count");
        // wallpaper is Required with number 1 in this request, but Plain with number 18 in
        // PBRoleInfoNOTIFY. Field numbers and marks belong to one record and say nothing about a
        // member of the same name elsewhere.
        ExpectDeclared(FieldIs<PBSetWallPaperREQ, 0, 1, &PBSetWallPaperREQ::wallpaper, uint32_t, Required>(), "PBSetWallPaperREQ.wallpaper", "number, member, kind or mark");
        ExpectDeclared(fresh.wallpaper == 0, "PBSetWallPaperREQ.wallpaper", "initial value");
    }
    {
        const PBSetWallPaperACK fresh;
        ExpectDeclared(PBSetWallPaperACK::Fields::kCount == 1, "PBSetWallPaperACK", "field count");
        // Same number, kind and mark as in the request, yet checked separately because the reply
        // has its own declaration that could drift on its own.
        ExpectDeclared(FieldIs<PBSetWallPaperACK, 0, 1, &PBSetWallPaperACK::wallpaper, uint32_t, Required>(), "PBSetWallPaperACK.wallpaper", "number, member, kind or mark");
        ExpectDeclared(fresh.wallpaper == 0, "PBSetWallPaperACK.wallpaper", "initial value");
    }
    {
        const PBSetHandBookREQ fresh;
        ExpectDeclared(PBSetHandBookREQ::Fields::kCount == 1, "PBSetHandBookREQ", "field count");
        // The element kind matches handbook_setting in PBRoleInfoNOTIFY, a vector of std::string,
        // so a list can be assigned from one to the other without converting its elements.
        ExpectDeclared(FieldIs<PBSetHandBookREQ, 0, 1, &PBSetHandBookREQ::list, std::vector<std::string>, Plain>(), "PBSetHandBookREQ.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBSetHandBookREQ.list", "initial value");
    }
    {
        const PBSetHandBookACK fresh;
        ExpectDeclared(PBSetHandBookACK::Fields::kCount == 1, "PBSetHandBookACK", "field count");
        ExpectDeclared(FieldIs<PBSetHandBookACK, 0, 1, &PBSetHandBookACK::list, std::vector<std::string>, Plain>(), "PBSetHandBookACK.list", "number, member, kind or mark");
        ExpectDeclared(fresh.list.empty(), "PBSetHandBookACK.list", "initial value");
    }
    {
        const PBSettingREQ fresh;
        ExpectDeclared(PBSettingREQ::Fields::kCount == 2, "PBSettingREQ", "field count");
        // The two flags sit directly in the request instead of inside a nested PBSettingInfo. As a
        // result there is no pointer to test, but also no way to see from the members that a flag
        // was left out: it just reads false.
        ExpectDeclared(FieldIs<PBSettingREQ, 0, 1, &PBSettingREQ::nameIdentification, bool, Plain>(), "PBSettingREQ.nameIdentification", "number, member, kind or mark");
        ExpectDeclared(fresh.nameIdentification == false, "PBSettingREQ.nameIdentification", "initial value");
        ExpectDeclared(FieldIs<PBSettingREQ, 1, 2, &PBSettingREQ::phoneIdentification, bool, Plain>(), "PBSettingREQ.phoneIdentification", "number, member, kind or mark");
        ExpectDeclared(fresh.phoneIdentification == false, "PBSettingREQ.phoneIdentification", "initial value");
    }
    {
        const PBSettingACK fresh;
        ExpectDeclared(PBSettingACK::Fields::kCount == 2, "PBSettingACK", "field count");
        // The flags keep the order and numbers they have in PBSettingInfo and in the request: 1
        // for nameIdentification, 2 for phoneIdentification. Both are bool and start false, so the
        // value checks would not notice them being swapped; the member given to FieldIs does.
        ExpectDeclared(FieldIs<PBSettingACK, 0, 1, &PBSettingACK::nameIdentification, bool, Plain>(), "PBSettingACK.nameIdentification", "number, member, kind or mark");
        ExpectDeclared(fresh.nameIdentification == false, "PBSettingACK.nameIdentification", "initial value");
        ExpectDeclared(FieldIs<PBSettingACK, 1, 2, &PBSettingACK::phoneIdentification, bool, Plain>(), "PBSettingACK.phoneIdentification", "number, member, kind or mark");
        ExpectDeclared(fresh.phoneIdentification == false, "PBSettingACK.phoneIdentification", "initial value");
    }
    {
        const PBItem fresh;
        ExpectDeclared(PBItem::Fields::kCount == 5, "PBItem", "field count");
        // The first four fields are Required numbers and the fifth is a Plain pointer. Those four
        // start at 0 in a fresh item despite the mark, so the starting values alone do not reveal
        // which fields have to be supplied.
        ExpectDeclared(FieldIs<PBItem, 0, 1, &PBItem::sid, uint32_t, Required>(), "PBItem.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBItem.sid", "initial value");
        ExpectDeclared(FieldIs<PBItem, 1, 2, &PBItem::itemType, uint32_t, Required>(), "PBItem.itemType", "number, member, kind or mark");
        ExpectDeclared(fresh.itemType == 0, "PBItem.itemType", "initial value");
        ExpectDeclared(FieldIs<PBItem, 2, 3, &PBItem::id, uint32_t, Required>(), "PBItem.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBItem.id", "initial value");
        ExpectDeclared(FieldIs<PBItem, 3, 4, &PBItem::num, uint32_t, Required>(), "PBItem.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBItem.num", "initial value");
        // The card details hang off the item as an optional nested record. The fields of
        // PBItemCard are Required, but that matters only once a card is attached, since the
        // pointer itself is Plain.
        ExpectDeclared(FieldIs<PBItem, 4, 5, &PBItem::itemCard, std::shared_ptr<PBItemCard>, Plain>(), "PBItem.itemCard", "number, member, kind or mark");
        // An item without a card has a null pointer here, so code must check it before reading
        // level or locked.
        ExpectDeclared(fresh.itemCard == nullptr, "PBItem.itemCard", "initial value");
    }
    {
        const PBItemCard fresh;
        ExpectDeclared(PBItemCard::Fields::kCount == 5, "PBItemCard", "field count");
        ExpectDeclared(FieldIs<PBItemCard, 0, 1, &PBItemCard::upgrade, uint32_t, Required>(), "PBItemCard.upgrade", "number, member, kind or mark");
        ExpectDeclared(fresh.upgrade == 0, "PBItemCard.upgrade", "initial value");
        ExpectDeclared(FieldIs<PBItemCard, 1, 2, &PBItemCard::star, uint32_t, Required>(), "PBItemCard.star", "number, member, kind or mark");
        ExpectDeclared(fresh.star == 0, "PBItemCard.star", "initial value");
        ExpectDeclared(FieldIs<PBItemCard, 2, 3, &PBItemCard::level, uint32_t, Required>(), "PBItemCard.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "PBItemCard.level", "initial value");
        ExpectDeclared(FieldIs<PBItemCard, 3, 4, &PBItemCard::exp, uint32_t, Required>(), "PBItemCard.exp", "number, member, kind or mark");
        ExpectDeclared(fresh.exp == 0, "PBItemCard.exp", "initial value");
        // A Required bool, unlike the Plain flags of the settings records. It still starts false,
        // because the member has no state for a missing value.
        ExpectDeclared(FieldIs<PBItemCard, 4, 5, &PBItemCard::locked, bool, Required>(), "PBItemCard.locked", "number, member, kind or mark");
        ExpectDeclared(fresh.locked == false, "PBItemCard.locked", "initial value");
    }
    {
        const PBItemBagNOTIFY fresh;
        ExpectDeclared(PBItemBagNOTIFY::Fields::kCount == 1, "PBItemBagNOTIFY", "field count");
        // This message and the two after it have the same layout, one list of shared PBItem
        // pointers under number 1. Their contents cannot tell them apart; only the message type
        // does.
        ExpectDeclared(FieldIs<PBItemBagNOTIFY, 0, 1, &PBItemBagNOTIFY::items, std::vector<std::shared_ptr<PBItem>>, Plain>(), "PBItemBagNOTIFY.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBItemBagNOTIFY.items", "initial value");
    }
    {
        const PBItemAddNOTIFY fresh;
        ExpectDeclared(PBItemAddNOTIFY::Fields::kCount == 1, "PBItemAddNOTIFY", "field count");
        ExpectDeclared(FieldIs<PBItemAddNOTIFY, 0, 1, &PBItemAddNOTIFY::items, std::vector<std::shared_ptr<PBItem>>, Plain>(), "PBItemAddNOTIFY.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBItemAddNOTIFY.items", "initial value");
    }
    {
        const PBItemModifyNOTIFY fresh;
        ExpectDeclared(PBItemModifyNOTIFY::Fields::kCount == 1, "PBItemModifyNOTIFY", "field count");
        // Because the elements are the same PBItem type as in the bag and add messages, a field
        // added to PBItem reaches all three without changing their tables or counts.
        ExpectDeclared(FieldIs<PBItemModifyNOTIFY, 0, 1, &PBItemModifyNOTIFY::items, std::vector<std::shared_ptr<PBItem>>, Plain>(), "PBItemModifyNOTIFY.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBItemModifyNOTIFY.items", "initial value");
    }
    {
        const PBItemRemoveNOTIFY fresh;
        ExpectDeclared(PBItemRemoveNOTIFY::Fields::kCount == 1, "PBItemRemoveNOTIFY", "field count");
        // Removal carries plain uint32_t values instead of PBItem pointers, so the elements are
        // copied with the list and there is no null element to guard against.
        ExpectDeclared(FieldIs<PBItemRemoveNOTIFY, 0, 1, &PBItemRemoveNOTIFY::sids, std::vector<uint32_t>, Plain>(), "PBItemRemoveNOTIFY.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "PBItemRemoveNOTIFY.sids", "initial value");
    }
    {
        const PBItemSetAttrREQ fresh;
        ExpectDeclared(PBItemSetAttrREQ::Fields::kCount == 2, "PBItemSetAttrREQ", "field count");
        // The kind is the enum type itself and not uint32_t. Declaring the member as a bare number
        // of the same width would fail here.
        ExpectDeclared(FieldIs<PBItemSetAttrREQ, 0, 1, &PBItemSetAttrREQ::operType, PBE_CardOperation, Required>(), "PBItemSetAttrREQ.operType", "number, member, kind or mark");
        // Comparing with a value-initialized PBE_CardOperation avoids naming a particular
        // operation, so the check keeps its meaning if the names in the enumeration change. A
        // fresh request holds this value without anyone having chosen an operation.
        ExpectDeclared(fresh.operType == PBE_CardOperation{}, "PBItemSetAttrREQ.operType", "initial value");
        ExpectDeclared(FieldIs<PBItemSetAttrREQ, 1, 2, &PBItemSetAttrREQ::sid, uint32_t, Required>(), "PBItemSetAttrREQ.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBItemSetAttrREQ.sid", "initial value");
    }
    {
        const PBItemSetAttrACK fresh;
        ExpectDeclared(PBItemSetAttrACK::Fields::kCount == 2, "PBItemSetAttrACK", "field count");
        // The reply carries the same two fields as the request, so operType and sid can be copied
        // across one to one.
        ExpectDeclared(FieldIs<PBItemSetAttrACK, 0, 1, &PBItemSetAttrACK::operType, PBE_CardOperation, Required>(), "PBItemSetAttrACK.operType", "number, member, kind or mark");
        ExpectDeclared(fresh.operType == PBE_CardOperation{}, "PBItemSetAttrACK.operType", "initial value");
        ExpectDeclared(FieldIs<PBItemSetAttrACK, 1, 2, &PBItemSetAttrACK::sid, uint32_t, Required>(), "PBItemSetAttrACK.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBItemSetAttrACK.sid", "initial value");
    }
    {
        const PBItemDestroyREQ fresh;
        ExpectDeclared(PBItemDestroyREQ::Fields::kCount == 1, "PBItemDestroyREQ", "field count");
        // The request lists bare numbers, whereas the reply below answers with PBItemDis records,
        // so the two lists cannot be assigned to each other.
        ExpectDeclared(FieldIs<PBItemDestroyREQ, 0, 1, &PBItemDestroyREQ::sids, std::vector<uint32_t>, Plain>(), "PBItemDestroyREQ.sids", "number, member, kind or mark");
        ExpectDeclared(fresh.sids.empty(), "PBItemDestroyREQ.sids", "initial value");
    }
    {
        const PBItemDestroyACK fresh;
        ExpectDeclared(PBItemDestroyACK::Fields::kCount == 1, "PBItemDestroyACK", "field count");
        // The elements are PBItemDis, not PBItem. The two share some member names, but PBItemDis
        // has no sid and no card pointer.
        ExpectDeclared(FieldIs<PBItemDestroyACK, 0, 1, &PBItemDestroyACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBItemDestroyACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBItemDestroyACK.items", "initial value");
    }
    {
        const PBItemDis fresh;
        ExpectDeclared(PBItemDis::Fields::kCount == 4, "PBItemDis", "field count");
        ExpectDeclared(FieldIs<PBItemDis, 0, 1, &PBItemDis::category, uint32_t, Required>(), "PBItemDis.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBItemDis.category", "initial value");
        ExpectDeclared(FieldIs<PBItemDis, 1, 2, &PBItemDis::id, uint32_t, Required>(), "PBItemDis.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBItemDis.id", "initial value");
        ExpectDeclared(FieldIs<PBItemDis, 2, 3, &PBItemDis::num, uint32_t, Required>(), "PBItemDis.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBItemDis.num", "initial value");
        // The one Plain field in this record after three Required ones. Leaving it unset reads as
        // false, the same as an item explicitly marked as not new.
        ExpectDeclared(FieldIs<PBItemDis, 3, 4, &PBItemDis::new_item, bool, Plain>(), "PBItemDis.new_item", "number, member, kind or mark");
        ExpectDeclared(fresh.new_item == false, "PBItemDis.new_item", "initial value");
    }
    {
        const PBSubItem fresh;
        ExpectDeclared(PBSubItem::Fields::kCount == 2, "PBSubItem", "field count");
        // Both fields are Required and unsigned, so num cannot hold a negative amount; assigning
        // -1 would wrap to 4294967295.
        ExpectDeclared(FieldIs<PBSubItem, 0, 1, &PBSubItem::sid, uint32_t, Required>(), "PBSubItem.sid", "number, member, kind or mark");
        ExpectDeclared(fresh.sid == 0, "PBSubItem.sid", "initial value");
        ExpectDeclared(FieldIs<PBSubItem, 1, 2, &PBSubItem::num, uint32_t, Required>(), "PBSubItem.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBSubItem.num", "initial value");
    }
    {
        const PBGainItemNotify fresh;
        ExpectDeclared(PBGainItemNotify::Fields::kCount == 1, "PBGainItemNotify", "field count");
        // The same element type serves PBItemDestroyACK and PBVipRewardACK as well, so a change to
        // PBItemDis affects these three messages while their own field counts stay the same.
        ExpectDeclared(FieldIs<PBGainItemNotify, 0, 1, &PBGainItemNotify::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBGainItemNotify.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBGainItemNotify.items", "initial value");
    }
    {
        const PBItemLackNotify fresh;
        ExpectDeclared(PBItemLackNotify::Fields::kCount == 3, "PBItemLackNotify", "field count");
        // A fresh object holds 0 in all three fields, and since they are Required the sender has
        // to set them on purpose; the zeros are only what construction leaves behind.
        ExpectDeclared(FieldIs<PBItemLackNotify, 0, 1, &PBItemLackNotify::code, uint32_t, Required>(), "PBItemLackNotify.code", "number, member, kind or mark");
        ExpectDeclared(fresh.code == 0, "PBItemLackNotify.code", "initial value");
        ExpectDeclared(FieldIs<PBItemLackNotify, 1, 2, &PBItemLackNotify::category, uint32_t, Required>(), "PBItemLackNotify.category", "number, member, kind or mark");
        ExpectDeclared(fresh.category == 0, "PBItemLackNotify.category", "initial value");
        ExpectDeclared(FieldIs<PBItemLackNotify, 2, 3, &PBItemLackNotify::id, uint32_t, Required>(), "PBItemLackNotify.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBItemLackNotify.id", "initial value");
    }
    {
        const PBHistoryCardsNOTIFY fresh;
        ExpectDeclared(PBHistoryCardsNOTIFY::Fields::kCount == 2, "PBHistoryCardsNOTIFY", "field count");
        // Two lists of the same kind and mark stand side by side here. Swapping them in the
        // declaration would keep the count and both empty() checks passing, and only the member
        // named in each FieldIs line would reveal it.
        ExpectDeclared(FieldIs<PBHistoryCardsNOTIFY, 0, 1, &PBHistoryCardsNOTIFY::ids, std::vector<uint32_t>, Plain>(), "PBHistoryCardsNOTIFY.ids", "number, member, kind or mark");
        ExpectDeclared(fresh.ids.empty(), "PBHistoryCardsNOTIFY.ids", "initial value");
        ExpectDeclared(FieldIs<PBHistoryCardsNOTIFY, 1, 2, &PBHistoryCardsNOTIFY::starIds, std::vector<uint32_t>, Plain>(), "PBHistoryCardsNOTIFY.starIds", "number, member, kind or mark");
        ExpectDeclared(fresh.starIds.empty(), "PBHistoryCardsNOTIFY.starIds", "initial value");
    }
    {
        const PBBuyStaminaREQ fresh;
        // A message without fields has nothing but its count to check. The object above still
        // makes the compiler confirm that the empty record can be default-constructed as const.
        // Adding a first field changes this to 1 and calls for a pair of checks like those in the
        // other blocks.
        ExpectDeclared(PBBuyStaminaREQ::Fields::kCount == 0, "PBBuyStaminaREQ", "field count");
    }
    {
        const PBBuyStaminaACK fresh;
        ExpectDeclared(PBBuyStaminaACK::Fields::kCount == 1, "PBBuyStaminaACK", "field count");
        // The request is empty but the reply brings back a whole PBResourceData, the same type
        // that PBRoleInfoNOTIFY.stamina points to, so the pointer can be assigned directly. It may
        // be null and needs a test first.
        ExpectDeclared(FieldIs<PBBuyStaminaACK, 0, 1, &PBBuyStaminaACK::stamina, std::shared_ptr<PBResourceData>, Plain>(), "PBBuyStaminaACK.stamina", "number, member, kind or mark");
        ExpectDeclared(fresh.stamina == nullptr, "PBBuyStaminaACK.stamina", "initial value");
    }
    {
        const PBBuySpiritREQ fresh;
        ExpectDeclared(PBBuySpiritREQ::Fields::kCount == 0, "PBBuySpiritREQ", "field count");
    }
    {
        const PBBuySpiritACK fresh;
        ExpectDeclared(PBBuySpiritACK::Fields::kCount == 1, "PBBuySpiritACK", "field count");
        // Laid out like the stamina reply, with the same kind, number and mark. Only the member
        // name differs, and that is part of what FieldIs checks.
        ExpectDeclared(FieldIs<PBBuySpiritACK, 0, 1, &PBBuySpiritACK::spirit, std::shared_ptr<PBResourceData>, Plain>(), "PBBuySpiritACK.spirit", "number, member, kind or mark");
        ExpectDeclared(fresh.spirit == nullptr, "PBBuySpiritACK.spirit", "initial value");
    }
    {
        const PBConsumeStaminaToolREQ fresh;
        ExpectDeclared(PBConsumeStaminaToolREQ::Fields::kCount == 1, "PBConsumeStaminaToolREQ", "field count");
        // num is signed here, whereas PBItem.num, PBItemDis.num and PBSubItem.num are uint32_t.
        // Passing a value between them involves a conversion, so a negative number here would
        // become a very large amount there.
        ExpectDeclared(FieldIs<PBConsumeStaminaToolREQ, 0, 1, &PBConsumeStaminaToolREQ::num, int32_t, Required>(), "PBConsumeStaminaToolREQ.num", "number, member, kind or mark");
        ExpectDeclared(fresh.num == 0, "PBConsumeStaminaToolREQ.num", "initial value");
    }
    {
        const PBConsumeStaminaToolACK fresh;
        // This time the reply is the empty side and the request carries the number, the reverse of
        // the two purchase exchanges above.
        ExpectDeclared(PBConsumeStaminaToolACK::Fields::kCount == 0, "PBConsumeStaminaToolACK", "field count");
    }
    {
        const PBVipDataNOTIFY fresh;
        ExpectDeclared(PBVipDataNOTIFY::Fields::kCount == 3, "PBVipDataNOTIFY", "field count");
        // This level is Required and starts at 0. Together with the Default<1> level in
        // PBRoleInfoNOTIFY and the Plain one in PBPlayerLevelNOTIFY, it makes three different
        // marks under the same member name.
        ExpectDeclared(FieldIs<PBVipDataNOTIFY, 0, 1, &PBVipDataNOTIFY::level, uint32_t, Required>(), "PBVipDataNOTIFY.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "PBVipDataNOTIFY.level", "initial value");
        ExpectDeclared(FieldIs<PBVipDataNOTIFY, 1, 2, &PBVipDataNOTIFY::money, uint32_t, Required>(), "PBVipDataNOTIFY.money", "number, member, kind or mark");
        ExpectDeclared(fresh.money == 0, "PBVipDataNOTIFY.money", "initial value");
        // Lists in this record family are marked Plain even beside Required numbers, so an empty
        // list is a valid state that means no entries.
        ExpectDeclared(FieldIs<PBVipDataNOTIFY, 2, 3, &PBVipDataNOTIFY::rewarded_levels, std::vector<uint32_t>, Plain>(), "PBVipDataNOTIFY.rewarded_levels", "number, member, kind or mark");
        ExpectDeclared(fresh.rewarded_levels.empty(), "PBVipDataNOTIFY.rewarded_levels", "initial value");
    }
    {
        const PBVipRewardREQ fresh;
        ExpectDeclared(PBVipRewardREQ::Fields::kCount == 1, "PBVipRewardREQ", "field count");
        // A fresh request asks for level 0, because the required number has no unset state of its
        // own.
        ExpectDeclared(FieldIs<PBVipRewardREQ, 0, 1, &PBVipRewardREQ::level, uint32_t, Required>(), "PBVipRewardREQ.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "PBVipRewardREQ.level", "initial value");
    }
    {
        const PBVipRewardACK fresh;
        ExpectDeclared(PBVipRewardACK::Fields::kCount == 3, "PBVipRewardACK", "field count");
        ExpectDeclared(FieldIs<PBVipRewardACK, 0, 1, &PBVipRewardACK::level, uint32_t, Required>(), "PBVipRewardACK.level", "number, member, kind or mark");
        ExpectDeclared(fresh.level == 0, "PBVipRewardACK.level", "initial value");
        // rewarded_levels has number 2 in this reply but number 3 in PBVipDataNOTIFY, where money
        // takes the second place. The kind is the same, so the list can be copied between the
        // messages, but the number cannot be reused from one table for the other.
        ExpectDeclared(FieldIs<PBVipRewardACK, 1, 2, &PBVipRewardACK::rewarded_levels, std::vector<uint32_t>, Plain>(), "PBVipRewardACK.rewarded_levels", "number, member, kind or mark");
        ExpectDeclared(fresh.rewarded_levels.empty(), "PBVipRewardACK.rewarded_levels", "initial value");
        // The third entry adds a list of PBItemDis pointers next to a list of plain numbers.
        // Copying the message duplicates the numbers but only shares the items.
        ExpectDeclared(FieldIs<PBVipRewardACK, 2, 3, &PBVipRewardACK::items, std::vector<std::shared_ptr<PBItemDis>>, Plain>(), "PBVipRewardACK.items", "number, member, kind or mark");
        ExpectDeclared(fresh.items.empty(), "PBVipRewardACK.items", "initial value");
    }
    {
        const PBFavor fresh;
        ExpectDeclared(PBFavor::Fields::kCount == 2, "PBFavor", "field count");
        // Both fields are signed, so val can hold a value below zero, which the uint32_t amounts
        // in the item records cannot.
        ExpectDeclared(FieldIs<PBFavor, 0, 1, &PBFavor::id, int32_t, Required>(), "PBFavor.id", "number, member, kind or mark");
        ExpectDeclared(fresh.id == 0, "PBFavor.id", "initial value");
        ExpectDeclared(FieldIs<PBFavor, 1, 2, &PBFavor::val, int32_t, Required>(), "PBFavor.val", "number, member, kind or mark");
        ExpectDeclared(fresh.val == 0, "PBFavor.val", "initial value");
    }
    {
        const PBFavorNOTIFY fresh;
        ExpectDeclared(PBFavorNOTIFY::Fields::kCount == 1, "PBFavorNOTIFY", "field count");
        // Here favor is a list under number 1. The next message uses the same member name and the
        // same number for a single pointer, so code written for one does not fit the other.
        ExpectDeclared(FieldIs<PBFavorNOTIFY, 0, 1, &PBFavorNOTIFY::favor, std::vector<std::shared_ptr<PBFavor>>, Plain>(), "PBFavorNOTIFY.favor", "number, member, kind or mark");
        ExpectDeclared(fresh.favor.empty(), "PBFavorNOTIFY.favor", "initial value");
    }
    {
        const PBAddFavorNOTIFY fresh;
        ExpectDeclared(PBAddFavorNOTIFY::Fields::kCount == 1, "PBAddFavorNOTIFY", "field count");
        // One PBFavor and not a list, so the missing case is a null pointer instead of an empty
        // container. A reader tests the pointer here, where PBFavorNOTIFY can simply be looped
        // over.
        ExpectDeclared(FieldIs<PBAddFavorNOTIFY, 0, 1, &PBAddFavorNOTIFY::favor, std::shared_ptr<PBFavor>, Plain>(), "PBAddFavorNOTIFY.favor", "number, member, kind or mark");
        ExpectDeclared(fresh.favor == nullptr, "PBAddFavorNOTIFY.favor", "initial value");
    }
}

}  // namespace
