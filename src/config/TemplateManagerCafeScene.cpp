// TemplateManager, cafescene family: cafe scene and decoration.
#include <algorithm>
#include <unordered_set>

#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/CafeSceneTables.h"

namespace {

// Orientation values as the screen manager gives them.
constexpr int32_t ORIENTATION_PORTRAIT = 1;

// One source for the whole process, shared by all TemplateManager objects. While it is null,
// lookups that need an orientation assume portrait.
TemplateManager::ClientOrientationSource gClientOrientationSource = nullptr;

// Linear search, meant for the short id lists inside a camera row. An empty list holds nothing and
// gives false.
bool Holds(const std::vector<uint32_t>& list, uint32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The key of the first row, in index order, whose node column is the name; 0 after the miss line.
template <class Index, class Node>
uint32_t IdByNode(const Index& index, const std::string& node, Node nodeOf) {
    // Returns the key of the index entry rather than reading an id from the row. Rows are
    // dereferenced unchecked, so the index must hold no null ones.
    for (const auto& [id, row] : index)
        if (nodeOf(*row) == node) return id;
    // The miss is logged here, so callers get 0 and need not report it again.
    client::Log::LogError("cannot find place. node " + node);
    return 0;
}

}  // namespace

void TemplateManager::OnLoadCafeArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CAFE_ARRAY>(mDictCafe, obj, Repeat::Replace, "OnLoadCafeArray", pathName);
}

// Loads the camera rows that the camera lookups below scan. It walks the table itself instead of
// using StoreById because it also checks node names for repeats.
void TemplateManager::OnLoadCamerasArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::CAMERALENS_ARRAY>(obj);
    if (!table) return;
    mDictCameras.reserve(mDictCameras.size() + table->items.size());
    // Names met in this file only; a repeat is reported and the row is kept all the same.
    std::unordered_set<std::string> nodes;
    for (const auto& row : table->items) {
        // Rows that Store does not accept are skipped before their name is read, so they neither
        // dereference null nor count as a used name.
        if (!Store(mDictCameras, row ? row->id : 0, row, Repeat::Replace, "OnLoadCamerasArray", pathName)) continue;
        // The second member of the insert result is false when the name was already in the set.
        // Repeats matter because GetCameraByName returns only the first match in index order,
        // which leaves a later camera of that name reachable by id alone.
        if (!nodes.insert(row->node).second)
            client::Log::LogError("--@策划------Cafe.xlsm CAMERALENS中有重复的node名字----------- " + row->node);
    }
}

void TemplateManager::OnLoadPlaceArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::PLACE_ARRAY>(mDictPlace, obj, Repeat::Replace, "OnLoadPlaceArray", pathName);
}

// Keeps accepted rows both in the index by id and in mListOrnament in load order. The list is not
// pruned when a later row takes over an id.
void TemplateManager::OnLoadOrnament(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::ORNAMENT_ARRAY>(obj);
    if (!table) return;
    mDicOrnament.reserve(mDicOrnament.size() + table->items.size());
    for (const auto& row : table->items)
        if (Store(mDicOrnament, row ? row->id : 0, row, Repeat::Replace, "OnLoadOrnament", pathName))
            mListOrnament.push_back(row);
}

void TemplateManager::OnLoadOrnamentType(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::ORNAMENTTYPE_ARRAY>(obj);
    if (!table) return;
    mDicOrnamentType.reserve(mDicOrnamentType.size() + table->items.size());
    for (const auto& row : table->items)
        if (Store(mDicOrnamentType, row ? row->id : 0, row, Repeat::Replace, "OnLoadOrnamentType", pathName))
            mListOrnamentType.push_back(row);
}

void TemplateManager::OnLoadOrnamentPath(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::ORNAMENTPATH_ARRAY>(mDicORNAMENTPATH, obj, Repeat::Replace, "OnLoadOrnamentPath", pathName);
}

void TemplateManager::OnLoadSeat(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::SEAT_ARRAY>(mSeatDic, obj, Repeat::Unique, "OnLoadSeat", pathName);
}

void TemplateManager::OnLoadGSeat(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::GSEAT_ARRAY>(mGSeatDic, obj, Repeat::Unique, "OnLoadGSeat", pathName);
}

tvrtemplate::CAFE* TemplateManager::GetCafeById(uint32_t id) const { return Find(mDictCafe, id); }

// Builds a new vector on each call, so the caller may change it without touching the index.
std::vector<uint32_t> TemplateManager::GetCafeList() const { return templatemanager_detail::KeysOf(mDictCafe); }

int32_t TemplateManager::GetCafeAreaCount() const { return static_cast<int32_t>(mDictCafe.size()); }

