// The check of an editor's laid-out header on its shipped form: it shows
// the fields a clerk types and reads, no key and none of a centre's
// address-book group, and the lines' grid below it starts inside the
// window with room to spare.
#pragma once

#include "controls/ZfdDBEdit.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>

namespace road {

inline void ExpectHeaderLaidOut(QWidget* screen, QWidget* grid, std::initializer_list<const char*> typed,
                                const QString& deptField) {
  QWidget* window = screen->window();
  QStringList shown;
  for (TZfdDBEdit* e : screen->findChildren<TZfdDBEdit*>())
    if (e->isVisibleTo(window))
      shown << e->FieldName();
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

}  // namespace road
