/*
 * Builds and runs the modal form on which the user sets the options of a PDF export, and turns its
 * text, checks and combo choice into fields of the exporter. ExecuteZpdPDFExportDlg creates the
 * form and loads it from the filter; FormCloseQuery then vets an OK before the form may close, and
 * Store runs only after that OK. Load must come first, because it also keeps the filter pointer
 * that FormCloseQuery uses to reach the report. The free functions for the form text, the
 * save-file chooser and the mode combo keep no link to the form.
 */
#include "report/ui/ZpdPDFExportDlg.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdControls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdPDFExporter.h"

#include <QFileDialog>

// The registered strings repeat the C++ member names because DFM text refers to its components and
// event handlers by name. Renaming a control or handler therefore means changing the member, its
// string here and the form resource together.
VIVUR_DEFINE_CLASS(TZpdPDFExportDlg, TForm, CreatableFactory<TZpdPDFExportDlg>(),
                   [](TClassBuilder<TZpdPDFExportDlg>& b) {
                     using D = TZpdPDFExportDlg;
                     b.MemberField("lbl_FileName", &D::lbl_FileName);
                     b.MemberField("lbl_Author", &D::lbl_Author);
                     b.MemberField("lbl_Title", &D::lbl_Title);
                     b.MemberField("lbl_Subject", &D::lbl_Subject);
                     b.MemberField("lbl_Keywords", &D::lbl_Keywords);
                     b.MemberField("lbl_JPG", &D::lbl_JPG);
                     b.MemberField("lbl_Modes", &D::lbl_Modes);
                     b.MemberField("edt_FileName", &D::edt_FileName);
                     b.MemberField("edt_Author", &D::edt_Author);
                     b.MemberField("edt_Title", &D::edt_Title);
                     b.MemberField("edt_Subject", &D::edt_Subject);
                     b.MemberField("edt_Keywords", &D::edt_Keywords);
                     b.MemberField("edt_JPG", &D::edt_JPG);
                     b.MemberField("btn_Browse", &D::btn_Browse);
                     b.MemberField("btn_OK", &D::btn_OK);
                     b.MemberField("btn_Cancel", &D::btn_Cancel);
                     b.MemberField("cb_ShowFile", &D::cb_ShowFile);
                     b.MemberField("cb_ExportInNewFile", &D::cb_ExportInNewFile);
                     b.MemberField("cb_Modes", &D::cb_Modes);
                     b.Method("btn_BrowseClick", &D::btn_BrowseClick);
                     b.Method("cb_ExportInNewFileClick", &D::cb_ExportInNewFileClick);
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                   })

static void initReportFormResources() { Q_INIT_RESOURCE(reportforms); }

// Readies the compiled-in resources and the control classes before reading the form. The class
// name becomes the file name, so "TZpdPDFExportDlg" is read from
// ":/reportforms/TZpdPDFExportDlg.dfm". Both preparations run on every call.
QString ReportFormText(const char* className) {
  initReportFormResources();
  RegisterZfdControls();
  return DfmResourceText(QStringLiteral(":/reportforms/%1.dfm").arg(QLatin1String(className)));
}

namespace {

// "text|mask|text|mask" as Qt's file dialog wants it: "text (mask);;...".
QString qtFilter(const QString& delphi) {
  const QStringList parts = delphi.split(u'|');
  QStringList out;
  // Parts are taken in pairs, and a last text without a mask is dropped. A text that already has a
  // parenthesis is kept as it is: "Data (*.pdf)|*.pdf|Other|*.*" gives "Data (*.pdf);;Other
  // (*.*)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString text = parts[i].contains(u'(') ? parts[i] : parts[i] + QStringLiteral(" (") + parts[i + 1] + u')';
    out << text;
  }
  return out.join(QStringLiteral(";;"));
}

QString chooseWithQt(const QString& current, const QString& title, const QString& filter, const QString& ext) {
  QFileDialog dialog(nullptr, title, current, qtFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The suffix is added only when the typed name has no extension, so "report" comes back as
  // "report.pdf".
  dialog.setDefaultSuffix(ext);
  dialog.selectFile(current);
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                 : QString();
}

}  // namespace

// Returns a reference to the one static function pointer, so assigning through it changes the
// chooser for every later Browse click in the process.
TZpdSaveFileChooser& ZpdSaveFileChooser() {
  static TZpdSaveFileChooser chooser = chooseWithQt;
  return chooser;
}

QStringList TZpdPDFExportDlg::DfmResources() const { return {ReportFormText("TZpdPDFExportDlg")}; }

