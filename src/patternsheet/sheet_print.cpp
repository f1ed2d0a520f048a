// Printing the pattern sheet. The print run carries what the sheet shows onto the print-size twins and
// overlays, strips the window to its print boxes, assembles them on the page box and draws that off-screen
// into a picture, which goes to the printer fitted to its page. The window is then put back exactly as it
// was: a failed print leaves nothing changed, and a sheet that printed is closed.

#include <algorithm>
#include <cmath>
#include <vector>

#include "patternsheet/printpattern.h"

namespace patternsheet {

using bingo::CellSet;

// ---- Carrying the sheet onto its print twins -----------------------------------------------------------

void PrintPattern::ShowBigGREYBlocks() {
  // A one-way merge: an overlay shown on the sheet shows its twin; none is hidden here.
  for (int slot = 1; slot <= kSlots; ++slot)
    for (int k = 1; k <= bingo::kCells; ++k)
      if (SlotOverlay(slot, k).Visible) PrintOverlay(slot, k).Visible = true;
}

void PrintPattern::ShowTheBigCards() {
  for (int i = 0; i < kCardsPerSlot; ++i)
    if (C5Small1(i).Visible) EBIGCard(i).Visible = true;
}

// ---- The print layout ---------------------------------------------------------------------------------------

void PrintPattern::PrintOutTheCards() {
  // The working controls out of sight.
  for (forms::Image* b : {&ShowB, &ShowI, &ShowN, &ShowG, &ShowO, &hideB, &HideI, &HideN, &HideG, &HideO})
    b->Visible = false;
  for (int i = 0; i <= 20; ++i) patternbanner(i).Visible = false;
  for (forms::Image* b : {&CustomPatternButton, &PrintCardsOut, &GenerateBingoCards, &blankbingocard, &ExitButton})
    b->Visible = false;
  ShowPattern(CellSet(), bingo::ColumnSet());
  // The game name stays off the page: it would lie over the first card's heading.
  GameNameLBL.Top = 0;
  GameNameLBL.Left = 3000;
  RemovePicture();
  // The window's size by the number of cards.
  SetWidth(10185);
  SetHeight(6345);
  const std::string count = CardNumTXT.Text;
  if (count == "6" || count == "5") {
    SetHeight(15750);
    SetWidth(9945);
  } else if (count == "4" || count == "3") {
    SetHeight(11235);
    SetWidth(9945);
  } else if (count == "2" || count == "1") {
    SetHeight(6075);
    SetWidth(9945);
  }
  for (int n = 1; n <= 6; ++n) LayoutMark(n).Visible = false;
  for (int n = 1; n <= 6; ++n) LayoutButton(n).Visible = false;
  GameList.Visible = false;
  CardList.Visible = false;
  for (forms::TextBox* t : {&BChoose, &IChoose, &NChoose, &GChoose, &OChoose}) t->Visible = false;
  ChooseGamePatternButton.Visible = false;
  CardNumTXT.Visible = false;
  for (int slot = 1; slot <= kSlots; ++slot)
    for (int i = 0; i < kCardsPerSlot; ++i) SlotPicture(slot, i).Visible = false;
}

void PrintPattern::PrintSheetNow() { PrintOutTheCards(); }

// ---- Assembling the page --------------------------------------------------------------------------------------

void PrintPattern::AssignToPic() {
  // The print boxes stand in the page box from the design on, in two columns and three rows.
  picBig.ForEach([](forms::PictureBox& box) { box.Visible = true; });
  // The page: two print-size cards across and three down, with room between them.
  Picture1.Left = 10;
  Picture1.Top = 10;
  Picture1.Width = A[0].Width * 2 + 400;
  Picture1.Height = A[0].Height * 3 + 1200;
  Picture2.Height = Picture1.Height;
  Picture2.Width = Picture1.Width;
  SetWidth(Picture1.Width);
  SetHeight(Picture1.Height);
}

void PrintPattern::Resize() {
  // Three rows that share the screen's height, halves rounded to the even twip. On a screen so tall that three
  // rows would run past the page box, they are held to the page, and a row is never less than a twip.
  const double rows = std::nearbyint(forms::ScreenHeight() / 3.0 - 500);
  const double page = (Picture1.Height - 240) / 3.0;
  const int a = static_cast<int>(std::clamp(rows, 1.0, std::max(1.0, std::floor(page))));
  const double r = a / static_cast<double>(picBig(1).Height);
  picBig.ForEach([a](forms::PictureBox& box) { box.Height = static_cast<float>(a); });
  for (int k = 0; k < kSlots; ++k) picBig(k).Top = static_cast<float>((k / 2) * (a + 120));
  ForEachTwin([a](forms::Image& twin) { twin.Height = static_cast<float>(a); });
  ForEachTwin([](forms::Image& twin) { twin.Stretch = true; });
  greyout.ForEach([a, r](forms::Image& g) {
    const int row = (g.Index % 25) % 5;
    g.Height = static_cast<float>(r * g.Height);
    g.Top = static_cast<float>(a / 6.0 * (row + 1) + 50);
  });
}

// ---- The window as it stands, to put it back ----------------------------------------------------------------

struct PrintPattern::Snapshot {
  struct Place {
    float left, top, width, height;
    bool visible;
    bool stretch;
  };
  std::vector<Place> controls;  // in the order of Controls()
  float clientWidth, clientHeight;
  std::string picture, keptPicture;
  forms::Colour backColor;
};

PrintPattern::Snapshot PrintPattern::TakeSnapshot() {
  Snapshot s{{}, ScaleWidth(), ScaleHeight(), Picture, KeptPicture, BackColor};
  for (forms::Control* c : Controls()) {
    auto* image = dynamic_cast<forms::Image*>(c);
    s.controls.push_back({c->Left, c->Top, c->Width, c->Height, c->Visible, image != nullptr && image->Stretch});
  }
  return s;
}

void PrintPattern::Restore(const Snapshot& s) {
  const auto& controls = Controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    forms::Control& c = *controls[i];
    const Snapshot::Place& p = s.controls[i];
    c.Move(p.left, p.top, p.width, p.height);
    c.Visible = p.visible;
    if (auto* image = dynamic_cast<forms::Image*>(&c)) image->Stretch = p.stretch;
  }
  ResizeClient(s.clientWidth, s.clientHeight);
  Picture = s.picture;
  KeptPicture = s.keptPicture;
  BackColor = s.backColor;
}

