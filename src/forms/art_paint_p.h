#pragma once
// How the layer puts pictures on screen. Before a surface is painted, every picture it and the boxes on it
// show is gathered and drawn at once, on all cores; the paint then finds each one ready. While a window's
// size has not settled (the user is dragging its edge), a picture not yet drawn at its new size is shown from
// the nearest size drawn, scaled; once the size settles the window is painted again with every picture drawn
// at its own size. A capture or a print is always drawn exactly. Private to the layer.

#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <string>
#include <unordered_map>
#include <vector>

namespace forms {

class Container;
class Form;

// A picture a control shows and the rectangle it fills, in pixels of its container.
struct PictureUse {
  std::string name;
  QRect place;
};

// One painting of a container: gathers and draws the pictures it needs, and says how missing ones are shown.
class PaintPass {
 public:
  enum class Mode { Exact, StandInsWhileSettling };
  PaintPass(Container& container, qreal dpr, Mode mode);
  ~PaintPass();
  PaintPass(const PaintPass&) = delete;
  PaintPass& operator=(const PaintPass&) = delete;

  // The painting under way on this thread (the innermost), or null.
  static PaintPass* Current();
  // Draws the stand-in made for a picture at this size, if the pass has one; true when it did.
  bool DrawStandIn(QPainter& p, const std::string& name, const QRect& place, QSize pixels);

 private:
  static std::string Key(const std::string& name, QSize pixels);
  Form* form_;
  PaintPass* outer_;
  std::unordered_map<std::string, QPixmap> standIns_;  // scaled to the size shown, by Key
};

// Draws a picture filling `place`: the one drawn at that size, or while the size settles the nearest one
// drawn, scaled; drawn now when neither is there.
void DrawArt(QPainter& p, const std::string& name, const QRect& place);

}  // namespace forms
