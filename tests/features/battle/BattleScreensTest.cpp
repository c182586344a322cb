// The serving battle's screens from their packaged templates: the serving screen, its score bar,
// the star balance and the evaluation screen, in a battle run against the loopback server.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "config/tables/rows/StageTables.h"
#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "engine/base/GUI.h"
#include "engine/base/Time.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/ui/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/DrawAudit.h"
#include "features/ControlsShown.h"
#include "features/DrawnOver.h"
#include "features/battle/BattleFixture.h"
#include "features/battle/BattleServingAuncelStar.h"
#include "features/battle/BattleServingSliderStar.h"
#include "features/battle/BattleServingTalks.h"
#include "features/battle/CoffeeShopBattleModule.h"
#include "ui/framework/Bundle.h"
#include "features/battle/CoffeeShopBattleConfig.h"
#include "engine/input/Input.h"
#include "features/battle/CoffeeShopBattleDebugWindow.h"
#include "features/battle/UIBattleEvaluation.h"
#include "features/battle/UIBattleServing.h"
#include "features/battle/UICoffeeShopBattle.h"
#include "script/LuaEnv.h"
#include "ui/widgets/MsgBoxView.h"

namespace battletest {

using client::UIPaths;
using ScreenUpdateType = client::CoffeeShopBattleData::CoffeeShopBattleDataUpdateType;

namespace {

// Reads a screen's JSON template from the source tree. An unset variable or a file that can't be
// opened both give an empty string and no error, so the caller has to check the variable itself.
std::string BattleScreenTemplate(const std::string& name) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    if (!source) return {};
    std::ifstream in(std::filesystem::path(source) / "data" / "Assets" / "ui" / (name + ".json"));
    std::stringstream json;
    json << in.rdbuf();
    return json.str();
}

}  // namespace

// Runs the real serving, balance, evaluation and message box dialogs inside the battle fixture.
// Templates come from the source tree, while table rows and texts are made up here, so the numbers
// expected in the tests can be traced to AddBattleDialogs.
class BattleScreensTest : public BattleTest {
protected:
    // Only the story view remains a probe. The serving, balance and evaluation views must not be
    // listed here, as they get their real dialogs below.
    std::vector<std::string> ProbedBattleViews() override { return {UIPaths::UI_STORY}; }
    void AddBattleDialogs() override {
        // Checked first, because without the variable each template would be empty and the screens
        // would fail later with less telling errors.
        ASSERT_NE(std::getenv("QVN_SOURCE_DIR"), nullptr);
        Factory<client::UIBattleServing>(UIPaths::UI_BATTLE_SERVING);
        Factory<client::BattleServingAuncelStar>(UIPaths::UIStage_Auncel);
        Factory<client::UIBattleEvaluation>(UIPaths::UI_BATTLE_EVALUATION);
        Factory<client::MsgBoxView>(client::MsgBoxView::VIEW_NAME);
        struct Screen {
            uint32_t row;
            const char* name;
            uint32_t type;
        };
        // Every screen needs a config row and a template that agree on the asset number, here 600
        // plus the row id: row 9630 uses asset 10230. Changing one without the other leaves the
        // view without its template.
        for (const Screen& s : {Screen{9630, UIPaths::UI_BATTLE_SERVING, 2}, Screen{9631, UIPaths::UIStage_Auncel, 4},
                                Screen{9632, UIPaths::UI_BATTLE_EVALUATION, 4}}) {
            testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                    {.id = s.row, .name = s.name, .sortBase = 300, .type = s.type, .orientation = 1, .asset = 600 + s.row});
            mViews->Template(static_cast<int>(600 + s.row), s.name, BattleScreenTemplate(s.name));
        }
        mViews->Template(client::UIBattleServing::kServingItemAsset, "battle_serving_item", BattleScreenTemplate("battle_serving_item"));
        AddDialog(9633, client::MsgBoxView::VIEW_NAME);
        // Battle 10: [BATTLE 15, BATTLE 13]; battle 11: [BATTLE 13]. Unit 15 is a card event with
        // comments; unit 16 has an event type of neither kind.
        mTables->Table("battle.bytes").AddRow().UInt32(1, 1).UInt32(2, 10).UInt32(8, 10).UInt32(18, 100).UInt32(19, 200).UInt32(20, 300);
        mTables->Table("battle.bytes").AddRow().UInt32(1, 1).UInt32(2, 11).UInt32(8, 11).UInt32(18, 100).UInt32(19, 200).UInt32(20, 300);
        mTables->Table("event.bytes").AddRow().UInt32(1, 1).UInt32(2, 10).UInt32List(3, {111, 111}).UInt32List(4, {15, 13}).UInt32(5, 50);
        mTables->Table("event.bytes").AddRow().UInt32(1, 1).UInt32(2, 11).UInt32List(3, {111}).UInt32List(4, {13}).UInt32(5, 50);
        // List column 12 holds the thresholds 50, 100 and 150, and columns 16 to 18 the comment
        // texts for the low, middle and top reaction. The requirements {1, 3} are what makes card
        // 9001 worth 42 in this unit.
        mTables->Table("battleunit.bytes").AddRow().UInt32(1, 1).UInt32(2, 15).UInt32(3, 2).UInt32(6, 50).UInt32List(9, {1, 3})
            .UInt32List(12, {50, 100, 150}).UInt32(16, 7101).UInt32(17, 7102).UInt32(18, 7103);
        mTables->Table("battleunit.bytes").AddRow().UInt32(1, 1).UInt32(2, 16).UInt32(3, 5).UInt32(6, 50);
        // Story group 40: the guest speaks twice (text 7201 runs over three lines).
        mTables->Table("battle_story.bytes").AddRow().UInt32(1, 1).UInt32(2, 1).UInt32(3, 40).UInt32(4, 7200).UInt32(5, 7201);
        mTables->Table("battle_story.bytes").AddRow().UInt32(1, 1).UInt32(2, 2).UInt32(3, 40).UInt32(4, 7200).UInt32(5, 7202);
        // The inner-voice marker: the text of global row 94's value.
        mTables->Table("global.bytes").AddRow().UInt32(1, 1).UInt32(2, client::BattleServingTalks::kVoiceoverMarkerGlobal).UInt32(3, 7210);
        mTables->Text(7210, "~~");
        mTables->Text(7200, "Guest").Text(7201, "one\ntwo\nthree").Text(7202, "Thanks.");
        mTables->Text(229, "Eloquence").Text(232, "Leave?").Text(96, "Score: ").Text(5101, "Meh.").Text(5103, "Superb!");
        // Unit 15's requirements: colour and taste.
        mTables->Text(15, "Colour").Text(17, "Taste");
    }
    // Goes through Open, which may step the engine while it waits for the screen. Code that must
    // look without moving time uses ServingUnitNow instead.
    client::UIBattleServing* Serving() { return Open<client::UIBattleServing>(UIPaths::UI_BATTLE_SERVING); }
    // The open serving screen's unit, without stepping; 0 when none.
    uint32_t ServingUnitNow() {
        // Checks the open state and the view before the dialog is touched, since a closing or
        // still loading screen can lack either. Loops use this as their condition, so it has to be
        // harmless to call at any moment.
        if (!IsOpen(UIPaths::UI_BATTLE_SERVING) || !View(UIPaths::UI_BATTLE_SERVING)) return 0;
        auto* screen = dynamic_cast<client::UIBattleServing*>(View(UIPaths::UI_BATTLE_SERVING)->uiDialog());
        return screen && screen->GetBattleUnit() ? screen->GetBattleUnit()->id : 0;
    }
    // Builds a score change for handing straight to a screen. The serving count is fixed at 1 of
    // 2, as the tests that use it vary only the two scores.
    static std::shared_ptr<client::UpdateStarScoreData> Change(uint32_t from, uint32_t to) {
        return std::make_shared<client::UpdateStarScoreData>(from, to, 1, 2);
    }
    // Puts a verdict into the current battle's data without asking the server. A battle must have
    // been entered before, because the data belongs to it.
    void Verdict(uint32_t star, uint32_t score) {
        auto ack = std::make_shared<pb::PBBattleServingACK>();
        ack->star = star;
        ack->score = score;
        Data()->SetPBBattleServingACK(ack);
    }
    // Opens the evaluation screen as the evaluation state does, counting its close calls.
    client::UIBattleEvaluation* OpenEvaluation(int& closes) {
        auto param = std::make_shared<client::BattleViewInitParam>();
        // The counter is captured by reference, so the caller's variable must live as long as the
        // view can still be tapped.
        param->closeCallBack = [&closes] { ++closes; };
        ui()->Show(UIPaths::UI_BATTLE_EVALUATION, std::any(param));
        return Open<client::UIBattleEvaluation>(UIPaths::UI_BATTLE_EVALUATION);
    }
    // Gives null both when the dialog has no item of that name and when the item carries no
    // slider, so one check in the test covers both.
    engine::Slider* SliderOf(client::UIDialog* dialog, const std::string& name) {
        engine::GameObject* go = dialog->GetItem(name);
        return go ? go->GetComponent<engine::Slider>() : nullptr;
    }
};

