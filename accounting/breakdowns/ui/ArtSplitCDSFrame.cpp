/*
 * Runs the voucher split report on screen, from the right check and the dialog to the finished
 * rows. Frame and dialog work on one TArtSplitParams object: the dialog copies it to its controls
 * and back, the column hook adds each placed column's condition to it, and ApplyParams turns it
 * into the SQL of the dynamic dataset. The lists must therefore be cleared before the form is
 * bound and filled before the SQL is built. After each open CalcArtSplit completes the rows on the
 * client, and art_LineKind then decides how a row is painted and exported.
 */
#include "accounting/breakdowns/ui/ArtSplitCDSFrame.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/breakdowns/ui/ArtSplitDD_DM.h"
#include "accounting/breakdowns/ui/ArtSplitPrn.h"
#include "accounting/ledgers/ui/Bal8RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/main/MainCommands.h"

#include <QPainter>
#include <algorithm>

namespace {

// Turns a missing application object into an exception, so callers use the reference without a
// null test of their own.
TAccCltApp& requireApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the voucher split needs the accounting application"));
  return *a;
}

// Looks at the Ctrl, Shift and Alt bits alone; another bit set in the state does not make a key
// count as modified.
bool hasModifier(TShiftState shift) { return shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)); }

// Each item carries its form number in the object pointer, as an integer. No selection gives -1,
// which CheckParams refuses along with 0 and ControlsToParams turns into 0.
int ascfComboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// Runs through makeParams before the frame's base is constructed, so a missing definition module
// stops the frame before any of it exists.
TDataDef* artSplitDD() {
  if (!ArtSplitDD_DM)
    throw Exception(QStringLiteral("Sys Error: the voucher split's definitions are not made"));
  return ArtSplitDD_DM->dd_ArtSplit;
}

// Called from the constructor's initializer, so the base receives parameters that already name
// their form. A formNumber of 12 gives ZfdNum 12; -1 gives the settings' form, or 0 when there is
// no application or it has no settings.
std::unique_ptr<TArtSplitParams> makeParams(int formNumber) {
  auto p = std::make_unique<TArtSplitParams>(artSplitDD());
  p->ZfdNum = formNumber;
  if (formNumber < 0) {
    p->ZfdNum = 0;
    // The settings' form, which may be the shipped one its preset names.
    if (TAccCltApp* a = AccCltApp(); a && a->GetSettings())
      p->ZfdNum = a->GetSettings()->GetFormDef(ArtSplitKind);
  }
  // Without an explicit start the range starts at its first fiscal year.
  p->ArtParams().PeriodKind = 4;
  return p;
}

}  // namespace

VIVUR_DEFINE_CLASS(TArtSplitCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TArtSplitCDSFrame>& b) {
  b.Method("btn_ViewClick", &TArtSplitCDSFrame::btn_ViewClick);
  b.Method("mi_ViewMstArtClick", &TArtSplitCDSFrame::mi_ViewMstArtClick);
  b.Method("DynCDSAfterOpen", &TArtSplitCDSFrame::DynCDSAfterOpen);
  b.Method("DynCDSCalcFields", &TArtSplitCDSFrame::DynCDSCalcFields);
})

TArtSplitCDSFrame::TArtSplitCDSFrame(int formNumber) : TReportCDSFrame(makeParams(formNumber)) {}

TArtSplitCDSFrame::~TArtSplitCDSFrame() = default;

TArtSplitCDSFrame* TArtSplitCDSFrame::Make(int formNumber) {
  // The right is asked for before the frame is made, so an exception here leaves no frame to free.
  requireApp().RequireRight(FacArtSplit);
  return Create<TArtSplitCDSFrame>(formNumber);
}

void TArtSplitCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  // The designed columns: every SELECT built from the form's controls.
  DynCDS->OnUseField = [this](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                              bool& changed) { GetParams().UseColumnField(name, sql, xml, changed); };
  // A design instance keeps the column hook above but gets none of the handlers that work on
  // fetched rows.
  if (DesignInstance)
    return;
  MstSearchField = QStringLiteral("art_Desc");
  DynCDS->OnCalcFields = [this](TDataSet* ds) { DynCDSCalcFields(ds); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  // The report groups every line of the range on the server.
  if (MainDSD)
    MainDSD->TimeOut = 200;
}

