#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <thread>

#include "core/Log.h"
#include "engine/Thread.h"
#include "support/EngineFixture.h"

namespace {

using client::Log;
using engine::LogType;

class LogTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Debug::SetStackTraceProvider([] { return std::string("at Frame.One\nat Frame.Two\n"); });
        mPath = (std::filesystem::path(mPersistent) / "logs" / "zt_log.txt").string();
        Log::Init(engine::CurrentThreadId(), mPath, (std::filesystem::path(mPersistent) / "logs").string(), " \t\r\n",
                  Log::EClientLogType::Warning, Log::EClientLogType::Warning);
    }
    void TearDown() override {
        Log::Final();
        Log::Update();  // drain anything queued
        EngineTest::TearDown();
    }
    std::string File() { return testsupport::ReadFile(mPath); }
    // The entries after the header.
    std::string Entries() {
        std::string f = File();
        auto pos = f.find("------------- Initialize Log ------------- \n\n");
        return pos == std::string::npos ? f : f.substr(pos + 45);
    }
    // Replaces the date and time of every entry with "T".
    static std::string Undated(const std::string& s) {
        return std::regex_replace(s, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})"), "T");
    }
    std::string mPath;
};

TEST_F(LogTest, HeaderStartsTheFileAnew) {
    testsupport::WriteFile(mPath, "old run");
    Log::Init(engine::CurrentThreadId(), mPath, "", " \t\r\n", Log::EClientLogType::Warning,
              Log::EClientLogType::Warning);
    EXPECT_EQ(Undated(File()), "T\n------------- Initialize Log ------------- \n\n");
    // Init twice does not subscribe the hook twice.
    EXPECT_EQ(engine::Application::logMessageReceivedCount(), 1);
}

TEST_F(LogTest, MainThreadWarningIsOneEntryWithTheHookTrace) {
    Log::LogWarning("first line\nsecond  \r\n\t ");
    EXPECT_EQ(Undated(Entries()), "T [Warning] \r\nfirst line\r\nsecond\r\nat Frame.One\r\nat Frame.Two\r\n\r\n\n");
    EXPECT_EQ(ConsoleCount(LogType::Warning, "first line"), 1);
}

TEST_F(LogTest, CrLfInsideAMessageGetsAnExtraCarriageReturn) {
    Log::LogError("a\r\nb");
    EXPECT_NE(Entries().find("a\r\r\nb"), std::string::npos);
}

TEST_F(LogTest, PlainLogReachesNeitherFileNorConsole) {
    Log::log("quiet");
    EXPECT_EQ(Entries(), "");
    EXPECT_TRUE(Console().empty());
}

TEST_F(LogTest, ThresholdsFilterByLevel) {
    Log::Init(engine::CurrentThreadId(), mPath, "", " \t\r\n", Log::EClientLogType::Error,
              Log::EClientLogType::Log);
    Log::log("to console only");
    Log::LogWarning("warning: console only");
    Log::LogError("error: both");
    EXPECT_EQ(ConsoleCount(LogType::Log, "to console only"), 1);
    EXPECT_EQ(ConsoleCount(LogType::Warning), 1);
    std::string e = Entries();
    EXPECT_EQ(e.find("console only"), std::string::npos);
    EXPECT_NE(e.find("[Error] \r\nerror: both"), std::string::npos);
}

TEST_F(LogTest, WorkerErrorGoesToConsoleAtOnceAndToFileAtNextUpdate) {
    std::thread worker([] { Log::LogError("from worker"); });
    worker.join();
    EXPECT_EQ(ConsoleCount(LogType::Error, "from worker"), 1);
    EXPECT_EQ(Entries(), "");
    Log::LogWarning("main in between");
    Log::Update();
    std::string e = Undated(Entries());
    auto main = e.find("main in between");
    auto worker_at = e.find("[Error] \r\nfrom worker\r\n\r\r\nat Frame.One\r\nat Frame.Two\r\n\r\n\n");
    ASSERT_NE(worker_at, std::string::npos) << e;
    EXPECT_LT(main, worker_at);
    Log::Update();
    EXPECT_EQ(Undated(Entries()), e);  // written once
}

TEST_F(LogTest, AssertOnMainIsAnErrorEntryAndFromWorkerAnAssertEntry) {
    Log::Assert(true);
    EXPECT_EQ(Entries(), "");
    Log::Assert(false);
    EXPECT_NE(Entries().find("[Error] \r\nAssert\r\n"), std::string::npos);
    std::thread worker([] { Log::Assert(false); });
    worker.join();
    Log::Update();
    EXPECT_NE(Entries().find("[Assert] \r\nAssert\r\n"), std::string::npos);
    EXPECT_EQ(ConsoleCount(LogType::Error, "Assert"), 2);
}

TEST_F(LogTest, ExceptionIsWrittenWithItsText) {
    Log::LogException(std::runtime_error("bad thing"));
    EXPECT_NE(Entries().find("[Exception] \r\nbad thing\r\n"), std::string::npos);
    EXPECT_EQ(ConsoleCount(LogType::Exception, "bad thing"), 1);
}

TEST_F(LogTest, PlatformMessagesReachTheFileAboveThreshold) {
    engine::Debug::LogError("engine's own error");
    engine::Debug::Log("engine's own chatter");
    std::string e = Entries();
    EXPECT_NE(e.find("engine's own error"), std::string::npos);
    EXPECT_EQ(e.find("chatter"), std::string::npos);
}

TEST_F(LogTest, BeforeInitEverythingIsQueued) {
    Log::Final();
    Log::Init(0, mPath, "", " \t\r\n", Log::EClientLogType::Warning, Log::EClientLogType::Warning);
    Log::LogWarning("early");  // main thread id 0 matches no thread
    EXPECT_EQ(Entries(), "");
    Log::Init(engine::CurrentThreadId(), mPath, "", " \t\r\n", Log::EClientLogType::Warning,
              Log::EClientLogType::Warning);
    Log::Update();
    EXPECT_NE(Entries().find("early"), std::string::npos);
}

TEST_F(LogTest, AfterFinalOnlyQueuedMessagesAreWritten) {
    Log::Final();
    Log::LogWarning("main after final");
    std::thread worker([] { Log::LogWarning("worker after final"); });
    worker.join();
    Log::Update();
    std::string e = Entries();
    EXPECT_EQ(e.find("main after final"), std::string::npos);
    EXPECT_NE(e.find("worker after final"), std::string::npos);
}

}  // namespace
