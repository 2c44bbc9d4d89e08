/*
 * Shows and prints the voucher lines that moved one receipt or payment instrument. ShowForDoc sets
 * the instrument, filter and voucher range in the parameters and then runs the report; the
 * parameters turn them into the where and order clauses of master and lines. The instrument's type
 * must be read before the lines are ordered, as it decides which amount sorts them. Whenever the
 * lines have been opened, on screen or for print, numberLines writes their voucher numbers into
 * the local data. The last indent chosen for credit lines is kept for the whole program and shared
 * by later prints.
 */
#include "treasury/receipts/ui/CFCDocTransCDSFrame.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/Settings.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "treasury/receipts/ui/CFCDocTransDD_DM.h"
#include "treasury/receipts/ui/CFCDocTransDlgs.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

#include <QPainter>

VIVUR_DEFINE_CLASS(TCFCDocTransCDSFrame, TBaseTransMDRepCDSFrame, nullptr, [](TClassBuilder<TCFCDocTransCDSFrame>& b) {
  b.Method("btn_DetViewClick", &TCFCDocTransCDSFrame::btn_DetViewClick);
  b.Method("LinesDrawColumnCell", &TCFCDocTransCDSFrame::LinesDrawColumnCell);
})
VIVUR_DEFINE_CLASS(TCFCDocTransPrnTmpl, TBaseTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TCFCDocTransPrnTmpl>& b) {
  b.Method("CreLineBeforePrint", &TCFCDocTransPrnTmpl::CreLineBeforePrint);
})

