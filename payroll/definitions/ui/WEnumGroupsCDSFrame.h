// The list of the enumeration groups (_WEnumGroups): a docked screen or a
// modal chooser, fixed when it is made, with the dialog of one row and the
// print of the list. The list is read-only until its edit mode (F9) is
// entered: that needs one of facilities 975-977 and the payroll-wide
// exclusive use of the groups, which no other payroll user may hold at the
// time; leaving it (also by closing the list) gives the use back and reads
// the groups in memory again.
//
//   int code = 125, key = 0;
//   if (TWEnumGroupsCDSFrame::SelectGroup(code, key)) ...   // 12 when 125 is not there
//   TWEnumGroupsCDSFrame::ShowList(0);
#pragma once

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

class TToolButton;
class TZfdDBGrid;
class TWEnumGroupsDlgFrame;

inline constexpr char SWEnumGroupsTitle[] = "گروههای معینکننده";
inline constexpr char SWEnumGroupsEditSuffix[] = " - ويرايش";
inline constexpr char SWEnumGroupsNoEditRights[] =
    "هيچيک از عمليات ويرايش گروههاي معينکننده در اختيارات شما تعريف نشده است.";
inline constexpr char SWEnumGroupWord[] = "گروه معينکننده";
inline constexpr char SWEnumGroupsPrintCaption[] = "چاپ فهرست گروههاي معينکننده";

// The form kinds: the list and its print (800), the dialog of one row (801).
inline constexpr int WEnumGroupsListKind = 800;
inline constexpr int WEnumGroupsDlgKind = 801;

class TWEnumGroupsCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TWEnumGroupsCDSFrame)
 public:
  explicit TWEnumGroupsCDSFrame(bool chooser);
  ~TWEnumGroupsCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton* btn_Select = nullptr;
  TToolButton* btn_EditMode = nullptr;
  TWEnumGroupsDlgFrame* DlgFrame = nullptr;

  bool IsChooser() const { return chooser_; }
  bool InEditMode() const { return editMode_; }
  int CurrentKey() const;
  int CurrentCode() const;
  // Locates the code, else the code without its last digit, and so on;
  // false when none is found (the cursor stays).
  bool LocateCode(int code);

  // Raises when refused; the list stays read-only.
  void EnterEditMode();
  void LeaveEditMode();
  void ToggleEditMode();
  void UpdateEditButtons();

  static TWEnumGroupsCDSFrame* ShowList(int code);
  // The chooser on the code; on OK the row's code and key.
  static bool SelectGroup(int& code, int& key);

  // ---- overrides ----
  void ApplyParams() override {}
  TReportDlg* CreateReportDlg() override { return nullptr; }
  void DoCreate() override;
  bool CloseQuery(bool onlySelf) override;
  void GetCloseAction(TCloseAction& action) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void btn_SelectClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_EditModeClick(TObject* Sender);

 private:
  void setEditMode(bool on);
  bool chooser_ = false;
  bool editMode_ = false;
  QString keptCaption_;
};

// The dialog of one row, on the list's dataset; its own F9 button switches
// the list's edit mode.
class TWEnumGroupsDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TWEnumGroupsDlgFrame)
 public:
  explicit TWEnumGroupsDlgFrame(TWEnumGroupsCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TToolButton* btn_EditMode = nullptr;
  void btn_EditModeClick(TObject* Sender);
  // The designers' default dialog, on a list of its own that it frees.
  static TWEnumGroupsDlgFrame* CreateForDefinitions();

 private:
  TWEnumGroupsCDSFrame* list_ = nullptr;
};

// The print of the list (kind 800); making one with data needs facilities
// 974 and 973.
class TWEnumGroupsPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TWEnumGroupsPrnTmpl)
 public:
  explicit TWEnumGroupsPrnTmpl(TComponent* owner);
  // Unbound: the designer's.
  TWEnumGroupsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void CreateParams(TDataDef* dataDef) override;
};
