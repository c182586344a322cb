/*
 * Counts loaded engine objects by name and reports how each name's count and size moved against a
 * remembered baseline. MObjListCompare::Refresh asks the replaceable queries for a kind's objects,
 * groups them into the current list, then merges that into the main list. An MObject in the main
 * list holds the baseline and the latest change; a name not seen before enters with its whole
 * count as the change. Names that vanish stay in the main list with a zero baseline, so their
 * return shows as growth. GetLookVaule captures the changes as text, so it belongs after Refresh.
 */
#include "features/debug/MObjListCompare.h"

#include <malloc.h>

// Under a sanitizer its allocator serves malloc, whose own counts then stay at 0.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QVN_SANITIZER_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QVN_SANITIZER_HEAP 1
#endif
#ifdef QVN_SANITIZER_HEAP
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
#endif

#include <ctime>
#include <functional>

#include "core/Hotfix.h"
#include "engine/assets/SceneManager.h"
#include "engine/rendering/LoadedObjects.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/debug/MemoryLooker.h"

namespace client {

// ------------------------------------------------------------------ MObject

MObject::MObject(const MemoryObjectInfo& obj, DataType_ML type)
    : Name(obj.name), Type(type), OneMSize(obj.size), MemorySize(static_cast<float>(obj.size)) {
    HOTFIX_CTOR(MObject, 0, obj, type);
}

MObject::MObject(const MemoryObjectInfo& obj, DataType_ML type, const std::string& pathName)
    : Name(pathName.empty() ? obj.name : pathName),
      Type(type),
      OneMSize(obj.size),
      MemorySize(static_cast<float>(obj.size)) {
    HOTFIX_CTOR(MObject, 1, obj, type, pathName);
}

// Adds one more object to the group: 1000 and then 500 bytes give ObjNum 2 and MemorySize 1500,
// while OneMSize stays at the first object's 1000.
void MObject::Append(const MemoryObjectInfo& obj) {
    HOTFIX_VOID(MObject, Append, 0, obj);
    if (!obj.present) return;
    ++ObjNum;
    MemorySize += static_cast<float>(obj.size);
}

// Runs on the main list's entry, whose ObjNum and MemorySize are the baseline. The baseline does
// not follow the current values: with 3 remembered, counts of 5 and then 4 give changes of 2 and
// then 1.
void MObject::Compare(const MObject& current) {
    HOTFIX_VOID(MObject, Compare, 0, current);
    ObjNum_change = current.ObjNum - ObjNum;
    MemorySize_change = current.MemorySize - MemorySize;
    // A zeroed entry takes the current values as its new baseline, after the change was computed
    // from 0: a return with 4 objects shows 4 now, and 0 next time if there are still 4.
    if (ObjNum < 1) {
        ObjNum = current.ObjNum;
        MemorySize = current.MemorySize;
    }
}

void MObject::Clear() {
    HOTFIX_VOID(MObject, Clear, 0);
    ObjNum = 0;
    MemorySize = 0;
}

// ------------------------------------------------------------------ MObjList

MObjList::MObjList(DataType_ML type) : Type(type) { HOTFIX_CTOR(MObjList, 0, type); }

void MObjList::AddObj(const MemoryObjectInfo& obj, const std::string& pathName) {
    HOTFIX_VOID(MObjList, AddObj, 0, obj, pathName);
    if (!obj.present) return;
    const std::string key = pathName.empty() ? obj.name : pathName;
    if (auto it = mByName.find(key); it != mByName.end()) {
        it->second->Append(obj);
        return;
    }
    // Built with the key as its name, because Put files an entry under its Name and the lookup
    // above must find it there.
    Put(std::make_shared<MObject>(obj, Type, key));
}

std::shared_ptr<MObject> MObjList::IsContains(const MemoryObjectInfo& obj, const std::string& pathName) {
    HOTFIX_FN(MObjList, IsContains, 0, obj, pathName);
    if (!obj.present) return nullptr;
    return Find(pathName.empty() ? obj.name : pathName);
}

std::shared_ptr<MObject> MObjList::Find(const std::string& name) {
    HOTFIX_FN(MObjList, Find, 0, name);
    auto it = mByName.find(name);
    return it == mByName.end() ? nullptr : it->second;
}

// Keeps the vector and the map holding the same entries: a null entry or a name already taken
// changes neither. The entry is shared, not copied, so a later change to it shows in each list
// that holds it.
void MObjList::Put(const std::shared_ptr<MObject>& entry) {
    HOTFIX_VOID(MObjList, Put, 0, entry);
    if (!entry || mByName.count(entry->Name)) return;
    mByName[entry->Name] = entry;
    mOrder.push_back(entry);
}

std::vector<std::shared_ptr<MObject>> MObjList::DataList() {
    HOTFIX_FN(MObjList, DataList, 0);
    return mOrder;
}

int32_t MObjList::Count() {
    HOTFIX_FN(MObjList, Count, 0);
    return static_cast<int32_t>(mOrder.size());
}

float MObjList::MemorySize() {
    HOTFIX_FN(MObjList, MemorySize, 0);
    float total = 0;
    for (const auto& e : mOrder) total += e->MemorySize;
    return total;
}

void MObjList::Clear() {
    HOTFIX_VOID(MObjList, Clear, 0);
    mOrder.clear();
    mByName.clear();
}

// ------------------------------------------------------------------ the engine's queries

namespace {

// Visits a parent before its children, recursing once per level of the hierarchy; a null transform
// ends the walk.
void MObjWalk(engine::Transform* t, const std::function<void(engine::GameObject*)>& visit) {
    if (!t) return;
    visit(t->gameObject());
    for (int i = 0; i < t->childCount(); ++i) MObjWalk(t->GetChild(i), visit);
}

// The root objects of every loaded scene: the active one is only the latest loaded, and the UI
// stays in the scene it was made in.
std::vector<engine::GameObject*> MObjLoadedRoots() {
    std::vector<engine::GameObject*> roots;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        const std::vector<engine::GameObject*> of = engine::SceneManager::GetSceneAt(i).GetRootGameObjects();
        roots.insert(roots.end(), of.begin(), of.end());
    }
    return roots;
}

// Whether the renderer's own material is MatName_Font14. Read without making the renderer its
// own copy: a first material it still shares would be copied as "<name> (Instance)".
bool MObjDrawsFont14(engine::Renderer* renderer) {
    const std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material) return false;
    // Two names match: "14yhp1 (Instance)" itself, and a still shared "14yhp1", which equals it
    // once the suffix is appended.
    const std::string own = MObjListCompare::MatName_Font14;
    return material->name() == own || material->name() + " (Instance)" == own;
}

}  // namespace

