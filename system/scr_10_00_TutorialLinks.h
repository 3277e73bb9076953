#pragma once
// Where the home tutorials reach screens that are built later (menu bar, records pop-up,
// closet, world map, room select). Each screen installs its entries while it lives; an
// empty entry answers "absent" or does nothing, so a tutorial just waits at its step.
#include <functional>
#include <string>

class scr_10_00_MessageWindowBaseCtrl;

struct scr_10_00_TutorialLinks {
  // scr_10_01_MenuIconController.refacc: IsOpenMenu() and m_IsClickEnable.
  inline static std::function<bool()> IsOpenMenu;
  inline static std::function<void(bool)> SetMenuClickEnable;
  // scr_10_05_RecordController: present, m_IsClickEnable, and its scroll bar made not
  // interactable with its scroll view disabled.
  inline static std::function<bool()> IsRecordPresent;
  inline static std::function<void(bool)> SetRecordClickEnable;
  inline static std::function<void()> LockRecordScroll;
  // scr_10_08_ClosetController: present, NotScroll_Tuatrial, m_IsClickEnable and
  // m_eNowCharaModelID (-1 while absent).
  inline static std::function<bool()> IsClosetPresent;
  inline static std::function<void(bool)> NotScroll_Tuatrial;
  inline static std::function<void(bool)> SetClosetClickEnable;
  inline static std::function<int()> GetClosetCharaModelID;
  // scr_02_WorldMapController present.
  inline static std::function<bool()> IsWorldMapPresent;
  // scr_01_03_RoomSelectController: present, m_IsClickEnable, and the raycast target of
  // GetRoomTouch(room)'s raw image.
  inline static std::function<bool()> IsRoomSelectPresent;
  inline static std::function<bool()> IsRoomSelectClickEnable;
  inline static std::function<void(int, bool)> SetRoomTouchRaycast;

  // Drops every entry above.
  static void Clear();

  // Built screens, found among the loaded scenes (active objects only).
  static scr_10_00_MessageWindowBaseCtrl* FindMessageWindow();
  static bool IsItemNoticePresent();
  static bool IsFadePresent();
  static bool IsScreenChangeFading();
  // Services: the resume interstitial is suppressed while a tutorial runs (when the
  // system base exists); the first-play bit goes to the live save record.
  static void SuppressInterstitial();
  static void SetFirstPlayBit(int bitIndex);
  static void UnloadScene(const std::string& name);
  static bool IsJapanese();
  // The saved costume (-1 without a live record).
  static int SavedCharaModelID();

  static bool Ask(const std::function<bool()>& f) { return f && f(); }
  static void Tell(const std::function<void(bool)>& f, bool v) {
    if (f) f(v);
  }
};
