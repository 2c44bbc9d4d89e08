/*
 * Builds the conditions, order and currency columns of a report that shows a master with its
 * voucher lines, and reads those lines on screen a page at a time. The parameters object turns the
 * user's choices into the SQL texts of the master and line definitions. The frame then reads a
 * page, where it can through a condition that keeps only the earliest vouchers, and widens that
 * condition while the page comes back short. The after-open handler is the hinge: it judges
 * whether the page is complete, and only then has the running sums calculated, starting from the
 * sums of the lines before the page. Count and totals are read when first asked for and kept while
 * the same master is paged.
 */
#include "accounting/ledgers/ui/TransMDRep.h"

#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "accounting/ledgers/ui/VoucherConds_p.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"

#include <algorithm>
#include <cmath>

TTransMDRepParams::TTransMDRepParams(TDataDef* dataDef, TDataSetDef* linesDSD, bool showWait, int imageIndex,
                                     int formIndex)
    : TBaseTransMDRepParams(dataDef, linesDSD, showWait, imageIndex, formIndex) {
  CnvCurrList.Load();
}

TTransMDRepParams::~TTransMDRepParams() = default;

// The master's parameters are made on first use, and later calls return the same object.
TBaseMstParams& TTransMDRepParams::MasterParams() {
  if (!master_)
    master_ = CreateMasterParams();
  return *master_;
}

void TTransMDRepParams::AddDetailFilter(QString& where) { ArtParams().AddArtWhere(where); }

// A tree master steps within the departments chosen for the vouchers, so that choice is copied to
// it before the step.
void TTransMDRepParams::StepMaster(bool forward) {
  if (auto* tree = dynamic_cast<TMstTreeParams*>(&MasterParams())) {
    tree->AllDepts = ArtParams().AllDepts;
    tree->Dept = ArtParams().Dept;
  }
  MasterParams().StepMaster(forward);
}

void TTransMDRepParams::SetScreenMasterWhere(TDataSetDef* masterDef) {
  QString where;
  MasterParams().AddMasterWhere(where, false);
  masterDef->WhereClause = where;
}

// Joins the user's master filter with the master's own range; the screen's version has no filter
// and passes false where this one passes true.
void TTransMDRepParams::SetPrintMasterWhere(TDataSetDef* masterDef) {
  QString where = MstFilter()->AsWhereStr(masterDef, false);
  QString range;
  MasterParams().AddMasterWhere(range, true);
  TOrvaVQParams::AddAndCondition(where, range);
  masterDef->WhereClause = where;
}

// The user's sort comes first, and the master's own order is added to that text afterwards.
void TTransMDRepParams::SetPrintMasterOrderBy(TDataSetDef* masterDef) {
  QString order = MstSort()->AsOrderStr(masterDef, false, true);
  MasterParams().AddMasterOrder(order);
  masterDef->OrderByClause = order;
}

// Three conditions are joined: the user's line filter, the link to the master and the voucher
// choice. The level mask must be set before AddDetailWhere is called, since the link is built from
// the master's parameters.
void TTransMDRepParams::SetDetailWhere(TDataSetDef* linesDef) {
  QString where = DetFilter()->AsWhereStr(linesDef, false);
  if (auto* det = dynamic_cast<TMstDetParams*>(&MasterParams()))
    det->LevelMask = ArtParams().DetLevels;
  QString link;
  MasterParams().AddDetailWhere(link);
  TOrvaVQParams::AddAndCondition(where, link);
  QString filter;
  AddDetailFilter(filter);
  TOrvaVQParams::AddAndCondition(where, filter);
  linesDef->WhereClause = where;
}

// The base goes first, so the currency expressions set here are the ones that stay.
void TTransMDRepParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TBaseTransMDRepParams::SetDetailTableSQL(linesDef);
  setCurrencyColumns(linesDef);
}

