#pragma once
// The story tests' fixture: the story tables below loaded, the proxies registered, and optionally
// a game server on 127.0.0.1 that the client has logged into. StoryModel's events are kept.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/UniformStoryData.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Constant.h"
#include "support/Journal.h"
#include "engine/Engine.h"
#include "engine/base/Thread.h"
#include "features/FeatureHooks.h"
#include "features/story/StoryModel.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/SessionMessages.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/TableFixture.h"
#include "ui/framework/UIManager.h"

namespace storytest {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;

// Stories (STORY: id 2, story 3, place 4, option 6, speaker 8, text 9, bg 56, commands 67):
//   "A": places 3, 1, 2 in file order; place 2 offers option 10. "B": one row. "K": three rows,
//   the second offers option 11. "M", "E": two rows each. "T": ten rows, the sixth offers 20.
//   "L": one row offering 40, which leads back to "L".
// Options (OPTION: id 2, event_1 4, event_2 6, is_server 13): 10 → K or E; 11 → M; 20 → E;
//   30 (recorded by the server) → K or E; 40 → L; 999 the name; 1000 an insertion.
inline void AddStoryTables(testsupport::TableFixture& tables) {
    uint32_t id = 1;
    auto row = [&](const char* story, uint32_t place, uint32_t option = 0) {
        tables.Table("story.bytes").AddRow({{2, id}, {3, story}, {4, place}, {6, option}, {9, 9000u + id}});
        tables.Text(9000 + id, std::string(story) + std::to_string(place));
        ++id;
    };
    row("A", 3);
    row("A", 1);
    row("A", 2, 10);
    row("B", 1);
    row("K", 1);
    row("K", 2, 11);
    row("K", 3);
    row("M", 1);
    row("M", 2);
    row("E", 1);
    row("E", 2);
    for (uint32_t place = 1; place <= 10; ++place) row("T", place, place == 6 ? 20u : 0u);
    row("L", 1, 40);
    tables.Table("option.bytes").AddRow({{2, 10u}, {4, "K"}, {6, "E"}});
    tables.Table("option.bytes").AddRow({{2, 11u}, {4, "M"}});
    tables.Table("option.bytes").AddRow({{2, 20u}, {4, "E"}});
    tables.Table("option.bytes").AddRow({{2, 30u}, {4, "K"}, {6, "E"}, {13, 1u}});
    tables.Table("option.bytes").AddRow({{2, 40u}, {4, "L"}});
    tables.Table("option.bytes").AddRow({{2, 999u}});
    tables.Table("option.bytes").AddRow({{2, 1000u}, {4, "B"}});
    tables.Table("interaction.bytes").AddRow({{2, 5u}, {4, testsupport::UInt32s{1, 2}}, {6, 77u}, {11, 78u}});
    tables.Table("people.bytes").AddRow({{2, 2u}, {3, 8002u}});
    tables.Table("people.bytes").AddRow({{2, 3u}, {3, 8003u}});
    tables.Text(8002, "Leo").Text(8003, "{player}");
    tables.Text(8100, "0.0").Text(8101, "Hello").Text(8102, "0");
}

inline std::vector<std::string> Ids(const std::vector<std::shared_ptr<Story::UniformStoryData>>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r->event_id + std::to_string(r->dialog_id));
    return out;
}

class StoryTest : public testsupport::EngineTest {
protected:
    virtual bool WithServer() const { return false; }

    void SetUp() override {
        EngineTest::SetUp();
        FeatureHooks::Install();
        testsupport::StartClientOnThisThread();
        testsupport::TableFixture tables(mPackaged);
        AddStoryTables(tables);
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        ASSERT_TRUE(tables.Load());
        UIManager::GetInstance()->Init();
        if (WithServer()) {
            ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
                mPackaged, mServer,
                testsupport::HandshakeOnly(mServer),
                [this](const std::function<bool()>& pred, float seconds) { return Step(pred, seconds); }));
        }
        mModel = ModelManager::GetRequired<Story::StoryModel>();
        mModel->AddDelegate("test", [this](const std::any& ty, const std::any& param) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mEvents.emplace_back(*v, param);
        });
        testsupport::Journal::Clear();
        ClearConsole();
    }

    void TearDown() override {
        mModel.reset();
        testsupport::LeaveLoopback(mServer, true);
        EngineTest::TearDown();
        Log::Final();
        testsupport::Journal::Clear();
    }

    bool Step(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithTimers(pred, simSeconds);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Sent() {
        return testsupport::SentOf<T>(mServer);
    }
    std::vector<int32_t> EventTypes() const {
        std::vector<int32_t> out;
        for (const auto& [ty, param] : mEvents) out.push_back(ty);
        return out;
    }
    // A row of story "X" with the given columns set by the test.
    static std::shared_ptr<Story::UniformStoryData> Row() {
        auto row = std::make_shared<Story::UniformStoryData>(std::shared_ptr<tvrtemplate::STORY>());
        row->event_id = "X";
        return row;
    }

    testsupport::LoopbackServer mServer;
    std::shared_ptr<Story::StoryModel> mModel;
    std::vector<std::pair<int32_t, std::any>> mEvents;
};

}  // namespace storytest
