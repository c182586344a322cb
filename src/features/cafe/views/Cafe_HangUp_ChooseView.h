#pragma once
// "UICafe_HangUp_Choose": fills an empty cabinet position. The player picks one dish of the store
// that stands in no position and a number of portions; the confirm puts them in.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "ui/framework/UIDialog.h"

namespace client {

class Bundle;
class Cafe_HangUp_Choose_UIRoot;

class Cafe_HangUp_ChooseView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_HangUp_Choose";

    Cafe_HangUp_ChooseView();
    ~Cafe_HangUp_ChooseView() override;
    ClientOrientation GetRequireOrientation() override;
    // The parameter is the position (uint32_t, from 1); another one stands for position 0.
    void Init(std::any param) override;
    void RefreshShowUI();
    void RefreshCabineAmount();
    void ItemInitCallback(engine::GameObject* cell);
    void ItemRefreshCallback(engine::GameObject* cell, int32_t index);
    void OnItemClick(engine::GameObject* cell);
    void SelectItem(engine::GameObject* cell);
    void NumChangeCallback(std::shared_ptr<Bundle> bundle);
    void MaxButtonCallback(std::shared_ptr<Bundle> bundle);
    void MinButtonCallback(std::shared_ptr<Bundle> bundle);
    void OnButtonYesCallBack(engine::GameObject* go);
    void OnBlackBgCallBack(engine::GameObject* go);
    void Cafe_HangUpModelRefresh(int32_t type, std::any param);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    bool isInitData = false;
    std::unique_ptr<Cafe_HangUp_Choose_UIRoot> mCafe_HangUp_Choose_UIRoot;
    engine::Ref<engine::GameObject> preSelectObj;
    // List index of the chosen dish to its portions: one entry at most.
    std::map<int32_t, int32_t> capBoardAddItemDic;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    HOTFIX_EXPOSED(Cafe_HangUp_ChooseView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The list entry of an index, none outside the list.
    Cafe_HangUpModel::CapBoardItemPtr EntryAt(int32_t index);
    void CloseAndBack();

    uint32_t mPosition = 0;
};

}  // namespace client
