#pragma once
// The reward for phone binding and identity certification. Stand-in (docs/stand-ins.md):
// RefreshStatus, and the role record's settings recorded.
#include <memory>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBSettingInfo;
}

namespace client {

class CertRewardModel : public IModel {
public:
    CertRewardModel();
    // The SDK's certification and binding status changed: notifies the event 1000.
    void RefreshStatus();
    // The certification and binding flags of the role record's settings, taken as if a settings
    // reply had brought them.
    void ONPBSetttinInfo(std::shared_ptr<tvrprotocol::PBSettingInfo> info);
};

}  // namespace client
