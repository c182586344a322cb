// The download of updates from a content server on 127.0.0.1: what differs is fetched (from the
// end of the index, at most three at once), checked and stored; retries, failures, the size
// notice on a carrier network, lost reachability and the merged index written at the end.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/assets/SafeWWW.h"
#include "config/launch/DownloadManager.h"
#include "config/launch/EncodeTools.h"
#include "core/GameCore.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace {

using namespace client;
using testsupport::LoopbackHttpServer;
using testsupport::ReadFile;
using testsupport::WriteFile;
namespace fs = std::filesystem;
using Net = engine::NetworkReachability;

// One index line: path, version, MD5, CRC and size joined by single spaces, then CR LF.
std::string DownloadLine(const std::string& path, const std::string& bytes, const std::string& version = "1") {
    // The MD5 and the size come from the given bytes, so a line agrees with a served file only
    // when the server serves those same bytes; tests make a mismatch by serving others. The CRC
    // field is a constant 0. DownloadLine("d", "dddd") reads "d 1 <md5> 0 4".
    return path + " " + version + " " + EncodeTools::GetMD5(std::optional<std::string>(bytes)) + " 0 " + std::to_string(bytes.size()) + "\r\n";
}
// Announces a size without any bytes behind it, so a test can list a file of 1 GiB at no cost.
std::string SizedLine(const std::string& path, int64_t size) {
    return path + " 1 " + std::string(32, '0') + " 0 " + std::to_string(size) + "\r\n";
}

// Code and text are held together so that one comparison checks both, also inside a vector of
// results.
struct Result {
    EDownloadResultCode code;
    std::string text;
    bool operator==(const Result& o) const { return code == o.code && text == o.text; }
};
// gtest finds this by argument-dependent lookup, which is why it sits in the same namespace as
// Result; without it a failed comparison would print raw bytes.
std::ostream& operator<<(std::ostream& os, const Result& r) {
    return os << static_cast<int>(r.code) << " \"" << r.text << "\"";
}

// Starts and ends with a slash, so a file name is appended directly. It has to agree with the
// remote folder given to AddIndexFile in SetUpRun.
constexpr const char* kRemote = "/client/Configs/";

