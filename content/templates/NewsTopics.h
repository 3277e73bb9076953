#pragma once
// The news-topic template the common resource holder names.
namespace content {

inline constexpr const char* kNewsTopicsTemplate = "prf_10_00_Pup_09_Topics";

void RegisterNewsTopicsTemplate();

}  // namespace content
