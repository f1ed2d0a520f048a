/*
 * Turns the properties of the controls into painting or into the state of Qt widgets. A changed
 * property arrives in PropertyChanged: a heavyweight control pushes its whole state to its widget
 * in Sync, while a lightweight one asks its parent's surface to repaint and reads its properties
 * in Paint. What the user does comes back through Qt signals, is stored in the control first and
 * then handed to the program's routine by runtime::RunHandler. Attach creates the widget before
 * the first Sync, and DetachWidget cuts the link again.
 */
#include "forms/controls.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>

#include "forms/art_paint_p.h"
#include "forms/artwork_hook.h"
#include "forms/container.h"
#include "forms/label_fit_p.h"
#include "forms/form.h"
#include "forms/runtime_p.h"
#include "forms/widgets_p.h"

namespace forms {

// ---- Control ------------------------------------------------------------------------------------------

namespace {

// Colours and fonts go to a widget only when they change: restyling a widget is not cheap.
void ApplyColors(QWidget* w, Colour fore, Colour back) {
  QColor f = ToQColor(fore), b = ToQColor(back);
  QPalette pal = w->palette();
  if (pal.color(QPalette::Text) == f && pal.color(QPalette::Base) == b) return;
  pal.setColor(QPalette::Text, f);
  pal.setColor(QPalette::WindowText, f);
  pal.setColor(QPalette::Base, b);
  w->setPalette(pal);
}

void ApplyFont(QWidget* w, const Font& font) {
  QFont f = ToQFont(font);
  if (w->font() != f) w->setFont(f);
}

}  // namespace

Control::Control() = default;
Control::~Control() = default;

Form* Control::ParentForm() const { return parent_ != nullptr ? parent_->OwnerForm() : nullptr; }

void Control::Move(float left, float top) {
  Left = left;
  Top = top;
}

void Control::Move(float left, float top, float width, float height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

void Control::DoClick() {
  if (Click) {
    auto f = Click;  // the routine may unload the window that holds this control
    runtime::RunHandler(f);
  }
}

void Control::Attach(Container* parent) {
  // Set before CreateWidget, which asks the parent for the surface to sit on. With DesigningAlone
  // the control stays without a widget, and Sync then has nothing to do.
  parent_ = parent;
  if (runtime::DesigningAlone()) return;
  CreateWidget();
  Sync();
}

void Control::PropertyChanged() {
  if (Heavyweight()) {
    Sync();
  } else {
    RequestRepaint();
  }
}

void Control::RequestRepaint() {
  if (parent_ != nullptr && parent_->SurfaceWidget() != nullptr) parent_->SurfaceWidget()->update();
}

void Control::DetachWidget() {
  // The widget's signals are connected to lambdas that hold this control, so they are cut before
  // the pointer is dropped. The widget itself is not deleted here.
  if (widget_ != nullptr) QObject::disconnect(widget_, nullptr, nullptr, nullptr);
  widget_ = nullptr;
}

void Control::SyncGeometryAndState() {
  if (widget_ == nullptr) return;
  widget_->setGeometry(PixelRect(Left, Top, Width, Height));
  widget_->setEnabled(Enabled);
  widget_->setVisible(Visible);
}

// ---- Image --------------------------------------------------------------------------------------------

QRect Image::PicturePlace() const {
  QRect r = PixelRect(Left, Top, Width, Height);
  if (Stretch) return r;
  QSizeF natural = ArtNaturalSize(Picture);
  return natural.isEmpty() ? r
                           : PixelRect(Left, Top, static_cast<float>(natural.width()), static_cast<float>(natural.height()));
}

void Image::ShownPictures(std::vector<PictureUse>& uses) const {
  if (Picture->empty()) return;
  QRect place = PicturePlace();
  // Matches what Paint does: an unstretched picture in a control of no size is not drawn, so it is
  // not gathered either.
  if (!place.isEmpty() && (Stretch || !PixelRect(Left, Top, Width, Height).isEmpty())) uses.push_back({Picture, place});
}

void Image::Paint(QPainter& p) {
  QRect r = PixelRect(Left, Top, Width, Height);
  if (!Picture->empty()) {
    if (Stretch) {
      DrawArt(p, Picture, r);
    } else if (!r.isEmpty()) {
      p.save();
      p.setClipRect(r);
      DrawArt(p, Picture, PicturePlace());
      p.restore();
    }
  }
  if (BorderStyle == 1) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

// ---- Label --------------------------------------------------------------------------------------------

void Label::PropertyChanged() {
  if (AutoSize && !syncing_) {
    // Setting Width and Height below comes back into this method; the flag lets those calls ask
    // for a repaint but not start measuring again.
    syncing_ = true;
    QFontMetrics fm(ToQFont(Font));
    QRect br = fm.boundingRect(QString::fromStdString(Caption));
    Width = static_cast<float>(br.width() + 2) * kTwipsPerPixel;
    Height = static_cast<float>(fm.height()) * kTwipsPerPixel;
    syncing_ = false;
  }
  RequestRepaint();
}

namespace {

// Where a label's text goes: inside its border, when it has one, and clear of its insets.
QRect TextRoom(const Label& l) {
  const QRect place = PixelRect(l.Left, l.Top, l.Width, l.Height);
  const QRect inside = l.BorderStyle == 1 ? place.adjusted(1, 1, -1, -1) : place;
  const int sides = static_cast<int>(std::lround(l.TextInsetSides / kTwipsPerPixel));
  const int top = static_cast<int>(std::lround(l.TextInsetTop / kTwipsPerPixel));
  // The side inset counts on both sides, the top inset only above: a bordered label 100 pixels
  // wide with side insets of 2 leaves 98 inside the border and 94 for text.
  return inside.adjusted(sides, top, -sides, 0);
}

FittedText LaidOut(const Label& l, const QRect& room) {
  const int h = l.Alignment == kAlignCentre ? Qt::AlignHCenter : l.Alignment == kAlignRight ? Qt::AlignRight : Qt::AlignLeft;
  return FitLabelText(ToQFont(l.Font), h, room.size(), QString::fromStdString(l.Caption), l.ShrinkFontTo);
}

}  // namespace

void Label::Paint(QPainter& p) {
  const QRect place = PixelRect(Left, Top, Width, Height);
  if (BackStyle == 1) p.fillRect(place, ToQColor(BackColor));
  if (BorderStyle == 1) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(place.adjusted(0, 0, -1, -1));
  }
  if (Caption->empty()) return;
  const QRect r = TextRoom(*this);
  const FittedText laid = LaidOut(*this, r);
  p.setFont(laid.font);
  p.setPen(ToQColor(ForeColor));
  p.save();
  p.setClipRect(r);
  p.drawText(r, laid.flags, laid.text);
  p.restore();
}

Label::DrawnText Label::Drawn() const {
  // Goes through the same TextRoom and LaidOut as Paint, so it reports the text as Paint would
  // draw it. Changes to the layout belong in those two, or the report and the screen would differ.
  const QRect room = TextRoom(*this);
  const FittedText laid = LaidOut(*this, room);
  return {laid.text.toStdString(), laid.font.pixelSize(), (laid.flags & Qt::TextWrapAnywhere) != 0,
          room.left(), room.top(), room.width(), room.height()};
}

// ---- Line and Shape -----------------------------------------------------------------------------------

void Line::Paint(QPainter& p) {
  p.setPen(QPen(ToQColor(BorderColor), std::max(1, static_cast<int>(BorderWidth))));
  p.drawLine(QPointF(X1 / kTwipsPerPixel, Y1 / kTwipsPerPixel), QPointF(X2 / kTwipsPerPixel, Y2 / kTwipsPerPixel));
}

void Shape::Paint(QPainter& p) {
  QRect r = PixelRect(Left, Top, Width, Height);
  int kind = ShapeKind;
  if (kind == Square || kind == Circle || kind == RoundedSquare) {
    int s = std::min(r.width(), r.height());
    // These kinds use the shorter side, centred: 100 by 60 pixels gives a square of 60 moved 20 to
    // the right.
    r = QRect(r.left() + (r.width() - s) / 2, r.top() + (r.height() - s) / 2, s, s);
  }
  p.save();
  // Depends on the order of the shape kinds: Oval and those numbered after it are smoothed, while
  // those before it keep hard edges.
  p.setRenderHint(QPainter::Antialiasing, kind >= Oval);
  if (BackStyle == 1) {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(BackColor));
    if (kind == Oval || kind == Circle) p.drawEllipse(r); else p.drawRect(r);
  }
  p.setBrush(FillStyle == 0 ? QBrush(ToQColor(FillColor)) : QBrush(Qt::NoBrush));
  if (BorderStyle == 0) {
    p.setPen(Qt::NoPen);
  } else {
    p.setPen(QPen(ToQColor(BorderColor), std::max(1, static_cast<int>(BorderWidth))));
  }
  QRect inner = r.adjusted(0, 0, -1, -1);
  switch (kind) {
    case Oval:
    case Circle: p.drawEllipse(inner); break;
    case RoundedRectangle:
    case RoundedSquare: p.drawRoundedRect(inner, 6, 6); break;
    default: p.drawRect(inner); break;
  }
  p.restore();
}

// ---- Timer --------------------------------------------------------------------------------------------

Timer::Timer() { Visible.SetQuietly(false); }

void Timer::CreateWidget() {
  Form* f = ParentForm();
  // The form's window becomes the parent and deletes the timer with itself. widget_ stays null, so
  // the geometry and state code of Control does not touch a timer.
  timer_ = new QTimer(f != nullptr ? f->Window() : nullptr);
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, [this] {
    // While timers are held the clock runs on, and the ticks that fall due are dropped, not saved
    // up.
    if (!runtime::S().timersHeld) Tick();
  });
}

