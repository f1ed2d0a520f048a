#pragma once
// The artwork: every picture a window design names is drawn by code, from its name and the size asked
// for, and cached by name and size. A family of like pictures (the 75 big numbers, the lamps) is one
// routine registered under a prefix and given the rest of the name as its parameter.
//
// Pictures register themselves when the program starts:
//   static const bool kArt = assets::Register("welcome.exit", {4890, 900}, [](QPainter& p, const QRectF& r) {...});
//
// A drawing routine may run on any thread: pictures are drawn on a pool of threads, many at once, each into an
// image of its own. The rectangle it gets is in the painter's pixels; on a high-density screen the painter
// is scaled so that the picture is drawn at the screen's full resolution.

#include <QPainter>
#include <QPixmap>
#include <QSizeF>
#include <QRectF>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "forms/artwork_hook.h"

namespace assets {

using Draw = std::function<void(QPainter& p, const QRectF& r)>;
using FamilyDraw = std::function<void(QPainter& p, const QRectF& r, const std::string& param)>;

// A single picture; `natural` is its own size in twips (the size of the control it was made for).
bool Register(const std::string& name, QSizeF natural, Draw draw);
// A family: every name that starts with `prefix` and whose rest `accepts` takes.
bool RegisterFamily(const std::string& prefix, QSizeF natural, std::function<bool(const std::string&)> accepts,
                    FamilyDraw draw);

// The picture of a window's control: "<window>.<control>" ("CustomGame.blue7", "CustomGame.greyout/3").
inline bool RegisterControl(const std::string& window, const std::string& control, QSizeF natural, Draw draw) {
  return Register(window + "." + control, natural, std::move(draw));
}

// A picture that is another one, drawn afresh at the size asked for: a part two windows show alike.
bool RegisterSameAs(const std::string& name, const std::string& original, QSizeF natural);

bool Has(const std::string& name);
QSizeF NaturalSize(const std::string& name);
// The picture at a size in pixels; a name without artwork gives a marked placeholder. Asked for while another
// picture is being drawn, it comes at the resolution that picture is drawn at.
QPixmap Render(const std::string& name, QSize pixels);
QImage RenderImage(const std::string& name, QSize pixels);
// The picture at a size in device pixels for a screen of `dpr` device pixels a pixel: drawn at its size in
// pixels (pixels / dpr) on a painter scaled by dpr, and marked with that ratio.
QPixmap Render(const std::string& name, QSize pixels, qreal dpr);
QImage RenderImage(const std::string& name, QSize pixels, qreal dpr);

// A picture wanted at a size in device pixels, for a screen of `dpr` device pixels a pixel.
struct Request {
  std::string name;
  QSize pixels;
  qreal dpr = 1;
};
// The pictures a window wants, as the artwork's requests.
std::vector<Request> Requests(const std::vector<forms::ArtRequest>& wanted);
// Draws every picture of the list that is not kept yet, on all cores at once, and keeps them; returns when all
// are drawn.
void Prepare(const std::vector<Request>& pictures);
// Keeps a picture drawn beforehand as the one drawn for its key, in place of any kept before.
void Keep(const Request& key, const QImage& image);
// The picture if it is kept at exactly this size, else a null pixmap; never draws.
QPixmap Kept(const std::string& name, QSize pixels, qreal dpr);
// What stands in for each picture while a window is being resized: the one kept at the nearest size, scaled
// to the size asked for (all at once, on all cores); a null pixmap where none is kept. Not kept themselves.
std::vector<QPixmap> StandIns(const std::vector<Request>& pictures);

// Draws pictures ahead of need, in the background: on the pool, on at most `threads` threads (0: on all cores),
// below anything a window waits for, while the GUI thread goes on. Each is kept as it arrives; a window that
// wants one still on its way waits for it rather than drawing it again. For the pictures a window is about to
// show: the start window's while it is made and mapped, the two callers' while it waits for the host's choice.
void DrawAhead(const std::vector<Request>& pictures, int threads = 0);
// Stops drawing ahead: what has not been drawn is dropped, and nothing drawn before the stop is kept. Returns once
// nothing is being drawn ahead. Done by itself when the application quits and when the cache is cleared.
void StopDrawingAhead();
// True while pictures wait to be drawn ahead or are being drawn.
bool DrawingAhead();

// A backdrop picture of a window and its place on that window, in twips.
struct Backdrop {
  std::string name;
  QRectF place;
};

// Draws into `r` what a window's backdrops show at `place` (twips) on that window, the first backdrop lowest,
// each as the window draws it. A picture that stands in a box with a plain ground of its own draws this under
// itself, so that what it leaves clear (the corners round a rounded panel) shows the window around the box.
void DrawBackdrops(QPainter& p, const QRectF& r, const QRectF& place, std::initializer_list<Backdrop> backdrops);

// Forgets every drawn picture, so that the next use draws afresh (and stops drawing ahead).
void ClearCache();
// The bytes the kept pictures take, and the most they may take: 64 MiB, or four screenfuls of the largest
// screen where that is more.
qint64 CacheBytes();
qint64 CacheBudget();

// Every single picture registered (families not expanded).
std::vector<std::string> RegisteredNames();

// Connects the artwork to the window layer. Called once at start.
void Install();

}  // namespace assets
