/*
 * Declares the structs that carry a player's state and the requests to change it; they hold data
 * and no game logic. Each message derives from Message and ties its members to field numbers in a
 * Fields list, a compile-time table of its layout. REQ and ACK types form request and answer
 * pairs, while NOTIFY types carry state without a request type of their own. PBResourceData,
 * PBItem, PBItemDis, PBAvatar and PBFavor are shared building blocks, held by the outer messages
 * through shared_ptr. A member and its entry in Fields have to be changed together, since the
 * type, the number and the Required or Default marker are spread over both.
 */
#pragma once
// The player's role, resources, item bag, profile settings, VIP and favor.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"

namespace tvrprotocol {

// The numbers run opposite to PBItemCard::locked: true converts to 1, which is UNLOCK here. Map
// between the flag and the operation by name, not with a cast.
enum class PBE_CardOperation : int32_t {
    LOCK = 0,
    UNLOCK = 1,
};

// Gives generic code the enum's names and a test for raw numbers. The specialization has to stand
// after the enum and before the first use of EnumTraits for this type, because a specialization
// that follows an implicit instantiation is ill-formed.
template <>
struct EnumTraits<PBE_CardOperation> {
    static constexpr std::string_view kWireName = "PBE_CardOperation";
    // Same name with the namespace in front, joined by a dot and not by the C++ scope operator.
    static constexpr std::string_view kFullName = "tvrprotocol.PBE_CardOperation";
    // With a fixed int32_t underlying type, a cast accepts any 32-bit number, so a raw value needs
    // this test first: 0 and 1 pass, 2 and -1 fail. The list is written by hand, so a new
    // enumerator must be added here too.
    static constexpr bool IsMember(int32_t number) { return number == 0 || number == 1; }
};

// Several structs point to types defined further down, such as PBRoleInfoNOTIFY to PBAvatar or
// PBItem to PBItemCard. A shared_ptr member may name an incomplete type, so these declarations are
// enough and the definitions can stay grouped by topic.
struct PBRoleInfoNOTIFY;
struct PBResourceData;
struct PBUpdateResourceNOTIFY;
struct PBPlayerLevelNOTIFY;
struct PBPropertyNOTIFY;
struct PBPropertyAward;
struct PBSettingInfo;
struct TutorialTriggerState;
struct PBSetRoleNameREQ;
struct PBSetRoleNameACK;
struct PBSetSignatureREQ;
struct PBSetSignatureACK;
struct PBAvatar;
struct PBAvatarSetREQ;
struct PBAvatarSetACK;
struct PBSetWallPaperREQ;
struct PBSetWallPaperACK;
struct PBSetHandBookREQ;
struct PBSetHandBookACK;
struct PBSettingREQ;
struct PBSettingACK;
struct PBItem;
struct PBItemCard;
struct PBItemBagNOTIFY;
struct PBItemAddNOTIFY;
struct PBItemModifyNOTIFY;
struct PBItemRemoveNOTIFY;
struct PBItemSetAttrREQ;
struct PBItemSetAttrACK;
struct PBItemDestroyREQ;
struct PBItemDestroyACK;
struct PBItemDis;
struct PBSubItem;
struct PBGainItemNotify;
struct PBItemLackNotify;
struct PBHistoryCardsNOTIFY;
struct PBBuyStaminaREQ;
struct PBBuyStaminaACK;
struct PBBuySpiritREQ;
struct PBBuySpiritACK;
struct PBConsumeStaminaToolREQ;
struct PBConsumeStaminaToolACK;
struct PBVipDataNOTIFY;
struct PBVipRewardREQ;
struct PBVipRewardACK;
struct PBFavor;
struct PBFavorNOTIFY;
struct PBAddFavorNOTIFY;

// The role

struct PBRoleInfoNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBRoleInfoNOTIFY";

