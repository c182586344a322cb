#pragma once
#include <any>
#include <cstdint>

#include "core/global/Delegate.h"

namespace client {

class ModelUtils {
public:
    // A model's change notice to a view: a small integer type and an optional parameter.
    using TypeDelegate = Delegate<void(int32_t, std::any)>;
};

}  // namespace client
