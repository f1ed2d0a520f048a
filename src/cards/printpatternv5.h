#pragma once
// The card sheet: six 75-ball cards, each with its own six-digit card number, generated, saved as card files
// and recorded in the card-number registry; shaded for a game (the cells outside its pattern greyed in one
// of three greys); printed on one page; and all generated cards deleted. The pattern chooser's Print Bingo
// Cards button is the way in.
//
// The cards share five label arrays, one per column. For card k (1 to 6) and row r (1 to 5 from the top),
// odd cards count up from their header and even cards down to it:
//   B, I, G, O: header 6(k-1), row r at 6(k-1)+r (odd k); header 6k-1, row r at 6k-1-r (even k);
//   N:          header 5(k-1), rows 1, 2, 4, 5 at 5(k-1)+j, j = 1 to 4 (odd k); header 5k-1, rows at 5k-1-j
//               (even k); row 3 is the card's own centre label Card<k>Free.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bingo/card_registry.h"
#include "bingo/catalogue.h"
#include "forms/forms.h"

namespace cards {

class PrintPatternV5 : public forms::Form {
 public:
  PrintPatternV5();

  static constexpr int kCards = 6;
  // Where the six cards stand, card 1 first: three in a row, two rows.
  struct Place {
    float left, top;
  };
  static constexpr Place kCardPlaces[kCards] = {{3840, 1800}, {7320, 1800}, {10800, 1800},
                                                {3840, 5160}, {7320, 5160}, {10800, 5160}};

  // ---- The game the sheet is shaded for ----
  forms::ListBox GameList;
  forms::Label NameGameLabel;
  forms::ControlArray<forms::Image> PatternLabel{"PatternLabel"};  // one banner a premade game
  forms::Image CustomLBLBack;                                       // the banner ground behind a custom name

  // ---- Buttons and the grey ----
  forms::Image CustomPatternButton, GenerateCardButton2, PrintOutCardButton, DeleteGenCardsButton, ExitButton;
  forms::Label GreyDark, GreyMedium, GreyLight;
  forms::Label GreyChoose;  // its BackColor is the grey of every shaded cell

  // ---- The six cards ----
  forms::Frame Card1Fr, Card2Fr, Card3Fr, Card4Fr, Card5Fr, Card6Fr;
  forms::ControlArray<forms::Label> C1NumLBLB{"C1NumLBLB"}, C1NumLBLI{"C1NumLBLI"}, C1NumLBLN{"C1NumLBLN"};
  forms::ControlArray<forms::Label> C1NumLBLG{"C1NumLBLG"}, C1NumLBLO{"C1NumLBLO"};
  forms::Label Card1Free, Card2Free, Card3Free, Card4Free, Card5Free, Card6Free;
  forms::ControlArray<forms::Shape> CardOutline{"CardOutline"};  // one a card, 1 to 6
  forms::ControlArray<forms::Line> CardRule{"CardRule"};         // five a card: 5(k-1) to 5k-1

  // ---- State holders, out of sight ----
  forms::ListBox lst;  // the card-number registry
  forms::ListBox BList, IList, NList, GList, OList;
  forms::Label RdnLBL1, RdnLBL2, RdnLBL3, RdnLBL4, RdnLBL5, RdnLBL6;
  forms::CommandButton Command1, Command2;
  forms::Image GenerateCardButton;
  forms::Label CustomGameNameLBL;
  forms::ControlArray<forms::Label> CustomCardLBL{"CustomCardLBL"};
  forms::Frame PatternEx;
  forms::ControlArray<forms::Label> LBLExB{"LBLExB"}, LBLExI{"LBLExI"}, LBLExN{"LBLExN"}, LBLExG{"LBLExG"};
  forms::ControlArray<forms::Label> LBLExO{"LBLExO"};
  forms::Image ChooseGamePatternButton;
  forms::Image OneCard, TwoCard, ThreeCard, FourCard, FiveCard, SixCard;
  forms::Image OneCardCHECK, TwoCardCHECK, ThreeCardCHECK, FourCardCHECK, FiveCardCHECK, SixCardCHECK;

