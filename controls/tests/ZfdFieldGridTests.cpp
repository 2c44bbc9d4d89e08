// The field grid: which rows show by show mode and HideCaptionIfEmpty, the
// captions, own row heights through rebuilds, following the record, and
// the stored title captions.
#include "controls/OrvaFormatter.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdTypes.h"

#include "ZfdFixture.h"

using namespace zfdtest;

namespace {

// Builds a field grid over the shared one-record dataset and checks the rows it makes from its
// field list. Add describes a row by field, caption and definition, and Bind attaches the data
// source, which fills the grid's strings with one "caption=value" line for each row shown. Tests
// that change the record or a row's settings mostly do so before Bind, then read Lines or the
// cells. Row 0 of the cells holds the titles, so the first field stands in row 1. The last two
// tests cover storing the grid as text and dropping fields on it.
struct FieldGridForm {
  Data d;
  Form f{&d.ds};
  TZfdFieldGrid* grid = Create<TZfdFieldGrid>(f.form);
  FieldGridForm() {
    grid->SetParent(f.form);
    grid->SetBounds(0, 0, 300, 200);
    grid->SetDataSetDef(d.def);
  }
  TZFGField* Add(const char* field, const char* caption) {
    TZFGField* r = grid->Fields()->Add();
    r->SetFieldName(field);
    r->SetCaption(caption);
    r->SetDefFieldDef(d.def->FindField(field));
    return r;
  }
  void Bind() { grid->SetDataSource(f.src); }
  QStringList Lines() { return grid->Strings()->ToStringList(); }
};

}  // namespace

// The zero rows overwrite the stored 1.5 before binding, as an amount of 0 counts as empty. Only
// the mode and HideCaptionIfEmpty then decide whether the row goes, loses its caption or shows the
// ZeroValue "-". The last row keeps 1.5 and so shows its caption even under nacHideIfEmpty.
TEST(ZfdFieldGrid, RowsByShowModeAndHideCaptionIfEmpty) {
  struct Case {
    TOrvAppCtrl mode;
    bool hideCaption;
    bool zero;
    int lines;
    bool keyShown;
  } cases[] = {
      {nacHideIfEmpty, true, true, 0, false},  // an empty amount leaves no row
      {nacHideIfEmpty, false, true, 1, true},
      {nacShowFixCapIfNotEmpty, true, true, 0, false},
      {nacHideContentIfEmpty, true, true, 1, false},  // a row without its caption
      {nacAlwaysShow, true, true, 1, true},           // with its caption and the zero text
      {nacHideIfEmpty, true, false, 1, true},
  };
  for (const Case& c : cases) {
    // The trace number joins both settings: the mode times 10, plus 1 when the caption is hidden.
    SCOPED_TRACE(int(c.mode) * 10 + c.hideCaption);
    FieldGridForm g;
    if (c.zero) {
      g.d.ds.Edit();
      g.d.amount->SetAsFloat(0);
      g.d.ds.Post();
    }
    TZFGField* r = g.Add("Amount", "مبلغ");
    r->SetOrvAppCtrl(c.mode);
    r->SetHideCaptionIfEmpty(c.hideCaption);
    r->Format().ZeroValue = "-";
    g.Bind();
    const QStringList lines = g.Lines();
    ASSERT_EQ(lines.size(), c.lines);
    if (c.lines) {
      EXPECT_EQ(lines[0].startsWith("مبلغ="), c.keyShown) << lines[0].toStdString();
    }
    if (c.mode == nacAlwaysShow) {
      EXPECT_TRUE(lines[0].endsWith("-")) << lines[0].toStdString();
    }
  }
}

TEST(ZfdFieldGrid, CaptionsBooleansInvisibleRowsAndDesignMode) {
  FieldGridForm g;
  g.Add("Name", "a=b");
  g.Add("Active", "فعال");
  TZFGField* hidden = g.Add("Cnt", "تعداد");
  hidden->SetVisible(false);
  g.d.ds.Edit();
  g.d.active->SetAsBoolean(false);
  g.d.ds.Post();
  g.Bind();
  const QStringList lines = g.Lines();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith("a b="));  // '=' in a caption shows as a blank
  EXPECT_QEQ(g.grid->Cells(0, 1), "a b");
  EXPECT_TRUE(lines[1].startsWith("فعال="));  // a boolean is never empty, also when false
  // Grid row 2 belongs to field 1, because the title row comes first.
  EXPECT_EQ(g.grid->RowObject(2), g.grid->Fields()->Items(1));
  // At design time every row shows its field's caption.
  hidden->SetFieldDesc("تعداد كل");
  hidden->SetFixCap("$ عدد");
  g.grid->SetDesigning(true);
  g.grid->RefreshRows();
  ASSERT_EQ(g.Lines().size(), 3);
  QString shown;
  // The expected text is built by the same function the fixed caption rule uses, with the
  // description in angle brackets standing for the value.
  ApplyFixCap("$ عدد", "<تعداد كل>", nacAlwaysShow, shown);
  EXPECT_QEQ(g.grid->Cells(1, 3), shown);
}

