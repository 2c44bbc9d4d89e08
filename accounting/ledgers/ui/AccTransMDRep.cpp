/*
 * Runs the detailed-operations reports of one account and of one detail account, on screen and in
 * print. The openers check the right, make a frame and fill its parameters before the data is
 * asked for; those given a voucher line then move to it. The parameter classes tie a report to the
 * definitions in the two data modules, which must exist before a frame or template is made, and
 * adjust the joins of the lines. The print templates take over the frame's parameters and
 * recalculate the running columns as the master moves. One registration function connects the
 * openers to drill messages, menu commands and pickers.
 */
#include "accounting/ledgers/ui/AccTransMDRep.h"

#include "accounting/accounts/DetHTMLFileMngr.h"
#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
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
#include "ui/framework/ParentForm.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TAccTransMDRepCDSFrame, TTransMDRepCDSFrame, nullptr, [](TClassBuilder<TAccTransMDRepCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetTransMDRepCDSFrame, TTransMDRepCDSFrame, nullptr, [](TClassBuilder<TDetTransMDRepCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TAccTransMDRepPrnTmpl, TBaseTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TAccTransMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetTransMDRepPrnTmpl, TBaseTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TDetTransMDRepPrnTmpl>&) {})

namespace {

using namespace transmdreps;

// The saved-condition groups of the masters' filters.
constexpr int AccFilterGroup = 1, DetFilterGroup = 2;
constexpr int AccTreeImage = 30, DetTreeImage = 44;

// The parameter and template constructors call this while preparing the arguments of their base
// class, so a missing module ends in this exception before the base is built.
TAccTransDD_DM& accDD() {
  if (!AccTransDD_DM)
    throw Exception(QStringLiteral("Sys Error: TAccTransDD_DM is not created"));
  return *AccTransDD_DM;
}

TDetTransDD_DM& detDD() {
  if (!DetTransDD_DM)
    throw Exception(QStringLiteral("Sys Error: TDetTransDD_DM is not created"));
  return *DetTransDD_DM;
}

// The dialog has no owner; whoever asked the frame for it receives the only pointer made here.
template <class Dlg>
Dlg* captioned(const char* caption) {
  auto* d = Create<Dlg>(nullptr);
  d->SetText(u(caption));
  return d;
}

}  // namespace

