#pragma once
// The games of a game list. A GameListEntry is a game's name with zero or more tags glued in front of it, no
// blank between: "(W)" starts the game with a wild number, "(NR)" keeps the pool and the board of the game
// before. A tag put on later stands first, so "(NR)(W)Big X Game" was marked wild first, then no-reset.
// The name is a premade GameName of the catalogue or a custom pattern's name, taken whole as it stands.

#include <string>
#include <string_view>

#include "bingo/catalogue.h"

namespace bingo {

inline constexpr std::string_view kWildTag = "(W)";
inline constexpr std::string_view kKeepBoardTag = "(NR)";
// What the caller's next-game label reads once the queue is used up; it is no entry.
inline constexpr const char* kNoNextGame = "None";

struct GameListEntry {
  bool wild = false;       // "(W)" stands in front
  bool keepBoard = false;  // "(NR)" stands in front
  std::string name;        // the text behind the tags, whole
  // The premade pattern whose GameName the name is exactly (case-sensitive); null for any other name.
  const PatternRow* premade = nullptr;

  // A custom pattern's name: neither a premade game nor the mark of a used-up queue.
  bool IsCustom() const { return premade == nullptr && name != kNoNextGame; }
};

// Reads an entry: the tags in front of it, in any order and however often they stand, then the name. A ")"
// or a premade name inside the name is part of the name.
GameListEntry ReadGameListEntry(const std::string& text);

// The entry with `tag` put in front of it, also when it carries the tag already (the game manager puts each
// tag on at most once for each time the host chooses the entry). An empty entry and one whose first character
// is "*" stay as they are.
std::string WithTag(const std::string& entry, std::string_view tag);

}  // namespace bingo
