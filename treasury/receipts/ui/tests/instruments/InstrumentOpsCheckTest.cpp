// The check of the instruments' operations on both backends, in process and
// over vivur-server: five instruments whose due-dated lines leave a credit
// on a receivable, balances in two accounts, a cash payment with a balance,
// nothing at all, and a balance beside a cash event; the faults written for
// each combination and fault choice, the dialog's refusals, the drill-down
// to the instrument's events, the facility, and the print by pdftotext.
#include "../ReceiptsFixture.h"

#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "admin/ShippedDefinitions.h"
#include "designer/print/PrnDefServer.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ReceiptsShippedForms.h"
#include "treasury/receipts/ui/CFCDocTransCDSFrame.h"
#include "treasury/receipts/ui/CFCDocTransDD_DM.h"
#include "treasury/receipts/ui/CFCDocsCtrl.h"
#include "treasury/receipts/ui/CFCDocsCtrlDlgs.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

#include <map>

namespace {

template <class F>
QString ctrlMessageOf(F run) {
  try {
    run();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

class InstrumentOpsCheck : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCDocsDD();
    RequireCFCDocTransDD();
    RequireCFCDocsCtrlDD();
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReceiptsShippedForms());
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    host->Show();
    TReportParams::MainWindow = host;
    // The first account's key is the lower: its combinations come first.
    acc1 = account({{"acc_num", 1}, {"acc_name", "a1"}});
    acc2 = account({{"acc_num", 2}, {"acc_name", "a2"}});
    det = detail({{"det_num", 1}, {"det_name", "d"}});
    const int v = voucher();
    // A: a receivable of 500 left with a credit of 200.
    docs["A"] = doc(CFCTypeReceivable, 1, 500);
    line(v, acc1, docs["A"], 2, 0, 200);
    // B: a receivable of 1000 due 1000 in the first account (nothing wrong
    // there) and 300 in the second.
    docs["B"] = doc(CFCTypeReceivable, 2, 1000);
    line(v, acc1, docs["B"], 2, 1000, 0);
    line(v, acc2, docs["B"], 2, 300, 0);
    // C: a cash payment of 400 with its whole credit still due.
    docs["C"] = doc(CFCTypeCashPayment, 3, 400);
    line(v, acc1, docs["C"], 2, 0, 400);
    // D: received and settled within the due-dated lines.
    docs["D"] = doc(CFCTypeReceivable, 4, 700);
    line(v, acc1, docs["D"], 2, 700, 0);
    line(v, acc1, docs["D"], 2, 0, 700);
    // E: a receivable of 600 due and cashed in the same account.
    docs["E"] = doc(CFCTypeReceivable, 5, 600);
    line(v, acc1, docs["E"], 2, 600, 0);
    line(v, acc1, docs["E"], 1, 0, 600);
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    if (host)
      while (!host->Frames.empty())
        host->Frames.back()->Free();
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    host = nullptr;
    ReceiptsTest::TearDown();
  }
  // Instruments dated one day apart in their number's order: the report's
  // order is theirs.
  int doc(int type, int num, qint64 amount) {
    const int kind = type == CFCTypeCashPayment ? CFCKindNote : CFCKindCheque;
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount) "
                                 "values (?, ?, ?, ?, ?)"),
                  {DbValue(type), DbValue(kind), DbValue(num), DbValue::fromDateTime(app->SysInf().CurFYStart + num),
                   DbValue(Currency::fromRaw(amount * 10000))});
    const int key = number(QStringLiteral("select max(cfcd_Key) from _CFCDocs"));
    labels[key] = QString::number(num);
    return key;
  }
  int voucher() {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, "
                                 "art_OwnerSW, art_State) values (1, 1, ?, 1, 0, 1, 1)"),
                  {DbValue::fromDateTime(app->SysInf().CurFYStart + 10)});
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  // A line on the instrument, due-dated (2) or cash (1), always on the
  // same detail.
  void line(int art, int acc, int docKey, int rel, qint64 deb, qint64 cre) {
    conn->execute(
        QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Det1Key, tr_OwnerSW, tr_Order, "
                       "tr_Deb, tr_Cre, tr_DueDate, tr_CFCDocKey, tr_CFCDocRel) values (?, ?, ?, 1, ?, ?, "
                       "?, ?, ?, ?)"),
        {DbValue(art), DbValue(acc), DbValue(det), DbValue(++order), DbValue(Currency::fromRaw(deb * 10000)),
         DbValue(Currency::fromRaw(cre * 10000)),
         rel == 2 ? DbValue::fromDateTime(app->SysInf().CurFYStart + 30) : DbValue(), DbValue(docKey), DbValue(rel)});
  }
  static void wideRange(TArtParams& art) {
    art.SingleFY = false;
    art.AllDepts = true;
  }
  TCFCDocsCtrlCDSFrame* check(const std::function<void(TCFCDocsCtrlParams&)>& set) {
    auto* f = Create<TCFCDocsCtrlCDSFrame>();
    frames.push_back(f);
    wideRange(f->CtrlParams().ArtParams());
    set(f->CtrlParams());
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // "number: faults" of each row, in the report's order.
  std::vector<std::string> rows(TDataSet& ds, const char* field = "cfcd_ErrorStr") {
    std::vector<std::string> out;
    for (ds.First(); !ds.Eof(); ds.Next())
      out.push_back((labels.at(ds.FieldByName(QStringLiteral("cfcd_Key"))->AsInteger()) + QStringLiteral(": ") +
                     ds.FieldByName(QString::fromLatin1(field))->AsString())
                        .toStdString());
    return out;
  }
  static std::string f(std::initializer_list<int> bits, const char* sep = " - ") {
    QStringList parts;
    for (int b : bits)
      parts << QString::fromUtf8(SCFCDocFaults[b]);
    return parts.join(QString::fromLatin1(sep)).toStdString();
  }
  static std::string row(const char* num, const std::string& faults) { return std::string(num) + ": " + faults; }

  int acc1 = 0, acc2 = 0, det = 0, order = 0;
  std::map<QString, int> docs;
  std::map<int, QString> labels;
  TParentForm* host = nullptr;
};

}  // namespace

