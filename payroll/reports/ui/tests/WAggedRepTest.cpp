// The aggregated salary report's screen over salaries posted by the post
// runner, on both backends, in process and over vivur-server: its designed
// form's columns are totalled into the calculator's rows, the level menu
// follows the levels and shows one level uncoloured, and a row drills into
// the main salary report of its group (nothing from a cancelling row, a
// group without value through a null condition); the parameters' guards,
// captions and the dialog's checks.
#include "client/Settings.h"
#include "client/WARLevels.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdPopUpMenu.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/reports/ui/WARLevelsCDSFrame.h"
#include "payroll/reports/ui/WAggedRepCDSFrame.h"
#include "payroll/reports/ui/WAggedRepDD_DM.h"
#include "payroll/reports/ui/WAggedRepPrnTmpl.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/reports/ui/WMainRepPrnTmpl.h"
#include "payroll/reports/ui/tests/WReportsTestKit.h"
#include "payroll/reports/ui/tests/WReportsWorkbook.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "platform/data/Field.h"
#include "platform/print/Printers.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/tests/ExportedWorkbook.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/settings/SettingsProviders.h"
#include "ui/main/settings/usfPayrollPages.h"

#include <map>
#include <tuple>

namespace {

QString wat(const char* s) { return QString::fromUtf8(s); }

class WAggedRepTest : public WRatedPayrollTest {
 protected:
  void prepareDatabase() override {
    WRatedPayrollTest::prepareDatabase();
    persons(1, 6);
    conn->execute("update _WFixInf set fi_Dept = 2 where fi_Num > 3");
    // A personnel grade: persons 1 and 2 have member 4, 3 to 5 member 7,
    // 6 none.
    conn->executeBatch("insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'grades')");
    for (int code : {4, 7})
      conn->execute("insert into _WEnums (en_GroupKey, en_Code, en_Name) select eg_Key, ?, ? from _WEnumGroups",
                    {DbValue(code), DbValue(QStringLiteral("grade %1").arg(code))});
    conn->beginTransaction();
    conn->execute(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType, fd_EnumGroupKey) "
        "select 2, 5, 'grade', 6, eg_Key from _WEnumGroups");
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, 5, wdtEnum});
    conn->commit();
    for (const auto& [from, to, code] : {std::tuple{1, 2, 4}, std::tuple{3, 5, 7}})
      conn->execute(
          "update _WFixInf set fi_FI5 = (select en_Key from _WEnums where en_Code = ?) where fi_Num between ? and ?",
          {DbValue(code), DbValue(from), DbValue(to)});
  }
  void SetUp() override {
    WRatedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ddModule = WAggedRepDD_DM ? nullptr : Create<TWAggedRepDD_DM>(nullptr);
    programs(1);
    for (int m = 1; m <= 3; ++m)
      post(m, 1, 6);
    aggForm = storedForm(WAggedRepFormKind, {"agr_Name", "mi_MA20"});
    mainForm = storedForm(WMainRepFormKind, {"fi_Num", "mi_Month"});
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    if (ddModule)
      ddModule->Free();
    ddModule = nullptr;
    WRatedPayrollTest::TearDown();
  }
  TWAggedRepCDSFrame* report(int stMonth, int endMonth, std::initializer_list<int> kinds, bool titles = false) {
    auto* f = Create<TWAggedRepCDSFrame>(0);
    frames.push_back(f);
    TWAggedRepParams* p = f->GetAggedRepParams();
    p->StMonth = stMonth;
    p->EndMonth = endMonth;
    p->AddNamePathTitle = titles;
    p->DeptOUParams->DeptNums = QStringLiteral("AA");
    p->Levels->Clear();
    for (int k : kinds) {
      TWARLevel* l = p->Levels->Add();
      l->Kind = k;
      l->EnumWFC = 1;
      l->EnumFieldNum = 5;
      l->HideNulls = false;
    }
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  static int integer(TWAggedRepCDSFrame* f, const char* name) {
    TField* fd = f->DynCDS->FindField(QLatin1String(name));
    return fd && !fd->IsNull() ? fd->AsInteger() : 0;
  }
  static int rowFlags(TWAggedRepCDSFrame* f) { return integer(f, "agr_Kind") & ~0xff; }
  // The first row of the flags at the level whose level data are as given.
  static bool seek(TWAggedRepCDSFrame* f, int flags, int levelNum, std::initializer_list<int> keys) {
    for (f->DynCDS->First(); !f->DynCDS->Eof(); f->DynCDS->Next()) {
      if (rowFlags(f) != flags || (levelNum > 0 && integer(f, "agr_LevelNum") != levelNum))
        continue;
      int i = 0;
      bool same = true;
      for (int k : keys)
        same = same && integer(f, TWARCalcer::LevelDataFieldName(i++).toLatin1().constData()) == k;
      if (same)
        return true;
    }
    return false;
  }
  // "month:number" of the main report's rows.
  static QStringList mainRows(TWMainRepCDSFrame* f) {
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QStringLiteral("mi_Month"))->AsString() + QLatin1Char(':') +
                 ds.FieldByName(QStringLiteral("fi_Num"))->AsString();
    return out;
  }
  TWMainRepCDSFrame* drill(TWAggedRepCDSFrame* f) {
    TWMainRepParams m(wmrmMain);
    EXPECT_TRUE(f->DrillParams(m));
    m.ZfdNum = mainForm;
    TWMainRepCDSFrame* r = TWMainRepCDSFrame::ShowWithParams(wmrmMain, m, false);
    frames.push_back(r);
    return r;
  }
  // A column set of the salary variant: the levels' caption above, each
  // row's name and pay.
  int levelsColumnSet(TWAggedRepPrnTmpl* t) {
    RegisterZpdMetaDataClasses();
    TDataSetDef* dsd = t->DDMngr->MstDSD();
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    for (double w : {60.0, 40.0})
      md->AppendColumn()->SetWidth(w);
    auto row = [&](const char* band, TZpdMetaDataBandType type) {
      TZpdRow* r = md->Rows()->Add();
      for (int i = 0; i < md->Cols()->Count(); ++i)
        r->Cells()->Add();
      r->SetBandName(QString::fromLatin1(band));
      r->SetBandType(type);
      r->SetHeight(6);
      return r;
    };
    TZpdRow* hdr = row("HdrBand", btHdr);
    hdr->Cell(0)->SetColSpan(2);
    hdr->Cell(0)->SetCellContentKind(ckVField);
    hdr->Cell(0)->SetContentId(WAggedRepLevelsVar);
    hdr->Cell(0)->SetDataSetDef(dsd);
    TZpdRow* det = row("DetailBand", btSubDet);
    const char* fields[] = {"agr_Name", "mi_MA20"};
    for (int i = 0; i < 2; ++i) {
      det->Cell(i)->SetCellContentKind(ckField);
      det->Cell(i)->SetDataSetDef(dsd);
      det->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    const QString text = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    return StoreColumnSet(*conn, WAggedRepFormKind, "TSimpleTemplate", text);
  }
  TWAggedRepDD_DM* ddModule = nullptr;
  int aggForm = 0, mainForm = 0;
};

