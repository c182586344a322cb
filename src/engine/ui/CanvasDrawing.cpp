/*
 * Turns the graphics on enabled canvases into an ordered list of drawing steps and then plays that
 * list to the painter. Steps gathers the drawn graphics once; for each camera of the target
 * GraphicSteps filters and sorts them through Chosen, then projects their vertices, glyphs and
 * masks to target pixels. Paint works from that stored geometry and projects no graphic again, so
 * ScreenTexts can report the places that are painted. Vertices are taken as the canvas renderers
 * hold them at the time of the call. Steps keep plain pointers to cameras and graphics, so a list
 * must be used before those objects are destroyed.
 */
#include "engine/ui/CanvasDrawing.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "engine/rendering/Camera.h"
#include "engine/rendering/FontMeasure.h"
#include "engine/rendering/Painter.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SceneDrawing.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

using Step = CanvasDrawing::ScreenStep;

// Holds plain pointers gathered by DrawnItems; a list of these serves one call of Steps and is not
// kept afterwards.
struct Item {
    Graphic* graphic;
    CanvasUpdate::DrawInfo info;
    const Canvas* root;  // the root canvas it is drawn with, looked up once for every camera
};

// Where a point of a canvas's world lands on its target, in pixels: world units are pixels for
// an overlay, otherwise the camera projects. A point not beyond the camera's near plane lands
// nowhere (a perspective camera would put one behind it on the screen, turned about its centre).
struct Projection {
    // The map and the near plane are read once here, so a camera moved afterwards needs a new
    // Projection.
    explicit Projection(const Camera* c) : camera(c) {
        if (camera) {
            map = camera->WorldToScreenMap();
            nearPlane = camera->nearClipPlane();
        }
    }
    const Camera* camera = nullptr;
    Camera::WorldToScreen map;
    float nearPlane = 0;
    // Projects without the near-plane test; mask and other rectangles go through here, while
    // glyphs and triangles use Lands.
    Vector2 operator()(Vector3 world) const {
        if (!camera) return {world.x, world.y};
        const Vector3 s = map(world);
        return {s.x, s.y};
    }
    // Fills `at` even when it returns false, so callers can go through all corners first and
    // decide afterwards. A depth equal to the near plane lands: with nearPlane 0.3, 0.3 passes and
    // 0.29 does not.
    bool Lands(Vector3 world, Vector2& at) const {
        if (!camera) {
            at = {world.x, world.y};
            return true;
        }
        const Vector3 s = map(world);
        at = {s.x, s.y};
        return s.z >= nearPlane;
    }
};

