/*
 * Lets an inventory line choose which deliverable part of a request line it takes. DoDispatch
 * copies the caller's keys into the frame's own parameters, prepares the list and returns either
 * the single row found or the one the user picks. ApplyParams builds the query from
 * DispatchInvPreTableSQL and binds the keys by position, and CurrentChoice turns the current row
 * into the result. The viewers and pickers are process-wide callbacks that other modules set; the
 * viewers decide which menu items DoCreate shows.
 */
#include "inventory/documents/ui/DispatchInvPreDlg.h"

#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocListFrames.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"

VIVUR_DEFINE_CLASS(TDispatchInvPreDlg, TPickListCDSFrame, nullptr, [](TClassBuilder<TDispatchInvPreDlg>& b) {
  using F = TDispatchInvPreDlg;
  b.MemberField("ViewMenu", &F::ViewMenu);
  b.MemberField("mi_ViewPreArt", &F::mi_ViewPreArt);
  b.MemberField("mi_ViewQrtArt", &F::mi_ViewQrtArt);
  b.Method("mi_ViewPreArtClick", &F::mi_ViewPreArtClick);
  b.Method("mi_ViewQrtArtClick", &F::mi_ViewQrtArtClick);
})

namespace {

// The callbacks live in function-local statics, which are built on first use, so a setter may run
// during static initialisation without depending on the order of source files.
std::function<void(int)>& dipViewPre() {
  static std::function<void(int)> f;
  return f;
}

std::function<void(int)>& dipViewQrt() {
  static std::function<void(int)> f;
  return f;
}

TInvPreTransPicker& dipPicker() {
  static TInvPreTransPicker f;
  return f;
}

TInvQrtTransPicker& dipQrtPicker() {
  static TInvQrtTransPicker f;
  return f;
}

}  // namespace

void SetDispatchInvPreArtViewer(std::function<void(int)> view) { dipViewPre() = std::move(view); }
void SetDispatchInvQrtArtViewer(std::function<void(int)> view) { dipViewQrt() = std::move(view); }
void SetInvPreTransPicker(TInvPreTransPicker pick) { dipPicker() = std::move(pick); }
// The result refers to the stored function and is empty until a picker is set, so test it before
// calling: an empty std::function throws. A later set changes what the reference sees.
const TInvPreTransPicker& InvPreTransPicker() { return dipPicker(); }
void SetInvQrtTransPicker(TInvQrtTransPicker pick) { dipQrtPicker() = std::move(pick); }
const TInvQrtTransPicker& InvQrtTransPicker() { return dipQrtPicker(); }

TDispatchInvPreParams::TDispatchInvPreParams()
    : TReportParams(RequireInvArtsDD().dd_DispatchInvPre, DispatchInvPreFormIndex, 0, false, nullptr) {}

// Copies just the two keys; the report settings made by the constructor stay as they are.
void TDispatchInvPreParams::Assign(const TDispatchInvPreParams& source) {
  InvPreTransKey = source.InvPreTransKey;
  InvTransKey = source.InvTransKey;
}

