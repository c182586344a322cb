/*
 * Keeps a shared list of graphics, builds their meshes on demand, runs colour fades and answers
 * hit and clip tests. Setters only raise dirty flags; RebuildIfNeeded turns these into a Rebuild,
 * which fills the CanvasRenderer and lowers the flags. Enabling and disabling add and remove the
 * graphic from the list and invalidate CanvasUpdate, which supplies depth(). Fades write the
 * renderer's colour, not the graphic's own, so they need no new mesh.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Generation.h"
#include "engine/base/Time.h"
#include "engine/rendering/LoadedObjects.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Allocated once and not freed, so a graphic destroyed during program exit can still take itself
// off the list.
std::vector<Graphic*>& Registered() {
    static auto* all = new std::vector<Graphic*>;
    return *all;
}

struct Defaults {
    int generation = -1;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture2D> white;
};

// Builds the shared objects again when the generation differs from the stored one. Replacing the
// pointers drops only this cache's hold; a graphic that still has an older material keeps it
// alive.
Defaults& D() {
    static Defaults d;
    if (d.generation != Generation::current()) {
        d.generation = Generation::current();
        d.material = Material::Create(Shader::Find("UI/Default"));
        d.material->SetName("Default UI Material");
        d.white = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
        d.white->SetName("UnityWhite");
        std::vector<Color> px(16, Color::white());
        d.white->SetPixels(px);
    }
    return d;
}

// The last fade id given out, shared by all graphics. It is incremented before use, so ids start
// at 1 and 0 can mean "no fade".
int gNextFade = 0;

}  // namespace

float CanvasRenderer::GetInheritedAlpha() const { return CanvasGroup::GetInheritedAlpha(mOwner); }

Graphic::Graphic() = default;

Graphic::~Graphic() { Unregister(); }

const std::vector<Graphic*>& Graphic::allGraphics() { return Registered(); }

std::shared_ptr<Material> Graphic::defaultGraphicMaterial() { return D().material; }
std::shared_ptr<Texture2D> Graphic::whiteTexture() { return D().white; }

// The colour is written into the vertices by OnPopulateMesh, so a change needs a new mesh but
// leaves material and layout alone.
void Graphic::SetColor(const Color& color) {
    if (mColor == color) return;
    mColor = color;
    SetVerticesDirty();
}

// A destroyed material counts as none, even while this pointer still holds it.
std::shared_ptr<Material> Graphic::material() const {
    return mMaterial && mMaterial->IsAlive() ? mMaterial : defaultMaterial();
}

// Compares pointers, not contents: setting the same material again after editing it marks nothing
// dirty.
void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (mMaterial == material) return;
    mMaterial = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<Texture> Graphic::mainTexture() const { return whiteTexture(); }

// Starts at the graphic's own object and passes over disabled canvases, so the answer can change
// when one is switched. Nothing is cached; each call walks the parents.
Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        for (Canvas* c : go->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

RectTransform* Graphic::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

int Graphic::depth() const {
    CanvasUpdate::DrawInfo info;
    return CanvasUpdate::DrawInfoOf(this, info) ? info.depth : -1;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty() { mVerticesDirty = true; }
void Graphic::SetMaterialDirty() { mMaterialDirty = true; }

void Graphic::SetLayoutDirty() {
    if (RectTransform* r = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(r);
}

void Graphic::Rebuild() {
    // GetInheritedAlpha reads the owner, which is null until the first build.
    mRenderer.mOwner = gameObject();
    VertexHelper vh;
    if (rectTransform()) OnPopulateMesh(vh);
    if (GameObject* go = gameObject())
        for (const auto& c : go->components()) {
            if (!c->IsAlive()) continue;
            auto* modifier = dynamic_cast<IMeshModifier*>(c.get());
            if (!modifier) continue;
            // A disabled modifier is skipped; one that is not a Behaviour has no enabled state and
            // runs.
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
            modifier->ModifyMesh(vh);
        }
    vh.FillMesh(mRenderer.mVertices, mRenderer.mIndices);
    mRenderer.mMaterial = material();
    mRenderer.mTexture = mainTexture();
    ++mRenderer.mBuilds;
    // Its mesh counts as a loaded mesh, under its object's name, while it holds vertices.
    if (!mEverBuilt)
        LoadedObjects::Track(LoadedKind::Mesh, *this, [this](LoadedObjectInfo& out) {
            // Reads the renderer when asked, not when tracked, so after OnDisable clears the mesh
            // it reports nothing.
            const CanvasRenderer& built = mRenderer;
            const GameObject* go = gameObject();
            if (built.vertices().empty() || !go) return false;
            out.name = go->name();
            out.size = static_cast<int64_t>(built.vertices().size() * sizeof(UIVertex) +
                                            built.indices().size() * sizeof(int));
            return true;
        });
    // Lowered after the build, so marking the graphic dirty from OnPopulateMesh or a modifier does
    // not bring another build.
    mVerticesDirty = mMaterialDirty = false;
    mEverBuilt = true;
    if (RectTransform* r = rectTransform()) mBuiltRect = r->rect();
}

// The comparison catches a resize that marked nothing dirty. A material change alone also rebuilds
// the whole mesh.
void Graphic::RebuildIfNeeded() {
    RectTransform* r = rectTransform();
    if (mVerticesDirty || mMaterialDirty || !mEverBuilt || (r && !(r->rect() == mBuiltRect))) Rebuild();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = GetPixelAdjustedRect();
    Color32 c = Color32::FromColor(mColor);
    // Corners run from the minimum up, across and down; the two triangles share the diagonal 0-2.
    // A rectangle from (0, 0) to (10, 20) gives (0, 0), (0, 20), (10, 20), (10, 0).
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::ApplyFade(const Color& from, const Color& to, float t, int mode) {
    Color now = mRenderer.GetColor();
    auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    if (mode != 2) now = {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), now.a};
    if (mode != 1) now.a = lerp(from.a, to.a);
    mRenderer.SetColor(now);
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    int mode = useRGB && useAlpha ? 0 : (useRGB ? 1 : 2);  // 1: colour only, 2: alpha only
    Color from = mRenderer.GetColor();
    mFadeId = 0;  // ends a fade under way
    if (from == target) return;
    // Handling a duration of 0 here also keeps the division by `seconds` below from dividing by
    // zero.
    if (duration <= 0 || !gameObject() || !gameObject()->activeInHierarchy()) {
        ApplyFade(from, target, 1, mode);
        return;
    }
    int id = mFadeId = ++gNextFade;
    // Captures nothing: the lambda object is gone once this method returns, while its parameters
    // live on in the coroutine.
    auto run = [](Graphic* self, int fadeId, Color a, Color b, float seconds, bool real, int how) -> Routine {
        float elapsed = 0;
        while (self->mFadeId == fadeId) {
            co_await NextFrame();
            // A new fade or OnDisable may have changed the id during the wait; checking again
            // stops the old fade from overwriting the colour.
            if (self->mFadeId != fadeId) co_return;
            elapsed += real ? Time::unscaledDeltaTime() : Time::deltaTime();
            // With 0.5 seconds and frames of 0.2, t is 0.4, 0.8 and then 1.2 clamped to 1, which
            // ends on the target.
            float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
            self->ApplyFade(a, b, t, how);
            if (t >= 1) {
                self->mFadeId = 0;
                co_return;
            }
        }
    };
    StartCoroutine(run(this, id, from, target, duration, ignoreTimeScale, mode));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = mRenderer.GetColor();
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true, false);
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject()->components()) {
            if (!c->IsAlive()) continue;
            // Only noted here; the walk ends after this object's remaining components, so filters
            // beside the canvas still count.
            if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->enabled() && cv->overrideSorting()) stop = true;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
            if (!filter) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
                if (ignoreParentGroups) continue;
                // The group that sets this is still asked itself. Canvas groups met later are
                // skipped, but other filters are not.
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (stop) break;
    }
    return true;
}

Rect Graphic::GetPixelAdjustedRect() const {
    RectTransform* r = rectTransform();
    if (!r) return {};
    Rect rect = r->rect();
    Canvas* c = canvas();
    if (!c || !c->pixelPerfect() || c->renderMode() == RenderMode::WorldSpace || c->scaleFactor() == 0) return rect;
    // The corners are snapped separately, so the size can change: at scale 1, x from 0.4 to 10.6
    // becomes 0 to 11.
    Vector2 min = PixelAdjustPoint(rect.min());
    Vector2 max = PixelAdjustPoint(rect.max());
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// At scale 2, 10.3 becomes 20.6 pixels, rounds to 21 and returns as 10.5. A scale of 0 returns the
// point unchanged, as it could not be divided by.
Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
    Canvas* c = canvas();
    if (!c || !c->pixelPerfect() || c->renderMode() == RenderMode::WorldSpace) return point;
    float s = c->scaleFactor();
    if (s == 0) return point;
    // Snapped in the graphic's own space, scaled to screen pixels.
    return {std::round(point.x * s) / s, std::round(point.y * s) / s};
}

void Graphic::OnEnable() {
    if (!mRegistered) {
        Registered().push_back(this);
        mRegistered = true;
    }
    CanvasUpdate::Invalidate();
    SetAllDirty();
}

// Ends a fade where it stands, without jumping to its target. Clear drops the mesh but keeps the
// colour, and lowering mEverBuilt forces a build after the next enable.
void Graphic::OnDisable() {
    Unregister();
    mFadeId = 0;
    CanvasUpdate::Invalidate();
    mRenderer.Clear();
    mEverBuilt = false;
    SetLayoutDirty();
}

void Graphic::OnDestroy() { Unregister(); }

// Called from OnDisable, OnDestroy and the destructor; the flag makes repeated calls harmless.
void Graphic::Unregister() {
    if (!mRegistered) return;
    std::erase(Registered(), this);
    mRegistered = false;
}

bool MaskableGraphic::IsClippedByRectMask() const {
    RectTransform* own = rectTransform();
    if (!own || !mMaskable) return false;
    Vector3 corners[4];
    own->GetWorldCorners(corners);
    // Starts at the parent, so a mask on the graphic's own object does not clip it. Missing any
    // one enabled mask is enough to return true.
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        for (RectMask2D* m : t->gameObject()->GetComponents<RectMask2D>()) {
            if (!m->isActiveAndEnabled()) continue;
            RectTransform* mr = m->rectTransform();
            if (!mr) continue;
            // Compare in the mask's space.
            float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
            // Takes the bounding box of the corners, so a rotated graphic may count as visible
            // though its shape misses the mask.
            for (auto& c : corners) {
                Vector3 p = mr->InverseTransformPoint(c);
                minX = std::min(minX, p.x);
                minY = std::min(minY, p.y);
                maxX = std::max(maxX, p.x);
                maxY = std::max(maxY, p.y);
            }
            Rect clip = m->clipRect();
            // Touching edges count as outside: a graphic starting at x 100 is clipped by a mask
            // ending at 100.
            if (maxX <= clip.xMin() || minX >= clip.xMax() || maxY <= clip.yMin() || minY >= clip.yMax()) return true;
        }
    }
    return false;
}

}  // namespace engine
