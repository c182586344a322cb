#pragma once
// The UI's pictures: draws the canvases seen on a target (the screen, or a render texture that
// cameras draw into) with the engine's painter. Each camera of the target, by depth, clears its
// viewport as its clear flags say and draws the canvases it sees; on the screen the overlay
// canvases come last. Canvases draw by sorting layer, sorting order, then their place in the
// hierarchy; the graphics of one sorting canvas by their drawing depth. Each graphic's mesh is
// drawn as its colour times its texture's pixels (a text glyph by glyph at the generator's
// places), inside its masks, times the alpha of its canvas groups, in grey levels through a
// grey material. Installed as ScreenDrawing's drawer by Engine::Reset.
namespace engine {

class Painter;
class RenderTexture;

class CanvasDrawing {
public:
    static void Draw(const RenderTexture* target, Painter& painter);
};

}  // namespace engine
