/*
 * Declares plain data structs for the game's card, battle, story and tutorial traffic, each paired
 * with a compile-time table of its fields. A struct holds its values in public members, and its
 * Fields alias ties a field number to a pointer to each member, so generic codec code can walk a
 * message without handwritten parsing. Requests often have an answer that repeats the identifying
 * values, and larger answers nest record messages through shared pointers. The structs do no
 * validation of their own: they start zeroed, empty or null unless an initializer says otherwise,
 * and whoever fills them must supply the fields marked Required.
 */
#pragma once
// Card growth, card draws, stages and chapters, the serving contest, story choices
// and the tutorial.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/RoleMessages.h"

namespace tvrprotocol {

// The underlying type is fixed, so a variable of this type can hold any int32_t, including numbers
// with no enumerator. Converting a received 9 is well defined but yields none of the four kinds,
// so a switch over this type still needs a path for other values.
enum class PBE_DrawType : int32_t {
    SINGLE = 1,
    MULTIPLE = 2,
    TICKET = 3,
    FREE = 4,
};

// This specialization has to be seen before anything uses EnumTraits<PBE_DrawType>, which is why
// it stands directly after the enum and above the messages that have draw_type fields.
template <>
struct EnumTraits<PBE_DrawType> {
    static constexpr std::string_view kWireName = "PBE_DrawType";
    // The full name joins the namespace and the enum name with a dot, not with the C++ scope
    // operator. Both names are literals, so renaming the enum in code does not change them.
    static constexpr std::string_view kFullName = "tvrprotocol.PBE_DrawType";
    // Takes the raw number so that it can be tested before conversion to the enum: 3 gives true,
    // while 0 and 5 give false. The values are listed by hand, so a new enumerator is rejected
    // here until it is added to this expression too.
    static constexpr bool IsMember(int32_t number) { return number == 1 || number == 2 || number == 3 || number == 4; }
};

// Some answers below refer to records defined after them, for example PBTollgateRecordACK to
// PBTollgateRecordData. A shared_ptr, or a vector of them, may be declared for an incomplete type,
// so these declarations are enough and the definitions can stay grouped by topic.
struct PBCardUpLevelREQ;
struct PBCardUpLevelACK;
struct PBCardUpStarREQ;
struct PBCardUpStarACK;
struct PBCardUpgradeREQ;
struct PBCardUpgradeACK;
struct PBCardChipCompoundREQ;
struct PBCardChipCompoundACK;
struct PBShopDrawREQ;
struct PBShopDrawACK;
struct PBShopDrawData;
struct PBShopDrawDataNOTIFY;
struct PBShopDrawRewardREQ;
struct PBShopDrawRewardACK;
struct PBTollgateRecordREQ;
struct PBTollgateRecordACK;
struct PBTollgateRecordData;
struct PBTollgateRecordModifyNOTIFY;
struct PBTollgateRequestREQ;
struct PBTollgateRequestACK;
struct PBTollgateResetREQ;
struct PBTollgateResetACK;
struct PBQuickBattleREQ;
struct PBQuickBattleACK;
struct PBQuickBattleItem;
struct PBBattleStoryREQ;
struct PBBattleStoryACK;
struct PBChapterRecordREQ;
struct PBChapterRecordACK;
struct PBChapterRecordData;
struct PBChapterRecordModifyNOTIFY;
struct PBChapterRewardREQ;
struct PBChapterRewardACK;
struct PBBattleServingREQ;
struct PBBattleServingACK;
struct PBBattleServingData;
struct PBStorySelectREQ;
struct PBStorySelectACK;
struct PBEndStoryFinishREQ;
struct PBEndStoryFinishACK;
struct PBRefreshEventREQ;
struct PBRefreshEventACK;
struct PBTutorialTriggerState;
struct PBSetTutorialTriggerStateREQ;
struct PBSetTutorialTriggerStateACK;
struct PBSetTutorialOrderREQ;
struct PBSetTutorialOrderACK;

// Card growth

struct PBCardUpLevelREQ : Message {
    // A static constexpr member is implicitly inline since C++17, so the constant needs no
    // separate definition in a source file. It can be read from the type alone, whereas WireName()
    // answers for an object whose concrete type is not known.
    static constexpr std::string_view kWireName = "PBCardUpLevelREQ";

