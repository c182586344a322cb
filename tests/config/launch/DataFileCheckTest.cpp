// The launch's check of the data files against their index lines: a damaged file (cut short,
// overwritten, emptied, a link out of its folder) is put back from the package, or removed for the
// update to fetch again; what matches a line (of the index or of an interrupted run's record) is
// left alone; a file whose line could not be read is unknown and left alone too; a damaged
// packaged copy is found and its line dropped for the update. What the check read once it does
// not read again while the file stays as it was. The leftovers of interrupted writes go first.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/launch/DataFileCheck.h"
#include "config/launch/EncodeTools.h"
#include "config/launch/FileUtility.h"
#include "config/launch/LaunchUtility.h"
#include "support/EngineFixture.h"
#include "support/ReadOnlyFolder.h"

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
    int Errors(const std::string& text = "") { return ConsoleCount(engine::LogType::Error, text); }
    // The package and the writable folder of one configuration file, as the copy leaves them.
    void Installed(const std::string& bytes) {
        WriteFile(Packaged("config_index.txt"), CheckedLine("server_list.xml", bytes));
        WriteFile(Packaged("server_list.xml"), bytes);
        WriteFile(Writable("config_index.txt"), CheckedLine("server_list.xml", bytes));
        WriteFile(Writable("server_list.xml"), bytes);
    }
    // The writable index as the copy and the download read it.
    IndexTable WritableIndex() { return LaunchUtility::ParseIndexFile(ReadFile(Writable("config_index.txt")), ""); }
};

// A damaged file of the writable folder, and what the check makes of it.
struct DamageCase {
    const char* name;
    std::string packaged;        // the packaged file ("": none, and no packaged line)
    bool packagedDamaged;        // the packaged file differs from its line
    std::string writableLine;    // the file's bytes as the writable index describes them
    std::string onDisk;          // the damaged file
    std::optional<std::string> after;  // the file after the check (none: removed)
    bool lineAfterIsPackaged;    // the writable index then holds the packaged line (else none)
    const char* said;            // what its line says
};

