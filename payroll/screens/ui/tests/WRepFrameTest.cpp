// The payroll report frame base on both backends, in process and over
// vivur-server, with a test report on the personnel pattern as the payroll
// screens will be made: the compiled form without a program, a stored
// form's program filling its column on every row with nothing pending and
// its deletion refused, required values, suspended checks and preview mode,
// search and replace as a table of cases, the activity guard, the main
// window bringing an open frame forward, and the main-parameter frame
// following the month dialog.
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/language/WCompiler.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/programs/WPrgStore.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WReplaceInf.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/screens/ui/tests/WPatTestKit.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

namespace {

QString wrt(const char* s) { return QString::fromUtf8(s); }

constexpr int kWrtFormKind = 823;

// The test report's parameters: an editable personnel definition on the
// personnel pattern, month 1.
std::unique_ptr<TWDDMngr> wrtFixMngr() {
  TWDDParams p;
  p.DataDef = WDataPatDD().dd_WFixInfPat;
  p.MstDesc = QStringLiteral("fix");
  p.MstBaseGroup = wrkFix;
  p.MstEditable = true;
  return TWDDMngr::New(p);
}

class TWTestRepParams : public TWRepParams {
 public:
  TWTestRepParams() : TWRepParams(wrtFixMngr(), kWrtFormKind, 0) { Month = 1; }
};

// A payroll report on the personnel pattern: its compiled form is a grid of
// the number, the surname and the two payroll fields.
class TWTestRepFrame : public TWRepCDSFrame {
 public:
  explicit TWTestRepFrame(int actFlags = TWActivity::FixInfActFlags())
      : TWRepCDSFrame(actFlags, [] { return std::make_unique<TWTestRepParams>(); }) {}
  void AfterConstruction() override {
    TWRepCDSFrame::AfterConstruction();
    dbg_List = Create<TZfdDBGrid>(this);
    dbg_List->SetName(QStringLiteral("dbg_List"));
    dbg_List->SetParent(this);
    dbg_List->SetAlign(alClient);
    dbg_List->SetDataSetDef(DDMngr()->MstDSD());
    for (const char* name : {"fi_Num", "fi_Surname", "fi_FI1", "fi_FI2"}) {
      auto* c = static_cast<TZfdColumn*>(dbg_List->Columns()->Add());
      c->SetDesignFieldName(QString::fromLatin1(name));
      c->SetWidth(90);
    }
  }
  void DoCreate() override {
    DynCDS->RegisterFrame(this);
    TWRepCDSFrame::DoCreate();
    // Posts stay on the client: the tests judge the frame's own checks.
    DynCDS->AutoApply = false;
  }
  void ApplyParams() override { DynCDS->SetOrderByStr(QStringLiteral("fi_Num")); }
  TReportDlg* CreateReportDlg() override { return nullptr; }
  TZfdDBGrid* dbg_List = nullptr;
};

class WRepFrameTest : public WPayrollAppTest {
 protected:
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 1400, orvsys_WBaseMonth = 0");
    conn->executeBatch(
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (1, 'leave')");
    transKind = conn->scalar("select trk_Key from _WTransKinds").toInt();
    conn->beginTransaction();
    WDataTables::CreateTransInfTable(*conn, transKind);
    // A rate and a nickname that must be given; a free note.
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 1, 'rate', 0)");
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_StrLen, fd_Nullable, fd_DefStr) "
        "values (2, 2, 'nick', 9, 40, 0, 'nn')");
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_StrLen) values (3, 3, 'note', 9, 40)");
    using O = WDataTables::TWFieldOwner;
    for (const auto& f :
         {WDataTables::TWValueField{O::Fix, 1, wdtAmount}, WDataTables::TWValueField{O::Fix, 2, wdtText, 40},
          WDataTables::TWValueField{O::Fix, 3, wdtText, 40}})
      WDataTables::AddFieldColumns(*conn, f);
    conn->commit();
    const char* nicks[] = {"abab", "", "cab", "ab"};
    for (int n = 1; n <= 4; ++n)
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_FI1, fi_FI2) "
          "select ?, ?, ?, 'n', ?, ou_Key, ?, ? from _WOrgUnits",
          {DbValue(n), DbValue(n), DbValue(QStringLiteral("s%1").arg(n)), DbValue(kUserDept),
           DbValue(int64_t(n) * 10000), DbValue(QString::fromLatin1(nicks[n - 1]))});
  }
  void SetUp() override {
    WPayrollAppTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_NE(WCltFieldMngrs().Fix.FindByNum(2), nullptr);
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    SetWFieldChooser(nullptr);
    SetWReplaceDialog(nullptr);
    TActMngr::ClearFieldDefsInEdit(TActMngr::FieldDefsInEdit());
    WPayrollAppTest::TearDown();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  TWTestRepFrame* report() {
    auto* f = Create<TWTestRepFrame>();
    frames.push_back(f);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // An other program compiled and stored; its key.
  int program(const char* source, bool compiled = true) {
    const TWPrgCompiled c = WPrgStore::Compile(*conn, wpkOther, 0, QString::fromLatin1(source), nullptr);
    EXPECT_TRUE(c.Ok) << c.Error.toStdString();
    // Codes from 7 on.
    const int code = 7 + number("select count(*) from _WOtherPrgs");
    conn->execute("insert into _WOtherPrgs (op_Code, op_Name, op_Symbols, op_Zex) values (?, 'double', ?, ?)",
                  {DbValue(code), DbValue(c.Symbols), compiled ? DbValue::fromBlob(c.Code) : DbValue()});
    return number("select max(op_Key) from _WOtherPrgs");
  }
  // A stored form of the report's kind whose grid shows the number and the
  // program's first variable; its number.
  int storedForm(int prgKey) {
    const QString grid = QStringLiteral(
        "object Det: TZfdFrame\n  Width = 600\n  Height = 300\n  object dbg_Stored: TZfdDBGrid\n    Left = 0\n"
        "    Top = 0\n    Width = 600\n    Height = 300\n    Align = alClient\n    DataSetDef = WDDMstDSD\n"
        "    Columns = <\n      item\n        _FieldName = 'fi_Num'\n      end\n      item\n"
        "        _FieldName = 'fi_Surname'\n      end\n      item\n        _FieldName = 'var_VAR1'\n      end>\n"
        "  end\nend\n");
    conn->execute("insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_DetDfm, fd_PrgKey) values (?, 1, 'f', ?, ?)",
                  {DbValue(kWrtFormKind), DbValue(grid), prgKey > 0 ? DbValue(prgKey) : DbValue()});
    return number("select max(fd_Num) from _FormDef");
  }
  static QStringList column(TDynamicCDS& ds, const char* name) {
    QStringList out;
    TField* f = ds.FieldByName(QString::fromLatin1(name));
    for (ds.First(); !ds.Eof(); ds.Next())
      out << f->AsString();
    return out;
  }
  // The days of the month each row's program ran in (month 1 of 1400 has
  // 31 days, month 7 30, month 12 29): a report of month 12 over rows of
  // one group's variables, one row per value of the month column (a main
  // record's month or an event's date); nothing is pending after the run.
  QStringList monthDays(int group, const char* monthColumn, const QVariantList& values, TWRepPrgRunnerClass runner) {
    const int prg = program("MDAYS ( A1 ) ;");
    TWDDParams p;
    p.MstBaseGroup = group;
    p.TransKindKey = group == wrkTrans ? transKind : 0;
    p.FieldsOnly = true;
    auto mngr = TWDDMngr::New(p);
    mngr->BindReportProgram(prg);
    TWDataSetDef* def = mngr->MstDSD();
    for (int i = 0; i < def->Fields()->Count(); ++i)
      def->SetFieldUsed(i, true);
    TClientDataSet ds;
    def->BindToDataSet(&ds, false);
    const QString column = QString::fromLatin1(monthColumn);
    TField* month = ds.FindField(column);
    if (!month && group == wrkTrans)
      month = ds.AddField<TDateTimeField>(column);
    else if (!month)
      month = ds.AddField<TIntegerField>(column);
    ds.CreateDataSet();
    for (const QVariant& v : values) {
      ds.Append();
      if (v.isValid() && group == wrkTrans)
        month->SetAsDateTime(v.toDouble());
      else
        month->SetValue(v);
      ds.Post();
    }
    ds.MergeChangeLog();
    TWRepPrgRunner::RunOnData(runner, nullptr, 12, prg, mngr.get(), &ds);
    EXPECT_EQ(ds.ChangeCount(), 0);
    QStringList days;
    TField* var = ds.FieldByName(QStringLiteral("var_VAR1"));
    for (ds.First(); !ds.Eof(); ds.Next())
      days << var->AsString();
    return days;
  }
  std::vector<TChildFrame*> frames;
  int transKind = 0;
};

}  // namespace

