// The launch's check of the writable folder's data files against their index lines: a damaged
// file is put back from the package, or removed for the update to fetch again; what matches a
// line (of the index or of an interrupted run's record) is left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/launch/DataFileCheck.h"
#include "config/launch/EncodeTools.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
using testsupport::ReadFile;
using testsupport::WriteFile;
namespace fs = std::filesystem;

// One index line: path, version, MD5, CRC and size joined by single spaces, then CR LF.
std::string CheckedLine(const std::string& path, const std::string& bytes, const std::string& version = "1") {
    return path + " " + version + " " + EncodeTools::GetMD5(std::optional<std::string>(bytes)) + " 0 " +
           std::to_string(bytes.size()) + "\r\n";
}

const std::string kOldList = "<ServerList><UpdateAddress><CDN addr=\"http://a\"/></UpdateAddress></ServerList>";
const std::string kNewList = "<ServerList><UpdateAddress><CDN addr=\"http://b\"/></UpdateAddress></ServerList>";
const std::string kOtherFile = "other.xml";
const std::string kOtherFileBytes = "<other/>";

// The ways a file gets damaged on disk.
std::string HalfOf(const std::string& s) { return s.substr(0, s.size() / 2); }
std::string ScrambledBytes(std::string s) {
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>(s[i] * 31 + 7 + static_cast<char>(i));
    return s;
}

class DataFileCheckTest : public testsupport::EngineTest {
protected:
    fs::path Packaged(const std::string& relative) { return fs::path(mPackaged) / "Configs" / relative; }
    fs::path Writable(const std::string& relative) { return fs::path(mPersistent) / "Configs" / relative; }
    int32_t Check() { return DataFileCheck::CheckIndexFile("Configs", "config_index.txt", true); }
    int Warnings(const std::string& text) { return ConsoleCount(engine::LogType::Warning, text); }
};

// A damaged file of the writable folder, and what the check makes of it.
struct DamageCase {
    const char* name;
    std::string packaged;        // the packaged file ("": none, and no packaged line)
    bool packagedDamaged;        // the packaged file differs from its line
    std::string writableLine;    // the file's bytes as the writable index describes them ("": no line)
    std::string onDisk;          // the damaged file
    std::optional<std::string> after;  // the file after the check (none: removed)
    bool lineAfterIsPackaged;    // the writable index then holds the packaged line (else none)
    const char* said;            // what its line says
};