void TArtSplitCDSFrame::DoCreate() {
  // The form's controls are bound while the frame is built: the column
  // lists start empty for them.
  GetParams().ClearColumns();
  // Clearing the lists any later than this would drop conditions whose indexes are already part of
  // field names such as art_Deb_0.
  TReportCDSFrame::DoCreate();
  // The report writes no voucher back, so the editing buttons go along with the navigation ones. A
  // button that is null is passed over.
  for (TToolButton* b : {btn_First, btn_Prev, btn_Next, btn_Last, btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg,
                         btn_CancelUpdates, btn_ApplyUpdates, btn_Options, sep_Options, btn_FirstPage, btn_PrevPage,
                         btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
  if (tb_Detail)
    tb_Detail->SetVisible(false);
  menu_View = Create<TPopupMenu>(this);
  menu_View->SetName(QStringLiteral("menu_View"));
  // The frame owns each item as well as the menu, so they are freed with it. Captions go through
  // u() because they are Persian; the names are plain Latin-1.
  auto item = [this](const char* name, const char* caption, const TNotifyEvent& click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(u(caption));
    mi->OnClick = click;
    menu_View->Items()->Add(mi);
    return mi;
  };
  mi_ViewArt = item("mi_ViewArt", "ملاحظه سند تحت مكاننما", [this](TObject* s) { btn_ViewClick(s); });
  mi_ViewArt->SetShortCut(TextToShortCut(QStringLiteral("Enter")));
  mi_ViewMstArt = item("mi_ViewMstArt", "ملاحظه سند حسابداري مربوط", [this](TObject* s) { mi_ViewMstArtClick(s); });
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(u("ملاحظه سند تحت مكان نما (Enter)"));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(menu_View);
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
  // The rest concerns a running report: a design instance gets no caption, no cell painting and no
  // SQL from here.
  if (DesignInstance)
    return;
  SetCaption(u(SArtSplitTitle));
  if (TZfdDBGrid* grid = GetMstGrid()) {
    grid->OnDblClick = [this](TObject* s) { btn_ViewClick(s); };
    // The bit is added to the options already set, so the grid's other options stay as they were.
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
    // The handler draws each cell: the balancing row stays empty.
    grid->SetDefaultDrawing(false);
    grid->OnDrawColumnCell = [this, grid](TObject*, const QRect& rect, int col, TColumn* column, TGridDrawState state) {
      // The kind comes from the dataset's current row, so this relies on the dataset standing on
      // the row being painted.
      const int kind = CurrentInt("art_LineKind");
      if (kind == aslBalancing)
        return;
      // The focused cell keeps the brush the grid gave it, so the cursor stays visible on a green
      // row.
      if ((kind == aslRangeTotal || kind == aslHistory) && !(state & (1u << gdFocused)))
        grid->Canvas()->setBrush(ColorToQColor(ArtSplitSumRowColor));
      grid->DefaultDrawColumnCell(rect, col, column, state);
    };
  }
  if (FormDefLoaded)
    ApplyParams();
}

int TArtSplitCDSFrame::CurrentInt(const char* field) const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  const TField* f = DynCDS->FindField(QString::fromLatin1(field));
  // A null also gives 0. Callers that test for a key below 1 thus treat a null, a missing field
  // and the key 0 forced on the added rows alike.
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

void TArtSplitCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Plain Enter is used up here even when the view button is hidden or disabled, so the base never
  // sees it. Ctrl+Enter and the like go on to the base.
  if (key == 13 && !hasModifier(shift)) {
    if (btn_View && btn_View->Visible() && btn_View->Enabled())
      btn_ViewClick(this);
    key = 0;
    return;
  }
  if (key == 27 && !hasModifier(shift)) {
    TZfdDBGrid* grid = GetMstGrid();
    // Esc closes the report only when no row is selected. With three rows selected, for example,
    // the key stays 27 and goes to the base.
    if (!grid || grid->SelectedRows()->Count() == 0) {
      // The key is cleared before the close and the method returns right after it, so nothing here
      // touches the frame once it is closed.
      key = 0;
      btn_CloseClick(this);
      return;
    }
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// DynCDSAfterOpen hands this window to CalcArtSplit, which shows its progress there and aborts
// when the user cancels.
void TArtSplitCDSFrame::BeginReadWait() { WaitForm = ShowReadingWait(this); }

// Like the painting, this reads the dataset's current row, so the export must stand on the row it
// asks about. For other kinds the colour stays as passed in.
void TArtSplitCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  const int kind = CurrentInt("art_LineKind");
  if (kind == aslRangeTotal || kind == aslHistory)
    Color = ArtSplitSumRowColor;
}

void TArtSplitCDSFrame::GridToExcelCell(int, bool& Export, TColor&) {
  // The balancing row stays in the sheet as a row of empty cells.
  if (CurrentInt("art_LineKind") == aslBalancing)
    Export = false;
}

void TArtSplitCDSFrame::ApplyParams() {
  // Before the form is read its columns are unknown: the step that reads
  // it applies them.
  if (!FormDefLoaded || !MainDSD)
    return;
  TArtSplitParams& p = GetParams();
  // Puts the range and the filter inside the _MainSQ sub-select, so the WhereClause read next is
  // empty. With false, the dialog's order replaces the definition's instead of being merged with
  // it.
  p.ApplyToDataSetDef(MainDSD, false);
  DynCDS->SetWhereStr(MainDSD->WhereClause);
  DynCDS->SetOrderByStr(MainDSD->OrderByClause);
  // The new sub-select sits in MainDSD's join, which the two setters above do not pass on.
  DynCDS->MarkXMLStale();
}

TReportDlg* TArtSplitCDSFrame::CreateReportDlg() { return Create<TArtSplitDlg>(this); }

void TArtSplitCDSFrame::DynCDSAfterOpen(TDataSet*) {
  RestoreCursor();
  // One buffered row while the rows are written: the grid does not repaint
  // its whole window on each.
  TZfdDBGrid* grid = GetMstGrid();
  // The destructor puts the old buffer count back even when the passes throw, as they do when the
  // user stops them.
  struct Buffers {
    TZfdDBGrid* g;
    int old;
    ~Buffers() {
      if (g)
        g->SetLinkBufferCount(old);
    }
  } buffers{grid, grid ? grid->SetLinkBufferCount(1) : 0};
  // Writes the order numbers and any row sums the server did not give, then appends the balancing,
  // range total and history rows when the history is shown.
  CalcArtSplit(GetParams(), DynCDS.get(), WaitForm);
}

void TArtSplitCDSFrame::DynCDSCalcFields(TDataSet* DataSet) { calcNum_(DataSet, GetParams().ArtParams().AllDepts); }

void TArtSplitCDSFrame::showArt(int key, int ownerSW) {
  // The voucher opens with the report's own department, all-departments and untotalize choices.
  const TArtParams& a = GetParams().ArtParams();
  TArtDispatcher::ShowArt(key, a.AllDepts, -1, Floating, a.Untotalize, ownerSW, a.Dept);
}

void TArtSplitCDSFrame::btn_ViewClick(TObject*) {
  // The added rows have no voucher.
  const int key = CurrentInt("art_Key");
  if (key < 1)
    return;
  showArt(key, CurrentInt("art_OwnerSW"));
}

void TArtSplitCDSFrame::mi_ViewMstArtClick(TObject*) {
  // Leaves quietly on an empty report; otherwise CurrentInt would give 0 and the message below
  // would speak of a voucher that is not there.
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const int key = CurrentInt("art_MstArtKey");
  if (key < 1)
    throw Exception(u(SArtSplitNoMstArt));
  showArt(key, 0);
}

// ---- the virtual fields ----

namespace {

// Climbs the owners from comp, or from Sender when comp is null, and lets the first one of type
// Owner answer. A control owned by a panel that the frame owns is answered at the third step. When
// none is found the value is left untouched and the result is false.
template <class Owner>
bool answerFrom(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (!field)
    return false;
  for (TComponent* c = comp ? comp : dynamic_cast<TComponent*>(Sender); c; c = c->Owner())
    if (auto* o = dynamic_cast<Owner*>(c)) {
      o->GetParams().GetVirtualValue(field->ContentId, value);
      return true;
    }
  return false;
}

}  // namespace

// The result is dropped: a component with no such frame above it keeps the value the caller passed
// in.
void dd_ArtSplitGetVDataInFrame(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  answerFrom<TArtSplitCDSFrame>(Sender, comp, field, value);
}

void dd_ArtSplitGetVDataInTmpl(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  answerFrom<TArtSplitPrnTmpl>(Sender, comp, field, value);
}

// ---- the dialog ----

VIVUR_DEFINE_CLASS(TArtSplitDlg, TReportDlg, nullptr, [](TClassBuilder<TArtSplitDlg>& b) {
  b.Method("cb_ProcessInitArtsClick", &TArtSplitDlg::cb_ProcessInitArtsClick);
})

void TArtSplitDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(u(SArtSplitTitle));
  SetClientWidth(640);
  SetClientHeight(560);
  PageCtrl = MakeControl<TPageControl>(this, this, QStringLiteral("PageCtrl"));
  PageCtrl->SetBounds(6, 6, 628, 500);
  ts_Range = AddPage(this, PageCtrl, "ts_Range", "محدوده");
  RangeFrame = PlaceControl<TBal8RangeFrame>(this, ts_Range, "RangeFrame", 0, 0, 620, 380);
  cb_IncludeHistory = PlaceCaptioned<TCheckBox>(this, ts_Range, "cb_IncludeHistory",
                                                "جمع عمليات پيش از محدوده گزارش بازنمايي شود", 10, 390, 600);
  cb_HideInactive =
      PlaceCaptioned<TCheckBox>(this, ts_Range, "cb_HideInactive", "اسناد فاقد اجزاء بازنمايي نشوند", 10, 416, 600);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Range, "lbl_Zfd", "فرم گزارش ", 480, 446, 130);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Range, "cb_Zfd", 220, 444, 250, 24);
  cb_Zfd->SetStyle(csDropDownList);
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_SortOrder = AddPage(this, PageCtrl, "ts_SortOrder", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_SortOrder, "SortFrame");
  PageCtrl->SetActivePage(ts_Range);
  if (RangeFrame->cb_ProcessInitArts) {
    // The range frame's own handler is copied before it is replaced and runs first, so the history
    // box follows a state the frame has already dealt with.
    const TNotifyEvent own = RangeFrame->cb_ProcessInitArts->OnClick;
    RangeFrame->cb_ProcessInitArts->OnClick = [this, own](TObject* s) {
      if (own)
        own(s);
      cb_ProcessInitArtsClick(s);
    };
  }
}

