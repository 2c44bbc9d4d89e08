// The settings dialog of the PDF export: the file, the information entries,
// the JPEG quality, showing the file and one file per subject with the
// report's file-name modes.
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TZfdNumEdit;
class TZpdPDFExporter;

inline constexpr char SPdfNoFileName[] = "نام فايل PDF تعيين نشده است.";
inline constexpr char SPdfSaveTitle[] = "PDF تعيين نام فايل حاوي گزارش چاپى به فرم";
inline constexpr char SPdfSaveFilter[] = "PDF فايلهاي  (*.pdf)|*.pdf|تمام فايلها (*.*)|*.*";

class TZpdPDFExportDlg : public TForm {
  VIVUR_CLASS(TZpdPDFExportDlg)
 public:
  explicit TZpdPDFExportDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_FileName = nullptr, *lbl_Author = nullptr, *lbl_Title = nullptr, *lbl_Subject = nullptr,
         *lbl_Keywords = nullptr, *lbl_JPG = nullptr, *lbl_Modes = nullptr;
  TEdit *edt_FileName = nullptr, *edt_Author = nullptr, *edt_Title = nullptr, *edt_Subject = nullptr,
        *edt_Keywords = nullptr;
  TZfdNumEdit* edt_JPG = nullptr;
  TBitBtn *btn_Browse = nullptr, *btn_OK = nullptr, *btn_Cancel = nullptr;
  TCheckBox *cb_ShowFile = nullptr, *cb_ExportInNewFile = nullptr;
  TComboBox* cb_Modes = nullptr;

  void Load(TZpdPDFExporter& filter);
  void Store(TZpdPDFExporter& filter) const;
  void UpdateEnabling();

  void btn_BrowseClick(TObject* Sender);
  void cb_ExportInNewFileClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  TZpdPDFExporter* filter_ = nullptr;
};

// Shows the dialog modally on the filter's settings; true on OK (the
// settings are then stored back).
bool ExecuteZpdPDFExportDlg(TZpdPDFExporter& filter);

// The report's file-name modes in an export dialog's combo; with none the
// combo and its label are hidden. The chosen mode is 0 when there are none.
void LoadFileNameModes(TComboBox* combo, TLabel* label, const QStringList& modes);
int ChosenFileNameMode(TComboBox* combo, const QStringList& modes);

// Shows an export's options dialog loaded from the filter; on OK the
// choices go back into the filter. The dialog is freed on every path.
template <class TDlg, class TFilter>
bool ExecuteExportOptionsDlg(TFilter& filter) {
  auto* dlg = Create<TDlg>(nullptr);
  struct Guard {
    TDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->Load(filter);
  if (dlg->ShowModal() != mrOk) return false;
  dlg->Store(filter);
  return true;
}

// The file chosen in a save dialog (empty when cancelled), given the
// current name, the title and the filter in "text|mask|text|mask" form.
// Replaceable for tests.
using TZpdSaveFileChooser = QString (*)(const QString& current, const QString& title, const QString& filter,
                                       const QString& defaultExtension);
TZpdSaveFileChooser& ZpdSaveFileChooser();
// The report-forms resource text of a built-in dialog of the exports.
QString ReportFormText(const char* className);