// Writes a rate as plain decimal text to be put into SQL as a divisor. Zero, negative and
// not-a-number rates give an empty text, and so does one too small to keep a digit, so a caller
// that tests for empty never divides by zero.
QString TTransMDRepParams::RateText(double rate) {
  if (!(rate > 0))
    return QString();
  // Twenty decimals: a rate down to 1e-20 keeps a digit.
  QString text = QString::number(rate, 'f', 20);
  // The decimal point stops this trimming: 40000 loses its decimals and then the point, but not
  // its own zeros, and 0.25 stays 0.25.
  while (text.endsWith(QLatin1Char('0')))
    text.chop(1);
  if (text.endsWith(QLatin1Char('.')))
    text.chop(1);
  return text.toDouble() > 0 ? text : QString();
}

// Sets the SQL of the line's currency columns, skipping those the definition lacks. A line belongs
// to the debit side when tr_Deb - tr_Cre is zero or more.
void TTransMDRepParams::setCurrencyColumns(TDataSetDef* linesDef) {
  auto set = [linesDef](const char* field, const QString& sql) {
    if (TDDField* f = linesDef->FindField(QString::fromLatin1(field)))
      f->SQLExpr = sql;
  };
  TArtParams& a = ArtParams();
  // Unconverted, each line shows its own unit and amount. A debit line with an amount of 5 gives 5
  // and 0 in the two side columns, and 5 and -5 in the Pos columns; a null amount stays null in
  // all four.
  if (!a.CnvCurr) {
    set("tr_CnvCurr", QStringLiteral("tr_Curr"));
    set("tr_CurrDeb",
        QStringLiteral("(case when tr_CurrAmount is null then cast(null as money) when tr_Deb - tr_Cre >= 0 "
                       "then tr_CurrAmount else cast(0 as money) end)"));
    set("tr_CurrCre",
        QStringLiteral("(case when tr_CurrAmount is null then cast(null as money) when tr_Deb - tr_Cre < 0 "
                       "then tr_CurrAmount else cast(0 as money) end)"));
    set("tr_CurrDebPos",
        QStringLiteral("(case when tr_CurrAmount is null then cast(null as money) when tr_Deb - tr_Cre >= 0 "
                       "then tr_CurrAmount else - tr_CurrAmount end)"));
    set("tr_CurrCrePos",
        QStringLiteral("(case when tr_CurrAmount is null then cast(null as money) when tr_Deb - tr_Cre < 0 "
                       "then tr_CurrAmount else - tr_CurrAmount end)"));
    return;
  }
  const int unit = a.CnvCurrUnit;
  // The rate used is also stored in the voucher parameters, even when it is 0.
  a.CnvRate = CnvCurrList.GetRate(unit);
  const QString r = RateText(a.CnvRate);
  set("tr_CnvCurr", QString::number(unit));
  // Without a usable rate the user is told and the four amounts become null, so the report can
  // still be read and no expression divides by zero.
  if (r.isEmpty()) {
    TAccCltApp* app = AccCltApp();
    ShowMessageDlg(
        QString::fromUtf8(SNoCnvRate).replace(QLatin1String("%s"), app ? app->GetCurrUnitName(unit) : QString()),
        mtError, MsgBtn(mbOK));
    for (const char* f : {"tr_CurrDeb", "tr_CurrCre", "tr_CurrDebPos", "tr_CurrCrePos"})
      set(f, QStringLiteral("cast(null as money)"));
    return;
  }
  // A line already in the chosen unit keeps its own amount, and the others divide the
  // main-currency difference by the rate. At a rate of 4 a debit of 100 gives 25 and 0, and 25 and
  // -25 in the Pos columns. A null tr_Curr fails the comparison and so is divided too.
  const QString u = QString::number(unit);
  set("tr_CurrDeb",
      QStringLiteral("(case when tr_Deb - tr_Cre < 0 then cast(0 as money) when tr_Curr = %1 then tr_CurrAmount "
                     "else cast((tr_Deb - tr_Cre) / %2 as money) end)")
          .arg(u, r));
  set("tr_CurrCre",
      QStringLiteral("(case when tr_Deb - tr_Cre >= 0 then cast(0 as money) when tr_Curr = %1 then tr_CurrAmount "
                     "else cast((tr_Cre - tr_Deb) / %2 as money) end)")
          .arg(u, r));
  set("tr_CurrDebPos", QStringLiteral("(case when tr_Curr = %1 then (case when tr_Deb - tr_Cre >= 0 then tr_CurrAmount "
                                      "else - tr_CurrAmount end) else cast((tr_Deb - tr_Cre) / %2 as money) end)")
                           .arg(u, r));
  set("tr_CurrCrePos", QStringLiteral("(case when tr_Curr = %1 then (case when tr_Deb - tr_Cre < 0 then tr_CurrAmount "
                                      "else - tr_CurrAmount end) else cast((tr_Cre - tr_Deb) / %2 as money) end)")
                           .arg(u, r));
}