void TArtSplitDlg::cb_ProcessInitArtsClick(TObject*) {
  const bool special = RangeFrame->cb_ProcessInitArts && RangeFrame->cb_ProcessInitArts->Checked();
  if (special)
    cb_IncludeHistory->SetChecked(true);
  // Clearing the special processing only unlocks the box; the tick set above stays until the user
  // removes it.
  cb_IncludeHistory->SetEnabled(!special);
}

void TArtSplitDlg::CheckParams() {
  TReportDlg::CheckParams();
  RangeFrame->ValidateRange();
  // The box is disabled once the report is built, and its form can no longer change, so the choice
  // is checked only before that.
  if (cb_Zfd->Enabled() && ascfComboKey(cb_Zfd) < 1)
    throw Exception(u(SArtSplitNoForm));
}

void TArtSplitDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked: it holds because CreateReportDlg of this frame class is what makes the
  // dialog.
  auto* f = static_cast<TArtSplitCDSFrame*>(reportFrame);
  TArtSplitParams& p = f->GetParams();
  RangeFrame->LoadRange(p.ArtParams());
  cb_IncludeHistory->SetChecked(p.IncludeHistory);
  cb_HideInactive->SetChecked(p.HideInactive);
  // Must follow both the range and the history box being loaded, since it may tick and lock that
  // box according to the range's choice.
  cb_ProcessInitArtsClick(nullptr);
  requireApp().FillFormDefCombo(ArtSplitKind, cb_Zfd, p.ZfdNum);
  // A built report keeps its form.
  cb_Zfd->SetEnabled(!ReportCreated);
  lbl_Zfd->SetEnabled(!ReportCreated);
  // Conditions are chosen over the voucher-line definition because buildLines applies them to the
  // lines, before these are summed per voucher. The order below uses the report's own fields.
  FilterFrame->LoadFilterDef(TransListBaseDD_DM ? TransListBaseDD_DM->dsd_TransList : nullptr, p.Filter(), false);
  SortFrame->LoadFields(p.Sort(), f->MainDSD, true, false);
}

