/*
 * Runs the receipt list as an editable grid report, with its commands to insert, edit, delete,
 * cancel, print and open the voucher. TRctsParams steers it: an entry point sets the parameters,
 * ApplyParams turns them into the clauses of MainDSD, and the row and command handlers read them
 * again later. Rights are checked in the dataset events and in the commands that need them. The
 * toggling_ flag links the cancel command with the after-apply handler, so that cancelling does
 * not bring up the print question. The dialog of one receipt works on the list's dataset and sends
 * its cancel command back to the list.
 */
#include "treasury/receipts/ui/RctsCDSFrame.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/RctDlgs.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/CodeListFrames.h"

#include <QPainter>

// Kept outside the anonymous namespace because Q_INIT_RESOURCE does not work inside one.
static void initRctsFormResources() { Q_INIT_RESOURCE(receiptsforms); }

VIVUR_DEFINE_CLASS(TRctsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TRctsCDSFrame>& b) {
  using F = TRctsCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.MemberField("DeleteMenu", &F::DeleteMenu);
  b.MemberField("ViewMenu", &F::ViewMenu);
  b.MemberField("PrintMenu", &F::PrintMenu);
  b.MemberField("mi_Delete", &F::mi_Delete);
  b.MemberField("mi_Canceled", &F::mi_Canceled);
  b.MemberField("mi_ViewArt", &F::mi_ViewArt);
  b.MemberField("mi_MissedRcts", &F::mi_MissedRcts);
  b.MemberField("mi_PrintRct", &F::mi_PrintRct);
  b.MemberField("mi_PrintRcts", &F::mi_PrintRcts);
  b.MemberField("mi_PrintList", &F::mi_PrintList);
  b.Method("btn_EditByDlgClick", &F::btn_EditByDlgClick);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("btn_PrintClick", &F::btn_PrintClick);
  b.Method("mi_CanceledClick", &F::mi_CanceledClick);
  b.Method("mi_MissedRctsClick", &F::mi_MissedRctsClick);
  b.Method("DeleteMenuPopup", &F::DeleteMenuPopup);
})
VIVUR_DEFINE_CLASS(TRctSlaveCDSFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TRctSlaveCDSFrame>& b) {
  b.MemberField("DeleteMenu", &TRctSlaveCDSFrame::DeleteMenu);
  b.MemberField("mi_Canceled", &TRctSlaveCDSFrame::mi_Canceled);
})

namespace {

constexpr int kRcfReceiptsSW = 1;

// Decides whether receipts can be changed; the list and the dialog of one receipt both ask it, so
// their buttons agree.
bool rcfFullUse() { return ReceiptsApp().IsSWFullUse(kRcfReceiptsSW); }

// Only these three bits are compared, so other bits in the shift state do not disturb the test.
// Shift alone passes; Ctrl+Shift leaves two bits set and fails.
constexpr unsigned kRcfModifiers = (1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt);
bool rcfOnlyShift(TShiftState shift) { return (shift & kRcfModifiers) == (1u << ssShift); }

// The low byte is red, as in a Windows colour value: 0x0000FF becomes (255, 0, 0).
QColor rcfColor(unsigned bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// The right is checked and the definitions are made before the frame exists, so a refusal leaves
// nothing to free.
TRctsCDSFrame* rcfNewList() {
  ReceiptsApp().RequireRight(FacRctsView);
  RequireRctDD();
  return Create<TRctsCDSFrame>();
}

}  // namespace

// ---- the list ----

TRctsCDSFrame::TRctsCDSFrame() : TReportCDSFrame(std::make_unique<TRctsParams>()) {
  initRctsFormResources();
  MstSearchField = QStringLiteral("rc_Desc");
  // These four events are hooked by hand, while before-insert, before-edit and before-delete come
  // in as overrides of the base frame.
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  DynCDS->BeforePost = [this](TDataSet* ds) { DynCDSBeforePost(ds); };
  DynCDS->OnCalcFields = [this](TDataSet* ds) { DynCDSCalcFields(ds); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS* s, bool afterDelete) { DynCDSAfterAutoApply(s, afterDelete); };
}

TRctsCDSFrame::~TRctsCDSFrame() = default;

QStringList TRctsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TRctsCDSFrame.dfm"));
}

void TRctsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u(SRctListTitle));
}

void TRctsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here, with no dialog frame and no handlers attached.
  if (DesignInstance)
    return;
  SetCaption(u(SRctListTitle));
  const bool editable = rcfFullUse();
  // The dataset is locked together with the buttons, so a row cannot be changed by typing in the
  // grid either.
  DynCDS->ReadOnly = !editable;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete})
    b->SetEnabled(editable);
  btn_GridEdit->SetDown(editable);
  DlgFrame = Create<TRctSlaveCDSFrame>(this);
  btn_Delete->SetHint(u("حذف رسيد تحت مكاننما (Ctrl+Del)"));
  btn_Insert->SetHint(u("افزودن رسيد جديد (Ins)"));
  btn_EditByDlg->SetHint(u("اصلاح رسيد تحت مكان نما با محاوره (Shift+Enter)"));
  btn_View->SetHint(u("ملاحظه سند"));
  btn_Print->SetHint(u("چاپ رسيد تحت مكاننما (Ctrl+P)"));
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  btn_Print->OnClick = [this](TObject* s) { btn_PrintClick(s); };
  btn_View->SetVisible(!RctParams().ArtFixed);
  dbg_List->OnDblClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  dbg_List->OnDrawColumnCell = [this](TObject* s, const QRect& r, int col, TColumn* c, TGridDrawState st) {
    dbg_ListDrawColumnCell(s, r, col, c, st);
  };
}

