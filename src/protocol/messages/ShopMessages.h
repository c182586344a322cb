/*
 * Describes each message as a plain data struct plus a compile-time field table; no bytes are read
 * or written here. Within a struct, kWireName holds the type's name, the data members hold values
 * with defaults, and Fields ties a number and an optional Required mark to a member pointer.
 * WireName() gives the same name when only a Message reference is at hand. Child records hang off
 * shared_ptr members or vectors of them, so a message can form a small tree whose single branches
 * start out null. Answers often repeat values such as category or id from the request, which lets
 * a receiver match the two.
 */
#pragma once
// Shop and cash purchases, month cards, funds, gift packs, triggered gifts, sign-in,
// gift codes, sharing and app-store bonuses.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/RoleMessages.h"

namespace tvrprotocol {

// Declaring the top-level messages first lets a struct hold a shared_ptr to another one whatever
// their order below, since shared_ptr accepts an incomplete type as a member. The records nested
// in PBHardCore can't be listed here: C++ allows a nested type to be declared only inside its
// enclosing class.
struct PBShopBuyREQ;
struct PBShopBuyACK;
struct PBShopBuyData;
struct PBShopBuyRecordNOTIFY;
struct PBAllowPayREQ;
struct PBAllowPayACK;
struct PBVelMoOrderNOTIFY;
struct PBPayGiftNotify;
struct PBFirstPurchase;
struct PBFirstPurchaseNOTIFY;
struct PBGetFirstPurchaseRewardREQ;
struct PBGetFirstPurchaseRewardACK;
struct PBRebateDataNOTIFY;
struct PBGetRebateREQ;
struct PBGetRebateACK;
struct PBMonthCard;
struct PBMonthCardNotify;
struct PBFundData;
struct PBFundInfoREQ;
struct PBFundInfoACK;
struct PBFundInfoNotify;
struct PBFundAddNotify;
struct PBFundRewardREQ;
struct PBFundRewardACK;
struct PBGiftBag;
struct PBGiftBagNOTIFY;
struct PBGiftBagGetREQ;
struct PBGiftBagGetACK;
struct PBTriggerGiftBag;
struct PBTriggerGiftBagNOTIFY;
struct PBTriggerGiftBagAddNOTIFY;
struct PBTriggerGiftBagBuyREQ;
struct PBTriggerGiftBagBuyACK;
struct PBCheckInRecord;
struct PBCheckInNOTIFY;
struct PBCheckInGetBonusREQ;
struct PBCheckInGetBonusACK;
struct PBGiftCodeExchangeREQ;
struct PBGiftCodeExchangeACK;
struct PBShareAwardREQ;
struct PBShareAwardACK;
struct PBHardCore;
struct PBHardCoreGetREQ;
struct PBHardCoreGetACK;
struct PBOppoSevenDayBonusGetREQ;
struct PBOppoLaunchBonusGetREQ;
struct PBOppoVIPBonusGetREQ;
struct PBMeiZuDayBonusGetREQ;
struct PBMeiZuWeekBonusGetREQ;
struct PBMeiZuDepositBonusGetREQ;
struct PBOppoSevenDayBonusGetACK;
struct PBOppoLaunchBonusGetACK;
struct PBOppoVIPBonusGetACK;
struct PBMeiZuDayBonusGetACK;
struct PBMeiZuWeekBonusGetACK;
struct PBMeiZuDepositBonusGetACK;

// Shop purchases

struct PBShopBuyREQ : Message {
    // A static constexpr member is implicitly inline from C++17 on, which string_view needs
    // anyway, so no separate definition is required. The text is written by hand: renaming the
    // struct leaves it unchanged, and a copied struct keeps the old name until it is edited.
    static constexpr std::string_view kWireName = "PBShopBuyREQ";

