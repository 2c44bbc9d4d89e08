/*
 * Runs a stored routine as a dialog of pages and writes the resulting lines into the voucher's
 * dataset. GoToPage is the one way between pages: it refuses a page the routine does not use, lets
 * leavePage store the choice made, then lets enterPage set up the next. The pages share the list
 * frame's dataset and work on its current row, so entering a page selects the line it is about.
 * Prepare must run before any navigation, because it loads the routine that decides which pages
 * take part. The voucher is touched only by InsertLines, which restores it if a line fails.
 */
#include "treasury/receipts/ui/CFCWizardDlg.h"

#include "client/SysInf.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCWDescMngr.h"
#include "treasury/receipts/ui/CFCWizTransesCDSFrame.h"
#include "treasury/receipts/ui/CFCWizard.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/DialogBuild.h"

#include <QHash>
#include <QTextCursor>
#include <vector>

VIVUR_DEFINE_CLASS(TCFCWizardDlg, TForm, nullptr, [](TClassBuilder<TCFCWizardDlg>&) {})

namespace {

QString wzdText(const char* s) { return QString::fromUtf8(s); }

// Meant for the line pages; a page that is not a sub or extra line page counts as the main line.
int wdLineKindOfPage(int page) {
  switch (page) {
    case wpTrans2: return wlkSub;
    case wpAuxFin: return wlkFinAux;
    case wpAuxUnfin: return wlkUnfinAux;
    default: return wlkMain;
  }
}

constexpr int kWdWidth = 780, kWdHeight = 560;

}  // namespace

TCFCWizardDlg::TCFCWizardDlg(TComponent* owner) : TForm(owner) {
  SetName(QStringLiteral("CFCWizardDlg"));
  SetDialogFrame(this, kWdWidth, kWdHeight);
  // The form sees keys before the focused control does, which lets FormKeyDown hand them to the
  // current page's frame.
  SetKeyPreview(true);
  OnKeyDown = [this](TObject*, quint16& key, TShiftState shift) { FormKeyDown(key, shift); };
  buildPages();
  btn_OK = PlaceControl<TButton>(this, this, "btn_OK", kWdWidth - 116, kWdHeight - 38, 106, 28);
  btn_OK->SetCaption(wzdText(SCFCWizOK));
  btn_OK->OnClick = [this](TObject* s) { btn_OKClick(s); };
  btn_Next = PlaceControl<TButton>(this, this, "btn_Next", kWdWidth - 232, kWdHeight - 38, 106, 28);
  btn_Next->SetCaption(wzdText(SCFCWizNext));
  btn_Next->OnClick = [this](TObject* s) { btn_NextClick(s); };
  btn_Prev = PlaceControl<TButton>(this, this, "btn_Prev", kWdWidth - 348, kWdHeight - 38, 106, 28);
  btn_Prev->SetCaption(wzdText(SCFCWizPrev));
  btn_Prev->OnClick = [this](TObject* s) { btn_PrevClick(s); };
  btn_Cancel = PlaceControl<TButton>(this, this, "btn_Cancel", 10, kWdHeight - 38, 96, 28);
  btn_Cancel->SetCaption(wzdText(SCFCWizCancel));
  // Closing through the modal result needs no undo in the voucher, since its dataset is written
  // only after OK.
  btn_Cancel->SetModalResult(mrCancel);
}

// The description manager was given the routine and the lines' dataset, so it goes first. The
// routine was made without an owner and must be freed here; it is null when Prepare did not run.
TCFCWizardDlg::~TCFCWizardDlg() {
  descMngr_.reset();
  if (wizard_)
    wizard_->Free();
}

void TCFCWizardDlg::buildPages() {
  pc_Pages = PlaceControl<TPageControl>(this, this, "pc_Pages", 0, 0, kWdWidth, kWdHeight - 48);
  // With the tabs hidden the user moves only by the buttons, so the checks in leavePage cannot be
  // passed by.
  pc_Pages->SetTabsShown(false);
  // Names and titles are in the order of the wp page constants, which index Pages and Titles. A
  // new page needs its entry at the same place in both arrays.
  static const char* const names[CFCWizPageCount] = {
      "ts_AccPack1Select", "ts_Doc1Select", "ts_Trans1",      "ts_Trans1List",    "ts_AccPack2Select",
      "ts_Doc2Select",     "ts_Trans2",     "ts_AuxFinTrans", "ts_AuxUnfinTrans", "ts_Confirmation"};
  // The four empty titles belong to the entity and instrument pages; Prepare fills them with the
  // routine's own hints.
  static const char* const titles[CFCWizPageCount] = {"",
                                                      "",
                                                      SCFCWizPage2Title,
                                                      SCFCWizPage3Title,
                                                      "",
                                                      "",
                                                      SCFCWizPage6Title,
                                                      SCFCWizPage7Title,
                                                      SCFCWizPage8Title,
                                                      SCFCWizPage9Title};
  for (int i = 0; i < CFCWizPageCount; ++i) {
    auto* page = Create<TTabSheet>(this);
    page->SetName(QString::fromLatin1(names[i]));
    page->SetPageControl(pc_Pages);
    Pages[size_t(i)] = page;
    auto* title = MakeControl<TPanel>(this, page, QStringLiteral("pnl_Title%1").arg(i));
    title->SetAlign(alTop);
    title->SetHeight(30);
    title->SetCaption(wzdText(titles[i]));
    title->Font()->SetStyle(title->Font()->Style() | (1u << fsBold));
    Titles[size_t(i)] = title;
  }
  TTabSheet* confirm = Pages[wpConfirmation];
  rg_AppendOrInsert = MakeControl<TRadioGroup>(this, confirm, QStringLiteral("rg_AppendOrInsert"));
  rg_AppendOrInsert->SetAlign(alBottom);
  rg_AppendOrInsert->SetHeight(64);
  rg_AppendOrInsert->Items()->Add(wzdText(SCFCWizAppendLines));
  rg_AppendOrInsert->Items()->Add(wzdText(SCFCWizInsertLines));
  // Item 0 appends and item 1 inserts; InsertLines tests for index 1, so the order of the two
  // items matters.
  rg_AppendOrInsert->SetItemIndex(0);
  mem_Confirmation = MakeControl<TMemo>(this, confirm, QStringLiteral("mem_Confirmation"));
  mem_Confirmation->SetAlign(alClient);
  mem_Confirmation->SetReadOnly(true);
}