// The texts are made here and only handed out by GetVirtualValue, so this must run before they are
// asked for.
void TTransMDRepParams::PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef) {
  TBaseTransMDRepParams::PrepareCaptions(masterDef, linesDef);
  MasterParams().GetMstLevelText(MasterCaption);
  const TArtParams& a = ArtParams();
  TAccCltApp* app = AccCltApp();
  CurrNote = a.CnvCurr ? QString::fromUtf8(SCurrConverted)
                             .replace(QLatin1String("%s"), app ? app->GetCurrUnitName(a.CnvCurrUnit) : QString())
                       : QString::fromUtf8(SCurrNotConverted);
}

// The base answers first, and the two contents known here then replace its value.
void TTransMDRepParams::GetVirtualValue(int contentId, QVariant& value) const {
  TBaseTransMDRepParams::GetVirtualValue(contentId, value);
  if (contentId == tmcMasterCaption)
    value = MasterCaption;
  else if (contentId == tmcCurrNote)
    value = CurrNote;
}

void TTransMDRepParams::AssignParams(const TBaseTransMDRepParams& source) {
  TBaseTransMDRepParams::AssignParams(source);
  if (auto* s = dynamic_cast<const TTransMDRepParams*>(&source)) {
    // Tested directly because the source makes its master's parameters on demand: when it has none
    // yet, this object's are left as they are.
    if (s->master_)
      MasterParams().Assign(*s->master_);
    CnvCurrList.Assign(s->CnvCurrList);
  }
}

// ---- the report frame ----

Currency ServerSumAmount(const TField* f) {
  // A sum the dataset keeps as a whole number (raw units) is read as it is
  // kept: the report passes call this for every sum of every row.
  int64_t whole = 0;
  // A stored null counts as a zero sum, as does a missing field further down.
  bool null = false;
  if (f && f->ReadStoredWhole(whole, null))
    return null ? Currency() : Currency::fromRaw(whole);
  // The value is read once: each read builds the field's value afresh.
  const QVariant v = f ? f->Value() : QVariant();
  if (VarIsNull(v))
    return Currency();
  // These types already hold the amount itself. In the others the number is taken as raw
  // ten-thousandths, so 125000 means 12.5.
  const TFieldType t = f->DataType();
  if (t == TFieldType::ftCurrency || t == TFieldType::ftBCD || t == TFieldType::ftFMTBcd)
    return VarToCurr(v);
  bool ok = false;
  const qint64 n = v.toString().toLongLong(&ok);
  // Text that is not a whole number is read as a double and rounded to the nearest raw unit.
  return Currency::fromRaw(ok ? n : qint64(std::llround(v.toDouble())));
}

VIVUR_DEFINE_CLASS(TTransMDRepCDSFrame, TBaseTransMDRepCDSFrame, nullptr, [](TClassBuilder<TTransMDRepCDSFrame>& b) {
  b.Method("DynCDSAfterOpen", &TTransMDRepCDSFrame::DynCDSAfterOpen);
  b.Method("LinesCalcFields", &TTransMDRepCDSFrame::LinesCalcFields);
})

