// The printer-settings frame of every print dialog and of the preview's
// print setup: printer with its status, driver, port and comment, print to
// file, page range, odd or even pages, copies and collation, and the print
// form (column set) of the report kind. LoadSetup fills it from a report's
// printer settings, ApplySetup writes them back, CheckSetup refuses what
// cannot be printed.
//
// The printer's device settings (paper, orientation, two-sided printing)
// are kept together with the printer and driver they were read from, and
// are handed to a report only for that printer.
#pragma once

#include "platform/print/DeviceSettings.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <optional>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TCustomBandReport;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TPanel;
class TRadioButton;
class TSpeedButton;
class TUpDown;

inline constexpr char SNoPrinterInstalled[] = "هيچ چاپگري در سيستم نصب نشده است. عمل چاپ ميسر نيست.";
inline constexpr char SNoPrintFileName[] = "نام فايل حاوي گزارش چاپي تعيين نشده است.";
inline constexpr char SNoPrintFormChosen[] = "فرم گزارش چاپي انتخاب نشده است.";
inline constexpr char SDevModeSizeError[] = "Error Getting DevMode Size: (%d) %s";
inline constexpr char SPrintFileFilter[] = "فايلهاي چاپي (*.prn)|*.prn|تمام فايلها (*.*)|*.*";
inline constexpr char SPdfFileFilter[] = "postscript فايلهاي (*.ps)|*.ps|تمام فايلها (*.*)|*.*";
inline constexpr char SPrintFileTitle[] = "تعيين نام فايل حاوي گزارش چاپي";

// The status text of printer status flags: each flag's text in bit order,
// joined by " - "; no flag is "آماده".
QString PrinterStatusText(quint32 flags);

// Chooses a file to write: the chosen name, empty when cancelled. Filters
// are in the "text|pattern|text|pattern" form; tests replace the chooser.
using TPrintFileChooser = std::function<QString(const QString& title, const QString& filter,
                                                const QString& defaultExt, const QString& current)>;
void SetPrintFileChooser(TPrintFileChooser chooser);
TPrintFileChooser PrintFileChooser();

using TFillPrintFormsEvent = Event<void(TComboBox* combo, int kind, int number)>;

class TPrinterSetupFrame : public TFrame {
  VIVUR_CLASS(TPrinterSetupFrame)
 public:
  explicit TPrinterSetupFrame(TComponent* owner);
  ~TPrinterSetupFrame() override;
  QStringList DfmResources() const override;
  void Loaded() override;

  TGroupBox* gb_Printer = nullptr;
  TLabel* lbl_PrinterName = nullptr;
  TComboBox* cb_Printers = nullptr;
  TBitBtn* btn_Properties = nullptr;
  TLabel* lbl_Status = nullptr;
  TLabel* st_Status = nullptr;
  TLabel* lbl_Type = nullptr;
  TLabel* st_Type = nullptr;
  TLabel* lbl_Where = nullptr;
  TLabel* st_Where = nullptr;
  TLabel* lbl_Comment = nullptr;
  TLabel* st_Comment = nullptr;
  TCheckBox* cb_PrintToFile = nullptr;
  TLabel* lbl_FileName = nullptr;
  TPanel* pnl_FileName = nullptr;
  TSpeedButton* btn_Browse = nullptr;
  TGroupBox* gb_PageRange = nullptr;
  TRadioButton* rb_AllPages = nullptr;
  TRadioButton* rb_PageRange = nullptr;
  TLabel* lbl_From = nullptr;
  TEdit* edt_From = nullptr;
  TLabel* lbl_To = nullptr;
  TEdit* edt_To = nullptr;
  TComboBox* cb_OddEven = nullptr;
  TGroupBox* gb_Copies = nullptr;
  TLabel* lbl_NumOfCopies = nullptr;
  TEdit* edt_NumOfCopies = nullptr;
  TUpDown* up_NumOfCopies = nullptr;
  TCheckBox* cb_Collate = nullptr;
  TImage* img_Collate = nullptr;
  TImage* img_NonCollate = nullptr;
  TLabel* lbl_MD = nullptr;
  TComboBox* cb_MD = nullptr;

  // Fills the print-form list instead of the stored column sets.
  TFillPrintFormsEvent OnFillPrintForms;
  // After every change of a setting, not while loading.
  TNotifyEvent OnChange;

  QString PrinterName;
  // The chosen printer's settings; none when they could not be read.
  std::optional<TDeviceSettings> DevMode;
  QString StatusText, PortName, DriverName, Comment, Location;
  bool Loading = false;
  QString FileName;
  bool ToFileChoice = false;
  bool PdfPort = false;
  int Kind = 0;
  bool HasPrinter = false;

  virtual void LoadSetup(TCustomBandReport* report, int kind, int number);
  // Writes the settings into the report; number: the chosen print form's
  // number, 0 when none.
  virtual void ApplySetup(TCustomBandReport* report, int& number);
  virtual void CheckSetup();
  void FillPrintForms(int kind, int number);
  // The copies entered (at least 1).
  int Copies() const;

  // Handlers bound by name.
  void cb_PrintersChange(TObject* Sender);
  void btn_PropertiesClick(TObject* Sender);
  void cb_PrintToFileClick(TObject* Sender);
  void btn_BrowseClick(TObject* Sender);
  void rb_PagesClick(TObject* Sender);
  void edt_KeyPress(TObject* Sender, QChar& Key);
  void cb_OddEvenChange(TObject* Sender);
  void edt_NumOfCopiesChange(TObject* Sender);
  void up_NumOfCopiesChanging(TObject* Sender);
  void cb_CollateClick(TObject* Sender);
  void cb_MDChange(TObject* Sender);

 private:
  void releasePrinter();
  void showFileName();
  void changed();
};

// The printer's own settings (paper, orientation, two-sided printing) over
// the papers and modes the printer offers; true when accepted.
bool ExecutePrinterPropertiesDlg(const QString& printerName, TDeviceSettings& settings);
