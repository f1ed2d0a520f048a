/*
 * Stands in for the user's hands by sending Qt test events straight to the widgets behind the
 * forms, and gives each test its own program folder. Clicks and key presses find their widget at
 * the moment of the call, so the window must already be shown. A failed check returns only from
 * the helper, and the calling test goes on.
 */
#include "support/world.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>

#include "assets/artwork.h"
#include "forms/widgets_p.h"

namespace orvik_test {

void World::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  forms::testing::ResetWorld(Folder());
  // No picture kept from an earlier test: each test sees the pictures it draws itself.
  assets::ClearCache();
}

// The temporary folder still exists here: dir_ removes it only when the fixture is destroyed,
// after this call.
void World::TearDown() { forms::testing::ResetWorld(Folder()); }

QByteArray World::Bytes(const std::string& relative) const {
  QFile f(QString::fromStdString(PathIn(relative)));
  // An empty file gives empty bytes, so it stays distinct from one that cannot be opened.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void World::Put(const std::string& relative, const QByteArray& bytes) const {
  const QFileInfo info(QString::fromStdString(PathIn(relative)));
  QDir().mkpath(info.absolutePath());
  QFile f(info.absoluteFilePath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << relative;
  f.write(bytes);
}

void Click(forms::Control& c) {
  forms::ClickTarget t = forms::ClickTargetOf(c);
  ASSERT_NE(t.widget, nullptr) << "control " << c.Name << " has no place to click";
  QTest::mouseClick(t.widget, Qt::LeftButton, Qt::NoModifier, t.point);
}

void ClickAt(forms::Form& f, float xTwips, float yTwips) {
  QWidget* w = f.Window();
  QPoint pt(forms::ToPixels(xTwips), forms::ToPixels(yTwips));
  QWidget* child = w->childAt(pt);
  if (child != nullptr) {
    // The event goes to the child itself, so the point is converted from window to child
    // coordinates.
    QTest::mouseClick(child, Qt::LeftButton, Qt::NoModifier, child->mapFrom(w, pt));
  } else {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, pt);
  }
}

void ClickRow(forms::ListBox& list, int row) {
  QCoreApplication::processEvents();  // the list on screen catches up with its items
  auto* widget = qobject_cast<QListWidget*>(list.Widget());
  ASSERT_NE(widget, nullptr) << list.Name << " is not on screen";
  // A row of -1, as a failed search gives, stops here before item() could return null.
  ASSERT_TRUE(row >= 0 && row < widget->count()) << list.Name << " has no row " << row;
  QListWidgetItem* item = widget->item(row);
  widget->scrollToItem(item);
  widget->doItemsLayout();
  // visualItemRect is in viewport coordinates, so the viewport takes the click.
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, widget->visualItemRect(item).center());
}

void PressKey(forms::Form& f, Qt::Key key, Qt::KeyboardModifiers mods) {
  QWidget* w = f.Window();
  // QWidget::focusWidget remembers the window's focused child even while the window is not active.
  QWidget* target = w->focusWidget() != nullptr ? w->focusWidget() : w;
  QTest::keyClick(target, key, mods);
}

void PressKey(forms::Control& c, Qt::Key key, Qt::KeyboardModifiers mods) {
  ASSERT_NE(c.Widget(), nullptr);
  QTest::keyClick(c.Widget(), key, mods);
}

}  // namespace orvik_test
