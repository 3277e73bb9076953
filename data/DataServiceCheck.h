#pragma once
// The creation step of the data services: the first instance survives scene changes,
// a later copy destroys itself together with its node.
namespace engine {
class Component;
}

// `isFirst`: the service type's live instance is `self`. Returns whether `self` stays.
bool KeepFirstService(engine::Component& self, bool isFirst);