    // Data members must stand above Fields, because the alias takes their addresses while the
    // class is still incomplete and can see only names already declared. The numbers are explicit,
    // so reordering the members alone doesn't renumber them.
    uint32_t category = 0;
    uint32_t id = 0;
    uint32_t num = 0;
    // The one field of this request without the Required mark. A plain integer has no separate
    // state for "not given", so a price left unset reads as 0, just like a price set to 0.
    uint32_t price = 0;

    using Fields = FieldList<
        Field<1, &PBShopBuyREQ::category, Required>,
        Field<2, &PBShopBuyREQ::id, Required>,
        Field<3, &PBShopBuyREQ::num, Required>,
        Field<4, &PBShopBuyREQ::price>>;

    // Gives the type's name at run time through a Message pointer or reference, while kWireName
    // serves code that knows the type at compile time. The override keyword turns a changed
    // signature in Message into a compile error.
    std::string_view WireName() const override;
};

// Field numbers belong to each message alone. Here ret takes number 1 and pushes the shared values
// along: category is 1 in PBShopBuyREQ but 2 here, and price moves from 4 to 7. Field tables
// therefore can't be copied between a request and its answer.
struct PBShopBuyACK : Message {
    static constexpr std::string_view kWireName = "PBShopBuyACK";

    uint32_t ret = 0;
    uint32_t category = 0;
    uint32_t id = 0;
    uint32_t num = 0;
    // Holds pointers, so copying the vector shares the PBItemDis objects instead of duplicating
    // them, and a change made through one copy shows in the other. The field isn't Required, and
    // the vector is empty by default.
    std::vector<std::shared_ptr<PBItemDis>> items;
    uint32_t deluxe = 0;
    uint32_t price = 0;

    using Fields = FieldList<
        Field<1, &PBShopBuyACK::ret, Required>,
        Field<2, &PBShopBuyACK::category, Required>,
        Field<3, &PBShopBuyACK::id, Required>,
        Field<4, &PBShopBuyACK::num, Required>,
        Field<5, &PBShopBuyACK::items>,
        Field<6, &PBShopBuyACK::deluxe>,
        Field<7, &PBShopBuyACK::price>>;

    std::string_view WireName() const override;
};

// Matches PBShopBuyREQ in its first three fields, but number 4 is a timestamp here and a price
// there. The two types are both four uint32_t values, so a mix-up of the last one wouldn't be
// caught by the compiler.
struct PBShopBuyData : Message {
    static constexpr std::string_view kWireName = "PBShopBuyData";

    uint32_t category = 0;
    uint32_t id = 0;
    uint32_t num = 0;
    uint32_t timestamp = 0;

    using Fields = FieldList<
        Field<1, &PBShopBuyData::category, Required>,
        Field<2, &PBShopBuyData::id, Required>,
        Field<3, &PBShopBuyData::num, Required>,
        Field<4, &PBShopBuyData::timestamp>>;

    std::string_view WireName() const override;
};

struct PBShopBuyRecordNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBShopBuyRecordNOTIFY";

    // The sole field, and not Required, so a message with no records is a normal value. Code that
    // handles it should accept an empty vector.
    std::vector<std::shared_ptr<PBShopBuyData>> list;

    using Fields = FieldList<
        Field<1, &PBShopBuyRecordNOTIFY::list>>;

    std::string_view WireName() const override;
};

// Cash purchases

struct PBAllowPayREQ : Message {
    static constexpr std::string_view kWireName = "PBAllowPayREQ";

    // Required is set in Fields and not in the member's type, so the mark applies even though the
    // type is NullableString. There is no initialiser here; the starting value comes from that
    // type's own default constructor.
    NullableString channel_name;
    uint32_t category = 0;
    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBAllowPayREQ::channel_name, Required>,
        Field<2, &PBAllowPayREQ::category>,
        Field<3, &PBAllowPayREQ::id>>;

    std::string_view WireName() const override;
};

// Only ret is marked Required. Since category and id fall back to 0, a receiver can't tell from
// the members alone whether they were left out or set to 0, and should look at ret first.
struct PBAllowPayACK : Message {
    static constexpr std::string_view kWireName = "PBAllowPayACK";

