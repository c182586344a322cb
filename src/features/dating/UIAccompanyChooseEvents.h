#pragma once
// The detail dialogs of one outing event, one per kind: "UICompany_ChooseEvent" (normal),
// "UICompany_ChooseSpecialEvent" (role) and "UICompany_ChooseDateEvent" (date). Each shows the
// title, rarity art, vigour cost, at most one item cost and the rewards; normal and role events
// also offer one outing item. They check nothing: the opener decides.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "features/dating/AccompanyTypes.h"
#include "ui/framework/UIDialog.h"
#include "ui/widgets/GameActor.h"

namespace tvrtemplate {
struct COMPANYEVENT;
}

namespace client {

class ItemNode;
struct DBItemDataBase;
class UIAccompanyEventDoubleNode;

// One outing item of the choice: icon, owned count, a check mark when chosen, an overlay when
// none is owned.
class UIAccompanyEventDoubleItem : public GameActor {
public:
    static constexpr uint32_t kOutingItemType = 118;

    explicit UIAccompanyEventDoubleItem(engine::GameObject* element);
    ~UIAccompanyEventDoubleItem() override;
    void SetData(uint32_t id);
    uint32_t GetItemCount();
    uint32_t GetItemSid();
    void OnUserDataUpdate(int32_t ty, std::any param);
    void OpenInnerLink();
    void SetSelected(bool selected);
    bool IsSelected();
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UIAccompanyEventDoubleItem);
    engine::GameObject* GetButton();

private:
    void Unsubscribe();

    engine::Ref<engine::GameObject> btnSelect;
    engine::Ref<engine::GameObject> mCheckMark;
    engine::Ref<engine::GameObject> mImgItem;
    engine::Ref<engine::GameObject> mItemNum;
    engine::Ref<engine::GameObject> mImgCanNotSelect;
    std::shared_ptr<DBItemDataBase> mItemData;
    uint32_t currentId = 0;
    bool mSubscribed = false;
};

// The choice of one outing item; touching the chosen one again clears the choice.
class UIAccompanyEventDoubleNode : public GameActor {
public:
    explicit UIAccompanyEventDoubleNode(engine::GameObject* area);
    void SetData(const tvrtemplate::COMPANYEVENT* row);
    static bool IsShowDoubleItem(const tvrtemplate::COMPANYEVENT* row);
    void OnClickItem(UIAccompanyEventDoubleItem* item);
    void ResetItemSelect();
    void RefreshItemSelect();
    uint32_t SelectItemSid();
    size_t GetItemCountShown();
    UIAccompanyEventDoubleItem* GetItem(size_t index);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UIAccompanyEventDoubleNode);

private:
    void ClearItems();

    std::vector<std::unique_ptr<UIAccompanyEventDoubleItem>> mDoubleItemList;
    engine::Ref<engine::GameObject> mItemTemp;
    uint32_t mSelectItemSId = 0;
};

// What the three dialogs share; the kind decides the differences.
class UIAccompanyChooseEventDialog : public UIDialog {
public:
    enum class Kind : int32_t { Normal = 0, Role = 1, Date = 2 };

    explicit UIAccompanyChooseEventDialog(Kind kind);
    void Awake() override;
    void Init(std::any param) override;
    void Close() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetData(uint32_t eventId);
    void OnClickBackdrop(engine::GameObject* go);
    void OnClickConfirm(engine::GameObject* go);
    size_t GetRewardCount();
    ItemNode* GetReward(size_t index);
    UIAccompanyEventDoubleNode* GetDoubleNode();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(UIAccompanyChooseEventDialog);

private:
    void ClearRewards();

    Kind mKind;
    uint32_t eventId = 0;
    std::shared_ptr<AccompanyViewParam> mParam;
    std::vector<engine::Ref<engine::GameObject>> mRewardCopies;
    std::vector<engine::Ref<ItemNode>> accompanyChooseEventGridItemList;
    std::unique_ptr<UIAccompanyEventDoubleNode> mDoubleNode;
};

class UIAccompanyChooseNormalEvent : public UIAccompanyChooseEventDialog {
public:
    static constexpr const char* VIEW_NAME = "UICompany_ChooseEvent";
    UIAccompanyChooseNormalEvent();
};

class UIAccompanyChooseSpecialEvent : public UIAccompanyChooseEventDialog {
public:
    static constexpr const char* VIEW_NAME = "UICompany_ChooseSpecialEvent";
    UIAccompanyChooseSpecialEvent();
};

class UIAccompanyChooseDataEvent : public UIAccompanyChooseEventDialog {
public:
    static constexpr const char* VIEW_NAME = "UICompany_ChooseDateEvent";
    UIAccompanyChooseDataEvent();
};

}  // namespace client
