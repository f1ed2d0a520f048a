#pragma once
// The large pattern window: the caller's small pattern card at full size, for the players to see, with a
// caption that names the pattern. It is a snapshot: it shows the card as it was when it was asked for.

#include <array>

#include "bingo/cells.h"
#include "forms/forms.h"

namespace patterns {

class ShowPatternLarge : public forms::Form {
 public:
  ShowPatternLarge();

  // Front to back: the column bars, the crossed-out letters, the 25 cells, the card.
  forms::Image NoB, NoI, NoN, NoG, NoO;
  forms::Image Bx, Ix, Nx, Gx, Ox;
  forms::Image RED1, RED2, RED3, RED4, RED5, RED6, RED7, RED8, RED9, RED10, RED11, RED12, RED13;
  forms::Image RED14, RED15, RED16, RED17, RED18, RED19, RED20, RED21, RED22, RED23, RED24, RED25;
  forms::Image BlankCard;
  forms::Image GoBack;

  // Cell k (1 to 25), the bar and the letter mark of column c (0 B .. 4 O).
  forms::Image& Cell(int k) { return *cells_[static_cast<size_t>(k - 1)]; }
  forms::Image& Bar(int c) { return *bars_[static_cast<size_t>(c)]; }
  forms::Image& LetterMark(int c) { return *marks_[static_cast<size_t>(c)]; }

  // The caption of a PatternId (0 to 20): "BIG PATTERN - " and the pattern's game name, or "Custom".
  static std::string CaptionOf(int patternId);
  // Shows exactly the lit cells and the barred columns, and names the pattern whose banner is shown (-1: none,
  // the caption stays).
  void ShowCard(const bingo::CellSet& lit, const bingo::ColumnSet& barred, int patternId);

  void GoBack_Click();

 protected:
  void Form_Load() override;

 private:
  void Design();
  std::array<forms::Image*, bingo::kCells> cells_{};
  std::array<forms::Image*, 5> bars_{};
  std::array<forms::Image*, 5> marks_{};
};

}  // namespace patterns

extern forms::FormRef<patterns::ShowPatternLarge> ShowPatternLarge;
