/*
 * Drives a rich-text editor from three tool bars; the shared work is in TBaseRichEditFrame, and
 * RichEdit() lets a subclass supply the editor. AfterConstruction builds the attribute objects
 * over that editor and hooks its selection change. From then on UpdateToolbar carries state from
 * the text to the buttons, while the click handlers carry it back; the Updating flag keeps the
 * first from setting off the second. The file commands ask HasData, and New and Open also ask
 * ConfirmDiscard and CanEdit, which is where the data-bound frame puts its own rules.
 */
#include "ui/framework/RichEditFrame.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdControls.h"
#include "controls/ZfdDBRichEdit.h"
#include "core/DataSetDef.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/FrameworkForms.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

namespace {

// The tool bars' pictures, by image index.
enum Glyph {
  // A glyph's place here is its position in the image list, since fillImages adds them in this
  // order from 0. gCount has to stay last: it ends that loop.
  gNew, gOpen, gSave, gCut, gCopy, gPaste, gDelete, gUndo, gFontSpec, gBold, gItalic, gUnderline, gFontColor,
  gBackColor, gParaSpec, gAlignStart, gAlignCenter, gAlignEnd, gBullet, gNumber, gLTR, gRTL, gCount
};

// Draws rows 3 pixels apart between x = 2 and x = 14. A length of 8 runs from 2 to 10, or from 6
// to 14 with `fromRight`; 12 fills the width either way.
void lines(QPainter& p, const int* lengths, int count, bool fromRight, int top = 3) {
  for (int i = 0; i < count; ++i) {
    const int y = top + i * 3;
    const int len = lengths[i];
    p.drawLine(fromRight ? 14 - len : 2, y, fromRight ? 14 : 2 + len, y);
  }
}

void letter(QPainter& p, const QString& text, bool bold, bool italic, bool underline) {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(13);
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  p.setFont(f);
  p.drawText(QRect(0, 0, 16, 15), Qt::AlignCenter, text);
}

// A 16 x 16 picture drawn for the glyph; `rtl` turns the alignment
// pictures to the side they align to in a right-to-left editor (the
// alignment buttons name the reading start and end there).
QPixmap drawGlyph(int g, bool rtl) {
  QPixmap pm(16, 16);
  // A new pixmap's pixels are undefined until filled, so this comes before any drawing.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor ink(0x1F, 0x3F, 0x8F);
  p.setPen(ink);
  switch (g) {
    case gNew:
      p.drawRect(3, 1, 9, 13);
      p.drawLine(9, 1, 12, 4);
      break;
    case gOpen:
      p.drawRect(1, 5, 12, 8);
      p.drawLine(1, 5, 3, 3);
      p.drawLine(3, 3, 7, 3);
      break;
    case gSave:
      p.drawRect(2, 2, 11, 11);
      p.fillRect(5, 2, 5, 4, ink);
      p.drawRect(4, 9, 7, 4);
      break;
    case gCut:
      p.drawEllipse(2, 10, 4, 4);
      p.drawEllipse(9, 10, 4, 4);
      p.drawLine(4, 10, 11, 1);
      p.drawLine(11, 10, 4, 1);
      break;
    case gCopy:
      p.drawRect(1, 1, 8, 10);
      // The white fill blanks out the part of the back sheet that the front one covers, so the
      // front outline has to follow it.
      p.fillRect(6, 5, 9, 10, Qt::white);
      p.drawRect(6, 5, 8, 10);
      break;
    case gPaste:
      p.drawRect(2, 3, 10, 12);
      p.fillRect(5, 1, 4, 3, ink);
      p.drawRect(7, 8, 7, 7);
      break;
    case gDelete:
      p.setPen(QPen(QColor(0xC0, 0, 0), 2));
      p.drawLine(3, 3, 12, 12);
      p.drawLine(12, 3, 3, 12);
      break;
    case gUndo: {
      QPainterPath path;
      path.moveTo(4, 9);
      path.cubicTo(4, 3, 13, 3, 13, 9);
      p.drawPath(path);
      p.drawLine(4, 9, 1, 6);
      p.drawLine(4, 9, 7, 6);
      break;
    }
    case gFontSpec: letter(p, QStringLiteral("F"), true, false, false); break;
    case gBold: letter(p, QStringLiteral("B"), true, false, false); break;
    case gItalic: letter(p, QStringLiteral("I"), false, true, false); break;
    case gUnderline: letter(p, QStringLiteral("U"), false, false, true); break;
    case gFontColor:
      letter(p, QStringLiteral("A"), true, false, false);
      p.fillRect(2, 13, 12, 3, QColor(0xC0, 0, 0));
      break;
    case gBackColor:
      p.fillRect(2, 2, 12, 12, QColor(0xFF, 0xE0, 0x40));
      p.drawRect(2, 2, 11, 11);
      break;
    case gParaSpec: letter(p, QString(QChar(0x00B6)), false, false, false); break;
    case gAlignStart:
    case gAlignEnd: {
      static const int l[] = {12, 8, 12, 8};
      // In a right-to-left editor "left" is the reading start, the right.
      const bool right = (g == gAlignEnd) != rtl;
      // The start picture is flush left in a left-to-right editor (false != false) and flush right
      // in a right-to-left one (false != true).
      lines(p, l, 4, right);
      break;
    }
    case gAlignCenter:
      for (int i = 0; i < 4; ++i) {
        const int len = i % 2 ? 8 : 12;
        p.drawLine(8 - len / 2, 3 + i * 3, 8 + len / 2, 3 + i * 3);
      }
      break;
    case gBullet:
      for (int i = 0; i < 3; ++i) {
        p.fillRect(rtl ? 12 : 2, 3 + i * 4, 2, 2, ink);
        p.drawLine(rtl ? 2 : 6, 4 + i * 4, rtl ? 10 : 14, 4 + i * 4);
      }
      break;
    case gNumber: letter(p, QStringLiteral("1."), false, false, false); break;
    case gLTR:
    case gRTL: {
      static const int l[] = {10, 10};
      // The two rows hug the side the text starts from, and the arrow below them points the way it
      // runs.
      lines(p, l, 2, g == gRTL, 3);
      const bool toRight = g == gLTR;
      p.drawLine(2, 12, 14, 12);
      p.drawLine(toRight ? 14 : 2, 12, toRight ? 11 : 5, 9);
      p.drawLine(toRight ? 14 : 2, 12, toRight ? 11 : 5, 15);
      break;
    }
    // A value without a picture still returns a blank pixmap, so the images after it keep their
    // indexes.
    default: break;
  }
  return pm;
}

// Clears first because the indexes must start at 0. AfterConstruction passes the direction once,
// so a later change of it does not redraw the pictures.
void fillImages(TImageList* list, bool rtl) {
  if (!list) return;
  list->Clear();
  for (int g = 0; g < gCount; ++g) list->Add(drawGlyph(g, rtl));
}

}  // namespace

