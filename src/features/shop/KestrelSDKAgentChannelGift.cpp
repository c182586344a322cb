// KestrelSDKAgent: the channel values of the channel-gift pages.
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/shop/ChannelGiftModel.h"
#include "net/sdk/KestrelSDKAgent.h"

namespace client {

// Only the presence of msg counts. Its text is not read, so even an empty string sets the enter
// type.
void KestrelSDKAgent::DidEnterFromGameCenter(const std::optional<std::string>& msg) {
    if (!msg) {
        Log::LogError("=== KestrelSDKAgent:DidEnterFromGameCenter error, msg is null!");
        return;
    }
    ModelManager::GetRequired<ChannelGiftModel>()->SetEnterType(true);
}

void KestrelSDKAgent::DidGetVipLevel(const std::optional<std::string>& msg) {
    if (!msg) {
        Log::LogError("=== KestrelSDKAgent:DidGetVipLevel error, msg is null!");
        return;
    }
    // Text that ParseUInt rejects is logged and returns before the model is touched, so a bad
    // message does not overwrite a level set earlier.
    std::optional<uint32_t> level = ParseUInt(*msg);
    if (!level) {
        Log::LogError("=== KestrelSDKAgent:DidGetVipLevel error, cannot parse vip level!");
        return;
    }
    ModelManager::GetRequired<ChannelGiftModel>()->SetVipLevelDebug(*level);
}

void KestrelSDKAgent::DidGetChannelDeposit(const std::optional<std::string>& msg) {
    if (!msg) {
        Log::LogError("=== KestrelSDKAgent:DidGetChannelDeposit error, msg is null!");
        return;
    }
    // Parsed as a float, so unlike the vip level it can carry a fraction. The optional keeps a
    // failed parse apart from a real 0: the first is logged, the second is passed to the model.
    std::optional<float> deposit = ParseFloat(*msg);
    if (!deposit) {
        Log::LogError("=== KestrelSDKAgent:DidGetChannelDeposit error, cannot parse channel deposit!");
        return;
    }
    ModelManager::GetRequired<ChannelGiftModel>()->SetChannelDeposit(*deposit);
}

}  // namespace client
