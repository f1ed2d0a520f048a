#include "bingo/line_file.h"

#include <QFileInfo>

namespace bingo {

std::optional<std::vector<std::string>> ReadLineFile(const std::string& relative) {
  const std::string path = forms::ProgramPath(relative);
  const QFileInfo info(QString::fromStdString(path));
  if (!info.isFile() || info.size() > kLineFileMaxBytes) return std::nullopt;
  return forms::ReadLines(path);
}

forms::WriteResult WriteLineFile(const std::string& relative, const std::vector<std::string>& lines) {
  return forms::WriteLinesAtomic(forms::ProgramPath(relative), lines);
}

}  // namespace bingo
