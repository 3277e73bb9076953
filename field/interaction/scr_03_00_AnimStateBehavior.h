#pragma once
// A hook content places on animator states: game code adds actions for entering,
// updating and leaving the state and reaches the hooks of an animator through
// Animator::Hooks<scr_03_00_AnimStateBehavior>(). Every action of a list runs, in the
// order added, with the state's information.
#include <functional>
#include <vector>

#include "platform/anim/Controller.h"

class scr_03_00_AnimStateBehavior : public engine::anim::StateHook {
 public:
  using Action = std::function<void(const engine::anim::StateInfo&)>;

  void SetStateEnterEventWithState(Action action) { OnStateEnterWithStateListener.push_back(std::move(action)); }
  void SetStateUpdateEventWithState(Action action) { OnStateUpdateWithStateListener.push_back(std::move(action)); }
  void SetStateExitEventWithState(Action action) { OnStateExitWithStateListener.push_back(std::move(action)); }

  void OnEnter(engine::anim::Animator& a, const engine::anim::StateInfo& info, int layer) override;
  void OnUpdate(engine::anim::Animator& a, const engine::anim::StateInfo& info, int layer) override;
  void OnExit(engine::anim::Animator& a, const engine::anim::StateInfo& info, int layer) override;

  std::vector<Action> OnStateEnterWithStateListener;
  std::vector<Action> OnStateUpdateWithStateListener;
  std::vector<Action> OnStateExitWithStateListener;
};
