#pragma once
// The games of a game list. A GameListEntry is a game's name with zero or more tags glued in front of it, no
// blank between: "(W)" starts the game with a wild number, "(NR)" keeps the pool and the board of the game
// before. A tag put on later stands first, so "(NR)(W)Big X Game" was marked wild first, then no-reset.
// The name is a premade GameName of the catalogue or a custom pattern's name, taken whole as it stands.
//
// The caller plays a GameQueue: the entries not yet started, each read once when the game manager hands the
// queue over, and the next game, which the caller's controls show.
//
// What a queue keeps: the next game, when there is one, is its first entry; a used-up queue holds no entry;
// an empty queue has no next game; the mode is on only from a queue handed over with entries until End.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bingo/catalogue.h"

namespace bingo {

inline constexpr std::string_view kWildTag = "(W)";
inline constexpr std::string_view kKeepBoardTag = "(NR)";
// What the caller's next-game label reads once the queue is used up; it is no entry.
inline constexpr const char* kNoNextGame = "None";

struct GameListEntry {
  std::string text;        // the entry as queued, tags and all: what the game-list controls show
  bool wild = false;       // "(W)" stands in front
  bool keepBoard = false;  // "(NR)" stands in front
  // "(NR)" stands anywhere in the text: the pattern chooser keeps the board for a pattern chosen while this
  // entry is next whenever the text holds the tag, in front of the name or in it.
  bool mentionsKeepBoard = false;
  std::string name;  // the text behind the tags, whole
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

// The game list a caller plays. While game-list mode is on, the first entry not yet started is the next game;
// once the last has been started the list is used up and shows kNoNextGame, until the mode ends.
class GameQueue {
 public:
  // The entries not yet started, in playing order.
  const std::vector<GameListEntry>& Entries() const { return entries_; }
  // Whether game-list mode is on.
  bool On() const { return on_; }
  // The next game: the first entry, once shown; null before any list, after an empty one and once the list is
  // used up.
  const GameListEntry* Next() const;
  bool UsedUp() const { return shown_ == Shown::UsedUp; }
  // What the next-game label reads: the next entry as queued, kNoNextGame once the list is used up, "" when
  // there is no next game.
  std::string NextText() const;
  // Whether a pattern chosen now keeps the board of the game before: the next entry mentions "(NR)".
  bool ChoiceKeepsBoard() const;

  // Takes a new queue: the mode on with its first entry next; an empty queue switches the mode off and leaves
  // no next game.
  void HandOver(std::vector<GameListEntry> entries);
  // The first entry becomes the next game, when there is one; otherwise nothing changes.
  void ShowFirst();
  // The entry started (or dropped) leaves the queue and the one after it is next; after the last one, and on
  // an empty queue, the list is used up.
  void MoveOn();
  // Game-list mode ends; the entries and the next game stay as they are.
  void End() { on_ = false; }

 private:
  enum class Shown { Nothing, FirstEntry, UsedUp };
  std::vector<GameListEntry> entries_;
  Shown shown_ = Shown::Nothing;
  bool on_ = false;
};

}  // namespace bingo
