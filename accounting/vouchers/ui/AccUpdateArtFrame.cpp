/*
 * Builds the accounting voucher editor on top of TUpdateArtFrame: menus, line locking, conversions
 * between partial and total lines, drill-down, printing and the start-up registration. Most of it
 * turns on the current line's tr_TotalState, tr_ParentKey, tr_OwnerSW and tr_CostArtKey, which
 * decide whether a line may be edited, deleted, converted or opened at its source. ShowPartials
 * selects the view: it is read each time the lines' data set opens, so a change to it shows after
 * a refresh. PrintKDM is set by the print click and then read by the template and dialog
 * factories, which keeps the two in step. DoCreate must run before the menu handlers, since they
 * use the items it makes.
 */
#include "accounting/vouchers/ui/AccUpdateArtFrame.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtKDM.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "accounting/vouchers/ui/SelectArtFrame.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

namespace {

// A missing field, a null and a stored 0 all come back as 0, so callers can treat 0 as "no key" or
// "no owner" without checking the field first.
int intOf(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The settings' form of a kind (none without settings).
int formOf(int kind) {
  const TSettings* s = app().GetSettings();
  return s ? s->GetFormDefNum(kind) : 0;
}

// Highest line tag number that SetLineReadOnlyState looks up, counting from 1.
constexpr int kLineTags = 15;

}  // namespace

// The header and line dialogs: the common dialog frames on the forms the
// settings choose for the accounting voucher.
class TAccArtDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TAccArtDlgFrame)
 public:
  explicit TAccArtDlgFrame(TMasterCDSFrame* editor)
      : TMstDlgFrame(editor, app().SingleZfdCDS(), formOf(AccArtDlgFormKind), nullptr, nullptr, 3) {}
};
VIVUR_DEFINE_CLASS(TAccArtDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TAccArtDlgFrame>&) {})

class TAccArtLineDlgFrame : public TDetDlgFrame {
  VIVUR_CLASS(TAccArtLineDlgFrame)
 public:
  explicit TAccArtLineDlgFrame(TMasterCDSFrame* editor)
      : TDetDlgFrame(editor, app().SingleZfdCDS(), formOf(AccArtLineDlgFormKind), nullptr, nullptr, 3) {}
};
VIVUR_DEFINE_CLASS(TAccArtLineDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TAccArtLineDlgFrame>&) {})

VIVUR_DEFINE_CLASS(TAccUpdateArtFrame, TUpdateArtFrame, nullptr, [](TClassBuilder<TAccUpdateArtFrame>&) {})

TAccUpdateArtFrame::TAccUpdateArtFrame(TComponent* owner, TDateTime date, bool overallNum, int dept, bool showPartials,
                                       TParentForm* parentForm)
    : TUpdateArtFrame(owner, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, date, overallNum, dept, 0, parentForm,
                      formOf(AccUpdateArtFormKind)) {
  // A request for the partial lines without the right is dropped quietly: the editor still opens,
  // in the totals view.
  ShowPartials = showPartials && app().HasRight(FacShowPartials);
}

TMenuItem* TAccUpdateArtFrame::addItem(TPopupMenu* menu, const char* name, const char* caption,
                                       std::function<void(TObject*)> click) {
  // A null caption makes the item a separator, which is how the two Sep items below are built.
  return AddMenuItem(menu, name, caption ? u(caption) : QStringLiteral("-"), std::move(click));
}

