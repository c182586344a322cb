/*
 * Declares the data records for this message family, each holding plain members with defaults, a
 * wire name and a Fields table that ties a number to a member. The structs carry no logic: the
 * table tells generic codec code which members to walk, and the WireName override lets code
 * holding a base Message ask for the concrete type's name. Larger records are built by pointing at
 * smaller shared ones such as ActivityItemPos, ActivityBattleDamage and HotchpotchBase, so a
 * change to one of those reaches every record that embeds it. A member left out of Fields still
 * compiles but is not part of the table.
 */
#pragma once
// Activity battles, assists, promotions, hotchpotch entries and paid-amount
// activities. No feature of the client uses them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/FriendMessages.h"

namespace tvrprotocol {

// These forward declarations let a record refer to one defined further down, as ActivityInfo does
// with ActivityItemPos. A shared_ptr or a vector of them accepts an incomplete type as a member,
// but the full definition must be visible wherever the pointed-to object is created or read.
struct ActivityInfo;
struct ActivityItemPos;
struct ActivityBattleBossAttack;
struct ActivityBattleDamage;
struct ActivityBattleInfo;
struct ActivityBattleTime;
struct ActivityEnter;
struct ActivityEnterACK;
struct ActivityExit;
struct ActivityExitACK;
struct ActivityAssistFriends;
struct ActivityAssistFriendsACK;
struct ActivityBattleEnter;
struct ActivityBattleEnterACK;
struct ActivityBattleTurn;
struct ActivityBattleTurnACK;
struct ActivityBattleRevival;
struct ActivityBattleRevivalACK;
struct ActivityBattleReward;
struct ActivityBattleRewardACK;
struct ActivityReward;
struct ActivityRewardACK;
struct AssistFriends;
struct AssistFriendsAck;
struct FriendAssistItem;
struct AssistMembers;
struct AssistMembersACK;
struct AssistMemberInfo;
struct AssistMemberBase;
struct SelectAssistFriend;
struct AssistReward;
struct AssistRewardACK;
struct PromotionInfo;
struct PromotionCompleted;
struct PromotionCompletedACK;
struct PromotionData;
struct PromotionReward;
struct PromotionRewardACK;
struct HotchpotchBase;
struct HotchpotchData;
struct HotchpotchDataACK;
struct HotchpotchList;
struct HotchpotchListACK;
struct HotchpotchReward;
struct HotchpotchRewardACK;
struct PayActivity;
struct PayActivityDataACK;
struct PayActivityStart;
struct PayActivityEnd;
struct DedicationBase;

// The activity and its board

struct ActivityInfo : Message {
    // Has the same members and numbers as ActivityAssistFriendsACK::Ally, yet it is a separate C++
    // type with its own wire name. The two do not convert to each other, so moving data between
    // them means copying member by member, and a layout change to one does not reach the other.
    struct Ally : Message {
        struct Character : Message {
            // Nested records spell their wire name as the enclosing names joined with a plus sign,
            // one per level. Renaming an outer struct therefore means editing the strings of its
            // nested records by hand, because nothing derives them.
            static constexpr std::string_view kWireName = "ActivityInfo+Ally+Character";

            // The members must be declared before the Fields alias, since the alias takes their
            // addresses while the class is still being defined.
            uint32_t id = 0;
            uint32_t level = 0;
            uint32_t index = 0;

            using Fields = FieldList<
                Field<1, &Character::id>,
                Field<2, &Character::level>,
                Field<3, &Character::index>>;

            // Only declared here, so each record needs one out-of-line definition in a source
            // file. Leaving it out for a new record shows up as a link error rather than a compile
            // error.
            std::string_view WireName() const override;
        };

        static constexpr std::string_view kWireName = "ActivityInfo+Ally";

        NullableString uid = "";
        // Elements are shared pointers, so copying an Ally copies the pointers and both copies
        // then refer to the same Character objects. Build new elements when an independent copy is
        // needed.
        std::vector<std::shared_ptr<Character>> chars;
        uint32_t level = 0;
        uint32_t last_logout_timestamp = 0;
        uint32_t fighting = 0;
        NullableString name = "";

        using Fields = FieldList<
            Field<1, &Ally::uid>,
            Field<2, &Ally::chars>,
            Field<3, &Ally::level>,
            Field<4, &Ally::last_logout_timestamp>,
            Field<5, &Ally::fighting>,
            Field<6, &Ally::name>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "ActivityInfo";

