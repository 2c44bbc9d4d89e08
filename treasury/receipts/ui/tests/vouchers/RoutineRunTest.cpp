// A routine run into a receipt and payment voucher on both backends, in
// process and over vivur-server: the pages a routine takes part in, what
// "درج در سند" writes from each page, the preview, insertion at the
// cursor, a failing line that leaves the voucher as it was, the currency a
// line's account refuses, and the editor's Ctrl+W loop.
#include "../ReceiptsFixture.h"

#include "accounting/accounts/ui/DescMngr.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdTypes.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/DataSet.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Screenshot.h"
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextOption>
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCUpdateArtFrame.h"
#include "treasury/receipts/ui/CFCWizTransesCDSFrame.h"
#include "treasury/receipts/ui/CFCWizard.h"
#include "treasury/receipts/ui/CFCWizardDlg.h"
#include "treasury/receipts/ui/CFCWizardDlgs.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

class TRunCFCEditor : public TCFCUpdateArtFrame {
 public:
  using TCFCUpdateArtFrame::TCFCUpdateArtFrame;
  TChildFrame* CreateArtDlgFrame() override { return Create<TConfirmedCFCArtDlg>(this); }
};

class RoutineRuns : public ReceiptsVoucherTest {
 public:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCDocsDD();
    host = Create<TParentForm>(nullptr);
    TArtDispatcher::MainWindow = host;
    bankAcc = account({{"acc_num", 1}, {"acc_name", "بانك"}});
    cashAcc = account({{"acc_num", 2}, {"acc_name", "صندوق"}});
    otherAcc = account({{"acc_num", 3}, {"acc_name", "ساير"}});
    bank = centre("12", OpKindBank, "ملت");
    conn->execute(QStringLiteral("insert into _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, "
                                 "cfcap_Type, cfcap_DocStates) values ('12/1', ?, ?, ?, 0, 1)"),
                  {DbValue(t("جاري ملت")), DbValue(bank), DbValue(bankAcc)});
  }
  void TearDown() override {
    if (dlg)
      dlg->Free();
    dlg = nullptr;
    ReceiptsVoucherTest::TearDown();
  }
  TDateTime day(int n) const { return app->SysInf().CurFYStart + n; }
  static Currency money(qint64 units) { return Currency::fromInt64(units); }
  // A stored routine: a payment from the fixed bank entity to the cash
  // account, without instruments; `set` changes it.
  int routine(const std::function<void(TCFCWizard&)>& set = {}) {
    TCFCWizard* w = Create<TCFCWizard>(nullptr);
    TCFCWizard* base = Create<TCFCWizard>(nullptr);
    w->IsCre = true;
    w->AccPackDef1()->DefaultCode = QStringLiteral("12/1");
    w->AccPackDef1()->DefaultCanNotBeChanged = true;
    w->Kind2 = wskAnyAcc;
    w->AccDefaults2()->DefaultAccCode = QStringLiteral("2");
    w->Desc1 = QStringLiteral("main ((1/21))");
    w->Desc2 = QStringLiteral("sub ((2/15))");
    if (set)
      set(*w);
    const QString dfm = ComponentToDfmText(w, base);
    w->Free();
    base->Free();
    return app->InsertInstance(0, t("پرداخت"), QString::fromLatin1(SCFCWizardClassName), dfm, 0, 0);
  }
  TCFCUpdateArtFrame* newVoucher() {
    TCFCUpdateArtFrame* e = Create<TRunCFCEditor>(nullptr, day(1), true, app->GetUserInf().Dept);
    TDataSetDef* def = e->LinesDef();
    for (QString name : {"tr_AccCode", "tr_AccName", "tr_Desc", "tr_Deb", "tr_Cre", "tr_Curr", "tr_CurrAmount",
                         "tr_Order", "tr_DueDate", "tr_DueNum", "tr_CFCDocKey", "tr_CFCDocRel", "cfcd_Num"})
      def->UseField(name, nullptr, QString());
    editors.push_back(e);
    e->SetArtKey(-1);
    e->NewArt(false, day(20));
    return e;
  }
  void addLine(TCFCUpdateArtFrame* e, int acc, qint64 deb, const QString& desc) {
    TOrvaCDS* l = e->TransCDS();
    l->Append();
    l->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(acc);
    l->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(money(deb));
    l->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(desc);
    l->Post();
  }
  TCFCWizardDlg& run(int key, TCFCUpdateArtFrame* e) {
    dlg = Create<TCFCWizardDlg>(nullptr);
    dlg->Prepare(key, 1, e->TransCDS(), day(20));
    return *dlg;
  }
  // The main line's amount typed on its page.
  void typeAmount(qint64 amount) {
    TDataSet& ds = *dlg->Lines()->Lines();
    EnsureEditing(ds);
    ds.FieldByName(QStringLiteral("tr_Amount"))->SetAsCurrency(money(amount));
  }
  // "account debit credit description" of each voucher line, in order.
  static QStringList voucherLines(TCFCUpdateArtFrame* e) {
    QStringList out;
    TOrvaCDS* l = e->TransCDS();
    for (l->First(); !l->Eof(); l->Next())
      out << QStringLiteral("%1 %2 %3 %4")
                 .arg(l->FieldByName(QStringLiteral("tr_AccName"))->AsString())
                 .arg(l->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency().toDouble())
                 .arg(l->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency().toDouble())
                 .arg(l->FieldByName(QStringLiteral("tr_Desc"))->AsString());
    return out;
  }
  // An instrument as its table keeps it; its key.
  int instrument(int type, int kind, int num, qint64 amount, int book = 0) {
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount, "
                                 "cfcd_ChequeBookKey) values (?, ?, ?, ?, ?, ?)"),
                  {DbValue(type), DbValue(kind), DbValue(num), DbValue::fromDateTime(day(3)), DbValue(money(amount)),
                   book ? DbValue(book) : DbValue()});
    return number(QStringLiteral("select max(cfcd_Key) from _CFCDocs"));
  }
  // The instrument on a due-dated line of the bank entity's account in a
  // saved voucher: held by the entity.
  void hold(int doc, qint64 amount) {
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, art_OwnerSW) "
                       "values (?, ?, ?, 1, 0, 1)"),
        {DbValue(900 + doc), DbValue(900 + doc), DbValue::fromDateTime(day(5))});
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_Order, tr_Deb, "
                                 "tr_CFCDocKey, tr_CFCDocRel) values (?, ?, 1, 1, ?, ?, 2)"),
                  {DbValue(art), DbValue(bankAcc), DbValue(money(amount)), DbValue(doc)});
  }
  int bank = 0, bankAcc = 0, cashAcc = 0, otherAcc = 0;
  TCFCWizardDlg* dlg = nullptr;
};

}  // namespace

