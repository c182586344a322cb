// PNG files of textures, read back with zlib: the header fields, the chunk checksums, the
// pixels top row first, and the compression of a screen-sized picture.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rendering/ImageConversion.h"
#include "engine/rendering/Texture2D.h"

namespace {

using engine::Color;
using engine::ImageConversion;
using engine::Texture2D;
using engine::TextureFormat;

// Reads four bytes with the highest first, as PNG stores numbers: 0, 0, 1, 44 is 300. The bytes
// are widened before the shift, because a plain int would overflow into its sign for a first byte
// of 128 or more. The caller makes sure that four bytes are there.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// One chunk without its length and checksum, which are used up while reading.
struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
};

// The chunks of a PNG file; a bad signature or checksum fails the test.
std::vector<Chunk> Chunks(const std::vector<uint8_t>& png) {
    // The checks below are EXPECT and not ASSERT, because ASSERT can only be used in a function
    // that returns void.
    std::vector<Chunk> chunks;
    const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(png.size() >= 8 && std::equal(signature.begin(), signature.end(), png.begin()));
    size_t at = 8;
    // Twelve bytes is the smallest chunk: length, type and checksum of four bytes each, with no
    // data.
    while (at + 12 <= png.size()) {
        const uint32_t len = U32(png, at);
        // A chunk that runs past the end stops the loop with at short of the file size, so the
        // last check fails.
        if (at + 12 + len > png.size()) break;
        Chunk c;
        c.type.assign(png.begin() + static_cast<long>(at + 4), png.begin() + static_cast<long>(at + 8));
        c.data.assign(png.begin() + static_cast<long>(at + 8), png.begin() + static_cast<long>(at + 8 + len));
        // The checksum covers the type and the data but not the length, so it starts four bytes
        // in.
        const uLong crc = crc32(0, png.data() + at + 4, 4 + len);
        EXPECT_EQ(crc, U32(png, at + 8 + len)) << c.type;
        chunks.push_back(std::move(c));
        at += 12 + len;
    }
    EXPECT_EQ(at, png.size()) << "no bytes after the last chunk";
    return chunks;
}

std::vector<uint8_t> Inflate(const std::vector<uint8_t>& z, size_t expected) {
    // The spare 16 bytes let a slightly longer stream unpack whole, so that it shows as a wrong
    // size. uncompress sets size to the real length.
    std::vector<uint8_t> out(expected + 16);
    uLongf size = static_cast<uLongf>(out.size());
    EXPECT_EQ(uncompress(out.data(), &size, z.data(), static_cast<uLong>(z.size())), Z_OK);
    out.resize(size);
    return out;
}

TEST(ImageConversionTest, AnRgbTextureIsAnRgbPngWithItsTopRowFirst) {
    auto texture = Texture2D::Create(2, 2, TextureFormat::RGB24, false);
    texture->SetPixel(0, 0, Color{1, 0, 0, 1});  // bottom left
    texture->SetPixel(1, 0, Color{0, 1, 0, 1});
    texture->SetPixel(0, 1, Color{0, 0, 1, 1});  // top left
    texture->SetPixel(1, 1, Color{1, 1, 1, 1});
    std::vector<Chunk> chunks = Chunks(ImageConversion::EncodeToPNG(*texture));
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());
    const std::vector<uint8_t>& h = chunks[0].data;
    // Two four-byte numbers for width and height, then five single bytes.
    ASSERT_EQ(h.size(), 13u);
    EXPECT_EQ(U32(h, 0), 2u);
    EXPECT_EQ(U32(h, 4), 2u);
    EXPECT_EQ(h[8], 8) << "bit depth";
    EXPECT_EQ(h[9], 2) << "truecolour";
    // Compression method, filter method and interlacing; zero means deflate, the standard filters
    // and no interlacing.
    EXPECT_EQ(h[10], 0);
    EXPECT_EQ(h[11], 0);
    EXPECT_EQ(h[12], 0);
    // Each row: filter byte 0, then R G B per pixel; the top row first.
    const std::vector<uint8_t> rows{0, 0, 0, 255, 255, 255, 255,  //
                                    0, 255, 0, 0, 0, 255, 0};
    EXPECT_EQ(Inflate(chunks[1].data, rows.size()), rows);
}

