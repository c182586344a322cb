#pragma once
// A play-list player on the BGM group: songs one after another, in list order or at random, each
// start reported; or one song previewed over and over. The callbacks it hands the audio manager
// hold it, so a playing player outlives its model until the BGM group is stopped or taken.
#include <any>
#include <cstdint>
#include <memory>
#include <random>

#include "core/Hotfix.h"
#include "core/global/Delegate.h"
#include "features/audio/MusicModel.h"

namespace engine {
class AudioSource;
}

namespace client {

class MusicPlayer : public std::enable_shared_from_this<MusicPlayer> {
public:
    using Music = MusicModel::Music;
    using MusicList = MusicModel::MusicList;
    using PlayMode = MusicModel::PlayMode;
    using StartOneCallback = Delegate<void(std::shared_ptr<Music>)>;

    static constexpr float kFadeSeconds = 0.1f;

    MusicPlayer();

    // Keeps the list, mode and callback; with instant set, starts the list's first song.
    void Play(std::shared_ptr<MusicList> list, PlayMode mode, bool instant, StartOneCallback startOneCallback);
    // The song after the current one under the play mode; nothing when there is none at that place.
    void PlayNext();
    // Plays the song again each time it ends.
    void Preview(std::shared_ptr<Music> music);
    // The first place of the very object (compareInstance) or of the same song; -1 for none.
    static int32_t GetIndex(const std::shared_ptr<MusicList>& lst, const std::shared_ptr<Music>& music,
                            bool compareInstance);

    void OneMusicStartCallback(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userObject);
    void OneMusicFinishedCallback(int32_t assetId, engine::AudioSource* source, std::any userObject);
    void PreviewCompleteCallback(int32_t assetId, engine::AudioSource* source, std::any userObject);

    std::shared_ptr<Music> currentMusic;
    std::shared_ptr<MusicList> musicList;
    PlayMode playMode = PlayMode::ByOrder;
    StartOneCallback onStartOneCallback;

    HOTFIX_EXPOSED(MusicPlayer);

private:
    // A song of the list, with the two list callbacks.
    void Request(const std::shared_ptr<Music>& music);

    std::mt19937 rand;
};

}  // namespace client
