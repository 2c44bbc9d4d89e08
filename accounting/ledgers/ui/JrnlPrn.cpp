/*
 * Prints the journal, and prepares its spreadsheet export, through a template that reads every row
 * at once. For a print, the frame creates the template and hands it the content record and voucher
 * choice; the dialog loads its pages from the template, checks them and writes them back, which
 * builds the query. CreateForExcel sets the content and builds the query itself. When the dataset
 * opens, the sum rows are added, and their mark in tr_AccKeyEx later decides how the detail band
 * prints them.
 */
#include "accounting/ledgers/ui/JrnlPrn.h"

#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TJrnlPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TJrnlPrnTmpl>& b) {
  b.Method("DetailBandBeforePrint", &TJrnlPrnTmpl::DetailBandBeforePrint);
})
VIVUR_DEFINE_CLASS(TJrnlPrnContentFrame, TJrnlContentFrame, nullptr, [](TClassBuilder<TJrnlPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TJrnlPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TJrnlPrnDlg>&) {})

namespace {

TAccCltApp& jpRequireApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the journal's print needs the accounting application"));
  return *a;
}

// The journal and its print, asked before anything is built.
int rightedColumnSet(int columnSet) {
  // Called while the base constructor's arguments are evaluated, so an exception here comes before
  // TSimpleTemplate is constructed. The column set passes through unchanged.
  TAccCltApp& a = jpRequireApp();
  a.RequireRight(FacJrnl);
  a.RequireRight(FacJrnlPrint);
  return columnSet;
}

// Null without the application, so callers test the result before using it.
TSettings* jpSettings() { return AccCltApp() ? AccCltApp()->GetSettings() : nullptr; }

// Millimetres; both ends are allowed.
constexpr int kJpMinIndent = 0, kJpMaxIndent = 50;

void jpSetBold(TBRPrintable* c, bool bold) {
  TFontStyles style = c->Font()->Style();
  // Only the bold bit changes, so an italic or underlined form font keeps its other styles.
  style = bold ? (style | (1u << fsBold)) : (style & ~(1u << fsBold));
  c->Font()->SetStyle(style);
}

}  // namespace

// ---- the template ----

TJrnlPrnTmpl::TJrnlPrnTmpl(TComponent* owner, int printKind, int columnSet, TDataDef* dataDef, int jrnlKind)
    : TSimpleTemplate(owner, true, printKind, rightedColumnSet(columnSet), jpRequireApp().SingleMDCDS(),
                      jpRequireApp().SingleZpdCDS(), static_cast<IAppServer*>(jpRequireApp().DCOMConn()), dataDef) {
  init(dataDef, jrnlKind);
}

namespace {

// The journal kind whose definition that is; the grouped by voucher
// without one.
int kindOf(const TDataDef* dataDef) {
  // Without the null test, a null definition would match a kind whose module is not made yet,
  // since JrnlDataDef gives nil for it too.
  for (int k : {jkAggArt, jkAggDay, jkLines})
    if (dataDef && JrnlDataDef(k) == dataDef)
      return k;
  return jkAggArt;
}

}  // namespace

// The journal kind is recovered from the definition alone: the day journal's gives kind 1 and so
// print kind 157.
TJrnlPrnTmpl::TJrnlPrnTmpl(TComponent* owner, TDataDef* dataDef, ForExport)
    : TSimpleTemplate(owner, true, JrnlFormKind(kindOf(dataDef)), 0, jpRequireApp().SingleMDCDS(),
                      jpRequireApp().SingleZpdCDS(), static_cast<IAppServer*>(jpRequireApp().DCOMConn()), dataDef) {
  init(dataDef, kindOf(dataDef));
}

TJrnlPrnTmpl::~TJrnlPrnTmpl() = default;

