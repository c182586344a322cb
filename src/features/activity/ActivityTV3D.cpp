/*
 * Rotates through the promotions whose timer is valid, drawing through two holder images and the
 * scroll hooks. TryRefreshShowingList builds the list and starts PlayScroll, which loads a before
 * and an after picture and then scrolls between them. Update moves on after StayDuration while the
 * camera is zoomed out. A click zooms in, after which drags page through the list and a further
 * click follows the current promotion. The flags for scrolling, dragging, easing and zoom are
 * shared by these paths and decide which of them may act.
 */
#include "features/activity/ActivityTV3D.h"

#include <algorithm>
#include <cmath>

#include "config/TemplateManager.h"
#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "config/TextManager.h"
#include "config/tables/rows/GiftTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/animation/Animation.h"
#include "engine/base/Guid.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RawImage.h"
#include "features/activity/ActivitySystemModel.h"
#include "features/activity/TVControllerView.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/UserDataModel.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

// The reference is tested again after each wait, so the loop ends once the component is gone. A
// refresh falls away during a scroll, because the end of the scroll does its own.
engine::Routine ActivityTVPeriodicRefresh(engine::Ref<ActivityTV3D> self) {
    co_await engine::WaitForEndOfFrame();
    while (self) {
        if (!self->isScrolling) self->TryRefreshShowingList();
        co_await engine::WaitForSeconds(ActivityTV3D::kRefreshSeconds);
    }
}

std::string ActivityTVFormat(std::string format, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own
        // placeholder cannot loop forever. "{0}: {1}" with "A" and "7" becomes "A: 7".
        for (size_t at = format.find(key); at != std::string::npos; at = format.find(key, at + args[i].size()))
            format.replace(at, key.size(), args[i]);
    }
    return format;
}

std::string ActivityTVText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, false); }

}  // namespace

ActivityTV3D::ActivityTV3D() { HOTFIX_CTOR(ActivityTV3D, 0); }

void ActivityTV3D::RegisterComponent() {
    HOTFIX_STATIC_VOID(ActivityTV3D, RegisterComponent, 0);
    engine::ComponentFactory::Register<ActivityTV3D>("ActivityTV3D")
        .Base<DragSignalReceiver>()
        .Field("scrollDuration", &ActivityTV3D::scrollDuration)
        .Field("StayDuration", &ActivityTV3D::StayDuration)
        .Field("Sensitivity", &ActivityTV3D::Sensitivity)
        .Field("Smoothing", &ActivityTV3D::Smoothing)
        .Field("TVWidth", &ActivityTV3D::TVWidth);
}

// The stamp in currentBeginTime and the check in Update both read this clock, so their difference
// is a valid stay time.
float ActivityTV3D::SceneNow() {
    HOTFIX_FN(ActivityTV3D, SceneNow, 0);
    return engine::Time::timeSinceLevelLoad();
}

// The order matters: the holders must exist before TryRefreshShowingList, whose first PlayScroll
// loads pictures into them. The guid is the key under which OnDestroy removes the delegate again.
void ActivityTV3D::Awake() {
    HOTFIX_VOID(ActivityTV3D, Awake, 0);
    DragSignalReceiver::Awake();
    guid = engine::Guid::NewGuid();
    if (gameObject()->activeInHierarchy()) StartCoroutine(ActivityTVPeriodicRefresh(engine::Ref<ActivityTV3D>(this)));
    InitScrolling();
    UpdateActivityStatus();
    auto model = ModelManager::GetRequired<ActivitySystemModel>();
    model->AddDelegate(guid, ModelUtils::TypeDelegate::Method(this, &ActivityTV3D::OnModelRefresh));
    mActivityModel = model;
    TryRefreshShowingList();
    InitDrag();
}

