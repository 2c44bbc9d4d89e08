// The wage language explained to the program editor's user. One pane
// (TWTokenDescFrame) describes a token: an operand kind (a field, a
// constant, a system variable) from fixed help texts and the live payroll
// definitions, or a statement from its help paragraph and sample line.
// The detection window (TWDetectTokenDlg) names the word under the caret
// and shows it; the operation list (TWPrgOperationListDlg) offers every
// statement and system variable for insertion.
//
// Token numbers are the help's own: operand kinds 0..34 (TC 1, MA 4,
// FI 5, WR 6, ...) and statements 256..321.
//
//   int token = 0, num = 0;
//   TWDetectTokenDlg::DetectToken(QStringLiteral("MA23"), token, num);   // 4, 23
//   QString text;
//   if (TWPrgOperationListDlg::SelectOperation(text)) ...                // "Round()"
#pragma once

#include "platform/ui/Forms.h"

#include <memory>
#include <vector>

class TBitBtn;
class TCheckListBox;
class TLabel;
class TMemo;
class TPanel;
class TValueListEditor;
class TWCltConstMngr;

inline constexpr int WFirstStatementToken = 256;
inline constexpr int WLastStatementToken = 321;

inline constexpr char SWTokenDescCaption[] = "مشخصات متغیر یا دستور برنامه";
inline constexpr char SWOperationListCaption[] = "انتخاب و درج يک دستور يا متغير برنامه";
inline constexpr char SWBadFieldNum[] = "خطا: شماره فيلد نادرست است.";
inline constexpr char SWFieldNotDefined[] = "خطا: فيلد با شماره %d تعريف نشده است.";
inline constexpr char SWBadConstNum[] = "خطا: شماره مقدار ثابت نادرست است.";
inline constexpr char SWConstNotDefined[] = "خطا: مقدار ثابت با شماره %d تعريف نشده است.";
inline constexpr char SWRestrictedTransKind[] =
    "نوع رخداد دستمزد، داراي \"محدوديت كاربران\" ميباشد. امكان استفاده از اين نوع رخداد دستمزد در اختيارات شما "
    "تعريف نشده است.";

// The help text of an operand kind (0..34; empty for one without) and of
// a statement token (256..321), and a statement's sample line.
QString WKindHelpText(int kind);
QString WStatementHelpText(int token);
QString WStatementSample(int token);

// One entry of the operation list: the caption, the text inserted and the
// token it describes.
struct TWPrgOperation {
  const char* Text;
  int Token;
  const char* Caption;
};
// The system variables (20) and the statements (55), in list order.
const std::vector<TWPrgOperation>& WPrgVariables();
const std::vector<TWPrgOperation>& WPrgStatements();
// What choosing an entry inserts: statements that take arguments get "()".
QString WPrgOperationInsertText(const TWPrgOperation& op);

class TWTokenDescFrame : public TFrame {
  VIVUR_CLASS(TWTokenDescFrame)
 public:
  explicit TWTokenDescFrame(TComponent* owner);
  ~TWTokenDescFrame() override;
  void AfterConstruction() override;

  TMemo* mem_Desc = nullptr;
  TPanel* pnl_Sample = nullptr;
  TLabel* lbl_Sample = nullptr;
  TLabel* lbl_SampleDesc = nullptr;

  // Empties the pane and hides the sample.
  void Clear();
  void ShowKindDesc(int kind, int num, int month);
  void ShowStatementDesc(int token);
  // The pane's text, lines joined with "\n".
  QString DescText() const;

 private:
  void showSample(const QString& sample);
  void describeConstant(QStringList& lines, int num, int month);
  void describeField(QStringList& lines, int kind, int num);
  std::unique_ptr<TWCltConstMngr> consts_;
};

class TWDetectTokenDlg : public TForm {
  VIVUR_CLASS(TWDetectTokenDlg)
 public:
  explicit TWDetectTokenDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TWTokenDescFrame* DescFrame = nullptr;
  bool Shown = false;

  // False when the word is none of the language's written forms.
  static bool DetectToken(const QString& word, int& token, int& num);
  void ShowToken(int token, int num, int month);
  // Shows (or focuses) the window on a recognised word; an unrecognised
  // one changes nothing.
  bool DetectAndShow(const QString& word, int month);

  void FormKeyDown(TObject* Sender, quint16& key, TShiftState shift);
  void FormShow(TObject* Sender) { Shown = true; }
  void FormHide(TObject* Sender) { Shown = false; }
};

class TWPrgOperationListDlg : public TForm {
  VIVUR_CLASS(TWPrgOperationListDlg)
 public:
  explicit TWPrgOperationListDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TValueListEditor* ValueList = nullptr;
  TCheckListBox* clb_FilterKind = nullptr;
  TWTokenDescFrame* DescFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Fills from the ticked items: 1 statements, 2 variables, 3 both.
  void Fill(int filter);
  int FilterValue() const;
  // The entry of the current row; nullptr for an empty list.
  const TWPrgOperation* CurrentOperation() const;
  void clb_FilterKindClickCheck(TObject* Sender);
  void ValueListClick(TObject* Sender);
  void ValueListDblClick(TObject* Sender);

  static bool SelectOperation(QString& text);

 private:
  void showCurrent();
  std::vector<const TWPrgOperation*> rows_;
  bool filling_ = false;
};