// ---- preparing ----

bool TCFCWizardDlg::Execute(int wizardKey, int dept, TClientDataSet* artLines, TDateTime artDate,
                            TCurrencyRule currencyRule) {
  auto* dlg = Create<TCFCWizardDlg>(nullptr);
  // Frees the dialog on every way out, including an exception from Prepare or from the modal run.
  // The voucher dataset stays the caller's and must outlive the call.
  Finally free{[dlg] { dlg->Free(); }};
  dlg->CurrencyRule = std::move(currencyRule);
  dlg->Prepare(wizardKey, dept, artLines, artDate);
  return dlg->ShowModal() == mrOk;
}

// The steps depend on each other: the routine decides which frames are made, the forms and the
// description manager need the list, and the first page needs all of them. The main line page
// takes part in any routine, so the search for a first page ends there at the latest.
void TCFCWizardDlg::Prepare(int wizardKey, int dept, TClientDataSet* artLines, TDateTime artDate) {
  Dept = dept;
  ArtDate = artDate;
  ArtLines = artLines;
  // 1. The routine.
  wizard_ = Create<TCFCWizard>(nullptr);
  wizard_->LoadInstance(wizardKey);
  // Has to come before any page is chosen: it may release a fixed entity that is gone, and the
  // entity page then takes part after all.
  wizard_->CheckDefaults();
  SetText(wizard_->InstanceName);
  Titles[wpAccPack1]->SetCaption(wizard_->AccPackDef1()->Hint);
  Titles[wpDoc1]->SetCaption(wizard_->DocDef1()->Hint);
  Titles[wpAccPack2]->SetCaption(wizard_->AccPackDef2()->Hint);
  Titles[wpDoc2]->SetCaption(wizard_->DocDef2()->Hint);
  // 2. The pages' frames, 3. the lines, 4. their descriptions.
  makeFrames();
  // Must precede the description manager and the first page, which work on the rows made here.
  frm_TransList->SetupLines(dept, artDate);
  if (wizard_->MultipleTranses)
    frm_TransList->SetListMode(true);
  descMngr_ = std::make_unique<TCFCWDescMngr>(wizard_, frm_TransList->Lines());
  // 5. The first page.
  for (int page : {wpAccPack1, wpDoc1, wpTrans1})
    if (GoToPage(page, wdInitial))
      break;
  UpdateButtons();
}

void TCFCWizardDlg::makeFrames() {
  auto fill = [](TControl* c, TTabSheet* page) {
    c->SetParent(page);
    c->SetAlign(alClient);
    c->SetVisible(true);
    // A page's frame stays on its page: its close button does nothing and
    // its caption bar (close, float) is not shown.
    if (auto* frame = dynamic_cast<TChildFrame*>(c)) {
      if (frame->btn_Close)
        frame->btn_Close->OnClick = [](TObject*) {};
      if (frame->pnl_Top)
        frame->pnl_Top->SetVisible(false);
    }
  };
  // Made before the line forms, because each of them is joined to this list's dataset.
  frm_TransList = Create<TCFCWizTransesCDSFrame>(this, wizard_);
  frm_TransList->SetName(QStringLiteral("frm_TransList"));
  // The list frame only reports that a line is to be added or edited; the walk through the pages
  // is done here.
  frm_TransList->OnListEdit = [this](bool isNew) { listEditStep(isNew); };
  fill(frm_TransList, Pages[wpTrans1List]);
  const struct {
    TCFCWizTransSlvFrame** frame;
    int kind;
    int page;
    const char* name;
  } forms[] = {{&frm_Trans1, wlkMain, wpTrans1, "frm_Trans1"},
               {&frm_Trans2, wlkSub, wpTrans2, "frm_Trans2"},
               {&frm_AuxFinTrans, wlkFinAux, wpAuxFin, "frm_AuxFinTrans"},
               {&frm_AuxUnfinTrans, wlkUnfinAux, wpAuxUnfin, "frm_AuxUnfinTrans"}};
  for (const auto& f : forms) {
    *f.frame = Create<TCFCWizTransSlvFrame>(f.kind, frm_TransList);
    (*f.frame)->SetName(QString::fromLatin1(f.name));
    fill(*f.frame, Pages[size_t(f.page)]);
  }
  for (auto [tree, page, name] :
       {std::tuple{&frm_AccPack1, wpAccPack1, "frm_AccPack1"}, std::tuple{&frm_AccPack2, wpAccPack2, "frm_AccPack2"}}) {
    *tree = Create<TCFCAccPackSelectTreeFrame>(this);
    (*tree)->SetName(QString::fromLatin1(name));
    fill(*tree, Pages[size_t(page)]);
    (*tree)->ts_Search->SetTabVisible(false);
    (*tree)->ts_Conditions->SetTabVisible(false);
    (*tree)->AccPacksTreeView->OnDblClick = [this](TObject* s) { btn_NextClick(s); };
    // Enter in the tree's search and condition boxes is theirs, not "next".
    (*tree)->PageCtrl->OnEnter = [this](TObject*) { btn_Next->SetDefault(false); };
    (*tree)->PageCtrl->OnExit = [this](TObject*) { btn_Next->SetDefault(btn_Next->Enabled()); };
  }
  // The instrument lists are made only for a side that picks one.
  for (auto [list, page, name] :
       {std::tuple{&frm_Doc1, wpDoc1, "frm_Doc1"}, std::tuple{&frm_Doc2, wpDoc2, "frm_Doc2"}}) {
    // A side that picks no instrument keeps a null list frame, which openDocList and FormKeyDown
    // allow for.
    if (!PageTakesPart(page))
      continue;
    // Asked inside the loop, so the right to view instruments matters only for a routine that
    // shows such a list.
    ReceiptsApp().RequireRight(FacCFCDocsView);
    RequireCFCDocsDD();
    *list = Create<TCFCDocsCDSFrame>();
    (*list)->SetName(QString::fromLatin1(name));
    fill(*list, Pages[size_t(page)]);
    if ((*list)->dbg_List)
      (*list)->dbg_List->OnDblClick = [this](TObject* s) { btn_NextClick(s); };
  }
}