namespace {

// The ":name" parameters of a text outside its quoted literals.
QStringList paramNames(const QString& text) {
  // From "a = :Acc and b = ':x'" this collects only Acc. A doubled quote inside a literal flips
  // the flag twice, so the literal goes on.
  QStringList names;
  bool quoted = false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
      continue;
    }
    // A colon right after a letter, a digit or another colon starts no parameter, as in 12:30.
    if (quoted || c != QLatin1Char(':') ||
        (i > 0 && (text.at(i - 1).isLetterOrNumber() || text.at(i - 1) == QLatin1Char(':'))))
      continue;
    int j = i + 1;
    while (j < text.size() && (text.at(j).isLetterOrNumber() || text.at(j) == QLatin1Char('_')))
      ++j;
    if (j > i + 1 && !names.contains(text.mid(i + 1, j - i - 1), Qt::CaseInsensitive))
      names << text.mid(i + 1, j - i - 1);
    // The loop's own increment then lands on the character after the name, which may be a quote
    // that has to be seen.
    i = j - 1;
  }
  return names;
}

// Vouchers of the first window; past the largest a page is read unwindowed.
constexpr int kFirstWindow = 64;
constexpr int kLargestWindow = 16384;

}  // namespace

TTransMDRepCDSFrame::TTransMDRepCDSFrame(std::unique_ptr<TTransMDRepParams> params)
    : TBaseTransMDRepCDSFrame(std::move(params)) {}

TTransMDRepCDSFrame::~TTransMDRepCDSFrame() = default;

void TTransMDRepCDSFrame::AfterConstruction() {
  TBaseTransMDRepCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  DetSearchField = QStringLiteral("tr_Desc");
  // Each open of the dataset comes through this handler, which renews the totals and calculates
  // the lines.
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
}

void TTransMDRepCDSFrame::DoCreate() {
  TBaseTransMDRepCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetLinesDrag(true);
  // The line buttons go through the frame and not straight to the dataset, so that they can cross
  // from one page to the next.
  if (btn_DetNext)
    btn_DetNext->OnClick = [this](TObject*) { StepLine(true); };
  if (btn_DetPrev)
    btn_DetPrev->OnClick = [this](TObject*) { StepLine(false); };
  if (btn_DetLast)
    btn_DetLast->OnClick = [this](TObject*) { GotoLineEnd(true); };
  if (btn_DetFirst)
    btn_DetFirst->OnClick = [this](TObject*) { GotoLineEnd(false); };
}

void TTransMDRepCDSFrame::SetLinesDrag(bool on) {
  TZfdDBGrid* grid = GetDetGrid();
  // The old drag source is released before a new one is attached to the same grid; with `on`
  // false, or no grid, none remains.
  dragSource_.reset();
  if (grid && on)
    dragSource_ = std::make_unique<TOrvaDragDBGridObject>(101, grid, -1, this);
}

// Moves one line and turns the page at its edge: forward from the last line of page 2 of 5 opens
// page 3 on its first line, and back from there returns to the last line of page 2. At the
// report's own ends no page is turned.
void TTransMDRepCDSFrame::StepLine(bool forward) {
  TOrvaCDS* lines = LinesCDS();
  if (!lines || !lines->Active())
    return;
  const bool atEdge = forward ? lines->RecNo() >= lines->RecordCount() : lines->RecNo() <= 1;
  const int next = linesPage_ + (forward ? 1 : -1);
  if (!atEdge || next < 1 || next > LinesPageCount()) {
    forward ? lines->Next() : lines->Prior();
    return;
  }
  GotoLinesPage(next);
  // The lines dataset is asked for again, since the page change has read the data anew.
  if (TOrvaCDS* shown = LinesCDS())
    forward ? shown->First() : shown->Last();
}

void TTransMDRepCDSFrame::GotoLineEnd(bool last) {
  GotoLinesPage(last ? LinesPageCount() : 1);
  if (TOrvaCDS* lines = LinesCDS())
    last ? lines->Last() : lines->First();
}

