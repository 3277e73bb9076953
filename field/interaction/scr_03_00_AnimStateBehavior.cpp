/*
 * Passes a state's enter, update and exit to the actions registered for each, then to the
 * StateHook base. Actions receive the state's information but not the animator or layer, and empty
 * ones are skipped. Running an action does not remove it, so it fires again at the next event of
 * its kind.
 */
#include "field/interaction/scr_03_00_AnimStateBehavior.h"

namespace {
using Actions = std::vector<scr_03_00_AnimStateBehavior::Action>;

// Over a copy: an action may add actions to its own list while it runs.
void Run(const Actions& actions, const engine::anim::StateInfo& info) {
  // Growing the vector during the loop could invalidate its iterators; an action added meanwhile
  // first runs at the next such event.
  const Actions now = actions;
  for (const auto& a : now)
    if (a) a(info);
}
}  // namespace

void scr_03_00_AnimStateBehavior::OnEnter(engine::anim::Animator& a, const engine::anim::StateInfo& info, int layer) {
  Run(OnStateEnterWithStateListener, info);
  StateHook::OnEnter(a, info, layer);
}

void scr_03_00_AnimStateBehavior::OnUpdate(engine::anim::Animator& a, const engine::anim::StateInfo& info, int layer) {
  Run(OnStateUpdateWithStateListener, info);
  StateHook::OnUpdate(a, info, layer);
}

void scr_03_00_AnimStateBehavior::OnExit(engine::anim::Animator& a, const engine::anim::StateInfo& info, int layer) {
  Run(OnStateExitWithStateListener, info);
  StateHook::OnExit(a, info, layer);
}
