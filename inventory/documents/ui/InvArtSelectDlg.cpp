#include "inventory/documents/ui/InvArtSelectDlg.h"

#include "client/AmountArith.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvArtSelectDlg, TForm, CreatableFactory<TInvArtSelectDlg>(),
                   [](TClassBuilder<TInvArtSelectDlg>& b) {
                     b.Method("cb_FYChange", &TInvArtSelectDlg::cb_FYChange);
                     b.Method("rb_DeptsClick", &TInvArtSelectDlg::rb_DeptsClick);
                     b.Method("cb_DeptsChange", &TInvArtSelectDlg::cb_DeptsChange);
                     b.Method("rb_StocksClick", &TInvArtSelectDlg::rb_StocksClick);
                     b.Method("cb_StocksChange", &TInvArtSelectDlg::cb_StocksChange);
                     b.Method("cb_DateSrchKindChange", &TInvArtSelectDlg::cb_DateSrchKindChange);
                     b.Method("btn_NextPrevClick", &TInvArtSelectDlg::btn_NextPrevClick);
                     b.Method("btn_DisplayArtClick", &TInvArtSelectDlg::btn_DisplayArtClick);
                     b.Method("FormCloseQuery", &TInvArtSelectDlg::FormCloseQuery);
                   })

namespace {

QString artSelText(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& artSelApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session"));
  return *a;
}

// The facilities that let the picker leave the user's department and the
// current fiscal year.
constexpr int kArtSelOtherDepts = 216;
constexpr int kArtSelOtherYears = 215;

const QString kArtSelHead = QStringLiteral(
    "art_Key, art_Num, art_NumInDept, iart_Series, iart_Num, art_Date, art_Desc, st_Code, iart_Key from nv_InvArts "
    "inner join _Stocks on st_Key = iart_StockKey where ");

}  // namespace

// ---- the parameters ----

TInvArtSelectParams::TInvArtSelectParams() {
  if (TAccCltApp* a = AccCltApp()) {
    if (const TSettings* s = a->GetSettings())
      AllDepts = s->GetInvArtSelectAllDepts();
    Dept = a->GetUserInf().Dept;
  }
}

void TInvArtSelectParams::SetArtKind(int key) {
  if (key == artKindKey_)
    return;
  TReqQuery q(artSelApp(),
              QStringLiteral("iak_Code, iak_Name, iak_NumberByStock, iak_Class from _InvArtKinds where iak_Key = ?"),
              {qpInt(key)});
  if (!q.HasRow())
    throw Exception(artSelText(SInvArtKindGone));
  artKindKey_ = key;
  ArtKindCode = q.Int(0);
  ArtKindName = q.Text(1);
  NumberByStock = q.Int(2) != 0;
  ArtKindClass = q.Int(3);
}

void TInvArtSelectParams::Assign(const TInvArtSelectParams& s) {
  Num = s.Num;
  Series = s.Series;
  ArtDate = s.ArtDate;
  ArtNum = s.ArtNum;
  ArtKey = s.ArtKey;
  InvArtKey = s.InvArtKey;
  StockCode = s.StockCode;
  ArtDesc = s.ArtDesc;
  LastInDate = s.LastInDate;
  if (s.artKindKey_ > 0)
    SetArtKind(s.artKindKey_);
  FixedFY = s.FixedFY;
  StartAtLast = s.StartAtLast;
  AllDepts = s.AllDepts;
  Dept = s.Dept;
  FixedDept = s.FixedDept;
  AllStocks = s.AllStocks;
  StockKey = s.StockKey;
  FixedStock = s.FixedStock;
}

QString TInvArtSelectParams::GetArtKindCaption() const {
  return QStringLiteral("(%1)  %2").arg(ArtKindCode).arg(ArtKindName);
}

