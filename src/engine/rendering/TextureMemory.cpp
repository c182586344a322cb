/*
 * Counts the bytes of all textures in three process-wide atomics: the budget, what is held, and
 * the highest held value. Take and Force add to the held bytes and raise the peak, and Give
 * subtracts what was added, so each charge needs one Give of the same size. Relaxed ordering is
 * enough because the counters guard no other data.
 */
#include "engine/rendering/TextureMemory.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

// Constant-initialised and trivially destructible: textures that end during the program's exit
// still give their bytes back. Atomic, so that a texture let go on another thread counts right.
constinit std::atomic<int64_t> gBudget{TextureMemory::kDefaultBudget};
constinit std::atomic<int64_t> gHeld{0};
constinit std::atomic<int64_t> gPeak{0};

// A failed exchange reloads `peak`, so the loop ends once this value is stored or another thread
// has stored one at least as high.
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

// Compared by subtraction, so a huge `bytes` cannot overflow a sum. With the budget set below what
// is held, the difference is negative and nothing more fits.
bool TextureMemory::Fits(int64_t bytes) { return bytes <= 0 || bytes <= budget() - held(); }

bool TextureMemory::Take(int64_t bytes) {
    if (bytes <= 0) return true;
    int64_t now = gHeld.load(std::memory_order_relaxed);
    do {
        // Tested again on each try, as a failed exchange has put the newer held count in `now`.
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

std::string TextureMemory::Size(int64_t bytes) {
    char text[40];
    for (const auto& [unit, name] : {std::pair<int64_t, const char*>{int64_t{1} << 20, "MB"}, {int64_t{1} << 10, "KB"}}) {
        if (bytes < unit) continue;
        if (bytes % unit == 0) {
            std::snprintf(text, sizeof text, "%lld %s", static_cast<long long>(bytes / unit), name);
            return text;
        }
        // Cut, not rounded: never more than there is, and never a whole number for a size that is not.
        for (const auto& [scale, digits] : {std::pair<int64_t, int>{10, 1}, {100, 2}}) {
            // 503840768 bytes give a cut of 4805 tenths, "480.5 MB". 36000 bytes give 351 tenths
            // of a KB, "35.1 KB". 1048577 bytes end in 0 at both scales in both units and fall
            // through to "1048577 bytes".
            const int64_t cut = bytes * scale / unit;
            if (cut % scale == 0) continue;
            std::snprintf(text, sizeof text, "%lld.%0*lld %s", static_cast<long long>(cut / scale), digits,
                          static_cast<long long>(cut % scale), name);
            return text;
        }
    }
    std::snprintf(text, sizeof text, "%lld bytes", static_cast<long long>(bytes));
    return text;
}

std::string TextureMemory::Refusal(const std::string& what, int64_t width, int64_t height, int64_t bytes) {
    const int64_t holding = held(), most = budget();
    std::string heldText = Size(holding), budgetText = Size(most);
    // Size cuts decimals, so 503840768 and 503840769 both read "480.5 MB"; the exact bytes show
    // the difference.
    if (heldText == budgetText && holding != most) {
        heldText = std::to_string(holding) + " bytes";
        budgetText = std::to_string(most) + " bytes";
    }
    return what + " of " + std::to_string(width) + " x " + std::to_string(height) + " pixels (" + Size(bytes) +
           ") is refused: textures hold " + heldText + ", and all of them together have a budget of " + budgetText;
}

}  // namespace engine
