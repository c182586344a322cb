/*
 * Declares the bag window, the base class of its pages, the two page classes and the state they
 * share. The window owns its pages through the pages map and drives them with virtual hooks, while
 * a page points back to the window with a raw pointer. Window and pages both hold the bag model by
 * shared_ptr, and update events reach the pages through that model rather than from page to page.
 * Each page keeps its own item list and its own filter pointer.
 */
#pragma once
// "uicard_inventory": the card bag. Its Card page lists the player's cards through the bag's card
// filter, as the large-card carousel or the small grid, and has a destroy mode in which the
// player picks cards to destroy for rewards; its Fragment page lists the card fragments. Two
// toggles switch the pages.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "features/card/CardBagPageType.h"
#include "features/card/CardFilterTypes.h"
#include "ui/framework/UIDialog.h"
#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class CardBagBigItemGO;
class CardBagModel;
class CardCycleList;
class CardFilter;
class CardFosterBagItemGO;
class CardFragmentCell;
class CardFragmentModel;
class NormalCircleList;

class CardBagView : public UIDialog {
public:
    // The name UIManager closes this window by.
    static constexpr const char* VIEW_NAME = "uicard_inventory";
    static constexpr const char* FILTER_VIEW = "uifilter_card";
    static constexpr uint32_t kNothingChosenText = 104;
    static constexpr uint32_t kRareChosenText = 230;

    // The page base: a widget over the page's root node.
    class CardBagPage : public GameActor {
    public:
        CardBagPage(CardBagView* view, engine::GameObject* root, CardBagPageType type);
        // Called when the window is enabled, whether or not this page is the one showing. What an
        // override registers here it must remove in OnBagViewDisable; the fragment page does so
        // with its model delegates.
        virtual void OnBagViewEnable() {}
        virtual void OnBagViewDisable() {}
        // ShowPage calls this with false on the other pages before it calls it with true on the
        // chosen one. On the first opening the fragment page is therefore hidden without ever
        // having been shown, and the code behind this must cope with that.
        virtual void SetVisible(bool visible);
        virtual void OnInit() {}
        virtual void OnShow() {}
        virtual void OnHide() {}
        engine::GameObject* GetItem(engine::GameObject* node, const std::string& name);

        std::shared_ptr<CardBagModel> bagModel;
        // Points back to the window without owning it. The window holds the page by shared_ptr, so
        // a shared_ptr here would form a cycle that frees neither.
        CardBagView* bagView = nullptr;
        engine::GameObject* root = nullptr;
        // May be null. The fragment page tests it before use and lists nothing without it.
        std::shared_ptr<CardFilter> myFilter;
        CardBagPageType myPageType = CardBagPageType::Card;
        bool IsInitialized = false;
    };

    class CardBagPageCards : public CardBagPage {
    public:
        CardBagPageCards(CardBagView* view, engine::GameObject* root);
        void OnBagViewEnable() override;
        void OnBagViewDisable() override;
        void OnInit() override;
        void OnShow() override;
        void OnHide() override;
        void RefreshAll();
        void RefreshData();
        void RefreshNode();
        void RefreshList();
        void RefreshDestroyList();
        void OnClickBtnCrash(engine::GameObject* go);
        void OnClickBtnDestroy(engine::GameObject* go);
        void OnClickBtnDestroyBack(engine::GameObject* go);
        void OnClickBtnFilter(engine::GameObject* go);
        void OnClickBtnBagType(engine::GameObject* go);
        void OnCircleListCellCallback(engine::GameObject* cell, int32_t index);
        void OnBigCardCycleListCellCallback(engine::GameObject* cell, int32_t index);
        void OnBigCardCycleListMaxCallback(int32_t index);
        void CardBagRefresh(int32_t type, const std::any& param);
        void CardFosterRefresh(int32_t type, const std::any& param);
        void CardNotifyRefresh(int32_t type);
        CardItemGORefreshType GetRefreshType() const { return mRefreshType; }
        void SetRefreshType(CardItemGORefreshType type);

        // Both maps hold raw pointers as key and value, so they keep neither the nodes nor the
        // components alive.
        std::map<engine::GameObject*, CardFosterBagItemGO*> mDicCardItemGO;
        std::map<engine::GameObject*, CardBagBigItemGO*> mDicBigCardItemGO;
        std::vector<std::shared_ptr<tvrprotocol::PBItem>> mListItem;

    private:
        CardItemGORefreshType mRefreshType = CardItemGORefreshType::type_bagCard;
        engine::GameObject* mTopPart = nullptr;
        engine::GameObject* mSectionToggle = nullptr;
        NormalCircleList* mList = nullptr;
        CardCycleList* mBigList = nullptr;
    };

    class CardBagPageFragments : public CardBagPage {
    public:
        CardBagPageFragments(CardBagView* view, engine::GameObject* root);
        void OnBagViewEnable() override;
        void OnBagViewDisable() override;
        void OnInit() override;
        void OnShow() override;
        void OnHide() override;
        void RefreshList();
        void OnCircleListCellCallback(engine::GameObject* cell, int32_t index);
        void OnClickBtnFilter(engine::GameObject* go);
        void FragmentBagRefresh(int32_t type, const std::any& param);

        // The cell at index i shows entry i. RefreshList replaces the entries and the list's cell
        // count together; changing one alone would break that match.
        std::vector<std::shared_ptr<tvrprotocol::PBItem>> mListItem;
        // Set in the constructor and used without a null test afterwards.
        std::shared_ptr<CardFragmentModel> fragmentModel;

    private:
        // Found in OnInit and not owned. It stays null when the page has no ScrollView node, so it
        // is tested before use.
        NormalCircleList* mList = nullptr;
    };

    // Either half can be missing on its own: a toggle may exist without a page and a page without
    // a toggle, so both are tested separately.
    struct PageWrapper {
        std::shared_ptr<CardBagPage> page;
        engine::GameObject* toggle = nullptr;
    };

    CardBagView();

    void Init(std::any param) override;
    void ShowPage(CardBagPageType type);
    void OnPageToggleChanged(CardBagPageType type, bool value);
    void OnClickBtnBack(engine::GameObject* go);
    engine::GameObject* GetItem2(engine::GameObject* node, const std::string& name);
    CardBagPageCards* GetCardPage();
    CardBagPageFragments* GetFragmentPage();

    // The qualified calls bypass virtual dispatch, so these wrappers run only the base dialog's
    // step and not the override in CardBagView. Calling Awake through one of them, for instance,
    // builds no pages.
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(CardBagView);

    // Filled in Awake. Loops visit it in enum order, Card before Fragment, and lookups with [] add
    // an empty wrapper for an absent type.
    std::map<CardBagPageType, PageWrapper> pages;
    std::shared_ptr<CardBagModel> bagModel;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace client
