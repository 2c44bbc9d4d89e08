/*
 * Prints one stock-taking sheet, either as its lines or as count tags, and supplies the dialog
 * that edits what is printed. The dialog shows a template's Params in LoadSetup, checks its
 * controls in CheckSetup, writes Params back in ApplySetup and has the template rebuild its query.
 * PrepareQuery turns Params into the conditions and order of the data definitions, so it has to
 * run after a change of Params and before the data is opened. During printing, BeforePrint
 * handlers hold back repeated goods items, with the template's lastMat_ as their shared memory.
 */
#include "inventory/stocktaking/ui/InvCntArtPrn.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/stocktaking/InvCntCheck.h"
#include "inventory/stocktaking/ui/InvCntArtErrorCalcer.h"
#include "inventory/stocktaking/ui/InvCntArtsDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TInvCntArtPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TInvCntArtPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvCntTagsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TInvCntTagsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TInvCntArtPrnContentFrame, TFrame, CreatableFactory<TInvCntArtPrnContentFrame>(),
                   [](TClassBuilder<TInvCntArtPrnContentFrame>& b) {
                     b.Method("cb_PrnSelRowsClick", &TInvCntArtPrnContentFrame::cb_PrnSelRowsClick);
                     b.Method("edt_MatCodeButtonClick", &TInvCntArtPrnContentFrame::edt_MatCodeButtonClick);
                   })
VIVUR_DEFINE_CLASS(TInvCntArtPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvCntArtPrnDlg>&) {})

namespace {

QString icpU8(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& icpApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the stock-taking prints need the application object"));
  return *a;
}

// The sheet's definitions, once the sheet print's facility is held.
TDataDef* icpSheetPrintDef() {
  // The right is asked for while the base constructor's arguments are worked out, so a refusal
  // comes before any part of the sheet template is built.
  icpApp().RequireRight(FacInvCntPrint);
  return RequireInvCntArtsDD().dd_InvCntArt;
}

// Gives 0 when the application has no settings object.
int icpMDNum(int kind) {
  const TSettings* s = icpApp().GetSettings();
  return s ? s->GetMDDefNum(kind) : 0;
}

// An order item without its direction, for comparing.
QString icpBareOrder(QString item) {
  item = item.trimmed();
  // The blank belongs to the suffix, so a name that merely ends in these letters stays whole.
  // "(mat_Code) DESC" loses five characters and becomes "(mat_Code)".
  for (const char* dir : {" desc", " asc"})
    if (item.endsWith(QLatin1String(dir), Qt::CaseInsensitive))
      item.chop(int(qstrlen(dir)));
  return item.trimmed();
}

// With one print per goods item a line prints only when its goods item
// differs from the last printed one; the last band of the chain remembers
// it, so that every band of a line prints or is skipped with it.
void icpChainPerMat(TBRSubDetail* first, const TInvCntArtParams* params, int* lastMat) {
  // The chain is gathered first because each handler must know whether its band is the last one,
  // the only one that may move lastMat on.
  std::vector<TBRCustomBand*> chain;
  for (TBRCustomBand* b = first; b; b = b->GetChildBand())
    chain.push_back(b);
  *lastMat = 0;
  for (size_t i = 0; i < chain.size(); ++i) {
    const bool last = i + 1 == chain.size();
    // For goods keys 7, 7, 9 over two bands: both bands of the first line compare 7 with 0 and
    // print, and the last stores 7; both bands of the second line are held back; the third line
    // prints and stores 9. The handlers keep plain pointers to the parameters and to lastMat, so
    // both must outlive the bands' printing.
    chain[i]->BeforePrint = [first, params, lastMat, last](TBRCustomBand*, bool& print) {
      TDataSet* lines = first->DataSet();
      if (!print || !params || !params->PrnPerMat || !lines)
        return;
      TField* mat = lines->FindField(QStringLiteral("ictr_MatKey"));
      // A line set without the field counts as key 0, which equals the starting value of lastMat.
      const int key = mat ? mat->AsInteger() : 0;
      print = key != *lastMat;
      if (print && last)
        *lastMat = key;
    };
  }
}

}  // namespace

// ---- the parameters' copy and the lines' order ----

