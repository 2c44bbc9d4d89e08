// The dialogs of the analyses by receipt and payment instruments of an
// account and of a detail account (DocAnalysisReps.h): the report dialogs
// (the master, the instrument options, the voucher range, the conditions)
// and the print dialogs (a code range of masters with their page options,
// the conditions and the order of masters and rows). A bad entry raises its
// message and keeps the dialog open.
#pragma once

#include "platform/rtl/DateTime.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <functional>

class TBal4RangeFrame;
class TCheckBox;
class TComboBox;
class TDocAnalysisContentFrame;
class TDocAnalysisParams;
class TFilterCDSFrame;
class TLabel;
class TMstParamsFrame;
class TMstPrnParamsFrame;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;
class TTransDocAnalysisParams;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SNoDueStateShown[] =
    "با توجه به نحوه علامتگذاري گزينههاي وضعيت ظهور انواع سررسيد و محدوده تاريخ سررسيد، عملا هيچيك از انواع "
    "سررسيد در گزارش ظاهر نخواهند شد. وضعيت ظهور يا محدوده تاريخ سررسيد را تغيير دهيد.";

// Raises SNoDueStateShown when the hide boxes and the range leave no due
// state: no due date, before the range (only with a start), within it,
// after it (only with an end).
void CheckShownDueStates(bool hideNoDues, bool hideOldDues, bool hideDues, bool hideWillDues, TDateTime stDate,
                         TDateTime endDate);

// ---- the grouped reports ----

// The due range and the five boxes of the lines.
struct TTransDocOptions {
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TCheckBox *cb_IncludeWaitDays = nullptr, *cb_HideNoDocs = nullptr, *cb_HideNoDues = nullptr,
            *cb_HideOldDues = nullptr, *cb_HideDues = nullptr, *cb_HideWillDues = nullptr;
  void Build(TComponent* owner, TWinControl* parent, int top);
  void Load(const TTransDocAnalysisParams& p);
  // The range's order, then the due states shown.
  void Check() const;
  void Save(TTransDocAnalysisParams& p) const;
};

class TTransDocContentFrame : public TFrame {
  VIVUR_CLASS(TTransDocContentFrame)
 public:
  explicit TTransDocContentFrame(TComponent* owner) : TFrame(owner) {}

  TMstParamsFrame* MstFrame = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TTransDocOptions Options;
  TCheckBox*& cb_HideNoDocs = Options.cb_HideNoDocs;
  TLabel* lbl_InternalMsg = nullptr;

  // A drill-down's parameters (one instrument, or the lines without one)
  // keep their instrument choice: the box is disabled and the title shown.
  void ParamsToControls(TTransDocAnalysisParams& p, bool formFixed);
  void CheckParams();
  void ControlsToParams(TTransDocAnalysisParams& p, bool formFixed) const;

 protected:
  template <class Mst>
  void build();
  // The controls below the master, whose frame `makeMaster` places on the
  // page and whose height it answers.
  void buildBelow(const std::function<int()>& makeMaster);
  // The master's part; by default MstFrame's.
  virtual void loadMaster(TTransDocAnalysisParams& p);
  virtual void checkMaster();
  virtual void saveMaster(TTransDocAnalysisParams& p) const;
};

class TAccTransDocContentFrame : public TTransDocContentFrame {
  VIVUR_CLASS(TAccTransDocContentFrame)
 public:
  explicit TAccTransDocContentFrame(TComponent* owner) : TTransDocContentFrame(owner) {}
  void AfterConstruction() override;
};

class TDetTransDocContentFrame : public TTransDocContentFrame {
  VIVUR_CLASS(TDetTransDocContentFrame)
 public:
  explicit TDetTransDocContentFrame(TComponent* owner) : TTransDocContentFrame(owner) {}
  void AfterConstruction() override;
};

class TTransDocDlg : public TReportDlg {
  VIVUR_CLASS(TTransDocDlg)
 public:
  explicit TTransDocDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TTransDocContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* ArtRangeFrame = nullptr;
  TFilterCDSFrame* ArtFilterFrame = nullptr;
  TSortOrderFrame* ArtsSortOrderFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;

