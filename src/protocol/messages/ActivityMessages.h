/*
 * Describes game messages as plain data structs whose field numbering sits right beside the
 * members. A struct derives from Message, gives its members default values and lists them in a
 * Fields alias that pairs a number with a member pointer, some of them marked Required. kWireName
 * gives the type's name without an object, while the WireName() override serves code that holds
 * just a Message reference. Requests and replies are separate types with REQ and ACK endings, and
 * the larger NOTIFY messages hold trees of smaller records. Those records hang on shared_ptr, so
 * one record can be referenced from several places.
 */
#pragma once
// Activities and exchange shops, tasks, the tales book and the companion album.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/RoleMessages.h"

namespace tvrprotocol {

// PBActivity names PBBonusRecord, and PBTBook names PBTGird, PBTReward and PBTales, before those
// structs are defined. A shared_ptr member needs no more than a declared name, so these lines let
// the definitions come later. The structs nested in PBCcAllDataNOTIFY are absent because a nested
// type can't be declared ahead of its enclosing struct.
struct PBActivity;
struct PBBonusRecord;
struct PBActivityInfoNOTIFY;
struct PBBonusRecordNOTIFY;
struct PBBonusMainREQ;
struct PBBonusMainACK;
struct PBTaskItem;
struct PBTaskListREQ;
struct PBTaskListACK;
struct PBTaskListNotify;
struct PBTaskAddNOTIFY;
struct PBTaskModifyNOTIFY;
struct PBTaskRemoveNOTIFY;
struct PBTaskRewardREQ;
struct PBTaskRewardACK;
struct PBTaskPointsRewardREQ;
struct PBTaskPointsRewardACK;
struct PBTBook;
struct PBTGird;
struct PBTReward;
struct PBTales;
struct PBTBookInfoREQ;
struct PBTBookInfoACK;
struct PBTRewardGetREQ;
struct PBTRewardGetACK;
struct PBTBookRewardREQ;
struct PBTBookRewardACK;
struct PBCcAllDataNOTIFY;
struct PBCcUpdateNOTIFY;
struct PBCcRewardREQ;
struct PBCcRewardACK;

// Activities and exchange shops

struct PBActivity : Message {
    static constexpr std::string_view kWireName = "PBActivity";

    // Members have to stay above Fields. The alias is resolved where it stands, so
    // &PBActivity::activity_id compiles only after the member has been declared.
    uint32_t activity_id = 0;
    // The vector holds pointers, so copying it shares the records: a change made through one copy
    // shows up in the other.
    std::vector<std::shared_ptr<PBBonusRecord>> bonuses;
    // Not marked Required, unlike the timestamp in PBBonusRecord; it reads 0 until something sets
    // it.
    uint32_t timestamp = 0;

    using Fields = FieldList<
        Field<1, &PBActivity::activity_id, Required>,
        Field<2, &PBActivity::bonuses>,
        Field<3, &PBActivity::timestamp>>;

    std::string_view WireName() const override;
};

// A record doesn't say which activity it belongs to. Inside PBActivity the enclosing struct
// supplies that, and PBBonusRecordNOTIFY sends activity_id next to the record, so code that stores
// a record by itself has to keep the activity id too.
struct PBBonusRecord : Message {
    static constexpr std::string_view kWireName = "PBBonusRecord";

    // Field numbers belong to the struct, not to the member name: main_id is 1 here but 2 in
    // PBBonusMainREQ, so a field list can't be pasted from one to the other.
    uint32_t main_id = 0;
    uint32_t bonus_id = 0;
    uint32_t amount = 0;
    uint32_t timestamp = 0;

    using Fields = FieldList<
        Field<1, &PBBonusRecord::main_id, Required>,
        Field<2, &PBBonusRecord::bonus_id, Required>,
        Field<3, &PBBonusRecord::amount, Required>,
        Field<4, &PBBonusRecord::timestamp, Required>>;

    std::string_view WireName() const override;
};

// The list isn't marked Required, so the message may hold no activities, and an activity in it may
// in turn hold no bonuses.
struct PBActivityInfoNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBActivityInfoNOTIFY";

    std::vector<std::shared_ptr<PBActivity>> list;

