#include "core/MotionAndVoice.h"

#include "core/Hotfix.h"

namespace client {

MotionAndVoice::MotionAndVoice() { HOTFIX_CTOR(MotionAndVoice, 0); }

}  // namespace client
