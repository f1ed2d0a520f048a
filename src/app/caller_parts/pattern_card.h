#pragma once
// The small 5 x 5 pattern card that the caller, its board-options mirror, the chooser and the pattern sheet
// show: 25 cell pictures Red1 to Red25 (cell k in CellNumber order, lit while the cell is in the pattern),
// a bar NoB .. NoO over each column (shown while the column is not called) and the blank card behind them.
//
// A window takes the card's controls as its own by deriving from PatternCard, so that they keep the
// design's names (bingo1.Red7, ChooseGame.NoN), and places them in its design with PlaceCard.

#include <array>
#include <string>

#include "bingo/cells.h"
#include "forms/forms.h"

namespace app {

class PatternCard {
 public:
  PatternCard();
  PatternCard(const PatternCard&) = delete;
  PatternCard& operator=(const PatternCard&) = delete;
  virtual ~PatternCard() = default;

  forms::Image Red1, Red2, Red3, Red4, Red5, Red6, Red7, Red8, Red9, Red10, Red11, Red12, Red13;
  forms::Image Red14, Red15, Red16, Red17, Red18, Red19, Red20, Red21, Red22, Red23, Red24, Red25;
  forms::Image NoB, NoI, NoN, NoG, NoO;
  forms::Image blankbingocard;

  // Which of the card's pictures lie in front where they overlap (the windows' designs differ).
  enum class Stacking {
    BarsInFront,          // the bars, then the cells, then the blank card
    CellsInFront,         // the cells, then the bars, then the blank card
    MiddleColumnInFront,  // column N's cells, then the bars, then the other cells, then the blank card
  };

  // Where a window's design places the card, in twips within its container.
  struct Layout {
    float cellsLeft, cellsTop;  // the top-left corner of cell 1
    float blankLeft, blankTop;  // the top-left corner of the blank card
    std::string picturePrefix;  // pictures are "<prefix>Red1", "<prefix>NoB", "<prefix>blankbingocard"
    Stacking stacking;
    float pitch = 360;          // from one cell to the next
    float cellSize = 375;
    float barHeight = 1815;
    float blankWidth = 1815, blankHeight = 2265;
  };
  // Adds the card's pictures to `into`, stretched to their places, at this point of the design's order.
  void PlaceCard(forms::Container& into, const Layout& layout);
  // Puts the cells and bars back at their design places (the window's placement procedures call this).
  void MoveCardTo(const Layout& layout);

  // Cell k (1 to 25) and the bar over column c (0 B to 4 O).
  forms::Image& RedCell(int k) { return *cells_[static_cast<size_t>(k - 1)]; }
  forms::Image& ColumnBar(int c) { return *bars_[static_cast<size_t>(c)]; }

  // Lights exactly `cells` and shows exactly the bars over `barred`.
  void ShowPattern(const bingo::CellSet& cells, const bingo::ColumnSet& barred);
  // Lights exactly `cells`; the bars stay as they are.
  void ShowCells(const bingo::CellSet& cells);
  // The cells lit and the columns barred now.
  bingo::CellSet LitCells() const;
  bingo::ColumnSet BarredColumns() const;

 private:
  std::array<forms::Image*, bingo::kCells> cells_{};
  std::array<forms::Image*, 5> bars_{};
};

}  // namespace app
