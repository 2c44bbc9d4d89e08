// Small dialogs of the export methods: the separator between the columns of
// a text method, and the question asked before a run into an Access table
// that already holds records.
#pragma once

#include "platform/ui/Forms.h"

#include <utility>
#include <vector>

class TBitBtn;
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TListBox;
class TRadioGroup;
class TWExpVar;
class TZfdNumEdit;

inline constexpr char SCustomSepMissing[] = "جداکننده دلخواه تعيين نشده است.";
inline constexpr char SExpVarNameMissing[] = "نام متغير روش تعيين نشده است.";
inline constexpr char SNotSet[] = "%1 تعيين نشده است.";
inline constexpr char SNoFieldChosen[] = "هيچيک از فيلدها انتخاب نشدهاند.";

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

// "محاوره تدوين یک متغیر از روش صدور": one variable of a method.
class TWExpVarDlg : public TForm {
  VIVUR_CLASS(TWExpVarDlg)
 public:
  explicit TWExpVarDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TEdit* edt_Desc = nullptr;
  TRadioGroup* rg_DataType = nullptr;
  TZfdNumEdit* edt_NumValue = nullptr;
  TCheckBox* cb_IsCounter = nullptr;
  TCheckBox* cb_IsAgg = nullptr;
  TZfdNumEdit* edt_AggValue = nullptr;
  TEdit* edt_StrValue = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  void Load(const TWExpVar& v);
  // The variable cleared and refilled with what applies to its type.
  void Store(TWExpVar& v) const;
  static bool Execute(TWExpVar& v);

 private:
  void typeChanged();
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// Kinds of format samples.
enum : int { dfkDate = 0, dfkDateTime = 1, dfkTime = 2 };

// "انتخاب فرمت %s": samples of one kind, each shown as this moment in it.
class TWExpSelDateFormatDlg : public TForm {
  VIVUR_CLASS(TWExpSelDateFormatDlg)
 public:
  explicit TWExpSelDateFormatDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_Samples = nullptr;
  TListBox* lb_Samples = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  static QStringList Formats(int kind);
  void Prepare(int kind, const QString& format);
  QString Chosen() const;
  static bool Execute(int kind, QString& format);

 private:
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  int kind_ = dfkDate;
};

// "ویرایش فرمت تاريخ، زمان، مدت": the format typed, its preview, and the
// sample dialogs whose choice is appended.
class TWExpDateFormatDlg : public TForm {
  VIVUR_CLASS(TWExpDateFormatDlg)
 public:
  explicit TWExpDateFormatDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TEdit* edt_Format = nullptr;
  TLabel* txt_Preview = nullptr;
  TButton* btn_SelDate = nullptr;
  TButton* btn_SelDateTime = nullptr;
  TButton* btn_SelTime = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  void UpdatePreview();
  void AppendSample(int kind);
  static bool Execute(QString& format);
};

// A number edit of the variables' dialogs: negative values, thousands
// separators, the given decimals.
TZfdNumEdit* MakeExpNumEdit(TComponent* owner, TWinControl* parent, const char* name, int fracCount);

// This moment in a format of the solar calendar, without direction marks.
QString DateFormatSample(const QString& format);

// "انتخاب فيلد محتوی": a field of the sales transactions list for a line of
// content "one of the fields", shown by its description.
class TSalesExpTransListFieldSelDlg : public TForm {
  VIVUR_CLASS(TSalesExpTransListFieldSelDlg)
 public:
  explicit TSalesExpTransListFieldSelDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_AllFields = nullptr;
  TListBox* lb_AllFields = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  // The exportable fields (visible, no row numbers, not excluded from use)
  // as name and description pairs.
  void Prepare(const std::vector<std::pair<QString, QString>>& fields, const QString& current);
  static bool Execute(const std::vector<std::pair<QString, QString>>& fields, QString& fieldName, QString& fieldDesc);

 private:
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  std::vector<std::pair<QString, QString>> fields_;
};
