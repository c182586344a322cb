/*
 * Compares the layering written down in docs/layers.md with what src/CMakeLists.txt builds and
 * what the sources include and declare. ReadTree loads a tree into a list of path and text, and
 * Check works on that list alone without touching the disk. Check first parses the page's layer
 * table and the build's targets and links, then derives which libraries each one may use and which
 * library owns each folder; the include checks rest on both results. Disagreements are collected
 * as problems, and only a missing page, build file or layer table ends the check early.
 */
#include "layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace layercheck {

namespace fs = std::filesystem;

namespace {

// Both constants are compared with SourceFile paths, so they must be spelled as ReadTree stores
// them: relative to the root, with forward slashes.
const std::string kDocs = "docs/layers.md";
const std::string kCMake = "src/CMakeLists.txt";

// Entry k is line k + 1 of the text, which is how the callers get the line numbers they report. A
// carriage return at the end is dropped, so files with Windows line ends match the same patterns.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Whether `folder` is `root` or lies below it.
bool Within(const std::string& folder, const std::string& root) {
    // The added slash keeps siblings with a common beginning apart: src/configs starts with
    // src/config but not with src/config/.
    return folder == root || StartsWith(folder, root + "/");
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Where(const std::string& file, int line) { return file + ":" + std::to_string(line); }

std::string Join(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

// ---------------------------------------------------------------- the layer table

struct TableRow {
    std::string library;
    std::vector<std::string> folders;
    std::vector<std::string> links;
    // Counted from 1, in the page, for the problem's location.
    int line = 0;
};

// Text outside the backticks is ignored, so a cell holding only a dash or a remark gives an empty
// list.
std::vector<std::string> Backticked(const std::string& cell) {
    std::vector<std::string> out;
    static const std::regex tick("`([^`]+)`");
    for (std::sregex_iterator it(cell.begin(), cell.end(), tick), end; it != end; ++it) out.push_back((*it)[1]);
    return out;
}

// "| library | folders | links |" gives four cells: an empty one, then the three columns. The
// closing bar adds none, because getline finds nothing after it.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
    return cells;  // cells[0] is what comes before the first '|'
}

// The first table of the page whose first column is "library".
std::vector<TableRow> ReadTable(const std::string& text, bool& found) {
    std::vector<TableRow> rows;
    std::vector<std::string> lines = Lines(text);
    // Kept apart from the rows so that the caller can tell a page without the table from a table
    // that has no rows.
    found = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!StartsWith(Trim(lines[i]), "|")) continue;
        std::vector<std::string> head = Cells(Trim(lines[i]));
        // Three columns need four cells, since cell 0 is the empty text before the first bar.
        if (head.size() < 4 || head[1] != "library") continue;
        found = true;
        // Starts two lines down to pass the heading row and the dashes under it, and ends at the
        // first line that does not begin with a bar.
        for (size_t j = i + 2; j < lines.size() && StartsWith(Trim(lines[j]), "|"); ++j) {
            std::vector<std::string> cells = Cells(Trim(lines[j]));
            if (cells.size() < 4) continue;
            TableRow row;
            std::vector<std::string> names = Backticked(cells[1]);
            // The name may stand with or without backticks; if several are quoted, the first one
            // counts.
            row.library = names.empty() ? cells[1] : names.front();
            static const std::regex folder("src/[A-Za-z0-9_/]+");
            // Folders are found by their src/ beginning, not by backticks, so remarks in the cell
            // do no harm. A name ends at the first character outside the pattern, such as a hyphen
            // or a dot.
            for (std::sregex_iterator it(cells[2].begin(), cells[2].end(), folder), end; it != end; ++it) {
                std::string f = it->str();
                while (!f.empty() && f.back() == '/') f.pop_back();
                row.folders.push_back(f);
            }
            row.links = Backticked(cells[3]);
            row.line = static_cast<int>(j) + 1;
            rows.push_back(row);
        }
        break;
    }
    return rows;
}

// ---------------------------------------------------------------- src/CMakeLists.txt

struct Command {
    std::string name;
    std::vector<std::string> args;
    // The line on which the command's name stands, even when its arguments run over several lines.
    int line = 0;
};

