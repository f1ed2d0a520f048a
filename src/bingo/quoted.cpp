#include "bingo/quoted.h"

#include <QChar>
#include <QString>

namespace bingo {

namespace {

std::string Code(char32_t ch) { return QString::asprintf("U+%04X", static_cast<unsigned>(ch)).toStdString(); }

std::string Utf8(char32_t ch) { return QString::fromUcs4(&ch, 1).toStdString(); }

bool IsMark(char32_t ch) {
  const QChar::Category c = QChar::category(ch);
  return c == QChar::Mark_NonSpacing || c == QChar::Mark_SpacingCombining || c == QChar::Mark_Enclosing;
}

// A character that is drawn as nothing, or as nothing of its own: it steers the text around it, or stands for
// a blank of another width, or no font has a picture for it.
bool ShowsNothingOfItsOwn(char32_t ch) {
  switch (QChar::category(ch)) {
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    case QChar::Separator_Space:
      return ch != U' ';
    default:
      return false;
  }
}

}  // namespace

std::u32string LeadingCharacters(const std::string& text, size_t count, bool* more) {
  // A character of UTF-8 text starts at every byte that does not continue one.
  size_t end = 0;
  size_t characters = 0;
  while (end < text.size() && characters < count) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    ++characters;
  }
  if (more != nullptr) *more = end < text.size();
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(end)).toStdU32String().substr(0, count);
}

std::string CutShort(const std::string& text) {
  // The characters quoted and one more, to know whether there are more.
  bool more = false;
  const std::u32string chars = LeadingCharacters(text, kQuotedCharacters + 1, &more);
  std::string shown;
  bool base = false;  // a character shown as itself comes last, for a combining mark to sit on
  for (size_t i = 0; i < chars.size(); ++i) {
    if (i == kQuotedCharacters) return shown + "...";
    const char32_t ch = chars[i];
    if (QChar::category(ch) == QChar::Other_Control) {
      shown += ' ';
      base = false;
    } else if (ShowsNothingOfItsOwn(ch) || (IsMark(ch) && !base)) {
      shown += Code(ch);
      base = false;
    } else {
      shown += Utf8(ch);
      base = true;
    }
  }
  return more ? shown + "..." : shown;
}

std::string Quoted(const std::string& text) { return "\"" + CutShort(text) + "\""; }

bool ShowsByCode(char32_t ch) {
  return IsMark(ch) || ShowsNothingOfItsOwn(ch) || QChar::category(ch) == QChar::Other_Control;
}

std::string QuotedCharacter(char32_t ch) { return ShowsByCode(ch) ? Code(ch) : "\"" + Utf8(ch) + "\""; }

}  // namespace bingo
