#pragma once
// Random (version 4) GUIDs as text, from the operating system's generator.
#include <string>
#include <string_view>

namespace engine::crypto {

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hex, y one of 8, 9, a, b.
// Empty (with an Error) only if the system refuses randomness.
std::string NewGuid();

// The 36-character form above in either case (any version and variant).
bool IsGuidText(std::string_view text);

}  // namespace engine::crypto
