// Sound and printing live in modules of their own, loaded when first needed: without them the program still
// runs, and the host is told why a print or a call's voice cannot be had. Only the program's own folder is
// looked in, and only modules of the program's own build are used.

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>

#include "forms/modules_p.h"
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

constexpr double kLetterWidthMm = 215.9, kLetterHeightMm = 279.4;
constexpr float kA4WidthTwips = 11906, kLetterWidthTwips = 12240;

bool Mapped(const std::string& file) {
  QFile maps("/proc/self/maps");
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file.c_str());
}

// Where the sound and print modules are, or are looked for, with what the host is told when neither is used.
struct ModuleFolder {
  const char* what;
  std::string folder;
  std::string why;  // in the message, after the module's name
};

// The sound and print modules are looked for as the modules layer looks for them, in its folders or in a
// test's: neither is used, the host is told why once for the calls and once for a print, and nothing of the
// modules found is left loaded. Ahead, this build's modules are loaded from where they were built.
void ExpectNeitherModuleUsed(const ModuleFolder& c, const std::string& pdf) {
  std::string loaded;
  ASSERT_NE(forms::modules::Sound(forms::modules::Folders(), &loaded), nullptr) << loaded;
  ASSERT_NE(forms::modules::Print(forms::modules::Folders(), &loaded), nullptr) << loaded;
  forms::testing::PrintToPdf(pdf, kLetterWidthMm, kLetterHeightMm);
  ASSERT_EQ(forms::Printer.PageWidth(), kLetterWidthTwips) << c.what;
  if (!c.folder.empty()) forms::testing::LookForModulesIn(c.folder);
  else forms::runtime::S().moduleFolders.clear();

  const QString chime = QString::fromStdString(forms::testing::DefaultSoundPath());
  for (int call = 0; call < 3; ++call) forms::runtime::PlayOut(chime);
  QCoreApplication::processEvents();  // the sound's message comes once the event that asked for it has ended
  // The print module's page would be the test printer's Letter paper.
  EXPECT_EQ(forms::Printer.PageWidth(), kA4WidthTwips) << c.what;
  forms::Printer.Print("a line");
  EXPECT_FALSE(forms::Printer.EndDoc()) << c.what;

  const auto& told = forms::testing::MessageBoxes();
  ASSERT_EQ(told.size(), 2u) << c.what;
  EXPECT_NE(told[0].prompt.find("sound module could not be loaded, so calls are not heard"), std::string::npos)
      << told[0].prompt;
  EXPECT_NE(told[0].prompt.find("orvik-sound.so" + c.why), std::string::npos) << told[0].prompt;
  EXPECT_NE(told[1].prompt.find("Printing is not available: the program's print module could not be loaded"),
            std::string::npos)
      << told[1].prompt;
  EXPECT_NE(told[1].prompt.find("orvik-print.so" + c.why), std::string::npos) << told[1].prompt;
  EXPECT_FALSE(forms::FileExists(pdf)) << c.what;
  if (!c.folder.empty()) {
    EXPECT_FALSE(Mapped(c.folder + "/orvik-sound.so")) << c.what;
    EXPECT_FALSE(Mapped(c.folder + "/orvik-print.so")) << c.what;
  }
}

TEST_F(ModulesTest, WithoutItsModuleAPrintSaysWhyAndPrintsNothing) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    std::string why;  // in the message
  };
  const Case cases[] = {
      {"missing", {}, "orvik-print.so is missing from the program's folder"},
      {"not a library", {"orvik-print.so"}, "orvik-print.so in the program's folder (" + PathIn("not a library") +
                                                ") is not a module: the file is not a library."},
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

// The test program lies in a folder of its own, apart from the modules built beside the program: looked for
// where the program looks, they are not found.
TEST_F(ModulesTest, OnlyTheProgramsOwnFolderIsLookedIn) {
  const std::string own = QCoreApplication::applicationDirPath().toStdString();
  ASSERT_FALSE(QFile::exists(QString::fromStdString(own + "/orvik-sound.so")));
  ASSERT_FALSE(QFile::exists(QString::fromStdString(own + "/orvik-print.so")));
  ExpectNeitherModuleUsed({"the test program's folder", "", " is missing from the program's folder (" + own + ")."},
                          PathIn("out.pdf"));
}

// Built from the same sources, but by another build: with another stamp, or without one.
TEST_F(ModulesTest, AModuleOfAnotherBuildIsRefusedAsIfMissing) {
  const ModuleFolder cases[] = {
      {"another stamp", ORVIK_OTHER_MODULES, " in the program's folder (" ORVIK_OTHER_MODULES
                                             ") comes from another build of the program."},
      {"no stamp", ORVIK_UNSTAMPED_MODULES, " in the program's folder (" ORVIK_UNSTAMPED_MODULES
                                            ") comes from another build of the program."},
  };
  for (const ModuleFolder& c : cases) {
    forms::testing::ResetWorld(Folder());
    ASSERT_TRUE(QFile::exists(QString::fromStdString(c.folder + "/orvik-sound.so"))) << c.what;
    ASSERT_TRUE(QFile::exists(QString::fromStdString(c.folder + "/orvik-print.so"))) << c.what;
    ExpectNeitherModuleUsed(c, PathIn(std::string(c.what) + ".pdf"));
  }
}

TEST_F(ModulesTest, TheSoundModuleIsLoadedInTheBackgroundAhead) {
  forms::PrepareSound();
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_TRUE(Mapped("/orvik-sound.so"));
  EXPECT_TRUE(forms::testing::MessageBoxes().empty());
}

}  // namespace
