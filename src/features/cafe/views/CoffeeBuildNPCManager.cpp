/*
 * Fills the cafe with customers when the scene opens and keeps track of them until it is left.
 * OnEnter filters the seat groups and passes each open one to ShowNPCInSeatGroup, which draws a
 * guest group, shuffles the seats and requests a model per seat through the view's dialog. Each
 * finished load comes back in OnNPCLoaded, which builds the customer and hands it to AddNPCItem
 * for pairing, listing and counting. Loads may finish at once or much later, so mVisit ties each
 * request to its visit: OnEnter and Clear both advance it, and a load carrying an older number
 * builds nothing.
 */
#include "features/cafe/views/CoffeeBuildNPCManager.h"

#include <chrono>
#include <utility>

#include "config/TemplateManager.h"
#include "config/assets/ResourceManager.h"
#include "config/launch/ServerNode.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "config/tables/rows/GuestTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/animation/WaypointPath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/cafe/model/CoffeeBuildNPCLocation.h"
#include "features/cafe/model/CoffeeBuildNPCUtil.h"
#include "features/cafe/views/CoffeeBuildNPCItem.h"
#include "features/cafe/views/CoffeeBuildSceneView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/stage/TollgateModel.h"
#include "net/login/LoginModel.h"
#include "ui/widgets/GameActor.h"