TEST_P(WAggedRepTest, TheFormsColumnIsTotalledPerMonthWithinEachDepartmentWithGreenTotals) {
  TWAggedRepCDSFrame* f = report(1, 3, {walDept, walMonth});
  TDynamicCDS& ds = *f->DynCDS;
  ASSERT_NE(ds.FindField(QStringLiteral("afld_0")), nullptr) << "the form's pay column";
  std::map<QString, double> deepest;
  double all = 0, deepSum = 0;
  QStringList shape;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const double v = ds.FieldByName(QStringLiteral("afld_0"))->AsFloat();
    all += v;
    shape << QStringLiteral("%1/%2").arg(rowFlags(f)).arg(integer(f, "agr_LevelNum"));
    const TColor c = f->RowColor(rowFlags(f));
    EXPECT_EQ(c, rowFlags(f) == warkTotal ? TColor(0xC0DCC0) : clNone) << shape.back().toStdString();
    if (rowFlags(f) == warkGroup) {
      deepSum += v;
      deepest[QStringLiteral("%1:%2").arg(integer(f, "agr_LevelData0")).arg(integer(f, "agr_LevelData1"))] = v;
    }
  }
  // Per department its months, its total and the total's cancelling row
  // (which belongs to no level).
  EXPECT_EQ(shape, (QStringList{"0/2", "0/2", "0/2", "4096/1", "8192/0", "0/2", "0/2", "0/2", "4096/1", "8192/0"}));
  std::map<QString, double> expected;
  double sqlSum = 0;
  auto c = conn->query("select mi_Dept, mi_Month, sum(mi_MA20) from _WMainInf group by mi_Dept, mi_Month");
  while (c->next()) {
    const double v = c->value(2).toInt64() / 10000.0;
    expected[QStringLiteral("%1:%2").arg(c->value(0).toInt()).arg(c->value(1).toInt())] = v;
    sqlSum += v;
  }
  EXPECT_EQ(deepest, expected);
  EXPECT_DOUBLE_EQ(all, deepSum);
  EXPECT_DOUBLE_EQ(deepSum, sqlSum);
  // The report's variables.
  QVariant levels, months;
  f->GetReportVariable(WAggedRepLevelsVar, levels);
  f->GetReportVariable(WAggedRepMonthVar, months);
  EXPECT_EQ(levels.toString(), wat("بخش") + wat(SWARPathSeparator) + wat("ماه و سال"));
  EXPECT_EQ(months.toString(), TWageVQParams::FormatMonthRange(1, 3));
}