    uint32_t ret = 0;
    uint32_t category = 0;
    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBAllowPayACK::ret, Required>,
        Field<2, &PBAllowPayACK::category>,
        Field<3, &PBAllowPayACK::id>>;

    std::string_view WireName() const override;
};

struct PBVelMoOrderNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBVelMoOrderNOTIFY";

    bool success = false;
    // Not Required, unlike success, so a default of 0 may simply mean that no amount was supplied.
    // The outcome has to be read from success, not inferred from cash.
    uint32_t cash = 0;

    using Fields = FieldList<
        Field<1, &PBVelMoOrderNOTIFY::success, Required>,
        Field<2, &PBVelMoOrderNOTIFY::cash>>;

    std::string_view WireName() const override;
};

struct PBPayGiftNotify : Message {
    static constexpr std::string_view kWireName = "PBPayGiftNotify";

    uint32_t id = 0;
    // Only id is Required beside this list, so a notification naming a gift but listing no items
    // still has every Required field.
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBPayGiftNotify::id, Required>,
        Field<2, &PBPayGiftNotify::items>>;

    std::string_view WireName() const override;
};

// Two independent flags, so all four combinations can be represented and the struct itself doesn't
// stop both from being true. Neither is Required and both start false, which makes a default
// record read as "not available, not taken".
struct PBFirstPurchase : Message {
    static constexpr std::string_view kWireName = "PBFirstPurchase";

    bool reward_avalible = false;
    bool reward_get = false;

    using Fields = FieldList<
        Field<1, &PBFirstPurchase::reward_avalible>,
        Field<2, &PBFirstPurchase::reward_get>>;

    std::string_view WireName() const override;
};

struct PBFirstPurchaseNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBFirstPurchaseNOTIFY";

    // Starts null, and its field isn't Required, so check the pointer before reading the flags. A
    // null record differs from a present record whose flags are both false.
    std::shared_ptr<PBFirstPurchase> FirstPurchaseInfo;

    using Fields = FieldList<
        Field<1, &PBFirstPurchaseNOTIFY::FirstPurchaseInfo>>;

    std::string_view WireName() const override;
};

// An empty FieldList means the message's type is all the information these structs give it. Fields
// is still declared, so the struct has the same shape as the others.
struct PBGetFirstPurchaseRewardREQ : Message {
    static constexpr std::string_view kWireName = "PBGetFirstPurchaseRewardREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// Has no result code and no item list, so this struct can't report an outcome or what was granted.
// Such details have to come from elsewhere.
struct PBGetFirstPurchaseRewardACK : Message {
    static constexpr std::string_view kWireName = "PBGetFirstPurchaseRewardACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBRebateDataNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBRebateDataNOTIFY";

    uint32_t paid_yuanbao = 0;

    using Fields = FieldList<
        Field<1, &PBRebateDataNOTIFY::paid_yuanbao, Required>>;

    std::string_view WireName() const override;
};

struct PBGetRebateREQ : Message {
    static constexpr std::string_view kWireName = "PBGetRebateREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// Carries the amount in its single Required field but no status value. This differs from answers
// such as PBShopBuyACK, where a ret field stands beside the data.
struct PBGetRebateACK : Message {
    static constexpr std::string_view kWireName = "PBGetRebateACK";

    uint32_t get_yuanbao = 0;

    using Fields = FieldList<
        Field<1, &PBGetRebateACK::get_yuanbao, Required>>;

    std::string_view WireName() const override;
};

// Month cards and growth funds

struct PBMonthCard : Message {
    static constexpr std::string_view kWireName = "PBMonthCard";

    uint32_t id = 0;
    uint32_t timestamp = 0;
    uint32_t last_reward = 0;
    // All the times in this record are unsigned, so compare them before subtracting. With end_time
    // 100 and timestamp 150, end_time - timestamp gives 4294967246 instead of -50, which would
    // look like a very long remaining period.
    uint32_t end_time = 0;

