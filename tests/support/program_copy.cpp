// A copy of the program for the tests of several copies in one folder and of copies ended mid-save: the real
// windows on Qt's offscreen platform, in the program folder given as the first argument, the random generator
// seeded by the second, driven by commands read line by line from the standard input. It starts as the program
// does, clearing what saves cut short left behind. An optional third argument is how long taking a file lock
// waits for another copy, from the start on (milliseconds; else the program's own wait). Each command is answered by the messages it showed, one line
// "message <text>" each (line breaks shown as "|"), then "done <result>".
//
//   save <name>          the pattern editor saves its grid under the name; result: the editor's list, "|"-joined
//   save-many <prefix> <n>  saves <prefix>1 to <prefix>n, one after the other
//   delete <name>        the editor deletes the pattern of that name, chosen in its list and confirmed
//   list                 the pattern chooser's list of saved patterns, "|"-joined (the chooser opened if it is not)
//   open <window>        closes the window (chooser, editor, manager or sheet) and opens it again as the host does,
//                        from the chooser (opened first if it is not on show); result: the saved patterns the window
//                        lists, "|"-joined
//   generate             the card sheet generates and saves a sheet; result: its six card numbers
//   generate-many <n>    generates n sheets, one after the other
//   exit-sheet           the card sheet's Exit
//   delete-cards         Delete Generated Cards, confirmed
//   hold-lock <file>     holds the lock beside a file of the program folder; result: "held", or why not
//   release              gives back every lock held
//   kill-at <n>          the process is killed (SIGKILL) just before its n-th file commit from now on
//   kill-at-lock <step>  the process is killed (SIGKILL) the next time a file lock it takes or gives back reaches
//                        the step (forms::testing::AtEachLockStep names them)
//   pause-at-lock <step> the next time a file lock it takes or gives back reaches the step, the copy writes "waiting
//                        lock <step>" and goes on once it reads a line "ok"
//   count <file> <n>     n times: takes the lock beside a file of the program folder, reads the number the file
//                        holds (none: 0) and writes it back one more; result: "counted <the last number written>", or why not
//   commits              result: how many files were put in place or removed so far
//   stop-at-messages     from now on each message box keeps the copy waiting, as a host who has not pressed OK:
//                        it writes "waiting <text>" and goes on once it reads a line "ok"
//   message-then-generate <text>  an event waiting to be run shows a message of that text (as another window may),
//                        then the card sheet generates and saves a sheet, as "generate"
//   file-size-limit <n>  no file this copy writes may grow past n bytes (a write past it fails)
//   lock-wait <ms>       how long taking a file lock waits for another copy (0: the lock is taken only when free)
//   quit

#include <sys/resource.h>

#include <QCoreApplication>
#include <csignal>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/dialogs/notices.h"
#include "assets/artwork.h"
#include "bingo/catalogue.h"
#include "bingo/left_files.h"
#include "caller75/bingo1.h"
#include "cards/printpatternv5.h"
#include "cards/warnings.h"
#include "forms/application.h"
#include "forms/forms.h"
#include "forms/testing.h"
#include "gamelist/gamemanager.h"
#include "patterns/choosegame.h"
#include "patterns/customgame.h"
#include "patterns/deletepatternconfirm.h"
#include "support/world.h"

namespace {

using orvik_test::Click;

int commits = 0;
int killAt = 0;
std::string killAtLockStep;
std::string pauseAtLockStep;
std::vector<std::unique_ptr<forms::FileLock>> held;

patterns::CustomGame& Editor() {
  if (!::CustomGame.Loaded() || !::CustomGame->Visible()) {
    if (!::ChooseGame.Loaded() || !::ChooseGame->Visible()) patterns::OpenChooserFromCaller();
    Click(::ChooseGame->customgamebutton);
  }
  return *::CustomGame;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) joined += (joined.empty() ? "" : "|") + item;
  return joined;
}

