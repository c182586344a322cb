#pragma once
// The red-dot badge of a node. Stand-in (docs/stand-ins.md): the template names the kinds the
// badge watches; SetRedDot keeps the parameter of a watched kind and is recorded; no dot is drawn.
#include <any>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/reddot/ERedDotType.h"

namespace client {

class RedDotComp : public engine::Behaviour {
public:
    RedDotComp();
    // Makes the type known to templates ("RedDotComp", field eRedDotTypes: the watched kinds).
    static void RegisterComponent();

    // The badge on the object, when it has one, takes the parameter; nothing otherwise.
    static void SetRedDot(engine::GameObject* obj, ERedDotType eRedDotType, std::any param);
    // Kept only for a watched kind, recorded as "RedDotComp.SetRedDot(118)".
    void SetRedDot(ERedDotType eRedDotType, std::any param);

    // The parameter last given for the kind; empty when none.
    std::any StandInParam(ERedDotType eRedDotType);

    std::vector<int32_t> eRedDotTypes;

private:
    std::map<int32_t, std::any> mParams;
};

}  // namespace client
