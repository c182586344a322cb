#pragma once
// What the screen shows of a part of the scene, held against what that part holds: every text
// and picture under the given roots that is meant to be seen (active, enabled, a colour with
// alpha above 0, a text that is not empty, an image with a picture) is looked for in a drawing of
// the screen (CanvasDrawing::ScreenOrder), and each one the screen does not show is named with
// why: not on a canvas, nothing laid out, its canvas groups' alpha at 0, masked, off the screen or
// cut at its edge, a text cut by its own rectangle or a word broken across lines, or wholly
// covered by opaque graphics (or a camera's clear or 3D scene) drawn after it. A graphic that a
// scroll view has scrolled out of its viewport is not a fault: the player scrolls to it.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Graphic;

class DrawAudit {
public:
    struct Finding {
        const Graphic* graphic = nullptr;
        std::string path;  // from the scene's root, names joined by '/'
        std::string what;  // the text, or "picture NAME"
        std::string why;
    };
    struct Report {
        int texts = 0;     // texts meant to be seen, under the roots
        int pictures = 0;  // pictures meant to be seen
        int scrolledOut = 0;
        std::vector<Finding> faults;
    };
    static Report Check(const std::vector<const GameObject*>& roots);

    // A digest of what the UI holds to draw now (the graphics that are active, shown or not: their
    // texts, colours, pictures, alphas and places on the screen, to the pixel): the same while none
    // of it changes, so that a driver can wait for a screen to settle.
    static uint64_t Signature();
};

}  // namespace engine
