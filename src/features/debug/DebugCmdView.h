#pragma once
// The developer console: a toggle button ("DebugButton"), the command panel ("DebugCommand")
// with its one-line input ("InputField") and run button ("CmdButton"). It owns the executor and
// hands it each submitted line; the view manager makes it as "static_uidebugcmd" when the server
// asks (ShowGMView), not by view name.
// The console stands over the top of every screen, so it is hidden until asked for ("console
// show", or the F1 key; "console hide" and F1 again hide it): hidden, it draws nothing and takes
// no touches, and its executor still runs the lines typed into the client. The choice outlives
// the console (a new one, after "hide", comes up as the last was).
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class InputField;
}

namespace client {

class DebugCommands;

class DebugCmdView : public UIDialog {
public:
    // The longest a focus loss may follow Return or keypad Enter and still run the line.
    static constexpr float RETURN_WINDOW = 0.1f;
    // While true the network manager logs every message; nothing sets it.
    static inline bool sShowMessage = false;

    // The key that shows and hides the console.
    static constexpr const char* TOGGLE_KEY = "F1";

    DebugCmdView();
    static void RegisterComponent();
    // Shows or hides the console (the one there is now, and those made later).
    static void SetConsoleShown(bool shown);
    static bool IsConsoleShown();

    void Close() override;
    void OnClickButtonD(engine::GameObject* obj);
    void OnClickDo(engine::GameObject* obj);
    void SwitchCmdGo();
    DebugCommands* Logic();
    engine::InputField* Field();
    engine::GameObject* CommandPanel();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_Close() { UIDialog::Close(); }
    HOTFIX_EXPOSED(DebugCmdView);

protected:
    void Awake() override;
    void Update() override;

private:
    void FocusField();
    // Draws and takes touches, or neither, as the console's shown state says.
    void ApplyShown();
    static inline bool sConsoleShown = false;

    engine::Ref<engine::InputField> mInputField;
    bool mFocusOnInputField = false;
    float mPressReturnTime = -1000.0f;
    engine::Ref<DebugCommands> mlogic;
    engine::Ref<engine::GameObject> mCommandGo;
};

}  // namespace client
