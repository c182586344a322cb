/*
 * Declares a family of plain message structs that hold data and describe it, with no logic of
 * their own in the header. Each struct derives from Message, keeps its values in public members
 * and gives two static descriptions: kWireName, and a Fields list that pairs an explicit field
 * number with a pointer to the member and marks some entries Required. Generic code can walk
 * Fields at compile time, while WireName() is virtual, so code that holds only a Message can still
 * ask for the name. Nested messages are held through std::shared_ptr, singly or in vectors, and a
 * single one starts out null. The structs share no state and need no order of calls.
 */
#pragma once
// Cards, soul exchange, groups, items, xinfa, teams, public data, login settings,
// gift bags and GM commands of the older protocol. No feature of the client uses them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"

namespace tvrprotocol {

// Naming the top-level structs first lets a member refer to one that is defined further down.
// SoulExchangeDataACK needs this for SoulExchangeCard, and SoulExchangeACK for ItemDis.
// std::shared_ptr accepts an incomplete type as its element, so a declaration is enough there.
// Nested structs such as CardData::Param cannot be declared this way from outside their class.
struct CardData;
struct CardAddACK;
struct CardBagAdd;
struct CardBagMaxSizeACK;
struct CardModifyACK;
struct SoulExchangeData;
struct SoulExchangeDataACK;
struct SoulExchangeCard;
struct SoulExchange;
struct SoulExchangeACK;
struct GroupData;
struct GroupDataACK;
struct GroupDataAll;
struct GroupDataAllACK;
struct GroupDataUseDraw;
struct GroupDataUseDrawACK;
struct GroupDataUseSkin;
struct GroupDataUseSkinACK;
struct GroupCrush;
struct GroupCrushInfo;
struct GroupCrushModify;
struct GroupCrushAddValueACK;
struct ItemData;
struct ItemDis;
struct Material;
struct MaterialData;
struct MaterialBagInfo;
struct MaterialBagUpdate;
struct MaterialRemove;
struct TicketData;
struct TicketDataACK;
struct XinFaData;
struct XinFaAdd;
struct XinFaBag;
struct XinFaModify;
struct LearnXinFa;
struct LearnXinfaACK;
struct XinfaItem;
struct XinfaBag;
struct XinfaBagACK;
struct XinfaAddItemACK;
struct XinfaModifyItemACK;
struct XinfaRemoveItemACK;
struct XinfaUseACK;
struct XinfaLock;
struct XinfaLockACK;
struct XinfaSell;
struct XinfaSellACK;
struct XinfaUpgrade;
struct XinfaUpgradeACK;
struct XinfaCompound;
struct XinfaCompoundACK;
struct Team;
struct TeamBaseInfo;
struct TeamBaseInfoACK;
struct SetTeam;
struct SetTeamACK;
struct SetTeamName;
struct SetTeamNameACK;
struct SetDefaultTeam;
struct SetDefaultTeamACK;
struct SetAttackTeam;
struct SetAttackTeamACK;
struct SetDefenseTeam;
struct SetDefenseTeamACK;
struct UpdatePVPTeam;
struct UpdatePVPTeamACK;
struct UpdatePVPUserList;
struct UpdatePVPUserListACK;
struct UpdatePVPChallengeACK;
struct UpdatePVPRefreshACK;
struct AllyPosInfo;
struct SetAllyIndex;
struct SyncAllyIndex;
struct Resource;
struct DeltaResource;
struct Reward;
struct Bonus;
struct AttributeData;
struct RoleBase;
struct AwardStamina;
struct AwardStaminaACK;
struct BuyStamina;
struct BuyStaminaACK;
struct ResetUpdateResACK;
struct FirstLoginACK;
struct DailyLoginACK;
struct ClearDataACK;
struct Setting;
struct GetTutorialOrder;
struct GetTutorialOrderACK;
struct SetTutorialOrder;
struct SetTutorialOrderACK;
struct SetTutorialTriggerState;
struct SetTutorialTriggerStateACK;
struct MonthCardBuy;
struct MonthCardBuyACK;
struct MonthCardData;
struct MonthCardDataACK;
struct GiftBag;
struct GiftBagACK;
struct GiftBagGet;
struct GiftBagGetACK;
struct GiftGMACK;
struct GMAddAttribute;
struct GMAddEvent;
struct GMCardAdd;
struct GMCardBagExtend;
struct GMSetCharacterLevel;
struct GMSetCharacterLevelACK;
struct GMSetPlayerLevel;
struct GMSetPlayerLevelACK;
struct GMTriggerEvent;
struct TestMsg;
struct TestMsgACK;

// Cards

struct CardData : Message {
    // ItemData and XinFaData each nest a Param too, but the three are unrelated types with their
    // own numbering. Field 1 is level here, while it is id in the other two, so a Param of one
    // kind must not be read as another.
    struct Param : Message {
        struct Skill : Message {
            // The string spells the nesting path with plus signs, here CardData, Param and Skill.
            // It is a hand-written literal and is not derived from the type, so renaming or moving
            // the struct leaves it as it was, and a nested struct that moves needs its string
            // considered separately.
            static constexpr std::string_view kWireName = "CardData+Param+Skill";

            // Members have to stand above the Fields alias. The alias is resolved at the point
            // where it appears in the class body, so &Skill::skill_id compiles only once skill_id
            // has been declared.
            uint32_t skill_id = 0;
            uint32_t skill_level = 0;

            using Fields = FieldList<
                Field<1, &Skill::skill_id, Required>,
                Field<2, &Skill::skill_level, Required>>;

            // Declared here without a body, so a new struct also needs a definition of this method
            // in a source file, or the program fails to link once the struct is used. The override
            // keyword makes the compiler check the signature against the virtual method in
            // Message.
            std::string_view WireName() const override;
        };

        struct XinfaPos : Message {
            static constexpr std::string_view kWireName = "CardData+Param+XinfaPos";

            // Only pos is Required. An entry may therefore carry a position alone, and in a
            // freshly built object xid then reads 0, the same as if 0 had been set on purpose.
            uint32_t pos = 0;
            uint32_t xid = 0;

            using Fields = FieldList<
                Field<1, &XinfaPos::pos, Required>,
                Field<2, &XinfaPos::xid>>;

            std::string_view WireName() const override;
        };

        struct XinfaSuit : Message {
            static constexpr std::string_view kWireName = "CardData+Param+XinfaSuit";

            uint32_t id = 0;
            NullableString name = "";
            // XinfaPos is defined ahead of XinfaSuit because this element type is looked up while
            // the class body is being read, and swapping the two would not compile. The elements
            // are pointers, so an entry can itself be null and should be tested before use.
            std::vector<std::shared_ptr<XinfaPos>> xinfa_sids;

            using Fields = FieldList<
                Field<1, &XinfaSuit::id, Required>,
                Field<2, &XinfaSuit::name>,
                Field<3, &XinfaSuit::xinfa_sids>>;

            std::string_view WireName() const override;
        };

        static constexpr std::string_view kWireName = "CardData+Param";

        // Numbers run from 1 to 5 and then from 10 to 14, so xinfa_suit is the sixth member but
        // field 10. Pick the number of a new member by looking at the list, not by counting: an
        // eleventh member numbered by its position would get 11, which xinfa_use already holds.
        // None of these fields is Required.
        uint32_t level = 0;
        uint32_t exp = 0;
        // A list here, whereas ItemData::Param has a single team number. Code that handles both
        // has to allow for an empty list in one case and a plain 0 in the other.
        std::vector<uint32_t> team;
        bool locked = false;
        bool cruised = false;
        std::vector<std::shared_ptr<XinfaSuit>> xinfa_suit;
        uint32_t xinfa_use = 0;
        std::vector<std::shared_ptr<Skill>> skills;
        uint32_t aid_level = 0;
        uint32_t aid_exp = 0;