TEST_F(BattleScreensTest, TheCustomerReactsByTheUnitsMiddleAndTopThresholds) {
    // An ASSERT inside EnterStage returns only from EnterStage. This wrapper ends the test as
    // well, so it doesn't go on with a screen that never opened.
    ASSERT_NO_FATAL_FAILURE(EnterStage(10));
    auto* screen = Serving();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->GetBattleUnit(), nullptr);
    EXPECT_EQ(screen->GetBattleUnit()->id, 15u);
    struct Case {
        uint32_t score, comment, look;
        const char* motion;
    };
    // 50 is the first threshold: it plays no part in the reaction.
    for (const Case& c : {Case{0, 7101, 51, "bad_m"}, Case{50, 7101, 51, "bad_m"}, Case{99, 7101, 51, "bad_m"},
                          Case{100, 7102, 52, "good_m"}, Case{149, 7102, 52, "good_m"}, Case{150, 7103, 53, "great_m"},
                          Case{400, 7103, 53, "great_m"}}) {
        EXPECT_EQ(screen->GetScoreComment(c.score), c.comment) << c.score;
        EXPECT_EQ(screen->GetScoreExpressionImg(c.score), c.look) << c.score;
        EXPECT_EQ(screen->GetScoreMotionAndExpressionModel(c.score).first, c.motion) << c.score;
    }
    // Plate, requirements and the card list are shown once the customer has spoken; the food
    // list is not this event's.
    EXPECT_TRUE(screen->IsItemShow("PlateNode"));
    EXPECT_TRUE(screen->IsItemShow("CardListBg"));
    EXPECT_FALSE(screen->IsItemShow("CardListBgFood"));
    // The score counter stays hidden until a first score arrives, though its text already reads 0.
    EXPECT_FALSE(screen->IsItemShow("ScoreCardNode"));
    EXPECT_EQ(TextOf(screen, "ScoreCard"), "0");
}

TEST_F(BattleScreensTest, TheFoodSliderFollowsTheDishAgainstTheFullMark) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(11));  // unit 13: a food event, full mark 150
    auto* screen = Serving();
    ASSERT_NE(screen, nullptr);
    engine::Slider* slider = SliderOf(screen, "FoodSlider");
    ASSERT_NE(slider, nullptr);
    // 120 of the full mark 150 puts the slider at 0.8. The effect for a full bar must stay off
    // below the mark.
    screen->UpdateScore(120, 0, client::CoffeeShopBattleConfig::EventType::FOOD);
    // The slider and the counter move over time, so their end values are read only after a second
    // of engine time.
    Wait(1.0f);
    EXPECT_NEAR(slider->value(), 0.8f, 1e-4);
    EXPECT_FALSE(screen->GetItem(screen->GetItem("FoodSlider"), "FX_UI_xinman_01")->activeSelf());
    EXPECT_EQ(TextOf(screen, "ScoreFood"), "120");
    EXPECT_EQ(TextOf(screen, "ScoreFoodAdd"), "");
    EXPECT_TRUE(screen->IsItemShow("ScoreFoodNode"));
    EXPECT_FALSE(screen->IsItemShow("ScoreCardNode"));
    // A second dish counts on from the first one's score.
    screen->UpdateScore(300, 0, client::CoffeeShopBattleConfig::EventType::FOOD);
    // One short step catches the counter on its way. A reading from 120 up to just under 300 shows
    // that it runs on from the old score and has neither restarted at 0 nor jumped to the end.
    engine::Engine::Step(0.05f);
    const std::string first = TextOf(screen, "ScoreFood");
    EXPECT_GE(std::stoul(first), 120u) << first;
    EXPECT_LT(std::stoul(first), 300u) << first;
    Wait(1.0f);
    // 300 of 150 would be 2, but the slider stops at 1 while the number beside it still shows the
    // whole 300.
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_TRUE(screen->GetItem(screen->GetItem("FoodSlider"), "FX_UI_xinman_01")->activeSelf());
    EXPECT_EQ(TextOf(screen, "ScoreFood"), "300");
}

TEST_F(BattleScreensTest, TheScoreCounterEndsOnTheTopScore) {
    // 2^32 - 1 counted through a float rounds up to 2^32: the counter ends on the score itself.
    ASSERT_NO_FATAL_FAILURE(EnterStage(11));
    auto* screen = Serving();
    ASSERT_NE(screen, nullptr);
    screen->UpdateScore(4294967295u, 0, client::CoffeeShopBattleConfig::EventType::FOOD);
    Wait(1.0f);
    EXPECT_EQ(TextOf(screen, "ScoreFood"), "4294967295");
    EXPECT_EQ(SliderOf(screen, "FoodSlider")->value(), 1.0f);
}

TEST_F(BattleScreensTest, ACardBonusReadsAsItsLabelAndTheCardCounterShows) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(10));
    auto* screen = Serving();
    ASSERT_NE(screen, nullptr);
    // The bonus is shown beside the score and not added to it: the counter ends on 42, and the
    // label joins the text Eloquence with +15.
    screen->UpdateScore(42, 15, client::CoffeeShopBattleConfig::EventType::CARD);
    Wait(1.0f);
    EXPECT_EQ(TextOf(screen, "ScoreCardAdd"), "Eloquence+15");
    EXPECT_EQ(TextOf(screen, "ScoreCard"), "42");
    EXPECT_TRUE(screen->IsItemShow("ScoreCardNode"));
    EXPECT_FALSE(screen->IsItemShow("ScoreFoodNode"));
    // A bonus of 0 must clear the label of the serving before. It is read without waiting, as the
    // label changes at once and does not count.
    screen->UpdateScore(30, 0, client::CoffeeShopBattleConfig::EventType::CARD);
    EXPECT_EQ(TextOf(screen, "ScoreCardAdd"), "");
}

