#pragma once
// The UI's pictures: draws the canvases seen on a target (the screen, or a render texture that
// cameras draw into) with the engine's painter. Each camera of the target, by depth, clears its
// viewport as its clear flags say and draws the canvases it sees; on the screen the overlay
// canvases come last. Canvases draw by sorting layer, sorting order, then their place in the
// hierarchy; the graphics of one sorting canvas by their drawing depth. Each graphic's mesh is
// drawn as its colour times its texture's pixels (a text glyph by glyph at the generator's
// places), inside its masks, times the alpha of its canvas groups, in grey levels through a
// grey material. Installed as ScreenDrawing's drawer by Engine::Reset.
//
// A drawing is made in two halves: the steps (what is drawn where: each graphic's triangles or
// glyph boxes on the target, after the near-plane test, with its clips and texture), then the
// painting of those steps. The steps of the screen are handed out as they are painted, so that
// a check of what the screen shows reads the same geometry the painter drew.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/rendering/Painter.h"

namespace engine {

class Camera;
class GameObject;
class Graphic;
class RenderTexture;
class Text;
class Texture;
class Transform;
struct FontFace;

class CanvasDrawing {
public:
    static void Draw(const RenderTexture* target, Painter& painter);

    // A mask that clips a graphic: the object that holds it and its rectangle on the target.
    struct MaskClip {
        const GameObject* object;
        Rect rect;
    };
    // A triangle of a graphic's mesh on the target (pixels, origin at the lower left), its texture
    // coordinates, and its colour: its first vertex's times the step's tint.
    struct Triangle {
        Vector2 points[3];
        Vector2 uvs[3];
        Color color;
    };
    // A character of a text drawn with a glyph: its box as the painter maps the glyph into it, the
    // bounds of that box on the target, its colour (times the tint), its place among the text's
    // characters, and whether it is the text's own glyph (not a shadow's or outline's copy).
    struct Glyph {
        uint32_t codePoint = 0;
        int index = 0;
        bool own = true;
        Painter::GlyphBox box;
        Rect bounds;
        Color color;
    };
    // One step of a drawing: a camera's clear (when it clears), a camera's scene, or a graphic.
    struct ScreenStep {
        enum class Kind { Clear, Scene, Graphic };
        Kind kind = Kind::Graphic;
        const Camera* camera = nullptr;  // none for an overlay's graphic
        Graphic* graphic = nullptr;
        // A graphic's colour with its alpha times its canvas groups'; a clear's colour.
        Color tint;
        // False for a graphic that a rectangle mask culls: not painted, listed for where it lies.
        bool painted = true;
        // Every clip in force, in the order pushed: the camera's viewport (through a camera), then
        // the masks, nearest first.
        std::vector<Rect> clips;
        std::vector<MaskClip> masks;
        // A mesh: its triangles that land (each corner beyond the camera's near plane), and the
        // texture they sample (none: their colours alone; one whose texels cannot be read draws
        // nothing), sampled at the nearest texel or between texels, in grey levels by `grey`.
        std::vector<Triangle> triangles;
        std::shared_ptr<Texture> texture;
        bool nearest = false;
        float grey = 0;
        // A text: its glyphs that land, drawn with `face` (the face the generator measured).
        std::vector<Glyph> glyphs;
        const FontFace* face = nullptr;
        bool isText = false;
        // The triangles, or the text's own glyphs, left out for a corner not beyond the near plane.
        int unlanded = 0;
    };
    // The steps of the screen's drawing in order: each camera's clear and scene, then the graphics
    // it draws, then the overlays' graphics. Only graphics that are drawn at all are listed (and,
    // not painted, those a rectangle mask culls).
    static std::vector<ScreenStep> ScreenOrder();
    // The steps of a target's drawing (nullptr: the screen), and their painting.
    static std::vector<ScreenStep> Steps(const RenderTexture* target);
    static void Paint(const std::vector<ScreenStep>& steps, Painter& painter);

    // The texts a drawing of the screen shows now, in drawing order: each with the box of its
    // glyphs on the screen (pixels, origin at the lower left), cut by its masks but not by the
    // screen's edges, so that a text laid out beyond the screen shows as such. Texts without a
    // drawn glyph, or masked away, are left out.
    struct DrawnText {
        const Text* text;
        Rect rect;
    };
    static std::vector<DrawnText> ScreenTexts();

    // The camera a graphic's canvas is seen through: none for an overlay (or a camera canvas
    // without camera).
    static const Camera* CameraOf(const Graphic* g);
    // The same for any object on a canvas (that of the nearest canvas above it).
    static const Camera* CameraOf(const GameObject* go);
    // Where a point of a canvas's world lands on the screen, seen through `camera` (none: an
    // overlay, whose world units are pixels).
    static Vector2 ToScreen(const Camera* camera, Vector3 world);
    // The bounding rectangle on the screen of a rectangle in an object's space, seen so.
    static Rect ScreenRect(const Camera* camera, const Transform* t, const Rect& local);
    // The masks that clip a graphic as the drawing clips it, nearest first.
    static std::vector<MaskClip> MasksAbove(const Graphic* g, const Camera* camera);
};

}  // namespace engine
