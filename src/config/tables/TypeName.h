#pragma once
// Readable name of a run-time type, as "tvrtemplate.TAG", for error texts.

#include <string>
#include <typeinfo>

namespace tvrtemplate {

std::string FullTypeName(const std::type_info& type);

}  // namespace tvrtemplate