    // Members have to stand above the Fields alias: an alias in a class body can only name members
    // that are already declared.
    NullableString uid = "";
    NullableString name = "";
    NullableString signature = "";
    // Starts at 1, and Fields repeats that as Default<1>. The two are separate constants, so
    // changing one without the other would make a fresh object disagree with its field
    // description. The five members ending in Level follow the same rule.
    uint32_t level = 1;
    uint32_t exp = 0;
    uint32_t yuanbao = 0;
    uint32_t cash = 0;
    uint32_t coin = 0;
    // Null until set, so test it before reading. Copying the pointer shares the PBResourceData: a
    // change made through one copy shows in the other.
    std::shared_ptr<PBResourceData> stamina;
    // Same type as stamina but a separate object under its own number, 10 against 9.
    // PBResourceData has its own type and id as well, so the member it sits in is not the sole
    // clue to what it describes.
    std::shared_ptr<PBResourceData> spirit;
    NullableString area = "";
    NullableString register_time = "";
    bool first_login = false;
    uint32_t jiban = 0;
    std::shared_ptr<PBAvatar> avatar;
    // Plain strings, not NullableString, so an entry can be empty but not null. The vector has no
    // separate state for a list that was left out; that looks the same as an empty one.
    std::vector<std::string> handbook_setting;
    std::shared_ptr<PBSettingInfo> setting;
    // Last of the first number block. It is optional here, whereas PBSetWallPaperREQ and
    // PBSetWallPaperACK mark their wallpaper Required.
    uint32_t wallpaper = 0;
    // Opens a block of five value and level pairs whose numbers start at 100 instead of following
    // 18. Within a pair the value takes the even number and the level the next odd one: cooking is
    // 106 and cookingLevel is 107. The values start at 0 and the levels at 1.
    uint32_t affinity = 0;
    uint32_t affinityLevel = 1;
    uint32_t operation = 0;
    uint32_t operationLevel = 1;
    uint32_t charm = 0;
    uint32_t charmLevel = 1;
    uint32_t cooking = 0;
    uint32_t cookingLevel = 1;
    uint32_t eloquence = 0;
    uint32_t eloquenceLevel = 1;
    // A third block starts at 200, which leaves 19 to 99 and 110 to 199 free between the groups.
    uint32_t tutorial_cur_order = 0;
    // The elements are pointers, so an entry has to be non-null before its trigger_id is read, on
    // top of the list being non-empty.
    std::vector<std::shared_ptr<TutorialTriggerState>> tutorial_trigger_state_list;
    // Starts at 0 with no Default marker, unlike PBScreenOrientationREQ and
    // PBScreenOrientationACK, where orientation starts at 1. An unset value therefore reads
    // differently in the two places.
    int32_t screenOrientation = 0;

    using Fields = FieldList<
        Field<1, &PBRoleInfoNOTIFY::uid>,
        Field<2, &PBRoleInfoNOTIFY::name>,
        Field<3, &PBRoleInfoNOTIFY::signature>,
        Field<4, &PBRoleInfoNOTIFY::level, Default<1>>,
        Field<5, &PBRoleInfoNOTIFY::exp>,
        Field<6, &PBRoleInfoNOTIFY::yuanbao>,
        Field<7, &PBRoleInfoNOTIFY::cash>,
        Field<8, &PBRoleInfoNOTIFY::coin>,
        Field<9, &PBRoleInfoNOTIFY::stamina>,
        Field<10, &PBRoleInfoNOTIFY::spirit>,
        Field<11, &PBRoleInfoNOTIFY::area>,
        Field<12, &PBRoleInfoNOTIFY::register_time>,
        Field<13, &PBRoleInfoNOTIFY::first_login>,
        Field<14, &PBRoleInfoNOTIFY::jiban>,
        Field<15, &PBRoleInfoNOTIFY::avatar>,
        Field<16, &PBRoleInfoNOTIFY::handbook_setting>,
        Field<17, &PBRoleInfoNOTIFY::setting>,
        Field<18, &PBRoleInfoNOTIFY::wallpaper>,
        Field<100, &PBRoleInfoNOTIFY::affinity>,
        Field<101, &PBRoleInfoNOTIFY::affinityLevel, Default<1>>,
        Field<102, &PBRoleInfoNOTIFY::operation>,
        Field<103, &PBRoleInfoNOTIFY::operationLevel, Default<1>>,
        Field<104, &PBRoleInfoNOTIFY::charm>,
        Field<105, &PBRoleInfoNOTIFY::charmLevel, Default<1>>,
        Field<106, &PBRoleInfoNOTIFY::cooking>,
        Field<107, &PBRoleInfoNOTIFY::cookingLevel, Default<1>>,
        Field<108, &PBRoleInfoNOTIFY::eloquence>,
        Field<109, &PBRoleInfoNOTIFY::eloquenceLevel, Default<1>>,
        Field<200, &PBRoleInfoNOTIFY::tutorial_cur_order>,
        Field<201, &PBRoleInfoNOTIFY::tutorial_trigger_state_list>,
        Field<202, &PBRoleInfoNOTIFY::screenOrientation>>;

