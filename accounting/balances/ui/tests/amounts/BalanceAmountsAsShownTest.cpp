// One voucher of known amounts (12,345 rials on account 202 and detail 40,
// half a rial on 203 and detail 50, their sum on 204) read as the user
// sees it in the trial balances, on both backends, in process and over
// vivur-server: the grid cells of the four- and eight-column balances of
// accounts and of details and of the grouped balance show each amount as
// stored, never a hundred or ten thousand times it, and the four-column
// balance's workbook holds the amounts as numbers of the same scale.
#include "accounting/balances/ui/MLBalReport.h"
#include "accounting/balances/ui/tests/DetReportsFixture.h"

#include "controls/ZfdDBGrid.h"
#include "platform/rtl/Currency.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/testkit/ShownText.h"
#include "platform/ui/DesktopServices.h"
#include "ui/framework/tests/ExportedWorkbook.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <functional>

namespace {

// The texts of the cells of every shown money column of the frame's grids
// over all their rows.
QStringList balAmountTexts(QWidget* screen) {
  // Walks each grid below the screen row by row. Hidden grids and those without an open dataset
  // add nothing, so a screen that failed to load gives an empty list and the expected amounts are
  // then missed.
  QStringList out;
  for (QWidget* w : screen->findChildren<QWidget*>()) {
    // By the class: the widgets carry no meta-object of their own.
    auto* grid = dynamic_cast<TZfdDBGrid*>(w);
    if (!grid)
      continue;
    TDataSet* ds = grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
    // For a child widget isHidden() tells only whether it was hidden itself, so a grid whose
    // ancestors are not on screen yet is still read.
    if (grid->isHidden() || !ds || !ds->Active())
      continue;
    // DisplayText() answers for the current row, so the dataset itself has to move; it is left at
    // its end.
    for (ds->First(); !ds->Eof(); ds->Next())
      for (int i = 0; i < grid->Columns()->Count(); ++i) {
        TZfdColumn* c = grid->ZfdColumns(i);
        TField* field = c->Field();
        // Only money fields count. Detail 50 shows why: its code equals 0.5 times 100, so a code
        // column read as an amount could look like a wrongly scaled one.
        if (c->Visible() && field &&
            (field->DataType() == TFieldType::ftCurrency || field->DataType() == TFieldType::ftBCD))
          out << testkit::ShownNumberText(c->DisplayText());
      }
  }
  return out;
}

// Adds one voucher to the books for each test. The account and detail windows belong to the base
// fixture and go with dropScreens(); the grouped frames are kept here and freed here.
class BalanceAmountsAsShown : public DetReportsBooks {
 protected:
  static void SetUpTestSuite() {
    RegisterMLBalDDModule();
    DetReportsBooks::SetUpTestSuite();
  }
  void SetUp() override {
    DetReportsBooks::SetUp();
    // A fatal failure or skip in the base SetUp only returns from that call, so it must be checked
    // before the books are used.
    if (HasFatalFailure() || IsSkipped())
      return;
    const int a202 = account({{"acc_parentkey", group2}, {"acc_num", 2}, {"acc_name", "حساب دوازده هزار"}});
    const int a203 = account({{"acc_parentkey", group2}, {"acc_num", 3}, {"acc_name", "حساب نيم ريال"}});
    const int a204 = account({{"acc_parentkey", group2}, {"acc_num", 4}, {"acc_name", "حساب مقابل"}});
    const int d40 = detail({{"det_num", 40}, {"det_name", "S"}});
    const int d50 = detail({{"det_num", 50}, {"det_name", "T"}});
    conn->execute(
        QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                       "art_OwnerSW, art_Kind, art_Desc) values (7, 7, '2024-03-18 00:00:00.000', 1, 1, 0, "
                       "0, 'x')"));
    // Takes the voucher just inserted to be the one with the highest key.
    const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
    const struct {
      int acc;
      const char* deb;
      const char* cre;
      // The voucher balances: 12345 + 0.5 = 12345.5. The credit line has detail 0, which is stored
      // as null below.
      int det;
    } lines[] = {{a202, "12345", "0", d40}, {a203, "0.5", "0", d50}, {a204, "0", "12345.5", 0}};
    int order = 0;
    // Amounts go in as raw ten-thousandths, so 0.5 is stored as 5000. The orders become 1024, 2048
    // and 3072.
    for (const auto& l : lines)
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, "
                                   "tr_Det1Key, tr_Desc) values (?, ?, ?, ?, ?, ?, 'x')"),
                    {DbValue(art), DbValue(++order * 1024), DbValue(l.acc),
                     DbValue(Currency::fromString(QLatin1String(l.deb)).raw()),
                     DbValue(Currency::fromString(QLatin1String(l.cre)).raw()), l.det ? DbValue(l.det) : DbValue()});
  }
  void TearDown() override {
    // dropScreens() does not know these frames, so they are freed before the base takes the host
    // and the books down.
    for (TMLBalCDSFrame* f : grouped)
      f->Free();
    grouped.clear();
    DetReportsBooks::TearDown();
  }
  // Unlike openAcc(1), this sets the period itself. The dialog's answer is queued before
  // RunDeferredCreate(), and the period is changed only after it, so LoadBalances() must run for
  // the new period to reach the balances.
  TBalCenterFrame* openAcc8() {
    accWindow = Create<TBalCenterFrame>(nullptr, host, nullptr, 1);
    accWindow->ArtParams().SWParams(0).StateSet = 15;
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { answerRange(f, 1); });
    accWindow->RunDeferredCreate();
    accWindow->ArtParams().PeriodKind = 0;
    accWindow->LoadBalances();
    accWindow->Dock();
    return accWindow;
  }
  // Needs accWindow, so openAcc() or openAcc8() must have been called first.
  template <class Frame>
  Frame* accReport(int kind) {
    return windowReport<Frame>(accWindow, kind, conds(2));
  }
  // The grouped balance over the accounts, every voucher.
  TMLBalCDSFrame* openGrouped() {
    auto* f = Create<TMLBalCDSFrame>();
    // Registered before PrepareReport(), whose failure is not fatal, so the frame is freed in
    // either case.
    grouped.push_back(f);
    TMLBalParams& p = f->GetParams();
    p.Art.PeriodKind = 0;
    chooseAll(p.Art);
    p.Art.Groups = {0};
    p.Art.AddNamePathTitle = false;
    p.Art.HideNoRems = false;
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  std::vector<TMLBalCDSFrame*> grouped;
};

}  // namespace

