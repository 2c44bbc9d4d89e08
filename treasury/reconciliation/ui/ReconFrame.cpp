/*
 * Runs the reconciliation workspace: a list of voucher lines beside lists of statement lines and
 * statements, all working from one TReconParams. ShowReconFrame builds the frame, runs the
 * deferred creation that makes the lists and wires their callbacks, then opens the parameters
 * dialog, whose result ApplyParams spreads over the lists. After that the lists reach each other
 * through this frame, which handles jumps between matching lines, statement imports and automatic
 * clearing. Drill-down messages arrive in WndProc and open ledger reports on the same parameters.
 */
#include "treasury/reconciliation/ui/ReconFrame.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/reconciliation/ReconServer.h"
#include "treasury/reconciliation/ui/ExtBatchesCDSFrame.h"
#include "treasury/reconciliation/ui/ExtTransesCDSFrame.h"
#include "treasury/reconciliation/ui/ReconAutoCheckDlgs.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconDlg.h"
#include "treasury/reconciliation/ui/ReconGroupApply.h"
#include "treasury/reconciliation/ui/ReconTransesCDSFrame.h"
#include "treasury/reconciliation/ui/ReconUi_p.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReconParams.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/main/MainCommands.h"

#include <algorithm>

const char* const SReconTransNotFound = "رخدادي با عبارت عطف %s يافت نشد.";
const char* const SReconExtLineNotFound = "سطر صورتحساب متناظر با عبارت عطف %s يافت نشد.";
const char* const SReconExtNoAutoCheck = "هيجيك از سطرها يا رخدادها داراي شرايط تصفيه خودكار نميباشند.";
// The three %d take, in this order, the group's number, its count of statement lines and its count
// of voucher lines.
const char* const SReconExtGroupQuestion =
    "تصفيه خودكار سطرهاي صورتحسابها با رخدادها\r\rشماره موكد: %d\rتعداد سطرهاي همشماره: %d\rتعداد رخدادهاي "
    "همشماره: %d\r\rآيا تاييد ميكنيد؟";

VIVUR_DEFINE_CLASS(TReconFrame, TChildFrame, nullptr, [](TClassBuilder<TReconFrame>&) {})

namespace {

TAccCltApp& rfApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the reconciliation needs the application object"));
  return *a;
}

template <class F>
F* rfMake(F* frame, TWinControl* parent) {
  // Returns the frame in its own type, so the caller can create, place and assign a list in one
  // expression.
  reconui::PlaceSubFrame(frame, parent);
  return frame;
}

}  // namespace

TReconFrame::TReconFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame)
    : TChildFrame(owner, parentForm, parentFrame, 3), params_(std::make_unique<TReconParams>()) {
  // The three lists are made by the creation step the opener starts.
  CreateMode = 2;
}

TReconFrame::~TReconFrame() = default;

// Builds only the panels, pages and splitters, with pnl_Aux at the bottom as SetTiled(true) would
// put it. The lists do not exist before DoCreate, which is why many methods test their pointers.
void TReconFrame::AfterConstruction() {
  TChildFrame::AfterConstruction();
  SetCaption(u("تصفيه رخدادها و صورت مغايرت"));
  pnl_Status = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Status"));
  pnl_Status->SetAlign(alTop);
  pnl_Status->SetHeight(62);
  lbl_AccInf = PlaceControl<TLabel>(this, pnl_Status, "lbl_AccInf", 320, 6, 460, 20);
  lbl_DetInf = PlaceControl<TLabel>(this, pnl_Status, "lbl_DetInf", 320, 32, 460, 20);
  lbl_BitName = PlaceControl<TLabel>(this, pnl_Status, "lbl_BitName", 10, 6, 300, 20);
  lbl_CurrInf = PlaceControl<TLabel>(this, pnl_Status, "lbl_CurrInf", 10, 32, 300, 20);
  pnl_Aux = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Aux"));
  pnl_Aux->SetAlign(alBottom);
  pnl_Aux->SetHeight(auxHeight_);
  pnl_ExtBatches = MakeControl<TPanel>(this, pnl_Aux, QStringLiteral("pnl_ExtBatches"));
  pnl_ExtBatches->SetAlign(alRight);
  pnl_ExtBatches->SetWidth(300);
  spl_Ext = MakeControl<TSplitter>(this, pnl_Aux, QStringLiteral("spl_Ext"));
  spl_Ext->SetAlign(alRight);
  spl_Ext->SetMinSize(120);
  pnl_ExtTranses = MakeControl<TPanel>(this, pnl_Aux, QStringLiteral("pnl_ExtTranses"));
  pnl_ExtTranses->SetAlign(alClient);
  spl_Aux = MakeControl<TSplitter>(this, this, QStringLiteral("spl_Aux"));
  spl_Aux->SetAlign(alBottom);
  spl_Aux->SetMinSize(120);
  PageCtrl = MakeControl<TPageControl>(this, this, QStringLiteral("PageCtrl"));
  PageCtrl->SetAlign(alClient);
  ts_Master = AddPage(this, PageCtrl, "ts_Master", "");
  ts_Aux = AddPage(this, PageCtrl, "ts_Aux", "");
}

