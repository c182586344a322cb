/*
 * Stores the three numbers as given, without ordering or clamping them.
 */
#include "features/charactermodel/ParamValue.h"

namespace client {

ParamValue::ParamValue(float min, float max, float def) : minValue(min), maxValue(max), defaultValue(def) {
    HOTFIX_CTOR(ParamValue, 0, min, max, def);
}

}  // namespace client
