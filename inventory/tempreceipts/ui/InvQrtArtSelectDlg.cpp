/*
 * Finds one temporary receipt sheet and keeps it as the current choice. The parameter object
 * builds each search as a condition, its values and an order, and findRow runs them as a one-row
 * statement. A hit goes through SetCurrent, and a miss leaves the earlier choice standing. The
 * dialog places its controls and hands its two searches to the base dialog as callbacks, while
 * BrowseSheet fills the same choice from a list. Callers read the key and department from the
 * parameters once the dialog is accepted.
 */
#include "inventory/tempreceipts/ui/InvQrtArtSelectDlg.h"

#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvQrtArtSelectDlg, TInvSheetSelectDlg, CreatableFactory<TInvQrtArtSelectDlg>(),
                   [](TClassBuilder<TInvQrtArtSelectDlg>&) {})

namespace {

QString qsText(const char* s) { return QString::fromUtf8(s); }

// Queries need the session, so its absence raises here; the parameters' constructor does without
// it and tests for null itself.
TAccCltApp& qsApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session"));
  return *a;
}

constexpr TInvSheetSelectDlg::TTexts kQsTexts{SNoInvQrtArtInFY,      SInvQrtArtRangeText,   SInvQrtArtDateMissing,
                                              SInvQrtArtDateOutOfFY, SInvQrtArtNoNextSheet, SInvQrtArtNoPrevSheet};

// The direction goes on every column, so the descending order is the exact reverse of the
// ascending one. Without a date the order is by series and number, which is enough when the
// condition already fixes the date.
QString qsOrder(bool descending, bool withDate) {
  const QString d = descending ? QStringLiteral(" desc") : QString();
  return withDate ? QStringLiteral(" order by iqart_Date%1, iqart_Series%1, iqart_Num%1").arg(d)
                  : QStringLiteral(" order by iqart_Series%1, iqart_Num%1").arg(d);
}

}  // namespace

// ---- the parameters ----

TInvQrtArtSelectParams::TInvQrtArtSelectParams() {
  // Without an application or its settings, AllDepts keeps the value it had from the base class.
  if (TAccCltApp* a = AccCltApp())
    if (const TSettings* s = a->GetSettings())
      AllDepts = s->GetInvQrtArtSelectAllDepts();
}

void TInvQrtArtSelectParams::Assign(const TInvQrtArtSelectParams& s) {
  AssignSheet(s, true);
  Key = s.Key;
  ProposeLast = s.ProposeLast;
}

void TInvQrtArtSelectParams::SetCurrent(int key, int series, int num, TDateTime date, const QString& desc) {
  Key = key;
  Series = series;
  Num = num;
  ArtDate = date;
  ArtDesc = desc;
}

// The condition must not be empty, since it follows "where" directly. The callback runs before
// this method returns, so callers may capture their locals by reference.
bool TInvQrtArtSelectParams::findRow(const QString& columns, const QString& condition,
                                     const std::vector<TQueryParam>& conditionParams, const QString& order,
                                     const std::function<void(TReqQuery&)>& take) const {
  QString where = condition;
  TQueryParams params = conditionParams;
  if (!AllDepts) {
    // The parameters are positional: this placeholder is added after the caller's condition, so
    // its value must be pushed last as well.
    AddAndCondition(where, QStringLiteral("iqart_Dept = ?"));
    params.push_back(qpInt(Dept));
  }
  // The trailing row limit stands for "Top 1" on both backends.
  TReqQuery q(qsApp(),
              columns + QStringLiteral(" from _InvQrtArts where ") + where + order + QStringLiteral(" limit 1"),
              params);
  if (!q.HasRow())
    return false;
  take(q);
  return true;
}

// The series and number stored are the parsed ones that the condition matched, so the query does
// not select them again.
bool TInvQrtArtSelectParams::FindBySeriesNum(const QString& text) {
  int series = 0, num = 0;
  ParseSeriesNum(text, series, num);
  return findRow(QStringLiteral("iqart_Key, iqart_Date, iqart_Desc"),
                 QStringLiteral("(iqart_Date >= ?) and (iqart_Date <= ?) and (iqart_Series = ?) and (iqart_Num = ?)"),
                 {qpDate(FYStart), qpDate(FYEnd), qpInt(series), qpInt(num)}, QString(),
                 [&](TReqQuery& q) { SetCurrent(q.Int(0), series, num, q.Date(1), q.Text(2)); });
}

// LastInDate chooses which end of the day is taken: of sheets 1/5 and 1/6 on one date, it gives
// 1/6 when set and 1/5 otherwise.
bool TInvQrtArtSelectParams::FindByDate(TDateTime date) {
  return findRow(QStringLiteral("iqart_Key, iqart_Series, iqart_Num, iqart_Desc"), QStringLiteral("(iqart_Date = ?)"),
                 {qpDate(date)}, qsOrder(LastInDate, false),
                 [&](TReqQuery& q) { SetCurrent(q.Int(0), q.Int(1), q.Int(2), date, q.Text(3)); });
}

