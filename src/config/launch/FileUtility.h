#pragma once
// Where the client's files live and how they are read and written: the packaged read-only
// folder, the writable folder that receives copied and downloaded files, and the Bin folder of
// editor and desktop builds. Every folder ends in "/".
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/tables/TovarinTemplSerializer.h"
#include "core/global/Delegate.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"

namespace client {

class SafeWWW;

// The completion of a frame-spread read: the path it was given and the bytes, or none.
using LoadBytesCallBack = Delegate<void(std::string, std::optional<std::string>)>;
// The completion of a table-file read: the path it was given and the decoded container, or none.
using LoadObjectCallBack = Delegate<void(std::string, std::shared_ptr<tvrtemplate::TableRecord>)>;

class FileUtility : public engine::Behaviour {
public:
    FileUtility();

    static FileUtility* GetInstance();
    // Whether a started instance is registered (the editor's on-demand one aside).
    static bool HasRegisteredInstance();

    // ---- folders
    static std::string GetBinPath();
    static std::string GetBinPath(const std::string& relativePath);
    static std::string GetBasePathInEditor();
    static std::string GetStreamingAssetsPath();
    static std::string GetStreamingAssetsPath(const std::string& relativePath);
    static std::string GetPersistentAssetsPath();
    static std::string GetPersistentAssetsPath(const std::string& relativePath);
    static std::string GetEditorTempPath(const std::string& fileName);
    static std::string GetGenerateDataPath();
    static std::string GetFilePathInGenerateData(const std::string& relativePath);
    // The writable copy when it exists, else the packaged path. A writable copy that leads out of
    // its folder (the first folder of the relative path, or the writable folder itself) through a
    // link is not read (logged), nor one passed over (below): the packaged path is given.
    static std::string GetAssetsPath(const std::string& relativePath);
    // The same under "AssetBundles/" (the bundle folder is the bundle's folder).
    static std::string GetAssetBundlePath(const std::string& relativePath);
    // A writable copy that the launch found damaged and could not mend (the folder cannot be
    // written): its packaged copy is read in its place for the rest of the run. `relativePath`
    // is relative to the writable folder ("templates/item.bytes").
    static void PassOverWritableCopy(const std::string& relativePath);
    static bool IsWritableCopyPassedOver(const std::string& relativePath);
    static void ClearPassedOverCopies();
    static std::string GetLuaScriptPath(const std::string& relativePath);
    static std::string GetManifestName();
    // "iOS", "Android", "OSX", "Windows", or none for other platforms.
    static std::optional<std::string> GetPlatformForAssetBundles(engine::RuntimePlatform platform);
    static std::string GetWWWPath(const std::string& path);
    static std::string RemoveRedundantSlash(const std::string& path);

    // ---- paths named by files (an index line, a bundle name). A relative path is safe when it
    // is not empty and has no absolute or drive-letter start, no backslash, no "." or ".." part,
    // no empty part ("a//b", "a/") and no control character; a refusal is logged.
    static bool IsSafeRelativePath(const std::string& relativePath);
    // root + "/" + relativePath when the path is safe and the joined path, with the links that
    // exist resolved, lies under the root (so a link inside the root cannot lead out of it);
    // otherwise none, logged.
    static std::optional<std::string> GetPathInRoot(const std::string& root, const std::string& relativePath);
    // Why root + "/" + relativePath is not a path of the root, or "" when it is: the reason
    // IsSafeRelativePath would give, or "leads out" (through a link). Logs nothing.
    static std::string GetPathInRootFault(const std::string& root, const std::string& relativePath);
    // Whether a file can be made and written in the folder (made when missing): a small file is
    // written, synced and removed again. False, with the failed operation and its reason in
    // `error`, otherwise.
    static bool CanWriteIn(const std::string& folder, std::string& error);

    // ---- reading: the whole file, or none. No read takes more than kMaxReadBytes (a build
    // setting, QVN_MAX_READ_BYTES): a larger file fails before anything is allocated.
    static const int64_t kMaxReadBytes;
    // A path holding "://" is read as an address: "file://" from disk, "http://" and "https://"
    // through a web request that the calling thread waits for.
    static std::optional<std::string> Load(const std::string& path);
    static std::optional<std::string> Load(const std::string& path, std::string& error);
    // A local file, whole (an empty file gives empty bytes); none and the reason otherwise.
    // Logs nothing.
    static std::optional<std::string> ReadWholeFile(const std::string& file, std::string& error);
    // Frame-spread reads, run by the registered instance: the completion comes exactly once, on a
    // later frame, or at once (with none) for an empty path or when no instance is registered.
    // The table-file read decodes the bytes as the container of `type` (a table serializer key).
    static void Load(const std::string& pathName, LoadBytesCallBack cb);
    static void LoadTemplateBuffer(const std::string& pathName, int32_t type, LoadObjectCallBack cb);
    static std::string LoadString(const std::string& path);
    static int64_t GetFileSize(const std::string& fileName);

    // ---- writing and directories
    // Writes "<path>.temp", syncs it, renames it over the target and syncs the folder: after a
    // crash at any point the target is the old file or the new one, never missing or partial.
    // A failure is logged as "Failed to write file <path>: " and the operation that failed
    // with its reason ("cannot create <path>.temp: Read-only file system").
    static bool SafelyWriteFile(const std::string& path, const std::string& writeStr);
    static bool SafelyWriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
    static void CreateDirectory(const std::string& path);
    // Deletes a directory with everything in it, only inside the writable folder: any other
    // path (the writable folder itself included) is refused with "It's dangerous to delete ".
    static void DeleteDirectory(const std::string& path);
    static void DeleteFile(const std::string& path);
    static std::vector<std::string> GetAllFiles(const std::string& path);
    // A developer's tool: runs the shell script with /bin/sh, in the script's own folder, and
    // waits for it to end. A script that cannot run, or that ends with a failure, is logged as an
    // error.
    static void RunBat(const std::string& batPath);

    // ---- names
    static std::string GetFileNameWithSuffix(const std::string& name);
    static std::string GetFileName(const std::string& name);
    static std::string GetLowerFileName(const std::string& name);
    static std::string GetLowerFileNameWithSuffix(const std::string& name);
    static std::string GetDir(const std::string& name);

    ~FileUtility() override;

protected:
    void Start() override;
    void Update() override;

private:
    // One frame-spread read: its request starts on the first frame after the call and it
    // completes on the frame its request is done.
    struct LoadRoutine {
        std::string pathName;
        bool isTemplate = false;
        int32_t type = -1;
        LoadBytesCallBack bytesCallback;
        LoadObjectCallBack objectCallback;
        std::unique_ptr<SafeWWW> request;
    };
    // Bytes a frame reads before it leaves further reads to the next frame; the first read of a
    // frame always starts.
    static constexpr size_t kLoadBytesPerFrame = 4u << 20;
    static FileUtility* RegisteredInstance();
    // Whether the writable copy of `relativePath` (normalised, relative to the writable folder)
    // may be read: not passed over, and not leading out of its folder (logged).
    static bool WritableCopyReadable(const std::string& relativePath);
    // True once the routine has completed.
    bool StepRoutine(LoadRoutine* routine);

    static inline engine::Ref<FileUtility> sInstance;
    static inline std::set<std::string> sPassedOver;
    tvrtemplate::TovarinTemplSerializer mTemplateSerializer;
    std::vector<std::unique_ptr<LoadRoutine>> mRoutines;
    size_t mBytesThisFrame = 0;
};

}  // namespace client
