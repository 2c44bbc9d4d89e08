/*
 * Tests font measuring, the placing of drop-down forms and the writing of read-only fields.
 * Expected positions are worked out from the primary screen's size. The field steps build on one
 * another, as each needs the edit state and the value left by the one before.
 */
#include "client/ui/FormRoutines.h"

#include "client/tests/RowsDataSet.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

TEST(FormRoutinesTest, AverageCharSize) {
  QFont font;
  font.setPixelSize(13);
  const QSize s = GetAveCharSize(font);
  const QFontMetrics m(font);
  EXPECT_EQ(s.height(), m.height());
  EXPECT_GT(s.width(), 0);
  // The average over the 52 letters is rounded down, so 52 times it cannot exceed their full
  // width.
  EXPECT_LE(s.width() * 52, m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
}

TEST(FormRoutinesTest, DropDownPlacement) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const int h = screen->geometry().height(), w = screen->geometry().width();
  QWidget form;
  form.resize(200, 100);
  PlaceDropDownForm(&form, 50, 20, 30);  // below the control
  // Top 50 + height 20 + a gap of 3 = 73.
  EXPECT_EQ(form.pos(), QPoint(30, 73));
  PlaceDropDownForm(&form, h - 60, 20, w - 100);  // above it, moved in from the right
  // Above: h - 60 - 100 - 3 = h - 163. From the right edge: w - 200 - 10 = w - 210.
  EXPECT_EQ(form.pos(), QPoint(w - 210, h - 163));
  form.resize(200, h - 40);  // fits neither way: centred
  PlaceDropDownForm(&form, 40, 20, 0);
  // The 40 pixels left over are halved: 20.
  EXPECT_EQ(form.pos(), QPoint(0, 20));
}

TEST(FormRoutinesTest, ForcedFieldValues) {
  RowsDataSet ds(3);
  ds.rows = {{1, QStringLiteral("a"), 10}};
  ds.Open();
  TField* code = ds.FieldByName(QStringLiteral("c1"));
  code->ReadOnly = true;
  ds.Edit();
  EXPECT_THROW(code->SetAsString(QStringLiteral("x")), Exception);
  // The forced write gets past ReadOnly, which must be set again afterwards.
  SetFieldValueForced(&ds, QStringLiteral("c1"), QStringLiteral("b"));
  EXPECT_EQ(code->AsString(), QStringLiteral("b"));
  EXPECT_TRUE(code->ReadOnly);
  ClearFieldForced(&ds, QStringLiteral("c1"));
  EXPECT_TRUE(code->IsNull());
  EXPECT_TRUE(code->ReadOnly);
  SetFieldValueForced(&ds, QStringLiteral("none"), 5);  // no such field: nothing
  // Outside the edit state the next write has to fail.
  ds.Cancel();
  // A failure still restores the flag.
  EXPECT_THROW(SetFieldValueForced(&ds, QStringLiteral("c1"), QStringLiteral("c")), Exception);
  EXPECT_TRUE(code->ReadOnly);
}

}  // namespace
