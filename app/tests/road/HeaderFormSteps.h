// The check of an editor's laid-out header on its shipped form: it shows
// the fields a clerk types and reads, no key and none of a centre's
// address-book group, and the lines' grid below it starts inside the
// window with room to spare. And the check of a dialog over the main
// window: it fits the window, with every field it shows inside it.
#pragma once

#include "app/tests/BoundEdits.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBLists.h"

#include <QRect>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>

namespace road {

inline void ExpectHeaderLaidOut(QWidget* screen, QWidget* grid, std::initializer_list<const char*> typed,
                                const QString& deptField) {
  QWidget* window = screen->window();
  const QStringList shown = ShownEditAndChoiceFields(screen);
  for (const char* name : typed)
    EXPECT_TRUE(shown.contains(QLatin1String(name))) << name;
  for (const QString& f : shown)
    EXPECT_FALSE(f.endsWith(QLatin1String("Key")) || f == deptField || f.endsWith(QLatin1String("_ICA")) ||
                 f.endsWith(QLatin1String("_ICD")))
        << f.toStdString();
  ASSERT_NE(grid, nullptr);
  const int gridTop = grid->mapTo(window, QPoint(0, 0)).y();
  EXPECT_LT(gridTop + 100, window->height()) << "the lines' grid starts at " << gridTop << " of " << window->height();
}

// A dialog no taller and no wider than the main window, each edit and grid
// it shows inside it (none below its bottom), the fields a clerk types
// among them and none of a centre's address-book group.
inline void ExpectDialogFits(QWidget* dialog, QWidget* mainWindow, std::initializer_list<const char*> typed) {
  const QRect outer = dialog->frameGeometry();
  EXPECT_LE(outer.height(), mainWindow->height()) << "the dialog is " << outer.height() << " px tall";
  EXPECT_LE(outer.width(), mainWindow->width()) << "the dialog is " << outer.width() << " px wide";
  const QRect inside = dialog->rect();
  const auto within = [&](QWidget* w, const QString& what) {
    const QRect r(w->mapTo(dialog, QPoint(0, 0)), w->size());
    EXPECT_TRUE(inside.contains(r)) << what.toStdString() << " at " << r.top() << ".." << r.bottom() << " of "
                                    << inside.height();
  };
  // By dynamic_cast: the controls' classes carry no meta-object of their
  // own, so a typed findChildren would take any line edit for one.
  QStringList shown;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(dialog))
      continue;
    if (auto* e = dynamic_cast<TZfdDBEdit*>(w)) {
      shown << e->FieldName();
      within(e, e->FieldName());
    } else if (auto* c = dynamic_cast<TZfdDBComboBox*>(w)) {
      shown << c->FieldName();
      within(c, c->FieldName());
    } else if (dynamic_cast<TZfdDBGrid*>(w)) {
      within(w, QStringLiteral("the grid"));
    }
  }
  for (const char* name : typed)
    EXPECT_TRUE(shown.contains(QLatin1String(name))) << name << " among " << shown.join(' ').toStdString();
  for (const QString& f : shown)
    EXPECT_FALSE(f.endsWith(QLatin1String("_ICA")) || f.endsWith(QLatin1String("_ICD"))) << f.toStdString();
}

}  // namespace road