// Each case's rows: one per faulty instrument, its faults in bit order; the
// settled instrument D never. B's first combination is fault-free and is
// dropped, yet its second is still B's second balance (fault 0), and C,
// after B, takes none of B's faults.
TEST_P(InstrumentOpsCheck, EachFaultyInstrumentIsListedOnceWithItsFaults) {
  enum : int {
    m = cdfMultiBal,
    c = cdfBalInCashType,
    s = cdfBalTypeDifDocType,
    a = cdfBalAmntDifDocAmnt,
    x = cdfCashTransWithBal
  };
  auto only = [](std::initializer_list<int> bits) {
    return [bits](TCFCDocsCtrlParams& p) {
      p.MultiBalCtrl = p.BalInCashTypeCtrl = p.BalTypeDifDocTypeCtrl = p.BalAmntDifDocAmntCtrl =
          p.CashTransWithBalCtrl = false;
      for (int b : bits)
        switch (b) {
          case m: p.MultiBalCtrl = true; break;
          case c: p.BalInCashTypeCtrl = true; break;
          case s: p.BalTypeDifDocTypeCtrl = true; break;
          case a: p.BalAmntDifDocAmntCtrl = true; break;
          default: p.CashTransWithBalCtrl = true; break;
        }
    };
  };
  struct TCtrlCase {
    const char* name;
    int accDets;
    std::function<void(TCFCDocsCtrlParams&)> faults;
    std::vector<std::string> rows;
  };
  const std::vector<TCtrlCase> cases = {
      {"by account, every fault",
       1,
       only({m, c, s, a, x}),
       {row("1", f({s, a})), row("2", f({m, a})), row("3", f({c})), row("5", f({x}))}},
      // Both of B's lines carry the same detail: one balance of 1300.
      {"by the first detail level only",
       1 << 1,
       only({m, c, s, a, x}),
       {row("1", f({s, a})), row("2", f({a})), row("3", f({c})), row("5", f({x}))}},
      {"account and detail together", 1 | (1 << 1), only({m}), {row("2", f({m}))}},
      {"the amount alone", 1, only({a}), {row("1", f({a})), row("2", f({a}))}},
      {"the cash nature alone", 1, only({c}), {row("3", f({c}))}},
  };
  for (const TCtrlCase& k : cases) {
    SCOPED_TRACE(k.name);
    TCFCDocsCtrlCDSFrame* fr = check([&](TCFCDocsCtrlParams& p) {
      p.AccDets = k.accDets;
      k.faults(p);
    });
    EXPECT_EQ(rows(*fr->DynCDS), k.rows);
  }
  // One fault to a line in the memo.
  TCFCDocsCtrlCDSFrame* fr = check([](TCFCDocsCtrlParams&) {});
  ASSERT_TRUE(fr->DynCDS->Locate(QStringLiteral("cfcd_Key"), docs.at("A")));
  EXPECT_EQ(fr->DynCDS->FieldByName(QStringLiteral("cfcd_ErrorMemo"))->AsString().toStdString(), f({s, a}, "\r\n"));
  EXPECT_EQ(fr->CtrlParams().CombinationCaption(), t("حساب"));
  // The combination's columns are the calculator's, not the user's.
  for (const char* hidden : {"tr_EffAccKey", "tr_EffDet5Key", "tr_CFCDocKey", "cfcd_Bal", "cfcd_CashCnt"})
    EXPECT_FALSE(RequireCFCDocsCtrlDD().dsd_CFCDocCtrl->FindField(QString::fromLatin1(hidden))->Visible) << hidden;
  fr->CtrlParams().AccDets = 1 | (1 << 2) | (1 << 5);
  EXPECT_EQ(fr->CtrlParams().CombinationCaption(), t("حساب + تفصيلي 2 + تفصيلي 5"));
}

