// Expressions: what each "calc" stores, what it does to a parameter at a weight, the fades, the
// older format, and files that are not JSON.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/ExpressionMotion.h"
#include "platform/model2d/Model2D.h"
#include "platform/model2d/ModelClock.h"
#include "platform/model2d/MotionQueue.h"

namespace {

using client::ExpressionMotion;

// Loads the small model afresh for every test and reads an expression's effect from PARAM_A, whose
// range of -10 to 10 is wide enough that no expected value is clipped.
class Expressions : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        mModel = platform::Model2D::loadModel(testsupport::kSmallModel);
        // A fatal failure in SetUp keeps the test body from running, so the tests use mModel
        // without checking it.
        ASSERT_NE(mModel, nullptr);
    }
    // PARAM_A after the expression of one parameter object, from `start`, at `weight`.
    float Apply(const ExpressionMotion& e, float start, float weight) {
        // Setting the start value first removes what an earlier case left behind. The update is
        // called directly, without a queue, so the given weight is used as it is and no fade
        // changes it.
        mModel->setParamFloat("PARAM_A", start);
        platform::MotionQueueEntry entry;
        const_cast<ExpressionMotion&>(e).updateParamExe(mModel.get(), 0, weight, entry);
        return mModel->getParamFloat("PARAM_A");
    }
    std::unique_ptr<platform::Model2D> mModel;
};

TEST_F(Expressions, EachCalcStoresItsValueAndActsAtTheWeight) {
    struct Case {
        const char* param;
        int32_t type;
        float stored;
        float start, weight, after;
    } cases[] = {
        {R"({"id": "PARAM_A", "val": 1, "calc": "add", "def": 0.5})", ExpressionMotion::TYPE_ADD, 0.5f, 3, 1, 3.5f},
        {R"({"id": "PARAM_A", "val": 1, "calc": "add", "def": 0.5})", ExpressionMotion::TYPE_ADD, 0.5f, 3, 0.5f, 3.25f},
        {R"({"id": "PARAM_A", "val": 2, "calc": "mult"})", ExpressionMotion::TYPE_MULT, 2, 3, 1, 6},
        {R"({"id": "PARAM_A", "val": 2, "calc": "mult"})", ExpressionMotion::TYPE_MULT, 2, 3, 0.5f, 4.5f},
        {R"({"id": "PARAM_A", "val": 2, "calc": "mult", "def": 0})", ExpressionMotion::TYPE_MULT, 2, 3, 1, 6},
        {R"({"id": "PARAM_A", "val": 3, "calc": "mult", "def": 2})", ExpressionMotion::TYPE_MULT, 1.5f, 2, 1, 3},
        {R"({"id": "PARAM_A", "val": 1, "calc": "set", "def": 5})", ExpressionMotion::TYPE_SET, 1, 3, 0.25f, 2.5f},
        {R"({"id": "PARAM_A", "val": 1, "calc": "nudge", "def": 0.25})", ExpressionMotion::TYPE_ADD, 0.75f, 3, 1, 3.75f},
        {R"({"id": "PARAM_A", "val": 2})", ExpressionMotion::TYPE_ADD, 2, 3, 1, 5},
        {R"({"id": "PARAM_A"})", ExpressionMotion::TYPE_ADD, 0, 3, 1, 3},
        {R"({"id": "PARAM_NONE", "val": 4})", ExpressionMotion::TYPE_ADD, 4, 3, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.param) + " at weight " + std::to_string(c.weight));
        auto e = ExpressionMotion::loadJson(std::string(R"({"params": [)") + c.param + "]}");
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->paramList.size(), 1u);
        EXPECT_EQ(e->paramList[0].type, c.type);
        EXPECT_FLOAT_EQ(e->paramList[0].value, c.stored);
        EXPECT_FLOAT_EQ(Apply(*e, c.start, c.weight), c.after);
    }
    // Not even the unknown calc or the unknown parameter is logged as an error.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Expressions, ParametersApplyLastToFirst) {
    // set 1, then add 2: applied last to first, the set comes after the add.
    auto e = ExpressionMotion::loadJson(R"({"params": [{"id": "PARAM_A", "val": 1, "calc": "set"},
                                                       {"id": "PARAM_A", "val": 2}]})");
    ASSERT_NE(e, nullptr);
    // The add gives 0 + 2 = 2, then the set replaces it with 1. In file order the result would be
    // 3.
    EXPECT_FLOAT_EQ(Apply(*e, 0, 1), 1);
    platform::MotionQueueEntry entry;
    // Without a model the update logs one error and returns. Comparing the whole list also shows
    // that the update before it logged nothing.
    e->updateParamExe(nullptr, 0, 1, entry);
    EXPECT_EQ(Errors(), std::vector<std::string>{"ExpressionMotion.updateParamExe: model is null"});
}

