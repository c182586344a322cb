/*
 * Tests the star bar's fill and two binders that look up their nodes by name in a tree of game
 * objects. The fill is a static calculation checked from a table. The binder tests build trees
 * with NodeUnder, pass them to a constructor and read the resulting fields, so lookup has to be
 * complete once construction ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/stage/StageMap_Nodes.h"
#include "support/EngineFixture.h"

namespace {

using client::StageMap_SingleMapNode;
using client::StageMap_UI_ChestNode;
using engine::GameObject;

class StageMapNodesTest : public testsupport::EngineTest {
protected:
    // A null parent leaves the new node as a root. Call order matters to the callers, since it
    // decides which of two nodes with one name was added first.
    static GameObject* NodeUnder(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
};

TEST_F(StageMapNodesTest, EachOfTheFirstThreeThresholdsOwnsAThirdOfTheStarBar) {
    using V = std::vector<uint32_t>;
    struct Case {
        uint32_t stars;
        V rewards, thresholds;
        float bar;
    };
    // Stars fill each third in proportion between neighbouring thresholds: 15 stars pass 10 (one
    // third) and cover half of the way to 20 (another sixth), giving 0.5.
    const std::vector<Case> cases = {
        {15, {1, 2, 3}, {10, 20, 30}, 0.5f},
        {10, {1, 2, 3}, {10, 20, 30}, 1.0f / 3.0f},
        {5, {1, 2, 3}, {10, 20, 30}, 5.0f / 10.0f / 3.0f},
        {30, {1, 2, 3}, {10, 20, 30}, 1.0f},
        {45, {1, 2, 3}, {10, 20, 30}, 1.0f},
        {0, {1, 2, 3}, {10, 20, 30}, 0.0f},
        {15, {1, 2}, {10, 20, 30}, 0.0f},                // lists of different lengths
        {99, {1, 2, 3, 4}, {10, 20, 30, 40}, 1.0f},      // a fourth threshold is not drawn
        {25, {1, 2}, {10, 20}, 2.0f / 3.0f},             // two chests fill two thirds at most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, " + std::to_string(c.thresholds.size()) + " thresholds");
        EXPECT_FLOAT_EQ(StageMap_UI_ChestNode::StarProgress(c.stars, c.rewards, c.thresholds), c.bar);
    }
}

TEST_F(StageMapNodesTest, StageNodesAreKeyedByTheNumberAfterTheirNameAndTheFirstOfANumberStays) {
    GameObject* holder = NodeUnder(nullptr, "UILevel_Stage1");
    NodeUnder(holder, "TransitionPage");
    GameObject* root = NodeUnder(nullptr, "MapRoot_10");
    GameObject* map = NodeUnder(root, "Map");
    GameObject* first = NodeUnder(map, "LevelNode1");
    GameObject* two = NodeUnder(map, "LevelNode2");
    // None of these may add a key: no number, a letter for a number, a repeat of 2, and a name
    // that merely contains the prefix.
    for (const char* name : {"LevelNode", "LevelNodeA", "LevelNode2", "XLevelNode3", "Decor"}) NodeUnder(map, name);
    GameObject* twelve = NodeUnder(map, "LevelNode12");
    // An inactive node must still be bound, and its key is the whole number 12, not a single
    // digit.
    twelve->SetActive(false);
    NodeUnder(NodeUnder(root, "BgIcon"), "LevelNode7");  // not a direct child of "Map"

    StageMap_SingleMapNode bound(holder, root);
    ASSERT_NE(bound.TransitionPage.get(), nullptr);
    EXPECT_EQ(bound.Map.get(), map);
    EXPECT_EQ(bound.Mask.get(), nullptr);
    std::vector<std::pair<int32_t, GameObject*>> keys;
    for (auto& [k, node] : bound.stageMapNodeDict) keys.emplace_back(k, node.get());
    // The comparison depends on order, so iteration has to yield 1, 2, 12.
    EXPECT_EQ(keys, (std::vector<std::pair<int32_t, GameObject*>>{{1, first}, {2, two}, {12, twelve}}));

    bound.SetAllActiveFalse();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(two->activeSelf());

    // Without a map root there is nothing to key, and construction still succeeds.
    StageMap_SingleMapNode holderOnly(holder);
    EXPECT_TRUE(holderOnly.stageMapNodeDict.empty());
    EXPECT_EQ(holderOnly.Map.get(), nullptr);
}

TEST_F(StageMapNodesTest, ABinderOverNoNodeSaysSoTwiceAndBindsNothing) {
    // Cleared so that the count of exactly two covers this constructor alone.
    ClearConsole();
    StageMap_UI_ChestNode chests(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Create_Script_Name gameObject is null"), 2);
    EXPECT_EQ(chests.ChestIcon_1.get(), nullptr);
}

}  // namespace
