// What the host types and what the card file holds: the number is used exactly as typed, and text that names no
// card file, or could lead out of the cards folder, gets the missing-file message and opens nothing; a card
// file is read value by value (a line or a comma ends a value) and shown as it stands, its values past the
// 25th left out and the cells past its last value empty; its called numbers are marked, "B1" never marking
// "10". Enter in the number box checks the card, and every check leaves the box empty.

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

TEST_F(CardInputTest, TheNumberIsUsedAsTypedAndTextNamingNoCardFileOpensNothingAndGetsTheMissingFileMessage) {
  WriteCard("123456", Card());
  Check("123456");
  const Shown shown = Now();
  // Files that texts leading out of the cards folder would reach, were they followed: in a folder below,
  // beside the folder and above it; one inside whose name holds "..", and one whose name holds a tab.
  ASSERT_TRUE(forms::MakeDir(PathIn("GeneratedCards/sub")));
  ASSERT_TRUE(forms::MakeDir(PathIn("Other")));
  for (const char* file : {"GeneratedCards/sub/123456.txt", "Other/123456.txt", "Escaped.txt", "GeneratedCards/..x.txt",
                           "GeneratedCards/12\t3456.txt"})
    ASSERT_TRUE(bingo::WriteLineFile(file, bingo::CardLines(Card(5))).ok) << file;
  const char* typed[] = {
      // Taken as typed: no card has these names.
      " 123456 ", "123456 ", "+123456", "0123456", "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94\xEF\xBC\x95\xEF\xBC\x96", "12345",
      "12a456", "123456.txt", "*", "12345?", "",
      // Leading out of the folder, or holding a control character.
      "sub/123456", "../Other/123456", "../Escaped", "..\\Escaped", "/123456", "..x", "12\t3456", "12\x7f" "3456"};
  for (const char* text : typed) {
    SCOPED_TRACE(text);
    const size_t before = Messages().size();
    T().CardNumberTXT.Text = text;
    Click(T().CheckCardButton);
    ASSERT_EQ(Messages().size(), before + 1);
    // A control character shows as a blank, so that the message stays on one line.
    std::string onOneLine = text;
    for (char& ch : onOneLine)
      if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
    EXPECT_EQ(Messages().back(), "File " + Folder() + "/GeneratedCards/" + onOneLine + ".txt does not exist");
    EXPECT_EQ(Now(), shown) << "the last card stays on show, judged as it was";
    EXPECT_EQ(T().NumberList.ListCount(), 0) << "nothing read";
    EXPECT_EQ(T().CardNumberTXT.Text, "") << "the box is emptied after every check";
  }
  // A file that the text names as it stands is the card, whatever the text.
  WriteCard(" 0314159", Card(5));
  Check(" 0314159");
  EXPECT_EQ(Messages().size(), std::size(typed));
  EXPECT_EQ(Captions(), bingo::CardLines(Card(5)));
  EXPECT_EQ(T().CardDemo.Caption, "C Number -  0314159");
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
  EXPECT_EQ(m, "File " + Folder() + "/GeneratedCards/" + page.substr(0, 60) + "... does not exist") << m.substr(0, 200);
  EXPECT_LT(m.size(), 200u) << "the box stays the size of its words";
}

TEST_F(CardInputTest, NothingTypedNamesNoCard) {
  Check("");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "File " + Folder() + "/GeneratedCards/.txt does not exist");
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
  EXPECT_EQ(T().CardNumberTXT.Text, "");
}

TEST_F(CardInputTest, ACardFileIsReadValueByValueAndShownAsItStands) {
  const std::vector<std::string> lines = bingo::CardLines(Card());
  auto with = [&](size_t line, const std::string& text) {
    std::vector<std::string> l = lines;
    l[line - 1] = text;
    return l;
  };
  // A file's values as the card's 25 cells show them: empty past the last value.
  auto values = [](std::vector<std::string> v) {
    v.resize(25);
    return v;
  };
  std::vector<std::string> shorter(lines.begin(), lines.end() - 1), longer = lines;
  longer.push_back("66");
  std::vector<std::string> twoOnALine = lines;
  twoOnALine[1] = "2,3";
  twoOnALine.erase(twoOnALine.begin() + 2);
  struct Case {
    const char* what;
    std::vector<std::string> file;
    std::vector<std::string> shown;  // the 25 cells' captions
    std::set<int> red;               // with B1 to B15, I17, N33 and O61 called
  };
  const Case cases[] = {
      {"24 lines: the last cell empty", shorter, values(shorter), CellsIn("1-5, 7, 13, 21")},
      {"26 lines: the 26th not shown", longer, lines, CellsIn("1-5, 7, 13, 21")},
      {"an empty file: every cell empty", {}, values({}), {13}},
      {"a word", with(3, "ten"), with(3, "ten"), CellsIn("1, 2, 4, 5, 7, 13, 21")},
      {"a leading zero, shown and never called", with(7, "017"), with(7, "017"), CellsIn("1-5, 13, 21")},
      {"a number of another column", with(1, "16"), with(1, "16"), CellsIn("2-5, 7, 13, 21")},
      {"two values on a line", twoOnALine, lines, CellsIn("1-5, 7, 13, 21")},
      {"a number in the centre, marked", with(13, "33"), with(13, "33"), CellsIn("1-5, 7, 13, 21")},
      // The free centre counts as called, whatever it holds.
      {"a number in the centre, not called", with(13, "34"), with(13, "34"), CellsIn("1-5, 7, 13, 21")},
  };
  Choose(5);
  OpenTracker();
  for (int n = 1; n <= 15; ++n) Call(bingo::NumberName(n));
  for (int n : {17, 33, 61}) Call(bingo::NumberName(n));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteCardLines("777777", c.file);
    Check("777777");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Captions(), c.shown);
    EXPECT_EQ(T().CardDemo.Caption, "C Number - 777777");
    EXPECT_EQ(Red(), c.red);
    EXPECT_EQ(Verdict(), "Not A Good Bingo");
    EXPECT_EQ(T().CardNumberTXT.Text, "");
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
  EXPECT_EQ(T().CardNumberTXT.Text, "");
}

}  // namespace
