#pragma once
// The controls a window design is made of. Each control keeps its own properties (places and sizes in
// twips as single-precision floats, visibility, texts, colours); its widget on screen only shows them.
//
// Lightweight controls (Image, Label, Line, Shape) are drawn by their container, the first of the design
// in front; heavyweight controls (PictureBox, Frame, TextBox, ListBox, CommandButton) are real widgets and
// always lie above every lightweight one of the same container.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/color.h"
#include "forms/font.h"
#include "forms/picture.h"
#include "forms/prop.h"
#include "forms/twips.h"

class QRect;

class QWidget;
class QPainter;
class QTimer;

namespace forms {

class Container;
class Form;
struct PictureUse;

class Control : public PropOwner {
 public:
  Control();
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  std::string Name;
  int Index = -1;  // the member's index in its control array, -1 for a single control
  std::string Tag;

  Prop<float> Left{this, 0.0f};
  Prop<float> Top{this, 0.0f};
  Prop<float> Width{this, 0.0f};
  Prop<float> Height{this, 0.0f};
  Prop<bool> Visible{this, true};
  Prop<bool> Enabled{this, true};

  // The click routine; a click on the control on screen runs it, and so may code.
  std::function<void()> Click;

  void Move(float left, float top);
  void Move(float left, float top, float width, float height);

  Container* Parent() const { return parent_; }
  Form* ParentForm() const;

  // What kind of control this is, for the layering and the resizer.
  virtual bool Heavyweight() const { return false; }
  virtual bool HasGeometry() const { return true; }     // timers and lines have no Left/Top/Width/Height
  virtual bool ReceivesMouse() const { return true; }   // lines and shapes let clicks through
  virtual Font* GetFont() { return nullptr; }

  // Runs the click routine, if there is one.
  void DoClick();

  void PropertyChanged() override;

  // For the layer: the widget of a heavyweight control (null for lightweight ones).
  QWidget* Widget() const { return widget_; }
  virtual void Paint(QPainter&) {}
  // The pictures Paint shows, and where (so that they can all be drawn, at once, before the paint).
  virtual void ShownPictures(std::vector<PictureUse>&) const {}

 protected:
  friend class Container;
  friend class Form;
  virtual void Attach(Container* parent);
  virtual void CreateWidget() {}
  virtual void Sync() {}           // pushes the properties into the widget
  virtual void DetachWidget();     // the window is going: forget the widget without deleting it
  void SyncGeometryAndState();     // common part of Sync for heavyweight controls
  void RequestRepaint();

  Container* parent_ = nullptr;
  QWidget* widget_ = nullptr;
  bool syncing_ = false;
};

// A picture, usually a button: the picture is drawn from the artwork by name.
class Image : public Control {
 public:
  Prop<std::string> Picture{this};
  Prop<bool> Stretch{this, false};
  Prop<int> BorderStyle{this, 0};

  Image& Pic(const std::string& name) {
    Picture = name;
    return *this;
  }
  Image& OnClick(std::function<void()> f) {
    Click = std::move(f);
    return *this;
  }
  void Paint(QPainter& p) override;
  void ShownPictures(std::vector<PictureUse>& uses) const override;

