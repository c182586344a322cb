/*
 * Holds interleaved float samples for a clip whose size is fixed when it is created. Offsets and
 * lengths count frames, and a frame has one value per channel. The sample buffer is allocated by
 * the first SetData; until then reads give silence.
 */
#include "engine/AudioClip.h"

#include <algorithm>

#include "engine/Debug.h"

namespace engine {

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : Asset(std::move(name)), mSamples(samples), mChannels(channels), mFrequency(frequency) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (frequency < 1 || channels < 1 || lengthSamples < 0) {
        Debug::LogError("AudioClip.Create \"" + name + "\": frequency, channels and length must be positive.");
        return nullptr;
    }
    // Uses new because std::make_shared could not reach a non-public constructor.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

bool AudioClip::GetData(std::vector<float>& data, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples > mSamples) return false;
    const size_t begin = static_cast<size_t>(offsetSamples) * static_cast<size_t>(mChannels);
    const size_t total = static_cast<size_t>(mSamples) * static_cast<size_t>(mChannels);
    // With 100 frames, 2 channels and offset 90, begin is 180 and total 200, so at most 20 values
    // are copied; the rest of data keeps its old content. An offset equal to the length copies
    // nothing and still succeeds.
    const size_t n = std::min(data.size(), total - begin);
    for (size_t i = 0; i < n; ++i) data[i] = begin + i < mData.size() ? mData[begin + i] : 0.0f;
    return true;
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples > mSamples) return false;
    const size_t begin = static_cast<size_t>(offsetSamples) * static_cast<size_t>(mChannels);
    const size_t total = static_cast<size_t>(mSamples) * static_cast<size_t>(mChannels);
    const size_t n = std::min(data.size(), total - begin);
    // Grows to the full clip at once, so parts not written yet read as 0.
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
