// Card numbers and their registry: drawing a number no card has had, generating and saving a sheet, and
// deleting every generated card. The registry is the hidden list `lst` and its file; a number is in the file
// before any card file it names is written.

#include "bingo/card_files.h"
#include "cards/printpatternv5.h"
#include "cards/warnings.h"

namespace cards {

namespace {

// Draws that may find every number taken before the allocator gives up: far more than a registry and a folder
// of cards can ever take.
constexpr int kMaxDraws = 1000000;

std::string RegistryPath() { return forms::ProgramPath(bingo::kCardRegistryFile); }

}  // namespace

int PrintPatternV5::GetNewCardNumber(forms::ListBox& registry) {
  if (registry.ListCount() >= bingo::kRegistryFull) return 0;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const std::string number = std::to_string(bingo::CardNumberOf(forms::Rnd()));
    // Neither a registered number nor one that names a card file already there (should the registry have been
    // lost, a printed card keeps its file and its number).
    if (registryIndex_.Contains(registry.Items(), number)) continue;
    if (forms::FileExists(forms::ProgramPath(bingo::CardFile(number)))) continue;
    registry.AddItem(number);
    return std::stoi(number);
  }
  return 0;
}

void PrintPatternV5::Command1_Click() {
  if (Busy()) return;  // a sheet is being saved already
  // 1.
  if (lst.ListCount() > bingo::kRegistryGenerateLimit) {
    ::MaxNumExceedWarn->Show();
    return;
  }
  SheetBusy busy(*this);
  // 2.
  GenerateCardButton_Click();
  // 3. The numbers are recorded before any card file names them; without the record no card is saved.
  if (!SaveGeneratedCardNumbers()) return;
  // 4.
  Command2_Click();
}

void PrintPatternV5::GenerateCardButton2_Click() { Command1_Click(); }

void PrintPatternV5::GenerateCardButton_Click() {
  sheetSaved_ = false;
  // 1.
  SheetFill();
  // 2. A premade game's shading again (the new numbers keep the colours of the cells anyway).
  CheckGameName();
  // 3. Six numbers, each new against the list that holds those drawn before it.
  for (int k = 1; k <= kCards; ++k) NumberLabel(k).Caption = std::to_string(GetNewCardNumber(lst));
  // 4.
  CheckNumberOFCards();
}

void PrintPatternV5::CheckNumberOFCards() {
  for (int k = 1; k <= kCards; ++k)
    CardFrame(k).Caption = "Card " + std::to_string(k) + " - Num: " + NumberLabel(k).Caption.get();
}

void PrintPatternV5::LoadGeneratedCardNumbers() {
  auto entries = bingo::ReadCardRegistry();
  if (!entries) {
    // Rewriting it from what could be read would lose the numbers it holds.
    registryUnreadable_ = true;
    forms::MsgBox("The list of card numbers already given, " + RegistryPath() +
                      ", cannot be read.\r\n\r\nNo card can be saved until it can be read again, so that no number "
                      "is given twice. Delete Generated Cards starts a new list.",
                  forms::vbOKOnly | forms::vbExclamation);
    return;
  }
  for (const std::string& entry : *entries) lst.AddItem(entry);
}

bool PrintPatternV5::SaveGeneratedCardNumbers(bool cardsFollow) {
  std::string problem;
  if (registryUnreadable_) {
    problem = "it could not be read when this window opened, so it is left as it is";
  } else if (forms::WriteResult written = bingo::WriteCardRegistry(lst.Items()); !written) {
    problem = written.error;
  } else {
    return true;
  }
  forms::MsgBox("The list of card numbers already given could not be saved to " + RegistryPath() + ": " + problem +
                    (cardsFollow ? ".\r\n\r\nNo card file was saved, and these cards cannot be printed." : "."),
                forms::vbOKOnly | forms::vbExclamation);
  return false;
}

void PrintPatternV5::DeleteAllGeneratedCards() {
  if (Busy()) return;
  // The registry is emptied first, whole: when it cannot be written, nothing is deleted.
  if (forms::WriteResult emptied = bingo::WriteCardRegistry({}); !emptied) {
    forms::MsgBox("The generated cards were not deleted: the list of card numbers, " + RegistryPath() +
                      ", could not be emptied: " + emptied.error + ".",
                  forms::vbOKOnly | forms::vbExclamation);
    return;
  }
  registryUnreadable_ = false;
  // Only card files go: any other file in the folder stays.
  const std::vector<std::string> kept = bingo::DeleteCardFiles();
  if (!kept.empty()) {
    forms::MsgBox(std::to_string(kept.size()) + " card file(s) could not be deleted, the first " + kept.front() +
                      ".\r\n\r\nTheir numbers will not be given to new cards.",
                  forms::vbOKOnly | forms::vbExclamation);
  }
  lst.Clear();
  GenerateCardButton2_Click();
}

void PrintPatternV5::DeleteGenCardsButton_Click() { ::DeleteGenCardWarning->Show(); }

}  // namespace cards
