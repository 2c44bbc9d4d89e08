// The value-list editor: cells from "key=value" lines, title captions,
// keys and values by row and key, and cells a descendant draws itself.
#include "platform/ui/Forms.h"
#include "platform/ui/ValEdit.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Records what the value-list editor writes into its cells and how often it asks a descendant to
// draw one. The overrides note each call, SetCell still passing the value on to the base class.
// The tests compare rows with lines: row 0 holds the titles, so line n appears in row n + 1.
struct Recording : TValueListEditor {
  using TValueListEditor::TValueListEditor;
  QStringList set;
  int drawn = 0;
  void SetCell(int col, int row, const QString& v) override {
    set << QStringLiteral("%1,%2:%3").arg(col).arg(row).arg(v);
    TValueListEditor::SetCell(col, row, v);
  }
  bool DrawOwnCell(QPainter*, int, int, const QRect&, TGridDrawState) override {
    ++drawn;
    return true;
  }
};

}  // namespace

TEST(ValueListEditor, CellsFollowTheLinesAndTheTitles) {
  auto* v = Create<TValueListEditor>(nullptr);
  EXPECT_EQ(v->RowCount(), 2);  // titles and one empty row
  EXPECT_EQ(v->Cells(0, 0), "Key");
  v->TitleCaptions()->SetText("عنوان\nمحتوي");
  v->Strings()->SetText("a=1\nb=x=y\nc");
  EXPECT_EQ(v->RowCount(), 4);
  EXPECT_EQ(v->Cells(1, 0), "محتوي");
  struct Case {
    int row;
    // Only the first equals sign splits a line, so "b=x=y" gives the value "x=y"; a line without
    // one is a key with an empty value.
    const char* key;
    const char* value;
  } cases[] = {{1, "a", "1"}, {2, "b", "x=y"}, {3, "c", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(v->Keys(c.row), c.key);
    EXPECT_EQ(v->Cells(0, c.row), c.key);
    EXPECT_EQ(v->Cells(1, c.row), c.value);
    EXPECT_EQ(v->Values(c.key), c.value);
  }
  EXPECT_EQ(v->Keys(9), "");
  v->Strings()->Clear();
  // With no lines left, one empty row stays under the titles.
  EXPECT_EQ(v->RowCount(), 2);
  EXPECT_EQ(v->Cells(0, 1), "");
  v->Free();
}

TEST(ValueListEditor, DescendantsFillAndDrawTheCells) {
  auto* v = Create<Recording>(nullptr);
  TObject marker;
  // Forgets earlier writes, so the checks see only those caused by AddObject, which fills the
  // title row again as well.
  v->set.clear();
  v->Strings()->AddObject("k=v", &marker);
  EXPECT_TRUE(v->set.contains("1,1:v"));
  EXPECT_TRUE(v->set.contains("0,0:Key"));
  EXPECT_EQ(v->RowObject(1), &marker);
  EXPECT_EQ(v->RowObject(0), nullptr);
  v->SetBounds(0, 0, 200, 100);
  // Renders the widget off screen, which makes it paint without being shown.
  v->grab();
  EXPECT_GT(v->drawn, 0);
  v->Free();
}
