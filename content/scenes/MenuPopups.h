#pragma once
// The menu pop-up scenes opened by window id, on the shared pop-up frame (PopupFrame.h).
namespace content {
void RegisterOptionScene();   // "scn_10_02_Option"
void RegisterShopScene();     // "scn_10_04_Shop" and its tile templates
void RegisterPigListScene();  // "scn_10_06_PigList"
void RegisterRecordScene();   // "scn_10_05_Record" and its row timelines
void RegisterHintScene();     // "scn_10_03_Hint" and its answer-picture timelines
void RegisterGiftScene();     // the gift box "scn_10_09_Gift" and its row template
void RegisterIconTemplate();  // "prf_10_08_Icon", the closet's and sketch book's icon
void RegisterClosetScene();   // the closet "scn_10_08_Closet"
void RegisterSketchBookScene();  // the sketch book "scn_10_14_SketchBook"
}  // namespace content
