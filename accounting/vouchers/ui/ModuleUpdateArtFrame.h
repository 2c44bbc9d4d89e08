// The editors of the vouchers that the inventory and sales modules write
// from their sheets. The voucher is reviewed, described and printed here,
// never reshaped: lines are neither added nor removed, the voucher is
// neither created nor deleted nor switched between draft and operational
// (those facilities map to -1, which no user holds), editing takes the
// sheet's edit lock (the sheet and its voucher share the key) so that a
// sheet and its voucher are never edited at once, and the view commands
// lead to the sheet behind the voucher and to the accounting voucher that
// carries its postings.
//
//   auto* e = Create<TInvUpdateArtFrame>(main, date, overall, dept);
//   e->SetArtKey(key);
//   e->StartEdit();        // rights of the inventory facilities, lock kind 3
//
// What the inventory and sales modules supply (their sheet editors, the
// sheet voucher prints, their dialog frames, reports) comes through
// TModuleArtHooks.
#pragma once

#include "accounting/vouchers/ui/UpdateArtFrame.h"

#include <array>

class TMenuItem;
class TPopupMenu;

inline constexpr char SArtNoAccArt[] =
    "اين سند، فاقد سند حسابداري مربوط ميباشد. اين سند هنوز در هيچ سند حسابداري منعكس نشده است (تاييد نشده است).";
inline constexpr char SArtMatCardHint[] = "كارت كالاي تحت مكاننما";
inline constexpr char SArtViewAccArt[] = "ملاحظه سند حسابداري مربوط";
inline constexpr char SInvArtViewSheet[] = "ملاحظه برگه انبار مربوط";
inline constexpr char SSalesArtViewSheet[] = "ملاحظه فرم ويرايش برگه فروش مربوط";
inline constexpr char SSalesArtViewSheetFF[] = "ملاحظه فرم نهايي برگه فروش مربوط";
inline constexpr char SInvArtEARWarning[] =
    "فايل وارده VQ نميتواند حاوي كالا و ساير اطلاعات مربوط به سيستم انبار باشد. اطلاعات مزبور در فايل حاصله، ذخيره "
    "نخواهند شد. آيا تاييد ميكنيد؟";
inline constexpr char SSalesArtEARWarning[] =
    "فايل وارده VQ نميتواند حاوي كالا (يا خدمات) و ساير اطلاعات مربوط به سيستم فروش باشد. اطلاعات مزبور در فايل "
    "حاصله، ذخيره نخواهند شد. آيا تاييد ميكنيد؟";

// The main window's questions and report commands about goods and parties.
inline constexpr unsigned WM_ART_MATTRANSREP = 0x806d, WM_ART_MATTRANSREP4 = 0x806e, WM_ART_ASKMATKEY = 0x806f,
                          WM_ART_ICTRANSREP = 0x8070, WM_ART_ICTRANSREP4 = 0x8071, WM_ART_ASKPARTYKEY = 0x8072;

// The facility a sheet voucher editor checks for an accounting voucher
// facility: -1 for creating, deleting and switching state, the module's own
// numbers for editing and the exchange-file save, any other unchanged.
int MapSheetArtFacility(int ownerSW, int facility);

// Registers the inventory and sales rows of the voucher dispatcher's
// module table: their editors (viewing and editing only; the dispatcher
// refuses new vouchers and deletes of these modules), choosers and the
// sheet voucher prints the modules supply; and the inventory editor's form
// kind, which the form definitions design.
void RegisterSheetArtModules();

// What sets the inventory and sales editors apart.
struct TSheetArtKind {
  int OwnerSW;
  // The sheet's edit lock routines (TActMngr).
  void (*StartEdit)(int key);
  void (*EndEdit)(int key);
  void (*CheckEditLock)(int key);
  // The numbers of 104, 105, 106, 128 and 135.
  std::array<int, 5> EditFacilities;
  const char* EARWarning;
  const char* ViewHint;
  int ArtDlgFormKind, LineDlgFormKind;
};

