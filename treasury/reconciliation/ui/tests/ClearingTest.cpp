// The clearing worksheet on both backends, in process and over vivur-server:
// the lines with their numbers' totals (currency, settled numbers hidden,
// the excluded voucher), giving a line a number, merging numbers and
// clearing them from the numbers list, one refused row leaving every row as
// it was, and a user without full use of receipts and payments.
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "admin/ShippedDefinitions.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/ZpdExpr.h"
#include "treasury/reconciliation/ReconShippedForms.h"
#include "treasury/reconciliation/ui/CLRTranses.h"
#include "treasury/reconciliation/ui/ClearingFrame.h"
#include "treasury/reconciliation/ui/ClearingParams.h"
#include "treasury/reconciliation/ui/ClearingPrn.h"
#include "treasury/reconciliation/ui/tests/ReconPdf.h"
#include "treasury/reconciliation/ui/tests/StatementsFixture.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>

namespace {

QString clt(const char* s) { return QString::fromUtf8(s); }

class Clearing : public StatementsTest {
 protected:
  void SetUp() override {
    StatementsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsSWFullUse(1));
    usd = count(QStringLiteral("select cu_Num from _CurrUnits where cu_Code = 2"));
    art1 = voucher(1, 10);
    art2 = voucher(2, 12);
    // Number 0: a 100 debit line; 7: 60 + 40 credit; 3: 50 debit; 9: 50
    // credit; 4: 30 credit; a dollar line of number 7.
    lineA = line(art1, 1, 100, 0, 0);
    line(art2, 1, 0, 60, 7);
    line(art2, 2, 0, 40, 7);
    line(art1, 2, 50, 0, 3);
    line(art1, 3, 0, 50, 9);
    line(art1, 4, 0, 30, 4);
    line(art1, 5, 20, 0, 7, usd, 5);
    params = std::make_unique<TCLRTransParams>();
    params->AccKey = acc;
    params->ArtParams().SetupForSW(0, false, 15, 15, kUserDept, true, farv(-30), farv(330), 0, 0);
  }
  // The dollar, the shipped forms and full use of receipts and payments,
  // all there at the first login (the client reads the currencies there).
  void prepareUsers() override {
    StatementsTest::prepareUsers();
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (2, 'usd')"));
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReconShippedForms());
    conn->execute(QStringLiteral("update _Users set u_SWCtrl1 = 3"));
  }
  // The user's use of receipts and payments (3: full), logged in again.
  void receiptsUse(int level) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl1 = ?"), {DbValue(level)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->LogoutCurrent();
    app->LoginToServer(db->name());
    ASSERT_EQ(app->IsSWFullUse(1), level == 3);
  }
  void TearDown() override {
    close();
    params.reset();
    StatementsTest::TearDown();
  }
  int voucher(int num, int day) {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                                 "values (?, ?, ?, ?, 1)"),
                  {DbValue(num), DbValue(num), DbValue::fromDateTime(farv(day)), DbValue(kUserDept)});
    return count(QStringLiteral("select max(art_Key) from _Arts"));
  }
  int line(int art, int order, int deb, int cre, int num, int curr = 0, int currAmount = 0) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_EffArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, "
                                 "tr_DueNum, tr_CheckMarks, tr_OwnerSW, tr_Curr, tr_CurrAmount) "
                                 "values (?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?)"),
                  {DbValue(art), DbValue(art), DbValue(order), DbValue(acc), DbValue(qint64(deb) * 10000),
                   DbValue(qint64(cre) * 10000), num ? DbValue(num) : DbValue(), curr ? DbValue(curr) : DbValue(),
                   curr ? DbValue(qint64(currAmount) * 10000) : DbValue()});
    return count(QStringLiteral("select max(tr_Key) from _Transes"));
  }
  void open() {
    close();
    lines = Create<TCLRTransesCDSFrame>(nullptr, params.get(), false);
    lines->ApplyCLRParams();
    nums = Create<TCLRFocusedNumsCDSFrame>(nullptr, params.get(), lines, false);
    lines->OnNumbersChanged = [this] { nums->BuildNumbers(); };
    nums->BuildNumbers();
  }
  void close() {
    if (nums)
      nums->Free();
    if (lines)
      lines->Free();
    nums = nullptr;
    lines = nullptr;
  }
  static qint64 units(TDataSet* ds, const char* name) {
    return ds->FieldByName(QString::fromLatin1(name))->AsCurrency().raw() / 10000;
  }
  // "number:debit/credit" of every line, in the list's order.
  QStringList shownLines() {
    QStringList out;
    TDataSet* ds = lines->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << QStringLiteral("%1:%2/%3%4")
                 .arg(ds->FieldByName(QStringLiteral("tr_CLRNum"))->AsInteger())
                 .arg(units(ds, "tr_CLRDeb"))
                 .arg(units(ds, "tr_CLRCre"))
                 .arg(ds->FieldByName(QStringLiteral("tr_CLRIsCleared"))->AsBoolean() ? QStringLiteral(" settled")
                                                                                      : QString());
    return out;
  }
  // "number:remainder" of the numbers list.
  QStringList shownNums() {
    QStringList out;
    TDataSet* ds = nums->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << QStringLiteral("%1:%2")
                 .arg(ds->FieldByName(QStringLiteral("clr_Num"))->AsInteger())
                 .arg(units(ds, "clr_RemDebPos"));
    return out;
  }
  QStringList storedNums() {
    QStringList out;
    auto q = conn->query(QStringLiteral("select tr_Key, tr_DueNum, tr_CheckMarks from _Transes order by tr_Key"));
    while (q->next())
      out << QStringLiteral("%1:%2:%3").arg(q->value(0).toInt()).arg(q->value(1).toInt()).arg(q->value(2).toInt());
    return out;
  }
  QString said(const std::function<void()>& f) {
    try {
      f();
    } catch (const EAbort&) {
      return QStringLiteral("<abort>");
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  std::unique_ptr<TCLRTransParams> params;
  TCLRTransesCDSFrame* lines = nullptr;
  TCLRFocusedNumsCDSFrame* nums = nullptr;
  int usd = 0, art1 = 0, art2 = 0, lineA = 0;
};

// The lines a choice lists, each with its number's totals.
TEST_P(Clearing, TheLinesCarryTheirNumbersTotals) {
  struct Case {
    const char* Name;
    std::function<void()> Set;
    QStringList Lines;
  } cases[] = {
      {"the defaults: main currency, settled hidden",
       [] {},
       {"0:100/0", "3:50/0", "4:0/30", "7:0/100", "7:0/100", "9:0/50"}},
      {"lines without a number hidden",
       [this] { params->IncludeWithoutNum = false; },
       {"3:50/0", "4:0/30", "7:0/100", "7:0/100", "9:0/50"}},
      {"the dollar: its own lines, the amount in dollars",
       [this] {
         params->MainCurr = false;
         params->CurrUnit = usd;
       },
       {"7:5/0"}},
      {"the voucher being edited left out",
       [this] { params->ExcludedArtKey = art2; },
       {"0:100/0", "3:50/0", "4:0/30", "9:0/50"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    params->IncludeWithoutNum = true;
    params->MainCurr = true;
    params->CurrUnit = 0;
    params->ExcludedArtKey = 0;
    k.Set();
    open();
    EXPECT_EQ(shownLines(), k.Lines);
  }
  // A balanced group 0 goes with the settled numbers; shown, it stays.
  line(art1, 6, 0, 100, 0);
  params->IncludeWithoutNum = true;
  open();
  EXPECT_FALSE(shownLines().contains(QStringLiteral("0:100/100 settled")));
  params->IncludeCleared = true;
  open();
  EXPECT_TRUE(shownLines().contains(QStringLiteral("0:100/100 settled"))) << shownLines().join(' ').toStdString();
}

// Every column of the numbers list, one row per number in the lines' order:
// the totals, the remainders both ways and clipped at zero, the currency,
// settled or not and the mark of the current voucher's numbers. The rows
// are the list's data as read (nothing to apply), built again without
// doubling, and the list's count watchers hear of them.
TEST_P(Clearing, TheNumbersListHoldsEveryNumbersTotals) {
  const auto rows = [this] {
    QStringList out;
    TClientDataSet* ds = nums->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << QStringLiteral("%1: %2/%3 rem %4/%5 pos %6/%7 cu %8%9%10%11")
                 .arg(ds->FieldByName(QStringLiteral("clr_Num"))->AsInteger())
                 .arg(units(ds, "clr_EffDeb"))
                 .arg(units(ds, "clr_EffCre"))
                 .arg(units(ds, "clr_RemDeb"))
                 .arg(units(ds, "clr_RemCre"))
                 .arg(units(ds, "clr_RemDebPos"))
                 .arg(units(ds, "clr_RemCrePos"))
                 .arg(ds->FieldByName(QStringLiteral("clr_CurrUnit"))->AsString())
                 .arg(ds->FieldByName(QStringLiteral("clr_IsCleared"))->AsBoolean() ? QStringLiteral(" settled")
                                                                                    : QString())
                 .arg(ds->FieldByName(QStringLiteral("clr_IncludedInCurArt"))->AsBoolean() ? QStringLiteral(" current")
                                                                                           : QString())
                 .arg(ds->UpdateStatus() != TUpdateStatus::usUnmodified ? QStringLiteral(" changed") : QString());
    return out;
  };
  open();
  const QStringList plain{"0: 100/0 rem 100/0 pos 100/-100 cu ", "3: 50/0 rem 50/0 pos 50/-50 cu ",
                          "4: 0/30 rem 0/30 pos -30/30 cu ", "7: 0/100 rem 0/100 pos -100/100 cu ",
                          "9: 0/50 rem 0/50 pos -50/50 cu "};
  EXPECT_EQ(rows(), plain);
  EXPECT_EQ(nums->DynCDS->ChangeCount(), 0);
  int heard = 0;
  TOrvaCDSConsumer watcher;
  watcher.OnRecCountChange = [&](TOrvaCDS*) { ++heard; };
  nums->DynCDS->AddConsumer(&watcher);
  heard = 0;  // a consumer is told of everything as it comes
  nums->SetCurrentArtNums({9, 7});
  nums->BuildNumbers();
  nums->DynCDS->RemoveConsumer(&watcher);
  EXPECT_GT(heard, 0);
  QStringList marked = plain;
  marked[3] += QStringLiteral(" current");
  marked[4] += QStringLiteral(" current");
  EXPECT_EQ(rows(), marked);
  // A settled number shown: its lines balance.
  line(art1, 6, 0, 100, 0);
  params->IncludeCleared = true;
  open();
  EXPECT_EQ(rows().first(), QStringLiteral("0: 100/100 rem 0/0 pos 0/0 cu  settled"));
}

// The 100 debit line given number 7 (100 credit): every line of 7 shows
// 100/100 settled, number 0 drops by 100, and the number is stored.
TEST_P(Clearing, ANumberGivenToALineRewritesBothTotals) {
  line(art1, 6, 25, 0, 0);
  open();
  ASSERT_TRUE(lines->DynCDS->Locate(QStringLiteral("tr_Key"), lineA));
  lines->AssignNumber(7);
  EXPECT_EQ(shownLines(), (QStringList{"0:25/0", "3:50/0", "4:0/30", "7:100/100 settled", "7:100/100 settled",
                                       "7:100/100 settled", "9:0/50"}));
  EXPECT_EQ(shownNums(), (QStringList{"0:25", "3:50", "4:-30", "7:0", "9:-50"}));
  EXPECT_EQ(count(QStringLiteral("select tr_DueNum from _Transes where tr_Key = %1").arg(lineA)), 7);
  // Read again from the server: the same totals.
  params->IncludeCleared = true;
  open();
  EXPECT_TRUE(shownLines().contains(QStringLiteral("7:100/100 settled")));
}

// Merging 3 (50 debit) and 9 (50 credit) is allowed; 3 and 4 do not sum to
// 0 and are refused; clearing number 0 is refused, unclearing it allowed.
TEST_P(Clearing, NumbersAreMergedAndClearedFromTheirList) {
  open();
  const auto pick = [&](std::initializer_list<int> chosen) {
    TZfdDBGrid* g = nums->GetMstGrid();
    ASSERT_NE(g, nullptr);
    g->SelectedRows()->Clear();
    for (int n : chosen) {
      ASSERT_TRUE(nums->DynCDS->Locate(QStringLiteral("clr_Num"), n)) << n;
      g->SelectedRows()->SetCurrentRowSelected(true);
    }
  };
  pick({3, 4});
  EXPECT_EQ(said([&] { nums->MergeSelectedNumbers(); }), clt(SCLRMergeRemNotZero));
  pick({3, 9});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_EQ(said([&] { nums->MergeSelectedNumbers(); }), QString());
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("2"))) << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(count(QStringLiteral("select count(*) from _Transes where tr_DueNum = 3")), 2);
  EXPECT_EQ(count(QStringLiteral("select count(*) from _Transes where tr_DueNum = 9")), 0);
  EXPECT_FALSE(shownNums().contains(QStringLiteral("9:-50")));
  pick({0});
  EXPECT_EQ(said([&] { nums->CheckSelectedNumbers(true); }), clt(SCLRCheckNumZero));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_EQ(said([&] { nums->CheckSelectedNumbers(false); }), QString());
    EXPECT_EQ(steps.Messages.size(), 1);
  }
}