memoryreport::Queries memoryreport::Queries::Engine() {
    Queries q;
    // Textures, meshes and materials come from the engine's count of its loaded objects; scene
    // objects are walked from the roots of every loaded scene; every object kind counts all of
    // these and the scene objects' components.
    q.objects = [](DataType_ML kind) {
        std::vector<MemoryObjectInfo> out;
        auto loaded = [&out](engine::LoadedKind of) {
            for (engine::LoadedObjectInfo& o : engine::LoadedObjects::Of(of)) out.push_back({std::move(o.name), o.size, true, {}});
        };
        if (kind == DataType_ML::Font_14) {
            for (engine::GameObject* root : MObjLoadedRoots())
                MObjWalk(root->transform(), [&](engine::GameObject* go) {
                    for (engine::Renderer* renderer : go->GetComponents<engine::Renderer>()) {
                        if (!MObjDrawsFont14(renderer)) continue;
                        out.push_back({go->name(), static_cast<int64_t>(sizeof(engine::GameObject)), go->IsAlive(),
                                       MObjListCompare::getPathName(go)});
                        // One matching renderer is enough; an object with two of them is still
                        // listed once.
                        break;
                    }
                });
            return out;
        }
        switch (kind) {
            case DataType_ML::TEXTURE: loaded(engine::LoadedKind::Texture); return out;
            case DataType_ML::MESH: loaded(engine::LoadedKind::Mesh); return out;
            case DataType_ML::MATERIAL: loaded(engine::LoadedKind::Material); return out;
            case DataType_ML::GAMEOBJECT:
            case DataType_ML::OBJECT: break;
            default: return out;
        }
        for (engine::GameObject* root : MObjLoadedRoots()) {
            MObjWalk(root->transform(), [&](engine::GameObject* go) {
                out.push_back({go->name(), static_cast<int64_t>(sizeof(engine::GameObject)), go->IsAlive(), {}});
                // Components are listed under their object's name, so an object with 3 components
                // adds 4 to that name's count. sizeof takes the declared type of *c, not the size
                // of the derived component.
                if (kind == DataType_ML::OBJECT)
                    for (const auto& c : go->components())
                        if (c) out.push_back({go->name(), static_cast<int64_t>(sizeof(*c)), c->IsAlive(), {}});
            });
        }
        if (kind == DataType_ML::OBJECT)
            for (engine::LoadedKind of : {engine::LoadedKind::Texture, engine::LoadedKind::Mesh, engine::LoadedKind::Material})
                loaded(of);
        return out;
    };
    q.usedHeap = [] {
#ifdef QVN_SANITIZER_HEAP
        return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
        // mallinfo2 has size_t fields, so a heap beyond 2 GiB does not wrap as it would in the int
        // fields of mallinfo.
        return static_cast<int64_t>(mallinfo2().uordblks);
#endif
    };
    q.minuteOfHour = [] {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return static_cast<int32_t>(local.tm_min);
    };
    return q;
}

