#pragma once
// Drawing pictures on Qt's thread pool: many at once while the GUI thread waits for them, or ahead of need in
// the background. Each picture is drawn into an image of its own; pixmaps are made on the GUI thread only.
// Private to the artwork.

#include <QImage>
#include <functional>
#include <vector>

#include "assets/picture_cache.h"

namespace assets::pool {

// Draws a picture on the calling thread (the artwork's own drawing, by name).
QImage DrawImage(const std::string& name, QSize pixels, qreal dpr);

// A picture to draw, or, when `source` is given, a picture drawn at another size to scale to this one.
struct Job {
  PictureKey key;
  QImage source;
  QImage image;
  bool drawHere = false;  // drawn on the GUI thread after all
  bool ahead = false;     // on its way ahead: waited for, not drawn again
};

// Draws the jobs on the pool, many at once, and returns when all are done. A picture already on its way ahead
// (waiting or being drawn) is not drawn a second time: it goes first among those waiting and is waited for.
// The few pictures that ask for a kept picture while they draw are drawn again on the calling thread.
void DrawAll(std::vector<Job>& jobs);

// True on a thread of the pool while it draws a picture.
bool OnPoolThread();
// The routine drawing on this pool thread asked for a kept picture: its drawing is of no use.
void AskedForKept();

// Draws the pictures in the background, one at a time on each of at most `threads` threads of the pool (0: as
// many as it has) and below anything a window waits for, and hands each one drawn to `arrived`, on the GUI thread.
void DrawAhead(const std::vector<PictureKey>& pictures, std::function<void(const PictureKey&, QImage)> arrived,
               int threads = 0);
// Drops what has not been drawn, waits until nothing is being drawn ahead, and drops what was drawn but not yet
// handed over. Done when the program ends and when the kept pictures are forgotten.
void StopDrawingAhead();
// True while pictures wait to be drawn ahead or are being drawn.
bool DrawingAhead();

}  // namespace assets::pool
