/*
 * Defines the data exchanged about a cafe, from a full snapshot down to single changes. PBCafeData
 * is the centre: it gathers levels, decorated areas, dishes, equipment and the menu, and most of
 * its parts are structs that smaller messages reuse, so changing a part affects them too. Requests
 * name their target by ids, and replies either return the affected record, echo the ids or carry
 * nothing. Members that aren't marked Required keep their default when unset, and pointers to
 * records start out null. WireName() is declared here and implemented in CafeMessages.cpp, which
 * also instantiates the codecs.
 */
#pragma once
// The cafe: its data, business, decoration, equipment, research, menu and visits.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"
#include "protocol/messages/RoleMessages.h"

namespace tvrprotocol {

// The underlying type is fixed, so converting any int32_t to this enum is well defined even when
// no enumerator has that value. Zero is not an enumerator, so a zero-initialised status is neither
// NEW nor OPENED.
enum class PBEFoodStatus : int32_t {
    NEW = 1,
    OPENED = 2,
};

// Gives generic code the enum's names and its membership test. The specialisation has to be
// visible before EnumTraits<PBEFoodStatus> is first used, which is why it directly follows the
// enum.
template <>
struct EnumTraits<PBEFoodStatus> {
    static constexpr std::string_view kWireName = "PBEFoodStatus";
    static constexpr std::string_view kFullName = "tvrprotocol.PBEFoodStatus";
    // Separates known values from other numbers: 1 and 2 give true, 0 and 3 give false. The test
    // is written out by hand, so a new enumerator has to be added here too or it will be rejected.
    static constexpr bool IsMember(int32_t number) { return number == 1 || number == 2; }
};

// PBCafeGetACK points to PBCafeData and PBCafeBusiness, and PBCafeData to food, equipment and menu
// records, all defined further down; a declared name is enough for a shared_ptr member.
// PBCafeData::Area can't be listed, being nested, so structs that use it must come after
// PBCafeData.
struct PBCafeGetREQ;
struct PBCafeGetACK;
struct PBCafeDataNOTIFY;
struct PBCafeData;
struct PBCafePropertyUpdateNOTIFY;
struct PBLeaveCafeREQ;
struct PBLeaveCafeACK;
struct PBCafeBusinessStatusREQ;
struct PBCafeBusinessStatusACK;
struct PBCafeBusinessStatusNotify;
struct PBCafeOpenNotify;
struct PBCafeMainStatusNotify;
struct PBCafeGetGoldREQ;
struct PBCafeGetGoldACK;
struct PBCafePopularEQR;
struct PBCafePopularACK;
struct PBCafeCustomerPayNotify;
struct PBCafeOrder;
struct PBCafeBusiness;
struct PBCustomerRecord;
struct PBCustomerFood;
struct PBCafeDecorSaveREQ;
struct PBCafeDecorSaveACK;
struct PBCafeReplaceDecorREQ;
struct PBCafeReplaceDecorACK;
struct PBCafeDecorUnlockAreaREQ;
struct PBCafeDecorUnlockAreaACK;
struct PBCafeDecorUnlockPlaceREQ;
struct PBCafeDecorUnlockPlaceACK;
struct PBCafeDecorUnlockNOTIFY;
struct PBCafeOrnamentRecycleNOTIFY;
struct PBCafeEquipment;
struct PBCafeUnlockEquipmentREQ;
struct PBCafeUnlockEquipmentACK;
struct PBCafeUpgradeEquipmentREQ;
struct PBCafeUpgradeEquipmentACK;
struct PBCafeRecipeResearchREQ;
struct PBCafeRecipeResearchACK;
struct PBCafeAccelerateResearchREQ;
struct PBCafeAccelerateResearchACK;
struct PBCafeGetResearchResultREQ;
struct PBCafeGetResearchResultACK;
struct PBCafeFood;
struct PBCafeFoodReadREQ;
struct PBCafeFoodReadACK;
struct PBCafeMenuFood;
struct PBCafeSaveMenuREQ;
struct PBCafeSaveMenuACK;
struct PBRecipeAddNOTIFY;
struct PBRecipeRemoveNOTIFY;
struct PBCafeVisitGetREQ;
struct PBCafeVisitGetACK;
struct PBCafeVisitData;
struct PBInterview;
struct PBInterviewUpdateNOTIFY;

// The cafe's data, entering and leaving

struct PBCafeGetREQ : Message {
    // The request has no parameters, so it can't ask for part of the data or for another player's
    // cafe; PBCafeVisitGetREQ has a uid for that.
    static constexpr std::string_view kWireName = "PBCafeGetREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBCafeGetACK : Message {
    static constexpr std::string_view kWireName = "PBCafeGetACK";

