/*
 * Declares a dialog and the three component types that hold its nodes: the page root, a place tab
 * and an event cell. The dialog owns the root through a unique pointer, while tabs and cells reach
 * its methods as plain game objects. The selected index and the companion id are fields of the
 * dialog, so they last longer than a single callback. Two pairs of cell callbacks, one for init
 * and one for refresh in each, stand beside the two list pointers in the root.
 */
#pragma once
// "UICompany_Album_EventList": one companion's album page. A tab per place, the selected place's
// events (a completed one replays as a story where only the options chosen before can be
// taken), the companion's progress chest and the place's reward chest, whose claims go to the
// server; a locked chest previews what it holds.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/framework/UIDialog.h"

namespace client {

// Forward declarations are enough here because `Bundle` appears only inside a `shared_ptr`
// parameter and `NormalCircleList` only behind raw pointers. Code that dereferences either needs
// the full type.
class Bundle;
class NormalCircleList;

// The page's nodes.
class Company_Album_EventList_UIRoot : public BaseComponent {
public:
    explicit Company_Album_EventList_UIRoot(engine::GameObject* root);
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ButtonBack;
    engine::Ref<engine::GameObject> HeadTitleText;
    engine::Ref<engine::GameObject> PortraitImg;
    engine::Ref<engine::GameObject> EventBg;
    engine::Ref<engine::GameObject> ScrollViewEvent;
    engine::Ref<engine::GameObject> Viewport;
    engine::Ref<engine::GameObject> ProgressNode;
    engine::Ref<engine::GameObject> TaskProgress;
    engine::Ref<engine::GameObject> Progress_CanReceive;
    engine::Ref<engine::GameObject> Progress_CanNotReceive;
    engine::Ref<engine::GameObject> Progress_AlreadyReceive;
    engine::Ref<engine::GameObject> ChestIcon_3;
    engine::Ref<engine::GameObject> ChestIcon_3_ValueText;
    engine::Ref<engine::GameObject> ChestIcon_3_TotalText;
    engine::Ref<engine::GameObject> CommonText_Next;
    engine::Ref<engine::GameObject> CommonText_AllFinish;
    engine::Ref<engine::GameObject> ChestIcon_EventOption;
    engine::Ref<engine::GameObject> Option_CanReceive;
    engine::Ref<engine::GameObject> Option_CanNotReceive;
    engine::Ref<engine::GameObject> Option_AlreadyReceive;
    engine::Ref<engine::GameObject> RewardCommonText;
    engine::Ref<engine::GameObject> ChestRewards;
    engine::Ref<engine::GameObject> ChestRewardsParent;
    // The one node group held as a list: its length is set at run time, while `kTabCount` is a
    // compile-time 6, so an index has to be checked against this vector's size.
    std::vector<engine::Ref<engine::GameObject>> toggleObjsList;
    // Both list pointers start null, so code running before they are assigned can test them
    // instead of reading an indeterminate value. Being raw, they do not by themselves keep the
    // lists alive.
    NormalCircleList* normalCircleList = nullptr;
    NormalCircleList* normalCircleList_ChestRewards = nullptr;
};

// A place tab.
class UICompany_Album_EventList_Toggle : public BaseComponent {
public:
    explicit UICompany_Album_EventList_Toggle(engine::GameObject* root);
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);
    void SetData(uint32_t ccPeopleId, uint32_t ccPlaceId);

    engine::Ref<engine::GameObject> Off;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> OffLabel;
    engine::Ref<engine::GameObject> OffLabel1;
    engine::Ref<engine::GameObject> OnLabel;
    engine::Ref<engine::GameObject> OnLabel1;
};

