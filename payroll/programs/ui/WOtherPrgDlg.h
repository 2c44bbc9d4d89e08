// Two choosers over the free program lists: one of the other programs (or
// none) for a form, print or export definition, and the additional process
// a worksheet is to run over its rows. Each can open its list as a chooser
// to define programs and comes back to what was chosen there.
//
//   int key = current;
//   if (TWOtherPrgDlg::SelectOtherPrg(message, key)) ...   // 0: no program
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TLabel;

inline constexpr char SWNoOtherPrg[] = "بدون برنامه";
inline constexpr char SWNoProcessSelected[] = "پردازه اضافي انتخاب نشده است.";

class TWOtherPrgDlg : public TForm {
  VIVUR_CLASS(TWOtherPrgDlg)
 public:
  explicit TWOtherPrgDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_Message = nullptr, *lbl_Prg = nullptr;
  TComboBox* cb_Prg = nullptr;
  TButton* btn_DefPrgs = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // "بدون برنامه" (0) first, then the programs in code order; the key's
  // item selected, "بدون برنامه" for a key below 1 or one no program has.
  void FillPrograms(int key);
  int SelectedKey() const;

  // True and the chosen key (0: no program) on OK.
  static bool SelectOtherPrg(const QString& message, int& key);

  void btn_DefPrgsClick(TObject* Sender);
};

class TWProcessDefSelDlg : public TForm {
  VIVUR_CLASS(TWProcessDefSelDlg)
 public:
  explicit TWProcessDefSelDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_RowCount = nullptr, *lbl_Fields = nullptr, *lbl_Process = nullptr, *lbl_PreviewNote = nullptr;
  TComboBox* cb_Process = nullptr;
  TCheckBox* chk_Preview = nullptr;
  TButton* btn_DefProcesses = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The processes in code order, the key's selected (the first when none
  // has it).
  void FillProcesses(int key);
  // 0 when none is selected.
  int SelectedKey() const;

  // True on OK with the chosen key, its list text and the preview choice.
  static bool SelectProcessToRun(int rowCount, const QString& editableFields, bool& preview, QString& name, int& key);

  void btn_DefProcessesClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};
