#pragma once
// Keeps its scene object across scene loads, once per object name: a second object of a kept
// name is destroyed as soon as it wakes.
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class DontDestroyComponent : public engine::Behaviour {
public:
    DontDestroyComponent();
    void PrintNames();
    static const std::vector<std::string>& KeptNames() {
        HOTFIX_STATIC_FN(DontDestroyComponent, KeptNames, 0);
        return mObjects;
    }
    static void ForgetAll() {
        HOTFIX_STATIC_VOID(DontDestroyComponent, ForgetAll, 0);
        mObjects.clear();
    }

protected:
    void Awake() override;

private:
    static inline std::vector<std::string> mObjects;
};

}  // namespace client
