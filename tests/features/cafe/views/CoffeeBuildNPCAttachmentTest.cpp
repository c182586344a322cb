/*
 * Exercises a customer model's attachment component, the seat location names and the visibility
 * listener by calling them and reading the result back from the scene objects. The fixture keeps
 * its child objects in a map by name, so a test can pose a foot or inspect a prop that the
 * component reaches through its own fields. Those fields are filled while the root is inactive,
 * and switching the root on wakes the component. Prop changes and the head's turn angle can be
 * read straight after the call, while the head itself is checked after a frame has run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/cafe/model/CoffeeBuildNPCUtil.h"
#include "features/cafe/views/CoffeeBuildNPCAttachment.h"
#include "features/cafe/views/CoffeeBuildNPCVisibleListener.h"
#include "support/EngineFixture.h"

namespace cafetest {
namespace {

using client::CoffeeBuildNPCAttachment;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Shown() walks this list, so an expected result has to be written in this order: "menu" before
// "pen", "cake" before "tray".
const std::vector<std::string> kProps = {"phone", "plate", "cup", "fork", "book", "cake", "tray", "menu", "pen"};

// A customer model: every prop, head, feet and shadows as children of the root, all shown, the
// component woken with its fields set (as a template would).
class NPCAttachment : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("npc");
        root->SetActive(false);
        attachment = root->AddComponent<CoffeeBuildNPCAttachment>();
        // Creates an object for every name, "menu" included, whether or not the component's menu
        // field gets set. The Node calls below find these same objects again.
        for (const std::string& name : kProps) Node(name);
        attachment->phone = Node("phone");
        attachment->plate = Node("plate");
        attachment->cup = Node("cup");
        attachment->fork = Node("fork");
        attachment->book = Node("book");
        attachment->cake = Node("cake");
        attachment->tray = Node("tray");
        attachment->pen = Node("pen");
        if (withMenu) attachment->menu = Node("menu");
        attachment->head = Node("head");
        attachment->leftFoot = Node("leftFoot");
        attachment->rightFoot = Node("rightFoot");
        attachment->leftShadow = Node("leftShadow");
        attachment->rightShadow = Node("rightShadow");
        root->SetActive(true);
    }
    // Returns the existing object for a name already made, so asking twice does not create a
    // second child.
    GameObject* Node(const std::string& name) {
        auto it = nodes.find(name);
        if (it != nodes.end()) return it->second;
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(root->transform(), false);
        nodes[name] = go;
        return go;
    }
    // The props shown, in the component's order.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        // Reads the prop's own flag, so the root's state does not matter. The lookup would insert
        // a null for an unknown name, which is why SetUp must have made every prop first.
        for (const std::string& name : kProps)
            if (nodes[name]->activeSelf()) shown.push_back(name);
        return shown;
    }

    // Read once, in SetUp, so a derived fixture has to change it before calling the base version.
    bool withMenu = true;
    GameObject* root = nullptr;
    CoffeeBuildNPCAttachment* attachment = nullptr;
    std::map<std::string, GameObject*> nodes;
};

TEST_F(NPCAttachment, AnAnimationShowsOnlyItsPropsAndANodKeepsWhatIsHeld) {
    struct Case {
        std::vector<std::string> animations;
        std::vector<std::string> shown;
    };
    // The cases run in order on one model, so each begins with the props its predecessor left
    // shown. The check comes after the last animation of a case: "eat" then "drink_loop" must
    // leave plate and cup, with fork and cake gone again.
    const std::vector<Case> cases = {
        {{"eat"}, {"fork", "cake"}},
        {{"eat", "drink_loop"}, {"plate", "cup"}},
        {{"selfie"}, {"phone"}},
        {{"play_loop", "nod_loop"}, {"phone"}},
        {{"play_loop", "nod_start", "nodEnd"}, {"phone"}},
        {{"play_loop", "nod_loop", "doze"}, {}},
        {{"book"}, {"book"}},
        {{"order_loop"}, {"menu", "pen"}},
        {{"serve_food"}, {"cake", "tray"}},
        {{"walk_single_hand"}, {"cake", "tray"}},
        {{"walk_easy"}, {"tray"}},
        {{"clear_palte"}, {"plate", "tray"}},
        {{"walk_double_hand"}, {"plate", "tray"}},
        {{"walk"}, {}},
        // The constant's value, not the name with an underscore.
        {{"drink_idle", "nod_end"}, {}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& animation : c.animations) {
            attachment->ShowAttachment(animation);
            trace += animation + " ";
        }
        EXPECT_EQ(Shown(), c.shown) << trace;
    }
}

class NPCAttachmentWithoutMenu : public NPCAttachment {
protected:
    void SetUp() override {
        withMenu = false;
        NPCAttachment::SetUp();
    }
};

TEST_F(NPCAttachmentWithoutMenu, AnOrderShowsOnlyThePenAndLeavesTheStrayMenuAlone) {
    attachment->ShowAttachment("order");
    EXPECT_TRUE(nodes["pen"]->activeSelf());
    // Not a prop of this model: the component neither hides nor shows it.
    EXPECT_TRUE(nodes["menu"]->activeSelf());
    // The phone is a known prop and does get hidden, which sets it apart from the menu above.
    EXPECT_FALSE(nodes["phone"]->activeSelf());
}

// The world yaw of the head, in (-180, 180].
float HeadYaw(GameObject* head) {
    // Angles above 180 are folded to the negative side, so a head turned 50 degrees left reads 310
    // and becomes -50.
    float y = head->transform()->eulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

TEST_F(NPCAttachment, TheHeadTurnsTowardTheTargetUpToTheLimitOnceAFrame) {
    // The direction that counts as straight ahead for the head. The angles in the cases are
    // measured from it, so they hold whatever the offset constant is.
    const Vector3 reference =
        Quaternion::AngleAxis(CoffeeBuildNPCAttachment::ANIM_ROTATION_OFFSET, Vector3::up()) * Vector3::forward();
    struct Case {
        float offDegrees;
        float turn;
    };
    // Turns are limited to 50 degrees on either side: 30 passes unchanged, while 120 becomes 50
    // and -120 becomes -50.
    const std::vector<Case> cases = {{0, 0}, {30, 30}, {-45, -45}, {120, 50}, {-120, -50}, {179, 50}};
    for (const Case& c : cases) {
        // A new target replaces the former one without a stop in between. The factor 3 changes the
        // length alone, which must not affect the angle.
        attachment->StartLookAt(Quaternion::AngleAxis(c.offDegrees, Vector3::up()) * reference * 3.0f);
        EXPECT_NEAR(attachment->HeadTurn(), c.turn, 0.01f) << c.offDegrees;
    }

    GameObject* head = nodes["head"];
    attachment->StartLookAt(Quaternion::AngleAxis(120, Vector3::up()) * reference * 3.0f);
    Frames(1);
    EXPECT_NEAR(HeadYaw(head), 50.0f, 0.01f);
    // Nothing poses the head here: the turn does not add up frame after frame.
    Frames(3);
    // Four frames have run by now. Adding 50 degrees in each would give 200, read here as -160.
    EXPECT_NEAR(HeadYaw(head), 50.0f, 0.01f);
    attachment->StopLookAt();
    Frames(1);
    EXPECT_NEAR(HeadYaw(head), 0.0f, 0.01f);
}

TEST_F(NPCAttachment, ShadowsFollowTheFeetOnlyWhenShown) {
    nodes["leftFoot"]->transform()->SetPosition({1, 0.5f, 2});
    nodes["leftFoot"]->transform()->SetEulerAngles({10, 30, 0});
    nodes["rightFoot"]->transform()->SetPosition({-1, 0.4f, 3});
    nodes["rightFoot"]->transform()->SetEulerAngles({0, 60, 0});
    // A position no foot has, so any write by UpdateShadow would show.
    nodes["leftShadow"]->transform()->SetPosition({7, 7, 7});

    // The shadows have not been switched on yet, so this call must leave them where they are.
    attachment->UpdateShadow("chair");
    EXPECT_EQ(nodes["leftShadow"]->transform()->position(), Vector3(7, 7, 7));

    attachment->ShowShadow(true);
    EXPECT_TRUE(nodes["leftShadow"]->activeSelf());
    attachment->UpdateShadow("chair");
    const Vector3 left = nodes["leftShadow"]->transform()->position();
    const Vector3 right = nodes["rightShadow"]->transform()->position();
    EXPECT_NEAR(left.x, 1, 1e-4f);
    // Height comes from the location and not from the foot, which is at 0.5 here. The x and z
    // values do follow the foot.
    EXPECT_NEAR(left.y, 0.02f, 1e-4f);
    EXPECT_NEAR(left.z, 2, 1e-4f);
    EXPECT_NEAR(right.x, -1, 1e-4f);
    EXPECT_NEAR(right.y, 0.03f, 1e-4f);
    EXPECT_NEAR(right.z, 3, 1e-4f);
    const Vector3 leftAngles = nodes["leftShadow"]->transform()->eulerAngles();
    // Of the foot's rotation the yaw of 30 is kept; its pitch of 10 is dropped and the roll is set
    // to 90.
    EXPECT_NEAR(leftAngles.x, 0, 0.01f);
    EXPECT_NEAR(leftAngles.y, 30, 0.01f);
    EXPECT_NEAR(leftAngles.z, 90, 0.01f);
    EXPECT_NEAR(nodes["rightShadow"]->transform()->eulerAngles().y, 60, 0.01f);

    attachment->UpdateShadow("sofa");
    // The sofa lifts both shadows by 0.15 over the chair, from 0.02 to 0.17 and from 0.03 to 0.18,
    // keeping them 0.01 apart.
    EXPECT_NEAR(nodes["leftShadow"]->transform()->position().y, 0.17f, 1e-4f);
    EXPECT_NEAR(nodes["rightShadow"]->transform()->position().y, 0.18f, 1e-4f);

    attachment->ShowShadow(false);
    EXPECT_FALSE(nodes["leftShadow"]->activeSelf());
    EXPECT_FALSE(nodes["rightShadow"]->activeSelf());
}

TEST(NPCLocation, SeatTypesNameTheirLocations) {
    // The position in the list matters, since a seat type is an index into it: type 2 is "chair".
    const auto& names = client::CoffeeBuildNPCUtil::LocationNames;
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()),
              (std::vector<std::string>{"", "barstool", "chair", "sofa", "mpj", "serve"}));
}

using NPCVisibleListener = testsupport::EngineTest;

TEST_F(NPCVisibleListener, ReportsEachChangeOfTheRenderersVisibility) {
    GameObject* model = GameObject::Create("body");
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    auto* listener = model->AddComponent<client::CoffeeBuildNPCVisibleListener>();
    // No listener yet: nothing to call.
    renderer->SetVisible(true);
    // Leaves the renderer hidden, so the first call after subscribing is a real change.
    renderer->SetVisible(false);

    std::vector<bool> calls;
    listener->visibleCallBack.Add([&calls](bool visible) { calls.push_back(visible); });
    renderer->SetVisible(true);
    // Repeats the present state and must add no call, so three calls give two reports.
    renderer->SetVisible(true);
    renderer->SetVisible(false);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));

    engine::DestroyImmediate(listener);
    // This is a real change from hidden to visible, so the count staying at 2 shows that the
    // destroyed listener no longer reports.
    renderer->SetVisible(true);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace cafetest
