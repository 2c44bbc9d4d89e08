/*
 * Imports a KDM .EAR file into the voucher being edited by turning its fixed-size records into the
 * XML document of a VQ exchange file. Execute asks for the file, then for confirmation with the
 * code patterns, and runs Import under a stoppable wait window. ReadRecords turns each line record
 * into an element, its account and cost-centre codes mapped through the patterns, and the
 * inherited AddLinesFromXML appends the result. The first record of the file is a header whose
 * description can become the voucher's. The dialogs read that header too, to show the line count
 * and description before the import starts.
 */
#include "accounting/vouchers/ui/ArtKDMImport.h"

#include "accounting/vouchers/ui/KDMEArtCDSFrame.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "core/SolarDate.h"
#include "fileio/UnicodeCnv.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/WaitForm.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtEndian>

VIVUR_DEFINE_CLASS(TConfirmImportKDMEArtDlg, TForm, nullptr, [](TClassBuilder<TConfirmImportKDMEArtDlg>&) {})

namespace {

// CR LF is replaced before a lone CR, otherwise one line end would become two. "a\r\nb\rc" gives
// three lines; empty lines are kept here and skipped by mapCode.
QStringList patternLines(const QString& text) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

// Opens the file and checks that it holds whole records; the record count.
qint64 openRecords(QFile& f) {
  if (!f.open(QIODevice::ReadOnly))
    throw Exception(f.errorString());
  const qint64 size = f.size();
  // An empty file is refused, and so is one with a broken last record. A single record passes: it
  // is the header of a file with no lines.
  if (size < EARRecordSize || size % EARRecordSize != 0)
    throw Exception(u(SKDMBadSize).arg(f.fileName()));
  return size / EARRecordSize;
}

QByteArray readRecord(QFile& f) {
  const QByteArray r = f.read(EARRecordSize);
  // A short read raises the file's own error when there is one, else the size message, so the
  // callers get a full record or an exception.
  if (r.size() != EARRecordSize)
    throw Exception(f.errorString().isEmpty() ? u(SKDMBadSize).arg(f.fileName()) : f.errorString());
  return r;
}

}  // namespace

// The record must hold EARRecordSize bytes; nothing is checked here. Bytes 0-7 are the account
// code, 8-11 the cost-centre code, 12-19 the amount, 20 the side, 21 the description's length, and
// the description starts at 22. The numbers are little-endian and read as such on any machine.
TEARRecord ReadEARRecord(const char* record) {
  TEARRecord r;
  r.AccCode = qFromLittleEndian<qint64>(record);
  r.CCCode = qFromLittleEndian<qint32>(record + 8);
  r.Amount = qFromLittleEndian<qint64>(record + 12);
  r.Side = quint8(record[20]);
  // The length byte may claim more than the record holds.
  const int length = std::min(int(quint8(record[21])), EARDescMax);
  // Copies the bytes, so the result stays valid after the caller's buffer is gone.
  r.Desc = QByteArray(record + 22, length);
  return r;
}

QString EARDescText(const QByteArray& stored) {
  QByteArray bytes(stored);
  // The stored bytes are turned end to end before the conversion, on a copy, so the record's own
  // description stays as read.
  std::reverse(bytes.begin(), bytes.end());
  TUnicodeCnv cnv;
  return NormalizePersianChars(cnv.ToUnicode(TTextBase::RightToLeft, bytes));
}

// On false headerDesc is empty, as it is cleared before the file is touched.
bool ReadEARHeader(const QString& fileName, int& lineCount, QString& headerDesc) {
  QByteArray header;
  headerDesc.clear();
  if (!ReadEARFileHeader(fileName, header, lineCount))
    return false;
  headerDesc = EARDescText(ReadEARRecord(header.constData()).Desc);
  return true;
}

void ReadEARFile(const QString& fileName, const std::function<void(const TEARRecord&, int)>& header,
                 const std::function<void(const TEARRecord&, int)>& line) {
  QFile f(fileName);
  const int count = int(openRecords(f) - 1);
  header(ReadEARRecord(readRecord(f).constData()), count);
  for (int i = 1; i <= count; ++i)
    line(ReadEARRecord(readRecord(f).constData()), i);
}

// The date comes from the file's last modification, not from its contents; a missing file gives an
// empty text.
QString EARFileDate(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.exists())
    return QString();
  const QDate d = info.lastModified().date();
  return SolarDateToStr(DateTimeToSolar(EncodeDate(d.year(), d.month(), d.day())));
}