        using Fields = FieldList<
            Field<1, &Param::level>,
            Field<2, &Param::exp>,
            Field<3, &Param::team>,
            Field<4, &Param::locked>,
            Field<5, &Param::cruised>,
            Field<10, &Param::xinfa_suit>,
            Field<11, &Param::xinfa_use>,
            Field<12, &Param::skills>,
            Field<13, &Param::aid_level>,
            Field<14, &Param::aid_exp>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "CardData";

    // sid and id are both Required and are separate numbers, so setting one does not fill the
    // other. The numbering jumps from 6 for category to 8 for verse_level.
    uint32_t sid = 0;
    uint32_t id = 0;
    uint32_t num = 0;
    // Starts null and is not Required, so a card can exist without its details. Test the pointer
    // before reading something like param->level; a null param is also different from a Param
    // whose values are all 0.
    std::shared_ptr<Param> param;
    uint32_t add_timestamp = 0;
    uint32_t category = 0;
    uint32_t verse_level = 0;

    using Fields = FieldList<
        Field<1, &CardData::sid, Required>,
        Field<2, &CardData::id, Required>,
        Field<3, &CardData::num>,
        Field<4, &CardData::param>,
        Field<5, &CardData::add_timestamp>,
        Field<6, &CardData::category>,
        Field<8, &CardData::verse_level>>;

    std::string_view WireName() const override;
};

struct CardAddACK : Message {
    static constexpr std::string_view kWireName = "CardAddACK";

    // An empty vector is the starting state, and the struct puts no limit on its length and does
    // not filter out repeated cards.
    std::vector<std::shared_ptr<CardData>> cards;

    using Fields = FieldList<
        Field<1, &CardAddACK::cards>>;

    std::string_view WireName() const override;
};

// Has the same shape as CardAddACK, one list of cards as field 1. The content cannot tell the two
// apart, so a receiver has to rely on the type or the wire name.
struct CardBagAdd : Message {
    static constexpr std::string_view kWireName = "CardBagAdd";

    std::vector<std::shared_ptr<CardData>> cards;

    using Fields = FieldList<
        Field<1, &CardBagAdd::cards>>;

    std::string_view WireName() const override;
};

struct CardBagMaxSizeACK : Message {
    static constexpr std::string_view kWireName = "CardBagMaxSizeACK";

    // Required, yet a fresh object already holds 0 here. The member has no separate flag for being
    // set, so whoever builds the message must assign it, and a reader cannot tell a forgotten size
    // from a size of 0 by looking at the value.
    uint32_t max_size = 0;

    using Fields = FieldList<
        Field<1, &CardBagMaxSizeACK::max_size, Required>>;

    std::string_view WireName() const override;
};

struct CardModifyACK : Message {
    static constexpr std::string_view kWireName = "CardModifyACK";

    // Carries one card through a pointer where CardAddACK carries a list. Null means that no card
    // is attached, and it has to be ruled out before the card's sid is read.
    std::shared_ptr<CardData> card;

    using Fields = FieldList<
        Field<1, &CardModifyACK::card>>;

    std::string_view WireName() const override;
};

// Soul exchange

struct SoulExchangeData : Message {
    // No data travels with this message; its name is the whole content. Fields is still declared,
    // as an empty list, so that code that reads T::Fields works on this struct as it does on the
    // others.
    static constexpr std::string_view kWireName = "SoulExchangeData";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct SoulExchangeDataACK : Message {
    static constexpr std::string_view kWireName = "SoulExchangeDataACK";

    // SoulExchangeCard is still incomplete at this line and is defined just below. That works
    // because the vector stores shared pointers; storing the cards by value would require moving
    // the full definition above this struct.
    std::vector<std::shared_ptr<SoulExchangeCard>> card_list;

    using Fields = FieldList<
        Field<1, &SoulExchangeDataACK::card_list>>;

    std::string_view WireName() const override;
};

struct SoulExchangeCard : Message {
    static constexpr std::string_view kWireName = "SoulExchangeCard";

    uint32_t id = 0;
    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &SoulExchangeCard::id, Required>,
        Field<2, &SoulExchangeCard::num>>;

    std::string_view WireName() const override;
};

struct SoulExchange : Message {
    static constexpr std::string_view kWireName = "SoulExchange";

    // The same two fields and numbers as SoulExchangeCard, but a distinct type. Since num is
    // optional and starts at 0, a message in which only id was set looks the same as one that asks
    // for a num of 0.
    uint32_t id = 0;
    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &SoulExchange::id, Required>,
        Field<2, &SoulExchange::num>>;

    std::string_view WireName() const override;
};

struct SoulExchangeACK : Message {
    static constexpr std::string_view kWireName = "SoulExchangeACK";

    // Both numbers are Required but itemdis is not, so a reply can carry a ret without an item.
    // Decide whether there is an item by testing the pointer, not by inferring it from ret.
    uint32_t id = 0;
    uint32_t ret = 0;
    std::shared_ptr<ItemDis> itemdis;

    using Fields = FieldList<
        Field<1, &SoulExchangeACK::id, Required>,
        Field<2, &SoulExchangeACK::ret, Required>,
        Field<3, &SoulExchangeACK::itemdis>>;

    std::string_view WireName() const override;
};

// Groups

struct GroupData : Message {
    struct GroupTeam : Message {
        static constexpr std::string_view kWireName = "GroupData+GroupTeam";

        // cur_skin and cur_draw are Required while the two lists are not, and nothing in the
        // struct ties the current value to its list. A GroupTeam with cur_draw 0 and an empty
        // draws vector is a valid object, so check the list before searching it.
        uint32_t id = 0;
        std::vector<uint32_t> skins;
        std::vector<uint32_t> draws;
        uint32_t cur_skin = 0;
        uint32_t cur_draw = 0;

        using Fields = FieldList<
            Field<1, &GroupTeam::id, Required>,
            Field<2, &GroupTeam::skins>,
            Field<3, &GroupTeam::draws>,
            Field<4, &GroupTeam::cur_skin, Required>,
            Field<5, &GroupTeam::cur_draw, Required>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "GroupData";

    // There are two levels of id: this one belongs to the group, and each GroupTeam in teams has
    // its own. Keep them apart when looking something up.
    uint32_t id = 0;
    std::vector<std::shared_ptr<GroupTeam>> teams;

    using Fields = FieldList<
        Field<1, &GroupData::id, Required>,
        Field<2, &GroupData::teams>>;

    std::string_view WireName() const override;
};

struct GroupDataACK : Message {
    static constexpr std::string_view kWireName = "GroupDataACK";

    std::shared_ptr<GroupData> group;

    using Fields = FieldList<
        Field<1, &GroupDataACK::group>>;

    std::string_view WireName() const override;
};

struct GroupDataAll : Message {
    static constexpr std::string_view kWireName = "GroupDataAll";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct GroupDataAllACK : Message {
    static constexpr std::string_view kWireName = "GroupDataAllACK";

    // Data lies several levels down. Reaching the first draw as groups[0]->teams[0]->draws[0]
    // passes through three vectors that may be empty and two pointers that may be null, so each
    // step needs its own check.
    std::vector<std::shared_ptr<GroupData>> groups;

    using Fields = FieldList<
        Field<1, &GroupDataAllACK::groups>>;

    std::string_view WireName() const override;
};

struct GroupDataUseDraw : Message {
    static constexpr std::string_view kWireName = "GroupDataUseDraw";

    uint32_t id = 0;
    uint32_t draw = 0;

    using Fields = FieldList<
        Field<1, &GroupDataUseDraw::id, Required>,
        Field<2, &GroupDataUseDraw::draw, Required>>;

    std::string_view WireName() const override;
};

struct GroupDataUseDrawACK : Message {
    static constexpr std::string_view kWireName = "GroupDataUseDrawACK";