TEST_F(DataFileCheckTest, ADamagedFileIsPutBackFromThePackageOrRemovedForTheUpdate) {
    const std::vector<DamageCase> cases = {
        {"cut in half", kOldList, false, kOldList, HalfOf(kOldList), kOldList, true, "does not match its index line: put back from the package!"},
        {"random bytes of its size", kOldList, false, kOldList, ScrambledBytes(kOldList), kOldList, true, "does not match its index line: put back from the package!"},
        {"emptied", kOldList, false, kOldList, "", kOldList, true, "does not match its index line: put back from the package!"},
        // The update had brought a newer version: the packaged one goes back, and its line, so
        // that the download's comparison fetches the newer version again.
        {"the update's newer version", kOldList, false, kNewList, HalfOf(kNewList), kOldList, true,
         "does not match its index line: put back from the package, its newer version to be fetched again by the update!"},
        {"a file only the update brought", "", false, kNewList, ScrambledBytes(kNewList), std::nullopt, false,
         "does not match its index line and the package holds no good copy: removed, to be fetched again by the update!"},
        {"a damaged packaged copy", kOldList, true, kOldList, HalfOf(kOldList), std::nullopt, false,
         "does not match its index line and the package holds no good copy: removed, to be fetched again by the update!"},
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
                  otherLine + CheckedLine("server_list.xml", c.writableLine, c.writableLine == c.packaged ? "1" : "2"));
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
        EXPECT_EQ(Warnings("=== DataFileCheck:CheckIndexFile warning, [Configs/server_list.xml] " + std::string(c.said)), 1);
        EXPECT_EQ(Errors(), 0);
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

// A file the update brought that is gone from the writable folder: the packaged copy is read, and
// the writable index says so, so that the download fetches the newer version again.
TEST_F(DataFileCheckTest, AMissingNewerFileIsLeftToTheUpdate) {
    WriteFile(Packaged("config_index.txt"), CheckedLine("a.xml", kOldList));
    WriteFile(Packaged("a.xml"), kOldList);
    WriteFile(Writable("config_index.txt"), CheckedLine("a.xml", kNewList, "2") + CheckedLine("b.xml", kNewList, "2"));
    WriteFile(Writable("temp_dw_config_index.txt"), CheckedLine("b.xml", kNewList, "2"));

    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(ReadFile(Writable("config_index.txt")), CheckedLine("a.xml", kOldList));
    EXPECT_FALSE(fs::exists(Writable("temp_dw_config_index.txt"))) << "the record's line went with the file";
    EXPECT_EQ(Warnings("[Configs/a.xml] is missing: the package's copy is read, its newer version to be fetched again by the update!"), 1);
    EXPECT_EQ(Warnings("[Configs/b.xml] is missing: to be fetched again by the update!"), 1);
    ClearConsole();
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(Console().empty()) << "said once";
}

// A good newer file whose line in the writable index could not be read (or is gone) is not put
// back to the older packaged copy: it is unknown, left as it is and said, and the writable index
// keeps no line for it, so that the download fetches it again.
TEST_F(DataFileCheckTest, AFileWhoseIndexLineCouldNotBeReadIsKeptAndSaid) {
    const std::string good = CheckedLine("server_list.xml", kNewList, "2");
    const std::string newLine = good.substr(0, good.size() - 2);
    struct Case {
        const char* name;
        std::string line;  // the writable index's line for the newer file
        const char* said;
    };
    const std::vector<Case> cases = {
        {"cut short", newLine.substr(0, 24) + "\r\n", "has a line in the writable index that could not be read"},
        {"its MD5 garbled", "server_list.xml 2 not-an-md5-text 0 " + std::to_string(kNewList.size()) + "\r\n",
         "has a line in the writable index that could not be read"},
        {"its size garbled", newLine.substr(0, newLine.rfind(' ')) + " 8O\r\n", "has a line in the writable index that could not be read"},
        {"two blanks after the path", "server_list.xml  " + newLine.substr(std::string("server_list.xml ").size()) + "\r\n",
         "has a line in the writable index that could not be read"},
        {"its path garbled", "serv\x01r_list.xml" + newLine.substr(15) + "\r\n", "has no line in the writable index"},
        {"lost", "", "has no line in the writable index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(fs::path(mPackaged) / "Configs");
        fs::remove_all(fs::path(mPersistent) / "Configs");
        ClearConsole();
        WriteFile(Packaged("config_index.txt"), CheckedLine(kOtherFile, kOtherFileBytes) + CheckedLine("server_list.xml", kOldList));
        WriteFile(Packaged(kOtherFile), kOtherFileBytes);
        WriteFile(Packaged("server_list.xml"), kOldList);
        const std::string index = CheckedLine(kOtherFile, kOtherFileBytes) + c.line;
        WriteFile(Writable("config_index.txt"), index);
        WriteFile(Writable(kOtherFile), kOtherFileBytes);
        WriteFile(Writable("server_list.xml"), kNewList);

        EXPECT_EQ(Check(), 0);
        EXPECT_EQ(ReadFile(Writable("server_list.xml")), kNewList) << "the update's file stays";
        EXPECT_EQ(ReadFile(Writable("config_index.txt")), index) << "the index is not rewritten";
        // The download finds no line equal to the update's for it: it fetches the file again.
        IndexTable read = WritableIndex();
        auto update = std::make_shared<IndexItemInfo>();
        ASSERT_TRUE(update->Load(good));
        const std::shared_ptr<IndexItemInfo>* line = read.Find("server_list.xml");
        EXPECT_TRUE(!line || !(*line)->IsEqual(update.get()));
        EXPECT_EQ(Warnings("=== DataFileCheck:CheckIndexFile warning, [Configs/server_list.xml] " + std::string(c.said) +
                           ": unknown, not damaged, it is left as it is (the update fetches it again)!"),
                  1);
        EXPECT_EQ(Errors("does not match"), 0);
    }

    // Unknown but the packaged version: nothing to say. Unknown and unreadable: damaged.
    WriteFile(Writable("config_index.txt"), CheckedLine(kOtherFile, kOtherFileBytes));
    fs::remove(Writable("server_list.xml"));
    WriteFile(Writable("server_list.xml"), kOldList);
    ClearConsole();
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(Console().empty());
    fs::remove(Writable("server_list.xml"));
    fs::create_directory(Writable("server_list.xml"));
    EXPECT_EQ(Check(), 0) << "a folder in its place cannot be put back over";
    EXPECT_EQ(Errors("[Configs/server_list.xml] cannot be read: "), 1);
}

// A data file that leads out of its folder through a link is damaged, whatever it leads to: the
// link goes (never what it leads to) and the package's copy takes its place, so that no loader
// reads through it; the loaders' lookup of the preferred copy refuses such a link too. A link
// that stays inside the folder is held like a file and read.
TEST_F(DataFileCheckTest, ALinkOutOfItsFolderIsMendedAndOneInsideIsRead) {
    const fs::path outside = mDir / "outside.xml";
    WriteFile(outside, "not ours");
    struct Case {
        const char* name;
        fs::path target;
    };
    const std::vector<Case> cases = {{"a file of another folder", outside},
                                     {"the package's own good copy", Packaged("server_list.xml")},
                                     {"nothing", mDir / "gone.xml"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Installed(kOldList);
        fs::remove(Writable("server_list.xml"));
        fs::create_symlink(c.target, Writable("server_list.xml"));
        ClearConsole();
        // Until the check, the lookup of the loaders refuses it.
        EXPECT_EQ(FileUtility::GetAssetsPath("Configs/server_list.xml"), mPackaged + "/Configs/server_list.xml");
        EXPECT_EQ(Errors("[Configs/server_list.xml] of the writable folder leads out of its folder: the packaged copy is read!"),
                  c.target == outside || c.target == Packaged("server_list.xml") ? 1 : 0);

        ClearConsole();
        EXPECT_EQ(Check(), 1);
        EXPECT_FALSE(fs::is_symlink(Writable("server_list.xml")));
        EXPECT_EQ(ReadFile(Writable("server_list.xml")), kOldList);
        EXPECT_EQ(ReadFile(outside), "not ours");
        EXPECT_EQ(ReadFile(Packaged("server_list.xml")), kOldList);
        EXPECT_EQ(FileUtility::GetAssetsPath("Configs/server_list.xml"), mPersistent + "/Configs/server_list.xml");
        EXPECT_EQ(Errors(), 0);
        ClearConsole();
        EXPECT_EQ(Check(), 0) << "mended once, nothing to say at the next launch";
        EXPECT_TRUE(Console().empty());
    }
    Installed(kOldList);
    fs::remove(Writable("server_list.xml"));
    // A link out of the folder through a folder of the path: the link goes, not what it leads to.
    fs::create_directories(mDir / "elsewhere");
    WriteFile(mDir / "elsewhere/list.xml", kNewList);
    WriteFile(Packaged("config_index.txt"), CheckedLine("sub/list.xml", kOldList));
    WriteFile(Packaged("sub/list.xml"), kOldList);
    WriteFile(Writable("config_index.txt"), CheckedLine("sub/list.xml", kOldList));
    fs::create_directory_symlink(mDir / "elsewhere", Writable("sub"));
    ClearConsole();
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(Warnings("[Configs/sub/list.xml] leads out of its folder: put back from the package!"), 1);
    EXPECT_FALSE(fs::is_symlink(Writable("sub")));
    EXPECT_EQ(ReadFile(Writable("sub/list.xml")), kOldList);
    EXPECT_EQ(ReadFile(mDir / "elsewhere/list.xml"), kNewList);

    // Inside the folder: held as the file it leads to, and read through.
    WriteFile(Packaged("config_index.txt"), CheckedLine("server_list.xml", kOldList));
    WriteFile(Writable("config_index.txt"), CheckedLine("server_list.xml", kOldList));
    WriteFile(Writable("real/list.xml"), kOldList);
    fs::create_symlink("real/list.xml", Writable("server_list.xml"));
    ClearConsole();
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(fs::is_symlink(Writable("server_list.xml")));
    EXPECT_EQ(FileUtility::GetAssetsPath("Configs/server_list.xml"), mPersistent + "/Configs/server_list.xml");
    EXPECT_TRUE(Console().empty());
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

    // A link out of the bundle folder goes the same way; the bundle lookup refuses it before.
    fs::create_symlink(fs::path(mPackaged) / "AssetBundles/ui.bundle", fs::path(mPersistent) / "AssetBundles/ui.bundle");
    EXPECT_EQ(FileUtility::GetAssetBundlePath("ui.bundle"), mPackaged + "/AssetBundles/ui.bundle");
    EXPECT_EQ(DataFileCheck::CheckAll(), 1);
    EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(mPersistent) / "AssetBundles/ui.bundle")));
    EXPECT_EQ(ReadFile(fs::path(mPackaged) / "AssetBundles/ui.bundle"), bundle);
}