void TAccUpdateArtFrame::DoCreate() {
  // The base goes first because the rest hooks onto btn_Print, tb_Detail, btn_DetView and DynCDS,
  // which this class does not create.
  TUpdateArtFrame::DoCreate();
  auto menu = [this](const char* name) { return AddPopupMenu(name); };
  // One handler serves the button and both items. btn_PrintClick picks the layout from the sender,
  // so the button itself prints the ordinary one.
  auto print = [this](TObject* s) { btn_PrintClick(s); };
  menu_Print = menu("menu_Print");
  mi_PrintArt = addItem(menu_Print, "mi_PrintArt", "چاپ سند حسابداري", print);
  mi_PrintArt->SetShortCut(TextToShortCut(QStringLiteral("Ctrl+P")));
  mi_PrintKDMArt = addItem(menu_Print, "mi_PrintKDMArt", "چاپ سند به فرم KDM", print);
  mi_PrintKDMArt->SetShortCut(TextToShortCut(QStringLiteral("Ctrl+Q")));
  if (btn_Print) {
    btn_Print->SetStyle(tbsDropDown);
    btn_Print->SetDropdownMenu(menu_Print);
    btn_Print->OnClick = print;
  }

  menu_Totalize = menu("menu_Totalize");
  // The three items of each direction share a handler too; scopeOf tells them apart by comparing
  // the sender with the debit and credit items.
  auto totalize = [this](TObject* s) { mi_TotalizeArtClick(s); };
  auto untotalize = [this](TObject* s) { mi_UntotalizeArtClick(s); };
  mi_TotalizeArt = addItem(menu_Totalize, "mi_TotalizeArt", "تبديل همه سطرهاي سند از جزئي به سرجمع", totalize);
  mi_TotalizeArt_Deb =
      addItem(menu_Totalize, "mi_TotalizeArt_Deb", "تبديل سطرهاي بدهکار سند از جزئي به سرجمع", totalize);
  mi_TotalizeArt_Cre =
      addItem(menu_Totalize, "mi_TotalizeArt_Cre", "تبديل سطرهاي بستانکار سند از جزئي به سرجمع", totalize);
  mi_UntotalizeSep = addItem(menu_Totalize, "mi_UntotalizeSep", nullptr, {});
  mi_UntotalizeArt = addItem(menu_Totalize, "mi_UntotalizeArt", "تبديل همه سطرهاي سند از سرجمع به جزئي", untotalize);
  mi_UntotalizeArt_Deb =
      addItem(menu_Totalize, "mi_UntotalizeArt_Deb", "تبديل سطرهاي بدهکار سند از سرجمع به جزئي", untotalize);
  mi_UntotalizeArt_Cre =
      addItem(menu_Totalize, "mi_UntotalizeArt_Cre", "تبديل سطرهاي بستانکار سند از سرجمع به جزئي", untotalize);
  mi_UntotalizeTrans = addItem(menu_Totalize, "mi_UntotalizeTrans", "تبديل سطر تحت مكان نما از سرجمع به جزئي",
                               [this](TObject* s) { mi_UntotalizeTransClick(s); });
  mi_TotalizeSep = addItem(menu_Totalize, "mi_TotalizeSep", nullptr, {});
  mi_UntotalizeView = addItem(menu_Totalize, "mi_UntotalizeView", "نمايش سطرهاي جزيي (بجاي سطرهاي سرجمع)",
                              [this](TObject* s) { mi_UntotalizeViewClick(s); });
  menu_Totalize->OnPopup = [this](TObject* s) { menu_TotalizePopup(s); };
  if (tb_Detail) {
    btn_TotalizeArt = Create<TToolButton>(this);
    btn_TotalizeArt->SetName(QStringLiteral("btn_TotalizeArt"));
    btn_TotalizeArt->SetParent(tb_Detail);
    btn_TotalizeArt->SetHint(u("سرجمع"));
    btn_TotalizeArt->SetStyle(tbsDropDown);
    btn_TotalizeArt->SetDropdownMenu(menu_Totalize);
    btn_TotalizeArt->SetVisible(true);
    btn_TotalizeArt->OnClick = [this](TObject* s) { btn_TotalizeArtClick(s); };
  }

  DetViewMenu = menu("DetViewMenu");
  mi_ViewArt = addItem(DetViewMenu, "mi_ViewArt", "ملاحظه سند ابتدايي مربوط به سطر تحت مكاننما",
                       [this](TObject* s) { btn_DetViewClick(s); });
  mi_ViewCostArt = addItem(DetViewMenu, "mi_ViewCostArt", "ملاحظه برگه هزينه مربوط به سطر تحت مکاننما",
                           [this](TObject* s) { mi_ViewCostArtClick(s); });
  DetViewMenu->OnPopup = [this](TObject* s) { DetViewMenuPopup(s); };
  if (btn_DetView) {
    // The hint is taken from mi_ViewArt, so the menu has to be built before this point.
    btn_DetView->SetHint(mi_ViewArt->Caption());
    btn_DetView->SetStyle(tbsDropDown);
    btn_DetView->SetDropdownMenu(DetViewMenu);
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  }

  // The handler already set is captured before it is replaced and is called first. Dropping it
  // would lose the base behaviour, and running it last would let it overwrite the where clause set
  // here.
  DynCDS->BeforeOpen = [this, old = DynCDS->BeforeOpen](TDataSet* ds) {
    if (old)
      old(ds);
    DynCDSBeforeOpen(ds);
  };
  DynCDS->AfterOpen = [this, old = DynCDS->AfterOpen](TDataSet* ds) {
    if (old)
      old(ds);
    // Opening puts the data set on a line whose lock state may differ from what the fields last
    // held.
    SetLineReadOnlyState();
  };
}

