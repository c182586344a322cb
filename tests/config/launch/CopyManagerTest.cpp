// The copy of packaged files into the writable folder: what differs is copied and checked, the
// progress in files, the resumed copy of an interrupted run, failures and refused entries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/launch/CopyManager.h"
#include "config/launch/EncodeTools.h"
#include "config/launch/FileUtility.h"
#include "config/launch/LaunchUtility.h"
#include "core/GameCore.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
using testsupport::ReadFile;
using testsupport::WriteFile;
namespace fs = std::filesystem;

using Progress = std::vector<std::pair<int32_t, int32_t>>;

// One index line: path, version, MD5, CRC and size joined by single spaces, then CR LF.
std::string Line(const std::string& path, const std::string& bytes, const std::string& version = "1") {
    // The MD5 and size come from the bytes while the CRC field is a constant 0, so a copy that
    // succeeds here shows that the CRC does not decide. Line("a.xml", "<a/>") gives "a.xml 1 <md5>
    // 0 4" and CR LF.
    return path + " " + version + " " + EncodeTools::GetMD5(std::optional<std::string>(bytes)) + " 0 " + std::to_string(bytes.size()) + "\r\n";
}

// A packaged file, with its path relative to the folder of its index. The bytes may hold zeros,
// since std::string keeps the length.
struct File {
    std::string path;
    std::string bytes;
};

// Drives the one CopyManager instance through whole runs. The callbacks set by SetUpRun fill
// mProgress and mResults, which the tests read once RunToEnd has stepped enough frames.
class CopyManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        // The receiver handed to this hook is dropped, so no exception report reaches the tests
        // through it.
        CopyManager::sCopyExceptionReceiverHook.Install([](Delegate<void(std::string)>) {});
        mCopy = CopyManager::GetInstance();
    }
    // The instance and the hooks outlive a test, so both are reset here. The copy hook of the
    // Android test refers to locals of that test's body and must be gone before another test
    // copies; the same test also changes the platform.
    void TearDown() override {
        if (CopyManager* copy = CopyManager::GetInstance()) copy->Final();
        CopyManager::sCopyExceptionReceiverHook.Install({});
        CopyManager::sCopyFileHook.Install({});
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        EngineTest::TearDown();
    }
    fs::path Packaged(const std::string& relative) { return fs::path(mPackaged) / relative; }
    fs::path Writable(const std::string& relative) { return fs::path(mPersistent) / relative; }
    // The packaged files of a folder and their index; returns the index text.
    std::string Package(const std::string& dir, const std::string& index, const std::vector<File>& files) {
        // The index is built from the very bytes that are written, in the order of the list, so
        // each line matches its file. Tests that need a line and a file to disagree write the two
        // by hand.
        std::string text;
        for (const File& f : files) {
            WriteFile(Packaged(dir + "/" + f.path), f.bytes);
            text += Line(f.path, f.bytes);
        }
        WriteFile(Packaged(dir + "/" + index), text);
        return text;
    }
    // Needed before each run: a finish drops the callbacks, and a result left from the run before
    // would end the wait in RunToEnd at once.
    void SetUpRun() {
        mProgress.clear();
        mResults.clear();
        mCopy->SetParams(CopyProcessCallBack([this](int32_t done, int32_t total) { mProgress.emplace_back(done, total); }),
                         CopyFileCallBack([this](bool ok, std::string tips) { mResults.emplace_back(ok, tips); }));
    }
    // Runs until the finish callback (bounded).
    void RunToEnd() {
        mCopy->Run();
        // Each turn advances one frame and the loop stops at the first result, so a copy that
        // hangs fails after 600 frames instead of blocking the test program.
        for (int i = 0; i < 600 && mResults.empty(); ++i) Frames(1);
        ASSERT_EQ(mResults.size(), 1u) << "the copy never finished";
    }

    CopyManager* mCopy = nullptr;
    // Pairs of files done and files in total, in the order they were reported.
    Progress mProgress;
    // One entry for each finish callback: success, and the text that goes with a failure (empty on
    // success).
    std::vector<std::pair<bool, std::string>> mResults;
};