namespace {

constexpr int CFCDocTransImage = 3;

// The indent the print dialog last chose while the program runs.
double& lastIndent() {
  static double indent = 12.0;
  return indent;
}

TCFCDocTransDD_DM& dm() { return RequireCFCDocTransDD(); }

// Gives 0 for a closed or empty data set, a missing field and a null alike, so callers can treat 0
// as no key.
int intOf(TDataSet* ds, const char* name) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return 0;
  const TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The lowest byte is red and the third blue: 0xFF8040 becomes red 0x40, green 0x80, blue 0xFF.
QColor colorOf(unsigned bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// The lines are read whole: their voucher numbers, as the range numbers
// vouchers, are written once after each read with no change logged, so
// nothing of it reaches the server; a line without a number keeps none.
class TNumberingScope {
 public:
  // The present settings are saved in the initializers, before the body changes them, so the
  // destructor can put back what it found.
  TNumberingScope(TClientDataSet* lines, TField* calc)
      : lines_(lines),
        calc_(calc),
        readOnly_(lines->ReadOnly),
        calcReadOnly_(calc->ReadOnly),
        log_(lines->LogChanges()) {
    // With logging off and both read-only marks lifted, the numbers can be posted as plain data;
    // the controls are held so the grid does not follow every step.
    lines_->SetLogChanges(false);
    lines_->ReadOnly = false;
    calc_->ReadOnly = false;
    lines_->DisableControls();
  }
  ~TNumberingScope() {
    // An exception between Edit and Post leaves a line half edited; it is cancelled before the log
    // is merged.
    if (lines_->State() != TDataSetState::dsBrowse)
      lines_->Cancel();
    // Merged while logging is still off and before the old setting returns, so the data set comes
    // back with no pending changes.
    lines_->MergeChangeLog();
    lines_->SetLogChanges(log_);
    lines_->ReadOnly = readOnly_;
    calc_->ReadOnly = calcReadOnly_;
    // Going to the first line before the controls are released lets the grid appear at the top,
    // not at the end of the loop.
    lines_->First();
    lines_->EnableControls();
  }
  TNumberingScope(const TNumberingScope&) = delete;
  TNumberingScope& operator=(const TNumberingScope&) = delete;

 private:
  TClientDataSet* lines_;
  TField* calc_;
  bool readOnly_, calcReadOnly_, log_;
};

void numberLines(TDataSet* dataSet, const TArtParams& art) {
  auto* lines = dynamic_cast<TClientDataSet*>(dataSet);
  // Nothing is done for data that is not a client data set, is closed, or was read without the
  // number field.
  TField* calc = lines && lines->Active() ? lines->FindField(QStringLiteral("art_CalcNum")) : nullptr;
  if (!calc)
    return;
  TNumberingScope scope(lines, calc);
  for (lines->First(); !lines->Eof(); lines->Next()) {
    // The number is worked out for the line the cursor stands on, so it must be taken before the
    // line is edited or left.
    const int num = CurrentArtNumOf(lines, art);
    if (num <= 0)
      continue;
    lines->Edit();
    calc->SetAsInteger(num);
    lines->Post();
  }
}

}  // namespace

void TCFCDocTransParams::SetupArtParams(TArtParams& art) {
  // Without settings, drafts are left out; the same choice and software go to every slot of the
  // range.
  const TSettings* s = ReceiptsApp().GetSettings();
  const bool drafts = s && s->ArtParamsIncludeDraft;
  for (int n = 0; n < ArtSWSlotCount; ++n)
    art.SWParams(n).Init(CFCSoftware, drafts);
}

// ---- parameters ----

TCFCDocTransParams::TCFCDocTransParams()
    : TBaseTransMDRepParams(dm().dd_CFCDocTrans, dm().dsd_Transes, true, CFCDocTransImage, CFCDocTransKind),
      CreIndent(lastIndent()) {
  // Done in the constructor, so ShowForDoc can still replace the range with one handed in by its
  // caller.
  SetupArtParams(ArtParams());
  // The instrument's header prints whether or not it has lines.
  ForcePrintEmptyMasters();
}

double TCFCDocTransParams::LastCreIndent() { return lastIndent(); }

void TCFCDocTransParams::SetCreIndent(double value) {
  // The value goes to this report and to the program-wide last choice, which later parameters
  // start from.
  CreIndent = value;
  lastIndent() = value;
}

void TCFCDocTransParams::AssignParams(const TBaseTransMDRepParams& source) {
  TBaseTransMDRepParams::AssignParams(source);
  // Parameters of another report share only the base part, and the fields of this one then keep
  // their values.
  if (const auto* s = dynamic_cast<const TCFCDocTransParams*>(&source)) {
    DocKey = s->DocKey;
    DocType = s->DocType;
    Picking = s->Picking;
    // Assigned directly, not through SetCreIndent, so copying parameters does not change the
    // program-wide last choice.
    CreIndent = s->CreIndent;
  }
}

void TCFCDocTransParams::SetScreenMasterWhere(TDataSetDef* masterDef) {
  masterDef->WhereClause = QStringLiteral("(cfcd_Key = %1)").arg(DocKey);
}

// Screen and print read the same single instrument.
void TCFCDocTransParams::SetPrintMasterWhere(TDataSetDef* masterDef) { SetScreenMasterWhere(masterDef); }

void TCFCDocTransParams::SetDetailWhere(TDataSetDef* linesDef) {
  QString where = DetFilter()->AsWhereStr(linesDef, false);
  // The parameter bears the name of the master's key field, which ties the lines to the
  // instrument; the user's filter and the voucher range are only added to this condition.
  AddAndCondition(where, QStringLiteral("tr_CFCDocKey = :cfcd_Key"));
  QString range;
  ArtParams().AddTransWhere(range);
  AddAndCondition(where, range);
  linesDef->WhereClause = where;
}

void TCFCDocTransParams::ReadDocType(TOrvaCDS* cds) {
  // -1 stands for a type not known: no key, no connection, no row or a null. SetDetailOrderBy then
  // sorts by neither amount.
  DocType = -1;
  if (!cds || DocKey <= 0)
    return;
  TParams params;
  params.CreateParam(TFieldType::ftInteger, QStringLiteral("Key")).Value = DocKey;
  // A local data set takes the result, so the report's own data stays as it is.
  TClientDataSet r;
  cds->ExecStaticSQL(QStringLiteral("select cfcd_Type from _CFCDocs where cfcd_Key = ?"), &r, &params);
  if (r.Active() && !r.IsEmpty() && !r.Fields()[0]->IsNull())
    DocType = r.Fields()[0]->AsInteger();
}

void TCFCDocTransParams::SetDetailOrderBy(TDataSetDef* linesDef) {
  // The user's sort leads, and the fixed fields only settle its ties: date, owning software,
  // number, then the amount on the instrument's side, and last the line's order in its voucher.
  QString order = DetSort()->AsOrderStr(linesDef, false, true);
  for (const char* f : {"art_Date", "art_OwnerSW", "art_Num"})
    AddOrderByField(order, QString::fromLatin1(f), false);
  // An instrument paid out moves by its credits, one received by its debits.
  if (DocType == CFCTypePayable || DocType == CFCTypeCashPayment)
    AddOrderByField(order, QStringLiteral("tr_Cre"), false);
  else if (DocType >= 0)
    AddOrderByField(order, QStringLiteral("tr_Deb"), false);
  AddOrderByField(order, QStringLiteral("tr_Order"), false);
  linesDef->OrderByClause = order;
}

// ---- the report frame ----

TCFCDocTransCDSFrame::TCFCDocTransCDSFrame() : TBaseTransMDRepCDSFrame(std::make_unique<TCFCDocTransParams>()) {}

TCFCDocTransCDSFrame::~TCFCDocTransCDSFrame() = default;

TCFCDocTransCDSFrame* TCFCDocTransCDSFrame::ShowForDoc(int docKey, bool floating, bool picking,
                                                       const TFilterDef* filter, const TArtParams* art) {
  // The right is checked before anything is created, so a refusal leaves no frame to free.
  ReceiptsApp().RequireRight(FacCFCDocEvents);
  auto* f = Create<TCFCDocTransCDSFrame>();
  try {
    TCFCDocTransParams& p = f->DocParams();
    // Range, filter, key and picking all go in before RunReport, which works from these
    // parameters.
    if (art)
      p.ArtParams().Assign(*art);
    if (filter)
      p.DetFilter()->Assign(filter);
    p.DocKey = docKey;
    p.Picking = picking;
    // Picking opens a window of its own whatever the caller asked, closes on Esc, and offers no
    // way on to another view.
    if (picking) {
      if (f->btn_DetView)
        f->btn_DetView->SetVisible(false);
      f->EscCloses = true;
    }
    f->RunReport(false, floating || picking);
  } catch (...) {
    // Until the report has run the frame is not handed to anyone, so a failure frees it here.
    f->Free();
    throw;
  }
  return f;
}

void TCFCDocTransCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TBaseTransMDRepCDSFrame::DoCreate();
  // One instrument: there is no other master to step to.
  for (TToolButton* b : {btn_NextPage, btn_PrevPage, sep_Page})
    if (b)
      b->SetVisible(false);
  if (btn_DetView)
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  // A design instance gets its buttons but no data hooks, caption or drag source.
  if (DesignInstance)
    return;
  SetCaption(QString::fromUtf8(SCFCDocTransTitle));
  DynCDS->AfterOpen = [this](TDataSet*) { hookLines(); };
  if (TZfdDBGrid* grid = GetDetGrid()) {
    grid->OnDrawColumnCell = [this](TObject* s, const QRect& r, int col, TColumn* c, quint32 st) {
      LinesDrawColumnCell(s, r, col, c, st);
    };
    dragSource_ = std::make_unique<TOrvaDragDBGridObject>(101, grid, -1, this);
  }
}

