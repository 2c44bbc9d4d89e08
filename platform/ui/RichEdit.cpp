/*
 * Backs a rich-text edit control and its data-bound variant with a QTextEdit, whose document is
 * the real copy of the text. The line list is a cache of that document: a text change marks it
 * stale, the next reader has it rebuilt, and an edit made to the list flows back into the
 * document. The attribute objects hold no formatting; they read it from the cursor or the
 * document's defaults and merge partial formats back. RTF comes in through RtfReader and goes out
 * through RtfWriter. The flags syncing_, loadingDocument_ and showing_ mark changes made by the
 * code itself, so that these neither loop back nor mark a record as modified.
 */
#include "platform/ui/RichEdit.h"

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/ui/DfmText.h"

#include <QFile>
#include <QKeyEvent>
#include <QSaveFile>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>
#include <cmath>

namespace {

const QString kRtfMime = QStringLiteral("text/rtf");

const TClassInfo& RichEditC() { return TControl::PropertyPool(); }
const TClassInfo& RichEditW() { return TWinControl::PropertyPool(); }

// RTF is 8-bit text; DFM strings and QString texts carry it one character a
// byte, or as Unicode when someone typed it so.
QByteArray RtfBytes(const QString& s) {
  // A single character above 0xFF switches the whole string to UTF-8. Without one, U+00E9 becomes
  // the byte E9; with a U+20AC elsewhere in the string it becomes C3 A9.
  for (const QChar c : s)
    if (c.unicode() > 0xFF)
      return s.toUtf8();
  return s.toLatin1();
}

// Red sits in the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
TColor ToTColor(const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); }

// Document units are pixels at 96 per inch.
// A binary field holds the RTF's bytes; a text field the RTF as text.
bool HoldsBytes(const TField* f) {
  // DataChange and the link's OnUpdateData both ask this, so RTF is written to a field in the same
  // form in which it is read.
  const TFieldType t = f->DataType();
  return t == TFieldType::ftBlob || t == TFieldType::ftGraphic || t == TFieldType::ftBytes ||
         t == TFieldType::ftVarBytes;
}

// Rounds to whole points, halves away from zero: 20 px is 15 pt, 10 px (7.5) is 8 pt.
int PixelsToPoints(double px) { return int(std::lround(px * 72.0 / 96.0)); }
// Left unrounded so that whole points survive the round trip: 10 pt is 13.33 px, which reads back
// as 10.
double PointsToPixels(int pt) { return pt * 96.0 / 72.0; }

}  // namespace

