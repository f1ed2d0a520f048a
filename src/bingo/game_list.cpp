#include "bingo/game_list.h"

namespace bingo {

GameListEntry ReadGameListEntry(const std::string& text) {
  GameListEntry entry;
  std::string_view rest = text;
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

}  // namespace bingo
