// The options of a search and replace in one column of a payroll
// worksheet (the worksheet does the replacing): the texts, where to look,
// how a value matches, and whether to ask before each replacement or
// replace every match. One set of options serves every worksheet while the
// program runs, so the last choices are offered again.
//
//   if (TWReplaceDlg::Execute(column->Desc, WReplaceOptions(), markedRows)) ...
#pragma once

#include "payroll/runtime/ui/WReplaceInf.h"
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

using TWReplaceOptions = TWReplaceInf;
// The options every worksheet shares.
inline TWReplaceOptions& WReplaceOptions() { return WReplaceInf(); }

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
