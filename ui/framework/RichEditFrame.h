// The rich-text frames: a small word processor of three tool bars over a
// rich edit, for files (new, open, save), the clipboard and undo, the font
// (name, size, bold, italic, underline) and the paragraph (alignment,
// bullet, reading direction). TDBRichEditFrame edits a rich-text field
// through a TZfdDBRichEdit and is a designable control of stored form
// definitions (its _R_ properties are the edit's); TRichEditFrame edits free
// text in a plain rich edit.
//
// Files are read and written by the rich edit (RTF, or UTF-8 plain text when
// the save dialog's text filter is chosen) within the rich-text reader's
// limits; an error reaches the user and leaves the text as it was.
#pragma once

#include "platform/ui/Forms.h"

#include <memory>

class TComboBox;
class TDataSetDef;
class TFont;
class TFontDialog;
class TImageList;
class TOpenDialog;
class TPopupMenu;
class TRichEdit;
class TSaveDialog;
class TStrings;
class TToolBar;
class TToolButton;
class TUpDown;
class TZfdDBRichEdit;
class TZfdNumEdit;
class TZfdParaAttribs;
class TZfdTextAttribs;

inline constexpr char SRichEditConfirmDiscard[] = "تاييد انصراف از اصلاحات انجام شده در متن.";
inline constexpr char SRichEditConfirmOverwrite[] =
    "فايل %s از قبل موجود است. \rتاييد حذف فايل قبلي و بازنويسي آن با متن جديد.";
inline constexpr char SRichEditFileFilter[] = "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT";
// The save dialog's entry that writes plain text.
constexpr int RichEditTextFilterIndex = 2;

class TBaseRichEditFrame : public TFrame {
  VIVUR_CLASS(TBaseRichEditFrame)
 public:
  explicit TBaseRichEditFrame(TComponent* owner);
  ~TBaseRichEditFrame() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;
  QStringList DfmResources() const override;

  TToolBar* tb_Standard = nullptr;
  TToolButton *btn_New = nullptr, *btn_Open = nullptr, *btn_Save = nullptr, *btn_Cut = nullptr, *btn_Copy = nullptr,
              *btn_Paste = nullptr, *btn_Delete = nullptr, *btn_Undo = nullptr;
  TToolBar* tb_Font = nullptr;
  TToolButton *btn_FontSpec = nullptr, *btn_Bold = nullptr, *btn_Italic = nullptr, *btn_UnderLine = nullptr;
  TComboBox* cb_FontName = nullptr;
  TZfdNumEdit* edt_FontSize = nullptr;
  TUpDown* ud_FontSize = nullptr;
  TToolBar* tb_Format = nullptr;
  TToolButton *btn_FontColor = nullptr, *btn_BackColor = nullptr, *btn_ParaSpec = nullptr, *btn_AlignLeft = nullptr,
              *btn_AlignCenter = nullptr, *btn_AlignRight = nullptr, *btn_Bullet = nullptr, *btn_Number = nullptr,
              *btn_LTR = nullptr, *btn_RTL = nullptr;
  TPopupMenu* menu_Number = nullptr;
  TFontDialog* dlg_Font = nullptr;
  TOpenDialog* dlg_Open = nullptr;
  TSaveDialog* dlg_Save = nullptr;
  TImageList* imgl_RichEdit = nullptr;

  // Over the selection and the default attributes of the editor, and its
  // paragraph; made once the editor exists.
  std::unique_ptr<TZfdTextAttribs> SelTextAttribs, DefTextAttribs;
  std::unique_ptr<TZfdParaAttribs> ParaAttribs;
  // True while UpdateToolbar sets the buttons: their handlers do nothing.
  bool Updating = false;

  // Asks before the edits are dropped; aborts silently unless Yes.
  virtual void ConfirmDiscard();
  virtual bool CanEdit();
  virtual TRichEdit* RichEdit();
  virtual TStrings* EditorLines();
  // The buttons follow the selection's font and the paragraph.
  virtual void UpdateToolbar(TObject* Sender);
  // Bound to something to edit.
  virtual bool HasData();

  void btn_NewClick(TObject* Sender);
  void btn_OpenClick(TObject* Sender);
  void btn_SaveClick(TObject* Sender);
  void btn_CutClick(TObject* Sender);
  void btn_CopyClick(TObject* Sender);
  void btn_PasteClick(TObject* Sender);
  void btn_DeleteClick(TObject* Sender);
  void btn_UndoClick(TObject* Sender);
  void btn_FontSpecClick(TObject* Sender);
  void btn_BoldClick(TObject* Sender);
  void btn_ItalicClick(TObject* Sender);
  void btn_UnderLineClick(TObject* Sender);
  void edt_FontSizeChange(TObject* Sender);
  void cb_FontNameChange(TObject* Sender);
  void btn_AlignClick(TObject* Sender);
  void btn_BulletClick(TObject* Sender);
  void btn_LTRClick(TObject* Sender);
  void btn_RTLClick(TObject* Sender);

  // The idle-time update: cut, copy and delete follow the selection, undo
  // and paste what the editor can do.
  void UpdateOnIdle() override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void SetStyleBit(int bit, bool on);
  // The editor, or null while the frame has none (being made or freed).
  TRichEdit* RichEditOrNull();
};

class TDBRichEditFrame : public TBaseRichEditFrame {
  VIVUR_CLASS(TDBRichEditFrame)
 public:
  explicit TDBRichEditFrame(TComponent* owner);
  QStringList DfmResources() const override;

  TZfdDBRichEdit* dbrch_Main = nullptr;

  void ConfirmDiscard() override {}
  bool CanEdit() override;
  TRichEdit* RichEdit() override;
  bool HasData() override;

  // The published side (stored form definitions set it).
  bool StdTBVisible() const;
  void SetStdTBVisible(bool v);
  bool FontTBVisible() const;
  void SetFontTBVisible(bool v);
  bool FormatTBVisible() const;
  void SetFormatTBVisible(bool v);
  TDataSetDef* RDataSetDef() const;
  void SetRDataSetDef(TDataSetDef* v);
  QString RFieldName() const;
  void SetRFieldName(const QString& v);
  QString RFieldDesc() const;
  void SetRFieldDesc(const QString& v);
  QString RXMLData() const;
  void SetRXMLData(const QString& v);
  bool RReadOnly() const;
  void SetRReadOnly(bool v);
  bool RParentColor() const;
  void SetRParentColor(bool v);
  TColor RColor() const;
  void SetRColor(TColor v);
  bool RParentFont() const;
  void SetRParentFont(bool v);
  TFont* RFont() const;
};

class TRichEditFrame : public TBaseRichEditFrame {
  VIVUR_CLASS(TRichEditFrame)
 public:
  explicit TRichEditFrame(TComponent* owner);
  QStringList DfmResources() const override;

  TRichEdit* rch_Main = nullptr;

  TRichEdit* RichEdit() override;
};
