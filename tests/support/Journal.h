#pragma once
// A test's journal of what its probes saw ("battle 3", "UserData 2"): probes installed in hooks and
// delegates append a line, the test reads them in order. Cleared by the fixtures between tests.
#include <string>
#include <vector>

namespace testsupport {

class Journal {
public:
    static void Record(const std::string& line);
    static std::vector<std::string> Calls();
    // The lines that begin with prefix, in order.
    static std::vector<std::string> CallsFrom(const std::string& prefix);
    static void Clear();
};

}  // namespace testsupport