    // Numbers start at zero and the struct keeps no presence flag, so a reader of the struct alone
    // cannot tell an unset id from one explicitly set to 0. The same holds for the other integer
    // members that default to zero.
    uint32_t id = 0;
    uint32_t cur_battle = 0;
    std::vector<std::shared_ptr<ActivityItemPos>> items;
    // Hit points are unsigned here. Compare before subtracting damage from them: 5 minus 8 does
    // not give -3 but wraps to 4294967293.
    uint32_t boss_hp = 0;
    uint32_t self_hp = 0;
    uint32_t self_max_hp = 0;
    // Null until something assigns it, so test it before reading type or value. An absent attack
    // is thus distinguishable from one whose type and value are both 0.
    std::shared_ptr<ActivityBattleBossAttack> boss_attack_next;
    uint32_t team_index = 0;
    uint32_t score = 0;
    // A single optional record, unlike the list in ActivityAssistFriendsACK, and null by default.
    std::shared_ptr<Ally> ally;

    using Fields = FieldList<
        Field<1, &ActivityInfo::id>,
        Field<2, &ActivityInfo::cur_battle>,
        Field<3, &ActivityInfo::items>,
        Field<4, &ActivityInfo::boss_hp>,
        Field<5, &ActivityInfo::self_hp>,
        Field<6, &ActivityInfo::self_max_hp>,
        Field<7, &ActivityInfo::boss_attack_next>,
        Field<8, &ActivityInfo::team_index>,
        Field<9, &ActivityInfo::score>,
        Field<10, &ActivityInfo::ally>>;

    std::string_view WireName() const override;
};

struct ActivityItemPos : Message {
    // One record used for several purposes: board items in ActivityInfo and
    // ActivityBattleEnterACK, the character in a turn, and the buffs in a turn reply. Its meaning
    // comes from the member that holds it, as nothing inside the record says which case applies.
    static constexpr std::string_view kWireName = "ActivityItemPos";

    // The only member marked Required. A position with just an id is a valid shape for this table,
    // and then x and y stay at 0, which looks the same as an explicit position of 0, 0.
    uint32_t id = 0;
    uint32_t faction = 0;
    uint32_t x = 0;
    uint32_t y = 0;

    using Fields = FieldList<
        Field<1, &ActivityItemPos::id, Required>,
        Field<2, &ActivityItemPos::faction>,
        Field<3, &ActivityItemPos::x>,
        Field<4, &ActivityItemPos::y>>;

    std::string_view WireName() const override;
};

struct ActivityBattleBossAttack : Message {
    static constexpr std::string_view kWireName = "ActivityBattleBossAttack";

    // Both members are optional in the table, so a non-null attack may still have type 0 and value
    // 0. A null check on the pointer does not show that either was filled in.
    uint32_t type = 0;
    uint32_t value = 0;

    using Fields = FieldList<
        Field<1, &ActivityBattleBossAttack::type>,
        Field<2, &ActivityBattleBossAttack::value>>;

    std::string_view WireName() const override;
};

struct ActivityBattleDamage : Message {
    static constexpr std::string_view kWireName = "ActivityBattleDamage";

    // Identifies the damaged or damaging entry by id together with faction, the same pair that
    // ActivityItemPos carries. Neither is marked Required here, while ActivityItemPos requires its
    // id.
    uint32_t id = 0;
    uint32_t faction = 0;
    uint32_t damage = 0;

    using Fields = FieldList<
        Field<1, &ActivityBattleDamage::id>,
        Field<2, &ActivityBattleDamage::faction>,
        Field<3, &ActivityBattleDamage::damage>>;

    std::string_view WireName() const override;
};

struct ActivityBattleInfo : Message {
    static constexpr std::string_view kWireName = "ActivityBattleInfo";

    // Empty by default, so a loop over it needs no null check on the list itself. Each element is
    // still a pointer.
    std::vector<std::shared_ptr<ActivityBattleTime>> records;

    using Fields = FieldList<
        Field<1, &ActivityBattleInfo::records>>;

    std::string_view WireName() const override;
};

struct ActivityBattleTime : Message {
    static constexpr std::string_view kWireName = "ActivityBattleTime";

    uint32_t battle_id = 0;
    uint32_t key_id = 0;
    uint32_t start_time = 0;
    // The one time that is not marked Required: a record may have a start and no stop, in which
    // case this stays 0. Check for 0 before computing a duration, because 0 minus a start of 100
    // wraps to 4294967196 in unsigned arithmetic.
    uint32_t stop_time = 0;

