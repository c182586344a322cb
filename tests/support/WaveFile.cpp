/*
 * Builds a wave file in memory: samples are encoded first, because the header needs their byte
 * count.
 */
#include "support/WaveFile.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace testsupport {

namespace {

// Lowest byte first, whatever the host's order: 16 in four bytes is 10 00 00 00.
void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string WaveBytes(int frequency, int channels, int bits, const std::vector<float>& samples) {
    std::string data;
    for (float s : samples) {
        if (bits == 8) {
            // 8-bit samples are unsigned around 128: -1 gives 1, 0 gives 128, 1 gives 255. Input
            // outside -1..1 is not clamped.
            Put(data, static_cast<uint32_t>(std::lround(s * 127.0f + 128.0f)), 1);
        } else if (bits == 16) {
            Put(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0f))), 2);
        } else {
            uint32_t raw = 0;
            std::memcpy(&raw, &s, sizeof raw);
            Put(data, raw, 4);
        }
    }
    const int width = bits / 8;
    std::string out = "RIFF";
    // 36 is "WAVE" (4), the format chunk (8 + 16) and the data chunk's header (8).
    Put(out, static_cast<uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    // Format 3 is float, 1 integer PCM.
    Put(out, bits == 32 ? 3 : 1, 2);
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(frequency), 4);
    Put(out, static_cast<uint32_t>(frequency * channels * width), 4);
    Put(out, static_cast<uint32_t>(channels * width), 2);
    Put(out, static_cast<uint32_t>(bits), 2);
    out += "data";
    Put(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

std::string SilentWave(float seconds, int frequency) {
    return WaveBytes(frequency, 1, 8, std::vector<float>(static_cast<size_t>(std::lround(seconds * static_cast<float>(frequency))), 0.0f));
}

}  // namespace testsupport
