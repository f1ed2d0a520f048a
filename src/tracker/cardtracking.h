#pragma once
// The card tracker: the host types the number of a generated card, the tracker puts the card's numbers on
// its 5 x 5 card, marks the numbers called so far and says whether the card wins the pattern being played.
//
// The tracker is set up for a pattern by every premade pattern choice and by the caller's Check Card button,
// which hand it the pattern in play; its caption names it, "Orvik Bingo Caller - Card Tracker - " and the
// pattern's title. It reads the called numbers from the caller's game and a custom pattern's cells from the
// caller's small card. A card is
// judged on the cells that its values and the numbers called mark; the card shows a cell's state in its
// colours: white with black figures in the pattern and not called, red called, dark grey (figures too)
// outside the pattern.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bingo/card_check.h"
#include "bingo/cells.h"
#include "bingo/pattern_in_play.h"
#include "forms/forms.h"

namespace tracker {

// The colours of a cell's states.
inline constexpr forms::Colour kWhiteCell = 0xFFFFFF;
inline constexpr forms::Colour kCalledCell = 0x0000FF;
inline constexpr forms::Colour kGreyCell = 0x404040;

class CardTracking : public forms::Form {
 public:
  CardTracking();
  // The backdrop follows the pattern in play: it says that No Pattern has no winning card only under No
  // Pattern.
  void PropertyChanged() override;

  // ---- The card: a frame holding the win lines, the column letters and the 25 cells ----
  forms::Frame CardDemo;
  forms::Line HorizontalLine1, HorizontalLine2, HorizontalLine3, HorizontalLine4, HorizontalLine5;
  forms::Line VerticalLine1, VerticalLine2, VerticalLine3, VerticalLine4, VerticalLine5;
  forms::Line DiagonalLine1, DiagonalLine2;
  // Index 0 of each array is the column's letter; 1 to 5 are rows 1 to 5 (column N: rows 1, 2, 4, 5).
  forms::ControlArray<forms::Label> C1NumLBLB{"C1NumLBLB"}, C1NumLBLI{"C1NumLBLI"}, C1NumLBLN{"C1NumLBLN"};
  forms::ControlArray<forms::Label> C1NumLBLG{"C1NumLBLG"}, C1NumLBLO{"C1NumLBLO"};
  forms::Label Card1Free;  // the free centre
  forms::Line Line1;
  forms::Shape Shape1, Shape2, Shape3, Shape4, Shape5;

  // ---- The host's controls and the verdict ----
  forms::TextBox CardNumberTXT;
  forms::Image CheckCardButton, ExitButton;
  forms::Label WinOrNotLBL;
  forms::Image Winner, NotAGoodBingo;  // verdict pictures, below the window's visible area
  forms::CommandButton Command1;       // hidden; its click is the check

  // ---- State holders, out of sight ----
  forms::ListBox NumberList;     // the values of the card file last read, in file order
  forms::ListBox CalledNumList;  // the numbers called, copied from the caller at each check
  forms::TextBox NumCountTXT;    // marked cells a card needs to win, as decimal text
  forms::TextBox NumToWinTXT;
  forms::TextBox NumOfCurrentCorrectTXT;  // marked cells of the last check
  forms::TextBox LineNumTXT;              // complete lines of the last line-game check
  forms::Label Label1, Label2, PatternChosenLBL;

  // ---- Lookups over the card ----
  // The label of cell k (1 to 25, column by column, 13 the free centre).
  forms::Label& Cell(int k) { return *cells_[static_cast<size_t>(k - 1)]; }
  // The line drawn over WinLines()[i].
  forms::Line& WinLine(int i) { return *lines_[static_cast<size_t>(i)]; }
  // The cells now white, red and grey.
  bingo::CellSet CellsColoured(forms::Colour back);
  // The numbers the caller's game has called, in call order; none while the caller is not loaded.
  static std::vector<int> CalledNumbers();

  // ---- Setting the card up ----
  // Lays the card out for a pattern: its cells white with black figures, every other cell grey.
  void SetUpForPattern(const bingo::CellSet& cells);
  void ResetCard();
  void BlankEverythingOut();
  void MatchUpThePatternCard();
  void CopyFromCardTrackingPatternTOBingo1();
  void HideStuffYouDontWantOnForm();
  void HideLineForBingoWins();
  void CheckForWinnerBanner();
  void ExitButton_Click();

  // ---- Loading and marking a card ----
  void CopyCalledNumberList();
  // Reads the card file named by the number as typed and puts its values on the card; false (after telling
  // the host why) when the text names no file of the cards folder or the file cannot be read.
  bool LoadGeneratedCard();
  void PutNumbersOnCard();
  void CheckForCalledNumbers();
  void CheckTheCardForListMatches();
  void CheckToSeeIfTheFREEisNeeded();

  // ---- The check and its verdicts ----
  void CheckCardButton_Click();
  void Command1_Click();
  void CheckCurrentNumbersToWin();
  void CheckToSeeIfCardIsAWinner();
  void WaysToWinOneLine();
  void Count1TheLines();
  void CheckTotalNumbersToWin();
  void CheckNumOfTotalNumbers();

  // The pattern the tracker is set up for from now on, named on its caption.
  void TrackPattern(const bingo::PatternInPlay& pattern);
  // The marked cells a card needs to win from now on, shown in NumCountTXT.
  void ShowCellsToWin(int cells);

  // The pattern the tracker is set up for: its cells, how a card is judged for it and, for a count, the marked
  // cells a card needs. A tracker set up for none yet (its design caption) judges as No Pattern.
  struct Pattern {
    bingo::CellSet cells;
    const bingo::CardJudging* judging;
    int needed;
  };
  Pattern CurrentPattern();

 protected:
  void Form_Load() override;
  // Enter in the number box checks the card.
  void Form_KeyDown(int& KeyCode, int& Shift) override;

 private:
  void Design();
  void BindEvents();
  // The cells the caller's small pattern card shows of the pattern in play. A caller that is not loaded is not
  // created for this: it reads as a fresh one, with no cell lit.
  static bingo::CellSet CallerCard();
  // Whitens the cells of the set (figures black); others keep their state.
  void WhitenCells(const bingo::CellSet& cells);
  // Greys every cell outside the set, figures too.
  void GreyOutside(const bingo::CellSet& cells);
  // Runs the check; nothing changes on the card when no card could be read.
  void CheckCard();
  // The verdict for the way the pattern is judged; the verdict label shows only when there is one.
  void WriteVerdict(const Pattern& pattern);

  std::array<forms::Label*, bingo::kCells> cells_{};
  std::array<forms::Line*, bingo::kWinLines> lines_{};
  // The card last checked: its cells whose numbers are called, the cells that count for the pattern, and how
  // many a count pattern needs.
  bingo::CellSet called_, marked_;
  int needed_ = 0;
  // The pattern the tracker was last set up for (none before the first set-up), and the cells a card needs as
  // NumCountTXT shows them.
  std::optional<bingo::PatternInPlay> tracked_;
  int cellsToWin_ = 0;
};

}  // namespace tracker

extern forms::FormRef<tracker::CardTracking> CardTracking;
