// The end of the executable: what the static teardown would have written is written here,
// then the process goes without it (nothing of the rest is kept: memory, threads, the
// libraries' own tables).
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "app/App.h"
#include "platform/analytics/Analytics.h"
#include "platform/backend/Backend.h"
#include "platform/storage/PackageCache.h"
#include "platform/storage/Packages.h"
#include "platform/storage/Prefs.h"

namespace app {

void EndProcess(int code) {
  engine::Prefs::CloseInstance();  // commits what is pending
  engine::Packages::CloseAll(false);
  engine::PackageCache::CloseInstance();
  // Closing the database writes its log back into it (the last writer's checkpoint).
  engine::backend::Backend::Close();
  engine::analytics::Service::Reset();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  ::_exit(code);
}

}  // namespace app