TEST_P(WRepFrameTest, WithoutAStoredFormTheCompiledFormOpensAndNoProgramRuns) {
  TWTestRepFrame* f = report();
  EXPECT_EQ(f->ZfdNum(), 0);
  EXPECT_EQ(f->ReportPrgKey, 0);
  EXPECT_FALSE(f->InAfterOpen);
  EXPECT_EQ(f->CheckSuspendCount, 0);
  EXPECT_EQ(column(*f->DynCDS, "fi_Num"), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(f->DynCDS->FindField(QStringLiteral("var_VAR1")), nullptr);
  EXPECT_EQ(f->WActFlags(), 39);
  // The record editors' items stay hidden in the base.
  for (TMenuItem* mi : {f->mi_MultiRecEdit, f->mi_DetMultiRecEdit, f->mi_DefValue, f->mi_DetDefValue})
    EXPECT_FALSE(mi->Visible());
}

TEST_P(WRepFrameTest, AStoredFormsProgramFillsItsColumnOnEveryRowAndNothingIsPending) {
  const int prg = program("A1 = FI1 * 2 ;");
  const int form = storedForm(prg);
  TWTestRepFrame* f = report();
  // The first stored form of the kind, in the users' order, was taken.
  EXPECT_EQ(f->ZfdNum(), form);
  EXPECT_EQ(f->ReportPrgKey, prg);
  TDynamicCDS& ds = *f->DynCDS;
  // Back on the first row; the rates 1 to 4 doubled, as the machine holds
  // amounts (times 100).
  EXPECT_EQ(ds.RecNo(), 1);
  EXPECT_EQ(column(ds, "var_VAR1"), (QStringList{"200", "400", "600", "800"}));
  EXPECT_EQ(ds.ChangeCount(), 0);
  EXPECT_FALSE(ds.Modified());
  EXPECT_TRUE(ds.LogChanges());
  EXPECT_FALSE(f->InAfterOpen);
  EXPECT_EQ(f->CheckSuspendCount, 0);
  // Read again: the program runs again on the fresh rows.
  f->RefreshData(true);
  EXPECT_EQ(column(ds, "var_VAR1"), (QStringList{"200", "400", "600", "800"}));
  EXPECT_EQ(ds.ChangeCount(), 0);
  if (!isHttp() && std::get<0>(GetParam()) == DbBackend::SQLite) {
    f->SetBounds(0, 0, 760, 360);
    SaveScreenshot(
        f, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/WRepCDSFrame.png"));
  }
  // A deleted program: the form cannot be applied.
  conn->execute("delete from _WOtherPrgs");
  auto* g = Create<TWTestRepFrame>();
  frames.push_back(g);
  EXPECT_EQ(Refusal([&] { g->PrepareReport(false); }), wrt(SWRepPrgNotFound));
}

// An event's row runs in the month of its date, at least month 1; a row
// without a date in the report's month.
TEST_P(WRepFrameTest, AnEventRowRunsInTheMonthOfItsDate) {
  const QVariantList dates{double(app->GetWageMonthStart(7)) + 3, double(app->GetWageMonthStart(1)) - 40, QVariant()};
  EXPECT_EQ(monthDays(wrkTrans, "wtr_EffDate", dates, &TWRepPrgRunner::New<TWMMRepPrgRunner>),
            (QStringList{"30", "31", "29"}));
}

// A user who may only read reports sees the program's values too: the
// program's writes pass neither the report-only guard nor the screen's own
// edit checks (before, the guard refused the run's first row).
TEST_P(WRepFrameTest, AReportOnlyUserSeesTheProgramsValues) {
  storedForm(program("A1 = FI1 * 2 ;"));
  conn->execute("update _Users set u_SWCtrl0 = 2, u_SWCtrl4 = 2");
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  app->LogoutCurrent();
  app->LoginToServer(db->name());
  ASSERT_TRUE(app->IsLoggedIn());
  ASSERT_FALSE(app->HasAnyFullSW());
  TWTestRepFrame* f = report();
  EXPECT_EQ(column(*f->DynCDS, "var_VAR1"), (QStringList{"200", "400", "600", "800"}));
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  // The user's own edit is still refused.
  f->DynCDS->First();
  EXPECT_EQ(Refusal([&] { f->DynCDS->Edit(); }), QString::fromLatin1(SChangeInReportOnly));
}

// Each row of a report over several months runs in the month of its own
// main record; a row without one in the report's month. Before, a row
// without a month ran in the month of the row before it.
TEST_P(WRepFrameTest, AReportOverSeveralMonthsRunsEachRowInItsOwnMonth) {
  const QVariantList months{1, 7, QVariant()};
  EXPECT_EQ(monthDays(wrkMain, "mi_Month", months, &TWRepPrgRunner::New<TWMMRepPrgRunner>),
            (QStringList{"31", "30", "29"}));
  // The plain runner keeps the report's month on every row.
  EXPECT_EQ(monthDays(wrkMain, "mi_Month", months, &TWRepPrgRunner::New<TWRepPrgRunner>),
            (QStringList{"29", "29", "29"}));
}

// A program row whose byte code is missing is refused as not compiled
// (before, it ran as an empty program and left every value 0).
TEST_P(WRepFrameTest, AProgramWithoutItsByteCodeIsRefusedAsNotCompiled) {
  const int prg = program("A1 = FI1 * 2 ;", false);
  storedForm(prg);
  auto* f = Create<TWTestRepFrame>();
  frames.push_back(f);
  EXPECT_EQ(Refusal([&] { f->PrepareReport(false); }),
            Format(wrt(SWPrgNotCompiled), {7, QStringLiteral("double")}));
  EXPECT_FALSE(f->InAfterOpen);
  EXPECT_EQ(f->CheckSuspendCount, 0);
}

TEST_P(WRepFrameTest, RequiredValuesSuspendedChecksAndPreviewMode) {
  TWTestRepFrame* f = report();
  TDynamicCDS& ds = *f->DynCDS;
  TField* nick = ds.FieldByName(QStringLiteral("fi_FI2"));
  ds.First();
  const QString required = Format(wrt(SWFieldMustHaveValue), {nick->DisplayName()});
  // A missing value is refused naming the field; the row stays in edit.
  for (const QString& empty : {QString(), QStringLiteral("")}) {
    ds.Edit();
    if (empty.isNull())
      nick->Clear();
    else
      nick->SetAsString(empty);
    EXPECT_EQ(Refusal([&] { ds.Post(); }), required);
    EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
    ds.Cancel();
  }
  // With the checks suspended the row posts.
  f->BeginSuspendChecks();
  ds.Edit();
  nick->Clear();
  EXPECT_EQ(Refusal([&] { ds.Post(); }), QString());
  f->EndSuspendChecks();
  EXPECT_EQ(f->CheckSuspendCount, 0);
  ds.CancelUpdates();
  // Preview: every change refused until the rows are read again.
  f->PreviewMode = true;
  for (const auto& change :
       std::vector<std::function<void()>>{[&] { ds.Edit(); }, [&] { ds.Insert(); }, [&] { ds.Delete(); }})
    EXPECT_EQ(Refusal(change), wrt(SWPreviewNoChange));
  EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
  f->RefreshData(true);
  EXPECT_FALSE(f->PreviewMode);
  ds.Edit();
  nick->SetAsString(QStringLiteral("z"));
  EXPECT_EQ(Refusal([&] { ds.Post(); }), QString());
  // A new row takes the fields' defaults; the rate has none and stays empty.
  ds.Insert();
  f->ApplyDefaultValues();
  EXPECT_EQ(nick->AsString(), QStringLiteral("nn"));
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("fi_FI1"))->IsNull());
  ds.Cancel();
}

