// The component editor's pages of the simple designable controls: the
// bevel's and the splitter's look, the data-aware control grid's dataset
// and panels, and the bit button's kind, keys and caption.
#pragma once

#include "designer/forms/ui/CompEdit.h"

class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TOrvaColorBox;
class TRadioGroup;
class TZfdNumEdit;

inline constexpr char SBitBtnOk[] = "تصويب";
inline constexpr char SBitBtnCancel[] = "لغو";

class TceBevelVisualFrame : public TceFrame {
  VIVUR_CLASS(TceBevelVisualFrame)
 public:
  TceBevelVisualFrame(TComponent* owner, TCompEditDlg* editor);
  TCheckBox* cb_NonVisible = nullptr;
  TComboBox* cb_Shape = nullptr;  // entries in TBevelShape's order
  TRadioGroup* rg_Style = nullptr;  // lowered, raised
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
};

class TceSplitterVisualFrame : public TceFrame {
  VIVUR_CLASS(TceSplitterVisualFrame)
 public:
  TceSplitterVisualFrame(TComponent* owner, TCompEditDlg* editor);
  TCheckBox *cb_NonVisible = nullptr, *cb_ParentColor = nullptr, *cb_Beveled = nullptr, *cb_AutoSnap = nullptr;
  TOrvaColorBox* clb_Color = nullptr;
  TZfdNumEdit* edt_MinSize = nullptr;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void cb_ParentColorClick(TObject* sender);
};

// The dataset list the control grid and bit button pages share.
class TceDataSetListFrame : public TceFrame {
  VIVUR_CLASS(TceDataSetListFrame)
 public:
  TceDataSetListFrame(TComponent* owner, TCompEditDlg* editor);
  TLabel* lbl_DataSetDef = nullptr;
  TComboBox* cb_DataSetDef = nullptr;

 protected:
  // Fills the list (raising when the definition has no main dataset) and
  // selects `current`, or the first entry when it is not listed.
  void LoadDataSets(TDataSetDef* current);
  TDataSetDef* SelectedDataSet() const;
};

class TceDBCtrlGridFrame : public TceDataSetListFrame {
  VIVUR_CLASS(TceDBCtrlGridFrame)
 public:
  TceDBCtrlGridFrame(TComponent* owner, TCompEditDlg* editor);
  TZfdNumEdit *edt_RowCount = nullptr, *edt_ColCount = nullptr;
  TRadioGroup* rg_PanelBorder = nullptr;  // flat, raised
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
};

class TceBitBtnFrame : public TceDataSetListFrame {
  VIVUR_CLASS(TceBitBtnFrame)
 public:
  TceBitBtnFrame(TComponent* owner, TCompEditDlg* editor);
  TRadioGroup* rg_Cancel = nullptr;  // 0 OK, 1 Cancel
  TCheckBox *cb_Default = nullptr, *cb_Cancel = nullptr, *cb_EndsModal = nullptr;
  TEdit* edt_Caption = nullptr;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  // Shows the key box of the kind and gives the caption of the other kind,
  // or none, the kind's own.
  void rg_CancelClick(TObject* sender);
};

// Registers the pages of the simple controls, the form and the picture.
void RegisterControlPages();
