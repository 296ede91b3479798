// The exit statuses of every command.
#pragma once

namespace OrcaWorks::TrailKnot::App {

struct ExitStatus {
    static constexpr int OK = 0;
    static constexpr int FAILED = 1;     // the input was fine but the run failed (a level never ready, a write failed)
    static constexpr int BAD_INPUT = 2;  // a wrong flag or word, or an input file or folder that cannot be used
};

}  // namespace OrcaWorks::TrailKnot::App
