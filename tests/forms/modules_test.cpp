// Sound and printing live in modules of their own, loaded when first needed: without them the program still
// runs, and the host is told why a print or a call's voice cannot be had. Only the program's own folder is
// looked in, only the module's one file there, and only modules of the program's own build are used: any other
// file is judged from its bytes and never loaded.

#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <cstdlib>
#include <cstring>
#include <functional>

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

// Where the sound and print modules are looked for, with what the host is told when neither is used.
struct ModuleFolder {
  const char* what;
  std::string folder;
  std::string why;  // in the message, after the module's name
};

// The sound and print modules are looked for as the modules layer looks for them, in its folders or in a
// test's: neither is used, the host is told why once for the calls and once for a print, and nothing of the
// test's folder is left loaded. Ahead, this build's modules are loaded from where they were built.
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
  EXPECT_NE(told[0].prompt.find("orvik-sound.so" + c.why), std::string::npos) << c.what << ": " << told[0].prompt;
  EXPECT_NE(told[1].prompt.find("Printing is not available: the program's print module could not be loaded"),
            std::string::npos)
      << told[1].prompt;
  EXPECT_NE(told[1].prompt.find("orvik-print.so" + c.why), std::string::npos) << c.what << ": " << told[1].prompt;
  EXPECT_FALSE(forms::FileExists(pdf)) << c.what;
  if (!c.folder.empty()) {
    EXPECT_FALSE(Mapped(c.folder + "/")) << c.what;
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

// The files of this build's modules, where they were built.
std::string BuiltModule(const std::string& file) {
  return forms::modules::Folders().front() + "/" + file;
}

QByteArray FileBytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const std::string& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path;
  ASSERT_EQ(f.write(bytes), bytes.size()) << path;
}

// What a case puts at `at`, a module's name in its folder, from `module`, the file of the module of that name
// built by this build.
using Maker = std::function<void(const std::string& module, const std::string& at)>;

Maker CopyFrom(const std::string& folder) {
  return [folder](const std::string& module, const std::string& at) {
    WriteFile(at, FileBytes(folder + "/" + QFileInfo(QString::fromStdString(module)).fileName().toStdString()));
  };
}

// This build's module cut short: `keep` bytes of it, or with `keep` negative all but -keep bytes.
Maker CutShort(qsizetype keep) {
  return [keep](const std::string& module, const std::string& at) {
    const QByteArray bytes = FileBytes(module);
    ASSERT_GT(bytes.size(), std::abs(keep));
    WriteFile(at, bytes.left(keep >= 0 ? keep : bytes.size() + keep));
  };
}

// This build's module with its ELF header changed.
Maker WithHeader(std::function<void(ElfW(Ehdr)&)> change) {
  return [change](const std::string& module, const std::string& at) {
    QByteArray bytes = FileBytes(module);
    ElfW(Ehdr) header;
    ASSERT_GE(bytes.size(), qsizetype{sizeof header});
    std::memcpy(&header, bytes.data(), sizeof header);
    change(header);
    std::memcpy(bytes.data(), &header, sizeof header);
    WriteFile(at, bytes);
  };
}

// This build's module in the subfolders some loaders look in before the folder they are given, and what
// `beside` makes at the module's name in the folder itself (nothing if it is empty).
Maker InSubfolders(Maker beside) {
  return [beside](const std::string& module, const std::string& at) {
    const QFileInfo name(QString::fromStdString(at));
    for (const char* sub : {"/haswell/", "/glibc-hwcaps/x86-64-v3/"}) {
      WriteFile(name.absolutePath().toStdString() + sub + name.fileName().toStdString(), FileBytes(module));
    }
    if (beside) beside(module, at);
  };
}

// No constructor of a test module of another build ran in `folder`: none left its file there.
void ExpectNoConstructorRan(const std::string& folder, const char* what) {
  QDirIterator ran(QString::fromStdString(folder), {"*.constructor-ran"}, QDir::Files, QDirIterator::Subdirectories);
  EXPECT_FALSE(ran.hasNext()) << what << ": a module's constructor ran: " << ran.next().toStdString();
}

