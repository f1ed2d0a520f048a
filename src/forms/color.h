#pragma once
// Colours as the window designs give them: 0xBBGGRR (blue in the high byte), or 0x800000nn, which names a role
// of the desktop's palette (the face of a button, the text of a window) rather than a colour.

#include <cstdint>

namespace forms {

using Colour = std::uint32_t;

constexpr Colour RGB(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kGreen = 0x00FF00;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kYellow = 0x00FFFF;

// Roles of the desktop's palette.
constexpr Colour kPaletteWorkspace = 0x8000000C;
constexpr Colour kPaletteButtonFace = 0x8000000F;
constexpr Colour kPaletteButtonText = 0x80000012;
constexpr Colour kPaletteWindow = 0x80000005;
constexpr Colour kPaletteWindowText = 0x80000008;
constexpr Colour kPaletteHighlight = 0x8000000D;
constexpr Colour kPaletteHighlightText = 0x8000000E;

constexpr bool IsSystemColor(Colour c) { return (c & 0x80000000u) != 0; }

// The plain colour that a colour value shows as (palette roles resolved), as 0xBBGGRR.
Colour ResolveColor(Colour c);

}  // namespace forms
