/*
 * Samples the memory comparisons over time and writes them out as text tables, one file per kind.
 * While the looker is open, FrameUpdate counts a timer down and calls Refresh, which updates the
 * comparison of each cycled kind and stores its result as one more column. GenerateData rewrites
 * the files from the columns kept so far, when a timed refresh brings the count to a multiple of
 * TriggerOutPut and when MaxCount is reached, after which the looker closes itself. SwitchOpen
 * discards earlier data, so anything wanted on disk has to be written before it runs.
 */
#include "features/debug/MemoryLooker.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "config/launch/FileUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

namespace {

// The kinds a refresh walks, in order; Font_14 is kept and reset with them but never refreshed.
constexpr DataType_ML kMemoryCycleKinds[] = {DataType_ML::TEXTURE, DataType_ML::MESH, DataType_ML::MATERIAL,
                                             DataType_ML::GAMEOBJECT, DataType_ML::OBJECT};
constexpr DataType_ML kMemoryAllKinds[] = {DataType_ML::TEXTURE,    DataType_ML::MESH,   DataType_ML::MATERIAL,
                                           DataType_ML::GAMEOBJECT, DataType_ML::OBJECT, DataType_ML::Font_14};

int64_t MemoryWhole(float bytes) { return static_cast<int64_t>(bytes); }

}  // namespace

// ------------------------------------------------------------------ LookValue

LookValue::LookValue(MObjListCompare* comparison) {
    resultList.clear();
    if (comparison) {
        // Minute 37 with 536870912 bytes in use gives "37[512MB]".
        Title = comparison->TimeStr + "[" +
                std::to_string(MemoryLooker::CovertToMB(MemoryWhole(comparison->UsedHeapSize))) + "MB]";
        TotleMemorySize = comparison->TotleMemorySize;
    }
    // One cell per remembered name: a growth of 2048 bytes and 2 objects reads "2KB[2]". A null
    // comparison leaves the map empty.
    for (const auto& entry : comparison ? comparison->MainList()->DataList() : std::vector<std::shared_ptr<MObject>>{})
        resultList[entry->Name] =
            GetKB(MemoryWhole(entry->MemorySize_change)) + "[" + std::to_string(entry->ObjNum_change) + "]";
    HOTFIX_CTOR(LookValue, 0, comparison);
}

// A name first seen after this column was captured is not in its map and reads "--".
std::string LookValue::GetValue(const std::string& objName) {
    HOTFIX_FN(LookValue, GetValue, 0, objName);
    auto it = resultList.find(objName);
    return it == resultList.end() ? "--" : it->second;
}

std::string LookValue::GetKB(int64_t memorySize) {
    HOTFIX_STATIC_FN(LookValue, GetKB, 0, memorySize);
    // The factor is 1/1024: 1536 bytes give "1.5KB" and -512 give "-0.5KB".
    const float kb = static_cast<float>(memorySize) * 0.0009765625f;
    char text[48];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(kb));
    return std::string(text) + "KB";
}

// ------------------------------------------------------------------ MemoryLooker

MemoryLooker* MemoryLooker::_instance = nullptr;
std::mutex MemoryLooker::_lockHelper;

MemoryLooker::MemoryLooker() {
    strLine.reserve(256);
    Init();
    HOTFIX_CTOR(MemoryLooker, 0);
}

MemoryLooker* MemoryLooker::GetInstance() {
    HOTFIX_STATIC_FN(MemoryLooker, GetInstance, 0);
    if (!_instance) {
        std::lock_guard<std::mutex> guard(_lockHelper);
        if (!_instance) _instance = new MemoryLooker();
    }
    return _instance;
}

int64_t MemoryLooker::CovertToMB(int64_t size) {
    HOTFIX_STATIC_FN(MemoryLooker, CovertToMB, 0, size);
    constexpr int64_t mb = 1048576;
    // Rounds down for both signs, where plain division would round negatives towards zero: 1048575
    // bytes give 0, and -1 gives -1.
    return size >= 0 ? size / mb : -((-size + mb - 1) / mb);
}

