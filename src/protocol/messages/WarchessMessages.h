/*
 * Declares the records of a turn-based board battle: the pieces, the snapshots that begin or
 * resume it, the action records with their ACK counterparts, and one event batch. WarchessBeginACK
 * and WarchessReBeginACK hold whole lists of pieces, while the ACKs of single actions wrap a
 * WarchessMsg, whose parallel lists tell what happened. Events name a piece by uid, except where
 * AddObj brings the piece itself. In each struct the Fields alias binds members to field numbers.
 * The structs hold data and a name but no battle logic, so they enforce no order between messages.
 */
#pragma once
// The war-chess battle. No feature of the client uses them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/NodeBattleMessages.h"

namespace tvrprotocol {

// Forward declarations let a record point at one that is defined later: WarchessCrad holds
// WarchessBuffData, and the ACKs hold WarchessMsg, the last definition here. This works because a
// shared_ptr may name an incomplete type; a member held by value would not compile.
struct WarchessCrad;
struct WarchessBuffData;
struct WarchessMonster;
struct WarchessSpecial;
struct WarchessNPC;
struct WarchessPoint;
struct WarchessFightingList;
struct WarchessAttackedList;
struct WarchessBegin;
struct WarchessBeginACK;
struct WarchessReBeginACK;
struct WarchessRequestReconnection;
struct WarchessRequestReconnectionACK;
struct WarchessWarStart;
struct WarchessWarStartACK;
struct WarchessTimelySyncMsg;
struct WarchessSelfPrepare;
struct WarchessSelfPrepareACK;
struct WarchesSelfMovePrepare;
struct WarchesSelfMovePrepareACK;
struct WarchesSelfMove;
struct WarchessSelfMoveACK;
struct WarchessSelfStandby;
struct WarchessSelfStandbyACK;
struct WarchessEnemyPrepare;
struct WarchessEnemyPrepareACK;
struct WarchesEnemyMovePrepare;
struct WarchesEnemyMovePrepareACK;
struct WarchessEnemyMove;
struct WarchessEnemyMoveACK;
struct WarchessSelfAttack;
struct WarchessSelfAttackACK;
struct WarchessSelfUseSkill;
struct WarchessSelfUseSkillACK;
struct WarchessEnemyAttack;
struct WarchessEnemyAttackACK;
struct WarchessEnemyUseSkill;
struct WarchessEnemyUseSkillACK;
struct WarchessBeginHalo;
struct WarchessBeginHaloACK;
struct WarchessBossSkillAlert;
struct WarchessBossSkillAlertACK;
struct WarchessBossUseAlertSkill;
struct WarchessBossUseAlertSkillACK;
// Its nested records, such as WarchessMsg::AddObj, cannot be forward declared from outside, so
// code that names them needs the full definition.
struct WarchessMsg;

// Pieces on the board

struct WarchessCrad : Message {
    // Declared ahead of skill_level_list, because a member declaration can name a nested type only
    // after that type has been introduced.
    struct SkillLevel : Message {
        // The plus sign joins the outer and inner names, as .NET does for nested types. The string
        // is independent of the C++ scope operator, so moving the struct would not update it.
        static constexpr std::string_view kWireName = "WarchessCrad+SkillLevel";

        uint32_t skill_id = 0;
        uint32_t skill_level = 0;

        using Fields = FieldList<
            Field<1, &SkillLevel::skill_id>,
            Field<2, &SkillLevel::skill_level>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "WarchessCrad";

    // Members have to stand above Fields: the alias is resolved at its place in the class body,
    // and a pointer to a member declared further down would not compile. The first argument of
    // Field is the number, so reordering the C++ members leaves the numbering alone.
    uint32_t uid = 0;
    uint32_t pos = 0;
    uint32_t tempid = 0;
    // Unsigned, so a subtraction below zero wraps around: 5 minus 8 gives 4294967293. Compare
    // before subtracting.
    uint32_t hp = 0;
    uint32_t ap = 0;
    uint32_t skill_cd = 0;
    uint32_t maxhp = 0;
    uint32_t level = 0;
    // Kept apart from pos; nothing in the struct holds the two equal.
    uint32_t birth_pos = 0;
    // Elements are pointers, and the type allows null entries. A copy of the vector refers to the
    // same SkillLevel objects, so a change made through one copy shows in the other.
    std::vector<std::shared_ptr<SkillLevel>> skill_level_list;
    std::vector<std::shared_ptr<WarchessBuffData>> buff_data_list;
    // ObjInfo carries this value too, along with uid, hp, skill_cd and maxhp, so a batch can
    // report these five without sending the whole record again.
    uint32_t ultimate_cd = 0;
    uint32_t portrait_id = 0;

