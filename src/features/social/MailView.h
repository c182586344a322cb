#pragma once
// "uimailbox": the mail box as a recycled list (time, title and a read/attachment marker per row),
// a collect-all button, a back button and an empty-box text. It loads the box at its first opening
// after a login, redraws on the mail model's events and shows what a collect-all brought.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/social/MailItem.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBItemDis;
}

namespace client {

class MailModel;
class NormalCircleList;

// The list view's nodes.
class MailUIGameObjects : public BaseComponent {
public:
    explicit MailUIGameObjects(engine::GameObject* root);
    void Init(engine::GameObject* root);

    engine::Ref<engine::GameObject> ButtonCollectAll, ScrollMails, ContentMails, MailProto, ButtonInteraction, TextNoMail;
};

class MailUIRoot {
public:
    explicit MailUIRoot(engine::GameObject* root);
    MailUIGameObjects* GetUIGameObjects();
    void Init();

private:
    MailUIGameObjects mMailUIGameObjects;
};

// The open parameter of "uimailbox_content".
struct MakeUpContentParam {
    uint64_t sid = 0;
    std::vector<MailItem::ItemData> MailItemList;
    std::string MailTitle;
    std::string MailDeadline;
    std::string MailText;
    int64_t DeadLineTimeStamp = 0;
    HOTFIX_EXPOSED(MakeUpContentParam);
};

class MailView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uimailbox";
    static constexpr const char* CONTENT_VIEW_NAME = "uimailbox_content";
    static constexpr uint32_t kTextBoxFull = 395;
    static constexpr uint32_t kTextExpired = 396;
    static constexpr uint32_t kTextDeadline = 397;
    static constexpr uint32_t kTextOk = 49;
    static constexpr size_t kBoxFullCount = 100;

    enum class MailListRefreshType : int32_t { Init = 0 };
    using RewardList = std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>;

    // One row: time, title and exactly one marker for a read state of 0 or 1.
    class UIMailItem : public engine::Behaviour {
    public:
        void Init(engine::GameObject* root);
        void SetData(std::shared_ptr<MailItem> mail);
        std::shared_ptr<MailItem> GetMailItem() const { return mItem; }

    private:
        engine::Ref<engine::GameObject> mRootGO, mMailGetTime, mMailTitle;
        engine::Ref<engine::GameObject> mImgUnreadText, mImgUnreadAttach, mImgReadText, mImgReadAttach;
        std::shared_ptr<MailItem> mItem;
    };

    MailView();

    void Init(std::any param) override;
    void ModelRefresh(int32_t ty, std::any param);
    void RefreshList(MailListRefreshType type);
    void OnCircleListCellCallback(engine::GameObject* cell, int32_t index);
    void ReadMailContent(uint64_t sid);
    bool CheckMailValid(std::shared_ptr<MailItem> mail, bool showHint);
    void CheckAllMailValid();
    void OnButtonCollectAll(engine::GameObject* button);
    void OnButtonBackToPhone(engine::GameObject* button);
    void AddRewardContent(std::any param);
    void ShowRewardContent();
    std::shared_ptr<MailModel> Model();
    // Read by tests.
    bool IfCollectAll() {
        HOTFIX_FN(MailView, IfCollectAll, 0);
        return mIfCollectAll;
    }

    // The reward list of a collection into the reward-collection view; an empty list shows nothing.
    static void ShowRewards(const RewardList& rewards);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(MailView);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<NormalCircleList> mNormalCircleMail;
    std::map<engine::GameObject*, engine::Ref<UIMailItem>> mDicMailItemGO;
    RewardList* mRewardListPB = nullptr;
    std::vector<std::shared_ptr<MailItem>>* mListMailItem = nullptr;
    std::unique_ptr<MailUIRoot> mUIRoot;
    std::shared_ptr<MailModel> mModel;
    bool mIfCollectAll = false;
};

}  // namespace client