    // The reply returns the id but not the draw that was asked for. A sender that wants to update
    // its own copy after reading ret has to remember the requested draw itself.
    uint32_t id = 0;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &GroupDataUseDrawACK::id, Required>,
        Field<2, &GroupDataUseDrawACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct GroupDataUseSkin : Message {
    static constexpr std::string_view kWireName = "GroupDataUseSkin";

    // Built like GroupDataUseDraw, with field 2 holding a skin instead of a draw. Keeping two
    // types means that the compiler rejects one passed where the other is expected, although the
    // numbers inside look alike.
    uint32_t id = 0;
    uint32_t skin = 0;

    using Fields = FieldList<
        Field<1, &GroupDataUseSkin::id, Required>,
        Field<2, &GroupDataUseSkin::skin, Required>>;

    std::string_view WireName() const override;
};

struct GroupDataUseSkinACK : Message {
    static constexpr std::string_view kWireName = "GroupDataUseSkinACK";

    uint32_t id = 0;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &GroupDataUseSkinACK::id, Required>,
        Field<2, &GroupDataUseSkinACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct GroupCrush : Message {
    static constexpr std::string_view kWireName = "GroupCrush";

    // Neither field is Required, so a pair of zeros is a complete object as far as this struct is
    // concerned.
    uint32_t group = 0;
    uint32_t crush = 0;

    using Fields = FieldList<
        Field<1, &GroupCrush::group>,
        Field<2, &GroupCrush::crush>>;

    std::string_view WireName() const override;
};

struct GroupCrushInfo : Message {
    static constexpr std::string_view kWireName = "GroupCrushInfo";

    std::vector<std::shared_ptr<GroupCrush>> group_crush_list;
    uint32_t add_value = 0;

    using Fields = FieldList<
        Field<1, &GroupCrushInfo::group_crush_list>,
        Field<2, &GroupCrushInfo::add_value>>;

    std::string_view WireName() const override;
};

struct GroupCrushModify : Message {
    static constexpr std::string_view kWireName = "GroupCrushModify";

    // One pointer here against the vector in GroupCrushInfo. As it may be null and add_value is a
    // separate field, a message can carry a new add_value without any pair.
    std::shared_ptr<GroupCrush> group_crush;
    uint32_t add_value = 0;

    using Fields = FieldList<
        Field<1, &GroupCrushModify::group_crush>,
        Field<2, &GroupCrushModify::add_value>>;

    std::string_view WireName() const override;
};

struct GroupCrushAddValueACK : Message {
    static constexpr std::string_view kWireName = "GroupCrushAddValueACK";

    // This member is field 1 and Required here, but field 2 and optional in GroupCrushInfo and
    // GroupCrushModify. The shared name does not imply a shared number, so the Fields entries
    // cannot be copied between these structs.
    uint32_t add_value = 0;

    using Fields = FieldList<
        Field<1, &GroupCrushAddValueACK::add_value, Required>>;

    std::string_view WireName() const override;
};

// Items, materials and tickets

struct ItemData : Message {
    struct Param : Message {
        static constexpr std::string_view kWireName = "ItemData+Param";

        // Numbers go 1, 2 and then 5 to 8, so team is the third member but field 5. id and level
        // are the Required ones; the rest read as 0 or false in a fresh object.
        uint32_t id = 0;
        uint32_t level = 0;
        uint32_t team = 0;
        uint32_t team_pos = 0;
        bool locked = false;
        uint32_t exp = 0;

        using Fields = FieldList<
            Field<1, &Param::id, Required>,
            Field<2, &Param::level, Required>,
            Field<5, &Param::team>,
            Field<6, &Param::team_pos>,
            Field<7, &Param::locked>,
            Field<8, &Param::exp>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "ItemData";

    // Only sid is Required. num starts at 0, not 1, so code that counts items must not take an
    // item without a num to mean a single piece. param starts null, as in CardData.
    uint32_t sid = 0;
    bool hidden = false;
    uint32_t category = 0;
    std::shared_ptr<Param> param;
    uint32_t add_timestamp = 0;
    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &ItemData::sid, Required>,
        Field<2, &ItemData::hidden>,
        Field<3, &ItemData::category>,
        Field<4, &ItemData::param>,
        Field<5, &ItemData::add_timestamp>,
        Field<6, &ItemData::num>>;

    std::string_view WireName() const override;
};

struct ItemDis : Message {
    static constexpr std::string_view kWireName = "ItemDis";

    // Used by three messages: singly in SoulExchangeACK and GiftBagGetACK, and as a list in
    // XinfaCompoundACK. A change to these fields affects all of them.
    uint32_t id = 0;
    uint32_t category = 0;
    bool new_item = false;
    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &ItemDis::id, Required>,
        Field<2, &ItemDis::category>,
        Field<3, &ItemDis::new_item>,
        Field<4, &ItemDis::num>>;

    std::string_view WireName() const override;
};

struct Material : Message {
    static constexpr std::string_view kWireName = "Material";

    // Holds the three amounts under fixed names, unlike MaterialData, which pairs any id with a
    // num. The members are unsigned, so a decrease cannot be stored as a negative value here;
    // DeltaResource has signed members for that.
    uint32_t essence = 0;
    uint32_t energy = 0;
    uint32_t spirit = 0;

    using Fields = FieldList<
        Field<1, &Material::essence>,
        Field<2, &Material::energy>,
        Field<3, &Material::spirit>>;

    std::string_view WireName() const override;
};

struct MaterialData : Message {
    static constexpr std::string_view kWireName = "MaterialData";

    uint32_t id = 0;
    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &MaterialData::id, Required>,
        Field<2, &MaterialData::num, Required>>;

    std::string_view WireName() const override;
};

struct MaterialBagInfo : Message {
    static constexpr std::string_view kWireName = "MaterialBagInfo";

    std::vector<std::shared_ptr<MaterialData>> items;

    using Fields = FieldList<
        Field<1, &MaterialBagInfo::items>>;

    std::string_view WireName() const override;
};

struct MaterialBagUpdate : Message {
    static constexpr std::string_view kWireName = "MaterialBagUpdate";

    // Identical in layout to MaterialBagInfo, so the payload does not say whether the list is a
    // whole bag or a part of it. The receiver has to choose its handling from the message type.
    std::vector<std::shared_ptr<MaterialData>> items;

    using Fields = FieldList<
        Field<1, &MaterialBagUpdate::items>>;

    std::string_view WireName() const override;
};

struct MaterialRemove : Message {
    static constexpr std::string_view kWireName = "MaterialRemove";

    // Names a single id and no amount. Dropping three materials by this route takes three
    // messages, and a partial decrease cannot be expressed.
    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &MaterialRemove::id, Required>>;

    std::string_view WireName() const override;
};

struct TicketData : Message {
    static constexpr std::string_view kWireName = "TicketData";

    uint32_t id = 0;
    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &TicketData::id, Required>,
        Field<2, &TicketData::num>>;

    std::string_view WireName() const override;
};

struct TicketDataACK : Message {
    static constexpr std::string_view kWireName = "TicketDataACK";

    // Repeats the fields of TicketData instead of holding a pointer to one, as GroupDataACK does
    // with GroupData. There is no null case here, but a field added to TicketData will not appear
    // in this struct unless it is added twice.
    uint32_t id = 0;
    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &TicketDataACK::id, Required>,
        Field<2, &TicketDataACK::num>>;

    std::string_view WireName() const override;
};

// Xinfa

struct XinFaData : Message {
    struct Param : Message {
        static constexpr std::string_view kWireName = "XinFaData+Param";

        // This Param includes exp and group, which are optional, after the Required id and level.
        // The sid that goes with them lives in the enclosing XinFaData, so a Param on its own does
        // not tell which record it belongs to.
        uint32_t id = 0;
        uint32_t level = 0;
        uint32_t exp = 0;
        uint32_t group = 0;

        using Fields = FieldList<
            Field<1, &Param::id, Required>,
            Field<2, &Param::level, Required>,
            Field<3, &Param::exp>,
            Field<4, &Param::group>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "XinFaData";

