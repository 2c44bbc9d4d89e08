/*
 * Supplies four reports on receipt and payment instruments: the lines and the totals, each for a
 * master account or a master detail account. Each report has a parameters class that creates its
 * kind of master, a screen frame built on those parameters, and a print template that is assigned
 * them in PreparePrnTemplate. The static open functions give OpenReport or OpenFollow a callback
 * that fills the frame's parameters. From the totals, CreateDocParams and ShowDocTrans lead to the
 * lines report with the same kind of master. The account and detail variants mirror each other, so
 * a change to one usually belongs in the other.
 */
#include "accounting/ledgers/ui/DocAnalysisReps.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "accounting/ledgers/ui/CFCDocFollow.h"
#include "accounting/ledgers/ui/DocAnalysisDlgs.h"
#include "accounting/ledgers/ui/DocAnalysisReps_p.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TAccTransDocCDSFrame, TTransDocAnalysisCDSFrame, nullptr, [](TClassBuilder<TAccTransDocCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetTransDocCDSFrame, TTransDocAnalysisCDSFrame, nullptr, [](TClassBuilder<TDetTransDocCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TAccDocCDSFrame, TDocAnalysisCDSFrame, nullptr, [](TClassBuilder<TAccDocCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDocCDSFrame, TDocAnalysisCDSFrame, nullptr, [](TClassBuilder<TDetDocCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TAccTransDocPrnTmpl, TTransDocAnalysisPrnTmpl, nullptr, [](TClassBuilder<TAccTransDocPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetTransDocPrnTmpl, TTransDocAnalysisPrnTmpl, nullptr, [](TClassBuilder<TDetTransDocPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccDocPrnTmpl, TDocAnalysisPrnTmpl, nullptr, [](TClassBuilder<TAccDocPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetDocPrnTmpl, TDocAnalysisPrnTmpl, nullptr, [](TClassBuilder<TDetDocPrnTmpl>&) {})

namespace {

using namespace transmdreps;
using namespace docanalysis;

// The saved-condition groups of the masters' filters.
constexpr int DarAccFilterGroup = 1, DarDetFilterGroup = 2;
constexpr int AccDocImage = 76, DetDocImage = 74, TransDocImage = 3;

TCFCDocAnalysisDD_DM& dm() { return CFCDocAnalysisDD(); }

// The master account or detail account of that key; an unknown key raises
// the master's not-found message.
void setAcc(TMstAccParams& m, int key) {
  // The lookup's failure is seen in the key it leaves behind: 0 or less means no account was
  // found.
  m.SetAccKey(key);
  if (m.MstKey <= 0)
    throw Exception(u(SAccNotFoundByKey));
}

void setDet(TMstDetParams& m, int key) {
  m.SetDetKey(key);
  if (m.MstKey <= 0)
    throw Exception(u(SDetNotFoundByKey));
}

}  // namespace

// ---- what the analyses share ----

void docanalysis::UseMasterFields(TDataSetDef* master, const char* prefix) {
  if (!master)
    return;
  // The prefix and the three endings make the field names: "acc_" gives acc_Key, acc_Code and
  // acc_Name. A name the master set does not have is skipped.
  for (const char* f : {"Key", "Code", "Name"}) {
    QString name = QLatin1String(prefix) + QLatin1String(f);
    if (master->FindField(name))
      master->UseField(name, nullptr, QString());
  }
}

// Either argument may be null, and the report then keeps its own article choice or detail filter.
void docanalysis::CopyChoice(TBaseTransMDRepParams& p, const TArtParams* art, const TFilterDef* filter) {
  if (art)
    p.ArtParams().Assign(*art);
  if (filter)
    p.DetFilter()->Assign(filter);
}

// The instrument's title is used when the report is narrowed to some instruments and a title was
// given; with dfkAll or an empty title the fixed caption stands. A design instance keeps the
// caption it has.
void docanalysis::CaptionTransDoc(TTransDocAnalysisCDSFrame* f, const char* caption) {
  if (f->DesignInstance)
    return;
  const QString& title = f->DocParams().DocTitle;
  f->SetCaption(f->DocParams().DocFilterKind != dfkAll && !title.isEmpty() ? title : u(caption));
}

