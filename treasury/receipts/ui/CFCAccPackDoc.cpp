/*
 * Opens, prints and registers two linked analyses of one entity's operations: totals per
 * instrument, and the lines behind them. Each analysis pairs a parameter class, which fixes the
 * definitions and makes the masters entities, with a frame and a print template that work on such
 * parameters. The static Show functions all go through the docanalysis openers, passing a callback
 * that fills the new frame's parameters. A row of the totals leads to the grouped report through
 * CreateDocParams and ShowDocTrans. RegisterCFCAccPackDocReports ties both reports to the menu,
 * the entity balance and the follow-up.
 */
#include "treasury/receipts/ui/CFCAccPackDoc.h"

#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "accounting/ledgers/ui/CFCDocFollow.h"
#include "accounting/ledgers/ui/DocAnalysisReps.h"
#include "accounting/ledgers/ui/DocAnalysisReps_p.h"
#include "accounting/ledgers/ui/TransList.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "treasury/receipts/ui/CFCAPRepBase.h"
#include "treasury/receipts/ui/CFCAccPackDocDlgs.h"
#include "treasury/receipts/ui/CFCAccPacksBal.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "ui/framework/MstParams.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TCFCAccPackTransDocCDSFrame, TTransDocAnalysisCDSFrame, nullptr,
                   [](TClassBuilder<TCFCAccPackTransDocCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPackDocCDSFrame, TDocAnalysisCDSFrame, nullptr, [](TClassBuilder<TCFCAccPackDocCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPackTransDocPrnTmpl, TTransDocAnalysisPrnTmpl, nullptr,
                   [](TClassBuilder<TCFCAccPackTransDocPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPackDocPrnTmpl, TDocAnalysisPrnTmpl, nullptr, [](TClassBuilder<TCFCAccPackDocPrnTmpl>&) {})

namespace {

constexpr int APDocImage = 76, APTransDocImage = 3;

TCFCDocAnalysisDD_DM& apdDM() { return CFCDocAnalysisDD(); }

// Both AccPack() accessors come through here. Masters of another type raise an error instead of
// yielding a bad reference.
TMstCFCAPParams& apdMaster(TBaseMstParams& m) {
  auto* p = dynamic_cast<TMstCFCAPParams*>(&m);
  if (!p)
    throw Exception(QStringLiteral("Sys Error: the analysis's masters are not entities"));
  return *p;
}

// The entity of that key; a key no entity has raises SCFCAPGone.
void apdSetEntity(TMstCFCAPParams& m, int key) {
  // The key is set before the test because MstKey then tells whether an entity was found. A key of
  // 0 or below raises whatever MstKey holds. When this raises, m has already been changed.
  m.SetPackKey(key);
  if (key <= 0 || m.MstKey <= 0)
    throw Exception(u(SCFCAPGone));
}

// Either button may be absent, and is then skipped without notice.
void apdStepHints(TReportCDSFrame* f) {
  if (f->btn_NextPage)
    f->btn_NextPage->SetHint(u(SCFCAccPackDocNextHint));
  if (f->btn_PrevPage)
    f->btn_PrevPage->SetHint(u(SCFCAccPackDocPriorHint));
}

// The menu's entity: none yet (-1) leaves the choice to the dialog.
void apdMenuEntity(TMstCFCAPParams& m, int key) {
  // A key of 0 is treated like -1. Unlike apdSetEntity, nothing is checked after SetPackKey, so an
  // unknown key raises no SCFCAPGone here.
  if (key > 0)
    m.SetPackKey(key);
  else
    m.MstKey = -1;
}

}  // namespace

// ---- parameters ----

TCFCAccPackTransDocParams::TCFCAccPackTransDocParams()
    : TTransDocAnalysisParams(apdDM().dd_CFCAccPackTransDoc, apdDM().dsd_AccPackTranses, true, APTransDocImage,
                              CFCAccPackTransDocKind) {
  MstFilter()->Kind = AccPacksFilterKind;
}

TMstCFCAPParams& TCFCAccPackTransDocParams::AccPack() { return apdMaster(MstParams()); }

// AccPack() depends on this type. A virtual call made from the base constructor would not reach
// this override, so the masters have to be created after that constructor has finished.
std::unique_ptr<TBaseMstParams> TCFCAccPackTransDocParams::CreateMstParams() {
  return std::make_unique<TMstCFCAPParams>();
}

TCFCAccPackDocParams::TCFCAccPackDocParams()
    : TDocAnalysisParams(apdDM().dd_CFCAccPackDoc, apdDM().dsd_AccPackDocs, true, APDocImage, CFCAccPackDocKind) {
  MstFilter()->Kind = AccPacksFilterKind;
}

// The totals' base names its hooks MasterParams and CreateMasterParams, where the grouped report's
// base has MstParams and CreateMstParams; an override must use the name of its own base.
TMstCFCAPParams& TCFCAccPackDocParams::AccPack() { return apdMaster(MasterParams()); }

std::unique_ptr<TBaseMstParams> TCFCAccPackDocParams::CreateMasterParams() {
  return std::make_unique<TMstCFCAPParams>();
}

void TCFCAccPackDocParams::AdjustJoinMask(int& mask) {
  mask |= tjAccs;
  // Level 1 shifts by 0 and gives tjDet1 itself, level 5 shifts by 4; the five detail flags must
  // therefore be consecutive bits. Bits already in the mask stay set.
  for (int level = 1; level <= 5; ++level)
    mask |= tjDet1 << (level - 1);
}

// ---- the grouped report ----

TCFCAccPackTransDocCDSFrame::TCFCAccPackTransDocCDSFrame()
    : TTransDocAnalysisCDSFrame(std::make_unique<TCFCAccPackTransDocParams>()) {}

void TCFCAccPackTransDocCDSFrame::DoCreate() {
  // DynCDS must exist by now, as it is used without a test. The hints come after the base's
  // DoCreate because apdStepHints passes over a button that is still null.
  DynCDS->RegisterFrame(this);
  TTransDocAnalysisCDSFrame::DoCreate();
  docanalysis::CaptionTransDoc(this, SCFCAccPackTransDocCaption);
  apdStepHints(this);
}

TReportDlg* TCFCAccPackTransDocCDSFrame::CreateReportDlg() {
  return docanalysis::Captioned<TCFCAccPackTransDocDlg>(SCFCAccPackTransDocCaption);
}

TPrnTemplate* TCFCAccPackTransDocCDSFrame::CreatePrnTemplate() { return Create<TCFCAccPackTransDocPrnTmpl>(nullptr); }

void TCFCAccPackTransDocCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // A template of another class is left untouched. A matching one receives the frame's current
  // parameters, so the print starts from what the report shows.
  if (auto* t = dynamic_cast<TCFCAccPackTransDocPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TCFCAccPackTransDocCDSFrame::CreatePrnDlg() {
  return docanalysis::Captioned<TCFCAccPackTransDocPrnDlg>(SCFCAccPackTransDocPrnCaption);
}

TCFCAccPackTransDocCDSFrame* TCFCAccPackTransDocCDSFrame::ShowForAccPack(int accPackKey, const TArtParams* art) {
  // The callback captures the arguments by reference, so it has to run before OpenReport returns.
  // The last two arguments are the dialog and floating flags: here a dialog, docked.
  return docanalysis::OpenReport<TCFCAccPackTransDocCDSFrame>(
      FacCFCAccPackDoc,
      [&](TCFCAccPackTransDocCDSFrame* f) {
        apdMenuEntity(f->APParams().AccPack(), accPackKey);
        docanalysis::CopyChoice(f->GetParams(), art, nullptr);
      },
      true, false);
}

TCFCAccPackTransDocCDSFrame* TCFCAccPackTransDocCDSFrame::ShowWithParams(const TTransDocAnalysisParams* params,
                                                                         bool floating) {
  return docanalysis::OpenReport<TCFCAccPackTransDocCDSFrame>(
      FacCFCAccPackDoc,
      [params](TCFCAccPackTransDocCDSFrame* f) {
        if (params)
          f->GetParams().AssignParams(*params);
        // DoCreate has set this caption already; setting it after AssignParams ensures the frame
        // ends up with the entity's title whatever the assignment did.
        docanalysis::CaptionTransDoc(f, SCFCAccPackTransDocCaption);
      },
      !params, floating);
}

TCFCAccPackTransDocCDSFrame* TCFCAccPackTransDocCDSFrame::ShowForAccPackFiltered(int accPackKey, const TArtParams* art,
                                                                                 bool floating,
                                                                                 const TFilterDef* filter) {
  return docanalysis::OpenReport<TCFCAccPackTransDocCDSFrame>(
      FacCFCAccPackDoc,
      [&](TCFCAccPackTransDocCDSFrame* f) {
        // The entity comes first, so a key without one raises before any choice is copied. No
        // dialog follows that could supply an entity, hence the strict apdSetEntity in place of
        // apdMenuEntity.
        apdSetEntity(f->APParams().AccPack(), accPackKey);
        docanalysis::CopyChoice(f->GetParams(), art, filter);
      },
      false, floating);
}

// ---- the totals ----

TCFCAccPackDocCDSFrame::TCFCAccPackDocCDSFrame() : TDocAnalysisCDSFrame(std::make_unique<TCFCAccPackDocParams>()) {}

void TCFCAccPackDocCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TDocAnalysisCDSFrame::DoCreate();
  // A design instance keeps the caption it has.
  if (!DesignInstance)
    SetCaption(u(SCFCAccPackDocCaption));
  apdStepHints(this);
}

TReportDlg* TCFCAccPackDocCDSFrame::CreateReportDlg() {
  return docanalysis::Captioned<TCFCAccPackDocDlg>(SCFCAccPackDocCaption);
}

TPrnTemplate* TCFCAccPackDocCDSFrame::CreatePrnTemplate() { return Create<TCFCAccPackDocPrnTmpl>(nullptr); }

void TCFCAccPackDocCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TCFCAccPackDocPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TCFCAccPackDocCDSFrame::CreatePrnDlg() {
  return docanalysis::Captioned<TCFCAccPackDocPrnDlg>(SCFCAccPackDocPrnCaption);
}

// The drill-down's parameters must be of the grouped report's own entity type, since their masters
// have to be entities for AccPack() to accept them.
std::unique_ptr<TTransDocAnalysisParams> TCFCAccPackDocCDSFrame::CreateDocParams() {
  return std::make_unique<TCFCAccPackTransDocParams>();
}

void TCFCAccPackDocCDSFrame::ShowDocTrans(TTransDocAnalysisParams& p) {
  // The address is never null, so ShowWithParams copies the parameters and opens without a dialog.
  TCFCAccPackTransDocCDSFrame::ShowWithParams(&p, Floating);
}

TCFCAccPackDocCDSFrame* TCFCAccPackDocCDSFrame::ShowForAccPack(int accPackKey, const TArtParams* art) {
  return docanalysis::OpenReport<TCFCAccPackDocCDSFrame>(
      FacCFCAccPackDoc,
      [&](TCFCAccPackDocCDSFrame* f) {
        apdMenuEntity(f->APParams().AccPack(), accPackKey);
        docanalysis::CopyChoice(f->GetParams(), art, nullptr);
      },
      true, false);
}

TCFCAccPackDocCDSFrame* TCFCAccPackDocCDSFrame::ShowForAccPackFiltered(int accPackKey, const TArtParams* art,
                                                                       bool floating, const TFilterDef* filter) {
  return docanalysis::OpenReport<TCFCAccPackDocCDSFrame>(
      FacCFCAccPackDoc,
      [&](TCFCAccPackDocCDSFrame* f) {
        // Same order as in the grouped report: a missing entity raises before the choices and the
        // filter are copied.
        apdSetEntity(f->APParams().AccPack(), accPackKey);
        docanalysis::CopyChoice(f->GetParams(), art, filter);
      },
      false, floating);
}

TCFCAccPackDocCDSFrame* TCFCAccPackDocCDSFrame::ShowForDocFollow(const TCFCDocFollow* follow) {
  // The key goes straight to SetPackKey, without the SCFCAPGone check that apdSetEntity would add.
  return docanalysis::OpenFollow<TCFCAccPackDocCDSFrame>(
      FacCFCAccPackDoc, follow, [](TCFCAccPackDocCDSFrame* f, int key) { f->APParams().AccPack().SetPackKey(key); });
}

// ---- the print templates ----

TCFCAccPackTransDocPrnTmpl::TCFCAccPackTransDocPrnTmpl(TComponent* owner)
    : TTransDocAnalysisPrnTmpl(owner, CFCAccPackTransDocKind,
                               docanalysis::WithPrintRights(FacCFCAccPackDoc, apdDM().dsd_AccPackTranses),
                               apdDM().dd_CFCAccPackTransDoc) {
  // Inside a constructor the call resolves to this class's CreateParams(), which the base
  // constructor could not have reached; so each template class fills Params itself. The print
  // rights were dealt with earlier, in WithPrintRights, whose result is an argument to the base
  // constructor.
  Params = CreateParams();
}

// This constructor checks no rights and does not set Params itself; the rights check sits in
// CreateParams(dataDef).
TCFCAccPackTransDocPrnTmpl::TCFCAccPackTransDocPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TTransDocAnalysisPrnTmpl(owner, apdDM().dsd_AccPackTranses, dataDef) {}

void TCFCAccPackTransDocPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The check precedes the base call, so a refusal leaves the base's parameters unmade.
  docanalysis::CheckPrintRights(FacCFCAccPackDoc);
  TTransDocAnalysisPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TCFCAccPackTransDocPrnTmpl::CreateParams() {
  return std::make_unique<TCFCAccPackTransDocParams>();
}

void TCFCAccPackTransDocPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TTransDocAnalysisPrnTmpl::BindDataDef(dataDef);
  // Without DynCDS the status binding is left out and just the base's binding applies.
  if (DynCDS)
    docanalysis::BindStatus(this, "cfcap_Name");
}

TCFCAccPackDocPrnTmpl::TCFCAccPackDocPrnTmpl(TComponent* owner)
    : TDocAnalysisPrnTmpl(owner, CFCAccPackDocKind,
                          docanalysis::WithPrintRights(FacCFCAccPackDoc, apdDM().dsd_AccPackDocs),
                          apdDM().dd_CFCAccPackDoc) {
  // Set here for the same reason as in the grouped template: the override is not reachable from
  // the base constructor.
  Params = CreateParams();
}

TCFCAccPackDocPrnTmpl::TCFCAccPackDocPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TDocAnalysisPrnTmpl(owner, apdDM().dsd_AccPackDocs, dataDef) {}

void TCFCAccPackDocPrnTmpl::CreateParams(TDataDef* dataDef) {
  // Rights come before the base call here too, as a template built from a data definition has not
  // passed WithPrintRights.
  docanalysis::CheckPrintRights(FacCFCAccPackDoc);
  TDocAnalysisPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TCFCAccPackDocPrnTmpl::CreateParams() {
  return std::make_unique<TCFCAccPackDocParams>();
}

void TCFCAccPackDocPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TDocAnalysisPrnTmpl::BindDataDef(dataDef);
  if (DynCDS)
    docanalysis::BindStatus(this, "cfcap_Name");
}

// ---- registration ----

void RegisterCFCAccPackDocReports() {
  // The runner receives a reference, so ShowForDocFollow gets a non-null definition by this path.
  SetEntityFollowRunner([](const TCFCDocFollow& follow) -> TDocAnalysisCDSFrame* {
    return TCFCAccPackDocCDSFrame::ShowForDocFollow(&follow);
  });
  // Key -1 makes apdMenuEntity set MstKey to -1, and the dialog then asks for the entity; the null
  // means no article choices are handed over.
  RegisterMainCommand(QStringLiteral("mi_CFCAccPackDoc"), [] { TCFCAccPackDocCDSFrame::ShowForAccPack(-1, nullptr); });
  RegisterMainCommand(QStringLiteral("mi_AccPackTransDoc"),
                      [] { TCFCAccPackTransDocCDSFrame::ShowForAccPack(-1, nullptr); });
  // The two dates are ignored: only the key, art, the conditions and the floating flag reach the
  // report. The key must name an existing entity, or SCFCAPGone is raised.
  SetAccPacksBalOpener(apbdDocsTotals, [](int key, const TArtParams& art, const TFilterDef* conditions, TDateTime,
                                          TDateTime, bool floating) {
    TCFCAccPackDocCDSFrame::ShowForAccPackFiltered(key, &art, floating, conditions);
  });
  // The grouped drill-down drops the dates in the same way and opens the lines directly, without
  // passing through the totals.
  SetAccPacksBalOpener(apbdDocsGrouped, [](int key, const TArtParams& art, const TFilterDef* conditions, TDateTime,
                                           TDateTime, bool floating) {
    TCFCAccPackTransDocCDSFrame::ShowForAccPackFiltered(key, &art, floating, conditions);
  });
}