// ---- TBaseRichEditFrame

#define VIVUR_FIELD(n) b.MemberField(#n, &TBaseRichEditFrame::n)
#define VIVUR_HANDLER(n) b.Method(#n, &TBaseRichEditFrame::n)
// Both macros register a member under its own C++ name, so renaming a member also changes its
// registered name. The third argument is null here, while the two concrete frames pass a factory:
// this class has no editor of its own.
VIVUR_DEFINE_CLASS(TBaseRichEditFrame, TFrame, nullptr, [](TClassBuilder<TBaseRichEditFrame>& b) {
  VIVUR_FIELD(tb_Standard);
  VIVUR_FIELD(btn_New);
  VIVUR_FIELD(btn_Open);
  VIVUR_FIELD(btn_Save);
  VIVUR_FIELD(btn_Cut);
  VIVUR_FIELD(btn_Copy);
  VIVUR_FIELD(btn_Paste);
  VIVUR_FIELD(btn_Delete);
  VIVUR_FIELD(btn_Undo);
  VIVUR_FIELD(tb_Font);
  VIVUR_FIELD(btn_FontSpec);
  VIVUR_FIELD(btn_Bold);
  VIVUR_FIELD(btn_Italic);
  VIVUR_FIELD(btn_UnderLine);
  VIVUR_FIELD(cb_FontName);
  VIVUR_FIELD(edt_FontSize);
  VIVUR_FIELD(ud_FontSize);
  VIVUR_FIELD(tb_Format);
  VIVUR_FIELD(btn_FontColor);
  VIVUR_FIELD(btn_BackColor);
  VIVUR_FIELD(btn_ParaSpec);
  VIVUR_FIELD(btn_AlignLeft);
  VIVUR_FIELD(btn_AlignCenter);
  VIVUR_FIELD(btn_AlignRight);
  VIVUR_FIELD(btn_Bullet);
  VIVUR_FIELD(btn_Number);
  VIVUR_FIELD(btn_LTR);
  VIVUR_FIELD(btn_RTL);
  VIVUR_FIELD(menu_Number);
  VIVUR_FIELD(dlg_Font);
  VIVUR_FIELD(dlg_Open);
  VIVUR_FIELD(dlg_Save);
  VIVUR_FIELD(imgl_RichEdit);
  VIVUR_HANDLER(btn_NewClick);
  VIVUR_HANDLER(btn_OpenClick);
  VIVUR_HANDLER(btn_SaveClick);
  VIVUR_HANDLER(btn_CutClick);
  VIVUR_HANDLER(btn_CopyClick);
  VIVUR_HANDLER(btn_PasteClick);
  VIVUR_HANDLER(btn_DeleteClick);
  VIVUR_HANDLER(btn_UndoClick);
  VIVUR_HANDLER(btn_FontSpecClick);
  VIVUR_HANDLER(btn_BoldClick);
  VIVUR_HANDLER(btn_ItalicClick);
  VIVUR_HANDLER(btn_UnderLineClick);
  VIVUR_HANDLER(edt_FontSizeChange);
  VIVUR_HANDLER(cb_FontNameChange);
  VIVUR_HANDLER(btn_AlignClick);
  VIVUR_HANDLER(btn_BulletClick);
  VIVUR_HANDLER(btn_LTRClick);
  VIVUR_HANDLER(btn_RTLClick);
})
#undef VIVUR_FIELD
#undef VIVUR_HANDLER

