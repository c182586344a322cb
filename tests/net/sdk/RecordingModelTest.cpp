// The recording states and the notices the dress-up screen hears.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "net/sdk/RecordingModel.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
using Status = RecordingModel::RecordingStatus;

class RecordingModelTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // Drops the model with its status and listeners, so the next test gets a new one.
        ModelManager::ClearAll();
        EngineTest::TearDown();
    }
};

// One run on a new model: the calls in order, the notices they should cause and the status left at
// the end.
struct RecordingCase {
    const char* name;
    std::vector<std::function<void(RecordingModel&)>> calls;
    // A start gives 1, a stop 0 and a save 3; a step that is not allowed adds nothing.
    std::vector<int32_t> notices;
    Status end;
};

TEST_F(RecordingModelTest, OnlyTheAllowedStepsNotify) {
    auto start = [](RecordingModel& m) { m.StartRecording(); };
    auto stop = [](RecordingModel& m) { m.StopRecording(); };
    auto saved = [](RecordingModel& m) { m.OnRecordingSaveSuccess(); };
    // A second start and a stop without a recording are silent. A save is announced in each
    // situation tried here and ends in Unstarted, even straight from Recording.
    const std::vector<RecordingCase> cases = {
        {"start, stop, saved", {start, stop, saved}, {1, 0, 3}, Status::Unstarted},
        {"start twice", {start, start}, {1}, Status::Recording},
        {"stop without a recording", {stop}, {}, Status::Unstarted},
        {"saved while recording", {start, saved}, {1, 3}, Status::Unstarted},
        {"saved with nothing recorded", {saved}, {3}, Status::Unstarted},
    };
    EXPECT_FALSE(RecordingModel::IsRecordingAvailable());
    for (const RecordingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the next case would inherit the last status, and a listener that refers to
        // a notices vector which no longer exists.
        ModelManager::ClearAll();
        auto model = ModelManager::GetRequired<RecordingModel>();
        EXPECT_EQ(model->GetStatus(), Status::Unstarted);
        std::vector<int32_t> notices;
        model->AddDelegate("test", [&](int32_t type, std::any) { notices.push_back(type); });
        for (const auto& call : c.calls) call(*model);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(model->GetStatus(), c.end);
    }
}

}  // namespace