namespace {

// The sheet's condition, the lines' joins, condition and order.
void icpPrepareLines(TInvCntArtParams& p, TDataSetDef* header, TDataSetDef* lines) {
  p.SetJoins(lines);
  // The header is held to the one sheet: a SheetKey of 42 gives "(icart_Key = 42)". The lines get
  // their own condition from the parameters.
  header->WhereClause = QStringLiteral("(icart_Key = %1)").arg(p.SheetKey);
  p.SetDetWhereClause(lines);
  SetInvCntDetOrderBy(p, lines);
}

}  // namespace

void AssignInvCntArtParams(TInvCntArtParams& to, const TInvCntArtParams& from) {
  // The key goes through its setter because the warehouse and date depend on it.
  to.SetSheetKey(from.SheetKey);
  to.StMatCode = from.StMatCode;
  to.EndMatCode = from.EndMatCode;
  to.MatCodePat = from.MatCodePat;
  to.BatchSet = from.BatchSet;
  to.SpecialDetectSet = from.SpecialDetectSet;
  to.DiffCountSet = from.DiffCountSet;
  to.Cnt1Set = from.Cnt1Set;
  to.Cnt2Set = from.Cnt2Set;
  to.Cnt3Set = from.Cnt3Set;
  to.CntFinalSet = from.CntFinalSet;
  to.PrnSelRowsOnly = from.PrnSelRowsOnly;
  to.PrnPerMat = from.PrnPerMat;
  to.Mode = from.Mode;
  to.Grid = from.Grid;
  to.PrnKind = from.PrnKind;
  to.ErrorMatKeys = from.ErrorMatKeys;
  to.IsPrint = from.IsPrint;
  to.DetWhereClause = from.DetWhereClause;
  to.DlgFormNum = from.DlgFormNum;
  // The filter and sort are filled by Assign, not by copying the pointer, so each parameter set
  // keeps its own objects. The target must already have both.
  to.FilterDef->Assign(from.FilterDef);
  to.SortDef->Assign(from.SortDef);
}

// Builds the order from the user's items and then the missing tie-breakers. If the sort yields
// "mat_Code desc", the result is "mat_Code desc, (ib_Code), ictr_PriceRefSeriesNum"; without a
// sort it is the three tie-breakers alone.
void SetInvCntDetOrderBy(const TInvCntArtParams& p, TDataSetDef* lines) {
  if (!lines)
    return;
  QStringList order;
  if (p.SortDef)
    for (const QString& item : p.SortDef->AsOrderStr(lines, false, true).split(QLatin1Char(','), Qt::SkipEmptyParts))
      order << item.trimmed();
  // The bare names serve the comparison only; the items in the order list keep their directions.
  QStringList held;
  for (const QString& item : order)
    held << icpBareOrder(item);
  // The fields the order names are read with their joins.
  for (const char* name : {"ictr_MatCode", "ictr_InvBatchCode", "ictr_PriceRefSeriesNum"})
    if (TDDField* f = lines->FindField(QString::fromLatin1(name)))
      f->AlwaysUsed = true;
  for (const QString& tail :
       {QStringLiteral("(mat_Code)"), QStringLiteral("(ib_Code)"), QStringLiteral("ictr_PriceRefSeriesNum")}) {
    // Brackets are dropped on both sides, so "mat_Code" and "(mat_Code)" count as the same item
    // and the field is not ordered twice.
    const QString bare = QString(tail).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    bool found = false;
    for (const QString& h : held)
      if (QString(h).remove(QLatin1Char('(')).remove(QLatin1Char(')')).compare(bare, Qt::CaseInsensitive) == 0)
        found = true;
    if (!found)
      order << tail;
  }
  lines->OrderByClause = order.join(QStringLiteral(", "));
}

// ---- the sheet's lines ----

int TInvCntArtPrnTmpl::KindOf(int mode) { return TInvCntArtParams::FormKindOf(mode); }

// The mode picks the report kind, the kind picks the default design number, and Params starts with
// the same mode, so the layout and the conditions agree from the start.
TInvCntArtPrnTmpl::TInvCntArtPrnTmpl(TComponent* owner, int mode)
    : TMDTemplate(owner, true, KindOf(mode), icpMDNum(KindOf(mode)), icpApp().SingleMDCDS(), icpApp().SingleZpdCDS(),
                  static_cast<IAppServer*>(icpApp().DCOMConn()), icpSheetPrintDef()),
      Params(std::make_unique<TInvCntArtParams>(mode)) {}