// Lines of a rich edit: the paragraphs in code, the RTF in DFM text.
class TRichEditStrings : public TStrings {
 public:
  explicit TRichEditStrings(TRichEdit* edit) : edit_(edit) {}
  void DefineProperties(TFiler& filer) override {
    // The plain-text branch below reads the list itself, so it has to match the document first.
    edit_->SyncLines();
    auto stored = [this]() -> QStringList {
      if (edit_->plainText_)
        return ToStringList();
      // One character a byte, cut at the line ends. LinesChanged joins the pieces with the same
      // "\r\n" when the form is read, so only blank lines are lost.
      return QString::fromLatin1(edit_->RtfText()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    };
    bool hasData = !edit_->document()->isEmpty();
    // Against an ancestor the test is difference, not emptiness: a descendant whose text was
    // cleared still has to store that.
    if (const auto* anc = dynamic_cast<const TRichEditStrings*>(filer.Ancestor))
      hasData = edit_->RtfText() != anc->edit_->RtfText();
    filer.DefineProperty(
        QStringLiteral("Strings"),
        [this](const TDfmValue& v) {
          if (v.type != TDfmValue::List)
            throw EReadError(QStringLiteral("Invalid property value"));
          // Items are collected and checked before anything is set, so a value with a wrong item
          // leaves the lines as they were. They are also handed over together, because RTF spread
          // over several lines can be parsed only once it is joined.
          QStringList l;
          for (const TDfmValue& item : v.ListItems) {
            if (item.type != TDfmValue::String)
              throw EReadError(QStringLiteral("Invalid property value"));
            l << item.Str;
          }
          SetStrings(l);
        },
        [stored] {
          TDfmValue v;
          v.type = TDfmValue::List;
          for (const QString& s : stored())
            v.ListItems.push_back(TDfmValue::string(s));
          return v;
        },
        hasData);
  }

 private:
  // Not owned; the edit owns this list through lines_.
  TRichEdit* edit_;
};

// ---- TTextAttributes

QTextCharFormat TTextAttributes::Format() const {
  // Default text has no character format to read, so one is put together from the two places Merge
  // writes to: the document's default font and the palette's text colour.
  if (type_ == atDefaultText) {
    QTextCharFormat f;
    f.setFont(edit_->document()->defaultFont());
    f.setForeground(edit_->palette().color(QPalette::Text));
    return f;
  }
  QTextCursor c = edit_->textCursor();
  if (c.hasSelection()) {
    // The format of the selection's first character.
    c.setPosition(c.selectionStart());
    // A cursor reports the format of the character before it, so it has to step past the first
    // selected one: for a selection from 3 to 7 it reads at 4, which describes character 3. The
    // cursor is a copy, so the visible selection stays put.
    c.movePosition(QTextCursor::NextCharacter);
  }
  QTextCharFormat f = c.charFormat();
  // A character format may set only part of a font. With just bold set, the family and size are
  // filled in from the document's default font.
  f.setFont(f.font().resolve(edit_->document()->defaultFont()));
  return f;
}

void TTextAttributes::Merge(const QTextCharFormat& f) {
  // Merging changes only the properties present in f, so a setter that fills in one property
  // leaves the rest of a mixed selection alone.
  if (type_ == atSelected) {
    edit_->mergeCurrentCharFormat(f);
    return;
  }
  // A default font can't be merged with a format, so each property present in f is copied by hand;
  // an absent one must not overwrite the current value with its null default.
  QFont font = edit_->document()->defaultFont();
  if (f.hasProperty(QTextFormat::FontFamilies))
    font.setFamilies(f.fontFamilies().toStringList());
  if (f.hasProperty(QTextFormat::FontPointSize))
    font.setPointSizeF(f.fontPointSize());
  if (f.hasProperty(QTextFormat::FontWeight))
    font.setWeight(QFont::Weight(f.fontWeight()));
  if (f.hasProperty(QTextFormat::FontItalic))
    font.setItalic(f.fontItalic());
  // setFontUnderline() records an underline style rather than the older boolean property, so
  // either one counts as set.
  if (f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline))
    font.setUnderline(f.fontUnderline());
  if (f.hasProperty(QTextFormat::FontStrikeOut))
    font.setStrikeOut(f.fontStrikeOut());
  edit_->document()->setDefaultFont(font);
  if (f.hasProperty(QTextFormat::ForegroundBrush)) {
    QPalette p = edit_->palette();
    p.setColor(QPalette::Text, f.foreground().color());
    edit_->setPalette(p);
  }
}

QString TTextAttributes::Name() const {
  const QFont f = Format().font();
  // SetName stores a family list, so the list is asked first and the single family is only the
  // fallback.
  return f.families().isEmpty() ? f.family() : f.families().first();
}

void TTextAttributes::SetName(const QString& v) {
  QTextCharFormat f;
  f.setFontFamilies(QStringList{v});
  Merge(f);
}

int TTextAttributes::Size() const {
  // A font given in pixels (the controls' fonts are) has no point size.
  const QFont f = Format().font();
  // The point size is negative for such a font, and the pixels are converted instead: 16 px
  // reports as 12. With neither size the result is 0.
  if (f.pointSizeF() > 0)
    return int(std::lround(f.pointSizeF()));
  return f.pixelSize() > 0 ? PixelsToPoints(f.pixelSize()) : 0;
}

void TTextAttributes::SetSize(int points) {
  QTextCharFormat f;
  f.setFontPointSize(points);
  Merge(f);
}