    // This pointer and business are both null at first and neither is marked Required, so test
    // them one by one: having a cafe doesn't imply having a business record.
    std::shared_ptr<PBCafeData> cafe;
    std::shared_ptr<PBCafeBusiness> business;

    using Fields = FieldList<
        Field<1, &PBCafeGetACK::cafe>,
        Field<2, &PBCafeGetACK::business>>;

    std::string_view WireName() const override;
};

// Carries the same PBCafeData as PBCafeGetACK but without the business part, so a handler shared
// by both has to cope with business being unavailable.
struct PBCafeDataNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBCafeDataNOTIFY";

    std::shared_ptr<PBCafeData> cafe;

    using Fields = FieldList<
        Field<1, &PBCafeDataNOTIFY::cafe>>;

    std::string_view WireName() const override;
};

struct PBCafeData : Message {
    // Area stands first because the areas member below uses it, and Place stands first inside Area
    // for the same reason. PBCafeDecorUnlockNOTIFY and PBCafeVisitData reuse Area, so a field
    // added here shows up in those messages as well.
    struct Area : Message {
        struct Place : Message {
            // Spells out the full nesting path with plus signs. Place and Area are short names,
            // and the path keeps their wire names distinct from those of other messages.
            static constexpr std::string_view kWireName = "PBCafeData+Area+Place";

            int32_t id = 0;
            int32_t ornamentId = 0;

            using Fields = FieldList<
                Field<1, &Place::id, Required>,
                Field<2, &Place::ornamentId, Required>>;

            std::string_view WireName() const override;
        };

        static constexpr std::string_view kWireName = "PBCafeData+Area";

        int32_t id = 0;
        // Place ids sit inside an area, and the decoration requests send areaId together with
        // placeId, so don't look up a place by its id alone.
        std::vector<std::shared_ptr<Place>> places;

        using Fields = FieldList<
            Field<1, &Area::id, Required>,
            Field<2, &Area::places>>;

        std::string_view WireName() const override;
    };

    static constexpr std::string_view kWireName = "PBCafeData";

    // Points and level travel as separate members here, and likewise for luxury, delicacy and
    // popularity. Nothing in the struct derives one from the other, so code that changes the
    // points has to update the level itself.
    int32_t experience = 0;
    int32_t level = 0;
    std::vector<int32_t> ownedOrnaments;
    int32_t luxuryExp = 0;
    int32_t luxuryLevel = 0;
    std::vector<std::shared_ptr<Area>> areas;
    // Has no initializer, so it starts in whatever state NullableString's own default gives, and
    // it is marked Required. Set it before sending.
    NullableString name;
    int32_t delicacyExp = 0;
    int32_t delicacyLevel = 0;
    int32_t popularity = 0;
    int32_t popularityLevel = 0;
    // Dishes and menu entries are separate records that share fGroupId. To find the dish behind a
    // menu entry, compare that member; positions in the two lists don't correspond.
    std::vector<std::shared_ptr<PBCafeFood>> foods;
    std::vector<std::shared_ptr<PBCafeEquipment>> equipments;
    std::vector<std::shared_ptr<PBCafeMenuFood>> menu;
    // This member and current_exp aren't marked Required here, although current_gold is in the
    // business status messages. A 0 may therefore mean that the snapshot left it out.
    int32_t current_gold = 0;
    int32_t current_exp = 0;
    // Marked Required, as is operationOccupied, even though the two fields before them are not;
    // being Required doesn't depend on position in the list.
    int32_t peopleUpperBound = 0;
    int32_t operationOccupied = 0;

    using Fields = FieldList<
        Field<1, &PBCafeData::experience, Required>,
        Field<2, &PBCafeData::level, Required>,
        Field<3, &PBCafeData::ownedOrnaments>,
        Field<4, &PBCafeData::luxuryExp, Required>,
        Field<5, &PBCafeData::luxuryLevel, Required>,
        Field<6, &PBCafeData::areas>,
        Field<7, &PBCafeData::name, Required>,
        Field<8, &PBCafeData::delicacyExp, Required>,
        Field<9, &PBCafeData::delicacyLevel, Required>,
        Field<10, &PBCafeData::popularity, Required>,
        Field<11, &PBCafeData::popularityLevel, Required>,
        Field<12, &PBCafeData::foods>,
        Field<13, &PBCafeData::equipments>,
        Field<14, &PBCafeData::menu>,
        Field<15, &PBCafeData::current_gold>,
        Field<16, &PBCafeData::current_exp>,
        Field<17, &PBCafeData::peopleUpperBound, Required>,
        Field<18, &PBCafeData::operationOccupied, Required>>;

