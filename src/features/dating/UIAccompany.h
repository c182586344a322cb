#pragma once
// "uiaccompany": stands behind every outing screen while they are open; preloads the outing's
// sprites, owns the lifetime of the outing's state machine and starts it in the state of the
// outing status. While an outing runs it stands only as long as the in-progress view: once that
// has closed (its animation over, at once without one, or by its back button) the outing's screens
// close and the lobby, whose outing button counts down, is the player's way on.
#include <any>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class AccompanyModule;

class UIAccompany : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiaccompany";

    UIAccompany();
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Awake() override;
    void Init(std::any param) override;
    void Update() override;
    void Close() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClick(engine::GameObject* go);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(UIAccompany);

private:
    std::shared_ptr<AccompanyModule> accompanyModule;
};

}  // namespace client
