// The check list that chooses a set of transaction kinds ("انواع رخدادها")
// for the line lists and reports: the kinds of one list kind, optionally
// limited to an allowed set whose other kinds stay disabled.
//
//   uint64_t kinds = params.TransKinds;
//   if (ExecInvTransKindsDlg(kinds, InvTransKindsQrt, 0)) params.TransKinds = kinds;
#pragma once

#include "platform/ui/Forms.h"

#include <cstdint>

class TBitBtn;
class TCheckBox;
class TCheckListBox;
class TLabel;

inline constexpr char SInvTransKindsCaption[] = "انواع رخدادها";
inline constexpr char SNoInvTransKindChecked[] = "هيچيك از انواع رخداد انتخاب نشدهاند.";

// The list kinds: 1 kinds 0-23 without the period, 2 the temporary
// receipts' kinds, anything else all kinds 0-51 with the period.
enum : int { InvTransKindsAll = 0, InvTransKindsInv = 1, InvTransKindsQrt = 2 };

class TInvTransKindsDlg : public TForm {
  VIVUR_CLASS(TInvTransKindsDlg)
 public:
  explicit TInvTransKindsDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_TransKinds = nullptr;
  TCheckListBox* clb_TransKinds = nullptr;
  TCheckBox* cb_AllTransKinds = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Fills the list for the list kind, enables only the allowed kinds (all
  // for an empty set) and checks those of `kinds`.
  void Prepare(uint64_t kinds, int listKind, uint64_t allowed);
  uint64_t CheckedKinds() const;

  void cb_AllTransKindsClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// True on OK, with the checked kinds in `kinds`.
bool ExecInvTransKindsDlg(uint64_t& kinds, int listKind, uint64_t allowed);