    using Fields = FieldList<
        Field<1, &WarchessCrad::uid>,
        Field<2, &WarchessCrad::pos>,
        Field<3, &WarchessCrad::tempid>,
        Field<4, &WarchessCrad::hp>,
        Field<5, &WarchessCrad::ap>,
        Field<6, &WarchessCrad::skill_cd>,
        Field<7, &WarchessCrad::maxhp>,
        Field<8, &WarchessCrad::level>,
        Field<9, &WarchessCrad::birth_pos>,
        Field<10, &WarchessCrad::skill_level_list>,
        Field<11, &WarchessCrad::buff_data_list>,
        Field<12, &WarchessCrad::ultimate_cd>,
        Field<13, &WarchessCrad::portrait_id>>;

    std::string_view WireName() const override;
};

// Shared by the five piece records WarchessCrad, WarchessMonster, WarchessSpecial, WarchessNPC and
// WarchessPoint, so a change to its fields reaches them all.
struct WarchessBuffData : Message {
    static constexpr std::string_view kWireName = "WarchessBuffData";

    // Separate from the template id, so two entries of one template can still be told apart by
    // uid. Nothing here rejects duplicates.
    uint32_t buff_uid = 0;
    uint32_t buff_template_id = 0;

    using Fields = FieldList<
        Field<1, &WarchessBuffData::buff_uid>,
        Field<2, &WarchessBuffData::buff_template_id>>;

    std::string_view WireName() const override;
};

// Not interchangeable with WarchessCrad, although many members share names. Number 3 is z_tempid
// here but tempid there, and tempid has number 5 here, so data must be read as the type it was
// written as.
struct WarchessMonster : Message {
    static constexpr std::string_view kWireName = "WarchessMonster";

    uint32_t uid = 0;
    uint32_t pos = 0;
    uint32_t z_tempid = 0;
    uint32_t hp = 0;
    uint32_t tempid = 0;
    uint32_t skill_cd = 0;
    uint32_t maxhp = 0;
    // The same list has number 11 in WarchessCrad, 8 here and 4 in the three piece records that
    // follow. Do not copy a Field line between them without checking its number.
    std::vector<std::shared_ptr<WarchessBuffData>> buff_data_list;

    using Fields = FieldList<
        Field<1, &WarchessMonster::uid>,
        Field<2, &WarchessMonster::pos>,
        Field<3, &WarchessMonster::z_tempid>,
        Field<4, &WarchessMonster::hp>,
        Field<5, &WarchessMonster::tempid>,
        Field<6, &WarchessMonster::skill_cd>,
        Field<7, &WarchessMonster::maxhp>,
        Field<8, &WarchessMonster::buff_data_list>>;

    std::string_view WireName() const override;
};

// Has neither hp nor maxhp, so code that handles pieces in general cannot expect them. WarchessNPC
// and WarchessPoint repeat this exact layout as separate types; the field that holds them tells
// them apart, for instance numbers 5, 6 and 8 in WarchessBeginACK.
struct WarchessSpecial : Message {
    static constexpr std::string_view kWireName = "WarchessSpecial";

    uint32_t uid = 0;
    uint32_t pos = 0;
    uint32_t z_tempid = 0;
    std::vector<std::shared_ptr<WarchessBuffData>> buff_data_list;

    using Fields = FieldList<
        Field<1, &WarchessSpecial::uid>,
        Field<2, &WarchessSpecial::pos>,
        Field<3, &WarchessSpecial::z_tempid>,
        Field<4, &WarchessSpecial::buff_data_list>>;

    std::string_view WireName() const override;
};

// Shares no base with WarchessSpecial beyond Message, so a field added to one does not appear in
// the other.
struct WarchessNPC : Message {
    static constexpr std::string_view kWireName = "WarchessNPC";

    uint32_t uid = 0;
    uint32_t pos = 0;
    uint32_t z_tempid = 0;
    std::vector<std::shared_ptr<WarchessBuffData>> buff_data_list;

    using Fields = FieldList<
        Field<1, &WarchessNPC::uid>,
        Field<2, &WarchessNPC::pos>,
        Field<3, &WarchessNPC::z_tempid>,
        Field<4, &WarchessNPC::buff_data_list>>;

    std::string_view WireName() const override;
};

struct WarchessPoint : Message {
    static constexpr std::string_view kWireName = "WarchessPoint";

    uint32_t uid = 0;
    uint32_t pos = 0;
    uint32_t z_tempid = 0;
    std::vector<std::shared_ptr<WarchessBuffData>> buff_data_list;

    using Fields = FieldList<
        Field<1, &WarchessPoint::uid>,
        Field<2, &WarchessPoint::pos>,
        Field<3, &WarchessPoint::z_tempid>,
        Field<4, &WarchessPoint::buff_data_list>>;

    std::string_view WireName() const override;
};

// The two lists are independent: their lengths may differ, and a position in one says nothing
// about the same position in the other.
struct WarchessFightingList : Message {
    static constexpr std::string_view kWireName = "WarchessFightingList";

    std::vector<uint32_t> team_list;
    std::vector<uint32_t> enemy_list;

