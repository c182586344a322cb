/*
 * Defines message structs whose public data members are listed at compile time in a nested Fields
 * alias, which pairs each member with a number and, for some, a Required mark. WireName exposes
 * the type's name through the Message base, and the Codec for each struct is instantiated in
 * CafeOrderMessages.cpp. Larger messages hold records such as PBOrderData, PBFood, FVisitor and
 * PBVisitRec through shared_ptr, so a nested record can be null and can be shared between
 * messages. The structs themselves check nothing: ranges, null pointers and agreement between
 * fields are left to the code that fills or reads them.
 */
#pragma once
// Cafe orders, dishes, the idle business, familiar guests, visits and the meal-time
// stamina bonus.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"

namespace tvrprotocol {

// Declaring the names first lets a struct point to one defined further down, as PBOrderData does
// with PBFoodGroup and PBVisitInitNOTIFY does with PBVisitRec. A shared_ptr member accepts an
// incomplete type, but code that creates or dereferences the record needs its full definition.
struct PBOrderData;
struct PBFoodGroup;
struct PBEnterOrderSysREQ;
struct PBEnterOrderSysACK;
struct PBOrderInfoNotify;
struct PBLeaveOrderSysREQ;
struct PBLeaveOrderSysACK;
struct PBOrderAddNotify;
struct PBOrderRemoveNotify;
struct PBOrderNumNOtify;
struct PBOrderRefreshREQ;
struct PBOrderRefreshACK;
struct PBOrderRewardREQ;
struct PBOrderRewardACK;
struct PBOrderStateREQ;
struct PBOrderStateACK;
struct PBOrderBuyTimesREQ;
struct PBOrderBuyTimesACK;
struct PBFoodInitNOTIFY;
struct PBFoodAddNOTIFY;
struct PBFoodModifyNOTIFY;
struct PBFoodUnlockREQ;
struct PBFoodUnlockACK;
struct PBFoodUpgradeREQ;
struct PBFoodUpgradeACK;
struct PBFood;
struct PBFoodCooking;
struct PBFoodStoreNotify;
struct PBFoodShopNotify;
struct PBFoodOperateREQ;
struct PBFoodOperateACK;
struct PBFoodRewardNotify;
struct PBFoodShopUpgradeREQ;
struct PBFoodShopUpgradeACK;
struct FVisitor;
struct PBFVisitorInfoListNotify;
struct PBFVisitorUnlockNotify;
struct PBFVisitorCreateNewNotify;
struct PBFVisitorUpdateFamNotify;
struct PBFVisitorMakeOrderREQ;
struct PBFVisitorMakeOrderACK;
struct PBFVisitorCompleteOrderREQ;
struct PBFVisitorCompleteOrderACK;
struct PBFVisitorCompleteStoryREQ;
struct PBFVisitorCompleteStoryACK;
struct PBVisitInitNOTIFY;
struct PBVisitRec;
struct PBVisitRecAddNOTIFY;
struct PBVisitLikeOtherREQ;
struct PBVisitLikeOtherACK;
struct PBVisitGetBonusREQ;
struct PBVisitGetBonusACK;
struct PBVisitPrayCardSetREQ;
struct PBVisitPrayCardSetACK;
struct PBVisitPrayOtherREQ;
struct PBVisitPrayOtherACK;
struct PBDinnerBonusInitNotify;
struct PBDinnerBonusGetREQ;
struct PBDinnerBonusGetACK;

// The order board

struct PBOrderData : Message {
    // The string is written out by hand and is not tied to the struct's identifier. Renaming the
    // struct leaves the string alone, and editing the string changes what WireName returns even
    // though the code still compiles.
    static constexpr std::string_view kWireName = "PBOrderData";

