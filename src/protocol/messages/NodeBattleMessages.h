/*
 * Declares the message records as data structs derived from Message, each with a static wire name
 * and a Fields list that ties its data members to field numbers. Code reads and writes the public
 * members directly, and WireName() reports the static name when only a base reference is at hand.
 * Links between records are shared_ptr, alone or in a vector, so a single link starts out null and
 * a list starts out empty. The structs hold no logic: nothing here checks ranges, list lengths or
 * the order in which messages are exchanged. Many requests have a partner with the same name plus
 * ACK, which carries the answer's data.
 */
#pragma once
// The node-map stage mode: stage flow, node events, story reviews, team battles and
// the combat log. No feature of the client uses them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/AccountMessages.h"
#include "protocol/messages/ActivityBattleMessages.h"

namespace tvrprotocol {

// The forward declarations cover the top-level structs. Nested records such as
// StageInfo::NodeEvent cannot be declared ahead from outside their enclosing struct, so code that
// needs them must include the full definitions.
struct StageBegin;
struct StageBeginACK;
struct StageInfo;
struct StagePoint;
struct StagePointACK;
struct NodeMoveForward;
struct NodeMoveForwardACK;
struct NodeMoveBackward;
struct NodeMoveBackwardACK;
struct NodeMoveSkip;
struct NodeMoveSkipACK;
struct DicePoints;
struct DicePointsACK;
struct EventCompleted;
struct EventCompletedACK;
struct TouchCrush;
struct TouchCrushACK;
struct StageEnd;
struct StageEndACK;
struct StageCompleted;
struct StageCompletedACK;
struct StageReward;
struct StageScore;
struct StageScoreACK;
struct StageBattle;
struct NodeBattleNormal;
struct NodeBattleBoss;
struct NodeBattle;
struct NodeBattleACK;
struct Internal;
struct NodeBattleBossProb;
struct NodeBattleBossProbACK;
struct ProbeBoss;
struct NodeBattleRevival;
struct NodeBattleRevivalACK;
struct NodeBattleReward;
struct NodeBattleRewardACK;
struct NodeRewardEnergy;
struct NodeRewardEnergyACK;
struct NodeRewardEssence;
struct NodeRewardEssenceACK;
struct NodeRewardSpirit;
struct NodeRewardSpiritACK;
struct NodeRewardGroupCrush;
struct NodeRewardGroupCrushACK;
struct NodeStory;
struct NodeStoryACK;
struct NodeStoryCompleted;
struct NodeStoryCompletedACK;
struct NodeStoryMain;
struct NodeStoryMainACK;
struct NodeStoryMainCompleted;
struct NodeStoryMainCompletedACK;
struct NodeStorySub;
struct NodeStorySubACK;
struct NodeStorySubCompleted;
struct NodeStorySubCompletedACK;
struct StoryCompleted;
struct StoryCompletedACK;
struct StoryCompletedAdd;
struct StoryReview;
struct StoryReviewACK;
struct StoryReviewReward;
struct StoryReviewRewardACK;
struct Gallery;
struct GalleryACK;
struct BattleDialogue;
struct BattleRequest;
struct BattleRequestACK;
// Needed by this header itself: BattleRequestACK holds pointers to BattleStarEvent before that
// struct is defined.
struct BattleStarEvent;
struct BattleSettlement;
struct BattleSettlementACK;
struct BattleExit;
struct BattleExitACK;
struct BattleEliteTimesBuy;
struct BattleEliteTimesBuyACK;
struct BattleRequestReconnection;
struct BattleRequestReconnectionACK;
struct UseBattleKey;
struct UseBattleKeyACK;
struct Hit;
struct Turn;
struct TurnSequence;
struct BossBase;
struct Sender;
struct SkillAlert;
struct StepLimit;
struct TileObjEvent;

// Stage flow on the node map

struct StageBegin : Message {
    // Usable without an object, for code that knows only the type; WireName() returns the same
    // text through the vtable. Since it is static, each struct has to declare its own copy, and an
    // inherited one would report the wrong message.
    static constexpr std::string_view kWireName = "StageBegin";

    // The initialisers matter: without them a default-constructed message would hold indeterminate
    // integers. The members must also stay above the Fields list, which names them by member
    // pointer while the struct is still being defined and so can refer only to what has already
    // been declared.
    uint32_t data_id = 0;
    // Starts at 0 and, unlike data_id, is not marked Required. The struct keeps no flag saying
    // whether a value was assigned, so an explicit 0 and an untouched member look the same to a
    // reader.
    uint32_t team_index = 0;
    uint32_t promotion_id = 0;

    using Fields = FieldList<
        Field<1, &StageBegin::data_id, Required>,
        Field<2, &StageBegin::team_index>,
        Field<3, &StageBegin::promotion_id>>;

    std::string_view WireName() const override;
};

// The nested record comes first because the member list below uses its name. Both ACK members are
// optional, so a reader has to cope with a null resource and an empty node_events.
struct StageBeginACK : Message {
    struct NodeEvent : Message {
        // The '+' separates the enclosing type from the nested one. It is part of the literal
        // text, so code that matches on names must not expect "::" or ".".
        static constexpr std::string_view kWireName = "StageBeginACK+NodeEvent";

        uint32_t node_id = 0;
        uint32_t event_id = 0;

        using Fields = FieldList<
            Field<1, &NodeEvent::node_id>,
            Field<2, &NodeEvent::event_id>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "StageBeginACK";

