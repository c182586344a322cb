#pragma once
// "uiquickbattleuseitemmsgbox": a yes/no box with a check box under the message; the answer
// carries both. Callers use the check box as "do not ask again".
#include <cstdint>
#include <memory>
#include <string>

#include "core/global/Delegate.h"
#include "core/global/DelegateUtils.h"
#include "features/stage/QuickBattleUseItemMsgBoxReturn.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class UIQuickBattleUseItemMsgBox : public UIDialog {
public:
    using ResultDelegate = Delegate<void(std::shared_ptr<QuickBattleUseItemMsgBoxReturn>)>;

    struct ParamData {
        std::string mMsg;
        ResultDelegate callback;
        bool mPlayAnimation = true;  // kept for the caller; not read
        std::string mYesStr;         // empty: text 49
        std::string mNoStr;          // empty: text 50
        std::string mTitleStr;       // the check box's label; empty: the template's
    };

    static constexpr const char* VIEW_NAME = "uiquickbattleuseitemmsgbox";

    UIQuickBattleUseItemMsgBox();
    static void Show(const std::string& msg, ResultDelegate callback, bool playAnimation, const std::string& yesStr,
                     const std::string& noStr, const std::string& titleStr);
    // Not this box: the common message box with the text of textId.
    static void Show(uint32_t textId, DelegateUtils::BoolDelegate callback, bool playAnimation,
                     const std::string& yesStr, const std::string& noStr);
    void Init(std::any param) override;

    void ToggleCallback(bool isOn);
    void OnButtonYes(engine::GameObject* go);
    void OnButtonNo(engine::GameObject* go);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(UIQuickBattleUseItemMsgBox);

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateText();
    void Answer(bool operation);
    void OnButtonResultCallBack(std::shared_ptr<QuickBattleUseItemMsgBoxReturn> result);

    bool toggleState = false;
    std::any mAnswerParam;  // the open parameter, kept while the view closes
};

}  // namespace client
