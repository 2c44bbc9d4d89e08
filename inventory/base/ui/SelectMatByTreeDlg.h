// How a goods code field turns what was typed into a goods item: "//"
// opens the name search, any other text the tree picker at that code; a
// typed code is looked up (whole code, then jump code) and checked against
// the caller's kind, warehouse and sellability, asking before it opens the
// picker. Registered as the goods openers of the inventory definitions.
//
//   QString code = edit->GetCode();
//   int key = -1;
//   QString name;
//   ValidateMatCode(nullptr, MatPickLeaf, key, false, stockKey, MatKindGoods, code, name);  // aborts on No
#pragma once

#include "ui/framework/BaseSelectByTreeDlg.h"

class TCheckBox;
class TComboBox;
class TMatTreeFrame;
class TMenuItem;
class TPopupMenu;
class TTreeNode;

// Leaf modes: any item, or only an operational one (without children).
enum : int { MatPickAny = 0, MatPickLeaf = 1 };

inline constexpr char SMatNotSelected[] = "كالا انتخاب نشده است.";
inline constexpr char SMatMustBeLeaf[] = "كالاي انتخاب شده بايد يک كالاي \"عملياتي\" (فاقد زيرگروه) باشد.";
inline constexpr char SMatNotInStock[] = "كالاي انتخاب شده با انبار موردنظر مرتبط نيست.";
inline constexpr char SMatNotSellable[] = "كالاي انتخاب شده (به تنهايي يا با توجه به انبار مربوط) قابل فروش نيست.";
inline constexpr char SMatNotLeaf[] = "كالاي [%s %s] يك كالاي عملياتي (سطح آخر) نيست.";
inline constexpr char SMatCodeMissingAsk[] = "كالايي با کد \"%s\" وجود ندارد. \rآيا مايل به انتخاب كالا ميباشيد؟";
inline constexpr char SMatKindAsk[] =
    "كد انتخاب شده (%s)، \"%s\" است. كد انتخاب شده بايد يك \"%s\" باشد.\rآيا مايل به انتخاب كالا ميباشيد؟";
inline constexpr char SMatStockAsk[] =
    "كالاي انتخاب شده (كد %s) با انبار موردنظر مرتبط نيست.\rآيا مايل به انتخاب كالا ميباشيد؟";
inline constexpr char SMatSellableAsk[] =
    "كالاي انتخاب شده (كد %s) ، به تنهايي يا با توجه به انبار مربوط، قابل فروش نيست.\rآيا مايل به انتخاب كالا ميباشيد؟";
inline constexpr char SMatComboLeafAsk[] =
    "كالاي [%s %s] يك كالاي عملياتي (سطح آخر) نيست و با تنظيمات انجام شده مطابقت ندارد.\r\rآيا اخذ گزارش از "
    "اين کالا را تاييد ميكنيد؟";

class TSelectMatByTreeDlg : public TBaseSelectByTreeDlg {
  VIVUR_CLASS(TSelectMatByTreeDlg)
 public:
  explicit TSelectMatByTreeDlg(TComponent* owner) : TBaseSelectByTreeDlg(owner) {}
  void AfterConstruction() override;

  TMatTreeFrame* Tree = nullptr;
  TCheckBox* cb_SingleStock = nullptr;
  TCheckBox* cb_SellableOnly = nullptr;
  TPopupMenu* menu_Edit = nullptr;
  TMenuItem* mi_Edit = nullptr;
  TMenuItem* mi_AddChild = nullptr;

  // The caller's options; the choice is checked against these, whatever
  // the check boxes show.
  int StockKey = -1;
  int Kind = 0;
  bool SellableOnly = false;
  int LeafMode = MatPickAny;

  TBaseTreeFrame* TreeFrame() override;
  void ReadSelection() override;
  // Applies the options to the check boxes, the caption and the tree, then
  // selects the deepest node on the code's path (the root when none).
  void Start(const QString& code);

  void cb_SingleStockClick(TObject* Sender);
  void cb_SellableOnlyClick(TObject* Sender);
  void trv_MainChange(TObject* Sender, TTreeNode* Node);
  void trv_MainDblClick(TObject* Sender);
  void btn_SelectByNameClick(TObject* Sender);
  // The goods list as a picker with the caller's options.
  void btn_SelectByListClick(TObject* Sender);
  // The goods window of the selected item, or a new item under the
  // selected group.
  void mi_EditClick(TObject* Sender);
  void mi_AddChildClick(TObject* Sender);
  // F11: with Alt the goods information, with Shift the transaction
  // summary, with Ctrl the detailed transactions.
  void FormKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);

 private:
  int selectedKey() const;
  void openMatInfo();
  void openTransReport(int mode);
  void applyTreeFilter();
  bool settingUp_ = false;
};

// The tree picker class a caller opens: TSelectMatByTreeDlg or a
// registered descendant (null: the standard one).
using TMatPickDlgClass = const TClassInfo*;

// "//" the name search (the column of the user's setting), anything else
// the tree picker; true when the user chose, with code and key set.
bool SelectMatByText(TMatPickDlgClass dlgClass, int leafMode, QString& code, bool sellableOnly, int stockKey, int kind,
                     int& key);
bool SelectMatByTree(TMatPickDlgClass dlgClass, int leafMode, QString& code, bool sellableOnly, int stockKey, int kind,
                     int& key);
// A typed code to a goods item, asking when it is unknown or does not fit
// the kind, warehouse or sellability; No aborts silently.
void ResolveMatCode(TMatPickDlgClass dlgClass, int leafMode, int& key, bool sellableOnly, int stockKey, int kind,
                    QString& name, QString& code, int& itemKind, int& childDigits, int& level);
// ResolveMatCode; in leaf mode a group raises.
void ValidateMatCode(TMatPickDlgClass dlgClass, int leafMode, int& key, bool sellableOnly, int stockKey, int kind,
                     QString& code, QString& name);
// ResolveMatCode for a report page whose combo box's first choice reports
// operational items only: a group asks, and on Yes the combo box moves to
// its second choice.
void SetMatComboByCode(TMatPickDlgClass dlgClass, TComboBox* combo, int& key, bool sellableOnly, int stockKey, int kind,
                       QString& code, QString& name);

// The goods tree opener of the inventory definitions (InvPickers).
void RegisterMatTreePickers();
