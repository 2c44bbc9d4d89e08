#include "inventory/tempreceipts/ui/InvQrtArtSelectDlg.h"

#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvQrtArtSelectDlg, TForm, CreatableFactory<TInvQrtArtSelectDlg>(),
                   [](TClassBuilder<TInvQrtArtSelectDlg>& b) {
                     b.Method("cb_FYChange", &TInvQrtArtSelectDlg::cb_FYChange);
                     b.Method("rb_DeptsClick", &TInvQrtArtSelectDlg::rb_DeptsClick);
                     b.Method("cb_DeptsChange", &TInvQrtArtSelectDlg::cb_DeptsChange);
                     b.Method("cb_DateSrchKindChange", &TInvQrtArtSelectDlg::cb_DateSrchKindChange);
                     b.Method("btn_NextPrevClick", &TInvQrtArtSelectDlg::btn_NextPrevClick);
                     b.Method("btn_DisplayArtClick", &TInvQrtArtSelectDlg::btn_DisplayArtClick);
                     b.Method("FormCloseQuery", &TInvQrtArtSelectDlg::FormCloseQuery);
                   })

namespace {

QString qsText(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& qsApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session"));
  return *a;
}

// The facilities that let the picker leave the user's department and the
// current fiscal year.
constexpr int kQsOtherDepts = 216;
constexpr int kQsOtherYears = 215;

QString qsOrder(bool descending, bool withDate) {
  const QString d = descending ? QStringLiteral(" desc") : QString();
  return withDate ? QStringLiteral(" order by iqart_Date%1, iqart_Series%1, iqart_Num%1").arg(d)
                  : QStringLiteral(" order by iqart_Series%1, iqart_Num%1").arg(d);
}

}  // namespace

// ---- the parameters ----

TInvQrtArtSelectParams::TInvQrtArtSelectParams() {
  if (TAccCltApp* a = AccCltApp()) {
    if (const TSettings* s = a->GetSettings())
      AllDepts = s->GetInvQrtArtSelectAllDepts();
    Dept = a->GetUserInf().Dept;
  }
}

void TInvQrtArtSelectParams::Assign(const TInvQrtArtSelectParams& s) {
  Key = s.Key;
  Series = s.Series;
  Num = s.Num;
  ArtDate = s.ArtDate;
  ArtDesc = s.ArtDesc;
  LastInDate = s.LastInDate;
  ProposeLast = s.ProposeLast;
  FixedFY = s.FixedFY;
  AllDepts = s.AllDepts;
  Dept = s.Dept;
  FixedDept = s.FixedDept;
  FYStart = s.FYStart;
  FYEnd = s.FYEnd;
}

void TInvQrtArtSelectParams::SetFiscalYear(int index) {
  const TSysInf& inf = qsApp().SysInf();
  FYStart = inf.GetFiscalYearStart(index);
  FYEnd = TDateTime(int(inf.NextFiscalYearStart(FYStart)) - 1);
}

void TInvQrtArtSelectParams::SetCurrent(int key, int series, int num, TDateTime date, const QString& desc) {
  Key = key;
  Series = series;
  Num = num;
  ArtDate = date;
  ArtDesc = desc;
}