void TArtSplitDlg::ControlsToParams(TComponent* reportFrame) {
  auto* f = static_cast<TArtSplitCDSFrame*>(reportFrame);
  TArtSplitParams& p = f->GetParams();
  RangeFrame->SaveRange(p.ArtParams());
  p.IncludeHistory = cb_IncludeHistory->Checked();
  p.HideInactive = cb_HideInactive->Checked();
  p.Sort()->SetSortList(SortFrame->GetSortList(), f->MainDSD);
  // Once the form is read, its columns are in the parameters and the number must stay with them.
  // Before that, no selection is stored as max(0, -1) = 0.
  if (!f->FormDefLoaded)
    p.ZfdNum = std::max(0, ascfComboKey(cb_Zfd));
}

// ---- the menu entry ----

void ShowArtSplitReport() {
  TArtSplitCDSFrame* f = TArtSplitCDSFrame::Make(-1);
  try {
    f->RunReport(true, false);
  } catch (...) {
    // A run that throws leaves a frame with no further use, so it is freed and the exception
    // passed on. After a normal return the frame stays alive.
    f->Free();
    throw;
  }
}

void RegisterArtSplitCommands() {
  RegisterMainCommand(QStringLiteral("mi_ArtSplit"), [] { ShowArtSplitReport(); });
}