void TRctsCDSFrame::ApplyParams() {
  // These fields are selected even if the user shows none of them, because the code reads them by
  // name: rc_Key for locating and printing, rc_CatKey before a post, rc_Canceled for colours, the
  // two numbers for art_CalcNum and art_OwnerSW for viewing the voucher.
  for (const char* n : {"rc_Key", "rc_CatKey", "rc_Series", "rc_Num", "rc_Date", "rc_ArtKey", "rc_Canceled", "art_Num",
                        "art_NumInDept", "art_OwnerSW", "art_Dept", "rcc_Series"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  TRctsParams& p = RctParams();
  p.ApplyWhere(MainDSD);
  p.ApplyOrder(MainDSD);
  p.PrepareCaptions(MainDSD);
  // A list of one voucher keeps its receipts on it.
  for (const char* n : {"rc_ArtKey", "art_CalcNum"})
    if (TDDField* f = MainDSD->FindField(QString::fromLatin1(n)); f && p.ArtFixed)
      f->ReadOnly = true;
}

TReportDlg* TRctsCDSFrame::CreateReportDlg() {
  auto* dlg = Create<TRctsReportDlg>(nullptr);
  dlg->SetText(u(SRctsTitle));
  return dlg;
}

void TRctsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // 13 is Enter. The key is cleared only if the button could be clicked, and the base does not see
  // it in either case.
  if (rcfOnlyShift(shift) && key == 13) {
    if (ClickBarButton(tb_Master, btn_EditByDlg))
      key = 0;
    return;
  }
  // 46 is Delete. Shift+Del switches the cancel mark; with Ctrl held as well the key goes on to
  // the base.
  if (rcfOnlyShift(shift) && key == 46) {
    mi_CanceledClick(mi_Canceled);
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// Speaks of the dataset's current record, so the drawing and export code relies on that record
// being the row in hand. A closed or empty dataset, a missing field and a null all count as not
// cancelled.
bool TRctsCDSFrame::CurrentCanceled() const {
  TField* f = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->FindField(QStringLiteral("rc_Canceled")) : nullptr;
  return f && !f->IsNull() && f->AsBoolean();
}

void TRctsCDSFrame::dbg_ListDrawColumnCell(TObject*, const QRect& rect, int dataCol, TColumn* column,
                                           TGridDrawState state) {
  QPainter* p = dbg_List->Canvas();
  // Selected cells keep the selection colour, so the cursor stays visible on a cancelled row.
  if (!p || !CurrentCanceled() || (state & (1u << gdSelected)))
    return;
  // The cell is drawn again with the new brush, which puts the colour behind its text.
  p->setBrush(rcfColor(RctCanceledRowColor));
  dbg_List->DefaultDrawColumnCell(rect, dataCol, column, state);
}

void TRctsCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  if (CurrentCanceled())
    Color = TColor(RctCanceledRowColor);
}

// ---- rows ----

void TRctsCDSFrame::DynCDSCalcFields(TDataSet* DataSet) {
  TField* calc = DataSet->FindField(QStringLiteral("art_CalcNum"));
  if (!calc)
    return;
  // With art_Num 40 and art_NumInDept 7 the column shows 40 for all departments and 7 otherwise; 0
  // or null leaves it empty. The print templates follow the same rule, and the two should change
  // together.
  TField* num = DataSet->FindField(RctParams().AllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
  const int n = num && !num->IsNull() ? num->AsInteger() : 0;
  ForceFieldValue(calc, n > 0 ? QVariant(n) : QVariant());
}

void TRctsCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  ReceiptsApp().RequireRight(FacRctInsert);
}

void TRctsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  ReceiptsApp().RequireRight(FacRctEdit);
}

void TRctsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  // The right comes before the question, so a user without it is not asked to confirm. Abort
  // raises the silent exception, which stops the delete without a message.
  ReceiptsApp().RequireRight(FacRctDelete);
  if (ShowMessageDlg(u(SRctDeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TRctsCDSFrame::DynCDSAfterInsert(TDataSet* DataSet) {
  const TRctsParams& p = RctParams();
  // Only a list of one voucher fills in the voucher; in other lists the user enters it.
  if (p.ArtScope == RctArtScopeOne && p.ArtKey > 0) {
    try {
      TField* art = DataSet->FieldByName(QStringLiteral("rc_ArtKey"));
      const bool ro = art->ReadOnly;
      art->ReadOnly = false;
      // Puts the old ReadOnly state back even when the assignment throws. It does so before the
      // catch block runs, so the field is locked again by the time the row is cancelled.
      struct Back {
        TField* f;
        bool ro;
        ~Back() { f->ReadOnly = ro; }
      } back{art, ro};
      art->SetAsInteger(p.ArtKey);
    } catch (...) {
      // A failure must not leave a half-filled new row behind, so the insert is undone before the
      // error goes on.
      DataSet->Cancel();
      throw;
    }
  }
  // A new receipt starts with a definite false instead of a null mark.
  ForceFieldValue(DataSet->FieldByName(QStringLiteral("rc_Canceled")), false);
  // An untouched new row is no change.
  DynCDS->ClearModified();
}

void TRctsCDSFrame::DynCDSBeforePost(TDataSet* DataSet) {
  TField* cat = DataSet->FieldByName(QStringLiteral("rc_CatKey"));
  // Null, 0 and negative keys are all refused. The exception stops the post, so the row stays in
  // edit for the user to choose a category.
  if (cat->IsNull() || cat->AsInteger() <= 0)
    throw Exception(u(SRctNoCat));
}

void TRctsCDSFrame::DynCDSAfterAutoApply(TOrvaCDS*, bool AfterDelete) {
  // The print question follows an insert or an edit. A delete leaves nothing to print, and a
  // change of the cancel mark, made with toggling_ set, does not ask.
  if (AfterDelete || toggling_ || DynCDS->IsEmpty())
    return;
  if (ShowMessageDlg(u(SRctPrintConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes)
    btn_PrintClick(btn_Print);
}

// ---- commands ----

void TRctsCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TRctsCDSFrame::btn_ViewClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const int art = DynCDS->GetFieldInt(QStringLiteral("rc_ArtKey"));
  // A key below 1 means the receipt has no voucher to show.
  if (art < 1)
    return;
  const TRctsParams& p = RctParams();
  TArtDispatcher::ShowArt(art, p.AllDepts, 0, Floating, false, DynCDS->GetFieldInt(QStringLiteral("art_OwnerSW")),
                          p.AllDepts ? 0 : p.DeptNum);
}

void TRctsCDSFrame::btn_PrintClick(TObject* Sender) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // The mode must be set before the base call, because CreatePrnTemplate, PreparePrnTemplate and
  // CreatePrnDlg choose by it. Any sender other than the two menu items, the question after a save
  // included, prints the current receipt.
  if (Sender == mi_PrintRcts)
    PrintMode = RctPrnMulti;
  else if (Sender == mi_PrintList)
    PrintMode = RctPrnList;
  else
    PrintMode = RctPrnSingle;
  TReportCDSFrame::btn_PrintClick(Sender);
}

void TRctsCDSFrame::DeleteMenuPopup(TObject*) {
  mi_Canceled->SetCaption(u(CurrentCanceled() ? SRctUncancel : SRctCancel));
}

void TRctsCDSFrame::mi_CanceledClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  ReceiptsApp().RequireRight(FacRctCancel);
  // The flag has to be up while Post runs, since DynCDSAfterAutoApply tests it; the scope object
  // ends it on an exception as well.
  TReceiptsFlagScope scope(toggling_);
  EnsureEditing(*DynCDS);
  TField* f = DynCDS->FieldByName(QStringLiteral("rc_Canceled"));
  // A null mark counts as not cancelled, so the first switch gives true and the next one false.
  f->SetAsBoolean(!(!f->IsNull() && f->AsBoolean()));
  DynCDS->Post();
}

void TRctsCDSFrame::mi_MissedRctsClick(TObject*) {
  // Without a current row the category is passed as 0.
  const int cat = DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("rc_CatKey")) : 0;
  TRctMissingDlg::ShowMissing(cat);
}

// ---- entry points ----

TRctsCDSFrame* TRctsCDSFrame::ShowAndLocate(int Key, bool AllFYs, bool AllDepts) {
  TRctsCDSFrame* f = rcfNewList();
  try {
    if (Key > 0) {
      TRctsParams& p = f->RctParams();
      p.AllDepts = AllDepts;
      // A voucher range without dates is every year.
      p.ArtScope = AllFYs ? RctArtScopeRange : RctArtScopeFiscalYear;
      // Cancelled receipts are let in too; otherwise Locate could not find the wanted key if that
      // receipt was cancelled.
      p.CanceledChoice = RctCanceledBoth;
      f->RunReport(false, false);
      f->DynCDS->Locate(QStringLiteral("rc_Key"), Key);
    } else {
      f->RunReport(true, false);
    }
  } catch (...) {
    // The caller has not received the frame yet, so it is freed here before the error goes on.
    f->Free();
    throw;
  }
  return f;
}

TRctsCDSFrame* TRctsCDSFrame::ShowForArt(int ArtKey, bool Floating) {
  TAccCltApp& a = ReceiptsApp();
  // Checked ahead of the voucher query, so nothing is read for a user without the right, although
  // rcfNewList checks it again.
  a.RequireRight(FacRctsView);
  if (ArtKey < 1)
    throw Exception(u(SRctArtMissing));
  a.OpenReqSQL(QStringLiteral("art_Num from _Arts where art_Key = ?"), {ArtKey});
  int artNum = 0;
  {
    // The block closes the shared request dataset before the list is created and runs its own
    // report; the guard also covers the case of a missing voucher.
    TOrvaCDS* ds = a.ReqCDS();
    struct Close {
      TOrvaCDS* ds;
      ~Close() { ds->Close(); }
    } close{ds};
    if (ds->IsEmpty())
      throw Exception(u(SRctArtGone));
    artNum = ds->Fields()[0]->AsInteger();
  }
  TRctsCDSFrame* f = rcfNewList();
  try {
    TRctsParams& p = f->RctParams();
    p.ArtKey = ArtKey;
    p.ArtNum = artNum;
    // ArtFixed makes ApplyParams lock the voucher field, and the one-voucher scope below makes new
    // rows take ArtKey.
    p.ArtFixed = true;
    p.ArtScope = RctArtScopeOne;
    // The voucher fixes the receipts, whatever its department; its number
    // is the one of every department.
    p.AllDepts = true;
    f->RunReport(false, Floating);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// ---- the dialog of one receipt ----

namespace {

int rcfDlgForm(TRctsCDSFrame* list) { return list ? list->RctParams().DlgZfdNum : 0; }

}  // namespace

// The dialog makes no dataset of its own: it is given the list's ZfdCDS and the form number held
// in the list's parameters.
TRctSlaveCDSFrame::TRctSlaveCDSFrame(TRctsCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, rcfDlgForm(list), nullptr, nullptr, -1), list_(list) {
  initRctsFormResources();
}

QStringList TRctSlaveCDSFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << DfmResourceText(QStringLiteral(":/receiptsforms/TRctSlaveCDSFrame.dfm"));
}

void TRctSlaveCDSFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  FloatAsDialog();
  KeepInsertDeleteOnly(*this);
  btn_Delete->SetHint(u("حذف رسيد (Ctrl+Del)"));
  btn_Insert->SetHint(u("افزودن رسيد جديد"));
  // The same switch as in the list, so inserting and deleting are open or closed in both places
  // alike.
  const bool editable = rcfFullUse();
  btn_Insert->SetEnabled(editable);
  btn_Delete->SetEnabled(editable);
  // Cancelling goes through the list, so its rights check and the toggling_ flag apply here too.
  if (mi_Canceled && list_)
    mi_Canceled->OnClick = [this](TObject* s) { list_->mi_CanceledClick(s); };
  if (DeleteMenu && list_)
    DeleteMenu->OnPopup = [this](TObject*) {
      mi_Canceled->SetCaption(u(list_->CurrentCanceled() ? SRctUncancel : SRctCancel));
    };
}

TRctSlaveCDSFrame* TRctSlaveCDSFrame::CreateForDefinitions() {
  // The list is constructed directly and not through rcfNewList, so no right is required on this
  // path.
  return OnOwnList<TRctSlaveCDSFrame>(new TRctsCDSFrame());
}
