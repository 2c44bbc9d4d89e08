// The pages the inventory balance's report dialog and print dialog share:
// the content (rows of the kind and balance controls), the sheets, the
// lines, the three condition pages and the order, each dialog holding
// them under the same names. The print dialog loads the conditions and
// the order in print mode and has no form choice of its own.
#pragma once

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/documents/ui/InvTransParamsFrames.h"
#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "inventory/reports/ui/InvBalDlg.h"
#include "platform/ui/ComCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

inline constexpr int InvBalDlgWidth = 620, InvBalDlgContentHeight = 330;

// The pages into `pc`, the content frame at `contentTop` of its page.
template <class Dlg>
void InvBalBuildPages(Dlg* d, TPageControl* pc, int contentTop) {
  d->ts_Content = AddPage(d, pc, "ts_Content", "محتوي");
  d->ContentFrame = PlaceControl<TInvBalContentFrame>(d, d->ts_Content, "ContentFrame", 0, contentTop, InvBalDlgWidth,
                                                      InvBalDlgContentHeight);
  d->ts_InvArts = AddPage(d, pc, "ts_InvArts", "برگهها");
  d->ArtFrame = FillPage<TInvBalArtParamsFrame>(d, d->ts_InvArts, "ArtFrame");
  d->ts_InvTranses = AddPage(d, pc, "ts_InvTranses", "رخدادها");
  d->TransFrame = FillPage<TInvTransParamsFrame>(d, d->ts_InvTranses, "TransFrame");
  d->ts_BalFilter = AddPage(d, pc, "ts_BalFilter", "شرايط كالاها");
  d->BalFilterFrame = FillPage<TFilterCDSFrame>(d, d->ts_BalFilter, "BalFilterFrame");
  d->ts_TransFilter = AddPage(d, pc, "ts_TransFilter", "شرايط رخدادها");
  d->TransFilterFrame = FillPage<TFilterCDSFrame>(d, d->ts_TransFilter, "TransFilterFrame");
  d->ts_AggFilter = AddPage(d, pc, "ts_AggFilter", "شرایط سرجمع");
  d->AggFilterFrame = FillPage<TFilterCDSFrame>(d, d->ts_AggFilter, "AggFilterFrame");
  d->ts_Sort = AddPage(d, pc, "ts_Sort", "ترتيب");
  d->SortFrame = FillPage<TSortOrderFrame>(d, d->ts_Sort, "SortFrame");
}

// The parameters into the pages; the dialog's caption is the report's.
template <class Dlg>
void InvBalLoadPages(Dlg& d, TInvBalRepParams& p, bool print) {
  TDataSetDef* main = p.DataDef ? p.DataDef->_DataSetDef() : nullptr;
  d.SetCaption(p.DataDef ? p.DataDef->Desc() : QString());
  static const char* const rows[] = {"شرايط كالاها", "", "شرايط مراكز", "شرايط بچها"};
  d.ts_BalFilter->SetCaption(QString::fromUtf8(rows[p.Kind >= 0 && p.Kind <= 3 ? p.Kind : 0]));
  d.ts_BalFilter->SetTabVisible(p.Kind != ibkMatSet);
  d.ContentFrame->SetKind(p.Kind);
  d.ContentFrame->Load(p.BalParams);
  d.ArtFrame->LoadFromParams(p.BalParams);
  d.TransFrame->LoadFromParams(p.BalParams);
  for (TFilterCDSFrame* c : {d.BalFilterFrame, d.TransFilterFrame, d.AggFilterFrame})
    c->SetFieldAccessKey(p.FormIndex);
  d.BalFilterFrame->LoadFilterDef(main, p.BalFilter, print);
  d.TransFilterFrame->LoadFilterDef(RequireInvCommonDD().dsd_InvTransesComplete, p.TransFilter, print);
  d.AggFilterFrame->LoadFilterDef(main, p.AggFilter, print);
  d.SortFrame->FieldAccessKey = p.FormIndex;
  d.SortFrame->LoadFields(p.SortDef, main, true, print);
}

// Raises the first bad entry's message.
template <class Dlg>
void InvBalCheckPages(Dlg& d) {
  d.ContentFrame->Validate();
  d.ArtFrame->ValidateInput();
  d.TransFrame->ValidateInput();
}

// The pages into the parameters (the conditions are edited in place).
template <class Dlg>
void InvBalSavePages(Dlg& d, TInvBalRepParams& p) {
  d.ContentFrame->Save(p.BalParams);
  d.ArtFrame->SaveToParams(p.BalParams);
  d.TransFrame->SaveToParams(p.BalParams);
  TDataSetDef* main = p.DataDef ? p.DataDef->_DataSetDef() : nullptr;
  p.SortDef->SetSortList(d.SortFrame->GetSortList(), main);
}
