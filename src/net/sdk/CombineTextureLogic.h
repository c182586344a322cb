#pragma once
// The share picture composer, a component on the share view's picture element. It shows the
// captured picture with the player's data, logo and QR code (or search hint) around it, and makes
// the share picture file of the card the view shows: the screen area of this element, taken as
// horizontally centred in the view, read back and written as PNG; on phones the share picture of
// CaptureScreenUtil, elsewhere "CaptureScreen.png" in the writable folder. One composition runs
// at a time: a second request while one runs waits for it and is told when the same file is
// written, so a share that hands the picture to two SDKs writes it once.
#include <memory>
#include <string>
#include <vector>

#include "core/global/DelegateUtils.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "ui/framework/RoutineResult.h"

namespace engine {
class Texture2D;
}

namespace client {

class UIShareAttr;

class CombineTextureLogic : public engine::Behaviour {
public:
    CombineTextureLogic();
    // Makes the component known to view templates.
    static void RegisterComponent();

    // Keeps the binder; shows the logo and the player's name, level, uid and server, hides the QR
    // code and the search hint.
    void SetUIShareAttrParam(std::shared_ptr<UIShareAttr> attr);
    // Shows or hides the logo and the player's information (refreshed when shown).
    void SetInfoStatus(bool isOn);
    // On: the QR code (channels "ios", "velmo", "win") or else the search hint; off hides both.
    void SetCodeStatus(bool isOn);
    // Name, "等级：level", "UID：uid" and "服务器：server" (empty without a last selected server).
    void RefreshPlayerInfo();
    // Shows the picture, fits the picture element to its aspect ratio; no composed file yet.
    void SetTexture2D(std::shared_ptr<engine::Texture2D> texture);
    // Fits a picture of (width, height) pixels inside the picture element's current size.
    void SetParentRectTransformSizeDelta(engine::Vector2 texture2DPixels);
    // Shows the QR code or the search hint, waits for the end of the frame, reads the card's screen
    // area, writes it as PNG and calls back. A call while a composition runs joins it. A file that
    // cannot be written calls nobody back and leaves no capture marked.
    engine::Routine Combinetexture2D(DelegateUtils::VoidDelegate callback);
    // The card's screen rectangle in whole pixels; false without the view's root or this
    // element's rectangle, or when the root has no size.
    bool CaptureRect(int& x, int& y, int& width, int& height);
    // The file of the last composition, empty before the first.
    std::string GetCombinedPath();
    // The composition's step at the end of the frame: read, write, call back.
    void FinishCombine();

    // A composed picture file exists for the picture on show.
    bool isExistCaptureScreen = false;

protected:
    // A composition cut short (the view closed) is dropped with its callbacks.
    void OnDisable() override;

private:
    bool IsComposing();
    std::string PicturePath();

    std::shared_ptr<UIShareAttr> mUIShareAttr;
    std::shared_ptr<engine::Texture2D> mTexture;
    std::vector<DelegateUtils::VoidDelegate> mWaiting;
    bool mComposing = false;
    std::string mCombinedPath;
};

}  // namespace client
