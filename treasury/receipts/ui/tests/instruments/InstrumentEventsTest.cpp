// The events of one instrument on both backends, in process and over
// vivur-server: opened from the instrument list, its lines in their order
// with the cash events in money green, the picker's form, the facility,
// the print dialog's indent and the credit lines' descriptions standing in
// on the PDF; the screen drawn offscreen into a picture.
#include "../ReceiptsFixture.h"

#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/SWArtParamsFrame.h"
#include "admin/ShippedDefinitions.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "designer/print/PrnDefServer.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "treasury/receipts/ReceiptsShippedForms.h"
#include "treasury/receipts/ui/CFCDocTransCDSFrame.h"
#include "treasury/receipts/ui/CFCDocTransDD_DM.h"
#include "treasury/receipts/ui/CFCDocTransDlgs.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class InstrumentEvents : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCDocsDD();
    RequireCFCDocTransDD();
    // The screen's shipped form, and its print under the general template.
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReceiptsShippedForms());
    acc = account({{"acc_num", 1}, {"acc_name", "a"}});
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    host->Show();
    TReportParams::MainWindow = host;
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    ReceiptsTest::TearDown();
  }
  // A cheque, or a promissory note for the types a cheque book would
  // issue.
  int doc(int type, int num) {
    const int kind = type == CFCTypeReceivable ? CFCKindCheque : CFCKindNote;
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount) "
                                 "values (?, ?, ?, ?, ?)"),
                  {DbValue(type), DbValue(kind), DbValue(num), DbValue::fromDateTime(app->SysInf().CurFYStart + 5),
                   DbValue(Currency::fromRaw(1000 * 10000))});
    return number(QStringLiteral("select max(cfcd_Key) from _CFCDocs"));
  }
  int voucher(int daysIn) {
    ++vouchers;
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, art_OwnerSW, "
                       "art_State) values (?, ?, ?, 1, 0, 1, 1)"),
        {DbValue(vouchers), DbValue(vouchers), DbValue::fromDateTime(app->SysInf().CurFYStart + daysIn)});
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  // A line of the voucher on the instrument: due-dated (2) or cash (1).
  void line(int art, int order, int docKey, int rel, qint64 deb, qint64 cre, const char* desc = "") {
    conn->execute(
        QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_Order, tr_Deb, tr_Cre, "
                       "tr_DueDate, tr_CFCDocKey, tr_CFCDocRel, tr_Desc) values (?, ?, 1, ?, ?, ?, ?, ?, ?, ?)"),
        {DbValue(art), DbValue(acc), DbValue(order), DbValue(Currency::fromRaw(deb * 10000)),
         DbValue(Currency::fromRaw(cre * 10000)),
         rel == 2 ? DbValue::fromDateTime(app->SysInf().CurFYStart + 30) : DbValue(), DbValue(docKey), DbValue(rel),
         DbValue(QString::fromLatin1(desc))});
  }
  // A cheque received (debit, due-dated) and then cashed (credit, cash).
  int receivedAndCashed() {
    const int key = doc(CFCTypeReceivable, 7);
    line(voucher(10), 1, key, 2, 1000, 0, "RECEIVED");
    line(voucher(20), 1, key, 1, 0, 1000, "CASHED");
    return key;
  }
  TCFCDocTransCDSFrame* events(int docKey, bool picking = false) {
    TArtParams art(TArtParams::LimitToUsable);
    TCFCDocTransParams::SetupArtParams(art);
    art.SingleFY = false;
    art.AllDepts = true;
    TCFCDocTransCDSFrame* f = TCFCDocTransCDSFrame::ShowForDoc(docKey, false, picking, nullptr, &art);
    frames.push_back(f);
    return f;
  }
  // The lines' amounts as "debit/credit", in the order shown.
  static QStringList amounts(TCFCDocTransCDSFrame* f) {
    QStringList out;
    TOrvaCDS* lines = f->LinesCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      out << QStringLiteral("%1/%2").arg(lines->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency().toString(),
                                         lines->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency().toString());
    return out;
  }
  int acc = 0, vouchers = 0;
  TParentForm* host = nullptr;
};

}  // namespace

