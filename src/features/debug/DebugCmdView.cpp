/*
 * Runs the console's view: it wires the buttons, owns the command executor placed on its own game
 * object and decides each frame whether a typed line is to be run. A line gets to
 * DebugCommands::Execute through OnClickDo, called either by the run button or by Update once
 * Return has made the input field lose focus. The shown state is static and shared by successive
 * consoles, and Awake applies it to a new one. Since a command can end the view itself, the code
 * checks its references again after running one.
 */
#include "features/debug/DebugCmdView.h"

#include <cmath>

#include "core/Hotfix.h"
#include "engine/base/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "features/debug/DebugCommands.h"

namespace client {

DebugCmdView::DebugCmdView() { HOTFIX_CTOR(DebugCmdView, 0); }

void DebugCmdView::RegisterComponent() {
    HOTFIX_STATIC_VOID(DebugCmdView, RegisterComponent, 0);
    engine::ComponentFactory::Register<DebugCmdView>("DebugCmdView");
}

void DebugCmdView::Awake() {
    HOTFIX_VOID(DebugCmdView, Awake, 0);
    UIDialog::Awake();
    SetIsAutoUnload(false);
    SetIsAllowAutoHide(false);
    RegisterButtonClick("DebugButton", DelegateUtils::GameObjectDelegate::Method(this, &DebugCmdView::OnClickButtonD));
    mCommandGo = engine::Ref<engine::GameObject>(GetItem("DebugCommand"));
    if (engine::GameObject* field = GetItem("InputField"))
        mInputField = engine::Ref<engine::InputField>(field->GetComponent<engine::InputField>());
    RegisterButtonClick("CmdButton", DelegateUtils::GameObjectDelegate::Method(this, &DebugCmdView::OnClickDo));
    DebugCommands* logic = gameObject()->AddComponent<DebugCommands>();
    mlogic = engine::Ref<DebugCommands>(logic);
    // Init fills the executor's command map and has to come before the first Execute: with an
    // empty map every command word would count as unknown and go to the server.
    logic->Init();
    ApplyShown();
}

void DebugCmdView::SetConsoleShown(bool shown) {
    HOTFIX_STATIC_VOID(DebugCmdView, SetConsoleShown, 0, shown);
    // Stored before the console is looked up, so the choice holds even when there is none; a later
    // console picks it up in Awake through ApplyShown.
    sConsoleShown = shown;
    engine::GameObject* console = engine::GameObject::Find("static_uidebugcmd", true);
    if (DebugCmdView* view = console ? console->GetComponent<DebugCmdView>() : nullptr) view->ApplyShown();
}

bool DebugCmdView::IsConsoleShown() {
    HOTFIX_STATIC_FN(DebugCmdView, IsConsoleShown, 0);
    return sConsoleShown;
}

void DebugCmdView::ApplyShown() {
    HOTFIX_VOID(DebugCmdView, ApplyShown, 0);
    engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    // Hiding works through the canvas group and leaves the object active, so Update keeps running
    // and can still see the toggle key that brings the console back.
    group->SetAlpha(sConsoleShown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(sConsoleShown);
    group->SetInteractable(sConsoleShown);
}

void DebugCmdView::Close() {
    HOTFIX_VOID(DebugCmdView, Close, 0);
    UIDialog::Close();
}

void DebugCmdView::FocusField() {
    HOTFIX_VOID(DebugCmdView, FocusField, 0);
    engine::InputField* field = mInputField.get();
    if (!field) return;
    engine::EventSystem::current()->SetSelectedGameObject(field->gameObject());
    field->ActivateInputField();
}

void DebugCmdView::OnClickButtonD(engine::GameObject* obj) {
    HOTFIX_VOID(DebugCmdView, OnClickButtonD, 0, obj);
    SwitchCmdGo();
}

void DebugCmdView::OnClickDo(engine::GameObject* obj) {
    HOTFIX_VOID(DebugCmdView, OnClickDo, 0, obj);
    engine::InputField* field = mInputField.get();
    if (!field || field->text().empty()) return;
    // The executor may end this view ("hide"): what follows reads the view only while it lives.
    engine::Ref<engine::GameObject> self(gameObject());
    const std::string line = field->text();
    if (DebugCommands* logic = mlogic.get()) logic->Execute(line);
    if (!self || !self->activeInHierarchy() || !mInputField) return;
    FocusField();
    SwitchCmdGo();
}

void DebugCmdView::SwitchCmdGo() {
    HOTFIX_VOID(DebugCmdView, SwitchCmdGo, 0);
    engine::GameObject* panel = mCommandGo.get();
    if (!panel) return;
    const bool show = !panel->activeSelf();
    panel->SetActive(show);
    if (show) FocusField();
}

void DebugCmdView::Update() {
    HOTFIX_VOID(DebugCmdView, Update, 0);
    UIDialog::Update();
    // Read before the input field is checked, so the key works on a console without a field.
    if (engine::Input::GetButtonDown(TOGGLE_KEY)) SetConsoleShown(!sConsoleShown);
    engine::InputField* field = mInputField.get();
    if (!field) return;
    const float now = engine::Time::time();
    const bool focused = field->isFocused();
    const bool returnKey = engine::Input::inputString().find('\n') != std::string::npos ||
                           engine::Input::GetButtonDown("Submit");
    if (returnKey) {
        mPressReturnTime = now;
        if (focused) {
            // While the field still has focus, Return is just remembered. The line runs in a later
            // frame, when the field has let go of focus: Return at 5.00 and focus lost at 5.02 is
            // within the 0.1 window, focus lost at 5.30 is not.
            mFocusOnInputField = field->isFocused();
            return;
        }
        FocusField();
    }
    if (!focused && mFocusOnInputField && std::fabs(mPressReturnTime - now) <= RETURN_WINDOW) OnClickDo(nullptr);
    // The command may have destroyed the field, so the raw pointer taken above is not used again
    // until the reference confirms it.
    if (!mInputField) return;
    mFocusOnInputField = field->isFocused();
}

DebugCommands* DebugCmdView::Logic() {
    HOTFIX_FN(DebugCmdView, Logic, 0);
    return mlogic.get();
}

engine::InputField* DebugCmdView::Field() {
    HOTFIX_FN(DebugCmdView, Field, 0);
    return mInputField.get();
}

engine::GameObject* DebugCmdView::CommandPanel() {
    HOTFIX_FN(DebugCmdView, CommandPanel, 0);
    return mCommandGo.get();
}

HOTFIX_EXPOSE(DebugCmdView, BaseProxy_Awake, BaseProxy_Update, BaseProxy_Close, mFocusOnInputField, mPressReturnTime);

}  // namespace client
