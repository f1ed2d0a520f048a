#pragma once
// One game of 75-ball bingo: the pool of numbers still to call, the numbers called in call order, the columns
// in play, the even-only or odd-only restriction and whether the next draw is the wild number. The caller
// window owns one and shows it; every change to the game goes through the operations here.
//
// Numbers are 1 to 75 (their names come from numbers.h). The pool's order is the order the draw picks from;
// a fresh pool is in board order until it is shuffled.
//
// What every game keeps, whatever is done to it (each operation keeps it, and refuses a call that would break
// it, such as a column that is none or a wild number that was not drawn):
// - every number is in at most one of the pool and the called list, and in either at most once;
// - no number of a column out of play is in the pool;
// - a number of a column in play that is neither called nor in the pool left the pool by a rule that says so:
//   even-only or odd-only calling, a wild number's digit, or its column's numbers taken out of the pool;
// - the count is the length of the called list, and the queries (IsCalled, InPool, CallOrder) agree with the
//   lists;
// - of the columns out of play, only some are the pattern editor's; a column in play is nobody's;
// - the columns held out of the pool are in play.

#include <optional>
#include <vector>

#include "bingo/cells.h"
#include "bingo/numbers.h"
#include "bingo/random_source.h"

namespace bingo {

// The numbers the host restricted the game to, until the pool is filled afresh.
enum class Parity { Both, Even, Odd };

// How a column stands: in play, out of play, or out of play for the pattern editor until the editor closes and
// its columns are settled (SettleEditorColumns).
enum class ColumnState { InPlay, Out, OutForEditor };

// Who takes a column out of play: the caller (its own buttons, a pattern, a reset), or the pattern editor.
enum class TakenOutBy { Caller, Editor };

// Why the game draws nothing more, or that it can draw: the one answer to whether calling has come to its end.
enum class GameEnd {
  NotOver,         // a number can be drawn
  NoColumnInPlay,  // every column is out of play
  AllCalled,       // every number has been called: the game is over
  PoolEmpty,       // the pool ran dry otherwise (even-only or odd-only calling, a wild digit, columns taken out)
};

// What choosing a pattern did to the columns: those out of play from then on, and those the last game's board
// had left out that came back into play.
struct PatternColumns {
  ColumnSet out;
  ColumnSet back;
};

// What a wild number called: its digit set in the columns in play (the wild number itself among them when its
// column is in play), and those of them that the call added to the called list.
struct WildCall {
  int wild = 0;
  std::vector<int> digitSet;
  std::vector<int> newlyCalled;
};

// One draw: the number drawn, whether it was the last number of the game not called (the draw itself
// completed the game; a wild number whose digit set completes it was not the last), and what it called with it
// when it was the wild number.
struct DrawResult {
  int number = 0;
  bool last = false;
  std::optional<WildCall> wild;
};

class Game75 {
 public:
  // A new game: every number in the pool in board order, nothing called, every column in play.
  Game75();

  // ---- What the windows ask ----
  const std::vector<int>& Pool() const { return pool_; }
  const std::vector<int>& Called() const { return called_; }
  // How many numbers have been called: the length of the called list.
  int Count() const { return static_cast<int>(called_.size()); }
  // Whether every number has been called: the game is over and nothing more is drawn.
  bool Complete() const { return Count() == kNumbers75; }
  bool IsCalled(int k) const { return Valid(k) && calledMark_[Slot(k)]; }
  bool InPool(int k) const { return Valid(k) && poolMark_[Slot(k)]; }
  // The place of number k in the call order, 1 for the first number called; 0 when it is not called.
  int CallOrder(int k) const;
  bool InPlay(int column) const { return !out_.Has(column); }
  // How column c (B 0 .. O 4) stands, and who took it out of play.
  ColumnState StateOf(int column) const;
  ColumnSet OutOfPlay() const { return out_; }
  ColumnSet ColumnsInPlay() const;
  Parity OnlyParity() const { return parity_; }
  bool WildArmed() const { return wildArmed_; }
  // Whether every column is out of play (and so the pool empty).
  bool NoColumnInPlay() const { return out_ == ColumnSet::All(); }
  // The columns in play whose numbers TakeOutOfPool took out of the pool, and that no fresh pool, new game or
  // allowing of the column has filled again since.
  ColumnSet HeldOutOfPool() const { return heldOutOfPool_; }
  // Whether a number can be drawn, and if not why: the first of no column in play, every number called and an
  // empty pool that holds.
  GameEnd End() const;