void ActivityTV3D::OnDestroy() {
    HOTFIX_VOID(ActivityTV3D, OnDestroy, 0);
    DragSignalReceiver::OnDestroy();
    // The holders hang below "UI" and not below this object, so they would outlive it if they were
    // not destroyed here.
    for (engine::RawImage* holder : {rawImage1.get(), rawImage2.get()})
        if (holder) engine::Destroy(holder->gameObject());
    if (auto model = mActivityModel.lock()) model->RemoveDelegate(guid);
    // A camera timer may still be pending, and it would call a method of a destroyed object.
    if (TimerManager::HasInstance())
        TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &ActivityTV3D::CameraPlayingLockTimer));
}

// Without the "UI" object both holders stay empty. LoadPair then finishes at once and OnDrag loads
// nothing.
void ActivityTV3D::InitScrolling() {
    HOTFIX_VOID(ActivityTV3D, InitScrolling, 0);
    engine::GameObject* ui = engine::GameObject::Find("UI", true);
    if (!ui) {
        Log::LogError("ActivityTV3D.Awake: cannot find game object 'UI'.");
        return;
    }
    auto make = [ui](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(ui->transform(), false);
        auto* raw = go->AddComponent<engine::RawImage>();
        go->SetActive(false);
        return engine::Ref<engine::RawImage>(raw);
    };
    rawImage1 = make("_tmp_3d_TV_rawimage_1");
    rawImage2 = make("_tmp_3d_TV_rawimage_2");
}

// These checks log and let the run go on. TVWidth is the divisor of the drag progress, a Smoothing
// of 0 gives easing steps of 0, and a Sensitivity of 0 lets the smallest move change the page.
void ActivityTV3D::InitDrag() {
    HOTFIX_VOID(ActivityTV3D, InitDrag, 0);
    if (std::fabs(static_cast<float>(TVWidth)) < 1e-6f) Log::LogError("ActivityTV3D: TV Width shall not be zero !!");
    if (std::fabs(Smoothing) < 1e-6f) Log::LogError("ActivityTV3D: Smoothing shall not be zero !!");
    if (std::fabs(Sensitivity) < 1e-6f) Log::LogError("ActivityTV3D: Sensitivity shall not be zero !!");
}

void ActivityTV3D::UpdateActivityStatus() {
    HOTFIX_VOID(ActivityTV3D, UpdateActivityStatus, 0);
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    auto model = ModelManager::GetRequired<ActivitySystemModel>();
    // Switching the parent hides or shows the whole entry, this object included.
    parent->gameObject()->SetActive(model->IsCanShowActivityButton());
    sPlayTextFlyHook(parent->gameObject(), model->GetFlyTextDes());
}

void ActivityTV3D::OnModelRefresh(const std::any& type, const std::any& param) {
    HOTFIX_VOID(ActivityTV3D, OnModelRefresh, 0, type, param);
}

void ActivityTV3D::TryRefreshShowingList() {
    HOTFIX_VOID(ActivityTV3D, TryRefreshShowingList, 0);
    try {
        std::vector<std::shared_ptr<tvrtemplate::PROMOTION>> valid;
        for (const auto& row : TemplateManager::GetInstance()->GetPromotions())
            if (row && TimeUtil::IsTimerValid(row->timer_ID)) valid.push_back(row);
        // Equal size plus each valid row being found means no change, whatever the order: shown 7,
        // 5 against valid 5, 7 is the same, against 5, 9 it is not. Rows are compared by pointer,
        // so a new row object with an old id counts as a change.
        bool same = valid.size() == showList.size();
        for (size_t i = 0; same && i < valid.size(); ++i)
            same = std::find(showList.begin(), showList.end(), valid[i]) != showList.end();
        // Leaving here keeps the current position and the running stay time.
        if (same) return;
        // Highest id first: rows 3, 9, 5 are shown as 9, 5, 3.
        std::stable_sort(valid.begin(), valid.end(), [](const auto& a, const auto& b) { return a->id > b->id; });
        showList = std::move(valid);
        // A changed list starts again at its first row. An emptied one goes through here too, so
        // that PlayScroll resets the indices.
        PlayScroll(0, false);
    } catch (const std::exception& e) {
        Log::LogError(std::string("ActivityTV3D.TryRefreshShowingList: ") + e.what());
    }
}