    // Two spellings exist side by side. Names with a capital F, such as XinFaData, XinFaAdd and
    // XinFaModify, are built around this record, while names with a small f, such as XinfaBagACK
    // and XinfaAddItemACK, use XinfaItem. The records have different fields and numbers and cannot
    // replace each other.
    uint32_t sid = 0;
    std::shared_ptr<Param> param;
    uint32_t add_timestamp = 0;

    using Fields = FieldList<
        Field<1, &XinFaData::sid, Required>,
        Field<2, &XinFaData::param>,
        Field<3, &XinFaData::add_timestamp>>;

    std::string_view WireName() const override;
};

struct XinFaAdd : Message {
    static constexpr std::string_view kWireName = "XinFaAdd";

    std::vector<std::shared_ptr<XinFaData>> xinfas;

    using Fields = FieldList<
        Field<1, &XinFaAdd::xinfas>>;

    std::string_view WireName() const override;
};

struct XinFaBag : Message {
    static constexpr std::string_view kWireName = "XinFaBag";

    // Differs from XinfaBag further down only by the case of one letter, both in the type and in
    // the wire name. This one carries a list and that one carries nothing, so names must be
    // compared with case respected.
    std::vector<std::shared_ptr<XinFaData>> xinfas;

    using Fields = FieldList<
        Field<1, &XinFaBag::xinfas>>;

    std::string_view WireName() const override;
};

struct XinFaModify : Message {
    static constexpr std::string_view kWireName = "XinFaModify";

    std::shared_ptr<XinFaData> xinfa;

    using Fields = FieldList<
        Field<1, &XinFaModify::xinfa>>;

    std::string_view WireName() const override;
};

struct LearnXinFa : Message {
    static constexpr std::string_view kWireName = "LearnXinFa";

    uint32_t character_sid = 0;
    uint32_t xinfa_sid = 0;

    using Fields = FieldList<
        Field<1, &LearnXinFa::character_sid, Required>,
        Field<2, &LearnXinFa::xinfa_sid, Required>>;

    std::string_view WireName() const override;
};

struct LearnXinfaACK : Message {
    static constexpr std::string_view kWireName = "LearnXinfaACK";

    // Returns both sids from LearnXinFa under the same field numbers, so the answer can be matched
    // to its request without extra bookkeeping. total_exp is optional and reads 0 when it was not
    // set.
    uint32_t character_sid = 0;
    uint32_t xinfa_sid = 0;
    uint32_t total_exp = 0;

    using Fields = FieldList<
        Field<1, &LearnXinfaACK::character_sid, Required>,
        Field<2, &LearnXinfaACK::xinfa_sid, Required>,
        Field<3, &LearnXinfaACK::total_exp>>;

    std::string_view WireName() const override;
};

struct XinfaItem : Message {
    struct XinfaItemAttr : Message {
        static constexpr std::string_view kWireName = "XinfaItem+XinfaItemAttr";

        // level is the Required one. The numbering skips from 4 for pos to 6 for suit_id, so the
        // last three members have numbers one higher than their position.
        uint32_t level = 0;
        uint32_t exp = 0;
        uint32_t sid = 0;
        uint32_t pos = 0;
        uint32_t suit_id = 0;
        bool lock = false;
        // The trailing underscore is there because using is a C++ keyword and cannot name a
        // member.
        bool using_ = false;

        using Fields = FieldList<
            Field<1, &XinfaItemAttr::level, Required>,
            Field<2, &XinfaItemAttr::exp>,
            Field<3, &XinfaItemAttr::sid>,
            Field<4, &XinfaItemAttr::pos>,
            Field<6, &XinfaItemAttr::suit_id>,
            Field<7, &XinfaItemAttr::lock>,
            Field<8, &XinfaItemAttr::using_>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "XinfaItem";

    // xid is the only Required field. A second number, sid, sits inside attr and can be read only
    // when attr is not null, so code that needs it must handle an item without attributes.
    uint32_t xid = 0;
    uint32_t id = 0;
    uint32_t num = 0;
    uint32_t category = 0;
    uint32_t add_timestamp = 0;
    std::shared_ptr<XinfaItemAttr> attr;

    using Fields = FieldList<
        Field<1, &XinfaItem::xid, Required>,
        Field<2, &XinfaItem::id>,
        Field<3, &XinfaItem::num>,
        Field<4, &XinfaItem::category>,
        Field<5, &XinfaItem::add_timestamp>,
        Field<6, &XinfaItem::attr>>;

    std::string_view WireName() const override;
};

struct XinfaBag : Message {
    // Carries no fields; the list of items is in XinfaBagACK. Do not confuse it with XinFaBag,
    // which does hold a list.
    static constexpr std::string_view kWireName = "XinfaBag";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct XinfaBagACK : Message {
    static constexpr std::string_view kWireName = "XinfaBagACK";

    std::vector<std::shared_ptr<XinfaItem>> items;

    using Fields = FieldList<
        Field<1, &XinfaBagACK::items>>;

    std::string_view WireName() const override;
};

struct XinfaAddItemACK : Message {
    static constexpr std::string_view kWireName = "XinfaAddItemACK";

    std::shared_ptr<XinfaItem> item;

    using Fields = FieldList<
        Field<1, &XinfaAddItemACK::item>>;

    std::string_view WireName() const override;
};

struct XinfaModifyItemACK : Message {
    static constexpr std::string_view kWireName = "XinfaModifyItemACK";

    // The same layout as XinfaAddItemACK, one item that may be null. Whether to insert or to
    // replace follows from the message type, because nothing in the item says so.
    std::shared_ptr<XinfaItem> item;

    using Fields = FieldList<
        Field<1, &XinfaModifyItemACK::item>>;

    std::string_view WireName() const override;
};

struct XinfaRemoveItemACK : Message {
    static constexpr std::string_view kWireName = "XinfaRemoveItemACK";

    // Plain numbers instead of XinfaItem objects, and several can go in one message. XinfaItem has
    // an xid of its own and a sid within attr, so check which of the two a lookup compares with.
    std::vector<uint32_t> sids;

    using Fields = FieldList<
        Field<1, &XinfaRemoveItemACK::sids>>;

    std::string_view WireName() const override;
};

struct XinfaUseACK : Message {
    static constexpr std::string_view kWireName = "XinfaUseACK";

    // Only ret is Required. Read it first, since sid, pos and xid may have been left at 0, and a 0
    // there does not prove that position 0 was meant.
    uint32_t ret = 0;
    uint32_t sid = 0;
    uint32_t pos = 0;
    uint32_t xid = 0;

    using Fields = FieldList<
        Field<1, &XinfaUseACK::ret, Required>,
        Field<2, &XinfaUseACK::sid>,
        Field<3, &XinfaUseACK::pos>,
        Field<4, &XinfaUseACK::xid>>;

    std::string_view WireName() const override;
};

struct XinfaLock : Message {
    static constexpr std::string_view kWireName = "XinfaLock";

    uint32_t sid = 0;
    // Starts as false and is optional, so a message with only sid filled in is the same object as
    // one that sets lock to false. To switch the lock on, the sender must set it explicitly.
    bool lock = false;

    using Fields = FieldList<
        Field<1, &XinfaLock::sid, Required>,
        Field<2, &XinfaLock::lock>>;

    std::string_view WireName() const override;
};

struct XinfaLockACK : Message {
    static constexpr std::string_view kWireName = "XinfaLockACK";

    // sid comes first here and ret is optional as field 2, whereas XinfaUseACK has a Required ret
    // as field 1 and sid as field 2. Replies have no common layout that a shared reader could
    // assume.
    uint32_t sid = 0;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &XinfaLockACK::sid, Required>,
        Field<2, &XinfaLockACK::ret>>;

    std::string_view WireName() const override;
};

struct XinfaSell : Message {
    static constexpr std::string_view kWireName = "XinfaSell";

    // The vector keeps whatever is put in, including repeated values, and may be empty. Code that
    // fills it from a selection has to remove duplicates itself if they matter.
    std::vector<uint32_t> sids;

