/*
 * Draws the scene without a depth buffer: everything becomes flat screen shapes, which are sorted
 * by depth and painted from far to near. Renderers contribute the visible faces of their bounding
 * boxes, and registered picture sources contribute textured quads or meshes. Projection happens
 * while shapes are collected, and a shape that reaches in front of the near plane is dropped whole
 * instead of clipped. The sources live in static state that is emptied when the engine generation
 * changes.
 */
#include "engine/rendering/SceneDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/base/Generation.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Painter.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Texture.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine {

namespace {

struct PictureSources {
    int generation = -1;
    int next = 1;
    // Ordered by handle, so sources are called in the order they were added.
    std::map<int, SceneDrawing::PictureSource> sources;
};

PictureSources& Sources() {
    static PictureSources s;
    // Handles start again at 1 with the new run, so a handle is meaningful only in the run that
    // gave it.
    if (s.generation != Generation::current()) {
        s = PictureSources{};
        s.generation = Generation::current();
    }
    return s;
}

// Towards the light: from above, to the left and in front of a camera looking along +z.
const Vector3 kToLight = Vector3(-0.35f, 0.8f, -0.5f).normalized();

Color SceneShade(const Color& c, Vector3 normal) {
    // The normal must have unit length. Faces turned from the light keep 0.55 of their colour and
    // one facing it gets all of it; a dot product of 0.5 gives 0.775. Alpha is unchanged.
    const float lit = 0.55f + 0.45f * std::max(0.0f, Vector3::Dot(normal, kToLight));
    return {c.r * lit, c.g * lit, c.b * lit, c.a};
}

// A colour of its own for each name, so that neighbouring boxes tell apart: a hue from the name's
// FNV-1a hash, soft and light.
Color NameColour(const std::string& name) {
    uint32_t h = 2166136261u;
    // The unsigned char matters: a negative char would be sign-extended and flip the upper bits of
    // the hash. The multiplication wraps at 32 bits.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Gives 0 up to just under 6, one unit per sector of the colour wheel. A remainder of 90 gives
    // hue 1.5 and sector 1, where c is 0.3825, x 0.19125 and m 0.4675, so the colour is about
    // (0.66, 0.85, 0.47).
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float s = 0.45f, v = 0.85f;
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    const int sector = static_cast<int>(hue);
    if (sector == 0 || sector == 5) r = c;
    if (sector == 1 || sector == 4) r = x;
    if (sector == 1 || sector == 2) g = c;
    if (sector == 0 || sector == 3) g = x;
    if (sector == 3 || sector == 4) b = c;
    if (sector == 2 || sector == 5) b = x;
    return {r + m, g + m, b + m, 1};
}

// A mesh on the screen: its points projected.
struct FlatMesh {
    // Same indexes as mesh->points, so the mesh's triangles and uvs apply unchanged.
    std::vector<Vector2> points;
    // Not owned: it points into the picture list in Draw, which must stay unmoved until painting
    // is done.
    const SceneDrawing::Mesh* mesh = nullptr;
};

// One thing to draw: a shaded face, a picture or a picture's meshes, at its depth.
struct Flat {
    // Mean distance of the four corners from the camera; larger is farther.
    float depth = 0;
    Vector2 points[4];
    Color color;
    std::shared_ptr<Texture> texture;  // pictures
    // Stays true when every mesh failed to project; the picture then draws nothing instead of
    // falling back to its quad.
    bool meshed = false;                // a picture of meshes
    std::vector<FlatMesh> meshes;
};

bool ProjectMesh(const Camera& camera, const SceneDrawing::Mesh& mesh, FlatMesh& out) {
    out.mesh = &mesh;
    out.points.reserve(mesh.points.size());
    for (const Vector3& p : mesh.points) {
        const Vector3 s = camera.WorldToScreenPoint(p);
        // One point too near rejects the whole mesh. The output is half filled then, and the
        // caller must discard it.
        if (s.z < camera.nearClipPlane()) return false;
        out.points.push_back({s.x, s.y});
    }
    return true;
}

void DrawMeshes(const std::vector<FlatMesh>& meshes, Painter& painter) {
    // Neighbouring meshes often share their texture and tint: the painter takes it once.
    const Texture* current = nullptr;
    Color currentTint;
    for (const FlatMesh& fm : meshes) {
        const SceneDrawing::Mesh& m = *fm.mesh;
        if (!m.texture || m.tint.a <= 0) continue;
        // current starts as null and m.texture is not null here, so the first drawable mesh always
        // sets the painter's texture.
        if (m.texture.get() != current || !(m.tint == currentTint)) {
            ScreenDrawing::TexelView texels;
            // On failure current is left alone, as the painter still holds the earlier texture.
            if (!ScreenDrawing::Texels(m.texture, texels)) continue;
            painter.SetTexture(texels.pixels, texels.width, texels.height, m.tint, 0,
                               m.texture->filterMode() == FilterMode::Point);
            current = m.texture.get();
            currentTint = m.tint;
        }
        // Leftover indexes are ignored: of 7, the triangles at 0 and 3 are read. Adding to t
        // avoids the unsigned wrap that size() - 2 would have on an empty list.
        for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
            Vector2 points[3], uvs[3];
            bool inside = true;
            for (int k = 0; k < 3; ++k) {
                const size_t i = m.triangles[t + static_cast<size_t>(k)];
                // A bad index costs only its own triangle.
                if (i >= fm.points.size() || i >= m.uvs.size()) {
                    inside = false;
                    break;
                }
                points[k] = fm.points[i];
                uvs[k] = m.uvs[i];
            }
            if (inside) painter.DrawTexturedTriangle(points, uvs);
        }
    }
}