// The text lives as long as the process, and the confirm dialog writes into it through the
// reference, so the next import starts with the patterns used last.
QString& KDMAccPatternsText() {
  static QString text;
  return text;
}

QString& KDMCCPatternsText() {
  static QString text;
  return text;
}

// ---- TArtKDMEARImporter ----

TArtKDMEARImporter::TArtKDMEARImporter(TUpdateArtFrame* frame)
    : TArtBaseImporter(frame, frame && frame->mi_ImportKDMEArt ? frame->mi_ImportKDMEArt->Caption() : QString()) {}

// Giving up either dialog returns before the voucher is touched. Both options start as false on
// each run; the file dialog's reverse choice is handed on to the confirm dialog, which can still
// change it.
void TArtKDMEARImporter::Execute() {
  Reverse = false;
  bool copyDesc = false;
  FileName.clear();
  if (!ExecOpenEARDlg(FileName, Reverse))
    return;
  QString headerDesc;
  if (!ConfirmImportKDMEArt(FileName, Reverse, copyDesc, KDMAccPatternsText(), KDMCCPatternsText(), headerDesc))
    return;
  // Split after the confirm dialog, since the user may have edited the patterns there.
  AccPatterns = patternLines(KDMAccPatternsText());
  CCPatterns = patternLines(KDMCCPatternsText());
  if (copyDesc)
    CopyArtDesc(headerDesc);
  wait_ = ShowStoppableProgressForm(nullptr);
  wait_->SetText(u(SKDMWaitCaption));
  wait_->lbl_Mes1->SetCaption(caption_);
  // The wait window must go on failure as well; a cancel also arrives here, as the exception Abort
  // raises in ReadRecords.
  try {
    Import();
  } catch (...) {
    freeWait();
    throw;
  }
  freeWait();
}

void TArtKDMEARImporter::Import() {
  doc_ = std::make_unique<TDOMDocument>();
  // This document was not read by LoadFile, so its values must not count as checked.
  valuesChecked_ = false;
  // Starts with an empty root of the exchange file's name, which gives AddLinesFromXML the same
  // structure as a VQ file.
  doc_->loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<%1/>").arg(QString::fromLatin1(SEARRoot)));
  ReadRecords();
  AddLinesFromXML();
}

void TArtKDMEARImporter::ReadRecords() {
  const TDOMNode root = doc_->documentElement();
  int count = 0;
  ReadEARFile(
      FileName,
      [&](const TEARRecord&, int lineCount) {
        // Kept for the line callback, which needs it as the progress total; ReadEARFile calls this
        // one first.
        count = lineCount;
        if (wait_) {
          wait_->lbl_Mes2->SetCaption(FormatV(u(SKDMReading), count));
          wait_->pnl_Mes2->SetVisible(true);
          wait_->FitHeight();
        }
      },
      [&](const TEARRecord& record, int i) {
        const TDOMNode e = doc_->createElement(QString::fromLatin1(SEARLine));
        RecordToXML(record, e);
        root.appendChild(e);
        if (wait_) {
          if (i % 5 == 1)
            wait_->SetProgress(count, i);
          // Lets a click on the stop button arrive before Cancelled is asked. Abort then leaves
          // through ReadEARFile, before any line has been appended.
          ProcessMessages();
          if (wait_->Cancelled())
            Abort();
        }
      });
}

// Tries the patterns in order and returns the first code that exists. If none does, the result is
// the last one tried: with three patterns and no match, the third one's code goes into the XML.
// Without a usable pattern the code is empty. The order of the lines in the dialog is therefore
// their priority.
QString TArtKDMEARImporter::mapCode(const QStringList& patterns, int64_t code, bool account) {
  QString candidate;
  for (const QString& p : patterns) {
    if (p.trimmed().isEmpty())
      continue;
    candidate = FillNumberPattern(p.trimmed(), code);
    if (account ? AccCodeExists(candidate) : DetCodeExists(candidate))
      break;
  }
  return candidate;
}

// Builds one line's attributes by the names the exchange file uses. The sides are written as the
// record has them; Reverse is not applied here.
void TArtKDMEARImporter::RecordToXML(const TEARRecord& r, const TDOMNode& e) {
  e.setAttribute(QStringLiteral("Acc"), mapCode(AccPatterns, r.AccCode, true));
  // A cost-centre code of zero or less means none, and the line gets no Det1 attribute.
  if (r.CCCode > 0)
    e.setAttribute(QStringLiteral("Det1"), mapCode(CCPatterns, r.CCCode, false));
  // A stored 1500 becomes the raw value 150000.
  const Currency amount = Currency::fromRaw(r.Amount * 100);
  // Both amounts are written, the one on the other side as zero.
  e.setAttribute(QStringLiteral("Deb"), r.IsCredit() ? Currency() : amount);
  e.setAttribute(QStringLiteral("Cre"), r.IsCredit() ? amount : Currency());
  e.setAttribute(QStringLiteral("Desc"), EARDescText(r.Desc));
}

