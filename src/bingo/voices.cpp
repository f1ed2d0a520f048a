/*
 * Builds the relative path of a recording from a language folder, the number's name or value and a
 * language suffix. Nothing here checks that the file exists.
 */
#include "bingo/voices.h"

namespace bingo {

std::string VoiceFile75(const std::string& name, const std::string& language) {
  if (language == "French") return "FrenchNumbers/" + name + "fr.WAV";
  if (language == "Spanish") return "SpanishNumbers/" + name + "SP.WAV";
  return "EnglishNumbers/" + name + ".WAV";
}

std::string VoiceFile90(int n, const std::string& language) {
  if (n < 1 || n > 90) return "";
  if (language == "English") return "EnglishNumbers/" + std::to_string(n) + "EN.WAV";
  if (language == "French") return "FrenchNumbers/" + std::to_string(n) + "FR.WAV";
  return "";
}

}  // namespace bingo
