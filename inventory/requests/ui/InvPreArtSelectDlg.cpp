#include "inventory/requests/ui/InvPreArtSelectDlg.h"

#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvPreArtSelectDlg, TForm, CreatableFactory<TInvPreArtSelectDlg>(),
                   [](TClassBuilder<TInvPreArtSelectDlg>& b) {
                     b.Method("cb_FYChange", &TInvPreArtSelectDlg::cb_FYChange);
                     b.Method("rb_DeptsClick", &TInvPreArtSelectDlg::rb_DeptsClick);
                     b.Method("cb_DeptsChange", &TInvPreArtSelectDlg::cb_DeptsChange);
                     b.Method("cb_DateSrchKindChange", &TInvPreArtSelectDlg::cb_DateSrchKindChange);
                     b.Method("btn_NextPrevClick", &TInvPreArtSelectDlg::btn_NextPrevClick);
                     b.Method("btn_DisplayArtClick", &TInvPreArtSelectDlg::btn_DisplayArtClick);
                     b.Method("FormCloseQuery", &TInvPreArtSelectDlg::FormCloseQuery);
                   })

namespace {

QString preSelText(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& preSelApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session"));
  return *a;
}

// The facilities that let the picker leave the user's department and the
// current fiscal year.
constexpr int kPreSelOtherDepts = 216;
constexpr int kPreSelOtherYears = 215;

}  // namespace

// ---- the parameters ----

TInvPreArtSelectParams::TInvPreArtSelectParams() {
  if (TAccCltApp* a = AccCltApp()) {
    if (const TSettings* s = a->GetSettings())
      AllDepts = s->GetInvPreArtSelectAllDepts();
    Dept = a->GetUserInf().Dept;
  }
}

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

void TInvPreArtSelectParams::Assign(const TInvPreArtSelectParams& s) {
  if (s.artKindKey_ > 0)
    SetArtKind(s.artKindKey_);
  StartAtLast = s.StartAtLast;
  FixedFY = s.FixedFY;
  InvPreArtKey = s.InvPreArtKey;
  Series = s.Series;
  Num = s.Num;
  ArtDate = s.ArtDate;
  ArtDesc = s.ArtDesc;
  LastInDate = s.LastInDate;
  FYStart = s.FYStart;
  FYEnd = s.FYEnd;
  AllDepts = s.AllDepts;
  FixedDept = s.FixedDept;
  Dept = s.Dept;
}

QString TInvPreArtSelectParams::GetArtKindCaption() const {
  return QStringLiteral("(%1)  %2").arg(ArtKindCode).arg(ArtKindName);
}

void TInvPreArtSelectParams::SetFiscalYear(int index) {
  const TSysInf& inf = preSelApp().SysInf();
  FYStart = inf.GetFiscalYearStart(index);
  FYEnd = TDateTime(int(inf.NextFiscalYearStart(FYStart)) - 1);
}

void TInvPreArtSelectParams::SetCurrent(int key, int series, int num, TDateTime date, const QString& desc) {
  InvPreArtKey = key;
  Series = series;
  Num = num;
  ArtDate = date;
  ArtDesc = desc;
}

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
  if (!q.HasRow())
    return false;
  take(q);
  return true;
}

bool TInvPreArtSelectParams::FindBySeriesNum(const QString& text) {
  int series = 0, num = 0;
  ParseSeriesNum(text, series, num);
  return findRow(QStringLiteral("ipart_Key, ipart_Date, ipart_Desc"),
                 QStringLiteral("(ipart_Date >= ?) and (ipart_Date <= ?) and (ipart_Series = ?) and (ipart_Num = ?)"),
                 {qpDate(FYStart), qpDate(FYEnd), qpInt(series), qpInt(num)}, QString(),
                 [&](TReqQuery& q) { SetCurrent(q.Int(0), series, num, q.Date(1), q.Text(2)); });
}

bool TInvPreArtSelectParams::FindByDate(TDateTime date) {
  const QString d = LastInDate ? QStringLiteral(" desc") : QString();
  return findRow(QStringLiteral("ipart_Key, ipart_Series, ipart_Num, ipart_Desc"), QStringLiteral("(ipart_Date = ?)"),
                 {qpDate(date)}, QStringLiteral(" order by ipart_Series%1, ipart_Num%1").arg(d),
                 [&](TReqQuery& q) { SetCurrent(q.Int(0), q.Int(1), q.Int(2), date, q.Text(3)); });
}