// The handler keeps the bare pointer and reads it while the report runs, so nameField must outlive
// the report; the callers pass string literals. When the data set is missing or lacks the field,
// update is false and the message is left as it was.
void docanalysis::BindStatus(TBaseTransMDRepPrnTmpl* t, const char* nameField) {
  t->Report->ZpdGetStatMsg = [nameField](TDataSet* ds, bool& update, QString& msg) {
    const TField* f = ds ? ds->FindField(QString::fromLatin1(nameField)) : nullptr;
    update = f != nullptr;
    if (f)
      msg = f->AsString();
  };
}

// Called inside the constructors' initialiser lists: the rights are asked for while the base's
// arguments are being evaluated, so before any part of the template is built. The lines definition
// passes through unchanged.
TDataSetDef* docanalysis::WithPrintRights(int report, TDataSetDef* lines) {
  TAccCltApp& a = app();
  a.RequireRight(report);
  a.RequireRight(FacPrintDocAnalysis);
  return lines;
}

// The same two rights for the templates' CreateParams(dataDef), where there is no argument to
// wrap.
void docanalysis::CheckPrintRights(int report) {
  TAccCltApp& a = app();
  a.CheckRight(report);
  a.CheckRight(FacPrintDocAnalysis);
}

// ---- parameters ----

TAccTransDocParams::TAccTransDocParams()
    : TTransDocAnalysisParams(dm().dd_CFCAccTransDoc, dm().dsd_AccTranses, true, TransDocImage, AccTransDocKind) {
  MstFilter()->Kind = DarAccFilterGroup;
}

// The cast is unchecked and holds because CreateMstParams below makes a TMstAccParams. Change the
// two together; the other parameter classes here follow the same pattern.
TMstAccParams& TAccTransDocParams::Acc() { return static_cast<TMstAccParams&>(MstParams()); }

std::unique_ptr<TBaseMstParams> TAccTransDocParams::CreateMstParams() { return std::make_unique<TMstAccParams>(); }

void TAccTransDocParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TTransDocAnalysisParams::SetDetailTableSQL(linesDef);
  // With a level mode other than 0 the accounts table has to stay in the lines query, whether or
  // not a chosen column needs it. The flag is passed in both cases, so a later run with mode 0
  // withdraws the demand.
  setAlwaysJoint(linesDef, QStringLiteral("_Accs ac"), Acc().LevelMode != 0);
}

TDetTransDocParams::TDetTransDocParams()
    : TTransDocAnalysisParams(dm().dd_CFCDetTransDoc, dm().dsd_DetTranses, true, TransDocImage, DetTransDocKind) {
  MstFilter()->Kind = DarDetFilterGroup;
}

TMstDetParams& TDetTransDocParams::Det() { return static_cast<TMstDetParams&>(MstParams()); }

std::unique_ptr<TBaseMstParams> TDetTransDocParams::CreateMstParams() { return std::make_unique<TMstDetParams>(); }

// The master here is a detail account, so the accounts chosen in the article parameters are a
// further condition on the lines, added after the inherited ones.
void TDetTransDocParams::ArtCondition(QString& where) {
  TTransDocAnalysisParams::ArtCondition(where);
  ArtParams().AddAccWhere(where);
}

void TDetTransDocParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TTransDocAnalysisParams::SetDetailTableSQL(linesDef);
  // A detail table is demanded when the master has a level mode and the articles use that level.
  // With a mode other than 0 and levels 2 and 3 in use, d2 and d3 get true while d1, d4 and d5 get
  // false.
  const bool group = Det().LevelMode != 0;
  for (int level = 1; level <= 5; ++level)
    setAlwaysJoint(linesDef, QStringLiteral("_Dets d%1").arg(level), group && ArtParams().HasDetLevel(level));
  // Unlike in the account report, this join follows the account choice of the articles and not the
  // master's level mode.
  setAlwaysJoint(linesDef, QStringLiteral("_Accs ac"), ArtParams().IsGroupAcc());
}

