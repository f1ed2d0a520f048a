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
  result.last = Count() == kNumbers75 - 1;
  pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(at));
  poolMark_[Slot(result.number)] = false;
  AppendToCalled(result.number);
  if (wildArmed_) {
    wildArmed_ = false;
    result.wild = CallWild(result.number);
  }
  return result;
}

void Game75::ExcludeColumn(int column, ColumnState out) {
  if (column < 0 || column >= kColumns) return;
  out_ = out_.With(column);
  outForEditor_ = outForEditor_.Set(column, out == ColumnState::OutForEditor);
  TakeOutOfPool(ColumnSet().With(column));
}

void Game75::AllowColumn(int column) {
  if (column < 0 || column >= kColumns) return;
  out_ = out_.Without(column);
  outForEditor_ = outForEditor_.Without(column);
  for (int k = FirstNumberOf(column); k <= LastNumberOf(column); ++k)
    if (!IsCalled(k) && !InPool(k)) AppendToPool(k);
}

void Game75::KeepOnly(Parity parity) {
  parity_ = parity;
  RemoveFromPool([parity](int k) { return !HasParity(k, parity); });
}

void Game75::TakeOutOfPool(ColumnSet columns) {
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
}

PatternColumns Game75::ChoosePatternColumns(ColumnSet patternOut, bool keepLastGameOut) {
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
  called_.clear();
  std::fill(calledMark_.begin(), calledMark_.end(), false);
  out_ = outOfPlay;
  outForEditor_ = ColumnSet();
  FreshPool();
}

WildCall Game75::CallWild(int k) {
  WildCall call;
  if (!Valid(k)) return call;
  call.wild = k;
  call.digitSet = WildDigitSet(k, ColumnsInPlay());
  for (int n : call.digitSet) {
    if (n == k || IsCalled(n)) continue;
    AppendToCalled(n);
    call.newlyCalled.push_back(n);
  }
  TakeDigitOutOfPool(k % 10);
  return call;
}

}  // namespace bingo
