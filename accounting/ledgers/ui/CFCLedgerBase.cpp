/*
 * Computes the running values and summary rows of a due-date ledger on the client, after its lines
 * have been read. Opening the report's data calls DynCDSAfterOpen, whose calculator reads the
 * server sums, walks masters and lines and appends the summary rows; the display index is set
 * last. The parameters object gives the same range and voucher conditions to the lines statement
 * and to the sums, so their counts can be compared to detect a cut list. The index on the lines
 * has to be off while the calculator writes, and a master's sums are loaded before its running
 * totals, which start from them.
 */
#include "accounting/ledgers/ui/CFCLedgerBase.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/DueLedgerCalc_p.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// tr_LineKind leads, so kinds -2 and -1 sort above the lines in the range (0) and kind 1 below
// them, although the calculator appends all summary rows after the lines.
constexpr char kDisplayIndex[] = "tr_LineKind;tr_DueDate;art_Date;art_OwnerSW;art_Num;tr_Order";

}  // namespace

// ---- parameters ----

TCFCLedgerBaseParams::TCFCLedgerBaseParams(TDataDef* dataDef, TDataSetDef* linesDSD, int imageIndex, int formIndex)
    : TTransMDRepParams(dataDef, linesDSD, true, imageIndex, formIndex) {
  // Without an application object or its settings the three hides stay false, so they suppress no
  // summary row.
  if (TAccCltApp* a = AccCltApp(); a && a->GetSettings()) {
    const TSettings& s = *a->GetSettings();
    HideNoDue = s.CFCLedgerHideNoDue;
    HideOldDue = s.CFCLedgerHideOldDue;
    HideWillDue = s.CFCLedgerHideWillDue;
  }
  ArtParams().OpeningSpecial = true;
  ArtParams().Untotalize = true;
}

// Used for the lines in SetDetailWhere and for both kinds of sums statement; an override therefore
// changes the lines and the sums together, which the cut check relies on.
void TCFCLedgerBaseParams::ArtCondition(QString& where) { ArtParams().AddTransWhere(where); }

// A date of 0 leaves that end open, and both ends are inclusive. The null test matters when both
// are open: without it undated lines would count as in range and again in the no-due-date sums.
QString TCFCLedgerBaseParams::InRangeCondition() const {
  QString where = QStringLiteral("tr_DueDate is not null");
  if (StDueDate != 0)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("tr_DueDate >= %1").arg(TVivURParams::SqlDate(StDueDate)));
  if (EndDueDate != 0)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("tr_DueDate <= %1").arg(TVivURParams::SqlDate(EndDueDate)));
  return where;
}

// Replaces the definition's where clause instead of adding to it, so a condition set there earlier
// is lost.
void TCFCLedgerBaseParams::SetDetailWhere(TDataSetDef* linesDef) {
  QString where = InRangeCondition();
  QString link;
  MasterParams().AddDetailWhere(link);
  TOrvaVQParams::AddAndCondition(where, link);
  QString art;
  ArtCondition(art);
  TOrvaVQParams::AddAndCondition(where, art);
  linesDef->WhereClause = where;
}

// The range caption is built here and merely handed out by GetVirtualValue; AssignParams copies
// the dates but not the caption, so a copy has to prepare its own.
void TCFCLedgerBaseParams::PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef) {
  TTransMDRepParams::PrepareCaptions(masterDef, linesDef);
  DueRangeCaption = DueRangeCaptionOf(StDueDate, EndDueDate);
}

void TCFCLedgerBaseParams::GetVirtualValue(int contentId, QVariant& value) const {
  if (contentId == DueRangeContent)
    value = DueRangeCaption;
  else
    TTransMDRepParams::GetVirtualValue(contentId, value);
}

// A source of another parameters class passes on just the base part; the dates and hides here then
// keep their values.
void TCFCLedgerBaseParams::AssignParams(const TBaseTransMDRepParams& source) {
  TTransMDRepParams::AssignParams(source);
  if (auto* s = dynamic_cast<const TCFCLedgerBaseParams*>(&source)) {
    StDueDate = s->StDueDate;
    EndDueDate = s->EndDueDate;
    HideNoDue = s->HideNoDue;
    HideOldDue = s->HideOldDue;
    HideWillDue = s->HideWillDue;
  }
}

