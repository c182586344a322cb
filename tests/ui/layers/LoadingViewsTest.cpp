/*
 * Checks the loading layer from two sides. The first tests go through MainUI, which picks an
 * element by name and passes progress to the controller of the shown one; they step frames to
 * follow fades and slider moves. The later ones build the older dialog from plain objects and
 * check that it makes a new copy of an element for each request.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/layers/LayersFixture.h"
#include "ui/layers/LoadingBarLevelView.h"
#include "ui/layers/LoadingCircleView.h"
#include "ui/layers/LoadingConnectView.h"
#include "ui/layers/LoadingMainView.h"
#include "ui/layers/LoadingMainViewV2.h"
#include "ui/layers/UIInterludeView.h"

namespace uitest {
namespace {

using namespace client;

class LoadingViewsTest : public LayersTest {
protected:
    void SetUp() override {
        LayersTest::SetUp();
        StartLayers();
        ASSERT_TRUE(BuildLayers());
        loading = main()->GetLoadingDialog();
        ASSERT_NE(loading, nullptr);
    }
    engine::GameObject* Element(const std::string& name) { return loading->GetItem(name); }
    // An element without a CanvasGroup has nothing to dim it and counts as fully opaque.
    float Alpha(const std::string& name) {
        auto* group = Element(name)->GetComponent<engine::CanvasGroup>();
        return group ? group->alpha() : 1.0f;
    }
    bool Active(const std::string& name) { return Element(name)->activeSelf(); }
    LoadingMainViewV2* loading = nullptr;
};

TEST_F(LoadingViewsTest, EachElementHasItsControllerAndStartsHidden) {
    EXPECT_NE(dynamic_cast<LoadingBarLevelView*>(loading->GetLoadingView("UILoading_Bar_Level")), nullptr);
    EXPECT_NE(dynamic_cast<LoadingCircleView*>(loading->GetLoadingView("UILoading_Circle")), nullptr);
    EXPECT_NE(dynamic_cast<LoadingConnectView*>(loading->GetLoadingView("UILoading_Connect")), nullptr);
    EXPECT_NE(dynamic_cast<LoadingConnectView*>(loading->GetLoadingView("UILoading_None")), nullptr);
    // At 30 frames a second this is about 0.67 s, longer than the half-second fade that hides the
    // elements.
    Frames(20);
    for (const char* name : {"UILoading_Connect", "UILoading_Bar_Level", "UILoading_Circle", "UILoading_None"})
        EXPECT_FALSE(Active(name)) << name << " faded out when the layer was made";
}

TEST_F(LoadingViewsTest, AnotherTypeShowsItsElementAtOnceAndTakesTheProgress) {
    main()->SetLoadingShowType("UILoading_Bar_Level");
    EXPECT_TRUE(Active("UILoading_Bar_Level"));
    main()->SetLoadingShowType("UILoading_Circle");
    EXPECT_TRUE(Active("UILoading_Circle"));
    EXPECT_FLOAT_EQ(Alpha("UILoading_Circle"), 1.0f);
    EXPECT_FALSE(Active("UILoading_Bar_Level")) << "hidden at once, not faded";
    // Progress goes to the current controller alone: the circle fills to 0.5 while the hidden
    // bar's slider stays at 0.
    main()->SetProgress(0.5f);
    Frames(6);
    EXPECT_FLOAT_EQ(Element("Scrollbar_Loading")->GetComponent<engine::Image>()->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Element("Slider_Loading")->GetComponent<engine::Slider>()->value(), 0.0f);
}

class LoadingFadeTest : public LoadingViewsTest, public testing::WithParamInterface<const char*> {};

// An empty name and a name without a controller both leave no current view. The shown element then
// fades instead of vanishing, and progress sent afterwards reaches nobody.
TEST_P(LoadingFadeTest, NoKnownTypeFadesTheShownElementOutOverHalfASecond) {
    main()->SetLoadingShowType("UILoading_Bar_Level");
    main()->SetLoadingShowType(GetParam());
    EXPECT_EQ(loading->currentView(), nullptr);
    Frames(8);  // 0.27 s: the circular ease-in has taken little yet
    EXPECT_TRUE(Active("UILoading_Bar_Level"));
    EXPECT_GT(Alpha("UILoading_Bar_Level"), 0.7f);
    EXPECT_LT(Alpha("UILoading_Bar_Level"), 1.0f);
    Frames(9);  // past 0.5 s
    EXPECT_FALSE(Active("UILoading_Bar_Level"));
    EXPECT_FLOAT_EQ(Alpha("UILoading_Bar_Level"), 0.0f);
    main()->SetProgress(0.8f);
    Frames(5);
    EXPECT_FLOAT_EQ(Element("Slider_Loading")->GetComponent<engine::Slider>()->value(), 0.0f) << "no current controller";
}

INSTANTIATE_TEST_SUITE_P(Types, LoadingFadeTest, testing::Values("", "UILoading_Help"));

TEST_F(LoadingViewsTest, ShowingAnElementAgainStopsItsFadeOut) {
    main()->SetLoadingShowType("UILoading_Bar_Level");
    main()->SetLoadingShowType("");
    // About 0.17 s, so the fade is under way but not finished when the element is asked for again.
    // The 30 frames after that outlast it, and a fade still running would have hidden the element
    // by then.
    Frames(5);
    main()->SetLoadingShowType("UILoading_Bar_Level");
    Frames(30);
    EXPECT_TRUE(Active("UILoading_Bar_Level"));
    EXPECT_FLOAT_EQ(Alpha("UILoading_Bar_Level"), 1.0f);
}

struct ProgressCase {
    float progress;
    const char* text;
    float slider;
};

class LoadingBarProgressTest : public LoadingViewsTest, public testing::WithParamInterface<ProgressCase> {};

// The text changes at once, while the slider takes some frames to get there. Out-of-range progress
// is clamped before use: 1.7 is shown as 100% and stored as 1.
TEST_P(LoadingBarProgressTest, TheBarReadsWholePercentHalvesToEvenAndClamps) {
    const ProgressCase& c = GetParam();
    main()->SetLoadingShowType("UILoading_Bar_Level");
    main()->SetProgress(c.progress);
    EXPECT_EQ(Element("text_experience_number_loading")->GetComponent<engine::Text>()->text(), c.text);
    EXPECT_FLOAT_EQ(loading->currentView()->progress, c.slider);
    Frames(6);  // the slider's 0.1 s move
    EXPECT_FLOAT_EQ(Element("Slider_Loading")->GetComponent<engine::Slider>()->value(), c.slider);
}

// 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 percent are true ties. Rounding to even
// gives 12 and 38, where rounding halves up would give 13.
INSTANTIATE_TEST_SUITE_P(Values, LoadingBarProgressTest,
                         testing::Values(ProgressCase{0.125f, "12%", 0.125f}, ProgressCase{0.375f, "38%", 0.375f},
                                         ProgressCase{1.7f, "100%", 1.0f}, ProgressCase{-0.5f, "0%", 0.0f},
                                         ProgressCase{0.5f, "50%", 0.5f}));

TEST_F(LoadingViewsTest, ASecondProgressWithinTheMoveStartsFromWhereTheFirstGot) {
    main()->SetLoadingShowType("UILoading_Bar_Level");
    auto* slider = Element("Slider_Loading")->GetComponent<engine::Slider>();
    main()->SetProgress(1.0f);
    // Two frames are about 0.07 s of the 0.1 s move, so the slider is caught on its way. The
    // second value must replace the first move; if both ran on, the slider could end at 1 instead
    // of 0.2.
    Frames(2);
    float reached = slider->value();
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    main()->SetProgress(0.2f);
    Frames(6);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
}

TEST_F(LoadingViewsTest, TheLayerSurvivesTheDialogsOwnDestroyCall) {
    loading->DestroyGameObject();
    // A destroyed object goes by the end of the frame, so a frame is stepped before checking that
    // the dialog is still there.
    Frames(1);
    EXPECT_EQ(main()->GetLoadingDialog(), loading);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

using namespace client;

// The older loading dialog on a tree built in code: the four elements and the mask.
class LoadingMainViewTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = engine::GameObject::Create("ui_loading_old");
        root->AddComponent<engine::RectTransform>();
        for (const char* name : {"UILoading_Connect", "UILoading_Bar_Level", "UILoading_Circle", "UILoading_None"}) {
            engine::GameObject* element = engine::GameObject::Create(name);
            element->AddComponent<engine::RectTransform>();
            element->transform()->SetParent(root->transform(), false);
        }
        engine::GameObject* mask = engine::GameObject::Create("image_mask");
        mask->AddComponent<engine::Image>();
        mask->transform()->SetParent(root->transform(), false);
        interlude = mask->AddComponent<UIInterludeView>();
        // The dialog is added last, when the elements and the mask with its interlude are already
        // under the root for it to find.
        dialog = root->AddComponent<LoadingMainView>();
    }
    engine::GameObject* Child(const std::string& name) { return dialog->GetItem(name); }
    engine::GameObject* root = nullptr;
    UIInterludeView* interlude = nullptr;
    LoadingMainView* dialog = nullptr;
};

TEST_F(LoadingMainViewTest, EachTypeBindsItsControllerToAFreshCopyOfItsElement) {
    EXPECT_EQ(dialog->Get(), interlude);
    for (const char* hidden : {"UILoading_Connect", "UILoading_Bar_Level", "UILoading_Circle"})
        EXPECT_FALSE(Child(hidden)->activeSelf()) << hidden;
    EXPECT_TRUE(Child("UILoading_None")->activeSelf()) << "keeps its template state";
    struct Case {
        LOADING_TYPE type;
        const char* element;
        const std::type_info& controller;
    };
    // Both bar types share one element and one controller class, and NONE uses the connect
    // controller on its own element.
    const Case cases[] = {
        {LOADING_TYPE::CIRCLE, "UILoading_Circle", typeid(LoadingCircleView)},
        {LOADING_TYPE::LOGIN_BAR, "UILoading_Bar_Level", typeid(LoadingBarLevelView)},
        {LOADING_TYPE::LEVEL_BAR, "UILoading_Bar_Level", typeid(LoadingBarLevelView)},
        {LOADING_TYPE::CONNECT, "UILoading_Connect", typeid(LoadingConnectView)},
        {LOADING_TYPE::NONE, "UILoading_None", typeid(LoadingConnectView)},
    };
    std::vector<engine::Ref<engine::GameObject>> copies;
    for (const Case& c : cases) {
        std::shared_ptr<AbstractLoadingView> view = dialog->CreateUILoadingByType(c.type);
        ASSERT_NE(view, nullptr) << c.element;
        // A reference to the object makes typeid report the class that was really created, not the
        // abstract base.
        AbstractLoadingView& made = *view;
        EXPECT_EQ(typeid(made), c.controller) << c.element;
        engine::GameObject* copy = view->GetParent();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, Child(c.element)) << "a copy, not the template element";
        EXPECT_EQ(copy->transform()->parent(), root->transform());
        EXPECT_EQ(copy->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
        copies.emplace_back(copy);
    }
    // Destroy takes effect at the end of the frame, so one frame has to pass before the Refs read
    // as gone. The copies hang under the root, and destroying it takes them along.
    engine::Destroy(root);
    Frames(1);
    for (const auto& copy : copies) EXPECT_FALSE(copy) << "the copies go with the dialog";
}

}  // namespace
}  // namespace uitest