    using Fields = FieldList<
        Field<1, &WarchessFightingList::team_list>,
        Field<2, &WarchessFightingList::enemy_list>>;

    std::string_view WireName() const override;
};

// Same layout as WarchessFightingList but a distinct type. WarchessReBeginACK holds both, at
// numbers 7 and 13, and the separate types make the compiler reject a mix-up.
struct WarchessAttackedList : Message {
    static constexpr std::string_view kWireName = "WarchessAttackedList";

    std::vector<uint32_t> team_list;
    std::vector<uint32_t> enemy_list;

    using Fields = FieldList<
        Field<1, &WarchessAttackedList::team_list>,
        Field<2, &WarchessAttackedList::enemy_list>>;

    std::string_view WireName() const override;
};

// Begin, resumption and synchronisation

struct WarchessBegin : Message {
    static constexpr std::string_view kWireName = "WarchessBegin";

    // Both begin ACKs carry this member too, also at number 1.
    uint32_t warchess_id = 0;
    // Text, unlike the uint32_t uid of a piece, so the two kinds cannot be compared directly. It
    // starts as an empty string, not as null.
    NullableString friend_uid = "";

    using Fields = FieldList<
        Field<1, &WarchessBegin::warchess_id>,
        Field<2, &WarchessBegin::friend_uid>>;

    std::string_view WireName() const override;
};

// The opening snapshot. Pieces are split over six vectors by side and kind, so finding one by uid
// means looking through each of them, point included.
struct WarchessBeginACK : Message {
    static constexpr std::string_view kWireName = "WarchessBeginACK";

    uint32_t warchess_id = 0;
    // Both teams use WarchessCrad, which has no member for its side. The side is known only from
    // the list that holds the piece and is lost if the two vectors are merged.
    std::vector<std::shared_ptr<WarchessCrad>> self_team;
    std::vector<std::shared_ptr<WarchessCrad>> enemy_team;
    std::vector<std::shared_ptr<WarchessMonster>> monster;
    std::vector<std::shared_ptr<WarchessSpecial>> special;
    std::vector<std::shared_ptr<WarchessNPC>> npc;
    // Null until set, so test it before use. The vectors around it differ in this: with them,
    // nothing sent and an empty list look the same.
    std::shared_ptr<WarchessFightingList> fight_list;
    std::vector<std::shared_ptr<WarchessPoint>> point;
    uint32_t step_num = 0;
    uint32_t step_add = 0;
    uint32_t mp = 0;

    using Fields = FieldList<
        Field<1, &WarchessBeginACK::warchess_id>,
        Field<2, &WarchessBeginACK::self_team>,
        Field<3, &WarchessBeginACK::enemy_team>,
        Field<4, &WarchessBeginACK::monster>,
        Field<5, &WarchessBeginACK::special>,
        Field<6, &WarchessBeginACK::npc>,
        Field<7, &WarchessBeginACK::fight_list>,
        Field<8, &WarchessBeginACK::point>,
        Field<9, &WarchessBeginACK::step_num>,
        Field<10, &WarchessBeginACK::step_add>,
        Field<11, &WarchessBeginACK::mp>>;

    std::string_view WireName() const override;
};

// Numbers 1 to 11 repeat WarchessBeginACK in name, type and order, and the later ones add the
// progress of a battle under way. The structs share no base that holds these fields, so a change
// to the common part has to be made in both.
struct WarchessReBeginACK : Message {
    static constexpr std::string_view kWireName = "WarchessReBeginACK";

    uint32_t warchess_id = 0;
    std::vector<std::shared_ptr<WarchessCrad>> self_team;
    std::vector<std::shared_ptr<WarchessCrad>> enemy_team;
    std::vector<std::shared_ptr<WarchessMonster>> monster;
    std::vector<std::shared_ptr<WarchessSpecial>> special;
    std::vector<std::shared_ptr<WarchessNPC>> npc;
    std::shared_ptr<WarchessFightingList> fight_list;
    std::vector<std::shared_ptr<WarchessPoint>> point;
    uint32_t step_num = 0;
    uint32_t step_add = 0;
    uint32_t mp = 0;
    // From here on the members have no counterpart in WarchessBeginACK, so code shared by the two
    // snapshots has to stop at mp.
    uint32_t event_battle_index = 0;
    // Null until set, independently of fight_list; one may be present without the other.
    std::shared_ptr<WarchessAttackedList> attacked_list;
    std::vector<uint32_t> team_ultimate_list;
    // Number 15 here but 14 in WarchessMsg, and step_limit is 16 here but 15 there, although the
    // types are the same.
    std::vector<std::shared_ptr<SkillAlert>> skill_alert;
    std::vector<std::shared_ptr<StepLimit>> step_limit;
    // A bare number without an enum, so the type does not limit its range; a switch over it needs
    // a branch for values it does not know.
    uint32_t state = 0;

