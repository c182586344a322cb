#pragma once
// Support shared by the stand-ins of managers whose own subsystems come later (docs/stand-ins.md
// lists them): a journal of the calls they receive, completions reported on a later frame, as
// the real managers report theirs, and test controls that hold a completion back or make it
// report a failure. Goes when the last stand-in is replaced.
#include <functional>
#include <string>
#include <vector>

namespace client {

class StandIn {
public:
    // Appends "Class.Method" (with arguments, when they matter) to the journal.
    static void Record(const std::string& call);
    static std::vector<std::string> Calls();
    static void ClearCalls();

    // Calls complete(success) on a later frame, not before `name` is released when it is held.
    // success is false once after FailNext(name).
    static void CompleteLater(const std::string& name, std::function<void(bool)> complete);
    static void Hold(const std::string& name, bool hold);
    static bool IsHeld(const std::string& name);
    static void FailNext(const std::string& name);

    // Forgets the journal, holds, failures and pending completions.
    static void Reset();
    // Runs the completions that are due; called once per frame by the stand-ins' ticker.
    static void Tick();

    // "0.3", "1": short text of a number for the journal.
    static std::string Number(double value);
};

}  // namespace client