bool TInvQrtArtSelectParams::findRow(const QString& columns, const QString& condition,
                                     const std::vector<TQueryParam>& conditionParams, const QString& order,
                                     const std::function<void(TReqQuery&)>& take) const {
  QString where = condition;
  TQueryParams params = conditionParams;
  if (!AllDepts) {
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

bool TInvQrtArtSelectParams::FindBySeriesNum(const QString& text) {
  int series = 0, num = 0;
  ParseSeriesNum(text, series, num);
  return findRow(QStringLiteral("iqart_Key, iqart_Date, iqart_Desc"),
                 QStringLiteral("(iqart_Date >= ?) and (iqart_Date <= ?) and (iqart_Series = ?) and (iqart_Num = ?)"),
                 {qpDate(FYStart), qpDate(FYEnd), qpInt(series), qpInt(num)}, QString(),
                 [&](TReqQuery& q) { SetCurrent(q.Int(0), series, num, q.Date(1), q.Text(2)); });
}

bool TInvQrtArtSelectParams::FindByDate(TDateTime date) {
  return findRow(QStringLiteral("iqart_Key, iqart_Series, iqart_Num, iqart_Desc"), QStringLiteral("(iqart_Date = ?)"),
                 {qpDate(date)}, qsOrder(LastInDate, false),
                 [&](TReqQuery& q) { SetCurrent(q.Int(0), q.Int(1), q.Int(2), date, q.Text(3)); });
}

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
    : TForm(owner), params_(std::make_unique<TInvQrtArtSelectParams>()) {}

TInvQrtArtSelectDlg::~TInvQrtArtSelectDlg() = default;

void TInvQrtArtSelectDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 520, 330);
  SetCaption(qsText(SInvQrtArtSelectCaption));
  lbl_ArtRangeTitle = PlaceCaptioned<TLabel>(this, this, "lbl_ArtRangeTitle", "محدوده برگهها", 420, 10, 90);
  lbl_ArtRange = PlaceControl<TLabel>(this, this, "lbl_ArtRange", 10, 10, 400, 40);
  lbl_FY = PlaceCaptioned<TLabel>(this, this, "lbl_FY", "انتخاب برگه از سال مالي", 330, 62, 180);
  cb_FY = PlaceControl<TComboBox>(this, this, "cb_FY", 170, 60, 150, 24);
  cb_FY->OnChange = [this](TObject* s) { cb_FYChange(s); };
  lbl_ArtNum = PlaceCaptioned<TLabel>(this, this, "lbl_ArtNum", "شماره / سري مورد نظر", 330, 94, 180);
  edt_ArtNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_ArtNum", 170, 92, 150, 24);
  cb_DateSrchKind = PlaceControl<TComboBox>(this, this, "cb_DateSrchKind", 330, 122, 180, 24);
  cb_DateSrchKind->Items()->Add(qsText(SInvQrtArtDateKindFirst));
  cb_DateSrchKind->Items()->Add(qsText(SInvQrtArtDateKindLast));
  cb_DateSrchKind->SetItemIndex(0);
  cb_DateSrchKind->OnChange = [this](TObject* s) { cb_DateSrchKindChange(s); };
  edt_ArtDate = PlaceControl<TZfdDateEdit>(this, this, "edt_ArtDate", 170, 122, 150, 24);
  // After the calendar's choice: leaving the field searches the date.
  if (auto* calendar = edt_ArtDate->CalenderBtn())
    calendar->OnClick = [this](TObject*) {
      edt_ArtDate->SetFocus();
      edt_ArtDate->setModified(true);
    };
  gb_Dept = PlaceControl<TGroupBox>(this, this, "gb_Dept", 10, 60, 150, 86);
  gb_Dept->SetCaption(qsText(" انتخاب برگه از "));
  rb_AllDepts = PlaceCaptioned<TRadioButton>(this, gb_Dept, "rb_AllDepts", "تمام بخشها", 8, 18, 134);
  rb_SingleDept = PlaceCaptioned<TRadioButton>(this, gb_Dept, "rb_SingleDept", "فقط بخش", 8, 38, 134);
  cb_Depts = PlaceControl<TComboBox>(this, gb_Dept, "cb_Depts", 8, 58, 134, 22);
  rb_AllDepts->OnClick = rb_SingleDept->OnClick = [this](TObject* s) { rb_DeptsClick(s); };
  cb_Depts->OnChange = [this](TObject* s) { cb_DeptsChange(s); };
  gb_ArtDesc = PlaceControl<TGroupBox>(this, this, "gb_ArtDesc", 10, 158, 500, 100);
  gb_ArtDesc->SetCaption(qsText(" شرح عمومي برگه "));
  lbl_ArtDesc = PlaceControl<TLabel>(this, gb_ArtDesc, "lbl_ArtDesc", 8, 20, 484, 72);
  lbl_ArtDesc->SetWordWrap(true);
  AddOkCancel(this, 520, 330, btn_OK, btn_Cancel);
  // Leaving an edited field towards the cancel button searches nothing.
  SheetSearchOnExit(this, edt_ArtNum, btn_Cancel, [this] { return SearchBySeriesNum(); });
  SheetSearchOnExit(this, edt_ArtDate, btn_Cancel, [this] { return SearchByDate(); });
  auto button = [this](const char* name, const char* caption, int left) {
    auto* b = MakeControl<TBitBtn>(this, this, QString::fromLatin1(name));
    b->SetBounds(left, 292, 90, 28);
    b->SetCaption(qsText(caption));
    return b;
  };
  btn_Prev = button("btn_Prev", "&قبلي", 210);
  btn_Next = button("btn_Next", "&بعدي", 110);
  btn_DisplayArt = button("btn_DisplayArt", "&ملاحظه برگه", 10);
  btn_Prev->OnClick = btn_Next->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
  btn_DisplayArt->OnClick = [this](TObject* s) { btn_DisplayArtClick(s); };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  SetActiveControl(edt_ArtNum);
}