// Where the points of an object's space land in the world: the composition of the placements up
// its parents (each a rotation of its scaled point plus its position), worked out once per
// graphic rather than up the parents for each of its vertices.
struct WorldMap {
    // x, y and z are where the three unit axes end up, with scale and rotation included. Linear
    // leaves out the origin and so suits directions, while the call operator is for points.
    Vector3 origin, x, y, z;
    Vector3 Linear(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vector3 operator()(Vector3 p) const { return origin + Linear(p); }
};

// Recurses to the topmost parent, where a null transform gives the identity. Without rotation, a
// parent at x = 10 with scale 2 and a child at local x = 3 with scale 1 give origin x = 10 + 2 * 3
// = 16 and an x axis of (2, 0, 0).
WorldMap WorldMapOf(const Transform* t) {
    if (!t) return {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const WorldMap parent = WorldMapOf(t->parent());
    const Quaternion r = t->localRotation();
    const Vector3 s = t->localScale();
    // The position is a point and takes the parent's full map, but the axes go through Linear;
    // otherwise the parent's origin would be added again into each axis.
    return {parent(t->localPosition()), parent.Linear(r * Vector3{s.x, 0, 0}), parent.Linear(r * Vector3{0, s.y, 0}),
            parent.Linear(r * Vector3{0, 0, s.z})};
}

// Only the name is lowered, so `word` must be given in lower case. The lambda takes unsigned char
// because std::tolower is undefined for negative values other than EOF.
bool CanvasDrawingNameHas(const std::string& name, const char* word) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lower.find(word) != std::string::npos;
}

// Grey share of a material: a grey shader's _GrayAmount (1 when it has none), 0 for the others.
float GreyAmount(const Material* material) {
    // No material or no shader counts as full colour.
    if (!material || !material->shader()) return 0;
    const std::string& name = material->shader()->name();
    if (!CanvasDrawingNameHas(name, "gray") && !CanvasDrawingNameHas(name, "grey")) return 0;
    return material->HasProperty("_GrayAmount") ? material->GetFloat("_GrayAmount") : 1.0f;
}

// The bounding rectangle, on the target, of a rectangle in an object's space.
Rect ProjectedRect(const Transform* t, const Rect& local, const Projection& project) {
    // All four corners are projected because a rotated or tilted rectangle can have its extremes
    // at any of them.
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0},
                                {local.xMin(), local.yMax(), 0},
                                {local.xMax(), local.yMax(), 0},
                                {local.xMax(), local.yMin(), 0}};
    // Starts with the bounds inside out, so the first corner replaces all four values.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        const Vector2 p = project(t->TransformPoint(c));
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The masks above a graphic (on its ancestors, as for IsClippedByRectMask), up to the first
// canvas that sorts on its own, each with the object that holds it.
std::vector<CanvasDrawing::MaskClip> MasksOf(const Graphic* g, const Projection& project) {
    // The list is empty for a graphic that is not maskable. Otherwise nearer ancestors come first
    // and, on one object, rectangle masks come before Mask components.
    std::vector<CanvasDrawing::MaskClip> masks;
    const auto* maskable = dynamic_cast<const MaskableGraphic*>(g);
    if (!maskable || !maskable->maskable()) return masks;
    // Starts at the graphic's own object, whose masks are skipped but whose canvas may already end
    // the walk.
    for (const Transform* t = g->transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (t != g->transform()) {
            for (RectMask2D* m : go->GetComponents<RectMask2D>())
                if (m->isActiveAndEnabled()) masks.push_back({go, ProjectedRect(t, m->clipRect(), project)});
            for (Mask* m : go->GetComponents<Mask>())
                if (m->MaskEnabled())
                    if (const RectTransform* r = m->rectTransform()) masks.push_back({go, ProjectedRect(t, r->rect(), project)});
        }
        // Tested after the masks of the same object were added, so a mask sitting on the sorting
        // canvas itself still clips. A nested canvas that does not override sorting lets the walk
        // go on to masks above it.
        const Canvas* c = go->GetComponent<Canvas>();
        if (c && c->enabled() && (c->isRootCanvas() || c->overrideSorting())) break;
    }
    return masks;
}