    using Fields = FieldList<
        Field<1, &WarchessReBeginACK::warchess_id>,
        Field<2, &WarchessReBeginACK::self_team>,
        Field<3, &WarchessReBeginACK::enemy_team>,
        Field<4, &WarchessReBeginACK::monster>,
        Field<5, &WarchessReBeginACK::special>,
        Field<6, &WarchessReBeginACK::npc>,
        Field<7, &WarchessReBeginACK::fight_list>,
        Field<8, &WarchessReBeginACK::point>,
        Field<9, &WarchessReBeginACK::step_num>,
        Field<10, &WarchessReBeginACK::step_add>,
        Field<11, &WarchessReBeginACK::mp>,
        Field<12, &WarchessReBeginACK::event_battle_index>,
        Field<13, &WarchessReBeginACK::attacked_list>,
        Field<14, &WarchessReBeginACK::team_ultimate_list>,
        Field<15, &WarchessReBeginACK::skill_alert>,
        Field<16, &WarchessReBeginACK::step_limit>,
        Field<17, &WarchessReBeginACK::state>>;

    std::string_view WireName() const override;
};

struct WarchessRequestReconnection : Message {
    static constexpr std::string_view kWireName = "WarchessRequestReconnection";

    // WarchessMsg has a member of the same name and type. Zero is the starting value, so a request
    // left unset looks the same as one that asks for 0.
    uint32_t msg_index = 0;

    using Fields = FieldList<
        Field<1, &WarchessRequestReconnection::msg_index>>;

    std::string_view WireName() const override;
};

// Answers with a flag alone and carries no batch, so battle data has to come in another record.
struct WarchessRequestReconnectionACK : Message {
    static constexpr std::string_view kWireName = "WarchessRequestReconnectionACK";

    // Starts as false, so an ACK that was not filled in reads as a failure. Its Field line carries
    // the Required option, which succeed in WarchessMsg::Move does not; keep it when editing the
    // list.
    bool success = false;

    using Fields = FieldList<
        Field<1, &WarchessRequestReconnectionACK::success, Required>>;

    std::string_view WireName() const override;
};

// A record without data: its type and wire name are the whole message. The empty Fields alias
// still has to be present, because the codec is instantiated for this struct as for the others.
struct WarchessWarStart : Message {
    static constexpr std::string_view kWireName = "WarchessWarStart";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct WarchessWarStartACK : Message {
    static constexpr std::string_view kWireName = "WarchessWarStartACK";

    // The wrapper used by the action ACKs below: one pointer at number 1. It is null until set,
    // and null differs from a batch whose lists are empty, so check the pointer before reading the
    // events.
    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessWarStartACK::msg>>;

    std::string_view WireName() const override;
};

// Wraps a batch as the ACKs do, but is not the counterpart of an action record here, so a handler
// should not look for a request of matching name.
struct WarchessTimelySyncMsg : Message {
    static constexpr std::string_view kWireName = "WarchessTimelySyncMsg";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessTimelySyncMsg::msg>>;

    std::string_view WireName() const override;
};

// Preparation and moves

struct WarchessSelfPrepare : Message {
    // No uid is carried at this step; the piece is first named in WarchesSelfMovePrepare.
    static constexpr std::string_view kWireName = "WarchessSelfPrepare";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct WarchessSelfPrepareACK : Message {
    static constexpr std::string_view kWireName = "WarchessSelfPrepareACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessSelfPrepareACK::msg>>;

    std::string_view WireName() const override;
};

struct WarchesSelfMovePrepare : Message {
    // Spelled exactly like the struct. The string is a literal of its own, so renaming the type
    // would leave it as it is, while editing it changes what WireName() reports.
    static constexpr std::string_view kWireName = "WarchesSelfMovePrepare";

    uint32_t uid = 0;

    using Fields = FieldList<
        Field<1, &WarchesSelfMovePrepare::uid>>;

    std::string_view WireName() const override;
};

// Differs from WarchessSelfPrepareACK in type and name alone; the field layout is the same, so the
// content does not show which of the two was received.
struct WarchesSelfMovePrepareACK : Message {
    static constexpr std::string_view kWireName = "WarchesSelfMovePrepareACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchesSelfMovePrepareACK::msg>>;

    std::string_view WireName() const override;
};

struct WarchesSelfMove : Message {
    static constexpr std::string_view kWireName = "WarchesSelfMove";

    uint32_t uid = 0;
    // A vector keeps order and repeats, so a path such as 3, 4, 3 stays three entries. Turning it
    // into a set would lose the step back.
    std::vector<uint32_t> pos_list;
    uint32_t index = 0;
    // Declared without the Required option, unlike success and victory, the bool fields that have
    // it.
    bool is_auto = false;

    using Fields = FieldList<
        Field<1, &WarchesSelfMove::uid>,
        Field<2, &WarchesSelfMove::pos_list>,
        Field<3, &WarchesSelfMove::index>,
        Field<4, &WarchesSelfMove::is_auto>>;