    using Fields = FieldList<
        Field<1, &PBActivityInfoNOTIFY::list>>;

    std::string_view WireName() const override;
};

struct PBBonusRecordNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBBonusRecordNOTIFY";

    uint32_t activity_id = 0;
    // Starts null and isn't marked Required, so test it before reading the record, even when
    // activity_id is filled in.
    std::shared_ptr<PBBonusRecord> bonus;

    using Fields = FieldList<
        Field<1, &PBBonusRecordNOTIFY::activity_id, Required>,
        Field<2, &PBBonusRecordNOTIFY::bonus>>;

    std::string_view WireName() const override;
};

struct PBBonusMainREQ : Message {
    static constexpr std::string_view kWireName = "PBBonusMainREQ";

    uint32_t activity_id = 0;
    uint32_t main_id = 0;
    uint32_t bonus_id = 0;
    uint32_t amount = 0;

    using Fields = FieldList<
        Field<1, &PBBonusMainREQ::activity_id, Required>,
        Field<2, &PBBonusMainREQ::main_id, Required>,
        Field<3, &PBBonusMainREQ::bonus_id, Required>,
        Field<4, &PBBonusMainREQ::amount, Required>>;

    std::string_view WireName() const override;
};

// The first four fields repeat PBBonusMainREQ under the same numbers, which lets a reply be
// matched to its request by content. If one list changes, the other has to follow.
struct PBBonusMainACK : Message {
    static constexpr std::string_view kWireName = "PBBonusMainACK";

    uint32_t activity_id = 0;
    uint32_t main_id = 0;
    uint32_t bonus_id = 0;
    uint32_t amount = 0;
    // PBItemDis is missing from the forward declarations above because it comes in through the
    // includes.
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBBonusMainACK::activity_id, Required>,
        Field<2, &PBBonusMainACK::main_id, Required>,
        Field<3, &PBBonusMainACK::bonus_id, Required>,
        Field<4, &PBBonusMainACK::amount, Required>,
        Field<5, &PBBonusMainACK::items>>;

    std::string_view WireName() const override;
};

// Tasks

struct PBTaskItem : Message {
    static constexpr std::string_view kWireName = "PBTaskItem";

    uint32_t id = 0;
    // Two separate flags, so a finished task with an unclaimed reward can be expressed as
    // completed true and rewarded false. Nothing in the struct rules out the reverse pair.
    bool completed = false;
    bool rewarded = false;
    // From here on the members aren't marked Required. An item filled with just id 7, completed
    // true and rewarded false still reads num 0 and activated false, so those values alone don't
    // show whether the sender gave them.
    uint32_t num = 0;
    bool activated = false;

    using Fields = FieldList<
        Field<1, &PBTaskItem::id, Required>,
        Field<2, &PBTaskItem::completed, Required>,
        Field<3, &PBTaskItem::rewarded, Required>,
        Field<4, &PBTaskItem::num>,
        Field<5, &PBTaskItem::activated>>;

    std::string_view WireName() const override;
};

// There are no parameters to fill in; the type itself is the whole request.
struct PBTaskListREQ : Message {
    static constexpr std::string_view kWireName = "PBTaskListREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBTaskListACK : Message {
    static constexpr std::string_view kWireName = "PBTaskListACK";

    std::vector<std::shared_ptr<PBTaskItem>> list;
    std::vector<uint32_t> rewarded_levels;

    using Fields = FieldList<
        Field<1, &PBTaskListACK::list>,
        Field<2, &PBTaskListACK::rewarded_levels>>;

    std::string_view WireName() const override;
};

// Has the same members and numbers as PBTaskListACK but is a distinct type with its own wire name,
// so the two don't convert into each other. Keep both field lists in step.
struct PBTaskListNotify : Message {
    static constexpr std::string_view kWireName = "PBTaskListNotify";

    std::vector<std::shared_ptr<PBTaskItem>> list;
    std::vector<uint32_t> rewarded_levels;

    using Fields = FieldList<
        Field<1, &PBTaskListNotify::list>,
        Field<2, &PBTaskListNotify::rewarded_levels>>;

    std::string_view WireName() const override;
};