TEST_F(DataFileCheckTest, ADamagedFileIsPutBackFromThePackageOrRemovedForTheUpdate) {
    const std::vector<DamageCase> cases = {
        {"cut in half", kOldList, false, kOldList, HalfOf(kOldList), kOldList, true, "put back from the package!"},
        {"random bytes of its size", kOldList, false, kOldList, ScrambledBytes(kOldList), kOldList, true, "put back from the package!"},
        {"emptied", kOldList, false, kOldList, "", kOldList, true, "put back from the package!"},
        // The update had brought a newer version: the packaged one goes back, and its line, so
        // that the download's comparison fetches the newer version again.
        {"the update's newer version", kOldList, false, kNewList, HalfOf(kNewList), kOldList, true,
         "put back from the package, its newer version to be fetched again by the update!"},
        // A damaged index lost the file's line: held against the packaged one.
        {"a file the writable index lost", kOldList, false, "", ScrambledBytes(kOldList), kOldList, true, "put back from the package!"},
        {"a file only the update brought", "", false, kNewList, ScrambledBytes(kNewList), std::nullopt, false,
         "the package holds no good copy: removed, to be fetched again by the update!"},
        {"a damaged packaged copy", kOldList, true, kOldList, HalfOf(kOldList), std::nullopt, false,
         "the package holds no good copy: removed, to be fetched again by the update!"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(fs::path(mPackaged) / "Configs");
        fs::remove_all(fs::path(mPersistent) / "Configs");
        ClearConsole();
        std::string packagedIndex = CheckedLine(kOtherFile, kOtherFileBytes);
        WriteFile(Packaged(kOtherFile), kOtherFileBytes);
        if (!c.packaged.empty()) {
            packagedIndex += CheckedLine("server_list.xml", c.packaged);
            WriteFile(Packaged("server_list.xml"), c.packagedDamaged ? HalfOf(c.packaged) : c.packaged);
        }
        WriteFile(Packaged("config_index.txt"), packagedIndex);
        const std::string otherLine = CheckedLine(kOtherFile, kOtherFileBytes);
        WriteFile(Writable("config_index.txt"),
                  otherLine + (c.writableLine.empty()
                                   ? ""
                                   : CheckedLine("server_list.xml", c.writableLine, c.writableLine == c.packaged ? "1" : "2")));
        WriteFile(Writable(kOtherFile), kOtherFileBytes);
        WriteFile(Writable("server_list.xml"), c.onDisk);

        EXPECT_EQ(Check(), 1);
        if (c.after) {
            EXPECT_EQ(ReadFile(Writable("server_list.xml")), *c.after);
        } else {
            EXPECT_FALSE(fs::exists(Writable("server_list.xml")));
        }
        EXPECT_EQ(ReadFile(Writable("config_index.txt")),
                  otherLine + (c.lineAfterIsPackaged ? CheckedLine("server_list.xml", c.packaged) : ""))
            << "the other lines stay, in their order";
        EXPECT_EQ(ReadFile(Writable(kOtherFile)), kOtherFileBytes);
        EXPECT_EQ(Warnings("=== DataFileCheck:CheckIndexFile warning, [Configs/server_list.xml] does not match its index line"),
                  1);
        EXPECT_EQ(Warnings(c.said), 1);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
        EXPECT_EQ(Console().size(), 1u) << "one line for the one file";
    }
}

TEST_F(DataFileCheckTest, WhatMatchesALineIsLeftAsItIs) {
    WriteFile(Packaged("config_index.txt"), CheckedLine("a.xml", kOldList) + CheckedLine("b.xml", kOldList) + CheckedLine("c.xml", kOldList));
    for (const char* f : {"a.xml", "b.xml", "c.xml"}) WriteFile(Packaged(f), kOldList);
    // a.xml as the index says; b.xml as an interrupted download left it (its record names the
    // newer version, the index not yet); c.xml missing (the packaged one is read).
    const std::string index = CheckedLine("a.xml", kOldList) + CheckedLine("b.xml", kOldList) + CheckedLine("c.xml", kOldList);
    const std::string fetched = CheckedLine("b.xml", kNewList, "2");
    WriteFile(Writable("config_index.txt"), index);
    WriteFile(Writable("temp_dw_config_index.txt"), fetched);
    WriteFile(Writable("a.xml"), kOldList);
    WriteFile(Writable("b.xml"), kNewList);

    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(ReadFile(Writable("a.xml")), kOldList);
    EXPECT_EQ(ReadFile(Writable("b.xml")), kNewList);
    EXPECT_FALSE(fs::exists(Writable("c.xml")));
    EXPECT_EQ(ReadFile(Writable("config_index.txt")), index);
    EXPECT_EQ(ReadFile(Writable("temp_dw_config_index.txt")), fetched);
    EXPECT_TRUE(Console().empty());

    // The record's file damaged: the packaged version goes back, and the record's line with it,
    // so that the download does not take the file for fetched.
    WriteFile(Writable("b.xml"), HalfOf(kNewList));
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(ReadFile(Writable("b.xml")), kOldList);
    EXPECT_FALSE(fs::exists(Writable("temp_dw_config_index.txt"))) << "a record left empty goes";
    EXPECT_EQ(ReadFile(Writable("config_index.txt")), index);
}

TEST_F(DataFileCheckTest, ADamagedBundleGoesSoThatThePackagedOneIsRead) {
    const std::string bundle = "bundle bytes";
    WriteFile(fs::path(mPackaged) / "AssetBundles/ui.bundle", bundle);
    WriteFile(fs::path(mPackaged) / "AssetBundles/bundle_index.txt", CheckedLine("ui.bundle", bundle));
    WriteFile(fs::path(mPersistent) / "AssetBundles/bundle_index.txt", CheckedLine("ui.bundle", bundle));
    WriteFile(fs::path(mPersistent) / "AssetBundles/ui.bundle", HalfOf(bundle));

    EXPECT_EQ(DataFileCheck::CheckAll(), 1);
    EXPECT_FALSE(fs::exists(fs::path(mPersistent) / "AssetBundles/ui.bundle")) << "bundles stay in the package";
    EXPECT_EQ(ReadFile(fs::path(mPackaged) / "AssetBundles/ui.bundle"), bundle);
    EXPECT_EQ(Warnings("[AssetBundles/ui.bundle] does not match its index line: put back from the package!"), 1);
}

TEST_F(DataFileCheckTest, AFileThatLeadsOutOfTheWritableFolderIsNotTouched) {
    const fs::path outside = mDir / "outside.xml";
    WriteFile(outside, "not ours");
    WriteFile(Packaged("config_index.txt"), CheckedLine("server_list.xml", kOldList));
    WriteFile(Packaged("server_list.xml"), kOldList);
    WriteFile(Writable("config_index.txt"), CheckedLine("server_list.xml", kOldList));
    fs::create_symlink(outside, Writable("server_list.xml"));

    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(ReadFile(outside), "not ours");
    EXPECT_TRUE(fs::is_symlink(Writable("server_list.xml")));
}

}  // namespace
