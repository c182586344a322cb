/*
 * Exercises path building, whole-file reads, replacing writes, deletion and script running against
 * real folders under the fixture's writable, packaged and temporary roots. Paths depend on the
 * platform and folders held by engine::Application, which is shared state, so a test sets them
 * before it asks for a path. Failures are checked twice, by the returned value and by the number
 * of matching console lines. Those counts add up within a test until ClearConsole is called, so
 * moving a call can change a later count.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "config/launch/FileUtility.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using client::FileUtility;
using engine::RuntimePlatform;

class FileUtilityTest : public testsupport::EngineTest {};

TEST_F(FileUtilityTest, FoldersPerPlatform) {
    EXPECT_EQ(FileUtility::GetPersistentAssetsPath(), mPersistent + "/");
    EXPECT_EQ(FileUtility::GetStreamingAssetsPath(), mPackaged + "/");
    // The literal holds two backslashes. They become slashes, and runs of slashes shrink to one.
    EXPECT_EQ(FileUtility::GetPersistentAssetsPath("a\\\\b//c.txt"), mPersistent + "/a/b/c.txt");
    engine::Application::SetPaths("/p/x", "/proj/Assets/StreamingAssets", "/t");
    engine::Application::SetPlatform(RuntimePlatform::WindowsEditor);
    // In the editor the project folder is found by cutting the packaged path before Assets, so
    // "/proj/Assets/StreamingAssets" gives "/proj/".
    EXPECT_EQ(FileUtility::GetBasePathInEditor(), "/proj/");
    EXPECT_EQ(FileUtility::GetBinPath(), "/proj/Bin/");
    EXPECT_EQ(FileUtility::GetStreamingAssetsPath(), "/proj/Bin/");
    EXPECT_EQ(FileUtility::GetPersistentAssetsPath(), "/proj/Bin/");
    // Packaged and writable coincide: the writable path is given whether or not it exists.
    EXPECT_EQ(FileUtility::GetAssetsPath("Configs/global_value.xml"), "/proj/Bin/Configs/global_value.xml");
    engine::Application::SetPlatform(RuntimePlatform::OSXEditor);
    // The Windows editor keeps writable files in Bin, but the macOS editor uses the persistent
    // path that was set.
    EXPECT_EQ(FileUtility::GetPersistentAssetsPath(), "/p/x/");
    engine::Application::SetPlatform(RuntimePlatform::WindowsPlayer);
    EXPECT_EQ(FileUtility::GetBinPath(), "/proj/Assets/StreamingAssets/Bin/");
}

TEST_F(FileUtilityTest, PreferredCopyTestsFilesAndFolders) {
    testsupport::WriteFile(std::filesystem::path(mPersistent) / "Configs/a.xml", "x");
    std::filesystem::create_directories(std::filesystem::path(mPersistent) / "templates");
    EXPECT_EQ(FileUtility::GetAssetsPath("Configs/a.xml"), mPersistent + "/Configs/a.xml");
    // No writable copy exists, so the packaged path is returned. This test never creates that
    // file: the fallback is given without a promise that it is there.
    EXPECT_EQ(FileUtility::GetAssetsPath("Configs/b.xml"), mPackaged + "/Configs/b.xml");
    EXPECT_EQ(FileUtility::GetAssetsPath("templates/"), mPersistent + "/templates/");
    // A trailing slash asks for a folder. The writable a.xml is a file, so it does not count as a
    // match and the packaged path is given.
    EXPECT_EQ(FileUtility::GetAssetsPath("Configs/a.xml/"), mPackaged + "/Configs/a.xml/");
}

TEST_F(FileUtilityTest, Addresses) {
    engine::Application::SetPlatform(RuntimePlatform::Android);
    // The jar prefix is recognised in any mix of case. Backslashes are turned, but double slashes
    // inside such an address are kept.
    EXPECT_EQ(FileUtility::GetWWWPath("JaR:file:\\x//y"), "JaR:file:/x//y");
    // The slashes that belong to the file prefix stay, and only those in the path after it are
    // merged.
    EXPECT_EQ(FileUtility::GetWWWPath("file:///sdcard//a//b"), "file:///sdcard/a/b");
    EXPECT_EQ(FileUtility::GetWWWPath("/data/x"), "file:///data/x");
    EXPECT_EQ(FileUtility::GetWWWPath(""), "");
    engine::Application::SetPlatform(RuntimePlatform::WindowsPlayer);
    // On Windows the path part is given backslashes after the prefix, and doubled separators are
    // merged here too.
    EXPECT_EQ(FileUtility::GetWWWPath("C:/a//b"), "file://C:\\a\\b");
    // The platform is an argument here, so the one set on Application plays no part. Editor
    // platforms have no bundle folder name.
    EXPECT_EQ(FileUtility::GetPlatformForAssetBundles(RuntimePlatform::OSXPlayer), "OSX");
    EXPECT_FALSE(FileUtility::GetPlatformForAssetBundles(RuntimePlatform::WindowsEditor).has_value());
}

TEST_F(FileUtilityTest, Names) {
    struct Case {
        const char* in;
        const char* withSuffix;
        const char* name;
        const char* dir;
    } cases[] = {
        {"dir\\a.b.c", "a.b.c", "a", "dir/"},
        {"dir/", "dir/", "dir/", "dir/"},
        {"abc", "abc", "abc", "abc/"},
        {"x/Y.Txt", "Y.Txt", "Y", "x/"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUtility::GetFileNameWithSuffix(c.in), c.withSuffix) << c.in;
        EXPECT_EQ(FileUtility::GetFileName(c.in), c.name) << c.in;
        EXPECT_EQ(FileUtility::GetDir(c.in), c.dir) << c.in;
    }
    EXPECT_EQ(FileUtility::GetLowerFileNameWithSuffix("x/Y.Txt"), "y.txt");
}

TEST_F(FileUtilityTest, ReadsAndSafeWrites) {
    std::string file = mPersistent + "/x/y/z.txt";
    // Shows that the parents are missing beforehand, so the write itself must have made them.
    ASSERT_FALSE(fs::exists(mPersistent + "/x"));
    ASSERT_TRUE(FileUtility::SafelyWriteFile(file, std::string("hello")));
    EXPECT_TRUE(fs::is_directory(mPersistent + "/x/y"));
    // Content goes to a ".temp" neighbour first and is then renamed over the target, which leaves
    // nothing extra behind on success.
    EXPECT_FALSE(fs::exists(file + ".temp"));
    EXPECT_EQ(FileUtility::Load(file), std::optional<std::string>("hello"));
    EXPECT_EQ(FileUtility::GetFileSize(file), 5);
    // Over an old file, and from bytes.
    ASSERT_TRUE(FileUtility::SafelyWriteFile(file, std::vector<uint8_t>{'a', 'b'}));
    EXPECT_EQ(FileUtility::LoadString(file), "ab");
    // A file address is read from disk like a plain path.
    EXPECT_EQ(FileUtility::Load("file://" + file), std::optional<std::string>("ab"));
    EXPECT_EQ(std::distance(fs::directory_iterator(mPersistent + "/x/y"), fs::directory_iterator()), 1)
        << "only z.txt";

    std::string empty = mPersistent + "/empty.bin";
    testsupport::WriteFile(empty, "");
    std::string error;
    // Load treats an empty file as a failure and says so in error, while ReadWholeFile returns it
    // as an empty text. Callers for whom empty content is valid need the second.
    EXPECT_FALSE(FileUtility::Load(empty, error).has_value());
    EXPECT_EQ(error, empty + " is empty");
    EXPECT_EQ(FileUtility::ReadWholeFile(empty, error), std::optional<std::string>(""));
    EXPECT_FALSE(FileUtility::Load(mPersistent + "/missing", error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(FileUtility::GetFileSize(""), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "fileName is null"), 1);
    // Comes after the count above, so whatever this call logs does not disturb it.
    EXPECT_FALSE(FileUtility::SafelyWriteFile("", std::string("x")));
}

TEST_F(FileUtilityTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    std::string file = mPersistent + "/kept.txt";
    ASSERT_TRUE(FileUtility::SafelyWriteFile(file, std::string("old")));
    // The temporary name is taken by a folder: the new content cannot even be written.
    fs::create_directories(file + ".temp/inside");
    // Because the target is only touched by the final rename, a write that fails earlier leaves
    // the old content whole.
    EXPECT_FALSE(FileUtility::SafelyWriteFile(file, std::string("new")));
    EXPECT_EQ(testsupport::ReadFile(file), "old");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Failed to write file "), 1);
    fs::remove_all(file + ".temp");
    // The target is a folder: the rename fails, the folder stays, no temporary is left.
    std::string folder = mPersistent + "/folder";
    fs::create_directories(folder + "/child");
    EXPECT_FALSE(FileUtility::SafelyWriteFile(folder, std::string("x")));
    EXPECT_TRUE(fs::is_directory(folder + "/child"));
    // Here the temporary file was written before the rename failed, so the failing path has to
    // remove it again.
    EXPECT_FALSE(fs::exists(folder + ".temp"));
    // The console was not cleared in between: one line from each of the two failed writes.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Failed to write file "), 2);
}

TEST_F(FileUtilityTest, WholeReadsStopAtTheCap) {
    // A sparse file one byte over the cap: refused before anything is read or allocated.
    std::string big = mPersistent + "/big.bin";
    testsupport::WriteFile(big, "x");
    // Growing the file this way sets its size without writing the content. The cast widens the cap
    // before 1 is added, so the sum cannot overflow a narrower type.
    fs::resize_file(big, static_cast<uintmax_t>(FileUtility::kMaxReadBytes) + 1);
    std::string error;
    EXPECT_FALSE(FileUtility::ReadWholeFile(big, error).has_value());
    EXPECT_NE(error.find("is larger than " + std::to_string(FileUtility::kMaxReadBytes) + " bytes"), std::string::npos)
        << error;
    EXPECT_FALSE(FileUtility::Load(big, error).has_value());
    // Both calls fill in error, yet only one line reaches the console for the two of them.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "is larger than"), 1);
    EXPECT_EQ(FileUtility::kMaxReadBytes, 256 * 1024 * 1024) << "the default of the build setting";
}

TEST_F(FileUtilityTest, AnAddressIsReadThroughAWaitedRequest) {
    testsupport::LoopbackHttpServer http;
    http.Serve("/Configs/a.txt", "remote");
    std::string error;
    EXPECT_EQ(FileUtility::Load(http.Url("/Configs/a.txt"), error), std::optional<std::string>("remote"));
    EXPECT_EQ(error, "");
    // Nothing was served under this path, so the server's 404 turns into a failed load, with the
    // status both in error and on the console.
    EXPECT_FALSE(FileUtility::Load(http.Url("/missing"), error).has_value());
    EXPECT_NE(error.find("404"), std::string::npos) << error;
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "404"), 1);
}

TEST_F(FileUtilityTest, PathsNamedByFilesStayInTheirRoot) {
    const std::string root = mPersistent + "/Configs";
    fs::create_directories(root);
    // Each refused path logs once and joins to nothing.
    const char* refused[] = {
        "",           "/etc/passwd", "C:/Windows/x", "c:x",      "a\\b",      ".",         "./a",
        "a/./b",      "..",          "../x",         "a/../../x", "a/..",     "a//b",      "http://x/y",
        "a/",         "a\tb",        "a\nb",         "a\x01",     "a\x7f",
    };
    for (const char* path : refused) {
        // Printed escaped, so that a tab or newline in the path stays readable in a failure
        // message.
        SCOPED_TRACE(testing::PrintToString(std::string(path)));
        ClearConsole();
        EXPECT_FALSE(FileUtility::IsSafeRelativePath(path));
        EXPECT_EQ(FileUtility::GetPathInRoot(root, path), std::nullopt);
        // Two lines, one from the direct call and one from GetPathInRoot, which runs the same
        // check before joining.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ FileUtility:IsSafeRelativePath error, refused ["), 2);
    }
    // Control characters are logged escaped.
    const std::pair<const char*, const char*> escaped[] = {{"a\tb", "[a\\x09b]"}, {"a\nb", "[a\\x0Ab]"},
                                                           {"a\x01", "[a\\x01]"}, {"a\x7f", "[a\\x7F]"}};
    for (const auto& [path, text] : escaped) {
        ClearConsole();
        EXPECT_FALSE(FileUtility::IsSafeRelativePath(path));
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, std::string("refused ") + text + ": control character!"), 1) << text;
    }
    struct Accepted {
        const char* path;
        const char* joined;  // under root
    } accepted[] = {{"a.xml", "/a.xml"}, {"ui/x.ab", "/ui/x.ab"}, {"a..b/c.d", "/a..b/c.d"}, {"...", "/..."}};
    for (const auto& a : accepted) {
        EXPECT_TRUE(FileUtility::IsSafeRelativePath(a.path)) << a.path;
        EXPECT_EQ(FileUtility::GetPathInRoot(root, a.path), std::optional<std::string>(root + a.joined)) << a.path;
        // A root that already ends in a slash does not produce a double one.
        EXPECT_EQ(FileUtility::GetPathInRoot(root + "/", a.path), std::optional<std::string>(root + a.joined)) << a.path;
    }
    // A link inside the root that leads out of it is followed and refused; one that stays is fine.
    fs::create_directories(mTemp + "/outside");
    fs::create_directory_symlink(mTemp + "/outside", root + "/out");
    fs::create_directories(root + "/real");
    fs::create_directory_symlink(root + "/real", root + "/in");
    ClearConsole();
    // The text of this path passes the check above; only following the link shows that it ends up
    // outside.
    EXPECT_EQ(FileUtility::GetPathInRoot(root, "out/secret.txt"), std::nullopt);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "[out/secret.txt] leads out of [" + root + "]"), 1);
    // The result keeps the link's name "in" and is not rewritten to the "real" folder it points
    // at.
    EXPECT_EQ(FileUtility::GetPathInRoot(root, "in/x.txt"), std::optional<std::string>(root + "/in/x.txt"));
    EXPECT_EQ(FileUtility::GetPathInRoot("", "a.xml"), std::nullopt);
}

TEST_F(FileUtilityTest, DirectoriesAndListing) {
    FileUtility::CreateDirectory(mPersistent + "/d/e/f");
    EXPECT_TRUE(fs::is_directory(mPersistent + "/d/e/f"));
    testsupport::WriteFile(mPersistent + "/d/top.txt", "1");
    testsupport::WriteFile(mPersistent + "/d/e/deep.txt", "2");
    auto files = FileUtility::GetAllFiles(mPersistent + "/d");
    ASSERT_EQ(files.size(), 2u);
    // Files of a folder come before those of its subfolders, and the folders themselves are not
    // listed.
    EXPECT_EQ(files[0], mPersistent + "/d/top.txt");
    EXPECT_EQ(files[1], mPersistent + "/d/e/deep.txt");
    FileUtility::DeleteFile(mPersistent + "/d/top.txt");
    EXPECT_FALSE(fs::exists(mPersistent + "/d/top.txt"));
    // A link inside goes, what it points at stays.
    testsupport::WriteFile(mTemp + "/keep/k.txt", "k");
    fs::create_directory_symlink(mTemp + "/keep", mPersistent + "/d/link");
    FileUtility::DeleteDirectory(mPersistent + "/d");
    EXPECT_FALSE(fs::exists(mPersistent + "/d"));
    EXPECT_TRUE(fs::exists(mTemp + "/keep/k.txt"));
    // A missing folder and an empty path are both quietly ignored, unlike the refused paths in the
    // next test.
    FileUtility::DeleteDirectory(mPersistent + "/never");
    FileUtility::DeleteDirectory("");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(FileUtilityTest, OnlyFoldersInsideTheWritableFolderAreDeleted) {
    testsupport::WriteFile(mPackaged + "/Configs/a.xml", "a");
    testsupport::WriteFile(mPersistent + "/Configs/b.xml", "b");
    testsupport::WriteFile(mTemp + "/outside/o.txt", "o");
    // Deleting a folder that contains a link removes just the link, but a link given as the path
    // itself is judged by where it leads, and this one leads outside.
    fs::create_directory_symlink(mTemp + "/outside", mPersistent + "/link");
    const std::string refused[] = {
        "C:\\Temp",                      // a drive path
        "C:/Temp/x",
        mPackaged + "/Configs",          // the packaged folder
        mPersistent,                     // the writable folder itself
        mPersistent + "/",
        mPersistent + "/Configs/..",
        mPersistent + "/../packaged",
        mPersistent + "/link",           // a link inside that leads out
        "/",
    };
    for (const std::string& path : refused) {
        ClearConsole();
        FileUtility::DeleteDirectory(path);
        // The message repeats the path exactly as it was given, not in its resolved form.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "It's dangerous to delete " + path), 1) << path;
    }
    EXPECT_TRUE(fs::exists(mPackaged + "/Configs/a.xml"));
    EXPECT_TRUE(fs::exists(mPersistent + "/Configs/b.xml"));
    EXPECT_TRUE(fs::exists(mTemp + "/outside/o.txt"));
    // A real subfolder goes together with its content, which shows that the refusals above do not
    // simply block every deletion.
    FileUtility::DeleteDirectory(mPersistent + "/Configs");
    EXPECT_FALSE(fs::exists(mPersistent + "/Configs"));
}

TEST_F(FileUtilityTest, RunBatRunsTheScriptInItsOwnFolderAndWaitsForItsEnd) {
    // The script works in its own folder (a relative name lands there), and its last step, after
    // a pause, is done when RunBat returns.
    testsupport::WriteFile(mTemp + "/tools/build.sh", "pwd > where.txt\nsleep 0.2\necho done > end.txt\n");
    FileUtility::RunBat(mTemp + "/tools/build.sh");
    EXPECT_EQ(testsupport::ReadFile(mTemp + "/tools/end.txt"), "done\n");
    std::string where = testsupport::ReadFile(mTemp + "/tools/where.txt");
    if (!where.empty() && where.back() == '\n') where.pop_back();
    // Both sides are resolved first, because pwd may spell the same folder differently when the
    // temporary path runs through a link.
    EXPECT_EQ(fs::canonical(where), fs::canonical(mTemp + "/tools"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);

    struct Case {
        std::string path;
        const char* error;
    };
    testsupport::WriteFile(mTemp + "/tools/fail.sh", "exit 3\n");
    const Case cases[] = {
        {mTemp + "/tools/none.sh", "is not exist!"},
        {"", "is not exist!"},
        {mTemp + "/tools", "is not exist!"},
        {mTemp + "/tools/fail.sh", "ended with exit code 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ClearConsole();
        FileUtility::RunBat(c.path);
        // The total is checked beside the text, so a second, unexpected error would fail the case
        // as well.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1);
    }
}

}  // namespace
