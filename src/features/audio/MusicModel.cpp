/*
 * Builds the model with its player already in place, which needs the full MusicPlayer type that
 * the header only forward-declares.
 */
#include "features/audio/MusicModel.h"

#include "core/Hotfix.h"
#include "features/audio/MusicPlayer.h"

namespace client {

HOTFIX_EXPOSE(MusicModel, BaseProxy_Init, musicList, musicPlayer);

MusicModel::MusicModel() : musicPlayer(std::make_shared<MusicPlayer>()) { HOTFIX_CTOR(MusicModel, 0); }

void MusicModel::Init() { HOTFIX_VOID(MusicModel, Init, 0); }

}  // namespace client