// No Params is made here, so PrepareQuery raises on such a template. A null definition falls back
// to the shared module's.
TInvCntArtPrnTmpl::TInvCntArtPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : RequireInvCntArtsDD().dd_InvCntArt) {}

// Defined here because the header only declares TInvCntArtErrorCalcer, and its unique_ptr needs
// the full type to destroy it.
TInvCntArtPrnTmpl::~TInvCntArtPrnTmpl() = default;

// The argument only decides whether to bind at all; the bands take their definitions from the
// shared module, which must exist by then.
void TInvCntArtPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  TInvCntArtsDD_DM& dm = RequireInvCntArtsDD();
  MasterBnd->SetDataSetDef(dm.dsd_InvCntArt);
  DetailBnd->SetDataSetDef(dm.dsd_InvCntTranses);
  MasterBnd->Desc = icpU8("اطلاعات عمومي برگه شمارش");
  DetailBnd->Desc = icpU8("سطرهاي برگه شمارش");
  DetailBnd->BandEditMode = bemMetaData;
  DetailHdrBnd->Desc = icpU8("سرنويس سطرهاي برگه شمارش");
  DetailFtrBnd->Desc = icpU8("پانويس سطرهاي برگه شمارش");
  // The sheet's data sits in MasterBnd itself, so the bands around it are switched off and set to
  // bemNone.
  for (TBRBand* b : {MasterHdrBnd, MasterFtrBnd}) {
    b->SetEnabled(false);
    b->BandEditMode = bemNone;
  }
}

// Asking DynCDS with nullptr gives the sheet's definition, while LinesDef asks by the lines'
// definition. Both give null without a DynCDS, which PrepareQuery turns into an exception.
TDataSetDef* TInvCntArtPrnTmpl::HeaderDef() const { return DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr; }

TDataSetDef* TInvCntArtPrnTmpl::LinesDef() const {
  return DynCDS ? DynCDS->GetDataSetDef(RequireInvCntArtsDD().dsd_InvCntTranses) : nullptr;
}

void TInvCntArtPrnTmpl::PrepareQuery() {
  TDataSetDef* header = HeaderDef();
  TDataSetDef* lines = LinesDef();
  if (!header || !lines || !Params)
    throw Exception(QStringLiteral("Sys Error: the stock-taking sheet print has no data"));
  // The request carries only the sheet's key, and the answer is read from the same document. This
  // comes before icpPrepareLines because ErrorMatKeys is part of the Params from which the
  // conditions are built.
  if (Params->Mode == 2) {
    TAccCltApp& a = icpApp();
    auto doc = a.CreateRequestDoc();
    doc->documentElement().setAttribute(QStringLiteral("InvCntArtKey"), Params->SheetKey);
    {
      Screen::SetCursor(crHourGlass);
      // Puts the cursor back when the block ends, also when the request raises.
      Finally normal{[] { Screen::SetCursor(crDefault); }};
      a.SendRequest(InvCntCheckReqNo, *doc);
    }
    auto calc = std::make_unique<TInvCntArtErrorCalcer>();
    calc->LoadErrors(doc->documentElement());
    if (calc->Count() > 0) {
      Params->ErrorMatKeys = calc->GetErrorMatKeys();
      ErrorCalcer = std::move(calc);
    } else {
      // Drops the calculator of an earlier call, so OpenData does not write old errors into the
      // lines of a sheet that now passes.
      ErrorCalcer.reset();
    }
  }
  icpPrepareLines(*Params, header, lines);
  // The clauses were changed inside the definitions, so DynCDS has to be told that any XML made
  // from them is out of date.
  DynCDS->MarkXMLStale();
}

void TInvCntArtPrnTmpl::OpenData(bool inThread) {
  // The base call comes first because the error texts are written into the opened lines.
  // ErrorCalcer is set only after a mode 2 check that found errors.
  TMDTemplate::OpenData(inThread);
  if (!ErrorCalcer || !DynCDS)
    return;
  if (TDataSet* lines = DetailBnd->DataSet())
    ErrorCalcer->FillErrorDescs(lines);
}

