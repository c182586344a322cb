/*
 * Checks how the mask's fades settle when OpenMask and CloseMask are called in the middle of one
 * another. Each test makes its requests, steps frames and reads the status and the image's alpha.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "ui/layers/UIInterludeView.h"

namespace uitest {
namespace {

using namespace client;
using Status = UIInterludeView::EStatus;

class UIInterludeViewTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("image_mask");
        image = go->AddComponent<engine::Image>();
        // Only the alpha is changed, so the mask starts transparent and keeps its colour.
        engine::Color c = image->color();
        c.a = 0;
        image->SetColor(c);
        mask = go->AddComponent<UIInterludeView>();
        mask->m_enterDuration = 1.0f;
        mask->m_exitDuratiom = 1.0f;
    }
    float Alpha() { return image->color().a; }
    engine::Image* image = nullptr;
    UIInterludeView* mask = nullptr;
};

// At 1/30 s a frame, a one-second fade takes about 30 frames. Frame 10 lies inside the fade-in,
// frame 32 just after it, and 32 more frames cover the fade-out.
TEST_F(UIInterludeViewTest, AClosingAskedDuringTheFadeInFollowsIt) {
    mask->OpenMask();
    Frames(10);
    mask->CloseMask();
    EXPECT_EQ(mask->current(), Status::OPENING);
    Frames(22);
    EXPECT_EQ(mask->current(), Status::CLOSING) << "the fade-in ended, then the fade-out began";
    EXPECT_GT(Alpha(), 0.5f);
    Frames(32);
    EXPECT_EQ(mask->current(), Status::CLOSE);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(UIInterludeViewTest, OpenCloseOpenDuringTheFadeInEndsOpen) {
    mask->OpenMask();
    mask->CloseMask();
    mask->OpenMask();
    Frames(40);
    EXPECT_EQ(mask->current(), Status::OPEN);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Longer than a whole fade, so a close left over from the middle request would show here.
    Frames(40);
    EXPECT_EQ(mask->current(), Status::OPEN);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(UIInterludeViewTest, OpeningDuringAFadeOutStartsAtOnceAndAgainAfterTheFadeOutEnds) {
    // Starts opaque, so that the fade-out has something to take away.
    image->SetColor(engine::Color{1, 1, 1, 1});
    mask->CloseMask();  // from NONE a fade-out starts too
    EXPECT_EQ(mask->current(), Status::CLOSING);
    Frames(15);
    mask->OpenMask();
    EXPECT_EQ(mask->current(), Status::OPENING) << "beside the running fade-out";
    // The fade-out ends first (CLOSE), its re-check starts a further fade-in, and all settles open.
    Frames(80);
    EXPECT_EQ(mask->current(), Status::OPEN);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

}  // namespace
}  // namespace uitest
