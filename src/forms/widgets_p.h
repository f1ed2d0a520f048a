#pragma once
// The layer's own widgets: the surface that draws a container's lightweight controls and routes clicks,
// and the top-level window of a Form. Only the layer and its tests include this.

#include <QFont>
#include <QRect>
#include <QWidget>

#include "forms/color.h"
#include "forms/twips.h"

namespace forms {

class Container;
class Control;
class Form;
class Font;

class Surface : public QWidget {
 public:
  Surface(Container* model, QWidget* parent);
  void Detach() { model_ = nullptr; }
  Container* Model() const { return model_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;

 private:
  Container* model_;
  Control* pressed_ = nullptr;
  bool pressedSelf_ = false;
};

class FormWindow : public Surface {
 public:
  explicit FormWindow(Form* form);
  void Detach();
  Form* Owner() const { return form_; }

 protected:
  void closeEvent(QCloseEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  Form* form_;
};

// Conversions shared by the layer.
QColor ToQColor(Colour c);
QFont ToQFont(const Font& f);
QRect PixelRect(float left, float top, float width, float height);
inline int ToPixels(float twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5f : -0.5f)); }

// The widget and the point (in its coordinates) a click on a control lands on.
struct ClickTarget {
  QWidget* widget;
  QPoint point;
};
ClickTarget ClickTargetOf(Control& c);

}  // namespace forms