// Compares date, then series, then number. From series 1, number 5, the next sheet is on a later
// date, or on the same date with a higher series, or in series 1 with a number above 5. Going back
// reverses both the comparisons and the order, so the single row returned is the nearest one. The
// values must follow the placeholders' order, which is why the date appears three times.
bool TInvQrtArtSelectParams::FindNeighbour(bool next) {
  if (Key < 1)
    return false;
  const QString s = next ? QStringLiteral(">") : QStringLiteral("<");
  const TQueryParam at = qpDate(ArtDate);
  return findRow(QStringLiteral("iqart_Key, iqart_Series, iqart_Num, iqart_Date, iqart_Desc"),
                 QStringLiteral("(iqart_Date >= ?) and (iqart_Date <= ?) and ((iqart_Date %1 ?) or ((iqart_Date = ?) "
                                "and (iqart_Series %1 ?)) or ((iqart_Date = ?) and (iqart_Series = ?) and (iqart_Num "
                                "%1 ?)))")
                     .arg(s),
                 {qpDate(FYStart), qpDate(FYEnd), at, at, qpInt(Series), at, qpInt(Series), qpInt(Num)},
                 qsOrder(!next, true),
                 [&](TReqQuery& q) { SetCurrent(q.Int(0), q.Int(1), q.Int(2), q.Date(3), q.Text(4)); });
}

// One lambda serves both ends by flipping the order. The second query runs only when the first
// found a sheet; in an empty year last is left as it was passed in.
bool TInvQrtArtSelectParams::GetRange(TRangeEnd& first, TRangeEnd& last) {
  const auto end = [&](bool descending, TRangeEnd& e) {
    e = {};
    return findRow(QStringLiteral("iqart_Series, iqart_Num, iqart_Date"),
                   QStringLiteral("(iqart_Date >= ?) and (iqart_Date <= ?)"), {qpDate(FYStart), qpDate(FYEnd)},
                   qsOrder(descending, true), [&](TReqQuery& q) {
                     e.SeriesNum = FormatSeriesNum(q.Int(0), q.Int(1));
                     e.Date = q.Date(2);
                   });
  };
  const bool any = end(false, first);
  if (any)
    end(true, last);
  return any;
}

// ---- the dialog ----

TInvQrtArtSelectDlg::TInvQrtArtSelectDlg(TComponent* owner)
    : TInvSheetSelectDlg(owner, std::make_unique<TInvQrtArtSelectParams>(), kQsTexts) {}

TInvQrtArtSelectDlg::~TInvQrtArtSelectDlg() = default;

void TInvQrtArtSelectDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 520, 330);
  SetCaption(qsText(SInvQrtArtSelectCaption));
  PlaceRange(10);
  PlaceFiscalYear(60);
  lbl_ArtNum = PlaceCaptioned<TLabel>(this, this, "lbl_ArtNum", "شماره / سري مورد نظر", 330, 94, 180);
  edt_ArtNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_ArtNum", 170, 92, 150, 24);
  PlaceDateSearch(122);
  // The edits are registered by pointer, so they have to be placed before these calls.
  SetSeriesNumEdit(edt_ArtNum);
  AddSearchField(edt_ArtNum, [this] { return SearchBySeriesNum(); });
  AddSearchField(edt_ArtDate, [this] { return SearchByDate(); });
  AddEntryControl(lbl_ArtNum);
  PlaceDepts(60, 86, " انتخاب برگه از ");
  PlaceDescription(158);
  PlaceButtons(520, 330);
  SetActiveControl(edt_ArtNum);
}

bool SelectInvQrtArt(TInvQrtArtSelectParams& params) { return RunSheetSelect<TInvQrtArtSelectDlg>(params); }

TInvQrtArtCDSFrame* PickAndOpenInvQrtArt() {
  TInvQrtArtSelectParams p;
  p.ProposeLast = true;
  if (!SelectInvQrtArt(p))
    return nullptr;
  // OpenInvQrtArt gets -1 for all departments, whereas BrowseSheet passes 0 to BrowseInvQrtArt for
  // the same choice.
  return OpenInvQrtArt(p.Key, p.AllDepts ? -1 : p.Dept, 0, false);
}

// On a miss the message carries the trimmed text as typed, and the sheet chosen before stays
// chosen.
bool TInvQrtArtSelectDlg::SearchBySeriesNum() {
  const QString text = edt_ArtNum->GetText().trimmed();
  if (!Params().FindBySeriesNum(text))
    return Failed(qsText(SInvQrtArtSeriesNumMissing).arg(text));
  ShowFound();
  return true;
}

// The list starts from the typed series and number and the first day of the fiscal year. The
// choice changes only when the list is accepted.
bool TInvQrtArtSelectDlg::BrowseSheet() {
  TInvQrtArtSelectParams& p = Params();
  TInvQrtArtSelection sel;
  TInvVQParams::ParseSeriesNum(edt_ArtNum->GetText(), sel.Series, sel.Num);
  sel.Date = p.FYStart;
  if (!BrowseInvQrtArt(p.AllDepts ? 0 : p.Dept, sel))
    return false;
  p.SetCurrent(sel.Key, sel.Series, sel.Num, sel.Date, sel.Desc);
  return true;
}