// Lines of two vouchers given one number, the second voucher's date locked:
// the server refuses its row and neither line changes, here or there.
TEST_P(Clearing, ARefusedRowLeavesEveryRowAsItWas) {
  open();
  const QStringList before = storedNums();
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"), {DbValue::fromDateTime(farv(11))});
  TZfdDBGrid* g = lines->GetMstGrid();
  ASSERT_NE(g, nullptr);
  for (int key : {lineA, lineA + 1}) {
    ASSERT_TRUE(lines->DynCDS->Locate(QStringLiteral("tr_Key"), key));
    g->SelectedRows()->SetCurrentRowSelected(true);
  }
  const QStringList shown = shownLines();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_FALSE(said([&] { lines->AssignNumber(12); }).isEmpty());
  }
  EXPECT_EQ(storedNums(), before);
  EXPECT_EQ(lines->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(shownLines(), shown);
}

// Without full use of receipts and payments the lists change nothing; a
// doctored change of a line's amount through the worksheet's definition is
// refused by the server.
TEST_P(Clearing, WithoutFullUseNothingChanges) {
  receiptsUse(2);
  open();
  const QStringList before = storedNums();
  EXPECT_TRUE(lines->DynCDS->ReadOnly);
  EXPECT_FALSE(lines->btn_Check->Enabled());
  ASSERT_TRUE(lines->DynCDS->Locate(QStringLiteral("tr_Key"), lineA));
  lines->AssignNumber(7);
  nums->CheckAllSettled(true);
  EXPECT_EQ(storedNums(), before);
  // Browsing and following still work.
  EXPECT_TRUE(nums->LocateNumber(7));
  EXPECT_TRUE(lines->LocateNumber(7));
  // Full use again, but the amount is no column of the worksheet's writes.
  receiptsUse(3);
  open();
  ASSERT_TRUE(lines->DynCDS->Locate(QStringLiteral("tr_Key"), lineA));
  TField* deb = lines->DynCDS->FieldByName(QStringLiteral("tr_Deb"));
  deb->ReadOnly = false;
  lines->DynCDS->AutoApply = false;
  lines->DynCDS->Edit();
  deb->SetAsCurrency(Currency(999));
  lines->DynCDS->Post();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    said([&] { lines->DynCDS->ApplyUpdates(0); });
  }
  EXPECT_GT(lines->DynCDS->ChangeCount(), 0) << "the change was stored";
  EXPECT_EQ(count(QStringLiteral("select tr_Deb from _Transes where tr_Key = %1").arg(lineA)), 100 * 10000);
}

