// The pattern the 75-ball caller plays: no pattern, a premade pattern by its id, or a custom pattern, and the
// caption title that names each.

#include <gtest/gtest.h>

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
  const Case cases[] = {
      {"nothing chosen", PatternInPlay(), Kind::None, 0, true, "NO PATTERN"},
      {"No Pattern chosen", PatternInPlay::Premade(0), Kind::None, 0, true, "NO PATTERN"},
      {"the first premade pattern", PatternInPlay::Premade(1), Kind::Premade, 1, true, "BIG X"},
      {"the last premade pattern", PatternInPlay::Premade(19), Kind::Premade, 19, true, "Picture Frame"},
      {"a custom pattern", PatternInPlay::Custom(corners), Kind::Custom, bingo::kCustomPatternId, false, "CUSTOM PATTERN"},
      {"a custom pattern without a cell", PatternInPlay::Custom({}), Kind::Custom, bingo::kCustomPatternId, false,
       "CUSTOM PATTERN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.pattern.What(), c.kind);
    EXPECT_EQ(c.pattern.IsNone(), c.kind == Kind::None);
    EXPECT_EQ(c.pattern.IsCustom(), c.kind == Kind::Custom);
    EXPECT_EQ(c.pattern.Id(), c.id);
    EXPECT_EQ(c.pattern.Title(), c.title);
    ASSERT_EQ(c.pattern.Row() != nullptr, c.hasRow);
    if (c.hasRow) { EXPECT_EQ(c.pattern.Row()->id, c.id); }
    EXPECT_EQ(c.pattern.CustomCells() != nullptr, c.kind == Kind::Custom);
  }
  ASSERT_NE(PatternInPlay::Custom(corners).CustomCells(), nullptr);
  EXPECT_EQ(*PatternInPlay::Custom(corners).CustomCells(), corners);
}

TEST(PatternInPlay, TheCaptionItNamesFindsTheSamePremadePatternAgain) {
  // The caller's caption is made from the title; whatever reads a caption back finds the same row.
  for (int id = 0; id < bingo::kPremadePatterns; ++id) {
    const PatternInPlay p = PatternInPlay::Premade(id);
    const bingo::PatternRow* found = bingo::FindByCallerCaption(bingo::CallerCaption(p.Title()));
    ASSERT_NE(found, nullptr) << id;
    EXPECT_EQ(found->id, id);
  }
  EXPECT_EQ(bingo::FindByCallerCaption(bingo::CallerCaption(PatternInPlay::Custom({}).Title())), nullptr);
}

TEST(PatternInPlay, TwoPatternsAreTheSameOnlyWithTheSameKindIdAndCells) {
  const CustomPattern a{CellSet::Parse("7, 13, 19"), ColumnSet::Parse("B")};
  const CustomPattern otherCells{CellSet::Parse("7, 13"), ColumnSet::Parse("B")};
  const CustomPattern otherGrey{CellSet::Parse("7, 13, 19"), ColumnSet::Parse("B, O")};
  EXPECT_EQ(PatternInPlay::Premade(0), PatternInPlay());
  EXPECT_EQ(PatternInPlay::Custom(a), PatternInPlay::Custom(a));
  EXPECT_NE(PatternInPlay::Custom(a), PatternInPlay::Custom(otherCells));
  EXPECT_NE(PatternInPlay::Custom(a), PatternInPlay::Custom(otherGrey));
  EXPECT_NE(PatternInPlay::Premade(2), PatternInPlay::Premade(3));
  EXPECT_NE(PatternInPlay::Custom({}), PatternInPlay());
}

TEST(PatternInPlay, AnIdNoPremadePatternHasIsRefused) {
  for (int id : {-1, bingo::kPremadePatterns, bingo::kCustomPatternId, 99})
    EXPECT_THROW(PatternInPlay::Premade(id), std::out_of_range) << id;
}

}  // namespace