    std::string_view WireName() const override;
};

// Carries one id and value pair, so several changed properties need several messages. As val isn't
// marked Required, an unset one reads 0, the same as a property that really dropped to zero.
struct PBCafePropertyUpdateNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBCafePropertyUpdateNOTIFY";

    int32_t id = 0;
    int32_t val = 0;

    using Fields = FieldList<
        Field<1, &PBCafePropertyUpdateNOTIFY::id, Required>,
        Field<2, &PBCafePropertyUpdateNOTIFY::val>>;

    std::string_view WireName() const override;
};

// Neither this request nor its reply has fields, so leaving is signalled by the message type
// alone.
struct PBLeaveCafeREQ : Message {
    static constexpr std::string_view kWireName = "PBLeaveCafeREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBLeaveCafeACK : Message {
    static constexpr std::string_view kWireName = "PBLeaveCafeACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// Business status and income

struct PBCafeBusinessStatusREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeBusinessStatusREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBCafeBusinessStatusACK : Message {
    static constexpr std::string_view kWireName = "PBCafeBusinessStatusACK";

    int32_t opening_time = 0;
    // Number 2 here but 1 in PBCafeBusinessStatusNotify, and 15 in PBCafeData. The shared name
    // doesn't imply a shared number.
    int32_t current_gold = 0;
    int32_t average_revenue = 0;
    int32_t average_customer = 0;
    // The members from here on aren't marked Required, so active reads false and the numbers read
    // 0 if the reply leaves them out.
    int32_t popular_ia = 0;
    bool active = false;
    int32_t current_exp = 0;
    int32_t cur_popular = 0;
    int32_t popular_time = 0;

    using Fields = FieldList<
        Field<1, &PBCafeBusinessStatusACK::opening_time, Required>,
        Field<2, &PBCafeBusinessStatusACK::current_gold, Required>,
        Field<3, &PBCafeBusinessStatusACK::average_revenue, Required>,
        Field<4, &PBCafeBusinessStatusACK::average_customer, Required>,
        Field<5, &PBCafeBusinessStatusACK::popular_ia>,
        Field<6, &PBCafeBusinessStatusACK::active>,
        Field<7, &PBCafeBusinessStatusACK::current_exp>,
        Field<8, &PBCafeBusinessStatusACK::cur_popular>,
        Field<9, &PBCafeBusinessStatusACK::popular_time>>;

    std::string_view WireName() const override;
};

// A smaller companion to PBCafeBusinessStatusACK: it repeats the current gold and experience but
// has no averages or opening time. Code that updates a stored status from it should leave those
// values alone.
struct PBCafeBusinessStatusNotify : Message {
    static constexpr std::string_view kWireName = "PBCafeBusinessStatusNotify";

    int32_t current_gold = 0;
    int32_t current_exp = 0;
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBCafeBusinessStatusNotify::current_gold, Required>,
        Field<2, &PBCafeBusinessStatusNotify::current_exp>,
        Field<3, &PBCafeBusinessStatusNotify::items>>;

    std::string_view WireName() const override;
};

struct PBCafeOpenNotify : Message {
    static constexpr std::string_view kWireName = "PBCafeOpenNotify";

    bool is_open = false;

    using Fields = FieldList<
        Field<1, &PBCafeOpenNotify::is_open, Required>>;

    std::string_view WireName() const override;
};

struct PBCafeMainStatusNotify : Message {
    static constexpr std::string_view kWireName = "PBCafeMainStatusNotify";

    // An unsigned number with no enum behind it, so the type doesn't limit which values can
    // appear.
    uint32_t ret = 0;

    using Fields = FieldList<
        Field<1, &PBCafeMainStatusNotify::ret, Required>>;