    // Has no initialiser, unlike the strings in the visit messages below. In this header the
    // NullableString members marked Required are default-constructed, and the ones without the
    // mark are given an explicit starting value.
    NullableString id;
    uint32_t level = 0;
    // The one member of this struct that is not marked Required, so an order with no groups is a
    // state readers should expect. The elements are pointers, so test them for null before use;
    // copying the vector copies the pointers and leaves both copies sharing the same PBFoodGroup
    // objects.
    std::vector<std::shared_ptr<PBFoodGroup>> fGroups;
    uint32_t customerId = 0;
    uint32_t genTime = 0;
    // Both times are unsigned, so compare them before subtracting. With genTime 1000 and endTime
    // 940, endTime - genTime wraps to 4294967236 instead of giving -60.
    uint32_t endTime = 0;
    uint32_t coin = 0;
    // A 32-bit number here, whereas PBOrderStateREQ and PBOrderStateACK have a bool member of the
    // same name. Copying this value into one of those would turn 1 and 2 alike into true.
    uint32_t state = 0;
    uint32_t order_type = 0;
    // Data members have to be declared above the Fields alias, because &PBOrderData::res_id is
    // looked up while the alias is being parsed. Adding a member therefore takes two edits, and
    // the compiler does not complain if it is left out of the list.
    uint32_t res_id = 0;

    using Fields = FieldList<
        Field<1, &PBOrderData::id, Required>,
        Field<2, &PBOrderData::level, Required>,
        Field<3, &PBOrderData::fGroups>,
        Field<4, &PBOrderData::customerId, Required>,
        Field<5, &PBOrderData::genTime, Required>,
        Field<6, &PBOrderData::endTime, Required>,
        Field<7, &PBOrderData::coin, Required>,
        Field<8, &PBOrderData::state, Required>,
        Field<9, &PBOrderData::order_type, Required>,
        Field<10, &PBOrderData::res_id, Required>>;

    // Declared without a body on purpose of placement: it is the struct's first non-inline virtual
    // function, so under the Itanium C++ ABI the vtable is emitted where this is defined, in
    // CafeOrderMessages.cpp, and not in each file that includes the header.
    std::string_view WireName() const override;
};

struct PBFoodGroup : Message {
    static constexpr std::string_view kWireName = "PBFoodGroup";

    // Unsigned here, while the fGroupId of PBFoodUnlockREQ and PBFoodUpgradeREQ is int32_t.
    // Comparing the two directly converts the signed side, so -1 would be seen as 4294967295.
    uint32_t fGroupId = 0;
    uint32_t fNum = 0;

    using Fields = FieldList<
        Field<1, &PBFoodGroup::fGroupId, Required>,
        Field<2, &PBFoodGroup::fNum, Required>>;

    std::string_view WireName() const override;
};

// Carries no data, so the type itself is the whole content. The empty Fields list is still
// declared, which gives this struct the same shape as the others for templates that read
// T::Fields.
struct PBEnterOrderSysREQ : Message {
    static constexpr std::string_view kWireName = "PBEnterOrderSysREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBEnterOrderSysACK : Message {
    static constexpr std::string_view kWireName = "PBEnterOrderSysACK";

    bool business = false;
    // Null until something assigns it, and not marked Required, so check it before reading the
    // order even when business is true. Nothing in the struct ties the two together.
    std::shared_ptr<PBOrderData> order;
    // This counter and the two after it are not marked Required and have no presence flag. A 0
    // left by the initialiser and a 0 that was set on purpose look the same to a reader.
    uint32_t buy_times = 0;
    uint32_t refresh_count = 0;
    uint32_t refresh_time = 0;

    using Fields = FieldList<
        Field<1, &PBEnterOrderSysACK::business, Required>,
        Field<2, &PBEnterOrderSysACK::order>,
        Field<3, &PBEnterOrderSysACK::buy_times>,
        Field<4, &PBEnterOrderSysACK::refresh_count>,
        Field<5, &PBEnterOrderSysACK::refresh_time>>;

    std::string_view WireName() const override;
};

// Has the same members, types, numbers and Required marks as PBEnterOrderSysACK, but the two are
// unrelated C++ types. One cannot be assigned to the other, so shared handling must copy the
// members or be a template, and a field added to one does not appear in the other.
struct PBOrderInfoNotify : Message {
    static constexpr std::string_view kWireName = "PBOrderInfoNotify";

    bool business = false;
    std::shared_ptr<PBOrderData> order;
    uint32_t buy_times = 0;
    uint32_t refresh_count = 0;
    uint32_t refresh_time = 0;