TEST_P(WRepFrameTest, ReplaceInAColumnAsTheSettingsSay) {
  // The chooser answers the nickname (or the note, which the form lacks).
  const char* chosenColumn = "fi_FI2";
  SetWFieldChooser([&](TWFSParams& p, QList<TDDField*>& chosen) {
    EXPECT_EQ(p.DataTypes, 1u << wdtText);
    EXPECT_TRUE(p.DataTypesLocked);
    if (TDDField* f = p.Mngr->MstDSD()->FindField(QString::fromLatin1(chosenColumn)))
      chosen << f;
    return !chosen.isEmpty();
  });
  TWReplaceInf settings;
  int markedShown = -1;
  SetWReplaceDialog([&](const QString&, TWReplaceInf& inf, int marked) {
    markedShown = marked;
    inf = settings;
    return true;
  });
  const struct Case {
    const char* name;
    QString search, replace;
    int scope, kind;
    bool confirm, all;
    int startRow;
    std::vector<TModalResult> answers;
    QStringList after;  // the nicknames of persons 1 to 4
    bool notFound;
  } cases[] = {
      // clang-format off
      {"an empty search changes only empty values", "", "x", 0, 0, false, true, 1, {}, {"abab", "x", "cab", "ab"}, false},
      {"kind 2: the first occurrence at the start", "ab", "Z", 0, 2, false, true, 1, {}, {"Zab", "", "cab", "Z"}, false},
      {"kind 0: every occurrence", "ab", "Z", 0, 0, false, true, 1, {}, {"ZZ", "", "cZ", "Z"}, false},
      {"kind 1: the whole value", "ab", "Z", 0, 1, false, true, 1, {}, {"abab", "", "cab", "Z"}, false},
      {"without replace all: the first match only", "ab", "Z", 0, 0, false, false, 1, {}, {"ZZ", "", "cab", "ab"}, false},
      {"scope 2 from the first row looks at that row only", "c", "Z", 2, 0, false, true, 1, {}, {"abab", "", "cab", "ab"}, true},
      {"scope 2 from the third row walks back", "ab", "Z", 2, 1, false, true, 3, {}, {"abab", "", "cab", "ab"}, true},
      {"scope 1 from the third row", "ab", "Z", 1, 0, false, true, 3, {}, {"abab", "", "cZ", "Z"}, false},
      {"No on every row: no not-found message", "ab", "Z", 0, 0, true, true, 1, {mrNo, mrNo, mrNo}, {"abab", "", "cab", "ab"}, false},
      {"Yes, then No", "ab", "Z", 0, 0, true, true, 1, {mrYes, mrNo, mrNo}, {"ZZ", "", "cab", "ab"}, false},
      {"nothing matches", "q", "Z", 0, 0, false, true, 1, {}, {"abab", "", "cab", "ab"}, true},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWTestRepFrame* f = report();
    settings = TWReplaceInf{c.search, c.replace, c.scope, c.kind, c.confirm, c.all};
    f->DynCDS->SetRecNo(c.startRow);
    {
      ModalSteps steps;
      for (TModalResult a : c.answers)
        steps.Answer(a);
      if (c.notFound)
        steps.Answer(mrOk);
      f->ReplaceInColumn(wrkFix, 0, false);
      if (c.notFound) {
        ASSERT_FALSE(steps.Messages.isEmpty());
        EXPECT_EQ(steps.Messages.last(), Format(wrt(SWReplaceNotFound), {c.search}));
      }
      for (int i = 0; i < int(c.answers.size()); ++i)
        EXPECT_EQ(steps.Messages.value(i), wrt(SWReplaceRowAsk));
    }
    EXPECT_EQ(column(*f->DynCDS, "fi_FI2"), c.after);
  }
  // Cancel on a row ends the command; the rows replaced before keep their
  // new values.
  {
    TWTestRepFrame* f = report();
    settings = TWReplaceInf{QStringLiteral("ab"), QStringLiteral("Z"), 0, 0, true, true};
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrCancel);
    EXPECT_EQ(Refusal([&] { f->ReplaceInColumn(wrkFix, 0, false); }), QStringLiteral("abort"));
    EXPECT_EQ(column(*f->DynCDS, "fi_FI2"), (QStringList{"ZZ", "", "cab", "ab"}));
  }
  // The marked rows only: the first and the last.
  {
    TWTestRepFrame* f = report();
    TZfdDBGrid* grid = f->GetMstGrid();
    ASSERT_NE(grid, nullptr);
    for (int row : {1, 4}) {
      f->DynCDS->SetRecNo(row);
      grid->SelectedRows()->SetCurrentRowSelected(true);
    }
    settings = TWReplaceInf{QStringLiteral("ab"), QStringLiteral("Z"), 3, 0, false, true};
    f->ReplaceInColumn(wrkFix, 0, false);
    EXPECT_EQ(markedShown, 2);
    EXPECT_EQ(column(*f->DynCDS, "fi_FI2"), (QStringList{"ZZ", "", "cab", "Z"}));
  }
  // A column the form does not show.
  chosenColumn = "fi_FI3";
  TWTestRepFrame* f = report();
  const TWDDField* note = dynamic_cast<TWDDField*>(f->DDMngr()->MstDSD()->FindField(QStringLiteral("fi_FI3")));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(Refusal([&] { f->ReplaceInColumn(wrkFix, 0, false); }),
            Format(wrt(SWReplaceColumnMissing), {note->Desc}));
}

