// The entity balance on both backends, in process and over HTTP: the four
// due-date buckets of each entity (no range puts every dated line in the
// range's bucket, a due date on the range's bounds is inside it), the
// appearances, the descending sort that keeps the code last, the main
// window's command, the drill-downs into the entity's reports and a print.
#include "EntityReportsFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCAPDateLedger.h"
#include "treasury/receipts/ui/CFCAPDueDateLedger.h"
#include "treasury/receipts/ui/CFCAPLedger.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "treasury/receipts/ui/CFCAccPacksBal.h"
#include "treasury/receipts/ui/CFCAccPacksCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/tests/ExportedWorkbook.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

namespace {

TDateTime balSolar(int month, int dayOf) { return SolarToDateTime(EncodeSolarDate(1405, month, dayOf)); }

// An entity's row: code, then debit and credit of buckets 1 to 4 and of
// the total, in money units.
struct TBalRow {
  QString code;
  std::vector<qint64> sums;
  bool operator==(const TBalRow&) const = default;
  friend void PrintTo(const TBalRow& r, std::ostream* os) {
    *os << r.code.toStdString() << ":";
    for (qint64 v : r.sums)
      *os << " " << v;
  }
};

class EntityBalance : public EntityReportsTest {
 protected:
  void SetUp() override {
    EntityReportsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCAccPacksBalDD();
    // In the voucher range: L2 50 debit, L3 30 credit, L4 20 credit and L6
    // 5 debit without due dates, L5 70 debit, L7 40 credit.
    due("L2", balSolar(2, 10));
    due("L3", balSolar(2, 25));
    due("L5", balSolar(4, 5));
    due("L7", balSolar(6, 15));
  }
  TCFCAccPacksBalCDSFrame* balance(TDateTime st, TDateTime end, int appCtrl, const QString& sortList = QString()) {
    auto* f = Create<TCFCAccPacksBalCDSFrame>();
    frames.push_back(f);
    TCFCAccPacksBalParams& p = f->BalParams();
    p.ArtParams().Assign(*art);
    p.StDueDate = st;
    p.EndDueDate = end;
    p.AppCtrl = appCtrl;
    if (!sortList.isEmpty())
      p.SortOrder->SetIndexList(sortList);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  static std::vector<TBalRow> rows(TCFCAccPacksBalCDSFrame* f) {
    std::vector<TBalRow> out;
    TClientDataSet* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TBalRow r{ds->FieldByName(QStringLiteral("cfcap_Code"))->AsString(), {}};
      for (const char* b : {"1", "2", "3", "4", ""})
        for (const char* side : {"Deb", "Cre"})
          r.sums.push_back(ds->FieldByName(QStringLiteral("Bal_%1%2").arg(QLatin1String(side), QLatin1String(b)))
                               ->AsCurrency()
                               .raw() /
                           10000);
      out.push_back(r);
    }
    return out;
  }
  static qint64 units(TClientDataSet* ds, const char* field) {
    return ds->FieldByName(QString::fromLatin1(field))->AsCurrency().raw() / 10000;
  }
  // Moves the frame's cursor to the entity of that code.
  static void locate(TCFCAccPacksBalCDSFrame* f, const char* code) {
    TClientDataSet* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      if (ds->FieldByName(QStringLiteral("cfcap_Code"))->AsString() == QLatin1String(code))
        return;
    ADD_FAILURE() << code;
  }
};

}  // namespace

