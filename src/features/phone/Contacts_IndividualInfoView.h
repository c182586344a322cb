/*
 * Takes a character id and a tab number, packed in a Contacts_IndividualInfoViewParam inside a
 * std::any, as Contacts_MainListView does when it opens the page. The view has fields of its own
 * for both values, next to the root object that binds the nodes. Calls and threads each have their
 * own list, so the refresh and cell methods come in matching pairs, one for conversations and one
 * for messages.
 */
#pragma once
// "uicontacts_individualinfo": one character's page in the phone's contacts, with three tabs:
// the completed text threads (55), the completed calls (52) and the favor level (0). A thread
// or a call tapped opens again in its conversation view. It sends nothing.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace client {

// A forward declaration is enough for the unique_ptr member below, but deleting the object needs
// the full type. That is why the destructor is only declared here and must be defined where the
// root's header is included.
class Contacts_IndividualInfo_UIRoot;

class Contacts_IndividualInfoView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicontacts_individualinfo";
    static constexpr uint32_t kFullLevelText = 297;

    // The opening parameter: the character and the tab (55 threads, 52 calls, 0 info).
    class Contacts_IndividualInfoViewParam {
    public:
        // Both arguments are uint32_t, so swapping them still compiles. The character comes first:
        // (people->id, 0) opens that character on the info tab.
        Contacts_IndividualInfoViewParam(uint32_t people, uint32_t tab) : peopleId(people), toggleType(tab) {}
        uint32_t peopleId = 0;
        uint32_t toggleType = 0;
    };

    Contacts_IndividualInfoView();
    ~Contacts_IndividualInfoView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RegisterEvent();
    void RefreshShowUI();
    void OnToggle_InfoToggleCallback(bool isOn, engine::GameObject* toggle);
    void RefreshPeopleInfo();
    void RefreshConversationsList();
    void RefreshMessageList();
    void OnConversationCellRefresh(engine::GameObject* cell, int32_t index);
    void OnMessageCellRefresh(engine::GameObject* cell, int32_t index);
    void OnConversationCellInit(engine::GameObject* cell);
    void OnMessageCellInit(engine::GameObject* cell);
    void ListCellCallback(uint32_t category, int32_t index);
    void OnButtonBackCallBack(engine::GameObject* go);
    void Contacts_IndividualInfoModelRefresh(int32_t type, std::any obj);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    bool isInitData = false;
    std::unique_ptr<Contacts_IndividualInfo_UIRoot> mContacts_IndividualInfo_UIRoot;
    uint32_t peopleId = 0;
    uint32_t toggleType = 0;

    // The qualified UIDialog:: call bypasses virtual dispatch. Calling Init(param) here instead
    // would land in this class's override, not in the base version.
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(Contacts_IndividualInfoView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CellRefresh(uint32_t category, engine::GameObject* cell, int32_t index);
};

}  // namespace client
