#pragma once
// The view "uifacetime_recordList", the phone's call log: one row per person with calls, in the order
// each first appears among the records, with the representative call's name and the number of
// unfinished calls. A row opens the representative call; its info button the person's page.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace client {

class FaceTime_RecordList_UIRoot;

class FaceTime_RecordListView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uifacetime_recordList";

    FaceTime_RecordListView();
    ~FaceTime_RecordListView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void OnRefreshListCellCallback(engine::GameObject* cell, int32_t index);
    void OnInitListCellCallback(engine::GameObject* cell);
    void OnButtonInfoCallBack(engine::GameObject* cell);
    void ButtonInfoClick(int32_t index);
    void OnButtonStoryCallBack(engine::GameObject* cell);
    void ButtonStoryClick(int32_t index);
    void OnButtonBackCallBack(engine::GameObject* go);
    void FaceTimeModelTypeRefresh(int32_t type, std::any obj);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    bool isInitData = false;
    std::unique_ptr<FaceTime_RecordList_UIRoot> mFaceTime_RecordList_UIRoot;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(FaceTime_RecordListView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The row's conversation (the person's representative one) and its row's people and id;
    // false when it has no row.
    bool RowStory(int32_t index, uint32_t& people, uint32_t& id);
};

}  // namespace client
