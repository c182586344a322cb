#pragma once
// The dress-up feature's model: the player's make-up and what applies it to the heroine's
// models. Stand-in (docs/stand-ins.md): the two calls of the model component are recorded.
#include "core/IModel.h"
#include "features/charactermodel/LoadMakeUpType.h"

namespace client {

class Live2DComponent;

class MakeUpModel : public IModel {
public:
    MakeUpModel();
    // The player's current make-up onto the heroine's full model.
    void LoadHeroineLive2DMakeUp(Live2DComponent* live2d);
    // The current make-up (Default) or the companion scenes' one (Accompany) onto her talk model.
    void LoadHeroineLive2DMakeUpTalk(Live2DComponent* live2d, LoadMakeUpType type);
};

}  // namespace client
