#pragma once
// The home screen's outing button: the state of the current outing with a companion and, while
// one runs, the time left; a click enters the outings unless one runs.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace client {

class AccompanyModule;

class LobbyAccompanyComponent : public GameActor {
public:
    static inline const std::string StateText = "StateText";
    static inline const std::string LeftText = "LeftText";
    // The outing state whose time runs.
    static constexpr uint32_t kRunningState = 4;

    explicit LobbyAccompanyComponent(engine::GameObject* root);
    void InitAsset();
    void Enter();
    void Exit();
    void Destory() override;
    void UpdateState();
    void SetTimeShow(uint32_t mTimeStamp);
    void AccompanyModelRefresh(int32_t ty, std::any param);
    void OnButtonClick(engine::GameObject* go);
    std::shared_ptr<AccompanyModule> LAccompanyModule();
    // The span as "hh:mm:ss", with "d." before it from one day on.
    static std::string SpanText(uint32_t seconds);

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(LobbyAccompanyComponent);

private:
    std::shared_ptr<AccompanyModule> mAccompanyModel;
    engine::Ref<engine::GameObject> stateText;
    engine::Ref<engine::GameObject> leftText;
};

}  // namespace client
