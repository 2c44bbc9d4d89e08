// The check list of a bit-set field: a borderless box of the field
// definition's choices under the in-place edit that asked for it (centred
// on the desktop without one).
//
//   if (EditCheckListField(fieldDef, field, gridEditor))  // OK: the field holds the checks
//
// Only a field definition with the check-list edit style whose field can be
// modified is edited; otherwise nothing is shown and the answer is false.
#pragma once

#include "platform/ui/Forms.h"

#include <QStringList>

class TBitBtn;
class TDDField;
class TField;
class TPanel;
class TZfdCheckListBox;

class TCheckListDlg : public TForm {
  VIVUR_CLASS(TCheckListDlg)
 public:
  explicit TCheckListDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TPanel* pnl_Main = nullptr;
  TZfdCheckListBox* cbZfd = nullptr;
  TPanel* pnl_Buttons = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  // The height for the loaded items and the place under the edit (none:
  // the desktop's centre).
  void FitTo(QWidget* inplaceEdit);
};

bool EditCheckListField(TDDField* fieldDef, TField* field, TControl* inplaceEdit);
// The same box over plain choices, bit i for choice i (the designable
// grids' check-list hook).
bool ShowCheckListDlg(const QStringList& items, qint64& bits, QWidget* anchor);
