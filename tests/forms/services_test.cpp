// The desktop's services: random numbers, files, sound, printing, capture.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "forms/application.h"
#include "forms/runtime_p.h"
#include "support/world.h"

namespace {

using forms::testing::ScriptRandom;

class ServicesTest : public orvik_test::World {};

TEST_F(ServicesTest, RandomPickWithRJustBelowOneGivesTheLastIndex) {
  const float justBelowOne = 16777215.0f / 16777216.0f;  // the largest value the generator gives
  for (int n = 1; n <= 90; ++n) {
    ScriptRandom({justBelowOne});
    EXPECT_EQ(forms::RandomPick(n), n - 1) << "n = " << n;
  }
  ScriptRandom({0.0f});
  EXPECT_EQ(forms::RandomPick(75), 0);
}

TEST_F(ServicesTest, GeneratorValuesLieInTheHalfOpenUnitInterval) {
  forms::testing::SeedRandom(12345);
  for (int i = 0; i < 100000; ++i) {
    float r = forms::Rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

TEST_F(ServicesTest, ReseedsWithinOneClockTickDoNotRepeatASequence) {
  forms::testing::SetClock([] { return std::uint64_t{1'700'000'000'000}; });  // a frozen clock
  std::vector<std::vector<float>> sequences;
  for (int k = 0; k < 10; ++k) {
    forms::Randomize();
    std::vector<float> seq;
    for (int i = 0; i < 8; ++i) seq.push_back(forms::Rnd());
    sequences.push_back(seq);
  }
  for (size_t a = 0; a < sequences.size(); ++a)
    for (size_t b = a + 1; b < sequences.size(); ++b) EXPECT_NE(sequences[a], sequences[b]) << a << " vs " << b;
  // Two reseeds in a row with no draw between them must not cancel each other out either.
  forms::testing::SeedRandom(99);
  forms::Randomize();
  float first = forms::Rnd();
  forms::testing::SeedRandom(99);
  forms::Randomize();
  forms::Randomize();
  EXPECT_NE(forms::Rnd(), first);
}

TEST_F(ServicesTest, TextFilesAreWrittenWithCrLfAndReadBackByLine) {
  std::string path = PathIn("list.txt");
  ASSERT_TRUE(forms::WriteLinesAtomic(path, {"Big X", "", "Corners"}));
  EXPECT_EQ(*forms::ReadAllText(path), "Big X\r\n\r\nCorners\r\n");
  EXPECT_EQ(*forms::ReadLines(path), (std::vector<std::string>{"Big X", "", "Corners"}));
  EXPECT_FALSE(forms::ReadLines(PathIn("missing.txt")).has_value());
}

TEST_F(ServicesTest, LinesEndedByLfAloneOrCrAloneAreReadAsLinesToo) {
  // Files edited on other systems: each of the three line ends ends a line, and CR LF is one line end.
  const std::pair<QByteArray, std::vector<std::string>> cases[] = {
      {"123456\n234567\n", {"123456", "234567"}},
      {"123456\r234567\r", {"123456", "234567"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r", {""}},
  };
  for (const auto& [bytes, lines] : cases) {
    ASSERT_TRUE(forms::WriteTextAtomic(PathIn("list.txt"), bytes.toStdString()));
    EXPECT_EQ(*forms::ReadLines(PathIn("list.txt")), lines) << bytes.toStdString();
  }
}

TEST_F(ServicesTest, AWriteToAFullDiskFailsAndLeavesTheOldFileWhole) {
  ASSERT_TRUE(forms::MakeDir(PathIn("full")));
  ASSERT_TRUE(forms::WriteLinesAtomic(PathIn("full/list.txt"), {"old"}));
  forms::testing::FailWrites([this](const std::string& path) { return path.starts_with(PathIn("full/")); });
  const forms::WriteResult r = forms::WriteLinesAtomic(PathIn("full/list.txt"), {"new"});
  EXPECT_FALSE(r);
  EXPECT_EQ(r.error, "No space left on device");
  EXPECT_EQ(*forms::ReadAllText(PathIn("full/list.txt")), "old\r\n");
  EXPECT_FALSE(forms::Picture(QImage(4, 4, QImage::Format_RGB32)).Save(PathIn("full/picture.bmp")));
  EXPECT_EQ(QDir(QString::fromStdString(PathIn("full"))).entryList(QDir::Files | QDir::Hidden),
            QStringList{"list.txt"})
      << "no scratch file is left behind";
  // Elsewhere the disk has room.
  EXPECT_TRUE(forms::WriteLinesAtomic(PathIn("list.txt"), {"new"}));
}

TEST_F(ServicesTest, AFailedAtomicWriteLeavesTheOldFileWhole) {
  // A name so long that no scratch file can be made beside it: the write must fail before touching it.
  std::string name(250, 'n');
  std::string path = PathIn(name);
  {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old line\r\n");
  }
  forms::WriteResult r = forms::WriteLinesAtomic(path, {"new line", "second"});
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(*forms::ReadAllText(path), "old line\r\n");
  // And into a folder that does not exist: no file appears.
  EXPECT_FALSE(forms::WriteLinesAtomic(PathIn("nowhere/file.txt"), {"x"}).ok);
  EXPECT_FALSE(forms::FileExists(PathIn("nowhere/file.txt")));
}

TEST_F(ServicesTest, ProgramPathsLieInTheProgramFolder) {
  EXPECT_EQ(forms::ProgramPath("CustomGames/GameList.txt"), Folder() + "/CustomGames/GameList.txt");
  EXPECT_EQ(forms::ProgramPath("/EnglishNumbers/B1.WAV"), Folder() + "/EnglishNumbers/B1.WAV");
}

TEST_F(ServicesTest, AMissingSoundFileAsksForTheDefaultSoundAndChangesNothingElse) {
  QFile f(QString::fromStdString(PathIn("here.wav")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  forms::PlayWave(PathIn("here.wav"));
  forms::PlayWave(PathIn("EnglishNumbers/B1.WAV"));
  const auto& sounds = forms::testing::Sounds();
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_FALSE(sounds[0].defaultSound);
  EXPECT_TRUE(sounds[1].defaultSound);
  EXPECT_EQ(sounds[1].path, PathIn("EnglishNumbers/B1.WAV"));
  EXPECT_TRUE(forms::testing::MessageBoxes().empty());
  EXPECT_FALSE(forms::DirExists(PathIn("EnglishNumbers")));
}

TEST_F(ServicesTest, TheDefaultSoundIsAWaveFileMadeOncePerRun) {
  const std::string chime = forms::testing::DefaultSoundPath();
  QFile f(QString::fromStdString(chime));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chime;
  const QByteArray wav = f.readAll();
  ASSERT_GT(wav.size(), 44);
  EXPECT_EQ(wav.left(4), "RIFF");
  EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(forms::testing::DefaultSoundPath(), chime);
}

// Plays a missing file for real, ends the application, makes another and plays it again: the default sound
// must not hang on the first application object. Ends the process: 0 when all went well.
[[noreturn]] void PlayTheDefaultSoundAcrossTwoApplications() {
  const std::string missing = "/nowhere/EnglishNumbers/B1.WAV";
  forms::runtime::S().testing = false;
  forms::PlayWave(missing);
  const std::string chime = forms::testing::DefaultSoundPath();
  // The application ends, as at the end of the program. This process never goes back to main, so the
  // application main made is ended where it lies.
  QCoreApplication::instance()->~QCoreApplication();
  forms::PlayWave(missing);  // with no application at all
  static int argc = 1;
  static char name[] = "again";
  static char* argv[] = {name, nullptr};
  new forms::Application(argc, argv);
  forms::PlayWave(missing);
  forms::PlayWave(missing);  // cuts off the one still playing
  const bool same = forms::testing::DefaultSoundPath() == chime;
  const bool there = QFile::exists(QString::fromStdString(chime));
  std::fprintf(stderr, "same chime file: %d, still there: %d\n", same, there);
  std::_Exit(same && there ? 0 : 1);
}

TEST(SoundDeathTest, TheDefaultSoundOutlivesTheApplicationObject) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, not a fork of this one
  EXPECT_EXIT(PlayTheDefaultSoundAcrossTwoApplications(), ::testing::ExitedWithCode(0),
              "same chime file: 1, still there: 1");
}

TEST_F(ServicesTest, PrintingWithNoPrinterReportsAndPrintsNothing) {
  forms::testing::NoPrinter();
  QImage img(100, 50, QImage::Format_RGB32);
  img.fill(Qt::red);
  forms::Printer.Print("");
  forms::Printer.PaintPicture(forms::Picture(img), 0, 0);
  EXPECT_FALSE(forms::Printer.EndDoc());
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u);
  EXPECT_NE(forms::testing::MessageBoxes()[0].prompt.find("No printer"), std::string::npos);
  EXPECT_EQ(forms::testing::PrintJobs(), 0);
  // Nothing is left queued for the next document.
  forms::testing::PrintToPdf(PathIn("out.pdf"));
  EXPECT_TRUE(forms::Printer.EndDoc());
  EXPECT_FALSE(forms::FileExists(PathIn("out.pdf")));
}

TEST_F(ServicesTest, AFailedPrintJobReports) {
  forms::testing::FailingPrinter();
  forms::Printer.Print("");
  EXPECT_FALSE(forms::Printer.EndDoc());
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u);
  EXPECT_NE(forms::testing::MessageBoxes()[0].prompt.find("could not print"), std::string::npos);
}

TEST_F(ServicesTest, PrintingToPdfMakesADocument) {
  forms::testing::PrintToPdf(PathIn("out.pdf"));
  QImage img(200, 100, QImage::Format_RGB32);
  img.fill(Qt::blue);
  EXPECT_TRUE(forms::Printer.PrintFitted(forms::Picture(img)));
  auto text = forms::ReadAllText(PathIn("out.pdf"));
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->substr(0, 5), "%PDF-");
  EXPECT_EQ(forms::testing::PrintJobs(), 1);
}

class Big : public forms::Form {
 public:
  Big() : forms::Form("Big") {
    SetDesign(45000, 30000, forms::BorderStyle::FixedSingle, false, false);  // 3000 x 2000 pixels
    BackColor = forms::RGB(255, 255, 255);
    Add(Box, "Box", 30000, 15000, 6000, 6000);
    Box.BackColor = forms::RGB(0, 0, 255);
    Box.BorderStyle = 0;
    Box.Add(Mark, "Mark", 1500, 1500, 1500, 1500).Colors(forms::kBlack, forms::RGB(255, 0, 0), false);
  }
  forms::PictureBox Box;
  forms::Label Mark;
};
forms::FormRef<Big> BigWindow{"Big"};

TEST_F(ServicesTest, AHiddenWindowLargerThanTheScreenCapturesWhole) {
  forms::Picture pic = forms::CaptureForm(*BigWindow);
  EXPECT_FALSE(BigWindow->Visible());
  ASSERT_EQ(pic.PixelWidth(), 3000);
  ASSERT_EQ(pic.PixelHeight(), 2000);
  const QImage& img = pic.Image();
  EXPECT_EQ(img.pixelColor(10, 10), QColor(255, 255, 255));
  EXPECT_EQ(img.pixelColor(2000 + 20, 1000 + 20), QColor(0, 0, 255));    // the box
  EXPECT_EQ(img.pixelColor(2000 + 150, 1000 + 150), QColor(255, 0, 0));  // the label inside it
  BigWindow->Box.Visible = false;
  EXPECT_EQ(forms::CaptureForm(*BigWindow).Image().pixelColor(2000 + 20, 1000 + 20), QColor(255, 255, 255));
}

}  // namespace