struct PBTaskAddNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBTaskAddNOTIFY";

    std::vector<std::shared_ptr<PBTaskItem>> list;

    using Fields = FieldList<
        Field<1, &PBTaskAddNOTIFY::list>>;

    std::string_view WireName() const override;
};

// Sends whole PBTaskItem records, as PBTaskAddNOTIFY does, with no marker for which member of an
// item differs from before.
struct PBTaskModifyNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBTaskModifyNOTIFY";

    std::vector<std::shared_ptr<PBTaskItem>> list;

    using Fields = FieldList<
        Field<1, &PBTaskModifyNOTIFY::list>>;

    std::string_view WireName() const override;
};

// Carries bare ids instead of PBTaskItem records, so the receiver has to look up the items it
// already holds. The vector itself doesn't prevent duplicate ids.
struct PBTaskRemoveNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBTaskRemoveNOTIFY";

    std::vector<uint32_t> ids;

    using Fields = FieldList<
        Field<1, &PBTaskRemoveNOTIFY::ids>>;

    std::string_view WireName() const override;
};

struct PBTaskRewardREQ : Message {
    static constexpr std::string_view kWireName = "PBTaskRewardREQ";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBTaskRewardREQ::id, Required>>;

    std::string_view WireName() const override;
};

struct PBTaskRewardACK : Message {
    static constexpr std::string_view kWireName = "PBTaskRewardACK";

    uint32_t id = 0;
    // A single pointer, not a list as in PBBonusMainACK, so a reply holds at most one award; it is
    // null until set.
    std::shared_ptr<PBItemDis> award;

    using Fields = FieldList<
        Field<1, &PBTaskRewardACK::id, Required>,
        Field<2, &PBTaskRewardACK::award>>;

    std::string_view WireName() const override;
};

// Selects by level, whereas PBTaskRewardREQ selects by task id; both are uint32_t, so the compiler
// won't notice if the two values are swapped.
struct PBTaskPointsRewardREQ : Message {
    static constexpr std::string_view kWireName = "PBTaskPointsRewardREQ";

    uint32_t level = 0;

    using Fields = FieldList<
        Field<1, &PBTaskPointsRewardREQ::level, Required>>;

    std::string_view WireName() const override;
};

struct PBTaskPointsRewardACK : Message {
    static constexpr std::string_view kWireName = "PBTaskPointsRewardACK";

    uint32_t level = 0;
    // Has the same element type as rewarded_levels in PBTaskListACK. Nothing in the struct keeps
    // this list consistent with level.
    std::vector<uint32_t> rewarded_levels;

    using Fields = FieldList<
        Field<1, &PBTaskPointsRewardACK::level, Required>,
        Field<2, &PBTaskPointsRewardACK::rewarded_levels>>;

    std::string_view WireName() const override;
};

// Tales book

struct PBTBook : Message {
    static constexpr std::string_view kWireName = "PBTBook";

    uint32_t id = 0;
    // The spelling gird is shared by the member, the type PBTGird and its kWireName string.
    // Renaming the first two stays inside the code, but editing the string changes the declared
    // wire name.
    std::vector<std::shared_ptr<PBTGird>> gird_list;
    std::vector<std::shared_ptr<PBTReward>> reward_list;
    // The three lists are independent and may differ in length; entry n of one has no tie to entry
    // n of another.
    std::vector<std::shared_ptr<PBTales>> tales_list;
    NullableString label = "";
    uint32_t timestamp = 0;

    using Fields = FieldList<
        Field<1, &PBTBook::id, Required>,
        Field<2, &PBTBook::gird_list>,
        Field<3, &PBTBook::reward_list>,
        Field<4, &PBTBook::tales_list>,
        Field<5, &PBTBook::label>,
        Field<6, &PBTBook::timestamp>>;

    std::string_view WireName() const override;
};

struct PBTGird : Message {
    static constexpr std::string_view kWireName = "PBTGird";

    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t id = 0;
    uint32_t active = 0;

    using Fields = FieldList<
        Field<1, &PBTGird::x, Required>,
        Field<2, &PBTGird::y, Required>,
        Field<3, &PBTGird::id, Required>,
        Field<4, &PBTGird::active, Required>>;

    std::string_view WireName() const override;
};

