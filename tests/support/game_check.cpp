/*
 * Checks a game against itself first, then the caller window against that game, and gathers the
 * disagreements as sentences instead of stopping at the first. GameProblems rebuilds the pool and
 * called list as sets and holds the game's own queries to them. CallerProblems starts from that
 * result and takes the game as the reference for lists, lamps, buttons and column texts, so an
 * unsound game can bring window problems in its train. ExpectSoundCaller turns the sentences into
 * test failures.
 */
#include "support/game_check.h"

#include <gtest/gtest.h>

#include <set>

#include "caller75/bingo1.h"
#include "caller75/columns.h"

namespace orvik_test {

namespace {

// The space goes in only once something has been written, so an empty list reads "[]".
std::string Names(const std::vector<int>& numbers) {
  std::string s;
  for (int k : numbers) s += (s.empty() ? "" : " ") + bingo::NumberName(k);
  return "[" + s + "]";
}

std::string Listed(const std::vector<std::string>& items) {
  std::string s;
  for (const std::string& n : items) s += (s.empty() ? "" : " ") + n;
  return "[" + s + "]";
}

// Keeps the order and any repeats, so comparing the result with a window list also catches wrong
// order.
std::vector<std::string> NamesOf(const std::vector<int>& numbers) {
  std::vector<std::string> names;
  for (int k : numbers) names.push_back(bingo::NumberName(k));
  return names;
}

}  // namespace

std::vector<std::string> GameProblems(const bingo::Game75& game) {
  std::vector<std::string> problems;
  std::set<int> pool, called;
  for (int k : game.Pool()) {
    if (k < 1 || k > bingo::kNumbers75) problems.push_back("the pool holds " + std::to_string(k) + ", which is no number");
    if (!pool.insert(k).second) problems.push_back("the pool holds " + bingo::NumberName(k) + " twice");
  }
  // Runs after the pool loop because the overlap test needs the whole pool set.
  for (int k : game.Called()) {
    if (k < 1 || k > bingo::kNumbers75) problems.push_back("the called list holds " + std::to_string(k) + ", which is no number");
    if (!called.insert(k).second) problems.push_back(bingo::NumberName(k) + " is called twice");
    if (pool.count(k) != 0) problems.push_back(bingo::NumberName(k) + " is both called and in the pool");
  }
  if (game.Count() != static_cast<int>(game.Called().size()))
    problems.push_back("the count is " + std::to_string(game.Count()) + " with " + std::to_string(game.Called().size()) +
                       " numbers called");
  for (int k = 1; k <= bingo::kNumbers75; ++k) {
    const std::string& name = bingo::NumberName(k);
    if (game.InPool(k) != (pool.count(k) != 0)) problems.push_back("the game says wrongly whether " + name + " is in the pool");
    if (game.IsCalled(k) != (called.count(k) != 0)) problems.push_back("the game says wrongly whether " + name + " is called");
    // Only the pool is tested here: a number called before its column went out of play may stay
    // called.
    if (pool.count(k) != 0 && !game.InPlay(bingo::ColumnOfNumber(k)))
      problems.push_back(name + " is in the pool while its column is out of play");
  }
  // Call order counts from 1, so the entry at index 0 must answer 1. A number called twice is
  // reported here too, since its one answer cannot match two places.
  for (size_t i = 0; i < game.Called().size(); ++i)
    if (game.CallOrder(game.Called()[i]) != static_cast<int>(i) + 1)
      problems.push_back(bingo::NumberName(game.Called()[i]) + " is not at its place in the call order");
  if (game.NoColumnInPlay() != (game.OutOfPlay() == bingo::ColumnSet::All()))
    problems.push_back("the game says wrongly whether any column is in play");
  for (int c = 0; c < bingo::kColumns; ++c)
    if (game.HeldOutOfPool().Has(c) && !game.InPlay(c))
      problems.push_back(std::string("column ") + bingo::ColumnLetter(c) + " is held out of the pool while out of play");
  return problems;
}

std::vector<std::string> CallerProblems(const caller75::bingo1& cw, const CallerCheck& check) {
  // The controls are read only; the window's lookups are not const.
  caller75::bingo1& w = const_cast<caller75::bingo1&>(cw);
  const bingo::Game75& game = w.Game();
  std::vector<std::string> problems = GameProblems(game);

  // The lists and the count the other windows read.
  if (w.List1.Items() != NamesOf(game.Pool()))
    problems.push_back("the pool list reads " + Listed(w.List1.Items()) + " with the pool " + Names(game.Pool()));
  if (w.List2.Items() != NamesOf(game.Called()))
    problems.push_back("the called list reads " + Listed(w.List2.Items()) + " with " + Names(game.Called()) + " called");
  const std::string count = std::to_string(game.Count());
  if (w.numcount.Caption != count)
    problems.push_back("the count reads " + w.numcount.Caption.get() + " with " + count + " numbers called");
  // Starts at 0 because an empty call list has a picture too. With 12 called, picture 12 must be
  // shown and all the others hidden.
  for (int k = 0; k <= bingo::kNumbers75; ++k)
    if (w.CallCount(k).Visible != (k == game.Count()))
      problems.push_back("the count picture of " + std::to_string(k) + " is " + (w.CallCount(k).Visible ? "shown" : "hidden") +
                         " with " + count + " numbers called");
  if (w.WildNumberIcon.Visible != game.WildArmed())
    problems.push_back(std::string("the wild badge is ") + (w.WildNumberIcon.Visible ? "shown" : "hidden") +
                       (game.WildArmed() ? " while the wild number is armed" : " while no wild number is armed"));

  // The board.
  if (w.ShowNumCall.Visible == w.ShowNumunCall.Visible)
    problems.push_back("the board view buttons are both shown or both hidden");
  // The visible button offers the other view, so a shown ShowNumCall means the board now lights
  // the numbers still in the pool. A number neither in the pool nor called must be dark in both
  // views.
  const bool uncalledView = w.ShowNumCall.Visible;
  for (int k = 1; k <= bingo::kNumbers75; ++k) {
    const bool lit = w.boardnum(k - 1).Visible;
    if (lit != (uncalledView ? game.InPool(k) : game.IsCalled(k)))
      problems.push_back("the lamp of " + bingo::NumberName(k) + " is " + (lit ? "lit" : "dark") + " in the " +
                         (uncalledView ? "uncalled" : "called") + " view");
  }

  // The columns.
  const bool normalView = w.NormalORSimpleTXT.Text != "simple";
  for (const caller75::Column& col : caller75::Columns()) {
    const std::string column = std::string("column ") + col.letter;
    const bool out = !game.InPlay(col.index);
    // An unset value skips this test, while an empty string demands that no column is out. With
    // "BO", column N out of play is a problem, and so is column B in play.
    if (check.out && (check.out->find(col.letter) != std::string::npos) != out)
      problems.push_back(column + " is " + (out ? "out of play" : "in play") + " in the game");
    const std::string& text = col.StateOf(w);
    // The text tells of exclusion, not of play: "OFF" belongs to a column in play. Without an
    // expected text, either "ON" form passes for a column that is out.
    const bool textRight = out ? (check.outText ? text == *check.outText : text == "ON" || text == "ONCustom") : text == "OFF";
    if (!textRight) problems.push_back(column + (out ? ", out of play," : ", in play,") + " has the state text \"" + text + "\"");
    struct Holder {
      const char* what;
      bool shown;
      bool shownWhileOut;
      bool checked;
    };
    const Holder holders[] = {
        {"bar", w.ColumnBar(col.index).Visible, true, true},
        {"side re-allow button", (w.*col.sideAllow).Visible, true, true},
        {"side exclude button", (w.*col.sideExclude).Visible, false, true},
        {"re-allow button", (w.*col.allow).Visible, true, normalView},
        {"exclude button", (w.*col.exclude).Visible, false, normalView},
        {"out-of-play lamp", (w.*col.excludedLamp).Visible, true, normalView},
        {"in-play lamp", (w.*col.calledLamp).Visible, false, normalView},
    };
    // The inner comparison gives the visibility wanted. For an exclude button, shownWhileOut is
    // false: a column out of play gives true == false, so it must be hidden; one in play gives
    // false == false, so it must be shown.
    for (const Holder& h : holders)
      if (h.checked && h.shown != (out == h.shownWhileOut))
        problems.push_back(column + (out ? ", out of play," : ", in play,") + " has its " + h.what + " " +
                           (h.shown ? "shown" : "hidden"));
    // Columns out of play are passed over because their uncalled numbers are rightly in neither
    // list.
    if (!check.complete || out) continue;
    for (int k = col.FirstNumber(); k <= col.LastNumber(); ++k)
      if (!game.InPool(k) && !game.IsCalled(k))
        problems.push_back(bingo::NumberName(k) + " of " + column + ", in play, is neither to call nor called");
  }
  return problems;
}

// ADD_FAILURE does not end the test, so one run reports all the problems found.
void ExpectSoundCaller(const caller75::bingo1& w, const CallerCheck& check) {
  for (const std::string& p : CallerProblems(w, check)) ADD_FAILURE() << p;
}

}  // namespace orvik_test
