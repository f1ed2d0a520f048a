/*
 * Joins the control model to Qt: it paints containers, turns mouse events into control clicks and
 * converts colours, fonts and twips into Qt's types. A Surface hit-tests its model in twips and
 * passes a click to the control found, or to the container itself; FormWindow adds closing and
 * resizing. Both hold plain pointers that Detach sets to null, so their event handlers check them
 * before use. Pictures come from one replaceable provider, and a callback it lacks yields an empty
 * result instead of an error.
 */
#include "forms/widgets_p.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <unordered_map>

#include "forms/art_paint_p.h"
#include "forms/artwork_hook.h"
#include "forms/container.h"
#include "forms/font.h"
#include "forms/form.h"
#include "forms/runtime_p.h"

namespace forms {

namespace {
// Built on first use, so a provider can be installed even while other static objects are still
// being initialised.
ArtProvider& Provider() {
  static ArtProvider p;
  return p;
}
}  // namespace

// Replaces the whole set of callbacks; one left empty in the new provider does not fall back to
// the earlier one.
void SetArtProvider(ArtProvider provider) { Provider() = std::move(provider); }

QPixmap RenderArt(const std::string& name, QSize pixels, qreal dpr) {
  if (Provider().render) return Provider().render(name, pixels, dpr);
  return {};
}

// Without a kept callback this gives a null pixmap and does not turn to render, so the caller must
// be ready for a miss.
QPixmap KeptArt(const std::string& name, QSize pixels, qreal dpr) {
  if (Provider().kept) return Provider().kept(name, pixels, dpr);
  return {};
}

// Even without a provider the result has one entry per request, so it can be indexed alongside the
// list: three requests give three null pixmaps.
std::vector<QPixmap> StandInArt(const std::vector<ArtRequest>& pictures) {
  if (Provider().standIns) return Provider().standIns(pictures);
  return std::vector<QPixmap>(pictures.size());
}

void PrepareArt(const std::vector<ArtRequest>& pictures) {
  if (Provider().prepare && !pictures.empty()) Provider().prepare(pictures);
}

void DrawArtAhead(const std::vector<ArtRequest>& pictures, int threads) {
  if (Provider().drawAhead && !pictures.empty()) Provider().drawAhead(pictures, threads);
}

// The fallback is a default QSizeF, which is invalid (-1 by -1), not zero by zero.
QSizeF ArtNaturalSize(const std::string& name) {
  if (Provider().naturalSize) return Provider().naturalSize(name);
  return {};
}

// A plain colour keeps its low 24 bits. A system colour is looked up by its low byte, and an index
// without a case, such as 0x03, becomes the grey of the default branch.
Colour ResolveColor(Colour c) {
  if (!IsSystemColor(c)) return c & 0xFFFFFF;
  // The classic desktop palette, so that windows look the same on every desktop theme.
  switch (c & 0xFF) {
    case 0x00: return RGB(200, 200, 200);  // scroll bars
    case 0x01: return RGB(0, 78, 152);     // desktop
    case 0x02: return RGB(153, 180, 209);  // active caption
    case 0x04: return RGB(240, 240, 240);  // menu
    case 0x05: return RGB(255, 255, 255);  // window background
    case 0x06: return RGB(100, 100, 100);  // window frame
    case 0x07: return RGB(0, 0, 0);        // menu text
    case 0x08: return RGB(0, 0, 0);        // window text
    case 0x09: return RGB(0, 0, 0);        // caption text
    case 0x0C: return RGB(171, 171, 171);  // application workspace
    case 0x0D: return RGB(0, 120, 215);    // highlight
    case 0x0E: return RGB(255, 255, 255);  // highlight text
    case 0x0F: return RGB(240, 240, 240);  // button face
    case 0x10: return RGB(160, 160, 160);  // button shadow
    case 0x11: return RGB(109, 109, 109);  // grey text
    case 0x12: return RGB(0, 0, 0);        // button text
    case 0x14: return RGB(255, 255, 255);  // 3D highlight
    case 0x15: return RGB(105, 105, 105);  // 3D dark shadow
    case 0x16: return RGB(227, 227, 227);  // 3D light
    case 0x17: return RGB(0, 0, 0);        // tooltip text
    case 0x18: return RGB(255, 255, 225);  // tooltip background
    default: return RGB(240, 240, 240);
  }
}

// Red sits in the low byte and blue in the third: 0xFF0000 comes out as pure blue.
QColor ToQColor(Colour c) {
  Colour v = ResolveColor(c);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

QFont ToQFont(const Font& f) {
  // The design's font names, and the metric twins that stand in for them.
  static const std::unordered_map<std::string, QString> faces = {
      {"arial", "Liberation Sans"},           {"ms sans serif", "Liberation Sans"},
      {"microsoft sans serif", "Liberation Sans"}, {"tahoma", "Liberation Sans"},
      {"verdana", "Liberation Sans"},         {"times new roman", "Liberation Serif"},
      {"courier new", "Liberation Mono"},     {"arial black", "Liberation Sans"},
  };
  // Lower-cased for the lookup only; a face not in the table goes to Qt as it was written.
  std::string key = f.Name;
  for (auto& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  auto it = faces.find(key);
  QFont q(it != faces.end() ? it->second : QString::fromStdString(f.Name));
  // Points at 96 dots an inch, as the designs were made.
  int px = static_cast<int>(static_cast<float>(f.Size) * 96.0f / 72.0f + 0.5f);
  // Qt wants a pixel size above zero, so size 0 becomes 1. As an example of the conversion, 15.75
  // points give 21 pixels.
  q.setPixelSize(std::max(1, px));
  q.setBold(f.Bold);
  q.setItalic(f.Italic);
  q.setUnderline(f.Underline);
  // Has to follow setBold, which sets the weight too and would undo this one.
  if (key == "arial black") q.setWeight(QFont::Black);
  return q;
}

// Rounds the edges rather than the width, so that neighbours meet without gap or overlap. Left 10
// and width 25 span pixels 1 to 2, and a control starting at 35 begins at 2; the width rounded
// alone would give 2 pixels and overlap it. A negative extent becomes 0.
QRect PixelRect(float left, float top, float width, float height) {
  int l = ToPixels(left), t = ToPixels(top);
  int r = ToPixels(left + width), b = ToPixels(top + height);
  return QRect(l, t, std::max(0, r - l), std::max(0, b - t));
}

Surface::Surface(Container* model, QWidget* parent) : QWidget(parent), model_(model) {
  // Without tracking, Qt reports moves only while a button is held, and the cursor would not
  // change on hovering.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Surface::paintEvent(QPaintEvent*) {
  if (model_ == nullptr) return;
  Form* form = model_->OwnerForm();
  // The pass must exist before PaintSurface runs and lasts until this function returns. A
  // container without a form is painted in Exact mode.
  PaintPass pass(*model_, devicePixelRatioF(),
                 form != nullptr && form->SizeSettling() ? PaintPass::Mode::StandInsWhileSettling
                                                         : PaintPass::Mode::Exact);
  QPainter p(this);
  model_->PaintSurface(p);
}

void Surface::mousePressEvent(QMouseEvent* e) {
  if (model_ == nullptr || e->button() != Qt::LeftButton) return;
  QPointF pos = e->position();
  // Only remembered here; the click is decided on release. Pixels become twips, so x = 100 is
  // tested as 1500.
  pressed_ = model_->HitTest(static_cast<float>(pos.x() * 15.0), static_cast<float>(pos.y() * 15.0));
  pressedSelf_ = pressed_ == nullptr;
}

void Surface::mouseReleaseEvent(QMouseEvent* e) {
  if (model_ == nullptr || e->button() != Qt::LeftButton) return;
  QPointF pos = e->position();
  Control* under = model_->HitTest(static_cast<float>(pos.x() * 15.0), static_cast<float>(pos.y() * 15.0));
  Control* pressed = pressed_;
  bool self = pressedSelf_;
  // Cleared before any handler runs: a click handler may open a nested event loop or close this
  // window, so no member is touched after the call.
  pressed_ = nullptr;
  pressedSelf_ = false;
  if (pressed != nullptr && under == pressed) {
    pressed->DoClick();
  } else if (self && under == nullptr && rect().contains(pos.toPoint())) {
    // Qt sends the release here even when the pointer has left the widget, where no control may be
    // hit either; hence the rect() test.
    model_->SurfaceClicked();
  }
}

void Surface::mouseMoveEvent(QMouseEvent* e) {
  if (model_ == nullptr) return;
  QPointF pos = e->position();
  Control* under = model_->HitTest(static_cast<float>(pos.x() * 15.0), static_cast<float>(pos.y() * 15.0));
  bool clickable = under != nullptr && static_cast<bool>(under->Click);
  setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

FormWindow::FormWindow(Form* form) : Surface(form, nullptr), form_(form) {}

// Not virtual: called through a Surface pointer, it would clear the model but leave form_ set.
void FormWindow::Detach() {
  Surface::Detach();
  form_ = nullptr;
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // The window decides what its close box does; the widget itself never closes on its own.
  e->ignore();
  if (form_ != nullptr) runtime::RunHandler([this] { form_->HandleCloseBox(); });
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (form_ != nullptr) form_->HandleResize();
}

// A heavyweight control is clicked in its own widget, others at their centre on the parent's
// surface: Left 150 and Width 300 cover pixels 10 to 29, so x is 19. Without a parent the widget
// is null, which the caller has to check.
ClickTarget ClickTargetOf(Control& c) {
  if (c.Heavyweight() && c.Widget() != nullptr) {
    return {c.Widget(), c.Widget()->rect().center()};
  }
  Container* parent = c.Parent();
  QRect r = PixelRect(c.Left, c.Top, c.Width, c.Height);
  return {parent != nullptr ? static_cast<QWidget*>(parent->SurfaceWidget()) : nullptr, r.center()};
}

}  // namespace forms