    using Fields = FieldList<
        Field<1, &XinfaSell::sids>>;

    std::string_view WireName() const override;
};

struct XinfaSellACK : Message {
    static constexpr std::string_view kWireName = "XinfaSellACK";

    // The reply does not list the sids that were sold, so a sender that needs them has to keep its
    // own copy until the answer arrives.
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &XinfaSellACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct XinfaUpgrade : Message {
    static constexpr std::string_view kWireName = "XinfaUpgrade";

    // target is kept apart from xids, but the struct does not stop the same number from appearing
    // in both. A builder that collects xids should leave target out itself if the two must not
    // overlap.
    uint32_t target = 0;
    std::vector<uint32_t> xids;

    using Fields = FieldList<
        Field<1, &XinfaUpgrade::target, Required>,
        Field<2, &XinfaUpgrade::xids>>;

    std::string_view WireName() const override;
};

struct XinfaUpgradeACK : Message {
    static constexpr std::string_view kWireName = "XinfaUpgradeACK";

    // target moves from field 1 in XinfaUpgrade to field 2 here, because ret takes the first
    // number. It is also no longer Required, so it may be 0 in a reply.
    uint32_t ret = 0;
    uint32_t target = 0;

    using Fields = FieldList<
        Field<1, &XinfaUpgradeACK::ret, Required>,
        Field<2, &XinfaUpgradeACK::target>>;

    std::string_view WireName() const override;
};

struct XinfaCompound : Message {
    static constexpr std::string_view kWireName = "XinfaCompound";

    // Nothing here is Required: a default object, with an empty list and type 0, is complete as
    // far as Fields is concerned. Checking for a usable selection is left to the code that builds
    // it.
    std::vector<uint32_t> xids;
    uint32_t type = 0;

    using Fields = FieldList<
        Field<1, &XinfaCompound::xids>,
        Field<2, &XinfaCompound::type>>;

    std::string_view WireName() const override;
};

struct XinfaCompoundACK : Message {
    static constexpr std::string_view kWireName = "XinfaCompoundACK";

    uint32_t ret = 0;
    // A list, so zero, one or several results fit. SoulExchangeACK and GiftBagGetACK carry the
    // same ItemDis type through one pointer and need a null test instead of an emptiness test.
    std::vector<std::shared_ptr<ItemDis>> items;

    using Fields = FieldList<
        Field<1, &XinfaCompoundACK::ret, Required>,
        Field<2, &XinfaCompoundACK::items>>;

    std::string_view WireName() const override;
};

// Teams, allies and player-versus-player

struct Team : Message {
    static constexpr std::string_view kWireName = "Team";

    uint32_t id = 0;
    NullableString name = "";
    // sids and aid_sids are independent vectors and nothing keeps them the same length. Code that
    // pairs them by position has to check both sizes: with three sids and one aid_sids entry,
    // index 1 exists only in the first.
    std::vector<uint32_t> sids;
    std::vector<uint32_t> aid_sids;

    using Fields = FieldList<
        Field<1, &Team::id, Required>,
        Field<2, &Team::name>,
        Field<3, &Team::sids>,
        Field<4, &Team::aid_sids>>;

    std::string_view WireName() const override;
};

struct TeamBaseInfo : Message {
    static constexpr std::string_view kWireName = "TeamBaseInfo";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct TeamBaseInfoACK : Message {
    static constexpr std::string_view kWireName = "TeamBaseInfoACK";

    std::vector<std::shared_ptr<Team>> teams;
    // Starts at 0 and is not checked against teams. If it is used to index the vector, compare it
    // with the size first, because with no teams even index 0 is past the end.
    uint32_t default_team_index = 0;

    using Fields = FieldList<
        Field<1, &TeamBaseInfoACK::teams>,
        Field<2, &TeamBaseInfoACK::default_team_index>>;

    std::string_view WireName() const override;
};

struct SetTeam : Message {
    static constexpr std::string_view kWireName = "SetTeam";

    // A full pair of lists goes with the index instead of a list of changes, so a sender that
    // wants to alter one place has to fill in the rest as well.
    uint32_t team_index = 0;
    std::vector<uint32_t> sids;
    std::vector<uint32_t> aid_sids;

    using Fields = FieldList<
        Field<1, &SetTeam::team_index, Required>,
        Field<2, &SetTeam::sids>,
        Field<3, &SetTeam::aid_sids>>;

    std::string_view WireName() const override;
};

struct SetTeamACK : Message {
    static constexpr std::string_view kWireName = "SetTeamACK";

    // Adding ret as field 2 pushes the lists along: sids is 2 in SetTeam and 3 here, and aid_sids
    // goes from 3 to 4. The two Fields lists must therefore be kept separate although the member
    // names match.
    uint32_t team_index = 0;
    uint32_t ret = 0;
    std::vector<uint32_t> sids;
    std::vector<uint32_t> aid_sids;

    using Fields = FieldList<
        Field<1, &SetTeamACK::team_index, Required>,
        Field<2, &SetTeamACK::ret>,
        Field<3, &SetTeamACK::sids>,
        Field<4, &SetTeamACK::aid_sids>>;

    std::string_view WireName() const override;
};

struct SetTeamName : Message {
    static constexpr std::string_view kWireName = "SetTeamName";

    uint32_t team_index = 0;
    NullableString name = "";

    using Fields = FieldList<
        Field<1, &SetTeamName::team_index, Required>,
        Field<2, &SetTeamName::name>>;

    std::string_view WireName() const override;
};

struct SetTeamNameACK : Message {
    static constexpr std::string_view kWireName = "SetTeamNameACK";

    // Here ret comes last as field 3, so team_index and name keep the numbers they have in
    // SetTeamName. SetTeamACK does it the other way round, which is why the position of ret has to
    // be looked up for each reply.
    uint32_t team_index = 0;
    NullableString name = "";
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &SetTeamNameACK::team_index, Required>,
        Field<2, &SetTeamNameACK::name>,
        Field<3, &SetTeamNameACK::ret>>;

    std::string_view WireName() const override;
};

struct SetDefaultTeam : Message {
    static constexpr std::string_view kWireName = "SetDefaultTeam";

    uint32_t team_index = 0;

    using Fields = FieldList<
        Field<1, &SetDefaultTeam::team_index, Required>>;

    std::string_view WireName() const override;
};

struct SetDefaultTeamACK : Message {
    static constexpr std::string_view kWireName = "SetDefaultTeamACK";

    // team_index is Required but ret is not. If ret was never set it reads 0, and the member alone
    // cannot show the difference.
    uint32_t team_index = 0;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &SetDefaultTeamACK::team_index, Required>,
        Field<2, &SetDefaultTeamACK::ret>>;

    std::string_view WireName() const override;
};

struct SetAttackTeam : Message {
    static constexpr std::string_view kWireName = "SetAttackTeam";

    // The only field has number 2, not 1. This agrees with SetAttackTeamACK, where ret takes
    // number 1 and sids is again 2. Renumbering it to 1 because it is the first member would break
    // that match.
    std::vector<uint32_t> sids;

    using Fields = FieldList<
        Field<2, &SetAttackTeam::sids>>;

    std::string_view WireName() const override;
};

struct SetAttackTeamACK : Message {
    static constexpr std::string_view kWireName = "SetAttackTeamACK";

    uint32_t ret = 0;
    std::vector<uint32_t> sids;

    using Fields = FieldList<
        Field<1, &SetAttackTeamACK::ret, Required>,
        Field<2, &SetAttackTeamACK::sids>>;

    std::string_view WireName() const override;
};

struct SetDefenseTeam : Message {
    static constexpr std::string_view kWireName = "SetDefenseTeam";

    // The same single field 2 as in SetAttackTeam, with no flag for attack or defense. Sending the
    // wrong type would still carry a well-formed list, so the choice of struct is what decides the
    // meaning.
    std::vector<uint32_t> sids;

