// The cache of drawn pictures: bounded by the bytes the pictures take, it lets go of the least recently used
// picture first, one at a time, and never of everything at once.

#include <gtest/gtest.h>

#include <QPixmap>
#include <string>
#include <vector>

#include "assets/picture_cache.h"

namespace {

using assets::PictureCache;
using assets::PictureKey;

// A picture of w x h pixels: 4 bytes a pixel.
QPixmap Picture(int w, int h, QColor colour = Qt::red) {
  QPixmap pm(w, h);
  pm.fill(colour);
  return pm;
}

qint64 Bytes(int w, int h) { return qint64(w) * h * 4; }

PictureKey Key(const std::string& name, int w, int h, qreal dpr = 1) { return {name, QSize(w, h), dpr}; }

TEST(PictureCache, KeepsWithinItsBudgetLettingGoOfTheLeastRecentlyUsedOneAtATime) {
  // Room for four 10 x 10 pictures.
  PictureCache cache(Bytes(10, 10) * 4);
  for (const char* name : {"a", "b", "c", "d"}) cache.Insert(Key(name, 10, 10), Picture(10, 10));
  EXPECT_EQ(cache.Bytes(), Bytes(10, 10) * 4);
  ASSERT_NE(cache.Find(Key("a", 10, 10)), nullptr);  // "a" used again: "b" is now the oldest

  cache.Insert(Key("e", 10, 10), Picture(10, 10));
  EXPECT_EQ(cache.Find(Key("b", 10, 10)), nullptr);
  for (const char* kept : {"a", "c", "d", "e"}) EXPECT_NE(cache.Find(Key(kept, 10, 10)), nullptr) << kept;
  EXPECT_EQ(cache.Count(), 4);
  EXPECT_LE(cache.Bytes(), cache.Budget());

  // A picture as big as three lets three of the oldest go, and keeps the newest.
  cache.Insert(Key("big", 10, 30), Picture(10, 30));
  EXPECT_EQ(cache.Count(), 2);
  EXPECT_NE(cache.Find(Key("e", 10, 10)), nullptr);
  EXPECT_NE(cache.Find(Key("big", 10, 30)), nullptr);
  EXPECT_LE(cache.Bytes(), cache.Budget());
}

TEST(PictureCache, APictureBiggerThanTheBudgetIsNotKeptAndCostsTheOthersNothing) {
  PictureCache cache(Bytes(10, 10) * 2);
  cache.Insert(Key("a", 10, 10), Picture(10, 10));
  cache.Insert(Key("huge", 100, 100), Picture(100, 100));
  EXPECT_EQ(cache.Find(Key("huge", 100, 100)), nullptr);
  EXPECT_NE(cache.Find(Key("a", 10, 10)), nullptr);
  EXPECT_EQ(cache.Bytes(), Bytes(10, 10));
}

TEST(PictureCache, SizeAndRatioArePartOfThePicturesKeyAndADrawingAgainReplacesIt) {
  PictureCache cache(Bytes(100, 100));
  cache.Insert(Key("a", 10, 10), Picture(10, 10, Qt::red));
  cache.Insert(Key("a", 20, 20, 2), Picture(20, 20, Qt::green));
  EXPECT_EQ(cache.Find(Key("a", 20, 20)), nullptr);  // the same pixels for another ratio are another picture
  EXPECT_EQ(cache.Find(Key("a", 20, 20, 2))->toImage().pixelColor(0, 0), QColor(Qt::green));

  cache.Insert(Key("a", 10, 10), Picture(10, 10, Qt::blue));
  EXPECT_EQ(cache.Count(), 2);
  EXPECT_EQ(cache.Bytes(), Bytes(10, 10) + Bytes(20, 20));
  EXPECT_EQ(cache.Find(Key("a", 10, 10))->toImage().pixelColor(0, 0), QColor(Qt::blue));
}

TEST(PictureCache, TheNearestSizeOfAPictureIsWhatStandsInForIt) {
  PictureCache cache(Bytes(1000, 1000));
  cache.Insert(Key("a", 100, 50), Picture(100, 50));
  cache.Insert(Key("a", 200, 100), Picture(200, 100));
  cache.Insert(Key("b", 120, 60), Picture(120, 60));
  struct Case {
    QSize wanted;
    QSize standIn;
  };
  for (const Case& c : std::vector<Case>{{{110, 55}, {100, 50}}, {{180, 95}, {200, 100}}, {{90, 45}, {100, 50}},
                                         {{400, 200}, {200, 100}}}) {
    const QPixmap* found = cache.Nearest("a", c.wanted);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->size(), c.standIn) << c.wanted.width() << "x" << c.wanted.height();
  }
  EXPECT_EQ(cache.Nearest("c", QSize(10, 10)), nullptr);

  // Once let go, a size no longer stands in.
  cache.SetBudget(Bytes(120, 60) + Bytes(200, 100));
  EXPECT_EQ(cache.Nearest("a", QSize(100, 50))->size(), QSize(200, 100));
}

TEST(PictureCache, ASmallerBudgetLetsTheOldestGoAndClearForgetsAll) {
  PictureCache cache(Bytes(10, 10) * 3);
  for (const char* name : {"a", "b", "c"}) cache.Insert(Key(name, 10, 10), Picture(10, 10));
  cache.SetBudget(Bytes(10, 10));
  EXPECT_EQ(cache.Count(), 1);
  EXPECT_NE(cache.Find(Key("c", 10, 10)), nullptr);
  cache.Clear();
  EXPECT_EQ(cache.Count(), 0);
  EXPECT_EQ(cache.Bytes(), 0);
  EXPECT_EQ(cache.Nearest("c", QSize(10, 10)), nullptr);
}

}  // namespace