// A pay column of a person's group shows what the salary report shows of
// the person's pay: money at its stored scale, not the programs'.
TEST_P(WAggedRepTest, APayColumnShowsAtTheSalaryReportsScale) {
  TWAggedRepCDSFrame* f = report(1, 1, {walFix});
  std::map<int, QString> agged;
  std::map<int, double> amounts;
  for (f->DynCDS->First(); !f->DynCDS->Eof(); f->DynCDS->Next())
    if (rowFlags(f) == warkGroup) {
      TField* pay = f->DynCDS->FieldByName(QStringLiteral("afld_0"));
      agged[integer(f, "agr_LevelData0")] = pay->DisplayText();
      amounts[integer(f, "agr_LevelData0")] = pay->AsFloat();
    }
  auto* r = Create<TWMainRepCDSFrame>(wmrmMain);
  frames.push_back(r);
  TWMainRepParams* m = r->GetMainRepParams();
  m->Month = m->EndMonth = 1;
  m->ZfdNum = storedForm(WMainRepFormKind, {"fi_Num", "mi_MA20"});
  ASSERT_TRUE(r->PrepareReport(false));
  std::map<int, QString> shown;
  for (r->DynCDS->First(); !r->DynCDS->Eof(); r->DynCDS->Next())
    shown[r->DynCDS->FieldByName(QStringLiteral("fi_Key"))->AsInteger()] =
        r->DynCDS->FieldByName(QStringLiteral("mi_MA20"))->DisplayText();
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(agged, shown);
  EXPECT_DOUBLE_EQ(amounts[fixKey(2)], pay(2, 1));
}

// The grid's workbook: totals on green, cancelling rows empty; with one
// level shown nothing is coloured.
TEST_P(WAggedRepTest, TheWorkbookColoursTotalsGreenAndLeavesCancellingRowsEmpty) {
  TWAggedRepCDSFrame* f = report(1, 3, {walDept, walMonth});
  ASSERT_NE(f->btn_Excel, nullptr);
  auto cell = [](const QJsonObject& cells, int row, const char* key) {
    return cells[QStringLiteral("B%1").arg(row)].toObject()[QLatin1String(key)].toVariant().toString();
  };
  // Records from row 3: three months, the total, its cancelling row, twice.
  const QJsonObject all = ExportedSheetCells([&] { f->btn_Excel->Click(); });
  for (int r : {6, 11}) {
    EXPECT_EQ(cell(all, r, "fill"), QStringLiteral("C0DCC0")) << r;
    EXPECT_FALSE(cell(all, r, "value").isEmpty()) << r;
  }
  for (int r : {7, 12})
    EXPECT_TRUE(cell(all, r, "value").isEmpty()) << r;
  for (int r : {3, 4, 5, 8})
    EXPECT_NE(cell(all, r, "fill"), QStringLiteral("C0DCC0")) << r;
  f->ShowLevel(1);
  const QJsonObject one = ExportedSheetCells([&] { f->btn_Excel->Click(); });
  EXPECT_FALSE(cell(one, 3, "value").isEmpty());
  EXPECT_NE(cell(one, 3, "fill"), QStringLiteral("C0DCC0"));
}

TEST_P(WAggedRepTest, TheLevelMenuFollowsTheLevelsAndOneLevelIsShownUncoloured) {
  TWAggedRepCDSFrame* f = report(1, 3, {walDept, walMonth});
  auto levelItems = [f] {
    QStringList out;
    TMenuItem* items = f->FilterMenu->Items();
    for (int i = 3; i < items->Count(); ++i)
      out << QStringLiteral("%1:%2:%3")
                 .arg(items->Items(i)->Name())
                 .arg(items->Items(i)->Tag)
                 .arg(items->Items(i)->Caption());
    return out;
  };
  EXPECT_EQ(levelItems(), (QStringList{"mi_AggLvl0:1:" + wat("بخش"), "mi_AggLvl1:2:" + wat("ماه و سال")}));
  // The grid's context menu mirrors them under the filter button's entry.
  auto mirrored = [f] {
    TMenuItem* m = f->FilterMirror();
    if (!m)
      return QStringList{QStringLiteral("no mirror")};
    QStringList out;
    for (int i = 3; i < m->Count(); ++i) {
      auto* item = dynamic_cast<TZfdMenuItemBasedMenuItem*>(m->Items(i));
      out << (item && item->MenuItem() ? item->MenuItem()->Name() : QStringLiteral("?"));
    }
    return out;
  };
  EXPECT_EQ(mirrored(), (QStringList{"mi_AggLvl0", "mi_AggLvl1"}));
  EXPECT_TRUE(f->mi_AllLevels->Checked());
  // Level 1 alone: the departments' totals, uncoloured.
  f->FilterMenu->Items()->Items(3)->Click();
  EXPECT_EQ(f->ShownLevel(), 1);
  EXPECT_FALSE(f->mi_AllLevels->Checked());
  QStringList shown;
  for (f->DynCDS->First(); !f->DynCDS->Eof(); f->DynCDS->Next()) {
    shown << QString::number(integer(f, "agr_LevelData0"));
    EXPECT_EQ(f->RowColor(rowFlags(f)), clNone);
  }
  // The total of each department.
  EXPECT_EQ(shown, (QStringList{"1", "2"}));
  f->mi_AllLevels->Click();
  EXPECT_EQ(f->ShownLevel(), 0);
  EXPECT_EQ(f->DynCDS->RecordCount(), 10);
  // New levels, new items: the old ones go.
  TWAggedRepParams* p = f->GetAggedRepParams();
  p->Levels->Clear();
  p->Levels->Add()->Kind = walMonth;
  f->ApplyParams();
  EXPECT_EQ(levelItems(), QStringList{"mi_AggLvl0:1:" + wat("ماه و سال")});
  EXPECT_EQ(mirrored(), QStringList{"mi_AggLvl0"});
  // The mirror's item shows its level.
  f->FilterMirror()->Items(3)->Click();
  EXPECT_EQ(f->ShownLevel(), 1);
}

