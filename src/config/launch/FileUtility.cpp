#include "config/launch/FileUtility.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

#include "config/assets/SafeWWW.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"
#include "engine/device/WebRequest.h"

#ifndef QVN_MAX_READ_BYTES
#define QVN_MAX_READ_BYTES 268435456
#endif

namespace client {

namespace fs = std::filesystem;

namespace {

std::string Slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

bool StartsWithLower(const std::string& s, std::string_view head) {
    return strings::Lower(s.substr(0, head.size())) == head;
}

// The engine's data folder: where the packaged data sits for a desktop player.
std::string EngineDataFolder() { return Slashes(engine::Application::streamingAssetsPath()); }

// A path for a log line: control characters written as \xNN.
std::string Printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// A path relative to the writable folder as the lookups of the preferred copy key it.
std::string NormalRelative(const std::string& relativePath) {
    std::string p = Slashes(relativePath);
    std::string out;
    for (char c : p) {
        if (c == '/' && (out.empty() || out.back() == '/')) continue;
        out += c;
    }
    return out;
}

// Why a relative path named by a file is refused, or "" when it is safe.
std::string RelativePathFault(const std::string& p) {
    if (p.empty()) return "empty";
    for (unsigned char c : p)
        if (c < 0x20 || c == 0x7F) return "control character";
    if (p.find('\\') != std::string::npos) return "backslash";
    if (p.front() == '/') return "absolute";
    if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') return "drive letter";
    size_t start = 0;
    while (true) {
        size_t slash = p.find('/', start);
        std::string_view part(p.data() + start, (slash == std::string::npos ? p.size() : slash) - start);
        if (part.empty()) return "empty part";
        if (part == "." || part == "..") return "dot part";
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return {};
}

// Whether `path` lies strictly below `root`, both resolved through the links that exist.
bool IsBelow(const fs::path& root, const fs::path& path) {
    std::error_code ec;
    if (root.empty() || path.empty()) return false;
    fs::path r = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) return false;
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return false;
    // A trailing separator leaves an empty last element; compare whole components only.
    std::vector<fs::path> rootParts, pathParts;
    for (const auto& e : r)
        if (!e.empty()) rootParts.push_back(e);
    for (const auto& e : p)
        if (!e.empty()) pathParts.push_back(e);
    if (pathParts.size() <= rootParts.size()) return false;
    return std::equal(rootParts.begin(), rootParts.end(), pathParts.begin());
}

// Writes the whole of `bytes` to a new file and syncs it; false and the reason otherwise.
bool WriteSynced(const std::string& file, const std::string& bytes, std::string& error) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + file + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + file + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = "cannot sync " + file + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = "cannot close " + file + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// Makes a rename in the folder durable.
bool SyncFolder(const std::string& folder, std::string& error) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) error = "cannot sync folder " + folder + ": " + std::strerror(errno);
    ::close(fd);
    return ok;
}

}  // namespace

const int64_t FileUtility::kMaxReadBytes = QVN_MAX_READ_BYTES;

FileUtility::FileUtility() { HOTFIX_CTOR(FileUtility, 0); }

FileUtility::~FileUtility() = default;

FileUtility* FileUtility::GetInstance() {
    HOTFIX_STATIC_FN(FileUtility, GetInstance, 0);
    if (!sInstance && engine::Application::isEditor()) {
        engine::GameObject* go = engine::GameObject::Create("FileUtilityInEditor");
        FileUtility* made = go->AddComponent<FileUtility>();
        sInstance = engine::Ref<FileUtility>(made);
        engine::DontDestroyOnLoad(go);
    }
    if (!sInstance) {
        Log::LogError("FileUtility.GetInstance() returns null");
        return nullptr;
    }
    return sInstance.get();
}

bool FileUtility::HasRegisteredInstance() {
    HOTFIX_STATIC_FN(FileUtility, HasRegisteredInstance, 0);
    return static_cast<bool>(sInstance);
}