TFontStyles TTextAttributes::Style() const {
  const QFont font = Format().font();
  TFontStyles s = 0;
  // Semi-bold counts as bold here, while SetStyle writes only Bold or Normal; reading a style and
  // setting it again can therefore change the exact weight.
  if (font.weight() >= QFont::DemiBold)
    s |= 1u << fsBold;
  if (font.italic())
    s |= 1u << fsItalic;
  if (font.underline())
    s |= 1u << fsUnderline;
  if (font.strikeOut())
    s |= 1u << fsStrikeOut;
  return s;
}

void TTextAttributes::SetStyle(TFontStyles v) {
  QTextCharFormat f;
  // All four properties are written each time, so a style missing from v is switched off, not left
  // as it was.
  f.setFontWeight(v & (1u << fsBold) ? QFont::Bold : QFont::Normal);
  f.setFontItalic(v & (1u << fsItalic));
  f.setFontUnderline(v & (1u << fsUnderline));
  f.setFontStrikeOut(v & (1u << fsStrikeOut));
  Merge(f);
}

TColor TTextAttributes::Color() const {
  const QTextCharFormat f = Format();
  return f.foreground().style() == Qt::NoBrush ? clWindowText : ToTColor(f.foreground().color());
}

void TTextAttributes::SetColor(TColor v) {
  QTextCharFormat f;
  const QColor c = ColorToQColor(v);
  // A colour without a valid QColor is merged into the selection as an empty brush, which Color()
  // reports as clWindowText. Leaving the property out would keep the old colour, since merging
  // touches only what is set.
  f.setForeground(c.isValid() ? QBrush(c) : QBrush());
  Merge(f);
}

TColor TTextAttributes::BackColor() const {
  const QTextCharFormat f = Format();
  return f.background().style() == Qt::NoBrush ? clNone : ToTColor(f.background().color());
}

void TTextAttributes::SetBackColor(TColor v) {
  QTextCharFormat f;
  const QColor c = ColorToQColor(v);
  // The empty brush replaces an earlier background in the selection, and BackColor() then returns
  // clNone.
  f.setBackground(c.isValid() ? QBrush(c) : QBrush());
  Merge(f);
}

void TTextAttributes::Assign(const TPersistent* source) {
  if (const auto* s = dynamic_cast<const TTextAttributes*>(source)) {
    // The source's font arrives already resolved against its own document's default, so the look
    // carries over even when the two edits have different default fonts.
    QTextCharFormat f = s->Format();
    Merge(f);
    return;
  }
  TPersistent::Assign(source);
}

// ---- TParaAttributes

QTextBlockFormat TParaAttributes::Format() const { return edit_->textCursor().blockFormat(); }

void TParaAttributes::Merge(const QTextBlockFormat& f) {
  // The cursor is a copy, but it edits the shared document, so the merge reaches the selected
  // paragraphs without a setTextCursor().
  QTextCursor c = edit_->textCursor();
  c.mergeBlockFormat(f);
}

TAlignment TParaAttributes::Alignment() const {
  const QTextBlockFormat f = Format();
  const Qt::Alignment a = f.alignment();
  if (a & Qt::AlignHCenter)
    return taCenter;
  bool right = a & Qt::AlignRight;
  // Qt mirrors left and right in a right-to-left paragraph unless AlignAbsolute is set. A plain
  // AlignRight there is drawn on the left, so it is reported as taLeftJustify. Centre has no side
  // and is settled above.
  if (edit_->textCursor().block().textDirection() == Qt::RightToLeft && !(a & Qt::AlignAbsolute))
    right = !right;
  return right ? taRightJustify : taLeftJustify;
}

