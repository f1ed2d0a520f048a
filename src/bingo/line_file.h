#pragma once
// The program's line files: text files in its own folder holding one value a line, every line ended by
// CR LF. They are read whole and written whole: a write goes to a temporary file beside the real one and
// is renamed over it, so a failed write leaves the old file as it was.

#include <optional>
#include <string>
#include <vector>

#include "forms/files.h"

namespace bingo {

// The lines of a file of the program's folder (`relative` as "CustomGames/GameList.txt"): split at every
// CR LF (a lone LF or a lone CR ends a line too); the empty piece after the last line end is no line, and
// text after the last line end is a last line of its own. Nothing when the file cannot be read whole: when it
// is missing or no plain file, when a read fails part-way, or when it is larger than kLineFileMaxBytes.
std::optional<std::vector<std::string>> ReadLineFile(const std::string& relative);
// The same, and why a file that gave nothing gave nothing: too large, or the system's reason ("Input/output
// error"), or what stands at its name, and whether that is anything but a plain file (a folder, a pipe), which
// no mending of a file makes readable.
struct LineFileRead {
  std::optional<std::vector<std::string>> lines;
  bool tooLarge = false;
  std::string error;
  bool notAFile = false;
};
LineFileRead ReadLineFileOrReason(const std::string& relative);
// What a message says of a file that gave nothing, after naming it: "cannot be read: " and why, as a sentence
// ("cannot be read: Input/output error.").
std::string CannotBeRead(const LineFileRead& read);
// A reason as the last sentence of a message: ended by a full stop.
std::string AsSentence(std::string reason);

// Writes the lines, each followed by CR LF, whole or not at all.
forms::WriteResult WriteLineFile(const std::string& relative, const std::vector<std::string>& lines);

// A file larger than this is not read as a line file: none of the program's own files comes near it, so
// such a file is damaged and is treated as one that cannot be read. No more than this and one byte is read.
inline constexpr long long kLineFileMaxBytes = 4 * 1024 * 1024;

}  // namespace bingo
