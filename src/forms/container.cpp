/*
 * Keeps a container's controls in one list, front first, walking it backwards to paint and
 * forwards to find what was clicked. Lightweight controls are painted onto the container's own
 * surface; heavyweight ones have widgets lying over it, and RenderContainer adds those after the
 * surface. A picture box shows the first it has of its canvas, its loaded picture and its named
 * artwork, and the gathering of pictures must follow the same choice as the painting. CreateWidget
 * gives a box or frame both its widget and its surface, which Sync then relies on.
 */
#include "forms/container.h"

#include <QPainter>

#include "forms/art_paint_p.h"
#include "forms/artwork_hook.h"
#include "forms/form.h"
#include "forms/widgets_p.h"

namespace forms {

// ---- Container ----------------------------------------------------------------------------------------

void Container::AddControl(Control* c) {
  children_.push_back(c);
  // A box gets its form and surface from InitSurface, called in its CreateWidget, so on screen it
  // must itself be added to a container before controls are added to it.
  if (form_ != nullptr) form_->all_.push_back(c);
  c->Attach(this);
  // A later control of the design lies behind the earlier ones of its layer.
  if (c->Heavyweight() && c->Widget() != nullptr) c->Widget()->lower();
}

void Container::PaintSurface(QPainter& p) {
  PaintBackground(p);
  PaintLightweight(p);
}

bool Container::ShowsOnSurface(const Control& c) const {
  if (c.Heavyweight() || !c.Visible) return false;
  if (!c.HasGeometry()) return true;
  return PixelRect(c.Left, c.Top, c.Width, c.Height)
      .intersects(QRect(0, 0, ToPixels(InnerWidth()), ToPixels(InnerHeight())));
}

void Container::PaintLightweight(QPainter& p) {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if (ShowsOnSurface(**it)) (*it)->Paint(p);
  }
}

void Container::SurfacePictures(std::vector<PictureUse>& uses) const {
  BackgroundPictures(uses);
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if (ShowsOnSurface(**it)) (*it)->ShownPictures(uses);
  }
}

Control* Container::HitTest(float x, float y) const {
  for (Control* c : children_) {
    if (c->Heavyweight() || !c->Visible || !c->Enabled || !c->ReceivesMouse() || !c->HasGeometry()) continue;
    // The right and bottom edges are outside: Left 100 with Width 50 takes 100 up to but not
    // including 150, so of two controls side by side just one gets a click on the shared edge.
    if (x >= c->Left && y >= c->Top && x < c->Left + c->Width && y < c->Top + c->Height) return c;
  }
  return nullptr;
}

// ---- PictureBox ---------------------------------------------------------------------------------------

namespace {

int BorderPixels(int borderStyle, int appearance) {
  if (borderStyle == 0) return 0;
  return appearance == 1 ? 2 : 1;
}

void PaintBoxBorder(QPainter& p, const QRect& outer, int borderStyle, int appearance) {
  if (borderStyle == 0) return;
  p.save();
  p.setBrush(Qt::NoBrush);
  if (appearance == 1) {
    QRect r = outer.adjusted(0, 0, -1, -1);
    p.setPen(QColor(160, 160, 160));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    QRect i = r.adjusted(1, 1, -1, -1);
    p.setPen(QColor(105, 105, 105));
    p.drawLine(i.topLeft(), i.topRight());
    p.drawLine(i.topLeft(), i.bottomLeft());
    p.setPen(QColor(227, 227, 227));
    p.drawLine(i.bottomLeft(), i.bottomRight());
    p.drawLine(i.topRight(), i.bottomRight());
  } else {
    p.setPen(Qt::black);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so a box of 10
    // pixels needs a rectangle of 9 to keep its right and bottom lines inside.
    p.drawRect(outer.adjusted(0, 0, -1, -1));
  }
  p.restore();
}

// The outer widget of a picture box: draws the border and holds the inner surface.
class BoxFrame : public QWidget {
 public:
  explicit BoxFrame(PictureBox* box, QWidget* parent) : QWidget(parent), box_(box) {}
  // A paint event may still reach this widget after the box has let go of it; the null pointer
  // makes it draw nothing instead of reading the box.
  void Detach() { box_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (box_ == nullptr) return;
    QPainter p(this);
    PaintBoxBorder(p, rect(), box_->BorderStyle, box_->Appearance);
  }

 private:
  PictureBox* box_;
};

}  // namespace

