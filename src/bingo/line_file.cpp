/*
 * Reads and writes line files by resolving the relative path against the program's folder and
 * leaving the file work to forms; a failed read travels on as flags and a reason.
 */
#include "bingo/line_file.h"

namespace bingo {

LineFileRead ReadLineFileOrReason(const std::string& relative) {
  const forms::FileRead read = forms::ReadFileText(forms::ProgramPath(relative), kLineFileMaxBytes);
  if (!read.text) return {std::nullopt, read.tooLarge, read.error, read.notAFile};
  return {forms::SplitLines(*read.text), false, {}, false};
}

std::string CannotBeRead(const LineFileRead& read) {
  return read.error.empty() ? "cannot be read." : "cannot be read: " + AsSentence(read.error);
}

std::string AsSentence(std::string reason) {
  // An empty reason stays empty, and one already ending in a full stop gets no second.
  if (!reason.empty() && reason.back() != '.') reason += '.';
  return reason;
}

std::optional<std::vector<std::string>> ReadLineFile(const std::string& relative) {
  return ReadLineFileOrReason(relative).lines;
}

forms::WriteResult WriteLineFile(const std::string& relative, const std::vector<std::string>& lines) {
  return forms::WriteLinesAtomic(forms::ProgramPath(relative), lines);
}

}  // namespace bingo
