// The choices of an incoming-voucher file made of statement lines: the
// voucher's description and note, the detail level the detail account's
// code goes to, the rate to the main currency, which lines, and which of
// the voucher line's numbers and dates the lines' own ones become.
//
//   TExtTransToEAROptions o;
//   if (ExecuteExtTransToEARDlg(hasDetail, otherCurr, o, currName, mainCurrName)) ...
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TComboBox;
class TEdit;
class TLabel;
class TMemo;
class TZfdNumEdit;

struct TExtTransToEAROptions {
  QString Desc, Note;
  int DetLevel = 1;  // 1 to 5
  double Rate = 0;   // to the main currency; 0: unknown
  int AppCtrl = 0;   // 0 uncleared, 1 all, 2 cleared
  int NumCnv = 0;    // 0 to 5
};

class TExtTransToEARDlg : public TForm {
  VIVUR_CLASS(TExtTransToEARDlg)
 public:
  explicit TExtTransToEARDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  void Load(bool hasDetail, bool otherCurr, const TExtTransToEAROptions& o, const QString& currName,
            const QString& mainCurrName);
  void Store(TExtTransToEAROptions& o) const;

  TEdit* edt_Desc = nullptr;
  TComboBox *cb_DetNum = nullptr, *cb_AppCtrl = nullptr, *cb_NumCnv = nullptr;
  TZfdNumEdit* edt_CurrCnv = nullptr;
  TLabel* msg_CurrCnv = nullptr;
  TMemo* mem_Note = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
};

// True on OK with the options taken back (the detail level only with a
// detail, the rate only in another currency).
bool ExecuteExtTransToEARDlg(bool hasDetail, bool otherCurr, TExtTransToEAROptions& o, const QString& currName,
                             const QString& mainCurrName);
