#pragma once
// "UICafe_HangUp_Make": cooking one dish. The dish's name, level, course, price, portions and
// tags, the ingredients a count of portions needs against what the player owns, the time that
// count takes, and the make button that asks the server to start the batch.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "ui/framework/UIDialog.h"

namespace client {

class Bundle;
class CoffeeBuildFoodTagItem;
class Cafe_HangUp_Make_UIRoot;

class Cafe_HangUp_MakeView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_HangUp_Make";

    Cafe_HangUp_MakeView();
    ~Cafe_HangUp_MakeView() override;
    ClientOrientation GetRequireOrientation() override;
    // The parameter is the dish's CapBoardItemPtr; another one shows no dish.
    void Init(std::any param) override;
    void RefreshShowUI();
    void RefreshTime();
    void RefreshButtonStatus();
    void ItemRefreshCallback(engine::GameObject* cell, int32_t index);
    void NumChangeCallback(std::shared_ptr<Bundle> bundle);
    void OnMakeButtonCallBack(engine::GameObject* go);
    void OnBlackBgCallBack(engine::GameObject* go);
    void Cafe_HangUpModelRefresh(int32_t type, std::any param);
    void ClearFoodTags();
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    bool isInitData = false;
    std::unique_ptr<Cafe_HangUp_Make_UIRoot> mCafe_HangUp_Make_UIRoot;
    Cafe_HangUpModel::CapBoardItemPtr mCapBoardItem;
    std::vector<std::unique_ptr<CoffeeBuildFoodTagItem>> coffeeBuildFoodTagItemList;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    HOTFIX_EXPOSED(Cafe_HangUp_MakeView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Portions on the counter, 0 without one.
    uint32_t CounterValue();
};

}  // namespace client
