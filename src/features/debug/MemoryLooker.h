#pragma once
// The memory report: while open, each refresh snapshots five kinds of engine objects (textures,
// meshes, materials, scene objects, all objects) and adds one column per kind; the columns of a
// kind are written as a tab-separated file ("TEXTURE.txt", ...) into the writable data folder.
// Refreshes come on request or every 300 seconds of FrameUpdate; the 360th writes the files and
// closes the report. Nothing in the client drives it: a developer's hook does.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "features/debug/MObjListCompare.h"

namespace client {

class LookValue {
public:
    explicit LookValue(MObjListCompare* comparison);
    std::string GetValue(const std::string& objName);
    static std::string GetKB(int64_t memorySize);

    std::string Title;
    float TotleMemorySize = 0;
    std::map<std::string, std::string> resultList;
};

class MemoryLooker {
public:
    static constexpr char Separate = '\t';
    static constexpr float Time_AutoRefresh = 300.0f;
    static constexpr int32_t TriggerOutPut = 6;
    static constexpr int32_t MaxCount = 360;

    static MemoryLooker* GetInstance();
    static int64_t CovertToMB(int64_t size);
    static std::string GetWriteFileName(DataType_ML kind);

    void Init();
    void SwitchOpen(bool isOpen, bool isSyncRefresh);
    bool IsOpen();
    void SetIsOpen(bool value);
    bool IsAutoRefresh();
    void SetIsAutoRefresh(bool value);
    void FrameUpdate(float deltaTime);
    void Refresh();
    void GenerateData();

    int32_t CountRefresh();
    float TimeAutoRefresh();
    MObjListCompare* Comparison(DataType_ML kind);
    int32_t ColumnCount(DataType_ML kind);

    HOTFIX_EXPOSED(MemoryLooker);

private:
    MemoryLooker();
    void End();
    void RefreshType(DataType_ML kind);
    void writeMemoryFile(DataType_ML kind);

    static MemoryLooker* _instance;
    static std::mutex _lockHelper;

    bool _isOpen = false;
    int32_t _countRefresh = 0;
    float _timeAutoRefresh = 0;
    bool _isAutoRefresh = false;
    std::map<DataType_ML, std::unique_ptr<MObjListCompare>> mComparisons;
    std::map<DataType_ML, std::vector<std::shared_ptr<LookValue>>> mColumns;
    std::string strLine;
};

}  // namespace client
