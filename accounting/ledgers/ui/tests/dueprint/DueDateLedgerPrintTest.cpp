// The print of the account due-date status over a code range, on both
// backends, in process and over HTTP: account 2's summary and period rows
// with their Persian labels read back from the PDF with pdftotext, and
// account 3, which has no rows, printed only when masters without rows are
// asked for; a code range of accounts, group accounts or details, each on
// its own page with its own sums, read without a statement per master;
// group accounts each with the sums of the codes under it.
#include "DetailPrintRig.h"
#include "LedgerReportFixture.h"
#include "ModalSteps.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DueDateLedgerDlg.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "platform/data/ProviderStatements.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

// The message a check raises; empty when it passes.
QString failure(const std::function<void()>& check) {
  try {
    check();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

}  // namespace

class DueDateLedgerPrintTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterDateLedgerDDModules();
    RegisterDueDateLedgerDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    addAcc(QStringLiteral("3"), 1, 0, QStringLiteral("سرمايه"));
    const int a = addArt("A20", 20, 20, D(2024, 5, 1), D1, 0, 1, 0);
    // No due date 7, Khordad 1403 45, after the range 9.
    for (const auto& [label, deb, due] : {std::tuple{"N1", 70000, TDateTime(0)}, std::tuple{"M1", 450000, D(2024, 6, 1)},
                                          std::tuple{"W1", 90000, D(2024, 9, 1)}}) {
      const int key = addTrans(label, a, QStringLiteral("2"), 0, 0, 0, 0, 0, deb);
      if (due != 0)
        conn->execute(QStringLiteral("update _Transes set tr_DueDate = ? where tr_Key = ?"),
                      {DbValue::fromDateTime(due), key});
    }
    StoreTwoColumnSet(*conn, *app, AccDueDateLedgerKind, AccDueDateLedgerDD_DM->dsd_AccDueDateLedger, "acc_Name",
                      "acc_Code", AccDueDateLedgerDD_DM->dsd_Ledger, "tr_Desc", "bal_Deb");
  }
  // The pages of the print of accounts (details) `from` to `to` (of that
  // level when given, else the operational ones).
  QStringList print(bool emptyMasters, const char* from = "2", const char* to = "3", int level = 0, bool detail = false,
                    int membersPerStatement = 0) {
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    TDueDateLedgerPrnTmpl* t = detail ? static_cast<TDueDateLedgerPrnTmpl*>(Create<TDetDueDateLedgerPrnTmpl>(nullptr))
                                      : Create<TAccDueDateLedgerPrnTmpl>(nullptr);
    struct Free {
      TPrnTemplate* t;
      ~Free() {
        t->Free();
        SetPrnPageAnalyzer({});
      }
    } guard{t};
    TDueDateLedgerParams& p = t->DueParams();
    p.ArtParams().SetupForSW(0, true, 15, 15, D1, true, FY1403(), FY1404() - 1, 0, 0);
    p.ArtParams().PeriodKind = 4;
    p.ArtParams().FromDate = FY1403();
    p.ArtParams().ToDate = FY1404() - 1;
    for (int n = 1; n < ArtSWSlotCount; ++n)
      p.ArtParams().SWParams(n).StateSet = 0;
    p.DateLedgerKind = dlkSolarMonths;
    p.DateLedgerAppCtrl = dlaWithMovement;
    p.StDueDate = D(2024, 5, 1);
    p.EndDueDate = D(2024, 7, 31);
    p.HideNoDue = p.HideOldDue = p.HideWillDue = false;
    auto& m = static_cast<TMstTreeParams&>(p.MasterParams());
    m.FromCode = QString::fromLatin1(from);
    m.ToCode = QString::fromLatin1(to);
    if (level > 0) {
      // A level: the accounts' mode 2, the details' 1.
      m.LevelMode = detail ? 1 : 2;
      m.Level = level;
      m.IncludeUpperLeaves = false;
    }
    if (membersPerStatement > 0)
      t->MembersPerStatement = membersPerStatement;
    p.SetEachMasterInNewPage(true);
    p.SetPrintEmptyMasters(emptyMasters);
    t->PrepareQuery();
    const QString pdf = testkit::tempDir() + QStringLiteral("/dueledger.pdf");
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    if (!QFileInfo::exists(pdf))
      return {};
    return cupsqueue::PdfPageTexts(pdf, true);
  }
  // A page for each of the masters 1..count, each with its code and, of
  // the masters' amounts, only its own: amount(n) and 9000 + n where
  // noDue(n).
  static void expectOwnPages(const QStringList& pages, int count, const std::function<QString(int)>& code,
                             const std::function<int(int)>& amount, const std::function<bool(int)>& noDue) {
    ASSERT_EQ(pages.size(), count) << pages.join(QLatin1Char('\n')).toStdString();
    for (int n = 1; n <= count; ++n) {
      SCOPED_TRACE(n);
      const QString page = cupsqueue::BareText(pages[n - 1]);
      EXPECT_TRUE(page.contains(code(n))) << pages[n - 1].toStdString();
      for (int other = 1; other <= count; ++other) {
        EXPECT_EQ(page.contains(QString::number(amount(other))), other == n) << pages[n - 1].toStdString();
        EXPECT_EQ(page.contains(QString::number(9000 + other)), other == n && noDue(n)) << pages[n - 1].toStdString();
      }
    }
  }
};