std::unique_ptr<TXLTemplateExport> TJrnlPrnTmpl::CreateForExcel(TDataDef* dataDef, const TXLListObjects& listObjects,
                                                                const TJ_StatusRec& rec, const TArtParams& artParams) {
  // The leading :: picks the free function; the bare name would find this member instead.
  auto x = ::CreateForExcel(
      [](IAppServer*, TDataDef* def) -> TPrnTemplate* { return Create<TJrnlPrnTmpl>(nullptr, def, ForExport{}); },
      dataDef, listObjects);
  // The sum rows close the journal once every row is read: it stays in one
  // packet.
  x->PageRecords = 0;
  // The cast holds because the factory above creates nothing but TJrnlPrnTmpl. The content must be
  // set before buildQuery, which reads the record and the voucher choice from Params.
  auto* t = static_cast<TJrnlPrnTmpl*>(x->Template);
  t->SetContent(rec, artParams);
  t->buildQuery();
  return x;
}

// Replaces Params, so content set earlier is lost and SetContent has to come afterwards. Without a
// DynCDS only the parameters are made.
void TJrnlPrnTmpl::init(TDataDef* dataDef, int jrnlKind) {
  Params = std::make_unique<TJrnlParams>(jrnlKind, 0, dataDef);
  if (!DynCDS)
    return;
  // The journal is read whole, in one packet: a print has no row limit.
  DynCDS->PacketRecords = -1;
  // Params is read at each call, so a department choice changed later in the dialog takes effect
  // without hooking the handler again.
  DynCDS->OnCalcFields = [this](TDataSet* ds) { JrnlCalcNum(ds, Params->Kind, Params->ArtParams().AllDepts); };
  DynCDS->AfterOpen = [this](TDataSet*) { dataOpened(); };
}

void TJrnlPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TSimpleTemplate::BindDataDef(dataDef);
  if (DynCDS && DetailBand)
    DetailBand->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBandBeforePrint(band, print); };
}

void TJrnlPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = jpRequireApp();
  a.CheckRight(FacJrnl);
  a.CheckRight(FacJrnlPrint);
  init(dataDef, kindOf(dataDef));
}

TDataSetDef* TJrnlPrnTmpl::RunTimeDef() const { return DynCDS ? DynCDS->GetDataSetDef() : nullptr; }

// Only stores the content; the query stays as it was until buildQuery runs. Without settings the
// indentation keeps its present value.
void TJrnlPrnTmpl::SetContent(const TJ_StatusRec& rec, const TArtParams& artParams) {
  Params->Rec = rec;
  Params->ArtParams().Assign(artParams);
  if (TSettings* s = jpSettings())
    CreIndent = s->JrnlPrnCreIndent;
}

// The voucher choice is not passed here: it must already be in Params, because buildQuery reads it
// from there. The indentation is also remembered in the user's settings.
void TJrnlPrnTmpl::ApplyContent(const TJ_StatusRec& rec, double creIndent) {
  CreIndent = creIndent;
  if (TSettings* s = jpSettings())
    s->JrnlPrnCreIndent = creIndent;
  Params->Rec = rec;
  buildQuery();
}

void TJrnlPrnTmpl::buildQuery() {
  TDataSetDef* def = RunTimeDef();
  if (!def)
    throw Exception(QStringLiteral("Sys Error: the journal's print has no dataset definition"));
  QString order;
  // The condition is kept in where_ because dataOpened needs the same one for the totals, so that
  // they cover the rows printed.
  JrnlBuildQuery(def, Params->Kind, Params->Rec, Params->ArtParams(), where_, order);
  def->WhereClause = where_;
  def->OrderByClause = order;
  // The grouped kinds aggregate every line of the range on the server:
  // twice the normal command time-out (percent).
  def->TimeOut = 200;
  // The header texts are copies, so they are taken again with each query to match its rows.
  Params->TakeTexts();
  DynCDS->MarkXMLStale();
}