TBaseRichEditFrame::TBaseRichEditFrame(TComponent* owner) : TFrame(owner) {}

// Defined here and not in the header, where the attribute classes are only forward declared: the
// unique_ptr members need the complete types to delete them.
TBaseRichEditFrame::~TBaseRichEditFrame() = default;

// The handler set in AfterConstruction captures `this`, so it must not outlive the frame. It is
// unhooked here because in the base destructor the virtual RichEdit() would no longer reach the
// subclass.
void TBaseRichEditFrame::BeforeDestruction() {
  // The editor goes after the tool bars: it must not update them then.
  if (TRichEdit* edit = RichEditOrNull()) edit->OnSelectionChange = nullptr;
  TFrame::BeforeDestruction();
}

// Gives the base form's text; the subclasses append their own, so the base form comes first in the
// list.
QStringList TBaseRichEditFrame::DfmResources() const { return {FrameworkFormText("TBaseRichEditFrame")}; }

void TBaseRichEditFrame::AfterConstruction() {
  // The tool bars hold a number edit of the designable set.
  RegisterZfdControls();
  TFrame::AfterConstruction();
  // The editor is used at once below, so the base call above must come first and the subclass's
  // editor member must be set by now. In a class that does not override RichEdit() this line
  // throws.
  TRichEdit* edit = RichEdit();
  // The attribute objects have to exist before the first UpdateToolbar, which returns without
  // effect while SelTextAttribs or ParaAttribs is missing.
  SelTextAttribs = std::make_unique<TZfdTextAttribs>(edit, atSelected);
  DefTextAttribs = std::make_unique<TZfdTextAttribs>(edit, atDefaultText);
  ParaAttribs = std::make_unique<TZfdParaAttribs>(edit);
  fillImages(imgl_RichEdit, edit->UseRightToLeftReading());
  edit->OnSelectionChange = [this](TObject* sender) { UpdateToolbar(sender); };
  QStringList families = QFontDatabase::families();
  families.sort(Qt::CaseInsensitive);
  cb_FontName->Items()->SetStrings(families);
  UpdateToolbar(this);
}

