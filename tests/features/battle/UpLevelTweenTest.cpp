// The level-up bars of the stage result views: the segments a gain passes through, worked back
// from the level held now, and their playing on a slider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/battle/BattleFixture.h"
#include "features/battle/UpLevelTween.h"
#include "features/player/CCardData.h"

namespace battletest {

using client::UpLevelAnimatorNode;
using client::UpLevelTween;

// One expected segment of the bar. The three values are amounts of experience and not fractions of
// the slider: {2, 50, 200, 200} is level 2 running from 50 to its full 200.
struct UpLevelExpect {
    uint32_t level;
    float begin, end, full;
};

class UpLevelTweenTest : public BattleTest {
protected:
    void AddBattleDialogs() override {
        // PLAYERLV (2 id, 3 level, 4 exp): 1 → 100, 2 → 200, 3 → 300, 4 → 400 (the top level).
        for (uint32_t n = 1; n <= 4; ++n) mTables->Table("playerlv.bytes").AddRow().UInt32(2, n).UInt32(3, n).UInt32(4, 100 * n);
    }
    // Sets the level and experience that the segments are worked back from. It has to run before
    // the list is asked for, since the player's form is given nothing but the gain.
    void SetRole(uint32_t level, uint32_t exp) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->level = level;
        role->exp = exp;
        User()->OnPBRoleInfoNOTIFY(role);
    }
    static void ExpectNodes(const std::vector<std::shared_ptr<UpLevelAnimatorNode>>& got, const std::vector<UpLevelExpect>& want,
                            const std::string& what) {
        // A wrong count ends this helper before the loop could index past the shorter list. It
        // leaves only the helper, so the caller's remaining cases still run.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i]->level, want[i].level) << what << " " << i;
            EXPECT_FLOAT_EQ(got[i]->beginExp, want[i].begin) << what << " " << i;
            EXPECT_FLOAT_EQ(got[i]->endExp, want[i].end) << what << " " << i;
            EXPECT_FLOAT_EQ(got[i]->fullExp, want[i].full) << what << " " << i;
        }
    }
};

TEST_F(UpLevelTweenTest, PlayerSegmentsRunFromTheOldestLevelToTheCurrentOne) {
    struct Case {
        const char* what;
        uint32_t level, exp, gain;
        std::vector<UpLevelExpect> nodes;
    };
    // Level 3 with 50 after a gain of 300: 50 of it lies in level 3, 200 fills level 2, and the
    // last 50 puts the start in level 1 at 100 - 50 = 50. A gain reaching below level 1 is cut off
    // at 0, and a segment of no length, such as {3, 0, 0, 300}, is still listed.
    const Case cases[] = {
        {"three levels", 3, 50, 300, {{1, 50, 100, 100}, {2, 0, 200, 200}, {3, 0, 50, 300}}},
        {"within a level", 3, 250, 100, {{3, 150, 250, 300}}},
        {"ending at the start of a level", 3, 0, 150, {{2, 50, 200, 200}, {3, 0, 0, 300}}},
        {"more than down to level 1", 2, 50, 1000, {{1, 0, 100, 100}, {2, 0, 50, 200}}},
        {"no gain", 2, 50, 0, {{2, 50, 50, 200}}},
        {"the top level: a full bar that does not move", 4, 10, 50, {{4, 400, 400, 400}}},
        {"a level without a row", 9, 10, 50, {}},
    };
    for (const Case& c : cases) {
        SetRole(c.level, c.exp);
        ExpectNodes(UpLevelTween::GetCharactorUpLevelAnimatorNodeList(c.gain), c.nodes, c.what);
    }
}

TEST_F(UpLevelTweenTest, CardSegmentsFollowItsStarGradeAndStopAtLevel1) {
    // Curve 1: from level n to n + 1 takes 10 n + 1.
    auto item = BattleCard(9100, 1);
    // Of the gain of 40, 5 lies in level 3 and 21 in level 2. The 14 left exceed the 11 of level
    // 1, so that segment starts at 0 and the other 3 are dropped.
    item->itemCard->level = 3;
    item->itemCard->exp = 5;
    auto card = std::make_shared<client::CCardData>(item);
    ExpectNodes(UpLevelTween::GetCardUpLevelAnimatorNodeList(card, 40), {{1, 0, 11, 11}, {2, 0, 21, 21}, {3, 0, 5, 31}},
                "below level 1");
    ExpectNodes(UpLevelTween::GetCardUpLevelAnimatorNodeList(card, 3), {{3, 2, 5, 31}}, "within a level");
    ExpectNodes(UpLevelTween::GetCardUpLevelAnimatorNodeList(nullptr, 3), {}, "no card");
}

