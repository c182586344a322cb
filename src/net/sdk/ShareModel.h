#pragma once
// Sharing a picture of the game to WeChat or Weibo: which share content is on show, the hand-off
// of a share to the platform SDK, and the share reward asked for after a success. The new-player
// test and the reward request belong to features above this layer; they come through hooks.
#include <cstdint>
#include <memory>

#include "core/Hook.h"
#include "core/IModel.h"
#include "net/sdk/ShareInfo.h"

namespace engine {
class Texture2D;
}
namespace tvrprotocol {
struct PBShareAwardACK;
}

namespace client {

class ShareModel : public IModel {
public:
    static constexpr const char* VIEW_NAME = "UIShare";

    // The share view's parameter: the picture and its share content id (0: no reward).
    struct InputParam {
        std::shared_ptr<engine::Texture2D> texture2D;
        uint32_t contentId = 0;
    };

    using NewPlayerHook = Hook<bool()>;
    static inline NewPlayerHook sIsNewPlayerHook{"ShareModel:IsNewPlayer"};
    using ShareAwardHook = Hook<void(uint32_t id)>;
    static inline ShareAwardHook sSendShareAwardHook{"ShareModel:SendShareAward"};

    ShareModel();
    // Opens the share view with the picture, unless the player is new or the view is open.
    void Enter(std::shared_ptr<InputParam> param);
    // A picture from the SDK's capture: no share id.
    void Enter(std::shared_ptr<engine::Texture2D> texture);
    void SetCurrentShareID(uint32_t id);
    uint32_t GetCurrentShareID();
    // On a phone, hands the share to the platform SDK; elsewhere nothing.
    void ShareByPlatform(ShareType type);
    // Closes the share view, then asks for the reward of a known share content.
    void OnShareSuccess();
    // The reward, in the common reward dialog.
    void OnShareAwardACK(std::shared_ptr<tvrprotocol::PBShareAwardACK> ack);

private:
    bool Blocked();

    uint32_t mCurrentShareID = 0;
};

}  // namespace client