    using Fields = FieldList<
        Field<1, &PBOrderInfoNotify::business, Required>,
        Field<2, &PBOrderInfoNotify::order>,
        Field<3, &PBOrderInfoNotify::buy_times>,
        Field<4, &PBOrderInfoNotify::refresh_count>,
        Field<5, &PBOrderInfoNotify::refresh_time>>;

    std::string_view WireName() const override;
};

struct PBLeaveOrderSysREQ : Message {
    static constexpr std::string_view kWireName = "PBLeaveOrderSysREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBLeaveOrderSysACK : Message {
    static constexpr std::string_view kWireName = "PBLeaveOrderSysACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBOrderAddNotify : Message {
    static constexpr std::string_view kWireName = "PBOrderAddNotify";

    // This is the message's single field and it is not marked Required, so a notification without
    // an order can be represented and the pointer needs a null check.
    std::shared_ptr<PBOrderData> order;

    using Fields = FieldList<
        Field<1, &PBOrderAddNotify::order>>;

    std::string_view WireName() const override;
};

struct PBOrderRemoveNotify : Message {
    static constexpr std::string_view kWireName = "PBOrderRemoveNotify";

    // Identifies the order by id alone, in the same string type as PBOrderData::id. The message
    // has no order record, so a receiver that needs the other details must already hold them.
    NullableString id;

    using Fields = FieldList<
        Field<1, &PBOrderRemoveNotify::id, Required>>;

    std::string_view WireName() const override;
};

struct PBOrderNumNOtify : Message {
    static constexpr std::string_view kWireName = "PBOrderNumNOtify";

    uint32_t num = 0;

    using Fields = FieldList<
        Field<1, &PBOrderNumNOtify::num, Required>>;

    std::string_view WireName() const override;
};

struct PBOrderRefreshREQ : Message {
    static constexpr std::string_view kWireName = "PBOrderRefreshREQ";

    NullableString id;

    using Fields = FieldList<
        Field<1, &PBOrderRefreshREQ::id, Required>>;

    std::string_view WireName() const override;
};

struct PBOrderRefreshACK : Message {
    static constexpr std::string_view kWireName = "PBOrderRefreshACK";

    // None of the three fields in this reply is marked Required. A default-constructed reply has a
    // null order and zero counters, which on its own does not tell a reader whether a refresh took
    // place.
    std::shared_ptr<PBOrderData> order;
    uint32_t refresh_count = 0;
    uint32_t refresh_time = 0;

    using Fields = FieldList<
        Field<1, &PBOrderRefreshACK::order>,
        Field<2, &PBOrderRefreshACK::refresh_count>,
        Field<3, &PBOrderRefreshACK::refresh_time>>;

    std::string_view WireName() const override;
};

struct PBOrderRewardREQ : Message {
    static constexpr std::string_view kWireName = "PBOrderRewardREQ";

    // Has the same layout as PBOrderRefreshREQ, a lone Required id with number 1. The type name is
    // what separates the two requests, so picking the wrong struct compiles without complaint.
    NullableString id;

    using Fields = FieldList<
        Field<1, &PBOrderRewardREQ::id, Required>>;

    std::string_view WireName() const override;
};

struct PBOrderRewardACK : Message {
    static constexpr std::string_view kWireName = "PBOrderRewardACK";

    std::shared_ptr<PBOrderData> order;

    using Fields = FieldList<
        Field<1, &PBOrderRewardACK::order>>;

    std::string_view WireName() const override;
};

struct PBOrderStateREQ : Message {
    static constexpr std::string_view kWireName = "PBOrderStateREQ";

    // A two-way flag, not the numeric state of PBOrderData. The reply has the same single field,
    // so it can report the value back but has no separate place for an error code.
    bool state = false;

    using Fields = FieldList<
        Field<1, &PBOrderStateREQ::state, Required>>;

    std::string_view WireName() const override;
};

struct PBOrderStateACK : Message {
    static constexpr std::string_view kWireName = "PBOrderStateACK";

    bool state = false;

    using Fields = FieldList<
        Field<1, &PBOrderStateACK::state, Required>>;

    std::string_view WireName() const override;
};

struct PBOrderBuyTimesREQ : Message {
    static constexpr std::string_view kWireName = "PBOrderBuyTimesREQ";