void TTransMDRepCDSFrame::ApplyParams() {
  TBaseTransMDRepCDSFrame::ApplyParams();
  // A total order, so that a page and the sums before it agree on which
  // lines come first.
  QString order = linesDef()->OrderByClause;
  if (Paged)
    AddOrderByField(order, QStringLiteral("tr_Key"), false);
  linesDef()->OrderByClause = order;
  // New conditions make the old page number meaningless, so reading starts at page 1, and
  // setWindow must follow to put that into the definition.
  linesPage_ = 1;
  setWindow();
}

// Page 3 at 200 lines a page skips 400 and takes 200; an unpaged report sets both to 0.
void TTransMDRepCDSFrame::setWindow() {
  TDataSetDef* d = linesDef();
  d->TopRecCount = Paged ? LinesPageSize : 0;
  d->SkipRecCount = Paged ? (linesPage_ - 1) * LinesPageSize : 0;
}

int TTransMDRepCDSFrame::LinesPageCount() const {
  if (!Paged)
    return 1;
  const int count = LinesCount();
  // Rounds up: at 200 lines a page, 400 lines make 2 pages and 401 make 3. An empty master still
  // has one page.
  return LinesPageSize > 0 && count > 0 ? (count + LinesPageSize - 1) / LinesPageSize : 1;
}

// An out-of-range number is brought to the nearest page, and asking for the current page reads
// nothing.
void TTransMDRepCDSFrame::GotoLinesPage(int page) {
  page = std::clamp(page, 1, LinesPageCount());
  if (page == linesPage_)
    return;
  const int was = linesPage_;
  linesPage_ = page;
  setWindow();
  DynCDS->MarkXMLStale();
  // The same master: its totals stand.
  keepTotals_ = true;
  try {
    RefreshData(false);
  } catch (...) {
    keepTotals_ = false;
    // After a failed read the page number and the definition go back together, so that they still
    // describe the page shown before.
    linesPage_ = was;
    setWindow();
    DynCDS->MarkXMLStale();
    throw;
  }
  keepTotals_ = false;
}

int TTransMDRepCDSFrame::LinesCount() const {
  readTotalsOnce();
  return linesCount_;
}

Currency TTransMDRepCDSFrame::TotalDeb() const {
  readTotalsOnce();
  return totalDeb_;
}

Currency TTransMDRepCDSFrame::TotalCre() const {
  readTotalsOnce();
  return totalCre_;
}

// Reads the count and both sums in one query at the first request after they were dropped. A
// closed or empty dataset gives zeros without a query.
void TTransMDRepCDSFrame::readTotalsOnce() const {
  if (totalsRead_)
    return;
  linesCount_ = 0;
  totalDeb_ = totalCre_ = Currency();
  if (DynCDS && DynCDS->Active() && !DynCDS->IsEmpty())
    const_cast<TTransMDRepCDSFrame*>(this)->readTotals();
  // Set last, so that a query that fails is tried again at the next request.
  totalsRead_ = true;
}

// ---- the voucher window ----

bool TTransMDRepCDSFrame::windowFits() {
  // Decides whether a window of the earliest vouchers can stand in for the whole set. The
  // condition is cleared first and set again only on success, so a refusal leaves none behind.
  windowArtWhere_.clear();
  // The ledger order by date first (no order of the user's before it).
  const QString first = linesDef()->OrderByClause.section(QLatin1Char(','), 0, 0).trimmed();
  // The window is cut by voucher date, so its lines come first in the report only when the report
  // is ordered by date, ascending.
  if (first.compare(QLatin1String("art_Date"), Qt::CaseInsensitive) != 0)
    return false;
  // Voucher conditions every line read meets: the window's vouchers are the
  // first by date of those that can hold a line at all.
  QString arts;
  GetParams().ArtParams().AddPeriodWhere(arts);
  // The condition will run against the voucher table alone, so it may not read a column of the
  // lines.
  if (!ReadsVouchersOnly(arts))
    return false;
  QStringList implied, needed;
  AddConjuncts(baseWhere_, implied);
  AddConjuncts(arts, needed);
  // Each voucher term must also stand, in the same text, among the lines' conditions. If the lines
  // have A, B and C, the terms A and B fit, but A and D do not: a line failing D would belong to
  // the page and yet be missing from the window.
  for (const QString& term : needed)
    if (!implied.contains(term))
      return false;
  windowArtWhere_ = arts;
  return true;
}