// The single source of the routine's path: navigation, frame creation and the Back button all ask
// here. An entity page drops out when the entity is fixed, and the sub side's also when Kind2 is
// not "any entity".
bool TCFCWizardDlg::PageTakesPart(int page) const {
  const TCFCWizard& w = *wizard_;
  switch (page) {
    case wpAccPack1: return !w.AccPackDef1()->DefaultCanNotBeChanged;
    case wpDoc1: return w.DocDef1()->Kind != wdkNone;
    case wpTrans1List: return w.MultipleTranses;
    case wpAccPack2: return w.Kind2 == wskAnyAccPack && !w.AccPackDef2()->DefaultCanNotBeChanged;
    case wpDoc2: {
      // Only these three kinds let the user pick. "Same as main" and "main cashed" take the main
      // side's instrument, so they need no list.
      const int k = w.DocDef2()->Kind;
      return k == wdkNewDue || k == wdkNewCash || k == wdkHeld;
    }
    case wpAuxFin:
    case wpAuxUnfin: return w.HasAux;
    // The line pages and the confirmation belong to every routine; a number out of range, such as
    // the -1 of CurrentPage, is refused.
    default: return page >= 0 && page < CFCWizPageCount;
  }
}

int TCFCWizardDlg::CurrentPage() const {
  TTabSheet* active = pc_Pages->ActivePage();
  for (int i = 0; i < CFCWizPageCount; ++i)
    if (Pages[size_t(i)] == active)
      return i;
  return -1;
}

// Returns false before anything has changed when the page does not take part, which lets callers
// try one page after another. An exception from leavePage comes before the switch, so the user
// stays where the input is missing.
bool TCFCWizardDlg::GoToPage(int page, int direction) {
  if (!PageTakesPart(page))
    return false;
  // The initial step has no page behind it whose choice could be stored.
  if (direction != wdInitial)
    leavePage(CurrentPage(), direction);
  pc_Pages->SetActivePage(Pages[size_t(page)]);
  enterPage(page, direction);
  // enterPage may itself have moved on to another page; the focus is then left to that inner call.
  if (CurrentPage() == page)
    Pages[size_t(page)]->SelectNext(nullptr, true, true);
  return true;
}

// ---- the buttons ----

void TCFCWizardDlg::btn_NextClick(TObject*) {
  // Runs also when a check throws, so the buttons match the page that is really shown.
  Finally update{[this] { UpdateButtons(); }};
  TCFCWizTransesCDSFrame& lines = *frm_TransList;
  switch (CurrentPage()) {
    case wpAccPack1:
      if (!GoToPage(wpDoc1, wdForward))
        GoToPage(wpTrans1, wdForward);
      break;
    case wpDoc1: GoToPage(wpTrans1, wdForward); break;
    case wpTrans1:
      // Raises on the first failed check, and the page does not change.
      lines.ValidateLine();
      if (!GoToPage(wpTrans1List, wdForward))
        goToSubSide();
      break;
    case wpTrans1List: {
      bool any = false;
      for (lines.Lines()->First(); !lines.Lines()->Eof() && !any; lines.Lines()->Next())
        any = lines.Lines()->FieldByName(QStringLiteral("tr_WizardLineKind"))->AsInteger() == wlkMain;
      // A list emptied by the user must not go on, as the sub side is built from the main lines.
      if (!any)
        throw Exception(wzdText(SCFCWizNoMainLine));
      const bool wasList = lines.IsListMode();
      // The sub and extra lines are needed from here on. If a step throws, the earlier mode is put
      // back, because the user is still on the list page.
      lines.SetListMode(false);
      try {
        goToSubSide();
      } catch (...) {
        lines.SetListMode(wasList);
        throw;
      }
      break;
    }
    case wpAccPack2:
      if (!GoToPage(wpDoc2, wdForward))
        GoToPage(wpTrans2, wdForward);
      break;
    case wpDoc2: GoToPage(wpTrans2, wdForward); break;
    case wpTrans2:
      lines.ValidateLine();
      if (!GoToPage(wpAuxFin, wdForward))
        GoToPage(wpConfirmation, wdForward);
      break;
    case wpAuxFin:
      lines.ValidateLine();
      // Both extra line pages depend on HasAux alone, so when this one is shown the next one takes
      // part as well.
      GoToPage(wpAuxUnfin, wdForward);
      break;
    case wpAuxUnfin:
      lines.ValidateLine();
      GoToPage(wpConfirmation, wdForward);
      break;
    default: break;
  }
}

// Carries the main side over before any sub page opens, and does so on each passage, so changes
// made after going back are taken in. The line page ends the search, since it takes part in any
// routine.
void TCFCWizardDlg::goToSubSide() {
  frm_TransList->PrepareSubLines();
  for (int page : {wpAccPack2, wpDoc2, wpTrans2})
    if (GoToPage(page, wdForward))
      return;
}

void TCFCWizardDlg::btn_PrevClick(TObject*) {
  Finally update{[this] { UpdateButtons(); }};
  // Tries the pages in the order given and stops at the first that takes part, so each list below
  // runs from the nearest page to the farthest.
  auto back = [this](std::initializer_list<int> pages) {
    for (int page : pages)
      if (GoToPage(page, wdBackward))
        return true;
    return false;
  };
  switch (CurrentPage()) {
    case wpTrans1:
      if (!back({wpDoc1, wpAccPack1}))
        backToList();
      break;
    case wpDoc1:
      if (!back({wpAccPack1}))
        backToList();
      break;
    case wpAccPack1: backToList(); break;
    // The list stands before the single main line: a routine with several main lines goes back to
    // its list, any other to the line itself.
    case wpTrans2: back({wpDoc2, wpAccPack2, wpTrans1List, wpTrans1}); break;
    case wpDoc2: back({wpAccPack2, wpTrans1List, wpTrans1}); break;
    case wpAccPack2: back({wpTrans1List, wpTrans1}); break;
    case wpConfirmation: back({wpAuxUnfin, wpTrans2}); break;
    case wpAuxUnfin: back({wpAuxFin}); break;
    case wpAuxFin: back({wpTrans2}); break;
    default: break;
  }
}

