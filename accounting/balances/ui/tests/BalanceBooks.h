// The books of the account trial balances' report tests: two general
// accounts (1 with cash 101, bank 102 and the clearing account 103 that
// turns over to zero; 2 with 201), three final vouchers of March 2024 in
// two departments, the balance window over every voucher, the main window
// the reports dock in, and the independent sums the reports are checked
// against.
#pragma once

#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/Bal4Dlg.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/tests/ranges/RangeFixture.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/GridToExcel.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <map>

// Posts known vouchers, opens the balance window and a report on it, and compares the report's
// rows with sums taken straight from the tables. Both sides end up as a map from account code to
// these four amounts: rows() reads the remainders the report worked out, while groupBy() derives
// its own through amounts(). A test calls open() before report(), since a report frame is created
// on the window that open() stores. The amounts are raw integers, so they compare exactly.
struct Amounts {
  int64_t deb = 0, cre = 0, remDeb = 0, remCre = 0;
  bool operator==(const Amounts& o) const {
    return deb == o.deb && cre == o.cre && remDeb == o.remDeb && remCre == o.remCre;
  }
};

// Lets a failed comparison print the four numbers, in the order debit, credit, debit remainder,
// credit remainder.
inline std::ostream& operator<<(std::ostream& s, const Amounts& a) {
  return s << "{" << a.deb << ", " << a.cre << ", " << a.remDeb << ", " << a.remCre << "}";
}

// At most one remainder is non-zero: 4250000 against 1750000 leaves 2500000 on the debit side, and
// equal sides such as the clearing account's 500000 leave zero on both.
inline Amounts amounts(int64_t deb, int64_t cre) {
  return {deb, cre, deb > cre ? deb - cre : 0, cre > deb ? cre - deb : 0};
}