    std::string_view WireName() const override;
};

struct PBCafeGetGoldREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeGetGoldREQ";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// Carries no amount, so a receiver can't learn from this reply how much gold was collected;
// PBCafeBusinessStatusNotify is a message that has current_gold.
struct PBCafeGetGoldACK : Message {
    static constexpr std::string_view kWireName = "PBCafeGetGoldACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBCafePopularEQR : Message {
    // The unusual EQR ending appears in the string as well. Renaming the struct leaves the wire
    // name alone, but editing this string changes what WireName() returns.
    static constexpr std::string_view kWireName = "PBCafePopularEQR";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBCafePopularACK : Message {
    static constexpr std::string_view kWireName = "PBCafePopularACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

// Describes one customer's payment with the orders behind it. The gold total and the orders'
// prices are independent members, and nothing here checks that they add up.
struct PBCafeCustomerPayNotify : Message {
    static constexpr std::string_view kWireName = "PBCafeCustomerPayNotify";

    int32_t customerId = 0;
    // A bool, so the evaluation has just two outcomes, and it is marked Required so that false is
    // stated and not assumed.
    bool customer_evaluate = false;
    int32_t customer_gold = 0;
    int32_t customer_exp = 0;
    std::vector<std::shared_ptr<PBCafeOrder>> order;
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBCafeCustomerPayNotify::customerId, Required>,
        Field<2, &PBCafeCustomerPayNotify::customer_evaluate, Required>,
        Field<3, &PBCafeCustomerPayNotify::customer_gold, Required>,
        Field<4, &PBCafeCustomerPayNotify::customer_exp, Required>,
        Field<5, &PBCafeCustomerPayNotify::order>,
        Field<6, &PBCafeCustomerPayNotify::items>>;

    std::string_view WireName() const override;
};

// Resembles PBCustomerFood but uses signed numbers, splits the dish into group and id, and holds a
// price where the other holds money. Converting between them needs care: a signed -1 becomes
// 4294967295 in a uint32_t.
struct PBCafeOrder : Message {
    static constexpr std::string_view kWireName = "PBCafeOrder";

    int32_t group = 0;
    int32_t id = 0;
    int32_t num = 0;
    int32_t price = 0;

    using Fields = FieldList<
        Field<1, &PBCafeOrder::group, Required>,
        Field<2, &PBCafeOrder::id, Required>,
        Field<3, &PBCafeOrder::num, Required>,
        Field<4, &PBCafeOrder::price, Required>>;

    std::string_view WireName() const override;
};

struct PBCafeBusiness : Message {
    static constexpr std::string_view kWireName = "PBCafeBusiness";

    // Both times are unsigned, so subtracting the larger from the smaller wraps around: 5 minus 8
    // gives 4294967293. Compare them before taking a difference.
    uint32_t valid_time = 0;
    uint32_t invalid_time = 0;
    uint32_t income = 0;
    // Starts a tree of two levels: a PBCustomerRecord per entry, and in it a list of
    // PBCustomerFood. Either list may be empty.
    std::vector<std::shared_ptr<PBCustomerRecord>> customer;
    uint32_t exp = 0;
    std::vector<std::shared_ptr<PBItemDis>> items;

    using Fields = FieldList<
        Field<1, &PBCafeBusiness::valid_time, Required>,
        Field<2, &PBCafeBusiness::invalid_time, Required>,
        Field<3, &PBCafeBusiness::income, Required>,
        Field<4, &PBCafeBusiness::customer>,
        Field<5, &PBCafeBusiness::exp>,
        Field<6, &PBCafeBusiness::items>>;

    std::string_view WireName() const override;
};

struct PBCustomerRecord : Message {
    static constexpr std::string_view kWireName = "PBCustomerRecord";

    uint32_t id = 0;
    uint32_t amount = 0;
    // Not marked Required and 0 by default. Nothing in the struct keeps it at or below amount, so
    // check that before subtracting the two.
    uint32_t bad_amount = 0;
    std::vector<std::shared_ptr<PBCustomerFood>> record;

    using Fields = FieldList<
        Field<1, &PBCustomerRecord::id, Required>,
        Field<2, &PBCustomerRecord::amount, Required>,
        Field<3, &PBCustomerRecord::bad_amount>,
        Field<4, &PBCustomerRecord::record>>;

    std::string_view WireName() const override;
};

struct PBCustomerFood : Message {
    static constexpr std::string_view kWireName = "PBCustomerFood";

    uint32_t group = 0;
    uint32_t amount = 0;
    uint32_t money = 0;

    using Fields = FieldList<
        Field<1, &PBCustomerFood::group, Required>,
        Field<2, &PBCustomerFood::amount, Required>,
        Field<3, &PBCustomerFood::money, Required>>;

    std::string_view WireName() const override;
};

// Decoration

struct PBCafeDecorSaveREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeDecorSaveREQ";

    // Area and place together locate the spot, and ornamentId says what goes there. The three are
    // plain int32_t values, so swapping two of them still compiles.
    int32_t areaId = 0;
    int32_t placeId = 0;
    int32_t ornamentId = 0;

    using Fields = FieldList<
        Field<1, &PBCafeDecorSaveREQ::areaId, Required>,
        Field<2, &PBCafeDecorSaveREQ::placeId, Required>,
        Field<3, &PBCafeDecorSaveREQ::ornamentId, Required>>;

    std::string_view WireName() const override;
};

// Repeats the request's three values under the same numbers and has no result code. A receiver can
// apply it from its contents without keeping the request.
struct PBCafeDecorSaveACK : Message {
    static constexpr std::string_view kWireName = "PBCafeDecorSaveACK";

