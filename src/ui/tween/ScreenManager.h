#pragma once
// The client's orientation: turns the physical screen and tells the registered canvas scalers to
// rescale for the design frame of that orientation.
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Application.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "ui/framework/ClientOrientation.h"

namespace client {

class AutoSetCanvasScaler;

class ScreenManager : public Singleton<ScreenManager> {
public:
    static constexpr int32_t DESIGN_WIDTH = 1080;
    static constexpr int32_t DESIGN_HEIGHT = 1920;
    static constexpr int32_t RATIO_WIDTH = 9;
    static constexpr int32_t RATIO_LENGTH = 16;

    ScreenManager();
    // Both set the orientation back to portrait.
    void Init() override;
    void Final() override;
    // Scalers stay registered for the whole run; one registered twice is listed once. A destroyed
    // scaler is skipped (and dropped at the next registration).
    void RegisterScript(AutoSetCanvasScaler* scaler);
    ClientOrientation GetCurrentClientOrientation();
    void ChangeOrientation(ClientOrientation orientation);
    // The landscape side the device is held in: by the accelerometer's x, the last choice while
    // the phone lies about level.
    engine::ScreenOrientation GetScreenOrientationLandscapeState();
    void ChangeScreen(engine::ScreenOrientation orientation);
    void RequireRefreshCanvasScaler();
    engine::Vector2 GetReferenceResolution();
    // 1 when the canvas should keep the design height, 0 the design width.
    float GetScreenMatchValue();

private:
    std::vector<engine::Ref<AutoSetCanvasScaler>> m_List;
    ClientOrientation m_currentOrientation = ClientOrientation::Portrait;
    engine::ScreenOrientation m_lastLandscapeState = engine::ScreenOrientation::LandscapeRight;
};

}  // namespace client
