// The pictures of the 75-ball caller window: every image control of the window design has its picture, at the
// control's size, drawn (never the placeholder); the pictures of one value set all differ; the big number
// tiles share one template.

#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/artwork.h"
#include "support/pictures.h"

namespace {

// The image controls of the window design: a control, or an array of `count` members (indices from 0), and
// the size of each in twips.
struct Control {
  std::string name;
  int count;  // 0 for a single control
  double width, height;
};

const std::vector<Control>& DesignTable() {
  static const std::vector<Control> table = [] {
    std::vector<Control> t = {
        // Backdrops.
        {"Image1", 0, 14685, 8955},
        {"BackbarLeft", 0, 3495, 8100},
        {"V42SpeedBar", 0, 1455, 3165},
        // Left column.
        {"Image2", 0, 2475, 2250},
        {"Image3", 0, 2475, 2250},
        {"lastnum75", 77, 2475, 2250},
        {"WildNumberIcon", 0, 1620, 735},
        {"CallANumberButton", 0, 2310, 960},
        {"Image16", 0, 1485, 1005},
        {"TurnAutoCallerONButton", 0, 1485, 1005},
        {"TurnAutoCallerOFFButton", 0, 1485, 1005},
        {"ResetGame", 0, 1485, 1005},
        {"StartNextGameButton", 0, 1485, 1005},
        {"Image8", 0, 1485, 1005},
        // Top strip.
        {"Image14", 0, 3315, 1140},
        {"PickLanguage", 0, 2010, 405},
        {"NumberCalledBack", 0, 2565, 1140},
        {"CallCount", 76, 465, 420},
        {"AutoCallTimerBack", 0, 3315, 1140},
        {"countdownnumber", 22, 810, 495},
        {"GameListBanner", 0, 2580, 1140},
        {"HelpButton", 0, 1920, 570},
        {"Image15", 0, 1920, 570},
        // Board and side column buttons.
        {"boardnum", 75, 660, 615},
        // Column panel, views and speed ladder.
        {"RemoveOtherStuffButton", 0, 1920, 1470},
        {"BoardOpt", 0, 1920, 1470},
        {"ShowNumCall", 0, 1920, 1470},
        {"ShowNumunCall", 0, 1920, 1470},
        {"SpeedUpButton", 0, 630, 285},
        {"SpeedDownButton", 0, 630, 285},
        {"speedsetting", 19, 480, 120},
        {"SpeedSelectedSlider", 0, 600, 120},
        {"AutoCallCountInterval", 19, 825, 750},
        // Pattern card.
        {"PatternBoardBack", 0, 2235, 3165},
        {"patternbanner", 21, 2235, 750},
        {"blankbingocard", 0, 1815, 2265},
        {"NoB", 0, 375, 1815},
        {"NoI", 0, 375, 1815},
        {"NoN", 0, 375, 1815},
        {"NoG", 0, 375, 1815},
        {"NoO", 0, 375, 1815},
        // Right column.
        {"Image17", 0, 1920, 1470},
        {"NormalBoardViewButton", 0, 1920, 1470},
        {"BoardOpt2", 0, 1920, 1470},
        {"ShowBigPattern", 0, 1905, 675},
        {"turnmuteon", 0, 1035, 885},
        {"turnmuteoff", 0, 1035, 885},
        {"ExitButton", 0, 1035, 885},
        // Bottom bar.
        {"shortcuts", 0, 14685, 870},
        {"OptionsBar", 0, 14685, 870},
        {"OptionsButton", 0, 1920, 450},
        {"ShortcutsButton", 0, 1920, 450},
        {"WildNumberButton", 0, 1815, 765},
        {"CheckCardNumberButton", 0, 3015, 765},
        {"RestoreAllNumbersButton", 0, 2220, 765},
        {"CallEvenOnlyButton", 0, 2220, 765},
        {"CallODDOnlyButton", 0, 2220, 765},
        // Language menu.
        {"LangaugeMenu1", 0, 3315, 4530},
        {"ENChoose", 0, 3315, 735},
        {"ENChooseCHECK", 0, 3315, 735},
        {"FRChoose", 0, 3315, 735},
        {"FRChooseCHECK", 0, 3315, 735},
        {"SPChoose", 0, 3315, 735},
        {"SPChooseCHECK", 0, 3315, 735},
        {"CloseMenuButton", 0, 3315, 735},
    };
    // The column buttons and lamps, spelt as the design spells them.
    for (const char* n : {"donotcallBbutton2", "donotcallibutton2", "donotcallnbutton2", "donotcallgbutton2",
                          "donotcallobutton2", "YesCallBButton2", "YesCalliButton2", "YesCallnButton2",
                          "YesCallgButton2", "YesCalloButton2"})
      t.push_back({n, 0, 690, 615});
    for (const char* n : {"donotcallBbutton", "donotcallibutton", "donotcallnbutton", "donotcallgbutton",
                          "donotcallobutton", "YesCallBButton", "YesCallIButton", "YesCallNButton", "YesCallGButton",
                          "YesCallOButton"})
      t.push_back({n, 0, 2250, 525});
    for (const char* n : {"dontcallbOFF", "dontcalliOFF", "dontcallnOFF", "dontcallgOFF", "dontcalloOFF", "dontcallbON",
                          "dontcallION", "dontcallNON", "dontcallGON", "dontcallOON"})
      t.push_back({n, 0, 120, 240});
    // The 25 pattern cells Red1 to Red25.
    for (int n = 1; n <= 25; ++n) t.push_back({"Red" + std::to_string(n), 0, 375, 375});
    // The 75 big current numbers: lower-case column letter, the number, and "a".
    for (int k = 1; k <= 75; ++k) t.push_back({std::string(1, "bingo"[(k - 1) / 15]) + std::to_string(k) + "a", 0, 2475, 2250});
    return t;
  }();
  return table;
}

struct Picture {
  std::string name;
  QSizeF natural;
};

// Every picture name of the window: "bingo1.X" for a control, "bingo1.A/i" for member i of an array.
std::vector<Picture> AllPictures() {
  std::vector<Picture> all;
  for (const Control& c : DesignTable()) {
    if (c.count == 0) {
      all.push_back({"bingo1." + c.name, {c.width, c.height}});
    } else {
      for (int i = 0; i < c.count; ++i)
        all.push_back({"bingo1." + c.name + "/" + std::to_string(i), {c.width, c.height}});
    }
  }
  return all;
}

QSize Pixels(QSizeF twips) { return QSize(qRound(twips.width() / 15), qRound(twips.height() / 15)); }

// The share of opaque pixels, the share of placeholder pink, and how many colours appear.
struct Coverage {
  double opaque = 0, pink = 0;
  size_t colours = 0;
};

Coverage Measure(const QImage& img) {
  Coverage c;
  std::set<QRgb> seen;
  long opaque = 0, pink = 0, all = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      QRgb px = img.pixel(x, y);
      ++all;
      if (qAlpha(px) > 200) ++opaque;
      if (orvik_test::IsPlaceholderPink(px)) ++pink;
      if (seen.size() < 16) seen.insert(px);
    }
  }
  c.opaque = double(opaque) / all;
  c.pink = double(pink) / all;
  c.colours = seen.size();
  return c;
}

