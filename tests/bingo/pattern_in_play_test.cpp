// The pattern the 75-ball caller plays: no pattern, a premade pattern by its id, or a custom pattern, and the
// caption title that names each.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "bingo/pattern_in_play.h"

namespace {

using bingo::CellSet;
using bingo::ColumnSet;
using bingo::CustomPattern;
using bingo::PatternInPlay;
using Kind = PatternInPlay::Kind;

TEST(PatternInPlay, EachKindNamesItsPatternAndOnlyACustomOneCarriesCells) {
  const CustomPattern corners{CellSet::Parse("1, 5, 21, 25"), ColumnSet::Parse("N")};
  struct Case {
    const char* what;
    PatternInPlay pattern;
    Kind kind;
    int id;
    bool hasRow;
    const char* title;
  };
  // Id 0 counts as no pattern even when asked for through Premade, yet it still has a row and a
  // title. A custom pattern has an id but no row, so code that needs a row must check for null
  // first.
  const Case cases[] = {
      {"nothing chosen", PatternInPlay(), Kind::None, 0, true, "NO PATTERN"},
      {"No Pattern chosen", PatternInPlay::Premade(0), Kind::None, 0, true, "NO PATTERN"},
      {"the first premade pattern", PatternInPlay::Premade(1), Kind::Premade, 1, true, "BIG X"},
      {"the last premade pattern", PatternInPlay::Premade(19), Kind::Premade, 19, true, "Picture Frame"},
      {"a custom pattern", PatternInPlay::Custom(corners), Kind::Custom, bingo::kCustomPatternId, false, "CUSTOM PATTERN"},
      {"a custom pattern without a cell", PatternInPlay::Custom(CustomPattern{}), Kind::Custom, bingo::kCustomPatternId, false,
       "CUSTOM PATTERN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.pattern.What(), c.kind);
    EXPECT_EQ(c.pattern.IsNone(), c.kind == Kind::None);
    EXPECT_EQ(c.pattern.IsCustom(), c.kind == Kind::Custom);
    EXPECT_EQ(c.pattern.Id(), c.id);
    EXPECT_EQ(c.pattern.Title(), c.title);
    // This has to be an ASSERT: the next line reads through the pointer, and a null row must end
    // the test rather than crash it.
    ASSERT_EQ(c.pattern.Row() != nullptr, c.hasRow);
    if (c.hasRow) { EXPECT_EQ(c.pattern.Row()->id, c.id); }
    // The pointer tells the kind, not whether there are cells: a custom pattern without a cell
    // still gives a non-null one.
    EXPECT_EQ(c.pattern.CustomCells() != nullptr, c.kind == Kind::Custom);
  }
  ASSERT_NE(PatternInPlay::Custom(corners).CustomCells(), nullptr);
  EXPECT_EQ(*PatternInPlay::Custom(corners).CustomCells(), corners);
}

TEST(PatternInPlay, TheCaptionItNamesFindsTheSamePremadePatternAgain) {
  // The caller's caption is made from the title; whatever reads a caption back finds the same row.
  for (int id = 0; id < bingo::kPremadePatterns; ++id) {
    const PatternInPlay p = PatternInPlay::Premade(id);
    // The round trip goes from title to caption to row. It starts at id 0, so the caption for no
    // pattern must lead back to row 0 and not to null.
    const bingo::PatternRow* found = bingo::FindByCallerCaption(bingo::CallerCaption(p.Title()));
    ASSERT_NE(found, nullptr) << id;
    EXPECT_EQ(found->id, id);
  }
  // The custom title belongs to no row, so null here means "not a premade pattern", which differs
  // from row 0, "no pattern".
  EXPECT_EQ(bingo::FindByCallerCaption(bingo::CallerCaption(PatternInPlay::Custom(CustomPattern{}).Title())), nullptr);
}

TEST(PatternInPlay, TwoPatternsAreTheSameOnlyWithTheSameChoiceWhateverTheirCardsShow) {
  const CustomPattern a{CellSet::Parse("7, 13, 19"), ColumnSet::Parse("B")};
  // Each variant differs from the first pattern in one part only, here the cells and below the
  // grey columns, so a comparison that skipped either part would fail.
  const CustomPattern otherCells{CellSet::Parse("7, 13"), ColumnSet::Parse("B")};
  const CustomPattern otherGrey{CellSet::Parse("7, 13, 19"), ColumnSet::Parse("B, O")};
  EXPECT_EQ(PatternInPlay::Premade(0), PatternInPlay());
  EXPECT_EQ(PatternInPlay::Custom(a), PatternInPlay::Custom(a));
  EXPECT_NE(PatternInPlay::Custom(a), PatternInPlay::Custom(otherCells));
  EXPECT_NE(PatternInPlay::Custom(a), PatternInPlay::Custom(otherGrey));
  EXPECT_NE(PatternInPlay::Premade(2), PatternInPlay::Premade(3));
  // A custom pattern with nothing in it is still a choice of its own and does not equal no
  // pattern.
  EXPECT_NE(PatternInPlay::Custom(CustomPattern{}), PatternInPlay());
  // A custom pattern's name and code are part of the choice.
  EXPECT_EQ(PatternInPlay::Custom(a), PatternInPlay::Custom({a, "", "None"}));
  EXPECT_NE(PatternInPlay::Custom({a, "A"}), PatternInPlay::Custom({a, "B"}));
  EXPECT_NE(PatternInPlay::Custom({a, "A", "None"}), PatternInPlay::Custom({a, "A", "BX"}));
  // The card is what is shown of the choice, not the choice.
  PatternInPlay shown = PatternInPlay::Premade(1);
  // Only the card changes here, so equality must leave the card out.
  shown.ShowOnCard(CellSet::Parse("1, 2"));
  EXPECT_EQ(shown, PatternInPlay::Premade(1));
}

TEST(PatternInPlay, TheCardShowsWhatWasDrawnOnItAndAColumnLeftOutDarkensItsCells) {
  struct Case {
    const char* what;
    // The steps are kept as a function so that the same drawing can be repeated on a fresh copy of
    // each starting pattern.
    std::function<void(PatternInPlay&)> steps;
    const char* card;
  };
  // Showing replaces the card, while lighting adds to it. Darkening a cell that is already dark
  // changes nothing: with 1-10 lit, taking away 3, 9 and 20 leaves 1, 2, 4-8 and 10. A column
  // index outside the card is ignored rather than refused.
  const Case cases[] = {
      {"nothing drawn", [](PatternInPlay&) {}, "none"},
      {"shown", [](PatternInPlay& p) { p.ShowOnCard(CellSet::Parse("1-5")); }, "1-5"},
      {"shown, then shown again", [](PatternInPlay& p) { p.ShowOnCard(CellSet::Parse("1-5")); p.ShowOnCard(CellSet::Parse("7")); }, "7"},
      {"lit besides", [](PatternInPlay& p) { p.ShowOnCard(CellSet::Parse("1")); p.LightOnCard(CellSet::Parse("2, 25")); }, "1, 2, 25"},
      {"darkened", [](PatternInPlay& p) { p.ShowOnCard(CellSet::Parse("1-10")); p.DarkenOnCard(CellSet::Parse("3, 9, 20")); },
       "1, 2, 4-8, 10"},
      // Column I holds cells 6 to 10.
      {"a column left out", [](PatternInPlay& p) { p.ShowOnCard(CellSet::All()); p.DarkenColumn(1); }, "1-5, 11-25"},
      {"a column that is none", [](PatternInPlay& p) { p.ShowOnCard(CellSet::All()); p.DarkenColumn(5); p.DarkenColumn(-1); },
       "1-25"},
  };
  // One start of each kind. The "nothing drawn" case expects an empty card for all three, so
  // choosing a pattern does not by itself draw its cells.
  for (const PatternInPlay& start : {PatternInPlay(), PatternInPlay::Premade(4),
                                     PatternInPlay::Custom(CustomPattern{CellSet::Parse("13"), ColumnSet::Parse("O")})}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      // Drawing works on a copy, which leaves the start untouched for the comparisons below.
      PatternInPlay p = start;
      c.steps(p);
      EXPECT_EQ(p.Card(), CellSet::Parse(c.card));
      EXPECT_EQ(p, start) << "the card leaves the choice as it was";
      EXPECT_EQ(p.Code(), start.Code());
    }
  }
}

TEST(PatternInPlay, TheCodeIsTheRowsOrTheOneTheCustomPatternWasChosenWith) {
  for (int id = 0; id < bingo::kPremadePatterns; ++id)
    EXPECT_EQ(PatternInPlay::Premade(id).Code(), bingo::PatternById(id).code) << id;
  EXPECT_EQ(PatternInPlay().Code(), "None");
  const CustomPattern a{CellSet::Parse("7"), ColumnSet()};
  // Bare cells and columns bring no code with them, so the code falls back to "None", the same
  // text that no pattern gives.
  EXPECT_EQ(PatternInPlay::Custom(a).Code(), "None");
  EXPECT_EQ(PatternInPlay::Custom({a, "Saved", "BX"}).Code(), "BX");
  ASSERT_NE(PatternInPlay::Custom({a, "Saved", "BX"}).Chosen(), nullptr);
  EXPECT_EQ(PatternInPlay::Custom({a, "Saved", "BX"}).Chosen()->name, "Saved");
  EXPECT_EQ(PatternInPlay::Premade(3).Chosen(), nullptr);
}

TEST(PatternInPlay, AnIdNoPremadePatternHasIsRefused) {
  // Ids count from 0, so kPremadePatterns is the first one past the last row. The custom id is
  // refused too: a custom pattern can only be made from its cells.
  for (int id : {-1, bingo::kPremadePatterns, bingo::kCustomPatternId, 99}) {
    EXPECT_THROW(PatternInPlay::Premade(id), std::out_of_range) << id;
    PatternInPlay none;
    EXPECT_THROW(none.ShowUnplayed(id), std::out_of_range) << id;
    // The throw must come before anything is stored, otherwise the refused id would come back here
    // as the game to play again.
    EXPECT_EQ(none.ToPlayAgain(), PatternInPlay()) << "a refused game is not kept";
  }
}

TEST(PatternInPlay, AGameOnShowUnplayedIsWhatIsPlayedAgain) {
  const CustomPattern corners{CellSet::Parse("1, 5, 21, 25"), ColumnSet::Parse("N")};
  struct Case {
    const char* what;
    PatternInPlay chosen;
  };
  const Case cases[] = {{"no pattern", PatternInPlay()},
                        {"a premade pattern", PatternInPlay::Premade(6)},
                        {"a custom pattern", PatternInPlay::Custom(corners)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.chosen.ToPlayAgain(), c.chosen) << "nothing on show: the pattern as chosen";
    PatternInPlay shown = c.chosen;
    shown.ShowOnCard(CellSet::Parse("7, 9"));
    // Showing game 16 leaves the chosen pattern, its title and its equality alone; the shown game
    // comes out only through ToPlayAgain.
    shown.ShowUnplayed(16);
    EXPECT_EQ(shown, c.chosen) << "the pattern chosen is still the one played";
    EXPECT_EQ(shown.Title(), c.chosen.Title());
    const PatternInPlay again = shown.ToPlayAgain();
    // The game on show wins over the chosen pattern, whichever kind that was, and comes back as an
    // ordinary premade choice.
    EXPECT_EQ(again, PatternInPlay::Premade(16));
    // Cells 7 and 9 were lit before game 16 was put on show, and they pass through both calls
    // unchanged.
    EXPECT_EQ(again.Card(), CellSet::Parse("7, 9")) << "the card keeps what it shows";
  }
}

}  // namespace