// A fixed entity, no instruments, a sub account, no extra lines: pages 2, 6
// and 9 only; "درج در سند" on page 2 writes the main line alone (the sub
// line is not active yet, nor after going back from page 6); on page 9
// both, with their descriptions.
TEST_P(RoutineRuns, AFixedEntityRoutineShowsThreePages) {
  const int key = routine();
  for (bool fromPage2 : {true, false}) {
    SCOPED_TRACE(fromPage2 ? "from page 2" : "from page 9");
    TCFCUpdateArtFrame* e = newVoucher();
    TCFCWizardDlg& d = run(key, e);
    for (int page : {wpAccPack1, wpDoc1, wpTrans1List, wpAccPack2, wpDoc2, wpAuxFin, wpAuxUnfin})
      EXPECT_FALSE(d.PageTakesPart(page)) << page;
    EXPECT_EQ(d.CurrentPage(), wpTrans1);
    EXPECT_TRUE(d.btn_OK->Enabled());
    EXPECT_FALSE(d.btn_Prev->Enabled());
    typeAmount(1000);
    d.btn_NextClick(nullptr);
    EXPECT_EQ(d.CurrentPage(), wpTrans2);
    EXPECT_FALSE(d.btn_OK->Enabled());
    if (fromPage2) {
      d.btn_PrevClick(nullptr);
      EXPECT_EQ(d.CurrentPage(), wpTrans1);
      d.btn_OKClick(nullptr);
      EXPECT_EQ(voucherLines(e), QStringList{t("بانك 0 1000 main ") + TBaseDescMngr::FormatAmount(money(1000), false)});
    } else {
      d.btn_NextClick(nullptr);
      EXPECT_EQ(d.CurrentPage(), wpConfirmation);
      EXPECT_TRUE(d.btn_OK->Enabled());
      EXPECT_FALSE(d.btn_Next->Enabled());
      const QString preview = d.mem_Confirmation->GetText();
      // Persian lines read right to left, beginning at the right edge.
      EXPECT_EQ(d.mem_Confirmation->layoutDirection(), Qt::RightToLeft);
      EXPECT_EQ(d.mem_Confirmation->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
      EXPECT_TRUE(preview.startsWith(t(SCFCWizPreviewHead))) << preview.toStdString();
      EXPECT_TRUE(preview.contains(t("حساب: 2  صندوق"))) << preview.toStdString();
      EXPECT_TRUE(preview.contains(t("شرح: sub صندوق"))) << preview.toStdString();
      d.btn_OKClick(nullptr);
      EXPECT_EQ(voucherLines(e), (QStringList{t("بانك 0 1000 main ") + TBaseDescMngr::FormatAmount(money(1000), false),
                                              t("صندوق 1000 0 sub صندوق")}));
    }
    EXPECT_EQ(d.ModalResult(), mrOk);
    dlg->Free();
    dlg = nullptr;
  }
}

// Inserted at the cursor of line 3 of five, the run's lines stand before
// it in their order.
TEST_P(RoutineRuns, InsertingAtTheCursorKeepsTheRunsOrder) {
  const int key = routine();
  TCFCUpdateArtFrame* e = newVoucher();
  for (int n = 1; n <= 5; ++n)
    addLine(e, otherAcc, n, QStringLiteral("L%1").arg(n));
  e->TransCDS()->SetRecNo(3);
  TCFCWizardDlg& d = run(key, e);
  typeAmount(7);
  d.btn_NextClick(nullptr);
  d.btn_NextClick(nullptr);
  d.rg_AppendOrInsert->SetItemIndex(1);
  d.btn_OKClick(nullptr);
  QStringList descs;
  TOrvaCDS* l = e->TransCDS();
  for (l->First(); !l->Eof(); l->Next())
    descs << l->FieldByName(QStringLiteral("tr_Desc"))->AsString().left(4);
  EXPECT_EQ(descs, (QStringList{"L1", "L2", "main", "sub ", "L3", "L4", "L5"}));
}

// A line the voucher refuses (its account was deleted meanwhile) rolls
// back every line the run wrote; the dialog stays open.
TEST_P(RoutineRuns, AFailingLineLeavesTheVoucherAsBefore) {
  const int key = routine();
  TCFCUpdateArtFrame* e = newVoucher();
  addLine(e, otherAcc, 5, QStringLiteral("L1"));
  addLine(e, otherAcc, 6, QStringLiteral("L2"));
  const QStringList before = voucherLines(e);
  TCFCWizardDlg& d = run(key, e);
  typeAmount(9);
  d.btn_NextClick(nullptr);
  d.btn_NextClick(nullptr);
  ASSERT_EQ(d.CurrentPage(), wpConfirmation);
  conn->execute(QStringLiteral("delete from _Accs where acc_Key = ?"), {DbValue(cashAcc)});
  EXPECT_ANY_THROW(d.btn_OKClick(nullptr));
  EXPECT_NE(d.ModalResult(), mrOk);
  EXPECT_EQ(voucherLines(e), before);
  EXPECT_EQ(e->TransCDS()->RecordCount(), 2);
}

// The routine's dollars on an account that takes only euros: a warning and
// a voucher line without currency; on an account that takes any, written.
TEST_P(RoutineRuns, AnAccountThatRefusesTheCurrencyGetsNone) {
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, 'usd')"));
  conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (2, 'eur')"));
  const int dollar = number(QStringLiteral("select cu_Num from _CurrUnits where cu_Code = 1"));
  const int euro = number(QStringLiteral("select cu_Num from _CurrUnits where cu_Code = 2"));
  // The account's currency state (0 none, 1 its default only, 2 any).
  const struct {
    int state, defaultCurr;
    bool written;
  } cases[] = {{1, euro, false}, {0, 0, false}, {2, 0, true}, {1, dollar, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " default " << c.defaultCurr);
    conn->execute(QStringLiteral("update _Accs set acc_CurrState = ?, acc_DefaultCurr = ? where acc_Key = ?"),
                  {DbValue(c.state), c.defaultCurr ? DbValue(c.defaultCurr) : DbValue(), DbValue(bankAcc)});
    const int key = routine();
    TCFCUpdateArtFrame* e = newVoucher();
    TCFCWizardDlg& d = run(key, e);
    d.CurrencyRule = [e](int& state, int& curr) { e->GetCurrInfo(-1, state, curr); };
    typeAmount(100);
    TDataSet& ds = *d.Lines()->Lines();
    EnsureEditing(ds);
    ds.FieldByName(QStringLiteral("tr_Curr"))->SetAsInteger(dollar);
    ds.FieldByName(QStringLiteral("tr_CurrAmount"))->SetAsCurrency(money(3));
    ModalSteps steps;
    if (!c.written)
      steps.Answer(mrOk);
    d.btn_OKClick(nullptr);
    if (!c.written)
      EXPECT_EQ(steps.Messages.value(0), t(SCFCWizCurrRefused) + QStringLiteral("\r\r") + t("حساب: (1) بانك"));
    TOrvaCDS* l = e->TransCDS();
    l->First();
    EXPECT_EQ(l->FieldByName(QStringLiteral("tr_CurrAmount"))->AsCurrency(), c.written ? money(3) : Currency());
    // The voucher's own default currency may stand there; never the
    // routine's refused one.
    const TField* curr = l->FieldByName(QStringLiteral("tr_Curr"));
    EXPECT_EQ(!curr->IsNull() && curr->AsInteger() == dollar, c.written);
    dlg->Free();
    dlg = nullptr;
  }
}

