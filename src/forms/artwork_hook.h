#pragma once
// Where pictures named by a window design come from. The layer knows pictures only by name; the artwork
// engine installs itself here and draws each one at the size asked for.

#include <QPixmap>
#include <QSize>
#include <functional>
#include <string>

namespace forms {

struct ArtProvider {
  // Draws the named picture at a size in device pixels.
  std::function<QPixmap(const std::string& name, QSize pixels)> render;
  // The picture's own size in twips, for controls that do not stretch it (empty when it has none).
  std::function<QSizeF(const std::string& name)> naturalSize;
};

void SetArtProvider(ArtProvider provider);
QPixmap RenderArt(const std::string& name, QSize pixels);
QSizeF ArtNaturalSize(const std::string& name);

}  // namespace forms
