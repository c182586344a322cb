// The configured sprite animation: a table row's frames loaded one per frame from the package's
// "icons/" sprites while the component is off, then played; the number loaded is remembered
// until the component is disabled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ui/effects/ConfigSpriteAnim.h"

namespace {

using namespace client;
namespace fs = std::filesystem;

using testsupport::SourceFile;

class ConfigSpriteAnimTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because mPackaged is used on the very next statement.
        EngineTest::SetUp();
        // The package's own manifest and icon sprites.
        const fs::path assets = fs::path(mPackaged) / "Assets";
        fs::create_directories(assets / "ui" / "icons");
        // Each temporary stream is destroyed at the end of its statement, which flushes and closes
        // the file before anything can load it.
        std::ofstream(assets / "manifest.json") << SourceFile("data/Assets/manifest.json");
        for (int i = 1; i <= 5; ++i) {
            const std::string file = "ui/icons/who" + std::to_string(i) + ".png";
            std::ofstream(assets / file) << SourceFile("data/Assets/" + file);
        }
        engine::GameObject* go = engine::GameObject::Create("Emoji");
        go->AddComponent<engine::RectTransform>();
        image = go->AddComponent<engine::Image>();
        anim = go->AddComponent<ConfigSpriteAnim>();
    }
    // Counts non-null entries rather than the size, so the result is right whether the list grows
    // or is sized first and filled later.
    int Loaded() {
        int n = 0;
        for (const auto& s : anim->AllSprites) n += s != nullptr;
        return n;
    }
    engine::Image* image = nullptr;
    ConfigSpriteAnim* anim = nullptr;
};

TEST_F(ConfigSpriteAnimTest, FramesLoadOnePerFrameWhileOffThenPlayFromTheFirst) {
    anim->PlayByCfg(6);  // five sprites "who1".."who5"
    // The checks come before Frames(1), so pass 0 already sees the sprite PlayByCfg loaded itself.
    // Pass 4 sees all five loaded but the component still off; the frame after it switches both
    // components on.
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(Loaded(), frame + 1);
        EXPECT_FALSE(anim->enabled());
        EXPECT_FALSE(image->enabled());
        EXPECT_EQ(anim->_animID, -1);
        Frames(1);
    }
    EXPECT_TRUE(anim->enabled());
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(anim->_animID, 6);
    ASSERT_EQ(anim->AllSprites.size(), 5u);
    EXPECT_EQ(anim->AllSprites[4]->name(), "who5");
    EXPECT_EQ(image->sprite(), anim->AllSprites[0]);
    // 0.5 s over five sprites is the 0.1 s a sprite that the next test relies on.
    EXPECT_FLOAT_EQ(anim->time, 0.5f);
    EXPECT_TRUE(anim->isLoop);
    EXPECT_TRUE(anim->mIsPlaying);
}

TEST_F(ConfigSpriteAnimTest, TheLoadedNumberAgainDoesNothingUntilDisabledThenLoadsAgain) {
    anim->PlayByCfg(6);
    Frames(5);
    ASSERT_EQ(anim->_animID, 6);
    Frames(3, 0.2f);  // 0.1 s a frame: a few frames on
    const int shown = anim->mCurSpriteIndex;
    // The index must have left 0, or the equality below would hold even if the second PlayByCfg
    // had restarted the animation.
    ASSERT_GT(shown, 0);
    anim->PlayByCfg(6);
    EXPECT_EQ(anim->mCurSpriteIndex, shown);
    EXPECT_TRUE(anim->enabled());

    // Disabling puts _animID back to -1, so number 6 counts as new and goes through the whole load
    // again.
    anim->SetEnabled(false);
    EXPECT_EQ(anim->_animID, -1);
    anim->PlayByCfg(6);
    EXPECT_FALSE(anim->enabled()) << "loading again";
    Frames(5);
    EXPECT_TRUE(anim->enabled());
    EXPECT_EQ(anim->mCurSpriteIndex, 0);
    EXPECT_EQ(anim->_animID, 6);
}

TEST_F(ConfigSpriteAnimTest, ANumberTheTableLacksLeavesItOff) {
    anim->PlayByCfg(99);
    // A few frames pass so that a load begun late, or a component switched on late, would show up
    // in the checks.
    Frames(3);
    EXPECT_FALSE(anim->enabled());
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(anim->_animID, -1);
    EXPECT_TRUE(anim->AllSprites.empty());
}

}  // namespace
