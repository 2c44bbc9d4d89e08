/*
 * Turns stored dialog settings into Qt dialogs, runs them modally and writes the answer back into
 * the same component. The open and save dialogs share one Execute, and ForSaving picks the mode. A
 * cancelled dialog leaves the stored values as they were, so a screen can run the same component
 * again.
 */
#include "platform/ui/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <cmath>

// Walks the parts in pairs: "Logs|*.log;*.txt" becomes "Logs (*.log *.txt)". A last part without a
// partner is dropped, and an empty filter gives an empty string.
QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& mask = parts[i + 1];
    QString text = parts[i];
    // Qt takes the masks from the parentheses, so a text that has its own must hold the masks
    // there; its mask part is then not used.
    if (!text.contains(QLatin1Char('(')))
      text += QStringLiteral(" (") + QString(mask).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    out << text;
  }
  return out.join(QStringLiteral(";;"));
}

// ---- TOpenDialog, TSaveDialog

VIVUR_DEFINE_CLASS(TOpenDialog, TComponent, CreatableFactory<TOpenDialog>(), [](TClassBuilder<TOpenDialog>& b) {
  b.Prop("DefaultExt", TPropKind::String, &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt);
  b.Prop("FileName", TPropKind::String, &TOpenDialog::FileName, &TOpenDialog::SetFileName);
  b.Prop("Filter", TPropKind::String, &TOpenDialog::Filter, &TOpenDialog::SetFilter);
  b.Prop("FilterIndex", TPropKind::Integer, &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex).Def(1);
  b.Prop("InitialDir", TPropKind::String, &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir);
  b.Prop("Title", TPropKind::String, &TOpenDialog::Title, &TOpenDialog::SetTitle);
})

VIVUR_DEFINE_CLASS(TSaveDialog, TOpenDialog, CreatableFactory<TSaveDialog>(), [](auto&) {})

bool TOpenDialog::Execute(QWidget* parent) {
  QString start = fileName_;
  // A relative name is placed in the initial folder, an absolute name wins over that folder, and
  // without a name the dialog opens on the folder alone.
  if (!initialDir_.isEmpty() && !fileName_.isEmpty() && QFileInfo(fileName_).isRelative())
    start = initialDir_ + QLatin1Char('/') + fileName_;
  else if (fileName_.isEmpty())
    start = initialDir_;
  QFileDialog dlg(parent, title_, start, QtFileFilter(filter_));
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  if (ForSaving()) {
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
  }
  if (!defaultExt_.isEmpty())
    dlg.setDefaultSuffix(defaultExt_);
  // Read back from the dialog so that the index and the chosen filter are compared with the same
  // strings. Index 2 selects filters[1]; an index out of range leaves the dialog's own selection.
  const QStringList filters = dlg.nameFilters();
  if (filterIndex_ >= 1 && filterIndex_ <= filters.size())
    dlg.selectNameFilter(filters[filterIndex_ - 1]);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
    return false;
  fileName_ = dlg.selectedFiles().first();
  // Equal entries resolve to the first of them, and an unknown one keeps the old index.
  const qsizetype chosen = filters.indexOf(dlg.selectedNameFilter());
  if (chosen >= 0)
    filterIndex_ = int(chosen) + 1;
  return true;
}

// ---- TFontDialog

VIVUR_DEFINE_CLASS(TFontDialog, TComponent, CreatableFactory<TFontDialog>(), [](TClassBuilder<TFontDialog>& b) {
  b.Object("Font", &TFontDialog::Font);
})

TFontDialog::TFontDialog(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

bool TFontDialog::Execute(QWidget* parent) {
  QFontDialog dlg(font_->ToQFont(), parent);
  dlg.setOption(QFontDialog::DontUseNativeDialog);
  if (dlg.exec() != QDialog::Accepted)
    return false;
  const QFont f = dlg.selectedFont();
  TFontStyles style = 0;
  if (f.bold())
    style |= 1u << fsBold;
  if (f.italic())
    style |= 1u << fsItalic;
  if (f.underline())
    style |= 1u << fsUnderline;
  if (f.strikeOut())
    style |= 1u << fsStrikeOut;
  font_->SetName(f.family());
  // A QFont sized in points answers -1 for its pixel size, so this test finds the unit in use.
  // Point sizes are rounded: 10.5 becomes 11.
  if (f.pixelSize() > 0)
    font_->SetHeight(-f.pixelSize());
  else
    font_->SetSize(int(std::lround(f.pointSizeF())));
  font_->SetStyle(style);
  return true;
}