    std::string_view WireName() const override;
};

// Counterpart of WarchesSelfMove, whose name has one s fewer. Code that forms the ACK name by
// appending a suffix to the request name would therefore miss this one.
struct WarchessSelfMoveACK : Message {
    static constexpr std::string_view kWireName = "WarchessSelfMoveACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessSelfMoveACK::msg>>;

    std::string_view WireName() const override;
};

struct WarchessSelfStandby : Message {
    static constexpr std::string_view kWireName = "WarchessSelfStandby";

    // The piece alone is named, without a position, unlike WarchesSelfMove, which lists positions.
    uint32_t uid = 0;

    using Fields = FieldList<
        Field<1, &WarchessSelfStandby::uid>>;

    std::string_view WireName() const override;
};

struct WarchessSelfStandbyACK : Message {
    static constexpr std::string_view kWireName = "WarchessSelfStandbyACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessSelfStandbyACK::msg>>;

    std::string_view WireName() const override;
};

// Opens the enemy counterpart of the self records. Side is expressed by the record type and not by
// a member, so sending the wrong type changes the side without a compile error.
struct WarchessEnemyPrepare : Message {
    static constexpr std::string_view kWireName = "WarchessEnemyPrepare";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct WarchessEnemyPrepareACK : Message {
    static constexpr std::string_view kWireName = "WarchessEnemyPrepareACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessEnemyPrepareACK::msg>>;

    std::string_view WireName() const override;
};

struct WarchesEnemyMovePrepare : Message {
    static constexpr std::string_view kWireName = "WarchesEnemyMovePrepare";

    uint32_t uid = 0;

    using Fields = FieldList<
        Field<1, &WarchesEnemyMovePrepare::uid>>;

    std::string_view WireName() const override;
};

// The event lists sit one level down, in msg, as in the self records, so one routine that takes a
// WarchessMsg can serve both sides.
struct WarchesEnemyMovePrepareACK : Message {
    static constexpr std::string_view kWireName = "WarchesEnemyMovePrepareACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchesEnemyMovePrepareACK::msg>>;

    std::string_view WireName() const override;
};

struct WarchessEnemyMove : Message {
    static constexpr std::string_view kWireName = "WarchessEnemyMove";

    // Carries no path, where WarchesSelfMove lists its positions. The path of such a move has its
    // place in the batch, in pos_list of WarchessMsg::Move.
    uint32_t uid = 0;

    using Fields = FieldList<
        Field<1, &WarchessEnemyMove::uid>>;

    std::string_view WireName() const override;
};

struct WarchessEnemyMoveACK : Message {
    static constexpr std::string_view kWireName = "WarchessEnemyMoveACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessEnemyMoveACK::msg>>;

    std::string_view WireName() const override;
};

// Attacks and skills

struct WarchessSelfAttack : Message {
    static constexpr std::string_view kWireName = "WarchessSelfAttack";

    // One uid, with no target and no skill, unlike WarchessSelfUseSkill. The pieces affected can
    // be read from the batch, where Effect has both uid and attacker_uid.
    uint32_t uid = 0;

    using Fields = FieldList<
        Field<1, &WarchessSelfAttack::uid>>;

    std::string_view WireName() const override;
};

struct WarchessSelfAttackACK : Message {
    static constexpr std::string_view kWireName = "WarchessSelfAttackACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessSelfAttackACK::msg>>;

    std::string_view WireName() const override;
};

struct WarchessSelfUseSkill : Message {
    static constexpr std::string_view kWireName = "WarchessSelfUseSkill";

    uint32_t uid = 0;
    uint32_t skillid = 0;
    // All four members share one type, so swapping pos and target_pos compiles without a warning.
    // Assign them by name, not by position.
    uint32_t pos = 0;
    uint32_t target_pos = 0;

    using Fields = FieldList<
        Field<1, &WarchessSelfUseSkill::uid>,
        Field<2, &WarchessSelfUseSkill::skillid>,
        Field<3, &WarchessSelfUseSkill::pos>,
        Field<4, &WarchessSelfUseSkill::target_pos>>;

    std::string_view WireName() const override;
};

struct WarchessSelfUseSkillACK : Message {
    static constexpr std::string_view kWireName = "WarchessSelfUseSkillACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessSelfUseSkillACK::msg>>;

    std::string_view WireName() const override;
};

// Same single member as WarchessSelfAttack under another wire name, so the name decides which side
// the uid belongs to.
struct WarchessEnemyAttack : Message {
    static constexpr std::string_view kWireName = "WarchessEnemyAttack";

    uint32_t uid = 0;

    using Fields = FieldList<
        Field<1, &WarchessEnemyAttack::uid>>;

    std::string_view WireName() const override;
};

struct WarchessEnemyAttackACK : Message {
    static constexpr std::string_view kWireName = "WarchessEnemyAttackACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessEnemyAttackACK::msg>>;

    std::string_view WireName() const override;
};

struct WarchessEnemyUseSkill : Message {
    static constexpr std::string_view kWireName = "WarchessEnemyUseSkill";

