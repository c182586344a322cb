/*
 * Tracks instances through raw pointers that own nothing: Awake appends the instance and OnDestroy
 * erases it by address, so no entry outlasts its object's OnDestroy.
 */
#include "ui/widgets/SetCanvasBounds.h"


#include "core/Hotfix.h"

namespace client {

SetCanvasBounds::SetCanvasBounds() { HOTFIX_CTOR(SetCanvasBounds, 0); }

const std::vector<SetCanvasBounds*>& SetCanvasBounds::GetList() {
    HOTFIX_STATIC_FN(SetCanvasBounds, GetList, 0);
    return s_List;
}

void SetCanvasBounds::Awake() {
    HOTFIX_VOID(SetCanvasBounds, Awake, 0);
    s_List.push_back(this);
}

void SetCanvasBounds::OnDestroy() {
    HOTFIX_VOID(SetCanvasBounds, OnDestroy, 0);
    std::erase(s_List, this);
}

}  // namespace client
