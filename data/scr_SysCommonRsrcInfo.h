#pragma once
// The holder of shared engine objects every screen instantiates from: templates of the
// windows and overlays, materials of the room editor, sprites of the gift views. One
// instance in the system scene, kept across scene changes; the fields are scene data.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "framework/SingletonComponent.h"
#include "platform/scene/TemplateRef.h"

namespace engine::render {
class Material;
class Sprite;
}  // namespace engine::render

class scr_SysCommonRsrcInfo : public SingletonComponent<scr_SysCommonRsrcInfo> {
 public:
  using Template = engine::TemplateRef;
  using MaterialPtr = std::shared_ptr<engine::render::Material>;
  using SpritePtr = std::shared_ptr<engine::render::Sprite>;

  Template m_InstancePrf_Nikukyu;
  Template m_InstancePrf_LoadBaseCtrl;
  Template m_InstancePrf_LoadBase01Ctrl;
  Template m_InstancePrf_LoadMoveCtrl;
  Template m_InstancePrf_LoadMove01Ctrl;
  Template m_InstancePrf_LoadSealCtrl;
  Template m_InstancePrf_ShutterON;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_00;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_01;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_02;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_02_S;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_02_REditQue_L;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_03_Interiors;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_04;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_05_00;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_05_09;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_05_ex;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_05_01;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_06;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_06_09;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_07;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_07_Review;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Sel;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue_Check;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver_Issue_Copy;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_08_TakeOver;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_09;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_10_Stg;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_10_Stg_Check;  // not used
  Template m_InstancePrf_MsgWin_10_00_PupMsg_11;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_11_Omake;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_11_S;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_13_AssetBundleDL;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_14_NetworkError;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_14_InheritanceError;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_S;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_S_Img;
  Template m_InstancePrf_MsgWin_10_00_PupMsg_15_REditQue_L;
  Template m_InstancePrf_10_00_InterstatialControl;
  Template m_InstancePrf_10_00_RewardViewControl;
  Template m_InstancePrf_10_00_Pup_09_Topics;  // not used
  MaterialPtr m_InstanceMat_GrayScale;
  MaterialPtr m_InstanceMat_SpriteHSV;
  MaterialPtr m_InstanceMat_SpriteGlow;  // not used
  // One per pigment id; the 9 places exist from construction and scene data fills them.
  std::array<SpritePtr, 9> m_InstanceImgSpr_ViewGftPigments{};
  SpritePtr m_InstanceImgSpr_ViewGftClothe;
  SpritePtr m_InstanceImgSpr_ViewGftSeal;
  Template m_InstancePrf_EventSkipBtn;
  Template m_HomeBgmCntrol;  // the home-music controller, created by the home when none lives

  // Every template field with its name, in declaration order (content checks).
  std::vector<std::pair<const char*, const Template*>> Templates() const;

 protected:
  // A second instance destroys itself with its node; the live one survives scene changes.
  void OnCreate() override;
};
