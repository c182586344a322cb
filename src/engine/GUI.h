#pragma once
// Immediate-mode GUI: behaviours draw controls from OnGUI, once per frame after LateUpdate.
// Headless, nothing is drawn: the pass records the buttons it was asked for, and a click queued
// with QueueClick lands on the buttons of the next pass. Positions are screen pixels measured
// from the top-left corner, as immediate-mode GUIs measure them.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct GUIButton {
    Rect position;
    std::string text;
};

class GUI {
public:
    // A button; true in the pass whose click lands inside it (each click presses one button).
    static bool Button(Rect position, const std::string& text);
    // A click for the next GUI pass.
    static void QueueClick(Vector2 point);
    // The buttons drawn in the last GUI pass (or in the current one, while it runs), in order.
    static const std::vector<GUIButton>& buttons();

    // The frame's pass (the engine calls these around every behaviour's OnGUI).
    static void BeginPass();
    static void EndPass();
};

}  // namespace engine
