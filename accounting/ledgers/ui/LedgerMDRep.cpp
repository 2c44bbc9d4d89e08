#include "accounting/ledgers/ui/LedgerMDRep.h"

#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/LedgerDD_DM.h"
#include "accounting/ledgers/ui/LedgerMDRepDlg.h"
#include "accounting/ledgers/ui/LedgerMDRepPrn.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DBGrids.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/MainCommands.h"

#include <QPainter>

VIVUR_DEFINE_CLASS(TLedgerMDRepCDSFrame, TTransMDRepCDSFrame, nullptr, [](TClassBuilder<TLedgerMDRepCDSFrame>& b) {
  b.Method("LinesDrawColumnCell", &TLedgerMDRepCDSFrame::LinesDrawColumnCell);
})
VIVUR_DEFINE_CLASS(TAccLedgerMDRepCDSFrame, TLedgerMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TAccLedgerMDRepCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetLedgerMDRepCDSFrame, TLedgerMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TDetLedgerMDRepCDSFrame>&) {})

TAccLedgerMDRepCDSFrame::TAccLedgerMDRepCDSFrame()
    : TLedgerMDRepCDSFrame(std::make_unique<TLedgerMDRepParams>(false, -1)) {}

TDetLedgerMDRepCDSFrame::TDetLedgerMDRepCDSFrame()
    : TLedgerMDRepCDSFrame(std::make_unique<TLedgerMDRepParams>(true, -1)) {}

namespace {

using namespace transmdreps;

constexpr int LmrAccFilterGroup = 1, LmrDetFilterGroup = 2;
constexpr int AccLedgerImage = 28, DetLedgerImage = 42;

int settingsLedgerKind() {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() && a->GetSettings()->LedgerKind == 1 ? 1 : 0;
}

}  // namespace

void UseLedgerFields(TDataSetDef* master, TDataSetDef* lines, bool detail) {
  auto use = [](TDataSetDef* def, QString name) {
    if (def && def->FindField(name))
      def->UseField(name, nullptr, QString());
  };
  const QString p = QString::fromLatin1(detail ? "det_" : "acc_");
  for (const char* f : {"Key", "Code", "Name"})
    use(master, p + QLatin1String(f));
  for (const char* f : {"tr_Key", "tr_EffArtKey", "tr_AccKey", "art_Date", "tr_Desc", "tr_OtherDesc", "art_Desc",
                        "art_OtherDesc", "art_Num", "art_NumInDept", "art_OwnerSW", "tr_RepOrder", "art_CalcNum",
                        "tr_Amount", "tr_AmountNeg", "tr_RemDebPos", "tr_RemCrePos", "tr_FloatDeb", "tr_FloatCre"})
    use(lines, QString::fromLatin1(f));
  for (int n = 1; n <= 5; ++n)
    use(lines, QStringLiteral("tr_Det%1Key").arg(n));
}

