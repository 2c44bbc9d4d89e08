// The list of given payroll vouchers: the headers of the vouchers whose
// keys a payroll report hands over (the vouchers its records are reflected
// in), each with its line count and debit and credit totals; read only,
// without a parameter dialog. A voucher is viewed in the payroll editor and
// its accounting voucher in the accounting one; the list prints as it
// stands.
//
//   TWArtListCDSFrame::ShowList("12,15");   // floating; "" opens nothing
#pragma once

#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

class TMenuItem;
class TPopupMenu;
class TZfdDBGrid;

// The form and column-set kind of the list and its print.
inline constexpr int WArtListFormKind = 860;
// Browsing payroll vouchers.
inline constexpr int FacBrowseWageArts = 894;

inline constexpr char SWArtListTitle[] = "مرور اسناد دستمزد";
inline constexpr char SWArtListPrintCaption[] = "چاپ فهرست اسناد دستمزد";

// The key list as the list's condition takes it: positive integers joined
// by ",", without blanks; anything else in it raises.
QString WArtListKeys(const QString& keys);
// The list's condition and its _ATSSQ join on the definition.
void ApplyWArtListKeys(TDataSetDef* dsd, const QString& keys);

class TWArtListCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TWArtListCDSFrame)
 public:
  explicit TWArtListCDSFrame(const QString& keys);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TPopupMenu* ViewMenu = nullptr;
  TMenuItem *mi_ViewArt = nullptr, *mi_ViewMstArt = nullptr;
  const QString& Keys() const { return keys_; }

  // Nothing for an empty list; facility 894; floating.
  static TWArtListCDSFrame* ShowList(const QString& keys);

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void ChangeParams() override {}
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // The payroll voucher under the cursor.
  void btn_ViewClick(TObject* Sender);
  // The accounting voucher it is reflected in.
  void mi_ViewMstArtClick(TObject* Sender);

 private:
  QString keys_;
};

// The print of the list: facility 894, the list's vouchers.
class TWArtListPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TWArtListPrnTmpl)
 public:
  TWArtListPrnTmpl(TComponent* owner, const QString& keys);
  // Unbound: the designer's.
  TWArtListPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void CreateParams(TDataDef* dataDef) override;
};

// Form and print kind 860 for the definition dialogs.
void RegisterWArtListKinds();
