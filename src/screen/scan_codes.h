#pragma once
// The PC scan codes: the byte after the 0 of an extended key. The program acts on two of
// them (Shift-Tab and → while paused); a backend that turns its keys into PC codes sends
// the rest.
#include <cstdint>

constexpr uint8_t kScanShiftTab = 15;
constexpr uint8_t kScanF1 = 59;  // F1..F10 follow one after the other: F2 60, F4 62
constexpr uint8_t kScanHome = 71;
constexpr uint8_t kScanUp = 72;
constexpr uint8_t kScanPageUp = 73;
constexpr uint8_t kScanLeft = 75;
constexpr uint8_t kScanRight = 77;
constexpr uint8_t kScanEnd = 79;
constexpr uint8_t kScanDown = 80;
constexpr uint8_t kScanPageDown = 81;
constexpr uint8_t kScanInsert = 82;
constexpr uint8_t kScanShiftF1 = 84;  // Shift, Ctrl and Alt with F1..F10
constexpr uint8_t kScanCtrlF1 = 94;
constexpr uint8_t kScanAltF1 = 104;