// Does nothing unless a line was being added or edited from the list. The pending row is cancelled
// first, so an abandoned edit is not posted by the move.
void TCFCWizardDlg::backToList() {
  if (!ListEdit)
    return;
  TDataSet& ds = *frm_TransList->Lines();
  if (ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert)
    ds.Cancel();
  GoToPage(wpTrans1List, wdBackward);
}

void TCFCWizardDlg::listEditStep(bool newLine) {
  ListEdit = true;
  NewLine = newLine;
  TCFCWizTransesCDSFrame& lines = *frm_TransList;
  // A new line of a routine whose main lines share one entity takes it, as
  // the entity page is passed.
  if (newLine && wizard_->Side1SingleAccPack && PageTakesPart(wpAccPack1)) {
    TClientDataSet first;
    // The clone has a cursor of its own, so the search leaves the new row current and
    // SetLineAccPack reaches the right line.
    first.CloneCursor(static_cast<TClientDataSet*>(lines.Lines()), true);
    // The first main line that has an entity ends the search; 0 means none was found and the new
    // line is left as it is.
    int pack = 0;
    for (first.First(); !first.Eof() && pack == 0; first.Next())
      if (first.FieldByName(QStringLiteral("tr_WizardLineKind"))->AsInteger() == wlkMain &&
          !first.FieldByName(QStringLiteral("tr_CFCAccPackKey"))->IsNull())
        pack = first.FieldByName(QStringLiteral("tr_CFCAccPackKey"))->AsInteger();
    if (pack > 0)
      lines.SetLineAccPack(pack);
  }
  Finally update{[this] { UpdateButtons(); }};
  for (int page : {wpAccPack1, wpDoc1, wpTrans1})
    if (GoToPage(page, wdForward))
      return;
}

void TCFCWizardDlg::btn_OKClick(TObject*) {
  // If writing throws, the modal result is not set: the dialog stays open over a restored voucher.
  InsertLines(true);
  SetModalResult(mrOk);
}

void TCFCWizardDlg::UpdateButtons() {
  const int page = CurrentPage();
  // OK on the list page writes the main lines alone, because InsertLines leaves out the sub and
  // extra lines in list mode. With a single main line the run can also be finished straight from
  // its page.
  btn_OK->SetEnabled(page == wpConfirmation || page == wpTrans1List || (page == wpTrans1 && !wizard_->MultipleTranses));
  btn_Next->SetEnabled(page != wpConfirmation);
  bool prev = true;
  switch (page) {
    case wpTrans1List: prev = false; break;
    // Before the first main page there is only the list, and only when the line was opened from
    // it.
    case wpAccPack1: prev = ListEdit; break;
    case wpDoc1: prev = PageTakesPart(wpAccPack1) || ListEdit; break;
    case wpTrans1: prev = PageTakesPart(wpDoc1) || PageTakesPart(wpAccPack1) || ListEdit; break;
    default: break;
  }
  btn_Prev->SetEnabled(prev);
  // Enter goes to Next while it is enabled and to OK otherwise, so one button at a time is the
  // default.
  btn_Next->SetDefault(btn_Next->Enabled());
  btn_OK->SetDefault(!btn_Next->Enabled());
}

void TCFCWizardDlg::FormKeyDown(quint16& key, TShiftState shift) {
  TChildFrame* frame = nullptr;
  switch (CurrentPage()) {
    case wpDoc1: frame = frm_Doc1; break;
    case wpDoc2: frame = frm_Doc2; break;
    case wpTrans1List: frame = frm_TransList; break;
    default: frame = lineFrame(CurrentPage()); break;
  }
  // The frame is null on the entity and confirmation pages. A key of 0 has already been used up
  // and is not passed on.
  if (frame && key != 0)
    frame->FrameKeyDown(key, shift);
}

TCFCDocsCDSFrame* TCFCWizardDlg::docFrame(int page) const { return page == wpDoc1 ? frm_Doc1 : frm_Doc2; }

TCFCWizTransSlvFrame* TCFCWizardDlg::lineFrame(int page) const {
  switch (page) {
    case wpTrans1: return frm_Trans1;
    case wpTrans2: return frm_Trans2;
    case wpAuxFin: return frm_AuxFinTrans;
    case wpAuxUnfin: return frm_AuxUnfinTrans;
    default: return nullptr;
  }
}

// ---- entering and leaving pages ----

