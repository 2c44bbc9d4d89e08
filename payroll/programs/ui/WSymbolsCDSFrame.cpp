/*
 * Shows the symbols of one program in a modal window and prints them, without a provider behind
 * either. ShowSymbols requires the kind's right and has TWPrgInf describe the stored program, then
 * hands the three texts to ShowText, which makes, prepares and frees the window. The window and
 * the print template each carry their own copy of the texts, and each opens its own dataset and
 * then passes it to the shared FillDataset. That order matters, because FillDataset needs the
 * nested symbols dataset to be bound already.
 */
#include "payroll/programs/ui/WSymbolsCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/language/WSymbols.h"
#include "payroll/programs/WPrgKinds.h"
#include "payroll/programs/ui/WPrgInf.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"

// Kept at global scope because Qt's Q_INIT_RESOURCE can't be used inside a namespace. The frame's
// constructor calls it so that the resource path named in DfmResources can be found.
static void initWSymbolsFormResources() { Q_INIT_RESOURCE(wprgsforms); }

VIVUR_DEFINE_CLASS(TWSymbolsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWSymbolsCDSFrame>& b) {
  using F = TWSymbolsCDSFrame;
  b.MemberField("dbg_Symbols", &F::dbg_Symbols);
  b.MemberField("btn_DetPrint", &F::btn_DetPrint);
})
VIVUR_DEFINE_CLASS(TWSymbolsPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TWSymbolsPrnTmpl>&) {})

namespace {

// The symbols' print needs its own facility.
constexpr int kWSymbolsPrintFacility = 1047;

TAccCltApp& wsApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

std::unique_ptr<TReportParams> wsParams() {
  TWPrgsDD_DM& dm = WPrgsDD();
  return std::make_unique<TReportParams>(dm.dd_WSymbols, WSymbolsFormKind, 0, false, dm.dsd_WSymbols);
}

// A state of -1 asks for no modifier at all. The match is exact: with ssCtrl, Ctrl+Shift leaves
// two bits where one is wanted and gives false, while bits other than Ctrl, Shift and Alt are
// masked out.
bool wsOnlyShift(TShiftState shift, int state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
}

// The dataset and its nested symbols are writable for the fill only.
struct WsWritable {
  std::vector<TDataSet*> sets;
  explicit WsWritable(std::vector<TDataSet*> s) : sets(std::move(s)) {
    for (TDataSet* d : sets)
      d->ReadOnly = false;
  }
  // Sets true instead of restoring a saved value, so the datasets end read-only whatever they were
  // before.
  ~WsWritable() {
    for (TDataSet* d : sets)
      d->ReadOnly = true;
  }
};

}  // namespace

TWSymbolsCDSFrame::TWSymbolsCDSFrame(const QString& description, const QString& source, const QString& symbols)
    : TReportCDSFrame(wsParams()), Description(description), Source(source), Symbols(symbols) {
  initWSymbolsFormResources();
  // An in-memory dataset: no provider reads it.
  DynCDS->ProviderName.clear();
}

QStringList TWSymbolsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wprgsforms/TWSymbolsCDSFrame.dfm"));
}

void TWSymbolsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(QString::fromUtf8(SWSymbolsTitle));
}

void TWSymbolsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // The designer's copy stops here and keeps its toolbars and buttons as they were loaded.
  if (DesignInstance)
    return;
  FloatAsDialog();
  EscCloses = true;
  tb_Master->SetVisible(false);
  for (TToolButton* b : {btn_DetLast, btn_DetNext, btn_DetPrev, btn_DetFirst, btn_DetJump, btn_DetClearField,
                         btn_DetDelete, btn_DetInsert, btn_DetGridEdit, btn_DetEditByDlg, btn_DetView, btn_DetRefresh})
    if (b)
      b->SetVisible(false);
  if (tb_Detail)
    tb_Detail->SetVisible(true);
  btn_DetPrint->OnClick = [this](TObject* s) { btn_PrintClick(s); };
}

void TWSymbolsCDSFrame::OpenData() {
  // The base must open the dataset first, since FillDataset raises when the nested dataset isn't
  // bound.
  TReportCDSFrame::OpenData();
  FillDataset(DynCDS.get(), Description, Source, Symbols);
}

void TWSymbolsCDSFrame::GetCloseAction(TCloseAction& action) {
  // The caller frees the window; the designer's copy goes as usual.
  if (MadeInDesigner || DesignInstance)
    TReportCDSFrame::GetCloseAction(action);
  else
    action = caHide;
}

void TWSymbolsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == 27 && wsOnlyShift(shift, -1)) {
    SetModalResult(mrCancel);
    // A zeroed key marks it as handled; the early return also keeps it from the base handler.
    key = 0;
    return;
  }
  if ((key == 'P' || key == 'p') && wsOnlyShift(shift, ssCtrl)) {
    btn_PrintClick(btn_DetPrint);
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

TPrnTemplate* TWSymbolsCDSFrame::CreatePrnTemplate() {
  return Create<TWSymbolsPrnTmpl>(nullptr, Description, Source, Symbols);
}

TZpdPrintDlg* TWSymbolsCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  if (dlg->ts_PrintSetup)
    dlg->ts_PrintSetup->SetTabVisible(false);
  dlg->SetText(QString::fromUtf8(SWSymbolsPrintTitle));
  return dlg;
}

