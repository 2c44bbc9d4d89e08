/*
 * Applies one change to the marked lines of the temporary receipt grid, either an inspection
 * result or a return. The base run asks for the date, number and description, gets a confirmation,
 * then walks the marks by bookmark and lets the derived editor accept or refuse each line and edit
 * it. The answers stay in the editor's members from the dialog until the lines are written, so
 * asking must come before editing. Changes are posted to the frame's client dataset, and a count
 * of posted lines picks the closing message.
 */
#include "inventory/tempreceipts/ui/InvQrtArtBaseMultiEditor.h"

#include "accounting/vouchers/ui/ArtCopier.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtLineOps_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/WaitForm.h"

#include <QApplication>
#include <vector>

namespace {

QString iqmText(const char* s) { return QString::fromUtf8(s); }

bool iqmAsk(const QString& question) {
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The date, number and description of a marked-line dialog captioned
// with its menu item; false on cancel.
template <class D>
bool iqmAskDateNumDesc(const QString& caption, TDateTime& date, int& num, QString& desc) {
  // The first callback presets the dialog and the second reads it back into the caller's
  // references. D must offer edt_Date, edt_Num and edt_Desc.
  return RunDialog<D>(
      [&](D* d) {
        d->SetCaption(caption);
        d->edt_Date->SetDate(Date());
      },
      [&](D* d) {
        date = d->edt_Date->GetDate();
        num = d->edt_Num->GetAsInteger();
        desc = d->edt_Desc->GetText();
      });
}

}  // namespace

// ---- the run ----

TInvQrtArtBaseMultiEditor::TInvQrtArtBaseMultiEditor(TInvQrtArtCDSFrame* editor)
    : Editor(editor), Lines(editor->LinesCDS()), MarkedCount(editor->MarkedLineCount()) {}

TInvQrtArtBaseMultiEditor::~TInvQrtArtBaseMultiEditor() = default;

QString TInvQrtArtBaseMultiEditor::ItemCaption(TMenuItem* item) {
  QString c = item ? item->Caption() : QString();
  // Menu captions mark their shortcut letter with '&', which would show up as a stray character in
  // a dialog title or question.
  return c.remove(QLatin1Char('&'));
}

// A field missing from the dataset and a null value both read as false, so a dataset without
// iqtr_MovedToNFY refuses no line on that ground.
bool TInvQrtArtBaseMultiEditor::Flag(TField* f) const { return f && !f->IsNull() && f->AsBoolean(); }

void TInvQrtArtBaseMultiEditor::BindFields() {
  iqtr_State = QrtRequiredField(Lines, "iqtr_State");
  iqtr_Returned = QrtRequiredField(Lines, "iqtr_Returned");
  iqtr_MovedToNFY = Lines->FindField(QStringLiteral("iqtr_MovedToNFY"));
}

void TInvQrtArtBaseMultiEditor::Execute() {
  TZfdDBGrid* grid = Editor->GetDetGrid();
  // MarkedCount was taken in the constructor, so an editor has to be created after the lines are
  // marked.
  if (!Lines || !grid || MarkedCount == 0)
    return;
  // Settles a line still being edited before the run starts moving through the dataset.
  Lines->CheckBrowseMode();
  if (!AskDetails() || !Confirm())
    return;
  // The marks as made, before a posted line moves in the index.
  std::vector<TBookmark> marks;
  for (int i = 0; i < grid->SelectedRows()->Count(); ++i)
    marks.push_back(grid->SelectedRows()->Items(i));
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  {
    // Both guards live in this inner block, so the controls are enabled again and then the wait
    // form is freed before Finish shows its message, and also when Abort leaves the loop.
    Finally freeWait{[wait] { wait->Free(); }};
    wait->lbl_Mes1->SetCaption(GetCaption());
    BindFields();
    Lines->DisableControls();
    Finally enable{[this] { Lines->EnableControls(); }};
    const int total = int(marks.size());
    int done = 0;
    for (const TBookmark& b : marks) {
      ++done;
      // A mark whose row no longer exists is passed over, yet it still counts towards the
      // progress.
      if (Lines->BookmarkValid(b)) {
        Lines->GotoBookmark(b);
        if (AcceptLine())
          RunLineStep(Lines, wait, iqmText(SQrtMultiEditError), [this] { EditLine(); });
      }
      // Polled every fifth line from the second: the second, the seventh...
      if (done % 5 == 2) {
        if (wait->Cancelled())
          Abort();
        wait->SetProgress(total, done);
        QApplication::processEvents();
      }
    }
  }
  grid->SelectedRows()->Clear();
  Finish();
}

// ---- the dialogs ----

VIVUR_DEFINE_CLASS(TInvQrtMSBaseDlg, TForm, nullptr, [](TClassBuilder<TInvQrtMSBaseDlg>& b) {
  b.Method("FormCloseQuery", &TInvQrtMSBaseDlg::FormCloseQuery);
})
VIVUR_DEFINE_CLASS(TInvQrtMSInspectDlg, TInvQrtMSBaseDlg, CreatableFactory<TInvQrtMSInspectDlg>(),
                   [](TClassBuilder<TInvQrtMSInspectDlg>&) {})
VIVUR_DEFINE_CLASS(TInvQrtMSReturnDlg, TInvQrtMSBaseDlg, CreatableFactory<TInvQrtMSReturnDlg>(),
                   [](TClassBuilder<TInvQrtMSReturnDlg>&) {})

void TInvQrtMSBaseDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 420, height = 160;
  SetDialogFrame(this, width, height);
  // Captions stand to the right of their inputs: the inputs end at 290 (130 + 160, or 10 + 280)
  // and the labels start at 300.
  auto label = [this](const char* name, const char* caption, int top) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, 300, top + 4, 110);
  };
  lbl_Date = label("lbl_Date", DateCaption(), 10);
  edt_Date = PlaceControl<TZfdDateEdit>(this, this, "edt_Date", 130, 10, 160, 24);
  lbl_Num = label("lbl_Num", "شماره: ", 40);
  edt_Num = PlaceControl<TZfdNumEdit>(this, this, "edt_Num", 130, 40, 160, 24);
  edt_Num->SetFracCount(0);
  edt_Num->SetAllowNegative(false);
  lbl_Desc = label("lbl_Desc", "شرح: ", 70);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 70, 280, 24);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Only OK is checked, so cancelling works with an empty date. A date of 0 means none was entered;