namespace {

TLedgerMDRepCDSFrame* makeFrame(const TLedgerFrameMaker& make, bool detail) {
  if (make)
    return make();
  if (detail)
    return Create<TDetLedgerMDRepCDSFrame>();
  return Create<TAccLedgerMDRepCDSFrame>();
}

// The master of that key; none raises the master's message.
void lmrSetMaster(TLedgerMDRepCDSFrame* f, int key, bool required) {
  if (key > 0 || required)
    SetMasterKey(f->LedgerParams(), f->LedgerParams().Detail, key);
}

TLedgerMDRepCDSFrame* showLedger(bool detail, int key, const TArtParams* artParams, bool floating, int transKey) {
  app().RequireRight(detail ? FacDetLedger : FacAccLedger);
  TLedgerMDRepCDSFrame* f = runFrame(
      makeFrame(nullptr, detail),
      [&](TLedgerMDRepCDSFrame* frame) {
        lmrSetMaster(frame, key, true);
        TLedgerMDRepParams& p = frame->LedgerParams();
        if (artParams) {
          p.ArtParams().Assign(*artParams);
          // All fiscal years from a chosen one: the sum before the range
          // from the first date given.
          if (!artParams->SingleFY && artParams->MultiYearStart == 1)
            p.SetTillSum(p.TillSumState, artParams->FromDate);
        }
      },
      false, floating);
  try {
    f->LocateTrans(transKey);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

TLedgerMDRepCDSFrame* openLedger(const TLedgerFrameMaker& make, bool detail, int key) {
  app().RequireRight(detail ? FacDetLedger : FacAccLedger);
  return runFrame(
      makeFrame(make, detail), [key](TLedgerMDRepCDSFrame* f) { lmrSetMaster(f, key, false); }, true, false);
}

void showLedgerModal(const TLedgerFrameMaker& make, bool detail, int key) {
  app().RequireRight(detail ? FacDetLedger : FacAccLedger);
  TLedgerMDRepCDSFrame* f = makeFrame(make, detail);
  struct Free {
    TLedgerMDRepCDSFrame* f;
    ~Free() { f->Free(); }
  } guard{f};
  lmrSetMaster(f, key, true);
  if (f->PrepareReport(false))
    f->ShowModalFrame();
}

TLedgerMDRepCDSFrame* openForActive(const TLedgerFrameMaker& make, bool detail) {
  app().RequireRight(detail ? FacDetLedger : FacAccLedger);
  TParentForm* w = TReportParams::MainWindow;
  if (w && w->AskActiveFrame(detail ? tmmDetLedger : tmmAccLedger))
    return nullptr;
  const int key = w ? int(w->AskActiveFrameResult(detail ? tmmAskDetKey : tmmAskAccKey)) : -1;
  return openLedger(make, detail, key);
}

}  // namespace

// ---- parameters ----

int LedgerFormKind(bool detail, int ledgerKind) {
  return detail ? (ledgerKind == 1 ? DetArtLedgerKind : DetLedgerKind)
                : (ledgerKind == 1 ? AccArtLedgerKind : AccLedgerKind);
}

TLedgerMDRepParams::TLedgerMDRepParams(bool detail, int ledgerKind)
    : TTransMDRepParams(LedgerDD(detail, ledgerKind < 0 ? settingsLedgerKind() : ledgerKind).DataDef,
                        LedgerDD(detail, ledgerKind < 0 ? settingsLedgerKind() : ledgerKind).dsd_Transes, false,
                        detail ? DetLedgerImage : AccLedgerImage,
                        LedgerFormKind(detail, ledgerKind < 0 ? settingsLedgerKind() : ledgerKind)),
      Detail(detail),
      LedgerKind(ledgerKind < 0 ? settingsLedgerKind() : ledgerKind) {
  TAccCltApp* a = AccCltApp();
  const int state = a && a->GetSettings() ? a->GetSettings()->LedgerTillSumState : 0;
  SetTillSum(state >= 0 && state <= 2 ? state : 0, 0);
  MstFilter()->Kind = detail ? LmrDetFilterGroup : LmrAccFilterGroup;
}

TLedgerMDRepParams::TLedgerMDRepParams(TDataDef* dataDef, TDataSetDef* linesDSD, int imageIndex, int formIndex,
                                       int ledgerKind)
    : TTransMDRepParams(dataDef, linesDSD, false, imageIndex, formIndex), Detail(false), LedgerKind(ledgerKind) {
  TAccCltApp* a = AccCltApp();
  const int state = a && a->GetSettings() ? a->GetSettings()->LedgerTillSumState : 0;
  SetTillSum(state >= 0 && state <= 2 ? state : 0, 0);
}

TLedgerMDRepParams::~TLedgerMDRepParams() = default;

std::unique_ptr<TBaseMstParams> TLedgerMDRepParams::CreateMasterParams() { return CreateMstParams(); }

void TLedgerMDRepParams::AddDetailFilter(QString& where) { ArtCondition(where); }

std::unique_ptr<TBaseMstParams> TLedgerMDRepParams::CreateMstParams() {
  if (Detail)
    return std::make_unique<TMstDetParams>();
  return std::make_unique<TMstAccParams>();
}

void TLedgerMDRepParams::ArtCondition(QString& where) {
  ArtParams().AddArtWhere(where);
  if (Detail)
    ArtParams().AddAccWhere(where);
}

void TLedgerMDRepParams::SetTillSum(int state, TDateTime startDate) {
  TillSumState = state;
  TillSumStDate = state == lomNone ? TDateTime(0) : startDate;
}

int TLedgerMDRepParams::LevelMode() {
  auto* tree = dynamic_cast<TMstTreeParams*>(&MasterParams());
  return tree ? tree->LevelMode : 0;
}

void TLedgerMDRepParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TTransMDRepParams::SetDetailTableSQL(linesDef);
  const bool group = LevelMode() != 0;
  if (!Detail) {
    setAlwaysJoint(linesDef, QStringLiteral("_Accs ac"), group);
    return;
  }
  for (int level = 1; level <= 5; ++level)
    setAlwaysJoint(linesDef, QStringLiteral("_Dets d%1").arg(level), group && ArtParams().HasDetLevel(level));
  setAlwaysJoint(linesDef, QStringLiteral("_Accs ac"), ArtParams().IsGroupAcc());
}

void TLedgerMDRepParams::AssignParams(const TBaseTransMDRepParams& source) {
  TTransMDRepParams::AssignParams(source);
  if (auto* s = dynamic_cast<const TLedgerMDRepParams*>(&source)) {
    LedgerKind = s->LedgerKind;
    TillSumState = s->TillSumState;
    TillSumStDate = s->TillSumStDate;
  }
}

// ---- the screen ----

TLedgerMDRepCDSFrame::TLedgerMDRepCDSFrame(std::unique_ptr<TLedgerMDRepParams> params)
    : TTransMDRepCDSFrame(std::move(params)) {
  // A per-voucher row is a group of lines: the master's rows are read whole.
  Paged = LedgerParams().LedgerKind == 0;
}

void TLedgerMDRepCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TTransMDRepCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(u(LedgerParams().Detail ? SDetLedgerCaption : SAccLedgerCaption));
  DetSearchField = LedgerParams().LedgerKind == 1 ? QStringLiteral("art_Desc") : QStringLiteral("tr_Desc");
  // Rows of the per-voucher kind are no voucher lines to drag.
  if (LedgerParams().LedgerKind == 1)
    SetLinesDrag(false);
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->OnDrawColumnCell = [this](TObject* s, const QRect& r, int col, TColumn* c, TGridDrawState st) {
      LinesDrawColumnCell(s, r, col, c, st);
    };
}