TEST_F(BattleScreensTest, AUnitWithoutRowOrOfNeitherKindPassesTheEventOver) {
    struct Case {
        uint32_t unit;
        const char* log;
    };
    for (const Case& c : {Case{999, "---------battleUnit == null---------------battleUnitId-- 999"}, Case{16, "-----Unknow event typd-------"}}) {
        BattleLogLines logs;
        int closes = 0;
        auto param = std::make_shared<client::BattleViewInitParam>();
        // The serving screen takes its battle unit's id through the view parameter. Showing it
        // directly, without the battle's states, lets a bad id reach it.
        param->initParam = c.unit;
        param->closeCallBack = [&closes] { ++closes; };
        ui()->Show(UIPaths::UI_BATTLE_SERVING, std::any(param));
        ASSERT_NE(Serving(), nullptr) << c.unit;
        // The screen reports itself as done exactly once. Without that call the battle would wait
        // for ever at an event that can't be played, and a second call would pass over one event
        // too many.
        EXPECT_EQ(closes, 1) << c.unit;
        EXPECT_TRUE(logs.Has(c.log)) << c.unit;
        ui()->Close(UIPaths::UI_BATTLE_SERVING);
        // The old screen must be gone before the next pass, or its Show would meet the one that is
        // still open.
        StepUntil([&] { return !IsOpen(UIPaths::UI_BATTLE_SERVING); });
    }
}

TEST_F(BattleScreensTest, LeavingAsksFirstAndYesEndsTheBattleAsALeave) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(10));
    auto* screen = Serving();
    ASSERT_NE(screen, nullptr);
    // No is answered first because Yes ends the battle. The second pass asks again, which also
    // shows that a refused leave keeps the button working.
    for (const char* answer : {"ButtonNo", "ButtonYes"}) {
        ASSERT_NO_FATAL_FAILURE(Click(screen, "BackButton"));
        auto* box = Open<client::MsgBoxView>(client::MsgBoxView::VIEW_NAME);
        ASSERT_NE(box, nullptr) << answer;
        ASSERT_NO_FATAL_FAILURE(Click(box, answer));
        // The condition is never true, so this simply runs three steps and gives the answer time
        // to take effect.
        StepUntil([] { return false; }, 3);
        if (std::string(answer) == "ButtonNo") {
            EXPECT_EQ(StateId(), client::CoffeeShopBattleStatesId::SetBattleServing);
            EXPECT_TRUE(IsOpen(UIPaths::UI_BATTLE_SERVING));
            EXPECT_TRUE(ResultViews().empty());
        }
    }
    EXPECT_EQ(ResultViews(), (std::vector<std::string>{"UILevel_3DMap at 10, entry false, from 0"})) << "the leave";
    // No battle state is running after the leave, so the serving screen and the balance must have
    // gone with it.
    EXPECT_EQ(StateId(), -1);
    EXPECT_FALSE(IsOpen(UIPaths::UI_BATTLE_SERVING));
    EXPECT_FALSE(IsOpen(UIPaths::UIStage_Auncel));
}

TEST_F(BattleScreensTest, StarProgressByTheThreeStarScores) {
    using client::BattleServingSliderStar;
    struct Case {
        uint32_t score, a, b, c;
        float stars;
    };
    // Within a band the stars grow evenly: 50 of 100 is half a star, and 250 is 2 + 50 / 100 =
    // 2.5. Scores above the third value stay at 3, so 900 counts like 300.
    for (const Case& c : {Case{50, 100, 200, 300, 0.5f}, Case{100, 100, 200, 300, 1.0f}, Case{250, 100, 200, 300, 2.5f},
                          Case{300, 100, 200, 300, 3.0f}, Case{900, 100, 200, 300, 3.0f},
                          // Equal first and second scores: reaching them is two stars at once.
                          Case{100, 100, 100, 300, 2.0f},
                          // No star scores: no division, full stars.
                          Case{0, 0, 0, 0, 3.0f}, Case{7, 0, 0, 0, 3.0f}})
        EXPECT_FLOAT_EQ(BattleServingSliderStar::ScoreToStar(c.score, c.a, c.b, c.c), c.stars) << c.score << " " << c.a << " " << c.b;
}

TEST_F(BattleScreensTest, TheScoreBarAnimatesTheStarsThatBecameFullInTurn) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(10));
    auto* screen = Serving();
    ASSERT_NE(screen, nullptr);
    client::BattleServingSliderStar* bar = screen->GetSliderStar();
    ASSERT_NE(bar, nullptr);
    // Battle 10 has two serving events and the first one is current, so the label counts from 1.
    EXPECT_EQ(TextOf(screen, "CurrentBattle"), "1/2");
    // Bar 600 wide, stars 40 wide, no margin: at 1/3, 2/3 and the end.
    EXPECT_EQ(bar->PosXList(), (std::vector<float>{200, 400, 600}));
    auto stars = bar->StarSliders();
    ASSERT_EQ(stars.size(), 3u);
    // From 150 to 320 is from one and a half stars to the capped three. Star 1 was full before, so
    // only stars 2 and 3 have something to play.
    bar->SetStar(150, 320);
    // Each star takes three steps of 0.01 s: star 2 is full before star 3 starts.
    for (int i = 0; i < 6; ++i) engine::Engine::Step(0.005f);
    EXPECT_EQ(stars[1]->value(), 1.0f);
    EXPECT_EQ(stars[2]->value(), 0.0f);
    EXPECT_LT(bar->FillAmount(), 1.0f);
    Wait(1.2f);
    EXPECT_EQ(stars[1]->value(), 1.0f);
    EXPECT_EQ(stars[2]->value(), 1.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    // Within one band: the earlier stars at once, only the bar moves.
    bar->SetStar(110, 150);
    EXPECT_EQ(stars[0]->value(), 1.0f);
    Wait(1.2f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);  // 1.5 stars: 200 + 100 of 600
    // Already at three stars: everything full at once.
    bar->SetStar(300, 320);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    // A recorded choice moves the bar through the data's change.
    Data()->AddPlayerSelect(2, 9001, {});
    EXPECT_TRUE(Wait([&] { return std::fabs(bar->FillAmount() - 47.0f / 300.0f) < 1e-4f; }, 2)) << bar->FillAmount();
}

