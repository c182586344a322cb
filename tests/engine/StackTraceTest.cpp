// The stack traces that log messages carry: none for plain lines, named frames for errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/StackTrace.h"
#include "support/EngineFixture.h"

namespace {

using testsupport::EngineTest;

[[gnu::noinline]] void LogFromHere(engine::LogType type) {
    if (type == engine::LogType::Error)
        engine::Debug::LogError("from here");
    else
        engine::Debug::Log("from here");
}

TEST_F(EngineTest, PlainLinesCarryNoTraceAndErrorsNamedFramesLookedUpOnce) {
    // A symbol lookup is dear (once made for every line, 12 ms in the client): plain lines and
    // warnings on the main thread carry no trace at all, errors look each address up once.
    std::vector<std::pair<engine::LogType, std::string>> traces;
    int token = engine::Application::AddLogMessageReceived(
        [&](const std::string&, const std::string& st, engine::LogType t) { traces.emplace_back(t, st); });
    const uint64_t before = engine::SymbolLookups();
    for (int i = 0; i < 1000; ++i) LogFromHere(i % 2 ? engine::LogType::Log : engine::LogType::Warning);
    for (int i = 0; i < 500; ++i) engine::Debug::LogWarning("warned");
    EXPECT_EQ(engine::SymbolLookups(), before);
    ASSERT_EQ(traces.size(), 1500u);
    for (const auto& [type, trace] : traces) EXPECT_EQ(trace, "") << engine::LogTypeName(type);

    traces.clear();
    uint64_t afterFirst = 0;
    for (int i = 0; i < 101; ++i) {
        LogFromHere(engine::LogType::Error);
        if (i == 0) afterFirst = engine::SymbolLookups();
    }
    EXPECT_GT(afterFirst, before);
    EXPECT_EQ(engine::SymbolLookups(), afterFirst);  // the same addresses, looked up once
    engine::Application::RemoveLogMessageReceived(token);
    ASSERT_EQ(traces.size(), 101u);
    EXPECT_EQ(traces[0].second, traces[100].second);
    EXPECT_NE(traces[0].second.find(" [0x"), std::string::npos);
    // One address a line (a name may hold brackets of its own: "[abi:cxx11]").
    size_t addresses = 0;
    for (size_t at = traces[0].second.find(" [0x"); at != std::string::npos; at = traces[0].second.find(" [0x", at + 1))
        ++addresses;
    EXPECT_EQ(static_cast<size_t>(std::count(traces[0].second.begin(), traces[0].second.end(), '\n')), addresses)
        << traces[0].second;
    // The test binary's own functions, which it does not export, are named by its symbol table.
    EXPECT_NE(traces[0].second.find("LogFromHere(engine::LogType)+0x"), std::string::npos) << traces[0].second;
}

// An error logged by a static's destructor as the process exits, after the statics made later than
// it (the log's tables, which the first trace makes) have been destroyed.
struct LogsAtExit {
    [[gnu::noinline]] ~LogsAtExit() { engine::Debug::LogError("logged at exit"); }
};

TEST(StackTraceAtExit, AnErrorLoggedByAStaticsDestructorAfterTheLogsTablesWereMadeStillCarriesItsTrace) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static LogsAtExit early;  // made before anything of the log's, so destroyed after it
            engine::Engine::Reset(engine::ClockMode::Manual);  // the engine's state, made after it too
            engine::Application::AddLogMessageReceived([](const std::string& text, const std::string& trace, engine::LogType) {
                std::fprintf(stderr, "%s, with its trace:\n%s", text.c_str(), trace.c_str());
            });
            LogFromHere(engine::LogType::Error);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "logged at exit, with its trace:.*LogsAtExit::~LogsAtExit\\(\\)\\+0x");
}

}  // namespace
