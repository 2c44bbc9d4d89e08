/*
 * Lets the user find one inventory sheet of a given kind by series and number, voucher number, key
 * or date, or pick it from a list. The parameter object holds the filter and the current sheet.
 * Its searches end in findRow, which runs one query limited to a single row and stores a hit
 * through SetCurrent. The dialog reads its edits, calls a search and then shows either the found
 * sheet or a message. Changing the stock choice alters the parameters and then refreshes the
 * range. The kind must be set first, since findRow filters by it.
 */
#include "inventory/documents/ui/InvArtSelectDlg.h"

#include "client/AmountArith.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvArtSelectDlg, TInvSheetSelectDlg, CreatableFactory<TInvArtSelectDlg>(),
                   [](TClassBuilder<TInvArtSelectDlg>& b) {
                     b.Method("rb_StocksClick", &TInvArtSelectDlg::rb_StocksClick);
                     b.Method("cb_StocksChange", &TInvArtSelectDlg::cb_StocksChange);
                   })

namespace {

QString artSelText(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& artSelApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session"));
  return *a;
}

constexpr TInvSheetSelectDlg::TTexts kArtSelTexts{SNoInvArtInRange,   SInvArtRangeText, SInvArtDateMissing,
                                                  SInvArtDateOutOfFY, SInvArtNoNext,    SInvArtNoPrev};

// findRow reads these columns by position, from 0 for art_Key to 8 for iart_Key, so a change in
// their order must be made there too. The join supplies st_Code, which sorting by stock needs.
const QString kArtSelHead = QStringLiteral(
    "art_Key, art_Num, art_NumInDept, iart_Series, iart_Num, art_Date, art_Desc, st_Code, iart_Key from nv_InvArts "
    "inner join _Stocks on st_Key = iart_StockKey where ");

}  // namespace

// ---- the parameters ----

TInvArtSelectParams::TInvArtSelectParams() {
  // Without an application or settings, AllDepts keeps its default.
  if (TAccCltApp* a = AccCltApp())
    if (const TSettings* s = a->GetSettings())
      AllDepts = s->GetInvArtSelectAllDepts();
}

void TInvArtSelectParams::SetArtKind(int key) {
  // The kind already held is not read again, so its code and name stay as first loaded.
  if (key == artKindKey_)
    return;
  TReqQuery q(artSelApp(),
              QStringLiteral("iak_Code, iak_Name, iak_NumberByStock, iak_Class from _InvArtKinds where iak_Key = ?"),
              {qpInt(key)});
  // Raised before any field is written, so a missing kind leaves the former one whole.
  if (!q.HasRow())
    throw Exception(artSelText(SInvArtKindGone));
  artKindKey_ = key;
  ArtKindCode = q.Int(0);
  ArtKindName = q.Text(1);
  NumberByStock = q.Int(2) != 0;
  ArtKindClass = q.Int(3);
}

void TInvArtSelectParams::Assign(const TInvArtSelectParams& s) {
  AssignSheet(s, false);
  ArtNum = s.ArtNum;
  ArtKey = s.ArtKey;
  InvArtKey = s.InvArtKey;
  StockCode = s.StockCode;
  // A source without a kind leaves this object's kind as it is. Otherwise SetArtKind reads the
  // kind from the server, unless it is the same one.
  if (s.artKindKey_ > 0)
    SetArtKind(s.artKindKey_);
  StartAtLast = s.StartAtLast;
  AllStocks = s.AllStocks;
  StockKey = s.StockKey;
  FixedStock = s.FixedStock;
}

QString TInvArtSelectParams::GetArtKindCaption() const {
  return QStringLiteral("(%1)  %2").arg(ArtKindCode).arg(ArtKindName);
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
  // Zero stands for all departments, and on the next line for all stocks. The date passed on is
  // the start of the fiscal year, not that of the current sheet.
  a.Dept = AllDepts ? 0 : Dept;
  a.Stock = AllStocks ? 0 : StockKey;
  a.Date = FYStart;
  return a;
}

// The shared query behind the searches. The kind and the fiscal year always apply, the department
// and stock only when one is chosen, then the caller's condition. Parameters must be pushed in the
// order of their question marks. When no row is found the current sheet stays as it was.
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
    // The direction goes on each column, since SQL applies desc to one column at a time.
    // Descending and numbered by stock, the order is art_Date desc, st_Code desc, iart_Series
    // desc, iart_Num desc.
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
  // The voucher number is art_Num when all departments are shown and art_NumInDept for a single
  // one, which matches what FindByArtNum searches by.
  SetCurrent(q.Int(8), q.Int(3), q.Int(4), q.Date(5), q.Int(7), q.Int(0), q.Int(AllDepts ? 1 : 2), q.Text(6));
  return true;
}

