// Texts that the worksheet base and the dialogs of its commands share, kept
// once below both.
#pragma once

inline constexpr char SWMultiRecEditCaption[] = "اصلاح یکباره سطر(های) کاربرگ";