// Ctrl+W in the editor: the routine chosen in the tree (offered again the
// second time), its dialog, then the question whether to run again; No
// ends the loop, a cancelled run ends it without the question.
TEST_P(RoutineRuns, CtrlWRunsRoutinesUntilTheUserStops) {
  const int key = routine();
  TCFCUpdateArtFrame* e = newVoucher();
  ASSERT_TRUE(e->btn_Wizard);
  EXPECT_EQ(e->btn_Wizard->Hint(), t(SCFCWizardHint));
  QStringList asked;
  auto pick = [&](ModalSteps& steps, bool offered) {
    steps.Then([&, offered](TCustomForm* f) {
      auto* tree = dynamic_cast<TCFCWizardsTreeDlg*>(f);
      ASSERT_TRUE(tree);
      if (offered)
        EXPECT_EQ(tree->SelectedNode()->InsKey, key);
      tree->TheTreeView->SetSelected(tree->FindNodeByKey(key));
      f->SetModalResult(mrOk);
    });
  };
  auto insertOnPage2 = [&](ModalSteps& steps, qint64 amount) {
    steps.Then([&, amount](TCustomForm* f) {
      auto* d = dynamic_cast<TCFCWizardDlg*>(f);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->GetText(), t("پرداخت"));
      EXPECT_EQ(d->CurrentPage(), wpTrans1);
      TDataSet& ds = *d->Lines()->Lines();
      EnsureEditing(ds);
      ds.FieldByName(QStringLiteral("tr_Amount"))->SetAsCurrency(money(amount));
      d->btn_OK->Click();
    });
  };
  {
    ModalSteps steps;
    pick(steps, false);
    insertOnPage2(steps, 11);
    steps.Answer(mrYes);
    pick(steps, true);
    insertOnPage2(steps, 12);
    steps.Answer(mrNo);
    quint16 k = 'W';
    e->FrameKeyDown(k, 1u << ssCtrl);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(steps.Messages, (QStringList{t(SCFCWizardAgain), t(SCFCWizardAgain)}));
  }
  EXPECT_EQ(e->TransCDS()->RecordCount(), 2);
  {
    ModalSteps steps;
    pick(steps, true);
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    e->btn_WizardClick(nullptr);
  }
  EXPECT_EQ(e->TransCDS()->RecordCount(), 2);
}

