#pragma once
// The engine's own count of its loaded objects of a few kinds (textures, meshes, materials), for
// diagnostics such as a memory report. The makers of these objects track each one: it counts
// until it is destroyed, and tells its name and size when asked. Objects are made, changed and
// asked on the main thread; the lock only keeps the list whole.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;
class Texture2D;
class RenderTexture;
class Material;

enum class LoadedKind : int { Texture, Mesh, Material };

struct LoadedObjectInfo {
    std::string name;
    int64_t size = 0;  // bytes
};

class LoadedObjects {
public:
    // Fills in the object's name and size now; false when it holds nothing at the moment (a mesh
    // that is not built), which leaves it out of the count.
    using Describe = std::function<bool(LoadedObjectInfo& out)>;

    // Counts `object` under `kind` until it is destroyed; `describe` is called only while it
    // lives. Tracking an object again under the same kind changes nothing.
    static void Track(LoadedKind kind, const Object& object, Describe describe);

    // The live objects of a kind, oldest first, each with its name and size at this moment.
    static std::vector<LoadedObjectInfo> Of(LoadedKind kind);

    // Sizes as the engine measures them. A texture: its pixels in its format, every level of its
    // mip chain down to 1 x 1 included; a render texture adds its depth buffer (16 bits: 2 bytes a
    // pixel, 24 or 32: 4). A material: the object and its keywords (its textures count as textures).
    static int64_t TextureBytes(int width, int height, int bytesPerPixel, bool mipChain);
    static int64_t SizeOf(const Texture2D& texture);
    static int64_t SizeOf(const RenderTexture& texture);
    static int64_t SizeOf(const Material& material);
};

}  // namespace engine
