#pragma once
// "uifriendmsgbox": a yes/no dialog showing a player (head, name, level, signature) above a
// message. Yes and no close the dialog, then answer once; a tap on the background only closes it.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBFriend;
struct PBAvatar;
}  // namespace tvrprotocol

namespace client {

class FriendRequestMsgBoxView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uifriendmsgbox";
    static constexpr uint32_t kTextYes = 49;
    static constexpr uint32_t kTextNo = 50;
    static constexpr const char* kLevelPrefix = "等级:";

    // Built by Show; kept as the dialog's parameter.
    struct ParamData {
        std::string mMsg;
        DelegateUtils::BoolDelegate callback;
        std::optional<std::string> mYesStr, mNoStr;
        std::optional<std::string> UserName;
        uint32_t UserLevel = 0;
        std::optional<std::string> UserSignature;
        std::shared_ptr<tvrprotocol::PBAvatar> UserAvatar;
    };

    FriendRequestMsgBoxView();
    static void Show(const std::shared_ptr<tvrprotocol::PBFriend>& pbfriend, const std::string& msg,
                     DelegateUtils::BoolDelegate callback, const std::string& btnYesStr, const std::string& btnNoStr);

    void Init(std::any param) override;
    void OnButtonYes(engine::GameObject* go);
    void OnButtonNo(engine::GameObject* go);
    void OnButtonResultCallBack(bool success);
    void UpdateText();
    void UpdateUser();

    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(FriendRequestMsgBoxView);

protected:
    void Start() override;
    void Update() override;

private:
    void OnBackground(engine::GameObject* go);
};

}  // namespace client
