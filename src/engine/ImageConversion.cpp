/*
 * Writes a texture as a complete PNG file in memory, without compressing the pixels. EncodeToPNG
 * lays them out as PNG scanlines, StoredZlib wraps these in a zlib stream, and PutChunk frames
 * each part with its length and checksum. The result is slightly larger than the raw pixel data.
 */
#include "engine/ImageConversion.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/Color32.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

// Remainders of every byte value for the bit-reversed CRC-32 that PNG uses, built once on the
// first call.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// The complement on entry undoes the one on exit, so passing an earlier result as crc continues
// that checksum over more data.
uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = CrcTable()[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Most significant byte first, as PNG and the zlib trailer require: 0x01020304 becomes 01 02 03
// 04.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    const size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out{0x78, 0x01};
    size_t pos = 0;
    // Runs at least once, so even empty input gets the final block that a deflate stream must end
    // with.
    do {
        // A block's length field has 16 bits: 70000 bytes become blocks of 65535 and 4465.
        const size_t len = std::min<size_t>(raw.size() - pos, 65535);
        const bool last = pos + len == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(len));
        out.push_back(static_cast<uint8_t>(len >> 8));
        // The length is followed by its complement, both low byte first: 5 gives 05 00 FA FF.
        out.push_back(static_cast<uint8_t>(~len));
        out.push_back(static_cast<uint8_t>(~len >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                   raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    // Adler-32 of the unpacked bytes, which ends the zlib stream.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(out, (b << 16) | a);
    return out;
}

}  // namespace

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    const int width = texture.width(), height = texture.height();
    if (width <= 0 || height <= 0) return {};
    const bool alpha = texture.format() != TextureFormat::RGB24;
    const size_t channels = alpha ? 4 : 3;
    const std::vector<Color32> pixels = texture.GetPixels32();

    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * channels));
    // PNG stores the top row first, while row 0 of the pixels is the bottom one, so the rows are
    // written in reverse.
    for (int y = height - 1; y >= 0; --y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            const Color32& p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            raw.push_back(p.r);
            raw.push_back(p.g);
            raw.push_back(p.b);
            if (alpha) raw.push_back(p.a);
        }
    }

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    header.push_back(8);                 // bits per channel
    header.push_back(alpha ? 6 : 2);     // RGBA or RGB
    header.insert(header.end(), {0, 0, 0});  // deflate, adaptive filtering, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace engine
