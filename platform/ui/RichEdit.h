// Rich edits: TRichEdit over QTextEdit with its text and paragraph
// attributes, and the data-aware TDBRichEdit. Rich text is kept as RTF
// (platform/rtf): DFM text stores a rich edit's Lines as the lines of its
// RTF, and a field holds the RTF. In code, Lines are the paragraphs' plain
// text, as the platform's rich edit gives them.
#pragma once

#include "platform/ui/DBCtrls.h"
#include "platform/ui/Graphics.h"

#include <QTextEdit>
#include <memory>

class TRichEdit;

enum TAttributeType { atSelected, atDefaultText };
enum TNumberingStyle { nsNone, nsBullet };

// Character attributes of the selection (atSelected: read from the
// selection's start, written to the selection or the typing format) or of
// text without its own format (atDefaultText).
class TTextAttributes : public TPersistent {
 public:
  TTextAttributes(TRichEdit* edit, TAttributeType type) : edit_(edit), type_(type) {}
  QString Name() const;
  void SetName(const QString& v);
  int Size() const;  // points
  void SetSize(int points);
  TFontStyles Style() const;
  void SetStyle(TFontStyles v);
  TColor Color() const;
  void SetColor(TColor v);
  // Background of the text; clNone when it has none.
  TColor BackColor() const;
  void SetBackColor(TColor v);
  void Assign(const TPersistent* source) override;

 protected:
  QTextCharFormat Format() const;
  void Merge(const QTextCharFormat& f);
  TRichEdit* edit_;
  TAttributeType type_;
};

// Attributes of the paragraphs the selection touches. Alignment names the
// visual side, whatever the paragraph's direction.
class TParaAttributes : public TPersistent {
 public:
  explicit TParaAttributes(TRichEdit* edit) : edit_(edit) {}
  virtual ~TParaAttributes() = default;
  TAlignment Alignment() const;
  void SetAlignment(TAlignment v);
  TNumberingStyle Numbering() const;
  void SetNumbering(TNumberingStyle v);
  // Indents in points; FirstIndent is the first line's, beyond LeftIndent.
  int FirstIndent() const;
  void SetFirstIndent(int v);
  int LeftIndent() const;
  void SetLeftIndent(int v);
  int RightIndent() const;
  void SetRightIndent(int v);
  void Assign(const TPersistent* source) override;

 protected:
  QTextBlockFormat Format() const;
  void Merge(const QTextBlockFormat& f);
  TRichEdit* edit_;
};

class TRichEdit : public TWidgetControl<QTextEdit, TWinControl> {
  VIVUR_CLASS(TRichEdit)
 public:
  explicit TRichEdit(TComponent* owner);
  ~TRichEdit() override;

  // Paragraphs as plain text; setting them replaces the document with
  // unformatted paragraphs (or with the rich text they hold, when they are
  // RTF).
  TStrings* Lines() const;
  QString GetText() const override;
  void SetText(const QString& v) override;
  // The document as RTF, and the document from RTF (ERtfError when the text
  // is damaged; the document is then empty).
  QByteArray RtfText() const;
  void SetRtfText(const QByteArray& rtf);
  // Loads RTF when the bytes are rich text, otherwise the bytes as UTF-8
  // plain text (the platform's LoadFromStream).
  void LoadFromBytes(const QByteArray& data);
  // Files as LoadFromBytes reads them. A file larger than the rich-text
  // limit, one that cannot be read and damaged rich text raise an error
  // (EInOutError, ERtfError) and leave the document as it was.
  void LoadFromFile(const QString& path);
  // RTF, or UTF-8 plain text for TTextFileFormat::Plain or with PlainText;
  // the file is replaced whole or, on an error (EInOutError), not at all.
  enum class TTextFileFormat { Rich, Plain };
  void SaveToFile(const QString& path, TTextFileFormat format = TTextFileFormat::Rich);

  TTextAttributes* SelAttributes() const { return selAttributes_.get(); }
  TTextAttributes* DefAttributes() const { return defAttributes_.get(); }
  TParaAttributes* Paragraph() const { return paragraph_.get(); }

  bool PlainText() const { return plainText_; }
  void SetPlainText(bool v) { plainText_ = v; }
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool v) { setReadOnly(v); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v);
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool v) { wantReturns_ = v; }
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool v);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v) { hideSelection_ = v; }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v) { maxLength_ = v; }
  int SelStart() const { return textCursor().selectionStart(); }
  void SetSelStart(int v);
  int SelLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }
  void SetSelLength(int v);
  void SelectAll() { selectAll(); }
  void Clear();
  TNotifyEvent OnChange;
  // The selection or the caret moved.
  TNotifyEvent OnSelectionChange;
  unsigned DialogCode() const override {
    return (wantReturns_ ? DLGC_WANTALLKEYS : 0) | (wantTabs_ ? DLGC_WANTTAB : 0);
  }

 protected:
  bool ColorIsBase() const override { return true; }
  void ApplyBiDiMode() override;
  void keyPressEvent(QKeyEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;
  // The document changed (typing, loading); not while loading a form.
  virtual void DocumentChanged();
  bool loadingDocument_ = false;

 private:
  friend class TRichEditStrings;
  void SyncLines() const;
  void LinesChanged();
  std::unique_ptr<TStrings> lines_;
  std::unique_ptr<TTextAttributes> selAttributes_, defAttributes_;
  std::unique_ptr<TParaAttributes> paragraph_;
  mutable bool linesStale_ = false;
  mutable bool syncing_ = false;
  bool plainText_ = false;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssBoth;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
  bool hideSelection_ = true;
  int maxLength_ = 0;
};

// The field's rich text, edited: a field that holds RTF is shown formatted,
// any other text as plain paragraphs; the edit is written back as RTF (plain
// text with PlainText).
class TDBRichEdit : public TDBControl<TRichEdit, QTextEdit> {
  VIVUR_CLASS(TDBRichEdit)
 public:
  explicit TDBRichEdit(TComponent* owner);
  ~TDBRichEdit() override;
  bool ReadOnly() const { return link_.ReadOnly(); }
  void SetReadOnly(bool v);
  // Shows the field again (the link's data-change handler).
  void LoadMemo();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void DocumentChanged() override;
  void DataChange();
  void UpdateReadOnly();
  bool showing_ = false;
  QByteArray damaged_;  // the damaged text last reported
};
