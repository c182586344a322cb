#include "core/DontDestroyComponent.h"

#include <algorithm>

#include "core/Hotfix.h"

namespace client {

DontDestroyComponent::DontDestroyComponent() { HOTFIX_CTOR(DontDestroyComponent, 0); }

void DontDestroyComponent::Awake() {
    HOTFIX_VOID(DontDestroyComponent, Awake, 0);
    const std::string& objectName = gameObject()->name();
    if (std::find(mObjects.begin(), mObjects.end(), objectName) != mObjects.end()) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    mObjects.push_back(objectName);
}

void DontDestroyComponent::PrintNames() { HOTFIX_VOID(DontDestroyComponent, PrintNames, 0); }

}  // namespace client
