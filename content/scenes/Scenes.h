#pragma once
// Registration of the scene builders, one function per scene family.
namespace content {
void RegisterBootScene();
}  // namespace content