    int32_t areaId = 0;
    int32_t placeId = 0;
    int32_t ornamentId = 0;

    using Fields = FieldList<
        Field<1, &PBCafeDecorSaveACK::areaId, Required>,
        Field<2, &PBCafeDecorSaveACK::placeId, Required>,
        Field<3, &PBCafeDecorSaveACK::ornamentId, Required>>;

    std::string_view WireName() const override;
};

struct PBCafeReplaceDecorREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeReplaceDecorREQ";

    int32_t areaId = 0;
    int32_t placeId = 0;
    int32_t ornamentId = 0;
    // The replaced trio describes a second spot with the same three ids as the first. Keep the
    // order within and between the trios when filling them in, since the types can't tell them
    // apart.
    int32_t replacedAreaId = 0;
    int32_t replacedPlaceId = 0;
    int32_t replacedOrnamentId = 0;

    using Fields = FieldList<
        Field<1, &PBCafeReplaceDecorREQ::areaId, Required>,
        Field<2, &PBCafeReplaceDecorREQ::placeId, Required>,
        Field<3, &PBCafeReplaceDecorREQ::ornamentId, Required>,
        Field<4, &PBCafeReplaceDecorREQ::replacedAreaId, Required>,
        Field<5, &PBCafeReplaceDecorREQ::replacedPlaceId, Required>,
        Field<6, &PBCafeReplaceDecorREQ::replacedOrnamentId, Required>>;

    std::string_view WireName() const override;
};

// Mirrors PBCafeReplaceDecorREQ field for field. As both spots come back, both can be updated from
// the one message; a new field in the request probably needs its counterpart here.
struct PBCafeReplaceDecorACK : Message {
    static constexpr std::string_view kWireName = "PBCafeReplaceDecorACK";

    int32_t areaId = 0;
    int32_t placeId = 0;
    int32_t ornamentId = 0;
    int32_t replacedAreaId = 0;
    int32_t replacedPlaceId = 0;
    int32_t replacedOrnamentId = 0;

    using Fields = FieldList<
        Field<1, &PBCafeReplaceDecorACK::areaId, Required>,
        Field<2, &PBCafeReplaceDecorACK::placeId, Required>,
        Field<3, &PBCafeReplaceDecorACK::ornamentId, Required>,
        Field<4, &PBCafeReplaceDecorACK::replacedAreaId, Required>,
        Field<5, &PBCafeReplaceDecorACK::replacedPlaceId, Required>,
        Field<6, &PBCafeReplaceDecorACK::replacedOrnamentId, Required>>;

    std::string_view WireName() const override;
};

struct PBCafeDecorUnlockAreaREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeDecorUnlockAreaREQ";

    int32_t areaId = 0;

    using Fields = FieldList<
        Field<1, &PBCafeDecorUnlockAreaREQ::areaId, Required>>;

    std::string_view WireName() const override;
};

// Says nothing about which area was unlocked, unlike PBCafeDecorSaveACK, which returns its ids.
// The resulting Area record has a place in PBCafeDecorUnlockNOTIFY.
struct PBCafeDecorUnlockAreaACK : Message {
    static constexpr std::string_view kWireName = "PBCafeDecorUnlockAreaACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBCafeDecorUnlockPlaceREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeDecorUnlockPlaceREQ";

    int32_t areaId = 0;
    // Needs areaId beside it, matching the way places are stored inside an Area.
    int32_t placeId = 0;

    using Fields = FieldList<
        Field<1, &PBCafeDecorUnlockPlaceREQ::areaId, Required>,
        Field<2, &PBCafeDecorUnlockPlaceREQ::placeId, Required>>;

    std::string_view WireName() const override;
};

// Empty like the area reply, so a sender with several unlock requests under way can't tell from
// the contents which one is answered.
struct PBCafeDecorUnlockPlaceACK : Message {
    static constexpr std::string_view kWireName = "PBCafeDecorUnlockPlaceACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBCafeDecorUnlockNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBCafeDecorUnlockNOTIFY";

    int32_t flag = 0;
    // The full Area with its list of places, not just an id. It isn't marked Required and starts
    // null, so flag can arrive without it and has to be handled on its own.
    std::shared_ptr<PBCafeData::Area> area;