void TReconFrame::DoCreate() {
  TChildFrame::DoCreate();
  // The lists receive this pointer once and later calls such as ApplyReconParams pass no
  // parameters, so params_ has to be edited in place; replacing the object would leave them with a
  // dangling pointer.
  const TReconParams* p = params_.get();
  // Each list builds its grid once its form is chosen (ApplyParams).
  transes_ = rfMake(new TReconTransesCDSFrame(this, p), ts_Master);
  lines_ = rfMake(new TExtTransesCDSFrame(this, p), pnl_ExtTranses);
  batches_ = rfMake(new TExtBatchesCDSFrame(this, p), pnl_ExtBatches);
  transes_->OnLocateExtLine = [this] { LocateExtLineByTrans(); };
  transes_->OnChangeParams = [this] { ChangeParams(); };
  transes_->OnTile = [this](bool tiled) { SetTiled(tiled); };
  transes_->OnActivated = [this](TChildFrame* f) { setActive(f); };
  transes_->OnCaptionChanged = [this] { UpdateTabCaptions(); };
  transes_->OnExtTransesInfo = [this](TDataSetDef*& dsd, TDateTime& lastDate) { GetExtTransesInfo(dsd, lastDate); };
  // Key and number of the current statement, both 0 when there is none.
  lines_->CurrentBatch = [this] { return std::pair<int, int>{CurrentBatchKey(), CurrentBatchNum()}; };
  lines_->OnLocateTrans = [this] { LocateTransByExtLine(); };
  lines_->OnAutoCheck = [this](bool reverse) { AutoClearByNumber(reverse); };
  lines_->OnActivated = [this](TChildFrame* f) { setActive(f); };
  lines_->OnFollowBatch = [this](int key) { LocateBatch(key); };
  lines_->OnFollowNum = [this](int num) { LocateFocusedNum(num); };
  batches_->OnImportStatement = [this](int key, const TExtBatchChoice& c) { ImportStatement(key, c); };
  batches_->OnLinesChanged = [this] { RefreshExtTranses(); };
  // Keys and the starting focus go to the voucher lines until another list reports that it was
  // activated.
  active_ = transes_;
  UpdateTabCaptions();
}

void TReconFrame::setActive(TChildFrame* frame) { active_ = frame; }

void TReconFrame::ShowReconFrame() {
  // Asked before anything is built, so a refusal leaves nothing to free.
  rfApp().RequireRight(ReconFacility);
  // The registered main window is preferred and a search is the fallback. When neither gives a
  // form, the home frame becomes the parent frame.
  TParentForm* main = TReportParams::MainWindow ? TReportParams::MainWindow : FindMainParentForm();
  auto* f = new TReconFrame(main, main, main ? main->MainFrame : FindHomeFrame());
  // Has to come before RunDeferredCreate, since DoCreate places the lists on the pages and panels
  // made here.
  f->AfterConstruction();
  try {
    f->RunDeferredCreate();
    // On Cancel the frame is freed before Abort raises. The EAbort handler below therefore
    // rethrows without freeing; a second Free on this path would hit a deleted object.
    if (!f->EditParams()) {
      f->Free();
      Abort();
    }
    f->SetTiled(false);
    f->active_ = f->transes_;
    f->Dock();
  } catch (const EAbort&) {
    throw;
  } catch (...) {
    f->Free();
    throw;
  }
}

