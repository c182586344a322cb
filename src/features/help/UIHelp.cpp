/*
 * Shows the two help texts and keeps the panel as tall as its body needs. Awake finds the widgets
 * by name and hooks the mask's click; Init unpacks the bundle and hands the records to
 * RefreshTitle and RefreshContent, which both style through SetText. RefreshContent also starts a
 * coroutine that calls AdjustUI, with maxHeight supplying the limit. The widget references are set
 * in Awake, so a refresh before it finds no text to fill.
 */
#include "features/help/UIHelp.h"

#include <algorithm>

#include "core/ModelManager.h"
#include "engine/base/Color32.h"
#include "engine/base/ColorUtility.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Outline.h"
#include "features/player/UserDataModel.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/Gradient.h"

namespace client {

HOTFIX_EXPOSE(UIHelp, BaseProxy_Awake, BaseProxy_GetRequireOrientation, BaseProxy_Init);

namespace {

// The body's size settles over the next frames: fit the panel one frame and two frames later.
engine::Routine AdjustTwice(engine::Ref<UIHelp> help) {
    co_await engine::NextFrame();
    // The popup may be closed during a wait, so the reference is tested again after each one.
    if (help) help->AdjustUI();
    co_await engine::NextFrame();
    if (help) help->AdjustUI();
}

}  // namespace

UIHelp::UIHelp() { HOTFIX_CTOR(UIHelp, 0); }

ClientOrientation UIHelp::GetRequireOrientation() {
    HOTFIX_FN(UIHelp, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void UIHelp::Awake() {
    HOTFIX_VOID(UIHelp, Awake, 0);
    UIDialog::Awake();
    m_TitleText = engine::Ref<engine::Text>(GetComponent<engine::Text>("text_title"));
    m_ContentText = engine::Ref<engine::Text>(GetComponent<engine::Text>("maintext_OK"));
    m_BtnClose = engine::Ref<engine::GameObject>(GetItem("image_mask"));
    if (m_BtnClose)
        EventTriggerClick::Register(m_BtnClose.get(), DelegateUtils::GameObjectDelegate::Method(this, &UIHelp::OnClickButton),
                                    true);
}

void UIHelp::Init(std::any param) {
    HOTFIX_VOID(UIHelp, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null for another type instead of throwing; the second
    // test catches a bundle pointer that is itself null.
    auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!bundle || !*bundle) return;
    RefreshTitle((*bundle)->GetValue<std::shared_ptr<HelpText>>("title"));
    RefreshContent((*bundle)->GetValue<std::shared_ptr<HelpText>>("content"));
}

void UIHelp::RefreshTitle(std::shared_ptr<HelpText> helpText) {
    HOTFIX_VOID(UIHelp, RefreshTitle, 0, helpText);
    SetText(m_TitleText.get(), helpText);
}

void UIHelp::RefreshContent(std::shared_ptr<HelpText> helpText) {
    HOTFIX_VOID(UIHelp, RefreshContent, 0, helpText);
    SetText(m_ContentText.get(), helpText);
    StartCoroutine(AdjustTwice(engine::Ref<UIHelp>(this)));
}

void UIHelp::SetText(engine::Text* text, std::shared_ptr<HelpText> helpText) {
    HOTFIX_VOID(UIHelp, SetText, 0, text, helpText);
    if (!engine::IsAlive(text)) return;
    if (!helpText) {
        // A missing record blanks the text, so nothing from an earlier showing stays visible;
        // size, spacing and effects are left as they are.
        text->SetText("");
        return;
    }
    text->SetText(helpText->text);
    if (helpText->fontSize > 0) text->SetFontSize(helpText->fontSize);
    if (helpText->lineSpacing > 0) text->SetLineSpacing(static_cast<float>(helpText->lineSpacing));
    if (auto* gradient = text->GetComponent<Gradient>()) {
        // Both ends start from the text's own colour, so a style with just one gradient colour
        // blends between that colour and the text's. With neither colour usable the gradient is
        // switched off.
        engine::Color top = text->color();
        engine::Color bottom = text->color();
        const bool topParsed = ParseColor(top, helpText->gradientTopColor);
        const bool bottomParsed = ParseColor(bottom, helpText->gradientBtmColor);
        if (topParsed || bottomParsed) {
            gradient->SetEnabled(true);
            gradient->SetColors(engine::Color32::FromColor(top), engine::Color32::FromColor(bottom));
        } else {
            gradient->SetEnabled(false);
        }
    }
    if (auto* outline = text->GetComponent<engine::Outline>()) {
        engine::Color color = text->color();
        if (ParseColor(color, helpText->outlineColor)) {
            outline->SetEnabled(true);
            outline->SetEffectColor(color);
        } else {
            // Switching it off matters when the widget is refreshed: an outline from an earlier
            // record must not carry over to one without.
            outline->SetEnabled(false);
        }
    }
}

bool UIHelp::ParseColor(engine::Color& color, const std::string& colorStr) {
    HOTFIX_FN(UIHelp, ParseColor, 0, color, colorStr);
    if (colorStr.empty()) return false;
    // A text that does not parse keeps the colour it started from.
    engine::Color parsed = color;
    // Parsing into a copy protects the caller's colour, whatever the parser writes on failure;
    // SetText relies on this for its fallback ends.
    if (!engine::ColorUtility::TryParseHtmlString(colorStr, parsed)) return false;
    color = parsed;
    return true;
}

void UIHelp::AdjustUI() {
    HOTFIX_VOID(UIHelp, AdjustUI, 0);
    if (!m_ContentText || !m_ContentText->rectTransform()) return;
    // A body taller than the limit does not stretch the panel further. With a limit of 1400, a
    // body of 600 gives a panel of 740, and a body of 2000 gives 1540.
    const float h = std::min(m_ContentText->rectTransform()->rect().height, maxHeight());
    engine::GameObject* panel = GetItem("PanelNode");
    engine::RectTransform* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h + kPanelPadding);
}

float UIHelp::maxHeight() {
    HOTFIX_FN(UIHelp, maxHeight, 0);
    engine::Transform* parent = transform()->parent();
    auto* rect = dynamic_cast<engine::RectTransform*>(parent);
    // Also taken when there is no parent at all, since dynamic_cast of null is null.
    if (!rect) return kMaxBodyHeight;
    const float x = rect->rect().height - kParentMargin;
    // The lower bound is tested first. A parent of 1600 gives 1080; one of 700 leaves 180, which
    // is raised to 300; one of 2000 leaves 1480, which is cut to 1400.
    if (x < kMinBodyHeight) return kMinBodyHeight;
    return std::min(x, kMaxBodyHeight);
}

void UIHelp::OnClickButton(engine::GameObject* obj) {
    HOTFIX_VOID(UIHelp, OnClickButton, 0, obj);
    UIManager::GetInstance()->Close(UIPaths::UIHelp);
}

}  // namespace client
