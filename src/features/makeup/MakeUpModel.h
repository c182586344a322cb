#pragma once
// The dress-up feature's model: the player's make-up and what applies it to the heroine's
// models. Stand-in (docs/stand-ins.md): the two calls of the model component and the two bag
// notices are recorded, the notices with the make-up item ids they carry; no storage is kept.
#include <memory>
#include <vector>

#include "core/IModel.h"
#include "features/charactermodel/LoadMakeUpType.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class Live2DComponent;

class MakeUpModel : public IModel {
public:
    using PBItemList_t = std::vector<std::shared_ptr<tvrprotocol::PBItem>>;

    MakeUpModel();
    // The make-up items (type 311) among the whole bag, as received at login.
    void OnPBItemAllAdd(PBItemList_t items);
    // The make-up items among items added later.
    void OnPBItemAdd(PBItemList_t items);
    // The player's current make-up onto the heroine's full model.
    void LoadHeroineLive2DMakeUp(Live2DComponent* live2d);
    // The current make-up (Default) or the companion scenes' one (Accompany) onto her talk model.
    void LoadHeroineLive2DMakeUpTalk(Live2DComponent* live2d, LoadMakeUpType type);
};

}  // namespace client
