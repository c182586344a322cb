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

TEST(SampleTables, TheCommittedFilesAreWhatTheWriterMakes) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
    testsupport::TempDir dir;
    testsupport::WriteSampleTables(dir.path().string());
    const fs::path made = dir.path() / "templates";
    const fs::path committed = fs::path(source) / "data" / "templates";
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(made)) {
        ++files;
        const fs::path name = entry.path().filename();
        SCOPED_TRACE(name.string());
        ASSERT_TRUE(fs::exists(committed / name)) << "run build/tools/make_sample_tables data";
        EXPECT_EQ(Read(committed / name), Read(entry.path())) << "run build/tools/make_sample_tables data";
    }
    size_t committedFiles = 0;
    // The folder's index file is written by make_sample_index.
    for (const auto& entry : fs::directory_iterator(committed))
        if (entry.path().filename() != "templates_index.txt") ++committedFiles;
    EXPECT_EQ(committedFiles, files);
    EXPECT_EQ(files, 150u);  // every loaded table, language.bytes and one localize file
}

}  // namespace