// Reads just enough of the CMake language for this check: a word followed by a parenthesis is a
// command, and its arguments are split at white space. Variables and conditions are not evaluated,
// so commands in every branch of an if() are returned.
std::vector<Command> ReadCommands(const std::string& text) {
    // Comments out first, keeping the line breaks.
    std::string code;
    // Quotes are followed so that a # inside a string does not start a comment.
    bool quoted = false, comment = false;
    for (char c : text) {
        // Line breaks are copied even at the end of a comment; the second pass counts them to
        // number the commands.
        if (c == '\n') {
            comment = false;
            code += c;
            continue;
        }
        if (comment) continue;
        if (c == '"') quoted = !quoted;
        if (c == '#' && !quoted) {
            comment = true;
            continue;
        }
        code += c;
    }
    std::vector<Command> commands;
    int line = 1;
    size_t i = 0;
    while (i < code.size()) {
        char c = code[i];
        if (c == '\n') {
            ++line;
            ++i;
            continue;
        }
        if (!(std::isalpha(static_cast<unsigned char>(c)) || c == '_')) {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < code.size() && (std::isalnum(static_cast<unsigned char>(code[i])) || code[i] == '_')) ++i;
        Command command{code.substr(start, i - start), {}, line};
        while (i < code.size() && (code[i] == ' ' || code[i] == '\t')) ++i;
        // A word with no parenthesis after it is not a command. The index already stands behind
        // the word, so the outer loop carries on from there.
        if (i >= code.size() || code[i] != '(') continue;
        ++i;
        // Nested parentheses stay in the arguments and only the one that brings the depth to 0
        // ends the command: if(NOT (A AND B)) gives NOT, (A, AND, B).
        int depth = 1;
        std::string arg;
        bool inQuote = false;
        // Empty text is not stored, so a run of spaces or line breaks between two arguments adds
        // nothing.
        auto flush = [&] {
            if (!arg.empty()) command.args.push_back(arg);
            arg.clear();
        };
        for (; i < code.size() && depth > 0; ++i) {
            char a = code[i];
            if (a == '\n') ++line;
            // The quotes themselves are dropped, while spaces and parentheses between them become
            // part of the argument.
            if (a == '"') {
                inQuote = !inQuote;
                continue;
            }
            if (!inQuote && a == '(') ++depth;
            // Leaves the index on the closing parenthesis, which is stepped over after the loop.
            if (!inQuote && a == ')' && --depth == 0) break;
            if (!inQuote && std::isspace(static_cast<unsigned char>(a))) {
                flush();
                continue;
            }
            arg += a;
        }
        // The last argument usually touches the closing parenthesis, so no white space has stored
        // it yet.
        flush();
        if (i < code.size()) ++i;  // the closing parenthesis
        commands.push_back(std::move(command));
    }
    return commands;
}

struct Target {
    std::string name;
    std::vector<std::string> dirs;      // "src/config"
    std::vector<std::string> excludes;  // "src/config/tables"
    // True when the folders are taken with everything below them, as for qvn_layer; false when
    // only the folders of the listed .cpp files themselves count.
    bool recursive = true;
    int line = 0;
};

struct Link {
    std::string from, to;
    int line = 0;
};

// What the check needs from the build file. Every end of a link is the name of one of the targets,
// because ReadBuild drops the others.
struct BuildGraph {
    std::vector<Target> targets;
    std::vector<Link> links;  // between targets of this file only
    bool Knows(const std::string& name) const {
        return std::any_of(targets.begin(), targets.end(), [&](const Target& t) { return t.name == name; });
    }
};

// "app/main.cpp", "${PROJECT_SOURCE_DIR}/src/app/main.cpp" -> "src/app"
std::string SourceFolder(const std::string& file) {
    std::string f = file;
    size_t at = f.find("/src/");
    if (at != std::string::npos) f = f.substr(at + 5);
    return "src/" + FolderOf("/" + f).substr(1);
}

