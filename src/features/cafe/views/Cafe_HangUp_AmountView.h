/*
 * Declares a dialog that keeps one cabinet entry and one node root between calls. The counter
 * callbacks take a Bundle, the button callbacks take a scene object, and the model callback takes
 * a type with an untyped parameter. The BaseProxy_ wrappers give outside code a way to the
 * UIDialog behaviour beneath the overridden methods, including OnEnable and OnDisable, which are
 * protected here.
 */
#pragma once
// "UICafe_HangUp_Amount": edits the portions of a filled cabinet position, down to none; the
// confirm takes out or puts in the difference.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "ui/framework/UIDialog.h"

namespace client {

class Bundle;
class Cafe_HangUp_Amount_UIRoot;

class Cafe_HangUp_AmountView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_HangUp_Amount";

    Cafe_HangUp_AmountView();
    // Defined out of line because the unique_ptr below needs the complete
    // Cafe_HangUp_Amount_UIRoot to delete it, and this header only forward-declares that type.
    ~Cafe_HangUp_AmountView() override;
    ClientOrientation GetRequireOrientation() override;
    // The parameter is the position's CapBoardItemPtr; another one shows no dish.
    void Init(std::any param) override;
    void RefreshCabineAmount();
    void NumChangeCallback(std::shared_ptr<Bundle> bundle);
    void MaxButtonCallback(std::shared_ptr<Bundle> bundle);
    void MinButtonCallback(std::shared_ptr<Bundle> bundle);
    void OnButtonYesCallBack(engine::GameObject* go);
    void OnButtonNoCallBack(engine::GameObject* go);
    void OnBlackBgCallBack(engine::GameObject* go);
    void Cafe_HangUpModelRefresh(int32_t type, std::any param);
    void SetText(engine::GameObject* obj, const std::string& text);
    void SetText(engine::GameObject* obj, uint32_t languageId);
    void SetSprite(engine::GameObject* obj, uint32_t assetId);
    void SetSprite(engine::GameObject* obj, int32_t assetId);

    bool isInitData = false;
    std::unique_ptr<Cafe_HangUp_Amount_UIRoot> mCafe_HangUp_Amount_UIRoot;
    Cafe_HangUpModel::CapBoardItemPtr mCapBoardItem;

    // The qualified call bypasses virtual dispatch, so it runs the base version and does not enter
    // this class's own Init again.
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    HOTFIX_EXPOSED(Cafe_HangUp_AmountView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CloseAndBack();
};

}  // namespace client
