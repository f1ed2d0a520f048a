// The pattern sheet as designed. Places are Left, Top and sizes Width x Height, in twips, of a client area of
// 14925 x 8430. Controls are listed front first: where two overlap, the one listed first is seen. A picture
// is named after its control, "PrintPattern.<control>" or "PrintPattern.<array>/<index>"; the prepared cards
// and their print-size twins are named after the card they show, "PrintPattern.card/<slot>/<index>", so that
// a twin shows the same card as the prepared picture it is printed for.

#include "patternsheet/printpattern.h"

forms::FormRef<patternsheet::PrintPattern> PrintPattern{"PrintPattern"};

namespace patternsheet {

namespace {

struct SlotPlace {
  float left, top;
};
constexpr SlotPlace kSlotPlaces[PrintPattern::kSlots] = {
    {3000, 2400}, {5880, 2400}, {3000, 5280}, {5880, 5280}, {8760, 2400}, {8760, 5280}};

// A prepared card picture and the grey overlays over its cells.
constexpr float kCardWidth = 2625, kCardHeight = 2745;
constexpr float kCellLeft[5] = {0, 525, 1050, 1575, 2100};
constexpr float kCellTop[5] = {480, 930, 1380, 1830, 2295};
constexpr float kOverlayWidth = 510, kOverlayHeight = 435;

// A print box and what it holds.
constexpr float kBoxWidth = 4815, kBoxHeight = 5055, kBoxPitchX = 5040, kBoxPitchY = 5160;
// The picture of the card that prepared picture i of a slot shows.
std::string CardPicture(int slot, int i) { return "PrintPattern.card/" + std::to_string(slot) + "/" + std::to_string(i); }

constexpr float kPrintCellPitchX = 960, kPrintCellPitchY = 840, kPrintCellWidth = 930, kPrintCellHeight = 780;

}  // namespace

float PrintPattern::SlotLeft(int slot) { return kSlotPlaces[slot - 1].left; }
float PrintPattern::SlotTop(int slot) { return kSlotPlaces[slot - 1].top; }

PrintPattern::PrintPattern() : forms::Form("PrintPattern") {
  Design();
  BindEvents();
}

void PrintPattern::Design() {
  Caption = "Print A Bingo Pattern";
  SetDesign(14925, 8430, forms::BorderStyle::FixedSingle, /*minButton=*/false, /*maxButton=*/false,
            /*centred=*/true);
  BackColor = forms::kWhite;
  Picture = "PrintPattern.background";

  auto img = [this](forms::Image& c, const std::string& name, float l, float t, float w, float h) -> forms::Image& {
    forms::Image& added = Add(c, name, l, t, w, h).Pic("PrintPattern." + name);
    added.Stretch = true;
    return added;
  };

  // ---- The column show/hide pairs, all at one place.
  struct Pair {
    forms::Image* show;
    const char* showName;
    forms::Image* hide;
    const char* hideName;
  };
  const Pair pairs[] = {{&ShowB, "ShowB", &hideB, "hideB"},
                        {&ShowI, "ShowI", &HideI, "HideI"},
                        {&ShowN, "ShowN", &HideN, "HideN"},
                        {&ShowG, "ShowG", &HideG, "HideG"},
                        {&ShowO, "ShowO", &HideO, "HideO"}};
  for (const Pair& p : pairs) {
    img(*p.show, p.showName, 120, 120, 2310, 465);
    img(*p.hide, p.hideName, 120, 120, 2310, 465);
  }

  // ---- The banners naming the pattern.
  for (int id = 0; id <= 20; ++id) {
    forms::Image& b = Add(patternbanner, id, kBannerLeft, kLoadedBannerTop, 3480, 705);
    b.Picture = "PrintPattern.patternbanner/" + std::to_string(id);
    b.Stretch = true;
  }

  // ---- The card-count buttons, each with its check mark at its place.
  const char* const counts[6] = {"One", "Two", "Three", "Four", "Five", "Six"};
  for (int n = 1; n <= 6; ++n) {
    const float left = 3960 + 1320.0f * static_cast<float>(n - 1);
    img(LayoutMark(n), std::string(counts[n - 1]) + "CardCHECK", left, 1320, 1155, 1035);
    img(LayoutButton(n), std::string(counts[n - 1]) + "Card", left, 1320, 1155, 1035);
  }

  // ---- The six card slots: the grey overlays in front of the prepared pictures.
  for (int s = 1; s <= kSlots; ++s) {
    for (int k = 0; k < bingo::kCells; ++k) {
      Add(SlotOverlays(s), k, SlotLeft(s) + kCellLeft[k / 5], SlotTop(s) + kCellTop[k % 5], kOverlayWidth,
          kOverlayHeight)
          .Pic("PrintPattern.overlay")
          .Stretch = true;
    }
  }
  for (int s = 1; s <= kSlots; ++s) {
    for (int i = 0; i < kCardsPerSlot; ++i)
      Add(SlotPictures(s), i, SlotLeft(s), SlotTop(s), kCardWidth, kCardHeight).Pic(CardPicture(s, i)).Stretch = true;
  }

  // ---- The pattern card: the pattern's cells in front of the column bars, so that a column barred shows the
  // cells of the pattern red on grey, as the cards show them white on grey.
  PlaceCard(*this, {600, 2850, 600, 2400, "PrintPattern.", Stacking::CellsInFront});

  // ---- The buttons.
  img(ChooseGamePatternButton, "ChooseGamePatternButton", 240, 5160, 2565, 810);
  img(GenerateBingoCards, "GenerateBingoCards", 240, 6120, 2565, 810);
  img(PrintCardsOut, "PrintCardsOut", 240, 7080, 2565, 810);
  img(CustomPatternButton, "CustomPatternButton", 11760, 5760, 2565, 810);
  img(ExitButton, "ExitButton", 13800, 7320, 1035, 885);

  // ---- The game list, shown by its button; the state holders, below the client area.
  Add(GameList, "GameList", 11640, 2400, 3165, 3240).Face("Arial", 9.75f, false);
  Add(Label6, "Label6", 240, 8640, 2175, 255);
  Add(CardNumTXT, "CardNumTXT", 2640, 8640, 1215, 285).Value("CardNumber");
  Add(CardList, "CardList", 4080, 8640, 2175, 1425);
  forms::TextBox* const choose[5] = {&BChoose, &IChoose, &NChoose, &GChoose, &OChoose};
  for (int c = 0; c < 5; ++c)
    Add(*choose[c], std::string(1, "BINGO"[c]) + "Choose", 6480 + 600.0f * static_cast<float>(c), 8640, 495, 285)
        .Value("1");

  // ---- The print side: the page box holding the six print boxes, and the scratch box.
  Add(Picture1, "Picture1", 10200, 8880, 1335, 855);
  Picture1.BorderStyle = 0;
  Picture1.BackColor = forms::kWhite;
  Picture1.Visible = false;
  for (int k = 0; k < kSlots; ++k) {
    forms::PictureBox& box = Picture1.Add(picBig, k, kBoxPitchX * static_cast<float>(k % 2),
                                          kBoxPitchY * static_cast<float>(k / 2), kBoxWidth, kBoxHeight);
    box.BorderStyle = 0;
    box.BackColor = forms::kWhite;
    box.Visible = false;
    const int slot = k + 1;
    if (slot == 1) {
      box.Add(GameNameLBL, "GameNameLBL", 0, 0, 2895, 375)
          .Text("GameNameLBL")
          .Face("Arial", 14.25f, true)
          .Colors(forms::kBlack, forms::kWhite, /*transparent=*/true);
    }
    for (int c = 0; c < bingo::kCells; ++c) {
      forms::Image& g = box.Add(greyout, 25 * k + c, kPrintCellPitchX * static_cast<float>(c / 5),
                                kPrintCellPitchY * static_cast<float>(c % 5 + 1), kPrintCellWidth, kPrintCellHeight);
      g.Picture = "PrintPattern.greyout";
    }
    for (int n = 1; n <= kCardsPerSlot; ++n) {
      if (slot == 5) {
        box.Add(EBIGCard, n - 1, 0, 0, kTwinWidth, kTwinHeight);
      } else {
        auto& twins = slot == 1 ? A : slot == 2 ? B : slot == 3 ? C : slot == 4 ? D : F;
        box.Add(twins[static_cast<size_t>(n - 1)], std::string(1, "ABCDEF"[k]) + std::to_string(n), 0, 0, kTwinWidth,
                kTwinHeight);
      }
    }
    // Each twin shows the card of the prepared picture it is printed for.
    for (int i = 0; i < kCardsPerSlot; ++i) PrintTwin(slot, i).Picture = CardPicture(slot, i);
  }
  Add(Picture2, "Picture2", 10080, 10080, 1815, 1095);
  Picture2.Visible = false;
}

}  // namespace patternsheet