 protected:
  template <class Content, class Range>
  void build();
  // The pages; `makeContent` and `makeRange` fill the first two.
  void buildPages(const std::function<TTransDocContentFrame*(TTabSheet*)>& makeContent,
                  const std::function<TBal4RangeFrame*(TTabSheet*)>& makeRange);
};

class TAccTransDocDlg : public TTransDocDlg {
  VIVUR_CLASS(TAccTransDocDlg)
 public:
  explicit TAccTransDocDlg(TComponent* owner) : TTransDocDlg(owner) {}
  void AfterConstruction() override;
};

class TDetTransDocDlg : public TTransDocDlg {
  VIVUR_CLASS(TDetTransDocDlg)
 public:
  explicit TDetTransDocDlg(TComponent* owner) : TTransDocDlg(owner) {}
  void AfterConstruction() override;
};

class TTransDocPrnContentFrame : public TFrame {
  VIVUR_CLASS(TTransDocPrnContentFrame)
 public:
  explicit TTransDocPrnContentFrame(TComponent* owner) : TFrame(owner) {}

  TMstPrnParamsFrame* MstFrame = nullptr;
  TTransDocOptions Options;
  TLabel* lbl_CreLineIndent = nullptr;
  TZfdNumEdit* edt_CreLineIndent = nullptr;

  void ParamsToControls(TTransDocAnalysisParams& p);
  void CheckParams() const;
  void ControlsToParams(TTransDocAnalysisParams& p) const;
  // The screen's own report or a spreadsheet: no page options, no indent.
  void FixPageOptions();

 protected:
  template <class Mst>
  void build();
};

class TAccTransDocPrnContentFrame : public TTransDocPrnContentFrame {
  VIVUR_CLASS(TAccTransDocPrnContentFrame)
 public:
  explicit TAccTransDocPrnContentFrame(TComponent* owner) : TTransDocPrnContentFrame(owner) {}
  void AfterConstruction() override;
};

class TDetTransDocPrnContentFrame : public TTransDocPrnContentFrame {
  VIVUR_CLASS(TDetTransDocPrnContentFrame)
 public:
  explicit TDetTransDocPrnContentFrame(TComponent* owner) : TTransDocPrnContentFrame(owner) {}
  void AfterConstruction() override;
};

// The names of a print dialog's master pages: their caption, the sheets and
// frames of the masters' conditions and order and the lines' order frame;
// LinesFilterFirst puts the lines' conditions before the masters'.
struct TDocPrnMasterPages {
  const char* Caption = nullptr;
  const char *FilterSheet = nullptr, *FilterFrame = nullptr;
  const char *SortSheet = nullptr, *SortFrame = nullptr;
  const char* ArtsSortFrame = "ArtsSortFrame";
  bool LinesFilterFirst = false;
};

// The print pages every dialog here shares: conditions and order of the
// masters and of the rows.
class TDocAnalysisPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TDocAnalysisPrnDlg)
 public:
  explicit TDocAnalysisPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TPageControl *pc_Filter = nullptr, *pc_Sort = nullptr;
  TBal4RangeFrame* ArtRangeFrame = nullptr;
  TFilterCDSFrame *MstFilterFrame = nullptr, *ArtsFilterFrame = nullptr, *DocsFilterFrame = nullptr;
  TSortOrderFrame *MstSortFrame = nullptr, *ArtsSortFrame = nullptr;

 protected:
  // The content page (its frame made by the caller), the range page, the
  // conditions of the masters and of the lines (and, for the totals, of the
  // instrument rows), the masters' order (and the lines').
  template <class Range>
  void buildPages(bool accounts, bool totals);
  // The same for any masters; `makeRange` fills the range page.
  void buildPages(const TDocPrnMasterPages& names, bool totals,
                  const std::function<TBal4RangeFrame*(TTabSheet*)>& makeRange);
  void placeSetupLast();
};