// Kind 0 is an ordinary line and leaves the filter as it was.
void TCFCLedgerBaseParams::AddDrillDownCondition(int lineKind, TFilterDef* filter) const {
  if (lineKind != dueInRange)
    AddDueDrillDownCondition(lineKind, filter, StDueDate, EndDueDate, 0, 0);
}

// ---- the calculator ----

TCFCLedgerBaseCalcer::TCFCLedgerBaseCalcer(TWaitForm* wait, TDataSet* lines, TDataSet* masters,
                                           TCFCLedgerBaseParams& params, TOrvaCDS* sums)
    : Wait(wait), Lines(lines), Masters(masters), Params(params), sums_(sums) {}

TCFCLedgerBaseCalcer::~TCFCLedgerBaseCalcer() = default;

QString TCFCLedgerBaseCalcer::LinesSource() const { return Params.ArtParams().GetTransesBySWSource(); }

// The fields taken with need are used later without a null test, so the lines definition must have
// them. Those taken with find are optional, and each is tested before it is written.
void TCFCLedgerBaseCalcer::BindFields() {
  auto need = [this](const char* name) { return Lines->FieldByName(QString::fromLatin1(name)); };
  auto find = [this](const char* name) { return Lines->FindField(QString::fromLatin1(name)); };
  fDeb_ = need("tr_Deb");
  fCre_ = need("tr_Cre");
  fLineKind_ = need("tr_LineKind");
  // The number copied to art_CalcNum is the voucher's own number when all departments are shown,
  // else its number within the department.
  fNum_ = need(Params.ArtParams().AllDepts ? "art_Num" : "art_NumInDept");
  fRepOrder_ = find("tr_RepOrder");
  fDesc_ = find("tr_Desc");
  if (!fDesc_)
    fDesc_ = find("art_Desc");
  fOtherDesc_ = find("tr_OtherDesc");
  if (!fOtherDesc_)
    fOtherDesc_ = find("art_OtherDesc");
  fAmount_ = find("tr_Amount");
  fAmountNeg_ = find("tr_AmountNeg");
  fRemDebPos_ = find("tr_RemDebPos");
  fRemCrePos_ = find("tr_RemCrePos");
  fCalcNum_ = find("art_CalcNum");
  // A calculated number is the dataset's own to compute.
  if (fCalcNum_ && fCalcNum_->Calculated())
    fCalcNum_ = nullptr;
  fFloatDeb_ = find("tr_FloatDeb");
  fFloatCre_ = find("tr_FloatCre");
}

// The index goes first: it is led by tr_LineKind, which the loop writes, so an edited row could
// change place under the cursor. Masters are then walked to count lines, to collect keys and to
// calculate, and each walk starts with its own First.
void TCFCLedgerBaseCalcer::Run() {
  if (auto* lc = dynamic_cast<TClientDataSet*>(Lines))
    lc->SetIndexFieldNames(QString());
  BindFields();
  dueledgers::TCalcScope scope(Masters, Lines);
  total_ = done_ = 0;
  cut_ = false;
  // The lines follow the current master, so the progress total is gathered master by master,
  // before any summary row exists.
  for (Masters->First(); !Masters->Eof(); Masters->Next())
    total_ += Lines->RecordCount();
  // A full run uses the sums it reads itself, so a map left by the caller is dropped here;
  // otherwise loadOpeningSums would prefer it.
  RunSums = nullptr;
  readSumsByKey();
  if (Wait)
    StartWaitCalc(Wait, SCalcFinalProcessing, total_);
  for (Masters->First(); !Masters->Eof(); Masters->Next())
    calcMaster();
  Masters->First();
  Lines->First();
}

