#pragma once
// The executable's run: engine start, content, boot scene, frame loop.
#include <iosfwd>

#include "app/Options.h"
#include "platform/backend/Server.h"

namespace app {

// The backend stand-in serves public files where the game fetches them: at the one
// address the game's settings give (the asset root must be set).
engine::backend::ServerOptions BackendOptions();

// Returns the process exit code. Output (trace lines, preference dumps) goes to `out`.
int Run(const Options& options, std::ostream& out);

// The executable's run: Run, then the process ends at once with its code. Neither the
// engine nor anything static is torn down and the libraries still loading beside the
// start-up are not waited for; every store is closed first (see EndProcess).
[[noreturn]] void RunAndEnd(const Options& options, std::ostream& out);

// Commits and closes every store of the data folder (preferences, the backend's database,
// the package cache, analytics), flushes the standard streams and ends the process with
// `code`, without static destructors or exit handlers.
[[noreturn]] void EndProcess(int code);

}  // namespace app