// A test scripts mServer, writes the local indexes, calls SetUpRun, then either RunToEnd or Run
// followed by its own frames. The manager answers through callbacks, which write into the fields
// below; tests read those fields instead of a return value.
class DownloadManagerTest : public testsupport::EngineTest {
protected:
    // The thread running the test steps the frames, so it is registered as the main thread. The
    // mobile permission is static state and is put back to false on both sides of a test, so one
    // that allows it does not influence the next.
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        GameCore::SetIsAllowMobileNetworkDownload(false);
        mDownload = DownloadManager::GetInstance();
    }
    void TearDown() override {
        // The callbacks given in SetUpRun hold a pointer to this fixture, so the manager is
        // finished while the fixture and its server still exist, and before the engine is torn
        // down.
        if (DownloadManager* download = DownloadManager::GetInstance()) download->Final();
        GameCore::SetIsAllowMobileNetworkDownload(false);
        EngineTest::TearDown();
    }
    // Stored files, the merged index and the temporary record are all looked for under this root.
    // An index that exists only under the packaged root still counts as the local one, as the
    // first test shows.
    fs::path Writable(const std::string& relative) { return fs::path(mPersistent) / relative; }
    fs::path Packaged(const std::string& relative) { return fs::path(mPackaged) / relative; }
    // A file on the server, in the config folder.
    void Remote(const std::string& name, const std::string& bytes) { mServer->Serve(kRemote + name, bytes); }
    std::string Url(const std::string& name) { return mServer->Url(kRemote + name); }
    // Prepares a run without starting it, and may be called again in the same test because it
    // clears what the last run reported. The server's address is read here, so a replaced mServer
    // has to be in place before the call. A path containing the filter text, such as "/jp/", is
    // left out of the download.
    void SetUpRun(const std::string& filter = "") {
        mResults.clear();
        mProgress.clear();
        mStarts = 0;
        mDownload->SetParams(
            mServer->Url(""), filter, DownloadStartCallback([this] { ++mStarts; }),
            DownloadProcessCallback([this](int64_t done, int64_t total) { mProgress.emplace_back(done, total); }),
            DownloadResultCallback([this](EDownloadResultCode code, std::string text) {
                mResults.push_back({code, text});
                mSizeAtFinish = mDownload->GetCalcSizeMB();  // the finish clears the manager next
            }));
        // The remote folder, the local folder and the index name. The remote folder is also what
        // the result text names when the index cannot be had.
        mDownload->AddIndexFile("client/Configs", "Configs", "config_index.txt");
    }
    // Steps frames (real requests take real time) until pred holds; bounded.
    bool StepUntil(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto end = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the deadline and before any frame, so one that already
        // holds costs nothing, and one that becomes true in the last frame still counts.
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Run only starts the work; the result arrives in a callback while frames are stepped. After a
    // timeout a made-up failure is returned, so the caller's comparison fails with a readable text
    // instead of indexing an empty vector.
    Result RunToEnd() {
        mDownload->Run();
        EXPECT_TRUE(StepUntil([this] { return !mResults.empty(); })) << "the download never finished";
        return mResults.empty() ? Result{EDownloadResultCode::Failed, "never finished"} : mResults[0];
    }
    // Keeps the first line of each logged error, to be appended to assertion messages; a text
    // without a line break is taken whole.
    std::string Errors() {
        std::string out;
        for (const auto& line : Console())
            if (line.type == engine::LogType::Error) out += "\n" + line.text.substr(0, line.text.find('\n'));
        return out;
    }
    // File requests in the order they reached the server, without the query.
    std::vector<std::string> FileRequests() {
        std::vector<std::string> out;
        for (const std::string& target : mServer->Requests()) {
            std::string path = target.substr(0, target.find('?'));
            // The prefix is cut by its length without being checked, so this suits only tests
            // whose requests all lie under kRemote: "/client/Configs/f?timestamp=..." becomes "f".
            if (path != std::string(kRemote) + "config_index.txt") out.push_back(path.substr(std::string(kRemote).size()));
        }
        return out;
    }

    // Held by pointer so that a test can swap in a fresh server, with no request counts or
    // scripted answers left from an earlier case.
    std::unique_ptr<LoopbackHttpServer> mServer = std::make_unique<LoopbackHttpServer>();
    DownloadManager* mDownload = nullptr;
    std::vector<Result> mResults;
    std::vector<std::pair<int64_t, int64_t>> mProgress;
    int mStarts = 0;
    float mSizeAtFinish = -1.0f;
};

const Result kSuccess{EDownloadResultCode::Success, ""};