bool TReconFrame::EditParams() {
  // paramsEdited_ serves as gridBuilt, so the dialog locks the form choices after the first
  // successful edit.
  if (!ExecuteReconDlg(*params_, paramsEdited_))
    return false;
  ApplyParams();
  // Set only now, because ApplyParams takes false to mean the first call and then gives the lists
  // their forms. If it throws, the flag stays false: the next attempt can still choose forms, and
  // the CreateDone test skips lists that are already built.
  paramsEdited_ = true;
  return true;
}

void TReconFrame::ChangeParams() { EditParams(); }

void TReconFrame::ApplyParams() {
  TReconParams& p = *params_;
  TAccCltApp& a = rfApp();
  // 1. The currency, 2. the captions the prints read.
  p.LoadCurrency();
  // Called before ReconDD_DM is read, so that the module's field definitions are available for the
  // captions.
  RequireReconDD();
  p.PrepareCaptions(ReconDD_DM ? ReconDD_DM->dsd_Transes : nullptr, ReconDD_DM ? ReconDD_DM->dsd_ExtTranses : nullptr);
  // 3. The lists, each on the form chosen at the first call.
  if (!paramsEdited_) {
    // In the parameters' order: voucher lines, statement lines, statements.
    const std::array<TBaseCDSFrame*, 3> frames = {transes_, lines_, batches_};
    for (size_t i = 0; i < frames.size(); ++i)
      if (!frames[i]->CreateDone())
        frames[i]->SetZfdNum(p.FormDefNums[i]);
    UpdateTabCaptions();
  }
  transes_->ApplyReconParams();
  // The statements load before their lines, because the CurrentBatch callback given to lines_
  // reads the current row of batches_.
  batches_->LoadStatements();
  lines_->LoadLines();
  // 4. The status.
  lbl_AccInf->SetCaption(FormatV(u("حساب: %s  %s"), p.AccCode, p.AccName));
  lbl_DetInf->SetCaption(p.DetKey > 0 ? FormatV(u("تفصيلي: %s  %s"), p.DetCode, p.DetName) : QString());
  lbl_BitName->SetCaption(FormatV(u("نوع تصفيه: %s"), a.GetClearingKindName(p.ClearingKind)));
  lbl_CurrInf->SetCaption(FormatV(u("مبتني بر %s"), p.GetCurrencyText()));
  UpdateTabCaptions();
}

void TReconFrame::SetTiled(bool tiled) {
  // Setting btn_Tile further down may fire OnTile, which leads back here. With tiled_ already
  // updated, that second call ends at this test.
  if (tiled == tiled_)
    return;
  tiled_ = tiled;
  if (!tiled) {
    // Saved before the panel becomes alClient on its page, which changes its height. Tiling again
    // then restores, for example, the height the user had set with spl_Aux.
    auxHeight_ = pnl_Aux->Height();
    pnl_Aux->SetParent(ts_Aux);
    pnl_Aux->SetAlign(alClient);
  } else {
    pnl_Aux->SetParent(this);
    pnl_Aux->SetAlign(alBottom);
    pnl_Aux->SetHeight(auxHeight_);
  }
  // Tiled, the tab bar goes and the voucher lines fill the control.
  PageCtrl->SetTabsShown(!tiled);
  // Either switch brings the voucher lines to the front. Tiled, this is necessary, as the hidden
  // tabs offer no way back from ts_Aux.
  PageCtrl->SetActivePage(ts_Master);
  spl_Aux->SetVisible(tiled);
  if (lines_ && lines_->pnl_Top)
    lines_->pnl_Top->SetVisible(tiled);
  if (transes_ && transes_->btn_Tile && transes_->btn_Tile->Down() != tiled)
    transes_->btn_Tile->SetDown(tiled);
}

void TReconFrame::UpdateTabCaptions() {
  if (transes_)
    ts_Master->SetCaption(transes_->Caption());
  if (lines_ && batches_)
    ts_Aux->SetCaption(lines_->Caption() + QStringLiteral(" + ") + batches_->Caption());
}

