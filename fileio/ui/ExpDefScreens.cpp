/*
 * Holds the behaviour that the lists of export methods, their line lists and their print dialog
 * have in common. The key functions turn a key press into a click on a toolbar button and answer
 * whether it was taken, so an untaken key can go on to the caller. The row functions post a
 * pending edit before they rely on keys or order numbers. The print dialog passes its limits
 * through the content page, where a limit of 0 means that end of the range is open: LoadRange
 * fills it, Check refuses a reversed range, ApplyRange reads it back.
 */
#include "fileio/ui/ExpDefScreens.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "fileio/ui/WExpVarsDefDlg.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/SortOrderFrame.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TExpDefsPrnContentBase, TFrame, nullptr, [](TClassBuilder<TExpDefsPrnContentBase>&) {})
VIVUR_DEFINE_CLASS(TExpDefsPrnDlgBase, TZpdPrintDlg, nullptr, [](TClassBuilder<TExpDefsPrnDlgBase>&) {})

namespace {

// Compares the Ctrl, Shift and Alt bits as a whole; a negative state asks for none of them. With
// ssCtrl, Ctrl alone passes and Ctrl+Shift does not. Other bits in the shift state are masked off.
bool expOnlyShift(TShiftState shift, int state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
}

bool expBrowsing(TDataSet* ds) {
  return ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert;
}

}  // namespace

// Nothing is taken while the row is being edited or inserted, so Enter and Esc keep their meaning
// for the edit. The list's dataset must exist, as its state is read without a null test.
bool ExpDefsListKey(TReportCDSFrame& list, quint16 key, TShiftState shift, bool selectMode, bool gridEditing,
                    TToolButton* select) {
  TDataSet* ds = list.DynCDS.get();
  if (!expOnlyShift(shift, -1) || !expBrowsing(ds))
    return false;
  if (key == 13)
    return selectMode ? list.ClickBarButton(list.tb_Master, select)
                      : !gridEditing && list.ClickBarButton(list.tb_Master, list.btn_EditByDlg);
  if (key == 27 && selectMode) {
    list.SetModalResult(mrCancel);
    return true;
  }
  if (key == 45)
    return list.ClickBarButton(list.tb_Master, list.btn_Insert);
  return false;
}

// A null cds counts as not idle, which turns off Enter and Ins but not the moves. Ctrl+Up and
// Ctrl+Down need no idle row because MoveExpDefLine posts an open edit itself.
bool ExpLinesKey(TReportCDSFrame& lines, TOrvaCDS* cds, quint16 key, TShiftState shift, TToolButton* up,
                 TToolButton* down) {
  const bool idle = cds && expBrowsing(cds);
  if (key == 13 && expOnlyShift(shift, -1) && idle && !lines.btn_DetGridEdit->Down())
    return lines.ClickBarButton(lines.tb_Detail, lines.btn_DetEditByDlg);
  if (key == 45 && expOnlyShift(shift, -1) && idle)
    return lines.ClickBarButton(lines.tb_Detail, lines.btn_DetInsert);
  if (key == 38 && expOnlyShift(shift, ssCtrl))
    return lines.ClickBarButton(lines.tb_Detail, up);
  if (key == 40 && expOnlyShift(shift, ssCtrl))
    return lines.ClickBarButton(lines.tb_Detail, down);
  return false;
}

// The key is read after the post, so an exception from Post reaches the caller instead of a key.
int PostedExpDefKey(TOrvaCDS& list, const QString& keyField) {
  if (!list.Active() || list.IsEmpty())
    return 0;
  if (!expBrowsing(&list))
    list.Post();
  return list.GetFieldInt(keyField);
}

// The dialog works on a local copy of the text, and the row enters edit mode only after OK, so a
// cancel leaves it untouched.
bool EditExpDefVars(TOrvaCDS& list, const QString& varsField) {
  QString text = list.GetFieldStr(varsField);
  if (!TWExpVarsDefDlg::Execute(text))
    return false;
  list.Edit();
  list.FieldByName(varsField)->SetAsString(text);
  list.Post();
  return true;
}

void MoveExpDefLine(TOrvaCDS* lines, const QString& keyField, const QString& orderField, bool up) {
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  // Posted before the order numbers are read, as the pending edit may change the number and with
  // it the line's place.
  if (!expBrowsing(lines))
    lines->Post();
  const int key = lines->GetFieldInt(keyField);
  const int order = lines->GetFieldInt(orderField);
  // The place is judged by RecNo, so the rows must be sorted by orderField, as PrepareExpLinesCDS
  // sets them.
  if (up ? lines->RecNo() <= 1 : lines->RecNo() >= lines->RecordCount())
    return;
  if (up)
    lines->Prior();
  else
    lines->Next();
  // Moving a line with number 3 below a neighbour with number 4 writes 3 to the neighbour, then 4
  // to the line.
  const int otherOrder = lines->GetFieldInt(orderField);
  // Each change is saved at once: the neighbour first takes the line's
  // number, then the line the neighbour's.
  lines->Edit();
  lines->FieldByName(orderField)->SetAsInteger(order);
  lines->Post();
  // Posting a new number can re-sort the rows under the cursor, so the line is found again by its
  // key, not by stepping back.
  if (lines->Locate(keyField, key)) {
    lines->Edit();
    lines->FieldByName(orderField)->SetAsInteger(otherOrder);
    lines->Post();
  }
  lines->Locate(keyField, key);
}