// Loads both pictures and runs done once, after the second callback.
void ActivityTV3D::LoadPair(uint32_t before, uint32_t after, std::function<void()> done) {
    HOTFIX_VOID(ActivityTV3D, LoadPair, 0, before, after, done);
    engine::RawImage* one = rawImage1.get();
    engine::RawImage* two = rawImage2.get();
    if (!one || !two) {
        // Without holders no picture can load; the change still ends, so that the TV goes on.
        done();
        return;
    }
    // The counter and the continuation are set before the loads start, so that a callback arriving
    // during the call is already counted.
    mPendingLoads = 2;
    mAfterLoads = std::move(done);
    const auto loaded = LoadAssetByIDCallBack::Method(this, &ActivityTV3D::OnScrollPictureLoaded);
    UIAssetSpecify::LoadAndSetTexture(one->gameObject(), static_cast<int32_t>(before), false, loaded);
    UIAssetSpecify::LoadAndSetTexture(two->gameObject(), static_cast<int32_t>(after), false, loaded);
}

void ActivityTV3D::OnScrollPictureLoaded(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any param) {
    HOTFIX_VOID(ActivityTV3D, OnScrollPictureLoaded, 0, assetId, op, param);
    // The first callback takes the counter from 2 to 1 and leaves; the second reaches 0 and goes
    // on. A counter already at 0 means that nobody waits, as after a drag has dropped the pair.
    if (mPendingLoads <= 0 || --mPendingLoads > 0) return;
    // The continuation is moved out before it runs, because it can lead through
    // TryRefreshShowingList to a new LoadPair. Clearing the member afterwards would wipe the
    // continuation stored there.
    std::function<void()> next = std::move(mAfterLoads);
    mAfterLoads = {};
    if (next) next();
}

// OnDrag draws progress once both image ids match the pair it needs; this callback supplies the
// first id and the next one the second.
void ActivityTV3D::OnDragPicture1Loaded(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any param) {
    HOTFIX_VOID(ActivityTV3D, OnDragPicture1Loaded, 0, assetId, op, param);
    imageAssetId1 = mDragBefore;
}

void ActivityTV3D::OnDragPicture2Loaded(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any param) {
    HOTFIX_VOID(ActivityTV3D, OnDragPicture2Loaded, 0, assetId, op, param);
    imageAssetId2 = mDragAfter;
}

// Makes index the current row and scrolls to it; inverse is passed on to the effect as its
// direction.
void ActivityTV3D::PlayScroll(int32_t index, bool inverse) {
    HOTFIX_VOID(ActivityTV3D, PlayScroll, 0, index, inverse);
    if (showList.empty()) {
        // An index of -1 stands for no row, and it makes the next non-empty list appear without a
        // scroll.
        lastShowIndex = currentShowIndex = -1;
        currentBeginTime = SceneNow();
        return;
    }
    currentBeginTime = SceneNow();
    const int32_t count = static_cast<int32_t>(showList.size());
    index = std::clamp(index, 0, count - 1);
    lastShowIndex = currentShowIndex;
    currentShowIndex = index;
    isScrolling = true;
    const auto& next = showList[static_cast<size_t>(index)];
    // A previous position past a shortened list has no row: the new promotion stands in for it.
    const bool hasPrevious = lastShowIndex >= 0 && lastShowIndex < count;
    const auto& previous = hasPrevious ? showList[static_cast<size_t>(lastShowIndex)] : next;
    // This differs from hasPrevious. With a last index of 4 and 3 rows left, the scroll still
    // takes its full duration, from the new picture to itself; a last index of -1 gives a duration
    // of 0.
    const bool needScroll = lastShowIndex != -1;
    imageAssetId1 = previous->pic_id;
    imageAssetId2 = next->pic_id;
    // Loading and scrolling end later, possibly after the component is destroyed, so both lambdas
    // test this reference first.
    engine::Ref<ActivityTV3D> self(this);
    const float duration = needScroll ? scrollDuration : 0.0f;
    LoadPair(imageAssetId1, imageAssetId2, [self, duration, inverse] {
        if (!self) return;
        auto end = [self] {
            if (!self) return;
            // The flag must fall before the refresh, which may start the next scroll and set it
            // again. The refresh catches up on list changes passed over while scrolling.
            self->isScrolling = false;
            self->TryRefreshShowingList();
        };
        engine::RawImage* one = self->rawImage1.get();
        engine::RawImage* two = self->rawImage2.get();
        const bool started = one && two &&
                             sScrollEffectHook(self->gameObject(), one->texture(), two->texture(), duration, inverse, end);
        // If the effect did not start, nothing else would call end, and isScrolling would go on
        // blocking clicks, drags and the rotation.
        if (!started) end();
    });
}