// The inventory line being edited (the three "?") does not count against
// the request: it may take again the temporary receipt it already holds,
// and its own amount is not yet delivered. Rows of source 1 are the
// confirmed temporary receipts no other line has received, the row of
// source 0 the request's amount beyond what lines and open temporary
// receipts cover.
QString DispatchInvPreTableSQL() {
  // Both halves of the union must keep the same column order, since the names come from the first
  // select. For source 0, a request of 100 with 30 on other lines and 50 on open temporary
  // receipts leaves 20; a remainder of 0 or less drops the row. The outer joins yield null where
  // there are no lines or receipts, and without coalesce that null would make the comparison
  // unknown and lose the row. A receipt held by the edited line still counts as covering the
  // request here, because it is offered as its own source 1 row.
  return QStringLiteral(
      "(select 1 as itr_DispatchSrc, iptr_InvPreArtKey as itr_PreArtKey, iptr_Key as itr_PreTransKey, "
      "iptr_Amount as itr_PreAmount, iptr_MinorUnit as itr_PreMinorUnit, iptr_MinorAmount as itr_PreMinorAmount, "
      "iqtr_InvQrtArtKey as itr_QrtArtKey, iqtr_Key as itr_QrtTransKey, iqtr_Amount as itr_QrtAmount, "
      "iqtr_MinorUnit as itr_QrtMinorUnit, iqtr_MinorAmount as itr_QrtMinorAmount, iqtr_Order as itr_QrtOrder, "
      "iptr_MatKey as itr_MatKey, iqtr_Amount as itr_Amount, iqtr_MinorUnit as itr_MinorUnit, "
      "iqtr_MinorAmount as itr_MinorAmount from _InvPreTranses inner join _InvQrtTranses on iqtr_InvPreTransKey = "
      "iptr_Key left outer join _InvTranses on itr_InvQrtTransKey = iqtr_Key where (iqtr_State = 1) and "
      "(iqtr_MovedToNFY = 0) and ((itr_Key is null) or (itr_Key = ?)) "
      "union all select 0, iptr_InvPreArtKey, iptr_Key, iptr_Amount, iptr_MinorUnit, iptr_MinorAmount, "
      "cast(null as integer), cast(null as integer), cast(null as bigint), cast(null as integer), "
      "cast(null as bigint), cast(null as integer), iptr_MatKey, "
      "iptr_Amount - coalesce(ATAmnt, 0) - coalesce(AQAmnt, 0), iptr_MinorUnit, "
      "(case when iptr_MinorUnit is null then cast(null as bigint) else iptr_MinorAmount - coalesce(ATMnrAmnt, 0) - "
      "coalesce(AQMnrAmnt, 0) end) from _InvPreTranses left outer join (select itr_InvPreTransKey as ATKey, "
      "sum(itr_Amount) as ATAmnt, sum(coalesce(itr_MinorAmount, 0)) as ATMnrAmnt from _InvTranses where "
      "(itr_InvPreTransKey is not null) and (itr_Key <> ?) group by itr_InvPreTransKey) _ATSQ on iptr_Key = ATKey "
      "left outer join (select iqtr_InvPreTransKey as AQKey, sum(iqtr_Amount) as AQAmnt, "
      "sum(coalesce(iqtr_MinorAmount, 0)) as AQMnrAmnt from _InvQrtTranses left outer join _InvTranses on "
      "itr_InvQrtTransKey = iqtr_Key where (iqtr_InvPreTransKey is not null) and (iqtr_State < 2) and "
      "(iqtr_Returned = 0) and ((itr_Key is null) or (itr_Key = ?)) group by iqtr_InvPreTransKey) _IQTRSQ on "
      "AQKey = iptr_Key where (iptr_State = 0) and (iptr_Amount > (coalesce(ATAmnt, 0) + coalesce(AQAmnt, 0)))) "
      "_DispatchInvPre");
}

TDispatchInvPreDlg::TDispatchInvPreDlg() : TPickListCDSFrame(std::make_unique<TDispatchInvPreParams>(), true) {}

QStringList TDispatchInvPreDlg::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvArtFormText("TDispatchInvPreDlg");
}