TReportDlg* TLedgerMDRepCDSFrame::CreateReportDlg() {
  if (LedgerParams().Detail)
    return Create<TDetLedgerMDRepDlg>(nullptr);
  return Create<TAccLedgerMDRepDlg>(nullptr);
}

TPrnTemplate* TLedgerMDRepCDSFrame::CreatePrnTemplate() {
  const TLedgerMDRepParams& p = LedgerParams();
  if (p.Detail)
    return p.LedgerKind == 1 ? static_cast<TPrnTemplate*>(Create<TDetArtLedgerMDRepPrnTmpl>(nullptr))
                             : Create<TDetLedgerMDRepPrnTmpl>(nullptr);
  return p.LedgerKind == 1 ? static_cast<TPrnTemplate*>(Create<TAccArtLedgerMDRepPrnTmpl>(nullptr))
                           : Create<TAccLedgerMDRepPrnTmpl>(nullptr);
}

void TLedgerMDRepCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TLedgerMDRepPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TLedgerMDRepCDSFrame::CreatePrnDlg() {
  if (LedgerParams().Detail)
    return Create<TDetLedgerMDRepPrnDlg>(nullptr);
  return Create<TAccLedgerMDRepPrnDlg>(nullptr);
}

void TLedgerMDRepCDSFrame::SetLedgerKind(int kind) {
  TLedgerMDRepParams& p = LedgerParams();
  kind = kind == 1 ? 1 : 0;
  if (kind == p.LedgerKind)
    return;
  TLedgerDD_DM& dd = LedgerDD(p.Detail, kind);
  p.LedgerKind = kind;
  p.DataDef = dd.DataDef;
  p.DetailDSD = dd.dsd_Transes;
  p.SetFormIndex(LedgerFormKind(p.Detail, kind));
  DataDefChanged(dd.DataDef);
  DetailDSDChanged(dd.dsd_Transes);
  // A per-voucher row is a group of lines: the master's rows are read whole.
  Paged = kind == 0;
}