std::string Save(const std::string& name) {
  patterns::CustomGame& editor = Editor();
  Click(editor.blue7);
  editor.CustomGameNameTXT.Text = name;
  Click(editor.SAVEPATTERNBUTTON);
  if (::CustomSaved.Loaded()) ::CustomSaved.Unload();
  return Joined(::CustomGame->CustomGameList.Items());
}

std::string Delete(const std::string& name) {
  patterns::CustomGame& editor = Editor();
  const auto& items = editor.CustomGameList.Items();
  const auto it = std::find(items.begin(), items.end(), name);
  if (it == items.end()) return "not listed";
  orvik_test::ClickRow(editor.CustomGameList, static_cast<int>(it - items.begin()));
  Click(editor.DeletePatternButton);
  Click(::DeletePatternConfirm->YesButton);
  return Joined(::CustomGame->CustomGameList.Items());
}

// The entries of a list from the first saved pattern on (past the premade games of a catalogue).
std::string SavedEntries(const forms::ListBox& list, int premade) {
  const auto& items = list.Items();
  return Joined(std::vector<std::string>(items.begin() + std::min<size_t>(items.size(), premade), items.end()));
}

std::string Open(const std::string& window) {
  if (window == "chooser" || !::ChooseGame.Loaded() || !::ChooseGame->Visible()) {
    ::ChooseGame.Unload();
    patterns::OpenChooserFromCaller();
  }
  patterns::ChooseGame& chooser = *::ChooseGame;
  if (window == "chooser") return SavedEntries(chooser.CustomGameList, 0);
  if (window == "editor") {
    ::CustomGame.Unload();
    Click(chooser.customgamebutton);
    return SavedEntries(::CustomGame->CustomGameList, 0);
  }
  if (window == "manager") {
    ::GameManager.Unload();
    Click(chooser.BingoGameManagerButton);
    return SavedEntries(::GameManager->GameList, bingo::kPremadePatterns);
  }
  if (window == "sheet") {
    ::PrintPatternV5.Unload();
    Click(chooser.Image23);
    return SavedEntries(::PrintPatternV5->GameList, bingo::kPremadePatterns);
  }
  return "unknown window " + window;
}

// The card sheet's numbers, and whether they are saved.
std::string SheetNumbers() {
  cards::PrintPatternV5& sheet = *::PrintPatternV5;
  std::vector<std::string> numbers;
  for (int k = 1; k <= 6; ++k) numbers.push_back(sheet.NumberLabel(k).Caption);
  return (sheet.SheetSaved() ? "saved " : "unsaved ") + Joined(numbers);
}

std::string Generate() {
  if (!::PrintPatternV5.Loaded()) {
    if (!::ChooseGame.Loaded() || !::ChooseGame->Visible()) patterns::OpenChooserFromCaller();
    Click(::ChooseGame->Image23);  // opens the sheet, which generates and saves one
  } else {
    Click(::PrintPatternV5->GenerateCardButton2);
  }
  return SheetNumbers();
}

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = '|';
  return text;
}

// Writes "waiting <what>" and goes on once a line "ok" is read.
void WaitAt(const std::string& what) {
  std::cout << "waiting " << what << std::endl;
  std::string answer;
  while (std::getline(std::cin, answer) && answer != "ok") {
  }
}

