// The lobby's 3D anchors and the role home: an interface element that follows a 3D object
// through two cameras, the HUD anchors of a scene's places, and the role home's swipe and exit.
#include <gtest/gtest.h>

#include <string>

#include "config/assets/SceneMgr.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "features/FeatureHooks.h"
#include "features/lobby/AddHudNode.h"
#include "features/lobby/ItemTrace2DWith3D.h"
#include "features/lobby/UIRoleHome.h"
#include "features/player/RoleHomeModel.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/UICameraEvent.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;

// Each test builds a small scene by hand, with the object names the components search for, and
// then activates a component or hands it a scene notice. Results are read from transforms, active
// flags and the role home model. The role home view also needs its factory, dialog row and scene,
// which SetUp registers before the client starts.
class SceneAnchorsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        // Models are dropped before the test as well as after it, so the role home model starts
        // without a role from elsewhere.
        ModelManager::ClearAll();
        // Ties the view's name to its component; Open and the dialog row below use the same name.
        UIPaths::SetDialogFactory(UIRoleHome::VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<UIRoleHome>(); });
        AddDialog(8170, UIRoleHome::VIEW_NAME);
        mViews->Scene(UIRoleHome::kRoomSceneAsset, "role_home");
        Start();
    }
    void TearDown() override {
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // With false the child keeps its local values, so a new object sits exactly on its parent
        // with no offset.
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Searches by name below the given object and returns null when there is no match.
    static GameObject* Below(GameObject* under, const std::string& name) {
        engine::Transform* t = GameActor::FindChildTransform(under->transform(), name);
        return t ? t->gameObject() : nullptr;
    }
    // Counts descendants at every depth, inactive ones included, but not the start object. Only
    // exact names match, so "shelf_HudLandscape" is not counted as "shelf_Hud".
    static int CountBelow(GameObject* under, const std::string& name) {
        int n = 0;
        for (int i = 0; i < under->transform()->childCount(); ++i) {
            GameObject* child = under->transform()->GetChild(i)->gameObject();
            n += (child->name() == name) + CountBelow(child, name);
        }
        return n;
    }
};

TEST_F(SceneAnchorsTest, AnElementFollowsItsObjectThroughBothCamerasOnceTheSceneArrives) {
    GameObject* ui = Child(GameObject::Find("MainCamera")->transform()->root()->gameObject(), "phone_hint");
    // Activated only once the component is attached, so its start code runs in the same way as for
    // an object loaded from a layout.
    ui->SetActive(false);
    auto* trace = ui->AddComponent<ItemTrace2DWith3D>();
    ui->SetActive(true);
    // The condition is never true, so the call uses up all its steps; the element must still be
    // waiting afterwards.
    StepUntil([] { return false; }, 2);
    EXPECT_FALSE(trace->isInit) << "the home scene is not loaded yet";

    // The spelling of these names matters: the component looks for this scene, for the camera
    // below "camer" and for the phone's screen by exactly these strings.
    GameObject* scene = GameObject::Create("scence_home_t");
    GameObject* cameraObject = Child(Child(scene, "camer"), "center_Camera");
    auto* camera3D = cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->SetPosition({0, 0, -10});
    GameObject* phone = Child(scene, "home_phone_screen");
    phone->transform()->SetPosition({1, 2, 0});

    // A notice for another scene, or of a removal, changes nothing.
    trace->ISceneChangeHandler_OnSceneChanged({"scence_cafe", scene, true});
    trace->ISceneChangeHandler_OnSceneChanged({"scence_home_t", scene, false});
    EXPECT_FALSE(trace->isInit);
    // Only a notice that an object of the expected scene was added starts the lookups for both
    // cameras and the target.
    trace->ISceneChangeHandler_OnSceneChanged({"scence_home_t", scene, true});
    ASSERT_TRUE(trace->isInit);
    EXPECT_EQ(trace->Camera_3D.get(), camera3D);
    EXPECT_EQ(trace->m_Trans.get(), phone);
    ASSERT_TRUE(trace->Camera_2D);

    // The path the component has to follow: world position to screen through the scene camera,
    // then screen to interface world through the 2D camera. It is worked out anew on each call,
    // because the phone moves during the test.
    auto expected = [&] { return trace->Camera_2D->ScreenToWorldPoint(camera3D->WorldToScreenPoint(phone->transform()->position())); };
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(ui->transform()->position(), expected());
    phone->transform()->SetPosition({-3, 1, 2});
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(ui->transform()->position(), expected()) << "it follows every frame";

    // Already in place: not written again. The element sits under a parent of scale 0 at the very
    // place, so any write would have to solve for a new local position and lose (5, 5, 5).
    GameObject* pin = Child(ui->transform()->parent()->gameObject(), "pin");
    pin->transform()->SetPosition(expected());
    // Under a scale of zero any local position lands on the parent's own place, so (5, 5, 5) still
    // has the expected world position.
    pin->transform()->SetLocalScale({0, 0, 0});
    ui->transform()->SetParent(pin->transform(), false);
    ui->transform()->SetLocalPosition({5, 5, 5});
    // The check that follows means something only if the element is already in place, so this has
    // to hold first.
    ASSERT_EQ(ui->transform()->position(), expected());
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(ui->transform()->localPosition(), (engine::Vector3{5, 5, 5}));

    // Without an interface camera the lookups stop and tracking does not start.
    GameObject* other = Child(pin->transform()->parent()->gameObject(), "other_hint");
    other->SetActive(false);
    auto* lost = other->AddComponent<ItemTrace2DWith3D>();
    // The name is changed before activation, so the component never sees its default camera.
    lost->mStr_Camera_2D = "NoSuchCamera";
    other->SetActive(true);
    // This is the same notice that started the first element; the missing interface camera is the
    // only difference.
    lost->ISceneChangeHandler_OnSceneChanged({"scence_home_t", scene, true});
    EXPECT_FALSE(lost->isInit);
}

