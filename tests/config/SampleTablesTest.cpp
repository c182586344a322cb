#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/SampleTables.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SampleTables, ThePackagesFilesAreWhatTheWriterMakes) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
    testsupport::TempDir dir;
    testsupport::WriteSampleTables(dir.path().string());
    const fs::path made = dir.path() / "templates";
    const fs::path inPackage = fs::path(source) / "data" / "templates";  // as the build wrote them
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(made)) {
        ++files;
        const fs::path name = entry.path().filename();
        SCOPED_TRACE(name.string());
        ASSERT_TRUE(fs::exists(inPackage / name)) << "the build writes them (tools/make_sample_tables)";
        EXPECT_EQ(Read(inPackage / name), Read(entry.path())) << "the build writes them (tools/make_sample_tables)";
    }
    size_t packageFiles = 0;
    // The folder's index file is written by make_sample_index.
    for (const auto& entry : fs::directory_iterator(inPackage))
        if (entry.path().filename() != "templates_index.txt") ++packageFiles;
    EXPECT_EQ(packageFiles, files);
    EXPECT_EQ(files, 150u);  // every loaded table, language.bytes and one localize file
}

}  // namespace
