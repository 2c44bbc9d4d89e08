// The calculation methods of the payroll months (_WSysPrgs): one row per
// month holding its post program, its depost program and its constants
// table, each part governing the later months until a later row has the
// same part. The list makes a method for a month that has none, copies a
// method to another month (request 267), deletes a whole method or only
// some of its parts (request 266, asked in TWSysPrgDelDlg), and opens the
// symbols, the program editor and the constants editor of a row. It is one
// of the program lists (TWPrgListCDSFrame) with its own commands; editing
// needs full use of payroll and the method facilities, which the server
// judges again.
//
//   TWSysPrgsCDSFrame::ShowList(key);     // docked, on the method's key
//   TWSysPrgsCDSFrame::MarkForRefresh();  // re-read on its next activation
#pragma once

#include "payroll/programs/ui/WOtherPrgsCDSFrame.h"

class TCheckBox;
class TMenuItem;
class TPopupMenu;

extern const TWPrgListDef WSysPrgsListDef;

inline constexpr char SWSysPrgMonthCaption[] = "تعيين ماه براي روش محاسبه حقوق";
inline constexpr char SWSysPrgCopyMonthCaption[] = "تعيين ماه براي کپي روش محاسبه حقوق";
inline constexpr char SWSysPrgDelConfirm[] = "تاييد حذف روش محاسبه حقوق تحت مکان نما.";
inline constexpr char SWSysPrgPartsDelConfirm[] =
    "تاييد حذف روش محاسبه حقوق %1\rتوجه: برنامهها و تعاريف حذف شده به هيچ وجه قابل بازگشت نخواهند "
    "بود.\rدرخواست حذف موارد زير صادر شده است:\r\r%2\rآيا حذف اين موارد را تاييد ميکنيد؟";
inline constexpr char SWSysPrgNothingToDelete[] = "هيچيک از گزينههاي حذف انتخاب نشده است.";

// The parts of a method: which exist, or which are to go.
struct TWSysPrgParts {
  bool Post = false, Depost = false, TC = false;
  bool Any() const { return Post || Depost || TC; }
};

class TWSysPrgsCDSFrame : public TWPrgListCDSFrame {
  VIVUR_CLASS(TWSysPrgsCDSFrame)
 public:
  TWSysPrgsCDSFrame();
  QStringList DfmResources() const override;
  TPrnTemplate* CreatePrnTemplate() override;

  TToolButton *btn_Copy = nullptr, *btn_ViewPrg = nullptr, *btn_EditMenu = nullptr;
  TPopupMenu *pm_ViewPrg = nullptr, *pm_Edit = nullptr;
  TMenuItem *mi_PostSymbols = nullptr, *mi_DepostSymbols = nullptr;
  TMenuItem *mi_EditPost = nullptr, *mi_EditDepost = nullptr, *mi_EditTC = nullptr;

  static TWSysPrgsCDSFrame* ShowList(int key);
  static void MarkForRefresh();

  // The parts the current row has.
  TWSysPrgParts ExistingParts() const;
  QString CurrentMonthText() const;

  // ---- overrides ----
  void ApplyParams() override;
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  // ---- handlers ----
  void btn_CopyClick(TObject* Sender);
  void pm_ViewPrgPopup(TObject* Sender);
  void pm_EditPopup(TObject* Sender);
  void mi_PostSymbolsClick(TObject* Sender);
  void mi_DepostSymbolsClick(TObject* Sender);
  void mi_EditPostClick(TObject* Sender);
  void mi_EditDepostClick(TObject* Sender);
  void mi_EditTCClick(TObject* Sender);

 protected:
  TWPrgListDlgFrame* CreateDlgFrame() override;

 private:
  // Asks a month until one without a method is chosen; false on cancel.
  static bool askFreeMonth(const QString& caption, int& month);
  // The deleted parts' columns emptied in the list without a change to
  // send: the server has emptied them already.
  void clearParts(const TWSysPrgParts& parts);
  void updateMenus();
  int newMonth_ = 0;
};

// The dialog of one method (form kind 822), on the list's dataset.
class TWSysPrgsDlgFrame : public TWPrgListDlgFrame {
  VIVUR_CLASS(TWSysPrgsDlgFrame)
 public:
  using TWPrgListDlgFrame::TWPrgListDlgFrame;
  QStringList DfmResources() const override;
  static TWSysPrgsDlgFrame* CreateForDefinitions();
};

// The print of the list (kind 821), in month order.
class TWSysPrgsPrnTmpl : public TWPrgListPrnTmpl {
  VIVUR_CLASS(TWSysPrgsPrnTmpl)
 public:
  explicit TWSysPrgsPrnTmpl(TComponent* owner) : TWPrgListPrnTmpl(owner, WSysPrgsListDef) {}
  TWSysPrgsPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWPrgListPrnTmpl(owner, WSysPrgsListDef, dataDef) {}
};

// Which parts of a method go: each existing part offered and checked, the
// whole method offered only while every offered part is checked.
class TWSysPrgDelDlg : public TForm {
  VIVUR_CLASS(TWSysPrgDelDlg)
 public:
  explicit TWSysPrgDelDlg(TComponent* owner);
  void AfterConstruction() override;

  TCheckBox *cb_Post = nullptr, *cb_Depost = nullptr, *cb_TC = nullptr, *cb_All = nullptr;
  TBitBtn *btn_Ok = nullptr, *btn_Cancel = nullptr;

  void Setup(const QString& monthText, const TWSysPrgParts& existing);
  TWSysPrgParts Chosen() const;
  bool WholeMethod() const;

  void PartClick(TObject* Sender);
  void FormCloseQuery(bool& canClose);

  // False on cancel; else the chosen parts and whether the whole method goes.
  static bool Execute(const QString& monthText, const TWSysPrgParts& existing, TWSysPrgParts& chosen, bool& whole);

 private:
  bool updating_ = false;
};
