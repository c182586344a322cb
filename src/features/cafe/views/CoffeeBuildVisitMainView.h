#pragma once
// The main bar of a visited cafe, built by the cafe root dialog in place of the own cafe's views:
// the visited player's name, the like toggle (locked once the like is confirmed), the friend list,
// the prayer dialog, the orientation switch and the way back (home for a visit from the cafe's own
// lists, out of the cafe for one from the friend list).
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"

namespace client {

class UICoffeeBuild;
class CoffeeBuildModule;

class CoffeeBuildVisitMainView : public CoffeeBuildBaseView {
public:
    static constexpr const char* MainTitleText = "MainTitleText";
    static constexpr const char* ButtonPhoto = "ButtonPhoto";
    static constexpr const char* ToggleLike = "ToggleLike";
    static constexpr const char* ButtonPrayer = "ButtonPrayer";
    static constexpr const char* ButtonQuit = "ButtonQuit";
    static constexpr const char* ButtonLandscape = "ButtonLandscape";
    static constexpr const char* ButtonLandscapeText = "Text";

    CoffeeBuildVisitMainView(engine::GameObject* parentObject, UICoffeeBuild* uICoffeeBuild, int32_t viewID);
    void Init();
    void Destory() override;
    void UpdateToggleState();
    void UpdateButtonLandScapeText();
    void SetTitleText(const std::string& text);
    void OnButtonClick(engine::GameObject* go);
    void OnToggleButtonClick(engine::GameObject* go, bool isOn);
    void OnCoffeeBuildModuleUpdate(int32_t type, std::any param);
    void OnUserDataUpdate(int32_t type, std::any param);
    void OnCameraChangeCallBack(int32_t type, std::any param);

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildVisitMainView);

private:
    engine::Ref<engine::GameObject> mainTitleText, buttonPhoto, toggleLike, buttonPrayer, buttonQuit, buttonLandscape,
        buttonLandscapeText;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    std::shared_ptr<CoffeeBuildModule> model;
    // Read by the model, user data and camera callbacks, which may still be delivering after the
    // bar is gone; the camera callback is made once so that the same copy is added and removed.
    std::shared_ptr<CoffeeBuildVisitMainView*> mSelf;
    CoffeeBuildCameraChangeDelegate mCameraDelegate;
};

}  // namespace client
