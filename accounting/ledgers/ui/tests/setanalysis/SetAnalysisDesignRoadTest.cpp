// The road a user takes to a placed column of the account-set analysis, on
// both backends, in process and over HTTP: in the report's form
// definitions a grid is put on the lines part, its columns are added in
// the nested component editors and given their conditions on the page
// "شرايط" (a detail code counted in the line sum, the other lines with a
// detail, the lines without one carrying a line tag), and the part is
// saved into the stored definition. Reopened, the column editors show the
// conditions again; the report run with that definition shows each
// column's sums, each equal to a sum of its own over the sample lines.
#include "SetAnalysisFixture.h"
#include "accounting/accounts/ui/SingleTagColCondFrame.h"
#include "accounting/ledgers/ui/SetAnalysisDesign.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/forms/ui/CmdForm.h"
#include "designer/forms/ui/ColumnsFrame.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/Designer.h"
#include "designer/forms/ui/tests/CompEditSteps.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"

using compeditsteps::PageOf;

namespace {

// A placed column as the user designs it: the field, then the conditions
// page's kind, code, line-sum box and line tag 2 (0: no condition).
struct Designed {
  const char* field;
  int kind = -1;  // -1: a fixed column, the page stays off
  const char* code = "";
  bool sumLine = false;
  int tag2 = 0;
};

// The designed grid of the part, at any depth.
TZfdDBGrid* gridIn(TWinControl* area) {
  for (int i = 0; i < area->ControlCount(); ++i) {
    if (auto* g = dynamic_cast<TZfdDBGrid*>(area->Controls(i)))
      return g;
    if (auto* w = dynamic_cast<TWinControl*>(area->Controls(i)))
      if (TZfdDBGrid* g = gridIn(w))
        return g;
  }
  return nullptr;
}

}  // namespace

class SetAnalysisDesignRoad : public SetAnalysisTest {
 protected:
  static void SetUpTestSuite() {
    SetAnalysisTest::SetUpTestSuite();
    RegisterDesignableClasses();
    RegisterCoreCeFrames();
    RegisterSetAnalysisCeFrames();
  }
  void SetUp() override {
    SetAnalysisTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // Line tag 2 takes a typed number.
    app->TagsDef()->TransTags()->GetTag(2)->IncludePickList = false;
    FormNum = insertKey(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_Order, fd_FormDfm, fd_DetDfm) "
                                       "values (?, ?, 1, ?, ?)"),
                        {QStringLiteral("designed"), AccSetDetKind, QStringLiteral("object F: TZfdForm\nend\n"),
                         QStringLiteral("object Det: TZfdFrame\n  Width = 700\n  Height = 300\nend\n")},
                        "fd_Num", "_FormDef");
    dlg = Create<TAccSetDetZfdDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()), false);
    ASSERT_TRUE(dlg->FormDefCDS->Locate(QStringLiteral("fd_Name"), QStringLiteral("designed")));
  }
  void TearDown() override {
    if (dlg)
      dlg->Free();
    SetAnalysisTest::TearDown();
  }
  // The step of a column's nested editor: the field chosen on the content
  // page, the conditions set as the user sets them.
  static ModalSteps::Step design(const Designed& c) {
    return [c](TCustomForm* f) {
      auto* content = PageOf<TceAccSetDetContentFrame>(f);
      auto* conds = PageOf<TceAccSetDetCodeFrame>(f);
      ASSERT_TRUE(content && conds);
      ASSERT_TRUE(compeditsteps::PickField(content->cb_FieldName, c.field)) << c.field;
      EXPECT_EQ(conds->cb_FieldKind->Enabled(), c.kind >= 0) << c.field;
      if (c.kind >= 0) {
        compeditsteps::Pick(conds->cb_FieldKind, conds->ItemOfKind(c.kind));
        if (c.kind == sfkOneCode)
          conds->edt_Code->SetText(QString::fromLatin1(c.code));
        conds->cb_SumLine->SetChecked(c.sumLine);
        if (c.tag2) {
          TSingleTagColCondFrame* tag = conds->TagsFrame->TransTagFrames[1];
          ASSERT_TRUE(tag);
          compeditsteps::Pick(tag->cb_Num, 2);  // "equal to the value typed"
          tag->edt_Num->SetText(QString::number(c.tag2));
        }
      }
      f->SetModalResult(mrOk);
    };
  }

  TAccSetDetZfdDefDlg* dlg = nullptr;
  int FormNum = 0;
};

