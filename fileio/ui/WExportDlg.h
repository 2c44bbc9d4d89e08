// The run dialogs of the export methods: the file to write and the method's
// variables as they will be used (TWExportDlg, kinds 0 dBase, 1 text, 2 to 4
// Access), and the sales export's options on top of it (TSalesExportDlg).
#pragma once

#include "fileio/TTMSExporter.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"

class TBitBtn;
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TRadioGroup;
class TWExpVar;
class TWExpVarComp;
class TZfdNumEdit;

enum : int { ekDBF = 0, ekText = 1, ekSales = 2, ekCost = 3, ekCostNoAgg = 4 };

inline constexpr char SNoFilePath[] = "مسير و نام فايل تعيين نشده است.";
inline constexpr char SFileNotFound[] = "فايل \"%1\" يافت نشد.";
inline constexpr char SMatLevelRange[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SNoLTPValue[] = "مبلغ حد نصاب تجميع وارد نشده است";
inline constexpr char SReplaceTextFile[] =
    "فايل \"%1\" از قبل وجود دارد.\rمحتويات قبلي فايل حذف و اطلاعات جديد جايگزين آن شود؟";

// Whether a text run writes a new file in place of an existing one or adds
// to its end.
enum class TExpFileMode { Replace, Append };

// One variable in the run dialog: its value, and for an aggregate its total
// of earlier runs.
class TWExpVarRunFrame : public TPanel {
  VIVUR_CLASS(TWExpVarRunFrame)
 public:
  explicit TWExpVarRunFrame(TComponent* owner) : TPanel(owner) {}
  void Setup(const TWExpVar& v);
  void Store(TWExpVar& v) const;

  TLabel* lbl_Name = nullptr;
  TLabel* lbl_Value = nullptr;
  TZfdNumEdit* edt_NumValue = nullptr;
  TEdit* edt_StrValue = nullptr;
  TLabel* lbl_AggValue = nullptr;
  TZfdNumEdit* edt_AggValue = nullptr;
};

class TWExportDlg : public TForm {
  VIVUR_CLASS(TWExportDlg)
 public:
  explicit TWExportDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_ExpDef = nullptr;
  TEdit* edt_FilePath = nullptr;
  TButton* btn_Browse = nullptr;
  TScrollBox* sb_ExpVars = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  // The variables are edited in place only when the dialog closes with OK.
  virtual void Prepare(int kind, const QString& methodName, TWExpVarComp* vars, const QString& filePath);
  QString FilePath() const;
  int Kind() const { return kind_; }
  void Browse();
  std::vector<TWExpVarRunFrame*> VarFrames() const { return frames_; }

  // A text run that replaces the file asks before an existing one is lost;
  // No keeps the dialog open.
  static bool Execute(int kind, const QString& methodName, TWExpVarComp* vars, QString& filePath,
                      TExpFileMode mode = TExpFileMode::Replace);
  TExpFileMode FileMode = TExpFileMode::Replace;

 protected:
  // Raises with the message of the first entry that is wrong.
  virtual void CheckEntries();
  virtual void TakeEntries();
  int kind_ = ekDBF;
  TWExpVarComp* vars_ = nullptr;
  std::vector<TWExpVarRunFrame*> frames_;

 private:
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

class TSalesExportDlg : public TWExportDlg {
  VIVUR_CLASS(TSalesExportDlg)
 public:
  explicit TSalesExportDlg(TComponent* owner) : TWExportDlg(owner) {}
  void AfterConstruction() override;

  TCheckBox* cb_SumLTP = nullptr;
  TZfdNumEdit* edt_LTPValue = nullptr;
  TCheckBox* cb_SumNonFirms = nullptr;
  TCheckBox* cb_ExportParentMats = nullptr;
  TLabel* lbl_MatLevel = nullptr;
  TZfdNumEdit* edt_MatLevel = nullptr;

  void SetOptions(const TTTMSOptions& o);
  TTTMSOptions Options() const;
  void Prepare(int kind, const QString& methodName, TWExpVarComp* vars, const QString& filePath) override;

  static bool Execute(int kind, const QString& methodName, TWExpVarComp* vars, QString& filePath,
                      TTTMSOptions& options);

 protected:
  void CheckEntries() override;

 private:
  void optionsChanged();
};

inline constexpr char SNoAccessFileName[] = "نام فايل Access تعيين نشده است.";
inline constexpr char SSumTTMSDone[] = "عمليات محاسبه و درج سرجمع به پايان رسيد.";

// "سرجمع کردن فایل Access حاوی اطلاعات فروش (TTMS)": how the rows of an
// exported file are totalled.
class TSumTTMSDlg : public TForm {
  VIVUR_CLASS(TSumTTMSDlg)
 public:
  explicit TSumTTMSDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TEdit* edt_FilePath = nullptr;
  TRadioGroup* rg_SumMode = nullptr;
  TLabel* lbl_MatName = nullptr;
  TEdit* edt_MatName = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  static bool Execute(QString& fileName, int& mode, QString& goodsName);

 private:
  void modeChanged();
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// The totalling of a sales file after its dialog: the file's rows grouped
// in one step, then the closing message. False when the dialog was
// cancelled.
bool SumSalesTTMSFile(QString fileName);