std::string Run(const std::string& command, const std::string& argument) {
  if (command == "save") return Save(argument);
  if (command == "save-many" || command == "generate-many") {
    std::istringstream in(argument);
    std::string prefix;
    int n = 0;
    if (command == "save-many") in >> prefix;
    in >> n;
    std::string last;
    for (int i = 1; i <= n; ++i) last = command == "save-many" ? Save(prefix + std::to_string(i)) : Generate();
    return last;
  }
  if (command == "delete") return Delete(argument);
  if (command == "list") {
    if (!::ChooseGame.Loaded() || !::ChooseGame->Visible()) patterns::OpenChooserFromCaller();
    return Joined(::ChooseGame->CustomGameList.Items());
  }
  if (command == "open") return Open(argument);
  if (command == "generate") return Generate();
  if (command == "exit-sheet") {
    if (::PrintPatternV5.Loaded()) Click(::PrintPatternV5->ExitButton);
    return {};
  }
  if (command == "delete-cards") {
    if (!::PrintPatternV5.Loaded()) Generate();
    Click(::PrintPatternV5->DeleteGenCardsButton);
    Click(::DeleteGenCardWarning->YesButton);
    return SheetNumbers();
  }
  if (command == "hold-lock") {
    held.push_back(std::make_unique<forms::FileLock>(forms::ProgramPath(argument)));
    return held.back()->Held() ? "held" : held.back()->Problem();
  }
  if (command == "release") {
    held.clear();
    return {};
  }
  if (command == "kill-at") {
    killAt = commits + std::stoi(argument);
    return {};
  }
  if (command == "kill-at-lock") {
    killAtLockStep = argument;
    return {};
  }
  if (command == "pause-at-lock") {
    pauseAtLockStep = argument;
    return {};
  }
  if (command == "count") {
    std::istringstream in(argument);
    std::string file;
    int n = 0;
    in >> file >> n;
    const std::string path = forms::ProgramPath(file);
    std::string last;
    for (int i = 0; i < n; ++i) {
      const forms::FileLock lock(path);
      if (!lock.Held()) return lock.Problem();
      const auto text = forms::ReadAllText(path);
      last = std::to_string((text && !text->empty() ? std::stoi(*text) : 0) + 1);
      if (const forms::WriteResult written = forms::WriteTextAtomic(path, last); !written) return written.error;
    }
    return "counted " + last;
  }
  if (command == "commits") return std::to_string(commits);
  if (command == "stop-at-messages") {
    forms::testing::WhileMessageBoxShown([](const forms::testing::MessageBoxShown& box) {
      WaitAt(OneLine(box.prompt));
    });
    return {};
  }
  if (command == "message-then-generate") {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [argument] { forms::MsgBox(argument); }, Qt::QueuedConnection);
    return Generate();
  }
  if (command == "file-size-limit") {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::stoul(argument);
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "" : "the limit could not be set";
  }
  if (command == "lock-wait") {
    forms::testing::SetLockWait(std::stoi(argument));
    return {};
  }
  return "unknown command " + command;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: program_copy <program folder> <seed> [<lock wait, ms>]\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  forms::Application app(argc, argv);
  assets::Install();
  forms::testing::ResetWorld(argv[1]);
  forms::testing::SeedRandom(std::stoull(argv[2]));
  forms::testing::HoldTimers();
  forms::testing::BeforeEachCommit([](const std::string&) {
    if (++commits == killAt) std::raise(SIGKILL);
  });
  forms::testing::AtEachLockStep([](const char* step) {
    if (step == killAtLockStep) std::raise(SIGKILL);
    if (step != pauseAtLockStep) return;
    pauseAtLockStep.clear();
    WaitAt(std::string("lock ") + step);
  });
  if (argc > 3) forms::testing::SetLockWait(std::stoi(argv[3]));
  bingo::RemoveLeftTemporaryFiles();
  ::bingo1->Show();

  std::string line;
  while (std::getline(std::cin, line)) {
    const size_t blank = line.find(' ');
    const std::string command = line.substr(0, blank);
    const std::string argument = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    if (command == "quit") break;
    const size_t shown = forms::testing::MessageBoxes().size();
    const std::string result = Run(command, argument);
    QCoreApplication::processEvents();
    forms::testing::FlushUnloaded();
    const auto& boxes = forms::testing::MessageBoxes();
    for (size_t i = shown; i < boxes.size(); ++i) std::cout << "message " << OneLine(boxes[i].prompt) << "\n";
    std::cout << "done " << result << std::endl;
  }
  held.clear();
  forms::DestroyAllForms();
  return 0;
}