    // Data members must stay above the Fields alias. The alias is evaluated while the struct is
    // still incomplete, so &PBCardUpLevelREQ::sid compiles only once sid has been declared.
    uint32_t sid = 0;
    // The elements are shared, not owned outright: copying this vector copies the pointers, and a
    // change made to a PBSubItem through one copy is visible through the other. The list starts
    // empty and has no Required mark, unlike sid.
    std::vector<std::shared_ptr<PBSubItem>> itemList;

    using Fields = FieldList<
        Field<1, &PBCardUpLevelREQ::sid, Required>,
        Field<2, &PBCardUpLevelREQ::itemList>>;

    // The override keyword makes the compiler check this signature against the virtual in Message,
    // so losing the const or changing the parameters is an error and not a silent new function.
    std::string_view WireName() const override;
};

// The answer names only the sid. It has no result code and no new level, so a receiver cannot read
// the outcome in detail from this message.
struct PBCardUpLevelACK : Message {
    static constexpr std::string_view kWireName = "PBCardUpLevelACK";

    uint32_t sid = 0;

    using Fields = FieldList<
        Field<1, &PBCardUpLevelACK::sid, Required>>;

    std::string_view WireName() const override;
};

// Has the same members and field numbers as PBCardUpLevelREQ but is a separate type with its own
// name and codec. The name is what tells the two apart, so one must not be sent in place of the
// other.
struct PBCardUpStarREQ : Message {
    static constexpr std::string_view kWireName = "PBCardUpStarREQ";

    uint32_t sid = 0;
    std::vector<std::shared_ptr<PBSubItem>> itemList;

    using Fields = FieldList<
        Field<1, &PBCardUpStarREQ::sid, Required>,
        Field<2, &PBCardUpStarREQ::itemList>>;

    std::string_view WireName() const override;
};

struct PBCardUpStarACK : Message {
    static constexpr std::string_view kWireName = "PBCardUpStarACK";

    uint32_t sid = 0;

    using Fields = FieldList<
        Field<1, &PBCardUpStarACK::sid, Required>>;

    std::string_view WireName() const override;
};

struct PBCardUpgradeREQ : Message {
    static constexpr std::string_view kWireName = "PBCardUpgradeREQ";

    uint32_t sid = 0;
    // Here the cost is a second sid and not an item list as in the two requests above. Both sids
    // are marked Required, and the struct does not compare them with each other.
    uint32_t consumeSid = 0;

    using Fields = FieldList<
        Field<1, &PBCardUpgradeREQ::sid, Required>,
        Field<2, &PBCardUpgradeREQ::consumeSid, Required>>;

    std::string_view WireName() const override;
};

struct PBCardUpgradeACK : Message {
    static constexpr std::string_view kWireName = "PBCardUpgradeACK";

    uint32_t sid = 0;

    using Fields = FieldList<
        Field<1, &PBCardUpgradeACK::sid, Required>>;

    std::string_view WireName() const override;
};

struct PBCardChipCompoundREQ : Message {
    static constexpr std::string_view kWireName = "PBCardChipCompoundREQ";

    uint32_t sid = 0;

    using Fields = FieldList<
        Field<1, &PBCardChipCompoundREQ::sid, Required>>;

    std::string_view WireName() const override;
};

struct PBCardChipCompoundACK : Message {
    static constexpr std::string_view kWireName = "PBCardChipCompoundACK";

    // Null until assigned and not marked Required, so test the pointer before reading through it.
    std::shared_ptr<PBItemDis> item;