void TJrnlPrnTmpl::dataOpened() {
  // Example for state 1: with an opening debit of 100 and rows totalling 500, the blank row
  // carries -500, the opening row 100 and the in-range row 500. The column then sums to 500 - 500
  // + 100 + 500 = 600, the opening plus the range.
  opening_ = JrnlOpeningSums(DynCDS.get(), Params->Rec, Params->ArtParams());
  // Every row is read: both ends of the journal are here.
  JrnlAddSumRows(
      *DynCDS, Params->Rec, opening_, [this] { return JrnlTotals(DynCDS.get(), RunTimeDef(), Params->Kind, where_); },
      true, true);
}

void TJrnlPrnTmpl::AcceptMasterRecord(int, TComponent*, bool& accept) {
  const TField* mark = DynCDS ? DynCDS->FindField(QStringLiteral("tr_AccKeyEx")) : nullptr;
  // Only a row marked as blank is refused; a null mark or a dataset without the field counts as an
  // ordinary row.
  accept = !(mark && !mark->IsNull() && mark->AsInteger() == JrnlBlankRow);
}

void TJrnlPrnTmpl::PrepareTheReport(bool background) {
  TSimpleTemplate::PrepareTheReport(background);
  // Gathered once per preparation, so the band handler need not search the template for every row.
  amountControls_ = FieldPrintables(this, {"bal_Deb", "bal_Cre"});
  nameControls_ = FieldPrintables(this, {"tr_AccName", "tr_AccOtherName"});
}

void TJrnlPrnTmpl::DetailBandBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* ds = DynCDS.get();
  const TField* mark = ds ? ds->FindField(QStringLiteral("tr_AccKeyEx")) : nullptr;
  // An ordinary row gets 0, which is none of the negative row marks. The same controls print row
  // after row, so each property below is set both ways; otherwise bold or a disabled amount would
  // carry over to the next row.
  const int kind = mark && !mark->IsNull() ? mark->AsInteger() : 0;
  // The blank row's amounts only keep the sums right.
  for (TBRPrintable* c : amountControls_)
    c->SetEnabled(kind != JrnlBlankRow);
  const bool sums = kind == JrnlOpeningRow || kind == JrnlInRangeRow;
  const TField* cre = ds ? ds->FindField(QStringLiteral("bal_Cre")) : nullptr;
  const bool credit = !sums && cre && !cre->IsNull() && cre->AsCurrency() > Currency();
  // With CreIndent at 10, a credit row is indented by 11 and a debit row by 1. A sum row also gets
  // 1, even when it has a credit amount.
  const double indent = (credit ? CreIndent : 0) + 1;
  for (TBRPrintable* c : nameControls_) {
    jpSetBold(c, sums);
    SetTextIndent(c, indent);
  }
}

// ---- the print dialog's content page ----

void TJrnlPrnContentFrame::AfterConstruction() {
  TJrnlContentFrame::AfterConstruction();
  lbl_CreLineIndent = PlaceControl<TLabel>(this, this, "lbl_CreLineIndent", 300, 108, 250, 20);
  lbl_CreLineIndent->SetCaption(u("فرورفتگي سطرهاي بستانكار (ميليمتر)"));
  edt_CreLineIndent = PlaceControl<TZfdNumEdit>(this, this, "edt_CreLineIndent", 200, 106, 80, 24);
  edt_CreLineIndent->SetFracCount(1);
  edt_CreLineIndent->SetAsFloat(JrnlDefaultCreIndent);
}

void TJrnlPrnContentFrame::LoadPrn(const TJ_StatusRec& rec, double creIndent, bool forExcel) {
  // Kind 0 and form -1 are fillers, as the print's page offers neither choice; the template keeps
  // its own kind.
  Load(rec, 0, -1, false);
  edt_CreLineIndent->SetAsFloat(creIndent);
  lbl_CreLineIndent->SetEnabled(!forExcel);
  edt_CreLineIndent->SetEnabled(!forExcel);
}

