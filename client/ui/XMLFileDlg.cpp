/*
 * Lets the operator choose an XML exchange file and shows what its header says. ExecuteXMLFileDlg
 * adds a pane to Qt's file dialog and refreshes its text as the current file changes, through the
 * caller's describe or XMLFileDescription. Its button hands the current path to the caller's view,
 * a role ShowXMLPreview can fill. That function creates a TBaseXMLPreviewDlg, whose controls are
 * built in AfterConstruction and must exist before LoadFile fills them.
 */
#include "client/ui/XMLFileDlg.h"

#include "client/SysRoutines.h"
#include "core/OrvaHU.h"
#include "core/SolarDate.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "platform/ui/ValEdit.h"
#include "platform/xml/DOMDocument.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

QString XMLFileDescription(const QString& fileName) {
  // The file dialog also reports folders as the current item; they and missing paths end here,
  // before any parsing.
  if (!QFileInfo(fileName).isFile()) return QString();
  TDOMDocument doc;
  TVQXMLHeader header;
  if (!ReadVQXMLFileHeader(doc, fileName, header)) return QString();
  QString text = QString::fromUtf8(SXMLDescPrefix) + header.Desc;
  if (!header.Note.isEmpty()) text += QLatin1Char('\n') + QString::fromUtf8(SXMLNotePrefix) + header.Note;
  return text;
}

bool ExecuteXMLFileDlg(QString& fileName, TXMLFileDlgKind kind, const TXMLFilePreview& describe,
                       const TXMLFileView& view) {
  const bool save = kind == TXMLFileDlgKind::Save;
  // Qt's own dialog: the same on every desktop, and one the tests can answer.
  QFileDialog dlg(nullptr, QString::fromUtf8(save ? SXMLSaveTitle : SXMLOpenTitle));
  // The pane below is added to the dialog's own grid layout, which a native dialog would not show.
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dlg.setNameFilter(QString::fromLatin1(SXMLFilter));
  // A name typed without an extension gets one: "ledger" comes back as "ledger.xml".
  if (save)
    dlg.setDefaultSuffix(QStringLiteral("xml"));
  if (!fileName.isEmpty())
    dlg.selectFile(fileName);
  // If the dialog's layout is not a grid, choosing a file still works, just without the pane.
  if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout())) {
    // The description pane, with the preview button at its side.
    auto* pane = new QWidget(&dlg);
    pane->setObjectName(QStringLiteral("DescPnl"));
    auto* row = new QHBoxLayout(pane);
    row->setContentsMargins(6, 6, 6, 6);
    auto* label = new QLabel(pane);
    label->setObjectName(QStringLiteral("DescLbl"));
    label->setWordWrap(true);
    label->setLayoutDirection(Qt::RightToLeft);
    row->addWidget(label, 1);
    auto* button = new QToolButton(pane);
    button->setObjectName(QStringLiteral("PreviewBtn"));
    button->setText(QStringLiteral("…"));
    button->setToolTip(QString::fromUtf8(SXMLPreviewHint));
    button->setFixedSize(22, 23);
    button->setEnabled(false);
    button->setVisible(bool(view));
    row->addWidget(button, 0, Qt::AlignTop);
    // rowCount() is the index of the first unused row: with rows 0 to 3 the pane goes into row 4,
    // across all columns.
    grid->addWidget(pane, grid->rowCount(), 0, 1, grid->columnCount());
    // Both handlers share this string: the change handler writes the path, the button reads it.
    auto remembered = std::make_shared<QString>();
    QObject::connect(&dlg, &QFileDialog::currentChanged, label,
                     [label, button, describe, remembered](const QString& path) {
                       // A repeated signal for the same path does not read the file again.
                       if (path == *remembered) return;
                       *remembered = path;
                       const QString text = describe ? describe(path) : XMLFileDescription(path);
                       label->setText(text);
                       // An empty description also switches the preview off, so by default the
                       // button works only for files whose header can be read.
                       button->setEnabled(!text.isEmpty());
                     });
    if (view)
      QObject::connect(button, &QToolButton::clicked, &dlg, [remembered, view] { view(*remembered); });
  }
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
    return false;
  fileName = dlg.selectedFiles().front();
  return true;
}

// ---- the summary of a file

VIVUR_DEFINE_CLASS(TBaseXMLPreviewDlg, TForm, nullptr, [](auto&) {})

TBaseXMLPreviewDlg::TBaseXMLPreviewDlg(TComponent* owner) : TForm(owner) {}

void TBaseXMLPreviewDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetCaption(QString::fromUtf8(SXMLPreviewCaption));
  SetBorderStyle(bsDialog);
  SetBiDiMode(bdRightToLeft);
  SetPosition(poMainFormCenter);
  SetClientWidth(420);
  SetClientHeight(300);
  pnl_Top = Create<TPanel>(this);
  pnl_Top->SetName(QStringLiteral("pnl_Top"));
  pnl_Top->SetParent(this);
  pnl_Top->SetAlign(alTop);
  pnl_Top->SetHeight(24);
  pnl_Top->SetCaption(QString::fromUtf8(SXMLPreviewTop));
  ValueList = Create<TValueListEditor>(this);
  ValueList->SetName(QStringLiteral("ValueList"));
  ValueList->SetParent(this);
  ValueList->SetAlign(alTop);
  ValueList->SetHeight(128);
  auto* bottom = Create<TPanel>(this);
  bottom->SetName(QStringLiteral("pnl_Bottom"));
  bottom->SetParent(this);
  bottom->SetAlign(alBottom);
  bottom->SetHeight(36);
  bottom->SetCaption(QString());
  btn_OK = Create<TButton>(this);
  btn_OK->SetName(QStringLiteral("btn_OK"));
  btn_OK->SetParent(bottom);
  btn_OK->SetCaption(QString::fromUtf8("خروج"));
  // The one button closes the form with mrCancel, and SetCancel lets Esc press it; ShowXMLPreview
  // ignores the modal result.
  btn_OK->SetModalResult(mrCancel);
  btn_OK->SetCancel(true);
  btn_OK->SetBounds(8, 6, 75, 25);
  // The memo takes what the aligned controls leave: of the 300 client height, 24, 128 and 36 are
  // used, so about 112 remain.
  mem_Desc = Create<TMemo>(this);
  mem_Desc->SetName(QStringLiteral("mem_Desc"));
  mem_Desc->SetParent(this);
  mem_Desc->SetAlign(alClient);
  mem_Desc->SetReadOnly(true);
}

bool TBaseXMLPreviewDlg::LoadFile(const QString& fileName) {
  const int cursor = Screen::Cursor();
  // The earlier cursor is put back, not the default one, so a wait cursor set by the caller
  // survives.
  Screen::SetCursor(crHourGlass);
  TDOMDocument doc;
  const bool loaded = doc.load(fileName);
  Screen::SetCursor(cursor);
  // Leaves before any control is changed; ShowXMLPreview then frees the form unseen.
  if (!loaded || !doc.documentElement()) return false;
  TVQXMLHeader header;
  ReadVQXMLHeader(doc.documentElement(), header);
  ValueList->TitleCaptions()->Clear();
  ValueList->TitleCaptions()->Add(QString());
  ValueList->TitleCaptions()->Add(fileName);
  // U+200E, the left-to-right mark, goes on both sides of the database name so that its
  // punctuation keeps its place in the right-to-left form.
  const QString ltr(QChar(0x200E));
  const std::pair<const char*, QString> rows[] = {
      {"نام برنامه", AppKindName(header.AppId)},
      {"نسخه", QString::number(header.Ver)},
      {"نام شرکت", header.CN},
      {"نام پايگاه", ltr + header.DBN + ltr},
      {"تاريخ ايجاد فايل",
       FormatSolarDateTime(QString::fromLatin1(SXMLPreviewDateFormat), DateTimeToSolar(header.CrtTime))},
  };
  ValueList->Strings()->Clear();
  for (const auto& [name, value] : rows) ValueList->Strings()->Add(QString::fromUtf8(name) + QLatin1Char('=') + value);
  ValueList->RefreshGrid();
  QString desc = QString::fromUtf8(SXMLDescPrefix) + header.Desc;
  if (!header.Note.isEmpty()) desc += QLatin1Char('\n') + QString::fromUtf8(SXMLNotePrefix) + header.Note;
  mem_Desc->SetText(desc);
  // Comes last, so an override finds the header controls filled. The document is local to
  // LoadFile, so an override must copy whatever it needs later.
  FillPreview(doc);
  return true;
}

void ShowXMLPreview(const QString& fileName) {
  auto* dlg = Create<TBaseXMLPreviewDlg>(nullptr);
  if (dlg->LoadFile(fileName)) dlg->ShowModal();
  dlg->Free();
}
