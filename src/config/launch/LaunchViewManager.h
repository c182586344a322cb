#pragma once
// The two views of the launch, shown before the game's view manager exists: the launch screen
// with its progress bar and the launch message box. Both are made from built-in templates and put
// under the scene's "UI" object; every operation does nothing while its view is missing.
#include <cstdint>
#include <string>

#include "config/launch/LaunchMainView.h"
#include "config/launch/LaunchMsgBoxView.h"
#include "core/Singleton.h"
#include "core/global/DelegateUtils.h"
#include "engine/scene/GameObject.h"

namespace client {

class LaunchViewManager : public Singleton<LaunchViewManager> {
public:
    static constexpr const char* UI_ROOT_NODE_NAME = "UI";
    static constexpr const char* UI_MSG_BOX_RES = "UI/UILaunchMsgBox";
    static constexpr const char* UI_LAUNCH_RES = "UI/UILaunch";
    static constexpr const char* PAD_UI_LAUNCH_RES = "UI/Pad_UILaunch";

    LaunchViewManager();
    void Init() override;
    void Final() override;
    void InitMainUI();
    void InitMsgBox();

    void SetUiLaunchState(bool isEnable);
    void SetUiLaunchMsgBoxState(bool isEnable);
    void ShowTwoOption(const std::string& mainText, const std::string& leftText, const std::string& rightText,
                       DelegateUtils::GameObjectDelegate leftCallback, DelegateUtils::GameObjectDelegate rightCallback);
    void ShowOkOption(const std::string& mainText, const std::string& okText, DelegateUtils::GameObjectDelegate callback);
    void SetProgressDesc(const std::string& desc);
    void SetProgressRootVisible(bool isVisible);
    void SetProgressRatio(float percent);
    void SetProgressValue(int64_t finishSize, int64_t totalSize);
    void SetProgressNull();

    LaunchMainView* GetMainView();
    LaunchMsgBoxView* GetMsgBox();

private:
    // An instance of a built-in template under the "UI" object, with its canvas order and name.
    engine::GameObject* MakeView(const char* res, int sortingOrder, const char* name, const char* loadError,
                                 const char* instantiateError);

    engine::Ref<engine::GameObject> mRootObj;
    engine::Ref<LaunchMainView> mUiLaunch;
    engine::Ref<LaunchMsgBoxView> mUiLaunchMsgBox;
};

}  // namespace client
