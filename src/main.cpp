// Orvik Bingo Caller: starts on the start window and runs until no window is loaded.

#include <QIcon>

#include "app/welcome.h"
#include "caller75/bingo1.h"
#include "caller90/bingo90.h"
#include "assets/artwork.h"
#include "bingo/left_files.h"
#include "forms/application.h"
#include "forms/services.h"

namespace {

// The program's icon, drawn at the sizes the desktop shows it at.
void SetProgramIcon() {
  const int sizes[] = {16, 32, 48, 64, 128};
  std::vector<assets::Request> pictures;
  for (int s : sizes) pictures.push_back({"app.icon", QSize(s, s)});
  assets::Prepare(pictures);
  QIcon icon;
  for (int s : sizes) icon.addPixmap(assets::Render("app.icon", QSize(s, s)));
  QApplication::setWindowIcon(icon);
}

}  // namespace

int main(int argc, char** argv) {
  forms::SetUpFontsAhead();
  forms::Application app(argc, argv);
  assets::Install();
  // The fonts are set up while the application object is made, and the start window's pictures drawn from its
  // design while its window is made and mapped; its first paint waits for the rest. Everything else waits until
  // the host sees it.
  forms::DrawPicturesAheadOf(Welcome);
  Welcome->Show();
  forms::AfterFirstPaint(*Welcome, [] {
    // Saves run on this thread after the start window is up, so none is under way while this clears.
    bingo::RemoveLeftTemporaryFiles();
    forms::PrepareSound();
    SetProgramIcon();
    // While the host makes a choice, both callers' pictures are drawn ahead, so that the one chosen opens at once.
    forms::DrawPicturesAhead({&bingo1, &Bingo90});
  });
  int rc = QApplication::exec();
  forms::DestroyAllForms();
  return rc;
}
