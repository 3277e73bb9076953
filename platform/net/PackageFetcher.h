#pragma once
// Hands the HTTP client to the download cache: https:// through Http, file:// as a
// file read (local package paths), anything else refused.
namespace engine::net {

void InstallPackageFetcher();

}  // namespace engine::net
