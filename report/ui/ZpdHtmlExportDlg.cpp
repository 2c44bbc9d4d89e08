/*
 * Runs the settings dialog between the exporter's options and the user. Load copies the options
 * into the controls, UpdateEnabling keeps choices that exclude each other consistent after each
 * click, FormCloseQuery checks the input on OK, and Store writes the result back to the exporter.
 * Store reads the zoom without a check of its own, so it must follow a close that FormCloseQuery
 * accepted.
 */
#include "report/ui/ZpdHtmlExportDlg.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdBaseHTMLExporter.h"
#include "report/ui/ZpdPDFExportDlg.h"

VIVUR_DEFINE_CLASS(TZpdHtmlExportDlg, TForm, CreatableFactory<TZpdHtmlExportDlg>(),
                   [](TClassBuilder<TZpdHtmlExportDlg>& b) {
                     using D = TZpdHtmlExportDlg;
                     b.MemberField("lbl_FileName", &D::lbl_FileName);
                     b.MemberField("lbl_Zoom", &D::lbl_Zoom);
                     b.MemberField("lbl_Modes", &D::lbl_Modes);
                     b.MemberField("edt_FileName", &D::edt_FileName);
                     b.MemberField("btn_Browse", &D::btn_Browse);
                     b.MemberField("btn_OK", &D::btn_OK);
                     b.MemberField("btn_Cancel", &D::btn_Cancel);
                     b.MemberField("rg_FocusOnData", &D::rg_FocusOnData);
                     b.MemberField("rg_Paged", &D::rg_Paged);
                     b.MemberField("edt_Zoom", &D::edt_Zoom);
                     b.MemberField("up_Zoom", &D::up_Zoom);
                     b.MemberField("cb_ExportMargins", &D::cb_ExportMargins);
                     b.MemberField("cb_ShowFile", &D::cb_ShowFile);
                     b.MemberField("cb_ExportImages", &D::cb_ExportImages);
                     b.MemberField("cb_ExportInNewFile", &D::cb_ExportInNewFile);
                     b.MemberField("cb_Modes", &D::cb_Modes);
                     b.Method("btn_BrowseClick", &D::btn_BrowseClick);
                     b.Method("rg_FocusOnDataClick", &D::rg_FocusOnDataClick);
                     b.Method("cb_ExportInNewFileClick", &D::cb_ExportInNewFileClick);
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                   })

QStringList TZpdHtmlExportDlg::DfmResources() const { return {ReportFormText("TZpdHtmlExportDlg")}; }

void TZpdHtmlExportDlg::Load(TZpdBaseHTMLExporter& filter) {
  // Kept for FormCloseQuery, which reaches the report through it, so the exporter must stay alive
  // while the dialog is open.
  filter_ = &filter;
  edt_FileName->SetText(filter.FileName);
  edt_Zoom->SetAsInteger(filter.Zoom);
  rg_FocusOnData->SetItemIndex(filter.DataMode ? 1 : 0);
  rg_Paged->SetItemIndex(filter.Paged ? 1 : 0);
  cb_ExportMargins->SetChecked(filter.ExportMargins);
  cb_ShowFile->SetChecked(filter.ShowFile);
  cb_ExportImages->SetChecked(filter.ExportImages);
  cb_ExportInNewFile->SetChecked(filter.FilePerSubject);
  LoadFileNameModes(cb_Modes, lbl_Modes, filter.FileNameModes);
  // Comes last because it reads the choices just loaded and may override the loaded zoom and
  // paging.
  UpdateEnabling();
}

// Data mode forces zoom 100 and continuous output; one file per subject forces continuous output
// too. The overwritten values are not kept: with zoom 150, switching data mode on and off again
// leaves 100.
void TZpdHtmlExportDlg::UpdateEnabling() {
  const bool data = rg_FocusOnData->ItemIndex() == 1;
  const bool perSubject = cb_ExportInNewFile->Checked();
  if (data) edt_Zoom->SetAsInteger(100);
  edt_Zoom->SetEnabled(!data);
  up_Zoom->SetEnabled(!data);
  lbl_Zoom->SetEnabled(!data);
  if (data || perSubject) rg_Paged->SetItemIndex(0);
  rg_Paged->SetEnabled(!data && !perSubject);
  cb_Modes->SetEnabled(perSubject);
}

