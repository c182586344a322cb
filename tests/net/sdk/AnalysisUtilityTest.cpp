/*
 * Drives the analysis calls and reads back what KestrelSDK recorded of them. Points are only
 * queued when raised and go out in AnalysisUtility::Update, which a test calls by hand or leaves
 * to a Flusher component in its frames; click records reach the SDK with no Update at all. Both
 * kinds are picked by method name from one list of calls, which grows until ClearCalls, so a test
 * that means only later calls clears it first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "config/TemplateManager.h"
#include "core/Log.h"
#include "engine/base/Thread.h"
#include "engine/scene/GameObject.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/BIClassStory.h"
#include "net/sdk/SdkFixture.h"
#include "platform/sdk/KestrelSDK.h"
#include "support/TempDir.h"

namespace {

using namespace client;
using platform::KestrelSDK;
using List = std::vector<std::string>;

// Flushes the points once per frame, as the entry component does.
class Flusher : public engine::Behaviour {
protected:
    void Update() override { AnalysisUtility::Update(); }
};

class AnalysisUtilityTest : public testsupport::SdkTest {
protected:
    // The points the SDK received, in order.
    static List Sent() {
        List out;
        for (const auto& c : KestrelSDK::Calls())
            if (c.method == "UploadAnalysisEvent") out.push_back(std::get<std::string>(c.args.at(0)));
        return out;
    }
    // The client-click records the SDK received.
    static List Clicks() {
        List out;
        for (const auto& c : KestrelSDK::Calls())
            if (c.method == "UploadAnalysisEventWithHint")
                out.push_back(std::get<std::string>(c.args.at(0)) + " " + std::get<std::string>(c.args.at(1)));
        return out;
    }
    // Counts occurrences that do not overlap: "aa" is found twice in "aaaa". The part must not be
    // empty, or the search would stay at one place and never end.
    static size_t Count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    }
};

TEST_F(AnalysisUtilityTest, PointsFromSeveralThreadsReachTheLogOnceEachInOrderAtTheNextFrame) {
    LogEverything();
    engine::GameObject::Create("game")->AddComponent<Flusher>();
    constexpr int kThreads = 4, kPoints = 50;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < kPoints; ++i) AnalysisUtility::SendPoint("t" + std::to_string(t) + "_" + std::to_string(i));
        });
    for (int i = 0; i < kPoints; ++i) AnalysisUtility::SendPoint("main_" + std::to_string(i));
    for (auto& w : workers) w.join();
    // The workers are joined by now, so all 250 points have been raised, and still none may be
    // out.
    EXPECT_TRUE(Sent().empty());  // nothing before the frame

    Frames(1);
    List sent = Sent();
    ASSERT_EQ(sent.size(), static_cast<size_t>((kThreads + 1) * kPoints));
    // Order is held per raiser only, since the threads may interleave in any way. A raiser not
    // seen before starts at 0: "t2_17" splits into "t2" and 17, and passes only as the eighteenth
    // point of "t2".
    std::map<std::string, int> next;  // per raiser, the next expected number
    for (const std::string& point : sent) {
        std::string who = point.substr(0, point.find('_'));
        int number = std::stoi(point.substr(point.find('_') + 1));
        EXPECT_EQ(number, next[who]++) << point;
    }
    // Checks the calls of points raised on the workers too: they must be made on the thread that
    // runs the frames.
    const int main = engine::CurrentThreadId();
    for (const auto& c : KestrelSDK::Calls()) EXPECT_EQ(c.thread, main) << c.Text();

    std::string log = testsupport::ReadFile(LogPath());
    for (const std::string& point : sent) {
        // The closing bracket belongs to the search: without it "t0_1" would also be counted in
        // the lines of "t0_10" to "t0_19".
        ASSERT_EQ(Count(log, "=== Android Analysis Point: [" + point + "]"), 1u) << point;
        ASSERT_EQ(Count(log, "@ KestrelSDK analysis event: [" + point + "]"), 1u) << point;
    }
    KestrelSDK::ClearCalls();
    Frames(2);
    EXPECT_TRUE(Sent().empty());  // each point once; an empty frame calls nothing
}

TEST_F(AnalysisUtilityTest, NamesAndTutorialSteps) {
    EXPECT_FALSE(AnalysisUtility::SendPoint(""));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== AnalysisManager:SendPoint error, ty is null!"), 1);
    EXPECT_FALSE(AnalysisUtility::SendTutorialStep(0));
    // Counts errors of any text: still the one from the empty name.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);  // 0 is refused without a line
    EXPECT_FALSE(AnalysisUtility::SendTutorialStep(-1));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== AnalysisManager:SendTutorialStep error, stepIdx < 0!"), 1);
    EXPECT_TRUE(AnalysisUtility::SendTutorialStep(5));
    EXPECT_TRUE(AnalysisUtility::SendPoint("09_connect_game_server"));
    AnalysisUtility::Update();
    EXPECT_EQ(Sent(), (List{"tutorial_step_5", "09_connect_game_server"}));
}

TEST_F(AnalysisUtilityTest, WithoutAnAgentThePointsWait) {
    engine::DestroyImmediate(Agent()->gameObject());
    AnalysisUtility::SendPoint("01_app_start");
    AnalysisUtility::Update();
    AnalysisUtility::Update();
    // Had either Update sent the point, its record would be lost here and the last check would
    // miss it.
    KestrelSDK::ClearCalls();
    CreateAgent();
    AnalysisUtility::Update();
    EXPECT_EQ(Sent(), (List{"01_app_start", "channelgift_start_"}));
}

TEST_F(AnalysisUtilityTest, InitAndFinalDropWhatIsQueued) {
    AnalysisUtility::SendPoint("a");
    AnalysisUtility::Init();
    AnalysisUtility::SendPoint("b");
    AnalysisUtility::Final();
    // Queued points go out only here; without this call the list would be empty in any case.
    AnalysisUtility::Update();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalysisUtilityTest, ClickRecordsGoOutAtOnceAsCompactJson) {
    // The quote in the player's id shows the escaping: it must come out as \" in the JSON.
    SetRole("u\"1", "Alice");
    AnalysisUtility::BIClick(0);
    AnalysisUtility::BIClick(7);
    AnalysisUtility::BITutorialClick(2, 3);
    EXPECT_EQ(Clicks(), (List{R"(64_click_event {"playerID":"u\"1","click":7})",
                              R"(64_click_event {"playerID":"u\"1","tutorialOrder":2,"tutorialStep":3})"}));
}

TEST_F(AnalysisUtilityTest, StoryClicksOnlyForBattleStoriesOfTheFirstTwoChapters) {
    SetRole("u1", "Alice");
    {
        // Chapters by id (field 2) with their battle stories (field 7).
        testsupport::TableFixture tables(mPackaged);
        tables.Table("chapter.bytes").AddRow({{2, 1u}, {7, testsupport::UInt32s{101, 102}}});
        tables.Table("chapter.bytes").AddRow({{2, 2u}, {7, testsupport::UInt32s{201}}});
        tables.Table("chapter.bytes").AddRow({{2, 3u}, {7, testsupport::UInt32s{301}}});
        ASSERT_TRUE(tables.Load());
    }
    // Each refused call below fails on one condition alone: 101 is in chapter 1 but has another
    // source, 301 has the battle source but is in chapter 3.
    const uint32_t battle = AnalysisUtility::STORY_SOURCE_BATTLE;
    const uint32_t skip = static_cast<uint32_t>(BI_Click_Story_Type::Skip);
    AnalysisUtility::BIStory(2, 101, skip, 0);       // not a battle story
    AnalysisUtility::BIStory(battle, 301, skip, 0);  // chapter 3
    AnalysisUtility::BIStory(battle, 102, skip, 4);
    AnalysisUtility::BIStory(battle, 201, static_cast<uint32_t>(BI_Click_Story_Type::Review), 0);
    EXPECT_EQ(Clicks(), (List{R"(64_click_event {"playerID":"u1","tollgateID":102,"clickType":1,"param":4})",
                              R"(64_click_event {"playerID":"u1","tollgateID":201,"clickType":3,"param":0})"}));
    {
        testsupport::TableFixture tables(mPackaged);
        tables.Table("chapter.bytes").AddRow({{2, 1u}, {7, testsupport::UInt32s{101, 102}}});
        ASSERT_TRUE(tables.Load());
    }
    KestrelSDK::ClearCalls();
    // The same call gave a record above, and 102 is still in chapter 1: only the missing chapter 2
    // stops it.
    AnalysisUtility::BIStory(battle, 102, skip, 4);  // chapter 2 missing
    EXPECT_TRUE(Clicks().empty());
}

}  // namespace