    // The skill and its target are not given here, while WarchessSelfUseSkill names both. In the
    // batch, UseSkill has members for them: skillid, target_pos and target_pos_list.
    uint32_t uid = 0;

    using Fields = FieldList<
        Field<1, &WarchessEnemyUseSkill::uid>>;

    std::string_view WireName() const override;
};

struct WarchessEnemyUseSkillACK : Message {
    static constexpr std::string_view kWireName = "WarchessEnemyUseSkillACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessEnemyUseSkillACK::msg>>;

    std::string_view WireName() const override;
};

// Halos and boss alerts

struct WarchessBeginHalo : Message {
    static constexpr std::string_view kWireName = "WarchessBeginHalo";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct WarchessBeginHaloACK : Message {
    static constexpr std::string_view kWireName = "WarchessBeginHaloACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessBeginHaloACK::msg>>;

    std::string_view WireName() const override;
};

// This record and WarchessBossUseAlertSkill are both empty and differ in name alone, so a mix-up
// cannot be noticed from the content.
struct WarchessBossSkillAlert : Message {
    static constexpr std::string_view kWireName = "WarchessBossSkillAlert";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct WarchessBossSkillAlertACK : Message {
    static constexpr std::string_view kWireName = "WarchessBossSkillAlertACK";

    // The batch has a skill_alert list of its own, beside the event lists, for alerts to travel
    // in.
    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessBossSkillAlertACK::msg>>;

    std::string_view WireName() const override;
};

struct WarchessBossUseAlertSkill : Message {
    static constexpr std::string_view kWireName = "WarchessBossUseAlertSkill";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// Has the same shape as WarchessBossSkillAlertACK, so telling the alert from the use of the skill
// also rests on the record type here.
struct WarchessBossUseAlertSkillACK : Message {
    static constexpr std::string_view kWireName = "WarchessBossUseAlertSkillACK";

    std::shared_ptr<WarchessMsg> msg;

    using Fields = FieldList<
        Field<1, &WarchessBossUseAlertSkillACK::msg>>;

    std::string_view WireName() const override;
};

// The event batch WarchessMsg and its event records

struct WarchessMsg : Message {
    // One slot for each kind of piece, next to a type number. The struct does not enforce that a
    // single slot is set or that type agrees with it, so test the pointers before use. Both
    // self_team and enemy_team are single pieces here, while the snapshots use the same names for
    // lists.
    struct AddObj : Message {
        static constexpr std::string_view kWireName = "WarchessMsg+AddObj";

        // The event records for AddObj, DeleteObj, Effect, UseSkill, Dead, Move, AddBench and
        // WarResult all carry an index, while the batch stores them in separate vectors. A vector
        // keeps order within one kind only, so this shared number is what can put kinds in
        // sequence: a Move with 1, an Effect with 2 and a Dead with 3 lie in three different
        // lists.
        uint32_t index = 0;
        uint32_t type = 0;
        std::shared_ptr<WarchessCrad> self_team;
        std::shared_ptr<WarchessCrad> enemy_team;
        std::shared_ptr<WarchessMonster> monster;
        std::shared_ptr<WarchessSpecial> special;
        std::shared_ptr<WarchessNPC> npc;
        std::shared_ptr<WarchessPoint> point;

        using Fields = FieldList<
            Field<1, &AddObj::index>,
            Field<2, &AddObj::type>,
            Field<3, &AddObj::self_team>,
            Field<4, &AddObj::enemy_team>,
            Field<5, &AddObj::monster>,
            Field<6, &AddObj::special>,
            Field<7, &AddObj::npc>,
            Field<8, &AddObj::point>>;

        std::string_view WireName() const override;
    };

    struct DeleteObj : Message {
        static constexpr std::string_view kWireName = "WarchessMsg+DeleteObj";

        uint32_t index = 0;
        // Gives no kind of piece, so a lookup has to cover the lists of the different piece types
        // and cope with a uid that is not found.
        uint32_t uid = 0;

        using Fields = FieldList<
            Field<1, &DeleteObj::index>,
            Field<2, &DeleteObj::uid>>;

        std::string_view WireName() const override;
    };

    // Placed ahead of EffectInfo, which names it, just as EffectInfo stands ahead of UseSkill.
    // Moving one below its user breaks the build.
    struct Effect : Message {
        struct Attrib : Message {
            static constexpr std::string_view kWireName = "WarchessMsg+Effect+Attrib";

            uint32_t attrib_type = 0;
            // Holds 64 bits, while hp and effect_value hold 32. Storing it in a uint32_t drops the
            // upper half: 4294967296 would become 0.
            uint64_t attrib_value = 0;

            using Fields = FieldList<
                Field<1, &Attrib::attrib_type>,
                Field<2, &Attrib::attrib_value>>;

            std::string_view WireName() const override;
        };

        static constexpr std::string_view kWireName = "WarchessMsg+Effect";