// The packaged copy is what is read where the writable folder has none: a damaged or missing one
// is found against the package's line, its line goes from the writable index (so that the
// download fetches it), and the launch is told of it until the update has brought a good copy.
TEST_F(DataFileCheckTest, ADamagedPackagedCopyIsFoundAndLeftToTheUpdate) {
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing from the package" : "damaged in the package");
        fs::remove_all(fs::path(mPackaged) / "Configs");
        fs::remove_all(fs::path(mPersistent) / "Configs");
        const std::string lines = CheckedLine(kOtherFile, kOtherFileBytes) + CheckedLine("server_list.xml", kOldList);
        WriteFile(Packaged("config_index.txt"), lines);
        WriteFile(Packaged(kOtherFile), kOtherFileBytes);
        if (!missing) WriteFile(Packaged("server_list.xml"), ScrambledBytes(kOldList));
        WriteFile(Writable("config_index.txt"), lines);
        WriteFile(Writable(kOtherFile), kOtherFileBytes);
        ClearConsole();

        EXPECT_EQ(DataFileCheck::CheckAll(), 0) << "nothing could be mended";
        EXPECT_EQ(Errors(std::string("=== DataFileCheck:CheckIndexFile error, the package's copy of [Configs/server_list.xml] ") +
                         (missing ? "is missing" : "does not match the package's index line") + ": to be fetched by the update!"),
                  1);
        EXPECT_EQ(ReadFile(Writable("config_index.txt")), CheckedLine(kOtherFile, kOtherFileBytes));
        EXPECT_EQ(DataFileCheck::GetUnmendedFiles(), std::vector<std::string>{"Configs/server_list.xml"});
        EXPECT_EQ(DataFileCheck::GetUnmendedFiles(), std::vector<std::string>{"Configs/server_list.xml"}) << "until mended";

        // The update brings it: told no more.
        WriteFile(Writable("server_list.xml"), kNewList);
        WriteFile(Writable("config_index.txt"), CheckedLine(kOtherFile, kOtherFileBytes) + CheckedLine("server_list.xml", kNewList, "2"));
        EXPECT_TRUE(DataFileCheck::GetUnmendedFiles().empty());
    }
    // A damaged writable copy with a damaged packaged one: removed, and told until fetched.
    Installed(kOldList);
    WriteFile(Packaged("server_list.xml"), HalfOf(kOldList));
    fs::remove(Writable("server_list.xml"));
    WriteFile(Writable("server_list.xml"), ScrambledBytes(kOldList));
    EXPECT_EQ(DataFileCheck::CheckAll(), 1);
    EXPECT_EQ(DataFileCheck::GetUnmendedFiles(), std::vector<std::string>{"Configs/server_list.xml"});
}