bool SelectInvQrtArt(TInvQrtArtSelectParams& params) {
  return RunDialog<TInvQrtArtSelectDlg>(
      [&](TInvQrtArtSelectDlg* d) {
        d->Params().Assign(params);
        d->LoadParams();
      },
      [&](TInvQrtArtSelectDlg* d) {
        d->Params().LastInDate = d->cb_DateSrchKind->ItemIndex() == 1;
        params.Assign(d->Params());
      });
}

TInvQrtArtCDSFrame* PickAndOpenInvQrtArt() {
  TInvQrtArtSelectParams p;
  p.ProposeLast = true;
  if (!SelectInvQrtArt(p))
    return nullptr;
  return OpenInvQrtArt(p.Key, p.AllDepts ? -1 : p.Dept, 0, false);
}

void TInvQrtArtSelectDlg::LoadParams() {
  TAccCltApp& app = qsApp();
  TInvQrtArtSelectParams& p = *params_;
  if (!app.HasRight(kQsOtherDepts)) {
    p.AllDepts = false;
    p.Dept = app.GetUserInf().Dept;
    p.FixedDept = true;
  }
  if (!app.HasRight(kQsOtherYears)) {
    p.ArtDate = app.SysInf().CurFYStart;
    p.FixedFY = true;
  }
  Loading = true;
  app.FillFiscalYearCombo(cb_FY, p.ArtDate);
  cb_FY->SetEnabled(!p.FixedFY);
  lbl_FY->SetEnabled(!p.FixedFY);
  p.SetFiscalYear(cb_FY->ItemIndex());
  (p.AllDepts ? rb_AllDepts : rb_SingleDept)->SetChecked(true);
  app.FillDeptCombo(cb_Depts, p.Dept);
  rb_AllDepts->SetEnabled(!p.FixedDept);
  rb_SingleDept->SetEnabled(!p.FixedDept);
  cb_Depts->SetEnabled(!p.FixedDept && !p.AllDepts);
  edt_ArtDate->SetLatinDate(!app.SysInf().IsSolar);
  cb_DateSrchKind->SetItemIndex(p.LastInDate ? 1 : 0);
  const bool given = p.Series != 0 || p.Num != 0;
  if (given) {
    edt_ArtNum->SetText(p.GetSeriesNumText());
    SearchBySeriesNum();
  }
  Loading = false;
  RefreshRange(!given);
}

void TInvQrtArtSelectDlg::RefreshRange(bool propose) {
  if (Loading)
    return;
  TInvQrtArtSelectParams& p = *params_;
  TInvQrtArtSelectParams::TRangeEnd first, last;
  NoSheets = !p.GetRange(first, last);
  const TSysInf& inf = qsApp().SysInf();
  lbl_ArtRange->SetCaption(
      NoSheets ? qsText(SNoInvQrtArtInFY)
               : qsText(SInvQrtArtRangeText)
                     .arg(first.SeriesNum, inf.DateToText(first.Date), last.SeriesNum, inf.DateToText(last.Date)));
  if (propose) {
    if (NoSheets) {
      edt_ArtNum->Clear();
      edt_ArtDate->Clear();
      edt_ArtNum->setModified(false);
      edt_ArtDate->setModified(false);
      lbl_ArtDesc->SetCaption(QString());
      p.SetCurrent(0, 0, 0, 0, QString());
    } else {
      const bool atLast = p.ProposeLast || cb_DateSrchKind->ItemIndex() == 1;
      edt_ArtNum->SetText(atLast ? last.SeriesNum : first.SeriesNum);
      SearchBySeriesNum();
    }
  }
  enableEntries(!NoSheets);
}

void TInvQrtArtSelectDlg::enableEntries(bool on) {
  for (TControl* c : std::initializer_list<TControl*>{lbl_ArtNum, edt_ArtNum, cb_DateSrchKind, edt_ArtDate, gb_ArtDesc,
                                                      lbl_ArtDesc, btn_DisplayArt, btn_Next, btn_Prev, btn_OK})
    c->SetEnabled(on);
}

