/*
 * Finds one request sheet by series and number, by date, by stepping or from a list, and keeps it
 * as the current choice in a TInvPreArtSelectParams. The searches share findRow, which adds the
 * kind, the department and a row limit to the condition it gets and hands the row to a callback.
 * The dialog stores no sheet itself: its edits call the finders and the result is shown from the
 * parameters. SetArtKind has to run before a search, because findRow filters by the kind key,
 * which starts at 0.
 */
#include "inventory/requests/ui/InvPreArtSelectDlg.h"

#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvPreArtSelectDlg, TInvSheetSelectDlg, CreatableFactory<TInvPreArtSelectDlg>(),
                   [](TClassBuilder<TInvPreArtSelectDlg>&) {})

namespace {

QString preSelText(const char* s) { return QString::fromUtf8(s); }

// For code that cannot go on without a session. The parameters' constructor asks AccCltApp()
// itself instead, so they can be created without one.
TAccCltApp& preSelApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session"));
  return *a;
}

// The texts are matched by position, so their order has to follow the members of TTexts.
constexpr TInvSheetSelectDlg::TTexts kPreSelTexts{SNoInvPreArtInFY,      SInvPreArtRangeText, SInvPreArtDateMissing,
                                                  SInvPreArtDateOutOfFY, SInvPreArtNoNext,    SInvPreArtNoPrev};

}  // namespace

// ---- the parameters ----

TInvPreArtSelectParams::TInvPreArtSelectParams() {
  // Without a session or settings AllDepts keeps the value it already had.
  if (TAccCltApp* a = AccCltApp())
    if (const TSettings* s = a->GetSettings())
      AllDepts = s->GetInvPreArtSelectAllDepts();
}

// The key, code and name change together and only after the row was found, so a kind that is gone
// leaves the former one in place. An unchanged key costs no query.
void TInvPreArtSelectParams::SetArtKind(int key) {
  if (key == artKindKey_)
    return;
  TReqQuery q(preSelApp(), QStringLiteral("ipak_Code, ipak_Name from _InvPreArtKinds where ipak_Key = ?"),
              {qpInt(key)});
  if (!q.HasRow())
    throw Exception(preSelText(SInvPreArtKindGone));
  artKindKey_ = key;
  ArtKindCode = q.Int(0);
  ArtKindName = q.Text(1);
}

// The kind goes through SetArtKind, which may query and throw, so it comes before anything else is
// copied. A source without a kind leaves the present one.
void TInvPreArtSelectParams::Assign(const TInvPreArtSelectParams& s) {
  if (s.artKindKey_ > 0)
    SetArtKind(s.artKindKey_);
  AssignSheet(s, true);
  StartAtLast = s.StartAtLast;
  InvPreArtKey = s.InvPreArtKey;
}

// Code 3 with the name X gives "(3)  X".
QString TInvPreArtSelectParams::GetArtKindCaption() const {
  return QStringLiteral("(%1)  %2").arg(ArtKindCode).arg(ArtKindName);
}

// The key and the position (date, series, number) must change together, because FindNeighbour
// steps from the position and not from the key.
void TInvPreArtSelectParams::SetCurrent(int key, int series, int num, TDateTime date, const QString& desc) {
  InvPreArtKey = key;
  Series = series;
  Num = num;
  ArtDate = date;
  ArtDesc = desc;
}

// The placeholders are matched by position, so conditions and values have to be added in the same
// order: kind, then the caller's, then the department.
bool TInvPreArtSelectParams::findRow(const QString& columns, const QString& extra,
                                     const std::vector<TQueryParam>& extraParams, const QString& order,
                                     const std::function<void(TReqQuery&)>& take) {
  QString where = QStringLiteral("(ipart_InvPreArtKindKey = ?)");
  TQueryParams params = {qpInt(artKindKey_)};
  if (!extra.isEmpty())
    AddAndCondition(where, extra);
  params.insert(params.end(), extraParams.begin(), extraParams.end());
  if (!AllDepts) {
    AddAndCondition(where, QStringLiteral("ipart_Dept = ?"));
    params.push_back(qpInt(Dept));
  }
  // The trailing row limit stands for "Top 1" on both backends.
  TReqQuery q(preSelApp(),
              columns + QStringLiteral(" from _InvPreArts where ") + where + order + QStringLiteral(" limit 1"),
              params);
  // Without a row `take` is not called, so a failed search leaves the current sheet unchanged.
  if (!q.HasRow())
    return false;
  take(q);
  return true;
}

// The year bounds are part of the condition, so a sheet with the same series and number in another
// year is not found.
bool TInvPreArtSelectParams::FindBySeriesNum(const QString& text) {
  int series = 0, num = 0;
  ParseSeriesNum(text, series, num);
  return findRow(QStringLiteral("ipart_Key, ipart_Date, ipart_Desc"),
                 QStringLiteral("(ipart_Date >= ?) and (ipart_Date <= ?) and (ipart_Series = ?) and (ipart_Num = ?)"),
                 {qpDate(FYStart), qpDate(FYEnd), qpInt(series), qpInt(num)}, QString(),
                 [&](TReqQuery& q) { SetCurrent(q.Int(0), series, num, q.Date(1), q.Text(2)); });
}

bool TInvPreArtSelectParams::FindByDate(TDateTime date) {
  // The direction applies to both columns. With series 1 number 4, series 1 number 5 and series 2
  // number 1 on one date, the plain order finds the first and LastInDate the last.
  const QString d = LastInDate ? QStringLiteral(" desc") : QString();
  return findRow(QStringLiteral("ipart_Key, ipart_Series, ipart_Num, ipart_Desc"), QStringLiteral("(ipart_Date = ?)"),
                 {qpDate(date)}, QStringLiteral(" order by ipart_Series%1, ipart_Num%1").arg(d),
                 [&](TReqQuery& q) { SetCurrent(q.Int(0), q.Int(1), q.Int(2), date, q.Text(3)); });
}

