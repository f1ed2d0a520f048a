// Sound and printing live in modules of their own, loaded when first needed: without them the program still
// runs, and the host is told why a print or a call's voice cannot be had. Only the program's own folder is
// looked in, only the module's one file there, and only the modules this build linked, byte for byte, are
// used: any other file is refused before any of it is loaded.

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThreadPool>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "forms/modules_p.h"
#include "forms/runtime_p.h"
#include "support/read_faults.h"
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

// The copies of the module `file` loaded in the process: a module is loaded from a copy of its file in memory,
// which the process's map names after the module. Each copy is known by its inode.
std::set<std::string> LoadedCopies(const std::string& file) {
  QFile maps("/proc/self/maps");
  std::set<std::string> copies;
  if (!maps.open(QIODevice::ReadOnly)) return copies;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    if (!line.contains(("/memfd:" + file + " ").c_str())) continue;
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() > 4) copies.insert(fields[4].toStdString());
  }
  return copies;
}

// What the host is told of a file that is not the module this build linked, after its name and folder.
const std::string kNotTheModule =
    "is not the module built with this copy of the program: it is damaged, comes from another build, or is "
    "another library.";

// The one remedy every message of a module that cannot be used ends with.
const std::string kRemedy = "Copy the two modules built with this program, orvik-sound.so and orvik-print.so, beside it.";

// What the host is told, word for word, when the sound module and when the print module cannot be used, `why`
// being what the layer says of the module (its name, where it is and what is wrong with it).
std::string SoundMessage(const std::string& why) {
  return "Sound is not available: the program's sound module could not be loaded, so calls are not heard. The game "
         "goes on.\r\n\r\n" + why + "\r\n\r\n" + kRemedy;
}
std::string PrintMessage(const std::string& why) {
  return "Printing is not available: the program's print module could not be loaded. Nothing was printed.\r\n\r\n" +
         why + "\r\n\r\n" + kRemedy;
}

// `text` with every `from` in it replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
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
  const std::set<std::string> sounds = LoadedCopies("orvik-sound.so"), prints = LoadedCopies("orvik-print.so");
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
  EXPECT_EQ(told[0].prompt, SoundMessage("orvik-sound.so" + c.why)) << c.what;
  EXPECT_EQ(told[1].prompt, PrintMessage("orvik-print.so" + c.why)) << c.what;
  EXPECT_FALSE(forms::FileExists(pdf)) << c.what;
  // Nothing more is loaded: no copy of either file, nor the file itself.
  EXPECT_EQ(LoadedCopies("orvik-sound.so"), sounds) << c.what;
  EXPECT_EQ(LoadedCopies("orvik-print.so"), prints) << c.what;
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
      {"missing", {}, "orvik-print.so is missing from the program's folder (" + PathIn("missing") + ")."},
      {"not a library", {"orvik-print.so"},
       "orvik-print.so in the program's folder (" + PathIn("not a library") + ") " + kNotTheModule},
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
    EXPECT_EQ(forms::testing::MessageBoxes()[0].prompt, PrintMessage(c.why)) << c.what;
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
  EXPECT_EQ(forms::testing::MessageBoxes()[0].prompt,
            SoundMessage("orvik-sound.so is missing from the program's folder (" + PathIn("modules") + ")."));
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

// A section of an ELF file: its name, its type and where its bytes lie in the file.
struct Section {
  std::string name;
  std::uint32_t type;
  qsizetype offset, size;
};