    // Virtual, so code that holds only a Message reference still gets the name of the concrete
    // type, while kWireName serves code that knows the type at compile time. It is only declared
    // here; a new struct also needs a definition in a source file, or linking fails.
    std::string_view WireName() const override;
};

// One record layout serves the role's stamina and spirit, the resource list in
// PBUpdateResourceNOTIFY and the answers to both purchases, so a change here reaches all of them.
struct PBResourceData : Message {
    static constexpr std::string_view kWireName = "PBResourceData";

    // Required together with id and value, so a sender fills in all three, even where a value is
    // 0.
    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t value = 0;
    // Optional like today_buy_times. Both start at 0, and the member alone can't tell a real 0
    // from a value that was not sent.
    uint32_t timestamp = 0;
    uint32_t today_buy_times = 0;

    using Fields = FieldList<
        Field<1, &PBResourceData::type, Required>,
        Field<2, &PBResourceData::id, Required>,
        Field<3, &PBResourceData::value, Required>,
        Field<4, &PBResourceData::timestamp>,
        Field<5, &PBResourceData::today_buy_times>>;

    std::string_view WireName() const override;
};

struct PBUpdateResourceNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBUpdateResourceNOTIFY";

    // Holds any number of records, so one message can update several resources; an empty list
    // updates none.
    std::vector<std::shared_ptr<PBResourceData>> resource;

    using Fields = FieldList<
        Field<1, &PBUpdateResourceNOTIFY::resource>>;

    std::string_view WireName() const override;
};

struct PBPlayerLevelNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBPlayerLevelNOTIFY";

    // Starts at 0 without a Default marker, whereas PBRoleInfoNOTIFY::level starts at 1. A
    // default-built object here thus reads as level 0.
    uint32_t level = 0;
    uint32_t exp = 0;

    using Fields = FieldList<
        Field<1, &PBPlayerLevelNOTIFY::level>,
        Field<2, &PBPlayerLevelNOTIFY::exp>>;

    std::string_view WireName() const override;
};

struct PBPropertyNOTIFY : Message {
    // Nested because it is an element of this notification only. It has to be defined before the
    // property vector and the Fields list that use it.
    struct Property : Message {
        // The nested name joins outer and inner type with a plus sign. Inside Property this
        // constant hides the outer kWireName, so the two types keep distinct names.
        static constexpr std::string_view kWireName = "PBPropertyNOTIFY+Property";

        // Signed, while PBPropertyAward::type is unsigned. Comparing the two converts the signed
        // side: -1 here would become 4294967295.
        int32_t type = 0;
        int32_t exp = 0;
        int32_t level = 0;

        using Fields = FieldList<
            Field<1, &Property::type, Required>,
            Field<2, &Property::exp, Required>,
            Field<3, &Property::level, Required>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "PBPropertyNOTIFY";

    std::vector<std::shared_ptr<Property>> property;

    using Fields = FieldList<
        Field<1, &PBPropertyNOTIFY::property>>;

    std::string_view WireName() const override;
};

struct PBPropertyAward : Message {
    static constexpr std::string_view kWireName = "PBPropertyAward";

    // Numbers 1 to 3 mean type, value and up_level here but type, exp and level in
    // PBPropertyNOTIFY::Property, so the two layouts can't stand in for each other.
    uint32_t type = 0;
    uint32_t value = 0;
    uint32_t up_level = 0;

    using Fields = FieldList<
        Field<1, &PBPropertyAward::type, Required>,
        Field<2, &PBPropertyAward::value, Required>,
        Field<3, &PBPropertyAward::up_level, Required>>;

    std::string_view WireName() const override;
};

struct PBSettingInfo : Message {
    static constexpr std::string_view kWireName = "PBSettingInfo";

    // PBSettingREQ and PBSettingACK repeat these two flags under the same numbers. They are
    // separate types with no shared base for the flags, so a new setting has to be added to all
    // three.
    bool nameIdentification = false;
    bool phoneIdentification = false;

