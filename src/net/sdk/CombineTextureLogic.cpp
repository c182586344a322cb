/*
 * Lays out the share card and turns it into a PNG file. SetUIShareAttrParam has to come before the
 * show and hide methods, which do nothing without the binder; SetTexture2D puts the captured
 * picture on show. Combinetexture2D collects callbacks in mWaiting and returns a routine that
 * waits for the frame's end and runs FinishCombine, which measures the card with CaptureRect,
 * reads the screen, writes the file and invokes the callbacks. mComposing marks the time between
 * request and finish, and OnDisable clears it to cancel.
 */
#include "net/sdk/CombineTextureLogic.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "config/launch/FileUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/rendering/ImageConversion.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "net/login/LoginModel.h"
#include "net/sdk/CaptureScreenUtil.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/UIShareAttr.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

void SetText(engine::GameObject* go, const std::string& text) {
    if (!go) return;
    if (auto* label = go->GetComponent<engine::Text>()) label->SetText(text);
}

bool OnPhone() {
    const engine::RuntimePlatform p = engine::Application::platform();
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}

// Given to callers that join a running composition, so they too have a routine to run.
engine::Routine Nothing() { co_return; }

// The routine of one composition: its work waits for the frame to be drawn.
engine::Routine AtEndOfFrame(engine::Ref<CombineTextureLogic> composer) {
    co_await engine::WaitForEndOfFrame();
    // The component can be gone after the wait, so the reference is tested before use.
    if (composer) composer->FinishCombine();
}

}  // namespace

CombineTextureLogic::CombineTextureLogic() { HOTFIX_CTOR(CombineTextureLogic, 0); }

void CombineTextureLogic::RegisterComponent() {
    HOTFIX_STATIC_VOID(CombineTextureLogic, RegisterComponent, 0);
    engine::ComponentFactory::Register<CombineTextureLogic>("CombineTextureLogic").Base<engine::Behaviour>();
}

void CombineTextureLogic::SetUIShareAttrParam(std::shared_ptr<UIShareAttr> attr) {
    HOTFIX_VOID(CombineTextureLogic, SetUIShareAttrParam, 0, attr);
    // Stored before the two calls below, which return at once without a binder.
    mUIShareAttr = std::move(attr);
    SetInfoStatus(true);
    SetCodeStatus(false);
}

void CombineTextureLogic::SetInfoStatus(bool isOn) {
    HOTFIX_VOID(CombineTextureLogic, SetInfoStatus, 0, isOn);
    if (!mUIShareAttr) return;
    Global::ShowItem(mUIShareAttr->image_logo.get(), isOn);
    Global::ShowItem(mUIShareAttr->playerInfo.get(), isOn);
    if (isOn) RefreshPlayerInfo();
}

void CombineTextureLogic::SetCodeStatus(bool isOn) {
    HOTFIX_VOID(CombineTextureLogic, SetCodeStatus, 0, isOn);
    if (!mUIShareAttr) return;
    const std::string channel = Global::GetPackageChannelName();
    const bool code = channel == "ios" || channel == "velmo" || channel == "win";
    // When on, exactly one of the two elements shows: channel "win" gets the code, an empty or
    // unlisted channel the search hint.
    Global::ShowItem(mUIShareAttr->image_code.get(), isOn && code);
    Global::ShowItem(mUIShareAttr->search.get(), isOn && !code);
}

void CombineTextureLogic::RefreshPlayerInfo() {
    HOTFIX_VOID(CombineTextureLogic, RefreshPlayerInfo, 0);
    if (!mUIShareAttr) return;
    std::string name, uid;
    uint32_t level = 0;
    // Without a role the card shows an empty name and uid and level 0.
    if (auto role = KestrelSDKAgent::sRoleInfoHook()) {
        name = role->name.value_or("");
        uid = role->uid.value_or("");
        level = role->level;
    }
    std::shared_ptr<ServerNode> server = ModelManager::GetRequired<LoginModel>()->GetServerNodeLastSelected();
    SetText(mUIShareAttr->text_name.get(), name);
    SetText(mUIShareAttr->text_level.get(), "等级：" + std::to_string(level));
    SetText(mUIShareAttr->text_uid.get(), "UID：" + uid);
    SetText(mUIShareAttr->text_server.get(), server ? "服务器：" + server->mServerName : std::string());
}

void CombineTextureLogic::SetTexture2D(std::shared_ptr<engine::Texture2D> texture) {
    HOTFIX_VOID(CombineTextureLogic, SetTexture2D, 0, texture);
    mTexture = std::move(texture);
    // The picture element ("ShareImage") is the object this component sits on in the template.
    engine::GameObject* element = mUIShareAttr && mUIShareAttr->image_picture ? mUIShareAttr->image_picture.get()
                                                                              : gameObject();
    if (auto* image = element ? element->GetComponent<engine::RawImage>() : nullptr) image->SetTexture(mTexture);
    if (mTexture)
        SetParentRectTransformSizeDelta(
            {static_cast<float>(mTexture->width()), static_cast<float>(mTexture->height())});
    // A new picture makes the earlier file out of date, so the flag falls even though
    // mCombinedPath keeps the old path.
    isExistCaptureScreen = false;
}

