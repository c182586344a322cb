#pragma once
// A sound: sample frames at a frequency, with their data. Its length is samples / frequency
// seconds.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    // A silent clip of `lengthSamples` frames of `channels` channels at `frequency` Hz. A
    // frequency or channel count below 1 is a logged error and gives none.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // A RIFF WAVE file of 8- or 16-bit integer or 32-bit float PCM, from its bytes; `label` names
    // them in errors. nullptr, after an error, for a file that is cut short or holds another
    // encoding.
    static std::unique_ptr<AudioClip> FromWave(std::string name, const std::string& bytes, const std::string& label);

    int samples() const { return mSamples; }
    int channels() const { return mChannels; }
    int frequency() const { return mFrequency; }
    float length() const { return static_cast<float>(mSamples) / static_cast<float>(mFrequency); }

    // Interleaved samples from frame `offsetSamples` on, as many as `data` holds (the clip's end
    // is not passed; the rest stays as it was). False when the offset lies outside the clip.
    bool GetData(std::vector<float>& data, int offsetSamples) const;
    bool SetData(const std::vector<float>& data, int offsetSamples);
    // One sample of frame `frame`, channel `channel`; 0 outside the clip.
    float GetSample(int frame, int channel) const;

private:
    AudioClip(std::string name, int samples, int channels, int frequency);
    int mSamples;
    int mChannels;
    int mFrequency;
    std::vector<float> mData;
};

}  // namespace engine
