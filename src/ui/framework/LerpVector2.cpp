/*
 * Advances the base interpolation first and refreshes the current vector only when that step
 * succeeded.
 */
#include "ui/framework/LerpVector2.h"

namespace client {

LerpVector2::LerpVector2() { HOTFIX_CTOR(LerpVector2, 0); }

bool LerpVector2::Update() {
    HOTFIX_FN(LerpVector2, Update, 0);
    if (!Lerp<engine::Vector2>::Update()) return false;
    mCurrentValue = LerpValue();
    return true;
}

}  // namespace client
