#pragma once
// The cafe's lenses: the registered cameras of the cafe scene, the one shown, and the one-second
// flights between them. Views learn of a flight from OnCameraChange: PreMove with the target when
// it starts, MoveFinish with the new lens when it is in place. The manager outlives the cafe
// dialog; the scene view clears it when it goes.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/Singleton.h"
#include "core/global/Delegate.h"
#include "engine/rendering/Camera.h"
#include "features/cafe/views/CoffeeBuildCameraInitData.h"

namespace client {

enum class CameraChangeType : int32_t { PreMove = 0, MoveFinish = 1 };
// The argument is a std::shared_ptr<CoffeeBuildCameraInitData>.
using CoffeeBuildCameraChangeDelegate = Delegate<void(CameraChangeType, std::any)>;

class CoffeeBuildCameraManager : public Singleton<CoffeeBuildCameraManager> {
public:
    static constexpr const char* UIShow_Camera = CoffeeBuildCameraInitData::UIShow_Camera;
    static constexpr int32_t kMoveSoundId = 10131;
    static constexpr float kMoveSeconds = 1.0f;

    CoffeeBuildCameraManager();
    void Init() override;
    void Final() override;
    void Clear();

    void AddCoffeeBuildCameraInitData(std::shared_ptr<CoffeeBuildCameraInitData> data);
    std::shared_ptr<CoffeeBuildCameraInitData> GetCoffeeBuildCameraInitDataById(uint32_t id);
    engine::GameObject* GetCameraGameObject(const std::string& cameraName);
    engine::Camera* GetUIShowCamera();
    bool GetCameraIsMoving();
    std::shared_ptr<CoffeeBuildCameraInitData> GetCurrentShowCameraInitData();
    void SetCurrentCameraShow(bool isShow);
    // isBack: the flight ends in the target's present pose (a spun heading kept), not its
    // registered one.
    void SetCameraShow(uint32_t id, bool isBack);
    // From a second lens to the main lens that lists it; false on a main lens or with none shown.
    bool SetCameraBack();

    // The change event: each subscriber once (an equal one is replaced); Remove drops equal ones.
    void AddOnCameraChange(const CoffeeBuildCameraChangeDelegate& callback);
    void RemoveOnCameraChange(const CoffeeBuildCameraChangeDelegate& callback);
    size_t OnCameraChangeCount();

private:
    void OnFlightFinished(const std::shared_ptr<CoffeeBuildCameraInitData>& target, uint32_t generation);
    void RaiseCameraChange(CameraChangeType type, const std::shared_ptr<CoffeeBuildCameraInitData>& data);

    std::shared_ptr<CoffeeBuildCameraInitData> currentShowCameraInitData;
    bool cameraIsMoving = false;
    OrderedMap<std::string, std::shared_ptr<CoffeeBuildCameraInitData>> mDicCamera;
    std::vector<CoffeeBuildCameraChangeDelegate> OnCameraChange;
    // Flights started before a Clear finish without touching the new state.
    uint32_t flightGeneration = 0;
};

}  // namespace client
