#pragma once
// "uicontacts_mainlist": the phone's address book, one cell per character with at least one
// conversation record, by ascending id, with the number of that character's conversations not
// completed yet. A cell opens the character's page on its Info tab.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace client {

class Contacts_MainList_UIRoot;

class Contacts_MainListView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicontacts_mainlist";

    Contacts_MainListView();
    ~Contacts_MainListView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void OnRefreshListCellCallback(engine::GameObject* cell, int32_t index);
    void OnInitListCellCallback(engine::GameObject* cell);
    void OnCellClick(engine::GameObject* cell);
    void ButtonInfoClick(int32_t index);
    void OnButtonBackCallBack(engine::GameObject* go);
    void FaceTimeModelTypeRefresh(int32_t type, std::any obj);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    bool isInitData = false;
    std::unique_ptr<Contacts_MainList_UIRoot> mContacts_MainList_UIRoot;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(Contacts_MainListView);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace client