        // Effects occur in two places: directly in WarchessMsg::effect, and inside UseSkill
        // through EffectInfo. Code that walks just one of them misses the others.
        uint32_t index = 0;
        uint32_t uid = 0;
        uint32_t skillid = 0;
        uint32_t effect_type = 0;
        // Unsigned, so a sign cannot tell a loss from a gain; that distinction has to come from
        // another member, such as effect_type.
        uint32_t effect_value = 0;
        uint32_t hp = 0;
        // A second piece reference beside uid. Both are plain numbers of one type, so the compiler
        // will not notice if they are swapped.
        uint32_t attacker_uid = 0;
        uint32_t shield_value = 0;
        uint32_t buffid = 0;
        // EffectInfo has an effectid as well, and nothing here forces the group and its effects to
        // agree.
        uint32_t effectid = 0;
        uint32_t always_hit_value = 0;
        uint32_t haul_pos = 0;
        std::vector<std::shared_ptr<Attrib>> attrib_list;
        uint32_t portrait_id = 0;

        using Fields = FieldList<
            Field<1, &Effect::index>,
            Field<2, &Effect::uid>,
            Field<3, &Effect::skillid>,
            Field<4, &Effect::effect_type>,
            Field<5, &Effect::effect_value>,
            Field<6, &Effect::hp>,
            Field<7, &Effect::attacker_uid>,
            Field<8, &Effect::shield_value>,
            Field<9, &Effect::buffid>,
            Field<10, &Effect::effectid>,
            Field<11, &Effect::always_hit_value>,
            Field<12, &Effect::haul_pos>,
            Field<13, &Effect::attrib_list>,
            Field<14, &Effect::portrait_id>>;

        std::string_view WireName() const override;
    };

    // Groups effects under one effectid. It has no index of its own; the index belongs to the
    // UseSkill around it and to each Effect inside.
    struct EffectInfo : Message {
        static constexpr std::string_view kWireName = "WarchessMsg+EffectInfo";

        uint32_t effectid = 0;
        std::vector<std::shared_ptr<Effect>> effect;

        using Fields = FieldList<
            Field<1, &EffectInfo::effectid>,
            Field<2, &EffectInfo::effect>>;

        std::string_view WireName() const override;
    };

    struct UseSkill : Message {
        static constexpr std::string_view kWireName = "WarchessMsg+UseSkill";

        uint32_t index = 0;
        uint32_t uid = 0;
        uint32_t skillid = 0;
        // Exists beside target_pos_list, and nothing in the struct keeps the two in step, so code
        // that fills one has to decide about the other.
        uint32_t target_pos = 0;
        // Has number 6 in Fields, directly after number 4; number 5 is not used. Keep the gap:
        // closing it would shift this member and the four after it to numbers that mean something
        // else to a peer.
        uint32_t multi_uid = 0;
        // Reaching a single attribute from here takes three loops: EffectInfo, then Effect, then
        // Attrib. Each level is a vector of shared_ptr that may be empty.
        std::vector<std::shared_ptr<EffectInfo>> effect_info;
        uint32_t bond_tid = 0;
        std::vector<uint32_t> target_pos_list;

        using Fields = FieldList<
            Field<1, &UseSkill::index>,
            Field<2, &UseSkill::uid>,
            Field<3, &UseSkill::skillid>,
            Field<4, &UseSkill::target_pos>,
            Field<6, &UseSkill::multi_uid>,
            Field<7, &UseSkill::effect_info>,
            Field<8, &UseSkill::bond_tid>,
            Field<9, &UseSkill::target_pos_list>>;

        std::string_view WireName() const override;
    };

    // Separate from DeleteObj, although both name a piece by index and uid. A batch can hold one
    // without the other, so do not take a death to imply a removal.
    struct Dead : Message {
        static constexpr std::string_view kWireName = "WarchessMsg+Dead";

        uint32_t index = 0;
        uint32_t uid = 0;
        uint32_t skillid = 0;

        using Fields = FieldList<
            Field<1, &Dead::index>,
            Field<2, &Dead::uid>,
            Field<3, &Dead::skillid>>;

        std::string_view WireName() const override;
    };

    struct Move : Message {
        static constexpr std::string_view kWireName = "WarchessMsg+Move";

        uint32_t index = 0;
        uint32_t uid = 0;
        // Starts as false, so a Move left unfilled reads as one that did not succeed, even when
        // pos_list has entries.
        bool succeed = false;
        std::vector<uint32_t> pos_list;
        // Holds whole TileObjEvent records, not numbers, despite the name. Its length is not tied
        // to pos_list, so do not index one with a position from the other.
        std::vector<std::shared_ptr<TileObjEvent>> pos_event_index;

        using Fields = FieldList<
            Field<1, &Move::index>,
            Field<2, &Move::uid>,
            Field<3, &Move::succeed>,
            Field<4, &Move::pos_list>,
            Field<5, &Move::pos_event_index>>;