TAccDocParams::TAccDocParams() : TDocAnalysisParams(dm().dd_CFCAccDoc, dm().dsd_AccDocs, true, AccDocImage, AccDocKind) {
  MstFilter()->Kind = DarAccFilterGroup;
}

TMstAccParams& TAccDocParams::Acc() { return static_cast<TMstAccParams&>(MasterParams()); }

std::unique_ptr<TBaseMstParams> TAccDocParams::CreateMasterParams() { return std::make_unique<TMstAccParams>(); }

void TAccDocParams::AdjustJoinMask(int& mask) {
  // The link then matches the sub-accounts by code.
  if (Acc().LevelMode != 0)
    mask |= tjAccs;
}

TDetDocParams::TDetDocParams() : TDocAnalysisParams(dm().dd_CFCDetDoc, dm().dsd_DetDocs, true, DetDocImage, DetDocKind) {
  MstFilter()->Kind = DarDetFilterGroup;
}

TMstDetParams& TDetDocParams::Det() { return static_cast<TMstDetParams&>(MasterParams()); }

std::unique_ptr<TBaseMstParams> TDetDocParams::CreateMasterParams() { return std::make_unique<TMstDetParams>(); }

// The totals state their joins as bits in a mask, where the lines report marks tables by name, but
// the conditions are the same. Level 1 sets tjDet1 itself and level 3 sets tjDet1 shifted left by
// 2, so the five detail bits must stay adjacent and in level order. Bits already in the mask are
// kept.
void TDetDocParams::AdjustJoinMask(int& mask) {
  if (Det().LevelMode != 0)
    for (int level = 1; level <= 5; ++level)
      if (ArtParams().HasDetLevel(level))
        mask |= tjDet1 << (level - 1);
  if (ArtParams().IsGroupAcc())
    mask |= tjAccs;
}

// The counterpart of TDetTransDocParams::ArtCondition: the totals must be limited to the same
// accounts as the lines they open, or the two would not agree.
void TDetDocParams::AddDetailFilter(QString& where) {
  TDocAnalysisParams::AddDetailFilter(where);
  ArtParams().AddAccWhere(where);
}

// ---- the grouped reports ----

TAccTransDocCDSFrame::TAccTransDocCDSFrame() : TTransDocAnalysisCDSFrame(std::make_unique<TAccTransDocParams>()) {}

// DynCDS is used at once, so it must exist before DoCreate is called. The caption comes last, when
// the inherited creation is done.
void TAccTransDocCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TTransDocAnalysisCDSFrame::DoCreate();
  CaptionTransDoc(this, SAccTransDocCaption);
}

// The master's key, code and name are put in use before the inherited method applies the
// parameters, so that they already count as used fields there.
void TAccTransDocCDSFrame::ApplyParams() {
  UseMasterFields(masterDef(), "acc_");
  TTransDocAnalysisCDSFrame::ApplyParams();
}

TReportDlg* TAccTransDocCDSFrame::CreateReportDlg() { return Captioned<TAccTransDocDlg>(SAccTransDocCaption); }

TPrnTemplate* TAccTransDocCDSFrame::CreatePrnTemplate() { return Create<TAccTransDocPrnTmpl>(nullptr); }

// Hands the screen's choice to the print. A template of any other class is left untouched.
void TAccTransDocCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TAccTransDocPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TAccTransDocCDSFrame::CreatePrnDlg() { return Captioned<TAccTransDocPrnDlg>(SAccTransDocPrnCaption); }

// The account is the report's master, so it comes from the parameters and is the same on whichever
// line the cursor stands.
int TAccTransDocCDSFrame::GetCurrentAccKey() { return AccParams().Acc().MstKey; }