// Multiplies channel by channel, so an alpha of one half under a tint alpha of one half becomes
// one quarter.
Color Times(const Color32& v, const Color& tint) {
    const Color c = v.ToColor();
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// Code points of a text as the generator counts them (a broken byte is one character).
std::vector<uint32_t> CodePoints(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        // The leading bits give the length of the sequence: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0x80 matches no case and gets 0, which marks it as broken.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
        // The length is checked against the end before the loop reads ahead, so a sequence cut off
        // at the end of the text never reads past it.
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            // Each continuation byte adds six bits: for C3 A9, 3 shifted by six is 192, plus 0x29
            // makes 0xE9.
            cp = (cp << 6) | (s[i + k] & 0x3Fu);
        }
        // Skips just one byte, so the next byte is decoded afresh: C3 41 yields 0xFFFD and then
        // the letter A. The count must agree with the generator's, since GlyphsOf finds characters
        // by index.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// Each character of a text drawn with a glyph, with its box on the target (where its corners land)
// and that box's bounds; one with a corner that lands nowhere is left out.
std::vector<CanvasDrawing::Glyph> GlyphsOf(const Text& text, const Color& tint, const Projection& project, int& unlanded) {
    std::vector<CanvasDrawing::Glyph> out;
    const int produced = text.cachedTextGenerator().characterCountVisible();
    // Also protects the modulo by `produced` further down from a division by zero.
    if (produced <= 0) return out;
    const std::vector<UIVertex>& verts = text.canvasRenderer().vertices();
    const std::vector<uint32_t> cps = CodePoints(text.text());
    const WorldMap world = WorldMapOf(text.transform());
    // Four vertices make one character's quad. With 3 characters and one shadow there are 6 quads,
    // so firstOwn is 3: quads 0 to 2 are the shadow's and 3 to 5 the text's own.
    const size_t quads = verts.size() / 4;
    // Shadows and outlines put their copies of the quads before the text's own.
    const size_t firstOwn = quads >= static_cast<size_t>(produced) ? quads - static_cast<size_t>(produced) : 0;
    for (size_t q = 0; q < quads; ++q) {
        // Every copy repeats the whole run of characters, so the remainder names the character:
        // with 3 produced, quad 4 belongs to character 1.
        const size_t index = q % static_cast<size_t>(produced);
        if (index >= cps.size()) continue;
        const uint32_t cp = cps[index];
        // Spaces, control characters and delete have nothing to draw.
        if (cp <= 0x20 || cp == 0x7F) continue;
        // The generator's quad: top left, top right, bottom right, bottom left.
        const UIVertex* v = &verts[q * 4];
        CanvasDrawing::Glyph glyph;
        // Width and height are measured between the vertices in the text's own space, while the
        // corners stored further down are target pixels.
        glyph.box.width = (v[1].position - v[0].position).magnitude();
        glyph.box.height = (v[3].position - v[0].position).magnitude();
        // Done before the landing test, so characters without width are not counted in `unlanded`.
        if (glyph.box.width <= 0.01f) continue;  // markup and other characters without width
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        Vector2 p[4];
        bool lands = true;
        for (size_t k = 0; k < 4; ++k) {
            // Lands stands before the && so that it still runs, and fills p[k], after an earlier
            // corner has failed.
            lands = project.Lands(world(v[k].position), p[k]) && lands;
            x0 = std::min(x0, p[k].x);
            y0 = std::min(y0, p[k].y);
            x1 = std::max(x1, p[k].x);
            y1 = std::max(y1, p[k].y);
        }
        if (!lands) {
            // Only the text's own glyphs count; a lost shadow or outline copy is dropped without a
            // count.
            unlanded += q >= firstOwn ? 1 : 0;
            continue;
        }
        glyph.codePoint = cp;
        glyph.index = static_cast<int>(index);
        glyph.own = q >= firstOwn;
        // Three corners fix the box for the painter; the bottom right one, p[2], enters only the
        // bounds.
        glyph.box.topLeft = p[0];
        glyph.box.topRight = p[1];
        glyph.box.bottomLeft = p[3];
        glyph.bounds = Rect{x0, y0, x1 - x0, y1 - y0};
        // The quad's first vertex colours the whole glyph, so differing colours at the other
        // corners are not used.
        glyph.color = Times(v[0].color, tint);
        out.push_back(glyph);
    }
    return out;
}

// A mesh's triangles that land, and the texture they sample.
void MeshOf(Graphic& g, Step& step, const Projection& project) {
    const CanvasRenderer& cr = g.canvasRenderer();
    const std::vector<UIVertex>& verts = cr.vertices();
    const std::vector<int>& idx = cr.indices();
    // The material set on the canvas renderer goes before the graphic's own.
    step.grey = GreyAmount(cr.material() ? cr.material().get() : g.material().get());
    const std::shared_ptr<Texture>& texture = cr.texture();
    // The shared white texture is treated as no texture: white times a colour is that colour, so a
    // plain fill gives the same picture without sampling.
    if (texture && texture != std::static_pointer_cast<Texture>(Graphic::whiteTexture())) {
        step.texture = texture;
        step.nearest = texture->filterMode() == FilterMode::Point;
    }
    const WorldMap world = WorldMapOf(g.transform());
    step.triangles.reserve(idx.size() / 3);
    // Written as i + 2 < size because size - 2 would wrap round on an empty list. Left-over
    // indices are ignored: 7 indices make two triangles.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        // A triangle naming a vertex that does not exist is skipped and, unlike one that fails to
        // land, is not counted.
        if (a < 0 || b < 0 || c < 0 || a >= static_cast<int>(verts.size()) || b >= static_cast<int>(verts.size()) ||
            c >= static_cast<int>(verts.size()))
            continue;
        const UIVertex* v[3] = {&verts[a], &verts[b], &verts[c]};
        CanvasDrawing::Triangle tri;
        bool lands = true;
        for (int k = 0; k < 3; ++k) {
            lands = project.Lands(world(v[k]->position), tri.points[k]) && lands;
            tri.uvs[k] = {v[k]->uv0.x, v[k]->uv0.y};
        }
        if (!lands) {
            // A triangle crossing the near plane is dropped whole rather than cut at it.
            ++step.unlanded;
            continue;
        }
        // Reads step.tint, which GraphicSteps has had Drawn fill in before calling here.
        tri.color = Times(v[0]->color, step.tint);
        step.triangles.push_back(tri);
    }
}