// The score bar's stars as the player sees them: each lies on the bar, ending where its place on
// the bar is, the third at the bar's end and not past it; a star's fill shows its value, empty
// stars and full ones drawn apart.
TEST_F(BattleScreensTest, TheScoreBarsStarsLieOnTheBarAndShowTheirValue) {
    engine::Screen::SetResolution(1080, 1920);  // the design's size: a unit a pixel
    ASSERT_NO_FATAL_FAILURE(EnterStage(10));
    auto* screen = Serving();
    ASSERT_NE(screen, nullptr);
    client::BattleServingSliderStar* bar = screen->GetSliderStar();
    ASSERT_NE(bar, nullptr);
    // The stars are measured in the bar's own space, so the result doesn't depend on where the bar
    // stands on the screen or how it is scaled.
    engine::RectTransform* background = screen->GetItem("SliderBackground")->GetComponent<engine::RectTransform>();
    const engine::Rect along = background->rect();
    auto stars = bar->StarSliders();
    ASSERT_EQ(stars.size(), 3u);
    for (size_t i = 0; i < stars.size(); ++i) {
        SCOPED_TRACE(i + 1);
        engine::Vector3 c[4];
        stars[i]->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        // Taking away the bar's left edge makes 0 its start, whatever its pivot. The corners at
        // index 0 and 2 are opposite ones and give the star's left and right side.
        const float left = background->InverseTransformPoint(c[0]).x - along.xMin();
        const float right = background->InverseTransformPoint(c[2]).x - along.xMin();
        EXPECT_GE(left, -0.5f) << "not before the bar's start";
        EXPECT_LE(right, along.width + 0.5f) << "not past the bar's end";
        // The star's right edge marks its place, not its middle. That is why the third star can
        // stand at the full width without reaching past the bar.
        EXPECT_NEAR(right, bar->PosXList()[i], 0.5f) << "ending at its place on the bar";
    }

    // Reads what was really drawn at the star's middle, so a fill that has the right value but is
    // hidden or covered is noticed.
    auto pixelAt = [](engine::Slider* star) {
        const engine::Vector2 p = engine::PointerDriver::ScreenPointOf(star->GetComponent<engine::RectTransform>());
        return engine::ScreenDrawing::Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Adds up the differences of red, green and blue and leaves alpha out. It only serves to tell
    // which of two colours is nearer, so no exact match is needed.
    auto distance = [](const engine::Color& a, const engine::Color& b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    };
    // Drawn in the fill's colour rather than the empty star's.
    auto full = [&](engine::Slider* star) {
        EXPECT_NE(star->fillRect(), nullptr) << "a fill that shows the value";
        if (!star->fillRect()) return false;
        const engine::Color got = pixelAt(star);
        return distance(got, star->fillRect()->GetComponent<engine::Image>()->color()) <
               distance(got, star->GetComponent<engine::Image>()->color());
    };
    bar->SetStar(0, 150);  // one and a half stars
    // Longer than the bar and the stars take to play, so the pixels are read at rest.
    Wait(1.2f);
    EXPECT_TRUE(full(stars[0]));
    // Star 2 is only half earned. It must still look empty at its middle, because a star lights up
    // only when its score is reached.
    EXPECT_FALSE(full(stars[1]));
    EXPECT_FALSE(full(stars[2]));
    bar->SetStar(150, 320);
    Wait(1.2f);
    for (engine::Slider* star : stars) EXPECT_TRUE(full(star));
}

// What a player reads and taps on the serving screen shows on it: the guest's name on its plate,
// the auto-play and requirement toggles with their state, the dish bar with its fill, each
// requirement's button beside its backing rather than under it; and the card list that the view
// folds away (to nothing, with its button) is hidden, not laid out to nothing.
TEST_F(BattleScreensTest, TheServingScreensNamesTogglesAndBarsShowAndWhatItFoldsAwayIsHidden) {
    engine::Screen::SetResolution(1080, 1920);
    struct Case {
        uint32_t stage;
        std::vector<std::string> parts;
    };
    // The two stages cover both kinds of event: 10 serves cards and has the requirement buttons,
    // 11 serves a dish and has the dish bar. Each lists only the parts its own layout shows.
    for (const Case& c : {Case{10, {"m_text_name", "AutoPlay", "PropertyItem_0", "PropertyItem_1", "CardListBg", "ScoreCardAdd"}},
                          Case{11, {"m_text_name", "AutoPlay", "FoodSlider", "CardListBgFood"}}}) {
        SCOPED_TRACE(c.stage);
        ASSERT_NO_FATAL_FAILURE(EnterStage(c.stage));
        auto* screen = Serving();
        ASSERT_NE(screen, nullptr);
        client::BattleServingTalks* talks = screen->GetBattleServingTalks();
        auto bag = std::make_shared<client::Bundle>();
        // Plays one group of lines so that the guest's name plate is up, since a unit without
        // story groups shows none. The tap that follows completes the first line and leaves the
        // bubble open.
        bag->SetValue("type", 0u).SetValue("storyGroupId", std::vector<uint32_t>{40});
        talks->SetData(bag);
        talks->OnButtonClick(talks->GetTalkBg());
        // The score parts appear only once a score is set, and the kind given here decides which
        // of the two counters that is.
        if (c.stage == 10) screen->UpdateScore(42, 0, client::CoffeeShopBattleConfig::EventType::CARD);
        if (c.stage == 11) screen->UpdateScore(60, 0, client::CoffeeShopBattleConfig::EventType::FOOD);
        Wait(1.2f);
        std::vector<std::string> faults;
        for (const auto& f : engine::DrawAudit::Check({screen->gameObject()}).faults)
            for (const std::string& part : c.parts)
                if (f.path.find("/" + part) != std::string::npos && f.rule != engine::DrawAudit::Rule::NothingOpaque &&
                    engine::DrawAudit::ShownRule(f.rule))
                    faults.push_back(f.path + ": " + f.detail);
        // Comparing with an empty list, not just a count, prints each fault's path and detail when
        // the test fails.
        EXPECT_EQ(faults, std::vector<std::string>{});
        EXPECT_EQ(featuretest::WhyNotSeen(screen->GetItem("m_text_name")), "");
        // The screen is closed and waited for so that the next stage builds its own and is not
        // checked on this one.
        ui()->Close(UIPaths::UI_BATTLE_SERVING);
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(UIPaths::UI_BATTLE_SERVING); }));
    }
}

// Repeats the battle screens with one more global row that sets a star margin of 300. It has a
// fixture of its own because the row must be there before the bar is laid out.
class BattleScreensMarginTest : public BattleScreensTest {
protected:
    void AddBattleDialogs() override {
        // The base fills the tables and registers the screens first; this class only adds its row
        // to them.
        BattleScreensTest::AddBattleDialogs();
        mTables->Table("global.bytes").AddRow().UInt32(1, 1).UInt32(2, client::BattleServingSliderStar::kStarMarginGlobalId).UInt32(3, 300);
    }
};

TEST_F(BattleScreensMarginTest, AMarginKeepsTheFirstTwoStarsBeforeTheEnd) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(10));
    auto* screen = Serving();
    ASSERT_NE(screen, nullptr);
    client::BattleServingSliderStar* bar = screen->GetSliderStar();
    // Stars 56 wide. Star 1: min(200, 600 - 112 - 300); star 2: min(400, 600 - 56 - 300).
    EXPECT_EQ(bar->PosXList(), (std::vector<float>{188, 244, 600}));
    // The bar reaches a star exactly at its threshold.
    EXPECT_FLOAT_EQ(bar->TransToSliderProgress(2.0f), 244.0f / 600.0f);
    // Half a star past the second is half of what is left of the bar: 600 - 244 = 356, and half of
    // that is 178. The steps between stars are uneven with a margin, so each band is scaled by
    // itself.
    EXPECT_FLOAT_EQ(bar->TransToSliderProgress(2.5f), (244.0f + 178.0f) / 600.0f);
}