void TCFCWizardDlg::enterPage(int page, int direction) {
  TCFCWizTransesCDSFrame& lines = *frm_TransList;
  TDataSet& ds = *lines.Lines();
  switch (page) {
    case wpAccPack1:
    case wpAccPack2: {
      const bool main = page == wpAccPack1;
      // With one entity for all main lines, the page is passed over in the direction of travel.
      // Going forward still runs leavePage, which puts the tree's selection on the line; that
      // changes nothing if the line already has it.
      if (main && ListEdit && wizard_->Side1SingleAccPack) {
        if (direction == wdBackward)
          btn_PrevClick(this);
        else
          btn_NextClick(this);
        return;
      }
      if (!main)
        lines.SelectLineKind(wlkSub);
      else if (!ListEdit)
        lines.SelectLineKind(wlkMain);
      // The conditions come from the routine's loaded copy, whose DefaultCode leavePage replaces
      // with the last entity chosen.
      const TAccPackDef& def = main ? *wizard_->AccPackDef1() : *wizard_->AccPackDef2();
      TCFCAccPackSelectTreeFrame* tree = main ? frm_AccPack1 : frm_AccPack2;
      TCFCAccPacksSelectParams p;
      if (!main && wizard_->AccPack2InSameCenter) {
        TClientDataSet mainLine;
        mainLine.CloneCursor(static_cast<TClientDataSet*>(&ds), true);
        // Searched on a clone so the sub line stays current. Without a main line or a centre the
        // key is 0.
        if (mainLine.Locate(QStringLiteral("tr_WizardLineKind"), wlkMain)) {
          const TField* c = mainLine.FieldByName(QStringLiteral("tr_CFCAccPackOpCenterKey"));
          p.FixedCenterKey = c->IsNull() ? 0 : c->AsInteger();
        }
      }
      // Going back finds the tree as it was left, selection included.
      if (direction == wdBackward)
        return;
      p.IsUnfinChoice = def.Fin_UnfinCtrl;
      // An empty set does not mean "admit nothing": the parameters' own value then stands, here
      // and for the two sets below.
      if (def.Types != 0)
        p.Types = def.Types;
      if (def.DocStates != 0)
        p.DocStates = def.DocStates;
      if (def.CenterKinds != 0)
        p.OpKinds = def.CenterKinds;
      const QString lineCode = ds.FieldByName(QStringLiteral("tr_CFCAccPackCode"))->AsString();
      // The line's own entity comes first, so returning to a filled line shows what it holds.
      p.CodeToLocate = lineCode.isEmpty() ? def.DefaultCode : lineCode;
      tree->Rebuild(&p);
      return;
    }
    case wpDoc1:
    case wpDoc2:
      SeveralDocs = false;
      if (page == wpDoc2)
        lines.SelectLineKind(wlkSub);
      else if (!ListEdit)
        lines.SelectLineKind(wlkMain);
      // Going back does not read the list again.
      if (direction != wdBackward)
        openDocList(page == wpDoc1 ? wsMain : wsSub);
      return;
    case wpTrans1:
    case wpTrans2:
    case wpAuxFin:
    case wpAuxUnfin: {
      // Each of the instruments has its own line already checked by takeMainDocs, so the page for
      // one line is passed. The flag is cleared before the call, and the page shows normally next
      // time.
      if (page == wpTrans1 && direction == wdForward && SeveralDocs) {
        SeveralDocs = false;
        btn_NextClick(this);
        return;
      }
      const int kind = wdLineKindOfPage(page);
      // A main line opened from the list is already current; selecting by kind could land on
      // another main line.
      if (kind != wlkMain || !ListEdit)
        lines.SelectLineKind(kind);
      // Lines count as active once reached going forward, and leavePage takes the mark off again
      // on the way back. Coming back to a page finds its line still marked.
      if (kind != wlkMain && direction != wdBackward) {
        lines.MarkActive();
        if (kind == wlkSub)
          lines.SetSubLineDocDet();
      }
      return;
    }
    case wpTrans1List: lines.SetListMode(true); return;
    case wpConfirmation: PreviewLines(); return;
    default: return;
  }
}

void TCFCWizardDlg::leavePage(int page, int direction) {
  TCFCWizTransesCDSFrame& lines = *frm_TransList;
  switch (page) {
    case wpAccPack1:
    case wpAccPack2: {
      // Going back stores nothing, so a half-made choice does not change the line.
      if (direction != wdForward)
        return;
      TCFCAccPackSelectTreeFrame* tree = page == wpAccPack1 ? frm_AccPack1 : frm_AccPack2;
      // Must precede the reads below, which rely on a valid selection.
      tree->CheckSelection();
      TAccPackDef& def = page == wpAccPack1 ? *wizard_->AccPackDef1() : *wizard_->AccPackDef2();
      def.DefaultCode = tree->SelectedCode();
      lines.SetLineAccPack(tree->SelectedKey());
      return;
    }
    case wpDoc1:
    case wpDoc2: {
      TCFCDocsCDSFrame* list = docFrame(page);
      // The period is kept in both directions, so the other side's list and later openings start
      // with the dates the user last set.
      DocStDate = list->DocParams().StDate;
      DocEndDate = list->DocParams().EndDate;
      if (direction != wdForward)
        return;
      if (page == wpDoc1) {
        takeMainDocs();
        return;
      }
      TDynamicCDS& docs = *list->DynCDS;
      // A closed or empty list gives 0, and the exception below keeps the user on the page.
      const int key = docs.Active() && !docs.IsEmpty() ? docs.GetFieldInt(QStringLiteral("cfcd_Key")) : 0;
      if (key < 1)
        throw Exception(wzdText(SCFCWizNoDoc));
      lines.SetLineDoc(key, wsSub);
      return;
    }
    case wpTrans2:
    case wpAuxFin:
    case wpAuxUnfin:
      if (direction == wdBackward)
        lines.MarkInactive();
      return;
    default: return;
  }
}