namespace transmdreps {

// The running columns of the template's current master; none when the
// lines dataset has not come yet.
void calcCurrentMaster(TBaseTransMDRepPrnTmpl* t, TDataSet* dataSet, const TTransMDRepParams& p) {
  // DSFirst and DSNext pass on whichever dataset was moved. Only a move of the master counts here,
  // and past its last record there is nothing to calculate.
  if (dataSet != t->DynCDS.get() || t->DSEof(dataSet))
    return;
  TDataSet* lines = t->LinesDataSet();
  if (!lines || !lines->Active())
    return;
  TAccCltApp* a = AccCltApp();
  // Without a running application object the calculation uses 0 fraction digits for the main
  // currency.
  TTransMDCalcer calc(dataSet, lines, t->WaitForm, &p.CnvCurrList, a ? a->GetMainCurrFracCount() : 0);
  calc.CalculateCurrent();
}

// The fields the commands on a line read, whatever the form shows: its
// voucher, account, details and tags; and the master's key and code.
void useCommandFields(TDataSetDef* master, TDataSetDef* lines, const char* prefix) {
  // A null definition and a field the definition lacks are both passed over, so the lists below
  // may name more than a given report has.
  auto use = [](TDataSetDef* def, QString name) {
    if (def && def->FindField(name))
      def->UseField(name, nullptr, QString());
  };
  for (const char* f : {"Key", "Code", "Name"})
    use(master, QLatin1String(prefix) + QLatin1String(f));
  for (const char* f :
       {"tr_Key", "tr_EffArtKey", "tr_AccKey", "tr_Deb", "tr_Cre", "art_OwnerSW", "art_Num", "art_NumInDept"})
    use(lines, QString::fromLatin1(f));
  for (int n = 1; n <= 5; ++n)
    use(lines, QStringLiteral("tr_Det%1Key").arg(n));
  for (int n = 1; n <= 15; ++n) {
    use(lines, QStringLiteral("tr_Tag%1").arg(n));
    use(lines, QStringLiteral("tr_TagPL%1").arg(n));
  }
}

// After the master dataset opened: the cursor back, and the lines' voucher
// number as the frame shows it.
static void hookLines(TBaseTransMDRepPrnTmpl* t) {
  TDataSet* lines = t->LinesDataSet();
  if (!lines)
    return;
  t->RestoreCursor();
  // This runs after every opening of the master, so the handler is set only when there is none;
  // one already in place is kept.
  if (!lines->OnCalcFields)
    lines->OnCalcFields = [t](TDataSet* ds) {
      TField* calc = ds->FindField(QStringLiteral("art_CalcNum"));
      // Without parameters the number is 0, and then the field keeps what it has instead of being
      // overwritten.
      const int num = t->Params ? CurrentArtNumOf(ds, t->Params->ArtParams()) : 0;
      if (calc && num > 0)
        calc->SetAsInteger(num);
    };
}

// The flag decides the cast, so it must match the class that the parameters' CreateMasterParams
// makes. MstKey shows whether the key was found; when the exception is thrown, the parameters have
// already been given the new key.
void SetMasterKey(TTransMDRepParams& p, bool detail, int key) {
  if (detail) {
    auto& m = static_cast<TMstDetParams&>(p.MasterParams());
    m.SetDetKey(key);
    if (m.MstKey <= 0)
      throw Exception(u(SDetNotFoundByKey));
  } else {
    auto& m = static_cast<TMstAccParams&>(p.MasterParams());
    m.SetAccKey(key);
    if (m.MstKey <= 0)
      throw Exception(u(SAccNotFoundByKey));
  }
}

// The hooks keep the template and the name's pointer, not copies. The name must therefore outlive
// the report, as the string literals passed by the BindDataDef methods do.
void bindPrint(TBaseTransMDRepPrnTmpl* t, const char* nameField) {
  t->DynCDS->AfterOpen = [t](TDataSet*) { hookLines(t); };
  t->Report->ZpdGetStatMsg = [nameField](TDataSet* ds, bool& update, QString& msg) {
    // The progress message is replaced only when the dataset has the name field; for other
    // datasets update becomes false and the message stays untouched.
    const TField* f = ds ? ds->FindField(QString::fromLatin1(nameField)) : nullptr;
    update = f != nullptr;
    if (f)
      msg = f->AsString();
  };
}

// The definition is fetched from DynCDS at each call and not captured, so the hooks work with the
// one in force at that moment.
void bindDetFiles(TBaseTransMDRepPrnTmpl* t) {
  TCustomBandReport* r = t->Report;
  r->OnGetHTMLFileNameModes = [t](QStringList& list) {
    TDetHTMLFileMngr::ListNamingKinds(t->DynCDS->GetDataSetDef(nullptr), list);
  };
  r->OnValidateHtmlFileMode = [](int mode) { TDetHTMLFileMngr::UseNamingFields(mode); };
  r->OnGetHTMLFileName = [](QString& name, bool& finalized, int mode) {
    TDetHTMLFileMngr::AppendFileName(name, finalized, mode);
  };
  r->OnGetEmailAddr = [t](bool validate, QString& address, QString& identification) {
    TDetHTMLFileMngr::MailInfo(t->DynCDS->GetDataSetDef(nullptr), validate, identification, address);
  };
}

}  // namespace transmdreps

// ---- parameters ----

TAccTransMDRepParams::TAccTransMDRepParams()
    : TTransMDRepParams(accDD().dd_AccBase, accDD().dsd_Transes, false, AccTreeImage, AccTransKind) {
  MstFilter()->Kind = AccFilterGroup;
}

// The cast rests on CreateMasterParams making exactly this class; change the two together.
TMstAccParams& TAccTransMDRepParams::Acc() { return static_cast<TMstAccParams&>(MasterParams()); }

