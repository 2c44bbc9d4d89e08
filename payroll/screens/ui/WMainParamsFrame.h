// The main-salary choices of a payroll report dialog: which personnel rows
// the report keeps (all, calculated salaries, rows holding salary data),
// those without back pay only, the calculation runs of the month and the
// voucher states. It follows the dialog's month frame: a new month forgets
// the runs chosen for the old one.
//
//   frame->SetParams(params);          // before the month frame's Setup
//   ...
//   frame->Validate();                 // on OK
//   frame->GetParams(params);
#pragma once

#include "payroll/screens/ui/WMonthFrame.h"
#include "platform/ui/Forms.h"

#include <functional>

class TButton;
class TCheckBox;
class TComboBox;
class TImage;
class TLabel;
class TWMainParams;
class TZfdCheckListBox;

// The calculation-run chooser of a month range (the runs' list registers
// it): true when the user chose, keys then the chosen runs (empty: all).
using TWMainLogsChooser = std::function<bool(int fromMonth, int toMonth, QString& keys)>;
void SetWMainLogsChooser(TWMainLogsChooser chooser);

class TWMainParamsFrame : public TFrame, public IWMonthFollower {
  VIVUR_CLASS(TWMainParamsFrame)
 public:
  explicit TWMainParamsFrame(TComponent* owner);
  void AfterConstruction() override;

  TLabel* lbl_HasMainData = nullptr;
  TComboBox* cb_HasMainData = nullptr;
  TCheckBox* cb_HideBPedRecs = nullptr;
  TButton* btn_MainLogs = nullptr;
  TZfdCheckListBox* clb_HasArtCtrl = nullptr;
  TImage* img_Arrow = nullptr;

  QString MainLogKeys = QStringLiteral("AA");
  int Month = 0;

  void SetMonth(int month) override;
  void Validate();
  void GetParams(TWMainParams& params) const;
  void SetParams(const TWMainParams& params);

  void btn_MainLogsClick();
};
