#pragma once
// One registered cafe camera: its object, its CAMERALENS row (found by the object's name) and the
// local pose it had when it was registered, which flights to it end in.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace tvrtemplate {
struct CAMERALENS;
}

namespace client {

class CoffeeBuildCameraInitData {
public:
    static constexpr const char* UIShow_Camera = "UIShow_Camera";

    explicit CoffeeBuildCameraInitData(engine::GameObject* camera);

    uint32_t GetCameraTid();
    // The row's node; without a row the object's name; without an object "".
    std::string GetCameraName();
    engine::GameObject* GetCameraObject();
    bool GetCameraCanSpin();
    // True without a row, and when either limit is set.
    bool GetIsCameraSpinLimited();
    // The headings the spin may reach, from the registered Y rotation; 0 without a row.
    float GetCameraSpinLeft();
    float GetCameraSpinRight();
    uint32_t GetTxtRegionName();
    // 0 main lens, 1 second lens, -1 without a row.
    int32_t GetCameraLensType();
    int32_t GetCameraNext();
    int32_t GetCameraBefore();
    engine::Vector3 GetInitLocalPositon();
    engine::Vector3 GetInitRotation();
    std::vector<uint32_t> GetCameraIncludePlace();
    // The places of the lens; with isContainSecCamera, a main lens gives those of its second
    // lenses (each once, its own left out) and a second lens its own without repeats.
    std::vector<uint32_t> GetCameraIncludePlaceIdList(bool isContainSecCamera);

    tvrtemplate::CAMERALENS* cameraTemplate = nullptr;
    engine::Ref<engine::GameObject> cameraObj;
    engine::Vector3 cameraInitPosition;
    engine::Vector3 cameraInitRotation;
};

}  // namespace client