    using Fields = FieldList<
        Field<2, &SetDefenseTeam::sids>>;

    std::string_view WireName() const override;
};

struct SetDefenseTeamACK : Message {
    static constexpr std::string_view kWireName = "SetDefenseTeamACK";

    uint32_t ret = 0;
    std::vector<uint32_t> sids;

    using Fields = FieldList<
        Field<1, &SetDefenseTeamACK::ret, Required>,
        Field<2, &SetDefenseTeamACK::sids>>;

    std::string_view WireName() const override;
};

struct UpdatePVPTeam : Message {
    static constexpr std::string_view kWireName = "UpdatePVPTeam";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct UpdatePVPTeamACK : Message {
    static constexpr std::string_view kWireName = "UpdatePVPTeamACK";

    // The two pointers are independent, and either can be null while the other is set. Both use
    // the same Team type, so only the member and its field number tell attack from defense.
    std::shared_ptr<Team> attack_team;
    std::shared_ptr<Team> defense_team;

    using Fields = FieldList<
        Field<1, &UpdatePVPTeamACK::attack_team>,
        Field<2, &UpdatePVPTeamACK::defense_team>>;

    std::string_view WireName() const override;
};

struct UpdatePVPUserList : Message {
    static constexpr std::string_view kWireName = "UpdatePVPUserList";

    uint32_t type = 0;

    using Fields = FieldList<
        Field<1, &UpdatePVPUserList::type, Required>>;

    std::string_view WireName() const override;
};

struct UpdatePVPUserListACK : Message {
    static constexpr std::string_view kWireName = "UpdatePVPUserListACK";

    // PBFriend is not declared in this header and comes from one of the included message headers.
    // Both lists use it, so an entry does not say whether it is a friend or a stranger; that is
    // lost once the lists are merged.
    std::vector<std::shared_ptr<PBFriend>> friends;
    std::vector<std::shared_ptr<PBFriend>> strangers;
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &UpdatePVPUserListACK::friends>,
        Field<2, &UpdatePVPUserListACK::strangers>,
        Field<3, &UpdatePVPUserListACK::ret>>;

    std::string_view WireName() const override;
};

struct UpdatePVPChallengeACK : Message {
    static constexpr std::string_view kWireName = "UpdatePVPChallengeACK";

    // UpdatePVPRefreshACK has this same single num as field 1. They are separate types, so a
    // handler for one must not be reused for the other without a check on what it updates.
    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &UpdatePVPChallengeACK::num, Required>>;

    std::string_view WireName() const override;
};

struct UpdatePVPRefreshACK : Message {
    static constexpr std::string_view kWireName = "UpdatePVPRefreshACK";

    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &UpdatePVPRefreshACK::num, Required>>;

    std::string_view WireName() const override;
};

struct AllyPosInfo : Message {
    static constexpr std::string_view kWireName = "AllyPosInfo";

    // Neither index is Required, so the pair 0 and 0 is also what an untouched object holds. The
    // struct has no way to mark a place as unused.
    uint32_t team_index = 0;
    uint32_t ally_index = 0;

    using Fields = FieldList<
        Field<1, &AllyPosInfo::team_index>,
        Field<2, &AllyPosInfo::ally_index>>;

    std::string_view WireName() const override;
};

struct SetAllyIndex : Message {
    static constexpr std::string_view kWireName = "SetAllyIndex";

    // One pair behind a pointer, which may be null, where SyncAllyIndex sends a vector of the same
    // type. Code that handles both can share the handling of a single AllyPosInfo.
    std::shared_ptr<AllyPosInfo> ally_info;

    using Fields = FieldList<
        Field<1, &SetAllyIndex::ally_info>>;

    std::string_view WireName() const override;
};

struct SyncAllyIndex : Message {
    static constexpr std::string_view kWireName = "SyncAllyIndex";

    std::vector<std::shared_ptr<AllyPosInfo>> ally_info_list;

    using Fields = FieldList<
        Field<1, &SyncAllyIndex::ally_info_list>>;

    std::string_view WireName() const override;
};

// Resources, rewards and a player's public data

struct Resource : Message {
    static constexpr std::string_view kWireName = "Resource";

    // Amounts have odd field numbers, and the matching timestamp has the next even one: energy is
    // 3 and energy_update_timestamp is 4. DeltaResource repeats these eight numbers, so keep the
    // two lists in step.
    uint32_t essence = 0;
    uint32_t essence_update_timestamp = 0;
    uint32_t energy = 0;
    uint32_t energy_update_timestamp = 0;
    uint32_t spirit = 0;
    uint32_t spirit_update_timestamp = 0;
    uint32_t stamina = 0;
    uint32_t stamina_update_timestamp = 0;

    using Fields = FieldList<
        Field<1, &Resource::essence>,
        Field<2, &Resource::essence_update_timestamp>,
        Field<3, &Resource::energy>,
        Field<4, &Resource::energy_update_timestamp>,
        Field<5, &Resource::spirit>,
        Field<6, &Resource::spirit_update_timestamp>,
        Field<7, &Resource::stamina>,
        Field<8, &Resource::stamina_update_timestamp>>;

    std::string_view WireName() const override;
};

struct DeltaResource : Message {
    static constexpr std::string_view kWireName = "DeltaResource";

    // The four amounts are signed here, unlike those in Resource, so a loss such as -30 can be
    // stored. Adding it to an unsigned 100 wraps round to the right answer, 70, but 20 plus -30
    // gives 4294967286 and not -10. Compare before applying a negative change.
    int32_t essence = 0;
    uint32_t essence_update_timestamp = 0;
    int32_t energy = 0;
    uint32_t energy_update_timestamp = 0;
    int32_t spirit = 0;
    uint32_t spirit_update_timestamp = 0;
    int32_t stamina = 0;
    uint32_t stamina_update_timestamp = 0;
    // The one amount here that is unsigned and has no timestamp beside it. It cannot hold a
    // decrease, and Resource has no member to match it.
    uint32_t blade_link = 0;

    using Fields = FieldList<
        Field<1, &DeltaResource::essence>,
        Field<2, &DeltaResource::essence_update_timestamp>,
        Field<3, &DeltaResource::energy>,
        Field<4, &DeltaResource::energy_update_timestamp>,
        Field<5, &DeltaResource::spirit>,
        Field<6, &DeltaResource::spirit_update_timestamp>,
        Field<7, &DeltaResource::stamina>,
        Field<8, &DeltaResource::stamina_update_timestamp>,
        Field<9, &DeltaResource::blade_link>>;

    std::string_view WireName() const override;
};

struct Reward : Message {
    static constexpr std::string_view kWireName = "Reward";

    // The numbering skips 7, so blade_soul is the seventh member but field 8, and later members
    // are also one ahead of their position. No field is Required, so a default object describes an
    // empty reward.
    uint32_t essence = 0;
    uint32_t energy = 0;
    uint32_t spirit = 0;
    uint32_t stamina = 0;
    uint32_t character_id = 0;
    uint32_t character_num = 0;
    uint32_t blade_soul = 0;
    // Holds signed changes next to the unsigned amounts of this struct. blade_link, the stamina
    // timestamp and the four resource amounts exist in both places, so decide which copy to read
    // and avoid counting both. It is null unless it was set.
    std::shared_ptr<DeltaResource> delta_resource;
    uint32_t stamina_update_timestamp = 0;
    uint32_t cash = 0;
    uint32_t blade_link = 0;

    using Fields = FieldList<
        Field<1, &Reward::essence>,
        Field<2, &Reward::energy>,
        Field<3, &Reward::spirit>,
        Field<4, &Reward::stamina>,
        Field<5, &Reward::character_id>,
        Field<6, &Reward::character_num>,
        Field<8, &Reward::blade_soul>,
        Field<9, &Reward::delta_resource>,
        Field<10, &Reward::stamina_update_timestamp>,
        Field<11, &Reward::cash>,
        Field<12, &Reward::blade_link>>;