BuildGraph ReadBuild(const std::string& text) {
    BuildGraph graph;
    // Links wait here until every target has been read, because a command may name a library that
    // is declared further down.
    std::vector<std::pair<Command, std::vector<std::string>>> linkCommands;
    for (const Command& c : ReadCommands(text)) {
        if (c.args.empty()) continue;
        if (c.name == "qvn_layer") {
            Target t{c.args[0], {}, {}, true, c.line};
            // The latest keyword decides where the following arguments go. For qvn_layer(ui DIRS
            // ui EXCLUDE ui/x DEPS core) the folder is src/ui, the excluded one src/ui/x, and ui
            // links to core. Arguments before the first keyword are ignored.
            std::string section;
            for (size_t k = 1; k < c.args.size(); ++k) {
                const std::string& a = c.args[k];
                if (a == "DIRS" || a == "EXCLUDE" || a == "DEPS") {
                    section = a;
                } else if (section == "DIRS") {
                    t.dirs.push_back("src/" + a);
                } else if (section == "EXCLUDE") {
                    t.excludes.push_back("src/" + a);
                } else if (section == "DEPS") {
                    // Stored like a target_link_libraries command with one library; the copied
                    // command supplies the name of the linking target and the line.
                    linkCommands.push_back({c, {a}});
                }
            }
            graph.targets.push_back(t);
        } else if (c.name == "add_executable" || c.name == "add_library") {
            Target t{c.args[0], {}, {}, false, c.line};
            for (size_t k = 1; k < c.args.size(); ++k) {
                const std::string& a = c.args[k];
                // Such a target gets no source folders but is still recorded, so it has to appear
                // in the layer table like the others.
                if (a == "INTERFACE" || a == "ALIAS" || a == "IMPORTED") break;
                // Only .cpp arguments tell a folder; words such as STATIC and headers are passed
                // over.
                if (a.size() > 4 && a.compare(a.size() - 4, 4, ".cpp") == 0) {
                    std::string folder = SourceFolder(a);
                    if (std::find(t.dirs.begin(), t.dirs.end(), folder) == t.dirs.end()) t.dirs.push_back(folder);
                }
            }
            graph.targets.push_back(t);
        } else if (c.name == "target_link_libraries") {
            std::vector<std::string> deps;
            for (size_t k = 1; k < c.args.size(); ++k) {
                const std::string& a = c.args[k];
                // Visibility makes no difference here: a private link counts against the layers as
                // much as a public one.
                if (a == "PUBLIC" || a == "PRIVATE" || a == "INTERFACE" || a == "LINK_PUBLIC" || a == "LINK_PRIVATE")
                    continue;
                deps.push_back(a);
            }
            linkCommands.push_back({c, deps});
        }
    }
    // Names that are not targets of this file, such as system libraries, fall out here, so the
    // table need not list them.
    for (const auto& [command, deps] : linkCommands) {
        const std::string& from = command.args[0];
        for (const std::string& dep : deps)
            if (graph.Knows(dep) && graph.Knows(from)) graph.links.push_back({from, dep, command.line});
    }
    return graph;
}

// The library whose folders hold `folder`; the most specific folder decides.
template <class Candidates>
std::string Owner(const std::string& folder, const Candidates& candidates) {
    // For src/ui/tween/x both src/ui and src/ui/tween match, and the longer root wins. If the same
    // root is listed twice, the later entry wins. The result is empty when no root holds the
    // folder.
    std::string best;
    size_t bestLength = 0;
    for (const auto& [root, library] : candidates) {
        if (Within(folder, root) && root.size() >= bestLength) {
            best = library;
            bestLength = root.size();
        }
    }
    return best;
}

// Answers for the build what Owner answers for the table, with the same rule that the longest
// folder wins. It stands apart because a target may take its folders without their subfolders and
// may exclude some.
std::string BuiltInto(const std::string& folder, const BuildGraph& graph) {
    std::string best;
    size_t bestLength = 0;
    for (const Target& t : graph.targets) {
        for (const std::string& dir : t.dirs) {
            bool holds = t.recursive ? Within(folder, dir) : folder == dir;
            // An excluded folder is closed to all folders of this target, so that another target
            // can build it.
            for (const std::string& ex : t.excludes) holds = holds && !Within(folder, ex);
            if (holds && dir.size() >= bestLength) {
                best = t.name;
                bestLength = dir.size();
            }
        }
    }
    return best;
}

// ---------------------------------------------------------------- hooks

struct HookDecl {
    std::string name;  // "GameCore::sLoginNameHook"
    std::string file;
    int line = 0;
};

// The text with its comments and the insides of its string and character literals blanked out
// (line breaks kept), so that what is left is code.
std::string CodeOnly(const std::string& text) {
    // Each character is replaced by one space at most and none is removed, so a position or line
    // in the result is the same one in the original text.
    std::string code = text;
    enum { Code, Line, Block, String, Char } mode = Code;
    for (size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        char next = i + 1 < code.size() ? code[i + 1] : '\0';
        switch (mode) {
            case Code:
                // Only the first slash is blanked here; the second is blanked on the next turn,
                // already in Line mode. The quotes of a literal are left standing, because the
                // hook pattern looks for the opening one.
                if (c == '/' && next == '/') mode = Line, code[i] = ' ';
                else if (c == '/' && next == '*') mode = Block, code[i] = ' ';
                else if (c == '"') mode = String;
                else if (c == '\'') mode = Char;
                break;
            case Line:
                if (c == '\n') mode = Code;
                else code[i] = ' ';
                break;
            case Block:
                if (c == '*' && next == '/') {
                    code[i] = code[i + 1] = ' ';
                    ++i;
                    mode = Code;
                } else if (c != '\n') {
                    code[i] = ' ';
                }
                break;
            case String:
            case Char:
                // An escaped character is blanked together with its backslash, so that \" does not
                // end the string.
                if (c == '\\' && next != '\n') {
                    code[i] = code[i + 1] = ' ';
                    ++i;
                } else if ((mode == String && c == '"') || (mode == Char && c == '\'')) {
                    mode = Code;
                } else if (c != '\n') {
                    code[i] = ' ';
                }
                break;
        }
    }
    return code;
}