// Puts the chosen instruments on main lines. One goes on the current line; several get a line
// each, and one that fails is reported and skipped while the rest go on.
void TCFCWizardDlg::takeMainDocs() {
  TCFCWizTransesCDSFrame& lines = *frm_TransList;
  TDynamicCDS& docs = *frm_Doc1->DynCDS;
  const QList<int> keys = docs.Active() && !docs.IsEmpty() ? frm_Doc1->MarkedKeys() : QList<int>();
  if (keys.size() <= 1) {
    // An empty selection yields the fallback 0 and is refused, not treated as a line without an
    // instrument.
    const int key = keys.value(0, 0);
    if (key < 1)
      throw Exception(wzdText(SCFCWizNoDoc));
    lines.SetLineDoc(key, wsMain);
    return;
  }
  SeveralDocs = true;
  // In list order, whatever order they were ticked in; with their numbers
  // for the messages.
  QList<int> ordered;
  QHash<int, int> numbers;
  for (docs.First(); !docs.Eof(); docs.Next()) {
    const int key = docs.GetFieldInt(QStringLiteral("cfcd_Key"));
    if (keys.contains(key)) {
      ordered << key;
      numbers.insert(key, docs.GetFieldInt(QStringLiteral("cfcd_Num")));
    }
  }
  TDataSet& ds = *lines.Lines();
  int taken = 0;
  for (int key : ordered) {
    bool appended = false;
    try {
      // The first success uses the current line and later ones add their own. If A fails and B and
      // C pass, B takes the current line and C a new one, since the count is still 0 when B comes.
      if (taken > 0) {
        lines.AddMainLine();
        appended = true;
      }
      if (key < 1)
        throw Exception(wzdText(SCFCWizNoDoc));
      lines.SetLineDoc(key, wsMain);
      lines.ValidateLine();
      ++taken;
    } catch (const EAbort&) {
      // A deliberate abort ends the whole step silently; it is not a failure of one instrument.
      throw;
    } catch (const Exception& e) {
      ShowMessageDlg(FormatV(wzdText(SCFCWizDocFailed), numbers.value(key), e.message()), mtError, MsgBtn(mbOK));
      if (appended) {
        // ValidateLine posts the row, so a failure after that needs a delete, while a row still
        // being inserted is only cancelled. The first line was not added here and stays.
        if (ds.State() == TDataSetState::dsInsert)
          ds.Cancel();
        else
          ds.Delete();
      }
    }
  }
  if (taken == 0)
    Abort();
}

void TCFCWizardDlg::openDocList(int side) {
  TCFCDocsCDSFrame* list = side == wsMain ? frm_Doc1 : frm_Doc2;
  if (!list)
    return;
  TCFCDocsParams p(RequireCFCDocsDD().dd_CFCDocs);
  SetDocParams(side, p);
  const TField* numField = frm_TransList->Lines()->FindField(QStringLiteral("cfcd_Num"));
  // The number of the instrument already on the line, used to find it again in the list; 0 when
  // there is none.
  const int num = numField && !numField->IsNull() ? numField->AsInteger() : 0;
  // The first time the list is read as its report is (its grid laid out
  // by the parameters); later only with the new conditions.
  const unsigned bit = 1u << side;
  // One bit a side: the main list is bit value 1 and the sub list 2.
  if (docListsPrepared_ & bit) {
    list->Reapply(num, &p);
    return;
  }
  list->DocParams().Assign(p);
  // A preparation that does not succeed leaves the bit unset, so the next visit prepares in full
  // again.
  if (!list->PrepareReport(false))
    return;
  docListsPrepared_ |= bit;
  if (num > 0)
    list->DynCDS->Locate(QStringLiteral("cfcd_Num"), num);
}

// Turns the side's instrument definition and the current line into the conditions of the list.
// Kind, type, state and scope are fixed, so the user cannot widen the list beyond what the routine
// admits.
void TCFCWizardDlg::SetDocParams(int side, TCFCDocsParams& p) {
  TCFCWizTransesCDSFrame& lines = *frm_TransList;
  TDataSet& ds = *lines.Lines();
  const TDocDef& def = side == wsMain ? *wizard_->DocDef1() : *wizard_->DocDef2();
  const bool cre = wizard_->IsCre;
  int type = -1;
  switch (def.Kind) {
    // For a crediting routine the main side gives a payable and the sub side a receivable; a
    // debiting routine turns both around. A held instrument has the opposite type, being one
    // received earlier and now passed on, or the reverse.
    case wdkNewDue: type = (side == wsMain) == cre ? CFCTypePayable : CFCTypeReceivable; break;
    case wdkNewCash: type = (side == wsMain) == cre ? CFCTypeCashPayment : CFCTypeCashReceipt; break;
    case wdkHeld: type = (side == wsMain) == cre ? CFCTypeReceivable : CFCTypePayable; break;
    default: throw Exception(QString::fromLatin1(SCFCWizUnexpectedDocSelect));
  }
  p.Dept = Dept;
  const TField* pack = ds.FieldByName(QStringLiteral("tr_CFCAccPackKey"));
  p.AccPackKey = pack->IsNull() ? 0 : pack->AsInteger();
  p.AccPackCode = ds.FieldByName(QStringLiteral("tr_CFCAccPackCode"))->AsString();
  // Without an entity the list is not narrowed to one.
  p.Scope = p.AccPackKey > 0 ? 1 : 0;
  p.ScopeFixed = true;
  p.Kinds = def.DocKinds;
  p.KindsFixed = true;
  p.Types = 1 << type;
  p.TypesFixed = true;
  const bool held = def.Kind == wdkHeld;
  p.States = 1 << (held ? CFCStateHeld : CFCStateNew);
  p.StatesFixed = true;
  // An instrument that is held must exist already, so the list offers no new one.
  p.NoInsert = held;
  // A new cheque of the payable or cash payment type is narrowed to the bank when the line's
  // entity belongs to a bank centre; otherwise the bank condition keeps its default.
  if (!held && (def.DocKinds & (1 << CFCKindCheque)) && (type == CFCTypePayable || type == CFCTypeCashPayment)) {
    const TField* c = ds.FieldByName(QStringLiteral("tr_CFCAccPackOpCenterKey"));
    const int centre = c->IsNull() ? 0 : c->AsInteger();
    QString code;
    int kind = -1;
    if (centre > 0 && ReceiptsApp().GetOpCenterCode(centre, code, kind) && kind == OpKindBank) {
      p.AllBanks = false;
      p.BankKey = centre;
    }
  }
  // The size alone is compared: a main total of -500 looks for 500.
  if (side == wsSub)
    p.AmountFilter = lines.TotalAmount.abs();
  QList<int> others;
  lines.ListOtherDocs(others);
  // Keeps one instrument from being put on two lines of the same run.
  p.ExcludedKeys = others;
  const TSysInf& inf = ReceiptsApp().SysInf();
  p.FYStDate = inf.GetFiscalYearStartOf(ArtDate);
  // Dates count in days, so one less than the next year's start is the last day of this one.
  p.FYEndDate = inf.NextFiscalYearStart(ArtDate) - 1;
  p.NewDate = ArtDate;
  p.StDate = DocStDate;
  p.EndDate = DocEndDate;
  p.SelectMode = true;
  // Several instruments need several main lines, so marking is offered only there, and not while
  // an existing line is edited, which has room for one.
  p.MultiSelect = side == wsMain && wizard_->MultipleTranses && !(ListEdit && !NewLine);
}