    // StageBeginACK nests no Resource of its own, so this is the namespace-level record, unlike
    // the Resource named inside StageEndACK. It is null until assigned and must be tested before
    // use.
    std::shared_ptr<Resource> resource;
    std::vector<std::shared_ptr<NodeEvent>> node_events;

    using Fields = FieldList<
        Field<1, &StageBeginACK::resource>,
        Field<2, &StageBeginACK::node_events>>;

    std::string_view WireName() const override;
};

struct StageInfo : Message {
    // Same members and field numbers as StageBeginACK::NodeEvent, but an unrelated C++ type. A
    // pointer from one list cannot be stored in the other; moving an event across means copying
    // node_id and event_id.
    struct NodeEvent : Message {
        static constexpr std::string_view kWireName = "StageInfo+NodeEvent";

        uint32_t node_id = 0;
        uint32_t event_id = 0;

        using Fields = FieldList<
            Field<1, &NodeEvent::node_id>,
            Field<2, &NodeEvent::event_id>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "StageInfo";

    // The only member of this snapshot marked Required. The rest may be left at their defaults, so
    // a zero in cur_node or score does not prove that a value was set.
    uint32_t stage_data_id = 0;
    // route_nodes, target_nodes and trigger_nodes are independent lists. The struct does not tie
    // their lengths together, so an index into one says nothing about the others.
    std::vector<uint32_t> route_nodes;
    uint32_t cur_node = 0;
    uint32_t cur_node_stat = 0;
    uint32_t cur_event_index = 0;
    uint32_t cur_event_stat = 0;
    std::vector<uint32_t> target_nodes;
    uint32_t cur_character = 0;
    // Shares its name with StageBegin::team_index but not its number: 9 here, 2 there. Likewise
    // promotion_id is 12 here and 3 there, so one message's Fields list cannot be reused for the
    // other.
    uint32_t team_index = 0;
    std::vector<uint32_t> trigger_nodes;
    uint32_t score = 0;
    uint32_t promotion_id = 0;
    // Number 13 in this message, against 2 for the list of the same name in StageBeginACK.
    std::vector<std::shared_ptr<NodeEvent>> node_events;

    using Fields = FieldList<
        Field<1, &StageInfo::stage_data_id, Required>,
        Field<2, &StageInfo::route_nodes>,
        Field<3, &StageInfo::cur_node>,
        Field<4, &StageInfo::cur_node_stat>,
        Field<5, &StageInfo::cur_event_index>,
        Field<6, &StageInfo::cur_event_stat>,
        Field<7, &StageInfo::target_nodes>,
        Field<8, &StageInfo::cur_character>,
        Field<9, &StageInfo::team_index>,
        Field<10, &StageInfo::trigger_nodes>,
        Field<11, &StageInfo::score>,
        Field<12, &StageInfo::promotion_id>,
        Field<13, &StageInfo::node_events>>;

    std::string_view WireName() const override;
};

struct StagePoint : Message {
    static constexpr std::string_view kWireName = "StagePoint";

    uint32_t point_index = 0;

    using Fields = FieldList<
        Field<1, &StagePoint::point_index, Required>>;

    std::string_view WireName() const override;
};

struct StagePointACK : Message {
    static constexpr std::string_view kWireName = "StagePointACK";

    std::vector<uint32_t> nodes;

    using Fields = FieldList<
        Field<1, &StagePointACK::nodes>>;

    std::string_view WireName() const override;
};

struct NodeMoveForward : Message {
    // With an empty FieldList the message carries no data, so its type and wire name are its
    // entire content. NodeMoveBackward and NodeMoveSkip are built alike and differ from it only by
    // name.
    static constexpr std::string_view kWireName = "NodeMoveForward";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct NodeMoveForwardACK : Message {
    static constexpr std::string_view kWireName = "NodeMoveForwardACK";

    // A list, as in NodeMoveBackwardACK, and possibly empty; NodeMoveSkipACK instead carries one
    // Required node. A handler shared by the three ACKs has to treat the skip case separately.
    std::vector<uint32_t> nodes;

    using Fields = FieldList<
        Field<1, &NodeMoveForwardACK::nodes>>;

    std::string_view WireName() const override;
};

struct NodeMoveBackward : Message {
    static constexpr std::string_view kWireName = "NodeMoveBackward";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct NodeMoveBackwardACK : Message {
    static constexpr std::string_view kWireName = "NodeMoveBackwardACK";

    std::vector<uint32_t> nodes;

    using Fields = FieldList<
        Field<1, &NodeMoveBackwardACK::nodes>>;

    std::string_view WireName() const override;
};

struct NodeMoveSkip : Message {
    static constexpr std::string_view kWireName = "NodeMoveSkip";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct NodeMoveSkipACK : Message {
    static constexpr std::string_view kWireName = "NodeMoveSkipACK";

    uint32_t node = 0;

    using Fields = FieldList<
        Field<1, &NodeMoveSkipACK::node, Required>>;

    std::string_view WireName() const override;
};

struct DicePoints : Message {
    static constexpr std::string_view kWireName = "DicePoints";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct DicePointsACK : Message {
    static constexpr std::string_view kWireName = "DicePointsACK";

    // The vector fixes no number of entries, so check the size before indexing.
    std::vector<uint32_t> points;

    using Fields = FieldList<
        Field<1, &DicePointsACK::points>>;

    std::string_view WireName() const override;
};

struct EventCompleted : Message {
    static constexpr std::string_view kWireName = "EventCompleted";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct EventCompletedACK : Message {
    static constexpr std::string_view kWireName = "EventCompletedACK";

    std::vector<uint32_t> ids;

    using Fields = FieldList<
        Field<1, &EventCompletedACK::ids>>;

    std::string_view WireName() const override;
};

struct TouchCrush : Message {
    static constexpr std::string_view kWireName = "TouchCrush";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &TouchCrush::id, Required>>;