// For a cafe the name is compared with the lock_place column, while GetPlaceIdByNode compares with
// the node column of a place.
uint32_t TemplateManager::GetCafeIdByNode(const std::string& node) const {
    return IdByNode(mDictCafe, node, [](const tvrtemplate::CAFE& row) -> const std::string& { return row.lock_place; });
}

tvrtemplate::PLACE* TemplateManager::GetPlaceById(uint32_t id) const { return Find(mDictPlace, id); }

std::vector<uint32_t> TemplateManager::GetPlaceList() const { return templatemanager_detail::KeysOf(mDictPlace); }

uint32_t TemplateManager::GetPlaceIdByNode(const std::string& node) const {
    return IdByNode(mDictPlace, node, [](const tvrtemplate::PLACE& row) -> const std::string& { return row.node; });
}

// Gives each node name once, in the order of its first appearance. Nodes A, B, A yield A, B. The
// set only answers whether a name was seen; the vector keeps the order.
std::vector<std::string> TemplateManager::GetPlaceNodeName() const {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (const auto& entry : mDictPlace)
        if (seen.insert(entry.second->node).second) names.push_back(entry.second->node);
    return names;
}

tvrtemplate::CAMERALENS* TemplateManager::GetCameraById(uint32_t id) const { return Find(mDictCameras, id); }

// An exact, case-sensitive match over all cameras. A miss returns null without a log line.
tvrtemplate::CAMERALENS* TemplateManager::GetCameraByName(const std::string& cameraName) const {
    for (const auto& entry : mDictCameras)
        if (entry.second->node == cameraName) return entry.second.get();
    return nullptr;
}

// Finds the camera to step back to from a secondary one. Null covers three cases: the id has no
// row, the camera is itself a main one, or no main camera lists it.
tvrtemplate::CAMERALENS* TemplateManager::GetMainCameraBySceondCameraId(uint32_t secondCameraId) const {
    const tvrtemplate::CAMERALENS* lens = Find(mDictCameras, secondCameraId);
    // The scene passes 0 for a camera that has no row: nothing to step back to.
    if (!lens) return nullptr;
    // A lens_type of 0 marks a main camera, which has no parent, so the question is answered with
    // an error line and null.
    if (lens->lens_type == 0) {
        client::Log::LogError("------is Main Camera---------------");
        return nullptr;
    }
    // The link is stored on the parent only, hence the scan. If main camera 10 has include_lens 11
    // and 12, asking for 12 returns the row of 10, while asking for 13 finds nothing and ends in
    // null.
    for (const auto& entry : mDictCameras)
        if (entry.second->lens_type == 0 && Holds(entry.second->include_lens, secondCameraId)) return entry.second.get();
    return nullptr;
}

// Asks the registered source for the orientation at each call, so a turned screen can change the
// answer for the same place.
uint32_t TemplateManager::GetPartCameraIdByPlaceId(uint32_t placeId) const {
    return GetPartCameraIdByPlaceId(placeId, gClientOrientationSource ? gClientOrientationSource() : ORIENTATION_PORTRAIT);
}

uint32_t TemplateManager::GetPartCameraIdByPlaceId(uint32_t placeId, int32_t orientation) const {
    // Only the portrait value maps to 0; every other orientation, whatever its number, counts as
    // horizontal and maps to 1.
    const uint32_t hscreen = orientation == ORIENTATION_PORTRAIT ? 0 : 1;
    // All three conditions must hold: the camera has lens_type 1, it is made for this screen
    // direction, and it lists the place. There is no fallback to the other direction, so a place
    // covered only in portrait gives the error line and 0 when horizontal.
    for (const auto& [id, lens] : mDictCameras)
        if (lens->lens_type == 1 && lens->is_hscreen == hscreen && Holds(lens->include_place, placeId)) return id;
    client::Log::LogError("cannot find part camera. placeId " + std::to_string(placeId));
    return 0;
}

// Replaces the earlier source for all managers. Passing null restores the portrait default.
void TemplateManager::SetClientOrientationSource(ClientOrientationSource source) { gClientOrientationSource = source; }

tvrtemplate::ORNAMENT* TemplateManager::GetOrnamentByID(uint32_t id) const { return Get(mDicOrnament, id); }

tvrtemplate::ORNAMENTTYPE* TemplateManager::GetOrnamentTypeByID(uint32_t id) const { return Get(mDicOrnamentType, id); }

tvrtemplate::ORNAMENTPATH* TemplateManager::GetOrnamentPath(uint32_t id) const { return Get(mDicORNAMENTPATH, id); }

tvrtemplate::SEAT* TemplateManager::GetSeatItemById(uint32_t id) const { return Find(mSeatDic, id); }