  // ---- Operations ----
  // Reorders the pool by the two-pass shuffle; the set of numbers in it stays as it is.
  void Shuffle(RandomSource& random);
  // Draws one number at a random place of the pool and moves it to the end of the called list. Armed, the
  // number drawn is the wild number: its digit set is called with it and the arming ends. Nothing is drawn
  // when no column is in play or the pool is empty.
  std::optional<DrawResult> Draw(RandomSource& random);
  // Takes a column out of play: its numbers leave the pool, the others keeping their order. It stands Out from
  // then on, or OutForEditor when the pattern editor took it out. Refused (false, nothing changes) for a
  // column that is none of B 0 .. O 4.
  bool ExcludeColumn(int column, TakenOutBy by = TakenOutBy::Caller);
  // Puts a column back into play: its numbers neither called nor in the pool are appended in board order.
  // Refused (false, nothing changes) for a column that is none of B 0 .. O 4.
  bool AllowColumn(int column);
  // The pattern editor has closed: every column it took out of play stays out as the caller's (Out). Returns
  // those columns.
  ColumnSet SettleEditorColumns();
  // Takes the numbers of the other parity out of the pool, the others keeping their order. They come back
  // only with a fresh pool or a column allowed again.
  void KeepOnly(Parity parity);
  // Takes every number of the columns out of the pool, the others keeping their order. The columns stay in
  // play, held out of the pool (HeldOutOfPool) until a fresh pool or the column allowed again brings their
  // numbers back.
  void TakeOutOfPool(ColumnSet columns);
  // Takes every number ending in the digit (0 to 9) out of the pool, the others keeping their order.
  void TakeDigitOutOfPool(int digit);
  // The pool filled afresh in board order: every number that is neither called nor of a column out of play.
  // The parity restriction ends.
  void FreshPool();
  // A pattern chosen over this game, on the board the last game left (a game started afresh for the pattern
  // has no column out of play): the columns the pattern leaves out, `patternOut`, go out of play (Out), and
  // with them, when `keepLastGameOut` (as No Pattern does), those the last game left out. Every other column the
  // last game left out is one the pattern calls: it comes back into play, its numbers not called back in the
  // pool as AllowColumn appends them.
  PatternColumns ChoosePatternColumns(ColumnSet patternOut, bool keepLastGameOut);
  // A new game: nothing called, only the columns `outOfPlay` left out (Out), the pool fresh. The wild arming
  // is kept: a game list arms the game it sets up.
  void NewGame(ColumnSet outOfPlay = ColumnSet());
  // Arms or disarms the wild number: armed, the next number drawn is the wild number.
  void ArmWild(bool armed) { wildArmed_ = armed; }
  // Calls with the wild number k every uncalled number of its digit set, and takes every number ending in its
  // digit out of the pool. The draw calls it for the number it drew while armed; called for a number that has
  // not been called, it is refused (nothing changes, no call is returned). Calling it again for the same number
  // changes nothing.
  std::optional<WildCall> CallWild(int k);

 private:
  static bool Valid(int k) { return k >= 1 && k <= kNumbers75; }
  static size_t Slot(int k) { return static_cast<size_t>(k - 1); }
  void AppendToPool(int k);
  void AppendToCalled(int k);
  // Removes from the pool every number for which `leaves` is true, the rest keeping their order.
  template <class Pred>
  void RemoveFromPool(Pred leaves);

  std::vector<int> pool_;
  std::vector<int> called_;
  std::vector<bool> poolMark_ = std::vector<bool>(kNumbers75, false);
  std::vector<bool> calledMark_ = std::vector<bool>(kNumbers75, false);
  ColumnSet out_;
  // Of the columns out of play, those the pattern editor took out.
  ColumnSet outForEditor_;
  // Of the columns in play, those whose numbers were taken out of the pool.
  ColumnSet heldOutOfPool_;
  Parity parity_ = Parity::Both;
  bool wildArmed_ = false;
};

}  // namespace bingo