void TLedgerMDRepCDSFrame::ApplyParams() {
  UseLedgerFields(masterDef(), linesDef(), LedgerParams().Detail);
  TTransMDRepCDSFrame::ApplyParams();
}

int TLedgerMDRepCDSFrame::GetCurrentAccKey() {
  return LedgerParams().Detail ? currentInt(LinesCDS(), "tr_AccKey") : currentInt(DynCDS.get(), "acc_Key");
}

int TLedgerMDRepCDSFrame::GetCurrentDetKey() {
  return LedgerParams().Detail ? currentInt(DynCDS.get(), "det_Key") : TTransMDRepCDSFrame::GetCurrentDetKey();
}

void TLedgerMDRepCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == (LedgerParams().Detail ? tmmDetLedger : tmmAccLedger)) {
    message.Result = 0;
    return;
  }
  TTransMDRepCDSFrame::WndProc(message);
}

std::unique_ptr<TBaseLedgerCalcer> MakeLedgerCalcer(TLedgerMDRepParams& p, TWaitForm* wait, TDataSet* lines,
                                                    TDataSet* master) {
  const bool group = p.LevelMode() != 0;
  if (p.Detail)
    return std::make_unique<TDetLedgerCalcer>(wait, lines, master, p.ArtParams(), p.TillSumStDate, p.TillSumState,
                                              group);
  return std::make_unique<TAccLedgerCalcer>(wait, lines, master, p.ArtParams(), p.TillSumStDate, p.TillSumState, group);
}

std::unique_ptr<TBaseLedgerCalcer> TLedgerMDRepCDSFrame::CreateCalcer(TOrvaCDS* lines) {
  std::unique_ptr<TBaseLedgerCalcer> c = MakeLedgerCalcer(LedgerParams(), WaitForm, lines, DynCDS.get());
  c->SumsDataSet = DynCDS.get();
  return c;
}

void TLedgerMDRepCDSFrame::CalcLines(TOrvaCDS* lines, int linesBefore) {
  std::unique_ptr<TBaseLedgerCalcer> c = CreateCalcer(lines);
  if (Paged) {
    c->LinesBefore = linesBefore;
    readSumsBefore(linesBefore, c->BeforeDeb, c->BeforeCre);
    // Only the rows after the last line need to know it; a short page is
    // the last, and only a full one asks the master's count.
    c->LinesAfter = LedgerParams().TillSumState == lomAtEnd && lines->RecordCount() >= LinesPageSize &&
                    linesBefore + lines->RecordCount() < LinesCount();
  }
  TZfdDBGrid* grid = GetDetGrid();
  if (grid)
    grid->setUpdatesEnabled(false);
  struct Repaint {
    TZfdDBGrid* g;
    ~Repaint() {
      if (g)
        g->setUpdatesEnabled(true);
    }
  } repaint{grid};
  c->Run();
  c.reset();
  lines->SetIndexFieldNames(QStringLiteral("tr_SortOrder"));
  lines->First();
}

void TLedgerMDRepCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  const int kind = currentInt(LinesCDS(), "tr_LineKind");
  if (kind == llkBeforeRange || kind == llkInRange)
    Color = TColor(LedgerSumRowColor);
}

void TLedgerMDRepCDSFrame::GridToExcelCell(int, bool& Export, TColor&) {
  if (currentInt(LinesCDS(), "tr_LineKind") == llkBalancing)
    Export = false;
}

void TLedgerMDRepCDSFrame::LinesDrawColumnCell(TObject*, const QRect& rect, int dataCol, TColumn* column,
                                               TGridDrawState state) {
  TZfdDBGrid* grid = GetDetGrid();
  TOrvaCDS* lines = LinesCDS();
  if (!grid || !lines || !grid->Canvas())
    return;
  const int kind = lines->GetFieldInt(QStringLiteral("tr_LineKind"));
  QPainter* p = grid->Canvas();
  if (kind == llkBalancing) {
    // Shows nothing.
    p->fillRect(rect, grid->palette().base());
    return;
  }
  if ((kind == llkBeforeRange || kind == llkInRange) && !(state & (1u << gdSelected))) {
    const QColor green(QRgb(0xFF000000u | ((LedgerSumRowColor & 0xFF) << 16) | (LedgerSumRowColor & 0xFF00) |
                            ((LedgerSumRowColor >> 16) & 0xFF)));
    p->setBrush(green);
    grid->DefaultDrawColumnCell(rect, dataCol, column, state);
  }
}

// ---- openers ----

TLedgerMDRepCDSFrame* ShowAccLedger(int accKey, const TArtParams* artParams, bool floating, int transKey) {
  return showLedger(false, accKey, artParams, floating, transKey);
}

TLedgerMDRepCDSFrame* ShowDetLedger(int detKey, const TArtParams* artParams, bool floating, int transKey) {
  return showLedger(true, detKey, artParams, floating, transKey);
}

TLedgerMDRepCDSFrame* OpenAccLedger(const TLedgerFrameMaker& make, int accKey) {
  return openLedger(make, false, accKey);
}

TLedgerMDRepCDSFrame* OpenDetLedger(const TLedgerFrameMaker& make, int detKey) {
  return openLedger(make, true, detKey);
}

void ShowAccLedgerModal(const TLedgerFrameMaker& make, int accKey) { showLedgerModal(make, false, accKey); }

void ShowDetLedgerModal(const TLedgerFrameMaker& make, int detKey) { showLedgerModal(make, true, detKey); }

TLedgerMDRepCDSFrame* OpenAccLedgerForActive(const TLedgerFrameMaker& make) { return openForActive(make, false); }

TLedgerMDRepCDSFrame* OpenDetLedgerForActive(const TLedgerFrameMaker& make) { return openForActive(make, true); }

void RegisterLedgerReports() {
  SetTransMDRepOpener(
      tmmAccLedger, [](const TTransMDRepDrill& d) { ShowAccLedger(d.MasterKey, d.ArtParams, d.Floating, d.TransKey); });
  SetTransMDRepOpener(
      tmmDetLedger, [](const TTransMDRepDrill& d) { ShowDetLedger(d.MasterKey, d.ArtParams, d.Floating, d.TransKey); });
  RegisterMainCommand(QStringLiteral("mi_AccLedger"), [] { OpenAccLedger(nullptr, -1); });
  RegisterMainCommand(QStringLiteral("mi_AccLedgerHot"), [] { OpenAccLedgerForActive(nullptr); });
  RegisterMainCommand(QStringLiteral("mi_DetLedger"), [] { OpenDetLedger(nullptr, -1); });
  RegisterMainCommand(QStringLiteral("mi_DetLedgerHot"), [] { OpenDetLedgerForActive(nullptr); });
  // The pickers' ledger button (Shift).
  SetAccQuickReport(3, [](int key) { ShowAccLedgerModal(nullptr, key); });
  SetDetQuickReport(3, [](int key) { ShowDetLedgerModal(nullptr, key); });
}
