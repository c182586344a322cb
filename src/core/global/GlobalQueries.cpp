// Global: platform and package queries, server result codes.
#include <cmath>

#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"

namespace client {

bool Global::IsLoginWithSDK() {
    HOTFIX_STATIC_FN(Global, IsLoginWithSDK, 0);
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::WindowsEditor:
        case engine::RuntimePlatform::OSXEditor:
        case engine::RuntimePlatform::WindowsPlayer:
        case engine::RuntimePlatform::OSXPlayer:
        case engine::RuntimePlatform::LinuxPlayer:  // the desktop build of this client
            return false;
        default:
            return true;
    }
}

std::string Global::GetPackageChannelName() {
    HOTFIX_STATIC_FN(Global, GetPackageChannelName, 0);
    return sPackageChannelNameHook();
}

int32_t Global::GetPackageVelmoSubChannelID() {
    HOTFIX_STATIC_FN(Global, GetPackageVelmoSubChannelID, 0);
    return sPackageVelmoSubChannelIDHook();
}

bool Global::CheckServerMsgRet(uint32_t ret) {
    HOTFIX_STATIC_FN(Global, CheckServerMsgRet, 0, ret);
    constexpr uint32_t kSilentResult = 326;
    if (ret == 0) return true;
    if (ret == kSilentResult) return false;
    sServerResultHook(ret);
    return false;
}

bool Global::IsPad() {
    HOTFIX_STATIC_FN(Global, IsPad, 0);
    int h = engine::Screen::height();
    if (h == 0) return false;
    float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(h);
    return std::fabs(ratio - 1.33f) <= 0.01f;
}

bool Global::IsLowMemoryIPadDevice() {
    HOTFIX_STATIC_FN(Global, IsLowMemoryIPadDevice, 0);
    return engine::SystemInfo::systemMemorySize() < 1100 &&
           engine::SystemInfo::deviceModel().find("iPad") != std::string::npos;
}

std::string Global::GetClientVersionFile() {
    HOTFIX_STATIC_FN(Global, GetClientVersionFile, 0);
    return std::string(Constant::ClientVersionFile);
}

std::string Global::GetServerListFile() {
    HOTFIX_STATIC_FN(Global, GetServerListFile, 0);
    return std::string(Constant::ServerListFile);
}

std::string Global::GetLanguagePrefixWordByType(LANGUAGE_TYPE langTy) {
    HOTFIX_STATIC_FN(Global, GetLanguagePrefixWordByType, 0, langTy);
    switch (langTy) {
        case LANGUAGE_TYPE::CHINESE: return "CN";
        case LANGUAGE_TYPE::JAPANESE: return "JP";
        case LANGUAGE_TYPE::TRADITIONAL: return "TRCN";
        case LANGUAGE_TYPE::ENGLISH: return "EN";
        default: return "";
    }
}

}  // namespace client