// The column order is no due date, before, after, in range, each as debit and credit, then the
// count of lines in range. sumsAt reads by position, so both must change together.
QString TCFCLedgerBaseCalcer::sumColumns() const {
  // The categories and the range as conditional sums of one statement.
  int column = 0;
  // Raises the counter by two and names the pair after it: the first call goes from 0 to 2 and
  // yields s1 and s2. The three-argument arg fills all places in one pass, so the condition's text
  // is not searched for markers.
  auto pair = [&column](const QString& cond) {
    column += 2;
    return QStringLiteral("Sum(case when %1 then tr_Deb else 0 end) as s%2, Sum(case when %1 then tr_Cre else 0 end) as s%3")
        .arg(cond, QString::number(column - 1), QString::number(column));
  };
  const QString st = Params.StDueDate != 0 ? TVivURParams::SqlDate(Params.StDueDate) : QString();
  const QString end = Params.EndDueDate != 0 ? TVivURParams::SqlDate(Params.EndDueDate) : QString();
  const QString inRange = Params.InRangeCondition();
  // An open end has nothing beyond it. The condition 1 = 0 makes those sums zero while keeping the
  // columns in place.
  return pair(QStringLiteral("tr_DueDate is null")) + QStringLiteral(", ") +
         pair(st.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("tr_DueDate < %1").arg(st)) +
         QStringLiteral(", ") +
         pair(end.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("tr_DueDate > %1").arg(end)) +
         QStringLiteral(", ") + pair(inRange) +
         QStringLiteral(", Sum(case when %1 then 1 else 0 end) as s9 ").arg(inRange);
}

namespace {

// The eight amount sums of sumColumns(), declared to the server as money.
const QStringList& cfcSumAmountColumns() {
  // s9 stays out of the list because it is a count, not an amount.
  static const QStringList columns = [] {
    QStringList c;
    for (int i = 1; i <= 8; ++i)
      c << QStringLiteral("s%1").arg(i);
    return c;
  }();
  return columns;
}

}  // namespace

// The offset skips leading columns: it is 1 for the grouped statement, where mst_Key is field 0
// and the count field 9, and 0 for a single master, where the count is field 8.
TCFCLedgerBaseCalcer::TSums TCFCLedgerBaseCalcer::sumsAt(const TDataSet& row, int first) {
  TSums out;
  auto at = [&row, first](int i) { return DeclaredSum(row.Fields()[first + i]); };
  out.NoDueDeb = at(0);
  out.NoDueCre = at(1);
  out.OldDeb = at(2);
  out.OldCre = at(3);
  out.WillDeb = at(4);
  out.WillCre = at(5);
  out.InDeb = at(6);
  out.InCre = at(7);
  const TField* count = row.Fields()[first + 8];
  // Sum over no rows gives null, not 0, hence the test.
  out.InCount = count->IsNull() ? 0 : int(count->Value().toDouble());
  return out;
}

// The keys text goes inside "in (...)", so it may be a list of numbers or a one-column select. The
// where is added here, so the ledger's from part must not bring its own. Results are added to the
// map, which lets several batches fill it; a master without matching lines gets no entry.
void TCFCLedgerBaseCalcer::readGrouped(const QString& keysText, TSumsByKey& out) {
  QString from, masterField;
  OpeningSumsByKeySQL(from, keyColumn_, masterField);
  QString art;
  Params.ArtCondition(art);
  QString sql = QStringLiteral("%1 as mst_Key, %2%3 where (%1 in (%4))").arg(keyColumn_, sumColumns(), from, keysText);
  if (!art.isEmpty())
    sql += QStringLiteral(" and (") + art + QLatin1Char(')');
  sql += QStringLiteral(" group by ") + keyColumn_;
  TClientDataSet r;
  ReadServerRows(sums_, sql, {}, r, cfcSumAmountColumns());
  for (r.First(); !r.Eof(); r.Next())
    out[r.Fields()[0]->AsInteger()] = sumsAt(r, 1);
}

