// The settings of the six fixed sheet kinds (classes 2 to 7): Latin name,
// default line kind, default series and numbering by warehouse, each kind
// saved through request 189 when the user moves to another or confirms.
//
//   TInvOtherArtKindsDlg::Execute();   // needs facility 427
#pragma once

#include "platform/ui/Forms.h"

#include <vector>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TZfdNumEdit;

inline constexpr char SInvOtherArtKindsCaption[] = "ساير انواع برگههاي انبار";
inline constexpr char SInvOtherArtKindsNone[] = "Sys Error: No InvArtKind in TInvOtherArtKindsDlg.InitData!";
inline constexpr char SInvOtherArtKindChanged[] =
    "مشخصات نوع برگه تغيير كرده است. آيا مايل به اعمال اين تغييرات ميباشيد؟";

class TInvOtherArtKindsDlg : public TForm {
  VIVUR_CLASS(TInvOtherArtKindsDlg)
 public:
  explicit TInvOtherArtKindsDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Kind = nullptr, *lbl_LatinName = nullptr, *lbl_DefaultTransKind = nullptr, *lbl_DefaultSeries = nullptr;
  TComboBox *cb_Kind = nullptr, *cb_DefaultTransKind = nullptr;
  TEdit* edt_LatinName = nullptr;
  TZfdNumEdit* edt_DefaultSeries = nullptr;
  TCheckBox* cb_NumberByStock = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The kinds of classes 2 to 7 in class and code order, the first shown.
  void InitData();
  bool Modified() const { return modified_; }
  // The kind shown, saved through request 189.
  void SaveKind();

  // OK: a series is required; the shown kind is saved when modified.
  // Raises with the refusal.
  void Confirm();

  void cb_KindChange(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void EditChange(TObject* Sender);

  // Needs facility 427; false when refused or cancelled.
  static bool Execute();

 private:
  void loadKind(int index);
  std::vector<int> keys_, transKinds_;
  int shown_ = -1;
  bool modified_ = false, loading_ = false;
};
