/*
 * Fills and paints two master-detail report grids whose rows mix data read from the server with
 * computed total rows. Opening the master dataset drives each frame: the AfterOpen hook looks up
 * the kind fields, shows or hides the limit panel and runs a calculator over the detail rows, and
 * BeforeClose drops the sort order again. Painting, spreadsheet export and the detail button then
 * all decide by the kind of the current detail row. The totals frame turns its current row into
 * the parameters of a line-by-line report, which derived classes create and show.
 */
#include "accounting/ledgers/ui/DocAnalysisFrames.h"

#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"

#include <QPainter>
#include <QRegularExpression>

VIVUR_DEFINE_CLASS(TTransDocAnalysisCDSFrame, TBaseTransMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TTransDocAnalysisCDSFrame>& b) {
                     b.Method("DynCDSAfterOpen", &TTransDocAnalysisCDSFrame::DynCDSAfterOpen);
                     b.Method("DynCDSBeforeClose", &TTransDocAnalysisCDSFrame::DynCDSBeforeClose);
                     b.Method("LinesDrawColumnCell", &TTransDocAnalysisCDSFrame::LinesDrawColumnCell);
                   })
VIVUR_DEFINE_CLASS(TDocAnalysisCDSFrame, TBaseTransMDRepCDSFrame, nullptr, [](TClassBuilder<TDocAnalysisCDSFrame>& b) {
  b.Method("btn_DetViewClick", &TDocAnalysisCDSFrame::btn_DetViewClick);
  b.Method("DynCDSAfterOpen", &TDocAnalysisCDSFrame::DynCDSAfterOpen);
  b.Method("DynCDSBeforeClose", &TDocAnalysisCDSFrame::DynCDSBeforeClose);
  b.Method("DocsDrawColumnCell", &TDocAnalysisCDSFrame::DocsDrawColumnCell);
})