// Does nothing while the statements are closed. The result of Locate is not used, so an unknown
// key passes silently.
void TReconFrame::LocateBatch(int batchKey) {
  if (batches_ && batches_->DynCDS->Active())
    batches_->DynCDS->Locate(QStringLiteral("eb_Key"), batchKey);
}

// 0 means that no statement is current: the list is missing, closed or empty.
int TReconFrame::CurrentBatchKey() const {
  if (!batches_ || !batches_->DynCDS->Active() || batches_->DynCDS->IsEmpty())
    return 0;
  return batches_->DynCDS->FieldByName(QStringLiteral("eb_Key"))->AsInteger();
}

int TReconFrame::CurrentBatchNum() const {
  if (!batches_ || !batches_->DynCDS->Active() || batches_->DynCDS->IsEmpty())
    return 0;
  return batches_->DynCDS->FieldByName(QStringLiteral("eb_Num"))->AsInteger();
}

bool TReconFrame::LocateFocusedNum(int num) { return transes_ && transes_->LocateFocusedNum(num); }

QString TReconFrame::GetExtLineRef() const { return lines_ ? lines_->CurrentLineRef() : QString(); }

// Looks for the current statement line's reference in tr_CheckRef. An empty reference, a closed
// dataset and a missing match all end in the same message.
void TReconFrame::LocateTransByExtLine() {
  const QString ref = GetExtLineRef();
  TOrvaCDS* ds = transes_->DynCDS.get();
  if (ref.isEmpty() || !ds->Active() || !ds->Locate(QStringLiteral("tr_CheckRef"), ref))
    throw Exception(FormatV(u(SReconTransNotFound), ref));
  if (tiled_)
    PageCtrl->SetActivePage(ts_Master);
  if (TZfdDBGrid* g = transes_->GetMstGrid(); g && g->CanFocus())
    g->SetFocus();
}

void TReconFrame::LocateExtLineByTrans() {
  TOrvaCDS* ds = transes_->DynCDS.get();
  const QString ref =
      ds->Active() && !ds->IsEmpty() ? ds->FieldByName(QStringLiteral("tr_CheckRef"))->AsString().trimmed() : QString();
  // The voucher line's reference is split into a statement number and the line's order within that
  // statement. The number is not the key, so the loop below finds the eb_Key that LocateLine
  // needs.
  int batchNum = 0, orderNum = 0;
  ParseReconCheckRef(ref, batchNum, orderNum);
  TOrvaCDS* batches = batches_->DynCDS.get();
  int batchKey = 0;
  if (batches->Active()) {
    // The scan runs on a clone so that the statements list keeps its current row, even when
    // nothing is found.
    TClientDataSet clone;
    clone.CloneCursor(batches, true);
    for (clone.First(); !clone.Eof(); clone.Next())
      if (clone.FieldByName(QStringLiteral("eb_Num"))->AsInteger() == batchNum) {
        batchKey = clone.FieldByName(QStringLiteral("eb_Key"))->AsInteger();
        break;
      }
  }
  // batchKey is still 0 when the statements are closed or none has that number; the || then skips
  // LocateLine.
  if (batchKey == 0 || !lines_->LocateLine(batchKey, orderNum))
    throw Exception(FormatV(u(SReconExtLineNotFound), ref));
  if (!tiled_)
    PageCtrl->SetActivePage(ts_Aux);
  if (TZfdDBGrid* g = lines_->GetMstGrid(); g && g->CanFocus())
    g->SetFocus();
}