void ActivityTV3D::Update() {
    HOTFIX_VOID(ActivityTV3D, Update, 0);
    // While zoomed in the rotation rests and the user does the paging. The stay time must be
    // exceeded, not just reached.
    if (!(isDragging || isLerpingPosition || isCameraZoomedIn || isScrolling || showList.empty()) &&
        SceneNow() - currentBeginTime > StayDuration)
        PlayNext();
    UpdateDrag();
}

void ActivityTV3D::ShowProgress(float progress) {
    HOTFIX_VOID(ActivityTV3D, ShowProgress, 0, progress);
    // The value is kept even without holders, since UpdateDrag eases onward from it.
    mProgress = progress;
    engine::RawImage* one = rawImage1.get();
    engine::RawImage* two = rawImage2.get();
    if (one && two) sScrollProgressHook(gameObject(), one->texture(), two->texture(), progress);
}

void ActivityTV3D::UpdateDrag() {
    HOTFIX_VOID(ActivityTV3D, UpdateDrag, 0);
    if (!isLerpingPosition || !isCameraZoomedIn || isDragging || isScrolling) return;
    // Covers a share of the remaining way, capped at 1 so that a long frame cannot overshoot. From
    // 0.4 towards 1 with a delta of 0.02 and a Smoothing of 10, the share is 0.2 and the result
    // 0.52.
    float progress = mProgress + (targetProgress - mProgress) * std::clamp(engine::Time::deltaTime() * Smoothing, 0.0f, 1.0f);
    // Shares of a shrinking rest never quite arrive, so the last 0.001 is jumped. That ends the
    // easing and starts a fresh stay time.
    if (std::fabs(progress - targetProgress) < 0.001f) {
        progress = targetProgress;
        isLerpingPosition = false;
        currentBeginTime = SceneNow();
    }
    ShowProgress(progress);
}

void ActivityTV3D::PlayNext() {
    HOTFIX_VOID(ActivityTV3D, PlayNext, 0);
    if (isDragging || isLerpingPosition || isScrolling || showList.empty()) return;
    // The remainder wraps from the last row to the first and turns an index of -1 into 0.
    PlayScroll((currentShowIndex + 1) % static_cast<int32_t>(showList.size()), false);
}

void ActivityTV3D::PlayPrev() {
    HOTFIX_VOID(ActivityTV3D, PlayPrev, 0);
    if (isDragging || isLerpingPosition || isScrolling || showList.empty()) return;
    PlayScroll(GetNeighbourIndex(false), true);
}

