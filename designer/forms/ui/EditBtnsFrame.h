// The edit-buttons page of the component editor: which of the calculator,
// calendar and content-choice buttons stand beside a data edit or memo,
// on which side and how far, as the chosen field allows.
#pragma once

#include "designer/forms/ui/CompEdit.h"

class TCheckBox;
class TComboBox;
class TGroupBox;
class TLabel;
class TPanel;
class TZfdBoundSpeedBtn;
class TZfdNumEdit;

inline constexpr char SEditBtnsOnlyEdits[] = "Buttons are only valid for DBEdit and DBMemo Controls.";
inline constexpr char SEditBtnsNone[] = "هيچ تكمهاي براي اين مولفه قابل تنظيم نيست";
inline constexpr char SEditBtnsGroup[] = "تكمه \"%1\"";
inline constexpr char SEditBtnsContentChoice[] = "انتخاب محتوي";

class TceEditBtnsFrame : public TceFrame {
  VIVUR_CLASS(TceEditBtnsFrame)
 public:
  TceEditBtnsFrame(TComponent* owner, TCompEditDlg* editor);

  // One button's group: the exists box (none for the content choice), the
  // side and the distance.
  struct Group {
    TPanel* panel = nullptr;
    TGroupBox* box = nullptr;
    TCheckBox* exists = nullptr;
    TLabel *lblPlace = nullptr, *lblSpacing = nullptr;
    TComboBox* place = nullptr;
    TZfdNumEdit* spacing = nullptr;
  };
  TPanel* pnl_NoButton = nullptr;
  Group Calen, Calc, Ellips;
  // The names the form gives them.
  TPanel *&pnl_Calen = Calen.panel, *&pnl_Calc = Calc.panel, *&pnl_Ellips = Ellips.panel;
  TGroupBox *&gb_CalenBtn = Calen.box, *&gb_CalcBtn = Calc.box, *&gb_EllipsBtn = Ellips.box;
  TCheckBox *&cb_CalenBtnExists = Calen.exists, *&cb_CalcBtnExists = Calc.exists;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  // The content page's field (none) changed.
  void FieldChanged(TDDField* field);
  bool HasCalcOrCalenBtn() const;
  bool HasEllipsisBtn() const;
  // Unchecks the calculator and calendar boxes (`confirm`: ask the layout
  // question as a check would).
  void DropCalcAndCalenBtns(bool confirm);
  void cb_CalcBtnExistsClick(TObject* sender);
  void cb_CalenBtnExistsClick(TObject* sender);

 private:
  void existsClick(Group& g);
  static void loadGroup(Group& g, const TZfdBoundSpeedBtn* b);
  static void saveGroup(const Group& g, bool exists, TZfdBoundSpeedBtn* b);
  bool dropping_ = false;
};