    std::string_view WireName() const override;
};

struct TouchCrushACK : Message {
    static constexpr std::string_view kWireName = "TouchCrushACK";

    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &TouchCrushACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct StageEnd : Message {
    static constexpr std::string_view kWireName = "StageEnd";

    uint32_t id = 0;
    // Optional here but Required in StageEndACK. Since it starts as false, a request whose sender
    // never touched it reads the same as a reported defeat.
    bool victory = false;

    using Fields = FieldList<
        Field<1, &StageEnd::id>,
        Field<2, &StageEnd::victory>>;

    std::string_view WireName() const override;
};

struct StageEndACK : Message {
    // Hides the namespace-level Resource throughout StageEndACK. It has to stay above
    // resource_list: if Resource were used before this declaration, the name would first mean the
    // outer record and then change meaning within the class, which C++ does not allow.
    struct Resource : Message {
        static constexpr std::string_view kWireName = "StageEndACK+Resource";

        uint32_t type = 0;
        uint32_t value = 0;

        using Fields = FieldList<
            Field<1, &Resource::type, Required>,
            Field<2, &Resource::value, Required>>;

        std::string_view WireName() const override;
    };

    struct Crush : Message {
        static constexpr std::string_view kWireName = "StageEndACK+Crush";

        // Both members are Required, as in the sibling Resource, but the two records are not
        // interchangeable: the first member is called group here and type there, and each is a
        // distinct type with its own wire name.
        uint32_t group = 0;
        uint32_t value = 0;

        using Fields = FieldList<
            Field<1, &Crush::group, Required>,
            Field<2, &Crush::value, Required>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "StageEndACK";

    // Elements are pointers to the nested Resource. The vector type does not rule out null
    // elements, so code that fills the list should add only allocated records.
    std::vector<std::shared_ptr<Resource>> resource_list;
    std::vector<std::shared_ptr<Crush>> crush_list;
    bool victory = false;

    using Fields = FieldList<
        Field<1, &StageEndACK::resource_list>,
        Field<2, &StageEndACK::crush_list>,
        Field<3, &StageEndACK::victory, Required>>;