TEST_P(DueDateLedgerPrintTest, TheAccountsRowsPrintWithTheirLabelsAndAnEmptyAccountOnlyWhenAsked) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty);
    const QStringList pages = print(empty);
    ASSERT_FALSE(pages.isEmpty());
    const QString all = cupsqueue::BareText(pages.join(QLatin1Char('\n')));
    for (const char* text :
         {"بدهي", "جمع عمليات فاقد سررسيد", "خرداد1403", "جمع عمليات سررسيد آينده", "7/00", "45/00", "9/00"})
      EXPECT_TRUE(all.contains(cupsqueue::BareText(u(text)))) << text << "\n"
                                                              << pages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(all.contains(cupsqueue::BareText(u("سرمايه"))), empty) << pages.join(QLatin1Char('\n')).toStdString();
  }
}

// Twelve accounts, each on a page of its own with its own amount, and as
// many statements read as for two accounts: the sums of all accounts come
// in one statement, the report rows of a packet of accounts in one.
TEST_P(DueDateLedgerPrintTest, EachAccountOfARangeGetsItsOwnRowsWithoutAStatementPerAccount) {
  constexpr int kAccounts = 12;
  const int art = addArt("A21", 21, 21, D(2024, 5, 2), D1, 0, 1, 0);
  auto code = [](int n) { return QString::number(7000 + n); };
  auto amount = [](int n) { return 500 + 37 * n; };
  for (int n = 1; n <= kAccounts; ++n) {
    addAcc(code(n), 1, 0, QStringLiteral("حساب %1").arg(n));
    // Every account has one line due in Khordad, the odd ones one more
    // without a due date.
    const int key = addTrans("R", art, code(n), 0, 0, 0, 0, 0, 10000LL * amount(n));
    conn->execute(QStringLiteral("update _Transes set tr_DueDate = ? where tr_Key = ?"),
                  {DbValue::fromDateTime(D(2024, 6, 10)), key});
    if (n % 2)
      addTrans("S", art, code(n), 0, 0, 0, 0, 0, 10000LL * (9000 + n));
  }
  auto printed = [&](const char* to) {
    const int64_t before = ProviderReadStatements();
    const QStringList pages = print(false, "7001", to);
    return std::pair{pages, ProviderReadStatements() - before};
  };
  const auto [pages, statements] = printed("7012");
  expectOwnPages(pages, kAccounts, code, amount, [](int n) { return n % 2 == 1; });
  const auto [two, twoStatements] = printed("7002");
  EXPECT_EQ(two.size(), 2);
  EXPECT_EQ(statements, twoStatements);
  RecordProperty("ReadStatements", int(statements));
}

// Group accounts at level 1: each master sums the lines of the codes under
// it, a "_" in a master's code standing for itself ("1_" holds 1_1, not
// 101).
TEST_P(DueDateLedgerPrintTest, GroupAccountsSumTheLinesOfTheirOwnCodes) {
  const int art = addArt("A22", 22, 22, D(2024, 5, 2), D1, 0, 1, 0);
  // 101 due in Khordad, 1_1 in Tir.
  for (const auto& [acc, units, due] :
       {std::tuple{"101", 611, D(2024, 6, 10)}, std::tuple{"1_1", 733, D(2024, 7, 10)}}) {
    const int key = addTrans("G", art, QString::fromLatin1(acc), 0, 0, 0, 0, 0, 10000LL * units);
    conn->execute(QStringLiteral("update _Transes set tr_DueDate = ? where tr_Key = ?"),
                  {DbValue::fromDateTime(due), key});
  }
  const QStringList pages = print(false, "1", "1_", 1);
  ASSERT_EQ(pages.size(), 2) << pages.join(QLatin1Char('\n')).toStdString();
  const QString first = cupsqueue::BareText(pages[0]), second = cupsqueue::BareText(pages[1]);
  EXPECT_TRUE(first.contains(cupsqueue::BareText(u("دارايي")))) << pages[0].toStdString();
  EXPECT_TRUE(first.contains(QStringLiteral("611")) && first.contains(QStringLiteral("733"))) << pages[0].toStdString();
  EXPECT_TRUE(second.contains(cupsqueue::BareText(u("گروه ويژه")))) << pages[1].toStdString();
  EXPECT_TRUE(second.contains(QStringLiteral("733"))) << pages[1].toStdString();
  EXPECT_FALSE(second.contains(QStringLiteral("611"))) << pages[1].toStdString();
}