// Asks the application for the account and keeps just the answer whether it was found; the other
// results are dropped.
bool TArtKDMEARImporter::AccCodeExists(const QString& code) {
  int key = 0, level = 0, digits = 0, dept = 0;
  QString name;
  bool free = false;
  return RequireVoucherApp().GetAccInfByCode(code, key, level, digits, dept, name, free);
}

bool TArtKDMEARImporter::DetCodeExists(const QString& code) {
  int key = 0, level = 0, digits = 0, dept = 0;
  QString name;
  bool free = false;
  return RequireVoucherApp().GetDetInfByCode(code, key, level, digits, dept, name, free);
}

// ---- the confirm dialog ----

void TConfirmImportKDMEArtDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int w = 460, h = 420;
  SetDialogFrame(this, w, h);
  SetPosition(poMainFormCenter);
  SetText(u(SKDMConfirmCaption));
  PlaceCaptioned<TLabel>(this, this, "lbl_Mes", "تاييد فراخواني سند وارده KDM با مشخصات زير:", 10, 8, w - 20);
  // Makes a caption, named with "_C" at the end, and its value label. With w 460 the caption
  // starts at 330 and the value spans 10 to 320, so the caption stands on the right as the text
  // direction wants.
  auto row = [&](const char* name, const char* caption, int top) {
    PlaceCaptioned<TLabel>(this, this, (QByteArray(name) + "_C").constData(), caption, w - 130, top, 120);
    return PlaceControl<TLabel>(this, this, name, 10, top, w - 150, 20);
  };
  lbl_FileName = row("lbl_FileName", "نام فايل: ", 34);
  lbl_FileDate = row("lbl_FileDate", "تاريخ فايل: ", 58);
  lbl_TransCount = row("lbl_TransCount", "تعداد سطرها: ", 82);
  PlaceCaptioned<TLabel>(this, this, "lbl_ArtDesc_C", "شرح سند: ", w - 130, 106, 120);
  lbl_ArtDesc = PlaceControl<TMemo>(this, this, "lbl_ArtDesc", 10, 106, w - 150, 44);
  lbl_ArtDesc->SetReadOnly(true);
  PlaceCaptioned<TLabel>(this, this, "lbl_AccCodePatterns", "الگوهاي تبديل كد حساب", w / 2 + 5, 158, w / 2 - 15);
  // The two pattern boxes share the width: this one spans 235 to 450, the cost-centre one 10 to
  // 225.
  mem_AccCodePatterns = PlaceControl<TMemo>(this, this, "mem_AccCodePatterns", w / 2 + 5, 180, w / 2 - 15, 110);
  PlaceCaptioned<TLabel>(this, this, "lbl_CCCodePatterns", "الگوهاي تبديل كد مركزهزينه", 10, 158, w / 2 - 15);
  mem_CCCodePatterns = PlaceControl<TMemo>(this, this, "mem_CCCodePatterns", 10, 180, w / 2 - 15, 110);
  cb_Reverse = PlaceCaptioned<TCheckBox>(this, this, "cb_Reverse", "مبالغ سطرهاي سند معكوس شوند", 10, 298, w - 20);
  cb_CopyArtDesc = PlaceCaptioned<TCheckBox>(this, this, "cb_CopyArtDesc", "شرح عمومي سند كپي شود", 10, 324, w - 20);
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);
}