// Finds the hooks by pattern and names each after the class around it, which it learns by
// following the braces from the start of the file up to the match.
std::vector<HookDecl> DeclaredHooks(const SourceFile& file) {
    std::vector<HookDecl> hooks;
    // Matches a declaration such as static inline Hook<Sig> sLoginNameHook{"...". The type may
    // hold only word characters, colons and angle brackets; one with a space or a comma in it is
    // not recognised.
    static const std::regex decl(R"(static\s+inline\s+[\w:<>]+\s+(s\w*Hook)\s*\{\s*")");
    static const std::regex head(R"(\b(class|struct)\s+(\w+)[^;]*$)");
    const std::string code = CodeOnly(file.text);
    // The classes whose bodies enclose each point: one entry per open brace, the class's name
    // for a class body, "" for any other block.
    std::vector<std::string> open;
    // The text since the last brace or semicolon; at an opening brace it is what introduces the
    // block.
    std::string statement;
    // Carried over from match to match: matches come in text order, so every character is looked
    // at once and the open braces stay right.
    size_t at = 0;
    for (std::sregex_iterator it(code.begin(), code.end(), decl), end; it != end; ++it) {
        const size_t position = static_cast<size_t>(it->position());
        for (; at < position; ++at) {
            char c = code[at];
            if (c == '{') {
                std::smatch m;
                // An enum class also matches the pattern but cannot own a hook, so it is entered
                // as an unnamed block.
                bool isClass = std::regex_search(statement, m, head) && statement.find("enum") == std::string::npos;
                // Blocks without a name are entered too; otherwise their closing brace would
                // remove the surrounding class.
                open.push_back(isClass ? m[2].str() : std::string());
                statement.clear();
            } else if (c == '}') {
                if (!open.empty()) open.pop_back();
                statement.clear();
            } else if (c == ';') {
                statement.clear();
            } else {
                statement += c;
            }
        }
        std::string owner;
        // Goes from the innermost block outwards and takes the first name. A hook in Inner, itself
        // within Outer, is therefore called Inner::sXHook, and the page has to list it in that
        // form.
        for (auto name = open.rbegin(); name != open.rend() && owner.empty(); ++name) owner = *name;
        int line = static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(position), '\n')) + 1;
        hooks.push_back({owner + "::" + (*it)[1].str(), file.path, line});
    }
    return hooks;
}

// ---------------------------------------------------------------- floors inside a layer

const std::string kFloorsSection = "## Floors inside a layer";

struct FloorRow {
    std::string floor;
    std::vector<std::string> folders;  // names below the heading's folder; "." for its own files
    int line = 0;
};

// A table can be left without rows when its heading has none under it; Check then reports each
// part of the folder as being on no floor.
struct FloorTable {
    std::string folder;  // "src/ui"
    int line = 0;        // of its heading
    std::vector<FloorRow> rows;  // top first
};