// The sections the table of sections of the ELF file `elf` lists; none where it lists none or lies outside it.
std::vector<Section> SectionsOf(const QByteArray& elf) {
  ElfW(Ehdr) header;
  if (elf.size() < qsizetype{sizeof header}) return {};
  std::memcpy(&header, elf.data(), sizeof header);
  const auto inFile = [&elf](std::uint64_t offset, std::uint64_t size) {
    return offset <= std::uint64_t(elf.size()) && size <= std::uint64_t(elf.size()) - offset;
  };
  if (header.e_shentsize != sizeof(ElfW(Shdr)) || header.e_shstrndx >= header.e_shnum ||
      !inFile(header.e_shoff, std::uint64_t{header.e_shnum} * sizeof(ElfW(Shdr)))) {
    return {};
  }
  std::vector<ElfW(Shdr)> table(header.e_shnum);
  std::memcpy(table.data(), elf.data() + header.e_shoff, table.size() * sizeof(ElfW(Shdr)));
  const ElfW(Shdr)& names = table[header.e_shstrndx];
  std::vector<Section> sections;
  for (const ElfW(Shdr)& s : table) {
    if (s.sh_type == SHT_NOBITS || !inFile(s.sh_offset, s.sh_size) || s.sh_name >= names.sh_size ||
        !inFile(names.sh_offset, names.sh_size)) {
      continue;
    }
    const char* name = elf.data() + names.sh_offset + s.sh_name;
    sections.push_back({std::string(name, strnlen(name, names.sh_size - s.sh_name)), s.sh_type,
                        qsizetype(s.sh_offset), qsizetype(s.sh_size)});
  }
  return sections;
}

// This build's module with one byte of its dynamic relocations changed, its notes and everything else as they
// are: the first relocation then points 256 MB further on, past the module, where the loader would write.
Maker WithARelocationByteChanged() {
  return [](const std::string& module, const std::string& at) {
    QByteArray bytes = FileBytes(module);
    std::optional<Section> relocations;
    for (const Section& s : SectionsOf(bytes)) {
      if (s.name == ".rela.dyn" && s.type == SHT_RELA) relocations = s;
    }
    ASSERT_TRUE(relocations.has_value()) << module;
    ASSERT_GE(relocations->size, qsizetype{sizeof(ElfW(Rela))}) << module;
    bytes[relocations->offset + 3] = char(bytes[relocations->offset + 3] + 0x10);
    WriteFile(at, bytes);
  };
}

// The library of other code of `folder` with the notes of this build's module copied into it (each note
// section of the same name and size), as objcopy copies them, and filled out to the module's size.
Maker OtherCodeWithTheNotesOf(const std::string& folder) {
  return [folder](const std::string& module, const std::string& at) {
    const QByteArray own = FileBytes(module);
    QByteArray other = FileBytes(folder + "/" + QFileInfo(QString::fromStdString(module)).fileName().toStdString());
    int copied = 0;
    for (const Section& note : SectionsOf(own)) {
      if (note.type != SHT_NOTE) continue;
      for (const Section& s : SectionsOf(other)) {
        if (s.name == note.name && s.type == SHT_NOTE && s.size == note.size) {
          other.replace(s.offset, s.size, own.mid(note.offset, note.size));
          ++copied;
        }
      }
    }
    ASSERT_GT(copied, 0) << "no note of " << module << " fits into the other library";
    ASSERT_NE(other.left(own.size()), own);
    ASSERT_LT(other.size(), own.size());
    other.append(QByteArray(own.size() - other.size(), '\0'));
    WriteFile(at, other);
  };
}

// This build's module with `more` bytes after its end.
Maker Grown(qsizetype more) {
  return [more](const std::string& module, const std::string& at) {
    WriteFile(at, FileBytes(module) + QByteArray(more, '\0'));
  };
}

// A file of `size` bytes, that takes no room on the disk: reading it all would take long and fill the memory.
Maker Huge(off_t size) {
  return [size](const std::string&, const std::string& at) {
    const int fd = open(at.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << at;
    EXPECT_EQ(ftruncate(fd, size), 0) << at;
    close(fd);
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

// A folder, and a FIFO, at a module's name.
Maker AFolder() {
  return [](const std::string&, const std::string& at) { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(at))); };
}
Maker AFifo() {
  return [](const std::string&, const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0) << at; };
}

// No constructor of a test module of another build ran in `folder`: none left its file there.
void ExpectNoConstructorRan(const std::string& folder, const char* what) {
  QDirIterator ran(QString::fromStdString(folder), {"*.constructor-ran"}, QDir::Files, QDirIterator::Subdirectories);
  EXPECT_FALSE(ran.hasNext()) << what << ": a module's constructor ran: " << ran.next().toStdString();
}