// Puts the window of that many vouchers into the lines' condition. Zero, or a number past the
// largest window, puts back the plain condition.
void TTransMDRepCDSFrame::setVoucherWindow(int vouchers) {
  windowVouchers_ = 0;
  QString where = baseWhere_;
  if (vouchers > 0 && vouchers <= kLargestWindow) {
    // The first vouchers by date, and every other voucher of the last one's
    // date.
    const QString cond = windowArtWhere_.isEmpty() ? QString() : QStringLiteral(" where (%1)").arg(windowArtWhere_);
    // Whole dates are taken because lines of one date may be mixed by the rest of the order. Asked
    // for 3 vouchers dated 1, 2, 2, 2 and 5, the inner select ends at date 2 and the outer one
    // returns 4 keys.
    const QString sql =
        QStringLiteral(
            "select art_Key from _Arts%1%2 art_Date <= (select max(x.art_Date) from (select top %3 "
            "art_Date from _Arts%1 order by art_Date) x)")
            // One pass: a condition's own "%2" or "%1" is text.
            .arg(cond, cond.isEmpty() ? QStringLiteral(" where") : QStringLiteral(" and"), QString::number(vouchers));
    TClientDataSet keys;
    TParams none;
    DynCDS->ExecStaticSQL(sql, &keys, &none);
    QStringList list;
    for (keys.First(); !keys.Eof(); keys.Next())
      list << QString::number(keys.Fields()[0]->AsInteger());
    // Fewer vouchers than asked: the window would hold every line.
    if (list.size() >= vouchers) {
      windowVouchers_ = vouchers;
      const QString window = QStringLiteral("tr_EffArtKey in (%1)").arg(list.join(QStringLiteral(", ")));
      where = where.isEmpty() ? window : QStringLiteral("(%1) AND (%2)").arg(where, window);
    }
  }
  // The request is marked stale only when the condition really changed.
  if (linesDef()->WhereClause != where) {
    linesDef()->WhereClause = where;
    DynCDS->MarkXMLStale();
  }
  // Remembered so that unwindowedWhere can tell this text from a condition set by someone else
  // since.
  appliedWhere_ = where;
  windowApplied_ = windowVouchers_ > 0;
}

// Runs `read` until the page is complete. Each round sets a window, reads, and looks at what the
// after-open handler left in windowShortBy_; a short page widens the window, and a read without a
// window ends the loop in any case. Unpaged reports are read once, directly.
template <typename Read>
void TTransMDRepCDSFrame::readThroughWindow(Read read) {
  if (DesignInstance || !linesDef() || !Paged) {
    read(0);
    return;
  }
  baseWhere_ = unwindowedWhere();
  const bool windowable = windowFits();
  int vouchers = windowable ? kFirstWindow : 0;
  const bool keep = keepTotals_;
  for (int round = 0;; ++round) {
    setVoucherWindow(vouchers);
    // Reset before each read: -1 means the page was complete, while zero or more is the number of
    // lines the short page received.
    windowShortBy_ = -1;
    // Later rounds read the same master under the same conditions, so totals fetched in the first
    // round still hold.
    keepTotals_ = keep || round > 0;
    try {
      read(round);
    } catch (...) {
      keepTotals_ = keep;
      // The lines' own condition is put back before the error goes on, so no window is left in the
      // definition.
      setVoucherWindow(0);
      throw;
    }
    keepTotals_ = keep;
    if (windowShortBy_ < 0 || windowVouchers_ == 0) {
      // Any other read of the dataset reads every line.
      const int shown = windowVouchers_;
      setVoucherWindow(0);
      // Removing the window has just zeroed this number, so the size that served the read is put
      // back.
      windowVouchers_ = shown;
      return;
    }
    // Wide enough for the lines the page needs at the density seen.
    const int skip = (linesPage_ - 1) * LinesPageSize;
    // With 200 lines a page, 64 vouchers that gave page 1 only 50 lines make a factor of 6, so 384
    // are tried next. When the page got no line the density is unknown and the factor is 16, so 64
    // becomes 1024.
    const int seen = windowShortBy_ > 0 ? skip + windowShortBy_ : 0;
    const int factor = seen > 0 ? std::max(4, int(std::ceil(1.5 * (skip + LinesPageSize) / seen))) : 16;
    // Dividing the limit shows beforehand whether the product would pass it; one more than the
    // limit then makes the next round read without a window.
    vouchers = windowVouchers_ > kLargestWindow / factor ? kLargestWindow + 1 : windowVouchers_ * factor;
  }
}

