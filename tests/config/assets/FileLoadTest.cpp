// The frame-spread reads of the file loader and the request wrapper they wait on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "config/launch/FileUtility.h"
#include "config/tables/rows/CoreTables.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/TableEncoder.h"
#include "support/TableFixture.h"

namespace {

using client::FileUtility;
using Object = std::shared_ptr<tvrtemplate::TableRecord>;

class FileLoadTest : public testsupport::EngineTest {
protected:
    struct Done {
        // Counts completions, so a test can tell "not yet" from "completed with nothing" and catch
        // a second call.
        int calls = 0;
        std::string path;
        Object obj;
        std::optional<std::string> bytes;
    };
    // The callback writes into the given record by reference; that record must stay at its address
    // until the load completes.
    client::LoadObjectCallBack Into(Done& done) {
        return client::LoadObjectCallBack([&done](std::string path, Object obj) {
            ++done.calls;
            done.path = std::move(path);
            done.obj = std::move(obj);
        });
    }
    std::string Write(const std::string& name, const testsupport::Bytes& bytes) {
        std::string path = mPersistent + "/" + name;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a load can open it. Binary mode keeps the encoded bytes unchanged.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    static const int32_t kSound;
};
// The key tells the loader which table type to decode the bytes into.
const int32_t FileLoadTest::kSound = tvrtemplate::GetKey<tvrtemplate::SOUND_ARRAY>();

TEST_F(FileLoadTest, ATableFileIsDecodedOnALaterFrame) {
    testsupport::TableFixture::EnsureFileLoader();
    testsupport::TableEncoder file;
    // Field 2 is set to 7 and field 3 to 300; the value read back as assetid below is field 3.
    file.AddRow({{2, 7u}, {3, 300u}});
    std::string path = Write("sound.bytes", file.Bytes());
    Done done;
    FileUtility::LoadTemplateBuffer(path, kSound, Into(done));
    EXPECT_EQ(done.calls, 0) << "never inside the call";
    Frames(1);
    ASSERT_EQ(done.calls, 1);
    EXPECT_EQ(done.path, path);
    auto* table = dynamic_cast<tvrtemplate::SOUND_ARRAY*>(done.obj.get());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->items.size(), 1u);
    EXPECT_EQ(table->items[0]->assetid, 300u);
    // Extra frames would reveal a request that stays queued and completes again.
    Frames(3);
    EXPECT_EQ(done.calls, 1) << "exactly once";
}

TEST_F(FileLoadTest, LargeFilesAreSpreadOverFrames) {
    testsupport::TableFixture::EnsureFileLoader();
    // Three files of 3 MiB: a frame stops starting reads once it has read 4 MiB.
    testsupport::TableEncoder file;
    // 3u << 20 is 3,145,728 characters in one text field, which makes each file slightly larger
    // than 3 MiB.
    file.AddRow().UInt32(2, 1).String(9, std::string(3u << 20, 'x'));
    // Sized up front and never grown, because the callbacks hold references to its elements.
    std::vector<Done> done(3);
    for (int i = 0; i < 3; ++i)
        FileUtility::LoadTemplateBuffer(Write("big" + std::to_string(i) + ".bytes", file.Bytes()), kSound, Into(done[i]));
    Frames(1);
    // The first read brings the frame's total to 3 MiB, below the limit, so a second one starts.
    // At 6 MiB the frame stops and the third file waits.
    EXPECT_EQ(done[0].calls + done[1].calls + done[2].calls, 2);
    EXPECT_EQ(done[2].calls, 0) << "in the order they were asked for";
    Frames(1);
    EXPECT_EQ(done[2].calls, 1);
    EXPECT_NE(done[2].obj, nullptr);
}

// A file that cannot be read and one that cannot be decoded look the same to the callback: one
// call with a null object. Only the console tells them apart, by whether the quoted error is
// empty.
TEST_F(FileLoadTest, FailuresCompleteWithNothingAndSayWhy) {
    testsupport::TableFixture::EnsureFileLoader();
    struct Case {
        std::string name;
        testsupport::Bytes bytes;  // nothing written when the name is "missing"
        std::string errorText;     // the decoding error quoted in the log line, "" for a failed read
    };
    const Case cases[] = {
        {"missing", {}, ""},
        {"cut.bytes", testsupport::FromHex("0A 05 10"), "error: [" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is counted per case, so messages from the previous case must go first.
        ClearConsole();
        std::string path = c.name == "missing" ? mPersistent + "/none.bytes" : Write(c.name, c.bytes);
        Done done;
        FileUtility::LoadTemplateBuffer(path, kSound, Into(done));
        Frames(1);
        ASSERT_EQ(done.calls, 1);
        EXPECT_EQ(done.obj, nullptr);
        // The text stops at the opening bracket of the error, so one expectation fits both cases.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                               "@ FileUtility:LoadProtocolBufferCoroutine error, failed to load: [" + path + "] \n error: ["),
                  1);
        if (c.name == "missing") {
            EXPECT_EQ(ConsoleCount(engine::LogType::Error, "error: []"), 1) << "a failed read has no decoding error";
            EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "bytes is null, url: file://" + path), 1);
        } else {
            EXPECT_EQ(ConsoleCount(engine::LogType::Error, "error: []"), 0);
        }
    }
}

