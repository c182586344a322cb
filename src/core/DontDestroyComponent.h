#pragma once
// Keeps its scene object across scene loads, once per object name: a second object of a kept
// name is destroyed as soon as it wakes.
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace client {

class DontDestroyComponent : public engine::Behaviour {
public:
    DontDestroyComponent();
    void PrintNames();
    static const std::vector<std::string>& KeptNames() { return mObjects; }
    static void ForgetAll() { mObjects.clear(); }

protected:
    void Awake() override;

private:
    static inline std::vector<std::string> mObjects;
};

}  // namespace client
