// The search-and-replace dialog of lists and grids: it only asks; the caller
// does the replacing with what comes back.
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TEdit;
class TLabel;
class TRadioGroup;

inline constexpr char SReplaceTextsEqual[] = "عبارتهاي جستجو و جايگزين بايد متفاوت باشند.";
inline constexpr char SSearchMarkedRowsCount[] = "جستجو در %d سطر علامتگذاري شده";
inline constexpr char SSearchMarkedRows[] = "جستجو در سطرهاي علامتگذاري شده";

// Scopes of the search: all rows, from the cursor on, up to the cursor, the
// marked rows.
enum TReplaceScope { rsAllRows = 0, rsForward = 1, rsBackward = 2, rsMarkedRows = 3 };

struct TReplaceOptions {
  QString SearchText;
  QString ReplaceText;
  int Scope = rsAllRows;
  int SearchKind = 0;  // free, exact, start of words
  bool Confirm = true;
  bool AllOccurrences = true;
};

class TReplaceDlg : public TForm {
  VIVUR_CLASS(TReplaceDlg)
 public:
  explicit TReplaceDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel* lbl_Srch = nullptr;
  TLabel* lbl_Replace = nullptr;
  TEdit* edt_Srch = nullptr;
  TEdit* edt_Replace = nullptr;
  TRadioGroup* rg_SearchScope = nullptr;
  TRadioGroup* rg_SearchKind = nullptr;
  TRadioGroup* rg_All = nullptr;
  TCheckBox* cb_Confirm = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  void InitReplaceDlg(const TReplaceOptions& options, int markedCount);
  TReplaceOptions ReadReplaceDlg() const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// True on OK with the options read back; Cancel leaves them as they were.
// An empty caption keeps the dialog's own.
bool ExecuteReplaceDlg(TReplaceOptions& options, const QString& caption, int markedCount);
// The same with both edits left to right (codes, Latin text).
bool ExecuteReplaceDlgLTR(TReplaceOptions& options, const QString& caption, int markedCount);
