/*
 * Cycles a card picture through the player's chosen album cards by means of a timer that each step
 * sets again. The step runs every second, but the picture moves on only once changeInterval has
 * passed since the time stored in the settings model. OnEnable subscribes and starts the cycle,
 * and OnDisable undoes both. A change of the album settings resets the stored position and
 * restarts the cycle.
 */
#include "features/lobby/LobbyAlbumButtonShow.h"

#include "config/tables/rows/CharacterTables.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/DelegateUtils.h"
#include "engine/base/Guid.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "features/card/CardCG.h"
#include "features/settings/GameSettingModel.h"

namespace client {

LobbyAlbumButtonShow::LobbyAlbumButtonShow() { HOTFIX_CTOR(LobbyAlbumButtonShow, 0); }

void LobbyAlbumButtonShow::Awake() {
    HOTFIX_VOID(LobbyAlbumButtonShow, Awake, 0);
    // The key under which OnEnable adds the handler and OnDisable removes it, so it must not
    // change in between.
    guid = engine::Guid::NewGuid();
    cardCg = engine::Ref<CardCG>(gameObject()->GetComponent<CardCG>());
    model = ModelManager::GetRequired<GameSettingModel>();
}

void LobbyAlbumButtonShow::OnEnable() {
    HOTFIX_VOID(LobbyAlbumButtonShow, OnEnable, 0);
    if (!model) return;
    model->AddDelegate(guid, ModelUtils::TypeDelegate::Method(this, &LobbyAlbumButtonShow::OnDataRefresh));
    StartCycle();
}

void LobbyAlbumButtonShow::OnDisable() {
    HOTFIX_VOID(LobbyAlbumButtonShow, OnDisable, 0);
    if (model) model->RemoveDelegate(guid);
    StopCycle();
}

void LobbyAlbumButtonShow::OnDestroy() {
    HOTFIX_VOID(LobbyAlbumButtonShow, OnDestroy, 0);
    // A timer left behind would call CycleStep on a destroyed object.
    StopCycle();
}

void LobbyAlbumButtonShow::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(LobbyAlbumButtonShow, OnDataRefresh, 0, type, param);
    if (type != static_cast<int32_t>(GameSettingRefresh::AlbumSettingsChanged) || !model) return;
    // With a stored time of 0, the restart below moves on at once if the level has been running
    // longer than changeInterval.
    model->lastChangeAlbumTime = 0;
    model->lastChangeAlbumIndex = 0;
    StopCycle();
    StartCycle();
}

void LobbyAlbumButtonShow::ChangePicture(uint32_t pictureId) {
    HOTFIX_VOID(LobbyAlbumButtonShow, ChangePicture, 0, pictureId);
    // Skips setting the same picture again, as the default would be on every step. Since
    // lastPictureId starts at 0, an id of 0 counts as already shown.
    if (pictureId == lastPictureId) return;
    lastPictureId = pictureId;
    if (cardCg) cardCg->SetAssetID(pictureId, {}, true);
}

void LobbyAlbumButtonShow::CycleStep() {
    HOTFIX_VOID(LobbyAlbumButtonShow, CycleStep, 0);
    if (!model) return;
    const auto list = model->GetSelectedAlbumDataList();
    if (list.empty()) {
        ChangePicture(defaultPictureId);
    } else {
        const float now = engine::Time::timeSinceLevelLoad();
        // With an interval of 5 and a last change at 10, the picture changes on the first step
        // after 15, so up to about a second late.
        if (now > model->lastChangeAlbumTime + changeInterval) {
            model->lastChangeAlbumTime = now;
            const int32_t next = model->lastChangeAlbumIndex + 1;
            // Wraps to the start, also when the list has become shorter: with 3 cards, index 2 is
            // followed by 0.
            const int32_t index = next >= 0 && next < static_cast<int32_t>(list.size()) ? next : 0;
            model->lastChangeAlbumIndex = index;
            const auto& card = list[static_cast<size_t>(index)];
            // An entry without card data leaves the old picture up; the index has already
            // advanced, so the next change goes past it.
            if (card && card->characterTemplate)
                ChangePicture(card->evolved ? card->characterTemplate->cg2 : card->characterTemplate->cg1);
        }
    }
    // Set again whether or not the picture changed, so an empty list is checked again a second
    // later.
    TimerManager::GetInstance()->AddTimer(1.0f, DelegateUtils::VoidDelegate::Method(this, &LobbyAlbumButtonShow::CycleStep), {});
}

void LobbyAlbumButtonShow::StartCycle() {
    HOTFIX_VOID(LobbyAlbumButtonShow, StartCycle, 0);
    // Removes a pending step first; otherwise two chains of timers would run side by side.
    StopCycle();
    CycleStep();
}

void LobbyAlbumButtonShow::StopCycle() {
    HOTFIX_VOID(LobbyAlbumButtonShow, StopCycle, 0);
    TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &LobbyAlbumButtonShow::CycleStep));
}

void LobbyAlbumButtonShow::RegisterComponent() {
    HOTFIX_STATIC_VOID(LobbyAlbumButtonShow, RegisterComponent, 0);
    engine::ComponentFactory::Register<LobbyAlbumButtonShow>("LobbyAlbumButtonShow")
        .Field("changeInterval", &LobbyAlbumButtonShow::changeInterval)
        .Field("defaultPictureId", &LobbyAlbumButtonShow::defaultPictureId);
}

HOTFIX_EXPOSE(LobbyAlbumButtonShow, lastPictureId, guid, model, CycleStep, StartCycle, StopCycle);

}  // namespace client
