// Small dialogs of the export methods: the separator between the columns of
// a text method, and the question asked before a run into an Access table
// that already holds records.
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TEdit;
class TLabel;
class TRadioGroup;

inline constexpr char SCustomSepMissing[] = "جداکننده دلخواه تعيين نشده است.";

// "انتخاب جداکننده فيلدها": none, comma, tab or a text of up to 10
// characters.
class TWExpTxtSepDlg : public TForm {
  VIVUR_CLASS(TWExpTxtSepDlg)
 public:
  explicit TWExpTxtSepDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TRadioGroup* rg_SepKind = nullptr;
  TEdit* edt_SepText = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  void SetSeparator(const QString& separator);
  QString Separator() const;
  // True on OK with the separator and its description.
  static bool Execute(QString& separator, QString& description);

 private:
  void kindChanged();
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// "تایید": append to the table's records (the first choice) or replace them.
class TSalesExpTableExistsDlg : public TForm {
  VIVUR_CLASS(TSalesExpTableExistsDlg)
 public:
  explicit TSalesExpTableExistsDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_TableExists = nullptr;
  TRadioGroup* rg_TableExists = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  // False when cancelled; else `append` tells the first choice.
  static bool Execute(const QString& table, const QString& fileName, qint64 recordCount, bool& append);
};
