#pragma once
// A card picture in the lobby that cycles through the album cards chosen in the settings screen,
// one every changeInterval seconds; the default picture while none is chosen. The position of the
// cycle lives in the settings model, so that a rebuilt lobby goes on where it was.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace client {

class CardCG;
class GameSettingModel;

class LobbyAlbumButtonShow : public engine::Behaviour {
public:
    LobbyAlbumButtonShow();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDataRefresh(int32_t type, std::any param);
    void ChangePicture(uint32_t pictureId);
    // One step of the cycle, then the next a second later.
    void CycleStep();
    void StartCycle();
    void StopCycle();
    static void RegisterComponent();

    float changeInterval = 5.0f;
    uint32_t defaultPictureId = 0;
    engine::Ref<CardCG> cardCg;
    uint32_t lastPictureId = 0;
    std::string guid;
    std::shared_ptr<GameSettingModel> model;

    HOTFIX_EXPOSED(LobbyAlbumButtonShow);
};

}  // namespace client
