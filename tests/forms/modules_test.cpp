// Sound and printing live in modules of their own, loaded when first needed: without them the program still
// runs, and the host is told why a print or a call's voice cannot be had.

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>

#include "forms/runtime_p.h"
#include "support/world.h"

namespace {

class ModulesTest : public orvik_test::World {
 protected:
  // The modules are looked for in a folder of the test's own, which holds the files given, and no module.
  void ModulesIn(const std::string& folder, const std::vector<std::string>& files = {}) {
    Put(folder + "/notes.txt", "not a module");
    for (const std::string& f : files) Put(folder + "/" + f, "no code here");
    forms::testing::LookForModulesIn(PathIn(folder));
  }
};

bool Mapped(const char* file) {
  QFile maps("/proc/self/maps");
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file);
}

constexpr double kLetterWidthMm = 215.9, kLetterHeightMm = 279.4;
constexpr float kA4WidthTwips = 11906, kLetterWidthTwips = 12240;

TEST_F(ModulesTest, WithoutItsModuleAPrintSaysWhyAndPrintsNothing) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    const char* why;  // in the message
  };
  const Case cases[] = {
      {"missing", {}, "orvik-print.so is missing from the program's folder"},
      {"not a library", {"orvik-print.so"}, "/not a library/orvik-print.so"},
  };
  for (const Case& c : cases) {
    forms::testing::ResetWorld(Folder());
    forms::testing::PrintToPdf(PathIn("out.pdf"), kLetterWidthMm, kLetterHeightMm);
    EXPECT_EQ(forms::Printer.PageWidth(), kLetterWidthTwips) << c.what;  // the module found where it was built
    ModulesIn(c.what, c.files);
    // A layout is still made, on the page of a default set-up.
    EXPECT_EQ(forms::Printer.PageWidth(), kA4WidthTwips) << c.what;
    forms::Printer.Print("a line");
    EXPECT_FALSE(forms::Printer.EndDoc()) << c.what;
    ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u) << c.what;
    const std::string& told = forms::testing::MessageBoxes()[0].prompt;
    EXPECT_NE(told.find("print module could not be loaded"), std::string::npos) << told;
    EXPECT_NE(told.find(c.why), std::string::npos) << told;
    EXPECT_NE(told.find("Nothing was printed."), std::string::npos) << told;
    EXPECT_FALSE(forms::FileExists(PathIn("out.pdf"))) << c.what;
    EXPECT_EQ(forms::testing::PrintJobs(), 0) << c.what;
  }
}

TEST_F(ModulesTest, WithoutItsModuleSoundSaysWhyOnceAndTheCallsGoOn) {
  ModulesIn("modules");
  const QString chime = QString::fromStdString(forms::testing::DefaultSoundPath());
  for (int call = 0; call < 3; ++call) forms::runtime::PlayOut(chime);
  // Told only once the event that asked for the sound has run to its end and shown what it did.
  EXPECT_TRUE(forms::testing::MessageBoxes().empty());
  QCoreApplication::processEvents();
  ASSERT_EQ(forms::testing::MessageBoxes().size(), 1u);
  const std::string& told = forms::testing::MessageBoxes()[0].prompt;
  EXPECT_NE(told.find("sound module could not be loaded"), std::string::npos) << told;
  EXPECT_NE(told.find("orvik-sound.so is missing from the program's folder"), std::string::npos) << told;
}

TEST_F(ModulesTest, TheSoundModuleIsLoadedInTheBackgroundAhead) {
  forms::PrepareSound();
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_TRUE(Mapped("/orvik-sound.so"));
  EXPECT_TRUE(forms::testing::MessageBoxes().empty());
}

}  // namespace
