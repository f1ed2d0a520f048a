#include "bingo/pattern_in_play.h"

namespace bingo {

PatternInPlay PatternInPlay::Premade(int id) {
  PatternInPlay p;
  p.id_ = PatternById(id).id;
  p.kind_ = p.id_ == 0 ? Kind::None : Kind::Premade;
  return p;
}

PatternInPlay PatternInPlay::Custom(const CustomPattern& pattern) {
  PatternInPlay p;
  p.kind_ = Kind::Custom;
  p.id_ = kCustomPatternId;
  p.custom_ = pattern;
  return p;
}

int PatternInPlay::Id() const { return id_; }

const PatternRow* PatternInPlay::Row() const { return IsCustom() ? nullptr : &PatternById(id_); }

std::string PatternInPlay::Title() const { return IsCustom() ? kCustomTitle : PatternById(id_).title; }

}  // namespace bingo
