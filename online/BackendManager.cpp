/*
 * Registers the live manager with its server switch off, and lets that registered instance alone
 * initialize the save data.
 */
#include "online/BackendManager.h"

#include "data/SaveDataManager.h"
#include "platform/core/Statics.h"

namespace {
ENGINE_STATICS_RESET([] { BackendManager::refacc = nullptr; });
}  // namespace

void BackendManager::OnCreate() {
  if (!ServiceCheck(refacc)) return;
  m_IsUseServer = false;
}

void BackendManager::OnStart() {
  if (refacc.Get() != this) return;
  SaveDataManager::Initialize();
}
