/*
 * Keeps one table of 32 names for the process, searched from layer 0 up, so a duplicate name finds
 * the lowest layer. The lock is not recursive: GetMask holds none itself, because NameToLayer
 * takes it for each name.
 */
#include "engine/base/LayerMask.h"

#include <array>
#include <mutex>

namespace engine {

namespace {

struct Layers {
    std::mutex lock;
    std::array<std::string, 32> names;
    Layers() { Fill(); }
    // Takes no lock: the constructor runs before the table is shared, and ResetNames already holds
    // it.
    void Fill() {
        names = {};
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        names[13] = "3DUI";  // seen only by the cameras that draw models into textures
    }
};

Layers& L() {
    static Layers l;
    return l;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    std::lock_guard<std::mutex> guard(L().lock);
    // Otherwise an empty name would match the first unnamed slot, 3 in the default table.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (L().names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    std::lock_guard<std::mutex> guard(L().lock);
    return L().names[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // Unsigned, so that layer 31 can be shifted into the top bit. Layers 0 and 5 give 1 + 32 =
        // 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) return;
    std::lock_guard<std::mutex> guard(L().lock);
    L().names[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() {
    std::lock_guard<std::mutex> guard(L().lock);
    L().Fill();
}

}  // namespace engine