bool TInvPreArtSelectParams::FindNeighbour(bool next) {
  if (InvPreArtKey < 1)
    return false;
  const QString s = next ? QStringLiteral(">") : QStringLiteral("<");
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
    e = {};
    const QString d = descending ? QStringLiteral(" desc") : QString();
    return findRow(QStringLiteral("ipart_Series, ipart_Num, ipart_Date"),
                   QStringLiteral("(ipart_Date >= ?) and (ipart_Date <= ?)"), {qpDate(FYStart), qpDate(FYEnd)},
                   QStringLiteral(" order by ipart_Date%1, ipart_Series%1, ipart_Num%1").arg(d), [&](TReqQuery& q) {
                     e.SeriesNum = FormatSeriesNum(q.Int(0), q.Int(1));
                     e.Date = q.Date(2);
                   });
  };
  const bool any = end(false, first);
  end(true, last);
  return any;
}

// ---- the dialog ----

TInvPreArtSelectDlg::TInvPreArtSelectDlg(TComponent* owner)
    : TForm(owner), params_(std::make_unique<TInvPreArtSelectParams>()) {}

TInvPreArtSelectDlg::~TInvPreArtSelectDlg() = default;

void TInvPreArtSelectDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 520, 350);
  SetCaption(preSelText(SInvPreArtSelectCaption));
  lbl_InvPreArtKindMsg = PlaceCaptioned<TLabel>(this, this, "lbl_InvPreArtKindMsg", "نوع برگه: ", 420, 10, 90);
  lbl_InvPreArtKind = PlaceControl<TLabel>(this, this, "lbl_InvPreArtKind", 10, 10, 400, 20);
  lbl_ArtRangeTitle = PlaceCaptioned<TLabel>(this, this, "lbl_ArtRangeTitle", "محدوده برگهها", 420, 36, 90);
  lbl_ArtRange = PlaceControl<TLabel>(this, this, "lbl_ArtRange", 10, 36, 400, 40);
  lbl_FY = PlaceCaptioned<TLabel>(this, this, "lbl_FY", "انتخاب برگه از سال مالي", 330, 84, 180);
  cb_FY = PlaceControl<TComboBox>(this, this, "cb_FY", 170, 82, 150, 24);
  cb_FY->OnChange = [this](TObject* s) { cb_FYChange(s); };
  lbl_ArtNum = PlaceCaptioned<TLabel>(this, this, "lbl_ArtNum", "شماره / سري مورد نظر", 330, 116, 180);
  edt_ArtNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_ArtNum", 170, 114, 150, 24);
  cb_DateSrchKind = PlaceControl<TComboBox>(this, this, "cb_DateSrchKind", 330, 144, 180, 24);
  cb_DateSrchKind->Items()->Add(preSelText("اولين برگه در تاريخ->"));
  cb_DateSrchKind->Items()->Add(preSelText("آخرين برگه در تاريخ->"));
  cb_DateSrchKind->SetItemIndex(0);
  cb_DateSrchKind->OnChange = [this](TObject* s) { cb_DateSrchKindChange(s); };
  edt_ArtDate = PlaceControl<TZfdDateEdit>(this, this, "edt_ArtDate", 170, 144, 150, 24);
  searchOnExit(edt_ArtNum, [this] { return SearchBySeriesNum(); });
  searchOnExit(edt_ArtDate, [this] { return SearchByDate(); });
  // After the calendar's choice: leaving the field searches the date.
  if (auto* calendar = edt_ArtDate->CalenderBtn())
    calendar->OnClick = [this](TObject*) {
      edt_ArtDate->SetFocus();
      edt_ArtDate->setModified(true);
    };
  gb_Dept = PlaceControl<TGroupBox>(this, this, "gb_Dept", 10, 82, 150, 84);
  rb_AllDepts = PlaceCaptioned<TRadioButton>(this, gb_Dept, "rb_AllDepts", "تمام بخشها", 8, 18, 134);
  rb_SingleDept = PlaceCaptioned<TRadioButton>(this, gb_Dept, "rb_SingleDept", "فقط بخش", 8, 38, 134);
  cb_Depts = PlaceControl<TComboBox>(this, gb_Dept, "cb_Depts", 8, 58, 134, 22);
  rb_AllDepts->OnClick = rb_SingleDept->OnClick = [this](TObject* s) { rb_DeptsClick(s); };
  cb_Depts->OnChange = [this](TObject* s) { cb_DeptsChange(s); };
  gb_ArtDesc = PlaceControl<TGroupBox>(this, this, "gb_ArtDesc", 10, 180, 500, 100);
  gb_ArtDesc->SetCaption(preSelText(" شرح عمومي برگه "));
  lbl_ArtDesc = PlaceControl<TLabel>(this, gb_ArtDesc, "lbl_ArtDesc", 8, 20, 484, 72);
  lbl_ArtDesc->SetWordWrap(true);
  AddOkCancel(this, 520, 350, btn_OK, btn_Cancel);
  auto button = [this](const char* name, const char* caption, int left) {
    auto* b = MakeControl<TBitBtn>(this, this, QString::fromLatin1(name));
    b->SetBounds(left, 312, 90, 28);
    b->SetCaption(preSelText(caption));
    return b;
  };
  btn_Prev = button("btn_Prev", "&قبلي", 210);
  btn_Next = button("btn_Next", "&بعدي", 110);
  btn_DisplayArt = button("btn_DisplayArt", "&ملاحظه برگه", 10);
  btn_Prev->OnClick = btn_Next->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
  btn_DisplayArt->OnClick = [this](TObject* s) { btn_DisplayArtClick(s); };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TInvPreArtSelectDlg::searchOnExit(TZfdBaseEdit* edit, const std::function<bool()>& search) {
  SheetSearchOnExit(this, edit, btn_Cancel, search);
}

