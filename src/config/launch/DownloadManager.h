#pragma once
// Brings the data files up to the content server's versions: for each registered index file it
// fetches the server's index, compares it with the local index and with the temporary record of
// an interrupted run ("temp_dw_" + index name), downloads the differing files (at most three in
// flight, one started a frame, from the end of the index), checks each one's length and MD5
// before it is written (with the safe write), and rewrites the local index at the end.
//
//     download->SetParams(cdn, filter, onStart, onProgress, onFinish);
//     download->AddIndexFile("client/Configs", "Configs", "config_index.txt");  // ...
//     download->Run();  // onFinish(Success / Failed with a code / NoteSize) once, then cleared
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/launch/LaunchUtility.h"
#include "core/OrderedMap.h"
#include "core/SingletonComponent.h"
#include "core/global/Delegate.h"

namespace client {

enum class EDownloadResultCode : uint32_t { Success = 0, Failed = 1, NoteSize = 2 };

using DownloadStartCallback = Delegate<void()>;
using DownloadProcessCallback = Delegate<void(int64_t finishSize, int64_t totalSize)>;
using DownloadResultCallback = Delegate<void(EDownloadResultCode ret, std::string externMsg)>;

class DownloadManager : public SingletonComponent<DownloadManager> {
public:
    static constexpr int32_t MAX_TRY_TIME = 2;       // requests for one file before it fails
    static constexpr int32_t MAX_WWW_SAME_TIME = 3;  // file requests in flight at once
    static constexpr const char* TEMP_FILE_PREFIX = "temp_dw_";

    struct IndexFileInfo {
        std::string mIndexFile;
        std::string mTempIndexFile;       // TEMP_FILE_PREFIX + mIndexFile
        std::string mRemoteRelativePath;  // the folder on the server
        std::string mLocalRelativePath;   // the folder under the writable folder
    };
    // One index file in one run.
    struct ProcessInfo {
        std::string mIndexFile;
        IndexTable mDicServer;
        IndexTable mDicLocal;
        IndexTable mDicTemp;
        std::vector<std::shared_ptr<IndexItemInfo>> mListWaiting;
        std::vector<std::shared_ptr<IndexItemInfo>> mListRunning;
        std::vector<std::shared_ptr<IndexItemInfo>> mListError;
        // Logs "Err:<code>, remote:<address>" and lists the entry, once.
        void AddError(const std::shared_ptr<IndexItemInfo>& idxItemInfo, const std::string& errType,
                      const std::string& remotePath);
        bool IsHasErrors() const { return !mListError.empty(); }
    };

    DownloadManager();
    void Init() override;
    void Final() override;
    // Stops the gathering and every file request, forgets the callbacks, the registered index
    // files, the sizes and the texts.
    void Clear();
    void SetParams(const std::string& cdnRemotePath, const std::string& filterPath, DownloadStartCallback startCallback,
                   DownloadProcessCallback processCallback, DownloadResultCallback finishCallback);
    // A name already registered is ignored.
    void AddIndexFile(const std::string& remoteRelativePath, const std::string& localRelativePath,
                      const std::string& indexFileName);
    void Run();
    // The size to fetch in MB, worked out on a mobile network only (else 0), for the size notice.
    float GetCalcSizeMB();

    // The steps of a run.
    // "<cdn>/<remote folder>/<name><time stamp>".
    std::string GetRemoteFilePath(const std::string& remoteRelativePath, const std::string& fileName);
    // The merged index (server lines, then local-only, then record-only) becomes the local index;
    // the temporary record goes once it is written.
    bool SaveRecordFile(const ProcessInfo& procInfo, const IndexFileInfo& idxInfo);
    // Checks and stores a fetched file; true when it is written and in the temporary record,
    // otherwise its error is recorded.
    bool StoreItem(ProcessInfo& procInfo, const IndexFileInfo& idxInfo, const std::shared_ptr<IndexItemInfo>& item,
                   const std::string& remotePath, const std::optional<std::string>& bytes);
    void _DoFinish(EDownloadResultCode rltCode, const std::string& externMsg);

protected:
    void Update() override;

private:
    struct Runner;  // the gathering and the file routines (DownloadManager.cpp)
    // After a file has ended: the next index file, or the finish.
    void CheckProcessFinished(ProcessInfo& procInfo, const IndexFileInfo& idxInfo);

    bool mIsRunning = false;
    DownloadResultCallback mFinishCallback;
    DownloadProcessCallback mProcessCallback;
    DownloadStartCallback mStartCallback;
    OrderedMap<std::string, std::shared_ptr<IndexFileInfo>> mDicIndexFileInfos;
    std::vector<std::shared_ptr<ProcessInfo>> mListProcessInfos;
    int32_t mCurProcessInfoPos = -1;
    int64_t mFinishSize = 0;
    int64_t mTotalSize = 0;
    float mCalcSizeMB = 0.0f;
    std::string mCdnRemotePath;
    std::string mFilterPath;
    std::string mUrlTimeStamp;
    int mGeneration = 0;  // changes at every Clear: a finish only clears the run it ends
};

}  // namespace client
