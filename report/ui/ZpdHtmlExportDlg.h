// The settings dialog of the HTML export: the file, display or data mode,
// continuous or paged, zoom, margins, showing the file, pictures and one
// file per subject with the report's file-name modes.
#pragma once

#include "platform/ui/Forms.h"

// Declarations are enough here because the dialog holds only pointers to these classes.
class TBitBtn;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TRadioGroup;
class TUpDown;
class TZfdNumEdit;
class TZpdBaseHTMLExporter;

inline constexpr char SHtmlNoFileName[] = "نام فايل html تعيين نشده است.";
// FormCloseQuery fills %1 and %2 with the two limits below.
inline constexpr char SHtmlZoomRange[] = "بزرگنمايي بايد بين %1 و %2 باشد.";
inline constexpr char SHtmlSaveTitle[] = "html تعيين نام فايل حاوي گزارش چاپى به فرم";
inline constexpr char SHtmlSaveFilter[] = "html فايلهاي  (*.htm)|*.htm|تمام فايلها (*.*)|*.*";
// Zoom limits in percent, both inclusive: 20 and 500 pass, 19 and 501 are refused.
constexpr int HtmlMinZoom = 20;
constexpr int HtmlMaxZoom = 500;

class TZpdHtmlExportDlg : public TForm {
  VIVUR_CLASS(TZpdHtmlExportDlg)
 public:
  explicit TZpdHtmlExportDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  // The control pointers start out null and are used without a check, so the form's controls must
  // exist before Load is called.
  TLabel *lbl_FileName = nullptr, *lbl_Zoom = nullptr, *lbl_Modes = nullptr;
  TEdit* edt_FileName = nullptr;
  TBitBtn *btn_Browse = nullptr, *btn_OK = nullptr, *btn_Cancel = nullptr;
  TRadioGroup *rg_FocusOnData = nullptr, *rg_Paged = nullptr;
  TZfdNumEdit* edt_Zoom = nullptr;
  TUpDown* up_Zoom = nullptr;
  TCheckBox *cb_ExportMargins = nullptr, *cb_ShowFile = nullptr, *cb_ExportImages = nullptr,
            *cb_ExportInNewFile = nullptr;
  // Enabled only while one file per subject is chosen.
  TComboBox* cb_Modes = nullptr;

  void Load(TZpdBaseHTMLExporter& filter);
  void Store(TZpdBaseHTMLExporter& filter) const;
  void UpdateEnabling();

  void btn_BrowseClick(TObject* Sender);
  void rg_FocusOnDataClick(TObject* Sender);
  void cb_ExportInNewFileClick(TObject* Sender);
  // Sets CanClose to false to keep the dialog open, and otherwise leaves it as it came.
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  // Not owned. Null until Load sets it, in which case FormCloseQuery skips the report's check.
  TZpdBaseHTMLExporter* filter_ = nullptr;
};

bool ExecuteZpdHtmlExportDlg(TZpdBaseHTMLExporter& filter);
