// The walk through the developer client: the sample content server on a free port, the client with
// the console on its standard input, driven by the console lines of a walk file, then a verdict.
//   client_walk --client FILE --server FILE --index FILE --package DIR --out DIR --walk FILE
//               [--allow FILE] [--gaps FILE]... [--refuse FILE] [--fps N] [--frames N]
//               [--server-arg ARG]... [--client-arg ARG]...
//   client_walk --tally FILE --out DIR
// (--tally: the walk's index (tests/walk/walk.txt) and the folder that holds each group's output,
// DIR/NAME: every view of the registry must have been reached the player's way by one of the
// groups, but for the views the index lists as reached by name alone, each with why, and each
// group must have run to its end and passed, its output of that run: walk_verdict.h.)
// (--frames: the client's frame limit, by default nine minutes of frames for each group the walk
// plays, one for a group's own walk.)
// (--client-arg: an option more for the client, after the walk's own, such as "--screen" then
// "1080x1920" for a walk at the views' design size; for a run by hand, CI's walk takes none.)
//
// The parts: walk_client.* the client's and the server's processes and the console's lines,
// walk_steps.* the step interpreter, walk_verdict.* the verdict and the tally.
//
// The walk fails on an error line of the client outside the allow-list (or a line of the refuse
// list, which names what the client only warns of but a player would meet), a crash (or any end of
// the client before the walk ends it), a view that does not come on top, an expectation of the
// walk file not met, a "no answer for" line of the server, and what a player would not see or read
// of the views on the screen: after every step that may change the screen, once it has settled
// (the waiting overlay gone, no new request at the server, and what the UI draws unchanged a few
// frames, within the frame bound), the client's "drawcheck" names each fault with its view and
// why (no view to check at all is one too; what only a view's data fills passes in the registry's
// pass, which opens views by name without it; a new fault counts when a second look a few frames
// later still finds it, so that a screen held still mid-change is not taken for a fault), and the
// walk takes a picture of the screen ("snapshot FILE") unless it took one of that same screen
// before. A failure that the gap list names exactly (its line, with or without its "[phase] "
// head) is a known gap: logged with its missing piece, not failed. The exit status: 0 passed, 1
// failed (with the line "the client did not last to the walk's end" where the client was gone, or
// never in the lobby, before it), 2 could not start. Everything goes to DIR: the client's and the
// server's output, the pictures of the views (snapshots/), and the walk's own log, which lists
// every view opened and every request the server answered.
//
// Every view the client's view manager builds is noted, from its own record ("uiopened"), with the
// way it came: the player's (a press, a wait for the server's push after a GM order, the lobby's
// own start) or by name (a "show", the registry's pass, a console command other than a press; and
// whatever comes after one of those until the walk is back in the lobby). A view that opens and
// closes within a frame is noted too. DIR/started.txt names the run as it starts (what an earlier
// run left is cleared first), DIR/reached.txt the views and the way each came, and how the run
// ended, at its end; DIR/views.txt the registry's names. The tally reads them.
//
// Waits are bounded by the client's frames, never by the time the machine takes: while it waits
// the walk keeps one "uitop" in flight, whose answer names the frame; a wait ends when what it
// waits for is seen or after its number of frames. Before the console takes lines (the package
// unpacked, the login) the client's own frame limit bounds the walk; a client that writes nothing
// for two minutes, or answers nothing for one, hangs and is ended.
//
// The walk file, one step a line ('#' starts a comment):
//   include FILE             the steps of another walk file (beside this one), once per walk: a
//                            second include of the same file is skipped, so that every group can
//                            start with the login and a walk of all groups logs in once
//   group NAME FILE          the same, in the index: a group, run as a test of its own side by side
//                            with the others (tests/CMakeLists.txt), or in turn in one walk of the
//                            index itself
//   by-name VIEW | WHY       (the index) a view that no press or push of the server brings, opened
//                            by name alone, and why
//   phase NAME               names the steps that follow in the log
//   flow NAME                the same for steps that each need the ones before: after the first
//                            shortfall the rest of the flow is not run (and logged so)
//   frames N                 the frame bound of the waits that follow (default 300)
//   settle N                 frames the screen must stay unchanged to count as settled (10)
//   lobby                    waits for the lobby state and the lobby view built
//   login-screen             waits for the login screen built: a walk whose first waiting step is
//                            this one starts the client with no name to log in with by itself, and
//                            logs in through the screen's own buttons
//   wait VIEW                waits until VIEW is built on top
//   press PATH [=> VIEW]     "uipress PATH" once there is something to press there: a press the
//                            client refuses (nothing active at PATH yet, or nothing a camera shows)
//                            is made again once the screen has settled (what an answer of the
//                            server brings is drawn in full), until it is taken or the frame bound
//                            runs out; with a view, it must come on top
//   press A || B [=> VIEW]   the same for whichever of the two is active (one of two states of an
//                            object shows); a press taken by one that is inactive a touch later
//                            with the view not come fell across the swap of the two (its touch
//                            down on one, up on the other): the other is pressed then
//   press-until PATH => VIEW "uipress PATH" again, a click interval apart, until VIEW is on top
//   show VIEW [=> VIEW2]     "uishow VIEW"; VIEW (or VIEW2) must come on top
//   close VIEW [=> VIEW2]    "uiclose VIEW"; VIEW must go (and VIEW2 come on top)
//   back                     "uishow ui_lobby": the lobby on top, every other view closed
//   registry                 every view of "uinames", each shown, seen on top, closed by name, and
//                            the lobby alone on top again
//   registry-view VIEW => V2 | WHY        in the registry's pass VIEW brings V2 on top (the lobby
//                                         for one that closes itself), by its own design
//   registry-view VIEW logs TEXT | WHY    ... and refuses with that error line, opened without the
//                                         parameter its callers give it
//   send LINE                the console line as it stands (a command or a GM order)
//   see TEXT                 a line of the client holding TEXT comes (since the step began)
//   request NAME             the server logs "content_server: request NAME" (since the phase began,
//                            within 120 frames)
//   dump PATH has TEXT       "uidump PATH" holds TEXT (asked again until the bound)
//   dump PATH lacks TEXT     "uidump PATH" does not hold TEXT
//   idle N                   lets N frames pass
//   crash                    plants a crash: the client gets SIGSEGV (for the walk's own tests)
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "walk_steps.h"
#include "walk_verdict.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: client_walk --client FILE --server FILE --index FILE --package DIR --out DIR --walk FILE\n"
                 "                   [--allow FILE] [--gaps FILE]... [--refuse FILE] [--fps N] [--frames N]\n"
                 "                   [--server-arg ARG]... [--client-arg ARG]...\n"
                 "       client_walk --tally INDEX --out DIR\n");
}

}  // namespace

