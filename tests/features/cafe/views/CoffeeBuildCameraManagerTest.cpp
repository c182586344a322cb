/*
 * Drives the camera manager singleton over a small lens table and bare camera objects, and checks
 * registration, flights between lenses, the way back, visiting, clearing, places and spin limits.
 * The set-up loads the table before it fetches the manager, then hooks a callback that turns
 * change events into text in a shared list, which the tests compare as a whole. A test registers
 * its cameras first, then shows a lens, then steps frames of fixed length, so it can look at the
 * state before, during and after a flight. The console serves as a second witness, for logged
 * errors, warnings and sound requests.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "core/ModelManager.h"
#include "engine/rendering/Camera.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/audio/AudioFixture.h"
#include "support/TableFixture.h"
#include "ui/tween/ScreenManager.h"

namespace cafehalltest {
namespace {

using namespace client;
using testsupport::UInt32s;

// One row of the lens table. Type 0 is a main lens, 1 a second lens, and 5 stands for a type the
// code does not know. The node is the name of the camera object, by which a record finds its row.
struct Lens {
    uint32_t id;
    uint32_t type;
    UInt32s includeLens;
    UInt32s places;
    // Degrees to either side of the registered heading. Zero on both sides means no limit, but one
    // side is enough for a limit: lens 1 with 30 and 0 is limited, lens 18 with 0 and 0 is free.
    uint32_t spinLeft;
    uint32_t spinRight;
    const char* node;
};

// Two main lenses (1 with the second lenses 11 and 12; 18 for landscape, which also lists the
// main lens 1 by mistake), a second lens 13 that no main lens lists and a lens of an unknown type.
const Lens kLenses[] = {
    {1, 0, {11, 12}, {1}, 30, 0, "Cam_Main"},     {11, 1, {}, {7, 8}, 0, 0, "Cam_Bar"},
    {12, 1, {}, {7, 9, 9}, 0, 0, "Cam_Kitchen"},  {13, 1, {}, {4}, 0, 0, "Cam_Stray"},
    {18, 0, {1, 11}, {2}, 0, 0, "Cam_Landscape"}, {30, 5, {}, {5}, 0, 0, "Cam_Odd"},
};

class CameraManagerTest : public testsupport::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        testsupport::TableFixture tables(mPackaged);
        for (const Lens& lens : kLenses) {
            // The columns follow the fields of Lens, apart from 6, which is 1 in each row, and 11,
            // the region name, which is 500 plus the id so that a test can tell whose row was
            // read.
            tables.Table("cameralens.bytes")
                .AddRow({{2, lens.id}, {3, lens.type}, {4, lens.includeLens}, {5, lens.places}, {6, 1u},
                         {7, lens.spinLeft}, {8, lens.spinRight}, {9, lens.node}, {11, 500u + lens.id}});
        }
        // A fatal failure in set-up makes gtest skip the test body, so no test goes on with a null
        // manager. The tear-down still runs.
        ASSERT_TRUE(tables.Load());
        // The default lens depends on the orientation, and a test turns the screen, so it is put
        // to portrait both here and in the tear-down.
        ScreenManager::GetInstance()->ChangeOrientation(ClientOrientation::Portrait);
        mRootObj = engine::GameObject::Create("SceneRoot");
        mCameras = CoffeeBuildCameraManager::GetInstance();
        mCameras->AddOnCameraChange(CoffeeBuildCameraChangeDelegate([this](CameraChangeType type, std::any arg) {
            // The pointer form of any_cast gives null for a payload of another type instead of
            // throwing. Such an event, like one with a null record, is written with id 0 and fails
            // the comparison readably.
            auto* data = std::any_cast<std::shared_ptr<CoffeeBuildCameraInitData>>(&arg);
            mEvents.push_back(std::string(type == CameraChangeType::PreMove ? "PreMove " : "MoveFinish ") +
                              std::to_string(data && *data ? (*data)->GetCameraTid() : 0));
        }));
    }
    void TearDown() override {
        // The manager is a singleton that holds a callback capturing this fixture, so it has to go
        // before the fixture does.
        CoffeeBuildCameraManager::DeleteSelf();
        ScreenManager::GetInstance()->ChangeOrientation(ClientOrientation::Portrait);
        AudioTest::TearDown();
    }

    // A camera under the scene root, placed as the scene's authors left it.
    engine::GameObject* AddCamera(const std::string& name, engine::Vector3 position = {}, float heading = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The parent is set first, so the position and heading that follow count from the scene
        // root, as do the local values the tests compare.
        go->transform()->SetParent(mRootObj->transform());
        go->transform()->SetLocalPosition(position);
        go->transform()->SetLocalEulerAngles({0, heading, 0});
        go->AddComponent<engine::Camera>();
        return go;
    }
    // What the scene view does with every camera of the scene.
    void Register(engine::GameObject* go) {
        // The record takes the camera's pose as its home, so the object must be in its final place
        // before this call.
        mCameras->AddCoffeeBuildCameraInitData(std::make_shared<CoffeeBuildCameraInitData>(go));
        // Registered cameras start inactive, so one found active later was switched on by the
        // manager.
        go->SetActive(false);
    }
    // Cam_Odd, the lens of unknown type, is left out. The test that needs it registers it itself.
    void RegisterLenses() {
        mMain = AddCamera("Cam_Main", {0, 10, -10}, 90);
        mBar = AddCamera("Cam_Bar", {5, 2, 0}, 180);
        for (engine::GameObject* go : {mMain, mBar, AddCamera("Cam_Kitchen"), AddCamera("Cam_Stray"),
                                       AddCamera("Cam_Landscape", {1, 1, 1}, 45)})
            Register(go);
    }
    // Gives 0 when no lens is shown, an id no row uses.
    uint32_t Current() {
        auto current = mCameras->GetCurrentShowCameraInitData();
        return current ? current->GetCameraTid() : 0;
    }
    // The package has no sound 10131: each play of it shows as the asset manager's error.
    int SoundRequests() { return ConsoleCount(engine::LogType::Error, "assetID: [10131] is not record"); }
    // Steps of 0.1 s until the flight has ended, at most 2 s.
    void FinishFlight() {
        // The cap keeps a flight that never ends from hanging the test. The checks after the call
        // then fail instead.
        for (int i = 0; i < 20 && mCameras->GetCameraIsMoving(); ++i) Frames(1, 0.1f);
    }
    // Angles are compared as plain numbers without wrapping, so 0 and 360 would count as
    // different.
    static void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
        EXPECT_NEAR(a.z, b.z, 0.01f);
    }

    engine::GameObject* mRootObj = nullptr;
    engine::GameObject* mMain = nullptr;
    engine::GameObject* mBar = nullptr;
    CoffeeBuildCameraManager* mCameras = nullptr;
    // Events in order of arrival, such as "PreMove 11". Tests clear the list after the opening
    // show, which adds a MoveFinish of its own.
    std::vector<std::string> mEvents;
};

// The rows share one manager, so their order matters: the last one is a duplicate because the
// first has the same name.
TEST_F(CameraManagerTest, RegistrationLogsWhatIsWrongAndKeepsWhatItCan) {
    struct Row {
        const char* name;
        bool added;
        // The total number of errors, so an unexpected extra message fails the row even when the
        // expected text is there.
        int errors;
        const char* error;    // "" for none
        const char* warning;  // "" for none
    };
    const Row rows[] = {
        {"Cam_Main", true, 0, "", ""},
        {"Cam_Unlisted", true, 1, "--------CAMERALENS == null---------------- Cam_Unlisted", ""},
        {"UIShow_Camera", true, 0, "", ""},
        // Without a row as well as without a name.
        {"", false, 2, "----------相机名字为null-------------", ""},
        {"Cam_Main", true, 0, "", "--------已经包含的相机---------"},
    };
    engine::GameObject* last = nullptr;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearConsole();
        last = AddCamera(row.name);
        Register(last);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), row.errors);
        if (*row.error) {
            EXPECT_EQ(ConsoleCount(engine::LogType::Error, row.error), 1);
        }
        EXPECT_EQ(ConsoleCount(engine::LogType::Warning), *row.warning ? 1 : 0);
        if (*row.warning) {
            EXPECT_EQ(ConsoleCount(engine::LogType::Warning, row.warning), 1);
        }
        if (row.added) {
            EXPECT_NE(mCameras->GetCameraGameObject(row.name), nullptr);
        }
    }
    // The duplicate replaced the first record.
    EXPECT_EQ(mCameras->GetCameraGameObject("Cam_Main"), last);
    EXPECT_EQ(mCameras->GetCoffeeBuildCameraInitDataById(1)->GetCameraObject(), last);
    EXPECT_NE(mCameras->GetUIShowCamera(), nullptr);
    ClearConsole();
    EXPECT_EQ(mCameras->GetCameraGameObject("Cam_Nowhere"), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "------------@策划 找不到相机----------------- Cam_Nowhere"), 1);
    EXPECT_EQ(mCameras->GetCoffeeBuildCameraInitDataById(99), nullptr);
}

TEST_F(CameraManagerTest, TheFirstLensInLandscapeShowsAtOnceWithOnlyMoveFinishAndNoSound) {
    RegisterLenses();
    ScreenManager::GetInstance()->ChangeOrientation(ClientOrientation::Landscape);
    engine::GameObject* landscape = mCameras->GetCameraGameObject("Cam_Landscape");
    // Moved after registration, so the check for 1, 1, 1 below proves that showing the lens
    // restores the registered pose.
    landscape->transform()->SetLocalPosition({9, 9, 9});
    ClearConsole();
    // No lens was shown before, so there is nothing to fly from: the move is complete when the
    // call returns, and PreMove is left out.
    mCameras->SetCameraShow(CoffeeBuildConfig::GetDefaultCameraId(), false);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"MoveFinish 18"}));
    EXPECT_EQ(Current(), 18u);
    EXPECT_FALSE(mCameras->GetCameraIsMoving());
    EXPECT_TRUE(landscape->activeSelf());
    ExpectNear(landscape->transform()->localPosition(), {1, 1, 1});
    ExpectNear(landscape->transform()->localEulerAngles(), {0, 45, 0});
    // Another 0.75 s, in which a late sound or second event would show up.
    Frames(3, 0.25f);
    EXPECT_EQ(SoundRequests(), 0);
    EXPECT_EQ(mEvents.size(), 1u);
}

TEST_F(CameraManagerTest, AFlightStartsWhereTheOldLensStoodAndFinishesASecondLater) {
    RegisterLenses();
    mCameras->SetCameraShow(1, false);
    mEvents.clear();
    ClearConsole();
    mCameras->SetCameraShow(11, false);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"PreMove 11"}));
    EXPECT_EQ(SoundRequests(), 1);
    EXPECT_TRUE(mCameras->GetCameraIsMoving());
    EXPECT_FALSE(mMain->activeSelf());
    EXPECT_TRUE(mBar->activeSelf());
    // Bar is registered at 5, 2, 0 but begins the flight at the main lens's position, which hides
    // the switch between the two camera objects.
    ExpectNear(mBar->transform()->localPosition(), {0, 10, -10});

    // Nine steps make 0.9 s, just short of the one-second flight. Until it ends the old lens
    // remains the current one, although its camera is already inactive.
    Frames(9, 0.1f);
    EXPECT_EQ(Current(), 1u);
    EXPECT_TRUE(mCameras->GetCameraIsMoving());
    EXPECT_EQ(mEvents.size(), 1u);
    FinishFlight();
    EXPECT_FALSE(mCameras->GetCameraIsMoving());
    EXPECT_EQ(mEvents, (std::vector<std::string>{"PreMove 11", "MoveFinish 11"}));
    EXPECT_EQ(Current(), 11u);
    ExpectNear(mBar->transform()->localPosition(), {5, 2, 0});
    ExpectNear(mBar->transform()->localEulerAngles(), {0, 180, 0});
}

TEST_F(CameraManagerTest, BackToTheMainLensKeepsTheHeadingThePlayerSpunItTo) {
    RegisterLenses();
    mCameras->SetCameraShow(1, false);
    // Differs from the registered 90, so the final check can tell a kept heading from a restored
    // one. The position, by contrast, is expected at its registered value.
    mMain->transform()->SetLocalEulerAngles({0, 120, 0});  // the player's spin
    mCameras->SetCameraShow(11, false);
    FinishFlight();
    mEvents.clear();
    EXPECT_TRUE(mCameras->SetCameraBack());
    // Lens 18 lists 11 as well, so this also pins down which main lens the way back picks.
    EXPECT_EQ(mEvents, (std::vector<std::string>{"PreMove 1"}));
    FinishFlight();
    EXPECT_EQ(Current(), 1u);
    ExpectNear(mMain->transform()->localEulerAngles(), {0, 120, 0});
    ExpectNear(mMain->transform()->localPosition(), {0, 10, -10});
}

TEST_F(CameraManagerTest, BackIsFalseOnAMainLensAndOnASecondLensNoMainLensLists) {
    RegisterLenses();
    EXPECT_FALSE(mCameras->SetCameraBack());  // nothing shown yet
    mCameras->SetCameraShow(1, false);
    mEvents.clear();
    EXPECT_FALSE(mCameras->SetCameraBack());
    EXPECT_FALSE(mCameras->GetCameraIsMoving());
    EXPECT_TRUE(mEvents.empty());

    mCameras->SetCameraShow(13, false);
    // The current lens changes when the flight ends, so going back before that would not start
    // from 13.
    FinishFlight();
    ClearConsole();
    mEvents.clear();
    EXPECT_FALSE(mCameras->SetCameraBack());
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "SetCameraBack"), 1);
    EXPECT_TRUE(mEvents.empty());
    EXPECT_EQ(Current(), 13u);
}

TEST_F(CameraManagerTest, AVisitedCafeShowsMainLensesOnlyAndAnUnknownLensStopsTheMove) {
    RegisterLenses();
    // Set before the first show. Lens 1 is of type 0 and still opens, while lens 11 of type 1 is
    // refused without an event.
    ModelManager::GetRequired<CoffeeBuildModule>()->SetVisitState(CoffeeBuildVisitState::Friend);
    mCameras->SetCameraShow(1, false);
    mEvents.clear();
    mCameras->SetCameraShow(11, false);
    EXPECT_TRUE(mEvents.empty());
    EXPECT_FALSE(mCameras->GetCameraIsMoving());
    EXPECT_EQ(Current(), 1u);
    EXPECT_TRUE(mMain->activeSelf());

    ClearConsole();
    mCameras->SetCameraShow(77, false);
    EXPECT_FALSE(mCameras->GetCameraIsMoving());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "----------------场景中没有对应的相机------------------ 77"), 1);

    // A main lens still starts a flight, so neither the refusal nor the failed lookup left the
    // manager stuck. No frame is stepped, hence no MoveFinish.
    mCameras->SetCameraShow(18, false);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"PreMove 18"}));
}

TEST_F(CameraManagerTest, ClearForgetsTheLensesAndAFlightUnderWayEndsSilently) {
    RegisterLenses();
    mCameras->SetCameraShow(1, false);
    mCameras->SetCameraShow(11, false);
    mEvents.clear();
    mCameras->Clear();
    EXPECT_FALSE(mCameras->GetCameraIsMoving());
    EXPECT_EQ(mCameras->GetCurrentShowCameraInitData(), nullptr);
    EXPECT_EQ(mCameras->GetCoffeeBuildCameraInitDataById(1), nullptr);
    // These 1.5 s outlast the one-second flight, so a MoveFinish left over from it would have
    // arrived by now.
    Frames(15, 0.1f);
    EXPECT_TRUE(mEvents.empty());
    // Clear keeps the callbacks, which makes the empty list above meaningful: the listener was
    // there and heard nothing.
    EXPECT_EQ(mCameras->OnCameraChangeCount(), 1u);
}

TEST_F(CameraManagerTest, ThePlacesOfALens) {
    RegisterLenses();
    Register(AddCamera("Cam_Odd"));
    struct Row {
        uint32_t lens;
        bool withSecondLenses;
        std::vector<uint32_t> places;
        const char* warning;
    };
    // With second lenses, lens 1 joins {7, 8} and {7, 9, 9} into {7, 8, 9}, without its own place
    // 1. Lens 18 skips main lens 1 with a warning and keeps {7, 8} from lens 11. The flag also
    // decides about duplicates: lens 12 gives {7, 9} with it and the raw {7, 9, 9} without.
    const Row rows[] = {
        {1, true, {7, 8, 9}, ""},
        {1, false, {1}, ""},
        {12, true, {7, 9}, ""},
        {12, false, {7, 9, 9}, ""},
        {18, true, {7, 8}, "------主镜头中包含了主镜头---------"},
        {30, true, {}, "----------Unknow camera type---------- 5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lens);
        ClearConsole();
        EXPECT_EQ(mCameras->GetCoffeeBuildCameraInitDataById(row.lens)->GetCameraIncludePlaceIdList(row.withSecondLenses),
                  row.places);
        EXPECT_EQ(ConsoleCount(engine::LogType::Warning), *row.warning ? 1 : 0);
        if (*row.warning) {
            EXPECT_EQ(ConsoleCount(engine::LogType::Warning, row.warning), 1);
        }
    }
    // Built without the manager, for a name that has no table row. The list is then empty.
    CoffeeBuildCameraInitData noRow(AddCamera("UIShow_Camera"));
    EXPECT_TRUE(noRow.GetCameraIncludePlaceIdList(true).empty());
}

TEST_F(CameraManagerTest, SpinLimitsCountFromTheRegisteredHeading) {
    CoffeeBuildCameraInitData limited(AddCamera("Cam_Main", {}, 90));
    EXPECT_TRUE(limited.GetCameraCanSpin());
    EXPECT_TRUE(limited.GetIsCameraSpinLimited());
    // The limits are headings, not widths: 90 - 30 = 60 on the left and 90 + 0 = 90 on the right.
    EXPECT_FLOAT_EQ(limited.GetCameraSpinLeft(), 60.0f);
    EXPECT_FLOAT_EQ(limited.GetCameraSpinRight(), 90.0f);
    CoffeeBuildCameraInitData free(AddCamera("Cam_Landscape", {}, 45));
    EXPECT_FALSE(free.GetIsCameraSpinLimited());
    // Without a row the camera counts as limited and unable to spin, and its left limit is 0
    // despite the heading of 10.
    CoffeeBuildCameraInitData noRow(AddCamera("UIShow_Camera", {}, 10));
    EXPECT_TRUE(noRow.GetIsCameraSpinLimited());
    EXPECT_FALSE(noRow.GetCameraCanSpin());
    EXPECT_FLOAT_EQ(noRow.GetCameraSpinLeft(), 0.0f);
    // The value -1 keeps a missing row apart from type 0, the main lens.
    EXPECT_EQ(noRow.GetCameraLensType(), -1);
    EXPECT_EQ(noRow.GetCameraNext(), -1);
    EXPECT_EQ(noRow.GetCameraName(), "UIShow_Camera");
    EXPECT_EQ(noRow.GetTxtRegionName(), 0u);
    EXPECT_EQ(limited.GetTxtRegionName(), 501u);
}

}  // namespace
}  // namespace cafehalltest