void TInvCntArtPrnTmpl::PrepareTheReport(bool background) {
  TMDTemplate::PrepareTheReport(background);
  // Hanging the handlers also sets lastMat_ back to 0, so preparing the report again does not hold
  // back its first goods item.
  icpChainPerMat(DetailBnd, Params.get(), &lastMat_);
}

// ---- the tags ----

TInvCntTagsPrnTmpl::TInvCntTagsPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, InvCntTagsPrnKind, icpMDNum(InvCntTagsPrnKind), icpApp().SingleMDCDS(),
                      icpApp().SingleZpdCDS(), static_cast<IAppServer*>(icpApp().DCOMConn()),
                      RequireInvCntArtsDD().dd_InvCntArt),
      Params(std::make_unique<TInvCntArtParams>(0)) {}

TInvCntTagsPrnTmpl::TInvCntTagsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireInvCntArtsDD().dd_InvCntArt) {}

TInvCntTagsPrnTmpl::~TInvCntTagsPrnTmpl() = default;

// A tag is one detail band over the lines. Page header, title and summary are switched off and set
// to bemNone; HdrBand and FtrBand are only switched off and keep their edit mode.
void TInvCntTagsPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  DetailBand->SetDataSetDef(RequireInvCntArtsDD().dsd_InvCntTranses);
  DetailBand->Desc = icpU8("تگ انبارگرداني");
  for (TBRBand* b : {PageHdrBnd, TitleBnd, SummaryBnd}) {
    b->SetEnabled(false);
    b->BandEditMode = bemNone;
  }
  for (TBRBand* b : {HdrBand, FtrBand})
    b->SetEnabled(false);
}

TDataSetDef* TInvCntTagsPrnTmpl::LinesDef() const {
  return DynCDS ? DynCDS->GetDataSetDef(RequireInvCntArtsDD().dsd_InvCntTranses) : nullptr;
}

// Unlike the sheet print, this sends no check to the server, whatever the mode in Params.
void TInvCntTagsPrnTmpl::PrepareQuery() {
  TDataSetDef* header = DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr;
  TDataSetDef* lines = LinesDef();
  if (!header || !lines || !Params)
    throw Exception(QStringLiteral("Sys Error: the stock-taking tags print has no data"));
  icpPrepareLines(*Params, header, lines);
  DynCDS->MarkXMLStale();
}

void TInvCntTagsPrnTmpl::PrepareTheReport(bool background) {
  TSimpleTemplate::PrepareTheReport(background);
  if (DynCDS)
    icpChainPerMat(DetailBand, Params.get(), &lastMat_);
}

// ---- the content page ----

void TInvCntArtPrnContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  PlaceCaptioned<TLabel>(this, this, "lbl_StMatCode", "کد کالا از ", 330, 12, 90);
  edt_StMatCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_StMatCode", 120, 10, 200, 22);
  PlaceCaptioned<TLabel>(this, this, "lbl_EndMatCode", "تا ", 330, 40, 90);
  edt_EndMatCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_EndMatCode", 120, 38, 200, 22);
  for (TZfdCodeEdit* e : {edt_StMatCode, edt_EndMatCode}) {
    e->EllipsisBtn()->SetExists(true);
    // The edit is passed on in place of the button that was clicked, so the shared handler knows
    // which of the two codes to fill.
    e->EllipsisBtn()->OnClick = [this, e](TObject*) { edt_MatCodeButtonClick(e); };
  }
  PlaceCaptioned<TLabel>(this, this, "lbl_MatCodePat", "الگوي کد کالا", 330, 68, 90);
  edt_MatCodePat = PlaceControl<TEdit>(this, this, "edt_MatCodePat", 120, 66, 200, 22);
  // Makes a box of two choices. Item 0 stands for CntSetFirst and item 1 for CntSetOther in
  // FromParams and ToParams, so swapping the two captions would reverse the condition.
  const auto list = [this](const char* name, const char* first, const char* other, int left, int top) {
    auto* l = PlaceControl<TCheckListBox>(this, this, name, left, top, 140, 40);
    l->Items()->Add(icpU8(first));
    l->Items()->Add(icpU8(other));
    return l;
  };
  PlaceCaptioned<TLabel>(this, this, "lbl_Batch", "شامل کالاهاي ", 330, 96, 90);
  clb_Batch = list("clb_Batch", "داراي بچ", "فاقد بچ", 180, 96);
  clb_MFPSpecialDetect = list("clb_MFPSpecialDetect", "کالاهاي شناسايي ويژه", "ساير کالاها", 30, 96);
  PlaceCaptioned<TLabel>(this, this, "lbl_DiffCount", "وضعيت شمارش", 330, 142, 90);
  clb_DiffCount = list("clb_DiffCount", "سطرهاي متناقض", "سطرهاي نامتناقض", 180, 142);
  clb_Count1 = list("clb_Count1", "فاقد شمارش اول", "داراي شمارش اول", 30, 142);
  clb_Count2 = list("clb_Count2", "فاقد شمارش دوم", "داراي شمارش دوم", 180, 188);
  clb_Count3 = list("clb_Count3", "فاقد شمارش سوم", "داراي شمارش سوم", 30, 188);
  clb_FinalCount = list("clb_FinalCount", "فاقد شمارش نهايي", "داراي شمارش نهايي", 180, 234);
  cb_PrnSelRows =
      PlaceCaptioned<TCheckBox>(this, this, "cb_PrnSelRows", "فقط سطرهاي انتخاب شده چاپ شوند", 30, 282, 390);
  cb_PrnPerMat = PlaceCaptioned<TCheckBox>(this, this, "cb_PrnPerMat", "هر کالا فقط يک بار چاپ شود", 30, 306, 390);
  cb_PrnSelRows->OnClick = [this](TObject* s) { cb_PrnSelRowsClick(s); };
}

