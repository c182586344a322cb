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

struct Item {
    Graphic* graphic;
    CanvasUpdate::DrawInfo info;
};

// Where a point of a canvas's world lands on its target, in pixels: world units are pixels for
// an overlay, otherwise the camera projects. A point not beyond the camera's near plane lands
// nowhere (a perspective camera would put one behind it on the screen, turned about its centre).
struct Projection {
    const Camera* camera = nullptr;
    Vector2 operator()(Vector3 world) const {
        if (!camera) return {world.x, world.y};
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    bool Lands(Vector3 world, Vector2& at) const {
        if (!camera) {
            at = {world.x, world.y};
            return true;
        }
        const Vector3 s = camera->WorldToScreenPoint(world);
        at = {s.x, s.y};
        return s.z >= camera->nearClipPlane();
    }
};

bool CanvasDrawingNameHas(const std::string& name, const char* word) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lower.find(word) != std::string::npos;
}

// Grey share of a material: a grey shader's _GrayAmount (1 when it has none), 0 for the others.
float GreyAmount(const Material* material) {
    if (!material || !material->shader()) return 0;
    const std::string& name = material->shader()->name();
    if (!CanvasDrawingNameHas(name, "gray") && !CanvasDrawingNameHas(name, "grey")) return 0;
    return material->HasProperty("_GrayAmount") ? material->GetFloat("_GrayAmount") : 1.0f;
}

// The bounding rectangle, on the target, of a rectangle in an object's space.
Rect ProjectedRect(const Transform* t, const Rect& local, const Projection& project) {
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0},
                                {local.xMin(), local.yMax(), 0},
                                {local.xMax(), local.yMax(), 0},
                                {local.xMax(), local.yMin(), 0}};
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
    std::vector<CanvasDrawing::MaskClip> masks;
    const auto* maskable = dynamic_cast<const MaskableGraphic*>(g);
    if (!maskable || !maskable->maskable()) return masks;
    for (const Transform* t = g->transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (t != g->transform()) {
            for (RectMask2D* m : go->GetComponents<RectMask2D>())
                if (m->isActiveAndEnabled()) masks.push_back({go, ProjectedRect(t, m->clipRect(), project)});
            for (Mask* m : go->GetComponents<Mask>())
                if (m->MaskEnabled())
                    if (const RectTransform* r = m->rectTransform()) masks.push_back({go, ProjectedRect(t, r->rect(), project)});
        }
        const Canvas* c = go->GetComponent<Canvas>();
        if (c && c->enabled() && (c->isRootCanvas() || c->overrideSorting())) break;
    }
    return masks;
}

// The same masks as clip rectangles.
std::vector<Rect> ClipsOf(const Graphic* g, const Projection& project) {
    std::vector<Rect> clips;
    for (const CanvasDrawing::MaskClip& m : MasksOf(g, project)) clips.push_back(m.rect);
    return clips;
}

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
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (s[i + k] & 0x3Fu);
        }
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
template <class F>
void ForEachGlyph(const Text& text, const std::vector<UIVertex>& verts, const Projection& project, F&& glyph) {
    const int produced = text.cachedTextGenerator().characterCountVisible();
    if (produced <= 0) return;
    const std::vector<uint32_t> cps = CodePoints(text.text());
    const Transform* t = text.transform();
    const size_t quads = verts.size() / 4;
    for (size_t q = 0; q < quads; ++q) {
        // Shadows and outlines put their copies of the quads before the text's own.
        const size_t index = q % static_cast<size_t>(produced);
        if (index >= cps.size()) continue;
        const uint32_t cp = cps[index];
        if (cp <= 0x20 || cp == 0x7F) continue;
        // The generator's quad: top left, top right, bottom right, bottom left.
        const UIVertex* v = &verts[q * 4];
        Painter::GlyphBox box;
        box.width = (v[1].position - v[0].position).magnitude();
        box.height = (v[3].position - v[0].position).magnitude();
        if (box.width <= 0.01f) continue;  // markup and other characters without width
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        Vector2 p[4];
        bool lands = true;
        for (size_t k = 0; k < 4; ++k) {
            lands = project.Lands(t->TransformPoint(v[k].position), p[k]) && lands;
            x0 = std::min(x0, p[k].x);
            y0 = std::min(y0, p[k].y);
            x1 = std::max(x1, p[k].x);
            y1 = std::max(y1, p[k].y);
        }
        if (!lands) continue;
        box.topLeft = p[0];
        box.topRight = p[1];
        box.bottomLeft = p[3];
        glyph(cp, box, Rect{x0, y0, x1 - x0, y1 - y0}, v[0].color);
    }
}

void DrawText(const Text& text, const std::vector<UIVertex>& verts, const Color& tint, const Projection& project,
              Painter& painter) {
    const FontStyle style = text.fontStyle();
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    // The face the generator measured with (TextGenerator's FaceOf).
    const FontFace* face = FontMeasure::Face(text.font() ? text.font()->name() : std::string(), bold, italic);
    ForEachGlyph(text, verts, project, [&](uint32_t cp, const Painter::GlyphBox& box, const Rect&, const Color32& color) {
        painter.DrawGlyph(face, cp, box, Times(color, tint));
    });
}

