#include "forms/modules_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <map>
#include <mutex>

#include "forms/runtime_p.h"

namespace forms::modules {

namespace {

std::mutex& LoadMutex() {
  static std::mutex m;
  return m;
}

// Loads the module `fileName` from the first folder that holds it and returns its exported function, kept by
// path for the rest of the run. A module is never unloaded: its objects live as long as the process.
QFunctionPointer Load(const char* fileName, const char* entry, const std::vector<std::string>& folders,
                      std::string* problem) {
  std::lock_guard lock(LoadMutex());
  static std::map<QString, QFunctionPointer> loaded;
  for (const std::string& folder : folders) {
    const QString path = QDir(QString::fromStdString(folder)).absoluteFilePath(QString::fromLatin1(fileName));
    auto it = loaded.find(path);
    if (it != loaded.end()) return it->second;
    if (!QFileInfo(path).isFile()) continue;
    QLibrary library(path);
    const QFunctionPointer get = library.resolve(entry);
    if (get == nullptr) {
      *problem = library.errorString().toStdString();
      return nullptr;
    }
    loaded.emplace(path, get);
    return get;
  }
  *problem = std::string(fileName) + " is missing from the program's folder" +
             (folders.empty() ? std::string() : " (" + folders.front() + ")") + ".";
  return nullptr;
}

}  // namespace

std::vector<std::string> Folders() {
  const std::vector<std::string>& set = runtime::S().moduleFolders;
  if (!set.empty()) return set;
  std::vector<std::string> folders;
  if (QCoreApplication::instance() != nullptr) folders.push_back(QCoreApplication::applicationDirPath().toStdString());
  folders.push_back(ORVIK_MODULE_FOLDER);
  return folders;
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
