#pragma once
// The screenshot overlay's template: the root carries the screenshot, album and share
// services the overlay calls.
namespace content {

inline constexpr const char* kShutterONTemplate = "prf_ShutterON";
inline constexpr const char* kShutterAlbum = "Wispfell";
inline constexpr const char* kShutterFileName = "wispfell_";

void RegisterShutterTemplate();

}  // namespace content
