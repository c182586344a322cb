/*
 * Draws two 64-bit numbers, stamps the version and variant bits over them and writes them as
 * hexadecimal groups. One lock covers both draws, so a change of source cannot fall between the
 * halves. The source runs under that lock and must not call back into Guid.
 */
#include "engine/base/Guid.h"

#include <cstdint>
#include <mutex>
#include <random>
#include <utility>

namespace engine {

namespace {
std::mutex gLock;
std::function<uint64_t()> gSource;
}  // namespace

void Guid::SetRandomSource(std::function<uint64_t()> source) {
    std::lock_guard<std::mutex> guard(gLock);
    gSource = std::move(source);
}

std::string Guid::NewGuid() {
    static std::mt19937_64 rng{std::random_device{}()};
    uint64_t hi, lo;
    {
        std::lock_guard<std::mutex> guard(gLock);
        hi = gSource ? gSource() : rng();
        lo = gSource ? gSource() : rng();
    }
    hi = (hi & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;  // variant 1
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    // Writes digits from nibble fromNibble downwards, 15 being the highest: put(hi, 7, 4) writes
    // bits 31 to 16.
    auto put = [&](uint64_t v, int fromNibble, int count) {
        for (int i = fromNibble; i > fromNibble - count; --i) out += hex[(v >> (4 * i)) & 0xF];
    };
    put(hi, 15, 8);
    out += '-';
    put(hi, 7, 4);
    out += '-';
    put(hi, 3, 4);
    out += '-';
    put(lo, 15, 4);
    out += '-';
    put(lo, 11, 12);
    return out;
}

}  // namespace engine
