// The calendar window's jump and search dialogs.
#pragma once

#include "office/calendar/ui/CalenderForm.h"
#include "platform/ui/Forms.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TRadioGroup;
class TZfdNumEdit;

class TCalenJumpDateDlg : public TForm {
  VIVUR_CLASS(TCalenJumpDateDlg)
 public:
  // The selected date (a solar day number) and, when known, its lunar month
  // and day (0: none).
  TCalenJumpDateDlg(TComponent* owner, double solarDay, int lunarMonth, int lunarDay);
  // After OK: kind 0 solar, 1 Christian, 2 lunar, with its values.
  int Kind() const;
  double SolarDay = 0;
  TDateTime ChristianDate = 0;
  int LunarMonth = 0, LunarDay = 0;
  // Checks and reads the chosen kind's controls; false after a message.
  bool Accept();

  TRadioGroup* rg_DateKind = nullptr;
  TEdit *edt_SolarDate = nullptr, *edt_ChristianDate = nullptr;
  TComboBox* cb_LunarMonth = nullptr;
  TZfdNumEdit* edt_LunarDay = nullptr;
  TButton *btn_Ok = nullptr, *btn_Cancel = nullptr;

 private:
  void kindChanged();
};

class TCalenSearchDlg : public TForm {
  VIVUR_CLASS(TCalenSearchDlg)
 public:
  TCalenSearchDlg(TComponent* owner, const TCalenSearchInf& inf);
  // The controls written back into a search record.
  void Store(TCalenSearchInf& inf) const;

  TComboBox* cb_OccNoteZrd = nullptr;
  TEdit* edt_SearchStr = nullptr;
  TLabel* lbl_SearchKind = nullptr;
  TRadioGroup *rg_SearchKind = nullptr, *rg_SearchScope = nullptr;
  TButton *btn_Ok = nullptr, *btn_Cancel = nullptr;
};
