// The person frames of the payroll dialogs: a personnel-number range with a
// name search (TWFixParamsFrame), one person of a month (TWMstFixParamsFrame,
// the typed number resolved with its questions) and the back-pay runs with
// their voucher states (TWBP_Fix_ParamsFrame). Each number has a button
// that opens the person chooser.
//
//   frame->SetParams(params);
//   frame->Validate();        // raises, or aborts silently after a question
//   frame->GetParams(params);
#pragma once

#include "payroll/screens/ui/WMonthFrame.h"
#include "platform/ui/Forms.h"

#include <cstdint>

class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TWBP_Fix_Params;
class TWFixParams;
class TWMstFixParams;
class TZfdCheckListBox;

inline constexpr char SWBadFixNumRange[] = "شماره پرسنلي شروع بايد کوچکتر يا مساوي شماره پرسنلي خاتمه باشد.";
inline constexpr char SWFixNumMissing[] = "شماره پرسنلي تعيين نشده است.";

// A personnel number as typed: digits only, empty is 0.
int64_t WFixNumOf(const TEdit* edit);
void SetWFixNum(TEdit* edit, int64_t num);

class TWFixParamsFrame : public TFrame {
  VIVUR_CLASS(TWFixParamsFrame)
 public:
  explicit TWFixParamsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_StPNum = nullptr, *lbl_EndPNum = nullptr, *lbl_NameSrch = nullptr;
  TEdit *edt_StPNum = nullptr, *edt_EndPNum = nullptr, *edt_NameSrch = nullptr;
  TButton *btn_StPNum = nullptr, *btn_EndPNum = nullptr;
  TCheckBox* cb_StartOnly = nullptr;

  void Validate() const;
  void GetParams(TWFixParams& params) const;
  void SetParams(const TWFixParams& params);

  void btn_PNumClick(TObject* Sender);
};

class TWMstFixParamsFrame : public TFrame, public IWMonthFollower {
  VIVUR_CLASS(TWMstFixParamsFrame)
 public:
  explicit TWMstFixParamsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_PNum = nullptr;
  TEdit* edt_PNum = nullptr;
  TButton* btn_PNum = nullptr;

  // Told by the dialog's month frame.
  void SetMonth(int month) override { month_ = month; }
  int Month() const { return month_; }
  int FixKey() const { return fixKey_; }

  void Validate();
  void GetParams(TWMstFixParams& params) const;
  void SetParams(TWMstFixParams& params);

  void btn_PNumClick(TObject* Sender);

 private:
  TWMstFixParams* params_ = nullptr;
  int month_ = 0;
  int fixKey_ = 0;
};

class TWBP_Fix_ParamsFrame : public TFrame {
  VIVUR_CLASS(TWBP_Fix_ParamsFrame)
 public:
  explicit TWBP_Fix_ParamsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_Note = nullptr;
  TButton* btn_BPLogs = nullptr;
  TZfdCheckListBox* clb_HasArtCtrl = nullptr;

  int FromMonth = 0, ToMonth = 0;
  QString BPLogKeys = QStringLiteral("-1");

  void Validate() const;
  void GetParams(TWBP_Fix_Params& params) const;
  void SetParams(const TWBP_Fix_Params& params);

  void btn_BPLogsClick(TObject* Sender);
};
