#pragma once
// The view "uiimessage_recordlist", the phone's messages app: one row per character with text threads,
// in the order each first appears among the records, with a preview of the thread in progress and
// the number of unfinished threads. A row opens that thread; its info button the character's page.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace client {

class IMessage_RecordList_UIRoot;

class IMessage_RecordListView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiimessage_recordlist";

    IMessage_RecordListView();
    ~IMessage_RecordListView() override;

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
    std::unique_ptr<IMessage_RecordList_UIRoot> mIMessage_RecordList_UIRoot;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(IMessage_RecordListView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The row's conversation (the person's representative one) and its row's people and id;
    // false when it has no row.
    bool RowStory(int32_t index, uint32_t& people, uint32_t& id);
};

}  // namespace client
