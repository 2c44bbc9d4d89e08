// The main salary report's print on both backends, in process and over
// vivur-server, over salaries posted by the post runner with a compiled
// program: a month range printed to PDF shows each person's row of each
// month and the sum of the pay under them, in the conditions the print
// dialog changed; the print is refused without 973 or the mode's facility;
// the comparative back-pay report prints; a fresh system prints both kinds
// on their shipped column sets with the fields' Persian titles; the grid's
// workbook holds the rows with their pay.
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "controls/ZfdCheckListBox.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/reports/ui/WMainRepPrnTmpl.h"
#include "payroll/reports/ui/tests/WReportsWorkbook.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "payroll/worksheets/ui/tests/WPostTestKit.h"
#include "platform/print/Printers.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/tests/ExportedWorkbook.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString wmpt(const char* s) { return QString::fromUtf8(s); }

class WMainRepPrintTest : public WPostedPayrollTest {
 protected:
  void prepareDatabase() override {
    WPostedPayrollTest::prepareDatabase();
    persons(1, 3);
  }
  void SetUp() override {
    WPostedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    programs(1);
    for (int kind : {WMainRepFormKind, WBPRepFormKind})
      form[kind] = storedForm(kind, {"fi_Num", "mi_Month"});
  }
  void TearDown() override {
    if (dlg)
      dlg->Free();
    dlg = nullptr;
    WPostedPayrollTest::TearDown();
  }
  // The persons numbered from..to posted for the month under one run.
  void post(int month, int from, int to) {
    QStringList keys;
    auto c = conn->query("select fi_Key from _WFixInf where fi_Num between ? and ? order by fi_Num",
                         {DbValue(from), DbValue(to)});
    while (c->next())
      keys << c->value(0).toString();
    TWPostRunner r(month, QStringLiteral("run %1").arg(month), QString());
    int done = 0;
    r.RunPostForPersons(keys.join(QLatin1Char(',')), nullptr, int(keys.size()), done);
  }
  TWMainRepCDSFrame* report(int mode, int month, int endMonth) {
    auto* f = Create<TWMainRepCDSFrame>(mode);
    frames.push_back(f);
    TWMainRepParams* p = f->GetMainRepParams();
    p->Month = month;
    p->EndMonth = endMonth;
    p->ZfdNum = form[TWMainRepParams::FormKindOf(mode)];
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // The frame's print made and its dialog loaded, as the print button does.
  TWMainRepPrnTmpl* printOf(TWMainRepCDSFrame* f) {
    auto* t = static_cast<TWMainRepPrnTmpl*>(f->CreatePrnTemplate());
    f->PreparePrnTemplate(t);
    dlg = static_cast<TWMainRepPrnDlg*>(f->CreatePrnDlg());
    dlg->LoadSetup(f, t);
    return t;
  }
  QString print(TWMainRepPrnTmpl* t, const char* file, QString* pdf = nullptr) {
    TPrnTemplate* run = t;
    return wdefstest::PrintToText(run, app, QString::fromLatin1(file), pdf);
  }
  // A column set of the kind: the number, surname, month and pay of each
  // row, the month range above them and the sum of the pay below.
  int payColumnSet(TWMainRepPrnTmpl* t) {
    RegisterZpdMetaDataClasses();
    TDataSetDef* dsd = t->DDMngr->MstDSD();
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    const char* fields[] = {"fi_Num", "fi_Surname", "mi_MonthStr", "mi_MA20"};
    for (double w : {20.0, 40.0, 40.0, 40.0})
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
    hdr->Cell(0)->SetColSpan(4);
    hdr->Cell(0)->SetCellContentKind(ckVField);
    hdr->Cell(0)->SetContentId(WMainRepMonthVar);
    hdr->Cell(0)->SetDataSetDef(dsd);
    TZpdRow* det = row("DetailBand", btSubDet);
    for (int i = 0; i < 4; ++i) {
      det->Cell(i)->SetCellContentKind(ckField);
      det->Cell(i)->SetDataSetDef(dsd);
      det->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    TZpdRow* ftr = row("FtrBand", btFtr);
    ftr->Cell(2)->SetCellContentKind(ckFixStr);
    ftr->Cell(2)->SetFixCap(wmpt("جمع"));
    ftr->Cell(3)->SetCellContentKind(ckField);
    ftr->Cell(3)->SetDataSetDef(dsd);
    ftr->Cell(3)->SetFieldName(QStringLiteral("mi_MA20"));
    ftr->Cell(3)->SetAggOp(paoSum);
    const QString text = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    return StoreColumnSet(*conn, t->Kind, "TSimpleTemplate", text);
  }
  std::map<int, int> form;
  TWMainRepPrnDlg* dlg = nullptr;
};

// Months 1 and 2 printed from the report's print button; the dialog keeps
// the report's months and narrows the persons: those left out are not
// printed, the others once a month, with the pay of their rows summed.
TEST_P(WMainRepPrintTest, AMonthRangePrintsEachPersonsRowsAndTheSumOfThePay) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  post(1, 1, 3);
  post(2, 1, 3);
  TWMainRepCDSFrame* f = report(wmrmMain, 1, 2);
  EXPECT_TRUE(f->btn_Print->Visible());
  TWMainRepPrnTmpl* t = printOf(f);
  EXPECT_EQ(t->Mode, wmrmMain);
  EXPECT_EQ(t->Kind, WMainRepFormKind);
  EXPECT_EQ(dlg->GetText(), wmpt("چاپ گزارش اصلي دستمزد"));
  QStringList pages;
  for (int i = 0; i < dlg->PageCtrl->PageCount(); ++i)
    pages << dlg->PageCtrl->Pages(i)->Name();
  EXPECT_EQ(pages, (QStringList{"ts_Content", "ts_DeptOU", "ts_Filter", "ts_Order", "ts_PrintSetup"}));
  EXPECT_EQ(dlg->MonthFrame->GetMonth(), 1);
  EXPECT_FALSE(dlg->EndMonthFrame->IsSingleMonth());
  EXPECT_EQ(dlg->EndMonthFrame->GetMonth(), 2);
  EXPECT_TRUE(dlg->BPParamsFrame->Visible());
  const int columns = payColumnSet(t);
  app->GetSettings()->SetUserMDDef(WMainRepFormKind, columns, false);
  dlg->PrnSetupFrame->FillPrintForms(WMainRepFormKind, columns);
  // Persons 2 and 3 only.
  dlg->FixParamsFrame->edt_StPNum->SetText(QStringLiteral("2"));
  dlg->CheckSetup();
  dlg->ApplySetup(t);
  EXPECT_EQ(t->MDNum, columns);
  EXPECT_EQ(t->GetEndMonth(), 2);
  EXPECT_EQ(f->GetMainRepParams()->FixParams->FromNum, 0) << "the report's own parameters stay";
  QString pdf;
  const QString text = print(t, "wmainrep.pdf", &pdf);
  ASSERT_FALSE(text.isEmpty());
  for (const char* gone : {"s1"})
    EXPECT_FALSE(text.contains(QLatin1String(gone))) << text.toStdString();
  for (const char* person : {"s2", "s3"})
    EXPECT_EQ(text.count(QLatin1String(person)), 2) << person << "\n" << text.toStdString();
  // The months above the rows.
  const QString months =
      wdefstest::Printed(FormatV(wmpt("از %s تا %s"), app->GetWageMonthText(1), app->GetWageMonthText(2)));
  EXPECT_TRUE(text.contains(months)) << text.toStdString();
  // Each row: number, surname, month, pay (two decimals after the Persian
  // separator); the sum under them.
  const QString row = QStringLiteral("%1s%1%2%3/00");
  for (int m : {1, 2})
    for (int n : {2, 3})
      EXPECT_TRUE(text.contains(row.arg(n).arg(wdefstest::Printed(app->GetWageMonthText(m))).arg(20 * n)))
          << n << " " << m << "\n"
          << text.toStdString();
  EXPECT_TRUE(text.endsWith(wdefstest::Printed(wmpt("جمع")) + QStringLiteral("200/00"))) << text.toStdString();
  // The fonts travel with the file: pdffonts' column "emb" (the fifth from
  // the right) says yes on every font's line.
  const QStringList lines = cupsqueue::Tool("pdffonts", {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 2);
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList cols = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(cols.size(), 5) << lines[i].toStdString();
    EXPECT_EQ(cols[cols.size() - 5], QStringLiteral("yes")) << lines[i].toStdString();
  }
}

// The print needs the payroll prints' facility and the mode's: without
// either the button shows the refusal and no dialog; a template built over
// a data definition raises it.
TEST_P(WMainRepPrintTest, ThePrintIsRefusedWithoutItsFacilities) {
  post(1, 1, 3);
  struct Case {
    int mode;
    std::vector<int> missing;
  };
  for (const Case& c : {Case{wmrmMain, {WPayrollPrintFacility}}, Case{wmrmMain, {952}},
                        Case{wmrmBP, {WPayrollPrintFacility}}, Case{wmrmBP, {959}}}) {
    SCOPED_TRACE(c.mode);
    SCOPED_TRACE(c.missing.front());
    withoutFacilities(std::vector<int>{});
    TWMainRepCDSFrame* f = report(c.mode, 1, 1);
    withoutFacilities(c.missing);
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->btn_PrintClick(f->btn_Print), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1u) << "one refusal, no print dialog";
    TDataDef* pattern = c.mode == wmrmBP ? WDataPatDD().dd_WBPRepPat : WDataPatDD().dd_WMainRepPat;
    auto* design = Create<TWMainRepPrnTmpl>(nullptr, pattern);
    EXPECT_EQ(design->Mode, c.mode);
    EXPECT_THROW(design->CreateParams(pattern), Exception);
    EXPECT_EQ(design->MainRepParams(), nullptr);
    design->Free();
  }
  // With both the pattern names the mode of the parameters.
  withoutFacilities(std::vector<int>{});
  for (int mode : {int(wmrmMain), int(wmrmBP)}) {
    auto mngr = WDataPatDD().MakeMainRepDDMngr(mode);
    auto* design = Create<TWMainRepPrnTmpl>(nullptr, mngr->DataDef());
    design->CreateParams(mngr->DataDef());
    ASSERT_NE(design->MainRepParams(), nullptr);
    EXPECT_EQ(design->MainRepParams()->Mode, mode);
    EXPECT_EQ(design->MainRepParams()->FormIndex, TWMainRepParams::FormKindOf(mode));
    design->Free();
  }
}