// ---- preview and insertion ----

namespace {

// One line a run writes, in the order it writes them.
struct TWdLine {
  int kind = wlkMain;
  int index = 0;
  TCFCWizLineValues values;
  int docDet = 0;
};

}  // namespace

// Builds the confirmation text from the same templates and the same choice of sub lines as
// InsertLines. A change to which lines are written has to be made in both.
void TCFCWizardDlg::PreviewLines() {
  descMngr_->FillValues(true);
  QStringList memo{wzdText(SCFCWizPreviewHead)};
  auto block = [this](int kind, int index, const QString& descTemplate) {
    // Placeholders count kinds from 1: the account of a main line, kind 0, is asked for as
    // ((1/27)).
    const QString s = QString::number(kind + 1);
    auto ph = [&s](int n) { return QStringLiteral("((%1/%2))").arg(s).arg(n); };
    // The order is fixed, as the labels below go by position: 0 the account, 1 to 5 the details,
    // then amount, currency amount, instrument and due date. Detail 1 uses numbers 28 and 16,
    // detail 5 uses 32 and 20.
    QStringList templates{ph(27) + QStringLiteral("  ") + ph(15)};
    for (int level = 1; level <= 5; ++level)
      templates << ph(27 + level) + QStringLiteral("  ") + ph(15 + level);
    templates << ph(21) + QStringLiteral("  ") + ph(22) << ph(39) + QStringLiteral("  ") + ph(38)
              << ph(14) + QStringLiteral("  ") + ph(1) + QLatin1Char(' ') + ph(2) + QStringLiteral("  ") + ph(3) +
                     QStringLiteral("  ") + ph(4)
              << ph(23) + QStringLiteral("  ") + ph(24);
    QStringList out;
    for (int n = 0; n < templates.size(); ++n) {
      QString line = templates[n];
      descMngr_->Expand(line, index);
      // The separating spaces remain when the values are empty, so only the trimmed text tells
      // whether there is something to show.
      line = line.trimmed();
      if (line.isEmpty())
        continue;
      QString label;
      if (n == 0)
        label = wzdText("حساب");
      else if (n <= 5)
        label = FormatV(wzdText("تفصيلي %d"), n);
      else
        label = wzdText(n == 6 ? "مبلغ" : n == 7 ? "مبلغ ارز" : n == 8 ? "مدرك" : "سررسيد");
      out << label + QStringLiteral(": ") + line;
    }
    // Expand changes the string it is given; the copy keeps the routine's template whole for the
    // next line.
    QString desc = descTemplate;
    descMngr_->Expand(desc, index);
    out << wzdText("شرح") + QStringLiteral(": ") + desc;
    return out;
  };
  TCFCWizTransesCDSFrame& lines = *frm_TransList;
  const TCFCWizard& w = *wizard_;
  const int mains = descMngr_->MainCount();
  for (int i = 0; i < mains; ++i)
    memo << QString() << block(wlkMain, i, w.Desc1);
  if (!lines.IsListMode()) {
    bool subActive = false;
    TClientDataSet all;
    // Reads the sub line's active mark without moving the row the pages work on.
    all.CloneCursor(static_cast<TClientDataSet*>(lines.Lines()), true);
    if (all.Locate(QStringLiteral("tr_WizardLineKind"), wlkSub))
      subActive = all.FieldByName(QStringLiteral("tr_IsActive"))->AsBoolean();
    if (!w.MultipleTranses || w.Side2IsTotalized)
      memo << QString() << block(wlkSub, 0, w.Desc2);
    else if (subActive)
      for (int i = 0; i < mains; ++i)
        memo << QString() << block(wlkSub, i, w.Desc2);
    if (w.HasAux) {
      memo << QString() << block(wlkFinAux, 0, w.FinAuxDesc);
      memo << QString() << block(wlkUnfinAux, 0, w.UnfinAuxDesc);
    }
  }
  mem_Confirmation->SetText(memo.join(QLatin1Char('\n')));
  mem_Confirmation->moveCursor(QTextCursor::Start);
}

