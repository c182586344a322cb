#pragma once
// Moves an element down from its template place by the screen notch's height plus one unit.
#include "core/Hotfix.h"
#include "core/MonoBase.h"
#include "engine/scene/RectTransform.h"

namespace client {

class ImageBottom : public MonoBase {
public:
    ImageBottom();
    static void RegisterComponent();

    void RefreshAnchoredPosiiotn();

    engine::Ref<engine::RectTransform> mRectTrans;
    engine::Vector2 mDefaultPos;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace client