TEST_F(SceneAnchorsTest, EveryPlaceGetsItsTwoHudAnchorsUnlessItHoldsThemAlready) {
    GameObject* places = GameObject::Create("places");
    // The children are added while the root is inactive, because the anchors are made for the
    // places that exist when AddHudNode becomes active.
    places->SetActive(false);
    GameObject* counter = Child(places, "counter");
    GameObject* shelf = Child(places, "shelf");
    // This anchor lies two levels down and is switched off, so a search of direct or active
    // children alone would miss it and add a second one.
    GameObject* hidden = Child(Child(shelf, "deco"), "shelf_Hud");
    hidden->SetActive(false);
    Child(places, "UIShow");
    Child(places, "FX_sence_sunshine_01");
    places->AddComponent<AddHudNode>();
    places->SetActive(true);

    GameObject* anchor = Below(counter, "counter_Hud");
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->transform()->parent(), counter->transform());
    EXPECT_TRUE(anchor->activeSelf());
    // Zero offset and unit scale keep the anchor exactly on its place.
    EXPECT_EQ(anchor->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(anchor->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_NE(Below(counter, "counter_HudLandscape"), nullptr);
    EXPECT_EQ(CountBelow(shelf, "shelf_Hud"), 1) << "an inactive anchor below counts";
    EXPECT_NE(Below(shelf, "shelf_HudLandscape"), nullptr) << "only the missing one is added";
    // The four are the two places and the two skipped objects. An anchor put beside its place
    // instead of below it would raise the count.
    EXPECT_EQ(places->transform()->childCount(), 4) << "no anchor is a place of its own";
    // These two names are not places: the interface node and the effect get no anchors at all.
    for (const char* skipped : {"UIShow", "FX_sence_sunshine_01"}) {
        GameObject* child = Below(places, skipped);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->transform()->childCount(), 0) << skipped;
    }
}

TEST_F(SceneAnchorsTest, TheRoleHomeTurnsOnHorizontalSwipesAndClosesOnlyOnARealTapOfExit) {
    // The source of touch events is in place before the view opens, so the view can find it and
    // add its listener.
    auto* touches = GameObject::Find("MainCamera")->AddComponent<UICameraEvent>();
    ModelManager::GetRequired<RoleHomeModel>()->Enter(7);
    auto* view = Open<UIRoleHome>(UIRoleHome::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    MouseOrTouch touch;
    // Calls the touch callback directly with a movement in pixels, as if the input system had
    // handled one touch.
    auto swipe = [&](float dx, float dy) {
        touch.delta = {dx, dy};
        Global::SafelyInvoke(touches->callbackProcessMouseTouch, &touch);
    };
    swipe(40, 0);  // no room camera yet: nothing, and the lookup is tried again later

    // The camera appears only after the first swipe, so the later turns prove that a failed lookup
    // is repeated and not remembered.
    GameObject* camera = Child(GameObject::Create("camer"), "center_Camera");
    camera->AddComponent<engine::Camera>();
    swipe(0, 30);
    EXPECT_NEAR(camera->transform()->localEulerAngles().y, 0, 1e-3) << "a vertical swipe does not turn the room";
    swipe(8, 10);
    EXPECT_NEAR(camera->transform()->localEulerAngles().y, 0, 1e-3) << "more vertical than horizontal";
    // The horizontal part is larger than the vertical one, 16 against 4, so the room turns. 16
    // pixels give 2 degrees, an eighth of a degree for each, and a swipe to the left increases the
    // angle.
    swipe(-16, 4);
    EXPECT_NEAR(camera->transform()->localEulerAngles().y, 2.0f, 1e-3) << "-16 px turn it by 2 degrees";

    // A press that moved into a drag is no tap.
    auto* exit = view->GetItem("btn_exit")->GetComponent<EventTriggerClick>();
    ASSERT_NE(exit, nullptr);
    StepUntil([] { return false; }, 12);
    engine::PointerEventData drag;
    drag.pressPosition = {100, 100};
    // The pointer ended 100 pixels from where it was pressed, which makes this click the end of a
    // drag.
    drag.position = {200, 100};
    exit->OnPointerClick(drag);
    StepUntil([] { return false; }, 2);
    EXPECT_TRUE(IsOpen(UIRoleHome::VIEW_NAME));
    EXPECT_EQ(ModelManager::GetRequired<RoleHomeModel>()->m_RoleId, 7u);

    // Press and release positions are both left at their defaults, so the pointer has not moved
    // and the click counts as a tap.
    engine::PointerEventData tap;
    exit->OnPointerClick(tap);
    StepUntil([] { return false; }, 2);
    EXPECT_FALSE(IsOpen(UIRoleHome::VIEW_NAME));
    EXPECT_EQ(ModelManager::GetRequired<RoleHomeModel>()->m_RoleId, 0u) << "the model left the room";
    const float turned = camera->transform()->localEulerAngles().y;
    // This swipe would turn the camera by another 2 degrees if the listener were still there. The
    // camera belongs to the test and outlives the view, so its angle can still be read.
    swipe(-16, 0);
    EXPECT_NEAR(camera->transform()->localEulerAngles().y, turned, 1e-3) << "the touch listener went with the exit";
}

}  // namespace
}  // namespace uitest