void PrepareExpLinesCDS(TOrvaCDS* lines, bool fullUse, const QString& orderField, TExpLinesRights rights,
                        const QString& deleteQuestion) {
  lines->ReadOnly = !fullUse;
  lines->AutoApply = true;
  lines->SetIndexFieldNames(orderField);
  // The application object is looked up at each event, not when the handlers are set. The handlers
  // hold copies of the rights and the question, since they run after this call has returned.
  auto require = [](int facility) {
    TOrvaCltApp* app = OrvaCltApp();
    if (!app)
      throw Exception(QStringLiteral("No application object"));
    app->RequireRight(facility);
  };
  lines->BeforeInsert = [require, rights](TDataSet*) { require(rights.New); };
  lines->BeforeEdit = [require, rights](TDataSet*) { require(rights.Edit); };
  // The right comes before the question, so a user without it is never asked to confirm.
  lines->BeforeDelete = [require, rights, deleteQuestion](TDataSet*) {
    require(rights.Delete);
    if (ShowMessageDlg(deleteQuestion, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
  };
}

void EnableExpLinesButtons(TReportCDSFrame& lines, bool fullUse, TToolButton* up, TToolButton* down) {
  for (TToolButton* b : {lines.btn_DetGridEdit, lines.btn_DetInsert, lines.btn_DetDelete, up, down})
    b->SetEnabled(fullUse);
  // While grid edit is pressed, ExpLinesKey leaves Enter untaken, so under full use Enter opens
  // the line's dialog only after the button is released.
  lines.btn_DetGridEdit->SetDown(fullUse);
}

// A method without lines still prints its master band. Leaving the lines out also walks each
// detail band's chain of child bands, as each child is switched off by itself.
void PrepareExpDefsPrnBands(TMDTemplate& tpl, bool noLines) {
  tpl.MasterBnd->SetPrintIfEmpty(true);
  tpl.DetailBnd->SetPrintIfEmpty(false);
  tpl.DetailBnd->SetReprintHeaderState(rhsPage);
  if (noLines)
    for (TBRCustomBand* band :
         {static_cast<TBRCustomBand*>(tpl.DetailHdrBnd), static_cast<TBRCustomBand*>(tpl.DetailBnd),
          static_cast<TBRCustomBand*>(tpl.DetailFtrBnd)})
      for (TBRCustomBand* b = band; b; b = b->GetChildBand())
        b->SetEnabled(false);
}

// ---- the content page ----

void TExpDefsPrnContentBase::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  auto* st = PlaceControl<TLabel>(this, this, "lbl_StCode", 10, 10, 110, 20);
  st->SetCaption(u8("محدوده کد از"));
  edt_StCode = PlaceControl<TZfdNumEdit>(this, this, "edt_StCode", 130, 10, 90, 24);
  edt_StCode->SetFracCount(0);
  auto* end = PlaceControl<TLabel>(this, this, "lbl_EndCode", 230, 10, 30, 20);
  end->SetCaption(u8("تا"));
  edt_EndCode = PlaceControl<TZfdNumEdit>(this, this, "edt_EndCode", 270, 10, 90, 24);
  edt_EndCode->SetFracCount(0);
  cb_NoExpLines = PlaceCaptioned<TCheckBox>(this, this, "cb_NoExpLines", "سطرهاي روش صدور فایل چاپ نشوند", 10, 44, 350);
}

// A limit of 0 or less is not written, so an open end does not appear as a typed code.
void TExpDefsPrnContentBase::LoadRange(int stCode, int endCode, bool noLines) {
  if (stCode > 0)
    edt_StCode->SetAsInteger(stCode);
  if (endCode > 0)
    edt_EndCode->SetAsInteger(endCode);
  cb_NoExpLines->SetChecked(noLines);
}

// Only two positive limits are compared: 9 to 5 raises, while 9 to 0 passes as an open end.
void TExpDefsPrnContentBase::Check() const {
  const int st = edt_StCode->GetAsInteger(), end = edt_EndCode->GetAsInteger();
  if (st > 0 && end > 0 && st > end)
    throw Exception(FormatV(u8(SBadExpDefsPrnCodes), u8(SExpDefWord)));
}

// Negative input becomes 0, an open end. The order of the limits is not tested here; that is left
// to Check.
void TExpDefsPrnContentBase::ApplyRange(int& stCode, int& endCode, bool& noLines) const {
  stCode = std::max(0, edt_StCode->GetAsInteger());
  endCode = std::max(0, edt_EndCode->GetAsInteger());
  noLines = cb_NoExpLines->Checked();
}

// ---- the dialog ----

void TExpDefsPrnDlgBase::buildPages(const QString& caption, TExpDefsPrnContentBase* content) {
  SetText(caption);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  content->SetName(QStringLiteral("ContentFrame"));
  content->SetParent(ts_Content);
  content->SetAlign(alClient);
  Content = content;
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_SortOrder = AddPage(this, PageCtrl, "ts_SortOrder", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_SortOrder, "SortFrame");
  // The printer's page already exists when the others are added, so it is moved behind them: with
  // four pages it gets index 3.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

// Content is used without a null test, so BuildPages must have run before the setup is checked.
void TExpDefsPrnDlgBase::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  Content->Check();
}