void TInvArtSelectParams::SetFiscalYear(int index) {
  const TSysInf& inf = artSelApp().SysInf();
  FYStart = inf.GetFiscalYearStart(index);
  FYEnd = TDateTime(int(inf.NextFiscalYearStart(FYStart)) - 1);
}

void TInvArtSelectParams::SetCurrent(int invArtKey, int series, int num, TDateTime date, int stockCode, int artKey,
                                     int artNum, const QString& desc) {
  InvArtKey = invArtKey;
  Series = series;
  ArtDesc = desc;
  ArtDate = date;
  StockCode = stockCode;
  ArtKey = artKey;
  ArtNum = artNum;
  Num = num;
}

TInvArtSelectParams::TBrowseArgs TInvArtSelectParams::GetBrowseArgs(const QString& seriesNum) const {
  TBrowseArgs a;
  ParseSeriesNum(seriesNum, a.Series, a.Num);
  a.Dept = AllDepts ? 0 : Dept;
  a.Stock = AllStocks ? 0 : StockKey;
  a.Date = FYStart;
  return a;
}

bool TInvArtSelectParams::findRow(const QString& extra, const std::vector<TQueryParam>& extraParams, bool order,
                                  bool descending) {
  QString where = QStringLiteral("(iart_InvArtKindKey = ?) and (art_Date >= ?) and (art_Date <= ?)");
  TQueryParams params = {qpInt(artKindKey_), qpDate(FYStart), qpDate(FYEnd)};
  if (!AllDepts) {
    AddAndCondition(where, QStringLiteral("art_Dept = ?"));
    params.push_back(qpInt(Dept));
  }
  if (!AllStocks) {
    AddAndCondition(where, QStringLiteral("iart_StockKey = ?"));
    params.push_back(qpInt(StockKey));
  }
  if (!extra.isEmpty())
    AddAndCondition(where, extra);
  params.insert(params.end(), extraParams.begin(), extraParams.end());
  QString sql = kArtSelHead + where;
  if (order) {
    const QString d = descending ? QStringLiteral(" desc") : QString();
    sql += QStringLiteral(" order by art_Date%1, ").arg(d);
    if (NumberByStock)
      sql += QStringLiteral("st_Code%1, ").arg(d);
    sql += QStringLiteral("iart_Series%1, iart_Num%1").arg(d);
  }
  // The trailing row limit stands for "Top 1" on both backends.
  TReqQuery q(artSelApp(), sql + QStringLiteral(" limit 1"), params);
  if (!q.HasRow())
    return false;
  SetCurrent(q.Int(8), q.Int(3), q.Int(4), q.Date(5), q.Int(7), q.Int(0), q.Int(AllDepts ? 1 : 2), q.Text(6));
  return true;
}

bool TInvArtSelectParams::FindBySeriesNum(bool descending, const QString& text) {
  int series = 0, num = 0;
  ParseSeriesNum(text, series, num);
  return findRow(QStringLiteral("(iart_Series = ?) and (iart_Num = ?)"), {qpInt(series), qpInt(num)}, true,
                 descending || LastInDate);
}

bool TInvArtSelectParams::FindByDate(TDateTime date) {
  return findRow(QStringLiteral("art_Date = ?"), {qpDate(date)}, true, LastInDate);
}

bool TInvArtSelectParams::FindByArtNum(int num) {
  return findRow(AllDepts ? QStringLiteral("art_Num = ?") : QStringLiteral("art_NumInDept = ?"), {qpInt(num)}, false,
                 false);
}

bool TInvArtSelectParams::FindByKey(bool baseNum, int num) {
  return findRow(QStringLiteral("art_Key = ?"), {qpInt(baseNum ? BaseNumToArtKey(num) : num)}, false, false);
}

