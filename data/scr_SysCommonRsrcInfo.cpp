/*
 * Keeps one live holder of the shared resources and lists its template fields by name. On creation
 * the component compares itself with the registered instance: a surplus one is destroyed and goes
 * no further, while the registered one marks its node persistent if that node is a root.
 * Templates() is independent of that step and pairs each template field's name with a pointer into
 * the object, so its result depends on the holder staying alive.
 */
#include "data/scr_SysCommonRsrcInfo.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

// Settles which instance stays before anything is made persistent. The check comes first because a
// duplicate marked persistent would be kept across scene changes beside the registered one.
void scr_SysCommonRsrcInfo::OnCreate() {
  if (Instance() != this) {
    // The whole node goes, not just this component, so other components placed on a duplicate's
    // node go with it.
    engine::Destroy(node());
    engine::Destroy(static_cast<engine::Component*>(this));
    // Leaves at once, so that a node already given up for destruction does not reach
    // MarkPersistent below.
    return;
  }
  engine::Node* root = node();
  // Just a root node is marked. A holder placed under a parent gets no mark here, so moving it
  // below another node in the scene changes how it is kept.
  if (root && !root->Parent()) engine::Engine::Current().MarkPersistent(root);
}

// Builds a new vector on each call, but the pointers lead to the fields themselves, so they show
// the current values and must not be used after this object is destroyed. The names are string
// literals and stay valid.
std::vector<std::pair<const char*, const engine::TemplateRef*>> scr_SysCommonRsrcInfo::Templates() const {
  // The list is kept by hand: a template added to the class is missing from the result until it
  // gets a row here, at the place that matches its declaration. Materials and sprites are left out
  // because the pair type takes template pointers, which is why m_InstancePrf_EventSkipBtn follows
  // the Topics entry directly. Fields are listed whether or not scene data has filled them.
  return {
      {"m_InstancePrf_Nikukyu", &m_InstancePrf_Nikukyu},
      {"m_InstancePrf_LoadBaseCtrl", &m_InstancePrf_LoadBaseCtrl},
      {"m_InstancePrf_LoadBase01Ctrl", &m_InstancePrf_LoadBase01Ctrl},
      {"m_InstancePrf_LoadMoveCtrl", &m_InstancePrf_LoadMoveCtrl},
      {"m_InstancePrf_LoadMove01Ctrl", &m_InstancePrf_LoadMove01Ctrl},
      {"m_InstancePrf_LoadSealCtrl", &m_InstancePrf_LoadSealCtrl},
      {"m_InstancePrf_ShutterON", &m_InstancePrf_ShutterON},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_00", &m_InstancePrf_MsgWin_10_00_PupMsg_00},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_01", &m_InstancePrf_MsgWin_10_00_PupMsg_01},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_02", &m_InstancePrf_MsgWin_10_00_PupMsg_02},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_02_S", &m_InstancePrf_MsgWin_10_00_PupMsg_02_S},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_02_REditQue_L", &m_InstancePrf_MsgWin_10_00_PupMsg_02_REditQue_L},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_03_Interiors", &m_InstancePrf_MsgWin_10_00_PupMsg_03_Interiors},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_04", &m_InstancePrf_MsgWin_10_00_PupMsg_04},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_05_00", &m_InstancePrf_MsgWin_10_00_PupMsg_05_00},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_05_09", &m_InstancePrf_MsgWin_10_00_PupMsg_05_09},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_05_ex", &m_InstancePrf_MsgWin_10_00_PupMsg_05_ex},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_05_01", &m_InstancePrf_MsgWin_10_00_PupMsg_05_01},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_06", &m_InstancePrf_MsgWin_10_00_PupMsg_06},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_06_09", &m_InstancePrf_MsgWin_10_00_PupMsg_06_09},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_07", &m_InstancePrf_MsgWin_10_00_PupMsg_07},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_07_Review", &m_InstancePrf_MsgWin_10_00_PupMsg_07_Review},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Sel", &m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Sel},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue", &m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue_Check", &m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue_Check},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue_Copy", &m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue_Copy},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver", &m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_09", &m_InstancePrf_MsgWin_10_00_PupMsg_09},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_10_Stg", &m_InstancePrf_MsgWin_10_00_PupMsg_10_Stg},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_10_Stg_Check", &m_InstancePrf_MsgWin_10_00_PupMsg_10_Stg_Check},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_11", &m_InstancePrf_MsgWin_10_00_PupMsg_11},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_11_Omake", &m_InstancePrf_MsgWin_10_00_PupMsg_11_Omake},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_11_S", &m_InstancePrf_MsgWin_10_00_PupMsg_11_S},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_13_AssetBundleDL", &m_InstancePrf_MsgWin_10_00_PupMsg_13_AssetBundleDL},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_14_NetworkError", &m_InstancePrf_MsgWin_10_00_PupMsg_14_NetworkError},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_14_InheritanceError", &m_InstancePrf_MsgWin_10_00_PupMsg_14_InheritanceError},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_S", &m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_S},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_S_Img", &m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_S_Img},
      {"m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_L", &m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_L},
      {"m_InstancePrf_10_00_InterstatialControl", &m_InstancePrf_10_00_InterstatialControl},
      {"m_InstancePrf_10_00_RewardViewControl", &m_InstancePrf_10_00_RewardViewControl},
      {"m_InstancePrf_10_00_Pup_09_Topics", &m_InstancePrf_10_00_Pup_09_Topics},
      {"m_InstancePrf_EventSkipBtn", &m_InstancePrf_EventSkipBtn},
      {"m_HomeBgmCntrol", &m_HomeBgmCntrol},
  };
}
