/*
 * Tests effects that unfold over time and the data and objects behind them: an emoticon table, a
 * frame animation, a series of sword strokes, an object pool and a controller that reveals
 * children one by one. Components that need their fields at wake-up are added to an inactive
 * object, filled in and then activated. The tests move time on with Frames(n, dt), choosing steps
 * that fall on a known side of each limit. Static switches outlive the objects, so the fixture
 * resets them around each test that uses them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/GUI.h"
#include "engine/base/Time.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "ui/widgets/SpriteAnim.h"
#include "ui/widgets/SpriteTable.h"
#include "ui/widgets/SubObjectsDelayController.h"
#include "ui/widgets/SwordEffect.h"
#include "ui/widgets/SwordLineGameObjectPool.h"

namespace {

using namespace client;
using engine::GameObject;

// Returns the new child rather than the parent, so calls can be nested to build deeper levels, as
// DelayTest::Make does.
GameObject* SequencedEffectsChild(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

using SpriteTableTest = testsupport::EngineTest;

TEST_F(SpriteTableTest, TheSixEmoticonRows) {
    SpriteTable::Init();
    // A repeated Init must not add rows; the size of 6 below would show it.
    SpriteTable::Init();
    struct Row {
        int id;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {1, {"cry1", "cry2", "cry3"}},
        {2, {"fan1", "fan2", "fan3", "fan4"}},
        {3, {"gui1", "gui2", "gui3"}},
        {4, {"han1", "han2", "han3"}},
        {5, {"kou1", "kou2", "kou3", "kou4"}},
        {6, {"who1", "who2", "who3", "who4", "who5"}},
    };
    EXPECT_EQ(SpriteTable::table.size(), 6u);
    for (const Row& row : rows) {
        std::shared_ptr<SpriteTable::Item> item = SpriteTable::GetItem(row.id);
        // An unknown id gives an empty pointer, as 7 and 0 do below, so the test has to stop here
        // before the fields are read.
        ASSERT_TRUE(item) << row.id;
        EXPECT_EQ(item->_animID, row.id);
        EXPECT_FLOAT_EQ(item->_time, 0.5f);
        EXPECT_TRUE(item->_isLoop);
        EXPECT_TRUE(item->_autoPlay);
        EXPECT_EQ(item->_spriteList, row.names);
    }
    EXPECT_FALSE(SpriteTable::GetItem(7));
    EXPECT_FALSE(SpriteTable::GetItem(0));
}

class SpriteAnimTest : public testsupport::EngineTest {
protected:
    // Frames "f0", "f1", ... on an image; the fields are set before the component wakes.
    SpriteAnim* Make(int frames, float time, bool loop) {
        GameObject* go = GameObject::Create("Emoticon");
        go->AddComponent<engine::RectTransform>();
        image = go->AddComponent<engine::Image>();
        go->SetActive(false);
        auto* anim = go->AddComponent<SpriteAnim>();
        auto texture = engine::Texture2D::Create(16, 16);
        for (int i = 0; i < frames; ++i) {
            auto s = engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f});
            s->SetName("f" + std::to_string(i));
            anim->AllSprites.push_back(s);
        }
        // The length of a whole pass, not of one frame: 0.3 with three sprites gives 0.1 s each.
        anim->time = time;
        anim->isLoop = loop;
        go->SetActive(true);
        return anim;
    }
    std::string Shown() const { return image->sprite() ? image->sprite()->name() : "none"; }
    // Belongs to the object made last, so a second Make in one test redirects Shown() to the new
    // image.
    engine::Image* image = nullptr;
};

TEST_F(SpriteAnimTest, FramesChangeAfterTheirShareOfThePassDroppingTheExcess) {
    SpriteAnim* anim = Make(3, 0.3f, true);  // 0.1 s a frame
    EXPECT_EQ(Shown(), "f0") << "shown when it becomes active";
    EXPECT_TRUE(anim->mIsPlaying);
    std::vector<std::string> seen;
    // Twelve steps make 0.48 s. If the excess were carried over, the fourth change would come by
    // step 11, at 0.44 s; with the timer going back to 0, it comes at step 12.
    for (int i = 0; i < 12; ++i) {
        Frames(1, 0.04f);
        seen.push_back(Shown());
    }
    // 0.04, 0.08, 0.12 > 0.1: change, timer back to 0 (the 0.02 over is lost), and so on.
    EXPECT_EQ(seen, (std::vector<std::string>{"f0", "f0", "f1", "f1", "f1", "f2", "f2", "f2", "f0", "f0", "f0", "f1"}));
    anim->Pause();
    Frames(10, 0.04f);
    EXPECT_EQ(Shown(), "f1");
}

TEST_F(SpriteAnimTest, AnEndedOneShotKeepsItsLastFrameUntilRewound) {
    SpriteAnim* anim = Make(2, 0.2f, false);
    // A step of 0.15 s exceeds the 0.1 s share of a frame. The first step shows f1, and the next
    // finds no frame after it and stops playback with f1 still on the image.
    Frames(10, 0.15f);
    EXPECT_EQ(Shown(), "f1");
    EXPECT_FALSE(anim->mIsPlaying);
    anim->Play();
    Frames(2, 0.15f);
    EXPECT_EQ(Shown(), "f1") << "playing on from the end ends again at once";
    EXPECT_FALSE(anim->mIsPlaying);
    // Play left the finished animation at its end, while Rewind returns to f0. Switching the
    // object off and on also shows f0 and starts playback again.
    anim->Rewind();
    EXPECT_EQ(Shown(), "f0");
    anim->gameObject()->SetActive(false);
    anim->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(), "f0");
    EXPECT_TRUE(anim->mIsPlaying);
}

TEST_F(SpriteAnimTest, WithoutFramesNothingHappensAndOneFrameRepeats) {
    SpriteAnim* empty = Make(0, 1, true);
    EXPECT_EQ(empty->FrameCount(), 0);
    // There is no sprite to step to or return to, so both calls must leave the image without one.
    empty->Step();
    empty->Rewind();
    Frames(3);
    EXPECT_EQ(Shown(), "none");

    SpriteAnim* one = Make(1, 0.1f, true);
    // Two steps of 0.06 s already pass the 0.1 s share, so the frame does come up for change here,
    // and the index wraps to 0.
    Frames(5, 0.06f);
    EXPECT_EQ(Shown(), "f0");
    EXPECT_EQ(one->mCurSpriteIndex, 0);
}

class SwordTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Static, so a value left by one test would reach the next; TearDown puts it back as well.
        // The two objects below stay inactive and serve as templates for copies.
        SwordEffect::boolTest = true;
        line = GameObject::Create("Line");
        line->SetActive(false);
        closing = GameObject::Create("Burst");
        closing->SetActive(false);
    }
    void TearDown() override {
        SwordEffect::boolTest = true;
        // Also shared between tests: left on, it would make later ones draw the development
        // button.
        engine::Debug::SetDebugBuild(false);
        EngineTest::TearDown();
    }
    // Game { Effects { Sword } }
    SwordEffect* MakeSword(bool withClosing) {
        GameObject* game = GameObject::Find("Game");
        if (!game) game = GameObject::Create("Game");
        GameObject* effects = SequencedEffectsChild(game, "Effects");
        GameObject* sword = SequencedEffectsChild(effects, "Sword");
        // Away from the origin, so that strokes placed around 0 instead of around the sword would
        // fail the offset checks.
        sword->transform()->SetPosition({300, 200, 0});
        sword->SetActive(false);
        auto* effect = sword->AddComponent<SwordEffect>();
        effect->line = line;
        if (withClosing) effect->effect = closing;
        sword->SetActive(true);
        return effect;
    }
    GameObject* line = nullptr;
    GameObject* closing = nullptr;
};

TEST_F(SwordTest, StrokesComeSlowlyThenInABurstAndTheTreeBelowTheRootGoes) {
    SwordEffect* effect = MakeSword(true);
    // These references turn false when their object is destroyed, which a raw pointer can't tell.
    // They are taken now because effect can't be used once the sword is gone.
    engine::Ref<GameObject> sword(effect->gameObject());
    engine::Ref<GameObject> effects(effect->transform()->parent()->gameObject());
    std::vector<float> strokes;
    size_t count = 0;
    // The limit ends the loop if the sword stays. The expected series takes 2 × 0.5 + 15 × 0.1 =
    // 2.5 s.
    while (sword && engine::Time::time() < 5) {
        Frames(1, 0.01f);
        // The frame just run may have destroyed the sword, so test again before reading its
        // children.
        if (!sword) break;
        // The count carries over between frames, so each stroke is checked once, in the frame
        // where it appears.
        for (size_t n = sword->transform()->childCount(); count < n; ++count) {
            engine::Transform* stroke = sword->transform()->GetChild(static_cast<int>(count));
            const engine::Vector3 offset = stroke->position() - engine::Vector3{300, 200, 0};
            EXPECT_LE(std::fabs(offset.x), 100);
            EXPECT_LE(std::fabs(offset.y), 100);
            EXPECT_FLOAT_EQ(offset.z, 0);
            strokes.push_back(engine::Time::time());
        }
    }
    // 2 strokes half a second apart, then 15 a tenth apart: each pause lasts its interval, to
    // within the frame in which it ends.
    ASSERT_EQ(strokes.size(), 17u);
    for (size_t i = 1; i < strokes.size(); ++i) {
        // Entry i is the gap before stroke i, and the pause follows a stroke. The two slow strokes
        // therefore account for gaps 1 and 2, and the other 14 gaps last 0.1 s.
        const float interval = i <= 2 ? 0.5f : 0.1f;
        EXPECT_GE(strokes[i] - strokes[i - 1], interval - 0.001f) << i;
        // A pause can end only on a frame, which allows one step of 0.01 s, and 0.001 covers
        // rounding.
        EXPECT_LE(strokes[i] - strokes[i - 1], interval + 0.011f) << i;
    }
    // The effect went with its object, so its fields are not read here: the closing copy below
    // shows that the series ended.
    EXPECT_FALSE(effects) << "the highest object below the root";
    EXPECT_TRUE(GameObject::Find("Game")) << "the root survives";

    // The closing effect is a copy that lives 3 seconds.
    GameObject* burst = GameObject::Find("Burst(Clone)", true);
    ASSERT_TRUE(burst);
    engine::Ref<GameObject> burstRef(burst);
    // 280 steps are 2.8 s, short of the lifetime; 30 more make 3.1 s.
    Frames(280, 0.01f);
    EXPECT_TRUE(burstRef);
    Frames(30, 0.01f);
    EXPECT_FALSE(burstRef);
}

TEST_F(SwordTest, TheClosingWaitsForTheSwitchAndTheDevelopmentButton) {
    SwordEffect::boolTest = false;
    SwordEffect* effect = MakeSword(false);
    // Set after activation but before the first frame; the two children counted below show that
    // the values still take effect.
    effect->time1 = 0;  // the burst at once
    effect->time2 = 2;
    engine::Ref<GameObject> sword(effect->gameObject());
    // These 5 s are far more than two strokes need, so the sword is still there because of the
    // switch and not for lack of time.
    Frames(100, 0.05f);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->transform()->childCount(), 2);
    EXPECT_TRUE(engine::GUI::buttons().empty()) << "only development builds draw the button";

    engine::Debug::SetDebugBuild(true);
    Frames(1);
    ASSERT_EQ(engine::GUI::buttons().size(), 1u);
    EXPECT_EQ(engine::GUI::buttons()[0].text, "play");
    EXPECT_EQ(engine::GUI::buttons()[0].position, (engine::Rect{10, 10, 200, 100}));
    // The point lies inside the button, which spans x 10 to 210 and y 10 to 110. The click is
    // handled in the next frame and turns boolTest on, and the waiting effect then ends within two
    // frames, with no closing object set.
    engine::GUI::QueueClick({50, 50});
    Frames(1);
    EXPECT_TRUE(SwordEffect::boolTest);
    Frames(2);
    EXPECT_FALSE(sword);
}

class PoolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* node = GameObject::Create("LinePool");
        pool = node->AddComponent<SwordLineGameObjectPool>();
        stroke = GameObject::Create("Stroke");
        // Inactive, so an active result shows that Spawn switched the copy on.
        stroke->SetActive(false);
    }
    SwordLineGameObjectPool* pool = nullptr;
    GameObject* stroke = nullptr;
};

TEST_F(PoolTest, SpawningFromAnEmptyPoolCreatesNumberedObjectsAndDespawnedOnesAreReused) {
    EXPECT_EQ(SwordLineGameObjectPool::GetInstance(), pool);
    GameObject* a = pool->Spawn(stroke, {1, 2, 3}, engine::Quaternion::identity());
    GameObject* b = pool->Spawn(stroke, {4, 5, 6}, engine::Quaternion::identity());
    // Spawn logs this when it has to create an object, so the count tells creation from reuse.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "System Instantiate"), 2);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Stroke(Clone)1");
    EXPECT_EQ(b->name(), "Stroke(Clone)2");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->position(), (engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(pool->m_gameObjectPool.empty()) << "spawned objects join the list only when they come back";

    pool->Despawn(a);
    // The repeated call must not list the object twice, or two later spawns could hand the same
    // object to two users.
    pool->Despawn(a);
    ASSERT_EQ(pool->m_gameObjectPool.size(), 1u);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());

    ClearConsole();
    // Reuse undoes the despawn: the object leaves the list, loses the pool as its parent, takes
    // the new position and becomes active.
    GameObject* again = pool->Spawn(stroke, {7, 8, 9}, engine::Quaternion::identity());
    EXPECT_EQ(again, a);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "System Instantiate"), 0);
    EXPECT_EQ(again->transform()->parent(), nullptr);
    EXPECT_EQ(again->transform()->position(), (engine::Vector3{7, 8, 9}));
    EXPECT_TRUE(again->activeSelf());
    EXPECT_TRUE(pool->m_gameObjectPool.empty());

    pool->Despawn(nullptr);
    // Ten steps are 0.4 s, before the delay ends, and five more make 0.6 s. The list then holds b
    // alone, as a is still out.
    pool->Despawn(b, 0.5f);
    Frames(10, 0.04f);
    EXPECT_TRUE(b->activeSelf());
    Frames(5, 0.04f);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool->m_gameObjectPool.size(), 1u);
}

TEST_F(PoolTest, PreloadedObjectsStillActiveInTheHierarchyArePassedOver) {
    GameObject* activeTemplate = GameObject::Create("Spark");
    // Copies take over the active state of their template, so the two Sparks wait in the list
    // active and the Stroke inactive. With nullptr as the last argument they end up below the
    // pool.
    pool->GameObjectPoolInitialize(2, activeTemplate, nullptr);
    pool->GameObjectPoolInitialize(1, stroke, nullptr);
    ASSERT_EQ(pool->m_gameObjectPool.size(), 3u);
    EXPECT_EQ(pool->hitstoryCounter, 3);
    EXPECT_EQ(pool->m_gameObjectPool[0]->name(), "Spark(Clone)1");
    EXPECT_EQ(pool->m_gameObjectPool[2]->name(), "Stroke(Clone)3");
    EXPECT_EQ(pool->m_gameObjectPool[0]->transform()->parent(), pool->transform());
    EXPECT_TRUE(pool->m_gameObjectPool[0]->activeSelf()) << "the template's state";

    // Fetched first, because Spawn takes the entry out of the list.
    GameObject* idle = pool->m_gameObjectPool[2].get();
    EXPECT_EQ(pool->Spawn(stroke, {}, engine::Quaternion::identity()), idle) << "the only one not active";
    ClearConsole();
    // Only the two active Sparks are left and neither is handed out, so a new object is made. Its
    // number follows the three preloaded ones, and it doesn't join the list.
    GameObject* made = pool->Spawn(stroke, {}, engine::Quaternion::identity());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "System Instantiate"), 1);
    EXPECT_EQ(made->name(), "Stroke(Clone)4");
    EXPECT_EQ(pool->m_gameObjectPool.size(), 2u);
}

class DelayTest : public testsupport::EngineTest {
protected:
    // Each item gets an Icon below it, so that a search through all descendants would find six
    // objects for three children. The delays are stored while the node is inactive, to be in place
    // when the controller wakes.
    SubObjectsDelayController* Make(int children, std::vector<float> delays) {
        GameObject* node = GameObject::Create("Rewards");
        for (int i = 0; i < children; ++i) SequencedEffectsChild(SequencedEffectsChild(node, "Item" + std::to_string(i)), "Icon");
        node->SetActive(false);
        auto* controller = node->AddComponent<SubObjectsDelayController>();
        controller->mDelayTimeList = std::move(delays);
        node->SetActive(true);
        return controller;
    }
    // One digit for each direct child in sibling order, 1 for active.
    static std::string Visible(SubObjectsDelayController* c) {
        std::string out;
        for (engine::Transform* t : c->transform()->children()) out += t->gameObject()->activeSelf() ? '1' : '0';
        return out;
    }
};

TEST_F(DelayTest, EachChildAppearsAfterItsOwnDelayCountedFromTheStart) {
    SubObjectsDelayController* c = Make(3, {0.5f, 0.2f, 1.0f});
    SequencedEffectsChild(c->gameObject(), "Late");  // added after creation: not controlled
    // Nothing is hidden yet. The first frame hides the three controlled children and leaves Late,
    // the fourth digit, as it was.
    EXPECT_EQ(Visible(c), "1111");
    std::vector<std::pair<float, std::string>> changes;
    std::string last;
    for (int i = 0; i < 120; ++i) {
        Frames(1, 0.01f);
        // The empty start value makes the first frame count as a change, so the hidden state is
        // recorded too.
        if (Visible(c) != last) {
            last = Visible(c);
            changes.emplace_back(engine::Time::time(), last);
        }
    }
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].second, "0001");
    EXPECT_EQ(changes[1].second, "0101");
    // The delays run from the first frame, at 0.01 s, so 0.2 s is due at about 0.21 s, give or
    // take a frame. Children appear in the order of their delays: the second, the first, then the
    // third.
    EXPECT_NEAR(changes[1].first, 0.21f, 0.011f);
    EXPECT_EQ(changes[2].second, "1101");
    EXPECT_NEAR(changes[2].first, 0.51f, 0.011f);
    EXPECT_EQ(changes[3].second, "1111");
    EXPECT_NEAR(changes[3].first, 1.01f, 0.011f);
    // The shorter text counts all three messages, as it matches those that continue after it.
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Active child object -- "), 3);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Active child object -- 2"), 1);
}

TEST_F(DelayTest, TheDelayListIsBroughtToTheChildCountAndMissingDelaysCountZero) {
    SubObjectsDelayController* shortList = Make(3, {0.3f});
    // At 0.02 s the first child still waits for its 0.3 s.
    Frames(2, 0.01f);
    EXPECT_EQ(Visible(shortList), "011") << "children without a delay show at once";
    // Missing entries are filled with zeros behind the existing ones; a list that is too long,
    // like the one below, loses its end.
    shortList->ReckonDelayTimeCount();
    EXPECT_EQ(shortList->mDelayTimeList, (std::vector<float>{0.3f, 0, 0}));

    SubObjectsDelayController* longList = Make(3, {1, 2, 3, 4, 5});
    longList->ReckonDelayTimeCount();
    EXPECT_EQ(longList->mDelayTimeList, (std::vector<float>{1, 2, 3}));
    longList->GetTransformsInChildren();
    EXPECT_EQ(longList->mChildrenList.size(), 3u) << "direct children only, not their icons";
}

}  // namespace
