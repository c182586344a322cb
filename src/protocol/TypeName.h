#pragma once
// Readable name of a run-time type, as "namespace.Class", for error texts.

#include <string>
#include <typeinfo>

namespace tvrprotocol {

std::string FullTypeName(const std::type_info& type);

}  // namespace tvrprotocol