// The dialog refuses no combination, then no fault, then no form, with
// its messages; its choices go back into the parameters. The print dialog
// shows no form combo and so asks for none.
TEST_P(InstrumentOpsCheck, TheDialogsRefuseAnEmptyChoice) {
  TCFCDocsCtrlCDSFrame* fr = check([](TCFCDocsCtrlParams&) {});
  auto* dlg = static_cast<TCFCDocsCtrlDlg*>(fr->CreateReportDlg());
  EXPECT_EQ(dlg->GetText(), t(SCFCDocsCtrlDlgTitle));
  dlg->ParamsToControls(fr);
  TCFCDocsCtrlContentFrame* c = dlg->Pages.ContentFrame;
  EXPECT_EQ(dlg->PageCtrl->PageCount(), 3);
  EXPECT_EQ(dlg->Pages.ts_Range->Caption(), t("محدوده اسناد"));
  for (int i = 0; i < 6; ++i)
    c->clb_AccDets->SetChecked(i, false);
  EXPECT_EQ(ctrlMessageOf([&] { dlg->CheckParams(); }), t(SCFCDocsCtrlNoAccDets));
  c->clb_AccDets->SetChecked(3, true);
  for (TCheckBox* b : c->cb_Faults)
    b->SetChecked(false);
  EXPECT_EQ(ctrlMessageOf([&] { dlg->CheckParams(); }), t(SCFCDocsCtrlNoFaults));
  c->cb_Faults[cdfBalAmntDifDocAmnt]->SetChecked(true);
  ASSERT_GT(c->cb_Zfd->Items()->Count(), 0) << "the shipped form of kind 255";
  c->cb_Zfd->SetItemIndex(-1);
  EXPECT_EQ(ctrlMessageOf([&] { dlg->CheckParams(); }), t(SCFCDocsCtrlNoForm));
  c->cb_Zfd->SetItemIndex(0);
  dlg->CheckParams();
  dlg->ControlsToParams(fr);
  EXPECT_EQ(fr->CtrlParams().AccDets, 1 << 3);
  EXPECT_TRUE(fr->CtrlParams().BalAmntDifDocAmntCtrl);
  EXPECT_FALSE(fr->CtrlParams().MultiBalCtrl || fr->CtrlParams().CashTransWithBalCtrl);
  picture(dlg, "CFCDocsCtrlDlg.png");
  dlg->Free();

  auto* run = static_cast<TCFCDocsCtrlPrnTmpl*>(fr->CreatePrnTemplate());
  fr->PreparePrnTemplate(run);
  auto* prn = static_cast<TCFCDocsCtrlPrnDlg*>(fr->CreatePrnDlg());
  EXPECT_EQ(prn->GetText(), t(SCFCDocsCtrlPrnTitle));
  prn->LoadSetup(fr, run);
  EXPECT_FALSE(prn->Pages.ContentFrame->cb_Zfd->Visible());
  prn->CheckSetup();
  for (TCheckBox* b : prn->Pages.ContentFrame->cb_Faults)
    b->SetChecked(false);
  EXPECT_EQ(ctrlMessageOf([&] { prn->CheckSetup(); }), t(SCFCDocsCtrlNoFaults));
  prn->Free();
  run->Free();
}