    using Fields = FieldList<
        Field<1, &PBMonthCard::id, Required>,
        Field<2, &PBMonthCard::timestamp, Required>,
        Field<3, &PBMonthCard::last_reward, Required>,
        Field<4, &PBMonthCard::end_time, Required>>;

    std::string_view WireName() const override;
};

struct PBMonthCardNotify : Message {
    static constexpr std::string_view kWireName = "PBMonthCardNotify";

    // One record per element, with no rule in the type against two elements having the same id.
    // Code that indexes the cards by id must decide what a duplicate does.
    std::vector<std::shared_ptr<PBMonthCard>> cards;

    using Fields = FieldList<
        Field<1, &PBMonthCardNotify::cards>>;

    std::string_view WireName() const override;
};

// Only id and timestamp are Required. The days and daytime values default to 0 and rewards to an
// empty vector, so a record with just the first two is still complete by its field table.
struct PBFundData : Message {
    static constexpr std::string_view kWireName = "PBFundData";

    uint32_t id = 0;
    uint32_t timestamp = 0;
    uint32_t days = 0;
    // Plain numbers stored by value, unlike the items lists elsewhere, which hold pointers to
    // records. Copying this vector gives an independent list.
    std::vector<uint32_t> rewards;
    uint32_t daytime = 0;

    using Fields = FieldList<
        Field<1, &PBFundData::id, Required>,
        Field<2, &PBFundData::timestamp, Required>,
        Field<3, &PBFundData::days>,
        Field<4, &PBFundData::rewards>,
        Field<5, &PBFundData::daytime>>;

    std::string_view WireName() const override;
};

struct PBFundInfoREQ : Message {
    static constexpr std::string_view kWireName = "PBFundInfoREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// Takes a list of PBFundData, whereas PBFundInfoNotify takes a single one. The request has no
// fields to narrow the answer, so a receiver should be ready for several records or none.
struct PBFundInfoACK : Message {
    static constexpr std::string_view kWireName = "PBFundInfoACK";

    std::vector<std::shared_ptr<PBFundData>> list;

    using Fields = FieldList<
        Field<1, &PBFundInfoACK::list>>;

    std::string_view WireName() const override;
};

// Holds one record through a pointer that may be null. Because only a single fund fits, code that
// applies it shouldn't treat it as a replacement for the whole list from PBFundInfoACK.
struct PBFundInfoNotify : Message {
    static constexpr std::string_view kWireName = "PBFundInfoNotify";

    std::shared_ptr<PBFundData> data;

    using Fields = FieldList<
        Field<1, &PBFundInfoNotify::data>>;

    std::string_view WireName() const override;
};

// Joins one fund record with an item list in the same message. Neither is Required, so either can
// be absent without the other: test data for null even when items has entries.
struct PBFundAddNotify : Message {
    static constexpr std::string_view kWireName = "PBFundAddNotify";

    std::shared_ptr<PBFundData> data;
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBFundAddNotify::data>,
        Field<2, &PBFundAddNotify::items>>;

    std::string_view WireName() const override;
};

// Both values are Required: id alone doesn't fill the request, as rid is needed to complete the
// pair.
struct PBFundRewardREQ : Message {
    static constexpr std::string_view kWireName = "PBFundRewardREQ";

    uint32_t id = 0;
    uint32_t rid = 0;

    using Fields = FieldList<
        Field<1, &PBFundRewardREQ::id, Required>,
        Field<2, &PBFundRewardREQ::rid, Required>>;

    std::string_view WireName() const override;
};

// Repeats id and rid under the same numbers as the request, so an answer can be matched by the
// pair. It has no ret field; an empty items list is the only sign in this struct that nothing was
// listed.
struct PBFundRewardACK : Message {
    static constexpr std::string_view kWireName = "PBFundRewardACK";

    uint32_t id = 0;
    uint32_t rid = 0;
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBFundRewardACK::id, Required>,
        Field<2, &PBFundRewardACK::rid, Required>,
        Field<3, &PBFundRewardACK::items>>;