TEST_P(WAggedRepTest, AMonthGroupDrillsIntoTheMainReportOfItsDepartmentAndMonth) {
  TWAggedRepCDSFrame* f = report(1, 3, {walDept, walMonth}, true);
  // A month group of department 2.
  ASSERT_TRUE(seek(f, warkGroup, 2, {2, 2}));
  EXPECT_EQ(mainRows(drill(f)), (QStringList{"2:4", "2:5", "2:6"}));
  // A department's total: its persons over the report's months.
  ASSERT_TRUE(seek(f, warkTotal, 1, {1}));
  EXPECT_EQ(mainRows(drill(f)), (QStringList{"1:1", "1:2", "1:3", "2:1", "2:2", "2:3", "3:1", "3:2", "3:3"}));
  // A cancelling row drills nowhere.
  ASSERT_TRUE(seek(f, warkCancel, 0, {1}));
  TWMainRepParams m(wmrmMain);
  EXPECT_FALSE(f->DrillParams(m));
  // A title row takes every level: the department and the month below it.
  ASSERT_TRUE(seek(f, warkTitle, 0, {2}));
  const QString month = QString::number(integer(f, "agr_LevelData1"));
  EXPECT_EQ(mainRows(drill(f)), (QStringList{month + ":4", month + ":5", month + ":6"}));
}

TEST_P(WAggedRepTest, AnEnumerationGroupDrillsByItsMembersCodeAndTheGroupWithoutValueByNull) {
  TWAggedRepCDSFrame* f = report(2, 2, {walEnum});
  struct {
    int code;  // 0: the group without a member
    QStringList rows;
  } cases[] = {{4, {"2:1", "2:2"}}, {7, {"2:3", "2:4", "2:5"}}, {0, {"2:6"}}};
  for (const auto& c : cases) {
    const int key = c.code ? number("select en_Key from _WEnums where en_Code = ?", {DbValue(c.code)}) : 0;
    ASSERT_TRUE(seek(f, warkGroup, 1, {key})) << c.code;
    TWMainRepParams m(wmrmMain);
    ASSERT_TRUE(f->DrillParams(m));
    ASSERT_EQ(m.FilterDef->Conds()->Count(), 1);
    const auto* cond = static_cast<const TFilterCond*>(m.FilterDef->Conds()->Items(0));
    EXPECT_EQ(cond->Operator, c.code ? foEQ : foIsNull) << c.code;
    EXPECT_EQ(cond->CondInt, c.code);
    EXPECT_EQ(mainRows(drill(f)), c.rows) << c.code;
  }
}

// The month range a drill-down takes from month and year levels.
TEST_P(WAggedRepTest, AYearLevelBoundsTheMonthsUnlessAMonthLevelCameFirst) {
  struct {
    std::initializer_list<int> kinds;
    int flags, levelNum;
    std::initializer_list<int> keys;
    int month, endMonth;
  } cases[] = {
      {{walYear, walMonth}, warkTotal, 1, {1}, 1, 3},
      {{walYear, walMonth}, warkGroup, 2, {1, 2}, 2, 2},
      {{walMonth, walYear}, warkGroup, 2, {3, 1}, 3, 3},
  };
  for (const auto& c : cases) {
    TWAggedRepCDSFrame* f = report(1, 3, c.kinds);
    ASSERT_TRUE(seek(f, c.flags, c.levelNum, c.keys)) << c.levelNum;
    TWMainRepParams m(wmrmMain);
    ASSERT_TRUE(f->DrillParams(m));
    EXPECT_EQ(std::pair(m.Month, m.EndMonth), std::pair(c.month, c.endMonth)) << *c.kinds.begin();
  }
}

