/*
 * Declares the shared fund dialog and its two concrete forms, which differ only in their view name
 * and in the fund type their Awake sets. All state sits in the base class: the model, the controls
 * found by name, and one FundRewardNode for each list cell bound so far.
 */
#pragma once
// A growth fund's dialog: its title, one cell per reward step in a recycled list under
// "ScrollView" and the buy button, which buys the fund's cash product while it is not bought.
// The concrete views FundLevelView and FundLoginView pick the fund.
#include <any>
#include <map>
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/shop/FundRewardData.h"
#include "ui/framework/UIDialog.h"

namespace client {

class FundModel;
class FundRewardNode;
class NormalCircleList;

class FundView : public UIDialog {
public:
    // These names are looked up with GetItem in Awake, so they have to match the objects in the
    // dialog's layout.
    static constexpr const char* NameButtonBuy = "ButtonBuy";
    static constexpr const char* NameScroll = "ScrollView";
    static constexpr const char* NameBg = "AllBg";
    static constexpr const char* NameTitleNode = "TitleNode";
    static constexpr const char* NameText = "ClassText";

    FundView();
    // Defined in the .cpp, where FundRewardNode is a complete type; destroying the unique_ptrs in
    // _rewardNodes needs that.
    ~FundView() override;
    void Init(std::any param) override;
    void OnDataRefresh(int32_t kind, std::any param);
    void OnClickBuy(engine::GameObject* go);
    void OnClickBg(engine::GameObject* go);
    void OnCellRefresh(engine::GameObject* cell, int32_t index);
    void OnMidnight(std::any param);
    void RefreshBuyButton();

    engine::Ref<engine::GameObject> _buttonBuy;
    std::shared_ptr<FundModel> _fundModel;
    // Stays Unknown until a subclass's Awake sets it.
    FundType fundType = FundType::Unknown;
    // Owns the nodes; the keys are plain pointers that only identify the cells and own nothing.
    std::map<engine::GameObject*, std::unique_ptr<FundRewardNode>> _rewardNodes;
    engine::Ref<NormalCircleList> _scrollList;
    engine::Ref<engine::GameObject> _textTitle;

    // The qualified calls bypass virtual dispatch, so each of these four runs the UIDialog step
    // alone, without FundView's override.
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(FundView);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class FundLevelView : public FundView {
public:
    static constexpr const char* VIEW_NAME = "UICharge_Fund_Level";
    FundLevelView();
    // Runs the whole FundView step but not the assignment of fundType, which is in this class's
    // own Awake.
    void BaseProxy_Awake() { FundView::Awake(); }
    HOTFIX_EXPOSED(FundLevelView);

protected:
    void Awake() override;
};

class FundLoginView : public FundView {
public:
    static constexpr const char* VIEW_NAME = "UICharge_Fund_Login";
    FundLoginView();
    void BaseProxy_Awake() { FundView::Awake(); }
    HOTFIX_EXPOSED(FundLoginView);

protected:
    void Awake() override;
};

}  // namespace client
