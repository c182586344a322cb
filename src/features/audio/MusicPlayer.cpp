/*
 * Drives a chain of play requests on the BGM group. Request starts a song, its start callback
 * records it as currentMusic, and its end callback calls PlayNext, which picks the following song
 * from that record and requests it. Preview runs a separate chain that repeats one song and leaves
 * currentMusic as it was. Both chains call shared_from_this, so the player must be owned by a
 * shared_ptr before a song is requested.
 */
#include "features/audio/MusicPlayer.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/audio/AudioSource.h"
#include "features/audio/AudioManager.h"

namespace client {

namespace {

// The pointer form of any_cast gives null instead of throwing when the value is empty or of
// another type. The type must match exactly, so requests have to pass a shared_ptr to a non-const
// Music.
std::shared_ptr<MusicPlayer::Music> MusicOf(const std::any& userObject) {
    if (auto* music = std::any_cast<std::shared_ptr<MusicPlayer::Music>>(&userObject)) return *music;
    return nullptr;
}

}  // namespace

HOTFIX_EXPOSE(MusicPlayer, currentMusic, musicList, onStartOneCallback, PlayNext, Preview);

MusicPlayer::MusicPlayer() { HOTFIX_CTOR(MusicPlayer, 0); }

void MusicPlayer::Play(std::shared_ptr<MusicList> list, PlayMode mode, bool instant, StartOneCallback startOneCallback) {
    HOTFIX_VOID(MusicPlayer, Play, 0, list, mode, instant, startOneCallback);
    musicList = std::move(list);
    playMode = mode;
    onStartOneCallback = std::move(startOneCallback);
    // Without instant, only the list, mode and callback change: a list song already playing runs
    // on, and when it ends PlayNext chooses from the new list.
    if (!musicList || !instant || musicList->empty()) return;
    const std::shared_ptr<Music> first = musicList->front();
    if (!first) {
        AudioManager::GetInstance()->StopGroup(SoundGroupType::BGM, 0);
        return;
    }
    Request(first);
}

void MusicPlayer::PlayNext() {
    HOTFIX_VOID(MusicPlayer, PlayNext, 0);
    const int32_t count = musicList ? static_cast<int32_t>(musicList->size()) : 0;
    int32_t next = 0;
    if (playMode == PlayMode::ByOrder) {
        const int32_t i = GetIndex(musicList, currentMusic, true);
        // Wraps at the end: in a list of 3 with the current song at index 2, (2 + 1) % 3 gives 0.
        // A current song that is not in the list also leads to 0. An index found means count is at
        // least 1, so the remainder is never taken by zero.
        next = i >= 0 ? (i + 1) % count : 0;
    } else if (playMode == PlayMode::Random) {
        // Compares by templateId, so the song is recognised even if the list was rebuilt with new
        // objects. A lone current song keeps its index and plays again.
        next = GetIndex(musicList, currentMusic, false);
        if (count >= 2) {
            std::uniform_int_distribution<int32_t> pick(0, count - 1);
            const int32_t current = next;
            // Draws until the index differs from the current one, so no entry follows itself; with
            // two or more songs another index exists. If the current song was not found, -1
            // matches no draw and the first one stands.
            do next = pick(rand);
            while (next == current);
        }
    }
    // An empty list, or one song that is not the current one in random mode: no song there.
    if (next < 0 || next >= count) return;
    // An empty entry starts nothing, and the chain stops there until Play or PlayNext is called
    // again.
    if (const std::shared_ptr<Music> music = (*musicList)[static_cast<size_t>(next)]) Request(music);
}

void MusicPlayer::Preview(std::shared_ptr<Music> music) {
    HOTFIX_VOID(MusicPlayer, Preview, 0, music);
    if (!music) return;
    auto self = shared_from_this();
    // The song travels as the user object and comes back in PreviewCompleteCallback, which passes
    // it to Preview again.
    AudioManager::GetInstance()->Play(
        SoundGroupType::BGM, music->assetId, kFadeSeconds, kFadeSeconds, nullptr, {},
        OnSoundCompleteCallback([self](int32_t assetId, engine::AudioSource* source, std::any user) {
            self->PreviewCompleteCallback(assetId, source, std::move(user));
        }),
        music);
}

int32_t MusicPlayer::GetIndex(const std::shared_ptr<MusicList>& lst, const std::shared_ptr<Music>& music,
                              bool compareInstance) {
    HOTFIX_STATIC_FN(MusicPlayer, GetIndex, 0, lst, music, compareInstance);
    if (!lst || !music) return -1;
    for (size_t i = 0; i < lst->size(); ++i) {
        const std::shared_ptr<Music>& element = (*lst)[i];
        if (compareInstance ? element == music : element && element->templateId == music->templateId)
            return static_cast<int32_t>(i);
    }
    return -1;
}

void MusicPlayer::OneMusicStartCallback(int32_t handle, int32_t assetId, engine::AudioSource* source,
                                        std::any userObject) {
    HOTFIX_VOID(MusicPlayer, OneMusicStartCallback, 0, handle, assetId, source, userObject);
    // The background group's sources loop; a song of a list must end by itself, else the next
    // one never starts.
    if (source && musicList && !musicList->empty()) source->SetLoop(false);
    // Set before the listener runs, so a listener that reads currentMusic or calls PlayNext works
    // from the song that has just started.
    currentMusic = MusicOf(userObject);
    Global::SafelyInvoke(onStartOneCallback, currentMusic);
}

void MusicPlayer::OneMusicFinishedCallback(int32_t assetId, engine::AudioSource* source, std::any userObject) {
    HOTFIX_VOID(MusicPlayer, OneMusicFinishedCallback, 0, assetId, source, userObject);
    PlayNext();
}

void MusicPlayer::PreviewCompleteCallback(int32_t assetId, engine::AudioSource* source, std::any userObject) {
    HOTFIX_VOID(MusicPlayer, PreviewCompleteCallback, 0, assetId, source, userObject);
    Preview(MusicOf(userObject));
}

void MusicPlayer::Request(const std::shared_ptr<Music>& music) {
    HOTFIX_VOID(MusicPlayer, Request, 0, music);
    auto self = shared_from_this();
    AudioManager::GetInstance()->Play(
        SoundGroupType::BGM, music->assetId, kFadeSeconds, kFadeSeconds, nullptr,
        OnSoundStartCallback([self](int32_t handle, int32_t assetId, engine::AudioSource* source, std::any user) {
            self->OneMusicStartCallback(handle, assetId, source, std::move(user));
        }),
        OnSoundCompleteCallback([self](int32_t assetId, engine::AudioSource* source, std::any user) {
            self->OneMusicFinishedCallback(assetId, source, std::move(user));
        }),
        music);
}

}  // namespace client
