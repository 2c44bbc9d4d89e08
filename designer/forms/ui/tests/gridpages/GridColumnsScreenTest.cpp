// A grid designed on a part of the units screen: dropped from the data
// tree, given three columns in nested editors (one with a sum in its
// footer, one with a content of its own there), a column moved and one
// resized; the stored part, read back, shows the screen's grid with those
// titles and the footer's sum over the rows. Both backends, in process and
// through vivur-server.
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFooter.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/forms/ui/CmdForm.h"
#include "designer/forms/ui/ColFooterFrame.h"
#include "designer/forms/ui/ColTitleFrame.h"
#include "designer/forms/ui/ColumnsFrame.h"
#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/ContentFrame.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/Designer.h"
#include "designer/forms/ui/tests/CompEditSteps.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// Persian and Arabic digits as ASCII ones, other characters dropped but
// for the minus sign.
QString PlainNumber(const QString& text) {
  QString out;
  for (QChar c : text) {
    if (c.isDigit())
      out += QChar(u'0' + c.digitValue());
    else if (c == u'-')
      out += c;
  }
  return out;
}

// The content page's field by name, chosen as the user does.
void PickField(TCustomForm* f, const char* name) {
  auto* content = compeditsteps::PageOf<TceContentFrame>(f);
  ASSERT_TRUE(content);
  ASSERT_TRUE(compeditsteps::PickField(content->cb_FieldName, name)) << "no field " << name;
}
// The grid under `control` other than `skip`.
TZfdDBGrid* DesignedGridIn(TWinControl* control, TZfdDBGrid* skip) {
  for (int i = 0; i < control->ControlCount(); ++i) {
    TControl* c = control->Controls(i);
    if (auto* g = dynamic_cast<TZfdDBGrid*>(c); g && g != skip)
      return g;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TZfdDBGrid* g = DesignedGridIn(w, skip))
        return g;
  }
  return nullptr;
}

using compeditsteps::PageOf;

class GridColumnsScreen : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterDesignableClasses();
    kind = app->dd_Units->DDId;
    conn->execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_Order, fd_DetDfm) values ('a', ?, 1, ?)"),
                  {DbValue(kind), DbValue(QStringLiteral("object Det: TZfdFrame\nend\n"))});
    insertUnits(3);
  }
  void TearDown() override {
    if (dlg)
      dlg->Free();
    if (tree)
      tree->Free();
    CDSFrameTest::TearDown();
  }
  QString stored(const char* col) {
    auto cur = conn->query(QStringLiteral("select %1 from _FormDef where fd_Name = 'a'").arg(QString::fromLatin1(col)));
    return cur->next() ? cur->value(0).toString() : QString();
  }
  // The data tree as the command window reads a drop from it: the main
  // data set selected, the editor asked for after the drop.
  TTreeView* dataTree() {
    tree = Create<TForm>(nullptr);
    auto* view = Create<TTreeView>(tree);
    view->SetParent(tree);
    auto* rgClass = Create<TRadioGroup>(tree);
    rgClass->SetName(QStringLiteral("rg_Class"));
    rgClass->SetParent(tree);
    rgClass->Items()->Add(QStringLiteral("ask"));
    rgClass->SetItemIndex(0);
    auto* cbEdit = Create<TCheckBox>(tree);
    cbEdit->SetName(QStringLiteral("cb_Edit"));
    cbEdit->SetParent(tree);
    cbEdit->SetChecked(true);
    TDataSetDef* def = app->dd_Units->_DataSetDef();
    view->Items()->AddObject(nullptr, def->Desc, static_cast<TObject*>(def))->setSelected(true);
    return view;
  }
  int kind = 0;
  TZfdDefDlg* dlg = nullptr;
  TForm* tree = nullptr;
};

