/*
 * Keeps a process-wide registry of live engine objects by kind and estimates how many bytes
 * textures and materials take. Track adds an object with a callback that describes it; Of drops
 * the dead entries and asks the callbacks of the remaining ones of a kind for their current
 * details. One mutex guards the entries, their keys and the prune threshold. The size functions
 * use none of that state.
 */
#include "engine/rendering/LoadedObjects.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "engine/base/Object.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"

namespace engine {

namespace {

struct LoadedObjectsEntry {
    LoadedKind kind;
    std::shared_ptr<Lifetime> life;  // kept, so a freed object still reads as dead
    LoadedObjects::Describe describe;
};

struct LoadedObjectsState {
    std::mutex mutex;
    std::vector<LoadedObjectsEntry> entries;  // oldest first
    // Finds duplicates without a scan. The raw pointer stays valid because the entry with the same
    // key holds the Lifetime, so its address cannot be reused while the key exists.
    std::set<std::pair<const Lifetime*, LoadedKind>> keys;
    size_t pruneAt = 256;

    // Drops the entries of destroyed objects, so the list stays near the live count.
    void Prune() {
        std::erase_if(entries, [this](const LoadedObjectsEntry& e) {
            if (e.life->alive.load(std::memory_order_acquire)) return false;
            // The key goes before its entry: once the entry is gone the Lifetime may be freed, and
            // a new one at that address would look already tracked.
            keys.erase({e.life.get(), e.kind});
            return true;
        });
        // Waiting for the list to double keeps pruning cheap per Track: with 300 entries left, the
        // next one comes at 600.
        pruneAt = std::max<size_t>(256, entries.size() * 2);
    }
};

// Never destroyed: objects held by other statics may end after it at exit.
LoadedObjectsState& LoadedObjectsRegistry() {
    static LoadedObjectsState* state = new LoadedObjectsState;
    return *state;
}

}  // namespace

void LoadedObjects::Track(LoadedKind kind, const Object& object, Describe describe) {
    LoadedObjectsState& state = LoadedObjectsRegistry();
    std::lock_guard lock(state.mutex);
    // A dead object, or one already tracked under this kind, is ignored, and the first callback
    // stays. The same object may be tracked under another kind.
    if (!object.IsAlive() || !state.keys.insert({object.lifetime().get(), kind}).second) return;
    state.entries.push_back({kind, object.lifetime(), std::move(describe)});
    if (state.entries.size() >= state.pruneAt) state.Prune();
}

std::vector<LoadedObjectInfo> LoadedObjects::Of(LoadedKind kind) {
    LoadedObjectsState& state = LoadedObjectsRegistry();
    std::lock_guard lock(state.mutex);
    state.Prune();
    std::vector<LoadedObjectInfo> out;
    for (const LoadedObjectsEntry& e : state.entries) {
        if (e.kind != kind || !e.describe) continue;
        LoadedObjectInfo info;
        // The callback runs with the mutex held, so it must not call Track or Of, which lock it
        // again. Returning false leaves the object out of the list.
        if (e.describe(info)) out.push_back(std::move(info));
    }
    return out;
}

int64_t LoadedObjects::TextureBytes(int width, int height, int bytesPerPixel, bool mipChain) {
    int64_t w = std::max(width, 0), h = std::max(height, 0);
    if (w == 0 || h == 0 || bytesPerPixel <= 0) return 0;
    int64_t total = w * h * bytesPerPixel;
    // Each level halves both sides, never below 1, down to 1 x 1. A 4 x 2 texture at 4 bytes per
    // pixel takes 32 + 8 + 4 = 44 bytes.
    while (mipChain && (w > 1 || h > 1)) {
        w = std::max<int64_t>(w / 2, 1);
        h = std::max<int64_t>(h / 2, 1);
        total += w * h * bytesPerPixel;
    }
    return total;
}

int64_t LoadedObjects::SizeOf(const Texture2D& texture) {
    int bytesPerPixel = 4;
    switch (texture.format()) {
        case TextureFormat::Alpha8: bytesPerPixel = 1; break;
        case TextureFormat::RGB24: bytesPerPixel = 3; break;
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32: bytesPerPixel = 4; break;
        case TextureFormat::RGBAHalf: bytesPerPixel = 8; break;
        case TextureFormat::RGBAFloat: bytesPerPixel = 16; break;
    }
    return TextureBytes(texture.width(), texture.height(), bytesPerPixel, texture.mipChain());
}

int64_t LoadedObjects::SizeOf(const RenderTexture& texture) {
    int colour = 4;
    switch (texture.format()) {
        case RenderTextureFormat::ARGB32:
        case RenderTextureFormat::Depth:
        case RenderTextureFormat::Default: colour = 4; break;
        case RenderTextureFormat::ARGBHalf: colour = 8; break;
        case RenderTextureFormat::RGB565:
        case RenderTextureFormat::ARGB4444: colour = 2; break;
        case RenderTextureFormat::R8: colour = 1; break;
    }
    // A depth texture is its depth buffer.
    const int depth = texture.depth();
    // Depth adds to the colour bytes: ARGB32 with 24 bits of depth counts 4 + 4 = 8 bytes per
    // pixel, with 16 bits 4 + 2 = 6.
    const int depthBytes = texture.format() == RenderTextureFormat::Depth ? 0 : depth >= 24 ? 4 : depth >= 16 ? 2 : 0;
    return TextureBytes(texture.width(), texture.height(), colour + depthBytes, false);
}

int64_t LoadedObjects::SizeOf(const Material& material) {
    size_t bytes = sizeof(Material);
    // Counts each keyword's string object and its characters, an estimate that leaves out spare
    // capacity.
    for (const std::string& keyword : material.shaderKeywords()) bytes += sizeof(std::string) + keyword.size();
    return static_cast<int64_t>(bytes);
}

}  // namespace engine