TEST_P(WRepFrameTest, NoFrameOpensWhileItsFieldsAreDefinedAndAnOpenOneIsBroughtForward) {
  // The monthly variables are being defined: a frame of mask 39 is not
  // made, one of the events' mask is.
  TActMngr::SetFieldDefsInEdit(fdkMonth);
  EXPECT_EQ(Refusal([] { Create<TWTestRepFrame>()->Free(); }), wrt(SFieldDefsInEdit));
  auto* events = Create<TWTestRepFrame>(TWActivity::TransListActFlags());
  events->Free();
  TActMngr::ClearFieldDefsInEdit(fdkMonth);
  // Two frames docked in the main window, the payroll report behind.
  auto* main = Create<TMainForm>(nullptr);
  TReportParams::MainWindow = main;
  struct FreeMain {
    TMainForm* f;
    ~FreeMain() {
      TReportParams::MainWindow = nullptr;
      f->Free();
    }
  } freeMain{main};
  main->SetApp(app);
  main->SetBounds(0, 0, 900, 560);
  main->Show();
  ASSERT_NE(TActMngr::FieldDefWindows, nullptr);
  auto shown = [main]() -> TChildFrame* {
    TTreeNode* node = main->FramesTreeView->Selected();
    return node ? static_cast<TChildFrame*>(node->Data) : nullptr;
  };
  auto* payroll = Create<TWTestRepFrame>();
  payroll->RunReport(false, false);
  auto* other = Create<TWTestRepFrame>(TWActivity::TransListActFlags());
  other->RunReport(false, false);
  EXPECT_EQ(shown(), other);
  EXPECT_TRUE(main->IsWFieldsWindowOpen());
  // Defining the monthly variables: refused, the report brought forward.
  EXPECT_EQ(Refusal([] { TActMngr::CheckWFieldDefUsage(fdkMonth); }), wrt(SFieldDefWindowOpen));
  EXPECT_EQ(shown(), payroll);
  // Nothing open uses the event kinds' screens alone but the events frame.
  EXPECT_FALSE(main->ShowWindowUsingWFields(0));
  EXPECT_TRUE(main->ShowWindowUsingWFields(fdkEventUse));
  EXPECT_EQ(shown(), other);
}