class TTransDocPrnDlg : public TDocAnalysisPrnDlg {
  VIVUR_CLASS(TTransDocPrnDlg)
 public:
  explicit TTransDocPrnDlg(TComponent* owner) : TDocAnalysisPrnDlg(owner) {}
  TTransDocPrnContentFrame* ContentFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  template <class Content, class Range>
  void build(bool accounts);
  // The content page's part; by default ContentFrame's. fixPages: the
  // screen's own report or a spreadsheet.
  virtual void loadContent(TTransDocAnalysisParams& p, bool fixPages);
  virtual void checkContent() const;
  virtual void saveContent(TTransDocAnalysisParams& p) const;
};

class TAccTransDocPrnDlg : public TTransDocPrnDlg {
  VIVUR_CLASS(TAccTransDocPrnDlg)
 public:
  explicit TAccTransDocPrnDlg(TComponent* owner) : TTransDocPrnDlg(owner) {}
  void AfterConstruction() override;
};

class TDetTransDocPrnDlg : public TTransDocPrnDlg {
  VIVUR_CLASS(TDetTransDocPrnDlg)
 public:
  explicit TDetTransDocPrnDlg(TComponent* owner) : TTransDocPrnDlg(owner) {}
  void AfterConstruction() override;
};

// ---- the totals ----

class TDocDlg : public TReportDlg {
  VIVUR_CLASS(TDocDlg)
 public:
  explicit TDocDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl *PageCtrl = nullptr, *pc_Filter = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_ArtsFilter = nullptr,
            *ts_DocsFilter = nullptr;
  TMstParamsFrame* MstFrame = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TDocAnalysisContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* ArtRangeFrame = nullptr;
  TFilterCDSFrame *ArtsFilterFrame = nullptr, *DocsFilterFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;

 protected:
  template <class Mst, class Range>
  void build();
  // The pages around the master frame `makeMaster` places on the content
  // page (of that height); `makeRange` fills the range page.
  void buildPages(const std::function<TWinControl*(TTabSheet*)>& makeMaster, int masterHeight,
                  const std::function<TBal4RangeFrame*(TTabSheet*)>& makeRange);
  // The master's part; by default MstFrame's.
  virtual void loadMaster(TDocAnalysisParams& p);
  virtual void checkMaster();
  virtual void saveMaster(TDocAnalysisParams& p);
};

class TAccDocDlg : public TDocDlg {
  VIVUR_CLASS(TAccDocDlg)
 public:
  explicit TAccDocDlg(TComponent* owner) : TDocDlg(owner) {}
  void AfterConstruction() override;
};

class TDetDocDlg : public TDocDlg {
  VIVUR_CLASS(TDetDocDlg)
 public:
  explicit TDetDocDlg(TComponent* owner) : TDocDlg(owner) {}
  void AfterConstruction() override;
};

class TDocPrnDlg : public TDocAnalysisPrnDlg {
  VIVUR_CLASS(TDocPrnDlg)
 public:
  explicit TDocPrnDlg(TComponent* owner) : TDocAnalysisPrnDlg(owner) {}
  TMstPrnParamsFrame* MstFrame = nullptr;
  TDocAnalysisContentFrame* ContentFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  template <class Mst, class Range>
  void build(bool accounts);
  // The content page: the master frame `makeMaster` places (of that
  // height) over the instrument options.
  void buildContent(const std::function<TWinControl*(TTabSheet*)>& makeMaster, int masterHeight);
  // The masters' part; by default MstFrame's. fixPages: a spreadsheet.
  virtual void loadMaster(TDocAnalysisParams& p, bool fixPages);
  virtual void checkMaster();
  virtual void saveMaster(TDocAnalysisParams& p);
};

class TAccDocPrnDlg : public TDocPrnDlg {
  VIVUR_CLASS(TAccDocPrnDlg)
 public:
  explicit TAccDocPrnDlg(TComponent* owner) : TDocPrnDlg(owner) {}
  void AfterConstruction() override;
};

class TDetDocPrnDlg : public TDocPrnDlg {
  VIVUR_CLASS(TDetDocPrnDlg)
 public:
  explicit TDetDocPrnDlg(TComponent* owner) : TDocPrnDlg(owner) {}
  void AfterConstruction() override;
};
