#pragma once
// "uihelp": the help popup. Shows a styled title and body (font size, line spacing, gradient and
// outline colours), sizes its panel to the body within limits taken from the screen, and closes
// when its background mask is tapped.
#include <any>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/ui/Text.h"
#include "features/help/HelpText.h"
#include "ui/framework/UIDialog.h"

namespace client {

class UIHelp : public UIDialog {
public:
    // Panel height = body height + kPanelPadding; the body limit is the parent's height less
    // kParentMargin, within [kMinBodyHeight, kMaxBodyHeight].
    static constexpr float kPanelPadding = 140;
    static constexpr float kParentMargin = 520;
    static constexpr float kMinBodyHeight = 300;
    static constexpr float kMaxBodyHeight = 1400;

    UIHelp();
    // The orientation the screen under it uses.
    ClientOrientation GetRequireOrientation() override;
    // Takes a Bundle with "title" and "content" (HelpText records); anything else sets no text.
    void Init(std::any param) override;

    void RefreshTitle(std::shared_ptr<HelpText> helpText);
    // Sets the body, then fits the panel to it one frame and two frames later.
    void RefreshContent(std::shared_ptr<HelpText> helpText);
    void SetText(engine::Text* text, std::shared_ptr<HelpText> helpText);
    // False (the colour unchanged) for an empty text; otherwise the HTML colour parser's answer.
    bool ParseColor(engine::Color& color, const std::string& colorStr);
    void AdjustUI();
    float maxHeight();
    void OnClickButton(engine::GameObject* obj);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(UIHelp);

    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_ContentText;
    engine::Ref<engine::GameObject> m_BtnClose;

protected:
    void Awake() override;
};

}  // namespace client
