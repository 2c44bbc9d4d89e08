/*
 * Carries print settings between a report and the controls of a setup frame, and edits a printer's
 * device settings in a small dialog. LoadSetup fills the controls and then calls the same handlers
 * that the user's actions reach, so the fields behind the controls are set along one path, with
 * Loading keeping OnChange silent meanwhile. cb_PrintersChange re-reads what depends on the chosen
 * printer. ApplySetup writes the result back to the report and to its print object if there is
 * one; it does not call CheckSetup, which is a separate step that throws.
 */
#include "ui/framework/PrinterSetupFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/BaseSettings.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataDef.h"
#include "platform/print/PrinterDetails.h"
#include "platform/print/Printers.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "ui/framework/FrameworkForms.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QPainter>

VIVUR_DEFINE_CLASS(TPrinterSetupFrame, TFrame, CreatableFactory<TPrinterSetupFrame>(),
                   [](TClassBuilder<TPrinterSetupFrame>& b) {
                     using F = TPrinterSetupFrame;
                     b.MemberField("gb_Printer", &F::gb_Printer);
                     b.MemberField("lbl_PrinterName", &F::lbl_PrinterName);
                     b.MemberField("cb_Printers", &F::cb_Printers);
                     b.MemberField("btn_Properties", &F::btn_Properties);
                     b.MemberField("lbl_Status", &F::lbl_Status);
                     b.MemberField("st_Status", &F::st_Status);
                     b.MemberField("lbl_Type", &F::lbl_Type);
                     b.MemberField("st_Type", &F::st_Type);
                     b.MemberField("lbl_Where", &F::lbl_Where);
                     b.MemberField("st_Where", &F::st_Where);
                     b.MemberField("lbl_Comment", &F::lbl_Comment);
                     b.MemberField("st_Comment", &F::st_Comment);
                     b.MemberField("cb_PrintToFile", &F::cb_PrintToFile);
                     b.MemberField("lbl_FileName", &F::lbl_FileName);
                     b.MemberField("pnl_FileName", &F::pnl_FileName);
                     b.MemberField("btn_Browse", &F::btn_Browse);
                     b.MemberField("gb_PageRange", &F::gb_PageRange);
                     b.MemberField("rb_AllPages", &F::rb_AllPages);
                     b.MemberField("rb_PageRange", &F::rb_PageRange);
                     b.MemberField("lbl_From", &F::lbl_From);
                     b.MemberField("edt_From", &F::edt_From);
                     b.MemberField("lbl_To", &F::lbl_To);
                     b.MemberField("edt_To", &F::edt_To);
                     b.MemberField("cb_OddEven", &F::cb_OddEven);
                     b.MemberField("gb_Copies", &F::gb_Copies);
                     b.MemberField("lbl_NumOfCopies", &F::lbl_NumOfCopies);
                     b.MemberField("edt_NumOfCopies", &F::edt_NumOfCopies);
                     b.MemberField("up_NumOfCopies", &F::up_NumOfCopies);
                     b.MemberField("cb_Collate", &F::cb_Collate);
                     b.MemberField("img_Collate", &F::img_Collate);
                     b.MemberField("img_NonCollate", &F::img_NonCollate);
                     b.MemberField("lbl_MD", &F::lbl_MD);
                     b.MemberField("cb_MD", &F::cb_MD);
                     b.Method("cb_PrintersChange", &F::cb_PrintersChange);
                     b.Method("btn_PropertiesClick", &F::btn_PropertiesClick);
                     b.Method("cb_PrintToFileClick", &F::cb_PrintToFileClick);
                     b.Method("btn_BrowseClick", &F::btn_BrowseClick);
                     b.Method("rb_PagesClick", &F::rb_PagesClick);
                     b.Method("edt_KeyPress", &F::edt_KeyPress);
                     b.Method("cb_OddEvenChange", &F::cb_OddEvenChange);
                     b.Method("edt_NumOfCopiesChange", &F::edt_NumOfCopiesChange);
                     b.Method("up_NumOfCopiesChanging", &F::up_NumOfCopiesChanging);
                     b.Method("cb_CollateClick", &F::cb_CollateClick);
                     b.Method("cb_MDChange", &F::cb_MDChange);
                   })

