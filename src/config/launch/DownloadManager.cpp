/*
 * Brings the local data files up to the remote indexes and reports the outcome through callbacks.
 * SetParams comes first because it clears everything, then AddIndexFile for each index, then Run.
 * Run's routine compares the server's index with the local one and the resume record, and queues
 * what differs. Update, called repeatedly, then starts the downloads, one index after another.
 * Each finished item is stored and recorded, and the last one of an index merges the index and
 * moves on. The routines, Update and the callbacks share the manager's state, and mGeneration
 * tells code still running that a callback has cleared it.
 */
#include "config/launch/DownloadManager.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "config/assets/SafeWWW.h"
#include "config/launch/ConfigManager.h"
#include "config/launch/DataFileCheck.h"
#include "config/launch/EncodeTools.h"
#include "config/launch/FileUtility.h"
#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/device/WebRequest.h"
#include "engine/scene/Routine.h"

namespace client {

namespace {

// A whole data file (a bundle may be large), not a small text.
constexpr float kFileTimeoutSeconds = 120.0f;
// An index is parsed this much text a frame, in whole lines: a large one holds up no frame long.
constexpr size_t kIndexSliceBytes = 256 * 1024;

bool IsRemoteUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// The body is taken before Dispose ends the request. An error outweighs any bytes that came, so a
// partial answer counts as none.
std::optional<std::string> DownloadBody(SafeWWW& www) {
    std::optional<std::string> bytes = www.bytes();
    if (!www.error().empty()) bytes.reset();
    www.Dispose();
    return bytes;
}

// Compares pointers, not contents: only this very item leaves the list.
void Remove(std::vector<std::shared_ptr<IndexItemInfo>>& list, const std::shared_ptr<IndexItemInfo>& item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// An item is logged and listed once, whatever happens to it later. Listing it doesn't stop the
// run; CheckProcessFinished looks at the errors when the index has nothing left to do.
void DownloadManager::ProcessInfo::AddError(const std::shared_ptr<IndexItemInfo>& idxItemInfo, const std::string& errType,
                                           const std::string& remotePath) {
    if (!idxItemInfo || std::find(mListError.begin(), mListError.end(), idxItemInfo) != mListError.end()) return;
    Log::LogError("Err:" + errType + ", remote:" + remotePath);
    mListError.push_back(idxItemInfo);
}

// The routines hold a bare pointer to the manager and go on over several frames, so they must not
// outlive it; Clear stops them all.
struct DownloadManager::Runner {
    // Reads a file or an address as the engine's web request would: on a later frame.
    static engine::Routine Read(std::string path, std::optional<std::string>& out) {
        SafeWWW www(path);
        co_await engine::NextFrame();
        co_await www;
        out = DownloadBody(www);
    }

    // The index's lines parsed a slice a frame into `out`, as ParseIndexFile parses them whole.
    static engine::Routine ParseIndex(const std::string& bytes, std::string filterPath, std::string indexFile,
                                      IndexTable& out) {
        const std::string text = Global::Bytes2String(bytes);
        size_t at = 0;
        while (at < text.size()) {
            size_t end = std::min(text.size(), at + kIndexSliceBytes);
            if (end < text.size()) {
                // The search starts at the slice's last byte, so a slice that already ends in a
                // line feed isn't stretched. Otherwise it runs on to the end of the line: with a
                // cut at 262144 and the next line feed at 262150, the slice ends at 262151 and the
                // next one starts there. Without a further line feed it takes all the rest.
                const size_t lf = text.find('\n', end - 1);
                end = lf == std::string::npos ? text.size() : lf + 1;
            }
            for (auto& [path, item] : LaunchUtility::ParseIndexFile(text.substr(at, end - at), filterPath, indexFile)) {
                if (out.Contains(path))
                    Log::LogError("@ duplicate item: " + path);
                else
                    out.TryAdd(path, item);
            }
            at = end;
            if (at < text.size()) co_await engine::NextFrame();
        }
    }

    static engine::Routine DownloadIndexFile(DownloadManager* self) {
        self->mFinishSize = 0;
        self->mTotalSize = 0;
        self->mCalcSizeMB = 0.0f;
        int64_t byteSum = 0;
        self->mListProcessInfos.clear();
        self->mCurProcessInfoPos = -1;

        std::vector<std::shared_ptr<IndexFileInfo>> registered;
        // A copy of the list, since the loop below waits over many frames and the table itself may
        // change meanwhile.
        for (const auto& [name, info] : self->mDicIndexFileInfos) registered.push_back(info);
        for (const std::shared_ptr<IndexFileInfo>& info : registered) {
            std::optional<std::string> server, temp, local;
            const std::string indexUrl = self->GetRemoteFilePath(info->mRemoteRelativePath, info->mIndexFile);
            co_await Read(indexUrl, server);
            // One unreadable server index fails the whole run, whereas a missing record or local
            // index only leaves its table empty, so that more files count as changed.
            if (!server) {
                Log::LogError("@ DownloadManager error, the update index " + indexUrl + " could not be read");
                self->_DoFinish(EDownloadResultCode::Failed, "-10022:" + info->mRemoteRelativePath);
                co_return;
            }
            auto proc = std::make_shared<ProcessInfo>();
            proc->mIndexFile = info->mIndexFile;
            co_await ParseIndex(*server, self->mFilterPath, info->mIndexFile, proc->mDicServer);
            server.reset();
            const std::string& dir = info->mLocalRelativePath;
            co_await Read(FileUtility::GetPersistentAssetsPath(dir + "/" + info->mTempIndexFile), temp);
            if (temp) co_await ParseIndex(*temp, "", info->mIndexFile, proc->mDicTemp);
            co_await Read(FileUtility::GetAssetsPath(dir + "/" + info->mIndexFile), local);
            if (local) co_await ParseIndex(*local, "", info->mIndexFile, proc->mDicLocal);
            for (const auto& [path, item] : proc->mDicServer) {
                if (path.empty()) continue;
                const std::shared_ptr<IndexItemInfo>* had = proc->mDicLocal.Find(path);
                const std::shared_ptr<IndexItemInfo>* fetched = proc->mDicTemp.Find(path);
                // A file is skipped when either the local index or the record of an interrupted
                // run already has the server's line. A run broken off after 40 of 100 changed
                // files therefore queues only the other 60.
                if ((had && item->IsEqual(had->get())) || (fetched && item->IsEqual(fetched->get()))) continue;
                self->mTotalSize += item->mFileSize;
                byteSum += item->mFileSize;
                proc->mListWaiting.push_back(item);
            }
            // An index with nothing waiting must stay out of the list: only a finished item leads
            // to CheckProcessFinished, so the run would never get past it.
            if (!proc->mListWaiting.empty()) self->mListProcessInfos.push_back(proc);
        }
        // With nothing to fetch, the run succeeds without the start or progress callback being
        // called.
        if (self->mListProcessInfos.empty()) {
            self->_DoFinish(EDownloadResultCode::Success, "");
            co_return;
        }
        // Only on mobile data is the size worked out and held against the limit, which is 3 MB
        // without a ConfigManager. 5242880 bytes give 5.0, so the run ends with NoteSize unless
        // the player has allowed it. Clear then sets the size back to 0, so GetCalcSizeMB has to
        // be asked within the finish callback.
        if (engine::Application::internetReachability() == engine::NetworkReachability::ReachableViaCarrierDataNetwork) {
            self->mCalcSizeMB = static_cast<float>(static_cast<double>(byteSum) / 1048576.0);
            ConfigManager* config = ConfigManager::GetInstance();
            float limit = config ? config->GetAutoDownloadMBMax() : 3.0f;
            if (!GameCore::IsAllowMobileNetworkDownload() && self->mCalcSizeMB >= limit) {
                self->_DoFinish(EDownloadResultCode::NoteSize, "");
                co_return;
            }
        }
        // Position and running flag are set only after the callback, and only if the generation is
        // unchanged; otherwise they would start Update on a run that was cleared or replaced.
        int generation = self->mGeneration;
        Global::SafelyInvoke(self->mStartCallback);
        if (generation != self->mGeneration) co_return;  // the start callback cleared the run
        self->mCurProcessInfoPos = 0;
        self->mIsRunning = true;
    }

    static engine::Routine DownloadItemAsync(DownloadManager* self, std::shared_ptr<ProcessInfo> proc,
                                             std::shared_ptr<IndexFileInfo> info, std::shared_ptr<IndexItemInfo> item) {
        // Counted at the start, so the attempt that brings TryTime to MAX_TRY_TIME is the last.
        ++item->TryTime;
        const std::string url = self->GetRemoteFilePath(info->mRemoteRelativePath, item->mFilePathName);
        // No body longer than the index says is ever kept.
        std::shared_ptr<engine::WebRequest> request;
        std::unique_ptr<SafeWWW> www;
        if (IsRemoteUrl(url)) {
            request = engine::WebRequest::Get(url, kFileTimeoutSeconds, std::max<int64_t>(item->mFileSize, 0));
            www = std::make_unique<SafeWWW>(request);
        } else {
            www = std::make_unique<SafeWWW>(url);
        }
        // Never inside the frame step that started it, even when the answer is there already.
        co_await engine::NextFrame();
        co_await *www;
        // Has to leave the running list before CheckProcessFinished, which would otherwise take
        // the index for unfinished.
        Remove(proc->mListRunning, item);
        // Read before DownloadBody, which disposes of the request.
        std::string error = www->error();
        std::optional<std::string> bytes = DownloadBody(*www);
        // Only a successful answer can be "too large". A 900-byte error page for a 200-byte file
        // says nothing about the file itself, so it goes the way of a failed transfer and is tried
        // again.
        bool tooLarge = request && request->tooLarge() && request->responseCode() >= 200 && request->responseCode() < 300;
        // An answer with the wrong content is an error at once; only transfers that failed are
        // repeated.
        if (bytes || tooLarge) {
            if (tooLarge)
                proc->AddError(item, "-10030", url);
            else
                self->StoreItem(*proc, *info, item, url, bytes);
            Global::SafelyInvoke(self->mProcessCallback, self->mFinishSize, self->mTotalSize);
        } else if (item->TryTime < MAX_TRY_TIME) {
            proc->mListWaiting.push_back(item);  // asked for again next
        } else {
            Log::LogError("Err:-10022, url=" + url + ", error:" + error);
            proc->AddError(item, "-10022", url);
        }
        self->CheckProcessFinished(*proc, *info);
    }
};

DownloadManager::DownloadManager() { HOTFIX_CTOR(DownloadManager, 0); }

void DownloadManager::Init() {
    HOTFIX_VOID(DownloadManager, Init, 0);
    Clear();
}

void DownloadManager::Final() {
    HOTFIX_VOID(DownloadManager, Final, 0);
    Clear();
}

// Raising the generation lets _DoFinish and DownloadIndexFile, which may be further up the call
// stack, notice that the run they served is gone. The registered indexes go too.
void DownloadManager::Clear() {
    HOTFIX_VOID(DownloadManager, Clear, 0);
    StopAllCoroutines();
    ++mGeneration;
    mIsRunning = false;
    mFinishCallback = nullptr;
    mProcessCallback = nullptr;
    mStartCallback = nullptr;
    mCurProcessInfoPos = -1;
    mListProcessInfos.clear();
    mDicIndexFileInfos = {};
    mFinishSize = 0;
    mTotalSize = 0;
    mCalcSizeMB = 0.0f;
    mCdnRemotePath.clear();
    mFilterPath.clear();
    mUrlTimeStamp.clear();
}

void DownloadManager::SetParams(const std::string& cdnRemotePath, const std::string& filterPath,
                                DownloadStartCallback startCallback, DownloadProcessCallback processCallback,
                                DownloadResultCallback finishCallback) {
    HOTFIX_VOID(DownloadManager, SetParams, 0, cdnRemotePath, filterPath, startCallback, processCallback, finishCallback);
    Clear();
    mCdnRemotePath = cdnRemotePath;
    mFilterPath = filterPath;
    mStartCallback = std::move(startCallback);
    mProcessCallback = std::move(processCallback);
    mFinishCallback = std::move(finishCallback);
    // Taken once per run, so every address of the run, index or file, carries the same suffix.
    mUrlTimeStamp = Global::GetNowTimeStampSuffix();
}

void DownloadManager::AddIndexFile(const std::string& remoteRelativePath, const std::string& localRelativePath,
                                   const std::string& indexFileName) {
    HOTFIX_VOID(DownloadManager, AddIndexFile, 0, remoteRelativePath, localRelativePath, indexFileName);
    auto info = std::make_shared<IndexFileInfo>();
    info->mIndexFile = indexFileName;
    info->mTempIndexFile = TEMP_FILE_PREFIX + indexFileName;
    info->mRemoteRelativePath = remoteRelativePath;
    info->mLocalRelativePath = localRelativePath;
    mDicIndexFileInfos.TryAdd(indexFileName, std::move(info));
}

// The flag stays false while the indexes are gathered, so Update does nothing until
// DownloadIndexFile has filled the lists and set it.
void DownloadManager::Run() {
    HOTFIX_VOID(DownloadManager, Run, 0);
    mIsRunning = false;
    StopCoroutine("DownloadIndexFile");  // one gathering at a time
    StartCoroutine("DownloadIndexFile", Runner::DownloadIndexFile(this));
}

float DownloadManager::GetCalcSizeMB() {
    HOTFIX_FN(DownloadManager, GetCalcSizeMB, 0);
    return mCalcSizeMB;
}

std::string DownloadManager::GetRemoteFilePath(const std::string& remoteRelativePath, const std::string& fileName) {
    HOTFIX_FN(DownloadManager, GetRemoteFilePath, 0, remoteRelativePath, fileName);
    return mCdnRemotePath + "/" + remoteRelativePath + "/" + fileName + mUrlTimeStamp;
}

// The order matters: check, write, then add the line to the record. A line recorded before its
// file was written would make the next run skip a file that isn't there.
bool DownloadManager::StoreItem(ProcessInfo& procInfo, const IndexFileInfo& idxInfo,
                                const std::shared_ptr<IndexItemInfo>& item, const std::string& remotePath,
                                const std::optional<std::string>& bytes) {
    HOTFIX_FN(DownloadManager, StoreItem, 0, procInfo, idxInfo, item, remotePath, bytes);
    try {
        // Written only when it is exactly the file the index names.
        bool whole = bytes && static_cast<int64_t>(bytes->size()) == item->mFileSize;
        if (!whole || EncodeTools::GetMD5(bytes) != item->mFileMD5) {
            procInfo.AddError(item, "-10030", remotePath);
            return false;
        }
        // A path that yields no place inside the local folder is reported like a failed write,
        // -10031.
        std::optional<std::string> dst = FileUtility::GetPathInRoot(
            FileUtility::GetPersistentAssetsPath(idxInfo.mLocalRelativePath), item->mFilePathName);
        if (!dst || !FileUtility::SafelyWriteFile(*dst, *bytes)) {
            procInfo.AddError(item, "-10031", remotePath);
            return false;
        }
        // Hashed as it came: the launch's check of the next start need not read it again.
        DataFileCheck::NoteWrittenFile(*dst, item->mFileMD5);
        std::string record =
            FileUtility::GetPersistentAssetsPath(idxInfo.mLocalRelativePath + "/" + idxInfo.mTempIndexFile);
        FileUtility::CreateDirectory(FileUtility::GetDir(record));
        // Opened to append, so the lines of an earlier, interrupted run are kept.
        std::ofstream out(record, std::ios::binary | std::ios::app);
        if (!out) throw std::runtime_error("cannot open " + record + " to add to it: " + std::strerror(errno));
        mFinishSize += item->mFileSize;
        out << item->GetString();
        // Closing flushes the buffer, so a write that fails only then still shows in the check
        // below.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + record + ": " + std::strerror(errno));
        return true;
    } catch (const std::exception& e) {
        Log::LogError(std::string("=== DownloadManager:DownloadItemAsync error, hit exception : [") + e.what() + "]");
        procInfo.AddError(item, "-10032", remotePath);
        return false;
    }
}

// Errors count only once nothing is waiting or running, so the other files of the index are still
// fetched and recorded for the next run. A failed index is not merged, and the indexes after it
// are not started.
void DownloadManager::CheckProcessFinished(ProcessInfo& procInfo, const IndexFileInfo& idxInfo) {
    HOTFIX_VOID(DownloadManager, CheckProcessFinished, 0, procInfo, idxInfo);
    if (!procInfo.mListWaiting.empty() || !procInfo.mListRunning.empty()) return;
    if (procInfo.IsHasErrors()) {
        _DoFinish(EDownloadResultCode::Failed, "-10023");
        return;
    }
    SaveRecordFile(procInfo, idxInfo);
    ++mCurProcessInfoPos;
    if (mCurProcessInfoPos >= static_cast<int32_t>(mListProcessInfos.size())) _DoFinish(EDownloadResultCode::Success, "");
}

bool DownloadManager::SaveRecordFile(const ProcessInfo& procInfo, const IndexFileInfo& idxInfo) {
    HOTFIX_FN(DownloadManager, SaveRecordFile, 0, procInfo, idxInfo);
    // The server's lines go in first and win; the others only fill gaps. If the server lists a new
    // A and the local index an old A and B, the result is the new A and B.
    IndexTable merged = procInfo.mDicServer;
    for (const auto& [path, item] : procInfo.mDicLocal) merged.TryAdd(path, item);
    for (const auto& [path, item] : procInfo.mDicTemp) merged.TryAdd(path, item);
    std::string text;
    for (const auto& [path, item] : merged) text += item->GetString();
    const std::string& dir = idxInfo.mLocalRelativePath;
    if (!FileUtility::SafelyWriteFile(FileUtility::GetPersistentAssetsPath(dir + "/" + idxInfo.mIndexFile), text))
        return false;
    // Deleted only after the full index is written: if that write fails, the record still tells
    // what was fetched.
    FileUtility::DeleteFile(FileUtility::GetPersistentAssetsPath(dir + "/" + idxInfo.mTempIndexFile));
    return true;
}

void DownloadManager::_DoFinish(EDownloadResultCode rltCode, const std::string& externMsg) {
    HOTFIX_VOID(DownloadManager, _DoFinish, 0, rltCode, externMsg);
    DataFileCheck::SaveStamps();
    int generation = mGeneration;
    // A copy, because the callback may call SetParams or Clear, which replace mFinishCallback
    // while it is running.
    DownloadResultCallback callback = mFinishCallback;
    Global::SafelyInvoke(callback, rltCode, externMsg);
    // A callback that set up a new run keeps it.
    if (generation == mGeneration) Clear();
}

// Starts at most one download a call, until MAX_WWW_SAME_TIME are running. Losing the network ends
// the run at once, but the lines already in the record remain for the next one.
void DownloadManager::Update() {
    HOTFIX_VOID(DownloadManager, Update, 0);
    if (!mIsRunning) return;
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        _DoFinish(EDownloadResultCode::Failed, "-10021");
        return;
    }
    if (mCurProcessInfoPos < 0 || mCurProcessInfoPos >= static_cast<int32_t>(mListProcessInfos.size())) return;
    std::shared_ptr<ProcessInfo> proc = mListProcessInfos[static_cast<size_t>(mCurProcessInfoPos)];
    if (proc->mListWaiting.empty() || static_cast<int32_t>(proc->mListRunning.size()) >= MAX_WWW_SAME_TIME) return;
    const std::shared_ptr<IndexFileInfo>* info = mDicIndexFileInfos.Find(proc->mIndexFile);
    if (!info) return;
    std::shared_ptr<IndexItemInfo> item = proc->mListWaiting.back();
    proc->mListWaiting.pop_back();
    // Listed as running before its routine starts, so the item is never missing from both lists
    // while it is still to be done.
    proc->mListRunning.push_back(item);
    StartCoroutine(Runner::DownloadItemAsync(this, proc, *info, item));
}

}  // namespace client
