#pragma once
// Counts changes of any tree's shape, activity or components (a node made, renamed, moved,
// (de)activated or destroyed; a scene made or dropped; a component added, removed,
// enabled or disabled), so that work derived from them can be kept while it stays the
// same.
#include <cstdint>

namespace engine {

uint64_t StructureVersion();
void NoteStructureChange();

// The same less activity and enabling: what a path or a component search finds, whether
// active or not, stays while this stays.
uint64_t ShapeVersion();
// A change of activity or enabling only (moves StructureVersion, not ShapeVersion).
void NoteActivityChange();

}  // namespace engine