void TDispatchInvPreDlg::ApplyParams() {
  const TDispatchInvPreParams& p = DispatchParams();
  for (const char* n : {"itr_DispatchSrc", "itr_PreTransKey", "itr_QrtTransKey", "itr_QrtArtKey", "itr_PreArtKey",
                        "itr_Amount", "itr_MinorAmount", "itr_MinorUnit"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  MainDSD->TableSQL = DispatchInvPreTableSQL();
  MainDSD->WhereClause = QStringLiteral("(itr_PreTransKey = ?)");
  // Newest temporary receipt first; the request's own row, without one, last.
  MainDSD->OrderByClause =
      QStringLiteral("itr_DispatchSrc desc, iqart_Date desc, iqart_Series desc, iqart_Num desc, itr_QrtOrder");
  // Negative keys are brought to 0. For a new line the equality tests then match no line, and the
  // inequality test leaves none out of the sum.
  const int line = p.InvTransKey > 0 ? p.InvTransKey : 0;
  TParams& params = DynCDS->Params();
  params.Clear();
  int n = 0;
  // The values follow the order of the question marks in the finished statement: three inside
  // TableSQL, then the one in WhereClause. Adding or moving a question mark in either text means
  // changing this list too.
  for (int v : {line, line, line, p.InvPreTransKey})
    params.CreateParam(TFieldType::ftInteger, QStringLiteral("P%1").arg(++n)).Value = v;
}

void TDispatchInvPreDlg::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(QString::fromUtf8(SDispatchInvPreCaption));
  btn_EditByDlg->SetVisible(false);
  btn_Insert->SetVisible(false);
  btn_Select->SetVisible(true);
  if (pnl_Top)
    pnl_Top->SetVisible(false);
  // The viewers are looked at once, here, so one set later does not bring up its item in a frame
  // already created. The click handlers test them again before calling.
  mi_ViewPreArt->SetVisible(bool(dipViewPre()));
  mi_ViewQrtArt->SetVisible(bool(dipViewQrt()));
  btn_View->SetVisible(mi_ViewPreArt->Visible() || mi_ViewQrtArt->Visible());
  dbg_List->OnDblClick = [this](TObject* s) { btn_SelectClick(s); };
  DynCDS->ReadOnly = true;
}

void TDispatchInvPreDlg::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  // A key of 0 means already handled, so a key consumed by the inherited handler is not offered to
  // the list shortcuts, and one they consume is cleared for whoever comes next.
  if (key != 0 && onlyShift(shift, -1) && InvListFrameKey(this, key))
    key = 0;
}

void TDispatchInvPreDlg::mi_ViewPreArtClick(TObject*) {
  const int key = SheetFieldInt(DynCDS.get(), "itr_PreTransKey");
  if (key > 0 && dipViewPre())
    dipViewPre()(key);
}

void TDispatchInvPreDlg::mi_ViewQrtArtClick(TObject*) {
  const int key = SheetFieldInt(DynCDS.get(), "itr_QrtTransKey");
  if (key > 0 && dipViewQrt())
    dipViewQrt()(key);
}

// Null amounts leave the choice's default amounts in place. That is the normal case for the minor
// amount of a source 0 row whose request has no minor unit.
TDispatchInvPreChoice TDispatchInvPreDlg::CurrentChoice() const {
  TDataSet* ds = DynCDS.get();
  TDispatchInvPreChoice c;
  c.InvPreTransKey = SheetFieldInt(ds, "itr_PreTransKey");
  c.InvQrtTransKey = SheetFieldInt(ds, "itr_QrtTransKey");
  if (TField* f = SheetField(ds, "itr_Amount"); f && !f->IsNull())
    c.Amount = f->AsCurrency();
  if (TField* f = SheetField(ds, "itr_MinorAmount"); f && !f->IsNull())
    c.MinorAmount = f->AsCurrency();
  return c;
}

bool TDispatchInvPreDlg::DoDispatch(const TDispatchInvPreParams* params, TDispatchInvPreChoice& choice) {
  if (!params)
    throw Exception(QString::fromLatin1(SDispatchInvPreNilParams));
  auto* dlg = Create<TDispatchInvPreDlg>();
  // Frees the dialog on every way out, including the exceptions thrown below and a cancelled
  // choice.
  struct Free {
    TDispatchInvPreDlg* f;
    ~Free() { f->Free(); }
  } free{dlg};
  // The keys have to be in place before PrepareReport, because ApplyParams reads them from the
  // frame's parameters to build the query.
  dlg->DispatchParams().Assign(*params);
  dlg->PrepareReport(false);
  if (dlg->DynCDS->IsEmpty())
    throw Exception(QString::fromUtf8(SDispatchInvPreNoRemain));
  // A single row is taken without showing the dialog. With several, the list starts on the first
  // row, and a cancel returns before choice is written, so the caller's value stays untouched.
  if (dlg->DynCDS->RecordCount() > 1) {
    dlg->DynCDS->First();
    if (dlg->ShowModalFrame() != mrOk || dlg->DynCDS->IsEmpty())
      return false;
  }
  choice = dlg->CurrentChoice();
  return true;
}
