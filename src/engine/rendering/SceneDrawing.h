#pragma once
// What a camera sees of the scene, drawn when its target's pixels are (ScreenDrawing.h), after the
// camera's clear and before its canvases. Headless, there are no meshes: each enabled renderer on
// an active object of a layer the camera sees is drawn as the box of its bounds, flat-shaded (a
// fixed light from above, to the left and in front), in its material's "_Color" or, without one,
// a colour of its object's name; code that draws by itself (a 2D character model) hands in flat
// textured pictures, or meshes of textured triangles. Faces and pictures are drawn farthest first (painter's order by their
// centre's depth); faces turned away from the camera, and those with a corner not in front of its
// near plane, are left out. Particle systems and lines are not drawn.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Camera;
class Painter;
class Renderer;
class Texture;

class SceneDrawing {
public:
    // Textured triangles in world space: points, one texture coordinate per point ((0, 0) the
    // texture's lower left), index triples, the texture (none: nothing is drawn) and a tint whose
    // alpha is the mesh's opacity.
    struct Mesh {
        std::vector<Vector3> points;
        std::vector<Vector2> uvs;
        std::vector<uint16_t> triangles;
        std::shared_ptr<Texture> texture;
        Color tint = Color::white();
    };
    // A flat picture in world space: corners lower left, upper left, upper right, lower right, the
    // texture across them (none: the tint alone), on a layer cameras see or not. With meshes, the
    // picture is those meshes, drawn in their order, and the corners only give its depth and its
    // place before the near plane.
    struct Picture {
        Vector3 corners[4];
        std::shared_ptr<Texture> texture;
        Color tint = Color::white();
        int layer = 0;
        std::vector<Mesh> meshes;
    };
    using PictureSource = std::function<void(const Camera& camera, std::vector<Picture>& out)>;
    // Asked each time a camera's picture is drawn; the handle (never 0) removes it. An engine
    // reset forgets them all.
    static int AddPictureSource(PictureSource source);
    static void RemovePictureSource(int handle);

    // A renderer's box in its object's space, as centre and size: the object's box collider, else
    // its rectangle (flat) for a UI object, else the unit cube around its origin.
    static void BoundsOf(const Renderer& renderer, Vector3& centre, Vector3& size);
    // The colour a renderer is drawn in before shading.
    static Color ColorOf(const Renderer& renderer);

    static void Draw(const Camera& camera, Painter& painter);
};

}  // namespace engine