bool SelectInvPreArt(TInvPreArtSelectParams& params) {
  return RunDialog<TInvPreArtSelectDlg>(
      [&](TInvPreArtSelectDlg* d) {
        d->Params().Assign(params);
        d->LoadParams();
      },
      [&](TInvPreArtSelectDlg* d) {
        d->Params().LastInDate = d->cb_DateSrchKind->ItemIndex() == 1;
        params.Assign(d->Params());
      });
}

void TInvPreArtSelectDlg::LoadParams() {
  TAccCltApp& app = preSelApp();
  TInvPreArtSelectParams& p = *params_;
  if (!app.HasRight(kPreSelOtherDepts)) {
    p.AllDepts = false;
    p.Dept = app.GetUserInf().Dept;
    p.FixedDept = true;
  }
  if (!app.HasRight(kPreSelOtherYears)) {
    p.ArtDate = app.SysInf().CurFYStart;
    p.FixedFY = true;
  }
  Loading = true;
  lbl_InvPreArtKind->SetCaption(p.GetArtKindCaption());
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

void TInvPreArtSelectDlg::RefreshRange(bool choose) {
  if (Loading)
    return;
  TInvPreArtSelectParams& p = *params_;
  TInvPreArtSelectParams::TRangeEnd first, last;
  NoSheets = !p.GetRange(first, last);
  const TSysInf& inf = preSelApp().SysInf();
  lbl_ArtRange->SetCaption(
      NoSheets ? preSelText(SNoInvPreArtInFY)
               : preSelText(SInvPreArtRangeText)
                     .arg(first.SeriesNum, inf.DateToText(first.Date), last.SeriesNum, inf.DateToText(last.Date)));
  if (choose) {
    if (NoSheets) {
      edt_ArtNum->Clear();
      edt_ArtDate->Clear();
      lbl_ArtDesc->SetCaption(QString());
      p.SetCurrent(0, 0, 0, 0, QString());
    } else {
      const bool atLast = p.StartAtLast || cb_DateSrchKind->ItemIndex() == 1;
      edt_ArtNum->SetText(atLast ? last.SeriesNum : first.SeriesNum);
      SearchBySeriesNum();
    }
  }
  enableEntries(!NoSheets);
}

void TInvPreArtSelectDlg::enableEntries(bool on) {
  for (TControl* c : std::initializer_list<TControl*>{lbl_ArtNum, edt_ArtNum, cb_DateSrchKind, edt_ArtDate, gb_ArtDesc,
                                                      btn_DisplayArt, btn_Next, btn_Prev, btn_OK})
    c->SetEnabled(on);
}

void TInvPreArtSelectDlg::showFound() {
  const TInvPreArtSelectParams& p = *params_;
  edt_ArtNum->SetText(p.GetSeriesNumText());
  edt_ArtDate->SetDate(p.ArtDate);
  edt_ArtNum->setModified(false);
  edt_ArtDate->setModified(false);
  lbl_ArtDesc->SetCaption(p.ArtDesc);
  NotFound = false;
}

bool TInvPreArtSelectDlg::failed(const QString& message) {
  lbl_ArtDesc->SetCaption(message);
  ShowMessageDlg(message, mtError, MsgBtn(mbOK));
  NotFound = true;
  return false;
}

bool TInvPreArtSelectDlg::SearchBySeriesNum() {
  const QString text = edt_ArtNum->GetText().trimmed();
  if (!params_->FindBySeriesNum(text))
    return failed(preSelText(SInvPreArtSeriesNumMissing).arg(text));
  showFound();
  return true;
}

bool TInvPreArtSelectDlg::SearchByDate() {
  const TInvPreArtSelectParams& p = *params_;
  const TDateTime date = edt_ArtDate->GetDate();
  const TSysInf& inf = preSelApp().SysInf();
  // A date outside the year is refused before anything is read.
  if (date < p.FYStart || date > p.FYEnd) {
    ShowMessageDlg(preSelText(SInvPreArtDateOutOfFY).arg(inf.DateToText(p.FYStart), inf.DateToText(p.FYEnd)), mtError,
                   MsgBtn(mbOK));
    NotFound = true;
    return false;
  }
  if (!params_->FindByDate(date))
    return failed(preSelText(SInvPreArtDateMissing).arg(inf.DateToText(date)));
  showFound();
  return true;
}

void TInvPreArtSelectDlg::CheckSelection() {
  if (NoSheets)
    throw Exception(preSelText(SNoInvPreArtInFY));
  if (NotFound)
    throw Exception(lbl_ArtDesc->Caption());
}

void TInvPreArtSelectDlg::cb_FYChange(TObject*) {
  params_->SetFiscalYear(cb_FY->ItemIndex());
  RefreshRange(true);
}

void TInvPreArtSelectDlg::rb_DeptsClick(TObject*) {
  TInvPreArtSelectParams& p = *params_;
  p.AllDepts = !rb_SingleDept->Checked();
  if (!p.AllDepts && cb_Depts->ItemIndex() >= 0)
    p.Dept = TInvVQParams::SelectedComboKey(cb_Depts);
  cb_Depts->SetEnabled(!p.AllDepts && !p.FixedDept);
  RefreshRange(true);
}

void TInvPreArtSelectDlg::cb_DeptsChange(TObject*) {
  if (cb_Depts->ItemIndex() >= 0)
    params_->Dept = TInvVQParams::SelectedComboKey(cb_Depts);
  RefreshRange(true);
}

void TInvPreArtSelectDlg::cb_DateSrchKindChange(TObject*) {
  params_->LastInDate = cb_DateSrchKind->ItemIndex() == 1;
  if (edt_ArtDate->GetDate() > 0)
    SearchByDate();
}

void TInvPreArtSelectDlg::btn_NextPrevClick(TObject* Sender) {
  const bool next = Sender == btn_Next;
  if (params_->InvPreArtKey < 1)
    return;
  if (params_->FindNeighbour(next))
    showFound();
  else
    ShowMessageDlg(preSelText(next ? SInvPreArtNoNext : SInvPreArtNoPrev), mtError, MsgBtn(mbOK));
}

void TInvPreArtSelectDlg::btn_DisplayArtClick(TObject*) {
  if (NoSheets) {
    ShowMessageDlg(preSelText(SNoInvPreArtInFY), mtError, MsgBtn(mbOK));
    return;
  }
  TInvPreArtSelectParams& p = *params_;
  int series = 0, num = 0;
  TInvVQParams::ParseSeriesNum(edt_ArtNum->GetText(), series, num);
  TDateTime date = p.FYStart;
  int key = 0;
  QString desc;
  if (!PickInvPreArt(p.ArtKindKey(), p.AllDepts ? 0 : p.Dept, date, series, num, key, desc))
    return;
  p.SetCurrent(key, series, num, date, desc);
  showFound();
}

void TInvPreArtSelectDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  if (!SheetRunPendingSearches({{edt_ArtNum, [this] { return SearchBySeriesNum(); }},
                                {edt_ArtDate, [this] { return SearchByDate(); }}})) {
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