// Covers both ways of having no editor: the base RichEdit() throws, and a subclass returns its
// member, which is null until set.
TRichEdit* TBaseRichEditFrame::RichEditOrNull() {
  try {
    return RichEdit();
  } catch (const Exception&) {
    return nullptr;
  }
}

// Callers get no result to test: on No or Cancel, Abort() leaves by an exception and the rest of
// the command is skipped. An unmodified document raises no question, which is why New, Open and
// Save clear the modified flag when done.
void TBaseRichEditFrame::ConfirmDiscard() {
  if (!RichEdit()->document()->isModified()) return;
  if (ShowMessageDlg(QString::fromUtf8(SRichEditConfirmDiscard), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel)) != mrYes)
    Abort();
}

bool TBaseRichEditFrame::CanEdit() { return true; }

TRichEdit* TBaseRichEditFrame::RichEdit() {
  throw Exception(QStringLiteral("Call to abstract method of ") + ClassName());
}

TStrings* TBaseRichEditFrame::EditorLines() { return RichEdit()->Lines(); }

bool TBaseRichEditFrame::HasData() { return true; }

void TBaseRichEditFrame::UpdateToolbar(TObject*) {
  if (!SelTextAttribs || !ParaAttribs) return;
  // Resets Updating on every way out, an exception from a setter included. Left at true, it would
  // make the font, size and alignment handlers ignore the user.
  struct Restore {
    bool& flag;
    ~Restore() { flag = false; }
  } restore{Updating};
  Updating = true;
  // The style is a set of bits, one per fs value, and each button tests its own: with bold and
  // underline set, btn_Italic is the one left up.
  const TFontStyles style = SelTextAttribs->Style();
  btn_Bold->SetDown(style & (1u << fsBold));
  btn_Italic->SetDown(style & (1u << fsItalic));
  btn_UnderLine->SetDown(style & (1u << fsUnderline));
  btn_Bullet->SetDown(ParaAttribs->Numbering() == nsBullet);
  edt_FontSize->SetAsInteger(SelTextAttribs->Size());
  cb_FontName->SetText(SelTextAttribs->Name());
  switch (ParaAttribs->GetAlignment()) {
    case taRightJustify: btn_AlignRight->SetDown(true); break;
    case taCenter: btn_AlignCenter->SetDown(true); break;
    default: btn_AlignLeft->SetDown(true); break;
  }
  const bool rtl = ParaAttribs->GetRightToLeft();
  btn_RTL->SetDown(rtl);
  btn_LTR->SetDown(!rtl);
}

void TBaseRichEditFrame::UpdateOnIdle() {
  TFrame::UpdateOnIdle();
  TRichEdit* edit = RichEditOrNull();
  if (!edit) return;
  btn_Cut->SetEnabled(edit->SelLength() > 0);
  btn_Copy->SetEnabled(btn_Cut->Enabled());
  btn_Delete->SetEnabled(btn_Cut->Enabled());
  // document() and canPaste() are left alone until the widget is ready; till then Undo and Paste
  // keep their former state.
  if (edit->WidgetReady()) {
    btn_Undo->SetEnabled(edit->document()->isUndoAvailable());
    btn_Paste->SetEnabled(edit->canPaste());
  }
}

void TBaseRichEditFrame::showEvent(QShowEvent* e) {
  TFrame::showEvent(e);
  RunShowingException([&] { UpdateToolbar(this); });
}

// ---- commands

void TBaseRichEditFrame::btn_NewClick(TObject*) {
  if (!HasData()) return;
  ConfirmDiscard();
  if (!CanEdit()) return;
  EditorLines()->Clear();
  // Clearing the text can itself mark the document modified; without this reset the next New or
  // Open could ask about an empty text.
  RichEdit()->document()->setModified(false);
}

void TBaseRichEditFrame::btn_OpenClick(TObject*) {
  if (!HasData()) return;
  ConfirmDiscard();
  // CanEdit is asked ahead of the file dialog, so for a field that cannot be edited no file has to
  // be chosen.
  if (!CanEdit() || !dlg_Open->Execute(Widget())) return;
  TRichEdit* edit = RichEdit();
  edit->LoadFromFile(dlg_Open->FileName());
  edit->SetFocus();
  // An exception from LoadFromFile skips this line, so a failed load does not mark the text as
  // having nothing to lose.
  edit->document()->setModified(false);
}

