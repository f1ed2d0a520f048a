#pragma once
// The client areas of the small dialogs, in twips: their background pictures are drawn at these sizes and
// the dialogs' designs are laid out in them.

namespace assets {

struct DialogSize {
  float width;
  float height;

  constexpr float ClientWidth() const { return width; }
  constexpr float ClientHeight() const { return height; }
};

inline constexpr DialogSize kStartOverSize{6075, 4065};
inline constexpr DialogSize kCalledNumberORDERSize{13110, 7770};
inline constexpr DialogSize kHelpStuffSize{9525, 6990};
inline constexpr DialogSize kShortCuts2Size{10440, 7395};
inline constexpr DialogSize kAboutSize{11820, 6390};
inline constexpr DialogSize kCustomSavedSize{6780, 5520};
inline constexpr DialogSize kGameManagerSize{11640, 7560};
inline constexpr DialogSize kWildNumberBingoInfoSize{10515, 7185};
inline constexpr DialogSize kShowWildNumbersSize{11610, 7545};
inline constexpr DialogSize kDeletePatternConfirmSize{9285, 4245};
inline constexpr DialogSize kDeleteGenCardWarningSize{11925, 7455};
inline constexpr DialogSize kMaxNumExceedWarnSize{9105, 4650};

}  // namespace assets