// Something that is no module of this build at a module's name, in a folder of its own with the message the
// host is told: neither module is loaded, so no code of the file runs. The modules of another build are the
// sources of this build's built with another mark and without one, and with a constructor that leaves a file
// beside the module when it runs; a module of this build lies in the subfolders some loaders look in first.
TEST_F(ModulesTest, NothingButAModuleOfThisBuildIsLoaded) {
  const std::string anotherBuild = "comes from another build of the program.";
  const std::string cutShort = "is not a module the program can use: the file is cut short.";
  const std::string otherComputer = "is not a module the program can use: it is made for another kind of computer.";
  struct Case {
    const char* what;
    Maker make;
    std::string said;  // after the module's name and folder; empty: the module is missing
  };
  const Case cases[] = {
      {"another mark", CopyFrom(ORVIK_OTHER_MODULES), anotherBuild},
      {"no mark", CopyFrom(ORVIK_UNSTAMPED_MODULES), anotherBuild},
      {"another mark and a constructor", CopyFrom(ORVIK_CONSTRUCTOR_MODULES), anotherBuild},
      {"a module of this build in subfolders only", InSubfolders(nullptr), ""},
      {"another mark beside a module of this build in subfolders", InSubfolders(CopyFrom(ORVIK_OTHER_MODULES)),
       anotherBuild},
      {"a folder",
       [](const std::string&, const std::string& at) { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(at))); },
       "is a folder, not a module."},
      {"a FIFO", [](const std::string&, const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0) << at; },
       "is a FIFO (a named pipe), not a module."},
      {"a link to a module of this build",
       [](const std::string& module, const std::string& at) {
         const std::string target = at + ".elsewhere";
         WriteFile(target, FileBytes(module));
         ASSERT_EQ(symlink(target.c_str(), at.c_str()), 0) << at;
       },
       "is a symbolic link: a module is used only from a file of its own in the program's folder, never through a "
       "link."},
      {"text", [](const std::string&, const std::string& at) { WriteFile(at, "no code here"); },
       "is not a module: the file is not a library."},
      {"empty", [](const std::string&, const std::string& at) { WriteFile(at, {}); },
       "is not a module: the file is empty."},
      {"cut in its magic number", CutShort(3), cutShort},
      {"cut in its ELF header", CutShort(40), cutShort},
      {"cut in its program headers", CutShort(100), cutShort},
      {"cut in its first segments", CutShort(1000), cutShort},
      {"cut after 8000 bytes", CutShort(8000), cutShort},
      {"cut by its last byte", CutShort(-1), cutShort},
      {"for another processor",
       WithHeader([](ElfW(Ehdr)& h) { h.e_machine = h.e_machine == EM_X86_64 ? EM_AARCH64 : EM_X86_64; }),
       otherComputer},
      {"for another word size",
       WithHeader([](ElfW(Ehdr)& h) { h.e_ident[EI_CLASS] = ELFCLASS32 + ELFCLASS64 - h.e_ident[EI_CLASS]; }),
       otherComputer},
      {"with headers of no size", WithHeader([](ElfW(Ehdr)& h) { h.e_phentsize = 0; }),
       "is not a module the program can use: its headers are damaged."},
  };
  int n = 0;
  for (const Case& c : cases) {
    forms::testing::ResetWorld(Folder());
    const std::string folder = PathIn("case " + std::to_string(++n));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    for (const char* file : {"orvik-sound.so", "orvik-print.so"}) {
      c.make(BuiltModule(file), folder + "/" + file);
    }
    const std::string why = c.said.empty() ? " is missing from the program's folder (" + folder + ")."
                                           : " in the program's folder (" + folder + ") " + c.said;
    ExpectNeitherModuleUsed({c.what, folder, why}, PathIn(std::string(c.what) + ".pdf"));
    ExpectNoConstructorRan(folder, c.what);
  }
}

// A copy of this build's modules, in a folder of its own, is loaded from there: the file judged is the file
// loaded, not one of the modules of another build (with a constructor) in the subfolders some loaders look in
// first.
TEST_F(ModulesTest, AModuleOfThisBuildIsLoadedFromItsFile) {
  const std::string folder = PathIn("copies");
  for (const char* file : {"orvik-sound.so", "orvik-print.so"}) {
    WriteFile(folder + "/" + file, FileBytes(BuiltModule(file)));
    InSubfolders(nullptr)(std::string(ORVIK_CONSTRUCTOR_MODULES) + "/" + file, folder + "/" + file);
    ASSERT_FALSE(Mapped(folder + "/"));
  }
  forms::testing::LookForModulesIn(folder);
  std::string problem;
  EXPECT_NE(forms::modules::Sound(forms::modules::Folders(), &problem), nullptr) << problem;
  EXPECT_NE(forms::modules::Print(forms::modules::Folders(), &problem), nullptr) << problem;
  EXPECT_TRUE(Mapped(folder + "/orvik-sound.so"));
  EXPECT_TRUE(Mapped(folder + "/orvik-print.so"));
  EXPECT_FALSE(Mapped(folder + "/haswell/"));
  EXPECT_FALSE(Mapped(folder + "/glibc-hwcaps/"));
  ExpectNoConstructorRan(folder, "this build's modules");

  forms::testing::PrintToPdf(PathIn("out.pdf"), kLetterWidthMm, kLetterHeightMm);
  EXPECT_EQ(forms::Printer.PageWidth(), kLetterWidthTwips);
  forms::Printer.Print("a line");
  EXPECT_TRUE(forms::Printer.EndDoc());
  EXPECT_TRUE(forms::FileExists(PathIn("out.pdf")));
  EXPECT_TRUE(forms::testing::MessageBoxes().empty());
}

TEST_F(ModulesTest, TheSoundModuleIsLoadedInTheBackgroundAhead) {
  forms::PrepareSound();
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_TRUE(Mapped("/orvik-sound.so"));
  EXPECT_TRUE(forms::testing::MessageBoxes().empty());
}

}  // namespace
