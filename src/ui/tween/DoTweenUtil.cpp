#include "ui/tween/DoTweenUtil.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/tween/Tweens.h"

namespace client {

std::shared_ptr<engine::Tweener> DoTweenUtil::MoveTo(engine::GameObject* go, engine::Vector3 end, float duration,
                                                     DelegateUtils::VoidDelegate completion, bool snapping) {
    HOTFIX_STATIC_FN(DoTweenUtil, MoveTo, 0, go, end, duration, completion, snapping);
    if (!engine::IsAlive(go)) return nullptr;
    auto tween = engine::Tweens::Move(go->transform(), end, duration, snapping);
    if (completion) tween->OnComplete([completion] { Global::SafelyInvoke(completion); });
    return tween;
}

}  // namespace client