void TBaseRichEditFrame::btn_SaveClick(TObject*) {
  if (!HasData() || !dlg_Save->Execute(Widget())) return;
  const QString path = dlg_Save->FileName();
  if (QFile::exists(path) &&
      ShowMessageDlg(Format(QString::fromUtf8(SRichEditConfirmOverwrite), {path}), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel)) != mrYes)
    return;
  TRichEdit* edit = RichEdit();
  // The format follows the filter chosen in the dialog, not the extension typed: index 2 writes
  // plain text, any other index rich text.
  edit->SaveToFile(path, dlg_Save->FilterIndex() == RichEditTextFilterIndex ? TRichEdit::TTextFileFormat::Plain
                                                                            : TRichEdit::TTextFileFormat::Rich);
  edit->document()->setModified(false);
}

void TBaseRichEditFrame::btn_CutClick(TObject*) {
  if (HasData()) RichEdit()->cut();
}

void TBaseRichEditFrame::btn_CopyClick(TObject*) {
  if (HasData()) RichEdit()->copy();
}

void TBaseRichEditFrame::btn_PasteClick(TObject*) {
  if (HasData()) RichEdit()->paste();
}

void TBaseRichEditFrame::btn_DeleteClick(TObject*) {
  if (!HasData()) return;
  TRichEdit* edit = RichEdit();
  // Editing through a QTextCursor bypasses the widget's read-only state, so it is tested by hand.
  if (edit->isReadOnly()) return;
  QTextCursor c = edit->textCursor();
  c.removeSelectedText();
  // textCursor() returned a copy, so the changed cursor has to be handed back.
  edit->setTextCursor(c);
}

void TBaseRichEditFrame::btn_UndoClick(TObject*) {
  if (HasData()) RichEdit()->undo();
}

void TBaseRichEditFrame::btn_FontSpecClick(TObject*) {
  if (!HasData()) return;
  TRichEdit* edit = RichEdit();
  dlg_Font->Font()->Assign(edit->Font());
  // The selection takes on the dialog's name, size, style and colour only on acceptance; the
  // refresh and the return of focus happen either way.
  if (dlg_Font->Execute(Widget())) {
    const TFont* f = dlg_Font->Font();
    SelTextAttribs->SetName(f->Name());
    SelTextAttribs->SetSize(f->Size());
    SelTextAttribs->SetStyle(f->Style());
    SelTextAttribs->SetColor(f->Color());
  }
  UpdateToolbar(this);
  edit->SetFocus();
}

// Reads the selection's style and writes it back with one bit changed, so the other styles
// survive: setting fsItalic on bold text gives bold and italic, and clearing fsBold then leaves
// italic.
void TBaseRichEditFrame::SetStyleBit(int bit, bool on) {
  TFontStyles s = SelTextAttribs->Style();
  if (on)
    s |= 1u << bit;
  else
    s &= ~(1u << bit);
  SelTextAttribs->SetStyle(s);
}

// Takes the button's Down state as the wanted one instead of toggling the text. The Updating test
// stops a press made by UpdateToolbar from being written back to the selection.
void TBaseRichEditFrame::btn_BoldClick(TObject*) {
  if (HasData() && !Updating) SetStyleBit(fsBold, btn_Bold->Down());
}

void TBaseRichEditFrame::btn_ItalicClick(TObject*) {
  if (HasData() && !Updating) SetStyleBit(fsItalic, btn_Italic->Down());
}

void TBaseRichEditFrame::btn_UnderLineClick(TObject*) {
  if (!Updating) SetStyleBit(fsUnderline, btn_UnderLine->Down());
}

void TBaseRichEditFrame::edt_FontSizeChange(TObject*) {
  // A value set by UpdateToolbar, or before the frame shows, is not the user's choice and must not
  // reach the text.
  if (!HasData() || Updating || !Showing()) return;
  // A size being typed is taken once it is one.
  const int size = edt_FontSize->GetAsInteger();
  if (size > 0) SelTextAttribs->SetSize(size);
}

