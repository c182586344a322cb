/*
 * Tests three small node components: an item that calls back when a pointer crosses its edge, a
 * fitter that sizes a mask and a background by the number of active children, and a placer that
 * scales icon positions with a background. Each test builds its own little hierarchy, steps frames
 * so that the components can act, and reads the results back. The gesture test moves a simulated
 * finger over a canvas, while the others need only plain rects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UIFixture.h"
#include "engine/base/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UpdateIconPostionByBG.h"
#include "ui/widgets/UpdateWidthByChildrenCount.h"
#include "ui/widgets/WeakGestureItem.h"

namespace {

using namespace client;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

using GestureTest = uitest::UITest;

TEST_F(GestureTest, APointerCrossingAnItemCallsBackOnEnteringAndOnLeaving) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* item = Box(canvas, "Cell", {640, 360}, {100, 100})->AddComponent<WeakGestureItem>();
    item->SetID(7);
    std::vector<std::string> calls;
    item->OnPointEnterCallback = WeakGestureItem::PointCallback([&](WeakGestureItem* who, int32_t pointer) {
        // Holds id, pointer and time in hundredths of a second, so calls made at different moments
        // give different strings.
        calls.push_back(std::to_string(who->ID()) + "/" + std::to_string(pointer) + "@" +
                        std::to_string(static_cast<int>(engine::Time::time() * 100)));
    });
    Frames(1);
    // The finger starts at 400 and ends at 900, both clear of the 100 wide cell at 640. It
    // therefore crosses the edge twice, and the one callback serves both entering and leaving.
    finger.Press({400, 360});
    finger.MoveTo({640, 360});
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(item->time, engine::Time::time());
    finger.MoveTo({900, 360});
    finger.Release();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].substr(0, 4), "7/0@");
    EXPECT_EQ(calls[1].substr(0, 4), "7/0@");
    EXPECT_NE(calls[0], calls[1]) << "each at its own time";

    // With the callback emptied a direct call must do nothing, so the count stays at 2.
    item->OnPointEnterCallback = {};
    item->Excute(3);  // nothing to call
    EXPECT_EQ(calls.size(), 2u);
}

class FitterTest : public testsupport::EngineTest {
protected:
    static GameObject* Rect(GameObject* parent, const std::string& name, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        auto* r = go->AddComponent<engine::RectTransform>();
        if (parent) r->SetParent(parent->transform(), false);
        r->SetSizeDelta(size);
        return go;
    }
};

TEST_F(FitterTest, MaskAndBackgroundFollowTheCountOfActiveChildren) {
    GameObject* root = Rect(nullptr, "Stars", {10, 10});
    GameObject* row = Rect(root, "Row", {10, 10});
    std::vector<GameObject*> children;
    for (int i = 0; i < 3; ++i) children.push_back(Rect(row, "Star" + std::to_string(i), {100, 100}));
    auto* mask = Rect(root, "Mask", {7, 30})->AddComponent<engine::Image>();
    auto* bg = Rect(root, "Bg", {7, 40})->AddComponent<engine::Image>();
    auto* fitter = root->AddComponent<UpdateWidthByChildrenCount>();
    fitter->mask = mask;
    fitter->bg = bg;
    fitter->parent = row->rectTransform();

    struct Step {
        int active;
        float maskWidth, bgWidth;
    };
    // Each active child adds 100 to the mask and 101 to the background: 3 give 300 and 303, 2 give
    // 200 and 202. The starting width of 7 matches no step, and the heights must stay as they
    // were.
    for (const Step& s : {Step{3, 300, 303}, Step{1, 100, 101}, Step{0, 0, 0}, Step{2, 200, 202}}) {
        for (int i = 0; i < 3; ++i) children[static_cast<size_t>(i)]->SetActive(i < s.active);
        Frames(1);
        EXPECT_FLOAT_EQ(mask->rectTransform()->sizeDelta().x, s.maskWidth) << s.active;
        EXPECT_FLOAT_EQ(bg->rectTransform()->sizeDelta().x, s.bgWidth) << s.active;
        EXPECT_FLOAT_EQ(mask->rectTransform()->sizeDelta().y, 30);
        EXPECT_EQ(fitter->lastActiveCount, s.active);
    }

    // An unchanged count resizes nothing; an inactive ancestor does not change the count.
    mask->rectTransform()->SetSizeDelta({5, 30});
    root->SetActive(false);
    row->SetActive(false);
    root->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(mask->rectTransform()->sizeDelta().x, 5);
}

TEST_F(FitterTest, NoActiveChildrenGiveZeroOnTheFirstFrame) {
    GameObject* root = Rect(nullptr, "Empty", {10, 10});
    // The mask starts 50 wide, so a count of 0 on the first frame must not pass for an unchanged
    // one. The background is left unset.
    auto* mask = Rect(root, "Mask", {50, 30})->AddComponent<engine::Image>();
    auto* fitter = root->AddComponent<UpdateWidthByChildrenCount>();
    fitter->mask = mask;
    fitter->parent = root->rectTransform();
    fitter->parent = Rect(root, "Row", {1, 1})->rectTransform();
    Frames(1);
    EXPECT_FLOAT_EQ(mask->rectTransform()->sizeDelta().x, 0);
}

TEST_F(FitterTest, IconsScaleWithTheBackgroundAndAZeroStandardSizeChangesNothing) {
    struct Case {
        Vector2 standard;
        Vector2 bgSize;
        Vector3 expected;
    };
    // Each axis scales by the actual size over the standard size: 400 / 200 doubles x from 30 to
    // 60, and 100 / 200 halves it to 15. A scaled icon gets z 0, while a zero standard size leaves
    // all three values alone.
    for (const Case& c : {Case{{200, 100}, {400, 100}, {60, 20, 0}}, Case{{200, 100}, {100, 200}, {15, 40, 0}},
                          Case{{0, 100}, {400, 100}, {30, 20, 5}}}) {
        SCOPED_TRACE(c.standard.x);
        ClearConsole();
        GameObject* bg = Rect(nullptr, "Bg", c.bgSize);
        GameObject* icon = Rect(bg, "Icon", {10, 10});
        icon->transform()->SetLocalPosition({30, 20, 5});
        GameObject* extra = Rect(bg, "Extra", {10, 10});
        extra->transform()->SetLocalPosition({1, 1, 1});
        // Inactive while the list and the standard size are being set, so the placer wakes with
        // both.
        bg->SetActive(false);
        auto* placer = bg->AddComponent<UpdateIconPostionByBG>();
        placer->objs = {icon};
        placer->BGStandardVector2 = c.standard;
        bg->SetActive(true);
        Frames(1);
        EXPECT_EQ(icon->transform()->localPosition(), c.expected);
        EXPECT_EQ(extra->transform()->localPosition(), (Vector3{1, 1, 1})) << "not listed";
        // The console is cleared for each case, so the one error must come from the case whose
        // standard width is zero.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "BGStandardVector2"), c.standard.x == 0 ? 1 : 0);
        engine::DestroyImmediate(bg);
    }
}

}  // namespace
