/*
 * Turns a finished report into PDF documents and puts each into an e-mail list made by the
 * installed factory. During the page run NewExportPage may gather a recipient and identifier for
 * each page; FinishExport then creates the list, renders the PDFs and shows the list, and
 * SaveDocument adds each PDF to it. A factory must be installed before an export finishes, and
 * list_ is set only while FinishExport runs.
 */
#include "report/ui/ZpdMailMaker.h"

#include "core/SolarDate.h"
#include "report/ui/BandReport.h"
#include "report/ui/MailInfoDlg.h"

namespace {

TZpdEmailListFactory& listFactory() {
  static TZpdEmailListFactory factory;
  return factory;
}

}  // namespace

void SetZpdEmailListFactory(TZpdEmailListFactory factory) { listFactory() = std::move(factory); }

QString ProposedMailFileName(TDateTime now) {
  QString date = SolarDateToStr(DateTimeToSolar(now));
  date.remove(u'/');
  int h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(now, h, m, s, ms);
  // Solar date 1403/05/07 at 09:05 gives "Orva_Pdf_030507_0905": the slashes go, then the first
  // two digits of the year.
  return QStringLiteral("Orva_Pdf_%1_%2%3")
      .arg(date.mid(2))
      .arg(h, 2, 10, QChar(u'0'))
      .arg(m, 2, 10, QChar(u'0'));
}

TZpdMailMaker::TZpdMailMaker(bool floating)
    : TZpdPDFExporter(QString::fromUtf8(SMailMakerFileName)), floating_(floating) {}

bool TZpdMailMaker::UsesRecordedPages() const {
  const TCustomBandReport* r = OwnerReport();
  return !(FilePerSubject && r && ReportHandles(bool(r->OnGetEmailAddr)));
}

bool TZpdMailMaker::ShowSettings() {
  JPEGQuality = 50;
  return ExecuteMailInfoDlg(*this);
}

QString TZpdMailMaker::ProgressCaption() const { return QString::fromUtf8(SMailMakerProgress); }

void TZpdMailMaker::NewExportPage() {
  if (Aborted || !FilePerSubject) return;
  TEmailInf inf;
  TCustomBandReport* r = OwnerReport();
  if (r && ReportHandles(bool(r->OnGetEmailAddr))) r->OnGetEmailAddr(false, inf.RcptAddr, inf.Id);
  // Pushed even when no handler filled it, so that page n keeps its entry at index n - 1.
  EmailInfs.push_back(inf);
}

void TZpdMailMaker::FinishExport() {
  TBRExportFilter::FinishExport();
  if (Aborted) return;
  if (!listFactory()) throw Exception(QString::fromUtf8(SMailNoEmailList));
  list_ = listFactory()();
  try {
    RenderPagesToPdf();
    if (!Aborted) list_->Show(floating_);
  } catch (...) {
    // Without a Show before it, this frees the list together with the rows already added.
    list_.reset();
    throw;
  }
  list_.reset();
}

void TZpdMailMaker::SaveDocument(TZpdPdfDocument& document, int pageNumber) {
  QString recipient = RcptAddr, id;
  if (FilePerSubject) {
    const bool known = pageNumber >= 1 && pageNumber <= int(EmailInfs.size());
    if (known) {
      recipient = EmailInfs[size_t(pageNumber - 1)].RcptAddr;
      id = EmailInfs[size_t(pageNumber - 1)].Id;
    } else {
      // A page without an entry gets no recipient rather than the general RcptAddr.
      recipient.clear();
    }
  }
  const QByteArray pdf = document.Finish();
  list_->AddPdfEmail(Subject, BodyText, pdf, recipient, id, FileName);
  ++FileCounter;
}
