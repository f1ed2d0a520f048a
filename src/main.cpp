// Orvik Bingo Caller: starts on the start window and runs until no window is loaded.

#include <QIcon>
#include <string_view>

#include "app/welcome.h"
#include "caller75/bingo1.h"
#include "caller90/bingo90.h"
#include "assets/artwork.h"
#include "assets/stored_pictures.h"
#include "bingo/left_files.h"
#include "forms/application.h"
#include "forms/services.h"

// The start window's pictures as the build drew them, stored in the program.
extern "C" const char orvik_stored_start_pictures[];
extern "C" const char orvik_stored_start_pictures_end[];

namespace {

std::string_view StoredStartPictures() {
  return {orvik_stored_start_pictures,
          static_cast<size_t>(orvik_stored_start_pictures_end - orvik_stored_start_pictures)};
}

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
  // The start window shows the pictures the build drew for it, so nothing on it needs the fonts before its first
  // paint. Without them (a screen of another pixel ratio keeps none either), its pictures are drawn from its design
  // while its window is made and mapped, and the fonts are set up ahead for that while the application object is
  // made. Either way the first paint waits for what is missing, and everything else until the host sees it.
  const std::vector<assets::StoredPicture> built = assets::ReadStoredPictures(StoredStartPictures());
  if (built.empty()) forms::SetUpFontsAhead();
  forms::Application app(argc, argv);
  assets::Install();
  const std::vector<forms::ArtRequest> design = forms::DesignPictureRequests(Welcome, app.devicePixelRatio());
  const bool stored = assets::KeepStoredPictures(built, assets::Requests(design)) > 0;
  forms::DrawPicturesAheadOf(design);
  Welcome->Show();
  forms::AfterFirstPaint(*Welcome, [stored, built] {
    // The stored pictures are drawn again as this machine draws them: where any comes out otherwise (other
    // fonts or font settings than the build's), the window shows the new one.
    if (stored && assets::RedrawStoredPictures(built) && Welcome.Loaded()) forms::PaintAgain(*Welcome);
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