void TReconFrame::AutoClearByNumber(bool reverse) {
  if (!transes_ || !lines_)
    return;
  for (TBaseCDSFrame* f : {static_cast<TBaseCDSFrame*>(transes_), static_cast<TBaseCDSFrame*>(lines_)})
    if (TZfdDBGrid* g = f->GetMstGrid())
      g->SelectedRows()->Clear();
  // Nothing is marked yet. The groups hold record numbers of both datasets as they stand now, so
  // neither may be reloaded or reordered before the loop ends.
  const TReconClearPlan plan = PlanAutoClearByNumber(transes_->MatchLines(), lines_->MatchLines(), reverse);
  if (plan.TransTotal == 0 && plan.ExtTotal == 0)
    throw Exception(u(SReconExtNoAutoCheck));
  // Filled in by the dialog: false stores the groups without further questions, true asks before
  // each one.
  bool each = false;
  if (!TETAutoCheckDlg::Execute(TReconTransesCDSFrame::FocusedNumKindName(transes_->FocusedNumKind()),
                                lines_->FocusedNumKind == 1 ? u("شماره ارجاع") : u("شماره"), each, plan.ExtTotal,
                                plan.TransTotal))
    return;
  // Both positions come back on every way out.
  struct Restore {
    TOrvaCDS *a, *b;
    int ra, rb;
    // restore is declared before held, so its destructor runs after that of held. The range test
    // covers a position that no longer exists, and an empty dataset, where no record number fits.
    ~Restore() {
      for (auto [ds, rec] : {std::pair{a, ra}, std::pair{b, rb}})
        if (ds->Active() && rec >= 1 && rec <= ds->RecordCount())
          ds->SetRecNo(rec);
    }
  } restore{transes_->DynCDS.get(), lines_->DynCDS.get(), transes_->DynCDS->RecNo(), lines_->DynCDS->RecNo()};
  // The grids stop updating while the groups are stored (each store would
  // redraw both lists), and resume before each question and at the end.
  reconui::THeldGrids held({transes_->DynCDS.get(), lines_->DynCDS.get()});
  for (const TReconClearGroup& g : plan.Groups) {
    if (each) {
      held.Resume();
      // Moves both lists to the first line of the group, so the user can see what the question is
      // about.
      lines_->DynCDS->SetRecNo(g.FirstExtRow);
      transes_->DynCDS->SetRecNo(g.FirstTransRow);
      const int answer = ShowMessageDlg(FormatV(u(SReconExtGroupQuestion), g.Num, g.ExtCount, g.TransCount),
                                        mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
      // Cancel ends the run, but groups committed in earlier passes stay cleared. Any other answer
      // except Yes skips just this group.
      if (answer == mrCancel)
        return;
      if (answer != mrYes)
        continue;
      // Reached only after Yes. A skipped group leaves the grids live, which does no harm because
      // the next pass resumes them before its question anyway.
      held.Hold();
    }
    // The group's voucher lines and statement lines together, or neither.
    TReconGroupApply group({transes_->DynCDS.get(), lines_->DynCDS.get()});
    for (int rec : g.TransRows)
      transes_->SetRowChecked(rec, true, &g.Ref);
    for (int rec : g.ExtRows) {
      // SetLineChecked takes no row and works on the current one, so the cursor must move first.
      // SetRowChecked above is given its row number instead.
      lines_->DynCDS->SetRecNo(rec);
      lines_->SetLineChecked(true);
    }
    // If marking a line throws halfway, this call is not reached and none of the group's marks are
    // kept.
    group.Commit();
  }
}

void TReconFrame::GetExtTransesInfo(TDataSetDef*& dsd, TDateTime& lastDate) {
  // Both outputs are cleared first, so without a statement line list the caller gets no definition
  // and a date of 0.
  dsd = nullptr;
  lastDate = 0;
  if (lines_)
    lines_->GetLinesInfo(dsd, lastDate);
}

void TReconFrame::RefreshExtTranses() {
  if (lines_)
    lines_->LoadLines();
}

void TReconFrame::ImportStatement(int batchKey, const TExtBatchChoice& choice) {
  // XML files are read without a definition, while eskImpDef also passes DefKey. Another source
  // kind imports nothing and reloads nothing.
  if (choice.SourceKind == eskXML) {
    lines_->ImportXML(batchKey, choice.Num, choice.Start, choice.End, choice.FileName, choice.Reverse);
    RefreshExtTranses();
    return;
  }
  if (choice.SourceKind != eskImpDef)
    return;
  lines_->ImportByDefinition(batchKey, choice.Num, choice.Start, choice.End, choice.FileName, choice.Reverse,
                             choice.DefKey);
  RefreshExtTranses();
}

void TReconFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Ctrl+F4 closes the workspace. The key is zeroed first to mark it as used, and nothing of the
  // frame is touched after Click, as closing may free it.
  if (key == QtKeyToVK(Qt::Key_F4) && (shift & (1u << ssCtrl)) && btn_Close) {
    key = 0;
    btn_Close->Click();
    return;
  }
  if (active_ && key != 0)
    active_->FrameKeyDown(key, shift);
}