TEST_F(BattleScreensTest, TheBalancePlaysTheStarEarnedThenCallsBack) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(10));
    // Entering the stage has already opened the balance along with the serving screen, so the test
    // only fetches it.
    auto* balance = Open<client::BattleServingAuncelStar>(UIPaths::UIStage_Auncel);
    ASSERT_NE(balance, nullptr);
    int closes = 0;
    auto param = std::make_shared<client::BattleViewInitParam>();
    param->closeCallBack = [&closes] { ++closes; };
    // Before any score change nothing plays and nothing is called.
    balance->Play(param);
    Wait(1.0f);
    EXPECT_EQ(closes, 0);
    struct Case {
        uint32_t from, to;
        std::vector<bool> shown;
        bool atOnce;
    };
    // From 50 to 60 no star is earned, so the callback comes within Play itself. The others play
    // first and call back later. From 300 to 320 no star is new either, yet the full three are
    // played again.
    for (const Case& c : {Case{50, 60, {false, false, false}, true}, Case{50, 150, {true, false, false}, false},
                          Case{150, 250, {true, true, false}, false}, Case{250, 300, {true, true, true}, false},
                          Case{300, 320, {true, true, true}, false}}) {
        closes = 0;
        // The change goes straight to the balance's handler, so any pair of scores can be tried
        // without finding cards that add up to it.
        balance->OnCoffeeShopBattleDataChangedCallBack(ScreenUpdateType::UpdateScore, std::any(Change(c.from, c.to)));
        balance->Play(param);
        EXPECT_EQ(closes, c.atOnce ? 1 : 0) << c.to;
        Wait([&] { return closes > 0; }, 2);
        // One call for each Play: the animation's end must not report a second time, or the battle
        // would move on twice.
        EXPECT_EQ(closes, 1) << c.to;
        EXPECT_EQ(std::vector<bool>({balance->IsItemShow("star_01"), balance->IsItemShow("star_02"), balance->IsItemShow("star_03")}),
                  c.shown)
            << c.to;
    }
    // Another kind of change is not a score change.
    closes = 0;
    // The changes before were used up by their own Play. This kind brings no new one, so Play has
    // nothing to show and calls nothing.
    balance->OnCoffeeShopBattleDataChangedCallBack(ScreenUpdateType::UpdateBattleServingACK, std::any());
    balance->Play(param);
    Wait(1.0f);
    EXPECT_EQ(closes, 0);
}

TEST_F(BattleScreensTest, TheEvaluationLightsTheServersStarsAndCountsItsScore) {
    struct Case {
        uint32_t star, score;
        float fill;
        const char* comment;
    };
    // The top score counts up in whole numbers and ends on itself, not on the 2^32 a float makes of it.
    for (const Case& c : {Case{0, 40, 40.0f / 300.0f, "Meh."}, Case{3, 320, 1.0f, "Superb!"}, Case{3, 4294967295u, 1.0f, "Superb!"}}) {
        // Enters battle 2 directly on the module, without a stage or its screens. Each pass ends
        // with Destory, so no verdict carries over into the next one.
        Module()->Enter(std::any(uint32_t{2}));
        Verdict(c.star, c.score);
        int closes = 0;
        auto* view = OpenEvaluation(closes);
        ASSERT_NE(view, nullptr);
        std::vector<std::string> counted;
        // The condition doubles as a recorder: it is asked again and again while the view plays
        // and notes the counter's text each time. It stops once the view reports its end.
        Wait([&] {
            counted.push_back(TextOf(view, "ScoreText"));
            return view->IsFinish();
        }, 30);
        ASSERT_TRUE(view->IsFinish()) << c.star;
        Wait(1.0f);
        // One more reading after the end, so that a late tick of the counter which changes the
        // final text would be noticed.
        counted.push_back(TextOf(view, "ScoreText"));
        // Every step reads the label and a number, from 0 up to the score.
        uint32_t last = 0;
        for (const std::string& t : counted) {
            if (t.empty()) continue;
            // A search limited to position 0 is a test for the prefix. The number then starts at
            // index 7, the length of the label with its blank.
            ASSERT_EQ(t.rfind("Score: ", 0), 0u) << t;
            const uint32_t n = static_cast<uint32_t>(std::stoul(t.substr(7)));
            // The counter may stand still but never fall. A wrapped or badly rounded value near
            // the top of the range would show up here as a drop.
            EXPECT_GE(n, last) << t;
            last = n;
        }
        EXPECT_EQ(counted.back(), "Score: " + std::to_string(c.score));
        EXPECT_EQ(TextOf(view, "TotalScoreText"), "Score: " + std::to_string(c.score));
        EXPECT_EQ(TextOf(view, "Text"), c.comment);
        // The node of the running counter is put away at the end, and the total text takes its
        // place with the same number.
        EXPECT_FALSE(view->IsItemShow("ScoreNode"));
        engine::GameObject* starRoot = view->GetItem("Star");
        for (int i = 1; i <= 3; ++i) {
            engine::GameObject* star = view->GetItem(starRoot, "Star_" + std::to_string(i));
            ASSERT_NE(star, nullptr);
            // Stars up to the granted number are full and the rest are at 0, each with its effect
            // on or off to match. There is no partly filled star in the verdict.
            EXPECT_EQ(star->GetComponent<engine::Slider>()->value(), i <= static_cast<int>(c.star) ? 1.0f : 0.0f) << i;
            EXPECT_EQ(view->IsItemShow(view->GetItem(star, "FX_UI_xin_tips_01")), i <= static_cast<int>(c.star)) << i;
        }
        EXPECT_FLOAT_EQ(view->GetItem("SliderFill")->GetComponent<engine::Image>()->fillAmount(), c.fill);
        EXPECT_EQ(closes, 0);
        ASSERT_NO_FATAL_FAILURE(Click(view, "ImageBg"));
        EXPECT_EQ(closes, 1);
        // The tap only calls the callback, and here that just counts. The view does not close
        // itself, so the test has to do it before the next pass.
        ui()->Close(UIPaths::UI_BATTLE_EVALUATION);
        StepUntil([&] { return !IsOpen(UIPaths::UI_BATTLE_EVALUATION); });
        Module()->Destory();
    }
}

// The verdict's stars as the player sees them once the verdict is shown: each clear of the bar,
// ending where its score lies along the bar (the third at the bar's end), the stars the server
// granted drawn in their fill and the others drawn empty.
TEST_F(BattleScreensTest, TheVerdictsStarsStandAtTheirScoresAndTheGrantedOnesAreDrawnFull) {
    engine::Screen::SetResolution(1080, 1920);  // the design's size: a unit a pixel
    Module()->Enter(std::any(uint32_t{2}));
    // Two stars with 250 points: the score alone would be two and a half, so star 3 shows whether
    // only granted stars are drawn full.
    Verdict(2, 250);
    int closes = 0;
    auto* view = OpenEvaluation(closes);
    ASSERT_NE(view, nullptr);
    Wait([&] { return view->IsFinish(); }, 30);
    ASSERT_TRUE(view->IsFinish());
    Wait(0.5f);
    EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{});

    const featuretest::ScreenBox bar = featuretest::BoxOf(view->GetItem("SliderBackground"));
    auto distance = [](const engine::Color& a, const engine::Color& b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    };
    engine::GameObject* starRoot = view->GetItem("Star");
    // Starts at the bar's left edge and moves to the end of each star in turn, so the loop checks
    // the order and leaves the third star's end for the last check.
    float lastEnd = bar.x0;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        auto* star = view->GetItem(starRoot, "Star_" + std::to_string(i))->GetComponent<engine::Slider>();
        ASSERT_NE(star, nullptr);
        ASSERT_NE(star->fillRect(), nullptr) << "a fill that shows the star's value";
        const featuretest::ScreenBox box = featuretest::BoxOf(star->gameObject());
        // The star's lower edge must not reach below the bar's upper one. Half a pixel is allowed
        // for rounding here and at the bar's end.
        EXPECT_GE(box.y0, bar.y1 - 0.5f) << "clear of the bar";
        EXPECT_GT(box.x1, lastEnd) << "after the star before it";
        EXPECT_LE(box.x1, bar.x1 + 0.5f) << "not past the bar's end";
        lastEnd = box.x1;
        const engine::Vector2 middle = engine::PointerDriver::ScreenPointOf(star->GetComponent<engine::RectTransform>());
        const engine::Color got = engine::ScreenDrawing::Pixel(static_cast<int>(middle.x), static_cast<int>(middle.y));
        const bool full = distance(got, star->fillRect()->GetComponent<engine::Image>()->color()) <
                          distance(got, star->GetComponent<engine::Image>()->color());
        EXPECT_EQ(full, i <= 2) << "drawn full exactly when granted";
    }
    EXPECT_NEAR(lastEnd, bar.x1, 0.5f) << "the third star ends at the bar's end";
}