TEST_F(Expressions, FadesDefaultToASecondAndTheQueueFadesThem) {
    auto plain = ExpressionMotion::loadJson(R"({"params": []})");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getFadeIn(), 1000);
    EXPECT_EQ(plain->getFadeOut(), 1000);
    EXPECT_EQ(plain->getDurationMSec(), -1) << "an expression has no end of its own";
    auto timed = ExpressionMotion::loadJson(R"({"fade_in": 200, "fade_out": 300,
                                                "params": [{"id": "PARAM_A", "val": 4}]})");
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->getFadeIn(), 200);
    EXPECT_EQ(timed->getFadeOut(), 300);

    // Played on a queue from a snapshot, as the animation control does: half faded in after 100 ms.
    platform::ModelClock::setManual(10000);
    // The clock is set by hand so that the fade is measured at exact times.
    platform::MotionQueue queue;
    queue.startMotion(timed);
    // The snapshot holds PARAM_A at 0. Each later round loads it before updating, because an add
    // works on the current value: without that, the last round would give 2 + 4 = 6.
    mModel->saveParam();
    queue.updateParam(mModel.get());
    // The first update falls at the start of the fade, so the weight is still 0.
    EXPECT_FLOAT_EQ(mModel->getParamFloat("PARAM_A"), 0);
    platform::ModelClock::advance(100);
    mModel->loadParam();
    queue.updateParam(mModel.get());
    // 100 of the 200 ms have passed, so half of 4 is added.
    EXPECT_FLOAT_EQ(mModel->getParamFloat("PARAM_A"), 2);
    platform::ModelClock::advance(500);
    mModel->loadParam();
    queue.updateParam(mModel.get());
    // At 600 ms the weight is full, and with no end of its own the expression does not fade out.
    EXPECT_FLOAT_EQ(mModel->getParamFloat("PARAM_A"), 4);
    // The clock is shared by the whole process, so a later test would otherwise find it standing
    // still.
    platform::ModelClock::useSystem();
}

TEST_F(Expressions, AFileThatIsNotJsonGivesAnExpressionWithoutParameters) {
    // Empty text, a cut-off object and a bare word each give a usable expression with default
    // fades, and never null.
    for (const char* text : {"", "{\"params\": [", "smile"}) {
        SCOPED_TRACE(text);
        ClearConsole();
        auto e = ExpressionMotion::loadJson(text);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->paramList.empty());
        EXPECT_EQ(e->getFadeIn(), 1000);
        EXPECT_EQ(Errors(), std::vector<std::string>{"ExpressionMotion.loadJson: failed to load json"});
    }
    ClearConsole();
    // A null entry is logged and skipped; the entries after it still load.
    auto e = ExpressionMotion::loadJson(R"({"params": [null, {"id": "PARAM_A", "val": 1}]})");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->paramList.size(), 1u);
    EXPECT_EQ(Errors(), std::vector<std::string>{"ExpressionMotion.loadJson: param is null"});
}

// Gives null both for a missing name and for a motion of another type.
std::shared_ptr<ExpressionMotion> Get(const client::OrderedMap<std::string, std::shared_ptr<platform::MotionBase>>& map,
                                      const std::string& name) {
    const std::shared_ptr<platform::MotionBase>* found = map.Find(name);
    return found ? std::dynamic_pointer_cast<ExpressionMotion>(*found) : nullptr;
}

TEST_F(Expressions, TheOlderFormatRaisesByTheNumberMinusTheNeutralOne) {
    auto all = ExpressionMotion::loadExpressionJsonV09(R"({
      "DEFAULT": {"PARAMS": {"PARAM_A": 0.5, "PARAM_EYE": 1}},
      "smile": {"FADE_IN": 300, "PARAMS": {"PARAM_A": 2, "PARAM_EYE": 0.25, "PARAM_MOUTH_OPEN_Y": 1}},
      "calm": {}
    })");
    // DEFAULT is the neutral pose and not an expression, so only smile and calm remain, in file
    // order.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.begin()->first, "smile");
    auto smile = Get(all, "smile");
    ASSERT_NE(smile, nullptr);
    EXPECT_EQ(smile->getFadeIn(), 300);
    EXPECT_EQ(smile->getFadeOut(), 1000);
    ASSERT_EQ(smile->paramList.size(), 3u);
    // From the last member to the first.
    EXPECT_EQ(smile->paramList[0].id, "PARAM_MOUTH_OPEN_Y");
    EXPECT_FLOAT_EQ(smile->paramList[0].value, 1);
    EXPECT_EQ(smile->paramList[1].id, "PARAM_EYE");
    EXPECT_FLOAT_EQ(smile->paramList[1].value, -0.75f);
    EXPECT_EQ(smile->paramList[2].id, "PARAM_A");
    // The neutral number is subtracted: 2 - 0.5 = 1.5 for PARAM_A and 0.25 - 1 = -0.75 for
    // PARAM_EYE. PARAM_MOUTH_OPEN_Y has no neutral number and keeps its 1.
    EXPECT_FLOAT_EQ(smile->paramList[2].value, 1.5f);
    for (const auto& p : smile->paramList) EXPECT_EQ(p.type, ExpressionMotion::TYPE_ADD);
    auto calm = Get(all, "calm");
    ASSERT_NE(calm, nullptr);
    EXPECT_TRUE(calm->paramList.empty());

    // Without a neutral pose every parameter keeps its own number.
    auto bare = ExpressionMotion::loadExpressionJsonV09(R"({"DEFAULT": {}, "wink": {"PARAMS": {"PARAM_A": 2}}})");
    auto wink = Get(bare, "wink");
    ASSERT_NE(wink, nullptr);
    ASSERT_EQ(wink->paramList.size(), 1u);
    EXPECT_FLOAT_EQ(wink->paramList[0].value, 2);

    // Text that is not JSON gives an empty map. The console was never cleared in this test, so the
    // single error also shows that both earlier files loaded without one.
    EXPECT_EQ(ExpressionMotion::loadExpressionJsonV09("nope").size(), 0u);
    EXPECT_EQ(Errors(), std::vector<std::string>{"ExpressionMotion.loadExpressionJsonV09: mo is null"});
}

}  // namespace