float PictureBox::InnerWidth() const {
  return std::max(0.0f, static_cast<float>(Width) - 2.0f * BorderPixels(BorderStyle, Appearance) * kTwipsPerPixel);
}

float PictureBox::InnerHeight() const {
  return std::max(0.0f, static_cast<float>(Height) - 2.0f * BorderPixels(BorderStyle, Appearance) * kTwipsPerPixel);
}

void PictureBox::CreateWidget() {
  auto* frame = new BoxFrame(this, Control::parent_->SurfaceWidget());
  widget_ = frame;
  auto* inner = new Surface(this, frame);
  InitSurface(inner, Control::parent_->OwnerForm());
}

void PictureBox::DetachWidget() {
  // The frame has to be told first, while widget_ still points to it: Control::DetachWidget clears
  // the pointer.
  if (widget_ != nullptr) static_cast<BoxFrame*>(widget_)->Detach();
  if (surface_ != nullptr) surface_->Detach();
  Control::DetachWidget();
  surface_ = nullptr;
}

void PictureBox::Sync() {
  if (widget_ == nullptr) return;
  SyncGeometryAndState();
  int b = BorderPixels(BorderStyle, Appearance);
  QRect outer = PixelRect(Left, Top, Width, Height);
  // With a border of 2, a box 100 pixels wide gets a surface 96 wide, starting at 2.
  surface_->setGeometry(b, b, std::max(0, outer.width() - 2 * b), std::max(0, outer.height() - 2 * b));
  widget_->update();
  surface_->update();
}

void PictureBox::SetPicture(const forms::Picture& pic) {
  loaded_ = pic;
  // The canvas wins over the loaded picture when painting, so it must go or the new picture would
  // stay hidden; whatever was drawn in it is lost.
  canvas_.reset();
  if (surface_ != nullptr) surface_->update();
}

void PictureBox::EnsureCanvas() {
  // At least 1 by 1, because Qt cannot paint on an empty image.
  QSize size(std::max(1, ToPixels(InnerWidth())), std::max(1, ToPixels(InnerHeight())));
  if (canvas_ && canvas_->size() == size) return;
  auto img = std::make_unique<QImage>(size, QImage::Format_RGB32);
  img->fill(ToQColor(BackColor));
  QPainter p(img.get());
  // The old canvas already holds the picture, so it is copied rather than the picture drawn again.
  // A box that shrank loses what lay beyond its new edges.
  if (canvas_) p.drawImage(0, 0, *canvas_);  // a box that grew keeps what was drawn
  else {
    if (!loaded_.IsEmpty()) {
      p.drawImage(0, 0, loaded_.Image());
    } else if (!Picture->empty()) {
      // The persistent image has one pixel for each of the box's pixels.
      p.drawPixmap(0, 0, RenderArt(Picture, PicturePlace().size()));
    }
  }
  p.end();
  canvas_ = std::move(img);
}

void PictureBox::Cls() {
  canvas_.reset();
  if (AutoRedraw) EnsureCanvas();
  if (surface_ != nullptr) surface_->update();
}

void PictureBox::PaintPicture(const forms::Picture& pic, float x, float y, float width, float height) {
  EnsureCanvas();
  QPainter p(canvas_.get());
  // Width and height must both be above zero to scale the picture; otherwise, as with the defaults
  // of -1, it keeps its own size in pixels.
  QRect target = width > 0 && height > 0 ? PixelRect(x, y, width, height)
                                          : QRect(ToPixels(x), ToPixels(y), pic.PixelWidth(), pic.PixelHeight());
  p.drawImage(target, pic.Image());
  p.end();
  if (surface_ != nullptr) surface_->update();
}

void PictureBox::DrawLine(float x1, float y1, float x2, float y2, Colour color, bool box, bool filled) {
  EnsureCanvas();
  QPainter p(canvas_.get());
  p.setPen(ToQColor(color));
  if (box) {
    QRectF r(QPointF(x1 / kTwipsPerPixel, y1 / kTwipsPerPixel), QPointF(x2 / kTwipsPerPixel, y2 / kTwipsPerPixel));
    if (filled) p.fillRect(r.normalized(), ToQColor(color));
    else p.drawRect(r.normalized());
  } else {
    p.drawLine(QPointF(x1 / kTwipsPerPixel, y1 / kTwipsPerPixel), QPointF(x2 / kTwipsPerPixel, y2 / kTwipsPerPixel));
  }
  p.end();
  if (surface_ != nullptr) surface_->update();
}

