#pragma once
// The voice recordings: one WAV file a number and language, in the program's folder.
//   75-ball: "EnglishNumbers/<name>.WAV", "FrenchNumbers/<name>fr.WAV", "SpanishNumbers/<name>SP.WAV"
//   90-ball: "EnglishNumbers/<n>EN.WAV", "FrenchNumbers/<n>FR.WAV"

#include <string>

namespace bingo {

// The voice file of a 75-ball NumberName in "English", "French" or "Spanish", relative to the program's
// folder; any other language speaks English.
std::string VoiceFile75(const std::string& name, const std::string& language);
// The voice file of 90-ball number n (1 to 90) in "English" or "French"; empty for anything else.
std::string VoiceFile90(int n, const std::string& language);

}  // namespace bingo