TEST_F(CopyManagerTest, FirstRunCopiesEverythingASecondRunNothingButTheBundleIndex) {
    std::string configs = Package("Configs", "config_index.txt",
                                  {{"a.xml", "<a/>"}, {"b.xml", "<b/>"}, {"sub/c.bytes", std::string("\0\1\2", 3)}});
    std::string templates = Package("templates", "templates_index.txt", {{"t.bytes", "table"}});
    std::string bundles = Line("ui.bundle", "bundle bytes");
    WriteFile(Packaged("AssetBundles/bundle_index.txt"), bundles);
    WriteFile(Packaged("AssetBundles/ui.bundle"), "bundle bytes");
    // No index lists this bundle; it is there to show that the bundle folder is emptied.
    WriteFile(Writable("AssetBundles/stale.bundle"), "old");

    SetUpRun();
    mCopy->AddIndexFile("Configs", "config_index.txt");
    mCopy->AddIndexFile("templates", "templates_index.txt");
    mCopy->AddAssetBundleIndexFile("AssetBundles", "bundle_index.txt");
    RunToEnd();
    EXPECT_EQ(mResults[0], (std::pair<bool, std::string>{true, ""}));
    // The total is 3 configuration files plus 1 table; the bundle is not counted. A report comes
    // after every second copy, and the one at 4 is also the last, so it is not repeated.
    EXPECT_EQ(mProgress, (Progress{{2, 4}, {4, 4}}));
    EXPECT_EQ(ReadFile(Writable("Configs/a.xml")), "<a/>");
    EXPECT_EQ(ReadFile(Writable("Configs/sub/c.bytes")), std::string("\0\1\2", 3));
    EXPECT_EQ(ReadFile(Writable("templates/t.bytes")), "table");
    EXPECT_EQ(ReadFile(Writable("Configs/config_index.txt")), configs) << "the packaged index becomes the writable one";
    EXPECT_EQ(ReadFile(Writable("templates/templates_index.txt")), templates);
    EXPECT_FALSE(fs::exists(Writable("Configs/temp_cp_config_index.txt"))) << "the record goes once the index is written";
    EXPECT_FALSE(fs::exists(Writable("AssetBundles/stale.bundle")));
    EXPECT_FALSE(fs::exists(Writable("AssetBundles/ui.bundle"))) << "bundles stay in the package";
    EXPECT_EQ(ReadFile(Writable("AssetBundles/bundle_index.txt")), bundles);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);

    // Equal indexes: nothing is copied or reported, yet the bundle folder is emptied again and
    // its index rewritten.
    WriteFile(Writable("Configs/a.xml"), "changed by hand, not listed anywhere");
    WriteFile(Writable("AssetBundles/stale.bundle"), "old");
    // With the index gone, the read at the end can only succeed if this run wrote it again.
    fs::remove(Writable("AssetBundles/bundle_index.txt"));
    SetUpRun();
    mCopy->AddIndexFile("Configs", "config_index.txt");
    mCopy->AddIndexFile("templates", "templates_index.txt");
    mCopy->AddAssetBundleIndexFile("AssetBundles", "bundle_index.txt");
    RunToEnd();
    EXPECT_EQ(mResults[0], (std::pair<bool, std::string>{true, ""}));
    EXPECT_TRUE(mProgress.empty());
    // The hand edit survives because the two indexes are compared, not the bytes of the files they
    // list.
    EXPECT_EQ(ReadFile(Writable("Configs/a.xml")), "changed by hand, not listed anywhere");
    EXPECT_FALSE(fs::exists(Writable("AssetBundles/stale.bundle")));
    EXPECT_EQ(ReadFile(Writable("AssetBundles/bundle_index.txt")), bundles);

    // Every finish clears the set-up: a run without a new one has nothing to do.
    mResults.clear();
    mCopy->Run();
    // A fixed number of frames, because RunToEnd would insist on a result and here none may come.
    Frames(10);
    EXPECT_TRUE(mResults.empty()) << "no callback is left to answer";
}

TEST_F(CopyManagerTest, TheSamplePackageCopiesWhole) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
    const fs::path data = fs::path(source) / "data";
    // Only the package path moves to the sample data; the copies still land in the test's own
    // writable folder.
    engine::Application::SetPaths(mPersistent, data.string(), mTemp);
    SetUpRun();
    size_t files = 0;
    for (const auto& [dir, index] : std::vector<std::pair<std::string, std::string>>{
             {"Configs", "config_index.txt"}, {"qvn_scripts", "luascript_index.txt"}, {"templates", "templates_index.txt"}}) {
        // A sample folder may be absent and is then skipped, but one that is present without its
        // index fails the test.
        if (!fs::is_directory(data / dir)) continue;
        ASSERT_TRUE(fs::exists(data / dir / index)) << "run build/tools/make_sample_index data";
        files += LaunchUtility::ParseIndexFile(ReadFile(data / dir / index), "").size();
        mCopy->AddIndexFile(dir, index);
    }
    // Keeps the test from passing on a package that is nearly empty because its folders were
    // skipped.
    ASSERT_GT(files, 6u);
    RunToEnd();
    EXPECT_EQ(mResults[0], (std::pair<bool, std::string>{true, ""})) << "run build/tools/make_sample_index data";
    ASSERT_FALSE(mProgress.empty());
    EXPECT_EQ(mProgress.back(), (std::pair<int32_t, int32_t>{static_cast<int32_t>(files), static_cast<int32_t>(files)}));
    EXPECT_EQ(ReadFile(Writable("Configs/global_value.xml")), ReadFile(data / "Configs/global_value.xml"));
    // The digest of a file is read through the file loader, which logs an empty file (the
    // package has empty tables); nothing else is logged.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), ConsoleCount(engine::LogType::Error, " is empty"));
}

