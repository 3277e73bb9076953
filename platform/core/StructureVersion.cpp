#include "platform/core/StructureVersion.h"

namespace engine {

namespace {
uint64_t g_structureVersion = 0;
}

uint64_t StructureVersion() { return g_structureVersion; }
void NoteStructureChange() { ++g_structureVersion; }

}  // namespace engine