    std::string_view WireName() const override;
};

struct Bonus : Message {
    static constexpr std::string_view kWireName = "Bonus";

    uint32_t id = 0;
    uint32_t type = 0;
    uint32_t count = 0;
    // The underscore keeps the name clear of the C++ keyword double. The flag stands beside count,
    // and the struct does not combine them, so whether count already includes the doubling cannot
    // be read from here.
    bool double_ = false;

    using Fields = FieldList<
        Field<1, &Bonus::id, Required>,
        Field<2, &Bonus::type, Required>,
        Field<3, &Bonus::count>,
        Field<4, &Bonus::double_>>;

    std::string_view WireName() const override;
};

struct AttributeData : Message {
    static constexpr std::string_view kWireName = "AttributeData";

    // Numbered differently from Reward although several names match: cash is 4 here and 11 there,
    // and blade_soul is 5 against 8. There is no direct stamina member; it appears only inside
    // delta_resource.
    uint32_t essence = 0;
    uint32_t energy = 0;
    uint32_t spirit = 0;
    uint32_t cash = 0;
    uint32_t blade_soul = 0;
    std::shared_ptr<DeltaResource> delta_resource;

    using Fields = FieldList<
        Field<1, &AttributeData::essence>,
        Field<2, &AttributeData::energy>,
        Field<3, &AttributeData::spirit>,
        Field<4, &AttributeData::cash>,
        Field<5, &AttributeData::blade_soul>,
        Field<6, &AttributeData::delta_resource>>;

    std::string_view WireName() const override;
};

struct RoleBase : Message {
    static constexpr std::string_view kWireName = "RoleBase";

    // Has no initialiser, unlike name and sign below, so it begins in the default state of
    // NullableString. It is also the only Required field, which means that whoever builds the
    // message has to assign it.
    NullableString uid;
    NullableString name = "";
    uint32_t level = 0;
    NullableString sign = "";
    // The captain is described by three flat fields and not by a nested message, so there is no
    // pointer to test. An absent captain cannot be told from one whose values are all 0.
    uint32_t captain_id = 0;
    uint32_t captain_level = 0;
    uint32_t captain_fighting = 0;
    uint32_t cur_draw = 0;
    uint32_t verse_level = 0;
    uint32_t aid_level = 0;

    using Fields = FieldList<
        Field<1, &RoleBase::uid, Required>,
        Field<2, &RoleBase::name>,
        Field<3, &RoleBase::level>,
        Field<4, &RoleBase::sign>,
        Field<5, &RoleBase::captain_id>,
        Field<6, &RoleBase::captain_level>,
        Field<7, &RoleBase::captain_fighting>,
        Field<8, &RoleBase::cur_draw>,
        Field<9, &RoleBase::verse_level>,
        Field<10, &RoleBase::aid_level>>;

    std::string_view WireName() const override;
};

struct AwardStamina : Message {
    static constexpr std::string_view kWireName = "AwardStamina";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct AwardStaminaACK : Message {
    static constexpr std::string_view kWireName = "AwardStaminaACK";

    // Both values are Required and start at 0. The request, AwardStamina, has no fields, so these
    // two numbers are the whole exchange.
    uint32_t stamina = 0;
    uint32_t stamina_award_timestamp = 0;

    using Fields = FieldList<
        Field<1, &AwardStaminaACK::stamina, Required>,
        Field<2, &AwardStaminaACK::stamina_award_timestamp, Required>>;

    std::string_view WireName() const override;
};

struct BuyStamina : Message {
    static constexpr std::string_view kWireName = "BuyStamina";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct BuyStaminaACK : Message {
    static constexpr std::string_view kWireName = "BuyStaminaACK";

    // Both members are unsigned, so neither can hold a negative change. The struct does not say
    // whether they are totals or differences; confirm that with the code that fills them before
    // adding them to a balance.
    uint32_t cash = 0;
    uint32_t stamina = 0;

    using Fields = FieldList<
        Field<1, &BuyStaminaACK::cash, Required>,
        Field<2, &BuyStaminaACK::stamina, Required>>;

    std::string_view WireName() const override;
};

struct ResetUpdateResACK : Message {
    static constexpr std::string_view kWireName = "ResetUpdateResACK";

    // type is the only Required field, so timestamp, sec and tick may each be 0 because nobody set
    // them. Do not calculate with them on the strength of type alone.
    uint32_t type = 0;
    uint32_t timestamp = 0;
    uint32_t sec = 0;
    uint32_t tick = 0;

    using Fields = FieldList<
        Field<1, &ResetUpdateResACK::type, Required>,
        Field<2, &ResetUpdateResACK::timestamp>,
        Field<3, &ResetUpdateResACK::sec>,
        Field<4, &ResetUpdateResACK::tick>>;

    std::string_view WireName() const override;
};

// Login, settings and tutorial

struct FirstLoginACK : Message {
    static constexpr std::string_view kWireName = "FirstLoginACK";

    // A Required flag that starts as false. A message built without setting it is the same object
    // as one that says no.
    bool month_first = false;

    using Fields = FieldList<
        Field<1, &FirstLoginACK::month_first, Required>>;

    std::string_view WireName() const override;
};

struct DailyLoginACK : Message {
    struct DailyActivity : Message {
        static constexpr std::string_view kWireName = "DailyLoginACK+DailyActivity";

        uint32_t id = 0;
        uint32_t day = 0;

        using Fields = FieldList<
            Field<1, &DailyActivity::id, Required>,
            Field<2, &DailyActivity::day>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "DailyLoginACK";

    // The spelling is part of the C++ name only; Fields ties the member to number 1. A rename has
    // to change the declaration, the pointer in Fields and the callers together, while the number
    // stays.
    std::vector<std::shared_ptr<DailyActivity>> activitys;

    using Fields = FieldList<
        Field<1, &DailyLoginACK::activitys>>;

    std::string_view WireName() const override;
};

struct ClearDataACK : Message {
    static constexpr std::string_view kWireName = "ClearDataACK";

    bool stamina_buy = false;

    using Fields = FieldList<
        Field<1, &ClearDataACK::stamina_buy, Required>>;

    std::string_view WireName() const override;
};

struct Setting : Message {
    static constexpr std::string_view kWireName = "Setting";

    // The number and the string are separate members and not a union, so both can hold a value at
    // once. Nothing marks which one applies, so sender and receiver have to agree on that for each
    // type.
    uint32_t type = 0;
    uint32_t param_int = 0;
    NullableString param_str = "";

    using Fields = FieldList<
        Field<1, &Setting::type, Required>,
        Field<2, &Setting::param_int>,
        Field<3, &Setting::param_str>>;

    std::string_view WireName() const override;
};

struct GetTutorialOrder : Message {
    static constexpr std::string_view kWireName = "GetTutorialOrder";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct GetTutorialOrderACK : Message {
    static constexpr std::string_view kWireName = "GetTutorialOrderACK";

    // Signed, unlike the plain counters elsewhere in this header, so negative values fit. The same
    // type is used in SetTutorialOrder and its reply; turning one of them into an unsigned member
    // would make -1 read as 4294967295.
    int32_t cur_order = 0;

    using Fields = FieldList<
        Field<1, &GetTutorialOrderACK::cur_order, Required>>;

    std::string_view WireName() const override;
};

struct SetTutorialOrder : Message {
    static constexpr std::string_view kWireName = "SetTutorialOrder";

    int32_t cur_order = 0;

    using Fields = FieldList<
        Field<1, &SetTutorialOrder::cur_order, Required>>;

    std::string_view WireName() const override;
};

struct SetTutorialOrderACK : Message {
    static constexpr std::string_view kWireName = "SetTutorialOrderACK";

    int32_t cur_order = 0;

    using Fields = FieldList<
        Field<1, &SetTutorialOrderACK::cur_order, Required>>;

    std::string_view WireName() const override;
};

struct SetTutorialTriggerState : Message {
    static constexpr std::string_view kWireName = "SetTutorialTriggerState";