TEST_F(CopyManagerTest, ProgressCountsFilesOverEveryIndexOfTheRun) {
    // Three index files with 3, 0 and 4 files that differ from the writable indexes.
    Package("Configs", "config_index.txt", {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    std::string scripts = Package("qvn_scripts", "luascript_index.txt", {{"main.lua", "print(1)"}});
    // The same text on both sides leaves this index with no file to copy, so it adds 0 to the
    // total.
    WriteFile(Writable("qvn_scripts/luascript_index.txt"), scripts);
    std::string templates = Package("templates", "templates_index.txt",
                                    {{"same", "s"}, {"4", "d"}, {"5", "e"}, {"6", "f"}, {"7", "g"}});
    // An older version of "same" is already there; the others are new.
    WriteFile(Writable("templates/templates_index.txt"), Line("same", "s") + Line("4", "old", "0"));

    SetUpRun();
    mCopy->AddIndexFile("Configs", "config_index.txt");
    mCopy->AddIndexFile("qvn_scripts", "luascript_index.txt");
    mCopy->AddIndexFile("templates", "templates_index.txt");
    mCopy->AddIndexFile("Configs", "config_index.txt");  // a name already registered is ignored
    RunToEnd();
    EXPECT_TRUE(mResults[0].first);
    // The total is 3 + 0 + 4 and the count runs on across the indexes: the report at 4 falls after
    // the first file of templates. Counting the repeated Configs entry would have made the total
    // 10.
    EXPECT_EQ(mProgress, (Progress{{2, 7}, {4, 7}, {6, 7}, {7, 7}}));
    EXPECT_FALSE(fs::exists(Writable("templates/same"))) << "an equal line is not copied";
    EXPECT_EQ(ReadFile(Writable("templates/7")), "g");
    EXPECT_EQ(ReadFile(Writable("templates/templates_index.txt")), templates);
}

TEST_F(CopyManagerTest, AnInterruptedRunResumesFromItsRecord) {
    std::string index = Package("Configs", "config_index.txt", {{"a", "A"}, {"b", "B"}, {"c", "C"}});
    // "a" was copied by an earlier run that stopped before the index was written; the record's
    // word counts, the file is not looked at again.
    WriteFile(Writable("Configs/a"), "A");
    WriteFile(Writable("Configs/temp_cp_config_index.txt"), Line("a", "A"));
    // This file is present but has no line in the record, so it has to be copied again.
    WriteFile(Writable("Configs/c"), "stale");

    SetUpRun();
    mCopy->AddIndexFile("Configs", "config_index.txt");
    RunToEnd();
    EXPECT_TRUE(mResults[0].first);
    // "a" counts as done from the start, so the count goes from 1 to 3 over two copies and the
    // total stays 3.
    EXPECT_EQ(mProgress, (Progress{{3, 3}})) << "two copies, then the report after the last";
    EXPECT_EQ(ReadFile(Writable("Configs/c")), "C") << "copied over the old file";
    EXPECT_EQ(ReadFile(Writable("Configs/config_index.txt")), index);
    EXPECT_FALSE(fs::exists(Writable("Configs/temp_cp_config_index.txt")));
}

TEST_F(CopyManagerTest, AFileThatFailsItsCheckEndsTheRunAndKeepsTheOldIndex) {
    WriteFile(Packaged("Configs/good"), "good");
    WriteFile(Packaged("Configs/bad"), "damaged in the package");
    // "good" stands before "bad", so it is already copied and recorded when the check of "bad"
    // ends the run.
    WriteFile(Packaged("Configs/config_index.txt"), Line("good", "good") + Line("bad", "what the index says"));
    const std::string old = Line("good", "older");
    WriteFile(Writable("Configs/config_index.txt"), old);
    WriteFile(Writable("Configs/bad"), "the old copy");

    SetUpRun();
    mCopy->AddIndexFile("Configs", "config_index.txt");
    RunToEnd();
    const std::string root = mPersistent + "/";
    // The failure text is the index name, the entry's path and the writable root, joined without
    // separators.
    EXPECT_EQ(mResults[0], (std::pair<bool, std::string>{false, "config_index.txt" + std::string("bad") + root}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "=== CopyManager:_CopyItem error, dst file md5 not match:  [" + root + "Configs/bad]"),
              1);
    EXPECT_EQ(ReadFile(Writable("Configs/bad")), "the old copy") << "a damaged file never replaces the copy";
    EXPECT_EQ(ReadFile(Writable("Configs/good")), "good");
    EXPECT_EQ(ReadFile(Writable("Configs/config_index.txt")), old);
    EXPECT_EQ(ReadFile(Writable("Configs/temp_cp_config_index.txt")), Line("good", "good"))
        << "what was copied is kept for the next run";

    // A file missing from the package, with nothing at the destination either.
    WriteFile(Packaged("Configs/config_index.txt"), Line("gone", "x"));
    SetUpRun();
    mCopy->AddIndexFile("Configs", "config_index.txt");
    RunToEnd();
    EXPECT_FALSE(mResults[0].first);
    // The missing source does not end the item by itself: the destination is still checked, so one
    // missing file logs two errors.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== CopyManager:_CopyItem error, cannot find file: [" + mPackaged +
                                                       "/Configs/gone] "),
              1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "=== CopyManager:_CopyItem error, no file in dst file:  [" + root + "Configs/gone]"),
              1);
}

