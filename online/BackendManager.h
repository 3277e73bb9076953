#pragma once
// Holds the server-use switch that the online steps consult, and loads the save data
// once when the game starts. One instance, kept across scene changes.
#include "framework/SingletonComponent.h"

class BackendManager : public SingletonComponent<BackendManager> {
 public:
  // Off at creation; nothing in the game turns it on (tests and --use-server may).
  bool m_IsUseServer = false;

  inline static engine::Ref<BackendManager> refacc;

  // The switch of the live manager; off when there is none.
  static bool UseServer() { return refacc && refacc->m_IsUseServer; }

 protected:
  void OnCreate() override;
  // The one place where the save data is loaded at game start.
  void OnStart() override;
};