// From the list's events button: the received and the cashed line, the
// cashing one in money green; the drill-down asks answer the line's account.
TEST_P(InstrumentEvents, TheListOpensTheEventsOfAReceivedAndCashedCheque) {
  const int key = receivedAndCashed();
  auto* list = Create<TCFCDocsCDSFrame>();
  frames.push_back(list);
  list->DocParams().States = CFCAllStates;
  list->DocParams().AllDepts = list->DocParams().AllFYs = true;
  ASSERT_TRUE(list->PrepareReport(false));
  EXPECT_TRUE(list->btn_Events->Visible());
  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("cfcd_Key"), key));
  list->mi_EventsClick(nullptr);
  ASSERT_FALSE(host->Frames.empty());
  auto* f = dynamic_cast<TCFCDocTransCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(f);
  frames.push_back(f);
  EXPECT_EQ(f->Caption(), t(SCFCDocTransTitle));
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("cfcd_Num"))->AsInteger(), 7);
  EXPECT_EQ(amounts(f), (QStringList{QStringLiteral("1000/0"), QStringLiteral("0/1000")}));
  TOrvaCDS* lines = f->LinesCDS();
  lines->First();
  // The voucher number as the range numbers vouchers.
  EXPECT_EQ(lines->FieldByName(QStringLiteral("art_CalcNum"))->AsInteger(), 1)
      << lines->FieldByName(QStringLiteral("art_Num"))->AsInteger();
  bool exported = true;
  TColor color = TColor(0xFFFFFF);
  EXPECT_TRUE(f->CurrentLineIsDue());
  f->GridToExcelRow(exported, color);
  EXPECT_EQ(unsigned(color), 0xFFFFFFu);
  lines->Next();
  EXPECT_FALSE(f->CurrentLineIsDue());
  f->GridToExcelRow(exported, color);
  EXPECT_EQ(unsigned(color), CFCDocCashLineColor);
  // The main window's questions about the current line.
  TMessage askAcc{tmmAskAccKey, 0, 0, 0}, askDet{tmmAskDetKey, 0, 0, 0};
  f->WndProc(askAcc);
  f->WndProc(askDet);
  EXPECT_EQ(askAcc.Result, acc);
  EXPECT_EQ(askDet.Result, 0);
  picture(f, "CFCDocTransFrame.png");
}

// Lines of one voucher go by the instrument's own side: a payable by its
// credits, a receivable by its debits, whatever their line order.
TEST_P(InstrumentEvents, LinesOfOneVoucherGoByTheInstrumentsSide) {
  const struct {
    int type;
    qint64 first[2], second[2];  // debit, credit in line order
    QStringList want;
  } cases[] = {
      {CFCTypePayable, {0, 300}, {0, 100}, {QStringLiteral("0/100"), QStringLiteral("0/300")}},
      {CFCTypeReceivable, {300, 0}, {100, 0}, {QStringLiteral("100/0"), QStringLiteral("300/0")}},
      {CFCTypeCashPayment, {0, 900}, {0, 200}, {QStringLiteral("0/200"), QStringLiteral("0/900")}},
  };
  for (const auto& c : cases) {
    const int key = doc(c.type, 1);
    const int art = voucher(10);
    line(art, 1, key, 1, c.first[0], c.first[1]);
    line(art, 2, key, 1, c.second[0], c.second[1]);
    EXPECT_EQ(amounts(events(key)), c.want) << c.type;
  }
}

// An unknown instrument: an empty header and no lines.
TEST_P(InstrumentEvents, AnUnknownInstrumentShowsNothing) {
  receivedAndCashed();
  TCFCDocTransCDSFrame* f = events(999999);
  EXPECT_TRUE(f->DynCDS->IsEmpty());
  EXPECT_TRUE(!f->LinesCDS() || !f->LinesCDS()->Active() || f->LinesCDS()->IsEmpty());
}

