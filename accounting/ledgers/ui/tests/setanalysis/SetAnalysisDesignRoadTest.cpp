// The road a user takes to a placed column of the set analyses, on both
// backends, in process and over HTTP: in the report's form definitions a
// grid is put on the lines part, its columns are added in the nested
// component editors and given their conditions on the page "شرايط" (in the
// account-set report a detail code counted in the line sum, the other lines
// with a detail, the lines without one carrying a line tag; in the
// detail-set report an account code and all the detail's lines), and the
// part is saved into the stored definition. Reopened, the column editors
// show the conditions again; the report run with that definition shows
// each column's sums, in the account-set report each equal to a sum of its
// own over the sample lines.
#include "SetAnalysisDesignSteps.h"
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

// What a reopened column editor's conditions page shows, in the same terms.
struct Shown {
  int kind = -1;
  QString code;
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
  }
  void TearDown() override {
    if (dlg)
      dlg->Free();
    SetAnalysisTest::TearDown();
  }
  // The twin's form definitions on a new definition with an empty lines part.
  void openDefinitions(bool detailSet) {
    FormNum = insertKey(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_Order, fd_FormDfm, fd_DetDfm) "
                                       "values (?, ?, 1, ?, ?)"),
                        {QStringLiteral("designed"), detailSet ? DetSetAccKind : AccSetDetKind,
                         QStringLiteral("object F: TZfdForm\nend\n"),
                         QStringLiteral("object Det: TZfdFrame\n  Width = 700\n  Height = 300\nend\n")},
                        "fd_Num", "_FormDef");
    auto* broker = static_cast<IAppServer*>(app->DCOMConn());
    dlg =
        detailSet ? Create<TDetSetAccZfdDefDlg>(nullptr, broker) : Create<TAccSetDetZfdDefDlg>(nullptr, broker, false);
    ASSERT_TRUE(dlg->FormDefCDS->Locate(QStringLiteral("fd_Name"), QStringLiteral("designed")));
  }
  // The step of a column's nested editor: the field chosen on the content
  // page, the conditions set as the user sets them.
  static ModalSteps::Step design(const Designed& c) {
    return [c](TCustomForm* f) {
      auto* content = PageOf<TceAccSetDetContentFrame>(f);
      auto* conds = PageOf<TceSetAnalysisCodeFrame>(f);
      ASSERT_TRUE(content && conds);
      ASSERT_TRUE(compeditsteps::PickField(content->cb_FieldName, c.field)) << c.field;
      SetConditions(conds, c);
      f->SetModalResult(mrOk);
    };
  }
  // The grid put on the lines part over `lines`, its columns designed and
  // the part saved; then the part reopened and what each column's editor
  // shows.
  std::vector<Shown> designAndReopen(TDataSetDef* lines, const std::vector<Designed>& columns) {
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
          .Then([&columns, lines](TCustomForm* f) {
            auto* page = PageOf<TceColumnsFrame>(f);
            ASSERT_TRUE(page);
            // The grid shows the members' lines.
            int item = -1;
            for (int i = 0; i < page->cb_DataSetDef->Items()->Count(); ++i)
              if (page->cb_DataSetDef->Items()->Objects(i) == lines)
                item = i;
            ASSERT_GE(item, 0);
            compeditsteps::Pick(page->cb_DataSetDef, item);
            for (size_t i = 0; i < columns.size(); ++i)
              page->btn_Add->OnClick(page->btn_Add);
            EXPECT_EQ(page->dbg_Preview->Columns()->Count(), int(columns.size()));
            f->SetModalResult(mrOk);
          });
      for (const Designed& c : columns)
        steps.Then(design(c));
      dlg->btn_Det->OnClick(dlg->btn_Det);
    }
    std::vector<Shown> shown;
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
        auto* conds = PageOf<TceSetAnalysisCodeFrame>(f);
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
    return shown;
  }
  static void expectShown(const std::vector<Shown>& shown, const std::vector<Designed>& columns) {
    ASSERT_EQ(shown.size(), columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(shown[i].kind, columns[i].kind);
      EXPECT_EQ(shown[i].code, QString::fromLatin1(columns[i].code));
      EXPECT_EQ(shown[i].sumLine, columns[i].sumLine);
      EXPECT_EQ(shown[i].tag2, columns[i].tag2);
    }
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
  openDefinitions(false);
  ASSERT_FALSE(HasFatalFailure());
  expectShown(designAndReopen(SetAnalysisDD().dsd_AccSetDet, columns), columns);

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

// The detail-set twin: its page chooses accounts, the line sum is its fifth
// item; a member detail counts the lines of its own and of the details
// under it.
TEST_P(SetAnalysisDesignRoad, TheDetailTwinsColumnIsStoredReopenedAndSumsItsLines) {
  const int set = detailSet1001();
  const std::vector<Designed> columns = {
      {"dsd_DetCode"},
      {"bal_Deb_D", sfkOneCode, "51", true},
      {"bal_Cre_D", sfkOthersWithDet},
      {"bal_Deb_D", sfkLineSum},
  };
  openDefinitions(true);
  ASSERT_FALSE(HasFatalFailure());
  expectShown(designAndReopen(SetAnalysisDD().dsd_DetSetAcc, columns), columns);

  auto* f = open<TDetSetAccCDSFrame>(FormNum, set);
  ASSERT_TRUE(f);
  const int d10 = Dets.at(QStringLiteral("10")), d1001 = Dets.at(QStringLiteral("1001"));
  // 10 covers M1, M2, M3 (1001 at level 2) and M7 of the sample, 1001
  // covers M1, M3 and M7; of these the account 51 has M1 and M2.
  struct Case {
    const char* field;
    std::map<int, qint64> want;
  } cases[] = {
      {"bal_Deb_D0", {{d10, 10000 + 20000}, {d1001, 10000}}},
      {"bal_Cre_D0", {{d10, 320000}, {d1001, 320000}}},
      {"bal_Deb_DSum", {{d10, 10000 + 20000}, {d1001, 10000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(values(f, QString::fromLatin1(c.field)), c.want);
  }
  f->Free();
}

VIVUR_CDSFRAME_ROADS(SetAnalysisDesignRoad);