// Something that is not the module this build linked at a module's name, in a folder of its own, with the
// message the host is told: neither module is loaded, so no code of the file runs, and the program goes on.
// Modules of another build are this build's sources built with other options, with and without a constructor
// that leaves a file beside the module when it runs; other code is that constructor alone. A module of this build
// lies in the subfolders some loaders look in first. Loaded, the file with a relocation changed would end the
// process.
TEST_F(ModulesTest, NothingButAModuleOfThisBuildIsLoaded) {
  struct Case {
    const char* what;
    Maker make;
    std::string said;  // after the module's name and folder; empty: the module is missing
  };
  const Case cases[] = {
      {"another build", CopyFrom(ORVIK_OTHER_MODULES), kNotTheModule},
      {"another build with a constructor", CopyFrom(ORVIK_CONSTRUCTOR_MODULES), kNotTheModule},
      {"other code", CopyFrom(ORVIK_OTHER_LIBRARIES), kNotTheModule},
      {"other code with the module's notes, of the module's size", OtherCodeWithTheNotesOf(ORVIK_OTHER_LIBRARIES),
       kNotTheModule},
      {"one byte of its relocations changed", WithARelocationByteChanged(), kNotTheModule},
      {"a module of this build in subfolders only", InSubfolders(nullptr), ""},
      {"another build beside a module of this build in subfolders", InSubfolders(CopyFrom(ORVIK_OTHER_MODULES)),
       kNotTheModule},
      {"a folder", AFolder(), "is a folder, not a module."},
      {"a FIFO", AFifo(), "is a FIFO (a named pipe), not a module."},
      {"a link to a module of this build",
       [](const std::string& module, const std::string& at) {
         const std::string target = at + ".elsewhere";
         WriteFile(target, FileBytes(module));
         ASSERT_EQ(symlink(target.c_str(), at.c_str()), 0) << at;
       },
       "is a symbolic link: a module is used only from a file of its own in the program's folder, never through a "
       "link."},
      {"text", [](const std::string&, const std::string& at) { WriteFile(at, "no code here"); }, kNotTheModule},
      {"empty", [](const std::string&, const std::string& at) { WriteFile(at, {}); }, kNotTheModule},
      {"cut in its magic number", CutShort(3), kNotTheModule},
      {"cut in its ELF header", CutShort(40), kNotTheModule},
      {"cut in its program headers", CutShort(100), kNotTheModule},
      {"cut in its first segments", CutShort(1000), kNotTheModule},
      {"cut after 8000 bytes", CutShort(8000), kNotTheModule},
      {"cut by its last byte", CutShort(-1), kNotTheModule},
      {"one byte longer", Grown(1), kNotTheModule},
      {"of 64 GB", Huge(off_t{64} << 30), kNotTheModule},
      {"for another processor",
       WithHeader([](ElfW(Ehdr)& h) { h.e_machine = h.e_machine == EM_X86_64 ? EM_AARCH64 : EM_X86_64; }),
       kNotTheModule},
      {"for another word size",
       WithHeader([](ElfW(Ehdr)& h) { h.e_ident[EI_CLASS] = ELFCLASS32 + ELFCLASS64 - h.e_ident[EI_CLASS]; }),
       kNotTheModule},
      {"with headers of no size", WithHeader([](ElfW(Ehdr)& h) { h.e_phentsize = 0; }), kNotTheModule},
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

// The bytes of the file `library`, whatever the module.
Maker BytesOf(const std::string& library) {
  return [library](const std::string&, const std::string& at) { WriteFile(at, FileBytes(library)); };
}

// A folder name as long as a host may give one: the messages name the folder in full.
const std::string kLongName =
    "Friday bingo nights at the village hall, with the caller's program and its modules copied here by hand";

// Every message of a module that cannot be used, word for word: what came of it, why, and the one remedy, for
// each kind of thing at the modules' names, in a folder of a short path and in one of a long path. The libraries
// taken as this build's modules pass the check of their bytes and fail later: when loaded, or asked for their
// object. Nothing of a file refused, nor of one that failed to load, is left loaded.
TEST_F(ModulesTest, EachModuleMessageSaysWhatCameOfItWhyAndTheOneRemedyWordForWord) {
  struct Case {
    const char* what;
    Maker make;  // nothing: the module is missing
    // After "<name> in the program's folder (<folder>) ", "<name>", "<folder>", "<entry>" and "<gives>" standing
    // for the module's name, the folder, its entry point and what that gives. Empty: the module is missing.
    std::string said;
    bool takenAsBuilt = false;  // the bytes made are taken as this build's module
    bool staysLoaded = false;   // the module was loaded, and is kept for the rest of the run
  };
  const std::string broken = ORVIK_BROKEN_MODULES;
  const Case cases[] = {
      {"missing", nullptr, ""},
      {"another build", CopyFrom(ORVIK_OTHER_MODULES), kNotTheModule},
      {"a symbolic link",
       [](const std::string& module, const std::string& at) {
         ASSERT_EQ(symlink(module.c_str(), at.c_str()), 0) << at;
       },
       "is a symbolic link: a module is used only from a file of its own in the program's folder, never through a "
       "link."},
      {"a folder", AFolder(), "is a folder, not a module."},
      {"a FIFO", AFifo(), "is a FIFO (a named pipe), not a module."},
      {"a socket",
       [](const std::string&, const std::string& at) { ASSERT_EQ(mknod(at.c_str(), S_IFSOCK | 0644, 0), 0) << at; },
       "is a socket, not a module."},
      {"a device",
       [](const std::string&, const std::string& at) {
         // The null device's numbers: making a device takes a right the test may not have.
         if (mknod(at.c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0) {
           ASSERT_EQ(errno, EPERM) << at;
           GTEST_SKIP() << "this machine lets the test make no device";
         }
       },
       "is a device, not a module."},
      {"a library that cannot be loaded", BytesOf(broken + "/cannot-link.so"),
       "cannot be loaded: <folder>/<name>: undefined symbol: OrvikNowhere.", true},
      {"a library without the entry point", BytesOf(broken + "/no-entry-point.so"), "lacks its entry point <entry>.",
       true},
      {"a library whose entry point gives nothing", BytesOf(broken + "/gives-nothing.so"),
       "gave no <gives>: its entry point <entry> returned nothing.", true, true},
  };
  struct Module {
    std::string name, entry, gives;
  };
  const Module modules[] = {{"orvik-sound.so", "OrvikSoundModule", "sound player"},
                            {"orvik-print.so", "OrvikPrintModule", "way to print"}};
  int n = 0;
  for (const Case& c : cases) {
    for (const std::string& name : {std::string(), kLongName}) {
      const std::string folder = PathIn("every message " + std::to_string(++n) + (name.empty() ? "" : "/" + name));
      SCOPED_TRACE(std::string(c.what) + " in " + folder);
      forms::testing::ResetWorld(Folder());
      ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
      std::string why[2];
      for (int m = 0; m < 2; ++m) {
        const std::string at = folder + "/" + modules[m].name;
        if (c.make) c.make(BuiltModule(modules[m].name), at);
        if (IsSkipped()) return;
        if (c.takenAsBuilt) forms::testing::TakeAsBuilt(modules[m].name, at);
        std::string said = c.said;
        for (const auto& [from, to] : {std::pair{"<name>", modules[m].name}, {"<folder>", folder},
                                       {"<entry>", modules[m].entry}, {"<gives>", modules[m].gives}}) {
          said = Replaced(said, from, to);
        }
        why[m] = modules[m].name + (c.said.empty() ? " is missing from the program's folder (" + folder + ")."
                                                   : " in the program's folder (" + folder + ") " + said);
      }
      const std::set<std::string> sounds = LoadedCopies("orvik-sound.so"), prints = LoadedCopies("orvik-print.so");
      forms::testing::LookForModulesIn(folder);
      forms::testing::PrintToPdf(PathIn("out.pdf"));

      const QString chime = QString::fromStdString(forms::testing::DefaultSoundPath());
      for (int call = 0; call < 2; ++call) forms::runtime::PlayOut(chime);
      QCoreApplication::processEvents();
      forms::Printer.Print("a line");
      EXPECT_FALSE(forms::Printer.EndDoc());

      const auto& told = forms::testing::MessageBoxes();
      ASSERT_EQ(told.size(), 2u);
      EXPECT_EQ(told[0].prompt, SoundMessage(why[0]));
      EXPECT_EQ(told[1].prompt, PrintMessage(why[1]));
      EXPECT_FALSE(forms::FileExists(PathIn("out.pdf")));
      EXPECT_EQ(LoadedCopies("orvik-sound.so").size(), sounds.size() + (c.staysLoaded ? 1 : 0));
      EXPECT_EQ(LoadedCopies("orvik-print.so").size(), prints.size() + (c.staysLoaded ? 1 : 0));
      EXPECT_FALSE(Mapped(folder + "/"));
    }
  }
}

// A copy of this build's modules, in a folder of its own, is loaded from there: from a copy of its bytes in
// memory, not from one of the modules of another build (with a constructor) in the subfolders some loaders look
// in first.
TEST_F(ModulesTest, AModuleOfThisBuildIsLoadedFromItsFile) {
  const std::string folder = PathIn("copies");
  for (const char* file : {"orvik-sound.so", "orvik-print.so"}) {
    WriteFile(folder + "/" + file, FileBytes(BuiltModule(file)));
    InSubfolders(nullptr)(std::string(ORVIK_CONSTRUCTOR_MODULES) + "/" + file, folder + "/" + file);
    ASSERT_FALSE(Mapped(folder + "/"));
  }
  const std::set<std::string> sounds = LoadedCopies("orvik-sound.so"), prints = LoadedCopies("orvik-print.so");
  forms::testing::LookForModulesIn(folder);
  std::string problem;
  const void* objects[] = {forms::modules::Sound(forms::modules::Folders(), &problem),
                           forms::modules::Print(forms::modules::Folders(), &problem)};
  ASSERT_NE(objects[0], nullptr) << problem;
  ASSERT_NE(objects[1], nullptr) << problem;
  // One more copy of each is loaded.
  const std::set<std::string> before[] = {sounds, prints};
  const char* files[] = {"orvik-sound.so", "orvik-print.so"};
  for (int m = 0; m < 2; ++m) {
    std::set<std::string> added;
    const std::set<std::string> now = LoadedCopies(files[m]);
    std::set_difference(now.begin(), now.end(), before[m].begin(), before[m].end(),
                        std::inserter(added, added.begin()));
    ASSERT_EQ(added.size(), 1u) << files[m];
    // The name the C library lists the copy under means that copy to another process too, as to a debugger
    // that opens each listed library in its own process.
    Dl_info in{};
    ASSERT_NE(dladdr(objects[m], &in), 0) << files[m];
    ASSERT_NE(in.dli_fname, nullptr) << files[m];
    QProcess look;
    look.start("stat", {"--dereference", "--format=%i", QString::fromLocal8Bit(in.dli_fname)});
    ASSERT_TRUE(look.waitForFinished(30000)) << files[m];
    EXPECT_EQ(look.readAllStandardOutput().trimmed().toStdString(), *added.begin())
        << files[m] << " is listed as " << in.dli_fname << ", which another process reads as something else: "
        << look.readAllStandardError().toStdString();
  }
  EXPECT_FALSE(Mapped(folder + "/"));
  ExpectNoConstructorRan(folder, "this build's modules");

  forms::testing::PrintToPdf(PathIn("out.pdf"), kLetterWidthMm, kLetterHeightMm);
  EXPECT_EQ(forms::Printer.PageWidth(), kLetterWidthTwips);
  forms::Printer.Print("a line");
  EXPECT_TRUE(forms::Printer.EndDoc());
  EXPECT_TRUE(forms::FileExists(PathIn("out.pdf")));
  EXPECT_TRUE(forms::testing::MessageBoxes().empty());
}

// What came of loading the sound module from a folder served with a read fault (support/read_faults.h), in a
// child process, the fault's file system living and ending with it.
struct FaultyLoad {
  std::string refused;  // why the machine let no file system be mounted
  bool loaded = false;
  std::uint64_t furthest = 0;  // the end of the furthest read asked of the module's file
  std::uint64_t failedReads = 0;
  std::string problem;
  std::string told;  // what the host was told at a sound asked for, once the event that asked has ended
};

FaultyLoad LoadThroughFault(const std::string& folder, const orvik_test::ReadFault& fault) {
  FaultyLoad got;
  const std::string report = orvik_test::InChildWithReadFault(
      folder, fault,
      [&folder](const orvik_test::ReadFaultLog& log) {
        forms::testing::LookForModulesIn(folder);
        std::string problem;
        const bool loaded = forms::modules::Sound(forms::modules::Folders(), &problem) != nullptr;
        forms::runtime::PlayOut(QString::fromStdString(forms::testing::DefaultSoundPath()));
        QCoreApplication::sendPostedEvents();
        const auto& told = forms::testing::MessageBoxes();
        std::ostringstream out;
        out << "read " << loaded << " " << log.furthestByteAsked << " " << log.failedReads << " " << problem << "\n"
            << (told.empty() ? std::string() : told.front().prompt);
        return out.str();
      },
      &got.refused);
  if (!got.refused.empty()) return got;
  std::istringstream in(report);
  std::string kind;
  in >> kind;
  EXPECT_EQ(kind, "read") << "the child ended without a report";
  in >> got.loaded >> got.furthest >> got.failedReads >> std::ws;
  std::getline(in, got.problem);
  got.told.assign(std::istreambuf_iterator<char>(in), {});
  return got;
}

// A module's file is read no further than one byte past the size of the module this build linked, whatever
// size it shows and however much it holds; a read that fails is said with the system's reason. Neither is
// loaded. Each case runs in a child process that serves the module's folder through a file system of the test's
// own, which lets its file show one size and hold more, and fails its reads part-way.
TEST_F(ModulesTest, AModuleIsReadNoFurtherThanItsSizeAndAReadThatFailsIsSaid) {
  const QByteArray module = FileBytes(BuiltModule("orvik-sound.so"));
  const qsizetype size = module.size();
  struct Case {
    const char* what;
    QByteArray bytes;
    orvik_test::ReadFault fault;
    std::string said;  // after the module's name and folder
  };
  const std::uint64_t everyByte = std::uint64_t{1} << 40;
  const Case cases[] = {
      {"a module that holds 4 MB more than it shows", module + QByteArray(4 << 20, 'x'),
       {"orvik-sound.so", everyByte, "", size, false}, kNotTheModule},
      {"a module that holds one byte more than it shows", module + "x",
       {"orvik-sound.so", everyByte, "", size, false}, kNotTheModule},
      {"a module whose reads fail part-way", module, {"orvik-sound.so", std::uint64_t(size) / 2, "", -1, false},
       "cannot be read: " + std::string(std::strerror(EIO)) + "."},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = PathIn("faulty " + std::to_string(++n));
    WriteFile(folder + "/orvik-sound.so", c.bytes);
    const FaultyLoad got = LoadThroughFault(folder, c.fault);
    if (!got.refused.empty()) {
      GTEST_SKIP() << "this machine lets no test serve a file system of its own (the faults are not met):"
                   << got.refused;
    }
    EXPECT_FALSE(got.loaded);
    EXPECT_EQ(got.problem, "orvik-sound.so in the program's folder (" + folder + ") " + c.said);
    EXPECT_EQ(got.told, SoundMessage(got.problem));
    EXPECT_LE(got.furthest, std::uint64_t(size) + 1);
    if (c.fault.sizeShown >= 0) {
      EXPECT_EQ(got.furthest, std::uint64_t(size) + 1) << "what it held past its size was not looked for";
    } else {
      EXPECT_GT(got.failedReads, 0u) << "the fault was met";
    }
  }
}

TEST_F(ModulesTest, TheSoundModuleIsLoadedInTheBackgroundAhead) {
  forms::PrepareSound();
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_FALSE(LoadedCopies("orvik-sound.so").empty());
  EXPECT_TRUE(forms::testing::MessageBoxes().empty());
}

}  // namespace