    using Fields = FieldList<
        Field<1, &PBSettingInfo::nameIdentification>,
        Field<2, &PBSettingInfo::phoneIdentification>>;

    std::string_view WireName() const override;
};

// Card lock and tutorial trigger states

struct TutorialTriggerState : Message {
    // Carries no PB prefix, in the type name and the wire name alike; the string has to match
    // exactly, so don't bring it into line with its neighbours.
    static constexpr std::string_view kWireName = "TutorialTriggerState";

    uint32_t trigger_id = 0;
    uint32_t trigger_state = 0;

    using Fields = FieldList<
        Field<1, &TutorialTriggerState::trigger_id, Required>,
        Field<2, &TutorialTriggerState::trigger_state, Required>>;

    std::string_view WireName() const override;
};

// Profile settings

struct PBSetRoleNameREQ : Message {
    static constexpr std::string_view kWireName = "PBSetRoleNameREQ";

    // Optional and initially an empty string, unlike the signature in PBSetSignatureREQ, which is
    // Required.
    NullableString name = "";

    using Fields = FieldList<
        Field<1, &PBSetRoleNameREQ::name>>;

    std::string_view WireName() const override;
};

struct PBSetRoleNameACK : Message {
    static constexpr std::string_view kWireName = "PBSetRoleNameACK";

    // The answer holds just a name and no result code, in contrast to PBSetSignatureACK with its
    // ret member.
    NullableString name = "";

    using Fields = FieldList<
        Field<1, &PBSetRoleNameACK::name>>;

    std::string_view WireName() const override;
};

struct PBSetSignatureREQ : Message {
    static constexpr std::string_view kWireName = "PBSetSignatureREQ";

    // Has no initializer, while the optional strings in these messages start as "". It is
    // Required, so assign it before sending, even when the new signature is empty.
    NullableString signature;

    using Fields = FieldList<
        Field<1, &PBSetSignatureREQ::signature, Required>>;

    std::string_view WireName() const override;
};

struct PBSetSignatureACK : Message {
    static constexpr std::string_view kWireName = "PBSetSignatureACK";

    // Takes number 1 and pushes signature to 2, although the request has signature at 1. Code
    // can't reuse the request's numbering to read the answer.
    uint32_t ret = 0;
    NullableString signature = "";

    using Fields = FieldList<
        Field<1, &PBSetSignatureACK::ret, Required>,
        Field<2, &PBSetSignatureACK::signature>>;

    std::string_view WireName() const override;
};

struct PBAvatar : Message {
    static constexpr std::string_view kWireName = "PBAvatar";

    // None of the four members is Required, so each falls back to 0 when it is left out, and a
    // PBAvatar with no field set is a valid value of the type.
    int32_t type = 0;
    int32_t id = 0;
    int32_t cgId = 0;
    int32_t frameId = 0;

    using Fields = FieldList<
        Field<1, &PBAvatar::type>,
        Field<2, &PBAvatar::id>,
        Field<3, &PBAvatar::cgId>,
        Field<4, &PBAvatar::frameId>>;

    std::string_view WireName() const override;
};

struct PBAvatarSetREQ : Message {
    static constexpr std::string_view kWireName = "PBAvatarSetREQ";

    // Null in a new request. The avatar travels as a whole PBAvatar, so to change one part, such
    // as frameId, fill in the other members as well; otherwise they stay 0.
    std::shared_ptr<PBAvatar> avatar;

    using Fields = FieldList<
        Field<1, &PBAvatarSetREQ::avatar>>;

    std::string_view WireName() const override;
};

struct PBAvatarSetACK : Message {
    static constexpr std::string_view kWireName = "PBAvatarSetACK";

    std::shared_ptr<PBAvatar> avatar;

    using Fields = FieldList<
        Field<1, &PBAvatarSetACK::avatar>>;

    std::string_view WireName() const override;
};

struct PBSetWallPaperREQ : Message {
    static constexpr std::string_view kWireName = "PBSetWallPaperREQ";

    uint32_t wallpaper = 0;

    using Fields = FieldList<
        Field<1, &PBSetWallPaperREQ::wallpaper, Required>>;

    std::string_view WireName() const override;
};

struct PBSetWallPaperACK : Message {
    static constexpr std::string_view kWireName = "PBSetWallPaperACK";

    uint32_t wallpaper = 0;