void TInvQrtArtSelectDlg::showFound() {
  const TInvQrtArtSelectParams& p = *params_;
  edt_ArtNum->SetText(p.GetSeriesNumText());
  edt_ArtDate->SetDate(p.ArtDate);
  edt_ArtNum->setModified(false);
  edt_ArtDate->setModified(false);
  lbl_ArtDesc->SetCaption(p.ArtDesc);
  NotFound = false;
}

bool TInvQrtArtSelectDlg::failed(const QString& message) {
  lbl_ArtDesc->SetCaption(message);
  ShowMessageDlg(message, mtError, MsgBtn(mbOK));
  NotFound = true;
  return false;
}

bool TInvQrtArtSelectDlg::SearchBySeriesNum() {
  const QString text = edt_ArtNum->GetText().trimmed();
  if (!params_->FindBySeriesNum(text))
    return failed(qsText(SInvQrtArtSeriesNumMissing).arg(text));
  showFound();
  return true;
}

bool TInvQrtArtSelectDlg::SearchByDate() {
  const TInvQrtArtSelectParams& p = *params_;
  const TDateTime date = edt_ArtDate->GetDate();
  const TSysInf& inf = qsApp().SysInf();
  // A date outside the year is refused before anything is read.
  if (date < p.FYStart || date > p.FYEnd)
    return failed(qsText(SInvQrtArtDateOutOfFY).arg(inf.DateToText(p.FYStart), inf.DateToText(p.FYEnd)));
  if (!params_->FindByDate(date))
    return failed(qsText(SInvQrtArtDateMissing).arg(inf.DateToText(date)));
  showFound();
  return true;
}

void TInvQrtArtSelectDlg::CheckSelection() {
  if (NoSheets)
    throw Exception(qsText(SNoInvQrtArtInFY));
  if (NotFound)
    throw Exception(lbl_ArtDesc->Caption());
}

void TInvQrtArtSelectDlg::cb_FYChange(TObject*) {
  if (Loading)
    return;
  params_->SetFiscalYear(cb_FY->ItemIndex());
  RefreshRange(true);
}

void TInvQrtArtSelectDlg::rb_DeptsClick(TObject*) {
  if (Loading)
    return;
  TInvQrtArtSelectParams& p = *params_;
  p.AllDepts = !rb_SingleDept->Checked();
  if (!p.AllDepts && cb_Depts->ItemIndex() >= 0)
    p.Dept = TInvVQParams::SelectedComboKey(cb_Depts);
  cb_Depts->SetEnabled(!p.AllDepts && !p.FixedDept);
  RefreshRange(true);
}

void TInvQrtArtSelectDlg::cb_DeptsChange(TObject*) {
  if (Loading)
    return;
  if (cb_Depts->ItemIndex() >= 0)
    params_->Dept = TInvVQParams::SelectedComboKey(cb_Depts);
  RefreshRange(true);
}

void TInvQrtArtSelectDlg::cb_DateSrchKindChange(TObject*) {
  params_->LastInDate = cb_DateSrchKind->ItemIndex() == 1;
  if (!Loading && edt_ArtDate->GetDate() > 0)
    SearchByDate();
}

void TInvQrtArtSelectDlg::btn_NextPrevClick(TObject* Sender) {
  const bool next = Sender == btn_Next;
  if (params_->Key < 1)
    return;
  if (params_->FindNeighbour(next))
    showFound();
  else
    ShowMessageDlg(qsText(next ? SInvQrtArtNoNextSheet : SInvQrtArtNoPrevSheet), mtError, MsgBtn(mbOK));
}

void TInvQrtArtSelectDlg::btn_DisplayArtClick(TObject*) {
  if (NoSheets) {
    ShowMessageDlg(qsText(SNoInvQrtArtInFY), mtError, MsgBtn(mbOK));
    return;
  }
  TInvQrtArtSelectParams& p = *params_;
  TInvQrtArtSelection sel;
  TInvVQParams::ParseSeriesNum(edt_ArtNum->GetText(), sel.Series, sel.Num);
  sel.Date = p.FYStart;
  if (!BrowseInvQrtArt(p.AllDepts ? 0 : p.Dept, sel))
    return;
  p.SetCurrent(sel.Key, sel.Series, sel.Num, sel.Date, sel.Desc);
  showFound();
}

void TInvQrtArtSelectDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  if (!SheetRunPendingSearches(
          {{edt_ArtNum, [this] { return SearchBySeriesNum(); }}, {edt_ArtDate, [this] { return SearchByDate(); }}})) {
    CanClose = false;
    return;
  }
  try {
    CheckSelection();
  } catch (const Exception& e) {
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}