    using Fields = FieldList<
        Field<1, &PBCafeDecorUnlockNOTIFY::flag, Required>,
        Field<2, &PBCafeDecorUnlockNOTIFY::area>>;

    std::string_view WireName() const override;
};

struct PBCafeOrnamentRecycleNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBCafeOrnamentRecycleNOTIFY";

    // A list in spite of its singular name. It holds ornament ids without area or place, so a
    // receiver that must clear their spots has to find them in its own copy of the areas.
    std::vector<int32_t> ornamentId;

    using Fields = FieldList<
        Field<1, &PBCafeOrnamentRecycleNOTIFY::ornamentId>>;

    std::string_view WireName() const override;
};

// Equipment and research

struct PBCafeEquipment : Message {
    static constexpr std::string_view kWireName = "PBCafeEquipment";

    // The requests below address equipment by this group id and not by equipmentId, so this is the
    // member to look records up by when applying a reply.
    int32_t eGroupId = 0;
    int32_t equipmentId = 0;
    // Not marked Required, and neither is endTimestamp, so a record without research can leave
    // both at 0. There is one slot for a recipe, which means one equipment record describes at
    // most one research at a time.
    int32_t recipeId = 0;
    uint32_t endTimestamp = 0;

    using Fields = FieldList<
        Field<1, &PBCafeEquipment::eGroupId, Required>,
        Field<2, &PBCafeEquipment::equipmentId, Required>,
        Field<3, &PBCafeEquipment::recipeId>,
        Field<4, &PBCafeEquipment::endTimestamp>>;

    std::string_view WireName() const override;
};

struct PBCafeUnlockEquipmentREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeUnlockEquipmentREQ";

    int32_t eGroupId = 0;

    using Fields = FieldList<
        Field<1, &PBCafeUnlockEquipmentREQ::eGroupId, Required>>;

    std::string_view WireName() const override;
};

// The unlock, upgrade and research replies share this shape: one PBCafeEquipment holding the state
// after the action. The record can replace the stored one with the same eGroupId, but the pointer
// may be null and has to be tested first.
struct PBCafeUnlockEquipmentACK : Message {
    static constexpr std::string_view kWireName = "PBCafeUnlockEquipmentACK";

    std::shared_ptr<PBCafeEquipment> equipment;

    using Fields = FieldList<
        Field<1, &PBCafeUnlockEquipmentACK::equipment>>;

    std::string_view WireName() const override;
};

// Names no target level or equipmentId, so the sender can't choose what the upgrade leads to; that
// comes back in the reply's equipment record.
struct PBCafeUpgradeEquipmentREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeUpgradeEquipmentREQ";

    int32_t eGroupId = 0;

    using Fields = FieldList<
        Field<1, &PBCafeUpgradeEquipmentREQ::eGroupId, Required>>;

    std::string_view WireName() const override;
};

struct PBCafeUpgradeEquipmentACK : Message {
    static constexpr std::string_view kWireName = "PBCafeUpgradeEquipmentACK";

    std::shared_ptr<PBCafeEquipment> equipment;

    using Fields = FieldList<
        Field<1, &PBCafeUpgradeEquipmentACK::equipment>>;

    std::string_view WireName() const override;
};

// Pairs the equipment with the recipe to research. The later steps, accelerating and fetching the
// result, send just eGroupId, because the recipe is then held in the equipment record.
struct PBCafeRecipeResearchREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeRecipeResearchREQ";

    int32_t eGroupId = 0;
    int32_t recipeId = 0;

    using Fields = FieldList<
        Field<1, &PBCafeRecipeResearchREQ::eGroupId, Required>,
        Field<2, &PBCafeRecipeResearchREQ::recipeId, Required>>;

    std::string_view WireName() const override;
};

struct PBCafeRecipeResearchACK : Message {
    static constexpr std::string_view kWireName = "PBCafeRecipeResearchACK";

    std::shared_ptr<PBCafeEquipment> equipment;

    using Fields = FieldList<
        Field<1, &PBCafeRecipeResearchACK::equipment>>;

    std::string_view WireName() const override;
};

// Carries no amount of time or cost, so the request can't express a partial speed-up.
struct PBCafeAccelerateResearchREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeAccelerateResearchREQ";

    int32_t eGroupId = 0;

    using Fields = FieldList<
        Field<1, &PBCafeAccelerateResearchREQ::eGroupId, Required>>;

    std::string_view WireName() const override;
};

struct PBCafeAccelerateResearchACK : Message {
    static constexpr std::string_view kWireName = "PBCafeAccelerateResearchACK";

    // endTimestamp in this record is where a changed finishing time can be read; the reply has no
    // separate field for it.
    std::shared_ptr<PBCafeEquipment> equipment;

