/*
 * Adapts the voucher editor to vouchers that come from an inventory sheet (software index 2) or a
 * sales sheet (3). What differs as plain data, such as lock calls, facility numbers and form
 * kinds, sits in two TSheetArtKind rows; TSheetUpdateArtFrame works from its row and keeps lines
 * from being inserted or deleted. The two subclasses add the view commands, reports and prints,
 * which reach the modules through TModuleArtHooks and cope with an empty hook.
 * RegisterSheetArtModules makes both editors known to TArtDispatcher and must run before the
 * dispatcher is asked for them.
 */
#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtDlgFrame.h"
#include "accounting/vouchers/ui/ArtMultiEditDlg.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "accounting/vouchers/ui/SelectArtFrame.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/DefKinds.h"

namespace {

// Folds a missing, closed or empty dataset, an absent field and a null into 0. Callers can
// therefore test a key with "< 1" or "<= 0" alone, but cannot tell a stored 0 from no value.
int intField(TDataSet* ds, const char* name) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return 0;
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The accounting facilities the two editors refuse, and those they map.
constexpr int kRefused[] = {102, 103, 107, 108, 109, 127, 129, 271};
// Runs parallel to EditFacilities of both kinds: position i here is replaced by position i there.
// A number added here needs its partner at the same place in both rows below.
constexpr int kMapped[] = {104, 105, 106, 128, 135};

// The values fill the members of TSheetArtKind in their declared order, so a new member needs its
// value at the same place in this row and in the sales row.
const TSheetArtKind kInvKind{2,
                             &TActMngr::StartInvArtEdit,
                             &TActMngr::EndInvArtEdit,
                             &TActMngr::CheckInvArtEditLock,
                             {450, 451, 452, 460, 453},
                             SInvArtEARWarning,
                             SInvArtViewSheet,
                             373,
                             374};
const TSheetArtKind kSalesKind{3,
                               &TActMngr::StartSalesArtEdit,
                               &TActMngr::EndSalesArtEdit,
                               &TActMngr::CheckSalesArtEditLock,
                               {608, 609, 610, 618, 611},
                               SSalesArtEARWarning,
                               SSalesArtViewSheet,
                               629,
                               630};

// There is no default row: any index but 2 and 3 raises, so a voucher of another module cannot
// pick up the wrong locks or rights.
const TSheetArtKind& kindOf(int ownerSW) {
  if (ownerSW == 2)
    return kInvKind;
  if (ownerSW == 3)
    return kSalesKind;
  throw Exception(QStringLiteral("Wrong Software Index in MapSheetArtFacility"));
}

// Takes the frame a module made, or null to get the common one, and hides its line insert and
// delete buttons, because the lines belong to the sheet. The common frame has its own call for
// this; for another TBaseCDSFrame the two buttons are hidden one by one. A frame of neither type
// is returned unchanged.
TChildFrame* lineDlgWithoutButtons(TUpdateArtFrame* editor, TChildFrame* made, int formKind) {
  if (!made)
    made = Create<TArtLineDlgFrame>(editor, ArtFormDefNum(formKind));
  if (auto* common = dynamic_cast<TArtLineDlgFrame*>(made))
    common->HideLineButtons();
  else if (auto* frame = dynamic_cast<TBaseCDSFrame*>(made))
    for (TToolButton* b : {frame->btn_DetInsert, frame->btn_DetDelete})
      if (b)
        b->SetVisible(false);
  return made;
}

}  // namespace

// Translates an accounting facility number into that of the owning module. For sales, 105 stands
// second in kMapped and becomes 609, 103 is refused with -1, and a number in neither list, such as
// 120, comes back as it is. The kind is looked up first, so a wrong software index raises even for
// a refused facility.
int MapSheetArtFacility(int ownerSW, int facility) {
  const TSheetArtKind& kind = kindOf(ownerSW);
  for (int f : kRefused)
    if (f == facility)
      return -1;
  for (size_t i = 0; i < std::size(kMapped); ++i)
    if (kMapped[i] == facility)
      return kind.EditFacilities[i];
  return facility;
}

VIVUR_DEFINE_CLASS(TSheetUpdateArtFrame, TUpdateArtFrame, nullptr, [](TClassBuilder<TSheetUpdateArtFrame>&) {})
VIVUR_DEFINE_CLASS(TInvUpdateArtFrame, TSheetUpdateArtFrame, nullptr, [](TClassBuilder<TInvUpdateArtFrame>&) {})
VIVUR_DEFINE_CLASS(TSalesUpdateArtFrame, TSheetUpdateArtFrame, nullptr, [](TClassBuilder<TSalesUpdateArtFrame>&) {})

