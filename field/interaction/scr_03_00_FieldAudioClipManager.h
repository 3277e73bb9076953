#pragma once
// The field's audio-clip cache ("mng_AudioClip" beside the hub), the audio-clip loaders
// of stage scenes and the sound descriptions of stage objects. One entry per content
// package with all its clips, kept until the field closes.
#include <memory>
#include <string>
#include <vector>

#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "platform/core/Component.h"
#include "platform/core/Lock.h"
#include "platform/core/Task.h"

namespace engine::audio {
class Clip;
}

// A cached asset and where it loads from.
class scr_03_00_FieldAssetI {
 public:
  enum class eLOAD_FROM : int { NONE = 0, ASSET_BUNDLE = 1, RESOURCES = 2 };
  enum class eLOAD_STATE : int { READY = 0, LOADING = 1, COMPLETE = 2, ERR_END = 3 };

  scr_03_00_FieldAssetI() = default;
  // From a content package when the info names one; else from nowhere.
  explicit scr_03_00_FieldAssetI(const scr_03_00_FiledAssetInfoI& info);
  virtual ~scr_03_00_FieldAssetI() = default;

  std::string m_strLoadFromPath;
  eLOAD_FROM m_eLoadFrom = eLOAD_FROM::NONE;
  eLOAD_STATE m_eLoadState = eLOAD_STATE::READY;
  int m_iRefCnt = 0;
};

// Every clip of one content package.
class scr_03_00_FieldAudioClipI : public scr_03_00_FieldAssetI {
 public:
  using scr_03_00_FieldAssetI::scr_03_00_FieldAssetI;
  std::vector<std::shared_ptr<engine::audio::Clip>> m_aryAudioClips;
};

class scr_03_00_FieldAudioClipManager : public scr_03_00_FieldAssetManager {
 public:
  enum class eLOAD_STATE : int { READY = 0, LOADING = 1 };
  using EntryPtr = std::shared_ptr<scr_03_00_FieldAudioClipI>;

  // The entry of the info's package with one more reference: a loaded or loading one is
  // shared, else a new one starts loading. An info without a package never shares.
  EntryPtr ReqLoadAudioClip(const scr_03_00_FieldAudioClipInfoI& audioClipInfo);
  bool IsLoading() const { return m_eLoadState == eLOAD_STATE::LOADING; }

  std::vector<EntryPtr> m_aryAudioClipList;
  std::vector<EntryPtr> m_aryReqLoadAudioClipList;
  eLOAD_STATE m_eLoadState = eLOAD_STATE::READY;
  engine::Lock m_oLock;

 private:
  engine::Task LoadTask(EntryPtr entry);
};

// A stage object's clip loader; stepped by its stage manager each frame. The clips go to
// a component of its own object chosen by m_eType.
class scr_03_00_FieldAudioClipLoader : public engine::Component {
 public:
  enum class eAUDIO_TYPE : int { NONE = -1, BGM = 0, BGM_ENV = 1, SE = 2, nMAX = 3 };
  enum class eTYPE : int { NONE = -1, STAGE_MNG = 0, FOOT_STEP_SE = 1, AUDIO_CLIP_DATA = 2, AUDIO_SOURCE = 3, nMAX = 4 };
  enum class eLOAD_STATE : int { READY = 0, LOADING = 1, COMPLETE = 2, ERR_END = 3 };

  struct LoadAudioClipInfoI {
    scr_03_00_FieldAudioClipInfoI m_pAudioClipInfoI;
    eAUDIO_TYPE m_eAudioType = eAUDIO_TYPE::NONE;
  };

  void ReqLoadAudioClip(scr_03_00_FieldAudioClipManager* pAudioClipMng);
  virtual void CallUpdate();
  // The first clip of entry idx named as item idx; null when absent.
  std::shared_ptr<engine::audio::Clip> LoadAudioClip_GetAudioClip(size_t idx) const;
  bool LoadAudioClip_IsLoadingClips() const;
  static bool IsLoading(const std::vector<engine::Ref<scr_03_00_FieldAudioClipLoader>>& aryLoaders);

  std::vector<LoadAudioClipInfoI> m_lstAudioClipInfoI;
  eTYPE m_eType = eTYPE::NONE;
  std::vector<std::shared_ptr<scr_03_00_FieldAudioClipI>> m_aryAudioClipI;
  eLOAD_STATE m_eLoadState = eLOAD_STATE::READY;

 private:
  void Deliver();
};

// One field sound of a stage object.
class scr_03_00_FieldAudioClipData : public engine::Component {
 public:
  std::shared_ptr<engine::audio::Clip> AudioClipData;
  bool UseAudioMixer = true;
};