    uint32_t count = 0;

    using Fields = FieldList<
        Field<1, &PBOrderBuyTimesREQ::count, Required>>;

    std::string_view WireName() const override;
};

struct PBOrderBuyTimesACK : Message {
    static constexpr std::string_view kWireName = "PBOrderBuyTimesACK";

    uint32_t times = 0;
    // Here count has number 2, because times takes number 1, whereas in PBOrderBuyTimesREQ count
    // has number 1. The numbers belong to each message separately, so do not carry them over from
    // the request to the reply.
    uint32_t count = 0;

    using Fields = FieldList<
        Field<1, &PBOrderBuyTimesACK::times, Required>,
        Field<2, &PBOrderBuyTimesACK::count, Required>>;

    std::string_view WireName() const override;
};

// Dishes

struct PBFoodInitNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBFoodInitNOTIFY";

    // PBCafeFood and PBCafeMenuFood are not defined in this header, and their codecs are declared
    // extern in CafeOrderMessages.cpp. The elements are shared pointers, so an entry may be null,
    // and storing one elsewhere keeps the record alive after this message is gone.
    std::vector<std::shared_ptr<PBCafeFood>> foods;
    // Holds plain numbers by value, unlike the two vectors beside it, so entries cannot be null
    // and copying the message duplicates them.
    std::vector<int32_t> recipes;
    std::vector<std::shared_ptr<PBCafeMenuFood>> menu;

    using Fields = FieldList<
        Field<1, &PBFoodInitNOTIFY::foods>,
        Field<2, &PBFoodInitNOTIFY::recipes>,
        Field<3, &PBFoodInitNOTIFY::menu>>;

    std::string_view WireName() const override;
};

struct PBFoodAddNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBFoodAddNOTIFY";

    std::shared_ptr<PBCafeFood> food;
    // Not marked Required and false by default, so a reader cannot tell a flag that was left alone
    // from one set to false. PBFoodModifyNOTIFY carries the same food pointer but has no such
    // flag.
    bool tipFlag = false;

    using Fields = FieldList<
        Field<1, &PBFoodAddNOTIFY::food>,
        Field<2, &PBFoodAddNOTIFY::tipFlag>>;

    std::string_view WireName() const override;
};

struct PBFoodModifyNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBFoodModifyNOTIFY";

    std::shared_ptr<PBCafeFood> food;

    using Fields = FieldList<
        Field<1, &PBFoodModifyNOTIFY::food>>;

    std::string_view WireName() const override;
};

struct PBFoodUnlockREQ : Message {
    static constexpr std::string_view kWireName = "PBFoodUnlockREQ";

    // Signed, while the group numbers in PBFoodGroup, PBFood and PBFoodCooking are unsigned. Check
    // for a negative value before converting, since the conversion succeeds silently and gives a
    // very large number.
    int32_t fGroupId = 0;

    using Fields = FieldList<
        Field<1, &PBFoodUnlockREQ::fGroupId, Required>>;

    std::string_view WireName() const override;
};

struct PBFoodUnlockACK : Message {
    static constexpr std::string_view kWireName = "PBFoodUnlockACK";

    // May be null, as with the upgrade reply below. Neither reply repeats the requested fGroupId,
    // so if the pointer is null the reply alone does not say which request it answers.
    std::shared_ptr<PBCafeFood> food;

    using Fields = FieldList<
        Field<1, &PBFoodUnlockACK::food>>;

    std::string_view WireName() const override;
};

struct PBFoodUpgradeREQ : Message {
    static constexpr std::string_view kWireName = "PBFoodUpgradeREQ";

    int32_t fGroupId = 0;

    using Fields = FieldList<
        Field<1, &PBFoodUpgradeREQ::fGroupId, Required>>;

    std::string_view WireName() const override;
};

struct PBFoodUpgradeACK : Message {
    static constexpr std::string_view kWireName = "PBFoodUpgradeACK";

    std::shared_ptr<PBCafeFood> food;

    using Fields = FieldList<
        Field<1, &PBFoodUpgradeACK::food>>;

    std::string_view WireName() const override;
};

// The idle business: cooking, store and food cabinet

struct PBFood : Message {
    static constexpr std::string_view kWireName = "PBFood";

