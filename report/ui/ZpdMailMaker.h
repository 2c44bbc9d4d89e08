// The e-mail export of printed output: the PDF export whose documents go,
// each as the one attachment of an e-mail, into the e-mail list of the
// office tools instead of files. One e-mail for the whole report, or one
// per subject when the report gives each subject's recipient
// (OnGetEmailAddr) and the user asks for it; then, as with per-subject
// PDF files, the report runs again and the pages, identifiers and
// recipients all come from that one run.
//
// The e-mail list is reached through IZpdPdfEmailList, which the list
// frame implements and installs (SetZpdEmailListFactory); sending is the
// list's, through platform/mail.
#pragma once

#include "platform/rtl/DateTime.h"
#include "report/ui/ZpdPDFExporter.h"

#include <functional>
#include <memory>
#include <vector>

// One new e-mail list for an export. AddPdfEmail appends and posts a row
// (a failure leaves the list without it and raises); Show hands the list
// to the main window (floating in its own window or docked), after which
// it outlives this handle. A handle destroyed before Show frees the list.
class IZpdPdfEmailList {
 public:
  virtual ~IZpdPdfEmailList() = default;
  virtual void AddPdfEmail(const QString& subject, const QString& bodyText, const QByteArray& pdf,
                           const QString& recipient, const QString& id, const QString& fileName) = 0;
  virtual void Show(bool floating) = 0;
};
using TZpdEmailListFactory = std::function<std::unique_ptr<IZpdPdfEmailList>()>;
void SetZpdEmailListFactory(TZpdEmailListFactory factory);

// What OnGetEmailAddr gave for one page.
struct TEmailInf {
  QString Id;
  QString RcptAddr;
};

class TZpdMailMaker : public TZpdPDFExporter {
 public:
  explicit TZpdMailMaker(bool floating);

  bool UsesRecordedPages() const override;
  void NewExportPage() override;
  void FinishExport() override;
  bool ShowSettings() override;
  void SaveDocument(TZpdPdfDocument& document, int pageNumber) override;
  void ReportResult() override {}
  QString ProgressCaption() const override;

  // One e-mail per subject: the PDF filter's file-per-subject flag.
  bool NewMailForced() const { return FilePerSubject; }
  bool Floating() const { return floating_; }

  QString BodyText;
  QString RcptAddr;
  std::vector<TEmailInf> EmailInfs;

 private:
  bool floating_;
  std::unique_ptr<IZpdPdfEmailList> list_;
};

// "Orva_Pdf_" + the solar date as yyMMdd + "_" + hhnn.
QString ProposedMailFileName(TDateTime now);

inline constexpr char SMailMakerFileName[] = "This filename will not be used";
inline constexpr char SMailMakerProgress[] = "تشکيل Emailها و آمادهسازي فهرست آنها";
inline constexpr char SMailNoEmailList[] = "Sys Error: TZpdMailMaker.FinishExport: no e-mail list is installed";