// Every early return leaves byKey_ false, and loadOpeningSums then reads each master's sums with
// its own statement. This happens when the ledger names no key column, when the key field is
// absent or when fewer than two masters have a key.
void TCFCLedgerBaseCalcer::readSumsByKey() {
  byKey_ = false;
  sumsByKey_.clear();
  QString from;
  keyColumn_.clear();
  keyField_ = nullptr;
  QString masterField;
  OpeningSumsByKeySQL(from, keyColumn_, masterField);
  if (from.isEmpty() || keyColumn_.isEmpty() || masterField.isEmpty())
    return;
  keyField_ = Masters->FindField(masterField);
  if (!keyField_)
    return;
  std::vector<int> keys;
  for (Masters->First(); !Masters->Eof(); Masters->Next())
    if (!keyField_->IsNull())
      keys.push_back(keyField_->AsInteger());
  // One master's sums read alone cost what its grouped read would.
  if (keys.size() < 2)
    return;
  // The keys are the masters' own integers, written as numbers; a statement
  // takes a thousand of them.
  constexpr size_t kKeysAStatement = 1000;
  // With 2500 keys the batches start at 0, 1000 and 2000, the last holding 500.
  for (size_t first = 0; first < keys.size(); first += kKeysAStatement) {
    QStringList list;
    for (size_t i = first; i < std::min(keys.size(), first + kKeysAStatement); ++i)
      list << QString::number(keys[i]);
    readGrouped(list.join(QStringLiteral(", ")), sumsByKey_);
  }
  // Set after the last batch, so a failed read does not leave a partly filled map in use.
  byKey_ = true;
}

// Needs no open masters, since the keys come from the select. The map can then be handed to
// RunSums, which keeps a bare pointer: it must outlive the RunCurrent calls that use it.
bool TCFCLedgerBaseCalcer::ReadSumsOf(const QString& keysSelect, TSumsByKey& out) {
  QString from, column, masterField;
  OpeningSumsByKeySQL(from, column, masterField);
  if (from.isEmpty() || column.isEmpty() || masterField.isEmpty() || keysSelect.isEmpty())
    return false;
  readGrouped(keysSelect, out);
  return true;
}

// Leaves the masters' position alone and reads no grouped sums itself: they come from RunSums, or
// from a statement for this one master.
void TCFCLedgerBaseCalcer::RunCurrent() {
  if (auto* lc = dynamic_cast<TClientDataSet*>(Lines))
    lc->SetIndexFieldNames(QString());
  BindFields();
  dueledgers::TCalcScope scope(Masters, Lines);
  total_ = Lines->RecordCount();
  done_ = 0;
  cut_ = false;
  byKey_ = false;
  keyField_ = nullptr;
  // Sums by key are usable if the master's key field can be found; otherwise byKey_ stays false
  // and the map is ignored.
  if (RunSums) {
    QString from, masterField;
    OpeningSumsByKeySQL(from, keyColumn_, masterField);
    keyField_ = masterField.isEmpty() ? nullptr : Masters->FindField(masterField);
    byKey_ = keyField_ != nullptr;
  }
  calcMaster();
  Lines->First();
}

// The sums start at zero and stay so when the map has no entry for the key, which is how a master
// without lines appears in a grouped read.
void TCFCLedgerBaseCalcer::loadOpeningSums() {
  TSums s;
  if (byKey_) {
    const TSumsByKey& sums = RunSums ? *RunSums : sumsByKey_;
    if (!keyField_->IsNull())
      if (const auto it = sums.find(keyField_->AsInteger()); it != sums.end())
        s = it->second;
  } else {
    QString fromWhere;
    QVariantList params;
    OpeningSumSQL(fromWhere, params);
    QString art;
    Params.ArtCondition(art);
    // The ledger's text already holds a where, so the voucher condition is joined with "and", in
    // brackets to keep any "or" inside it together.
    QString sql = sumColumns() + fromWhere;
    if (!art.isEmpty())
      sql += QStringLiteral(" and (") + art + QLatin1Char(')');
    TClientDataSet r;
    ReadServerRows(sums_, sql, params, r, cfcSumAmountColumns());
    r.First();
    if (!r.Eof())
      s = sumsAt(r, 0);
  }
  noDueDeb_ = s.NoDueDeb;
  noDueCre_ = s.NoDueCre;
  oldDeb_ = s.OldDeb;
  oldCre_ = s.OldCre;
  willDeb_ = s.WillDeb;
  willCre_ = s.WillCre;
  inDeb_ = s.InDeb;
  inCre_ = s.InCre;
  inCount_ = s.InCount;
}

