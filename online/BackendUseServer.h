#pragma once
// Turns the server switch on as soon as the backend manager beside it is made, so that
// tests and demos can run the online steps against the backend stand-in. Only the
// --use-server option places it; the game itself never does.
#include "online/BackendManager.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

class BackendUseServer : public engine::Component {
 protected:
  void OnCreate() override {
    BackendManager* m = node() ? node()->Get<BackendManager>() : nullptr;
    if (!m || BackendManager::refacc.Get() != m) return;
    m->m_IsUseServer = true;
    engine::Engine::Current().TraceEvent("backend: server switch on");
  }
};
