// The caller's game-list procedures. Playing a game list is gamelist/playback.cpp's work; these are the
// caller's names for its steps.

#include "caller75/bingo1.h"
#include "gamelist/playback.h"

namespace caller75 {

void bingo1::StartNextGameButton_Click() { gamelist::StartNextGame(*this); }
void bingo1::FindNextGame() { gamelist::SetUpPremadeEntry(*this); }
void bingo1::CheckToSeeIfNextGameIsPremadeorCUSTOM(const std::optional<bingo::CustomChoice>& custom) {
  gamelist::SetUpCustomEntryAndMoveOn(*this, custom);
}
void bingo1::CheckNextGameForAddOns() { gamelist::ApplyWildMark(*this); }
void bingo1::ReloadJustTheNumberBoard() { gamelist::ReloadJustTheNumberBoard(*this); }
void bingo1::SetupNextGameAsCustom(const bingo::CustomChoice& pattern) {
  gamelist::SetupNextGameAsCustom(*this, pattern);
}
void bingo1::TranslateBlocks2(const bingo::CustomChoice& pattern) { gamelist::TranslateBlocks2(*this, pattern); }

}  // namespace caller75