TEST_F(UpLevelTweenTest, PlayingFillsEachLevelInTurnAfterAHalfSecond) {
    SetRole(3, 50);
    auto* sliderGo = engine::GameObject::Create("ExpSlider");
    auto* slider = sliderGo->AddComponent<engine::Slider>();
    slider->SetValue(0.25f);
    auto* levelGo = engine::GameObject::Create("LevelText");
    auto* text = levelGo->AddComponent<engine::Text>();
    text->SetText("before");
    // The waits add up from this call: 0.4 s is still in the delay, 0.75 s falls in level 1, 1.25
    // s in level 2, and 2.25 s is past the end.
    UpLevelTween::PlayCharactor(300, sliderGo, levelGo);
    Wait(0.4f);
    // The delay: what the caller set.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_EQ(text->text(), "before");
    Wait(0.35f);  // inside level 1's segment: from a half towards full
    EXPECT_EQ(text->text(), "1");
    // Level 1 starts at 50 of 100, so a value above a half also shows that the caller's 0.25 was
    // replaced.
    EXPECT_GT(slider->value(), 0.5f);
    EXPECT_LT(slider->value(), 1.0f);
    Wait(0.5f);  // level 2's segment
    EXPECT_EQ(text->text(), "2");
    Wait(1.0f);
    EXPECT_EQ(text->text(), "3");
    EXPECT_NEAR(slider->value(), 50.0f / 300.0f, 1e-4);
    engine::Destroy(sliderGo);
    engine::Destroy(levelGo);
}

TEST_F(UpLevelTweenTest, NothingPlaysWithoutASliderOrACard) {
    auto* plain = engine::GameObject::Create("NoSlider");
    // These two calls have no expectation of their own: they pass by returning without a crash.
    UpLevelTween::PlayCharactor(10, plain, nullptr);
    UpLevelTween::PlayCharactor(10, nullptr, nullptr);
    auto* sliderGo = engine::GameObject::Create("CardSlider");
    auto* slider = sliderGo->AddComponent<engine::Slider>();
    slider->SetValue(0.25f);
    UpLevelTween::PlayCard(4444, 10, sliderGo, nullptr);
    // Far longer than the half-second delay, so a tween that was started by mistake would have
    // moved the bar by now.
    Wait(2.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    engine::Destroy(plain);
    engine::Destroy(sliderGo);
}

TEST_F(UpLevelTweenTest, ACardAtItsTopLevelShowsAFullBarAtOnce) {
    auto top = BattleCard(9100, 1);
    top->itemCard->level = 200;
    // PlayCard takes a card's id and not the card, so the user must hold the card before the call.
    User()->OnPBItemAdd({top});
    ASSERT_TRUE(User()->GetCardDataBySID(9100));
    // The rest of the test means something only if 200 is the top level, so it stops here if the
    // level data says otherwise.
    ASSERT_TRUE(User()->GetCardDataBySID(9100)->IsCardLevelMax(1, 200));
    auto* sliderGo = engine::GameObject::Create("TopSlider");
    auto* slider = sliderGo->AddComponent<engine::Slider>();
    auto* levelGo = engine::GameObject::Create("TopLevelText");
    auto* text = levelGo->AddComponent<engine::Text>();
    text->SetText("kept");
    UpLevelTween::PlayCard(9100, 10, sliderGo, levelGo);
    // Read with no wait in between: the full bar is set inside the call and not after the delay.
    // The label keeps the caller's text even once the delay has passed.
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    Wait(1.5f);
    EXPECT_EQ(text->text(), "kept");
    engine::Destroy(sliderGo);
    engine::Destroy(levelGo);
}

}  // namespace battletest