forms::Picture PictureBox::Image() {
  // Makes the canvas when there is none, and from then on the box paints that canvas instead of
  // its picture, until Cls or SetPicture drops it.
  EnsureCanvas();
  return forms::Picture(*canvas_);
}

QRect PictureBox::PicturePlace() const {
  QSizeF n = ArtNaturalSize(Picture);
  if (n.isEmpty()) return QRect(0, 0, ToPixels(InnerWidth()), ToPixels(InnerHeight()));
  return QRect(0, 0, ToPixels(static_cast<float>(n.width())), ToPixels(static_cast<float>(n.height())));
}

void PictureBox::BackgroundPictures(std::vector<PictureUse>& uses) const {
  if (!canvas_ && loaded_.IsEmpty() && !Picture->empty()) uses.push_back({Picture, PicturePlace()});
}

void PictureBox::PaintSurface(QPainter& p) {
  QRect inner(0, 0, ToPixels(InnerWidth()), ToPixels(InnerHeight()));
  p.fillRect(inner, ToQColor(BackColor));
  if (canvas_) {
    p.drawImage(0, 0, *canvas_);
  } else if (!loaded_.IsEmpty()) {
    p.drawImage(0, 0, loaded_.Image());
  } else if (!Picture->empty()) {
    DrawArt(p, Picture, PicturePlace());
  }
  PaintLightweight(p);
}

// ---- Frame --------------------------------------------------------------------------------------------

void Frame::CreateWidget() {
  auto* s = new Surface(this, Control::parent_->SurfaceWidget());
  widget_ = s;
  InitSurface(s, Control::parent_->OwnerForm());
}

void Frame::DetachWidget() {
  if (surface_ != nullptr) surface_->Detach();
  Control::DetachWidget();
  surface_ = nullptr;
}

void Frame::Sync() {
  if (widget_ == nullptr) return;
  SyncGeometryAndState();
  widget_->update();
}

void Frame::PaintSurface(QPainter& p) {
  QRect r(0, 0, ToPixels(Width), ToPixels(Height));
  p.fillRect(r, ToQColor(BackColor));
  QFont f = ToQFont(Font);
  QFontMetrics fm(f);
  if (BorderStyle == 1) {
    // The border starts at half the caption's height so that its top line meets the middle of the
    // text: a caption 16 pixels high puts it at 8.
    int top = Caption->empty() ? 0 : fm.height() / 2;
    // Two pixels short, since the pen adds one and the white copy is shifted by another: 100
    // pixels wide gives lines in columns 0 to 98 and 1 to 99.
    QRect b = r.adjusted(0, top, -2, -2);
    p.setPen(QColor(160, 160, 160));
    p.setBrush(Qt::NoBrush);
    p.drawRect(b);
    p.setPen(Qt::white);
    p.drawRect(b.translated(1, 1));
  }
  if (!Caption->empty()) {
    QString text = QString::fromStdString(Caption);
    QRect tr(8, 0, fm.horizontalAdvance(text) + 4, fm.height());
    p.fillRect(tr, ToQColor(BackColor));
    p.setFont(f);
    p.setPen(ToQColor(ForeColor));
    p.drawText(tr, Qt::AlignCenter, text);
  }
  PaintLightweight(p);
}

// ---- Capture ------------------------------------------------------------------------------------------

// Draws a container and everything in it, as the model says, whatever is on screen.
void RenderContainer(Container& c, QPainter& p) {
  c.PaintSurface(p);
  const auto& kids = c.Children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Control* k = *it;
    if (!k->Heavyweight() || !k->Visible) continue;
    QRect r = PixelRect(k->Left, k->Top, k->Width, k->Height);
    p.save();
    p.translate(r.topLeft());
    // Each control draws from its own corner at (0, 0), and the clip keeps it from spilling over
    // its neighbours; restore() undoes both before the next one.
    p.setClipRect(QRect(QPoint(0, 0), r.size()));
    if (auto* box = dynamic_cast<PictureBox*>(k)) {
      PaintBoxBorder(p, QRect(QPoint(0, 0), r.size()), box->BorderStyle, box->Appearance);
      int b = BorderPixels(box->BorderStyle, box->Appearance);
      p.translate(b, b);
      RenderContainer(*box, p);
    } else if (auto* frame = dynamic_cast<Frame*>(k)) {
      RenderContainer(*frame, p);
    } else if (k->Widget() != nullptr) {
      // Other heavyweight controls have no branch of their own here, so their widget draws itself;
      // one without a widget is left out.
      k->Widget()->render(&p, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    p.restore();
  }
}

}  // namespace forms
