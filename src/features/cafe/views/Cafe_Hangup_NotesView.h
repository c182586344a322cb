#pragma once
// "UICafe_Status_Record": every customer type the cafe served while the player was away, with the
// dishes eaten; a tap on the mask closes it.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/views/UICoffeeBuildStatusParamData.h"
#include "ui/framework/UIDialog.h"

namespace client {

class Cafe_Hangup_Notes_UIRoot;
class CoffeeStatusGuestNode;

class Cafe_Hangup_NotesView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_Status_Record";

    Cafe_Hangup_NotesView();
    ~Cafe_Hangup_NotesView() override;
    ClientOrientation GetRequireOrientation() override;
    void Init(std::any param) override;
    void RefreshShowUI(const std::any& param);
    void SetData();
    void OnMaskCallBack(engine::GameObject* go);
    // The content takes the size of the new rows: its size fitting off and on again.
    void RefitContent();
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    bool isInitData = false;
    std::unique_ptr<Cafe_Hangup_Notes_UIRoot> mCafe_Hangup_Notes_UIRoot;
    engine::Ref<engine::GameObject> nodeCell;
    std::map<engine::GameObject*, std::unique_ptr<CoffeeStatusGuestNode>> guestNodesDic;
    std::shared_ptr<UICoffeeBuildStatusParamData> uICoffeeBuildStatusParamData;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(Cafe_Hangup_NotesView);

protected:
    void OnDisable() override;

private:
    DelegateUtils::VoidDelegate mRefit;
};

}  // namespace client