std::unique_ptr<TBaseMstParams> TAccTransMDRepParams::CreateMasterParams() { return std::make_unique<TMstAccParams>(); }

void TAccTransMDRepParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TTransMDRepParams::SetDetailTableSQL(linesDef);
  // The base sets up the lines first. The accounts join is then set from the level mode, and the
  // flag is passed when it is false as well, not only to switch the join on.
  setAlwaysJoint(linesDef, QStringLiteral("_Accs ac"), Acc().LevelMode != 0);
}

TDetTransMDRepParams::TDetTransMDRepParams()
    : TTransMDRepParams(detDD().dd_DetTree, detDD().dsd_Transes, false, DetTreeImage, DetTransKind) {
  MstFilter()->Kind = DetFilterGroup;
}

TMstDetParams& TDetTransMDRepParams::Det() { return static_cast<TMstDetParams&>(MasterParams()); }

std::unique_ptr<TBaseMstParams> TDetTransMDRepParams::CreateMasterParams() { return std::make_unique<TMstDetParams>(); }

void TDetTransMDRepParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TTransMDRepParams::SetDetailTableSQL(linesDef);
  // Each detail level has its own join, d1 to d5. With level mode 0 none of them is forced; with
  // another mode and levels 1 and 3 in ArtParams, d1 and d3 are forced and the other three are
  // not.
  const bool group = Det().LevelMode != 0;
  for (int level = 1; level <= 5; ++level)
    setAlwaysJoint(linesDef, QStringLiteral("_Dets d%1").arg(level), group && ArtParams().HasDetLevel(level));
  setAlwaysJoint(linesDef, QStringLiteral("_Accs ac"), ArtParams().IsGroupAcc());
}

// The account condition is added to the text the base has already written, so the base call has to
// stay first.
void TDetTransMDRepParams::AddDetailFilter(QString& where) {
  TTransMDRepParams::AddDetailFilter(where);
  ArtParams().AddAccWhere(where);
}

// ---- the account report ----

TAccTransMDRepCDSFrame::TAccTransMDRepCDSFrame() : TTransMDRepCDSFrame(std::make_unique<TAccTransMDRepParams>()) {}

void TAccTransMDRepCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TTransMDRepCDSFrame::DoCreate();
  if (!DesignInstance)
    SetCaption(u(SAccTransCaption));
}

void TAccTransMDRepCDSFrame::ApplyParams() {
  // The command fields are marked before the base applies the parameters, so that they already
  // count as used there, even when the user's form shows none of them.
  useCommandFields(masterDef(), linesDef(), "acc_");
  TTransMDRepCDSFrame::ApplyParams();
}

TReportDlg* TAccTransMDRepCDSFrame::CreateReportDlg() { return captioned<TAccTransMDRepDlg>(SAccTransDlgCaption); }

TPrnTemplate* TAccTransMDRepCDSFrame::CreatePrnTemplate() { return Create<TAccTransMDRepPrnTmpl>(nullptr); }

void TAccTransMDRepCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // A template of another class is left as it is, without parameters from this frame.
  if (auto* t = dynamic_cast<TAccTransMDRepPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TAccTransMDRepCDSFrame::CreatePrnDlg() { return captioned<TAccTransMDRepPrnDlg>(SAccTransPrnDlgCaption); }

int TAccTransMDRepCDSFrame::GetCurrentAccKey() { return currentInt(DynCDS.get(), "acc_Key"); }

// The first nonzero key in level order wins: with tr_Det1Key 0 and tr_Det2Key 57 the answer is 57,
// and the later levels are not read. A line without details gives 0.
int TAccTransMDRepCDSFrame::GetCurrentDetKey() {
  for (const char* name : {"tr_Det1Key", "tr_Det2Key", "tr_Det3Key", "tr_Det4Key", "tr_Det5Key"})
    if (const int key = currentInt(LinesCDS(), name); key != 0)
      return key;
  return 0;
}

void TAccTransMDRepCDSFrame::WndProc(TMessage& message) {
  // The message that would open this same kind of report is settled here with result 0 and does
  // not reach the base; every other message goes on to it.
  if (message.Msg == tmmAccTrans) {
    message.Result = 0;
    return;
  }
  TTransMDRepCDSFrame::WndProc(message);
}

// The other account openers with a given key, apart from the modal one, end up here. A null make
// creates the plain frame, and a null artParams or filter leaves the frame's own settings. The
// right is checked before anything is made, so a refusal leaves no frame behind.
TAccTransMDRepCDSFrame* TAccTransMDRepCDSFrame::OpenFor(const TAccTransFrameMaker& make, int accKey,
                                                        const TArtParams* artParams, bool byPattern, int transKey,
                                                        const std::array<int, 5>& detKeys,
                                                        const std::array<int, 15>& tags, bool floating,
                                                        const TFilterDef* filter) {
  app().RequireRight(FacAccTrans);
  // Copies are needed because the keys and tags are altered below, here and again in the callback,
  // while the caller's arrays are const.
  std::array<int, 5> dets = detKeys;
  std::array<int, 15> values = tags;
  // Only an exact combination is stripped of its "no value" entries; a pattern keeps them, and the
  // callback decides which of its entries count.
  if (!byPattern) {
    dropNoValue(dets);
    dropNoValue(values);
  }
  TAccTransMDRepCDSFrame* f = make ? make() : Create<TAccTransMDRepCDSFrame>();
  runFrame(
      f,
      [&](TAccTransMDRepCDSFrame* frame) {
        TAccTransMDRepParams& p = frame->AccParams();
        TMstAccParams& m = p.Acc();
        // The key has to be set first, since RemCtrl, RemDets and RemTransTags are read from the
        // same master parameters afterwards.
        m.SetAccKey(accKey);
        if (m.MstKey <= 0)
          throw Exception(u(SAccNotFoundByKey));
        // A pattern that controls remainders names the details and tags
        // its remainder is kept by; the others are no condition.
        if (byPattern && m.RemCtrl != 0) {
          // Bit i stands for dets[i]. With RemDets 5 (binary 00101) the first and third details
          // stay as conditions, and the second, fourth and fifth become 0.
          for (int i = 0; i < 5; ++i)
            if (!(m.RemDets & (1 << i)))
              dets[size_t(i)] = 0;
          // The tags follow the same scheme over 15 bits: bit 0 is the first tag, bit 14 the last.
          for (int j = 0; j < 15; ++j)
            if (!(m.RemTransTags & (1 << j)))
              values[size_t(j)] = 0;
        }
        if (artParams)
          p.ArtParams().Assign(*artParams);
        // The caller's filter goes in before the conditions of the combination are added to it;
        // assigned afterwards, it would replace them.
        if (filter)
          p.DetFilter()->Assign(filter);
        AddComboConds(dets.data(), values.data(), p.DetFilter());
      },
      false, floating);
  // When the line cannot be located because of an exception, the caller never receives the frame,
  // so it is freed here before the exception goes on.
  try {
    f->LocateTrans(transKey);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// The details are an exact combination and the tags are all zero, so the lines are narrowed by
// details alone.
TAccTransMDRepCDSFrame* TAccTransMDRepCDSFrame::OpenWithDets(const TAccTransFrameMaker& make, int accKey,
                                                             const TArtParams* artParams, int transKey,
                                                             const std::array<int, 5>& detKeys, bool floating,
                                                             const TFilterDef* filter) {
  return OpenFor(make, accKey, artParams, false, transKey, detKeys, {}, floating, filter);
}

TAccTransMDRepCDSFrame* ShowAccTransMDRep(int accKey, const TArtParams* artParams, const TFilterDef* filter,
                                          int transKey, bool floating) {
  // The right is checked inside OpenFor; all-zero details and tags leave the given filter as the
  // only condition on the lines.
  return TAccTransMDRepCDSFrame::OpenFor(nullptr, accKey, artParams, false, transKey, {}, {}, floating, filter);
}

TAccTransMDRepCDSFrame* ShowAccTransByDlg() {
  app().RequireRight(FacAccTrans);
  // The key is asked before the new frame is created, so the answer comes from the frame that was
  // active when the command was given.
  const int key = keyOfActive(tmmAskAccKey);
  return runFrame(
      Create<TAccTransMDRepCDSFrame>(),
      [key](TAccTransMDRepCDSFrame* f) {
        if (key > 0)
          f->AccParams().Acc().SetAccKey(key);
      },
      true, false);
}

void ShowAccTransModal(int accKey) {
  app().RequireRight(FacAccTrans);
  auto* f = Create<TAccTransMDRepCDSFrame>();
  // The guard frees the frame on every way out: an account that is not found, a report that was
  // not prepared, an exception, or the end of the modal display.
  struct Free {
    TAccTransMDRepCDSFrame* f;
    ~Free() { f->Free(); }
  } guard{f};
  f->AccParams().Acc().SetAccKey(accKey);
  if (f->AccParams().Acc().MstKey <= 0)
    throw Exception(u(SAccNotFoundByKey));
  if (f->PrepareReport(false))
    f->ShowModalFrame();
}

// ---- the detail report ----

TDetTransMDRepCDSFrame::TDetTransMDRepCDSFrame() : TTransMDRepCDSFrame(std::make_unique<TDetTransMDRepParams>()) {}

void TDetTransMDRepCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TTransMDRepCDSFrame::DoCreate();
  if (!DesignInstance)
    SetCaption(u(SDetTransCaption));
}

void TDetTransMDRepCDSFrame::ApplyParams() {
  useCommandFields(masterDef(), linesDef(), "det_");
  TTransMDRepCDSFrame::ApplyParams();
}

TReportDlg* TDetTransMDRepCDSFrame::CreateReportDlg() { return captioned<TDetTransMDRepDlg>(SDetTransDlgCaption); }

TPrnTemplate* TDetTransMDRepCDSFrame::CreatePrnTemplate() { return Create<TDetTransMDRepPrnTmpl>(nullptr); }

void TDetTransMDRepCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TDetTransMDRepPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TDetTransMDRepCDSFrame::CreatePrnDlg() { return captioned<TDetTransMDRepPrnDlg>(SDetTransPrnDlgCaption); }

// The sources are the reverse of the account report's: here the account comes from the current
// line and the detail from the master record.
int TDetTransMDRepCDSFrame::GetCurrentAccKey() { return currentInt(LinesCDS(), "tr_AccKey"); }

int TDetTransMDRepCDSFrame::GetCurrentDetKey() { return currentInt(DynCDS.get(), "det_Key"); }

void TDetTransMDRepCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == tmmDetTrans) {
    message.Result = 0;
    return;
  }
  TTransMDRepCDSFrame::WndProc(message);
}

