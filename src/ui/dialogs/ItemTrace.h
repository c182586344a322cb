#pragma once
// Keeps a node on top of another: in every frame in which the source has moved away from this
// node, it takes the source's world position and rotation and, for two UI nodes, its size. The
// tutorial overlay puts it on the copies it makes of the controls it points at.
#include "core/Hotfix.h"
#include "core/MonoBase.h"
#include "engine/scene/GameObject.h"

namespace client {

class ItemTrace : public MonoBase {
public:
    ItemTrace();

    // Keeps the node's transform as the source; none logs an error and keeps the earlier one.
    void SetSrcGobj(engine::GameObject* gobj);
    // Copies at once.
    void RefreshPosition();
    static void RegisterComponent();

    engine::Ref<engine::Transform> m_Trans;

protected:
    void Update() override;
};

}  // namespace client
