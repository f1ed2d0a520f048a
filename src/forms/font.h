#pragma once
// The font of a control: a face name as the designs give it ("Arial", "Times New Roman"), a size in
// points and the styles. Changing any part redraws the control.

#include <string>

#include "forms/prop.h"

namespace forms {

class Font {
 public:
  explicit Font(PropOwner* owner, std::string name = "MS Sans Serif", float size = 8.25f, bool bold = false)
      : Name(owner, std::move(name)), Size(owner, size), Bold(owner, bold), Italic(owner, false),
        Underline(owner, false) {}
  Font(const Font&) = delete;

  void Set(const std::string& name, float size, bool bold = false, bool italic = false) {
    Name = name;
    Size = size;
    Bold = bold;
    Italic = italic;
  }

  Prop<std::string> Name;
  Prop<float> Size;
  Prop<bool> Bold;
  Prop<bool> Italic;
  Prop<bool> Underline;
};

}  // namespace forms