bool TInvArtSelectParams::FindNeighbour(bool next) {
  if (InvArtKey < 1)
    Abort();
  const QString s = next ? QStringLiteral(">") : QStringLiteral("<");
  const TQueryParam d = qpDate(ArtDate);
  if (!NumberByStock)
    return findRow(QStringLiteral("(art_Date %1 ?) or ((art_Date = ?) and (iart_Series %1 ?)) or ((art_Date = ?) and "
                                  "(iart_Series = ?) and (iart_Num %1 ?))")
                       .arg(s),
                   {d, d, qpInt(Series), d, qpInt(Series), qpInt(Num)}, true, !next);
  const TQueryParam st = qpInt(StockCode);
  return findRow(QStringLiteral("(art_Date %1 ?) or ((art_Date = ?) and (st_Code %1 ?)) or ((art_Date = ?) and "
                                "(st_Code = ?) and (iart_Series %1 ?)) or ((art_Date = ?) and (st_Code = ?) and "
                                "(iart_Series = ?) and (iart_Num %1 ?))")
                     .arg(s),
                 {d, d, st, d, st, qpInt(Series), d, st, qpInt(Series), qpInt(Num)}, true, !next);
}

bool TInvArtSelectParams::GetRange(TRangeEnd& first, TRangeEnd& last) {
  // The range reads leave the current sheet as it was.
  const int invArtKey = InvArtKey, series = Series, num = Num, stockCode = StockCode, artKey = ArtKey, artNum = ArtNum;
  const TDateTime date = ArtDate;
  const QString desc = ArtDesc;
  const auto end = [&](bool descending, TRangeEnd& e) {
    e = {};
    if (!findRow(QString(), {}, true, descending))
      return false;
    e.SeriesNum = GetSeriesNumText();
    e.Date = ArtDate;
    return true;
  };
  const bool any = end(false, first);
  end(true, last);
  SetCurrent(invArtKey, series, num, date, stockCode, artKey, artNum, desc);
  return any;
}

// ---- the dialog ----

TInvArtSelectDlg::TInvArtSelectDlg(TComponent* owner)
    : TForm(owner), params_(std::make_unique<TInvArtSelectParams>()) {}

TInvArtSelectDlg::~TInvArtSelectDlg() = default;

void TInvArtSelectDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 520, 430);
  SetCaption(artSelText(SInvArtSelectCaption));
  lbl_InvArtKindMsg = PlaceCaptioned<TLabel>(this, this, "lbl_InvArtKindMsg", "نوع برگه: ", 420, 10, 90);
  lbl_InvArtKind = PlaceControl<TLabel>(this, this, "lbl_InvArtKind", 10, 10, 400, 20);
  lbl_ArtRangeTitle = PlaceCaptioned<TLabel>(this, this, "lbl_ArtRangeTitle", "محدوده برگهها", 420, 36, 90);
  lbl_ArtRange = PlaceControl<TLabel>(this, this, "lbl_ArtRange", 10, 36, 400, 40);
  lbl_FY = PlaceCaptioned<TLabel>(this, this, "lbl_FY", "انتخاب برگه از سال مالي", 330, 84, 180);
  cb_FY = PlaceControl<TComboBox>(this, this, "cb_FY", 170, 82, 150, 24);
  cb_FY->OnChange = [this](TObject* s) { cb_FYChange(s); };
  auto row = [this](const char* label, const char* caption, int top) {
    return PlaceCaptioned<TLabel>(this, this, label, caption, 330, top + 2, 180);
  };
  lbl_ArtSeriesNum = row("lbl_ArtSeriesNum", "شماره / سري مورد نظر", 114);
  edt_ArtSeriesNum = PlaceControl<TZfdCodeEdit>(this, this, "edt_ArtSeriesNum", 170, 114, 150, 24);
  lbl_ArtNum = row("lbl_ArtNum", "شماره سند", 144);
  edt_ArtNum = PlaceControl<TZfdNumEdit>(this, this, "edt_ArtNum", 170, 144, 150, 24);
  lbl_ArtKey = row("lbl_ArtKey", "شماره مبنا", 174);
  edt_ArtKey = PlaceControl<TZfdNumEdit>(this, this, "edt_ArtKey", 170, 174, 150, 24);
  lbl_ArtKey_X = row("lbl_ArtKey_X", "شماره توالی", 204);
  edt_ArtKey_X = PlaceControl<TZfdNumEdit>(this, this, "edt_ArtKey_X", 170, 204, 150, 24);
  cb_DateSrchKind = PlaceControl<TComboBox>(this, this, "cb_DateSrchKind", 330, 234, 180, 24);
  cb_DateSrchKind->Items()->Add(artSelText("اولين برگه در تاريخ->"));
  cb_DateSrchKind->Items()->Add(artSelText("آخرين برگه در تاريخ->"));
  cb_DateSrchKind->SetItemIndex(0);
  cb_DateSrchKind->OnChange = [this](TObject* s) { cb_DateSrchKindChange(s); };
  edt_ArtDate = PlaceControl<TZfdDateEdit>(this, this, "edt_ArtDate", 170, 234, 150, 24);
  searchOnExit(edt_ArtSeriesNum, [this] { return SearchBySeriesNum(false); });
  searchOnExit(edt_ArtNum, [this] { return SearchByArtNum(); });
  searchOnExit(edt_ArtKey, [this] { return SearchByBaseNum(); });
  searchOnExit(edt_ArtKey_X, [this] { return SearchBySeqNum(); });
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
  gb_Stock = PlaceControl<TGroupBox>(this, this, "gb_Stock", 10, 172, 150, 84);
  rb_AllStocks = PlaceCaptioned<TRadioButton>(this, gb_Stock, "rb_AllStocks", "تمام انبارها", 8, 18, 134);
  rb_SingleStock = PlaceCaptioned<TRadioButton>(this, gb_Stock, "rb_SingleStock", "فقط انبار", 8, 38, 134);
  cb_Stocks = PlaceControl<TComboBox>(this, gb_Stock, "cb_Stocks", 8, 58, 134, 22);
  rb_AllStocks->OnClick = rb_SingleStock->OnClick = [this](TObject* s) { rb_StocksClick(s); };
  cb_Stocks->OnChange = [this](TObject* s) { cb_StocksChange(s); };
  gb_ArtDesc = PlaceControl<TGroupBox>(this, this, "gb_ArtDesc", 10, 266, 500, 100);
  gb_ArtDesc->SetCaption(artSelText(" شرح عمومي برگه "));
  lbl_ArtDesc = PlaceControl<TLabel>(this, gb_ArtDesc, "lbl_ArtDesc", 8, 20, 484, 72);
  lbl_ArtDesc->SetWordWrap(true);
  AddOkCancel(this, 520, 430, btn_OK, btn_Cancel);
  auto button = [this](const char* name, const char* caption, int left) {
    auto* b = MakeControl<TBitBtn>(this, this, QString::fromLatin1(name));
    b->SetBounds(left, 392, 90, 28);
    b->SetCaption(artSelText(caption));
    return b;
  };
  btn_Prev = button("btn_Prev", "&قبلي", 210);
  btn_Next = button("btn_Next", "&بعدي", 110);
  btn_DisplayArt = button("btn_DisplayArt", "&ملاحظه برگه", 10);
  btn_Prev->OnClick = btn_Next->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
  btn_DisplayArt->OnClick = [this](TObject* s) { btn_DisplayArtClick(s); };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void SheetSearchOnExit(TForm* dlg, TZfdBaseEdit* edit, TControl* cancel, const std::function<bool()>& search) {
  edit->OnExit = [dlg, edit, cancel, search](TObject*) {
    if (!edit->isModified() || dlg->ActiveControl() == cancel)
      return;
    edit->setModified(false);
    if (!search())
      edit->SetFocus();
  };
}