// A multiple routine: page 3 lists the main lines, its "درج در سند"
// writes them alone; the sub side prepared from them is written on page 9
// as one totalled line; going back from page 6 makes the sub line inactive
// until page 6 is entered forward again. Screenshots of three pages.
TEST_P(RoutineRuns, AMultipleRoutineListsItsMainLines) {
  const int key = routine([](TCFCWizard& w) {
    w.MultipleTranses = true;
    w.Side2IsTotalized = true;
  });
  for (bool fromList : {true, false}) {
    SCOPED_TRACE(fromList ? "from the list" : "from page 9");
    TCFCUpdateArtFrame* e = newVoucher();
    TCFCWizardDlg& d = run(key, e);
    EXPECT_FALSE(d.btn_OK->Enabled()) << "page 2 of a multiple routine writes nothing";
    typeAmount(300);
    d.btn_NextClick(nullptr);
    ASSERT_EQ(d.CurrentPage(), wpTrans1List);
    EXPECT_TRUE(d.btn_OK->Enabled());
    EXPECT_FALSE(d.btn_Prev->Enabled());
    // A second main line from the list page.
    d.Lines()->AddLine(false);
    EXPECT_EQ(d.CurrentPage(), wpTrans1);
    EXPECT_TRUE(d.btn_Prev->Enabled()) << "back to the list";
    typeAmount(700);
    d.btn_NextClick(nullptr);
    ASSERT_EQ(d.CurrentPage(), wpTrans1List);
    EXPECT_EQ(d.Lines()->Lines()->RecordCount(), 2);
    if (fromList) {
      d.btn_OKClick(nullptr);
      EXPECT_EQ(e->TransCDS()->RecordCount(), 2);
      dlg->Free();
      dlg = nullptr;
      continue;
    }
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    auto shot = [&](const char* name) {
      QApplication::processEvents();
      const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name);
      SaveScreenshot(&d, path);
      EXPECT_GT(QFileInfo(path).size(), 0) << name;
    };
    shot("routine-list.png");
    d.btn_NextClick(nullptr);
    ASSERT_EQ(d.CurrentPage(), wpTrans2);
    shot("routine-sub.png");
    EXPECT_EQ(d.Lines()->Lines()->FieldByName(QStringLiteral("tr_Amount"))->AsCurrency(), money(1000));
    d.btn_PrevClick(nullptr);
    ASSERT_EQ(d.CurrentPage(), wpTrans1List);
    d.btn_NextClick(nullptr);
    d.btn_NextClick(nullptr);
    ASSERT_EQ(d.CurrentPage(), wpConfirmation);
    shot("routine-confirm.png");
    d.btn_OKClick(nullptr);
    const QStringList lines = voucherLines(e);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], t("صندوق 1000 0 sub صندوق"));
    dlg->Free();
    dlg = nullptr;
  }
}