// The sub-sections "### <folder>" of the section "## Floors inside a layer", each with the first
// table under it whose first column is "floor".
std::vector<FloorTable> ReadFloorTables(const std::string& text) {
    std::vector<FloorTable> tables;
    std::vector<std::string> lines = Lines(text);
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trim(lines[i]);
        // Any heading of the second level ends the section unless it is the section's own. A "###"
        // heading does not match, as its third character is not a space.
        if (StartsWith(line, "## ") || line == "##") {
            inSection = line == kFloorsSection;
            continue;
        }
        if (!inSection) continue;
        if (StartsWith(line, "### ")) {
            std::string folder = Trim(line.substr(4));
            // The heading may be written as `src/ui/`; backticks and closing slashes go, leaving
            // src/ui, the form in which the paths are compared.
            folder.erase(std::remove(folder.begin(), folder.end(), '`'), folder.end());
            while (!folder.empty() && folder.back() == '/') folder.pop_back();
            tables.push_back({folder, static_cast<int>(i) + 1, {}});
            continue;
        }
        // Skips lines before the first folder heading, ordinary text, and further tables once the
        // current folder has its rows.
        if (tables.empty() || !tables.back().rows.empty() || !StartsWith(line, "|")) continue;
        std::vector<std::string> head = Cells(line);
        if (head.size() < 3 || head[1] != "floor") continue;
        for (size_t j = i + 2; j < lines.size() && StartsWith(Trim(lines[j]), "|"); ++j) {
            std::vector<std::string> cells = Cells(Trim(lines[j]));
            if (cells.size() < 3) continue;
            FloorRow row;
            row.floor = cells[1];
            row.floor.erase(std::remove(row.floor.begin(), row.floor.end(), '`'), row.floor.end());
            std::istringstream names(cells[2]);
            std::string name;
            while (std::getline(names, name, ',')) {
                // The cell is a list separated by commas, so "`a/`, `b`" gives a and b. A lone "."
                // passes unchanged.
                name.erase(std::remove(name.begin(), name.end(), '`'), name.end());
                name = Trim(name);
                while (name.size() > 1 && name.back() == '/') name.pop_back();
                if (!name.empty()) row.folders.push_back(name);
            }
            row.line = static_cast<int>(j) + 1;
            tables.back().rows.push_back(row);
            // Moves the outer loop past the rows already read.
            i = j;
        }
    }
    return tables;
}

// The first path component of `path` below `folder` ("." for a file directly in it); empty when
// the path is not below the folder.
std::string PartBelow(const std::string& path, const std::string& folder) {
    // With the folder src/ui, src/ui/tween/A.cpp gives tween and src/ui/A.cpp gives ".". Deeper
    // folders count as part of the first one below the heading's folder.
    if (!StartsWith(path, folder + "/")) return {};
    std::string rest = path.substr(folder.size() + 1);
    size_t slash = rest.find('/');
    return slash == std::string::npos ? std::string(".") : rest.substr(0, slash);
}

// The way back from PartBelow's answer to a full path, for the messages.
std::string FloorFolder(const std::string& folder, const std::string& part) {
    return part == "." ? folder : folder + "/" + part;
}

}  // namespace

// Loads the sources below src/ and the two files that Check needs by name. A root without a src
// folder makes the directory iterator throw.
std::vector<SourceFile> ReadTree(const fs::path& root) {
    std::vector<SourceFile> files;
    auto read = [&](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // generic_string() writes forward slashes on every platform, which all the comparisons
        // with "src/" depend on.
        files.push_back({fs::relative(path, root).generic_string(), text.str()});
    };
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (ext == ".h" || ext == ".hpp" || ext == ".cpp") read(entry.path());
    }
    // A missing one is left out quietly here; Check reports it.
    for (const char* extra : {"src/CMakeLists.txt", "docs/layers.md"})
        if (fs::exists(root / extra)) read(root / extra);
    // The directory iterator promises no order, so sorting keeps the order of the problems the
    // same from run to run.
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

