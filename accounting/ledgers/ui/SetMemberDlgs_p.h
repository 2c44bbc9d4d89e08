// What the dialogs of the reports over the members of a set share (the set
// balances and the set analyses): the content, range, conditions and order
// pages and their exchange with the parameters of the report (the screen
// dialog) or of its print template (the print dialog). Each dialog has the
// members of the set reports' dialogs (SetReportDlgs_p.h) and ts_Sort with
// SortFrame over the lines definition.
#pragma once

#include "accounting/ledgers/ui/SetReportDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

namespace setmemberdlgs {

// The order page after the set reports' pages.
template <class Dlg>
void addSortPage(Dlg* d) {
  d->ts_Sort = transmdreps::sheet(d, d->PageCtrl, "ts_Sort", "ترتيب");
  d->SortFrame = transmdreps::embed<TSortOrderFrame>(d, d->ts_Sort, "SortFrame");
}

// The screen dialog's pages under its caption.
template <class Content, class Range, class Dlg>
void buildReportDlg(Dlg* d, const char* caption, bool detail) {
  setreportdlgs::buildReportDlg<Content, Range>(d, caption, detail);
  addSortPage(d);
}

// The print dialog's pages before its print setup.
template <class Content, class Range, class Dlg>
void buildPrnDlg(Dlg* d, const char* caption, bool detail) {
  setreportdlgs::buildPrnDlg<Content, Range>(d, caption, detail);
  addSortPage(d);
  if (d->ts_PrintSetup)
    d->ts_PrintSetup->SetPageIndex(d->PageCtrl->PageCount() - 1);
}

// The screen dialog from the report's parameters and back.
template <class Dlg, class Params>
void loadReport(Dlg* d, Params& p, bool reportCreated) {
  d->FilterFrame->LoadFilterDef(setreportdlgs::transList(), p.DetFilter(), false);
  d->SortFrame->LoadFields(p.DetSort(), p.DetailDSD, true, false);
  d->ContentFrame->Load(p, reportCreated);
  d->RangeFrame->LoadRange(p.ArtParams());
}

template <class Dlg, class Params>
void saveReport(Dlg* d, Params& p, bool reportCreated) {
  p.DetSort()->SetSortList(d->SortFrame->GetSortList(), p.DetailDSD);
  d->ContentFrame->Save(p, reportCreated);
  d->RangeFrame->SaveRange(p.ArtParams());
}

// The print dialog from the template's parameters and back; the template's
// definitions are rebuilt after.
template <class Dlg, class Tmpl>
void loadPrint(Dlg* d, Tmpl* t) {
  auto& p = t->SetParams();
  d->ContentFrame->Load(p, true);
  d->RangeFrame->LoadRange(p.ArtParams());
  d->FilterFrame->LoadFilterDef(setreportdlgs::transList(), p.DetFilter(), true);
  d->SortFrame->LoadFields(p.DetSort(), t->DynCDS->GetDataSetDef(t->LinesDataSetDef), true, true);
}

template <class Dlg, class Tmpl>
void savePrint(Dlg* d, Tmpl* t) {
  auto& p = t->SetParams();
  d->ContentFrame->Save(p, true);
  d->RangeFrame->SaveRange(p.ArtParams());
  p.DetSort()->SetSortList(d->SortFrame->GetSortList(), t->DynCDS->GetDataSetDef(t->LinesDataSetDef));
  t->PrepareQuery();
}

}  // namespace setmemberdlgs
