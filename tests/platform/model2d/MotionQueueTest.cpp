/*
 * Checks how a MotionQueue plays motions on a Model2D: when they start and end, how fades and
 * weight shape the parameters, and which motion a priority lets in. The fixture sets ModelClock by
 * hand, so a test starts a motion, steps to a chosen time and compares a parameter with a value
 * worked out beforehand. Keyframe motions loaded from JSON drive P, while a probe motion records
 * its arguments and drives Q. A start takes effect at the next update, not at the call, so
 * expected times count from that update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "platform/model2d/KeyframeMotion.h"
#include "platform/model2d/Model2D.h"
#include "platform/model2d/ModelClock.h"
#include "platform/model2d/MotionQueue.h"
#include "support/EngineFixture.h"

namespace {

using platform::KeyframeMotion;
using platform::Model2D;
using platform::ModelClock;
using platform::MotionBase;
using platform::MotionQueue;
using platform::MotionQueueEntry;

const char* kQueueModel = R"(model2d
{"canvas": {"width": 10, "height": 10},
 "parameters": [{"id": "P", "min": -100, "max": 100}, {"id": "Q", "min": -100, "max": 100}]})";

// Records what the queue hands to updateParamExe, as the game's expressions receive it.
class ProbeMotion : public MotionBase {
public:
    // Adds 10 to Q at the given weight, so after a reset to 0 Q reads 10 × weight: 2.5 for a
    // weight of 0.25.
    void updateParamExe(Model2D* model, int64_t timeMSec, float weight, MotionQueueEntry& entry) override {
        calls.push_back({timeMSec, weight, entry.startTimeMs});
        if (model != nullptr) model->addToParamFloat("Q", 10, weight);
    }
    struct Call {
        int64_t time;
        float weight;
        int64_t start;
    };
    std::vector<Call> calls;
};

class MotionQueueTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ModelClock::setManual(0);
        mModel = Model2D::loadModel(kQueueModel);
        ASSERT_NE(mModel, nullptr);
    }
    // The clock mode is set through static calls and outlives the fixture, so it goes back to the
    // system clock for whatever runs next.
    void TearDown() override {
        ModelClock::useSystem();
        EngineTest::TearDown();
    }
    // One frame at `ms`: parameters back at 0 (as the snapshot restore does), then the queue.
    float UpdateAt(int64_t ms, const char* param = "P") {
        // The clock has to be set before updateParam, as the queue takes its time from it. Both
        // parameters go back to 0 because motions blend over or add to what is there; otherwise
        // one frame's result would feed the next.
        ModelClock::setManual(ms);
        mModel->setParamFloat("P", 0);
        mModel->setParamFloat("Q", 0);
        mUpdated = mQueue.updateParam(mModel.get());
        return mModel->getParamFloat(param);
    }
    static std::shared_ptr<KeyframeMotion> Motion(const std::string& json) {
        auto m = KeyframeMotion::loadMotion(json);
        EXPECT_NE(m, nullptr) << json;
        return m;
    }
    std::unique_ptr<Model2D> mModel;
    MotionQueue mQueue;
    bool mUpdated = false;
};

TEST_F(MotionQueueTest, MotionValueAtFixedTimesWithFades) {
    auto m = Motion(R"({"duration": 1000, "fade_in": 200, "fade_out": 300,
                        "curves": [{"param": "P", "keys": [[0, 0], [1000, 100]]}]})");
    EXPECT_EQ(m->getDurationMSec(), 1000);
    // Starting at 40 and first updating at 50 tells the two times apart: timed from the call, the
    // row at t = 100 would be 110 ms in and give 11 × 0.55 = 6.05, not 5.
    ModelClock::setManual(40);
    EXPECT_GT(mQueue.startMotion(m), 0);
    EXPECT_FALSE(mQueue.isFinished());
    // It starts at the first update after startMotion (t = 0 below, at clock 50).
    const int64_t s = 50;
    struct Row {
        int64_t t;
        float p;
    };
    // value v = t / 10; fade = min(t / 200, 1) × min((1000 − t) / 300, 1); P = v × fade over 0.
    const Row rows[] = {{0, 0}, {100, 10 * 0.5f}, {200, 20}, {500, 50}, {700, 70}, {800, 80 * 200.0f / 300.0f},
                        {950, 95 * 50.0f / 300.0f}};
    // The rows run forward in time because the queue keeps its state between updates. At t = 800
    // the value is 80 and the fade-out is at 200 / 300, which gives about 53.33.
    for (const Row& r : rows) {
        EXPECT_NEAR(UpdateAt(s + r.t), r.p, 1e-3) << "t " << r.t;
        EXPECT_TRUE(mUpdated);
        EXPECT_FALSE(mQueue.isFinished());
    }
    ModelClock::setManual(s + 1000);
    EXPECT_TRUE(mQueue.isFinished());  // past its end before the next update drops it
    EXPECT_FLOAT_EQ(UpdateAt(s + 1000), 0);
    EXPECT_FALSE(mUpdated);
    EXPECT_TRUE(mQueue.entries().empty());
}

TEST_F(MotionQueueTest, LoopingMotionStartsOverAndNeverEnds) {
    auto m = Motion(R"({"duration": 1000, "loop": true, "fade_in": 0,
                        "curves": [{"param": "P", "keys": [[0, 0], [1000, 100]]}]})");
    EXPECT_EQ(m->getDurationMSec(), -1);
    mQueue.startMotion(m);
    EXPECT_FLOAT_EQ(UpdateAt(0), 0);
    EXPECT_FLOAT_EQ(UpdateAt(250), 25);
    // The curve is read at the time within the current pass: 1250 is 250 ms into the second pass
    // and gives 25, and 98750 is 750 ms into its pass and gives 75.
    EXPECT_FLOAT_EQ(UpdateAt(1250), 25);
    EXPECT_FLOAT_EQ(UpdateAt(98750), 75);
    EXPECT_FALSE(mQueue.isFinished());
}

TEST_F(MotionQueueTest, QueueFadesOneMotionOutWhileTheNextFadesIn) {
    auto a = Motion(R"({"duration": 1000, "loop": true, "fade_in": 0, "fade_out": 400,
                        "curves": [{"param": "P", "keys": [[0, 100]]}]})");
    auto b = Motion(R"({"duration": 5000, "fade_in": 400, "fade_out": 0,
                        "curves": [{"param": "P", "keys": [[0, -100]]}]})");
    int first = mQueue.startMotion(a);
    EXPECT_FLOAT_EQ(UpdateAt(0), 100);
    EXPECT_FLOAT_EQ(UpdateAt(900), 100);
    ModelClock::setManual(950);
    int second = mQueue.startMotion(b);
    EXPECT_NE(first, second);
    // Both switch at the next update (1000): a fades out over its 400 ms while b fades in over its
    // 400 ms. b blends over a: P = (100 × wa) × (1 − wb) + (−100) × wb.
    EXPECT_FLOAT_EQ(UpdateAt(1000), 100);
    // At 1100 a is down to 0.75 and b up to 0.25, so P = 56.25 − 25 = 31.25. At 1200 both are at
    // 0.5, so P = 25 − 50 = −25.
    EXPECT_FLOAT_EQ(UpdateAt(1100), 75.0f * 0.75f - 25);
    EXPECT_FLOAT_EQ(UpdateAt(1200), 50.0f * 0.5f - 50);
    EXPECT_FALSE(mQueue.isFinished(first));
    EXPECT_FLOAT_EQ(UpdateAt(1400), -100);
    EXPECT_TRUE(mQueue.isFinished(first));
    EXPECT_FALSE(mQueue.isFinished(second));
    ASSERT_EQ(mQueue.entries().size(), 1u);
    EXPECT_EQ(mQueue.entries()[0].number, second);
    EXPECT_FLOAT_EQ(UpdateAt(6000), 0);  // b's end (1000 + 5000)
    EXPECT_TRUE(mQueue.isFinished());
}

TEST_F(MotionQueueTest, WeightFadeAndTimeReachUpdateParamExe) {
    auto probe = std::make_shared<ProbeMotion>();
    probe->setFadeIn(100);
    probe->setFadeOut(200);
    probe->setWeight(0.5f);
    EXPECT_EQ(probe->getDurationMSec(), -1);  // the base has no end
    mQueue.startMotion(probe);
    UpdateAt(1000);
    EXPECT_FLOAT_EQ(UpdateAt(1050, "Q"), 10 * 0.25f);  // 0.5 × 50 / 100
    UpdateAt(5000);
    ModelClock::setManual(5050);
    mQueue.startMotion(Motion(R"({"duration": 10000})"));
    // The fade-out starts at the next update (5100), together with the new motion's fade-in.
    UpdateAt(5100);
    UpdateAt(5200);  // 0.5 × (5300 − 5200) / 200
    // One call for each update so far: 1000, 1050, 5000, 5100 and 5200. At 5100 the fade-out has
    // only begun, so the weight is still the full 0.5. The start time handed over in the last call
    // is still 1000.
    ASSERT_EQ(probe->calls.size(), 5u);
    EXPECT_EQ(probe->calls[0].time, 1000);
    EXPECT_EQ(probe->calls[0].start, 1000);
    EXPECT_FLOAT_EQ(probe->calls[0].weight, 0);
    EXPECT_FLOAT_EQ(probe->calls[2].weight, 0.5f);
    EXPECT_FLOAT_EQ(probe->calls[3].weight, 0.5f);
    EXPECT_EQ(probe->calls[4].time, 5200);
    EXPECT_EQ(probe->calls[4].start, 1000);
    EXPECT_FLOAT_EQ(probe->calls[4].weight, 0.25f);
    UpdateAt(5300);
    EXPECT_EQ(probe->calls.size(), 5u);  // its end: no longer applied
}

TEST_F(MotionQueueTest, PriorityStopAndUnstartedMotions) {
    auto hold = [&](int value) {
        return Motion(R"({"duration": 10000, "fade_in": 0, "fade_out": 0, "curves": [{"param": "P", "keys": [[0, )" +
                      std::to_string(value) + "]]}]}");
    };
    EXPECT_EQ(mQueue.startMotion(nullptr), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "MotionQueue.startMotion: motion is null"), 1);
    EXPECT_GT(mQueue.startMotion(hold(10), 2), 0);
    EXPECT_EQ(mQueue.currentPriority(), 2);
    EXPECT_EQ(mQueue.startMotion(hold(20), 1), 0);  // below the playing one's
    EXPECT_FLOAT_EQ(UpdateAt(0), 10);
    // A motion that never played is dropped when the next one starts.
    EXPECT_GT(mQueue.startMotion(hold(30), 2), 0);
    int last = mQueue.startMotion(hold(40), 3);
    EXPECT_EQ(mQueue.entries().size(), 2u);
    EXPECT_EQ(mQueue.currentPriority(), 3);
    EXPECT_FLOAT_EQ(UpdateAt(10), 40);  // fade-out 0: the first ends at once
    // With numbers handed out one after another to accepted starts, hold(30) has last - 1 and
    // hold(10) has last - 2.
    EXPECT_TRUE(mQueue.isFinished(last - 2));
    mQueue.stopAllMotions();
    EXPECT_TRUE(mQueue.isFinished());
    EXPECT_EQ(mQueue.currentPriority(), 0);
    EXPECT_FLOAT_EQ(UpdateAt(20), 0);
    EXPECT_FALSE(mUpdated);
}

struct BadMotion {
    const char* json;
    const char* reason;
};

TEST_F(MotionQueueTest, BytesThatAreNotAMotionGiveNone) {
    // Values are checked for more than their type: 1.5 is a number but not a whole one, and two
    // keys at time 5 fail because key times must rise strictly.
    const BadMotion cases[] = {
        {"", "the text is not JSON (line 1, column 1: the text holds no value)"},
        {"[]", "the text is not a JSON object"},
        {R"({"loop": true})", "\"duration\" is not a whole number of milliseconds"},
        {R"({"duration": -1})", "\"duration\" is not a whole number of milliseconds"},
        {R"({"duration": 1.5})", "\"duration\" is not a whole number of milliseconds"},
        {R"({"duration": 1, "loop": 1})", "\"loop\" is not true or false"},
        {R"({"duration": 1, "fade_out": "x"})", "\"fade_out\" is not a whole number of milliseconds"},
        {R"({"duration": 1, "curves": {}})", "\"curves\" is not an array"},
        {R"({"duration": 1, "curves": [{"keys": [[0, 1]]}]})", "curve 0 has no \"param\" text"},
        {R"({"duration": 1, "curves": [{"param": "P", "keys": []}]})", "the curve of P has no \"keys\""},
        {R"({"duration": 1, "curves": [{"param": "P", "keys": [[0]]}]})", "a key is not [time, value]"},
        {R"({"duration": 1, "curves": [{"param": "P", "keys": [[5, 1], [5, 2]]}]})", "not strictly increasing"},
        {R"({"duration": 1, "curves": [{"param": "P", "keys": [[-1, 1]]}]})", "a key time is out of range"},
    };
    for (const BadMotion& c : cases) {
        // Cleared for each case, so the counts of 1 belong to this text alone. The common prefix
        // and the reason are counted apart, which pins down both the message and its cause.
        ClearConsole();
        EXPECT_EQ(KeyframeMotion::loadMotion(std::string(c.json)), nullptr) << c.json;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "KeyframeMotion.loadMotion: not a motion, "), 1) << c.json;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.reason), 1) << c.json;
    }
    // A duration of 0 is accepted, unlike -1, and the fields left out take their defaults.
    auto m = Motion(R"({"duration": 0})");
    EXPECT_EQ(m->getFadeIn(), MotionBase::kDefaultFadeMs);
    EXPECT_EQ(m->getFadeOut(), MotionBase::kDefaultFadeMs);
    EXPECT_FLOAT_EQ(m->getWeight(), 1);
    EXPECT_FALSE(m->isLoop());
}

}  // namespace
