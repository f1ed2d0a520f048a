// Long random sessions a host could play, over every window: clicks on the controls on screen, keys, timer
// ticks, typed text and list choices, and nothing a host cannot do. After every step the game and the files
// are checked: the pool and the called list are disjoint and hold each name once, a column out of play has no
// name in the pool, the count is the called list's length, every lamp shows the list of the view in force,
// every file the program wrote is whole and reads by its format, and no handler failed.
//
// The suite plays a few sessions of fixed seeds. A longer run on demand:
//   ORVIK_SWEEP_STEPS=20000 ORVIK_SWEEP_SEED=7 build/tests/test_sweep --gtest_filter='*RandomSession*'
// (ORVIK_SWEEP_STEPS: steps per session; ORVIK_SWEEP_SEED: the seed of the first session, the others follow
// it).

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QListWidget>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

#include "app/welcome.h"
#include "bingo/card_files.h"
#include "bingo/card_registry.h"
#include "forms/widgets_p.h"
#include "support/world.h"
#include "sweep/sweep_support.h"

namespace {

using forms::Control;
using forms::Form;

int EnvNumber(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

// ---- What the user can reach ------------------------------------------------------------------------------

// A control the user sees and can use: it and every box it lies in shown and enabled, on a window on screen.
bool OnScreen(Control& c) {
  Form* f = c.ParentForm();
  if (f == nullptr || !f->Loaded() || !f->Visible()) return false;
  for (Control* x = &c; x != nullptr; x = dynamic_cast<Control*>(x->Parent())) {
    if (!x->Visible || !x->Enabled) return false;
  }
  return true;
}

// A control a click can land on: on screen, with its middle inside the box or window it lies in.
bool Clickable(Control& c) {
  if (!c.HasGeometry() || !c.ReceivesMouse() || !OnScreen(c)) return false;
  const forms::ClickTarget t = forms::ClickTargetOf(c);
  if (t.widget == nullptr || !t.widget->isVisible()) return false;
  // Inside its own widget and every one around it, up to the window: what lies out of the window's area
  // cannot be reached.
  for (QWidget* w = t.widget; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget())
    if (!w->rect().contains(t.widget->mapTo(w, t.point))) return false;
  return true;
}

std::vector<Form*> FormsOnScreen() {
  std::vector<Form*> shown;
  for (Form* f : forms::LoadedForms())
    if (f->Visible()) shown.push_back(f);
  return shown;
}

template <class C>
std::vector<C*> ControlsOf(Form& f) {
  std::vector<C*> found;
  for (Control* c : f.Controls())
    if (auto* typed = dynamic_cast<C*>(c)) found.push_back(typed);
  return found;
}

// ---- A session ------------------------------------------------------------------------------------------

class RandomSession : public orvik_test::World, public ::testing::WithParamInterface<int> {
 protected:
  // The program's folder lies in a folder of the test's own, so that a file written beside it is seen.
  std::string Program() const { return PathIn("program"); }

  // The program started, as a new run: the desktop recorded, the clock and the generator in known states.
  void Start() {
    QDir().mkpath(QString::fromStdString(Program()));
    forms::testing::ResetWorld(Program());
    forms::testing::HoldTimers();
    forms::testing::SeedRandom(rng_());
    forms::testing::SetClock([this] { return clock_ += 1'000'003; });
    // This run's printer: none set up, one whose jobs fail, or one that prints to a file beside the folder.
    switch (Pick(3)) {
      case 0:
        forms::testing::NoPrinter();
        break;
      case 1:
        forms::testing::FailingPrinter();
        break;
      default:
        forms::testing::PrintToPdf(PathIn("printed.pdf"));
        break;
    }
    ::Welcome->Show();
    ++runs_;
  }

  int Pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  template <class T>
  T& PickOf(const std::vector<T*>& v) {
    return *v[static_cast<size_t>(Pick(static_cast<int>(v.size())))];
  }

  void Log(const std::string& what) {
    trace_.push_back(what);
    if (trace_.size() > 40) trace_.pop_front();
  }
  std::string Trace() const {
    std::ostringstream out;
    for (const std::string& t : trace_) out << "  " << t << "\n";
    return out.str();
  }

  // What a host may type: names for patterns, card numbers given out and others, the hostile names.
  std::string SomeText() {
    switch (Pick(4)) {
      case 0:
        return "Pattern " + std::string(1, static_cast<char>('A' + Pick(4)));
      case 1: {
        auto registry = forms::ReadLines(Program() + "/" + bingo::kCardRegistryFile);
        if (registry && !registry->empty())
          return (*registry)[static_cast<size_t>(Pick(static_cast<int>(registry->size())))];
        return std::to_string(100000 + Pick(900000));
      }
      case 2:
        return std::to_string(Pick(1000000));
      default: {
        const auto& names = sweep::HostileNames();
        return names[static_cast<size_t>(Pick(static_cast<int>(names.size())))].text;
      }
    }
  }

  bool ClickSomething(const std::vector<Form*>& shown) {
    Form& f = PickOf(shown);
    std::vector<Control*> targets;
    for (Control* c : f.Controls()) {
      if (dynamic_cast<forms::ListBox*>(c) != nullptr || dynamic_cast<forms::TextBox*>(c) != nullptr) continue;
      const bool acts = static_cast<bool>(c->Click) || dynamic_cast<forms::CommandButton*>(c) != nullptr;
      if (acts && Clickable(*c)) targets.push_back(c);
    }
    if (targets.empty()) return false;
    Control& c = PickOf(targets);
    Log("click " + f.Name() + "." + c.Name + (c.Index >= 0 ? "(" + std::to_string(c.Index) + ")" : ""));
    orvik_test::Click(c);
    return true;
  }

  bool ChooseRow(const std::vector<Form*>& shown) {
    std::vector<forms::ListBox*> lists;
    for (Form* f : shown)
      for (forms::ListBox* l : ControlsOf<forms::ListBox>(*f))
        if (l->ListCount() > 0 && Clickable(*l)) lists.push_back(l);
    if (lists.empty()) return false;
    forms::ListBox& l = PickOf(lists);
    const int row = Pick(l.ListCount());
    Log("choose " + l.ParentForm()->Name() + "." + l.Name + " row " + std::to_string(row) + " \"" + l.List(row) + "\"");
    orvik_test::ClickRow(l, row);
    return true;
  }

  bool Type(const std::vector<Form*>& shown) {
    std::vector<forms::TextBox*> boxes;
    for (Form* f : shown)
      for (forms::TextBox* t : ControlsOf<forms::TextBox>(*f))
        if (!t->Locked && Clickable(*t)) boxes.push_back(t);
    if (boxes.empty()) return false;
    forms::TextBox& box = PickOf(boxes);
    const std::string text = SomeText();
    const bool enter = Pick(2) == 0;
    Log("type \"" + text + "\"" + (enter ? " and Enter" : "") + " into " + box.ParentForm()->Name() + "." + box.Name);
    sweep::TypeInto(box, text);
    if (enter && box.Widget() != nullptr) orvik_test::PressKey(box, Qt::Key_Return);
    return true;
  }

  bool Key(const std::vector<Form*>& shown) {
    static const Qt::Key kKeys[] = {Qt::Key_C,     Qt::Key_A,   Qt::Key_O, Qt::Key_R,      Qt::Key_G,
                                    Qt::Key_M,     Qt::Key_S,   Qt::Key_V, Qt::Key_Return, Qt::Key_Escape,
                                    Qt::Key_Space, Qt::Key_Tab, Qt::Key_1, Qt::Key_X};
    Form& f = PickOf(shown);
    const Qt::Key key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
    Log("key " + QKeySequence(key).toString().toStdString() + " on " + f.Name());
    orvik_test::PressKey(f, key);
    return true;
  }

  // The host calls a run of numbers: the C key held on the 75-ball caller, the call button clicked on and on
  // on the 90-ball caller.
  bool CallRun(const std::vector<Form*>& shown) {
    std::vector<Control*> callers;
    for (Form* f : shown) {
      if (f->Name() == "bingo1") callers.push_back(nullptr);
      for (Control* c : f->Controls())
        if (f->Name() == "Bingo90" && c->Name == "CallANumberButton" && Clickable(*c)) callers.push_back(c);
    }
    if (callers.empty()) return false;
    Control* button = callers[static_cast<size_t>(Pick(static_cast<int>(callers.size())))];
    const int n = 1 + Pick(40);
    Log(std::to_string(n) + (button == nullptr ? " presses of C on bingo1" : " clicks on Bingo90.CallANumberButton"));
    for (int i = 0; i < n; ++i) {
      if (button == nullptr) {
        Form* caller = nullptr;
        for (Form* f : FormsOnScreen())
          if (f->Name() == "bingo1") caller = f;
        if (caller == nullptr) break;
        orvik_test::PressKey(*caller, Qt::Key_C);
      } else {
        if (!Clickable(*button)) break;
        orvik_test::Click(*button);
      }
      QCoreApplication::processEvents();
      forms::testing::FlushUnloaded();
    }
    return true;
  }

  bool Ticks() {
    const int n = 1 + Pick(Pick(4) == 0 ? 60 : 12);
    Log("time passes: up to " + std::to_string(n) + " ticks of every running timer");
    bool any = false;
    for (int i = 0; i < n; ++i) {
      std::vector<forms::Timer*> running;
      for (Form* f : forms::LoadedForms())
        for (forms::Timer* t : ControlsOf<forms::Timer>(*f))
          if (t->Running()) running.push_back(t);
      if (running.empty()) break;
      any = true;
      for (forms::Timer* t : running) t->Tick();
      forms::testing::FlushUnloaded();
    }
    return any;
  }

  bool Resize(const std::vector<Form*>& shown) {
    std::vector<Form*> sizable;
    for (Form* f : shown)
      if (f->Border() == forms::BorderStyle::Sizable) sizable.push_back(f);
    if (sizable.empty()) return false;
    Form& f = PickOf(sizable);
    switch (Pick(4)) {
      case 0:
        Log("maximize " + f.Name());
        f.SetWindowState(forms::WindowState::Maximized);
        break;
      case 1:
        Log("restore " + f.Name());
        f.SetWindowState(forms::WindowState::Normal);
        break;
      default: {
        const float w = static_cast<float>(15 * (1 + Pick(1600))), h = static_cast<float>(15 * (1 + Pick(1000)));
        Log("drag the frame of " + f.Name() + " to " + std::to_string(static_cast<int>(w)) + " x " +
            std::to_string(static_cast<int>(h)) + " twips");
        f.ResizeClient(w, h);
        break;
      }
    }
    return true;
  }

  bool CloseBox(const std::vector<Form*>& shown) {
    Form& f = PickOf(shown);
    Log("close box of " + f.Name());
    f.Window()->close();
    return true;
  }

  void Step(const std::vector<Form*>& shown) {
    for (int attempt = 0; attempt < 8; ++attempt) {
      const int dice = Pick(100);
      bool done = false;
      if (dice < 56) {
        done = ClickSomething(shown);
      } else if (dice < 68) {
        done = ChooseRow(shown);
      } else if (dice < 75) {
        done = Type(shown);
      } else if (dice < 82) {
        done = Key(shown);
      } else if (dice < 85) {
        done = CallRun(shown);
      } else if (dice < 96) {
        done = Ticks();
      } else if (dice < 98) {
        done = Resize(shown);
      } else {
        done = CloseBox(shown);
      }
      if (done) return;
    }
  }

  std::vector<std::string> Problems() {
    std::vector<std::string> problems = sweep::GameProblems();
    for (const std::string& p : sweep::UnsoundProgramFiles(Program())) problems.push_back(p);
    for (const auto& box : forms::testing::MessageBoxes())
      if (box.prompt.starts_with("Something went wrong")) problems.push_back("a handler failed: " + box.prompt);
    if (!forms::LoadedForms().empty() && FormsOnScreen().empty())
      problems.push_back("windows are loaded but none is on screen");
    // Nothing escapes the program's folder.
    for (const auto& [path, bytes] : sweep::FilesBelow(Folder()))
      if (!path.starts_with("program/") && path != "printed.pdf")
        problems.push_back("a file outside the program's folder: " + path);
    return problems;
  }

  std::mt19937 rng_;
  std::uint64_t clock_ = 1'700'000'000'000'000'000ULL;
  std::deque<std::string> trace_;
  int runs_ = 0;
};

TEST_P(RandomSession, EveryStepKeepsTheGameAndTheFilesSound) {
  const int seed = EnvNumber("ORVIK_SWEEP_SEED", 1) + GetParam();
  const int steps = EnvNumber("ORVIK_SWEEP_STEPS", 1500);
  rng_.seed(static_cast<std::uint32_t>(seed));
  // One session in four starts where a host has given out nearly all the card numbers the sheets allow.
  if (Pick(4) == 0) {
    std::vector<std::string> given;
    for (int i = 0; i < bingo::kRegistryGenerateLimit - 6; ++i) given.push_back(std::to_string(900000 + i));
    ASSERT_TRUE(forms::MakeDir(Program() + "/" + bingo::kCardsFolder));
    ASSERT_TRUE(forms::WriteLinesAtomic(Program() + "/" + bingo::kCardRegistryFile, given));
  }
  Start();
  std::set<std::string> windowsSeen;
  for (int step = 0; step < steps; ++step) {
    std::vector<Form*> shown = FormsOnScreen();
    if (shown.empty() || forms::testing::QuitRequested()) {
      Log("--- the program ended; a new run starts");
      Start();
      continue;
    }
    for (Form* f : shown) windowsSeen.insert(f->Name());
    Step(shown);
    QCoreApplication::processEvents();
    forms::testing::FlushUnloaded();
    ASSERT_FALSE(HasFatalFailure()) << "seed " << seed << ", step " << step << "\n" << Trace();
    const std::vector<std::string> problems = Problems();
    if (!problems.empty()) {
      std::ostringstream all;
      for (size_t i = 0; i < std::min<size_t>(problems.size(), 12); ++i) all << "  " << problems[i] << "\n";
      FAIL() << "seed " << seed << ", step " << step << ", after:\n" << Trace() << "what is wrong:\n" << all.str();
    }
  }
  std::ostringstream seen;
  for (const std::string& w : windowsSeen) seen << w << " ";
  RecordProperty("windows", seen.str());
  std::cout << "seed " << seed << ": " << steps << " steps, " << runs_ << " runs, windows seen: " << seen.str() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSession, ::testing::Range(0, 4));

}  // namespace
