/*
 * Drives the static Log from the main thread and from workers, then reads back the file and the
 * captured console to see what reached each. Between Init and Final, a message from the thread
 * whose id was given to Init is written to the file at once, while one from another thread waits
 * in a queue until Log::Update. The console gets both kinds straight away. Limits and the queue
 * belong to Log and not to the fixture, so TearDown has to put them back for the next test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <thread>

#include "core/Log.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"

namespace {

using client::Log;
using engine::LogType;

class LogTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed trace of two frames lets the tests compare whole entries byte for byte.
        engine::Debug::SetStackTraceProvider([] { return std::string("at Frame.One\nat Frame.Two\n"); });
        mPath = (std::filesystem::path(mPersistent) / "logs" / "zt_log.txt").string();
        // Of the two levels, the first is the threshold for the file and the second the one for
        // the console; ThresholdsFilterByLevel sets them apart.
        Log::Init(engine::CurrentThreadId(), mPath, (std::filesystem::path(mPersistent) / "logs").string(), " \t\r\n",
                  Log::EClientLogType::Warning, Log::EClientLogType::Warning);
    }
    void TearDown() override {
        // Some tests shrink the limits, which would otherwise stay in force for later tests.
        // Update comes after Final because queued messages are still written then, so none is left
        // over for the next test's file.
        Log::SetLimits(Log::kDefaultMaxLineBytes, Log::kDefaultMaxFileBytes);
        Log::Final();
        Log::Update();  // drain anything queued
        EngineTest::TearDown();
    }
    std::string File() { return testsupport::ReadFile(mPath); }
    // The entries after the header.
    std::string Entries() {
        std::string f = File();
        auto pos = f.find("------------- Initialize Log ------------- \n\n");
        // The header searched for is 45 characters long: 42 up to the closing dashes, one space
        // and two newlines. Change both together. A file without this header, such as one begun by
        // a rotation, is returned whole.
        return pos == std::string::npos ? f : f.substr(pos + 45);
    }
    // Replaces the date and time of every entry with "T".
    static std::string Undated(const std::string& s) {
        return std::regex_replace(s, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})"), "T");
    }
    std::string mPath;
};

TEST_F(LogTest, HeaderStartsTheFileAnew) {
    // The old text shows whether Init truncates or appends: the exact comparison below fails if
    // any of it survives.
    testsupport::WriteFile(mPath, "old run");
    Log::Init(engine::CurrentThreadId(), mPath, "", " \t\r\n", Log::EClientLogType::Warning,
              Log::EClientLogType::Warning);
    EXPECT_EQ(Undated(File()), "T\n------------- Initialize Log ------------- \n\n");
    // Init twice does not subscribe the hook twice.
    EXPECT_EQ(engine::Application::logMessageReceivedCount(), 1);
}

TEST_F(LogTest, MainThreadWarningIsOneEntryWithTheHookTrace) {
    // The blanks at the end of the message are cut off, and each "\n" inside the message and the
    // trace is written as "\r\n".
    Log::LogWarning("first line\nsecond  \r\n\t ");
    EXPECT_EQ(Undated(Entries()), "T [Warning] \r\nfirst line\r\nsecond\r\nat Frame.One\r\nat Frame.Two\r\n\r\n\n");
    EXPECT_EQ(ConsoleCount(LogType::Warning, "first line"), 1);
}

TEST_F(LogTest, CrLfInsideAMessageGetsAnExtraCarriageReturn) {
    // Only the "\n" is replaced, by "\r\n", and the "\r" already before it stays, hence two in a
    // row.
    Log::LogError("a\r\nb");
    EXPECT_NE(Entries().find("a\r\r\nb"), std::string::npos);
}

TEST_F(LogTest, BytesThatAreNotTextReachTheFileAndTheConsoleEscapedFromEveryThread) {
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 27 characters of words and 6 bytes after them make 33.
    const std::string raw = std::string("Failed to convert to long: \xFF\x00\x1B[2J", 33);
    const std::string shown = "Failed to convert to long: \\xFF\\x00\\x1B[2J";
    Log::LogError(raw);
    std::thread worker([&] { Log::LogWarning(raw + " (worker)"); });
    worker.join();
    Log::Update();
    const std::string e = Entries();
    EXPECT_NE(e.find("[Error] \r\n" + shown + "\r\n"), std::string::npos) << e;
    EXPECT_NE(e.find("[Warning] \r\n" + shown + " (worker)\r\n"), std::string::npos) << e;
    EXPECT_EQ(e.find('\xFF'), std::string::npos);
    EXPECT_EQ(ConsoleCount(LogType::Error, shown), 1);
    EXPECT_EQ(ConsoleCount(LogType::Warning, shown + " (worker)"), 1);
    // The engine's own lines, which reach the file through the console's hook, are escaped too.
    engine::Debug::LogWarning("engine \x01 line");
    EXPECT_NE(Entries().find("engine \\x01 line"), std::string::npos);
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
    // Logged after the worker's error but written before it, since the main thread does not queue.
    // The order in the file is therefore not the order of the calls.
    Log::LogWarning("main in between");
    Log::Update();
    std::string e = Undated(Entries());
    auto main = e.find("main in between");
    // A worker's entry has an extra "\r\r\n" between message and trace, which an entry from the
    // main thread lacks.
    auto worker_at = e.find("[Error] \r\nfrom worker\r\n\r\r\nat Frame.One\r\nat Frame.Two\r\n\r\n\n");
    ASSERT_NE(worker_at, std::string::npos) << e;
    EXPECT_LT(main, worker_at);
    Log::Update();
    EXPECT_EQ(Undated(Entries()), e);  // written once
}

// The same failed assertion is labelled by thread in the file, [Error] from the main thread and
// [Assert] from a worker, while the console counts both as errors.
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
    // These calls bypass Log and arrive through the hook that Init subscribes, where the file's
    // threshold still applies: the error passes and the plain line does not.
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
    // The second Init names the real main thread and keeps the queue, so the early warning is
    // still there for Update to write.
    Log::Init(engine::CurrentThreadId(), mPath, "", " \t\r\n", Log::EClientLogType::Warning,
              Log::EClientLogType::Warning);
    Log::Update();
    EXPECT_NE(Entries().find("early"), std::string::npos);
}

// After Final the main thread's direct write is dropped, but a worker's message is still queued
// and the next Update writes it.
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

// ---------------------------------------------------------------- the ceiling

TEST_F(LogTest, FiftyHugeErrorLinesStayWithinTheCeilingInTheFileAndOnTheConsole) {
    const std::string huge(10 * 1024 * 1024, 'x');
    for (int i = 0; i < 50; ++i) Log::LogError(huge);
    Log::LogException(std::runtime_error(huge));
    const auto size = std::filesystem::file_size(mPath);
    // Each of the 51 entries, 50 errors and one exception, may take the line ceiling plus 200
    // bytes for its date, level and trace.
    EXPECT_LT(size, 51u * (Log::kDefaultMaxLineBytes + 200)) << size;
    std::string e = Entries();
    size_t marks = 0;
    for (size_t at = e.find(" [... "); at != std::string::npos; at = e.find(" [... ", at + 1)) ++marks;
    EXPECT_EQ(marks, 51u);
    // A cut line keeps the ceiling less 40 bytes, which leaves room for the mark; the number in
    // the mark is the bytes left out, not the bytes kept.
    EXPECT_NE(e.find("xxxx [... " + std::to_string(huge.size() - (Log::kDefaultMaxLineBytes - 40)) + " bytes cut]"),
              std::string::npos);
    // What the console (standard error) was given has the same ceiling.
    ASSERT_EQ(Console().size(), 51u);
    for (const auto& line : Console()) EXPECT_LE(line.text.size(), Log::kDefaultMaxLineBytes);
    EXPECT_EQ(Console().back().type, LogType::Exception);
}

TEST_F(LogTest, ALongLineIsCutOnAWholeCharacterWithAMark) {
    // The first limit is for a line and the second for the file, both in bytes.
    Log::SetLimits(1000, 0);
    std::string accented;
    for (int i = 0; i < 2000; ++i) accented += "\xC3\xA9";  // é, two bytes each
    Log::LogWarning(accented);
    const std::string cut = Log::Ceiling(accented);
    EXPECT_LE(cut.size(), 1000u);
    const std::string kept = cut.substr(0, cut.find(" [... "));
    // Each character takes two bytes, so an odd count would mean one was split. The mark must
    // account for the rest: keeping 960 of the 4000 bytes would make it say 3040.
    EXPECT_EQ(kept.size() % 2, 0u);  // no half character
    EXPECT_EQ(cut.substr(kept.size()), " [... " + std::to_string(accented.size() - kept.size()) + " bytes cut]");
    EXPECT_NE(Entries().find(cut + "\r\n"), std::string::npos);
    EXPECT_EQ(Log::Ceiling("short"), "short");
    // A worker's stack trace has the ceiling too.
    engine::Debug::SetStackTraceProvider([] { return std::string(5000, 's'); });
    std::thread([] { Log::LogError("from a worker"); }).join();
    Log::Update();
    EXPECT_EQ(Entries().find(std::string(1000, 's')), std::string::npos);
    EXPECT_NE(Entries().find(" bytes cut]"), std::string::npos);
}

TEST_F(LogTest, TheFileIsRotatedPastItsSizeKeepingOnePreviousFile) {
    Log::SetLimits(0, 4096);
    const std::string previous = mPath + ".1";
    int written = 0;
    // Writes until the first rotation shows itself by the ".1" file; the assertion stops the loop
    // if that never happens.
    while (!std::filesystem::exists(previous)) {
        Log::LogWarning("entry " + std::to_string(written++) + " " + std::string(300, '.'));
        ASSERT_LT(written, 100);
    }
    EXPECT_GE(std::filesystem::file_size(previous), 4096u);
    // A file may pass its size by part of an entry before it is rotated, so the bound allows 1024
    // bytes more.
    EXPECT_LT(std::filesystem::file_size(previous), 4096u + 1024u);
    EXPECT_NE(testsupport::ReadFile(previous).find("entry 0 "), std::string::npos);
    const std::string current = File();
    // Searching backwards from position 0 can match only at the start, so this checks that the new
    // file begins with the continuation header.
    EXPECT_NE(Undated(current).rfind("T\n------------- Log continued (the previous part is zt_log.txt.1) ------------- \n\n", 0),
              std::string::npos);
    // The entry that set off the rotation is in the new file, so the size is checked before an
    // entry is written.
    EXPECT_NE(current.find("entry " + std::to_string(written - 1) + " "), std::string::npos);
    // Later rotations replace the one previous file; no more files pile up.
    for (int i = 0; i < 60; ++i) Log::LogWarning("more " + std::string(300, '.'));
    EXPECT_EQ(testsupport::ReadFile(previous).find("entry 0 "), std::string::npos);
    int files = 0;
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(mPath).parent_path())) {
        (void)f;
        ++files;
    }
    EXPECT_EQ(files, 2);
    EXPECT_LE(std::filesystem::file_size(mPath), 4096u + 1024u);
}

}  // namespace