    using Fields = FieldList<
        Field<1, &PBCardChipCompoundACK::item>>;

    std::string_view WireName() const override;
};

// Card draws

struct PBShopDrawREQ : Message {
    static constexpr std::string_view kWireName = "PBShopDrawREQ";

    uint32_t id = 0;
    // The empty braces give the value 0, which is not an enumerator and for which IsMember returns
    // false. A sender has to choose a kind explicitly; leaving the member alone does not mean
    // SINGLE, which is 1.
    PBE_DrawType draw_type{};

    using Fields = FieldList<
        Field<1, &PBShopDrawREQ::id, Required>,
        Field<2, &PBShopDrawREQ::draw_type, Required>>;

    std::string_view WireName() const override;
};

struct PBShopDrawACK : Message {
    static constexpr std::string_view kWireName = "PBShopDrawACK";

    uint32_t id = 0;
    PBE_DrawType draw_type{};
    // Starts at 0 and has no Required mark, so the member by itself does not show whether 0 was
    // sent or simply never set.
    uint32_t ret = 0;
    std::vector<std::shared_ptr<PBItemDis>> cards;
    // Uses the same record type as cards but has its own field number, 5 against 4. The two lists
    // therefore remain distinct for the receiver; merging them in code loses that distinction.
    std::vector<std::shared_ptr<PBItemDis>> extra;

    using Fields = FieldList<
        Field<1, &PBShopDrawACK::id, Required>,
        Field<2, &PBShopDrawACK::draw_type, Required>,
        Field<3, &PBShopDrawACK::ret>,
        Field<4, &PBShopDrawACK::cards>,
        Field<5, &PBShopDrawACK::extra>>;

    std::string_view WireName() const override;
};

// Only id is marked Required. The remaining counters and times start at 0, so a record that leaves
// them out reads the same as one whose values really are 0.
struct PBShopDrawData : Message {
    static constexpr std::string_view kWireName = "PBShopDrawData";

    uint32_t id = 0;
    uint32_t total_num = 0;
    uint32_t free_time = 0;
    uint32_t bad_num = 0;
    uint32_t num = 0;
    uint32_t times = 0;
    uint32_t shop_id = 0;
    uint32_t timestamp = 0;

    using Fields = FieldList<
        Field<1, &PBShopDrawData::id, Required>,
        Field<2, &PBShopDrawData::total_num>,
        Field<3, &PBShopDrawData::free_time>,
        Field<4, &PBShopDrawData::bad_num>,
        Field<5, &PBShopDrawData::num>,
        Field<6, &PBShopDrawData::times>,
        Field<7, &PBShopDrawData::shop_id>,
        Field<8, &PBShopDrawData::timestamp>>;

    std::string_view WireName() const override;
};

struct PBShopDrawDataNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBShopDrawDataNOTIFY";

    // Holds zero or more records, so one notification can cover several ids. An empty list is a
    // valid state of this struct, and nothing here rejects two records with the same id.
    std::vector<std::shared_ptr<PBShopDrawData>> list;

    using Fields = FieldList<
        Field<1, &PBShopDrawDataNOTIFY::list>>;

    std::string_view WireName() const override;
};

struct PBShopDrawRewardREQ : Message {
    static constexpr std::string_view kWireName = "PBShopDrawRewardREQ";

    uint32_t id = 0;
    uint32_t cid = 0;

    using Fields = FieldList<
        Field<1, &PBShopDrawRewardREQ::id, Required>,
        Field<2, &PBShopDrawRewardREQ::cid, Required>>;

    std::string_view WireName() const override;
};

struct PBShopDrawRewardACK : Message {
    static constexpr std::string_view kWireName = "PBShopDrawRewardACK";

    uint32_t id = 0;
    // The id above is Required but the item is not, so an answer can identify its request and
    // still leave this pointer null.
    std::shared_ptr<PBItemDis> item;

