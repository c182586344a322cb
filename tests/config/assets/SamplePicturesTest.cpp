// The sample package's pictures, as the build writes them into data/Assets/: one PNG file for
// every sprite and texture of the manifest that names a ".png" file, of the size its table row
// gives, 8-bit RGBA; and no picture the manifest does not name.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/base/AssetManifest.h"
#include "support/SamplePictures.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

TEST(SamplePictures, EveryPngOfTheManifestIsAnRgbaPictureOfItsRowsSize) {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
    const fs::path assets = fs::path(source) / "data" / "Assets";
    engine::AssetManifest manifest;
    ASSERT_TRUE(manifest.Load((assets / "manifest.json").string()));
    std::map<std::string, const testsupport::SamplePicture*> rows;
    for (const testsupport::SamplePicture& p : testsupport::SamplePictures()) {
        EXPECT_TRUE(rows.emplace(p.file, &p).second) << p.file << " has two rows";
    }
    size_t named = 0;
    for (const auto* list : {&manifest.assets(), &manifest.resources()})
        for (const engine::AssetEntry& e : *list) {
            if (e.file.size() < 4 || e.file.compare(e.file.size() - 4, 4, ".png") != 0) continue;
            SCOPED_TRACE(e.file);
            ++named;
            EXPECT_TRUE(e.kind == engine::AssetKind::Sprite || e.kind == engine::AssetKind::Texture);
            auto row = rows.find(e.file);
            ASSERT_NE(row, rows.end()) << "no picture row";
            const std::string bytes = testsupport::ReadFile(assets / e.file);
            ASSERT_GE(bytes.size(), 33u) << "no PNG file (the build writes them: tools/make_sample_pictures)";
            // The signature, then the IHDR chunk: length 13, type, width, height, bit depth, colour
            // type (6: truecolour with alpha), compression, filter and interlace methods 0.
            EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
            EXPECT_EQ(BigEndian32(bytes, 8), 13u);
            EXPECT_EQ(bytes.substr(12, 4), "IHDR");
            EXPECT_EQ(BigEndian32(bytes, 16), static_cast<uint32_t>(row->second->width));
            EXPECT_EQ(BigEndian32(bytes, 20), static_cast<uint32_t>(row->second->height));
            EXPECT_EQ(static_cast<unsigned char>(bytes[24]), 8u) << "bit depth";
            EXPECT_EQ(static_cast<unsigned char>(bytes[25]), 6u) << "colour type";
            EXPECT_EQ(bytes.substr(26, 3), std::string(3, '\0'));
            // The last chunk is IEND.
            EXPECT_EQ(bytes.substr(bytes.size() - 8, 4), "IEND");
        }
    EXPECT_EQ(named, rows.size()) << "a picture row that the manifest does not name";
}

TEST(SamplePictures, TheWriterLeavesAFileWithTheRightBytesAloneAndMendsOneWithOthers) {
    testsupport::TempDir dir;
    testsupport::WriteSamplePictures(dir.str());
    const testsupport::SamplePicture& first = testsupport::SamplePictures().front();
    const fs::path file = dir / ("Assets/" + first.file);
    const std::string good = testsupport::ReadFile(file);
    ASSERT_FALSE(good.empty());
    const auto stamp = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, stamp);
    testsupport::WriteSamplePictures(dir.str());
    EXPECT_EQ(fs::last_write_time(file), stamp) << "rewritten though its bytes were right";
    testsupport::WriteFile(file, "not a picture");
    testsupport::WriteSamplePictures(dir.str());
    EXPECT_EQ(testsupport::ReadFile(file), good);
}

}  // namespace
