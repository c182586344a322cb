// The key table: derived from the list of types by sorting their full names, it must agree
// key by key with the order that other implementations of the protocol use.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "protocol/ProtocolTypes.h"
#include "protocol/TovarinProtoSerializer.h"
#include "PublishedKeyOrder.h"

using namespace tvrprotocol;
using protocoltest::PUBLISHED_KEY_ORDER;

namespace {

// Checks the serializer's key table from several sides: against a published list, against single
// pinned rows, and against the C++ type lists. Most tests walk the keys from 0 to TYPE_COUNT - 1
// and look at the names the table gives back. Since a key is a position in that order, adding,
// removing or renaming a type can shift the keys after it, and these tests show where.
TEST(KeyTable, HoldsAllTypesInThePublishedOrder) {
    ASSERT_EQ(std::size(PUBLISHED_KEY_ORDER), 953u);
    ASSERT_EQ(TovarinProtoSerializer::TYPE_COUNT, 953);
    std::set<std::string_view> seen;
    for (int32_t key = 0; key < TovarinProtoSerializer::TYPE_COUNT; ++key) {
        EXPECT_EQ(TovarinProtoSerializer::FullName(key), PUBLISHED_KEY_ORDER[key]) << "key " << key;
        // insert reports false in its second member when the name was already present, which
        // catches one name under two keys.
        EXPECT_TRUE(seen.insert(TovarinProtoSerializer::FullName(key)).second) << "twice: " << key;
        EXPECT_EQ(TovarinProtoSerializer::KeyOfWireName(TovarinProtoSerializer::WireName(key)), key);
    }
    // Keys just outside the range on either side give an empty name instead of failing.
    EXPECT_TRUE(TovarinProtoSerializer::FullName(-1).empty());
    EXPECT_TRUE(TovarinProtoSerializer::FullName(953).empty());
}

TEST(KeyTable, TellingRows) {
    struct Row {
        int32_t key;
        const char* name;
    };
    // The rows pin the places where the sort rule matters. '+' comes before letters, so
    // BattleRequest+TeamInfo (59) precedes BattleRequestACK (60). Letter case decides only between
    // names otherwise equal: logout stands at 260, ahead of the PB names, and XinfaBag comes
    // directly before XinFaBag.
    const Row rows[] = {
        {0, "DoTween.Battle.AnimationCurveKeyframe"},
        {2, "DoTween.Battle.DoTweenCell"},
        {3, "DoTween.Battle.DoTweenData"},
        {4, "DoTween.Battle.TweenType"},
        {5, "tvrprotocol.ActivityAssistFriends"},
        {6, "tvrprotocol.ActivityAssistFriendsACK"},
        {7, "tvrprotocol.ActivityAssistFriendsACK+Ally"},
        {8, "tvrprotocol.ActivityAssistFriendsACK+Ally+Character"},
        {58, "tvrprotocol.BattleRequest"},
        {59, "tvrprotocol.BattleRequest+TeamInfo"},
        {60, "tvrprotocol.BattleRequestACK"},
        {260, "tvrprotocol.logout"},
        {347, "tvrprotocol.PBCafeData"},
        {348, "tvrprotocol.PBCafeData+Area"},
        {349, "tvrprotocol.PBCafeData+Area+Place"},
        {441, "tvrprotocol.PBE_CardOperation"},
        {442, "tvrprotocol.PBE_DrawType"},
        {443, "tvrprotocol.PBEFoodStatus"},
        {454, "tvrprotocol.PBErrMsg"},
        {540, "tvrprotocol.PBHeader"},
        {558, "tvrprotocol.PBItemSetAttrREQ"},
        {559, "tvrprotocol.PBVelMoOrderNOTIFY"},
        {560, "tvrprotocol.PBLeaveCafeACK"},
        {606, "tvrprotocol.PBNetMsg"},
        {628, "tvrprotocol.PBPlayMode"},
        {723, "tvrprotocol.PBUpdateResourceNOTIFY"},
        {724, "tvrprotocol.PBVipDataNOTIFY"},
        {768, "tvrprotocol.PBWeiBoType"},
        {934, "tvrprotocol.XinfaBag"},
        {935, "tvrprotocol.XinFaBag"},
        {952, "tvrprotocol.XinfaUseACK"},
    };
    for (const auto& row : rows) EXPECT_EQ(TovarinProtoSerializer::FullName(row.key), row.name) << row.key;
    // Looking a key up by C++ type must agree with the rows above, also for two types whose names
    // differ only in letter case.
    EXPECT_EQ(GetKey<XinfaBag>(), 934);
    EXPECT_EQ(GetKey<XinFaBag>(), 935);
    EXPECT_EQ(GetKey<PBVelMoOrderNOTIFY>(), 559);
    EXPECT_EQ(GetKey<PBPlayMode>(), 628);
}

TEST(KeyTable, TheSevenEnumerations) {
    std::vector<int32_t> keys;
    for (int32_t key = 0; key < TovarinProtoSerializer::TYPE_COUNT; ++key) {
        if (TovarinProtoSerializer::IsEnumeration(key)) keys.push_back(key);
    }
    // The keys were collected in ascending order, so the comparison is exact: an extra enumeration
    // fails as surely as a lost one.
    EXPECT_EQ(keys, (std::vector<int32_t>{4, 441, 442, 443, 497, 628, 768}));
}

TEST(KeyTable, NestedTypesFollowTheirParentDirectly) {
    int nested = 0;
    for (int32_t key = 0; key < TovarinProtoSerializer::TYPE_COUNT; ++key) {
        const std::string_view name = TovarinProtoSerializer::FullName(key);
        // The last plus gives the immediate parent: for PBCafeData+Area+Place that is
        // PBCafeData+Area, not PBCafeData.
        const size_t plus = name.rfind('+');
        if (plus == std::string_view::npos) continue;
        ++nested;
        const std::string_view parent = name.substr(0, plus);
        int32_t parentKey = key - 1;
        // Between a type and its parent stand only the parent's other descendants.
        while (parentKey >= 0 && TovarinProtoSerializer::FullName(parentKey) != parent) {
            const std::string_view between = TovarinProtoSerializer::FullName(parentKey);
            // The added plus matters: without it a type that merely begins with the parent's name,
            // as BattleRequestACK does with BattleRequest, would pass as a descendant.
            ASSERT_EQ(between.substr(0, parent.size() + 1), std::string(parent) + "+") << name;
            --parentKey;
        }
        // The walk ends at -1 when no type bears the parent's name.
        ASSERT_GE(parentKey, 0) << name;
    }
    // Without a fixed count the loop would pass even if no name contained a plus.
    EXPECT_EQ(nested, 54);
}

template <class T>
std::string_view WireNameOf() {
    // An enum cannot carry a static member, so its wire name comes from a traits class.
    if constexpr (std::is_enum_v<T>) {
        return EnumTraits<T>::kWireName;
    } else {
        return T::kWireName;
    }
}

template <class... T>
void ExpectListedTypesHaveKeys(std::set<int32_t>& keys, TypeList<T...>) {
    // The pack expands to one key and name pair per type, so the checks can run in an ordinary
    // loop.
    const std::pair<int32_t, std::string_view> listed[] = {{GetKey<T>(), WireNameOf<T>()}...};
    for (const auto& [key, wireName] : listed) {
        EXPECT_GE(key, 0) << wireName;
        EXPECT_EQ(TovarinProtoSerializer::WireName(key), wireName);
        keys.insert(key);
    }
}

TEST(KeyTable, EveryListedTypeHasItsOwnKey) {
    std::set<int32_t> keys;
    ExpectListedTypesHaveKeys(keys, TweenTypes{});
    ExpectListedTypesHaveKeys(keys, ProtocolTypes{});
    // As a set drops duplicates, 953 distinct keys mean that no two listed types share one, within
    // a list or across both.
    EXPECT_EQ(keys.size(), 953u);
}

}  // namespace