void Timer::PropertyChanged() { Sync(); }

// An interval of 0 counts as stopped; handed to QTimer it would fire on each pass of the event
// loop.
bool Timer::Running() const { return Enabled && Interval > 0; }

void Timer::Sync() {
  if (timer_ == nullptr) return;
  bool running = Running();
  // Compared with the last state so that an unrelated change does not restart the clock: with 600
  // of 1000 ms gone, 400 still remain after it.
  if (running && (!lastRunning_ || Interval != lastInterval_)) {
    timer_->start(Interval);  // enabling, or a new period, starts a fresh period
  } else if (!running && timer_->isActive()) {
    timer_->stop();
  }
  lastRunning_ = running;
  lastInterval_ = Interval;
}

int Timer::RemainingMs() const { return timer_ != nullptr && timer_->isActive() ? timer_->remainingTime() : -1; }

void Timer::DetachWidget() {
  if (timer_ != nullptr) {
    timer_->stop();
    QObject::disconnect(timer_, nullptr, nullptr, nullptr);
  }
  timer_ = nullptr;
}

void Timer::Tick() {
  if (!Running() || !OnTimer) return;
  Form* f = ParentForm();
  if (f != nullptr && !f->Loaded()) return;
  // Copied, since the routine may unload the form and this timer with it.
  auto handler = OnTimer;
  runtime::RunHandler(handler);
}