// ---- The print run --------------------------------------------------------------------------------------------

forms::Picture PrintPattern::PrintedPage() {
  const Snapshot before = TakeSnapshot();
  // A twin for every prepared picture shown, and no other.
  ForEachTwin([](forms::Image& twin) { twin.Visible = false; });
  for (int slot = 1; slot <= kSlots; ++slot)
    for (int i = 0; i < kCardsPerSlot; ++i)
      if (SlotPicture(slot, i).Visible) PrintTwin(slot, i).Visible = true;
  ShowBigGREYBlocks();
  ShowTheBigCards();
  PrintOutTheCards();
  AssignToPic();
  Picture1.Visible = true;
  Resize();
  // The page box drawn off-screen, at its own size.
  const forms::Picture page = forms::Capture(Picture1);
  Restore(before);
  return page;
}

void PrintPattern::PrintCardsOut_Click() {
  // The page fitted into the printer's printable area, keeping its proportions, as a print job of its own.
  // With no printer or a failed job the host has been told and the sheet stays as it is; a sheet that
  // printed is done with.
  if (forms::PrinterObject::PrintFitted(PrintedPage())) Unload();
}

void PrintPattern::PrintPic() {
  // The scratch box's own picture at its own size near the corner of the page, and a box from one inch in to
  // the scratch box's inner size.
  const forms::Picture& pic = Picture2.LoadedPicture();
  if (!pic.IsEmpty()) forms::Printer.PaintPicture(pic, 100, 100);
  forms::Printer.Line(1440, 1440, Picture2.InnerWidth(), Picture2.InnerHeight(), forms::kBlack, /*box=*/true);
  forms::Printer.EndDoc();
}

}  // namespace patternsheet
