// What the document lists of the inventory module share (the request,
// temporary-receipt and inventory sheet lists and the temporary-receipt
// line list): the keys of the marked rows in the list's row order, the
// list's Enter and Esc, the renumbering of the marked sheets and the
// renumber button that follows the marks.
//
//   QList<int> kinds;
//   QList<int> keys = InvListMarkedKeys(dbg_List, DynCDS.get(), "ipart_Key", "ipart_InvPreArtKindKey", &kinds);
//   if (key != 0 && onlyShift(shift, -1) && InvListFrameKey(this, key)) key = 0;
//   InvListFollowMarks(this, btn_Renumber, [] { return fullUse(); });
//   if (InvListRenumberMarked(this, {538, InvRenumInvArts, InvArtsRenumReqNo, "iart_Key", "iart_InvArtKindKey"},
//                             RenumSeries, RenumNum)) RefreshData(false);
#pragma once

#include "ui/framework/ZpdPrintDlg.h"

#include <QList>

#include <functional>

class TDataSet;
class TDataSetDef;
class TFilterCDSFrame;
class TFilterDef;
class TListDlgBase;
class TPickListCDSFrame;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TToolButton;
class TZfdDBGrid;

// The key column of every marked row, in the dataset's order; with
// `kinds`, the second column of the same rows. The current row and the
// controls are given back as they were.
QList<int> InvListMarkedKeys(TZfdDBGrid* grid, TDataSet* ds, const char* keyName, const char* kindName = nullptr,
                             QList<int>* kinds = nullptr);
// Enter clicks the picker's choose button, else the view button; Esc
// closes the list (a picker cancels) unless rows are marked. True when the
// key was taken.
bool InvListFrameKey(TPickListCDSFrame* f, unsigned short key);

// How a list renumbers its marked sheets.
struct TInvListRenumbering {
  int Facility;         // the right to renumber
  int Family;           // the dialog's captions (InvRenumInvArts ...)
  int RequestNo;        // the server's request
  const char* KeyName;  // the sheet's key column
  // The sheet kind's column when only sheets of one kind may go together.
  const char* KindName = nullptr;
};
// The marked sheets (at most 1000, of one kind when the list has kinds)
// renumbered from the series and first number the dialog asks, the last
// ones offered and kept; true when the server renumbered them (the caller
// reads the list again). Nothing marked: nothing asked, false.
bool InvListRenumberMarked(TPickListCDSFrame* f, const TInvListRenumbering& how, int& series, int& num);
// The button enabled while rows are marked and `allowed` holds, from now
// on as the marks change.
void InvListFollowMarks(TPickListCDSFrame* f, TToolButton* button, std::function<bool()> allowed);

// A list dialog's conditions and order pages after the content page its
// family filled; the content page shown.
void InvListDlgAddFilterAndSort(TListDlgBase* dlg);

// The lists' print dialogs: the content pages each family fills (its
// range, for lines their content too), then the conditions and the order
// over the template's parameters, the print setup last.
class TInvListPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvListPrnDlg)
 public:
  explicit TInvListPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

 protected:
  // The content page, for the family's frames.
  TTabSheet* AddContentPage(const char* caption);
  // After the family's pages: conditions, order, the setup last, the
  // content shown.
  void AddFilterAndOrderPages();
  // The template's conditions and order into their pages.
  void LoadFilterAndOrder(TDataSetDef* dsd, TFilterDef* filter, TSortDef* sort);
};
