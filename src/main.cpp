// Orvik Bingo Caller: starts on the start window and runs until no window is loaded.

#include <QIcon>

#include "app/welcome.h"
#include "caller75/bingo1.h"
#include "caller90/bingo90.h"
#include "assets/artwork.h"
#include "bingo/left_files.h"
#include "forms/application.h"

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  assets::Install();
  bingo::RemoveLeftTemporaryFiles();
  QIcon icon;
  for (int s : {16, 32, 48, 64, 128}) icon.addPixmap(assets::Render("app.icon", QSize(s, s)));
  QApplication::setWindowIcon(icon);
  Welcome->Show();
  // While the host makes a choice on the start window, both callers' pictures are drawn ahead, so that the
  // one chosen opens at once.
  forms::DrawPicturesAheadOnceShown(*Welcome, {&bingo1, &Bingo90});
  int rc = QApplication::exec();
  forms::DestroyAllForms();
  return rc;
}
