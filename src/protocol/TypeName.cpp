/*
 * Turns a run-time type into a readable dotted name by demangling it and replacing each double
 * colon with a point.
 */
#include "protocol/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace tvrprotocol {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // A failed demangling falls back to the raw name, so error texts still have something to show.
    const std::string_view raw = status == 0 && demangled ? demangled.get() : type.name();
    std::string name;
    name.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
            name += '.';
            ++i;
        } else {
            name += raw[i];
        }
    }
    return name;
}

}  // namespace tvrprotocol
