#pragma once
// A clip of a given length with no samples: the null audio backend plays it for that
// long, which is all sound tests need.
#include <memory>
#include <string>

#include "platform/audio/Clip.h"

namespace wftest {

inline std::shared_ptr<engine::audio::Clip> MakeClip(const std::string& path, float seconds = 20.0f) {
  return std::make_shared<engine::audio::Clip>(path, engine::crypto::Bytes{},
                                               engine::audio::ClipFormat{seconds, 1, 22050});
}

}  // namespace wftest
