#pragma once
// What the small dialogs' pictures share: the titled blue ground, the panes under their words, their glossy
// buttons and colours.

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

// Registers "<window>.background" at the dialog's client size; `draw` paints in the design's pixels.
bool Background(const std::string& window, DialogSize size, std::function<void(QPainter&, const QRectF&)> draw);
// Registers the picture of a dialog's button at its design place and size (twips): a glossy face over the
// whole control with its word, at most `textFraction` of the face's height.
bool ButtonPicture(const std::string& name, DialogSize window, double left, double top, double width, double height,
                   const QColor& base, const QString& word, qreal textFraction = 0.5);
// The dialogs' ground: the program's blue grid under a title band `bandHeight` pixels high.
void TitledGround(QPainter& p, const QRectF& r, qreal bandHeight, const QString& title);
// A darker pane under white text.
void TextPane(QPainter& p, const QRectF& box);
// The five balls of B I N G O in a row across the box.
void BingoBalls(QPainter& p, const QRectF& box);

}  // namespace assets::dialog_art