TEST_F(CopyManagerTest, EntriesThatWouldLeaveTheFolderOrOverwriteTheUpdatesFilesAreRefused) {
    // The file really is in the package and matches its line below, so its absence after the run
    // comes from the refusal and not from a missing source.
    WriteFile(Packaged("escape.txt"), "outside");
    WriteFile(Packaged("Configs/ok"), "ok");
    // In order: a path that climbs out of the folder, the name of the resume record, the index
    // itself, the name a safe write of "ok" uses for its temporary file, and one ordinary entry.
    std::string index = Line("../escape.txt", "outside") + Line("temp_cp_config_index.txt", "x") +
                        Line("config_index.txt", "y") + Line("ok.temp", "z") + Line("ok", "ok");
    WriteFile(Packaged("Configs/config_index.txt"), index);

    SetUpRun();
    mCopy->AddIndexFile("Configs", "config_index.txt");
    RunToEnd();
    EXPECT_TRUE(mResults[0].first);
    // Refused entries are left out before the total is counted, and they do not make the run fail.
    EXPECT_EQ(mProgress, (Progress{{1, 1}}));
    EXPECT_FALSE(fs::exists(Writable("escape.txt")));
    // The written index holds the accepted lines only, so here it differs from the packaged text.
    EXPECT_EQ(ReadFile(Writable("Configs/config_index.txt")), Line("ok", "ok"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 4) << "one line for each refused entry";
}

TEST_F(CopyManagerTest, ASecondRunWhileRunningOnlyLogs) {
    Package("Configs", "config_index.txt", {{"a", "A"}, {"b", "B"}, {"c", "C"}});
    SetUpRun();
    mCopy->AddIndexFile("Configs", "config_index.txt");
    mCopy->Run();
    // One frame leaves the three-file copy unfinished, which the second Run needs in order to be
    // turned away.
    Frames(1);
    mCopy->Run();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== CopyManager:Run error, already running!"), 1);
    // RunToEnd would call Run once more and could log the error a second time, so the wait is
    // written out here.
    for (int i = 0; i < 600 && mResults.empty(); ++i) Frames(1);
    ASSERT_EQ(mResults.size(), 1u);
    EXPECT_EQ(mProgress, (Progress{{2, 3}, {3, 3}})) << "one run, counted once";
}

TEST_F(CopyManagerTest, OnAndroidThePlatformBridgeCopiesAndTheChecksDecide) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Package("Configs", "config_index.txt", {{"a", "A"}, {"b", "B"}});
    std::vector<std::pair<std::string, std::string>> asked;
    // The hook returns nothing, so a copy that did not happen shows only when the destination is
    // checked. The relative path includes the index's folder.
    CopyManager::sCopyFileHook.Install([&](const std::string& relative, const std::string& root) {
        asked.emplace_back(relative, root);
        if (relative == "Configs/a") WriteFile(fs::path(root) / relative, "A");  // "b" is never written
    });
    SetUpRun();
    mCopy->AddIndexFile("Configs", "config_index.txt");
    RunToEnd();
    const std::string root = FileUtility::GetPersistentAssetsPath();
    // Each file is asked for once, in index order, with no second try for "b". The root ends in a
    // slash, as the error text below relies on.
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, std::string>>{{"Configs/a", root}, {"Configs/b", root}}));
    EXPECT_FALSE(mResults[0].first);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "=== CopyManager:_CopyItem error, no file in dst file:  [" + root + "Configs/b]"),
              1);
}

}  // namespace