namespace {

// The lowest byte is red and the third is blue, the reverse of the usual RGB order: 0xC0DCC0 gives
// red 192, green 220, blue 192, and 0xAAFFFF gives red 255, green 255, blue 170.
QColor colorOf(unsigned bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Reads the record the dataset stands on and answers 0 for a missing, closed or empty dataset, a
// missing field or a null value. Callers therefore cannot tell a stored 0 from no row.
int intOf(TDataSet* ds, TField* f) {
  return ds && ds->Active() && !ds->IsEmpty() && f && !f->IsNull() ? f->AsInteger() : 0;
}

// The panel under the grid, hidden until a master's rows are cut.
TPanel* makeLimitPanel(TBaseTransMDRepCDSFrame* frame) {
  auto* p = Create<TPanel>(frame);
  p->SetName(QStringLiteral("pnl_LimitedRead"));
  p->SetParent(frame);
  p->SetAlign(alBottom);
  p->SetCaption(QString());
  p->SetVisible(false);
  return p;
}

// The grid's data link reads one row at a time while a calculator inserts.
struct TOneBuffer {
  // SetLinkBufferCount answers the count it replaces, which is kept for the destructor: a link of
  // 20 rows goes to 1 and back to 20. Being scoped, the old count returns even when the calculator
  // throws. Without a grid the object does nothing.
  explicit TOneBuffer(TZfdDBGrid* g) : grid(g), old(g ? g->SetLinkBufferCount(1) : 0) {}
  ~TOneBuffer() {
    if (grid)
      grid->SetLinkBufferCount(old);
  }
  TZfdDBGrid* grid;
  int old;
};

// Each master's rows read up to the limit, and the frame's own steps after
// opening and before closing.
template <class F>
void hookOpenClose(F* f) {
  // The limit has to be on the detail definition before a master's rows are read, so it is set
  // here, ahead of the first open.
  if (f->DetDSD)
    f->DetDSD->TopRecCount = DocAnalysisTopRecCount;
  f->DynCDS->AfterOpen = [f](TDataSet* ds) { f->DynCDSAfterOpen(ds); };
  f->DynCDS->BeforeClose = [f](TDataSet* ds) { f->DynCDSBeforeClose(ds); };
}

void paintRow(TZfdDBGrid* grid, const QRect& rect, int dataCol, TColumn* column, quint32 state, bool blank,
              unsigned color) {
  // Works on the canvas of the cell being drawn. A blank row is filled with the base colour before
  // the selection is looked at, so it stays empty even when the cursor is on it. Selected and
  // focused cells leave early and get no row colour.
  QPainter* p = grid->Canvas();
  if (blank) {
    p->fillRect(rect, grid->palette().base());
    return;
  }
  if (state & ((1u << gdSelected) | (1u << gdFocused)))
    return;
  // The brush must be set before the default drawing, which is what puts the cell's content on the
  // row colour.
  p->setBrush(colorOf(color));
  grid->DefaultDrawColumnCell(rect, dataCol, column, state);
}

}  // namespace

void ShowDocRowsLimit(TPanel* panel, TDataSet* rows, int limit) {
  // A count equal to the limit already counts as cut, because a read that stopped there looks the
  // same as one that ended there: with a limit of 500, 499 rows are whole and 500 are cut. A limit
  // of 0 or less never cuts. Call this before a calculator inserts its rows, or they would be
  // counted too.
  const bool cut = rows && rows->Active() && limit > 0 && rows->RecordCount() >= limit;
  if (!panel)
    return;
  panel->SetCaption(cut ? QString::fromUtf8(SDocRowsCut).arg(limit) : QString());
  panel->SetVisible(cut);
}

void RouteDocRowCaptions(TDataSet* docs) {
  TField* desc = docs ? docs->FindField(QStringLiteral("cfccb_Desc")) : nullptr;
  TField* kind = docs ? docs->FindField(QStringLiteral("cfcd_LineKind")) : nullptr;
  TField* state = docs ? docs->FindField(QStringLiteral("cfcd_DueState")) : nullptr;
  // The three fields are needed together; if one is missing, the column keeps its plain text.
  if (!desc || !kind || !state)
    return;
  // The handler holds plain pointers to the dataset and two of its fields, so the routing is done
  // again after each open. It starts from the field's own text and lets SumRowCaption change it; a
  // null kind is passed as 0 and a null due state as -1.
  desc->OnGetText = [docs, kind, state](TField* sender, QString& text, bool) {
    text = sender->IsNull() ? QString() : sender->AsString();
    if (docs->IsEmpty())
      return;
    TDocAnalysisParams::SumRowCaption(kind->IsNull() ? 0 : kind->AsInteger(), state->IsNull() ? -1 : state->AsInteger(),
                                      text);
  };
}

// ---- the lines grouped by instrument ----

TTransDocAnalysisCDSFrame::TTransDocAnalysisCDSFrame(std::unique_ptr<TTransDocAnalysisParams> params)
    : TBaseTransMDRepCDSFrame(std::move(params)) {}

TTransDocAnalysisCDSFrame::~TTransDocAnalysisCDSFrame() = default;

void TTransDocAnalysisCDSFrame::AfterConstruction() {
  // The base comes first because the hooks are put on DynCDS and DetDSD, which must exist by then.
  // A design instance gets no hooks and so never runs a calculator.
  TBaseTransMDRepCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  hookOpenClose(this);
}

void TTransDocAnalysisCDSFrame::DoCreate() {
  TBaseTransMDRepCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  pnl_LimitedRead = makeLimitPanel(this);
  if (TZfdDBGrid* grid = GetDetGrid()) {
    grid->OnDrawColumnCell = [this](TObject* s, const QRect& r, int col, TColumn* c, quint32 st) {
      LinesDrawColumnCell(s, r, col, c, st);
    };
    // Clears only the multi-select bit and leaves the other grid options as they were.
    grid->SetOptions(grid->Options() & ~(1u << dgMultiSelect));
    dragSource_ = std::make_unique<TOrvaDragDBGridObject>(101, grid, -1, this);
  }
}

void TTransDocAnalysisCDSFrame::ApplyParams() {
  // Definitions differ between reports, so a field is requested only where the definition has it.
  // The requests are made before the base applies the parameters.
  if (TDataSetDef* def = linesDef())
    for (QString name : {"art_Num", "art_NumInDept", "tr_Desc", "tr_OtherDesc", "art_CalcNum"})
      if (def->FindField(name))
        def->UseField(name, nullptr, QString());
  TBaseTransMDRepCDSFrame::ApplyParams();
}

std::unique_ptr<TTransDocAnalysisCalcer> TTransDocAnalysisCDSFrame::CreateCalcer() {
  return std::make_unique<TTransDocAnalysisCalcer>(WaitForm, LinesCDS(), DocParams());
}

void TTransDocAnalysisCDSFrame::DynCDSSetUpRunTime() {
  TOrvaCDS* lines = LinesCDS();
  LineKindField = lines ? lines->FindField(QStringLiteral("tr_LineKind")) : nullptr;
}

int TTransDocAnalysisCDSFrame::lineKind() { return intOf(LinesCDS(), LineKindField); }

// The order matters: the kind field is looked up first, the rows are counted while they are still
// only those read, the calculator runs next, and the sort order is set last, when its rows are in
// place.
void TTransDocAnalysisCDSFrame::DynCDSAfterOpen(TDataSet*) {
  if (auto* m = dynamic_cast<TClientDataSet*>(DynCDS.get()))
    m->SetLogChanges(false);
  RestoreCursor();
  DynCDSSetUpRunTime();
  TOrvaCDS* lines = LinesCDS();
  if (!lines || !LineKindField)
    return;
  const int limit = linesDef() ? linesDef()->TopRecCount : 0;
  ShowDocRowsLimit(pnl_LimitedRead, lines, limit);
  // Declared before the calculator, which keeps a pointer to it, so the sums are destroyed after
  // the calculator.
  TDocGroupSums sums;
  std::unique_ptr<TTransDocAnalysisCalcer> c = CreateCalcer();
  // The same test as for the panel. An uncut list needs no second query, since the calculator
  // already has all the lines of the master.
  if (limit > 0 && lines->RecordCount() >= limit) {
    // The groups of a cut list are summed over every line of the master.
    sums = ReadGroupSums();
    c->GroupSums = &sums;
  }
  {
    TOneBuffer one(GetDetGrid());
    c->Run();
  }
  lines->SetIndexFieldNames(QStringLiteral("cfcd_RepOrder"));
}

void TTransDocAnalysisCDSFrame::DynCDSBeforeClose(TDataSet*) {
  // Drops the order set after opening, so the next master's rows are read and calculated without
  // it.
  if (TOrvaCDS* lines = LinesCDS())
    lines->SetIndexFieldNames(QString());
}

// Builds one grouped query from the detail definition's own FROM and WHERE clauses, so the sums
// cover the lines the grid would show without the limit. The answer is keyed by instrument and due
// state, and is empty when there is no dataset or definition.
TDocGroupSums TTransDocAnalysisCDSFrame::ReadGroupSums() {
  TDocGroupSums sums;
  TOrvaCDS* lines = LinesCDS();
  TDataSetDef* def = linesDef();
  if (!lines || !def)
    return sums;
  const TTransDocAnalysisParams& p = DocParams();
  const QString state = DocDueStateSQL(p.IncludeWaitDays, p.StDate, p.EndDate);
  // Both texts go into a single arg call, so a percent mark inside the first is not taken for a
  // place marker.
  QString sql = QStringLiteral("select tr_CFCDocKey, %1, Sum(tr_Deb) as cfcd_SumDeb, Sum(tr_Cre) as cfcd_SumCre %2")
                    .arg(state, def->GetFromClause());
  if (!def->WhereClause.isEmpty())
    sql += QStringLiteral(" where ") + def->WhereClause;
  // The due state is an expression, not a column, so its full text is repeated in the grouping.
  sql += QStringLiteral(" group by tr_CFCDocKey, ") + state;
  // The master's link parameters take the current master's values.
  TParams params;
  static const QRegularExpression param(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
  // Each distinct :name in the WHERE clause becomes one parameter, even if it occurs twice. Its
  // type and value come from the master field of that name; a name without such a field becomes an
  // integer without a value.
  for (auto it = param.globalMatch(def->WhereClause); it.hasNext();) {
    const QString name = it.next().captured(1);
    if (params.FindParam(name))
      continue;
    TField* f = DynCDS->FindField(name);
    params.CreateParam(f ? f->DataType() : TFieldType::ftInteger, name).Value = f ? f->AsVariant() : QVariant();
  }
  TClientDataSet r;
  lines->ExecStaticSQL(sql, &r, &params, {QStringLiteral("cfcd_SumDeb"), QStringLiteral("cfcd_SumCre")});
  for (r.First(); !r.Eof(); r.Next()) {
    // Columns are read by position, in the order of the select list. Lines without an instrument
    // have a null key and are stored under 0; a null sum becomes zero money.
    const int doc = r.Fields()[0]->IsNull() ? 0 : r.Fields()[0]->AsInteger();
    auto money = [](TField* f) { return f->IsNull() ? Currency() : f->AsCurrency(); };
    sums[{doc, r.Fields()[1]->AsInteger()}] = {money(r.Fields()[2]), money(r.Fields()[3])};
  }
  return sums;
}

void TTransDocAnalysisCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  const int kind = lineKind();
  if (kind == tdlSum || kind == tdlRemain)
    Color = TColor(DocSumRowColor);
}

void TTransDocAnalysisCDSFrame::GridToExcelCell(int, bool& Export, TColor&) {
  if (lineKind() == tdlComp)
    Export = false;
}

void TTransDocAnalysisCDSFrame::LinesDrawColumnCell(TObject*, const QRect& rect, int dataCol, TColumn* column,
                                                    quint32 state) {
  TZfdDBGrid* grid = GetDetGrid();
  const int kind = lineKind();
  // The range test relies on the total kinds being numbered in one run from tdlSum to tdlComp.
  // Other rows keep the grid's own drawing.
  if (!grid || !grid->Canvas() || kind < tdlSum || kind > tdlComp)
    return;
  paintRow(grid, rect, dataCol, column, state, kind == tdlComp, DocSumRowColor);
}

// ---- the totals ----

TDocAnalysisCDSFrame::TDocAnalysisCDSFrame(std::unique_ptr<TDocAnalysisParams> params)
    : TBaseTransMDRepCDSFrame(std::move(params)) {}

TDocAnalysisCDSFrame::~TDocAnalysisCDSFrame() = default;

void TDocAnalysisCDSFrame::AfterConstruction() {
  TBaseTransMDRepCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  hookOpenClose(this);
}

void TDocAnalysisCDSFrame::DoCreate() {
  TBaseTransMDRepCDSFrame::DoCreate();
  // The button is wired before the design check, so a design instance has its hint and handler
  // too, but not the panel or the row painting.
  if (btn_DetView) {
    btn_DetView->SetHint(QString::fromUtf8(SDocDetViewHint));
    btn_DetView->OnClick = [this](TObject* sender) { btn_DetViewClick(sender); };
  }
  if (DesignInstance)
    return;
  pnl_LimitedRead = makeLimitPanel(this);
  if (TZfdDBGrid* grid = GetDetGrid()) {
    grid->OnDrawColumnCell = [this](TObject* s, const QRect& r, int col, TColumn* c, quint32 st) {
      DocsDrawColumnCell(s, r, col, c, st);
    };
    grid->SetOptions(grid->Options() & ~(1u << dgMultiSelect));
  }
}

void TDocAnalysisCDSFrame::DynCDSSetUpRunTime() {
  TOrvaCDS* docs = LinesCDS();
  LineKindField = docs ? docs->FindField(QStringLiteral("cfcd_LineKind")) : nullptr;
  DueStateField = docs ? docs->FindField(QStringLiteral("cfcd_DueState")) : nullptr;
  RouteDocRowCaptions(docs);
}

int TDocAnalysisCDSFrame::rowKind() { return intOf(LinesCDS(), LineKindField); }

void TDocAnalysisCDSFrame::DynCDSAfterOpen(TDataSet*) {
  // Fields and captions are set up before the early return, because they are needed whether or not
  // the rows are grouped by detail account.
  DynCDSSetUpRunTime();
  TOrvaCDS* docs = LinesCDS();
  ShowDocRowsLimit(pnl_LimitedRead, docs, linesDef() ? linesDef()->TopRecCount : 0);
  if (!DocParams().GroupByDocDet || !docs)
    return;
  RestoreCursor();
  TOneBuffer one(GetDetGrid());
  TGroupByDocDetCalcer::Run(DocParams(), DynCDS.get(), WaitForm, docs);
}

void TDocAnalysisCDSFrame::DynCDSBeforeClose(TDataSet*) {
  if (TOrvaCDS* docs = LinesCDS())
    docs->SetIndexFieldNames(QString());
}

void TDocAnalysisCDSFrame::btn_DetViewClick(TObject*) {
  TOrvaCDS* docs = LinesCDS();
  if (!docs || !docs->Active() || docs->IsEmpty())
    return;
  const int kind = rowKind();
  if (kind == drkNoRem || kind == drkDetSum || kind == drkDetComp)
    return;
  // The parameters live only until this method returns, so ShowDocTrans must not keep the
  // reference.
  std::unique_ptr<TTransDocAnalysisParams> p = CreateDocParams();
  GetCurrentDocInfo(*p);
  ShowDocTrans(*p);
}

void TDocAnalysisCDSFrame::GetCurrentDocInfo(TTransDocAnalysisParams& p) {
  TOrvaCDS* docs = LinesCDS();
  const int kind = rowKind();
  const int state = intOf(docs, DueStateField);
  // Exactly the current row's due state stays visible: on a row with ddsDue, HideDues is false and
  // the other three flags are true.
  p.HideNoDues = state != ddsNoDue;
  p.HideOldDues = state != ddsOldDue;
  p.HideDues = state != ddsDue;
  p.HideWillDues = state != ddsWillDue;
  const TDocAnalysisParams& own = DocParams();
  // Lines without an instrument are hidden for a single instrument, follow this report's own
  // option for a summed due state, and are shown on the row that stands for them.
  p.HideNoDocs = kind == drkDoc || (kind == drkStateSum && own.HideNoDocs);
  p.DocFilterKind = dfkAll;
  if (kind == drkNoDoc) {
    p.DocFilterKind = dfkNoDocs;
  } else if (kind == drkDoc) {
    p.DocKey = intOf(docs, docs->FindField(QStringLiteral("cfcd_Key")));
    p.DocFilterKind = dfkOneDoc;
  }
  const TField* num = docs ? docs->FindField(QStringLiteral("cfcd_Num")) : nullptr;
  p.DocTitle = TDocAnalysisParams::DocTransTitle(num && !num->IsNull() ? num->AsString() : QString(), kind);
  // The master, the filters and the dates are copied from this report, so the opened lines cover
  // the same range as the row they explain.
  p.ArtParams().Assign(own.ArtParams());
  p.DetFilter()->Assign(own.DetFilter());
  p.MstParams().Assign(const_cast<TDocAnalysisParams&>(own).MasterParams());
  p.StDate = own.StDate;
  p.EndDate = own.EndDate;
  p.IncludeWaitDays = own.IncludeWaitDays;
}

void TDocAnalysisCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  switch (rowKind()) {
    case drkDetSum: Color = TColor(DocDetSumRowColor); break;
    case drkNoDoc:
    case drkNoRem:
    case drkStateSum: Color = TColor(DocSumRowColor); break;
    default: break;
  }
}

void TDocAnalysisCDSFrame::GridToExcelCell(int, bool& Export, TColor&) {
  if (rowKind() == drkDetComp)
    Export = false;
}

void TDocAnalysisCDSFrame::DocsDrawColumnCell(TObject*, const QRect& rect, int dataCol, TColumn* column,
                                              quint32 state) {
  TZfdDBGrid* grid = GetDetGrid();
  // Without the kind field no row can be told from another, so nothing is painted over the grid's
  // drawing.
  if (!grid || !grid->Canvas() || !LineKindField)
    return;
  const int kind = rowKind();
  if (kind == drkDoc)
    return;
  paintRow(grid, rect, dataCol, column, state, kind == drkDetComp,
           kind == drkDetSum ? DocDetSumRowColor : DocSumRowColor);
}