    uint32_t fGroupID = 0;
    uint32_t num = 0;
    // Not marked Required, while fGroupID and num are. Position 0 is also the initial value, so it
    // cannot serve by itself as proof that a position was given.
    uint32_t position = 0;

    using Fields = FieldList<
        Field<1, &PBFood::fGroupID, Required>,
        Field<2, &PBFood::num, Required>,
        Field<3, &PBFood::position>>;

    std::string_view WireName() const override;
};

struct PBFoodCooking : Message {
    static constexpr std::string_view kWireName = "PBFoodCooking";

    uint32_t fGroupID = 0;
    uint32_t count = 0;
    // The times and the interval are unsigned 32-bit values with no range check. Code that divides
    // by interval has to handle 0, which is its initial value, and code that subtracts two of the
    // times has to compare them first.
    uint32_t createTime = 0;
    uint32_t endTime = 0;
    uint32_t interval = 0;
    // From here on the fields are not marked Required, unlike the five before them. Progress read
    // from curr and lastTime may therefore be just the initial 0.
    uint32_t exp = 0;
    uint32_t curr = 0;
    uint32_t lastTime = 0;

    using Fields = FieldList<
        Field<1, &PBFoodCooking::fGroupID, Required>,
        Field<2, &PBFoodCooking::count, Required>,
        Field<3, &PBFoodCooking::createTime, Required>,
        Field<4, &PBFoodCooking::endTime, Required>,
        Field<5, &PBFoodCooking::interval, Required>,
        Field<6, &PBFoodCooking::exp>,
        Field<7, &PBFoodCooking::curr>,
        Field<8, &PBFoodCooking::lastTime>>;

    std::string_view WireName() const override;
};

struct PBFoodStoreNotify : Message {
    static constexpr std::string_view kWireName = "PBFoodStoreNotify";

    std::vector<std::shared_ptr<PBFood>> foods;
    // Null is the initial state and the field is not marked Required, so test it before reading.
    // It is independent of foods, which may be empty while this is set, or filled while this is
    // null.
    std::shared_ptr<PBFoodCooking> cooking;

    using Fields = FieldList<
        Field<1, &PBFoodStoreNotify::foods>,
        Field<2, &PBFoodStoreNotify::cooking>>;

    std::string_view WireName() const override;
};

struct PBFoodShopNotify : Message {
    static constexpr std::string_view kWireName = "PBFoodShopNotify";

    uint32_t level = 0;
    std::vector<std::shared_ptr<PBFood>> foods;
    // Not marked Required, and 0 is both its initial value and a value it can be given, so code
    // that branches on it needs a sensible path for 0.
    uint32_t reason = 0;

    using Fields = FieldList<
        Field<1, &PBFoodShopNotify::level, Required>,
        Field<2, &PBFoodShopNotify::foods>,
        Field<3, &PBFoodShopNotify::reason>>;

    std::string_view WireName() const override;
};

struct PBFoodOperateREQ : Message {
    static constexpr std::string_view kWireName = "PBFoodOperateREQ";

    uint32_t operateType = 0;
    uint32_t fGroupID = 0;
    uint32_t num = 0;
    uint32_t position = 0;

    using Fields = FieldList<
        Field<1, &PBFoodOperateREQ::operateType, Required>,
        Field<2, &PBFoodOperateREQ::fGroupID, Required>,
        Field<3, &PBFoodOperateREQ::num, Required>,
        Field<4, &PBFoodOperateREQ::position>>;

    std::string_view WireName() const override;
};

// Repeats the four fields of PBFoodOperateREQ with the same types, numbers and Required marks.
// Keep the pair in step when a field is added, because nothing in the code links them.
struct PBFoodOperateACK : Message {
    static constexpr std::string_view kWireName = "PBFoodOperateACK";

    uint32_t operateType = 0;
    uint32_t fGroupID = 0;
    uint32_t num = 0;
    uint32_t position = 0;

    using Fields = FieldList<
        Field<1, &PBFoodOperateACK::operateType, Required>,
        Field<2, &PBFoodOperateACK::fGroupID, Required>,
        Field<3, &PBFoodOperateACK::num, Required>,
        Field<4, &PBFoodOperateACK::position>>;

