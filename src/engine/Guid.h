#pragma once
// Random identifiers in the canonical 36-character form (8-4-4-4-12 lower-case hexadecimal
// digits joined by hyphens, version 4).
#include <string>

namespace engine {

class Guid {
public:
    static std::string NewGuid();
};

}  // namespace engine
