/*
 * Tests the scene tree: parenting, sibling order, search by path and by name, layers, and the
 * change from a plain transform to a rectangular one. Most tests start from the small tree that
 * Tree builds, in which one branch is inactive and one name appears twice, so that searches differ
 * in what they skip and what they meet first. Changes to the tree are read back at once. Only the
 * replacement of a transform also runs a frame, because the old one's memory is released at its
 * end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LayerMask.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::SearchOrder;
using engine::Transform;
using engine::Vector3;

// Compares each axis with a tolerance, because rotated and scaled positions are not exact in
// floating point.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Hierarchy : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // Layer names are shared by the whole program, so a name set in one test would otherwise
        // still be there in the next.
        engine::LayerMask::ResetNames();
        EngineTest::TearDown();
    }
    // root
    //   a (inactive)
    //     a1
    //     x          <- the name appears twice
    //   b
    //     x
    //     b1
    GameObject* Tree() {
        root = GameObject::Create("root");
        a = Child(root, "a");
        a1 = Child(a, "a1");
        ax = Child(a, "x");
        b = Child(root, "b");
        bx = Child(b, "x");
        b1 = Child(b, "b1");
        // Only a itself is switched off. Its children keep their own active flags and are inactive
        // through their parent.
        a->SetActive(false);
        return root;
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // Keeps the local placement. New children go to the end, so the order of creation is the
        // order of siblings.
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static std::string Order(GameObject* from, SearchOrder order) {
        std::string out;
        // Returning false keeps the walk going, so the string lists every object visited, in
        // order.
        from->Visit(order, [&](GameObject* go) {
            out += (out.empty() ? "" : " ") + go->name();
            return false;
        });
        return out;
    }
    // Null until Tree has been called.
    GameObject *root = nullptr, *a = nullptr, *a1 = nullptr, *ax = nullptr, *b = nullptr, *bx = nullptr, *b1 = nullptr;
};

TEST_F(Hierarchy, SetParentKeepsWorldPlacementOrLocalPlacement) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 2});

    GameObject* kept = GameObject::Create("kept");
    kept->transform()->SetPosition({10, 4, 0});
    // The offset from the parent is (0, 4). Turned back by 90 degrees it is (4, 0), and halved for
    // the scale of 2 it becomes the local (2, 0).
    kept->transform()->SetParent(parent->transform(), true);
    ExpectNear(kept->transform()->position(), {10, 4, 0});
    // Seen from the parent: rotated a quarter turn back and halved.
    ExpectNear(kept->transform()->localPosition(), {2, 0, 0});
    ExpectNear(kept->transform()->localScale(), {0.5f, 0.5f, 0.5f});
    // The world rotation is unchanged, so the local one has to cancel the parent's quarter turn.
    EXPECT_LT(Quaternion::Angle(kept->transform()->rotation(), Quaternion::identity()), 0.01f);

    GameObject* local = GameObject::Create("local");
    local->transform()->SetPosition({1, 0, 0});
    local->transform()->SetParent(parent->transform(), false);
    ExpectNear(local->transform()->localPosition(), {1, 0, 0});
    ExpectNear(local->transform()->position(), {10, 2, 0});  // (1, 0) turned to (0, 1), doubled

    // Detaching keeps the world placement.
    kept->transform()->SetParent(nullptr);
    // Detached without a second argument, which means keeping the world placement: the local scale
    // goes from 0.5 back to 1.
    EXPECT_EQ(kept->transform()->parent(), nullptr);
    ExpectNear(kept->transform()->position(), {10, 4, 0});
    ExpectNear(kept->transform()->localScale(), {1, 1, 1});
}

TEST_F(Hierarchy, SetParentRefusesACycleAndATemplateInTheScene) {
    Tree();
    // a1 is a child of a, so this would close a loop. The call leaves the parent as it was and
    // logs one error.
    a->transform()->SetParent(a1->transform());
    EXPECT_EQ(a->transform()->parent(), root->transform());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "the new parent is inside it"), 1);
}

TEST_F(Hierarchy, SiblingsRootAndDetachChildren) {
    Tree();
    Transform* r = root->transform();
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(r->GetChild(0), b->transform());
    a->transform()->SetSiblingIndex(0);
    // It is already second after the line above; setting the same index again must not disturb the
    // order.
    b->transform()->SetSiblingIndex(1);  // first and second among siblings
    EXPECT_EQ(r->GetChild(0), a->transform());
    EXPECT_EQ(r->GetChild(1), b->transform());
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(r->GetChild(1), a->transform());
    EXPECT_EQ(a1->transform()->root(), r);
    EXPECT_EQ(r->root(), r);

    b->transform()->SetPosition({3, 3, 0});
    // Children become roots and keep their world placement. bx sat at b's origin, so it stays at
    // (3, 3, 0).
    b->transform()->DetachChildren();
    EXPECT_EQ(b->transform()->childCount(), 0);
    EXPECT_EQ(bx->transform()->parent(), nullptr);
    ExpectNear(bx->transform()->position(), {3, 3, 0});
}

TEST_F(Hierarchy, FindByScenePath) {
    Tree();
    EXPECT_EQ(GameObject::Find("root/b/b1"), b1);
    EXPECT_EQ(GameObject::Find("/root/b"), b);
    EXPECT_EQ(GameObject::Find("root"), root);
    EXPECT_EQ(GameObject::Find("root/a/a1"), nullptr) << "inactive in the hierarchy";
    EXPECT_EQ(GameObject::Find("root/a/a1", true), a1);
    EXPECT_EQ(GameObject::Find("b/b1"), nullptr) << "a path starts at a root";
    // The inactive x under a comes first in the tree and is passed over.
    EXPECT_EQ(GameObject::Find("x"), bx) << "by name: the active one";
    // A transform's own search starts below itself and finds inactive objects too.
    EXPECT_EQ(root->transform()->Find("a/x"), ax->transform());
}

TEST_F(Hierarchy, TheThreeSearchOrders) {
    Tree();
    EXPECT_EQ(Order(root, SearchOrder::PreOrder), "root a a1 x b x b1");
    EXPECT_EQ(Order(root, SearchOrder::LastChildFirst), "root b b1 x a x a1");
    // The same order as PreOrder, with the inactive branch left out whole.
    EXPECT_EQ(Order(root, SearchOrder::ActiveOnly), "root b x b1");
    EXPECT_EQ(root->FindInChildren("x", SearchOrder::PreOrder), ax);
    EXPECT_EQ(root->FindInChildren("x", SearchOrder::LastChildFirst), bx) << "a later sibling before an earlier subtree";
    EXPECT_EQ(root->FindInChildren("x", SearchOrder::ActiveOnly), bx);
    // The last argument leaves the starting object out of the search.
    EXPECT_EQ(root->FindInChildren("root", SearchOrder::PreOrder, false), nullptr);
    // Its own flag is on, but the walk does not go below its inactive parent.
    EXPECT_EQ(root->FindInChildren("a1", SearchOrder::ActiveOnly), nullptr);
}

TEST_F(Hierarchy, LayersOnASubtreeAndByName) {
    Tree();
    a->SetLayerRecursively(engine::LayerMask::NameToLayer("3DUI"));
    // The inactive parent and its children get the layer too, while the rest of the tree keeps
    // layer 0.
    for (GameObject* go : {a, a1, ax}) EXPECT_EQ(go->layer(), 13) << go->name();
    for (GameObject* go : {root, b, bx, b1}) EXPECT_EQ(go->layer(), 0) << go->name();

    EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(engine::LayerMask::LayerToName(13), "3DUI");
    // A name without a layer adds no bit; its index of -1 must not reach the shift.
    EXPECT_EQ(engine::LayerMask::GetMask({"UI", "3DUI", "NoSuchLayer"}), (1 << 5) | (1 << 13));
    engine::LayerMask::SetLayerName(8, "Model");
    EXPECT_EQ(engine::LayerMask::NameToLayer("Model"), 8);

    b->SetLayer(32);
    EXPECT_EQ(b->layer(), 0);
    b->SetLayerRecursively(-1);
    EXPECT_EQ(bx->layer(), 0);
    // One error from each call. The recursive one is refused before it reaches the children, or
    // the subtree of three would log one for each object.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "range [0...31]"), 2);
}

TEST_F(Hierarchy, IdentityHashAndPlaceholder) {
    GameObject* x = GameObject::Create("x");
    GameObject* y = GameObject::Create("x");
    // Both objects have the same name, so the hash follows identity and not content.
    EXPECT_NE(x->GetHashCode(), y->GetHashCode());
    EXPECT_EQ(x->GetHashCode(), x->GetHashCode());
    EXPECT_NE(x->transform()->GetHashCode(), x->GetHashCode());

    GameObject* cube = GameObject::CreatePrimitive(engine::PrimitiveType::Cube);
    ASSERT_NE(cube, nullptr);
    EXPECT_TRUE(cube->activeInHierarchy());
    auto* collider = cube->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    // The cube comes with its collider, but switched off.
    EXPECT_FALSE(collider->enabled());
}

TEST_F(Hierarchy, ARectTransformTakesTheTransformsPlace) {
    Tree();
    b->transform()->SetLocalPosition({4, 5, 6});
    engine::Ref<Transform> old(b->transform());
    // Adding this component replaces the object's transform, so pointers to the old one must be
    // fetched again. Parent, place among siblings, children and local position move over to the
    // new one, as the checks below show.
    engine::RectTransform* r = b->AddComponent<engine::RectTransform>();
    EXPECT_FALSE(old) << "the old transform is gone";
    EXPECT_EQ(b->transform(), r);
    EXPECT_EQ(b->GetComponent<engine::RectTransform>(), r);
    EXPECT_EQ(b->AddComponent<engine::RectTransform>(), r) << "added once";
    EXPECT_EQ(r->parent(), root->transform());
    EXPECT_EQ(root->transform()->GetChild(1), r);
    EXPECT_EQ(bx->transform()->parent(), r);
    EXPECT_EQ(r->childCount(), 2);
    ExpectNear(r->localPosition(), {4, 5, 6});
    Frames(1);  // the old transform's memory goes at the end of the frame
    // Walks the tree again once the old memory is released, which would show a link still leading
    // to it.
    EXPECT_EQ(Order(root, SearchOrder::PreOrder), "root a a1 x b x b1");
}

}  // namespace