    using Fields = FieldList<
        Field<1, &PBShopDrawRewardACK::id, Required>,
        Field<2, &PBShopDrawRewardACK::item>>;

    std::string_view WireName() const override;
};

// Stages and chapters

struct PBTollgateRecordREQ : Message {
    // The request has no parameters and its field list is empty, so the message type alone says
    // what is wanted.
    static constexpr std::string_view kWireName = "PBTollgateRecordREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBTollgateRecordACK : Message {
    static constexpr std::string_view kWireName = "PBTollgateRecordACK";

    std::vector<std::shared_ptr<PBTollgateRecordData>> tollgates;

    using Fields = FieldList<
        Field<1, &PBTollgateRecordACK::tollgates>>;

    std::string_view WireName() const override;
};

struct PBTollgateRecordData : Message {
    static constexpr std::string_view kWireName = "PBTollgateRecordData";

    // Unlike the id in PBChapterRecordData, this one is not marked Required. Code that indexes
    // records by id should be ready for 0 when the field was not supplied.
    uint32_t id = 0;
    uint32_t score = 0;
    uint32_t times = 0;
    // Plain numbers, not nested records, so copying the message gives an independent list. The
    // type enforces neither an order nor uniqueness.
    std::vector<uint32_t> cards;
    uint32_t buy_times = 0;
    uint32_t star = 0;

    using Fields = FieldList<
        Field<1, &PBTollgateRecordData::id>,
        Field<2, &PBTollgateRecordData::score>,
        Field<3, &PBTollgateRecordData::times>,
        Field<4, &PBTollgateRecordData::cards>,
        Field<5, &PBTollgateRecordData::buy_times>,
        Field<6, &PBTollgateRecordData::star>>;

    std::string_view WireName() const override;
};

struct PBTollgateRecordModifyNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBTollgateRecordModifyNOTIFY";

    // Carries a single record, where PBTollgateRecordACK carries a list of the same type. Code
    // that applies records can be shared between the two, but this pointer has to be tested for
    // null first.
    std::shared_ptr<PBTollgateRecordData> tollgate;

    using Fields = FieldList<
        Field<1, &PBTollgateRecordModifyNOTIFY::tollgate>>;

    std::string_view WireName() const override;
};

struct PBTollgateRequestREQ : Message {
    static constexpr std::string_view kWireName = "PBTollgateRequestREQ";

    uint32_t tollgate_id = 0;

    using Fields = FieldList<
        Field<1, &PBTollgateRequestREQ::tollgate_id, Required>>;

    std::string_view WireName() const override;
};

struct PBTollgateRequestACK : Message {
    static constexpr std::string_view kWireName = "PBTollgateRequestACK";

    uint32_t tollgate_id = 0;

    using Fields = FieldList<
        Field<1, &PBTollgateRequestACK::tollgate_id, Required>>;

    std::string_view WireName() const override;
};

struct PBTollgateResetREQ : Message {
    static constexpr std::string_view kWireName = "PBTollgateResetREQ";

    uint32_t tollgate_id = 0;

    using Fields = FieldList<
        Field<1, &PBTollgateResetREQ::tollgate_id, Required>>;

    std::string_view WireName() const override;
};

struct PBTollgateResetACK : Message {
    static constexpr std::string_view kWireName = "PBTollgateResetACK";

    uint32_t tollgate_id = 0;

    using Fields = FieldList<
        Field<1, &PBTollgateResetACK::tollgate_id, Required>>;

    std::string_view WireName() const override;
};

struct PBQuickBattleREQ : Message {
    static constexpr std::string_view kWireName = "PBQuickBattleREQ";

    uint32_t tollgate_id = 0;
    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &PBQuickBattleREQ::tollgate_id, Required>,
        Field<2, &PBQuickBattleREQ::num, Required>>;

    std::string_view WireName() const override;
};

struct PBQuickBattleACK : Message {
    static constexpr std::string_view kWireName = "PBQuickBattleACK";

