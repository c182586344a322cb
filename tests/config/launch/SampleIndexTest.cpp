// The index files of the sample package and the program that writes them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/SampleIndex.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Builds a small package in a temporary folder, has MakeSampleIndexFiles produce its index texts
// and compares them byte for byte with the expected lines. The second test runs the same writer
// over the source tree's data folder and compares the result with the index files stored there. It
// therefore fails when a listed file was changed and its index was not written again.
TEST(SampleIndex, OneLinePerFileSortedWithoutTheUpdatesOwnFiles) {
    testsupport::TempDir dir;
    WriteFile(dir / "Configs/b.txt", "123456789");
    WriteFile(dir / "Configs/a/x.bin", "");
    // None of these four names may show up in the index, although they lie in the indexed folder.
    for (const char* own : {"config_index.txt", "temp_cp_config_index.txt", "temp_dw_config_index.txt", "b.txt.temp"})
        WriteFile(dir / "Configs" / own, "not listed");
    WriteFile(dir / "templates/t.bytes", "123456789");

    const auto made = testsupport::MakeSampleIndexFiles(dir.str());
    ASSERT_EQ(made.size(), 2u) << "only the folders the package has";
    // Path, version, MD5, CRC and size, joined by single spaces, each line ending in CR LF.
    EXPECT_EQ(made.at("Configs/config_index.txt"),
              "a/x.bin 1 d41d8cd98f00b204e9800998ecf8427e 65535 0\r\n"
              "b.txt 1 25f9e794323b453885f5181f1b624d0b 28561 9\r\n");
    // The same nine bytes give the same MD5, CRC and size as b.txt above, so neither folder nor
    // name enters into them.
    EXPECT_EQ(made.at("templates/templates_index.txt"), "t.bytes 1 25f9e794323b453885f5181f1b624d0b 28561 9\r\n");
}

TEST(SampleIndex, ThePackagesIndexFilesAreWhatTheWriterMakes) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
    const fs::path data = fs::path(source) / "data";
    const auto made = testsupport::MakeSampleIndexFiles(data.string());
    // The loop below would pass on an empty map, so both index files are asked for by name first.
    EXPECT_TRUE(made.count("Configs/config_index.txt"));
    EXPECT_TRUE(made.count("templates/templates_index.txt"));
    for (const auto& [relative, text] : made) {
        SCOPED_TRACE(relative);
        ASSERT_TRUE(fs::exists(data / relative)) << "the build writes them (tools/make_sample_index)";
        EXPECT_EQ(ReadFile(data / relative), text) << "the build writes them (tools/make_sample_index)";
    }
}

}  // namespace
