/*
 * Advances the base interpolation first and refreshes the current value only when that step
 * succeeded.
 */
#include "ui/framework/LerpFloat.h"

namespace client {

LerpFloat::LerpFloat() { HOTFIX_CTOR(LerpFloat, 0); }

bool LerpFloat::Update() {
    HOTFIX_FN(LerpFloat, Update, 0);
    if (!Lerp<float>::Update()) return false;
    mCurrentValue = LerpValue();
    return true;
}

}  // namespace client