TEST_P(WAggedRepTest, TheParametersCopyOnlyTheirOwnVariantAndTheDialogChecksTheLevels) {
  TWAggedRepParams a(0), b(0);
  b.StMonth = 2;
  b.EndMonth = 3;
  b.Levels->Clear();
  b.Levels->Add()->Kind = walDept;
  b.FixParams->FromNum = 5;
  a.Assign(b);
  EXPECT_EQ(std::tuple(a.StMonth, a.EndMonth, a.Levels->Count(), int(a.FixParams->FromNum)), std::tuple(2, 3, 1, 5));
  TWMainRepParams other(wmrmMain);
  try {
    a.Assign(other);
    ADD_FAILURE() << "assigned another report's parameters";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, wat(SWAggedRepTransKindMismatch));
  }
  // The dialog over a report's parameters.
  TWAggedRepCDSFrame* f = report(1, 3, {walDept});
  auto* d = Create<TWAggedRepDlg>(nullptr);
  struct Free {
    TWAggedRepDlg* d;
    ~Free() { d->Free(); }
  } free{d};
  d->ParamsToControls(f);
  ASSERT_EQ(d->LevelsFrame->LocalCDS()->RecordCount(), 1);
  EXPECT_EQ(d->LevelsFrame->LocalCDS()->FieldByName(QStringLiteral("AggLevelStr"))->AsString(), wat("بخش"));
  struct {
    int kind, wfc, num;
    QString message;
  } cases[] = {
      {-1, 0, 0, wat(SWAggedRepNoLevels)},
      {walEnum, 1, 9, wat(SWAggedRepEnumFieldGone)},
      {walEnum, 1, 1, FormatV(wat(SWAggedRepNotEnumField), QStringLiteral("rate"))},
  };
  for (const auto& c : cases) {
    d->Levels->Clear();
    if (c.kind >= 0) {
      TWARLevel* l = d->Levels->Add();
      l->Kind = c.kind;
      l->EnumWFC = c.wfc;
      l->EnumFieldNum = c.num;
    }
    try {
      d->CheckParams();
      ADD_FAILURE() << "accepted " << c.message.toStdString();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
  // A determinant level passes and is stored with the title flag.
  d->Levels->Clear();
  TWARLevel* l = d->Levels->Add();
  l->Kind = walEnum;
  l->EnumWFC = 1;
  l->EnumFieldNum = 5;
  d->cb_AddGroupTitle->SetChecked(true);
  d->CheckParams();
  d->ControlsToParams(f);
  TWAggedRepParams* p = f->GetAggedRepParams();
  EXPECT_TRUE(p->AddNamePathTitle);
  ASSERT_EQ(p->Levels->Count(), 1);
  EXPECT_EQ(p->Levels->Items(0)->Kind, int(walEnum));
}

// The chart takes the first level's rows and the form's "afld_" columns;
// a form without such a column has nothing to chart.
TEST_P(WAggedRepTest, TheChartDrawsTheFirstLevelsRowsOfTheFormsColumns) {
  TWAggedRepCDSFrame* f = report(1, 3, {walDept, walMonth});
  auto* d = Create<TWARChartDlg>(nullptr);
  struct Free {
    TWARChartDlg* d;
    ~Free() { d->Free(); }
  } free{d};
  d->MonthCaption = f->GetAggedRepParams()->MonthCaption;
  d->Setup(f->DynCDS.get(), false, f, false, wat("بخش"), f->Caption());
  d->LoadColumns();
  ASSERT_EQ(d->ChartColumns.size(), 1u);
  EXPECT_EQ(d->ChartColumns[0]->FieldName(), QStringLiteral("afld_0"));
  EXPECT_FALSE(d->lbl_SingleUnit->Visible());
  QStringList charted;
  for (f->DynCDS->First(); !f->DynCDS->Eof(); f->DynCDS->Next())
    if (d->AcceptRecord())
      charted << d->LabelField()->AsString();
  ASSERT_EQ(charted.size(), 2) << "one bar per department";
  EXPECT_EQ(charted[0],
            f->DynCDS->Lookup(QStringLiteral("agr_Kind"), QVariant(warkTotal | walDept), QStringLiteral("agr_Name"))
                .toString());
  QString factor;
  d->edt_Factor->SetAsInt64(1000);
  d->GetFactorText(factor);
  EXPECT_TRUE(factor.startsWith(wat("هر واحد معادل "))) << factor.toStdString();

  conn->execute("update _FormDef set fd_DetDfm = replace(fd_DetDfm, 'mi_MA20', 'agr_Code') where fd_Num = ?",
                {DbValue(aggForm)});
  TWAggedRepCDSFrame* bare = report(1, 3, {walDept});
  auto* e = Create<TWARChartDlg>(nullptr);
  struct FreeE {
    TWARChartDlg* d;
    ~FreeE() { d->Free(); }
  } freeE{e};
  try {
    e->Setup(bare->DynCDS.get(), false, bare, false, QString(), bare->Caption());
    ADD_FAILURE() << "a form without amounts was charted";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message, wat(SWARChartNoFields));
  }
}

