#pragma once
// The artwork: every picture a window design names is drawn by code, from its name and the size asked
// for, and cached by name and size. A family of like pictures (the 75 big numbers, the lamps) is one
// routine registered under a prefix and given the rest of the name as its parameter.
//
// Pictures register themselves when the program starts:
//   static const bool kArt = assets::Register("welcome.exit", {4890, 900}, [](QPainter& p, const QRectF& r) {...});

#include <QPainter>
#include <QPixmap>
#include <QSizeF>
#include <QRectF>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace assets {

using Draw = std::function<void(QPainter& p, const QRectF& r)>;
using FamilyDraw = std::function<void(QPainter& p, const QRectF& r, const std::string& param)>;

// A single picture; `natural` is its own size in twips (the size of the control it was made for).
bool Register(const std::string& name, QSizeF natural, Draw draw);
// A family: every name that starts with `prefix` and whose rest `accepts` takes.
bool RegisterFamily(const std::string& prefix, QSizeF natural, std::function<bool(const std::string&)> accepts,
                    FamilyDraw draw);

// A picture that is another one drawn at this picture's size: the same part shown on two windows.
bool RegisterSameAs(const std::string& name, const std::string& original, QSizeF natural);

bool Has(const std::string& name);
QSizeF NaturalSize(const std::string& name);
// The picture at a size in pixels; a name without artwork gives a marked placeholder.
QPixmap Render(const std::string& name, QSize pixels);
QImage RenderImage(const std::string& name, QSize pixels);

// A backdrop picture of a window and its place on that window, in twips.
struct Backdrop {
  std::string name;
  QRectF place;
};

// Draws into `r` what a window's backdrops show at `place` (twips) on that window, the first backdrop lowest,
// each as the window draws it. A picture that stands in a box with a plain ground of its own draws this under
// itself, so that what it leaves clear (the corners round a rounded panel) shows the window around the box.
void DrawBackdrops(QPainter& p, const QRectF& r, const QRectF& place, std::initializer_list<Backdrop> backdrops);

// Forgets every drawn picture, so that the next use draws afresh.
void ClearCache();

// Every single picture registered (families not expanded).
std::vector<std::string> RegisteredNames();

// Connects the artwork to the window layer. Called once at start.
void Install();

}  // namespace assets
