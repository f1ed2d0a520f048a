// The pattern catalogue checked against what the rest of the program relies on: the card tracker's count
// verdict, the columns that are not called, the animated patterns, the print entry's caption-to-name pairs,
// and the lookups every reader goes through.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "bingo/catalogue.h"

namespace {

using bingo::PatternCatalogue;
using bingo::PatternRow;

// The titles whose card check compares the count of marked pattern cells with the cells to win.
const std::set<std::string> kCountVerdict = {"BIG X",         "Four Corners", "Full Card",
                                             "Small T",       "Small Diamond", "BIG DIAMOND",
                                             "3 Candles / Pitch Fork", "Palm Tree", "Arrow",
                                             "Checkered Board", "All Around The Free", "Picture Frame"};

// The titles the pattern animation has frames for.
const std::set<std::string> kAnimated = {"BIG X",          "Four Corners", "One Line Any Way", "Two Lines Any Way",
                                         "All Around The Free", "Picture Frame", "BIG T", "Small T",
                                         "BIG Z",          "BIG I"};

TEST(CatalogueTest, CellsToWinAreTheMaskWhereverTheCardCheckCountsThem) {
  for (const PatternRow& row : PatternCatalogue()) {
    SCOPED_TRACE(row.title);
    if (kCountVerdict.count(row.title) != 0) {
      EXPECT_EQ(row.cellsToWin, row.mask.Count());
    }
    // One form of the pattern lies within all its forms, and the cells to win count one form (the free
    // centre of Small Diamond counts although the caller's card leaves it dark).
    EXPECT_TRUE(row.callerCard.SubsetOf(row.mask));
    if (row.HasCellsToWin()) {
      const int dark = row.mask.Has(13) && !row.callerCard.Has(13) ? 1 : 0;
      EXPECT_EQ(row.cellsToWin, row.callerCard.Count() + dark);
    }
  }
}

TEST(CatalogueTest, AColumnThatIsNotCalledHoldsNoCellOfThePatternButTheFreeCentre) {
  for (const PatternRow& row : PatternCatalogue()) {
    SCOPED_TRACE(row.title);
    for (int k = 1; k <= 25; ++k) {
      if (k != 13 && row.doNotCall.Has(bingo::ColumnOfCell(k))) { EXPECT_FALSE(row.mask.Has(k)) << "cell " << k; }
    }
  }
}

TEST(CatalogueTest, ExactlyThePatternsWithFramesAnimate) {
  std::set<std::string> animated;
  for (const PatternRow& row : PatternCatalogue())
    if (row.animated) animated.insert(row.title);
  EXPECT_EQ(animated, kAnimated);
}

TEST(CatalogueTest, EveryTextThatNamesAPatternNamesOnlyOne) {
  std::set<std::string> codes, names, titles, pictures;
  for (const PatternRow& row : PatternCatalogue()) {
    codes.insert(row.code);
    names.insert(row.gameName);
    titles.insert(row.title);
    pictures.insert(row.choicePicture);
  }
  for (const auto* set : {&codes, &names, &titles, &pictures}) EXPECT_EQ(set->size(), 20u);
  EXPECT_EQ(PatternCatalogue()[0].code, std::string("None"));
}

TEST(CatalogueTest, TheLookupsFindEachRowByEveryKey) {
  // The caller's caption of each game, and the game's name, as the card-sheet entry pairs them.
  const std::map<std::string, std::string> captionToName = {
      {"Orvik Bingo Caller 5.0 - NO PATTERN", "No Pattern Game"},
      {"Orvik Bingo Caller 5.0 - BIG X", "Big X Game"},
      {"Orvik Bingo Caller 5.0 - Four Corners", "4 Corners Game"},
      {"Orvik Bingo Caller 5.0 - One Line Any Way", "One Line Anyway Game"},
      {"Orvik Bingo Caller 5.0 - Two Lines Any Way", "Two Lines Anyway Game"},
      {"Orvik Bingo Caller 5.0 - All Around The Free", "All Around The Free"},
      {"Orvik Bingo Caller 5.0 - Picture Frame", "Picture Frame Game"},
      {"Orvik Bingo Caller 5.0 - Full Card", "Full Card Game"},
      {"Orvik Bingo Caller 5.0 - BIG T", "Big T Game"},
      {"Orvik Bingo Caller 5.0 - Small T", "Small t Game"},
      {"Orvik Bingo Caller 5.0 - BIG Z", "Big Z Game"},
      {"Orvik Bingo Caller 5.0 - BIG I", "Big I Game"},
      {"Orvik Bingo Caller 5.0 - Boat Anchor", "Boat Anchor Game"},
      {"Orvik Bingo Caller 5.0 - Small Diamond", "Small Diamond Game"},
      {"Orvik Bingo Caller 5.0 - BIG DIAMOND", "Big Diamond Game"},
      {"Orvik Bingo Caller 5.0 - Flying Kite", "Flying Kite Game"},
      {"Orvik Bingo Caller 5.0 - 3 Candles / Pitch Fork", "Three Candles / Pitch Fork Game"},
      {"Orvik Bingo Caller 5.0 - Palm Tree", "Palm Tree Game"},
      {"Orvik Bingo Caller 5.0 - Arrow", "Arrow Game"},
      {"Orvik Bingo Caller 5.0 - Checkered Board", "Checkered Board Game"},
  };
  for (const auto& [caption, name] : captionToName) {
    SCOPED_TRACE(caption);
    const PatternRow* byCaption = bingo::FindByCallerCaption(caption);
    ASSERT_NE(byCaption, nullptr);
    EXPECT_EQ(byCaption->gameName, name);
    EXPECT_EQ(bingo::FindByGameName(name), byCaption);
    EXPECT_EQ(bingo::FindByChoicePicture(byCaption->choicePicture), byCaption);
    EXPECT_EQ(&bingo::PatternById(byCaption->id), byCaption);
  }
  EXPECT_EQ(bingo::FindByCallerCaption("Orvik Bingo Caller 5.0 - CUSTOM PATTERN"), nullptr);
  EXPECT_EQ(bingo::FindByCallerCaption("Orvik Bingo Caller 5.0 - big x"), nullptr);
  EXPECT_EQ(bingo::FindByGameName("(NR)Big X Game"), nullptr);
  EXPECT_EQ(bingo::FindByChoicePicture("Image3"), nullptr);
}

}  // namespace