TEST(Caller75Art, EveryPictureOfTheWindowIsRegisteredAtItsDesignSize) {
  std::vector<Picture> all = AllPictures();
  ASSERT_EQ(all.size(), 497u);
  for (const Picture& pic : all) {
    ASSERT_TRUE(assets::Has(pic.name)) << pic.name;
    EXPECT_EQ(assets::NaturalSize(pic.name), pic.natural) << pic.name;
  }
}

TEST(Caller75Art, NamesOutsideTheDesignHaveNoPicture) {
  for (const char* name : {"bingo1.CallCount/76", "bingo1.lastnum75/77", "bingo1.countdownnumber/22",
                           "bingo1.AutoCallCountInterval/19", "bingo1.boardnum/75", "bingo1.patternbanner/21",
                           "bingo1.speedsetting/19", "bingo1.b16a", "bingo1.o76a", "bingo1.Red26", "bingo1.CallCount"})
    EXPECT_FALSE(assets::Has(name)) << name;
}

TEST(Caller75Art, EveryPictureIsDrawnAtItsDesignSizeAndStretched) {
  for (const Picture& pic : AllPictures()) {
    QSize design = Pixels(pic.natural);
    // At the design size, and stretched as a resized window stretches it: wider than tall, and smaller.
    for (QSize size : {design, QSize(design.width() * 2, qRound(design.height() * 1.3)),
                       QSize(std::max(1, design.width() * 2 / 3), std::max(1, design.height() * 2 / 3))}) {
      QImage img = assets::RenderImage(pic.name, size);
      ASSERT_EQ(img.size(), size) << pic.name;
      Coverage c = Measure(img);
      EXPECT_LT(c.pink, 0.01) << pic.name << " looks like the placeholder at " << size.width() << "x" << size.height();
      EXPECT_GT(c.opaque, 0.3) << pic.name << " is mostly empty at " << size.width() << "x" << size.height();
      EXPECT_GE(c.colours, 2u) << pic.name << " is one flat colour";
    }
  }
}