std::string MemoryLooker::GetWriteFileName(DataType_ML kind) {
    HOTFIX_STATIC_FN(MemoryLooker, GetWriteFileName, 0, kind);
    switch (kind) {
        case DataType_ML::TEXTURE: return "TEXTURE.txt";
        case DataType_ML::MESH: return "MESH.txt";
        case DataType_ML::MATERIAL: return "MATERIAL.txt";
        case DataType_ML::GAMEOBJECT: return "GAMEOBJECT.txt";
        case DataType_ML::OBJECT: return "OBJECT.txt";
        case DataType_ML::Font_14: return "Font_14.txt";
        // A kind without a case uses its number: SPRITE gives "7.txt".
        default: return std::to_string(static_cast<int>(kind)) + ".txt";
    }
}

void MemoryLooker::Init() {
    HOTFIX_VOID(MemoryLooker, Init, 0);
    _countRefresh = 0;
    _timeAutoRefresh = 0;
    for (DataType_ML kind : kMemoryAllKinds) {
        // End and RefreshType rely on a comparison existing here, so a kind handed to them must be
        // listed in kMemoryAllKinds.
        if (!mComparisons[kind]) mComparisons[kind] = std::make_unique<MObjListCompare>(kind);
        mColumns[kind];
    }
}

void MemoryLooker::End() {
    HOTFIX_VOID(MemoryLooker, End, 0);
    _countRefresh = 0;
    _timeAutoRefresh = 0;
    for (DataType_ML kind : kMemoryAllKinds) {
        mComparisons[kind]->Clear();
        mColumns[kind].clear();
    }
}

void MemoryLooker::SwitchOpen(bool isOpen, bool isSyncRefresh) {
    HOTFIX_VOID(MemoryLooker, SwitchOpen, 0, isOpen, isSyncRefresh);
    // Zeroes the timer as well as the data, which SetIsAutoRefresh needs in order to start a full
    // interval.
    End();
    _isOpen = isOpen;
    if (!isOpen || isSyncRefresh) GetInstance()->SetIsAutoRefresh(isOpen);
}

bool MemoryLooker::IsOpen() {
    HOTFIX_FN(MemoryLooker, IsOpen, 0);
    return _isOpen;
}

// Changes the flag alone: data, count and timer stay, unlike in SwitchOpen.
void MemoryLooker::SetIsOpen(bool value) {
    HOTFIX_VOID(MemoryLooker, SetIsOpen, 0, value);
    _isOpen = value;
}

bool MemoryLooker::IsAutoRefresh() {
    HOTFIX_FN(MemoryLooker, IsAutoRefresh, 0);
    return _isAutoRefresh;
}

void MemoryLooker::SetIsAutoRefresh(bool value) {
    HOTFIX_VOID(MemoryLooker, SetIsAutoRefresh, 0, value);
    _isAutoRefresh = value;
    _timeAutoRefresh = value && _timeAutoRefresh <= 0 ? Time_AutoRefresh : 0;
}

void MemoryLooker::FrameUpdate(float deltaTime) {
    HOTFIX_VOID(MemoryLooker, FrameUpdate, 0, deltaTime);
    if (!_isOpen || !_isAutoRefresh || _countRefresh >= MaxCount || _timeAutoRefresh <= 0) return;
    _timeAutoRefresh -= deltaTime;
    if (_timeAutoRefresh > 0) return;
    // Set before Refresh, because the last refresh closes the looker and puts the timer to 0;
    // setting it afterwards would overwrite that.
    _timeAutoRefresh = Time_AutoRefresh;
    Refresh();
    // After the closing refresh the count is back at 0, which passes this test, but GenerateData
    // then returns at once because the looker is no longer open.
    if (_countRefresh % TriggerOutPut == 0) GenerateData();
}