// P1 takes the group 1 (with "1_1"), P2 account 101 with the level-2
// detail "10", P3 the group "1_". Without a range buckets 2 and 4 are
// empty and every dated line is in bucket 3; a range from 1405/02/25 to
// 1405/04/05 holds the lines due on its bounds, L2 is due before and L7
// after it; P2 has nothing due inside, so the first appearance leaves it
// out and the last keeps it.
TEST_P(EntityBalance, BucketsOfTheDueDateRange) {
  const struct {
    const char* name;
    TDateTime st, end;
    int appCtrl;
    std::vector<TBalRow> rows;
  } cases[] = {
      {"no range",
       0,
       0,
       apbHideNoInRangeTurnover,
       {{"501", {0, 20, 0, 0, 120, 70, 0, 0, 120, 90}},
        {"502", {0, 0, 0, 0, 50, 40, 0, 0, 50, 40}},
        {"503", {0, 0, 0, 0, 70, 0, 0, 0, 70, 0}}}},
      {"bounds inside",
       balSolar(2, 25),
       balSolar(4, 5),
       apbHideNoInRangeTurnover,
       {{"501", {0, 20, 50, 0, 70, 30, 0, 40, 120, 90}}, {"503", {0, 0, 0, 0, 70, 0, 0, 0, 70, 0}}}},
      {"every entity with turnover",
       balSolar(2, 25),
       balSolar(4, 5),
       apbAllWithTurnover,
       {{"501", {0, 20, 50, 0, 70, 30, 0, 40, 120, 90}},
        {"502", {0, 0, 50, 0, 0, 0, 0, 40, 50, 40}},
        {"503", {0, 0, 0, 0, 70, 0, 0, 0, 70, 0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCFCAccPacksBalCDSFrame* f = balance(c.st, c.end, c.appCtrl);
    EXPECT_EQ(rows(f), c.rows);
    // The balances of the first row's buckets: P1's bucket 3 and total.
    TClientDataSet* ds = f->DynCDS.get();
    ds->First();
    EXPECT_EQ(units(ds, "Bal_Deb3Rem"), c.st ? 40 : 50);
    EXPECT_EQ(units(ds, "Bal_Cre3Rem"), 0);
    EXPECT_EQ(units(ds, "Bal_Cre3AmountPos"), c.st ? -40 : -50);
    EXPECT_EQ(units(ds, "Bal_DebRem"), 30);
    EXPECT_EQ(units(ds, "Bal_CreAmountPos"), -30);
    EXPECT_EQ(units(ds, "Bal_Cre1Rem"), 20);
  }
}

// Appearance 1 removes an entity whose bucket-3 debit equals its credit,
// both not 0; appearance 0 keeps it for its turnover.
TEST_P(EntityBalance, EqualSumsInsideTheRangeHideAnEntityOnlyByBalance) {
  for (const auto& [key, l] : labels)
    if (l == QLatin1String("L7"))
      conn->execute(QStringLiteral("update _Transes set tr_Cre = ? where tr_Key = ?"),
                    {DbValue(Currency::fromInt64(50)), DbValue(key)});
  auto codes = [](TCFCAccPacksBalCDSFrame* f) {
    QStringList out;
    for (const TBalRow& r : rows(f))
      out << r.code;
    return out;
  };
  EXPECT_EQ(codes(balance(0, 0, apbHideNoInRangeBalance)), (QStringList{"501", "503"}));
  EXPECT_EQ(codes(balance(0, 0, apbHideNoInRangeTurnover)), (QStringList{"501", "502", "503"}));
}

// A descending sort on a balance (bucket 3's debit balance, worked out on
// the client) and on a turnover: the client index ends with the entity
// code, ascending.
TEST_P(EntityBalance, ADescendingSortKeepsTheCodeLast) {
  const struct {
    const char* field;
    QStringList codes;
  } cases[] = {{"Bal_Deb3Rem", {"503", "501", "502"}}, {"Bal_Deb3", {"501", "503", "502"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    const int field = RequireCFCAccPacksBalDD().dsd_AccPacksBal->IndexOfField(QString::fromLatin1(c.field));
    ASSERT_GE(field, 0);
    TCFCAccPacksBalCDSFrame* f = balance(0, 0, apbAllWithTurnover, QString::number(10000 + field));
    QStringList codes;
    for (const TBalRow& r : rows(f))
      codes << r.code;
    EXPECT_EQ(codes, c.codes);
    TClientDataSet* ds = f->DynCDS.get();
    EXPECT_EQ(ds->IndexName(), QString::fromLatin1(SAccPacksBalIndex));
    bool found = false;
    for (const TIndexDef& d : ds->IndexDefs())
      if (d.Name == QString::fromLatin1(SAccPacksBalIndex)) {
        found = true;
        EXPECT_EQ(d.Fields, QString::fromLatin1(c.field) + QStringLiteral(";cfcap_Code"));
        EXPECT_EQ(d.DescFields, QString::fromLatin1(c.field));
      }
    EXPECT_TRUE(found);
  }
}

// The main window's command opens the dialog; an inverted due range is
// refused, then the balance runs docked and answers the main window's
// questions for its entity.
TEST_P(EntityBalance, TheMainWindowsCommandOpensTheDialog) {
  RegisterReceiptsCommands();
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_AccPacksBalCFC"));
  ASSERT_NE(command, nullptr);
  QString badRange;
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TCFCAccPacksBalReportDlg*>(form);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->GetText(), t(SAccPacksBalCaption));
    TCFCAccPacksBalContentFrame& c = *dlg->ContentFrame;
    c.edt_StDueDate->SetDate(balSolar(4, 5));
    c.edt_EndDueDate->SetDate(balSolar(2, 25));
    try {
      dlg->CheckParams();
    } catch (const Exception& e) {
      badRange = e.message();
    }
    c.edt_StDueDate->SetDate(balSolar(2, 25));
    c.edt_EndDueDate->SetDate(balSolar(4, 5));
    c.cb_AppCtrl->SetItemIndex(apbAllWithTurnover);
    dlg->RangeFrame->LoadRange(*art);
    dlg->btn_OK->Click();
  });
  (*command)();
  EXPECT_EQ(badRange, t(SDueRangeOrder));
  TCFCAccPacksBalCDSFrame* f = nullptr;
  for (auto* fr : host->Frames)
    if (auto* b = dynamic_cast<TCFCAccPacksBalCDSFrame*>(fr))
      f = b;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Caption(), t(SAccPacksBalCaption));
  EXPECT_EQ(rows(f).size(), 3u);
  locate(f, "502");
  TMessage ask{AccPacksAskAccKey};
  f->WndProc(ask);
  EXPECT_EQ(ask.Result, accs.at("101"));
  TMessage askDet{AccPacksAskDetKey};
  f->WndProc(askDet);
  EXPECT_EQ(askDet.Result, dets.at("10"));
  QVariant range;
  f->BalParams().GetVirtualValue(200, range);
  EXPECT_EQ(range.toString(), t("از %1 تا %2").arg(SolarDateText(balSolar(2, 25)), SolarDateText(balSolar(4, 5))));
}

// Each built drill-down opens its report for the entity under the cursor,
// with the balance's voucher choice (and its due-date range for the
// due-date status); the reports of other families stay hidden.
TEST_P(EntityBalance, EachDrillDownOpensItsReportForTheEntity) {
  // Without the instrument analyses' openers their items stay hidden.
  SetAccPacksBalOpener(apbdDocsTotals, {});
  SetAccPacksBalOpener(apbdDocsGrouped, {});
  TCFCAccPacksBalCDSFrame* f = balance(balSolar(2, 25), balSolar(4, 5), apbAllWithTurnover);
  locate(f, "502");
  EXPECT_FALSE(f->mi_CFCAPDoc->Visible());
  EXPECT_FALSE(f->mi_CFCAPTransDoc->Visible());
  const struct {
    TMenuItem* item;
    const char* frameClass;
  } cases[] = {{f->mi_Trans, "TCFCAPTransCDSFrame"},
               {f->mi_Ledger, "TCFCAPLedgerCDSFrame"},
               {f->mi_DateLedger, "TCFCAPDateLedgerCDSFrame"},
               {f->mi_DueDateLedger, "TCFCAPDueDateLedgerCDSFrame"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frameClass);
    const size_t before = host->Frames.size();
    c.item->Click();
    ASSERT_EQ(host->Frames.size(), before + 1);
    auto* report = dynamic_cast<TBaseTransMDRepCDSFrame*>(host->Frames.back());
    ASSERT_TRUE(report);
    EXPECT_EQ(report->ClassName(), QString::fromLatin1(c.frameClass));
    EXPECT_EQ(report->DynCDS->GetFieldInt(QStringLiteral("cfcap_Key")), packs.at("P2"));
    if (auto* due = dynamic_cast<TCFCAPDueDateLedgerCDSFrame*>(report)) {
      EXPECT_EQ(due->DueParams().StDueDate, balSolar(2, 25));
      EXPECT_EQ(due->DueParams().EndDueDate, balSolar(4, 5));
    }
  }
}

// A print of the balance: the entities' names and the bucket captions.
TEST_P(EntityBalance, APrintShowsTheEntitiesAndTheirBuckets) {
  TCFCAccPacksBalCDSFrame* f = balance(0, 0, apbAllWithTurnover);
  auto* run = static_cast<TCFCAccPacksBalPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(run);
  auto* dlg = static_cast<TCFCAccPacksBalPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, run);
  EXPECT_EQ(dlg->GetText(), t(SAccPacksBalPrnCaption));
  EXPECT_FALSE(dlg->ContentFrame->cb_Zfd->Visible());
  dlg->CheckSetup();
  dlg->ApplySetup(run);
  dlg->Free();
  const QString text = printed(run, "entity-balance.pdf");
  for (const char* s : {"نهاد يك", "نهاد دو", "نهاد سه", "سررسيد شده"})
    EXPECT_TRUE(text.contains(cupsqueue::PersianLetters(t(s)).remove(QLatin1Char(' ')))) << s << "\n"
                                                                                         << text.toStdString();
}

// A print limited by the entity code's pattern set on the print dialog's
// entity page: "50_" keeps all three, "501" only P1.
TEST_P(EntityBalance, APrintOfSomeEntitiesShowsOnlyThem) {
  TCFCAccPacksBalCDSFrame* f = balance(0, 0, apbAllWithTurnover);
  auto* run = static_cast<TCFCAccPacksBalPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(run);
  auto* dlg = static_cast<TCFCAccPacksBalPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, run);
  dlg->ContentFrame->edt_CodePattern->SetCode(QStringLiteral("501"));
  dlg->CheckSetup();
  dlg->ApplySetup(run);
  dlg->Free();
  const QString text = printed(run, "entity-balance-some.pdf");
  EXPECT_TRUE(text.contains(cupsqueue::PersianLetters(t("نهاد يك")).remove(QLatin1Char(' ')))) << text.toStdString();
  for (const char* s : {"نهاد دو", "نهاد سه"})
    EXPECT_FALSE(text.contains(cupsqueue::PersianLetters(t(s)).remove(QLatin1Char(' ')))) << s;
}

