/*
 * Keeps one process-wide list of lines behind a lock; readers get copies, so recording can go on
 * while a test looks at them.
 */
#include "support/Journal.h"

#include <mutex>

namespace testsupport {

namespace {

// Probes may run on the connect thread.
std::mutex sLock;
std::vector<std::string> sLines;

}  // namespace

void Journal::Record(const std::string& line) {
    std::lock_guard<std::mutex> guard(sLock);
    sLines.push_back(line);
}

std::vector<std::string> Journal::Calls() {
    std::lock_guard<std::mutex> guard(sLock);
    return sLines;
}

std::vector<std::string> Journal::CallsFrom(const std::string& prefix) {
    std::vector<std::string> out;
    // Filters a copy without holding sLock, which Calls takes itself and which cannot be locked
    // twice.
    for (const std::string& line : Calls())
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

void Journal::Clear() {
    std::lock_guard<std::mutex> guard(sLock);
    sLines.clear();
}

}  // namespace testsupport