    std::string_view WireName() const override;
};

struct PBFoodRewardNotify : Message {
    static constexpr std::string_view kWireName = "PBFoodRewardNotify";

    uint32_t fGroupID = 0;
    uint32_t num = 0;
    uint32_t exp = 0;

    using Fields = FieldList<
        Field<1, &PBFoodRewardNotify::fGroupID, Required>,
        Field<2, &PBFoodRewardNotify::num, Required>,
        Field<3, &PBFoodRewardNotify::exp, Required>>;

    std::string_view WireName() const override;
};

struct PBFoodShopUpgradeREQ : Message {
    static constexpr std::string_view kWireName = "PBFoodShopUpgradeREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// An empty reply: it has no room for the new level or for a failure reason. In this group of
// messages the level appears in PBFoodShopNotify.
struct PBFoodShopUpgradeACK : Message {
    static constexpr std::string_view kWireName = "PBFoodShopUpgradeACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// Familiar guests

struct FVisitor : Message {
    static constexpr std::string_view kWireName = "FVisitor";

    uint32_t id = 0;
    uint32_t familiarity = 0;
    uint32_t step = 0;
    std::vector<uint32_t> storys;
    // Marked Required although orderinfo is not, so a visitor can have this string while the order
    // pointer is null. Nothing makes it agree with orderinfo->id when both are present; code that
    // changes one has to update the other.
    NullableString orderid;
    // Nests the same record type the order board uses. PBOrderData holds no pointer back to
    // FVisitor, so this link cannot form an ownership cycle, and the order is freed once its last
    // holder lets go.
    std::shared_ptr<PBOrderData> orderinfo;

    using Fields = FieldList<
        Field<1, &FVisitor::id, Required>,
        Field<2, &FVisitor::familiarity, Required>,
        Field<3, &FVisitor::step, Required>,
        Field<4, &FVisitor::storys>,
        Field<5, &FVisitor::orderid, Required>,
        Field<6, &FVisitor::orderinfo>>;

    std::string_view WireName() const override;
};

struct PBFVisitorInfoListNotify : Message {
    static constexpr std::string_view kWireName = "PBFVisitorInfoListNotify";

    std::vector<std::shared_ptr<FVisitor>> visitors;

    using Fields = FieldList<
        Field<1, &PBFVisitorInfoListNotify::visitors>>;

    std::string_view WireName() const override;
};

struct PBFVisitorUnlockNotify : Message {
    static constexpr std::string_view kWireName = "PBFVisitorUnlockNotify";

    // Holds one pointer in spite of the plural name, unlike visitors in PBFVisitorInfoListNotify,
    // which is a vector. Code shared between the two must treat this one as a single record that
    // may be null.
    std::shared_ptr<FVisitor> visitors;

    using Fields = FieldList<
        Field<1, &PBFVisitorUnlockNotify::visitors>>;

    std::string_view WireName() const override;
};

struct PBFVisitorCreateNewNotify : Message {
    static constexpr std::string_view kWireName = "PBFVisitorCreateNewNotify";

    std::shared_ptr<FVisitor> visitors;

    using Fields = FieldList<
        Field<1, &PBFVisitorCreateNewNotify::visitors>>;

    std::string_view WireName() const override;
};

struct PBFVisitorUpdateFamNotify : Message {
    static constexpr std::string_view kWireName = "PBFVisitorUpdateFamNotify";

    std::shared_ptr<FVisitor> visitors;

    using Fields = FieldList<
        Field<1, &PBFVisitorUpdateFamNotify::visitors>>;

    std::string_view WireName() const override;
};

struct PBFVisitorMakeOrderREQ : Message {
    static constexpr std::string_view kWireName = "PBFVisitorMakeOrderREQ";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBFVisitorMakeOrderREQ::id, Required>>;

    std::string_view WireName() const override;
};

struct PBFVisitorMakeOrderACK : Message {
    static constexpr std::string_view kWireName = "PBFVisitorMakeOrderACK";

    // The reply to a request that names a visitor by id carries the whole FVisitor record. Check
    // the pointer before reading it, since the id is not repeated anywhere else in the reply.
    std::shared_ptr<FVisitor> visitor;