    // TutorialTriggerState comes from an included header, and the reply below uses the same type
    // under the same number. The pointer starts null, so create the object before filling it in
    // and test it when reading.
    std::shared_ptr<TutorialTriggerState> data;

    using Fields = FieldList<
        Field<1, &SetTutorialTriggerState::data>>;

    std::string_view WireName() const override;
};

struct SetTutorialTriggerStateACK : Message {
    static constexpr std::string_view kWireName = "SetTutorialTriggerStateACK";

    std::shared_ptr<TutorialTriggerState> data;

    using Fields = FieldList<
        Field<1, &SetTutorialTriggerStateACK::data>>;

    std::string_view WireName() const override;
};

// Month card and gift bags

struct MonthCardBuy : Message {
    static constexpr std::string_view kWireName = "MonthCardBuy";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &MonthCardBuy::id, Required>>;

    std::string_view WireName() const override;
};

struct MonthCardBuyACK : Message {
    static constexpr std::string_view kWireName = "MonthCardBuyACK";

    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &MonthCardBuyACK::ret, Required>>;

    std::string_view WireName() const override;
};

struct MonthCardData : Message {
    static constexpr std::string_view kWireName = "MonthCardData";

    // start_time is Required and exist_day is optional, so a card may have a start and still read
    // 0 days. Code that works out a duration has to decide what 0 means.
    uint32_t start_time = 0;
    uint32_t exist_day = 0;

    using Fields = FieldList<
        Field<1, &MonthCardData::start_time, Required>,
        Field<2, &MonthCardData::exist_day>>;

    std::string_view WireName() const override;
};

struct MonthCardDataACK : Message {
    static constexpr std::string_view kWireName = "MonthCardDataACK";

    // Null when no card data is attached. That is a different state from a MonthCardData whose
    // start_time is 0, so test the pointer and not the time.
    std::shared_ptr<MonthCardData> month_card;

    using Fields = FieldList<
        Field<1, &MonthCardDataACK::month_card>>;

    std::string_view WireName() const override;
};

struct GiftBag : Message {
    static constexpr std::string_view kWireName = "GiftBag";

    uint32_t id = 0;
    uint32_t state = 0;
    uint32_t start_time = 0;

    using Fields = FieldList<
        Field<1, &GiftBag::id, Required>,
        Field<2, &GiftBag::state>,
        Field<3, &GiftBag::start_time>>;

    std::string_view WireName() const override;
};

struct GiftBagACK : Message {
    static constexpr std::string_view kWireName = "GiftBagACK";

    // Entries are pointers and may be null. gm_time is a single value beside the list, separate
    // from the start_time that each GiftBag carries.
    std::vector<std::shared_ptr<GiftBag>> gift_list;
    uint32_t gm_time = 0;

    using Fields = FieldList<
        Field<1, &GiftBagACK::gift_list>,
        Field<2, &GiftBagACK::gm_time>>;

    std::string_view WireName() const override;
};

struct GiftBagGet : Message {
    static constexpr std::string_view kWireName = "GiftBagGet";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &GiftBagGet::id, Required>>;

    std::string_view WireName() const override;
};

struct GiftBagGetACK : Message {
    static constexpr std::string_view kWireName = "GiftBagGetACK";

    // The result member is called res here, where other replies use ret, so generic code cannot
    // rely on one name. The numbers are 1, 2, 4 and 6: curid is the third member but field 4, and
    // itemdis the fourth but field 6. gift and itemdis can be null independently.
    uint32_t res = 0;
    std::shared_ptr<GiftBag> gift;
    uint32_t curid = 0;
    std::shared_ptr<ItemDis> itemdis;

    using Fields = FieldList<
        Field<1, &GiftBagGetACK::res, Required>,
        Field<2, &GiftBagGetACK::gift>,
        Field<4, &GiftBagGetACK::curid>,
        Field<6, &GiftBagGetACK::itemdis>>;

    std::string_view WireName() const override;
};

struct GiftGMACK : Message {
    static constexpr std::string_view kWireName = "GiftGMACK";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &GiftGMACK::id, Required>>;

    std::string_view WireName() const override;
};

// GM commands and the test message

struct GMAddAttribute : Message {
    static constexpr std::string_view kWireName = "GMAddAttribute";

    // All three are Required, so a command that raises just one amount still lists the others,
    // which keep their 0. Being unsigned, they cannot ask for a decrease.
    uint32_t essence_num = 0;
    uint32_t energy_num = 0;
    uint32_t spirit_num = 0;

    using Fields = FieldList<
        Field<1, &GMAddAttribute::essence_num, Required>,
        Field<2, &GMAddAttribute::energy_num, Required>,
        Field<3, &GMAddAttribute::spirit_num, Required>>;

    std::string_view WireName() const override;
};

struct GMAddEvent : Message {
    static constexpr std::string_view kWireName = "GMAddEvent";

    // A vector despite the singular name, so one command can hold several ids, or none.
    std::vector<uint32_t> id;

    using Fields = FieldList<
        Field<1, &GMAddEvent::id>>;

    std::string_view WireName() const override;
};

struct GMCardAdd : Message {
    static constexpr std::string_view kWireName = "GMCardAdd";

    std::vector<uint32_t> ids;

    using Fields = FieldList<
        Field<1, &GMCardAdd::ids>>;

    std::string_view WireName() const override;
};

struct GMCardBagExtend : Message {
    static constexpr std::string_view kWireName = "GMCardBagExtend";

    uint32_t count = 0;

    using Fields = FieldList<
        Field<1, &GMCardBagExtend::count, Required>>;

    std::string_view WireName() const override;
};

struct GMSetCharacterLevel : Message {
    static constexpr std::string_view kWireName = "GMSetCharacterLevel";

    // Takes a sid as well as a level. GMSetPlayerLevel has no sid, and its level is field 1 where
    // this one is field 2.
    uint32_t sid = 0;
    uint32_t level = 0;

    using Fields = FieldList<
        Field<1, &GMSetCharacterLevel::sid, Required>,
        Field<2, &GMSetCharacterLevel::level, Required>>;

    std::string_view WireName() const override;
};

struct GMSetCharacterLevelACK : Message {
    // No result and no echo: the arrival of this message is its only information. A sender that
    // needs the sid or level afterwards must have kept them, unlike with GMSetPlayerLevelACK,
    // which returns the level.
    static constexpr std::string_view kWireName = "GMSetCharacterLevelACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct GMSetPlayerLevel : Message {
    static constexpr std::string_view kWireName = "GMSetPlayerLevel";

    uint32_t level = 0;

    using Fields = FieldList<
        Field<1, &GMSetPlayerLevel::level, Required>>;

    std::string_view WireName() const override;
};

struct GMSetPlayerLevelACK : Message {
    static constexpr std::string_view kWireName = "GMSetPlayerLevelACK";

    uint32_t level = 0;

    using Fields = FieldList<
        Field<1, &GMSetPlayerLevelACK::level, Required>>;

    std::string_view WireName() const override;
};

struct GMTriggerEvent : Message {
    static constexpr std::string_view kWireName = "GMTriggerEvent";

    // Both numbers are Required, and the struct does not limit which value goes with which type. A
    // bad pairing is therefore not caught here.
    uint32_t type = 0;
    uint32_t value = 0;

    using Fields = FieldList<
        Field<1, &GMTriggerEvent::type, Required>,
        Field<2, &GMTriggerEvent::value, Required>>;

    std::string_view WireName() const override;
};

struct TestMsg : Message {
    static constexpr std::string_view kWireName = "TestMsg";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct TestMsgACK : Message {
    static constexpr std::string_view kWireName = "TestMsgACK";

    // The single value of the reply. TestMsg sends nothing that it could be compared with, as its
    // own field list is empty.
    uint32_t aaa = 0;

    using Fields = FieldList<
        Field<1, &TestMsgACK::aaa, Required>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