// The comparative back-pay report and the depost report print their rows,
// the depost one always of its single month.
TEST_P(WMainRepPrintTest, TheBackPayAndDepostReportsPrintTheirRows) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  post(1, 1, 2);
  post(2, 1, 3);
  struct Case {
    int mode, month, endMonth;
    QStringList printed, left;
  };
  const Case cases[] = {{wmrmBP, 1, 2, {"s1", "s1", "s2", "s2", "s3"}, {}}, {wmrmDepost, 1, 1, {"s1", "s2"}, {"s3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    TWMainRepCDSFrame* f = report(c.mode, c.month, c.endMonth);
    TWMainRepPrnTmpl* t = printOf(f);
    EXPECT_EQ(t->Kind, TWMainRepParams::FormKindOf(c.mode));
    EXPECT_EQ(dlg->GetText(),
              wmpt("چاپ ") + (c.mode == wmrmBP ? wmpt("گزارش مقايسهاي معوقه") : wmpt("گزارش اصلي دستمزد")));
    EXPECT_EQ(dlg->BPParamsFrame->Visible(), c.mode == wmrmBP);
    EXPECT_EQ(dlg->EndMonthFrame->cb_SingleMonth->Enabled(), c.mode == wmrmBP);
    const int columns = payColumnSet(t);
    app->GetSettings()->SetUserMDDef(t->Kind, columns, false);
    dlg->PrnSetupFrame->FillPrintForms(t->Kind, columns);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    dlg = nullptr;
    const QString text = print(t, "wmainrep-mode.pdf");
    ASSERT_FALSE(text.isEmpty());
    QStringList seen;
    for (const QString& s : {QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3")})
      for (int i = 0; i < text.count(s); ++i)
        seen << s;
    EXPECT_EQ(seen, c.printed) << text.toStdString();
  }
}

// The depost report's print of a user without 1095 holds only the salaries
// of that user's own runs, as the report does.
TEST_P(WMainRepPrintTest, TheDepostPrintWithout1095HoldsOnlyTheUsersOwnPostings) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  post(2, 1, 2);
  post(2, 3, 3);
  conn->execute("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-999998', 'other', 0)");
  conn->execute(
      "update _WMainLog set ml_Inserter = (select max(u_Num) from _Users) where ml_Key = (select max(ml_Key) from "
      "_WMainLog)");
  withoutFacilities({WDepostOthersFacility});
  TWMainRepCDSFrame* f = report(wmrmDepost, 2, 2);
  TWMainRepPrnTmpl* t = printOf(f);
  const int columns = payColumnSet(t);
  dlg->PrnSetupFrame->FillPrintForms(t->Kind, columns);
  dlg->CheckSetup();
  dlg->ApplySetup(t);
  const QString text = print(t, "wmainrep-own.pdf");
  ASSERT_FALSE(text.isEmpty());
  EXPECT_TRUE(text.contains(QLatin1String("s1")) && text.contains(QLatin1String("s2"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1String("s3"))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(wdefstest::Printed(wmpt("جمع")) + QStringLiteral("60/00"))) << text.toStdString();
}

// The print dialog of each mode sets its pages as the report's dialog does:
// the control and depost reports are single-month, the control report may
// go one month past the last posted one and asks before "all rows".
TEST_P(WMainRepPrintTest, ThePrintDialogOfEachModeKeepsItsMonthsAndChoices) {
  post(1, 1, 3);
  post(2, 1, 3);
  struct Case {
    int mode;
    const char* title;
    int maxMonth;
    bool rangeOffered, backPay, hasMainData, hideBPed, artStates;
  };
  const Case cases[] = {
      {wmrmMain, "چاپ گزارش اصلي دستمزد", 2, true, true, true, true, true},
      {wmrmPrePost, "چاپ گزارش کنترلي قبل از ثبت", 3, false, false, true, false, false},
      {wmrmDepost, "چاپ گزارش اصلي دستمزد", 2, false, false, false, true, true},
      {wmrmBP, "چاپ گزارش مقايسهاي معوقه", 2, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto* t = Create<TWMainRepPrnTmpl>(nullptr, c.mode);
    TWMainRepParams* p = t->MainRepParams();
    p->Month = 2;
    p->EndMonth = 2;
    auto* d = Create<TWMainRepPrnDlg>(nullptr);
    d->LoadSetup(nullptr, t);
    d->PrnSetupFrame->FillPrintForms(t->Kind, payColumnSet(t));
    EXPECT_EQ(d->GetText(), wmpt(c.title));
    EXPECT_EQ(d->MonthFrame->MaxMonth, c.maxMonth);
    EXPECT_TRUE(d->EndMonthFrame->IsSingleMonth());
    EXPECT_EQ(d->EndMonthFrame->cb_SingleMonth->Enabled(), c.rangeOffered);
    EXPECT_EQ(d->BPParamsFrame->Visible(), c.backPay);
    EXPECT_EQ(d->MainParamsFrame->cb_HasMainData->Enabled(), c.hasMainData);
    EXPECT_EQ(d->MainParamsFrame->cb_HideBPedRecs->Enabled(), c.hideBPed);
    EXPECT_EQ(d->MainParamsFrame->clb_HasArtCtrl->Visible(), c.artStates);
    if (c.mode == wmrmMain)
      EXPECT_FALSE(wdefstest::SavePicture(d, QStringLiteral("WMainRepPrnDlg.png")).isEmpty());
    // "All rows" in the control report: No keeps the dialog, Yes takes the
    // calculated salaries; the other modes take it as it is.
    for (TModalResult answer : {mrNo, mrYes}) {
      d->MainParamsFrame->cb_HasMainData->SetItemIndex(0);
      ModalSteps steps;
      if (c.mode == wmrmPrePost)
        steps.Answer(answer);
      bool refused = false;
      try {
        d->CheckSetup();
      } catch (const EAbort&) {
        refused = true;
      }
      if (c.mode == wmrmPrePost) {
        EXPECT_EQ(steps.Messages, QStringList{wmpt(SWMainRepPrePostAllAsk)});
        EXPECT_EQ(refused, answer == mrNo);
        EXPECT_EQ(d->MainParamsFrame->cb_HasMainData->ItemIndex(), answer == mrNo ? 0 : 1);
      } else {
        EXPECT_TRUE(steps.Messages.isEmpty());
        EXPECT_FALSE(refused);
      }
    }
    // The months read back: a single month ends where it starts.
    d->ApplySetup(t);
    EXPECT_EQ(p->Month, 2);
    EXPECT_EQ(p->EndMonth, 2);
    d->Free();
    t->Free();
  }
}

// The report's workbook (its Excel button) holds the rows the grid shows,
// each pay at its one scale, as openpyxl reads them.
TEST_P(WMainRepPrintTest, TheWorkbookHoldsTheRowsAndTheirPay) {
  post(1, 1, 3);
  form[WMainRepFormKind] = storedForm(WMainRepFormKind, {"fi_Num", "fi_Surname", "mi_MA20"});
  TWMainRepCDSFrame* f = report(wmrmMain, 1, 1);
  ASSERT_NE(f->btn_Excel, nullptr);
  EXPECT_TRUE(f->btn_Excel->Visible());
  const QJsonObject cells = ExportedSheetCells([&] { f->btn_Excel->Click(); });
  // A title row above the columns' titles; the columns from B.
  QStringList rows;
  for (int r = 2; r <= 5; ++r) {
    QStringList row;
    for (const char* col : {"B", "C", "D"})
      row << cells[QStringLiteral("%1%2").arg(QLatin1String(col)).arg(r)]
                 .toObject()[QStringLiteral("value")]
                 .toVariant()
                 .toString();
    rows << row.join(QLatin1Char('|'));
  }
  // The pay's title is its definition's, as the grid shows it.
  const QString pay = f->DDMngr()->MstDSD()->FindField(QStringLiteral("mi_MA20"))->Desc;
  EXPECT_TRUE(pay.contains(QLatin1String("pay"))) << pay.toStdString();
  EXPECT_EQ(rows, (QStringList{wmpt("شماره پرسنلی|نام خانوادگی|") + pay, "1|s1|20", "2|s2|40", "3|s3|60"}));
}

// A fresh system: the shipped prints written as the upgrader writes them,
// no user column set; each kind's dialog offers its shipped column set
// first, and the print shows the fields' titles, the persons and the month.
TEST_P(WMainRepPrintTest, AFreshSystemPrintsEachKindOnItsShippedColumnSet) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WDefsShippedForms());
  post(1, 1, 2);
  struct Case {
    int mode, orvaId;
  };
  for (const Case& c : {Case{wmrmMain, WMainRepShippedPrintId}, Case{wmrmDepost, WMainRepShippedPrintId},
                        Case{wmrmBP, WBPRepShippedPrintId}}) {
    SCOPED_TRACE(c.mode);
    const int kind = TWMainRepParams::FormKindOf(c.mode);
    EXPECT_EQ(app->GetSettings()->GetMDDefNum(kind), 0) << "no setting presets the kind";
    const int shipped = number("select pmd_Num from _PrnMetaData where pmd_OrvaId = ? and pmd_Kind = ?",
                               {DbValue(c.orvaId), DbValue(kind)});
    ASSERT_GT(shipped, 0);
    TWMainRepCDSFrame* f = report(c.mode, 1, 1);
    const QString title = c.mode == wmrmBP ? wmpt("گزارش مقايسهاي معوقه") : wmpt("گزارش اصلي دستمزد");
    {
      // The report's print button: its dialog offers the shipped set first.
      ModalSteps steps;
      bool asked = false;
      steps.Then([&](TCustomForm* form) {
        auto* d = dynamic_cast<TWMainRepPrnDlg*>(form);
        ASSERT_NE(d, nullptr);
        asked = true;
        EXPECT_EQ(d->GetText(), wmpt("چاپ ") + title);
        ASSERT_GE(d->PrnSetupFrame->cb_MD->Items()->Count(), 1);
        EXPECT_EQ(d->PrnSetupFrame->cb_MD->ItemIndex(), 0);
        EXPECT_EQ(d->PrnSetupFrame->cb_MD->Items()->Strings(0), title + QStringLiteral(" - [%1]").arg(c.orvaId));
        d->SetModalResult(mrCancel);
      });
      f->btn_Print->Click();
      EXPECT_TRUE(asked);
    }
    TWMainRepPrnTmpl* t = printOf(f);
    ASSERT_GE(dlg->PrnSetupFrame->cb_MD->Items()->Count(), 1);
    EXPECT_EQ(dlg->PrnSetupFrame->cb_MD->ItemIndex(), 0);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    dlg = nullptr;
    EXPECT_EQ(t->MDNum, shipped);
    const QString text = print(t, "wmainrep-shipped.pdf");
    ASSERT_FALSE(text.isEmpty());
    // The report's title and month above the columns' titles; each person's
    // number, surname, name and month.
    const QString month = wdefstest::Printed(app->GetWageMonthText(1));
    EXPECT_TRUE(text.contains(wdefstest::Printed(title) + month + wdefstest::Printed(wmpt("شماره پرسنلی"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(wdefstest::Printed(wmpt("نام خانوادگی")))) << text.toStdString();
    for (int n : {1, 2})
      EXPECT_TRUE(text.contains(QStringLiteral("%1s%1n").arg(n) + month)) << n << "\n" << text.toStdString();
  }
}

}  // namespace

// The report written into a workbook the user prepared: the mode's table
// takes the rows of the months the export carries, in the persons the
// print dialog (shown in its export mode with the report's parameters)
// narrows them to; the parameters' table takes the month range. The
// filters and the months are the objects the export carries on.
TEST_P(WMainRepPrintTest, TheWorkbookExportWritesTheRowsOfTheMonthsAndThePersonsChosen) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  post(1, 1, 3);
  post(2, 1, 3);
  const QString path = testkit::tempDir() + QStringLiteral("/wmainrep-export.xlsx");
  QFile::remove(path);
  ASSERT_EQ(
      wrxl::PrepareWorkbook(path, {{QStringLiteral("OrvaWMainRep2"), {"XKEY", "fi_Num", "mi_Month", "mi_MA20"}, {}},
                                   {QStringLiteral("OrvaWMainRepP"), {"ID", "DESC", "VALUE"}, {}}}),
      QString());
  {
    TXlsxEditor book;
    book.Open(path);
    auto x = TWMainRepPrnTmpl::CreateForExcel(WDataPatDD().dd_WMainRepPat, book.Tables());
    auto* t = static_cast<TWMainRepPrnTmpl*>(x->Template);
    EXPECT_TRUE(t->ForExcel);
    EXPECT_EQ(t->Mode, wmrmMain);
    EXPECT_EQ(x->DataDef->XL_BaseLOName, QStringLiteral("OrvaWMainRep"));
    std::vector<TObject*> extra;
    x->AddExtraDataSets(extra);
    TWMainRepParams* p = t->MainRepParams();
    ASSERT_NE(t->XLMonths, nullptr);
    EXPECT_EQ(extra, (std::vector<TObject*>{p->FixParams.get(), p->DeptOUParams.get(), p->MainParams.get(),
                                            p->BPParams.get(), t->XLMonths.get()}));
    // The months an earlier table took, as the export hands them on.
    TWXLMonths months;
    months.SetStartMonth(1);
    months.SetEndMonth(2);
    t->XLMonths->Assign(months);
    // The dialog's print form, as a user has one.
    app->GetSettings()->SetUserMDDef(WMainRepFormKind, payColumnSet(t), false);
    ModalSteps steps;
    // Without a printer the print dialog says so before it shows.
    if (PrinterNames().isEmpty())
      steps.Answer(mrOk);
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TWMainRepPrnDlg*>(f);
      if (!d) {
        auto* m = dynamic_cast<TMessageForm*>(f);
        ADD_FAILURE() << f->ClassName().toStdString() << " " << (m ? m->Message->GetText().toStdString() : "");
        f->SetModalResult(mrCancel);
        return;
      }
      EXPECT_TRUE(d->GetText().startsWith(wmpt("چاپ گزارش اصلي دستمزد"))) << d->GetText().toStdString();
      EXPECT_EQ(d->MonthFrame->GetMonth(), 1);
      EXPECT_EQ(d->EndMonthFrame->GetMonth(), 2);
      d->FixParamsFrame->edt_StPNum->SetText(QStringLiteral("2"));
      f->SetModalResult(mrOk);
    });
    x->XL_Export([] { return Create<TWMainRepPrnDlg>(nullptr); });
    EXPECT_EQ(p->FixParams->FromNum, 2) << "the dialog's persons are the template's";
    book.Save();
  }
  const QJsonObject read = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(read.contains(QStringLiteral("error"))) << read.value(QStringLiteral("error")).toString().toStdString();
  // Month by month, the persons by number; each pay at its one scale.
  EXPECT_EQ(wrxl::SheetRows(read, 0, 4), (QStringList{"1|2|1|40", "2|3|1|60", "3|2|2|40", "4|3|2|60"}));
  QString monthRange;
  for (const QString& row : wrxl::SheetRows(read, 1, 3))
    if (row.startsWith(QStringLiteral("%1|").arg(WMainRepMonthVar)))
      monthRange = row.section(QLatin1Char('|'), 2);
  EXPECT_EQ(monthRange, FormatV(wmpt("از %s تا %s"), app->GetWageMonthText(1), app->GetWageMonthText(2)));
}

// A workbook's report takes its mode from the data definition; without
// the mode's facility or the payroll prints' the export is refused with an
// error before anything is made, no refusal message shown.
TEST_P(WMainRepPrintTest, TheWorkbookExportTakesTheModeOfItsDefinitionAndRaisesTheRefusals) {
  const struct Case {
    TDataDef* def;
    int mode;
    const char* base;
    int withheld;
  } cases[] = {{WDataPatDD().dd_WMainRepPat, wmrmMain, "OrvaWMainRep", 952},
               {WDataPatDD().dd_WBPRepPat, wmrmBP, "OrvaWBPRep", 959},
               {WDataPatDD().dd_WMainRepPat, wmrmMain, "OrvaWMainRep", WPayrollPrintFacility}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    SCOPED_TRACE(c.withheld);
    withoutFacilities(std::vector<int>{});
    {
      auto x = TWMainRepPrnTmpl::CreateForExcel(c.def, {});
      EXPECT_EQ(static_cast<TWMainRepPrnTmpl*>(x->Template)->Mode, c.mode);
      EXPECT_EQ(static_cast<TWMainRepPrnTmpl*>(x->Template)->MainRepParams()->Mode, c.mode);
      EXPECT_EQ(x->DataDef->XL_BaseLOName, QString::fromLatin1(c.base));
    }
    withoutFacilities({c.withheld});
    ModalSteps steps;
    try {
      TWMainRepPrnTmpl::CreateForExcel(c.def, {});
      ADD_FAILURE() << "made";
    } catch (const EAbort&) {
      ADD_FAILURE() << "a silent abort";
    } catch (const Exception& e) {
      EXPECT_FALSE(e.Message.isEmpty());
    }
  }
  withoutFacilities(std::vector<int>{});
}

VIVUR_ACC_ROADS(WMainRepPrintTest);