// Repeats the layout of PBTGird field for field, yet stays a separate type. A shared_ptr to one
// doesn't convert to the other, so the compiler keeps gird_list and reward_list apart.
struct PBTReward : Message {
    static constexpr std::string_view kWireName = "PBTReward";

    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t id = 0;
    uint32_t active = 0;

    using Fields = FieldList<
        Field<1, &PBTReward::x, Required>,
        Field<2, &PBTReward::y, Required>,
        Field<3, &PBTReward::id, Required>,
        Field<4, &PBTReward::active, Required>>;

    std::string_view WireName() const override;
};

struct PBTales : Message {
    static constexpr std::string_view kWireName = "PBTales";

    uint32_t id = 0;
    uint32_t icon = 0;
    uint32_t curr = 0;
    uint32_t group = 0;
    // A uint32_t here and in PBTGird and PBTReward, not a bool, so it can hold values other than 0
    // and 1.
    uint32_t active = 0;

    using Fields = FieldList<
        Field<1, &PBTales::id, Required>,
        Field<2, &PBTales::icon, Required>,
        Field<3, &PBTales::curr, Required>,
        Field<4, &PBTales::group, Required>,
        Field<5, &PBTales::active, Required>>;

    std::string_view WireName() const override;
};

struct PBTBookInfoREQ : Message {
    static constexpr std::string_view kWireName = "PBTBookInfoREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBTBookInfoACK : Message {
    static constexpr std::string_view kWireName = "PBTBookInfoACK";

    // Null until set and not marked Required, so a reply may arrive without a book; test it before
    // walking its lists.
    std::shared_ptr<PBTBook> tbook;

    using Fields = FieldList<
        Field<1, &PBTBookInfoACK::tbook>>;

    std::string_view WireName() const override;
};

struct PBTRewardGetREQ : Message {
    static constexpr std::string_view kWireName = "PBTRewardGetREQ";

    uint32_t tbook_id = 0;
    uint32_t tales_id = 0;

    using Fields = FieldList<
        Field<1, &PBTRewardGetREQ::tbook_id, Required>,
        Field<2, &PBTRewardGetREQ::tales_id, Required>>;

    std::string_view WireName() const override;
};

struct PBTRewardGetACK : Message {
    static constexpr std::string_view kWireName = "PBTRewardGetACK";

    uint32_t tbook_id = 0;
    uint32_t tales_id = 0;
    // The last of the Required members. A reply holding just the two ids and ret reads 0 in x, y,
    // icon and love, so a zero there may mean that no value was given.
    uint32_t ret = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t icon = 0;
    uint32_t love = 0;

    using Fields = FieldList<
        Field<1, &PBTRewardGetACK::tbook_id, Required>,
        Field<2, &PBTRewardGetACK::tales_id, Required>,
        Field<3, &PBTRewardGetACK::ret, Required>,
        Field<4, &PBTRewardGetACK::x>,
        Field<5, &PBTRewardGetACK::y>,
        Field<6, &PBTRewardGetACK::icon>,
        Field<7, &PBTRewardGetACK::love>>;

    std::string_view WireName() const override;
};

struct PBTBookRewardREQ : Message {
    static constexpr std::string_view kWireName = "PBTBookRewardREQ";

    uint32_t tbook_id = 0;
    uint32_t x = 0;
    uint32_t y = 0;

    using Fields = FieldList<
        Field<1, &PBTBookRewardREQ::tbook_id, Required>,
        Field<2, &PBTBookRewardREQ::x, Required>,
        Field<3, &PBTBookRewardREQ::y, Required>>;

    std::string_view WireName() const override;
};

// Echoes PBTBookRewardREQ under the same numbers and appends ret as 4. In PBTRewardGetACK ret is
// 3, so its number can't be assumed from one reply to the next.
struct PBTBookRewardACK : Message {
    static constexpr std::string_view kWireName = "PBTBookRewardACK";

    uint32_t tbook_id = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &PBTBookRewardACK::tbook_id, Required>,
        Field<2, &PBTBookRewardACK::x, Required>,
        Field<3, &PBTBookRewardACK::y, Required>,
        Field<4, &PBTBookRewardACK::ret, Required>>;

    std::string_view WireName() const override;
};

