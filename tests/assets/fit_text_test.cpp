// Text fitted to a box: the size found from a few measurements is the one a search by halves, measuring every
// size it tries, settles on, for every face the pictures use, one line or several, with and without a top size.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "assets/kit.h"

namespace {

// The search by halves, measuring each whole size it tries: the size pictures have always been drawn at.
int SizeBySearch(const QSizeF& box, const QString& text, const QFont& face, qreal maxPx) {
  const QStringList lines = text.split('\n');
  QFont f = face;
  qreal hi = maxPx > 0 ? maxPx : box.height();
  qreal lo = 1;
  for (int iter = 0; iter < 12 && hi - lo > 0.5; ++iter) {
    const qreal mid = (lo + hi) / 2;
    f.setPixelSize(std::max(1, static_cast<int>(mid)));
    QFontMetricsF fm(f);
    qreal w = 0;
    for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
    if (w <= box.width() && fm.height() * lines.size() <= box.height()) lo = mid;
    else hi = mid;
  }
  return std::max(1, static_cast<int>(lo));
}

TEST(FitTextTest, TheSizeFoundIsTheSizeTheSearchByHalvesSettlesOn) {
  struct Case {
    QString text;
    QFont face;
    qreal maxPx;
  };
  const Case cases[] = {
      {"Welcome To Orvik Bingo Caller", assets::kit::Serif(60), 0},
      {"75 Ball Bingo", assets::kit::Sans(40), 0},
      {"15 numbers under each letter of B I N G O", assets::kit::Sans(16, false), 18.5},
      {"Exit", assets::kit::Sans(20), 0},
      {"N 42", assets::kit::Sans(20), 0},
      {"Call A\nNumber", assets::kit::Sans(20), 0},
      {"W", assets::kit::Sans(8, false), 3},
      {"iiii   .", assets::kit::Serif(12, false), 0},
  };
  for (const Case& c : cases) {
    // Boxes from barely anything to large, wide and tall, at fractional sizes as pictures scale them.
    for (qreal w = 2.5; w < 700; w = w * 1.37 + 1.3) {
      for (qreal h = 2.2; h < 220; h = h * 1.61 + 0.7) {
        const QSizeF box(w, h);
        ASSERT_EQ(assets::kit::FittingSize(box, c.text, c.face, c.maxPx), SizeBySearch(box, c.text, c.face, c.maxPx))
            << c.text.toStdString() << " in " << w << " x " << h << ", at most " << c.maxPx;
      }
    }
  }
}

}  // namespace
