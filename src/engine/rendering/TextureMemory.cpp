#include "engine/rendering/TextureMemory.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {

namespace {

// Constant-initialised and trivially destructible: textures that end during the program's exit
// still give their bytes back. Atomic, so that a texture let go on another thread counts right.
constinit std::atomic<int64_t> gBudget{TextureMemory::kDefaultBudget};
constinit std::atomic<int64_t> gHeld{0};
constinit std::atomic<int64_t> gPeak{0};

void RaisePeak(int64_t held) {
    int64_t peak = gPeak.load(std::memory_order_relaxed);
    while (held > peak && !gPeak.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
}

}  // namespace

void TextureMemory::SetBudget(int64_t bytes) { gBudget.store(std::max<int64_t>(0, bytes), std::memory_order_relaxed); }

int64_t TextureMemory::budget() { return gBudget.load(std::memory_order_relaxed); }

int64_t TextureMemory::held() { return gHeld.load(std::memory_order_relaxed); }

int64_t TextureMemory::peak() { return gPeak.load(std::memory_order_relaxed); }

void TextureMemory::ResetPeak() { gPeak.store(held(), std::memory_order_relaxed); }

bool TextureMemory::Fits(int64_t bytes) { return bytes <= 0 || bytes <= budget() - held(); }

bool TextureMemory::Take(int64_t bytes) {
    if (bytes <= 0) return true;
    int64_t now = gHeld.load(std::memory_order_relaxed);
    do {
        if (bytes > budget() - now) return false;
    } while (!gHeld.compare_exchange_weak(now, now + bytes, std::memory_order_relaxed));
    RaisePeak(now + bytes);
    return true;
}

void TextureMemory::Force(int64_t bytes) {
    if (bytes <= 0) return;
    RaisePeak(gHeld.fetch_add(bytes, std::memory_order_relaxed) + bytes);
}

void TextureMemory::Give(int64_t bytes) {
    if (bytes > 0) gHeld.fetch_sub(bytes, std::memory_order_relaxed);
}

std::string TextureMemory::Megabytes(int64_t bytes) {
    char text[32];
    if (bytes % (int64_t{1} << 20) == 0)
        std::snprintf(text, sizeof text, "%lld MB", static_cast<long long>(bytes >> 20));
    else
        std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

std::string TextureMemory::Refusal(const std::string& what, int64_t width, int64_t height, int64_t bytes) {
    return what + " of " + std::to_string(width) + " x " + std::to_string(height) + " pixels (" + Megabytes(bytes) +
           ") is refused: textures hold " + Megabytes(held()) + ", and all of them together have a budget of " +
           Megabytes(budget());
}

}  // namespace engine
