// The due-date status of one entity on both backends, in process and over
// HTTP: the due classes and the solar months of a range (an empty range has
// no old and future rows, a month cut by the range keeps its whole dates,
// months without dues have no row), a balanced month left out when only
// balances show, fractions of money units summed exactly, the drill-downs
// of a month and of the summary rows, the main window's command with its
// dialog, the opener in a range, and a print of a code range.
#include "EntityReportsFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCAPDueDateLedger.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

namespace {

TDateTime solar(int month, int dayOf) { return SolarToDateTime(EncodeSolarDate(1405, month, dayOf)); }

// A report row: due class, first and last day of a month row (solar month
// and day as mmdd, 0 for the other classes), debit, credit, running
// balance, all in money units.
struct TDueStatusRow {
  int kind, first, last;
  qint64 deb, cre, balance;
  bool operator==(const TDueStatusRow&) const = default;
  friend void PrintTo(const TDueStatusRow& r, std::ostream* os) {
    *os << "{" << r.kind << ", " << r.first << ", " << r.last << ", " << r.deb << ", " << r.cre << ", " << r.balance
        << "}";
  }
};

int solarMonthDay(TDateTime d) {
  int y = 0, m = 0, dd = 0;
  DecodeSolarDate(DateTimeToSolar(d), y, m, dd);
  return m * 100 + dd;
}

class EntityDueStatus : public EntityReportsTest {
 protected:
  void SetUp() override {
    EntityReportsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // P1's lines inside the voucher range: L2 50 debit, L3 30 credit, L4
    // 20 credit without a due date, L5 70 debit, L7 40 credit.
    due("L2", solar(2, 10));
    due("L3", solar(2, 25));
    due("L5", solar(4, 5));
    due("L7", solar(6, 15));
    // Lines outside the voucher range count nowhere.
    due("L1", solar(2, 20));
  }
  TCFCAPDueDateLedgerCDSFrame* status(TDateTime st, TDateTime end, int display, bool hideAll = false) {
    auto* f = Create<TCFCAPDueDateLedgerCDSFrame>();
    frames.push_back(f);
    TDueDateLedgerParams& p = f->DueParams();
    SetCFCAPMaster(p, packs.at("P1"));
    p.ArtParams().Assign(*art);
    p.DateLedgerKind = dlkSolarMonths;
    p.DateLedgerAppCtrl = display;
    p.StDueDate = st;
    p.EndDueDate = end;
    p.HideNoDue = p.HideOldDue = p.HideWillDue = hideAll;
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  static std::vector<TDueStatusRow> rows(TCFCAPDueDateLedgerCDSFrame* f) {
    std::vector<TDueStatusRow> out;
    TOrvaCDS* l = f->LinesCDS();
    auto date = [l](const char* name) {
      const TField* d = l->FieldByName(QString::fromLatin1(name));
      return d->IsNull() ? 0 : solarMonthDay(d->AsDateTime());
    };
    for (l->First(); !l->Eof(); l->Next())
      out.push_back({l->GetFieldInt(QStringLiteral("tr_Key")), date("dl_StDate"), date("dl_EndDate"),
                     l->GetFieldCurr(QStringLiteral("bal_Deb")).raw() / 10000,
                     l->GetFieldCurr(QStringLiteral("bal_Cre")).raw() / 10000,
                     l->GetFieldCurr(QStringLiteral("tr_RemDebPos")).raw() / 10000});
    return out;
  }
  // The labels of the operations frame the drill-down of row `row` opened.
  QStringList drillDown(TCFCAPDueDateLedgerCDSFrame* f, int row) {
    TOrvaCDS* l = f->LinesCDS();
    l->First();
    for (int i = 0; i < row; ++i)
      l->Next();
    const size_t before = host->Frames.size();
    f->btn_DetViewClick(nullptr);
    EXPECT_EQ(host->Frames.size(), before + 1);
    auto* ops = host->Frames.size() > before ? dynamic_cast<TCFCAPTransCDSFrame*>(host->Frames.back()) : nullptr;
    QStringList shown;
    if (!ops)
      return shown;
    TOrvaCDS* lines = ops->LinesCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      shown << labels[lines->GetFieldInt(QStringLiteral("tr_Key"))];
    shown.sort();
    return shown;
  }
};

}  // namespace

// The range 1405/02/15 to 1405/05/31: L4 has no due date, L2 is due before
// the range, month 2 holds L3 alone but keeps its whole dates, month 3 has
// no dues and no row, L7 is due after the range; the future row's balance
// is the entity's whole balance. Without a range there are no old and
// future rows, whatever hides them; with all three hidden those lines
// count nowhere.
TEST_P(EntityDueStatus, ClassesAndMonthsOfTheRange) {
  const struct {
    const char* name;
    TDateTime st, end;
    bool hideAll;
    std::vector<TDueStatusRow> rows;
  } cases[] = {
      {"range",
       solar(2, 15),
       solar(5, 31),
       false,
       {{dueNoDue, 0, 0, 0, 20, -20},
        {dueOldDue, 0, 0, 50, 0, 30},
        {dueInRange, 201, 231, 0, 30, 0},
        {dueInRange, 401, 431, 70, 0, 70},
        {dueWillDue, 0, 0, 0, 40, 30}}},
      {"no range",
       0,
       0,
       false,
       {{dueNoDue, 0, 0, 0, 20, -20},
        {dueInRange, 201, 231, 50, 30, 0},
        {dueInRange, 401, 431, 70, 0, 70},
        {dueInRange, 601, 631, 0, 40, 30}}},
      {"no range, old and future hidden",
       0,
       0,
       true,
       {{dueInRange, 201, 231, 50, 30, 20}, {dueInRange, 401, 431, 70, 0, 90}, {dueInRange, 601, 631, 0, 40, 50}}},
      {"range, all hidden",
       solar(2, 15),
       solar(5, 31),
       true,
       {{dueInRange, 201, 231, 0, 30, -30}, {dueInRange, 401, 431, 70, 0, 40}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCFCAPDueDateLedgerCDSFrame* f = status(c.st, c.end, dlaWithMovement, c.hideAll);
    EXPECT_EQ(rows(f), c.rows);
    if (c.rows.front().kind == dueNoDue) {
      TOrvaCDS* l = f->LinesCDS();
      l->First();
      EXPECT_EQ(l->GetFieldStr(QStringLiteral("tr_Desc")), t(SDueNoDue));
      EXPECT_EQ(l->GetFieldStr(QStringLiteral("tr_OtherDesc")), QString::fromLatin1(SDueNoDueEn));
      if (c.st != 0) {
        l->Next();
        EXPECT_EQ(l->GetFieldStr(QStringLiteral("tr_Desc")), t(SDueOldDue));
        l->Last();
        EXPECT_EQ(l->GetFieldStr(QStringLiteral("tr_Desc")), t(SDueWillDue));
        EXPECT_EQ(l->GetFieldStr(QStringLiteral("tr_OtherDesc")), QString::fromLatin1(SDueWillDueEn));
      }
    }
  }
}

// Only balances shown: month 2 balanced (L2 50 against L3 30 and L4 20)
// is left out, the later months' balances still count it.
TEST_P(EntityDueStatus, ABalancedMonthIsLeftOutWhenOnlyBalancesShow) {
  due("L4", solar(2, 28));
  EXPECT_EQ(rows(status(0, 0, dlaWithRemainder)),
            (std::vector<TDueStatusRow>{{dueInRange, 401, 431, 70, 0, 70}, {dueInRange, 601, 631, 0, 40, 30}}));
  EXPECT_EQ(rows(status(0, 0, dlaWithMovement)).size(), 3u);
}

// Two halves of a money unit due on two days of month 4 make one unit, not
// two nor none.
TEST_P(EntityDueStatus, FractionsOfMoneyUnitsAreKept) {
  const int v = voucher(9, 12);
  line("H1", v, "101", "", "", 0, 0);
  line("H2", v, "101", "", "", 0, 0);
  for (const char* h : {"H1", "H2"})
    for (const auto& [key, l] : labels)
      if (l == QLatin1String(h))
        conn->execute(QStringLiteral("update _Transes set tr_Deb = ? where tr_Key = ?"),
                      {DbValue(Currency::fromRaw(5000)), DbValue(key)});
  due("H1", solar(4, 6));
  due("H2", solar(4, 7));
  TCFCAPDueDateLedgerCDSFrame* f = status(0, 0, dlaWithMovement);
  TOrvaCDS* l = f->LinesCDS();
  bool found = false;
  for (l->First(); !l->Eof(); l->Next())
    if (l->GetFieldInt(QStringLiteral("tr_Key")) == dueInRange &&
        solarMonthDay(l->FieldByName(QStringLiteral("dl_StDate"))->AsDateTime()) == 401) {
      found = true;
      EXPECT_EQ(l->GetFieldCurr(QStringLiteral("bal_Deb")), Currency::fromInt64(71));
    }
  EXPECT_TRUE(found);
}

// A month cut by the range lists every line due in the whole month; the
// summary rows list the lines without a due date, due before the start and
// due after the end.
TEST_P(EntityDueStatus, EachRowDrillsDownToItsDues) {
  TCFCAPDueDateLedgerCDSFrame* f = status(solar(2, 15), solar(5, 31), dlaWithMovement);
  const struct {
    int row;
    QStringList labels;
  } cases[] = {{0, {"L4"}}, {1, {"L2"}}, {2, {"L2", "L3"}}, {3, {"L5"}}, {4, {"L7"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(drillDown(f, c.row), c.labels);
  }
  EXPECT_EQ(f->MasterName(), t("نهاد يك"));
}

// The main window's command opens the dialog without an entity: OK asks for
// one, an inverted due range is refused, then the report runs docked.
TEST_P(EntityDueStatus, TheMainWindowsCommandOpensTheDialog) {
  RegisterReceiptsCommands();
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_CFCAPDueDateLedger"));
  ASSERT_NE(command, nullptr);
  QString noEntity, badRange;
  ModalSteps steps;
  steps.Then([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TCFCAPDueDateLedgerDlg*>(form);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->GetText(), t(SCFCAPDueDateLedgerCaption));
    TCFCAPDueDateLedgerContentFrame& c = *dlg->ContentFrame;
    EXPECT_TRUE(c.edt_AccPackCode->GetCode().isEmpty());
    for (auto [text, check] : {std::pair{&noEntity, 0}, std::pair{&badRange, 1}}) {
      if (check == 1) {
        c.edt_AccPackCode->SetCode(QStringLiteral("501"));
        c.Due.edt_StDate->SetDate(solar(5, 31));
        c.Due.edt_EndDate->SetDate(solar(2, 15));
      }
      try {
        dlg->CheckParams();
      } catch (const Exception& e) {
        *text = e.message();
      }
    }
    c.Due.edt_StDate->SetDate(solar(2, 15));
    c.Due.edt_EndDate->SetDate(solar(5, 31));
    c.Due.cb_Kind->SetItemIndex(2);
    c.Due.cb_KindChange();
    EXPECT_FALSE(c.Due.cb_ShowDates->Enabled());
    c.Due.cb_Kind->SetItemIndex(0);
    c.Due.cb_KindChange();
    EXPECT_TRUE(c.Due.cb_ShowDates->Enabled());
    c.Due.cb_HideNoDue->SetChecked(false);
    c.Due.cb_HideOldDue->SetChecked(false);
    c.Due.cb_HideWillDue->SetChecked(false);
    c.Due.cb_HideNoRem->SetChecked(false);
    dlg->RangeFrame->LoadRange(*art);
    dlg->btn_OK->Click();
  });
  (*command)();
  EXPECT_EQ(noEntity, t(SCFCAPNoAccPack));
  EXPECT_EQ(badRange, t(SDueRangeOrder));
  TCFCAPDueDateLedgerCDSFrame* f = nullptr;
  for (auto* fr : host->Frames)
    if (auto* d = dynamic_cast<TCFCAPDueDateLedgerCDSFrame*>(fr))
      f = d;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Caption(), t(SCFCAPDueDateLedgerCaption));
  EXPECT_EQ(rows(f).size(), 5u);
  QVariant range;
  f->DueParams().GetVirtualValue(DueRangeContent, range);
  EXPECT_EQ(range.toString(), t("از %1 تا %2").arg(SolarDateText(solar(2, 15)), SolarDateText(solar(5, 31))));
}

// The opener of the entity balance: without the dialog over its range,
// floating when asked; an entity no longer there is refused and no frame
// stays.
TEST_P(EntityDueStatus, TheOpenerInARangeRunsWithoutTheDialog) {
  TCFCAPDueDateLedgerCDSFrame* f = TCFCAPDueDateLedgerCDSFrame::ShowForAccPackInRange(
      packs.at("P1"), art.get(), solar(2, 15), solar(5, 31), nullptr, false);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(rows(f).back(), (TDueStatusRow{dueWillDue, 0, 0, 0, 40, 30}));
  EXPECT_TRUE(f->DueParams().ArtParams().Untotalize);
  const size_t docked = host->Frames.size();
  conn->execute(QStringLiteral("delete from _CFCAccPacks where cfcap_Key = ?"), {DbValue(packs.at("P3"))});
  try {
    TCFCAPDueDateLedgerCDSFrame::ShowForAccPackInRange(packs.at("P3"), art.get(), 0, 0, nullptr, false);
    ADD_FAILURE() << "opened";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), t(SCFCAPGone));
  }
  EXPECT_EQ(host->Frames.size(), docked);
}

// A period kind the due reports do not know is refused by name.
TEST_P(EntityDueStatus, AnUnknownPeriodKindIsRefused) {
  auto* f = Create<TCFCAPDueDateLedgerCDSFrame>();
  frames.push_back(f);
  SetCFCAPMaster(f->DueParams(), packs.at("P1"));
  f->DueParams().ArtParams().Assign(*art);
  f->DueParams().DateLedgerKind = dlkDayRuns;
  try {
    f->PrepareReport(false);
    ADD_FAILURE() << "built";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromLatin1(SDueKindNotSupported));
  }
}

