/*
 * Builds the node binding from the root object and hands it out; both getters return the same
 * member under two type names, and the pointer is valid only while this holder lives.
 */
#include "features/player/Protagonist_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

Protagonist_UIRoot::Protagonist_UIRoot(engine::GameObject* rootObject) : mProtagonist_UI_Nodes(rootObject) {
    HOTFIX_CTOR(Protagonist_UIRoot, 0, rootObject);
}

Protagonist_UI_Nodes* Protagonist_UIRoot::GetProtagonist_UI_Nodes() {
    HOTFIX_FN(Protagonist_UIRoot, GetProtagonist_UI_Nodes, 0);
    return &mProtagonist_UI_Nodes;
}

Protagonist_UI_GameObjects* Protagonist_UIRoot::GetProtagonist_UI_GameObjects() {
    HOTFIX_FN(Protagonist_UIRoot, GetProtagonist_UI_GameObjects, 0);
    return &mProtagonist_UI_Nodes;
}

}  // namespace client
