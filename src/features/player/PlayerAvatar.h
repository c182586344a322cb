#pragma once
// Draws an avatar on its object's three nodes: a profile picture (type 233) without background,
// any other type a card picture with its background; the frame in both.
#include <cstdint>
#include <memory>

#include "engine/scene/GameObject.h"

namespace tvrprotocol {
struct PBAvatar;
}

namespace client {

class PlayerAvatar : public engine::Behaviour {
public:
    PlayerAvatar();
    // Makes the type known to templates ("PlayerAvatar").
    static void RegisterComponent();

    // None does nothing. A missing PROFILE, PICTURE or FRAME row clears that picture.
    void SetAvatar(std::shared_ptr<tvrprotocol::PBAvatar> avatar);
    // The portrait's asset id; 0 for none or a missing row.
    static int32_t GetAvatarAssetID(std::shared_ptr<tvrprotocol::PBAvatar> avatar);
    void Init();

    std::shared_ptr<tvrprotocol::PBAvatar> playerAvatar;
    engine::Ref<engine::GameObject> mRoot;
    engine::Ref<engine::GameObject> mPortraitBg;
    engine::Ref<engine::GameObject> mPortraitImage;
    engine::Ref<engine::GameObject> mFrame;

protected:
    void Awake() override;

private:
    void FindNodes();
};

}  // namespace client