// ---- the common editor's hooks ----

TChildFrame* TAccUpdateArtFrame::CreateLineDlgFrame() { return Create<TAccArtLineDlgFrame>(this); }
TChildFrame* TAccUpdateArtFrame::CreateArtDlgFrame() { return Create<TAccArtDlgFrame>(this); }

void TAccUpdateArtFrame::FocusLineStart() {
  TZfdDBGrid* grid = GetDetGrid();
  if (!grid)
    return;
  if (grid->CanFocus())
    grid->SetFocus();
  // The column is selected even when the grid cannot take the focus. Without a tr_AccCode column
  // the selection stays where it was.
  for (int i = 0; i < grid->Columns()->Count(); ++i)
    if (grid->Columns()->Items(i)->FieldName().compare(QLatin1String("tr_AccCode"), Qt::CaseInsensitive) == 0) {
      grid->SetSelectedIndex(i);
      break;
    }
}

void TAccUpdateArtFrame::CheckRight(int facility) { app().RequireRight(facility); }
bool TAccUpdateArtFrame::HasRight(int facility) { return app().HasRight(facility); }
void TAccUpdateArtFrame::CheckIndependentUser(int facility) { app().RequireIndependentUser(facility); }

// tr_TotalState is tested before tr_ParentKey, so a line with both set counts as total: state 1
// with parent 40 gives 1, state 0 with parent 40 gives 2, and 0 with null gives 0. No open data or
// no lines also gives 0.
int TAccUpdateArtFrame::LineTotalizedState() {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return 0;
  if (intOf(lines, "tr_TotalState") != 0)
    return 1;
  return intOf(lines, "tr_ParentKey") != 0 ? 2 : 0;
}

void TAccUpdateArtFrame::CheckLineEditable(int editKind) {
  TUpdateArtFrame::CheckLineEditable(editKind);
  TOrvaCDS* lines = TransCDS();
  // The base checks have already run for every edit. Kind 0 stops here, so such an edit stays
  // possible even on total, partial, moved and cost lines.
  if (editKind == 0 || !lines || !lines->Active() || lines->IsEmpty())
    return;
  // The first matching case decides the message: total, partial, moved, then cost sheet. Each
  // throws, which is what stops the edit.
  switch (LineTotalizedState()) {
    case 1: throw Exception(u(SAccLineTotalNoEdit));
    case 2: throw Exception(u(SAccLinePartialNoEdit));
    default: break;
  }
  if (const int owner = intOf(lines, "tr_OwnerSW"))
    throw Exception(FormatV(u(SAccLineMovedNoEdit), app().GetSWName(owner)));
  if (intOf(lines, "tr_CostArtKey") != 0)
    throw Exception(u(SAccLineCostNoEdit));
}

