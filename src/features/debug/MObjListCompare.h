#pragma once
// Snapshots of the loaded engine objects of one kind, grouped by name, compared with a main list
// that remembers every name seen: for each name, how far its latest count and memory size stand
// from the values it had when it was first seen (or seen again after being absent).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Hotfix.h"

namespace engine {
class GameObject;
}

namespace client {

enum class DataType_ML : int8_t {
    SCENE = 0, UI = 1, MODULE = 2, TEXTURE = 3, FONT = 4, ICON = 5, ASSEMBLY = 6, SPRITE = 7, MESH = 8,
    MATERIAL = 9, IMAGE = 10, ANIMATION = 11, EFFECT = 12, SOUND = 13, SCRIPT = 14, BUNDLESCRIPT = 15,
    RESOURCELIST = 16, CUSTOM_DEFINE = 17, SIMPLE_EFFECT = 18, GAMECONFIG = 19, GAMEOBJECT = 20, OBJECT = 21,
    Font_14 = 22, _NUM = 23
};

// One loaded engine object as the queries give it.
struct MemoryObjectInfo {
    std::string name;
    int64_t size = 0;      // bytes
    bool present = true;   // neither missing nor destroyed
    std::string pathName;  // Font_14: the scene path ("Canvas/Panel/Label")
};

class MObject {
public:
    MObject(const MemoryObjectInfo& obj, DataType_ML type);
    MObject(const MemoryObjectInfo& obj, DataType_ML type, const std::string& pathName);
    void Append(const MemoryObjectInfo& obj);
    void Compare(const MObject& current);
    void Clear();

    std::string Name;
    DataType_ML Type;
    int32_t ObjNum = 1;
    int64_t OneMSize = 0;
    float MemorySize = 0;
    int32_t ObjNum_change = 0;
    float MemorySize_change = 0;
};

class MObjList {
public:
    explicit MObjList(DataType_ML type);
    void AddObj(const MemoryObjectInfo& obj, const std::string& pathName);
    // The entry under the object's key; none when absent or the object is not present.
    std::shared_ptr<MObject> IsContains(const MemoryObjectInfo& obj, const std::string& pathName);
    std::shared_ptr<MObject> Find(const std::string& name);
    // Adds the entry object itself under its name.
    void Put(const std::shared_ptr<MObject>& entry);
    // Entries in the order their names were added.
    std::vector<std::shared_ptr<MObject>> DataList();
    int32_t Count();
    float MemorySize();
    void Clear();

    DataType_ML Type;

private:
    std::vector<std::shared_ptr<MObject>> mOrder;
    std::unordered_map<std::string, std::shared_ptr<MObject>> mByName;
};

class LookValue;

class MObjListCompare {
public:
    static constexpr const char* MatName_Font14 = "14yhp1 (Instance)";

    explicit MObjListCompare(DataType_ML type);
    // The object's name after its parents' names, root first: "Canvas/Panel/Label"; empty for none.
    static std::string getPathName(engine::GameObject* obj);
    void Init();
    MObjList* MainList();
    MObjList* CurList();
    void Refresh();
    void Clear();
    std::shared_ptr<LookValue> GetLookVaule();

    DataType_ML Type;
    std::string TimeStr;
    float TotleMemorySize = 0;
    float UsedHeapSize = 0;

private:
    void CollectData();
    // The scene objects drawn with MatName_Font14, each keyed by its path name.
    void CollectData_Font14();
    void RefreshMainList();

    std::unique_ptr<MObjList> _mainList;
    std::unique_ptr<MObjList> _curList;
};

namespace memoryreport {

// What the engine is asked: the loaded objects of a kind (Font_14: the scene objects whose
// renderer draws with MObjListCompare::MatName_Font14, with their path names), the used heap
// (the sanitizers' allocator's count in their builds, malloc's otherwise) and the minute of the
// hour. Replaced by tests; ResetQueries puts the engine's own back.
struct Queries {
    std::function<std::vector<MemoryObjectInfo>(DataType_ML kind)> objects;
    std::function<int64_t()> usedHeap;
    std::function<int32_t()> minuteOfHour;
    static Queries Engine();
};
Queries& queries();
void ResetQueries();

}  // namespace memoryreport

}  // namespace client
