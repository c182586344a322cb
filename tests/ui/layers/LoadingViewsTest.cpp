#include <gtest/gtest.h>

#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ui/layers/LayersFixture.h"
#include "ui/layers/LoadingBarLevelView.h"
#include "ui/layers/LoadingCircleView.h"
#include "ui/layers/LoadingConnectView.h"
#include "ui/layers/LoadingMainViewV2.h"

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
    main()->SetProgress(0.5f);
    Frames(6);
    EXPECT_FLOAT_EQ(Element("Scrollbar_Loading")->GetComponent<engine::Image>()->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Element("Slider_Loading")->GetComponent<engine::Slider>()->value(), 0.0f);
}

class LoadingFadeTest : public LoadingViewsTest, public testing::WithParamInterface<const char*> {};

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

TEST_P(LoadingBarProgressTest, TheBarReadsWholePercentHalvesToEvenAndClamps) {
    const ProgressCase& c = GetParam();
    main()->SetLoadingShowType("UILoading_Bar_Level");
    main()->SetProgress(c.progress);
    EXPECT_EQ(Element("text_experience_number_loading")->GetComponent<engine::Text>()->text(), c.text);
    EXPECT_FLOAT_EQ(loading->currentView()->progress, c.slider);
    Frames(6);  // the slider's 0.1 s move
    EXPECT_FLOAT_EQ(Element("Slider_Loading")->GetComponent<engine::Slider>()->value(), c.slider);
}

INSTANTIATE_TEST_SUITE_P(Values, LoadingBarProgressTest,
                         testing::Values(ProgressCase{0.125f, "12%", 0.125f}, ProgressCase{0.375f, "38%", 0.375f},
                                         ProgressCase{1.7f, "100%", 1.0f}, ProgressCase{-0.5f, "0%", 0.0f},
                                         ProgressCase{0.5f, "50%", 0.5f}));

TEST_F(LoadingViewsTest, ASecondProgressWithinTheMoveStartsFromWhereTheFirstGot) {
    main()->SetLoadingShowType("UILoading_Bar_Level");
    auto* slider = Element("Slider_Loading")->GetComponent<engine::Slider>();
    main()->SetProgress(1.0f);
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
    Frames(1);
    EXPECT_EQ(main()->GetLoadingDialog(), loading);
}

}  // namespace
}  // namespace uitest