// Zero bytes decode to a table without rows, so the object is non-null and no error is logged.
// Callers must not take an empty table for a failed load.
TEST_F(FileLoadTest, AnEmptyFileIsAnEmptyTable) {
    testsupport::TableFixture::EnsureFileLoader();
    std::string path = Write("sound.bytes", {});
    Done done;
    FileUtility::LoadTemplateBuffer(path, kSound, Into(done));
    Frames(1);
    auto* table = dynamic_cast<tvrtemplate::SOUND_ARRAY*>(done.obj.get());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->items.empty());
    for (const auto& line : Console()) EXPECT_NE(line.type, engine::LogType::Error) << line.text;
}

// These are the cases where the callback runs inside the call itself. Code that starts a load must
// be ready for completion before the call returns.
TEST_F(FileLoadTest, WithoutAPathOrALoaderTheCompletionComesAtOnce) {
    Done done;
    // Has to come before EnsureFileLoader below, which would end the condition being tested.
    FileUtility::LoadTemplateBuffer(mPersistent + "/sound.bytes", kSound, Into(done));  // no loader in the scene
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Failed to load " + mPersistent + "/sound.bytes"), 1);
    testsupport::TableFixture::EnsureFileLoader();
    FileUtility::LoadTemplateBuffer("", kSound, Into(done));
    // The same record is reused, so the count adds up: one call from each load.
    EXPECT_EQ(done.calls, 2);
    EXPECT_EQ(done.obj, nullptr);
    int bytesCalls = 0;
    FileUtility::Load("", client::LoadBytesCallBack([&](std::string, std::optional<std::string> bytes) {
                          ++bytesCalls;
                          EXPECT_FALSE(bytes.has_value());
                      }));
    // Counted outside the callback, because the expectation inside it would pass unnoticed if it
    // never ran.
    EXPECT_EQ(bytesCalls, 1);
}

TEST_F(FileLoadTest, BytesFromAFileAndFromAnAddress) {
    testsupport::TableFixture::EnsureFileLoader();
    testsupport::LoopbackHttpServer http;
    http.Serve("/a.txt", "remote body");
    std::string local = Write("a.txt", {'h', 'i'});
    std::vector<std::pair<std::string, std::optional<std::string>>> got;
    auto cb = client::LoadBytesCallBack(
        [&](std::string path, std::optional<std::string> bytes) { got.emplace_back(std::move(path), std::move(bytes)); });
    FileUtility::Load(local, cb);
    FileUtility::Load(http.Url("/a.txt"), cb);
    FileUtility::Load(http.Url("/missing"), cb);
    // The transfers depend on real time, not on a number of frames. The loop runs frames with a
    // short sleep between them and gives up after ten seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (got.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Fatal, since the lines below index into the results and would read past the end if one were
    // absent.
    ASSERT_EQ(got.size(), 3u);
    // The local file is expected first although all three were requested together; only the two
    // remote results may swap places.
    EXPECT_EQ(got[0], (std::pair<std::string, std::optional<std::string>>{local, "hi"}));
    // The transfers finish in their own order.
    std::map<std::string, std::optional<std::string>> remote(got.begin() + 1, got.end());
    EXPECT_EQ(remote[http.Url("/a.txt")], std::optional<std::string>("remote body"));
    // A failed request still calls back, with no bytes, so three requests give three results.
    EXPECT_EQ(remote[http.Url("/missing")], std::nullopt);
}

}  // namespace
