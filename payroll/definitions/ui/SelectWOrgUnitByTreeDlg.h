// The organisation-unit chooser by tree and the class operations every
// unit-code edit uses: "//" opens the name chooser, any other text the
// tree at that code; a typed code is looked up whole, then as a jump code,
// and an unknown one offers the chooser. The tree's buttons show the
// selected unit's summary and open its record dialog (edit, or a new unit
// under it).
//
//   QString code = edit->GetText();
//   TWOrgUnitInf inf = TSelectWOrgUnitByTreeDlg::ResolveOrgUnitCode(WOUModeLeaf, code);
#pragma once

#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "ui/framework/BaseSelectByTreeDlg.h"

class TMenuItem;
class TPopupMenu;
class TTreeNode;
class TWOrgUnitTreeFrame;

// Chooser modes: any unit, or only an operational one (without children).
enum : int { WOUModeAny = 0, WOUModeLeaf = 1 };

inline constexpr char SWOUNotSelected[] = "واحد سازماني انتخاب نشده است.";
inline constexpr char SWOUMustBeLeaf[] = "واحد سازماني انتخاب شده بايد يک واحد \"عملياتي\" (فاقد زيرگروه) باشد.";
inline constexpr char SWOUNotFound[] = "واحد سازماني مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SWOUCodeMissingAsk[] = "واحد سازماني با کد \"%s\" وجود ندارد. \rآيا مايل به انتخاب واحد ميباشيد؟";
inline constexpr char SWOUCodeNotLeaf[] = "واحد سازماني [%s %s] يك واحد عملياتي (سطح آخر) نيست.";

class TSelectWOrgUnitByTreeDlg : public TBaseSelectByTreeDlg {
  VIVUR_CLASS(TSelectWOrgUnitByTreeDlg)
 public:
  TSelectWOrgUnitByTreeDlg(TComponent* owner, int mode);
  void AfterConstruction() override;

  TWOrgUnitTreeFrame* Tree = nullptr;
  TPopupMenu* menu_Edit = nullptr;
  TMenuItem *mi_Edit = nullptr, *mi_AddChild = nullptr;
  const int Mode;

  TBaseTreeFrame* TreeFrame() override;
  void ReadSelection() override;
  // Selects the deepest node on the code's path.
  void Start(const QString& code);

  void TreeFrametrv_MainDblClick(TObject* Sender);
  void TreeFramebtn_SelectByNameClick(TObject* Sender);
  void TreeFramebtn_InfoClick(TObject* Sender);
  void mi_EditClick(TObject* Sender);
  void mi_AddChildClick(TObject* Sender);

  // ---- class operations (true when the user chose; code and key set) ----
  // "//" the name chooser, anything else the tree at the typed code.
  static bool SelectOrgUnit(int mode, QString& code, int& key);
  static bool SelectByTree(int mode, QString& code, int& key);
  // A typed code to its unit (the chosen code written back): an empty code
  // raises, a code ending in "/" opens the chooser, an unknown one asks
  // first; No or a cancelled choice aborts silently.
  static TWOrgUnitInf ResolveOrgUnitCode(int mode, QString& code);
  // The same; in mode 1 a unit with children raises.
  static TWOrgUnitInf ResolveOperationalOrgUnitCode(int mode, QString& code);

 private:
  void updateButtons();
};