// Before the check, what interrupted writes left: the safe write's ".temp" files in the data
// folders and beside the client version, and the resume records that name no index of their
// folder. An index's own resume record stays (it is how an interrupted copy or download resumes).
TEST_F(DataFileCheckTest, LeftoversOfInterruptedWritesGoAndAnIndexsOwnRecordStays) {
    const fs::path w(mPersistent);
    const std::vector<fs::path> gone = {w / "client_version.txt.temp",
                                        w / ".write_check_12",
                                        w / "templates/item.bytes.temp",
                                        w / "templates/sub/deep.bytes.temp",
                                        w / "Configs/config_index.txt.temp",
                                        w / "templates/temp_dw_old_index.txt",
                                        w / "templates/temp_cp_bundle_index.txt",
                                        w / "AssetBundles/temp_cp_config_index.txt"};
    const std::vector<fs::path> kept = {w / "templates/temp_cp_templates_index.txt", w / "templates/temp_dw_templates_index.txt",
                                        w / "AssetBundles/temp_dw_bundle_index.txt",  w / "Configs/temp_cp_config_index.txt",
                                        w / "templates/item.bytes",                   w / "templates/a.temp.bytes",
                                        w / "templates/sub/temp_dw_x.txt",            w / "client_version.txt",
                                        w / "prefs.json",                             w / "other/x.temp"};
    for (const auto& f : gone) WriteFile(f, "x");
    for (const auto& f : kept) WriteFile(f, "x");

    EXPECT_EQ(DataFileCheck::RemoveLeftovers(), static_cast<int32_t>(gone.size()));
    for (const auto& f : gone) EXPECT_FALSE(fs::exists(f)) << f;
    for (const auto& f : kept) EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_EQ(Warnings("=== DataFileCheck:RemoveLeftovers warning, removed [" + mPersistent +
                       "/templates/item.bytes.temp]: a file an interrupted write left half-written!"),
              1);
    EXPECT_EQ(Warnings("removed [" + mPersistent + "/templates/temp_dw_old_index.txt]: a resume record that names no index of its folder!"), 1);
    EXPECT_EQ(DataFileCheck::RemoveLeftovers(), 0);
}