bool TInvArtSelectParams::FindBySeriesNum(bool descending, const QString& text) {
  int series = 0, num = 0;
  ParseSeriesNum(text, series, num);
  // Several sheets may share a series and number, for example in different stocks. The order
  // decides which one is taken: the last if either flag is set, otherwise the first.
  return findRow(QStringLiteral("(iart_Series = ?) and (iart_Num = ?)"), {qpInt(series), qpInt(num)}, true,
                 descending || LastInDate);
}

bool TInvArtSelectParams::FindByDate(TDateTime date) {
  // Of the sheets on that day, LastInDate chooses the last one in order, otherwise the first.
  return findRow(QStringLiteral("art_Date = ?"), {qpDate(date)}, true, LastInDate);
}

bool TInvArtSelectParams::FindByArtNum(int num) {
  return findRow(AllDepts ? QStringLiteral("art_Num = ?") : QStringLiteral("art_NumInDept = ?"), {qpInt(num)}, false,
                 false);
}

bool TInvArtSelectParams::FindByKey(bool baseNum, int num) {
  // The key alone is not enough for a hit: the sheet must also fit the kind, year, department and
  // stock filters that findRow adds.
  return findRow(QStringLiteral("art_Key = ?"), {qpInt(baseNum ? BaseNumToArtKey(num) : num)}, false, false);
}

bool TInvArtSelectParams::FindNeighbour(bool next) {
  // Without a current sheet there is no position to move from.
  if (InvArtKey < 1)
    Abort();
  const QString s = next ? QStringLiteral(">") : QStringLiteral("<");
  const TQueryParam d = qpDate(ArtDate);
  // Compares date, series and number from left to right. From series 2, number 9, the next sheet
  // may be series 3, number 1 of the same day, through the second branch. Sorting upwards for next
  // and downwards for previous makes the single row returned the nearest one.
  if (!NumberByStock)
    return findRow(QStringLiteral("(art_Date %1 ?) or ((art_Date = ?) and (iart_Series %1 ?)) or ((art_Date = ?) and "
                                  "(iart_Series = ?) and (iart_Num %1 ?))")
                       .arg(s),
                   {d, d, qpInt(Series), d, qpInt(Series), qpInt(Num)}, true, !next);
  // When sheets are numbered by stock, the stock code stands between date and series, as in
  // findRow's order. The two must agree, or the search would skip sheets.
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
    // Emptied first, so an end without a sheet does not keep its former values.
    e = {};
    if (!findRow(QString(), {}, true, descending))
      return false;
    e.SeriesNum = GetSeriesNumText();
    e.Date = ArtDate;
    return true;
  };
  const bool any = end(false, first);
  // The result is not needed: the conditions are the same as for the first end, and only the
  // direction differs.
  end(true, last);
  // Each hit above went through SetCurrent and replaced the current sheet, so the saved one is put
  // back.
  SetCurrent(invArtKey, series, num, date, stockCode, artKey, artNum, desc);
  return any;
}

// ---- the dialog ----

TInvArtSelectDlg::TInvArtSelectDlg(TComponent* owner)
    : TInvSheetSelectDlg(owner, std::make_unique<TInvArtSelectParams>(), kArtSelTexts) {}

TInvArtSelectDlg::~TInvArtSelectDlg() = default;

void TInvArtSelectDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 520, 430);
  SetCaption(artSelText(SInvArtSelectCaption));
  lbl_InvArtKindMsg = PlaceCaptioned<TLabel>(this, this, "lbl_InvArtKindMsg", "نوع برگه: ", 420, 10, 90);
  lbl_InvArtKind = PlaceControl<TLabel>(this, this, "lbl_InvArtKind", 10, 10, 400, 20);
  PlaceRange(36);
  PlaceFiscalYear(82);
  // Labels share one column and sit two pixels below the top of their edit.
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
  PlaceDateSearch(234);
  SetSeriesNumEdit(edt_ArtSeriesNum);
  // Each edit is tied to its own search. The series and number search passes false here, so
  // LastInDate alone decides its direction.
  AddSearchField(edt_ArtSeriesNum, [this] { return SearchBySeriesNum(false); });
  AddSearchField(edt_ArtNum, [this] { return SearchByArtNum(); });
  AddSearchField(edt_ArtKey, [this] { return SearchByBaseNum(); });
  AddSearchField(edt_ArtKey_X, [this] { return SearchBySeqNum(); });
  AddSearchField(edt_ArtDate, [this] { return SearchByDate(); });
  PlaceDepts(82, 84);
  gb_Stock = PlaceControl<TGroupBox>(this, this, "gb_Stock", 10, 172, 150, 84);
  rb_AllStocks = PlaceCaptioned<TRadioButton>(this, gb_Stock, "rb_AllStocks", "تمام انبارها", 8, 18, 134);
  rb_SingleStock = PlaceCaptioned<TRadioButton>(this, gb_Stock, "rb_SingleStock", "فقط انبار", 8, 38, 134);
  cb_Stocks = PlaceControl<TComboBox>(this, gb_Stock, "cb_Stocks", 8, 58, 134, 22);
  rb_AllStocks->OnClick = rb_SingleStock->OnClick = [this](TObject* s) { rb_StocksClick(s); };
  cb_Stocks->OnChange = [this](TObject* s) { cb_StocksChange(s); };
  PlaceDescription(266);
  PlaceButtons(520, 430);
}

