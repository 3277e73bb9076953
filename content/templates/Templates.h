#pragma once
// Registration of the template builders, one function per template family.
namespace content {

inline constexpr const char* kFadeTemplate = "prf_zorvFadeControl";

void RegisterFadeTemplates();
void RegisterPlayableDirectorTemplate();
void RegisterTranslucentBackTemplate();

}  // namespace content
