/*
 * Checks that canvases and effect renderers in a view draw at the view's base depth plus an order
 * of their own. The first test opens several views through ui()->Show and reads depths that follow
 * from their place among the open views. The second builds a tree by hand, sets the base depth
 * itself, and adds or changes elements afterwards. The dialog remembers each element's relative
 * order and applies it again on every SetBaseDepth, so later checks depend on the calls before
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "support/ViewPackage.h"
#include "ui/framework/RendererSorter.h"
#include "ui/framework/ViewFixture.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;

class UIDialogSortingTest : public ViewTest {
protected:
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // The sorting order of the object's canvas (-1 without one).
    static int Order(GameObject* go) {
        engine::Canvas* canvas = go ? go->GetComponent<engine::Canvas>() : nullptr;
        // The orders expected in these tests start at 200, so -1 can never pass for a real one,
        // and a missing canvas shows up as a failed comparison.
        return canvas ? canvas->sortingOrder() : -1;
    }
    static int CanvasOrder(UIDialog* dialog, const std::string& name) { return Order(dialog->GetItem(name)); }
    // Covers a name that is not found as well as an object without a renderer. Both give -1.
    static int RendererOrder(UIDialog* dialog, const std::string& name) {
        GameObject* go = dialog->GetItem(name);
        engine::Renderer* renderer = go ? go->GetComponent<engine::Renderer>() : nullptr;
        return renderer ? renderer->sortingOrder() : -1;
    }
};

// A popup of sorting base 10 whose root canvas is at 0, an inner canvas at 5 and an effect at 4.
const char* kLayeredTemplate = R"({"name": "uimyfriends", "layer": "UI",
 "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
 "components": [{"type": "Canvas", "fields": {"sortingOrder": 0}}],
 "children": [
  {"name": "Inner", "rect": {}, "components": [{"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 5}}]},
  {"name": "Fx", "components": [{"type": "RendererSorter", "fields": {"order": 4}}],
   "children": [{"name": "Sparks", "active": false, "components": [{"type": "ParticleSystemRenderer"}]}]}]})";

// Both popups have the same sorting base, so the change in depth between the two halves of the
// test comes from the position alone.
TEST_F(UIDialogSortingTest, ViewElementsDrawAtTheirIndexTimesAHundredPlusTheSortingBasePlusTheirTemplateOrder) {
    testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                            {.id = 100, .name = "uimyfriends", .sortBase = 10, .type = 4, .asset = 515});
    testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                            {.id = 101, .name = "uiachievement", .sortBase = 10, .type = 4, .asset = 516});
    mViews->Template(515, "uimyfriends", kLayeredTemplate).Template(516, "uiachievement");
    Start();
    // Shown third, uimyfriends has index 2: 2 × 100 + 10 = 210. Inner adds its 5 for 215, and
    // Sparks adds the 4 set on its parent Fx for 214.
    for (const char* name : {"uimailbox", "uiphone", "uimyfriends"}) {
        ui()->Show(name, {});
        ASSERT_TRUE(Built(name));
    }
    ProbeDialog* dialog = Dialog("uimyfriends");
    EXPECT_EQ(dialog->baseDepth(), 210);
    EXPECT_EQ(CanvasOrder(dialog, "uimyfriends"), 210);
    EXPECT_EQ(CanvasOrder(dialog, "Inner"), 215);
    EXPECT_EQ(RendererOrder(dialog, "Sparks"), 214) << "inactive renderers too";

    ui()->Show("uiachievement", {});
    ASSERT_TRUE(Built("uiachievement"));
    // Showing the view again moves it above uiachievement to index 3, so its base becomes 3 × 100
    // + 10 = 310. The elements add their template orders 5 and 4 to that, not the 215 and 214
    // already applied.
    ui()->Show("uimyfriends", {});
    ASSERT_TRUE(Built("uimyfriends"));
    dialog = Dialog("uimyfriends");
    EXPECT_EQ(dialog->baseDepth(), 310);
    EXPECT_EQ(CanvasOrder(dialog, "uimyfriends"), 310);
    EXPECT_EQ(CanvasOrder(dialog, "Inner"), 315);
    EXPECT_EQ(RendererOrder(dialog, "Sparks"), 314);
}

TEST_F(UIDialogSortingTest, EffectsAddedLaterJoinTheViewsDepthAndDestroyedCanvasesAreSkipped) {
    Start();
    GameObject* root = GameObject::Create("uihelp");
    root->AddComponent<engine::Canvas>();
    GameObject* inner = Child(root, "Inner");
    inner->AddComponent<engine::Canvas>()->SetSortingOrder(5);
    GameObject* gone = Child(root, "Gone");
    gone->AddComponent<engine::Canvas>()->SetSortingOrder(7);
    GameObject* plain = Child(root, "Plain");
    // Added once the canvases have their orders, which then count as relative to the base depth: 0
    // for the root and 5 for Inner.
    auto* dialog = root->AddComponent<ProbeDialog>();
    dialog->SetWindowName("uihelp");
    // Destroyed after the dialog woke on the tree, so the SetBaseDepth below has to cope with a
    // canvas that no longer exists.
    engine::DestroyImmediate(gone);
    dialog->SetUIRelativeSortingOrder(plain, 9);
    EXPECT_EQ(plain->GetComponent<engine::Canvas>(), nullptr) << "an object without a canvas is left alone";
    dialog->SetBaseDepth(200);
    EXPECT_EQ(Order(root), 200);
    EXPECT_EQ(Order(inner), 205);
    // Replaces the relative 5 with 2 and applies it straight away, 200 + 2, without another
    // SetBaseDepth.
    dialog->SetUIRelativeSortingOrder(inner, 2);
    EXPECT_EQ(Order(inner), 202);

    // An effect instantiated with its template order 4, added twice.
    GameObject* burst = Child(root, "Burst");
    auto* sorter = burst->AddComponent<RendererSorter>();
    sorter->order = 4;
    auto* burstRenderer = Child(burst, "Mesh")->AddComponent<engine::MeshRenderer>();
    // The sorter sits on Burst and the renderer on its child Mesh, which ends up at 200 + 4.
    dialog->AddEffectSortingOrder(burst);
    EXPECT_EQ(burstRenderer->sortingOrder(), 204);
    // The sorter's order is 204 by now, so adding the effect again gives 200 + 204 = 404.
    dialog->AddEffectSortingOrder(burst);
    EXPECT_EQ(burstRenderer->sortingOrder(), 404) << "the applied order was taken as relative";

    // An object without a sorter gets one at a relative order, on the default layer.
    GameObject* glow = Child(root, "Glow");
    auto* glowRenderer = glow->AddComponent<engine::MeshRenderer>();
    // Set to another layer first, so that the return to Default can be seen.
    glowRenderer->SetSortingLayerName("Top");
    dialog->SetEffectRelativeSortingOrder(glow, 3);
    EXPECT_EQ(glowRenderer->sortingOrder(), 203);
    EXPECT_EQ(glowRenderer->sortingLayerName(), "Default");

    // One sorter applied on its own; the others keep their orders until the next refresh.
    GameObject* single = Child(root, "Single");
    auto* singleSorter = single->AddComponent<RendererSorter>();
    singleSorter->order = 1;
    auto* singleRenderer = single->AddComponent<engine::MeshRenderer>();
    dialog->AddSpecifyRendererSorter(singleSorter);
    EXPECT_EQ(singleRenderer->sortingOrder(), 201);
    // Every remembered order is applied to the new base: 300 + 1 for Single, 300 + 3 for Glow, 300
    // + 2 for Inner, and 300 + 204 for Burst, whose second adding left 204 as its relative order.
    dialog->SetBaseDepth(300);
    EXPECT_EQ(singleRenderer->sortingOrder(), 301);
    EXPECT_EQ(glowRenderer->sortingOrder(), 303);
    EXPECT_EQ(burstRenderer->sortingOrder(), 504);
    EXPECT_EQ(Order(inner), 302);

    ClearConsole();
    // Plain exists but has no sorter, which is an error, and the message ends with the window name
    // given to the dialog above.
    dialog->AddEffectSortingOrder(plain);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "RendererSorter is null at : uihelp"), 1);
    dialog->AddEffectSortingOrder(nullptr);
    dialog->SetEffectRelativeSortingOrder(nullptr, 1);
    // Counts errors of any text, so it stays at the one line logged for Plain only if both null
    // calls were silent.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1) << "absent objects are ignored";
}

}  // namespace
}  // namespace uitest
