#pragma once
// The room editor's lessons. So far the seal-delete lesson the menu bar starts when the
// editor opens on a solved question room for the first time; the editor's step lessons
// come with the editor.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/TemplateRef.h"

class scr_01_04_RoomEditTutorial : public engine::Component {
 public:
  static constexpr const char* kSealDelIn = "seq_01_02_Tut_SealDel_IN";
  static constexpr const char* kSealDelOut = "seq_01_02_Tut_SealDel_OUT";

  engine::TemplateRef m_PeelTemplate;  // the seal-delete lesson object
  engine::Ref<engine::Node> m_SelaDel;  // its instance, made by StartSealDel

  // On the live lesson object; nothing while none exists.
  static void StartSealDel();
  static void EndSealDel();
  // The No101 lesson the home's challenge dialog starts; its steps come with the lesson
  // itself, so for now it only notes the start.
  static void TutorialStart();
  // The editor's reports (Change, a cell, Make, Ok, Put, a paste's end); ignored while no
  // lesson runs or no lesson object exists.
  static void TutorialNextStep();
  // The editor after a seal was made: the lesson waits no longer.
  static void TutorialWaitCancel();

  // The lesson is running; the editor reads it.
  static inline bool m_IsStart = false;
  bool m_IsWait = false;

 private:
  static scr_01_04_RoomEditTutorial* Find();
  void Play(const char* timeline);
};