// Shift+F3 follows the line's number only while its button is usable.
TEST_P(Clearing, AKeyActsOnlyThroughAUsableButton) {
  open();
  lines->OnFollow = [this](int n) { nums->LocateNumber(n); };
  struct Case {
    const char* Name;
    bool Enabled;
    int Shown;  // the numbers list's current number after the key
  } cases[] = {{"the button disabled", false, 0}, {"the button enabled", true, 7}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    ASSERT_TRUE(nums->LocateNumber(0));
    ASSERT_TRUE(lines->LocateNumber(7));
    lines->btn_Locate->SetEnabled(k.Enabled);
    quint16 key = QtKeyToVK(Qt::Key_F3);
    lines->FrameKeyDown(key, TShiftState(1u << ssShift));
    EXPECT_EQ(key, 0) << "the key is taken either way";
    EXPECT_EQ(nums->CurrentNumber(), k.Shown);
  }
}

// The ledgers' messages to the worksheet: the account with the current
// line's key, its details (only the chosen one when there is one) and, for
// 0x8077/0x8078, its tags; the detail key falls back to the line's.
TEST_P(Clearing, TheLedgerMessagesCarryTheCurrentLine) {
  conn->execute(
      QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name) values (1, '5', 1, 'd'), "
                     "(2, '6', 1, 'e')"));
  const int d1 = count(QStringLiteral("select min(det_Key) from _Dets")), d2 = d1 + 1;
  conn->execute(QStringLiteral("update _Transes set tr_Det2Key = ?, tr_Det3Key = ?, tr_Tag1 = 4 where tr_Key = ?"),
                {DbValue(d1), DbValue(d2), DbValue(lineA)});
  std::vector<std::pair<unsigned, TTransMDRepDrill>> asked;
  const unsigned msgs[] = {tmmAccDetTrans, tmmAccDetDateLedger, tmmAccDetTagTrans, tmmAccDetTagDateLedger};
  std::vector<TTransMDRepOpener> kept;
  for (unsigned m : msgs) {
    const TTransMDRepOpener* o = FindTransMDRepOpener(m);
    kept.push_back(o ? *o : TTransMDRepOpener());
    SetTransMDRepOpener(m, [&asked, m](const TTransMDRepDrill& d) { asked.emplace_back(m, d); });
  }
  struct Restore {
    const unsigned* m;
    std::vector<TTransMDRepOpener>& k;
    ~Restore() {
      for (size_t i = 0; i < k.size(); ++i)
        SetTransMDRepOpener(m[i], k[i]);
    }
  } restore{msgs, kept};
  struct Case {
    const char* Name;
    int Det;
    std::array<int, 5> Dets;
    qintptr DetAnswer;
  } cases[] = {{"no detail chosen", 0, {0, d1, d2, 0, 0}, d1}, {"the second detail chosen", d2, {0, 0, d2, 0, 0}, d2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    auto* w = new TClearingFrame(nullptr, nullptr, nullptr, false);
    w->AfterConstruction();
    w->Params().Assign(*params);
    if (k.Det)
      w->Params().SetDetailByKey(k.Det);
    w->RunDeferredCreate();
    w->ApplyParams();
    ASSERT_TRUE(w->TransesFrame()->DynCDS->Locate(QStringLiteral("tr_Key"), lineA));
    asked.clear();
    for (unsigned m : msgs) {
      TMessage msg{m, 0, 0, 0};
      w->WndProc(msg);
      EXPECT_EQ(msg.Result, 1) << m;
    }
    TMessage det{tmmAskDetKey, 0, 0, 0};
    w->WndProc(det);
    EXPECT_EQ(det.Result, k.DetAnswer);
    w->Free();
    ASSERT_EQ(asked.size(), 4u);
    for (const auto& [m, d] : asked) {
      EXPECT_EQ(d.MasterKey, acc) << m;
      EXPECT_EQ(d.TransKey, lineA) << m;
      std::array<int, 5> dets = d.DetKeys;
      for (int& x : dets)
        x = std::max(x, 0);
      EXPECT_EQ(dets, k.Dets) << m;
      const bool tagged = m == tmmAccDetTagTrans || m == tmmAccDetTagDateLedger;
      EXPECT_EQ(d.Tags[0], tagged ? 4 : 0) << m;
    }
  }
}

