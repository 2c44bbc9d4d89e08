// The confirmation of copying another voucher into the one being edited:
// the source voucher's number, date, sequence and base numbers, line count
// and general description, and whether the amounts are reversed and the
// general description copied.
//
//   bool copyDesc = false, reverse = false;
//   if (ConfirmArtCopy(num, key, desc, copyDesc, reverse, lines, date)) ...
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TLabel;
class TMemo;

inline constexpr char SConfirmArtCopyCaption[] = "تاييد فراخواني (كپي) سند";

class TConfirmArtCopyDlg : public TForm {
  VIVUR_CLASS(TConfirmArtCopyDlg)
 public:
  explicit TConfirmArtCopyDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Mes = nullptr, *lbl_ArtNum = nullptr, *lbl_ArtDate = nullptr, *lbl_ArtKey_X = nullptr,
         *lbl_ArtKey = nullptr, *lbl_TransCount = nullptr;
  TMemo* lbl_ArtDesc = nullptr;
  TCheckBox *cb_Reverse = nullptr, *cb_CopyArtDesc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Prepare(int artNum, int artKey, const QString& artDesc, bool copyArtDesc, bool reverse, int transCount,
               TDateTime artDate);
};

// True when confirmed; then the two flags hold the user's choices. On
// Cancel they keep what came in.
bool ConfirmArtCopy(int artNum, int artKey, const QString& artDesc, bool& copyArtDesc, bool& reverse, int transCount,
                    TDateTime artDate);