void TJrnlPrnContentFrame::Check() const {
  TJrnlContentFrame::Check();
  const long double indent = edt_CreLineIndent->GetAsFloat();
  // A disabled field is not checked, so a stored indentation outside the range cannot block an
  // export that does not use it. When enabled, 50 passes and 50.1 raises.
  if (edt_CreLineIndent->Enabled() && (indent < kJpMinIndent || indent > kJpMaxIndent))
    throw Exception(FormatV(u(SBadCreLineIndent), kJpMinIndent, kJpMaxIndent));
}

double TJrnlPrnContentFrame::CreIndent() const { return double(edt_CreLineIndent->GetAsFloat()); }

// ---- the print dialog ----

QString JrnlPrnDlgCaption(int kind) {
  switch (kind) {
    case jkAggArt: return u("چاپ دفتر روزنامه - سرجمع برحسب اسناد");
    case jkAggDay: return u("چاپ دفتر روزنامه - سرجمع برحسب روزهاي سال");
    default: return u("چاپ دفتر روزنامه - بدون سرجمع");
  }
}

void TJrnlPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  // A general caption until LoadSetup knows the journal kind.
  SetText(u(SJrnlPrnDlgCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TJrnlPrnContentFrame>(this, ts_Content, "ContentFrame");
  ts_Range = AddPage(this, PageCtrl, "ts_Range", "محدوده");
  RangeFrame = FillPage<TBal4RangeFrame>(this, ts_Range, "RangeFrame");
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TJrnlPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TJrnlPrnTmpl*>(tpl)) {
    SetText(JrnlPrnDlgCaption(t->Params->Kind));
    ContentFrame->LoadPrn(t->Params->Rec, t->CreIndent, t->ForExcel);
    RangeFrame->LoadRange(t->Params->ArtParams());
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
}

// Disabling the field also has effects elsewhere: Check skips the range test, and ApplySetup keeps
// the template's own indentation.
void TJrnlPrnDlg::SetExcelMode() {
  TZpdPrintDlg::SetExcelMode();
  ContentFrame->lbl_CreLineIndent->SetEnabled(false);
  ContentFrame->edt_CreLineIndent->SetEnabled(false);
}

void TJrnlPrnDlg::CheckSetup() {
  ContentFrame->Check();
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TJrnlPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TJrnlPrnTmpl*>(tpl)) {
    // Starts from the template's record, so whatever the page does not write keeps its value. The
    // kind and form are locals that are dropped after Save.
    TJ_StatusRec rec = t->Params->Rec;
    int kind = t->Params->Kind, form = 0;
    ContentFrame->Save(rec, kind, form);
    // Must come before ApplyContent, which builds the query from this voucher choice; the other
    // way round, the print would use the previous range.
    RangeFrame->SaveRange(t->Params->ArtParams());
    // The workbook keeps the indentation the user had.
    t->ApplyContent(rec, ContentFrame->edt_CreLineIndent->Enabled() ? ContentFrame->CreIndent() : t->CreIndent);
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

// ---- the frame's print ----

TPrnTemplate* TJrnlCDSFrame::CreatePrnTemplate() {
  const int kind = GetParams().Kind;
  const int printKind = JrnlFormKind(kind);
  // The user's column set is looked up by print kind, so each journal kind has its own; 0 is used
  // without settings.
  TSettings* s = jpSettings();
  return Create<TJrnlPrnTmpl>(nullptr, printKind, s ? s->GetMDDefNum(printKind) : 0, JrnlDataDef(kind), kind);
}

void TJrnlCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // The query is not built here but when the dialog's ApplySetup calls ApplyContent.
  if (auto* t = dynamic_cast<TJrnlPrnTmpl*>(tmpl))
    t->SetContent(GetParams().Rec, GetParams().ArtParams());
}

TZpdPrintDlg* TJrnlCDSFrame::CreatePrnDlg() { return Create<TJrnlPrnDlg>(nullptr); }