TEST_P(SetAnalysisDesignRoad, AColumnDesignedOnTheConditionsPageIsStoredReopenedAndSumsItsLines) {
  const std::vector<Designed> columns = {
      {"asd_AccCode"},
      {"bal_Deb_D", sfkOneCode, "1001", true},
      {"bal_Deb_D", sfkOthersWithDet},
      {"bal_DebRemPos_D", sfkOthersWithoutDet, "", false, 5},
      {"bal_Deb_D", sfkLineSum},
  };
  {
    SCOPED_TRACE("designed and saved");
    ModalSteps steps;
    steps
        .Then([](TCustomForm* f) {
          auto* cmd = dynamic_cast<TZfdCmdForm*>(f);
          ASSERT_TRUE(cmd);
          EXPECT_EQ(cmd->PartKind, 3) << "the lines part";
          cmd->Designer->SetInsertClass(&TZfdDBGrid::StaticClassInfo());
          cmd->Designer->SetHitControl(cmd->Designer->Form);
          TComponent* grid = cmd->Designer->InsertAt(8, 8, false);
          ASSERT_TRUE(grid);
          cmd->Designer->SelectOnly(grid);
          cmd->btn_EditControl->OnClick(cmd->btn_EditControl);
          ASSERT_TRUE(cmd->btn_Save->Enabled());
          cmd->btn_Save->OnClick(cmd->btn_Save);
          cmd->btn_Exit->Click();
        })
        .Then([&columns](TCustomForm* f) {
          auto* page = PageOf<TceColumnsFrame>(f);
          ASSERT_TRUE(page);
          // The grid shows the members' lines.
          int lines = -1;
          for (int i = 0; i < page->cb_DataSetDef->Items()->Count(); ++i)
            if (page->cb_DataSetDef->Items()->Objects(i) == SetAnalysisDD().dsd_AccSetDet)
              lines = i;
          ASSERT_GE(lines, 0);
          compeditsteps::Pick(page->cb_DataSetDef, lines);
          for (size_t i = 0; i < columns.size(); ++i)
            page->btn_Add->OnClick(page->btn_Add);
          EXPECT_EQ(page->dbg_Preview->Columns()->Count(), int(columns.size()));
          f->SetModalResult(mrOk);
        });
    for (const Designed& c : columns)
      steps.Then(design(c));
    dlg->btn_Det->OnClick(dlg->btn_Det);
  }

  // Reopened: each column's editor shows what was designed.
  struct Shown {
    int kind = -1;
    QString code;
    bool sumLine = false;
    int tag2 = 0;
  };
  std::vector<Shown> shown;
  {
    SCOPED_TRACE("reopened");
    ModalSteps steps;
    steps
        .Then([](TCustomForm* f) {
          auto* cmd = dynamic_cast<TZfdCmdForm*>(f);
          ASSERT_TRUE(cmd);
          TZfdDBGrid* grid = gridIn(cmd->Designer->Form);
          ASSERT_TRUE(grid) << "the stored part holds the grid";
          cmd->Designer->SelectOnly(grid);
          cmd->btn_EditControl->OnClick(cmd->btn_EditControl);
          cmd->btn_Exit->Click();
        })
        .Then([&columns](TCustomForm* f) {
          auto* page = PageOf<TceColumnsFrame>(f);
          ASSERT_TRUE(page);
          ASSERT_EQ(page->Cols->RecordCount(), int(columns.size()));
          // Each column in turn, its editor left with Cancel.
          for (page->Cols->First(); !page->Cols->Eof(); page->Cols->Next())
            page->btn_Modify->OnClick(page->btn_Modify);
          f->SetModalResult(mrCancel);
        });
    for (size_t i = 0; i < columns.size(); ++i)
      steps.Then([&shown](TCustomForm* f) {
        auto* conds = PageOf<TceAccSetDetCodeFrame>(f);
        ASSERT_TRUE(conds);
        Shown s;
        if (conds->cb_FieldKind->Enabled()) {
          s.kind = conds->KindOfItem(conds->cb_FieldKind->ItemIndex());
          s.code = conds->edt_Code->GetText();
          s.sumLine = conds->cb_SumLine->Checked();
          int trans[15] = {}, acc[30] = {};
          conds->TagsFrame->ReadConds(trans, acc);
          s.tag2 = trans[1];
        }
        shown.push_back(s);
        f->SetModalResult(mrCancel);
      });
    dlg->btn_Det->OnClick(dlg->btn_Det);
  }
  ASSERT_EQ(shown.size(), columns.size());
  for (size_t i = 0; i < columns.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[i].kind, columns[i].kind);
    EXPECT_EQ(shown[i].code, QString::fromLatin1(columns[i].code));
    EXPECT_EQ(shown[i].sumLine, columns[i].sumLine);
    EXPECT_EQ(shown[i].tag2, columns[i].tag2);
  }

  // The report with the stored definition.
  auto* f = open<TAccSetDetCDSFrame>(FormNum, Set5);
  ASSERT_TRUE(f);
  const QString deb = QStringLiteral("t.tr_Deb"), pos = QStringLiteral("t.tr_Deb - t.tr_Cre");
  const QString in1001 =
      QStringLiteral("(coalesce(e1.det_Code, '') like '1001%' or coalesce(e2.det_Code, '') like '1001%')");
  const QString anyDet = QStringLiteral("(t.tr_Det1Key is not null or t.tr_Det2Key is not null)");
  struct Case {
    const char* field;
    QString amount, cond;
    qint64 forFive;  // the figure of member 5, so that both sides cannot be wrong alike
  } cases[] = {
      {"bal_Deb_D0", deb, in1001, 50000},
      {"bal_Deb_D1", deb, anyDet + QStringLiteral(" and not ") + in1001, 180000},
      {"bal_DebRemPos_D0", pos,
       QStringLiteral("t.tr_Det1Key is null and t.tr_Det2Key is null and coalesce(t.tr_Tag2, a.acc_Tag3) = 5"), 80000},
      {"bal_Deb_DSum", deb, in1001, 50000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const auto got = values(f, QString::fromLatin1(c.field));
    ASSERT_EQ(got.size(), 2u) << "the members 5 and 51";
    EXPECT_EQ(got.at(acc("5")), expected("5", c.amount, c.cond));
    EXPECT_EQ(got.at(acc("51")), expected("51", c.amount, c.cond));
    EXPECT_EQ(got.at(acc("5")), c.forFive);
  }
  f->Free();
}

VIVUR_CDSFRAME_ROADS(SetAnalysisDesignRoad);
