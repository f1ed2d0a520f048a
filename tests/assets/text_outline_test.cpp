// Text taken as a shape, and text written at a size Qt draws as a path, come out as a thread that has drawn nothing
// before draws them with Qt's own calls, and stay so after the thread has written glyphs of the same face at
// fractions of a pixel (which leave that fraction behind on the face Qt keeps for the thread).

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <functional>
#include <memory>

#include "assets/kit.h"
#include "assets/text_outline.h"

namespace {

using assets::kit::Sans;
using assets::kit::Serif;

QImage Canvas(qreal dpr = 1) {
  QImage img(QSize(520, 260) * dpr, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  return img;
}

// Writes text glyph by glyph at fractions of a pixel, in the faces the cases use, at the size given, so that the
// last glyph drawn from each face stands at the fraction given.
void WriteAtFraction(int px, qreal fraction) {
  QImage img = Canvas();
  QPainter p(&img);
  for (const QFont& font : {Sans(px, true), Sans(px, false), Serif(px, true)}) {
    p.setFont(font);
    qreal x = 3;
    for (QChar c : QString("5 Past 47 Wg")) {
      p.drawText(QPointF(x + fraction, 60), QString(c));
      x += 11.37;
    }
  }
}

struct Drawing {
  const char* what;
  std::function<QImage()> ours;    // as the artwork draws it
  std::function<QImage()> plain;   // the same with Qt's own call
};

QImage Filled(const QPainterPath& path) {
  QImage img = Canvas();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(path, Qt::black);
  return img;
}

Drawing Shape(const char* what, QFont font, QString text, QPointF at) {
  return {what,
          [=] {
            QPainterPath path;
            assets::kit::AddTextOutline(path, at, font, text);
            return Filled(path);
          },
          [=] {
            QPainterPath path;
            path.addText(at, font, text);
            return Filled(path);
          }};
}

// Text written in a box, on a picture of the ratio given, through a painter moved and scaled as given.
Drawing Written(const char* what, QFont font, QString text, QRectF box, int align, qreal dpr = 1, qreal scale = 1) {
  auto draw = [=](bool ours) {
    QImage img = Canvas(dpr);
    QPainter p(&img);
    p.translate(0.3, 0.45);
    p.scale(scale, scale);
    p.setFont(font);
    p.setPen(QColor(20, 40, 200));
    if (ours) assets::kit::WriteText(p, box, align, text);
    else p.drawText(box, align, text);
    return img;
  };
  return {what, [=] { return draw(true); }, [=] { return draw(false); }};
}

TEST(TextOutlineTest, TextComesOutAsAFreshThreadDrawsItWhateverTheThreadWroteBefore) {
  const Drawing cases[] = {
      Shape("a shape of small text", Sans(17, true), "5 Past 47", {4, 200}),
      Shape("a shape of middling text at a fraction of a pixel", Sans(40, true), "5 Past 47", {4.7, 200.9}),
      Shape("a shape at the size the big figures are shaped at", Sans(100, true), "B 12", {4, 150}),
      Shape("a shape of a face without bold", Sans(100, false), "Wg 90", {4, 150}),
      Shape("a shape in the serif face", Serif(100, true), "Last Number", {4, 150}),
      Written("small text, from the glyph cache", Sans(17, true), "5 Past 47", {10, 10, 300, 100}, Qt::AlignCenter),
      Written("text too large for the glyph cache", Sans(100, true), "B 12", {10, 10, 500, 240}, Qt::AlignCenter),
      Written("two large lines, left and centred", Serif(70, true), "None\nYet", {0.5, 0.25, 480, 250},
              Qt::AlignLeft | Qt::AlignVCenter),
      Written("large lines at the right and bottom", Sans(66, false), "Wild\nNumber 7", {3, 3, 500, 250},
              Qt::AlignRight | Qt::AlignBottom),
      Written("large text running out of its box, clipped", Sans(90, true), "5 Past 47", {20, 20, 260, 120},
              Qt::AlignCenter),
      Written("text large only on a screen of twice the density", Sans(40, true), "75", {10, 10, 200, 100},
              Qt::AlignCenter, 2),
      Written("text large only through the painter's scale", Sans(40, true), "Bingo", {10, 10, 200, 100},
              Qt::AlignCenter, 1, 2.1),
  };
  for (const Drawing& c : cases) {
    QImage plain;
    std::unique_ptr<QThread> fresh(QThread::create([&] { plain = c.plain(); }));
    fresh->start();
    fresh->wait();
    // Something drawn at all: a case that draws nothing would pass whatever the outlines did.
    ASSERT_NE(plain, Canvas(plain.devicePixelRatio())) << c.what;
    for (int written : {17, 40, 100}) {
      for (qreal fraction : {0.1, 0.3, 0.55, 0.8}) {
        QImage first, again;
        std::unique_ptr<QThread> thread(QThread::create([&] {
          first = c.ours();
          WriteAtFraction(written, fraction);
          again = c.ours();
        }));
        thread->start();
        thread->wait();
        EXPECT_EQ(first, plain) << c.what << ": not as Qt draws it on a thread that drew nothing before";
        EXPECT_EQ(again, plain) << c.what << ", after text at " << written << " px written " << fraction
                                << " of a pixel along";
      }
    }
  }
}

}  // namespace