// the number and description may stay empty.
void TInvQrtMSBaseDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  CanClose = RunDialogCheck([this] {
    if (edt_Date->GetDate() == 0)
      throw Exception(iqmText(NoDateMessage()));
  });
}

// ---- inspection of the marked lines ----

TInvQrtMultiInspector::TInvQrtMultiInspector(TInvQrtArtCDSFrame* editor, int result)
    : TInvQrtArtBaseMultiEditor(editor), Result(result) {}

QString TInvQrtMultiInspector::GetCaption() {
  return ItemCaption(Result == 1 ? Editor->mi_ConfirmInvQrtTrans : Editor->mi_RejectInvQrtTrans);
}

void TInvQrtMultiInspector::BindFields() {
  TInvQrtArtBaseMultiEditor::BindFields();
  iqtr_InspectDate = QrtRequiredField(Lines, "iqtr_InspectDate");
  iqtr_InspectNum = QrtRequiredField(Lines, "iqtr_InspectNum");
  iqtr_InspectDesc = Lines->FindField(QStringLiteral("iqtr_InspectDesc"));
}

bool TInvQrtMultiInspector::AskDetails() {
  return iqmAskDateNumDesc<TInvQrtMSInspectDlg>(GetCaption(), InspectDate, InspectNum, InspectDesc);
}

