/*
 * Declares the reward dialog and the row actor it is built from. The dialog owns its rows through
 * unique pointers and takes the awards as a list of shared protocol records, while each row keeps
 * one such record beside its attribute type and attribute item. A row's state falls into the
 * images and text objects it shows and the amounts, old level and effect times behind them. In
 * both classes the BaseProxy methods give callers outside the class the base version of a call
 * that the class itself overrides.
 */
#pragma once
// "UICompany_Rewards": what an outing added to the protagonist's five attributes, one row per
// attribute that gained experience, each bar filling from the old value to the new one with a
// level-up effect for every level gained. Closing it hands control back to the reward chain.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/player/ProtagonistAttributeType.h"
#include "ui/framework/UIDialog.h"
#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
struct PBPropertyAward;
}

namespace engine {
class Image;
}

namespace client {

class ProtagonistAttributeItem;

// The data of one row, passed to SetData. The row's own mData is a value, but its members are
// shared pointers: copying the struct copies references, so the row keeps the award record alive
// even after the list it came from is gone.
struct UIAccompanyRewardItemData {
    ProtagonistAttributeType attributeType = ProtagonistAttributeType::Operate;
    std::shared_ptr<tvrprotocol::PBPropertyAward> pBPropertyAward;
    std::shared_ptr<ProtagonistAttributeItem> protagonistAttributeItem;
};

class UIAccompanyRewardItem : public GameActor {
public:
    static constexpr const char* FillPlus = "FillPlus";
    static constexpr const char* FillArea = "FillArea";
    static constexpr const char* Fill = "Fill";
    static constexpr const char* EnergyText = "EnergyText";
    static constexpr const char* EnergyLevelText = "EnergyLevelText";
    static constexpr const char* EnergyLevelPlusText = "EnergyLevelPlusText";
    static constexpr const char* CountTotalText = "CountTotalText";
    static constexpr const char* PlusText = "PlusText";
    static constexpr const char* CountValueText = "CountValueText";
    static constexpr const char* LevelPlusEffect = "LevelPlusEffect";
    static constexpr uint32_t kDurationGlobal = 124;
    static constexpr uint32_t kLevelText = 567;
    static constexpr uint32_t kValueText = 569;
    static constexpr uint32_t kAddedText = 570;

    explicit UIAccompanyRewardItem(engine::GameObject* root);
    void SetData(const UIAccompanyRewardItemData& data);
    void Update();
    void OnAddExpEffect();
    // Overrides the base method of the same spelling; correcting the name here alone would leave
    // the base version in place for calls made through GameActor.
    void Destory() override;
    // The qualified call skips virtual dispatch. Without the qualifier it would come back to this
    // class's override.
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UIAccompanyRewardItem);

    bool IsAddExpEffect();
    // The bars' fill amounts (new value, old value); 0 without the bar.
    float NewBar();
    float OldBar();

private:
    engine::Ref<engine::Image> fillPlus;
    engine::Ref<engine::Image> fillArea;
    engine::Ref<engine::GameObject> energyText;
    engine::Ref<engine::GameObject> energyLevelText;
    engine::Ref<engine::GameObject> energyLevelPlusText;
    engine::Ref<engine::GameObject> countTotalText;
    engine::Ref<engine::GameObject> countValueText;
    engine::Ref<engine::GameObject> levelPlusEffect;
    float addExpEffectTime = 0;
    float addExpAmount = 0;
    float expAmount = 0;
    float oldExpAmount = 0;
    float addExpEffectContinueTime = 0;
    bool isAddExpEffect = false;
    uint32_t oldLevel = 0;
    UIAccompanyRewardItemData mData;
    std::string color1;
    std::string color2;
    std::string lvDes;
};

class UIAccompanyReward : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICompany_Rewards";
    static constexpr const char* BackBg = "BackBg";
    static constexpr const char* Button_Collect = "Button_Collect";
    static constexpr const char* CharmNode_ = "CharmNode_";
    // Matches the valid row indices 0 to 4 of GetRow, so the two have to change together.
    static constexpr int32_t propertyCount = 5;

    UIAccompanyReward();
    ~UIAccompanyReward() override;
    void Awake() override;
    void Init(std::any param) override;
    void Update() override;
    void Close() override;
    void OnDisable() override;
    void SetPBPropertyAwardData(const std::vector<std::shared_ptr<tvrprotocol::PBPropertyAward>>& awards);
    void OnButtonClick(engine::GameObject* go);
    // Row k, none outside 0 to 4.
    UIAccompanyRewardItem* GetRow(int32_t k);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(UIAccompanyReward);

private:
    engine::Ref<engine::GameObject> backBg;
    engine::Ref<engine::GameObject> button_Collect;
    // Owns the rows. A pointer obtained from GetRow is borrowed and dies with its entry here, so
    // it must not be kept past the dialog or a rebuild of this list.
    std::vector<std::unique_ptr<UIAccompanyRewardItem>> commonCollectionConfirmGridItemList;
};

}  // namespace client
