// The --check flag of the benchmarks with speed goals (bench_protocol, bench_tables): taken out of
// the arguments before Google Benchmark reads them, which would refuse it.
#pragma once

#include <cstring>
#include <vector>

namespace benchcheck {

// argv (the program's name kept first) without any --check; check tells whether one was there.
inline std::vector<char*> TakeCheckFlag(int argc, char** argv, bool& check) {
    std::vector<char*> args;
    check = false;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    return args;
}

}  // namespace benchcheck
