/*
 * Turns index lines into records and back: Load trims a line, cuts it with SplitIndexLine and
 * stores the first five fields, GetString joins those with single spaces, and IsEqual tells
 * whether two records describe the same file.
 */
#include "config/launch/IndexItemInfo.h"

#include <vector>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"

namespace client {

std::vector<std::string_view> SplitIndexLine(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t sep = line.find_first_of(" \t", start);
        fields.push_back(line.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
        if (sep == std::string_view::npos) break;
        // Steps past one separator only, so "a", two blanks and "b" give "a", "" and "b". A line
        // that ends in a separator gets a last empty field, and an empty line gives one empty
        // field.
        start = sep + 1;
    }
    return fields;
}

IndexItemInfo::IndexItemInfo() { HOTFIX_CTOR(IndexItemInfo, 0); }

bool IndexItemInfo::Load(const std::string& str) {
    HOTFIX_FN(IndexItemInfo, Load, 0, str);
    if (str.empty()) return false;
    std::string_view line = strings::TrimView(str, Constant::TrimChars);
    if (line.empty()) return false;
    const std::vector<std::string_view> fields = SplitIndexLine(line);
    if (fields.size() < 5) return false;
    mFilePathName = std::string(fields[0]);
    mFileVersion = std::string(fields[1]);
    mFileMD5 = std::string(fields[2]);
    mCrcFile = std::string(fields[3]);
    // An empty size field is no number either (the conversion itself takes "" for 0 silently).
    if (fields[4].empty()) Log::LogError("Failed to convert to long: ");
    mFileSize = Global::ToLong(std::string(fields[4]));
    return true;
}

std::string IndexItemInfo::GetString() {
    HOTFIX_FN(IndexItemInfo, GetString, 0);
    // An empty middle field leaves two spaces in a row here, which Load splits back into the same
    // empty field. Tabs of the loaded line come back as spaces.
    return mFilePathName + " " + mFileVersion + " " + mFileMD5 + " " + mCrcFile + " " + std::to_string(mFileSize) + "\r\n";
}

bool IndexItemInfo::IsEqual(const IndexItemInfo* rhs) {
    HOTFIX_FN(IndexItemInfo, IsEqual, 0, rhs);
    if (rhs == this) return true;
    if (!rhs) return false;
    return mFilePathName == rhs->mFilePathName && mFileVersion == rhs->mFileVersion && mFileMD5 == rhs->mFileMD5 &&
           mFileSize == rhs->mFileSize;
}

}  // namespace client
