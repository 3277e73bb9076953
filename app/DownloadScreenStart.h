#pragma once
// The development entry of the download screen (--download-screen): where the start-up
// flow would open the title, the download screen opens with the start-up fade; it boots
// the title itself once nothing is left to fetch.
#include "app/Options.h"

namespace app {

// Installs the development start for o.downloadScreen; nothing without it.
void InstallDownloadScreenStart(const Options& o);

}  // namespace app
