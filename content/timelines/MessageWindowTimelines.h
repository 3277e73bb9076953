#pragma once
// The timelines of the message windows: opening, closing and the room-open pictures.
namespace content {

inline constexpr const char* kMsgWinSeqIn = "seq_10_00_PupMsg_IN";
inline constexpr const char* kMsgWinSeqOut = "seq_10_00_PupMsg_OUT";
inline constexpr const char* kMsgWinSeqOpenRoom = "seq_10_00_PupMsg_OpenRoom";
// The track that moves the window; bound to the window's root.
inline constexpr const char* kMsgWinTrack = "Window";
// The track that shows a room's picture; bound to the picture.
inline constexpr const char* kMsgWinRoomTrack = "Room";

inline constexpr double kMsgWinInSeconds = 0.3;
inline constexpr double kMsgWinOutSeconds = 0.2;
inline constexpr double kMsgWinOpenRoomSeconds = 2.0;

void RegisterMessageWindowTimelines();

}  // namespace content