// Running totals start from the summary rows that are shown above the lines. With 100 debit
// undated and 50 before the range, a first line of 30 debit shows 180; if the undated row is
// hidden it shows 80.
void TCFCLedgerBaseCalcer::calcMaster() {
  rowNumber_ = 1;
  linesRead_ = 0;
  loadOpeningSums();
  runDeb_ = runCre_ = Currency();
  if (Params.ShowsNoDue()) {
    runDeb_ += noDueDeb_;
    runCre_ += noDueCre_;
  }
  if (Params.ShowsOldDue()) {
    runDeb_ += oldDeb_;
    runCre_ += oldCre_;
  }
  auto setCurr = [](TField* f, Currency v) {
    if (f)
      f->SetAsCurrency(v);
  };
  for (Lines->First(); !Lines->Eof(); Lines->Next()) {
    Lines->Edit();
    fLineKind_->SetAsInteger(dueInRange);
    runDeb_ += ServerSumAmount(fDeb_);
    runCre_ += ServerSumAmount(fCre_);
    // The two remainders are one value with opposite signs: debit 180 and credit 200 give -20 and
    // 20.
    setCurr(fRemDebPos_, runDeb_ - runCre_);
    setCurr(fRemCrePos_, runCre_ - runDeb_);
    setCurr(fFloatDeb_, runDeb_);
    setCurr(fFloatCre_, runCre_);
    if (fCalcNum_)
      fCalcNum_->SetAsInteger(fNum_->IsNull() ? 0 : fNum_->AsInteger());
    // Restarts at 1 for each master; summary rows get no number.
    if (fRepOrder_)
      fRepOrder_->SetAsInteger(rowNumber_);
    ++rowNumber_;
    Lines->Post();
    ++linesRead_;
    ++done_;
    if (Wait && done_ % 5 == 1) {
      Wait->SetProgress(total_, done_);
      ProcessMessages();
      if (Wait->Cancelled())
        Abort();
    }
  }
  addSummaryRows();
}

void TCFCLedgerBaseCalcer::addSummaryRows() {
  // A list cut at the read limit holds only the first lines in the range:
  // the after-range row then runs on from the server's sums of the range.
  Currency inDeb = runDeb_, inCre = runCre_;
  // If the server counts 40000 lines in the range and 32000 were read, the running totals stop
  // short and cannot be used below. The flag is not cleared for later masters, so one cut master
  // marks the whole run.
  if (inCount_ > linesRead_) {
    cut_ = true;
    inDeb = inDeb_;
    inCre = inCre_;
    // Adds the same shown rows that calcMaster starts from, so the total equals what an uncut list
    // would have reached.
    if (Params.ShowsNoDue()) {
      inDeb += noDueDeb_;
      inCre += noDueCre_;
    }
    if (Params.ShowsOldDue()) {
      inDeb += oldDeb_;
      inCre += oldCre_;
    }
  }
  // These rows are appended after the line loop, so they are not counted in linesRead_ or added to
  // the running totals.
  if (Params.ShowsNoDue())
    addRow(dueNoDue, SDueNoDue, SDueNoDueEn, noDueDeb_, noDueCre_, noDueDeb_, noDueCre_);
  if (Params.ShowsOldDue()) {
    // The undated sums enter the cumulative value just when their row is shown, matching the start
    // of the running totals.
    const Currency d = (Params.ShowsNoDue() ? noDueDeb_ : Currency()) + oldDeb_;
    const Currency c = (Params.ShowsNoDue() ? noDueCre_ : Currency()) + oldCre_;
    addRow(dueOldDue, SDueOldDue, SDueOldDueEn, oldDeb_, oldCre_, d, c);
  }
  if (Params.ShowsWillDue())
    addRow(dueWillDue, SDueWillDue, SDueWillDueEn, willDeb_, willCre_, inDeb + willDeb_, inCre + willCre_);
}