// Whether a graphic is drawn at all (or culled by a rectangle mask: `painted` false), and its tint
// (the canvas renderer's colour, the alpha times the canvas groups').
bool Drawn(Graphic& g, Color& tint, bool& painted) {
    // A false result means no step at all, and `painted` is then left untouched. A culled graphic
    // returns true with `painted` false, so that it is still listed with its geometry.
    CanvasRenderer& cr = g.canvasRenderer();
    if (cr.vertexCount() == 0) return false;
    // A mask may hide the graphic that shapes it; the graphic then gets no step, though MasksOf
    // still clips the graphics below it.
    if (const Mask* own = g.GetComponent<Mask>(); own && own->MaskEnabled() && !own->showMaskGraphic()) return false;
    tint = cr.GetColor();
    tint.a *= cr.GetInheritedAlpha();
    // Tested after the group alpha is multiplied in, so a graphic faded out by its groups gets no
    // step either.
    if (tint.a <= 0) return false;
    const auto* m = dynamic_cast<const MaskableGraphic*>(&g);
    painted = !cr.cull && !(m && m->maskable() && m->IsClippedByRectMask());
    return true;
}

// The flag is needed because a null camera alone is ambiguous: a camera canvas without a camera
// counts as an overlay, but a world space canvas without one does not.
const Camera* CameraOfRoot(const Canvas* root, bool& worldSpace) {
    worldSpace = root->renderMode() == RenderMode::WorldSpace;
    if (root->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera();
}

// The graphics of the sorting canvases that `camera` sees (none: the overlays), in drawing order.
std::vector<const Item*> Chosen(const Camera* camera, const std::vector<Item>& items) {
    std::vector<const Item*> chosen;
    for (const Item& it : items) {
        const Canvas* root = it.root;
        if (!root) continue;
        bool worldSpace = false;
        const Camera* seen = CameraOfRoot(root, worldSpace);
        if (!camera) {
            // The overlay pass keeps only roots with neither a camera nor world space.
            if (seen || worldSpace) continue;
        } else {
            // A world space canvas is open to every camera, whatever its own worldCamera is; a
            // camera canvas goes only to the camera it names.
            if (worldSpace ? false : seen != camera) continue;
            // As a camera draws a canvas whole: by its root canvas's layer, whatever its children's.
            if (!camera->SeesLayer(root->gameObject()->layer())) continue;
        }
        chosen.push_back(&it);
    }
    auto key = [](const Item* it) {
        // Tuples compare from left to right, so the layer decides before the order: layer 0 with
        // order 5 is drawn before layer 1 with order -3. sortingCanvas is not null here, as
        // DrawnItems left such graphics out.
        const Canvas* s = it->info.sortingCanvas;
        return std::make_tuple(s->effectiveSortingLayer(), s->effectiveSortingOrder(), it->info.rank, it->info.depth);
    };
    // Being stable, the sort keeps graphics with equal keys in the order of allGraphics, so ties
    // do not change places between drawings.
    std::stable_sort(chosen.begin(), chosen.end(), [&](const Item* a, const Item* b) { return key(a) < key(b); });
    return chosen;
}

// Does the work that does not depend on a camera once, before the passes over the cameras.
std::vector<Item> DrawnItems() {
    std::vector<Item> items;
    for (Graphic* g : Graphic::allGraphics()) {
        if (!g->IsAlive() || !g->isActiveAndEnabled()) continue;
        CanvasUpdate::DrawInfo info;
        if (!CanvasUpdate::DrawInfoOf(g, info) || !info.sortingCanvas) continue;
        const Canvas* canvas = g->canvas();
        // A graphic without a canvas gets a null root, and Chosen then passes over it.
        items.push_back({g, info, canvas ? canvas->rootCanvas() : nullptr});
    }
    return items;
}

// The steps of the graphics `camera` (none: the overlays) draws, after `viewport` (the camera's).
void GraphicSteps(const Camera* camera, const Rect* viewport, const std::vector<Item>& items, std::vector<Step>& out) {
    // One projection serves the whole pass, so masks and geometry are mapped alike.
    const Projection project(camera);
    for (const Item* it : Chosen(camera, items)) {
        Graphic& g = *it->graphic;
        Step step;
        bool painted = true;
        // Must come first: it sets step.tint, which both GlyphsOf and MeshOf multiply into their
        // colours.
        if (!Drawn(g, step.tint, painted)) continue;
        step.kind = Step::Kind::Graphic;
        step.camera = camera;
        step.graphic = &g;
        step.painted = painted;
        step.masks = MasksOf(&g, project);
        // The viewport goes into `clips` but not into `masks`, which lets ScreenTexts cut by the
        // masks alone.
        if (viewport) step.clips.push_back(*viewport);
        for (const CanvasDrawing::MaskClip& m : step.masks) step.clips.push_back(m.rect);
        if (const auto* text = dynamic_cast<const Text*>(&g)) {
            step.isText = true;
            const FontStyle style = text->fontStyle();
            const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
            const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
            // The face the generator measured with (TextGenerator's FaceOf).
            step.face = FontMeasure::Face(text->font() ? text->font()->name() : std::string(), bold, italic);
            // The tint is already in each glyph's colour, so Paint must not apply it again.
            step.glyphs = GlyphsOf(*text, step.tint, project, step.unlanded);
        } else {
            MeshOf(g, step, project);
        }
        out.push_back(std::move(step));
    }
}

// Draws one step's triangles in mesh order. A texture that is empty or cannot be read ends the
// step without drawing anything, rather than falling back to plain colours.
void PaintMesh(const Step& step, Painter& painter) {
    ScreenDrawing::TexelView texels;
    if (step.texture) {
        if (step.texture->width() <= 0 || step.texture->height() <= 0) return;
        if (!ScreenDrawing::Texels(step.texture, texels)) return;
    }
    // Negative channels stand for no texture set yet, so that the first triangle sets it.
    Color lastColor{-1, -1, -1, -1};
    for (const CanvasDrawing::Triangle& tri : step.triangles) {
        if (!step.texture) {
            painter.FillTriangle(tri.points[0], tri.points[1], tri.points[2],
                                 step.grey > 0 ? Painter::Grey(tri.color, step.grey) : tri.color);
            continue;
        }
        // The painter takes the colour together with the texture, so the texture is set again only
        // when the colour changes; a run of triangles of one colour needs a single call.
        if (!(tri.color == lastColor)) {
            painter.SetTexture(texels.pixels, texels.width, texels.height, tri.color, step.grey, step.nearest);
            lastColor = tri.color;
        }
        painter.DrawTexturedTriangle(tri.points, tri.uvs);
    }
}

}  // namespace