TSheetUpdateArtFrame::TSheetUpdateArtFrame(TComponent* owner, const TSheetArtKind& kind, TDataDef* dataDef,
                                           TDataSetDef* linesDef, TDateTime date, bool overallNum, int dept,
                                           TParentForm* parentForm, int zfdNum)
    : TUpdateArtFrame(owner, dataDef, linesDef, date, overallNum, dept, kind.OwnerSW, parentForm, zfdNum),
      kind_(kind) {}

// Needs ViewMenu, which the DoCreate of TSheetUpdateArtFrame creates. Subclasses must therefore
// call that DoCreate before they add their items.
TMenuItem* TSheetUpdateArtFrame::addViewItem(const char* name, const char* caption) {
  auto* mi = Create<TMenuItem>(this);
  mi->SetName(QString::fromLatin1(name));
  mi->SetCaption(u(caption));
  ViewMenu->Items()->Add(mi);
  return mi;
}

void TSheetUpdateArtFrame::DoCreate() {
  TUpdateArtFrame::DoCreate();
  for (TToolButton* b : {btn_DetInsert, btn_DetDelete})
    if (b)
      b->SetVisible(false);
  if (btn_DetView)
    btn_DetView->SetHint(u(SArtMatCardHint));
  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  ViewMenu->OnPopup = [this](TObject* s) { ViewMenuPopup(s); };
  // With the drop-down style a click on the button itself opens the sheet, while its arrow opens
  // ViewMenu.
  if (btn_View) {
    btn_View->SetHint(u(kind_.ViewHint));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
    btn_View->SetVisible(true);
  }
  // Without a print hook makePrnTemplate could only return null, so the button is hidden. A design
  // instance keeps the button as the base left it.
  if (btn_Print && !DesignInstance)
    btn_Print->SetVisible(makePrnAvailable());
}

bool TSheetUpdateArtFrame::makePrnAvailable() {
  return kind_.OwnerSW == 2 ? bool(TModuleArtHooks::CreateInvArtPrnTmpl) : bool(TModuleArtHooks::CreateSalesArtPrnTmpl);
}

// ---- rights, locks, lines ----

void TSheetUpdateArtFrame::CheckRight(int facility) {
  // Callers go on asking with accounting numbers; the translation happens here and in the two
  // methods below, so a number that is already translated should not be passed in.
  app().RequireRight(MapSheetArtFacility(kind_.OwnerSW, facility));
}

bool TSheetUpdateArtFrame::HasRight(int facility) {
  return app().HasRight(MapSheetArtFacility(kind_.OwnerSW, facility));
}

void TSheetUpdateArtFrame::CheckIndependentUser(int facility) {
  app().RequireIndependentUser(MapSheetArtFacility(kind_.OwnerSW, facility));
}

// The lines come from the sheet: of the marked lines only the descriptions
// may change here.
void TSheetUpdateArtFrame::MultiEditMarked() {
  MultiEditParams().DescOnly = true;
  TUpdateArtFrame::MultiEditMarked();
}

// The requested state is ignored, so a call that asks for the button still leaves it hidden.
void TSheetUpdateArtFrame::ShowStateButton(bool) {
  for (TToolButton* b : {btn_ArtState, sep_ArtState})
    if (b)
      b->SetVisible(false);
}

// Taking, releasing and checking the lock all use the calls of the same kind with the same ArtKey.
// Mixing kinds would leave a lock taken in one family and released in another.
void TSheetUpdateArtFrame::AcquireEditLock() { kind_.StartEdit(ArtKey); }

void TSheetUpdateArtFrame::ReleaseEditLock() { kind_.EndEdit(ArtKey); }

void TSheetUpdateArtFrame::CheckArtLock() { kind_.CheckEditLock(ArtKey); }

// Abort raises the silent exception before the dataset enters insert mode. This also stops inserts
// that do not come from the hidden buttons, for example from the grid's keyboard; the delete
// handler below does the same.
void TSheetUpdateArtFrame::TransCDSBeforeInsert(TDataSet*) { Abort(); }

void TSheetUpdateArtFrame::TransCDSBeforeDelete(TDataSet*) { Abort(); }

// ---- dialog frames and print ----

TChildFrame* TSheetUpdateArtFrame::CreateArtDlgFrame() {
  return Create<TArtDlgFrame>(this, ArtFormDefNum(kind_.ArtDlgFormKind));
}