void DrawMesh(Graphic& g, const Color& tint, const Projection& project, Painter& painter) {
    const CanvasRenderer& cr = g.canvasRenderer();
    const std::vector<UIVertex>& verts = cr.vertices();
    const std::vector<int>& idx = cr.indices();
    const float grey = GreyAmount(cr.material() ? cr.material().get() : g.material().get());
    ScreenDrawing::TexelView texels;
    bool textured = false;
    const std::shared_ptr<Texture>& texture = cr.texture();
    if (texture && texture != std::static_pointer_cast<Texture>(Graphic::whiteTexture())) {
        if (texture->width() <= 0 || texture->height() <= 0) return;
        textured = ScreenDrawing::Texels(texture, texels);
    }
    const Transform* t = g.transform();
    Color32 lastTint{0, 0, 0, 0};
    bool haveTexture = false;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= static_cast<int>(verts.size()) || b >= static_cast<int>(verts.size()) ||
            c >= static_cast<int>(verts.size()))
            continue;
        const UIVertex* v[3] = {&verts[a], &verts[b], &verts[c]};
        Vector2 p[3];
        bool lands = true;
        for (int k = 0; k < 3; ++k) lands = project.Lands(t->TransformPoint(v[k]->position), p[k]) && lands;
        if (!lands) continue;
        if (!textured) {
            Color col = Times(v[0]->color, tint);
            if (grey > 0) col = Painter::Grey(col, grey);
            painter.FillTriangle(p[0], p[1], p[2], col);
            continue;
        }
        if (!haveTexture || !(v[0]->color == lastTint)) {
            painter.SetTexture(texels.pixels, texels.width, texels.height, Times(v[0]->color, tint), grey,
                               texture->filterMode() == FilterMode::Point);
            lastTint = v[0]->color;
            haveTexture = true;
        }
        const Vector2 uv[3] = {{v[0]->uv0.x, v[0]->uv0.y}, {v[1]->uv0.x, v[1]->uv0.y}, {v[2]->uv0.x, v[2]->uv0.y}};
        painter.DrawTexturedTriangle(p, uv);
    }
}

// Whether a graphic is drawn at all, and its tint (the canvas renderer's colour, the alpha times
// the canvas groups').
bool Drawn(Graphic& g, Color& tint) {
    CanvasRenderer& cr = g.canvasRenderer();
    if (cr.cull || cr.vertexCount() == 0) return false;
    if (const auto* m = dynamic_cast<const MaskableGraphic*>(&g); m && m->maskable() && m->IsClippedByRectMask()) return false;
    if (const Mask* own = g.GetComponent<Mask>(); own && own->MaskEnabled() && !own->showMaskGraphic()) return false;
    tint = cr.GetColor();
    tint.a *= cr.GetInheritedAlpha();
    return tint.a > 0;
}

void DrawGraphic(Graphic& g, const Projection& project, Painter& painter) {
    CanvasRenderer& cr = g.canvasRenderer();
    Color tint;
    if (!Drawn(g, tint)) return;
    const std::vector<Rect> clips = ClipsOf(&g, project);
    for (const Rect& r : clips) painter.PushClip(r);
    if (const auto* text = dynamic_cast<const Text*>(&g)) DrawText(*text, cr.vertices(), tint, project, painter);
    else DrawMesh(g, tint, project, painter);
    for (size_t i = 0; i < clips.size(); ++i) painter.PopClip();
}

