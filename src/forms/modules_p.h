#pragma once
// Sound and printing live in modules of their own (orvik-sound.so, orvik-print.so beside the program), loaded
// the first time they are needed: the libraries they use, and the many more those pull in, then cost nothing
// when the program starts. This is what the layer and the modules agree on. Private to the layer.
//
// A module is used only from its one file in the program's own folder, and only when that file is, byte for
// byte, the module this build linked: the build records the size and SHA-256 digest of each module it links,
// the program carries them, and the loader compares them with a sealed copy of the file's bytes before any of
// it is loaded, then loads that very copy. Any other file is never loaded, so nothing of it runs: not its
// constructors, nor those of the libraries it links. A digest is no signature: it shows that a file is the one
// this build made, not who made it.

#include <QPageLayout>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPaintDevice;

namespace forms::modules {

class SoundModule {
 public:
  // Plays a WAV file asynchronously, cutting off the sound still playing. Needs the application object.
  virtual void Play(const QString& file) = 0;

 protected:
  ~SoundModule() = default;
};

// The printer one print job goes to, open for drawing.
class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  virtual QPaintDevice* Device() = 0;
  // The paper and the part of it the printer can mark.
  virtual QPageLayout Page() const = 0;
  // Dots an inch.
  virtual int Resolution() const = 0;
  virtual bool NewPage() = 0;
  // The printer reported an error.
  virtual bool Failed() const = 0;
};

class PrintModule {
 public:
  // The system's default printer on its own paper, printable as far as it can mark; null where none is set up.
  virtual std::unique_ptr<PrintTarget> DefaultPrinter() = 0;
  // A PDF file standing in for a printer, on the page given (for tests).
  virtual std::unique_ptr<PrintTarget> PdfFile(const QString& path, const QPageLayout& page) = 0;

 protected:
  ~PrintModule() = default;
};

// The folders a module is looked for in: the program's own (the executable's), or those a test named.
std::vector<std::string> Folders();

// A module, loaded from the first of `folders` that holds a file of its name and kept for the rest of the run;
// null where that file is not the module this build linked, cannot be loaded, or its entry point gives
// nothing, with `problem` always saying why in words for the host (no remedy: the message adds it). In each
// folder exactly one path is looked at, the module's name there, and no other place. Safe on any thread: a load
// under way on another thread is waited for.
//
// The copy a module is loaded from is named by its descriptor under this process's own folder in /proc, with the
// process's number (/proc/<number>/fd/<descriptor>): the name the C library lists it under then means that
// copy to a debugger too, which opens each library it finds listed in its own process, or to one attached later,
// and to one that reads a core file while the process is still there.
SoundModule* Sound(const std::vector<std::string>& folders, std::string* problem);
PrintModule* Print(const std::vector<std::string>& folders, std::string* problem);

// For tests (testing::TakeAsBuilt): the module `fileName` is taken to be `size` bytes of the SHA-256 digest
// `sha256` (in hexadecimal) in place of what this build linked; ForgetTakenAsBuilt ends that for every module.
void TakeAsBuilt(const std::string& fileName, std::uint64_t size, const std::string& sha256);
void ForgetTakenAsBuilt();

// The message the host is told when a module cannot be used: what came of it (`happened`), why (`problem`, as
// Sound or Print said it), and the one thing to do about it.
std::string Message(const std::string& happened, const std::string& problem);

}  // namespace forms::modules

// What each module exports: its one object, which lives as long as the process.
extern "C" {
forms::modules::SoundModule* OrvikSoundModule();
forms::modules::PrintModule* OrvikPrintModule();
}
