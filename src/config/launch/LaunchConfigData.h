#pragma once
// One character of the launch screen's show: a "Character" element under "/LaunchShow/Live2D" of
// "Configs/launch_cfg.xml", with its motions and voices.
#include <memory>
#include <string>
#include <vector>

#include "core/MotionAndVoice.h"

namespace client {

class LaunchConfigData {
public:
    LaunchConfigData();

    std::string mName;             // "name"
    std::string mResPath;          // "res_path"
    float mUIMainScale = 7.0f;     // "ui_main_scale"
    float mUIOffsetX = 0.0f;       // "ui_offset_x"
    float mUIOffsetY = 0.0f;       // "ui_offset_y"
    float mMouseOpenExtent = 3.0f;  // "mouse_open_extent"
    std::string mCVCN;             // "cv_cn"
    std::string mCVJP;             // "cv_jp"
    std::string mPainter;          // "painter"
    std::string mGroupID;          // "group_id"
    // "Param/MotionAndVoice" elements of the character, in document order.
    std::vector<std::shared_ptr<MotionAndVoice>> mMotionAndVoice;
};

}  // namespace client