Result Check(const std::vector<SourceFile>& files) {
    Result result;
    auto problem = [&](std::string where, std::string what) { result.problems.push_back({std::move(where), std::move(what)}); };

    std::map<std::string, const SourceFile*> byPath;
    // The pointers refer to the caller's list, which stays unchanged for the whole check.
    for (const SourceFile& f : files) byPath[f.path] = &f;
    auto docs = byPath.find(kDocs);
    auto cmake = byPath.find(kCMake);
    if (docs == byPath.end() || cmake == byPath.end()) {
        problem(docs == byPath.end() ? kDocs : kCMake, "missing: the layer check reads the layer table and the build");
        return result;
    }

    // The table: libraries, their folders and links.
    bool found = false;
    std::vector<TableRow> table = ReadTable(docs->second->text, found);
    if (!found) {
        problem(kDocs, "no layer table (a table whose first column is \"library\")");
        return result;
    }
    // Points into the table, so no row may be added to it after this. If two rows name one
    // library, the later one is used here.
    std::map<std::string, const TableRow*> rowOf;
    std::vector<std::pair<std::string, std::string>> tableFolders;
    for (const TableRow& row : table) {
        result.libraries.push_back(row.library);
        rowOf[row.library] = &row;
        for (const std::string& f : row.folders) tableFolders.emplace_back(f, row.library);
    }
    // What each library may use: its links, and theirs.
    std::map<std::string, std::set<std::string>> below;
    // If ui lists core and core lists engine, below[ui] becomes {core, engine}: an include may
    // reach through a link to what lies under it.
    for (const TableRow& row : table) {
        std::set<std::string>& reach = below[row.library];
        std::vector<std::string> queue(row.links.begin(), row.links.end());
        // Runs by index because the queue grows inside the loop, which would invalidate iterators.
        for (size_t k = 0; k < queue.size(); ++k) {
            // A library already reached is not followed again, which also ends the loop when the
            // table itself contains a circle.
            if (!reach.insert(queue[k]).second) continue;
            auto next = rowOf.find(queue[k]);
            if (next != rowOf.end()) queue.insert(queue.end(), next->second->links.begin(), next->second->links.end());
        }
    }

    // The build: its libraries must be the table's, with the same links.
    BuildGraph build = ReadBuild(cmake->second->text);
    for (const TableRow& row : table)
        if (!build.Knows(row.library))
            problem(Where(kDocs, row.line), "`" + row.library + "` is not a library of " + kCMake);
    for (const Target& t : build.targets)
        if (!rowOf.count(t.name))
            problem(Where(kCMake, t.line), t.name + " is not in the layer table of " + kDocs);
    std::set<std::pair<std::string, std::string>> built;
    for (const Link& link : build.links) {
        // Recorded before anything is skipped, because the loop over the table's links below needs
        // every link the build makes.
        built.insert({link.from, link.to});
        auto row = rowOf.find(link.from);
        // An end without a row has already been reported as missing from the table; a second
        // problem would add nothing.
        if (row == rowOf.end() || !rowOf.count(link.to)) continue;
        const std::vector<std::string>& listed = row->second->links;
        if (std::find(listed.begin(), listed.end(), link.to) != listed.end()) continue;
        // The target being able to reach the source by the table means that this link points
        // upwards, which the message then says.
        bool back = below[link.to].count(link.from) != 0;
        problem(Where(kCMake, link.line), link.from + " links to " + link.to + ", which " + kDocs +
                                              " does not list among the links of " + link.from +
                                              (back ? " (" + link.to + " sits above it: a link back up)" : ""));
    }
    // The opposite direction: a link on the page that the build does not make. Libraries the build
    // does not know are skipped, since they were reported above.
    for (const TableRow& row : table)
        for (const std::string& to : row.links)
            if (build.Knows(row.library) && !built.count({row.library, to}))
                problem(Where(kDocs, row.line), kDocs + " lists the link " + row.library + " -> " + to + ", which " +
                                                    kCMake + " does not make");

    // No cycle in the links the build makes: one problem per group of libraries that reach each
    // other, at a link of the group that the table does not list (else its first link), with
    // the shortest cycle through that link.
    {
        std::map<std::string, std::vector<std::string>> out;
        for (const Link& link : build.links) out[link.from].push_back(link.to);
        // A breadth-first search, so the recorded steps form a shortest path. The start is not
        // entered at first: finding it in the result means that some path leads back to it.
        auto reachable = [&](const std::string& from) {
            std::map<std::string, std::string> previous;  // node -> the node it was reached from
            std::vector<std::string> queue{from};
            for (size_t k = 0; k < queue.size(); ++k)
                for (const std::string& next : out[queue[k]])
                    if (!previous.count(next)) {
                        previous[next] = queue[k];
                        queue.push_back(next);
                    }
            return previous;
        };
        std::map<std::string, std::map<std::string, std::string>> reach;
        for (const Target& t : build.targets) reach[t.name] = reachable(t.name);
        std::set<std::string> grouped;
        for (const Target& t : build.targets) {
            // Skips a library that no path leads back to, and one whose group has already been
            // reported.
            if (grouped.count(t.name) || !reach[t.name].count(t.name)) continue;
            // Reaching each other both ways is what puts libraries in one group; one that is
            // merely reachable from the circle stays out.
            std::set<std::string> group;
            for (const auto& [other, via] : reach[t.name])
                if (reach[other].count(t.name)) group.insert(other);
            grouped.insert(group.begin(), group.end());
            // Cannot stay null: the library lies on a circle, and every link of that circle has
            // both ends in the group.
            const Link* chosen = nullptr;
            for (const Link& link : build.links) {
                if (!group.count(link.from) || !group.count(link.to)) continue;
                auto row = rowOf.find(link.from);
                bool listed = row != rowOf.end() && std::find(row->second->links.begin(), row->second->links.end(),
                                                              link.to) != row->second->links.end();
                // A link that the page does not list is the likelier one to remove, so the first
                // of these ends the search; a listed link is kept only as a fallback.
                if (!listed) {
                    chosen = &link;
                    break;
                }
                if (!chosen) chosen = &link;
            }
            // The way back from the link's end to its start.
            std::map<std::string, std::string> previous = reachable(chosen->to);
            std::vector<std::string> back{chosen->from};
            // Walks from the link's start back to its end. For a link a -> b with the way back b
            // -> c -> a, the list becomes a, c, b; reversed behind the leading a it reads a -> b
            // -> c -> a. A library linked to itself gives a -> a.
            for (std::string at = chosen->from; at != chosen->to; at = previous[at]) back.push_back(previous[at]);
            std::vector<std::string> cycle{chosen->from};
            cycle.insert(cycle.end(), back.rbegin(), back.rend());
            problem(Where(kCMake, chosen->line),
                    "a link cycle: " + Join(cycle, " -> ") + " (every library links only to libraries below it)");
        }
    }

    // Every folder of sources belongs to the same library in the table and in the build.
    std::map<std::string, std::string> folderLibrary;
    for (const SourceFile& f : files) {
        if (!StartsWith(f.path, "src/") || f.path == kCMake) continue;
        std::string folder = FolderOf(f.path);
        // One verdict for each folder, so a folder with many files does not repeat its problem.
        if (folderLibrary.count(folder)) continue;
        std::string listed = Owner(folder, tableFolders);
        std::string builtInto = BuiltInto(folder, build);
        // The table's answer is kept even when the build disagrees, so the include check below
        // goes by the page.
        folderLibrary[folder] = listed;
        if (listed.empty())
            problem(folder, "no library of the layer table of " + kDocs + " holds this folder");
        else if (builtInto.empty())
            problem(folder, "no library of " + kCMake + " builds this folder (" + kDocs + " puts it in " + listed + ")");
        else if (listed != builtInto)
            problem(folder, kDocs + " puts this folder in " + listed + ", but " + kCMake + " builds it into " + builtInto);
    }
    // Uses the folder verdicts from above and asks the table directly for a folder that has none.
    auto libraryOf = [&](const std::string& path) {
        auto it = folderLibrary.find(FolderOf(path));
        return it == folderLibrary.end() ? Owner(FolderOf(path), tableFolders) : it->second;
    };

    // Every include reaches down, never up or sideways.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const SourceFile& f : files) {
        if (!StartsWith(f.path, "src/") || f.path == kCMake) continue;
        const std::string from = libraryOf(f.path);
        std::vector<std::string> lines = Lines(f.text);
        for (size_t i = 0; i < lines.size(); ++i) {
            std::smatch m;
            if (!std::regex_search(lines[i], m, include)) continue;
            std::string target = m[1];
            // The name is tried from src/ first, then from the including file's folder:
            // "../core/A.h" in src/ui/B.cpp becomes src/ui/../core/A.h and, normalised,
            // src/core/A.h.
            std::string resolved = "src/" + target;
            if (!byPath.count(resolved)) {
                resolved = fs::path(FolderOf(f.path) + "/" + target).lexically_normal().generic_string();
                if (!byPath.count(resolved)) continue;  // not a header of this tree
            }
            // Counts every include that leads to a file of the list, also those inside one
            // library.
            ++result.includesChecked;
            const std::string to = libraryOf(resolved);
            // A file without a library was reported with its folder, so it is passed over here.
            // Otherwise the target must be the same library or one that the table's links reach.
            if (from.empty() || to.empty() || from == to || below[from].count(to)) continue;
            problem(Where(f.path, static_cast<int>(i) + 1),
                    "#include \"" + target + "\": " + from + " (" + FolderOf(f.path) + ") may not include " + to + " (" +
                        FolderOf(resolved) + "): " + to + " is not below " + from + " in the layer table of " + kDocs);
        }
    }

    // Inside a layer: folders include only the folders on floors below their own.
    for (const FloorTable& floors : ReadFloorTables(docs->second->text)) {
        const std::string& root = floors.folder;
        result.floorTables.push_back(root);
        const std::string rule = "the floor table of " + root + " in " + kDocs;
        // The parts below the heading's folder that hold sources.
        std::set<std::string> parts;
        for (const SourceFile& f : files)
            if (f.path != kCMake && StartsWith(f.path, "src/")) {
                std::string part = PartBelow(f.path, root);
                if (!part.empty()) parts.insert(part);
            }
        // Without this, a heading left behind for a moved or deleted folder would check nothing
        // and go unnoticed.
        if (parts.empty()) {
            problem(Where(kDocs, floors.line), root + " holds no sources: " + rule + " orders nothing");
            continue;
        }
        // The row index serves as the height: 0 is the top floor, and larger numbers lie lower.
        std::map<std::string, size_t> rowOfPart;
        for (size_t r = 0; r < floors.rows.size(); ++r) {
            const FloorRow& row = floors.rows[r];
            for (const std::string& name : row.folders) {
                // "." is accepted even if the folder has no files of its own; any other name must
                // be a folder that holds sources.
                if (name != "." && !parts.count(name)) {
                    problem(Where(kDocs, row.line), "the floor \"" + row.floor + "\" names " + FloorFolder(root, name) +
                                                        ", which is not a folder of sources in " + root);
                } else if (!rowOfPart.emplace(name, r).second) {
                    problem(Where(kDocs, row.line), FloorFolder(root, name) + " is on two floors of " + rule);
                }
            }
        }
        // The reverse of the loop above: a new folder has to be given a floor before the check
        // passes.
        for (const std::string& part : parts)
            if (!rowOfPart.count(part))
                problem(FloorFolder(root, part), "no floor: " + rule + " puts this folder on none of its rows" +
                                                     (part == "." ? " (\".\" stands for the folder's own files)" : ""));
        for (const SourceFile& f : files) {
            // The build file lies in src/ too and would count as a part if a table were headed
            // src, so it is left out.
            const std::string fromPart = f.path == kCMake ? std::string() : PartBelow(f.path, root);
            if (fromPart.empty()) continue;
            std::vector<std::string> lines = Lines(f.text);
            for (size_t i = 0; i < lines.size(); ++i) {
                std::smatch m;
                if (!std::regex_search(lines[i], m, include)) continue;
                std::string target = m[1];
                std::string resolved = "src/" + target;
                if (!byPath.count(resolved)) {
                    resolved = fs::path(FolderOf(f.path) + "/" + target).lexically_normal().generic_string();
                    if (!byPath.count(resolved)) continue;
                }
                const std::string toPart = PartBelow(resolved, root);
                // Includes that leave the folder are a matter for the library check, and those
                // within one part are free.
                if (toPart.empty() || toPart == fromPart) continue;
                auto from = rowOfPart.find(fromPart);
                auto to = rowOfPart.find(toPart);
                if (from == rowOfPart.end() || to == rowOfPart.end()) continue;  // reported as no floor
                // A file on row 0 may include row 2, or any other lower row, without a link being
                // listed. From row 2 to row 0, or within one row, the include is reported.
                if (from->second < to->second) continue;
                const FloorRow& fromRow = floors.rows[from->second];
                const FloorRow& toRow = floors.rows[to->second];
                const std::string head = "#include \"" + target + "\": " + FloorFolder(root, fromPart) + " (floor \"" +
                                         fromRow.floor + "\") may not include " + FloorFolder(root, toPart);
                // Both cases are breaches, but they need different words: neighbours on one floor,
                // or a folder higher up.
                if (from->second == to->second)
                    problem(Where(f.path, static_cast<int>(i) + 1),
                            head + ": folders on one floor may not include each other (" + rule + ")");
                else
                    problem(Where(f.path, static_cast<int>(i) + 1),
                            head + " (floor \"" + toRow.floor + "\"), which is above it in " + rule);
            }
        }
    }

    // The hooks the sources declare are the hooks the page lists.
    std::set<std::string> declared;
    for (const SourceFile& f : files) {
        if (!StartsWith(f.path, "src/") || f.path == kCMake) continue;
        for (const HookDecl& hook : DeclaredHooks(f)) {
            declared.insert(hook.name);
            // The backticks are part of the search, so a longer name that contains this one does
            // not count as listing it.
            if (docs->second->text.find("`" + hook.name + "`") == std::string::npos)
                problem(Where(hook.file, hook.line), "the hook " + hook.name + " is not listed in " + kDocs);
        }
    }
    {
        static const std::regex listedHook(R"(`(\w+::s\w*Hook)`)");
        std::vector<std::string> lines = Lines(docs->second->text);
        // Goes line by line to give the place on the page; a hook that is mentioned several times
        // without being declared is reported for each mention.
        for (size_t i = 0; i < lines.size(); ++i)
            for (std::sregex_iterator it(lines[i].begin(), lines[i].end(), listedHook), end; it != end; ++it)
                if (!declared.count((*it)[1]))
                    problem(Where(kDocs, static_cast<int>(i) + 1),
                            "lists the hook " + (*it)[1].str() + ", which no source of src/ declares");
    }
    return result;
}

std::string Format(const Problem& problem) { return problem.where + ": " + problem.what; }

}  // namespace layercheck