    using Fields = FieldList<
        Field<1, &ActivityBattleTime::battle_id, Required>,
        Field<2, &ActivityBattleTime::key_id, Required>,
        Field<3, &ActivityBattleTime::start_time, Required>,
        Field<4, &ActivityBattleTime::stop_time>>;

    std::string_view WireName() const override;
};

// Entering and leaving the activity

struct ActivityEnter : Message {
    static constexpr std::string_view kWireName = "ActivityEnter";

    // Only the activity is mandatory when entering. The team index and the friend are optional, so
    // an entry without a friend is a valid shape for this table.
    uint32_t activity_id = 0;
    uint32_t team_index = 0;
    NullableString friend_uid = "";

    using Fields = FieldList<
        Field<1, &ActivityEnter::activity_id, Required>,
        Field<2, &ActivityEnter::team_index>,
        Field<3, &ActivityEnter::friend_uid>>;

    std::string_view WireName() const override;
};

struct ActivityEnterACK : Message {
    static constexpr std::string_view kWireName = "ActivityEnterACK";

    std::shared_ptr<Resource> resource;
    // Unsigned, so it can hold a size of change but no sign. Use cur_blade_soul when the resulting
    // amount is wanted, instead of adding the delta to a locally kept value.
    uint32_t delta_blade_soul = 0;
    uint32_t cur_blade_soul = 0;

    using Fields = FieldList<
        Field<1, &ActivityEnterACK::resource>,
        Field<2, &ActivityEnterACK::delta_blade_soul>,
        Field<3, &ActivityEnterACK::cur_blade_soul>>;

    std::string_view WireName() const override;
};

struct ActivityExit : Message {
    // An empty message still needs its own type, wire name and empty field list: the type is the
    // whole content, and generic code can handle it like any other record.
    static constexpr std::string_view kWireName = "ActivityExit";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct ActivityExitACK : Message {
    static constexpr std::string_view kWireName = "ActivityExitACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct ActivityAssistFriends : Message {
    static constexpr std::string_view kWireName = "ActivityAssistFriends";

    // None of the three selectors is marked Required, in contrast to AssistFriends, whose
    // team_index is. Code that fills this request must decide itself which ones to set, since the
    // table does not insist on any.
    uint32_t promotion_id = 0;
    uint32_t team_index = 0;
    uint32_t activity_id = 0;

    using Fields = FieldList<
        Field<1, &ActivityAssistFriends::promotion_id>,
        Field<2, &ActivityAssistFriends::team_index>,
        Field<3, &ActivityAssistFriends::activity_id>>;

    std::string_view WireName() const override;
};

struct ActivityAssistFriendsACK : Message {
    // Repeats the shape of ActivityInfo::Ally as a type of its own. The wire name string is what
    // sets the two apart when the record is looked at through a Message reference.
    struct Ally : Message {
        struct Character : Message {
            // Inside WireName the nearest kWireName wins, so each nested record must declare its
            // own. Without this constant the nested override would pick up a name from an
            // enclosing struct.
            static constexpr std::string_view kWireName = "ActivityAssistFriendsACK+Ally+Character";

            uint32_t id = 0;
            uint32_t level = 0;
            uint32_t index = 0;

            using Fields = FieldList<
                Field<1, &Character::id>,
                Field<2, &Character::level>,
                Field<3, &Character::index>>;

            std::string_view WireName() const override;
        };

        static constexpr std::string_view kWireName = "ActivityAssistFriendsACK+Ally";

        NullableString uid = "";
        std::vector<std::shared_ptr<Character>> chars;
        uint32_t level = 0;
        uint32_t last_logout_timestamp = 0;
        uint32_t fighting = 0;
        NullableString name = "";

        using Fields = FieldList<
            Field<1, &Ally::uid>,
            Field<2, &Ally::chars>,
            Field<3, &Ally::level>,
            Field<4, &Ally::last_logout_timestamp>,
            Field<5, &Ally::fighting>,
            Field<6, &Ally::name>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "ActivityAssistFriendsACK";

    // Zero or more candidates, where ActivityInfo holds at most one ally. An empty list is the
    // default state.
    std::vector<std::shared_ptr<Ally>> allies;

    using Fields = FieldList<
        Field<1, &ActivityAssistFriendsACK::allies>>;