// Projects four world corners; false when one is not in front of the near plane.
bool SceneProject(const Camera& camera, const Vector3 (&world)[4], Flat& out) {
    float depth = 0;
    for (int k = 0; k < 4; ++k) {
        const Vector3 s = camera.WorldToScreenPoint(world[k]);
        if (s.z < camera.nearClipPlane()) return false;
        out.points[k] = {s.x, s.y};
        depth += s.z;
    }
    // Corners at 4, 4, 6 and 6 sort as depth 5, so shapes that cross each other are ordered by
    // their means only.
    out.depth = depth / 4;
    return true;
}

// Works in the renderer's local space and lets the transform place the points, so the box turns
// and scales with its object. At most one face of each opposite pair is normally in view; as a box
// is convex, its visible faces do not overlap and their order among themselves does not matter.
void BoxFaces(const Camera& camera, const Renderer& renderer, std::vector<Flat>& out) {
    Vector3 centre, size;
    SceneDrawing::BoundsOf(renderer, centre, size);
    const Transform* t = renderer.transform();
    const Color base = SceneDrawing::ColorOf(renderer);
    const Vector3 half = size * 0.5f;
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    // Each face by its outward axis and the two axes across it.
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        // The other two axes in cyclic order: for y these are z and x.
        const Vector3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
        for (float sign : {-1.0f, 1.0f}) {
            const Vector3 n = axes[a] * sign;
            // With half sizes (1, 2, 3), the y axis and sign -1, the face centre lies at (0, -2,
            // 0) from the box centre.
            const Vector3 faceCentre = centre + n.Scale(half);
            const Vector3 du = u.Scale(half), dv = v.Scale(half);
            // The corners run round the edge of the face; the split into triangles 0-1-2 and 2-3-0
            // in Draw depends on this order.
            const Vector3 world[4] = {t->TransformPoint(faceCentre - du - dv), t->TransformPoint(faceCentre - du + dv),
                                      t->TransformPoint(faceCentre + du + dv), t->TransformPoint(faceCentre + du - dv)};
            const Vector3 worldCentre = t->TransformPoint(faceCentre);
            // Found by transforming a point one unit outside the face, which takes in the object's
            // rotation and scale.
            Vector3 normal = t->TransformPoint(faceCentre + n) - worldCentre;
            // An axis scaled to nothing has no direction to light or to test against the camera.
            if (normal.magnitude() < 1e-6f) continue;
            normal = normal.normalized();
            // Turned away: its outside faces from the camera (a flat box shows both sides).
            const Vector3 toEye = camera.orthographic() ? -forward : eye - worldCentre;
            // No thickness along this axis, as with the bounds of a RectTransform: both faces lie
            // in the same place.
            const bool flat = axes[a].Scale(half).magnitude() == 0;
            if (!flat && Vector3::Dot(normal, toEye) <= 0) continue;
            // Keeps just the face of sign -1, or the same quad would be painted twice.
            if (flat && sign > 0) continue;
            Flat f;
            if (!SceneProject(camera, world, f)) continue;
            // Seen from behind, the flat face is lit as if it were turned to the viewer.
            if (flat && Vector3::Dot(normal, toEye) < 0) normal = -normal;
            f.color = SceneShade(base, normal);
            out.push_back(f);
        }
    }
}

}  // namespace

int SceneDrawing::AddPictureSource(PictureSource source) {
    PictureSources& s = Sources();
    // Counts up and is not reused within a run, so a removed handle cannot name a later source.
    const int handle = s.next++;
    s.sources[handle] = std::move(source);
    return handle;
}

