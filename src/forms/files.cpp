#include "forms/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "forms/picture.h"
#include "forms/runtime_p.h"

namespace forms {

namespace {

// Text files are ANSI: one byte a character (Latin-1 here).
QString FromFileBytes(const QByteArray& b) { return QString::fromLatin1(b); }
QByteArray ToFileBytes(const std::string& s) { return QString::fromStdString(s).toLatin1(); }

}  // namespace

std::string runtime::WriteRefusedByTest(const std::string& path) {
  const auto& full = runtime::S().failWrites;
  if (!full) return {};
  const QString target = QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
  return full(target.toStdString()) ? "No space left on device" : "";
}

std::string ProgramFolder() {
  const std::string& set = runtime::S().programFolder;
  if (!set.empty()) return set;
  return QCoreApplication::applicationDirPath().toStdString();
}

std::string ProgramPath(const std::string& relative) {
  std::string rel = relative;
  while (!rel.empty() && (rel.front() == '/' || rel.front() == '\\')) rel.erase(rel.begin());
  return ProgramFolder() + "/" + rel;
}

bool FileExists(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); }
bool DirExists(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isDir(); }
bool MakeDir(const std::string& path) { return QDir().mkpath(QString::fromStdString(path)); }

std::optional<std::string> ReadAllText(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return FromFileBytes(f.readAll()).toStdString();
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  auto text = ReadAllText(path);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  std::string cur;
  const std::string& t = *text;
  for (size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
      lines.push_back(cur);
      cur.clear();
      ++i;
    } else if (c == '\n' || c == '\r') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

WriteResult WriteTextAtomic(const std::string& path, const std::string& text) {
  QSaveFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::WriteOnly)) return {false, f.errorString().toStdString()};
  if (std::string refused = runtime::WriteRefusedByTest(path); !refused.empty()) {
    f.cancelWriting();
    return {false, refused};
  }
  QByteArray bytes = ToFileBytes(text);
  if (f.write(bytes) != bytes.size()) {
    std::string err = f.errorString().toStdString();
    f.cancelWriting();
    return {false, err};
  }
  if (!f.commit()) return {false, f.errorString().toStdString()};
  return {true, {}};
}

WriteResult WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (auto& l : lines) {
    text += l;
    text += "\r\n";
  }
  return WriteTextAtomic(path, text);
}

int DeleteFiles(const std::string& folder, const std::string& wildcard) {
  QDir dir(QString::fromStdString(folder));
  int n = 0;
  for (const QString& name : dir.entryList({QString::fromStdString(wildcard)}, QDir::Files)) {
    if (dir.remove(name)) ++n;
  }
  return n;
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& wildcard) {
  QDir dir(QString::fromStdString(folder));
  std::vector<std::string> out;
  for (const QString& name : dir.entryList({QString::fromStdString(wildcard)}, QDir::Files, QDir::Name))
    out.push_back(name.toStdString());
  return out;
}

bool Picture::Save(const std::string& path) const {
  QSaveFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (!runtime::WriteRefusedByTest(path).empty() || !image_.save(&f, "BMP")) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

Picture Picture::Load(const std::string& path) {
  QImage img;
  if (!img.load(QString::fromStdString(path))) return Picture();
  return Picture(img);
}

}  // namespace forms
