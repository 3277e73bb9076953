#include <iostream>

#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = app::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "wispfell: " << parsed.error << "\n" << app::Usage();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << app::Usage();
    return 0;
  }
#if defined(__SANITIZE_ADDRESS__)
  // Sanitised builds end through the static teardown, so that the leak check sees it.
  return app::Run(parsed.options, std::cout);
#else
  app::RunAndEnd(parsed.options, std::cout);
#endif
}