    using Fields = FieldList<
        Field<1, &PBFVisitorMakeOrderACK::visitor>>;

    std::string_view WireName() const override;
};

struct PBFVisitorCompleteOrderREQ : Message {
    static constexpr std::string_view kWireName = "PBFVisitorCompleteOrderREQ";

    uint32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBFVisitorCompleteOrderREQ::id, Required>>;

    std::string_view WireName() const override;
};

struct PBFVisitorCompleteOrderACK : Message {
    static constexpr std::string_view kWireName = "PBFVisitorCompleteOrderACK";

    std::shared_ptr<FVisitor> visitor;

    using Fields = FieldList<
        Field<1, &PBFVisitorCompleteOrderACK::visitor>>;

    std::string_view WireName() const override;
};

struct PBFVisitorCompleteStoryREQ : Message {
    static constexpr std::string_view kWireName = "PBFVisitorCompleteStoryREQ";

    uint32_t id = 0;
    // Sits beside the visitor's id, so swapping the two is an easy mistake: both are uint32_t and
    // the compiler accepts either order. Number 1 is id and number 2 is storyid.
    uint32_t storyid = 0;

    using Fields = FieldList<
        Field<1, &PBFVisitorCompleteStoryREQ::id, Required>,
        Field<2, &PBFVisitorCompleteStoryREQ::storyid, Required>>;

    std::string_view WireName() const override;
};

struct PBFVisitorCompleteStoryACK : Message {
    static constexpr std::string_view kWireName = "PBFVisitorCompleteStoryACK";

    std::shared_ptr<FVisitor> visitor;

    using Fields = FieldList<
        Field<1, &PBFVisitorCompleteStoryACK::visitor>>;

    std::string_view WireName() const override;
};

// Visits between cafes

struct PBVisitInitNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBVisitInitNOTIFY";

    std::vector<std::shared_ptr<PBInterview>> interview;
    std::vector<std::shared_ptr<PBVisitRec>> recs;
    // A vector<bool> packs its elements into bits, so indexing a non-const one yields a proxy
    // object and not a bool&. Templates that bind elements by reference or take their address need
    // a separate path for this type. Its length is not fixed, so check size() before indexing.
    std::vector<bool> interactionBonusFlag;
    std::shared_ptr<PBItem> prayCard;
    bool prayed = false;

    using Fields = FieldList<
        Field<1, &PBVisitInitNOTIFY::interview>,
        Field<2, &PBVisitInitNOTIFY::recs>,
        Field<3, &PBVisitInitNOTIFY::interactionBonusFlag>,
        Field<4, &PBVisitInitNOTIFY::prayCard>,
        Field<5, &PBVisitInitNOTIFY::prayed>>;

    std::string_view WireName() const override;
};

struct PBVisitRec : Message {
    static constexpr std::string_view kWireName = "PBVisitRec";

    // As in the rest of the visit messages, no field of this record is marked Required, so a
    // record holding nothing but initial values is possible and readers should cope with it.
    NullableString uid = "";
    int32_t val = 0;
    NullableString name = "";
    std::shared_ptr<PBAvatar> avatar;
    // 64 bits wide, unlike the 32-bit times in the order and cooking records. Storing it in a
    // uint32_t would silently drop the upper half, so 4294967301 would become 5.
    uint64_t timestamp = 0;
    int32_t type = 0;

    using Fields = FieldList<
        Field<1, &PBVisitRec::uid>,
        Field<2, &PBVisitRec::val>,
        Field<3, &PBVisitRec::name>,
        Field<4, &PBVisitRec::avatar>,
        Field<5, &PBVisitRec::timestamp>,
        Field<6, &PBVisitRec::type>>;

    std::string_view WireName() const override;
};

struct PBVisitRecAddNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBVisitRecAddNOTIFY";

    std::vector<std::shared_ptr<PBVisitRec>> recs;

    using Fields = FieldList<
        Field<1, &PBVisitRecAddNOTIFY::recs>>;

    std::string_view WireName() const override;
};

struct PBVisitLikeOtherREQ : Message {
    static constexpr std::string_view kWireName = "PBVisitLikeOtherREQ";

