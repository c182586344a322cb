#pragma once
#include <string>

#include "core/Hotfix.h"

namespace client {

// One "Param/MotionAndVoice" entry of the launch configuration.
class MotionAndVoice {
public:
    MotionAndVoice();
    std::string mMotion;
    std::string mVoice;
    HOTFIX_EXPOSED(MotionAndVoice);
};

}  // namespace client