// Both lists print on their shipped column sets: the lines in number order
// with their captions, one row per number with its remainders; the amounts
// in the worksheet's currency.
TEST_P(Clearing, BothListsPrintOnTheirShippedColumnSets) {
  const auto bare = [](const char* t) { return cupsqueue::BareText(cupsqueue::PersianLetters(clt(t))); };
  for (bool main : {true, false}) {
    SCOPED_TRACE(main);
    params->MainCurr = main;
    params->CurrUnit = main ? 0 : usd;
    open();
    const struct {
      TMasterCDSFrame* List;
      int Kind;
      const char* Field;
      QStringList Rows;
    } cases[] = {
        {lines, CLRTransesKind, "tr_CLRNum", main ? QStringList{"0", "3", "4", "7", "7", "9"} : QStringList{"7"}},
        {nums, CLRFNumsKind, "clr_Num", main ? QStringList{"0", "3", "4", "7", "9"} : QStringList{"7"}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Kind);
      TPrnTemplate* t = c.List->CreatePrnTemplate();
      ASSERT_TRUE(t);
      EXPECT_EQ(t->Kind, c.Kind);
      EXPECT_LT(t->MDNum, 0) << "the kind's shipped set";
      c.List->PreparePrnTemplate(t);
      t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
      t->PrepareTheReport(false);
      QStringList rows;
      for (t->DynCDS->First(); !t->DynCDS->Eof(); t->DynCDS->Next())
        rows << t->DynCDS->FieldByName(QString::fromLatin1(c.Field))->AsString();
      EXPECT_EQ(rows, c.Rows);
      int amounts = 0;
      std::function<void(TComponent*)> walk = [&](TComponent* owner) {
        for (int i = 0; i < owner->ComponentCount(); ++i) {
          auto* e = dynamic_cast<TZpdExpr*>(owner->Components(i));
          if (e && e->ExprVars()->Count() > 0 && e->ExprVars()->Items(0)->FieldName().contains(QLatin1String("Deb"))) {
            ++amounts;
            EXPECT_EQ(e->UnitRelation(), main ? urMainCurrBased : urOtherCurrBased);
          }
          walk(owner->Components(i));
        }
      };
      walk(t);
      EXPECT_GT(amounts, 0);
      t->Free();
      if (!main)
        continue;
      TPrnTemplate* run = c.List->CreatePrnTemplate();
      c.List->PreparePrnTemplate(run);
      const QString text = ReconPrintedText(run, c.Kind == CLRTransesKind ? "clr-lines.pdf" : "clr-nums.pdf");
      ASSERT_FALSE(text.isEmpty()) << "no PDF";
      const std::vector<const char*> texts =
          c.Kind == CLRTransesKind
              ? std::vector<const char*>{"فهرست رخدادهای کاربرگ تسویه", "شماره موكد", "بدهكار", "بستانكار", "مانده"}
              : std::vector<const char*>{"فهرست شمارههای موکد کاربرگ تسویه", "مانده بدهكار", "مانده بستانكار"};
      for (const char* s : texts)
        EXPECT_TRUE(text.contains(bare(s))) << s << "\n" << text.toStdString();
    }
  }
}

VIVUR_ACC_ROADS(Clearing);

}  // namespace
