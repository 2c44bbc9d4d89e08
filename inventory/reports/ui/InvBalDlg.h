// The dialog of the inventory balance report: the rows of the kind (a
// goods code range or level, a goods set, a centre range or level, a batch
// range) with the balance controls on the content page, the sheets with
// the history start, the lines, the three condition pages and the order.
// A bad entry raises its message and keeps the dialog open.
#pragma once

#include "inventory/documents/ui/InvArtParamsFrames.h"
#include "ui/framework/ReportDlg.h"

class TButton;
class TCheckBox;
class TComboBox;
class TFilterCDSFrame;
class TInvBalCDSFrame;
class TInvBalParams;
class TInvTransParamsFrame;
class TLabel;
class TPageControl;
class TPanel;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SInvBalMatCodeRange[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";
inline constexpr char SInvBalLevelRange[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SInvBalNoSet[] = "مجموعه کالا انتخاب نشده است.";
inline constexpr char SInvBalSetGone[] = "مجموعه كالا يافت نشد (احتمالا توسط كاربر ديگري حذف شده است).";
inline constexpr char SInvBalBatchRange[] = "كد بچ شروع بايد كوچكتر يا مساوي كد بچ خاتمه باشد.";
inline constexpr char SInvBalICCodeRange[] = "\"کد مرکز\" شروع بايد کوچکتر يا مساوي \"کد مرکز\" خاتمه باشد.";
inline constexpr char SInvBalNoForm[] = "فرم گزارش انتخاب نشده است.";

// The rows and the balance controls of one kind.
class TInvBalContentFrame : public TFrame {
  VIVUR_CLASS(TInvBalContentFrame)
 public:
  explicit TInvBalContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TPanel *pnl_Mat = nullptr, *pnl_MatSet = nullptr, *pnl_Center = nullptr, *pnl_Batch = nullptr, *pnl_Common = nullptr;
  TZfdCodeEdit *edt_MatStCode = nullptr, *edt_MatEndCode = nullptr, *edt_MatCodePat = nullptr;
  TComboBox* cb_MatMode = nullptr;
  TLabel* lbl_MatLevel = nullptr;
  TZfdNumEdit* edt_MatLevel = nullptr;
  TCheckBox* cb_MatIPL = nullptr;
  TComboBox* cb_Set = nullptr;
  TButton* btn_Set = nullptr;
  TCheckBox* cb_LeftJoin = nullptr;
  TComboBox* cb_ICMode = nullptr;
  TLabel* lbl_ICLevel = nullptr;
  TZfdNumEdit* edt_ICLevel = nullptr;
  TCheckBox* cb_ICIPL = nullptr;
  TZfdCodeEdit *edt_ICStCode = nullptr, *edt_ICEndCode = nullptr, *edt_ICCodePat = nullptr;
  TZfdCodeEdit *edt_BatchStCode = nullptr, *edt_BatchEndCode = nullptr;
  TCheckBox *cb_GroupByUnit = nullptr, *cb_HideNoRemains = nullptr;
  TLabel *lbl_ActivityCtrl = nullptr, *lbl_CritCtrl = nullptr;
  TComboBox *cb_ActivityCtrl = nullptr, *cb_CritCtrl = nullptr;
  TCheckBox *cb_IncludePreTranses = nullptr, *cb_ReservedOnly = nullptr;

  // Shows the panel of the kind.
  void SetKind(int kind);
  void Load(const TInvBalParams& p);
  void Save(TInvBalParams& p) const;
  void Validate();
  void UpdateControls();
  void btn_SetClick(TObject* Sender);

 private:
  int kind_ = 0;
};

// The sheets' parameters of the balance: the period's controls name the
// period, the history start begins the lines read.
class TInvBalArtParamsFrame : public TInvArtParamsFrame {
  VIVUR_CLASS(TInvBalArtParamsFrame)
 public:
  explicit TInvBalArtParamsFrame(TComponent* owner) : TInvArtParamsFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_HistoryStDate = nullptr;
  TZfdDateEdit* edt_HistoryStDate = nullptr;

  // The special processing of the period start stays open whatever year.
  void cb_FYsChange(TObject* Sender) override;
  void SaveToParams(TVivURParams& params) override;
  void LoadFromParams(TVivURParams& params) override;
};

class TInvBalDlg : public TReportDlg {
  VIVUR_CLASS(TInvBalDlg)
 public:
  explicit TInvBalDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_InvArts = nullptr, *ts_InvTranses = nullptr, *ts_BalFilter = nullptr,
            *ts_TransFilter = nullptr, *ts_AggFilter = nullptr, *ts_Sort = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TInvBalContentFrame* ContentFrame = nullptr;
  TInvBalArtParamsFrame* ArtFrame = nullptr;
  TInvTransParamsFrame* TransFrame = nullptr;
  TFilterCDSFrame *BalFilterFrame = nullptr, *TransFilterFrame = nullptr, *AggFilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};