    std::string_view WireName() const override;
};

// Timed gift packs

struct PBGiftBag : Message {
    static constexpr std::string_view kWireName = "PBGiftBag";

    uint32_t groupId = 0;
    uint32_t giftId = 0;
    // Not Required, so 0 can stand for a missing start time as well as a stored zero. Check for 0
    // before working out elapsed time, or the result will be as large as the current clock value.
    uint32_t startTime = 0;

    using Fields = FieldList<
        Field<1, &PBGiftBag::groupId, Required>,
        Field<2, &PBGiftBag::giftId, Required>,
        Field<3, &PBGiftBag::startTime>>;

    std::string_view WireName() const override;
};

struct PBGiftBagNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBGiftBagNOTIFY";

    std::vector<std::shared_ptr<PBGiftBag>> giftBag;

    using Fields = FieldList<
        Field<1, &PBGiftBagNOTIFY::giftBag>>;

    std::string_view WireName() const override;
};

// Names only the group. The giftId held in PBGiftBag isn't part of this request, so the sender
// can't state which gift of the group it expects.
struct PBGiftBagGetREQ : Message {
    static constexpr std::string_view kWireName = "PBGiftBagGetREQ";

    uint32_t groupId = 0;

    using Fields = FieldList<
        Field<1, &PBGiftBagGetREQ::groupId, Required>>;

    std::string_view WireName() const override;
};

// The status is called res here, not ret as in most other answers with a status. It is the only
// Required field: giftBag may be null, curId may be 0 and items may be empty, so read res before
// relying on them.
struct PBGiftBagGetACK : Message {
    static constexpr std::string_view kWireName = "PBGiftBagGetACK";

    uint32_t res = 0;
    std::shared_ptr<PBGiftBag> giftBag;
    uint32_t curId = 0;
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBGiftBagGetACK::res, Required>,
        Field<2, &PBGiftBagGetACK::giftBag>,
        Field<3, &PBGiftBagGetACK::curId>,
        Field<4, &PBGiftBagGetACK::items>>;

    std::string_view WireName() const override;
};

// Triggered gifts

struct PBTriggerGiftBag : Message {
    static constexpr std::string_view kWireName = "PBTriggerGiftBag";

    // Neither field is Required here, in contrast to PBGiftBag, where both ids are. An id of 0 can
    // therefore come from a record that never had one set.
    uint32_t id = 0;
    uint32_t startTime = 0;

    using Fields = FieldList<
        Field<1, &PBTriggerGiftBag::id>,
        Field<2, &PBTriggerGiftBag::startTime>>;

    std::string_view WireName() const override;
};

struct PBTriggerGiftBagNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBTriggerGiftBagNOTIFY";

    std::vector<std::shared_ptr<PBTriggerGiftBag>> giftBag;
    // The five flags use numbers 2 to 6 after the list at number 1, and each has its own Field
    // entry. A new flag needs both a member and an entry with an unused number; a member alone
    // wouldn't be part of Fields.
    bool firstStaminaLimited = false;
    bool firstSpiritLimited = false;
    bool firstCoinLimited = false;
    bool firstCashLimited = false;
    bool firstExpLimited = false;

    using Fields = FieldList<
        Field<1, &PBTriggerGiftBagNOTIFY::giftBag>,
        Field<2, &PBTriggerGiftBagNOTIFY::firstStaminaLimited>,
        Field<3, &PBTriggerGiftBagNOTIFY::firstSpiritLimited>,
        Field<4, &PBTriggerGiftBagNOTIFY::firstCoinLimited>,
        Field<5, &PBTriggerGiftBagNOTIFY::firstCashLimited>,
        Field<6, &PBTriggerGiftBagNOTIFY::firstExpLimited>>;

    std::string_view WireName() const override;
};

// Has the same list as PBTriggerGiftBagNOTIFY under the same number, but none of the five flags.
// Code handling both types must keep its earlier flag values here, since this message says nothing
// about them.
struct PBTriggerGiftBagAddNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBTriggerGiftBagAddNOTIFY";

    std::vector<std::shared_ptr<PBTriggerGiftBag>> giftBag;

    using Fields = FieldList<
        Field<1, &PBTriggerGiftBagAddNOTIFY::giftBag>>;

    std::string_view WireName() const override;
};

struct PBTriggerGiftBagBuyREQ : Message {
    static constexpr std::string_view kWireName = "PBTriggerGiftBagBuyREQ";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBTriggerGiftBagBuyREQ::id>>;

    std::string_view WireName() const override;
};

struct PBTriggerGiftBagBuyACK : Message {
    static constexpr std::string_view kWireName = "PBTriggerGiftBagBuyACK";

    uint32_t id = 0;
    std::vector<std::shared_ptr<PBItemDis>> items;
    // Differs from the other ret fields in two ways: it is signed, so negative codes can be
    // represented, and it has number 3 instead of 1. Storing it in a uint32_t would turn -1 into
    // 4294967295.
    int32_t ret = 0;

    using Fields = FieldList<
        Field<1, &PBTriggerGiftBagBuyACK::id>,
        Field<2, &PBTriggerGiftBagBuyACK::items>,
        Field<3, &PBTriggerGiftBagBuyACK::ret, Required>>;

    std::string_view WireName() const override;
};

// Daily sign-in

struct PBCheckInRecord : Message {
    static constexpr std::string_view kWireName = "PBCheckInRecord";

    // Both values are signed, unlike most ids and counts in these messages. Comparing them with a
    // uint32_t converts a negative value to a large positive one, so check the sign first.
    int32_t times = 0;
    int32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBCheckInRecord::times>,
        Field<2, &PBCheckInRecord::id>>;

    std::string_view WireName() const override;
};

struct PBCheckInNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBCheckInNOTIFY";

    std::vector<std::shared_ptr<PBCheckInRecord>> records;

    using Fields = FieldList<
        Field<1, &PBCheckInNOTIFY::records>>;

    std::string_view WireName() const override;
};

struct PBCheckInGetBonusREQ : Message {
    static constexpr std::string_view kWireName = "PBCheckInGetBonusREQ";

    // Not marked Required, so a request left at its defaults still has a complete field table and
    // reads as id 0.
    int32_t checkActivityId = 0;

    using Fields = FieldList<
        Field<1, &PBCheckInGetBonusREQ::checkActivityId>>;

    std::string_view WireName() const override;
};

struct PBCheckInGetBonusACK : Message {
    static constexpr std::string_view kWireName = "PBCheckInGetBonusACK";

    // The single record is the whole answer, with no status beside it. A null pointer is possible
    // and is the only way this struct can show that no record was supplied.
    std::shared_ptr<PBCheckInRecord> record;

    using Fields = FieldList<
        Field<1, &PBCheckInGetBonusACK::record>>;

    std::string_view WireName() const override;
};

// Gift codes and sharing

struct PBGiftCodeExchangeREQ : Message {
    static constexpr std::string_view kWireName = "PBGiftCodeExchangeREQ";

    // Required, and the only content of the request. It shares the NullableString type with
    // channel_name in PBAllowPayREQ, so it too starts in that type's default state until a code is
    // assigned.
    NullableString code;

    using Fields = FieldList<
        Field<1, &PBGiftCodeExchangeREQ::code, Required>>;

    std::string_view WireName() const override;
};

struct PBGiftCodeExchangeACK : Message {
    static constexpr std::string_view kWireName = "PBGiftCodeExchangeACK";

    // Required while items isn't, so an answer can report a status with an empty list. Decide the
    // outcome from ret rather than from whether any items are present.
    uint32_t ret = 0;
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBGiftCodeExchangeACK::ret, Required>,
        Field<2, &PBGiftCodeExchangeACK::items>>;

    std::string_view WireName() const override;
};

struct PBShareAwardREQ : Message {
    static constexpr std::string_view kWireName = "PBShareAwardREQ";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBShareAwardREQ::id, Required>>;

