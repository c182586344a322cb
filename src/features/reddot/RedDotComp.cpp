#include "features/reddot/RedDotComp.h"

#include <algorithm>
#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

RedDotComp::RedDotComp() { HOTFIX_CTOR(RedDotComp, 0); }

void RedDotComp::RegisterComponent() {
    HOTFIX_STATIC_VOID(RedDotComp, RegisterComponent, 0);
    engine::ComponentFactory::Register<RedDotComp>("RedDotComp").Field("eRedDotTypes", &RedDotComp::eRedDotTypes);
}

void RedDotComp::SetRedDot(engine::GameObject* obj, ERedDotType eRedDotType, std::any param) {
    HOTFIX_STATIC_VOID(RedDotComp, SetRedDot, 0, obj, eRedDotType, param);
    if (!engine::IsAlive(obj)) return;
    if (RedDotComp* comp = obj->GetComponent<RedDotComp>()) comp->SetRedDot(eRedDotType, std::move(param));
}

void RedDotComp::SetRedDot(ERedDotType eRedDotType, std::any param) {
    HOTFIX_VOID(RedDotComp, SetRedDot, 1, eRedDotType, param);
    const int32_t kind = static_cast<int32_t>(eRedDotType);
    if (std::find(eRedDotTypes.begin(), eRedDotTypes.end(), kind) == eRedDotTypes.end()) return;
    mParams[kind] = std::move(param);
    StandIn::Record("RedDotComp.SetRedDot(" + std::to_string(kind) + ")");
}

std::any RedDotComp::StandInParam(ERedDotType eRedDotType) {
    HOTFIX_FN(RedDotComp, StandInParam, 0, eRedDotType);
    auto it = mParams.find(static_cast<int32_t>(eRedDotType));
    return it == mParams.end() ? std::any() : it->second;
}

}  // namespace client