// ---- TextBox ------------------------------------------------------------------------------------------

void TextBox::CreateWidget() {
  auto* edit = new QLineEdit(parent_->SurfaceWidget());
  widget_ = edit;
  // textEdited comes only from the user's edits, not from setText, so a text set by the program
  // does not run Change.
  QObject::connect(edit, &QLineEdit::textEdited, [this](const QString& t) {
    Text.SetQuietly(t.toStdString());
    if (Change) {
      auto f = Change;
      runtime::RunHandler(f);
    }
  });
}

void TextBox::SetFocus() {
  if (widget_ != nullptr) widget_->setFocus(Qt::OtherFocusReason);
}

void TextBox::Sync() {
  auto* edit = static_cast<QLineEdit*>(widget_);
  if (edit == nullptr) return;
  SyncGeometryAndState();
  QString t = QString::fromStdString(Text);
  // setText moves the cursor to the end and drops the selection, so it is skipped when the text is
  // the same; otherwise a change of colour would disturb someone typing.
  if (edit->text() != t) edit->setText(t);
  ApplyFont(edit, Font);
  edit->setReadOnly(Locked);
  edit->setMaxLength(MaxLength > 0 ? static_cast<int>(MaxLength) : 32767);
  edit->setFrame(BorderStyle != 0);
  int a = Alignment;
  edit->setAlignment(a == kAlignCentre ? Qt::AlignHCenter : a == kAlignRight ? Qt::AlignRight : Qt::AlignLeft);
  ApplyColors(edit, ForeColor, BackColor);
}

// ---- ListBox ------------------------------------------------------------------------------------------

