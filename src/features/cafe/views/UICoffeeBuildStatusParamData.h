#pragma once
// The parameter of the offline business record view "UICafe_Status_New": the summary and what to
// do once the view has closed. Stand-in (docs/stand-ins.md): the record only.
#include <memory>

#include "core/global/DelegateUtils.h"

namespace tvrprotocol {
struct PBCafeBusiness;
}

namespace client {

class UICoffeeBuildStatusParamData {
public:
    std::shared_ptr<tvrprotocol::PBCafeBusiness> pBCafeBusiness;
    DelegateUtils::VoidDelegate callback;
};

}  // namespace client
