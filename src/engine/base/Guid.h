#pragma once
// Random identifiers in the canonical 36-character form (8-4-4-4-12 lower-case hexadecimal
// digits joined by hyphens, version 4).
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Guid {
public:
    static std::string NewGuid();
    // Tests fix the random bits: each identifier takes two numbers from `source`. An empty
    // function restores the machine's random source.
    static void SetRandomSource(std::function<uint64_t()> source);
};

}  // namespace engine
