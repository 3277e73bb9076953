#pragma once
// A whole run of the executable's entry in a child process: a run loads packages that stay
// registered for the rest of its process, so two full runs cannot share one. The child
// writes the run's output to `out`, each Error, Assert or Exception logged during the run
// as a line "[<type>] <message>" among it.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "platform/core/Log.h"

namespace wftest {

// `least`: the lowest kind of log message written to `out` as such a line.
inline int RunInChild(const std::vector<std::string>& args, const std::filesystem::path& out,
                      engine::LogType least = engine::LogType::Error) {
  const pid_t pid = fork();
  if (pid == 0) {
    int code = 64;
    {
      std::ofstream file(out);  // closed (flushed) before _exit
      engine::Log::MessageReceived() += [&file, least](const std::string& msg, const std::string&, engine::LogType t) {
        if (t >= least) file << '[' << engine::LogTypeName(t) << "] " << msg << '\n';
      };
      auto run = app::ParseOptions(args);
      if (run.error.empty()) code = app::Run(run.options, file);
    }
    _exit(code);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace wftest