void TBaseRichEditFrame::cb_FontNameChange(TObject*) {
  if (Updating) return;
  SelTextAttribs->SetName(cb_FontName->GetText());
  RichEdit()->SetFocus();
}

// One handler serves the three alignment buttons and tells them apart by Sender; a call from
// anything else changes nothing.
void TBaseRichEditFrame::btn_AlignClick(TObject* Sender) {
  if (Updating) return;
  if (Sender == btn_AlignLeft)
    ParaAttribs->SetAlignment(taLeftJustify);
  else if (Sender == btn_AlignCenter)
    ParaAttribs->SetAlignment(taCenter);
  else if (Sender == btn_AlignRight)
    ParaAttribs->SetAlignment(taRightJustify);
}

void TBaseRichEditFrame::btn_BulletClick(TObject*) {
  if (!Updating) ParaAttribs->SetNumbering(btn_Bullet->Down() ? nsBullet : nsNone);
}

// The two direction buttons are kept opposite by hand: with btn_LTR down the paragraph becomes
// left-to-right and btn_RTL comes up; with btn_LTR up it is the other way round.
void TBaseRichEditFrame::btn_LTRClick(TObject*) {
  ParaAttribs->SetRightToLeft(!btn_LTR->Down());
  btn_RTL->SetDown(!btn_LTR->Down());
}

void TBaseRichEditFrame::btn_RTLClick(TObject*) {
  ParaAttribs->SetRightToLeft(btn_RTL->Down());
  btn_LTR->SetDown(!btn_RTL->Down());
}

// ---- TDBRichEditFrame

namespace {

// The casts are unchecked. They hold because these two helpers serve only TDBRichEditFrame's own
// registration, where the object is of that class.
bool parentColorOf(const TPersistent* o) { return static_cast<const TDBRichEditFrame*>(o)->RParentColor(); }
bool parentFontOf(const TPersistent* o) { return static_cast<const TDBRichEditFrame*>(o)->RParentFont(); }

}  // namespace

VIVUR_DEFINE_CLASS(TDBRichEditFrame, TBaseRichEditFrame, CreatableFactory<TDBRichEditFrame>(),
                   [](TClassBuilder<TDBRichEditFrame>& b) {
                     using F = TDBRichEditFrame;
                     b.MemberField("dbrch_Main", &F::dbrch_Main);
                     b.Prop("StdTBVisible", TPropKind::Boolean, &F::StdTBVisible, &F::SetStdTBVisible).Def(1);
                     b.Prop("FontTBVisible", TPropKind::Boolean, &F::FontTBVisible, &F::SetFontTBVisible).Def(1);
                     b.Prop("FormatTBVisible", TPropKind::Boolean, &F::FormatTBVisible, &F::SetFormatTBVisible)
                         .Def(1);
                     b.Ref("_R_DataSetDef", &F::RDataSetDef, &F::SetRDataSetDef);
                     b.Prop("_R_FieldName", TPropKind::String, &F::RFieldName, &F::SetRFieldName);
                     b.Prop("_R_FieldDesc", TPropKind::String, &F::RFieldDesc, &F::SetRFieldDesc);
                     b.Prop("_R_XMLData", TPropKind::String, &F::RXMLData, &F::SetRXMLData);
                     b.Prop("_R_ReadOnly", TPropKind::Boolean, &F::RReadOnly, &F::SetRReadOnly).Def(0);
                     b.Prop("_R_ParentColor", TPropKind::Boolean, &F::RParentColor, &F::SetRParentColor).Def(0);
                     // Stored only while _R_ParentColor is false, since an inherited colour is not
                     // the frame's own; _R_Font below follows _R_ParentFont in the same way.
                     b.Prop("_R_Color", TPropKind::Color, &F::RColor, &F::SetRColor)
                         .StoredIf([](const TPersistent* o) { return !parentColorOf(o); })
                         .Idents = &ColorIdents();
                     b.Prop("_R_ParentFont", TPropKind::Boolean, &F::RParentFont, &F::SetRParentFont).Def(1);
                     b.Object("_R_Font", &F::RFont).StoredIf([](const TPersistent* o) { return !parentFontOf(o); });
                   })

TDBRichEditFrame::TDBRichEditFrame(TComponent* owner) : TBaseRichEditFrame(owner) {}