// Takes the row's own amounts and the cumulative ones separately. For 100 debit and 30 credit
// tr_Amount gets -70 and tr_AmountNeg 70, while the remainders come from the cumulative pair.
void TCFCLedgerBaseCalcer::addRow(int kind, const char* persian, const char* latin, Currency deb, Currency cre,
                                  Currency cumDeb, Currency cumCre) {
  auto setCurr = [](TField* f, Currency v) {
    if (f)
      f->SetAsCurrency(v);
  };
  Lines->Append();
  fLineKind_->SetAsInteger(kind);
  fDeb_->SetAsCurrency(deb);
  fCre_->SetAsCurrency(cre);
  setCurr(fAmount_, cre - deb);
  setCurr(fAmountNeg_, deb - cre);
  setCurr(fFloatDeb_, cumDeb);
  setCurr(fFloatCre_, cumCre);
  setCurr(fRemDebPos_, cumDeb - cumCre);
  setCurr(fRemCrePos_, cumCre - cumDeb);
  if (fDesc_)
    fDesc_->SetAsString(u(persian));
  if (fOtherDesc_)
    fOtherDesc_->SetAsString(QString::fromLatin1(latin));
  Lines->Post();
}

// ---- the frame ----

VIVUR_DEFINE_CLASS(TCFCLedgerBaseCDSFrame, TBaseTransMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TCFCLedgerBaseCDSFrame>& b) {
                     b.Method("DynCDSAfterOpen", &TCFCLedgerBaseCDSFrame::DynCDSAfterOpen);
                     b.Method("DynCDSBeforeClose", &TCFCLedgerBaseCDSFrame::DynCDSBeforeClose);
                     b.Method("btn_DetViewClick", &TCFCLedgerBaseCDSFrame::btn_DetViewClick);
                   })

TCFCLedgerBaseCDSFrame::TCFCLedgerBaseCDSFrame(std::unique_ptr<TCFCLedgerBaseParams> params)
    : TBaseTransMDRepCDSFrame(std::move(params)) {}

TCFCLedgerBaseCDSFrame::~TCFCLedgerBaseCDSFrame() = default;

void TCFCLedgerBaseCDSFrame::AfterConstruction() {
  TBaseTransMDRepCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  // The same constant limits the read and fills the warning text, so the two agree.
  if (DetDSD)
    DetDSD->TopRecCount = CFCLedgerTopRecCount;
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->BeforeClose = [this](TDataSet* ds) { DynCDSBeforeClose(ds); };
}

void TCFCLedgerBaseCDSFrame::DoCreate() {
  TBaseTransMDRepCDSFrame::DoCreate();
  // Set after the base's DoCreate, replacing a handler assigned there; a double click on the grid
  // and plain Enter lead to the same method.
  if (btn_DetView)
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  if (DesignInstance)
    return;
  pnl_LimitedRead = Create<TPanel>(this);
  pnl_LimitedRead->SetName(QStringLiteral("pnl_LimitedRead"));
  pnl_LimitedRead->SetParent(this);
  pnl_LimitedRead->SetAlign(alBottom);
  pnl_LimitedRead->SetCaption(QString());
  pnl_LimitedRead->SetVisible(false);
  if (TZfdDBGrid* grid = GetDetGrid()) {
    grid->OnDblClick = [this](TObject* s) { btn_DetViewClick(s); };
    grid->OnDrawColumnCell = [this](TObject* s, const QRect& r, int col, TColumn* c, TGridDrawState st) {
      LinesDrawColumnCell(s, r, col, c, st);
    };
    // The lines go onto a mean-date worksheet.
    dragSource_ = std::make_unique<TOrvaDragDBGridObject>(101, grid, -1, this);
  }
}

// Looks at the current record of the lines, so the drawing and export handlers depend on it
// standing at the row they handle. A null kind counts as an ordinary line.
bool TCFCLedgerBaseCDSFrame::IsSummaryRow() {
  TOrvaCDS* rows = LinesCDS();
  if (!rows || !rows->Active() || rows->IsEmpty())
    return false;
  const TField* f = rows->FindField(QStringLiteral("tr_LineKind"));
  return f && !f->IsNull() && f->AsInteger() != dueInRange;
}

void TCFCLedgerBaseCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  if (IsSummaryRow())
    Color = DateLedgerOpeningRowColor;
}

void TCFCLedgerBaseCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Enter combined with Ctrl, Shift or Alt goes on to the base. The key is zeroed so that it is
  // not handled a second time.
  if (key == 13 && !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) && !DesignInstance) {
    key = 0;
    btn_DetViewClick(nullptr);
    return;
  }
  TBaseTransMDRepCDSFrame::FrameKeyDown(key, shift);
}

void TCFCLedgerBaseCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TBaseTransMDRepPrnTmpl*>(tmpl); t && t->Params)
    t->Params->AssignParams(GetParams());
}

// Does nothing without masters. If the calculation aborts, the exception leaves before the index
// and the warning panel are updated.
void TCFCLedgerBaseCDSFrame::DynCDSAfterOpen(TDataSet*) {
  TOrvaCDS* lines = LinesCDS();
  if (!lines || DynCDS->IsEmpty())
    return;
  bool cut = false;
  {
    TZfdDBGrid* grid = GetDetGrid();
    const int old = grid ? grid->SetLinkBufferCount(1) : 0;
    // Restores the grid's buffer count in a destructor, because a stop or a failed read leaves
    // this block by exception.
    struct Restore {
      TZfdDBGrid* grid;
      int old;
      ~Restore() {
        if (grid)
          grid->SetLinkBufferCount(old);
      }
    } restore{grid, old};
    std::unique_ptr<TCFCLedgerBaseCalcer> calcer = CreateCalcer();
    calcer->Run();
    cut = calcer->LinesCut();
  }
  // Run has cleared the index, so this is what brings the appended rows to their places.
  lines->SetIndexFieldNames(QString::fromLatin1(kDisplayIndex));
  if (pnl_LimitedRead) {
    pnl_LimitedRead->SetCaption(cut ? u(SCFCLedgerLinesCut).arg(CFCLedgerTopRecCount) : QString());
    pnl_LimitedRead->SetVisible(cut);
  }
}

// Drops the display index so that the next open does not sort by line kinds that are yet to be
// calculated.
void TCFCLedgerBaseCDSFrame::DynCDSBeforeClose(TDataSet*) {
  if (TOrvaCDS* lines = LinesCDS())
    lines->SetIndexFieldNames(QString());
}

void TCFCLedgerBaseCDSFrame::btn_DetViewClick(TObject* Sender) {
  TOrvaCDS* rows = LinesCDS();
  if (!rows || !rows->Active() || rows->IsEmpty())
    return;
  if (!IsSummaryRow()) {
    TBaseTransMDRepCDSFrame::btn_DetViewClick(Sender);
    return;
  }
  TFilterDef* filter = Create<TFilterDef>(nullptr);
  // The filter is freed on every way out, also when DrillDown throws; an override must not keep
  // the pointer.
  struct Free {
    TFilterDef* f;
    ~Free() { f->Free(); }
  } guard{filter};
  // Works on a copy, so the due-date condition does not stay in the report's own filter.
  filter->Assign(CFCParams().DetFilter());
  CFCParams().AddDrillDownCondition(rows->FieldByName(QStringLiteral("tr_LineKind"))->AsInteger(), filter);
  DrillDown(CFCParams().ArtParams(), filter);
}

// Ordinary lines and selected cells return early and keep the grid's own drawing.
void TCFCLedgerBaseCDSFrame::LinesDrawColumnCell(TObject*, const QRect& rect, int dataCol, TColumn* column,
                                                 quint32 state) {
  TZfdDBGrid* grid = GetDetGrid();
  if (!grid || !grid->Canvas() || !IsSummaryRow() || (state & (1u << gdSelected)))
    return;
  // The colour holds red in its lowest byte, then green, then blue: 0x0000FF becomes 255, 0, 0.
  grid->Canvas()->setBrush(QColor(DateLedgerOpeningRowColor & 0xFF, (DateLedgerOpeningRowColor >> 8) & 0xFF,
                                  (DateLedgerOpeningRowColor >> 16) & 0xFF));
  grid->DefaultDrawColumnCell(rect, dataCol, column, state);
}