namespace {

// Indexed by bit number: text b belongs to flag 1 << b, so an entry inserted or moved here changes
// the meaning of those after it.
constexpr const char* kStatusTexts[PrinterStatusBitCount] = {
    "متوقف",
    "با خطا مواجه شده",
    "در حال چاپ يك گزارش قبلي",
    "كاغذ گير كرده",
    "كاغذ تمام شده",
    "قرار دادن دستي كاغذ",
    "مشكل كاغذ دارد",
    "offline است",
    "Active I/O",
    "مشغول",
    "در حال چاپ",
    "سيني خروجي پر شده",
    "در دسترس نيست",
    "در انتظار",
    "در حال پردازش",
    "در حال آمادهسازي",
    "در حال گرم شدن",
    "تونر در شرف اتمام است",
    "تونر تمام شده",
    "عدم توانايي چاپ",
    "در انتظار عكسالعمل كاربر",
    "حافظه چاپگر كافي نيست",
    "درب چاپگر باز است",
    "ناشناخته",
    "در حالت صرفهجويي انرژي",
};

// "text|pattern|text|pattern" as Qt's ";;"-joined name filters.
QString qtFilter(const QString& filter) {
  // Only the even pieces are kept, because Qt reads the pattern from the parentheses in the text:
  // "A (*.prn)|*.prn|B (*.*)|*.*" becomes "A (*.prn);;B (*.*)".
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList names;
  for (qsizetype i = 0; i < parts.size(); i += 2) names << parts[i];
  return names.join(QStringLiteral(";;"));
}

// The chooser in use until SetPrintFileChooser replaces it. A cancelled dialog gives an empty
// string, which btn_BrowseClick takes as "keep the present name".
QString chooseWithDialog(const QString& title, const QString& filter, const QString& defaultExt,
                         const QString& current) {
  QFileDialog dlg(nullptr, title, current, qtFilter(filter));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setDefaultSuffix(defaultExt);
  dlg.setLayoutDirection(Qt::RightToLeft);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().first();
}

// The static is made on first use, so it is ready whatever the initialization order, and the
// returned reference lets SetPrintFileChooser assign to it in place.
TPrintFileChooser& chooser() {
  static TPrintFileChooser c = chooseWithDialog;
  return c;
}

// Three sheets, numbered: collated 1 2 3 over 1 2 3, or 1 1 over 2 2 ...
QImage copiesPicture(bool collated) {
  QImage img(104, 52, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const int order[2][6] = {{1, 2, 3, 1, 2, 3}, {1, 1, 2, 2, 3, 3}};
  for (int i = 0; i < 6; ++i) {
    // i / 3 picks the left or right group and i % 3 the sheet within it, each 16 to the right of
    // and 6 below the last, painted over it. For i = 4 that is x = 4 + 16 + 52 = 72 and y = 8 + 6
    // = 14.
    const QRect sheet(4 + (i % 3) * 16 + (i / 3) * 52, 8 + (i % 3) * 6, 20, 28);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.drawText(sheet, Qt::AlignCenter, QString::number(order[collated ? 0 : 1][i]));
  }
  return img;
}

// Text that is empty, not a number or too large for an int gives 0, so callers need no error path;
// Copies() raises that 0 to 1.
int textToInt(const QString& text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok ? n : 0;
}

}  // namespace

// Flags of 5 give texts 0 and 2 joined by " - ". Bits from PrinterStatusBitCount up are ignored,
// so a value holding only such bits reads the same as 0.
QString PrinterStatusText(quint32 flags) {
  QStringList parts;
  for (int b = 0; b < PrinterStatusBitCount; ++b)
    if (flags & (1u << b)) parts << QString::fromUtf8(kStatusTexts[b]);
  return parts.isEmpty() ? QStringLiteral("آماده") : parts.join(QStringLiteral(" - "));
}

// An empty function brings the dialog back, so chooser() can be called without testing it first.
void SetPrintFileChooser(TPrintFileChooser c) { chooser() = c ? std::move(c) : TPrintFileChooser(chooseWithDialog); }
TPrintFileChooser PrintFileChooser() { return chooser(); }

TPrinterSetupFrame::TPrinterSetupFrame(TComponent* owner) : TFrame(owner) {}
TPrinterSetupFrame::~TPrinterSetupFrame() = default;

QStringList TPrinterSetupFrame::DfmResources() const { return {FrameworkFormText("TPrinterSetupFrame")}; }

void TPrinterSetupFrame::Loaded() {
  TFrame::Loaded();
  // Both pictures are drawn once here; later cb_CollateClick only switches which of them is
  // visible.
  if (img_Collate) img_Collate->Picture()->SetImage(copiesPicture(true));
  if (img_NonCollate) img_NonCollate->Picture()->SetImage(copiesPicture(false));
  if (cb_OddEven) cb_OddEven->SetItemIndex(0);
}

// The one gate to OnChange: while Loading is set, the handlers that LoadSetup calls still update
// fields and controls but notify nobody.
void TPrinterSetupFrame::changed() {
  if (!Loading && OnChange) OnChange(this);
}

// An empty edit, "0" and "-3" all give 1. No upper limit is applied here.
int TPrinterSetupFrame::Copies() const { return std::max(1, textToInt(edt_NumOfCopies->GetText())); }

// Drops what was read from the previous printer before the next one is read. Otherwise a failed
// read would leave the old DevMode in place, and ApplySetup would store it under the new printer's
// name.
void TPrinterSetupFrame::releasePrinter() {
  DevMode.reset();
  PrinterName.clear();
  StatusText.clear();
  PortName.clear();
  DriverName.clear();
  Comment.clear();
  Location.clear();
}

void TPrinterSetupFrame::LoadSetup(TCustomBandReport* report, int kind, int number) {
  Loading = true;
  // Clears Loading on every way out, an exception included; a flag left set would keep OnChange
  // silent afterwards.
  struct Done {
    TPrinterSetupFrame* f;
    ~Done() { f->Loading = false; }
  } done{this};
  TBandReportPrinterSettings* s = report->PrinterSettings();

  const QStringList names = PrinterNames();
  cb_Printers->Items()->Clear();
  for (const QString& n : names) cb_Printers->Items()->Add(n);
  // Set before any handler is called, since they test it. Without a printer the page range and the
  // print form are still filled below.
  HasPrinter = !names.isEmpty();
  if (!HasPrinter) {
    cb_Printers->SetEnabled(false);
    cb_PrintToFile->SetChecked(false);
    cb_PrintToFile->SetEnabled(false);
    btn_Properties->SetEnabled(false);
    edt_NumOfCopies->SetEnabled(false);
    up_NumOfCopies->SetEnabled(false);
    cb_Collate->SetEnabled(false);
    img_Collate->SetVisible(false);
    img_NonCollate->SetVisible(false);
  } else {
    // A stored index outside the present list falls back to the first printer: with three
    // printers, both 4 and -1 give 0.
    const int index = s->PrinterIndex >= 0 && s->PrinterIndex < names.size() ? s->PrinterIndex : 0;
    cb_Printers->SetItemIndex(index);
    // The print-to-file choice is the report's until the user changes it.
    ToFileChoice = s->PrintToFile;
    // Must follow the assignment of ToFileChoice, which it applies to the check box. It also fills
    // DevMode, PrinterName and DriverName, which the next test compares with the report's.
    cb_PrintersChange(cb_Printers);
    // The report's stored settings replace the ones just read only when printer and driver both
    // match and the bytes can be decoded. When the read failed and DevMode is empty, the stored
    // ones are not used either.
    if (DevMode && s->DevicePrinter == PrinterName && s->DeviceDriver == DriverName)
      if (const std::optional<TDeviceSettings> stored = TDeviceSettings::FromBytes(s->DeviceCopy())) DevMode = stored;
    // For a file port the box is disabled and already checked, and the report's choice must not
    // undo that.
    if (cb_PrintToFile->Enabled()) cb_PrintToFile->SetChecked(s->PrintToFile);
    FileName = s->OutputFileName;
    up_NumOfCopies->SetPosition(s->Copies);
    ProcessMessages();
    cb_Collate->SetChecked(s->Collate);
    // The state of the collate box and its pictures is derived from the values set above, so these
    // two handlers run only after both values are in.
    edt_NumOfCopiesChange(edt_NumOfCopies);
    cb_CollateClick(cb_Collate);
  }
  // Run for both branches, so that without a printer the file-name controls are hidden too.
  cb_PrintToFileClick(cb_PrintToFile);

  const TBRPrinter* job = report->BRPrinter();
  if (job && job->Status() == TBRPrinterStatus::Finished)
    rb_AllPages->SetCaption(QStringLiteral("تمام %1 صفحه").arg(job->PageCount()));
  else
    rb_AllPages->SetCaption(QStringLiteral("تمام صفحات"));

  // 0 and 0 stand for all pages, the form in which ApplySetup writes that choice; any other pair
  // is shown as a range.
  if (s->FirstPage == 0 && s->LastPage == 0) {
    rb_AllPages->SetChecked(true);
  } else {
    rb_PageRange->SetChecked(true);
    edt_From->SetText(QString::number(s->FirstPage));
    edt_To->SetText(QString::number(s->LastPage));
  }
  // Enables or disables the range edits from the radio buttons, so it has to come after one of
  // them is checked.
  rb_PagesClick(nullptr);

  FillPrintForms(kind, number);
  cb_OddEven->SetItemIndex(int(s->PageParity));
}

// A kind of 0 or less has no print form: the list is emptied and hidden, and the stored Kind makes
// ApplySetup and CheckSetup pass over it. For other kinds OnFillPrintForms takes precedence over
// the application's own list.
void TPrinterSetupFrame::FillPrintForms(int kind, int number) {
  Kind = kind;
  if (kind > 0) {
    lbl_MD->SetVisible(true);
    cb_MD->SetVisible(true);
    if (OnFillPrintForms) {
      OnFillPrintForms(cb_MD, kind, number);
    } else if (TOrvaCltApp* app = OrvaCltApp()) {
      // A negative number asks for the kind's default from the settings; 0 and above go through
      // unchanged. OnFillPrintForms, in the branch above, gets the negative number as it is.
      if (number < 0 && app->Settings) number = app->Settings->GetMDDefNum(kind);
      app->FillMDDefCombo(kind, cb_MD, number);
    } else {
      // With neither source the list is visible but empty, and CheckSetup then refuses the setup.
      cb_MD->Items()->Clear();
    }
    return;
  }
  cb_MD->Items()->Clear();
  lbl_MD->SetVisible(false);
  cb_MD->SetVisible(false);
}

void TPrinterSetupFrame::cb_PrintersChange(TObject*) {
  // Tested before releasePrinter, so an empty selection leaves the fields of the last printer as
  // they were.
  if (!HasPrinter || cb_Printers->ItemIndex() < 0) return;
  releasePrinter();
  PrinterName = cb_Printers->Items()->Strings(cb_Printers->ItemIndex());
  TPrinterDetails details;
  try {
    // The details are assigned before the settings are read, so if only the second call fails the
    // details are kept and just DevMode stays empty.
    details = ReadPrinterDetails(PrinterName);
    DevMode = TPrintJob(PrinterName).Settings();
  } catch (const EPrintError& e) {
    // The message holds CUPS's "(code) text"; the printer goes on without
    // its settings.
    QString text = QString::fromUtf8(SDevModeSizeError);
    // "(%d) %s" is looked up as literal text and replaced as a whole by the message. If that part
    // of SDevModeSizeError is reworded, this line must follow, or the message drops out of the
    // dialog.
    text.replace(QLatin1String("(%d) %s"), e.message());
    ShowMessageDlg(text, mtError, MsgBtn(mbOK));
    details.Name = PrinterName;
  }
  // With neither a device URI nor a driver the status is left blank; passed to PrinterStatusText,
  // flags of 0 would read as ready.
  StatusText = details.DeviceUri.isEmpty() && details.Driver.isEmpty() ? QString() : PrinterStatusText(details.Status);
  PortName = details.Port;
  DriverName = details.Driver;
  Comment = details.Comment;
  Location = details.Location;
  st_Status->SetCaption(StatusText);
  st_Type->SetCaption(DriverName);
  st_Where->SetCaption(Location.isEmpty() ? PortName : PortName + QLatin1Char(' ') + Location);
  st_Comment->SetCaption(Comment);
  if (details.FilePort()) {
    // Disabled before the handler runs below, so that cb_PrintToFileClick does not take the forced
    // check for the user's choice. ToFileChoice keeps that choice and restores it when a printer
    // without a file port is selected.
    cb_PrintToFile->SetEnabled(false);
    cb_PrintToFile->SetChecked(true);
  } else {
    cb_PrintToFile->SetEnabled(true);
    cb_PrintToFile->SetChecked(ToFileChoice);
  }
  cb_PrintToFileClick(cb_PrintToFile);
  PdfPort = details.PdfPort;
  changed();
}

void TPrinterSetupFrame::btn_PropertiesClick(TObject*) {
  if (!HasPrinter || !DevMode) return;
  // The dialog works on a copy, so cancelling leaves DevMode untouched.
  TDeviceSettings edited = *DevMode;
  if (!ExecutePrinterPropertiesDlg(PrinterName, edited)) return;
  DevMode = edited;
  changed();
}

void TPrinterSetupFrame::showFileName() {
  // The name is shortened in its middle to the panel's width.
  const QFontMetrics fm(pnl_FileName->font());
  // The usable width is the panel's less 8, but at least 20: a panel of 200 gives 192, one of 10
  // gives 20. Only the caption is shortened; FileName keeps the full path.
  pnl_FileName->SetCaption(fm.elidedText(FileName, Qt::ElideMiddle, std::max(20, pnl_FileName->Width() - 8)));
}

// LoadSetup and cb_PrintersChange call this directly as well, so everything is derived from the
// state of the box and nothing from the sender.
void TPrinterSetupFrame::cb_PrintToFileClick(TObject*) {
  const bool toFile = cb_PrintToFile->Checked();
  lbl_FileName->SetVisible(toFile);
  pnl_FileName->SetVisible(toFile);
  btn_Browse->SetVisible(toFile);
  showFileName();
  if (cb_PrintToFile->Enabled()) ToFileChoice = toFile;
  changed();
}

void TPrinterSetupFrame::btn_BrowseClick(TObject*) {
  // PdfPort, set by cb_PrintersChange from the chosen printer, decides the filter and the default
  // suffix.
  const QString name =
      PdfPort ? chooser()(QString::fromUtf8(SPrintFileTitle), QString::fromUtf8(SPdfFileFilter),
                          QStringLiteral("ps"), FileName)
              : chooser()(QString::fromUtf8(SPrintFileTitle), QString::fromUtf8(SPrintFileFilter),
                          QStringLiteral("prn"), FileName);
  if (name.isEmpty()) return;
  FileName = name;
  showFileName();
  changed();
}

void TPrinterSetupFrame::rb_PagesClick(TObject*) {
  const bool range = rb_PageRange->Checked();
  for (TControl* c : std::initializer_list<TControl*>{lbl_From, edt_From, lbl_To, edt_To}) c->SetEnabled(range);
  changed();
}

// A refused key is cleared through the reference. Codes below 32, such as backspace at 8, pass so
// that editing still works.
void TPrinterSetupFrame::edt_KeyPress(TObject*, QChar& Key) {
  // Digits and editing keys only.
  if (!Key.isDigit() && Key.unicode() >= 32) Key = QChar();
}

void TPrinterSetupFrame::cb_OddEvenChange(TObject*) { changed(); }

void TPrinterSetupFrame::edt_NumOfCopiesChange(TObject*) {
  // Collation makes a difference only from two copies up. Disabling the box does not uncheck it,
  // and ApplySetup stores its checked state either way.
  cb_Collate->SetEnabled(HasPrinter && Copies() > 1);
  changed();
}

// An arrow pressed at a limit rewrites the same number, so the edit reports
// no change: collation still has to follow what the edit now shows (a typed
// 0 stepped down reads 1).
void TPrinterSetupFrame::up_NumOfCopiesChanging(TObject*) { cb_Collate->SetEnabled(HasPrinter && Copies() > 1); }

// Without a printer both pictures are hidden; with one, exactly one of them shows.
void TPrinterSetupFrame::cb_CollateClick(TObject*) {
  img_Collate->SetVisible(HasPrinter && cb_Collate->Checked());
  img_NonCollate->SetVisible(HasPrinter && !cb_Collate->Checked());
  changed();
}

void TPrinterSetupFrame::cb_MDChange(TObject*) { changed(); }

void TPrinterSetupFrame::ApplySetup(TCustomBandReport* report, int& number) {
  TBandReportPrinterSettings* s = report->PrinterSettings();
  // Without a printer the report keeps its earlier printer settings, while page range, parity and
  // print form are still written below.
  if (HasPrinter) {
    s->PrinterIndex = cb_Printers->ItemIndex();
    s->Copies = Copies();
    s->Collate = cb_Collate->Checked();
    s->PrintToFile = cb_PrintToFile->Checked();
    s->PdfPort = PdfPort;
    // A PDF queue writes into its own folder: the output file is only the
    // one the user named for print to file.
    s->OutputFileName = s->PrintToFile ? FileName : QString();
    // Bytes, printer and driver are written as a set, because LoadSetup accepts the bytes only
    // when both names match. Without settings all three are cleared, so no older copy stays
    // behind.
    if (DevMode) {
      s->SetDeviceCopy(DevMode->ToBytes());
      s->DevicePrinter = PrinterName;
      s->DeviceDriver = DriverName;
    } else {
      s->ReleaseDeviceCopy();
      s->DevicePrinter.clear();
      s->DeviceDriver.clear();
    }
    // A preview's printer object takes the choice for its own prints.
    if (TBRPrinter* p = report->BRPrinter()) {
      // The printer is switched before the device copy is handed over, since that copy belongs to
      // the chosen printer.
      if (p->PrinterIndex() != s->PrinterIndex) p->SetPrinterIndex(s->PrinterIndex);
      p->SetDeviceCopy(s->DeviceCopy());
      p->SetCopies(s->Copies);
      p->SetCollate(s->Collate);
    }
  }
  if (rb_AllPages->Checked()) {
    s->FirstPage = s->LastPage = 0;
  } else {
    // An entry that is no number is stored as 0, and 0 in both places is the same as all pages.
    s->FirstPage = textToInt(edt_From->GetText());
    s->LastPage = textToInt(edt_To->GetText());
  }
  // With nothing selected ItemIndex() is -1; the clamp turns that into 0, so the cast gets a value
  // from 0 to 2.
  s->PageParity = TBRPageParity(std::clamp(cb_OddEven->ItemIndex(), 0, 2));
  // Repeated outside the HasPrinter branch, because the page choice reaches the print object even
  // when no printer is installed.
  if (TBRPrinter* p = report->BRPrinter()) {
    p->FirstPage = s->FirstPage;
    p->LastPage = s->LastPage;
    p->PageParity = s->PageParity;
  }
  // The result is the key stored with the chosen entry, not its position in the list. The index
  // test keeps LookupKeyOf away from an empty list or a missing selection.
  number = 0;
  if (Kind > 0 && cb_MD->ItemIndex() >= 0 && cb_MD->ItemIndex() < cb_MD->Items()->Count())
    number = LookupKeyOf(cb_MD->Items(), cb_MD->ItemIndex());
}

// Changes nothing, so it can be called before ApplySetup. The first failed test throws: a missing
// file name is reported before a missing print form.
void TPrinterSetupFrame::CheckSetup() {
  if (cb_PrintToFile->Checked() && FileName.trimmed().isEmpty())
    throw Exception(QString::fromUtf8(SNoPrintFileName));
  if (Kind > 0 && (cb_MD->ItemIndex() < 0 || cb_MD->ItemIndex() >= cb_MD->Items()->Count()))
    throw Exception(QString::fromUtf8(SNoPrintFormChosen));
}

// ---- the printer's properties

namespace {

// A modal dialog whose controls are made in code. Build has to run before Store, because it
// creates the lists and fills papers_, which holds the paper code for each row of Paper, index for
// index.
class TPrinterPropertiesDlg : public TForm {
 public:
  TPrinterPropertiesDlg() : TForm(nullptr) {}