void TCFCDocTransCDSFrame::hookLines() {
  // The cursor is restored first, then the lines just read are numbered; as this hangs on
  // AfterOpen, each reopening numbers them afresh.
  RestoreCursor();
  numberLines(LinesCDS(), GetParams().ArtParams());
}

void TCFCDocTransCDSFrame::ApplyParams() {
  // These fields are read even if the user shows no column for them, since the code depends on
  // them: art_CalcNum receives the number, and the detail keys answer GetCurrentDetKey.
  if (TDataSetDef* def = masterDef())
    for (QString name : {"cfcd_Key", "cfcd_Num", "cfcd_Kind", "cfcd_Type", "cfcd_Date", "cfcd_Amount"})
      if (def->FindField(name))
        def->UseField(name, nullptr, QString());
  if (TDataSetDef* def = linesDef())
    for (QString name : {"tr_Desc", "tr_OtherDesc", "art_CalcNum", "tr_Det1Key", "tr_Det2Key", "tr_Det3Key",
                         "tr_Det4Key", "tr_Det5Key"})
      if (def->FindField(name))
        def->UseField(name, nullptr, QString());
  // Read before the base applies the parameters, because the order of the lines depends on the
  // type.
  DocParams().ReadDocType(DynCDS.get());
  TBaseTransMDRepCDSFrame::ApplyParams();
}

