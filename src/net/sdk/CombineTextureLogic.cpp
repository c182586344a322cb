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
#include "engine/Application.h"
#include "engine/ComponentFactory.h"
#include "engine/ImageConversion.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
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

engine::Routine Nothing() { co_return; }

// The routine of one composition: its work waits for the frame to be drawn.
engine::Routine AtEndOfFrame(engine::Ref<CombineTextureLogic> composer) {
    co_await engine::WaitForEndOfFrame();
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
    mUIShareAttr = std::move(attr);
    if (!mUIShareAttr) return;
    Global::ShowItem(mUIShareAttr->image_logo.get(), true);
    Global::ShowItem(mUIShareAttr->playerInfo.get(), true);
    std::string name, uid;
    uint32_t level = 0;
    if (auto role = KestrelSDKAgent::sRoleInfoHook()) {
        name = role->name.value_or("");
        uid = role->uid.value_or("");
        level = role->level;
    }
    std::shared_ptr<ServerNode> server = ModelManager::GetRequired<LoginModel>()->GetServerNodeLastSelected();
    SetText(mUIShareAttr->text_name.get(), name);
    SetText(mUIShareAttr->text_level.get(), "等级：" + std::to_string(level));
    SetText(mUIShareAttr->text_uid.get(), "UID：" + uid);
    SetText(mUIShareAttr->text_server.get(), "服务器：" + (server ? server->mServerName : std::string()));
    Global::ShowItem(mUIShareAttr->image_code.get(), false);
    Global::ShowItem(mUIShareAttr->search.get(), false);
}

void CombineTextureLogic::SetTexture2D(std::shared_ptr<engine::Texture2D> texture) {
    HOTFIX_VOID(CombineTextureLogic, SetTexture2D, 0, texture);
    mTexture = std::move(texture);
    isExistCaptureScreen = false;
    auto* image = gameObject()->GetComponent<engine::RawImage>();
    if (image) image->SetTexture(mTexture);
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (rect && mTexture && mTexture->width() > 0) {
        // Keep the element's width; its height follows the picture.
        const float width = rect->rect().width;
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                        width * static_cast<float>(mTexture->height()) /
                                            static_cast<float>(mTexture->width()));
    }
}

engine::Routine CombineTextureLogic::Combinetexture2D(DelegateUtils::VoidDelegate callback) {
    HOTFIX_FN(CombineTextureLogic, Combinetexture2D, 0, callback);
    if (callback) mWaiting.push_back(callback);
    if (IsComposing()) return Nothing();
    mComposing = true;
    const std::string channel = Global::GetPackageChannelName();
    const bool code = channel == "ios" || channel == "velmo" || channel == "win";
    if (mUIShareAttr) {
        Global::ShowItem(mUIShareAttr->image_code.get(), code);
        Global::ShowItem(mUIShareAttr->search.get(), !code);
    }
    return AtEndOfFrame(engine::Ref<CombineTextureLogic>(this));
}

void CombineTextureLogic::FinishCombine() {
    HOTFIX_VOID(CombineTextureLogic, FinishCombine, 0);
    if (!mComposing) return;
    // The screen under the picture element, in whole pixels inside the screen.
    const float screenW = static_cast<float>(engine::Screen::width());
    const float screenH = static_cast<float>(engine::Screen::height());
    float x0 = 0, y0 = 0, x1 = screenW, y1 = screenH;
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const engine::Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
        const engine::Vector2 high = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
        x0 = std::clamp(std::floor(low.x), 0.0f, screenW);
        y0 = std::clamp(std::floor(low.y), 0.0f, screenH);
        x1 = std::clamp(std::ceil(high.x), 0.0f, screenW);
        y1 = std::clamp(std::ceil(high.y), 0.0f, screenH);
    }
    const int width = std::max(1, static_cast<int>(x1 - x0));
    const int height = std::max(1, static_cast<int>(y1 - y0));
    auto picture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, false);
    picture->ReadPixels(engine::Rect{x0, y0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    picture->Apply();

    const std::string path = PicturePath();
    const bool written =
        !path.empty() && FileUtility::SafelyWriteFile(path, engine::ImageConversion::EncodeToPNG(*picture));
    mComposing = false;
    std::vector<DelegateUtils::VoidDelegate> waiting = std::move(mWaiting);
    mWaiting.clear();
    if (!written) {
        // Sharing a picture that is not there would report a share of nothing.
        Log::LogError("=== CombineTextureLogic:Combinetexture2D error, cannot write the share picture " + path + "!");
        isExistCaptureScreen = false;
        return;
    }
    isExistCaptureScreen = true;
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
    std::filesystem::remove(path, ec);
    return path;
}

}  // namespace client