// A multiple routine paying new cash instruments: three of the list ticked
// (in reverse) make three main lines of the same entity in list order,
// each with its instrument's amount, and page 2 is passed to the list.
TEST_P(RoutineRuns, TickedInstrumentsMakeAMainLineEach) {
  for (int n = 1; n <= 3; ++n)
    conn->execute(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount) "
                                 "values (3, 0, ?, ?, ?)"),
                  {DbValue(700 + n), DbValue::fromDateTime(day(3)), DbValue(money(100 * n))});
  const int key = routine([](TCFCWizard& w) {
    w.MultipleTranses = true;
    w.Side2IsTotalized = true;
    w.DocDef1()->Kind = wdkNewCash;
    w.DocDef1()->DocKinds = 1;
  });
  TCFCUpdateArtFrame* e = newVoucher();
  TCFCWizardDlg& d = run(key, e);
  ASSERT_EQ(d.CurrentPage(), wpDoc1);
  ASSERT_TRUE(d.frm_Doc1);
  TDynamicCDS& docs = *d.frm_Doc1->DynCDS;
  ASSERT_TRUE(docs.Active());
  EXPECT_EQ(docs.RecordCount(), 3);
  EXPECT_TRUE(d.frm_Doc1->DocParams().MultiSelect);
  // Ticked last to first: taken in list order all the same.
  std::vector<TBookmark> marks;
  for (docs.Last(); !docs.Bof(); docs.Prior())
    marks.push_back(docs.GetBookmark());
  for (const TBookmark& b : marks)
    d.frm_Doc1->dbg_List->SelectedRows()->Select(b, true);
  ASSERT_EQ(d.frm_Doc1->MarkedKeys().size(), 3);
  d.btn_NextClick(nullptr);
  EXPECT_EQ(d.CurrentPage(), wpTrans1List) << "page 2 is passed";
  TDataSet& lines = *d.Lines()->Lines();
  QStringList got;
  for (lines.First(); !lines.Eof(); lines.Next())
    got << QStringLiteral("%1 %2 %3")
               .arg(lines.FieldByName(QStringLiteral("cfcd_Num"))->AsString())
               .arg(lines.FieldByName(QStringLiteral("tr_Amount"))->AsCurrency().toDouble())
               .arg(lines.FieldByName(QStringLiteral("tr_CFCAccPackCode"))->AsString());
  EXPECT_EQ(got, (QStringList{"701 100 12/1", "702 200 12/1", "703 300 12/1"}));
  d.btn_OKClick(nullptr);
  EXPECT_EQ(e->TransCDS()->RecordCount(), 3);
  dlg->Free();
  dlg = nullptr;
}

