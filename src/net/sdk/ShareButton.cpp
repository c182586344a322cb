/*
 * Takes a picture of the screen on a tap and passes it to the share view. The tap hides the button
 * and starts a coroutine; at the end of that frame CaptureScreen reads the pixels, shows the
 * button again and enters ShareModel. The order matters: hide, draw, read, show.
 */
#include "net/sdk/ShareButton.h"

#include <memory>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Image.h"
#include "net/sdk/ShareModel.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// The button is hidden for the frame that is captured.
engine::Routine ShareButtonAtEndOfFrame(engine::Ref<ShareButton> button) {
    // The pixels can be read only once the frame is drawn, and by then the button is already
    // hidden in it.
    co_await engine::WaitForEndOfFrame();
    // The button may be destroyed during the wait; its Ref is then empty and no capture is made.
    if (button) button->CaptureScreen();
}

}  // namespace

ShareButton::ShareButton() { HOTFIX_CTOR(ShareButton, 0); }

void ShareButton::RegisterComponent() {
    HOTFIX_STATIC_VOID(ShareButton, RegisterComponent, 0);
    engine::ComponentFactory::Register<ShareButton>("ShareButton")
        .Base<engine::Behaviour>()
        .Field("HintShareGobj", &ShareButton::HintShareGobj)
        .Field("ShareID", &ShareButton::ShareID);
}

void ShareButton::Awake() {
    HOTFIX_VOID(ShareButton, Awake, 0);
    mRoot = gameObject();
    Global::RegisterButtonClick(
        gameObject(), [this](engine::GameObject* go) { OnShareButtonClick(go); }, true);
}

void ShareButton::OnShareButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(ShareButton, OnShareButtonClick, 0, go);
    // "Open" is shown or asked to show: a closed view's holder stays listed until a rebuild.
    if (ShareModel::sIsNewPlayerHook() || UIManager::GetInstance()->IsInQueue(ShareModel::VIEW_NAME)) return;
    // Must come before the coroutine, or the frame it waits for would still contain the button.
    Show(false);
    StartCoroutine(ShareButtonAtEndOfFrame(engine::Ref<ShareButton>(this)));
}

void ShareButton::Show(bool show) {
    HOTFIX_VOID(ShareButton, Show, 0, show);
    // Only the image is switched off, not the object. mRoot is empty until Awake has run.
    if (auto* image = mRoot ? mRoot->GetComponent<engine::Image>() : nullptr) image->SetEnabled(show);
    Global::ShowItem(HintShareGobj.get(), show);
}

void ShareButton::CaptureScreen() {
    HOTFIX_VOID(ShareButton, CaptureScreen, 0);
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    auto texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, false);
    // The rectangle covers the whole screen and has the size of the texture, so one read fills it.
    texture->ReadPixels(engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    texture->Apply();
    // Shown before Enter, which may return without opening the view; the button must come back in
    // that case too.
    Show(true);
    auto param = std::make_shared<ShareModel::InputParam>();
    param->texture2D = texture;
    param->contentId = ShareID;
    ModelManager::GetRequired<ShareModel>()->Enter(param);
}

}  // namespace client