namespace {

// Shared by the opener with a key and the modal one, which both refuse an unknown detail.
// ShowDetTransByDlg sets the key directly and does not refuse it.
void setDetMaster(TDetTransMDRepCDSFrame* f, int detKey) {
  TMstDetParams& m = f->DetParams().Det();
  m.SetDetKey(detKey);
  if (m.MstKey <= 0)
    throw Exception(u(SDetNotFoundByKey));
}

}  // namespace

TDetTransMDRepCDSFrame* ShowDetTransMDRep(int detKey, const TArtParams* artParams, const TFilterDef* filter,
                                          int transKey, bool floating) {
  app().RequireRight(FacDetTrans);
  TDetTransMDRepCDSFrame* f = runFrame(
      Create<TDetTransMDRepCDSFrame>(),
      [&](TDetTransMDRepCDSFrame* frame) {
        // The master comes first, so an unknown detail throws before the parameters and the filter
        // are taken over.
        setDetMaster(frame, detKey);
        TDetTransMDRepParams& p = frame->DetParams();
        if (artParams)
          p.ArtParams().Assign(*artParams);
        if (filter)
          p.DetFilter()->Assign(filter);
      },
      false, floating);
  // As in OpenFor, a frame that cannot be handed over is freed here.
  try {
    f->LocateTrans(transKey);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

TDetTransMDRepCDSFrame* ShowDetTransByDlg() {
  app().RequireRight(FacDetTrans);
  const int key = keyOfActive(tmmAskDetKey);
  return runFrame(
      Create<TDetTransMDRepCDSFrame>(),
      [key](TDetTransMDRepCDSFrame* f) {
        if (key > 0)
          f->DetParams().Det().SetDetKey(key);
      },
      true, false);
}

void ShowDetTransModal(int detKey) {
  app().RequireRight(FacDetTrans);
  auto* f = Create<TDetTransMDRepCDSFrame>();
  // The frame lives only for this call, so the guard also covers the exception setDetMaster throws
  // for an unknown detail.
  struct Free {
    TDetTransMDRepCDSFrame* f;
    ~Free() { f->Free(); }
  } guard{f};
  setDetMaster(f, detKey);
  if (f->PrepareReport(false))
    f->ShowModalFrame();
}

// ---- the print templates ----

namespace {

// Called among the base class's constructor arguments, so both rights are required before any part
// of the template is built.
TDataSetDef* accLinesWithRights() {
  TAccCltApp& a = app();
  a.RequireRight(FacAccTrans);
  a.RequireRight(FacPrintLedgers);
  return accDD().dsd_Transes;
}

void checkPrintRights(int report) {
  TAccCltApp& a = app();
  a.CheckRight(report);
  a.CheckRight(FacPrintLedgers);
}

}  // namespace

TAccTransMDRepPrnTmpl::TAccTransMDRepPrnTmpl(TComponent* owner)
    : TBaseTransMDRepPrnTmpl(owner, AccTransKind, accLinesWithRights(), accDD().dd_AccBase) {
  // A virtual call in a constructor reaches this class's version and not one of a derived class,
  // so the parameters made here are those of the account report.
  Params = CreateParams();
}

// This constructor makes no parameters. They come with CreateParams(dataDef), which checks the
// rights before it calls the base.
TAccTransMDRepPrnTmpl::TAccTransMDRepPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, accDD().dsd_Transes, dataDef) {}

void TAccTransMDRepPrnTmpl::CreateParams(TDataDef* dataDef) {
  checkPrintRights(FacAccTrans);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TAccTransMDRepPrnTmpl::CreateParams() {
  return std::make_unique<TAccTransMDRepParams>();
}

void TAccTransMDRepPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  // The hooks are placed on DynCDS and on the report, so without a dynamic dataset after the base
  // has bound the definition there is nothing to attach them to.
  if (!DynCDS)
    return;
  bindPrint(this, "acc_Name");
}

void TAccTransMDRepPrnTmpl::DSFirst(TDataSet* dataSet) {
  // The base moves the cursor first; the calculation then works on the record just reached. In the
  // reverse order it would fill the record being left.
  TBaseTransMDRepPrnTmpl::DSFirst(dataSet);
  calcCurrentMaster(this, dataSet, AccParams());
}

void TAccTransMDRepPrnTmpl::DSNext(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSNext(dataSet);
  calcCurrentMaster(this, dataSet, AccParams());
}

namespace {

// Unlike its account counterpart this takes the report's right as an argument; the printing right
// is required in either case.
TDataSetDef* detLinesWithRights(int right) {
  TAccCltApp& a = app();
  a.RequireRight(right);
  a.RequireRight(FacPrintLedgers);
  return detDD().dsd_Transes;
}

}  // namespace

TDetTransMDRepPrnTmpl::TDetTransMDRepPrnTmpl(TComponent* owner)
    : TDetTransMDRepPrnTmpl(owner, DetTransKind, detLinesWithRights(FacDetTrans), detDD().dd_DetTree) {}

// A derived template can pass its own form index, lines and definition. The parameters made here
// are still those of the detail report, because the virtual call does not reach a derived class
// yet, so a class needing others must replace them in its own constructor.
TDetTransMDRepPrnTmpl::TDetTransMDRepPrnTmpl(TComponent* owner, int formIndex, TDataSetDef* linesDSD, TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, formIndex, linesDSD, dataDef) {
  Params = CreateParams();
}

TDetTransMDRepPrnTmpl::TDetTransMDRepPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, detDD().dsd_Transes, dataDef) {}

