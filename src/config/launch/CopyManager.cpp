/*
 * Copies packaged files into the writable folder, driven by index files that list each file with
 * its MD5. A caller passes the callbacks to SetParams, registers indexes, then calls Run, whose
 * coroutine compares the packaged index with the writable one and with a temporary index of files
 * already copied. What differs goes through _CopyItem, which verifies the copy and appends it to
 * the temporary index. Once an index's files are in place, SaveRecordFile writes the full index
 * and removes the temporary one. Success and failure both end in _DoFinish, which reports the
 * result and clears the registrations.
 */
#include "config/launch/CopyManager.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "config/assets/SafeWWW.h"
#include "config/launch/DataFileCheck.h"
#include "config/launch/EncodeTools.h"
#include "config/launch/FileUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/scene/Routine.h"

namespace client {

namespace fs = std::filesystem;

namespace {

// The body of a finished read, or none when it failed.
std::optional<std::string> Body(SafeWWW& www) {
    // The bytes are taken out before Dispose, and dropped when an error is set, so a body that
    // came with a failed request is never parsed as an index.
    std::optional<std::string> bytes = www.bytes();
    if (!www.error().empty()) bytes.reset();
    www.Dispose();
    return bytes;
}

}  // namespace

// The coroutines behind Run, nested in the class so that they can reach its private state.
struct CopyManager::Runner {
    // Reads one file as the engine's web request would: on a later frame.
    static engine::Routine Read(std::string path, std::optional<std::string>& out) {
        // The path is held by value because the routine outlives the caller's expression, while
        // the result goes through a reference: the caller's variable must live until the co_await
        // returns.
        SafeWWW www(path);
        co_await engine::NextFrame();
        co_await www;
        out = Body(www);
    }

