#pragma once
// The yes/no box "ui_msgbox": a message and two buttons. A button closes the box, then answers
// the caller's callback (true for "ButtonYes"), so the callback may open the next box.
#include <cstdint>
#include <string>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"

namespace client {

class MsgBoxView : public UIDialog {
public:
    // Built by Show; kept as the dialog's initial parameter.
    struct ParamData {
        std::string mMsg;
        DelegateUtils::BoolDelegate callback;
        bool mPlayAnimation = true;
        std::string mYesStr;  // empty: the default text
        std::string mNoStr;
    };

    static constexpr const char* VIEW_NAME = "ui_msgbox";

    MsgBoxView();

    static void Show(const std::string& msg, DelegateUtils::BoolDelegate callback, bool playAnimation,
                     const std::string& btnYesStr, const std::string& btnNoStr);
    // The localized text of `id` as the message.
    static void Show(uint32_t id, DelegateUtils::BoolDelegate callback, bool playAnimation,
                     const std::string& btnYesStr, const std::string& btnNoStr);

    void Init(std::any param) override;
    void UpdateText();
    void OnButtonResultCallBack(bool success);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(MsgBoxView);

protected:
    void Start() override;

private:
    void OnClickYes(engine::GameObject* go);
    void OnClickNo(engine::GameObject* go);
};

}  // namespace client
