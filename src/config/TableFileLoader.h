#pragma once
// The registered files of a manager that loads table files (the configuration tables, the
// localized texts) and their loading: a registration per file, refused when its name is empty or
// taken (names are lowered) or its type or handler is missing; the load of
// "templates/<name>" (the writable copy first) through the file loader; and the completion of
// each file, which finds the registration by the file name after the last "/", runs its
// handler, counts the file, and calls the finish callback with true once every registered file
// has completed.
//
// A file counts as completed whether or not it loaded; the loader also keeps which files
// loaded (a container came back) and which did not (missing, unreadable, undecodable), for the
// load's summary.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/launch/FileUtility.h"
#include "core/OrderedMap.h"
#include "core/global/DelegateUtils.h"

namespace client {

class TableFileLoader {
public:
    // One registered file: its lower-case name, its container type (the table serializer's key)
    // and its handler.
    class LoadInfo {
    public:
        LoadInfo(std::string pathName, int32_t dataType, LoadObjectCallBack loadedCallBack)
            : mPathName(std::move(pathName)), mDataType(dataType), mLoadedCallBack(std::move(loadedCallBack)) {}
        const std::string& PathName() const { return mPathName; }
        int32_t DataType() const { return mDataType; }
        const LoadObjectCallBack& LoadedCallBack() const { return mLoadedCallBack; }

    private:
        std::string mPathName;
        int32_t mDataType;
        LoadObjectCallBack mLoadedCallBack;
    };

    // What a handler is given as its first argument: the path the file loader was given, or the
    // bare file name.
    enum class HandlerPath { FullPath, FileName };

    // `owner` and `addMethod` name the manager and its registration in the log lines:
    // "=== <owner>:<addMethod> error, bytesName is null!", "=== <owner>:OnLoadDataFinish error, ...".
    TableFileLoader(std::string owner, std::string addMethod, HandlerPath handlerPath);

    // False, after the error line, for an empty name, a negative type, no handler or a name
    // already registered (the first registration stays).
    bool Add(const std::string& bytesName, int32_t ty, LoadObjectCallBack callback);
    // Replaces any earlier callback.
    void SetFinishCallback(ResultDelegate callback);
    // Every registered file name with its container type, in registration order.
    std::vector<std::pair<std::string, int32_t>> GetFiles() const;
    size_t GetRegisteredCount() const;

    // Loads "templates/<bytesName>" and hands the completion to `finish`, exactly once; none
    // when `owner` (the manager, held by a shared pointer) is gone by then. An owner that is not
    // held by a shared pointer gets every completion.
    static void Load(const std::string& bytesName, int32_t ty, std::weak_ptr<void> owner, LoadObjectCallBack finish);
    // The completion of one file (see the top of this page). A name that is not registered is
    // logged and not counted.
    void OnLoaded(const std::string& pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);

    // Completed files, loaded or not.
    int32_t GetFileCount() const;
    // Completed files that loaded.
    int32_t GetLoadedCount() const;
    // Completed files that did not load, in registration order.
    std::vector<std::string> GetFailedFiles() const;
    // "146 of 148 table files loaded (not loaded: sound.bytes, timer.bytes)" for the kind "table
    // files": the files that loaded of those registered, and every completed file that did not.
    std::string Summary(const std::string& kind) const;

private:
    std::string mOwner;
    std::string mAddMethod;
    HandlerPath mHandlerPath;
    OrderedMap<std::string, LoadInfo> mDicLoadInfos;
    ResultDelegate mFinish;
    int32_t mFileCount = 0;
    std::map<std::string, bool> mLoaded;  // completed files by name: whether each loaded
};

}  // namespace client