// Wraps at both ends: with 3 rows, the next of 2 is 0 and the previous of 0 is 2. A single row is
// its own neighbour. An empty list gives -1, which is no valid index, so callers test for
// emptiness first.
int32_t ActivityTV3D::GetNeighbourIndex(bool next) {
    HOTFIX_FN(ActivityTV3D, GetNeighbourIndex, 0, next);
    const int32_t count = static_cast<int32_t>(showList.size());
    if (count == 0) return -1;
    if (next) return (currentShowIndex + 1) % count;
    return currentShowIndex - 1 < 0 ? count - 1 : currentShowIndex - 1;
}

void ActivityTV3D::InitCam(const std::string& cameraPath, const std::string& camAnimation) {
    HOTFIX_VOID(ActivityTV3D, InitCam, 0, cameraPath, camAnimation);
    camMoveAnimName = camAnimation;
    engine::GameObject* cam = engine::GameObject::Find(cameraPath, true);
    // Without the camera, zooming still changes the state and runs the lock timer, but this call
    // assigns no animation.
    if (!cam) {
        Log::LogError("ActivityTV3D.InitCam: canot find " + cameraPath);
        return;
    }
    cameraAnimation = engine::Ref<engine::Animation>(cam->GetComponent<engine::Animation>());
}

void ActivityTV3D::OnClickMe() {
    HOTFIX_VOID(ActivityTV3D, OnClickMe, 0);
    // Taking a click during the camera move would select or zoom before the view has settled.
    if (isPlayingCameraAnimation || isLerpingPosition || isScrolling) return;
    if (isCameraZoomedIn) SelectCurrent();
    else ZoomIn();
}

void ActivityTV3D::ZoomIn() {
    HOTFIX_VOID(ActivityTV3D, ZoomIn, 0);
    isCameraZoomedIn = true;
    isPlayingCameraAnimation = true;
    PlayCameraAnimation(false);
    if (OnCameraZoomIn) Global::SafelyInvoke(OnCameraZoomIn, true);
    PlayControllerUIAnimation(false);
}

void ActivityTV3D::ZoomOut() {
    HOTFIX_VOID(ActivityTV3D, ZoomOut, 0);
    isCameraZoomedIn = false;
    isPlayingCameraAnimation = true;
    if (isLerpingPosition) {
        // The easing runs only while zoomed in: it ends here, so that clicks are taken again.
        isLerpingPosition = false;
        ShowProgress(targetProgress);
        currentBeginTime = SceneNow();
    }
    PlayCameraAnimation(true);
    // One callback reports both directions: true from ZoomIn, false from here.
    if (OnCameraZoomIn) Global::SafelyInvoke(OnCameraZoomIn, false);
    PlayControllerUIAnimation(true);
}

void ActivityTV3D::PlayCameraAnimation(bool inverse) {
    HOTFIX_VOID(ActivityTV3D, PlayCameraAnimation, 0, inverse);
    if (engine::Animation* animation = cameraAnimation.get()) {
        if (engine::AnimationState* state = animation->GetState(camMoveAnimName)) {
            animation->Stop(camMoveAnimName);
            // Zooming out plays the same clip backwards, so it starts at its end with speed -1.
            state->time = inverse ? state->length() : 0.0f;
            state->speed = inverse ? -1.0f : 1.0f;
            animation->Play(camMoveAnimName);
        }
    }
    // A timer, not a routine: the TV's object may be hidden with its entry and still be clicked.
    const auto unlock = DelegateUtils::VoidDelegate::Method(this, &ActivityTV3D::CameraPlayingLockTimer);
    // The earlier timer goes first; otherwise the unlock of a previous move could end the lock of
    // this one too soon.
    TimerManager::GetInstance()->RemoveTimer(unlock);
    TimerManager::GetInstance()->AddTimer(camMoveAnimTime, unlock, {});
}

void ActivityTV3D::CameraPlayingLockTimer() {
    HOTFIX_VOID(ActivityTV3D, CameraPlayingLockTimer, 0);
    isPlayingCameraAnimation = false;
}

