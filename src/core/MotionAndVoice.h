#pragma once
#include <string>

namespace client {

// One "Param/MotionAndVoice" entry of the launch configuration.
class MotionAndVoice {
public:
    MotionAndVoice();
    std::string mMotion;
    std::string mVoice;
};

}  // namespace client