bool TInvPreArtSelectParams::FindNeighbour(bool next) {
  if (InvPreArtKey < 1)
    return false;
  // The sheets are compared as the triple date, series, number. From series 1 number 5, the next
  // one is a higher number in series 1 on that date, else a higher series on that date, else a
  // later date.
  const QString s = next ? QStringLiteral(">") : QStringLiteral("<");
  // Stepping back sorts descending, so the row limit takes the nearest earlier sheet and not the
  // first of the year.
  const QString d = next ? QString() : QStringLiteral(" desc");
  const TQueryParam at = qpDate(ArtDate);
  return findRow(QStringLiteral("ipart_Key, ipart_Series, ipart_Num, ipart_Date, ipart_Desc"),
                 QStringLiteral("(ipart_Date >= ?) and (ipart_Date <= ?) and ((ipart_Date %1 ?) or ((ipart_Date = ?) "
                                "and (ipart_Series %1 ?)) or ((ipart_Date = ?) and (ipart_Series = ?) and (ipart_Num "
                                "%1 ?)))")
                     .arg(s),
                 {qpDate(FYStart), qpDate(FYEnd), at, at, qpInt(Series), at, qpInt(Series), qpInt(Num)},
                 QStringLiteral(" order by ipart_Date%1, ipart_Series%1, ipart_Num%1").arg(d),
                 [&](TReqQuery& q) { SetCurrent(q.Int(0), q.Int(1), q.Int(2), q.Date(3), q.Text(4)); });
}

bool TInvPreArtSelectParams::GetRange(TRangeEnd& first, TRangeEnd& last) {
  const auto end = [&](bool descending, TRangeEnd& e) {
    // Cleared first, so an end without a row does not show values from an earlier call.
    e = {};
    const QString d = descending ? QStringLiteral(" desc") : QString();
    return findRow(QStringLiteral("ipart_Series, ipart_Num, ipart_Date"),
                   QStringLiteral("(ipart_Date >= ?) and (ipart_Date <= ?)"), {qpDate(FYStart), qpDate(FYEnd)},
                   QStringLiteral(" order by ipart_Date%1, ipart_Series%1, ipart_Num%1").arg(d), [&](TReqQuery& q) {
                     e.SeriesNum = FormatSeriesNum(q.Int(0), q.Int(1));
                     e.Date = q.Date(2);
                   });
  };
  // Both ends use the same condition, so the first query already tells whether the year has a
  // sheet.
  const bool any = end(false, first);
  end(true, last);
  return any;
}

// ---- the dialog ----

TInvPreArtSelectDlg::TInvPreArtSelectDlg(TComponent* owner)
    : TInvSheetSelectDlg(owner, std::make_unique<TInvPreArtSelectParams>(), kPreSelTexts) {}

TInvPreArtSelectDlg::~TInvPreArtSelectDlg() = default;

void TInvPreArtSelectDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 520, 350);
  SetCaption(preSelText(SInvPreArtSelectCaption));
  lbl_InvPreArtKindMsg = PlaceCaptioned<TLabel>(this, this, "lbl_InvPreArtKindMsg", "نوع برگه: ", 420, 10, 90);
  lbl_InvPreArtKind = PlaceControl<TLabel>(this, this, "lbl_InvPreArtKind", 10, 10, 400, 20);
  PlaceRange(36);
  PlaceFiscalYear(82);
  lbl_ArtNum = PlaceCaptioned<TLabel>(this, this, "lbl_ArtNum", "شماره / سري مورد نظر", 330, 116, 180);
  edt_ArtNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_ArtNum", 170, 114, 150, 24);
  PlaceDateSearch(144);
  // The edit must exist before it is registered for the series/number text and for its search.
  SetSeriesNumEdit(edt_ArtNum);
  AddSearchField(edt_ArtNum, [this] { return SearchBySeriesNum(); });
  AddSearchField(edt_ArtDate, [this] { return SearchByDate(); });
  AddEntryControl(lbl_ArtNum);
  PlaceDepts(82, 84);
  PlaceDescription(180);
  PlaceButtons(520, 350);
}

bool SelectInvPreArt(TInvPreArtSelectParams& params) { return RunSheetSelect<TInvPreArtSelectDlg>(params); }

void TInvPreArtSelectDlg::LoadFamily(TAccCltApp&) { lbl_InvPreArtKind->SetCaption(Params().GetArtKindCaption()); }

// The trimmed text serves both the search and the failure message. ShowFound comes after the
// search because the parameters hold the new sheet only then.
bool TInvPreArtSelectDlg::SearchBySeriesNum() {
  const QString text = edt_ArtNum->GetText().trimmed();
  if (!Params().FindBySeriesNum(text))
    return Failed(preSelText(SInvPreArtSeriesNumMissing).arg(text));
  ShowFound();
  return true;
}

bool TInvPreArtSelectDlg::BrowseSheet() {
  // Works on local copies starting from the typed series and number and the first day of the year.
  // PickInvPreArt fills them in, and they reach the parameters only after a choice, so a cancelled
  // list changes nothing.
  TInvPreArtSelectParams& p = Params();
  int series = 0, num = 0;
  TInvVQParams::ParseSeriesNum(edt_ArtNum->GetText(), series, num);
  TDateTime date = p.FYStart;
  int key = 0;
  QString desc;
  // Department 0 stands for all departments here.
  if (!PickInvPreArt(p.ArtKindKey(), p.AllDepts ? 0 : p.Dept, date, series, num, key, desc))
    return false;
  p.SetCurrent(key, series, num, date, desc);
  return true;
}
