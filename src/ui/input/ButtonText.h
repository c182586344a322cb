#pragma once
// Recolours a button's label (and its outline) while the button is pressed or disabled. The
// colours change only when the remembered pressed or disabled state changes, except that a
// button that takes no input gets the disabled label colour on every frame the pressed state does
// not stop early. Of the button's two state tests only the pressed one is bound.
#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/input/CircleOutline.h"

namespace client {

class ButtonText : public engine::Behaviour {
public:
    using IsPressedDelegate = std::function<bool()>;
    using IsDisabledDelegate = std::function<bool()>;

    ButtonText();
    // Makes the type known to templates ("ButtonText", the colour fields).
    static void RegisterComponent();

    // The pressed or rest colours of label and outline (a non-interactable button: rest label).
    void RefreshTextColor();
    // The disabled or rest label colour; the outline keeps its colour.
    void SetDisabledTextColor();

    engine::Ref<engine::Button> m_Btn;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<CircleOutline> m_Outline;
    IsPressedDelegate m_Func;
    IsDisabledDelegate m_FuncDisabled;
    bool m_LastStat = false;
    bool m_LastStatDisabled = false;
    engine::Color m_TextDefaultColor = engine::Color::white();
    engine::Color m_TextDefaultOutlineColor = engine::Color::white();
    engine::Color m_TextPressedColor = engine::Color::white();
    engine::Color m_TextPressedOutlineColor = engine::Color::white();
    engine::Color m_TextDisabledColor = engine::Color::white();
    engine::Color m_TextDisabledOutlineColor{0.5f, 0.5f, 0.5f, 1};

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace client
