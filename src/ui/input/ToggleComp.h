#pragma once
// On every toggle a view registers: shows m_On while the toggle is on and m_Off while it is off,
// recolours the label by state (text, outline and gradient colours; with m_EnableColorEffect)
// and plays the toggle sound when the toggle turns on (with m_EnableAudioEffect). The label
// colours come from the group's ToggleGroupEx when there is one, else, once, from the labels of
// the group's first toggles that are on and off.
#include "core/global/DelegateUtils.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/input/Gradient.h"

namespace client {

class ToggleGroupEx;

class ToggleComp : public engine::Behaviour {
public:
    ToggleComp();
    // Makes the type known to templates ("ToggleComp", the fields set in templates).
    static void RegisterComponent();

    // The toggle's listeners become the callback (when given), then this component's own
    // handler, so the caller's callback runs first.
    void RegisterToggleValueChanged(engine::Toggle* toggle, DelegateUtils::BoolDelegate callback);
    bool IsToggleOn();
    bool IsHaveText();
    // The label's colour, or mActiveColor without a label.
    engine::Color GetTextColor();
    // Stores both and refreshes the label.
    void ResetColor(engine::Color activeColor, engine::Color disactiveColor);
    ToggleGroupEx* GetToggleGroupEx();
    // m_On shown exactly when on, m_Off exactly when off.
    void ChangeState();
    // Takes the label colours from the toggles of the group, once.
    void SetToggleTextColor();
    // Applies the colours of the toggle's state to the label and its effects.
    void RefershTextColor();

    bool m_EnableColorEffect = false;
    bool m_EnableAudioEffect = true;
    engine::Ref<engine::Toggle> mToggle;
    engine::Ref<engine::Text> mText;
    engine::Ref<Gradient> mGradient;
    engine::Ref<engine::Outline> mOutLine;
    engine::Ref<engine::GameObject> m_On;
    engine::Ref<engine::GameObject> m_Off;
    engine::Color mActiveColor{31 / 255.0f, 61 / 255.0f, 121 / 255.0f, 1};
    engine::Color mDisactiveColor = engine::Color::white();
    DelegateUtils::VoidDelegate OnPlayToggleSound;
    bool mInitedColor = false;
    // A shadow-based outline of the label (a shadow that is not an Outline).
    engine::Ref<engine::Shadow> m_OutlineTemp;

    // "476D95FF", "C2D1E2FF", white, white, "0D366BFF", "4065C2FF"
    static const engine::Color mOutLineNormal;
    static const engine::Color mOutLineActive;
    static const engine::Color mGradientNormalTop;
    static const engine::Color mGradientNormalBottom;
    static const engine::Color mGradientActiveTop;
    static const engine::Color mGradientActiveBottom;

protected:
    // Takes the toggle, the label and its effects, listens to the toggle and shows its state.
    void Awake() override;
    // The first activation: the label colours from the group (with m_EnableColorEffect).
    void Start() override;

private:
    void OnValueChanged(bool value);
};

}  // namespace client