TChildFrame* TSheetUpdateArtFrame::CreateLineDlgFrame() {
  return lineDlgWithoutButtons(this, nullptr, kind_.LineDlgFormKind);
}

TPrnTemplate* TSheetUpdateArtFrame::CreatePrnTemplate() { return makePrnTemplate(); }

TZpdPrintDlg* TSheetUpdateArtFrame::CreatePrnDlg() { return Create<TArtPrnDlg>(this); }

void TSheetUpdateArtFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TBaseArtPrnTmpl*>(tmpl);
  // The cast also yields null for a null template, so an empty print hook ends here quietly.
  // Without a current header row there is no voucher to describe, and the template keeps its own
  // parameters.
  if (!t || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  t->SetPrintParams(SingleArtPrnRequest(kind_.OwnerSW, GetArtNum(), OverallNum, Dept, FYStart,
                                        DynCDS->GetFieldInt(QStringLiteral("art_State"))));
}

// ---- the view commands ----

int TSheetUpdateArtFrame::headerInt(const char* name) { return intField(DynCDS.get(), name); }

int TSheetUpdateArtFrame::lineInt(const char* name) { return intField(TransCDS(), name); }

void TSheetUpdateArtFrame::ViewMenuPopup(TObject*) {
  // The items are made in the subclasses' DoCreate, hence the null test.
  if (mi_ViewAccArt)
    mi_ViewAccArt->SetEnabled(headerInt("art_MstArtKey") > 0);
}

void TSheetUpdateArtFrame::mi_ViewAccArtClick(TObject*) {
  const int accArt = headerInt("art_MstArtKey");
  // The item's enabled state is refreshed only when the menu pops up, so the key is tested again
  // before the voucher is opened.
  if (accArt <= 0)
    throw Exception(u(SArtNoAccArt));
  TArtDispatcher::ShowArt(accArt, OverallNum, currentLineKey(), Floating, false, 0, Dept);
}