// An event cell.
class UICompany_Album_EventList_EventNode : public BaseComponent {
public:
    explicit UICompany_Album_EventList_EventNode(engine::GameObject* root);
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);
    // The three ids come in together and the class declares no field for them, so a cell reused
    // for another event has to be given the full set again.
    void SetData(uint32_t ccPeopleId, uint32_t ccPlaceId, uint32_t eventId);

    engine::Ref<engine::GameObject> Icon;
    engine::Ref<engine::GameObject> EventClosed;
    engine::Ref<engine::GameObject> EventOpen;
    engine::Ref<engine::GameObject> Icon_1;
    engine::Ref<engine::GameObject> Icon_2;
    engine::Ref<engine::GameObject> Icon_3;
    engine::Ref<engine::GameObject> IconOpen_1;
    engine::Ref<engine::GameObject> IconOpen_2;
    engine::Ref<engine::GameObject> IconOpen_3;
    engine::Ref<engine::GameObject> IconClosed_1;
    engine::Ref<engine::GameObject> IconClosed_2;
    engine::Ref<engine::GameObject> IconClosed_3;
    engine::Ref<engine::GameObject> IconNode;
    engine::Ref<engine::GameObject> CommonText;
    engine::Ref<engine::GameObject> TitleText;
    engine::Ref<engine::GameObject> TitleBg;
};

class Company_Album_EventListView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICompany_Album_EventList";
    static constexpr int32_t kTabCount = 6;
    static constexpr uint32_t kTitleText = 577;
    static constexpr uint32_t kEventRewardText = 578;
    static constexpr uint32_t kChoiceRewardText = 579;
    static constexpr uint32_t kNotCompletedText = 1084;
    static constexpr int32_t kAlbumStorySource = 4;
    static constexpr uint32_t kNoOptionSet = 1000;

    Company_Album_EventListView();
    ~Company_Album_EventListView() override;
    void Init(std::any param) override;
    void OnEnable() override;
    void OnDisable() override;
    void RegisterEvent();
    void RefreshShowUI();
    void RefreshToggleShowUI();
    void RefreshSliderShowUI();
    void ShowMenHeadIcon();
    void RefreshOptionRewardShowUI();
    void OnToggleCallBack(int32_t index);
    void ShowRightList();
    engine::GameObject* GetToggleByIndex(int32_t index);
    // Gets no index, so only work that is the same for every cell fits here; what depends on the
    // row belongs in the refresh callback below, which is given the position as well.
    void OnInitListCellCallback(engine::GameObject* cell);
    void OnListCellRefreshCallback(engine::GameObject* cell, int32_t index);
    void OnRightListCellcallback(int32_t index);
    void OnCanReceiveSliderRewardCallBack(engine::GameObject* go);
    void OnCanNotReceiveSliderRewardCallBack(engine::GameObject* go);
    void OnCanReceiveOptionRewardCallBack(engine::GameObject* go);
    void OnCanNotReceiveOptionRewardCallBack(engine::GameObject* go);
    void OnButtonBackCallBack(engine::GameObject* go);
    // `param` is type-erased: the receiver has to name the exact type the sender stored, since
    // `std::any_cast` does not convert, not even between `int32_t` and `uint32_t`.
    void Company_Album_EventListModelRefresh(int32_t ty, std::any param);
    void OnStoryFinish(std::shared_ptr<Bundle> bundle);
    void OnRefreshChestRewardsCallback(engine::GameObject* cell, int32_t index);
    void OnInitChestRewardsCallback(engine::GameObject* cell);
    // Opens "UIItemPreview" with the gift's items, when it has any to show.
    static void ShowGiftPreview(uint32_t giftId);
    Company_Album_EventList_UIRoot* GetUIRoot();
    int32_t GetNowSelectIndex();
    uint32_t GetCCPeopleId();

    // Names the base explicitly, which bypasses virtual dispatch: `UIDialog::Init` runs and not
    // the override above. Through it a replacement for `Init` can run the base step without
    // calling itself.
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(Company_Album_EventListView);

private:
    bool isInitData = false;
    // Sole owner of the root, which is destroyed with the view, so a raw pointer to it must not be
    // kept longer than that.
    std::unique_ptr<Company_Album_EventList_UIRoot> mCompany_Album_EventList_UIRoot;
    int32_t nowSelectIndex = 0;
    uint32_t ccPeopleId = 0;
    float nowHeight = 0;
};

}  // namespace client
