#pragma once
// The one-button notice "uimsgbox_ok": a message and "ButtonOK", which closes the notice and then
// answers true. With an empty message no notice opens and the callback gets false at once.
#include <cstdint>
#include <string>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"

namespace client {

class MsgBoxOkView : public UIDialog {
public:
    // Built by Show; kept as the dialog's initial parameter.
    struct ParamData {
        std::string mMsg;
        uint32_t buttonTextId = 0;
        DelegateUtils::BoolDelegate callback;
        bool mPlayAnimation = true;
    };

    static constexpr const char* VIEW_NAME = "uimsgbox_ok";

    MsgBoxOkView();

    static void Show(const std::string& msg, DelegateUtils::BoolDelegate callback, bool playAnimation, uint32_t btnTextId);
    // The localized text of `textKey`, with the "Enter" animation and the plain OK label.
    static void Show(uint32_t textKey, bool escape);

    void Init(std::any param) override;
    void FreshText();
    void OnButtonOk(engine::GameObject* go);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(MsgBoxOkView);

protected:
    void Start() override;
};

}  // namespace client