int main(int argc, char** argv) {
    ::signal(SIGPIPE, SIG_IGN);
    walk::Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            Usage();
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--client") o.client = value;
        else if (arg == "--server") o.server = value;
        else if (arg == "--index") o.index = value;
        else if (arg == "--package") o.package = value;
        else if (arg == "--out") o.out = value;
        else if (arg == "--walk") o.walk = value;
        else if (arg == "--allow") o.allow = value;
        else if (arg == "--refuse") o.refuse = value;
        else if (arg == "--tally") o.tally = value;
        else if (arg == "--gaps") o.gaps.push_back(value);
        else if (arg == "--fps") o.fps = std::max(1, std::atoi(value.c_str()));
        else if (arg == "--frames") o.frames = std::max(0, std::atoi(value.c_str()));
        else if (arg == "--server-arg") o.serverArgs.push_back(value);
        else if (arg == "--client-arg") o.clientArgs.push_back(value);
        else {
            Usage();
            return 2;
        }
    }
    if (!o.tally.empty()) {
        // The tally's verdict is the groups' own: it takes no gap list.
        if (o.out.empty() || !o.gaps.empty()) {
            Usage();
            return 2;
        }
        return walk::Tally(o.tally, o.out);
    }
    if (o.client.empty() || o.server.empty() || o.index.empty() || o.package.empty() || o.out.empty() || o.walk.empty()) {
        Usage();
        return 2;
    }
    return walk::Walk(std::move(o)).Run();
}