bool SheetRunPendingSearches(const std::vector<std::pair<TZfdBaseEdit*, std::function<bool()>>>& fields) {
  for (const auto& [edit, search] : fields)
    if (edit->isModified()) {
      edit->setModified(false);
      if (!search()) {
        edit->SetFocus();
        return false;
      }
    }
  return true;
}

void TInvArtSelectDlg::searchOnExit(TZfdBaseEdit* edit, const std::function<bool()>& search) {
  SheetSearchOnExit(this, edit, btn_Cancel, search);
}

bool TInvArtSelectDlg::SelectInvArt(TInvArtSelectParams& params) {
  return RunDialog<TInvArtSelectDlg>(
      [&](TInvArtSelectDlg* d) {
        d->Params().Assign(params);
        d->LoadParams();
      },
      [&](TInvArtSelectDlg* d) {
        d->Params().LastInDate = d->cb_DateSrchKind->ItemIndex() == 1;
        params.Assign(d->Params());
      });
}

void TInvArtSelectDlg::LoadParams() {
  TAccCltApp& app = artSelApp();
  TInvArtSelectParams& p = *params_;
  if (!app.HasRight(kArtSelOtherDepts)) {
    p.AllDepts = false;
    p.Dept = app.GetUserInf().Dept;
    p.FixedDept = true;
  }
  if (!app.HasRight(kArtSelOtherYears)) {
    p.ArtDate = app.SysInf().CurFYStart;
    p.FixedFY = true;
  }
  Loading = true;
  lbl_InvArtKind->SetCaption(p.GetArtKindCaption());
  app.FillFiscalYearCombo(cb_FY, p.ArtDate);
  cb_FY->SetEnabled(!p.FixedFY);
  lbl_FY->SetEnabled(!p.FixedFY);
  p.SetFiscalYear(cb_FY->ItemIndex());
  const bool allDepts = p.AllDepts;
  (allDepts ? rb_AllDepts : rb_SingleDept)->SetChecked(true);
  app.FillDeptCombo(cb_Depts, p.Dept);
  rb_AllDepts->SetEnabled(!p.FixedDept);
  rb_SingleDept->SetEnabled(!p.FixedDept);
  cb_Depts->SetEnabled(!p.FixedDept && !allDepts);
  const bool allStocks = p.AllStocks;
  (allStocks ? rb_AllStocks : rb_SingleStock)->SetChecked(true);
  RequireStocksDD().FillStockCombo(cb_Stocks, p.StockKey);
  rb_AllStocks->SetEnabled(!p.FixedStock);
  rb_SingleStock->SetEnabled(!p.FixedStock);
  cb_Stocks->SetEnabled(!p.FixedStock && !allStocks);
  edt_ArtDate->SetLatinDate(!app.SysInf().IsSolar);
  cb_DateSrchKind->SetItemIndex(p.LastInDate ? 1 : 0);
  const QString seriesNum = p.GetSeriesNumText();
  if (!seriesNum.isEmpty()) {
    edt_ArtSeriesNum->SetText(seriesNum);
    SearchBySeriesNum(false);
  }
  Loading = false;
  RefreshRange(seriesNum.isEmpty());
}

void TInvArtSelectDlg::RefreshRange(bool choose) {
  if (Loading)
    return;
  TInvArtSelectParams& p = *params_;
  TInvArtSelectParams::TRangeEnd first, last;
  NoSheets = !p.GetRange(first, last);
  const TSysInf& inf = artSelApp().SysInf();
  lbl_ArtRange->SetCaption(
      NoSheets ? artSelText(SNoInvArtInRange)
               : artSelText(SInvArtRangeText)
                     .arg(first.SeriesNum, inf.DateToText(first.Date), last.SeriesNum, inf.DateToText(last.Date)));
  if (choose) {
    if (NoSheets) {
      for (TEdit* e :
           {static_cast<TEdit*>(edt_ArtSeriesNum), static_cast<TEdit*>(edt_ArtNum), static_cast<TEdit*>(edt_ArtKey),
            static_cast<TEdit*>(edt_ArtKey_X), static_cast<TEdit*>(edt_ArtDate)})
        e->Clear();
      lbl_ArtDesc->SetCaption(QString());
    } else {
      const bool atLast = p.StartAtLast || cb_DateSrchKind->ItemIndex() == 1;
      edt_ArtSeriesNum->SetText(atLast ? last.SeriesNum : first.SeriesNum);
      SearchBySeriesNum(p.StartAtLast);
    }
  }
  enableEntries(!NoSheets);
}