namespace client {

namespace {

// Logged when the place node of a seat, or the seat's node below it, is not found.
const char* const kNoParent = "-------------Can not find parent-----------------------";
const char* const kRootNull = "-------root null-----------";

// The location name of a seat type; false for text that is not an index of the names.
bool LocationOf(const std::string& seatType, std::string& out) {
    // At most three digits are read, so the index stays below 1000 and cannot overflow. Leading
    // zeros pass: "012" gives index 12.
    if (seatType.empty() || seatType.size() > 3) return false;
    int index = 0;
    for (char c : seatType) {
        if (c < '0' || c > '9') return false;
        index = index * 10 + (c - '0');
    }
    const auto& names = CoffeeBuildNPCUtil::LocationNames;
    if (index >= static_cast<int>(std::size(names))) return false;
    out = names[static_cast<size_t>(index)];
    return true;
}

// Tries the text as given to Transform::Find, then falls back to GameActor's child search, so a
// seat row may hold a path or a name. Null for a null root, an empty text or no match.
engine::GameObject* NPCManagerBelow(engine::GameObject* root, const std::string& pathOrName) {
    if (!root || pathOrName.empty()) return nullptr;
    engine::Transform* found = root->transform()->Find(pathOrName);
    if (!found) found = GameActor::FindChildTransform(root->transform(), pathOrName);
    return found ? found->gameObject() : nullptr;
}

}  // namespace

// The clock seed makes the draws differ between runs; for repeatable ones set a source with
// SetRandomSource.
CoffeeBuildNPCManager::CoffeeBuildNPCManager()
    : rng(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    HOTFIX_CTOR(CoffeeBuildNPCManager, 0);
}

void CoffeeBuildNPCManager::Init() { HOTFIX_VOID(CoffeeBuildNPCManager, Init, 0); }

void CoffeeBuildNPCManager::Final() { HOTFIX_VOID(CoffeeBuildNPCManager, Final, 0); }

// With n below 2 nothing is drawn, so a replaced source sees only calls where there is a choice.
// Its answer is checked because callers use the result as an index: for n = 3, an answer of 3 or
// -1 becomes 0.
int CoffeeBuildNPCManager::NextRandom(int n) {
    HOTFIX_FN(CoffeeBuildNPCManager, NextRandom, 0, n);
    if (n < 2) return 0;
    if (mRandom) {
        const int v = mRandom(n);
        return v < 0 || v >= n ? 0 : v;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

void CoffeeBuildNPCManager::SetRandomSource(std::function<int(int)> next) {
    HOTFIX_VOID(CoffeeBuildNPCManager, SetRandomSource, 0, next);
    mRandom = std::move(next);
}

// For example, port 8012 gives server number 12.
int32_t CoffeeBuildNPCManager::ServerNumberOfPort(int32_t authPort) {
    HOTFIX_STATIC_FN(CoffeeBuildNPCManager, ServerNumberOfPort, 0, authPort);
    return authPort % 1000;
}

int32_t CoffeeBuildNPCManager::GetServerNumber() {
    HOTFIX_FN(CoffeeBuildNPCManager, GetServerNumber, 0);
    std::shared_ptr<ServerNode> node = ModelManager::GetRequired<LoginModel>()->GetServerNodeLastSelected();
    return node ? ServerNumberOfPort(node->mAuthPort) : -1;
}

// Starts a new visit. Old references are dropped and mVisit advanced before the first request, so
// that loads from the last visit cannot add customers to this one. Listeners of the count are
// kept.
void CoffeeBuildNPCManager::OnEnter(CoffeeBuildSceneView* view) {
    HOTFIX_VOID(CoffeeBuildNPCManager, OnEnter, 0, view);
    npcItems.clear();
    ++mVisit;
    npcRoot = engine::Ref<engine::GameObject>(engine::GameObject::Find(kNpcRoot));
    // Set before the loop below, since ShowNPCInSeatGroup reaches place nodes and the loading
    // dialog through this member.
    coffeeBuildSceneView = view;
    TemplateManager* tables = TemplateManager::GetInstance();
    SeatGroups groups = FilterSeatGroups(tables->GetGSeatDic());
    const uint32_t stage = tables->GetGlobalValueUint(kStageGlobalId);
    // The gate comes after the filter, so the gated group has already competed for its seats when
    // it is taken out here.
    if (!ModelManager::GetRequired<TollgateModel>()->IsCompleteByStageId(stage)) {
        SeatGroups open;
        for (const auto& [id, group] : groups)
            if (id != kStageGatedGroup) open.Set(id, group);
        groups = std::move(open);
    }
    for (const auto& [id, group] : groups) {
        if (coffeeBuildSceneView != view) return;  // a load finished at once and the scene went
        if (group && view && !view->IsCoffeeBuildAreaLocked(group->area_id)) ShowNPCInSeatGroup(group);
    }
}

CoffeeBuildNPCManager::SeatGroups CoffeeBuildNPCManager::FilterSeatGroups(const SeatGroups& seatGroups) {
    HOTFIX_FN(CoffeeBuildNPCManager, FilterSeatGroups, 0, seatGroups);
    return FilterSeatGroups(seatGroups, GetServerNumber());
}

// Settles which group owns each seat, then returns the owners. The first group listing a seat
// takes it, and a later one replaces it only if its server_id matches. If groups A (server 1) and
// B (server 7) both list seat 5, server 7 gets B, while server 3 keeps A because it came first. A
// group that ends up owning no seat drops out.
CoffeeBuildNPCManager::SeatGroups CoffeeBuildNPCManager::FilterSeatGroups(const SeatGroups& seatGroups, int32_t server) {
    HOTFIX_FN(CoffeeBuildNPCManager, FilterSeatGroups, 1, seatGroups, server);
    OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::GSEAT>> bySeat;
    for (const auto& [id, group] : seatGroups) {
        if (!group) continue;
        for (uint32_t seat : group->seat_id) {
            if (!bySeat.Contains(seat))
                bySeat.Set(seat, group);
            else if (static_cast<int64_t>(group->server_id) == server)
                bySeat.Set(seat, group);
        }
    }
    SeatGroups result;
    // A group owning several seats turns up once for each; TryAdd on the group id keeps a single
    // entry.
    for (const auto& [seat, group] : bySeat) result.TryAdd(group->id, group);
    return result;
}

// Fisher-Yates shuffle in place: each round swaps a drawn element with the last open place and
// then closes that place. With 10, 20, 30 and draws 0 and 1, the first swap gives 30, 20, 10 and
// the second leaves it so. Lists of one or none are left alone.
void CoffeeBuildNPCManager::ShuffleList(std::vector<uint32_t>& list) {
    HOTFIX_VOID(CoffeeBuildNPCManager, ShuffleList, 0, list);
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = NextRandom(n);
        --n;
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
}

// Draws one guest group for the whole seat group and requests its models. The shuffle reorders the
// seat list of the group passed in, and the first seats after it are the ones filled. Some
// failures give up a single seat and others end the whole group, but models already requested
// still arrive.
void CoffeeBuildNPCManager::ShowNPCInSeatGroup(std::shared_ptr<tvrtemplate::GSEAT> seatGroup) {
    HOTFIX_VOID(CoffeeBuildNPCManager, ShowNPCInSeatGroup, 0, seatGroup);
    if (!seatGroup || seatGroup->gguest_id.empty()) return;
    const uint32_t guestGroupId =
        seatGroup->gguest_id[static_cast<size_t>(NextRandom(static_cast<int>(seatGroup->gguest_id.size())))];
    // A drawn id of 0 leaves the seat group empty for this visit and is not logged as an error.
    if (guestGroupId == 0) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::GGUEST* guestRow = tables->GetGuestGroupItemById(guestGroupId);
    if (!guestRow) {
        Log::LogError("--------GGUEST == null---------------- " + std::to_string(guestGroupId));
        return;
    }
    // The row is copied because the load callback uses it later; the copy lives as long as the
    // request does.
    auto guestGroup = std::make_shared<tvrtemplate::GGUEST>(*guestRow);
    ShuffleList(seatGroup->seat_id);
    // Never more customers than seats: an amount of 4 with 3 seats gives 3.
    const size_t count = std::min<size_t>(guestGroup->amount, seatGroup->seat_id.size());
    for (size_t i = 0; i < count; ++i) {
        // Model i goes to shuffled seat i, so the model list must be at least as long as the
        // count; the first gap ends the group.
        if (i >= guestGroup->modle_id.size()) {
            Log::LogError("--------GGUEST modle_id too short---------------- " + std::to_string(guestGroupId));
            return;
        }
        const std::string assetName = std::string(kAssetFolder) + guestGroup->modle_id[i] + ".prefab";
        const tvrtemplate::SEAT* seatRow = tables->GetSeatItemById(seatGroup->seat_id[i]);
        if (!seatRow) {
            Log::LogError("--------SEAT == null---------------- " + std::to_string(seatGroup->seat_id[i]));
            // Only this seat is lost. Its model is passed over too, as i moves on for both.
            continue;
        }
        auto seat = std::make_shared<tvrtemplate::SEAT>(*seatRow);
        std::string location;
        if (!LocationOf(seat->seat_type, location)) {
            Log::LogError("--------SEAT seat_type---------------- " + std::to_string(seat->id) + " " + seat->seat_type);
            continue;
        }
        // May be null when the node is missing; the request still goes out, and OnNPCLoaded then
        // refuses it.
        engine::GameObject* parent = NPCManagerBelow(npcRoot.get(), seat->node);
        // Seats of this location hang below the view's node for their place, not below npcRoot, so
        // the parent is looked up again there.
        if (location == CoffeeBuildNPCLocation::Mpj) {
            engine::GameObject* root = coffeeBuildSceneView ? coffeeBuildSceneView->GetPlaceNode(seat->place_id) : nullptr;
            if (!root) {
                Log::LogError(kNoParent);
                return;
            }
            engine::Transform* found = GameActor::FindChildTransform(root->transform(), seat->node);
            if (!found) {
                Log::LogError(kNoParent);
                return;
            }
            parent = found->gameObject();
        }
        const int32_t assetId = ResourceManager::GetInstance()->GetIDByAssetName(assetName);
        if (assetId == 0) continue;
        // Asked for again for each seat, because a load that finishes at once can lead to the view
        // being cleared between two rounds.
        UICoffeeBuild* dialog = coffeeBuildSceneView ? coffeeBuildSceneView->GetUICoffeeBuild() : nullptr;
        if (!dialog) {
            Log::LogWarning(kRootNull);
            return;
        }
        // Carries all that OnNPCLoaded needs, since the loop's locals are gone by then. The parent
        // is held as a Ref and tested again on arrival.
        Pending pending{seat, engine::Ref<engine::GameObject>(parent), seatGroup, guestGroup, guestGroupId, mVisit};
        // The callback keeps a plain pointer to the manager, so it must test the weak token before
        // touching it.
        dialog->LoadAssetAsync(
            assetId,
            AssetLoader::LoadAssetCallback([this, token = std::weak_ptr<bool>(mToken), pending](int32_t id, engine::Object* asset,
                                                                                            std::any) {
                if (token.lock()) OnNPCLoaded(pending, id, asset);
            }),
            engine::AssetKind::Template, std::any(parent));
    }
}

// Turns a loaded prefab into a seated customer. The visit must still be the current one, the
// parent must still exist and the asset must be a game object; otherwise it logs a warning and
// makes nothing.
void CoffeeBuildNPCManager::OnNPCLoaded(const Pending& pending, int32_t assetId, engine::Object* asset) {
    HOTFIX_VOID(CoffeeBuildNPCManager, OnNPCLoaded, 0, pending, assetId, asset);
    // A stale visit yields a null dialog, so it leaves by the same check as a missing one.
    UICoffeeBuild* dialog = pending.visit == mVisit && coffeeBuildSceneView ? coffeeBuildSceneView->GetUICoffeeBuild() : nullptr;
    engine::GameObject* parent = pending.parent.get();
    auto* prefab = dynamic_cast<engine::GameObject*>(asset);
    if (!dialog || !parent || !prefab) {
        Log::LogWarning(std::string(kRootNull) + " " + (parent ? parent->name() : std::string()));
        return;
    }
    engine::GameObject* node = dialog->InstantiateGameObject(prefab, parent->transform());
    if (!node) return;
    node->SetActive(true);
    CoffeeBuildNPCItem* item = node->AddComponent<CoffeeBuildNPCItem>();
    item->SetActions(pending.guestGroup->path_action_id, pending.guestGroup->action_idle);
    // Both ids must be set before AddNPCItem, which pairs companions by them.
    item->seatGroupId = pending.seatGroup->id;
    item->guestGroupId = pending.guestGroupId;
    std::string location;
    // The result needs no check: ShowNPCInSeatGroup requests a load only for seat types that
    // passed this same conversion.
    LocationOf(pending.seat->seat_type, location);
    item->Seat(location, parent->transform(), false, pending.guestGroup->is_click == 1);
    AddNPCItem(item);
}

// Links the newcomer both ways with each listed customer of the same guest group and seat group.
// In a party of three, the third is linked to the first two, which were linked when the second
// came.
void CoffeeBuildNPCManager::AddNPCItem(CoffeeBuildNPCItem* item) {
    HOTFIX_VOID(CoffeeBuildNPCManager, AddNPCItem, 0, item);
    if (!item) return;
    for (const auto& other : npcItems) {
        if (!other || other.get() == item || other->guestGroupId != item->guestGroupId ||
            other->seatGroupId != item->seatGroupId)
            continue;
        other->AddCompanion(item);
        item->AddCompanion(other.get());
    }
    npcItems.emplace_back(item);
    // The list and the count are fixed before the calls, so a listener may register, unregister or
    // clear the manager while it is being told.
    const DelegateUtils::IntDelegate listeners = onNpcItemLoadCount;
    const int count = static_cast<int>(npcItems.size());
    for (const auto& callable : listeners.callables())
        if (callable.IsCallable()) callable.fn(count);
}

// Searches below the view's parent object. Null outside a visit, for an empty name, for a missing
// node and for a node without a WaypointPath.
engine::WaypointPath* CoffeeBuildNPCManager::GetPathManagerByName(const std::string& name) {
    HOTFIX_FN(CoffeeBuildNPCManager, GetPathManagerByName, 0, name);
    engine::GameObject* root = coffeeBuildSceneView ? coffeeBuildSceneView->GetParent() : nullptr;
    if (!root || name.empty()) return nullptr;
    engine::Transform* node = GameActor::FindChildTransform(root->transform(), name);
    return node ? node->gameObject()->GetComponent<engine::WaypointPath>() : nullptr;
}

void CoffeeBuildNPCManager::SetNPCVisible(bool visible) {
    HOTFIX_VOID(CoffeeBuildNPCManager, SetNPCVisible, 0, visible);
    // Walks a copy, so a change to npcItems during SetVisible cannot break the loop.
    for (const auto& item : std::vector<engine::Ref<CoffeeBuildNPCItem>>(npcItems))
        if (item) item->SetVisible(visible);
}

// Registering reports nothing by itself; the listener first hears at the next customer added.
// Clear drops it, so it has to register again after that.
void CoffeeBuildNPCManager::RegisterNpcItemCount(DelegateUtils::IntDelegate callBack) {
    HOTFIX_VOID(CoffeeBuildNPCManager, RegisterNpcItemCount, 0, callBack);
    onNpcItemLoadCount += callBack;
}

void CoffeeBuildNPCManager::UnRegisterNpcItemCount(DelegateUtils::IntDelegate callBack) {
    HOTFIX_VOID(CoffeeBuildNPCManager, UnRegisterNpcItemCount, 0, callBack);
    onNpcItemLoadCount -= callBack;
}

std::vector<CoffeeBuildNPCItem*> CoffeeBuildNPCManager::GetNPCItemList() {
    HOTFIX_FN(CoffeeBuildNPCManager, GetNPCItemList, 0);
    std::vector<CoffeeBuildNPCItem*> out;
    for (const auto& item : npcItems)
        if (item) out.push_back(item.get());
    return out;
}

// Ends the visit and also drops the count listeners. It destroys no customer; it only lets go of
// the references.
void CoffeeBuildNPCManager::Clear() {
    HOTFIX_VOID(CoffeeBuildNPCManager, Clear, 0);
    onNpcItemLoadCount.Clear();
    npcItems.clear();
    coffeeBuildSceneView = nullptr;
    // Loads still under way are refused from here on, even if no new visit begins.
    ++mVisit;
}

}  // namespace client