    std::string_view WireName() const override;
};

struct StageCompleted : Message {
    static constexpr std::string_view kWireName = "StageCompleted";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct StageCompletedACK : Message {
    static constexpr std::string_view kWireName = "StageCompletedACK";

    std::vector<uint32_t> ids;

    using Fields = FieldList<
        Field<1, &StageCompletedACK::ids>>;

    std::string_view WireName() const override;
};

struct StageReward : Message {
    static constexpr std::string_view kWireName = "StageReward";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct StageScore : Message {
    static constexpr std::string_view kWireName = "StageScore";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct StageScoreACK : Message {
    // Hides the empty top-level StageScore inside this ACK. The Fields list below relies on that:
    // &StageScore::id resolves to this struct, while the top-level message has no id member at
    // all.
    struct StageScore : Message {
        static constexpr std::string_view kWireName = "StageScoreACK+StageScore";

        // Required, while score is not: an entry whose score was never assigned still names its
        // stage and shows 0.
        uint32_t id = 0;
        uint32_t score = 0;

        using Fields = FieldList<
            Field<1, &StageScore::id, Required>,
            Field<2, &StageScore::score>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "StageScoreACK";

    // The only entry of the list, yet its field number is 2 and not 1. Numbers are spelled out per
    // field and do not follow from position, so renumbering it to look tidy would change the
    // message format.
    std::vector<std::shared_ptr<StageScore>> stageList;

    using Fields = FieldList<
        Field<2, &StageScoreACK::stageList>>;

    std::string_view WireName() const override;
};

struct StageBattle : Message {
    static constexpr std::string_view kWireName = "StageBattle";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &StageBattle::id>>;

    std::string_view WireName() const override;
};

// Node events: combats

struct NodeBattleNormal : Message {
    static constexpr std::string_view kWireName = "NodeBattleNormal";

    uint32_t combat_id = 0;

    using Fields = FieldList<
        Field<1, &NodeBattleNormal::combat_id, Required>>;

    std::string_view WireName() const override;
};

struct NodeBattleBoss : Message {
    static constexpr std::string_view kWireName = "NodeBattleBoss";

    uint32_t combat_id = 0;
    // The one difference in layout from NodeBattleNormal. It is optional, so 0 can also mean that
    // no value was given.
    uint32_t skill_sid = 0;

    using Fields = FieldList<
        Field<1, &NodeBattleBoss::combat_id, Required>,
        Field<2, &NodeBattleBoss::skill_sid>>;

    std::string_view WireName() const override;
};

struct NodeBattle : Message {
    static constexpr std::string_view kWireName = "NodeBattle";

    uint32_t combat_id = 0;
    // Not marked Required and false by default, so a lost battle and an unassigned result cannot
    // be told apart from this member alone.
    bool win = false;

    using Fields = FieldList<
        Field<1, &NodeBattle::combat_id, Required>,
        Field<2, &NodeBattle::win>>;

    std::string_view WireName() const override;
};

// Identical in layout to NodeBattle, down to numbers and Required marks. The structure of the data
// cannot tell request from answer; only the type or wire name can.
struct NodeBattleACK : Message {
    static constexpr std::string_view kWireName = "NodeBattleACK";

    uint32_t combat_id = 0;
    bool win = false;

    using Fields = FieldList<
        Field<1, &NodeBattleACK::combat_id, Required>,
        Field<2, &NodeBattleACK::win>>;

    std::string_view WireName() const override;
};

struct Internal : Message {
    static constexpr std::string_view kWireName = "Internal";

    // Optional here, although the NodeBattle messages that carry a combat_id mark theirs Required.
    // Code handling several of these records must not assume that the id is present in all of
    // them.
    uint32_t combat_id = 0;

    using Fields = FieldList<
        Field<1, &Internal::combat_id>>;

    std::string_view WireName() const override;
};

struct NodeBattleBossProb : Message {
    static constexpr std::string_view kWireName = "NodeBattleBossProb";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct NodeBattleBossProbACK : Message {
    static constexpr std::string_view kWireName = "NodeBattleBossProbACK";

    uint32_t probe = 0;

    using Fields = FieldList<
        Field<1, &NodeBattleBossProbACK::probe, Required>>;

    std::string_view WireName() const override;
};

struct ProbeBoss : Message {
    static constexpr std::string_view kWireName = "ProbeBoss";

    // The same single Required field as in NodeBattleBossProbACK, in a separate message. The two
    // share no base beyond Message, so a common handler would need a template or a copy of the
    // value.
    uint32_t probe = 0;

    using Fields = FieldList<
        Field<1, &ProbeBoss::probe, Required>>;

    std::string_view WireName() const override;
};

struct NodeBattleRevival : Message {
    static constexpr std::string_view kWireName = "NodeBattleRevival";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct NodeBattleRevivalACK : Message {
    static constexpr std::string_view kWireName = "NodeBattleRevivalACK";

    // Both members are Required, so cash belongs to the message whichever way success goes. A
    // sender has to fill it for a refused revival too, or it goes out as the default 0.
    bool success = false;
    uint32_t cash = 0;

    using Fields = FieldList<
        Field<1, &NodeBattleRevivalACK::success, Required>,
        Field<2, &NodeBattleRevivalACK::cash, Required>>;

    std::string_view WireName() const override;
};

struct NodeBattleReward : Message {
    static constexpr std::string_view kWireName = "NodeBattleReward";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct NodeBattleRewardACK : Message {
    static constexpr std::string_view kWireName = "NodeBattleRewardACK";

    uint32_t character_id = 0;
    // The trailing underscore is there because double is a C++ keyword. The type is an unsigned
    // integer, not a floating-point number or a bool.
    uint32_t double_ = 0;

    using Fields = FieldList<
        Field<1, &NodeBattleRewardACK::character_id>,
        Field<2, &NodeBattleRewardACK::double_>>;

    std::string_view WireName() const override;
};

// Node events: rewards

struct NodeRewardEnergy : Message {
    static constexpr std::string_view kWireName = "NodeRewardEnergy";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct NodeRewardEnergyACK : Message {
    static constexpr std::string_view kWireName = "NodeRewardEnergyACK";

    // Energy, essence and spirit ACKs share one pattern: a Required number as field 1 and an
    // optional DeltaResource as field 2. A change to the pattern has to be made in all three
    // structs, since they have no common base for it.
    uint32_t energy = 0;
    // Can be null even when energy is filled in, so the two must be read independently.
    std::shared_ptr<DeltaResource> delta_resource;

    using Fields = FieldList<
        Field<1, &NodeRewardEnergyACK::energy, Required>,
        Field<2, &NodeRewardEnergyACK::delta_resource>>;

    std::string_view WireName() const override;
};

struct NodeRewardEssence : Message {
    static constexpr std::string_view kWireName = "NodeRewardEssence";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct NodeRewardEssenceACK : Message {
    static constexpr std::string_view kWireName = "NodeRewardEssenceACK";

    uint32_t essence = 0;
    std::shared_ptr<DeltaResource> delta_resource;

    using Fields = FieldList<
        Field<1, &NodeRewardEssenceACK::essence, Required>,
        Field<2, &NodeRewardEssenceACK::delta_resource>>;

    std::string_view WireName() const override;
};

struct NodeRewardSpirit : Message {
    static constexpr std::string_view kWireName = "NodeRewardSpirit";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct NodeRewardSpiritACK : Message {
    static constexpr std::string_view kWireName = "NodeRewardSpiritACK";

    uint32_t spirit = 0;
    std::shared_ptr<DeltaResource> delta_resource;

    using Fields = FieldList<
        Field<1, &NodeRewardSpiritACK::spirit, Required>,
        Field<2, &NodeRewardSpiritACK::delta_resource>>;

    std::string_view WireName() const override;
};

struct NodeRewardGroupCrush : Message {
    static constexpr std::string_view kWireName = "NodeRewardGroupCrush";

    // Unlike the requests for energy, essence and spirit, which are empty, this one takes a
    // Required argument. The default 0 is what gets sent if the caller forgets to set it.
    uint32_t times = 0;

    using Fields = FieldList<
        Field<1, &NodeRewardGroupCrush::times, Required>>;

    std::string_view WireName() const override;
};

struct NodeRewardGroupCrushACK : Message {
    static constexpr std::string_view kWireName = "NodeRewardGroupCrushACK";

    // None of the three members is Required, in contrast to the other reward ACKs, and the change
    // is a plain number here instead of a DeltaResource. Being unsigned, delta_crush cannot
    // express a decrease: storing -1 would read back as 4294967295.
    uint32_t group = 0;
    uint32_t crush = 0;
    uint32_t delta_crush = 0;

    using Fields = FieldList<
        Field<1, &NodeRewardGroupCrushACK::group>,
        Field<2, &NodeRewardGroupCrushACK::crush>,
        Field<3, &NodeRewardGroupCrushACK::delta_crush>>;

    std::string_view WireName() const override;
};

// Node events: stories

struct NodeStory : Message {
    static constexpr std::string_view kWireName = "NodeStory";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct NodeStoryACK : Message {
    static constexpr std::string_view kWireName = "NodeStoryACK";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &NodeStoryACK::id, Required>>;

    std::string_view WireName() const override;
};

struct NodeStoryCompleted : Message {
    static constexpr std::string_view kWireName = "NodeStoryCompleted";

    // NodeStoryACK, NodeStoryCompleted and NodeStoryCompletedACK all hold one Required id under
    // number 1, and the Main and Sub variants repeat this. Passing the wrong struct of the set
    // therefore still gives a well-formed record; only the name tells which step it belongs to.
    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &NodeStoryCompleted::id, Required>>;

    std::string_view WireName() const override;
};

struct NodeStoryCompletedACK : Message {
    static constexpr std::string_view kWireName = "NodeStoryCompletedACK";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &NodeStoryCompletedACK::id, Required>>;

    std::string_view WireName() const override;
};

struct NodeStoryMain : Message {
    static constexpr std::string_view kWireName = "NodeStoryMain";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct NodeStoryMainACK : Message {
    static constexpr std::string_view kWireName = "NodeStoryMainACK";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &NodeStoryMainACK::id, Required>>;

    std::string_view WireName() const override;
};

struct NodeStoryMainCompleted : Message {
    static constexpr std::string_view kWireName = "NodeStoryMainCompleted";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &NodeStoryMainCompleted::id, Required>>;

    std::string_view WireName() const override;
};

struct NodeStoryMainCompletedACK : Message {
    static constexpr std::string_view kWireName = "NodeStoryMainCompletedACK";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &NodeStoryMainCompletedACK::id, Required>>;

    std::string_view WireName() const override;
};

struct NodeStorySub : Message {
    static constexpr std::string_view kWireName = "NodeStorySub";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct NodeStorySubACK : Message {
    static constexpr std::string_view kWireName = "NodeStorySubACK";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &NodeStorySubACK::id, Required>>;

    std::string_view WireName() const override;
};

struct NodeStorySubCompleted : Message {
    static constexpr std::string_view kWireName = "NodeStorySubCompleted";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &NodeStorySubCompleted::id, Required>>;

    std::string_view WireName() const override;
};

struct NodeStorySubCompletedACK : Message {
    static constexpr std::string_view kWireName = "NodeStorySubCompletedACK";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &NodeStorySubCompletedACK::id, Required>>;

    std::string_view WireName() const override;
};

// Story reviews, gallery and dialogue

struct StoryCompleted : Message {
    static constexpr std::string_view kWireName = "StoryCompleted";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct StoryCompletedACK : Message {
    // Hides the top-level StoryReview inside this ACK. The outer message has a single Required id,
    // whereas this record holds a list of stories and a reward_id, so the two must not be mixed up
    // when reading story_main.
    struct StoryReview : Message {
        // Third level of nesting, hence two '+' signs in the wire name. Outside this header the
        // type has to be spelled StoryCompletedACK::StoryReview::Story.
        struct Story : Message {
            static constexpr std::string_view kWireName = "StoryCompletedACK+StoryReview+Story";

            uint32_t id = 0;
            // Required although it is a bool, so false counts as a value the sender has to supply
            // and not as a field to leave out.
            bool review = false;

            using Fields = FieldList<
                Field<1, &Story::id, Required>,
                Field<2, &Story::review, Required>>;

            std::string_view WireName() const override;
        };

        static constexpr std::string_view kWireName = "StoryCompletedACK+StoryReview";

        // An existing StoryReview can still hold an empty list, which differs from story_main or
        // story_sub being null. Readers need to handle both cases.
        std::vector<std::shared_ptr<Story>> stories;
        uint32_t reward_id = 0;

        using Fields = FieldList<
            Field<1, &StoryReview::stories>,
            Field<2, &StoryReview::reward_id>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "StoryCompletedACK";

    // The main and sub groups use the same record type and are told apart only by the member they
    // sit in. Either can be null without the other being so.
    std::shared_ptr<StoryReview> story_main;
    std::shared_ptr<StoryReview> story_sub;

    using Fields = FieldList<
        Field<1, &StoryCompletedACK::story_main>,
        Field<2, &StoryCompletedACK::story_sub>>;

    std::string_view WireName() const override;
};

struct StoryCompletedAdd : Message {
    static constexpr std::string_view kWireName = "StoryCompletedAdd";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &StoryCompletedAdd::id>>;

    std::string_view WireName() const override;
};

struct StoryReview : Message {
    static constexpr std::string_view kWireName = "StoryReview";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &StoryReview::id, Required>>;

    std::string_view WireName() const override;
};

struct StoryReviewACK : Message {
    static constexpr std::string_view kWireName = "StoryReviewACK";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &StoryReviewACK::id, Required>>;

    std::string_view WireName() const override;
};

struct StoryReviewReward : Message {
    static constexpr std::string_view kWireName = "StoryReviewReward";

    uint32_t type = 0;

    using Fields = FieldList<
        Field<1, &StoryReviewReward::type, Required>>;

    std::string_view WireName() const override;
};

struct StoryReviewRewardACK : Message {
    static constexpr std::string_view kWireName = "StoryReviewRewardACK";

    uint32_t type = 0;
    // The ACK can arrive with type set and no reward, so test the pointer before reading through
    // it.
    std::shared_ptr<Reward> reward;

    using Fields = FieldList<
        Field<1, &StoryReviewRewardACK::type, Required>,
        Field<2, &StoryReviewRewardACK::reward>>;

    std::string_view WireName() const override;
};

struct Gallery : Message {
    static constexpr std::string_view kWireName = "Gallery";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct GalleryACK : Message {
    static constexpr std::string_view kWireName = "GalleryACK";

    std::vector<uint32_t> ids;

    using Fields = FieldList<
        Field<1, &GalleryACK::ids>>;

    std::string_view WireName() const override;
};

struct BattleDialogue : Message {
    static constexpr std::string_view kWireName = "BattleDialogue";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &BattleDialogue::id, Required>>;

    std::string_view WireName() const override;
};

// Stage battles with a team

struct BattleRequest : Message {
    // One entry per card in team_list. Neither member is Required, so an entry left at its
    // defaults has card_id 0 and is not on the bench.
    struct TeamInfo : Message {
        static constexpr std::string_view kWireName = "BattleRequest+TeamInfo";

        uint32_t card_id = 0;
        bool is_bench = false;

        using Fields = FieldList<
            Field<1, &TeamInfo::card_id>,
            Field<2, &TeamInfo::is_bench>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "BattleRequest";

    uint32_t tollgate_id = 0;
    // Has an initialiser of its own, while uid and name in Sender rely on NullableString's default
    // constructor. Do not assume that untouched members of the two structs start in the same
    // state.
    NullableString friend_uid = "";
    std::vector<std::shared_ptr<TeamInfo>> team_list;
    // The friend is described by flat members beside team_list and not by a TeamInfo entry. Code
    // that walks only the list will not see friend_uid, friend_index or friend_is_bench.
    uint32_t friend_index = 0;
    bool friend_is_bench = false;
    bool is_active = false;
    uint32_t public_boss_guid = 0;

    using Fields = FieldList<
        Field<1, &BattleRequest::tollgate_id>,
        Field<2, &BattleRequest::friend_uid>,
        Field<3, &BattleRequest::team_list>,
        Field<4, &BattleRequest::friend_index>,
        Field<5, &BattleRequest::friend_is_bench>,
        Field<6, &BattleRequest::is_active>,
        Field<7, &BattleRequest::public_boss_guid>>;

    std::string_view WireName() const override;
};

struct BattleRequestACK : Message {
    static constexpr std::string_view kWireName = "BattleRequestACK";

    uint32_t tollgate_id = 0;
    uint32_t blade_soul_delta = 0;
    // BattleStarEvent is still an incomplete type at this point. That compiles because the forward
    // declaration is enough for shared_ptr; holding the events by value here would require moving
    // the struct's definition above this message.
    std::vector<std::shared_ptr<BattleStarEvent>> stars;
    bool is_pvp = false;

    using Fields = FieldList<
        Field<1, &BattleRequestACK::tollgate_id, Required>,
        Field<2, &BattleRequestACK::blade_soul_delta>,
        Field<3, &BattleRequestACK::stars>,
        Field<4, &BattleRequestACK::is_pvp>>;

    std::string_view WireName() const override;
};

// Kept at top level and not nested because both BattleRequestACK and BattleSettlementACK hold
// lists of it. A change to its fields affects both messages.
struct BattleStarEvent : Message {
    static constexpr std::string_view kWireName = "BattleStarEvent";

    uint32_t star_condition_id = 0;
    uint32_t event_value = 0;

    using Fields = FieldList<
        Field<1, &BattleStarEvent::star_condition_id>,
        Field<2, &BattleStarEvent::event_value>>;

    std::string_view WireName() const override;
};

struct BattleSettlement : Message {
    static constexpr std::string_view kWireName = "BattleSettlement";

    bool victory = false;
    // Optional next to the Required victory, and without a fixed length. Nothing in this message
    // links an entry to a card, so sender and receiver have to agree on the order.
    std::vector<uint32_t> team_hp;

    using Fields = FieldList<
        Field<1, &BattleSettlement::victory, Required>,
        Field<2, &BattleSettlement::team_hp>>;

    std::string_view WireName() const override;
};

struct BattleSettlementACK : Message {
    // Here exp and level are Required, while the members of the same names in the enclosing ACK
    // are optional. The two pairs are separate values, so take care which level is being read.
    struct AidExp : Message {
        static constexpr std::string_view kWireName = "BattleSettlementACK+AidExp";

        uint32_t sid = 0;
        uint32_t exp = 0;
        uint32_t level = 0;

        using Fields = FieldList<
            Field<1, &AidExp::sid, Required>,
            Field<2, &AidExp::exp, Required>,
            Field<3, &AidExp::level, Required>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "BattleSettlementACK";

    // The field numbers jump from 3 for items to 7 for exp. Counting positions would give exp the
    // number 4, so a new member needs a deliberately chosen number, not the next one in the list.
    bool victory = false;
    uint32_t score = 0;
    std::vector<std::shared_ptr<ItemDis>> items;
    uint32_t exp = 0;
    uint32_t level = 0;
    // May be null even after a victory, since only victory and settlemented are Required. The same
    // holds for the lists, which can be empty.
    std::shared_ptr<DeltaResource> delta_resource;
    bool is_active = false;
    std::vector<std::shared_ptr<BattleStarEvent>> stars;
    // Required alongside victory, so the two flags travel together and all four combinations can
    // be expressed. Do not derive one from the other.
    bool settlemented = false;
    uint32_t blade_soul_delta = 0;
    std::vector<std::shared_ptr<AidExp>> aid_exps;

    using Fields = FieldList<
        Field<1, &BattleSettlementACK::victory, Required>,
        Field<2, &BattleSettlementACK::score>,
        Field<3, &BattleSettlementACK::items>,
        Field<7, &BattleSettlementACK::exp>,
        Field<8, &BattleSettlementACK::level>,
        Field<9, &BattleSettlementACK::delta_resource>,
        Field<10, &BattleSettlementACK::is_active>,
        Field<11, &BattleSettlementACK::stars>,
        Field<12, &BattleSettlementACK::settlemented, Required>,
        Field<13, &BattleSettlementACK::blade_soul_delta>,
        Field<14, &BattleSettlementACK::aid_exps>>;

    std::string_view WireName() const override;
};

struct BattleExit : Message {
    static constexpr std::string_view kWireName = "BattleExit";

    uint32_t tollgate_id = 0;

    using Fields = FieldList<
        Field<1, &BattleExit::tollgate_id>>;

    std::string_view WireName() const override;
};

struct BattleExitACK : Message {
    static constexpr std::string_view kWireName = "BattleExitACK";

    uint32_t tollgate_id = 0;

    using Fields = FieldList<
        Field<1, &BattleExitACK::tollgate_id>>;

    std::string_view WireName() const override;
};

struct BattleEliteTimesBuy : Message {
    static constexpr std::string_view kWireName = "BattleEliteTimesBuy";

    uint32_t tollgate_id = 0;

    using Fields = FieldList<
        Field<1, &BattleEliteTimesBuy::tollgate_id>>;

    std::string_view WireName() const override;
};

struct BattleEliteTimesBuyACK : Message {
    static constexpr std::string_view kWireName = "BattleEliteTimesBuyACK";

    uint32_t tollgate_id = 0;
    // Optional and false by default, so an answer without this field reads as a failure.
    bool success = false;

    using Fields = FieldList<
        Field<1, &BattleEliteTimesBuyACK::tollgate_id>,
        Field<2, &BattleEliteTimesBuyACK::success>>;

    std::string_view WireName() const override;
};

struct BattleRequestReconnection : Message {
    static constexpr std::string_view kWireName = "BattleRequestReconnection";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct BattleRequestReconnectionACK : Message {
    static constexpr std::string_view kWireName = "BattleRequestReconnectionACK";

    bool success = false;

    using Fields = FieldList<
        Field<1, &BattleRequestReconnectionACK::success>>;

    std::string_view WireName() const override;
};

struct UseBattleKey : Message {
    static constexpr std::string_view kWireName = "UseBattleKey";

    uint32_t key_id = 0;
    uint32_t battle_id = 0;

    using Fields = FieldList<
        Field<1, &UseBattleKey::key_id, Required>,
        Field<2, &UseBattleKey::battle_id, Required>>;

    std::string_view WireName() const override;
};

struct UseBattleKeyACK : Message {
    static constexpr std::string_view kWireName = "UseBattleKeyACK";

    // Required, whereas record is not: read ret first and treat the record as extra data that may
    // be absent.
    uint32_t ret = 0;
    std::shared_ptr<ActivityBattleTime> record;

    using Fields = FieldList<
        Field<1, &UseBattleKeyACK::ret, Required>,
        Field<2, &UseBattleKeyACK::record>>;

    std::string_view WireName() const override;
};

// Combat log

struct Hit : Message {
    static constexpr std::string_view kWireName = "Hit";

    uint32_t attacker = 0;
    // One integer despite its plural name, as is act_results; only damage_values is a list. The
    // number of damage values therefore cannot be taken from a size stored in targets, and a
    // reader should go by damage_values.size().
    uint32_t targets = 0;
    uint32_t skill_id = 0;
    uint32_t act_results = 0;
    std::vector<uint32_t> damage_values;

    using Fields = FieldList<
        Field<1, &Hit::attacker, Required>,
        Field<2, &Hit::targets, Required>,
        Field<3, &Hit::skill_id, Required>,
        Field<4, &Hit::act_results>,
        Field<5, &Hit::damage_values>>;

    std::string_view WireName() const override;
};

struct Turn : Message {
    static constexpr std::string_view kWireName = "Turn";

    // The order in the vector is the only order the log has, because Hit carries no sequence
    // number. Sorting or merging the list loses it.
    std::vector<std::shared_ptr<Hit>> hits;

    using Fields = FieldList<
        Field<1, &Turn::hits>>;

    std::string_view WireName() const override;
};

struct TurnSequence : Message {
    // Nested here since no other message in this header uses it. It closes the log with a winner
    // and a list of characters, both optional.
    struct Result : Message {
        struct Character : Message {
            static constexpr std::string_view kWireName = "TurnSequence+Result+Character";

            uint32_t index = 0;
            // Signed, while BossBase::hp is unsigned. In a direct comparison the signed side is
            // converted, so an hp of -1 becomes 4294967295 and ranks above any ordinary value;
            // convert deliberately before mixing the two.
            int32_t hp = 0;

            using Fields = FieldList<
                Field<1, &Character::index>,
                Field<2, &Character::hp>>;

            std::string_view WireName() const override;
        };

        static constexpr std::string_view kWireName = "TurnSequence+Result";

        // Also signed, so negative values can be represented. The default 0 is what remains when
        // the field was not set, which makes it ambiguous as a result.
        int32_t winner = 0;
        std::vector<std::shared_ptr<Character>> charas;

        using Fields = FieldList<
            Field<1, &Result::winner>,
            Field<2, &Result::charas>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "TurnSequence";

    // A single hit held outside the turns list and possibly null. A replay or a damage total that
    // loops over turns alone leaves it out.
    std::shared_ptr<Hit> internal_hit;
    // Walking the log takes two loops, over the turns here and then over the hits of each turn.
    // Both are lists of pointers and either may be empty.
    std::vector<std::shared_ptr<Turn>> turns;
    std::shared_ptr<Result> result;

    using Fields = FieldList<
        Field<1, &TurnSequence::internal_hit>,
        Field<2, &TurnSequence::turns>,
        Field<3, &TurnSequence::result>>;

    std::string_view WireName() const override;
};

// Records that the guild, social and war-chess messages embed

struct BossBase : Message {
    static constexpr std::string_view kWireName = "BossBase";

    uint32_t gid = 0;
    uint32_t tid = 0;
    // Unsigned, so subtracting past zero wraps: 5 - 8 gives 4294967293. Compare first or widen to
    // a signed 64-bit type when applying damage.
    uint32_t hp = 0;
    uint32_t maxhp = 0;
    // The only optional member, so it can be null in an otherwise complete record. The odd
    // spelling is also used in the Fields list, and both have to change together if the member is
    // renamed.
    std::shared_ptr<RoleBase> creater;

    using Fields = FieldList<
        Field<1, &BossBase::gid, Required>,
        Field<2, &BossBase::tid, Required>,
        Field<3, &BossBase::hp, Required>,
        Field<4, &BossBase::maxhp, Required>,
        Field<5, &BossBase::creater>>;

    std::string_view WireName() const override;
};

struct Sender : Message {
    static constexpr std::string_view kWireName = "Sender";

    // A string type, unlike the uint32_t uid in SkillAlert and StepLimit, so the two kinds cannot
    // be compared without a conversion. It is Required but nullable, which means that a sender has
    // to give it a value explicitly.
    NullableString uid;
    NullableString name;
    uint32_t cur_draw = 0;
    uint32_t verse_level = 0;
    uint32_t character_id = 0;

    using Fields = FieldList<
        Field<1, &Sender::uid, Required>,
        Field<2, &Sender::name, Required>,
        Field<3, &Sender::cur_draw, Required>,
        Field<4, &Sender::verse_level, Required>,
        Field<5, &Sender::character_id, Required>>;

    std::string_view WireName() const override;
};

struct SkillAlert : Message {
    static constexpr std::string_view kWireName = "SkillAlert";

    uint32_t index = 0;
    // SkillAlert and StepLimit share index and uid under numbers 1 and 2 and part ways at number
    // 3, skill_id here and step_num there. They remain unrelated types, so the common prefix
    // cannot be read through a shared struct.
    uint32_t uid = 0;
    uint32_t skill_id = 0;
    std::vector<uint32_t> target_pos_list;

    using Fields = FieldList<
        Field<1, &SkillAlert::index>,
        Field<2, &SkillAlert::uid>,
        Field<3, &SkillAlert::skill_id>,
        Field<4, &SkillAlert::target_pos_list>>;

    std::string_view WireName() const override;
};

struct StepLimit : Message {
    static constexpr std::string_view kWireName = "StepLimit";

    uint32_t index = 0;
    uint32_t uid = 0;
    uint32_t step_num = 0;

    using Fields = FieldList<
        Field<1, &StepLimit::index>,
        Field<2, &StepLimit::uid>,
        Field<3, &StepLimit::step_num>>;

    std::string_view WireName() const override;
};

struct TileObjEvent : Message {
    static constexpr std::string_view kWireName = "TileObjEvent";

    uint32_t pos = 0;
    // skill_index and delete_index are separate lists with no length relation between them. They
    // must not be walked in step with one counter, and either can be empty while the other has
    // entries.
    std::vector<uint32_t> skill_index;
    std::vector<uint32_t> delete_index;

    using Fields = FieldList<
        Field<1, &TileObjEvent::pos>,
        Field<2, &TileObjEvent::skill_index>,
        Field<3, &TileObjEvent::delete_index>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