// While a window is in place this still gives the lines' full condition, which the master's count
// and totals need.
QString TTransMDRepCDSFrame::unwindowedWhere() const {
  // A where set since the last read is the lines' own.
  return linesDef()->WhereClause == appliedWhere_ ? baseWhere_ : linesDef()->WhereClause;
}

void TTransMDRepCDSFrame::OpenData() {
  readThroughWindow([this](int round) {
    // The first round opens the data; the dataset is open by the next one, so a wider window only
    // refreshes it.
    if (round == 0)
      TBaseTransMDRepCDSFrame::OpenData();
    else
      TBaseTransMDRepCDSFrame::RefreshData(false);
  });
}

void TTransMDRepCDSFrame::RefreshData(bool closeOnFail) {
  readThroughWindow([this, closeOnFail](int) { TBaseTransMDRepCDSFrame::RefreshData(closeOnFail); });
}

// Builds the FROM and WHERE shared by the sum queries and adds to `params` a value for each
// parameter named in them, taken from the master's current record. Names the master has no field
// for are left out.
QString TTransMDRepCDSFrame::linesFromWhere(const QString& where, TParams& params) {
  TDataSetDef* d = linesDef();
  QString sql = QLatin1Char(' ') + d->GetFromClause();
  if (!where.isEmpty())
    sql += QStringLiteral(" where (") + where + QLatin1Char(')');
  // The master's values the lines are linked by.
  for (const QString& name : paramNames(sql)) {
    const TField* f = DynCDS->FindField(name);
    if (!f)
      continue;
    params.CreateParam(f->DataType(), name).Value = f->Value();
  }
  return sql;
}

QString TTransMDRepCDSFrame::linesOrder() const {
  // The order's computed fields by their expressions: the sums read only
  // the table's columns.
  QStringList items;
  // With a field x computed as a + b, "art_Date, x desc" becomes "art_Date, (a + b) desc". The
  // order is split at commas, so no item may hold one of its own.
  for (const QString& raw : linesDef()->OrderByClause.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    QString item = raw.trimmed();
    const int space = item.indexOf(QLatin1Char(' '));
    const QString name = space < 0 ? item : item.left(space);
    const TDDField* f = linesDef()->FindField(name);
    if (f && !f->SQLExpr.isEmpty())
      item = QLatin1Char('(') + f->SQLExpr + QLatin1Char(')') + (space < 0 ? QString() : item.mid(space));
    items << item;
  }
  return items.join(QStringLiteral(", "));
}

