#pragma once
// Playing a game list on the 75-ball caller. The game manager hands the caller a queue of GameListEntry
// values (bingo1::Queue(), shown in bingo1.GameList, the next game first) and switches game-list mode on: the
// banner "Game List", the next game in bingo1.NextGameLBL and the Start Next Game button take the places of
// the about, help and Reset Game buttons. Each press of Start Next Game sets up the next entry and moves on
// to the one after it; once the queue is used up the label reads "None", and the press after that puts the
// caller back on no pattern with a fresh board and ends the mode.
//
// The caller's procedures of the same names (bingo1::StartNextGameButton_Click and its kin) are thin entries
// over these.

#include <optional>

#include "bingo/pattern_in_play.h"

namespace caller75 {
class bingo1;
}

namespace gamelist {

// One press of Start Next Game.
void StartNextGame(caller75::bingo1& w);
// A premade entry's pattern, through the chooser; then the entry's wild mark.
void SetUpPremadeEntry(caller75::bingo1& w);
// A custom entry, with the pattern read for it (or the used-up mark): a fresh board unless it keeps the board,
// the custom pattern, and the queue moves on.
void SetUpCustomEntryAndMoveOn(caller75::bingo1& w, const std::optional<bingo::CustomChoice>& custom);
// Wild-number mode is armed exactly when the next game's entry carries "(W)".
void ApplyWildMark(caller75::bingo1& w);

// A fresh game without reloading the caller window: full shuffled pool, nothing called, count 0, every column
// in play, a blank pattern card, no current or previous number, the auto-caller off.
void ReloadJustTheNumberBoard(caller75::bingo1& w);
// The custom pattern read for the entry, played by the caller on its card and columns, its banner shown.
void SetupNextGameAsCustom(caller75::bingo1& w, const bingo::CustomChoice& pattern);
void TranslateBlocks2(caller75::bingo1& w, const bingo::CustomChoice& pattern);

}  // namespace gamelist
