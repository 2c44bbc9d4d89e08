// What the reports of one receipt and payment entity share (its ledger, its
// operations in detail, its summary by date periods): the facilities and
// form kinds, the entity as the report's master (opened by key, stepped by
// code), the entity code edits behind the selection tree, and the entity
// range page of their print dialogs.
//
//   SetCFCAPMaster(frame->GetParams(), key);   // raises SCFCAPGone
//   int key = ResolveCFCAPCode(edt_AccPackCode);
#pragma once

#include "platform/ui/Forms.h"

class TCheckBox;
class TDataSet;
class TLabel;
class TBaseTransMDRepParams;
class TMstCFCAPParams;
class TReportCDSFrame;
class TTransMDRepParams;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr int FacCFCAPTrans = 345, FacCFCAPLedger = 346, FacCFCAPDateLedger = 348;
inline constexpr int FacCFCAPDueDateLedger = 356;
// The screen and print kinds of the reports (their form-setting entries).
inline constexpr int CFCAPTransFormKind = 244, CFCAPLedgerFormKind = 245, CFCAPArtLedgerFormKind = 246,
                     CFCAPDateLedgerFormKind = 247;
inline constexpr int CFCAPDueDateLedgerFormKind = 252;

inline constexpr char SCFCAPGone[] = "نهاد يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SCFCAPNoAccPack[] = "\"نهاد\" تعيين نشده است.";
inline constexpr char SCFCAPBadPrnRange[] = "\"کد نهاد\" شروع بايد کوچکتر يا مساوي \"کد نهاد\" خاتمه باشد.";
inline constexpr char SCFCAPNextHint[] = "نهاد بعدي (Ctrl+PgDn)";
inline constexpr char SCFCAPPriorHint[] = "نهاد قبلي (Ctrl+PgUp)";

// The report's entity master.
TMstCFCAPParams& CFCAPMaster(TTransMDRepParams& p);
// The entity of that key as the report's one master; a key no entity has
// raises SCFCAPGone.
void SetCFCAPMaster(TTransMDRepParams& p, int key);
// The current entity's account; its first detail, 0 without one.
int CFCAPCurrentAccKey(TDataSet* master);
int CFCAPCurrentDetKey(TDataSet* master);
// The current entity's name; empty without one.
QString CFCAPCurrentName(TDataSet* master);
// The report made for the entity without its dialog, in a modal window;
// freed afterwards and on any failure (an unknown key raises SCFCAPGone).
void RunCFCAPReportModal(TReportCDSFrame* frame, TTransMDRepParams& params, int accPackKey);
// The next and previous entity buttons' hints.
void SetCFCAPStepHints(TReportCDSFrame* frame);

// A code edit whose ellipsis opens the entity selection tree.
TZfdCodeEdit* CFCAPCodeEdit(TComponent* owner, TWinControl* parent, const char* name, int top);
// The typed code to its entity's key through the entity-code lookup (which
// may open the tree; a refusal there aborts silently); the edit shows the
// code chosen. An empty code raises SCFCAPNoAccPack.
int ResolveCFCAPCode(TZfdCodeEdit* edit);

// The entity range page of the print dialogs: the code range, whether
// entities without operations print, each entity on a new page with its
// own page numbers, and (withIndent) the credit lines' indentation.
class TCFCAPPrnRangeFrame : public TFrame {
  VIVUR_CLASS(TCFCAPPrnRangeFrame)
 public:
  explicit TCFCAPPrnRangeFrame(TComponent* owner) : TFrame(owner) {}

  TLabel *lbl_StCode = nullptr, *lbl_EndCode = nullptr, *lbl_CreLineIndent = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  TCheckBox *cb_HideEmptyAccPacks = nullptr, *cb_ForceNewPage = nullptr, *cb_ResetPageNum = nullptr;
  TZfdNumEdit* edt_CreLineIndent = nullptr;

  void LoadRange(TTransMDRepParams& p);
  // The same for a report whose entity master is `m`.
  void LoadRange(TBaseTransMDRepParams& p, TMstCFCAPParams& m);
  // The code order, then the indentation.
  void CheckRange() const;
  void SaveRange(TTransMDRepParams& p) const;
  void SaveRange(TBaseTransMDRepParams& p, TMstCFCAPParams& m) const;
  // A spreadsheet has no pages: new page, restart and indentation off.
  void SetExcelMode();
  void UpdateRangeControls();

 protected:
  // The controls from the top; the next free top is answered.
  int buildRange(bool withIndent);
  bool indent_ = true;
};