void TInvArtSelectDlg::enableEntries(bool on) {
  for (TControl* c : std::initializer_list<TControl*>{edt_ArtSeriesNum, edt_ArtNum, edt_ArtKey, edt_ArtKey_X,
                                                      cb_DateSrchKind, edt_ArtDate, gb_ArtDesc, lbl_ArtDesc,
                                                      btn_DisplayArt, btn_Next, btn_Prev, btn_OK})
    c->SetEnabled(on);
}

void TInvArtSelectDlg::showFound() {
  const TInvArtSelectParams& p = *params_;
  edt_ArtSeriesNum->SetText(p.GetSeriesNumText());
  edt_ArtNum->SetAsInteger(p.ArtNum);
  edt_ArtKey->SetAsInteger(ArtKeyToBaseNum(p.ArtKey));
  edt_ArtKey_X->SetAsInteger(p.ArtKey);
  edt_ArtDate->SetDate(p.ArtDate);
  for (TEdit* e :
       {static_cast<TEdit*>(edt_ArtSeriesNum), static_cast<TEdit*>(edt_ArtNum), static_cast<TEdit*>(edt_ArtKey),
        static_cast<TEdit*>(edt_ArtKey_X), static_cast<TEdit*>(edt_ArtDate)})
    e->setModified(false);
  lbl_ArtDesc->SetCaption(p.ArtDesc);
  NotFound = false;
}

bool TInvArtSelectDlg::failed(const QString& message) {
  lbl_ArtDesc->SetCaption(message);
  ShowMessageDlg(message, mtError, MsgBtn(mbOK));
  NotFound = true;
  return false;
}

bool TInvArtSelectDlg::SearchBySeriesNum(bool descending) {
  const QString text = edt_ArtSeriesNum->GetText().trimmed();
  if (!params_->FindBySeriesNum(descending, text))
    return failed(artSelText(SInvArtSeriesNumMissing).arg(text));
  showFound();
  return true;
}

bool TInvArtSelectDlg::SearchByArtNum() {
  const int num = edt_ArtNum->GetAsInteger();
  if (!params_->FindByArtNum(num))
    return failed(artSelText(SInvArtArtNumMissing).arg(num));
  showFound();
  return true;
}

bool TInvArtSelectDlg::SearchByBaseNum() {
  const int num = edt_ArtKey->GetAsInteger();
  if (!params_->FindByKey(true, num))
    return failed(artSelText(SInvArtBaseNumMissing).arg(num));
  showFound();
  return true;
}

bool TInvArtSelectDlg::SearchBySeqNum() {
  const int num = edt_ArtKey_X->GetAsInteger();
  if (!params_->FindByKey(false, num))
    return failed(artSelText(SInvArtSeqNumMissing).arg(num));
  showFound();
  return true;
}

bool TInvArtSelectDlg::SearchByDate() {
  const TInvArtSelectParams& p = *params_;
  const TDateTime date = edt_ArtDate->GetDate();
  const TSysInf& inf = artSelApp().SysInf();
  // A date outside the year is refused before anything is read.
  if (date < p.FYStart || date > p.FYEnd) {
    ShowMessageDlg(artSelText(SInvArtDateOutOfFY).arg(inf.DateToText(p.FYStart), inf.DateToText(p.FYEnd)), mtError,
                   MsgBtn(mbOK));
    return false;
  }
  if (!params_->FindByDate(date))
    return failed(artSelText(SInvArtDateMissing).arg(inf.DateToText(date)));
  showFound();
  return true;
}

