#pragma once
// Containers hold controls: the window's client area, picture boxes and frames. A container draws its
// lightweight controls itself, back to front, and routes a click to the topmost visible, enabled control
// under the pointer. Controls are added front first: the first control of a design lies in front.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/controls.h"

namespace forms {

class Surface;

template <class C>
class ControlArray;

class Container {
 public:
  Container() = default;
  virtual ~Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  const std::vector<Control*>& Children() const { return children_; }
  Form* OwnerForm() const { return form_; }

  // Places a control of the design in this container, at Left, Top, Width, Height in twips.
  template <class C>
  C& Add(C& c, const std::string& name, float left, float top, float width, float height) {
    c.Name = name;
    c.Left.SetQuietly(left);
    c.Top.SetQuietly(top);
    c.Width.SetQuietly(width);
    c.Height.SetQuietly(height);
    AddControl(&c);
    return c;
  }
  // Places a control without a place (a timer).
  template <class C>
  C& Add(C& c, const std::string& name) {
    c.Name = name;
    AddControl(&c);
    return c;
  }
  // Places member `index` of a control array.
  template <class C>
  C& Add(ControlArray<C>& array, int index, float left, float top, float width, float height) {
    C& c = array.Create(index);
    return Add(c, array.Name(), left, top, width, height);
  }

  // The container's drawing surface (the window's client area, or the box itself).
  Surface* SurfaceWidget() const { return surface_; }

  // Drawing and clicking, used by the surface.
  virtual void PaintSurface(QPainter& p);
  // The pictures PaintSurface shows (the container's own and its lightweight controls'), and where.
  void SurfacePictures(std::vector<PictureUse>& uses) const;
  Control* HitTest(float xTwips, float yTwips) const;
  virtual void SurfaceClicked() {}
  // The container's inner size in twips.
  virtual float InnerWidth() const = 0;
  virtual float InnerHeight() const = 0;

 protected:
  friend class Control;
  void AddControl(Control* c);
  void InitSurface(Surface* s, Form* form) {
    surface_ = s;
    form_ = form;
  }
  virtual void PaintBackground(QPainter&) {}
  // The pictures PaintBackground shows.
  virtual void BackgroundPictures(std::vector<PictureUse>&) const {}
  // Paints the lightweight controls that show on the surface, the first of the design in front.
  void PaintLightweight(QPainter& p);
  // A lightweight control that is visible and lies at least partly on the surface.
  bool ShowsOnSurface(const Control& c) const;

  std::vector<Control*> children_;
  Surface* surface_ = nullptr;
  Form* form_ = nullptr;
};

// A control array: members share a name and one click routine that gets the member's Index.
template <class C>
class ControlArray {
 public:
  explicit ControlArray(std::string name = "") : name_(std::move(name)) {}

  C& operator()(int index) { return At(index); }
  C& operator[](int index) { return At(index); }
  const C& operator()(int index) const { return const_cast<ControlArray*>(this)->At(index); }

  bool Exists(int index) const {
    return index >= lo_ && index - lo_ < static_cast<int>(items_.size()) && items_[index - lo_] != nullptr;
  }
  int LBound() const { return lo_; }
  int UBound() const { return lo_ + static_cast<int>(items_.size()) - 1; }
  int Count() const {
    int n = 0;
    for (auto& p : items_) n += p != nullptr;
    return n;
  }
  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  // One click routine for every member, given the member's Index.
  void OnClick(std::function<void(int)> f) {
    click_ = std::move(f);
    for (auto& p : items_)
      if (p) Bind(*p);
  }

  template <class F>
  void ForEach(F f) {
    for (auto& p : items_)
      if (p) f(*p);
  }

  C& Create(int index) {
    if (items_.empty()) lo_ = index;
    if (index < lo_) {
      std::vector<std::unique_ptr<C>> grown(static_cast<size_t>(lo_ - index));
      for (auto& p : items_) grown.push_back(std::move(p));
      items_ = std::move(grown);
      lo_ = index;
    }
    if (index - lo_ >= static_cast<int>(items_.size())) items_.resize(static_cast<size_t>(index - lo_ + 1));
    auto& slot = items_[static_cast<size_t>(index - lo_)];
    if (!slot) {
      slot = std::make_unique<C>();
      slot->Index = index;
      Bind(*slot);
    }
    return *slot;
  }

 private:
  C& At(int index) {
    if (!Exists(index)) throw std::out_of_range("control array " + name_ + ": no member " + std::to_string(index));
    return *items_[static_cast<size_t>(index - lo_)];
  }
  void Bind(C& c) {
    if (click_) {
      int i = c.Index;
      auto f = click_;
      c.Click = [f, i] { f(i); };
    }
  }
  std::string name_;
  int lo_ = 0;
  std::vector<std::unique_ptr<C>> items_;
  std::function<void(int)> click_;
};

// A picture box: a container that shows a picture at its own size, can be drawn into (its persistent image)
// and can be captured.
class PictureBox : public Control, public Container {
 public:
  Prop<std::string> Picture{this};   // artwork by name, drawn at its own size from the top-left corner
  Prop<Colour> BackColor{this, kPaletteButtonFace};
  Prop<int> BorderStyle{this, 1};     // 0 none, 1 fixed single
  Prop<int> Appearance{this, 1};      // 0 flat, 1 3D
  Prop<bool> AutoRedraw{this, false};
  Prop<bool> AutoSize{this, false};
  forms::Font Font{this};

  bool Heavyweight() const override { return true; }
  forms::Font* GetFont() override { return &Font; }
  float InnerWidth() const override;
  float InnerHeight() const override;

  // A picture held in memory, shown like Picture (it wins over the named artwork).
  void SetPicture(const forms::Picture& pic);
  const forms::Picture& LoadedPicture() const { return loaded_; }

  // Drawing into the persistent image.
  void Cls();
  void PaintPicture(const forms::Picture& pic, float x, float y, float width = -1, float height = -1);
  void DrawLine(float x1, float y1, float x2, float y2, Colour color, bool box = false, bool filled = false);
  // The persistent image: background, picture and what was drawn, at the box's inner size.
  forms::Picture Image();

  PictureBox& OnClick(std::function<void()> f) {
    Click = std::move(f);
    return *this;
  }

  void PaintSurface(QPainter& p) override;
  void SurfaceClicked() override { DoClick(); }

 protected:
  void CreateWidget() override;
  void Sync() override;
  void DetachWidget() override;
  void BackgroundPictures(std::vector<PictureUse>& uses) const override;

 private:
  // Where the named picture goes when nothing else is shown: at its own size from the corner.
  QRect PicturePlace() const;
  void EnsureCanvas();
  forms::Picture loaded_;
  std::unique_ptr<QImage> canvas_;  // the persistent image
};

// A frame: a container with a border and a caption.
class Frame : public Control, public Container {
 public:
  Prop<std::string> Caption{this};
  Prop<Colour> BackColor{this, kPaletteButtonFace};
  Prop<Colour> ForeColor{this, kPaletteButtonText};
  Prop<int> BorderStyle{this, 1};
  forms::Font Font{this};

  bool Heavyweight() const override { return true; }
  forms::Font* GetFont() override { return &Font; }
  float InnerWidth() const override { return Width; }
  float InnerHeight() const override { return Height; }
  void PaintSurface(QPainter& p) override;
  void SurfaceClicked() override { DoClick(); }

 protected:
  void CreateWidget() override;
  void Sync() override;
  void DetachWidget() override;
};

}  // namespace forms
