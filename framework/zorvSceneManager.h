/*
 * Defines the request record that links a scene's name and callbacks to the platform's load and
 * unload operations, and the lists that the frame step walks. A caller gets a shared pointer to
 * its request and can follow m_LoadStatus, allow activation or ask for the unload through it.
 * Packs build on the same requests: a loader component issues them one by one and reads their
 * status. A request dropped from the list lives on while a caller holds it.
 */
#pragma once
// The one service that loads and unloads scenes: a queue of requests, each stepped at most
// one state per frame, with held activation and packs activated together.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SingletonComponent.h"
#include "platform/core/Delegate.h"
#include "platform/core/Operation.h"
#include "system/scr_10_00_InterstatialControl.h"

namespace engine {
class SceneLoad;
}
class zorvREQLOADPACKSCENESInfo;


class zorvSceneManager : public SingletonComponent<zorvSceneManager> {
 public:
  struct REQLOADSCENEInfo;
  using LoadCompletedCallBack = std::function<void(engine::AsyncOperation&)>;

  struct ReqSceneINFO {
    std::string m_SceneName;
    // Weak because the parent holds its children by shared pointer; strong links both ways would
    // keep both alive for ever.
    std::weak_ptr<REQLOADSCENEInfo> m_ParentScene;
    // Run by StepUnloading just before the unload is issued, and also for a scene whose load gave
    // no operation.
    std::function<void(ReqSceneINFO&)> m_UnloadingCallBackFunc;
  };

  struct REQLOADSCENEInfo {
    // The order of the values matters: the pack loader compares them with >=, so a new state must
    // be numbered by its place in the progress.
    enum class eLoadStatus : int {
      Unknow = 0,
      Request = 1,
      AssetLoading = 2,
      LoadSetting = 3,
      NowLoading = 4,
      FinLoad = 5,
      SceneActivation_Ready = 6,
      SceneActivation_Exit = 7,
      Unloading = 8,
      Unloaded = 9,
      Release = 10,
    };
    // Bit 0 says an unload was asked for, the bits of 0xF0 that it was issued: 1 is asked, 17 is
    // asked and issued.
    int m_UnloadStatus = 0;
    eLoadStatus m_LoadStatus = eLoadStatus::Unknow;
    // Bit 0 marks a request that has had its step this frame.
    int m_FrameUpdateStatusBit = 0;
    std::shared_ptr<ReqSceneINFO> m_ReqSceneInfo;
    std::shared_ptr<engine::SceneLoad> m_AsyncOperation_Load;
    std::shared_ptr<engine::AsyncOperation> m_AsyncOperation_Unload;
    // May be switched on after the request was made; until then the loaded scene waits in FinLoad.
    bool m_LoadedActive = false;
    std::vector<std::shared_ptr<REQLOADSCENEInfo>> m_ArryChildren;
    LoadCompletedCallBack m_LoadCompletedCallBackFunc;
    std::optional<std::vector<std::string>> m_ArryAssetBundles;
    bool m_bIsRelAbOnLoaded = true;

    bool IsUnloadRequested() const { return (m_UnloadStatus & 1) != 0; }
    bool IsUnloadIssued() const { return (m_UnloadStatus & 0xF0) != 0; }
  };

  struct ReqPackSceneINFO {
    std::shared_ptr<ReqSceneINFO> m_ReqSceneInfo;
    LoadCompletedCallBack m_LoadCompletedCallBackFunc;
    // Null until the pack loader reaches this entry and issues its request.
    std::shared_ptr<REQLOADSCENEInfo> m_ReqLoadSceneInfo;
  };

  using ReqPtr = std::shared_ptr<REQLOADSCENEInfo>;

  inline static engine::Ref<zorvSceneManager> refacc;

  std::vector<ReqPtr> m_ArryRegLoadSceneIList;
  std::vector<engine::Ref<zorvREQLOADPACKSCENESInfo>> m_ArryRegLoadPackSceneList;
  // While true, OnFrame returns before touching either list.
  bool bExecIntestertial = false;
  // Storage of the per-frame copies of the two lists above.
  std::vector<ReqPtr> m_ReqWalk;
  std::vector<engine::Ref<zorvREQLOADPACKSCENESInfo>> m_PackWalk;

  // A new node "zorvSceneManager" with the service on it.
  static zorvSceneManager* _Create();

  // Returns at once with status Request; the loading itself starts in later frame steps.
  ReqPtr _Request_LoadScene(const std::string& scene_name, std::optional<std::vector<std::string>> _ArryAssetBundles,
                            LoadCompletedCallBack _LoadCompletedCallBackFunc, bool _LoadedActive,
                            bool bNeedIntestertial, bool bIsRelAbOnLoaded);
  ReqPtr _Request_LoadScene(const std::string& scene_name, LoadCompletedCallBack _LoadCompletedCallBackFunc,
                            bool _LoadedActive, bool bNeedIntestertial);

  using LoadPackSceneActivedEventHandler = engine::Delegate<void(engine::Ref<engine::Object>)>;
  zorvREQLOADPACKSCENESInfo* _Request_LoadPackScenes(int _iPackID, std::vector<ReqPackSceneINFO> _ArryRPSInfos,
                                                     std::optional<std::vector<std::string>> _ArryAssetBundles,
                                                     LoadPackSceneActivedEventHandler _LoadPackSceneActivedEventHandler,
                                                     engine::Ref<engine::Object> _LoadPackSceneActivedObjParam);
  zorvREQLOADPACKSCENESInfo* _Request_LoadPackScenes(int _iPackID, std::vector<ReqPackSceneINFO> _ArryRPSInfos,
                                                     LoadPackSceneActivedEventHandler _LoadPackSceneActivedEventHandler,
                                                     engine::Ref<engine::Object> _LoadPackSceneActivedObjParam);

  // The first request with this name, or null when there is none.
  ReqPtr _Request_GetSceneI(const std::string& scene_name) const;
  void _Request_UnloadScene(const std::string& scene_name);
  void _Request_UnloadScene(const ReqPtr& req);
  bool IsLoadScene() const;

  void _LoadCompletedFunc(engine::AsyncOperation& operation);
  void _UnloadCompletedFunc(engine::AsyncOperation& operation);
  void _InterstartialEndEventFunc(scr_10_00_InterstatialControl::eRESULT result);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void StepRequest(const ReqPtr& req);
  void StepUnloading(const ReqPtr& req);
};