    std::string_view WireName() const override;
};

// The battle

struct ActivityBattleEnter : Message {
    static constexpr std::string_view kWireName = "ActivityBattleEnter";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct ActivityBattleEnterACK : Message {
    static constexpr std::string_view kWireName = "ActivityBattleEnterACK";

    std::vector<std::shared_ptr<ActivityItemPos>> items;
    // The boss has one hit point member here, while the player's side has two, self_hp as number 3
    // and self_cur_hp as number 7. They are independent members, and setting one does not update
    // the other.
    uint32_t boss_hp = 0;
    uint32_t self_hp = 0;
    // The attack and the next attack are separate pointers, numbered 4 and 8. Either can be null
    // while the other is set, so check each one on its own.
    std::shared_ptr<ActivityBattleBossAttack> boss_attack;
    uint32_t cur_battle = 0;
    std::vector<std::shared_ptr<ActivityBattleDamage>> card_damage_list;
    uint32_t self_cur_hp = 0;
    std::shared_ptr<ActivityBattleBossAttack> boss_attack_next;

    using Fields = FieldList<
        Field<1, &ActivityBattleEnterACK::items>,
        Field<2, &ActivityBattleEnterACK::boss_hp>,
        Field<3, &ActivityBattleEnterACK::self_hp>,
        Field<4, &ActivityBattleEnterACK::boss_attack>,
        Field<5, &ActivityBattleEnterACK::cur_battle>,
        Field<6, &ActivityBattleEnterACK::card_damage_list>,
        Field<7, &ActivityBattleEnterACK::self_cur_hp>,
        Field<8, &ActivityBattleEnterACK::boss_attack_next>>;

    std::string_view WireName() const override;
};

struct ActivityBattleTurn : Message {
    static constexpr std::string_view kWireName = "ActivityBattleTurn";

    // The turn carries one placed entry and nothing else. The pointer itself is optional in this
    // table, but once present its id is Required by ActivityItemPos, so a turn can be shaped with
    // no character yet not with a character lacking an id.
    std::shared_ptr<ActivityItemPos> character;

    using Fields = FieldList<
        Field<1, &ActivityBattleTurn::character>>;

    std::string_view WireName() const override;
};

struct ActivityBattleTurnACK : Message {
    struct CardAttackAction : Message {
        static constexpr std::string_view kWireName = "ActivityBattleTurnACK+CardAttackAction";

        // Members ending in 1 describe one participant and those ending in 2 the other. The
        // numbers interleave them, so participant 1 uses 1, 3 and 5 while participant 2 uses 2, 4
        // and 6. Keep that pattern in mind when editing the table, because every member is a
        // uint32_t and a swapped pair would still compile.
        uint32_t id1 = 0;
        uint32_t id2 = 0;
        uint32_t faction1 = 0;
        uint32_t faction2 = 0;
        uint32_t damage1 = 0;
        uint32_t damage2 = 0;
        uint32_t attack_type = 0;

        using Fields = FieldList<
            Field<1, &CardAttackAction::id1>,
            Field<2, &CardAttackAction::id2>,
            Field<3, &CardAttackAction::faction1>,
            Field<4, &CardAttackAction::faction2>,
            Field<5, &CardAttackAction::damage1>,
            Field<6, &CardAttackAction::damage2>,
            Field<7, &CardAttackAction::attack_type>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "ActivityBattleTurnACK";

    // The character, buff_next and the entries of remove_buff share one record type, so passing
    // one in place of another is not caught by the compiler. buff_next is a single pointer that
    // may be null, while remove_buff is a list that may be empty.
    std::shared_ptr<ActivityItemPos> character;
    // Current hit points arrive as plain values beside the damage list. They can be taken as they
    // are, without replaying card_damage_list on top of earlier values.
    uint32_t boss_cur_hp = 0;
    uint32_t self_cur_hp = 0;
    std::shared_ptr<ActivityItemPos> buff_next;
    std::vector<std::shared_ptr<ActivityBattleDamage>> card_damage_list;
    std::shared_ptr<ActivityBattleBossAttack> boss_attack_next;
    std::vector<std::shared_ptr<ActivityItemPos>> remove_buff;
    // A list separate from card_damage_list: these entries name two participants and an attack
    // type, while a damage entry names a single one.
    std::vector<std::shared_ptr<CardAttackAction>> card_attack_actions;

    using Fields = FieldList<
        Field<1, &ActivityBattleTurnACK::character>,
        Field<2, &ActivityBattleTurnACK::boss_cur_hp>,
        Field<3, &ActivityBattleTurnACK::self_cur_hp>,
        Field<4, &ActivityBattleTurnACK::buff_next>,
        Field<5, &ActivityBattleTurnACK::card_damage_list>,
        Field<6, &ActivityBattleTurnACK::boss_attack_next>,
        Field<7, &ActivityBattleTurnACK::remove_buff>,
        Field<8, &ActivityBattleTurnACK::card_attack_actions>>;

