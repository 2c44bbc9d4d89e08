/*
 * Builds a report from a stored template and column set, opens its data and runs it as a print, a
 * preview or a background print. RunPrnTemplate sets the order: PrepareTheReport loads the stored
 * texts, connects the navigation hooks and, except for a background run, opens DynCDS; then the
 * page is analyzed unless the run is a preview, and the run starts. In a background run the data
 * is opened later, from the report's BeforeGenerationHook, over threadConnection_. Modeless
 * previews and background runs take the template over from the caller, whose pointer is set to
 * null.
 */
#include "ui/framework/PrnTemplate.h"

#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/print/Printers.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/ZpdTemplateReader.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/PrintConnection.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/ZpdWaitForm.h"

#include <QPointer>
#include <mutex>

namespace {
// Guards g_analyzer. RunPrnTemplate copies it under the lock and calls the copy after letting go,
// so an analyzer may itself call SetPrnPageAnalyzer without a deadlock.
std::mutex g_analyzerLock;
TPrnPageAnalyzer g_analyzer;

// Both base constructors call this, so the report and column-set classes are registered whichever
// way a template is made.
void registerTemplateClasses() {
  RegisterBandReportClasses();
  RegisterZpdMetaDataClasses();
}
}  // namespace

// An empty analyzer makes RunPrnTemplate fall back to AnalyzePage.
void SetPrnPageAnalyzer(TPrnPageAnalyzer analyzer) {
  std::lock_guard g(g_analyzerLock);
  g_analyzer = std::move(analyzer);
}

VIVUR_DEFINE_CLASS(TPrnTemplate, TForm, nullptr, [](TClassBuilder<TPrnTemplate>& b) {
  b.MemberField("Report", &TPrnTemplate::Report);
  b.MemberField("PageHdrBnd", &TPrnTemplate::PageHdrBnd);
  b.MemberField("TitleBnd", &TPrnTemplate::TitleBnd);
  b.MemberField("SummaryBnd", &TPrnTemplate::SummaryBnd);
  b.MemberField("PageFtrBnd", &TPrnTemplate::PageFtrBnd);
  b.Method("FormCreate", &TPrnTemplate::FormCreate);
})

VIVUR_DEFINE_CLASS(TSimpleTemplate, TPrnTemplate, nullptr, [](TClassBuilder<TSimpleTemplate>& b) {
  b.MemberField("HdrBand", &TSimpleTemplate::HdrBand);
  b.MemberField("DetailBand", &TSimpleTemplate::DetailBand);
  b.MemberField("FtrBand", &TSimpleTemplate::FtrBand);
})

VIVUR_DEFINE_CLASS(TMDTemplate, TPrnTemplate, nullptr, [](TClassBuilder<TMDTemplate>& b) {
  b.MemberField("MasterHdrBnd", &TMDTemplate::MasterHdrBnd);
  b.MemberField("MasterBnd", &TMDTemplate::MasterBnd);
  b.MemberField("DetailHdrBnd", &TMDTemplate::DetailHdrBnd);
  b.MemberField("DetailBnd", &TMDTemplate::DetailBnd);
  b.MemberField("DetailFtrBnd", &TMDTemplate::DetailFtrBnd);
  b.MemberField("MasterFtrBnd", &TMDTemplate::MasterFtrBnd);
})

// ---- TPrnTemplate

TPrnTemplate::TPrnTemplate(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                           TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef)
    : TForm(owner),
      DynCDS(std::make_unique<TDynamicCDS>()),
      ShowWait(showWait),
      TemplateDataSet(templateDataSet),
      MDDataSet(mdDataSet),
      MDNum(mdNum),
      Kind(kind),
      Broker(broker),
      dataDef_(dataDef) {
  registerTemplateClasses();
  DynCDS->Name = QStringLiteral("DynCDS");
  DynCDS->ProviderName = QString::fromLatin1(TheDSPName);
  // The navigation slots page through it one record at a time.
  DynCDS->PacketRecords = 1;
  DynCDS->SetUsedInPrint(true);
  DynCDS->SetDataDef(dataDef);
}

// Leaves DynCDS null, so PrepareTheReport refuses to run a template made this way.
TPrnTemplate::TPrnTemplate(TComponent* owner, TDataDef* dataDef) : TForm(owner), dataDef_(dataDef) {
  registerTemplateClasses();
}

TPrnTemplate::~TPrnTemplate() {
  // The dataset goes before the connection its requests went through.
  DynCDS.reset();
  threadConnection_.reset();
  if (WaitForm)
    WaitForm->Free();
}

QStringList TPrnTemplate::DfmResources() const { return {FrameworkFormText("TPrnTemplate")}; }

