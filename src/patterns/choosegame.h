#pragma once
// The pattern chooser of the 75-ball caller. The host picks one of twenty premade patterns by clicking its
// picture; the choice sets the whole game up for it on the caller window: captions, banner, small pattern
// card, the columns that are not called, the pool and the board, and the pattern animation. The window is
// also the home of the procedures that do this, which the caller's Reset Game and game-list playback call.

#include <array>
#include <string>

#include "app/caller_parts/pattern_card.h"
#include "forms/forms.h"

namespace patterns {

class ChooseGame : public forms::Form, public app::PatternCard {
 public:
  ChooseGame();

  // Where the banner of the pattern in play stands, inside its panel, and where a choice parks the others.
  static constexpr float kBannerLeft = 5280, kBannerTop = 6840, kParkedTop = 6600;

  // ---- The twenty choice pictures, each with its description below it ----
  forms::Image NoPattern, BIGX, Image5, Image6, Image7, Image8, Image9, Image17, Image14, Image20;
  forms::Image Image19, Image13, Image15, Image22, Image12, Image18, Image10, Image21, Image11, Image16;
  forms::Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10;
  forms::Label Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20;

  // ---- The preview card (Red1 .. Red25, NoB .. NoO, blankbingocard) comes with app::PatternCard ----

  // ---- The banner of the pattern in play, inside its panel ----
  forms::ControlArray<forms::Image> patternbanner{"patternbanner"};
  forms::Image Image4;

  // ---- Buttons and the saved custom patterns ----
  forms::Image customgamebutton, Image23, BingoGameManagerButton, GoBackButton;
  forms::ListBox CustomGameList;

  // ---- State holders, out of sight ----
  forms::TextBox GameChosen;
  forms::Label GameTypeLBL;
  forms::TextBox LoadGameNameTXT;
  forms::ListBox PatternList;
  forms::ControlArray<forms::Label> CustomBlock{"CustomBlock"};
  forms::Label Label21;

  // ---- Lookups over the families above ----
  // The choice picture and its description of a premade PatternId (0 to 19).
  forms::Image& ChoicePicture(int id) { return *choice_[static_cast<size_t>(id)]; }
  forms::Label& ChoiceLabel(int id) { return *label_[static_cast<size_t>(id)]; }

  // ---- Procedures ----
  // Unloads every loaded window but `keep`.
  void UnloadAllForms(const forms::Form& keep);
  // Empties the preview card (the column bars stay as they are).
  void ResetRedBlocks();
  // Fills the custom list from the list file of saved custom patterns.
  void SetupTheAlreadySavedGames();
  // A saved custom pattern chosen from the list, its words applied, and the editor opened.
  void CustomGameList_Click();
  // The words on the cell labels made the chooser's preview and the caller's game: the custom pattern saved
  // under `name`, played under the game code `code`.
  void TranslateBlocks2(const std::string& name, const std::string& code);
  void customgamebutton_Click();
  // The caller's banners: hide all of them; show the one that is visible here.
  void HideAllPatternBanners();
  void HideAllPatternBannersSIMPLE();
  void PatternBannerPlacementNORMAL();
  void PatternBannerPlacementSIMPLE();

  // The twenty premade patterns, one procedure each (PatternId in brackets).
  void Image10_Click();  // 14, 3 Candles / Pitch Fork
  void Image11_Click();  // 16, Arrow
  void Image12_Click();  // 12, Big Diamond
  void Image13_Click();  // 9, Big I
  void Image14_Click();  // 6, Big T
  void Image15_Click();  // 10, Boat Anchor
  void Image16_Click();  // 17, Checkered Board
  void Image17_Click();  // 5, Full Card
  void Image18_Click();  // 13, Flying Kite
  void Image19_Click();  // 8, Big Z
  void Image20_Click();  // 7, Small T
  void Image21_Click();  // 15, Palm Tree
  void Image22_Click();  // 11, Small Diamond
  // Puts the caller back to a fresh game before a pattern is laid over it.
  void Image3_Click();
  void BIGX_Click();     // 1, Big X
  void Image5_Click();   // 2, Four Corners
  void Image6_Click();   // 3, One Line Any Way
  void Image7_Click();   // 4, Two Lines Any Way
  void Image8_Click();   // 18, All Around The Free
  void Image9_Click();   // 19, Picture Frame
  void NoPattern_Click();  // 0, No Pattern

  // The procedure of a premade PatternId (0 to 19): what a click on its picture runs, and how the caller's
  // Reset Game picks it by the banner on show.
  void ChoosePattern(int id);

 protected:
  void Form_Load() override;

 private:
  // Where a procedure leaves the chooser's hidden banners.
  enum class BannerParking { BelowShown, Unmoved, AtShown };
  // How one pattern's procedure departs from the common one.
  struct Departures {
    BannerParking hiddenBanners = BannerParking::BelowShown;
    bool writeCallerBars = true;
    bool keepIAndGInPlay = false;
  };
  // The common procedure of the twenty premade patterns.
  void ApplyPremade(int id, const Departures& departures);
  void ShowOneCallerBanner();

  void GoBackButton_Click();
  void BingoGameManagerButton_Click();
  void Image23_Click();

  void Design();
  std::array<forms::Image*, 20> choice_{};
  std::array<forms::Label*, 20> label_{};
};

// What the caller's choose-game button (and its key G) does: hands the caller's banner and game code to the
// chooser and shows it.
void OpenChooserFromCaller();

}  // namespace patterns

extern forms::FormRef<patterns::ChooseGame> ChooseGame;
