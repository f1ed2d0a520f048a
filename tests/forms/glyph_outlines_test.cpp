// Text taken as a shape (filled and outlined as a path, as the big figures are drawn) and text too large for the
// glyph cache (drawn as a path by Qt itself) come out the same whatever the thread wrote before: in particular
// after glyphs of the same face written at a fraction of a pixel, which leave that fraction behind on the face.

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <functional>
#include <memory>

namespace {

QFont Face(int px) {
  QFont f("Liberation Sans");
  f.setPixelSize(px);
  f.setBold(true);
  return f;
}

QImage Canvas() {
  QImage img(QSize(520, 260), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// The figures filled as a shape, as an outline of the font's glyphs.
QImage Shape(int px) {
  QImage img = Canvas();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.addText(QPointF(4, 200), Face(px), "5 Past 47");
  p.fillPath(path, Qt::black);
  return img;
}

// The same words written as text, at a size the glyph cache does not take: Qt draws them as a path.
QImage LargeText(int px) {
  QImage img = Canvas();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(Face(px));
  p.setPen(Qt::black);
  p.drawText(QPointF(4, 200), "5 Past 47");
  return img;
}

// Writes the words glyph by glyph at fractions of a pixel, at the size given, so that the last glyph drawn from
// the face stands at the fraction given.
void WriteAtFraction(int px, qreal fraction) {
  QImage img = Canvas();
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(Face(px));
  p.setPen(Qt::black);
  qreal x = 3;
  for (QChar c : QString("5 Past 47")) {
    p.drawText(QPointF(x + fraction, 60), QString(c));
    x += 11.37;
  }
}

TEST(GlyphOutlinesTest, TextTakenAsAShapeIsTheSameAfterGlyphsWrittenAtAFractionOfAPixel) {
  struct Case {
    const char* what;
    std::function<QImage(int)> draw;
    int px;
  };
  const Case cases[] = {
      {"a shape of small text", Shape, 17},
      {"a shape of middling text", Shape, 40},
      {"a shape at the size the big figures are shaped at", Shape, 100},
      {"text too large for the glyph cache", LargeText, 100},
  };
  for (const Case& c : cases) {
    // Drawn once, on a thread that has drawn nothing before; then again once text of the same face has been
    // written at a fraction of a pixel, at the shape's own size and at another.
    for (int written : {17, 40}) {
      for (qreal fraction : {0.1, 0.3, 0.55, 0.8}) {
        QImage first, again;
        std::unique_ptr<QThread> thread(QThread::create([&] {
          first = c.draw(c.px);
          WriteAtFraction(written, fraction);
          again = c.draw(c.px);
        }));
        thread->start();
        thread->wait();
        EXPECT_EQ(again, first) << c.what << " at " << c.px << " px, after text at " << written << " px written "
                                << fraction << " of a pixel along";
      }
    }
  }
}

}  // namespace
