#pragma once
// One line of an index file: "<path> <version> <md5> <crc> <size>", fields separated by single
// spaces or tabs. The copy of packaged files and the download of updates compare these lines to
// decide what to fetch.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// The fields of a line split at every single blank or tab, as index lines are: two separators in
// a row make an empty field.
std::vector<std::string_view> SplitIndexLine(std::string_view line);

class IndexItemInfo {
public:
    IndexItemInfo();
    // Fills the record from one line (trimmed; every single space or tab separates, so two in a
    // row make an empty field); false, leaving it unchanged, for fewer than five fields. A size
    // that is not a number reads as 0 (logged). Fields after the fifth are ignored.
    bool Load(const std::string& str);
    // The line for this record, ending in "\r\n".
    std::string GetString();
    // Same path, version, MD5 text and size; the CRC text takes no part. Never equal to null.
    bool IsEqual(const IndexItemInfo* rhs);

    std::string mFilePathName;  // relative to the index file's folder, "/" separated
    std::string mFileVersion;   // compared as text
    std::string mFileMD5;       // 32 lower-case hexadecimal digits, compared as text
    std::string mCrcFile;       // kept and written back, never checked
    int64_t mFileSize = 0;
    int32_t TryTime = 0;  // download attempts in this run; not part of the line
};

}  // namespace client