void TTransMDRepCDSFrame::readTotals() {
  TParams params;
  // Uses the condition without the window, since the count is what shows whether a windowed page
  // ended too early.
  const QString sql = QStringLiteral("select count(*) as LineCount, sum(tr_Deb) as SumDeb, sum(tr_Cre) as SumCre") +
                      linesFromWhere(unwindowedWhere(), params);
  TClientDataSet sums;
  DynCDS->ExecStaticSQL(sql, &sums, &params, LedgerSumColumns());
  sums.First();
  linesCount_ = sums.Eof() ? 0 : sums.Fields()[0]->AsInteger();
  totalDeb_ = sums.Eof() ? Currency() : DeclaredSum(sums.FindField(LedgerSumColumns()[0]));
  totalCre_ = sums.Eof() ? Currency() : DeclaredSum(sums.FindField(LedgerSumColumns()[1]));
}

// Sums the lines that precede the page, so that its running sums carry on from them: page 3 at 200
// lines a page needs the first 400. Page 1 asks for nothing and keeps zeros.
void TTransMDRepCDSFrame::readSumsBefore(int lines, Currency& deb, Currency& cre) {
  deb = cre = Currency();
  if (lines <= 0)
    return;
  TParams params;
  // The condition, window included, and the order are those of the page itself. The window holds
  // the earliest lines, so its first rows are also the master's first rows.
  const QString sql = QStringLiteral(
                          "select sum(x.tr_Deb) as SumDeb, sum(x.tr_Cre) as SumCre from (select "
                          "top %1 tr_Deb, tr_Cre")
                          .arg(lines) +
                      linesFromWhere(linesDef()->WhereClause, params) + QStringLiteral(" order by ") + linesOrder() +
                      QStringLiteral(") x");
  TClientDataSet sums;
  DynCDS->ExecStaticSQL(sql, &sums, &params, LedgerSumColumns());
  sums.First();
  if (sums.Eof())
    return;
  deb = DeclaredSum(sums.FindField(LedgerSumColumns()[0]));
  cre = DeclaredSum(sums.FindField(LedgerSumColumns()[1]));
}

void TTransMDRepCDSFrame::DynCDSAfterOpen(TDataSet*) {
  TOrvaCDS* lines = LinesCDS();
  if (lines) {
    // A full page is a page, not a cut list.
    lines->NoTopRecWarning = true;
    // A handler set by someone else is left in place.
    if (!lines->OnCalcFields)
      lines->OnCalcFields = [this](TDataSet* ds) { LinesCalcFields(ds); };
  }
  // Totals go with the old data unless the same master is being paged or its window widened.
  if (!keepTotals_)
    totalsRead_ = false;
  if (DynCDS->IsEmpty() || !lines)
    return;
  // A window that ends before the page does is widened and the page read
  // again; the master's count tells a short window from the master's end.
  const int skip = Paged ? (linesPage_ - 1) * LinesPageSize : 0;
  // On page 2 at 200 lines a page, 150 lines read out of 500 mean a short window, because 500 is
  // more than 350; out of 350 they are simply the master's end. The count comes last in the test,
  // so a full page does not ask for it here.
  if (windowApplied_ && lines->RecordCount() < LinesPageSize && LinesCount() > skip + lines->RecordCount()) {
    // Leaving here skips the calculation, because readThroughWindow will read these lines again.
    windowShortBy_ = lines->RecordCount();
    return;
  }
  CalcLines(lines, skip);
}

// The start sums must be in the calculator before Calculate, which begins each master's running
// sums from them. They are read for the record the master stands on.
void TTransMDRepCDSFrame::CalcLines(TOrvaCDS* lines, int linesBefore) {
  TAccCltApp* app = AccCltApp();
  TTransMDCalcer calc(DynCDS.get(), lines, WaitForm, &GetParams().CnvCurrList, app ? app->GetMainCurrFracCount() : 0);
  readSumsBefore(linesBefore, calc.StartDeb, calc.StartCre);
  calc.Calculate();
}

void TTransMDRepCDSFrame::LinesCalcFields(TDataSet* DataSet) {
  TField* calc = DataSet->FindField(QStringLiteral("art_CalcNum"));
  const int num = CurrentArtNumOf(DataSet, GetParams().ArtParams());
  // Without a positive number the field is left unset.
  if (calc && num > 0)
    calc->SetAsInteger(num);
}
