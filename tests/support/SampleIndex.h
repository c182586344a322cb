#pragma once
// The index files of the sample package (data/): one per data folder the launch copies and
// updates, listing every file below it with its version, MD5, CRC and size.
#include <map>
#include <string>

namespace testsupport {

// Index file path (relative to the package folder) -> its text, for each of the folders
// "Configs", "qvn_scripts", "templates" and "AssetBundles" that the package has.
std::map<std::string, std::string> MakeSampleIndexFiles(const std::string& packageFolder);
// Writes them into the package folder.
void WriteSampleIndexFiles(const std::string& packageFolder);

}  // namespace testsupport