void TWSymbolsCDSFrame::ShowSymbols(int kind, int key) {
  // The right is asked for before any text of the program is read.
  if (const TWPrgKindDef* def = WPrgKindDef(kind))
    wsApp().RequireRight(def->ViewFacility);
  QString description, source, symbols;
  TWPrgInf::DescribeProgram(kind, key, description, source, symbols);
  ShowText(description, source, symbols);
}

void TWSymbolsCDSFrame::ShowText(const QString& description, const QString& source, const QString& symbols) {
  auto* f = Create<TWSymbolsCDSFrame>(description, source, symbols);
  // Frees the window on each way out: after the modal run, when PrepareReport answers false, and
  // on an exception. GetCloseAction only hides it, so it is still there to free.
  struct FreeFrame {
    TWSymbolsCDSFrame* f;
    ~FreeFrame() { f->Free(); }
  } guard{f};
  if (f->PrepareReport(false))
    f->ShowModalFrame();
}

void TWSymbolsCDSFrame::FillDataset(TDynamicCDS* dataSet, const QString& description, const QString& source,
                                    const QString& symbols) {
  // The module's definition is only the design; the dataset has its own counterpart, and the
  // nested rows hang on that one.
  TDataSetDef* detailDef = dataSet->GetDataSetDef(WPrgsDD().dsd_WSymbols);
  TClientDataSet* detail = detailDef ? detailDef->BoundDataSet() : nullptr;
  if (!detail)
    throw Exception(QStringLiteral("Sys Error: the symbols' dataset is not open"));
  // The rows must not count as pending changes, so logging goes off before the first Append. The
  // former settings are kept for each dataset, as they may differ.
  const bool logMaster = dataSet->LogChanges(), logDetail = detail->LogChanges();
  dataSet->SetLogChanges(false);
  detail->SetLogChanges(false);
  struct RestoreLog {
    TClientDataSet *m, *d;
    bool lm, ld;
    ~RestoreLog() {
      m->SetLogChanges(lm);
      d->SetLogChanges(ld);
    }
  } restoreLog{dataSet, detail, logMaster, logDetail};
  // Declared after restoreLog and so destroyed before it: the datasets turn read-only first, then
  // logging returns.
  WsWritable writable({dataSet, detail});

  dataSet->Append();
  dataSet->FieldByName(QStringLiteral("ws_Desc"))->SetAsString(description);
  dataSet->FieldByName(QStringLiteral("ws_Src"))->SetAsString(source);
  TWSymbols list;
  list.LoadFromXMLText(symbols);
  dataSet->FieldByName(QStringLiteral("ws_HasRef"))->SetAsBoolean(list.Ref);
  for (int i = 0; i < list.Count(); ++i) {
    const TWSymbol* s = list.Items(i);
    detail->Append();
    try {
      detail->FieldByName(QStringLiteral("wsl_Kind"))->SetAsInteger(s->Tag);
      detail->FieldByName(QStringLiteral("wsl_Symbol"))->SetAsString(s->GetTokenText());
      detail->FieldByName(QStringLiteral("wsl_Desc"))->SetAsString(s->Desc);
      detail->FieldByName(QStringLiteral("wsl_Changed"))->SetAsBoolean(s->Changed);
      detail->Post();
    } catch (...) {
      // Drops the half-filled symbol before the error goes on, so that the nested dataset isn't
      // left in insert state.
      detail->Cancel();
      throw;
    }
  }
  // A nested record's append posts its master already.
  if (dataSet->State() == TDataSetState::dsInsert || dataSet->State() == TDataSetState::dsEdit)
    dataSet->Post();
  // The appends leave the cursor on the last symbol; the window and the print start from the
  // first.
  detail->First();
}

// ---- the print ----

namespace {

int wsPrintForm() {
  TAccCltApp& a = wsApp();
  return a.Settings ? a.Settings->GetMDDefNum(WSymbolsFormKind) : 0;
}

// Called among the base constructor's arguments, so the right is checked before any part of the
// template is built.
TDataDef* wsPrintDataDef() {
  wsApp().RequireRight(kWSymbolsPrintFacility);
  return WPrgsDD().dd_WSymbols;
}

}  // namespace

TWSymbolsPrnTmpl::TWSymbolsPrnTmpl(TComponent* owner, const QString& description, const QString& source,
                                   const QString& symbols)
    : TSimpleTemplate(owner, true, WSymbolsFormKind, wsPrintForm(), wsApp().SingleMDCDS(), wsApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(wsApp().DCOMConn()), wsPrintDataDef()),
      Description(description),
      Source(source),
      Symbols(symbols) {
  DynCDS->ProviderName.clear();
}

// A null definition falls back to the module's own, and the three texts stay empty.
TWSymbolsPrnTmpl::TWSymbolsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : WPrgsDD().dd_WSymbols) {}

void TWSymbolsPrnTmpl::BindDataDef(TDataDef*) {
  // The rows are the symbols, nested under the one program record.
  DetailBand->SetDataSetDef(WPrgsDD().dsd_WSymbols);
}

void TWSymbolsPrnTmpl::OpenData(bool inThread) {
  TSimpleTemplate::OpenData(inThread);
  TWSymbolsCDSFrame::FillDataset(DynCDS.get(), Description, Source, Symbols);
}
