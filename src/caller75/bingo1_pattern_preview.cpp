// The pattern on the caller's small card shown to the players: its animation once a second for the ten
// animated patterns, and the large pattern window that the Show Big Pattern button and the banners open.

#include "bingo/blink_frames.h"
#include "bingo/catalogue.h"
#include "caller75/bingo1.h"
#include "patterns/showpatternlarge.h"

namespace caller75 {

// ---- The animation ---------------------------------------------------------------------------------------

void bingo1::PatternBlinker_Timer() {
  // The frame counter counts on: its leading digits are its number (none: 0).
  const std::string& text = PatternBlinkInterval.Caption;
  long long n = 0;
  for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 1'000'000'000; ++i)
    n = n * 10 + (text[i] - '0');
  PatternBlinkInterval.Caption = std::to_string(n + 1);
  BlinkThePattern();
}

void bingo1::BlinkThePattern() {
  // Every frame starts from a dark card.
  ShowCells(bingo::CellSet());
  // Only the ten animated patterns have frames.
  const bingo::BlinkAnimation* animation = bingo::BlinkAnimationOf(pattern_.Title());
  if (animation == nullptr) return;
  // The counter names the frame; a counter past the last frame lights nothing.
  const int f = bingo::ExactNumber(PatternBlinkInterval.Caption, 0, animation->LastFrame());
  if (f < 0) return;
  ShowCells(animation->Frame(f));
  // The last frame starts the run again.
  if (f == animation->LastFrame()) PatternBlinkInterval.Caption = "0";
}

// ---- The large pattern window ----------------------------------------------------------------------------

void bingo1::ShowtheBIGPattern() {
  // Modeless: the caller stays usable and may cover it.
  patterns::ShowPatternLarge& big = *::ShowPatternLarge;
  big.Show();
  // The card as it is now, named by the banner shown (the highest, should two be shown).
  int shown = -1;
  for (int i = 0; i <= bingo::kCustomPatternId; ++i)
    if (patternbanner(i).Visible) shown = i;
  big.ShowCard(pattern_.Card(), BarredColumns(), shown);
}

void bingo1::patternbanner_Click(int /*Index*/) { ShowtheBIGPattern(); }
void bingo1::ShowBigPattern_Click() { ShowtheBIGPattern(); }

}  // namespace caller75
