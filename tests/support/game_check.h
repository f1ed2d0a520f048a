#pragma once
// The one check of a 75-ball game that every test shares, the fixtures and the reliability sweep alike: what
// every game keeps, and what the caller must show of the game it plays.

#include <optional>
#include <string>
#include <vector>

#include "bingo/game75.h"

namespace caller75 {
class bingo1;
}

namespace orvik_test {

// What every game keeps, whatever was done to it, as bingo/game75.h states it: no number twice in the pool or in
// the called list, none both to call and called, none of a column out of play in the pool, the count the called
// list's length, the queries agreeing with the lists, and the columns held out of the pool in play. One sentence
// a problem; none when the game is sound.
std::vector<std::string> GameProblems(const bingo::Game75& game);

// What a test knows beyond the game itself.
struct CallerCheck {
  // The columns out of play, by letter ("BO"), when the test knows them.
  std::optional<std::string> out;
  // The state text of a column out of play, when the test knows it ("ON", or the pattern editor's "ONCustom").
  std::optional<std::string> outText;
  // Every number of a column in play is to call or called: nothing took one out of the pool alone (even-only or
  // odd-only calling, a wild number's digit).
  bool complete = false;
};

// What the caller shows of its game, and the game itself: the game sound; the pool, the called list and the
// count on the window as the game holds them; the count picture of that count; one board view button; every
// lamp as the view in force says; each column's state text as the game holds the column, and every other
// holder of the column agreeing (the first button pair and the indicator lamps only in the normal view, which
// shows them). One sentence a problem; none when all is sound.
std::vector<std::string> CallerProblems(const caller75::bingo1& w, const CallerCheck& check = {});

// A test failure for every problem CallerProblems finds.
void ExpectSoundCaller(const caller75::bingo1& w, const CallerCheck& check = {});

}  // namespace orvik_test
