#pragma once
// Colours as the window designs give them: &HBBGGRR (blue in the high byte), or a system colour
// &H800000nn that names a role of the desktop's palette.

#include <cstdint>

namespace forms {

using OleColor = std::uint32_t;

constexpr OleColor RGB(int r, int g, int b) {
  return static_cast<OleColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

constexpr OleColor vbBlack = 0x000000;
constexpr OleColor vbWhite = 0xFFFFFF;
constexpr OleColor vbRed = 0x0000FF;
constexpr OleColor vbGreen = 0x00FF00;
constexpr OleColor vbBlue = 0xFF0000;
constexpr OleColor vbYellow = 0x00FFFF;

// System colours.
constexpr OleColor vbApplicationWorkspace = 0x8000000C;
constexpr OleColor vbButtonFace = 0x8000000F;
constexpr OleColor vbButtonText = 0x80000012;
constexpr OleColor vbWindowBackground = 0x80000005;
constexpr OleColor vbWindowText = 0x80000008;
constexpr OleColor vbHighlight = 0x8000000D;
constexpr OleColor vbHighlightText = 0x8000000E;

constexpr bool IsSystemColor(OleColor c) { return (c & 0x80000000u) != 0; }

// The plain colour that a colour value shows as (system colours resolved), as &HBBGGRR.
OleColor ResolveColor(OleColor c);

}  // namespace forms
