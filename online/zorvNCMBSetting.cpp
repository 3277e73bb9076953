/*
 * Loads the sealed settings resource and starts the backend client with the result. On creation
 * the resource is read first, if a path is set, and StartClient follows whatever the outcome. The
 * file passes a length check, the opening of the seal and the parse in zorvNCMBSettingSeal before
 * a setting is replaced. m_eLoadResult tells which way it went. The application id is static,
 * while the keys and options belong to the component.
 */
#include "online/zorvNCMBSetting.h"

#include "online/zorvHeader.h"
#include "online/zorvNCMBSettingSeal.h"
#include "platform/backend/Backend.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/storage/Assets.h"

namespace {
// The id is static and outlives the component, so a reset of the statics has to empty it.
ENGINE_STATICS_RESET([] { zorvNCMBSetting::ApplicationId(std::string()); });
}  // namespace

const std::string& zorvNCMBSetting::ApplicationId() { return _applicationId; }
void zorvNCMBSetting::ApplicationId(std::string id) { _applicationId = std::move(id); }

void zorvNCMBSetting::UpdateInspectorWindow(std::string _filePath) {
  m_ApplicationKey.clear();
  m_ClientKey.clear();
  m_UsePush = false;
  m_UseAnalytics = false;
  m_ResponseValidation = false;
  settingPath = std::move(_filePath);
}

void zorvNCMBSetting::OnCreate() {
  if (settingPath.empty()) {
    m_eLoadResult = eLOAD_RESULT::NO_PATH;
  } else {
    ReadSettingResource();
  }
  // Must come after the reading, since it passes on the fields as they stand. After NO_PATH,
  // MISSING or REJECTED those are the values set on the scene object.
  StartClient();
}

// Any failure leaves the settings as they were; the player is never told, but the
// terminal is: without its keys the backend cannot be reached.
void zorvNCMBSetting::ReadSettingResource() {
  auto asset = engine::Assets::LoadText(settingPath);
  if (!asset) {
    engine::Log::Info("読み込み失敗");
    engine::Log::Error("Sealed config {}: the file is missing or unreadable", settingPath);
    m_eLoadResult = eLOAD_RESULT::MISSING;
    return;
  }
  // Set ahead of the checks, so each early return below leaves REJECTED; only the last line turns
  // it into APPLIED.
  m_eLoadResult = eLOAD_RESULT::REJECTED;
  // A packaged file is whole: a part cut short is a broken seal, not a shorter one.
  if (!zorvUtilCryption::LengthsWithin(asset->bytes())) {
    constexpr const char* kCut = "a stated length runs past the end of the file";
    engine::Log::Info("解析失敗:{}", kCut);
    engine::Log::Error("Sealed config {}: {}", settingPath, kCut);
    return;
  }
  const auto opened = zorvHeader::OpenRecord(asset->bytes(), {});
  if (!opened.IsOk()) {
    engine::Log::Info("解析失敗:{}", opened.Message());
    engine::Log::Error("Sealed config {}: {}", settingPath, opened.Message());
    return;
  }
  std::string error;
  auto s = zorvNCMBSettingSeal::Parse(opened.m_Text, &error);
  if (!s) {
    engine::Log::Info("解析失敗:{}", error);
    engine::Log::Error("Sealed config {}: {}", settingPath, error);
    return;
  }
  // Copied only once the parse has succeeded, so values from the file are never mixed with those
  // of the scene object.
  m_ApplicationKey = s->applicationKey;
  m_ClientKey = s->clientKey;
  m_UsePush = s->usePush;
  m_UseAnalytics = s->useAnaly;
  m_ResponseValidation = s->resValid;
  _applicationId = s->applicationId;
  m_eLoadResult = eLOAD_RESULT::APPLIED;
}

void zorvNCMBSetting::StartClient() {
  engine::backend::Backend::Initialize(_applicationId, m_ApplicationKey, m_ClientKey, m_UsePush, m_UseAnalytics,
                                       /*validateResponses=*/true);
}