// Each instrument page offers the instruments of its side's kind and
// type: the main side's held cheques (none to define there), its new
// payable cheques of the entity's bank's books (another bank's book left
// out), and the sub side's new cheques of the main lines' total.
TEST_P(RoutineRuns, EachInstrumentPageOffersItsSidesInstruments) {
  conn->execute(QStringLiteral("insert into _CFCChequeBooks (cfccb_CenterKey, cfccb_StNum, cfccb_Count) "
                               "values (?, 800, 50)"),
                {DbValue(bank)});
  const int ownBook = number(QStringLiteral("select max(cfccb_Key) from _CFCChequeBooks"));
  const int otherBank = centre("13", OpKindBank, "صادرات");
  conn->execute(QStringLiteral("insert into _CFCChequeBooks (cfccb_CenterKey, cfccb_StNum, cfccb_Count) "
                               "values (?, 800, 50)"),
                {DbValue(otherBank)});
  const int otherBook = number(QStringLiteral("select max(cfccb_Key) from _CFCChequeBooks"));
  instrument(CFCTypePayable, CFCKindCheque, 801, 100, ownBook);
  instrument(CFCTypePayable, CFCKindCheque, 802, 100, ownBook);
  instrument(CFCTypePayable, CFCKindCheque, 803, 100, otherBook);
  instrument(CFCTypeReceivable, CFCKindCheque, 804, 500);
  instrument(CFCTypeReceivable, CFCKindCheque, 805, 100);
  hold(instrument(CFCTypeReceivable, CFCKindCheque, 806, 300), 300);
  hold(instrument(CFCTypePayable, CFCKindCheque, 807, 300, ownBook), 300);
  const struct {
    const char* what;
    int side, kind;
    bool isCre;
    QStringList offered;
  } cases[] = {
      {"held, paying", wsMain, wdkHeld, true, {"806"}},
      {"held, receiving", wsMain, wdkHeld, false, {"807"}},
      {"new payable cheques of the bank", wsMain, wdkNewDue, true, {"801", "802"}},
      {"new receivable cheques", wsMain, wdkNewDue, false, {"804", "805"}},
      {"the sub side's new cheque of the total", wsSub, wdkNewDue, true, {"804"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int key = routine([&](TCFCWizard& w) {
      w.IsCre = c.isCre;
      TDocDef& def = c.side == wsMain ? *w.DocDef1() : *w.DocDef2();
      def.Kind = c.kind;
      def.DocKinds = 1 << CFCKindCheque;
    });
    TCFCUpdateArtFrame* e = newVoucher();
    TCFCWizardDlg& d = run(key, e);
    if (c.side == wsSub) {
      ASSERT_EQ(d.CurrentPage(), wpTrans1);
      typeAmount(500);
      d.btn_NextClick(nullptr);
    }
    const int page = c.side == wsMain ? wpDoc1 : wpDoc2;
    ASSERT_EQ(d.CurrentPage(), page);
    TCFCDocsCDSFrame* list = c.side == wsMain ? d.frm_Doc1 : d.frm_Doc2;
    ASSERT_TRUE(list);
    EXPECT_EQ(list->DocParams().NoInsert, c.kind == wdkHeld);
    QStringList got;
    TDynamicCDS& docs = *list->DynCDS;
    for (docs.First(); !docs.Eof(); docs.Next())
      got << docs.FieldByName(QStringLiteral("cfcd_Num"))->AsString();
    got.sort();
    EXPECT_EQ(got, c.offered);
    dlg->Free();
    dlg = nullptr;
  }
}

// On an entity page Enter belongs to the tree's search and condition
// boxes: "next" is the default button elsewhere only.
TEST_P(RoutineRuns, TheTreesBoxesTakeTheDefaultButtonAway) {
  const int key = routine([](TCFCWizard& w) { w.AccPackDef1()->DefaultCanNotBeChanged = false; });
  TCFCUpdateArtFrame* e = newVoucher();
  TCFCWizardDlg& d = run(key, e);
  ASSERT_EQ(d.CurrentPage(), wpAccPack1);
  d.Show();
  d.activateWindow();
  QApplication::setActiveWindow(&d);
  QApplication::processEvents();
  d.frm_AccPack1->AccPacksTreeView->SetFocus();
  QApplication::processEvents();
  EXPECT_TRUE(d.btn_Next->Default());
  d.frm_AccPack1->PageCtrl->SetFocus();
  QApplication::processEvents();
  EXPECT_FALSE(d.btn_Next->Default());
  d.frm_AccPack1->AccPacksTreeView->SetFocus();
  QApplication::processEvents();
  EXPECT_TRUE(d.btn_Next->Default());
  d.Hide();
}

VIVUR_ACC_ROADS(RoutineRuns);
