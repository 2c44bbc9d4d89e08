// The dialogs of adding many accounts or details at once: the conditions
// page (a content frame) and the user's free conditions, on a parameter
// object the set editor keeps, so that the dialog reopens with the last
// choices. OK checks the entries; a bad one keeps the dialog open.
//
//   TAccSetMultiAddParams params;
//   if (ShowAccSetMultiAddDlg(params)) rows = OpenSetMultiAddQuery(params.BuildSQL());
#pragma once

#include "accounting/accounts/ui/DetListDlg.h"
#include "platform/ui/Forms.h"

#include <memory>

class TAccSetMultiAddParams;
class TBitBtn;
class TDetSetMultiAddParams;

inline constexpr char SBadSetMultiAddLevel[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SBadSetMultiAddCodes[] = "\"کد حساب\" شروع بايد کوچکتر از \"کد حساب\" خاتمه باشد.";

class TAccSetMultiAddFrame : public TFrame {
  VIVUR_CLASS(TAccSetMultiAddFrame)
 public:
  explicit TAccSetMultiAddFrame(TComponent* owner);
  ~TAccSetMultiAddFrame() override;
  void AfterConstruction() override;

  TComboBox* cb_AccMode = nullptr;
  TLabel* lbl_AccLevel = nullptr;
  TZfdNumEdit* edt_AccLevel = nullptr;
  TCheckBox* cb_AccIPL = nullptr;
  TZfdCodeEdit *edt_AccStCode = nullptr, *edt_AccEndCode = nullptr, *edt_AccCodePat = nullptr;
  TEdit* edt_SrchStr = nullptr;
  std::unique_ptr<TListDeptBox> Dept;
  TCheckBox* cb_HideBlockedAccs = nullptr;
  TComboBox* cb_Order = nullptr;

  void LoadParams(const TAccSetMultiAddParams& p);
  void Validate();
  void SaveParams(TAccSetMultiAddParams& p);
  void cb_AccModeChange();
};

class TDetSetMultiAddFrame : public TDLDetParamsFrame {
  VIVUR_CLASS(TDetSetMultiAddFrame)
 public:
  explicit TDetSetMultiAddFrame(TComponent* owner) : TDLDetParamsFrame(owner) {}
  void AfterConstruction() override;

  TComboBox* cb_Order = nullptr;

  void LoadParams(const TDetListParams& p) override;
  void SaveParams(TDetListParams& p) override;
};

// The two pages and the buttons; the content frame by side.
class TSetMultiAddDlg : public TForm {
  VIVUR_CLASS(TSetMultiAddDlg)
 public:
  explicit TSetMultiAddDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  virtual void Validate() = 0;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

class TAccSetMultiAddDlg : public TSetMultiAddDlg {
  VIVUR_CLASS(TAccSetMultiAddDlg)
 public:
  explicit TAccSetMultiAddDlg(TComponent* owner) : TSetMultiAddDlg(owner) {}
  void AfterConstruction() override;
  TAccSetMultiAddFrame* ContentFrame = nullptr;
  void Validate() override { ContentFrame->Validate(); }
};

class TDetSetMultiAddDlg : public TSetMultiAddDlg {
  VIVUR_CLASS(TDetSetMultiAddDlg)
 public:
  explicit TDetSetMultiAddDlg(TComponent* owner) : TSetMultiAddDlg(owner) {}
  void AfterConstruction() override;
  TDetSetMultiAddFrame* ContentFrame = nullptr;
  void Validate() override { ContentFrame->ValidateParams(); }
};

// Shows the dialog on the object; true on OK with the choices stored.
bool ShowAccSetMultiAddDlg(TAccSetMultiAddParams& params);
bool ShowDetSetMultiAddDlg(TDetSetMultiAddParams& params);
