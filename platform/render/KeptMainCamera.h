#pragma once
// The main camera kept across frames by a caller that asks for it every frame: looked up
// again only when Camera::MainGeneration has moved.
#include <cstdint>

#include "platform/render/Camera.h"

namespace engine::render {

class KeptMainCamera {
 public:
  Camera* Get() {
    const uint64_t generation = Camera::MainGeneration();
    if (generation != m_generation) {
      m_camera = Camera::Main();
      m_generation = generation;
    }
    return m_camera;
  }

 private:
  uint64_t m_generation = 0;  // Main's generations start at 1
  Camera* m_camera = nullptr;
};

}  // namespace engine::render