    using Fields = FieldList<
        Field<1, &PBCafeAccelerateResearchACK::equipment>>;

    std::string_view WireName() const override;
};

struct PBCafeGetResearchResultREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeGetResearchResultREQ";

    int32_t eGroupId = 0;

    using Fields = FieldList<
        Field<1, &PBCafeGetResearchResultREQ::eGroupId, Required>>;

    std::string_view WireName() const override;
};

// Returns the equipment record and not the finished dish, so a PBCafeFood can't be read from this
// reply.
struct PBCafeGetResearchResultACK : Message {
    static constexpr std::string_view kWireName = "PBCafeGetResearchResultACK";

    std::shared_ptr<PBCafeEquipment> equipment;

    using Fields = FieldList<
        Field<1, &PBCafeGetResearchResultACK::equipment>>;

    std::string_view WireName() const override;
};

// Dishes, the sell menu and recipes

struct PBCafeFood : Message {
    static constexpr std::string_view kWireName = "PBCafeFood";

    // Identifies the dish's group and is the member PBCafeMenuFood refers to; foodId is a separate
    // number, so don't use one in place of the other.
    int32_t fGroupId = 0;
    int32_t foodId = 0;
    int32_t proficiency = 0;
    int32_t madeTimes = 0;
    // The same default is written twice, here and as Default<PBEFoodStatus::NEW> in Fields. Change
    // both together, or a freshly built object and the field's declared default will disagree.
    PBEFoodStatus status = PBEFoodStatus::NEW;

    using Fields = FieldList<
        Field<1, &PBCafeFood::fGroupId, Required>,
        Field<2, &PBCafeFood::foodId, Required>,
        Field<3, &PBCafeFood::proficiency>,
        Field<4, &PBCafeFood::madeTimes>,
        Field<5, &PBCafeFood::status, Default<PBEFoodStatus::NEW>>>;

    std::string_view WireName() const override;
};

// Sends whole PBCafeFood records instead of bare ids, so fGroupId and foodId have to be filled in
// for each dish, as both are marked Required.
struct PBCafeFoodReadREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeFoodReadREQ";

    std::vector<std::shared_ptr<PBCafeFood>> foods;

    using Fields = FieldList<
        Field<1, &PBCafeFoodReadREQ::foods>>;

    std::string_view WireName() const override;
};

// Gives no list of accepted dishes, so unlike PBCafeSaveMenuACK it can't report that some entries
// failed.
struct PBCafeFoodReadACK : Message {
    static constexpr std::string_view kWireName = "PBCafeFoodReadACK";

    using Fields = FieldList<>;

    std::string_view WireName() const override;
};

struct PBCafeMenuFood : Message {
    static constexpr std::string_view kWireName = "PBCafeMenuFood";

    int32_t fGroupId = 0;
    // Not marked Required, so an entry that gives just fGroupId reads type 0.
    int32_t type = 0;

    using Fields = FieldList<
        Field<1, &PBCafeMenuFood::fGroupId, Required>,
        Field<2, &PBCafeMenuFood::type>>;

    std::string_view WireName() const override;
};

// Carries a list of entries with no add or remove markers, and an empty list can be built just as
// well as a full one.
struct PBCafeSaveMenuREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeSaveMenuREQ";

    std::vector<std::shared_ptr<PBCafeMenuFood>> menu;

    using Fields = FieldList<
        Field<1, &PBCafeSaveMenuREQ::menu>>;

    std::string_view WireName() const override;
};

struct PBCafeSaveMenuACK : Message {
    static constexpr std::string_view kWireName = "PBCafeSaveMenuACK";

    // Failures and successes come back in separate lists, so a save may partly succeed. With three
    // entries sent, one could be in failed and two in succeed; read both lists before treating the
    // menu as saved.
    std::vector<std::shared_ptr<PBCafeMenuFood>> failed;
    std::vector<std::shared_ptr<PBCafeMenuFood>> succeed;

    using Fields = FieldList<
        Field<1, &PBCafeSaveMenuACK::failed>,
        Field<2, &PBCafeSaveMenuACK::succeed>>;

    std::string_view WireName() const override;
};

struct PBRecipeAddNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBRecipeAddNOTIFY";

    int32_t id = 0;
    // Optional and false by default, so a receiver that sees false can't tell whether the sender
    // set it.
    bool tipFlag = false;

    using Fields = FieldList<
        Field<1, &PBRecipeAddNOTIFY::id, Required>,
        Field<2, &PBRecipeAddNOTIFY::tipFlag>>;

    std::string_view WireName() const override;
};