// Opened from a picker it floats, shows no voucher button and Escape
// closes it; the report needs its facility.
TEST_P(InstrumentEvents, APickersReportFloatsWithoutTheViewAndNeedsItsFacility) {
  const int key = receivedAndCashed();
  TCFCDocTransCDSFrame* f = events(key, true);
  EXPECT_TRUE(f->Floating);
  EXPECT_FALSE(f->btn_DetView->Visible());
  EXPECT_TRUE(f->EscCloses);
  EXPECT_TRUE(f->DocParams().Picking);
  withoutFacilities({FacCFCDocEvents});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(TCFCDocTransCDSFrame::ShowForDoc(key, false, false, nullptr, nullptr), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

// The dialog: the range with its "untotalize" box disabled, the
// conditions and the order; its choices go back into the parameters.
TEST_P(InstrumentEvents, TheDialogShowsTheRangeConditionsAndOrder) {
  TCFCDocTransCDSFrame* f = events(receivedAndCashed());
  auto* dlg = static_cast<TCFCDocTransDlg*>(f->CreateReportDlg());
  EXPECT_EQ(dlg->GetText(), t(SCFCDocTransTitle));
  dlg->ParamsToControls(f);
  EXPECT_EQ(dlg->PageCtrl->PageCount(), 3);
  EXPECT_EQ(dlg->Pages.ts_Range->Caption(), t("محدوده"));
  EXPECT_FALSE(dlg->Pages.RangeFrame->SWsFrame->cb_Untotalize->Enabled());
  dlg->Pages.RangeFrame->rb_AllDepts->SetChecked(false);
  dlg->Pages.RangeFrame->rb_SingleDept->SetChecked(true);
  dlg->CheckParams();
  dlg->ControlsToParams(f);
  EXPECT_FALSE(f->DocParams().ArtParams().AllDepts);
  picture(dlg, "CFCDocTransDlg.png");
  dlg->Free();
}

// The print dialog takes an indent of 0 to 50 mm and keeps it for later
// prints; on the PDF the credit line's description stands in by it.
TEST_P(InstrumentEvents, ThePrintIndentsTheCreditLinesDescription) {
  TCFCDocTransCDSFrame* f = events(receivedAndCashed());
  auto* run = static_cast<TCFCDocTransPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(run);
  auto* dlg = static_cast<TCFCDocTransPrnDlg*>(f->CreatePrnDlg());
  EXPECT_EQ(dlg->GetText(), t(SCFCDocTransPrnTitle));
  dlg->LoadSetup(f, run);
  EXPECT_EQ(dlg->edt_CreLineIndent->MaxLength(), 5);
  const QString refusal = FormatV(t(SCFCDocTransBadIndent), 0, 50);
  const struct {
    double indent;
    bool ok;
  } cases[] = {{50.0, true}, {50.1, false}, {-1, false}, {0, true}, {12.5, true}};
  for (const auto& c : cases) {
    dlg->edt_CreLineIndent->SetAsFloat(c.indent);
    QString message;
    try {
      dlg->CheckSetup();
    } catch (const Exception& e) {
      message = e.message();
    }
    EXPECT_EQ(message, c.ok ? QString() : refusal) << c.indent;
  }
  dlg->ApplySetup(run);
  dlg->Free();
  EXPECT_EQ(run->DocParams().CreIndent, 12.5);
  EXPECT_EQ(TCFCDocTransParams::LastCreIndent(), 12.5);
  {
    // A later print starts from it.
    auto* later = static_cast<TCFCDocTransPrnTmpl*>(f->CreatePrnTemplate());
    f->PreparePrnTemplate(later);
    EXPECT_EQ(later->DocParams().CreIndent, 12.5);
    later->Free();
  }

  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  run->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  run->DynCDS->Host = app;
  const QString pdf = testkit::tempDir() + QStringLiteral("/instrument-events.pdf");
  QFile::remove(pdf);
  run->Report->PrinterSettings()->PrintToFile = true;
  run->Report->PrinterSettings()->OutputFileName = pdf;
  run->Report->PreviewStandalone = true;
  TPrnTemplate* printed = run;
  RunPrnTemplate(printed, PrnModePrint);
  if (printed)
    printed->Free();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  double received = -1, cashed = -1;
  for (const cupsqueue::TPdfWord& w : cupsqueue::PdfWords(pdf)) {
    if (w.text == QStringLiteral("RECEIVED"))
      received = w.xMax;
    if (w.text == QStringLiteral("CASHED"))
      cashed = w.xMax;
  }
  ASSERT_GT(received, 0) << cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')).toStdString();
  ASSERT_GT(cashed, 0);
  // Right to left: the credit line ends 12.5 mm further in.
  EXPECT_NEAR(received - cashed, 12.5 * cupsqueue::PointsPerMm, 2.0);
}

VIVUR_ACC_ROADS(InstrumentEvents);
