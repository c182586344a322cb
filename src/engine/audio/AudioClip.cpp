/*
 * Decodes WAVE bytes into interleaved floats and copies stretches or single samples in and out.
 * Both factories check the frequency and channel count before they construct a clip, so the length
 * division never meets a zero. The sample vector may be shorter than frames times channels: a clip
 * from Create starts with none, readers take what is missing as silence, and SetData grows it to
 * full size.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/base/Debug.h"

namespace engine {

namespace {

// Callers must make sure that four bytes exist from the offset on. Going through uint8_t stops a
// signed char from extending its sign: bytes 44 AC 00 00 (hex) give 44100.
uint32_t Le32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t Le16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

}  // namespace

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : Asset(std::move(name)), mSamples(samples), mChannels(channels), mFrequency(frequency) {}

// Allocates no samples, so a long silent clip costs nothing until SetData. A length of 0 is
// accepted.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (frequency < 1 || channels < 1 || lengthSamples < 0) {
        Debug::LogError("AudioClip.Create \"" + name + "\": frequency, channels and length must be positive.");
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

std::unique_ptr<AudioClip> AudioClip::FromWave(std::string name, const std::string& bytes, const std::string& label) {
    auto fail = [&](const std::string& why) {
        Debug::LogError("AudioClip: " + label + " " + why);
        return std::unique_ptr<AudioClip>();
    };
    // The 12 bytes are the RIFF tag, a length that is not checked, and the WAVE tag.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return fail("is not a RIFF WAVE file");
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t frequency = 0;
    bool haveFormat = false;
    size_t at = 12;
    // Needs a full 8-byte chunk header, so a shorter tail is ignored. Chunks with other ids are
    // stepped over.
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = Le32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps the body offset within the bytes, so this subtraction cannot
        // wrap, and the reads below stay inside the buffer.
        if (size > bytes.size() - body) return fail("is cut short in its \"" + id + "\" chunk");
        if (id == "fmt ") {
            // The fields read below end at byte 16 of the chunk; longer format chunks are fine,
            // their extra bytes are skipped.
            if (size < 16) return fail("has a format chunk of " + std::to_string(size) + " bytes");
            format = Le16(bytes, body);
            channels = Le16(bytes, body + 2);
            frequency = Le32(bytes, body + 4);
            bits = Le16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail("has its samples before their format");
            // Format 1 is integer PCM and 3 is IEEE float.
            const bool supported = (format == 1 && (bits == 8 || bits == 16)) || (format == 3 && bits == 32);
            if (!supported)
                return fail("holds an encoding other than 8- or 16-bit integer or 32-bit float PCM (format " +
                            std::to_string(format) + ", " + std::to_string(bits) + " bits)");
            // Must come before the division by channels below; the upper bound lets the rate fit
            // an int.
            if (channels < 1 || frequency < 1 || frequency > 0x7fffffff) return fail("has no channels or no sample rate");
            const size_t width = bits / 8;
            // Rounds down, dropping an incomplete last frame: 1002 bytes of 16-bit stereo at 4
            // bytes a frame give 250 frames.
            const size_t frames = size / (width * channels);
            if (frames > 0x7fffffff) return fail("is too long");
            std::unique_ptr<AudioClip> clip(
                new AudioClip(std::move(name), static_cast<int>(frames), channels, static_cast<int>(frequency)));
            clip->mData.resize(frames * channels);
            for (size_t i = 0; i < clip->mData.size(); ++i) {
                const size_t p = body + i * width;
                float v = 0;
                if (bits == 8) {
                    // 8-bit WAVE samples are unsigned with silence at 128: 0 becomes -1, 128
                    // becomes 0 and 255 becomes about 0.992.
                    v = (static_cast<float>(static_cast<uint8_t>(bytes[p])) - 128.0f) / 128.0f;
                } else if (bits == 16) {
                    // The signed cast restores negative values: 0x8000 becomes -32768 and so -1.
                    v = static_cast<float>(static_cast<int16_t>(Le16(bytes, p))) / 32768.0f;
                } else {
                    const uint32_t raw = Le32(bytes, p);
                    // Copies the bit pattern without breaking aliasing rules; float samples are
                    // not clamped to -1..1.
                    std::memcpy(&v, &raw, sizeof v);
                }
                clip->mData[i] = v;
            }
            return clip;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return fail("has no samples");
}

// An offset equal to the clip's length succeeds and copies nothing. Counts are in floats, not
// frames: with 100 stereo frames and offset 90, at most 200 - 180 = 20 values are written.
bool AudioClip::GetData(std::vector<float>& data, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples > mSamples) return false;
    const size_t begin = static_cast<size_t>(offsetSamples) * static_cast<size_t>(mChannels);
    const size_t total = static_cast<size_t>(mSamples) * static_cast<size_t>(mChannels);
    const size_t n = std::min(data.size(), total - begin);
    for (size_t i = 0; i < n; ++i) data[i] = begin + i < mData.size() ? mData[begin + i] : 0.0f;
    return true;
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples > mSamples) return false;
    const size_t begin = static_cast<size_t>(offsetSamples) * static_cast<size_t>(mChannels);
    const size_t total = static_cast<size_t>(mSamples) * static_cast<size_t>(mChannels);
    const size_t n = std::min(data.size(), total - begin);
    // The first write to a silent clip allocates all of it, so the frames outside the written
    // stretch read as 0.
    if (mData.size() < total) mData.resize(total, 0.0f);
    std::copy_n(data.begin(), n, mData.begin() + static_cast<std::ptrdiff_t>(begin));
    return true;
}

float AudioClip::GetSample(int frame, int channel) const {
    if (frame < 0 || frame >= mSamples || channel < 0 || channel >= mChannels) return 0.0f;
    const size_t at = static_cast<size_t>(frame) * static_cast<size_t>(mChannels) + static_cast<size_t>(channel);
    return at < mData.size() ? mData[at] : 0.0f;
}

}  // namespace engine
