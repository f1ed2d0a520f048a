/*
 * Splits a queued entry into tags and name, and steps a queue through such entries. The queue's
 * state is its entry vector plus a marker of what is shown; Next reads both, and the label and
 * keep-board queries go through Next. HandOver resets the marker and MoveOn advances it.
 */
#include "bingo/game_list.h"

#include <utility>

namespace bingo {

GameListEntry ReadGameListEntry(const std::string& text) {
  GameListEntry entry;
  entry.text = text;
  entry.mentionsKeepBoard = text.find(kKeepBoardTag) != std::string::npos;
  std::string_view rest = text;
  // Each pass strips one tag, so "(NR)(W)Big X" sets both flags and leaves "Big X"; the first text
  // that is no tag ends the loop.
  for (;;) {
    if (rest.starts_with(kWildTag)) {
      entry.wild = true;
      rest.remove_prefix(kWildTag.size());
    } else if (rest.starts_with(kKeepBoardTag)) {
      entry.keepBoard = true;
      rest.remove_prefix(kKeepBoardTag.size());
    } else {
      break;
    }
  }
  entry.name = std::string(rest);
  entry.premade = FindByGameName(entry.name);
  return entry;
}

std::string WithTag(const std::string& entry, std::string_view tag) {
  if (entry.empty() || entry.front() == '*') return entry;
  return std::string(tag) + entry;
}

// ---- The queue ------------------------------------------------------------------------------------------

const GameListEntry* GameQueue::Next() const {
  return shown_ == Shown::FirstEntry && !entries_.empty() ? &entries_.front() : nullptr;
}

std::string GameQueue::NextText() const {
  if (const GameListEntry* next = Next()) return next->text;
  return UsedUp() ? kNoNextGame : "";
}

bool GameQueue::ChoiceKeepsBoard() const {
  const GameListEntry* next = Next();
  return next != nullptr && next->mentionsKeepBoard;
}

void GameQueue::HandOver(std::vector<GameListEntry> entries) {
  entries_ = std::move(entries);
  on_ = !entries_.empty();
  // Reset before ShowFirst, which leaves the marker alone on an empty queue: an earlier UsedUp
  // would otherwise survive.
  shown_ = Shown::Nothing;
  ShowFirst();
}

void GameQueue::ShowFirst() {
  if (!entries_.empty()) shown_ = Shown::FirstEntry;
}

void GameQueue::MoveOn() {
  if (!entries_.empty()) {
    entries_.erase(entries_.begin());
    ShowFirst();
  }
  if (entries_.empty()) shown_ = Shown::UsedUp;
}

}  // namespace bingo
