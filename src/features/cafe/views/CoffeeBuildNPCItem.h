#pragma once
// One customer of the 3D cafe, on its model's root node. Sitters (path actions exactly [0]) play
// random idle actions on their seat; walkers follow a drawn path action leg by leg along the
// scene's waypoint paths and pause at each waypoint. A tap (when the guest group allows it) plays
// the nod. A four-state machine drives it: switch (1), walk (2), random action (3), tap (4).
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/SimpleStateMachine.h"
#include "core/global/DelegateUtils.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
class WaypointMover;
}  // namespace engine

namespace tvrtemplate {
struct NPCACTION;
struct PATHACTION;
}  // namespace tvrtemplate

namespace client {

class CoffeeBuildNPCAttachment;
class CoffeeBuildNPCVisibleListener;

enum class NPCActionType { Walk = 0, Idle = 1 };

struct CoffeeBuildNPCStatesId {
    static constexpr int NPCStateSwitchAction = 1;
    static constexpr int NPCStateWalkAction = 2;
    static constexpr int NPCStateRandomAction = 3;
    static constexpr int NPCStateClickAction = 4;
};

class CoffeeBuildNPCItem : public engine::Behaviour {
public:
    // Flags handed to the finish callback of an action.
    static constexpr int kRefused = 0;
    static constexpr int kFinished = 1;
    static constexpr int kInTransition = 2;
    static constexpr uint32_t kClickActionId = 9;
    static constexpr uint32_t kDefaultWalkActionId = 12;

    CoffeeBuildNPCItem();
    static void RegisterComponent();

    uint32_t seatGroupId = 0;
    uint32_t guestGroupId = 0;

    void SetActions(const std::vector<uint32_t>& walkActions, const std::vector<uint32_t>& idleActions);
    void Seat(const std::string& seatLocation, engine::Transform* seatObj, bool showShadow, bool isClick);
    void AddCompanion(CoffeeBuildNPCItem* companion);
    std::vector<CoffeeBuildNPCItem*> GetCompanions();

    void SetAndPlayAction(std::shared_ptr<tvrtemplate::NPCACTION> action, DelegateUtils::IntDelegate callBack,
                          bool forceCutOff);
    void PlaySeatAnimation(const std::string& animName);
    void GotoState(int stateID);
    int GetCurrentStateId();
    void PlayAnimation();
    void RandomLookAt(const std::string& name);
    void OnButtonClick(engine::GameObject* go);

    std::string State();
    engine::Vector3 Position();
    engine::GameObject* GetHudAnchor();
    int GetNextState();
    void SetNextState(int state);
    CoffeeBuildNPCAttachment* GetAttachment();
    const std::vector<uint32_t>& GetRandomActions();
    engine::Animator* GetAnimator();
    engine::Animator* GetHairAnimator();
    bool GetIsRunning();
    std::string GetLocation();
    bool IsHaveWalkAction();
    NPCActionType GetActionType();
    void SetPathAction(std::shared_ptr<tvrtemplate::PATHACTION> action);
    std::shared_ptr<tvrtemplate::PATHACTION> GetPathAction();
    int GetWalkIndex();
    void SetWalkIndex(int index);
    engine::WaypointMover* GetNpcSplineMove();
    std::shared_ptr<tvrtemplate::NPCACTION> GetPlayingAction();

    void SetVisible(bool visible);
    bool IsNpcVisible();
    void RegisterCoffeeBuildNPCVisibleListener(DelegateUtils::BoolDelegate onVisibleCallBack);
    void UnRegisterCoffeeBuildNPCVisibleListener(DelegateUtils::BoolDelegate onVisibleCallBack);

    // Counts the machine's synchronous steps of one frame: a customer whose tables give it nothing
    // that takes time (no rows, no animations, no paths) would otherwise go round without end.
    // False, logged once, when it has to stop.
    bool CountStep();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fire(int flag);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> hairAnimator;
    engine::Ref<CoffeeBuildNPCAttachment> attachment;
    engine::Ref<engine::WaypointMover> npcSplineMove;
    int nextState = CoffeeBuildNPCStatesId::NPCStateRandomAction;
    NPCActionType actionType = NPCActionType::Idle;
    std::vector<uint32_t> actions;
    std::shared_ptr<tvrtemplate::PATHACTION> pathAction;
    int walkIndex = 0;
    int playingIndex = 0;
    std::shared_ptr<tvrtemplate::NPCACTION> playingAction;
    DelegateUtils::IntDelegate finishCallBack;
    bool isPlayingAction = false;
    bool is_click = false;
    std::string state;
    std::string location;
    bool isRunning = false;
    std::vector<engine::Ref<CoffeeBuildNPCItem>> companionItems;
    engine::Ref<CoffeeBuildNPCVisibleListener> coffeeBuildNPCVisibleListener;
    std::shared_ptr<SimpleStateMachine> npcStateMachine;
    int mStepFrame = -1;
    int mSteps = 0;
    bool mStopped = false;
};

}  // namespace client
