// The common file and font dialogs as components: a screen keeps one in
// its form (its filter, default extension and font stored there) and runs
// it with Execute, which answers whether the user confirmed.
//
//   dlg_Save->SetFilter("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT");
//   if (dlg_Save->Execute()) save(dlg_Save->FileName(), dlg_Save->FilterIndex());
//
// The dialogs are Qt's own (not the desktop's), so that they look the same
// everywhere and a test can answer them as the user would. A save dialog
// never asks about an existing file itself: the screen asks its own question.
#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Graphics.h"

#include <QString>
#include <memory>

class QWidget;

// "text|mask|text|mask" as Qt's file dialogs take it ("text (mask);;...");
// a text that already names its mask keeps it.
QString QtFileFilter(const QString& filter);

class TOpenDialog : public TComponent {
  VIVUR_CLASS(TOpenDialog)
 public:
  explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}

  QString FileName() const { return fileName_; }
  void SetFileName(const QString& v) { fileName_ = v; }
  QString Filter() const { return filter_; }
  void SetFilter(const QString& v) { filter_ = v; }
  // 1-based entry of Filter; after Execute, the entry the user chose.
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int v) { filterIndex_ = v; }
  // Added to a name typed without an extension.
  QString DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const QString& v) { defaultExt_ = v; }
  QString InitialDir() const { return initialDir_; }
  void SetInitialDir(const QString& v) { initialDir_ = v; }
  QString Title() const { return title_; }
  void SetTitle(const QString& v) { title_ = v; }

  // Modal; true when a file was chosen (FileName and FilterIndex are then
  // the user's).
  bool Execute(QWidget* parent = nullptr);

 protected:
  virtual bool ForSaving() const { return false; }

 private:
  QString fileName_, filter_, defaultExt_, initialDir_, title_;
  int filterIndex_ = 1;
};

class TSaveDialog : public TOpenDialog {
  VIVUR_CLASS(TSaveDialog)
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  bool ForSaving() const override { return true; }
};

class TFontDialog : public TComponent {
  VIVUR_CLASS(TFontDialog)
 public:
  explicit TFontDialog(TComponent* owner);
  ~TFontDialog() override;
  // The font shown at the start and, after a confirmed Execute, chosen.
  TFont* Font() const { return font_.get(); }
  bool Execute(QWidget* parent = nullptr);

 private:
  std::unique_ptr<TFont> font_;
};