TEST(ZfdFieldGrid, FollowsTheRecordAndKeepsOwnRowHeights) {
  FieldGridForm g;
  g.Add("Name", "نام");
  TZFGField* tall = g.Add("Cnt", "تعداد");
  tall->SetHeight(40);
  g.d.ds.AppendRecord({2.0, 1, "دوم", 7});
  g.d.ds.First();
  g.Bind();
  EXPECT_TRUE(g.Lines()[0].endsWith("الف"));
  g.d.ds.Next();
  EXPECT_TRUE(g.Lines()[0].endsWith("دوم"));
  // Refreshing twice shows that a rebuild neither loses the row's own height of 40 nor passes it
  // on to row 1.
  for (int i = 0; i < 2; ++i) {
    g.grid->RefreshRows();
    EXPECT_EQ(g.grid->RowHeights(2), 40);
    EXPECT_EQ(g.grid->RowHeights(1), g.grid->DefaultRowHeight());
  }
  g.d.ds.Close();
  EXPECT_TRUE(g.Lines().isEmpty());
}

TEST(ZfdFieldGrid, StoresTitleCaptionsOnlyWhenChangedAndReadsItsRowsBack) {
  // No Form is made in this test, so the control classes have to be registered here before the
  // text is read back.
  RegisterZfdControls();
  auto* f = Create<TZfdFrame>(nullptr);
  f->SetName("Part");
  auto* g = Create<TZfdFieldGrid>(f);
  g->SetName("fgr_Info");
  g->SetParent(f);
  TZFGField* r = g->Fields()->Add();
  r->SetCaption("مبلغ");
  r->SetFieldName("Amount");
  r->SetHeight(30);
  r->SetBiDiMode(bdLeftToRight);
  QString text = ComponentToDfmText(f, nullptr);
  EXPECT_FALSE(text.contains("TitleCaptions")) << text.toStdString();
  // The rows' strings are worked out from the fields and data, so they must not be stored either.
  EXPECT_FALSE(text.contains("Strings"));
  g->TitleCaptions()->SetText("نام\nمقدار");
  text = ComponentToDfmText(f, nullptr);
  EXPECT_TRUE(text.contains("TitleCaptions.Strings"));
  auto* copy = Create<TZfdFrame>(nullptr);
  ReadComponentFromDfmText(text, copy);
  // Writing the copy again must give the same text, which covers the properties not checked one by
  // one below.
  EXPECT_QEQ(ComponentToDfmText(copy, nullptr), text);
  auto* g2 = static_cast<TZfdFieldGrid*>(copy->FindComponent("fgr_Info"));
  ASSERT_EQ(g2->Fields()->Count(), 1);
  EXPECT_EQ(g2->Fields()->Items(0)->Height(), 30);
  EXPECT_FALSE(g2->Fields()->Items(0)->UseDefaultHeight());
  EXPECT_QEQ(g2->Cells(1, 0), "مقدار");
  copy->Free();
  f->Free();
}

// The tree nodes carry field definitions in Data, and the drop makes a row of each selected node,
// with the caption taken from Desc. The rows come out as Code, then Rate, the reverse of the order
// in which the nodes were added.
TEST(ZfdFieldGrid, FieldsDroppedFromTheDataTreeBecomeRowsWhileDesigning) {
  FieldGridForm g;
  auto* tree = Create<TTreeView>(g.f.form);
  tree->SetParent(g.f.form);
  tree->SetMultiSelect(true);
  for (const char* name : {"Rate", "Code"}) {
    TTreeNode* n = tree->Items()->Add(nullptr, name);
    n->Data = g.d.def->FindField(name);
    n->setSelected(true);
  }
  g.grid->SetDesigning(true);
  bool accept = false;
  g.grid->DragOver(tree, 1, 1, dsDragMove, accept);
  EXPECT_TRUE(accept);
  g.grid->DragDrop(tree, 1, 1);
  ASSERT_EQ(g.grid->Fields()->Count(), 2);
  EXPECT_QEQ(g.grid->Fields()->Items(0)->FieldName(), "Code");
  EXPECT_QEQ(g.grid->Fields()->Items(1)->Caption(), "نرخ");
  EXPECT_TRUE(g.grid->Fields()->Items(1)->Format().CommaSep);
  EXPECT_EQ(g.Lines().size(), 2);
}