void TAccUpdateArtFrame::TransCDSBeforeDelete(TDataSet* DataSet) {
  // The refusals come before the base handler, so none of its delete work has started when one of
  // them throws.
  switch (LineTotalizedState()) {
    case 1: throw Exception(u(SAccLineTotalNoDelete));
    case 2: throw Exception(u(SAccLinePartialNoDelete));
    default: break;
  }
  if (const int owner = intOf(DataSet, "tr_OwnerSW"))
    throw Exception(FormatV(u(SAccLineMovedNoDelete), app().GetSWName(owner)));
  if (intOf(DataSet, "tr_CostArtKey") != 0)
    throw Exception(u(SAccLineCostNoDelete));
  TUpdateArtFrame::TransCDSBeforeDelete(DataSet);
}

// ---- the lines ----

QString TAccUpdateArtFrame::LinesWhere() const {
  // Ordinary lines pass both filters. Take a total T without a parent, its partials P1 and P2, and
  // an ordinary line O: the totals view lists T and O, the partials view P1, P2 and O. Using both
  // conditions or neither would hide amounts or show them twice.
  return QStringLiteral("(tr_ArtKey = :art_Key) AND ") +
         (ShowPartials ? QStringLiteral("tr_TotalState = 0") : QStringLiteral("tr_ParentKey is null"));
}

// Setting the clause at each open, not once, is what makes a changed ShowPartials take effect on
// refresh.
void TAccUpdateArtFrame::DynCDSBeforeOpen(TDataSet*) {
  if (TDataSetDef* lines = LinesDef())
    lines->WhereClause = LinesWhere();
}

void TAccUpdateArtFrame::TransCDSCalcFields(TDataSet* DataSet) {
  // The state is written solely during the internal calculation pass; the base handler below runs
  // in every pass.
  if (DataSet->State() == TDataSetState::dsInternalCalc)
    if (TField* f = DataSet->FindField(QStringLiteral("tr_TotalizedState"))) {
      // Same rule as LineTotalizedState, but read from the record being calculated, which need not
      // be the current line. Change both together.
      const int state = intOf(DataSet, "tr_TotalState") != 0 ? 1 : intOf(DataSet, "tr_ParentKey") != 0 ? 2 : 0;
      // An unchanged value is left alone, which avoids a needless write on each recalculation.
      if (f->IsNull() || f->AsInteger() != state) {
        DataSet->DisableControls();
        // The field may be read-only, so the flag is lifted for this one write. Both the normal
        // and the throwing path restore it and pair DisableControls with EnableControls; a missed
        // pair would leave the grid frozen.
        const bool ro = f->ReadOnly;
        f->ReadOnly = false;
        try {
          f->SetAsInteger(state);
        } catch (...) {
          f->ReadOnly = ro;
          DataSet->EnableControls();
          throw;
        }
        f->ReadOnly = ro;
        DataSet->EnableControls();
      }
    }
  TUpdateArtFrame::TransCDSCalcFields(DataSet);
}

void TAccUpdateArtFrame::TransCDSAfterScrollCancel(TDataSet* DataSet) {
  TUpdateArtFrame::TransCDSAfterScrollCancel(DataSet);
  // ReadOnly belongs to the field and so applies to the whole data set, not to one line. It has to
  // be worked out again whenever another line becomes current.
  SetLineReadOnlyState();
}