class BalanceBooksTest : public RangeTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterBalanceDDModules();
    RangeTest::SetUpTestSuite();
  }
  void SetUp() override {
    RangeTest::SetUp();
    // A fatal failure or skip in the base set-up only returns from that call, so it is checked
    // here before its connection and accounts are used. TearDown still runs afterwards, hence its
    // null checks.
    if (HasFatalFailure() || IsSkipped())
      return;
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    host->Show();
    TReportParams::MainWindow = host;
    // 1 (cash 101, bank 102, clearing 103) and 2 (capital 201); the
    // clearing account turns over and ends at zero.
    clearing = account({{"acc_parentkey", group}, {"acc_num", 3}, {"acc_name", "واسط"}});
    // The parent comes first because the next line needs its key. Two child digits turn number 1
    // under account 2 into code 201.
    capital = account({{"acc_num", 2}, {"acc_name", "سرمايه"}, {"acc_childrendigitcount", 2}});
    owner = account({{"acc_parentkey", capital}, {"acc_num", 1}, {"acc_name", "سرمايه اوليه"}});
    // Together these give cash 3750000 debit, bank 1250000 credit, owner 2500000 credit, and
    // clearing 500000 on both sides.
    post(1, 1, {{cash, 1250000, 0}, {bank, 0, 1250000}});
    post(2, 1, {{cash, 2500000, 0}, {owner, 0, 2500000}});
    post(3, 2, {{clearing, 500000, 0}, {clearing, 0, 500000}});
  }
  void TearDown() override {
    // Reports are freed before the window they were created on, and the window before its host.
    for (TAccBalRepFrame* f : frames)
      f->Free();
    frames.clear();
    if (window)
      window->Free();
    window = nullptr;
    // This static pointer outlives the test, so it is cleared before the host it points to is
    // freed.
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    host = nullptr;
    // Drops any opener a test installed for the account ledger, so that it does not carry over
    // into the next test.
    SetTransMDRepOpener(tmmAccLedger, nullptr);
    RangeTest::TearDown();
  }
  struct Line {
    int acc;
    int64_t deb, cre;
  };
  // A final voucher of March 2024 in a department.
  void post(int num, int dept, std::vector<Line> lines) {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                 "art_OwnerSW, art_Kind, art_Desc) values (?, ?, '2024-03-10 00:00:00.000', ?, 3, "
                                 "0, 0, 'x')"),
                  {DbValue(num), DbValue(num), DbValue(dept)});
    // The highest key is taken as the voucher just inserted, which holds while keys grow and
    // nothing else inserts in between.
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    int order = 0;
    for (const Line& l : lines)
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc) "
                                   "values (?, ?, ?, ?, ?, 'x')"),
                    {DbValue(art), DbValue(++order * 1024), DbValue(l.acc), DbValue(l.deb), DbValue(l.cre)});
  }
  // The balance window over every voucher of every department.
  TBalCenterFrame* open(int cols8) {
    window = Create<TBalCenterFrame>(nullptr, host, nullptr, cols8);
    // The answer is queued before the calls that may open the dialog, because a modal dialog holds
    // its caller until it gets a result.
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TBal4Dlg*>(f);
      ASSERT_NE(d, nullptr);
      d->RangeFrame->rb_AllDepts->SetChecked(true);
      f->SetModalResult(mrOk);
    });
    window->ArtParams().SWParams(0).StateSet = 15;
    if (cols8)
      window->ArtParams().PeriodKind = 0;
    window->RunDeferredCreate();
    if (cols8) {
      // Set again so that LoadBalances works with 0, whatever the creation step and its dialog
      // left here.
      window->ArtParams().PeriodKind = 0;
      window->LoadBalances();
    }
    window->Dock();
    return window;
  }
  // A report of `kind` with the conditions dialog confirmed as it opens.
  template <class Frame>
  Frame* report(int kind, TBalRowConds c, bool dialog = true) {
    auto* f = Create<Frame>(kind, window, window, 0);
    // Recorded at once, so TearDown frees the frame even if a later step fails.
    frames.push_back(f);
    f->SetCaptions(c);
    ModalSteps steps;
    // With `dialog` false nothing is queued here, so a dialog that opens anyway needs an answer
    // from the caller's own steps.
    if (dialog)
      steps.Then([](TCustomForm* d) { d->SetModalResult(mrOk); });
    // An EXPECT, since a gtest ASSERT cannot be used in a function that returns a value; after a
    // failure the report is still opened.
    EXPECT_TRUE(f->EditConditions());
    f->OpenData();
    f->Dock();
    return f;
  }
  // Tests vary the show mode and the zeroed-sum row through the parameters; for other conditions
  // they change the returned copy.
  static TBalRowConds conds(int showMode, bool keepZeroed = true) {
    TBalRowConds c;
    c.AppCtrl = showMode;
    c.KeepZeroedSum = keepZeroed;
    c.Level = 1;
    c.IncludePrevLeaves = true;
    c.SetKey = -1;
    return c;
  }
  // The frame's rows by code (the zeroed-sum row as "-2"), four columns.
  static std::map<QString, Amounts> rows(TAccBalRepFrame* f, const char* suffix = "") {
    std::map<QString, Amounts> out;
    TDynamicCDS* ds = f->DynCDS.get();
    // The suffix selects a further set of amount columns with the same stems; a null amount counts
    // as zero.
    auto money = [ds, suffix](const char* stem) {
      TField* fl = ds->FieldByName(QLatin1String(stem) + QLatin1String(suffix));
      return fl->IsNull() ? int64_t(0) : fl->AsCurrency().raw();
    };
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // A negative key marks a row that stands for no single account, so the key itself serves as
      // its code. Rows sharing a code would overwrite each other, the last one winning.
      const int key = ds->FieldByName(QStringLiteral("acc_Key"))->AsInteger();
      const QString code = key < 0 ? QString::number(key) : ds->FieldByName(QStringLiteral("acc_Code"))->AsString();
      out[code] = {money("acc_Deb"), money("acc_Cre"), money("acc_RemDeb"), money("acc_RemCre")};
    }
    return out;
  }
  // The independent sums per account prefix of the given length.
  std::map<QString, Amounts> groupBy(int prefix, bool leavesOnly) {
    std::map<QString, Amounts> out;
    // The self-join matches an account with itself and with all codes that begin with its own, so
    // lines on leaves add up in their ancestors. For prefix 1, account 1 gets 4250000 debit and
    // 1750000 credit from 101, 102 and 103. With leavesOnly the prefix is ignored. Accounts
    // without lines are missing from the result, not zero.
    auto c = conn->query(QStringLiteral("select a.acc_Code, sum(t.tr_Deb), sum(t.tr_Cre) from _Accs a "
                                        "inner join _Accs l on l.acc_Code like a.acc_Code || '%' "
                                        "inner join _Transes t on t.tr_AccKey = l.acc_Key "
                                        "where %1 group by a.acc_Code")
                             .arg(leavesOnly ? QStringLiteral("a.acc_ChildrenDigitCount = 0")
                                             : QStringLiteral("length(a.acc_Code) = %1").arg(prefix)));
    // The remainder is taken from the summed debit and credit, so opposite balances of child
    // accounts offset each other.
    while (c->next())
      out[c->value(0).toString()] = amounts(c->value(1).toInt64(), c->value(2).toInt64());
    return out;
  }
  void shoot(TControl* c, const char* name) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name);
    SaveScreenshot(c, path);
    // A file that was not written has size 0, so this catches a missing picture as well as a
    // nearly empty one.
    EXPECT_GT(QFileInfo(path).size(), 1000);
  }
  TParentForm* host = nullptr;
  TBalCenterFrame* window = nullptr;
  std::vector<TAccBalRepFrame*> frames;
  // Account keys, not codes; post() takes them as the account of a line.
  int clearing = 0, capital = 0, owner = 0;
};