        std::string_view WireName() const override;
    };

    struct AddBench : Message {
        static constexpr std::string_view kWireName = "WarchessMsg+AddBench";

        uint32_t index = 0;
        uint32_t uid = 0;
        // One of three positions in this record, with action_pos and birth_pos, all of the same
        // type. Mixed-up assignments compile, so set them by name.
        uint32_t pos = 0;
        uint32_t action_pos = 0;
        // A second uid next to that of the piece being added; the two must not be confused when
        // looking pieces up.
        uint32_t dead_uid = 0;
        uint32_t birth_pos = 0;

        using Fields = FieldList<
            Field<1, &AddBench::index>,
            Field<2, &AddBench::uid>,
            Field<3, &AddBench::pos>,
            Field<4, &AddBench::action_pos>,
            Field<5, &AddBench::dead_uid>,
            Field<6, &AddBench::birth_pos>>;

        std::string_view WireName() const override;
    };

    // Has no index, so it takes no place in the order of events. It reports values of one piece,
    // and the batch uses it for both sides, where the list that holds it tells the side.
    struct ObjInfo : Message {
        static constexpr std::string_view kWireName = "WarchessMsg+ObjInfo";

        uint32_t uid = 0;
        uint32_t hp = 0;
        uint32_t skill_cd = 0;
        uint32_t ultimate_cd = 0;
        // Number 5 in Fields, not next to hp at number 2, so the order here matters when adding a
        // field: take the next free number.
        uint32_t maxhp = 0;

        using Fields = FieldList<
            Field<1, &ObjInfo::uid>,
            Field<2, &ObjInfo::hp>,
            Field<3, &ObjInfo::skill_cd>,
            Field<4, &ObjInfo::ultimate_cd>,
            Field<5, &ObjInfo::maxhp>>;

        std::string_view WireName() const override;
    };

    struct WarResult : Message {
        static constexpr std::string_view kWireName = "WarchessMsg+WarResult";

        uint32_t index = 0;
        // Starts as false, so a result that was not filled in reads as a defeat. Like success in
        // WarchessRequestReconnectionACK, it is marked Required in Fields.
        bool victory = false;

        using Fields = FieldList<
            Field<1, &WarResult::index>,
            Field<2, &WarResult::victory, Required>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "WarchessMsg";

    // Events are sorted by kind into parallel vectors instead of one mixed list, so a new kind
    // needs its own vector and a new field number. To replay them in sequence, merge the vectors
    // by index.
    std::vector<std::shared_ptr<AddObj>> addobj;
    std::vector<std::shared_ptr<DeleteObj>> deleteobj;
    std::vector<std::shared_ptr<UseSkill>> useskill;
    std::vector<std::shared_ptr<Effect>> effect;
    std::vector<std::shared_ptr<Dead>> dead;
    std::vector<std::shared_ptr<Move>> move;
    // A vector although it tells an outcome: empty means that the batch brings no result, and the
    // type allows more than one entry.
    std::vector<std::shared_ptr<WarResult>> result;
    std::vector<std::shared_ptr<AddBench>> add_bench;
    // This list and enemy_info_list share one element type that has no side, so keep them apart
    // when passing entries on.
    std::vector<std::shared_ptr<ObjInfo>> team_info_list;
    std::vector<std::shared_ptr<ObjInfo>> enemy_info_list;
    // Nothing here ties it to the largest index in the vectors above; code that builds a batch has
    // to set it.
    uint32_t index_max = 0;
    uint32_t residual_step = 0;
    // The begin snapshots carry mp at number 11, whereas it is 13 here.
    uint32_t mp = 0;
    std::vector<std::shared_ptr<SkillAlert>> skill_alert;
    std::vector<std::shared_ptr<StepLimit>> step_limit;
    // Belongs to the batch as a whole, while index belongs to a single event inside it.
    // WarchessRequestReconnection carries the same name, so the two counters must not be mixed.
    uint32_t msg_index = 0;
    uint32_t round_times = 0;

    using Fields = FieldList<
        Field<1, &WarchessMsg::addobj>,
        Field<2, &WarchessMsg::deleteobj>,
        Field<3, &WarchessMsg::useskill>,
        Field<4, &WarchessMsg::effect>,
        Field<5, &WarchessMsg::dead>,
        Field<6, &WarchessMsg::move>,
        Field<7, &WarchessMsg::result>,
        Field<8, &WarchessMsg::add_bench>,
        Field<9, &WarchessMsg::team_info_list>,
        Field<10, &WarchessMsg::enemy_info_list>,
        Field<11, &WarchessMsg::index_max>,
        Field<12, &WarchessMsg::residual_step>,
        Field<13, &WarchessMsg::mp>,
        Field<14, &WarchessMsg::skill_alert>,
        Field<15, &WarchessMsg::step_limit>,
        Field<16, &WarchessMsg::msg_index>,
        Field<17, &WarchessMsg::round_times>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
