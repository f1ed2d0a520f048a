#pragma once
// What the pictures of the small windows share: a background drawn at the window's client size, button faces
// that fill their whole control, the title band over the blue grid, the dark pane under white text and the
// five BINGO balls.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>
#include <string>

#include "assets/dialog_sizes.h"

namespace assets::dialog_art {

inline const QColor kGold(255, 215, 40);
inline const QColor kGreen(0, 150, 60), kOrange(225, 120, 0), kRed(200, 30, 40), kBlue(25, 95, 200);

// The client area in pixels of the design.
QSizeF DesignPixels(DialogSize size);
// Registers "<window>.background" at the dialog's client size; `draw` paints in the design's pixels.
bool Background(const std::string& window, DialogSize size, std::function<void(QPainter&, const QRectF&)> draw);
// Registers a picture of a control at its design place and size (twips). Some controls reach past the bottom
// or right edge of their window's client area; their picture is drawn in the part that shows, the rest clear.
bool Shown(const std::string& name, DialogSize window, double left, double top, double width, double height,
           std::function<void(QPainter&, const QRectF&)> draw);
// A glossy button with its word filling the whole of its control; the word is at most `textFraction` of the
// face's height.
void Face(QPainter& p, const QRectF& r, const QColor& base, const QString& word, qreal textFraction);
// Registers the picture of a window's button at its design place and size (twips): the face and its word.
bool ButtonPicture(const std::string& name, DialogSize window, double left, double top, double width, double height,
                   const QColor& base, const QString& word, qreal textFraction = 0.5);
// The title band across the top of a window: dark, fading down, with the words in gold.
void TitleBand(QPainter& p, const QRectF& band, const QString& title);
// The windows' ground: the program's blue grid under a title band `bandHeight` pixels high.
void TitledGround(QPainter& p, const QRectF& r, qreal bandHeight, const QString& title);
// A darker pane under white text, so that the words read well over the lighter middle of the grid.
void TextPane(QPainter& p, const QRectF& box);
// The five balls of B I N G O in a row across the box.
void BingoBalls(QPainter& p, const QRectF& box);

}  // namespace assets::dialog_art