 private:
  // Where the picture goes, in pixels of the container: over the whole control when stretched, else at its
  // own size from the control's corner (and clipped to the control).
  QRect PicturePlace() const;
};

enum Alignment { kAlignLeft = 0, kAlignRight = 1, kAlignCentre = 2 };

// The smallest size, in points, to which a label shrinks its text to show all of it.
constexpr float kSmallestReadablePoints = 7.5f;

class Label : public Control {
 public:
  Prop<std::string> Caption{this};
  forms::Font Font{this};
  Prop<Colour> ForeColor{this, kPaletteButtonText};
  Prop<Colour> BackColor{this, kPaletteButtonFace};
  Prop<int> BackStyle{this, 1};  // 0 transparent, 1 opaque
  Prop<int> Alignment{this, kAlignLeft};
  Prop<int> BorderStyle{this, 0};
  Prop<bool> AutoSize{this, false};
  Prop<bool> WordWrap{this, false};
  // Text that does not fit the label at its font's size is drawn in a smaller size of the same face, down to
  // this many points, at the largest size at which all of it shows, words kept whole where they can be; the
  // label keeps its place, size and colours. 0: drawn at the font's size, cut where it does not fit.
  Prop<float> ShrinkFontTo{this, 0.0f};
  // How far the text keeps from the label's left and right edges, and from its top, in twips: for a label over a
  // picture whose rounded edge the text must stay clear of. The label keeps its place and size.
  Prop<float> TextInsetSides{this, 0.0f};
  Prop<float> TextInsetTop{this, 0.0f};

  // The text as the label draws it now: its caption, or the part of it that shows followed by "…" when even
  // the smallest size cannot hold all of it; the font's size in pixels; whether lines break inside words; and
  // the room it is laid into, in pixels of the container.
  struct DrawnText {
    std::string text;
    int pixelSize;
    bool breaksWords;
    int roomLeft, roomTop, roomWidth, roomHeight;
  };
  DrawnText Drawn() const;

  forms::Font* GetFont() override { return &Font; }

  Label& Text(const std::string& caption) {
    Caption = caption;
    return *this;
  }
  Label& Face(const std::string& name, float size, bool bold = false, bool italic = false) {
    Font.Set(name, size, bold, italic);
    return *this;
  }
  Label& Colors(Colour fore, Colour back, bool transparent) {
    ForeColor = fore;
    BackColor = back;
    BackStyle = transparent ? 0 : 1;
    return *this;
  }
  Label& Align(int a) {
    Alignment = a;
    return *this;
  }
  Label& ShrinkToFit(float smallestPoints = kSmallestReadablePoints) {
    ShrinkFontTo = smallestPoints;
    return *this;
  }
  Label& TextInset(float sides, float top) {
    TextInsetSides = sides;
    TextInsetTop = top;
    return *this;
  }
  Label& OnClick(std::function<void()> f) {
    Click = std::move(f);
    return *this;
  }
  void Paint(QPainter& p) override;
  void PropertyChanged() override;
};

class Line : public Control {
 public:
  Prop<float> X1{this, 0.0f};
  Prop<float> Y1{this, 0.0f};
  Prop<float> X2{this, 0.0f};
  Prop<float> Y2{this, 0.0f};
  Prop<Colour> BorderColor{this, kPaletteWindowText};
  Prop<int> BorderWidth{this, 1};

  bool HasGeometry() const override { return false; }
  bool ReceivesMouse() const override { return false; }
  void Paint(QPainter& p) override;
};

class Shape : public Control {
 public:
  enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
  Prop<int> ShapeKind{this, Rectangle};
  Prop<Colour> FillColor{this, kBlack};
  Prop<int> FillStyle{this, 1};  // 0 solid, 1 transparent
  Prop<Colour> BackColor{this, kPaletteWindow};
  Prop<int> BackStyle{this, 0};
  Prop<Colour> BorderColor{this, kPaletteWindowText};
  Prop<int> BorderWidth{this, 1};
  Prop<int> BorderStyle{this, 1};  // 0 none, 1 solid

  bool ReceivesMouse() const override { return false; }
  void Paint(QPainter& p) override;
};

class Timer : public Control {
 public:
  Timer();
  Prop<int> Interval{this, 0};
  std::function<void()> OnTimer;

  bool HasGeometry() const override { return false; }
  bool ReceivesMouse() const override { return false; }

  // Runs one tick now, as the timer would when its period ends (only while it is enabled).
  void Tick();
  // True while the timer would tick on its own (enabled with a period).
  bool Running() const;
  // Milliseconds left in the current period on the clock, -1 while the timer does not run.
  int RemainingMs() const;
  void PropertyChanged() override;

