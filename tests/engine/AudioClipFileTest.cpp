// Sound files of the assets folder: RIFF WAVE files become clips through the asset store, and
// audio sources are template components.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "support/WaveFile.h"

namespace {

using namespace engine;

class AudioClipFile : public testsupport::EngineTest {
protected:
    void Write(const std::string& name, const std::string& bytes) {
        std::filesystem::path p = std::filesystem::path(mPackaged) / "Assets" / name;
        std::filesystem::create_directories(p.parent_path());
        // Binary mode keeps the sample bytes as they are on platforms that translate line ends.
        std::ofstream(p, std::ios::binary) << bytes;
    }
};

TEST_F(AudioClipFile, IntegerAndFloatSamplesReadBackWithTheirRateChannelsAndLength) {
    struct Case {
        int bits;
        float tolerance;  // one step of the encoding
    };
    // Full scale 1.0 has no exact integer code: the largest 8-bit value is 127/128, one step
    // short, hence the tolerance. Floats must come back exactly.
    for (const Case& c : {Case{8, 1.0f / 128}, Case{16, 1.0f / 32768}, Case{32, 0.0f}}) {
        SCOPED_TRACE(c.bits);
        // Two channels, four frames at 8 Hz: half a second.
        const std::vector<float> samples = {0.5f, -0.5f, 0.25f, -1.0f, 0.0f, 1.0f, -0.25f, 0.75f};
        auto clip = AudioClip::FromWave("tone", testsupport::WaveBytes(8, 2, c.bits, samples), "tone.wav");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), "tone");
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->frequency(), 8);
        // samples() counts frames, not single values: 8 values over 2 channels are 4, and 4 / 8 Hz
        // gives 0.5 s.
        EXPECT_EQ(clip->samples(), 4);
        EXPECT_FLOAT_EQ(clip->length(), 0.5f);
        // The list is interleaved, so i / 2 is the frame and i % 2 the channel: i = 5 is frame 2,
        // channel 1, with the value 1.0.
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(clip->GetSample(i / 2, i % 2), samples[static_cast<size_t>(i)], c.tolerance) << i;
    }
}

TEST_F(AudioClipFile, AFileThatIsNotAWaveOfAKnownEncodingIsRefusedWithAnErrorNamingIt) {
    std::string truncated = testsupport::SilentWave(1.0f);
    // The header still announces the full length, so the data ends 10 bytes before it should.
    truncated.resize(truncated.size() - 10);
    std::string adpcm = testsupport::WaveBytes(100, 1, 16, std::vector<float>(4, 0.0f));
    // The tag follows 12 bytes of RIFF header and 8 bytes of chunk header. Only its low byte
    // changes; the rest of the file stays well formed.
    adpcm[20] = 2;  // the format tag
    // 12 bytes of RIFF header and 24 of format chunk remain, so the file ends before any data
    // chunk.
    std::string noData = testsupport::WaveBytes(100, 1, 16, {}).substr(0, 36);
    for (const auto& [bytes, why] : std::vector<std::pair<std::string, std::string>>{
             {"OggS....", "is not a RIFF WAVE file"},
             {truncated, "is cut short"},
             {adpcm, "holds an encoding other than"},
             {noData, "has no samples"}}) {
        SCOPED_TRACE(why);
        // Each case starts with an empty console, so the count of 1 belongs to that case alone.
        ClearConsole();
        EXPECT_EQ(AudioClip::FromWave("bad", bytes, "sound/bad.wav"), nullptr);
        // The message names the file passed as the third argument, not the clip's name "bad".
        EXPECT_EQ(ConsoleCount(LogType::Error, "AudioClip: sound/bad.wav " + why), 1);
    }
}

TEST_F(AudioClipFile, TheAssetStoreLoadsASoundFileAsAClipNamedAfterItsPath) {
    Write("sound/bgm_login.wav", testsupport::SilentWave(2.5f));
    Write("sound/broken.wav", "RIFF");
    Write("manifest.json", R"({"assets": [
        {"id": 20002, "type": "audioClip", "file": "sound/bgm_login.wav", "path": "assets/sound/bgm_login.wav"},
        {"id": 20003, "type": "audioClip", "file": "sound/broken.wav"}]})");
    auto* clip = dynamic_cast<AudioClip*>(AssetStore::Load(*AssetStore::Manifest().FindById(20002)));
    ASSERT_NE(clip, nullptr);
    // The name is the last part of the path without folder and extension.
    EXPECT_EQ(clip->name(), "bgm_login");
    EXPECT_FLOAT_EQ(clip->length(), 2.5f);
    AssetStore::Release(clip);
    EXPECT_EQ(AssetStore::Load(*AssetStore::Manifest().FindById(20003)), nullptr);
    // The count is limited to this text, so other errors logged about the same file do not change
    // it.
    EXPECT_EQ(ConsoleCount(LogType::Error, "could not be loaded as audioClip"), 1);
}

TEST_F(AudioClipFile, AnAudioSourceOfATemplateKeepsItsSettingsInEveryCopy) {
    Write("audio/source.json", R"({"name": "BgmTemplate", "components": [{"type": "AudioSource",
        "fields": {"loop": true, "playOnAwake": false, "volume": 0.5, "pitch": 2, "mute": true}}]})");
    // The settings are read from the template's JSON but checked on the copy, which shows that
    // they pass through both loading and instantiating.
    GameObject* tmpl = Template::LoadFile(mPackaged + "/Assets/audio/source.json");
    ASSERT_NE(tmpl, nullptr);
    GameObject* copy = Instantiate(tmpl);
    auto* source = copy->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop());
    EXPECT_FALSE(source->playOnAwake());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 2.0f);
    EXPECT_TRUE(source->mute());
    // The template goes last, after the final look at the copy; the console must be free of errors
    // for the whole course.
    Template::Unload(tmpl);
    EXPECT_EQ(ConsoleCount(LogType::Error), 0);
}

}  // namespace
