/*
 * Runs the draw of a 75-number game: numbers move from a pool to a list of called ones, drawn
 * singly or, for a wild number, called as a set. The pool and the called list each have a mark
 * array that must change with them, which the append and remove helpers see to. Columns out of
 * play survive a pool refill, while parity and held-out columns are reset by it.
 */
#include "bingo/game75.h"

#include <algorithm>

#include "bingo/shuffle.h"
#include "bingo/wild_numbers.h"

namespace bingo {

namespace {

bool HasParity(int k, Parity parity) {
  switch (parity) {
    case Parity::Even: return k % 2 == 0;
    case Parity::Odd: return k % 2 == 1;
    case Parity::Both: break;
  }
  return true;
}

}  // namespace

Game75::Game75() { FreshPool(); }

int Game75::CallOrder(int k) const {
  if (!IsCalled(k)) return 0;
  const auto at = std::find(called_.begin(), called_.end(), k);
  return static_cast<int>(at - called_.begin()) + 1;
}

ColumnState Game75::StateOf(int column) const {
  if (InPlay(column)) return ColumnState::InPlay;
  return outForEditor_.Has(column) ? ColumnState::OutForEditor : ColumnState::Out;
}

ColumnSet Game75::ColumnsInPlay() const {
  ColumnSet in;
  for (int c = 0; c < kColumns; ++c) in = in.Set(c, !out_.Has(c));
  return in;
}

void Game75::AppendToPool(int k) {
  pool_.push_back(k);
  poolMark_[Slot(k)] = true;
}

void Game75::AppendToCalled(int k) {
  called_.push_back(k);
  calledMark_[Slot(k)] = true;
}

template <class Pred>
void Game75::RemoveFromPool(Pred leaves) {
  // The mark is cleared inside the predicate, which runs once for each element, so pool_ and
  // poolMark_ stay in step.
  std::erase_if(pool_, [&](int k) {
    if (!leaves(k)) return false;
    poolMark_[Slot(k)] = false;
    return true;
  });
}

void Game75::Shuffle(RandomSource& random) {
  TwoPassShuffle(pool_, random);
}

std::optional<DrawResult> Game75::Draw(RandomSource& random) {
  if (pool_.empty()) return std::nullopt;
  const size_t at = static_cast<size_t>(random.Pick(static_cast<int>(pool_.size())));
  DrawResult result;
  result.number = pool_[at];
  // Tested before the number is appended: with 74 already called, this draw is the 75th.
  result.last = Count() == kNumbers75 - 1;
  pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(at));
  poolMark_[Slot(result.number)] = false;
  AppendToCalled(result.number);
  if (wildArmed_) {
    // Arming serves one draw. CallWild refuses an uncalled number, so it must come after
    // AppendToCalled.
    wildArmed_ = false;
    result.wild = CallWild(result.number);
  }
  return result;
}

GameEnd Game75::End() const {
  // The pool is also empty when no column is in play or all numbers are called, so the bare
  // empty-pool test comes last.
  if (NoColumnInPlay()) return GameEnd::NoColumnInPlay;
  if (Complete()) return GameEnd::AllCalled;
  if (pool_.empty()) return GameEnd::PoolEmpty;
  return GameEnd::NotOver;
}

bool Game75::ExcludeColumn(int column, TakenOutBy by) {
  if (column < 0 || column >= kColumns) return false;
  out_ = out_.With(column);
  // An exclusion by anyone but the editor drops an earlier editor mark, so SettleEditorColumns no
  // longer returns the column.
  outForEditor_ = outForEditor_.Set(column, by == TakenOutBy::Editor);
  heldOutOfPool_ = heldOutOfPool_.Without(column);
  RemoveFromPool([column](int k) { return ColumnOfNumber(k) == column; });
  return true;
}

bool Game75::AllowColumn(int column) {
  if (column < 0 || column >= kColumns) return false;
  out_ = out_.Without(column);
  outForEditor_ = outForEditor_.Without(column);
  heldOutOfPool_ = heldOutOfPool_.Without(column);
  for (int k = FirstNumberOf(column); k <= LastNumberOf(column); ++k)
    if (!IsCalled(k) && !InPool(k)) AppendToPool(k);
  return true;
}

ColumnSet Game75::SettleEditorColumns() {
  const ColumnSet settled = outForEditor_;
  outForEditor_ = ColumnSet();
  return settled;
}

void Game75::KeepOnly(Parity parity) {
  parity_ = parity;
  // This only removes: going from Even to Both brings no numbers back.
  RemoveFromPool([parity](int k) { return !HasParity(k, parity); });
}

void Game75::TakeOutOfPool(ColumnSet columns) {
  for (int c = 0; c < kColumns; ++c)
    if (columns.Has(c) && InPlay(c)) heldOutOfPool_ = heldOutOfPool_.With(c);
  RemoveFromPool([columns](int k) { return columns.Has(ColumnOfNumber(k)); });
}

void Game75::TakeDigitOutOfPool(int digit) {
  RemoveFromPool([digit](int k) { return k % 10 == digit; });
}

void Game75::FreshPool() {
  RemoveFromPool([](int) { return true; });
  for (int k = 1; k <= kNumbers75; ++k)
    if (!IsCalled(k) && !out_.Has(ColumnOfNumber(k))) AppendToPool(k);
  parity_ = Parity::Both;
  heldOutOfPool_ = ColumnSet();
}

PatternColumns Game75::ChoosePatternColumns(ColumnSet patternOut, bool keepLastGameOut) {
  // Copied first because ExcludeColumn changes out_. With B out last game and N out for the
  // pattern, N goes out and B comes back; with keepLastGameOut both stay out and back is empty.
  const ColumnSet lastGameOut = out_;
  PatternColumns result;
  result.out = keepLastGameOut ? patternOut.Union(lastGameOut) : patternOut;
  for (int c = 0; c < kColumns; ++c)
    if (result.out.Has(c)) ExcludeColumn(c);
  for (int c = 0; c < kColumns; ++c) {
    if (!lastGameOut.Has(c) || result.out.Has(c)) continue;
    AllowColumn(c);
    result.back = result.back.With(c);
  }
  return result;
}

void Game75::NewGame(ColumnSet outOfPlay) {
  // Called numbers and out_ must be reset before FreshPool, which skips both when refilling.
  called_.clear();
  std::fill(calledMark_.begin(), calledMark_.end(), false);
  out_ = outOfPlay;
  outForEditor_ = ColumnSet();
  FreshPool();
}

std::optional<WildCall> Game75::CallWild(int k) {
  if (!IsCalled(k)) return std::nullopt;
  WildCall call;
  call.wild = k;
  call.digitSet = WildDigitSet(k, ColumnsInPlay());
  for (int n : call.digitSet) {
    if (n == k || IsCalled(n)) continue;
    AppendToCalled(n);
    call.newlyCalled.push_back(n);
  }
  // AppendToCalled leaves the pool alone; here the numbers sharing k's last digit leave it, 7, 17
  // and so on to 67 for 37.
  TakeDigitOutOfPool(k % 10);
  return call;
}

}  // namespace bingo