    std::string_view WireName() const override;
};

struct ActivityBattleRevival : Message {
    static constexpr std::string_view kWireName = "ActivityBattleRevival";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct ActivityBattleRevivalACK : Message {
    static constexpr std::string_view kWireName = "ActivityBattleRevivalACK";

    // Defaults to false, so a reply object that nobody filled in reads as a failed revival. Look
    // at this before using cash or self_cur_hp, whose zero defaults cannot be told from real
    // zeros.
    bool success = false;
    uint32_t cash = 0;
    uint32_t self_cur_hp = 0;

    using Fields = FieldList<
        Field<1, &ActivityBattleRevivalACK::success>,
        Field<2, &ActivityBattleRevivalACK::cash>,
        Field<3, &ActivityBattleRevivalACK::self_cur_hp>>;

    std::string_view WireName() const override;
};

struct ActivityBattleReward : Message {
    static constexpr std::string_view kWireName = "ActivityBattleReward";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct ActivityBattleRewardACK : Message {
    static constexpr std::string_view kWireName = "ActivityBattleRewardACK";

    // Signed, unlike the other integers in this header, so a negative result can be represented.
    // Avoid comparing it with a uint32_t, because -1 would convert to 4294967295.
    int32_t battle_result = 0;

    using Fields = FieldList<
        Field<1, &ActivityBattleRewardACK::battle_result>>;

    std::string_view WireName() const override;
};

struct ActivityReward : Message {
    static constexpr std::string_view kWireName = "ActivityReward";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct ActivityRewardACK : Message {
    static constexpr std::string_view kWireName = "ActivityRewardACK";

    // Rewards are full Bonus records held by pointer, whereas card_ids below holds bare numbers.
    // The two lists are independent, and nothing here ties their lengths or order together.
    std::vector<std::shared_ptr<Bonus>> rewards;
    std::shared_ptr<Resource> resource;
    std::vector<uint32_t> card_ids;
    // Score and total_score are stored separately with no relation enforced between them, so code
    // that fills the reply has to keep them consistent.
    uint32_t score = 0;
    uint32_t total_score = 0;
    uint32_t bonus_id = 0;
    uint32_t delta_exp = 0;

    using Fields = FieldList<
        Field<1, &ActivityRewardACK::rewards>,
        Field<2, &ActivityRewardACK::resource>,
        Field<3, &ActivityRewardACK::card_ids>,
        Field<4, &ActivityRewardACK::score>,
        Field<5, &ActivityRewardACK::total_score>,
        Field<6, &ActivityRewardACK::bonus_id>,
        Field<7, &ActivityRewardACK::delta_exp>>;

    std::string_view WireName() const override;
};

// Assisting players

struct AssistFriends : Message {
    static constexpr std::string_view kWireName = "AssistFriends";

    uint32_t team_index = 0;

    using Fields = FieldList<
        Field<1, &AssistFriends::team_index, Required>>;

    std::string_view WireName() const override;
};

struct AssistFriendsAck : Message {
    // This type ends in Ack, not ACK as the other replies do, and the wire string has the same
    // spelling. Keep the string as it is, since changing its case would change the name reported
    // for the message.
    static constexpr std::string_view kWireName = "AssistFriendsAck";

    std::vector<std::shared_ptr<FriendAssistItem>> players;

    using Fields = FieldList<
        Field<1, &AssistFriendsAck::players>>;

    std::string_view WireName() const override;
};

struct FriendAssistItem : Message {
    static constexpr std::string_view kWireName = "FriendAssistItem";

    // The trailing underscore is there because friend is a C++ keyword. The table refers to the
    // member by address and number, so the underscore has no effect on the numbering.
    std::shared_ptr<PBFriend> friend_;
    uint32_t assist_type = 0;
    uint32_t assist_flag = 0;

    using Fields = FieldList<
        Field<1, &FriendAssistItem::friend_>,
        Field<2, &FriendAssistItem::assist_type>,
        Field<3, &FriendAssistItem::assist_flag>>;

    std::string_view WireName() const override;
};

struct AssistMembers : Message {
    static constexpr std::string_view kWireName = "AssistMembers";

    uint32_t tollgate_id = 0;

    using Fields = FieldList<
        Field<1, &AssistMembers::tollgate_id, Required>>;