    NullableString uid = "";

    using Fields = FieldList<
        Field<1, &PBVisitLikeOtherREQ::uid>>;

    std::string_view WireName() const override;
};

struct PBVisitLikeOtherACK : Message {
    static constexpr std::string_view kWireName = "PBVisitLikeOtherACK";

    NullableString uid = "";

    using Fields = FieldList<
        Field<1, &PBVisitLikeOtherACK::uid>>;

    std::string_view WireName() const override;
};

struct PBVisitGetBonusREQ : Message {
    static constexpr std::string_view kWireName = "PBVisitGetBonusREQ";

    // Signed and initialised to 0, with no Required mark, so 0 may simply mean that nobody set it.
    // The reply has the same single field.
    int32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBVisitGetBonusREQ::id>>;

    std::string_view WireName() const override;
};

struct PBVisitGetBonusACK : Message {
    static constexpr std::string_view kWireName = "PBVisitGetBonusACK";

    int32_t id = 0;

    using Fields = FieldList<
        Field<1, &PBVisitGetBonusACK::id>>;

    std::string_view WireName() const override;
};

struct PBVisitPrayCardSetREQ : Message {
    static constexpr std::string_view kWireName = "PBVisitPrayCardSetREQ";

    int32_t sid = 0;

    using Fields = FieldList<
        Field<1, &PBVisitPrayCardSetREQ::sid>>;

    std::string_view WireName() const override;
};

struct PBVisitPrayCardSetACK : Message {
    static constexpr std::string_view kWireName = "PBVisitPrayCardSetACK";

    int32_t sid = 0;

    using Fields = FieldList<
        Field<1, &PBVisitPrayCardSetACK::sid>>;

    std::string_view WireName() const override;
};

struct PBVisitPrayOtherREQ : Message {
    static constexpr std::string_view kWireName = "PBVisitPrayOtherREQ";

    NullableString uid = "";
    // A pointer to a PBItem record, whereas PBVisitPrayCardSetREQ has just a number, sid. It may
    // be null, and the isFree flag beside it does not guarantee either state.
    std::shared_ptr<PBItem> card;
    bool isFree = false;

    using Fields = FieldList<
        Field<1, &PBVisitPrayOtherREQ::uid>,
        Field<2, &PBVisitPrayOtherREQ::card>,
        Field<3, &PBVisitPrayOtherREQ::isFree>>;

    std::string_view WireName() const override;
};

struct PBVisitPrayOtherACK : Message {
    static constexpr std::string_view kWireName = "PBVisitPrayOtherACK";

    NullableString uid = "";
    // Has number 2 here but number 3 in PBVisitPrayOtherREQ, because the reply leaves out the
    // card. Copy the values by member name when building a reply, not by field number.
    bool isFree = false;

    using Fields = FieldList<
        Field<1, &PBVisitPrayOtherACK::uid>,
        Field<2, &PBVisitPrayOtherACK::isFree>>;

    std::string_view WireName() const override;
};

// Meal-time stamina bonus

struct PBDinnerBonusInitNotify : Message {
    static constexpr std::string_view kWireName = "PBDinnerBonusInitNotify";

    // Also bit-packed, with a length that the message does not promise. An empty vector is the
    // initial state, so reading the first flag without checking size() would be out of bounds.
    std::vector<bool> getFlag;

    using Fields = FieldList<
        Field<1, &PBDinnerBonusInitNotify::getFlag>>;

    std::string_view WireName() const override;
};

struct PBDinnerBonusGetREQ : Message {
    static constexpr std::string_view kWireName = "PBDinnerBonusGetREQ";

    // Signed, so test both ends of the range before using it as a vector index: -1 converts to a
    // huge unsigned position. A value of 0 is the initial one as well as an ordinary first index.
    int32_t idx = 0;

    using Fields = FieldList<
        Field<1, &PBDinnerBonusGetREQ::idx, Required>>;

    std::string_view WireName() const override;
};

struct PBDinnerBonusGetACK : Message {
    static constexpr std::string_view kWireName = "PBDinnerBonusGetACK";

    int32_t idx = 0;

    using Fields = FieldList<
        Field<1, &PBDinnerBonusGetACK::idx, Required>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
