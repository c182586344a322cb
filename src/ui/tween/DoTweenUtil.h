#pragma once
// The static tween functions of the widgets. Stand-in (docs/stand-ins.md): MoveTo only.
#include <memory>

#include "core/global/DelegateUtils.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweener.h"

namespace client {

class DoTweenUtil {
public:
    // Moves the object's world position to `end` over the duration with the library's default
    // ease; the completion (when set) at the end. None for a missing object.
    static std::shared_ptr<engine::Tweener> MoveTo(engine::GameObject* go, engine::Vector3 end, float duration,
                                                   DelegateUtils::VoidDelegate completion, bool snapping);
};

}  // namespace client