// The members of a set of value pictures show different values, so no two may look alike.
TEST(Caller75Art, PicturesOfDifferentValuesDiffer) {
  std::map<std::string, std::vector<std::string>> sets;
  for (const Control& c : DesignTable()) {
    if (c.count > 0 && c.name != "speedsetting") {  // the speed marks are 19 like ticks
      for (int i = 0; i < c.count; ++i) sets[c.name].push_back("bingo1." + c.name + "/" + std::to_string(i));
    }
  }
  for (int k = 1; k <= 75; ++k) sets["big numbers"].push_back("bingo1." + std::string(1, "bingo"[(k - 1) / 15]) + std::to_string(k) + "a");
  sets["big numbers"].push_back("bingo1.Image2");
  sets["previous numbers"] = sets["lastnum75"];
  sets["previous numbers"].push_back("bingo1.Image3");
  sets["views"] = {"bingo1.ShowNumCall", "bingo1.ShowNumunCall", "bingo1.RemoveOtherStuffButton",
                   "bingo1.NormalBoardViewButton", "bingo1.Image17", "bingo1.BoardOpt2"};
  sets["switches"] = {"bingo1.turnmuteon", "bingo1.turnmuteoff", "bingo1.TurnAutoCallerONButton",
                      "bingo1.TurnAutoCallerOFFButton", "bingo1.ENChoose", "bingo1.ENChooseCHECK",
                      "bingo1.FRChoose", "bingo1.FRChooseCHECK", "bingo1.SPChoose", "bingo1.SPChooseCHECK"};
  sets["column buttons"] = {"bingo1.donotcallBbutton", "bingo1.YesCallBButton", "bingo1.donotcallobutton",
                            "bingo1.YesCallOButton", "bingo1.donotcallBbutton2", "bingo1.YesCallBButton2"};
  for (const auto& [set, names] : sets) {
    std::map<QByteArray, std::string> seen;
    for (const std::string& name : names) {
      QSize size = Pixels(assets::NaturalSize(name));
      QImage img = assets::RenderImage(name, size);
      QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
      auto [it, fresh] = seen.emplace(bytes, name);
      EXPECT_TRUE(fresh) << set << ": " << name << " looks the same as " << it->second;
    }
  }
}

QImage Tile(const std::string& control) { return assets::RenderImage("bingo1." + control, QSize(165, 150)); }

bool RowsEqual(const QImage& a, const QImage& b, int from, int to) {
  for (int y = from; y <= to; ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

// The 75 big number tiles are one template: they differ only in the rows of the number (47 to 121), and the
// start tile shares their caption band. The corners show the left bar's blues, the separator its cyan.
TEST(Caller75Art, BigNumberTilesShareOneTemplate) {
  QImage first = Tile("b1a");
  for (int k = 2; k <= 75; ++k) {
    std::string control = std::string(1, "bingo"[(k - 1) / 15]) + std::to_string(k) + "a";
    QImage t = Tile(control);
    EXPECT_TRUE(RowsEqual(first, t, 0, 46)) << control;
    EXPECT_TRUE(RowsEqual(first, t, 122, 149)) << control;
    EXPECT_FALSE(RowsEqual(first, t, 47, 121)) << control;
  }
  EXPECT_TRUE(RowsEqual(first, Tile("Image2"), 0, 24));
  EXPECT_EQ(QColor(first.pixel(0, 0)), QColor(0x31, 0x7D, 0xE6));
  EXPECT_EQ(QColor(first.pixel(164, 0)), QColor(0x31, 0x7D, 0xE6));
  EXPECT_EQ(QColor(first.pixel(0, 149)), QColor(0x2A, 0x63, 0xDC));
  EXPECT_EQ(QColor(first.pixel(164, 149)), QColor(0x2A, 0x63, 0xDC));
  EXPECT_EQ(QColor(first.pixel(82, 23)), QColor(0x28, 0xDB, 0xFF));
}

}  // namespace