// A print of the code range 501 to 502: each entity's name over its rows
// with the Persian texts of the summary rows.
TEST_P(EntityDueStatus, APrintOfACodeRangeShowsEachEntity) {
  TCFCAPDueDateLedgerCDSFrame* f = status(solar(2, 15), solar(5, 31), dlaWithMovement);
  auto* run = static_cast<TCFCAPDueDateLedgerPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(run);
  auto* dlg = static_cast<TCFCAPDueDateLedgerPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, run);
  EXPECT_EQ(dlg->GetText(), t(SCFCAPDueDateLedgerPrnCaption));
  EXPECT_EQ(dlg->ContentFrame->Due.edt_StDate->GetDate(), solar(2, 15));
  dlg->ContentFrame->edt_StCode->SetCode(QStringLiteral("502"));
  dlg->ContentFrame->edt_EndCode->SetCode(QStringLiteral("501"));
  QString refusal;
  try {
    dlg->CheckSetup();
  } catch (const Exception& e) {
    refusal = e.message();
  }
  EXPECT_EQ(refusal, t(SCFCAPBadPrnRange));
  dlg->ContentFrame->edt_StCode->SetCode(QStringLiteral("501"));
  dlg->ContentFrame->edt_EndCode->SetCode(QStringLiteral("502"));
  dlg->CheckSetup();
  dlg->ApplySetup(run);
  dlg->Free();
  const QString text = printed(run, "entity-due-status.pdf");
  for (const char* s : {"نهاد يك", "نهاد دو", SDueNoDue, SDueOldDue, SDueWillDue})
    EXPECT_TRUE(text.contains(cupsqueue::PersianLetters(t(s)).remove(QLatin1Char(' ')))) << s << "\n"
                                                                                         << text.toStdString();
  EXPECT_FALSE(text.contains(cupsqueue::PersianLetters(t("نهاد سه")).remove(QLatin1Char(' '))));
}

VIVUR_ACC_ROADS(EntityDueStatus);
