// The members of a determinant group (_WEnums): the list of one group's
// members, asked for in its dialog (the group, the list's and the row
// dialog's forms, conditions and order) or fixed to a group by its caller,
// the dialog of one row and the print of the list. Editing needs full use of
// payroll and the members' facilities (895 view, 896 delete, 897 new, 898
// edit), which the server judges again; a new member is put in the list's
// group with the next free code.
//
//   TWEnumsCDSFrame::ShowList();                        // asks its dialog
//   TWEnumsCDSFrame::ShowGroupMembers(groupKey, key);   // one group, at the member
#pragma once

#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ReportDlg.h"

#include <memory>
#include <vector>

class TComboBox;
class TDataSetDef;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TPageControl;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TXLTemplateExport;
class TXlsxTable;
class TZfdDBGrid;
class TWEnumsDlgFrame;

inline constexpr char SWEnumsTitle[] = "اعضاي معينکننده";
inline constexpr char SWEnumWord[] = "عضو معينکننده";
inline constexpr char SWEnumsPrintCaption[] = "چاپ فهرست اعضاي معينکننده";
inline constexpr char SWEnumGroupNotChosen[] = "گروه معينکننده انتخاب نشده است.";
inline constexpr char SWEnumsNoListForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SWEnumsNoDlgForm[] = "فرم محاوره انتخاب نشده است.";

inline constexpr char SWEnumsExcelNoGroup[] =
    "براي صدور اعضاي معينکننده لازم است تا کد گروه معينکننده را در فايل Excel تعيين کنيد.\r\r"
    "به اين منظور بايد با استفاده از امکان Name Manager براي جدول گزارش مورد نظر اقدام به تعيين Comment نماييد.\r\r"
    "در اين Comment بايد عبارتي شبيه WEG=nn وجود داشته باشد که در آن nn همان کد گروه معينکننده مورد نظر شما است.";
inline constexpr char SWEnumsExcelBadGroup[] = "عبارت \"%s\" به عنوان کد گروه معينکننده قابل قبول نيست.";
inline constexpr char SWEnumsExcelNoSuchGroup[] = "گروه معينکننده با کد %d يافت نشد.";

// The form kinds: the list and its print (802), the dialog of one row (803).
inline constexpr int WEnumsListKind = 802;
inline constexpr int WEnumsDlgKind = 803;
// The kind under which the list's named condition sets are stored.
inline constexpr int WEnumsFilterKind = 56;

// What the members' list shows: one group (0: none chosen), the user's
// conditions and order, the row dialog's form, and the group's code and
// names for the virtual fields.
class TWEnumParams : public TReportParams, public IWEnumGroupCaptions {
 public:
  TWEnumParams();
  ~TWEnumParams() override;

  int GroupKey = 0;
  int DlgZfdNum = 0;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  QString GroupCode, GroupName, GroupOName;

  // The conditions, then the group; the order, then the code.
  QString WhereText(TDataSetDef* dsd) const;
  QString OrderText(TDataSetDef* dsd) const;
  void ApplyWhere(TDataSetDef* dsd) const;
  void ApplyOrder(TDataSetDef* dsd) const;
  void LoadGroupCaptions();
  // 1 the group's code, 2 its name, 3 its other name.
  QVariant GetVirtualValue(int content) const override;
  // The group, the dialog's form, the conditions and the order.
  void Assign(const TWEnumParams& source);

 private:
  TComponent* holder_ = nullptr;
};

class TWEnumsCDSFrame : public TReportCDSFrame, public IWEnumGroupCaptions {
  VIVUR_CLASS(TWEnumsCDSFrame)
 public:
  // fixedGroup > 0: that group's members, without the dialog.
  explicit TWEnumsCDSFrame(int fixedGroup = 0);
  ~TWEnumsCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TWEnumsDlgFrame* DlgFrame = nullptr;

  TWEnumParams& EnumParams() const { return static_cast<TWEnumParams&>(*Params); }
  bool IsFixedGroup() const { return fixedGroup_; }
  QVariant GetVirtualValue(int content) const override { return EnumParams().GetVirtualValue(content); }

  static TWEnumsCDSFrame* ShowList();
  static TWEnumsCDSFrame* ShowGroupMembers(int group, int key);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSBeforePost(TDataSet* DataSet);
  void btn_EditByDlgClick(TObject* Sender);

 private:
  bool fixedGroup_ = false;
};

// The group and the two forms of the dialog's first page.
class TWEnumsContentFrame : public TFrame {
  VIVUR_CLASS(TWEnumsContentFrame)
 public:
  explicit TWEnumsContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Group = nullptr, *lbl_Zfd = nullptr, *lbl_DlgZfd = nullptr;
  TComboBox *cb_Group = nullptr, *cb_Zfd = nullptr, *cb_DlgZfd = nullptr;

  // The forms' choice is fixed once the list was built.
  void LoadFrom(const TWEnumParams& p, bool reportCreated);
  // The group, the list's form, the dialog's form, in that order.
  void Check() const;
  void ApplyTo(TWEnumParams& p) const;
  int SelectedGroup() const;
};

class TWEnumsDlg : public TReportDlg {
  VIVUR_CLASS(TWEnumsDlg)
 public:
  explicit TWEnumsDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TWEnumsContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The dialog of one member, on the list's dataset and in the form the
// list's parameters name.
class TWEnumsDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TWEnumsDlgFrame)
 public:
  explicit TWEnumsDlgFrame(TWEnumsCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  // The designers' default dialog, on a list of its own that it frees.
  static TWEnumsDlgFrame* CreateForDefinitions();
};

// The group code a workbook's table names in its comment: the value of WEG
// among the comment's name=value lines (";" parts a line too), read as
// text; raises the missing-code message without one and the refusal of a
// value that is no whole number.
int WEnumsGroupCodeOfComment(const QString& comment);

// The print of one group's members (kind 802), in the list's conditions and
// order; making one with data needs facilities 895 and 973.
class TWEnumsPrnTmpl : public TSimpleTemplate, public IWEnumGroupCaptions {
  VIVUR_CLASS(TWEnumsPrnTmpl)
 public:
  explicit TWEnumsPrnTmpl(TComponent* owner);
  // Unbound: the designer's.
  TWEnumsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TWEnumsPrnTmpl() override;
  void CreateParams(TDataDef* dataDef) override;
  // The parameters' conditions, order and captions on the template's dataset.
  void ApplyParams();
  QVariant GetVirtualValue(int content) const override { return Params->GetVirtualValue(content); }
  // The workbook's export: the group from the comment of the members'
  // table (its code must name a group), the rights 895 and 973, then one
  // group's members in code order.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef,
                                                           const std::vector<TXlsxTable*>& listObjects);

  std::unique_ptr<TWEnumParams> Params;
};
