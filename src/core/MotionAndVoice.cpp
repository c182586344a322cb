/*
 * Exposes the entry's two strings and its constructor to hotfixes.
 */
#include "core/MotionAndVoice.h"

#include "core/Hotfix.h"

namespace client {

HOTFIX_EXPOSE(MotionAndVoice, mMotion, mVoice);

MotionAndVoice::MotionAndVoice() { HOTFIX_CTOR(MotionAndVoice, 0); }

}  // namespace client