void ActivityTV3D::PlayControllerUIAnimation(bool inverse) {
    HOTFIX_VOID(ActivityTV3D, PlayControllerUIAnimation, 0, inverse);
    if (inverse) TVControllerView::HideAndClose();
    else TVControllerView::ShowMe();
}

void ActivityTV3D::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ActivityTV3D, OnBeginDrag, 0, eventData);
    if (showList.empty() || isScrolling || isLerpingPosition || !isCameraZoomedIn) return;
    isDragging = true;
    // Distances count from where the press began, not from where the drag was recognised.
    beginDragPos = eventData.pressPosition;
}

void ActivityTV3D::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ActivityTV3D, OnDrag, 0, eventData);
    if (showList.empty() || isScrolling || isLerpingPosition || !isCameraZoomedIn) return;
    if (currentShowIndex < 0 || currentShowIndex >= static_cast<int32_t>(showList.size())) return;
    const float d = eventData.position.x - beginDragPos.x;
    // A move to the left brings in the next row, a move to the right the previous one.
    isDraggingToNext = d < 0;
    const int32_t neighbour = GetNeighbourIndex(isDraggingToNext);
    const uint32_t current = showList[static_cast<size_t>(currentShowIndex)]->pic_id;
    const uint32_t other = showList[static_cast<size_t>(neighbour)]->pic_id;
    // The pair is kept in list order, so progress 0 shows the before picture and 1 the after
    // picture. The current picture is therefore before when going to the next row and after when
    // going back.
    const uint32_t before = isDraggingToNext ? current : other;
    const uint32_t after = isDraggingToNext ? other : current;
    if (imageAssetId1 == before && imageAssetId2 == after) {
        const float width = static_cast<float>(TVWidth);
        const float c = std::clamp(d, -width, width);
        // With a width of 400, a move of -100 gives 100 / 400 = 0.25, and a move of 100 gives (400
        // - 100) / 400 = 0.75. Either way a quarter of the neighbour shows.
        const float progress = c > 0 ? (width - c) / width : -c / width;
        ShowProgress(std::clamp(progress, 0.0f, 1.0f));
        return;
    }
    engine::RawImage* one = rawImage1.get();
    engine::RawImage* two = rawImage2.get();
    if (!one || !two) return;
    mDragBefore = before;
    mDragAfter = after;
    // Drops a waiting LoadPair continuation, since the holders now receive the pictures of the
    // drag.
    mPendingLoads = 0;
    mAfterLoads = {};
    UIAssetSpecify::LoadAndSetTexture(one->gameObject(), static_cast<int32_t>(before), false,
                                      LoadAssetByIDCallBack::Method(this, &ActivityTV3D::OnDragPicture1Loaded));
    UIAssetSpecify::LoadAndSetTexture(two->gameObject(), static_cast<int32_t>(after), false,
                                      LoadAssetByIDCallBack::Method(this, &ActivityTV3D::OnDragPicture2Loaded));
}

// Leaves the rest of the way to UpdateDrag by setting a target and the easing flag.
void ActivityTV3D::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ActivityTV3D, OnEndDrag, 0, eventData);
    if (showList.empty() || isScrolling || isLerpingPosition || !isCameraZoomedIn) return;
    isDragging = false;
    isLerpingPosition = true;
    if (ShouldChangePage(eventData.position, beginDragPos)) {
        // Target 1 completes a move to the next row, target 0 a move to the previous one. The
        // current index changes at once, ahead of the picture.
        targetProgress = isDraggingToNext ? 1.0f : 0.0f;
        lastShowIndex = currentShowIndex;
        currentShowIndex = GetNeighbourIndex(isDraggingToNext);
    } else {
        // The move was too short, so the picture eases back to the current row: from 0.25 to 0, or
        // from 0.75 to 1.
        targetProgress = isDraggingToNext ? 0.0f : 1.0f;
    }
    // Reset last, because the target and the neighbour above depend on the direction.
    isDraggingToNext = false;
}

