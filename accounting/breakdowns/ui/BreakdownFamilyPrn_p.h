// The members of a family's print dialog (BreakdownPrn.h), for the
// family's source alone, which instantiates the dialog once:
//
//   template class TBreakdownFamilyPrnDlg<TDetAccPrnContentFrame, TDBal4RangeFrame, TDetAccParams>;
#pragma once

#include "accounting/breakdowns/ui/BreakdownPrn.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"

template <class Content, class Range, class Choices>
void TBreakdownFamilyPrnDlg<Content, Range, Choices>::AfterConstruction() {
  TBreakdownPrnDlg::AfterConstruction();
  // The call order matters: beginPages makes the content and range sheets that the two embedded
  // frames need as parents, and endPages keeps both frames and adds the remaining tabs. The title
  // is picked by grouped_: index 0 for totals, 1 for grouped.
  beginPages(family_.PrnTitle[grouped_], family_.ContentCaption);
  ContentFrame = transmdreps::embed<Content>(this, ts_Content, "ContentFrame");
  RangeFrame = transmdreps::embed<Range>(this, ts_Range, "RangeFrame");
  endPages(ContentFrame, RangeFrame, grouped_, family_.ItemsAreAccounts, family_.MstCaption);
}

template <class Content, class Range, class Choices>
void TBreakdownFamilyPrnDlg<Content, Range, Choices>::contentToParams(TBreakdownParams& p) {
  // The cast to a reference throws std::bad_cast when the params belong to another family, so
  // nothing is written through a wrong type.
  ContentFrame->ControlsToParams(p.Mst, dynamic_cast<Choices&>(p).Lvl);
}

template <class Content, class Range, class Choices>
void TBreakdownFamilyPrnDlg<Content, Range, Choices>::paramsToContent(TBreakdownParams& p) {
  ContentFrame->ParamsToControls(p.Mst, dynamic_cast<Choices&>(p).Lvl);
}

template <class Content, class Range, class Choices>
void TBreakdownFamilyPrnDlg<Content, Range, Choices>::checkContent() {
  ContentFrame->CheckParams();
}
