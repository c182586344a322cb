/*
 * Keeps a toggle's state objects, label colours and sound in step with its value. Awake collects
 * the references and shows the first state, Start settles the colour pair, and from then on
 * OnValueChanged drives the updates. RefershTextColor is where colours reach the label, whether
 * they were passed to ResetColor, sampled by SetToggleTextColor or read from the group.
 * mInitedColor makes the sampling happen once per component.
 */
#include "ui/input/ToggleComp.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/Color32.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/input/ToggleGroupEx.h"

namespace client {

namespace {

// Takes the bytes as red, green, blue, alpha from the top: 0x476D95FF gives 71, 109, 149 and 255,
// each divided by 255, or about 0.28, 0.43, 0.58 and 1.
constexpr engine::Color Rgba(uint32_t v) {
    return {static_cast<float>((v >> 24) & 0xFF) / 255.0f, static_cast<float>((v >> 16) & 0xFF) / 255.0f,
            static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
}

}  // namespace

const engine::Color ToggleComp::mOutLineNormal = Rgba(0x476D95FF);
const engine::Color ToggleComp::mOutLineActive = Rgba(0xC2D1E2FF);
const engine::Color ToggleComp::mGradientNormalTop = engine::Color::white();
const engine::Color ToggleComp::mGradientNormalBottom = engine::Color::white();
const engine::Color ToggleComp::mGradientActiveTop = Rgba(0x0D366BFF);
const engine::Color ToggleComp::mGradientActiveBottom = Rgba(0x4065C2FF);

ToggleComp::ToggleComp() { HOTFIX_CTOR(ToggleComp, 0); }

void ToggleComp::RegisterComponent() {
    HOTFIX_STATIC_VOID(ToggleComp, RegisterComponent, 0);
    engine::ComponentFactory::Register<ToggleComp>("ToggleComp")
        .Field("m_EnableColorEffect", &ToggleComp::m_EnableColorEffect)
        .Field("m_EnableAudioEffect", &ToggleComp::m_EnableAudioEffect)
        .Field("mText", &ToggleComp::mText)
        .Field("m_On", &ToggleComp::m_On)
        .Field("m_Off", &ToggleComp::m_Off)
        .Field("mActiveColor", &ToggleComp::mActiveColor)
        .Field("mDisactiveColor", &ToggleComp::mDisactiveColor);
}

void ToggleComp::Awake() {
    HOTFIX_VOID(ToggleComp, Awake, 0);
    engine::Toggle* toggle = GetComponent<engine::Toggle>();
    mToggle = engine::Ref<engine::Toggle>(toggle);
    if (!toggle) return;
    engine::Graphic* target = toggle->targetGraphic();
    // A label set in the template wins; otherwise the search under the target graphic includes
    // inactive objects.
    if (!mText && target) mText = engine::Ref<engine::Text>(target->gameObject()->GetComponentInChildren<engine::Text>(true));
    if (engine::Text* label = mText.get()) {
        engine::GameObject* labelObject = label->gameObject();
        mOutLine = engine::Ref<engine::Outline>(labelObject->GetComponent<engine::Outline>());
        for (engine::Shadow* shadow : labelObject->GetComponents<engine::Shadow>()) {
            // An Outline is a Shadow too, so the list can hold both; the first one that is no
            // Outline is kept.
            if (dynamic_cast<engine::Outline*>(shadow)) continue;
            m_OutlineTemp = engine::Ref<engine::Shadow>(shadow);
            break;
        }
        mGradient = engine::Ref<Gradient>(labelObject->GetComponentInChildren<Gradient>(true));
    }
    toggle->onValueChanged.AddListener(this, &ToggleComp::OnValueChanged);
    // The listener hears only changes, so the initial state has to be shown by hand.
    ChangeState();
}

void ToggleComp::Start() {
    HOTFIX_VOID(ToggleComp, Start, 0);
    // Sampling reads mToggle and mText of the group's other components, which their own Awake
    // fills in, so it waits for Start.
    if (m_EnableColorEffect) SetToggleTextColor();
}

void ToggleComp::RegisterToggleValueChanged(engine::Toggle* toggle, DelegateUtils::BoolDelegate callback) {
    HOTFIX_VOID(ToggleComp, RegisterToggleValueChanged, 0, toggle, callback);
    mToggle = engine::Ref<engine::Toggle>(toggle);
    if (!mToggle) return;
    // This also drops the handler added in Awake, which is why it is added again below; without
    // the removal, a second registration would run it twice.
    mToggle->onValueChanged.RemoveAllListeners();
    if (callback) mToggle->onValueChanged.AddListener([callback](bool value) { Global::SafelyInvoke(callback, value); });
    mToggle->onValueChanged.AddListener(this, &ToggleComp::OnValueChanged);
}

bool ToggleComp::IsToggleOn() {
    HOTFIX_FN(ToggleComp, IsToggleOn, 0);
    return mToggle && mToggle->isOn();
}

bool ToggleComp::IsHaveText() {
    HOTFIX_FN(ToggleComp, IsHaveText, 0);
    return static_cast<bool>(mText);
}

engine::Color ToggleComp::GetTextColor() {
    HOTFIX_FN(ToggleComp, GetTextColor, 0);
    return mText ? mText->color() : mActiveColor;
}

void ToggleComp::ResetColor(engine::Color activeColor, engine::Color disactiveColor) {
    HOTFIX_VOID(ToggleComp, ResetColor, 0, activeColor, disactiveColor);
    mActiveColor = activeColor;
    mDisactiveColor = disactiveColor;
    RefershTextColor();
}

ToggleGroupEx* ToggleComp::GetToggleGroupEx() {
    HOTFIX_FN(ToggleComp, GetToggleGroupEx, 0);
    engine::ToggleGroup* group = mToggle ? mToggle->group() : nullptr;
    return group ? group->GetComponent<ToggleGroupEx>() : nullptr;
}

void ToggleComp::ChangeState() {
    HOTFIX_VOID(ToggleComp, ChangeState, 0);
    bool on = IsToggleOn();
    if (m_Off) m_Off->SetActive(!on);
    if (m_On) m_On->SetActive(on);
}

void ToggleComp::SetToggleTextColor() {
    HOTFIX_VOID(ToggleComp, SetToggleTextColor, 0);
    engine::ToggleGroup* group = mToggle ? mToggle->group() : nullptr;
    // The flag is set only after a scan, so a toggle that has no group yet tries again at its next
    // change.
    if (mInitedColor || !group) return;
    std::vector<ToggleComp*> comps = group->gameObject()->GetComponentsInChildren<ToggleComp>(true);
    if (comps.empty()) return;
    // The component's own colours stand in for a state that no labelled toggle shows: with all
    // toggles off, active stays mActiveColor.
    engine::Color active = mActiveColor, inactive = mDisactiveColor;
    bool haveActive = false, haveInactive = false;
    for (ToggleComp* comp : comps) {
        // Without a label GetTextColor returns mActiveColor, which would pass for a sampled
        // colour.
        if (!comp->IsHaveText()) continue;
        if (comp->IsToggleOn() && !haveActive) {
            active = comp->GetTextColor();
            haveActive = true;
        } else if (!comp->IsToggleOn() && !haveInactive) {
            inactive = comp->GetTextColor();
            haveInactive = true;
        }
        // For labels A off, B on, C off, the scan takes inactive from A and active from B and
        // never reads C.
        if (haveActive && haveInactive) break;
    }
    mInitedColor = true;
    ResetColor(active, inactive);
}

void ToggleComp::RefershTextColor() {
    HOTFIX_VOID(ToggleComp, RefershTextColor, 0);
    if (!mToggle || !mText || !m_EnableColorEffect) return;
    ToggleGroupEx* groupEx = GetToggleGroupEx();
    // Overwrites the stored pair, so with a ToggleGroupEx the colours given to ResetColor do not
    // last past this refresh.
    if (groupEx) {
        mActiveColor = groupEx->GetActiveColor();
        mDisactiveColor = groupEx->GetDisactiveColor();
    }
    bool on = mToggle->isOn();
    mText->SetColor(on ? mActiveColor : mDisactiveColor);
    // A real Outline takes the fixed colours and comes first; the plain shadow is its substitute
    // and has colours only from the group, so without one it stays as it is.
    if (mOutLine)
        mOutLine->SetEffectColor(on ? mOutLineActive : mOutLineNormal);
    else if (m_OutlineTemp && groupEx)
        m_OutlineTemp->SetEffectColor(on ? groupEx->GetActiveOutlineColor() : groupEx->GetDisactiveOutlineColor());
    if (mGradient) {
        engine::Color top = on ? mGradientActiveTop : mGradientNormalTop;
        engine::Color bottom = on ? mGradientActiveBottom : mGradientNormalBottom;
        mGradient->SetColors(engine::Color32::FromColor(top), engine::Color32::FromColor(bottom));
    }
}

void ToggleComp::OnValueChanged(bool value) {
    HOTFIX_VOID(ToggleComp, OnValueChanged, 0, value);
    if (m_EnableColorEffect) {
        if (!mInitedColor) SetToggleTextColor();
        RefershTextColor();
    }
    // When a group switches from one toggle to another, only the one turning on plays the sound.
    if (m_EnableAudioEffect && value && OnPlayToggleSound) Global::SafelyInvoke(OnPlayToggleSound);
    ChangeState();
}

}  // namespace client
