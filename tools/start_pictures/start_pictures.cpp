// Draws the start window's pictures as the program draws them and stores them in a file, for the program to
// show on its first paint (see assets/stored_pictures.h). Usage: orvik-start-pictures <file>
// Runs while the program is built, without a screen.

#include <QSaveFile>
#include <cstdio>

#include "app/welcome.h"
#include "assets/artwork.h"
#include "assets/stored_pictures.h"
#include "forms/application.h"
#include "forms/form.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  forms::Application app(argc, argv);
  assets::Install();
  const QByteArray stored = assets::StorePictures(assets::Requests(forms::DesignPictureRequests(Welcome, 1)));
  QSaveFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || file.write(stored) != stored.size() || !file.flush() || !file.commit()) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
