#pragma once
// "uiweibo_concern": the characters the player follows in the blog (derived from their posts),
// each with the display name the player gave; an item's rename checks the name and asks the
// server, and the server's answer redraws the items of that person.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/Component.h"
#include "ui/framework/UIDialog.h"

namespace tvrtemplate {
struct PEOPLE;
}

namespace client {

class NormalCircleList;

class BlogConcernItemGO : public engine::Behaviour {
public:
    // "Only letters and digits", "that name cannot be used", button "OK".
    static constexpr uint32_t kInvalidCharText = 322;
    static constexpr uint32_t kRefusedNameText = 318;
    static constexpr uint32_t kOkButtonText = 49;

    BlogConcernItemGO();
    void SetItemData(uint32_t peopleId);
    void RefreshCommonInfo();
    void ShowCommonInfo();
    void ShowRenameInfo();
    void OnClickBtnRename(engine::GameObject* go);
    void OnClickBtnCancel(engine::GameObject* go);
    void OnClickBtnConfirm(engine::GameObject* go);
    bool IsRoleNameValid(const std::string& name);
    int32_t RoleNameMaxLenLimit();
    std::string GetRoleNameTips();
    uint32_t GetPeopleID();

    uint32_t mPeopleID = 0;
    tvrtemplate::PEOPLE* mPeopleTemplate = nullptr;
    engine::Ref<engine::GameObject> HeadIcon, CommonNode, RenameNode, NameText, ButtonRename, NameFrame, ButtonCancel, ButtonConfirm;

protected:
    void Awake() override;

private:
    static void ShowOkBox(const std::string& message);
};

class BlogConcernView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiweibo_concern";

    BlogConcernView();

    void Init(std::any param) override;
    void RefreshAll();
    void BlogRefresh(int32_t type, const std::any& param);
    void RefreshOneByPeopleID(int32_t peopleId);
    void OnClickBtnBack(engine::GameObject* go);
    void OnCircleListCellCallback(engine::GameObject* cell, int32_t index);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(BlogConcernView);

    std::string mStringBtnBack = "ButtonBack";
    std::string mStringScrollView = "ScrollView_Concern";
    engine::GameObject* mBtnBack = nullptr;
    NormalCircleList* mNormalCircleCard = nullptr;
    std::map<engine::GameObject*, BlogConcernItemGO*> mDicBlogConcernsItemGO;
    std::vector<uint32_t> mListPeopleID;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace client
