// The editor of receipt and payment vouchers (owner module 1): the common
// voucher editor on the receipt and payment voucher definition, asking
// this module's own facilities for every voucher operation, checking the
// relation between a line and its instrument as each line is posted and
// before the save, keeping the lines of a cost sheet from being deleted or
// having their account, details and amounts changed, and printing through
// the module's own voucher print.
//
//   RegisterCFCArtEditor();              // start-up: module 1 of the dispatcher
//   TArtDispatcher::NewArt(1, 0);        // the main window's mi_NewCFCArt
#pragma once

#include "accounting/vouchers/ui/ArtLineFieldLock.h"
#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"

class TMenuItem;
class TToolButton;
class TPopupMenu;

// The settings' kinds of the receipt and payment voucher screens: the
// editor and the voucher print, the chooser, the header and line dialogs.
inline constexpr int CFCArtFormKind = 201;
inline constexpr int CFCSelectArtFormKind = 202;
inline constexpr int CFCArtDlgFormKind = 203;
inline constexpr int CFCArtLineDlgFormKind = 204;

// Printing receipt and payment vouchers; saving one in an exchange file.
inline constexpr int FacPrintCFCArts = 311;
inline constexpr int FacSaveCFCArtEAR = 305;

inline constexpr char SCFCLineCostNoEdit[] =
    "سطر تحت مكاننما مربوط به يک برگه هزينه است. حساب، تفصيلي و مبالغ آن قابل تغيير نيستند.";
inline constexpr char SCFCLineCostNoDelete[] = "سطر تحت مكاننما مربوط به يک برگه هزينه است و قابل حذف نيست.";
inline constexpr char SCFCDocCashNeedsCashRel[] =
    "مدرك دريافت و پرداخت داراي ماهيت دريافت نقدي يا پرداخت نقدي است. در اين حالت، ارتباط سطر سند با مدرك بايد از "
    "نوع نقدي (يا نقد شده) باشد.";
inline constexpr char SCFCCashRelNoDueDate[] =
    "ارتباط سطر سند با مدرك دريافت و پرداخت از نوع نقدي (يا نقد شده) است. در اين حالت، درج تاريخ سررسيد غيرمجاز است.";
inline constexpr char SCFCArtEARWarning[] =
    "فايل وارده VQ نميتواند حاوي مدارك دريافت و پرداخت باشد. چنانچه در سطرهاي اين سند، مدارك دريافت و پرداخت درج شده "
    "باشند، آن مدارك در فايل حاصله، ذخيره نخواهند شد. آيا تاييد ميكنيد؟";
inline constexpr char SCFCNoOtherLineDocs[] = "ساير سطرهاي اين سند فاقد مدرك دريافت و پرداخت ميباشند.";
inline constexpr char SCFCOtherLineDocsCaption[] = "انتخاب يكي از مدارك درج شده در ساير سطرهاي سند";
inline constexpr char SCFCOtherLineDocsTitle[] = "فهرست مدارك";
inline constexpr char SCFCLineAccGone[] = "حساب يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SCFCLineDetGone[] = "تفصيلي يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SCFCWizardHint[] = "اجراي روال دريافت و پرداخت (Ctrl+W)";
inline constexpr char SCFCWizardAgain[] = "اجراي روال به پايان رسيد. آيا قصد اجراي دوباره روال را داريد؟";
inline constexpr char SCFCArtNoAccArt[] =
    "اين سند، فاقد سند حسابداري مربوط ميباشد. اين سند هنوز در هيچ سند حسابداري منعكس نشده است (تاييد نشده است).";

// The receipt and payment facility the editor asks for an accounting
// voucher facility; any other number unchanged.
int MapCFCArtFacility(int facility);

// The receipt and payment voucher print (kind 201): facility 311, the
// lines in their order.
class TCFCArtPrnTmpl : public TBaseArtPrnTmpl {
  VIVUR_CLASS(TCFCArtPrnTmpl)
 public:
  // Raises the application's refusal without facility 311.
  TCFCArtPrnTmpl(TComponent* owner, int mdNum);
  // With the column set the settings choose for kind 201.
  static TCFCArtPrnTmpl* Make(TComponent* owner);
  void ApplyOrder() override;

 protected:
  void SetDefaultRequest() override;
};