void TAccUpdateArtFrame::SetLineReadOnlyState() {
  TOrvaCDS* lines = TransCDS();
  // While controls are disabled the flags are left as they are, so code walking through the lines
  // does not reset them at each step.
  if (!lines || !lines->Active() || lines->ControlsDisabled())
    return;
  const bool any = !lines->IsEmpty();
  // Three locks with different reach: locked (total, partial or moved) covers accounts, amounts,
  // units and tags; costLine covers accounts and amounts but leaves units and tags open; dueLocked
  // covers the due fields and applies to owner 1 alone.
  const bool locked = any && (LineTotalizedState() != 0 || intOf(lines, "tr_OwnerSW") != 0);
  const bool costLine = any && intOf(lines, "tr_CostArtKey") > 0;
  const bool dueLocked = any && intOf(lines, "tr_OwnerSW") == 1;
  // known separates a field that is absent from one that is present and writable; both return
  // false.
  auto readOnly = [lines](const char* name, bool& known) {
    TField* f = lines->FindField(QString::fromLatin1(name));
    known = f != nullptr;
    return f && f->ReadOnly;
  };
  bool hasDeb = false, hasUnit = false, hasDueNum = false, hasDueDate = false;
  const bool debRO = readOnly("tr_Deb", hasDeb), unitRO = readOnly("tr_Unit", hasUnit);
  const bool dueNumRO = readOnly("tr_DueNum", hasDueNum), dueDateRO = readOnly("tr_DueDate", hasDueDate);
  // The due number speaks for both due fields; the date is consulted when the number is absent.
  const bool dueRO = hasDueNum ? dueNumRO : dueDateRO;
  // tr_Deb, tr_Unit and the due field each stand for their group, and the flags are rewritten if
  // one of them is out of date. Moving from an ordinary line to a cost line, tr_Deb is writable
  // but should be locked, so all groups are set; moving between two ordinary lines changes
  // nothing. With neither tr_Deb nor tr_Unit there is nothing to compare, so the flags are always
  // set. A field added to a group must follow the same condition as its representative.
  if ((hasDeb && debRO != (locked || costLine)) || (hasUnit && unitRO != locked) ||
      ((hasDueNum || hasDueDate) && dueRO != dueLocked) || (!hasDeb && !hasUnit)) {
    lines->DisableControls();
    auto set = [lines](const QString& name, bool ro) {
      if (TField* f = lines->FindField(name))
        f->ReadOnly = ro;
    };
    for (const char* name : {"tr_DueNum", "tr_DueDate"})
      set(QString::fromLatin1(name), dueLocked);
    for (const char* name : {"tr_AccCode", "tr_AccName", "tr_Deb", "tr_Cre", "tr_Curr", "tr_CurrCode", "tr_CurrAmount"})
      set(QString::fromLatin1(name), locked || costLine);
    for (int n = 1; n <= 5; ++n) {
      set(QStringLiteral("tr_Det%1Code").arg(n), locked || costLine);
      set(QStringLiteral("tr_Det%1Name").arg(n), locked || costLine);
    }
    for (const char* name : {"tr_Unit", "tr_UnitCode", "tr_UnitAmount"})
      set(QString::fromLatin1(name), locked);
    // A tag with a pick list is edited through its own field, so tag 3 locks tr_TagPL3 instead of
    // tr_Tag3. Tags that are undefined or disabled are skipped.
    if (TATTagsDef* tags = app().TagsDef(); tags && tags->TransTags())
      for (int i = 1; i <= kLineTags; ++i)
        if (const TATTag* tag = tags->TransTags()->GetTag(i); tag && tag->Enabled)
          set((tag->IncludePickList ? QStringLiteral("tr_TagPL%1") : QStringLiteral("tr_Tag%1")).arg(i), locked);
    lines->EnableControls();
  }
}

// ---- printing ----

void TAccUpdateArtFrame::btn_PrintClick(TObject* Sender) {
  // Set before the base handler, since CreatePrnTemplate and CreatePrnDlg choose by it. The test
  // on Sender keeps a null sender from matching an item that has not been created.
  PrintKDM = Sender && Sender == mi_PrintKDMArt;
  TUpdateArtFrame::btn_PrintClick(Sender);
}

TPrnTemplate* TAccUpdateArtFrame::CreatePrnTemplate() {
  if (PrintKDM)
    return TArtKDMPrnTmpl::Make(nullptr);
  return TAccArtPrnTmpl::Make(nullptr);
}

void TAccUpdateArtFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TBaseArtPrnTmpl*>(tmpl);
  // A template of another family is left as it is.
  if (!t)
    return;
  // With no voucher loaded the state falls back to 1.
  const int state = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("art_State")) : 1;
  t->SetPrintParams(SingleArtPrnRequest(0, GetArtNum(), OverallNum, Dept, FYStart, state));
  if (auto* kdm = dynamic_cast<TArtKDMPrnTmpl*>(t))
    kdm->LoadKDMOptions();
}