void TPrnTemplate::AfterConstruction() {
  TForm::AfterConstruction();
  // The constructors only keep dataDef_: TSimpleTemplate::BindDataDef uses DetailBand, so binding
  // has to wait until the bands exist.
  BindDataDef(dataDef_);
}

void TPrnTemplate::FormCreate(TObject*) {
  Report->ZpdCreateWaitForm = [this](TCustomBandReport* r, bool background, TForm*& form) {
    ShowPrintWaitForm(r, background, form);
  };
}

TCustomBandReport* TPrnTemplate::TargetReport() const { return Report; }

void TPrnTemplate::SetMDNum(int value) {
  // The same number is accepted at any time. A different one is refused once Prepared is set,
  // because the column set was already loaded by the old number.
  if (value == MDNum)
    return;
  if (Prepared)
    throw Exception(QString::fromLatin1(SMDNumFrozen));
  MDNum = value;
}

// Holds one saved cursor, not a stack, so each call needs its RestoreCursor before the next.
void TPrnTemplate::SetTempCursor(int cursor) {
  savedCursor_ = Screen::Cursor();
  cursorSaved_ = true;
  Screen::SetCursor(cursor);
}

void TPrnTemplate::RestoreCursor() {
  // Lets EndWait call this even when BeginWait showed nothing and changed no cursor.
  if (!cursorSaved_)
    return;
  Screen::SetCursor(savedCursor_);
  cursorSaved_ = false;
}

namespace {

// The stored texts, the template chain's and the column set's, may name the
// template's own dataset definitions.
TZpdFindInstanceEvent storedNameFinder(TPrnTemplate* tmpl) {
  // Without a lookup function the finder is empty. Otherwise it sets instance only for a name it
  // finds and leaves it alone for others.
  if (!tmpl->FindComponentInstance)
    return {};
  return [tmpl](TDfmReader*, const QString& name, TComponent*& instance) {
    if (TComponent* c = tmpl->FindComponentInstance(name))
      instance = c;
  };
}

}  // namespace

void TPrnTemplate::LoadTemplateDfm(int templateNum) {
  Report->SetTemplateDesc(ReadTemplateText(this, TemplateDataSet, templateNum, storedNameFinder(this)));
}

void TPrnTemplate::LoadMDDfm() {
  QString dfm, desc;
  int templateNum = 0;
  MDDataSet->Close();
  // A positive MDNum goes out as ANum, and 0 or a negative one is negated into AOrvaId, with -1 in
  // the other parameter: 12 gives 12 and -1, -7 gives -1 and 7, 0 gives -1 and 0.
  MDDataSet->Params().ParamByName(QStringLiteral("ANum")).Value = MDNum <= 0 ? -1 : MDNum;
  MDDataSet->Params().ParamByName(QStringLiteral("AOrvaId")).Value = MDNum <= 0 ? -MDNum : -1;
  try {
    MDDataSet->Open();
    // When no record is found, the texts stay empty and the template number stays 0.
    if (!MDDataSet->IsEmpty()) {
      dfm = MDDataSet->FieldByName(QStringLiteral("pmd_Dfm"))->AsString();
      desc = MDDataSet->FieldByName(QStringLiteral("pmd_Desc"))->AsString();
      templateNum = MDDataSet->FieldByName(QStringLiteral("pmd_TemplateNum"))->AsInteger();
    }
  } catch (...) {
    // The dataset was handed in from outside, so it is closed after a failure as well as after a
    // normal read.
    MDDataSet->Close();
    throw;
  }
  MDDataSet->Close();
  // The template comes first, because BuildBands below adds the column set's bands to the same
  // report.
  LoadTemplateDfm(templateNum);
  Report->SetColumnSetDesc(desc);
  struct ModelDeleter {
    void operator()(TZpdMetaData* m) const { m->Free(); }
  };
  // The model is needed only until BuildBands returns; the deleter calls Free, also when reading
  // the text throws.
  std::unique_ptr<TZpdMetaData, ModelDeleter> model(Create<TZpdMetaData>(nullptr, false));
  if (!dfm.isEmpty())
    ReadColumnSetText(dfm, model.get(), storedNameFinder(this));
  model->BiDiMode = ParentBiDiMode() ? ApplicationBiDiMode() : BiDiMode();
  model->BuildBands(Report);
}

// The five DS methods are the report's navigation hooks. Each sends a TOrvaCDS to its paged calls
// and any other dataset to the plain ones, so a change to one of them should keep the others in
// step.
void TPrnTemplate::DSFirst(TDataSet* dataSet) {
  if (auto* o = dynamic_cast<TOrvaCDS*>(dataSet))
    o->GotoFirstPage();
  else
    dataSet->First();
}

