#pragma once
// The range and default of one model parameter.
#include "core/Hotfix.h"

namespace client {

class ParamValue {
public:
    ParamValue(float min, float max, float def);

    float minValue = 0;
    float maxValue = 0;
    float defaultValue = 0;
};

}  // namespace client