void FileUtility::Start() {
    HOTFIX_VOID(FileUtility, Start, 0);
    if (sInstance && sInstance.get() != this) {
        if (!engine::Application::isEditor()) Log::LogError("Duplicate FileUtility");
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    sInstance = engine::Ref<FileUtility>(this);
}

std::string FileUtility::GetBasePathInEditor() {
    HOTFIX_STATIC_FN(FileUtility, GetBasePathInEditor, 0);
    std::string base = Slashes(EngineDataFolder());
    for (int i = 0; i < 2; ++i) {
        size_t slash = base.rfind('/');
        if (slash != std::string::npos) base.erase(slash);
    }
    return base + "/";
}

std::string FileUtility::GetBinPath() {
    HOTFIX_STATIC_FN(FileUtility, GetBinPath, 0);
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::WindowsPlayer:
        case engine::RuntimePlatform::OSXPlayer: return EngineDataFolder() + "/Bin/";
        default: return GetBasePathInEditor() + "Bin/";
    }
}

std::string FileUtility::GetBinPath(const std::string& relativePath) {
    HOTFIX_STATIC_FN(FileUtility, GetBinPath, 1, relativePath);
    return RemoveRedundantSlash(GetBinPath() + relativePath);
}

std::string FileUtility::GetStreamingAssetsPath() {
    HOTFIX_STATIC_FN(FileUtility, GetStreamingAssetsPath, 0);
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::WindowsEditor:
        case engine::RuntimePlatform::OSXEditor: return GetBinPath();
        default: return engine::Application::streamingAssetsPath() + "/";
    }
}

std::string FileUtility::GetStreamingAssetsPath(const std::string& relativePath) {
    HOTFIX_STATIC_FN(FileUtility, GetStreamingAssetsPath, 1, relativePath);
    return RemoveRedundantSlash(GetStreamingAssetsPath() + relativePath);
}

std::string FileUtility::GetPersistentAssetsPath() {
    HOTFIX_STATIC_FN(FileUtility, GetPersistentAssetsPath, 0);
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::WindowsEditor:
        case engine::RuntimePlatform::WindowsPlayer:
        case engine::RuntimePlatform::OSXPlayer: return GetBinPath();
        default: return engine::Application::persistentDataPath() + "/";
    }
}

std::string FileUtility::GetPersistentAssetsPath(const std::string& relativePath) {
    HOTFIX_STATIC_FN(FileUtility, GetPersistentAssetsPath, 1, relativePath);
    return RemoveRedundantSlash(Slashes(GetPersistentAssetsPath() + relativePath));
}

std::string FileUtility::GetEditorTempPath(const std::string& fileName) {
    HOTFIX_STATIC_FN(FileUtility, GetEditorTempPath, 0, fileName);
    return RemoveRedundantSlash(GetBinPath() + "Editor/" + fileName);
}

std::string FileUtility::GetGenerateDataPath() {
    HOTFIX_STATIC_FN(FileUtility, GetGenerateDataPath, 0);
    return RemoveRedundantSlash(GetBasePathInEditor() + "GenerateData/");
}

std::string FileUtility::GetFilePathInGenerateData(const std::string& relativePath) {
    HOTFIX_STATIC_FN(FileUtility, GetFilePathInGenerateData, 0, relativePath);
    return RemoveRedundantSlash(GetGenerateDataPath() + relativePath);
}

std::string FileUtility::GetAssetsPath(const std::string& relativePath) {
    HOTFIX_STATIC_FN(FileUtility, GetAssetsPath, 0, relativePath);
    std::string p = GetPersistentAssetsPath(relativePath);
    std::error_code ec;
    const bool folder = !p.empty() && p.back() == '/';
    bool exists = folder ? fs::is_directory(p, ec) : fs::is_regular_file(p, ec);
    if (exists && !folder && !WritableCopyReadable(NormalRelative(relativePath))) exists = false;
    if (exists) return p;
    return GetStreamingAssetsPath(relativePath);
}

std::string FileUtility::GetAssetBundlePath(const std::string& relativePath) {
    HOTFIX_STATIC_FN(FileUtility, GetAssetBundlePath, 0, relativePath);
    std::string writable = Slashes(GetPersistentAssetsPath() + "AssetBundles/" + relativePath);
    std::error_code ec;
    if (fs::is_regular_file(writable, ec) && WritableCopyReadable(NormalRelative("AssetBundles/" + relativePath)))
        return writable;
    return Slashes(GetStreamingAssetsPath() + "AssetBundles/" + relativePath);
}

