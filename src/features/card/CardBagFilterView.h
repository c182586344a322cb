/*
 * Declares the dialog in which a player picks the filter and the sort order of one card filter.
 * Toggle handlers receive an on/off flag with the value of the choice, and the mParam lists hold
 * such values as plain uint32_t numbers, so characters, stars, qualities and attributes share one
 * list shape. FillSection relies on this: it takes a section's choices, the values already chosen
 * and one handler of a common signature. Button handlers receive the clicked object instead.
 */
#pragma once
// "uifilter_card": edits one card filter's choices (characters, stars or qualities, attributes)
// and sort on copies of them, written back only on confirm; the filter then tells its owner.
// The card bag's ClosePage closes it without applying. It keeps the screen's orientation, so it
// opens over landscape screens too.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "features/card/CardBagPageType.h"
#include "features/card/CardFilterTypes.h"
#include "features/player/CardProperty.h"
#include "ui/framework/UIDialog.h"

namespace client {

// Forward declarations are enough here because the class holds these types through pointers. Code
// that calls their methods must include the full headers.
class CardFilter;
class CardSortComp;

// The filter view's marker type; it carries nothing.
class CardBagFilterUI {};

class CardBagFilterView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uifilter_card";
    static constexpr uint32_t kStarTitleText = 597;
    static constexpr uint32_t kQualityTitleText = 598;

    CardBagFilterView();

    ClientOrientation GetRequireOrientation() override;
    void Init(std::any param) override;
    void CloseView();
    void RefreshFromCardBagModel(int32_t type);
    void RefreshTitleAndContent();
    void RefreshFilterContent();
    void RefreshSortContent();

    void OnClickBtnCancel(engine::GameObject* go);
    void OnClickBtnClear(engine::GameObject* go);
    void OnClickBtnConfirm(engine::GameObject* go);
    void OnClickBtnSortLevel(engine::GameObject* go);
    void OnClickBtnSortQuality(engine::GameObject* go);
    void OnClickBtnSortAttribute(engine::GameObject* go);
    void OnChooseTitleToggle(bool isOn, CardBagFilterOrSortType type);
    void OnChooseFilterCharacterItem(bool isOn, uint32_t id);
    void OnChooseFilterStarItem(bool isOn, uint32_t star);
    void OnChooseFilterQualityItem(bool isOn, uint32_t quality);
    void OnChooseFilterAttributeItem(bool isOn, CardProperty property);

    bool IsIdInList(uint32_t id, const std::vector<uint32_t>& list);
    // The input list is const and the shortened list is the return value, so a caller must assign
    // the result back for the removal to take effect.
    std::vector<uint32_t> RemoveItemFromListByContent(uint32_t id, const std::vector<uint32_t>& list);

    // The BaseProxy_ wrappers name UIDialog explicitly, which bypasses virtual dispatch. An
    // unqualified call would land in this class's override and, when made from that override,
    // recurse.
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(CardBagFilterView);

    // Shared ownership keeps the filter alive for as long as this dialog holds it.
    std::shared_ptr<CardFilter> mCardFilter;
    CardBagFilterOrSortType mToggleType = CardBagFilterOrSortType::Filter;
    std::vector<uint32_t> mParamFilterCharacterList;
    std::vector<uint32_t> mParamFilterStarList;
    std::vector<uint32_t> mParamFilterQualityList;
    std::vector<uint32_t> mParamFilterAttributeList;
    bool filterQuality = false;
    bool hideSortToggle = false;
    CardBagSortType mParamSort = CardBagSortType::Sort_Quality_Down;

    std::string mStringButtonCancel = "ButtonCancel";
    std::string mStringButtonClear = "ButtonClear";
    std::string mStringButtonConfirm = "ButtonConfirm";
    std::string mStringTitleToggle = "TitleToggle";
    std::string mStringToggleFilter = "Toggle_1";
    std::string mStringToggleSort = "Toggle_2";
    std::string mStringFilterNode = "FilterNode";
    std::string mStringSortNode = "SortNode";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using ChoiceHandler = void (CardBagFilterView::*)(bool, uint32_t);
    // One section's toggles: labels, handlers and states.
    void FillSection(const std::string& section, const std::vector<std::pair<uint32_t, std::string>>& choices,
                     const std::vector<uint32_t>& chosen, ChoiceHandler handler);
    // Takes the attribute as uint32_t so that it fits ChoiceHandler. OnChooseFilterAttributeItem
    // takes a CardProperty and cannot be passed to FillSection directly.
    void OnChooseAttributeValue(bool isOn, uint32_t property);
    void ChooseSort(CardBagSortType down, CardBagSortType up);

    // These start null and are not owning pointers, so code that can run before they are set must
    // test them.
    CardSortComp* mSortLevel = nullptr;
    CardSortComp* mSortQuality = nullptr;
    CardSortComp* mSortAttribute = nullptr;
};

}  // namespace client