TEST_F(BattleScreensTest, ATapFinishesTheEvaluationAndTheNextOneCloses) {
    Module()->Enter(std::any(uint32_t{2}));
    Verdict(3, 320);
    int closes = 0;
    auto* view = OpenEvaluation(closes);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsFinish());
    // Bg takes taps that do nothing.
    view->OnButtonClick(view->GetItem("Bg"));
    EXPECT_FALSE(view->IsFinish());
    // The first tap jumps to the end of everything that still plays. The texts below are read
    // without a step in between, so the tap itself must set them.
    view->OnButtonClick(view->GetItem("BackButton"));
    EXPECT_TRUE(view->IsFinish());
    EXPECT_EQ(TextOf(view, "Text"), "Superb!");
    EXPECT_EQ(TextOf(view, "TotalScoreText"), "Score: 320");
    EXPECT_FALSE(view->IsItemShow("ScoreNode"));
    EXPECT_EQ(closes, 0);
    // The typing's own end, which the tap forced, is not counted again.
    Wait(2.0f);
    EXPECT_EQ(closes, 0);
    // Once finished, a tap means close, and only now is the callback due. The same dialog thus
    // treats a tap in two ways, depending on IsFinish.
    view->OnButtonClick(view->GetItem("ImageBg"));
    EXPECT_EQ(closes, 1);
}

TEST_F(BattleScreensTest, OpenedWithoutAParameterTheEvaluationClosesNothing) {
    // An empty parameter means no close callback, and with no battle entered there is no verdict
    // either. The view must still open and end on a score of 0.
    ui()->Show(UIPaths::UI_BATTLE_EVALUATION, std::any());
    auto* view = Open<client::UIBattleEvaluation>(UIPaths::UI_BATTLE_EVALUATION);
    ASSERT_NE(view, nullptr);
    view->OnButtonClick(view->GetItem("ImageBg"));
    EXPECT_TRUE(view->IsFinish());
    EXPECT_EQ(TextOf(view, "TotalScoreText"), "Score: 0");
    // This tap would close the view, but there is nobody to call. The view stays open, since
    // closing it is left to whoever opened it.
    view->OnButtonClick(view->GetItem("ImageBg"));
    EXPECT_TRUE(IsOpen(UIPaths::UI_BATTLE_EVALUATION));
}

TEST_F(BattleScreensTest, WithoutStarScoresTheVerdictsStarsStandEvenlyAlongTheBar) {
    ui()->Show(UIPaths::UI_BATTLE_EVALUATION, std::any());
    auto* view = Open<client::UIBattleEvaluation>(UIPaths::UI_BATTLE_EVALUATION);
    ASSERT_NE(view, nullptr);
    // The width is taken from the template, so the thirds below hold whatever size the bar is
    // given there.
    const float width = view->GetItem("SliderBackground")->GetComponent<engine::RectTransform>()->rect().width;
    ASSERT_GT(width, 0);
    engine::GameObject* starRoot = view->GetItem("Star");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* star = view->GetItem(starRoot, "Star_" + std::to_string(i));
        ASSERT_NE(star, nullptr);
        // With no star scores there is nothing to divide by, so star 1 goes to one third of the
        // width, star 2 to two thirds and star 3 to the end.
        EXPECT_NEAR(star->transform()->localPosition().x, width * static_cast<float>(i) / 3, 0.01f);
        EXPECT_EQ(star->GetComponent<engine::Slider>()->value(), 0.0f) << "no star granted";
    }
}

// The customer's lines: taps complete and advance them, the end is reported once, also after a skip.
TEST_F(BattleScreensTest, TheTalkLayerPlaysTheStoryLinesTapByTapAndReportsTheirEndOnce) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(10));
    auto* screen = Serving();
    ASSERT_NE(screen, nullptr);
    client::BattleServingTalks* talks = screen->GetBattleServingTalks();
    ASSERT_NE(talks, nullptr);
    // Unit 15 has no story groups: the talk ended at once and nothing speaks.
    EXPECT_TRUE(screen->IsItemShow("PlateNode"));
    EXPECT_FALSE(talks->GetTalkBg()->activeSelf());
    int ends = 0;
    auto bag = std::make_shared<client::Bundle>();
    bag->SetValue("type", 0u).SetValue("storyGroupId", std::vector<uint32_t>{40, 41});
    // The talk layer looks its data up by these key names. The callback has to be wrapped as the
    // delegate type it reads, since a bare lambda is a type of its own.
    bag->SetValue("FinishCallBack", client::DelegateUtils::VoidDelegate([&ends] { ++ends; }));
    talks->SetData(bag);
    client::BattleServingTalkNameRight* right = talks->GetRight();
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->GetParent()->activeSelf());
    EXPECT_TRUE(talks->GetTalkBg()->activeSelf());
    EXPECT_EQ(TextOf(screen, "m_text_name"), "Guest");
    EXPECT_TRUE(right->IsTyping());
    // Three lines in a bubble sized for two: one line (36 x 1.0) taller, raised by half of that.
    auto* bgRect = dynamic_cast<engine::RectTransform*>(right->bkgWords->transform());
    // The expected size is taken from the bubble's original rectangle plus 36, so a change of the
    // template's size doesn't break the check.
    EXPECT_FLOAT_EQ(bgRect->rect().height, right->originalRect.height + 36);
    EXPECT_FLOAT_EQ(bgRect->anchoredPosition().y, right->originalPos.y + 18);
    talks->OnButtonClick(talks->GetTalkBg());  // completes the line
    EXPECT_FALSE(right->IsTyping());
    EXPECT_EQ(right->mTextWords->GetComponent<engine::Text>()->text().find("three") != std::string::npos, true);
    EXPECT_EQ(ends, 0);
    talks->OnButtonClick(talks->GetTalkBg());  // the next line
    // The index counts from 0, so 1 is the second and last line.
    EXPECT_EQ(talks->currentTalkIndex, 1);
    EXPECT_TRUE(right->GetParent()->activeSelf());
    // The second line is short. The bubble must go back to its original height and not keep the
    // size of the line before.
    EXPECT_FLOAT_EQ(bgRect->rect().height, right->originalRect.height);
    talks->OnButtonSkipClick(nullptr);
    // The skip reports the end within the call. The taps after it must find nothing left to
    // advance.
    EXPECT_EQ(ends, 1);
    talks->OnButtonClick(talks->GetTalkBg());
    talks->OnButtonClick(talks->GetTalkBg());
    EXPECT_EQ(ends, 1) << "the skipped lines' end is not reported again";
    EXPECT_FALSE(right->GetParent()->activeSelf());
    EXPECT_FALSE(talks->GetTalkBg()->activeSelf());
}