// The pattern texts and both choices go into the dialog and are taken back by the second function,
// which also hands over the header's description.
bool ConfirmImportKDMEArt(const QString& fileName, bool& reverse, bool& copyArtDesc, QString& accPatterns,
                          QString& ccPatterns, QString& headerDesc) {
  int lines = 0;
  QString desc;
  // The result is not needed: a header that does not read leaves desc empty, which disables the
  // copy choice below.
  ReadEARHeader(fileName, lines, desc);
  return RunDialog<TConfirmImportKDMEArtDlg>(
      [&](TConfirmImportKDMEArtDlg* d) {
        d->lbl_FileName->SetCaption(fileName);
        d->lbl_FileDate->SetCaption(EARFileDate(fileName));
        d->lbl_TransCount->SetCaption(QString::number(lines));
        d->lbl_ArtDesc->Lines()->SetText(desc);
        d->mem_AccCodePatterns->Lines()->SetText(accPatterns);
        d->mem_CCCodePatterns->Lines()->SetText(ccPatterns);
        d->cb_Reverse->SetChecked(reverse);
        d->cb_CopyArtDesc->SetEnabled(!desc.isEmpty());
        d->cb_CopyArtDesc->SetChecked(!desc.isEmpty() && copyArtDesc);
      },
      [&](TConfirmImportKDMEArtDlg* d) {
        accPatterns = d->mem_AccCodePatterns->Lines()->Text();
        ccPatterns = d->mem_CCCodePatterns->Lines()->Text();
        reverse = d->cb_Reverse->Checked();
        // A disabled box counts as not chosen, so an empty description is not copied over the
        // voucher's.
        copyArtDesc = d->cb_CopyArtDesc->Enabled() && d->cb_CopyArtDesc->Checked();
        headerDesc = desc;
      });
}

// ---- the file dialog ----

bool ExecOpenEARDlg(QString& fileName, bool& reverse) {
  QFileDialog dlg(nullptr, u(SKDMOpenTitle));
  // The system's own dialog has no Qt layout, and the side panel below could not be added to it.
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  // Keeps the user from renaming or deleting files and making folders inside the dialog.
  dlg.setOption(QFileDialog::ReadOnly);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  dlg.setNameFilter(QString::fromLatin1(SKDMFilter));
  dlg.setDefaultSuffix(QStringLiteral("EAR"));
  if (!fileName.isEmpty())
    dlg.selectFile(fileName);
  // The side panel: line count, reverse choice and the header description.
  auto* side = new QWidget(&dlg);
  side->setObjectName(QStringLiteral("EARSidePnl"));
  side->setLayoutDirection(Qt::RightToLeft);
  auto* col = new QVBoxLayout(side);
  auto* count = new QLabel(side);
  count->setObjectName(QStringLiteral("lbl_LineCount"));
  auto* check = new QCheckBox(u("مبالغ معكوس شوند"), side);
  check->setObjectName(QStringLiteral("cb_Reverse"));
  check->setChecked(reverse);
  auto* preview = new QToolButton(side);
  preview->setObjectName(QStringLiteral("btn_Preview"));
  preview->setText(u(SKDMPreviewHint));
  preview->setToolTip(u(SKDMPreviewHint));
  auto* desc = new QLabel(side);
  desc->setObjectName(QStringLiteral("lbl_ArtDesc"));
  desc->setFrameShape(QFrame::Box);
  desc->setWordWrap(true);
  col->addWidget(count);
  col->addWidget(preview);
  col->addWidget(check);
  col->addWidget(desc, 1);
  // Column indexes start at 0, so columnCount() is the first free column; the panel spans all the
  // rows there.
  if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout()))
    grid->addWidget(side, 0, grid->columnCount(), grid->rowCount(), 1);
  // Shared by both handlers: update stores the path shown, and the preview button opens that same
  // file.
  auto last = std::make_shared<QString>();
  auto update = [count, check, preview, desc, last](const QString& path) {
    // A repeated signal for the same path does not read the file again.
    if (path == *last)
      return;
    *last = path;
    int lines = 0;
    QString text;
    // Folders also arrive here while the user browses; isFile keeps them from being opened. When
    // the header does not read, the texts are cleared and the choice and preview disabled.
    const bool ok = QFileInfo(path).isFile() && ReadEARHeader(path, lines, text);
    count->setText(ok ? FormatV(u(SKDMLineCount), lines) : QString());
    desc->setText(ok ? FormatV(u(SKDMArtDesc), text) : QString());
    check->setEnabled(ok);
    preview->setEnabled(ok);
  };
  // An exception must not leave a Qt signal handler, so a failed preview is shown to the user
  // here.
  QObject::connect(preview, &QToolButton::clicked, side,
                   [check, last] { RunShowingException([&] { ShowKDMEArtPreview(check->isChecked(), *last); }); });
  QObject::connect(&dlg, &QFileDialog::currentChanged, side, update);
  // Fills the panel for a file name handed in, without waiting for a change of selection.
  update(fileName);
  // On a cancel fileName and reverse keep the caller's values.
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
    return false;
  fileName = dlg.selectedFiles().first();
  reverse = check->isChecked();
  return true;
}
