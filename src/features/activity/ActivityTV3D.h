#pragma once
// The television of the lobby room (and of the cafe) showing the current promotions one at a
// time: it advances by itself every few seconds with a scroll, zooms the camera in on a click and
// opens its remote, pages by drags while zoomed in, and follows the shown promotion's link on
// selection (or explains why not yet). The scroll is drawn by the picture-switch effect on its own
// object, reached through the hooks below.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/global/DelegateUtils.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "ui/tween/DragSignalReceiver.h"

namespace engine {
class Animation;
class RawImage;
class Texture;
}  // namespace engine

namespace tvrtemplate {
struct PROMOTION;
}

namespace client {

class ActivitySystemModel;
class AssetBundleLoadAssetOperation;

class ActivityTV3D : public DragSignalReceiver {
public:
    static constexpr uint32_t kTextLevelTooLow = 509;
    static constexpr uint32_t kTextStageNotCleared = 510;
    static constexpr uint32_t kTextMainChapter = 557;
    static constexpr uint32_t kTextOk = 49;
    static constexpr float camMoveAnimTime = 1.2f;
    static constexpr float kRefreshSeconds = 5.0f;

    // The picture switch on the TV's object: starts the scroll (false without a switch, and the TV
    // then ends the change itself) and shows a frozen progress.
    using ScrollEffectHook = Hook<bool(engine::GameObject* owner, std::shared_ptr<engine::Texture> before,
                                       std::shared_ptr<engine::Texture> after, float duration, bool reverse,
                                       std::function<void()> onCompleted)>;
    static inline ScrollEffectHook sScrollEffectHook{"ActivityTV3D:StartEffect"};
    using ScrollProgressHook = Hook<void(engine::GameObject* owner, std::shared_ptr<engine::Texture> before,
                                         std::shared_ptr<engine::Texture> after, float progress)>;
    static inline ScrollProgressHook sScrollProgressHook{"ActivityTV3D:ShowEffectWithProgress"};
    using StageCompleteHook = Hook<bool(uint32_t stageId)>;
    static inline StageCompleteHook sStageCompleteHook{"ActivityTV3D:IsCompleteByStageId"};
    using PlayTextFlyHook = Hook<void(engine::GameObject* entry, std::vector<std::string> texts)>;
    static inline PlayTextFlyHook sPlayTextFlyHook{"ActivityTV3D:PlayTextFly"};

    ActivityTV3D();
    static void RegisterComponent();

    void InitCam(const std::string& cameraPath, const std::string& camAnimation);
    void OnClickMe();
    void ZoomIn();
    void ZoomOut();
    void PlayNext();
    void PlayPrev();
    void SelectCurrent();
    void PlayScroll(int32_t index, bool inverse);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void TryRefreshShowingList();
    void UpdateActivityStatus();
    bool ShouldChangePage(engine::Vector2 pos1, engine::Vector2 pos2);
    int32_t GetNeighbourIndex(bool next);
    void OnModelRefresh(const std::any& type, const std::any& param);

    // What tests and the remote read.
    const std::vector<std::shared_ptr<tvrtemplate::PROMOTION>>& ShowList();
    int32_t CurrentShowIndex();
    bool IsScrolling();
    bool IsCameraZoomedIn();
    bool IsLerpingPosition();
    float Progress();

    std::vector<std::shared_ptr<tvrtemplate::PROMOTION>> showList;
    float currentBeginTime = 0;
    int32_t currentShowIndex = -1;
    std::string guid;
    bool isScrolling = false;
    int32_t lastShowIndex = -1;
    engine::Ref<engine::RawImage> rawImage1;
    engine::Ref<engine::RawImage> rawImage2;
    float scrollDuration = 1;
    float StayDuration = 5;
    uint32_t imageAssetId1 = 0;
    uint32_t imageAssetId2 = 0;
    DelegateUtils::BoolDelegate OnCameraZoomIn;
    std::string camMoveAnimName;
    engine::Ref<engine::Animation> cameraAnimation;
    bool isCameraZoomedIn = false;
    bool isPlayingCameraAnimation = false;
    float Sensitivity = 0.2f;
    float Smoothing = 10;
    int32_t TVWidth = 300;
    bool isDragging = false;
    engine::Vector2 beginDragPos;
    bool isLerpingPosition = false;
    bool isDraggingToNext = false;
    float targetProgress = 0;
    void BaseProxy_OnBeginDrag(engine::PointerEventData& eventData) { DragSignalReceiver::OnBeginDrag(eventData); }
    void BaseProxy_OnDrag(engine::PointerEventData& eventData) { DragSignalReceiver::OnDrag(eventData); }
    void BaseProxy_OnEndDrag(engine::PointerEventData& eventData) { DragSignalReceiver::OnEndDrag(eventData); }
    void BaseProxy_Awake() { DragSignalReceiver::Awake(); }
    void BaseProxy_OnDestroy() { DragSignalReceiver::OnDestroy(); }
    HOTFIX_EXPOSED(ActivityTV3D);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitScrolling();
    void InitDrag();
    void UpdateDrag();
    void PlayCameraAnimation(bool inverse);
    void PlayControllerUIAnimation(bool inverse);
    void ShowProgress(float progress);
    void LoadPair(uint32_t before, uint32_t after, std::function<void()> done);
    void OnScrollPictureLoaded(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any param);
    void OnDragPicture1Loaded(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any param);
    void OnDragPicture2Loaded(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any param);
    void CameraPlayingLockTimer();
    float SceneNow();

    float mProgress = 0;
    int32_t mPendingLoads = 0;
    std::function<void()> mAfterLoads;
    uint32_t mDragBefore = 0;
    uint32_t mDragAfter = 0;
    std::weak_ptr<ActivitySystemModel> mActivityModel;
};

}  // namespace client