void TZpdPDFExportDlg::Load(TZpdPDFExporter& filter) {
  // Only the address is kept, so the filter must outlive the dialog.
  filter_ = &filter;
  edt_FileName->SetText(filter.FileName);
  cb_ShowFile->SetChecked(filter.ShowFile);
  edt_Author->SetText(filter.Author);
  edt_Subject->SetText(filter.Subject);
  edt_Title->SetText(filter.Title);
  edt_Keywords->SetText(filter.Keywords);
  edt_JPG->SetAsInteger(filter.JPEGQuality);
  cb_ExportInNewFile->SetChecked(filter.FilePerSubject);
  LoadFileNameModes(cb_Modes, lbl_Modes, filter.FileNameModes);
  // Brings the enabled states in line with the values just loaded, without relying on a click
  // event.
  UpdateEnabling();
}

// Showing the file and choosing a name mode exclude each other: ReportResult opens a file only for
// a single-file export, and the modes matter only with one file per subject. A disabled box keeps
// its check, and Store still reads it.
void TZpdPDFExportDlg::UpdateEnabling() {
  const bool perSubject = cb_ExportInNewFile->Checked();
  cb_ShowFile->SetEnabled(!perSubject);
  lbl_Modes->SetEnabled(perSubject);
  cb_Modes->SetEnabled(perSubject);
}

void TZpdPDFExportDlg::cb_ExportInNewFileClick(TObject*) { UpdateEnabling(); }

void TZpdPDFExportDlg::btn_BrowseClick(TObject*) {
  const QString chosen = ZpdSaveFileChooser()(edt_FileName->GetText(), QString::fromUtf8(SPdfSaveTitle),
                                              QString::fromUtf8(SPdfSaveFilter), QStringLiteral("pdf"));
  // An empty answer means the chooser was cancelled, and the typed name stays.
  if (!chosen.isEmpty()) edt_FileName->SetText(chosen);
}

// Any result other than OK closes without checks, so an empty file name cannot keep the user from
// cancelling.
void TZpdPDFExportDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk) return;
  // Trimmed in the same way as in Store, so a name of blanks only is refused here and never
  // reaches the filter.
  if (edt_FileName->GetText().trimmed().isEmpty()) {
    ShowMessageDlg(QString::fromUtf8(SPdfNoFileName), mtError, MsgBtn(mbOK));
    CanClose = false;
    return;
  }
  auto* report = filter_ ? dynamic_cast<TCustomBandReport*>(filter_->Report) : nullptr;
  // The report's own check runs only for one file per subject and outside DesignPreview. The
  // handler refuses a mode by throwing an Exception, whose message is shown while the dialog stays
  // open.
  if (cb_ExportInNewFile->Checked() && report && !report->DesignPreview && report->OnValidateHtmlFileMode) {
    try {
      report->OnValidateHtmlFileMode(std::max(0, cb_Modes->ItemIndex()));
    } catch (const Exception& e) {
      ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
      CanClose = false;
    }
  }
}

void TZpdPDFExportDlg::Store(TZpdPDFExporter& filter) const {
  filter.FileName = edt_FileName->GetText().trimmed();
  filter.ShowFile = cb_ShowFile->Checked();
  filter.Author = edt_Author->GetText();
  filter.Subject = edt_Subject->GetText();
  filter.Title = edt_Title->GetText();
  filter.Keywords = edt_Keywords->GetText();
  filter.JPEGQuality = edt_JPG->GetAsInteger();
  filter.FilePerSubject = cb_ExportInNewFile->Checked();
  // Takes the modes from the filter, not the combo, to decide whether there was a choice at all.
  filter.ChosenMode = ChosenFileNameMode(cb_Modes, filter.FileNameModes);
}

void LoadFileNameModes(TComboBox* combo, TLabel* label, const QStringList& modes) {
  combo->Items()->Clear();
  if (modes.isEmpty()) {
    combo->SetVisible(false);
    label->SetVisible(false);
    return;
  }
  // Items are added in list order, so the combo's index is also the mode's index in the list. The
  // first one is preselected.
  for (const QString& m : modes) combo->Items()->Add(m);
  combo->SetItemIndex(0);
}

int ChosenFileNameMode(TComboBox* combo, const QStringList& modes) {
  // An ItemIndex of -1, with nothing selected, becomes 0, so the result is never negative.
  return modes.isEmpty() ? 0 : std::max(0, combo->ItemIndex());
}

bool ExecuteZpdPDFExportDlg(TZpdPDFExporter& filter) {
  return ExecuteExportOptionsDlg<TZpdPDFExportDlg>(filter);
}