TZpdPrintDlg* TAccUpdateArtFrame::CreatePrnDlg() {
  if (PrintKDM)
    return Create<TArtKDMPrnDlg>(nullptr);
  return Create<TArtPrnDlg>(nullptr);
}

void TAccUpdateArtFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TUpdateArtFrame::FrameKeyDown(key, shift);
  // A key of 0 means the base has already handled it. The same convention is used below to mark
  // Ctrl+Q as consumed.
  if (key == 0)
    return;
  // shift is a set of bits, one per modifier. All three are tested so that Ctrl+Shift+Q or
  // Ctrl+Alt+Q does not print.
  const bool ctrl = shift & (1u << ssCtrl), sh = shift & (1u << ssShift), alt = shift & (1u << ssAlt);
  if (ctrl && !sh && !alt && key == 'Q') {
    ClickBarMenuItem(mi_PrintKDMArt, tb_Master, btn_Print);
    key = 0;
  }
}

TArtParams* TAccUpdateArtFrame::CreateArtParams() {
  TArtParams* p = TUpdateArtFrame::CreateArtParams();
  // Passes the current view along with the parameters, so they describe the lines as shown here.
  p->Untotalize = ShowPartials;
  return p;
}

// ---- total lines ----

bool TAccUpdateArtFrame::canConvert() { return !Editing() && !DeleteOnly() && app().IsSWFullUse(0); }

void TAccUpdateArtFrame::btn_TotalizeArtClick(TObject*) {
  if (btn_TotalizeArt)
    btn_TotalizeArt->DropDown();
}

void TAccUpdateArtFrame::menu_TotalizePopup(TObject*) {
  const bool viewing = !Editing();
  // Switching the view just needs the editor to be out of editing, whereas the conversions depend
  // on canConvert, and converting a single line also needs the current line to be a total.
  mi_UntotalizeView->SetChecked(ShowPartials);
  mi_UntotalizeView->SetEnabled(viewing);
  const bool convert = canConvert();
  for (TMenuItem* m : {mi_TotalizeArt, mi_TotalizeArt_Deb, mi_TotalizeArt_Cre, mi_UntotalizeArt, mi_UntotalizeArt_Deb,
                       mi_UntotalizeArt_Cre})
    m->SetEnabled(convert);
  mi_UntotalizeTrans->SetEnabled(convert && LineTotalizedState() == 1);
}

// Any sender other than the two given items, including the "all lines" item, means scope 0.
int TAccUpdateArtFrame::scopeOf(TObject* sender, TMenuItem* deb, TMenuItem* cre) const {
  return sender == deb ? 1 : sender == cre ? 2 : 0;
}

QString TAccUpdateArtFrame::scopeText(int scope) const {
  return u(scope == 1 ? SAccTotalizeScopeDeb : scope == 2 ? SAccTotalizeScopeCre : SAccTotalizeScopeAll);
}

void TAccUpdateArtFrame::convert(const QString& question, const char* waitText, const std::function<void()>& request,
                                 bool backToTotals) {
  // The voucher is reloaded before the question. Declining calls Abort, which leaves by a silent
  // exception, so neither the wait window nor the lock has been started by then.
  ReloadArt(false);
  if (!ask(question))
    Abort();
  // The key is copied so that the lock is released for the same voucher it was taken for, even if
  // ArtKey changes meanwhile.
  const int key = ArtKey;
  BeginBusy(false);
  // The destructor closes the wait window on every way out, including a failure to get the lock or
  // to refresh.
  struct EndBusyAtExit {
    TAccUpdateArtFrame* f;
    ~EndBusyAtExit() { f->EndBusy(); }
  } end{this};
  SetBusyText(u(waitText));
  // Taken outside the try block: if this throws, no lock is held and EndArtEdit must not run.
  // After it, both the failing and the normal path release the lock once.
  TActMngr::StartArtEdit(key);
  try {
    request();
  } catch (...) {
    TActMngr::EndArtEdit(key);
    throw;
  }
  TActMngr::EndArtEdit(key);
  // Reached after a successful request, so a failed conversion keeps the view. It must precede
  // RefreshData, whose reading of the lines depends on it.
  if (backToTotals)
    ShowPartials = false;
  SetBusyText(u(SArtReadingFromServer));
  RefreshData(false);
}