void ListBox::AddItem(const std::string& item, int index) {
  if (index < 0 || index >= ListCount()) {
    items_.push_back(item);
  } else {
    items_.insert(items_.begin() + index, item);
    // Keeps the selection on the same item: with row 3 selected, inserting at 1 makes it row 4.
    // With nothing selected, -1 is below the index and stays.
    if (listIndex_ >= index) ++listIndex_;
  }
  ItemsChanged();
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  items_.erase(items_.begin() + index);
  if (listIndex_ == index) {
    listIndex_ = -1;
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  ItemsChanged();
}

void ListBox::RemoveItemsWhere(const std::function<bool(const std::string&)>& drop) {
  size_t kept = 0;
  int selected = -1;
  // Moves the kept items forward in one pass, in their order, and follows the selected one:
  // dropping B from A, B, C, D with D selected leaves it at row 2. drop is asked once for each
  // item and must not change the list.
  for (size_t i = 0; i < items_.size(); ++i) {
    if (drop(items_[i])) continue;
    if (static_cast<int>(i) == listIndex_) selected = static_cast<int>(kept);
    if (kept != i) items_[kept] = std::move(items_[i]);
    ++kept;
  }
  if (kept == items_.size()) return;
  items_.resize(kept);
  listIndex_ = selected;
  ItemsChanged();
}

void ListBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  ItemsChanged();
}

std::string ListBox::List(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return items_[static_cast<size_t>(index)];
}

void ListBox::SetList(int index, const std::string& text) {
  if (index < 0 || index >= ListCount()) return;
  items_[static_cast<size_t>(index)] = text;
  ItemsChanged();
}

void ListBox::Swap(int i, int j) {
  if (i < 0 || j < 0 || i >= ListCount() || j >= ListCount() || i == j) return;
  // The selection stays on its row and does not follow the item.
  std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(j)]);
  ItemsChanged();
}

void ListBox::SetListIndex(int index) {
  // An index out of range clears the selection. If the rows are not rebuilt yet, Sync leaves the
  // widget's row alone and the later rebuild sets it.
  listIndex_ = (index >= 0 && index < ListCount()) ? index : -1;
  Sync();
}

void ListBox::ItemsChanged() {
  itemsDirty_ = true;
  // The widget is brought up to date once the current event is over, however many changes it made (a
  // shuffle makes hundreds); a hidden list waits until it is shown.
  if (widget_ != nullptr && Visible && !syncPosted_) {
    syncPosted_ = true;
    // With the widget as context, Qt discards the call if the widget is destroyed first.
    QMetaObject::invokeMethod(
        widget_,
        [this] {
          // Cleared before Sync, which would otherwise leave the rebuild to this very call, and
          // the rows would stay old.
          syncPosted_ = false;
          Sync();
        },
        Qt::QueuedConnection);
  }
}

namespace {

// A list on screen whose click runs for every selection the user makes, with the mouse or the keyboard: a
// click on a row (the row already selected too), a drag that ends on another row, and the keys that move the
// selection (the arrows, Home, End, Page Up, Page Down, and typing the start of an entry). A selection made by
// the program runs nothing.
class SelectingList : public QListWidget {
 public:
  SelectingList(QWidget* parent, std::function<void(int)> selected)
      : QListWidget(parent), selected_(std::move(selected)) {
    QObject::connect(this, &QListWidget::itemClicked, [this](QListWidgetItem* item) {
      clickRan_ = true;
      selected_(row(item));
    });
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    pressed_ = true;
    // Read before the base class handles the press, which moves the current row.
    rowAtPress_ = currentRow();
    QListWidget::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Cleared first because the base class emits itemClicked from inside its release handling;
    // clickRan_ then tells whether the click has already run the routine.
    clickRan_ = false;
    const bool pressed = std::exchange(pressed_, false);
    QListWidget::mouseReleaseEvent(e);
    // Pressed on one row and let go on another: no click, but the selection has moved.
    if (pressed && !clickRan_ && currentRow() >= 0 && currentRow() != rowAtPress_) selected_(currentRow());
  }
  void keyPressEvent(QKeyEvent* e) override {
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    const int now = currentRow();
    if (now < 0 || now == before) return;
    // The highlight goes with the key, also where a modifier would have left it behind.
    if (!item(now)->isSelected()) setCurrentRow(now);
    selected_(now);
  }