  // ---- Lookups over the families above ----
  forms::Frame& CardFrame(int card) { return *frames_[static_cast<size_t>(card - 1)]; }
  forms::Label& CardFree(int card) { return *frees_[static_cast<size_t>(card - 1)]; }
  forms::Label& NumberLabel(int card) { return *numbers_[static_cast<size_t>(card - 1)]; }  // RdnLBL<card>
  // The label of CellNumber `cell` (1 to 25) on `card` (1 to 6); 13 is the card's centre.
  forms::Label& Cell(int card, int cell);
  // The header letter over column `column` (0 B to 4 O) of `card`.
  forms::Label& Header(int card, int column);
  // The number list of a column (BList to OList).
  forms::ListBox& NumberList(int column) { return *lists_[static_cast<size_t>(column)]; }
  // The custom pattern's mark of CellNumber `cell` (LBLEx<column>(<row>)): "X" in the pattern, "?" not.
  forms::Label& PatternMark(int cell);
  // The card-count buttons and their markers, 1 to 6.
  forms::Image& CountButton(int n) { return *countButtons_[static_cast<size_t>(n - 1)]; }
  forms::Image& CountCheck(int n) { return *countChecks_[static_cast<size_t>(n - 1)]; }
  // How many cards the sheet has: the count of the visible marker (six, the only count the sheet takes).
  int CardCount();

  // ---- The window ----
  void ShowRightNumberOFCards();
  void ExitButton_Click();
  // True while a sheet is being saved or printed: the window's buttons are out of use then.
  bool Busy() const { return busy_ > 0; }
  // True while the sheet on show has all its card files saved: only such a sheet is printed.
  bool SheetSaved() const { return sheetSaved_; }

  // ---- Numbers of the cards ----
  // Refills the number list of a column with its fifteen numbers in order, and shuffles it.
  void SetupList(int column);
  void RandomItUp(int column);
  void RandomizeAllNumberLists();
  // Fills one column of one card from its list's positions; fills a whole card and shuffles all lists twice.
  void FillColumn(int card, int column);
  void GENCard(int card);
  // Gives every number cell of the six cards a new number.
  void SheetFill();

  // ---- Card numbers and the registry ----
  // A new card number, appended to the registry list; 0 when the list is full.
  int GetNewCardNumber(forms::ListBox& registry);
  // Generates a new sheet and saves it: registry first, then the six card files.
  void Command1_Click();
  void GenerateCardButton2_Click();
  // A new sheet with new card numbers, saving nothing.
  void GenerateCardButton_Click();
  void CheckNumberOFCards();
  void LoadGeneratedCardNumbers();
  // Rewrites the registry file from the list, with the numbers another copy of the program registered since
  // this window last read or wrote it; false (and the host told) when it could not be written. With
  // `cardsFollow` the cards of the sheet were to be saved next, and the host is told they are not.
  bool SaveGeneratedCardNumbers(bool cardsFollow = true);
  // Deletes every card file and empties the registry, then generates and saves a new sheet.
  void DeleteAllGeneratedCards();
  void DeleteGenCardsButton_Click();

  // ---- Card files ----
  void Command2_Click();
  void RecordCardsAsNewTextfile();

  // ---- Shading ----
  void GreyDark_Click();
  void GreyMedium_Click();
  void GreyLight_Click();
  void GameList_Click();
  // Applies the game the pattern chooser has put into NameGameLabel.
  void CheckGameList();
  void HideGameLabels();
  // Shows the banner of the premade game named in NameGameLabel, whitens the six cards and greys the cells
  // outside the game's pattern; any other name changes nothing.
  void CheckGameName();
  void SetupNOPattern();
  // The cells a premade game greys: those outside its pattern, and for All Around The Free not the centre.
  static bingo::CellSet SheetGreyCells(const bingo::PatternRow& row);
  // The banner (PatternLabel index) of a premade game.
  static int SheetBanner(const bingo::PatternRow& row);

  // ---- A custom pattern on the sheet ----
  void CustomPatternButton_Click();
  void ResetCustomGamePatternGrid();
  void SetUpCustomPattern();
  void LoadUpTheCustomPattern();
  // Shades the sheet for the custom pattern in play on the caller: its cells white on every card, the rest
  // grey, and its name over the custom banner ground.
  void ShowCustomPatternInPlay(const std::string& name, const bingo::CellSet& cells);

  // ---- Printing ----
  void PrintOutCardButton_Click();
  // Writes the six cards (numbers, centres, grey cells) into the print page's cells.
  void TransferTheCardsSmallToBIG();

 protected:
  void Form_Load() override;
  // The close box closes the window, except while a sheet is being saved or printed.
  void Form_CloseBox() override;

