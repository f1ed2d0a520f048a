#pragma once
// The fixture every window test stands on: a fresh world for each test (no window loaded, no picture kept, a
// temporary program folder, the desktop recorded), and the user's hands: real mouse clicks and key presses.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <string>

#include "forms/forms.h"
#include "forms/testing.h"

namespace orvik_test {

class World : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The temporary program folder.
  std::string Folder() const { return dir_.path().toStdString(); }
  std::string PathIn(const std::string& relative) const { return Folder() + "/" + relative; }
  // The bytes of a file of the program folder ("<missing>" when it cannot be read), and a file written there
  // with its folders.
  QByteArray Bytes(const std::string& relative) const;
  void Put(const std::string& relative, const QByteArray& bytes) const;

 private:
  QTemporaryDir dir_;
};

// A left click at the middle of a control, delivered as the desktop would deliver it.
void Click(forms::Control& c);
// A left click at a point of a window's client area, in twips.
void ClickAt(forms::Form& f, float xTwips, float yTwips);
// A left click on row `row` of a list box on screen, scrolled into view first, as the host clicks a list.
void ClickRow(forms::ListBox& list, int row);
// A key press on a window: to its focused control, or to the window itself when nothing has the focus.
void PressKey(forms::Form& f, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
void PressKey(forms::Control& c, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);

}  // namespace orvik_test