bool TInvArtSelectDlg::SelectInvArt(TInvArtSelectParams& params) { return RunSheetSelect<TInvArtSelectDlg>(params); }

void TInvArtSelectDlg::LoadFamily(TAccCltApp&) {
  TInvArtSelectParams& p = Params();
  lbl_InvArtKind->SetCaption(p.GetArtKindCaption());
  (p.AllStocks ? rb_AllStocks : rb_SingleStock)->SetChecked(true);
  RequireStocksDD().FillStockCombo(cb_Stocks, p.StockKey);
  // A fixed stock locks the whole choice; otherwise the combo is open only while a single stock is
  // selected.
  rb_AllStocks->SetEnabled(!p.FixedStock);
  rb_SingleStock->SetEnabled(!p.FixedStock);
  cb_Stocks->SetEnabled(!p.FixedStock && !p.AllStocks);
}

void TInvArtSelectDlg::ShowFamily() {
  const TInvArtSelectParams& p = Params();
  edt_ArtNum->SetAsInteger(p.ArtNum);
  // The same key is shown in two forms: converted to the base number here, and as it is stored in
  // edt_ArtKey_X.
  edt_ArtKey->SetAsInteger(ArtKeyToBaseNum(p.ArtKey));
  edt_ArtKey_X->SetAsInteger(p.ArtKey);
}

bool TInvArtSelectDlg::SearchBySeriesNum(bool descending) {
  const QString text = edt_ArtSeriesNum->GetText().trimmed();
  // The text is trimmed once, so the message quotes exactly what was searched for.
  if (!Params().FindBySeriesNum(descending, text))
    return Failed(artSelText(SInvArtSeriesNumMissing).arg(text));
  ShowFound();
  return true;
}

bool TInvArtSelectDlg::SearchByArtNum() {
  const int num = edt_ArtNum->GetAsInteger();
  if (!Params().FindByArtNum(num))
    return Failed(artSelText(SInvArtArtNumMissing).arg(num));
  ShowFound();
  return true;
}

bool TInvArtSelectDlg::SearchByBaseNum() {
  const int num = edt_ArtKey->GetAsInteger();
  // The true flag makes FindByKey convert the base number back to a key, the reverse of what
  // ShowFamily does for this edit.
  if (!Params().FindByKey(true, num))
    return Failed(artSelText(SInvArtBaseNumMissing).arg(num));
  ShowFound();
  return true;
}

bool TInvArtSelectDlg::SearchBySeqNum() {
  const int num = edt_ArtKey_X->GetAsInteger();
  // The number typed here is already the stored key, so no conversion is asked for.
  if (!Params().FindByKey(false, num))
    return Failed(artSelText(SInvArtSeqNumMissing).arg(num));
  ShowFound();
  return true;
}

void TInvArtSelectDlg::rb_StocksClick(TObject*) {
  // While Loading is set, a change of the buttons must not write back to the parameters or refresh
  // the range.
  if (Loading)
    return;
  TInvArtSelectParams& p = Params();
  p.AllStocks = !rb_SingleStock->Checked();
  // With nothing selected in the combo the former StockKey stays in force.
  if (!p.AllStocks && cb_Stocks->ItemIndex() >= 0)
    p.StockKey = TInvVQParams::SelectedComboKey(cb_Stocks);
  cb_Stocks->SetEnabled(!p.AllStocks && !p.FixedStock);
  RefreshRange(true);
}

void TInvArtSelectDlg::cb_StocksChange(TObject*) {
  if (Loading)
    return;
  // An empty selection keeps the former stock, but the range is refreshed all the same.
  if (cb_Stocks->ItemIndex() >= 0)
    Params().StockKey = TInvVQParams::SelectedComboKey(cb_Stocks);
  RefreshRange(true);
}

bool TInvArtSelectDlg::BrowseSheet() {
  TInvArtSelectParams& p = Params();
  // The list opens at the series and number now typed in the edit, which need not be those of the
  // current sheet.
  const TInvArtSelectParams::TBrowseArgs a = p.GetBrowseArgs(edt_ArtSeriesNum->GetText());
  TInvArtSelection sel;
  sel.Series = a.Series;
  sel.Num = a.Num;
  sel.Date = a.Date;
  // When no sheet is chosen, the parameters keep their current sheet.
  if (!ShowInvArtForSelect(p.ArtKindClass, p.ArtKindKey(), a.Dept, a.Stock, sel))
    return false;
  p.SetCurrent(sel.InvArtKey, sel.Series, sel.Num, sel.Date, sel.StockCode, sel.ArtKey, sel.ArtNum, sel.Desc);
  return true;
}