    std::string_view WireName() const override;
};

struct AssistMembersACK : Message {
    static constexpr std::string_view kWireName = "AssistMembersACK";

    std::vector<std::shared_ptr<AssistMemberInfo>> members;

    using Fields = FieldList<
        Field<1, &AssistMembersACK::members>>;

    std::string_view WireName() const override;
};

struct AssistMemberInfo : Message {
    static constexpr std::string_view kWireName = "AssistMemberInfo";

    // Laid out like FriendAssistItem, but this points to an AssistMemberBase instead of a
    // PBFriend, and the type and flag below are marked Required. The pointer itself is not, so a
    // member entry can have both values and still a null friend_.
    std::shared_ptr<AssistMemberBase> friend_;
    uint32_t assist_type = 0;
    uint32_t assist_flag = 0;

    using Fields = FieldList<
        Field<1, &AssistMemberInfo::friend_>,
        Field<2, &AssistMemberInfo::assist_type, Required>,
        Field<3, &AssistMemberInfo::assist_flag, Required>>;

    std::string_view WireName() const override;
};

struct AssistMemberBase : Message {
    struct Skill : Message {
        static constexpr std::string_view kWireName = "AssistMemberBase+Skill";

        // Both members are Required, so a skill entry is expected to carry a level along with its
        // id. Set both when building one, even if the level is 0.
        uint32_t skill_id = 0;
        uint32_t skill_level = 0;

        using Fields = FieldList<
            Field<1, &Skill::skill_id, Required>,
            Field<2, &Skill::skill_level, Required>>;

        std::string_view WireName() const override;
    };

    struct AidInfo : Message {
        static constexpr std::string_view kWireName = "AssistMemberBase+AidInfo";

        // Nothing in this record is marked Required, which differs from the sibling Skill. Its
        // level and verse_level are separate from the members with the same names in the enclosing
        // record.
        uint32_t id = 0;
        uint32_t level = 0;
        uint32_t verse_level = 0;
        uint32_t aid_level = 0;
        uint32_t aid_skill = 0;

        using Fields = FieldList<
            Field<1, &AidInfo::id>,
            Field<2, &AidInfo::level>,
            Field<3, &AidInfo::verse_level>,
            Field<4, &AidInfo::aid_level>,
            Field<5, &AidInfo::aid_skill>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "AssistMemberBase";

    // The first six members are the Required ones and the later ten are optional. Unlike sign
    // further down, uid and name have no initializer here, so they start in the default state of
    // NullableString and need to be set explicitly before sending.
    NullableString uid;
    NullableString name;
    uint32_t level = 0;
    uint32_t captain_id = 0;
    uint32_t captain_level = 0;
    uint32_t captain_fighting = 0;
    bool requested = false;
    bool online = false;
    uint32_t last_logout_timestamp = 0;
    std::vector<std::shared_ptr<Skill>> skills;
    uint32_t cur_draw = 0;
    NullableString sign = "";
    uint32_t verse_level = 0;
    uint32_t aid_level = 0;
    // Null when no aid record is attached. The aid_level above exists independently of the one
    // inside this record, so code must choose which it reads.
    std::shared_ptr<AidInfo> aid_data;
    // A list in spite of its singular name, holding bare numbers, whereas skills holds records
    // with an id and a level.
    std::vector<uint32_t> verse_skill;

    using Fields = FieldList<
        Field<1, &AssistMemberBase::uid, Required>,
        Field<2, &AssistMemberBase::name, Required>,
        Field<3, &AssistMemberBase::level, Required>,
        Field<4, &AssistMemberBase::captain_id, Required>,
        Field<5, &AssistMemberBase::captain_level, Required>,
        Field<6, &AssistMemberBase::captain_fighting, Required>,
        Field<7, &AssistMemberBase::requested>,
        Field<8, &AssistMemberBase::online>,
        Field<9, &AssistMemberBase::last_logout_timestamp>,
        Field<10, &AssistMemberBase::skills>,
        Field<11, &AssistMemberBase::cur_draw>,
        Field<12, &AssistMemberBase::sign>,
        Field<13, &AssistMemberBase::verse_level>,
        Field<14, &AssistMemberBase::aid_level>,
        Field<15, &AssistMemberBase::aid_data>,
        Field<16, &AssistMemberBase::verse_skill>>;

    std::string_view WireName() const override;
};

struct SelectAssistFriend : Message {
    static constexpr std::string_view kWireName = "SelectAssistFriend";