// The detail account comes from the current line: the first level with a key wins. With keys 0,
// 57, 90, 0, 0 the result is 57, and a line without any detail account gives 0.
int TAccTransDocCDSFrame::GetCurrentDetKey() {
  for (const char* name : {"tr_Det1Key", "tr_Det2Key", "tr_Det3Key", "tr_Det4Key", "tr_Det5Key"})
    if (const int key = currentInt(LinesCDS(), name); key != 0)
      return key;
  return 0;
}

TAccTransDocCDSFrame* TAccTransDocCDSFrame::OpenFromMenu(int accKey) {
  return OpenReport<TAccTransDocCDSFrame>(
      FacAccDoc,
      [accKey](TAccTransDocCDSFrame* f) {
        // A key of 0 or less means no account was given, and the master stays as the constructor
        // left it.
        if (accKey > 0)
          f->AccParams().Acc().SetAccKey(accKey);
      },
      true, false);
}

// Null parameters are allowed: nothing is assigned, and the third argument to OpenReport becomes
// true, as it is for an opening from the menu.
TAccTransDocCDSFrame* TAccTransDocCDSFrame::OpenWithParams(const TTransDocAnalysisParams* params, bool floating) {
  return OpenReport<TAccTransDocCDSFrame>(
      FacAccDoc,
      [params](TAccTransDocCDSFrame* f) {
        if (params)
          f->GetParams().AssignParams(*params);
        // The title that CaptionTransDoc reads arrives with the assigned parameters, so the
        // caption has to be worked out again after them.
        CaptionTransDoc(f, SAccTransDocCaption);
      },
      !params, floating);
}

TAccTransDocCDSFrame* TAccTransDocCDSFrame::OpenForAcc(int accKey, const TArtParams* art, const TFilterDef* filter,
                                                       bool floating) {
  // The callback captures the arguments by reference, so it is valid only while this call lasts
  // and OpenReport must run it before returning.
  return OpenReport<TAccTransDocCDSFrame>(
      FacAccDoc,
      [&](TAccTransDocCDSFrame* f) {
        // The master comes first: an unknown key raises here, before the article choice and the
        // filter are copied.
        setAcc(f->AccParams().Acc(), accKey);
        CopyChoice(f->GetParams(), art, filter);
      },
      false, floating);
}

TDetTransDocCDSFrame::TDetTransDocCDSFrame() : TTransDocAnalysisCDSFrame(std::make_unique<TDetTransDocParams>()) {}

// Follows the same order as the account report: register, create, then caption.
void TDetTransDocCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TTransDocAnalysisCDSFrame::DoCreate();
  CaptionTransDoc(this, SDetTransDocCaption);
}

void TDetTransDocCDSFrame::ApplyParams() {
  UseMasterFields(masterDef(), "det_");
  TTransDocAnalysisCDSFrame::ApplyParams();
}

TReportDlg* TDetTransDocCDSFrame::CreateReportDlg() { return Captioned<TDetTransDocDlg>(SDetTransDocCaption); }

TPrnTemplate* TDetTransDocCDSFrame::CreatePrnTemplate() { return Create<TDetTransDocPrnTmpl>(nullptr); }

void TDetTransDocCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TDetTransDocPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TDetTransDocCDSFrame::CreatePrnDlg() { return Captioned<TDetTransDocPrnDlg>(SDetTransDocPrnCaption); }

// The reverse of the account report: the account is read from the current line, while the detail
// account is the master and comes from the parameters.
int TDetTransDocCDSFrame::GetCurrentAccKey() { return currentInt(LinesCDS(), "tr_AccKey"); }

int TDetTransDocCDSFrame::GetCurrentDetKey() { return DetParams().Det().MstKey; }

TDetTransDocCDSFrame* TDetTransDocCDSFrame::OpenFromMenu(int detKey) {
  return OpenReport<TDetTransDocCDSFrame>(
      FacDetDoc,
      [detKey](TDetTransDocCDSFrame* f) {
        if (detKey > 0)
          f->DetParams().Det().SetDetKey(detKey);
      },
      true, false);
}

