#pragma once
// The launch message box, with one button or two. A click does not hide the box: the launch
// states hide it when they are left.
#include <string>

#include "core/global/DelegateUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace client {

class LaunchMsgBoxView : public engine::Behaviour {
public:
    LaunchMsgBoxView();
    static void RegisterComponent();

    void Init();
    void HideAll();
    void ShowTwoOption(const std::string& mainText, const std::string& leftText, const std::string& rightText,
                       DelegateUtils::GameObjectDelegate leftCallback, DelegateUtils::GameObjectDelegate rightCallback);
    void ShowOkOption(const std::string& mainText, const std::string& okText, DelegateUtils::GameObjectDelegate callback);

    engine::Ref<engine::Text> mMainText;
    engine::Ref<engine::GameObject> mButtonLeftObj;
    engine::Ref<engine::GameObject> mButtonRightObj;
    engine::Ref<engine::GameObject> mButtonOkObj;

private:
    // The click handler and the first label among the button's children.
    void SetButton(engine::GameObject* button, const std::string& text, DelegateUtils::GameObjectDelegate callback);
};

}  // namespace client
