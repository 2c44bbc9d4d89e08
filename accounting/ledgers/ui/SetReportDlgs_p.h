// What the dialogs of the set reports over periods share (the set date
// ledgers, the set brief ledgers and the set due-date status ledgers): the
// content, range and conditions pages and their exchange with the
// parameters of the report (the screen dialog) or of its print template
// (the print dialog). Each dialog has ts_Content, ContentFrame, ts_Range,
// RangeFrame, ts_Filter and FilterFrame; each content frame Build, Load,
// Check and Save.
#pragma once

#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "ui/framework/FilterCDSFrame.h"

namespace setreportdlgs {

inline TDataSetDef* transList() {
  if (!TransListBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: the voucher-line list's definitions are not created"));
  return TransListBaseDD_DM->dsd_TransList;
}

// The parameters of the report (or the template) that runs the dialog.
template <class Owner, class Params>
Params& paramsOf(TComponent* owner, Params& (Owner::*params)() const) {
  auto* o = dynamic_cast<Owner*>(owner);
  if (!o)
    throw Exception(QStringLiteral("Sys Error: a set report's dialog is not run by its report"));
  return (o->*params)();
}

template <class Content, class Range, class Dlg>
void buildPages(Dlg* d, TPageControl* pc, bool detail, bool print) {
  using namespace transmdreps;
  d->ts_Content = sheet(d, pc, "ts_Content", "محتوي");
  d->ContentFrame = embed<Content>(d, d->ts_Content, "ContentFrame");
  d->ContentFrame->Build(detail, print);
  d->ts_Range = sheet(d, pc, "ts_Range", "محدوده");
  d->RangeFrame = embed<Range>(d, d->ts_Range, "RangeFrame");
  d->ts_Filter = sheet(d, pc, "ts_Filter", "شرايط");
  d->FilterFrame = embed<TFilterCDSFrame>(d, d->ts_Filter, "FilterFrame");
}

// The screen dialog's pages under its caption.
template <class Content, class Range, class Dlg>
void buildReportDlg(Dlg* d, const char* caption, bool detail) {
  using namespace transmdreps;
  d->SetText(QString::fromUtf8(caption));
  d->SetClientWidth(kWidth + 20);
  d->SetClientHeight(kHeight + 110);
  d->PageCtrl = PlaceControl<TPageControl>(d, d, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  buildPages<Content, Range>(d, d->PageCtrl, detail, false);
  d->PageCtrl->SetActivePage(d->ts_Content);
}

// The print dialog's pages before its print setup.
template <class Content, class Range, class Dlg>
void buildPrnDlg(Dlg* d, const char* caption, bool detail) {
  d->SetText(QString::fromUtf8(caption));
  buildPages<Content, Range>(d, d->PageCtrl, detail, true);
  if (d->ts_PrintSetup)
    d->ts_PrintSetup->SetPageIndex(d->PageCtrl->PageCount() - 1);
  d->PageCtrl->SetActivePage(d->ts_Content);
}

// fixedForm: the form is chosen already (the screen's loaded form, a print).
template <class Dlg, class Params>
void load(Dlg* d, Params& p, bool fixedForm, bool print) {
  d->FilterFrame->LoadFilterDef(transList(), p.DetFilter(), print);
  d->ContentFrame->Load(p, fixedForm);
  d->RangeFrame->LoadRange(p.ArtParams());
}

template <class Dlg>
void check(Dlg* d) {
  d->ContentFrame->Check();
  d->RangeFrame->ValidateRange();
}

template <class Dlg, class Params>
void save(Dlg* d, Params& p, bool fixedForm) {
  d->ContentFrame->Save(p, fixedForm);
  d->RangeFrame->SaveRange(p.ArtParams());
}

// The print template of the dialog's run, with its parameters and dataset.
template <class Tmpl>
Tmpl* templateOf(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<Tmpl*>(tpl);
  return t && t->Params && t->DynCDS ? t : nullptr;
}

}  // namespace setreportdlgs
