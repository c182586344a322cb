#pragma once
// Routines as results of patchable methods (a component's "the routine that ..."): a script
// patch of such a method gives no routine back, so nothing is started in its place.
#include "core/Hotfix.h"
#include "engine/scene/Routine.h"

template <>
struct hotfix::Convert<engine::Routine> {
    static Value To(const engine::Routine&) { return Value(); }
    static engine::Routine From(const Value&) { return {}; }
};