// An unknown handle is ignored. A source removed while Draw is calling the sources may still be
// called in that pass, since Draw goes through a copy.
void SceneDrawing::RemovePictureSource(int handle) { Sources().sources.erase(handle); }

// The result is in local space. A BoxCollider wins over a RectTransform, and with neither, or with
// no game object, it is a unit cube around the origin.
void SceneDrawing::BoundsOf(const Renderer& renderer, Vector3& centre, Vector3& size) {
    const GameObject* go = renderer.gameObject();
    if (const auto* box = go ? go->GetComponent<BoxCollider>() : nullptr) {
        centre = box->center();
        size = box->size();
    } else if (const RectTransform* rect = go ? go->rectTransform() : nullptr) {
        const Rect r = rect->rect();
        // The rect's position is its corner: x -20 with width 100 puts the centre at 30.
        centre = {r.x + r.width / 2, r.y + r.height / 2, 0};
        size = {r.width, r.height, 0};
    } else {
        centre = {0, 0, 0};
        size = {1, 1, 1};
    }
}

Color SceneDrawing::ColorOf(const Renderer& renderer) {
    // Reads the shared material, because material() would make a private copy just by drawing.
    const std::shared_ptr<Material> material = renderer.sharedMaterial();
    if (material && material->HasProperty("_Color")) return material->GetColor("_Color");
    return NameColour(renderer.gameObject() ? renderer.gameObject()->name() : std::string());
}

void SceneDrawing::Draw(const Camera& camera, Painter& painter) {
    std::vector<Flat> flats;
    for (Renderer* r : Renderer::allRenderers()) {
        // The order counts: IsAlive comes before the other calls on the renderer, and
        // isActiveAndEnabled ensures that there is a game object to ask for its layer.
        if (!IsAlive(r) || !r->isActiveAndEnabled() || !camera.SeesLayer(r->gameObject()->layer())) continue;
        if (dynamic_cast<const ParticleSystemRenderer*>(r) || dynamic_cast<const LineRenderer*>(r)) continue;
        BoxFaces(camera, *r, flats);
    }
    // A source may add or remove sources: a copy.
    const std::map<int, PictureSource> sources = Sources().sources;
    // Filled completely before any picture is projected, because the flats keep pointers to the
    // meshes in it.
    std::vector<Picture> pictures;
    for (const auto& [handle, source] : sources)
        if (source) source(camera, pictures);
    for (const Picture& p : pictures) {
        if (!camera.SeesLayer(p.layer)) continue;
        Flat f;
        // The corners must project even for a picture of meshes, as they give its depth.
        if (!SceneProject(camera, p.corners, f)) continue;
        f.color = p.tint;
        f.texture = p.texture;
        f.meshed = !p.meshes.empty();
        for (const Mesh& mesh : p.meshes) {
            FlatMesh fm;
            // A mesh that fails is left out alone; the rest of the picture stays.
            if (ProjectMesh(camera, mesh, fm)) f.meshes.push_back(std::move(fm));
        }
        flats.push_back(std::move(f));
    }
    // Far shapes come first so that near ones cover them. The stable sort keeps ties in the order
    // collected, which paints pictures over boxes of equal depth.
    std::stable_sort(flats.begin(), flats.end(), [](const Flat& a, const Flat& b) { return a.depth > b.depth; });
    for (const Flat& f : flats) {
        if (f.meshed) {
            DrawMeshes(f.meshes, painter);
            continue;
        }
        ScreenDrawing::TexelView texels;
        // Without a texture or its pixels, the quad is filled with its plain colour.
        if (!f.texture || !ScreenDrawing::Texels(f.texture, texels)) {
            painter.FillTriangle(f.points[0], f.points[1], f.points[2], f.color);
            painter.FillTriangle(f.points[2], f.points[3], f.points[0], f.color);
            continue;
        }
        painter.SetTexture(texels.pixels, texels.width, texels.height, f.color, 0,
                           f.texture->filterMode() == FilterMode::Point);
        const Vector2 a[3] = {f.points[0], f.points[1], f.points[2]}, b[3] = {f.points[2], f.points[3], f.points[0]};
        // Corners 0 to 3 take the texture coordinates (0,0), (0,1), (1,1) and (1,0), so a source
        // must list its corners in that order.
        const Vector2 ua[3] = {{0, 0}, {0, 1}, {1, 1}}, ub[3] = {{1, 1}, {1, 0}, {0, 0}};
        painter.DrawTexturedTriangle(a, ua);
        painter.DrawTexturedTriangle(b, ub);
    }
}

}  // namespace engine