// The grid's workbook as openpyxl reads it: the entities' names, the
// bucket captions and the amounts as numbers at their scale.
TEST_P(EntityBalance, TheWorkbookHoldsTheEntitiesAndTheirAmounts) {
  TCFCAccPacksBalCDSFrame* f = balance(0, 0, apbAllWithTurnover);
  ASSERT_NE(f->GetMstGrid(), nullptr);
  const QJsonObject cells = ExportedSheetCells([&] { ExportGridToExcel(f, f->GetMstGrid()); });
  QStringList texts;
  QList<double> numbers;
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    const QJsonValue v = it.value().toObject()[QStringLiteral("value")];
    if (v.isDouble())
      numbers << v.toDouble();
    else
      texts << v.toString();
  }
  for (const char* s : {"نهاد يك", "نهاد دو", "نهاد سه", "گردش بدهكار - سررسيد شده"})
    EXPECT_TRUE(texts.contains(t(s))) << s << "\n" << texts.join(QLatin1Char('|')).toStdString();
  // P1's turnover due inside and in all, P2's inside.
  for (double n : {120.0, 90.0, 50.0})
    EXPECT_TRUE(numbers.contains(n)) << n;
}

// An entity whose lines all fall outside the voucher choice does not
// appear at all, even with every entity with turnover shown: with the
// vouchers of days 5 to 15 only P3's line L5 (day 20) is left out.
TEST_P(EntityBalance, AnEntityWithNoLineInTheVoucherChoiceIsLeftOut) {
  EXPECT_EQ(shown(balance(0, 0, apbAllWithTurnover), "cfcap_Code"), (QStringList{"501", "502", "503"}));
  art->ToDate = day(15);
  EXPECT_EQ(shown(balance(0, 0, apbAllWithTurnover), "cfcap_Code"), (QStringList{"501", "502"}));
}

VIVUR_ACC_ROADS(EntityBalance);