// The common part of the two editors.
class TSheetUpdateArtFrame : public TUpdateArtFrame {
  VIVUR_CLASS(TSheetUpdateArtFrame)
 public:
  TSheetUpdateArtFrame(TComponent* owner, const TSheetArtKind& kind, TDataDef* dataDef, TDataSetDef* linesDef,
                       TDateTime date, bool overallNum, int dept, TParentForm* parentForm, int zfdNum);
  void DoCreate() override;
  void WndProc(TMessage& message) override;

  const TSheetArtKind& Kind() const { return kind_; }

  // ---- the hooks of the common editor ----
  TChildFrame* CreateArtDlgFrame() override;
  TChildFrame* CreateLineDlgFrame() override;
  void FocusLineStart() override {}
  void CheckRight(int facility) override;
  bool HasRight(int facility) override;
  void CheckIndependentUser(int facility) override;
  void ShowStateButton(bool editing) override;
  void AcquireEditLock() override;
  void ReleaseEditLock() override;
  void CheckArtLock() override;
  void TransCDSBeforeInsert(TDataSet* DataSet) override;
  void TransCDSBeforeDelete(TDataSet* DataSet) override;
  void MultiEditMarked() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;

  // ---- the view commands ----
  TPopupMenu* ViewMenu = nullptr;
  TMenuItem* mi_ViewAccArt = nullptr;
  virtual void ViewMenuPopup(TObject* Sender);
  // The sheet behind the voucher (the view button and the sheet items).
  virtual void btn_ViewClick(TObject* Sender) = 0;
  void mi_ViewAccArtClick(TObject* Sender);
  // Saves the voucher into an incoming-voucher exchange file after the
  // module's warning.
  void mi_SaveEARClick(TObject* Sender);

 protected:
  TMenuItem* addViewItem(const char* name, const char* caption);
  // The header field as an integer (0 when missing or null).
  int headerInt(const char* name);
  int lineInt(const char* name);
  int currentLineKey() { return lineInt("tr_Key"); }
  // -1 when the editor numbers across departments.
  int sheetDept() const { return OverallNum ? -1 : Dept; }
  // Answers the goods question (0x806F) and the party question (0x8072).
  virtual int MatKey() = 0;
  virtual int PartyKey() = 0;
  // The reports a module opens itself; false leaves the message to the
  // main window.
  virtual bool OpenReport(unsigned msg) { return false; }
  virtual TPrnTemplate* makePrnTemplate() = 0;

 private:
  // Whether the module of the editor has its voucher print.
  bool makePrnAvailable();
  const TSheetArtKind& kind_;
};

class TInvUpdateArtFrame : public TSheetUpdateArtFrame {
  VIVUR_CLASS(TInvUpdateArtFrame)
 public:
  TInvUpdateArtFrame(TComponent* owner, TDateTime date, bool overallNum, int dept, TParentForm* parentForm = nullptr);
  void DoCreate() override;
  TChildFrame* CreateArtDlgFrame() override;
  TChildFrame* CreateLineDlgFrame() override;
  TMenuItem* mi_ViewInvArt = nullptr;
  void btn_ViewClick(TObject* Sender) override;

 protected:
  int MatKey() override { return lineInt("itr_MatKey"); }
  int PartyKey() override { return lineInt("itr_InvCenterKey"); }
  bool OpenReport(unsigned msg) override;
  TPrnTemplate* makePrnTemplate() override;
};

class TSalesUpdateArtFrame : public TSheetUpdateArtFrame {
  VIVUR_CLASS(TSalesUpdateArtFrame)
 public:
  TSalesUpdateArtFrame(TComponent* owner, TDateTime date, bool overallNum, int dept, TParentForm* parentForm = nullptr);
  void AfterConstruction() override;
  void DoCreate() override;
  void ViewMenuPopup(TObject* Sender) override;
  TMenuItem *mi_ViewSalesArt = nullptr, *mi_ViewSalesArtFF = nullptr;
  void btn_ViewClick(TObject* Sender) override { openSheet(false); }
  void mi_ViewSalesArtFFClick(TObject* Sender) { openSheet(true); }

 protected:
  int MatKey() override { return lineInt("str_MatKey"); }
  int PartyKey() override;
  TPrnTemplate* makePrnTemplate() override;

 private:
  void openSheet(bool finalForm);
};
