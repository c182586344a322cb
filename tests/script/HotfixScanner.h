#pragma once
// Reads C++ sources the way the hot-patch rule needs: the classes defined directly in namespace
// client, their methods in declaration order, each method's body wherever it is defined, and
// the slot checks in those bodies. Not a compiler: it knows declarations, comments, literals,
// templates and preprocessor lines well enough for ordinary code, and skips function bodies
// except for their first and last statements.
#include <set>
#include <string>
#include <vector>

namespace hotfixscan {

struct SourceFile {
    std::string path;  // as shown in messages, e.g. "src/core/Log.cpp"
    std::string text;
};

struct Problem {
    std::string file;
    int line = 0;
    std::string message;
};

struct ScanResult {
    std::vector<std::string> patchable;  // "client.GameCore", sorted
    std::vector<Problem> problems;
    // Slot names the checks register, by file that holds the check: "client.Log/__Hotfix0_Init".
    // Template methods are left out: their slots exist only once the template is used.
    std::vector<std::pair<std::string, std::string>> slotsByFile;
};

// `hotfixCfg`: the names HotfixCfg lists; `notPatchable`: classes the design keeps out of the
// list, which must then carry no slot check; `secretMethods`: methods of patchable classes that
// take or give a secret, which carry no slot check ("client.GameCore.GetSID" for every overload of
// the name, "client.ClientSocket.Send#1" for overload 1 only); `cfgFile`: where the lists live,
// for messages.
ScanResult Scan(const std::vector<SourceFile>& files, const std::vector<std::string>& hotfixCfg,
                const std::vector<std::string>& notPatchable = {},
                const std::vector<std::string>& secretMethods = {},
                const std::string& cfgFile = "src/script/HotfixCfg.cpp");

std::string Format(const Problem& p);

}  // namespace hotfixscan