void TSheetUpdateArtFrame::mi_SaveEARClick(TObject*) {
  // 135 is the accounting number; CheckRight turns it into 453 for inventory and 611 for sales.
  // The right is checked before the question, so a user without it is not asked.
  CheckRight(135);
  // Anything but Yes, closing the box included, aborts before the hook is called.
  if (ShowMessageDlg(u(kind_.EARWarning), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  if (TModuleArtHooks::SaveArtToEAR)
    TModuleArtHooks::SaveArtToEAR(this);
}

// The two key questions are answered before the range test and return the key itself in Result.
// The report messages return 1 when a report was opened and 0 when not. Everything else must reach
// the base, or the frame would lose its normal message handling.
void TSheetUpdateArtFrame::WndProc(TMessage& message) {
  const unsigned msg = message.Msg;
  if (msg == WM_ART_ASKMATKEY) {
    message.Result = MatKey();
    return;
  }
  if (msg == WM_ART_ASKPARTYKEY) {
    message.Result = PartyKey();
    return;
  }
  if (msg >= WM_ART_MATTRANSREP && msg <= WM_ART_ICTRANSREP4 && msg != WM_ART_ASKMATKEY) {
    message.Result = OpenReport(msg) ? 1 : 0;
    return;
  }
  TUpdateArtFrame::WndProc(message);
}

// ---- inventory ----

TInvUpdateArtFrame::TInvUpdateArtFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                                       TParentForm* parentForm)
    : TSheetUpdateArtFrame(owner, kInvKind, ArtMD_DD_DM->dd_InvArt, ArtMD_DD_DM->dsd_InvTranses, date, overallNum, dept,
                           parentForm, ArtFormDefNum(371)) {}

void TInvUpdateArtFrame::DoCreate() {
  TSheetUpdateArtFrame::DoCreate();
  mi_ViewInvArt = addViewItem("mi_ViewInvArt", SInvArtViewSheet);
  mi_ViewInvArt->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  mi_ViewAccArt = addViewItem("mi_ViewAccArt", SArtViewAccArt);
  mi_ViewAccArt->OnClick = [this](TObject* s) { mi_ViewAccArtClick(s); };
}

TChildFrame* TInvUpdateArtFrame::CreateArtDlgFrame() {
  // The module's own frame takes precedence; without the inventory module the common dialog frame
  // of the base is used.
  if (TModuleArtHooks::CreateInvArtDlgFrame)
    return TModuleArtHooks::CreateInvArtDlgFrame(this, ArtFormDefNum(Kind().ArtDlgFormKind));
  return TSheetUpdateArtFrame::CreateArtDlgFrame();
}

TChildFrame* TInvUpdateArtFrame::CreateLineDlgFrame() {
  TChildFrame* made = TModuleArtHooks::CreateInvArtLineDlgFrame
                          ? TModuleArtHooks::CreateInvArtLineDlgFrame(this, ArtFormDefNum(Kind().LineDlgFormKind))
                          : nullptr;
  return lineDlgWithoutButtons(this, made, Kind().LineDlgFormKind);
}

void TInvUpdateArtFrame::btn_ViewClick(TObject*) {
  const int sheet = headerInt("iart_Key");
  // A voucher without a sheet key, or a program without the inventory module, makes the command do
  // nothing.
  if (sheet < 1 || !TModuleArtHooks::OpenInvArt)
    return;
  TModuleArtHooks::OpenInvArt(headerInt("iart_InvArtKindClass"), headerInt("iart_InvArtKindKey"), currentLineKey(),
                              Floating, sheet, sheetDept());
}

// Splits the four report messages into two choices: goods or centre, and mode 0 or 4.
// WM_ART_ICTRANSREP4, for instance, opens OpenICTransReport with PartyKey() and mode 4. Any
// message not named here would also count as centre and mode 4, so the caller must filter first.
// False means there was no key or no hook.
bool TInvUpdateArtFrame::OpenReport(unsigned msg) {
  const bool byGoods = msg == WM_ART_MATTRANSREP || msg == WM_ART_MATTRANSREP4;
  const int mode = msg == WM_ART_MATTRANSREP || msg == WM_ART_ICTRANSREP ? 0 : 4;
  const int key = byGoods ? MatKey() : PartyKey();
  // Both hooks have the same signature, so this binds to the chosen hook itself and copies
  // nothing.
  const auto& open = byGoods ? TModuleArtHooks::OpenMatTransReport : TModuleArtHooks::OpenICTransReport;
  if (key <= 0 || !open)
    return false;
  TInvTransRepParams params;
  params.FYStart = FYStart;
  params.AllDepts = OverallNum;
  params.Dept = Dept;
  open(key, mode, currentLineKey(), Floating, params);
  return true;
}

TPrnTemplate* TInvUpdateArtFrame::makePrnTemplate() {
  return TModuleArtHooks::CreateInvArtPrnTmpl ? TModuleArtHooks::CreateInvArtPrnTmpl(this) : nullptr;
}

// ---- sales ----

TSalesUpdateArtFrame::TSalesUpdateArtFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                                           TParentForm* parentForm)
    : TSheetUpdateArtFrame(owner, kSalesKind, ArtMD_DD_DM->dd_SalesArt, ArtMD_DD_DM->dsd_SalesTranses, date, overallNum,
                           dept, parentForm, ArtFormDefNum(627)) {}

void TSalesUpdateArtFrame::AfterConstruction() {
  TSheetUpdateArtFrame::AfterConstruction();
  // The hook changes the line definition of this frame, so it runs after the base has finished its
  // construction step. A design instance is left without the expressions.
  if (!DesignInstance && TModuleArtHooks::SetEffAmountExprs)
    if (TDataSetDef* lines = LinesDef())
      TModuleArtHooks::SetEffAmountExprs(lines);
}

void TSalesUpdateArtFrame::DoCreate() {
  TSheetUpdateArtFrame::DoCreate();
  mi_ViewSalesArt = addViewItem("mi_ViewSalesArt", SSalesArtViewSheet);
  mi_ViewSalesArt->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  mi_ViewSalesArtFF = addViewItem("mi_ViewSalesArtFF", SSalesArtViewSheetFF);
  mi_ViewSalesArtFF->OnClick = [this](TObject* s) { mi_ViewSalesArtFFClick(s); };
  mi_ViewAccArt = addViewItem("mi_ViewAccArt", SArtViewAccArt);
  mi_ViewAccArt->OnClick = [this](TObject* s) { mi_ViewAccArtClick(s); };
}

void TSalesUpdateArtFrame::ViewMenuPopup(TObject* Sender) {
  TSheetUpdateArtFrame::ViewMenuPopup(Sender);
  // For kind 2 the item would open the same editor as the first one. With no header row the kind
  // reads as 0 and the item stays enabled, but openSheet then finds no sheet key and returns.
  if (mi_ViewSalesArtFF)
    mi_ViewSalesArtFF->SetEnabled(headerInt("sart_DocKind") != 2);
}