TEST(ImageConversionTest, AlphaFormatsKeepAlphaAndLargePicturesSpanSeveralBlocks) {
    auto small = Texture2D::Create(1, 1, TextureFormat::RGBA32, false);
    small->SetPixel(0, 0, Color{0, 0, 0, 0.5f});
    std::vector<Chunk> chunks = Chunks(ImageConversion::EncodeToPNG(*small));
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].data[9], 6) << "truecolour with alpha";
    // One row: the filter byte, three colour bytes and the alpha, 127.5 rounded to 128.
    EXPECT_EQ(Inflate(chunks[1].data, 5), (std::vector<uint8_t>{0, 0, 0, 0, 128}));

    // 300 x 80 RGB: 72 080 bytes of rows, more than one stored block holds.
    auto big = Texture2D::Create(300, 80, TextureFormat::RGB24, false);
    big->SetPixel(299, 0, Color{1, 1, 1, 1});
    chunks = Chunks(ImageConversion::EncodeToPNG(*big));
    ASSERT_EQ(chunks.size(), 3u);
    const size_t stride = 1 + 300 * 3;
    std::vector<uint8_t> rows = Inflate(chunks[1].data, stride * 80);
    ASSERT_EQ(rows.size(), stride * 80);
    // 901 x 79 + 1 + 897 = 72077, so the pixel's three bytes are the very last of the 72080.
    const size_t lastPixel = stride * 79 + 1 + 299 * 3;  // bottom row, right-most pixel
    EXPECT_EQ(rows[lastPixel], 255);
    EXPECT_EQ(rows[lastPixel + 2], 255);
    // The last byte of the pixel to its left, which was not set.
    EXPECT_EQ(rows[lastPixel - 1], 0);

    // A texture without pixels gives no bytes at all, not a PNG with an empty picture.
    EXPECT_TRUE(ImageConversion::EncodeToPNG(*Texture2D::Create(0, 4, TextureFormat::RGB24, false)).empty());
}

TEST(ImageConversionTest, AScreenSizedPictureIsCompressedAndReadsBackWhole) {
    // 1080 x 1920 RGB: 6.2 MB of rows; a plain picture with one mark deflates to a small part.
    auto screen = Texture2D::Create(1080, 1920, TextureFormat::RGB24, false);
    std::vector<Color> plain(1080 * 1920, Color{0.2f, 0.4f, 0.6f, 1});
    // Pixels are listed by row from the bottom, so this is index 5407.
    plain[5 * 1080 + 7] = Color{1, 0, 0, 1};  // row 5 from the bottom, column 7
    screen->SetPixels(plain);
    const std::vector<uint8_t> png = ImageConversion::EncodeToPNG(*screen);
    const size_t stride = 1 + 1080 * 3;
    // A twentieth of the raw rows, about 311 KB.
    EXPECT_LT(png.size(), stride * 1920 / 20);
    std::vector<Chunk> chunks = Chunks(png);
    ASSERT_GE(chunks.size(), 3u);
    std::vector<uint8_t> data;
    // The compressed stream may be split over several IDAT chunks, and only the joined pieces can
    // be inflated.
    for (const Chunk& c : chunks)
        if (c.type == "IDAT") data.insert(data.end(), c.data.begin(), c.data.end());
    const std::vector<uint8_t> rows = Inflate(data, stride * 1920);
    ASSERT_EQ(rows.size(), stride * 1920);
    // Row 5 from the bottom is row 1914 from the top. The 1 skips the filter byte and each column
    // takes three bytes.
    const size_t mark = stride * (1919 - 5) + 1 + 7 * 3;
    EXPECT_EQ(rows[mark], 255);
    EXPECT_EQ(rows[mark + 1], 0);
    // The red of column 8: 0.2 x 255.
    EXPECT_EQ(rows[mark + 3], 51) << "its neighbour is the plain colour";
    EXPECT_EQ(rows[stride * 100], 0) << "rows are unfiltered";
}

}  // namespace
