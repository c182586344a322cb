#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/EngineFixture.h"
#include "ui/GameActor.h"

namespace client {

class VisibilityActor : public GameActor {
public:
    using GameActor::GameActor;
    void OnSelfVisible(bool isActive) override {
        GameActor::OnSelfVisible(isActive);
        seen.push_back(isActive);
    }
    std::vector<bool> seen;
};

}  // namespace client

namespace {

using namespace client;
using engine::GameObject;

class Tag : public engine::Component {};

GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

using GameActorTest = testsupport::EngineTest;

TEST_F(GameActorTest, LookupsFollowTheirOwnOrders) {
    // Root { A { Item }, B { Item (tagged, inactive) } }
    GameObject* root = GameObject::Create("Root");
    GameObject* a = Child(root, "A");
    GameObject* first = Child(a, "Item");
    GameObject* b = Child(root, "B");
    GameObject* second = Child(b, "Item");
    second->AddComponent<Tag>();
    second->SetActive(false);
    GameActor actor(root);
    // Hierarchy order: the first Item has no Tag, so none.
    EXPECT_EQ(actor.GetComponent<Tag>("Item"), nullptr);
    EXPECT_EQ(actor.GetComponent<Tag>("Missing"), nullptr);
    // Children from the last: B's Item wins over A's.
    EXPECT_EQ(GameActor::FindChildTransform(root->transform(), "Item"), second->transform());
    EXPECT_EQ(GameActor::FindChildTransform(a->transform(), "Item"), first->transform());
    EXPECT_EQ(GameActor::FindChildTransform(root->transform(), "Root"), nullptr);  // the node itself is not tested
    Tag* added = actor.AddComponentIfNotExist<Tag>(first);
    EXPECT_EQ(actor.AddComponentIfNotExist<Tag>(first), added);
    EXPECT_EQ(actor.GetComponent<Tag>("Item"), added);
}

TEST_F(GameActorTest, IdentityVisibilityAndDestruction) {
    GameObject* root = GameObject::Create("Cell");
    VisibilityActor actor(root);
    VisibilityActor other(GameObject::Create("Other"));
    EXPECT_TRUE(std::regex_match(actor.GetGUID(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_NE(actor.GetGUID(), other.GetGUID());
    EXPECT_EQ(actor.GetParent(), root);
    actor.SetActive(false);
    EXPECT_FALSE(root->activeSelf());
    actor.Destory();
    EXPECT_EQ(actor.GetParent(), nullptr);
    actor.SetActive(true);  // without a root only the hook runs
    EXPECT_EQ(actor.seen, (std::vector<bool>{false, true}));
    engine::Ref<GameObject> ref(root);
    EXPECT_TRUE(ref);  // destroyed at the end of the frame
    Frames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
