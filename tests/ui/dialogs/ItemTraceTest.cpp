/*
 * Checks a component that carries position, size and rotation from a source object over to the
 * object it sits on. The fixture gives the source a pose and size of its own and leaves the
 * follower without a source. Each test then hands the source over through SetSrcGobj and steps
 * frames, or calls RefreshPosition directly.
 */
#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "support/EngineFixture.h"
#include "ui/dialogs/ItemTrace.h"

namespace {

using namespace client;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

class ItemTraceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = GameObject::Create("Button");
        source->AddComponent<engine::RectTransform>()->SetSizeDelta({120, 40});
        source->transform()->SetPosition({10, 20, 0});
        follower = GameObject::Create("ButtonCopy");
        follower->AddComponent<engine::RectTransform>()->SetSizeDelta({1, 1});
        trace = follower->AddComponent<ItemTrace>();
    }
    GameObject* source = nullptr;
    GameObject* follower = nullptr;
    ItemTrace* trace = nullptr;
};

TEST_F(ItemTraceTest, TheCopyFollowsOnlyFramesInWhichItsSourceMoved) {
    Frames(1);
    EXPECT_EQ(follower->transform()->position(), (Vector3{0, 0, 0})) << "no source yet";
    trace->SetSrcGobj(source);
    Frames(1);
    EXPECT_EQ(follower->transform()->position(), (Vector3{10, 20, 0}));
    EXPECT_EQ(follower->rectTransform()->sizeDelta(), (Vector2{120, 40}));

    // Turning or resizing alone is not followed...
    source->transform()->SetRotation(Quaternion::Euler({0, 0, 30}));
    source->rectTransform()->SetSizeDelta({200, 50});
    // Two frames, so a copy that came one frame late would show up here too.
    Frames(2);
    EXPECT_EQ(follower->rectTransform()->sizeDelta(), (Vector2{120, 40}));
    EXPECT_EQ(follower->transform()->rotation(), Quaternion::identity());
    // ...until the source moves.
    source->transform()->SetPosition({-5, 7, 0});
    // The one move brings over what was held back: the size of 200 by 50 and the 30 degree turn
    // arrive together with the position.
    Frames(1);
    EXPECT_EQ(follower->transform()->position(), (Vector3{-5, 7, 0}));
    EXPECT_EQ(follower->rectTransform()->sizeDelta(), (Vector2{200, 50}));
    EXPECT_EQ(follower->transform()->rotation(), source->transform()->rotation());
}

TEST_F(ItemTraceTest, ANullOrDestroyedSourceLeavesTheCopyWhereItIs) {
    trace->SetSrcGobj(source);
    trace->SetSrcGobj(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "ItemTrace src gobj is null."), 1);
    EXPECT_EQ(trace->m_Trans.get(), source->transform()) << "the earlier source stays";
    // Copies the pose while the source still lives; otherwise the follower could still stand at
    // the origin and the checks for (10, 20, 0) after the destruction would fail.
    trace->RefreshPosition();
    engine::Destroy(source);
    Frames(2);
    EXPECT_EQ(follower->transform()->position(), (Vector3{10, 20, 0}));
    trace->RefreshPosition();
    EXPECT_EQ(follower->transform()->position(), (Vector3{10, 20, 0}));
}

}  // namespace