void FileUtility::PassOverWritableCopy(const std::string& relativePath) {
    HOTFIX_STATIC_VOID(FileUtility, PassOverWritableCopy, 0, relativePath);
    sPassedOver.insert(NormalRelative(relativePath));
}

bool FileUtility::IsWritableCopyPassedOver(const std::string& relativePath) {
    HOTFIX_STATIC_FN(FileUtility, IsWritableCopyPassedOver, 0, relativePath);
    return sPassedOver.count(NormalRelative(relativePath)) != 0;
}

void FileUtility::ClearPassedOverCopies() {
    HOTFIX_STATIC_VOID(FileUtility, ClearPassedOverCopies, 0);
    sPassedOver.clear();
}

bool FileUtility::WritableCopyReadable(const std::string& relativePath) {
    HOTFIX_STATIC_FN(FileUtility, WritableCopyReadable, 0, relativePath);
    if (sPassedOver.count(relativePath)) return false;
    // Its folder is the first one of the path, as the launch's check of the index files has it.
    const size_t slash = relativePath.find('/');
    const std::string root = GetPersistentAssetsPath() + (slash == std::string::npos ? "" : relativePath.substr(0, slash));
    const std::string rest = slash == std::string::npos ? relativePath : relativePath.substr(slash + 1);
    if (GetPathInRootFault(root, rest).empty()) return true;
    Log::LogError("@ FileUtility:GetAssetsPath error, [" + Printable(relativePath) +
                  "] of the writable folder leads out of its folder: the packaged copy is read!");
    return false;
}

std::string FileUtility::GetLuaScriptPath(const std::string& relativePath) {
    HOTFIX_STATIC_FN(FileUtility, GetLuaScriptPath, 0, relativePath);
    return Slashes(GetPersistentAssetsPath() + "qvn_scripts/" + relativePath);
}

std::string FileUtility::GetManifestName() {
    HOTFIX_STATIC_FN(FileUtility, GetManifestName, 0);
    return "AssetBundles";
}

std::optional<std::string> FileUtility::GetPlatformForAssetBundles(engine::RuntimePlatform platform) {
    HOTFIX_STATIC_FN(FileUtility, GetPlatformForAssetBundles, 0, platform);
    switch (platform) {
        case engine::RuntimePlatform::IPhonePlayer: return std::string("iOS");
        case engine::RuntimePlatform::Android: return std::string("Android");
        case engine::RuntimePlatform::OSXPlayer: return std::string("OSX");
        case engine::RuntimePlatform::WindowsPlayer: return std::string("Windows");
        default: return std::nullopt;
    }
}

std::string FileUtility::GetWWWPath(const std::string& path) {
    HOTFIX_STATIC_FN(FileUtility, GetWWWPath, 0, path);
    if (path.empty()) return {};
    if (StartsWithLower(path, "http://") || StartsWithLower(path, "https://") || StartsWithLower(path, "jar:"))
        return Slashes(path);
    std::string rest = StartsWithLower(path, "file://") ? path.substr(7) : path;
    auto platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::WindowsPlayer || platform == engine::RuntimePlatform::WindowsEditor) {
        std::replace(rest.begin(), rest.end(), '/', '\\');
        return "file://" + RemoveRedundantSlash(rest);
    }
    return "file://" + RemoveRedundantSlash(Slashes(rest));
}

std::string FileUtility::RemoveRedundantSlash(const std::string& path) {
    HOTFIX_STATIC_FN(FileUtility, RemoveRedundantSlash, 0, path);
    // Each run of one separator becomes a single one ("\\/" stays as it is).
    std::string s;
    s.reserve(path.size());
    for (char c : path) {
        if ((c == '/' || c == '\\') && !s.empty() && s.back() == c) continue;
        s += c;
    }
    return s;
}

std::optional<std::string> FileUtility::Load(const std::string& path) {
    HOTFIX_STATIC_FN(FileUtility, Load, 0, path);
    std::string error;
    return Load(path, error);
}

