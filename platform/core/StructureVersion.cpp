/*
 * Holds two change counters: structural changes advance both, while activity changes leave the
 * shape counter alone.
 */
#include "platform/core/StructureVersion.h"

namespace engine {

namespace detail {
uint64_t g_structureVersion = 0;
uint64_t g_shapeVersion = 0;
}  // namespace detail

void NoteStructureChange() {
  ++detail::g_structureVersion;
  ++detail::g_shapeVersion;
}
void NoteActivityChange() { ++detail::g_structureVersion; }

}  // namespace engine