void CombineTextureLogic::SetParentRectTransformSizeDelta(engine::Vector2 texture2DPixels) {
    HOTFIX_VOID(CombineTextureLogic, SetParentRectTransformSizeDelta, 0, texture2DPixels);
    engine::GameObject* element = mUIShareAttr && mUIShareAttr->image_picture ? mUIShareAttr->image_picture.get()
                                                                              : gameObject();
    auto* rect = element ? element->GetComponent<engine::RectTransform>() : nullptr;
    const float w = texture2DPixels.x, h = texture2DPixels.y;
    // A picture without size has no aspect ratio to fit.
    if (!rect || w <= 0 || h <= 0) return;
    const engine::Vector2 frame = rect->rect().size();
    if (frame.x <= 0 || frame.y <= 0) return;
    // Compares aspect ratios to find the limiting side. In an 800x600 frame a 1920x1080 picture is
    // wider (1.78 against 1.33) and becomes 800x450; a 1080x1920 one is limited by height and
    // becomes 337.5x600.
    const engine::Vector2 size = w / h > frame.x / frame.y ? engine::Vector2{frame.x, frame.x * h / w}
                                                           : engine::Vector2{w / h * frame.y, frame.y};
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

engine::Routine CombineTextureLogic::Combinetexture2D(DelegateUtils::VoidDelegate callback) {
    HOTFIX_FN(CombineTextureLogic, Combinetexture2D, 0, callback);
    // Added before the check below, so a joining caller is told as well.
    if (callback) mWaiting.push_back(callback);
    if (IsComposing()) return Nothing();
    // Set at the request rather than in the routine, so another call in the same frame joins. The
    // code or hint is switched on before the wait, to be drawn into the frame that is read.
    mComposing = true;
    SetCodeStatus(true);
    return AtEndOfFrame(engine::Ref<CombineTextureLogic>(this));
}

// Scales the card from the root's units to screen pixels. With a 1920x1080 screen, a 1280x720 root
// and a 640x360 card at scale 1 and anchored y 36, x is 1920 * (640 - 320) / 1280 = 480, y is 1080
// * (360 - 180 + 36) / 720 = 324, and the size is 960x540. Fractions are cut off. The outputs are
// written only when it returns true.
bool CombineTextureLogic::CaptureRect(int& x, int& y, int& width, int& height) {
    HOTFIX_FN(CombineTextureLogic, CaptureRect, 0, x, y, width, height);
    engine::GameObject* root = mUIShareAttr ? mUIShareAttr->gameObject() : nullptr;
    auto* parent = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    auto* card = GetComponent<engine::RectTransform>();
    if (!parent || !card) return false;
    const engine::Rect p = parent->rect(), k = card->rect();
    if (p.width <= 0 || p.height <= 0) return false;
    const float sw = static_cast<float>(engine::Screen::width()), sh = static_cast<float>(engine::Screen::height());
    const engine::Vector3 scale = transform()->localScale();
    const float ay = card->anchoredPosition().y;
    x = static_cast<int>(sw * (p.width * 0.5f - k.width * scale.x * 0.5f) / p.width);
    y = static_cast<int>(sh * (p.height * 0.5f - k.height * scale.y * 0.5f + ay) / p.height);
    width = static_cast<int>(sw * k.width * scale.x / p.width);
    height = static_cast<int>(sh * k.height * scale.y / p.height);
    return true;
}

void CombineTextureLogic::FinishCombine() {
    HOTFIX_VOID(CombineTextureLogic, FinishCombine, 0);
    // OnDisable may have cancelled the composition while the routine waited.
    if (!mComposing) return;
    isExistCaptureScreen = true;
    int x = 0, y = 0, width = 0, height = 0;
    // A scale of 0, for example, gives a width of 0, and there is nothing to read.
    if (!CaptureRect(x, y, width, height) || width <= 0 || height <= 0) {
        Log::LogError("=== CombineTextureLogic:Combinetexture2D error, no card to capture!");
        mComposing = false;
        mWaiting.clear();
        isExistCaptureScreen = false;
        return;
    }
    auto picture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, false);
    picture->ReadPixels(engine::Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                     static_cast<float>(height)},
                        0, 0);
    picture->Apply();

    const std::string path = PicturePath();
    const bool written =
        !path.empty() && FileUtility::SafelyWriteFile(path, engine::ImageConversion::EncodeToPNG(*picture));
    mComposing = false;
    // The list is moved out and mComposing cleared before the callbacks run, so a callback can
    // request a new composition without changing the list being walked.
    std::vector<DelegateUtils::VoidDelegate> waiting = std::move(mWaiting);
    mWaiting.clear();
    if (!written) {
        // Sharing a picture that is not there would report a share of nothing.
        Log::LogError("=== CombineTextureLogic:Combinetexture2D error, cannot write the share picture " + path + "!");
        isExistCaptureScreen = false;
        return;
    }
    // Set before the callbacks, which can then read it through GetCombinedPath.
    mCombinedPath = path;
    for (const DelegateUtils::VoidDelegate& cb : waiting) Global::SafelyInvoke(cb);
}

void CombineTextureLogic::OnDisable() {
    HOTFIX_VOID(CombineTextureLogic, OnDisable, 0);
    mComposing = false;
    mWaiting.clear();
}

std::string CombineTextureLogic::GetCombinedPath() {
    HOTFIX_FN(CombineTextureLogic, GetCombinedPath, 0);
    return mCombinedPath;
}

bool CombineTextureLogic::IsComposing() {
    HOTFIX_FN(CombineTextureLogic, IsComposing, 0);
    return mComposing;
}

std::string CombineTextureLogic::PicturePath() {
    HOTFIX_FN(CombineTextureLogic, PicturePath, 0);
    if (OnPhone()) return CaptureScreenUtil::GetInstance()->CreateImagePath();
    // Desktop builds keep it in the writable folder: the packaged folder may be read-only.
    const std::string path = engine::Application::persistentDataPath() + "/CaptureScreen.png";
    std::error_code ec;
    // The error code overload keeps a failed delete from throwing; the write that follows decides
    // the outcome.
    std::filesystem::remove(path, ec);
    return path;
}

}  // namespace client