// What the check read once it does not read again while the file keeps its size and times: the
// MD5 is kept with them in the writable folder, for the next launch too. A file changed in any
// way is read again (and mended when damaged); so is one its loader could not read.
TEST_F(DataFileCheckTest, AFileIsReadAgainOnlyWhenItChanged) {
    Installed(kOldList);
    WriteFile(fs::path(mPackaged) / "AssetBundles/bundle_index.txt", CheckedLine("ui.bundle", kNewList));
    WriteFile(fs::path(mPackaged) / "AssetBundles/ui.bundle", kNewList);
    EXPECT_EQ(DataFileCheck::CheckAll(), 0);
    EXPECT_EQ(DataFileCheck::GetFilesRead(), 2) << "the configuration file and the packaged bundle it reads";
    EXPECT_TRUE(fs::exists(fs::path(mPersistent) / DataFileCheck::STAMPS_FILE));
    EXPECT_EQ(DataFileCheck::CheckAll(), 0);
    EXPECT_EQ(DataFileCheck::GetFilesRead(), 0);

    // As in a new run: the stamps are read from their file.
    const std::string other = (mDir / "other").string();
    engine::Application::SetPaths(other, mPackaged, mTemp);
    DataFileCheck::CheckAll();
    engine::Application::SetPaths(mPersistent, mPackaged, mTemp);
    EXPECT_EQ(DataFileCheck::CheckAll(), 0);
    EXPECT_EQ(DataFileCheck::GetFilesRead(), 0);

    // Changed in place, same size: read again and put back. (Its time is set apart: a change made
    // within the file system's tick of the stamp would keep the time.)
    const auto stamped = fs::last_write_time(Writable("server_list.xml"));
    WriteFile(Writable("server_list.xml"), ScrambledBytes(kOldList));
    fs::last_write_time(Writable("server_list.xml"), stamped + std::chrono::seconds(5));
    EXPECT_EQ(DataFileCheck::CheckAll(), 1);
    EXPECT_EQ(ReadFile(Writable("server_list.xml")), kOldList);
    // Written by the check itself: stamped as it was written.
    EXPECT_EQ(DataFileCheck::CheckAll(), 0);
    EXPECT_EQ(DataFileCheck::GetFilesRead(), 0);
    // A loader that could not read it: read again.
    DataFileCheck::ForgetFile(Writable("server_list.xml").string());
    EXPECT_EQ(DataFileCheck::CheckAll(), 0);
    EXPECT_EQ(DataFileCheck::GetFilesRead(), 1);
    // Touched: read again, found good.
    fs::last_write_time(Writable("server_list.xml"), fs::last_write_time(Writable("server_list.xml")) - std::chrono::hours(1));
    EXPECT_EQ(DataFileCheck::CheckAll(), 0);
    EXPECT_EQ(DataFileCheck::GetFilesRead(), 1);
    // A written file noted with its MD5 (the copy's and the download's) is not read.
    WriteFile(Writable("server_list.xml"), kNewList);
    WriteFile(Writable("config_index.txt"), CheckedLine("server_list.xml", kNewList, "2"));
    DataFileCheck::NoteWrittenFile(Writable("server_list.xml").string(), EncodeTools::GetMD5(std::optional<std::string>(kNewList)));
    EXPECT_EQ(DataFileCheck::CheckAll(), 0);
    EXPECT_EQ(DataFileCheck::GetFilesRead(), 0);
}