  void Build(const QString& printer, const TDeviceSettings& s) {
    SetCaption(QStringLiteral("ويژگيهاي %1").arg(printer));
    SetBorderStyle(bsDialog);
    SetBiDiMode(bdRightToLeft);
    SetClientWidth(340);
    SetClientHeight(170);
    int top = 12;
    // Places a label and a list at the current top and moves it down by 34, so the three rows
    // start at 12, 46 and 80, above the buttons at 130.
    auto row = [&](const QString& caption) {
      auto* l = Create<TLabel>(this);
      l->SetParent(this);
      l->SetBounds(236, top + 4, 96, 16);
      l->SetCaption(caption);
      auto* c = Create<TComboBox>(this);
      c->SetParent(this);
      c->SetStyle(csDropDownList);
      c->SetBounds(8, top, 220, 24);
      top += 34;
      return c;
    };
    Paper = row(QStringLiteral("اندازه كاغذ:"));
    Paper->SetName(QStringLiteral("Paper"));
    Orientation = row(QStringLiteral("جهت كاغذ:"));
    Orientation->SetName(QStringLiteral("Orientation"));
    Duplex = row(QStringLiteral("چاپ دو رو:"));
    Duplex->SetName(QStringLiteral("Duplex"));

    // The printer's own papers that the settings can name.
    TPaperCaps caps;
    // If the papers cannot be read, caps stays empty and the dialog still opens, with at most the
    // user-defined size in the list.
    try {
      caps = ReadPaperCaps(printer);
    } catch (const EPrintError&) {
    }
    for (qsizetype i = 0; i < caps.Codes.size(); ++i) {
      const int code = caps.Codes[i];
      // A code without a known size is left out of both papers_ and the list, which keeps their
      // indexes aligned.
      if (!PaperSizeMM(code).isValid()) continue;
      const QSize sz = caps.Sizes[i];
      papers_ << code;
      // Sizes are in tenths of a millimetre: 2100 by 2970 is shown as 210 × 297 mm.
      Paper->Items()->Add(QStringLiteral("%1 × %2 mm").arg(sz.width() / 10.0).arg(sz.height() / 10.0));
    }
    if (s.PaperCode == DMPAPER_USER) {
      papers_ << DMPAPER_USER;
      Paper->Items()->Add(
          QStringLiteral("%1 × %2 mm").arg(s.PaperWidth / 10.0).arg(s.PaperLength / 10.0));
    }
    // A paper code that is not in the list gives -1, no selection, and Store then leaves PaperCode
    // as it was.
    Paper->SetItemIndex(int(papers_.indexOf(s.PaperCode)));
    Orientation->Items()->Add(QStringLiteral("عمودي"));
    Orientation->Items()->Add(QStringLiteral("افقي"));
    Orientation->SetItemIndex(s.Orientation == TPageOrientation::Landscape ? 1 : 0);
    Duplex->Items()->Add(QStringLiteral("يك رو"));
    if (PrinterInfo(printer).CanDuplex) {
      Duplex->Items()->Add(QStringLiteral("دو رو، لبه بلند"));
      Duplex->Items()->Add(QStringLiteral("دو رو، لبه كوتاه"));
    }
    // The row index is cast to and from TDuplexMode, so the rows must keep the order of its
    // values. On a printer that cannot print two-sided there is one row: a stored mode of 2
    // becomes min(2, 0) = 0, and accepting the dialog stores 0.
    Duplex->SetItemIndex(std::min(int(s.Duplex), Duplex->Items()->Count() - 1));

    auto* ok = Create<TBitBtn>(this);
    ok->SetParent(this);
    ok->SetBounds(236, 130, 96, 28);
    ok->SetCaption(QStringLiteral("تصويب"));
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    auto* cancel = Create<TBitBtn>(this);
    cancel->SetParent(this);
    cancel->SetBounds(132, 130, 96, 28);
    cancel->SetCaption(QStringLiteral("لغو"));
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
  }

  // Writes only these three fields. The width and length in s stay as they were, which a
  // user-defined paper depends on.
  void Store(TDeviceSettings& s) const {
    if (Paper->ItemIndex() >= 0) s.PaperCode = papers_[Paper->ItemIndex()];
    s.Orientation = Orientation->ItemIndex() == 1 ? TPageOrientation::Landscape : TPageOrientation::Portrait;
    s.Duplex = TDuplexMode(std::max(0, Duplex->ItemIndex()));
  }

  TComboBox* Paper = nullptr;
  TComboBox* Orientation = nullptr;
  TComboBox* Duplex = nullptr;

 private:
  QList<int> papers_;
};

}  // namespace

bool ExecutePrinterPropertiesDlg(const QString& printerName, TDeviceSettings& settings) {
  auto* dlg = Create<TPrinterPropertiesDlg>();
  // The dialog has no owner, so this guard frees it on every way out, including an exception from
  // Build.
  struct Guard {
    TPrinterPropertiesDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->Build(printerName, settings);
  // Anything but mrOk returns before Store, so the caller's settings change only when the result
  // is true.
  if (dlg->ShowModal() != mrOk) return false;
  dlg->Store(settings);
  return true;
}