// Built on first use and handed out by reference, so assigning to a member replaces that query for
// later callers.
memoryreport::Queries& memoryreport::queries() {
    static Queries q = Queries::Engine();
    return q;
}

void memoryreport::ResetQueries() { queries() = Queries::Engine(); }

// ------------------------------------------------------------------ MObjListCompare

MObjListCompare::MObjListCompare(DataType_ML type) : Type(type) {
    Init();
    HOTFIX_CTOR(MObjListCompare, 0, type);
}

// Makes new lists, so pointers taken earlier from MainList or CurList no longer hold. Clear
// empties the lists in place and leaves such pointers valid.
void MObjListCompare::Init() {
    HOTFIX_VOID(MObjListCompare, Init, 0);
    _mainList = std::make_unique<MObjList>(Type);
    _curList = std::make_unique<MObjList>(Type);
}

MObjList* MObjListCompare::MainList() {
    HOTFIX_FN(MObjListCompare, MainList, 0);
    return _mainList.get();
}

MObjList* MObjListCompare::CurList() {
    HOTFIX_FN(MObjListCompare, CurList, 0);
    return _curList.get();
}

void MObjListCompare::Refresh() {
    HOTFIX_VOID(MObjListCompare, Refresh, 0);
    CollectData();
    RefreshMainList();
}

void MObjListCompare::CollectData() {
    HOTFIX_VOID(MObjListCompare, CollectData, 0);
    if (Type == DataType_ML::Font_14) {
        CollectData_Font14();
        return;
    }
    std::vector<MemoryObjectInfo> objects;
    if (memoryreport::queries().objects) objects = memoryreport::queries().objects(Type);
    // With no objects query set the list stays empty, and RefreshMainList then zeroes each
    // remembered baseline.
    _curList->Clear();
    for (const MemoryObjectInfo& obj : objects) _curList->AddObj(obj, std::string());
}

void MObjListCompare::CollectData_Font14() {
    HOTFIX_VOID(MObjListCompare, CollectData_Font14, 0);
    std::vector<MemoryObjectInfo> objects;
    if (memoryreport::queries().objects) objects = memoryreport::queries().objects(DataType_ML::Font_14);
    _curList->Clear();
    // Keyed by path, so objects of the same name under different parents stay apart; siblings with
    // the same name share one path and so one entry.
    for (const MemoryObjectInfo& obj : objects) _curList->AddObj(obj, obj.pathName);
}

std::string MObjListCompare::getPathName(engine::GameObject* obj) {
    HOTFIX_STATIC_FN(MObjListCompare, getPathName, 0, obj);
    if (!engine::IsAlive(obj)) return std::string();
    std::string path = obj->name();
    for (engine::Transform* parent = obj->transform()->parent(); parent; parent = parent->parent())
        path = parent->gameObject()->name() + "/" + path;
    return path;
}

void MObjListCompare::RefreshMainList() {
    HOTFIX_VOID(MObjListCompare, RefreshMainList, 0);
    TimeStr = std::to_string(memoryreport::queries().minuteOfHour ? memoryreport::queries().minuteOfHour() : 0);
    // Summed before the merge below, so it is the total of the baselines the previous refresh
    // left; the first refresh gives 0.
    TotleMemorySize = _mainList->MemorySize();
    UsedHeapSize = static_cast<float>(memoryreport::queries().usedHeap ? memoryreport::queries().usedHeap() : 0);
    for (const auto& current : _curList->DataList()) {
        if (auto main = _mainList->Find(current->Name)) {
            main->Compare(*current);
        } else {
            // A new name counts from nothing: 3 objects show as a change of 3, and the same 3 are
            // the baseline for the next refresh.
            current->ObjNum_change = current->ObjNum;
            current->MemorySize_change = current->MemorySize;
            // Both lists share this entry until the next collection. MObjList::Clear then drops
            // only the current list's pointer, so the baseline survives here.
            _mainList->Put(current);
        }
    }
    // Vanished names are zeroed rather than removed, which keeps the order of the names and makes
    // Compare take a fresh baseline when one returns.
    for (const auto& main : _mainList->DataList())
        if (!_curList->Find(main->Name)) main->Clear();
}

void MObjListCompare::Clear() {
    HOTFIX_VOID(MObjListCompare, Clear, 0);
    _mainList->Clear();
    _curList->Clear();
    TimeStr.clear();
    TotleMemorySize = 0;
}

// The returned object holds its own strings, so later refreshes leave it as it was.
std::shared_ptr<LookValue> MObjListCompare::GetLookVaule() {
    HOTFIX_FN(MObjListCompare, GetLookVaule, 0);
    return std::make_shared<LookValue>(this);
}

}  // namespace client