void TInvArtSelectDlg::CheckSelection() {
  if (NoSheets)
    throw Exception(artSelText(SNoInvArtInRange));
  if (NotFound)
    throw Exception(lbl_ArtDesc->Caption());
}

void TInvArtSelectDlg::cb_FYChange(TObject*) {
  params_->SetFiscalYear(cb_FY->ItemIndex());
  RefreshRange(true);
}

void TInvArtSelectDlg::rb_DeptsClick(TObject*) {
  TInvArtSelectParams& p = *params_;
  p.AllDepts = !rb_SingleDept->Checked();
  if (!p.AllDepts && cb_Depts->ItemIndex() >= 0)
    p.Dept = TInvVQParams::SelectedComboKey(cb_Depts);
  cb_Depts->SetEnabled(!p.AllDepts && !p.FixedDept);
  RefreshRange(true);
}

void TInvArtSelectDlg::cb_DeptsChange(TObject*) {
  if (cb_Depts->ItemIndex() >= 0)
    params_->Dept = TInvVQParams::SelectedComboKey(cb_Depts);
  RefreshRange(true);
}

void TInvArtSelectDlg::rb_StocksClick(TObject*) {
  TInvArtSelectParams& p = *params_;
  p.AllStocks = !rb_SingleStock->Checked();
  if (!p.AllStocks && cb_Stocks->ItemIndex() >= 0)
    p.StockKey = TInvVQParams::SelectedComboKey(cb_Stocks);
  cb_Stocks->SetEnabled(!p.AllStocks && !p.FixedStock);
  RefreshRange(true);
}

void TInvArtSelectDlg::cb_StocksChange(TObject*) {
  if (cb_Stocks->ItemIndex() >= 0)
    params_->StockKey = TInvVQParams::SelectedComboKey(cb_Stocks);
  RefreshRange(true);
}

void TInvArtSelectDlg::cb_DateSrchKindChange(TObject*) {
  params_->LastInDate = cb_DateSrchKind->ItemIndex() == 1;
  if (edt_ArtDate->GetDate() > 0)
    SearchByDate();
}

void TInvArtSelectDlg::btn_NextPrevClick(TObject* Sender) {
  const bool next = Sender == btn_Next;
  if (params_->FindNeighbour(next))
    showFound();
  else
    ShowMessageDlg(artSelText(next ? SInvArtNoNext : SInvArtNoPrev), mtError, MsgBtn(mbOK));
}

void TInvArtSelectDlg::btn_DisplayArtClick(TObject*) {
  if (NoSheets) {
    ShowMessageDlg(artSelText(SNoInvArtInRange), mtError, MsgBtn(mbOK));
    return;
  }
  TInvArtSelectParams& p = *params_;
  const TInvArtSelectParams::TBrowseArgs a = p.GetBrowseArgs(edt_ArtSeriesNum->GetText());
  TInvArtSelection sel;
  sel.Series = a.Series;
  sel.Num = a.Num;
  sel.Date = a.Date;
  if (!ShowInvArtForSelect(p.ArtKindClass, p.ArtKindKey(), a.Dept, a.Stock, sel))
    return;
  p.SetCurrent(sel.InvArtKey, sel.Series, sel.Num, sel.Date, sel.StockCode, sel.ArtKey, sel.ArtNum, sel.Desc);
  showFound();
}

void TInvArtSelectDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  if (!SheetRunPendingSearches({{edt_ArtSeriesNum, [this] { return SearchBySeriesNum(false); }},
                                {edt_ArtNum, [this] { return SearchByArtNum(); }},
                                {edt_ArtKey, [this] { return SearchByBaseNum(); }},
                                {edt_ArtKey_X, [this] { return SearchBySeqNum(); }},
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