// For each camera the steps go clear, scene, canvases, so its canvases cover its scene and a later
// camera paints over an earlier one.
std::vector<CanvasDrawing::ScreenStep> CanvasDrawing::Steps(const RenderTexture* target) {
    const std::vector<Item> items = DrawnItems();
    std::vector<Step> out;
    for (Camera* camera : Camera::allCameras()) {
        // A null target matches the cameras without a target texture, which are those of the
        // screen.
        if (camera->targetTexture().get() != target) continue;
        const Rect viewport = camera->pixelRect();
        // Both flags fill the viewport with the plain background colour in this step; under other
        // flags what was drawn before stays.
        if (camera->clearFlags() == CameraClearFlags::SolidColor || camera->clearFlags() == CameraClearFlags::Skybox) {
            Step clear;
            clear.kind = Step::Kind::Clear;
            clear.camera = camera;
            clear.tint = camera->backgroundColor();
            if (!target) clear.tint.a = 1;  // the screen shows no transparency
            clear.clips = {viewport};
            out.push_back(std::move(clear));
        }
        Step scene;
        scene.kind = Step::Kind::Scene;
        scene.camera = camera;
        scene.tint = Color::white();
        scene.clips = {viewport};
        out.push_back(std::move(scene));
        GraphicSteps(camera, &viewport, items, out);
    }
    // Overlays belong to the screen alone and follow all its cameras, so a render texture never
    // receives them.
    if (!target) GraphicSteps(nullptr, nullptr, items, out);
    return out;
}