TDataSetDef* TDetTransMDRepPrnTmpl::GetLinesDataSetDef() const { return detDD().dsd_Transes; }

void TDetTransMDRepPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The report right comes from GetPrintRight and not from a constant as in the account template;
  // both rights are checked before the base makes the parameters.
  checkPrintRights(GetPrintRight());
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TDetTransMDRepPrnTmpl::CreateParams() {
  return std::make_unique<TDetTransMDRepParams>();
}

void TDetTransMDRepPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  if (!DynCDS)
    return;
  bindPrint(this, "det_Name");
  // Beyond the hooks shared with the account template, this one names its HTML files and finds its
  // mail addresses from the detail's record.
  bindDetFiles(this);
}

void TDetTransMDRepPrnTmpl::DSFirst(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSFirst(dataSet);
  calcCurrentMaster(this, dataSet, DetParams());
}

void TDetTransMDRepPrnTmpl::DSNext(TDataSet* dataSet) {
  // As in the account template, the move comes first and the calculation follows for the new
  // master; calcCurrentMaster ignores moves of the lines.
  TBaseTransMDRepPrnTmpl::DSNext(dataSet);
  calcCurrentMaster(this, dataSet, DetParams());
}

// ---- registration ----

void RegisterAccTransReports() {
  SetTransMDRepOpener(tmmAccTrans, [](const TTransMDRepDrill& d) {
    ShowAccTransMDRep(d.MasterKey, d.ArtParams, d.DetFilter, d.TransKey, d.Floating);
  });
  SetTransMDRepOpener(tmmDetTrans, [](const TTransMDRepDrill& d) {
    ShowDetTransMDRep(d.MasterKey, d.ArtParams, d.DetFilter, d.TransKey, d.Floating);
  });
  // The two account drills with details differ in how they read them: this one takes them as an
  // exact combination without tags, the next one as a pattern with tags, which the account's
  // remainder settings may narrow.
  SetTransMDRepOpener(tmmAccDetTrans, [](const TTransMDRepDrill& d) {
    TAccTransMDRepCDSFrame::OpenWithDets(nullptr, d.MasterKey, d.ArtParams, d.TransKey, d.DetKeys, d.Floating,
                                         d.DetFilter);
  });
  SetTransMDRepOpener(tmmAccDetTagTrans, [](const TTransMDRepDrill& d) {
    TAccTransMDRepCDSFrame::OpenFor(nullptr, d.MasterKey, d.ArtParams, true, d.TransKey, d.DetKeys, d.Tags, d.Floating,
                                    d.DetFilter);
  });
  RegisterMainCommand(QStringLiteral("mi_AccTrans"), [] { ShowAccTransByDlg(); });
  RegisterMainCommand(QStringLiteral("mi_DetTrans"), [] { ShowDetTransByDlg(); });
  // The hot commands ask the active frame first.
  struct Hot {
    const char* command;
    unsigned message;
    bool account;
  };
  // The handler copies h because the list exists only during this loop, while the command can run
  // much later.
  for (const Hot& h : {Hot{"mi_AccTransHot", tmmAccTrans, true}, Hot{"btn_AccDetTrans", tmmAccDetTrans, true},
                       Hot{"btn_AccDetTagTrans", tmmAccDetTagTrans, true}, Hot{"mi_DetTransHot", tmmDetTrans, false}})
    RegisterMainCommand(QString::fromLatin1(h.command), [h] {
      // When no active frame answers, the command falls back to the dialog of its report. For
      // btn_AccDetTrans and btn_AccDetTagTrans that is the plain account dialog, without details
      // or tags.
      if (answeredByActive(h.message))
        return;
      if (h.account)
        ShowAccTransByDlg();
      else
        ShowDetTransByDlg();
    });
  // The pickers' detailed-operations button (Ctrl).
  SetAccQuickReport(2, [](int key) { ShowAccTransModal(key); });
  SetDetQuickReport(2, [](int key) { ShowDetTransModal(key); });
}