TEST_F(DownloadManagerTest, OnlyDifferingEntriesFromTheEndAtMostThreeAtOnceThenTheMergedIndex) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"a", "same as here"}, {"b", "fetched earlier"}, {"c", "ccc"}, {"d", "dddd"}, {"e", "eeeee"}, {"f", "ffffff"}};
    std::string server;
    for (const auto& [name, bytes] : files) {
        server += DownloadLine(name, bytes);
        Remote(name, bytes);
    }
    server += DownloadLine("Voice/jp/v.bytes", "voice");  // the language not chosen
    Remote("config_index.txt", server);
    // "a" agrees with the server and needs no fetch. The voice line differs but is filtered out,
    // so its old version must survive the merge.
    const std::string local = DownloadLine("a", "same as here") + DownloadLine("Voice/jp/v.bytes", "old voice") + DownloadLine("local_only", "l");
    WriteFile(Packaged("Configs/config_index.txt"), local);
    // The record of an earlier run's stored files. "b" is listed here but no such file is written
    // to disk, so skipping it shows that the record alone decides.
    const std::string record = DownloadLine("b", "fetched earlier") + DownloadLine("record_only", "r");
    WriteFile(Writable("Configs/temp_dw_config_index.txt"), record);
    // Holding the answers keeps each started request in flight, which makes the limit of three
    // visible.
    for (const char* name : {"c", "d", "e", "f"}) mServer->Stall(std::string(kRemote) + name, true);

    SetUpRun("/jp/");
    mDownload->Run();
    // One frame at a time, each new request let through to the server before the next frame, so
    // that the server sees them in the order the client starts them.
    // The wait for each is the arrival itself, bounded by seconds: a frame's request can take long
    // to reach the server on a loaded machine, and the next frame must not overtake it.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (mServer->InFlight() < 3 && std::chrono::steady_clock::now() < end) {
        // Counted before the frame: a request that arrived between the frame and a later count
        // would be missed, and the wait would look for one more that does not come.
        size_t seen = mServer->Requests().size();
        Frames(1);
        mServer->WaitRequests(seen + 1, std::chrono::seconds(5));
    }
    ASSERT_EQ(mServer->InFlight(), 3);
    // Extra frames give a fourth request the chance to appear; without them the next check could
    // pass merely because it came too early.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(FileRequests(), (std::vector<std::string>{"f", "e", "d"})) << "from the end, a fourth waits";
    EXPECT_EQ(mStarts, 1);
    for (const char* name : {"c", "d", "e", "f"}) mServer->Stall(std::string(kRemote) + name, false);
    ASSERT_TRUE(StepUntil([this] { return !mResults.empty(); }));

    EXPECT_EQ(mResults, (std::vector<Result>{kSuccess}));
    EXPECT_EQ(FileRequests(), (std::vector<std::string>{"f", "e", "d", "c"}));
    EXPECT_EQ(mServer->MaxInFlight(), 3);
    EXPECT_EQ(mStarts, 1);
    ASSERT_EQ(mProgress.size(), 4u) << "one report per stored file";
    EXPECT_EQ(mProgress.back(), (std::pair<int64_t, int64_t>{18, 18})) << "3 + 4 + 5 + 6 bytes, nothing else counted";
    for (const auto& [name, bytes] : files) {
        // "a" and "b" are skipped because neither was fetched, so neither has a file in the
        // writable folder.
        if (name > "b") {
            EXPECT_EQ(ReadFile(Writable("Configs/" + name)), bytes);
        }
    }
    EXPECT_FALSE(fs::exists(Writable("Configs/a")));
    EXPECT_FALSE(fs::exists(Writable("Configs/Voice")));
    // Server lines in index order, then the lines only the local index had, then record-only.
    std::string merged;
    for (const auto& [name, bytes] : files) merged += DownloadLine(name, bytes);
    merged += DownloadLine("Voice/jp/v.bytes", "old voice") + DownloadLine("local_only", "l") + DownloadLine("record_only", "r");
    EXPECT_EQ(ReadFile(Writable("Configs/config_index.txt")), merged);
    EXPECT_FALSE(fs::exists(Writable("Configs/temp_dw_config_index.txt")));
    // Every address carries the same time-stamp suffix.
    std::vector<std::string> targets = mServer->Requests();
    ASSERT_FALSE(targets.empty());
    const std::string query = targets[0].substr(targets[0].find('?'));
    // With a start position of 0, rfind looks only at the beginning and returns 0 just when the
    // query starts with this text.
    EXPECT_EQ(query.rfind("?timestamp=", 0), 0u);
    for (const std::string& target : targets) EXPECT_EQ(target.substr(target.find('?')), query);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

// File "a" itself exists nowhere on disk: the two indexes are compared with each other, not with
// the files. With nothing to fetch, neither the start nor the progress callback is called.
TEST_F(DownloadManagerTest, EqualIndexesSucceedRightAfterTheGathering) {
    std::string index = DownloadLine("a", "A");
    Remote("config_index.txt", index);
    WriteFile(Writable("Configs/config_index.txt"), index);
    SetUpRun();
    EXPECT_EQ(RunToEnd(), kSuccess);
    EXPECT_EQ(mStarts, 0);
    EXPECT_TRUE(mProgress.empty());
    EXPECT_TRUE(FileRequests().empty());
}

// One file "x" among others that go well ("y"), under each kind of failure.
struct FileCase {
    const char* name;
    std::function<void(LoopbackHttpServer&)> script;  // the server's answers for "x"
    Result result;
    const char* log;  // a line the log must hold ("{url}" is the address of "x")
    // A transfer that fails is tried once more, giving 2. One that completes but fails the check
    // against the index is not repeated, giving 1.
    int requests;     // requests for "x"
    bool stored;      // "x" replaced the old copy
};