// The main window's command needs facility 372 and opens with its
// dialog; Enter on a row opens its instrument's events.
TEST_P(InstrumentOpsCheck, TheMenuOpensTheCheckAndARowItsEvents) {
  RegisterReceiptsCommands();
  const TMainCommand* cmd = FindMainCommand(QStringLiteral("mi_CFCDocsCtrl"));
  ASSERT_TRUE(cmd);
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TCFCDocsCtrlDlg*>(form);
      ASSERT_TRUE(dlg);
      dlg->Pages.RangeFrame->rb_AllDepts->SetChecked(true);
      dlg->btn_OK->Click();
    });
    (*cmd)();
  }
  ASSERT_FALSE(host->Frames.empty());
  auto* fr = dynamic_cast<TCFCDocsCtrlCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(fr);
  ASSERT_TRUE(fr->DynCDS->Locate(QStringLiteral("cfcd_Key"), docs.at("B")));
  quint16 enter = 13;
  fr->FrameKeyDown(enter, 0);
  auto* events = dynamic_cast<TCFCDocTransCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(events);
  EXPECT_EQ(events->DocParams().DocKey, docs.at("B"));

  withoutFacilities({FacCFCDocsCtrl});
  ModalSteps refusal;
  refusal.Answer(mrOk);
  EXPECT_THROW((*cmd)(), EAbort);
  EXPECT_EQ(refusal.Messages.size(), 1);
  // The server decides as well: the check read past the client's test is
  // refused.
  auto* direct = Create<TCFCDocsCtrlCDSFrame>();
  frames.push_back(direct);
  wideRange(direct->CtrlParams().ArtParams());
  EXPECT_ANY_THROW(direct->PrepareReport(false));
}

// The print of the check: each faulty instrument's faults on the PDF, the
// settled one's number nowhere.
TEST_P(InstrumentOpsCheck, ThePrintListsTheFaultsOfEachInstrument) {
  TCFCDocsCtrlCDSFrame* fr = check([](TCFCDocsCtrlParams&) {});
  auto* run = static_cast<TCFCDocsCtrlPrnTmpl*>(fr->CreatePrnTemplate());
  fr->PreparePrnTemplate(run);
  // Right to left, pdftotext turns the brackets round: they are left out.
  static const QRegularExpression brackets(QStringLiteral("[()]"));
  const QString text = printed(run, "instrument-ops-check.pdf").remove(brackets);
  for (int bit = 0; bit < CFCDocFaultCount; ++bit) {
    const QString fault = cupsqueue::PersianLetters(QString::fromUtf8(SCFCDocFaults[bit])).remove(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QString(fault).remove(brackets))) << SCFCDocFaults[bit] << "\n" << text.toStdString();
  }
  // The settled instrument's amount is nowhere; the listed ones' are.
  EXPECT_FALSE(text.contains(QStringLiteral("700/00")));
  EXPECT_TRUE(text.contains(QStringLiteral("1,000/00")));
}

VIVUR_ACC_ROADS(InstrumentOpsCheck);
