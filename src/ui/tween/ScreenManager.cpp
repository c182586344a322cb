#include "ui/tween/ScreenManager.h"

#include "core/Hotfix.h"

namespace client {

ScreenManager::ScreenManager() { HOTFIX_CTOR(ScreenManager, 0); }

void ScreenManager::Init() {
    HOTFIX_VOID(ScreenManager, Init, 0);
    m_currentOrientation = ClientOrientation::Portrait;
}

void ScreenManager::Final() {
    HOTFIX_VOID(ScreenManager, Final, 0);
    m_currentOrientation = ClientOrientation::Portrait;
}

ClientOrientation ScreenManager::GetCurrentClientOrientation() {
    HOTFIX_FN(ScreenManager, GetCurrentClientOrientation, 0);
    return m_currentOrientation;
}

void ScreenManager::ChangeOrientation(ClientOrientation orientation) {
    HOTFIX_VOID(ScreenManager, ChangeOrientation, 0, orientation);
    m_currentOrientation = orientation;
}

}  // namespace client
