#pragma once
// The parameter of the opening report view "UICafe_Status_New" and of its notes view: the
// business record of the time away and what the collect button runs.
#include <memory>

#include "core/global/DelegateUtils.h"

namespace tvrprotocol {
struct PBCafeBusiness;
}

namespace client {

class UICoffeeBuildStatusParamData {
public:
    std::shared_ptr<tvrprotocol::PBCafeBusiness> pBCafeBusiness;
    DelegateUtils::VoidDelegate callback;  // may be none
};

}  // namespace client