// FromParams pairs this list with its array of sets by index, so the order here and there must
// stay the same.
std::vector<TCheckListBox*> TInvCntArtPrnContentFrame::lists() const {
  return {clb_Batch, clb_MFPSpecialDetect, clb_DiffCount, clb_Count1, clb_Count2, clb_Count3, clb_FinalCount};
}

void TInvCntArtPrnContentFrame::FromParams(const TInvCntArtParams& p) {
  edt_StMatCode->SetCode(p.StMatCode);
  edt_EndMatCode->SetCode(p.EndMatCode);
  edt_MatCodePat->SetText(p.MatCodePat);
  const int sets[] = {p.BatchSet, p.SpecialDetectSet, p.DiffCountSet, p.Cnt1Set, p.Cnt2Set, p.Cnt3Set, p.CntFinalSet};
  const std::vector<TCheckListBox*> all = lists();
  for (size_t i = 0; i < all.size(); ++i) {
    all[i]->SetChecked(0, sets[i] & CntSetFirst);
    all[i]->SetChecked(1, sets[i] & CntSetOther);
  }
  // The final count does not apply in mode 0. Hiding its list also makes Validate pass over it,
  // and ToParams then writes CntSetBoth.
  clb_FinalCount->SetVisible(p.Mode != 0);
  cb_PrnSelRows->SetChecked(p.PrnSelRowsOnly);
  cb_PrnPerMat->SetChecked(p.PrnPerMat);
  // Called directly so that the controls match the loaded option even if setting the check mark
  // raised no click.
  cb_PrnSelRowsClick(cb_PrnSelRows);
}

void TInvCntArtPrnContentFrame::Validate() const {
  if (cb_PrnSelRows->Checked())
    return;
  const QString from = edt_StMatCode->GetCode().trimmed(), to = edt_EndMatCode->GetCode().trimmed();
  // The codes are compared as text, character by character, so "0120" to "0100" is refused. A
  // range with one end empty passes.
  if (!from.isEmpty() && !to.isEmpty() && QString::compare(from, to) > 0)
    throw Exception(icpU8(SInvCntCodeRange));
  const std::pair<TCheckListBox*, const char*> checks[] = {
      {clb_Batch, SInvCntNoBatchChoice},     {clb_MFPSpecialDetect, SInvCntNoSpecialChoice},
      {clb_DiffCount, SInvCntNoDiffChoice},  {clb_Count1, SInvCntNoCnt1Choice},
      {clb_Count2, SInvCntNoCnt2Choice},     {clb_Count3, SInvCntNoCnt3Choice},
      {clb_FinalCount, SInvCntNoFinalChoice}};
  for (const auto& [list, message] : checks) {
    if (list == clb_FinalCount && !list->Visible())
      continue;
    // The two items are the halves of one choice, so with neither ticked no line could meet the
    // condition.
    if (!list->Checked(0) && !list->Checked(1))
      throw Exception(icpU8(message));
  }
}

