/*
 * Gives cafe view tests a live dialog, a main bar and a scene with cameras, then clears them away.
 * SetUp makes the dialog object, and AddMainBar and BuildScene hang their parts on it, so both
 * need SetUp to have run. The helpers find children by name, press them and read their text. The
 * lens on show is kept in the CoffeeBuildCameraManager singleton, not in the fixture, which is why
 * TearDown deletes it between tests.
 */
#pragma once
// The cafe sub-views' tests: a root dialog with the main bar built from the objects its template
// carries, the cafe scene with one camera per lens, and helpers to press and read scene objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildMainView.h"
#include "features/cafe/views/CoffeeBuildNPCItem.h"
#include "features/cafe/views/CoffeeBuildNPCManager.h"
#include "features/cafe/views/CoffeeBuildSceneView.h"
#include "features/cafe/views/MainBarTree.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "ui/input/EventTriggerClick.h"

namespace cafetest {

class CafeViewTest : public CafeTest {
protected:
    void SetUp() override {
        CafeTest::SetUp();
        ScreenManager::GetInstance()->ChangeOrientation(ClientOrientation::Portrait);
        mDialogObj = engine::GameObject::Create("uicafe_mainbar");
        // The three containers exist before the component is added, so a lookup made while it
        // attaches can already find them.
        for (const char* name : {"HudTitle", "OrderHudContainer", "PanelContainer"}) Child(mDialogObj, name);
        mDialog = mDialogObj->AddComponent<UICoffeeBuild>();
    }
    void TearDown() override {
        // The dialog goes first, while both managers still exist, and the base teardown runs last.
        if (mDialogObj) engine::DestroyImmediate(mDialogObj);
        CoffeeBuildCameraManager::DeleteSelf();
        CoffeeBuildNPCManager::GetInstance()->Clear();
        CafeTest::TearDown();
    }

    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // A null parent leaves the new object at the root.
        if (parent) go->transform()->SetParent(parent->transform());
        return go;
    }
    static engine::GameObject* Label(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = Child(parent, name);
        go->AddComponent<engine::Text>();
        return go;
    }
    static engine::GameObject* ToggleObj(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = Child(parent, name);
        go->AddComponent<engine::Toggle>();
        return go;
    }
    // The main bar, as its template carries it, filed with the dialog.
    void AddMainBar() {
        engine::GameObject* bar = cafetest::BuildMainBarTree(mDialogObj, "UICafe_Main(Clone)");
        engine::GameObject* arrangement = Find(bar, "Arrangement");
        // The bar starts with its build mode node hidden, as in the normal mode, before the view
        // is made over it.
        arrangement->SetActive(false);
        mBarObj = bar;
        mDialog->SetCoffeeBuildMainView(std::make_shared<CoffeeBuildMainView>(bar, mDialog, 301));
    }
    // The cafe scene with one camera per name, built into the dialog as the root dialog does.
    void BuildScene(const std::vector<std::string>& cameras) {
        engine::GameObject* root = engine::GameObject::Create("SceneRoot");
        // The cameras hang under the root before the scene view is built, so its SetData has them
        // to work with.
        for (const std::string& name : cameras) Child(root, name)->AddComponent<engine::Camera>();
        auto scene = std::make_shared<CoffeeBuildSceneView>(root, mDialog, nullptr, nullptr);
        scene->SetData();
        mDialog->SetCoffeeBuildSceneView(scene);
        // Lets an opening camera move end, so that a test starts from a still lens.
        FinishFlight();
    }
    void FinishFlight() {
        // The result is dropped: a flight still going after 2 seconds shows up only in the test's
        // next check.
        Step([] { return !CoffeeBuildCameraManager::GetInstance()->GetCameraIsMoving(); }, 2.0f);
    }
    uint32_t CurrentLens() {
        auto current = CoffeeBuildCameraManager::GetInstance()->GetCurrentShowCameraInitData();
        // No current camera reads as 0, so test tables must not use 0 as a lens id.
        return current ? current->GetCameraTid() : 0;
    }
    static engine::GameObject* Find(engine::GameObject* under, const std::string& name) {
        // A null start or a missing name gives null, which TextOf and Press both handle.
        engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    engine::GameObject* Bar(const std::string& name) { return Find(mBarObj, name); }
    static std::string TextOf(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    void Press(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        // The condition is never true, so the full time passes before the click, not after it. Two
        // presses of one button in a row therefore both count.
        Step([] { return false; }, 0.6f);  // past the repeat interval
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }

    // A seated customer the manager knows (as if its model had loaded), to see it hidden and shown.
    static CoffeeBuildNPCItem* SeatCustomer() {
        // The customer has no parent, so destroying the dialog does not take it along.
        auto* item = engine::GameObject::Create("customer")->AddComponent<CoffeeBuildNPCItem>();
        item->SetActions({0}, {});
        item->Seat("", nullptr, false, false);
        CoffeeBuildNPCManager::GetInstance()->AddNPCItem(item);
        return item;
    }

    engine::GameObject* mDialogObj = nullptr;
    // Null until AddMainBar runs; Bar() then finds nothing.
    engine::GameObject* mBarObj = nullptr;
    UICoffeeBuild* mDialog = nullptr;
};

}  // namespace cafetest
