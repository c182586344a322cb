/*
 * Gives a test its own scratch folder, which goes with the object, and helpers that read, write
 * and mirror whole files as raw bytes.
 */
#include "support/TempDir.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace testsupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    std::ostringstream name;
    // The process id keeps parallel processes apart, the counter the folders within one process,
    // and the random number those left over from an earlier process with the same id.
    name << "qvn-test-" << ::getpid() << "-" << counter++ << "-" << rd();
    mPath = std::filesystem::temp_directory_path() / name.str();
    std::filesystem::create_directories(mPath);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(mPath, ec);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void WriteFileIfChanged(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    // ReadFile gives an empty string for a file it cannot open, so without the first test a
    // missing file would not be created when bytes is empty.
    if (std::filesystem::is_regular_file(path, ec) && ReadFile(path) == bytes) return;
    WriteFile(path, bytes);
}

void SyncFolder(const std::filesystem::path& from, const std::filesystem::path& to, const std::vector<std::string>& keep) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(to, ec)) {
        // Collected first and removed after the walk, so that the iterator does not run over a
        // tree being changed. A name in keep counts at any depth.
        std::vector<fs::path> stale;
        for (const auto& e : fs::recursive_directory_iterator(to)) {
            if (!e.is_regular_file()) continue;
            const fs::path relative = fs::relative(e.path(), to);
            const std::string name = e.path().filename().string();
            if (std::find(keep.begin(), keep.end(), name) == keep.end() && !fs::is_regular_file(from / relative, ec))
                stale.push_back(e.path());
        }
        for (const fs::path& p : stale) fs::remove(p, ec);
    }
    // When from is missing nothing is copied, though the removal above has already run.
    if (!fs::is_directory(from, ec)) return;
    for (const auto& e : fs::recursive_directory_iterator(from))
        if (e.is_regular_file()) WriteFileIfChanged(to / fs::relative(e.path(), from), ReadFile(e.path()));
}

std::string SourceFile(const std::string& relative) {
    // Without the variable, the path starts at the working directory.
    const char* source = std::getenv("QVN_SOURCE_DIR");
    return ReadFile(std::filesystem::path(source ? source : ".") / relative);
}

} // namespace testsupport