    // The chosen friend is given as a number, while the member records above identify players by a
    // string uid. The two cannot be assigned to one another directly.
    uint32_t assist_friend = 0;

    using Fields = FieldList<
        Field<1, &SelectAssistFriend::assist_friend, Required>>;

    std::string_view WireName() const override;
};

struct AssistReward : Message {
    static constexpr std::string_view kWireName = "AssistReward";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct AssistRewardACK : Message {
    static constexpr std::string_view kWireName = "AssistRewardACK";

    // A single Reward record, not the list of Bonus records that the activity, promotion and
    // hotchpotch replies use. Shared reward handling has to treat this reply separately.
    std::shared_ptr<Reward> reward;
    uint32_t assist_num = 0;

    using Fields = FieldList<
        Field<1, &AssistRewardACK::reward>,
        Field<2, &AssistRewardACK::assist_num>>;

    std::string_view WireName() const override;
};

// Promotions

struct PromotionInfo : Message {
    struct Promotion : Message {
        static constexpr std::string_view kWireName = "PromotionInfo+Promotion";

        // The time window of a promotion lives here, and score and bonus ids live in
        // PromotionData. Code that needs both has to match the two records by id and allow for one
        // of them being absent.
        uint32_t id = 0;
        uint32_t start_time = 0;
        uint32_t end_time = 0;

        using Fields = FieldList<
            Field<1, &Promotion::id>,
            Field<2, &Promotion::start_time>,
            Field<3, &Promotion::end_time>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "PromotionInfo";

    std::vector<std::shared_ptr<Promotion>> promotions;

    using Fields = FieldList<
        Field<1, &PromotionInfo::promotions>>;

    std::string_view WireName() const override;
};

struct PromotionCompleted : Message {
    static constexpr std::string_view kWireName = "PromotionCompleted";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PromotionCompletedACK : Message {
    static constexpr std::string_view kWireName = "PromotionCompletedACK";

    std::vector<std::shared_ptr<PromotionData>> data;

    using Fields = FieldList<
        Field<1, &PromotionCompletedACK::data>>;

    std::string_view WireName() const override;
};

struct PromotionData : Message {
    static constexpr std::string_view kWireName = "PromotionData";

    uint32_t id = 0;
    uint32_t score = 0;
    // Only ids are listed, and an empty list is a valid state. The full Bonus records appear in
    // PromotionRewardACK.
    std::vector<uint32_t> bonus_ids;

    using Fields = FieldList<
        Field<1, &PromotionData::id, Required>,
        Field<2, &PromotionData::score>,
        Field<3, &PromotionData::bonus_ids>>;

    std::string_view WireName() const override;
};

struct PromotionReward : Message {
    static constexpr std::string_view kWireName = "PromotionReward";

    // A claim needs both ids, as both are Required: the promotion alone does not say which of its
    // bonuses is meant.
    uint32_t promotion_id = 0;
    uint32_t bonus_id = 0;

    using Fields = FieldList<
        Field<1, &PromotionReward::promotion_id, Required>,
        Field<2, &PromotionReward::bonus_id, Required>>;

    std::string_view WireName() const override;
};

struct PromotionRewardACK : Message {
    static constexpr std::string_view kWireName = "PromotionRewardACK";

    uint32_t promotion_id = 0;
    std::vector<std::shared_ptr<Bonus>> bonuses;
    std::shared_ptr<Resource> resource;
    // Required in the request but optional in this reply, so a 0 here may simply mean it was not
    // set. Only promotion_id is certain to be demanded by the table.
    uint32_t bonus_id = 0;
    // Optional and numbered last, unlike the ret of HotchpotchRewardACK, which is Required and
    // comes first. Its default of 0 is the same as an explicit 0, so an unfilled reply cannot be
    // recognised by this value.
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &PromotionRewardACK::promotion_id, Required>,
        Field<2, &PromotionRewardACK::bonuses>,
        Field<3, &PromotionRewardACK::resource>,
        Field<4, &PromotionRewardACK::bonus_id>,
        Field<5, &PromotionRewardACK::ret>>;

    std::string_view WireName() const override;
};

// Hotchpotch entries

struct HotchpotchBase : Message {
    static constexpr std::string_view kWireName = "HotchpotchBase";

    // Shared by the single-entry reply and the list reply, so both deliver the same data per
    // entry. The id and both times are Required and only the bonus list may be left out.
    uint32_t id = 0;
    uint32_t start_time = 0;
    uint32_t end_time = 0;
    std::vector<uint32_t> bonus_ids;

