#pragma once
// The reward for phone binding and identity certification. Stand-in (docs/stand-ins.md):
// RefreshStatus only.
#include "core/IModel.h"

namespace client {

class CertRewardModel : public IModel {
public:
    CertRewardModel();
    // The SDK's certification and binding status changed: notifies the event 1000.
    void RefreshStatus();
};

}  // namespace client
