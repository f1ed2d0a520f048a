// The caller's game-list procedures. Playing a game list is gamelist/playback.cpp's work; these are the
// caller's names for its steps.

#include "caller75/bingo1.h"
#include "gamelist/playback.h"

namespace caller75 {

void bingo1::StartNextGameButton_Click() { gamelist::StartNextGame(*this); }
void bingo1::FindNextGame() { gamelist::SetUpPremadeEntry(*this); }
void bingo1::CheckToSeeIfNextGameIsPremadeorCUSTOM() { gamelist::SetUpCustomEntryAndMoveOn(*this); }
void bingo1::CheckNextGameForAddOns() { gamelist::ApplyWildMark(*this); }
void bingo1::ReloadJustTheNumberBoard() { gamelist::ReloadJustTheNumberBoard(*this); }
void bingo1::SetupNextGameAsCustom() { gamelist::SetupNextGameAsCustom(*this); }
void bingo1::TranslateBlocks2() { gamelist::TranslateBlocks2(*this); }

}  // namespace caller75