 private:
  std::function<void(int)> selected_;
  bool pressed_ = false;
  bool clickRan_ = false;
  int rowAtPress_ = -1;
};

// Every row of a list is one line of text in the list's font, as high as any other. The list lays out one row
// for all of them, not each of its rows (a text layout each: thousands of rows would take seconds), and gives
// every row the width of its widest item, found from the advance of each character, so that the widest item
// can still be scrolled into view as a whole.
class RowsOfOneLine final : public QStyledItemDelegate {
 public:
  // The list is the parent because setItemDelegate does not take ownership. The signals below make
  // the measured width stale when rows or their texts change.
  explicit RowsOfOneLine(QListWidget* list) : QStyledItemDelegate(list), list_(list) {
    const QAbstractItemModel* model = list->model();
    const auto stale = [this] { widest_ = -1; };
    connect(model, &QAbstractItemModel::rowsInserted, this, stale);
    connect(model, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(model, &QAbstractItemModel::dataChanged, this, stale);
    connect(model, &QAbstractItemModel::modelReset, this, stale);
    connect(model, &QAbstractItemModel::layoutChanged, this, stale);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // A row of one character gives the height and the margins around the text.
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    row.text = QStringLiteral("0");
    const QStyle* style = row.widget != nullptr ? row.widget->style() : QApplication::style();
    const QSize one = style->sizeFromContents(QStyle::CT_ItemViewItem, &row, QSize(), row.widget);
    // Taking the advance of the 0 away leaves the margins: a row 13 wide with a 0 of 7 has margins
    // of 6, and a widest text of 120 makes each row 126.
    return {one.width() - row.fontMetrics.horizontalAdvance(row.text) + Widest(row.font), one.height()};
  }

 private:
  int Widest(const QFont& font) const {
    if (widest_ >= 0 && font == font_) return widest_;
    const QFontMetricsF metrics(font);
    // Each different character is measured once and looked up after that, so a long list costs
    // mostly additions. toUcs4 keeps a character that takes two UTF-16 units whole.
    std::unordered_map<char32_t, qreal> advances;
    qreal widest = 0;
    for (int i = 0; i < list_->count(); ++i) {
      qreal width = 0;
      for (const char32_t ch : list_->item(i)->text().toUcs4()) {
        auto [at, added] = advances.try_emplace(ch, 0);
        if (added) at->second = metrics.horizontalAdvance(QString::fromUcs4(&ch, 1));
        width += at->second;
      }
      widest = std::max(widest, width);
    }
    widest_ = static_cast<int>(std::ceil(widest));
    font_ = font;
    return widest_;
  }

  QListWidget* list_;
  mutable int widest_ = -1;
  mutable QFont font_;
};

}  // namespace

void ListBox::CreateWidget() {
  widget_ = new SelectingList(parent_->SurfaceWidget(), [this](int row) {
    if (syncing_) return;
    listIndex_ = row;
    if (OnClickItem) {
      auto f = OnClickItem;
      runtime::RunHandler(f);
    }
  });
  auto* list = static_cast<QListWidget*>(widget_);
  // With uniform sizes the view asks the delegate for one row and uses the answer for all.
  list->setUniformItemSizes(true);
  list->setItemDelegate(new RowsOfOneLine(list));
}

void ListBox::Sync() {
  auto* list = static_cast<QListWidget*>(widget_);
  if (list == nullptr) return;
  syncing_ = true;
  SyncGeometryAndState();
  // While a rebuild is posted, it does the work.
  if (Visible && itemsDirty_ && !syncPosted_) {
    // Silences the list but not its model, so the view and RowsOfOneLine still learn of the new
    // rows.
    QSignalBlocker block(list);
    list->clear();
    for (auto& s : items_) list->addItem(QString::fromStdString(s));
    itemsDirty_ = false;
  }
  // While the rows are out of date, listIndex_ may name a row that the widget does not have; it is
  // applied once they are rebuilt.
  if (!itemsDirty_) {
    QSignalBlocker block(list);
    list->setCurrentRow(listIndex_);
  }
  ApplyFont(list, Font);
  ApplyColors(list, ForeColor, BackColor);
  syncing_ = false;
}

// ---- CommandButton ------------------------------------------------------------------------------------

void CommandButton::CreateWidget() {
  auto* b = new QPushButton(parent_->SurfaceWidget());
  widget_ = b;
  // clicked comes from the keyboard as well as the mouse, so both reach DoClick.
  QObject::connect(b, &QPushButton::clicked, [this] { DoClick(); });
}

void CommandButton::Sync() {
  auto* b = static_cast<QPushButton*>(widget_);
  if (b == nullptr) return;
  SyncGeometryAndState();
  b->setText(QString::fromStdString(Caption).replace("&&", "\x01").remove('&').replace('\x01', '&'));
  ApplyFont(b, Font);
}

}  // namespace forms
