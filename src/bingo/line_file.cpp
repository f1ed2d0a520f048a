#include "bingo/line_file.h"

namespace bingo {

LineFileRead ReadLineFileOrReason(const std::string& relative) {
  const forms::FileRead read = forms::ReadFileText(forms::ProgramPath(relative), kLineFileMaxBytes);
  if (!read.text) return {std::nullopt, read.tooLarge};
  return {forms::SplitLines(*read.text), false};
}

std::optional<std::vector<std::string>> ReadLineFile(const std::string& relative) {
  return ReadLineFileOrReason(relative).lines;
}

forms::WriteResult WriteLineFile(const std::string& relative, const std::vector<std::string>& lines) {
  return forms::WriteLinesAtomic(forms::ProgramPath(relative), lines);
}

}  // namespace bingo
