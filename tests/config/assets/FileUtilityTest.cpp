/*
 * Checks path handling and synchronous file access on real temporary folders, with the engine's
 * platform and paths switched inside a test to see how results follow them. Path functions are
 * mostly compared as text, since many of the paths used do not exist. The file functions are
 * checked through what they leave on disk, what they return and what they log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "config/assets/FileUtility.h"
#include "support/EngineFixture.h"

namespace {

using client::FileUtility;
using engine::RuntimePlatform;

class FileUtilityTest : public testsupport::EngineTest {};

TEST_F(FileUtilityTest, FoldersPerPlatform) {
    EXPECT_EQ(FileUtility::GetPersistentAssetsPath(), mPersistent + "/");
    EXPECT_EQ(FileUtility::GetStreamingAssetsPath(), mPackaged + "/");
    // Backslashes become forward slashes and repeated separators shrink to one, so mixed input
    // gives one spelling of a path.
    EXPECT_EQ(FileUtility::GetPersistentAssetsPath("a\\\\b//c.txt"), mPersistent + "/a/b/c.txt");
    engine::Application::SetPaths("/p/x", "/proj/Assets/StreamingAssets", "/t");
    engine::Application::SetPlatform(RuntimePlatform::WindowsEditor);
    // The editor's base folder is two levels above the streaming assets path:
    // /proj/Assets/StreamingAssets gives /proj/. Bin then sits next to Assets.
    EXPECT_EQ(FileUtility::GetBasePathInEditor(), "/proj/");
    EXPECT_EQ(FileUtility::GetBinPath(), "/proj/Bin/");
    EXPECT_EQ(FileUtility::GetStreamingAssetsPath(), "/proj/Bin/");
    EXPECT_EQ(FileUtility::GetPersistentAssetsPath(), "/proj/Bin/");
    // Packaged and writable coincide: the writable path is given whether or not it exists.
    EXPECT_EQ(FileUtility::GetAssetsPath("Configs/global_value.xml"), "/proj/Bin/Configs/global_value.xml");
    engine::Application::SetPlatform(RuntimePlatform::OSXEditor);
    // Only the Windows editor redirects the writable folder to Bin; the macOS editor uses the
    // persistent path that was set.
    EXPECT_EQ(FileUtility::GetPersistentAssetsPath(), "/p/x/");
    engine::Application::SetPlatform(RuntimePlatform::WindowsPlayer);
    // In the player Bin lies inside the packaged folder, not beside the project's Assets.
    EXPECT_EQ(FileUtility::GetBinPath(), "/proj/Assets/StreamingAssets/Bin/");
}

// The writable copy wins when it exists; otherwise the packaged path is returned without a check
// that it exists, as Configs/b.xml shows.
TEST_F(FileUtilityTest, PreferredCopyTestsFilesAndFolders) {
    testsupport::WriteFile(std::filesystem::path(mPersistent) / "Configs/a.xml", "x");
    std::filesystem::create_directories(std::filesystem::path(mPersistent) / "templates");
    EXPECT_EQ(FileUtility::GetAssetsPath("Configs/a.xml"), mPersistent + "/Configs/a.xml");
    EXPECT_EQ(FileUtility::GetAssetsPath("Configs/b.xml"), mPackaged + "/Configs/b.xml");
    EXPECT_EQ(FileUtility::GetAssetsPath("templates/"), mPersistent + "/templates/");
    // A trailing slash asks for a folder. The writable a.xml is a file, so it does not match and
    // the packaged path is returned.
    EXPECT_EQ(FileUtility::GetAssetsPath("Configs/a.xml/"), mPackaged + "/Configs/a.xml/");
}

TEST_F(FileUtilityTest, Addresses) {
    engine::Application::SetPlatform(RuntimePlatform::Android);
    // The jar prefix is recognised in any letter case. Backslashes are still turned, but the
    // double slash stays, unlike in the file address below.
    EXPECT_EQ(FileUtility::GetWWWPath("JaR:file:\\x//y"), "JaR:file:/x//y");
    // The three slashes of the scheme survive while those in the path collapse, so an address can
    // be passed through again without damage.
    EXPECT_EQ(FileUtility::GetWWWPath("file:///sdcard//a//b"), "file:///sdcard/a/b");
    EXPECT_EQ(FileUtility::GetWWWPath("/data/x"), "file:///data/x");
    EXPECT_EQ(FileUtility::GetWWWPath(""), "");
    engine::Application::SetPlatform(RuntimePlatform::WindowsPlayer);
    EXPECT_EQ(FileUtility::GetWWWPath("C:/a//b"), "file://C:\\a\\b");
    EXPECT_EQ(FileUtility::GetPlatformForAssetBundles(RuntimePlatform::OSXPlayer), "OSX");
    // The editor has no bundle folder name of its own, so callers have to handle the empty
    // optional.
    EXPECT_FALSE(FileUtility::GetPlatformForAssetBundles(RuntimePlatform::WindowsEditor).has_value());
}

// The name without suffix ends at the first dot, not the last: "a.b.c" gives "a". Input ending in
// a slash comes back whole from all three functions, and input without a slash is taken as a
// folder, so "abc" gives "abc/".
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
    // The folders x and y do not exist yet; the write creates them.
    ASSERT_TRUE(FileUtility::SafelyWriteFile(file, std::string("hello")));
    // The data goes through a neighbouring .temp file, which must be gone once the write has
    // succeeded.
    EXPECT_FALSE(std::filesystem::exists(file + ".temp"));
    EXPECT_EQ(FileUtility::Load(file), std::optional<std::string>("hello"));
    EXPECT_EQ(FileUtility::GetFileSize(file), 5);
    ASSERT_TRUE(FileUtility::SafelyWriteFile(file, std::vector<uint8_t>{'a', 'b'}));
    // The shorter text replaces the longer one completely; nothing of "hello" is left behind "ab".
    EXPECT_EQ(FileUtility::LoadString(file), "ab");
    EXPECT_EQ(FileUtility::Load("file://" + file), std::optional<std::string>("ab"));

    std::string empty = mPersistent + "/empty.bin";
    testsupport::WriteFile(empty, "");
    std::string error;
    // An existing file of zero bytes counts as a failed load with its own message, so callers
    // never receive an empty string as content.
    EXPECT_FALSE(FileUtility::Load(empty, error).has_value());
    EXPECT_EQ(error, empty + " is empty");
    EXPECT_FALSE(FileUtility::Load(mPersistent + "/missing", error).has_value());
    EXPECT_FALSE(error.empty());
    // An empty name gives size 0 and one logged error, so the number alone does not separate it
    // from an empty file.
    EXPECT_EQ(FileUtility::GetFileSize(""), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "fileName is null"), 1);
    EXPECT_FALSE(FileUtility::SafelyWriteFile("", std::string("x")));
}

TEST_F(FileUtilityTest, DirectoriesAndListing) {
    FileUtility::CreateDirectory(mPersistent + "/d/e/f");
    EXPECT_TRUE(std::filesystem::is_directory(mPersistent + "/d/e/f"));
    testsupport::WriteFile(mPersistent + "/d/top.txt", "1");
    testsupport::WriteFile(mPersistent + "/d/e/deep.txt", "2");
    auto files = FileUtility::GetAllFiles(mPersistent + "/d");
    ASSERT_EQ(files.size(), 2u);
    // A folder's own files come before those of its subfolders, so top.txt precedes e/deep.txt.
    EXPECT_EQ(files[0], mPersistent + "/d/top.txt");
    EXPECT_EQ(files[1], mPersistent + "/d/e/deep.txt");
    // The path is refused with an error in the log before anything is deleted.
    FileUtility::DeleteDirectory("C:\\Temp");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "It's dangerous to delete C:\\Temp"), 1);
    FileUtility::DeleteFile(mPersistent + "/d/top.txt");
    EXPECT_FALSE(std::filesystem::exists(mPersistent + "/d/top.txt"));
    // The folder still holds e/deep.txt, so the deletion has to be recursive.
    FileUtility::DeleteDirectory(mPersistent + "/d");
    EXPECT_FALSE(std::filesystem::exists(mPersistent + "/d"));
    // A folder that was never there has nothing to check afterwards; the call only has to return
    // normally.
    FileUtility::DeleteDirectory(mPersistent + "/never");
}

}  // namespace