TDetTransDocCDSFrame* TDetTransDocCDSFrame::OpenWithParams(const TTransDocAnalysisParams* params, bool floating) {
  return OpenReport<TDetTransDocCDSFrame>(
      FacDetDoc,
      [params](TDetTransDocCDSFrame* f) {
        if (params)
          f->GetParams().AssignParams(*params);
        CaptionTransDoc(f, SDetTransDocCaption);
      },
      !params, floating);
}

TDetTransDocCDSFrame* TDetTransDocCDSFrame::OpenForDet(int detKey, const TArtParams* art, const TFilterDef* filter,
                                                       bool floating) {
  return OpenReport<TDetTransDocCDSFrame>(
      FacDetDoc,
      [&](TDetTransDocCDSFrame* f) {
        // As in OpenForAcc, an unknown key raises before anything is copied.
        setDet(f->DetParams().Det(), detKey);
        CopyChoice(f->GetParams(), art, filter);
      },
      false, floating);
}

// ---- the totals ----

TAccDocCDSFrame::TAccDocCDSFrame() : TDocAnalysisCDSFrame(std::make_unique<TAccDocParams>()) {}

void TAccDocCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TDocAnalysisCDSFrame::DoCreate();
  // The totals have a fixed caption, since the instrument title belongs to the lines reports.
  if (!DesignInstance)
    SetCaption(u(SAccDocCaption));
}

void TAccDocCDSFrame::ApplyParams() {
  UseMasterFields(masterDef(), "acc_");
  TDocAnalysisCDSFrame::ApplyParams();
}

TReportDlg* TAccDocCDSFrame::CreateReportDlg() { return Captioned<TAccDocDlg>(SAccDocCaption); }

TPrnTemplate* TAccDocCDSFrame::CreatePrnTemplate() { return Create<TAccDocPrnTmpl>(nullptr); }

void TAccDocCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TAccDocPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TAccDocCDSFrame::CreatePrnDlg() { return Captioned<TAccDocPrnDlg>(SAccDocPrnCaption); }

int TAccDocCDSFrame::GetCurrentAccKey() { return AccParams().Acc().MstKey; }

// Makes the parameters of the lines report whose master is also an account. ShowDocTrans opens
// that same report, so the two methods must name matching classes.
std::unique_ptr<TTransDocAnalysisParams> TAccDocCDSFrame::CreateDocParams() {
  return std::make_unique<TAccTransDocParams>();
}

// The address is never null, so the lines open with the parameters as given, and in the same
// floating state as this frame.
void TAccDocCDSFrame::ShowDocTrans(TTransDocAnalysisParams& p) { TAccTransDocCDSFrame::OpenWithParams(&p, Floating); }

TAccDocCDSFrame* TAccDocCDSFrame::OpenFromMenu(int accKey) {
  return OpenReport<TAccDocCDSFrame>(
      FacAccDoc,
      [accKey](TAccDocCDSFrame* f) {
        // Without a key the master is explicitly set to -1, which lies in the range that setAcc
        // treats as no account. The lines report leaves its master alone in this case.
        if (accKey > 0)
          f->AccParams().Acc().SetAccKey(accKey);
        else
          f->AccParams().Acc().MstKey = -1;
      },
      true, false);
}

TAccDocCDSFrame* TAccDocCDSFrame::OpenForAcc(int accKey, const TArtParams* art, const TFilterDef* filter,
                                             bool floating) {
  return OpenReport<TAccDocCDSFrame>(
      FacAccDoc,
      [&](TAccDocCDSFrame* f) {
        setAcc(f->AccParams().Acc(), accKey);
        CopyChoice(f->GetParams(), art, filter);
      },
      false, floating);
}

// OpenFollow does the common work; the callback supplies the one part that differs, which is how a
// key becomes this report's master.
TAccDocCDSFrame* TAccDocCDSFrame::OpenFromFollow(const TCFCDocFollow* follow) {
  return OpenFollow<TAccDocCDSFrame>(FacAccDoc, follow,
                                     [](TAccDocCDSFrame* f, int key) { f->AccParams().Acc().SetAccKey(key); });
}

TDetDocCDSFrame::TDetDocCDSFrame() : TDocAnalysisCDSFrame(std::make_unique<TDetDocParams>()) {}

void TDetDocCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TDocAnalysisCDSFrame::DoCreate();
  if (!DesignInstance)
    SetCaption(u(SDetDocCaption));
}

// The prefix must match the master's fields: UseMasterFields skips unknown names silently, so a
// wrong one would raise no error.
void TDetDocCDSFrame::ApplyParams() {
  UseMasterFields(masterDef(), "det_");
  TDocAnalysisCDSFrame::ApplyParams();
}

TReportDlg* TDetDocCDSFrame::CreateReportDlg() { return Captioned<TDetDocDlg>(SDetDocCaption); }

TPrnTemplate* TDetDocCDSFrame::CreatePrnTemplate() { return Create<TDetDocPrnTmpl>(nullptr); }

void TDetDocCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TDetDocPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TDetDocCDSFrame::CreatePrnDlg() { return Captioned<TDetDocPrnDlg>(SDetDocPrnCaption); }

int TDetDocCDSFrame::GetCurrentDetKey() { return DetParams().Det().MstKey; }

// Pairs with ShowDocTrans below, as in the account totals: both stay with a detail account as
// master.
std::unique_ptr<TTransDocAnalysisParams> TDetDocCDSFrame::CreateDocParams() {
  return std::make_unique<TDetTransDocParams>();
}

void TDetDocCDSFrame::ShowDocTrans(TTransDocAnalysisParams& p) { TDetTransDocCDSFrame::OpenWithParams(&p, Floating); }

TDetDocCDSFrame* TDetDocCDSFrame::OpenFromMenu(int detKey) {
  return OpenReport<TDetDocCDSFrame>(
      FacDetDoc,
      [detKey](TDetDocCDSFrame* f) {
        // Handles a missing key as the account totals do, with -1 for no master.
        if (detKey > 0)
          f->DetParams().Det().SetDetKey(detKey);
        else
          f->DetParams().Det().MstKey = -1;
      },
      true, false);
}

TDetDocCDSFrame* TDetDocCDSFrame::OpenForDet(int detKey, const TArtParams* art, const TFilterDef* filter,
                                             bool floating) {
  return OpenReport<TDetDocCDSFrame>(
      FacDetDoc,
      [&](TDetDocCDSFrame* f) {
        setDet(f->DetParams().Det(), detKey);
        CopyChoice(f->GetParams(), art, filter);
      },
      false, floating);
}

TDetDocCDSFrame* TDetDocCDSFrame::OpenFromFollow(const TCFCDocFollow* follow) {
  return OpenFollow<TDetDocCDSFrame>(FacDetDoc, follow,
                                     [](TDetDocCDSFrame* f, int key) { f->DetParams().Det().SetDetKey(key); });
}

// ---- the print templates ----

TAccTransDocPrnTmpl::TAccTransDocPrnTmpl(TComponent* owner)
    : TTransDocAnalysisPrnTmpl(owner, AccTransDocKind, WithPrintRights(FacAccDoc, dm().dsd_AccTranses),
                               dm().dd_CFCAccTransDoc) {
  // Set here and not in a base constructor, because a virtual call made during base construction
  // would not reach this class's CreateParams.
  Params = CreateParams();
}

TAccTransDocPrnTmpl::TAccTransDocPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TTransDocAnalysisPrnTmpl(owner, dm().dsd_AccTranses, dataDef) {}

// The rights are checked before the inherited method creates anything, so a refusal that raises
// leaves no parameters behind. The constructor taking a data definition does not ask for them
// itself.
void TAccTransDocPrnTmpl::CreateParams(TDataDef* dataDef) {
  CheckPrintRights(FacAccDoc);
  TTransDocAnalysisPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TAccTransDocPrnTmpl::CreateParams() {
  return std::make_unique<TAccTransDocParams>();
}

// The status handler is attached after the inherited binding, and only when there is a data set to
// print from. The status line then shows the account's name.
void TAccTransDocPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TTransDocAnalysisPrnTmpl::BindDataDef(dataDef);
  if (DynCDS)
    BindStatus(this, "acc_Name");
}

