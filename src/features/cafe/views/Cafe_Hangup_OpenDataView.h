#pragma once
// "UICafe_Status_New": what the cafe did while the player was away (time, gold, items); the
// record button opens the customer notes, the collect button runs the caller's callback.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "features/cafe/views/UICoffeeBuildStatusParamData.h"
#include "ui/framework/UIDialog.h"

namespace client {

class Cafe_Hangup_OpenData_UIRoot;

class Cafe_Hangup_OpenDataView : public UIDialog {
public:
    using UICoffeeBuildStatusParamData = client::UICoffeeBuildStatusParamData;
    static constexpr const char* VIEW_NAME = "UICafe_Status_New";

    Cafe_Hangup_OpenDataView();
    ~Cafe_Hangup_OpenDataView() override;
    ClientOrientation GetRequireOrientation() override;
    void Init(std::any param) override;
    void RefreshShowUI();
    void OnItemRefresh(engine::GameObject* cell, int32_t index);
    void OnButtonRecordCallBack(engine::GameObject* go);
    void OnButtonCollectCallBack(engine::GameObject* go);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    bool isInitData = false;
    std::unique_ptr<Cafe_Hangup_OpenData_UIRoot> mCafe_Hangup_OpenData_UIRoot;
    std::shared_ptr<UICoffeeBuildStatusParamData> uICoffeeBuildStatusParamData;
    std::any mOpenParam;  // as it came, handed on to the notes view

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    HOTFIX_EXPOSED(Cafe_Hangup_OpenDataView);
};

}  // namespace client
