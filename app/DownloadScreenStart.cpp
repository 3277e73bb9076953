#include "app/DownloadScreenStart.h"

#include "online/scr_00_40_AssetBundleDLScnCtrl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace app {

void InstallDownloadScreenStart(const Options& o) {
  if (!o.downloadScreen) return;
  using Links = scr_00_00_SystemBaseLinks;
  Links::DevelopmentStart = [](engine::Ref<zorvFadeControl> fade) {
    // Once only: the screen's own request for the title goes to the title.
    Links::DevelopmentStart = nullptr;
    return scr_00_40_AssetBundleDLScnCtrl::Open(fade);
  };
}

}  // namespace app
