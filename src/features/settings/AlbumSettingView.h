#pragma once
// "uiphotosetting": the choice of the lobby's album pictures on a view of its own, the same
// grid, ticks, filter, revert and confirm as the settings screen's album page; "Image_Mask"
// closes it.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class GameSettingAlbumPage;

class AlbumSettingView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiphotosetting";

    AlbumSettingView();
    ~AlbumSettingView() override;
    void Init(std::any param) override;
    GameSettingAlbumPage* AlbumPage();
    void OnGameSettingRefresh(int32_t type, std::any param);
    void OnImageMaskClick(engine::GameObject* go);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(AlbumSettingView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<GameSettingAlbumPage> mAlbumPage;
    bool isInitData = false;
};

}  // namespace client