// Printed to PDF from the report's print: the levels' caption above, a row
// per group with its name, the department totals once each (their
// cancelling rows print nothing), with the fonts embedded.
TEST_P(WAggedRepTest, ThePrintShowsTheGroupsNamesOnceAndEmbedsItsFonts) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TWAggedRepCDSFrame* f = report(1, 3, {walDept, walMonth});
  auto* t = static_cast<TWAggedRepPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(t);
  auto* dlg = static_cast<TWAggedRepPrnDlg*>(f->CreatePrnDlg());
  struct Free {
    TWAggedRepPrnDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->LoadSetup(f, t);
  EXPECT_EQ(dlg->GetText(), wat(SWAggedRepPrnTitle));
  EXPECT_EQ(dlg->LevelsFrame->LocalCDS()->RecordCount(), 2);
  const int columns = levelsColumnSet(t);
  app->GetSettings()->SetUserMDDef(WAggedRepFormKind, columns, false);
  dlg->PrnSetupFrame->FillPrintForms(WAggedRepFormKind, columns);
  dlg->CheckSetup();
  dlg->ApplySetup(t);
  TPrnTemplate* run = t;
  QString pdf;
  const QString printed = wdefstest::PrintToText(run, app, QStringLiteral("waggedrep.pdf"), &pdf);
  ASSERT_FALSE(printed.isEmpty());
  EXPECT_TRUE(printed.contains(wdefstest::Printed(wat("بخش") + wat(SWARPathSeparator) + wat("ماه و سال"))))
      << printed.toStdString();
  for (int dept : {1, 2}) {
    const QString name =
        wdefstest::Printed(conn->scalar("select dpt_Name from _Depts where dpt_Num = ?", {DbValue(dept)}).toString());
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(printed.count(name), 1) << dept << "\n" << printed.toStdString();
  }
  for (int m = 1; m <= 3; ++m)
    EXPECT_EQ(printed.count(wdefstest::Printed(app->GetWageMonthText(m))), 2) << m << "\n" << printed.toStdString();
  const QStringList lines = cupsqueue::Tool("pdffonts", {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 2);
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList cols = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(cols.size(), 5) << lines[i].toStdString();
    EXPECT_EQ(cols[cols.size() - 5], QStringLiteral("yes")) << lines[i].toStdString();
  }
}

// The dialog of one level: what it offers by variant, its checks, and a
// level stored from its defaults; the list shows each level's caption and
// description and is the settings pages' editor.
TEST_P(WAggedRepTest, TheLevelDialogChecksItsFieldAndUnitLevelAndStoresFromTheDefaults) {
  auto* d = Create<TWARLevelDlg>(nullptr);
  struct Free {
    TWARLevelDlg* d;
    ~Free() { d->Free(); }
  } free{d};
  d->Setup(true, true);
  EXPECT_EQ(d->cb_LevelKind->Items()->Count(), 10) << "the person is an event level";
  EXPECT_EQ(d->cb_EnumWFC->Items()->Count(), 2) << "no event group on the settings page";
  d->Setup(false, false);
  EXPECT_EQ(d->cb_LevelKind->Items()->Count(), 9);
  EXPECT_EQ(d->cb_EnumWFC->Items()->Count(), 4);
  struct {
    int kind, wfc, num, ouMode;
    const char* ouLevel;
    QString message;  // empty: accepted
  } cases[] = {
      {walEnum, 1, 0, 0, "3", wat(SWARLevelNoEnumField)},
      {walEnumAcc, 1, 9, 0, "3", wat(SWAREnumFieldNotFound)},
      {walEnumDet, 1, 1, 0, "3", FormatV(wat(SWARLevelNotEnumField), QStringLiteral("rate"))},
      {walEnum, 1, 5, 0, "3", QString()},
      {walOrgUnit, 3, 0, 1, "0", wat(SWARLevelOULevelRange)},
      {walOrgUnit, 3, 0, 1, "21", wat(SWARLevelOULevelRange)},
      {walOrgUnit, 3, 0, 1, "20", QString()},
      {walOrgUnit, 3, 0, 0, "0", QString()},
  };
  for (const auto& c : cases) {
    TWARLevels levels(nullptr, false);
    TWARLevel* l = levels.Add();
    l->Kind = c.kind;
    l->EnumWFC = c.wfc;
    l->EnumFieldNum = c.num;
    l->OUMode = c.ouMode;
    d->LoadLevel(*l);
    d->edt_OULevel->SetText(QLatin1String(c.ouLevel));
    QString message;
    try {
      d->CheckLevel();
    } catch (const Exception& e) {
      message = e.Message;
    }
    EXPECT_EQ(message, c.message) << c.kind << " " << c.num << " " << c.ouLevel;
  }
  // What each kind lets the user set.
  struct {
    int kind, ouMode;
    bool enumField, ouMode_, ouLevel;
  } enables[] = {{walEnum, 0, true, false, false},
                 {walMonth, 0, false, false, false},
                 {walOrgUnit, 0, false, true, false},
                 {walOrgUnit, 1, false, true, true}};
  for (const auto& e : enables) {
    TWARLevels one(nullptr, false);
    TWARLevel* l = one.Add();
    l->Kind = e.kind;
    l->OUMode = e.ouMode;
    d->LoadLevel(*l);
    EXPECT_EQ(std::tuple(d->cb_EnumWFC->Enabled(), d->btn_SelEnumField->Enabled(), d->rg_OUMode->Enabled(),
                         d->edt_OULevel->Enabled()),
              std::tuple(e.enumField, e.enumField, e.ouMode_, e.ouLevel))
        << e.kind << "/" << e.ouMode;
  }
  // A unit level at level 20 made a department level: the unit's values go
  // back to their defaults.
  TWARLevels levels(nullptr, false);
  TWARLevel* l = levels.Add();
  l->Kind = walOrgUnit;
  l->OUMode = 1;
  l->OULevel = 20;
  l->EnumFieldNum = 5;
  d->LoadLevel(*l);
  d->cb_LevelKind->SetItemIndex(walDept);
  d->cb_HideNulls->SetChecked(false);
  d->StoreLevel(*l);
  EXPECT_EQ(std::tuple(l->Kind, l->OUMode, l->OULevel, l->EnumFieldNum, l->HideNulls),
            std::tuple(int(walDept), 0, 3, 0, false));

  // The settings pages' editor lists the levels it is given.
  RegisterWARLevelsEditor();
  const TSettingsLevelsEditor* editor = FindSettingsLevelsEditor();
  ASSERT_NE(editor, nullptr);
  auto* owner = Create<TComponent>(nullptr);
  struct FreeOwner {
    TComponent* o;
    ~FreeOwner() { o->Free(); }
  } freeOwner{owner};
  l->HideNulls = true;
  l->HideKindStr = true;
  auto* list = dynamic_cast<TWARLevelsCDSFrame*>((*editor)(owner, nullptr, &levels, false));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->LocalCDS()->RecordCount(), 1);
  EXPECT_EQ(list->LocalCDS()->FieldByName(QStringLiteral("Desc"))->AsString(),
            wat(SWARLevelHideNullsDesc) + QStringLiteral(" / ") + wat(SWARLevelHideKindStrDesc));
  EXPECT_TRUE(list->NoEventGroup);
}

