#include "engine/rendering/TextureMemory.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

struct TextureMemoryState {
    int64_t budget = TextureMemory::kDefaultBudget;
    int64_t held = 0;
    int64_t peak = 0;
};

// Constant-initialised and trivially destructible: textures that end during the program's exit
// still give their bytes back to it.
constinit TextureMemoryState gTextureMemory{};

TextureMemoryState& State() { return gTextureMemory; }

}  // namespace

void TextureMemory::SetBudget(int64_t bytes) { State().budget = std::max<int64_t>(0, bytes); }

int64_t TextureMemory::budget() { return State().budget; }

int64_t TextureMemory::held() { return State().held; }

int64_t TextureMemory::peak() { return State().peak; }

void TextureMemory::ResetPeak() { State().peak = State().held; }

bool TextureMemory::Fits(int64_t bytes) {
    const TextureMemoryState& s = State();
    return bytes <= 0 || bytes <= s.budget - s.held;
}

bool TextureMemory::Take(int64_t bytes) {
    if (!Fits(bytes)) return false;
    Force(bytes);
    return true;
}

void TextureMemory::Force(int64_t bytes) {
    TextureMemoryState& s = State();
    if (bytes <= 0) return;
    s.held += bytes;
    s.peak = std::max(s.peak, s.held);
}

void TextureMemory::Give(int64_t bytes) {
    TextureMemoryState& s = State();
    if (bytes > 0) s.held = std::max<int64_t>(0, s.held - bytes);
}

std::string TextureMemory::Megabytes(int64_t bytes) {
    char text[32];
    const double mb = static_cast<double>(bytes) / (1024.0 * 1024.0);
    if (bytes % (int64_t{1} << 20) == 0) std::snprintf(text, sizeof text, "%lld MB", static_cast<long long>(bytes >> 20));
    else std::snprintf(text, sizeof text, "%.1f MB", mb);
    return text;
}

std::string TextureMemory::Refusal(const std::string& what, int64_t width, int64_t height, int64_t bytes) {
    return what + " of " + std::to_string(width) + " x " + std::to_string(height) + " pixels (" + Megabytes(bytes) +
           ") is refused: textures hold " + Megabytes(held()) + ", and all of them together have a budget of " +
           Megabytes(budget());
}

}  // namespace engine
