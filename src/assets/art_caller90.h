#pragma once
// What the 90-ball pictures share: the board's row colours, number tiles and the three-by-nine ticket. Places
// in twips of a picture's own size are kit::At's.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "bingo/tickets90.h"

namespace assets::art90 {

// The colour of a board row (0 to 5): green, red, blue, violet, amber, turquoise.
QColor RowColor(int row);

// A tile in a colour with a title across its top and big white words or figures below.
void NumberTile(QPainter& p, const QRectF& r, const QColor& base, const QString& title, const QString& value,
                bool figures);

// A small rounded tile with white figures outlined in a colour, for counts and seconds.
void FigureTile(QPainter& p, const QRectF& r, const QColor& ground, const QString& figures, const QColor& outline);

// Bevelled tiles of two blues, in a chequer, filling the box.
void Tiles(QPainter& p, const QRectF& r, qreal tile, const QColor& a, const QColor& b);

// Blue tiles with a darker panel down the left edge, `panelWidth` twips of the picture's own width wide,
// edged in gold; returns the panel.
QRectF TilesWithSidePanel(QPainter& p, const QRectF& r, QSizeF natural, qreal tile, qreal panelWidth);

// A blue bar with words in white, for the game-type banners.
void BlueBanner(QPainter& p, const QRectF& r, const QString& words, const QColor& border);

// How a ticket looks.
struct TicketLook {
  QColor frame;   // the frame and the lines between cells
  QColor cell;    // a cell holding a number (or every cell of an empty ticket)
  QColor blank;   // a blank cell
  QColor ink;     // the numbers
  QColor dab;     // the dabs on marked rows
};

// A ticket of three rows of nine cells in `box`. With numbers, blanks are drawn as blanks and numbers in
// their cells; without, every cell is an empty cell. Rows whose bit is set in `markedRows` (bit 0 the top
// row) have their numbers dabbed.
void Ticket(QPainter& p, const QRectF& box, const bingo::Ticket* numbers, const TicketLook& look,
            unsigned markedRows = 0);

}  // namespace assets::art90