void TPrnTemplate::DSNext(TDataSet* dataSet) {
  if (auto* o = dynamic_cast<TOrvaCDS*>(dataSet))
    o->PagedNext();
  else
    dataSet->Next();
}

void TPrnTemplate::DSPrior(TDataSet* dataSet) {
  if (auto* o = dynamic_cast<TOrvaCDS*>(dataSet))
    o->PagedPrior();
  else
    dataSet->Prior();
}

bool TPrnTemplate::DSEof(TDataSet* dataSet) {
  if (auto* o = dynamic_cast<TOrvaCDS*>(dataSet))
    return o->PagedEof();
  return dataSet->Eof();
}

int TPrnTemplate::DSRecordCount(TDataSet* dataSet) {
  if (auto* o = dynamic_cast<TOrvaCDS*>(dataSet))
    return o->GetTotalRecCount();
  return dataSet->RecordCount();
}

void TPrnTemplate::ShowPrintWaitForm(TCustomBandReport* report, bool background, TForm*& form) {
  auto* wait = Create<TZpdWaitForm>(static_cast<TComponent*>(MainWindow), background);
  if (background) {
    if (MainWindow)
      MainWindow->AddChildForm(wait);
    // A background print ends without a release of its own when it fails or
    // is stopped; the template then goes with its wait form.
    wait->OnRunEnded = [tmpl = QPointer<QWidget>(this)] {
      // The QPointer becomes null when the template is destroyed, so a template already gone
      // through AfterPrintHook is not released a second time.
      if (auto* t = dynamic_cast<TPrnTemplate*>(tmpl.data()))
        ReleaseControl(t);
    };
  }
  wait->Setup(report);
  form = wait;
}

void TPrnTemplate::PrepareTheReport(bool background) {
  if (!DynCDS)
    throw Exception(QString::fromLatin1(STemplateNotCreatedToRun));
  if (DynCDS->Active())
    throw Exception(QString::fromLatin1(SDynCDSActiveInDesign));
  // Both stored texts are read here on the calling thread, for background runs too; only the
  // report's data waits for the print thread.
  LoadMDDfm();
  // A run is never in the column-set design mode.
  Report->DesignPreview = false;
  DynCDS->RegisterReport(Report);
  Report->DSFirstHook = [this](TDataSet* d) { DSFirst(d); };
  Report->DSNextHook = [this](TDataSet* d) { DSNext(d); };
  Report->DSPriorHook = [this](TDataSet* d) { DSPrior(d); };
  Report->DSEofHook = [this](TDataSet* d) { return DSEof(d); };
  Report->DSRecordCountHook = [this](TDataSet* d) { return DSRecordCount(d); };
  if (TDataDef* dd = DynCDS->DataDef())
    Report->ReportTitle = dd->DescZpd;
  // A background run reads its data through OpenData(true), called from BeforeGenerationHook.
  if (!background)
    OpenData(false);
  Prepared = true;
}

void TPrnTemplate::OpenData(bool inThread) {
  if (inThread) {
    // Made on the user-interface thread before the run when it could be;
    // a caller that runs the hook itself gets one here.
    if (!threadConnection_)
      threadConnection_ = TPrintConnection::Make(Broker);
    DynCDS->AppServer = &threadConnection_->Server();
    DynCDS->Host = threadConnection_->RequestHost();
    // No wait form, cursor change or ProcessMessages on this path, since those belong to the
    // user-interface thread.
    DynCDS->OpenOrCreate();
    return;
  }
  DynCDS->AppServer = Broker;
  DynCDS->Host = nullptr;
  BeginWait();
  try {
    ProcessMessages();
    DynCDS->OpenOrCreate();
  } catch (...) {
    // Without this a failed open would leave the wait form and the hourglass cursor on the screen.
    EndWait();
    throw;
  }
  EndWait();
}

void TPrnTemplate::BeginWait() {
  if (!ShowWait) {
    WaitForm = nullptr;
    return;
  }
  WaitForm = ShowServerReadForm(nullptr);
  SetTempCursor(crHourGlass);
}

// Also valid after a BeginWait that showed nothing. Setting WaitForm to null keeps the destructor
// from freeing the form again.
void TPrnTemplate::EndWait() {
  RestoreCursor();
  if (WaitForm)
    WaitForm->Free();
  WaitForm = nullptr;
}

// Fills threadConnection_ ahead of the run, so that OpenData(true) finds it ready. Make throws
// when no connection can be made, and the caller's run then does not start.
void TPrnTemplate::prepareThreadConnection() { threadConnection_ = TPrintConnection::Make(Broker); }

// ---- TSimpleTemplate