// The single field is numbered 2, not 1, and PBRecipeAddNOTIFY uses 1 for its id. Numbers are
// given explicitly and needn't start at 1, so don't renumber this one to match its neighbour.
struct PBRecipeRemoveNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBRecipeRemoveNOTIFY";

    int32_t id = 0;

    using Fields = FieldList<
        Field<2, &PBRecipeRemoveNOTIFY::id, Required>>;

    std::string_view WireName() const override;
};

// Visits to another player's cafe

struct PBCafeVisitGetREQ : Message {
    static constexpr std::string_view kWireName = "PBCafeVisitGetREQ";

    // Marked Required and without an initializer, so the caller has to supply it. In the reply the
    // uid has an initializer and is optional.
    NullableString uid;
    NullableString sceneFrom = "";

    using Fields = FieldList<
        Field<1, &PBCafeVisitGetREQ::uid, Required>,
        Field<2, &PBCafeVisitGetREQ::sceneFrom>>;

    std::string_view WireName() const override;
};

// Returns uid and sceneFrom next to the data, so a reply can be tied to the visit that asked for
// it. Neither is marked Required, so allow for a reply that lacks them.
struct PBCafeVisitGetACK : Message {
    static constexpr std::string_view kWireName = "PBCafeVisitGetACK";

    NullableString uid = "";
    // Null until set and not marked Required; test it before showing the cafe, even if uid is
    // filled in.
    std::shared_ptr<PBCafeVisitData> cafe;
    NullableString sceneFrom = "";

    using Fields = FieldList<
        Field<1, &PBCafeVisitGetACK::uid>,
        Field<2, &PBCafeVisitGetACK::cafe>,
        Field<3, &PBCafeVisitGetACK::sceneFrom>>;

    std::string_view WireName() const override;
};

// A reduced view of a cafe for visitors: it reuses PBCafeData::Area for the decoration but has no
// dishes, equipment, menu or gold. None of its fields is marked Required, so a sparse record reads
// as zeros, false flags and empty lists.
struct PBCafeVisitData : Message {
    static constexpr std::string_view kWireName = "PBCafeVisitData";

    std::vector<std::shared_ptr<PBCafeData::Area>> areas;
    // The level members end in Lv here and in Level in PBCafeData, and their numbers differ too:
    // delicacyLv is 2 while delicacyLevel is 9. Copy them by name, member by member.
    int32_t delicacyLv = 0;
    int32_t popularityLv = 0;
    int32_t luxuryLv = 0;
    int32_t cafeLv = 0;
    bool liked = false;
    NullableString userName = "";
    // Uses PBItem, not the PBItemDis found in the items lists, and it may be null, so check it
    // before reading the card.
    std::shared_ptr<PBItem> prayCard;
    bool isPrayForFree = false;
    int32_t likeAndPrayTimes = 0;
    int32_t prayForFreeTimes = 0;

    using Fields = FieldList<
        Field<1, &PBCafeVisitData::areas>,
        Field<2, &PBCafeVisitData::delicacyLv>,
        Field<3, &PBCafeVisitData::popularityLv>,
        Field<4, &PBCafeVisitData::luxuryLv>,
        Field<5, &PBCafeVisitData::cafeLv>,
        Field<6, &PBCafeVisitData::liked>,
        Field<7, &PBCafeVisitData::userName>,
        Field<8, &PBCafeVisitData::prayCard>,
        Field<9, &PBCafeVisitData::isPrayForFree>,
        Field<10, &PBCafeVisitData::likeAndPrayTimes>,
        Field<11, &PBCafeVisitData::prayForFreeTimes>>;

    std::string_view WireName() const override;
};

// Neither field is marked Required, id included, so a record with nothing set is possible and
// reads 0 for both.
struct PBInterview : Message {
    static constexpr std::string_view kWireName = "PBInterview";

    int32_t id = 0;
    int32_t interviewVal = 0;

    using Fields = FieldList<
        Field<1, &PBInterview::id>,
        Field<2, &PBInterview::interviewVal>>;

    std::string_view WireName() const override;
};

struct PBInterviewUpdateNOTIFY : Message {
    static constexpr std::string_view kWireName = "PBInterviewUpdateNOTIFY";

    // Holds a list in spite of its singular name, so one message can update several interviews. An
    // empty list is possible as well.
    std::vector<std::shared_ptr<PBInterview>> interview;

    using Fields = FieldList<
        Field<1, &PBInterviewUpdateNOTIFY::interview>>;

    std::string_view WireName() const override;
};

}  // namespace tvrprotocol
