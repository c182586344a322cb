#pragma once
// Keeps a UI panel clear of the screen notch: insets at the top and bottom in portrait, at the
// sides in landscape, and refits the backgrounds under it.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace client {

class SetCanvasBounds : public engine::Behaviour {
public:
    SetCanvasBounds();
    static void RegisterComponent();
    // The live instances, in order of creation.
    static const std::vector<SetCanvasBounds*>& GetList();
    // Every live panel fits itself again (after a notch or orientation change).
    static void ReCalcBounds();

    void ApplySafeArea();

    engine::Ref<engine::RectTransform> panel;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline std::vector<SetCanvasBounds*> s_List;
};

}  // namespace client
