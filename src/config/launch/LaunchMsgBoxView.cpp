/*
 * Shows a message with either one confirm button or a left and right pair. Both Show methods turn
 * the box on, set which buttons are visible, write the text and then wire each button through
 * SetButton. The box is reused between messages, so each call replaces the layout the last one
 * left. Nothing here turns the box itself off; that is up to its owner.
 */
#include "config/launch/LaunchMsgBoxView.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

LaunchMsgBoxView::LaunchMsgBoxView() { HOTFIX_CTOR(LaunchMsgBoxView, 0); }

void LaunchMsgBoxView::RegisterComponent() {
    HOTFIX_STATIC_VOID(LaunchMsgBoxView, RegisterComponent, 0);
    engine::ComponentFactory::Register<LaunchMsgBoxView>("LaunchMsgBoxView")
        .Field("mMainText", &LaunchMsgBoxView::mMainText)
        .Field("mButtonLeftObj", &LaunchMsgBoxView::mButtonLeftObj)
        .Field("mButtonRightObj", &LaunchMsgBoxView::mButtonRightObj)
        .Field("mButtonOkObj", &LaunchMsgBoxView::mButtonOkObj);
}

void LaunchMsgBoxView::Init() { HOTFIX_VOID(LaunchMsgBoxView, Init, 0); }

void LaunchMsgBoxView::HideAll() {
    HOTFIX_VOID(LaunchMsgBoxView, HideAll, 0);
    // Hides the buttons only: the box and its text stay as they are. Missing buttons are skipped.
    for (engine::GameObject* button : {mButtonLeftObj.get(), mButtonRightObj.get(), mButtonOkObj.get()})
        if (button) button->SetActive(false);
}

void LaunchMsgBoxView::SetButton(engine::GameObject* button, const std::string& text,
                                 DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(LaunchMsgBoxView, SetButton, 0, button, text, callback);
    // The button must not be null, since it is dereferenced below; both callers check it first. A
    // button without a text child still gets its click handler.
    Global::RegisterButtonClick(button, std::move(callback), true);
    if (engine::Text* label = button->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

void LaunchMsgBoxView::ShowTwoOption(const std::string& mainText, const std::string& leftText,
                                     const std::string& rightText, DelegateUtils::GameObjectDelegate leftCallback,
                                     DelegateUtils::GameObjectDelegate rightCallback) {
    HOTFIX_VOID(LaunchMsgBoxView, ShowTwoOption, 0, mainText, leftText, rightText, leftCallback, rightCallback);
    gameObject()->SetActive(true);
    // All three buttons are set each time, because the box may still show the one-button layout of
    // an earlier message.
    if (mButtonLeftObj) mButtonLeftObj->SetActive(true);
    if (mButtonRightObj) mButtonRightObj->SetActive(true);
    if (mButtonOkObj) mButtonOkObj->SetActive(false);
    if (mMainText) mMainText->SetText(mainText);
    // Each side is handled on its own: a missing button is logged, and the other one still gets
    // its label and handler.
    if (mButtonLeftObj)
        SetButton(mButtonLeftObj.get(), leftText, std::move(leftCallback));
    else
        Log::LogError("UILaunchMsgBox:ShowTwoOption error, no button left gameobject!");
    if (mButtonRightObj)
        SetButton(mButtonRightObj.get(), rightText, std::move(rightCallback));
    else
        Log::LogError("UILaunchMsgBox:ShowTwoOption error, no button right gameobject!");
}

void LaunchMsgBoxView::ShowOkOption(const std::string& mainText, const std::string& okText,
                                    DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(LaunchMsgBoxView, ShowOkOption, 0, mainText, okText, callback);
    gameObject()->SetActive(true);
    if (mButtonLeftObj) mButtonLeftObj->SetActive(false);
    if (mButtonRightObj) mButtonRightObj->SetActive(false);
    if (mButtonOkObj) mButtonOkObj->SetActive(true);
    if (mMainText) mMainText->SetText(mainText);
    // Checked after the text is set, so the message is still shown when the button is missing;
    // only the click is lost.
    if (!mButtonOkObj) {
        Log::LogError("UILaunchMsgBox:ShowOkOption error, no gameobject!");
        return;
    }
    SetButton(mButtonOkObj.get(), okText, std::move(callback));
}

}  // namespace client