    uint32_t tollgate_id = 0;
    // Separate from the length of list: a message with num 3 and two entries can be represented,
    // so loops over the results should use list.size() and not num.
    uint32_t num = 0;
    std::vector<std::shared_ptr<PBQuickBattleItem>> list;

    using Fields = FieldList<
        Field<1, &PBQuickBattleACK::tollgate_id, Required>,
        Field<2, &PBQuickBattleACK::num, Required>,
        Field<3, &PBQuickBattleACK::list>>;

    std::string_view WireName() const override;
};

// One entry of the list in PBQuickBattleACK, with its own rewards and exp. Its field numbers begin
// at 3, which shows that numbers are assigned explicitly and do not follow position. Renumbering
// to 1 and 2 would change the layout given to the codec and break agreement with a peer using the
// present numbers.
struct PBQuickBattleItem : Message {
    static constexpr std::string_view kWireName = "PBQuickBattleItem";

    std::vector<std::shared_ptr<PBItemDis>> items;
    uint32_t exp = 0;

    using Fields = FieldList<
        Field<3, &PBQuickBattleItem::items>,
        Field<4, &PBQuickBattleItem::exp>>;

    std::string_view WireName() const override;
};

struct PBBattleStoryREQ : Message {
    static constexpr std::string_view kWireName = "PBBattleStoryREQ";

    uint32_t tollgate_id = 0;

    using Fields = FieldList<
        Field<1, &PBBattleStoryREQ::tollgate_id, Required>>;

    std::string_view WireName() const override;
};

struct PBBattleStoryACK : Message {
    static constexpr std::string_view kWireName = "PBBattleStoryACK";

    uint32_t tollgate_id = 0;
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBBattleStoryACK::tollgate_id, Required>,
        Field<2, &PBBattleStoryACK::items>>;

    std::string_view WireName() const override;
};

struct PBChapterRecordREQ : Message {
    static constexpr std::string_view kWireName = "PBChapterRecordREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBChapterRecordACK : Message {
    static constexpr std::string_view kWireName = "PBChapterRecordACK";

    // The record type is only forward declared at this point. Holding pointers is what makes that
    // legal; a member stored by value would need the full definition moved above this struct.
    std::vector<std::shared_ptr<PBChapterRecordData>> list;

    using Fields = FieldList<
        Field<1, &PBChapterRecordACK::list>>;

    std::string_view WireName() const override;
};

struct PBChapterRecordData : Message {
    static constexpr std::string_view kWireName = "PBChapterRecordData";

    uint32_t id = 0;
    uint32_t total_star = 0;
    // Stores the indexes as a list, not as bits in a mask. An index is therefore looked up by
    // searching: with the contents 0 and 2, index 1 is absent even though the list has two
    // entries.
    std::vector<uint32_t> award_index;

    using Fields = FieldList<
        Field<1, &PBChapterRecordData::id, Required>,
        Field<2, &PBChapterRecordData::total_star>,
        Field<3, &PBChapterRecordData::award_index>>;

    std::string_view WireName() const override;
};

struct PBChapterRecordModifyNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBChapterRecordModifyNOTIFY";

    std::shared_ptr<PBChapterRecordData> data;

    using Fields = FieldList<
        Field<1, &PBChapterRecordModifyNOTIFY::data>>;

    std::string_view WireName() const override;
};

struct PBChapterRewardREQ : Message {
    static constexpr std::string_view kWireName = "PBChapterRewardREQ";

    uint32_t id = 0;
    uint32_t index = 0;

    using Fields = FieldList<
        Field<1, &PBChapterRewardREQ::id, Required>,
        Field<2, &PBChapterRewardREQ::index, Required>>;

    std::string_view WireName() const override;
};

struct PBChapterRewardACK : Message {
    static constexpr std::string_view kWireName = "PBChapterRewardACK";

