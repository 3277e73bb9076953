#pragma once
// Holds the server-use switch that the online steps consult, and loads the save data
// once when the game starts. One instance, kept across scene changes.
#include "framework/SingletonComponent.h"

class BackendManager : public SingletonComponent<BackendManager> {
 public:
  // Off at creation; nothing in the game turns it on (tests may).
  bool m_IsUseServer = false;

  inline static engine::Ref<BackendManager> refacc;

 protected:
  void OnCreate() override;
  // The one place where the save data is loaded at game start.
  void OnStart() override;
};
