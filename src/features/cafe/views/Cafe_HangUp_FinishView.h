/*
 * Declares a dialog that gets its content from the model when refreshed and keeps no copy of the
 * reward, only its node root and a flag for the one-time setup. The BaseProxy_ wrappers open the
 * UIDialog versions of the overridden methods to outside code.
 */
#pragma once
// "UICafe_HangUp_Finish": the batch the player collected last, with its portions, the dish's
// level and the experience earned; its background closes it.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class Cafe_HangUp_Finish_UIRoot;

class Cafe_HangUp_FinishView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_HangUp_Finish";

    Cafe_HangUp_FinishView();
    // Needs a definition where Cafe_HangUp_Finish_UIRoot is complete, because the unique_ptr
    // member deletes it.
    ~Cafe_HangUp_FinishView() override;
    ClientOrientation GetRequireOrientation() override;
    void Init(std::any param) override;
    // Needs the node root that Init creates, so it must not be called before the first Init.
    void RefreshShowUI();
    void OnBlackBgCallBack(engine::GameObject* go);
    void Cafe_HangUpModelRefresh(int32_t type, std::any param);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    bool isInitData = false;
    std::unique_ptr<Cafe_HangUp_Finish_UIRoot> mCafe_HangUp_Finish_UIRoot;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    HOTFIX_EXPOSED(Cafe_HangUp_FinishView);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace client
