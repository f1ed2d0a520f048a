// What the host types and what the card file holds: the card number is six digits (blanks around it left
// out), anything else is refused before any file is opened; a missing, unreadable or damaged card file is
// reported and judged not at all; a card read is put on the card and its called numbers marked, "B1" never
// marking "10". Enter in the number box checks the card, and a card checked leaves the box empty.

#include <QApplication>
#include <QClipboard>
#include <QFile>

#include "tracker_fixture.h"

namespace {

using orvik_test::Click;
using orvik_test::TrackerTest;

class CardInputTest : public TrackerTest {
 protected:
  void SetUp() override {
    TrackerTest::SetUp();
    Choose(0);
    OpenTracker();
  }

  // What the window shows of the last card: its cells, its number over the card, the verdict, the lines.
  struct Shown {
    std::vector<std::string> captions;
    std::set<int> red, grey;
    std::string frame, verdict;
    std::set<int> lines;
    bool operator==(const Shown&) const = default;
  };
  Shown Now() { return {Captions(), Red(), Grey(), T().CardDemo.Caption, Verdict(), Lines()}; }
};

TEST_F(CardInputTest, ACardIsPutOnTheCardAndTheBoxLeftEmpty) {
  WriteCard("123456", Card());
  Check("123456");
  EXPECT_EQ(Captions(), bingo::CardLines(Card()));
  EXPECT_EQ(T().NumberList.Items(), bingo::CardLines(Card()));
  EXPECT_EQ(T().CardDemo.Caption, "C Number - 123456");
  EXPECT_EQ(T().CardNumberTXT.Text, "");
  EXPECT_EQ(Red(), std::set<int>{13}) << "nothing called yet: only the free centre";
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CardInputTest, BlanksAroundTheNumberAreLeftOut) {
  WriteCard("123456", Card());
  Check("  123456 ");
  EXPECT_EQ(Captions()[0], "1");
  EXPECT_EQ(T().CardDemo.Caption, "C Number - 123456");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CardInputTest, EnterInTheNumberBoxChecksTheCard) {
  WriteCard("123456", Card());
  T().CardNumberTXT.Text = "";
  QTest::keyClicks(T().CardNumberTXT.Widget(), "123456");
  orvik_test::PressKey(T().CardNumberTXT, Qt::Key_Return);
  EXPECT_EQ(T().CardDemo.Caption, "C Number - 123456");
  EXPECT_EQ(Captions()[0], "1");
  EXPECT_EQ(T().CardNumberTXT.Text, "");
}

TEST_F(CardInputTest, OnlyANumberConvertsAndOnlyItsOwnCellIsMarked) {
  // Cells 1 to 5 hold 1, 10, 11, 12 and 15.
  bingo::CardNumbers card = Card();
  card[1] = 10, card[2] = 11, card[3] = 12, card[4] = 15;
  WriteCard("123456", card);
  struct Case {
    std::vector<std::string> called;
    std::set<int> red;
  };
  const Case cases[] = {
      {{"B1"}, {1, 13}},
      {{"B10"}, {2, 13}},
      {{"B1", "B10", "B1"}, {1, 2, 13}},
      {{"B15", "O75", "I16"}, {5, 6, 13}},
  };
  for (const Case& c : cases) {
    Choose(0);
    for (const std::string& name : c.called) {
      if (std::find(W().List2.Items().begin(), W().List2.Items().end(), name) == W().List2.Items().end()) Call(name);
    }
    Check("123456");
    EXPECT_EQ(Red(), c.red) << c.called.size();
    // The tracker's copy of the called list is in bare numbers, in call order.
    std::vector<std::string> bare;
    for (const std::string& name : W().List2.Items()) bare.push_back(std::to_string(bingo::NumberOf(name)));
    EXPECT_EQ(T().CalledNumList.Items(), bare);
  }
}

TEST_F(CardInputTest, AnythingButSixDigitsIsRefusedBeforeAFileIsOpened) {
  WriteCard("123456", Card());
  Check("123456");
  const Shown shown = Now();
  // Files that the refused texts would name, were they taken as they stand.
  ASSERT_TRUE(forms::MakeDir(PathIn("GeneratedCards/sub")));
  for (const char* name : {"12345", "1234567", "012345", "sub/123456", "12a456"}) WriteCard(name, Card(5));
  const char* refused[] = {"12345", "1234567", "012345", "12a456", "12 3456", "sub/123456", "../GeneratedCards/123456",
                           "*", "123456.txt", "-12345", "+123456"};
  for (const char* typed : refused) {
    SCOPED_TRACE(typed);
    const size_t before = Messages().size();
    Check(typed);
    ASSERT_EQ(Messages().size(), before + 1);
    EXPECT_NE(Messages().back().find("is not a card number"), std::string::npos) << Messages().back();
    EXPECT_EQ(Now(), shown) << "the last card stays on show, judged as it was";
    EXPECT_EQ(T().CardNumberTXT.Text, typed) << "left to be put right";
  }
}

TEST_F(CardInputTest, APagePastedIntoTheBoxIsQuotedCutShortInItsMessage) {
  const std::string page = "Dear host, " + std::string(1024 * 1024, '7');
  QApplication::clipboard()->setText(QString::fromStdString(page));
  T().CardNumberTXT.Text = "";
  T().CardNumberTXT.Widget()->setFocus();
  QTest::keyClick(T().CardNumberTXT.Widget(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_GT(T().CardNumberTXT.Text->size(), 1000u) << "the paste reached the box";
  Click(T().CheckCardButton);
  ASSERT_EQ(Messages().size(), 1u);
  const std::string m = Messages()[0];
  EXPECT_EQ(m.rfind("\"" + page.substr(0, 60) + "...\" is not a card number.", 0), 0u) << m.substr(0, 200);
  EXPECT_LT(m.size(), 200u) << "the box stays the size of its words";
}

TEST_F(CardInputTest, NothingTypedAsksForTheNumber) {
  Check("   ");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("Please type the card number"), std::string::npos) << Messages()[0];
  EXPECT_EQ(Verdict(), "");
  EXPECT_EQ(Captions()[0], "?");
}

TEST_F(CardInputTest, AMissingCardIsReportedAndNotJudged) {
  Choose(1);
  OpenTracker();
  Check("654321");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "File " + Folder() + "/GeneratedCards/654321.txt does not exist");
  EXPECT_EQ(Verdict(), "") << "no verdict for a card that was not loaded";
  EXPECT_EQ(Captions()[0], "?");
  EXPECT_EQ(T().CardDemo.Caption, "C Number - ");
  EXPECT_EQ(T().NumberList.ListCount(), 0);
  // After a card was judged, a missing one leaves that card and its verdict on show.
  CallCells(CellsIn("1, 5, 7, 9, 17, 19, 21, 25"));
  WriteCard("123456", Card());
  Check("123456");
  ASSERT_EQ(Verdict(), "A Winner!");
  const Shown shown = Now();
  Check("654321");
  EXPECT_EQ(Now(), shown);
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(CardInputTest, ADamagedCardFileIsReportedAndNotJudged) {
  std::vector<std::string> lines = bingo::CardLines(Card());
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* problem;
  };
  auto with = [&](size_t line, const std::string& text) {
    std::vector<std::string> l = lines;
    l[line - 1] = text;
    return l;
  };
  std::vector<std::string> shorter(lines.begin(), lines.end() - 1), longer = lines;
  longer.push_back("66");
  const Case cases[] = {
      {"24 lines", shorter, "holds 24 lines"},
      {"26 lines", longer, "holds 26 lines"},
      {"empty", {}, "holds 0 lines"},
      {"a word", with(3, "ten"), "Line 3 of the card file is not a number of column B"},
      {"a number of another column", with(1, "16"), "Line 1 of the card file is not a number of column B"},
      {"a leading zero", with(7, "017"), "Line 7"},
      {"two values on a line", with(2, "2,3"), "Line 2"},
      {"no free centre", with(13, "33"), "Line 13 of the card file should read Free"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteCardLines("777777", c.lines);
    const size_t before = Messages().size();
    Check("777777");
    ASSERT_EQ(Messages().size(), before + 1);
    const std::string m = Messages().back();
    EXPECT_EQ(m.rfind("File " + Folder() + "/GeneratedCards/777777.txt is not a card", 0), 0u) << m;
    EXPECT_NE(m.find(c.problem), std::string::npos) << m;
    EXPECT_EQ(Verdict(), "");
    EXPECT_EQ(Captions()[0], "?");
    EXPECT_EQ(T().CardDemo.Caption, "C Number - ");
    EXPECT_EQ(T().CardNumberTXT.Text, "777777");
  }
}

TEST_F(CardInputTest, AnUnreadableCardFileIsReportedAndNotJudged) {
  // Far larger than any card: the program does not read it as one.
  QFile f(QString::fromStdString(PathIn("GeneratedCards/888888.txt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(5 * 1024 * 1024, '7'));
  f.close();
  Check("888888");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "File " + Folder() + "/GeneratedCards/888888.txt could not be read.");
  EXPECT_EQ(Verdict(), "");
  EXPECT_EQ(Captions()[0], "?");
}

}  // namespace