void TInvCntArtPrnContentFrame::ToParams(TInvCntArtParams& p) const {
  p.StMatCode = edt_StMatCode->GetCode().trimmed();
  p.EndMatCode = edt_EndMatCode->GetCode().trimmed();
  p.MatCodePat = edt_MatCodePat->GetText().trimmed();
  // The reverse of FromParams: the second item alone gives CntSetOther, and both items give the
  // two flags joined.
  const auto set = [](TCheckListBox* l) {
    return (l->Checked(0) ? CntSetFirst : 0) | (l->Checked(1) ? CntSetOther : 0);
  };
  p.BatchSet = set(clb_Batch);
  p.SpecialDetectSet = set(clb_MFPSpecialDetect);
  p.DiffCountSet = set(clb_DiffCount);
  p.Cnt1Set = set(clb_Count1);
  p.Cnt2Set = set(clb_Count2);
  p.Cnt3Set = set(clb_Count3);
  // The final count is no condition of a first counts' print.
  p.CntFinalSet = p.Mode == 0 ? CntSetBoth : set(clb_FinalCount);
  p.PrnSelRowsOnly = cb_PrnSelRows->Checked();
  p.PrnPerMat = cb_PrnPerMat->Checked();
  // Marks the parameters as a print's before PrepareQuery builds the clauses from them.
  p.IsPrint = true;
}

void TInvCntArtPrnContentFrame::cb_PrnSelRowsClick(TObject*) {
  // The controls are disabled but not emptied, so their values come back into use when the option
  // is unticked, and ToParams still copies them meanwhile.
  const bool conditions = !cb_PrnSelRows->Checked();
  edt_StMatCode->SetEnabled(conditions);
  edt_EndMatCode->SetEnabled(conditions);
  edt_MatCodePat->SetEnabled(conditions);
  for (TCheckListBox* l : lists())
    l->SetEnabled(conditions);
}

void TInvCntArtPrnContentFrame::edt_MatCodeButtonClick(TObject* Sender) { PickInvCntMatCode(Sender); }

// ---- the dialog ----

void TInvCntArtPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(icpU8(kind_ == 0 ? SInvCntArtPrnCaption : SInvCntTagsPrnCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TInvCntArtPrnContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  // The three pages were added behind the print setup page, which is now moved to the end. Page
  // indexes start at 0, so with four pages the last is 3.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

namespace {

// Finds the parameters behind the print interface. It gives null for another kind of target or a
// template made without Params, and LoadSetup and ApplySetup then do only the base class's work.
TInvCntArtParams* icpParamsOf(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TInvCntArtPrnTmpl*>(tpl))
    return t->Params.get();
  if (auto* t = dynamic_cast<TInvCntTagsPrnTmpl*>(tpl))
    return t->Params.get();
  return nullptr;
}

}  // namespace

void TInvCntArtPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TInvCntArtParams* p = icpParamsOf(tpl);
  if (!p)
    return;
  TDataSetDef* lines = RequireInvCntArtsDD().dsd_InvCntTranses;
  ContentFrame->FromParams(*p);
  OrderFrame->LoadFields(p->SortDef, lines, true, true);
  FilterFrame->LoadFilterDef(lines, p->FilterDef, true);
}

void TInvCntArtPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  // Validate only reads the controls, so a refusal leaves the template's Params as they were.
  ContentFrame->Validate();
}

void TInvCntArtPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  TInvCntArtParams* p = icpParamsOf(tpl);
  if (!p)
    return;
  // The conditions and the sort must both be in Params before PrepareQuery below, which reads
  // them.
  ContentFrame->ToParams(*p);
  p->SortDef->SetSortList(OrderFrame->GetSortList(), RequireInvCntArtsDD().dsd_InvCntTranses);
  // PrepareQuery is called on the concrete templates, so the type is tested again. In mode 2 each
  // call sends the server check anew.
  if (auto* t = dynamic_cast<TInvCntArtPrnTmpl*>(tpl))
    t->PrepareQuery();
  else if (auto* t = dynamic_cast<TInvCntTagsPrnTmpl*>(tpl))
    t->PrepareQuery();
}