 protected:
  void CreateWidget() override;
  void Sync() override;
  void DetachWidget() override;

 private:
  QTimer* timer_ = nullptr;
  bool lastRunning_ = false;
  int lastInterval_ = 0;
};

class TextBox : public Control {
 public:
  Prop<std::string> Text{this};
  forms::Font Font{this};
  Prop<Colour> ForeColor{this, kPaletteWindowText};
  Prop<Colour> BackColor{this, kPaletteWindow};
  Prop<int> Alignment{this, kAlignLeft};
  Prop<int> BorderStyle{this, 1};
  Prop<bool> Locked{this, false};
  Prop<int> MaxLength{this, 0};

  // Runs after the user changed the text.
  std::function<void()> Change;

  bool Heavyweight() const override { return true; }
  forms::Font* GetFont() override { return &Font; }
  void SetFocus();

  TextBox& Value(const std::string& t) {
    Text = t;
    return *this;
  }
  TextBox& Face(const std::string& name, float size, bool bold = false) {
    Font.Set(name, size, bold);
    return *this;
  }

 protected:
  void CreateWidget() override;
  void Sync() override;
};

class ListBox : public Control {
 public:
  forms::Font Font{this};
  Prop<Colour> ForeColor{this, kPaletteWindowText};
  Prop<Colour> BackColor{this, kPaletteWindow};

  bool Heavyweight() const override { return true; }
  forms::Font* GetFont() override { return &Font; }

  // Items are kept in insertion order; index -1 appends.
  void AddItem(const std::string& item, int index = -1);
  // Removing an item moves every later item up one place; an index outside the list does nothing.
  void RemoveItem(int index);
  // Removes every item `drop` picks, in one pass however many go; the rest keep their order.
  void RemoveItemsWhere(const std::function<bool(const std::string&)>& drop);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  // The text of an item; an index outside the list gives the empty text.
  std::string List(int index) const;
  void SetList(int index, const std::string& text);
  const std::vector<std::string>& Items() const { return items_; }
  void Swap(int i, int j);

  // The selected item (-1: none). Setting it by program raises no click.
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);
  // The text of the selected item, empty when none is selected.
  std::string Text() const { return List(listIndex_); }

  // Runs when the user selects an item, with the mouse or the keyboard, or clicks the one selected.
  std::function<void()> OnClickItem;

  ListBox& Face(const std::string& name, float size, bool bold = false) {
    Font.Set(name, size, bold);
    return *this;
  }

 protected:
  void CreateWidget() override;
  void Sync() override;

 private:
  void ItemsChanged();
  std::vector<std::string> items_;
  int listIndex_ = -1;
  bool itemsDirty_ = true;
  bool syncPosted_ = false;
};

// Brings a list's items in line with the texts of `values` (`text` gives a value's text), writing only the items
// that differ, so that a list shown again after a small change costs little.
template <class T, class Text>
void ShowItems(ListBox& list, const std::vector<T>& values, Text text) {
  const size_t shown = list.Items().size();
  const size_t common = shown < values.size() ? shown : values.size();
  for (size_t i = 0; i < common; ++i) {
    const std::string& item = text(values[i]);
    if (list.Items()[i] != item) list.SetList(static_cast<int>(i), item);
  }
  for (size_t i = shown; i > values.size(); --i) list.RemoveItem(static_cast<int>(i - 1));
  for (size_t i = common; i < values.size(); ++i) list.AddItem(text(values[i]));
}

class CommandButton : public Control {
 public:
  Prop<std::string> Caption{this};
  forms::Font Font{this};

  bool Heavyweight() const override { return true; }
  forms::Font* GetFont() override { return &Font; }

  CommandButton& Text(const std::string& c) {
    Caption = c;
    return *this;
  }
  CommandButton& OnClick(std::function<void()> f) {
    Click = std::move(f);
    return *this;
  }

 protected:
  void CreateWidget() override;
  void Sync() override;
};

}  // namespace forms