// The player's bubble on the left with the heroine's portrait; marked lines in the inner-voice bubble.
TEST_F(BattleScreensTest, ThePlayerSpeaksLeftAndMarkedLinesAreInnerVoice) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(10));
    auto* screen = Serving();
    ASSERT_NE(screen, nullptr);
    client::BattleServingTalks* talks = screen->GetBattleServingTalks();
    client::BattleServingTalkNameLeft* left = talks->GetLeft();
    ASSERT_NE(left, nullptr);
    struct Case {
        const char* line;
        bool voiceover;
        const char* shown;
        const char* name;
    };
    // A line that is only the marker is inner voice but keeps its text and the name. When words
    // follow the marker, it is cut off, so ~~Hmm shows Hmm, and the name is left blank.
    for (const Case& c : {Case{"Hello there", false, "Hello there", "Me"}, Case{"~~", true, "~~", "Me"}, Case{"~~Hmm", true, "Hmm", ""}}) {
        int ends = 0;
        auto bag = std::make_shared<client::Bundle>();
        // This kind of talk takes the line and the name as plain strings, not as text ids. With
        // isAutoHide set, the bubble must be gone after the tap that ends it.
        bag->SetValue("type", 4u).SetValue("comment", std::string(c.line)).SetValue("name", std::string("Me")).SetValue("isAutoHide", true);
        bag->SetValue("FinishCallBack", client::DelegateUtils::VoidDelegate([&ends] { ++ends; }));
        talks->SetData(bag);
        EXPECT_TRUE(left->GetParent()->activeSelf()) << c.line;
        EXPECT_FALSE(talks->GetRight()->GetParent()->activeSelf()) << c.line;
        EXPECT_NE(left->GetNvzhuRender(), nullptr) << c.line;
        // The first tap completes the typing, so the whole text can be compared. The second, at
        // the end of the loop, finishes the line and brings the single report.
        talks->OnButtonClick(talks->GetTalkBg());
        EXPECT_EQ(left->bkgWordsVoiceover->activeSelf(), c.voiceover) << c.line;
        EXPECT_EQ(left->bkgWords->activeSelf(), !c.voiceover) << c.line;
        engine::GameObject* text = c.voiceover ? left->mTextWordsVoiceover.get() : left->mTextWords.get();
        EXPECT_EQ(text->GetComponent<engine::Text>()->text(), c.shown) << c.line;
        EXPECT_EQ(left->mTextName->GetComponent<engine::Text>()->text(), c.name) << c.line;
        talks->OnButtonClick(talks->GetTalkBg());
        EXPECT_EQ(ends, 1) << c.line;
        EXPECT_FALSE(left->GetParent()->activeSelf()) << c.line;
    }
    // The portrait's render is held through all the lines and let go only here, so leaving out
    // Destory would keep it in use.
    talks->Destory();
    EXPECT_EQ(left->GetNvzhuRender(), nullptr) << "the portrait's render goes back";
}

TEST_F(BattleScreensTest, AutoPlayAdvancesTheLinesAsSoonAsTheyAreTyped) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(10));
    auto* screen = Serving();
    ASSERT_NE(screen, nullptr);
    client::BattleServingTalks* talks = screen->GetBattleServingTalks();
    auto module = client::ModelManager::GetRequired<client::CoffeeShopBattleModule>();
    // Auto-play is kept by the module and not by the screen, so the test sets its starting state
    // and doesn't rely on what was there.
    module->SetAutoPlay(false);
    int ends = 0;
    auto bag = std::make_shared<client::Bundle>();
    bag->SetValue("type", 0u).SetValue("storyGroupId", std::vector<uint32_t>{40});
    bag->SetValue("FinishCallBack", client::DelegateUtils::VoidDelegate([&ends] { ++ends; }));
    talks->SetData(bag);
    talks->OnButtonClick(talks->GetTalkBg());  // typed out, auto-play still off
    EXPECT_FALSE(talks->IsAutomaticTalkDoing());
    EXPECT_EQ(talks->currentTalkIndex, 0);
    talks->OnButtonAutoPlayClick(true);  // nothing plays: the bubble moves on at once
    EXPECT_TRUE(module->GetAutoPlayStatus());
    EXPECT_EQ(talks->currentTalkIndex, 1);
    // The toggle exists once on each side, and both must show the module's state, whichever of
    // them was used.
    EXPECT_TRUE(talks->AutoPlayLeft->GetComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(talks->AutoPlayRight->GetComponent<engine::Toggle>()->isOn());
    // No tap is sent from here on. The second line has to type itself out and report the end on
    // its own.
    ASSERT_TRUE(Wait([&] { return ends == 1; }, 5));
    // Puts the module's setting back, because it would outlast this screen.
    module->SetAutoPlay(false);
}

TEST_F(BattleScreensTest, TheMeterMarksTheThresholdsAndFillsAboveTheThird) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(10));
    auto* screen = Serving();
    ASSERT_NE(screen, nullptr);
    client::BattleServingTalkSlider* meter = screen->GetBattleServingTalks()->GetSlider();
    ASSERT_NE(meter, nullptr);
    int ends = 0;
    // Sends the meter a comment and a score with thresholds of its own. All sends share one
    // counter, so the check at the end covers each of them.
    auto send = [&](uint32_t textId, uint32_t score) {
        auto bag = std::make_shared<client::Bundle>();
        bag->SetValue("type", 1u).SetValue("scoreTextId", textId).SetValue("scoreNum", score);
        bag->SetValue("thresholdValus", std::vector<uint32_t>{50, 100, 150}).SetValue("isAutoHide", false);
        bag->SetValue("FinishCallBack", client::DelegateUtils::VoidDelegate([&ends] { ++ends; }));
        screen->GetBattleServingTalks()->SetData(bag);
    };
    // Text id 0 means there is no comment yet, and the meter then shows three dots with an empty
    // bar.
    send(0, 0);
    EXPECT_TRUE(meter->GetParent()->activeSelf());
    EXPECT_EQ(meter->mTextWords->GetComponent<engine::Text>()->text(), "...");
    auto* slider = meter->slider->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // The background is 600 wide: marks at 600 x 50 / 150 and 600 x 100 / 150.
    EXPECT_FLOAT_EQ(meter->line_1->transform()->localPosition().x, 200);
    EXPECT_FLOAT_EQ(meter->line_2->transform()->localPosition().x, 400);
    // 400 is far above the third threshold of 150, so the bar ends full at 1 and its effect comes
    // on.
    send(5101, 400);
    EXPECT_EQ(meter->mTextWords->GetComponent<engine::Text>()->text(), "Meh.");
    ASSERT_TRUE(Wait([&] { return slider->value() == 1.0f; }, 2));
    EXPECT_TRUE(meter->fX_UI_xinman_01->activeSelf());
    EXPECT_EQ(ends, 0) << "the meter never reports a finish";
    // Because isAutoHide is off, the meter stays until it is told to go. The screen has to hide it
    // itself.
    screen->HideCurrentTalk();
    EXPECT_FALSE(meter->GetParent()->activeSelf());
}

TEST_F(BattleScreensTest, ABattleGoesThroughTheServingScreensToTheVerdict) {
    pb::PBBattleServingACK verdict;
    verdict.star = 2;
    verdict.score = 120;
    verdict.succeed = true;
    // The answer is set up before the stage is entered, so the server has it ready when the battle
    // sends its servings after the last event.
    ReplyToServing(verdict);
    ASSERT_NO_FATAL_FAILURE(EnterStage(2));  // [BATTLE 11, BATTLE 12]
    for (uint32_t unit : {11u, 12u}) {
        ASSERT_TRUE(StepUntil([&] { return ServingUnitNow() == unit; })) << unit;
        // Recording the choice in the data and telling the screen are two steps in this order: the
        // screen reacts to a score that must already be there.
        Data()->AddPlayerSelect(2, unit == 11 ? 9001 : 9002, {});
        Serving()->OnPlayerSelected(client::CoffeeShopBattleConfig::EventType::CARD);
        // The customer's comment waits for taps.
        for (int i = 0; i < 3 && ServingUnitNow() == unit; ++i) {
            client::BattleServingTalks* talks = Serving()->GetBattleServingTalks();
            ASSERT_NE(talks, nullptr);
            talks->OnButtonClick(talks->GetTalkBg());
            StepUntil([] { return false; }, 3);
        }
    }
    // The verdict arrives from the loopback server some time after the last serving, so the test
    // waits for it and fails after three seconds instead of hanging.
    ASSERT_TRUE(Wait([&] { return Data()->GetPBBattleServingACK() != nullptr; }, 3));
    auto* view = Open<client::UIBattleEvaluation>(UIPaths::UI_BATTLE_EVALUATION);
    ASSERT_NE(view, nullptr);
    // A tap finishes what still plays, the next one closes.
    for (int i = 0; i < 2 && IsOpen(UIPaths::UI_BATTLE_EVALUATION); ++i) {
        ASSERT_NO_FATAL_FAILURE(Click(view, "ImageBg"));
        StepUntil([] { return false; }, 3);
    }
    // The result shows 120, the score in the server's answer, and not the total the client has
    // added up from the two cards.
    EXPECT_EQ(ResultViews(), (std::vector<std::string>{"uistage_victoryresult score 120"}));
    EXPECT_FALSE(IsOpen(UIPaths::UI_BATTLE_EVALUATION));
    EXPECT_FALSE(IsOpen(UIPaths::UIStage_Auncel));
}

