/*
 * Shows the statistics of one database in a read-only modal dialog. The figures are fetched first,
 * then Fill turns them into label captions, and only then is the dialog shown. Figures and labels
 * are tied together by name: the name that looks up a count also finds the label that displays it.
 * Dates, payroll months and grouped counts are formatted before they are put in their labels.
 */
#include "admin/ui/DBStatDlg.h"

#include "admin/AdminClient.h"
#include "admin/ui/AdminForms.h"
#include "core/SolarDate.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

// Only the fixed controls are bound to members. The labels of the single figures are found by name
// at run time through ValueLabel.
VIVUR_DEFINE_CLASS(TDBStatDlg, TForm, CreatableFactory<TDBStatDlg>(), [](TClassBuilder<TDBStatDlg>& b) {
  using D = TDBStatDlg;
  b.MemberField("lbl_CompanyName", &D::lbl_CompanyName);
  b.MemberField("lbl_DBName", &D::lbl_DBName);
  b.MemberField("lbl_Files", &D::lbl_Files);
  b.MemberField("pc_Main", &D::pc_Main);
  b.MemberField("ts_Acc", &D::ts_Acc);
  b.MemberField("ts_Inv", &D::ts_Inv);
  b.MemberField("ts_Sales", &D::ts_Sales);
  b.MemberField("ts_Wage", &D::ts_Wage);
  b.MemberField("btn_Close", &D::btn_Close);
})

namespace {

// The figures shown as plain counts, in filling order.
const char* const kCounts[] = {
    "ArtCount",         "TransCount",       "AccCount",         "DetCount",         "CostArtCount",
    "CostTransCount",   "CostOppCount",     "CostContractCount", "InvPreArtCount",  "InvPreTransCount",
    "InvQrtArtCount",   "InvQrtTransCount", "InvArtCount",      "InvTransCount",    "MatCount",
    "ICCount",          "StockCount",       "SrvPreArtCount",   "SrvPreTransCount", "SrvArtCount",
    "SrvTransCount",    "ProformaCount",    "ProformaTransCount", "SalesArtCount",  "SalesTransCount",
    "WFixInf",          "WFixImage",        "WOrgUnit",         "WFixDef",          "WWRDef",
    "WMainDef",         "WTransDef"};

// The figures of several counts and their texts, filled only when the first
// count is above 0.
const std::pair<const char*, const char*> kMultiCounts[] = {
    {"WMainInf", "%d (%d سابقه - %d ماه)"},
    {"WBPInf", "%d (%d سابقه - %d ماه)"},
    {"WBPWRInf", "%d (%d ماه)"},
    {"WTransInf", "%d (%d نوع)"},
    {"WEnum", "%d (%d گروه)"},
};

}  // namespace

// Payroll months are counted from 1 at the base month, while baseMonth and the month names are
// 0-based.
QString PayrollMonthText(int month, int baseYear, int baseMonth, bool christian) {
  if (month == 0 || baseYear == 0)
    return QString();
  // Months since the start of baseYear, 0-based. With baseYear 1400 and baseMonth 6, month 1 gives
  // k = 6, the seventh name of 1400; month 7 gives k = 12, which wraps to the first name of 1401.
  const int k = month + baseMonth - 1;
  const QStringList& names =
      christian ? ChristianPersianFormatSettings().LongMonthNames : SolarFormatSettings().LongMonthNames;
  return QStringLiteral("%1 %2").arg(names.value(k % 12)).arg(baseYear + k / 12);
}

QStringList TDBStatDlg::DfmResources() const { return {AdminFormText("TDBStatDlg")}; }

// Null when no component has that name or when it is not a label, so callers must test the result.
TLabel* TDBStatDlg::ValueLabel(const QString& name) const {
  return dynamic_cast<TLabel*>(FindComponent(QStringLiteral("lbl_") + name));
}

void TDBStatDlg::Fill(const QString& companyName, const QString& dbName, const TDBStatistics& st) {
  // A figure without a label is skipped silently, so a misspelt name shows up only as a label that
  // is never filled.
  const auto set = [this](const char* name, const QString& value) {
    if (TLabel* l = ValueLabel(QString::fromLatin1(name)))
      l->SetCaption(value);
  };
  // A date of 0 means not set and gives an empty caption. Other dates follow the calendar that the
  // database's start date uses.
  const auto date = [&st](TDateTime d) {
    if (d == 0)
      return QString();
    return st.StartDateIsFarsi ? SolarDateToStr(DateTimeToSolar(d)) : DateToStr(d);
  };
  lbl_CompanyName->SetCaption(companyName);
  lbl_DBName->SetCaption(dbName);
  lbl_Files->SetCaption(st.Files.join(QLatin1Char('\r')));
  set("StartDate", date(st.StartDate));
  set("PostedDate", date(st.PostedDate));
  set("LockedDate", date(st.LockedDate));
  set("LastArtDate", date(st.LastArtDate));
  set("LastBackupDate", date(st.LastBackupDate));
  // A new plain count needs its name in kCounts and a label named "lbl_" plus that name.
  for (const char* name : kCounts)
    set(name, QString::number(st.figure(QString::fromLatin1(name))));
  set("WStart", PayrollMonthText(1, st.WBaseYear, st.WBaseMonth, st.WDateIsLatin));
  set("WLastMonth", PayrollMonthText(int(st.figure(QStringLiteral("WLastMonth"))), st.WBaseYear, st.WBaseMonth,
                                     st.WDateIsLatin));
  for (const auto& [name, format] : kMultiCounts) {
    const QVector<qint64> v = st.Figures.value(QString::fromLatin1(name));
    QString t;
    // value(0) yields 0 for an empty vector, so a missing figure is treated like a zero count. The
    // label is still set, to an empty text.
    if (v.value(0) > 0) {
      t = QString::fromUtf8(format);
      // Each number replaces the first "%d" still left, so the order of the values must follow the
      // order in the format: 12, 15 and 40 put 12 before the parenthesis, then 15 and 40 inside
      // it. An inserted number holds no "%d", so the next search moves on.
      for (qint64 n : v)
        t.replace(t.indexOf(QLatin1String("%d")), 2, QString::number(n));
    }
    set(name, t);
  }
}

void ShowDBStatDlg(TAdminClient& client, const QString& companyName, const QString& dbName) {
  // Read before the dialog is created, so the dialog works on a finished copy of the figures and
  // makes no request of its own.
  const TDBStatistics st = client.Statistics(dbName);
  auto* dlg = Create<TDBStatDlg>(nullptr);
  struct Free {
    TDBStatDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->Fill(companyName, dbName, st);
  dlg->pc_Main->SetActivePageIndex(0);
  dlg->ShowModal();
}