// Sensitivity is a share of the TV width: 0.2 of a width of 400 asks for a horizontal move of more
// than 80, in either direction.
bool ActivityTV3D::ShouldChangePage(engine::Vector2 pos1, engine::Vector2 pos2) {
    HOTFIX_FN(ActivityTV3D, ShouldChangePage, 0, pos1, pos2);
    return std::fabs(pos2.x - pos1.x) > Sensitivity * static_cast<float>(TVWidth);
}

// The level is checked before the stage, so a player who fails both sees the level message. A row
// with a battle_id of 0 needs no stage.
void ActivityTV3D::SelectCurrent() {
    HOTFIX_VOID(ActivityTV3D, SelectCurrent, 0);
    if (currentShowIndex < 0 || currentShowIndex >= static_cast<int32_t>(showList.size())) return;
    const auto& row = showList[static_cast<size_t>(currentShowIndex)];
    std::string message;
    if (ModelManager::GetRequired<UserDataModel>()->GetRoleLevel() < row->req_level) {
        message = ActivityTVFormat(ActivityTVText(kTextLevelTooLow), {std::to_string(row->req_level)});
    } else if (row->battle_id == 0 || sStageCompleteHook(row->battle_id)) {
        // A successful jump returns here, so the message box below is left to the two refusals.
        ModelManager::GetRequired<InnerLinkModel>()->TryJumpTo(std::make_shared<InnerLinkAtomItem>(row->act_link));
        return;
    } else {
        TemplateManager* tables = TemplateManager::GetInstance();
        const tvrtemplate::CHAPTER* chapter = tables->GetCHAPTERByBattleId(row->battle_id);
        // Chapters of type 2 are named by their own title; others, and a missing chapter, get the
        // general text.
        const std::string title = chapter && chapter->chapter_type == 2 ? ActivityTVText(chapter->txt_scenario_title)
                                                                         : ActivityTVText(kTextMainChapter);
        const tvrtemplate::BATTLE* battle = tables->GetBattleById(row->battle_id);
        // A missing battle row leaves its placeholder empty instead of failing.
        message = ActivityTVFormat(ActivityTVText(kTextStageNotCleared),
                                   {title, battle ? ActivityTVText(battle->txt_language_list) : std::string()});
    }
    MsgBoxOkView::Show(message, {}, true, kTextOk);
}

// Hands out the live list, whose contents the next refresh may replace, so a caller should not
// keep row references or indices across it.
const std::vector<std::shared_ptr<tvrtemplate::PROMOTION>>& ActivityTV3D::ShowList() {
    HOTFIX_FN(ActivityTV3D, ShowList, 0);
    return showList;
}

// Is -1 after PlayScroll has met an empty list, so test it before using it as an index.
int32_t ActivityTV3D::CurrentShowIndex() {
    HOTFIX_FN(ActivityTV3D, CurrentShowIndex, 0);
    return currentShowIndex;
}

bool ActivityTV3D::IsScrolling() {
    HOTFIX_FN(ActivityTV3D, IsScrolling, 0);
    return isScrolling;
}

bool ActivityTV3D::IsCameraZoomedIn() {
    HOTFIX_FN(ActivityTV3D, IsCameraZoomedIn, 0);
    return isCameraZoomedIn;
}

bool ActivityTV3D::IsLerpingPosition() {
    HOTFIX_FN(ActivityTV3D, IsLerpingPosition, 0);
    return isLerpingPosition;
}

// Holds the last value given to ShowProgress by a drag or its easing; PlayScroll does not touch
// it.
float ActivityTV3D::Progress() {
    HOTFIX_FN(ActivityTV3D, Progress, 0);
    return mProgress;
}

HOTFIX_EXPOSE(ActivityTV3D, BaseProxy_OnBeginDrag, BaseProxy_OnDrag, BaseProxy_OnEndDrag, BaseProxy_Awake, BaseProxy_OnDestroy);

}  // namespace client