// The settings page of the salary report's levels edits them through the
// registered list: a department level added in its dialog is stored, and
// the next report starts with it. The check of the dialog keeps it open
// while the unit's level is out of range.
TEST_P(WAggedRepTest, TheSettingsPageAddsALevelThroughTheListAndTheReportStartsWithIt) {
  RegisterWARLevelsEditor();
  auto* owner = Create<TComponent>(nullptr);
  struct FreeOwner {
    TComponent* o;
    ~FreeOwner() { o->Free(); }
  } freeOwner{owner};
  auto* page = new TusfWAR(owner);
  page->LoadPage();
  auto* list = dynamic_cast<TWARLevelsCDSFrame*>(page->ARLevelsFrame);
  ASSERT_NE(list, nullptr) << "the page shows no editor of its own";
  ASSERT_EQ(list->LocalCDS()->RecordCount(), 1);
  EXPECT_EQ(list->LocalCDS()->FieldByName(QStringLiteral("AggLevelStr"))->AsString(), wat("ماه و سال"));
  {
    ModalSteps steps;
    steps
        .Then([](TCustomForm* f) {
          auto* d = dynamic_cast<TWARLevelDlg*>(f);
          ASSERT_NE(d, nullptr);
          d->cb_LevelKind->SetItemIndex(walOrgUnit);
          d->UpdateControls();
          d->rg_OUMode->SetItemIndex(1);
          d->edt_OULevel->SetText(QStringLiteral("30"));
          f->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([](TCustomForm* f) {
          auto* d = dynamic_cast<TWARLevelDlg*>(f);
          ASSERT_NE(d, nullptr);
          d->cb_LevelKind->SetItemIndex(walDept);
          f->SetModalResult(mrOk);
        });
    list->btn_AddClick(list->btn_Add);
    EXPECT_EQ(steps.Messages, QStringList{wat(SWARLevelOULevelRange)});
  }
  ASSERT_EQ(list->LocalCDS()->RecordCount(), 2);
  page->StorePage();
  TWARLevels* stored = app->GetSettings()->WARLevels();
  ASSERT_EQ(stored->Count(), 2);
  EXPECT_EQ(stored->Items(1)->Kind, int(walDept));
  TWAggedRepParams p(0);
  ASSERT_EQ(p.Levels->Count(), 2);
  EXPECT_EQ(p.Levels->Items(1)->Kind, int(walDept));
}

}  // namespace

// Written into a workbook: the frame's print dialog comes first, whatever
// dialog the export names, with the months the export carries and the
// report's levels; the table then holds the calculator's rows as the
// report shows them (groups, totals and their cancelling rows, a pay
// column under its own name), and the parameters' table the levels'
// caption. The filters and the months are
// the objects the export carries on; the events' variant without a kind in
// its table's comment, and a user without the report's facility or the
// prints', are refused with an error.
TEST_P(WAggedRepTest, TheWorkbookExportWritesTheCalculatorsRowsAfterTheFramesPrintDialog) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  // The rows as the report shows them: number, name, the form's pay
  // column; groups, each department's total and its cancelling row.
  QStringList shown, kinds;
  {
    TWAggedRepCDSFrame* f = report(1, 3, {walDept, walMonth});
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      TField* v = ds.FieldByName(QStringLiteral("afld_0"));
      shown << QString::number(shown.size() + 1) + QLatin1Char('|') +
                   ds.FieldByName(QStringLiteral("agr_Name"))->AsString() + QLatin1Char('|') +
                   (v->IsNull() ? QString() : QString::number(v->AsFloat()));
      kinds << QString::number(rowFlags(f));
    }
  }
  ASSERT_EQ(kinds, (QStringList{"0", "0", "0", "4096", "8192", "0", "0", "0", "4096", "8192"}));
  const QString path = testkit::tempDir() + QStringLiteral("/waggedrep-export.xlsx");
  QFile::remove(path);
  ASSERT_EQ(wrxl::PrepareWorkbook(path, {{QStringLiteral("OrvaWAggedRep3"), {"XKEY", "agr_Name", "mi_MA20"}, {}},
                                         {QStringLiteral("OrvaWAggedRepP"), {"ID", "DESC", "VALUE"}, {}}}),
            QString());
  {
    TXlsxEditor book;
    book.Open(path);
    auto x = TWAggedRepPrnTmpl::CreateForExcel(WAggedRepDD().dd_WAggedRepPat, book.Tables());
    auto* t = static_cast<TWAggedRepPrnTmpl*>(x->Template);
    EXPECT_TRUE(t->ForExcel);
    EXPECT_EQ(t->TransKindKey, 0);
    EXPECT_EQ(x->DataDef->XL_BaseLOName, QStringLiteral("OrvaWAggedRep"));
    TWAggedRepParams* p = t->AggedRepParams();
    std::vector<TObject*> extra;
    x->AddExtraDataSets(extra);
    ASSERT_NE(t->XLMonths, nullptr);
    EXPECT_EQ(extra, (std::vector<TObject*>{p->FixParams.get(), p->DeptOUParams.get(), p->MainParams.get(),
                                            p->BPParams.get(), p->TransParams.get(), t->XLMonths.get()}));
    p->DeptOUParams->DeptNums = QStringLiteral("AA");
    p->AddNamePathTitle = false;
    p->Levels->Clear();
    for (int k : {walDept, walMonth})
      p->Levels->Add()->Kind = k;
    TWXLMonths months;
    months.SetStartMonth(1);
    months.SetEndMonth(3);
    t->XLMonths->Assign(months);
    // The dialog's print form, as a user has one.
    app->GetSettings()->SetUserMDDef(WAggedRepFormKind, levelsColumnSet(t), false);
    ModalSteps steps;
    // Without a printer the print dialog says so before it shows.
    if (PrinterNames().isEmpty())
      steps.Answer(mrOk);
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TWAggedRepPrnDlg*>(f);
      ASSERT_NE(d, nullptr) << "the frame's print dialog";
      EXPECT_TRUE(d->GetText().startsWith(wat(SWAggedRepPrnTitle))) << d->GetText().toStdString();
      EXPECT_EQ(d->MonthFrame->GetMonth(), 1);
      EXPECT_EQ(d->EndMonthFrame->GetMonth(), 3);
      EXPECT_EQ(d->LevelsFrame->LocalCDS()->RecordCount(), 2);
      f->SetModalResult(mrOk);
    });
    x->XL_Export([]() -> TForm* { return Create<TZpdPrintDlg>(nullptr); });
    book.Save();
  }
  const QJsonObject read = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(read.contains(QStringLiteral("error"))) << read.value(QStringLiteral("error")).toString().toStdString();
  EXPECT_EQ(wrxl::SheetRows(read, 0, 3), shown);
  QString levels;
  for (const QString& row : wrxl::SheetRows(read, 1, 3))
    if (row.startsWith(QStringLiteral("%1|").arg(WAggedRepLevelsVar)))
      levels = row.section(QLatin1Char('|'), 2);
  EXPECT_EQ(levels, wat("بخش") + wat(SWARPathSeparator) + wat("ماه و سال"));

  // The events' variant needs the kind in its table's comment.
  const struct {
    const char* comment;
    QString message;
  } noKind[] = {{"", wat(SWXLNoTransKind)}, {"WTK=9", FormatV(wat(SWXLTransKindNotFound), 9)}};
  for (const auto& c : noKind) {
    SCOPED_TRACE(c.comment);
    QFile::remove(path);
    ASSERT_EQ(wrxl::PrepareWorkbook(path, {{QStringLiteral("OrvaWTRAggedRep"), {"agr_Name"}, QString::fromLatin1(c.comment)}}),
              QString());
    TXlsxEditor book;
    book.Open(path);
    try {
      TWAggedRepPrnTmpl::CreateForExcel(WAggedRepDD().dd_WTRAggedRepPat, book.Tables());
      ADD_FAILURE() << "made";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }

  for (int withheld : {WAggedRepFacility, WPayrollPrintFacility}) {
    SCOPED_TRACE(withheld);
    withoutFacilities({withheld});
    ModalSteps none;
    try {
      TWAggedRepPrnTmpl::CreateForExcel(WAggedRepDD().dd_WAggedRepPat, {});
      ADD_FAILURE() << "made";
    } catch (const EAbort&) {
      ADD_FAILURE() << "a silent abort";
    } catch (const Exception& e) {
      EXPECT_FALSE(e.Message.isEmpty());
    }
  }
  withoutFacilities({});
}

VIVUR_ACC_ROADS(WAggedRepTest);