TSimpleTemplate::TSimpleTemplate(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                                 TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef)
    : TPrnTemplate(owner, showWait, kind, mdNum, mdDataSet, templateDataSet, broker, dataDef) {
  // One list: all records in one packet.
  DynCDS->PacketRecords = -1;
}

TSimpleTemplate::TSimpleTemplate(TComponent* owner, TDataDef* dataDef) : TPrnTemplate(owner, dataDef) {}

QStringList TSimpleTemplate::DfmResources() const {
  return TPrnTemplate::DfmResources() << FrameworkFormText("TSimpleTemplate");
}

void TSimpleTemplate::BindDataDef(TDataDef* dataDef) {
  if (dataDef)
    DetailBand->SetDataSetDef(dataDef->_DataSetDef());
}

// ---- controls of a run

namespace {

void collectFieldPrintables(TComponent* owner, const QStringList& fields, std::vector<TBRPrintable*>& out) {
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    TComponent* c = owner->Components(i);
    auto* printable = dynamic_cast<TBRPrintable*>(c);
    auto* bound = dynamic_cast<IZfdDefCtrl*>(c);
    if (printable && bound && fields.contains(bound->DefFieldName(), Qt::CaseInsensitive))
      out.push_back(printable);
    // Descends whether or not c itself matched, so a wanted control inside another is found too;
    // an owner comes before what it owns.
    collectFieldPrintables(c, fields, out);
  }
}

}  // namespace

std::vector<TBRPrintable*> FieldPrintables(TComponent* owner, const QStringList& fields) {
  std::vector<TBRPrintable*> out;
  collectFieldPrintables(owner, fields, out);
  return out;
}

// The indent goes on the side where reading starts, which is the right margin for right-to-left
// alignment.
void SetTextIndent(TBRPrintable* control, double mm) {
  if (control->UseRightToLeftAlignment())
    control->SetCellRightMargin(mm);
  else
    control->SetCellLeftMargin(mm);
}

// ---- TMDTemplate

QStringList TMDTemplate::DfmResources() const {
  return TPrnTemplate::DfmResources() << FrameworkFormText("TMDTemplate");
}

// ---- running

void RunPrnTemplate(TPrnTemplate*& tmpl, int mode) {
  // tmpl is the caller's own pointer. After a print or a modal preview it still belongs to the
  // caller; after a modeless preview or a background run it is null, and the template is released
  // by the hooks set below.
  tmpl->PrepareTheReport(mode == PrnModeBackground);
  if (mode != PrnModePreview) {
    TPrnPageAnalyzer analyzer;
    {
      std::lock_guard g(g_analyzerLock);
      analyzer = g_analyzer;
    }
    if (analyzer)
      analyzer(tmpl->Report);
    else
      AnalyzePage(tmpl->Report);
  }
  // Kept apart because tmpl is set to null below while the report is still needed.
  TBandReport* report = tmpl->Report;
  // Finds the template through the report's owner and captures nothing, so it works after the
  // caller's pointer has been cleared.
  auto releaseOwner = [](TCustomBandReport* r) {
    if (auto* form = dynamic_cast<TControl*>(r->Owner()))
      ReleaseControl(form);
  };
  switch (mode) {
    case PrnModePrint:
      report->Print();
      break;
    case PrnModePreview:
      if (tmpl->PreviewModal) {
        report->Preview();
        break;
      }
      report->PreviewClosedHook = releaseOwner;
      // From here the preview-closed hook releases the template. The preview itself is started by
      // the posted message, after this function has returned.
      tmpl = nullptr;
      PostMessage(report, WM_BR_PREVIEWMODELESS);
      break;
    case PrnModeBackground: {
      // The thread's own connection is made here, where the user's
      // connection can be read safely, and a failure stops the run before
      // it starts.
      // A template whose data the client filled reads nothing on the thread.
      if (tmpl->Broker)
        tmpl->prepareThreadConnection();
      // Without a printer the engine starts no run, and nothing would
      // release the template.
      if (PrinterNames().isEmpty()) {
        tmpl->Free();
        // The caller sees the same null as after a started run and must not touch the template in
        // either case.
        tmpl = nullptr;
        return;
      }
      // Opens the data when generation begins, over the connection prepared above.
      report->BeforeGenerationHook = [](TCustomBandReport* r) {
        if (auto* t = dynamic_cast<TPrnTemplate*>(r->Owner()))
          t->OpenData(true);
      };
      report->AfterPrintHook = releaseOwner;
      // Cleared before the start, because once the run is going AfterPrintHook or the wait form
      // may release the template.
      tmpl = nullptr;
      report->PrintBackground();
      break;
    }
    default:
      break;
  }
}
