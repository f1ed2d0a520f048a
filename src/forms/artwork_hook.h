#pragma once
// Where pictures named by a window design come from. The layer knows pictures only by name; the artwork
// engine installs itself here and draws each one at the size asked for. Sizes are in device pixels, for a
// screen of `dpr` device pixels a pixel.

#include <QPixmap>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

namespace forms {

// A picture wanted at a size in device pixels.
struct ArtRequest {
  std::string name;
  QSize pixels;
  qreal dpr = 1;
};

struct ArtProvider {
  // The named picture at a size, drawn now unless it is kept.
  std::function<QPixmap(const std::string& name, QSize pixels, qreal dpr)> render;
  // The picture if it is kept at exactly that size, else a null pixmap.
  std::function<QPixmap(const std::string& name, QSize pixels, qreal dpr)> kept;
  // For each picture, the one kept at the nearest size scaled to the size asked for, else a null pixmap.
  std::function<std::vector<QPixmap>(const std::vector<ArtRequest>& pictures)> standIns;
  // Draws every picture of the list that is not kept yet, all at once, and keeps them.
  std::function<void(const std::vector<ArtRequest>& pictures)> prepare;
  // Draws the pictures of the list in the background, on at most `threads` threads (0: all cores), and keeps
  // them as they arrive.
  std::function<void(const std::vector<ArtRequest>& pictures, int threads)> drawAhead;
  // The picture's own size in twips, for controls that do not stretch it (empty when it has none).
  std::function<QSizeF(const std::string& name)> naturalSize;
};

void SetArtProvider(ArtProvider provider);
QPixmap RenderArt(const std::string& name, QSize pixels, qreal dpr = 1);
QPixmap KeptArt(const std::string& name, QSize pixels, qreal dpr);
std::vector<QPixmap> StandInArt(const std::vector<ArtRequest>& pictures);
void PrepareArt(const std::vector<ArtRequest>& pictures);
void DrawArtAhead(const std::vector<ArtRequest>& pictures, int threads = 0);
QSizeF ArtNaturalSize(const std::string& name);

}  // namespace forms
