/*
 * Keeps a list of table files to load and follows each one to its completion. Add stores a file in
 * an ordered map under its lowered name, and GetFiles lists the map for the caller, who passes
 * each entry to the static Load. Load touches no loader state, so the caller's completion callback
 * has to pass the result on to OnLoaded. OnLoaded compares its count with the size of the map, so
 * registrations and the finish callback belong before the first load.
 */
#include "config/TableFileLoader.h"

#include "config/launch/DataFileCheck.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"

namespace client {

TableFileLoader::TableFileLoader(std::string owner, std::string addMethod, HandlerPath handlerPath)
    : mOwner(std::move(owner)), mAddMethod(std::move(addMethod)), mHandlerPath(handlerPath) {
    HOTFIX_CTOR(TableFileLoader, 0, mOwner, mAddMethod, handlerPath);
}

bool TableFileLoader::Add(const std::string& bytesName, int32_t ty, LoadObjectCallBack callback) {
    HOTFIX_FN(TableFileLoader, Add, 0, bytesName, ty, callback);
    const std::string prefix = "=== " + mOwner + ":" + mAddMethod + " error, ";
    if (bytesName.empty()) {
        Log::LogError(prefix + "bytesName is null!");
        return false;
    }
    if (ty < 0) {
        Log::LogError(prefix + "type is null!");
        return false;
    }
    if (!callback) {
        Log::LogError(prefix + "callback is null!");
        return false;
    }
    // Lowering comes before the duplicate test, so Sound.bytes after sound.bytes is refused as
    // taken, and GetFiles hands out the lowered form for the load path.
    std::string name = strings::Lower(bytesName);
    if (mDicLoadInfos.Contains(name)) {
        Log::LogError(prefix + "bytesName already exist!");
        return false;
    }
    mDicLoadInfos.TryAdd(name, LoadInfo(name, ty, std::move(callback)));
    return true;
}

void TableFileLoader::SetFinishCallback(ResultDelegate callback) {
    HOTFIX_VOID(TableFileLoader, SetFinishCallback, 0, callback);
    mFinish = std::move(callback);
}

std::vector<std::pair<std::string, int32_t>> TableFileLoader::GetFiles() const {
    HOTFIX_FN(TableFileLoader, GetFiles, 0);
    std::vector<std::pair<std::string, int32_t>> out;
    out.reserve(mDicLoadInfos.size());
    for (const auto& [name, info] : mDicLoadInfos) out.emplace_back(name, info.DataType());
    return out;
}

size_t TableFileLoader::GetRegisteredCount() const {
    HOTFIX_FN(TableFileLoader, GetRegisteredCount, 0);
    return mDicLoadInfos.size();
}

void TableFileLoader::Load(const std::string& bytesName, int32_t ty, std::weak_ptr<void> owner, LoadObjectCallBack finish) {
    HOTFIX_STATIC_VOID(TableFileLoader, Load, 0, bytesName, ty, owner, finish);
    std::string path = FileUtility::GetAssetsPath("templates/" + bytesName);
    LoadObjectCallBack done = finish;
    // An empty or dead weak pointer leaves `done` as the plain `finish`. This tests the owner at
    // the call; the lambda tests it again at the completion.
    if (!owner.expired())
        done = LoadObjectCallBack([owner, finish](std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
            // lock() holds a reference until the handler returns, so the owner cannot be destroyed
            // in the middle of its own completion.
            if (auto alive = owner.lock()) Global::SafelyInvokeDoNotCheckMainThread(finish, std::move(pathName), std::move(obj));
        });
    FileUtility::LoadTemplateBuffer(path, ty, std::move(done));
}

void TableFileLoader::OnLoaded(const std::string& pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    HOTFIX_VOID(TableFileLoader, OnLoaded, 0, pathName, obj);
    size_t slash = pathName.rfind('/');
    std::string name = slash == std::string::npos ? pathName : pathName.substr(slash + 1);
    // The name is matched as it stands, without lowering, so Load must be given names in the form
    // GetFiles returns.
    const LoadInfo* info = mDicLoadInfos.Find(name);
    if (!info) {
        Log::LogError("=== " + mOwner + ":OnLoadDataFinish error, pathName not exist!");
        return;
    }
    // Recorded before obj is moved into the handler, and before the finish callback, which may ask
    // for the Summary.
    mLoaded[name] = obj != nullptr;
    // A file that did not load is read again by the launch's check of the next start, whatever
    // the check last found in it.
    if (!obj) {
        DataFileCheck::ForgetFile(pathName);
        DataFileCheck::SaveStamps();
    }
    Global::SafelyInvokeDoNotCheckMainThread(info->LoadedCallBack(), mHandlerPath == HandlerPath::FullPath ? pathName : name,
                                             std::move(obj));
    ++mFileCount;
    // Tested after the file's handler has run: with three files registered, the finish callback
    // comes after the third handler.
    if (mFileCount == static_cast<int32_t>(mDicLoadInfos.size())) Global::SafelyInvokeDoNotCheckMainThread(mFinish, true);
}

int32_t TableFileLoader::GetFileCount() const {
    HOTFIX_FN(TableFileLoader, GetFileCount, 0);
    return mFileCount;
}

int32_t TableFileLoader::GetLoadedCount() const {
    HOTFIX_FN(TableFileLoader, GetLoadedCount, 0);
    int32_t loaded = 0;
    for (const auto& [name, ok] : mLoaded) loaded += ok ? 1 : 0;
    return loaded;
}

std::vector<std::string> TableFileLoader::GetFailedFiles() const {
    HOTFIX_FN(TableFileLoader, GetFailedFiles, 0);
    std::vector<std::string> failed;
    for (const auto& [name, info] : mDicLoadInfos) {
        auto it = mLoaded.find(name);
        // A file still in flight has no entry in mLoaded and is not reported as failed.
        if (it != mLoaded.end() && !it->second) failed.push_back(name);
    }
    return failed;
}

std::string TableFileLoader::Summary(const std::string& kind) const {
    HOTFIX_FN(TableFileLoader, Summary, 0, kind);
    // With 148 files registered and five completed, one of which failed, the text says 4 of 148
    // and names just that one.
    std::string text = std::to_string(GetLoadedCount()) + " of " + std::to_string(mDicLoadInfos.size()) + " " + kind + " loaded";
    std::vector<std::string> failed = GetFailedFiles();
    if (!failed.empty()) text += " (not loaded: " + strings::Join(failed, ", ") + ")";
    return text;
}

}  // namespace client
