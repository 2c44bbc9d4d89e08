// The standard texts of an instrument's payee ("در وجه") and purpose
// ("بابت"): the definition dialog that edits both lists, whole, and the
// picker that offers one of them beside the field's own text. The lists
// are the company's, read with request 209 and written with 210.
//
//   TCFCStdAboutDueToDefDlg::Execute();               // the caller checks 574
//   QString text = field->AsString();
//   if (TCFCStdAboutDueToDlg::Execute(CFCStdDueTo, text)) field->SetAsString(text);
#pragma once

#include "platform/ui/Forms.h"

#include <QStringList>

class TBitBtn;
class TButton;
class TEdit;
class TLabel;
class TListBox;
class TMemo;
class TPageControl;
class TTabSheet;

enum TCFCStdTextKind : int { CFCStdDueTo = 0, CFCStdAbout = 1 };

inline constexpr char SCFCStdDefCaption[] = "تعريف عبارتهاي استاندارد براي \"در وجه\" و \"بابت\"";
inline constexpr char SCFCStdDueToPage[] = "در وجه";
inline constexpr char SCFCStdAboutPage[] = "بابت";
inline constexpr char SCFCStdDueToCaption[] = "عبارتهاي استاندارد براي \"در وجه\"";
inline constexpr char SCFCStdDueToLabel[] = "عبارت \"در وجه\"";
inline constexpr char SCFCStdAboutCaption[] = "عبارتهاي استاندارد براي \"بابت\"";
inline constexpr char SCFCStdAboutLabel[] = "عبارت \"بابت\"";
inline constexpr char SCFCStdListLabel[] = "عبارتهاي استاندارد";
inline constexpr char SCFCStdChoose[] = "انتخاب يكي از شرحهاي استاندارد";
// The picker lists at most this many entries.
inline constexpr int CFCStdMaxEntries = 10000;

// Both lists as the server keeps them (request 209); a failing request
// raises.
struct TCFCStdTexts {
  QString DueTo;
  QString About;
  static TCFCStdTexts Load();
  // Both lists, whole (request 210).
  void Save() const;
};

// The picker's entries: the current text first when it is not empty, then
// the stored lines in their order, each once (letter case aside), blank
// lines left out, CFCStdMaxEntries at most.
QStringList CFCStdPickerEntries(const QString& current, const QString& stored);

class TCFCStdAboutDueToDefDlg : public TForm {
  VIVUR_CLASS(TCFCStdAboutDueToDefDlg)
 public:
  explicit TCFCStdAboutDueToDefDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  TPageControl* pc_Texts = nullptr;
  TTabSheet *ts_DueTo = nullptr, *ts_About = nullptr;
  TMemo *mem_DueTo = nullptr, *mem_About = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  // Loads both lists, shows the dialog and on OK saves both; false on
  // Cancel. A failing read keeps the dialog closed.
  static bool Execute();
};

class TCFCStdAboutDueToDlg : public TForm {
  VIVUR_CLASS(TCFCStdAboutDueToDlg)
 public:
  explicit TCFCStdAboutDueToDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  TLabel *lbl_Text = nullptr, *lbl_List = nullptr;
  TEdit* edt_Text = nullptr;
  TListBox* lb_Texts = nullptr;
  TButton* btn_Choose = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  // Fills the dialog for the field's kind and text.
  void Prepare(TCFCStdTextKind kind, const QString& text, const QString& stored);
  // The selected entry into the edit, which takes the focus.
  void ChooseSelected();
  // True on OK with the edit's text in Text; Text stays as it was on Cancel.
  static bool Execute(TCFCStdTextKind kind, QString& Text);
};
