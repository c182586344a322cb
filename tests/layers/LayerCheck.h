#pragma once
// The layer rule over a source tree. The layer table of docs/layers.md names each library, the
// folders of src/ it holds (a folder holds its sub-folders, unless the table gives a sub-folder
// to another library) and the libraries it links to. The check reads that table, the libraries
// that src/CMakeLists.txt builds and links, every `#include "..."` under src/ and the hooks the
// sources declare, and reports:
//   - a library that the table and src/CMakeLists.txt do not both know, or a folder that they
//     put into different libraries, or that no library builds;
//   - a link the table does not list, and a link the table lists that src/CMakeLists.txt lacks;
//   - a cycle in the link graph;
//   - an include of a header of a library that is not below the includer's (not reached by its
//     links, directly or through others);
//   - a hook (`static inline ...Hook sName{"..."}`) that docs/layers.md does not list;
//   - inside a layer, by the floor tables of the page's section "Floors inside a layer" (one
//     "### <folder>" each, a table `| floor | folders |`, top first, the folders named below the
//     heading's folder, "." for its own files): an include between two of the folder's parts whose
//     includer is not on a floor strictly above the header's; a part of the folder on no floor; a
//     floor naming a folder that holds no sources.
// Each problem names the file and line and the rule it breaks.
#include <filesystem>
#include <string>
#include <vector>

namespace layercheck {

struct SourceFile {
    std::string path;  // relative to the tree's root, with '/': "src/config/TextManager.cpp"
    std::string text;
};

struct Problem {
    std::string where;  // "src/config/TextManager.cpp:12", "src/CMakeLists.txt:20", "src/net"
    std::string what;
};

struct Result {
    std::vector<Problem> problems;
    std::vector<std::string> libraries;  // as the table lists them
    std::vector<std::string> floorTables;  // the folders whose floors the page orders
    size_t includesChecked = 0;
};

// The sources under src/ (.h, .hpp, .cpp), src/CMakeLists.txt and docs/layers.md.
std::vector<SourceFile> ReadTree(const std::filesystem::path& root);
Result Check(const std::vector<SourceFile>& files);
std::string Format(const Problem& problem);

}  // namespace layercheck
