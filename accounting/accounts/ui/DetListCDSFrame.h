// The detail list and the account list: report screens over the two code
// trees, filtered and sorted by their parameter dialogs, printed with their
// own print dialogs. Enter (or a double-click) opens the tree screen at the
// row's code; the detail list also serves as a picker.
//
//   ShowDetList();                          // dialog, then docked (171)
//   QString code; int key = 0;
//   if (SelectDetByList(true, code, key))   // operational details only
//     ...
#pragma once

#include "accounting/accounts/ui/DetListParams.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <functional>

class TMenuItem;
class TPopupMenu;
class TToolButton;
class TVirtualField;
class TZfdDBGrid;

inline constexpr char SDetListTitle[] = "فهرست تفصيليها";
inline constexpr char SAccListTitle[] = "فهرست حسابها";
inline constexpr char SDetListPrintTitle[] = "چاپ فهرست تفصيليها";
inline constexpr char SAccListPrintTitle[] = "چاپ فهرست حسابها";

// What the lists that double as pickers share (the detail list, the centre
// list): the select button and the edit menu, Enter choosing in a picker
// and editing the row's item otherwise, Esc closing a picker, a picker
// hidden when closed (its caller reads the row), and the read again at the
// next activation once marked.
class TPickListCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TPickListCDSFrame)
 public:
  TPickListCDSFrame(std::unique_ptr<TReportParams> params, bool selectMode)
      : TReportCDSFrame(std::move(params)), SelectMode(selectMode) {}

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton* btn_Select = nullptr;
  TPopupMenu* EditMenu = nullptr;

  bool SelectMode = false;
  bool NeedsRefresh = false;
  // Set while the list is in the background; the next activation reads again.
  void MarkForRefresh() { NeedsRefresh = true; }

  void GetCloseAction(TCloseAction& action) override;
  void Activate() override;
  void btn_SelectClick(TObject* Sender);

 protected:
  // After the base's creation: the picker's or the report's buttons, the
  // grid's double click (choose, or `edit`), the menu's update, read-only.
  void setUpList(std::function<void()> edit, std::function<void()> updateMenu);
  // Enter: choose, or `editItem` through the edit button; Esc closes a
  // picker. True when the key was taken.
  bool pickListKey(quint16 key, TShiftState shift, TMenuItem* editItem);
  static bool onlyShift(TShiftState shift, int state);
};

// A list frame run docked after its dialog; freed when the dialog is
// cancelled or the run fails.
template <class Frame>
Frame* RunListFrame(Frame* f) {
  try {
    f->RunReport(true, false);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// A list made in picker mode, run modally after its dialog and freed: true
// with the current row's code and key.
bool PickListRow(TPickListCDSFrame* list, const char* codeField, const char* keyField, QString& code, int& key);

class TDetListCDSFrame : public TPickListCDSFrame {
  VIVUR_CLASS(TDetListCDSFrame)
 public:
  TDetListCDSFrame(bool selectMode, bool operationalOnly);
  QStringList DfmResources() const override;

  TMenuItem* mi_EditDet = nullptr;
  TMenuItem* mi_EditAddrBook = nullptr;

  TDetListParams& DetParams() const { return static_cast<TDetListParams&>(*Params); }

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;

  // ---- handlers ----
  void mi_EditDetClick(TObject* Sender);
  void mi_EditAddrBookClick(TObject* Sender);
  // mi_EditAddrBook only for a row with an address-book entry.
  void UpdateEditMenu();

 private:
  int addrBookKey() const;
};

class TAccListCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TAccListCDSFrame)
 public:
  TAccListCDSFrame();
  QStringList DfmResources() const override;

  TZfdDBGrid* dbg_List = nullptr;
  TAccListParams& AccParams() const { return static_cast<TAccListParams&>(*Params); }

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;

  void btn_EditByDlgClick(TObject* Sender);
};

// The prints of the lists; each works on its own copy of the parameters.
class TDetListPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TDetListPrnTmpl)
 public:
  // Needs facilities 171 and 196 (the refusal message and a silent abort).
  explicit TDetListPrnTmpl(TComponent* owner);
  ~TDetListPrnTmpl() override;
  // The spreadsheet path: the rights as an exception, then the parameters.
  void CreateParams(TDataDef* dataDef) override;
  void ApplyParams();
  std::unique_ptr<TDetListParams> Params;
};

class TAccListPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TAccListPrnTmpl)
 public:
  // Needs facilities 141 and 166.
  explicit TAccListPrnTmpl(TComponent* owner);
  ~TAccListPrnTmpl() override;
  void CreateParams(TDataDef* dataDef) override;
  void ApplyParams();
  std::unique_ptr<TAccListParams> Params;
};

// The lists' report variables for a designed form (the frame showing it)
// and for a print (the template printing it); the data modules install
// them on dd_DetList and dd_AccList.
void DetListGetVDataInFrame(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
void DetListGetVDataInTmpl(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
void AccListGetVDataInFrame(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
void AccListGetVDataInTmpl(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

// Facility 171 (141), the dialog, then docked in the main window; a
// cancelled dialog shows nothing.
TDetListCDSFrame* ShowDetList();
TAccListCDSFrame* ShowAccList();
// The detail list as a picker (facility 171), operational details only
// when asked; true with the chosen row's code and key.
bool SelectDetByList(bool operationalOnly, QString& code, int& key);
// Every open detail list reads again at its next activation.
void MarkDetListsStale();

// Opens the address-book list at an entry (the office tools install it);
// none: the detail list's address-book command stays disabled.
using TAddrBookEntryOpener = std::function<void(int abKey)>;
void SetAddrBookEntryOpener(TAddrBookEntryOpener opener);
void OpenAddrBookEntry(int abKey);
