#pragma once
namespace content {
// Registers every scene, template, timeline and controller builder. Called explicitly by
// the app and by tests, never from static initialisers.
void RegisterAll();
}  // namespace content