 private:
  friend class SheetBusy;
  void Design();
  void BindEvents();
  // Where a card's cells stand in the column arrays: the index of row `row` (1 to 5) of `column` on `card`
  // (-1 for the centre, which is the card's own label), and of the card's header letter over `column`.
  static int RowIndex(int card, int column, int row);
  static int HeaderIndex(int card, int column);
  // What choosing a game does, from the window's own list or preset by the chooser.
  void ApplyGame(bool fromList);
  // Writes card k's file; on failure, the number and description of the failure.
  struct SaveFailure {
    int number;
    std::string description;
  };
  std::optional<SaveFailure> SaveCard(int card);
  // What making a sheet came to, told to the host once the registry's lock is given back: a problem that
  // stopped it, a registry too full for more cards, or the card files written (up to the first failure).
  struct SheetMade {
    std::string problem;
    bool full = false;
    bool cardsWritten = false;
    std::optional<SaveFailure> failure;
  };
  // Draws a new sheet's numbers against the registry as it stands on disk, registers them and writes the card
  // files, all under the registry's lock, telling nothing.
  SheetMade MakeAndSaveSheet();
  // Writes the sheet's card files, card 1 first, ending at the first failure, which it gives; nothing is told.
  std::optional<SaveFailure> SaveCards();
  // Tells the host how the card save went (the first failure), or lets waiting events run once it went well.
  // Never run while a lock is held: the host may take their time over a message.
  void TellCardsSaved(const std::optional<SaveFailure>& failure);
  // Rewrites the registry file from the list as SaveGeneratedCardNumbers does, under the registry's lock, telling
  // nothing; what the host is to be told when it could not be read or written, or nothing when it was written.
  // With `cardsFollow` the sheet's cards were to be saved next.
  std::string RegisterNumbers(bool cardsFollow);
  // What the host is told when the registry could not be written, and why.
  static std::string NotRegisteredMessage(const std::string& problem, bool cardsFollow);
  // What the host is told when the registry cannot be read (as it opens, or when the sheet's numbers were to be
  // registered): why, that no card is saved while it cannot be read, and what starts a new one (where anything but
  // a plain file stands at its name, the host removes or renames that first).
  static std::string UnreadableRegistryMessage(const bingo::LineFileRead& unread, bool cardsFollow);
  // Makes the cards folder where it is missing; what the host is told when it cannot be made, or nothing.
  static std::string MakeCardsFolder();
  // Tells the host of a problem the load met, and keeps it: what the opening does at once (its first sheet, or the
  // deletion a warning asked for) does not tell it a second time.
  void TellAtLoad(const std::string& problem);
  // The problems the load told and nothing has met since, given up: whatever comes next tells its own.
  std::vector<std::string> TakeToldAtLoad() { return std::exchange(toldAtLoad_, {}); }
  // Puts the buttons out of use, or back.
  void EnableButtons(bool enabled);
  // The registry list becomes the registry file as it now is, followed by the numbers this window registered
  // since it last read or wrote the file; false (and the failed read in `unread`) when the file cannot be read.
  // Run while the registry's lock is held.
  bool TakeInRegistry(bingo::LineFileRead& unread);

  std::array<forms::Frame*, kCards> frames_{};
  std::array<forms::Label*, kCards> frees_{};
  std::array<forms::Label*, kCards> numbers_{};
  std::array<forms::ListBox*, 5> lists_{};
  std::array<forms::ControlArray<forms::Label>*, 5> columns_{};
  std::array<forms::ControlArray<forms::Label>*, 5> marks_{};
  std::array<forms::Image*, kCards> countButtons_{};
  std::array<forms::Image*, kCards> countChecks_{};

  bingo::RegistryIndex registryIndex_;  // follows lst
  size_t registrySynced_ = 0;           // the first entries of lst: the registry file as last read or written
  bool sheetSaved_ = false;
  int busy_ = 0;
  std::vector<std::string> toldAtLoad_;  // see TellAtLoad
};

// Holds a sheet busy while it lives: the work lets other events run midway, so the sheet's buttons are put out
// of use until it is done.
class SheetBusy {
 public:
  explicit SheetBusy(PrintPatternV5& sheet);
  ~SheetBusy();
  SheetBusy(const SheetBusy&) = delete;
  SheetBusy& operator=(const SheetBusy&) = delete;

 private:
  PrintPatternV5& sheet_;
};

}  // namespace cards

extern forms::FormRef<cards::PrintPatternV5> PrintPatternV5;