// Each case opens its own screen, collects the money texts and looks for the expected amounts
// among them, then for the same amounts at two wrong scales. For 0.5 those are 50 and 5000,
// neither of which is another amount of the voucher.
TEST_P(BalanceAmountsAsShown, EveryBalanceScreenShowsTheAmountsAsStored) {
  // The details carry the debit lines only.
  const QStringList sum = {QStringLiteral("12345"), QStringLiteral("0.5"), QStringLiteral("12345.5")};
  const QStringList debits = {QStringLiteral("12345"), QStringLiteral("0.5")};
  struct Case {
    const char* screen;
    std::function<QWidget*()> open;
    QStringList expected;
  } cases[] = {
      {"four-column accounts",
       [&] {
         openAcc(0);
         return accReport<TRep4CDSFrame>(brkOperational);
       },
       sum},
      {"eight-column accounts",
       [&] {
         openAcc8();
         return accReport<TRep8CDSFrame>(brkOperational);
       },
       sum},
      {"four-column details",
       [&] {
         openDet(0, 1);
         return detReport<TDRep4CDSFrame>(brkOperational, conds(2));
       },
       debits},
      {"eight-column details",
       [&] {
         openDet(1, 1);
         return detReport<TDRep8CDSFrame>(brkOperational, conds(2));
       },
       debits},
      {"grouped balance", [&] { return openGrouped(); }, sum},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    QWidget* screen = c.open();
    ASSERT_NE(screen, nullptr);
    const QStringList texts = balAmountTexts(screen);
    // Compares parsed amounts rather than texts, so the way a number is written does not matter.
    const std::vector<Currency> shown = testkit::ShownAmounts(texts);
    const auto has = [&shown](Currency a) { return std::find(shown.begin(), shown.end(), a) != shown.end(); };
    for (const QString& e : c.expected) {
      const Currency amount = Currency::fromString(e);
      EXPECT_TRUE(has(amount)) << "no " << e.toStdString() << " in " << texts.join(u' ').toStdString();
      EXPECT_FALSE(has(amount * int64_t(100))) << e.toStdString() << " a hundred times";
      EXPECT_FALSE(has(amount * int64_t(10000))) << e.toStdString() << " ten thousand times";
    }
    // The next case overwrites the window pointers, so the present windows must go first. If an
    // assertion leaves the loop early, TearDown does this instead.
    dropScreens();
  }
}

TEST_P(BalanceAmountsAsShown, TheBalancesWorkbookHoldsTheAmountsAsNumbersOfTheirScale) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  openAcc(0);
  auto* f = accReport<TRep4CDSFrame>(brkOperational);
  const QJsonObject cells = ExportedSheetCells([&] { ExportGridToExcel(f, f->GetMstGrid()); });
  ASSERT_FALSE(cells.isEmpty());
  QList<double> numbers;
  // Keeps only cells whose value is a JSON number. An amount exported as text is left out and so
  // fails the check below.
  for (auto it = cells.begin(); it != cells.end(); ++it)
    if (const QJsonValue v = it.value().toObject()[QStringLiteral("value")]; v.isDouble())
      numbers << v.toDouble();
  // All three amounts are exact in binary, so contains() can compare doubles without a tolerance.
  for (double amount : {12345.0, 0.5, 12345.5}) {
    EXPECT_TRUE(numbers.contains(amount)) << amount;
    EXPECT_FALSE(numbers.contains(amount * 100)) << amount;
    EXPECT_FALSE(numbers.contains(amount * 10000)) << amount;
  }
}

VIVUR_ACC_ROADS(BalanceAmountsAsShown);
