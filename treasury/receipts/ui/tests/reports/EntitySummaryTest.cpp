// The summary of one entity by date periods on both backends, in process
// and over HTTP: periods of ten days over twenty-five, weeks ending on
// Friday or on Sunday, a balanced period left out when only balances show,
// an open-ended range that stops at its real end, and a period's
// drill-down into the entity's operations of its dates.
#include "EntityReportsFixture.h"

#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCAPDateLedger.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"

namespace {

// A period row: first and last day (days into the year), debit, credit.
struct TPeriodRow {
  int first, last;
  qint64 deb, cre;
  bool operator==(const TPeriodRow&) const = default;
  friend void PrintTo(const TPeriodRow& r, std::ostream* os) {
    *os << "{" << r.first << ", " << r.last << ", " << r.deb << ", " << r.cre << "}";
  }
};

class EntitySummary : public EntityReportsTest {
 protected:
  TCFCAPDateLedgerCDSFrame* summary(const char* pack, int kind, int days, int display) {
    app->GetSettings()->DateLedgerAppCtrl = display;
    auto* f = Create<TCFCAPDateLedgerCDSFrame>();
    frames.push_back(f);
    TDateLedgerMDRepParams& p = f->DateParams();
    SetCFCAPMaster(p, packs.at(QString::fromLatin1(pack)));
    p.ArtParams().Assign(*art);
    p.DateLedgerKind = kind;
    p.DateLedgerDayCount = days;
    p.DateLedgerAppCtrl = display;
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  std::vector<TPeriodRow> rows(TCFCAPDateLedgerCDSFrame* f) {
    std::vector<TPeriodRow> out;
    TOrvaCDS* l = f->LinesCDS();
    const int start = int(app->SysInf().CurFYStart);
    for (l->First(); !l->Eof(); l->Next())
      out.push_back({int(l->FieldByName(QStringLiteral("dl_StDate"))->AsDateTime()) - start,
                     int(l->FieldByName(QStringLiteral("dl_EndDate"))->AsDateTime()) - start,
                     l->GetFieldCurr(QStringLiteral("bal_Deb")).raw() / 10000,
                     l->GetFieldCurr(QStringLiteral("bal_Cre")).raw() / 10000});
    return out;
  }
};

}  // namespace

// P1 over days 5 to 29: day 10 balanced (50 against 50), day 20 70
// against 40. Ten-day periods: 10, 10 and 5 days; only balances shown,
// the balanced and the empty period go.
TEST_P(EntitySummary, PeriodsOfDaysAndTheRowsShown) {
  art->ToDate = day(29);
  const struct {
    int display;
    std::vector<TPeriodRow> rows;
  } cases[] = {
      {dlaAll, {{5, 14, 50, 50}, {15, 24, 70, 40}, {25, 29, 0, 0}}},
      {dlaWithMovement, {{5, 14, 50, 50}, {15, 24, 70, 40}}},
      {dlaWithRemainder, {{15, 24, 70, 40}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display);
    EXPECT_EQ(rows(summary("P1", dlkDayRuns, 10, c.display)), c.rows);
  }
}

// The period rows are computed: under each entity their read takes no
// line (a link no index served scanned every line per entity).
TEST_P(EntitySummary, ThePeriodRowsReadNoLine) {
  TCFCAPDateLedgerCDSFrame* f = summary("P2", dlkDayRuns, 10, dlaAll);
  EXPECT_EQ(f->DetDSD->TableSQL, QStringLiteral("(select top 0 * from _Transes) _Transes"));
  EXPECT_EQ(f->DetDSD->WhereClause, QStringLiteral("tr_Key < 0"));
  const TDDField* link = f->DetDSD->FindField(QStringLiteral("tr_AccKey"));
  ASSERT_TRUE(link);
  EXPECT_EQ(link->MasterFieldName, QStringLiteral("cfcap_Key"));
  EXPECT_FALSE(rows(f).empty());
}

// Weeks of kind 5 end on Friday, of kind 6 on Sunday (day 0 of the
// calendar, 1899-12-30, was a Saturday); the last stops at the range.
TEST_P(EntitySummary, WeeksEndOnTheirLastDay) {
  const int start = int(app->SysInf().CurFYStart);
  for (auto [kind, lastDay] : {std::pair{dlkSaturdayWeeks, 6}, std::pair{dlkMondayWeeks, 1}}) {
    SCOPED_TRACE(kind);
    const std::vector<TPeriodRow> shown = rows(summary("P1", kind, 0, dlaAll));
    ASSERT_GE(shown.size(), 4u);
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
      EXPECT_EQ((start + shown[i].last) % 7, lastDay) << i;
      EXPECT_EQ(shown[i + 1].first, shown[i].last + 1);
    }
    EXPECT_EQ(shown.front().first, 5);
    EXPECT_EQ(shown.back().last, 30);
  }
}

// A range without its end walks the days to the last voucher of the year,
// not on without end.
TEST_P(EntitySummary, AnOpenRangeEndsAtItsRealEnd) {
  art->ToDate = 0;
  const std::vector<TPeriodRow> shown = rows(summary("P1", dlkDays, 0, dlaAll));
  ASSERT_EQ(shown.size(), 16u);
  EXPECT_EQ(shown.back().last, 20);
}

// A period's drill-down shows the entity's operations of its dates.
TEST_P(EntitySummary, APeriodDrillsDownToItsOperations) {
  art->ToDate = day(29);
  TCFCAPDateLedgerCDSFrame* f = summary("P1", dlkDayRuns, 10, dlaAll);
  TOrvaCDS* l = f->LinesCDS();
  l->First();
  l->Next();
  const size_t before = host->Frames.size();
  f->mi_SetTransClick(nullptr);
  ASSERT_EQ(host->Frames.size(), before + 1);
  auto* ops = dynamic_cast<TCFCAPTransCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(ops);
  QStringList shown;
  TOrvaCDS* lines = ops->LinesCDS();
  for (lines->First(); !lines->Eof(); lines->Next())
    shown << labels[lines->GetFieldInt(QStringLiteral("tr_Key"))];
  EXPECT_EQ(shown, (QStringList{"L5", "L7"}));
  EXPECT_EQ(f->MasterName(), t("نهاد يك"));
}

// With the opening vouchers apart, their lines make the first row,
// «افتتاحيه», and its drill-down shows the entity's opening lines only.
TEST_P(EntitySummary, TheOpeningRowDrillsDownToTheOpeningLines) {
  const int opening = voucher(4, 5);
  conn->execute(QStringLiteral("update _Arts set art_Kind = ? where art_Key = ?"),
                {DbValue(ArtKindOpening), DbValue(opening)});
  line("O1", opening, "101", "", "", 300, 0);
  line("O2", opening, "2", "", "", 0, 300);
  art->ToDate = day(29);
  art->OpeningSpecial = true;
  TCFCAPDateLedgerCDSFrame* f = summary("P1", dlkDayRuns, 10, dlaAll);
  TOrvaCDS* l = f->LinesCDS();
  l->First();
  ASSERT_TRUE(f->IsOpeningRow());
  EXPECT_EQ(l->FieldByName(QStringLiteral("tr_Desc"))->AsString(), t(SDateLedgerOpening));
  EXPECT_EQ(l->GetFieldCurr(QStringLiteral("bal_Deb")).raw() / 10000, 300);
  // The periods after it leave the opening line out.
  l->Next();
  EXPECT_FALSE(f->IsOpeningRow());
  EXPECT_EQ(l->GetFieldCurr(QStringLiteral("bal_Deb")).raw() / 10000, 50);
  l->First();
  const size_t before = host->Frames.size();
  f->mi_SetTransClick(f->mi_SetTrans);
  ASSERT_EQ(host->Frames.size(), before + 1);
  auto* ops = dynamic_cast<TCFCAPTransCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(ops);
  EXPECT_EQ(ops->GetParams().ArtParams().SWParams(0).KindSet, 1 << ArtKindOpening);
  QStringList shown;
  TOrvaCDS* lines = ops->LinesCDS();
  for (lines->First(); !lines->Eof(); lines->Next())
    shown << labels[lines->GetFieldInt(QStringLiteral("tr_Key"))];
  EXPECT_EQ(shown, QStringList{"O1"});
}

// A print of the code range 501 to 502 by ten-day periods: each entity's
// name over its periods, the third entity left out.
TEST_P(EntitySummary, APrintOfACodeRangeShowsEachEntitysPeriods) {
  art->ToDate = day(29);
  TCFCAPDateLedgerCDSFrame* f = summary("P2", dlkDayRuns, 10, dlaAll);
  auto* run = static_cast<TCFCAPDateLedgerPrnTmpl*>(f->CreatePrnTemplate());
  f->PreparePrnTemplate(run);
  auto* dlg = static_cast<TCFCAPDateLedgerPrnDlg*>(f->CreatePrnDlg());
  dlg->LoadSetup(f, run);
  EXPECT_EQ(dlg->GetText(), t(SCFCAPDateLedgerPrnCaption));
  dlg->ContentFrame->edt_StCode->SetCode(QStringLiteral("501"));
  dlg->ContentFrame->edt_EndCode->SetCode(QStringLiteral("502"));
  dlg->CheckSetup();
  dlg->ApplySetup(run);
  dlg->Free();
  const QString text = printed(run, "entity-summary.pdf");
  auto word = [](const QString& s) { return cupsqueue::PersianLetters(s).remove(QLatin1Char(' ')); };
  const qsizetype one = text.indexOf(word(t("نهاد يك"))), two = text.indexOf(word(t("نهاد دو")));
  ASSERT_GE(one, 0) << text.toStdString();
  ASSERT_GT(two, one) << text.toStdString();
  EXPECT_FALSE(text.contains(word(t("نهاد سه")))) << text.toStdString();
  EXPECT_TRUE(text.contains(word(t("خلاصه عمليات نهاد دريافت و پرداخت")))) << text.toStdString();
  // Each entity's three periods, «از ... تا ...», under its name.
  auto date = [&](int n) { return SolarDateToStr(DateTimeToSolar(day(n))); };
  for (qsizetype from : {one, two}) {
    const qsizetype end = from == one ? two : text.size();
    for (auto [first, last] : {std::pair{5, 14}, {15, 24}, {25, 29}}) {
      const QString period = word(t("از")) + date(first) + word(t("تا")) + date(last);
      const qsizetype at = text.indexOf(period, from);
      EXPECT_TRUE(at > from && at < end) << period.toStdString() << "\n" << text.toStdString();
    }
  }
}

// The dialog's ten-day kind needs its day count.
TEST_P(EntitySummary, ADayRunNeedsItsDayCount) {
  auto* f = Create<TCFCAPDateLedgerCDSFrame>();
  frames.push_back(f);
  auto* dlg = static_cast<TCFCAPDateLedgerDlg*>(f->CreateReportDlg());
  EXPECT_EQ(dlg->GetText(), t(SCFCAPDateLedgerCaption));
  dlg->ParamsToControls(f);
  dlg->ContentFrame->edt_AccPackCode->SetCode(QStringLiteral("501"));
  dlg->ContentFrame->Kind.cb_Kind->SetItemIndex(dlkDayRuns);
  dlg->ContentFrame->Kind.edt_DayCount->SetAsInteger(0);
  QString refusal;
  try {
    dlg->CheckParams();
  } catch (const Exception& e) {
    refusal = e.message();
  }
  EXPECT_EQ(refusal, t("تعداد روزهاي محدوده مشخص نشده است."));
  dlg->ContentFrame->Kind.edt_DayCount->SetAsInteger(10);
  EXPECT_NO_THROW(dlg->CheckParams());
  dlg->ControlsToParams(f);
  EXPECT_EQ(f->DateParams().DateLedgerDayCount, 10);
  EXPECT_EQ(CFCAPMaster(f->DateParams()).MstKey, packs.at("P1"));
  dlg->Free();
}

VIVUR_ACC_ROADS(EntitySummary);