QStringList TDBRichEditFrame::DfmResources() const {
  return TBaseRichEditFrame::DfmResources() << FrameworkFormText("TDBRichEditFrame");
}

TRichEdit* TDBRichEditFrame::RichEdit() { return dbrch_Main; }

// Without both a data source and a field, the commands that test this return at once, before any
// dialog.
bool TDBRichEditFrame::HasData() {
  TFieldDataLink* link = dbrch_Main->DataLink();
  return link->DataSource() && link->Field();
}

// Asking can itself start an edit: if none is under way, Edit() is tried, but only after
// CanModify() has agreed.
bool TDBRichEditFrame::CanEdit() {
  TFieldDataLink* link = dbrch_Main->DataLink();
  if (link->Editing()) return true;
  return link->CanModify() && link->Edit();
}

// These accessors keep no copy: they read and write the tool bars and dbrch_Main directly and
// without a null test, so those members must be set before a property is touched.
bool TDBRichEditFrame::StdTBVisible() const { return tb_Standard->Visible(); }
void TDBRichEditFrame::SetStdTBVisible(bool v) { tb_Standard->SetVisible(v); }
bool TDBRichEditFrame::FontTBVisible() const { return tb_Font->Visible(); }
void TDBRichEditFrame::SetFontTBVisible(bool v) { tb_Font->SetVisible(v); }
bool TDBRichEditFrame::FormatTBVisible() const { return tb_Format->Visible(); }
void TDBRichEditFrame::SetFormatTBVisible(bool v) { tb_Format->SetVisible(v); }
TDataSetDef* TDBRichEditFrame::RDataSetDef() const { return dbrch_Main->DataSetDef(); }
void TDBRichEditFrame::SetRDataSetDef(TDataSetDef* v) { dbrch_Main->SetDataSetDef(v); }
QString TDBRichEditFrame::RFieldName() const { return dbrch_Main->FieldName(); }
void TDBRichEditFrame::SetRFieldName(const QString& v) { dbrch_Main->SetFieldName(v); }
QString TDBRichEditFrame::RFieldDesc() const { return dbrch_Main->FieldDesc(); }
void TDBRichEditFrame::SetRFieldDesc(const QString& v) { dbrch_Main->SetFieldDesc(v); }
QString TDBRichEditFrame::RXMLData() const { return dbrch_Main->XMLData(); }
void TDBRichEditFrame::SetRXMLData(const QString& v) { dbrch_Main->SetXMLData(v); }
bool TDBRichEditFrame::RReadOnly() const { return dbrch_Main->ReadOnly(); }
void TDBRichEditFrame::SetRReadOnly(bool v) { dbrch_Main->SetReadOnly(v); }
bool TDBRichEditFrame::RParentColor() const { return dbrch_Main->ParentColor(); }
void TDBRichEditFrame::SetRParentColor(bool v) { dbrch_Main->SetParentColor(v); }
TColor TDBRichEditFrame::RColor() const { return dbrch_Main->Color(); }
void TDBRichEditFrame::SetRColor(TColor v) { dbrch_Main->SetColor(v); }
bool TDBRichEditFrame::RParentFont() const { return dbrch_Main->ParentFont(); }
void TDBRichEditFrame::SetRParentFont(bool v) { dbrch_Main->SetParentFont(v); }
TFont* TDBRichEditFrame::RFont() const { return dbrch_Main->Font(); }

// ---- TRichEditFrame

VIVUR_DEFINE_CLASS(TRichEditFrame, TBaseRichEditFrame, CreatableFactory<TRichEditFrame>(),
                   [](TClassBuilder<TRichEditFrame>& b) { b.MemberField("rch_Main", &TRichEditFrame::rch_Main); })

TRichEditFrame::TRichEditFrame(TComponent* owner) : TBaseRichEditFrame(owner) {}

QStringList TRichEditFrame::DfmResources() const {
  return TBaseRichEditFrame::DfmResources() << FrameworkFormText("TRichEditFrame");
}

// CanEdit, HasData and ConfirmDiscard stay the base's here: free text can always be edited, and
// unsaved changes are asked about before New or Open.
TRichEdit* TRichEditFrame::RichEdit() { return rch_Main; }
