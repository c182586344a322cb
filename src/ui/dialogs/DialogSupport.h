#pragma once
// Small helpers shared by the common dialogs.
#include <string>

#include "core/global/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace client::dialog_support {

// Sets the text of the node's text component; a missing node or component is skipped.
inline void SetNodeText(engine::GameObject* go, const std::string& text) {
    if (!engine::IsAlive(go)) return;
    if (auto* label = go->GetComponent<engine::Text>()) label->SetText(text);
}

// Whether the callback has a live callable bound to an object: a method or a closure, not a
// plain static function.
template <class R, class... A>
bool IsBoundToInstance(const Delegate<R(A...)>& d) {
    for (const auto& c : d.callables()) {
        if (!c.IsCallable()) continue;
        if (c.key && c.key.object == nullptr) continue;  // a static function
        return true;
    }
    return false;
}

}  // namespace client::dialog_support
