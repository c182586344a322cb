#pragma once
// One state of the launch: a component on the launch state machine's object while it is current.
// A state does its work when it first runs (Start); leaving it destroys the component, so entering the
// same type again starts afresh.
#include <cstdint>

#include "engine/scene/Component.h"

namespace client {

enum class ELaunchState : int32_t { None = 0, Start = 1, Copy = 2, Download = 3 };

class ILaunchState : public engine::Behaviour {
public:
    virtual void Enter() = 0;
    virtual void Leave() = 0;
    virtual void DoFinish() = 0;
};

}  // namespace client
