// The options of a search and replace in one column of a payroll
// worksheet (the worksheet does the replacing): the texts, where to look,
// how a value matches, and whether to ask before each replacement or
// replace every match. One set of options serves every worksheet while the
// program runs, so the last choices are offered again.
//
//   if (TWReplaceDlg::Execute(column->Desc, WReplaceOptions(), markedRows)) ...
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TEdit;
class TLabel;
class TRadioGroup;

inline constexpr char SWReplaceCaption[] = "جستجو وجایگزینی در ";
inline constexpr char SWReplaceMarkedCount[] = "جستجو در %d سطر علامتگذاري شده";
inline constexpr char SWReplaceMarked[] = "جستجو در سطرهاي علامتگذاري شده";
inline constexpr char SWReplaceSameTexts[] = "عبارتهاي جستجو و جايگزين بايد متفاوت باشند.";

struct TWReplaceOptions {
  QString SrchStr, ReplaceStr;
  // 0 every row, 1 from the cursor on, 2 from the cursor back, 3 the
  // marked rows.
  int Scope = 0;
  // 0 anywhere in the value, 1 the whole value, 2 at its start.
  int Kind = 0;
  bool Confirm = false;
  bool ReplaceAll = false;
};
// The options every worksheet shares.
TWReplaceOptions& WReplaceOptions();

class TWReplaceDlg : public TForm {
  VIVUR_CLASS(TWReplaceDlg)
 public:
  explicit TWReplaceDlg(TComponent* owner);
  void AfterConstruction() override;

  TLabel *lbl_SrchStr = nullptr, *lbl_ReplaceStr = nullptr;
  TEdit *edt_SrchStr = nullptr, *edt_ReplaceStr = nullptr;
  TRadioGroup *rg_SearchScope = nullptr, *rg_SearchKind = nullptr;
  TCheckBox *cb_Confirm = nullptr, *cb_ReplaceAll = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Shows the options (the scope of the marked rows when there are any).
  void Load(const QString& columnCaption, const TWReplaceOptions& options, int markedCount);
  void Store(TWReplaceOptions& options) const;
  void FormCloseQuery(bool& canClose);

  // True on OK, the options then holding the choices; Cancel leaves them.
  static bool Execute(const QString& columnCaption, TWReplaceOptions& options, int markedCount);
};
