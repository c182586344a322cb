/*
 * Declares a view built from two page objects that it owns through unique_ptr, the info page and
 * the guests page, next to the toggles and the back button. Each page keeps a raw pointer back to
 * the view and its own shared_ptr to the model it reads, so a page must not outlive the view but
 * can rely on its model. The guests page in turn owns the wrappers for its list cells, and story
 * wrappers point back to that page. Model changes arrive as a type number with an untyped payload.
 */
#pragma once
// The management view: the info tab (the cafe's name, level, three attributes and the business
// figures of the last status reply) and the familiar guests tab (the guest list and, for a chosen
// guest, its stories and special order). The info tab refreshes from local data every 5 seconds
// while the view shows; the 3D cafe is not drawn behind it.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"
#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBCafeBusinessStatusACK;
}

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace client {

// These types are named here only through pointers, shared_ptr and Ref, so forward declarations
// are enough. A source file that looks inside one of them has to include its full definition.
class UICoffeeBuild;
class CoffeeBuildModule;
class FGuestModel;
class FGuestData;
class FGuestStoryData;
class NormalCircleList;

class CoffeeBuildManageView : public CoffeeBuildBaseView {
public:
    static constexpr float kRefreshSeconds = 5.0f;

    // One attribute block: level, experience bar and bonus text.
    class AttributeItem {
    public:
        // The block is a plain class, not a GameActor, so it gets no visibility or teardown calls
        // of its own and depends on its owner to fill it through SetData.
        explicit AttributeItem(engine::GameObject* root);
        void SetData(CoffeeShopAttrType type);

        engine::Ref<engine::GameObject> level, levelValue, levelTotal, effect, root;
        engine::Ref<engine::Slider> progress;
        std::shared_ptr<CoffeeBuildModule> model;
    };

    class InfoPage : public GameActor {
    public:
        InfoPage(engine::GameObject* page, CoffeeBuildManageView* view);
        void Refresh();
        // The page declares no field for the reply, so a later Refresh, which takes no argument,
        // finds no copy of it on the page.
        void UpdateServerData(const std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK>& status);

        engine::Ref<engine::GameObject> shopName, shopLevel, shopExp, shopTotalExp;
        engine::Ref<engine::Slider> shopLevelSlider;
        // Three instances of one block type, told apart only by the CoffeeShopAttrType handed to
        // SetData.
        std::unique_ptr<AttributeItem> foodItem, luxuryItem, fameItem;
        engine::Ref<engine::GameObject> offlineTimeText, maxGuestText, meanIncomeText, meanGuestText, unlockedAreaNodeText;
        CoffeeBuildManageView* manageView = nullptr;
        std::shared_ptr<CoffeeBuildModule> model;
    };

    class FGuestsPage : public GameActor {
    public:
        class GuestNode : public GameActor {
        public:
            GuestNode(engine::GameObject* obj, FGuestsPage* page, std::shared_ptr<FGuestData> guest);
            void Refresh();

            engine::Ref<engine::GameObject> Root;
            std::shared_ptr<FGuestData> GuestData;
            engine::Ref<engine::GameObject> Icon, Name, Desc, FamiliarRoot, FamiliarText, FamiliarCheck;
        };

        class StoryNode : public GameActor {
        public:
            StoryNode(engine::GameObject* obj, std::shared_ptr<FGuestStoryData> story, FGuestsPage* page);
            void Refresh();
            void OpenListView(engine::GameObject* go);

            engine::Ref<engine::GameObject> Root;
            std::shared_ptr<FGuestStoryData> StoryData;
            // Not owned. The node sits in the page's _storyNodes map, so the page outlives it as
            // long as the node is not moved out of there.
            FGuestsPage* pageRoot = nullptr;
            engine::Ref<engine::GameObject> OrderTaskRoot, OrderIcon, OrderText, StoryRoot, StoryNew, StoryText, UnlockRoot,
                UnlockText;
        };

        FGuestsPage(engine::GameObject* page, CoffeeBuildManageView* view);
        ~FGuestsPage() override;
        void Refresh();
        void OpenGuestList();
        // The node is borrowed from whoever owns it, so the pointer must not be kept past the life
        // of that node.
        void OpenDetails(GuestNode* node);
        void OnSelectGuestNode(GuestNode* node);
        void RefreshDetails(std::shared_ptr<FGuestData> guest);
        void Reset();
        void OnClickFinalWords(engine::GameObject* go);
        void HideManagerView();
        void OnSelfVisible(bool isActive) override;
        // The payload carries no static type, so a reader must ask for exactly the type that was
        // stored: a value any_cast to another type throws, while the pointer form returns null.
        void OnDataRefresh(int32_t type, std::any param);
        void Destory() override;
        void OnGuestCell(engine::GameObject* cell, int32_t index);
        void OnStoryCell(engine::GameObject* cell, int32_t index);
        // The guest whose details are open, none on the list.
        std::shared_ptr<FGuestData> GetSelectedGuest() { return _selectedGuestData; }

        engine::Ref<engine::GameObject> _guestListRoot;
        engine::Ref<NormalCircleList> _guestCircleList;
        engine::Ref<engine::GameObject> _guestNodeRoot, _guestStoryRoot, _finalWordsButton;
        engine::Ref<NormalCircleList> _storyCircleList;
        std::vector<std::shared_ptr<FGuestData>> _tempGuestList;
        // Shared ownership lets a caller of GetSelectedGuest go on using the guest after this
        // field has been cleared or pointed at another one.
        std::shared_ptr<FGuestData> _selectedGuestData;
        std::unique_ptr<GuestNode> _guestNode;
        // Keyed by the cell object, not by the list index, so a cell handed in again for another
        // index maps to the same entry. The key is a raw pointer and does not keep the cell alive;
        // erasing an entry destroys its wrapper.
        std::map<engine::GameObject*, std::unique_ptr<GuestNode>> _guestNodes;
        std::map<engine::GameObject*, std::unique_ptr<StoryNode>> _storyNodes;
        CoffeeBuildManageView* _manageView = nullptr;
        std::shared_ptr<FGuestModel> _model;
        // Read by the list and model callbacks, which may come after the page is gone.
        std::shared_ptr<FGuestsPage*> mAlive;
    };

    CoffeeBuildManageView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id);
    ~CoffeeBuildManageView() override;
    void OnSelfVisible(bool isActive) override;
    void Destory() override;
    void OnToggleChanged(engine::GameObject* toggle, bool isOn);
    void OnGuestClicked(engine::GameObject* go);
    void StartTimerRefresh();
    void OnModuleDataUpdate(int32_t type, std::any param);
    void OnButtonBackClick(engine::GameObject* go);
    void HideMe();
    InfoPage* GetInfoPage();
    FGuestsPage* GetGuestsPage();

    // The qualified call is bound statically and runs GameActor's own body. An unqualified
    // OnSelfVisible would dispatch to the override of this view, which would recurse if that
    // override were the caller.
    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildManageView);

private:
    engine::Ref<engine::GameObject> buttonBack;
    // Members are destroyed in reverse order of declaration, so mRefreshTimer and mSelf go before
    // the two pages. Keep the pages above them if these fields are reordered.
    std::unique_ptr<InfoPage> infoPage;
    std::unique_ptr<FGuestsPage> guestsPage;
    engine::Ref<engine::Toggle> infoToggle, guestToggle;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    std::shared_ptr<CoffeeBuildModule> model;
    std::shared_ptr<FGuestModel> fguestModel;
    std::shared_ptr<CoffeeBuildManageView*> mSelf;
    DelegateUtils::VoidDelegate mRefreshTimer;
};

}  // namespace client