TEST_P(WRepFrameTest, TheMainParametersFollowTheMonthAndKeepTheVoucherStates) {
  auto* dlg = Create<TWMonthDlg>(nullptr);
  struct FreeDlg {
    TWMonthDlg* d;
    ~FreeDlg() { d->Free(); }
  } freeDlg{dlg};
  auto* frame = Create<TWMainParamsFrame>(dlg);
  frame->SetParent(dlg);
  frame->SetTop(50);
  dlg->SetClientWidth(440);
  dlg->SetClientHeight(200);
  EXPECT_EQ(frame->cb_HasMainData->ItemIndex(), 2);
  EXPECT_FALSE(frame->btn_MainLogs->Enabled()) << "no runs' chooser yet";
  TWMainParams in(false, true);
  in.HasMainDataMode = 1;
  in.HideBPedRecs = true;
  in.ArtStates = 2;
  in.MainLogKeys = QStringLiteral("5,6");
  frame->SetParams(in);
  // A new month forgets the runs.
  dlg->WMonthFrame->Setup(wmrAny, 3, 0);
  EXPECT_EQ(frame->Month, 3);
  EXPECT_EQ(frame->MainLogKeys, QStringLiteral("AA"));
  const struct {
    quint32 states;
    bool valid;
  } states[] = {{0, false}, {1, true}, {2, true}, {3, true}};
  for (const auto& s : states) {
    frame->clb_HasArtCtrl->SetCheckedBits(s.states);
    const QString got = Refusal([&] { frame->Validate(); });
    EXPECT_EQ(got.isEmpty(), s.valid) << s.states;
    if (!s.valid)
      EXPECT_EQ(got, FormatV(wrt(SWStatesNotChecked), wrt("سند شده"), wrt("سند نشده")));
  }
  frame->clb_HasArtCtrl->SetCheckedBits(2);
  TWMainParams out(false, true);
  frame->GetParams(out);
  EXPECT_EQ(out.HasMainDataMode, 1);
  EXPECT_TRUE(out.HideBPedRecs);
  EXPECT_EQ(out.ArtStates, 2);
  EXPECT_EQ(out.MainLogKeys, QStringLiteral("AA"));
  // The runs' chooser once it is registered, for the frame's month.
  int from = 0, to = 0;
  SetWMainLogsChooser([&](int f, int t, QString& keys) {
    from = f, to = t;
    keys = QStringLiteral("9");
    return true;
  });
  auto* again = Create<TWMainParamsFrame>(nullptr);
  again->SetMonth(4);
  EXPECT_TRUE(again->btn_MainLogs->Enabled());
  again->btn_MainLogsClick();
  SetWMainLogsChooser(nullptr);
  EXPECT_EQ(from, 4);
  EXPECT_EQ(to, 4);
  EXPECT_EQ(again->MainLogKeys, QStringLiteral("9"));
  again->Free();
  if (!isHttp() && std::get<0>(GetParam()) == DbBackend::SQLite) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    SaveScreenshot(frame, dir + QStringLiteral("/WMainParamsFrame.png"));
    // The month dialog as the payroll commands ask with it.
    auto* plain = Create<TWMonthDlg>(nullptr);
    plain->SetCaption(wrt("انتخاب ماه"));
    plain->WMonthFrame->Setup(wmrAny, 3, 0);
    SaveScreenshot(plain, dir + QStringLiteral("/WMonthDlg.png"));
    plain->Free();
  }
}

VIVUR_ACC_ROADS(WRepFrameTest);