TReportDlg* TCFCDocTransCDSFrame::CreateReportDlg() { return Create<TCFCDocTransDlg>(nullptr); }

TPrnTemplate* TCFCDocTransCDSFrame::CreatePrnTemplate() { return Create<TCFCDocTransPrnTmpl>(nullptr); }

void TCFCDocTransCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TCFCDocTransPrnTmpl*>(tmpl)) {
    // The print keeps its own indent, the one last chosen.
    const double indent = TCFCDocTransParams::LastCreIndent();
    // This copies the report's indent too, which is why the last chosen one was put aside above
    // and is set again below.
    t->Params->AssignParams(GetParams());
    t->DocParams().CreIndent = indent;
  }
}

TZpdPrintDlg* TCFCDocTransCDSFrame::CreatePrnDlg() { return Create<TCFCDocTransPrnDlg>(nullptr); }

int TCFCDocTransCDSFrame::GetCurrentAccKey() { return intOf(LinesCDS(), "tr_AccKey"); }

int TCFCDocTransCDSFrame::GetCurrentDetKey() {
  // The first level that holds a key wins: with keys 0, 40 and 7 the answer is 40.
  for (const char* name : {"tr_Det1Key", "tr_Det2Key", "tr_Det3Key", "tr_Det4Key", "tr_Det5Key"})
    if (const int key = intOf(LinesCDS(), name); key != 0)
      return key;
  return 0;
}

// Only relation 2 counts as due; a line with a null relation reads as 0 and is coloured as cash.
bool TCFCDocTransCDSFrame::CurrentLineIsDue() { return intOf(LinesCDS(), "tr_CFCDocRel") == 2; }

void TCFCDocTransCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  TOrvaCDS* lines = LinesCDS();
  // The colour is changed for cash lines alone, so the export matches the grid's shading.
  if (lines && lines->Active() && !lines->IsEmpty() && !CurrentLineIsDue())
    Color = TColor(CFCDocCashLineColor);
}

void TCFCDocTransCDSFrame::LinesDrawColumnCell(TObject*, const QRect& rect, int dataCol, TColumn* column,
                                               quint32 state) {
  TZfdDBGrid* grid = GetDetGrid();
  TOrvaCDS* lines = LinesCDS();
  // Due lines and an empty grid return here and keep the drawing they already have.
  if (!grid || !grid->Canvas() || !lines || !lines->Active() || lines->IsEmpty() || CurrentLineIsDue())
    return;
  // The selection and the focused cell keep their own colour.
  if (state & ((1u << gdSelected) | (1u << gdFocused)))
    return;
  // The brush is set first because the default drawing fills the cell with it.
  grid->Canvas()->setBrush(colorOf(CFCDocCashLineColor));
  grid->DefaultDrawColumnCell(rect, dataCol, column, state);
}

void TCFCDocTransCDSFrame::btn_DetViewClick(TObject* Sender) {
  // The button is hidden while picking, but this handler can be reached otherwise as well, so the
  // rule is kept here too.
  if (DocParams().Picking)
    return;
  TBaseTransMDRepCDSFrame::btn_DetViewClick(Sender);
}

// ---- the print template ----

namespace {

// Called among the base constructor's arguments, so a missing right stops the template before its
// base is built.
TDataSetDef* withRights() {
  TAccCltApp& a = ReceiptsApp();
  a.RequireRight(FacCFCDocEvents);
  a.RequireRight(FacPrintCFCDocTrans);
  return dm().dsd_Transes;
}

}  // namespace