// Twelve group accounts, operational details and details of a level, each
// with a line due in Khordad and one without a due date that reaches it
// through a second member (a second account under the group, the second
// detail slot, or both slots under the same master): each master on its
// own page with only its own sums, the line in both slots counted once
// (also when each member's lines come in a statement of their own), and
// as many statements read as for two masters.
TEST_P(DueDateLedgerPrintTest, GroupAccountsAndDetailsPrintTheirOwnSumsWithoutAStatementPerMaster) {
  constexpr int kMasters = 12;
  StoreTwoColumnSet(*conn, *app, DetDueDateLedgerKind, DetDueDateLedgerDD_DM->dsd_DetDueDateLedger, "det_Name",
                    "det_Code", DetDueDateLedgerDD_DM->dsd_Ledger, "tr_Desc", "bal_Deb");
  const int art = addArt("A23", 23, 23, D(2024, 5, 2), D1, 0, 1, 0);
  auto amount = [](int n) { return 500 + 37 * n; };
  auto dueInKhordad = [&](int key) {
    conn->execute(QStringLiteral("update _Transes set tr_DueDate = ? where tr_Key = ?"),
                  {DbValue::fromDateTime(D(2024, 6, 10)), key});
  };
  struct Kind {
    const char* what;
    bool detail;
    int level;
    const char* base;
  };
  for (const Kind& k : {Kind{"group accounts", false, 1, "71"}, Kind{"operational details", true, 0, "73"},
                        Kind{"details of a level", true, 1, "72"}}) {
    SCOPED_TRACE(k.what);
    auto code = [&](int n) {
      return QStringLiteral("%1%2").arg(QLatin1String(k.base)).arg(n, 2, 10, QLatin1Char('0'));
    };
    for (int n = 1; n <= kMasters; ++n) {
      const QString c = code(n), name = QStringLiteral("ارباب %1").arg(n);
      const qint64 due = 10000LL * amount(n), noDue = 10000LL * (9000 + n);
      if (!k.detail) {
        addAcc(c, 1, 2, name);
        addAcc(c + QStringLiteral("01"), 2, 0, name);
        addAcc(c + QStringLiteral("02"), 2, 0, name);
        dueInKhordad(addTrans("G", art, c + QStringLiteral("01"), 0, 0, 0, 0, 0, due));
        addTrans("H", art, c + QStringLiteral("02"), 0, 0, 0, 0, 0, noDue);
      } else if (k.level == 0) {
        const int det = addDet(c, 1, 0, name);
        dueInKhordad(addTrans("D", art, QStringLiteral("2"), 0, 0, 0, det, 0, due));
        addTrans("E", art, QStringLiteral("2"), 0, 0, 0, n % 2 ? det : 0, det, noDue);
      } else {
        addDet(c, 1, 2, name);
        const int first = addDet(c + QStringLiteral("01"), 2, 0, name);
        const int second = addDet(c + QStringLiteral("02"), 2, 0, name);
        dueInKhordad(addTrans("D", art, QStringLiteral("2"), 0, 0, 0, first, 0, due));
        addTrans("E", art, QStringLiteral("2"), 0, 0, 0, n % 2 ? first : 0, second, noDue);
      }
    }
    auto printed = [&](int last, int membersPerStatement = 0) {
      const int64_t before = ProviderReadStatements();
      const QByteArray from = code(1).toLatin1(), to = code(last).toLatin1();
      const QStringList pages =
          print(false, from.constData(), to.constData(), k.level, k.detail, membersPerStatement);
      return std::pair{pages, ProviderReadStatements() - before};
    };
    auto expectOwnSums = [&](const QStringList& pages) {
      expectOwnPages(pages, kMasters, code, amount, [](int) { return true; });
    };
    const auto [pages, statements] = printed(kMasters);
    expectOwnSums(pages);
    const auto [two, twoStatements] = printed(2);
    EXPECT_EQ(two.size(), 2);
    EXPECT_EQ(statements, twoStatements);
    // A statement for each member: a line reaching its master through two
    // members read twice, counted once.
    SCOPED_TRACE("a member a statement");
    expectOwnSums(printed(kMasters, 1).first);
  }
}

