/*
 * Gives list frames their shared key handling, lookup by code, trimmed dialog bar and ways to run.
 * The run functions take over a list the caller has made: the modal one frees it however it ends,
 * the docked one only when showing it fails. The print helpers prepare a dialog and tie a preview
 * to the list's frame.
 */
#include "ui/framework/CodeListFrames.h"

#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

namespace {

// Compares Ctrl, Shift and Alt alone, so other bits of the shift state do not matter; a state of
// -1 asks that none of the three is held.
bool codeListOnlyShift(TShiftState shift, int state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
}

}  // namespace

bool HandleCodeListKey(TMasterCDSFrame& list, bool chooser, TToolButton* select, quint16& key, TShiftState shift) {
  const bool browsing = list.DynCDS->State() == TDataSetState::dsBrowse;
  bool done = false;
  if (key == 13 && codeListOnlyShift(shift, ssShift)) {
    done = list.ClickBarButton(list.tb_Master, list.btn_EditByDlg);
  } else if (key == 13 && codeListOnlyShift(shift, -1)) {
    // A chooser that is not browsing falls to the else branch: with btn_GridEdit down the key is
    // left to the caller, so an open grid edit still gets its Enter.
    if (chooser && browsing)
      done = list.ClickBarButton(list.tb_Master, select);
    else if (!list.btn_GridEdit->Down())
      done = true;  // nothing for the grid to do with it
  } else if (key == 27 && codeListOnlyShift(shift, -1) && chooser && browsing) {
    list.SetModalResult(mrCancel);
    done = true;
  } else if (key == 45 && codeListOnlyShift(shift, -1) && browsing) {
    done = list.ClickBarButton(list.tb_Master, list.btn_Insert);
  }
  if (done)
    key = 0;
  return done;
}

void KeepInsertDeleteOnly(TMstDlgFrame& d) {
  for (TToolButton* b : {d.btn_First,      d.btn_Prev,     d.btn_Next,       d.btn_Last,          d.sep_Jump,
                         d.btn_Jump,       d.sep_RecNav,   d.btn_ClearField, d.btn_GridEdit,      d.btn_EditByDlg,
                         d.btn_View,       d.btn_Refresh,  d.sep_Edit,       d.btn_CancelUpdates, d.btn_ApplyUpdates,
                         d.btn_SaveAndNew, d.btn_Print,    d.btn_Excel,      d.btn_Options,       d.sep_Options,
                         d.btn_FirstPage,  d.btn_PrevPage, d.btn_NextPage,   d.btn_LastPage,      d.sep_Page})
    if (b)
      b->SetVisible(false);
}

int CurrentRowInt(const TOrvaCDS& list, const QString& field) {
  if (!list.Active() || list.IsEmpty())
    return 0;
  return list.GetFieldInt(field);
}

bool LocateCodeOrItsHead(TOrvaCDS& list, const QString& field, int code) {
  // For 1234 the tries are 1234, 123, 12 and 1; the next division gives 0 and ends the loop, so a
  // code of 0 is never looked up.
  for (; code != 0; code /= 10)
    if (list.Locate(field, code))
      return true;
  return false;
}

bool RunCodeListChooser(TReportCDSFrame* list, const std::function<void()>& locate,
                        const std::function<void()>& take) {
  // The destructor frees the list on every way out, exceptions included, and so only after `take`
  // has read the row.
  struct FreeList {
    TReportCDSFrame* f;
    ~FreeList() { f->Free(); }
  } guard{list};
  try {
    if (!list->PrepareReport(false))
      return false;
  } catch (const EAbort&) {
    // This handler must stand before the general one, or a cancelled step would be shown as an
    // error.
    throw;
  } catch (const Exception& e) {
    ShowException(e);
    return false;
  }
  locate();
  if (list->ShowModalFrame() != mrOk || list->DynCDS->IsEmpty())
    return false;
  take();
  return true;
}

void RunListOrFree(TReportCDSFrame* list, bool askParams) {
  try {
    list->RunReport(askParams, false);
  } catch (...) {
    list->Free();
    throw;
  }
}

TZpdPrintDlg* CreateListPrintDlg(const QString& caption) {
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  if (dlg->ts_PrintSetup) {
    dlg->ts_PrintSetup->SetTabVisible(false);
    dlg->PageCtrl->SetActivePage(dlg->ts_PrintSetup);
  }
  dlg->SetText(caption);
  return dlg;
}

void PreviewOverList(TPrnTemplate* tmpl, TChildFrame* list) {
  if (tmpl && tmpl->Report) {
    tmpl->Report->PreviewStandalone = false;
    tmpl->Report->PreviewParentFrame = list;
  }
}
