#pragma once
// The cafe's customers: on entering the scene it seats the guest groups of the seat groups meant
// for the player's server (one group waits for a stage of the chapter map, groups of locked areas
// stay empty), loads one model per seat and keeps the live customers; it hides and shows them all
// at once and finds the scene's waypoint paths for the walkers. The guest-group pick, the seat
// shuffle and the customers' own draws share one random source, which tests may replace.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/Singleton.h"
#include "core/global/DelegateUtils.h"
#include "engine/base/Object.h"

namespace engine {
class GameObject;
class Object;
class WaypointPath;
}  // namespace engine

namespace tvrtemplate {
struct GSEAT;
struct GGUEST;
struct SEAT;
}  // namespace tvrtemplate

namespace client {

class CoffeeBuildSceneView;
class CoffeeBuildNPCItem;

class CoffeeBuildNPCManager : public Singleton<CoffeeBuildNPCManager> {
public:
    using SeatGroups = OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::GSEAT>>;
    static constexpr const char* kNpcRoot = "npc_node";
    static constexpr const char* kAssetFolder = "Assets/AllResources/Scene/NPCPrefab/";
    static constexpr uint32_t kStageGatedGroup = 14;
    static constexpr uint32_t kStageGlobalId = 201;

    CoffeeBuildNPCManager();
    void Init() override;
    void Final() override;

    void OnEnter(CoffeeBuildSceneView* coffeeBuildSceneView);
    SeatGroups FilterSeatGroups(const SeatGroups& seatGroups);
    // The same for a given server number.
    SeatGroups FilterSeatGroups(const SeatGroups& seatGroups, int32_t server);
    // The server number of the login's chosen server: its auth port modulo 1000; -1 without one.
    int32_t GetServerNumber();
    static int32_t ServerNumberOfPort(int32_t authPort);
    void ShowNPCInSeatGroup(std::shared_ptr<tvrtemplate::GSEAT> seatGroup);
    void ShuffleList(std::vector<uint32_t>& list);
    engine::WaypointPath* GetPathManagerByName(const std::string& name);
    void SetNPCVisible(bool visible);
    void RegisterNpcItemCount(DelegateUtils::IntDelegate callBack);
    void UnRegisterNpcItemCount(DelegateUtils::IntDelegate callBack);
    std::vector<CoffeeBuildNPCItem*> GetNPCItemList();
    // A customer made: companion of those of its guest group and seat group, appended, counted
    // to the listeners.
    void AddNPCItem(CoffeeBuildNPCItem* item);
    void Clear();

    // A uniform integer in [0, n) (0 for n below 2).
    int NextRandom(int n);
    // Replaces the random source (none: a time-seeded generator again).
    void SetRandomSource(std::function<int(int)> next);

private:
    struct Pending {
        std::shared_ptr<tvrtemplate::SEAT> seat;
        engine::Ref<engine::GameObject> parent;
        std::shared_ptr<tvrtemplate::GSEAT> seatGroup;
        std::shared_ptr<tvrtemplate::GGUEST> guestGroup;
        uint32_t guestGroupId = 0;
        uint64_t visit = 0;
    };
    void OnNPCLoaded(const Pending& pending, int32_t assetId, engine::Object* asset);

    engine::Ref<engine::GameObject> npcRoot;
    CoffeeBuildSceneView* coffeeBuildSceneView = nullptr;
    // Completions that arrive after the manager is gone do nothing.
    std::shared_ptr<bool> mToken = std::make_shared<bool>(true);
    std::vector<engine::Ref<CoffeeBuildNPCItem>> npcItems;
    DelegateUtils::IntDelegate onNpcItemLoadCount;
    std::mt19937 rng;
    std::function<int(int)> mRandom;
    // Loads of an earlier visit that arrive late make nothing.
    uint64_t mVisit = 0;
};

}  // namespace client
