/*
 * Declares the companion page as a dialog plus two binding classes, one for the nodes of the page
 * and one for the nodes of a single slot. The dialog owns the page bindings and overrides the
 * open, enable and disable steps of UIDialog. Its static helpers work on whatever node they are
 * handed, so the event page calls them to fill its own texts, sprites and red dots without an
 * instance of this view.
 */
#pragma once
// "UICompany_Album_CharacterList": the album's first page, up to six companions with their names,
// completed events out of all and a red dot while one of their place chests can be claimed; a
// tap opens the companion's event page.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/reddot/ERedDotType.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/framework/UIDialog.h"

namespace client {

// The page's nodes: the back button and the six companion slots in display order.
class Company_Album_CharactorList_UIRoot : public BaseComponent {
public:
    explicit Company_Album_CharactorList_UIRoot(engine::GameObject* root);
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ButtonBack;
    engine::Ref<engine::GameObject> CharacterNode1;
    engine::Ref<engine::GameObject> CharacterNode2;
    engine::Ref<engine::GameObject> CharacterNode3;
    engine::Ref<engine::GameObject> CharacterNode4;
    engine::Ref<engine::GameObject> CharacterNode5;
    engine::Ref<engine::GameObject> CharacterNode6;
    std::vector<engine::Ref<engine::GameObject>> listCharactor;
};

// One companion slot.
class UICompany_Album_CharacterListCell : public BaseComponent {
public:
    explicit UICompany_Album_CharacterListCell(engine::GameObject* root);
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);
    void SetData(uint32_t ccPeopleId);

    engine::Ref<engine::GameObject> CountTotalText;
    engine::Ref<engine::GameObject> SlashLine;
    engine::Ref<engine::GameObject> CountValueText;
    engine::Ref<engine::GameObject> CountText;
    engine::Ref<engine::GameObject> CountTextNode;
    engine::Ref<engine::GameObject> Imagebg;
    engine::Ref<engine::GameObject> NameText;
    engine::Ref<engine::GameObject> CharacterImage;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::GameObject> Frame;
};

class Company_Album_CharactorListView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICompany_Album_CharacterList";
    // Matches the CharacterNode1 to CharacterNode6 fields above, so a seventh slot needs a new
    // field as well as a new value here.
    static constexpr int32_t kSlotCount = 6;

    Company_Album_CharactorListView();
    ~Company_Album_CharactorListView() override;
    void Init(std::any param) override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshShowUI();
    void RefreshCharactorListShowUI();
    void OnButtonCharactorCallBack(int32_t index);
    void OnButtonBackCallBack(engine::GameObject* go);
    void Company_Album_CharactorListModelRefresh(int32_t ty, std::any param);
    Company_Album_CharactorList_UIRoot* GetUIRoot();

    // Shared by the album's pages.
    static void ShowRedPoint(engine::GameObject* obj, ERedDotType type, uint32_t ccPeopleId, uint32_t ccPlaceId);
    // An integer argument is taken as a language id. A number meant to be displayed has to become
    // a string first, as the event page does with std::to_string.
    static void SetText(engine::GameObject* obj, uint32_t languageId);
    static void SetText(engine::GameObject* obj, const std::string& text);
    static void SetSprite(engine::GameObject* obj, uint32_t assetId);

    // The qualified call bypasses virtual dispatch, so a caller holding this view reaches the
    // UIDialog step without running the override declared above.
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(Company_Album_CharactorListView);

private:
    bool isInitData = false;
    // Sole owner of the bindings, which die with the view; a raw pointer taken from it must not be
    // kept longer than that.
    std::unique_ptr<Company_Album_CharactorList_UIRoot> mCompany_Album_CharactorList_UIRoot;
};

}  // namespace client