class TCFCUpdateArtFrame : public TUpdateArtFrame {
  VIVUR_CLASS(TCFCUpdateArtFrame)
 public:
  TCFCUpdateArtFrame(TComponent* owner, TDateTime date, bool overallNum, int dept, TParentForm* parentForm = nullptr);
  ~TCFCUpdateArtFrame() override;
  void DoCreate() override;

  // ---- the common editor's hooks, in slot order ----
  TPrnTemplate* CreatePrnTemplate() override;
  // The voucher's key with every kind and the operational, verified and
  // final states, and drafts when the voucher is one.
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void ValidateLines(bool sortDebitFirst, int& insertedCount, bool& reorderNeeded) override;
  void AddLines(int count) override;
  TChildFrame* CreateLineDlgFrame() override;
  TChildFrame* CreateArtDlgFrame() override;
  void FocusLineStart() override;
  void CheckRight(int facility) override;
  bool HasRight(int facility) override;
  void CheckIndependentUser(int facility) override;
  void CheckLineEditable(int editKind) override;
  void DropLines(bool reverse) override;

  // ---- the lines ----
  void TransCDSAfterInsert(TDataSet* DataSet) override;
  void TransCDSBeforePost(TDataSet* DataSet) override;
  void TransCDSBeforeDelete(TDataSet* DataSet) override;
  void TransCDSAfterScrollCancel(TDataSet* DataSet) override;

  void FrameKeyDown(quint16& key, TShiftState shift) override;

  // ---- the routines ----
  TToolButton* btn_Wizard = nullptr;
  // The routine chosen last in this editor, offered again by the next run.
  int LastWizardKey = 0;
  // Choose a routine, run it into the lines; again while the user says so.
  void btn_WizardClick(TObject* Sender);

  // ---- the commands the module changes ----
  void mi_SaveEARClick(TObject* Sender);
  void mi_CopyArtClick(TObject* Sender);
  void mi_ImportKDMEArtClick(TObject* Sender);
  void mi_ImportVQEArtClick(TObject* Sender);
  void mi_AppendMultiAccClick(TObject* Sender);

  // ---- the line's instrument ----
  // The instrument dialog for the current line, then the chosen picker;
  // the key written is checked by the instrument check in the chosen mode.
  // Cancelling the dialog or a picker changes nothing.
  void AssignLineDoc();
  // The instruments of the voucher's lines (keys above 0), in line order.
  QList<int> LineDocKeys();

  // ---- the view menus ----
  TPopupMenu *ViewMenu = nullptr, *DetViewMenu = nullptr;
  TMenuItem *mi_CFCDocs = nullptr, *mi_ViewAccArt = nullptr, *mi_ArtRcts = nullptr;
  TMenuItem *mi_ViewArt = nullptr, *mi_ViewCostArt = nullptr;
  // The voucher's instruments in the instrument list: every state but
  // voided, all years and departments for this list only.
  void mi_CFCDocsClick(TObject* Sender);
  // The accounting voucher the voucher is reflected in.
  void mi_ViewAccArtClick(TObject* Sender);
  // The events of the current line's instrument.
  void btn_DetViewClick(TObject* Sender);
  void ViewMenuPopup(TObject* Sender);
  void DetViewMenuPopup(TObject* Sender);
  void mi_ViewCostArtClick(TObject* Sender);

  // Whether the current line belongs to a cost sheet.
  bool IsCostLine();
  // The cost-line fields read-only on a cost-sheet line, writable on any
  // other (changed only when the state differs).
  void SetCostLineReadOnly();
  bool CostFieldsReadOnly() const { return costLock_.ReadOnly(); }

 private:
  // Runs the work with the cost-line fields writable, then judges them
  // again, also on failure.
  void withCostFieldsWritable(const std::function<void()>& work);
  bool pickOtherLineDoc(int& key, QVariant& dueDate);
  bool pickListedDoc(int choice, int& key);
  TArtLineFieldLock costLock_{TArtLineFieldLock::PartyAndAmountFields(false)};
};

// Module 1 of the voucher dispatcher, the main window's mi_NewCFCArt, the
// settings' kind of the editor and of the voucher print.
void RegisterCFCArtEditor();
// The instrument number's button on a voucher line opens AssignLineDoc of
// the editor the line belongs to, whose currency rule judges the
// instrument's currency on the line.
void InstallCFCArtLineDocChooser();