std::optional<std::string> FileUtility::Load(const std::string& path, std::string& error) {
    HOTFIX_STATIC_FN(FileUtility, Load, 1, path, HOTFIX_OUT(error));
    error.clear();
    if (path.empty()) return std::nullopt;
    std::string file = path;
    if (path.find("://") != std::string::npos) {
        std::string url = GetWWWPath(path);
        if (url.empty()) return std::nullopt;
        if (StartsWithLower(url, "http://") || StartsWithLower(url, "https://")) {
            // Start-up reads of small files only: the frame waits, bounded by the request's time-out.
            std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
            while (!request->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!request->IsSuccessful()) {
                error = request->error().empty() ? "HTTP " + std::to_string(request->responseCode()) + ", url: " + url
                                                 : request->error();
                Log::LogError(error);
                return std::nullopt;
            }
            if (static_cast<int64_t>(request->bytes().size()) > kMaxReadBytes) {
                error = "The answer of " + url + " is larger than " + std::to_string(kMaxReadBytes) + " bytes";
                Log::LogError(error);
                return std::nullopt;
            }
            return request->bytes();
        }
        if (!StartsWithLower(url, "file://")) {
            error = "Cannot read the address " + url;
            Log::LogError(error);
            return std::nullopt;
        }
        file = url.substr(7);
    }
    std::optional<std::string> bytes = ReadWholeFile(file, error);
    if (!bytes) {
        Log::LogError(error);
        return std::nullopt;
    }
    if (bytes->empty()) {
        error = path + " is empty";
        Log::LogError(error);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> FileUtility::ReadWholeFile(const std::string& file, std::string& error) {
    HOTFIX_STATIC_FN(FileUtility, ReadWholeFile, 0, file, HOTFIX_OUT(error));
    error.clear();
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        error = "Could not find file \"" + file + "\"";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "Could not open file \"" + file + "\"";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    std::streamoff length = in.tellg();
    in.seekg(0, std::ios::beg);
    if (length < 0) {
        error = "Could not read the length of file \"" + file + "\"";
        return std::nullopt;
    }
    if (length > kMaxReadBytes) {
        error = "File \"" + file + "\" is larger than " + std::to_string(kMaxReadBytes) + " bytes";
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    in.read(bytes.data(), length);
    if (in.gcount() != length) {
        // The file shrank while it was read.
        error = "Unexpected end of file \"" + file + "\"";
        return std::nullopt;
    }
    return bytes;
}

FileUtility* FileUtility::RegisteredInstance() {
    HOTFIX_STATIC_FN(FileUtility, RegisteredInstance, 0);
    // The editor makes its instance on demand; elsewhere only a started component serves.
    if (engine::Application::isEditor()) return GetInstance();
    return sInstance.get();
}

void FileUtility::Load(const std::string& pathName, LoadBytesCallBack cb) {
    HOTFIX_STATIC_VOID(FileUtility, Load, 2, pathName, cb);
    FileUtility* self = pathName.empty() ? nullptr : RegisteredInstance();
    if (!self) {
        Global::SafelyInvoke(cb, pathName, std::optional<std::string>());
        return;
    }
    auto routine = std::make_unique<LoadRoutine>();
    routine->pathName = pathName;
    routine->bytesCallback = std::move(cb);
    self->mRoutines.push_back(std::move(routine));
}

void FileUtility::LoadTemplateBuffer(const std::string& pathName, int32_t type, LoadObjectCallBack cb) {
    HOTFIX_STATIC_VOID(FileUtility, LoadTemplateBuffer, 0, pathName, type, cb);
    FileUtility* self = pathName.empty() ? nullptr : RegisteredInstance();
    if (!self) {
        Log::LogError("Failed to load " + pathName);
        Global::SafelyInvoke(cb, pathName, std::shared_ptr<tvrtemplate::TableRecord>());
        return;
    }
    auto routine = std::make_unique<LoadRoutine>();
    routine->pathName = pathName;
    routine->isTemplate = true;
    routine->type = type;
    routine->objectCallback = std::move(cb);
    self->mRoutines.push_back(std::move(routine));
}

void FileUtility::Update() {
    HOTFIX_VOID(FileUtility, Update, 0);
    if (mRoutines.empty()) return;
    // Routines started by a completion wait for the next frame; a completion may start some.
    // Local reads finish inside their step, so a frame stops starting new ones once it has read
    // its share of bytes: a launch of many large tables keeps its frames short.
    mBytesThisFrame = 0;
    std::vector<std::unique_ptr<LoadRoutine>> running;
    running.swap(mRoutines);
    std::vector<std::unique_ptr<LoadRoutine>> waiting;
    for (auto& routine : running) {
        bool started = routine->request != nullptr;
        if ((started || mBytesThisFrame < kLoadBytesPerFrame) && StepRoutine(routine.get())) continue;
        waiting.push_back(std::move(routine));
    }
    for (auto& routine : mRoutines) waiting.push_back(std::move(routine));
    mRoutines.swap(waiting);
}

bool FileUtility::StepRoutine(LoadRoutine* routine) {
    HOTFIX_FN(FileUtility, StepRoutine, 0, routine);
    if (!routine->request) routine->request = std::make_unique<SafeWWW>(routine->pathName);
    if (!routine->request->isDone()) return false;
    std::unique_ptr<SafeWWW> request = std::move(routine->request);
    if (const auto& body = request->bytes()) mBytesThisFrame += body->size();
    if (!routine->isTemplate) {
        std::optional<std::string> bytes = request->bytes();
        request->Dispose();
        Global::SafelyInvoke(routine->bytesCallback, routine->pathName, std::move(bytes));
        return true;
    }
    std::shared_ptr<tvrtemplate::TableRecord> result;
    std::string error;
    if (request->IsSuccessful()) {
        const std::string& body = *request->bytes();
        auto decoded = mTemplateSerializer.Decode(
            routine->type, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
        if (decoded.Ok() && decoded.value)
            result = std::move(decoded.value);
        else
            error = decoded.Ok() ? "no record of type " + std::to_string(routine->type) : decoded.error.Message();
    }
    request->Dispose();
    if (!result)
        Log::LogError("@ FileUtility:LoadProtocolBufferCoroutine error, failed to load: [" + routine->pathName +
                      "] \n error: [" + error + "]");
    Global::SafelyInvoke(routine->objectCallback, routine->pathName, std::move(result));
    return true;
}

std::string FileUtility::LoadString(const std::string& path) {
    HOTFIX_STATIC_FN(FileUtility, LoadString, 0, path);
    auto bytes = Load(path);
    return bytes ? Global::Bytes2String(*bytes) : std::string();
}

int64_t FileUtility::GetFileSize(const std::string& fileName) {
    HOTFIX_STATIC_FN(FileUtility, GetFileSize, 0, fileName);
    if (fileName.empty()) {
        Log::LogError("fileName is null");
        return 0;
    }
    std::error_code ec;
    if (!fs::is_regular_file(fileName, ec)) {
        Log::LogError(fileName + " does not exist");
        return 0;
    }
    auto size = fs::file_size(fileName, ec);
    if (ec) {
        Log::LogError(ec.message());
        return 0;
    }
    return static_cast<int64_t>(size);
}

bool FileUtility::SafelyWriteFile(const std::string& path, const std::string& writeStr) {
    HOTFIX_STATIC_FN(FileUtility, SafelyWriteFile, 0, path, writeStr);
    if (path.empty()) return false;
    std::string target = Slashes(path);
    std::string temp = target + ".temp";
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash);
    std::string error;
    try {
        if (!folder.empty()) CreateDirectory(folder);
        // An old temporary file goes first. One that cannot go (a folder that cannot be written)
        // is said by the write that follows, which fails as well.
        ::unlink(temp.c_str());
        // rename() replaces the target in one step; the syncs make sure that what it points at
        // after a crash is whole, and that the rename itself is not lost.
        if (WriteSynced(temp, writeStr, error) && ::rename(temp.c_str(), target.c_str()) == 0) {
            if (SyncFolder(folder.empty() ? std::string(".") : folder, error)) return true;
        } else if (error.empty()) {
            error = "cannot rename " + temp + " to " + target + ": " + std::strerror(errno);
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    ::unlink(temp.c_str());
    Log::LogError("Failed to write file " + target + ": " + error);
    return false;
}

bool FileUtility::SafelyWriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    HOTFIX_STATIC_FN(FileUtility, SafelyWriteFile, 1, path, bytes);
    return SafelyWriteFile(path, std::string(bytes.begin(), bytes.end()));
}

void FileUtility::CreateDirectory(const std::string& path) {
    HOTFIX_STATIC_VOID(FileUtility, CreateDirectory, 0, path);
    if (path.empty()) return;
    std::string p = Slashes(path);
    std::string prefix;
    size_t start = 0;
    while (start <= p.size()) {
        size_t slash = p.find('/', start);
        std::string part = p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        prefix += part;
        if (!part.empty() && !fs::is_directory(prefix)) fs::create_directory(prefix);
        if (slash == std::string::npos) break;
        prefix += '/';
        start = slash + 1;
    }
}

void FileUtility::DeleteDirectory(const std::string& path) {
    HOTFIX_STATIC_VOID(FileUtility, DeleteDirectory, 0, path);
    if (path.empty()) return;
    std::string p = Slashes(path);
    if (!IsBelow(fs::path(GetPersistentAssetsPath()), fs::path(p))) {
        Log::LogError("It's dangerous to delete " + path);
        return;
    }
    std::error_code ec;
    if (!fs::is_directory(p, ec)) return;
    // Links inside are removed, never followed.
    fs::remove_all(p);
}

bool FileUtility::IsSafeRelativePath(const std::string& relativePath) {
    HOTFIX_STATIC_FN(FileUtility, IsSafeRelativePath, 0, relativePath);
    std::string fault = RelativePathFault(relativePath);
    if (fault.empty()) return true;
    Log::LogError("@ FileUtility:IsSafeRelativePath error, refused [" + Printable(relativePath) + "]: " + fault + "!");
    return false;
}

std::optional<std::string> FileUtility::GetPathInRoot(const std::string& root, const std::string& relativePath) {
    HOTFIX_STATIC_FN(FileUtility, GetPathInRoot, 0, root, relativePath);
    if (!IsSafeRelativePath(relativePath)) return std::nullopt;
    if (!GetPathInRootFault(root, relativePath).empty()) {
        Log::LogError("@ FileUtility:GetPathInRoot error, [" + Printable(relativePath) + "] leads out of [" + root + "]!");
        return std::nullopt;
    }
    return RemoveRedundantSlash(Slashes(root) + "/" + relativePath);
}

std::string FileUtility::GetPathInRootFault(const std::string& root, const std::string& relativePath) {
    HOTFIX_STATIC_FN(FileUtility, GetPathInRootFault, 0, root, relativePath);
    std::string fault = RelativePathFault(relativePath);
    if (!fault.empty()) return fault;
    if (root.empty()) return "leads out";
    std::string joined = RemoveRedundantSlash(Slashes(root) + "/" + relativePath);
    // A safe path none of whose parts is a link stays below the root: only a link needs the
    // paths resolved (the launch holds every data file so).
    std::string part = RemoveRedundantSlash(Slashes(root) + "/");
    bool linked = false;
    for (size_t start = 0; start <= relativePath.size() && !linked;) {
        const size_t slash = relativePath.find('/', start);
        part += relativePath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        struct stat st {};
        if (::lstat(part.c_str(), &st) != 0) break;  // the rest does not exist: nothing to follow
        linked = S_ISLNK(st.st_mode);
        if (slash == std::string::npos) break;
        part += '/';
        start = slash + 1;
    }
    if (linked && !IsBelow(fs::path(root), fs::path(joined))) return "leads out";
    return {};
}

bool FileUtility::CanWriteIn(const std::string& folder, std::string& error) {
    HOTFIX_STATIC_FN(FileUtility, CanWriteIn, 0, folder, HOTFIX_OUT(error));
    error.clear();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec && !fs::is_directory(folder)) {
        error = "cannot create the folder " + folder + ": " + ec.message();
        return false;
    }
    const std::string probe =
        RemoveRedundantSlash(Slashes(folder) + "/.write_check_" + std::to_string(static_cast<long>(::getpid())));
    // Made, written and removed, unsynced: a folder that takes no file says so at once.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + probe + ": " + std::strerror(errno);
        return false;
    }
    const bool written = ::write(fd, "1", 1) == 1;
    if (!written) error = "cannot write " + probe + ": " + std::strerror(errno);
    if (::close(fd) != 0 && written) error = "cannot close " + probe + ": " + std::strerror(errno);
    if (!error.empty()) {
        ::unlink(probe.c_str());
        return false;
    }
    if (::unlink(probe.c_str()) != 0) {
        error = "cannot remove " + probe + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void FileUtility::DeleteFile(const std::string& path) {
    HOTFIX_STATIC_VOID(FileUtility, DeleteFile, 0, path);
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return;
    fs::remove(path);
}

std::vector<std::string> FileUtility::GetAllFiles(const std::string& path) {
    HOTFIX_STATIC_FN(FileUtility, GetAllFiles, 0, path);
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return out;
    std::vector<fs::path> dirs;
    for (const auto& entry : fs::directory_iterator(path)) {
        if (entry.is_directory())
            dirs.push_back(entry.path());
        else if (entry.is_regular_file())
            out.push_back(Slashes(entry.path().string()));
    }
    for (const auto& d : dirs)
        for (auto& f : GetAllFiles(d.string())) out.push_back(std::move(f));
    return out;
}

void FileUtility::RunBat(const std::string& batPath) {
    HOTFIX_STATIC_VOID(FileUtility, RunBat, 0, batPath);
    std::error_code ec;
    if (batPath.empty() || !fs::is_regular_file(batPath, ec)) {
        Log::LogError("@ FileUtility:RunBat failed, [" + batPath + "] is not exist!");
        return;
    }
    const fs::path script = fs::absolute(batPath, ec);
    const std::string folder = script.parent_path().string();
    const std::string file = script.string();
    // Everything the child needs is made before the fork: after it, only calls that are safe
    // in a copy of a threaded process.
    const char* argv[] = {"sh", file.c_str(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        Log::LogError("@ FileUtility:RunBat failed, cannot start [" + batPath + "]: " + std::strerror(errno));
        return;
    }
    if (child == 0) {
        if (chdir(folder.c_str()) == 0) execv("/bin/sh", const_cast<char* const*>(argv));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Log::LogError("@ FileUtility:RunBat, [" + batPath + "] ended with " +
                      (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                         : "signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0)));
}

std::string FileUtility::GetFileNameWithSuffix(const std::string& name) {
    HOTFIX_STATIC_FN(FileUtility, GetFileNameWithSuffix, 0, name);
    if (name.empty()) return {};
    std::string s = Slashes(name);
    size_t slash = s.rfind('/');
    if (slash == std::string::npos || slash + 1 == s.size()) return s;
    return s.substr(slash + 1);
}

std::string FileUtility::GetFileName(const std::string& name) {
    HOTFIX_STATIC_FN(FileUtility, GetFileName, 0, name);
    std::string s = GetFileNameWithSuffix(name);
    size_t dot = s.find('.');
    return dot == std::string::npos ? s : s.substr(0, dot);
}

std::string FileUtility::GetLowerFileName(const std::string& name) {
    HOTFIX_STATIC_FN(FileUtility, GetLowerFileName, 0, name);
    return strings::Lower(GetFileName(name));
}

std::string FileUtility::GetLowerFileNameWithSuffix(const std::string& name) {
    HOTFIX_STATIC_FN(FileUtility, GetLowerFileNameWithSuffix, 0, name);
    return strings::Lower(GetFileNameWithSuffix(name));
}

std::string FileUtility::GetDir(const std::string& name) {
    HOTFIX_STATIC_FN(FileUtility, GetDir, 0, name);
    if (name.empty()) return {};
    std::string s = Slashes(name);
    size_t slash = s.rfind('/');
    if (slash == std::string::npos) return s + "/";
    return s.substr(0, slash + 1);
}

}  // namespace client
