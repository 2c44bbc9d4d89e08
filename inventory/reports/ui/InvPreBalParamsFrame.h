// The conditions page of a designed field of the goods-request balance
// (a field whose name ends in "Pat"): the period category, and, when the
// field is one of the parts by the conditions, which request sheets
// (kinds, dates, department) and which request lines (goods and centre
// codes, states, reservation, confirmation, batches, transaction kinds)
// feed it. Written as the attributes of an empty `_VQXML` root in the
// component's XML data: Category and CondsActive always, the conditions
// only when active and restricting; an inactive page empties the XML.
//
//   page->LoadFromComponent(&doc, cell);   // activation follows the field
//   page->SaveToComponent(&doc, cell);     // raises with the page's message
#pragma once

#include "designer/forms/ui/CompEdit.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TLabel;
class TPageControl;
class TRadioButton;
class TRadioGroup;
class TTabSheet;
class TZfdCodeEdit;
class TZfdDateEdit;
struct TIpbChoice;

inline constexpr int InvPreBalCondPage = 104;
// Request lines carry the transaction kinds 0 to 23.
inline constexpr uint64_t DefaultInvPreTransKinds = 0xFFFFFF;
inline constexpr char SPreBalNoArtKinds[] = "هيچيك از انواع برگه درخواست انتخاب نشدهاند.";

class TceInvPreBalParamsFrame : public TceFrame {
  VIVUR_CLASS(TceInvPreBalParamsFrame)
 public:
  TceInvPreBalParamsFrame(TComponent* owner, TCompEditDlg* editor);

  TLabel* lbl_Category = nullptr;
  TRadioGroup* rg_Category = nullptr;
  TCheckBox* cb_CondsActive = nullptr;
  TPageControl* pc_Conds = nullptr;
  TTabSheet *ts_Arts = nullptr, *ts_Transes = nullptr;
  TCheckListBox* clb_ArtKinds = nullptr;
  TCheckBox* cb_AllArtKinds = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_SingleDept = nullptr;
  TComboBox* cb_Depts = nullptr;
  TZfdCodeEdit *edt_MatStCode = nullptr, *edt_MatEndCode = nullptr, *edt_MatCodePat = nullptr;
  TZfdCodeEdit *edt_ICStCode = nullptr, *edt_ICEndCode = nullptr, *edt_ICCodePat = nullptr;
  TButton* btn_TransKinds = nullptr;
  TCheckListBox *clb_StateCtrl = nullptr, *clb_ReserveCtrl = nullptr, *clb_ConfirmedCtrl = nullptr,
                *clb_BatchCtrl = nullptr;
  TZfdCodeEdit *edt_BatchStCode = nullptr, *edt_BatchEndCode = nullptr;
  uint64_t TransKinds = DefaultInvPreTransKinds;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void SetActive(bool active);
  bool Active() const { return active_; }
  // Raises the page's messages in their order (conditions active only).
  void Validate() const;

  void cb_CondsActiveClick(TObject* Sender);
  void cb_AllArtKindsClick(TObject* Sender);
  void clb_BatchCtrlClickCheck(TObject* Sender);
  void rb_DeptsClick(TObject* Sender);
  void btn_TransKindsClick(TObject* Sender);

 private:
  void enableConds();
  std::array<std::pair<const TIpbChoice*, TCheckListBox*>, 4> choices() const;
  std::vector<std::pair<const char*, TZfdCodeEdit*>> codes_;
  bool active_ = true;
  bool loading_ = false;
};