// A failing case goes through two runs: the first must leave the old file and index alone and
// record only "y", the second, against a repaired server, must complete the update from that
// record.
TEST_F(DownloadManagerTest, RetriesAndFailuresOfOneFile) {
    const std::string good = "the new x";
    // The result has this text whichever way the file failed; the specific code, -10022 for the
    // transfer or -10030 for the check, appears only in the log.
    const Result failed{EDownloadResultCode::Failed, "-10023"};
    const std::string path = std::string(kRemote) + "x";
    // The good content has 9 bytes. "the bad x" also has 9, so only its MD5 gives it away, while
    // the next two cases have 10 and 5 bytes and miss the size as well. The last case breaks off
    // after 3 bytes, which counts as a failed transfer.
    const std::vector<FileCase> cases = {
        {"a failure then a success", [&](LoopbackHttpServer& s) { s.FailTimes(path, 1); }, kSuccess, "", 2, true},
        {"two failures", [&](LoopbackHttpServer& s) { s.FailTimes(path, 2); }, failed,
         "Err:-10022, url={url}, error:HTTP 500", 2, false},
        {"the wrong bytes", [&](LoopbackHttpServer& s) { s.Serve(path, "the bad x"); }, failed,
         "Err:-10030, remote:{url}", 1, false},
        {"more bytes than the index says", [&](LoopbackHttpServer& s) { s.Serve(path, good + "!"); }, failed,
         "Err:-10030, remote:{url}", 1, false},
        {"fewer bytes than the index says", [&](LoopbackHttpServer& s) { s.Serve(path, "the x"); }, failed,
         "Err:-10030, remote:{url}", 1, false},
        {"a body cut short", [&](LoopbackHttpServer& s) { s.CutAfter(path, 3); }, failed,
         "Err:-10022, url={url}, error:", 2, false},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        mServer = std::make_unique<LoopbackHttpServer>();
        fs::remove_all(Writable("Configs"));
        ClearConsole();
        Remote("config_index.txt", DownloadLine("x", good) + DownloadLine("y", "y"));
        Remote("x", good);
        Remote("y", "y");
        // Runs after the good answers are set, so that it overrides the one for "x".
        c.script(*mServer);
        const std::string old = DownloadLine("x", "the old x");
        WriteFile(Writable("Configs/config_index.txt"), old);
        WriteFile(Writable("Configs/x"), "the old x");

        SetUpRun();
        EXPECT_EQ(RunToEnd(), c.result);
        EXPECT_EQ(mServer->RequestCount(path), c.requests);
        EXPECT_EQ(ReadFile(Writable("Configs/y")), "y") << "the other files go on";
        if (c.stored) {
            EXPECT_EQ(ReadFile(Writable("Configs/x")), good);
            EXPECT_EQ(ReadFile(Writable("Configs/config_index.txt")), DownloadLine("x", good) + DownloadLine("y", "y"));
            continue;
        }
        // The log holds the full address including the time stamp, which is known only once the
        // run has made a request. The suffix is the same for a whole run, so the first request
        // will do.
        const std::string url = Url("x") + mServer->Requests()[0].substr(mServer->Requests()[0].find('?'));
        std::string expected = std::string(c.log);
        // Relies on the placeholder being present: replace throws when find returns npos. The
        // succeeding case has an empty log text and has already left the loop body above.
        expected.replace(expected.find("{url}"), 5, url);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, expected), 1) << expected << Errors();
        EXPECT_EQ(ReadFile(Writable("Configs/x")), "the old x") << "a failed fetch keeps the old file";
        EXPECT_EQ(ReadFile(Writable("Configs/config_index.txt")), old) << "the index of a failed run keeps its content";
        EXPECT_EQ(ReadFile(Writable("Configs/temp_dw_config_index.txt")), DownloadLine("y", "y"))
            << "only what was stored is recorded";

        // The next attempt fetches only what is missing.
        mServer->FailTimes(path, 0);
        mServer->CutAfter(path, static_cast<size_t>(-1));
        mServer->Serve(path, good);
        SetUpRun();
        EXPECT_EQ(RunToEnd(), kSuccess);
        EXPECT_EQ(ReadFile(Writable("Configs/x")), good);
        // The count covers both runs on this server, so 1 means that the second run took "y" from
        // the record.
        EXPECT_EQ(mServer->RequestCount(std::string(kRemote) + "y"), 1);
        EXPECT_FALSE(fs::exists(Writable("Configs/temp_dw_config_index.txt")));
    }
}

