// The dialogs of the grouped multi-level balance: the report's (the form,
// the grouping levels and code ranges, the voucher range, the lines'
// conditions over the voucher-line list and the tag columns) and the
// print's (the same pages without the form, and the print setup). A bad
// entry raises its message and keeps the dialog open.
#pragma once

#include "accounting/balances/ui/BalPagesReport.h"

#include <functional>

class TBal4RangeFrame;
class TFilterCDSFrame;
class TMLBalContentFrame;
class TMLBalParams;
class TPageControl;
class TTabSheet;
class TWinControl;

inline constexpr char SMLBalNoForm[] = "فرم گزارش انتخاب نشده است.";

// The tag-column page ("برچسبها") is the breakdowns' (a module above this
// one): the program registers how to make it and exchange its two masks.
struct TMLBalTagsPage {
  std::function<TFrame*(TComponent* owner, TWinControl* parent)> Make;
  std::function<void(TFrame* page, int transMask, int accMask)> SetMasks;
  std::function<void(TFrame* page, int& transMask, int& accMask)> GetMasks;
};
void RegisterMLBalTagsPage(TMLBalTagsPage page);
// The registered page (every member empty without one).
const TMLBalTagsPage& MLBalTagsPage();

// The pages the balances over voucher lines end with: the lines'
// conditions ("شرايط") and, when registered, the tags ("برچسبها"); and the
// tags page's exchange with the two masks (nothing without the page).
void AddBalLinesPages(TComponent* owner, TPageControl* pc, TTabSheet*& ts_Filter, TFilterCDSFrame*& filterFrame,
                      TTabSheet*& ts_Tags, TFrame*& tagsFrame);
void LoadBalTags(TFrame* tagsFrame, int transMask, int accMask);
void SaveBalTags(TFrame* tagsFrame, int& transMask, int& accMask);

// The four pages both dialogs share (the tags page only when registered).
struct TMLBalPages {
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Tags = nullptr;
  TMLBalContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TFrame* TagsAggFrame = nullptr;

  // contentTop: where the content frame starts on its page.
  void Build(TComponent* owner, TPageControl* pc, int contentTop);
  void Load(TMLBalParams& p, bool print);
  void Check();
  void Save(TMLBalParams& p);
};

class TMLBalDlg : public TBalPagesDlg<TMLBalPages, TMLBalParams> {
  VIVUR_CLASS(TMLBalDlg)
 public:
  explicit TMLBalDlg(TComponent* owner);
};

class TMLBalPrnDlg : public TBalPagesPrnDlg<TMLBalPages, TMLBalParams> {
  VIVUR_CLASS(TMLBalPrnDlg)
 public:
  explicit TMLBalPrnDlg(TComponent* owner);
};