    // Works in two passes: the first compares indexes and fills the waiting lists and counters,
    // the second copies. The total is therefore known before the first progress report.
    static engine::Routine RunCopy(CopyManager* self) {
        self->mFinishFileCount = 0;
        self->mTotalFileCount = 0;
        self->mListCopyProcessInfos.clear();

        // Bundles stay in the package: the writable folder keeps only their index, so that the
        // download compares against the packaged bundles.
        std::string bundles = FileUtility::GetPersistentAssetsPath(std::string(Constant::AssetBundlesOutputPath));
        // The error_code overload makes a missing folder read as false instead of throwing.
        std::error_code ec;
        if (fs::is_directory(bundles, ec)) FileUtility::DeleteDirectory(bundles);
        if (std::shared_ptr<CopyIndexFileInfo> bundle = self->mAssetBundleCopyInfo) {
            std::optional<std::string> bytes;
            co_await Read(self->GetInternalFilePath(bundle->mLocalRelativeDir, bundle->mIndexFile), bytes);
            if (bytes) {
                CopyProcessInfo proc;
                proc.mIndexFile = bundle->mIndexFile;
                proc.mDicInternal = LaunchUtility::ParseIndexFile(*bytes, "", bundle->mIndexFile);
                // Only the packaged entries are filled in, which is all SaveRecordFile needs. This
                // index is written without copying a single bundle.
                self->SaveRecordFile(proc, *bundle);
            }
        }

        // The loop below suspends on reads, so it walks its own list of shared pointers and not
        // the member map, which may change between frames. The pointers also keep the referenced
        // directory string alive.
        std::vector<std::shared_ptr<CopyIndexFileInfo>> registered;
        for (const auto& [name, info] : self->mDicCopyIndexFileInfos) registered.push_back(info);
        for (const std::shared_ptr<CopyIndexFileInfo>& info : registered) {
            const std::string& dir = info->mLocalRelativeDir;
            std::optional<std::string> internal, temp, external;
            co_await Read(self->GetInternalFilePath(dir, info->mIndexFile), internal);
            // An index that cannot be read from the package is skipped: it adds nothing to the
            // counters and does not fail the run.
            if (!internal) continue;
            auto proc = std::make_shared<CopyProcessInfo>();
            proc->mIndexFile = info->mIndexFile;
            proc->mDicInternal = LaunchUtility::ParseIndexFile(*internal, "", info->mIndexFile);
            co_await Read(FileUtility::GetPersistentAssetsPath(dir + "/" + info->mTempIndexFile), temp);
            if (temp) proc->mDicTemp = LaunchUtility::ParseIndexFile(*temp, "", info->mIndexFile);
            co_await Read(self->GetExternalFilePath(dir, info->mIndexFile), external);
            if (external) proc->mDicExternal = LaunchUtility::ParseIndexFile(*external, "", info->mIndexFile);
            // With 10 packaged entries, 6 of them equal in the writable index, the total grows by
            // 4. If 3 of those 4 are equal in the temporary index, they count as finished at once
            // and 1 is left waiting.
            for (const auto& [path, item] : proc->mDicInternal) {
                if (path.empty()) continue;
                const std::shared_ptr<IndexItemInfo>* had = proc->mDicExternal.Find(path);
                if (had && item->IsEqual(had->get())) continue;
                ++self->mTotalFileCount;
                const std::shared_ptr<IndexItemInfo>* copied = proc->mDicTemp.Find(path);
                if (copied && item->IsEqual(copied->get()))
                    ++self->mFinishFileCount;  // in place since an interrupted run
                else
                    proc->mListWaiting.push_back(item);
            }
            if (!proc->mListWaiting.empty()) self->mListCopyProcessInfos.push_back(proc);
        }
        if (self->mListCopyProcessInfos.empty()) {
            self->_DoFinish(true, "");
            co_return;
        }

        const std::string dstRootDir = FileUtility::GetPersistentAssetsPath();
        // Counts the copies since the last pause, across all indexes. With a cap of 5 and 12
        // files, the routine would report progress and wait before the 6th and the 11th.
        int32_t copied = 0;
        // A copy again, so that a pause inside the loop cannot leave it walking a member list that
        // has been cleared.
        std::vector<std::shared_ptr<CopyProcessInfo>> processes = self->mListCopyProcessInfos;
        for (const std::shared_ptr<CopyProcessInfo>& proc : processes) {
            const std::shared_ptr<CopyIndexFileInfo>* found = self->mDicCopyIndexFileInfos.Find(proc->mIndexFile);
            if (!found) continue;
            std::shared_ptr<CopyIndexFileInfo> info = *found;
            for (const std::shared_ptr<IndexItemInfo>& item : proc->mListWaiting) {
                if (copied >= MAX_COPY_SAME_TIME) {
                    copied = 0;
                    Global::SafelyInvoke(self->mCopyProcessCallBack, self->mFinishFileCount, self->mTotalFileCount);
                    co_await engine::WaitForSeconds(INTERVAl_WAIT_TIME);
                }
                if (!self->_CopyItem(*info, item, dstRootDir)) {
                    // The first failed file ends the whole run. Files copied before it stay noted
                    // in the temporary index, so the next run does not copy them again.
                    self->_DoFinish(false, info->mIndexFile + item->mFilePathName + dstRootDir);
                    co_return;
                }
                ++copied;
            }
            // Reached only after the whole waiting list was copied. Written earlier, the full
            // index would make the next run take uncopied files for present.
            self->SaveRecordFile(*proc, *info);
        }
        // The last batch has had no report of its own, so the final count is sent here before the
        // finish callback.
        Global::SafelyInvoke(self->mCopyProcessCallBack, self->mFinishFileCount, self->mTotalFileCount);
        co_await engine::WaitForSeconds(INTERVAl_WAIT_TIME);
        self->_DoFinish(true, "");
    }
};

CopyManager::CopyManager() { HOTFIX_CTOR(CopyManager, 0); }

void CopyManager::Init() {
    HOTFIX_VOID(CopyManager, Init, 0);
    Clear();
}

void CopyManager::Final() {
    HOTFIX_VOID(CopyManager, Final, 0);
    Clear();
}

// Returns the object to its idle state, registrations and callbacks included. The generation is
// raised and never reset, which lets _DoFinish notice a Clear that happened inside its callback.
void CopyManager::Clear() {
    HOTFIX_VOID(CopyManager, Clear, 0);
    StopAllCoroutines();
    ++mGeneration;
    mCopyFinishCallBack = nullptr;
    mCopyProcessCallBack = nullptr;
    // An empty delegate replaces the one SetParams bound to this object.
    sCopyExceptionReceiverHook({});
    mIsRunning = false;
    mDicCopyIndexFileInfos = {};
    mListCopyProcessInfos.clear();
    mAssetBundleCopyInfo.reset();
    mFinishFileCount = 0;
    mTotalFileCount = 0;
}

// Starts with Clear, so it stops a copy under way and must come before AddIndexFile and
// AddAssetBundleIndexFile, whose registrations it would otherwise wipe.
void CopyManager::SetParams(CopyProcessCallBack processCalback, CopyFileCallBack finishCallback) {
    HOTFIX_VOID(CopyManager, SetParams, 0, processCalback, finishCallback);
    Clear();
    sCopyExceptionReceiverHook(Delegate<void(std::string)>::Method(this, &CopyManager::_CopyError));
    mCopyProcessCallBack = std::move(processCalback);
    mCopyFinishCallBack = std::move(finishCallback);
}

void CopyManager::AddIndexFile(const std::string& localRelativePath, const std::string& indexFileName) {
    HOTFIX_VOID(CopyManager, AddIndexFile, 0, localRelativePath, indexFileName);
    auto info = std::make_shared<CopyIndexFileInfo>();
    info->mIndexFile = indexFileName;
    info->mTempIndexFile = TEMP_FILE_PREFIX + indexFileName;
    info->mLocalRelativeDir = localRelativePath;
    // The key is the index file name alone, without the directory, so two directories cannot both
    // register an index of the same name.
    mDicCopyIndexFileInfos.TryAdd(indexFileName, std::move(info));
}

// There is one slot for the bundle index: a second call replaces the first.
void CopyManager::AddAssetBundleIndexFile(const std::string& localRelativePath, const std::string& indexFileName) {
    HOTFIX_VOID(CopyManager, AddAssetBundleIndexFile, 0, localRelativePath, indexFileName);
    auto info = std::make_shared<CopyIndexFileInfo>();
    info->mIndexFile = indexFileName;
    info->mTempIndexFile = TEMP_FILE_PREFIX + indexFileName;
    info->mLocalRelativeDir = localRelativePath;
    mAssetBundleCopyInfo = std::move(info);
}

void CopyManager::Run() {
    HOTFIX_VOID(CopyManager, Run, 0);
    if (mIsRunning) {
        Log::LogError("=== CopyManager:Run error, already running!");
        return;
    }
    // Set before the start: with nothing registered the routine reaches _DoFinish without
    // suspending, and a flag set afterwards could stay true after Clear had reset it.
    mIsRunning = true;
    StartCoroutine("_RunCopy", Runner::RunCopy(this));
}

std::string CopyManager::GetInternalFilePath(const std::string& dir, const std::string& indexFile) {
    HOTFIX_FN(CopyManager, GetInternalFilePath, 0, dir, indexFile);
    return FileUtility::GetStreamingAssetsPath(dir + "/" + indexFile);
}

std::string CopyManager::GetExternalFilePath(const std::string& dir, const std::string& indexFile) {
    HOTFIX_FN(CopyManager, GetExternalFilePath, 0, dir, indexFile);
    return FileUtility::GetPersistentAssetsPath(dir + "/" + indexFile);
}

// Copies one file, verifies it on disk and only then notes it in the temporary index. Exceptions
// are turned into false, so the coroutine still reaches _DoFinish.
bool CopyManager::_CopyItem(const CopyIndexFileInfo& idxInfo, const std::shared_ptr<IndexItemInfo>& item,
                            const std::string& dstRootDir) {
    HOTFIX_FN(CopyManager, _CopyItem, 0, idxInfo, item, dstRootDir);
    try {
        const std::string relative = idxInfo.mLocalRelativeDir + "/" + item->mFilePathName;
        // The path comes from a file: it must stay inside the folder.
        std::optional<std::string> dst =
            FileUtility::GetPathInRoot(dstRootDir + idxInfo.mLocalRelativeDir, item->mFilePathName);
        if (!dst) return false;
        if (engine::Application::platform() == engine::RuntimePlatform::Android) {
            // The hook's outcome is not looked at here; the existence and MD5 checks below decide
            // whether the copy worked.
            sCopyFileHook(relative, dstRootDir);
        } else {
            std::string packaged = FileUtility::GetStreamingAssetsPath(relative);
            std::optional<std::string> src = FileUtility::GetPathInRoot(
                FileUtility::GetStreamingAssetsPath(idxInfo.mLocalRelativeDir), item->mFilePathName);
            std::string error;
            std::optional<std::string> bytes = src ? FileUtility::ReadWholeFile(*src, error) : std::nullopt;
            // A packaged file that cannot be read is logged but does not fail yet: if the
            // destination already holds a file with the right MD5, the checks below accept it.
            if (!bytes) {
                Log::LogError("=== CopyManager:_CopyItem error, cannot find file: [" + packaged + "] ");
            } else if (EncodeTools::GetMD5(bytes) != item->mFileMD5) {
                // Checked before the write, so that a damaged packaged file never replaces a good copy.
                Log::LogError("=== CopyManager:_CopyItem error, dst file md5 not match:  [" + *dst + "]");
                return false;
            } else if (!FileUtility::SafelyWriteFile(*dst, *bytes)) {
                return false;
            }
        }
        std::error_code ec;
        if (!fs::is_regular_file(*dst, ec)) {
            Log::LogError("=== CopyManager:_CopyItem error, no file in dst file:  [" + *dst + "]");
            return false;
        }
        // Hashes what is really on disk, which catches a bad write and is the only content check
        // on the Android path.
        if (EncodeTools::GetMD5(fs::path(*dst)) != item->mFileMD5) {
            Log::LogError("=== CopyManager:_CopyItem error, dst file md5 not match:  [" + *dst + "]");
            return false;
        }
        // Hashed now: the launch's check of the next start need not read it again.
        DataFileCheck::NoteWrittenFile(*dst, item->mFileMD5);
        std::string record =
            FileUtility::GetPersistentAssetsPath(idxInfo.mLocalRelativeDir + "/" + idxInfo.mTempIndexFile);
        FileUtility::CreateDirectory(FileUtility::GetDir(record));
        // Opened to append and closed again for each file, so an interrupted run leaves a record
        // of what it had finished.
        std::ofstream out(record, std::ios::binary | std::ios::app);
        if (!out) throw std::runtime_error("cannot open " + record + " to add to it: " + std::strerror(errno));
        ++mFinishFileCount;
        out << item->GetString();
        // Buffered output may reach the disk only on close, so the stream is tested again after
        // it.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + record + ": " + std::strerror(errno));
        return true;
    } catch (const std::exception& e) {
        Log::LogError(std::string("=== CopyManager:_CopyItem hit exception: [") + e.what() + "]");
        return false;
    }
}

// Writes the packaged entries as the writable index, then deletes the temporary one. In this order
// an interruption between the two leaves a complete index, and a failed write keeps the temporary
// record for the next run.
bool CopyManager::SaveRecordFile(const CopyProcessInfo& procInfo, const CopyIndexFileInfo& idxInfo) {
    HOTFIX_FN(CopyManager, SaveRecordFile, 0, procInfo, idxInfo);
    std::string text;
    // Nothing is put between the entries here, so any separator has to come from GetString.
    for (const auto& [path, item] : procInfo.mDicInternal) text += item->GetString();
    if (!FileUtility::SafelyWriteFile(GetExternalFilePath(idxInfo.mLocalRelativeDir, idxInfo.mIndexFile), text))
        return false;
    FileUtility::DeleteFile(
        FileUtility::GetPersistentAssetsPath(idxInfo.mLocalRelativeDir + "/" + idxInfo.mTempIndexFile));
    return true;
}

void CopyManager::_DoFinish(bool isSuccess, const std::string& errorTips) {
    HOTFIX_VOID(CopyManager, _DoFinish, 0, isSuccess, errorTips);
    DataFileCheck::SaveStamps();
    int generation = mGeneration;
    // Called through a local copy, because the callback may call SetParams or Clear, which empty
    // the member while it is still running.
    CopyFileCallBack callback = mCopyFinishCallBack;
    Global::SafelyInvoke(callback, isSuccess, errorTips);
    // A callback that set up a new run keeps it.
    if (generation == mGeneration) Clear();
}

void CopyManager::_CopyError(std::string msg) {
    HOTFIX_VOID(CopyManager, _CopyError, 0, msg);
    (void)msg;
}

}  // namespace client