std::vector<CanvasDrawing::ScreenStep> CanvasDrawing::ScreenOrder() { return Steps(nullptr); }

void CanvasDrawing::Paint(const std::vector<ScreenStep>& steps, Painter& painter) {
    for (const Step& step : steps) {
        // Leaves before any clip is pushed, so the pushes and pops stay balanced.
        if (step.kind == Step::Kind::Graphic && !step.painted) continue;
        for (const Rect& r : step.clips) painter.PushClip(r);
        switch (step.kind) {
            case Step::Kind::Clear:
                painter.Clear(step.tint);
                break;
            case Step::Kind::Scene:
                // The one step that is worked out while painting: the scene is read from the
                // camera now, so the camera must still exist.
                SceneDrawing::Draw(*step.camera, painter);
                break;
            case Step::Kind::Graphic:
                if (step.isText) {
                    for (const Glyph& glyph : step.glyphs) painter.DrawGlyph(step.face, glyph.codePoint, glyph.box, glyph.color);
                } else {
                    PaintMesh(step, painter);
                }
                break;
        }
        // Pops as many clips as were pushed. An early return in PaintMesh leaves only that
        // function, so this still runs.
        for (size_t i = 0; i < step.clips.size(); ++i) painter.PopClip();
    }
}

void CanvasDrawing::Draw(const RenderTexture* target, Painter& painter) { Paint(Steps(target), painter); }

std::vector<CanvasDrawing::DrawnText> CanvasDrawing::ScreenTexts() {
    std::vector<DrawnText> out;
    for (const Step& step : ScreenOrder()) {
        if (step.kind != Step::Kind::Graphic || !step.isText || !step.painted) continue;
        // With no glyph these stay inside out, and the test at the end then drops the text, since
        // x1 is below x0.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Glyph& glyph : step.glyphs) {
            x0 = std::min(x0, glyph.bounds.x);
            y0 = std::min(y0, glyph.bounds.y);
            x1 = std::max(x1, glyph.bounds.xMax());
            y1 = std::max(y1, glyph.bounds.yMax());
        }
        // Intersects with each mask in turn: glyphs from 10 to 50 under a mask from 20 to 40 leave
        // 20 to 40.
        for (const MaskClip& mask : step.masks) {
            x0 = std::max(x0, mask.rect.x);
            y0 = std::max(y0, mask.rect.y);
            x1 = std::min(x1, mask.rect.xMax());
            y1 = std::min(y1, mask.rect.yMax());
        }
        if (x1 <= x0 || y1 <= y0) continue;  // no glyph, or masked away
        // The cast holds because isText is set only for a graphic that proved to be a Text.
        out.push_back({static_cast<const Text*>(step.graphic), {x0, y0, x1 - x0, y1 - y0}});
    }
    return out;
}

// A null result also covers a null graphic, one without a canvas and a world space canvas without
// a camera, so it does not by itself prove an overlay.
const Camera* CanvasDrawing::CameraOf(const Graphic* g) {
    const Canvas* canvas = g ? g->canvas() : nullptr;
    const Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root) return nullptr;
    bool worldSpace = false;
    return CameraOfRoot(root, worldSpace);
}

// The search includes the object itself and passes over disabled canvases; the first enabled one
// leads to the root, whose camera is returned.
const Camera* CanvasDrawing::CameraOf(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) {
            bool worldSpace = false;
            return CameraOfRoot(c->rootCanvas(), worldSpace);
        }
    return nullptr;
}

// Applies no near-plane test, so a point behind the camera still yields a position. Each call also
// builds a new Projection and reads the camera's map again.
Vector2 CanvasDrawing::ToScreen(const Camera* camera, Vector3 world) { return Projection(camera)(world); }

Rect CanvasDrawing::ScreenRect(const Camera* camera, const Transform* t, const Rect& local) {
    return ProjectedRect(t, local, Projection(camera));
}

// Goes through the same MasksOf as the steps, so with the same camera it gives the rectangles the
// drawing clips by.
std::vector<CanvasDrawing::MaskClip> CanvasDrawing::MasksAbove(const Graphic* g, const Camera* camera) {
    return MasksOf(g, Projection(camera));
}

}  // namespace engine