void TAccUpdateArtFrame::mi_TotalizeArtClick(TObject* Sender) {
  if (Editing() || DeleteOnly())
    return;
  CheckRight(FacTotalizeArt);
  const int scope = scopeOf(Sender, mi_TotalizeArt_Deb, mi_TotalizeArt_Cre);
  convert(
      FormatV(u(SAccConfirmTotalize), scopeText(scope)), SAccTotalizing,
      [this, scope] { app().TotalizeArt(ArtKey, scope); }, true);
}

void TAccUpdateArtFrame::mi_UntotalizeArtClick(TObject* Sender) {
  if (Editing() || DeleteOnly())
    return;
  // Splitting totals requires both facilities, while building them requires the first one alone.
  CheckRight(FacTotalizeArt);
  CheckRight(FacShowPartials);
  const int scope = scopeOf(Sender, mi_UntotalizeArt_Deb, mi_UntotalizeArt_Cre);
  convert(
      FormatV(u(SAccConfirmUntotalize), scopeText(scope)), SAccUntotalizing,
      [this, scope] { app().UntotalizeArt(ArtKey, scope); }, true);
}

void TAccUpdateArtFrame::mi_UntotalizeTransClick(TObject*) {
  // The menu already disables the item in these cases; the test is repeated because the state is
  // read again at the click.
  if (Editing() || DeleteOnly() || LineTotalizedState() != 1)
    return;
  CheckRight(FacTotalizeArt);
  CheckRight(FacShowPartials);
  // Read before convert, whose reload may make another line current. The request then still names
  // the line the user chose.
  const int transKey = intOf(TransCDS(), "tr_Key");
  // The view is left alone: total lines are filtered out of the partials view, so a line that gets
  // here was chosen in the totals view.
  convert(
      u(SAccConfirmUntotalizeTrans), SAccUntotalizingTrans,
      [this, transKey] { app().UntotalizeTrans(ArtKey, transKey); }, false);
}

void TAccUpdateArtFrame::mi_UntotalizeViewClick(TObject*) {
  if (Editing())
    return;
  // Checked before the flag is flipped, so a refused user keeps the current view. The right is
  // asked for in both directions.
  CheckRight(FacShowPartials);
  ShowPartials = !ShowPartials;
  RefreshData(false);
}

// ---- drill-down ----

void TAccUpdateArtFrame::btn_DetViewClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  // The order of the tests picks the message: a line entered here has no source at all, a total
  // line stands for several others, and a missing tr_AuxArtKey is reported last. For example,
  // owner 3, not a total and aux key 57 opens voucher 57 of module 3 at this line.
  const int owner = intOf(lines, "tr_OwnerSW");
  if (owner == 0)
    throw Exception(u(SAccLineNotMoved));
  if (LineTotalizedState() == 1)
    throw Exception(u(SAccLineIsTotal));
  const int aux = intOf(lines, "tr_AuxArtKey");
  if (aux == 0)
    throw Exception(u(SAccLineNoAuxArt));
  TArtDispatcher::ShowArt(aux, OverallNum, intOf(lines, "tr_Key"), false, false, owner, Dept);
}

void TAccUpdateArtFrame::DetViewMenuPopup(TObject*) {
  TOrvaCDS* lines = TransCDS();
  const bool any = lines && lines->Active() && !lines->IsEmpty();
  // Needs both a line with a cost sheet and a registered OpenCostArt; without the latter the item
  // stays off.
  mi_ViewCostArt->SetEnabled(any && intOf(lines, "tr_CostArtKey") > 0 && OpenCostArt != nullptr);
}