void TZpdHtmlExportDlg::rg_FocusOnDataClick(TObject*) { UpdateEnabling(); }
void TZpdHtmlExportDlg::cb_ExportInNewFileClick(TObject*) { UpdateEnabling(); }

void TZpdHtmlExportDlg::btn_BrowseClick(TObject*) {
  const QString chosen = ZpdSaveFileChooser()(edt_FileName->GetText(), QString::fromUtf8(SHtmlSaveTitle),
                                              QString::fromUtf8(SHtmlSaveFilter), QStringLiteral("htm"));
  // An empty choice leaves the name already in the edit field.
  if (!chosen.isEmpty()) edt_FileName->SetText(chosen);
}

void TZpdHtmlExportDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Closing any other way than with OK skips the checks, so wrong input cannot keep the user from
  // cancelling.
  if (ModalResult() != mrOk) return;
  auto refuse = [&](const QString& text) {
    ShowMessageDlg(text, mtError, MsgBtn(mbOK));
    CanClose = false;
  };
  if (edt_FileName->GetText().trimmed().isEmpty()) return refuse(QString::fromUtf8(SHtmlNoFileName));
  int zoom = 0;
  try {
    zoom = edt_Zoom->GetAsInteger();
  } catch (const Exception&) {
    // Text that is no number becomes 0, which lies below HtmlMinZoom and so gets the same range
    // message.
    zoom = 0;
  }
  if (zoom < HtmlMinZoom || zoom > HtmlMaxZoom)
    return refuse(QString::fromUtf8(SHtmlZoomRange).arg(HtmlMinZoom).arg(HtmlMaxZoom));
  auto* r = filter_ ? dynamic_cast<TCustomBandReport*>(filter_->Report) : nullptr;
  // The report's own check of the mode runs only for separate files, outside design preview, and
  // when a handler is set.
  if (cb_ExportInNewFile->Checked() && r && !r->DesignPreview && r->OnValidateHtmlFileMode) {
    try {
      // With no mode selected ItemIndex is -1, and the handler then receives 0.
      r->OnValidateHtmlFileMode(std::max(0, cb_Modes->ItemIndex()));
    } catch (const Exception& e) {
      // The handler refuses a mode by throwing; its message is shown and the dialog stays open.
      refuse(e.Message);
    }
  }
}

void TZpdHtmlExportDlg::Store(TZpdBaseHTMLExporter& filter) const {
  filter.FileName = edt_FileName->GetText().trimmed();
  filter.DataMode = rg_FocusOnData->ItemIndex() == 1;
  // In data mode the edit field is not read at all.
  filter.Zoom = filter.DataMode ? 100 : edt_Zoom->GetAsInteger();
  // Files per subject are not tested here: Store relies on UpdateEnabling having set rg_Paged back
  // to 0.
  filter.Paged = !filter.DataMode && rg_Paged->ItemIndex() == 1;
  filter.ShowFile = cb_ShowFile->Checked();
  filter.ExportMargins = cb_ExportMargins->Checked();
  filter.ExportImages = cb_ExportImages->Checked();
  filter.FilePerSubject = cb_ExportInNewFile->Checked();
  // Reads the choice against the same FileNameModes that Load used, so that list must not change
  // while the dialog is open.
  filter.ChosenMode = ChosenFileNameMode(cb_Modes, filter.FileNameModes);
}

bool ExecuteZpdHtmlExportDlg(TZpdBaseHTMLExporter& filter) {
  return ExecuteExportOptionsDlg<TZpdHtmlExportDlg>(filter);
}