TCFCDocTransPrnTmpl::TCFCDocTransPrnTmpl(TComponent* owner)
    : TBaseTransMDRepPrnTmpl(owner, CFCDocTransKind, withRights(), dm().dd_CFCDocTrans) {
  Params = CreateParams();
}

// Parameters built again for another data definition pass the same two rights.
void TCFCDocTransPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = ReceiptsApp();
  a.CheckRight(FacCFCDocEvents);
  a.CheckRight(FacPrintCFCDocTrans);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

TCFCDocTransPrnTmpl::TCFCDocTransPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, dm().dsd_Transes, dataDef) {}

std::unique_ptr<TBaseTransMDRepParams> TCFCDocTransPrnTmpl::CreateParams() {
  return std::make_unique<TCFCDocTransParams>();
}

void TCFCDocTransPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  if (!dataDef || !DynCDS)
    return;
  DetailBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { CreLineBeforePrint(band, print); };
  // The print reads its own lines, so they need the same numbering as those on screen, with the
  // range of the print's own parameters.
  DynCDS->AfterOpen = [this](TDataSet*) {
    RestoreCursor();
    if (Params)
      numberLines(LinesDataSet(), Params->ArtParams());
  };
}

void TCFCDocTransPrnTmpl::PrepareQuery() {
  // Without its server yet the print keeps the type the report read.
  if (Params && DynCDS && DynCDS->AppServer)
    DocParams().ReadDocType(DynCDS.get());
  TBaseTransMDRepPrnTmpl::PrepareQuery();
}

void TCFCDocTransPrnTmpl::PrepareTheReport(bool background) {
  TBaseTransMDRepPrnTmpl::PrepareTheReport(background);
  // The description fields are looked up only after the base has prepared the report, when its
  // printables are there to be found.
  DescControls = FieldPrintables(this, {QStringLiteral("tr_Desc"), QStringLiteral("tr_OtherDesc")});
}

void TCFCDocTransPrnTmpl::CreLineBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* lines = DetailBnd->DataSet();
  const TField* cre = lines ? lines->FindField(QStringLiteral("tr_Cre")) : nullptr;
  // A missing or null credit counts as no credit, and the line then prints like a debit.
  const bool credit = cre && !cre->IsNull() && cre->AsCurrency() > Currency();
  // With an indent of 12 a credit line starts at 13 and any other at 1. It is set for every line,
  // as the same controls print them all and would carry the last indent on.
  const double indent = (credit && Params ? DocParams().CreIndent : 0) + 1;
  for (TBRPrintable* c : DescControls)
    SetTextIndent(c, indent);
}

// ---- the instrument list's command ----

void InstallCFCDocEventsOpener() {
  // The instrument list calls this function without knowing the frame; it replaces an opener set
  // before.
  CFCDocEventsOpener() = [](int docKey, bool allDepts, int dept, bool allFYs, TDateTime fyStart) {
    TArtParams art(TArtParams::LimitToUsable);
    TCFCDocTransParams::SetupArtParams(art);
    art.AllDepts = allDepts;
    art.Dept = dept;
    const TSysInf& inf = ReceiptsApp().SysInf();
    // Three cases: all years, with both dates 0; the current year, also meant by a start of 0, as
    // a single year; or another year, given by its dates.
    if (allFYs) {
      art.SingleFY = false;
      art.FromDate = art.ToDate = 0;
    } else if (fyStart == 0 || fyStart == inf.CurFYStart) {
      art.SingleFY = true;
      art.PeriodKind = 0;
      art.FYDate = inf.CurFYStart;
    } else {
      // Another year than the current one: its dates across the years.
      art.SingleFY = false;
      art.FromDate = fyStart;
      // The last day is the one before the next year begins: if that is 45365, the range ends at
      // 45364.
      art.ToDate = inf.NextFiscalYearStart(fyStart) - 1;
      art.FYDate = fyStart;
    }
    // The range is a local object, which is enough because ShowForDoc assigns it into the frame's
    // own parameters.
    TCFCDocTransCDSFrame::ShowForDoc(docKey, false, false, nullptr, &art);
  };
}
