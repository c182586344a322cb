#pragma once
// Copies the data files packaged with the application into the writable folder: for each
// registered index file, the entries that differ from the writable folder's index. Every file is
// checked against its MD5 before it is written (with the safe write) and after; a temporary
// record ("temp_cp_" + index name) lists what is in place, so that an interrupted copy resumes
// where it stopped. Asset bundles are not copied: the writable bundle folder is emptied and only
// the packaged bundle index is written there.
//
//     copy->SetParams(onProgress, onFinish);
//     copy->AddIndexFile("Configs", "config_index.txt");  // ...
//     copy->AddAssetBundleIndexFile("AssetBundles", "bundle_index.txt");
//     copy->Run();                                         // onFinish(true, "") once done
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/launch/LaunchUtility.h"
#include "core/Hook.h"
#include "core/OrderedMap.h"
#include "core/SingletonComponent.h"
#include "core/global/Delegate.h"

namespace client {

// Progress in files: those in place so far and those to copy in this run.
using CopyProcessCallBack = Delegate<void(int32_t curFinishCount, int32_t totalCount)>;
using CopyFileCallBack = Delegate<void(bool isSuccess, std::string errorTips)>;

class CopyManager : public SingletonComponent<CopyManager> {
public:
    static constexpr int32_t MAX_COPY_SAME_TIME = 2;       // files copied between progress reports
    static constexpr float INTERVAl_WAIT_TIME = 0.15f;      // seconds of pause after a report
    static constexpr const char* TEMP_FILE_PREFIX = "temp_cp_";

    // One registered index file.
    struct CopyIndexFileInfo {
        std::string mIndexFile;
        std::string mTempIndexFile;     // TEMP_FILE_PREFIX + mIndexFile
        std::string mLocalRelativeDir;  // its folder, under the packaged and the writable folder
    };
    // The work on one index file in one run.
    struct CopyProcessInfo {
        std::string mIndexFile;
        IndexTable mDicInternal;  // the packaged index
        IndexTable mDicExternal;  // the writable folder's index
        IndexTable mDicTemp;      // the temporary record
        std::vector<std::shared_ptr<IndexItemInfo>> mListWaiting;
    };

    CopyManager();
    void Init() override;
    void Final() override;
    // Stops a run, forgets the callbacks, the registered index files and the counts.
    void Clear();
    void SetParams(CopyProcessCallBack processCalback, CopyFileCallBack finishCallback);
    // A name already registered is ignored.
    void AddIndexFile(const std::string& localRelativePath, const std::string& indexFileName);
    // Replaces an earlier one.
    void AddAssetBundleIndexFile(const std::string& localRelativePath, const std::string& indexFileName);
    // Starts the copy; while one runs, only logs.
    void Run();

    // The steps of a run.
    std::string GetInternalFilePath(const std::string& dir, const std::string& indexFile);
    std::string GetExternalFilePath(const std::string& dir, const std::string& indexFile);
    // Puts one entry in place under dstRootDir; true once it is there with its MD5 and listed in
    // the temporary record.
    bool _CopyItem(const CopyIndexFileInfo& idxInfo, const std::shared_ptr<IndexItemInfo>& item,
                   const std::string& dstRootDir);
    // The packaged index becomes the writable folder's; the temporary record goes once it is.
    bool SaveRecordFile(const CopyProcessInfo& procInfo, const CopyIndexFileInfo& idxInfo);
    void _DoFinish(bool isSuccess, const std::string& errorTips);
    // The platform bridge's notice of a failed native copy: the checks after every copy decide.
    void _CopyError(std::string msg);

    // ---- hooks to the layers above (docs/layers.md)
    // On Android the packaged files are inside the application package: the platform bridge
    // copies one (path relative to the packaged folder) under the destination root.
    using CopyFileHook = Hook<void(const std::string& relativePath, const std::string& dstRootDir)>;
    static inline CopyFileHook sCopyFileHook{"CopyManager:CopyFile"};
    // Sets the receiver of the platform bridge's copy-failure notices (an empty one clears it).
    using CopyExceptionReceiverHook = Hook<void(Delegate<void(std::string)> receiver)>;
    static inline CopyExceptionReceiverHook sCopyExceptionReceiverHook{"CopyManager:SetCopyExceptionReceiver"};

private:
    struct Runner;  // the copy routine (CopyManager.cpp)

    bool mIsRunning = false;
    CopyFileCallBack mCopyFinishCallBack;
    CopyProcessCallBack mCopyProcessCallBack;
    OrderedMap<std::string, std::shared_ptr<CopyIndexFileInfo>> mDicCopyIndexFileInfos;
    std::vector<std::shared_ptr<CopyProcessInfo>> mListCopyProcessInfos;
    int32_t mFinishFileCount = 0;
    int32_t mTotalFileCount = 0;
    std::shared_ptr<CopyIndexFileInfo> mAssetBundleCopyInfo;
    int mGeneration = 0;  // changes at every Clear: a finish only clears the run it ends
};

}  // namespace client
