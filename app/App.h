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

}  // namespace app
