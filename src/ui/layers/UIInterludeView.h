#pragma once
// A full-screen mask that fades in and out to cover a transition. Callers ask for a state; at
// most one fade runs towards it, and its end looks at the state asked for again.
#include <cstdint>

#include "core/MonoBase.h"
#include "engine/ui/Image.h"

namespace client {

class UIInterludeView : public MonoBase {
public:
    enum class EStatus : int32_t { NONE = 0, OPENING = 1, OPEN = 3, CLOSING = 16, CLOSE = 48 };

    UIInterludeView();
    static void RegisterComponent();

    void OpenMask();
    void CloseMask();
    void MaskProcess();
    EStatus target();
    EStatus current();

    HOTFIX_EXPOSED(UIInterludeView);

    float m_enterDuration = 5;
    float m_exitDuratiom = 5;

protected:
    void Awake() override;

private:
    void FadeTo(float alpha, float duration, EStatus reached);

    engine::Ref<engine::Image> m_img;
    EStatus mTarget = EStatus::NONE;
    EStatus mCurrent = EStatus::NONE;
};

}  // namespace client
