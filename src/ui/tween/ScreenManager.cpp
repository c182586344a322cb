/*
 * Keeps the client's current orientation and passes a change on to the screen, the canvas scalers
 * and the panel bounds. ChangeOrientation stores the new value, turns the screen through
 * ChangeScreen, which refreshes the scalers, and then has SetCanvasBounds recalculate. The
 * resolution and match queries answer from the stored orientation, not from the screen's.
 */
#include "ui/tween/ScreenManager.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "engine/input/Input.h"
#include "ui/tween/AutoSetCanvasScaler.h"
#include "ui/tween/SetCanvasBounds.h"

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

void ScreenManager::RegisterScript(AutoSetCanvasScaler* scaler) {
    HOTFIX_VOID(ScreenManager, RegisterScript, 0, scaler);
    // Runs before the null check, so even a null registration clears out destroyed scalers.
    std::erase_if(m_List, [](const engine::Ref<AutoSetCanvasScaler>& r) { return !r; });
    if (!scaler) return;
    for (const auto& r : m_List)
        if (r.get() == scaler) return;
    m_List.emplace_back(scaler);
}

ClientOrientation ScreenManager::GetCurrentClientOrientation() {
    HOTFIX_FN(ScreenManager, GetCurrentClientOrientation, 0);
    return m_currentOrientation;
}

void ScreenManager::ChangeOrientation(ClientOrientation orientation) {
    HOTFIX_VOID(ScreenManager, ChangeOrientation, 0, orientation);
    // Stored before anything is refreshed, because SetCanvasBounds reads it back to choose which
    // edges to inset.
    m_currentOrientation = orientation;
    ChangeScreen(orientation == ClientOrientation::Landscape ? GetScreenOrientationLandscapeState()
                                                             : engine::ScreenOrientation::Portrait);
    SetCanvasBounds::ReCalcBounds();
}

engine::ScreenOrientation ScreenManager::GetScreenOrientationLandscapeState() {
    HOTFIX_FN(ScreenManager, GetScreenOrientationLandscapeState, 0);
    const float x = engine::Input::acceleration().x;
    // Between -0.2 and 0.2 the previous side is kept, so small tilts around level do not flip the
    // screen. Before any clear tilt that side is LandscapeRight.
    if (x > 0.2f) m_lastLandscapeState = engine::ScreenOrientation::LandscapeRight;
    else if (x < -0.2f) m_lastLandscapeState = engine::ScreenOrientation::LandscapeLeft;
    return m_lastLandscapeState;
}

void ScreenManager::ChangeScreen(engine::ScreenOrientation orientation) {
    HOTFIX_VOID(ScreenManager, ChangeScreen, 0, orientation);
    // An unchanged screen orientation skips the scaler refresh as well; ChangeOrientation still
    // recalculates the bounds.
    if (engine::Screen::orientation() == orientation) return;
    engine::Screen::SetOrientation(orientation);
    RequireRefreshCanvasScaler();
}

void ScreenManager::RequireRefreshCanvasScaler() {
    HOTFIX_VOID(ScreenManager, RequireRefreshCanvasScaler, 0);
    // A copy: a scaler's refresh may create another scaler.
    const std::vector<engine::Ref<AutoSetCanvasScaler>> list = m_List;
    for (const auto& scaler : list)
        if (scaler) scaler->ChangeCanvasScaler();
}

engine::Vector2 ScreenManager::GetReferenceResolution() {
    HOTFIX_FN(ScreenManager, GetReferenceResolution, 0);
    if (m_currentOrientation == ClientOrientation::Portrait) return {1080, 1920};
    return {1920, 1080};
}

float ScreenManager::GetScreenMatchValue() {
    HOTFIX_FN(ScreenManager, GetScreenMatchValue, 0);
    const int64_t w = engine::Screen::width(), h = engine::Screen::height();
    // Sorting the sides makes the answer independent of whether width and height have already
    // swapped after a turn. Whole-number products avoid rounding at exactly 9:16.
    const int64_t longSide = std::max(w, h), shortSide = std::min(w, h);
    switch (m_currentOrientation) {
        case ClientOrientation::Portrait:
            // 1080 x 2340 gives 17280 against 21060, so 0; 1536 x 2048 gives 24576 against 18432,
            // so 1. An exact 1080 x 1920 ties and gives 0.
            return shortSide * 16 > longSide * 9 ? 1.0f : 0.0f;
        case ClientOrientation::Landscape:
            return longSide * 9 > shortSide * 16 ? 1.0f : 0.0f;
    }
    return 0.0f;
}

}  // namespace client
