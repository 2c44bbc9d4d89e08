// The HTML export the print preview offers: the settings dialog, the file
// (one, or one per subject) and the user's feedback after each file.
#pragma once

#include "report/ui/ZpdBaseHTMLExporter.h"

class TZpdHTMLExporter : public TZpdBaseHTMLExporter {
 public:
  explicit TZpdHTMLExporter(const QString& fileName) : TZpdBaseHTMLExporter(fileName) {}

  // Remembered for the process; stored whenever the dialog is confirmed.
  struct TRemembered {
    bool ShowFile = true;
    bool ExportMargins = true;
    bool ExportImages = true;
    bool FilePerSubject = false;
  };
  static TRemembered& Remembered();

  void ResetFlags() override;
  void ExportDone() override;
  void StoreDocumentXML() override;
  // True when the user confirmed the settings.
  virtual bool ShowSettings();
};

inline constexpr char SHtmlSaved[] = "گزارش چاپي در يك فايل html ذخيره گرديد.";
inline constexpr char SHtmlFileNameLine[] = "نام فايل: %1";
inline constexpr char SHtmlSaveError[] = "خطا حين ذخيره فايل html";
