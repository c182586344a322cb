#pragma once
// A type's full name with its namespaces joined by '.', as "client.NetManager".
#include <string>

#include "core/Hotfix.h"

namespace client {

template <class T>
std::string FullTypeName() {
    return hotfix::TypeOf<T>().name;
}

}  // namespace client