// Registers only the battle's root view, with its template and the battle root asset. No serving
// screen is needed to test the debug window it carries.
class BattleDebugWindowTest : public BattleTest {
protected:
    void AddBattleDialogs() override {
        Factory<client::UICoffeeShopBattle>(UIPaths::UI_BATTLE);
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = 9640, .name = UIPaths::UI_BATTLE, .sortBase = 100, .type = 4, .orientation = 1, .asset = 10240});
        mViews->Template(10240, UIPaths::UI_BATTLE, BattleScreenTemplate(UIPaths::UI_BATTLE));
        mViews->Template(client::UICoffeeShopBattle::kBattleRootAsset, "battle_root");
    }
};

TEST_F(BattleDebugWindowTest, TheRootViewCarriesTheWindowAndClosesItsConsole) {
    using client::CoffeeShopBattleDebugWindow;
    // The root view takes the battle id as a plain uint32_t, not the parameter object used by the
    // serving and evaluation screens.
    ui()->Show(UIPaths::UI_BATTLE, std::any(uint32_t{2}));
    auto* root = Open<client::UICoffeeShopBattle>(UIPaths::UI_BATTLE);
    ASSERT_NE(root, nullptr);
    engine::Ref<CoffeeShopBattleDebugWindow> window = root->gameObject()->GetComponent<CoffeeShopBattleDebugWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->BoundView(), root);
    // A second Initialize for the same view returns the window it already has and adds no other
    // component.
    EXPECT_EQ(CoffeeShopBattleDebugWindow::Initialize(root), window.get());
    struct Case {
        int32_t line, col;
        engine::Rect rect;
    };
    for (const Case& c : {Case{0, 0, {5, 25, 100, 20}}, Case{4, 1, {110, 125, 100, 20}}}) {
        const engine::Rect r = window->CalcuControlPos(c.line, c.col, 1, 1);
        EXPECT_EQ(std::vector<float>({r.x, r.y, r.width, r.height}), std::vector<float>({c.rect.x, c.rect.y, c.rect.width, c.rect.height}));
    }
    EXPECT_FALSE(window->IsDisplayed());
    window->OpenConsole();
    window->SetInputValue("2.5");
    // The console's controls exist only while it is being drawn, so it needs some steps before the
    // button list can be searched.
    StepUntil([] { return false; }, 2);
    bool speedUp = false;
    for (const auto& b : engine::GUI::buttons()) speedUp = speedUp || b.text == "加速";
    EXPECT_TRUE(speedUp);
    // The speed typed into the field of cell (0, 1), then the button of cell (0, 2): the cells
    // lie in the window, which starts at (212, 109).
    engine::Time::SetTimeScale(1);
    window->SetInputValue("");
    auto centre = [&](int32_t col) {
        // The cell's rectangle is relative to the window while clicks are in screen units, so the
        // window's corner is added to the middle of the cell.
        const engine::Rect r = window->CalcuControlPos(0, col, 1, 1);
        return engine::Vector2{212 + r.x + r.width / 2, 109 + r.y + r.height / 2};
    };
    engine::GUI::QueueClick(centre(1));
    // The x is typed and then taken back by the backspace, which leaves 3. This shows that the
    // field handles editing and not just added characters.
    engine::Input::QueueText("3x\b");
    StepUntil([] { return false; }, 1);
    // The number of fields is asserted before one is read by index, as a closed console would
    // leave the list empty.
    ASSERT_EQ(engine::GUI::textFields().size(), 2u);
    EXPECT_EQ(engine::GUI::textFields()[0].text, "3");
    engine::GUI::QueueClick(centre(2));
    StepUntil([] { return false; }, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3);
    // The time scale is global, so it is put back at once and not left at 3 for the steps and
    // tests that follow.
    engine::Time::SetTimeScale(1);
    // The root view's own close hides the console and unbinds the window.
    root->Close();
    // The window is a component on the view's object and must outlive this Close, so the pointers
    // read next are still valid.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->IsDisplayed());
    EXPECT_EQ(window->BoundView(), nullptr);
    EXPECT_TRUE(root->IsDestoryed());
}

TEST_F(BattleDebugWindowTest, ClosedByTheViewManagerTheRootViewRunsItsCloseOnlyWhenItIsDestroyed) {
    // The manager closes a view by destroying it at the next full-screen rebuild; the dialog's
    // own Close runs then, from its destruction step. Until then the closed view keeps its
    // console and its window bound.
    using client::CoffeeShopBattleDebugWindow;
    ui()->Show(UIPaths::UI_BATTLE, std::any(uint32_t{2}));
    auto* root = Open<client::UICoffeeShopBattle>(UIPaths::UI_BATTLE);
    ASSERT_NE(root, nullptr);
    engine::Ref<CoffeeShopBattleDebugWindow> window = root->gameObject()->GetComponent<CoffeeShopBattleDebugWindow>();
    // A reference that turns false when the object is destroyed. The raw root pointer can't tell,
    // so it must not be used after that point.
    engine::Ref<client::UICoffeeShopBattle> alive(root);
    window->OpenConsole();
    lua::LuaEnv env;
    // Hooks the dialog's Close from Lua with a counter, so the test can see when it runs without
    // the dialog offering anything for it.
    env.DoString(R"(closes = 0 hotfix.install(client.UICoffeeShopBattle, "Close", function(self) closes = closes + 1 end))");
    ui()->Close(UIPaths::UI_BATTLE);
    // Ten steps are ample for a close that is only put off by a frame. The view has to survive
    // them with its console still shown.
    StepUntil([] { return false; }, 10);
    ASSERT_TRUE(alive) << "kept until a full-screen view is built";
    EXPECT_TRUE(window->IsDisplayed());
    EXPECT_EQ(window->BoundView(), root);
    EXPECT_EQ(env.Global().Get("closes").AsInt(), 0);
    // The lobby is a full-screen view, so building it sets off the rebuild that destroys the
    // closed root view.
    ui()->Show("ui_lobby", {});
    ASSERT_TRUE(StepUntil([&] { return !alive; }, 30));
    EXPECT_EQ(env.Global().Get("closes").AsInt(), 1) << "its destruction ran its Close";
    // The hook sits in a global registry and calls into this test's Lua environment. It has to be
    // removed before that environment goes out of scope, or a later Close would run a function
    // that no longer exists.
    hotfix::Registry::ClearAll();
}

}  // namespace battletest