    using Fields = FieldList<
        Field<1, &HotchpotchBase::id, Required>,
        Field<2, &HotchpotchBase::start_time, Required>,
        Field<3, &HotchpotchBase::end_time, Required>,
        Field<4, &HotchpotchBase::bonus_ids>>;

    std::string_view WireName() const override;
};

struct HotchpotchData : Message {
    static constexpr std::string_view kWireName = "HotchpotchData";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &HotchpotchData::id, Required>>;

    std::string_view WireName() const override;
};

struct HotchpotchDataACK : Message {
    static constexpr std::string_view kWireName = "HotchpotchDataACK";

    // Null when the reply carries no entry. Test it before use, because the table allows the reply
    // without it.
    std::shared_ptr<HotchpotchBase> data;

    using Fields = FieldList<
        Field<1, &HotchpotchDataACK::data>>;

    std::string_view WireName() const override;
};

struct HotchpotchList : Message {
    static constexpr std::string_view kWireName = "HotchpotchList";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct HotchpotchListACK : Message {
    static constexpr std::string_view kWireName = "HotchpotchListACK";

    // Holds the same records as HotchpotchDataACK, but as a list where no entries means an empty
    // vector rather than a null pointer.
    std::vector<std::shared_ptr<HotchpotchBase>> list;

    using Fields = FieldList<
        Field<1, &HotchpotchListACK::list>>;

    std::string_view WireName() const override;
};

struct HotchpotchReward : Message {
    static constexpr std::string_view kWireName = "HotchpotchReward";

    uint32_t id = 0;
    uint32_t bonus_id = 0;

    using Fields = FieldList<
        Field<1, &HotchpotchReward::id, Required>,
        Field<2, &HotchpotchReward::bonus_id, Required>>;

    std::string_view WireName() const override;
};

struct HotchpotchRewardACK : Message {
    static constexpr std::string_view kWireName = "HotchpotchRewardACK";

    // The result and the two ids are Required, so even a reply without any bonuses has to identify
    // the claim it answers. The bonuses and the resource are optional, and resource may be null.
    uint32_t ret = 0;
    uint32_t id = 0;
    uint32_t bonus_id = 0;
    std::vector<std::shared_ptr<Bonus>> bonuses;
    std::shared_ptr<Resource> resource;

    using Fields = FieldList<
        Field<1, &HotchpotchRewardACK::ret, Required>,
        Field<2, &HotchpotchRewardACK::id, Required>,
        Field<3, &HotchpotchRewardACK::bonus_id, Required>,
        Field<4, &HotchpotchRewardACK::bonuses>,
        Field<5, &HotchpotchRewardACK::resource>>;

    std::string_view WireName() const override;
};

// Paid-amount activity and dedication

struct PayActivity : Message {
    static constexpr std::string_view kWireName = "PayActivity";

    uint32_t id = 0;
    uint32_t amount = 0;
    // Bare numbers, not the Bonus records found under the same member name in ActivityRewardACK.
    // Code written for one list will not compile against the other.
    std::vector<uint32_t> rewards;

    using Fields = FieldList<
        Field<1, &PayActivity::id, Required>,
        Field<2, &PayActivity::amount>,
        Field<3, &PayActivity::rewards>>;

    std::string_view WireName() const override;
};

struct PayActivityDataACK : Message {
    static constexpr std::string_view kWireName = "PayActivityDataACK";

    // Null by default, which keeps a reply without an activity distinct from an activity whose
    // amount is 0.
    std::shared_ptr<PayActivity> act;

    using Fields = FieldList<
        Field<1, &PayActivityDataACK::act>>;

    std::string_view WireName() const override;
};

struct PayActivityStart : Message {
    // Start and end have identical, empty contents, so a receiver can tell them apart only by type
    // or wire name.
    static constexpr std::string_view kWireName = "PayActivityStart";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PayActivityEnd : Message {
    static constexpr std::string_view kWireName = "PayActivityEnd";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct DedicationBase : Message {
    static constexpr std::string_view kWireName = "DedicationBase";

    // All three members are Required, so a value of 0 should be set on purpose and not left to the
    // initializer by oversight.
    uint32_t group = 0;
    uint32_t team_label = 0;
    uint32_t verse_level = 0;

    using Fields = FieldList<
        Field<1, &DedicationBase::group, Required>,
        Field<2, &DedicationBase::team_label, Required>,
        Field<3, &DedicationBase::verse_level, Required>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