    using Fields = FieldList<
        Field<1, &PBSetWallPaperACK::wallpaper, Required>>;

    std::string_view WireName() const override;
};

struct PBSetHandBookREQ : Message {
    static constexpr std::string_view kWireName = "PBSetHandBookREQ";

    // Carries a whole list and no add or remove marker, the same shape as
    // PBRoleInfoNOTIFY::handbook_setting.
    std::vector<std::string> list;

    using Fields = FieldList<
        Field<1, &PBSetHandBookREQ::list>>;

    std::string_view WireName() const override;
};

struct PBSetHandBookACK : Message {
    static constexpr std::string_view kWireName = "PBSetHandBookACK";

    std::vector<std::string> list;

    using Fields = FieldList<
        Field<1, &PBSetHandBookACK::list>>;

    std::string_view WireName() const override;
};

struct PBSettingREQ : Message {
    static constexpr std::string_view kWireName = "PBSettingREQ";

    // A bool has no third state for "leave as it is". To change only one flag, copy the current
    // value of the other, or it goes out as false.
    bool nameIdentification = false;
    bool phoneIdentification = false;

    using Fields = FieldList<
        Field<1, &PBSettingREQ::nameIdentification>,
        Field<2, &PBSettingREQ::phoneIdentification>>;

    std::string_view WireName() const override;
};

struct PBSettingACK : Message {
    static constexpr std::string_view kWireName = "PBSettingACK";

    bool nameIdentification = false;
    bool phoneIdentification = false;

    using Fields = FieldList<
        Field<1, &PBSettingACK::nameIdentification>,
        Field<2, &PBSettingACK::phoneIdentification>>;

    std::string_view WireName() const override;
};

// The item bag

struct PBItem : Message {
    static constexpr std::string_view kWireName = "PBItem";

    // The handle by which the removal, attribute and destroy messages refer to a bag entry. It is
    // separate from id, and the two must not be swapped although both are uint32_t.
    uint32_t sid = 0;
    uint32_t itemType = 0;
    uint32_t id = 0;
    uint32_t num = 0;
    // Optional and null by default, so an item without card data is legal and readers must test
    // the pointer before looking at level or locked.
    std::shared_ptr<PBItemCard> itemCard;

    using Fields = FieldList<
        Field<1, &PBItem::sid, Required>,
        Field<2, &PBItem::itemType, Required>,
        Field<3, &PBItem::id, Required>,
        Field<4, &PBItem::num, Required>,
        Field<5, &PBItem::itemCard>>;

    std::string_view WireName() const override;
};

struct PBItemCard : Message {
    static constexpr std::string_view kWireName = "PBItemCard";

    // All five members are Required: a card block is either complete or left out as a whole by
    // keeping PBItem::itemCard null.
    uint32_t upgrade = 0;
    uint32_t star = 0;
    uint32_t level = 0;
    uint32_t exp = 0;
    // True means locked, but as a number that is 1, the value of PBE_CardOperation::UNLOCK.
    bool locked = false;

    using Fields = FieldList<
        Field<1, &PBItemCard::upgrade, Required>,
        Field<2, &PBItemCard::star, Required>,
        Field<3, &PBItemCard::level, Required>,
        Field<4, &PBItemCard::exp, Required>,
        Field<5, &PBItemCard::locked, Required>>;

    std::string_view WireName() const override;
};

struct PBItemBagNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBItemBagNOTIFY";

    // The bag, add and modify notifications share this member and number, so only the message type
    // tells whether the items are a full bag, additions or changes.
    std::vector<std::shared_ptr<PBItem>> items;

    using Fields = FieldList<
        Field<1, &PBItemBagNOTIFY::items>>;

    std::string_view WireName() const override;
};

struct PBItemAddNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBItemAddNOTIFY";

    std::vector<std::shared_ptr<PBItem>> items;

    using Fields = FieldList<
        Field<1, &PBItemAddNOTIFY::items>>;

    std::string_view WireName() const override;
};

struct PBItemModifyNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBItemModifyNOTIFY";

    // Entries are full PBItem records with sid, itemType, id and num Required, so even a change of
    // num alone carries the other three.
    std::vector<std::shared_ptr<PBItem>> items;

    using Fields = FieldList<
        Field<1, &PBItemModifyNOTIFY::items>>;

    std::string_view WireName() const override;
};