// The camera a canvas is seen through: none for an overlay (or a camera canvas without camera).
const Camera* CameraOf(const Canvas* root, bool& worldSpace) {
    worldSpace = root->renderMode() == RenderMode::WorldSpace;
    if (root->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera();
}

// The graphics of the sorting canvases that `camera` sees (none: the overlays), in drawing order.
std::vector<const Item*> Chosen(const Camera* camera, const std::vector<Item>& items) {
    std::vector<const Item*> chosen;
    for (const Item& it : items) {
        const Canvas* canvas = it.graphic->canvas();
        if (!canvas) continue;
        const Canvas* root = canvas->rootCanvas();
        bool worldSpace = false;
        const Camera* seen = CameraOf(root, worldSpace);
        if (!camera) {
            if (seen || worldSpace) continue;
        } else {
            if (worldSpace ? false : seen != camera) continue;
            // As a camera draws a canvas whole: by its root canvas's layer, whatever its children's.
            if (!camera->SeesLayer(root->gameObject()->layer())) continue;
        }
        chosen.push_back(&it);
    }
    auto key = [](const Item* it) {
        const Canvas* s = it->info.sortingCanvas;
        return std::make_tuple(s->effectiveSortingLayer(), s->effectiveSortingOrder(), it->info.rank, it->info.depth);
    };
    std::stable_sort(chosen.begin(), chosen.end(), [&](const Item* a, const Item* b) { return key(a) < key(b); });
    return chosen;
}

void DrawCanvases(const Camera* camera, const std::vector<Item>& items, Painter& painter) {
    const Projection project{camera};
    for (const Item* it : Chosen(camera, items)) DrawGraphic(*it->graphic, project, painter);
}

std::vector<Item> DrawnItems() {
    std::vector<Item> items;
    for (Graphic* g : Graphic::allGraphics()) {
        if (!g->IsAlive() || !g->isActiveAndEnabled()) continue;
        CanvasUpdate::DrawInfo info;
        if (!CanvasUpdate::DrawInfoOf(g, info) || !info.sortingCanvas) continue;
        items.push_back({g, info});
    }
    return items;
}

// The texts `camera` (none: the overlays) draws, each with its glyphs' box within its masks.
void ListTexts(const Camera* camera, const std::vector<Item>& items, std::vector<CanvasDrawing::DrawnText>& out) {
    const Projection project{camera};
    for (const Item* it : Chosen(camera, items)) {
        const auto* text = dynamic_cast<const Text*>(it->graphic);
        Color tint;
        if (!text || !Drawn(*it->graphic, tint)) continue;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        ForEachGlyph(*text, it->graphic->canvasRenderer().vertices(), project,
                     [&](uint32_t, const Painter::GlyphBox&, const Rect& box, const Color32&) {
            x0 = std::min(x0, box.x);
            y0 = std::min(y0, box.y);
            x1 = std::max(x1, box.xMax());
            y1 = std::max(y1, box.yMax());
        });
        for (const Rect& clip : ClipsOf(it->graphic, project)) {
            x0 = std::max(x0, clip.x);
            y0 = std::max(y0, clip.y);
            x1 = std::min(x1, clip.xMax());
            y1 = std::min(y1, clip.yMax());
        }
        if (x1 <= x0 || y1 <= y0) continue;  // no glyph, or masked away
        out.push_back({text, {x0, y0, x1 - x0, y1 - y0}});
    }
}

}  // namespace

std::vector<CanvasDrawing::DrawnText> CanvasDrawing::ScreenTexts() {
    const std::vector<Item> items = DrawnItems();
    std::vector<DrawnText> out;
    for (Camera* camera : Camera::allCameras())
        if (!camera->targetTexture()) ListTexts(camera, items, out);
    ListTexts(nullptr, items, out);
    return out;
}

std::vector<CanvasDrawing::ScreenStep> CanvasDrawing::ScreenOrder() {
    const std::vector<Item> items = DrawnItems();
    std::vector<ScreenStep> out;
    auto graphics = [&](const Camera* camera) {
        const Projection project{camera};
        for (const Item* it : Chosen(camera, items)) {
            Color tint;
            if (!Drawn(*it->graphic, tint)) continue;
            out.push_back({ScreenStep::Kind::Graphic, camera, it->graphic, tint, ClipsOf(it->graphic, project)});
        }
    };
    for (Camera* camera : Camera::allCameras()) {
        if (camera->targetTexture()) continue;
        if (camera->clearFlags() == CameraClearFlags::SolidColor || camera->clearFlags() == CameraClearFlags::Skybox)
            out.push_back({ScreenStep::Kind::Clear, camera, nullptr, camera->backgroundColor(), {camera->pixelRect()}});
        out.push_back({ScreenStep::Kind::Scene, camera, nullptr, Color::white(), {camera->pixelRect()}});
        graphics(camera);
    }
    graphics(nullptr);
    return out;
}

Vector2 CanvasDrawing::ToScreen(const Camera* camera, Vector3 world) { return Projection{camera}(world); }

Rect CanvasDrawing::ScreenRect(const Camera* camera, const Transform* t, const Rect& local) {
    return ProjectedRect(t, local, Projection{camera});
}

std::vector<CanvasDrawing::MaskClip> CanvasDrawing::MasksAbove(const Graphic* g, const Camera* camera) {
    return MasksOf(g, Projection{camera});
}

void CanvasDrawing::Draw(const RenderTexture* target, Painter& painter) {
    const std::vector<Item> items = DrawnItems();
    for (Camera* camera : Camera::allCameras()) {
        if (camera->targetTexture().get() != target) continue;
        if (camera->clearFlags() == CameraClearFlags::SolidColor || camera->clearFlags() == CameraClearFlags::Skybox) {
            Color clear = camera->backgroundColor();
            if (!target) clear.a = 1;  // the screen shows no transparency
            const Rect r = camera->pixelRect();
            painter.PushClip(r);
            painter.Clear(clear);
            painter.PopClip();
        }
        painter.PushClip(camera->pixelRect());
        SceneDrawing::Draw(*camera, painter);
        DrawCanvases(camera, items, painter);
        painter.PopClip();
    }
    if (!target) DrawCanvases(nullptr, items, painter);
}

}  // namespace engine