    std::string_view WireName() const override;
};

// Both ret and id are Required, so the id remains available for matching even when items is empty.
struct PBShareAwardACK : Message {
    static constexpr std::string_view kWireName = "PBShareAwardACK";

    uint32_t ret = 0;
    uint32_t id = 0;
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBShareAwardACK::ret, Required>,
        Field<2, &PBShareAwardACK::id, Required>,
        Field<3, &PBShareAwardACK::items>>;

    std::string_view WireName() const override;
};

// App-store bonuses

struct PBHardCore : Message {
    // A record with one time value, unrelated to the top-level PBGiftBag, which has group and gift
    // ids. It comes before Oppo and MeiZu because their members name it, and a nested type must be
    // declared before such a use.
    struct GiftBag : Message {
        // The wire name joins outer and inner type with "+", where C++ writes "::". It can't be
        // built from the C++ spelling, so lookups by name must use this exact text.
        static constexpr std::string_view kWireName = "PBHardCore+GiftBag";

        uint32_t timestamp = 0;

        using Fields = FieldList<
            Field<1, &GiftBag::timestamp, Required>>;

        std::string_view WireName() const override;
    };

    // Keeps a list for sevenDay but single pointers for launch and vip. An entry of the list
    // carries only a timestamp and no day number, so nothing in the entry itself says which day it
    // belongs to.
    struct Oppo : Message {
        static constexpr std::string_view kWireName = "PBHardCore+Oppo";

        std::vector<std::shared_ptr<GiftBag>> sevenDay;
        std::shared_ptr<GiftBag> launch;
        std::shared_ptr<GiftBag> vip;

        using Fields = FieldList<
            Field<1, &Oppo::sevenDay>,
            Field<2, &Oppo::launch>,
            Field<3, &Oppo::vip>>;

        std::string_view WireName() const override;
    };

    // Has the same three kinds of child as Oppo in a different order: the list is number 3 here
    // and number 1 there. The two tables aren't interchangeable even though both are built from
    // GiftBag.
    struct MeiZu : Message {
        static constexpr std::string_view kWireName = "PBHardCore+MeiZu";

        std::shared_ptr<GiftBag> day;
        std::shared_ptr<GiftBag> week;
        std::vector<std::shared_ptr<GiftBag>> deposit;

        using Fields = FieldList<
            Field<1, &MeiZu::day>,
            Field<2, &MeiZu::week>,
            Field<3, &MeiZu::deposit>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "PBHardCore";

    // Both branches are optional and start null, and nothing in the struct makes them exclusive:
    // one, both or neither may be set. Test each separately.
    std::shared_ptr<Oppo> oppo;
    std::shared_ptr<MeiZu> meizu;

    using Fields = FieldList<
        Field<1, &PBHardCore::oppo>,
        Field<2, &PBHardCore::meizu>>;

    std::string_view WireName() const override;
};

struct PBHardCoreGetREQ : Message {
    static constexpr std::string_view kWireName = "PBHardCoreGetREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBHardCoreGetACK : Message {
    static constexpr std::string_view kWireName = "PBHardCoreGetACK";

    // Reaching a value takes several pointer steps, each of which can be null. To read the launch
    // time, check hardcore, then hardcore->oppo, then oppo->launch before using timestamp.
    std::shared_ptr<PBHardCore> hardcore;

    using Fields = FieldList<
        Field<1, &PBHardCoreGetACK::hardcore>>;

    std::string_view WireName() const override;
};

struct PBOppoSevenDayBonusGetREQ : Message {
    static constexpr std::string_view kWireName = "PBOppoSevenDayBonusGetREQ";

    // Signed and without a range limit in its type, so 0 and negative values can be stored. Code
    // using it as an index must check the bounds first.
    int32_t day = 0;

    using Fields = FieldList<
        Field<1, &PBOppoSevenDayBonusGetREQ::day, Required>>;