bool TInvQrtMultiInspector::Confirm() {
  return iqmAsk(FormatV(iqmText(SQrtMultiInspectConfirm), GetCaption(), iqmText(Result == 1 ? "تاييد" : "رد")));
}

// Takes only lines without a result: a line with state 1 is not turned into a rejection by a run
// with another Result. Returned or moved lines are refused too.
bool TInvQrtMultiInspector::AcceptLine() {
  return (iqtr_State->IsNull() || iqtr_State->AsInteger() == 0) && !Flag(iqtr_Returned) && !Flag(iqtr_MovedToNFY);
}

void TInvQrtMultiInspector::EditLine() {
  Lines->Edit();
  iqtr_State->SetAsInteger(Result);
  QrtSetDate(iqtr_InspectDate, InspectDate);
  QrtSetText(iqtr_InspectDesc, InspectDesc);
  // A number of 0 counts as not given and leaves the line's present number alone.
  if (InspectNum > 0)
    iqtr_InspectNum->SetAsInteger(InspectNum);
  Lines->Post();
  // Counted after Post, so a line whose post throws is not included in the total.
  ++ChangedCount;
}

void TInvQrtMultiInspector::Finish() {
  if (ChangedCount == 0)
    ShowMessageDlg(iqmText(SQrtMultiInspectNone), mtInformation, MsgBtn(mbOK));
  else
    ShowMessageDlg(FormatV(iqmText(SQrtMultiInspectDone), ChangedCount), mtInformation, MsgBtn(mbOK));
}

// ---- return of the marked lines ----

QString TInvQrtMultiReturner::GetCaption() { return ItemCaption(Editor->mi_ReturnInvQrtTrans); }

void TInvQrtMultiReturner::BindFields() {
  // The base binding comes first because AcceptLine reads iqtr_State and iqtr_Returned, which it
  // sets.
  TInvQrtArtBaseMultiEditor::BindFields();
  iqtr_ReturnDate = QrtRequiredField(Lines, "iqtr_ReturnDate");
  iqtr_ReturnNum = Lines->FindField(QStringLiteral("iqtr_ReturnNum"));
  iqtr_ReturnDesc = Lines->FindField(QStringLiteral("iqtr_ReturnDesc"));
}

bool TInvQrtMultiReturner::AskDetails() {
  return iqmAskDateNumDesc<TInvQrtMSReturnDlg>(GetCaption(), ReturnDate, ReturnNum, ReturnDesc);
}

bool TInvQrtMultiReturner::Confirm() { return iqmAsk(FormatV(iqmText(SQrtMultiReturnConfirm), GetCaption())); }

// Wider than the inspection rule: only state 1 blocks a return, so lines with no result or with
// another result can go back. Once returned, a line is refused by both editors.
bool TInvQrtMultiReturner::AcceptLine() {
  return (iqtr_State->IsNull() || iqtr_State->AsInteger() != 1) && !Flag(iqtr_Returned) && !Flag(iqtr_MovedToNFY);
}

void TInvQrtMultiReturner::EditLine() {
  Lines->Edit();
  iqtr_Returned->SetAsBoolean(true);
  QrtSetDate(iqtr_ReturnDate, ReturnDate);
  QrtSetText(iqtr_ReturnDesc, ReturnDesc);
  // The number field is optional here, as FindField gives null when the dataset lacks it, hence
  // the second test.
  if (ReturnNum > 0 && iqtr_ReturnNum)
    iqtr_ReturnNum->SetAsInteger(ReturnNum);
  Lines->Post();
  ++ChangedCount;
}

void TInvQrtMultiReturner::Finish() {
  if (ChangedCount == 0)
    ShowMessageDlg(iqmText(SQrtMultiReturnNone), mtInformation, MsgBtn(mbOK));
  else
    ShowMessageDlg(FormatV(iqmText(SQrtMultiReturnDone), ChangedCount), mtInformation, MsgBtn(mbOK));
}
