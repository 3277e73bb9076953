#pragma once
// Counts changes of any tree's shape, activity or components (a node made, renamed, moved,
// (de)activated or destroyed; a scene made or dropped; a component added, removed,
// enabled or disabled), so that work derived from them can be kept while it stays the
// same. Nodes keep where each change happened (Node's structure stamps).
#include <cstdint>

namespace engine {

namespace detail {
extern uint64_t g_structureVersion;
extern uint64_t g_shapeVersion;
}  // namespace detail

// Read by every cache each frame: inline, as a call would cost more than the read.
inline uint64_t StructureVersion() { return detail::g_structureVersion; }
void NoteStructureChange();

// The same less activity and enabling: what a path or a component search finds, whether
// active or not, stays while this stays.
inline uint64_t ShapeVersion() { return detail::g_shapeVersion; }
// A change of activity or enabling only (moves StructureVersion, not ShapeVersion).
void NoteActivityChange();

}  // namespace engine
