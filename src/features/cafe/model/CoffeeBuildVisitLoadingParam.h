#pragma once
// The parameter of the visit loading view "UICafe_Visit_Loading": whether the view closes by
// itself when loading ends, and what to run then.
#include "core/global/DelegateUtils.h"

namespace client {

class CoffeeBuildVisitLoadingParam {
public:
    bool isAutoClose = false;
    // Run when loading ends; may be empty.
    DelegateUtils::VoidDelegate callBack;
};

}  // namespace client
