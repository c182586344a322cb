/*
 * Names the Delegate signatures that interfaces share, so both sides of a callback agree on its
 * arguments; it holds no state and no code.
 */
#pragma once
// The callback types of the client's own interfaces.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/global/Delegate.h"

namespace engine {
// A forward declaration is enough, as the aliases use only pointers to it.
class GameObject;
}

namespace client {

// The members are aliases, not new types: DataDelegate<int> and IntDelegate are one type and
// cannot tell two overloads apart.
class DelegateUtils {
public:
    using VoidDelegate = Delegate<void()>;
    using BoolDelegate = Delegate<void(bool)>;
    using IntDelegate = Delegate<void(int)>;
    using Int2Delegate = Delegate<void(int, int)>;
    using ObjectDelegate = Delegate<void(std::any)>;
    using GameObjectDelegate = Delegate<void(engine::GameObject*)>;
    using IntObjDelegate = Delegate<void(int, std::any)>;
    using ObjboolDelegate = Delegate<void(engine::GameObject*, bool)>;
    template <class T>
    using DataDelegate = Delegate<void(T)>;
    using ReturnBoolDelegate = Delegate<bool()>;
    using FloatDelegate = Delegate<void(float)>;
    using LongDelegate = Delegate<void(int64_t)>;
    using StringDelegate = Delegate<void(std::string)>;
    using ObjectArrayDelegate = Delegate<void(std::vector<std::any>)>;
};

// The completion callback managers report through.
using ResultDelegate = Delegate<void(bool)>;

}  // namespace client