// A writable folder that takes no file: nothing is written there; a damaged file's packaged copy
// is read in its place for the run, and the launch is to tell the player once.
TEST_F(DataFileCheckTest, AFolderThatCannotBeWrittenIsSaidAndThePackagedCopyRead) {
    Installed(kOldList);
    fs::remove(Writable("server_list.xml"));
    WriteFile(Writable("server_list.xml"), HalfOf(kOldList));
    WriteFile(fs::path(mPersistent) / "templates/item.bytes.temp", "x");
    testsupport::ReadOnlyFolder readOnly(mPersistent);
    if (!readOnly.Holds()) GTEST_SKIP() << "no way to make a folder take no file here";
    ClearConsole();

    EXPECT_EQ(DataFileCheck::CheckAll(), 0);
    EXPECT_EQ(ReadFile(Writable("server_list.xml")), HalfOf(kOldList)) << "nothing written";
    EXPECT_TRUE(fs::exists(fs::path(mPersistent) / "templates/item.bytes.temp")) << "nothing removed";
    EXPECT_EQ(FileUtility::GetAssetsPath("Configs/server_list.xml"), mPackaged + "/Configs/server_list.xml");
    EXPECT_EQ(Warnings("[Configs/server_list.xml] does not match its index line: the writable folder cannot be written, the "
                       "package's copy is read in its place!"),
              1);
    EXPECT_EQ(Errors("=== DataFileCheck:CheckAll error, the writable folder cannot be written (cannot create " + mPersistent +
                     "/.write_check_"),
              1)
        << "the line names the operation that failed";
    std::optional<std::string> notice = DataFileCheck::TakeNotWritableNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->rfind("cannot create " + mPersistent + "/.write_check_", 0), 0u) << *notice;
    EXPECT_FALSE(DataFileCheck::TakeNotWritableNotice().has_value()) << "told once";
    EXPECT_TRUE(DataFileCheck::GetUnmendedFiles().empty()) << "the packaged copy is good";

    // A safe write there names the operation that failed, not a removal.
    ClearConsole();
    EXPECT_FALSE(FileUtility::SafelyWriteFile(mPersistent + "/client_version.txt", "ClientVersion = 2\r\n"));
    EXPECT_EQ(Errors("Failed to write file " + mPersistent + "/client_version.txt: cannot create " + mPersistent +
                     "/client_version.txt.temp: "),
              1);
    EXPECT_EQ(Errors("cannot remove"), 0);
}

}  // namespace
