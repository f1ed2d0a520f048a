#pragma once
// A picture held in memory: what a capture gives, what a picture box keeps as its persistent image, what
// the printer prints and what is saved to or loaded from a bitmap file.

#include <QImage>
#include <string>

namespace forms {

class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image) : image_(std::move(image)) {}

  bool IsEmpty() const { return image_.isNull(); }
  int PixelWidth() const { return image_.width(); }
  int PixelHeight() const { return image_.height(); }
  // The picture's own size in twips (15 twips a pixel).
  float WidthTwips() const;
  float HeightTwips() const;

  const QImage& Image() const { return image_; }

  // Writes the picture as a bitmap file, whole or not at all.
  bool Save(const std::string& path) const;
  // Reads a picture file; an empty picture when it cannot be read.
  static Picture Load(const std::string& path);

 private:
  QImage image_;
};

}  // namespace forms
