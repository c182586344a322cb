#pragma once
// The record of one touch or mouse button, handed by reference to per-touch subscribers of
// UICameraEvent; they may keep reading it until its touch ends.
#include "core/Hotfix.h"
#include "engine/base/Math.h"

namespace client {

class MouseOrTouch {
public:
    MouseOrTouch();
    HOTFIX_EXPOSED(MouseOrTouch);

    engine::Vector2 pos;
    engine::Vector2 lastPos;
    engine::Vector2 delta;       // since the previous processed frame; (0, 0) on the press frame
    engine::Vector2 totalDelta;  // since the press
    float clickTime = 0;         // real-time clock of the last press, double tap or short release
    bool touchBegan = true;
    bool pressStarted = false;
    bool isDraging = false;
};

}  // namespace client
