#pragma once
// The mail notice: a message and "ButtonOK", which closes the view under its own window name
// without an answer. Nothing opens it; its Show does nothing.
#include <string>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class MsgBoxMailView : public UIDialog {
public:
    MsgBoxMailView();

    static void Show(const std::string& msg);

    void Init(std::any param) override;
    void FreshText();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(MsgBoxMailView);

protected:
    void Start() override;

private:
    void OnButtonOk(engine::GameObject* go);
};

}  // namespace client