// Companion album

struct PBCcAllDataNOTIFY : Message {
    // The wire name joins the enclosing and the nested name with a plus sign. Renaming
    // PBCcAllDataNOTIFY therefore means deciding what happens to the strings of its nested structs
    // as well.
    struct PBCcPlaceRewardInfo : Message {
        static constexpr std::string_view kWireName = "PBCcAllDataNOTIFY+PBCcPlaceRewardInfo";

        uint32_t place = 0;
        bool event_flag = false;
        bool choice_flag = false;

        using Fields = FieldList<
            Field<1, &PBCcPlaceRewardInfo::place, Required>,
            Field<2, &PBCcPlaceRewardInfo::event_flag, Required>,
            Field<3, &PBCcPlaceRewardInfo::choice_flag, Required>>;

        std::string_view WireName() const override;
    };

    struct PBCcEventInfo : Message {
        static constexpr std::string_view kWireName = "PBCcAllDataNOTIFY+PBCcEventInfo";

        uint32_t event_id = 0;
        std::vector<uint32_t> choice_list;

        using Fields = FieldList<
            Field<1, &PBCcEventInfo::event_id, Required>,
            Field<2, &PBCcEventInfo::choice_list>>;

        std::string_view WireName() const override;
    };

    // Has to follow PBCcPlaceRewardInfo and PBCcEventInfo: it names both as members, and nested
    // structs have no forward declarations here, so moving it up would not compile.
    struct PBCcInfo : Message {
        static constexpr std::string_view kWireName = "PBCcAllDataNOTIFY+PBCcInfo";

        uint32_t people = 0;
        uint32_t award_step = 0;
        std::vector<std::shared_ptr<PBCcPlaceRewardInfo>> place_rewards;
        std::vector<std::shared_ptr<PBCcEventInfo>> event_list;

        using Fields = FieldList<
            Field<1, &PBCcInfo::people, Required>,
            Field<2, &PBCcInfo::award_step, Required>,
            Field<3, &PBCcInfo::place_rewards>,
            Field<4, &PBCcInfo::event_list>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "PBCcAllDataNOTIFY";

    std::vector<std::shared_ptr<PBCcInfo>> cc_info;

    using Fields = FieldList<
        Field<1, &PBCcAllDataNOTIFY::cc_info>>;

    std::string_view WireName() const override;
};

// Flattens one branch of the PBCcAllDataNOTIFY tree. People 3 with event_id 12 corresponds to the
// cc_info entry whose people is 3 and, inside it, the event_list entry whose event_id is 12. It
// has no room for award_step or place_rewards, so changes to those can't travel in it.
struct PBCcUpdateNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBCcUpdateNOTIFY";

    uint32_t people = 0;
    uint32_t event_id = 0;
    std::vector<uint32_t> choice_list;

    using Fields = FieldList<
        Field<1, &PBCcUpdateNOTIFY::people, Required>,
        Field<2, &PBCcUpdateNOTIFY::event_id, Required>,
        Field<3, &PBCcUpdateNOTIFY::choice_list>>;

    std::string_view WireName() const override;
};

struct PBCcRewardREQ : Message {
    static constexpr std::string_view kWireName = "PBCcRewardREQ";

    uint32_t people = 0;
    // A plain uint32_t and not an enum, so the compiler accepts any number here and in type_param.
    uint32_t type = 0;
    uint32_t type_param = 0;

    using Fields = FieldList<
        Field<1, &PBCcRewardREQ::people, Required>,
        Field<2, &PBCcRewardREQ::type, Required>,
        Field<3, &PBCcRewardREQ::type_param, Required>>;

    std::string_view WireName() const override;
};

// Returns the three request values with neither a result code, as the tales replies have in ret,
// nor any items, so by itself it tells no more than which request is being answered.
struct PBCcRewardACK : Message {
    static constexpr std::string_view kWireName = "PBCcRewardACK";

    uint32_t people = 0;
    uint32_t type = 0;
    uint32_t type_param = 0;

    using Fields = FieldList<
        Field<1, &PBCcRewardACK::people, Required>,
        Field<2, &PBCcRewardACK::type, Required>,
        Field<3, &PBCcRewardACK::type_param, Required>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
