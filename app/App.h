#pragma once
// The executable's run: engine start, content, boot scene, frame loop.
#include <iosfwd>

#include "app/Options.h"

namespace app {

// Returns the process exit code. Output (trace lines, preference dumps) goes to `out`.
int Run(const Options& options, std::ostream& out);

}  // namespace app