    std::string_view WireName() const override;
};

struct PBOppoLaunchBonusGetREQ : Message {
    static constexpr std::string_view kWireName = "PBOppoLaunchBonusGetREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// Sends the level as a Required value. The default of 0 is an ordinary integer, so a sender that
// forgets to set vipLv produces a request that looks like one for level 0.
struct PBOppoVIPBonusGetREQ : Message {
    static constexpr std::string_view kWireName = "PBOppoVIPBonusGetREQ";

    int32_t vipLv = 0;

    using Fields = FieldList<
        Field<1, &PBOppoVIPBonusGetREQ::vipLv, Required>>;

    std::string_view WireName() const override;
};

struct PBMeiZuDayBonusGetREQ : Message {
    static constexpr std::string_view kWireName = "PBMeiZuDayBonusGetREQ";

    int32_t vipLv = 0;

    using Fields = FieldList<
        Field<1, &PBMeiZuDayBonusGetREQ::vipLv, Required>>;

    std::string_view WireName() const override;
};

// Has the same layout as PBMeiZuDayBonusGetREQ, a signed vipLv at number 1. Only the type and its
// wire name separate a weekly request from a daily one.
struct PBMeiZuWeekBonusGetREQ : Message {
    static constexpr std::string_view kWireName = "PBMeiZuWeekBonusGetREQ";

    int32_t vipLv = 0;

    using Fields = FieldList<
        Field<1, &PBMeiZuWeekBonusGetREQ::vipLv, Required>>;

    std::string_view WireName() const override;
};

struct PBMeiZuDepositBonusGetREQ : Message {
    static constexpr std::string_view kWireName = "PBMeiZuDepositBonusGetREQ";

    int32_t amount = 0;

    using Fields = FieldList<
        Field<1, &PBMeiZuDepositBonusGetREQ::amount, Required>>;

    std::string_view WireName() const override;
};

// Repeats the day under the number used in the request and adds no status or items. A receiver can
// match it to the request by day, but finds no reward contents in it.
struct PBOppoSevenDayBonusGetACK : Message {
    static constexpr std::string_view kWireName = "PBOppoSevenDayBonusGetACK";

    int32_t day = 0;

    using Fields = FieldList<
        Field<1, &PBOppoSevenDayBonusGetACK::day, Required>>;

    std::string_view WireName() const override;
};

// Has no fields, so unlike the seven-day answer it offers no value to match. Only its type links
// it to PBOppoLaunchBonusGetREQ.
struct PBOppoLaunchBonusGetACK : Message {
    static constexpr std::string_view kWireName = "PBOppoLaunchBonusGetACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBOppoVIPBonusGetACK : Message {
    static constexpr std::string_view kWireName = "PBOppoVIPBonusGetACK";

    int32_t vipLv = 0;

    using Fields = FieldList<
        Field<1, &PBOppoVIPBonusGetACK::vipLv, Required>>;

    std::string_view WireName() const override;
};

struct PBMeiZuDayBonusGetACK : Message {
    static constexpr std::string_view kWireName = "PBMeiZuDayBonusGetACK";

    int32_t vipLv = 0;

    using Fields = FieldList<
        Field<1, &PBMeiZuDayBonusGetACK::vipLv, Required>>;

    std::string_view WireName() const override;
};

struct PBMeiZuWeekBonusGetACK : Message {
    static constexpr std::string_view kWireName = "PBMeiZuWeekBonusGetACK";

    int32_t vipLv = 0;

    using Fields = FieldList<
        Field<1, &PBMeiZuWeekBonusGetACK::vipLv, Required>>;

    std::string_view WireName() const override;
};

// Mirrors its request field for field, so the wire name is what tells the two directions apart. As
// amount is signed, a negative value can be represented and should be ruled out before it is added
// to a total.
struct PBMeiZuDepositBonusGetACK : Message {
    static constexpr std::string_view kWireName = "PBMeiZuDepositBonusGetACK";

    int32_t amount = 0;

    using Fields = FieldList<
        Field<1, &PBMeiZuDepositBonusGetACK::amount, Required>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
