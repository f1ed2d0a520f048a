#pragma once
// The catalogue of the twenty premade 75-ball patterns, keyed by PatternId (0 to 19), and the slot the custom
// pattern takes (20). It is the one place where each pattern's names, codes, cells, cells to win, columns
// not called and animation are written down; every window that needs one of them reads it from here.

#include <array>
#include <string>

#include "bingo/cells.h"

namespace bingo {

// One premade pattern.
struct PatternRow {
  int id;                      // PatternId
  const char* choicePicture;   // the chooser's picture whose click chooses it
  const char* title;           // PatternTitle: the end of the caller's and the card tracker's captions
  const char* codeLabel;       // written to ChooseGame.GameTypeLBL
  const char* code;            // GameCode: ChooseGame.GameChosen and bingo1.GameChosenTXT
  const char* gameName;        // GameName in game lists
  int cellsToWin;              // marked pattern cells a card needs to win; 0 when the pattern sets none
  CellSet callerCard;          // CallerCardCells: one form of the pattern on the caller's small card
  CellSet mask;                // PatternMask: every cell of the pattern in any allowed form
  bool previewShowsMask;       // the chooser's preview card shows the mask (else it stays empty)
  ColumnSet doNotCall;         // DoNotCallColumns
  bool animated;               // choosing it starts the pattern-card animation

  bool HasCellsToWin() const { return cellsToWin > 0; }
  std::string CellsToWinText() const { return std::to_string(cellsToWin); }
  CellSet Preview() const { return previewShowsMask ? mask : CellSet(); }
  // What a card shows of the game on show without being set up (the pattern sheet's own list): every cell of
  // the pattern in any form, or none for a game that sets no cells to win, whose mask (every cell) would show
  // it as Full Card.
  CellSet ShownUnplayed() const { return HasCellsToWin() ? mask : CellSet(); }
};

constexpr int kPremadePatterns = 20;
constexpr int kCustomPatternId = 20;
// The custom slot has no fixed row: only its title and code label are fixed.
constexpr const char* kCustomTitle = "CUSTOM PATTERN";
constexpr const char* kCustomCodeLabel = "CUSTOM";

// The window captions that carry a PatternTitle.
constexpr const char* kCallerCaptionStart = "Orvik Bingo Caller 5.0 - ";
constexpr const char* kTrackerCaptionStart = "Orvik Bingo Caller - Card Tracker - ";
std::string CallerCaption(const std::string& title);
std::string TrackerCaption(const std::string& title);

// The twenty premade rows, in PatternId order.
const std::array<PatternRow, kPremadePatterns>& PatternCatalogue();
// The row of a premade PatternId (0 to 19).
const PatternRow& PatternById(int id);
// Lookups by an exact, case-sensitive whole text; null when no premade row has it.
const PatternRow* FindByCallerCaption(const std::string& caption);
const PatternRow* FindByGameName(const std::string& gameName);
const PatternRow* FindByChoicePicture(const std::string& control);

}  // namespace bingo