void TAccUpdateArtFrame::mi_ViewCostArtClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  const int sheet = intOf(lines, "tr_CostArtKey");
  if (sheet < 1)
    throw Exception(u(SAccLineNoCostArt));
  // With no opener registered the click ends here without a message.
  if (OpenCostArt)
    OpenCostArt(sheet, Dept);
}

// ---- registration ----

void RegisterAccArtEditor() {
  TArtModule m;
  // The dispatcher passes overall, partial lines, department, date, but the constructor wants
  // date, overall, department, partial lines. Mind the order: int and bool convert to each other
  // silently. The main form serves as both owner and parent form.
  m.CreateUpdateFrame = [](TParentForm* main, bool overall, bool partialLines, int dept,
                           TDateTime date) -> TSingleArtFrame* {
    return Create<TAccUpdateArtFrame>(main, date, overall, dept, partialLines, main);
  };
  m.CreatePrnTmpl = [](TComponent* owner) -> TPrnTemplate* { return TAccArtPrnTmpl::Make(owner); };
  // The static casts here rely on CreateUpdateFrame above, whose frames derive from
  // TUpdateArtFrame.
  m.StartNewArt = [](TSingleArtFrame* f, TDateTime date) { static_cast<TUpdateArtFrame*>(f)->NewArt(true, date); };
  m.StartEdit = [](TSingleArtFrame* f) { static_cast<TUpdateArtFrame*>(f)->StartEdit(); };
  m.EnterDeleteMode = [](TSingleArtFrame* f) { static_cast<TUpdateArtFrame*>(f)->EnterDeleteMode(); };
  // The handlers must be complete by now, as m is moved into the dispatcher's row for module 0.
  TArtDispatcher::RegisterModule(0, std::move(m));
  RegisterMainCommand(QStringLiteral("mi_NewAccArt"), [] { TArtDispatcher::NewArt(0, 0); });
  RegisterMainCommand(QStringLiteral("mi_DisplayArt"), [] { TArtDispatcher::OpenArt(false); });
  RegisterMainCommand(QStringLiteral("mi_EditArt"), [] { TArtDispatcher::EditArt(); });
  RegisterMainCommand(QStringLiteral("mi_DeleteArt"), [] { TArtDispatcher::OpenArt(true); });
  // The voucher prints' templates and column sets: the voucher (121) and
  // its KDM form (190).
  TDefKindRow art;
  // The data module is looked up when the row is used, not at registration, so it need not exist
  // yet at this point.
  art.DataDef = [] { return ArtMD_DD_DM->dd_Art; };
  art.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return TAccArtPrnTmpl::Make(owner); };
  TDefKindHandlers::RegisterPrint(121, art);
  TDefKindRow kdm;
  kdm.DataDef = [] { return ArtKDM_DD_DM->dd_Art; };
  kdm.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return TArtKDMPrnTmpl::Make(owner); };
  TDefKindHandlers::RegisterPrint(190, kdm);
  // The voucher editor's and chooser's forms (master and lines), their
  // frames made with the plain constructor for a default form.
  const struct {
    int kind;
    const TClassInfo* cls;
    // Each row's class and constructor must name the same frame type. The frames are made with no
    // owner, so the code calling construct has to take care of their lifetime.
    std::function<TBaseCDSFrame*()> construct;
  } screens[] = {
      {121, &TAccUpdateArtFrame::StaticClassInfo(), [] { return new TAccUpdateArtFrame(nullptr, 0, false, 0, false); }},
      {122, &TAccSelectArtCDSFrame::StaticClassInfo(), [] { return new TAccSelectArtCDSFrame(nullptr, 0, false, 0); }},
  };
  for (const auto& sc : screens) {
    TDefKindRow row;
    row.DataDef = [] { return ArtMD_DD_DM->dd_Art; };
    row.FrameClass.Class = sc.cls;
    row.FrameClass.Construct = sc.construct;
    row.HasDetail = true;
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, sc.kind, std::move(row));
  }
}