TDetTransDocPrnTmpl::TDetTransDocPrnTmpl(TComponent* owner)
    : TTransDocAnalysisPrnTmpl(owner, DetTransDocKind, WithPrintRights(FacDetDoc, dm().dsd_DetTranses),
                               dm().dd_CFCDetTransDoc) {
  Params = CreateParams();
}

TDetTransDocPrnTmpl::TDetTransDocPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TTransDocAnalysisPrnTmpl(owner, dm().dsd_DetTranses, dataDef) {}

void TDetTransDocPrnTmpl::CreateParams(TDataDef* dataDef) {
  CheckPrintRights(FacDetDoc);
  TTransDocAnalysisPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TDetTransDocPrnTmpl::CreateParams() {
  return std::make_unique<TDetTransDocParams>();
}

// The detail prints bind one thing more than the account prints: bindDetFiles, which also needs
// the data set, hence the early return for both.
void TDetTransDocPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TTransDocAnalysisPrnTmpl::BindDataDef(dataDef);
  if (!DynCDS)
    return;
  BindStatus(this, "det_Name");
  bindDetFiles(this);
}

TAccDocPrnTmpl::TAccDocPrnTmpl(TComponent* owner)
    : TDocAnalysisPrnTmpl(owner, AccDocKind, WithPrintRights(FacAccDoc, dm().dsd_AccDocs), dm().dd_CFCAccDoc) {
  // Creates the parameters of the totals; the override without arguments is the one called.
  Params = CreateParams();
}

TAccDocPrnTmpl::TAccDocPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TDocAnalysisPrnTmpl(owner, dm().dsd_AccDocs, dataDef) {}

void TAccDocPrnTmpl::CreateParams(TDataDef* dataDef) {
  CheckPrintRights(FacAccDoc);
  TDocAnalysisPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TAccDocPrnTmpl::CreateParams() { return std::make_unique<TAccDocParams>(); }

void TAccDocPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TDocAnalysisPrnTmpl::BindDataDef(dataDef);
  if (DynCDS)
    BindStatus(this, "acc_Name");
}

TDetDocPrnTmpl::TDetDocPrnTmpl(TComponent* owner)
    : TDocAnalysisPrnTmpl(owner, DetDocKind, WithPrintRights(FacDetDoc, dm().dsd_DetDocs), dm().dd_CFCDetDoc) {
  Params = CreateParams();
}

TDetDocPrnTmpl::TDetDocPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TDocAnalysisPrnTmpl(owner, dm().dsd_DetDocs, dataDef) {}

// Same order as the other templates: rights first, then the parameters.
void TDetDocPrnTmpl::CreateParams(TDataDef* dataDef) {
  CheckPrintRights(FacDetDoc);
  TDocAnalysisPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TDetDocPrnTmpl::CreateParams() { return std::make_unique<TDetDocParams>(); }

// Binds the same two extras as the detail lines print, the detail account's name as status and
// bindDetFiles.
void TDetDocPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TDocAnalysisPrnTmpl::BindDataDef(dataDef);
  if (!DynCDS)
    return;
  BindStatus(this, "det_Name");
  bindDetFiles(this);
}

// ---- registration ----

void RegisterDocAnalysisReports() {
  // The menu opens without a master: the dialog chooses one.
  RegisterMainCommand(QStringLiteral("mi_AccDoc"), [] { TAccDocCDSFrame::OpenFromMenu(-1); });
  RegisterMainCommand(QStringLiteral("mi_DetDoc"), [] { TDetDocCDSFrame::OpenFromMenu(-1); });
  // For the lines reports -1 leaves the master as constructed, while the two totals above store it
  // as the master's key.
  RegisterMainCommand(QStringLiteral("mi_AccTransDoc"), [] { TAccTransDocCDSFrame::OpenFromMenu(-1); });
  RegisterMainCommand(QStringLiteral("mi_DetTransDoc"), [] { TDetTransDocCDSFrame::OpenFromMenu(-1); });
}