// Nothing is served for the first index, while the second one is valid, so a run that carried on
// would show up as a further request. A single request also means that the missing index is not
// asked for again.
TEST_F(DownloadManagerTest, AMissingServerIndexEndsTheRunWithItsFolder) {
    mServer->Serve("/common/templates/templates_index.txt", DownloadLine("t", "t"));
    SetUpRun();
    mDownload->AddIndexFile("common/templates", "templates", "templates_index.txt");
    EXPECT_EQ(RunToEnd(), (Result{EDownloadResultCode::Failed, "-10022:client/Configs"}));
    EXPECT_EQ(mServer->Requests().size(), 1u) << "the later index files are not asked for";
}

TEST_F(DownloadManagerTest, AnIndexPastTheDownloadCeilingIsCutAndNamedInTheLog) {
    // 142 MB once took 1.5 GB; the ceiling is a setting (16 MiB by default), kept small here.
    SafeWWW::SetMaxRemoteBytes(64 * 1024);
    std::string index;
    // The loop goes on at exactly 65,536 bytes, so the index ends at least one byte past the
    // ceiling.
    for (int i = 0; index.size() <= 64 * 1024; ++i) index += DownloadLine("f" + std::to_string(i), "x");
    Remote("config_index.txt", index);
    SetUpRun();
    const Result result = RunToEnd();
    // The ceiling is static and would carry over into later tests. Zero brings back the default,
    // as the next line confirms.
    SafeWWW::SetMaxRemoteBytes(0);
    EXPECT_EQ(SafeWWW::MaxRemoteBytes(), SafeWWW::kDefaultMaxRemoteBytes);
    EXPECT_EQ(result, (Result{EDownloadResultCode::Failed, "-10022:client/Configs"}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ SafeWWW error, the answer of " + Url("config_index.txt")), 1)
        << Errors();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "is cut at its ceiling"), 1) << Errors();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "@ DownloadManager error, the update index " + Url("config_index.txt")),
              1)
        << Errors();
    EXPECT_TRUE(FileRequests().empty());
}

TEST_F(DownloadManagerTest, ALargeIndexIsParsedOverSeveralFramesAsAWhole) {
    // 20,000 lines, some 1.3 MB: parsed a slice a frame, the same entries as in one go, a path
    // given twice (in different slices) logged once and its first line kept.
    std::string index = DownloadLine("dup", "first");
    for (int i = 0; i < 20000; ++i) index += DownloadLine("Sub/file_" + std::to_string(i), "same");
    index += DownloadLine("dup", "second");
    Remote("config_index.txt", index);
    // Storing the same text locally sends both copies through the parser; an entry lost from the
    // local side would show as a file request.
    WriteFile(Writable("Configs/config_index.txt"), index);
    SetUpRun();
    EXPECT_EQ(RunToEnd(), kSuccess) << Errors();
    EXPECT_TRUE(FileRequests().empty()) << "every entry matched the one stored";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ duplicate item: dup"), 2) << Errors();  // both indexes hold it twice
}

TEST_F(DownloadManagerTest, RefusedEntriesAreNeitherFetchedNorWritten) {
    // One path climbs out of the folder, and two would overwrite the manager's own record and
    // index. Only "ok" may be fetched, and the refused lines must be missing from the merged index
    // too.
    Remote("config_index.txt", DownloadLine("../x", "x") + DownloadLine("temp_dw_config_index.txt", "t") +
                                   DownloadLine("config_index.txt", "i") + DownloadLine("ok", "ok"));
    Remote("ok", "ok");
    SetUpRun();
    EXPECT_EQ(RunToEnd(), kSuccess);
    EXPECT_EQ(FileRequests(), (std::vector<std::string>{"ok"}));
    EXPECT_EQ(ReadFile(Writable("Configs/config_index.txt")), DownloadLine("ok", "ok"));
    // The place "../x" would reach when resolved from the Configs folder.
    EXPECT_FALSE(fs::exists(Writable("x")));
}

