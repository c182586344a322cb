#pragma once
// Keeps a UI panel clear of the screen notch. Stand-in (docs/stand-ins.md): a live instance is
// in the shared list from its creation to its destruction; nothing is fitted to the safe area.
#include <vector>

#include "engine/GameObject.h"

namespace client {

class SetCanvasBounds : public engine::Behaviour {
public:
    SetCanvasBounds();
    // The live instances, in order of creation.
    static const std::vector<SetCanvasBounds*>& GetList();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline std::vector<SetCanvasBounds*> s_List;
};

}  // namespace client
