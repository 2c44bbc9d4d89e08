// The pages of the date ledgers' print dialogs, shared by the due-date
// ledgers' print dialogs, which differ only in the choices of the content
// page.
#pragma once

#include "accounting/ledgers/ui/DateLedgerMDRepDlg.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortOrderFrame.h"

// Adds the tabs in the order they appear, each holding one embedded frame, with a nested page
// control that keeps the masters' conditions apart from those of the lines. The accounts flag
// picks the captions and the Acc or Det names of the masters' filter and sort frames. The content
// frame comes back with its concrete type, so the caller can reach members that the Content
// pointer's type lacks. KindControls is not set here.
template <class ContentFrame, class Range>
ContentFrame* TDateLedgerMDRepPrnDlg::build(const char* caption, bool accounts, const char* rangeName) {
  using namespace transmdreps;
  SetCaption(u(caption));
  const char* masters = accounts ? "حسابها" : "تفصيليها";
  ts_Content = sheet(this, PageCtrl, "ts_Content", masters);
  auto* content = embed<ContentFrame>(this, ts_Content, "ContentFrame");
  Content = content;
  ts_Range = sheet(this, PageCtrl, "ts_Range", "اسناد");
  RangeFrame = embed<Range>(this, ts_Range, rangeName);
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  pc_Filter = embed<TPageControl>(this, ts_Filter, "pc_Filter");
  ts_MstFilter = sheet(this, pc_Filter, "ts_MstFilter", masters);
  MstFilterFrame = embed<TFilterCDSFrame>(this, ts_MstFilter, accounts ? "AccFilterFrame" : "DetFilterFrame");
  ts_ArtFilter = sheet(this, pc_Filter, "ts_ArtFilter", "اسناد");
  ArtFilterFrame = embed<TFilterCDSFrame>(this, ts_ArtFilter, "ArtFilterFrame");
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", accounts ? "ترتيب حسابها" : "ترتيب تفصيليها");
  SortFrame = embed<TSortOrderFrame>(this, ts_Sort, accounts ? "AccSortFrame" : "DetSortFrame");
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  // Both page controls open on their first sheet, whatever page was active while the sheets were
  // being added.
  pc_Filter->SetActivePage(ts_MstFilter);
  PageCtrl->SetActivePage(ts_Content);
  return content;
}