void TReconFrame::FocusStartControl(TCustomForm* form) {
  if (active_)
    active_->FocusStartControl(form);
  else
    TChildFrame::FocusStartControl(form);
}

void TReconFrame::WndProc(TMessage& message) {
  const unsigned msg = message.Msg;
  const bool ours = (msg >= tmmAccTrans && msg <= tmmDetLedger) || msg == tmmAccDetTrans ||
                    msg == tmmAccDetDateLedger || msg == tmmAccDetTagTrans || msg == tmmAccDetTagDateLedger;
  if (!ours) {
    TChildFrame::WndProc(message);
    return;
  }
  // 0 tells the sender that no report was opened, and it stays so on the early returns below,
  // apart from the two key questions, which answer with the key itself. For the detail key, 0 then
  // means that none is chosen.
  message.Result = 0;
  const TReconParams& p = *params_;
  if (msg == tmmAskAccKey) {
    message.Result = p.AccKey;
    return;
  }
  if (msg == tmmAskDetKey) {
    message.Result = p.DetKey;
    return;
  }
  // The drill holds plain pointers into params_ and, for the detail reports, into accRange.
  TTransMDRepDrill drill;
  drill.ArtParams = &p.ArtParams();
  drill.DetFilter = p.TransFilter();
  drill.Floating = Floating;
  TOrvaCDS* lines = transes_ ? transes_->DynCDS.get() : nullptr;
  const bool hasLine = lines && lines->Active() && !lines->IsEmpty();
  if (hasLine)
    drill.TransKey = lines->GetFieldInt(QStringLiteral("tr_Key"));
  // Declared outside the switch because drill.ArtParams may point at its object, which must live
  // until the opener has returned.
  std::unique_ptr<TArtParams> accRange;
  switch (msg) {
    case tmmAccTrans:
    case tmmAccDateLedger:
    case tmmAccLedger: drill.MasterKey = p.AccKey; break;
    case tmmDetTrans:
    case tmmDetDateLedger:
    case tmmDetLedger:
      // Only with a detail: the range limited to the account, every kind.
      if (p.DetKey <= 0)
        return;
      accRange = p.CreateArtParamsForAcc();
      drill.ArtParams = accRange.get();
      drill.MasterKey = p.DetKey;
      break;
    // Here the account and details are read from the current voucher line and not from the
    // parameters, so the result follows the list's cursor.
    case tmmAccDetTrans:
    case tmmAccDetDateLedger:
      if (hasLine)
        TArtMD_DD_DM::ReadTransAccDets(lines, drill.MasterKey, drill.DetKeys);
      break;
    case tmmAccDetTagTrans:
    case tmmAccDetTagDateLedger:
      if (hasLine)
        TArtMD_DD_DM::ReadTransAccDetsTags(lines, drill.MasterKey, drill.DetKeys, drill.Tags);
      break;
    default: return;
  }
  // These two ledgers open without the voucher line conditions; the other reports receive them.
  if (msg == tmmAccLedger || msg == tmmDetLedger)
    drill.DetFilter = nullptr;
  // A drill without a valid master key opens nothing.
  if (drill.MasterKey < 1)
    return;
  const TTransMDRepOpener* opener = FindTransMDRepOpener(msg);
  // The first test covers a message with no opener, the second an opener that is present but
  // empty.
  if (!opener || !*opener)
    return;
  (*opener)(drill);
  // Reached only when the opener has returned; if it throws, Result is still 0.
  message.Result = 1;
}

// The handler captures nothing, so the command does not depend on the lifetime of any frame, and
// each use opens a new workspace.
void RegisterReconCommands() {
  RegisterMainCommand(QStringLiteral("mi_Recon"), [] { TReconFrame::ShowReconFrame(); });
}