void TParaAttributes::SetAlignment(TAlignment v) {
  QTextBlockFormat f;
  // AlignAbsolute pins the visual side; without it a right-to-left paragraph would show the
  // opposite one.
  f.setAlignment(v == taCenter ? Qt::AlignHCenter
                               : (v == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
  Merge(f);
}

TNumberingStyle TParaAttributes::Numbering() const {
  return edit_->textCursor().currentList() ? nsBullet : nsNone;
}

void TParaAttributes::SetNumbering(TNumberingStyle v) {
  QTextCursor c = edit_->textCursor();
  if (v == nsBullet) {
    // A paragraph already in a list keeps it. Otherwise createList() turns the existing paragraph
    // into an item, where insertList() would add a new one.
    if (!c.currentList()) {
      QTextListFormat lf;
      lf.setStyle(QTextListFormat::ListDisc);
      lf.setIndent(1);
      c.createList(lf);
    }
    return;
  }
  // Every paragraph of the selection leaves its list.
  const int end = c.selectionEnd();
  QTextBlock b = edit_->document()->findBlock(c.selectionStart());
  // The end is inclusive, so a bare caret still handles its own paragraph. With paragraphs
  // starting at 0, 10 and 20 and a selection from 4 to 12, the first two are visited.
  for (; b.isValid() && b.position() <= end; b = b.next()) {
    if (QTextList* l = b.textList()) {
      l->remove(b);
      QTextCursor bc(b);
      // Read after remove(), which takes the paragraph out of the list but adds the list's indent
      // to its own. An earlier copy would put it back into the list, and without the reset to 0
      // the text would stay indented.
      QTextBlockFormat bf = b.blockFormat();
      bf.setIndent(0);
      bc.setBlockFormat(bf);
    }
  }
}

int TParaAttributes::FirstIndent() const { return PixelsToPoints(Format().textIndent()); }
// Takes points and stores document pixels: 18 pt is kept as 24 px, and FirstIndent() turns that
// back into 18. The left and right indents work the same way.
void TParaAttributes::SetFirstIndent(int v) {
  QTextBlockFormat f;
  f.setTextIndent(PointsToPixels(v));
  Merge(f);
}
int TParaAttributes::LeftIndent() const { return PixelsToPoints(Format().leftMargin()); }
void TParaAttributes::SetLeftIndent(int v) {
  QTextBlockFormat f;
  f.setLeftMargin(PointsToPixels(v));
  Merge(f);
}
int TParaAttributes::RightIndent() const { return PixelsToPoints(Format().rightMargin()); }
void TParaAttributes::SetRightIndent(int v) {
  QTextBlockFormat f;
  f.setRightMargin(PointsToPixels(v));
  Merge(f);
}

void TParaAttributes::Assign(const TPersistent* source) {
  if (const auto* s = dynamic_cast<const TParaAttributes*>(source)) {
    // Values pass through the public getters, so indents are carried over in whole points: a
    // source margin of 10 px reads as 8 pt and arrives as 10.67 px.
    SetAlignment(s->Alignment());
    SetNumbering(s->Numbering());
    SetFirstIndent(s->FirstIndent());
    SetLeftIndent(s->LeftIndent());
    SetRightIndent(s->RightIndent());
    return;
  }
  TPersistent::Assign(source);
}

// ---- TRichEdit

VIVUR_DEFINE_CLASS(TRichEdit, TWinControl, CreatableFactory<TRichEdit>(), [](TClassBuilder<TRichEdit>& b) {
  // The Def values below repeat the start values from the field initialisers and the constructor;
  // a change on one side needs the same change on the other.
  b.Publish({&RichEditC(), &RichEditW()}, {"Align", "Anchors", "BiDiMode", "BorderStyle", "Color", "Constraints",
                                           "Ctl3D", "Cursor", "Enabled", "Font"});
  b.Prop("HideSelection", TPropKind::Boolean, &TRichEdit::HideSelection, &TRichEdit::SetHideSelection).Def(1);
  b.Publish({&RichEditC(), &RichEditW()}, {"Hint"});
  b.Object("Lines", &TRichEdit::Lines);
  b.Prop("MaxLength", TPropKind::Integer, &TRichEdit::MaxLength, &TRichEdit::SetMaxLength).Def(0);
  b.Publish({&RichEditC(), &RichEditW()},
            {"ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint"});
  b.Prop("PlainText", TPropKind::Boolean, &TRichEdit::PlainText, &TRichEdit::SetPlainText).Def(0);
  b.Publish({&RichEditC(), &RichEditW()}, {"PopupMenu"});
  b.Prop("ReadOnly", TPropKind::Boolean, &TRichEdit::ReadOnly, &TRichEdit::SetReadOnly).Def(0);
  b.Enum("ScrollBars", ScrollStyleInfo(), &TRichEdit::ScrollBars, &TRichEdit::SetScrollBars).Def(ssBoth);
  b.Publish({&RichEditC(), &RichEditW()}, {"ShowHint", "TabOrder", "TabStop", "Visible"});
  b.Prop("WantReturns", TPropKind::Boolean, &TRichEdit::WantReturns, &TRichEdit::SetWantReturns).Def(1);
  b.Prop("WantTabs", TPropKind::Boolean, &TRichEdit::WantTabs, &TRichEdit::SetWantTabs).Def(0);
  b.Prop("WordWrap", TPropKind::Boolean, &TRichEdit::WordWrap, &TRichEdit::SetWordWrap).Def(1);
  b.EventProp("OnChange", &TRichEdit::OnChange);
  b.Publish({&RichEditC(), &RichEditW()}, {"OnClick", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
                                           "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  b.EventProp("OnSelectionChange", &TRichEdit::OnSelectionChange);
  b.Republish("Color").Def(clWindow);
  b.Republish("TabStop").Def(1);
})

TRichEdit::TRichEdit(TComponent* owner)
    : TWidgetControl<QTextEdit, TWinControl>(owner),
      lines_(std::make_unique<TRichEditStrings>(this)),
      selAttributes_(std::make_unique<TTextAttributes>(this, atSelected)),
      defAttributes_(std::make_unique<TTextAttributes>(this, atDefaultText)),
      paragraph_(std::make_unique<TParaAttributes>(this)) {
  tabStop_ = true;
  ApplyTabStop();
  SetDefaultColor(clWindow, false);
  SetInitialSize(185, 89);
  // The fields already hold these values; the setters are called to pass them on to the QTextEdit,
  // which by itself would, for instance, take Tab as text.
  SetWordWrap(true);
  SetWantTabs(false);
  SetScrollBars(ssBoth);
  setAcceptRichText(true);
  lines_->OnChange = [this] { LinesChanged(); };
  QObject::connect(static_cast<QTextEdit*>(this), &QTextEdit::textChanged, static_cast<QTextEdit*>(this), [this] {
    // Set before the notification, so that an OnChange handler reading Lines gets the new
    // paragraphs.
    linesStale_ = true;
    DocumentChanged();
  });
  // The caret moving is a change of the (empty) selection too.
  for (auto signal : {&QTextEdit::selectionChanged, &QTextEdit::cursorPositionChanged})
    QObject::connect(static_cast<QTextEdit*>(this), signal, static_cast<QTextEdit*>(this), [this] {
      // Extending a selection moves the caret as well, so one action can run the handler twice.
      if (OnSelectionChange)
        OnSelectionChange(this);
    });
  ApplyBiDiMode();
}

TRichEdit::~TRichEdit() {
  // The QTextEdit base outlives this class's members. A signal sent while it is torn down would
  // otherwise run the lambdas above on members already destroyed.
  QObject::disconnect(static_cast<QTextEdit*>(this), nullptr, nullptr, nullptr);
  lines_->OnChange = nullptr;
}

void TRichEdit::DocumentChanged() {
  if (!HasState(csLoading) && OnChange)
    OnChange(this);
}

// Rebuilds the cached paragraphs only when the document has changed since the last call; it is
// const because reading Lines triggers it, hence the mutable flags.
void TRichEdit::SyncLines() const {
  if (!linesStale_)
    return;
  linesStale_ = false;
  QStringList paragraphs;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    paragraphs << b.text();
  // An empty document still has one empty block, which would count as one line; Lines should then
  // have none.
  if (document()->isEmpty())
    paragraphs.clear();
  // Filling the list fires its OnChange. Without the flag LinesChanged would write the plain
  // paragraphs back into the document and wipe out its formatting.
  syncing_ = true;
  lines_->SetStrings(paragraphs);
  syncing_ = false;
}

TStrings* TRichEdit::Lines() const {
  SyncLines();
  return lines_.get();
}

void TRichEdit::LinesChanged() {
  if (syncing_)
    return;
  const QString text = lines_->ToStringList().join(QStringLiteral("\r\n"));
  // Replacing the document emits textChanged, and a handler that reads Lines then refills the
  // list. The flag stops that from re-entering here, and it is lowered before an exception goes
  // on, or later edits to the list would be ignored.
  syncing_ = true;
  try {
    if (!plainText_ && RtfReader::looksLikeRtf(text.left(16).toLatin1()))
      SetRtfText(RtfBytes(text));
    else
      setPlainText(lines_->ToStringList().join(QLatin1Char('\n')));
  } catch (...) {
    syncing_ = false;
    throw;
  }
  syncing_ = false;
  // After an RTF load the list still holds the RTF source lines; marking it stale makes the next
  // read return the paragraphs' plain text.
  linesStale_ = true;
}

QString TRichEdit::GetText() const { return Lines()->Text(); }

void TRichEdit::SetText(const QString& v) {
  if (!plainText_ && RtfReader::looksLikeRtf(v.left(16).toLatin1()))
    SetRtfText(RtfBytes(v));
  else
    setPlainText(v);
}

QByteArray TRichEdit::RtfText() const { return RtfWriter::write(document()); }

void TRichEdit::SetRtfText(const QByteArray& rtf) {
  loadingDocument_ = true;
  // Switching undo off empties the undo stack and keeps the load from being recorded, so the user
  // can't undo back into the previous text. Both settings are restored before an exception goes
  // on.
  document()->setUndoRedoEnabled(false);
  try {
    RtfReader::read(rtf, document());
  } catch (...) {
    document()->setUndoRedoEnabled(true);
    loadingDocument_ = false;
    throw;
  }
  document()->setUndoRedoEnabled(true);
  loadingDocument_ = false;
  linesStale_ = true;
}

void TRichEdit::LoadFromBytes(const QByteArray& data) {
  // With PlainText on, RTF isn't interpreted: its source appears as the text.
  if (!plainText_ && RtfReader::looksLikeRtf(data))
    SetRtfText(data);
  else
    setPlainText(QString::fromUtf8(data));
}

void TRichEdit::LoadFromFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()));
  const qint64 limit = RtfLimits{}.maxTextBytes;
  if (f.size() > limit)
    throw EInOutError(QStringLiteral("File \"%1\" is too large: more than %2 MB.").arg(path).arg(limit >> 20));
  // Asks for one byte more than allowed, so a file that grew after the size check is still caught:
  // exactly limit bytes pass, limit + 1 do not.
  const QByteArray data = f.read(limit + 1);
  if (f.error() != QFileDevice::NoError)
    throw EInOutError(QStringLiteral("Cannot read file \"%1\". %2").arg(path, f.errorString()));
  if (data.size() > limit)
    throw EInOutError(QStringLiteral("File \"%1\" is too large: more than %2 MB.").arg(path).arg(limit >> 20));
  const bool rich = !plainText_ && RtfReader::looksLikeRtf(data);
  if (rich) {
    // Damaged rich text must not cost the text being edited.
    QTextDocument trial;
    RtfReader::read(data, &trial);
  }
  // SetRtfText raises loadingDocument_, which hides the change from the data-aware control, hence
  // the explicit DocumentChanged() for rich text afterwards. setPlainText() raises no such flag.
  LoadFromBytes(data);
  // Unlike a field's text shown again, a file read is a change the user
  // made (plain text told it already).
  if (rich)
    DocumentChanged();
}

void TRichEdit::SaveToFile(const QString& path, TTextFileFormat format) {
  const QByteArray data = plainText_ || format == TTextFileFormat::Plain ? toPlainText().toUtf8() : RtfText();
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly))
    throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, f.errorString()));
  // A short write skips commit(), and QSaveFile then discards its temporary file, so an existing
  // file keeps its old content.
  if (f.write(data) != data.size() || !f.commit())
    throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(path, f.errorString()));
}

