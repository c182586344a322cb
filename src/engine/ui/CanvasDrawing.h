#pragma once
// The UI's pictures: draws the canvases seen on a target (the screen, or a render texture that
// cameras draw into) with the engine's painter. Each camera of the target, by depth, clears its
// viewport as its clear flags say and draws the canvases it sees; on the screen the overlay
// canvases come last. Canvases draw by sorting layer, sorting order, then their place in the
// hierarchy; the graphics of one sorting canvas by their drawing depth. Each graphic's mesh is
// drawn as its colour times its texture's pixels (a text glyph by glyph at the generator's
// places), inside its masks, times the alpha of its canvas groups, in grey levels through a
// grey material. Installed as ScreenDrawing's drawer by Engine::Reset.
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Camera;
class GameObject;
class Graphic;
class Painter;
class RenderTexture;
class Text;
class Transform;

class CanvasDrawing {
public:
    static void Draw(const RenderTexture* target, Painter& painter);

    // The texts a drawing of the screen shows now, in drawing order: each with the box of its
    // glyphs on the screen (pixels, origin at the lower left), cut by its masks but not by the
    // screen's edges, so that a text laid out beyond the screen shows as such. Texts without a
    // drawn glyph, or masked away, are left out.
    struct DrawnText {
        const Text* text;
        Rect rect;
    };
    static std::vector<DrawnText> ScreenTexts();

    // The drawing of the screen step by step, for a check of what it shows: each camera's clear
    // (when it clears) and its scene, then the graphics it draws, then the overlays' graphics.
    // A graphic step holds the camera it is seen through (none for an overlay), its tint (alpha
    // times its canvas groups') and its masks' clip rectangles on the screen; only graphics that
    // are drawn at all are listed.
    struct ScreenStep {
        enum class Kind { Clear, Scene, Graphic };
        Kind kind = Kind::Graphic;
        const Camera* camera = nullptr;
        Graphic* graphic = nullptr;
        Color tint;
        std::vector<Rect> clips;
    };
    static std::vector<ScreenStep> ScreenOrder();
    // Where a point of a canvas's world lands on the screen, seen through `camera` (none: an
    // overlay, whose world units are pixels).
    static Vector2 ToScreen(const Camera* camera, Vector3 world);
    // The bounding rectangle on the screen of a rectangle in an object's space, seen so.
    static Rect ScreenRect(const Camera* camera, const Transform* t, const Rect& local);
    // The masks that clip a graphic as the drawing clips it, nearest first, each with the object
    // that holds it and its rectangle on the screen.
    struct MaskClip {
        const GameObject* object;
        Rect rect;
    };
    static std::vector<MaskClip> MasksAbove(const Graphic* g, const Camera* camera);
};

}  // namespace engine
