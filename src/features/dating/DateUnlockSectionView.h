#pragma once
// "uidate_unlocksectionpopup": what a date section still needs before it opens: a stage, a
// favour level and one of a set of cards ever owned, each row marked met or not, with the cards
// as icons. Filled once when it opens; it does not follow the model afterwards.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "features/dating/DateModel.h"
#include "ui/framework/UIDialog.h"

namespace client {

class ItemNode;

class DateUnlockSectionView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uidate_unlocksectionpopup";

    // One card slot of the card row.
    class CardItem {
    public:
        CardItem(DateUnlockSectionView* view, engine::GameObject* slot);
        void SetVisible(bool visible);
        void SetData(uint32_t cardId, bool awake);
        void OnClickBtnCardGoTo(engine::GameObject* go);

        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::GameObject> cardName;
        uint32_t cardID = 0;
        engine::Ref<engine::GameObject> gotoBtn;
        engine::Ref<engine::GameObject> ownedTag;
        engine::Ref<ItemNode> itemNode;
        bool isAwake = false;

    private:
        DateUnlockSectionView* mView = nullptr;
    };

    DateUnlockSectionView();
    ~DateUnlockSectionView() override;
    void Awake() override;
    // The parameter is the section itself (`std::shared_ptr<DateModel::SectionData>`).
    void Init(std::any param) override;
    void OnClickBack(engine::GameObject* go);
    std::vector<CardItem*> CardList();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    HOTFIX_EXPOSED(DateUnlockSectionView);

    // The met and unmet parts of one condition row.
    struct ConditionRow {
        engine::Ref<engine::GameObject> bg, bgNo, check, checkNo;
    };

private:

    engine::Ref<engine::GameObject> mFavorabilityLabel;
    engine::Ref<engine::GameObject> mFavorabilityText;
    engine::Ref<engine::GameObject> mBattleText;
    engine::Ref<engine::GameObject> mConditionText;
    ConditionRow mBattleRow;
    ConditionRow mFavorabilityRow;
    ConditionRow mConditionRow;
    std::vector<std::unique_ptr<CardItem>> mCardList;
    std::shared_ptr<DateModel> mDateModel;
    std::shared_ptr<DateModel::SectionData> mSectionData;
};

}  // namespace client
