#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at scope end.
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    std::string str() const { return mPath.string(); }
    std::filesystem::path operator/(const std::string& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};

// Whole file as bytes in a string; empty when missing.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
// Writes the bytes unless the file holds them already (its time stamp then stays): the sample
// package's writers, which two build trees may run on one package.
void WriteFileIfChanged(const std::filesystem::path& path, const std::string& bytes);
// Makes the folder `to` hold exactly the files under `from`, writing only those that differ and
// removing the others, except the file names of `keep` (left as they are).
void SyncFolder(const std::filesystem::path& from, const std::filesystem::path& to, const std::vector<std::string>& keep = {});
// A file of the source tree (QVN_SOURCE_DIR, else the working folder); empty when missing.
std::string SourceFile(const std::string& relative);

} // namespace testsupport
