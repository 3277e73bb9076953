#pragma once
// A scene reference set on stage objects: a plain record holding the scene's name,
// converting to that name and made from one.
#include <string>

#include "platform/formats/RecordFields.h"

struct SceneObject {
  std::string m_SceneName;

  SceneObject() = default;
  SceneObject(std::string sceneName) : m_SceneName(std::move(sceneName)) {}
  SceneObject(const char* sceneName) : m_SceneName(sceneName ? sceneName : "") {}

  operator const std::string&() const { return m_SceneName; }
  bool operator==(const SceneObject&) const = default;
};
ENGINE_RECORD(SceneObject, m_SceneName)
