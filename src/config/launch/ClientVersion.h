#pragma once
// The revision of the updatable content (configuration files, tables, scripts, bundles), read
// from a client version file: "key = value" lines of which "ClientVersion" holds the revision as
// a decimal unsigned 32-bit number. Lines end in CR LF or LF; other keys are ignored.
#include <cstdint>
#include <filesystem>
#include <string>

namespace client {

class ClientVersion {
public:
    ClientVersion();
    // Reads the file whole (FileUtility::Load: a path holding "://" is read as an address) and
    // parses it.
    bool Load(const std::filesystem::path& fileName);
    // Parses a file's content: false for an empty file or one without a line; true otherwise,
    // also without the key or with a revision that is not a number (revision 0; IsValid tells
    // whether the key had a value).
    bool Load(const std::string& bytes);
    // Writes "ClientVersion = <value>" as the whole file, crash-safe; false (logged) without a
    // value or when the file cannot be written.
    bool Save(const std::string& fileName);
    // -1, 0 or 1 as this revision is below, equal to or above the other's.
    int32_t CompareTo(const ClientVersion& clientRev);
    bool IsValid();
    uint32_t Revision();

    std::string mClientVersion;
    uint32_t m_Revision = 0;
};

}  // namespace client