// Each family's print dialog: its pages with the printer page last, the due
// choices read from the template, the due range checked after the level,
// the choices written back; a date ledger's template is not its own.
TEST_P(DueDateLedgerPrintTest, ThePrintDialogsShowTheDueChoicesAndCheckTheDueRange) {
  ModalSteps none;
  StoreTwoColumnSet(*conn, *app, DetDueDateLedgerKind, DetDueDateLedgerDD_DM->dsd_DetDueDateLedger, "det_Name",
                    "det_Code", DetDueDateLedgerDD_DM->dsd_Ledger, "tr_Desc", "bal_Deb");
  for (bool detail : {false, true}) {
    SCOPED_TRACE(detail ? "detail" : "account");
    TDueDateLedgerPrnTmpl* t = detail ? static_cast<TDueDateLedgerPrnTmpl*>(Create<TDetDueDateLedgerPrnTmpl>(nullptr))
                                      : Create<TAccDueDateLedgerPrnTmpl>(nullptr);
    TDueDateLedgerParams& p = t->DueParams();
    p.StDueDate = D(2024, 5, 1);
    p.EndDueDate = D(2024, 7, 31);
    p.HideOldDue = true;
    p.HideWillDue = false;
    TDueDateLedgerPrnDlg* dlg = detail ? static_cast<TDueDateLedgerPrnDlg*>(Create<TDetDueDateLedgerPrnDlg>(nullptr))
                                       : Create<TAccDueDateLedgerPrnDlg>(nullptr);
    dlg->LoadSetup(nullptr, t);
    EXPECT_EQ(dlg->GetText(), u(detail ? SDetDueDateLedgerPrnCaption : SAccDueDateLedgerPrnCaption));
    QStringList pages;
    for (int i = 0; i < dlg->PageCtrl->PageCount(); ++i)
      pages << dlg->PageCtrl->Pages(i)->Caption();
    EXPECT_EQ(pages.mid(0, 4), (QStringList{u(detail ? "تفصيليها" : "حسابها"), u("اسناد"), u("شرايط"),
                                            u(detail ? "ترتيب تفصيليها" : "ترتيب حسابها")}));
    EXPECT_EQ(dlg->PageCtrl->Pages(dlg->PageCtrl->PageCount() - 1), dlg->ts_PrintSetup);
    EXPECT_EQ(dlg->RangeFrame->Name(), QStringLiteral("ArtRangeFrame"));
    TDueDateLedgerControls& due = *dlg->DueControls;
    EXPECT_EQ(due.edt_StDate->GetDate(), D(2024, 5, 1));
    EXPECT_EQ(due.edt_EndDate->GetDate(), D(2024, 7, 31));
    EXPECT_TRUE(due.cb_HideOldDue->Checked());
    EXPECT_FALSE(due.cb_HideWillDue->Checked());
    dlg->Content->edt_LevelNum->SetAsInteger(0);
    due.edt_StDate->SetDate(D(2024, 8, 1));
    EXPECT_EQ(failure([&] { dlg->CheckSetup(); }), u(SBadTransRepLevel));
    dlg->Content->edt_LevelNum->SetAsInteger(1);
    EXPECT_EQ(failure([&] { dlg->CheckSetup(); }), u(SDueRangeOrder));
    due.edt_StDate->SetDate(D(2024, 6, 1));
    EXPECT_EQ(failure([&] { dlg->CheckSetup(); }), QString());
    due.cb_HideWillDue->SetChecked(true);
    dlg->ApplySetup(t);
    EXPECT_EQ(p.StDueDate, D(2024, 6, 1));
    EXPECT_TRUE(p.HideWillDue);
    dlg->Free();
    t->Free();
  }
  // A date ledger's template loads nothing into the due-date dialog.
  auto* other = Create<TAccDateLedgerMDRepPrnTmpl>(nullptr);
  other->DateParams().DateLedgerKind = dlkSeasons;
  auto* dlg = Create<TAccDueDateLedgerPrnDlg>(nullptr);
  dlg->DueControls->edt_StDate->SetDate(D(2024, 1, 1));
  dlg->LoadSetup(nullptr, other);
  dlg->ApplySetup(other);
  EXPECT_EQ(dlg->DueControls->edt_StDate->GetDate(), D(2024, 1, 1));
  EXPECT_EQ(other->DateParams().DateLedgerKind, dlkSeasons);
  dlg->Free();
  other->Free();
}

VIVUR_CDSFRAME_ROADS(DueDateLedgerPrintTest);