TEST_P(GridColumnsScreen, ThreeColumnsDesignedInNestedEditorsShowOnTheScreenWithTheirFooterSum) {
  dlg = Create<TZfdDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()), app->dd_Units, kind, false,
                           TFormDefFrameClass{});
  ASSERT_TRUE(dlg->FormDefCDS->Locate(QStringLiteral("fd_Name"), QStringLiteral("a")));
  TTreeView* view = dataTree();
  ModalSteps steps;
  steps
      .Then([view](TCustomForm* f) {
        auto* cmd = dynamic_cast<TZfdCmdForm*>(f);
        ASSERT_TRUE(cmd);
        cmd->DropFromTree(cmd->Designer->Form, view, 16, 16);
        cmd->btn_Save->OnClick(cmd->btn_Save);
        cmd->btn_Exit->Click();
      })
      .Then([](TCustomForm* f) {
        auto* columns = PageOf<TceColumnsFrame>(f);
        ASSERT_TRUE(columns);
        for (int i = 0; i < 3; ++i)
          columns->btn_Add->OnClick(columns->btn_Add);
        // The last column moves to the front; the first (now second) is
        // widened to 73.
        columns->Cols->Last();
        columns->btn_MoveUp->OnClick(columns->btn_MoveUp);
        columns->btn_MoveUp->OnClick(columns->btn_MoveUp);
        columns->dbg_Preview->ZfdColumns(1)->SetWidth(73);
        columns->dbg_Preview->OnColWidthChanged(columns->dbg_Preview, 1);
        f->SetModalResult(mrOk);
      })
      .Then([](TCustomForm* f) {
        PickField(f, "ut_Name");
        PageOf<TceColTitleFrame>(f)->edt_Caption->SetText(u8("نام واحد"));
        f->SetModalResult(mrOk);
      })
      .Then([](TCustomForm* f) {
        PickField(f, "ut_Code");
        PageOf<TceColTitleFrame>(f)->edt_Caption->SetText(u8("كد"));
        PageOf<TceColFooterFrame>(f)->cb_AggOp->SetItemIndex(aoSum);
        f->SetModalResult(mrOk);
      })
      .Then([](TCustomForm* f) {
        PickField(f, "ut_FracCount");
        PageOf<TceColTitleFrame>(f)->edt_Caption->SetText(u8("اعشار"));
        auto* footer = PageOf<TceColFooterFrame>(f);
        footer->cb_AggOp->SetItemIndex(TceColFooterFrame::FreeContentItem);
        footer->cb_AggOp->OnChange(footer->cb_AggOp);
        footer->btn_FreeContent->OnClick(footer->btn_FreeContent);
        f->SetModalResult(mrOk);
      })
      .Then([](TCustomForm* f) {
        PickField(f, "ut_Name");
        PageOf<TceContentFrame>(f)->cb_AggOp->SetItemIndex(aoCount);
        f->SetModalResult(mrOk);
      });
  dlg->btn_Det->OnClick(dlg->btn_Det);

  // The stored part, read back: the columns in their order and widths.
  TZfdFrame* frame = Create<TZfdFrame>(nullptr);
  ReadFormDefText(stored("fd_DetDfm"), frame, {});
  TZfdDBGrid* designed = nullptr;
  for (int i = 0; i < frame->ComponentCount(); ++i)
    if (auto* g = dynamic_cast<TZfdDBGrid*>(frame->Components(i)))
      designed = g;
  ASSERT_TRUE(designed);
  ASSERT_EQ(designed->Columns()->Count(), 3);
  QStringList titles, fields;
  for (int i = 0; i < 3; ++i) {
    titles << designed->ZfdColumns(i)->ZfdTitle()->Caption();
    fields << designed->ZfdColumns(i)->DesignFieldName_();
  }
  EXPECT_EQ(titles, QStringList({u8("اعشار"), u8("نام واحد"), u8("كد")}));
  EXPECT_EQ(fields, QStringList({"ut_FracCount", "ut_Name", "ut_Code"}));
  EXPECT_EQ(designed->ZfdColumns(1)->Width(), 75);
  EXPECT_EQ(designed->ZfdColumns(2)->Width(), 70);
  EXPECT_EQ(designed->ZfdColumns(2)->Panel()->DBText()->AggOp(), aoSum);
  TZfdFooterDBText* free = designed->ZfdColumns(0)->Panel()->DBText();
  EXPECT_TRUE(free->HasFreeContent());
  EXPECT_EQ(free->AggOp(), aoCount);
  EXPECT_QEQ(free->FieldName(), QStringLiteral("ut_Name"));
  frame->Free();

  // The screen opened with the row shows the grid over the units.
  const int num = scalar(QStringLiteral("select fd_Num from _FormDef where fd_Name = 'a'"));
  auto* screen =
      Create<TUnitsListFrame>(nullptr, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()), app->SingleZfdCDS(),
                              num, nullptr, nullptr, 3, 100, 500, 1000, nullptr, false, false);
  ASSERT_TRUE(screen->FormDefLoaded);
  screen->SetBounds(0, 0, 640, 480);
  screen->SetVisible(true);
  ProcessMessages();
  TZfdDBGrid* shown = DesignedGridIn(screen, screen->Grid);
  ASSERT_TRUE(shown) << "the designed grid on the screen";
  ASSERT_EQ(shown->Columns()->Count(), 3);
  EXPECT_QEQ(shown->ZfdColumns(1)->ZfdTitle()->Caption(), u8("نام واحد"));
  const int sum = scalar(QStringLiteral("select sum(ut_Code) from _Units"));
  EXPECT_EQ(PlainNumber(shown->ZfdColumns(2)->Panel()->DBText()->Caption()), QString::number(sum));
  EXPECT_EQ(PlainNumber(shown->ZfdColumns(0)->Panel()->DBText()->Caption()), QStringLiteral("3"))
      << "the count of the footer's own content";
  SaveScreenshot(screen, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                             QStringLiteral("/DesignedGridScreen-%1-%2.png")
                                 .arg(DbTesting::backendName(backend()), isHttp() ? "http" : "local"));
  screen->Free();
}

VIVUR_CDSFRAME_ROADS(GridColumnsScreen);

}  // namespace
