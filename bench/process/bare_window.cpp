// A bare Qt Widgets window, for scale: what any Qt program takes to start and paint a window. Its inside is
// the size given (width, height in pixels) and filled with one colour; it runs until it is ended.

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 40, 120));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  BareWindow w;
  w.setFixedSize(args.size() > 2 ? args[1].toInt() : 640, args.size() > 2 ? args[2].toInt() : 480);
  w.show();
  return QApplication::exec();
}