// An invoice (document kind 2) has no separate final form: its editor
// stands for both.
void TSalesUpdateArtFrame::openSheet(bool finalForm) {
  const int sheet = headerInt("sart_Key");
  if (sheet < 1)
    return;
  const int docKind = headerInt("sart_DocKind");
  // The else belongs to this outer test: a final form of another kind without its hook does
  // nothing and does not fall back to the editor. With finalForm set, kind 1 goes to ShowSalesArt
  // and kind 2 to EditSalesArt.
  if (finalForm && docKind != 2) {
    if (TModuleArtHooks::ShowSalesArt)
      TModuleArtHooks::ShowSalesArt(docKind, sheetDept(), Floating, sheet);
  } else if (TModuleArtHooks::EditSalesArt) {
    TModuleArtHooks::EditSalesArt(docKind, sheetDept(), currentLineKey(), Floating, sheet);
  }
}

int TSalesUpdateArtFrame::PartyKey() {
  // The debit side decides which header key counts as the party. A null side reads as 0 and so
  // selects sart_CustKey; an unknown side gives 0, which means no party.
  switch (headerInt("sart_DebSide")) {
    case 0: return headerInt("sart_CustKey");
    case 1: return headerInt("sart_SalesRepKey");
    case 2: return headerInt("sart_SalesAgentKey");
    default: return 0;
  }
}

TPrnTemplate* TSalesUpdateArtFrame::makePrnTemplate() {
  return TModuleArtHooks::CreateSalesArtPrnTmpl ? TModuleArtHooks::CreateSalesArtPrnTmpl(this) : nullptr;
}

// ---- the dispatcher's rows ----

void RegisterSheetArtModules() {
  // prn must be the static hook itself. The print lambda outlives this call and keeps only a
  // reference, so a temporary would dangle and a copy would miss a hook filled later.
  auto row = [](int module, auto makeEditor, const std::function<TBaseArtPrnTmpl*(TComponent*)>& prn) {
    TArtModule m;
    m.CreateUpdateFrame = [makeEditor](TParentForm* main, bool overall, bool, int dept, TDateTime date) {
      return static_cast<TSingleArtFrame*>(makeEditor(main, overall, dept, date));
    };
    m.CreateSelectFrame = [module](TParentForm* main, bool overall, int dept, TDateTime date) {
      return static_cast<TSingleArtFrame*>(CreateSelectArtCDSFrame(module, main, overall, dept, date));
    };
    // Read when asked: the module fills its print after this row is made.
    m.CreatePrnTmpl = [&prn](TComponent* owner) -> TPrnTemplate* {
      if (!prn)
        throw Exception(QStringLiteral("Wrong Software Index in TArtDispatcher.CreateArtPrnTmpl"));
      return prn(owner);
    };
    m.StartEdit = [](TSingleArtFrame* editor) {
      // The dispatcher hands over the general frame type; a frame that is not an update editor,
      // such as a selection frame, is left alone.
      if (auto* e = dynamic_cast<TUpdateArtFrame*>(editor))
        e->StartEdit();
    };
    TArtDispatcher::RegisterModule(module, std::move(m));
  };
  row(
      2,
      [](TParentForm* main, bool overall, int dept, TDateTime date) {
        return Create<TInvUpdateArtFrame>(nullptr, date, overall, dept, main);
      },
      TModuleArtHooks::CreateInvArtPrnTmpl);
  row(
      3,
      [](TParentForm* main, bool overall, int dept, TDateTime date) {
        return Create<TSalesUpdateArtFrame>(nullptr, date, overall, dept, main);
      },
      TModuleArtHooks::CreateSalesArtPrnTmpl);
  // The inventory voucher editor's form (header and lines), its frame made
  // with the plain constructor for a default form.
  TDefKindRow inv;
  // The definition is fetched when asked for, so ArtMD_DD_DM need not exist yet at registration.
  inv.DataDef = [] { return ArtMD_DD_DM->dd_InvArt; };
  inv.FrameClass.Class = &TInvUpdateArtFrame::StaticClassInfo();
  inv.FrameClass.Construct = [] { return new TInvUpdateArtFrame(nullptr, 0, false, 0); };
  inv.HasDetail = true;
  // 371 is the same form kind the TInvUpdateArtFrame constructor passes to ArtFormDefNum; the two
  // must change together.
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, 371, std::move(inv));
}
