#include "platform/core/StructureVersion.h"

namespace engine {

namespace {
uint64_t g_structureVersion = 0;
uint64_t g_shapeVersion = 0;
}  // namespace

uint64_t StructureVersion() { return g_structureVersion; }
void NoteStructureChange() {
  ++g_structureVersion;
  ++g_shapeVersion;
}
uint64_t ShapeVersion() { return g_shapeVersion; }
void NoteActivityChange() { ++g_structureVersion; }

}  // namespace engine