struct PBItemRemoveNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBItemRemoveNOTIFY";

    // Removal needs only the sids. The receiver has to look up the entry while it still holds it
    // if it wants the item's id or num.
    std::vector<uint32_t> sids;

    using Fields = FieldList<
        Field<1, &PBItemRemoveNOTIFY::sids>>;

    std::string_view WireName() const override;
};

struct PBItemSetAttrREQ : Message {
    static constexpr std::string_view kWireName = "PBItemSetAttrREQ";

    // Value-initialized to 0, which is LOCK. A request whose operType was forgotten would
    // therefore ask for a lock, not for nothing.
    PBE_CardOperation operType{};
    uint32_t sid = 0;

    using Fields = FieldList<
        Field<1, &PBItemSetAttrREQ::operType, Required>,
        Field<2, &PBItemSetAttrREQ::sid, Required>>;

    std::string_view WireName() const override;
};

struct PBItemSetAttrACK : Message {
    static constexpr std::string_view kWireName = "PBItemSetAttrACK";

    // The answer repeats operation and sid, which lets the caller match it to a card without
    // remembering the request. It has no result code.
    PBE_CardOperation operType{};
    uint32_t sid = 0;

    using Fields = FieldList<
        Field<1, &PBItemSetAttrACK::operType, Required>,
        Field<2, &PBItemSetAttrACK::sid, Required>>;

    std::string_view WireName() const override;
};

struct PBItemDestroyREQ : Message {
    static constexpr std::string_view kWireName = "PBItemDestroyREQ";

    // Several entries can go in one request. The answer does not list these sids again, so keep
    // them if they are needed once it arrives.
    std::vector<uint32_t> sids;

    using Fields = FieldList<
        Field<1, &PBItemDestroyREQ::sids>>;

    std::string_view WireName() const override;
};

struct PBItemDestroyACK : Message {
    static constexpr std::string_view kWireName = "PBItemDestroyACK";

    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBItemDestroyACK::items>>;

    std::string_view WireName() const override;
};

struct PBItemDis : Message {
    static constexpr std::string_view kWireName = "PBItemDis";

    // PBItemDis has no sid, so it describes a kind and amount of item and can't point to a bag
    // entry. Its numbering differs from PBItem: number 3 is num here but id there.
    uint32_t category = 0;
    uint32_t id = 0;
    uint32_t num = 0;
    // The only optional member; false covers both "not new" and "not sent".
    bool new_item = false;

    using Fields = FieldList<
        Field<1, &PBItemDis::category, Required>,
        Field<2, &PBItemDis::id, Required>,
        Field<3, &PBItemDis::num, Required>,
        Field<4, &PBItemDis::new_item>>;

    std::string_view WireName() const override;
};

struct PBSubItem : Message {
    static constexpr std::string_view kWireName = "PBSubItem";

    // A sid with an amount and no id or itemType, so learning what the item is takes the PBItem
    // with the same sid.
    uint32_t sid = 0;
    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &PBSubItem::sid, Required>,
        Field<2, &PBSubItem::num, Required>>;

    std::string_view WireName() const override;
};

struct PBGainItemNotify : Message {
    static constexpr std::string_view kWireName = "PBGainItemNotify";

    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBGainItemNotify::items>>;

    std::string_view WireName() const override;
};

struct PBItemLackNotify : Message {
    static constexpr std::string_view kWireName = "PBItemLackNotify";

    // Leads with a code, which moves category and id to numbers 2 and 3, against 1 and 2 in
    // PBItemDis.
    uint32_t code = 0;
    uint32_t category = 0;
    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBItemLackNotify::code, Required>,
        Field<2, &PBItemLackNotify::category, Required>,
        Field<3, &PBItemLackNotify::id, Required>>;

    std::string_view WireName() const override;
};

struct PBHistoryCardsNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBHistoryCardsNOTIFY";

    // Two independent lists: nothing in the type makes them equally long or pairs them by
    // position, so don't index one with the other's size.
    std::vector<uint32_t> ids;
    std::vector<uint32_t> starIds;

    using Fields = FieldList<
        Field<1, &PBHistoryCardsNOTIFY::ids>,
        Field<2, &PBHistoryCardsNOTIFY::starIds>>;

    std::string_view WireName() const override;
};

// Stamina and spirit