void TRichEdit::Clear() {
  clear();
  linesStale_ = true;
}

void TRichEdit::SetSelStart(int v) {
  QTextCursor c = textCursor();
  // characterCount() includes the final paragraph separator, so the last valid position is one
  // less: "abc" counts 4 and the caret can go up to 3.
  c.setPosition(std::clamp(v, 0, document()->characterCount() - 1));
  setTextCursor(c);
}

void TRichEdit::SetSelLength(int v) {
  QTextCursor c = textCursor();
  const int start = c.selectionStart();
  c.setPosition(start);
  // The start stays as the anchor and the caret goes to the far end, held within the text: in
  // "abc" with start 2, a length of 10 selects just the last character.
  c.setPosition(std::clamp(start + v, 0, document()->characterCount() - 1), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

void TRichEdit::SetWordWrap(bool v) {
  wordWrap_ = v;
  setLineWrapMode(v ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TRichEdit::SetScrollBars(TScrollStyle v) {
  scrollBars_ = v;
  // The platform shows a scroll bar only when the text needs it.
  setHorizontalScrollBarPolicy(v == ssHorizontal || v == ssBoth ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(v == ssVertical || v == ssBoth ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TRichEdit::SetWantTabs(bool v) {
  wantTabs_ = v;
  setTabChangesFocus(!v);
}

void TRichEdit::ApplyBiDiMode() {
  TWidgetControl<QTextEdit, TWinControl>::ApplyBiDiMode();
  // New paragraphs read in the control's direction.
  QTextOption o = document()->defaultTextOption();
  // Every mode other than bdLeftToRight gives right-to-left paragraphs. The option is a copy, so
  // it has to be set back.
  o.setTextDirection(BiDiMode() == bdLeftToRight ? Qt::LeftToRight : Qt::RightToLeft);
  document()->setDefaultTextOption(o);
}

void TRichEdit::keyPressEvent(QKeyEvent* e) {
  // With WantReturns off, Enter still goes through WidgetKeyPress but inserts nothing; the ignored
  // event then travels on to the parent widget. Ctrl+Enter takes the normal path below.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !wantReturns_ &&
      !(e->modifiers() & Qt::ControlModifier)) {
    QString replacement;
    WidgetKeyPress(e, replacement);
    e->ignore();
    return;
  }
  // The count leaves out the final separator but includes those between paragraphs, so "ab" and
  // "cd" on two lines make 5. Only printable keys are held back, so Backspace and the arrows still
  // work at the limit, and a selection lets typing through because the key replaces it.
  if (maxLength_ > 0 && !e->text().isEmpty() && e->text()[0].isPrint() &&
      document()->characterCount() - 1 >= maxLength_ && !textCursor().hasSelection())
    return;
  TWidgetControl<QTextEdit, TWinControl>::keyPressEvent(e);
}

// Rich text pasted from word processors keeps its formatting; damaged rich
// text is pasted as its plain text.
void TRichEdit::insertFromMimeData(const QMimeData* source) {
  if (!plainText_ && source->hasFormat(kRtfMime)) {
    // Parsing into a scratch document makes an ERtfError surface before the selection is touched;
    // the empty catch then leads on to Qt's own paste.
    QTextDocument doc;
    try {
      RtfReader::read(source->data(kRtfMime), &doc);
      textCursor().insertFragment(QTextDocumentFragment(&doc));
      return;
    } catch (const ERtfError&) {
    }
  }
  QTextEdit::insertFromMimeData(source);
}

// ---- TDBRichEdit

VIVUR_DEFINE_CLASS(TDBRichEdit, TRichEdit, CreatableFactory<TDBRichEdit>(), [](TClassBuilder<TDBRichEdit>& b) {
  b.Prop("DataField", TPropKind::String, &TDBRichEdit::DataField, &TDBRichEdit::SetDataField);
  b.Ref<TDataSource>("DataSource", &TDBRichEdit::DataSource, &TDBRichEdit::SetDataSource);
  // Published again because here it means the link's setting. The inherited property reports the
  // widget's state, which UpdateReadOnly switches as records change.
  b.Prop("ReadOnly", TPropKind::Boolean, &TDBRichEdit::ReadOnly, &TDBRichEdit::SetReadOnly).Def(0);
  // The text is the field's.
  b.Republish("Lines").NotStored();
})

TDBRichEdit::TDBRichEdit(TComponent* owner) : TDBControl<TRichEdit, QTextEdit>(owner) {
  link_.OnDataChange = [this](TObject*) { DataChange(); };
  link_.OnEditingChange = [this](TObject*) { UpdateReadOnly(); };
  link_.OnActiveChange = [this](TObject*) { UpdateReadOnly(); };
  link_.OnUpdateData = [this](TObject*) {
    // The counterpart of DataChange: a text field gets the RTF one character a byte, which
    // RtfBytes turns back into the same bytes.
    TField* f = link_.Field();
    if (PlainText())
      f->SetAsString(toPlainText());
    else if (HoldsBytes(f))
      f->SetAsBytes(RtfText());
    else
      f->SetAsString(QString::fromLatin1(RtfText()));
  };
  UpdateReadOnly();
}

// ~TRichEdit disconnects too, but by then link_, which DocumentChanged uses, has already been
// destroyed.
TDBRichEdit::~TDBRichEdit() { QObject::disconnect(static_cast<QTextEdit*>(this), nullptr, nullptr, nullptr); }

void TDBRichEdit::SetReadOnly(bool v) {
  link_.SetReadOnly(v);
  UpdateReadOnly();
}

void TDBRichEdit::UpdateReadOnly() {
  // Typing is allowed when the link permits changes and the record is either being edited already
  // or can be put into edit state by the first key, as keyPressEvent does under AutoEdit.
  setReadOnly(!(link_.CanModify() && (link_.Editing() || (link_.DataSource() && link_.DataSource()->AutoEdit()))));
}

void TDBRichEdit::DocumentChanged() {
  // Only a change from outside the loading code marks the record: showing_ covers DataChange,
  // plain text and clearing included, and loadingDocument_ covers RTF reads. OnChange is still
  // raised for all of them through the base call.
  if (!showing_ && !loadingDocument_ && link_.Editing())
    link_.SetModified();
  TRichEdit::DocumentChanged();
}

void TDBRichEdit::LoadMemo() { DataChange(); }

void TDBRichEdit::DataChange() {
  // Stays up through the loads and clear() calls below, whose textChanged would otherwise mark the
  // record as modified just for being shown.
  showing_ = true;
  TField* f = link_.Field();
  try {
    if (!f) {
      if (HasState(csDesigning))
        setPlainText(Name());
      else
        clear();
    } else {
      const QByteArray data = HoldsBytes(f) ? f->AsBytes() : RtfBytes(f->AsString());
      LoadFromBytes(data);
    }
    // A successful display forgets the last report, so returning to a damaged record after a good
    // one reports it again.
    damaged_.clear();
  } catch (const ERtfError& e) {
    // The field keeps its text; the control shows it empty and says why,
    // once for the text however often the record is shown again.
    clear();
    showing_ = false;
    UpdateReadOnly();
    const QByteArray data = HoldsBytes(f) ? f->AsBytes() : RtfBytes(f->AsString());
    if (data != damaged_) {
      // Remembered before the message appears, so showing the same text again in the meantime
      // doesn't report it twice.
      damaged_ = data;
      ShowException(e);
    }
    return;
  }
  showing_ = false;
  UpdateReadOnly();
}

void TDBRichEdit::keyPressEvent(QKeyEvent* e) {
  // Escape is taken here only while there are changes to drop; otherwise it goes on to the base
  // class.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && link_.Modified()) {
    link_.Reset();
    e->accept();
    return;
  }
  // The record goes into edit state before the key changes the text.
  if (IsEditingKey(e) && !isReadOnly()) {
    // When the record can't enter edit state the key is swallowed, or the text on screen would
    // drift from the field.
    if (!link_.Edit()) {
      e->accept();
      return;
    }
  }
  TDBControl::keyPressEvent(e);
}
