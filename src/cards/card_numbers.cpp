// Card numbers and their registry: drawing a number no card has had, generating and saving a sheet, and
// deleting every generated card. The registry is the hidden list `lst` and its file; a number is in the file
// before any card file it names is written.

#include <algorithm>

#include "bingo/card_files.h"
#include "cards/printpatternv5.h"
#include "cards/warnings.h"

namespace cards {

namespace {

// Draws that may find every number taken before the allocator gives up: far more than a registry and a folder
// of cards can ever take.
constexpr int kMaxDraws = 1000000;

std::string RegistryPath() { return forms::ProgramPath(bingo::kCardRegistryFile); }

using bingo::AsSentence;

// Said when the registry stopped the sheet's cards from being saved.
constexpr const char* kNoCardSaved = "No card file was saved, and these cards cannot be printed.";

bool Among(const std::vector<std::string>& told, const std::string& problem) {
  return std::find(told.begin(), told.end(), problem) != told.end();
}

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
  SheetBusy busy(*this);
  const SheetMade made = MakeAndSaveSheet();
  // The lock is given back by now: the other copy never waits on this one's message.
  if (!made.problem.empty()) {
    forms::MsgBox(made.problem, forms::kOkOnly | forms::kWarningSign);
  } else if (made.full) {
    ::MaxNumExceedWarn->Show();
  } else if (made.cardsWritten) {
    TellCardsSaved(made.failure);
  }
}

PrintPatternV5::SheetMade PrintPatternV5::MakeAndSaveSheet() {
  // Another copy of the program in the same folder waits while this one draws the sheet's numbers and saves
  // them with their cards, and the numbers are drawn against the registry as it now stands on disk, that copy's
  // numbers included.
  SheetMade made;
  // What the load told is not told again by the opening's own sheet.
  const std::vector<std::string> told = TakeToldAtLoad();
  if (const std::string folderProblem = MakeCardsFolder(); !folderProblem.empty()) {
    if (!Among(told, folderProblem)) made.problem = folderProblem;
    return made;
  }
  const forms::FileLock lock = bingo::LockCardRegistry();
  if (!lock.Held()) {
    made.problem = "No new cards were made.\r\n\r\n" + lock.Problem();
    return made;
  }
  bingo::LineFileRead unread;
  const bool readNow = TakeInRegistry(unread);
  made.full = bingo::RegistryRefusesSheets(lst.ListCount());
  if (made.full) return made;
  GenerateCardButton_Click();
  // The numbers are recorded before any card file names them; without the record no card is saved. A registry
  // that could not be read just now is not read again: the sheet's numbers were drawn without it, so none of them
  // is registered, and the host is told why (unless the load has just told it).
  if (!readNow) {
    if (!Among(told, UnreadableRegistryMessage(unread, /*cardsFollow=*/false)))
      made.problem = UnreadableRegistryMessage(unread, /*cardsFollow=*/true);
    return made;
  }
  if (std::string notRegistered = RegisterNumbers(/*cardsFollow=*/true); !notRegistered.empty()) {
    made.problem = std::move(notRegistered);
    return made;
  }
  made.failure = SaveCards();
  made.cardsWritten = true;
  return made;
}

void PrintPatternV5::GenerateCardButton2_Click() { Command1_Click(); }

void PrintPatternV5::GenerateCardButton_Click() {
  sheetSaved_ = false;
  SheetFill();
  // A premade game's shading again (the new numbers keep the colours of the cells anyway).
  CheckGameName();
  // Six numbers, each new against the list that holds those drawn before it.
  for (int k = 1; k <= kCards; ++k) NumberLabel(k).Caption = std::to_string(GetNewCardNumber(lst));
  CheckNumberOFCards();
}

void PrintPatternV5::CheckNumberOFCards() {
  for (int k = 1; k <= kCards; ++k)
    CardFrame(k).Caption = "Card " + std::to_string(k) + " - Num: " + NumberLabel(k).Caption.get();
}

void PrintPatternV5::LoadGeneratedCardNumbers() {
  const bingo::LineFileRead read = bingo::ReadCardRegistry();
  registrySynced_ = 0;
  if (!read.lines) {
    // Rewriting it from what could be read would lose the numbers it holds.
    TellAtLoad(UnreadableRegistryMessage(read, /*cardsFollow=*/false));
    return;
  }
  for (const std::string& entry : *read.lines) lst.AddItem(entry);
  registrySynced_ = read.lines->size();
}

bool PrintPatternV5::TakeInRegistry(bingo::LineFileRead& unread) {
  bingo::LineFileRead read = bingo::ReadCardRegistry();
  if (!read.lines) {
    unread = std::move(read);
    return false;
  }
  const std::vector<std::string>& file = *read.lines;
  const std::vector<std::string>& items = lst.Items();
  const size_t synced = std::min(registrySynced_, items.size());
  // Mostly the file is as this copy last read or wrote it.
  if (file.size() == synced && std::equal(file.begin(), file.end(), items.begin())) return true;
  const std::vector<std::string> added(items.begin() + static_cast<std::ptrdiff_t>(synced), items.end());
  const std::vector<std::string> merged = bingo::MergeRegistry(file, added);
  lst.Clear();
  for (const std::string& entry : merged) lst.AddItem(entry);
  registryIndex_ = bingo::RegistryIndex();
  registrySynced_ = file.size();
  return true;
}

std::string PrintPatternV5::RegisterNumbers(bool cardsFollow) {
  // The registry is read again first: the numbers another copy of the program gave meanwhile are written back
  // with this copy's own.
  const forms::FileLock lock = bingo::LockCardRegistry();
  if (!lock.Held()) return NotRegisteredMessage(lock.Problem(), cardsFollow);
  bingo::LineFileRead unread;
  if (!TakeInRegistry(unread)) return UnreadableRegistryMessage(unread, cardsFollow);
  const forms::WriteResult written = bingo::WriteCardRegistry(lst.Items());
  if (!written) return NotRegisteredMessage(written.error, cardsFollow);
  registrySynced_ = lst.Items().size();
  return {};
}

std::string PrintPatternV5::NotRegisteredMessage(const std::string& problem, bool cardsFollow) {
  return "The list of card numbers already given could not be saved to " + RegistryPath() + ".\r\n\r\n" +
         AsSentence(problem) + (cardsFollow ? std::string("\r\n\r\n") + kNoCardSaved : "");
}

std::string PrintPatternV5::UnreadableRegistryMessage(const bingo::LineFileRead& unread, bool cardsFollow) {
  // Delete Generated Cards writes a new list over a file, never over a folder or anything else that stands there.
  const std::string advice =
      unread.notAFile
          ? "No card can be saved while it stands there, so that no number is given twice. " +
                forms::RemoveOrRename("click Generate Bingo Cards to start a new list.")
          : "No card can be saved until it can be read again, so that no number is given twice. Delete Generated "
            "Cards starts a new list.";
  return "The list of card numbers already given, " + RegistryPath() + ", " + bingo::CannotBeRead(unread) +
         "\r\n\r\n" + (cardsFollow ? std::string(kNoCardSaved) + " " : "") + advice;
}

std::string PrintPatternV5::MakeCardsFolder() {
  const std::string folder = forms::ProgramPath(bingo::kCardsFolder);
  if (forms::DirExists(folder) || forms::MakeDir(folder)) return {};
  // What stands at its name is the host's: it stays as it is.
  if (forms::SomethingStandsAt(folder)) {
    return "The folder " + folder + " could not be made, so no card can be saved: something other than a folder "
           "stands at that name.\r\n\r\n" + forms::RemoveOrRename("click Generate Bingo Cards: it makes the folder.");
  }
  return "The folder " + folder + " could not be made, so no card can be saved.\r\n\r\nCheck that the program's "
         "folder can be written to.";
}

void PrintPatternV5::TellAtLoad(const std::string& problem) {
  if (problem.empty()) return;
  forms::MsgBox(problem, forms::kOkOnly | forms::kWarningSign);
  toldAtLoad_.push_back(problem);
}

bool PrintPatternV5::SaveGeneratedCardNumbers(bool cardsFollow) {
  // The lock is given back before the host is told.
  const std::string message = RegisterNumbers(cardsFollow);
  if (message.empty()) return true;
  forms::MsgBox(message, forms::kOkOnly | forms::kWarningSign);
  return false;
}

void PrintPatternV5::DeleteAllGeneratedCards() {
  if (Busy()) return;
  // A warning answered on a sheet loaded for it does not tell again what the load told.
  const std::vector<std::string> told = TakeToldAtLoad();
  if (const std::string folderProblem = MakeCardsFolder(); !folderProblem.empty()) {
    if (!Among(told, folderProblem)) forms::MsgBox(folderProblem, forms::kOkOnly | forms::kWarningSign);
    return;
  }
  // What went wrong is told once the registry's lock is given back: another copy never waits on a message.
  std::string problem;
  std::vector<std::string> kept;
  {
    const forms::FileLock lock = bingo::LockCardRegistry();
    // The empty registry is written beside the old one first: when even that cannot be written, nothing is
    // deleted.
    std::optional<forms::PendingWrite> emptied;
    if (lock.Held()) emptied.emplace(bingo::PrepareCardRegistry({}));
    const forms::WriteResult ready = emptied ? emptied->Written() : forms::WriteResult{false, lock.Problem()};
    if (!ready) {
      problem = "The generated cards were not deleted: the list of card numbers, " + RegistryPath() +
                ", could not be emptied.\r\n\r\n" + AsSentence(ready.error);
    } else {
      // Only card files go: any other file in the folder stays. They go before the registry is emptied, so that
      // a copy of the program ended midway leaves no card file whose number is not registered.
      kept = bingo::DeleteCardFiles();
      // A card file that could not be deleted keeps its number registered, never to be given again.
      std::vector<std::string> numbers;
      for (const std::string& name : kept) numbers.push_back(name.substr(0, name.size() - 4));
      const forms::WriteResult registered = numbers.empty() ? emptied->Commit() : bingo::WriteCardRegistry(numbers);
      if (!registered) {
        // The registry keeps every number it had: none of them can be given again.
        problem = "The generated cards were deleted, but the list of card numbers, " + RegistryPath() +
                  ", could not be emptied.\r\n\r\n" + AsSentence(registered.error);
      } else {
        lst.Clear();
        for (const std::string& number : numbers) lst.AddItem(number);
        registryIndex_ = bingo::RegistryIndex();
        registrySynced_ = numbers.size();
      }
    }
  }
  if (!problem.empty()) {
    forms::MsgBox(problem, forms::kOkOnly | forms::kWarningSign);
    return;
  }
  if (!kept.empty()) {
    forms::MsgBox(std::to_string(kept.size()) + " card file(s) could not be deleted, the first " + kept.front() +
                      ".\r\n\r\nTheir numbers will not be given to new cards.",
                  forms::kOkOnly | forms::kWarningSign);
  }
  GenerateCardButton2_Click();
}

void PrintPatternV5::DeleteGenCardsButton_Click() { ::DeleteGenCardWarning->Show(); }

}  // namespace cards
