#pragma once
// Generic base of the game's services: one live instance per service type, found on
// first use; any later copy removes itself.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace zorvDetail {
// The unqualified class name, as the warning shows it.
std::string ShortTypeName(const char* mangled);
}  // namespace zorvDetail

template <typename T>
class SingletonComponent : public engine::Component {
 public:
  // The cached live instance; looked up again when nothing is cached or it was destroyed.
  static T* Instance() {
    RegisterReset();
    if (!instance) {
      instance = engine::FindFirst<T>();
      if (!instance) {
        engine::Log::Warning("{}is nothing", zorvDetail::ShortTypeName(typeid(T).name()));
      }
    }
    return instance.Get();
  }

 protected:
  // Nothing cached: this becomes the instance. Another one is live: this component goes.
  bool CheckInstance() {
    RegisterReset();
    T* self = static_cast<T*>(this);
    if (!instance) {
      instance = self;
      return true;
    }
    if (instance.Get() == self) return true;
    engine::Destroy(static_cast<engine::Component*>(this));
    return false;
  }

  // The framework services' own creation step: a second copy destroys its node; the live
  // one survives scene changes and publishes itself.
  bool ServiceCheck(engine::Ref<T>& refacc) {
    T* self = static_cast<T*>(this);
    if (Instance() != self) {
      engine::Destroy(node());
      engine::Destroy(static_cast<engine::Component*>(this));
      return false;
    }
    engine::Node* root = node();
    if (root && !root->Parent()) engine::Engine::Current().MarkPersistent(root);
    refacc = self;
    return true;
  }

  void OnCreate() override { CheckInstance(); }

  inline static engine::Ref<T> instance;

 private:
  static void RegisterReset() {
    static bool registered = [] {
      engine::Statics::Register([] { instance = nullptr; });
      return true;
    }();
    (void)registered;
  }
};
