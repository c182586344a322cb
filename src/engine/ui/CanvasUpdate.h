#pragma once
// Internal: the UI's end-of-frame work (root canvas placement, layout rebuilds, mesh rebuilds) and
// the drawing order of graphics. Not for game code.
namespace engine {

class Canvas;
class Graphic;

class CanvasUpdate {
public:
    // Runs at the end of every frame, after the queued destructions.
    static void Perform();
    static void Reset();

    struct DrawInfo {
        const Canvas* sortingCanvas = nullptr;
        int rank = -1;   // place of the sorting canvas in the scene's drawing order
        int depth = -1;  // place of the graphic among those of its sorting canvas
    };
    // False when the graphic is not drawn (no canvas, not active).
    static bool DrawInfoOf(const Graphic* graphic, DrawInfo& out);
    static int RankOf(const Canvas* sortingCanvas);
    // The hierarchy, an activity or a canvas changed: the drawing order is worked out again.
    static void Invalidate();
};

}  // namespace engine