    uint32_t id = 0;
    // Repeats the index from the request together with the id, so a receiver can match the rewards
    // to the exact request when several for one chapter are outstanding.
    uint32_t index = 0;
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBChapterRewardACK::id, Required>,
        Field<2, &PBChapterRewardACK::index, Required>,
        Field<3, &PBChapterRewardACK::items>>;

    std::string_view WireName() const override;
};

// The serving contest

struct PBBattleServingREQ : Message {
    static constexpr std::string_view kWireName = "PBBattleServingREQ";

    uint32_t tollgate_id = 0;
    // May be empty as far as the field table is concerned, since only tollgate_id is marked
    // Required. The vector keeps the order in which the sids were added.
    std::vector<uint32_t> sids;

    using Fields = FieldList<
        Field<1, &PBBattleServingREQ::tollgate_id, Required>,
        Field<2, &PBBattleServingREQ::sids>>;

    std::string_view WireName() const override;
};

struct PBBattleServingACK : Message {
    static constexpr std::string_view kWireName = "PBBattleServingACK";

    uint32_t ret = 0;
    uint32_t star = 0;
    std::vector<std::shared_ptr<PBBattleServingData>> servingDataList;
    std::vector<std::shared_ptr<PBItemDis>> items;
    // Starts as true, and the field table states the same value through Default<true>. The two
    // must be changed together, or a freshly built message would disagree with the default
    // declared to the codec.
    bool succeed = true;
    // This score and the exp below belong to the whole answer, while the entries of
    // servingDataList have their own. Nothing here adds the entries up, so the sender has to fill
    // both levels itself.
    uint32_t score = 0;
    uint32_t exp = 0;

    using Fields = FieldList<
        Field<1, &PBBattleServingACK::ret, Required>,
        Field<2, &PBBattleServingACK::star>,
        Field<3, &PBBattleServingACK::servingDataList>,
        Field<4, &PBBattleServingACK::items>,
        Field<5, &PBBattleServingACK::succeed, Default<true>>,
        Field<6, &PBBattleServingACK::score>,
        Field<7, &PBBattleServingACK::exp>>;

    std::string_view WireName() const override;
};

// All three values are marked Required here, although score and exp are unmarked in the enclosing
// answer. An entry is thus meant to be complete for its sid even when a value is 0.
struct PBBattleServingData : Message {
    static constexpr std::string_view kWireName = "PBBattleServingData";

    uint32_t sid = 0;
    uint32_t score = 0;
    uint32_t exp = 0;

    using Fields = FieldList<
        Field<1, &PBBattleServingData::sid, Required>,
        Field<2, &PBBattleServingData::score, Required>,
        Field<3, &PBBattleServingData::exp, Required>>;

    std::string_view WireName() const override;
};

// Story choices and outings

struct PBStorySelectREQ : Message {
    static constexpr std::string_view kWireName = "PBStorySelectREQ";

    uint32_t choice_id = 0;
    uint32_t choice_value = 0;

    using Fields = FieldList<
        Field<1, &PBStorySelectREQ::choice_id, Required>,
        Field<2, &PBStorySelectREQ::choice_value, Required>>;

    std::string_view WireName() const override;
};

struct PBStorySelectACK : Message {
    static constexpr std::string_view kWireName = "PBStorySelectACK";

    // Starts as false with no declared Default, the opposite of succeed in PBBattleServingACK. An
    // answer that was never filled in reads as a failure here.
    bool is_success = false;

    using Fields = FieldList<
        Field<1, &PBStorySelectACK::is_success>>;

    std::string_view WireName() const override;
};

struct PBEndStoryFinishREQ : Message {
    static constexpr std::string_view kWireName = "PBEndStoryFinishREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBEndStoryFinishACK : Message {
    static constexpr std::string_view kWireName = "PBEndStoryFinishACK";