void MemoryLooker::RefreshType(DataType_ML kind) {
    HOTFIX_VOID(MemoryLooker, RefreshType, 0, kind);
    MObjListCompare& comparison = *mComparisons[kind];
    comparison.Refresh();
    mColumns[kind].push_back(comparison.GetLookVaule());
}

void MemoryLooker::Refresh() {
    HOTFIX_VOID(MemoryLooker, Refresh, 0);
    if (!_isOpen) return;
    for (DataType_ML kind : kMemoryCycleKinds) RefreshType(kind);
    ++_countRefresh;
    if (_countRefresh >= MaxCount) {
        // Written before closing, because SwitchOpen goes through End, which empties the lists and
        // columns the files are made from.
        GenerateData();
        SwitchOpen(false, true);
    }
}

void MemoryLooker::GenerateData() {
    HOTFIX_VOID(MemoryLooker, GenerateData, 0);
    if (!_isOpen) return;
    for (DataType_ML kind : kMemoryCycleKinds) writeMemoryFile(kind);
}

void MemoryLooker::writeMemoryFile(DataType_ML kind) {
    HOTFIX_VOID(MemoryLooker, writeMemoryFile, 0, kind);
    MObjListCompare& comparison = *mComparisons[kind];
    const auto& columns = mColumns[kind];
    // With no names or no columns nothing is opened, so a file from an earlier run stays as it is.
    if (comparison.MainList()->Count() < 1 || columns.empty()) return;
    const std::string path = FileUtility::GetPersistentAssetsPath(GetWriteFileName(kind));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::LogError("MemoryLooker: cannot write " + path);
        return;
    }
    auto writeLine = [&] {
        // This newline and the one sent to the stream put a blank line after each row.
        strLine += '\n';
        out << strLine << '\n';
        strLine.clear();
    };
    strLine.clear();
    for (const auto& column : columns) {
        strLine += column->Title;
        strLine += Separate;
    }
    strLine += "[Name|Time]";
    writeLine();
    for (const auto& entry : comparison.MainList()->DataList()) {
        for (const auto& column : columns) {
            strLine += column->GetValue(entry->Name);
            strLine += Separate;
        }
        strLine += "[";
        strLine += entry->Name;
        strLine += "]";
        writeLine();
    }
    int64_t total = 0;
    float sum = 0;
    for (const auto& column : columns) {
        strLine += std::to_string(CovertToMB(MemoryWhole(column->TotleMemorySize)));
        strLine += "MB";
        strLine += Separate;
        sum += column->TotleMemorySize;
    }
    // Converted once from the unrounded sum, so it can exceed the cells before it: two columns of
    // 1.6 MB show 1MB each and 3MB here.
    total = MemoryWhole(sum);
    strLine += "[" + std::to_string(CovertToMB(total)) + "MB]";
    writeLine();
    // Flushing first pushes the buffered text out, so a failed write shows in the stream state
    // tested next.
    out.flush();
    if (!out) Log::LogError("MemoryLooker: writing " + path + " failed");
}

int32_t MemoryLooker::CountRefresh() {
    HOTFIX_FN(MemoryLooker, CountRefresh, 0);
    return _countRefresh;
}

float MemoryLooker::TimeAutoRefresh() {
    HOTFIX_FN(MemoryLooker, TimeAutoRefresh, 0);
    return _timeAutoRefresh;
}

MObjListCompare* MemoryLooker::Comparison(DataType_ML kind) {
    HOTFIX_FN(MemoryLooker, Comparison, 0, kind);
    // Uses find because operator[] would add an empty entry for an unknown kind.
    auto it = mComparisons.find(kind);
    return it == mComparisons.end() ? nullptr : it->second.get();
}

int32_t MemoryLooker::ColumnCount(DataType_ML kind) {
    HOTFIX_FN(MemoryLooker, ColumnCount, 0, kind);
    auto it = mColumns.find(kind);
    return it == mColumns.end() ? 0 : static_cast<int32_t>(it->second.size());
}

HOTFIX_EXPOSE(MemoryLooker, SwitchOpen, Refresh, GenerateData, FrameUpdate);

}  // namespace client
