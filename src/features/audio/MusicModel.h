#pragma once
// The music screen's model: the player's song list and the play-list player that plays it on the
// BGM group.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class MusicPlayer;

class MusicModel : public IModel {
public:
    struct Music {
        uint32_t templateId = 0;  // the song's configuration row
        int32_t assetId = 0;      // its audio
        bool owned = false;
    };
    using MusicList = std::vector<std::shared_ptr<Music>>;

    enum class PlayMode : int32_t { ByOrder = 0, Random = 1 };

    MusicModel();
    // Does nothing, not even the base's.
    void Init() override;
    void BaseProxy_Init() { IModel::Init(); }

    MusicList musicList;
    std::shared_ptr<MusicPlayer> musicPlayer;

    HOTFIX_EXPOSED(MusicModel);
};

}  // namespace client
