// The data tree window: while a part or a template is designed, the data
// set definitions of the screen's data definition with their fields, and
// the virtual fields of the screen and of the system, listed for dragging
// onto the design. Each node carries the definition it stands for as a
// TObject (none for the other-items node).
#pragma once

#include "platform/ui/Forms.h"

class TCheckBox;
class TDataDef;
class TDataSetDef;
class TDDField;
class TEdit;
class TImageList;
class TLabel;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TTreeNode;
class TTreeView;
class TVirtualField;

inline constexpr char SDataTreeNoDataDef[] = "عمومي سيستم";
inline constexpr char SDataTreeOtherItems[] = "ساير موارد";
inline constexpr char SDataTreeNotFound[] = "عبارت جستجو (%1) يافت نشد.";

// Pictures of imgl_Data.
enum : int { dtiDataSet = 0, dtiField = 1, dtiOther = 2, dtiVirtual = 3 };

class TDataTreeForm : public TForm {
  VIVUR_CLASS(TDataTreeForm)
 public:
  // `owner`: the command window; any other owner makes the print
  // designer's tree.
  TDataTreeForm(TComponent* owner, TDataDef* dataDef);
  void AfterConstruction() override;

  TDataDef* DataDef = nullptr;
  bool IsPrint = false;
  TTreeView* trv_Data = nullptr;
  TImageList* imgl_Data = nullptr;
  TLabel* lbl_SrchStr = nullptr;
  TEdit* edt_SrchStr = nullptr;
  TSpeedButton *btn_FindNext = nullptr, *btn_FindPrior = nullptr, *btn_FindTop = nullptr;
  TPanel *pnl_Class = nullptr, *pnl_Edit = nullptr;
  TRadioGroup* rg_Class = nullptr;
  TCheckBox* cb_Edit = nullptr;

  // ---- introduced operations, in slot order
  // Adds the fields of a data set definition under its node.
  virtual void FillTree(TTreeNode* node, TDataSetDef* dataSetDef);
  // The node's text (keheh and yeh as the Arabic letters, upper case)
  // against an upper-case pattern: "*" any run, "?" one character.
  virtual bool NodeMatches(TTreeNode* node, const QString& pattern);

  // The screen kind the application object is asked about (-1: none).
  int Kind() const;
  // Fills the whole tree.
  void Fill();
  // Finds from the selected node on: next, prior, or from the top (the
  // first node itself is not tested). Raises when nothing matches.
  void btn_FindClick(TObject* sender);

 protected:
  void DoShow() override;
  void DoClose(TCloseAction& action) override;
  // A usage fits the designer: not none, not screen-only in the print
  // designer, not print-only in the form designer.
  bool UsageFits(int usage) const;
  void AddDataSetDef(TTreeNode* parent, TDataSetDef* def);
  void AddVirtualFields(TTreeNode* parent, const class TVirtualFields* fields);
};

// The search pattern of a search text: upper case, blanks as "*", between
// two "*".
QString DataTreeSearchPattern(const QString& text);
// "*" any run of characters, "?" one.
bool WildcardMatches(const QString& text, const QString& pattern);