    // The first of several parts that are all unmarked in the field table, so an answer with no
    // rewards, no role and no events is still well formed. Treat empty lists and zero values as
    // normal input.
    std::vector<std::shared_ptr<PBPropertyAward>> property_award;
    std::vector<std::shared_ptr<PBItemDis>> items;
    uint32_t role_id = 0;
    uint32_t favor = 0;
    // Starts at 0 and not at a neutral 1, as does charm_multiple. Code that multiplies by it
    // before it has been set turns a base of 50 into 0.
    float makeup_multiple = 0;
    float charm_multiple = 0;
    uint32_t schedule = 0;
    std::vector<uint32_t> event_list;

    using Fields = FieldList<
        Field<1, &PBEndStoryFinishACK::property_award>,
        Field<2, &PBEndStoryFinishACK::items>,
        Field<3, &PBEndStoryFinishACK::role_id>,
        Field<4, &PBEndStoryFinishACK::favor>,
        Field<5, &PBEndStoryFinishACK::makeup_multiple>,
        Field<6, &PBEndStoryFinishACK::charm_multiple>,
        Field<7, &PBEndStoryFinishACK::schedule>,
        Field<8, &PBEndStoryFinishACK::event_list>>;

    std::string_view WireName() const override;
};

struct PBRefreshEventREQ : Message {
    static constexpr std::string_view kWireName = "PBRefreshEventREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBRefreshEventACK : Message {
    static constexpr std::string_view kWireName = "PBRefreshEventACK";

    uint32_t refresh_times = 0;
    // The same kind of list appears in PBEndStoryFinishACK as field 8 but is field 2 here. Field
    // numbers count within one message only, so they cannot be carried over between structs.
    std::vector<uint32_t> event_list;

    using Fields = FieldList<
        Field<1, &PBRefreshEventACK::refresh_times, Required>,
        Field<2, &PBRefreshEventACK::event_list>>;

    std::string_view WireName() const override;
};

// Tutorial

struct PBTutorialTriggerState : Message {
    static constexpr std::string_view kWireName = "PBTutorialTriggerState";

    uint32_t trigger_id = 0;
    uint32_t trigger_state = 0;

    using Fields = FieldList<
        Field<1, &PBTutorialTriggerState::trigger_id, Required>,
        Field<2, &PBTutorialTriggerState::trigger_state, Required>>;

    std::string_view WireName() const override;
};

struct PBSetTutorialTriggerStateREQ : Message {
    static constexpr std::string_view kWireName = "PBSetTutorialTriggerStateREQ";

    // The pointer is not marked Required, while both values inside the record are. The whole
    // record may therefore be missing, which leaves null here, but a record that is present is
    // expected to have both its id and its state.
    std::shared_ptr<PBTutorialTriggerState> data;

    using Fields = FieldList<
        Field<1, &PBSetTutorialTriggerStateREQ::data>>;

    std::string_view WireName() const override;
};

struct PBSetTutorialTriggerStateACK : Message {
    static constexpr std::string_view kWireName = "PBSetTutorialTriggerStateACK";

    std::shared_ptr<PBTutorialTriggerState> data;

    using Fields = FieldList<
        Field<1, &PBSetTutorialTriggerStateACK::data>>;

    std::string_view WireName() const override;
};

struct PBSetTutorialOrderREQ : Message {
    static constexpr std::string_view kWireName = "PBSetTutorialOrderREQ";

    // Signed, unlike the ids and counters in the other messages, so negative values can be
    // represented. Storing it in a uint32_t would turn -1 into 4294967295.
    int32_t cur_order = 0;

    using Fields = FieldList<
        Field<1, &PBSetTutorialOrderREQ::cur_order, Required>>;

    std::string_view WireName() const override;
};

struct PBSetTutorialOrderACK : Message {
    static constexpr std::string_view kWireName = "PBSetTutorialOrderACK";

    // Must keep the same signed type and field number as in the request so that the order reads
    // identically in both directions.
    int32_t cur_order = 0;

    using Fields = FieldList<
        Field<1, &PBSetTutorialOrderACK::cur_order, Required>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