struct SizeCase {
    Net network;
    bool allowMobile;
    int64_t bytes;
    bool notice;      // NoteSize instead of a start
    double sizeMB;    // GetCalcSizeMB
};

TEST_F(DownloadManagerTest, TheSizeNoticeOnACarrierNetwork) {
    // The limit is 3 * 1048576 = 3145728 bytes: one byte less starts at once, the exact value
    // gives the notice. With mobile downloads allowed the same size starts, and the size is still
    // reported. On a local network even 1 GiB starts, and the reported size stays 0.
    const std::vector<SizeCase> cases = {
        {Net::ReachableViaCarrierDataNetwork, false, 3145727, false, 3145727.0 / 1048576.0},
        {Net::ReachableViaCarrierDataNetwork, false, 3145728, true, 3.0},
        {Net::ReachableViaCarrierDataNetwork, true, 3145728, false, 3.0},
        {Net::ReachableViaLocalAreaNetwork, false, 1 << 30, false, 0.0},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.bytes) + (c.allowMobile ? " allowed" : ""));
        engine::Application::SetInternetReachability(c.network);
        GameCore::SetIsAllowMobileNetworkDownload(c.allowMobile);
        // Two entries whose sizes add up to the case's.
        Remote("config_index.txt", SizedLine("big", c.bytes - 1) + SizedLine("one", 1));
        // Holding this answer keeps a started run from finishing, so the results are still empty
        // when they are checked.
        mServer->Stall(std::string(kRemote) + "one", true);
        SetUpRun();
        mDownload->Run();
        // Ends on whichever comes first, the notice or the start, so a wrong choice fails in the
        // checks below instead of timing out.
        ASSERT_TRUE(StepUntil([this] { return !mResults.empty() || mStarts > 0; }));
        if (c.notice) {
            EXPECT_FLOAT_EQ(mSizeAtFinish, static_cast<float>(c.sizeMB));
            EXPECT_EQ(mResults, (std::vector<Result>{{EDownloadResultCode::NoteSize, ""}}));
            EXPECT_EQ(mStarts, 0);
        } else {
            EXPECT_FLOAT_EQ(mDownload->GetCalcSizeMB(), static_cast<float>(c.sizeMB));
            EXPECT_TRUE(mResults.empty());
            EXPECT_EQ(mStarts, 1);
        }
        // The run is ended before the held answer is released, so that the answer cannot feed a
        // run that the next case is about to replace.
        mDownload->Final();
        mServer->Stall(std::string(kRemote) + "one", false);
    }
}

TEST_F(DownloadManagerTest, LosingTheNetworkEndsTheRunOnTheNextFrame) {
    Remote("config_index.txt", DownloadLine("a", "A"));
    Remote("a", "A");
    mServer->Stall(std::string(kRemote) + "a", true);
    SetUpRun();
    mDownload->Run();
    // The file's request is held by the server (the index's has been answered).
    ASSERT_TRUE(StepUntil([this] { return mServer->RequestCount(std::string(kRemote) + "a") == 1; }));
    // Changed only once the request is known to be at the server, so the loss hits a transfer in
    // progress.
    engine::Application::SetInternetReachability(Net::NotReachable);
    Frames(1);
    EXPECT_EQ(mResults, (std::vector<Result>{{EDownloadResultCode::Failed, "-10021"}}));
    mServer->Stall(std::string(kRemote) + "a", false);
    // The released answer gets a few frames to arrive; it must neither bring a second result nor
    // store the file.
    Frames(5);
    EXPECT_EQ(mResults.size(), 1u);
    EXPECT_FALSE(fs::exists(Writable("Configs/a")));
}

}  // namespace
