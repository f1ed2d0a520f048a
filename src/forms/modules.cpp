#include "forms/modules_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <cstring>
#include <map>
#include <mutex>

#include "forms/runtime_p.h"

namespace forms::modules {

namespace {

// The stamp of the build this program comes from; a module of the same build carries the same.
constexpr char kBuildStamp[] = ORVIK_BUILD_STAMP;

std::mutex& LoadMutex() {
  static std::mutex m;
  return m;
}

// Whether the library loaded carries this build's stamp. Only its data is read: nothing of it is run.
bool OfThisBuild(QLibrary& library) {
  const QFunctionPointer found = library.resolve(kStampSymbol);
  if (found == nullptr) return false;
  const char* stamp = reinterpret_cast<const char*>(found);
  return std::strncmp(stamp, kBuildStamp, sizeof kBuildStamp) == 0;
}

// What came of loading one module file: its exported function, or why it cannot be used.
struct Outcome {
  QFunctionPointer get = nullptr;
  std::string problem;
};

// Loads the module at `path`: a library that cannot be loaded, that is of another build or that lacks its entry
// is left unloaded, and its entry is never called.
Outcome LoadFile(const QString& path, const char* fileName, const char* entry, const std::string& folder) {
  QLibrary library(path);
  if (!library.load()) return {nullptr, library.errorString().toStdString()};
  if (!OfThisBuild(library)) {
    library.unload();
    return {nullptr, std::string(fileName) + " in the program's folder (" + folder +
                         ") comes from another build of the program."};
  }
  const QFunctionPointer get = library.resolve(entry);
  if (get == nullptr) {
    const std::string why = library.errorString().toStdString();
    library.unload();
    return {nullptr, why};
  }
  return {get, {}};
}

// Loads the module `fileName` from the first folder that holds it and returns its exported function. What came
// of each file is kept by path for the rest of the run: a module used is never unloaded, as its objects live as
// long as the process, and one refused is not tried again.
QFunctionPointer Load(const char* fileName, const char* entry, const std::vector<std::string>& folders,
                      std::string* problem) {
  std::lock_guard lock(LoadMutex());
  static std::map<QString, Outcome> tried;
  for (const std::string& folder : folders) {
    const QString path = QDir(QString::fromStdString(folder)).absoluteFilePath(QString::fromLatin1(fileName));
    auto it = tried.find(path);
    if (it == tried.end()) {
      if (!QFileInfo(path).isFile()) continue;
      it = tried.emplace(path, LoadFile(path, fileName, entry, folder)).first;
    }
    if (it->second.get == nullptr) *problem = it->second.problem;
    return it->second.get;
  }
  *problem = std::string(fileName) + " is missing from the program's folder" +
             (folders.empty() ? std::string() : " (" + folders.front() + ")") + ".";
  return nullptr;
}

}  // namespace

std::vector<std::string> Folders() {
  const std::vector<std::string>& set = runtime::S().moduleFolders;
  if (!set.empty()) return set;
  if (QCoreApplication::instance() == nullptr) return {};
  return {QCoreApplication::applicationDirPath().toStdString()};
}

SoundModule* Sound(const std::vector<std::string>& folders, std::string* problem) {
  const QFunctionPointer get = Load("orvik-sound.so", "OrvikSoundModule", folders, problem);
  return get != nullptr ? reinterpret_cast<decltype(&OrvikSoundModule)>(get)() : nullptr;
}

PrintModule* Print(const std::vector<std::string>& folders, std::string* problem) {
  const QFunctionPointer get = Load("orvik-print.so", "OrvikPrintModule", folders, problem);
  return get != nullptr ? reinterpret_cast<decltype(&OrvikPrintModule)>(get)() : nullptr;
}

}  // namespace forms::modules
