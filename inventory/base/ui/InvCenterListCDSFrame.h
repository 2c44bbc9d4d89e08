// The centre list: a report over every consumption and supply centre with
// its detail account and that detail's address-book entry, chosen by its
// dialog (all centres, operational ones or one level; code and name ranges,
// roles, detail accounts, sales calculation group, address-book conditions,
// free conditions and a sort order), printed with its own print template.
// It also serves as the picker behind the centre tree dialog's list button.
//
//   OpenInvCenterList();                     // dialog, then docked (440)
//   QString code; int key = 0;
//   if (SelectInvCenterFromList(code, key, -1, true))   // operational only
//     ...
#pragma once

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/DetListParams.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <array>

class TMenuItem;
class TPopupMenu;
class TToolButton;
class TZfdDBGrid;

inline constexpr int InvCenterListKind = 712;
inline constexpr int InvCenterListFilterGroup = 21;

inline constexpr char SICListTitle[] = "فهرست مراکز";
inline constexpr char SICListPrintTitle[] = "چاپ فهرست مراکز";
inline constexpr char SICListBadCodeRange[] = "کد مرکز شروع بايد کوچکتر يا مساوي کد مرکز خاتمه باشد.";
inline constexpr char SICListNoRoles[] = "هيچيك از نقشهاانتخاب نشدهاند.";

class TInvCenterListParams : public TListParamsBase, public TABListConds {
 public:
  TInvCenterListParams();

  int ICMode = 0;  // 0 all, 1 operational, 2 one level
  int ICLevel = 2;
  bool ICIPL = true;
  QString ICStCode, ICEndCode, ICCodePat, SrchStr;
  int Roles = 0, AllRoles = 0;
  bool RelToDet = false;
  QString DetStCode, DetEndCode, DetCodePat;
  int SalesCalcGroup = 0;
  std::array<QString, 8> Captions;

  // The choices, the filter and the sort (not the form number nor the
  // captions).
  void Assign(const TInvCenterListParams& s);
  QString WhereText(TDataSetDef* dsd) const;
  void BuildWhere(TDataSetDef* dsd) const;
  void BuildOrder(TDataSetDef* dsd) const;
  void BuildCaptions(TDataSetDef* dsd);
  // The geographic join, the condition, the order and the captions.
  void ApplyToDef(TDataSetDef* dsd);
  // Variables 300 to 307; other ids leave the value unset.
  void GetPrintVarValue(int id, QVariant& value) const;
  static void DeclarePrintVars(TDataDef* dataDef);
};

class TInvCenterListCDSFrame : public TPickListCDSFrame, public IInvCenterVDataSource {
  VIVUR_CLASS(TInvCenterListCDSFrame)
 public:
  // role: the single role the picker asks (below 0: any).
  TInvCenterListCDSFrame(bool selectMode, int role, bool leavesOnly);
  QStringList DfmResources() const override;

  TMenuItem *mi_EditInvCenter = nullptr, *mi_EditDet = nullptr, *mi_EditAddrBook = nullptr;

  TInvCenterListParams& ICParams() const { return static_cast<TInvCenterListParams&>(*Params); }

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;
  void GetInvCenterVData(const TDataDef* dataDef, int contentId, QVariant& value) override;

  void mi_EditInvCenterClick(TObject* Sender);
  void mi_EditDetClick(TObject* Sender);
  void mi_EditAddrBookClick(TObject* Sender);
  // mi_EditAddrBook with an address-book entry, mi_EditDet with a detail.
  void InitiateAction();
};

// The content page of the report and print dialogs.
class TICLInvCenterParamsFrame : public TFrame {
  VIVUR_CLASS(TICLInvCenterParamsFrame)
 public:
  explicit TICLInvCenterParamsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TComboBox* cb_ICMode = nullptr;
  TLabel* lbl_ICLevel = nullptr;
  TZfdNumEdit* edt_ICLevel = nullptr;
  TCheckBox* cb_ICIPL = nullptr;
  TZfdCodeEdit *edt_ICStCode = nullptr, *edt_ICEndCode = nullptr, *edt_ICCodePat = nullptr;
  TEdit* edt_SrchStr = nullptr;
  TCheckListBox* clb_Roles = nullptr;
  TCheckBox* cb_RelToDet = nullptr;
  TZfdCodeEdit *edt_DetStCode = nullptr, *edt_DetEndCode = nullptr, *edt_DetCodePat = nullptr;
  TComboBox* cb_SalesCalcGroup = nullptr;

  void LoadParams(const TInvCenterListParams& p);
  void CheckParams();
  void SaveParams(TInvCenterListParams& p);
  void cb_ICModeChange();
};

// The address-book page is the detail list's.
using TICLABParamsFrame = TDLABParamsFrame;

class TInvCenterListDlg : public TListDlgBase {
  VIVUR_CLASS(TInvCenterListDlg)
 public:
  explicit TInvCenterListDlg(TComponent* owner) : TListDlgBase(owner) {}
  void AfterConstruction() override;

  TICLInvCenterParamsFrame* ContentFrame = nullptr;
  TTabSheet* ts_AddressBook = nullptr;
  TICLABParamsFrame* AddrBookFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TInvCenterListPrnTmpl : public TSimpleTemplate, public IInvCenterVDataSource {
  VIVUR_CLASS(TInvCenterListPrnTmpl)
 public:
  // Needs facilities 440 and 556 (the refusal message and a silent abort).
  explicit TInvCenterListPrnTmpl(TComponent* owner);
  // As the print designer makes it.
  TInvCenterListPrnTmpl(TComponent* owner, TDataDef*) : TInvCenterListPrnTmpl(owner) {}
  ~TInvCenterListPrnTmpl() override;
  // The spreadsheet path: the rights as exceptions, a fresh parameters
  // object.
  void CreateParams(TDataDef* dataDef) override;
  void ApplyParamsToTemplate();
  void GetInvCenterVData(const TDataDef* dataDef, int contentId, QVariant& value) override;
  std::unique_ptr<TInvCenterListParams> Params;
};

class TInvCenterListPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvCenterListPrnDlg)
 public:
  explicit TInvCenterListPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_AddressBook = nullptr, *ts_Order = nullptr, *ts_Filter = nullptr;
  TICLInvCenterParamsFrame* ContentFrame = nullptr;
  TICLABParamsFrame* AddrBookFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// Facility 440, the dialog, then docked in the main window.
TInvCenterListCDSFrame* OpenInvCenterList();
// The list as a picker (facility 440): the role's centres only when role is
// 0 or above, operational ones when leavesOnly; true with the chosen row.
bool SelectInvCenterFromList(QString& code, int& key, int role, bool leavesOnly);
// Every open centre list reads again at its next activation (after centres
// were saved in a tree screen).
void MarkInvCenterListsForRefresh();