struct PBBuyStaminaREQ : Message {
    // With an empty Fields list, the request can't state an amount; the wire name is all that sets
    // it apart from PBBuySpiritREQ.
    static constexpr std::string_view kWireName = "PBBuyStaminaREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBBuyStaminaACK : Message {
    static constexpr std::string_view kWireName = "PBBuyStaminaACK";

    // Carries a PBResourceData record and no result code. The pointer starts null, so check it
    // before updating the stored stamina.
    std::shared_ptr<PBResourceData> stamina;

    using Fields = FieldList<
        Field<1, &PBBuyStaminaACK::stamina>>;

    std::string_view WireName() const override;
};

struct PBBuySpiritREQ : Message {
    static constexpr std::string_view kWireName = "PBBuySpiritREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBBuySpiritACK : Message {
    static constexpr std::string_view kWireName = "PBBuySpiritACK";

    // Held under the name spirit, not stamina, though the type and number 1 are the same as in
    // PBBuyStaminaACK; generic code can't tell them apart by layout.
    std::shared_ptr<PBResourceData> spirit;

    using Fields = FieldList<
        Field<1, &PBBuySpiritACK::spirit>>;

    std::string_view WireName() const override;
};

struct PBConsumeStaminaToolREQ : Message {
    static constexpr std::string_view kWireName = "PBConsumeStaminaToolREQ";

    // Signed, while item counts such as PBItem::num are unsigned. A count above 2147483647 fits
    // there but not here.
    int32_t num = 0;

    using Fields = FieldList<
        Field<1, &PBConsumeStaminaToolREQ::num, Required>>;

    std::string_view WireName() const override;
};

struct PBConsumeStaminaToolACK : Message {
    // Brings no data back, neither the count used nor the new stamina, so the receiver has to
    // learn those from other messages.
    static constexpr std::string_view kWireName = "PBConsumeStaminaToolACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// VIP

struct PBVipDataNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBVipDataNOTIFY";

    uint32_t level = 0;
    uint32_t money = 0;
    // A list of levels rather than a highest level, so rewards may be taken out of order: 1 and 3
    // without 2 can be represented.
    std::vector<uint32_t> rewarded_levels;

    using Fields = FieldList<
        Field<1, &PBVipDataNOTIFY::level, Required>,
        Field<2, &PBVipDataNOTIFY::money, Required>,
        Field<3, &PBVipDataNOTIFY::rewarded_levels>>;

    std::string_view WireName() const override;
};

struct PBVipRewardREQ : Message {
    static constexpr std::string_view kWireName = "PBVipRewardREQ";

    uint32_t level = 0;

    using Fields = FieldList<
        Field<1, &PBVipRewardREQ::level, Required>>;

    std::string_view WireName() const override;
};

struct PBVipRewardACK : Message {
    static constexpr std::string_view kWireName = "PBVipRewardACK";

    uint32_t level = 0;
    // Number 2 here but 3 in PBVipDataNOTIFY, where money takes 2. It carries the list again
    // beside the single level of this answer.
    std::vector<uint32_t> rewarded_levels;
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBVipRewardACK::level, Required>,
        Field<2, &PBVipRewardACK::rewarded_levels>,
        Field<3, &PBVipRewardACK::items>>;

    std::string_view WireName() const override;
};

// Favor of characters

struct PBFavor : Message {
    static constexpr std::string_view kWireName = "PBFavor";

    // Both members are signed and Required, so a negative val can be represented.
    int32_t id = 0;
    int32_t val = 0;

    using Fields = FieldList<
        Field<1, &PBFavor::id, Required>,
        Field<2, &PBFavor::val, Required>>;

    std::string_view WireName() const override;
};

struct PBFavorNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBFavorNOTIFY";

    // A list for several characters, whereas PBAddFavorNOTIFY holds a single record under the same
    // number 1.
    std::vector<std::shared_ptr<PBFavor>> favor;

    using Fields = FieldList<
        Field<1, &PBFavorNOTIFY::favor>>;

    std::string_view WireName() const override;
};

struct PBAddFavorNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBAddFavorNOTIFY";

    // Null by default, so check it before reading id. Whether val is a total or an increase can't
    // be told from the type, since both favor notifications reuse PBFavor.
    std::shared_ptr<PBFavor> favor;

    using Fields = FieldList<
        Field<1, &PBAddFavorNOTIFY::favor>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