void TCFCWizardDlg::InsertLines(bool write) {
  // On the confirmation page PreviewLines has already filled the values with true, so true is
  // passed only when OK is pressed on an earlier page.
  descMngr_->FillValues(CurrentPage() != wpConfirmation);
  if (!write)
    return;
  TCFCWizTransesCDSFrame& lines = *frm_TransList;
  const TCFCWizard& w = *wizard_;
  TDataSet& ds = *lines.Lines();
  // The scan below moves through the rows, so an edit still open is settled first.
  if (ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert)
    ds.Post();
  // The lines first read, then written: the routine's rows stay as they are.
  std::vector<TWdLine> mains;
  TWdLine sub, finAux, unfinAux;
  const bool listMode = lines.IsListMode();
  // The scan has to meet the sub and extra lines too; the mode found before it is kept and decides
  // further down whether they are written.
  lines.SetListMode(false);
  for (ds.First(); !ds.Eof(); ds.Next()) {
    TWdLine l;
    l.kind = ds.FieldByName(QStringLiteral("tr_WizardLineKind"))->AsInteger();
    l.values = lines.GetLineValues();
    l.docDet = lines.GetLineDocDet();
    switch (l.kind) {
      case wlkMain:
        // The position among the main lines, counted from 0; the description templates are
        // expanded for that line by it.
        l.index = int(mains.size());
        mains.push_back(l);
        break;
      case wlkSub: sub = l; break;
      case wlkFinAux: finAux = l; break;
      default: unfinAux = l; break;
    }
  }
  lines.SetListMode(listMode);

  ArtLines->DisableControls();
  Finally enable{[this] { ArtLines->EnableControls(); }};
  // Marks the state to return to, so the voucher receives the whole run or nothing.
  const int64_t savePoint = ArtLines->SavePoint();
  // An empty voucher has no row to insert before, so it is appended to whatever the user chose.
  const bool append = ArtLines->IsEmpty() || rg_AppendOrInsert->ItemIndex() != 1;
  auto expanded = [this](const QString& templ, int index) {
    QString s = templ;
    descMngr_->Expand(s, index);
    return s;
  };
  try {
    for (const TWdLine& m : mains)
      writeVoucherLine(m.values, expanded(w.Desc1, m.index), append);
    if (!listMode) {
      if (!w.MultipleTranses || w.Side2IsTotalized) {
        // One sub line stands against the main side as a whole; with several main lines this is
        // the totalized case.
        writeVoucherLine(sub.values, expanded(w.Desc2, 0), append);
      } else if (sub.values.Written) {
        for (const TWdLine& m : mains) {
          // Otherwise each main line gets a counterpart that starts as its copy, so amount,
          // currency and due number carry over and only what differs is replaced.
          TCFCWizLineValues v = m.values;
          const int subKind = w.DocDef2()->Kind;
          if (w.Kind2 != wskSameAccPackAndAcc) {
            v.AccKey = sub.values.AccKey;
            v.DetKeys = sub.values.DetKeys;
            v.Text = sub.values.Text;
          }
          // The counterpart stands on the opposite side: a main line crediting 500 gives a sub
          // line debiting 500.
          v.IsCre = !m.values.IsCre;
          v.DocRel = subKind == wdkSameAsMain ? 2 : subKind == wdkMainCashed ? 1 : 0;
          if (subKind == wdkNone) {
            v.DocKey = 0;
            v.DueNum = 0;
          }
          // Only "same as main" keeps the instrument's due date.
          if (subKind != wdkSameAsMain)
            v.DueDate = 0;
          const int level = w.DocDet1In2Num;
          // The detail of the main line's own instrument goes on the chosen level, but only if the
          // sub account accepts it there. The text is then built again, because it names the
          // details.
          if (w.UseDocDet1In2 && m.docDet > 0 && level >= 1 && level <= 5 &&
              lines.CheckDocDetForAcc(v.AccKey, m.docDet, level)) {
            v.DetKeys[size_t(level - 1)] = m.docDet;
            v.Text = TCFCWizTransesCDSFrame::LineAccText(v.AccKey, v.DetKeys);
          }
          // The copy carries the main line's flag; what counts here is the sub line's, tested
          // above.
          v.Written = true;
          writeVoucherLine(v, expanded(w.Desc2, m.index), append);
        }
      }
      if (w.HasAux) {
        writeVoucherLine(finAux.values, expanded(w.FinAuxDesc, 0), append);
        writeVoucherLine(unfinAux.values, expanded(w.UnfinAuxDesc, 0), append);
      }
    }
  } catch (...) {
    // An unfinished row is dropped before the dataset returns to its save point, and the exception
    // goes on so the dialog stays open.
    if (ArtLines->State() == TDataSetState::dsEdit || ArtLines->State() == TDataSetState::dsInsert)
      ArtLines->Cancel();
    ArtLines->SetSavePoint(savePoint);
    throw;
  }
}

// Writes one voucher row from one line's values; a line not marked as written leaves the voucher
// untouched. Zero keys, numbers and dates are not set, so the new row keeps what it began with
// there.
void TCFCWizardDlg::writeVoucherLine(const TCFCWizLineValues& v, const QString& desc, bool append) {
  if (!v.Written)
    return;
  if (append)
    ArtLines->Append();
  else
    ArtLines->Insert();
  auto field = [this](const QString& name) { return ArtLines->FieldByName(name); };
  field(QStringLiteral("tr_AccKey"))->SetAsInteger(v.AccKey);
  for (int n = 1; n <= 5; ++n)
    if (v.DetKeys[size_t(n - 1)] != 0)
      field(QStringLiteral("tr_Det%1Key").arg(n))->SetAsInteger(v.DetKeys[size_t(n - 1)]);
  field(v.IsCre ? QStringLiteral("tr_Cre") : QStringLiteral("tr_Deb"))->SetAsCurrency(v.Amount);
  applyLineCurrency(v);
  if (v.DocKey > 0)
    field(QStringLiteral("tr_CFCDocKey"))->SetAsInteger(v.DocKey);
  // Written even when it is 0, unlike the instrument key above.
  ForceFieldValue(field(QStringLiteral("tr_CFCDocRel")), v.DocRel);
  if (v.DueNum > 0)
    field(QStringLiteral("tr_DueNum"))->SetAsInteger(v.DueNum);
  if (v.DueDate > 0)
    field(QStringLiteral("tr_DueDate"))->SetAsDateTime(v.DueDate);
  if (desc.isEmpty())
    field(QStringLiteral("tr_Desc"))->Clear();
  else
    field(QStringLiteral("tr_Desc"))->SetAsString(desc);
  ArtLines->Post();
  if (!append)
    ArtLines->Next();
}

// Runs while the new row is still being edited. A line without a currency or currency amount, or a
// run without a rule, writes no currency.
void TCFCWizardDlg::applyLineCurrency(const TCFCWizLineValues& v) {
  if (v.Curr <= 0 || v.CurrAmount.isZero() || !CurrencyRule)
    return;
  int state = 0, curr = 0;
  CurrencyRule(state, curr);
  // State 0 refuses any currency and state 1 admits only the one returned; other states admit all.
  // With state 1 and currency 3, a line in currency 5 is warned about and still written, but
  // without its currency fields.
  if (state == 0 || (state == 1 && curr != v.Curr)) {
    ShowMessageDlg(wzdText(SCFCWizCurrRefused) + QStringLiteral("\r\r") + v.Text, mtWarning, MsgBtn(mbOK));
    return;
  }
  ArtLines->FieldByName(QStringLiteral("tr_Curr"))->SetAsInteger(v.Curr);
  ArtLines->FieldByName(QStringLiteral("tr_CurrAmount"))->SetAsCurrency(v.CurrAmount);
}
